// The one test main: the locale is pinned so that numbers format the same on every
// machine, and every test starts with a headless kit on a fixed clock.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "support/test_support.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new zoq::test::Environment);
  return RUN_ALL_TESTS();
}

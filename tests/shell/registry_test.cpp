// The registry of modules: what it refuses to take.
#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/resource.h"
#include "shell/registry.h"

namespace zoq::registry_test {
namespace {

TEST(Registry, RefusesADialogThatGivesTwoControlsOneId) {
  DialogBuilder d(136, "ZOQ-902", 430, 300);
  d.add(1003, ControlKind::Picture, "", 5, 5, 110, 104);
  d.add(1003, ControlKind::Label, "bw", 125, 31, 30, 10);
  Registry r;
  EXPECT_THROW(r.add_dialog(d.build()), std::invalid_argument);
  EXPECT_TRUE(r.dialogs().empty());
  // Every dialog of the program has each id once.
  Registry all;
  EXPECT_NO_THROW(register_all_modules(all));
  EXPECT_FALSE(all.dialogs().empty());
}

}  // namespace
}  // namespace zoq::registry_test

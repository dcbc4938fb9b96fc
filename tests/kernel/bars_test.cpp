#include "kernel/bars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"
#include "text/gbk.h"

namespace zoq::bars_test {
namespace {

using BarsTest = test::CalculationFixture;

struct Bar {
  int d;
  float area;
};
const Bar kTable[] = {
    {6, 28.3f},   {7, 33.2f},   {8, 50.3f},   {10, 78.5f},  {12, 113.1f}, {14, 153.9f},  {16, 201.1f},  {18, 254.5f},
    {20, 314.2f}, {22, 380.1f}, {25, 490.9f}, {28, 615.8f}, {32, 804.2f}, {36, 1017.9f}, {40, 1256.6f}, {50, 1963.5f},
};

TEST_F(BarsTest, AreaOfOneBar) {
  for (const Bar& b : kTable) EXPECT_EQ(FASGJ(b.d), b.area) << b.d;
  expect_silent();
}

TEST_F(BarsTest, DiameterOutsideTheTableIsReportedAndGivesNoArea) {
  EXPECT_EQ(FASGJ(9), kNoValue);
  EXPECT_EQ(FASGJ(-12345), kNoValue);
  EXPECT_EQ(kit().current_editor_text(), " ERROR ! in FASGJ\r\n ERROR ! in FASGJ\r\n");
  EXPECT_EQ(report(), (std::vector<std::string>{" ERROR ! in FASGJ,idg=    9", " ERROR ! in FASGJ,idg=*****"}));
  EXPECT_TRUE(kit().wait_log().empty());
  EXPECT_TRUE(kit().message_log().empty());
}

TEST_F(BarsTest, SmallestBarThatCoversAnArea) {
  struct Case {
    float as;
    int d;
  };
  const Case cases[] = {
      {-50.0f, 6},  {0.0f, 6},    {28.3f, 6},   {28.31f, 8},   {33.2f, 8},    {615.8f, 28},
      {615.9f, 32}, {804.2f, 32}, {804.3f, 36}, {1256.7f, 50}, {1963.5f, 50},
  };
  for (const Case& c : cases) EXPECT_EQ(IFINDSD(c.as), c.d) << c.as;
  // Every bar of the walk covers its own area (the 6.5 mm bar is not in the walk).
  for (const Bar& b : kTable) {
    if (b.d != 7) {
      EXPECT_EQ(IFINDSD(FASGJ(b.d)), b.d) << b.d;
    }
  }
  expect_silent();
}

TEST_F(BarsTest, AreaAboveTheLargestBarGives60) {
  EXPECT_EQ(IFINDSD(1963.6f), 60);
  EXPECT_EQ(IFINDSD(1.0e9f), 60);
  const std::string line = " WRONG for FINDSD, THE STEEL BAR\"S DIAMETER > 50";
  EXPECT_EQ(gbk_width(line), 48);
  EXPECT_EQ(report(), (std::vector<std::string>{line, line}));
}

}  // namespace
}  // namespace zoq::bars_test

// The module toolkit: the widths of the input data file, the strengths of one
// calculation and the rows that the registry takes or refuses.
#include "modules/toolkit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "kernel/calculation_fixture.h"
#include "modules/materials.h"
#include "shell/registry.h"

namespace zoq::test::toolkit_test {
namespace {

TEST(Fits, RealsThatAnFwdFieldKeeps) {
  struct Case {
    int w, d;
    float v;
    bool fits;
  };
  const Case cases[] = {
      {12, 2, 999999999.0f, false},  // prints 13 characters
      {12, 2, 99999999.0f, true},
      {7, 1, -9999.9f, true},
      {7, 1, -99999.9f, false},  // the minus sign takes the eighth place
      {7, 1, std::numeric_limits<float>::quiet_NaN(), false},
      {7, 1, std::numeric_limits<float>::infinity(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(fits(c.w, c.d, c.v), c.fits);
  }
}

TEST(Fits, IntegersThatAnIwFieldKeeps) {
  struct Case {
    int w;
    long long v;
    bool fits;
  };
  const Case cases[] = {
      {4, 9999, true},  {4, 10000, false}, {4, -999, true},         {4, -1000, false},
      {1, 0, true},     {1, 9, true},      {1, -1, false},          {0, 0, false},
      {7, 1550, true},  {3, 2147483647LL, false}, {20, 2147483647LL, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "I" << c.w << " " << c.v);
    EXPECT_EQ(fits_int(c.w, c.v), c.fits);
  }
}

class MaterialsTest : public CalculationFixture {};

TEST_F(MaterialsTest, TheKernelsValuesLookedUpOnce) {
  const Materials m = Materials::concrete(60).bars(500, 400).stirrups(300).characteristic().modulus();
  EXPECT_EQ(m.fcu, 60.0f);
  EXPECT_EQ(m.fc, GETFC(60.0f));
  EXPECT_EQ(m.ft, GETFT(60.0f));
  EXPECT_EQ(m.fck, GETFCK(60.0f));
  EXPECT_EQ(m.ftk, GETFTK(60.0f));
  EXPECT_EQ(m.Ec, GETEC(60.0f));
  EXPECT_EQ(m.alpha1, alpha1_of(60.0f));
  EXPECT_EQ(m.betac, betac_of(60.0f));
  EXPECT_EQ(m.fy, GETFY(500));
  EXPECT_EQ(m.fyp, GETFY(400));
  EXPECT_EQ(m.fyv, GETFYV(300));
  EXPECT_EQ(m.Es, GETES(500));
  EXPECT_EQ(m.xib, CKMAX(60.0f, 500));
  EXPECT_EQ(m.alpha_smax, ALFSMAX(60.0f, 500));
  expect_silent();
}

TEST_F(MaterialsTest, OnlyWhatIsAskedForIsLookedUp) {
  // A grade outside C15-C80: GETFC's box comes, GETFT's editor text and pause do not.
  const Materials m = Materials::compressive(90).bars(400);
  EXPECT_EQ(m.fc, GETFC(80.0f));
  EXPECT_EQ(m.ft, kNoValue);
  EXPECT_EQ(m.fyp, m.fy);
  EXPECT_EQ(kit().current_editor_text(), "");
  EXPECT_TRUE(kit().wait_log().empty());
  EXPECT_EQ(kit().message_log().size(), 1u);
}

ModuleRow row_with(const char* order) {
  ModuleRow m;
  m.code = 101;
  m.report = "单筋梁正截面设计.OUT";
  m.seq.button = 1104;
  m.seq.order = order;
  return m;
}

TEST(RegistryRows, AnUnknownStepIsRefused) {
  Registry r;
  EXPECT_NO_THROW(r.add(row_with("R F W O S S2 M N E C P T L Z")));
  EXPECT_THROW(r.add(row_with("R O E X C P")), std::invalid_argument);
  EXPECT_THROW(r.add(row_with("R O E C P2")), std::invalid_argument);
}

TEST(RegistryRows, TheViewNameDefaultsToTheReport) {
  Registry r;
  r.add(row_with("R O E C P"));
  EXPECT_EQ(r.find(101)->view, "单筋梁正截面设计.OUT");
  ModuleRow other = row_with("R O E C P");
  other.code = 102;
  other.view = "单筋梁正截面复核.OUT";
  r.add(other);
  EXPECT_EQ(r.find(102)->view, "单筋梁正截面复核.OUT");
}

TEST(RegistryRows, CalculateButtonsComeFromTheRows) {
  Registry r;
  EXPECT_FALSE(r.is_calculate_button(1104));
  ModuleRow m = row_with("R O E C P");
  m.seq.more_buttons = {6};
  r.add(m);
  EXPECT_TRUE(r.is_calculate_button(1104));
  EXPECT_TRUE(r.is_calculate_button(6));
  EXPECT_FALSE(r.is_calculate_button(1124));
  EXPECT_FALSE(r.is_calculate_button(2));
}

}  // namespace
}  // namespace zoq::test::toolkit_test

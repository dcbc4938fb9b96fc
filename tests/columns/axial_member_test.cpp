// A column checked as an axial member by GB 50010 6.2.15: the line of the check where the
// bars fall short of N by less than its last decimal.
#include "columns/axial_member.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/kit.h"
#include "shared/axial_capacity.h"
#include "support/test_support.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::axial_member_test {
namespace {

class AxialMemberLine : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
  }
  std::string file(const char* name, int u) {
    unit(u).close();
    std::string all;
    for (const std::string& l : read_lines(*host_path(std::string("D:\\ZOQPROJ\\") + name))) all += l + "\n";
    return all;
  }
};

// 400 x 400, C30, bars of 400 at l0/b 30 (φ 0.52), eight of 16 mm: N 20 N above their
// capacity is not carried, and the two print apart (not "1341.8kN<N=1341.8kN").
TEST_F(AxialMemberLine, AShortfallBelowTheLastDecimalIsShown) {
  const AxialCheck m = rectangle_axial_check(12000.0f, 400, 400, 360.0f);
  const float nu = axial_capacity(m.phi, 14.3f, 160000.0f, m.fyp, 1608.5f).nu;
  EXPECT_FALSE(axial_check_line(m, 14.3f, 160000.0f, 1608.5f, nu + 20.0f));
  const std::string brief = file("r.OUT", 8);
  const std::size_t at = brief.find("kN＜N=");
  ASSERT_NE(at, std::string::npos) << brief;
  const std::size_t from = brief.rfind('=', at) + 1;
  const std::string shown_nu = brief.substr(from, at - from);
  const std::string shown_n = brief.substr(at + std::string("kN＜N=").size(), shown_nu.size());
  EXPECT_NE(shown_nu, shown_n) << brief;
  EXPECT_LT(std::stod(shown_nu), std::stod(shown_n)) << brief;
  EXPECT_NE(brief.find("kN 不满足"), std::string::npos) << brief;
}

}  // namespace
}  // namespace zoq::test::axial_member_test

// The walls and coupling beams under hostile input: the bad values of the shared table in
// every field of their dialogs, from a worked case that each module calculates.
#include <string>

#include "support/hostile.h"
#include "support/script.h"
#include "walls/construction_joint.h"
#include "walls/coupling.h"
#include "walls/coupling_check.h"
#include "walls/coupling_cross_diagonal.h"
#include "walls/coupling_diagonal_brace.h"
#include "walls/wall.h"
#include "walls/wallshear.h"

namespace zoq::test::hostile_test {
namespace {

// Equal flanges at both ends by the concrete code, grade two with N0 (the golden case
// 901-flanges).
std::string wall_with_flanges() {
  using namespace dlg115;
  return Script()
      .set(kH, 3000)
      .set(kBf, "600")
      .set(kHf, "300")
      .set(kBfp, "600")
      .set(kHfp, "300")
      .set(kA, 150)
      .set(kAp, 150)
      .set(kRatio, "0.25")
      .pick(kConcrete, 4)
      .pick(kEndBars, 4)
      .pick(kGrade, 2)
      .set(kHeight, "3.5")
      .set(kM, "5000")
      .set(kN, "3000")
      .set(kN0, "2500")
      .set(kV, "600")
      .str();
}

const HostileModule kWalls[] = {
    // The axial forces and the end moments of the coupling beams are signed.
    {901, wall_with_flanges(), {}, {}, {dlg115::kN}},
    {902, Script()
              .set(dlg136::kB, 200)
              .set(dlg136::kH, 3000)
              .set(dlg136::kA, 100)
              .set(dlg136::kN, "0")
              .set(dlg136::kV, "300")
              .set(dlg136::kM, "600")
              .pick(dlg136::kConcrete, 3)
              .pick(dlg136::kDiameter, 3)
              .str(),
     {},
     {},
     {dlg136::kN}},
    {903, Script()
              .set(dlg116::kB, 200)
              .set(dlg116::kH, 400)
              .set(dlg116::kSpan, 2000)
              .set(dlg116::kM, "100")
              .set(dlg116::kV, "150")
              .str()},
    {904, Script().check(dlg133::kSeismic, true).str()},
    {905, Script().set(dlg134::kSpan, 1000).set(dlg134::kAngle, "30").str()},
    {906, Script()
              .set(dlg132::kB, 400)
              .set(dlg132::kSpan, 1000)
              .set(dlg132::kMl, "300")
              .set(dlg132::kMr, "-200")
              .set(dlg132::kVg, "50")
              .str(),
     {},
     {},
     {dlg132::kMl, dlg132::kMr}},
    {907, Script().set(dlg141::kEndBars, 4).str(), {}, {}, {dlg141::kN}},
};

ZOQ_HOSTILE_INPUT(Walls, kWalls);

// The largest values that the dialogs of 901 and 903 accept, together: the lines and the
// book hold every value that they give (no asterisks), whatever the verdict.

#define WALL_FILES {"剪力墙承载力计算.OUT", "zoq0901.tex", "zoq-0901.TXT"}
#define COUPLING_FILES {"剪力墙连梁的配筋.OUT", "zoq0903.tex", "zoq-0903.TXT"}
#define WALL_LOADS "set 1088 0.25\nset 1048 3.5\nset 1007 999999\nset 1064 999999\nset 1087 99999\n"

const LimitsCase kLimits[] = {
    // The tall-building code method with flanges wider than the largest wall.
    {"901 largest flanged", 40080, 1,
     "radio 1110 2\nset 1059 9999\nset 1086 9999\nset 1043 10399\nset 1046 300\nset 1021 10399\nset 1023 300\n"
     WALL_LOADS "pick 1053 1\n",
     WALL_FILES},
    {"901 largest by the concrete code", 40080, 1,
     "set 1059 9999\nset 1086 9998\nset 1043 10399\nset 1046 300\nset 1021 10399\nset 1023 300\n" WALL_LOADS
     "pick 1053 5\n",
     WALL_FILES},
    {"901 thin and long", 40080, 1, "radio 1110 2\nset 1059 200\nset 1086 9999\n" WALL_LOADS "pick 1053 1\n", WALL_FILES},
    {"901 in tension", 40080, 1,
     "set 1059 9999\nset 1086 9999\nset 1088 0.25\nset 1048 3.5\nset 1007 0.01\nset 1064 -99999\nset 1087 0.01\n",
     WALL_FILES},
    {"903 largest", 40086, 1113,
     "set 1059 9999\nset 1086 9999\nset 1042 99999\nset 1057 999\nset 1017 99999.99\nset 1019 9999.99\n",
     COUPLING_FILES},
    {"903 largest without seismic design", 40086, 1113,
     "set 1059 9998\nset 1086 9998\nset 1042 99999\nset 1057 999\nset 1017 99999.99\nset 1019 9999.99\n"
     "pick 1053 6\n",
     COUPLING_FILES},
    // A lever arm h0 - a of 2 mm under the largest moment.
    {"903 shallow lever arm", 40086, 1113,
     "set 1059 51\nset 1086 102\nset 1042 50\nset 1057 50\nset 1017 99999.99\nset 1019 9999.99\n", COUPLING_FILES},
};

ZOQ_CASE_TESTS(WallsLimits, TheLargestValuesLeaveNoAsterisks, kLimits, expect_limits_kept);

}  // namespace
}  // namespace zoq::test::hostile_test

// The test files of a program are compiled together: its macros end with it.
#undef WALL_FILES
#undef COUPLING_FILES
#undef WALL_LOADS

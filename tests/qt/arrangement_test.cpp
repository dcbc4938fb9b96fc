// Where the bars of a design lie and the least ratio of its faces in tension: the rules
// catch the faults they are made for and pass the figures that just meet them, and every
// module with a dialog either has a rule or is named with the reason it has none. The
// spreads of both properties are in dialog_layout_test.cpp (ArrangementSpread,
// LeastRatioSpread), beside the spread they share.
#include "qt/arrangement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qt/least_ratio.h"
#include "qt/provision.h"
#include "shell/registry.h"
#include "support/test_support.h"

namespace zoq {
namespace {

// ------------------------------------------------------------------ the arrangements

// A preview of a rectangle b × h (at one unit a millimetre, centred at 500, 500) with
// the bars at the given points, as the kit records it: cleared, the outline, the dots.
DisplayList preview(double b, double h, const std::vector<std::pair<double, double>>& dots) {
  DisplayList list;
  list.push_back({DrawKind::Clear, {}, {}, {}, TextRole::Drawing});
  DrawOp outline{DrawKind::Rectangle, {500 - b / 2, 500 - h / 2, 500 + b / 2, 500 + h / 2}, {}, {}, TextRole::Drawing};
  outline.gs.colour = 48;
  outline.gs.fill_style = 1;
  list.push_back(outline);
  for (const auto& [x, y] : dots) {
    DrawOp dot{DrawKind::Circle, {500 - b / 2 + x, 500 - h / 2 + y, 12}, {}, {}, TextRole::Drawing};
    dot.gs.colour = 32;
    dot.gs.fill_style = 3;
    list.push_back(dot);
  }
  return list;
}

// 300 × 400 at 40 mm: eight bars (three on each face, as the layout table's 8 draws them)
// and twelve bars with three on each face of 300 and five on each of 400.
const DisplayList kEightBars =
    preview(300, 400, {{40, 40}, {150, 40}, {260, 40}, {40, 360}, {150, 360}, {260, 360}, {40, 200}, {260, 200}});
const DisplayList kTwelveBars = preview(300, 400,
                                        {{40, 40},
                                         {150, 40},
                                         {260, 40},
                                         {40, 360},
                                         {150, 360},
                                         {260, 360},
                                         {40, 120},
                                         {40, 200},
                                         {40, 280},
                                         {260, 120},
                                         {260, 200},
                                         {260, 280}});

// Bars drawn where a design placed them, at its a: 300 × 600 at 70 mm with three bars on
// each face of 300 and five on each of 600 ((300 − 140)/2 − 28 = 52 mm clear), and four
// and four ((300 − 140)/3 − 28 = 25.3 mm); 350 × 650 at 50 mm with four bars on each face
// of 350 and six on each of 650, the corner bars of 18 (one face 2 × 254.5 + 2 × 615.8 =
// 1740.5 mm², 0.77 % of b h).
DisplayList faces_at(double b, double h, double a, int across, int up) {
  std::vector<std::pair<double, double>> dots;
  for (int i = 0; i < across; ++i) {
    const double x = a + (b - 2 * a) * i / (across - 1);
    dots.push_back({x, a});
    dots.push_back({x, h - a});
  }
  for (int j = 1; j + 1 < up; ++j) {
    const double y = a + (h - 2 * a) * j / (up - 1);
    dots.push_back({a, y});
    dots.push_back({b - a, y});
  }
  return preview(b, h, dots);
}
const DisplayList kThreeAcrossAt70 = faces_at(300, 600, 70, 3, 5);
const DisplayList kFourAcrossAt70 = faces_at(300, 600, 70, 4, 4);
const DisplayList kFourAcrossAt50 = faces_at(350, 650, 50, 4, 6);

struct ArrangementCase {
  const char* name;
  int module;
  const char* report;
  provision::Fields fields;
  const DisplayList* drawing;
  std::vector<std::string> faults;  // the rules not met; empty: all met
};

void PrintTo(const ArrangementCase& c, std::ostream* os) { *os << c.name; }

const ArrangementCase kRuleCases[] = {
    // A coupling beam's bars in one row: (300 − 2 × 50)/3 − 28 = 38.7 mm for 1.5 d = 42;
    // at b 310 (310 − 100)/3 − 28 = 42.0 just meets; the result that says so passes.
    {"coupling beam bars closer than 1.5 d",
     903,
     " b=  300; h=   600.; a=    50.; h0=  550.0 mm\n",
     {{1025, "配 4φ28,As=2463.2mm^2;ρ=1.35%"}},
     nullptr,
     {"the clear spacing of 9.2.1 (4φ28)"}},
    {"coupling beam bars at 1.5 d",
     903,
     " b=  310; h=   600.; a=    50.; h0=  550.0 mm\n",
     {{1025, "配 4φ28,As=2463.2mm^2;ρ=1.27%"}},
     nullptr,
     {}},
    {"coupling beam bars kept, the result naming the spacing",
     903,
     " b=  300; h=   600.; a=    50.; h0=  550.0 mm\n",
     {{1025, "配 4φ28,As=2463.2mm^2;钢筋净距38.7mm<42mm,不满足9.2.1条"}},
     nullptr,
     {}},
    // 213's standard arrangement of 300 × 600: three bars of 32 on each face of 300 at a 70
    // leave (300 − 140)/2 − 32 = 48 mm; at a 68 50.0 mm.
    {"simplified biaxial bars at a 70",
     213,
     " a= 70; b=  300; h=  600 mm\n 截面上、下边纵筋根数NH= 3; As1x=  704.6 mm^2\n"
     " 截面左、右边纵筋根数NV= 4; As1y=  552.0 mm^2\n",
     {{1025, "10根32mm直径钢筋，As=8042.5mm^2"}, {1026, "配筋率=4.47%, 一侧配筋率=1.34%"}},
     nullptr,
     {"the clear spacing of 9.3.1 (10φ32)"}},
    {"simplified biaxial bars at a 68",
     213,
     " a= 68; b=  300; h=  600 mm\n 截面上、下边纵筋根数NH= 3; As1x=  704.6 mm^2\n"
     " 截面左、右边纵筋根数NV= 4; As1y=  552.0 mm^2\n",
     {{1025, "10根32mm直径钢筋，As=8042.5mm^2"}, {1026, "配筋率=4.47%, 一侧配筋率=1.34%"}},
     nullptr,
     {}},
    // A circular column of D 300 at a 60: 8φ20 on r 90, chord 68.9 mm, 48.9 clear; at a 58
    // on r 92 50.4.
    {"circular column bars on r 90",
     214,
     " a= 60; D=  300; Lc=   3147 mm\n",
     {{1025, " 8根20mm直径钢筋,As=2513.6mm^2,ρ=3.56%"}},
     nullptr,
     {"the clear spacing of 9.3.1 (8φ20)"}},
    {"circular column bars on r 92",
     214,
     " a= 58; D=  300; Lc=   3147 mm\n",
     {{1025, " 8根20mm直径钢筋,As=2513.6mm^2,ρ=3.56%"}},
     nullptr,
     {}},
    // A ring of D2 400, D1 300 at a 30: bars of 20 on rs 170, 10 mm from their surface to
    // the inner face; D2 420 with bars of 18 at a 31: 20 mm, at a 35: 16 mm.
    {"annular column bars near the inner face",
     216,
     " a= 30; D=  400; Lc=   3000 mm\n",
     {{1025, " 6根20mm直径钢筋,As=1885.2mm^2,ρ=2.78%"}, {1057, "300"}},
     nullptr,
     {"the cover of 8.2.1 to the inner face (6φ20)"}},
    {"annular column bars of 18 at a 31",
     216,
     " a= 31; D=  420; Lc=   3000 mm\n",
     {{1025, " 6根18mm直径钢筋,As=1527.0mm^2,ρ=2.04%"}, {1057, "300"}},
     nullptr,
     {}},
    {"annular column bars of 18 at a 35",
     216,
     " a= 35; D=  420; Lc=   3000 mm\n",
     {{1025, " 6根18mm直径钢筋,As=1527.0mm^2,ρ=2.04%"}, {1057, "300"}},
     nullptr,
     {"the cover of 8.2.1 to the inner face (6φ18)"}},
    // A wall's end group of ten bars of 50 in b 200: one bar across (two need 2 × 75 + 100),
    // ten rows 100 apart from 75 mm: the centroid 525 mm from the end, for the a of 200; four
    // bars of 16 in b 200, three in a row, centroid 40.5 mm within a 50.
    {"wall end group beyond its a",
     901,
     " b=  200; h=   2000; hw0= 1800.0mm; C25;竖向、水平筋 300、 300级\n 翼缘尺寸bf=    0.; hf=   0.; b\"f=    0.\n",
     {{1025, "计算得As=A\"s=12743.6mm^2墙端配10φ50;As=19635.0mm^2"}},
     nullptr,
     {"the centroid within a (10φ50)"}},
    {"wall end group within its a",
     901,
     " b=  200; h=   2000; hw0= 1950.0mm; C25;竖向、水平筋 300、 300级\n 翼缘尺寸bf=    0.; hf=   0.; b\"f=    0.\n",
     {{1025, "计算得As=A\"s=700.0mm^2墙端配 4φ16;As=804.2mm^2"}},
     nullptr,
     {}},
    {"wall end group kept, the result naming the a it needs",
     901,
     " b=  200; h=   2000; hw0= 1800.0mm; C25;竖向、水平筋 300、 300级\n 翼缘尺寸bf=    0.; hf=   0.; b\"f=    0.\n",
     {{1025, "计算得As=A\"s=12743.6mm^2墙端配10φ50;As=19635.0mm^2;需a≥525mm"}},
     nullptr,
     {}},
    // The biaxial design of 300 × 400 with 12φ25: the ratio of one face (1.64 %) counts four
    // bars on the face of 300 (48.3 mm clear) while the preview draws eight; a preview of
    // twelve with three on that face (1.23 %) is not the ratio printed.
    {"biaxial bars four on a face the preview draws three",
     212,
     " Bc,Hc=   300.   400. mm,Fy=360 N/mm^2\n",
     {{1025, "12根25mm直径钢筋，As=5890.5mm^2"}, {1026, "配筋率=4.91%,一侧配筋率= 1.64%"}},
     &kEightBars,
     {"the count the preview draws", "the clear spacing of 9.3.1 (12φ25)"}},
    {"biaxial bars drawn three on the face the ratio counts four",
     212,
     " Bc,Hc=   300.   400. mm,Fy=360 N/mm^2\n",
     {{1025, "12根25mm直径钢筋，As=5890.5mm^2"}, {1026, "配筋率=4.91%,一侧配筋率= 1.64%"}},
     &kTwelveBars,
     {"the one-face ratio as drawn"}},
    {"biaxial bars drawn as the ratio counts them",
     212,
     " Bc,Hc=   300.   400. mm,Fy=360 N/mm^2\n",
     {{1025, "12根25mm直径钢筋，As=5890.5mm^2"}, {1026, "配筋率=4.91%,一侧配筋率= 1.23%"}},
     &kTwelveBars,
     {}},
    // A box's eight torsion bars of 10 under c 60 lie 65 mm from the outer faces, those between
    // the corners 15 from the inner faces of walls of 80: 10 mm of cover, just the diameter;
    // under c 61, 9 mm.
    {"box torsion bars at their cover to the inner faces",
     604,
     " 配  8根纵筋，直径=10 mm,总纵筋面积=   628.3 mm^2\n",
     {{1089, "300"}, {1119, "380"}, {1120, "80"}, {1042, "60"}},
     nullptr,
     {}},
    {"box torsion bars nearer the inner faces",
     604,
     " 配  8根纵筋，直径=10 mm,总纵筋面积=   628.3 mm^2\n",
     {{1089, "300"}, {1119, "380"}, {1120, "80"}, {1042, "61"}},
     nullptr,
     {"the cover of 8.2.1 to the inner face (8φ10)"}},
    // The tables' bars at 40 mm: 28 mm bars keep 26 mm of cover, unless the result names the
    // a they need.
    {"biaxial bars of 28 at the tables' 40 mm",
     212,
     " Bc,Hc=   400.   600. mm,Fy=360 N/mm^2\n",
     {{1025, "10根28mm直径钢筋，As=6157.5mm^2"}, {1026, "配筋率=2.57%,一侧配筋率= 0.77%"}},
     nullptr,
     {"the cover of 8.2.1 (10φ28)"}},
    // The simplified design draws its bars at its own a, and the ratio of one face counts
    // them there, the corner bars of their own diameter.
    {"simplified biaxial bars drawn at the a of 70",
     213,
     " a= 70; b=  300; h=  600 mm\n",
     {{1042, "70"}, {1025, "12根28mm直径钢筋，As=7389.0mm^2"}, {1026, "配筋率=4.11%, 一侧配筋率=1.03%"}},
     &kThreeAcrossAt70,
     {}},
    {"simplified biaxial bars drawn four on a face of 300 at the a of 70",
     213,
     " a= 70; b=  300; h=  600 mm\n",
     {{1042, "70"}, {1025, "12根28mm直径钢筋，As=7389.0mm^2"}, {1026, "配筋率=4.11%, 一侧配筋率=1.37%"}},
     &kFourAcrossAt70,
     {"the clear spacing of 9.3.1 (12φ28)"}},
    {"simplified biaxial corner bars drawn at the a of 50",
     213,
     " a= 50; b=  350; h=  650 mm\n",
     {{1042, "50"}, {1025, "按第6.2.21条取4根18+12根28mm直径钢筋，As= 8406.9mm^2"}, {1026, "配筋率=3.70%, 一侧配筋率=0.77%"}},
     &kFourAcrossAt50,
     {}},
    {"simplified biaxial corner bars drawn where the ratio counts more",
     213,
     " a= 50; b=  350; h=  650 mm\n",
     {{1042, "50"}, {1025, "按第6.2.21条取4根18+12根28mm直径钢筋，As= 8406.9mm^2"}, {1026, "配筋率=3.70%, 一侧配筋率=1.04%"}},
     &kFourAcrossAt50,
     {"the one-face ratio as drawn"}},
    {"biaxial bars of 28 kept, the result naming the a",
     212,
     " Bc,Hc=   400.   600. mm,Fy=360 N/mm^2\n",
     {{1025, "10根28mm直径钢筋,保护层厚度<d,不满足8.2.1条,需a≥42mm"}, {1026, "配筋率=2.57%,一侧配筋率= 0.77%"}},
     nullptr,
     {}},
};

class ArrangementRules : public testing::TestWithParam<ArrangementCase> {};

TEST_P(ArrangementRules, FindTheFaultsOfTheArrangement) {
  const ArrangementCase& c = GetParam();
  const arrangement::Outcome out = arrangement::compare(c.module, c.report, c.fields, c.drawing);
  std::vector<std::string> found;
  for (const arrangement::Fault& f : out.faults) found.push_back(f.what);
  EXPECT_GT(out.placed, 0);
  EXPECT_EQ(found, c.faults);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrangementRules, testing::ValuesIn(kRuleCases));

// The preview's dots in millimetres from the faces, moved from its 40 mm to the a of the
// calculation along each face; another section's drawing gives none.
TEST(ArrangementDrawing, DotsArePlacedAtTheCalculationsA) {
  const std::vector<arrangement::Bar> at_70 = arrangement::drawn_bars(kEightBars, 300, 400, 70, 25);
  ASSERT_EQ(at_70.size(), 8u);
  EXPECT_NEAR(at_70[0].x, 70, 1e-9);
  EXPECT_NEAR(at_70[1].x, 150, 1e-9);
  EXPECT_NEAR(at_70[2].x, 230, 1e-9);
  EXPECT_NEAR(at_70[3].y, 330, 1e-9);
  EXPECT_TRUE(arrangement::drawn_bars(kEightBars, 300, 600, 40, 25).empty());
  // Bars drawn at the calculation's own a stay where they are drawn.
  const std::vector<arrangement::Bar> kept = arrangement::drawn_bars(kThreeAcrossAt70, 300, 600, 70, 28);
  ASSERT_EQ(kept.size(), 12u);
  EXPECT_NEAR(kept[0].x, 70, 1e-9);
  EXPECT_NEAR(kept[0].y, 70, 1e-9);
  EXPECT_NEAR(kept[2].x, 150, 1e-9);
  EXPECT_NEAR(kept[7].y, 185, 1e-9);
}

// ------------------------------------------------------------------ the least ratio

TEST(LeastRatio, BothTermsOfTheTable) {
  EXPECT_DOUBLE_EQ(least_ratio::least_ratio(1.43, 360), 0.20);  // 45 × 1.43 / 360 = 0.179
  EXPECT_NEAR(least_ratio::least_ratio(1.89, 360), 0.23625, 1e-12);
  EXPECT_NEAR(least_ratio::least_ratio(2.04, 360), 0.255, 1e-12);
  EXPECT_DOUBLE_EQ(least_ratio::ft_of_grade(50), 1.89);
  EXPECT_DOUBLE_EQ(least_ratio::fy_of_grade(400), 360);
}

struct RatioCase {
  const char* name;
  int module;
  const char* report;
  provision::Fields fields;
  std::vector<std::string> short_of;
};

void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.name; }

// Eccentric tension of b 400, h 600 (HRB400): at C50 45 ft/fy = 0.236 % asks 567.0 mm² of each
// face in small eccentricity, at C60 0.255 % 612.0 mm²; the design holds A's to 480.
const RatioCase kRatioCases[] = {
    {"small eccentric tension at C50",
     205,
     " As=   586.0; A\"s=   135.0取ρmin×b×h=  480.0 mm^2\n",
     {{1086, "400"}, {1089, "600"}, {1035, "C50"}, {1036, "400"}, {1025, "小偏心受拉A\"s=480.0; As=   586.0mm^2"}},
     {"Table 8.5.1 (A's)"}},
    {"small eccentric tension at C60",
     205,
     " As=   612.0; A\"s=   135.0取ρmin×b×h=  480.0 mm^2\n",
     {{1086, "400"}, {1089, "600"}, {1035, "C60"}, {1036, "400"}, {1025, "小偏心受拉A\"s=480.0; As=   612.0mm^2"}},
     {"Table 8.5.1 (A's)"}},
    {"small eccentric tension with both faces at 45 ft/fy",
     205,
     " As=   612.0; A\"s=   135.0取ρmin×b×h=  612.0 mm^2\n",
     {{1086, "400"}, {1089, "600"}, {1035, "C60"}, {1036, "400"}, {1025, "小偏心受拉A\"s=612.0; As=   612.0mm^2"}},
     {}},
    // Large eccentricity: A's in compression is not held.
    {"large eccentric tension",
     205,
     " As=  9008.0; A\"s=   480.0mm^2\n",
     {{1086, "400"}, {1089, "600"}, {1035, "C60"}, {1036, "400"}, {1025, "大偏心受拉A\"s=480.0; As=  9008.0mm^2"}},
     {}},
    // A crack check of given bars: 0.220 % against 45 × 2.22/435 = 0.230 % (the largest fy of
    // 2.0e5), passing where the check names the table.
    {"crack check of bars below 45 ft/fy",
     803,
     "",
     {{1059, "250"}, {1086, "600"}, {1035, "C80"}, {1036, "200000"}, {1017, "330"}},
     {"Table 8.5.1 (As)"}},
    {"crack check that names the table",
     803,
     " 受拉钢筋ρ=As/(bh)=0.220%<45ft/fy=45×2.22/435=0.230%,不满足GB50010-2010表8.5.1的最小配筋率\n",
     {{1059, "250"}, {1086, "600"}, {1035, "C80"}, {1036, "200000"}, {1017, "330"}},
     {}},
};

class LeastRatioRules : public testing::TestWithParam<RatioCase> {};

TEST_P(LeastRatioRules, FindTheFacesShortOfTheTable) {
  const RatioCase& c = GetParam();
  const least_ratio::Outcome out = least_ratio::compare(c.module, c.report, c.fields);
  std::vector<std::string> found;
  for (const least_ratio::Shortfall& s : out.shortfalls) found.push_back(s.what);
  EXPECT_GT(out.compared, 0);
  EXPECT_EQ(found, c.short_of);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeastRatioRules, testing::ValuesIn(kRatioCases));

// ------------------------------------------------------------------ every module

// Every design that the provision holds either places its bars here or is named with the
// reason it has none; every module with a dialog has a least-ratio rule or is named.
TEST(PropertyModules, EveryModuleHasARuleOrIsNamed) {
  Registry registry;
  register_all_modules(registry);
  std::vector<int> unplaced, unheld, both;
  for (const auto& [code, row] : registry.rows()) {
    if (row.item.dialog == 0) continue;
    const bool places = arrangement::has_rule(code), named = arrangement::without_rule().count(code) != 0;
    if (provision::has_rule(code) && !places && !named) unplaced.push_back(code);
    if (places && named) both.push_back(code);
    const bool holds = least_ratio::has_rule(code), reason = least_ratio::without_rule().count(code) != 0;
    if (!holds && !reason) unheld.push_back(code);
    if (holds && reason) both.push_back(code);
  }
  EXPECT_TRUE(unplaced.empty()) << testing::PrintToString(unplaced);
  EXPECT_TRUE(unheld.empty()) << testing::PrintToString(unheld);
  EXPECT_TRUE(both.empty()) << testing::PrintToString(both);
}

}  // namespace
}  // namespace zoq

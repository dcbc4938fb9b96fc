// Module 706, the slab-column joint with an unbalanced moment, from the menu item to
// its files: dialog 109 as 706 uses it, the result lines, the brief report, the book
// and the input data file against their golden files; the critical sections of the
// interior, edge and corner columns; the read-back checks and the dialog.
#include "punching/slab_column_joint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "modules/toolkit.h"
#include "punching/punching.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::slab_column_joint_test {
namespace {

constexpr int kJoint = 40173;
constexpr int kView = 40174;
const ModuleFiles kFiles{"板柱节点冲切计算.out", "zoq0706.tex", "zoq-0706.TXT"};

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The defaults: 400 × 400, h 150, a 30, C25, stirrups 300, αs 20, grade 1, F 10, M 10,
// L 0. List positions: C30 3; αs 20 1 (corner), 30 2 (edge), 40 3 (interior); seismic
// grades 1-4 at 1-4, non-seismic 5. Radio 1110 position 1: the moment's plane
// perpendicular to the free edge, position 2 parallel to it.
#define SLAB_200 "pick 1035 3\nset 1057 200\npick 1040 5\n"

const GoldenCase kCases[] = {
    // h0 170, at 570, aAB 285, um 2280, α0 0.40, Ic 20.99×10⁹: ΔF = 0.4 × 20×10⁶ × 285 ×
    // 2280 × 170/Ic = 42105 N; [Fl] = 0.7 × 1.43 × 2280 × 170 = 388.0 kN.
    {"706-interior-example", SLAB_200 "pick 1039 3\nset 1007 300\nset 1021 20\n",
     {"1025: Fleq=342.1kN≤Flu=388.0kN可不配钢筋.", "1.0E6×A0×XM×AAB×UM×H0×ETAE/XIC=         42105.",
      " 抗震等级=5; At=     570; Aab=   285.; Acd= 285.; A0= 0.40"}},
    // Fleq 542.1 kN within Flim 665.1 kN: Asvu = (542105 − 277134)/(0.8 × 270).
    {"706-stirrups", SLAB_200 "pick 1039 3\nset 1007 500\nset 1021 20\n",
     {"1025: Fleq=542.1 ＞Flu=388.0 kN,需要配钢筋.", "1026: Fleq ≤1.2Ft×η×Um×h0=665.1 kN满足配筋的截面条件.",
      "1028: Asvu=1226.7mm^2(仅配箍筋)"}},
    {"706-beyond-limit", SLAB_200 "pick 1039 3\nset 1007 700\nset 1021 20\n",
     {"1026: Fleq ＞1.2Ft×η×Um×h0=665.1 kN不满足配筋的截面条件."}},
    // Grade 1: ηvb 1.7, seismic: ΔF 71578 N, [Fl] 273.9 kN, Flim 469.5 kN.
    {"706-grade-1", "pick 1035 3\nset 1057 200\npick 1039 3\npick 1040 1\nset 1007 300\nset 1021 20\n",
     {"1025: Fleq=371.6 ＞Flu=273.9 kN,需要配钢筋.", "1026: Fleq ≤0.72Ft×η×Um×h0/0.85=469.5 kN满足配筋的截面条件.",
      "1028: Asvu=692.4mm^2(仅配箍筋)"}},
    // bc 400, hc 600: at 770, am 570, um 2680, α0 0.4366 (r 1.351); Ic = 170 × 770³/6 + 2 ×
    // 170 × 570 × 385² = 41661106667 mm⁴, its eleven digits as the formula gives them
    // (41661108224 in single precision before).
    {"706-rectangular-interior", SLAB_200 "set 1089 600\npick 1039 3\nset 1007 300\nset 1021 50\n",
     {" 抗震等级=5; At=     770; Aab=   385.; Acd= 385.; A0= 0.44", "1025: Fleq=391.9kN≤Flu=456.1kN可不配钢筋.", " Ic=      41661106667."}},
    // Edge column, the moment across the free edge: at = 400 + 85, am = 570, three
    // sides: um = 1540, aAB = 485²/1540 = 152.7, aCD = 332.3 governs.
    {"706-edge-across", SLAB_200 "pick 1039 2\nradio 1110 1\nset 1007 200\nset 1021 20\n",
     {"Aab=   153.; Acd= 332.; A0= 0.38", " Fyv=270.0; Asvu=   508.9mm^2(仅配箍筋)", "Um=  1540.;"}},
    // The moment along the free edge: at 570, am 485, um = 570 + 2 × 485.
    {"706-edge-along", SLAB_200 "pick 1039 2\nradio 1110 2\nset 1007 200\nset 1021 20\n",
     {"Aab=   285.; Acd= 285.; A0= 0.42", "1025: Fleq=239.1kN≤Flu=262.1kN可不配钢筋."}},
    // Corner column: two sides of 485, um 970, aAB = 485²/1940 = 121.25.
    {"706-corner", SLAB_200 "pick 1039 1\nset 1007 100\nset 1021 10\n",
     {"Aab=   121.; Acd= 364.; A0= 0.40", "1025: Fleq=159.4kN≤Flu=165.1kN可不配钢筋."}},
    // A negative moment counts by its magnitude; grade 4 is seismic with ηvb 1.0.
    {"706-negative-moment-grade-4", "pick 1035 3\nset 1057 200\npick 1039 3\npick 1040 4\nset 1007 200\nset 1021 -20\n",
     {"1.0E6×A0×XM×AAB×UM×H0×ETAE/XIC=         42105.", " FLeq=         242.11kN"}},
    // 300 × 300, h 180, no moment: [Fl] = 270270 N and Flim = 463320 N exactly.
    {"706-load-at-capacity", "set 1086 300\nset 1089 300\nset 1057 180\npick 1035 3\npick 1039 3\npick 1040 5\n"
                             "set 1007 270.27\nset 1021 0\n",
     {"1025: Fleq=270.3kN≤Flu=270.3kN可不配钢筋."}},
    {"706-load-at-limit", "set 1086 300\nset 1089 300\nset 1057 180\npick 1035 3\npick 1039 3\npick 1040 5\n"
                          "set 1007 463.32\nset 1021 0\n",
     {"1026: Fleq ≤1.2Ft×η×Um×h0=463.3 kN满足配筋的截面条件."}},
    // Worked by hand: an interior column typed wider than long, bc 800, hc 300, no
    // moment: um = 2(470 + 970) = 2880, βs = 800/300 = 2.67 and η1 = 0.85 below η2 =
    // 1.09; [Fl] = 0.7 × 1.43 × 0.85 × 2880 × 170 = 416.6 kN < 450 (with βs = 300/800
    // raised to 2 it was 490.1 kN, no steel); Asvu = (450000 − 297558)/216 = 705.8.
    {"706-column-wider-than-long", "set 1086 800\nset 1089 300\n" SLAB_200 "pick 1039 3\nset 1007 450\nset 1021 0\n",
     {" η1=0.850; η2=1.090; η=0.850", "1025: Fleq=450.0 ＞Flu=416.6 kN,需要配钢筋.", "βs= 2.67",
      " Fyv=270.0; Asvu=   705.8mm^2(仅配箍筋)"}},
    // Worked by hand (GB 50010 6.5.4): an interior column 1000 × 1000 on a slab 250 (h0 220),
    // C30, non-seismic, Fl 1700, no moment: um = 4 × 1220 = 4880, η2 = 0.5 + 40 × 220/(4 ×
    // 4880) = 0.9508, [Fl] = 0.7 × 1.43 × 0.9508 × 4880 × 220 = 1021.8 kN, Flim 1751.7 kN, Asvu
    // = (1700000 − 729872)/216 = 4491.3 mm², as 701 designs it. 0.5 h0 beyond stirrups of 1.5
    // h0, at 440 mm, um = 4000 + 8 × 440 = 7520, η 0.7926: 0.7 × 1.43 × 0.7926 × 7520 × 220 =
    // 1312.5 kN < 1700: the stirrups reach 770 mm, where 0.7 × 1.43 × η u × 220 = 1700 (u =
    // 11039 at 880 mm). Asvu was given alone.
    {"706-stirrups-beyond-one-and-a-half-h0",
     "set 1086 1000\nset 1089 1000\npick 1035 3\nset 1057 250\npick 1040 5\npick 1039 3\nset 1007 1700\nset 1021 0\n",
     {"1028: Asvu=4491.3mm^2(仅配箍筋);配筋区≥770mm",
      " 6.5.4条:配筋区(1.5h0)以外0.5h0处Um=  7520.mm,η=0.793,Flu=  1312.5kN<Fleq,抗冲切箍筋应自柱边向外配置至  770mm(3.50h0)"}},
    // Worked by hand (GB 50010 Table 9.1.2): an interior column 400 × 400 on a slab of 120
    // (h0 90), C30, non-seismic, Fl 100, M 5: at = am = 490, um = 1960, α0 0.40, Ic = 90 ×
    // 490³/6 + 2 × 90 × 490 × 245² = 7.0589 × 10⁹, ΔF = 0.4 × 5 × 10⁶ × 245 × 1960 × 90/Ic =
    // 12245 N, Fl,eq 112.2 kN; η2 = 0.5 + 40 × 90/7840 = 0.959, [Fl] = 0.7 × 1.43 × 0.959 ×
    // 1960 × 90 = 169.4 kN: no steel; the flat slab of a slab-column joint, 120 < 150 mm,
    // fails the table, in the third result line and both files (it said nothing).
    {"706-flat-slab-120", "pick 1035 3\nset 1057 120\npick 1039 3\npick 1040 5\nset 1007 100\nset 1021 5\n",
     {"1025: Fleq=112.2kN≤Flu=169.4kN可不配钢筋.", "1028: 无梁楼板h=120mm<150mm,不满足表9.1.2,需加厚楼板",
      " 无梁楼板板厚h= 120mm<150mm,不满足表9.1.2(无梁楼板不应小于150mm),需加厚楼板"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(kJoint).raw(c.fields).button(dlg109::kCalculate).print(dlg::kResult)
                                   .print(dlg::kResult2).print(dlg109::kResult3).print(dlg109::kReport));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("punching", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(SlabJoint, "punching", kCases, golden_run);

// ------------------------------------------------------------------ read-back checks

// Stirrups carry the joint's punching (6.5.3 with 11.9.4) only in a slab of at least
// 150 mm (9.1.11), and the flat slab of the joint is 150 mm at least (Table 9.1.2), said
// in the third result line: an interior column 400 × 400 without moment, C30, non-seismic, worked
// here from the clauses: base = ft η um h0 with um = 4(400 + h0) and η = min(1, 0.5 +
// 40 h0/(4 um)); a reaction above 0.7 base asks Asvu = (Fl − 0.5 base)/(0.8 × 270) within
// 1.2 base, and a thicker slab below 150 mm.
TEST(SlabJointThinSlab, StirrupsOnlyFrom150mm) {
  for (const int h : {140, 149, 150, 180}) {
    SCOPED_TRACE(h);
    const double h0 = h - 30.0, um = 4.0 * (400.0 + h0);
    const double base = 1.43 * std::min(1.0, 0.5 + 40.0 * h0 / (4.0 * um)) * um * h0;
    const double fl = std::round(0.09 * base) * 10.0;  // N, kept to the hundredth of a kN
    ASSERT_LE(fl, 1.2 * base);
    ProgramRun run = run_in_process(Script()
                                        .menu(kJoint)
                                        .raw(SLAB_200 "pick 1039 3\nset 1021 0\n")
                                        .set(dlg109::kSlab, h)
                                        .set(dlg109::kLoad, std::to_string(fl / 1000.0))
                                        .button(dlg109::kCalculate)
                                        .print(dlg::kResult2)
                                        .print(dlg109::kResult3));
    const std::string& t = run.transcript;
    EXPECT_EQ(has(t, "1026: 板厚h<150mm不能配置抗冲切钢筋,需加厚楼板."), h < 150) << t;
    EXPECT_EQ(has(t, "1028: 无梁楼板h=" + std::to_string(h) + "mm<150mm,不满足表9.1.2,需加厚楼板"), h < 150) << t;
    const size_t at = t.find("1028: Asvu=");
    EXPECT_EQ(at != std::string::npos, h >= 150) << t;
    if (at != std::string::npos) {
      EXPECT_NEAR(std::strtod(t.c_str() + at + 11, nullptr), (fl - 0.5 * base) / 216.0, 0.1) << t;
    }
  }
}

// GB 50010 6.5.4 at the joint, worked here from the clauses on a slab 250 (h0 220), C30
// (ft 1.43), stirrups of 300: outside stirrups of 1.5 h0 (9.1.11) the perimeter at 2 h0
// carries 0.7 ft η u h0 (0.42 ft η u h0/0.85 seismic), η the smaller of 0.4 + 1.2/βs and
// 0.5 + αs h0/(4u); where it carries less than Fl,eq (that of the critical section, F.0.1)
// the stirrups reach d - 0.5 h0, d the distance whose perimeter carries it, else 1.5 h0.
// The perimeters at a distance d from the faces, as the critical sections of F.0.2 are
// taken: 2(bc + hc) + 8d of an interior column; 2 hc + bc + 4d at an edge column whose
// moment acts across the free edge, hc + 2 bc + 4d where it acts along it; hc + bc + 2d at
// a corner column.
struct JointOutsideCase {
  const char* name;
  int bc, hc, position;  // αs: 20 1, 30 2, 40 3
  int across;            // radio 1110: 1 the moment across the free edge, 2 along it
  int grade;             // 1-4 seismic, 5 non-seismic
  double fl, m;          // kN, kN·m
};

const JointOutsideCase kJointOutsideCases[] = {
    {"interior, carried at 2 h0", 1000, 1000, 3, 1, 5, 1300, 0},
    {"interior, beyond 2 h0", 1000, 1000, 3, 1, 5, 1700, 0},
    {"interior with a moment, beyond 2 h0", 1000, 1000, 3, 1, 5, 1250, 150},
    {"interior seismic grade two, beyond 2 h0", 1000, 1000, 3, 1, 2, 1000, 0},
    {"edge across, carried", 400, 600, 2, 1, 5, 700, 0},
    {"edge across, beyond 2 h0", 400, 600, 2, 1, 5, 745, 0},
    {"edge along, carried at the limit", 400, 600, 2, 2, 5, 690, 0},
    {"corner, beyond 2 h0", 400, 600, 1, 1, 5, 440, 0},
    {"corner, carried", 400, 600, 1, 1, 5, 400, 0},
};

void check_joint_outside(const JointOutsideCase& c) {
  const double h0 = 220.0, ft = 1.43;
  const int alpha = 10 + 10 * c.position;
  const auto perimeter = [&](double d) {
    if (alpha == 40) return 2.0 * (c.bc + c.hc) + 8.0 * d;
    if (alpha == 20) return c.hc + c.bc + 2.0 * d;
    return c.across == 1 ? 2.0 * c.hc + c.bc + 4.0 * d : c.hc + 2.0 * c.bc + 4.0 * d;
  };
  const double beta_s = std::max(2.0, double(std::max(c.bc, c.hc)) / std::min(c.bc, c.hc));
  const bool seismic = c.grade <= 4;
  const auto outer = [&](double d) {
    const double u = perimeter(d);
    return (seismic ? 0.42 / 0.85 : 0.7) * ft * std::min(0.4 + 1.2 / beta_s, 0.5 + alpha * h0 / (4.0 * u)) * u * h0;
  };
  char fl[32], m[32];
  std::snprintf(fl, sizeof fl, "%.2f", c.fl);
  std::snprintf(m, sizeof m, "%.2f", c.m);
  const ProgramRun run = run_in_process(Script()
                                            .menu(kJoint)
                                            .set(dlg109::kB, c.bc)
                                            .set(dlg109::kH, c.hc)
                                            .pick(dlg109::kConcrete, 3)
                                            .set(dlg109::kSlab, 250)
                                            .pick(dlg109::kColumn, c.position)
                                            .pick(dlg109::kAngle, c.grade)
                                            .radio(dlg109::kSlabTop, c.across)
                                            .set(dlg109::kLoad, fl)
                                            .set(dlg109::kMoment, m)
                                            .button(dlg109::kCalculate)
                                            .print(dlg109::kResult3)
                                            .print(dlg109::kReport));
  const std::string& t = run.transcript;
  const size_t eq = t.find(" FLeq=");
  ASSERT_NE(eq, std::string::npos) << t;
  const double fleq = 1000.0 * std::strtod(t.c_str() + eq + 6, nullptr);
  ASSERT_TRUE(has(t, "1028: Asvu=")) << t;
  ASSERT_TRUE(has(t, " 6.5.4条:配筋区(1.5h0)以外0.5h0处")) << t;
  const bool carried = fleq <= outer(2.0 * h0);
  EXPECT_EQ(has(t, "kN≥Fleq"), carried) << t;
  EXPECT_EQ(has(t, "配筋区≥"), !carried) << t;
  if (carried) return;
  double lo = 2.0 * h0, hi = 20.0 * h0;
  for (int i = 0; i < 100; ++i) (outer(0.5 * (lo + hi)) < fleq ? lo : hi) = 0.5 * (lo + hi);
  const size_t at = t.find("配筋区≥");
  EXPECT_NEAR(std::strtod(t.c_str() + at + std::string("配筋区≥").size(), nullptr), std::ceil(hi - 0.5 * h0), 1) << t;
}
ZOQ_CASE_TESTS(SlabJointOutsideTheSteel, TheStirrupsReachWhereTheSlabCarriesFleq, kJointOutsideCases,
               check_joint_outside);

const ReadBackCase kInputCases[] = {
    {"load of zero", "set 1007 0\n", {"message: 错误！: 力设计值不能≤ 0 ！"}, false},
    {"slab of 49", "set 1057 49\n", {"message: 错误！: 板厚不能≤ 50mm ！"}, false},
    // The message refuses a slab of 50 mm or less (≤ 50mm); 51 passes.
    {"slab of 50", "set 1057 50\n", {"message: 错误！: 板厚不能≤ 50mm ！"}, false},
    {"slab of 51", "set 1057 51\n", {}, true},
    {"negative deduction", "set 1059 -1\n", {"message: 错误！: 临界周长应扣除的长度不能小于 0 ！"}, false},
    {"blank moment", "set 1021\n", {"message: 错误！: 弯矩设计值M不能是空白 ！"}, false},
    {"B of 49", "set 1086 49\n", {"message: 错误！: 截面尺寸B不得小于50 mm！"}, false},
    {"H of 49", "set 1089 49\n", {"message: 错误！: 截面尺寸H不得小于50 mm！"}, false},
    {"B of 10 m", "set 1086 10000\n", {"message: 错误！: 截面尺寸B不得大于9999 mm！"}, false},
    {"H of 10 m", "set 1089 10000\n", {"message: 错误！: 截面尺寸H不得大于9999 mm！"}, false},
    {"slab of 10 m", "set 1057 10000\n", {"message: 错误！: 板厚不能大于 9999 mm ！"}, false},
    {"moment that the file keeps as 0.00", "set 1021 0.001\n", {"message: 错误！: 弯矩设计值M太小 ！"}, false},
    {"C20 only informs", "pick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"stirrups of 400 in C20", "pick 1035 1\npick 1037 4\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"a of zero", "set 1042 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", "set 1042\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a equal to h", "set 1057 100\nset 1042 100\n", {"message: 错误！: h必须大于 a ！"}, false},
    // The corner column of the defaults on a slab of 100 (h0 70): two sides of 400 + 35,
    // um = 870; the deducted length may leave no less than 1 mm of it.
    {"deduction beyond the perimeter", "set 1057 100\nset 1059 3000\n",
     {"message: 错误！: 扣除开洞长度后的冲切线长Um不能≤0 ！"}, false},
    {"deduction equal to the perimeter", "set 1057 100\nset 1059 870\n",
     {"message: 错误！: 扣除开洞长度后的冲切线长Um不能≤0 ！"}, false},
    {"deduction a millimetre short of the perimeter", "set 1057 100\nset 1059 869\n", {}, true},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(kJoint).raw(c.fields).button(dlg109::kCalculate).print(dlg::kResult));
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
}
ZOQ_READ_BACK_CASES(SlabJoint, kInputCases, check_read_back);

// ------------------------------------------------------------------ the dialog

TEST(SlabJointDialog, DefaultsLabelsAndTheRadioPairEnabled) {
  ProgramRun run = run_program(
      "menu 40173\nprint title\nprint 1086\nprint 1089\nprint 1035\nprint 1037\nprint 1039\nprint 1040\n"
      "print 1042\nprint 1007\nprint 1021\nprint 1057\nprint 1059\nprint state 1110\nprint state 1036\n"
      "print state 1060\nprint 1016\nprint 1107\nprint 1108\nprint 1018\nprint 1110\nprint 1111\nprint 1041\n"
      "print draw 1003\n");
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-706板柱节点冲切计算\n> print 1086\n1086: 400\n> print 1089\n1089: 400\n> print 1035\n"
                  "1035: C25\n> print 1037\n1037: 300\n> print 1039\n1039:  20\n> print 1040\n1040: 一级\n"
                  "> print 1042\n1042: 30\n> print 1007\n1007: 10.00\n> print 1021\n1021: 10.00\n> print 1057\n"
                  "1057: 150\n> print 1059\n1059: 0\n> print state 1110\nstate 1110: 1\n> print state 1036\n"
                  "state 1036: 3\n> print state 1060\nstate 1060: 3\n> print 1016\n1016: 基础顶部作用的弯矩设计值M\n"
                  "> print 1107\n1107:  抗震等级\n> print 1108\n1108: \n> print 1018\n1018: \n> print 1110\n"
                  "1110: 1\n> print 1111\n1111: 0\n> print 1041\n1041: 边柱弯矩作用平面与自由边\n"
                  "> print draw 1003\ndraw 1003: 47 items\n"))
      << run.transcript;
}

TEST(SlabJointDialog, TheRadioAndTheValuesComeBack) {
  ProgramRun run = run_program(
      "menu 40173\npick 1035 3\nset 1057 200\npick 1039 2\npick 1040 3\nradio 1110 2\nset 1007 123.4\n"
      "set 1021 -5\nset 1059 60\nbutton 1106\nradio 1110 1\nbutton 1106\nbutton 1105\nmenu 40173\n"
      "print 1110\nprint 1111\nprint 1039\nprint 1040\nprint 1007\nprint 1021\nprint 1059\nprint draw 1003\n");
  const size_t reopened = run.transcript.rfind("> menu 40173");
  ASSERT_NE(reopened, std::string::npos);
  EXPECT_NE(run.transcript.find("1110: 1\n> print 1111\n1111: 0\n> print 1039\n1039:  30\n> print 1040\n"
                                "1040: 三级\n> print 1007\n1007: 123.40\n> print 1021\n1021: -5.00\n"
                                "> print 1059\n1059: 60\n> print draw 1003\ndraw 1003: ",
                                reopened),
            std::string::npos)
      << run.transcript;
  // The fixed sketch: the column in plan, whatever its size.
  EXPECT_NE(run.transcript.find("rectangle 400.00 300.00 600.00 420.00", reopened), std::string::npos);
  EXPECT_TRUE(has(read_bytes(run.file("zoq-0706.TXT")),
                  "   400,   400,    30,    30,   300,     0,    30,     3,   200,      123.40,       -5.00,    60\r\n"));
}

TEST(SlabJointDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script()
                                   .menu(kJoint)
                                   .button(dlg109::kCalculate)
                                   .button(dlg::kPaneButton)
                                   .raw("print size\n")
                                   .set(dlg109::kB, 500)
                                   .raw("print size\nprint 1025\nprint draw 1003\n")
                                   .button(dlg109::kClose)
                                   .menu(kView)
                                   .raw("print window\nclose child\n"));
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 420\n> set 1086 500\n> print size\nsize: 216\n"
                                  "> print 1025\n1025: 等待计算。。。\n> print draw 1003\ndraw 1003: "))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：板柱节点冲切计算.out\n|  ho=   120;")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::slab_column_joint_test

// The test files of a program are compiled together: its macros end with it.
#undef SLAB_200

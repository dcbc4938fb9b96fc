// Module 301 from the menu item to its files: dialog 103, the calculate button, the
// result lines, the brief report, the book and the input data file, each compared with
// its golden file; the checks of the read-back and the dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "joints/joint_dialog.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::joint_design_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"九度一级节点计算.OUT", "zoq0301.tex", "zoq-0301.TXT"};

// The lines of a file that the program wrote, as UTF-8.
std::string lines_of(const std::filesystem::path& file) {
  std::string text;
  for (const std::string& l : read_lines(file)) text += l + "\n";
  return text;
}

// A joint of module 301: C30 (position 3), ties of grade 300 (2) and 8 mm (3), beam bars
// of grade 400 (2), ηj 1.00, a = a' = 40; the sizes, Hc, As, A's, e0 and the one-side
// box as each case gives them.
struct Joint {
  int bc = 600, hc = 600, bb = 300, hb = 500, e0 = 0;
  const char* hcm = "4.0";
  const char* as = "1000";
  const char* asp = "1500";
  bool one_side = false;
  int tie_diameter = 3;
  int eta = 1;  // position in the ηj list: 1.00, 1.25, 1.50
  int concrete = 3, tie_grade = 2;  // list positions: C30, C60 9; 235 1, 300 2
};

std::string script(const Joint& j, bool calculate = true) {
  using namespace dlg103;
  Script s;
  s.menu(40082)
      .set(kBc, j.bc)
      .set(kHc, j.hc)
      .set(kBb, j.bb)
      .set(kHb, j.hb)
      .set(kE0, j.e0)
      .set(kA, 40)
      .set(kAp, 40)
      .set(kHcm, j.hcm)
      .pick(kConcrete, j.concrete)
      .pick(kTieGrade, j.tie_grade)
      .pick(kTieDiameter, j.tie_diameter)
      .pick(kGradeList, 2)
      .pick(kEta, j.eta)
      .check(kOneSide, j.one_side)
      .set(kForce1, j.as)
      .set(kForce2, j.asp);
  if (calculate) s.button(kCalculate).print(dlg::kResult).print(dlg::kResult2).print(kResult3).print(kReport);
  return s;
}

Joint joint(void (*change)(Joint&)) {
  Joint j;
  change(j);
  return j;
}

struct Case {
  const char* name;  // also the folder of the golden files
  std::string script;
  std::vector<const char*> expect;  // worked values the transcript and the book must show
};

const Case kCases[] = {
    // M^l = 400 × 1000 × 420 / 0.75 = 224.0, M^r = 336.0, ΣMbua 560.0 kN·m, Vj' = 1.15 ×
    // 560e6 / 420 = 1533.3 kN; Hc 4.0 m: k = 1 - 420 / 3500 = 0.88, Vj 1349.3 kN.
    {"301-worked", script(Joint{}),
     {"1025: 算出的节点剪力Vje=1349.kN", "=  224.00kN\\bullet m", "=  336.00kN\\bullet m", "=    560.0kN$",
      " 1.15×ΣMbua/(Hb0-A\"s)=   1533.3 kN", " (1.0-(Hb0-A\"s)/(Hc-Hb))= 0.880 节点剪力Vj       1349.3 kN"}},
    {"301-top-joint", script(joint([](Joint& j) { j.hcm = "0"; })), {" 框架顶节点剪力Vj=   1533.3 kN"}},
    // One beam whose top bars are the larger: ΣMbua = 400 × 1500 × 420 / 0.75 = 336.0.
    {"301-one-side-top-bars", script(joint([](Joint& j) { j.one_side = true; })),
     {"$A\"_s>A_s$取下式的结果。", " 只一侧有梁，Mbua=    336.0 kN-m", " 左、右梁弯矩和ΣMbua=    336.0 kN-m"}},
    // A one-sided top joint: A's 2000 > 0.35 × 14.3 × 300 × 460 / 360 = 1918.6 mm².
    {"301-one-side-top-joint-limit", script(joint([](Joint& j) {
       j.one_side = true;
       j.hcm = "0";
       j.as = "600";
       j.asp = "2000";
     })),
     {" 顶层端节点As不应大于0.35*βc*Fc*Bb*H0/FY=   1918.6", "1025: 算出的节点剪力Vje=1227.kN;顶层端节点As不应大于0.35βcFcBbH0/FY"}},
    {"301-section-limit", script(joint([](Joint& j) {
       j.bc = j.hc = 400;
       j.bb = 250;
       j.as = "3000";
       j.asp = "3000";
     })),
     {"1026: 不满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=", "不满足截面尺寸要求"}},
    {"301-concrete-sufficient", script(joint([](Joint& j) {
       j.as = "200";
       j.asp = "200";
     })),
     {"混凝土抗力足够，按构造取柱加密区箍距"}},
    // The 6 mm of the list raised to the 10 mm of grade 1 (GB 50010 11.6.8 with Table
    // 11.4.12-2), which hold the core's least ratios at 100 mm (6 mm was tightened to them).
    {"301-raised-to-the-core-minimum", script(joint([](Joint& j) {
       j.as = "500";
       j.asp = "800";
       j.tie_diameter = 1;
     })),
     {"按规范11.6.8条及表11.4.12-2,1级抗震节点核心区箍筋直径不宜小于10mm, 取d=10mm"}},
    // Worked by hand (GB 50010 11.6.8): the joint of 301-raised-to-the-core-minimum in C60
    // (fc 27.5) with ties of grade 235 (fyv 210), whose concrete carries the shear: 10 mm
    // ties at 100 mm give ρv = 78.54 × 4384 / (291600 × 100) = 1.181 %, λv = 0.01181 × 210 /
    // 27.5 = 0.090 below 0.12: the spacing tightened to 100 × 0.090 / 0.12 = 75 mm, ρv 1.57 %.
    {"301-raised-to-the-core-minimum-c60", script(joint([](Joint& j) {
       j.as = "500";
       j.asp = "800";
       j.concrete = 9;
       j.tie_grade = 1;
     })),
     {"不满足混凝土规范表11.6.8配箍特征值要求"}},
    // GB 50010 11.6.3: ηj above 1.00 only with beams on all four sides; the one-sided joint
    // of 301-one-side-top-bars with ηj 1.25 is refused (it was calculated: the section
    // limit and the concrete's share 1.25 times those of ηj 1.00).
    {"301-one-side-eta-refused", script(joint([](Joint& j) {
       j.one_side = true;
       j.eta = 2;
     })),
     {"message: 错误！: 单铡有梁节点的约束影响系数ηj不能大于1.0 ！"}},
    // Worked by hand (GB 50010 11.6.3: ηj 1.50 only where every beam is at least half the
    // column's width, else 1.00): the joint of 301-worked (Vj 1349.3 kN) with Bb 250 < 300
    // and ηj 1.50 in the list. bj = min(600, 250 + 300) = 550; [Vj] = 0.3 × 14.3 × 550 ×
    // 600 / 0.85 = 1665.5 kN (2498.3); RVJc = 0.9 × 1.43 × 550 × 600 = 424710 N (637065);
    // Asvj = 314 × 550 / 600 = 287.83 (10-mm ties of grade 1, 11.6.8 with Table 11.4.12-2;
    // 8 mm in the list); s = 287.83 × 270 × 420 / (0.85 × 1349333 - 424710) = 45.19 → 45 mm
    // (29 mm with 8 mm, 41 mm with 8 mm and 1.50).
    {"301-eta-of-a-narrow-beam", script(joint([](Joint& j) {
       j.bb = 250;
       j.eta = 3;
     })),
     {"1026: 满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=1666.kN, ηj应取1.00", " 4肢,箍筋截面积Asv=  314.0mm^2; Hbo= 460.0mm; 箍筋间距s=  45mm",
      "梁宽$b_b= 250mm<b_c/2= 300.0mm$，按混凝土规范11.6.3条约束影响系数应取$\\eta_j=1.00$"}},
    // Worked by hand (GB 50010 11.6.3: "对9度设防烈度宜取1.25" where 1.50 would apply; a
    // joint of 301 is at intensity 9): the joint of 301-worked (Vj 1349.3 kN) with ηj 1.50
    // in the list. [Vj] = 0.3 × 1.25 × 14.3 × 600 × 600 / 0.85 = 2271.2 kN (2725.4 with
    // 1.50); RVJc = 0.9 × 1.25 × 1.43 × 360000 = 579150 N (694980); RS = 0.85 × 1349333 -
    // 579150 = 567783 N; s = 314 × 270 × 420 / 567783 = 62.7 → 62 mm (78 with 1.50).
    {"301-eta-at-intensity-9", script(joint([](Joint& j) { j.eta = 3; })),
     {"1026: 满足尺寸要求, 0.3ηj×Fc×Bj×Hj/0.85=2271.kN, 9度ηj宜取1.25",
      " 4肢,箍筋截面积Asv=  314.0mm^2; Hbo= 460.0mm; 箍筋间距s=  62mm",
      "按混凝土规范11.6.3条，9度设防烈度宜取$\\eta_j=1.25$"}},
};

class JointDesignTest : public testing::TestWithParam<Case> {};

TEST_P(JointDesignTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(c.script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript + lines_of(run.file(kFiles.book)), c.expect);
  expect_golden_files(run, golden_folder("joints", c.name), kFiles);
}

ZOQ_BOOK_CASES(JointDesign, "joints", kCases);

INSTANTIATE_TEST_SUITE_P(Joints, JointDesignTest, testing::ValuesIn(kCases), CaseName());

// ------------------------------------------------------------------ edges

struct Edge {
  const char* name;
  std::string script;
  std::vector<const char*> shows;
};

const Edge kEdges[] = {
    {"Hc of 0.05 is a top joint", script(joint([](Joint& j) { j.hcm = "0.05"; })), {" 框架顶节点剪力Vj="}},
    // 100 - 500 > 420 is refused (below); 0.10 m is refused as well: Hc must pass 920 mm.
    {"Hc of 0.93 is not", script(joint([](Joint& j) { j.hcm = "0.93"; })), {" 柱反弯点间距离HF=   930.mm"}},
    // bj: e0 0 with Bb ≥ bc/2; e0 ±50: X = 200 + 125 + 100 - 50 = 375.
    {"bj of a wide beam", script(joint([](Joint& j) {
       j.bc = j.hc = 400;
       j.bb = 250;
       j.as = "300";
       j.asp = "300";
     })),
     {" Bj=    400.mm"}},
    {"bj of an eccentric beam", script(joint([](Joint& j) {
       j.bc = j.hc = 400;
       j.bb = 250;
       j.e0 = 50;
       j.as = "300";
       j.asp = "300";
     })),
     {" 节点有效宽Bj=0.5×Bb+0.5×Bc+0.25×Hc-E0=     375. mm", " Bj=    375.mm"}},
    {"bj of a beam on the other side", script(joint([](Joint& j) {
       j.bc = j.hc = 400;
       j.bb = 250;
       j.e0 = -50;
       j.as = "300";
       j.asp = "300";
     })),
     {" Bj=    375.mm"}},
    // bc 600, Bb 250, hc 400: min(600, 450).
    {"bj of a narrow beam", script(joint([](Joint& j) {
       j.hc = 400;
       j.bb = 250;
       j.as = "300";
       j.asp = "300";
     })),
     {" Bj=    450.mm"}},
    {"eccentricity above a quarter", script(joint([](Joint& j) {
       j.bc = j.hc = 400;
       j.bb = 150;
       j.e0 = 120;
       j.as = "300";
       j.asp = "300";
     })),
     {" 节点梁柱中心线偏心距   120. mm,大于1/4柱宽，应加水平腋"}},
    {"410 mm: 3 legs", script(joint([](Joint& j) {
       j.bc = 410;
       j.hc = 600;
       j.bb = 250;
       j.as = "800";
       j.asp = "800";
     })),
     // Ties of 10 mm at grade 1 (11.6.8 with Table 11.4.12-2): 1.707 × 157.
     {" 3肢,箍筋截面积Asv=  268.0mm^2"}},
    {"411 mm: 4 legs", script(joint([](Joint& j) {
       j.bc = 411;
       j.hc = 600;
       j.bb = 250;
       j.as = "800";
       j.asp = "800";
     })),
     {" 4肢,箍筋截面积Asv=  314.0mm^2"}},
    // Mended: the legs go on above 1610 mm, 10 up to 1810 mm.
    {"1800 mm: 10 legs", script(joint([](Joint& j) {
       j.bc = 1800;
       j.hc = 800;
       j.bb = 800;
       j.hb = 800;
       j.as = "3000";
       j.asp = "3000";
     })),
     {"10肢,箍筋截面积Asv=  785.0mm^2"}},
    // C30: λv with 16.7, and the book line divides by the 16.7 it takes (it wrote the
    // concrete's 14.3 beside the quotient of 16.7).
    {"C30 lambda", script(Joint{}), {"\\times270./16.7="}},
};

void check_edge(const Edge& e) {
  ProgramRun run = run_program(e.script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript + lines_of(run.file(kFiles.book)), e.shows);
}
ZOQ_CASE_TESTS(JointDesignEdges, EachShowsItsLines, kEdges, check_edge);

// ------------------------------------------------------------------ read-back checks

std::string worked() { return script(Joint{}, false); }

const ReadBackCase kInputCases[] = {
    {"worked joint", worked(), {}, true},
    {"circular column", worked() + "set 1089 0\nset 1119 250\n",
     {"message: 暂不能用！: 圆柱框架节点暂不能计算！"}, false},
    {"e0 of 75", worked() + "set 1089 400\nset 1119 400\nset 1090 250\nset 1042 75\n", {}, true},
    {"e0 of 76", worked() + "set 1089 400\nset 1119 400\nset 1090 250\nset 1042 76\n",
     {"message: 错误！: 输入的 e0 不能大于bc/2-bb/2！"}, false},
    {"e0 of -76", worked() + "set 1089 400\nset 1119 400\nset 1090 250\nset 1042 -76\n",
     {"message: 错误！: 输入的 e0 不能大于bc/2-bb/2！"}, false},
    {"bc of 401 with e0 of 76", worked() + "set 1089 401\nset 1119 400\nset 1090 250\nset 1042 76\n",
     {"message: 错误！: 输入的 e0 不能大于bc/2-bb/2！"}, false},
    // bc/2 - bb/2 = 200 - 125.5 = 74.5 with Bb 251. Mended: the halves were cut to whole mm
    // (200 - 125 = 75), and 75 passed.
    {"Bb of 251 with e0 of 74", worked() + "set 1089 400\nset 1119 400\nset 1090 251\nset 1042 74\n", {}, true},
    {"Bb of 251 with e0 of 75", worked() + "set 1089 400\nset 1119 400\nset 1090 251\nset 1042 75\n",
     {"message: 错误！: 输入的 e0 不能大于bc/2-bb/2！"}, false},
    {"beam wider than the column", worked() + "set 1089 400\nset 1119 400\nset 1090 450\n",
     {"message: 错误！: 梁截面宽Bb不能大于节点截面宽Bc ！"}, true},
    {"A's of 0 with a'", worked() + "set 1046 0\n", {"message: 错误！: A's=0.0，a'应填 0 ！"}, false},
    {"A's of 0 without a'", worked() + "set 1046 0\nset 1059 0\n", {}, true},
    {"A's without a'", worked() + "set 1059 0\n", {"message: 错误！: A's＞0，a's不能等于0！"}, false},
    {"a of 0", worked() + "set 1057 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", worked() + "set 1057\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"blank A's", worked() + "set 1046\n",
     {"message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    {"Hc of 0.3 with Hb 500", worked() + "set 1007 0.3\n",
     {"message: 错误！: 柱反弯点间距 Hc 太小，Hc 必须大于 Hb+hb0-a's ！"}, false},
    {"Hc of 0.92 with Hb 500", worked() + "set 1007 0.92\n",
     {"message: 错误！: 柱反弯点间距 Hc 太小，Hc 必须大于 Hb+hb0-a's ！"}, false},
    {"blank Hc", worked() + "set 1007\n", {"message: 错误！: 柱反弯点间距 Hc 不能小于 0 ！"}, false},
    {"no lever", worked() + "set 1120 80\n", {"message: 错误！: 梁的 hb0-a's 必须大于 0 ！"}, false},
    // Mended: the lines write the sizes in I4; the file's I5 let 99999 pass.
    {"bc of 10 m", worked() + "set 1089 10000\n", {"message: 错误！: 输入的 bc 太大 ！"}, false},
    {"As of 99999.9", worked() + "set 1043 99999.9\n", {}, true},
    {"As of 100000", worked() + "set 1043 100000\n", {"message: 错误！: 梁纵筋截面积太大 ！"}, false},
    {"covers of 2^31 - 1", worked() + "set 1057 2147483647\nset 1059 2147483647\n",
     {"message: 错误！: 输入的数据太大，输入数据文件不能保存！"}, false},
    {"C20 informs", worked() + "pick 1035 1\npick 1053 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"C20 with grade 400 ties", worked() + "pick 1035 1\npick 1053 1\npick 1052 4\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"C20 with beam bars of 400", worked() + "pick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"column the program cannot detail", worked() + "set 1089 300\nset 1119 1300\nset 1090 250\n",
     {"message: 警告！: b=300mm,h>1200mm的柱暂不能配筋！"}, false},
    // GB 50010 11.6.3: ηj of a joint with a beam on one side is 1.00; the other values of
    // the list need beams on all four sides.
    {"one side with ηj 1.00", worked() + "check 1060 1\n", {}, true},
    {"one side with ηj 1.25", worked() + "check 1060 1\npick 1039 2\n",
     {"message: 错误！: 单铡有梁节点的约束影响系数ηj不能大于1.0 ！"}, false},
    {"one side with ηj 1.50", worked() + "check 1060 1\npick 1039 3\n",
     {"message: 错误！: 单铡有梁节点的约束影响系数ηj不能大于1.0 ！"}, false},
    {"both sides with ηj 1.50", worked() + "pick 1039 3\n", {}, true},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(c.fields + "button 1048\nprint 1025\n");
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(JointDesign, kInputCases, check_read_back);

// The shell's refusal of a 250-wide column deeper than 900 mm follows the read-back, with
// the values just read.
TEST(JointDesignInput, TheShellRefusesAColumnOf250ByMoreThan900) {
  ProgramRun run = run_program(worked() + "set 1089 250\nset 1119 1000\nset 1090 250\nbutton 1048\nprint 1025\n");
  EXPECT_TRUE(has(run.transcript, "message: 警告！: b=250mm,h>900mm的柱暂不能配筋！\nmessage: 警告！: b=250mm,h>900mm的柱暂不能配筋！\n"))
      << run.transcript;
  EXPECT_FALSE(has(run.transcript, "1025: 计算中")) << run.transcript;
}

// ------------------------------------------------------------------ the dialog

// An η of the input data file that the list does not offer is named and the list shows
// no item, so that the press refuses it rather than calculate the item the list's
// setter would choose for it.
TEST(JointDialog, ThePositionOfAnEtaInTheList) {
  const struct {
    const char* eta;
    const char* shown;  // "": no item, the value named
  } kCasesOfEta[] = {{"1.00", "1.00"}, {"1.10", ""}, {"1.20", ""}, {"1.25", "1.25"},
                     {"1.40", ""},     {"1.50", "1.50"}, {"1.80", ""}};
  for (const auto& c : kCasesOfEta) {
    SCOPED_TRACE(c.eta);
    ProgramRun run = run_with_files(
        "menu 40082\nprint 1039\n",
        {{"zoq-0301.TXT", std::string("  600,  600,  300,  500,   30,  300,    8,    0,  400\n   40,   40,    0,   ") +
                              c.eta + ",   4.00,   1000.0,   1500.0\n"}});
    EXPECT_TRUE(has(run.transcript, std::string("1039: ") + c.shown + "\n")) << run.transcript;
    EXPECT_EQ(has(run.transcript, "message: 错误！: 输入数据文件中的 ETA 不是下拉列表中的值！"), *c.shown == '\0')
        << run.transcript;
  }
}

// A first entry (C30 for the joint of a grade-one frame, GB 50010 11.2.1-2; C25 before).
TEST(JointDialog, DefaultsTheFileAndTheViewItem) {
  ProgramRun run = run_program(
      "menu 40082\nprint title\nprint size\nprint 1089\nprint 1119\nprint 1090\nprint 1120\nprint 1039\nprint 1035\n"
      "print 1052\nprint 1053\nprint 1054\nprint 1007\nprint 1043\nprint 1046\nprint 1013\nprint 1022\nprint 1044\n"
      "print state 1086\nprint state 1097\nprint state 1103\nbutton 1048\nbutton 1124\nprint size\nbutton 2\n"
      "menu 40082\nprint 1089\nprint 1043\nbutton 2\nmenu 40083\nprint window\nclose child\n");
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-301九度的一级抗震框架节点计算\n> print size\nsize: 268\n> print 1089\n1089: 400\n> print 1119\n"
                  "1119: 400\n> print 1090\n1090: 250\n> print 1120\n1120: 500\n> print 1039\n1039: 1.00\n> print 1035\n"
                  "1035: C30\n> print 1052\n1052: 235\n> print 1053\n1053: 500\n> print 1054\n1054:   6\n> print 1007\n"
                  "1007: 10.00\n> print 1043\n1043: 100.0\n> print 1046\n1046: 200.0\n> print 1013\n"
                  "1013: 梁实配钢筋截面积/mm^2(输入)\n> print 1022\n1022:    梁下部纵筋As\n> print 1044\n1044: 上部筋A\"s\n"
                  "> print state 1086\nstate 1086: 3\n> print state 1097\nstate 1097: 3\n> print state 1103\n"
                  "state 1103: 3\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print size\nsize: 375\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print 1089\n1089: 400\n> print 1043\n1043: 100.0\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：九度一级节点计算.out\n|    框架节点配筋\n")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::joint_design_test

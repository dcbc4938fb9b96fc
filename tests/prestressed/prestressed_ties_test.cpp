// Modules 1501 and 1502, the prestressed ties, from the menu items to their files:
// dialog 148, the calculate button, the brief report, the book and the input data file,
// each compared with its golden file; the checks of the read-back and the dialog.
#include "prestressed/prestressed_ties.h"

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"

namespace zoq::test::prestressed_ties_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The transcript with the book after it, where the worked values are looked for.
std::string shown(const ProgramRun& run, const std::string& book) {
  std::string text = run.transcript;
  for (const std::string& line : read_lines(run.file(book))) text += line + "\n";
  return text;
}

const ModuleFiles kFiles1501{"先张PC轴拉杆损失.OUT", "zoq1501.tex", "zoq-1501.TXT"};
const ModuleFiles kFiles1502{"后张PC轴拉杆复核.OUT", "zoq1502.tex", "zoq-1502.TXT"};

struct Case {
  std::string name;                 // also the folder of the golden files
  int module;                       // 1501 or 1502
  std::string fields;               // the script lines after the defaults of the dialog
  std::vector<const char*> expect;  // worked values the transcript must show
  std::vector<const char*> boxes;   // message boxes the calculation shows
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The post-tensioned tie of the worked runs on the defaults (b = h = 200, C30, bars 300,
// wire 1470, Ep 190000, ψ 0.70, a 5, f'cu 30, one duct of 50): Ap 500, d 20, κ 0.0015,
// μ 0.25, N 400, Nk 300, a member of 8500 mm.
Script post_tensioned() {
  Script s;
  s.set(dlg148::kAp, "500").set(dlg148::kDt, 20).set(dlg148::kKappa, "0.0015").set(dlg148::kMu, "0.25");
  s.set(dlg148::kN, "400").set(dlg148::kNk, "300").set(dlg148::kLength, 8500);
  return s;
}

const Case kCases[] = {
    // Pretensioned, the defaults with Ap 500: σcon = 0.70 × 1470 = 1029.0; σl1 = 5 ×
    // 190000 / 50000 = 19.00; σl3 = 40; σl4 = 0.4 × (0.70 − 0.5) × 1029 = 82.32; σlI =
    // 141.32; αEs = 210000 / 30000 = 7.00, A0 = 40000 + 5.333 × 500 = 42667; σpcI = 887.68
    // × 500 / 42667 = 10.40 ≤ 15; ρ = 0.5 × 500 / 42667 = 0.0059; σl5 = (60 + 340 ×
    // 10.40 / 30) / (1 + 15 × 0.00586) = 163.52; σl = 304.84.
    {"1501-worked", 1501, Script().set(dlg148::kAp, "500").str(),
     {" σcon=ψFptk=0.70×1470.=1029.0MPa", " σl1=(a/l)Es=(  5/ 50000)×190000.=  19.00MPa", " σl3=2×△t=2× 20=  40.MPa",
      "=0.4(1029./1470-0.5)×1029.= 82.32MPa", "= 19.00+ 40.00+ 82.32=141.32MPa", "=   42667.mm^2", "=  10.40MPa",
      "=0.5×(  500.0+    0.0)/   42667.= 0.0059", "= 163.52MPa", "1025: 总预应力损失σlII=304.84MPa"},
     {}},
    // The strand of 1570 (code 1577), ordinary relaxation: the lines show fptk 1570;
    // σcon = 1099.0, σl4 = 0.4 × 0.2 × 1099 = 87.92.
    {"1501-strand-1570", 1501, Script().set(dlg148::kAp, "500").pick(dlg148::kTendon, 4).str(),
     {"钢绞线1570MPa", "=0.70×1570.=1099.0MPa", "=0.4(1099./1570-0.5)×1099.= 87.92MPa"},
     {}},
    // A threaded bar of 980 with low relaxation ticked: σl4 = 0.03 × 686.0 = 20.58.
    {"1501-threaded-bar", 1501, Script().set(dlg148::kAp, "500").pick(dlg148::kTendon, 8).radio(dlg148::kLow, 2).str(),
     {" σl4=0.03σcon=0.03× 686.0= 20.58MPa"},
     {}},
    // Worked by hand from GB 50010 10.1.3: the threaded bar of 980 (fpyk 785) at ψ 0.75,
    // σcon = 735.0 above 0.85 fpyk raised by 0.05 fpyk, 0.90 × 785 = 706.5: the calculation
    // stops after the control stress (it went on with every loss before).
    {"1501-threaded-bar-beyond-control-limit", 1501,
     Script().set(dlg148::kAp, "500").pick(dlg148::kTendon, 8).set(dlg148::kPsi, "0.75").str(),
     {"$\\sigma_{con}=\\psi f_{ptk}= 735.0>0.90f_{pyk}= 706.5MPa$，不符合GB50010-2010第10.1.3条！",
      "1025: σcon=ψFptk=735.0>0.90Fpyk=706.5MPa，不符合GB50010-2010第10.1.3条！"},
     {}},
    // Low relaxation at ψ 0.70: σl4 = 0.125 × 0.2 × 1029 = 25.72; at ψ 0.75: σl4 = 0.2 ×
    // (0.75 − 0.575) × 1102.5 = 38.59.
    {"1501-low-relaxation-070", 1501, Script().set(dlg148::kAp, "500").radio(dlg148::kLow, 2).str(),
     {"=0.125( 0.70-0.5)\\times1029.= 25.72MPa"},
     {}},
    {"1501-low-relaxation-075", 1501,
     Script().set(dlg148::kAp, "500").radio(dlg148::kLow, 2).set(dlg148::kPsi, "0.75").str(),
     {"=0.2( 0.75-0.575)\\times1103.= 38.59MPa"},
     {}},
    // ψ 0.45 without draw-in and temperature: σl4 = 0.4 × (−0.05) × 661.5 is taken as 0;
    // Ap 100: σpcI = 661.5 × 100 / 40533 = 1.63, σl5 = (60 + 18.5) / 1.0185 = 77.07, and
    // the total of 77.07 is raised to 100.
    {"1501-no-relaxation-least-loss", 1501,
     Script().set(dlg148::kAp, "100").set(dlg148::kPsi, "0.45").set(dlg148::kDrawIn, 0).set(dlg148::kDt, 0).str(),
     {" σcon/Fptk≤0.5,取σl4=0", "=  77.07MPa", " σl<100.0MPa,取σl=100.0MPa", "1025: 总预应力损失σlII=100.00MPa"},
     {}},
    // Worked by hand from GB 50010 10.1.3: wire 1470 at ψ 0.35, σcon = 514.5 below 0.4 fptk
    // = 588.0 (不应小于): the calculation stops after the control stress (it went on, with
    // σl4 taken as 0, to σpcI = 455.5 × 500 / 42667 = 5.34 and a total loss of 59 + 110.76
    // = 169.76).
    {"1501-below-least-control-stress", 1501, Script().set(dlg148::kAp, "500").set(dlg148::kPsi, "0.35").str(),
     {"$\\sigma_{con}=\\psi f_{ptk}= 514.5<0.40f_{ptk}= 588.0MPa$，不符合GB50010-2010第10.1.3条！",
      "1025: σcon=ψFptk=514.5<0.40Fptk=588.0MPa，不符合GB50010-2010第10.1.3条！"},
     {}},
    // Worked by hand: f'cu 80 at release beside C30 is refused, as 1502 refuses it; it was
    // taken, σl5 = (60 + 340 × 10.40 / 80) / (1 + 15 × 0.00586) = 95.79 and a total loss of
    // 237.11 for the 304.84 of f'cu 30 (1501-worked).
    {"1501-release-above-grade", 1501, Script().set(dlg148::kAp, "500").set(dlg148::kFcu, 80).str(),
     {"1025: 输入数据有误，或超出软件能力！"},
     {"message: 错误！: 张拉时混凝土立方体强度标准值不能高于28天后强度！"}},
    // Worked by hand from GB 50010 10.1.4: C80 released at f'cu 30, below 0.75 × 80 = 60.0
    // (宜): the reminder after the inputs, and the losses go on with f'cu 30 as before.
    {"1501-release-below-075", 1501, Script().set(dlg148::kAp, "500").pick(dlg148::kConcrete, 11).str(),
     {" F\"cu= 30.0MPa<0.75Fcu=0.75×80= 60.0MPa,GB50010-2010第10.1.4条:不宜低于设计强度等级值的75%",
      "$f\"_{cu}= 30.0MPa<0.75f_{cu}=0.75\\times80= 60.0MPa$，GB50010-2010第10.1.4条"},
     {}},
    // f'cu 15 at tensioning: σpcI = 10.40 > 7.5, beyond the validity of σl5: stop.
    {"1501-creep-limit", 1501, Script().set(dlg148::kAp, "500").set(dlg148::kFcu, 15).str(),
     {" σpc>F\"cu/2= 15.0/2，不符合GB50010-2010第10.2.5条！", "1025: σpc>F\"cu/2=15.0/2，不符合GB50010-2010第10.2.5条！"},
     {}},
    // Post-tensioned, through every check: Nu = 1040 × 500 = 520000 ≥ 400 kN; Ac = 40000 −
    // 3.1416 × 50² / 4 = 38036.5; A0 = 38036.5 + 6.333 × 500 = 41203; σcon = 1029 − 20 = 1009.0;
    // σl1 = 5 × 190000 / 8500 = 111.76; σl2 = 1009 × (1 − e^(−0.0015 × 8.5)) = 12.78 with x
    // shown as 8; r = 1009 / 1470 = 0.686: σl4 = 0.4 × 0.186 × 1009 = 75.23; σpcI = 884.45
    // × 500 / 38036 = 11.63 ≤ 15; ρ = 500 / 76073 = 0.0066; σl5 = (55 + 300 × 11.63 / 30)
    // / 1.0986 = 155.89; σl = 355.67; σpc = 653.33 × 500 / 38036 = 8.59; σck = 300000 /
    // 41203 = 7.28: 7.28 − 8.59 ≤ 2.01; σcc = 1009 × 500 / 38036 = 13.26 ≤ 0.8 × 20.1.
    {"1502-worked", 1502, post_tensioned().str(),
     {"=1009.0MPa", "= 111.76MPa", "×[(1-1/e^(0.0015×    8)]=  12.78MPa", "=0.4( 0.69-0.5)×1009.= 75.23MPa",
      "=  11.63MPa", "= 155.89MPa", "= 355.67MPa", "=   8.59MPa", "=   7.28MPa", "=  13.26MPa",
      "1025: 满足抗裂要求！满足施工阶段混凝土应力要求！"},
     {}},
    // 1000γ0N = Nu = 1040 × 625 = 650000 passes; Nk 600: σck − σpc = 14.29 − 10.28 > 2.01;
    // σcc = 1009 × 625 / 38036 = 16.58 > 0.8 × 20.1 = 16.08 while σpcI = 14.43 ≤ 15.
    {"1502-both-fail", 1502,
     post_tensioned().set(dlg148::kAp, "625").set(dlg148::kN, "650").set(dlg148::kNk, "600").set(dlg148::kLength, 8000).str(),
     {"kN,满足承载力要求！", "MPa,不满足抗裂要求", "=16.08MPa,不满足混凝土应力要求",
      "1025: 不满足抗裂要求！不满足施工阶段混凝土应力要求！"},
     {}},
    // σcc exactly 0.8f'ck passes: wire 1860 at ψ 0.55 less d 23 gives σcon = 1000.0; no
    // duct (D 0), Ap 320: σcc = 1000 × 320 / 40000 = 8.00 = 0.8 × 10.0 at f'cu 15, while
    // σpcI = (1000 − 130.68) × 320 / 40000 = 6.95 ≤ 7.5.
    {"1502-stage-limit-equal", 1502,
     post_tensioned().pick(dlg148::kTendon, 3).set(dlg148::kPsi, "0.55").set(dlg148::kDt, 23).set(dlg148::kDuct, 0)
         .set(dlg148::kAp, "320")
         .set(dlg148::kFcu, 15).set(dlg148::kN, "300").set(dlg148::kNk, "100").set(dlg148::kLength, 8000).str(),
     {"=   8.00MPa", "σcc≤0.8Fck=0.8×10.0= 8.00MPa,满足混凝土应力要求"},
     {}},
    // Worked by hand from GB 50010 10.3.7-3: one duct of 40 for Ap 500, 3.1416 × 40² / 4 =
    // 1256.6 mm², 2.51 times the tendons, below the 3.0 to 4.0 times of the clause (宜):
    // the book's reminder, and the calculation goes on (it named nothing).
    {"1502-duct-below-three-times", 1502, post_tensioned().set(dlg148::kDuct, 40).str(),
     {"孔道截面积$n\\pi D^2/4=    1257.mm^2$,\\ 为预应力筋截面积的 2.51倍，小于GB50010-2010第10.3.7条宜取的3.0～4.0倍",
      "1025: 满足抗裂要求！满足施工阶段混凝土应力要求！"},
     {}},
    // Worked by hand from GB 50010 10.1.4: C60 tensioned at f'cu 30, below 0.75 × 60 = 45.0
    // (宜): the reminder, and the calculation goes on.
    {"1502-tensioning-below-075", 1502, post_tensioned().pick(dlg148::kConcrete, 7).str(),
     {" F\"cu= 30.0MPa<0.75Fcu=0.75×60= 45.0MPa,GB50010-2010第10.1.4条:不宜低于设计强度等级值的75%"},
     {}},
    // Worked by hand from GB 50010 10.1.3: the threaded bar of 980 (fpy 650, fpyk 785) at ψ
    // 0.30: Nu = 650 × 500 = 325.0 kN < N 400 stops the calculation, and σcon = 0.30 × 980
    // = 294.0 < 0.5 fpyk = 392.5 gets the clause's reminder (不宜) there, as 1501 gives it
    // (the capacity's stop left it unsaid).
    {"1502-threaded-bar-below-half-fpyk", 1502,
     post_tensioned().pick(dlg148::kTendon, 8).set(dlg148::kPsi, "0.30").str(),
     {" Nu<γ0×N=1.0×  400.0=   400.00kN,不满足承载力要求！",
      "$\\sigma_{con}=\\psi f_{ptk}= 294.0<0.50f_{pyk}= 392.5MPa$，GB50010-2010第10.1.3条：预应力螺纹钢筋的张拉控制应力值不宜小于$0.5f_{pyk}$",
      "1025: Nu<γ0×N,不满足承载力要求！"},
     {}},
    // The same bar at ψ 0.95 beyond the clause's 0.90 fpyk = 706.5: σcon = 931.0 is named
    // beside the capacity's stop.
    {"1502-capacity-stop-beyond-control-limit", 1502,
     post_tensioned().pick(dlg148::kTendon, 8).set(dlg148::kPsi, "0.95").str(),
     {" σcon=ψFptk= 931.0>0.90Fpyk= 706.5MPa，不符合GB50010-2010第10.1.3条！",
      "1025: Nu<γ0×N,不满足承载力要求！；σcon不符合GB50010-2010第10.1.3条！"},
     {}},
    // N 600 above Nu = 520 kN: the capacity stops the calculation.
    {"1502-capacity-stop", 1502, post_tensioned().set(dlg148::kN, "600").str(),
     {" Nu<γ0×N=1.0×  600.0=   600.00kN,不满足承载力要求！", "1025: Nu<γ0×N,不满足承载力要求！"},
     {}},
    // f'cu 20 with Ap 1000: σpcI = 23.09 > 10: the limit of 10.2.5 stops it.
    {"1502-creep-limit", 1502,
     post_tensioned().set(dlg148::kAp, "1000").set(dlg148::kN, "300").set(dlg148::kFcu, 20).set(dlg148::kLength, 8000).str(),
     {"1025: σpc>F\"cu/2=20.0/2，不符合GB50010-2010第10.2.5条！"},
     {}},
    // f'cu 12, below the table of f'ck: GETFCK's box and the value of C15, 0.8 × 10.0.
    {"1502-fcu-below-15", 1502,
     post_tensioned().set(dlg148::kAp, "150").set(dlg148::kN, "100").set(dlg148::kNk, "60").set(dlg148::kFcu, 12)
         .set(dlg148::kLength, 8000).str(),
     {"0.8×10.0= 8.00MPa,满足混凝土应力要求"},
     {"message: 错误"}},
    // Worked by hand: a member of 1 mm, which the dialog accepts: σl1 = 5 × 190000 / 1 =
    // 950000.00, printed whole (asterisks in F7.2 before), and σlI = 950000.00 + 0.00 ≥
    // σcon = 1009.0: no prestress is left, and the calculation stops there (it went on to
    // σl5 = −113502.27 and a total loss of 836573.00 before).
    {"1502-member-of-1mm", 1502, post_tensioned().set(dlg148::kLength, 1).str(),
     {" σl1=(a/l)Es=(  5/     1)×190000.=950000.00MPa", " ③第一批预应力损失σlI=σl1+σl2=950000.00+  0.00=950000.00MPa",
      " σlI≥σcon,预应力已全部损失,无法计算！", "1025: σlI≥σcon,预应力已全部损失,无法计算！"},
     {}},
};

class TiesTest : public testing::TestWithParam<Case> {};

std::string calculate(const Case& c) {
  return Script().menu(c.module == 1501 ? 40276 : 40279).str() + c.fields +
         Script().button(dlg148::kCalculate).print(dlg::kResult).print(dlg148::kReport).str();
}

TEST_P(TiesTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  const ModuleFiles& files = c.module == 1501 ? kFiles1501 : kFiles1502;
  ProgramRun run = run_program(calculate(c));
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(boxes(run.transcript), c.boxes.size()) << run.transcript;
  for (const char* box : c.boxes) EXPECT_TRUE(has(run.transcript, box)) << run.transcript;
  expect_shows(shown(run, files.book), c.expect);
  expect_golden_files(run, golden_folder("prestressed", c.name), files);
}

ZOQ_BOOK_CASES(Ties, "prestressed", kCases);

INSTANTIATE_TEST_SUITE_P(Serviceability, TiesTest, testing::ValuesIn(kCases), CaseName());

// μ enters no loss of the straight duct: changing it changes the book in its echo line
// only.
TEST(TiesCalculation, FrictionCoefficientOnlyEchoed) {
  const Case base{"", 1502, post_tensioned().str(), {}, {}};
  const Case other{"", 1502, post_tensioned().set(dlg148::kMu, "0.10").str(), {}, {}};
  const std::vector<std::string> a = read_lines(run_program(calculate(base)).file(kFiles1502.book));
  const std::vector<std::string> b = read_lines(run_program(calculate(other)).file(kFiles1502.book));
  ASSERT_EQ(a.size(), b.size());
  std::vector<std::string> differ;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) differ.push_back(b[i]);
  }
  EXPECT_EQ(differ, (std::vector<std::string>{R"(预应力与孔道壁之间的摩擦系数$\mu=   0.10$\\[9pt])"}));
}

// ------------------------------------------------------------------ read-back

struct InputCase {
  std::string name;
  int module;
  std::string fields;
  std::vector<const char*> messages;
  bool calculated;
};

const InputCase kInputCases[] = {
    {"member as long as the bed passes", 1501, Script().set(dlg148::kAp, "500").set(dlg148::kBed, "8.0").str(), {}, true},
    {"member longer than the bed", 1501, Script().set(dlg148::kAp, "500").set(dlg148::kBed, "7.9").str(),
     {"message: 错误！: 钢筋张拉长度不能小于构件的长度！"}, false},
    {"b and h below the least", 1501, Script().set(dlg148::kAp, "500").set(dlg148::kB, 49).set(dlg148::kH, 49).str(),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"no tendons (the default Ap)", 1501, "", {"message: 错误！: Ap 不能≤ 0 ！"}, false},
    {"zero bed and member", 1501, Script().set(dlg148::kAp, "500").set(dlg148::kBed, "0").set(dlg148::kLength, 0).str(),
     {"message: 错误！: 构件长l 不能≤ 0 ！", "message: 错误！: 张拉端间距 不能≤ 0 ！"}, false},
    {"blanks", 1501,
     Script().set(dlg148::kAp, "500").blank(dlg148::kAs).blank(dlg148::kDrawIn).blank(dlg148::kFcu).blank(dlg148::kDt).str(),
     {"message: 错误！: As 不能< 0 ！", "message: 错误！: 预应力筋内缩a 不能< 0 ！", "message: 错误！: 温差△t 应在 0～60 度之间！",
      "message: 错误！: 张拉时f'cu 应在 10～80 MPa 之间！"},
     false},
    {"psi of 0 and above 1", 1501, Script().set(dlg148::kAp, "500").set(dlg148::kPsi, "0").str(),
     {"message: 错误！: ψ 应在 0～1 之间 (不含0) ！"}, false},
    {"psi above 1", 1502, post_tensioned().set(dlg148::kPsi, "1.05").str(), {"message: 错误！: ψ 应在 0～1 之间 (不含0) ！"},
     false},
    {"f'cu as the grade passes", 1502, post_tensioned().pick(dlg148::kConcrete, 3).set(dlg148::kFcu, 40).str(), {}, true},
    {"f'cu of 1501 as the grade passes", 1501, Script().set(dlg148::kAp, "500").pick(dlg148::kConcrete, 3)
         .set(dlg148::kFcu, 40).str(), {}, true},
    {"f'cu of 1501 above the grade", 1501, Script().set(dlg148::kAp, "500").pick(dlg148::kConcrete, 3)
         .set(dlg148::kFcu, 41).str(), {"message: 错误！: 张拉时混凝土立方体强度标准值不能高于28天后强度！"}, false},
    {"f'cu 45 with C40", 1502, post_tensioned().pick(dlg148::kConcrete, 3).set(dlg148::kFcu, 45).str(),
     {"message: 错误！: 张拉时混凝土立方体强度标准值不能高于28天后强度！"}, false},
    {"negative d", 1502, post_tensioned().set(dlg148::kDt, -1).str(), {"message: 错误！: 锚口损失d 不能< 0 ！"}, false},
    {"ducts as large as the section", 1502, post_tensioned().set(dlg148::kDuct, 160).set(dlg148::kDucts, 2).str(),
     {"message: 错误！: 孔道面积不能大于截面面积！"}, false},
    {"negative kappa and blank N", 1502, post_tensioned().set(dlg148::kKappa, "-0.001").blank(dlg148::kN).str(),
     {"message: 错误！: κ 不能< 0 ！", "message: 错误！: N 不能< 0 ！"}, false},
    // As of 1e-6 is kept in the input data file as 0 (no bars) and is calculated so.
    // As of 1e-6, which its F8.1 field keeps as 0.0, is refused as too small.
    {"areas too wide for the lines", 1502, post_tensioned().set(dlg148::kAp, "10000").set(dlg148::kAs, "1e-6").str(),
     {"message: 错误！: 输入的As太小 ！", "message: 错误！: 输入的Ap太大 ！"}, false},
    {"bed, temperature and f'cu beyond the lines", 1501,
     Script().set(dlg148::kAp, "500").set(dlg148::kBed, "1000").set(dlg148::kDt, 61).set(dlg148::kFcu, 81).str(),
     {"message: 错误！: 输入的张拉端间距太大 ！", "message: 错误！: 温差△t 应在 0～60 度之间！",
      "message: 错误！: 张拉时f'cu 应在 10～80 MPa 之间！"},
     false},
};

void check_read_back(const InputCase& c) {
  ProgramRun run = run_program(Script().menu(c.module == 1501 ? 40276 : 40279).str() + c.fields +
                               Script().button(dlg148::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, c.module == 1501 ? kFiles1501.input : kFiles1502.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(Ties, kInputCases, check_read_back);

// ------------------------------------------------------------------ the dialog

TEST(TiesDialog, DefaultsWithoutAFileAndTheirSection) {
  for (int menu : {40276, 40279}) {
    SCOPED_TRACE(menu);
    Script s;
    s.menu(menu).raw("print title").raw("print size");
    for (int id : {dlg148::kB, dlg148::kH, dlg148::kDuct, dlg148::kDucts, dlg148::kLength, dlg148::kDrawIn, dlg148::kDt,
                   dlg148::kFcu, dlg148::kConcrete, dlg148::kBars, dlg148::kTendon, dlg148::kEp, dlg148::kPsi,
                   dlg148::kAp, dlg148::kKappa}) {
      s.print(id);
    }
    s.raw("print draw 1003");
    ProgramRun run = run_program(s.str());
    const bool pre = menu == 40276;
    EXPECT_TRUE(has(run.transcript,
                    std::string("title: ") +
                        (pre ? "ZOQ-1501先张法轴心受拉杆预应力损失计算" : "ZOQ1502后张法预应力轴心受拉构件计算") +
                        "\n> print size\nsize: 160\n> print 1042\n1042: 200\n> print 1057\n1057: 200\n> print 1059\n1059: " +
                        (pre ? "30" : "50") +
                        "\n> print 1119\n1119: 1\n> print 1086\n1086: 8000\n> print 1089\n1089: 5\n> print 1120\n1120: 20\n"
                        "> print 1090\n1090: 30\n> print 1035\n1035: C30\n> print 1036\n1036: 300\n> print 1037\n"
                        "1037: 钢丝1470\n> print 1051\n1051: 190000\n> print 1007\n1007: 0.70\n> print 1017\n1017: 0.00\n"
                        "> print 1043\n1043: 0.0000\n> print draw 1003\ndraw 1003: 5 items\n"))
        << run.transcript;
  }
}

// 1501 keeps the fixed values of the fields it hides (n 1, D 30, kind 3, N 50, Nk 40)
// in its file; 1502 stores low relaxation as 2 and reopens with it.
TEST(TiesDialog, InputDataFiles) {
  ProgramRun pre = run_program(Script().menu(40276).set(dlg148::kAp, "500").set(dlg148::kDuct, 80).set(dlg148::kN, "9")
                                   .button(dlg148::kCalculate).str());
  const std::vector<std::string> lines = read_lines(pre.file(kFiles1501.input));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0],
            "   200,   200,     5,    30,    30,   300,  1470,     1,     3,     1,    30,    20,    8000,  500.00,"
            "     0.0,  190000.,    50.0,    50.0,    40.0, 0.70");
  EXPECT_EQ(lines.back(), " IB,IH,IA,IDG,ICS,ISS,JSS,JZS,KD,KSC,KZY,IT,LENGTH,AP,AS,EP,XLENG,ZL,ZLK,PSI");

  ProgramRun post = run_program(Script().menu(40279).str() + post_tensioned().str() +
                                Script().radio(dlg148::kLow, 2).check(dlg148::kImportance, true).pick(dlg148::kKind, 3)
                                    .button(dlg148::kCalculate).button(2).menu(40279).raw("print 1115")
                                    .raw("print 1060").print(dlg148::kKind).print(dlg148::kMu).raw("print draw 1003").str());
  const std::vector<std::string> post_lines = read_lines(post.file(kFiles1502.input));
  ASSERT_FALSE(post_lines.empty());
  EXPECT_EQ(post_lines[0],
            "   200,   200,     5,    50,    30,    30,   300,  1470,     1,     3,     2,     1,    20,    8500,  500.00,"
            "     0.0,  0.0015,   0.25,  190000.,   400.0,   300.0, 0.70");
  EXPECT_TRUE(has(post.transcript, "> print 1115\n1115: 1\n> print 1060\n1060: 1\n> print 1039\n1039:       预埋钢管\n"
                                   "> print 1046\n1046: 0.25\n"))
      << post.transcript;
  EXPECT_FALSE(has(post.transcript, "draw 1003: 0 items")) << post.transcript;
}

// A change inside a field clears the results and redraws nothing; a move of the focus
// redraws the section and clears nothing. The view item shows the report.
TEST(TiesDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program("menu 40280\nmenu 40279\n" + post_tensioned().str() +
                               "button 6\nfocus 1057 1042\nprint 1025\nset 1042 300\nprint 1025\nprint draw 1003\n"
                               "focus 1042 1057\nprint draw 1003\nbutton 2\nmenu 40280\nprint window\n");
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到报告：后张PC轴拉杆复核.out！\n"))
      << run.transcript;
  const std::size_t change = run.transcript.find("> set 1042 300");
  const std::size_t move = run.transcript.find("> focus 1042 1057");
  ASSERT_NE(change, std::string::npos);
  ASSERT_NE(move, std::string::npos);
  const std::string before_change = run.transcript.substr(0, change);
  const std::string after_change = run.transcript.substr(change, move - change);
  const std::string after_move = run.transcript.substr(move);
  // The move before the change kept the result; the change cleared it and left the
  // drawing of b = 200; the move after it drew b = 300.
  EXPECT_TRUE(has(before_change, "> focus 1057 1042\n> print 1025\n1025: 满足抗裂要求！")) << before_change;
  EXPECT_TRUE(has(after_change, "1025: 等待计算。。。")) << after_change;
  EXPECT_TRUE(has(after_change, "\"  200\"")) << after_change;
  EXPECT_FALSE(has(after_change, "\"  300\"")) << after_change;
  EXPECT_TRUE(has(after_move, "\"  300\"")) << after_move;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：后张PC轴拉杆复核.out\n")) << run.transcript;

  ProgramRun pre = run_program("menu 40276\nset 1017 500\nbutton 6\nbutton 2\nmenu 40277\nprint window\n");
  EXPECT_TRUE(has(pre.transcript, "window: 查看详细结果：先张PC轴拉杆损失.out\n")) << pre.transcript;
  EXPECT_TRUE(has(pre.transcript, " 总预应力损失σlII= 304.84MPa")) << pre.transcript;
}

}  // namespace
}  // namespace zoq::test::prestressed_ties_test

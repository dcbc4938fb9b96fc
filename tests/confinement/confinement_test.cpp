// Module 1101 from the menu item to its files: the volumetric hoop ratio and the
// confinement characteristic value of rectangular and circular columns, the checks of
// dialog 121's read-back and the preview of the hoops.
#include "confinement/confinement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/units.h"

namespace zoq::test::confinement_test {
namespace {

using namespace dlg121;

const ModuleFiles kFiles{"矩或圆柱箍特征值.OUT", "zoq1101.tex", "zoq-1101.TXT"};

// A 300 × 300 column, c 30, hoops of 8 mm at 100, C30 and grade 300, with its legs.
std::string square(int n, int m, const std::string& more = "") {
  return Script()
             .menu(40114)
             .set(kB, 300)
             .set(kH, 300)
             .set(kCover, 30)
             .pick(kDiameter, 3)
             .set(kSpacing, 100)
             .set(kLegsB, n)
             .set(kLegsH, m)
             .pick(kConcrete, 3)
             .str() +
         more;
}

std::string calculate() { return Script().button(kCalculate).print(dlg::kResult).str(); }

// Worked by hand in single precision (π = 3.1416, fc of C30 raised to 16.7, fyv 270):
//   rule A  lx = ly = 300 - 60 + 8 = 248, Acor 57600, ρv = 992·64π/(4·57600·100) = 0.008657,
//           λv = 270·0.008657/16.7 = 0.140;
//   n 2, m 3: (2·248 + 3·248)·64π/23040000 = 0.010821 (the legs there are), λv 0.175;
//   diamond: l45 = 248/√2 = 175.4, (992 + 701.4)·64π/23040000 = 0.014778, λv 0.239;
//   n 4, m 5 counts its legs: (4·248 + 5·248)·64π/23040000 = 0.019478, λv 0.315;
//   250 × 300, n 3, m 2: lx 198, ly 248, Acor 45600, (3·248 + 2·198)·64π/(4·45600·100)
//           = 0.012566, λv 0.203;
//   D 600, c 40, 8 mm at 100, three-leg pattern, C40 (19.1) and grade 400 (360): hoop
//           π·528 = 1658.8 plus two ties 2·520 = 2698.8, Acor 0.7854·520² = 212372,
//           ρv = 2698.8·64π/(4·212372·100) = 0.6388 %, λv = 360·0.006388/19.1 = 0.120;
//   16 mm at 25 mm, grade 600 (520): lx = ly = 256, ρv = 2048·256π/(4·57600·25) = 14.298 %,
//           λv = 520·0.14298/16.7 = 4.452 — a ratio above 10 % written one wider in 1025.
const GoldenCase kCases[] = {
    {"1101-rule-a", square(2, 2), {"1025: ρv=0.866%;特征值λv=0.140"}},
    {"1101-legs-2-and-3", square(2, 3), {"1025: ρv=1.082%;特征值λv=0.175"}},
    {"1101-diamond", square(4, 4), {"1025: ρv=1.478%;特征值λv=0.239"}},
    {"1101-legs-4-and-5", square(4, 5), {"1025: ρv=1.948%;特征值λv=0.315"}},
    {"1101-below-251", square(3, 2, Script().set(kB, 250).str()), {"1025: ρv=1.257%;特征值λv=0.203"}},
    {"1101-circle",
     Script()
         .menu(40114)
         .set(kB, 0)
         .set(kH, 600)
         .set(kCover, 40)
         .pick(kDiameter, 3)
         .set(kLegsB, 3)
         .set(kLegsH, 3)
         .pick(kConcrete, 5)
         .pick(kSteel, 4)
         .str(),
     {"1025: ρv=0.639%;特征值λv=0.120"}},
    {"1101-ratio-above-10-percent",
     square(2, 2, Script().pick(kDiameter, 7).set(kSpacing, 25).pick(kSteel, 6).str()),
     {"1025: ρv=14.298%;特征值λv=4.452"}},
};

void golden_run(const GoldenCase& c) {
  expect_golden_run(run_program(c.fields + calculate()), "confinement", c, kFiles);
}

ZOQ_GOLDEN_CASES(Confinement, "confinement", kCases, golden_run);

std::string everything(const ProgramRun& run) {
  std::string all = run.transcript;
  for (const std::string& name : {kFiles.report, kFiles.book}) {
    for (const std::string& line : read_lines(run.file(name))) all += line + "\n";
  }
  return all;
}

TEST(ConfinementEdges, EachShowsWhatItMust) {
  const struct {
    const char* name;
    std::string script;
    std::vector<const char*> expect;
    std::vector<const char*> absent;
  } cases[] = {
      {"6.5 mm hoops", square(2, 2, Script().pick(kDiameter, 2).str()),
       {R"(箍筋直径$d=6.5mm$)", "-2×( 30- 6.5/2)=    247.mm", R"()\times 6.5^2\pi})"},
       {}},
      {"C30 takes the fc of C35", square(2, 2), {R"(}{16.7}=)", "/16.7="}, {}},
      {"C40 keeps its own fc", square(2, 2, Script().pick(kConcrete, 5).str()), {"/19.1="}, {}},
      {"grade 500 hoops at 435", square(2, 2, Script().pick(kSteel, 5).str()), {"Fyv= 435. N/mm^2", " λ=Fyv×ρv/Fc=435.×"}, {}},
      {"grade 600 hoops at 520", square(2, 2, Script().pick(kSteel, 6).str()), {"Fyv= 520. N/mm^2"}, {}},
      {"300 × 401 counts its legs", square(3, 2, Script().set(kH, 401).str()),
       {" =( 3×   349.+ 2×   248.)×", "=  0.0095"}, {"ρv=[(3Ly+3Lx)"}},
      {"a circle prints D and no λ line in the report",
       Script().menu(40114).set(kH, 600).set(kLegsB, 3).set(kLegsH, 3).str(),
       {" 柱截面直径D=  600mm", R"(\lambda_v=\frac{f_{yv}\rho_v}{f_c})", "箍筋肢数: 3"}, {" λ=Fyv"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(c.script + calculate());
    const std::string all = everything(run);
    expect_shows(all, c.expect);
    for (const char* a : c.absent) EXPECT_EQ(all.find(a), std::string::npos) << a;
    EXPECT_EQ(all.find("nan"), std::string::npos);
    EXPECT_EQ(all.find("***"), std::string::npos);
  }
}

const ReadBackCase kInputCases[] = {
    {"b 30 refused", square(2, 2, Script().set(kB, 30).set(kCover, 10).str()),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    {"b 50 passes", square(2, 2, Script().set(kB, 50).set(kCover, 20).str()), {}, true},
    {"b 0 is a circle of 1500", square(2, 2, Script().set(kB, 0).set(kH, 1500).str()), {}, true},
    {"a circle of 1501 refused", square(2, 2, Script().set(kB, 0).set(kH, 1501).str()),
     {"message: 错误！: 圆柱暂不能算直径大于1500mm ！"}, false},
    {"a circle with five legs each way", square(5, 5, Script().set(kB, 0).set(kH, 600).str()), {}, true},
    {"a circle with six legs", square(6, 6, Script().set(kB, 0).set(kH, 600).str()),
     {"message: 错误！: 圆柱暂不能算肢数大于5 ！", "message: 错误！: 圆柱箍筋肢数不能大于 5 ！"}, false},
    {"a circle with unequal legs", square(3, 4, Script().set(kB, 0).set(kH, 600).str()),
     {"message: 错误！: 圆柱两方向箍筋肢数应相等 ！"}, false},
    {"C20 informs only", square(2, 2, Script().pick(kConcrete, 1).str()),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"C20 with grade 400 refused", square(2, 2, Script().pick(kConcrete, 1).pick(kSteel, 4).str()),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}, false},
    {"C30 with grade 600 passes", square(2, 2, Script().pick(kSteel, 6).str()), {}, true},
    {"b and h of 30, both named", square(2, 2, Script().set(kB, 30).set(kH, 30).set(kCover, 10).str()),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"a cover of nothing", square(2, 2, Script().set(kCover, 0).str()), {"message: 错误！: 保护层厚度不能是 0 ！"}, false},
    {"a blank cover", square(2, 2, Script().blank(kCover).str()), {"message: 错误！: 保护层厚度不能是 0 ！"}, false},
    {"2c equal to b", square(2, 2, Script().set(kB, 200).set(kCover, 100).str()),
     {"message: 错误！: 保护层厚度太大，2c 应小于截面尺寸 ！"}, false},
    {"2c equal to the diameter", square(2, 2, Script().set(kB, 0).set(kH, 160).set(kCover, 80).str()),
     {"message: 错误！: 保护层厚度太大，2c 应小于截面尺寸 ！"}, false},
    {"a spacing of nothing", square(2, 2, Script().set(kSpacing, 0).str()), {"message: 错误！: 箍筋间距不能是 0 ！"}, false},
    {"a blank spacing", square(2, 2, Script().blank(kSpacing).str()), {"message: 错误！: 箍筋间距不能是 0 ！"}, false},
    {"a spacing wider than its field", square(2, 2, Script().set(kSpacing, 1000).str()),
     {"message: 错误！: 箍筋间距不能大于 400 mm！"}, false},
    {"a blank leg count", square(2, 2, Script().blank(kLegsB).str()), {"message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    {"a size wider than its field", square(2, 2, Script().set(kB, 10000).str()),
     {"message: 错误！: 输入的 b 和 h 不能大于允许值 9999 mm！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process(c.fields + calculate());
  expect_read_back(run, c, kFiles.input);
}
ZOQ_READ_BACK_CASES(Confinement, kInputCases, check_read_back);

TEST(ConfinementDialog, DefaultsAndRefusedValuesThatAreNotSaved) {
  const ProgramRun run = run_in_process(
      "menu 40114\nprint 1025\nprint 1089\nprint 1119\nprint 1042\nprint 1035\nprint 1086\nprint 1057\nprint 1059\n"
      "print 1036\nprint 1037\nprint draw 1003\n" +
      Script().set(kB, 30).set(kH, 30).set(kCover, 10).button(kCalculate).button(dlg::kClose).menu(40114).print(kB)
          .print(kH).str());
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("1025: 等待计算。。。\n> print 1089\n1089: 0\n> print 1119\n1119: 600\n> print 1042\n1042: 40\n"
                   "> print 1035\n1035:   6\n> print 1086\n1086: 100\n> print 1057\n1057: 2\n> print 1059\n1059: 2\n"
                   "> print 1036\n1036: C25\n> print 1037\n1037: 300\n> print draw 1003\ndraw 1003: 11 items\n"),
            std::string::npos)
      << t;
  // The refused b and h are not saved, nor is anything else: with no earlier file there is
  // none after the press, and the dialog opened again shows its defaults.
  EXPECT_NE(t.find("> button 2\n> menu 40114\n> print 1089\n1089: 0\n> print 1119\n1119: 600\n"), std::string::npos) << t;
  EXPECT_FALSE(std::filesystem::exists(run.file(kFiles.input))) << t;
}

TEST(ConfinementPreview, TheHoopsFollowTheFields) {
  const struct {
    const char* name;
    std::string script;
    std::vector<const char*> expect;
    std::vector<const char*> absent;
  } cases[] = {
      {"300 × 300 with four legs each way: the diamond", square(4, 4),
       {"rectangle 370.00 370.00 630.00 630.00", "line 370.00 500.00 500.00 630.00", "line 500.00 630.00 630.00 500.00"},
       {"line 449.00"}},
      {"450 × 450: two ties each way", square(4, 4, Script().set(kB, 450).set(kH, 450).str()),
       {"line 423.50 295.00 423.50 705.00", "line 576.50 295.00 576.50 705.00", "line 295.00 424.85 705.00 424.85"},
       {"line 295.00 500.00 500.00"}},
      {"300 × 450: ties, not the diamond", square(4, 4, Script().set(kH, 450).str()),
       {"line 449.00 295.00 449.00 705.00"}, {"line 370.00 500.00 500.00"}},
      {"1000 × 600 at 1000/1100", square(2, 2, Script().set(kB, 1000).set(kH, 600).str()),
       {"rectangle 45.45 227.27 954.55 772.73"}, {}},
      {"a circle of 600 at 400/700", square(3, 3, Script().set(kB, 0).set(kH, 600).str()),
       {"circle 500.00 500.00 342.86", "circle 500.00 500.00 325.71", "line 500.00 208.57 500.00 791.43"}, {}},
      {"a negative width draws nothing", square(2, 2, Script().set(kB, -5).str()), {}, {"rectangle", "circle"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(c.script + "print draw 1003\n");
    const std::string& t = run.transcript;
    const std::string last = t.substr(t.rfind("> print draw 1003"));
    expect_shows(last, c.expect);
    for (const char* a : c.absent) EXPECT_EQ(last.find(a), std::string::npos) << a << "\n" << last;
  }
}

TEST(ConfinementDialog, FromTheMenuThroughCalculateToTheViewItem) {
  const ProgramRun run =
      run_in_process(square(2, 2) + calculate() + "button 1124\nprint 1124\nbutton 2\nmenu 40131\nprint window\n");
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("1025: ρv=0.866%;特征值λv=0.140"), std::string::npos) << t;
  EXPECT_NE(t.find("1124: 关闭简报"), std::string::npos) << t;
  EXPECT_NE(t.find("window: 查看详细结果：矩或圆柱箍特征值.out"), std::string::npos) << t;
}

}  // namespace
}  // namespace zoq::test::confinement_test

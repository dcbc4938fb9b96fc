// Modules 711 and 712, anchorage zones under tendon plates, from the menu item to their
// files: dialogs 145 and 146, the result line, the brief report, the book and the input
// data file against their golden files; the read-back checks and the dialogs.
#include "punching/anchorage.h"

#include <gtest/gtest.h>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test {
namespace {

constexpr int kRectangular = 40270;  // 711
constexpr int kCircular = 40273;     // 712

ModuleFiles files_of(int menu) {
  if (menu == kRectangular) return {"PC筋矩形局压计算.OUT", "zoq0711.tex", "zoq-0711.TXT"};
  return {"PC筋圆形局压计算.OUT", "zoq0712.tex", "zoq-0712.TXT"};
}

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The defaults: 200, 200, 300, two ducts of 50, C25, steel 300, φ6.5, mesh 200 × 300
// with 8 upright and 6 level bars, s 100, F 10. Concrete C30 3, C40 5, C80 13; steel
// 400 4; diameters 6.5 2, 8 3.
const GoldenCase kCases[] = {
    // Al 40000, Ab 60000, βl 1.2247, Aln 36073, [F] 852.9; ρv = 2400 × 33.2/4×10⁶ =
    // 0.01992, βcor 1.0, Fu 917.8.
    {"711-example", kRectangular, "pick 1035 3\nset 1042 6\nset 1086 200\nset 1057 6\nset 1007 500\n",
     {"1025: [F]=853.;Fu=918.kN", " Aln=Al-n×π×(D/2)^2=   40000.- 2×3.1416×( 50/2)^2=    36073.mm^2",
      " =[( 6×  200+ 6×  200)× 33.2]/[      40000.×100]=  0.0199"}},
    // N1 5 upright bars of 400, N2 7 level bars of 280: ρv = (7 × 280 + 5 × 400) × 50.3/
    // (112000 × 60) = 0.02964.
    {"711-unequal-mesh", kRectangular,
     "set 1090 300\nset 1120 250\nset 1121 450\nset 1059 1\nset 1060 60\npick 1035 5\npick 1036 4\npick 1054 3\n"
     "set 1089 280\nset 1042 5\nset 1086 400\nset 1057 7\nset 1119 60\nset 1007 1200\n",
     {" =[( 7×  280+ 5×  400)× 50.3]/[     112000.× 60]=  0.0296"}},
    // One plate of 200 and one duct of 50: Al 31416, Aln 29452.5 (printed 29453.), βl
    // 1.6926, βcor √(62500/31416) = 1.4105, [F] 962.4, Fu 976.7.
    {"712-one-plate", kCircular,
     "set 1120 300\nset 1121 300\nset 1059 1\npick 1035 3\nset 1089 250\nset 1042 5\nset 1086 250\nset 1057 5\n"
     "set 1119 80\nset 1007 600\n",
     {" Al=nπ×D^2/4=1×3.1416× 200^2/4=    31416.mm^2", "=    29453.mm^2", "1025: [F]=962.;Fu=977.kN"}},
    // Two plates and two ducts on b 400, h 500: both areas double, Al 62832, Aln 58905.
    {"712-two-plates", kCircular,
     "set 1120 400\nset 1121 500\npick 1035 3\nset 1089 400\nset 1042 5\nset 1086 250\nset 1057 5\nset 1119 80\n"
     "set 1007 1000\n",
     {" Al=nπ×D^2/4=2×3.1416× 200^2/4=    62832.mm^2", "=    58905.mm^2"}},
    // C80: α 0.85, βc 0.7999, fc 35.9: [F] 1712.7; Acor 50000 is 1.25Al exactly, so βcor
    // stays √1.25 = 1.12 under the rule shared with 707 and 708 (1 only below 1.25Al);
    // ρv 0.02125, Fu 1495.8.
    {"711-c80", kRectangular, "pick 1035 13\nset 1086 250\nset 1007 800\n", {"1.35×0.80×", "+2×0.85×"}},
    // FL 2000 above [F] 852.9: Fu 996.3 still written, no summary line.
    {"711-beyond-limit", kRectangular, "pick 1035 3\nset 1007 2000\n", {"1025: Fl>[F]不满足截面限制条件要求"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(c.menu).raw(c.fields).button(dlg145::kCalculate).print(dlg::kResult)
                                   .print(dlg145::kReport));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("punching", c.name), files_of(c.menu));
}
ZOQ_GOLDEN_CASES(Anchorage, "punching", kCases, golden_run);

const ReadBackCase kInputCases[] = {
    // Mended defaults: a fresh dialog calculates (C25 only informs).
    {"the defaults", kRectangular, "", {"message: 错误！: 预应力混凝土结构构件，混凝土强度等级不能低于C30 ！"}, true},
    {"three ducts", kRectangular, "set 1059 3\n", {"message: 错误！: 预应力筋孔数大于2 ！"}, false},
    {"no duct", kRectangular, "set 1059 0\n", {"message: 错误！: 预应力筋孔数小于1 ！"}, false},
    {"h2 below h1", kRectangular, "set 1121 150\n", {"message: 错误！: h2不能小于h1 ！"}, false},
    {"mesh wider than b1", kRectangular, "set 1089 250\n", {"message: 错误！: 横向间接钢筋长度不得大于b ！"}, false},
    {"mesh higher than h2", kRectangular, "set 1086 350\n", {"message: 错误！: 竖向间接钢筋长度不得大于h2 ！"}, false},
    {"712 mesh limited by b, not by D", kCircular, "set 1120 400\nset 1121 400\nset 1089 350\n", {}, true},
    {"712 mesh wider than b", kCircular, "set 1089 250\n", {"message: 错误！: 横向间接钢筋长度不得大于b ！"}, false},
    {"ducts as large as the plate", kRectangular, "set 1060 160\n",
     {"message: 错误！: 预应力筋孔道面积不能大于或等于局压面积 ！"}, false},
    {"mesh of no width", kRectangular, "set 1089 0\n", {"message: 错误！: 横向间接钢筋长度不能≤ 0 ！"}, false},
    {"spacing of zero", kRectangular, "set 1119 0\n", {"message: 错误！: 箍筋间距不能是 0 ！"}, false},
    {"blank load", kRectangular, "set 1007\n", {"message: 错误！: 压力F不能≤ 0 ！"}, false},
    {"load that the file keeps as 0.00", kRectangular, "pick 1035 3\nset 1007 0.001\n",
     {"message: 错误！: 压力F太小 ！"}, false},
    // The lines write sizes in four digits, the duct and the spacing in three and a count
    // of bars in two.
    {"b1 of 10 m", kRectangular, "pick 1035 3\nset 1090 10000\n", {"message: 错误！: 输入的 b1 不能大于允许值 9999 mm！"}, false},
    {"h2 of 10 m", kRectangular, "pick 1035 3\nset 1121 10000\n", {"message: 错误！: 输入的 h2 不能大于允许值 9999 mm！"}, false},
    {"duct of 1 m", kRectangular, "pick 1035 3\nset 1060 1000\n", {"message: 错误！: 预应力筋孔直径不能大于 999 mm ！"}, false},
    {"100 level bars", kRectangular, "pick 1035 3\nset 1057 100\n", {"message: 错误！: 钢筋根数不能大于 99 ！"}, false},
    {"spacing of 1 m", kRectangular, "pick 1035 3\nset 1119 1000\n", {"message: 错误！: 箍筋间距不能大于 999 mm！"}, false},
    {"steel 500 in C25", kRectangular, "pick 1036 5\n", {"message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(c.menu).raw(c.fields).button(dlg145::kCalculate).print(dlg::kResult));
  // The C30 notice comes with every case on C25; it only informs.
  expect_read_back(run, c.messages, c.calculated, files_of(c.menu).input, 0, "message: 错误！: 输入");
}
ZOQ_READ_BACK_CASES(Anchorage, kInputCases, check_read_back);

// FL at a limit passes it, the next value above fails, at the two decimals in which the
// input data file keeps FL and the calculation takes it. The single-precision limits:
// [F] of the 711 example 852.899231 kN; Fu of the C80 case 1495.83337 kN (below its [F]
// 1712.7).
TEST(AnchorageVerdict, TheLoadUpToEachLimitPasses) {
  struct Limit {
    const char* name;
    const char* fields;
    const char* result;
    const char* verdict;
  };
  const std::string example = "pick 1035 3\nset 1042 6\nset 1086 200\nset 1057 6\n";
  const std::string c80 = "pick 1035 13\nset 1086 250\n";
  const Limit limits[] = {
      {"just below [F]", "set 1007 852.89\n", "1025: [F]=853.;Fu=918.kN", "$F_l\\leq 0.9("},
      {"above [F]", "set 1007 852.90\n", "1025: Fl>[F]不满足截面限制条件要求", nullptr},
      {"just below Fu", "set 1007 1495.83\n", "1025: [F]=1713.;Fu=1496.kN", "$F_l\\leq 0.9("},
      {"above Fu", "set 1007 1495.84\n", "1025: [F]=1713.;Fu=1496.kN", "$F_l>0.9("},
  };
  for (const Limit& l : limits) {
    SCOPED_TRACE(l.name);
    const std::string fields = (has(l.name, "Fu") ? c80 : example) + l.fields;
    ProgramRun run = run_program(Script().menu(kRectangular).raw(fields).button(dlg145::kCalculate).print(dlg::kResult));
    EXPECT_TRUE(has(run.transcript, l.result)) << run.transcript;
    const std::string book = read_bytes(run.file("zoq0711.tex"));
    if (l.verdict) {
      EXPECT_TRUE(has(book, l.verdict)) << l.verdict;
    } else {
      // The section limit fails: no verdict on the capacity, whose lines are still written.
      EXPECT_FALSE(has(book, "$F_l\\leq 0.9(") || has(book, "$F_l>0.9("));
      EXPECT_TRUE(has(book, "$0.9(\\beta_c\\beta_lf_c+2\\alpha\\rho_v\\beta_{cor}f_{yv})A_{ln}$"));
    }
  }
}

// The three ducts refused (no file before) come back empty; the other values typed come back.
TEST(AnchorageDialog, TheFileIsRewrittenAfterAFailureAndTheValuesComeBack) {
  ProgramRun run = run_program(
      "menu 40270\nset 1059 3\nset 1089 180\nbutton 6\nbutton 2\nmenu 40270\nprint 1059\nprint 1089\nprint 1086\n"
      "print draw 1003\n");
  const size_t reopened = run.transcript.rfind("> menu 40270");
  EXPECT_NE(run.transcript.find("1059: \n> print 1089\n1089: 180\n> print 1086\n1086: 300\n", reopened),
            std::string::npos)
      << run.transcript;
}

TEST(AnchorageDialog, BothModulesFromTheMenuThroughCalculateToTheViewItem) {
  struct Item {
    int menu, view;
    const char* title;
    const char* window;
  };
  const Item items[] = {
      {kRectangular, 40271, "ZOQ-711预应力筋矩形垫板锚固局压验算", "window: 查看详细结果：PC筋矩形局压计算.out\n|  b1= 200;"},
      {kCircular, 40274, "ZOQ-712预应力筋圆形垫板锚固局压验算", "window: 查看详细结果：PC筋圆形局压计算.out\n|  b1= 200;"},
  };
  for (const Item& it : items) {
    SCOPED_TRACE(it.title);
    ProgramRun run = run_program(Script()
                                     .menu(it.menu)
                                     .raw("print title\nprint size\n")
                                     .button(dlg145::kCalculate)
                                     .button(dlg::kPaneButton)
                                     .raw("print size\n")
                                     .set(dlg145::kDucts, 1)
                                     .raw("print size\nprint 1025\nprint draw 1003\n")
                                     .button(dlg145::kClose)
                                     .menu(it.view)
                                     .raw("print window\nclose child\n"));
    EXPECT_TRUE(has(run.transcript, std::string("title: ") + it.title + "\n> print size\nsize: 160")) << run.transcript;
    EXPECT_TRUE(has(run.transcript, "> print size\nsize: 340\n> set 1059 1\n> print size\nsize: 160\n"
                                    "> print 1025\n1025: 等待计算。。。\n> print draw 1003\ndraw 1003: "))
        << run.transcript;
    EXPECT_TRUE(has(run.transcript, it.window)) << run.transcript;
  }
}

}  // namespace
}  // namespace zoq::test

// Modules 707-710, local compression, from the menu item to their files: dialog 126,
// the result line, the brief report, the book and the input data file against their
// golden files. Then the distribution areas, the volume ratio of a mesh, the
// edge-distance list, the read-back checks and the preview.
#include "punching/local_compression.h"

#include <gtest/gtest.h>

#include <cmath>

#include "book/fig_support.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"

namespace zoq::test {
namespace {

constexpr int kMesh = 40176;         // 707
constexpr int kSpiral = 40178;       // 708
constexpr int kPlainRect = 40228;    // 709
constexpr int kPlainCircle = 40225;  // 710

ModuleFiles files_of(int menu) {
  if (menu == kMesh) return {"矩形面积局压计算.OUT", "zoq0707.tex", "zoq-0707.TXT"};
  if (menu == kSpiral) return {"圆形面积局压计算.OUT", "zoq0708.tex", "zoq-0708.TXT"};
  if (menu == kPlainRect) return {"素砼矩形局部受压.OUT", "zoq0709.tex", "zoq-0709.TXT"};
  return {"素砼圆形局部受压.OUT", "zoq0710.tex", "zoq-0710.TXT"};
}

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// Distance list positions: 0 1, 20 2, 40 3, 50 4, 100 7, 200 13, 300 17, 400 19, 500 21.
// Concrete C25 2, C30 3, C60 9; steel 300 2; bar diameters 6.5 2, 8 3.
const GoldenCase kCases[] = {
    // b 300, h 200 at 400/100/50/500: Ab = 700 × 300 = 210000, βl = √3.5 = 1.8708,
    // Fu = 1.8708 × 0.85 × 14.3 × 60000 = 1364.4 kN.
    {"709-example", kPlainRect,
     "set 1090 300\nset 1120 200\npick 1037 19\npick 1039 7\npick 1040 4\npick 1051 21\npick 1035 3\nset 1007 1000\n",
     {"1025: F承载=1364.4kN,满足要求", " Ab=  700.×  300.=  210000.mm^2"}},
    // The defaults: 200 × 200 at 40 mm, a mesh of 300 × 400 larger than Ab = 280²:
    // Acor = Ab, βcor = βl = 1.4; φ6.5.
    {"707-defaults", kMesh, "", {" 筋直径d=6.5mm;", " βcor=√(Acor/Al)=√(   78400./   40000.)= 1.40"}},
    // N1 = 5 upright bars of 300, N2 = 4 level bars of 400: ρv = (4 × 400 + 5 × 300) ×
    // 50.3/(120000 × 80) = 0.01624.
    {"707-unequal-mesh", kMesh,
     "pick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\npick 1054 3\nset 1089 400\nset 1042 5\n"
     "set 1086 300\nset 1057 4\nset 1119 80\nset 1007 1500\n",
     {" =[( 4×  400+ 5×  300)× 50.3]/[     120000.× 80]=  0.0162"}},
    // Acor = 320² = 102400 below 1.25 Al = 112500: βcor = 1.
    {"707-small-core", kMesh,
     "set 1090 300\nset 1120 300\npick 1037 7\npick 1039 7\npick 1040 7\npick 1051 7\npick 1035 3\nset 1089 320\n"
     "set 1086 320\nset 1007 500\n",
     {"ρv=0.01453; βl= 1.67; βcor= 1.00", "1025: F尺限=2896.;F承载=2566.kN"}},
    // 2000 kN on 200 × 200 at 40 mm: Fl,max = 1.35 × 1.4 × 11.9 × 40000 = 899.6 kN.
    {"707-beyond-limit", kMesh, "set 1007 2000\n", {"1025: Fl>Fl,max不满足截面限制条件要求"}},
    // A spiral core of 320 below 1.25 Al = 88357 (Acor 80425): βcor = 1.
    {"708-small-spiral", kSpiral,
     "set 1090 300\nset 1120 320\npick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\n"
     "pick 1054 3\nset 1119 50\nset 1007 800\n",
     {" Acor=3.1416×  320^2/4=   80425.mm^2"}},
    // C60: βc = 1 − 0.00667 × 10 = 0.933, α = 1 − 0.005 × 10 = 0.95.
    {"708-c60", kSpiral,
     "set 1090 400\nset 1120 380\npick 1037 17\npick 1039 17\npick 1040 17\npick 1051 17\npick 1035 9\n"
     "pick 1054 3\nset 1119 40\nset 1007 3000\n",
     {"+2×0.95×"}},
    // d 300 with every distance 300: e = d, Ab = π(3d)²/4.
    {"710-plain-circle", kPlainCircle,
     "set 1090 300\npick 1037 17\npick 1039 17\npick 1040 17\npick 1051 17\npick 1035 3\nset 1007 1500\n",
     {" Ab=π(3d)^2/4=π×(3× 300)^2/4=  636174.mm^2"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(c.menu).raw(c.fields).button(dlg126::kCalculate).print(dlg::kResult)
                                   .print(dlg126::kReport));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("punching", c.name), files_of(c.menu));
}
ZOQ_GOLDEN_CASES(LocalCompression, "punching", kCases, golden_run);

// ------------------------------------------------------------------ areas and ratios

TEST(LocalCompressionAreas, DistributionAreas) {
  EXPECT_FLOAT_EQ(FDAB(300, 200, 400, 100, 50, 500), 210000.0f);
  EXPECT_FLOAT_EQ(FDAB(300, 200, 0, 0, 0, 0), 60000.0f);
  EXPECT_NEAR(FDABC(200, 300, 400, 350, 1000), 3.1416f * 300.0f * 300.0f, 0.5f);
  EXPECT_NEAR(FDABC(200, 300, 60, 350, 1000), 3.1416f * 160.0f * 160.0f, 0.5f);
}

TEST(LocalCompressionAreas, EachBarLengthWithItsOwnCount) {
  // 6 bars each way of 200 on 200 × 200: the pairing does not matter.
  EXPECT_NEAR(mesh_volume_ratio(6, 200, 6, 200, 33.2f, 40000.0f, 100), 0.01992f, 1e-5f);
  // 5 upright bars of 300 and 4 level bars of 400.
  EXPECT_NEAR(mesh_volume_ratio(5, 400, 4, 300, 50.3f, 120000.0f, 80), 3100.0f * 50.3f / 9.6e6f, 1e-7f);
}

class EdgeDistanceList : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog126());
    WDialogLoad(126);
  }
  int selected() { return kit().current_dialog()->fields.at(dlg126::kLeft).selected; }
};

TEST_F(EdgeDistanceList, WithinOneMillimetreOrTheFirstItem) {
  struct Row {
    int value, position;
  };
  for (const Row& r : {Row{49, 4}, Row{50, 4}, Row{51, 4}, Row{45, 1}, Row{1000, 31}, Row{1001, 31}, Row{2000, 1}}) {
    SETCOMBS(r.value, dlg126::kLeft, kEdgeDistanceList);
    EXPECT_EQ(selected(), r.position) << r.value;
  }
  int d = 0;
  kit().user_pick(dlg126::kLeft, 4);
  GETCOMBS(dlg126::kLeft, kEdgeDistanceList, d);
  EXPECT_EQ(d, 50);
  kit().user_pick(dlg126::kLeft, 31);
  GETCOMBS(dlg126::kLeft, kEdgeDistanceList, d);
  EXPECT_EQ(d, 1000);
  kit().user_pick(dlg126::kLeft, 0);
  GETCOMBS(dlg126::kLeft, kEdgeDistanceList, d);
  EXPECT_EQ(d, 50);
}

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"b of zero", kMesh, "set 1090 0\n", {"message: 错误！: b 不能是 0 ！"}, false},
    {"b of 30", kMesh, "set 1090 30\n", {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    {"h of 40", kMesh, "set 1120 40\n", {"message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"C20 only informs", kMesh, "pick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"steel 500 in C25", kMesh, "pick 1036 5\n", {"message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！"}, false},
    {"spacing of zero", kMesh, "set 1119 0\n", {"message: 错误！: 箍筋间距不能是 0 ！"}, false},
    {"blank spacing", kMesh, "set 1119\n", {"message: 错误！: 箍筋间距不能小于 0 ！"}, false},
    {"mesh of no width", kMesh, "set 1089 0\n", {"message: 错误！: 横向筋长不能≤ 0 ！"}, false},
    {"no upright bars", kMesh, "set 1042 0\n", {"message: 错误！: 竖向筋根数不能小于 1 ！"}, false},
    {"blank load", kMesh, "set 1007\n", {"message: 错误！: 轴压力Fl不能≤ 0 ！"}, false},
    {"load that the file keeps as 0.00", kMesh, "set 1007 0.001\n", {"message: 错误！: 轴压力Fl太小 ！"}, false},
    // The lines write sizes and mesh lengths in four digits, the spacing in three and a
    // count of bars in two.
    {"b of 10 m", kMesh, "set 1090 10000\n", {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！"}, false},
    {"mesh of 10 m", kMesh, "set 1089 10000\n", {"message: 错误！: 横向筋长不能大于 9999 mm！"}, false},
    {"100 upright bars", kMesh, "set 1042 100\n", {"message: 错误！: 竖向筋根数不能大于 99 ！"}, false},
    {"spacing of 1 m", kMesh, "set 1119 1000\n", {"message: 错误！: 箍筋间距不能大于 999 mm！"}, false},
    {"708 d of 10 m", kSpiral, "set 1090 10000\nset 1120 300\n", {"message: 错误！: 输入的 d 不能大于允许值 9999 mm！"}, false},
    {"708 core of 10 m", kSpiral, "set 1090 300\nset 1120 10000\n",
     {"message: 错误！: 输入的 dcor 不能大于允许值 9999 mm！"}, false},
    {"708 without a file shows d 0", kSpiral, "", {"message: 错误！: 输入的 d 不能小于允许值 50 mm！"}, false},
    {"708 core of 40", kSpiral, "set 1090 300\nset 1120 40\n", {"message: 错误！: 输入的 dcor 不能小于允许值 50 mm！"}, false},
    {"709 h of 40", kPlainRect, "set 1120 40\n", {"message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"709 does not check the hidden steel", kPlainRect, "pick 1035 1\n", {}, true},
    {"710 without a file shows d 0", kPlainCircle, "", {"message: 错误！: 输入的 d 不能小于允许值 50 mm！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(c.menu).raw(c.fields).button(dlg126::kCalculate).print(dlg::kResult));
  expect_read_back(run, c.messages, c.calculated, files_of(c.menu).input);
}
ZOQ_READ_BACK_CASES(LocalCompression, kInputCases, check_read_back);

// ------------------------------------------------------------------ the dialog

TEST(LocalCompressionDialog, DefaultsAndTheHeldCoreOf710) {
  // 709 reads h 250; 710 does not read its hidden h and keeps 250 in its file, but its
  // book names no core.
  ProgramRun run = run_program(
      "menu 40176\nprint 1090\nprint 1120\nprint 1037\nprint 1035\nprint 1036\nprint 1054\nprint 1089\nprint 1042\n"
      "print 1086\nprint 1057\nprint 1119\nprint 1007\nprint draw 1003\nbutton 2\n"
      "menu 40228\nset 1120 250\nbutton 6\nbutton 2\nmenu 40225\nprint state 1120\nset 1090 300\nbutton 6\n");
  EXPECT_TRUE(has(run.transcript, "1090: 200\n> print 1120\n1120: 200\n> print 1037\n1037:   40\n> print 1035\n1035: C25\n"
                                  "> print 1036\n1036: 300\n> print 1054\n1054: 6.5\n> print 1089\n1089: 300\n"
                                  "> print 1042\n1042: 8\n> print 1086\n1086: 400\n> print 1057\n1057: 6\n"
                                  "> print 1119\n1119: 100\n> print 1007\n1007: 10.00\n> print draw 1003\n"
                                  "draw 1003: 0 items\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "state 1120: 3")) << run.transcript;
  EXPECT_TRUE(has(read_bytes(run.file("zoq-0710.TXT")), "   300,   250,")) << run.transcript;
  EXPECT_FALSE(has(read_bytes(run.file("zoq0710.tex")), "d_{cor}")) << "710's input line names no core";
}

TEST(LocalCompressionDialog, ThePreviewScalesAndDrawsNoBarsForOneBar) {
  ProgramRun run = run_program(
      "menu 40176\nset 1090 600\npick 1037 17\npick 1051 17\nprint draw 1003\nbutton 2\n"
      "menu 40228\nset 1090 300\nprint draw 1003\n");
  const std::string& t = run.transcript;
  // W = 600 + 300 + 300 = 1200 with a bar mesh: s = 800/1200 (less than 1000/1400), so
  // that the two sizes find room outside the outline; the loaded area 400 wide.
  EXPECT_TRUE(has(t, "rectangle 300.00 433.33 700.00 566.67")) << t;
  // 709 passes counts of 1: the rectangle, its distribution area and the outline, no bars.
  const size_t plain = t.rfind("> print draw 1003\n");
  EXPECT_TRUE(has(t.substr(plain), "draw 1003: 5 items")) << t.substr(plain);
}

TEST(LocalCompressionDialog, EachModuleFromTheMenuThroughCalculateToTheViewItem) {
  struct Item {
    int menu, view;
    const char* fields;
    const char* window;
  };
  const Item items[] = {
      {kMesh, 40179, "", "window: 查看详细结果：矩形面积局压计算.out\n|  b= 200; h= 200; C25;"},
      {kSpiral, 40180, "set 1090 300\n", "window: 查看详细结果：圆形面积局压计算.out\n|  底面积超出左、右、上、下边的尺寸"},
      {kPlainRect, 40229, "", "window: 查看详细结果：素砼矩形局部受压.out\n|  底面积超出左、右、上、下边的尺寸"},
      {kPlainCircle, 40226, "set 1090 300\n", "window: 查看详细结果：素砼圆形局部受压.out\n|  底面积超出左、右、上、下边的尺寸"},
  };
  for (const Item& it : items) {
    SCOPED_TRACE(it.menu);
    ProgramRun run = run_program(Script()
                                     .menu(it.menu)
                                     .raw(it.fields)
                                     .button(dlg126::kCalculate)
                                     .button(dlg::kPaneButton)
                                     .raw("print size\n")
                                     .pick(dlg126::kLeft, 5)
                                     .raw("print size\nprint 1025\n")
                                     .button(dlg126::kClose)
                                     .menu(it.view)
                                     .raw("print window\nclose child\n"));
    EXPECT_TRUE(has(run.transcript, "> print size\nsize: 372\n> pick 1037 5\n> print size\nsize: 186\n"
                                    "> print 1025\n1025: 等待计算。。。\n"))
        << run.transcript;
    EXPECT_TRUE(has(run.transcript, it.window)) << run.transcript;
  }
}

// The sizes of the loaded area stand outside the bar mesh of 707, which crosses the band
// between the outline and the loaded area and may reach past the outline: the width 40
// units under the lowest of the outline and the mesh, the height 45 right of the
// rightmost of the outline, the distribution area and the mesh (or at 0.7 X' where that
// is further). Without a mesh (709) they stand as before.
using LocalCompressionPreview = PreviewTest;

TEST_F(LocalCompressionPreview, SizesStandOutsideTheBarMesh) {
  struct Case {
    const char* name;
    int module;
    LoadedArea area;
    BarMesh mesh;
    double width_y, height_x;
  };
  const Case cases[] = {
      // The mesh 300 x 400 reaches down to 300, below the outline at 360.
      {"707 200 x 200, mesh 300 x 400", 707, {200, 200, 40, 40, 40, 40}, {300, 8, 400, 6}, 260, 696},
      // The outline at 250 lies below the mesh at 340; X' 500 puts the height at 850.
      {"707 300 x 300, edges 100, mesh 320 x 320", 707, {300, 300, 100, 100, 100, 100}, {320, 8, 320, 6}, 210, 850},
      // The mesh 600 wide reaches right to 800.
      {"707 200 x 200, mesh 600 wide", 707, {200, 200, 40, 40, 40, 40}, {600, 8, 400, 6}, 260, 845},
      // No mesh: the width under the outline, as its band is too narrow for it.
      {"709 200 x 200", 709, {200, 200, 40, 40, 40, 40}, {0, 1, 0, 1}, 320, 696},
  };
  for (const Case& c : cases) {
    FIGLOCC(c.module, c.area, c.mesh);
    const auto numbers = of_kind(DrawKind::IntegerText);
    ASSERT_EQ(numbers.size(), 2u) << c.name;
    expect_op(numbers[0], DrawKind::IntegerText, {500, c.width_y, static_cast<double>(c.area.b)}, c.name);
    expect_op(numbers[1], DrawKind::IntegerText, {c.height_x, 500, static_cast<double>(c.area.h)}, c.name);
  }
}

}  // namespace
}  // namespace zoq::test

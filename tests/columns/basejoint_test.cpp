// Module 222 from its menu item to its files (dialog 143, the calculate button, the
// result, the brief report, the book and the input data file compared with their golden
// files), the variants by their result, the checks of the read-back, the preview and the
// book picture.
#include "columns/basejoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/fig_support.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::basejoint_test {
namespace {

const ModuleFiles kFiles{"预制柱底受剪复核.OUT", "zoq0222.tex", "zoq-0222.TXT"};

// List positions: concrete C25 1, C30 2, ...; steel 235 1, 300 2, 335 3, 400 4, 500 5.
std::string typed(int concrete, int steel, const char* asd, const char* n) {
  return Script()
      .menu(40301)
      .pick(dlg143::kConcrete, concrete)
      .pick(dlg143::kSteel, steel)
      .set(dlg143::kAsd, asd)
      .set(dlg143::kN, n)
      .button(dlg143::kCalculate)
      .print(dlg::kResult)
      .print(dlg143::kReport);
}

const GoldenCase kCases[] = {
    {"222-compression", typed(2, 4, "1000", "500"),
     {"1025: Vu=518.4kN", " VuE=0.8N+1.65Asd√(Fc×Fy)=0.8×  500000.+1.65× 1000.0√(14.3×360.)= 518.39kN"}},
    {"222-tension", typed(2, 4, "1000", "-100"),
     {"1025: Vu=113.7kN", "=1.65× 1000.0√(14.3×360.{1-[  100000./( 1000.0×360.)]^2})= 113.73kN"}},
    {"222-tension-refused", typed(2, 4, "1000", "-400"), {"1025: 钢筋太少，根号下小于0 ！"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(c.fields);
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), kFiles);
}

ZOQ_GOLDEN_CASES(BaseJoint, "columns", kCases, golden_run);

TEST(BaseJointVariants, ResultByBranch) {
  struct Variant {
    const char* name;
    const char *asd, *n;
    const char* result;
  };
  for (const Variant& c : {Variant{"N of nothing: compression", "1000", "0", "1025: Vu=118.4kN"},
                           Variant{"no bars in compression: 0.8N", "0", "500", "1025: Vu=400.0kN"},
                           Variant{"no bars in tension: refused", "0", "-0.01", "1025: 钢筋太少，根号下小于0 ！"}}) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(typed(2, 4, c.asd, c.n));
    expect_shows(run.transcript, {c.result});
  }
}

const ReadBackCase kInputCases[] = {
    {"defaults", "", {}, true},
    {"A_sd of nothing", "set 1007 0\n", {}, true},
    {"A_sd negative", "set 1007 -1\n", {"message: 错误！: 纵筋面积不能小于0！"}, false},
    {"A_sd too wide", "set 1007 100000\n", {"message: 错误！: 纵筋面积太大！"}, false},
    // The dialog shows A_sd in F6.1: 99999.9 came back as asterisks on reopening.
    {"A_sd too wide to show", "set 1007 99999.9\n", {"message: 错误！: 纵筋面积太大！"}, false},
    {"A_sd at the widest", "set 1007 9999.9\n", {}, true},
    {"N too wide", "set 1015 -1000000\n", {"message: 错误！: 轴向力太大！"}, false},
    {"C30 with 500", "pick 1036 5\n", {}, true},
    // The list begins at C25: the information box of a grade below it never shows, and C25
    // takes bars of 500 (GB 50010 4.1.2).
    {"C25 with 500", "pick 1035 1\npick 1036 5\n", {}, true},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process("menu 40301\n" + c.fields + "button 1113\nprint 1025\n");
  expect_read_back(run, c, kFiles.input);
}
ZOQ_READ_BACK_CASES(BaseJoint, kInputCases, check_read_back);

TEST(BaseJointDialog, DefaultsTheFileAndTheViewItem) {
  ProgramRun run = run_program(
      "menu 40301\nprint title\nprint size\nprint 1035\nprint 1036\nprint 1007\nprint 1015\nprint draw 1003\n"
      "set 1015 -5\nprint draw 1003\nbutton 1113\nprint 1025\nbutton 1124\nprint size\nbutton 1105\n"
      "menu 40301\nprint 1007\nprint 1015\nbutton 1105\nmenu 40302\nprint window\nclose child\n");
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, {"title: ZOQ-222预制柱底水平接缝受剪承载力复核\n", "size: 176\n", "1035: C30\n",
                                "1036: 300\n", "1007: 100.0\n", "1015: 1.0\n", "draw 1003: 55 items\n",
                                "1025: Vu=10.1kN\n", "size: 280\n", "1007: 100.0\n", "1015: -5.0\n",
                                "window: 查看详细结果：预制柱底受剪复核.out"});
  EXPECT_EQ(read_lines(run.file(kFiles.input)),
            (std::vector<std::string>{"    30,   300,  100.0,    -5.00", " 这是KUV屏幕交互输入形成的输入数据文件",
                                      " ICC,ISS,ASD,ZL"}));
}

// A file with A_sd of nothing: the fill warns; the calculation still accepts it.
TEST(BaseJointDialog, FillWarnsOfNoBars) {
  ProgramRun run = run_with_files("menu 40301\nbutton 1113\nprint 1025\n",
                                  {{"zoq-0222.TXT", "    30,   400,    0.0,   500.00\r\n"}});
  expect_shows(run.transcript, {"message: 严重错误!: 纵筋面积不能小于等于0！", "1025: Vu=400.0kN"});
}

// ------------------------------------------------------------------ pictures

using BaseJointPreview = PreviewTest;

TEST_F(BaseJointPreview, TheArrowFollowsTheForce) {
  for (float n : {500.0f, 0.0f, -100.0f}) {
    SCOPED_TRACE(n);
    FIGZHUDI(n);
    const DisplayList& ops = drawn();
    ASSERT_FALSE(ops.empty());
    const std::vector<DrawOp> arrows = of_kind(DrawKind::Arrow);
    ASSERT_EQ(arrows.size(), 1u);
    const DrawOp& a = arrows[0];
    EXPECT_EQ(a.gs.colour, 32);
    EXPECT_DOUBLE_EQ(a.gs.line_width, 4.0);
    EXPECT_DOUBLE_EQ(a.v[0], 500.0);
    EXPECT_DOUBLE_EQ(a.v[1], n >= 0.0f ? 950.0 : 850.0);
    EXPECT_DOUBLE_EQ(a.v[3], n >= 0.0f ? 850.0 : 950.0);
    const std::vector<DrawOp> texts = of_kind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "N");
    EXPECT_DOUBLE_EQ(texts[0].v[0], 550.0);
    EXPECT_DOUBLE_EQ(texts[0].v[1], 950.0);
    EXPECT_EQ(texts[0].gs.font_family, 102);
    EXPECT_EQ(texts[0].gs.font_style, 1);
  }
}

TEST_F(BaseJointPreview, BarsJointAndHatching) {
  FIGZHUDI(500.0f);
  int bars = 0;
  for (const DrawOp& op : of_kind(DrawKind::Line)) {
    if (op.gs.line_width == 4.0) {
      ++bars;
      EXPECT_DOUBLE_EQ(op.v[1], 665.0);
      EXPECT_DOUBLE_EQ(op.v[3], 364.0);
      EXPECT_EQ(op.gs.colour, 160);
    } else {
      EXPECT_DOUBLE_EQ(op.gs.line_width, 2.0);
      EXPECT_EQ(op.gs.colour, 160);
    }
  }
  EXPECT_EQ(bars, 3);
  const std::vector<DrawOp> joint = of_kind(DrawKind::Rectangle);
  ASSERT_EQ(joint.size(), 1u);
  EXPECT_EQ(joint[0].gs.colour, 80);
  EXPECT_GE(joint[0].gs.fill_style, 3);
  EXPECT_EQ(joint[0].v, (std::vector<double>{321, 641, 679, 664}));
  const std::vector<DrawOp> hatched = of_kind(DrawKind::Polygon);
  ASSERT_EQ(hatched.size(), 4u);
  for (const DrawOp& op : hatched) {
    EXPECT_EQ(op.gs.colour, 160);
    EXPECT_EQ(op.gs.fill_style, 1);
  }
}

class BaseJointBook : public KitFixture {};

TEST_F(BaseJointBook, TheFixedPicture) {
  std::filesystem::create_directories(drives_root() / "d" / "ZOQPROJ");
  ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
  TEXFIGZHUDI(-100.0f);
  unit(9).close();
  const std::vector<std::string> lines = read_lines(*host_path("D:\\ZOQPROJ\\b.tex"));
  const std::vector<std::string> head{
      R"(\begin{picture}(200,200)(0,0))", R"(\thicklines)", R"(\put(32,65){\line(1,0){36}})",
      R"(\put(5,65){\line(1,0){90}})", R"(\put(5,57){\line(1,0){27}})", R"(\put(68,57){\line(1,0){27}})",
      R"(\put(5,36){\line(1,0){90}})", R"(\put(32,65){\line(0,1){25}})", R"(\put(68,65){\line(0,1){25}})",
      R"(\put(32,47){\line(0,1){10}})", R"(\put(32,20){\line(0,1){19}})", R"(\put(68,47){\line(0,1){10}})",
      R"(\put(68,20){\line(0,1){19}})", R"(\thicklines)", R"(\put(35,36){\line(0,1){60}})",
      R"(\put(50,36){\line(0,1){60}})", R"(\put(65,36){\line(0,1){60}})", R"(\thinlines)"};
  ASSERT_GT(lines.size(), head.size() + 1);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
  // Four break lines of five strokes each, the joint's four sides, the end.
  EXPECT_EQ(lines.size(), head.size() + 20 + 4 + 1);
  EXPECT_EQ(lines[head.size()], R"(\put(  27,  90){\line(1,0){ 15}})");
  EXPECT_EQ(lines.back(), R"(\end{picture})");
}

}  // namespace
}  // namespace zoq::test::basejoint_test

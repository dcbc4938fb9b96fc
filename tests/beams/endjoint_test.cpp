// Module 117 from the menu item to its files: the dialog, the calculate button, the
// result line, the brief report, the book and the input data file, each compared with
// its golden file; the checks of the read-back; the preview and the book picture.
#include "beams/endjoint.h"

#include <gtest/gtest.h>

#include "book/book_fixture.h"
#include "book/fig_support.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::endjoint_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"叠合梁端剪切复核.OUT", "zoq0117.tex", "zoq-0117.TXT"};

// The dialog starts from b 400, h1 400, h2 100, b1 150, a 50, c 14, d 100, e 80, C35,
// grade 300, Asd 500. List positions: concrete C30 1, C35 2, ..., C80 11; steel 235 1,
// 300 2, 335 3, 400 4, 500 5, 600 6.
// The fields of a case change the default dialog.
const GoldenCase kCases[] = {
    {"117-defaults", "",
     {"1025: Ac1=   40000.0mm^2,Vu= 145.24kN", "预制键槽根部截面面积：    25800mm^2",
      "后浇键槽根部截面面积：    45568mm^2", "较小值：Ak=    25800.mm^2"}},
    {"117-seismic", Script().check(dlg142::kSeismic, true),
     {"1025: Ac1=   40000.0mm^2,Vu= 107.97kN", "Vu=0.04Fc×Ac1+0.06Fc×Ak"}},
    {"117-full-width-keys", Script().set(dlg142::kB1, 400),
     {"1025: Ac1=   40000.0mm^2,Vu= 217.05kN", "预制键槽根部截面面积：    68800mm^2",
      "后浇键槽根部截面面积：   102400mm^2"}},
    // A layer 700 × 200 mm: Ac1 of 140000 mm² fits the result line.
    {"117-b700-layer",
     Script().set(dlg142::kB, 700).set(dlg142::kH1, 500).set(dlg142::kH2, 200).pick(dlg142::kConcrete, 5)
         .pick(dlg142::kSteel, 4),
     {"1025: Ac1=  140000.0mm^2,Vu= 361.21kN", "Ac1=b×h2=  140000.mm^2"}},
    // Keys without a sloping rim, a + e = 2d: both root areas are 30000 mm²; h1 is just
    // a + 4c + 2d + e.
    {"117-equal-key-areas", Script().set(dlg142::kC, 0).set(dlg142::kE, 150),
     {"预制键槽根部截面面积：    30000mm^2", "后浇键槽根部截面面积：    30000mm^2", "较小值：Ak=    30000.mm^2"}},
};

void golden_run(const GoldenCase& c) {
  expect_golden_run(run_program("menu 40263\n" + c.fields +
                                Script().button(dlg142::kCalculate).print(dlg::kResult).print(dlg142::kReport).str()),
                    "beams", c, kFiles);
}

ZOQ_GOLDEN_CASES(EndJoint, "beams", kCases, golden_run);

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    // The area of the bars was only warned about: the calculation ran without them.
    {"no bars across the joint", Script().set(dlg142::kAsd, 0), {"message: 严重错误!: 输入的纵筋截面积应大于零！"}, false},
    {"blank area", Script().blank(dlg142::kAsd), {"message: 严重错误!: 输入的纵筋截面积应大于零！"}, false},
    {"area too wide for the file", Script().set(dlg142::kAsd, 12345678), {"message: 严重错误!: 输入的纵筋截面积太大！"}, false},
    {"narrow beam", Script().set(dlg142::kB, 49).set(dlg142::kB1, 20), {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    {"b too wide for the file", Script().set(dlg142::kB, 1000000), {"message: 错误！: 输入的 b 不能大于允许值 999999 mm！"}, false},
    {"no precast part", Script().set(dlg142::kH1, 0),
     {"message: 错误！: 预制高度不能是 0 ！"}, false},
    {"blank h1", Script().blank(dlg142::kH1), {"message: 错误！: 预制高度不能小于 0 ！"}, false},
    {"no cast-in-place layer", Script().set(dlg142::kH2, 0), {"message: 错误！: 现浇高度不能是 0 ！"}, false},
    {"blank h2", Script().blank(dlg142::kH2), {"message: 错误！: 现浇高度不能小于 0 ！"}, false},
    {"h2 too wide for the file", Script().set(dlg142::kH2, 1000000),
     {"message: 错误！: 输入的 h2 不能大于允许值 999999 mm！"}, false},
    // b - 2c - 100 = 272 with b 400, c 14.
    {"keys just narrow enough", Script().set(dlg142::kB1, 272), {}, true},
    {"keys too wide for their rims", Script().set(dlg142::kB1, 273), {"message: 错误！: b1不能大于b-2c-100 mm ！"}, false},
    {"keys over the whole width", Script().set(dlg142::kB1, 400), {}, true},
    {"keys wider than the beam", Script().set(dlg142::kB1, 401), {"message: 错误！: b1不能大于b ！"}, false},
    {"blank b1", Script().blank(dlg142::kB1), {"message: 错误！: b1不能小于 0 ！"}, false},
    {"blank c", Script().blank(dlg142::kC), {"message: 错误！: 宽度c不能小于 0 ！"}, false},
    {"a of zero", Script().set(dlg142::kA, 0), {"message: 错误！: 高度a不能是 0 ！"}, false},
    {"blank a", Script().blank(dlg142::kA), {"message: 错误！: 高度a不能小于 0 ！"}, false},
    {"d of zero", Script().set(dlg142::kD, 0), {"message: 错误！: 高度d不能是 0 ！"}, false},
    {"blank d", Script().blank(dlg142::kD), {"message: 错误！: 高度d不能小于 0 ！"}, false},
    {"e of zero", Script().set(dlg142::kE, 0), {"message: 错误！: 高度e不能是 0 ！"}, false},
    {"blank e", Script().blank(dlg142::kE), {"message: 错误！: 高度e不能小于 0 ！"}, false},
    // Refused by its own limit, a is refused alone: no check across fields runs on it.
    {"a too wide for the file", Script().set(dlg142::kA, 1000000),
     {"message: 错误！: 输入的 a 不能大于允许值 999999 mm！"}, false},
    // a + 4c + 2d + e = 386.
    {"precast part just high enough", Script().set(dlg142::kH1, 386), {}, true},
    {"keys do not fit the precast part", Script().set(dlg142::kH1, 385), {"message: 错误！: 预制高度与凸槽尺寸有冲突 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run =
      run_in_process("menu 40263\n" + c.fields + Script().button(dlg142::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, kFiles.input);
  EXPECT_EQ(has(run.transcript, "1025: Ac1="), c.calculated) << run.transcript;
}
ZOQ_READ_BACK_CASES(EndJoint, kInputCases, check_read_back);

// ------------------------------------------------------------------ dialog

TEST(EndJointDialog, DefaultsThenTheInputDataFile) {
  ProgramRun run = run_program(Script()
                                   .menu(40263)
                                   .raw("print title")
                                   .raw("print size")
                                   .print(dlg142::kB)
                                   .print(dlg142::kH1)
                                   .print(dlg142::kH2)
                                   .print(dlg142::kB1)
                                   .print(dlg142::kA)
                                   .print(dlg142::kC)
                                   .print(dlg142::kD)
                                   .print(dlg142::kE)
                                   .print(dlg142::kConcrete)
                                   .print(dlg142::kSteel)
                                   .print(dlg142::kAsd)
                                   .print(dlg142::kSeismic)
                                   .draw(dlg::kPreview)
                                   .set(dlg142::kB, 500)
                                   .set(dlg142::kH2, 200)
                                   .pick(dlg142::kConcrete, 4)
                                   .pick(dlg142::kSteel, 5)
                                   .set(dlg142::kAsd, "628.3")
                                   .check(dlg142::kSeismic, true)
                                   .button(dlg142::kCalculate)
                                   .print(dlg::kResult)
                                   .button(dlg142::kClose)
                                   .menu(40263)
                                   .print(dlg142::kB)
                                   .print(dlg142::kH2)
                                   .print(dlg142::kConcrete)
                                   .print(dlg142::kSteel)
                                   .print(dlg142::kAsd)
                                   .print(dlg142::kSeismic)
                                   .draw(dlg::kPreview));
  // Defaults, and their preview as the dialog opens.
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-117叠合梁端竖向接缝的受剪承载力复核\n> print size\nsize: 165\n> print 1120\n1120: 400\n"
                  "> print 1042\n1042: 400\n> print 1057\n1057: 100\n> print 1059\n1059: 150\n> print 1086\n1086: 50\n"
                  "> print 1089\n1089: 14\n> print 1119\n1119: 100\n> print 1090\n1090: 80\n> print 1035\n1035: C35\n"
                  "> print 1036\n1036: 300\n> print 1007\n1007: 500.0\n> print 1069\n1069: 0\n> print draw 1003\n"
                  "draw 1003: 87 items\n"))
      << run.transcript;
  // The values of the file, and the preview drawn from them at once.
  EXPECT_TRUE(has(run.transcript, "> print 1120\n1120: 500\n> print 1057\n1057: 200\n> print 1035\n1035: C45\n"
                                  "> print 1036\n1036: 500\n> print 1007\n1007: 628.3\n> print 1069\n1069: 1\n"
                                  "> print draw 1003\ndraw 1003: 87 items\n  rectangle 1250.00 200.00 1750.00 800.00"))
      << run.transcript;
  // Ac1 = 500 × 200 mm² fits the result line.
  EXPECT_TRUE(has(run.transcript, "1025: Ac1=  100000.0mm^2")) << run.transcript;
}

TEST(EndJointDialog, PreviewFollowsTheFields) {
  ProgramRun run = run_program(Script()
                                   .menu(40263)
                                   .button(dlg::kPaneButton)
                                   .set(dlg142::kAsd, 500)
                                   .raw("print size")
                                   .print(dlg::kPaneButton)
                                   .draw(dlg::kPreview));
  // The pane closes, the section and both keys of the defaults are drawn.
  EXPECT_TRUE(has(run.transcript, "size: 165\n> print 1124\n1124: 打开简报\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "draw 1003: 87 items\n"
                                  "  rectangle 1300.00 250.00 1700.00 750.00 colour 160 fill 0\n"
                                  "  line 1300.00 650.00 1700.00 650.00 colour 160 fill 0\n"
                                  "  rectangle 1425.00 600.00 1575.00 472.00 colour 160 fill 0\n"
                                  "  rectangle 1439.00 586.00 1561.00 486.00 colour 160 fill 0\n"
                                  "  rectangle 1425.00 392.00 1575.00 264.00 colour 160 fill 0\n"
                                  "  rectangle 1439.00 378.00 1561.00 278.00 colour 160 fill 0\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "  rectangle 1304.00 654.00 1696.00 746.00 colour 80 fill 1\n")) << run.transcript;
}

TEST(EndJointDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script()
                                   .menu(40264)
                                   .menu(40263)
                                   .button(dlg142::kCalculate)
                                   .button(dlg::kPaneButton)
                                   .print(dlg::kPaneButton)
                                   .print(dlg142::kReport)
                                   .button(dlg142::kClose)
                                   .menu(40264)
                                   .raw("print window")
                                   .raw("close child")
                                   .raw("print dialog"));
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到报告：叠合梁端剪切复核.OUT！\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1124: 关闭简报\n> print 1028\n1028:  叠合梁端剪切复核.out; b=  400; h=  500mm;"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：叠合梁端剪切复核.OUT\n> print window\n"
                                  "window: 查看详细结果：叠合梁端剪切复核.OUT\n|  叠合梁端剪切复核.out; b=  400;"))
      << run.transcript;
}

// An input data file that cannot be written (a folder stands in its place) is named
// and counted, so that values that were not saved are not calculated.
class EndJointDataFileTest : public KitFixture {};

TEST_F(EndJointDataFileTest, IsCountedAsAnInputError) {
  kit().add_dialog_resource(dialog142());
  WDialogLoad(142);
  WorkingPath path("D:\\ZOQPROJ\\");
  BmdVars v;
  int ierr = 0;
  DialogContext fill{DialogMode::Fill, 11, path, 117, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 117, ierr};
  GPDLGBM(fill, v);
  GPDLGBM(read, v);
  ASSERT_EQ(ierr, 0);
  block_data_file(path);
  GPDLGBM(read, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-0117.TXT ！");
}

// Asd is calculated as the input data file keeps it in F9.1, as the dialog opened again
// reads it.
TEST_F(EndJointDataFileTest, AsdIsCalculatedAsTheFileKeepsIt) {
  kit().add_dialog_resource(dialog142());
  WDialogLoad(142);
  WorkingPath path("D:\\ZOQPROJ\\");
  BmdVars v;
  int ierr = -1;
  DialogContext fill{DialogMode::Fill, 11, path, 117, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 117, ierr};
  GPDLGBM(fill, v);
  WDialogPutString(dlg142::kAsd, "500.04");
  GPDLGBM(read, v);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v.ASD, 500.0f);
}

// ------------------------------------------------------------------ the preview

class FigBmdTest : public PreviewTest {};

TEST_F(FigBmdTest, KeysNarrowerThanTheBeamShowDashedFaces) {
  FIGBMD(400, 400, 100, 150, 50, 14, 100, 80);
  std::vector<Pt> dashed;
  for (const DrawOp& op : drawn()) {
    if (op.gs.line_type == 2) dashed.push_back({op.v[1], op.v[3]});
  }
  // From K1 to K4 and from L1 to L4 on the end face.
  expect_same_points(dashed, {{600, 472}, {392, 264}}, "dashed faces");
  EXPECT_EQ(state_left().line_type, 0);
}

TEST_F(FigBmdTest, KeysOverTheWholeWidthShowEightLines) {
  FIGBMD(400, 400, 100, 400, 50, 14, 100, 80);
  std::vector<Pt> across;
  for (const DrawOp& op : of_kind(DrawKind::Line)) {
    EXPECT_NE(op.gs.line_type, 2);
    if (op.v[0] == 1300.0 && op.v[2] == 1700.0) across.push_back({op.v[1], op.v[3]});
  }
  // The joint level and the eight key levels, over the whole section.
  expect_same_points(across, {{650, 650}, {600, 600}, {586, 586}, {486, 486}, {472, 472}, {392, 392},
                              {378, 378}, {278, 278}, {264, 264}},
                     "lines across");
  // Only the outline and the filled layer are rectangles.
  EXPECT_EQ(of_kind(DrawKind::Rectangle).size(), 2u);
}

TEST_F(FigBmdTest, WideAndDeepSectionsAreScaledTwice) {
  struct Scale {
    int b, h1, h2;
    double k;
  };
  for (const Scale& s : {Scale{700, 400, 100, 600.0 / 700}, Scale{700, 500, 200, 600.0 / 700 * 600.0 / 700}}) {
    SCOPED_TRACE(s.b * 10000 + s.h1 + s.h2);
    kit().IGrAreaClear();
    FIGBMD(s.b, s.h1, s.h2, 150, 50, 14, 100, 80);
    const double half_b = s.b * s.k / 2;
    const double half_h = (s.h1 + s.h2) * s.k / 2;
    expect_op(drawn().front(), DrawKind::Rectangle, {1500 - half_b, 500 - half_h, 1500 + half_b, 500 + half_h},
              "section");
  }
}

TEST_F(FigBmdTest, BlankFieldsDrawNoFault) {
  EXPECT_FALSE(faults_in([] { FIGBMD(-999, -999, -999, -999, -999, -999, -999, -999); }));
  EXPECT_FALSE(faults_in([] { FIGBMD(0, 0, 0, 0, 0, 0, 0, 0); }));
  EXPECT_FALSE(faults_in([] { FIGBMD(2147483647, 2147483647, 2147483647, 0, 1, 1, 1, 1); }));
}

// ------------------------------------------------------------------ the book picture

class TexFigBmdTest : public BookTest {};

TEST_F(TexFigBmdTest, WideAndDeepSectionAtTheBookScale) {
  // k = 60/700 × 600/700: B 51, Ht 51, H1 36, A 3, C 1, D 7, S 12, S' 17, W 11.
  std::vector<std::string> l = book([] { TEXFIGBMD(700, 500, 200, 150, 50, 14, 100, 80); });
  EXPECT_TRUE(has_run(l, lines({R"(\put(  125,   25){\line(1,0){   50}})", R"(\put(  175,   25){\line(0,1){   50}})",
                                R"(\put(  175,   75){\line(-1,0){   50}})", R"(\put(  125,   75){\line(0,-1){   50}})",
                                R"(\put(125, 61){\line(1,0){ 51}})", R"(\put(  145,   49){\line(1,0){   10}})"})))
      << joined(l);
  EXPECT_TRUE(has_run(l, lines({R"(\put( 50, 58){\line(0,1){  3}})", R"(\put( 50, 44){\line(0,1){  5}})",
                                R"(\put( 50, 35){\line(0,1){ 23}})", R"(\thinlines)"})))
      << joined(l);
}

TEST_F(TexFigBmdTest, KeysOverTheWholeWidthAreEightLines) {
  std::vector<std::string> l = book([] { TEXFIGBMD(400, 400, 100, 400, 50, 14, 100, 80); });
  EXPECT_TRUE(has_run(l, lines({R"(\put(130, 65){\line(1,0){ 40}})", R"(\put(130, 60){\line(1,0){ 40}})",
                                R"(\put(130, 59){\line(1,0){ 40}})", R"(\put(130, 49){\line(1,0){ 40}})",
                                R"(\put(130, 48){\line(1,0){ 40}})", R"(\put(130, 40){\line(1,0){ 40}})",
                                R"(\put(130, 39){\line(1,0){ 40}})", R"(\put(130, 29){\line(1,0){ 40}})",
                                R"(\put(130, 28){\line(1,0){ 40}})", R"(\put( 20, 75){\line(1,0){ 60}})"})))
      << joined(l);
  // No straight face across the keys.
  EXPECT_EQ(count_containing(l, R"(\put( 50, 28))"), 0) << joined(l);
}

}  // namespace
}  // namespace zoq::test::endjoint_test

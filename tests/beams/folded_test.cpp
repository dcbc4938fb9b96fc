// Module 116 from the menu item to its files: dialog 138, the calculate button, the
// result line, the brief report, the book and the input data file, each compared with
// its golden file; the checks of the read-back; the preview and the book picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "beams/folded.h"
#include "book/fig_support.h"
#include "kernel/calculation_fixture.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"

namespace zoq::test::folded_test {
namespace {

const ModuleFiles kFiles{"折梁附加箍筋计算.OUT", "zoq0116.tex", "zoq-0116.TXT"};

// Positions in the lists: steel 235 1, 300 2, 335 3, 400 4, 500 5, 600 6; bars 12 1,
// 14 2, 16 3, 18 4, 20 5, 22 6, 25 7.
const GoldenCase kCases[] = {
    // α = 135: cos 67.5° = 0.3827, sin 67.5° = 0.9239; Ns1 = 2 × 360 × 628.4 × 0.3827
    // = 173143 N > Ns2 = 0.7 × 360 × 1256.8 × 0.3827 = 121200 N; Asv = 173143 / (270 ×
    // 0.9239) = 694.1 mm²; h = 600 / 0.9239 = 649.4, s = 649.4 tan 50.625° = 791.3,
    // L = 791.3 cos 61.875° / (2 sin 50.625°) = 241.3 mm.
    {"116-alpha-135",
     Script().set(dlg138::kH, 600).set(dlg138::kAngle, 135).pick(dlg138::kSteel, 4).pick(dlg138::kDiameter, 5)
         .set(dlg138::kBars, 4),
     {"1025: Ns=173.14kN;Asv=694.1mm^2,沿构件轴线总布箍长度=483.mm", "×cos 67°=  173143.N", "×cos 67°=  121200.N",
      "×tan50.0°=   791.3mm", "[  791.3×cos61.9°]/[2×sin50.6°]=  241.3mm"}},
    // Worked by hand: α = 100, H 500, 3φ16 of grade 335 (fy 300), one not anchored:
    // Ns2 = 0.7 × 300 × 603.3 × cos 50° = 81437 N governs; h = 500 / sin 50° = 652.7, s =
    // 652.7 tan 37.5° = 500.8 mm; 180° − 87.5° = 92.5° > 90°, so L = 500.8 cos 92.5° / (2
    // sin 37.5°) = −17.9 mm: the stirrups stand over the range s of 9.2.12 ("沿构件轴线总
    // 布箍长度=-36.mm" before).
    {"116-alpha-100-range-of-the-clause",
     Script().set(dlg138::kAngle, 100).pick(dlg138::kSteel, 3).pick(dlg138::kDiameter, 3).set(dlg138::kBars, 3)
         .set(dlg138::kUnanchored, 1),
     {"1025: Ns=81.44kN;Asv=393.7mm^2,布箍范围s=501.mm(9.2.12条)", "Ns=max{Ns1,Ns2}=   81437.N",
      "=  -17.9mm", " L≤0, 附加箍筋按9.2.12条布置在范围s=   500.8mm内"}},
    // Grade 500 bars: fy = 435, stirrups fyv = 360; no bar ends in the compression zone,
    // so Ns = Ns2 = 0.7 × 435 × 2945.4 × cos 75° = 232125 N; H = 1000 draws at 100/1300.
    {"116-grade-500-deep",
     Script().set(dlg138::kH, 1000).set(dlg138::kAngle, 150).pick(dlg138::kStirrupSteel, 5).pick(dlg138::kSteel, 5)
         .pick(dlg138::kDiameter, 7).set(dlg138::kBars, 6).set(dlg138::kUnanchored, 0),
     {"1025: Ns=232.13kN;Asv=667.5mm^2,沿构件轴线总布箍长度=1229.mm", "Ns1=2Fy×As1×cos(α/2)=2×435.×     0.0×cos 75°=       0.N",
      "/(360.× 0.966)=   667.5mm^2"}},
    // Worked by hand (GB 50010 9.2.12): α = 120, H 500, 4φ18 of grade 400 (fy 360, A1
    // 254.5), two not anchored in the compression zone, stirrups of 300 (fyv 270); the half
    // angle 120 × 1.5708/180 = 1.04720 rad, cos 0.499998: Ns1 = 2 × 360 × 509.0 × 0.499998
    // = 183239 N > Ns2 = 0.7 × 360 × 1018.0 × 0.499998 = 128267 N; Asv = Ns/(fyv sin 60°)
    // = 183239/(270 × 0.866) = 783.7 mm², which the brief report wrote "(Ns/Fyv)×sin(α/2)
    // =(183239./270.)× 0.866", a product of 587.7; h = 500/0.866 = 577.3, s = h tan 45° =
    // 577.4, L = 577.4 cos 75°/(2 sin 45°) = 105.7 mm, 2L = 211 mm.
    {"116-alpha-120",
     Script().set(dlg138::kH, 500).set(dlg138::kAngle, 120).pick(dlg138::kSteel, 4).pick(dlg138::kDiameter, 4)
         .set(dlg138::kBars, 4).set(dlg138::kUnanchored, 2),
     {"1025: Ns=183.24kN;Asv=783.7mm^2,沿构件轴线总布箍长度=211.mm",
      " Asv=Ns/(Fyv×sin(α/2))=  183239./(270.× 0.866)=   783.7mm^2"}},
};

void golden_run(const GoldenCase& c) {
  expect_golden_run(run_program("menu 40257\n" + c.fields +
                                Script().button(dlg138::kCalculate).print(dlg::kResult).print(dlg138::kReport).str()),
                    "beams", c, kFiles);
}

ZOQ_GOLDEN_CASES(Folded, "beams", kCases, golden_run);

// The length of the added stirrups worked here from 9.2.12 (H 500, the bars of the case
// above): s = H / sin(α/2) × tan(3α/8); along the member axis 2L = s cos(180° − 7α/8) /
// sin(3α/8) where that is above nil (α from 102.9°), else the range s itself.
struct LengthCase {
  const char* name;
  int alpha;
};
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }
const LengthCase kLengthCases[] = {{"91", 91}, {"100", 100}, {"102", 102}, {"103", 103}, {"120", 120}, {"170", 170}};

void check_length(const LengthCase& c) {
  const double rad = 3.14159265358979 / 180.0;
  const double s = 500.0 / std::sin(c.alpha / 2.0 * rad) * std::tan(0.375 * c.alpha * rad);
  const double two_l = s * std::cos((180.0 - 0.875 * c.alpha) * rad) / std::sin(0.375 * c.alpha * rad);
  const ProgramRun run = run_in_process(
      "menu 40257\n" +
      Script().set(dlg138::kAngle, c.alpha).pick(dlg138::kSteel, 3).pick(dlg138::kDiameter, 3).set(dlg138::kBars, 3)
          .set(dlg138::kUnanchored, 1).button(dlg138::kCalculate).print(dlg::kResult).str());
  const std::string& t = run.transcript;
  const char* label = two_l > 0.0 ? "mm^2,沿构件轴线总布箍长度=" : "mm^2,布箍范围s=";
  const size_t at = t.find(label);
  ASSERT_NE(at, std::string::npos) << t;
  EXPECT_NEAR(std::strtod(t.c_str() + at + std::strlen(label), nullptr), two_l > 0.0 ? two_l : s, 0.6) << t;
}
ZOQ_CASE_TESTS(FoldedLength, LengthOfTheAddedStirrups, kLengthCases, check_length);

const ReadBackCase kInputCases[] = {
    {"low section", Script().set(dlg138::kH, 40), {"message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"section too high for the file", Script().set(dlg138::kH, 100000),
     {"message: 错误！: 输入的 h 不能大于允许值 99999 mm！"}, false},
    {"right angle", Script().set(dlg138::kAngle, 90), {"message: 错误！: 内折角必须大于 90 度！"}, false},
    // The angle 180° - 7α/8 of 100.4° is too wide for its F4.1: the field widens and
    // the result is shown, as for 92°, no longer refused.
    {"91 degrees: an angle wider than its format", Script().set(dlg138::kAngle, 91), {}, true},
    {"92 degrees pass", Script().set(dlg138::kAngle, 92), {}, true},
    {"179 degrees pass", Script().set(dlg138::kAngle, 179), {}, true},
    {"straight beam", Script().set(dlg138::kAngle, 180), {"message: 错误！: 内折角必须小于 180 度！"}, false},
    {"full turn", Script().set(dlg138::kAngle, 360), {"message: 错误！: 内折角必须小于 180 度！"}, false},
    {"blank angle", Script().blank(dlg138::kAngle), {"message: 错误！: 内折角必须大于 90 度！"}, false},
    // Millimetres are not compared with degrees.
    {"section lower than the angle's number", Script().set(dlg138::kH, 100).set(dlg138::kAngle, 120), {}, true},
    {"more bars unanchored than there are", Script().set(dlg138::kBars, 2).set(dlg138::kUnanchored, 3),
     {"message: 错误！: 未在受压区锚固根数不能大于全部受拉钢筋根数！"}, false},
    {"blank bar count", Script().blank(dlg138::kBars),
     {"message: 错误！: 全部受拉钢筋根数不能小于 0 ！"}, false},
    {"blank unanchored count", Script().blank(dlg138::kUnanchored), {"message: 错误！: 未在受压区锚固根数不能小于 0 ！"}, false},
    {"bar count too wide for the file", Script().set(dlg138::kBars, 100000),
     {"message: 错误！: 全部受拉钢筋根数不能大于 99999 ！"}, false},
    {"no bars at all", Script().set(dlg138::kBars, 0).set(dlg138::kUnanchored, 0), {}, true},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run =
      run_in_process("menu 40257\n" + c.fields + Script().button(dlg138::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
  if (c.calculated) {
    EXPECT_NE(run.transcript.find("1025: Ns="), std::string::npos) << run.transcript;
    EXPECT_EQ(run.transcript.find("nan"), std::string::npos) << run.transcript;
    EXPECT_EQ(run.transcript.find("inf"), std::string::npos) << run.transcript;
  }
}
ZOQ_READ_BACK_CASES(Folded, kInputCases, check_read_back);

TEST(FoldedDialog, DefaultsThenTheFileAndThePreview) {
  // Defaults and their preview as the dialog opens; then the file that the calculation
  // wrote fills the dialog again and draws the preview at once.
  ProgramRun run = run_program(Script()
                                   .menu(40257)
                                   .print(dlg138::kH)
                                   .print(dlg138::kAngle)
                                   .print(dlg138::kStirrupSteel)
                                   .print(dlg138::kSteel)
                                   .print(dlg138::kDiameter)
                                   .print(dlg138::kBars)
                                   .print(dlg138::kUnanchored)
                                   .draw(dlg::kPreview)
                                   .set(dlg138::kAngle, 135)
                                   .print(dlg::kResult)
                                   .draw(dlg::kPreview)
                                   .button(dlg138::kCalculate)
                                   .button(dlg138::kClose)
                                   .menu(40257)
                                   .print(dlg138::kAngle)
                                   .draw(dlg::kPreview));
  EXPECT_NE(run.transcript.find("1086: 500\n> print 1042\n1042: 120\n> print 1035\n1035: 300\n> print 1036\n1036: 300\n"
                                "> print 1037\n1037:  12\n> print 1057\n1057: 2\n> print 1059\n1059: 2\n"
                                "> print draw 1003\ndraw 1003: 30 items"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1025: 等待计算。。。\n> print draw 1003\ndraw 1003: 30 items"), std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("> print 1042\n1042: 135\n> print draw 1003\ndraw 1003: 30 items"), std::string::npos)
      << run.transcript;
}

TEST(FoldedDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script()
                                   .menu(40257)
                                   .raw("print title")
                                   .raw("print size")
                                   .button(dlg138::kCalculate)
                                   .button(dlg::kPaneButton)
                                   .print(dlg::kPaneButton)
                                   .raw("print size")
                                   .print(dlg138::kReport)
                                   .button(dlg138::kClose)
                                   .menu(40258)
                                   .raw("print window")
                                   .raw("close child"));
  EXPECT_NE(run.transcript.find("title: ZOQ-116折梁附加箍筋计算\n> print size\nsize: 145"), std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1124: 关闭简报\n> print size\nsize: 280\n> print 1050\n1050:  H=   500.mm; α=120°"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：折梁附加箍筋计算.out\n> print window\n"
                                "window: 查看详细结果：折梁附加箍筋计算.out\n|  H=   500.mm;"),
            std::string::npos)
      << run.transcript;
}

using FoldedDataFile = KitFixture;

TEST_F(FoldedDataFile, ThatCannotBeWrittenIsAnInputError) {
  kit().add_dialog_resource(dialog138());
  WDialogLoad(138);
  WorkingPath path("D:\\ZOQPROJ\\");
  FoldVars v;
  int ierr = -1;
  DialogContext fill{DialogMode::Fill, 11, path, 116, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 116, ierr};
  GPDLGFOLD(fill, v);
  block_data_file(path);
  GPDLGFOLD(read, v);
  EXPECT_EQ(ierr, 1);
  ASSERT_EQ(kit().message_log().size(), 1u);
  EXPECT_EQ(kit().message_log()[0].second, "无法打开文件 D:\\ZOQPROJ\\zoq-0116.TXT ！");
  // The preview is drawn all the same.
  EXPECT_EQ(kit().display_list(138, 1003).size(), 30u);
}

using FoldedPreview = PreviewTest;

TEST_F(FoldedPreview, TheSchematicOfTheFoldedBeam) {
  FIGFOLDER();
  const DisplayList& ops = drawn();
  // The area is cleared first: only the schematic is left.
  ASSERT_EQ(ops.size(), 30u);
  const GraphicsState& gs = ops[0].gs;
  EXPECT_EQ(gs.colour, 160);
  EXPECT_EQ(gs.font_family, 102);
  EXPECT_EQ(gs.font_style, 1);
  EXPECT_DOUBLE_EQ(gs.char_width, 0.05);
  EXPECT_DOUBLE_EQ(gs.char_height, 0.11);
  EXPECT_DOUBLE_EQ(gs.px1, 0.05);
  EXPECT_DOUBLE_EQ(gs.py2, 0.95);
  EXPECT_DOUBLE_EQ(gs.ux2, 1000.0);
  EXPECT_DOUBLE_EQ(gs.uy2, 1000.0);

  struct Piece {
    size_t at;
    DrawKind kind;
    std::vector<double> v;
    double width;
    int type;
    const char* what;
  };
  const Piece pieces[] = {
      {0, DrawKind::Line, {20, 655, 500, 770}, 1, 0, "outer edge, left leg"},
      {3, DrawKind::Line, {500, 500, 915, 395}, 1, 0, "inner edge, right leg"},
      {4, DrawKind::Line, {100, 340, 56, 520}, 1, 0, "left end"},
      {13, DrawKind::Line, {948, 538, 990, 670}, 1, 0, "right end after the break mark"},
      {14, DrawKind::Line, {30, 625, 500, 740}, 2, 0, "bar along the outer edge"},
      {16, DrawKind::Line, {78, 429, 710, 582}, 2, 0, "bar crossing at the inner corner"},
      {18, DrawKind::Line, {710, 582, 920, 635}, 2, 2, "its anchored end, dashed"},
      {19, DrawKind::Line, {290, 582, 80, 635}, 2, 2, "the other anchored end, dashed"},
      {20, DrawKind::Line, {500, 530, 545, 728}, 2, 0, "first added stirrup"},
      {25, DrawKind::Line, {306, 484, 260, 680}, 2, 0, "last added stirrup"},
      {26, DrawKind::Text, {500, 320}, 1, 0, "the angle's name"},
      {27, DrawKind::Arc, {500, 500, 150, 195, 150}, 1, 0, "the angle's arc"},
      {28, DrawKind::Arrow, {633, 430, 646, 464, 1}, 1, 0, "right arrow head"},
      {29, DrawKind::Arrow, {367, 430, 354, 464, 1}, 1, 0, "left arrow head"},
  };
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.what);
    expect_op(ops[p.at], p.kind, p.v, p.what);
    EXPECT_DOUBLE_EQ(ops[p.at].gs.line_width, p.width);
    EXPECT_EQ(ops[p.at].gs.line_type, p.type);
  }
  EXPECT_EQ(ops[26].text, "α");
  EXPECT_EQ(ops[27].gs.fill_style, 0);
}

using FoldedBookPicture = CalculationFixture;

TEST_F(FoldedBookPicture, TheInnerApexSitsTheScaledHeightBelowTheOuterOne) {
  struct Depth {
    int h;
    const char* inner;  // line 3: the inner edge of the right leg
    const char* bar;    // line 10: the bar that crosses from the left
  };
  // 0.1 units per mm up to 800 mm, then 100 / (H + 300): H = 1000 gives 76 (cut).
  const Depth depths[] = {{500, R"(\put(60, 40){\line(5,-2){38}})", R"(\put(40, 55){\line(5,-2){60}})"},
                          {800, R"(\put(60, 10){\line(5,-2){38}})", R"(\put(40, 25){\line(5,-2){60}})"},
                          {1000, R"(\put(60, 14){\line(5,-2){38}})", R"(\put(40, 29){\line(5,-2){60}})"}};
  for (const Depth& d : depths) {
    SCOPED_TRACE(d.h);
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
    TEXFIGZBM(d.h);
    std::vector<std::string> lines = book();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], R"(\begin{picture}(120,100)(0,0))");
    EXPECT_EQ(lines[2], d.inner);
    EXPECT_EQ(lines[9], d.bar);
    EXPECT_EQ(lines[12], R"(\end{picture})");
    EXPECT_EQ(lines[13], R"(\ \\[9pt])");
  }
}

// Mended: a record with a value appended opened the defaults, which the press calculated
// and saved over the case (Asv 393.7 became 261.2 mm²). The values read stay in their
// places and the value more is named.
TEST(FoldedInput, ARecordWithAValueAppendedKeepsTheSavedCase) {
  const std::string saved = from_gbk(read_bytes(golden_folder("beams", "116-alpha-135") / "input.TXT"));
  std::string appended = saved;
  appended.insert(appended.find("\r\n"), ",    1");
  const ProgramRun run = run_with_files(Script().menu(40257).button(1113).print(1025), {{"zoq-0116.TXT", appended}});
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("message: 错误！: 输入数据文件 zoq-0116.TXT 第 1 行有 8 个数据，应为 7 个！\n"), std::string::npos) << t;
  EXPECT_NE(t.find("1025: Ns=173.14kN;Asv=694.1mm^2"), std::string::npos) << t;
  EXPECT_EQ(read_bytes(run.file("zoq-0116.TXT")), to_gbk(saved));
}
}  // namespace
}  // namespace zoq::test::folded_test

// Module 905, the cross-diagonal coupling beam check, and the coupling-beam elevation
// figures of modules 905 and 906: dialog 134, its read-back checks, the calculation with
// its golden files, the screen previews as display lists and the book pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "book/fig_support.h"
#include "kernel/calculation_fixture.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "walls/coupling_cross_diagonal.h"
#include "walls/coupling_figures.h"

namespace zoq::test::coupling_cross_diagonal_test {
namespace {

const ModuleFiles kFiles{"交叉斜筋连梁复核.OUT", "zoq0905.tex", "zoq-0905.TXT"};

// The menu item, then `more`.
std::string typed(const Script& more) { return "menu 40238\n" + more.str(); }

// The no-file defaults with a span and an angle (their fields keep "200" and "0.0").
Script beam(int ln, const char* alpha) {
  Script s;
  s.set(dlg134::kSpan, ln).set(dlg134::kAngle, alpha);
  return s;
}

// List positions: stirrup diameter 6 1, 6.5 2, 8 3, 10 4; diagonal diameter 12 1,
// 16 3, 25 7; stirrup steel 235 1, 300 2; spacing 100 1, 200 12.
const GoldenCase kCases[] = {
    // The worked case: the defaults with ln 1000 and α 30. Mended: the stirrups opened at
    // 6 mm, below Table 11.3.6-2's 8 and 10 mm; they open at 10 mm.
    {"905-defaults", typed(beam(1000, "30")), {"直径10mm"}},
    // φ6@100 in a beam 600 deep of grade one or two (ln 1000, α 30). Mended: stirrups below
    // Table 11.3.6-2 (by GB 50010 11.7.11-3, "应") were a reminder in the brief report and
    // the book; they are not met, in the result line too. Worked by hand: 6 mm is below
    // the 8 mm of grade two and the 10 mm of grade one: not met at either; 100 mm is within
    // min(100, 600/4) = 100 mm.
    {"905-stirrups-of-6",
     typed(beam(1000, "30").pick(dlg134::kStirrupDiameter, 1)),
     {" 箍筋直径6.0mm小于一、二级抗震等级的箍筋最小直径一级10mm、二级8mm，不满足混凝土规范11.7.11条、表11.3.6-2的要求",
      ";箍筋直径不满足表11.3.6-2"}},
    // ln/h 2.5 goes on; η below 0.6 is raised; α 45; 6.5 mm stirrups.
    {"905-eta-raised",
     typed(beam(1500, "45").pick(dlg134::kStirrupDiameter, 2).pick(dlg134::kDiagonalDiameter, 7)),
     {"取$\\eta=0.6$", "直径6.5mm", " 33.2="}},
    // η above 1.2 is cut.
    {"905-eta-cut",
     typed(beam(1000, "30").pick(dlg134::kStirrupDiameter, 4).set(dlg134::kLegs, 4).pick(dlg134::kStirrupSteel, 2)),
     {"取$\\eta=1.2$"}},
    // ln/h above 2.5: outside 11.7.10 (mended: the refusal line typesets).
    {"905-too-slender", typed(beam(1506, "30")),
     {"1025:  Ln/H= 2.51", "1026: Ln/H>2.5, 不符合混凝土规范第11.7.10条要求！", "$L_n/h>2.5$,\\ 不符合"}},
    // φ8 at 150 in a beam 600 deep (ln 1000, α 30). Mended: stirrups below GB 50010 Table
    // 11.3.6-2 (by 11.7.11-3) were credited without a word, then reminded; they are not
    // met. Worked by hand: 8 mm is the least of grade two and below grade one's 10 mm (not
    // met at grade one); 150 mm passes min(100, 600/4) = 100 mm of both grades (not met).
    {"905-stirrups-below-table",
     typed(beam(1000, "30").set(dlg134::kH, 600).pick(dlg134::kStirrupDiameter, 3).pick(dlg134::kSpacing, 7)),
     {" 箍筋直径8.0mm小于一级抗震等级的箍筋最小直径10mm，一级抗震等级时不满足混凝土规范11.7.11条、表11.3.6-2的要求",
      " 箍筋间距150mm大于一、二级抗震等级的min(100,h/4)=100.0mm，不满足混凝土规范11.7.11条、表11.3.6-2的要求",
      ";箍筋直径(一级)、间距不满足表11.3.6-2"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(
      c.fields + Script().button(dlg134::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg134::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(boxes(run.transcript), 0u) << run.transcript;
  expect_shows(run.transcript + from_gbk(read_bytes(run.file(kFiles.book))), c.expect);
  expect_golden_files(run, golden_folder("walls", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(CrossDiagonal, "walls", kCases, golden_run);

// The stirrups against Table 11.3.6-2 of grades one and two on both sides of each bound
// and at it: the diameter (8 mm both grades, 10 mm grade one) and the spacing (min(100,
// h/4)). The expectations are formed here from the table.
struct StirrupCase {
  const char* name;
  int h;
  int diameter;  // list position: 6 1, 6.5 2, 8 3, 10 4
  int spacing;   // list position: 100 1, 110 2, 150 7, 200 12
};

const StirrupCase kStirrups[] = {
    {"φ6@100 in 600", 600, 1, 1},    {"φ6.5@200 in 600", 600, 2, 12}, {"φ8@100 in 600", 600, 3, 1},
    {"φ10@100 in 600", 600, 4, 1},   {"φ10@110 in 600", 600, 4, 2},   {"φ10@100 in 400", 400, 4, 1},
    {"φ10@100 in 396", 396, 4, 1},
};

void check_stirrups(const StirrupCase& c) {
  const ProgramRun run = run_in_process(
      typed(beam(900, "30").set(dlg134::kH, c.h).pick(dlg134::kStirrupDiameter, c.diameter).pick(dlg134::kSpacing,
                                                                                               c.spacing)) +
      Script().button(dlg134::kCalculate).print(dlg::kResult2).str());
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const double diameters[] = {6.0, 6.5, 8.0, 10.0};
  const int spacings[] = {100, 110, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200};
  const double d = diameters[c.diameter - 1];
  const int s = spacings[c.spacing - 1];
  // Both grades miss a diameter below 8 mm, grade one alone one below 10 mm; both miss a
  // spacing above min(100, h/4). Each is said in the brief report and the result line.
  const bool both = d < 8.0, one = d >= 8.0 && d < 10.0, spacing = s > std::min(100.0, c.h / 4.0);
  EXPECT_EQ(report.find("小于一、二级抗震等级的箍筋最小直径一级10mm、二级8mm，不满足") != std::string::npos, both) << report;
  EXPECT_EQ(report.find("小于一级抗震等级的箍筋最小直径10mm，一级抗震等级时不满足") != std::string::npos, one) << report;
  EXPECT_EQ(report.find("min(100,h/4)=") != std::string::npos, spacing) << report;
  EXPECT_EQ(report.find("提示：箍筋") != std::string::npos, false) << report;
  const size_t at = run.transcript.find("1026: ");
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const std::string result = run.transcript.substr(at, run.transcript.find('\n', at) - at);
  EXPECT_EQ(result.find(both ? ";箍筋直径" : one ? ";箍筋直径(一级)" : ";箍筋间距") != std::string::npos, both || one || spacing)
      << result;
  EXPECT_EQ(result.find("不满足表11.3.6-2") != std::string::npos, both || one || spacing) << result;
}
ZOQ_CASE_TESTS(CrossDiagonalStirrups, AgainstTable11_3_6_2, kStirrups, check_stirrups);

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"b and span of 250", typed(beam(250, "30").set(dlg134::kB, 250)), {}, true},
    {"b of 249", typed(beam(1000, "30").set(dlg134::kB, 249)), {"message: 错误！: 交叉斜筋连梁宽不能< 250mm ！"}, false},
    {"span of 249", typed(beam(249, "30")), {"message: 错误！: 输入的 跨度 不能小于允许值 250mm ！"}, false},
    // Mended: the book's picture writes the span in four digits.
    {"span of 10 m", typed(beam(10000, "30")), {"message: 错误！: 输入的尺寸不能大于允许值 9999 mm！"}, false},
    {"C20 only informs", typed(beam(1000, "30").pick(dlg134::kConcrete, 1)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"400 diagonals and 600 stirrups in C20",
     typed(beam(1000, "30").pick(dlg134::kConcrete, 1).pick(dlg134::kDiagonalSteel, 4).pick(dlg134::kStirrupSteel, 6)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"a of zero", typed(beam(1000, "30").set(dlg134::kA, 0)), {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    // Mended: no diagonal bars, and an angle of 0 or of 90 degrees, are refused.
    {"no diagonal bars", typed(beam(1000, "30").set(dlg134::kDiagonalBars, 0)),
     {"message: 错误！: 斜筋根数m应为 1 ～ 9 ！"},
     false},
    {"angle of 0", typed(Script().set(dlg134::kSpan, 1000)), {"message: 错误！: 斜筋倾角α应大于 0 且小于 90° ！"}, false},
    {"angle of 90", typed(beam(1000, "90")), {"message: 错误！: 斜筋倾角α应大于 0 且小于 90° ！"}, false},
    // No stirrup legs, the field's initial value: η = 0 is raised to 0.6 and the beam is
    // checked on its diagonals and concrete; ten legs overflow the one digit of the files.
    {"no stirrup legs", typed(beam(1000, "30").set(dlg134::kLegs, 0)), {}, true},
    {"ten stirrup legs", typed(beam(1000, "30").set(dlg134::kLegs, 10)), {"message: 错误！: 箍筋肢数n应为 0 ～ 9 ！"},
     false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(c.fields + Script().button(dlg134::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(CrossDiagonal, kInputCases, check_read_back);

TEST(CrossDiagonalDialog, DefaultsWithoutAFileAndTheAngleFromItsField) {
  ProgramRun run = run_program(Script()
                                   .menu(40238)
                                   .print(dlg134::kB)
                                   .print(dlg134::kH)
                                   .print(dlg134::kStirrupSteel)
                                   .print(dlg134::kDiagonalDiameter)
                                   .print(dlg134::kSpan)
                                   .print(dlg134::kAngle)
                                   .raw("print draw 1003")
                                   .set(dlg134::kAngle, "30")
                                   .raw("print draw 1003"));
  EXPECT_NE(run.transcript.find("1089: 300\n> print 1119\n1119: 600\n> print 1037\n1037: 235\n> print 1040\n1040:  12\n"
                                "> print 1086\n1086: 200\n> print 1007\n1007: 0.0\n> print draw 1003\ndraw 1003: 46 items"),
            std::string::npos)
      << run.transcript;
  // ln 200: s 2.5; the rising main diagonal at α 30 from (100, 250) to (900, 750).
  EXPECT_NE(run.transcript.find("line 100.00 250.00 900.00 750.00"), std::string::npos) << run.transcript;
}

// ------------------------------------------------------------------ the figures

using CouplingPreview = PreviewTest;

// The lines drawn, as (x1, y1, x2, y2).
std::vector<std::vector<double>> lines_of(const std::vector<DrawOp>& ops) {
  std::vector<std::vector<double>> out;
  for (const DrawOp& op : ops) out.push_back(op.v);
  return out;
}

TEST_F(CouplingPreview, TheBeamTakesTheScaleOfItsSpan) {
  struct Span {
    int ln;
    double yb, yt;
  };
  // h 600: ln 500 gives s 1; ln 2000 s 0.25; ln 0 and (mended) ln 1 s 1.
  const Span cases[] = {{500, 200, 800}, {2000, 425, 575}, {0, 200, 800}, {1, 200, 800}};
  for (const Span& c : cases) {
    SCOPED_TRACE(c.ln);
    FIGLBX0(600, 30.0f, c.ln);
    const auto l = lines_of(of_kind(DrawKind::Line));
    ASSERT_GE(l.size(), 6u);
    EXPECT_NEAR(l[0][1], c.yb, kTol);
    EXPECT_NEAR(l[1][1], c.yt, kTol);
    EXPECT_NEAR(l[2][3], c.yt, kTol);
  }
}

TEST_F(CouplingPreview, DiagonalsFollowTheAngle) {
  // α 30: u = 200, w = 225 for the concentrated diagonals.
  FIGLBX(600, 30.0f, 1000);
  auto l = lines_of(of_kind(DrawKind::Line));
  ASSERT_GE(l.size(), 4u);
  const std::vector<double> first = l[l.size() - 4];
  EXPECT_NEAR(first[0], 100, kTol);
  EXPECT_NEAR(first[1], 250, kTol);
  EXPECT_NEAR(first[2], 950, kTol);
  EXPECT_NEAR(first[3], 675, kTol);
  // v = 250 for the crossing diagonals.
  FIGLBCC(600, 30.0f, 1000);
  l = lines_of(of_kind(DrawKind::Line));
  ASSERT_GE(l.size(), 8u);
  const std::vector<double> main = l[l.size() - 8];
  EXPECT_NEAR(main[1], 250, kTol);
  EXPECT_NEAR(main[3], 750, kTol);
}

// The depth stands upright in the right pier, left of its break line's tip, in the
// middle of the widest stretch that the bars leave it, or, where that is too short for
// its digits, in the beam's right end; the span under the beam, or over its soffit where
// the beam comes down too far for it.
TEST_F(CouplingPreview, SizesStandWhereTheBarsLeaveThemRoom) {
  struct Case {
    const char* name;
    void (*figure)(int, float, int);
    int h;
    float alpha;
    int ln;
    double depth_x, depth_y, span_y;
  };
  const Case cases[] = {
      // The crossing bars leave the pier 429 to 571 (the half diagonals at 414 and
      // 586 where they enter it, and 15 either side).
      {"905 h 600, 30°", FIGLBCC, 600, 30.0f, 1000, 870, 500, 70},
      {"906 h 600, 45°", FIGLBX, 600, 45.0f, 1000, 866, 500, 70},
      // A beam twice as deep as its span is drawn 780 deep, between the piers' cut ends
      // (soffit at 110): the bars at 27.5° leave the pier room for four digits in its
      // middle, and the span stands under the soffit at 60.
      {"906 h 2000, 27.5°", FIGLBX, 2000, 27.5f, 1000, 866, 500, 60},
  };
  for (const Case& c : cases) {
    c.figure(c.h, c.alpha, c.ln);
    const auto numbers = of_kind(DrawKind::IntegerText);
    ASSERT_EQ(numbers.size(), 2u) << c.name;
    expect_op(numbers[0], DrawKind::IntegerText, {500, c.span_y, static_cast<double>(c.ln)}, c.name);
    expect_op(numbers[1], DrawKind::IntegerText, {c.depth_x, c.depth_y, static_cast<double>(c.h)}, c.name, 0.5);
    EXPECT_DOUBLE_EQ(numbers[1].gs.text_angle, 90.0) << c.name;
  }
}

class CouplingBookPicture : public CalculationFixture {};

TEST_F(CouplingBookPicture, TheElevationByTheSpan) {
  // ln 2000: t 0.025; h 600: hh 15, k 7: edges at 43 and 57, pier faces 33 long.
  TEXFIGLBX0(600, 30.0f, 2000);
  // Mended: ln 1 takes t 0.1 whatever was drawn before (h 200: k 10).
  TEXFIGLBX0(200, 30.0f, 1);
  // Mended: a deep beam on a short span (906, h 1000, ln 600) keeps k at 39.
  TEXFIGLBX0(1000, 30.0f, 600);
  const std::vector<std::string> b = book();
  ASSERT_EQ(b.size(), 3u * 29u);
  EXPECT_EQ(b[2], "\\put( 25,     43){\\line(1,0){ 50}}");
  EXPECT_EQ(b[3], "\\put( 25, 57){\\line(1,0){ 50}}");
  EXPECT_EQ(b[4], "\\put( 25,     57){\\line(0,1){ 33}}");
  EXPECT_EQ(b[29 + 2], "\\put( 25,     40){\\line(1,0){ 50}}");
  EXPECT_EQ(b[58 + 2], "\\put( 25,     11){\\line(1,0){ 50}}");
  EXPECT_EQ(b[58 + 4], "\\put( 25,     89){\\line(0,1){  1}}");
}

TEST_F(CouplingBookPicture, The905PictureIsOfAFixedBeamWithItsOwnLabels) {
  TEXFIGLBCC(600, 45.0f, 1000);
  const std::vector<std::string> b = book();
  EXPECT_EQ(b[0], "\\begin{picture}(120,120)(-10,-10)");
  EXPECT_EQ(b[3], "\\put( 25,     33){\\line(1,0){ 50}}");
  EXPECT_EQ(b[4], "\\put( 25, 67){\\line(1,0){ 50}}");
  EXPECT_EQ(b[5], "\\put( 25,     67){\\line(0,1){ 23}}");
  EXPECT_EQ(b[30], "\\put(  40, -10){\\shortstack{1000}}");
  EXPECT_EQ(b[31], "\\put( 100,  50){\\shortstack{ 600}}");
  EXPECT_EQ(b.back(), "\\ \\\\[9pt]");
}

}  // namespace
}  // namespace zoq::test::coupling_cross_diagonal_test

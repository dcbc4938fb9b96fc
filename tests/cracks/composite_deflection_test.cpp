// Module 808, the deflection of a two-stage composite beam, from the menu item to its
// files: dialog 139 under 808's title, the calculate button, the two deflections and the
// verdict, the brief report, the book and the input data file, each compared with its
// golden file; the verdict of a calculation after another, the checks of 808's
// read-back and the stop of the calculation without an h01.
#include "cracks/composite_deflection.h"

#include <gtest/gtest.h>

#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::composite_deflection_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"叠合梁挠度计算.out", "zoq0808.tex", "zoq-0808.TXT"};

// The beam of the worked example: b 250, h1 400, h 600, b'f 600, h'f 100, a 40, C25/C25,
// 400, As 1200, Es 200000, l0 6 m, ψq 0.5, M1Gk 50, M1Qk 30, M2Gk 60, M2Qk 20.
Script beam() {
  Script s;
  s.set(dlg139::kB, 250).set(dlg139::kH1, 400).set(dlg139::kH, 600).set(dlg139::kBf, 600).set(dlg139::kHf, "100");
  s.set(dlg139::kA, 40).set(dlg139::kAs, "1200").set(dlg139::kDeqL0, "6").set(dlg139::kPsi, "0.5");
  s.set(dlg139::kM1g, "50").set(dlg139::kM1q, "30").set(dlg139::kM2g, "60").set(dlg139::kM2q, "20");
  return s;
}

struct Case {
  std::string name;    // also the folder of the golden files
  std::string fields;  // the script lines that fill the dialog
  std::vector<const char*> expect;  // worked values the transcript must show
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// C25: ftk 1.78, Ec 28000, αE 7.143; h01 = 360, h0 = 560, l0 = 6000 mm.
const Case kCases[] = {
    // ρte = 1200 / 50000 = 0.024; M1k = 80, σs1k = 80e6 / (0.87 × 360 × 1200) = 212.86;
    // ψ = 1.1 − 1.157 / 5.109 = 0.8735; h'f = 100 > 72: γ'f = 0.2 × 350 / 250 = 0.28;
    // Bs1 = 2e5 × 1200 × 360² / (1.0045 + 0.2 + 0.5714 / 1.98) = 2.083e13; f1 = 5 × 80e6 ×
    // 6000² / (48 × 2.083e13) = 14.40 ≤ 20; Bs2 = 2e5 × 1200 × 560² / (0.7 + 0.4 + 0.2755)
    // = 5.472e13; Mq = 50 + 60 + 10 = 120; BL = 120 × 5.472e13 / (1.6267 × 50 + 240) =
    // 2.043e13; f2 = 5 × 120e6 × 6000² / (48 × 2.043e13) = 22.02 ≤ 30.
    {"808-worked", beam(),
     {"1025: 均布荷载下预制简支梁跨中挠度fmax=14.40mm", "1026: 使用阶段简支梁跨中挠度Fmax=22.02mm",
      "1028: 预制部分满足Lo/300，叠合后满足Lo/200的要求", " σs1k=   212.86MPa; ψ=   0.8735",
      " 有受压翼缘截面γ\"f=  0.280", " 短期刚度Bs1= 0.2083E+14N·mm^2", " 短期刚度Bs2= 0.5472E+14N·mm^2",
      " Mq=  120.000kN-m;长期刚度BL=  0.204E+14N·mm^2", "; Lo= 6000.mm;"}},
    // As 500: ρte = 500 / 50000 = 0.01 exactly, not raised.
    {"808-rho-te-at-floor",
     beam().set(dlg139::kAs, "500").set(dlg139::kM1g, "20").set(dlg139::kM1q, "10").set(dlg139::kM2g, "20")
         .set(dlg139::kM2q, "10"),
     {"; ρte1= 0.01000\n1050:  预制梁挠度\n", "1028: 预制部分满足Lo/300，叠合后满足Lo/200的要求"}},
    // b 274, M1k 198.58: ψ = 1.0 exactly, no limit line; f1 = 39.13 > 20 fails, f2 = 12.07
    // passes: code 1.
    {"808-psi-one-precast-fails", beam().set(dlg139::kB, 274).set(dlg139::kM1g, "10").set(dlg139::kM1q, "188.58"),
     {" ψ=   1.0000", "1028: 预制部分不满足Lo/300，叠合后满足Lo/200的要求", " fmax > Lo/300= 20.000mm，不满足要求！"}},
    // b'f = b: γ'f = 0.
    {"808-flange-as-wide-as-web", beam().set(dlg139::kBf, 250), {"1025: 均布荷载下预制简支梁跨中挠度fmax=17.13mm"}},
    // h'f = 72 = 0.2 h01 exactly: the measured h'f, γ'f = 72 × 350 / (250 × 360) = 0.28.
    {"808-flange-at-02", beam().set(dlg139::kHf, "72"), {" 有受压翼缘截面γ\"f=  0.280"}},
    // As 1205.6, M1Qk 56.84: f1 = 20.00 = l0/300 exactly, which passes.
    {"808-precast-at-limit", beam().set(dlg139::kAs, "1205.6").set(dlg139::kM1q, "56.84"),
     {" 均布荷载下预制简支梁跨中挠度fmax=  20.00mm\n1050:  fmax ≤ Lo/300= 20.000mm，满足要求！"}},
    // A span of 12 m: "Lo=" in six places; ψ = 0.194 is taken as 0.2; the composite beam
    // against l0/300 of GB 50010 Table 3.4.3 (worked by hand: f2 = 17.04 ≤ 40.00).
    {"808-span-12m",
     beam().set(dlg139::kDeqL0, "12").set(dlg139::kM1g, "12").set(dlg139::kM1q, "8").set(dlg139::kM2g, "15")
         .set(dlg139::kM2q, "5"),
     {"; Lo=12000.mm;", " ψ=   0.2000", "1028: 预制部分满足Lo/300，叠合后满足Lo/300的要求",
      " fmax ≤ Lo/300= 40.000mm，满足要求！"}},
    // The beam of the example over 7.46 m, worked by hand: f1 = 14.40 × (7.46 / 6)² =
    // 22.26 ≤ 7460 / 300 = 24.87; f2 = 5 × 120e6 × 7460² / (48 × 2.0434e13) = 34.04,
    // within l0/200 = 37.30 but beyond the l0/250 = 29.84 of GB 50010 Table 3.4.3.
    {"808-span-746-beyond-l0-250", beam().set(dlg139::kDeqL0, "7.46"),
     {"1025: 均布荷载下预制简支梁跨中挠度fmax=22.26mm", "1026: 使用阶段简支梁跨中挠度Fmax=34.04mm",
      "1028: 预制部分满足Lo/300，叠合后不满足Lo/250的要求", " fmax > Lo/250= 29.840mm，不满足要求！"}},
    // Worked by hand, M2Gk 110 over 6.9 m (M2Gk 200 and As 500 of these cases before pass
    // 0.9 fy, 432.4 and 558.7, and stop now): σsq = 133.0 + 0.833 × 120e6 / (0.87 × 1200 ×
    // 560) = 304.1 ≤ 324; f1 = 14.40 × (6.9 / 6)² = 19.05 ≤ 23.0; Mq = 170, BL = 170 ×
    // 5.472e13 / (1.6267 × 50 + 340) = 2.208e13, f2 = 5 × 170e6 × 6900² / (48 × 2.208e13)
    // = 38.19 > 34.5: code 2.
    {"808-composite-fails", beam().set(dlg139::kM2g, "110").set(dlg139::kDeqL0, "6.9"),
     {"1028: 预制部分满足Lo/300，叠合后不满足Lo/200的要求", " fmax > Lo/200= 34.500mm，不满足要求！"}},
    // Worked by hand from GB 50010 H.0.7-1: b 250, h1 400, h 600, b'f 600 × 100, As 600,
    // C25, 400, M1Gk 60, M1Qk 30, M2Gk 80, M2Qk 40 at ψq 0.5, l0 3 m. x = 360 × 600 / (11.9
    // × 600) = 30.25, M1u = 7140 × 30.25 × (360 − 15.13) = 74.49; 60 ≥ 0.35 M1u: k = 0.833;
    // σs1k = 60e6 / (0.87 × 600 × 360) = 319.28, σs2q = 0.833 × 100e6 / (0.87 × 600 × 560)
    // = 285.08: σsq = 604.4 > 0.9 × 360 = 324, and the calculation stops as 806 stops (the
    // deflections were given, "预制部分满足Lo/300，叠合后满足Lo/200的要求").
    {"808-stress-beyond-09fy",
     beam().set(dlg139::kAs, "600").set(dlg139::kDeqL0, "3").set(dlg139::kM1g, "60").set(dlg139::kM1q, "30")
         .set(dlg139::kM2g, "80").set(dlg139::kM2q, "40"),
     {"1025: σsq= 604.4＞0.9Fy,不满足混凝土规范(H.0.7-1)要求", "1026: \n", " Mu=   74.49kN-m", " σs1k=  319.285; σs2q=  285.076;"}},
    // Worked by hand from GB 50010 9.5.1: the example on h 1100, h1/h = 0.3636 < 0.4: the
    // precast beam must be propped while the layer is cast, which the brief report and the
    // book name, and the third result line beside the verdict, as 806 says it in its own
    // (the verdict stood there alone); σsq = 133.04 + 0.682 × 70e6 / (0.87 × 1200 × 1060) =
    // 176.2 ≤ 324, and the deflections are worked as before.
    // Worked by hand from GB 50010 table 8.5.1: the example with As 150 under M1Gk 5, M1Qk
    // 2, M2Gk 5, M2Qk 2: ρ = 150 / (250 × 600) = 0.100 %, below the larger of 0.20 % and 45
    // × 1.27 / 360 = 0.159 % (C25, HRB400), on the composite section (the precast flange
    // lies in its compression zone). x = 360 × 150 / (11.9 × 600) = 7.56, M1u = 19.24,
    // M1Gk/M1u = 0.26 < 0.35: k = 1; σsq = 5e6 / (0.87 × 150 × 360) + 6e6 / (0.87 × 150 ×
    // 560) = 106.4 + 82.1 = 188.5 ≤ 324; both deflections pass (given without a word).
    {"808-ratio-below-least",
     beam().set(dlg139::kAs, "150").set(dlg139::kM1g, "5").set(dlg139::kM1q, "2").set(dlg139::kM2g, "5")
         .set(dlg139::kM2q, "2"),
     {" σs1k=  106.428; σs2q=   82.102; σsq=  188.530MPa", "1028: 预制部分满足Lo/300，叠合后满足Lo/200的要求;配筋率不足"}},
    {"808-precast-below-04h", beam().set(dlg139::kH, 1100),
     {" h1/h=0.3636<0.4,GB50010-2010第9.5.1条:施工阶段应有可靠的支撑",
      "1028: 预制部分满足Lo/300，叠合后满足Lo/200的要求;h1<0.4h,施工阶段应有可靠支撑\n"}},
    // The example over 8.5 m, worked by hand: f1 = 14.40 × (8.5 / 6)² = 28.90 > 28.33 and
    // f2 = 22.02 × (8.5 / 6)² = 44.20 > l0/250 = 34.0 both fail: code 3.
    {"808-both-fail", beam().set(dlg139::kDeqL0, "8.5"), {"1028: 预制部分不满足Lo/300，叠合后不满足Lo/250的要求"}},
};

class CompositeDeflectionTest : public testing::TestWithParam<Case> {};

TEST_P(CompositeDeflectionTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(Script().menu(40146).str() + c.fields +
                               Script()
                                   .button(dlg139::kCalculate)
                                   .print(dlg::kResult)
                                   .print(dlg::kResult2)
                                   .print(dlg139::kResult3)
                                   .print(dlg139::kReport)
                                   .str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("message:"), std::string::npos) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("cracks", c.name), kFiles);
}

ZOQ_BOOK_CASES(CompositeDeflection, "cracks", kCases);

INSTANTIATE_TEST_SUITE_P(Serviceability, CompositeDeflectionTest, testing::ValuesIn(kCases), CaseName());

// The verdict counts from 0 in every calculation: a failed first stage leaves nothing
// behind for the next one.
TEST(CompositeDeflectionVerdict, NextCalculationStartsAfresh) {
  ProgramRun run = run_program(Script().menu(40146).str() + beam().set(dlg139::kB, 274).set(dlg139::kM1g, "10")
                                   .set(dlg139::kM1q, "188.58").str() +
                               "button 1\nprint 1028\n" + beam().str() + "button 1\nprint 1028\n");
  EXPECT_TRUE(has(run.transcript, "1028: 预制部分不满足Lo/300，叠合后满足Lo/200的要求\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1028: 预制部分满足Lo/300，叠合后满足Lo/200的要求\n")) << run.transcript;
}

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"zero M1qk", "set 1019 0\n", {"message: 错误！: M1q 不能≤ 0 ！"}, false},
    {"b of a rectangle too wide for the book", "set 1059 10000\nset 1089 0\nset 1065 0\n",
     {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！"}, false},
    {"zero span", "set 1064 0\n", {"message: 错误！: L0 不能≤ 0 ！"}, false},
    {"span too wide for the file", "set 1064 10000\n", {"message: 错误！: 输入的L0太大 ！"}, false},
    // h01 = h1 - a carries the first stage.
    {"a equal to h1", "set 1042 400\n", {"message: 错误！: h1必须大于 a ！"}, false},
    {"blank a", "set 1042\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"ψq above 1", "set 1015 1.01\n", {"message: 错误！: ψ 不能＞ 1 ！"}, false},
    {"C60 cast on site", "pick 1037 9\n", {}, true},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(40146).str() + beam().str() + c.fields +
                               Script().button(dlg139::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(CompositeDeflection, kInputCases, check_read_back);

// ------------------------------------------------------------------ the dialog

TEST(CompositeDeflectionDialog, TitleFieldsAndTheViewItem) {
  ProgramRun run = run_program(
      "menu 40147\nmenu 40146\nprint title\nprint size\nprint 1038\nprint state 1057\nprint 1075\nprint 1037\n"
      "print state 1019\nprint draw 1003\n" +
      beam().str() + "pick 1037 5\nbutton 1\nbutton 2\nmenu 40146\nprint 1037\nprint 1019\nprint 1064\n"
                     "button 2\nmenu 40147\nprint window\n");
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到文件 叠合梁挠度计算.out  请重新选择路径。"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到报告：叠合梁挠度计算.out！\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-808叠合梁挠度验算\n> print size\nsize: 180\n> print 1038\n1038: \n> print state 1057\n"
                  "state 1057: 3\n> print 1075\n1075: l0/m\n> print 1037\n1037: C25\n> print state 1019\nstate 1019: 1\n"
                  "> print draw 1003\ndraw 1003: 9 items\n"))
      << run.transcript;
  // Reopened: the cast-in-place grade, M1Qk and the span of the file.
  EXPECT_TRUE(has(run.transcript, "> print 1037\n1037: C40\n> print 1019\n1019: 30.00\n> print 1064\n1064: 6.00\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：叠合梁挠度计算.out\n> print window\n"
                                  "window: 查看详细结果：叠合梁挠度计算.out\n|  b=  250; h1= 400; h= 600;"))
      << run.transcript;
}

// ------------------------------------------------------------------ the calculation

// A precast beam without h01 (a >= h1), should it reach the calculation past the
// read-back, stops with a line in both files and the status line.
class CompositeDeflectionStop : public CalculationFixture {};

TEST_F(CompositeDeflectionStop, NoEffectiveDepthOfThePrecastBeam) {
  kit().add_dialog_resource(dialog139());
  WDialogLoad(139);
  SpVars v;
  v.IB = 250;
  v.IH1 = 400;
  v.IH = 600;
  v.IBF = 600;
  v.HF = 100.0f;
  v.Ia = 400;
  v.ICS = 25;
  v.JCS = 25;
  v.ISS = 400;
  v.AS = 1200.0f;
  v.DEQ = 6.0f;
  v.ES = 200000.0f;
  v.PSI = 0.5f;
  v.XM1g = 50.0f;
  v.XM1q = 30.0f;
  v.XM2g = 60.0f;
  v.XM2q = 20.0f;
  ZOQSPDEF(v);
  std::vector<std::string> report = this->report();
  ASSERT_EQ(report.size(), 4u);
  EXPECT_EQ(report[3], " h1o=h1-a=    0mm≤0, 无法计算！");
  std::vector<std::string> book = this->book();
  ASSERT_GE(book.size(), 2u);
  EXPECT_EQ(book[book.size() - 2], R"($h_{10}=h_1-a_s=    0mm\leq0$,\ 无法计算！\\[9pt])");
  EXPECT_EQ(book.back(), R"(\end{document})");
  std::string status;
  WDialogGetString(dlg::kResult, status);
  EXPECT_EQ(rtrim(status), "h1o=h1-a=0mm≤0, 无法计算！");
}

// The extremes that every field accepts at once (a 50 mm rectangle with h01 = 1 mm and As
// 0.1 mm² under moments of 99999.99 kN·m over 9999.99 m) give bar stresses of some 20
// digits, far beyond 0.9 fy (H.0.7-1), which stop the calculation: written in full, never
// as asterisks. The worked beam over 9999.99 m, whose stresses pass, gives deflections of
// some ten digits, written in full as well.
TEST(CompositeDeflectionBooks, ExtremesOfEveryFieldAtOnce) {
  ProgramRun run = run_program(Script()
                                   .menu(40146)
                                   .set(dlg139::kB, 50)
                                   .set(dlg139::kH1, 50)
                                   .set(dlg139::kH, 50)
                                   .set(dlg139::kBf, 0)
                                   .set(dlg139::kHf, "0")
                                   .set(dlg139::kA, 49)
                                   .set(dlg139::kAs, "0.1")
                                   .set(dlg139::kDeqL0, "9999.99")
                                   .set(dlg139::kPsi, "1")
                                   .set(dlg139::kM1g, "99999.99")
                                   .set(dlg139::kM1q, "99999.99")
                                   .set(dlg139::kM2g, "99999.99")
                                   .set(dlg139::kM2q, "99999.99")
                                   .button(dlg139::kCalculate)
                                   .print(dlg::kResult)
                                   .print(dlg::kResult2)
                                   .str());
  const std::string report = read_bytes(run.file(kFiles.report));
  const std::string book = read_bytes(run.file(kFiles.book));
  EXPECT_TRUE(has(run.transcript, "＞0.9Fy,不满足混凝土规范(H.0.7-1)要求")) << run.transcript;
  EXPECT_FALSE(has(run.transcript, "**")) << run.transcript;
  EXPECT_FALSE(has(report, "**")) << from_gbk(report);
  EXPECT_FALSE(has(book, "**")) << from_gbk(book);
  ProgramRun span = run_program(Script().menu(40146).str() + beam().set(dlg139::kDeqL0, "9999.99").str() +
                                Script().button(dlg139::kCalculate).print(dlg::kResult).print(dlg::kResult2).str());
  const std::string span_report = read_bytes(span.file(kFiles.report));
  const std::string span_book = read_bytes(span.file(kFiles.book));
  EXPECT_TRUE(has(span.transcript, "1026: 使用阶段简支梁跨中挠度Fmax=")) << span.transcript;
  EXPECT_FALSE(has(span.transcript, "**")) << span.transcript;
  EXPECT_FALSE(has(span_report, "**")) << from_gbk(span_report);
  EXPECT_FALSE(has(span_book, "**")) << from_gbk(span_book);
}

}  // namespace
}  // namespace zoq::test::composite_deflection_test

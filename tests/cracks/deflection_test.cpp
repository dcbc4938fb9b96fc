// Module 807, the deflection of flexural members, from the menu item to its files:
// dialog 114 under 807's title, the calculate button, the deflection in the status line,
// the brief report, the book and the input data file, each compared with its golden
// file; the checks of the read-back and the dialog.
#include "cracks/deflection.h"

#include <gtest/gtest.h>

#include <sstream>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/read_back_bounds.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::deflection_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"受弯构件挠度验算.OUT", "zoq0807.tex", "zoq-0807.TXT"};

// The beam of the worked example: b 200, h 500, a 40, C30, As 1256, A's 0, l0 6000, Mq 80
// (Es stays 200000).
Script beam() {
  Script s;
  s.set(dlg114::kB, 200).set(dlg114::kH, 500).set(dlg114::kA, 40).pick(dlg114::kConcrete, 3);
  s.set(dlg114::kAs, "1256").set(dlg114::kAsp, "0").set(dlg114::kL0, 6000).set(dlg114::kMq, "80");
  return s;
}

std::string flanges(const char* bfa, const char* hfa, const char* bf, const char* hf) {
  return Script().set(dlg114::kBfa, bfa).set(dlg114::kHfa, hfa).set(dlg114::kBf, bf).set(dlg114::kHf, hf);
}

struct Case {
  std::string name;    // also the folder of the golden files
  std::string fields;  // the script lines that fill the dialog
  std::vector<const char*> expect;  // worked values the transcript must show
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Ec of C30 is 30000, αE = 6.667, ftk 2.01; h0 = 460, ρ = 1256 / 92000 = 0.01365.
const Case kCases[] = {
    // ρte = 1256 / 50000 = 0.02512; σsq = 80e6 / (0.87 × 460 × 1256) = 159.2; ψ = 1.1 − 1.3065 /
    // 3.998 = 0.773; Bs = 200000 × 1256 × 460² / (0.889 + 0.2 + 0.546) = 3.250e13; θ = 2.0;
    // f = 5 × 80e6 × 6000² / (48 × 1.625e13) = 18.46 mm = l0 / 325.0.
    {"807-worked", beam().str(),
     {"1025: 简支梁跨中挠度Fmax=18.46mm", ")=159.2N/mm^2", ")=0.7732", " 短期刚度Bs= 0.3250E+14N·mm^2",
      " ρ\"/ρ= 0.000 θ=2.000", "=  18.46mm; Fmax=Lo/    325.0"}},
    // A's = As: θ = 1.6; f = 18.46 × 1.6 / 2.0 = 14.77.
    {"807-compression-bars-equal", beam().set(dlg114::kAsp, "1256").str(),
     {" ρ\"/ρ= 1.000 θ=1.600", "1025: 简支梁跨中挠度Fmax=14.77mm"}},
    // A's > As: θ stays 1.6 (GB 50010 7.2.5); it was 1.6 + 0.4 (1 − 1.6) = 1.36.
    {"807-compression-bars-above", beam().set(dlg114::kAsp, "2010").str(),
     {" ρ\"/ρ= 1.600 θ=1.600", "1025: 简支梁跨中挠度Fmax=14.77mm"}},
    // An inverted T, bf 500 × hf 120: Ate = 50000 + 300 × 120 = 86000, ρte = 0.01460;
    // γ'f from the (missing) compression flange is 0; θ = 1.2 × 2.0 = 2.4.
    {"807-inverted-t", beam().str() + flanges("0", "0", "500", "120"),
     {"; ρte= 0.01460", " 有受压翼缘截面γ\"f=  0.000", " 倒T形梁,θ增加20%, θ=    2.400"}},
    // Both flanges: not an inverted T. h'f / h0 = 92 / 460 = 0.2 exactly keeps h'f:
    // γ'f = 92 × 400 / (200 × 460) = 0.400. The wide tension flange 1200 × 150 gives
    // Ate = 200000, ρte = 0.00628, raised to 0.01 for ψ only.
    {"807-both-flanges", beam().str() + flanges("600", "92", "1200", "150"),
     {"; ρte= 0.00628\n1028:  ρte<0.01, 取ρte=0.01\n", " 有受压翼缘截面γ\"f=  0.400", " ρ\"/ρ= 0.000 θ=2.000"}},
    // Worked by hand from GB 50010 Table 3.4.3: the worked beam over 8 m, f = 18.46 × (8 /
    // 6)² = 32.82 beyond l0/250 = 32.0 of a span from 7 m to 9 m (compared with no limit
    // before): named in both files and the result.
    {"807-span-8m-beyond-l0-250", beam().set(dlg114::kL0, 8000).str(),
     {" fmax > Lo/250= 32.000mm，不满足要求！", "1025: 简支梁跨中挠度Fmax=32.82mm;超过限值"}},
    // Worked by hand from GB 50010 table 8.5.1: As 180 on 200 × 500, 0.180 % below 0.20 %,
    // under Mq 15: σsq = 15e6 / (0.87 × 460 × 180) = 208.2, ρte = 0.0036 raised to 0.01, ψ =
    // 1.1 − 1.3065 / 2.082 = 0.4725; ρ = 180 / 92000 = 0.00196, αEρ = 0.01304: Bs = 200000 ×
    // 180 × 460² / (0.5434 + 0.2 + 0.0783) = 9.268e12, B = Bs / 2.0; f = 5 × 15e6 × 6000² /
    // (48 × 4.634e12) = 12.14 ≤ 30.
    {"807-ratio-below-least", beam().set(dlg114::kAs, "180").set(dlg114::kMq, "15").str(),
     {" 受拉钢筋ρ=As/(bh)=0.180%<0.20%,不满足GB50010-2010表8.5.1的最小配筋率",
      "1025: 简支梁跨中挠度Fmax=12.14mm;配筋率不足"}},
    // Mq 70.101: σsq = 70.101e6 / (0.87 × 460 × 1256) = 139.46, ψ = 1.1 − 1.3065 / (0.02512 ×
    // 139.46) = 0.72706, Bs = 200000 × 1256 × 460² / (0.83612 + 0.2 + 0.54609) = 3.3593e13, B =
    // Bs / 2.0; f = 5 × 70.101e6 × 6000² / (48 × B) = 15.6500238 mm in double throughout (15.6500248
    // from the B the calculation holds): 15.65002, where B rounded to single precision after
    // its division by 10^12 gave 15.65003 (the book's line, in its golden file).
    {"807-fmax-in-its-last-digit", beam().set(dlg114::kMq, "70.101").str(),
     {"1025: 简支梁跨中挠度Fmax=15.65mm"}},
    // h'f / h0 = 120 / 460 > 0.2: γ'f = 0.2 × 400 / 200 = 0.400 with h'f taken as 0.2 h0.
    {"807-compression-flange-beyond", beam().str() + flanges("600", "120", "0", "0"),
     {" 有受压翼缘截面γ\"f=  0.400"}},
};

class DeflectionTest : public testing::TestWithParam<Case> {};

TEST_P(DeflectionTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(Script().menu(40143).str() + c.fields +
                               Script().button(dlg114::kCalculate).print(dlg::kResult).print(dlg114::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("message:"), std::string::npos) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("cracks", c.name), kFiles);
}

ZOQ_BOOK_CASES(Deflection, "cracks", kCases);

INSTANTIATE_TEST_SUITE_P(Serviceability, DeflectionTest, testing::ValuesIn(kCases), CaseName());

// GB 50010 table 8.5.1 in 807: As at 0.20 % of the worked beam's 200 × 500 (200.0) and a
// tenth either side, with and without a tension flange 500 × 120 (bh + (bf − b)hf =
// 136000: As 272.0); named where the ratio, worked here, is below 0.20 % alone.
TEST(DeflectionRules, LeastRatioOfTheTensionBars) {
  struct Section {
    std::string flanges;
    double area, at;
  };
  const Section sections[] = {{"", 100000.0, 200.0}, {flanges("0", "0", "500", "120"), 136000.0, 272.0}};
  int named = 0;
  for (const Section& c : sections) {
    for (const double as : {c.at - 0.1, c.at, c.at + 0.1}) {
      std::ostringstream typed;
      typed << as;
      SCOPED_TRACE("area " + std::to_string(c.area) + " As " + typed.str());
      const bool expected = as < 0.002 * c.area;
      const ProgramRun run = run_in_process(Script().menu(40143).str() + beam().set(dlg114::kMq, "15").str() +
                                            c.flanges + Script().set(dlg114::kAs, typed.str())
                                                            .button(dlg114::kCalculate).print(dlg::kResult).str());
      const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
      EXPECT_EQ(has(report, "%<0.20%,不满足GB50010-2010表8.5.1的最小配筋率"), expected) << report;
      EXPECT_EQ(has(run.transcript, ";配筋率不足"), expected) << run.transcript;
      named += expected ? 1 : 0;
    }
  }
  EXPECT_EQ(named, 2);
}

// GB 50010 Table 3.4.3 in 807: the span either side of 7 m and 9 m, where the limit
// passes from l0/200 to l0/250 and to l0/300; the deflection is held to the limit of its
// span (f ≤ l0/n met), the limit worked here.
TEST(DeflectionRules, LimitOfTheSpan) {
  for (const int l0 : {6999, 7000, 9000, 9001}) {
    SCOPED_TRACE(l0);
    const int n = l0 < 7000 ? 200 : l0 <= 9000 ? 250 : 300;
    const ProgramRun run = run_in_process(Script().menu(40143).str() + beam().set(dlg114::kL0, l0).str() +
                                          Script().button(dlg114::kCalculate).print(dlg::kResult).str());
    const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
    EXPECT_TRUE(has(report, " fmax " + std::string(has(report, "不满足要求") ? ">" : "≤") + " Lo/" + std::to_string(n) + "="))
        << report;
    EXPECT_EQ(has(run.transcript, ";超过限值"), has(report, "，不满足要求！"))
        << run.transcript;
  }
}

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    // Mq and the bar areas were not tested: As = 0 gave no finite ρ, σsq or Bs.
    {"zero moment", "set 1007 0\n", {"message: 错误！: M 不能≤ 0 ！"}, false},
    {"moment too wide for the file", "set 1007 100000000\n", {"message: 错误！: 输入的M太大 ！"}, false},
    {"blank A's", "set 1015\n", {"message: 错误！: A's不能< 0 ！"}, false},
    {"A's that the file keeps as 0", "set 1015 0.04\n", {"message: 错误！: 输入的A's太小 ！"}, false},
    {"zero As", "set 1017 0\n", {"message: 错误！: AS不能≤ 0 ！"}, false},
    {"As too wide for the file", "set 1017 10000000\n", {"message: 错误！: 输入的AS太大 ！"}, false},
    {"zero span", "set 1042 0\n", {"message: 错误！: 跨度不能≤0！"}, false},
    {"h below the least", "set 1089 49\n", {"message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    // The book writes the sizes in four digits, its picture the flanges too.
    {"h too wide for the book", "set 1089 10000\n", {"message: 错误！: 输入的 h 不能大于允许值 9999 mm！"}, false},
    {"flange too wide for the book", "set 1043 10000\nset 1046 100\n", {"message: 错误！: 输入的翼缘尺寸太大 ！"}, false},
    {"compression flange without height", "set 1021 600\n", {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"tension flange without width", "set 1046 100\n", {"message: 错误！: bf与hf应同为0或同＞0！"}, false},
    {"blank flange height", "set 1023\n", {"message: 错误！: 翼缘尺寸不能< 0 ！"}, false},
    {"C20 only informs", "pick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"zero a", "set 1057 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", "set 1057\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a equal to h", "set 1057 500\n", {"message: 错误！: h必须大于 a ！"}, false},
    {"a too wide for the file", "set 1089 2000\nset 1057 1000\n", {"message: 错误！: 输入的 a 不能大于允许值 999 mm！"},
     false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(40143).str() + beam().str() + c.fields +
                               Script().button(dlg114::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(Deflection, kInputCases, check_read_back);

// Each flange size at the bound that its message states, and a step either side, on the
// beam of the worked example (b 200, h 500): the messages refuse a flange narrower than
// the web and flanges higher than the section, so that a flange as wide as the web and
// flanges as high as the section calculate.
const char* const kHigher[] = {"message: 错误！: 翼缘厚度不得大于截面高度！", "message: 错误！: 翼缘总厚度不得大于截面高度！"};
const MessageBound kBounds[] = {
    {"b'f against b", dlg114::kBfa, 200, 1, Refuses::Below, {"message: 错误！: 翼缘宽度不得小于腹板宽度！"},
     Script().set(dlg114::kHfa, "80")},
    {"bf against b", dlg114::kBf, 200, 1, Refuses::Below, {"message: 错误！: 翼缘宽度不得小于腹板宽度！"},
     Script().set(dlg114::kHf, "100")},
    {"h'f against h", dlg114::kHfa, 500, 1, Refuses::Above, {kHigher[0], kHigher[1]}, Script().set(dlg114::kBfa, "600")},
    {"hf against h", dlg114::kHf, 500, 1, Refuses::Above, {kHigher[0], kHigher[1]}, Script().set(dlg114::kBf, "500")},
    {"hf against h less h'f of 250", dlg114::kHf, 250, 1, Refuses::Above,
     {"message: 错误！: 翼缘总厚度不得大于截面高度！"},
     Script().set(dlg114::kBfa, "600").set(dlg114::kHfa, "250").set(dlg114::kBf, "600")},
};
const std::vector<BoundCase> kBoundCases = bound_cases(kBounds);

void check_bound(const BoundCase& c) {
  ProgramRun run = run_program(Script().menu(40143).str() + beam().str() + c.fields +
                               Script().button(dlg114::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
  if (c.calculated) {
    EXPECT_TRUE(has(run.transcript, "1025: 简支梁跨中挠度Fmax=")) << run.transcript;
  }
}
ZOQ_CASE_TESTS(DeflectionBounds, AtTheBoundOfTheMessage, kBoundCases, check_bound);

// 807 shows dialog 114 under its own title, without the crack-width fields.
TEST(DeflectionDialog, TitleHiddenFieldsAndDefaults) {
  ProgramRun run = run_program(
      "menu 40143\nprint title\nprint size\nprint 1032\nprint 1030\nprint 1058\nprint 1071\nprint 1039\nprint 1075\n"
      "print state 1059\nprint state 1064\nprint state 1065\nprint state 1060\nprint 1086\nprint 1089\nprint 1035\n"
      "print 1036\nprint 1042\nprint 1057\nprint draw 1003\n");
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-807受弯构件挠度验算\n> print size\nsize: 178\n> print 1032\n1032: \n> print 1030\n1030: \n"
                  "> print 1058\n1058: \n> print 1071\n1071: \n> print 1039\n1039: \n> print 1075\n1075: \n"
                  "> print state 1059\nstate 1059: 3\n> print state 1064\nstate 1064: 3\n> print state 1065\n"
                  "state 1065: 3\n> print state 1060\nstate 1060: 3\n> print 1086\n1086: 250\n> print 1089\n1089: 500\n"
                  "> print 1035\n1035: C25\n> print 1036\n1036: 200000\n> print 1042\n1042: 4000\n> print 1057\n"
                  "1057: 40\n> print draw 1003\ndraw 1003: 3 items\n"))
      << run.transcript;
}

TEST(DeflectionDialog, ReopensWithTheInputDataFile) {
  ProgramRun run = run_program("menu 40143\n" + beam().str() + flanges("600", "92", "1200", "150") +
                               "pick 1035 13\nbutton 1\nbutton 2\nmenu 40143\nprint 1021\nprint 1023\nprint 1043\n"
                               "print 1046\nprint 1007\nprint 1015\nprint 1017\nprint 1035\nprint 1042\n");
  EXPECT_TRUE(has(run.transcript, "> print 1021\n1021: 600.\n> print 1023\n1023: 92.0\n> print 1043\n1043: 1200.\n"
                                  "> print 1046\n1046: 150.0\n> print 1007\n1007: 80.000\n> print 1015\n1015: 0.0\n"
                                  "> print 1017\n1017: 1256.0\n> print 1035\n1035: C80\n> print 1042\n1042: 6000\n"))
      << run.transcript;
}

TEST(DeflectionDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program("menu 40144\nmenu 40143\n" + beam().str() +
                               "button 1\nbutton 1124\nprint size\nset 1043 500\nprint size\nprint 1025\n"
                               "print draw 1003\nbutton 2\nmenu 40144\nprint window\n");
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到报告：受弯构件挠度验算.out！\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "size: 350\n> set 1043 500\n> print size\nsize: 178\n> print 1025\n"
                                  "1025: 等待计算。。。\n> print draw 1003\ndraw 1003: 3 items\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：受弯构件挠度验算.out\n> print window\n"
                                  "window: 查看详细结果：受弯构件挠度验算.out\n|  b= 200; h=  500;"))
      << run.transcript;
}

// The extremes that every field accepts at once (a 50 mm beam with h0 = 1 mm and As
// 0.1 mm² under Mq 9999999 kN·m over a span of 9999999 mm) give a deflection of some
// 24 digits: written in full, never as asterisks.
TEST(DeflectionBooks, ExtremesOfEveryFieldAtOnce) {
  ProgramRun run = run_program(Script()
                                   .menu(40143)
                                   .set(dlg114::kB, 50)
                                   .set(dlg114::kH, 50)
                                   .set(dlg114::kA, 49)
                                   .set(dlg114::kAs, "0.1")
                                   .set(dlg114::kAsp, "0")
                                   .set(dlg114::kL0, 9999999)
                                   .set(dlg114::kMq, "9999999")
                                   .button(dlg114::kCalculate)
                                   .print(dlg::kResult)
                                   .str());
  const std::string report = read_bytes(run.file(kFiles.report));
  const std::string book = read_bytes(run.file(kFiles.book));
  EXPECT_TRUE(has(run.transcript, "1025: 简支梁跨中挠度Fmax=")) << run.transcript;
  EXPECT_FALSE(has(run.transcript, "**")) << run.transcript;
  EXPECT_FALSE(has(report, "**")) << from_gbk(report);
  EXPECT_FALSE(has(book, "**")) << from_gbk(book);
}

}  // namespace
}  // namespace zoq::test::deflection_test

// Module 806, the bar stresses and crack width of a two-stage composite beam, from the
// menu item to its files: dialog 139, the calculate button, the three result lines,
// the brief report, the book and the input data file, each compared with its golden
// file; the checks of the read-back, the dialog in both modes and what 808 is handed.
#include "cracks/composite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::composite_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"叠合梁裂缝宽计算.out", "zoq0806.tex", "zoq-0806.TXT"};

// The beam of the worked example: b 250, h1 400, h 1000, b'f 600, h'f 100, C25, 400,
// Es 200000, a 40, cover 25, As 1500, deq 20, ψq 0.5, M1gk 50, M2gk 100, M2qk 80.
Script beam() {
  Script s;
  s.set(dlg139::kB, 250).set(dlg139::kH1, 400).set(dlg139::kH, 1000).set(dlg139::kBf, 600).set(dlg139::kHf, "100");
  s.set(dlg139::kA, 40).set(dlg139::kCover, 25).set(dlg139::kAs, "1500").set(dlg139::kDeqL0, "20");
  s.set(dlg139::kPsi, "0.5").set(dlg139::kM1g, "50").set(dlg139::kM2g, "100").set(dlg139::kM2q, "80");
  return s;
}

struct Case {
  std::string name;    // also the folder of the golden files
  std::string fields;  // the script lines that fill the dialog
  std::vector<const char*> expect;  // worked values the transcript must show
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// C25: fc 11.9, ftk 1.78, α1 1.0; bars 400: fy 360, ξb 0.518; h01 = 360, h0 = 960.
const Case kCases[] = {
    // 11.9 × 600 × 100 / 360 = 1983 ≥ 1500: first type, x = 360 × 1500 / (11.9 × 600) = 75.63,
    // M1u = 7140 × 75.63 × (360 − 37.82) = 173.98 kN·m; 50 < 0.35 M1u: k = 1.0;
    // σs1k = 50e6 / (0.87 × 1500 × 360) = 106.4; M2q = 100 + 0.5 × 80 = 140, σs2q = 140e6 /
    // (0.87 × 1500 × 960) = 111.75; σsq = 218.2 < 324; ρte1 = 0.030, ρte = 0.012;
    // ψ = 1.1 − 1.157 / (3.193 + 1.341) = 0.845; wmax = 2 × 0.845 × 218.18 / 200000 ×
    // (47.5 + 53.33) = 0.1859.
    {"806-worked", beam(),
     {"1025: σsq= 218.2≤0.9Fy,满足混凝土规范(H.0.7-1)要求", "1026: σs1k=106.4N/mm^2,ψ=0.845,Wmax=   0.1859mm",
      " x=  75.63mm; 中和轴在翼缘内", " Mu=  173.98kN-m,M1gk/Mu= 0.287", " 0.5(1+h1/h)=0.700; 取=1.000;",
      "σs1k=  106.428; σs2q=  111.750;", " ρte1=0.0300; ρte=0.0120;", "=   0.1859mm"}},
    // Worked by hand from GB 50010 H.0.7 and 6.2.10: a precast flange 600 × 250 and As
    // 4000 under M1gk 128. 7140 × 250 / 360 = 4958 ≥ 4000, the first type; x = 360 × 4000 /
    // 7140 = 201.68 > ξb h01 = 0.518 × 360 = 186.48, held there: M1u = 7140 × 186.48 ×
    // (360 − 93.24) = 355.18 (373.19 with the whole x before); 128 ≥ 0.35 × 355.18 = 124.31:
    // k = 0.7 (1.0 before); σs1k = 128e6 / (0.87 × 4000 × 360) = 102.17, σs2q = 0.7 ×
    // 140e6 / (0.87 × 4000 × 960) = 29.33 (41.91), σsq = 131.5; ρte1 = 0.08, ρte = 0.032,
    // ψ = 1.1 − 1.157 / (8.174 + 0.939) = 0.973; wmax = 2 × 0.973 × 131.5 / 200000 × (47.5
    // + 20) = 0.0864 (0.0952).
    {"806-flange-beyond-xib", beam().set(dlg139::kHf, "250").set(dlg139::kAs, "4000").set(dlg139::kM1g, "128"),
     {" Mu=  355.18kN-m,M1gk/Mu= 0.360", " 0.5(1+h1/h)=0.700; 取=0.700;", "σs2q=   29.334;", "=   0.0864mm"}},
    // M1gk 61 ≥ 0.35 × 173.98 = 60.89: k = 0.5 (1 + 400/1000) = 0.7, σs2q = 0.7 × 140e6 /
    // 1252800 = 78.22.
    {"806-k-raised", beam().set(dlg139::kM1g, "61"),
     {" 0.5(1+h1/h)=0.700; 取=0.700;", "σs2q=   78.225;"}},
    // M1gk 60.88 < 60.89: k stays 1.0.
    {"806-k-just-below", beam().set(dlg139::kM1g, "60.88"), {" 0.5(1+h1/h)=0.700; 取=1.000;"}},
    // M2q = 250 + 50 = 300: σs2q = 239.46, σsq = 345.9 ≥ 0.9 × 360: the check fails.
    {"806-check-fails", beam().set(dlg139::kM2g, "250").set(dlg139::kM2q, "100"),
     {"1025: σsq= 345.9＞0.9Fy,不满足混凝土规范(H.0.7-1)要求", "1026: \n", "1028: \n"}},
    // h = h1: h0 = h01 = 360, k = 0.5 (1 + 1) = 1.
    {"806-h-equal-to-h1", beam().set(dlg139::kH, 400).set(dlg139::kM2g, "40").set(dlg139::kM2q, "20"),
     {" h1= 400; h= 400; a=40; h1o= 360.; ho= 360.;"}},
    // A precast beam without flange (b'f = h'f = 0): the rectangular branch, x = 360 × 1500 /
    // (11.9 × 250) = 181.5 < 0.518 × 360 = 186.5.
    {"806-rectangular", beam().set(dlg139::kBf, 0).set(dlg139::kHf, "0"),
     {" x=181.51mm; ξ= 0.504; ξb= 0.518", "1026: σs1k=106.4N/mm^2"}},
    // b'f = b and over-reinforced: x = 360 × 2000 / 2975 = 242.0 > 186.5, taken as ξb h01.
    {"806-flange-as-wide-as-web", beam().set(dlg139::kBf, 250).set(dlg139::kAs, "2000"),
     {" x=242.02mm; ξ= 0.672＞ξb= 0.518;取ξ=ξb"}},
    // b'f 400 × 60: 11.9 × 400 × 60 / 360 = 793 < 3000: the web, Mu2 = 11.9 × 150 × 60 × 330
    // = 35.34 kN·m, x = (1080000 − 107100) / 2975 = 327.0 > 186.5, limited.
    {"806-web", beam().set(dlg139::kBf, 400).set(dlg139::kHf, "60").set(dlg139::kAs, "3000"),
     {"; 中和轴在腹板内", "; 翼缘Mu2=   35.3kN·m"}},
    // Worked by hand from GB 50010 H.0.7-1 (σsq ≤ 0.9fy): h 600, As 1200 under M1gk 51.99,
    // M2gk 120.26, M2qk 20. x = 360 × 1200 / (11.9 × 600) = 60.50 in the flange, M1u =
    // 7140 × 60.50 × (360 − 30.25) = 142.45; 51.99 ≥ 0.35 M1u: k = 0.5 × (1 + 400/600) =
    // 0.833; σs1k = 51.99e6 / (0.87 × 1200 × 360) = 138.33, σs2q = 0.833 × 130.26e6 / (0.87
    // × 1200 × 560) = 185.67: σsq = 324.00 = 0.9 × 360, which the clause's ≤ passes (it
    // failed). ρte1 = 0.024, ρte = 0.016, ψ = 1.1 − 1.157 / (3.320 + 2.971) = 0.916; wmax =
    // 2.0 × 0.916 × 324.0 / 200000 × (47.5 + 66.67) = 0.3389.
    {"806-stress-at-09fy",
     beam().set(dlg139::kH, 600).set(dlg139::kAs, "1200").set(dlg139::kM1g, "51.99").set(dlg139::kM2g, "120.26")
         .set(dlg139::kM2q, "20"),
     {"1025: σsq= 324.0≤0.9Fy,满足混凝土规范(H.0.7-1)要求", " Mu=  142.45kN-m", " 0.5(1+h1/h)=0.833; 取=0.833;",
      "1026: σs1k=138.3N/mm^2,ψ=0.916,Wmax=   0.3389mm"}},
    // Worked by hand from GB 50010 9.5.1: a precast beam of 300 under the composite 1000,
    // h1/h = 0.3000 < 0.4, must be propped while the layer is cast; the two stages are
    // worked as before (x = 75.63, M1u = 7140 × 75.63 × (260 − 37.82) = 119.98, 50 ≥
    // 41.99: k = 0.650; σsq = 147.36 + 72.64 = 220.0, wmax 0.1788), with the clause named in
    // both files and in the third result line (it was taken without a word).
    {"806-precast-below-04h", beam().set(dlg139::kH1, 300),
     {" h1/h=0.3000<0.4,GB50010-2010第9.5.1条:施工阶段应有可靠的支撑", "1028: h1<0.4h,施工阶段应有可靠支撑",
      "=   0.1788mm"}},
    // Worked by hand from GB 50010 4.1.2 (400 MPa and above: not below C25): bars of 500 in
    // C25, refused before, are taken: fy 435, x = 435 × 1500 / 7140 = 91.39 in the flange,
    // M1u = 7140 × 91.39 × (360 − 45.69) = 205.09, 50 < 71.78: k = 1.0; σsq = 106.43 +
    // 111.75 = 218.2 ≤ 0.9 × 435 = 391.5.
    {"806-hrb500-in-c25", beam().pick(dlg139::kSteel, 3),
     {" Mu=  205.09kN-m", "1025: σsq= 218.2≤0.9Fy,满足混凝土规范(H.0.7-1)要求"}},
    // As 400: ρte1 = 400 / 50000 = 0.008 and ρte = 400 / 125000 = 0.0032, both raised.
    // Worked by hand from GB 50010 table 8.5.1: ρ = 400 / (250 × 1000) = 0.160 %, below the
    // larger of 0.20 % and 45 × 1.27 / 360 = 0.159 % (C25, HRB400) on the composite section,
    // named in both files and the third result line (806 never stated it).
    {"806-rho-floor", beam().set(dlg139::kAs, "400").set(dlg139::kM2g, "20").set(dlg139::kM2q, "10")
                          .set(dlg139::kM1g, "10"),
     {" ρte1=0.0100; ρte=0.0100;", "1028: 配筋率不足\n"}},
};

class CompositeTest : public testing::TestWithParam<Case> {};

TEST_P(CompositeTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(Script().menu(40070).str() + c.fields +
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

ZOQ_BOOK_CASES(Composite, "cracks", kCases);

INSTANTIATE_TEST_SUITE_P(Serviceability, CompositeTest, testing::ValuesIn(kCases), CaseName());

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"ψq of 0", "set 1015 0\n", {"message: 错误！: ψ 不能≤ 0 ！"}, false},
    {"ψq above 1", "set 1015 1.01\n", {"message: 错误！: ψ 不能＞ 1 ！"}, false},
    {"ψq of 1", "set 1015 1\n", {}, true},
    {"zero M1gk", "set 1017 0\n", {"message: 错误！: M1g 不能≤ 0 ！"}, false},
    {"M1gk too wide for the file", "set 1017 100000\n", {"message: 错误！: 输入的M1g太大 ！"}, false},
    {"zero M2gk", "set 1021 0\n", {"message: 错误！: M2g 不能≤ 0 ！"}, false},
    {"blank M2qk", "set 1023\n", {"message: 错误！: M2q 不能≤ 0 ！"}, false},
    {"zero As", "set 1043 0\n", {"message: 错误！: AS 不能≤ 0 ！"}, false},
    {"h'f that the file keeps as 0", "set 1065 0.04\n", {"message: 错误！: 输入的翼缘厚度太小 ！"}, false},
    // The book and its picture write the sizes in four digits, the brief report c in three.
    {"h too wide for the book", "set 1119 10000\n", {"message: 错误！: 输入的 h 不能大于允许值 9999 mm！"}, false},
    {"b'f too wide for the book", "set 1089 10000\n", {"message: 错误！: 输入的 b'f 不能大于允许值 9999 mm！"}, false},
    {"cover too wide for the lines", "set 1057 1000\n", {"message: 错误！: 输入的 c 不能大于允许值 999 mm！"}, false},
    {"b below the least", "set 1059 40\n",
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    {"h1 below the least", "set 1086 49\n",
     {"message: 错误！: 输入的 h1 不能小于允许值 50 mm！"}, false},
    {"h below h1", "set 1119 399\n", {"message: 错误！: h 不能≤ h1 ！"}, false},
    {"flange narrower than the web", "set 1089 200\n", {"message: 错误！: 翼缘宽度不得小于腹板宽度！"}, false},
    {"flange higher than h1", "set 1065 401\n", {"message: 错误！: 翼缘厚度不得大于截面高度h1！"}, false},
    // One of the two flange sizes 0 stays refused; both 0 is the rectangular beam.
    {"flange width without height", "set 1065 0\n", {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"flange height without width", "set 1089 0\n",
     {"message: 错误！: 翼缘宽度不得小于腹板宽度！", "message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"blank flange height", "set 1065\n", {"message: 错误！: 翼缘厚度不能< 0 ！"}, false},
    // GB 50010 4.1.2: bars of 400 MPa and above ask at least C25.
    {"500 bars in C25 pass", "pick 1036 3\n", {}, true},
    {"400 bars in C20", "pick 1035 1\npick 1036 2\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"335 bars in C20 only informs", "pick 1035 1\npick 1036 1\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"zero deq", "set 1064 0\n", {"message: 错误！: Deq 不能≤ 0 ！"}, false},
    {"zero cover", "set 1057 0\n", {"message: 错误！: 纵筋净保护层厚度不能是 0 ！"}, false},
    {"blank cover", "set 1057\n", {"message: 错误！: 纵筋净保护层厚度不能小于 0 ！"}, false},
    {"zero a", "set 1042 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", "set 1042\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    // a >= h1 left h01 <= 0 in σs1k.
    {"a equal to h1", "set 1042 400\n", {"message: 错误！: h1必须大于 a ！"}, false},
    {"a beyond h1", "set 1042 500\n", {"message: 错误！: h1不能小于 a ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(40070).str() + beam().str() + c.fields +
                               Script().button(dlg139::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(Composite, kInputCases, check_read_back);

// ------------------------------------------------------------------ H.0.7-1 and 9.5.1

// The beam of the worked example in 806, or in 808 with the span l0 6 m and M1Qk 10 in
// place of deq and the cover, which 808 has not.
Script composite_beam(int module) {
  Script s;
  s.set(dlg139::kB, 250).set(dlg139::kH1, 400).set(dlg139::kH, 1000).set(dlg139::kBf, 600).set(dlg139::kHf, "100");
  s.set(dlg139::kA, 40).set(dlg139::kAs, "1500").set(dlg139::kPsi, "0.5").set(dlg139::kM1g, "50");
  s.set(dlg139::kM2g, "100").set(dlg139::kM2q, "80");
  if (module == 806) {
    s.set(dlg139::kCover, 25).set(dlg139::kDeqL0, "20");
  } else {
    s.set(dlg139::kDeqL0, "6").set(dlg139::kM1q, "10");
  }
  return s;
}

// GB 50010 H.0.7-1, σsq = σs1k + σs2q ≤ 0.9 fy, in 806 and in 808, at 0.9 fy and a step
// of M2Gk either side, on h 600, As 1200 (C25, 400, the flange 600 × 100): M1u of the
// precast section (6.2.10, the neutral axis in the flange), k of H.0.7-3, σs1k of H.0.7-2
// and σs2q of H.0.7-3 are worked here in single precision, as the modules work them. 806
// goes on to its crack width where the check passes, 808 to its deflections; both stop
// where it fails.
TEST(CompositeBarStress, AtNinetyPerCentOfFy) {
  const float fc = 11.9f, fy = 360.0f, As = 1200.0f, h01 = 360.0f, h0 = 560.0f, m1g = 51.99f;
  const float x = fy * As / (fc * 600.0f);
  const float mu = fc * 600.0f * x * (h01 - 0.5f * x) / 1.0e6f;
  const float k = m1g >= 0.35f * mu ? 0.5f * (1.0f + 400.0f / 600.0f) : 1.0f;
  int passed = 0, failed = 0;
  for (const int module : {806, 808}) {
    for (const char* m2g : {"120.25", "120.26", "120.27"}) {
      SCOPED_TRACE(std::to_string(module) + " at M2Gk " + m2g);
      const float m2q = std::stof(m2g) + 0.5f * 20.0f;
      const float s1 = 1.0e6f * m1g / (0.87f * As * h01);
      const float s2 = 1.0e6f * k * m2q / (0.87f * As * h0);
      const bool met = s1 + s2 <= 0.9f * fy;
      Script s = composite_beam(module);
      s.set(dlg139::kH, 600).set(dlg139::kAs, "1200").set(dlg139::kM1g, "51.99").set(dlg139::kM2g, m2g);
      s.set(dlg139::kM2q, "20");
      const ProgramRun run = run_in_process(Script().menu(module == 806 ? 40070 : 40146).str() + s.str() +
                                            Script().button(dlg139::kCalculate).print(dlg::kResult).str());
      const std::string report = from_gbk(read_bytes(run.file(module == 806 ? kFiles.report : "叠合梁挠度计算.out")));
      EXPECT_TRUE(has(report, met ? "≤0.9Fy,满足混凝土规范(H.0.7-1)要求" : "＞0.9Fy,不满足混凝土规范(H.0.7-1)要求"))
          << report;
      // A check not met is the result of the calculation.
      if (!met) {
        EXPECT_TRUE(has(run.transcript, "1025: σsq=")) << run.transcript;
      }
      const std::string book = from_gbk(read_bytes(run.file(module == 806 ? kFiles.book : "zoq0808.tex")));
      EXPECT_EQ(has(book, module == 806 ? "w_{max}" : "f_{max}"), met) << book;
      (met ? passed : failed) += 1;
    }
  }
  EXPECT_EQ(passed, 4);
  EXPECT_EQ(failed, 2);
}

// GB 50010 9.5.1: a precast beam lower than 0.4 h is propped while the layer is cast. h1
// of 399, 400 and 401 under h 1000, in 806 and 808: the clause is named below 400 alone,
// in the brief report, the book and the third result line, and the calculation goes on.
TEST(CompositePropping, PrecastHeightAgainstFourTenthsOfH) {
  for (const int module : {806, 808}) {
    for (const int h1 : {399, 400, 401}) {
      SCOPED_TRACE(std::to_string(module) + " with h1 " + std::to_string(h1));
      const bool props = 5 * h1 < 2 * 1000;
      Script s = composite_beam(module);
      s.set(dlg139::kH1, h1);
      const ProgramRun run = run_in_process(
          Script().menu(module == 806 ? 40070 : 40146).str() + s.str() +
          Script().button(dlg139::kCalculate).print(dlg::kResult).print(dlg139::kResult3).str());
      const std::string report = from_gbk(read_bytes(run.file(module == 806 ? kFiles.report : "叠合梁挠度计算.out")));
      const std::string book = from_gbk(read_bytes(run.file(module == 806 ? kFiles.book : "zoq0808.tex")));
      EXPECT_EQ(has(report, "GB50010-2010第9.5.1条:施工阶段应有可靠的支撑"), props) << report;
      EXPECT_EQ(has(book, "GB50010-2010第9.5.1条：预制构件高度小于全截面高度的40\\%时"), props) << book;
      EXPECT_EQ(has(run.transcript, "h1<0.4h,施工阶段应有可靠支撑"), props) << run.transcript;
      EXPECT_TRUE(has(run.transcript, "≤0.9Fy,满足混凝土规范(H.0.7-1)要求") || module == 808) << run.transcript;
      EXPECT_TRUE(has(book, module == 806 ? "w_{max}" : "f_{max}")) << book;
    }
  }
}

// The flange test withdraws the result line as it refuses.
TEST(CompositeInput, FlangeTestWithdrawsTheResult) {
  ProgramRun run = run_program(Script().menu(40070).str() + beam().str() + "set 1065 0\nbutton 1\nprint 1025\n");
  EXPECT_TRUE(has(run.transcript, "message: 错误！: b'f与h'f应同为0或同＞0！\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1025: 输入数据有误，或超出软件能力！")) << run.transcript;
}

// ψq of 1.006 is refused (above 1; the F5.2 of the input data file keeps it as 1.01, as
// it is tested): the refused value must leave the ψq saved before in the file, or the
// dialog opened again calculates another ψq. Each case calculates ψq 0.50, is refused
// with 1.006, closed, opened again and calculated.
struct RefusedPsiCase {
  const char* name;
  int menu;
  std::string fields;     // a case with ψq 0.50
  const char* expected;   // a result line of ψq 0.50
};

void PrintTo(const RefusedPsiCase& c, std::ostream* os) { *os << c.name; }

const RefusedPsiCase kRefusedPsi[] = {
    // σsq = 106.43 + (250 + 0.5 × 100)e6 / 1252800 = 345.9; ψq 1.00 would give 385.8.
    {"806", 40070, beam().set(dlg139::kM2g, "250").set(dlg139::kM2q, "100").str(),
     "1025: σsq= 345.9＞0.9Fy,不满足混凝土规范(H.0.7-1)要求"},
    // The worked beam of 808: Mq = 50 + 60 + 0.5 × 20 = 120, f2 = 22.02 mm (ψq 1.00: Mq 130).
    {"808", 40146,
     Script()
         .set(dlg139::kB, 250).set(dlg139::kH1, 400).set(dlg139::kH, 600).set(dlg139::kBf, 600).set(dlg139::kHf, "100")
         .set(dlg139::kA, 40).set(dlg139::kAs, "1200").set(dlg139::kDeqL0, "6").set(dlg139::kPsi, "0.5")
         .set(dlg139::kM1g, "50").set(dlg139::kM1q, "30").set(dlg139::kM2g, "60").set(dlg139::kM2q, "20")
         .str(),
     "1026: 使用阶段简支梁跨中挠度Fmax=22.02mm"},
};

class RefusedPsiTest : public testing::TestWithParam<RefusedPsiCase> {};

TEST_P(RefusedPsiTest, KeepsTheSavedPsi) {
  const RefusedPsiCase& c = GetParam();
  const std::string press = Script().button(dlg139::kCalculate).print(dlg::kResult).print(dlg::kResult2).str();
  ProgramRun run = run_program(Script().menu(c.menu).str() + c.fields + press + "set 1015 1.006\n" + press +
                               "close dialog\n" + Script().menu(c.menu).print(dlg139::kPsi).str() + press);
  ASSERT_TRUE(has(run.transcript, c.expected)) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 错误！: ψ 不能＞ 1 ！\n")) << run.transcript;
  const size_t reopened = run.transcript.rfind("> menu ");
  EXPECT_NE(run.transcript.find("1015: 0.50\n", reopened), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find(c.expected, reopened), std::string::npos) << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(Serviceability, RefusedPsiTest, testing::ValuesIn(kRefusedPsi),
                         [](const testing::TestParamInfo<RefusedPsiCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ the dialog

TEST(CompositeDialog, DefaultsThenTheInputDataFile) {
  const std::string fields =
      "print 1059\nprint 1086\nprint 1119\nprint 1089\nprint 1065\nprint 1035\nprint 1036\nprint 1051\nprint 1023\n"
      "print 1042\nprint 1057\nprint draw 1003\n";
  ProgramRun run = run_program("menu 40070\nprint title\nprint size\nprint 1075\nprint 1022\nprint 1018\n"
                               "print state 1019\nprint state 1037\n" +
                               fields + beam().str() + "pick 1035 3\nbutton 1\nbutton 2\nmenu 40070\n" + fields +
                               "print 1043\nprint 1064\nprint 1015\nprint 1017\nprint 1021\n");
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-806叠合梁钢筋应力和裂缝宽度计算\n> print size\nsize: 178\n> print 1075\n1075:  deq/mm\n"
                  "> print 1022\n1022: \n> print 1018\n1018: \n> print state 1019\nstate 1019: 3\n"
                  "> print state 1037\nstate 1037: 3\n> print 1059\n1059: 250\n> print 1086\n1086: 400\n"
                  "> print 1119\n1119: 1000\n> print 1089\n1089: 600\n> print 1065\n1065: 100.0\n> print 1035\n"
                  "1035: C25\n> print 1036\n1036: 400\n> print 1051\n1051: 200000\n> print 1023\n1023: 20.00\n"
                  "> print 1042\n1042: 40\n> print 1057\n1057: 25\n> print draw 1003\ndraw 1003: 9 items\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print 1035\n1035: C30\n> print 1036\n1036: 400\n> print 1051\n1051: 200000\n"
                                  "> print 1023\n1023: 80.00\n> print 1042\n1042: 40\n> print 1057\n1057: 25\n"
                                  "> print draw 1003\ndraw 1003: 9 items\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print 1043\n1043: 1500.0\n> print 1064\n1064: 20.00\n> print 1015\n1015: 0.50\n"
                                  "> print 1017\n1017: 50.00\n> print 1021\n1021: 100.00\n"))
      << run.transcript;
  // 806 keeps the cast-in-place grade at C25 and M1Qk at 0 in its file.
  std::vector<std::string> lines = read_lines(run.file(kFiles.input));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "  250, 1000,  400,  600,   30,  25, 400,  40,  25");
  EXPECT_EQ(lines[1], " 1500.0,  20.00,  200000.,  100.0, 0.50,   50.00,    0.00,  100.00,   80.00");
}

// Module 808 reads the grade of the concrete cast on site and hands it on by its name.
class CompositeHandOverTest : public KitFixture {};

TEST_F(CompositeHandOverTest, CastInPlaceGradeOf808) {
  kit().add_dialog_resource(dialog139());
  WDialogLoad(139);
  WorkingPath path("D:\\ZOQPROJ\\");
  write_bytes(*host_path("D:\\ZOQPROJ\\zoq-0808.TXT"),
              "  250,  600,  400,  600,   25,  40, 400,  40,   7\r\n"
              " 1200.0,   6.00,  200000.,  100.0, 0.50,   50.00,   30.00,   60.00,   20.00\r\n"
              " x\r\n x\r\n x\r\n");
  SpDefVars v;
  int ierr = -1;
  DialogContext fill{DialogMode::Fill, 11, path, 808, ierr};
  GPDLGSP(fill, v);
  EXPECT_EQ(ierr, 0);
  int position = 0;
  WDialogGetMenu(dlg139::kCastInPlace, position);
  EXPECT_EQ(position, 5);  // C40
  SpDefVars read;
  DialogContext read_back{DialogMode::ReadBack, 11, path, 808, ierr};
  GPDLGSP(read_back, read);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(read.JCS, 40);
  EXPECT_EQ(read.ICS, 25);
  EXPECT_FLOAT_EQ(read.XM1q, 30.0f);
  EXPECT_FLOAT_EQ(read.DEQ, 6.0f);
  // The cover plays no part in 808: it is neither read nor handed on.
  EXPECT_EQ(read.Ic, 0);
}

// ------------------------------------------------------------------ M1u

// The number that follows `label` on the first line that holds it, 0 where none does.
double after(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& l : lines) {
    const std::size_t at = l.find(label);
    if (at != std::string::npos) return std::strtod(l.c_str() + at + label.size(), nullptr);
  }
  return 0.0;
}

struct FlangeRow {
  const char* name;
  float As;  // mm²
};

// The worked beam with a precast flange 600 × 250, which holds x for every row
// (11.9 × 600 × 250 / 360 = 4958 mm² ≥ As), and M1Gk 128: x = 360 As / 7140 on both
// sides of ξb h01 = 0.518 × 360 = 186.48.
const FlangeRow kFlangeRows[] = {
    {"x = 176.47 within the limit", 3500.0f},
    {"x = 186.05 just within", 3690.0f},
    {"x = 186.55 just beyond", 3700.0f},
    {"x = 201.68 beyond", 4000.0f},
};

using PrecastCapacity = CalculationFixture;

// M1u of formula H.0.7 is the capacity of 6.2 with x ≤ ξb h01 (6.2.10-3), in the flange
// as in the web, and k of H.0.7-4 follows it: 0.5(1 + h1/h) where M1Gk ≥ 0.35 M1u,
// otherwise 1.0. Before, the rows beyond the limit kept the moment of the whole x (and
// the last, 373.19 kN·m, took k = 1.0).
TEST_F(PrecastCapacity, HoldsTheFlangeDepthToTheBalancedDepth) {
  for (const FlangeRow& row : kFlangeRows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
    SpVars v;
    v.IB = 250;
    v.IH1 = 400;
    v.IH = 1000;
    v.IBF = 600;
    v.HF = 250.0f;
    v.ICS = 25;
    v.JCS = 25;
    v.ISS = 400;
    v.Ia = 40;
    v.Ic = 25;
    v.AS = row.As;
    v.DEQ = 20.0f;
    v.ES = 200000.0f;
    v.PSI = 0.5f;
    v.XM1g = 128.0f;
    v.XM2g = 100.0f;
    v.XM2q = 80.0f;
    ZOQSPCRK(v);
    const std::vector<std::string> lines = report();
    const double h01 = 360.0, c = 11.9 * 600.0;
    const double x = std::min(360.0 * row.As / c, 0.518 * h01);
    const double m1u = c * x * (h01 - x / 2.0) / 1.0e6;
    const double k = 128.0 >= 0.35 * m1u ? 0.5 * (1.0 + 400.0 / 1000.0) : 1.0;
    EXPECT_NEAR(after(lines, " Mu="), m1u, 0.01);
    EXPECT_NEAR(after(lines, "; 取="), k, 0.0005);
  }
}

TEST(CompositeDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program("menu 40071\nmenu 40070\n" + beam().str() +
                               "button 1\nbutton 1124\nprint size\nset 1119 900\nprint size\nprint 1025\nprint 1026\n"
                               "print 1028\nprint draw 1003\nbutton 2\nmenu 40071\nprint window\n");
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到报告：叠合梁裂缝宽计算.out！\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "size: 300\n> set 1119 900\n> print size\nsize: 175\n> print 1025\n"
                                  "1025: 等待计算。。。\n> print 1026\n1026: \n> print 1028\n1028: \n"
                                  "> print draw 1003\ndraw 1003: 9 items\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：叠合梁裂缝宽计算.out\n> print window\n"
                                  "window: 查看详细结果：叠合梁裂缝宽计算.out\n|  b= 250.; h1= 400; h=1000;"))
      << run.transcript;
}

}  // namespace
}  // namespace zoq::test::composite_test

// Module 805, the crack width of eccentric-compression members, from the menu item to its
// files: dialog 114, the calculate button, the width in the status line, the brief
// report, the book and the input data file, each compared with its golden file; the
// checks of the read-back and the dialog.
#include "cracks/eccentric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/read_back_bounds.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::eccentric_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"偏压构件裂缝宽度.OUT", "zoq0805.tex", "zoq-0805.TXT"};

// The member of the worked example: b 300, h 500, C30, a 40, cs 30, As 1256, A's 0, deq 20,
// l0 4000, Mq 150, Nq 500 (Es stays 200000).
Script member() {
  Script s;
  s.set(dlg114::kB, 300).set(dlg114::kH, 500).pick(dlg114::kConcrete, 2).set(dlg114::kA, 40).set(dlg114::kCs, 30);
  s.set(dlg114::kAs, "1256").set(dlg114::kAsp, "0").set(dlg114::kDeq, "20").set(dlg114::kL0, 4000);
  s.set(dlg114::kMq, "150").set(dlg114::kNq, "500");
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

const Case kCases[] = {
    // e0 = 150000 / 500 = 300; l0/h = 8: ηs = 1; e = 300 + 250 − 40 = 510; ρte = 1256 / 75000
    // = 0.01675; z = [0.87 − 0.12 (460/510)²] 460 = 355.3; σsq = 500000 × 154.7 / (1256 ×
    // 355.3) = 173.3; ψ = 1.1 − 1.3065 / 2.903 = 0.650; wmax = 1.9 × 0.650 × 173.3 / 200000 ×
    // (57 + 95.52) = 0.1633.
    {"805-worked", member().str(),
     {"1025: 偏压裂缝宽度Wmax=0.1633mm", "e0=Mq/Nq=    150000./  500.00=  300.00mm", "= 510.00mm",
      "=   355.3mm", "= 173.3N/mm^2", "ψ=   0.6499"}},
    // l0/h = 14 exactly keeps ηs = 1.
    {"805-slenderness-14", member().set(dlg114::kL0, 7000).str(), {" lo/h=   14.00; ηs=    1.00"}},
    // l0/h = 14.002: ηs = 1 + 196.06 / (4000 × 300 / 460) = 1.0752; e = 322.55 + 210 = 532.55.
    // The book writes the ratio with the decimals that show it above 14 (it read
    // "14.00>14").
    {"805-slenderness-above-14", member().set(dlg114::kL0, 7001).str(),
     {" lo/h=   14.00; ηs=    1.08", "=1.075× 300.00+0.5× 500- 40= 532.55mm", "=14.002>14$"}},
    // h'f / h0 = 92 / 460 = 0.2 exactly keeps h'f: γ'f = 92 × 300 / (300 × 460) = 0.200;
    // Ate = 75000 + 200 × 100 = 95000. The centroid: yc = (37500000 + 20000 × 50 + 27600
    // × 454) / 197600 = 258.25, e = 300 + 218.25 = 518.25.
    {"805-i-section", member().str() + flanges("600", "92", "500", "100"),
     {" bf= 500.0; hf= 100.0; bfa= 600.0; hfa=  92.0mm", " ρte=As/[0.5*B*H+(Bf-B)*Hf]= 0.01322",
      " e=ηs×e0+ys=1.000× 300.00+ 218.25= 518.25mm"}},
    // h'f / h0 = 0.26 > 0.2: γ'f = 0.2 × 2700 / 300 = 1.8, above 1.0: z without γ'f. The
    // flange lifts the centroid: yc = (0.5 × 300 × 500² + 2700 × 120 × 440) / 474000 =
    // 379.87, e = 300 + 339.87 = 639.87, z = [0.87 − 0.12 (460/639.87)²] 460 = 371.7.
    {"805-wide-compression-flange", member().str() + flanges("3000", "120", "0", "0"),
     {" z=[0.87-0.12(h0/e)^2]h0=[0.87-0.12×( 460./ 639.87)^2]× 460.=   371.7mm"}},
    // e0 = 126500 / 500 = 253 = 0.55 h0: no crack check (GB 50010 7.1.2).
    {"805-e0-at-055", member().set(dlg114::kMq, "126.5").str(),
     {"1025: e0/h0=0.550≤0.55,可不验算裂缝宽度", " e0/h0=0.550≤0.55,可不验算裂缝宽度"}},
    // e0 = 254 = 0.552 h0 with a tension flange 1500 × 150: Ate = 255000, ρte = 0.00493
    // raised to 0.01; the flange lowers the centroid, yc = (37500000 + 180000 × 75) /
    // 330000 = 154.55, e = 254 + 114.55 = 368.55, z = 314.2, σsq = 68.85; ψ = 1.1 −
    // 1.3065 / 0.6885 = −0.80, taken as 0.2 (book line only).
    {"805-e0-above-055", member().set(dlg114::kMq, "127").str() + flanges("0", "0", "1500", "150"),
     {" ρte=As/[0.5*B*H+(Bf-B)*Hf]= 0.00493\n1028:  ρte＜0.01 取ρte=0.01\n", "ψ=   0.2000"}},
    // Worked by hand from GB 50010 9.3.1-1: A's 6500 beside As 1256 on 300 × 500, (1256 +
    // 6500) / 150000 = 5.17 % above the 5 % of the clause (不宜大于): the book's reminder,
    // and the width of the worked example (A's enters no step of it), 0.1633.
    {"805-bars-above-five-percent", member().set(dlg114::kAsp, "6500").str(),
     {"全部纵向钢筋配筋率$\\frac{A_s+A\"_s}{A}=\\frac{1256.0+6500.0}{  150000.}= 5.17\\%>5\\%$",
      "1025: 偏压裂缝宽度Wmax=0.1633mm"}},
    // a = 45 is not cs + deq/2 = 40: the book states a as entered; ψ = 1.0 under repeated load.
    {"805-repeated-load", member().set(dlg114::kA, 45).check(dlg114::kRepeated, true).str(),
     {"ψ=   1.0000", " 0.65×Ftk/(Pte×σsk)="}},
    // Worked by hand, GB 50010 7.1.2 and 7.1.4: a T section b 400, h 450, b'f 750, h'f 130,
    // a 40, cs 30, C30 (ftk 2.01), As 1212.1, deq 25, l0 4000 (ηs = 1), Mq 115.629, Nq 227.98.
    // e0 = 115629 / 227.98 = 507.19; the centroid from the tension face yc = (0.5 × 400 ×
    // 450² + 350 × 130 × 385) / (180000 + 45500) = 58017500 / 225500 = 257.28, ys = 217.28
    // (h/2 − a gave 185); e = 724.47; γ'f = 0.2 × 350 / 400 = 0.175 (h'f / h0 = 0.317 > 0.2);
    // z = [0.87 − 0.12 × 0.825 × (410 / 724.47)²] × 410 = 343.7; σsq = 227980 × 380.77 /
    // (1212.1 × 343.7) = 208.4; ρte = 1212.1 / 90000 = 0.01347; ψ = 1.1 − 1.3065 / 2.806 =
    // 0.6344; wmax = 1.9 × 0.6344 × 208.4 / 200000 × (57 + 0.08 × 25 / 0.01347) = 0.2581
    // (0.2231 with ys = h/2 − a).
    // Worked by hand from GB 50010 4.1.2: the worked member in C25 under repeated load, ψ
    // = 1.0: wmax = 1.9 × 173.35 / 200000 × (57 + 95.54) = 0.2512; the clause (不应低于C30)
    // is named at the end of both files and in the result (it was checked without a word).
    {"805-repeated-load-c25", member().pick(dlg114::kConcrete, 1).check(dlg114::kRepeated, true).str(),
     {" 受重复荷载构件,混凝土强度等级不应低于C30(GB50010-2010第4.1.2条),本构件为C25",
      "1025: 偏压裂缝宽度Wmax=0.2512mm;不应低于C30"}},
    {"805-t-section-centroid",
     Script()
             .set(dlg114::kB, 400)
             .set(dlg114::kH, 450)
             .pick(dlg114::kConcrete, 2)
             .set(dlg114::kA, 40)
             .set(dlg114::kCs, 30)
             .set(dlg114::kAs, "1212.1")
             .set(dlg114::kAsp, "0")
             .set(dlg114::kDeq, "25")
             .set(dlg114::kL0, 4000)
             .set(dlg114::kMq, "115.629")
             .set(dlg114::kNq, "227.98")
             .str() +
         flanges("750", "130", "0", "0"),
     {"1025: 偏压裂缝宽度Wmax=0.2581mm", " yc= 257.28mm; ys=yc-as= 257.28- 40= 217.28mm",
      " e=ηs×e0+ys=1.000× 507.19+ 217.28= 724.47mm", "= 208.4N/mm^2", " Z=  343.7 σsq=   208.37MPa; ψ=   0.6344"}},
};

class EccentricTest : public testing::TestWithParam<Case> {};

TEST_P(EccentricTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(Script().menu(40076).str() + c.fields +
                               Script().button(dlg114::kCalculate).print(dlg::kResult).print(dlg114::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("message:"), std::string::npos) << run.transcript;
  // The worked values are looked for in the transcript and then in the book.
  std::string shown = run.transcript;
  for (const std::string& line : read_lines(run.file(kFiles.book))) shown += line + "\n";
  expect_shows(shown, c.expect);
  expect_golden_files(run, golden_folder("cracks", c.name), kFiles);
}

ZOQ_BOOK_CASES(Eccentric, "cracks", kCases);

INSTANTIATE_TEST_SUITE_P(Serviceability, EccentricTest, testing::ValuesIn(kCases), CaseName());

// GB 50010 4.1.2 in 805: the worked member in C25 and in C30, with and without repeated
// load; the clause is named where the load is repeated in C25 alone, in both files and
// the result, at the width and at the stop of e0/h0 ≤ 0.55.
TEST(EccentricRules, RepeatedLoadAndTheLeastGrade) {
  int named = 0;
  for (const char* mq : {"150", "126.5"}) {
    for (const int grade : {25, 30}) {
      for (const bool repeated : {false, true}) {
        SCOPED_TRACE(std::string("Mq ") + mq + " C" + std::to_string(grade) + (repeated ? " repeated" : ""));
        const bool expected = repeated && grade < 30;
        const ProgramRun run = run_in_process(
            Script().menu(40076).str() +
            member().set(dlg114::kMq, mq).pick(dlg114::kConcrete, grade == 25 ? 1 : 2).check(dlg114::kRepeated, repeated)
                .button(dlg114::kCalculate).print(dlg::kResult).str());
        const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
        const std::string book = from_gbk(read_bytes(run.file(kFiles.book)));
        EXPECT_EQ(has(report, "不应低于C30(GB50010-2010第4.1.2条),本构件为C25"), expected) << report;
        EXPECT_EQ(has(book, "不应低于C30（GB50010-2010第4.1.2条），本构件为C25"), expected) << book;
        EXPECT_EQ(has(run.transcript, ";不应低于C30"), expected) << run.transcript;
        named += expected ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(named, 2);
}

// ------------------------------------------------------------------ e = ηs e0 + ys

// A section of the table: the member and its flanges (0: none), the loads and the
// bars, and ftk of its grade.
struct Section {
  const char* name;
  int b, h;
  double bf, hf, bfa, hfa;  // tension flange, compression flange
  int a, cs;
  double as, deq;
  int l0;
  double mq, nq;
  int grade_position;  // in the list C25 … C50
  double ftk;          // GB 50010 Table 4.1.3
};

// The maximum crack width of the section worked from GB 50010 7.1.2 and 7.1.4 alone:
// e = ηs e0 + ys with ys from the centroid of the whole section to the tension bars.
double clause_width(const Section& c) {
  const double h0 = c.h - c.a;
  const double e0 = 1000.0 * c.mq / c.nq;
  const double lh = static_cast<double>(c.l0) / c.h;
  const double eta = lh <= 14.0 ? 1.0 : 1.0 + lh * lh / (4000.0 * e0 / h0);
  const double web = static_cast<double>(c.b) * c.h;
  const double tension = c.bf > c.b ? (c.bf - c.b) * c.hf : 0.0;
  const double compression = c.bfa > c.b ? (c.bfa - c.b) * c.hfa : 0.0;
  const double yc = (web * c.h / 2.0 + tension * c.hf / 2.0 + compression * (c.h - c.hfa / 2.0)) /
                    (web + tension + compression);
  const double e = eta * e0 + (yc - c.a);
  const double gamma = c.bfa > c.b ? (c.bfa - c.b) * std::min(c.hfa, 0.2 * h0) / (c.b * h0) : 0.0;
  const double z = (0.87 - 0.12 * (1.0 - gamma) * (h0 / e) * (h0 / e)) * h0;
  const double sigma = 1000.0 * c.nq * (e - z) / (c.as * z);
  const double rho = std::max(0.01, c.as / (0.5 * web + tension));
  const double psi = std::clamp(1.1 - 0.65 * c.ftk / (rho * sigma), 0.2, 1.0);
  const double cs = std::clamp(c.cs, 20, 65);
  return 1.9 * psi * sigma / 200000.0 * (1.9 * cs + 0.08 * c.deq / rho);
}

void PrintTo(const Section& c, std::ostream* os) { *os << c.name; }

// Rectangles, T sections whose compression flange lifts the centroid, inverted T sections
// whose tension flange lowers it, and I sections both ways; each keeps e0 above 0.55 h0
// and γ'f within 1.0.
const Section kSections[] = {
    {"rectangle", 300, 500, 0, 0, 0, 0, 40, 30, 1256, 20, 4000, 150, 500, 2, 2.01},
    {"T", 300, 500, 0, 0, 600, 100, 40, 30, 1256, 20, 4000, 150, 500, 2, 2.01},
    {"T with a wide thin flange", 300, 500, 0, 0, 1200, 80, 40, 30, 1256, 20, 4000, 150, 500, 2, 2.01},
    {"T with a deep flange", 300, 500, 0, 0, 600, 200, 40, 30, 1256, 20, 4000, 150, 500, 2, 2.01},
    {"slender T", 300, 500, 0, 0, 600, 100, 40, 30, 1256, 20, 8000, 150, 500, 2, 2.01},
    {"inverted T", 300, 500, 600, 100, 0, 0, 40, 30, 1256, 20, 4000, 150, 500, 2, 2.01},
    {"inverted T with a large flange", 300, 500, 1000, 150, 0, 0, 40, 30, 1256, 20, 4000, 150, 500, 2, 2.01},
    {"symmetric I", 300, 500, 600, 100, 600, 100, 40, 30, 1256, 20, 4000, 150, 500, 2, 2.01},
    {"I with the larger compression flange", 300, 500, 500, 80, 900, 120, 40, 30, 1256, 20, 4000, 150, 500, 2, 2.01},
    {"I with the larger tension flange", 300, 500, 900, 150, 500, 80, 40, 30, 1256, 20, 4000, 150, 500, 2, 2.01},
    {"T of C30", 400, 450, 0, 0, 750, 130, 40, 30, 1212.1, 25, 4000, 115.629, 227.98, 2, 2.01},
    {"deep I of C40", 250, 700, 500, 120, 800, 150, 60, 35, 2000, 22, 4000, 400, 600, 4, 2.39},
};

class EccentricSections : public testing::TestWithParam<Section> {};

TEST_P(EccentricSections, WidthFromTheCentroidOfTheSection) {
  const Section& c = GetParam();
  auto real = [](double x) {
    std::ostringstream os;
    os << x;
    return os.str();
  };
  const std::string script = Script()
                                 .menu(40076)
                                 .set(dlg114::kB, c.b)
                                 .set(dlg114::kH, c.h)
                                 .pick(dlg114::kConcrete, c.grade_position)
                                 .set(dlg114::kA, c.a)
                                 .set(dlg114::kCs, c.cs)
                                 .set(dlg114::kAs, real(c.as))
                                 .set(dlg114::kAsp, "0")
                                 .set(dlg114::kDeq, real(c.deq))
                                 .set(dlg114::kL0, c.l0)
                                 .set(dlg114::kMq, real(c.mq))
                                 .set(dlg114::kNq, real(c.nq))
                                 .str() +
                             flanges(real(c.bfa).c_str(), real(c.hfa).c_str(), real(c.bf).c_str(),
                                     real(c.hf).c_str()) +
                             Script().button(dlg114::kCalculate).print(dlg::kResult).str();
  const ProgramRun run = run_in_process(script);
  const std::string mark = "1025: 偏压裂缝宽度Wmax=";
  const std::size_t at = run.transcript.rfind(mark);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const double shown = std::stod(run.transcript.substr(at + mark.size()));
  // The line writes F9.4: half its last place, and a little for single precision.
  EXPECT_NEAR(shown, clause_width(c), 0.00006) << run.transcript;
}

INSTANTIATE_TEST_SUITE_P(Serviceability, EccentricSections, testing::ValuesIn(kSections),
                         [](const testing::TestParamInfo<Section>& info) { return words_test_name(info.param.name); });

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"b below the least", "set 1086 49\n", {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    // The book writes the sizes in four digits (its picture the flanges too), cs in three.
    {"b too wide for the book", "set 1086 10000\n", {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！"}, false},
    {"flange too wide for the book", "set 1021 10000\nset 1023 100\n", {"message: 错误！: 输入的翼缘尺寸太大 ！"}, false},
    {"cs too wide for the lines", "set 1059 1000\n", {"message: 错误！: 输入的 c 不能大于允许值 999 mm！"}, false},
    {"zero moment", "set 1007 0\n", {"message: 错误！: M 不能≤ 0 ！"}, false},
    {"moment too wide for the file", "set 1007 100000\n", {"message: 错误！: 输入的M太大 ！"}, false},
    {"blank A's", "set 1015\n", {"message: 错误！: A's不能< 0 ！"}, false},
    {"zero As", "set 1017 0\n", {"message: 错误！: AS不能≤ 0 ！"}, false},
    {"As too wide for the file", "set 1017 100000\n", {"message: 错误！: 输入的AS太大 ！"}, false},
    {"l0 below 50", "set 1042 49\n", {"message: 错误！: 跨度不能≤50mm ！"}, false},
    {"l0 too wide for the file", "set 1042 10000000\n", {"message: 错误！: 输入的跨度太大 ！"}, false},
    // One flange size of 0 was only named, and calculated.
    {"compression flange without height", "set 1021 600\n", {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"tension flange without width", "set 1046 100\n", {"message: 错误！: bf与hf应同为0或同＞0！"}, false},
    {"blank flange width", "set 1043\n", {"message: 错误！: 翼缘尺寸不能< 0 ！"}, false},
    {"flange that the file keeps as 0", "set 1021 600\nset 1023 0.04\n",
     {"message: 错误！: 输入的翼缘尺寸太小 ！"}, false},
    {"zero deq", "set 1065 0\n", {"message: 错误！: 等效直径不能是0！"}, false},
    {"zero Nq", "set 1064 0\n", {"message: 错误！: 偏压构件，Nq不能是0！"}, false},
    {"Nq too wide for the file", "set 1064 100000\n", {"message: 错误！: 输入的Nq太大 ！"}, false},
    {"zero a", "set 1057 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"a equal to h", "set 1057 500\n", {"message: 错误！: h必须大于 a ！"}, false},
    {"zero cs", "set 1059 0\n", {"message: 错误！: 最外层纵向钢筋外边缘至受拉区底边距离不能是 0 ！"}, false},
    {"blank cs", "set 1059\n", {"message: 错误！: 最外层纵向钢筋外边缘至受拉区底边距离不能小于 0 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(40076).str() + member().str() + c.fields +
                               Script().button(dlg114::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(Eccentric, kInputCases, check_read_back);

// Each size at the bound that its message states, and a step either side, on the member
// of the worked example (b 300, h 500): the span's message refuses 50 mm itself; the
// flanges' messages refuse a flange narrower than the web and one higher than the
// section, so that a flange as wide as the web (a rectangle, γ'f = 0) and flanges as
// high as the section calculate. The refusals show the doubled boxes of the flanges.
const char* const kNarrower[] = {"message: 错误！: 翼缘宽度不得小于腹板宽度！", "message: 错误！: b'f不应小于b！"};
const MessageBound kBounds[] = {
    {"l0 against 50", dlg114::kL0, 50, 1, Refuses::AtOrBelow, {"message: 错误！: 跨度不能≤50mm ！"}},
    {"b'f against b", dlg114::kBfa, 300, 1, Refuses::Below, {kNarrower[0], kNarrower[1]},
     Script().set(dlg114::kHfa, "100")},
    {"bf against b", dlg114::kBf, 300, 1, Refuses::Below, {kNarrower[0], kNarrower[1]}, Script().set(dlg114::kHf, "100")},
    {"h'f against h", dlg114::kHfa, 500, 1, Refuses::Above,
     {"message: 错误！: 翼缘厚度不得大于截面高度！", "message: 错误！: 翼缘总厚度不得大于截面高度！",
      "message: 错误！: h’f不能大于h！"},
     Script().set(dlg114::kBfa, "600")},
    {"hf against h", dlg114::kHf, 500, 1, Refuses::Above,
     {"message: 错误！: 翼缘厚度不得大于截面高度！", "message: 错误！: 翼缘总厚度不得大于截面高度！",
      "message: 错误！: hf不能大于h！"},
     Script().set(dlg114::kBf, "600")},
    {"hf against h less h'f of 250", dlg114::kHf, 250, 1, Refuses::Above,
     {"message: 错误！: 翼缘总厚度不得大于截面高度！"},
     Script().set(dlg114::kBfa, "600").set(dlg114::kHfa, "250").set(dlg114::kBf, "600")},
};
const std::vector<BoundCase> kBoundCases = bound_cases(kBounds);

void check_bound(const BoundCase& c) {
  ProgramRun run = run_program(Script().menu(40076).str() + member().str() + c.fields +
                               Script().button(dlg114::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
  if (c.calculated) {
    EXPECT_TRUE(has(run.transcript, "1025: 偏压裂缝宽度Wmax=")) << run.transcript;
  }
}
ZOQ_CASE_TESTS(EccentricBounds, AtTheBoundOfTheMessage, kBoundCases, check_bound);

// Without an input data file the loads and the areas start at 0 and are refused until
// they are entered.
TEST(EccentricDialog, DefaultsRefuseTheZeroLoads) {
  const std::string fields =
      "print 1086\nprint 1089\nprint 1035\nprint 1036\nprint 1065\nprint 1042\nprint 1057\nprint 1059\n"
      "print 1060\nprint 1007\nprint 1064\nprint 1017\nprint draw 1003\n";
  ProgramRun run = run_program("menu 40076\nprint title\nprint size\n" + fields + "button 1\nprint 1025\n");
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-805矩形、工形偏压构件裂缝宽度计算\n> print size\nsize: 178\n> print 1086\n1086: 250\n"
                  "> print 1089\n1089: 500\n> print 1035\n1035: C25\n> print 1036\n1036: 200000\n> print 1065\n"
                  "1065: 20.00\n> print 1042\n1042: 4000\n> print 1057\n1057: 40\n> print 1059\n1059: 25\n"
                  "> print 1060\n1060: 0\n> print 1007\n1007: 0.000\n> print 1064\n1064: 0.00\n> print 1017\n"
                  "1017: 0.0\n> print draw 1003\ndraw 1003: 3 items\n"))
      << run.transcript;
  expect_read_back(run, {"message: 错误！: M 不能≤ 0 ！", "message: 错误！: AS不能≤ 0 ！", "message: 错误！: 偏压构件，Nq不能是0！"},
                   false, kFiles.input);
}

TEST(EccentricDialog, ReopensWithTheInputDataFile) {
  ProgramRun run = run_program("menu 40076\n" + member().str() + flanges("600", "92", "500", "100") +
                               "check 1060 1\npick 1036 4\nbutton 1\nbutton 2\nmenu 40076\nprint 1021\nprint 1023\n"
                               "print 1043\nprint 1046\nprint 1007\nprint 1064\nprint 1017\nprint 1036\n"
                               "print 1035\nprint 1060\nprint draw 1003\n");
  EXPECT_TRUE(has(run.transcript, "> print 1021\n1021: 600.\n> print 1023\n1023: 92.0\n> print 1043\n1043: 500.\n"
                                  "> print 1046\n1046: 100.0\n> print 1007\n1007: 150.000\n> print 1064\n"
                                  "1064: 500.00\n> print 1017\n1017: 1256.0\n> print 1036\n1036: 210000\n"
                                  "> print 1035\n1035: C30\n> print 1060\n1060: 1\n> print draw 1003\n"))
      << run.transcript;
  EXPECT_FALSE(has(run.transcript, "1060: 1\n> print draw 1003\ndraw 1003: 0 items")) << run.transcript;
}

TEST(EccentricDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program("menu 40077\nmenu 40076\n" + member().str() +
                               "button 1\nbutton 1124\nprint size\nset 1021 600\nprint size\nprint 1025\n"
                               "print draw 1003\nbutton 2\nmenu 40077\nprint window\n");
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到报告：偏压构件裂缝宽度.out！\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "size: 350\n> set 1021 600\n> print size\nsize: 178\n> print 1025\n"
                                  "1025: 等待计算。。。\n> print draw 1003\ndraw 1003: 3 items\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：偏压构件裂缝宽度.out\n> print window\n"
                                  "window: 查看详细结果：偏压构件裂缝宽度.out\n|  b=  300; h=  500; Cs= 30;"))
      << run.transcript;
}

}  // namespace
}  // namespace zoq::test::eccentric_test

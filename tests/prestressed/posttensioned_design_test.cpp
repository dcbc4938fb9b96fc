// Module 1505, the prestressing steel of a post-tensioned beam, from the menu item to
// its files: dialog 152, the calculate button, the brief report, the book and the input
// data file, each compared with its golden file; the checks of the read-back and the
// dialog.
#include "prestressed/posttensioned_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/read_back_bounds.h"
#include "support/script.h"

namespace zoq::test::posttensioned_design_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

std::string shown(const ProgramRun& run, const std::string& book) {
  std::string text = run.transcript;
  for (const std::string& line : read_lines(run.file(book))) text += line + "\n";
  return text;
}

const ModuleFiles kFiles{"后张法PC梁板配筋.OUT", "zoq1505.tex", "zoq-1505.TXT"};

// The beam of the worked example on the defaults of the dialog (b 200, h 800 without
// flanges, ap 80): C40, strand 1860 (code 1866), Ep 195000, ψ 0.75, ep 320,
// l0 = l = 8 m, gk 20, qk 10.
Script beam() {
  Script s;
  s.pick(dlg152::kTendon, 6).pick(dlg152::kModulus, 2).pick(dlg152::kConcrete, 3).set(dlg152::kPsi, "0.75");
  s.set(dlg152::kL0, "8").set(dlg152::kL, "8").set(dlg152::kGk, "20").set(dlg152::kQk, "10").set(dlg152::kEp, 320);
  return s;
}

// An inverted T of the worked beam: web 120 × 300 on a bottom flange 1500 × 120, with ap
// and ep.
Script inverted_t(int ap, int ep) {
  Script s;
  s.set(dlg152::kB, 120).set(dlg152::kH, 300).set(dlg152::kBf, 1500).set(dlg152::kHf, 120);
  s.set(dlg152::kAp, ap).set(dlg152::kEp, ep);
  return s;
}

Script loads(const char* gk, const char* qk) {
  Script s;
  s.set(dlg152::kGk, gk).set(dlg152::kQk, qk);
  return s;
}

const GoldenCase kCases[] = {
    // q = 41, M = 328, Mk = 240; αs = 328e6 / (19.1 × 200 × 720²) = 0.1656, ξ = 0.1822 <
    // ξb = 0.8 × 0.0033 / (0.0033 + 1320 / 195000) = 0.2622; Ap = 0.1822 × 19.1 × 200 ×
    // 720 / 1320 = 379.7; W = 8.533e9 / 400 = 21.33e6; σcon 1395, σpe 1046.25;
    // Ap,k = (11.25 − 2.39) / ((1 / 160000 + 320 / 21.33e6) × 1046.25) = 398.5.
    {"1505-worked", "",
     {"1025: 承载要求Ap=380.,抗裂要求Ap,k=399.mm^2", "=    0.166$", "=0.262$", "=  379.7mm^2", "=  21.33\\times10^6mm^3",
      "=1395.MPa", "= 1046.3MPa"}},
    // A top flange 600 × 125 at C65 (α1 0.97, β1 0.77, fc 29.7): Mf = 0.97 × 29.7 × 600 ×
    // 125 × (720 − 62) = 1421.72 ≥ 328, the first type; αs = 0.0366, ξ = 0.0373 < ξb =
    // 0.77 × 0.00315 / (0.00315 + 1320 / 195000) = 0.245 (εcu of 6.2.6); Ap = 0.97 ×
    // 0.0373 × 29.7 × 600 × 720 / 1320 = 351.6; y = 100.875e6 / 210000 = 480.4, the tendons
    // at ep = 480.4 − 80 = 400; W = 12.938e9 / 480.4 = 26.93e6, Ap,k = (240e6 / W − 2.93) /
    // ((1 / 210000 + 400 / W) × 1046.25) = 291.5.
    {"1505-first-type-c65",
     Script().set(dlg152::kBfa, 600).set(dlg152::kHfa, 125).pick(dlg152::kConcrete, 8).set(dlg152::kEp, 400).str(),
     {"1025: 承载要求Ap=352.", "( 720-0.5\\times  125)=1421.72kN", "0.77\\times0.00315", "=0.245$", "=480.4mm"}},
    // b'f 400 × h'f 125, gk 40, qk 20: M = 656 > Mf = 19.1 × 400 × 125 × (720 − 62) =
    // 628.39, the second type; M2 = 19.1 × 200 × 125 × (720 − 62.5) = 313.96, αs = 0.1727,
    // x = 137.49 ≤ 188.8; Ap = 19.1 × (200 × 137.49 + 200 × 125) / 1320 = 759.6. y =
    // 82.44e6 / 185000 = 445.6, ep = 366, W = 11.029e9 / 445.6 = 24.75e6: Ap,k = (480e6 /
    // W − 2.39) / ((1 / 185000 + 366 / W) × 1046.25) = 804.7.
    {"1505-second-type",
     Script().set(dlg152::kBfa, 400).set(dlg152::kHfa, 125).set(dlg152::kEp, 366).str() + loads("40", "20").str(),
     {"= 628.39kN", " αs=(M-M2)/(α1×Fc×b×h0^2)=0.173", "= 137.49mm", "=  759.6mm^2"}},
    // The same with gk 60, qk 30: αs = 0.3383 < 0.409 but x = 310.6 > ξb h0 = 188.8.
    {"1505-second-type-too-shallow",
     Script().set(dlg152::kBfa, 400).set(dlg152::kHfa, 125).set(dlg152::kEp, 366).str() + loads("60", "30").str(),
     {"1025: x>ξbh0截面高度太小，请增大后再算！", "x=ξh0=[1-√(1-2αs)]h0=  310.6mm", "= 188.8mm,截面高度太小"}},
    // b'f 400 × h'f 100, gk 60, qk 40: M = 1104, αs = (1104 − 255.94) / 1980.3 = 0.428 ≥
    // 0.409: the section is too small.
    {"1505-second-type-too-small",
     Script().set(dlg152::kBfa, 400).set(dlg152::kHfa, 100).set(dlg152::kEp, 359).str() + loads("60", "40").str(),
     {"1025: ξ＞ξb=0.262; 须加大截面", "$\\alpha_s=0.428>\\alpha_{s,max}=0.410$"}},
    // The rectangle with gk 40, qk 20: αs = 656e6 / 1.9803e9 = 0.3313 < 0.41 but ξ = 0.419
    // > ξb = 0.262: the design stops (formerly an under-reinforced Ap).
    {"1505-xi-above-xib", loads("40", "20").str(),
     {"1025: ξ＞ξb=0.262; 须加大截面", "=0.419>\\xi_b=0.262$,\\ 须加大截面"}},
    // gk 2, qk 1: Mk / W = 24e6 / 21.33e6 = 1.13 < ftk = 2.39, crack control needs no
    // tendons. Worked by hand from GB 50010 10.1.17: Ap = 34.8 of the strength gives Mu =
    // 32.8 kN·m for Mcr = (1046.25 × 34.8 × 2.125e-5 + 1.3175 × 2.39) × 21.33e6 = 83.7;
    // Mu = Mcr at the smaller root of 228.06A² − 476104A + 67.17e6 = 0, A = 152.2, taken
    // as 153 (the design gave 35 without a word).
    {"1505-no-steel-for-cracks", loads("2", "1").str(),
     {"抗裂要求不需配置预应力筋", "1025: 承载要求Ap=35.,抗裂要求不需配置预应力筋,Mu≥Mcr要求Ap=153.mm^2",
      " 按Mu≥Mcr取Ap=  153.0mm^2"}},
    // Worked by hand from GB 50010 10.1.17: a top flange 600 × 120 under gk 2, qk 1 (M =
    // 32.8, Mk = 24). Mf = 19.1 × 600 × 120 × (720 − 60) = 907.6 ≥ M, the first type: αs =
    // 0.00552, Ap = 34.6. The gross T section: Ac = 208000, y = 478.46, I = 12859e6, W =
    // 26.876e6; the tendons at ap 80 lie ep = y − ap = 398 from the centroid; Mk/W = 0.89 <
    // ftk, no steel for crack control. γ = (0.7 + 120/800) × 1.50 = 1.275 (the T of table
    // 7.2.4); Mcr = (1046.25 × A × (1/208000 + 398/W) + 1.275 × 2.39) × W grows by 551594
    // N·mm per mm² from 81.90 kN·m, Mu = 1320A(720 − 1320A/(2 × 19.1 × 600)): Mu = Mcr at
    // the smaller root of 76.02A² − 398806A + 81.90e6 = 0, A = 214.1 (x = 24.7 within the
    // flange), taken as 215; Ap 34.6 was given with Mu 32.8 for Mcr 101.0.
    {"1505-first-type-raised-to-cracking-moment",
     Script().set(dlg152::kBfa, 600).set(dlg152::kHfa, 120).set(dlg152::kEp, 398).str() + loads("2", "1").str(),
     {"1025: 承载要求Ap=35.,抗裂要求不需配置预应力筋,Mu≥Mcr要求Ap=215.mm^2", " 按Mu≥Mcr取Ap=  215.0mm^2"}},
    // Strand 1570 (code 1577) at C80: fpy 1110, fptk 1570 in the book, α1 0.94, β1 0.74,
    // εcu 0.0030.
    {"1505-strand-1570-c80", Script().pick(dlg152::kTendon, 4).pick(dlg152::kConcrete, 11).str(),
     {"f_{pyk}=1570MPa", " C80;Fpy=1110.MPa", "0.74\\times0.00300", "=0.94\\times", "\\times1570.=1178."}},
    // An I section, b'f 600 × 150 and bf 400 × 150 on h 1000: every term of the section.
    // Worked by hand: y = 157.75e6 / 290000 = 543.97, ep = y − ap = 464, I = 32.53e9, W =
    // 59.80e6; γ = (0.7 + 120/1000) × 1.45 = 1.189; Mcr = 169.95e6 + 1046.25 × (206.2 +
    // 464)A, Mu = 1320A(920 − 1320A/(2 × 19.1 × 600)): Mu = Mcr at A = 349.3, taken as 350.
    {"1505-i-section",
     Script().set(dlg152::kH, 1000).set(dlg152::kBfa, 600).set(dlg152::kHfa, 150).set(dlg152::kBf, 400)
         .set(dlg152::kHf, 150).set(dlg152::kEp, 464).str(),
     {"h_b=h-h^’_f-h_f=1000-  150-  150= 700mm", "=  290000.mm^2", " 按Mu≥Mcr取Ap=  350.0mm^2"}},
    // A flange as wide as the web is designed as the rectangle b.
    {"1505-flange-as-wide-as-web", Script().set(dlg152::kBfa, 200).set(dlg152::kHfa, 100).str(),
     {"宽度为$b$的矩形梁", "1025: 承载要求Ap=380."}},
    // Worked by hand, GB 50010 6.2.6 and 6.2.10: the rectangle at C80 (fc 35.9, α1 0.94,
    // β1 0.74) under gk 40, qk 26: q = 52 + 39 = 91, M = 91 × 8² / 8 = 728; αs = 728e6 /
    // (0.94 × 35.9 × 200 × 720²) = 0.2081, ξ = 1 − √(1 − 0.4161) = 0.236. εcu = 0.0033 −
    // 30 × 10⁻⁵ = 0.0030: ξb = 0.74 × 0.0030 / (0.0030 + 1320 / 195000) = 0.227 < ξ, the
    // section is too small. With 0.0033 at every grade ξb was 0.243, and the design gave
    // Ap = 0.94 × 0.236 × 35.9 × 200 × 720 / 1320 = 868.
    {"1505-xi-beyond-xib-of-c80", Script().pick(dlg152::kConcrete, 11).str() + loads("40", "26").str(),
     {"1025: ξ＞ξb=0.227; 须加大截面", "0.74\\times0.00300}{0.00300+", "}=0.227$",
      "=0.236>\\xi_b=0.227$,\\ 须加大截面"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(40291).str() + beam().str() + c.fields +
                               Script().button(dlg152::kCalculate).print(dlg::kResult).print(dlg152::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("message:"), std::string::npos) << run.transcript;
  expect_shows(shown(run, kFiles.book), c.expect);
  expect_golden_files(run, golden_folder("prestressed", c.name), kFiles);
}

ZOQ_GOLDEN_CASES(PosttensionedDesign, "prestressed", kCases, golden_run);

// Worked by hand: the inverted T 120 × 300 on a bottom flange 1500 × 120 with ap 80: hb =
// 180, Ac = 120 × 180 + 1500 × 120 = 201600, y = (21600 × (120 + 90) + 180000 × 60) /
// 201600 = 76.07 mm, below ap 80: the tendons lie 3.9 mm above the centroid, where no ep ≥ 0
// puts them. The section is named (the press asked "ep应等于y-ap=-3.9mm", which the field
// cannot take, and refused every ep), and the press is refused.
TEST(PosttensionedDesignInput, SectionWhoseCentroidLiesBelowTheTendons) {
  ProgramRun run = run_program(Script().menu(40291).str() + beam().str() + inverted_t(80, 0).str() +
                               Script().button(dlg152::kCalculate).print(dlg::kResult).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(boxes(run.transcript), 1u) << run.transcript;
  EXPECT_TRUE(run.transcript.find("message: 错误！: 截面重心至底边距离y=76.1mm小于ap=80mm，预应力筋在截面重心以上，"
                                  "不能产生向下的偏心距ep，请修改截面或ap！") != std::string::npos)
      << run.transcript;
  EXPECT_EQ(run.transcript.find("y-ap="), std::string::npos) << run.transcript;
  expect_golden_files(run, golden_folder("prestressed", "1505-section-centroid-below-ap"), kFiles);
}

// ------------------------------------------------------------------ ξb by the grade

// The balanced depth of the rectangle of the worked example by the grade, either side of
// C50 and at it, and at C80, worked from GB 50010 6.2.6 (β1 0.8 up to C50, 0.74 at C80,
// linear between; εcu = 0.0033 − (fcu − 50) × 10⁻⁵, not above 0.0033) in the module's
// ξb = β1 εcu / (εcu + fpy / Ep) of strand 1860 (fpy 1320, Ep 195000).
TEST(PosttensionedDesignBalancedDepth, TakesTheUltimateStrainOfTheGrade) {
  struct Grade {
    int fcu;
    int position;        // in the list C30 … C80
    const char* strain;  // εcu as the book writes it
  };
  const Grade grades[] = {{45, 4, "0.0033"}, {50, 5, "0.0033"}, {55, 6, "0.00325"}, {80, 11, "0.00300"}};
  for (const Grade& g : grades) {
    SCOPED_TRACE(g.fcu);
    const double above = std::max(0, g.fcu - 50);
    const double beta1 = 0.8 - 0.06 * above / 30.0;
    const double ecu = std::min(0.0033, 0.0033 - above * 1.0e-5);
    const double xib = beta1 * ecu / (ecu + 1320.0 / 195000.0);
    const ProgramRun run = run_in_process(Script().menu(40291).str() + beam().pick(dlg152::kConcrete, g.position).str() +
                                          Script().button(dlg152::kCalculate).str());
    std::string line;
    for (const std::string& l : read_lines(run.file(kFiles.book))) {
      if (l.rfind("$\\xi_b=", 0) == 0) line = l;
    }
    ASSERT_FALSE(line.empty()) << run.transcript;
    EXPECT_TRUE(has(line, std::string("\\times") + g.strain + "}{" + g.strain + "+")) << line;
    const std::size_t at = line.rfind("}=");
    ASSERT_NE(at, std::string::npos) << line;
    // The line writes F5.3: half its last place, and a little for single precision.
    EXPECT_NEAR(std::stod(line.substr(at + 2)), xib, 0.00051) << line;
  }
}

// ------------------------------------------------------------------ Mu against Mcr

// GB 50010 10.1.17, Mu ≥ Mcr, on the rectangle of the worked example (b 200, h 800, h0
// 720, C40: fc 19.1, ftk 2.39; strand 1860, fpy 1320, σpe = 0.75 × 0.75 × 1860; ep 320)
// under loads from gk 1 to 14 (qk = gk/2) over 8 m, either side of where the area of the
// strength meets the cracking moment. Worked from the clauses: Ap of 6.2.10 for M, Ap,k of
// the crack control, and where Mu = fpyA(h0 − fpyA/(2α1fcb)) of the larger falls below Mcr
// = (σpeA(1/A + ep/W) + γftk)W (7.2.3-6, γ = (0.7 + 120/800) × 1.55), the least area with
// Mu = Mcr, the smaller root of fpy²/(2α1fcb)A² − (fpyh0 − σpe(W/A + ep))A + γftkW = 0.
TEST(PosttensionedDesignCrackingMoment, RaisesApToTheCrackingMomentOfTheClause) {
  const double fc = 19.1, ftk = 2.39, fpy = 1320, b = 200, h0 = 720, ep = 320;
  const double sigma_pe = 0.75 * 0.75 * 1860, area = 200.0 * 800, W = 200.0 * 800 * 800 / 6;
  const double gamma = (0.7 + 120.0 / 800) * 1.55;
  const double k = sigma_pe * (W / area + ep);
  const double a = fpy * fpy / (2 * fc * b);
  int raised = 0;
  int kept = 0;
  for (const int gk : {1, 2, 4, 6, 8, 9, 10, 14}) {
    SCOPED_TRACE(gk);
    const double qk = gk / 2.0;
    const double M = (1.3 * gk + 1.5 * qk) * 64 / 8 * 1.0e6;
    const double Mk = (gk + qk) * 64 / 8 * 1.0e6;
    const double alpha_s = M / (fc * b * h0 * h0);
    const double Ap = fc * b * h0 * (1 - std::sqrt(1 - 2 * alpha_s)) / fpy;
    const double Apk = std::max(0.0, (Mk / W - ftk) / ((1 / area + ep / W) * sigma_pe));
    const double A = std::max(Ap, Apk);
    const double Mu = fpy * A * (h0 - fpy * A / (2 * fc * b));
    const double Mcr = (sigma_pe * A * (1 / area + ep / W) + gamma * ftk) * W;
    const double least = ((fpy * h0 - k) - std::sqrt((fpy * h0 - k) * (fpy * h0 - k) - 4 * a * gamma * ftk * W)) / (2 * a);
    Script loads;
    loads.set(dlg152::kGk, std::to_string(gk)).set(dlg152::kQk, std::to_string(qk));
    const ProgramRun run = run_in_process(Script().menu(40291).str() + beam().str() + loads.str() +
                                          Script().button(dlg152::kCalculate).print(dlg::kResult).str());
    std::string line;
    for (const std::string& l : read_lines(run.file(kFiles.report))) {
      if (l.rfind(" 按Mu≥Mcr取Ap=", 0) == 0) line = l;
    }
    if (Mu >= Mcr) {
      ++kept;
      EXPECT_EQ(line, "") << run.transcript;
      EXPECT_FALSE(has(run.transcript, "Mu≥Mcr要求Ap=")) << run.transcript;
    } else {
      ++raised;
      ASSERT_NE(line, "") << run.transcript;
      const double shown = std::stod(line.substr(line.find('=') + 1));
      // The area is taken up to the whole mm² that the result line shows.
      EXPECT_GE(shown, least - 0.01) << line;
      EXPECT_LE(shown, least + 1.01) << line;
      EXPECT_TRUE(has(run.transcript, "Mu≥Mcr要求Ap=")) << run.transcript;
    }
  }
  EXPECT_GE(raised, 2);
  EXPECT_GE(kept, 2);
}

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"b and h of 50 pass",
     Script().set(dlg152::kB, 50).set(dlg152::kH, 50).set(dlg152::kAp, 10).set(dlg152::kEp, 15).str(), {}, true},
    {"b and h of 49", Script().set(dlg152::kB, 49).set(dlg152::kH, 49).set(dlg152::kAp, 10).set(dlg152::kEp, 10).str(),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"b'f without h'f", Script().set(dlg152::kBfa, 600).str(), {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"h'f without b'f", Script().set(dlg152::kHfa, 120).str(), {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"bf without hf", Script().set(dlg152::kBf, 600).str(), {"message: 错误！: bf与hf应同为0或同＞0！"}, false},
    {"hf without bf", Script().set(dlg152::kHf, 120).str(), {"message: 错误！: bf与hf应同为0或同＞0！"}, false},
    {"l equal to l0 passes", Script().set(dlg152::kL, "8.00").str(), {}, true},
    {"l below l0", Script().set(dlg152::kL, "7.99").str(), {"message: 错误！: 钢筋张拉长度不能小于构件的长度！"}, false},
    {"crack-control grade one", Script().pick(dlg152::kCrack, 1).str(), {"message: 错误！: 裂缝控制等级暂时不能更改！"},
     false},
    {"ap at h", Script().set(dlg152::kAp, 800).str(), {"message: 错误！: ap 必须小于 h ！"}, false},
    {"blank flange", Script().blank(dlg152::kHfa).str(), {"message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    {"ψ of 0", Script().set(dlg152::kPsi, "0").str(), {"message: 错误！: ψ 不能≤ 0 ！"}, false},
    {"load too wide for the file", Script().set(dlg152::kQk, "12345678").str(), {"message: 错误！: 输入的qk太大 ！"},
     false},
    {"blank ep", Script().blank(dlg152::kEp).str(), {"message: 错误！: ep 不能< 0 ！"}, false},
    // ep against the centroid y of the gross section and ap, worked here: the rectangle
    // 200 × 800 has y = 400, the tendons at ap 80 lie ep = 320 from it; the T 600 × 125 on
    // it has y = 100.875e6 / 210000 = 480.36, ep = 400.36 (400 and 401 keep it to the mm).
    {"ep at y - ap passes", Script().set(dlg152::kEp, 320).str(), {}, true},
    {"ep a millimetre below y - ap", Script().set(dlg152::kEp, 319).str(),
     {"message: 错误！: ep应等于y-ap=400.0-80=320.0mm，与ap所定的预应力筋位置一致！"}, false},
    {"ep a millimetre above y - ap", Script().set(dlg152::kEp, 321).str(),
     {"message: 错误！: ep应等于y-ap=400.0-80=320.0mm，与ap所定的预应力筋位置一致！"}, false},
    {"ep 399 between y - ap and y", Script().set(dlg152::kEp, 399).str(),
     {"message: 错误！: ep应等于y-ap=400.0-80=320.0mm，与ap所定的预应力筋位置一致！"}, false},
    {"ep at y puts the tendons on the face", Script().set(dlg152::kEp, 400).str(),
     {"message: 错误！: ep≥y=400.0mm，跨中预应力筋在截面以外！"}, false},
    {"ep 625 of the old defaults, below the section", Script().set(dlg152::kEp, 625).str(),
     {"message: 错误！: ep≥y=400.0mm，跨中预应力筋在截面以外！"}, false},
    {"T section, ep to the mm below y - ap", Script().set(dlg152::kBfa, 600).set(dlg152::kHfa, 125).set(dlg152::kEp, 400).str(),
     {}, true},
    {"T section, ep to the mm above y - ap", Script().set(dlg152::kBfa, 600).set(dlg152::kHfa, 125).set(dlg152::kEp, 401).str(),
     {}, true},
    {"T section, ep beyond the mm", Script().set(dlg152::kBfa, 600).set(dlg152::kHfa, 125).set(dlg152::kEp, 402).str(),
     {"message: 错误！: ep应等于y-ap=480.4-80=400.4mm，与ap所定的预应力筋位置一致！"}, false},
    // The inverted T 120 × 300 on a bottom flange 1500 × 120 has y = (21600 × 210 + 180000
    // × 60) / 201600 = 76.07: ap 77 keeps the tendons at the centroid to the mm, which ep 0
    // takes; from ap 78 no ep that the field takes (ep ≥ 0) meets y − ap, and the section
    // is named, whatever ep is given.
    {"inverted T, ap 77 at the centroid to the mm", inverted_t(77, 0).str(), {}, true},
    {"inverted T, ap 78 above the centroid", inverted_t(78, 0).str(),
     {"message: 错误！: 截面重心至底边距离y=76.1mm小于ap=78mm，预应力筋在截面重心以上，"
      "不能产生向下的偏心距ep，请修改截面或ap！"},
     false},
    {"inverted T, ap 80 with ep at y", inverted_t(80, 77).str(),
     {"message: 错误！: 截面重心至底边距离y=76.1mm小于ap=80mm，预应力筋在截面重心以上，"
      "不能产生向下的偏心距ep，请修改截面或ap！"},
     false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40291).str() + beam().str() + c.fields +
                                        Script().button(dlg152::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(PosttensionedDesign, kInputCases, check_read_back);

// The flanges together at the height of the section that their message states (不得大于),
// and a millimetre either side, on the beam of the worked example (h 800): flanges as
// high as the section leave a web of no height (hb = 0) and calculate.
const MessageBound kBounds[] = {
    {"hf against h less h'f of 400", dlg152::kHf, 400, 1, Refuses::Above,
     {"message: 错误！: 翼缘总厚度不得大于截面高度！"},
     Script().set(dlg152::kBfa, 600).set(dlg152::kHfa, 400).set(dlg152::kBf, 600)},
};
const std::vector<BoundCase> kBoundCases = bound_cases(kBounds);

void check_bound(const BoundCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40291).str() + beam().str() + c.fields +
                                        Script().button(dlg152::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
  if (c.calculated) {
    EXPECT_TRUE(has(run.transcript, "1025: 承载要求Ap=")) << run.transcript;
  }
}
ZOQ_CASE_TESTS(PosttensionedDesignBounds, AtTheBoundOfTheMessage, kBoundCases, check_bound);

// ------------------------------------------------------------------ the dialog

// Without a file the defaults show, their section is drawn, and they design as they stand
// (h'f = hf = 0 and l = l0), the tendons at ep = y − ap = 400 − 80 = 320 (1505-the-defaults).
TEST(PosttensionedDesignDialog, DefaultsWithoutAFile) {
  Script s;
  s.menu(40291).raw("print title").raw("print size");
  for (int id : {dlg152::kConcrete, dlg152::kCrack, dlg152::kTendon, dlg152::kModulus, dlg152::kQk, dlg152::kAp,
                 dlg152::kB, dlg152::kH, dlg152::kBfa, dlg152::kHfa, dlg152::kBf, dlg152::kHf, dlg152::kEp,
                 dlg152::kPsi, dlg152::kL0, dlg152::kL, dlg152::kGk}) {
    s.print(id);
  }
  s.raw("print draw 1003").button(dlg152::kCalculate).print(dlg::kResult);
  ProgramRun run = run_program(s.str());
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-1505后张法预应力混凝土梁预应力钢筋计算\n> print size\nsize: 135\n> print 1035\n1035: C30\n"
                  "> print 1036\n1036: 二级\n> print 1037\n1037: 钢丝1470\n> print 1051\n1051: 190000\n"
                  "> print 1087\n1087: 20.50\n> print 1057\n1057: 80\n> print 1059\n1059: 200\n> print 1086\n1086: 800\n"
                  "> print 1089\n1089: 0\n> print 1091\n1091: 0\n> print 1119\n1119: 0\n> print 1093\n1093: 0\n"
                  "> print 1061\n1061: 320\n> print 1043\n1043: 0.70\n> print 1065\n1065: 5.00\n> print 1066\n1066: 5.00\n"
                  "> print 1048\n1048: 0.00\n> print draw 1003\ndraw 1003: 3 items\n"))
      << run.transcript;
  EXPECT_EQ(boxes(run.transcript), 0u) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1025: 承载要求Ap=133.,抗裂要求Ap,k=61.mm^2,Mu≥Mcr要求Ap=153.mm^2")) << run.transcript;
}

// Worked by hand, the defaults as they stand (b 200, h 800, ap 80, ep 320, C30, wire 1470
// at ψ 0.70, l0 5 m, gk 0, qk 20.5): q = 30.75, M = 96.09, Mk = 64.06; αs = 96.09e6 /
// (14.3 × 200 × 720²) = 0.0648, ξ = 0.0670, Ap = 0.0670 × 14.3 × 200 × 720 / 1040 = 132.8;
// W = 21.33e6, σpe = 0.75 × 1029 = 771.75, Ap,k = (3.003 − 2.01) / ((1 / 160000 + 320 /
// W) × 771.75) = 60.5; Mcr = 1.3175 × 2.01 × W + 771.75 × (133.3 + 320)A falls above Mu
// = 1040A(720 − 1040A / 5720) up to the root of 189.09A² − 398928A + 56.49e6 = 0, A =
// 152.7, taken as 153 (Mu 110.14 ≥ Mcr 110.02). With ep 625 the defaults stopped on
// Mu < Mcr. The web's own second moment, printed whole, is 200 × 800³ / 12 = 8533333333
// (8533333504 in single precision).
const GoldenCase kDefaultCases[] = {
    {"1505-the-defaults", "",
     {"=  132.8mm^2", "1025: 承载要求Ap=133.,抗裂要求Ap,k=61.mm^2,Mu≥Mcr要求Ap=153.mm^2", " 按Mu≥Mcr取Ap=  153.0mm^2",
      "$=          0.+ 8533333333.+          0.= 8533333333.mm^4$"}},
};

TEST(PosttensionedDesignDialog, DefaultsDesign) {
  const GoldenCase& c = kDefaultCases[0];
  ProgramRun run = run_program(Script().menu(40291).button(dlg152::kCalculate).print(dlg::kResult)
                                   .print(dlg152::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("message:"), std::string::npos) << run.transcript;
  expect_shows(shown(run, kFiles.book), c.expect);
  expect_golden_files(run, golden_folder("prestressed", c.name), kFiles);
}
ZOQ_BOOK_CASES(PosttensionedDefaults, "prestressed", kDefaultCases);

// A file edited by hand with values that its lists do not offer (crack control grade 4,
// steel code 1234): each is named, its list shows no item, and the press refuses it
// rather than calculating an item the file does not hold; 1577 is the code of
// "钢绞线1570".
TEST(PosttensionedDesignDialog, ListsOfTheFile) {
  const std::string tail =
      "\n 这是ZOQ-PC3屏幕交互输入形成的输入数据文件\n IB,IH,IBF,IHF,IBB,IHFA,IAP,IEP,ICS,JSS,KZY\n"
      " EP,PSI,XL,XLENG,GK,QK\n";
  const std::string reals = "  195000.,  0.750,      8.00,      8.00,     20.00,     10.00";
  ProgramRun run = run_with_files(
      "menu 40291\nprint 1036\nprint 1037\nbutton 6\nprint 1025\n",
      {{"zoq-1505.TXT", "   200,   800,     0,     0,     0,     0,    80,   320,    40,  1577,     4\n" + reals + tail}});
  EXPECT_TRUE(has(run.transcript, "message: 错误！: 输入数据文件中的 KZY 不是下拉列表中的值！\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1036: \n> print 1037\n1037: 钢绞线1570\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 错误！: 下拉列表中没有选定的项，请选择！")) << run.transcript;
  EXPECT_FALSE(has(run.transcript, "1025: 承载要求")) << run.transcript;
  ProgramRun other = run_with_files(
      "menu 40291\nprint 1037\n",
      {{"zoq-1505.TXT", "   200,   800,     0,     0,     0,     0,    80,   320,    40,  1234,     2\n" + reals + tail}});
  EXPECT_TRUE(has(other.transcript, "message: 错误！: 输入数据文件中的 JSS 不是下拉列表中的值！\n> print 1037\n1037: \n"))
      << other.transcript;
}

// From the menu through the calculation to the view item; a move of the focus closes the
// report pane and redraws the section, a change inside a field only clears.
TEST(PosttensionedDesignDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program("menu 40293\nmenu 40291\n" + beam().str() +
                               "button 6\nbutton 1124\nprint size\nset 1086 900\nprint size\nprint 1025\n"
                               "print draw 1003\nfocus 1086 1059\nprint size\nprint draw 1003\nbutton 2\n"
                               "menu 40293\nprint window\n");
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到报告：后张法PC梁板配筋.out！\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "size: 300\n> set 1086 900\n> print size\nsize: 300\n> print 1025\n"
                                  "1025: 等待计算。。。\n"))
      << run.transcript;
  const std::size_t focus = run.transcript.find("> focus 1086 1059");
  ASSERT_NE(focus, std::string::npos);
  EXPECT_TRUE(has(run.transcript.substr(0, focus), "\"  800\"")) << run.transcript;
  EXPECT_TRUE(has(run.transcript.substr(focus), "> print size\nsize: 135\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript.substr(focus), "\"  900\"")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：后张法PC梁板配筋.out\n|  b= 200;h= 800mm")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::posttensioned_design_test

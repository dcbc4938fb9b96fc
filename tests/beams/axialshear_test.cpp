// Module 118 from the menu item to its files, as a user goes: dialog 144, the
// calculate button, the result lines, the brief report, the book and the input data
// file, each compared with its golden file; then the checks of the read-back and the
// fill mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "beams/axialshear.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"

namespace zoq::test::axialshear_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

const ModuleFiles kFiles{"受轴力梁受剪设计.OUT", "zoq0118.tex", "zoq-0118.TXT"};

// A beam b x h with a 40, its concrete, the grade, diameter and legs of its stirrups; the
// common one is beam(250, 600, 3, 2, 3, 2): C30, grade-300 stirrups of 8 mm, two legs.
Script beam(int b, int h, int concrete, int stirrup_steel, int stirrup_diameter, int legs) {
  Script s;
  s.set(dlg144::kB, b).set(dlg144::kH, h).set(dlg144::kA, 40).pick(dlg144::kConcrete, concrete);
  s.pick(dlg144::kStirrupSteel, stirrup_steel).pick(dlg144::kStirrupDiameter, stirrup_diameter);
  s.set(dlg144::kLegs, legs);
  return s;
}

const GoldenCase kCases[] = {
    {"118-tension-100", beam(250, 600, 3, 2, 3, 2).set(dlg144::kN, 100).set(dlg144::kM, 150).set(dlg144::kV, 200),
     {" λ=M/(V×h0)=      150.00/(  200.00× 0.560)=  1.34", " Vc=1.75Ft×b×h0/(λ+1)=1.75×1.43× 250× 560/(1.50+1)= 140.14kN",
      " λ=   1.50; Vc=  140.1 kN; Vn=  -20.0kN", "1025: 剪力满足截面限制条件！Vsize=500.5kN; V＞Vc=140.1kN",
      "1026: V＞Vc=140.1kN;Asv/s=0.528;s= 190.mm"}},
    {"118-tension-1200", beam(250, 600, 3, 2, 3, 2).set(dlg144::kN, 1200).set(dlg144::kM, 150).set(dlg144::kV, 200),
     {" Asv/s=V/(Fyv×h0)= 200.00×10^3/(270.× 560)= 1.323mm^2/mm", "1025: 剪力满足截面限制条件！Vsize=500.5kN\n",
      "1026: V＞Vc=140.1kN;Asv/s=1.323;s=  76.mm"}},
    {"118-compression-500", beam(250, 600, 3, 2, 3, 2).set(dlg144::kN, -500).set(dlg144::kM, 400).set(dlg144::kV, 200),
     {" λ=M/(V×h0)=      400.00/(  200.00× 0.560)=  3.57", " λ=   3.00; Vc=   87.6 kN; Vn=  -35.0kN",
      "1026: V＞Vc=87.6kN;Asv/s=0.975;s= 103.mm"}},
    {"118-no-moment-detailing", beam(250, 600, 3, 2, 3, 2).set(dlg144::kN, 0).set(dlg144::kM, 0).set(dlg144::kV, 100),
     {" λ=M/(V×h0)=        0.00/(  100.00× 0.560)=  0.00", "1025: 剪力满足截面限制条件！Vsize=500.5kN; V≤Vc=140.1kN",
      // V 100 lies below Vc 140.1: "V≤Vc" (it read "V＞Vc").
      "1026: V≤Vc=140.1;Asv/s=0.000;最小配箍率定的s=  316.mm"}},
    {"118-minimum-stirrup-term",
     beam(250, 600, 3, 2, 3, 2).set(dlg144::kN, 100).set(dlg144::kM, 150).set(dlg144::kV, 130),
     {" λ=M/(V×h0)=      150.00/(  130.00× 0.560)=  2.06",
      "1026: V＞Vc=114.5kN;Asv/s=0.477;s= 211.mm"}},
    // Worked by hand: N 100 kN in tension, M 50, V 100: λ = 50 / (100 × 0.56) = 0.89,
    // taken as 1.5; Vc = 140.14 kN, Vn = -20 kN, Vcn = 120.14 kN ≥ V. The concrete carries
    // V, yet a member in tension takes stirrups for fyv Asv h0 / s ≥ 0.36 ft b h0 (6.3.14):
    // Asv/s = 0.36 × 1.43 × 250 / 270 = 0.477, s = 100.6 / 0.4767 = 211.0, adopted 211 mm
    // (317 mm by 0.24 ft/fyv before).
    {"118-tension-concrete-carries",
     beam(250, 600, 3, 2, 3, 2).set(dlg144::kN, 100).set(dlg144::kM, 50).set(dlg144::kV, 100),
     {"1025: 剪力满足截面限制条件！Vsize=500.5kN; V≤Vc=140.1kN", "1026: V≤Vcn,受拉构件Asv/s=0.477;s=211.mm",
      " 受拉构件Asv/s=0.36×(Ft/Fyv)×b=0.36×(1.43/270.)× 250=  0.477mm^2/mm"}},
    {"118-section-too-small",
     beam(200, 400, 2, 2, 3, 2).set(dlg144::kN, 0).set(dlg144::kM, 100).set(dlg144::kV, 600),
     {"1025: 剪力不满足截面限制条件！[V]=214.2kN", "剪力不满足截面限制条件！[V]=0.25βc×Fc×b×h0=    214.2kN"}},
    // Worked by hand, the beam of the issue (GB 50010 6.3.4, 6.3.14): N 500 kN in tension, M
    // 100, V 130: λ = 100 / (130 × 0.56) = 1.37, taken as 1.5; Vc = 1.75 × 1.43 × 250 × 560 /
    // 2.5 = 140.14 kN, above V; Vn = -100 kN, Vcn = 40.14 kN below V, so stirrups by the
    // formula: Asv/s = (130 − 40.14) × 10³ / (270 × 560) = 0.594, fyv Asv h0 / s = 89.86 kN ≥
    // 0.36 ft b h0 = 72.07 kN; s = 2 × 50.3 / 0.5943 = 169.3, adopted 169 mm. The lines read
    // "V≤Vc=140.1" where they read "V＞Vc=140.1".
    {"118-tension-below-vc", beam(250, 600, 3, 2, 3, 2).set(dlg144::kN, 500).set(dlg144::kM, 100).set(dlg144::kV, 130),
     {"1025: 剪力满足截面限制条件！Vsize=500.5kN; V≤Vc=140.1kN", "1026: V≤Vc=140.1kN;Asv/s=0.594;s= 169.mm",
      " V≤Vc=  140.1kN; Asv/s=  0.594mm^2/mm; s= 169. mm"}},
    {"118-no-legs",
     beam(250, 600, 3, 2, 3, 2).set(dlg144::kLegs, 0).set(dlg144::kN, 100).set(dlg144::kM, 150).set(dlg144::kV, 200),
     {"message: 提醒！: 箍筋肢数确实是 0 （无箍筋）吗？", "1026: Asv/s=0.528mm^2/mm; 需按计算配箍，箍筋肢数不能是 0 ！"}},
    // Worked by hand: a beam 99087 wide (h 600, C30) with two legs of 8 mm of grade 300, N
    // 0, M 150, V 200: Vc = 1.75 × 1.43 × 99087 × 560 / 2.5 = 55543 kN carries V, and the
    // least ratio 0.24 ft/fyv asks s = 2 × 50.3 × 270 / (0.24 × 1.43 × 99087) = 0.80 mm,
    // no whole millimetre: the design stops and asks for more legs ("最小配箍率定的s=
    // 0.mm" was given before).
    {"118-wide-beam-too-few-legs",
     beam(99087, 600, 3, 2, 3, 2).set(dlg144::kN, 0).set(dlg144::kM, 150).set(dlg144::kV, 200),
     {"1026: Asv/s=0.000mm^2/mm; s<1mm,请增加箍筋肢数或直径！"}},
};

void golden_run(const GoldenCase& c) {
  const std::string script =
      "menu 40261\n" + c.fields +
      Script().button(dlg144::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg144::kReport).str();
  expect_golden_run(run_program(script), "beams", c, kFiles);
}

ZOQ_GOLDEN_CASES(AxialShear, "beams", kCases, golden_run);

const ReadBackCase kInputCases[] = {
    {"defaults at once", "", {"message: 严重错误!: 输入的剪力设计值应大于零！"}, false},
    {"shear too wide for the file", Script().set(dlg144::kV, 1234567890), {"message: 严重错误!: 输入的剪力设计值太大！"}, false},
    {"compression passes", Script().set(dlg144::kV, 100).set(dlg144::kN, -300), {}, true},
    {"blank axial force", Script().set(dlg144::kV, 100).blank(dlg144::kN), {"message: 错误！: 轴力N不能空白，无轴力时输入 0 ！"}, false},
    // Text that is no number would read as -999 kN of compression.
    {"axial force a lone sign", Script().set(dlg144::kV, 100).set(dlg144::kN, "-"),
     {"message: 错误！: 输入的轴力N不是数值！"}, false},
    {"axial force an unfinished exponent", Script().set(dlg144::kV, 100).set(dlg144::kN, "1e"),
     {"message: 错误！: 输入的轴力N不是数值！"}, false},
    {"axial force a point", Script().set(dlg144::kV, 100).set(dlg144::kN, "."), {"message: 错误！: 输入的轴力N不是数值！"}, false},
    {"axial force NaN", Script().set(dlg144::kV, 100).set(dlg144::kN, "nan"), {"message: 错误！: 输入的轴力N不是数值！"}, false},
    {"axial force of -999 typed is a compression", Script().set(dlg144::kV, 100).set(dlg144::kN, -999), {}, true},
    {"blank moment", Script().set(dlg144::kV, 100).blank(dlg144::kM), {"message: 错误！: 输入的弯矩设计值不能小于零！"}, false},
    {"moment too wide for the file", Script().set(dlg144::kV, 100).set(dlg144::kM, 1234567890),
     {"message: 错误！: 输入的弯矩设计值太大！"},
     false},
    {"narrow and low", Script().set(dlg144::kV, 100).set(dlg144::kB, 40).set(dlg144::kH, 40).set(dlg144::kA, 20),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"h too high for the file", Script().set(dlg144::kV, 100).set(dlg144::kH, 100000),
     {"message: 错误！: 输入的 h 不能大于允许值 99999 mm！"},
     false},
    {"C20 only informs", Script().set(dlg144::kV, 100).pick(dlg144::kConcrete, 1),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"a of zero", Script().set(dlg144::kV, 100).set(dlg144::kA, 0), {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", Script().set(dlg144::kV, 100).blank(dlg144::kA), {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a equal to h", Script().set(dlg144::kV, 100).set(dlg144::kA, 500), {"message: 错误！: h必须大于 a ！"}, false},
    {"a above h", Script().set(dlg144::kV, 100).set(dlg144::kA, 600), {"message: 错误！: h不能小于 a ！"}, false},
    {"no legs only asks", Script().set(dlg144::kV, 100).set(dlg144::kLegs, 0),
     {"message: 提醒！: 箍筋肢数确实是 0 （无箍筋）吗？"}, true},
    {"blank legs", Script().set(dlg144::kV, 100).blank(dlg144::kLegs), {"message: 错误！: 箍筋肢数不能小于 0 ！"}, false},
    {"deep beam with 6 mm stirrups", Script().set(dlg144::kV, 100).set(dlg144::kH, 900),
     {"message: 错误！: 梁截面高大于800 mm，箍筋直径不得小于 8 mm！"}, false},
    {"400 stirrups in C20", Script().set(dlg144::kV, 100).pick(dlg144::kConcrete, 1).pick(dlg144::kStirrupSteel, 4),
     {"message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
};

// ------------------------------------------------------------------ the stirrups by the clauses

// Stirrups of a beam 250 × 600 (h0 560), C30 (ft 1.43), two legs of 8 mm of grade 300
// (fyv 270) under N, M and V, worked here from GB 50010, independently of the program:
// λ = M / (V h0) within 1.5 and 3, Vc = 1.75 ft b h0 / (λ + 1); in tension (6.3.14) the
// concrete less 0.2 N, not below 0, and fyv Asv h0 / s at least 0.36 ft b h0 whatever V;
// in compression Vc + 0.07 N as the program takes it (N negative, on the safe side of
// 6.3.12). The spacing n Asv1 / (Asv/s), cut down to whole millimetres, within the
// least ratio 0.24 ft/fyv (9.2.9) and Table 9.2.9 (rows kept within both).
struct TensionCase {
  const char* name;
  double n, m, v;  // kN (tension positive), kN·m, kN
};
void PrintTo(const TensionCase& c, std::ostream* os) { *os << c.name; }

const TensionCase kTensionCases[] = {
    {"small tension, the shear governs", 100, 150, 200},
    {"small tension, the stirrup term at least 0.36 ft b h0", 100, 150, 130},
    {"tension, the concrete carries V", 100, 50, 100},
    {"larger tension, the concrete carries V", 300, 50, 70},
    {"tension above 5 V, the stirrups carry all", 1200, 150, 200},
    {"compression", -500, 400, 200},
};

void check_tension(const TensionCase& c) {
  const double ft = 1.43, fyv = 270.0, b = 250.0, h0 = 560.0, nasv1 = 100.6;
  const double v = c.v * 1000.0, n = c.n * 1000.0;
  const double lambda = std::clamp(c.m / (c.v * h0 / 1000.0), 1.5, 3.0);
  const double vc = 1.75 * ft * b * h0 / (lambda + 1.0);
  double asv_s = 0.0;
  if (n > 0) {
    asv_s = std::max(std::max(v - std::max(vc - 0.2 * n, 0.0), 0.0) / (fyv * h0), 0.36 * ft * b / fyv);
  } else {
    asv_s = std::max(v - (vc + 0.07 * n), 0.0) / (fyv * h0);
  }
  ASSERT_GT(asv_s, 0.0) << "a row with stirrups to space";
  const double sp = nasv1 / asv_s;
  ASSERT_LE(sp, std::min(nasv1 * fyv / (0.24 * ft * b), 250.0)) << "a row within the least ratio and Table 9.2.9";
  const ProgramRun run = run_in_process(
      "menu 40261\n" +
      beam(250, 600, 3, 2, 3, 2).set(dlg144::kN, std::to_string(c.n)).set(dlg144::kM, std::to_string(c.m))
          .set(dlg144::kV, std::to_string(c.v)).str() +
      Script().button(dlg144::kCalculate).print(dlg::kResult2).str());
  const std::string& t = run.transcript;
  const size_t line = t.find("1026: ");
  ASSERT_NE(line, std::string::npos) << t;
  const size_t at = t.find(";s=", line);
  ASSERT_NE(at, std::string::npos) << t;
  EXPECT_EQ(std::strtod(t.c_str() + at + 3, nullptr), std::floor(sp)) << t;
}
ZOQ_CASE_TESTS(AxialShearClauses, StirrupsAsTheClausesAsk, kTensionCases, check_tension);

// The lines compare V with Vc = 1.75 ft b h0 / (λ + 1) as they stand ("V＞Vc" only above it),
// where the tension (N 500 kN, Vcn = Vc − 100 kN) asks for stirrups on either side of Vc:
// λ = 100 / (V × 0.56) below 1.5, Vc = 140.14 kN; V 140.1 kN lies below, 140.2 above.
struct SignCase {
  const char* name;  // V as typed, kN
  double v;
};
void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }
const SignCase kSignCases[] = {{"140.1", 140.1}, {"140.2", 140.2}};

void check_sign(const SignCase& c) {
  const double vc = 1.75 * 1.43 * 250.0 * 560.0 / (1.5 + 1.0);
  const char* sign = c.v * 1000.0 > vc ? "V＞Vc=140.1" : "V≤Vc=140.1";
  const ProgramRun run = run_in_process(
      "menu 40261\n" + beam(250, 600, 3, 2, 3, 2).set(dlg144::kN, 500).set(dlg144::kM, 100).set(dlg144::kV, c.name).str() +
      Script().button(dlg144::kCalculate).print(dlg::kResult).print(dlg::kResult2).str());
  EXPECT_TRUE(has(run.transcript, cat({"1025: 剪力满足截面限制条件！Vsize=500.5kN; ", sign, "kN\n"}))) << run.transcript;
  EXPECT_TRUE(has(run.transcript, cat({"1026: ", sign, "kN;Asv/s="}))) << run.transcript;
}
ZOQ_CASE_TESTS(AxialShearSign, VAgainstVcAsItStands, kSignCases, check_sign);

// The spacing taken is cut down to whole millimetres; where none is left the design
// stops and asks for more legs. Two legs of 8 mm of grade 300 in C30 (h 600): the least
// ratio 0.24 ft/fyv asks s = 100.6 × 270 / (0.24 × 1.43 × b), 1.0000 mm at b 79143 and
// 0.99999 at 79144 (N 0, M 150, V 200, which the concrete carries); at b 10000 a tension
// of 100000 kN leaves V 20000 kN to the stirrups alone (6.3.14): s = 100.6 / (20e6 / (270
// × 560)) = 0.76 mm while the least ratio allows 7.9.
struct MillimetreCase {
  const char* name;
  int b;
  double n, v;  // kN
};
void PrintTo(const MillimetreCase& c, std::ostream* os) { *os << c.name; }
const MillimetreCase kMillimetreCases[] = {
    {"least ratio at 1 mm", 79143, 0, 200},
    {"least ratio just below 1 mm", 79144, 0, 200},
    {"least ratio far below 1 mm", 99087, 0, 200},
    {"shear below 1 mm", 10000, 100000, 20000},
};

void check_millimetre(const MillimetreCase& c) {
  const double nasv1 = 100.6, fyv = 270.0, ft = 1.43, h0 = 560.0;
  const double s_rho = nasv1 * fyv / (0.24 * ft * c.b);
  const double v = c.v * 1000.0;
  const double vc = 1.75 * ft * c.b * h0 / (std::clamp(150.0 / (c.v * h0 / 1000.0), 1.5, 3.0) + 1.0);
  const bool stirrups_carry_all = c.n * 1000.0 * 0.2 >= v;
  const double asv_s = stirrups_carry_all ? v / (fyv * h0) : std::max(v - vc + 0.2 * c.n * 1000.0, 0.0) / (fyv * h0);
  const double taken = asv_s > 0.0 && nasv1 / asv_s <= s_rho ? std::floor(nasv1 / asv_s) : std::floor(s_rho);
  const ProgramRun run = run_in_process(
      "menu 40261\n" +
      beam(c.b, 600, 3, 2, 3, 2).set(dlg144::kN, std::to_string(c.n)).set(dlg144::kM, 150)
          .set(dlg144::kV, std::to_string(c.v)).str() +
      Script().button(dlg144::kCalculate).print(dlg::kResult2).str());
  if (taken < 1.0) {
    EXPECT_TRUE(has(run.transcript, "mm^2/mm; s<1mm,请增加箍筋肢数或直径！\n")) << run.transcript;
  } else {
    EXPECT_TRUE(has(run.transcript, "最小配箍率定的s=" + std::to_string(static_cast<int>(taken)) + ".mm\n")) << run.transcript;
  }
}
ZOQ_CASE_TESTS(AxialShearMillimetre, NoSpacingBelowAMillimetre, kMillimetreCases, check_millimetre);

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run =
      run_in_process("menu 40261\n" + c.fields + Script().button(dlg144::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, kFiles.input);
}
ZOQ_READ_BACK_CASES(AxialShear, kInputCases, check_read_back);

TEST(AxialShearDialog, DefaultsAndThePreviewAfterAFieldChange) {
  ProgramRun run = run_program(Script()
                                   .menu(40261)
                                   .raw("print title")
                                   .raw("print size")
                                   .print(dlg144::kB)
                                   .print(dlg144::kH)
                                   .print(dlg144::kConcrete)
                                   .print(dlg144::kStirrupSteel)
                                   .print(dlg144::kStirrupDiameter)
                                   .print(dlg144::kN)
                                   .print(dlg144::kM)
                                   .print(dlg144::kV)
                                   .print(dlg144::kA)
                                   .print(dlg144::kLegs)
                                   .print(dlg144::kTLabel)
                                   .print(dlg144::kTNote)
                                   .state(dlg144::kT)
                                   .draw(dlg::kPreview)
                                   .set(dlg144::kH, 600)
                                   .draw(dlg::kPreview));
  EXPECT_NE(run.transcript.find("title: ZOQ-118受轴力梁受剪承载力设计\n> print size\nsize: 135\n> print 1119\n1119: 200\n"
                                "> print 1090\n1090: 500\n> print 1035\n1035: C25\n> print 1036\n1036: 300\n"
                                "> print 1054\n1054:   6\n> print 1007\n1007: 0.00\n> print 1015\n1015: 0.00\n"
                                "> print 1017\n1017: 0.00\n> print 1057\n1057: 40\n> print 1059\n1059: 2\n"
                                "> print 1109\n1109: \n> print 1110\n1110: \n> print state 1089\nstate 1089: 3\n"
                                "> print draw 1003\ndraw 1003: 7 items"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("rectangle 400.00 200.00 600.00 800.00"), std::string::npos) << run.transcript;
}

TEST(AxialShearDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program("menu 40261\n" + beam(250, 600, 3, 2, 3, 2)
                                                    .set(dlg144::kN, 100)
                                                    .set(dlg144::kM, 150)
                                                    .set(dlg144::kV, 200)
                                                    .button(dlg144::kCalculate)
                                                    .button(dlg::kPaneButton)
                                                    .print(dlg::kPaneButton)
                                                    .raw("print size")
                                                    .button(dlg144::kClose)
                                                    .menu(40261)
                                                    .print(dlg144::kN)
                                                    .print(dlg144::kM)
                                                    .print(dlg144::kV)
                                                    .print(dlg144::kStirrupDiameter)
                                                    .button(dlg144::kClose)
                                                    .menu(40265)
                                                    .raw("print window")
                                                    .raw("close child")
                                                    .str());
  EXPECT_NE(run.transcript.find("1124: 关闭简报\n> print size\nsize: 300"), std::string::npos) << run.transcript;
  // The values of the calculation come back from the input data file.
  EXPECT_NE(run.transcript.find("1007: 100.00\n> print 1015\n1015: 150.00\n> print 1017\n1017: 200.00\n"
                                "> print 1054\n1054:   8"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：受轴力梁受剪设计.OUT\n|  b= 250; h= 600;"), std::string::npos)
      << run.transcript;
}

// A stored t other than 0 goes into the hidden field and is replaced by 0 at the next
// read-back.
class AxialShearFill : public KitFixture {};

TEST_F(AxialShearFill, AStoredFlangeAllowanceIsDropped) {
  kit().add_dialog_resource(dialog144());
  WDialogLoad(144);
  write_bytes(*host_path("D:\\ZOQPROJ\\zoq-0118.TXT"),
              "  250,  600,   80,   30,  300,  40,   8,   2,      100.00,      150.00,      200.00\r\n");
  WorkingPath path("D:\\ZOQPROJ\\");
  BmvlVars v;
  int ierr = -1;
  DialogContext fill{DialogMode::Fill, 11, path, 118, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 118, ierr};
  GPDLGBMVL(fill, v);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(kit().current_dialog()->fields.at(1089).text, "80");
  EXPECT_EQ(v.JZS, 2);
  GPDLGBMVL(read, v);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v.IT, 0);
  EXPECT_EQ(read_lines(*host_path("D:\\ZOQPROJ\\zoq-0118.TXT"))[0],
            "  250,  600,    0,   30,  300,  40,   8,   2,      100.00,      150.00,      200.00");
}

TEST_F(AxialShearFill, AnInputDataFileThatCannotBeWrittenIsAnInputError) {
  kit().add_dialog_resource(dialog144());
  WDialogLoad(144);
  WorkingPath path("D:\\ZOQPROJ\\");
  BmvlVars v;
  int ierr = 0;
  DialogContext fill{DialogMode::Fill, 11, path, 118, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 118, ierr};
  GPDLGBMVL(fill, v);
  WDialogPutReal(1017, 200.0);
  GPDLGBMVL(read, v);
  ASSERT_EQ(ierr, 0);
  block_data_file(path);
  GPDLGBMVL(read, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-0118.TXT ！");
}

}  // namespace
}  // namespace zoq::test::axialshear_test

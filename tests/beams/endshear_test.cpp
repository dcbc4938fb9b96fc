// Module 115 from the menu item to its files, as a user goes: dialog 117, the calculate
// button, the result lines, the brief report, the book and the input data file, each
// compared with its golden file; the checks of the read-back; the fill mode and the
// coupling-beam flag across a restart; the stirrup legs by width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "beams/endshear.h"
#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::endshear_test {
namespace {

const ModuleFiles kFiles{"实配纵筋梁斜截面.OUT", "zoq0115.tex", "zoq-0115.TXT"};

// Positions in the lists: concrete C20 1, C25 2, C30 3, ..., C80 13; steel 235 1,
// 300 2, 335 3, 400 4, 500 5, 600 6; slab bars 6 1, 6.5 2, 8 3, 10 4; spacings 100 1,
// 110 2, 120 3, 125 4, 130 5, 140 6, 150 7, 160 8, 170 9, 180 10, 190 11, 200 12;
// seismic grade 1 1, 2 2.
const GoldenCase kCases[] = {
    // Slab 8@180 and 8@200 over 12 t = 1440 mm: 402.4 and 362.2 mm²; M^l = 400 × 1900
    // × 520 / 0.75 + 400 × 764.6 × 520 / 0.75 = 739.0 kN·m, M^r = 421.5 kN·m;
    // Vb = 1.1 × 1160.5 / 6 + 100 = 312.8 kN ≤ [V] = 0.2 × 14.3 × 250 × 560 / 0.85.
    {"115-frame-slab",
     Script().set(dlg117::kB, 250).set(dlg117::kH, 600).pick(dlg117::kConcrete, 3).pick(dlg117::kSteel, 4)
         .pick(dlg117::kSlabSteel, 4).pick(dlg117::kTopDiameter, 3).pick(dlg117::kBottomDiameter, 3)
         .pick(dlg117::kTopSpacing, 10).pick(dlg117::kBottomSpacing, 12).set(dlg117::kAs, 1520)
         .set(dlg117::kAsp, 1900).set(dlg117::kSpan, 6000).set(dlg117::kGravityShear, 100),
     {"1025: 剪力Vb=312.8满足截面限制条件！Vsize=471.1kN", "1026: V＞Vc=98.9kN;箍筋φ10;肢数=2;s=100.;ρsv=0.628%",
      "有效宽度楼板内上、下钢筋截面积=  402.4,  362.2", "MbuaL=[Fyk×A^a_s+F^p_{yk}(A^u_s+A^d_s)](h0-a\"s)/γRE=    739.0",
      "MbuaR=Fyk×A^a_s(h0-a\"s)/γRE=    421.5", "Asv/s=    1.202"}},
    // A coupling beam with ln/h = 2.25: [V] with 0.15, Vc with 0.38, Asv/s with 0.9 fyv;
    // grade 2 at b = 300: two legs of 8 mm; s = 100.6 / 1.594 = 63.1, cut down to 63 mm:
    // ρsv = 100.6 / (300 × 63) = 0.532 %.
    {"115-coupling-beam",
     Script().set(dlg117::kB, 300).set(dlg117::kH, 800).pick(dlg117::kConcrete, 3).pick(dlg117::kSteel, 4)
         .set(dlg117::kSlab, 0).pick(dlg117::kDetailGrade, 2).check(dlg117::kCouplingBeam, true)
         .set(dlg117::kAs, 942).set(dlg117::kAsp, 942).set(dlg117::kSpan, 1800).set(dlg117::kGravityShear, 50),
     {"1025: 剪力Vb=492.1满足截面限制条件！Vsize=575.4kN", "1026: V＞Vc=145.8kN;箍筋φ 8;肢数=2;s=63.;ρsv=0.532%",
      " 梁跨高比 ln/hb=   1800/ 800=  2.25", "Asv/s=    1.594"}},
    // The same beam 250 wide: [V] = 0.15 × 14.3 × 250 × 760 / 0.85 = 479.5 kN < Vb.
    {"115-section-too-small",
     Script().set(dlg117::kB, 250).set(dlg117::kH, 800).pick(dlg117::kConcrete, 3).pick(dlg117::kSteel, 4)
         .set(dlg117::kSlab, 0).pick(dlg117::kDetailGrade, 2).check(dlg117::kCouplingBeam, true)
         .set(dlg117::kAs, 942).set(dlg117::kAsp, 942).set(dlg117::kSpan, 1800).set(dlg117::kGravityShear, 50),
     {"1025: 剪力Vb=492.1不满足截面限制条件！Vsize=479.5kN", "1026: \n"}},
    // No top bars, no slab: M^l = 0, M^r = 400 × 600 × 760 / 0.75 = 243.2 kN·m,
    // Vb = 53.4 kN below Vc = 0.42 × 1.43 × 400 × 760 / 0.85 = 214.8 kN.
    {"115-detailing",
     Script().set(dlg117::kB, 400).set(dlg117::kH, 800).set(dlg117::kAp, 0).set(dlg117::kAsp, 0)
         .set(dlg117::kSlab, 0).pick(dlg117::kConcrete, 3).pick(dlg117::kSteel, 4).set(dlg117::kAs, 600)
         .set(dlg117::kSpan, 8000).set(dlg117::kGravityShear, 20),
     {"1025: 剪力Vb=53.4满足截面限制条件！Vsize=1022.9kN", "1026: V＜Vc=214.8kN,按构造配箍:箍筋φ10;肢数=3;s=100.;ρsv=0.589%",
      " MbuaL=Fyk×A^a_s(h0-a\"s)/γRE=      0.0kN·m"}},
    // C80 (βc 0.80, α1 0.94), a' > a, slab on one side (6 t = 600 mm) with 6.5@150 and
    // 10@200: 132.8 and 235.5 mm²; ln/h = 2.4 for a frame beam: 0.15 and 0.42; five
    // legs of 8 mm at b = 900, s capped at 100 gives 0.279% < 0.28 × 2.22 / 210 = 0.296%,
    // so s = 251.5 / (900 × 0.00296) = 94.4, cut down to 94 mm: ρsv = 251.5 / (900 × 94)
    // = 0.297 %.
    {"115-one-side-slab-c80",
     Script().set(dlg117::kB, 900).set(dlg117::kH, 500).set(dlg117::kAp, 60).pick(dlg117::kConcrete, 13)
         .pick(dlg117::kSteel, 4).pick(dlg117::kStirrupSteel, 1).pick(dlg117::kSlabSteel, 2)
         .pick(dlg117::kTopDiameter, 2).pick(dlg117::kBottomDiameter, 4).pick(dlg117::kTopSpacing, 7)
         .pick(dlg117::kBottomSpacing, 12).set(dlg117::kSlab, 100).check(dlg117::kOneSidedSlab, true)
         .pick(dlg117::kDetailGrade, 2).set(dlg117::kAs, 1500).set(dlg117::kAsp, 1500).set(dlg117::kSpan, 1200)
         .set(dlg117::kGravityShear, 50),
     {"1025: 剪力Vb=690.7满足截面限制条件！Vsize=2006.8kN", "1026: V＞Vc=434.4kN;箍筋φ 8;肢数=5;s=94.;ρsv=0.297%",
      " 楼板内上、下钢筋直径=6.5,10; 间距=150,200", "  132.8,  235.5", " ρsv ＜ ρsvmin, 以下减小箍筋间距。",
      " h0=  460.0; h0\"=  440.0 mm"}},
    // Worked by hand: grade 2, b 300, h 700, a = a' = 40, C30, 400 MPa bars As = A's =
    // 1500, no slab, ln 4000, VGb 199.5: M^l = M^r = 400 × 1500 × 620 / 0.75 = 496.0 kN·m,
    // Vb = 1.1 × 992 / 4 + 199.5 = 472.3 kN; Vc = 0.42 × 1.43 × 300 × 660 / 0.85 = 139.90
    // kN, Asv/s = 0.85 × (472300 - 139904) / (360 × 660) = 1.1891; two legs of 8 mm: s =
    // 100.6 / 1.1891 = 84.60 mm, cut down to 84 (written 85 before, past what the shear
    // allows).
    {"115-spacing-cut-down",
     Script().set(dlg117::kB, 300).set(dlg117::kH, 700).set(dlg117::kSlab, 0).pick(dlg117::kConcrete, 3)
         .pick(dlg117::kSteel, 4).pick(dlg117::kStirrupSteel, 4).pick(dlg117::kDetailGrade, 2).set(dlg117::kAs, 1500)
         .set(dlg117::kAsp, 1500).set(dlg117::kSpan, 4000).set(dlg117::kGravityShear, "199.5"),
     {"1026: V＞Vc=139.9kN;箍筋φ 8;肢数=2;s=84.;ρsv=0.399%", " Asv/s=    1.189 按计算配箍s=  84.mm"}},
    // Worked by hand: grade 1, b 250, h 500, a = a' = 40, C30, 400 MPa bars As 2500 and A's
    // 1000, no slab, ln 3000, VGb 80: As / (b h0) = 2500 / (250 × 460) = 2.17 % > 2 %, so
    // the least diameter of grade one, 10 mm, grows to 12 mm (11.3.6-3). Vb = 1.1 × (224.0
    // + 560.0) / 3 + 80 = 367.5 kN ≤ [V] = 0.20 × 14.3 × 250 × 460 / 0.85 = 386.9 kN;
    // Asv/s = 1.469, two legs of 12 mm: s = 226.2 / 1.469 = 154.0, held to 100 mm;
    // ρsv = 226.2 / (250 × 100) = 0.905 % (φ10 and 0.628 % before).
    {"115-much-steel-thicker-stirrups",
     Script().set(dlg117::kB, 250).set(dlg117::kH, 500).set(dlg117::kSlab, 0).pick(dlg117::kConcrete, 3)
         .pick(dlg117::kSteel, 4).pick(dlg117::kStirrupSteel, 4).pick(dlg117::kDetailGrade, 1).set(dlg117::kAs, 2500)
         .set(dlg117::kAsp, 1000).set(dlg117::kSpan, 3000).set(dlg117::kGravityShear, 80),
     {"1026: V＞Vc=81.3kN;箍筋φ12;肢数=2;s=100.;ρsv=0.905%", " 梁端纵向受拉钢筋配筋率ρ= 2.17%＞2%, 箍筋最小直径增大2mm"}},
    // Worked by hand: grade one, b 1200, h 800, a = a' = 40, C30, 400 MPa bars and
    // stirrups, As = A's = 4000, no slab, ln 4000, VGb 600: M^l = M^r = 400 × 4000 × 720 /
    // 0.75 = 1536.0 kN·m, Vb = 1.1 × 3072 / 4 + 600 = 1444.8 kN ≤ [V] = 0.20 × 14.3 × 1200
    // × 760 / 0.85 = 3068.6 kN; Vc = 0.42 × 1.43 × 1200 × 760 / 0.85 = 644.4 kN, Asv/s =
    // 0.85 × 800.4e3 / (360 × 760) = 2.487. Five legs of 10 mm would stand (1200 − 50) / 4
    // = 287.5 mm apart, past the 200 mm of grade one (11.3.8): ⌈1150 / 200⌉ + 1 = 7 legs,
    // 7 × 78.5 = 549.5 mm²; s = 549.5 / 2.487 = 220.9, held to 100 mm: ρsv = 549.5 / (1200 ×
    // 100) = 0.458 % (5 legs and 0.327 % before). The bars: 4000 ≥ 0.40 % × 1200 × 800 =
    // 3840 each face, As / A's = 1 ≥ 0.5, above 2φ14: met.
    {"115-grade-one-wide-beam-seven-legs",
     Script().set(dlg117::kB, 1200).set(dlg117::kH, 800).set(dlg117::kSlab, 0).pick(dlg117::kConcrete, 3)
         .pick(dlg117::kSteel, 4).pick(dlg117::kStirrupSteel, 4).pick(dlg117::kDetailGrade, 1).set(dlg117::kAs, 4000)
         .set(dlg117::kAsp, 4000).set(dlg117::kSpan, 4000).set(dlg117::kGravityShear, 600),
     {"1025: 剪力Vb=1444.8满足截面限制条件！Vsize=3068.6kN", "1026: V＞Vc=644.4kN;箍筋φ10;肢数=7;s=100.;ρsv=0.458%",
      " 5肢箍肢距(b-50)/4= 287.5mm＞200mm(11.3.8条), 箍筋肢数取7", "1049: 梁端纵筋满足抗震构造要求(11.3.6、11.3.7条)"}},
    // Worked by hand: grade one, b 250, h 500, C30, 400 MPa bars, bottom bars As 500 under
    // top bars A's 2000, no slab, ln 3000, VGb 80: As / A's = 0.25 < 0.5 (11.3.6-2), not met
    // (nothing said before); each face at least 0.40 % × 250 × 500 = 500 (As at it) and
    // 2φ14. ρ of the top bars 2000 / (250 × 460) = 1.74 %.
    {"115-bottom-bars-short-of-half-the-top",
     Script().set(dlg117::kB, 250).set(dlg117::kH, 500).set(dlg117::kSlab, 0).pick(dlg117::kConcrete, 3)
         .pick(dlg117::kSteel, 4).pick(dlg117::kStirrupSteel, 4).pick(dlg117::kDetailGrade, 1).set(dlg117::kAs, 500)
         .set(dlg117::kAsp, 2000).set(dlg117::kSpan, 3000).set(dlg117::kGravityShear, 80),
     {" 梁端底面与顶面纵筋之比As/A\"s=0.250＜0.5, 不满足11.3.6条第2款要求！", "1049: 梁端纵筋不满足抗震构造要求(11.3.6条)"}},
    // Worked by hand: grade two, b 900, h 500, a 40, no top bars (a' 0), C80 (ft 2.22),
    // 400 MPa bars As 1500, stirrups of 235 (fyv 210), no slab, ln 8000, VGb 20: M^r = 400 ×
    // 1500 × 460 / 0.75 = 368.0 kN·m, Vb = 1.1 × 368.0 / 8 + 20 = 70.6 kN within Vc = 0.42 ×
    // 2.22 × 900 × 460 / 0.85 = 454.1 kN: stirrups by detailing (no spacing before). Five
    // legs of 8 mm, 251.3 mm², at min(100, 500/4) = 100 mm give ρsv = 0.279 % < 0.28 ×
    // 2.22 / 210 = 0.296 % (11.3.9): s = 251.3 / (900 × 0.00296) = 94.3, cut down to 94 mm,
    // ρsv = 0.297 %.
    {"115-detailing-least-ratio",
     Script().set(dlg117::kB, 900).set(dlg117::kH, 500).set(dlg117::kAp, 0).set(dlg117::kAsp, 0)
         .set(dlg117::kSlab, 0).pick(dlg117::kConcrete, 13).pick(dlg117::kSteel, 4).pick(dlg117::kStirrupSteel, 1)
         .pick(dlg117::kDetailGrade, 2).set(dlg117::kAs, 1500).set(dlg117::kSpan, 8000).set(dlg117::kGravityShear, 20),
     {"1025: 剪力Vb=70.6满足截面限制条件！Vsize=2797.3kN", "1026: V＜Vc=454.1kN,按构造配箍:箍筋φ 8;肢数=5;s=94.;ρsv=0.297%",
      " 按构造配箍s=min(100,h/4)= 100.mm(表11.3.6-2); ρsv=0.279%,ρsvmin=0.296%"}},
};

void golden_run(const GoldenCase& c) {
  const std::string script =
      "menu 40095\n" + c.fields +
      Script().button(dlg117::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg::kResult3)
          .print(dlg117::kReport).str();
  expect_golden_run(run_program(script), "beams", c, kFiles);
}

ZOQ_GOLDEN_CASES(EndShear, "beams", kCases, golden_run);

// ------------------------------------------------------------------ the end zone by the clauses

// The stirrups of a seismic beam end worked here from GB 50010, independently of the
// program, for beams without slab (a = a' = 40, 400 MPa bars, fyk 400): Vb = 1.1 (M^l +
// M^r) / ln + VGb with M = fyk A (h0 - a') / 0.75 (11.3.2-1); Vc = 0.42 ft b h0 / 0.85
// (11.3.4); legs by b, the least diameter 10 mm for grade one and 8 mm for grade two,
// 2 mm more where the bars of the beam end pass 2 % (11.3.6); beyond the widest band's
// five legs, as many legs as keep them no more than 200 mm and 20 d apart at grade one,
// 250 mm and 20 d at grade two, over b - 50 (11.3.8); the spacing within 100 mm and h/4
// (Table 11.3.6-2), at least the ratio 0.30 ft/fyv for grade one and 0.28 ft/fyv for
// grade two (11.3.9), cut down to whole millimetres; where Vc carries Vb, at the largest
// spacing of the table brought down to the same least ratio.
struct EndZoneCase {
  const char* name;
  int grade, b, h, concrete, stirrup_steel;  // grade 1 or 2; list positions
  double as, asp, vgb;
  int ln;
};

void PrintTo(const EndZoneCase& c, std::ostream* os) { *os << c.name; }

const EndZoneCase kEndZoneCases[] = {
    {"grade one, the shear governs", 1, 250, 500, 3, 4, 2000, 1000, 120, 3000},
    {"grade one, bars above 2 %", 1, 250, 500, 3, 4, 2500, 1000, 80, 3000},
    {"grade one, the least ratio governs", 1, 1300, 500, 13, 1, 1500, 1500, 600, 4000},
    {"grade two, the shear governs", 2, 300, 700, 3, 4, 1500, 1500, 199.5, 4000},
    {"grade two, bars above 2 %", 2, 300, 600, 3, 4, 3500, 1500, 60, 4000},
    {"grade two, the least ratio governs", 2, 900, 500, 13, 1, 1500, 1500, 400, 4000},
    // Five legs up to b - 50 = 4 × 200 at grade one, 4 × 250 at grade two, 4 × 240 with
    // bars of 12 mm (20 d); a millimetre wider asks six.
    {"grade one, five legs 200 apart", 1, 850, 800, 3, 4, 3000, 3000, 600, 4000},
    {"grade one, a sixth leg", 1, 851, 800, 3, 4, 3000, 3000, 600, 4000},
    {"grade one, 1200 wide: seven legs", 1, 1200, 800, 3, 4, 3000, 3000, 600, 4000},
    {"grade one, bars of 12 mm 240 apart", 1, 1010, 600, 3, 4, 12000, 3000, 600, 4000},
    {"grade one, bars of 12 mm, a sixth leg", 1, 1011, 600, 3, 4, 12000, 3000, 600, 4000},
    {"grade two, five legs 250 apart", 2, 1050, 800, 3, 4, 3000, 3000, 600, 4000},
    {"grade two, a sixth leg", 2, 1051, 800, 3, 4, 3000, 3000, 600, 4000},
    // Vb within Vc: the stirrups by detailing, at 100 mm, at h/4 below it, at the least
    // ratio below both, and 2 mm thicker with bars above 2 %.
    {"grade one, by detailing at 100 mm", 1, 400, 800, 3, 4, 600, 300, 20, 8000},
    {"grade two, by detailing at h/4", 2, 250, 360, 3, 4, 600, 300, 20, 8000},
    {"grade two, by detailing at the least ratio", 2, 900, 500, 13, 1, 1500, 300, 20, 8000},
    {"grade one, by detailing, bars above 2 %", 1, 250, 500, 3, 4, 2400, 300, 10, 20000},
};

void check_end_zone(const EndZoneCase& c) {
  const double ft_of[] = {1.10, 1.27, 1.43, 1.57, 1.71, 1.80, 1.89, 1.96, 2.04, 2.09, 2.14, 2.18, 2.22};
  const double fyv_of[] = {210, 270, 300, 360, 360};
  const double ft = ft_of[c.concrete - 1], fyv = fyv_of[c.stirrup_steel - 1];
  const double b = c.b, h0 = c.h - 40.0;
  const double m = 400.0 * (c.as + c.asp) * (h0 - 40.0) / 0.75;
  const double vb = 1.1 * m / c.ln + c.vgb * 1000.0;
  const double vc = 0.42 * ft * b * h0 / 0.85;
  const double asv_s = 0.85 * (vb - vc) / (fyv * h0);
  int legs = c.grade == 1 ? (c.b <= 251 ? 2 : c.b <= 450 ? 3 : c.b <= 650 ? 4 : 5)
                                : (c.b <= 301 ? 2 : c.b <= 550 ? 3 : c.b <= 800 ? 4 : 5);
  int d = c.grade == 1 ? 10 : 8;
  if (std::max(c.as, c.asp) / (b * h0) > 0.02) d += 2;
  const double apart = std::max(c.grade == 1 ? 200.0 : 250.0, 20.0 * d);
  if (legs == 5) legs = std::max(legs, static_cast<int>(std::ceil((c.b - 50) / apart)) + 1);
  const double area = d == 8 ? 50.3 : d == 10 ? 78.5 : d == 12 ? 113.1 : 153.9;
  const double nasv1 = legs * area;
  // Where the concrete carries Vb the spacing is Table 11.3.6-2's largest.
  const bool by_detailing = vb <= vc;
  double sp = std::floor(std::min({by_detailing ? 100.0 : nasv1 / asv_s, 100.0, std::floor(c.h / 4.0)}));
  const double rho_min = (c.grade == 1 ? 0.30 : 0.28) * ft / fyv;
  if (nasv1 / (b * sp) < rho_min) sp = std::floor(nasv1 / (b * rho_min));
  Script s;
  s.set(dlg117::kB, c.b).set(dlg117::kH, c.h).set(dlg117::kA, 40).set(dlg117::kAp, 40).set(dlg117::kSlab, 0);
  s.pick(dlg117::kConcrete, c.concrete).pick(dlg117::kSteel, 4).pick(dlg117::kStirrupSteel, c.stirrup_steel);
  s.pick(dlg117::kDetailGrade, c.grade).set(dlg117::kAs, std::to_string(c.as)).set(dlg117::kAsp, std::to_string(c.asp));
  s.set(dlg117::kSpan, c.ln).set(dlg117::kGravityShear, std::to_string(c.vgb));
  const ProgramRun run =
      run_in_process(Script().menu(40095).str() + s.str() + Script().button(dlg117::kCalculate).print(dlg::kResult2).str());
  const std::string& t = run.transcript;
  char expected[64];
  std::snprintf(expected, sizeof expected, "箍筋φ%2d;肢数=%d;s=%d.;", d, legs, static_cast<int>(sp));
  EXPECT_NE(t.find(by_detailing ? "1026: V＜Vc=" : "1026: V＞Vc="), std::string::npos) << t;
  EXPECT_NE(t.find(expected), std::string::npos) << expected << "\n" << t;
}
ZOQ_CASE_TESTS(EndZone, StirrupsAsTheClausesAsk, kEndZoneCases, check_end_zone);

// ------------------------------------------------------------------ the bars of the end by the clauses

// The bars of the end worked here from GB 50010, C30 (ft 1.43), 400 MPa bars (fy 360),
// a = a' = 40, no slab, ln 4000, VGb 50. A frame beam: each face at least the support
// column of Table 11.3.6-1 on b h (0.40 % and 80 ft/fy at grade one, 0.30 % and 65 ft/fy
// at grade two), the bottom bars As at least 0.5 (grade one) or 0.3 (grade two) of the top
// bars A's (11.3.6-2), each face at least 2φ14 (11.3.7); a coupling beam: each face at
// least 0.15 % of b h (11.7.11-1). Result 1049 says whether they are met.
struct EndBarsCase {
  const char* name;
  int grade, b, h;
  double as, asp;
  bool coupling = false;
};
void PrintTo(const EndBarsCase& c, std::ostream* os) { *os << c.name; }

const EndBarsCase kEndBarsCases[] = {
    {"grade one, bottom 0.495 of the top", 1, 250, 500, 990, 2000},
    {"grade one, bottom at 0.5 of the top", 1, 250, 500, 1000, 2000},
    {"grade one, bottom 0.505 of the top", 1, 250, 500, 1010, 2000},
    {"grade two, bottom 0.295 of the top", 2, 250, 500, 590, 2000},
    {"grade two, bottom at 0.3 of the top", 2, 250, 500, 600, 2000},
    {"grade two, bottom 0.305 of the top", 2, 250, 500, 610, 2000},
    {"grade one, below 0.40 %", 1, 250, 500, 499, 600},
    {"grade one, at 0.40 %", 1, 250, 500, 500, 600},
    {"grade two, below 0.30 %", 2, 250, 500, 374, 600},
    {"grade two, at 0.30 %", 2, 250, 500, 375, 600},
    {"grade one, top bars below 0.40 %", 1, 250, 500, 600, 499},
    {"grade one, below 2φ14", 1, 200, 300, 300, 300},
    {"grade one, above 2φ14", 1, 200, 300, 310, 310},
    {"coupling beam, below 0.15 %", 2, 300, 800, 359, 942, true},
    {"coupling beam, at 0.15 %", 2, 300, 800, 360, 942, true},
    {"coupling beam, above 0.15 %", 2, 300, 800, 361, 942, true},
};

void check_end_bars(const EndBarsCase& c) {
  const double bh = static_cast<double>(c.b) * c.h, through = 2 * 3.14159265 / 4 * 14 * 14;
  bool met = true;
  if (c.coupling) {
    met = c.as >= 0.0015 * bh && c.asp >= 0.0015 * bh;
  } else {
    const double rho = c.grade == 1 ? std::max(0.004, 0.80 * 1.43 / 360) : std::max(0.003, 0.65 * 1.43 / 360);
    const double ratio = c.grade == 1 ? 0.5 : 0.3;
    met = c.as >= rho * bh && c.asp >= rho * bh && c.as >= ratio * c.asp && c.as >= through - 0.1 && c.asp >= through - 0.1;
  }
  Script s;
  s.set(dlg117::kB, c.b).set(dlg117::kH, c.h).set(dlg117::kA, 40).set(dlg117::kAp, 40).set(dlg117::kSlab, 0);
  s.pick(dlg117::kConcrete, 3).pick(dlg117::kSteel, 4).pick(dlg117::kStirrupSteel, 4).pick(dlg117::kDetailGrade, c.grade);
  s.check(dlg117::kCouplingBeam, c.coupling).set(dlg117::kAs, std::to_string(c.as)).set(dlg117::kAsp, std::to_string(c.asp));
  s.set(dlg117::kSpan, 4000).set(dlg117::kGravityShear, 50);
  const ProgramRun run =
      run_in_process(Script().menu(40095).str() + s.str() + Script().button(dlg117::kCalculate).print(dlg::kResult3).str());
  const size_t at = run.transcript.find("1049: ");
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const std::string verdict = run.transcript.substr(at, run.transcript.find('\n', at) - at);
  ASSERT_NE(verdict.find("满足"), std::string::npos) << run.transcript;
  EXPECT_EQ(verdict.find("不满足") == std::string::npos, met) << verdict;
}
ZOQ_CASE_TESTS(EndBars, BarsOfTheEndAsTheClausesAsk, kEndBarsCases, check_end_bars);

// The fields of a read-back case are typed after a valid base: As 1000, VGb 50, no top
// bars and a' 0.
const ReadBackCase kInputCases[] = {
    {"zero span", Script().set(dlg117::kSpan, 0), {"message: 错误！: 深受弯构件跨度不能是 0 ！"}, false},
    {"span too wide for the file", Script().set(dlg117::kSpan, 12345678),
     {"message: 错误！: 输入的净跨不能大于允许值 9999999 mm！"}, false},
    {"no bottom bars", Script().set(dlg117::kAs, 0), {"message: 严重错误!: 输入的纵筋截面积值应大于零！"}, false},
    {"bottom bars too wide for the file", Script().set(dlg117::kAs, 1000000), {"message: 严重错误!: 输入的纵筋截面积值太大！"}, false},
    {"blank top bars", Script().blank(dlg117::kAsp), {"message: 严重错误!: 输入的纵筋截面积值不能小于零！"}, false},
    {"zero gravity shear", Script().set(dlg117::kGravityShear, 0), {"message: 严重错误!: 输入的剪力设计值应大于零！"}, false},
    {"gravity shear not a number", Script().set(dlg117::kGravityShear, "nan"),
     {"message: 严重错误!: 输入的剪力设计值应大于零！"}, false},
    {"gravity shear too wide for the file", Script().set(dlg117::kGravityShear, 100000),
     {"message: 严重错误!: 输入的剪力设计值太大！"}, false},
    {"narrow and low", Script().set(dlg117::kB, 40).set(dlg117::kH, 40).set(dlg117::kA, 20),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"b too wide for the file", Script().set(dlg117::kB, 100000), {"message: 错误！: 输入的 b 不能大于允许值 99999 mm！"}, false},
    {"C20 only informs", Script().pick(dlg117::kConcrete, 1), {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"C20 with grade 400 everywhere",
     Script().pick(dlg117::kConcrete, 1).pick(dlg117::kSteel, 4).pick(dlg117::kStirrupSteel, 4)
         .pick(dlg117::kSlabSteel, 4),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！",
      "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！",
      "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"500 bars in C25 pass", Script().pick(dlg117::kSteel, 5), {}, true},
    {"600 bars in C30 pass", Script().pick(dlg117::kConcrete, 3).pick(dlg117::kSteel, 6), {}, true},
    {"a of zero", Script().set(dlg117::kA, 0), {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", Script().blank(dlg117::kA), {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a equal to h", Script().set(dlg117::kA, 500), {"message: 错误！: h必须大于 a ！"}, false},
    {"a above h", Script().set(dlg117::kA, 600), {"message: 错误！: h不能小于 a ！"}, false},
    {"top bars with a' of zero", Script().set(dlg117::kAsp, 500), {"message: 错误！: A's＞0，a's不能等于0！"}, false},
    {"a' without top bars", Script().set(dlg117::kAp, 40), {"message: 错误！: A's=0.0，a'应填 0 ！"}, false},
    // A blank a' gives no value: it is refused alone, no check across fields runs on it.
    {"blank a' with top bars", Script().set(dlg117::kAsp, 500).blank(dlg117::kAp),
     {"message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    {"bar layers meeting", Script().set(dlg117::kAsp, 500).set(dlg117::kA, 250).set(dlg117::kAp, 250),
     {"message: 错误！: h必须大于 a+a' ！"}, false},
    // a + a' is added without overflow: the largest a' is refused, not undefined.
    {"a' of 2147483647", Script().set(dlg117::kAsp, 500).set(dlg117::kAp, 2147483647),
     {"message: 错误！: 输入的数据太大，输入数据文件不能保存！"}, false},
    {"blank slab thickness", Script().blank(dlg117::kSlab), {"message: 错误！: 输入的板厚不能小于 0 ！"}, false},
    {"slab too thick for the file", Script().set(dlg117::kSlab, 100000),
     {"message: 错误！: 输入的板厚不能大于允许值 99999 mm！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process(
      Script().menu(40095).set(dlg117::kAs, 1000).set(dlg117::kGravityShear, 50).set(dlg117::kAp, 0).str() +
      c.fields + Script().button(dlg117::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(EndShear, kInputCases, check_read_back);

// A first entry: the defaults (C30, not the C25 of old, with grade one: GB 50010 11.2.1-2
// asks C30 of a frame beam of grade one), and their preview as the dialog opens.
TEST(EndShearDialog, DefaultsAndThePreviewAfterAChange) {
  ProgramRun run = run_program(Script()
                                   .menu(40095)
                                   .print(dlg117::kB)
                                   .print(dlg117::kH)
                                   .print(dlg117::kA)
                                   .print(dlg117::kAp)
                                   .print(dlg117::kSpan)
                                   .print(dlg117::kSlab)
                                   .print(dlg117::kConcrete)
                                   .print(dlg117::kSteel)
                                   .print(dlg117::kStirrupSteel)
                                   .print(dlg117::kSlabSteel)
                                   .print(dlg117::kTopDiameter)
                                   .print(dlg117::kBottomDiameter)
                                   .print(dlg117::kTopSpacing)
                                   .print(dlg117::kBottomSpacing)
                                   .print(dlg117::kDetailGrade)
                                   .print(dlg117::kOneSidedSlab)
                                   .print(dlg117::kCouplingBeam)
                                   .draw(dlg::kPreview)
                                   .set(dlg117::kB, 300)
                                   .print(dlg::kResult)
                                   .draw(dlg::kPreview));
  EXPECT_NE(run.transcript.find("1086: 200\n> print 1089\n1089: 500\n> print 1042\n1042: 40\n> print 1057\n1057: 40\n"
                                "> print 1059\n1059: 4000\n> print 1119\n1119: 120\n> print 1035\n1035: C30\n"
                                "> print 1036\n1036: 300\n> print 1037\n1037: 300\n> print 1039\n1039: 300\n"
                                "> print 1040\n1040:   6\n> print 1052\n1052:   6\n> print 1054\n1054: 100\n"
                                "> print 1070\n1070: 110\n> print 1053\n1053:   一级\n> print 1060\n1060: 0\n"
                                "> print 1103\n1103: 0\n> print draw 1003\ndraw 1003: 7 items"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1025: 等待计算。。。"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("rectangle 350.00 250.00 650.00 750.00"), std::string::npos) << run.transcript;
}

TEST(EndShearDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(Script()
                                   .menu(40095)
                                   .raw("print title")
                                   .raw("print size")
                                   .set(dlg117::kAs, 1000)
                                   .set(dlg117::kGravityShear, 50)
                                   .set(dlg117::kAp, 0)
                                   .button(dlg117::kCalculate)
                                   .button(dlg::kPaneButton)
                                   .print(dlg::kPaneButton)
                                   .raw("print size")
                                   .button(dlg117::kClose)
                                   .menu(40096)
                                   .raw("print window")
                                   .raw("close child"));
  EXPECT_NE(run.transcript.find("title: ZOQ-115实配纵筋梁斜截面受剪承载力计算\n> print size\nsize: 201"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1124: 关闭简报\n> print size\nsize: 323"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：实配纵筋梁斜截面.out\n> print window\n"
                                "window: 查看详细结果：实配纵筋梁斜截面.out\n|  b=   200.; h=   500.;"),
            std::string::npos)
      << run.transcript;
}

// The dialog routine on its own, with dialog 117 loaded, across a restart of the
// program: a fresh kit and fresh variables.
class EndShearFill : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog117());
    WDialogLoad(117);
  }
  static void write_file(const std::vector<std::string>& lines) {
    Unit& f = unit(5);
    ASSERT_TRUE(f.open_write("D:\\ZOQPROJ\\zoq-0115.TXT"));
    for (const std::string& l : lines) f << l << endl;
    f.close();
  }
  static int checked(int field) {
    int state = -1;
    WDialogGetCheckBox(field, state);
    return state;
  }
  WorkingPath path{"D:\\ZOQPROJ\\"};

  // The dialog routine of module 115, filling or reading back.
  void dialog(DialogMode mode, Bmv9Vars& v, int& ierr) {
    DialogContext c{mode, 11, path, 115, ierr};
    GPDLGBMV9(c, v);
  }
};

TEST_F(EndShearFill, AnOlderFileWithoutTheCouplingFlagReadsAsAFrameBeam) {
  write_file({"  300,  800,   40,   40,   30,  400,  300,  300,    7,    8,  125,  200,  100,    2,    1",
              "   942.0,   942.0,   1800,   50.00", " 这是ZOQ-BMV9屏幕交互输入形成的输入数据文件",
              " IB,IH,IA,IAB,ICS,ISS,JSS,JSP,IPU,IPD,JSU,JSD,IHF,NH,JIZONG", " AS,ASB,LJL,VB"});
  Bmv9Vars v;
  v.LL = 1;
  int ierr = -1;
  dialog(DialogMode::Fill, v, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v.LL, 0);
  EXPECT_EQ(checked(1103), 0);
  EXPECT_EQ(checked(1060), 1);
  EXPECT_EQ(v.IHF, 100);
  EXPECT_FLOAT_EQ(v.AS, 942.0f);
  EXPECT_EQ(v.LJL, 1800);
  int pos = 0;
  WDialogGetMenu(1054, pos);
  EXPECT_EQ(pos, 4);  // 125 mm
  WDialogGetMenu(1040, pos);
  EXPECT_EQ(pos, 2);  // 6.5 mm
  WDialogGetMenu(1053, pos);
  EXPECT_EQ(pos, 2);
  EXPECT_FALSE(kit().display_list(117, 1003).empty());
}

TEST_F(EndShearFill, TheCouplingFlagIsKeptInTheFileAcrossARestart) {
  Bmv9Vars first;
  int ierr = -1;
  dialog(DialogMode::Fill, first, ierr);
  EXPECT_EQ(checked(1103), 0);
  WDialogPutReal(1017, 1000.0);
  WDialogPutReal(1019, 50.0);
  WDialogPutInteger(1057, 0);
  WDialogPutCheckBox(1103, 1);
  dialog(DialogMode::ReadBack, first, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(first.LL, 1);
  std::vector<std::string> lines = read_lines(*host_path("D:\\ZOQPROJ\\zoq-0115.TXT"));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "  200,  500,   40,    0,   30,  300,  300,  300,    6,    6,  100,  110,  120,    1,    0,    1");
  EXPECT_EQ(lines[1], "  1000.0,     0.0,   4000,   50.00");

  // The program starts again: the dialog comes back with the box checked.
  install_kit(std::make_unique<Kit>(std::make_unique<HeadlessFrontend>(), std::make_unique<FixedClock>(kTestDate)));
  kit().add_dialog_resource(dialog117());
  WDialogLoad(117);
  Bmv9Vars again;
  dialog(DialogMode::Fill, again, ierr);
  EXPECT_EQ(again.LL, 1);
  EXPECT_EQ(checked(1103), 1);
}

// As and A's are calculated as the input data file keeps them (F8.1), V_Gb too (F8.2).
TEST_F(EndShearFill, ValuesAreCalculatedAsTheInputDataFileKeepsThem) {
  Bmv9Vars v;
  int ierr = -1;
  dialog(DialogMode::Fill, v, ierr);
  WDialogPutString(1017, "1000.04");
  WDialogPutString(1015, "402.06");
  WDialogPutString(1019, "50.004");
  dialog(DialogMode::ReadBack, v, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v.AS, 1000.0f);
  EXPECT_EQ(v.ASB, 402.1f);
  EXPECT_EQ(v.VB, 50.0f);
  EXPECT_EQ(read_lines(*host_path("D:\\ZOQPROJ\\zoq-0115.TXT"))[1].substr(0, 17), "  1000.0,   402.1");
}

TEST_F(EndShearFill, AnInputDataFileThatCannotBeWrittenIsAnInputError) {
  Bmv9Vars v;
  int ierr = -1;
  dialog(DialogMode::Fill, v, ierr);
  WDialogPutReal(1017, 1000.0);
  WDialogPutReal(1019, 50.0);
  WDialogPutInteger(1057, 0);
  block_data_file(path);
  dialog(DialogMode::ReadBack, v, ierr);
  EXPECT_EQ(ierr, 1);
  ASSERT_EQ(kit().message_log().size(), 1u);
  EXPECT_EQ(kit().message_log()[0].second, "无法打开文件 D:\\ZOQPROJ\\zoq-0115.TXT ！");
}

// The calculation on its own, for the cases that need no dialog.
class EndShearCalculation : public CalculationFixture {
 protected:
  // A beam that needs stirrups by calculation: b × 800, C30, no slab, no top bars.
  static Bmv9Vars beam(int grade, int b) {
    Bmv9Vars v;
    v.IB = b;
    v.IH = 800;
    v.IA = 40;
    v.IAB = 0;
    v.ICS = 30;
    v.ISS = 400;
    v.JSS = 300;
    v.JSP = 300;
    v.IPU = 8;
    v.IPD = 8;
    v.JSU = 200;
    v.JSD = 200;
    v.IHF = 0;
    v.NH = grade;
    v.AS = 3000.0f;
    v.LJL = 4000;
    v.VB = 200.0f;
    return v;
  }
  static bool has(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(EndShearCalculation, StirrupLegsByWidthLeaveNoGapBetweenTheBands) {
  struct Band {
    int grade, b, legs;
  };
  // A width on the border of two bands takes the band with more legs.
  const Band bands[] = {{1, 251, 2}, {1, 252, 3}, {1, 450, 3}, {1, 451, 4}, {1, 650, 4}, {1, 651, 5},
                        {2, 301, 2}, {2, 302, 3}, {2, 550, 3}, {2, 551, 4}, {2, 800, 4}, {2, 801, 5}};
  for (const Band& band : bands) {
    SCOPED_TRACE(testing::Message() << "grade " << band.grade << ", b = " << band.b);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
    int flag = -1;
    ZOQBMV9(beam(band.grade, band.b), flag);
    EXPECT_EQ(flag, 0);
    std::string want = std::string(R"(确定箍筋肢数=)") + std::to_string(band.legs) +
                       (band.grade == 1 ? R"(,\ 直径=10mm)" : R"(,\ 直径= 8mm)");
    EXPECT_TRUE(has(book(), want)) << want;
  }
}

TEST_F(EndShearCalculation, SlabBarLinesWriteTheSmallBarAs6Point5) {
  struct Form {
    int top, bottom;
    const char* report;
    const char* book;
  };
  const Form forms[] = {
      {7, 7, " 楼板内上、下钢筋直径=6.5,6.5; 间距=200,200", R"(楼板内上、下钢筋直径=6.5,6.5mm;\ 间距=200,200mm\\[9pt])"},
      {7, 10, " 楼板内上、下钢筋直径=6.5,10; 间距=200,200", R"(楼板内上、下钢筋直径=6.5,10mm;\ 间距=200,200mm\\[9pt])"},
      {10, 7, " 楼板内上、下钢筋直径=10,6.5; 间距=200,200", R"(楼板内上、下钢筋直径=10,6.5mm;\ 间距=200,200mm\\[9pt])"},
      {6, 8, " 楼板内上、下钢筋直径= 6, 8; 间距=200,200", R"(楼板内上、下钢筋直径= 6, 8mm;\ 间距=200,200mm\\[9pt])"},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.report);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
    Bmv9Vars v = beam(1, 300);
    v.IHF = 100;
    v.IPU = f.top;
    v.IPD = f.bottom;
    int flag = -1;
    ZOQBMV9(v, flag);
    EXPECT_TRUE(has(report(), f.report));
    EXPECT_TRUE(has(book(), f.book));
  }
}

TEST_F(EndShearCalculation, ASpanRatioOfExactly2Point5IsAShortBeam) {
  // ln / h = 2000 / 800: the limit takes 0.15, and a coupling beam 0.38 for Vc.
  Bmv9Vars v = beam(1, 300);
  v.LJL = 2000;
  v.LL = 1;
  v.AS = 1000.0f;
  v.VB = 50.0f;
  int flag = -1;
  ZOQBMV9(v, flag);
  std::vector<std::string> lines = book();
  EXPECT_TRUE(has(lines, R"(\leq 2.5$\\[9pt])"));
  EXPECT_TRUE(has(lines, R"($[V]=\frac{0.15\beta_cf_cbh_0})"));
  EXPECT_TRUE(has(lines, R"(混凝土承担的剪力$V_c=0.38f_tbh_0=0.38\times1.43\times 300\times 760)"));
}

}  // namespace
}  // namespace zoq::test::endshear_test

// Module 114, a beam with a cast-in slab and its actual bars, from the menu item to its
// files: the dialog, the calculate button, the result line, the brief report, the book
// and the input data file, each compared with its golden file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "beams/slabbeam.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::slabbeam_test {
namespace {

const ModuleFiles kFiles{"实配钢筋梁Mu计算.OUT", "zoq0114.tex", "zoq-0114.TXT"};

// Every case: b = 300, h = 600, a = a' = 40, fc = 14.3, fy = 360, slab fy = 300, so that
// ξb = 0.8 / (1 + 360 / 660) = 0.518. List positions: ratio 0 1, 2 3, 4 5, 6 7;
// diameters 6 1, 8 2, 10 3, 12 4; spacings 100 1, 150 7, 200 12.
const std::string kBeam = Script()
                              .set(dlg112::kB, 300)
                              .set(dlg112::kH, 600)
                              .set(dlg112::kA, 40)
                              .set(dlg112::kAp, 40)
                              .set(dlg112::kFc, "14.3")
                              .set(dlg112::kFy, 360)
                              .set(dlg112::kFySlab, 300);

const GoldenCase kCases[] = {
    // x = 360 × 892 / 4290 = 74.9 < 2a' = 80: +Mu = 360 × 1520 × 520 = 284.54; x' < 2a:
    // -Mu = 360 × 628 × 520 = 117.56.
    {"114-no-slab-x-below-2a", Script().set(dlg112::kAs, 1520).set(dlg112::kAsp, 628),
     {"1025: Mu=284.54;-Mu=117.56kN·m", " 受压区高度x=   74.9mm; 取x=   80.0 mm; +Mu=      284544000.00N·mm"}},
    // x = 194.4, αs = 0.287: +Mu = 0.287 × 14.3 × 300 × 560² + 360 × 628 × 520 = 503.58.
    {"114-no-slab-alpha-s", Script().set(dlg112::kAs, 2945).set(dlg112::kAsp, 628),
     {"1025: Mu=503.58;-Mu=117.56kN·m", " +Mu=αs×Fc×b×h0^2+Fy×A\"s×(h0-a\"s)=     503.58kN·m"}},
    // x = 360 × 4495 / 4290 = 377.2 > ξb h0 = 289.9: +Mu = 0.3837 × 14.3 × 300 × 560²
    // + 360 × 5 × 520 = 517.10, written only in N·mm (517101218.38, ξb = 0.517647).
    {"114-no-slab-over-reinforced", Script().set(dlg112::kAs, 4500).set(dlg112::kAsp, 5),
     {"1025: Mu=517.10;-Mu=0.94kN·m", " +Mu=          517101218.38N·mm"}},
    // Worked by hand: C60, fc 27.5 typed: α1 = 0.98, β1 = 0.78, εcu = 0.0032 (6.2.6), ξb =
    // 0.78 / (1 + 360 / (2e5 × 0.0032)) = 0.4992 (6.2.7-1); x = 360 × 6995 / (0.98 × 27.5 ×
    // 300) = 311.5 > ξb h0 = 279.6: +Mu = 0.4992 × 0.7504 × 0.98 × 27.5 × 300 × 560² + 360 ×
    // 5 × 520 = 950.72 kN·m (993.56 with α1 1.0 and ξb 0.518 before, +4.5 %).
    {"114-c60-over-reinforced",
     Script().set(dlg112::kFc, "27.5").set(dlg112::kAs, 7000).set(dlg112::kAsp, 5),
     {"1025: Mu=950.72;-Mu=0.94kN·m"}},
    // The top bars are the larger: x < 2a' for +Mu, and 2a < x' = 194.4 < ξb h'0 for -Mu.
    {"114-no-slab-top-heavy", Script().set(dlg112::kAs, 628).set(dlg112::kAsp, 2945),
     {"1025: Mu=117.56;-Mu=503.58kN·m"}},
    // hf = 100, wp = 600, φ8 at 200 in both layers: Atop = Abot = 150.8; x < 0, recomputed
    // x = 17.9, x2 = 25.0 < 2a': xu = 80, +Mu = 284.54; x' = -53.8: -Mu = 360 × 628 × 520
    // + 300 × 150.8 × 540 + 300 × 150.8 × 480 = 163.71.
    {"114-slab-x-within-slab",
     Script().set(dlg112::kSlab, 100).pick(dlg112::kWidthRatio, 7).pick(dlg112::kTopDiameter, 2)
         .pick(dlg112::kTopSpacing, 12).pick(dlg112::kBottomDiameter, 2).pick(dlg112::kBottomSpacing, 12)
         .set(dlg112::kAs, 1520).set(dlg112::kAsp, 628),
     {"1025: Mu=284.54;-Mu=163.71kN·m", "[αa×Fc(b+wp)]=  17.9mm", " 板上筋直径= 8; 间距=200; 板上筋面积=  150.80 mm^2"}},
    // hf = 120, wp = 480, φ10 at 150 on top (251.33, 580 above the bottom face), φ8 at
    // 200 below (120.64, at 500): x' = 111.8 between 2a and ξb h"0; h"0 = (707040 × 560 +
    // 75398 × 580 + 36191 × 500) / 818629 = 559.2: -Mu = 14.3 × 300 × 111.8 × (559.2 −
    // 55.9) + 360 × 942 × 519.2 = 417.41 (418.07 with the slab bars at h'0).
    {"114-slab-negative-mu-web",
     Script().set(dlg112::kSlab, 120).pick(dlg112::kWidthRatio, 5).pick(dlg112::kTopDiameter, 3)
         .pick(dlg112::kTopSpacing, 7).pick(dlg112::kBottomDiameter, 2).pick(dlg112::kBottomSpacing, 12)
         .set(dlg112::kAs, 942).set(dlg112::kAsp, 1964),
     {"1025: Mu=176.34;-Mu=417.41kN·m", " -受压区高度x=    111.8 mm; -Mu="}},
    // wp = 200, φ8 at 200: x = 125.4 > hf; As1 = 628 + (286000 + 30159) / 360 = 1506.2,
    // ξ = 1493.8 × 360 / (14.3 × 300 × 560) = 0.224, +Mu = 0.224 × 0.888 × 14.3 × 300
    // × 560² + 1506.2 × 360 × 510 = 543.98, less the slab's bottom bars, 80 mm deep, 30 mm
    // below h'f/2: 300 × 50.27 × 30 = 0.45 kN·m, +Mu = 543.53 (worked by hand).
    {"114-slab-zone-below-slab",
     Script().set(dlg112::kSlab, 100).pick(dlg112::kWidthRatio, 3).pick(dlg112::kTopDiameter, 2)
         .pick(dlg112::kTopSpacing, 12).pick(dlg112::kBottomDiameter, 2).pick(dlg112::kBottomSpacing, 12)
         .set(dlg112::kAs, 3000).set(dlg112::kAsp, 628),
     {"1025: Mu=543.53;-Mu=132.94kN·m", "/(αa×Fc×b)= 125.4mm"}},
    // As = 6000: ξ = 0.673 > ξb, the web is taken at ξb: +Mu = 0.3837 × 14.3 × 300 × 560²
    // + 1506.2 × 360 × 510 = 792.71 (877 without the limit), less 0.45 for the slab's
    // bottom bars at their level: 792.25.
    {"114-slab-over-reinforced",
     Script().set(dlg112::kSlab, 100).pick(dlg112::kWidthRatio, 3).pick(dlg112::kTopDiameter, 2)
         .pick(dlg112::kTopSpacing, 12).pick(dlg112::kBottomDiameter, 2).pick(dlg112::kBottomSpacing, 12)
         .set(dlg112::kAs, 6000).set(dlg112::kAsp, 628),
     {"1025: Mu=792.25;-Mu=132.94kN·m"}},
    // Recomputed x = (360 × 3469 − 90478) / (14.3 × 900) = 90.0 > hf − 20: xu = x,
    // +Mu = 360 × 4097 × (560 − 45.0) = 759.6.
    {"114-slab-zone-in-slab",
     Script().set(dlg112::kSlab, 100).pick(dlg112::kWidthRatio, 7).pick(dlg112::kTopDiameter, 2)
         .pick(dlg112::kTopSpacing, 12).pick(dlg112::kBottomDiameter, 2).pick(dlg112::kBottomSpacing, 12)
         .set(dlg112::kAs, 4097).set(dlg112::kAsp, 628),
     {" 受压区高度x=    90.0 mm; +Mu=", "[αa×Fc(b+wp)]=  90.0mm"}},
    // φ6 at 200 on top, φ12 at 100 below: x = 60.0 ≤ hf − 20, x2 = (1001160 + 300 × 593.8)
    // / 12870 = 91.6 ≥ 2a': xu = x2.
    {"114-slab-bottom-bars-in-tension",
     Script().set(dlg112::kSlab, 100).pick(dlg112::kWidthRatio, 7).pick(dlg112::kTopDiameter, 1)
         .pick(dlg112::kTopSpacing, 12).pick(dlg112::kBottomDiameter, 4).pick(dlg112::kBottomSpacing, 1)
         .set(dlg112::kAs, 3409).set(dlg112::kAsp, 628),
     {"[αa×Fc(b+wp)]=  60.0mm", " 受压区高度x=    91.6 mm; +Mu="}},
    // A's = 5000: x' = (360 × 3480 + 90478) / 4290 = 313.1 ≥ ξb h"0, h"0 to the resultant
    // = (1800000 × 560 + 45240 × 580 + 45240 × 520) / 1890480 = 559.5, ξb h"0 = 289.6:
    // -Mu = 0.3837 × 14.3 × 300 × 559.5² + 360 × 1520 × 519.5 = 799.57 (800.71 at h'0).
    {"114-slab-top-over-reinforced",
     Script().set(dlg112::kSlab, 100).pick(dlg112::kWidthRatio, 7).pick(dlg112::kTopDiameter, 2)
         .pick(dlg112::kTopSpacing, 12).pick(dlg112::kBottomDiameter, 2).pick(dlg112::kBottomSpacing, 12)
         .set(dlg112::kAs, 1520).set(dlg112::kAsp, 5000),
     {"1025: Mu=284.54;-Mu=799.57kN·m", " -受压区高度x= 313.1 mm，取x=  290. mm; -Mu="}},
    // Worked by hand: hf 100, wp = 4 × 100 = 400, φ10 at 100 on top (Atop = 100 × 0.7854 ×
    // 400 / 100 = 314.16) and at 150 below (Abot = 209.44), Fs = 300 × 523.6 = 157080 N,
    // As 942, A's 1459: x' = (360 × 517 + 157080) / 4290 = 80.0 = 2a. The bottom bars reach
    // their strength (6.2.10-4, x ≥ 2a's), each bar at its own level: h"0 = (525240 × 560
    // + 94248 × 580 + 62832 × 520) / 682320 = 559.1, -Mu = 14.3 × 300 × 80 × (559.1 − 40) +
    // 360 × 942 × (559.1 − 40) = 354.18 kN·m, as the moments about the bottom bars give
    // (354.81 with the slab bars at h'0).
    // +Mu: x < 0, recomputed (−186120 − 157080) / (14.3 × 700) = −34.3, x2 = (−186120 + 300
    // × (209.44 − 314.16)) / 10010 = −21.7 < 2a' = 80: +Mu = 360 × 942 × (560 − 40) = 176.34.
    {"114-slab-x-at-two-a",
     Script().set(dlg112::kSlab, 100).pick(dlg112::kWidthRatio, 5).pick(dlg112::kTopDiameter, 3)
         .pick(dlg112::kTopSpacing, 1).pick(dlg112::kBottomDiameter, 3).pick(dlg112::kBottomSpacing, 7)
         .set(dlg112::kAs, 942).set(dlg112::kAsp, 1459),
     {"1025: Mu=176.34;-Mu=354.18kN·m", " -受压区高度x=     80.0 mm; -Mu="}},
    // Worked by hand: hf 200, wp = 800, φ10 at 100 on top (Atop = 78.54 × 800 / 100 =
    // 628.32, 20 mm below the top face, 580 above the bottom) and at 150 below (Abot =
    // 418.88, 180 below the top face, 420 above the bottom), As 942, A's 1500 at h'0 =
    // 560: x' = (360 × 558 + 300 × 1047.2) / 4290 = 120.1 > 2a. h"0 to the resultant =
    // (540000 × 560 + 188496 × 580 + 125664 × 420) / 854160 = 543.8; -Mu = 14.3 × 300 ×
    // 120.1 × (543.8 − 60.0) + 360 × 942 × (543.8 − 40) = 420.02 kN·m (433.85 with the
    // slab bars at h'0 before, +3.3 %). +Mu: x < 0, x2 = (−200880 − 300 × 209.44) / 15730
    // = −16.8 < 2a': +Mu = 360 × 942 × 520 = 176.34.
    {"114-slab-bars-at-their-levels",
     Script().set(dlg112::kSlab, 200).pick(dlg112::kWidthRatio, 5).pick(dlg112::kTopDiameter, 3)
         .pick(dlg112::kTopSpacing, 1).pick(dlg112::kBottomDiameter, 3).pick(dlg112::kBottomSpacing, 7)
         .set(dlg112::kAs, 942).set(dlg112::kAsp, 1500),
     {"1025: Mu=176.34;-Mu=420.02kN·m", " -受压区高度x=    120.1 mm; -Mu="}},
    // Worked by hand: As = A's = 226 (2φ12), no slab. x = 0 < 2a': +Mu = 360 × 226 × (560
    // − 40) = 42.31 kN·m, and -Mu the same. fc 14.3 is C30 (Table 4.1.4), ft 1.43: ρmin =
    // max(0.2 %, 45 × 1.43 / 360 = 0.179 %) = 0.200 % (8.5.1), 360 mm² on 300 × 600, and
    // each face holds 226 / 180000 = 0.126 %: both faces short, said in the result line.
    {"114-below-least-ratio", Script().set(dlg112::kAs, 226).set(dlg112::kAsp, 226),
     {"1025: Mu=42.31;-Mu=42.31kN·m;上、下部钢筋不满足最小配筋率",
      " +Mu: ρmin=max(0.2%,45Ft/Fy)=0.200%; ρ=As/(b×h)=0.126%<ρmin, 不满足最小配筋率要求！"}},
};

void golden_run(const GoldenCase& c) {
  const std::string script = std::string("menu 40056\n") + kBeam + c.fields +
                             Script().button(dlg112::kCalculate).print(dlg::kResult).print(dlg112::kReport).str();
  expect_golden_run(run_program(script), "beams", c, kFiles);
}

ZOQ_GOLDEN_CASES(SlabBeam, "beams", kCases, golden_run);

// -Mu with the slab, across x' = 2a. The top bars (fy 360 at h'0 = h - a' from the bottom
// face), the slab's top bars (20 mm below the top) and its bottom bars (20 mm above the
// slab's underside), within wp = 4 hf, with φ10 at 100 and at 150 of fy 300, pull; the
// web b x' and the bottom bars As (at a) push, so that x' = [fy (A's - As) + Fs] / (fc b).
// From x' = 2a on the bottom bars reach their strength (6.2.10-4) and each force acts at
// its own level: -Mu = Σ T d - fc b x' x'/2 - fy As a, moments about the bottom face, with
// x' held to ξb h0, h0 to the resultant of the bars in tension (6.2.10, 6.2.7); below 2a
// moments about the bottom bars, Σ T (d - a) (6.2.14). The beam of the cases: b 300, h
// 600, a = a' = 40, fc 14.3, As 942.
struct TwoACase {
  const char* name;
  int hf;     // slab thickness, mm
  int asp10;  // A's in 0.1 mm²
};
void PrintTo(const TwoACase& c, std::ostream* os) { *os << c.name; }

const TwoACase kTwoACases[] = {
    {"x' well below 2a", 100, 10000},
    {"x' just below 2a", 100, 14589},
    {"x' at 2a", 100, 14590},
    {"x' just above 2a", 100, 14591},
    // Worked by hand: 420.02 kN·m, where the slab bars taken at h'0 gave 433.85.
    {"slab 200 thick, x' 120", 200, 15000},
    // Worked by hand: 514.67 kN·m, where the slab bars taken at h'0 gave 539.80.
    {"slab 250 thick, x' 180", 250, 20000},
    {"x' beyond the balanced depth", 100, 50000},
};

void check_two_a(const TwoACase& c) {
  const double fy = 360.0, fyp = 300.0, fc = 14.3, b = 300.0, h = 600.0, a = 40.0, ap = 40.0, as = 942.0;
  const double hf = c.hf, wp = 4.0 * hf, asp = c.asp10 / 10.0;
  const double atop = 100.0 * 0.7854 * wp / 100.0, abot = 100.0 * 0.7854 * wp / 150.0;
  // The pulls and their heights above the bottom face.
  const double t[3] = {fy * asp, fyp * atop, fyp * abot};
  const double d[3] = {h - ap, h - 20.0, h - hf + 20.0};
  const double pull = t[0] + t[1] + t[2];
  const double h0 = (t[0] * d[0] + t[1] * d[1] + t[2] * d[2]) / pull;
  const double xb = 0.8 / (1.0 + fy / 660.0) * h0;
  const double xp = (pull - fy * as) / (fc * b);
  double mu = 0.0;
  if (xp < 2.0 * a) {
    for (int i = 0; i < 3; ++i) mu += t[i] * (d[i] - a);
  } else if (xp <= xb) {
    for (int i = 0; i < 3; ++i) mu += t[i] * d[i];
    mu -= fc * b * xp * xp / 2.0 + fy * as * a;
  } else {
    mu = fc * b * xb * (h0 - xb / 2.0) + fy * as * (h0 - a);
  }
  char asp_typed[16];
  std::snprintf(asp_typed, sizeof asp_typed, "%.1f", asp);
  const ProgramRun run = run_in_process(
      std::string("menu 40056\n") + kBeam +
      Script().set(dlg112::kSlab, c.hf).pick(dlg112::kWidthRatio, 5).pick(dlg112::kTopDiameter, 3)
          .pick(dlg112::kTopSpacing, 1).pick(dlg112::kBottomDiameter, 3).pick(dlg112::kBottomSpacing, 7)
          .set(dlg112::kAs, 942).set(dlg112::kAsp, asp_typed).button(dlg112::kCalculate)
          .print(dlg::kResult).str());
  const size_t at = run.transcript.find(";-Mu=");
  ASSERT_NE(at, std::string::npos) << run.transcript;
  EXPECT_NEAR(std::strtod(run.transcript.c_str() + at + 5, nullptr), mu / 1.0e6, 0.006) << run.transcript;
}
ZOQ_CASE_TESTS(SlabBeamTwoA, NegativeMomentTakesEachBarAtItsLevel, kTwoACases, check_two_a);

// +Mu with the compression zone below the slab, worked here from GB 50010: the flange
// fc wp h'f at h'f/2, the web's share by ξ (at most ξb, 6.2.10-3), and the bars in
// compression, the top bars at a' (fy A's), the slab's top bars 20 mm and its bottom bars
// h'f - 20 mm below the top (fpy, φ8 at 200 within wp = 2 h'f), each at its own level where
// that lies below h'f/2 and at h'f/2 (the method's shorter lever, on the safe side) where
// it lies above. The beam of the cases with A's 628.
struct BelowSlabCase {
  const char* name;
  int hf;  // mm
  int as;  // mm²
};
void PrintTo(const BelowSlabCase& c, std::ostream* os) { *os << c.name; }

const BelowSlabCase kBelowSlabCases[] = {
    {"slab 30: the top bars and the slab's top bars below h'f/2", 30, 3000},
    {"slab 40: the slab's bars at h'f/2, the top bars below", 40, 3000},
    {"slab 80: the top bars at h'f/2, the slab's bottom bars below", 80, 3000},
    {"slab 100: the slab's bottom bars below h'f/2", 100, 3000},
    {"slab 200: the slab's bottom bars 180 deep, web at ξb", 200, 8000},
};

void check_below_slab(const BelowSlabCase& c) {
  const double fy = 360.0, fyp = 300.0, fc = 14.3, b = 300.0, h0 = 560.0, asp = 628.0;
  const double hf = c.hf, wp = 2.0 * hf, a1 = 64.0 * 0.7854 * wp / 200.0;
  const double force[3] = {fy * asp, fyp * a1, fyp * a1};
  const double depth[3] = {40.0, 20.0, hf - 20.0};
  const double flange = fc * wp * hf;
  const double x = (fy * (c.as - asp) - fyp * 2.0 * a1 - flange) / (fc * b);
  ASSERT_GT(x, hf) << "a row with the zone below the slab";
  const double as1 = asp + (flange + fyp * 2.0 * a1) / fy;
  const double xi = std::min((c.as - as1) * fy / (fc * b * h0), 0.8 / (1.0 + fy / 660.0));
  double mu = xi * (1.0 - 0.5 * xi) * fc * b * h0 * h0 + flange * (h0 - 0.5 * hf);
  for (int i = 0; i < 3; ++i) mu += force[i] * (h0 - std::max(0.5 * hf, depth[i]));
  const ProgramRun run = run_in_process(
      std::string("menu 40056\n") + kBeam +
      Script().set(dlg112::kSlab, c.hf).pick(dlg112::kWidthRatio, 3).pick(dlg112::kTopDiameter, 2)
          .pick(dlg112::kTopSpacing, 12).pick(dlg112::kBottomDiameter, 2).pick(dlg112::kBottomSpacing, 12)
          .set(dlg112::kAs, c.as).set(dlg112::kAsp, 628).button(dlg112::kCalculate).print(dlg::kResult).str());
  const size_t at = run.transcript.find("1025: Mu=");
  ASSERT_NE(at, std::string::npos) << run.transcript;
  EXPECT_NEAR(std::strtod(run.transcript.c_str() + at + 9, nullptr), mu / 1.0e6, 0.006) << run.transcript;
}
ZOQ_CASE_TESTS(SlabBeamBelowSlab, PositiveMomentTakesEachLayerNoHigherThanItLies, kBelowSlabCases, check_below_slab);

// The least ratio of each face's tension bars, worked here from GB 50010: ft of the class
// whose fc is typed (Table 4.1.4, straight between the classes), ρmin = max(0.2 %, 45 ft/fy
// %) (8.5.1); +Mu the bottom bars As over b h (a slab in compression left out, note 4),
// -Mu the top bars with the slab's bars within wp = ratio × h'f over b h + wp h'f, fy the
// smaller of the beam's and the slab's where the slab's bars count. The beam of the cases
// (300 × 600), a slab of φ8 at 200 in both layers where it has one; each row at a least
// area or a step beside it.
struct LeastRatioCase {
  const char* name;
  const char* fc;
  int fy;
  int hf;     // slab thickness; 0: none
  int ratio;  // list position of the width ratio (7: 6 × h'f)
  const char* as;
  const char* asp;
};
void PrintTo(const LeastRatioCase& c, std::ostream* os) { *os << c.name; }

const LeastRatioCase kLeastRatioCases[] = {
    {"C30, both faces at 0.2 %", "14.3", 360, 0, 1, "360.0", "360.0"},
    {"C30, the bottom a step below", "14.3", 360, 0, 1, "359.9", "360.0"},
    {"C30, the top a step below", "14.3", 360, 0, 1, "360.0", "359.9"},
    {"fc 20.0, 45 ft/fy governs", "20.0", 300, 0, 1, "472.8", "472.6"},
    {"slab, fy of its bars 300 governs the top, at it", "14.3", 360, 100, 7, "1520.0", "213.3"},
    {"slab, the top a step below", "14.3", 360, 100, 7, "1520.0", "213.1"},
    {"slab of ratio 0 counts no flange", "14.3", 360, 100, 1, "1520.0", "359.9"},
};

void check_least_ratio(const LeastRatioCase& c) {
  const double fcs[] = {7.2, 9.6, 11.9, 14.3, 16.7, 19.1, 21.1, 23.1, 25.3, 27.5, 29.7, 31.8, 33.8, 35.9};
  const double fts[] = {0.91, 1.10, 1.27, 1.43, 1.57, 1.71, 1.80, 1.89, 1.96, 2.04, 2.09, 2.14, 2.18, 2.22};
  const double fc = std::strtod(c.fc, nullptr);
  double ft = fts[0];
  for (int i = 1; i < 14; ++i) {
    if (fc <= fcs[i]) {
      ft = fts[i - 1] + (fts[i] - fts[i - 1]) * (fc - fcs[i - 1]) / (fcs[i] - fcs[i - 1]);
      break;
    }
  }
  const int widths[] = {0, 0, 1, 2, 3, 4, 5, 6, 8, 10, 12};
  const double wp = c.hf * widths[c.ratio];
  const double slab_bars = wp > 0 ? 2.0 * 64.0 * 0.7854 * wp / 200.0 : 0.0;
  const double top_fy = wp > 0 ? std::min(c.fy, 300) : c.fy;
  const double bh = 300.0 * 600.0;
  const double as = std::strtod(c.as, nullptr), asp = std::strtod(c.asp, nullptr);
  const bool bottom_short = as < std::max(0.002, 0.45 * ft / c.fy) * bh * (1.0 - 1.0e-5);
  const bool top_short = asp + slab_bars < std::max(0.002, 0.45 * ft / top_fy) * (bh + wp * c.hf) * (1.0 - 1.0e-5);
  const char* verdict = bottom_short && top_short ? "kN·m;上、下部钢筋不满足最小配筋率"
                        : bottom_short            ? "kN·m;下部钢筋不满足最小配筋率"
                        : top_short               ? "kN·m;上部钢筋不满足最小配筋率"
                                                  : "kN·m\n";
  const ProgramRun run = run_in_process(
      std::string("menu 40056\n") + kBeam +
      Script().set(dlg112::kFc, c.fc).set(dlg112::kFy, c.fy).set(dlg112::kSlab, c.hf).pick(dlg112::kWidthRatio, c.ratio)
          .pick(dlg112::kTopDiameter, 2).pick(dlg112::kTopSpacing, 12).pick(dlg112::kBottomDiameter, 2)
          .pick(dlg112::kBottomSpacing, 12).set(dlg112::kAs, c.as).set(dlg112::kAsp, c.asp).button(dlg112::kCalculate)
          .print(dlg::kResult).str());
  const size_t at = run.transcript.find("1025: Mu=");
  ASSERT_NE(at, std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find(verdict, at), std::string::npos) << verdict << "\n" << run.transcript;
}
ZOQ_CASE_TESTS(SlabBeamLeastRatio, EachFaceAgainstTheLeastRatio, kLeastRatioCases, check_least_ratio);

// The worked example without top bars, which the dialog refuses (A's below 5): x =
// 377.6 > ξb h0, +Mu = 0.3837 × 14.3 × 300 × 560² = 516.17 kN·m.
class SlabBeamUnitTest : public KitFixture {};

TEST_F(SlabBeamUnitTest, CalculationWithoutTopBarsTakesTheBalancedDepth) {
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
  ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\b.tex"));
  CALBMY(BmyVars{300, 600, 40, 40, 100, 6, 100, 8, 110, 0, 4500.0f, 0.0f, 14.3f, 360.0f, 300.0f});
  EXPECT_FALSE(unit(8).is_open());
  EXPECT_FALSE(unit(9).is_open());
  std::vector<std::string> lines = read_lines(*host_path("D:\\ZOQPROJ\\r.OUT"));
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(std::find(lines.begin(), lines.end(), " 受压区高度x=Fy(As-A\"s)/(αa×Fc×b)=      377.62"), lines.end());
  EXPECT_EQ(lines.back().substr(0, 12), "Mu=   516.17");
}

// The fields of a read-back case are typed after a complete set of valid fields.
const std::string kValid = Script().set(dlg112::kAs, 1520).set(dlg112::kAsp, 628);

const ReadBackCase kInputCases[] = {
    {"narrow", Script().set(dlg112::kB, 40), {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    // A slab as thick as the beam leaves no web (and a picture with a negative web).
    {"slab as thick as the beam", Script().set(dlg112::kH, 600).set(dlg112::kSlab, 600),
     {"message: 错误！: 楼板厚度必须小于梁高 h ！"}, false},
    {"slab thicker than the beam", Script().set(dlg112::kH, 600).set(dlg112::kSlab, 700),
     {"message: 错误！: 楼板厚度必须小于梁高 h ！"}, false},
    {"blank height", Script().blank(dlg112::kH),
     {"message: 错误！: 输入的 h 不能小于允许值 50 mm！"},
     false},
    {"width too wide for the file", Script().set(dlg112::kB, 100000), {"message: 错误！: 输入的 b 不能大于允许值 99999 mm！"}, false},
    {"height too wide for the file", Script().set(dlg112::kH, 100000),
     {"message: 错误！: 输入的 h 不能大于允许值 99999 mm！"}, false},
    {"weak concrete", Script().set(dlg112::kFc, "4.9"), {"message: 严重错误!: 混凝土抗压强度 Fc 有误！"}, false},
    {"blank steel strength", Script().blank(dlg112::kFy), {"message: 严重错误!: 钢筋抗拉强度 Fy 有误！"}, false},
    {"slab steel too wide for the file", Script().set(dlg112::kFySlab, 10000),
     {"message: 严重错误!: 板钢筋抗拉强度 Fy 有误！"}, false},
    {"a of zero", Script().set(dlg112::kA, 0), {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", Script().blank(dlg112::kA), {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a above h", Script().set(dlg112::kA, 700), {"message: 错误！: h不能小于 a ！"}, false},
    {"a equal to h", Script().set(dlg112::kA, 400), {"message: 错误！: h必须大于 a ！"}, false},
    {"a' of zero", Script().set(dlg112::kAp, 0), {"message: 错误！: 受压钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a'", Script().blank(dlg112::kAp), {"message: 错误！: 受压钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a' at the height", Script().set(dlg112::kAp, 400), {"message: 错误！: h必须大于 a' ！"}, false},
    {"A's of 5 passes, As of 49.9 fails", Script().set(dlg112::kAsp, 5).set(dlg112::kAs, "49.9"),
     {"message: 严重错误!: 梁下钢筋截面积As有误！"}, false, {"A's有误"}},
    {"As too wide for the file", Script().set(dlg112::kAs, 100000), {"message: 严重错误!: 梁下钢筋截面积As有误！"}, false},
    {"blank slab thickness", Script().blank(dlg112::kSlab), {"message: 错误！: 输入的楼板厚度不能小于 0 ！"}, false},
    {"slab too thick for the file", Script().set(dlg112::kSlab, 100000), {"message: 错误！: 输入的楼板厚度不能大于允许值 99999 mm！"},
     false},
    {"no slab", Script().set(dlg112::kSlab, 0).pick(dlg112::kWidthRatio, 7), {}, true},
    {"no spacing selected", Script().pick(dlg112::kTopSpacing, 0), {"message: 严重错误!: 板上筋间距有误！"}, false},
};

// ------------------------------------------------------------------ the stress block by the clauses

// +Mu of the rectangle of kBeam without slab (A's 5 at 40) worked here from GB 50010,
// independently of the program: the class of the fc typed from Table 4.1.4-1, α1 and β1
// and εcu of 6.2.6 (1.0, 0.8, 0.0033 up to C50; 0.94, 0.74, 0.0030 at C80, straight
// between), ξb of 6.2.7-1 with Es 2.0e5; x = fy (As - A's) / (α1 fc b) held to ξb h0,
// +Mu = α1 fc b x (h0 - x/2) + fy A's (h0 - a') (6.2.10; x ≥ 2a' in every row).
struct BlockCase {
  const char* name;
  double fc, fcu, as;
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

const BlockCase kBlockCases[] = {
    {"C30 within xb", 14.3, 30, 2000},  {"C30 beyond xb", 14.3, 30, 4500}, {"C50 within xb", 23.1, 50, 4000},
    {"C50 beyond xb", 23.1, 50, 6000},  {"C55 within xb", 25.3, 55, 4000}, {"C55 beyond xb", 25.3, 55, 6500},
    {"C60 within xb", 27.5, 60, 5000},  {"C60 beyond xb", 27.5, 60, 7000}, {"C80 within xb", 35.9, 80, 6000},
    {"C80 beyond xb", 35.9, 80, 9000},
};

void check_block(const BlockCase& c) {
  const double over = std::max(0.0, c.fcu - 50.0);
  const double alpha1 = 1.0 - 0.002 * over, beta1 = 0.8 - 0.002 * over, ecu = 0.0033 - over * 1.0e-5;
  const double fy = 360.0, b = 300.0, h0 = 560.0, asp = 5.0;
  const double xb = beta1 / (1.0 + fy / (2.0e5 * ecu)) * h0;
  const double x = std::min(fy * (c.as - asp) / (alpha1 * c.fc * b), xb);
  const double mu = (alpha1 * c.fc * b * x * (h0 - x / 2) + fy * asp * (h0 - 40.0)) / 1.0e6;
  char fc[16];
  std::snprintf(fc, sizeof fc, "%.1f", c.fc);
  const ProgramRun run = run_in_process(std::string("menu 40056\n") + kBeam +
                                        Script().set(dlg112::kFc, fc).set(dlg112::kAs, std::to_string(c.as))
                                            .set(dlg112::kAsp, 5).button(dlg112::kCalculate).print(dlg::kResult).str());
  const size_t at = run.transcript.find("1025: Mu=");
  ASSERT_NE(at, std::string::npos) << run.transcript;
  EXPECT_NEAR(std::strtod(run.transcript.c_str() + at + 9, nullptr), mu, 0.01 * mu / 100.0 + 0.006) << run.transcript;
}
ZOQ_CASE_TESTS(SlabBeamBlock, CapacityWithTheStressBlockOfTheClass, kBlockCases, check_block);

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process(std::string("menu 40056\n") + kValid + c.fields +
                                        Script().button(dlg112::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, kFiles.input);
}
ZOQ_READ_BACK_CASES(SlabBeam, kInputCases, check_read_back);

TEST(SlabBeamDialog, AFreshDialogHasNoBarsToCalculate) {
  ProgramRun run = run_program(Script()
                                   .menu(40056)
                                   .print(dlg112::kB)
                                   .print(dlg112::kH)
                                   .print(dlg112::kA)
                                   .print(dlg112::kAp)
                                   .print(dlg112::kSlab)
                                   .print(dlg112::kWidthRatio)
                                   .print(dlg112::kTopDiameter)
                                   .print(dlg112::kTopSpacing)
                                   .print(dlg112::kBottomDiameter)
                                   .print(dlg112::kBottomSpacing)
                                   .print(dlg112::kFc)
                                   .print(dlg112::kFy)
                                   .print(dlg112::kFySlab)
                                   .print(dlg112::kAs)
                                   .print(dlg112::kAsp)
                                   .draw(dlg::kPreview)
                                   .button(dlg112::kCalculate)
                                   .print(dlg::kResult));
  EXPECT_NE(run.transcript.find("1086: 200\n> print 1089\n1089: 400\n> print 1057\n1057: 40\n> print 1059\n1059: 40\n"
                                "> print 1119\n1119: 100\n> print 1051\n1051:   0\n> print 1035\n1035:  6\n"
                                "> print 1037\n1037: 100\n> print 1036\n1036:  8\n> print 1039\n1039: 110\n"
                                "> print 1007\n1007: 15.00\n> print 1015\n1015: 400.00\n> print 1017\n1017: 300.00\n"
                                "> print 1046\n1046: 0.0\n> print 1047\n1047: 0.0\n> print draw 1003\ndraw 1003: 7 items\n"),
            std::string::npos)
      << run.transcript;
  size_t top = run.transcript.find("message: 严重错误!: 梁上钢筋截面积A's有误！");
  EXPECT_NE(top, std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("message: 严重错误!: 梁下钢筋截面积As有误！", top), std::string::npos) << run.transcript;
  // As and A's refused: the press writes no input data file.
  EXPECT_FALSE(std::filesystem::exists(run.file("zoq-0114.TXT"))) << run.transcript;
}

// A stored ratio of 7, a spacing of 105 and a diameter of 14 are none of their lists'
// items: each is named, each list shows no item (the diameters' own routine leaves their
// list without items), the calculate button counts them as input errors, and the file
// keeps what it held.
TEST(SlabBeamDialog, FillsFromTheInputDataFile) {
  const std::string file =
      "  300,  600,  120,    7,   14,  105,    8,  200\n"
      "  14.30, 360.00, 300.00,  628.0,   35, 1520.0,   45\n"
      " 这是zoqbeamy屏幕交互输入形成的输入数据文件\n"
      " Hb,Bb,Hf厚,相对板宽,板上筋KDPU,KSPU,板下筋直径KDPD,KSPD\n"
      "     FC,     FY,     FYP,    A\"s,     a\",     As,      a\n";
  ProgramRun run = run_with_files(Script()
                                      .menu(40056)
                                      .print(dlg112::kWidthRatio)
                                      .print(dlg112::kTopDiameter)
                                      .print(dlg112::kTopSpacing)
                                      .print(dlg112::kBottomDiameter)
                                      .print(dlg112::kBottomSpacing)
                                      .print(dlg112::kA)
                                      .print(dlg112::kAp)
                                      .print(dlg112::kFc)
                                      .print(dlg112::kFy)
                                      .print(dlg112::kAs)
                                      .print(dlg112::kAsp)
                                      .draw(dlg::kPreview)
                                      .button(dlg112::kCalculate)
                                      .print(dlg::kResult),
                                  {{"zoq-0114.TXT", file}});
  EXPECT_NE(run.transcript.find("> menu 40056\nmessage: 错误！: 输入数据文件中的 KDPU 不是下拉列表中的值！\n"
                                "message: 错误！: 输入数据文件中的 KSPU 不是下拉列表中的值！\n"
                                "message: 错误！: 输入数据文件中的 ratio 不是下拉列表中的值！\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1051: \n> print 1035\n1035: \n> print 1037\n1037: \n> print 1036\n1036:  8\n"
                                "> print 1039\n1039: 200\n> print 1057\n1057: 45\n> print 1059\n1059: 35\n"
                                "> print 1007\n1007: 14.30\n> print 1015\n1015: 360.0\n> print 1046\n1046: 1520.0\n"
                                "> print 1047\n1047: 628.0\n> print draw 1003\ndraw 1003: 7 items\n"),
            std::string::npos)
      << run.transcript;
  // The preview of the file's values: a flange 7 × 120 = 840 wide, scaled by 1000 / 1340.
  EXPECT_NE(run.transcript.find("  polygon 186.57 723.88 813.43 723.88 813.43 634.33 "), std::string::npos)
      << run.transcript;
  // The empty list is an input error: no calculation with a diameter nobody chose.
  EXPECT_NE(run.transcript.find("message: 错误！: 板上筋直径未选定！"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("1025: 输入数据有误，或超出软件能力！"), std::string::npos) << run.transcript;
  // The press that refused leaves the file whose values were named as it was.
  EXPECT_EQ(from_gbk(read_bytes(run.file("zoq-0114.TXT"))), file);
}

// The diameter lists give no value without a selection: the variable keeps its own,
// and the read-back counts it as an input error.
TEST_F(SlabBeamUnitTest, ReadBackKeepsADiameterThatTheListCannotShow) {
  kit().add_dialog_resource(dialog112());
  WDialogLoad(112);
  write_bytes(*host_path("D:\\ZOQPROJ\\zoq-0114.TXT"),
              "  300,  600,  120,    6,   14,  125,    8,  200\r\n  14.30, 360.00, 300.00,  628.0,   40, 1520.0,   40\r\n");
  WorkingPath path("D:\\ZOQPROJ\\");
  BmyVars v;
  int ierr = -1;
  DialogContext fill{DialogMode::Fill, 11, path, 114, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 114, ierr};
  GPDLGBMY(fill, v);
  // Named as the dialog opens, and counted.
  EXPECT_EQ(ierr, 1);
  ASSERT_EQ(kit().message_log().size(), 1u);
  EXPECT_EQ(kit().message_log().front().second, "输入数据文件中的 KDPU 不是下拉列表中的值！");
  EXPECT_TRUE(kit().current_dialog()->fields[1035].items.empty());
  GPDLGBMY(read, v);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(kit().message_log().back().second, "板上筋直径未选定！");
  EXPECT_EQ(v.KDPU, 14);
  EXPECT_EQ(v.KSPU, 125);
  EXPECT_EQ(v.ratio, 6);
  EXPECT_EQ(read_lines(*host_path("D:\\ZOQPROJ\\zoq-0114.TXT"))[0], "  300,  600,  120,    6,   14,  125,    8,  200");
}

// The strengths and areas are calculated as the dialog opened again gives them back:
// fc as the file keeps it (F7.2), A's and As too (F7.1), fy of the beam and of the slab
// as their fields then show them (F7.1).
TEST_F(SlabBeamUnitTest, ValuesAreCalculatedAsTheReopenedDialogGivesThemBack) {
  kit().add_dialog_resource(dialog112());
  WDialogLoad(112);
  WorkingPath path("D:\\ZOQPROJ\\");
  BmyVars v;
  int ierr = -1;
  DialogContext fill{DialogMode::Fill, 11, path, 114, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 114, ierr};
  GPDLGBMY(fill, v);
  WDialogPutString(dlg112::kFc, "14.304");
  WDialogPutString(dlg112::kFy, "360.26");
  WDialogPutString(dlg112::kFySlab, "300.04");
  WDialogPutString(dlg112::kAsp, "628.04");
  WDialogPutString(dlg112::kAs, "1520.06");
  GPDLGBMY(read, v);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v.FC, 14.30f);
  EXPECT_EQ(v.FY, 360.3f);
  EXPECT_EQ(v.FYP, 300.0f);
  EXPECT_EQ(v.Asp, 628.0f);
  EXPECT_EQ(v.As, 1520.1f);
}

// An input data file that cannot be written (a folder stands in its place) is named
// and counted, so that values that were not saved are not calculated.
TEST_F(SlabBeamUnitTest, AnInputDataFileThatCannotBeWrittenIsAnInputError) {
  kit().add_dialog_resource(dialog112());
  WDialogLoad(112);
  WorkingPath path("D:\\ZOQPROJ\\");
  BmyVars v;
  int ierr = -1;
  DialogContext fill{DialogMode::Fill, 11, path, 114, ierr};
  DialogContext read{DialogMode::ReadBack, 11, path, 114, ierr};
  GPDLGBMY(fill, v);
  WDialogPutReal(1046, 1520.0);
  WDialogPutReal(1047, 628.0);
  GPDLGBMY(read, v);
  ASSERT_EQ(ierr, 0);
  block_data_file(path);
  GPDLGBMY(read, v);
  EXPECT_EQ(ierr, 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-0114.TXT ！");
}

TEST(SlabBeamDialog, PreviewFollowsTheSlab) {
  ProgramRun run = run_program(Script()
                                   .menu(40056)
                                   .set(dlg112::kB, 300)
                                   .set(dlg112::kH, 600)
                                   .set(dlg112::kSlab, 120)
                                   .pick(dlg112::kWidthRatio, 5)
                                   .raw("print size")
                                   .print(dlg::kResult)
                                   .draw(dlg::kPreview));
  EXPECT_NE(run.transcript.find("size: 196\n> print 1025\n1025: 等待计算。。。\n> print draw 1003\ndraw 1003: 7 items\n"
                                "  polygon 260.00 800.00 740.00 800.00 740.00 680.00 650.00 680.00"),
            std::string::npos)
      << run.transcript;
}

TEST(SlabBeamDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(std::string("menu 40056\n") + kBeam + kValid +
                               Script()
                                   .button(dlg112::kCalculate)
                                   .print(dlg::kResult)
                                   .button(dlg::kPaneButton)
                                   .print(dlg::kPaneButton)
                                   .raw("print size")
                                   .button(dlg112::kClose)
                                   .menu(40057)
                                   .raw("print window")
                                   .raw("close child")
                                   .str());
  EXPECT_NE(run.transcript.find("1025: Mu=284.54;-Mu=117.56kN·m\n"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("1124: 关闭简报\n> print size\nsize: 355"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：实配钢筋梁Mu计算.out\n|  fc，fy，板fy=        14.3,"),
            std::string::npos)
      << run.transcript;
}

}  // namespace
}  // namespace zoq::test::slabbeam_test

// Module 1504, the pretensioned beam or slab, from the menu item to its files: dialog
// 149, the calculate button, the brief report, the book and the input data file, each
// compared with its golden file; the checks of the read-back and the dialog.
#include "prestressed/pretensioned.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/read_back_bounds.h"
#include "support/script.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::pretensioned_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The transcript with the book after it, where the worked values are looked for.
std::string shown(const ProgramRun& run, const std::string& book) {
  std::string text = run.transcript;
  for (const std::string& line : read_lines(run.file(book))) text += line + "\n";
  return text;
}

const ModuleFiles kFiles{"先张法PC梁板复核.OUT", "zoq1504.tex", "zoq-1504.TXT"};

// The beam of the worked example on the defaults of the dialog: b 200, h 800 without
// flanges, ap 300, Ap 400, C30, wire 1470, ψ 0.70, a 5, Δt 20, ζ 0.08, η 0, β 1.00,
// l 50 m, l0 5 m, Ep 190000, M 90, Mk 60, Mq 50.
Script beam() {
  Script s;
  s.set(dlg149::kAp, "300").set(dlg149::kAreaP, "400").set(dlg149::kM, "90").set(dlg149::kMk, "60");
  s.set(dlg149::kMq, "50").set(dlg149::kBeta, "1.00");
  return s;
}

struct Case {
  std::string name;                 // also the folder of the golden files
  std::string fields;               // the script lines after those of the worked example
  std::vector<const char*> expect;  // worked values the transcript must show
  std::vector<const char*> boxes = {};  // message boxes of the read-back
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    // αEp = 190000 / 30000 = 6.33; Ac = 160000 − 400 = 159600; A0 = 159600 + 6.333 × 400 =
    // 162133; y0 = (64000000 + 5.333 × 400 × 300) / 162133 = 398.7; I0 = 8.5333e9 + 160000 ×
    // 1.32² + 5.333 × 400 × 98.68² = 8.554e9 (8554385965); σcon = 1029; σlI = 19 + 40 + 0 = 59; Np0I =
    // 970 × 400 = 388000; σpc = 2.393 + 38.29e6 × 98.68 / 8.554e9 = 2.84 (limit 15.00);
    // σcc = 2.393 + 1.785 = 4.18; σct = 2.393 − 1.797 = 0.60, compression; ρ = 0.00247;
    // σl5 = (60 + 340 × 2.835 / 30) / 1.037 = 88.8; σlII = 82.3 + 88.8; σl = 230.2. The
    // brief report's σl5 closes β·f'cu's bracket before the square one: [60 + 340 × 2.83 /
    // (1.00 × 30)] / (1 + 15 × 0.00247) = 88.84 and σ'l5 = 60 + 340 × 0.955 / 30 = 70.82.
    {"1504-worked",
     "",
     {" σcon=ψFptk=0.70×1470.=1029.MPa", "④第一批预应力损失σlI=σl1+σl3+σl4= 19.00+ 40.00+  0.00= 59.00MPa",
      "=  162133.mm^2", " y0=  398.7; y\"0=  401.3mm", "= 8554385966.mm^4", "σpc≤0.5μFcu=0.5×1.00× 30=15.00MPa",
      "=  4.18N/mm^2", "=  0.60N/mm^2", "= 88.8N/mm^2", "= 59.0+171.2=230.2N/mm^2",
      "=[60+340×   2.83/(1.00×30)]/(1+15×0.00247)=  88.84MPa", "=[60+340×   0.95/(1.00×30)]/(1+15×0.00000)=  70.82MPa",
      // Steps 4 to 7: σck = 60e6 / 21456544 = 2.80; Np0II = 798.8 × 400 = 319536, σpcII =
      // 319536 / 162133 + 319536 × 98.68 / 21456544 = 3.44, crack-free; Bs = 0.85 × 30000 ×
      // I0 = 218.14e12, B = 60 / 110 × Bs; fl = 5 × 60e6 × 5000² / (48 × 118.98e12) = 1.31,
      // fpl = 31533162 × 5000² / (4 × 30000 × I0) = 0.77; the rectangle is of the second
      // type, x = 1040 × 400 / (14.3 × 200) = 145.5, ξb = 0.8 / (1 + 0.606 + 241.2 / 627) =
      // 0.402, Mu = 2860 × 145.5 × (500 − 72.7) = 177.7.
      " σck=Mk/W0=   60000000./ 21456544.=   2.80MPa", " σck-σpcII= 2.80- 3.44=-0.64MPa",
      "=      218.14\\times10^{12}N", "= 1.31mm$", "= 0.77mm$", "$f_l-f_{pl}=   1.31-   0.77=   0.55mm$",
      "$f_l-f_{pl}=   0.55mm\\leq l_0/200=  5000./200=  25.00mm$",
      "h\"f}/{α1×Fc×b}=  145.5mm", " ξb=0.402, ξb×h0=  200.9mm",
      " Mu=   177.75kN·m", "1025: 满足承载力、抗裂、变形和施工阶段四项要求"}},
    // An I section at C65 with bars at both faces (their part of I0 on a line of its own,
    // transformed with Es / Ec = 200000 / 36500 = 5.48), wire 1860 at ψ 0.75 with Ep
    // 205000, η 0.5, β 0.8: σ'pc = −1.44 is a tension and enters σ'l5 as 0 (σ'l5 = 60 /
    // (1 + 15 × 0.00133) = 58.8); the top face in tension, −σct = 2.18 ≤ 0.8 × 2.93 = 2.34.
    {"1504-i-section-c65",
     Script()
         .set(dlg149::kBfa, 600).set(dlg149::kHfa, "120").set(dlg149::kBf, 400).set(dlg149::kHf, "150")
         .set(dlg149::kAp, "60").set(dlg149::kApp, 40).set(dlg149::kAs, 40).set(dlg149::kAsp, 35)
         .set(dlg149::kAreaP, "800").set(dlg149::kAreaPp, "100").set(dlg149::kAreaS, "402").set(dlg149::kAreaSp, "226")
         .pick(dlg149::kConcrete, 8).pick(dlg149::kTendon, 11).pick(dlg149::kEp, 4).set(dlg149::kPsi, "0.75")
         .set(dlg149::kEta, "0.5").set(dlg149::kZeta, "0.035").set(dlg149::kBeta, "0.8").str(),
     {"αEs=5.48", "$\\sigma\"_{pc}<0$,\\ 取$\\sigma\"_{pc}=0$", "= 58.8N/mm^2", "= -2.18N/mm^2"}},
    // No draw-in, no temperature loss, no relaxation: σl = 0 + 95.6 and σ'l = 0 + 59.9 are
    // both raised to 100; σ'pc = −0.63 taken as 0.
    {"1504-minimum-loss",
     Script().set(dlg149::kAp, "100").set(dlg149::kAreaP, "200").set(dlg149::kAreaPp, "20").set(dlg149::kDrawIn, 0)
         .set(dlg149::kDt, 0).set(dlg149::kZeta, "0").str(),
     {"= 95.6N/mm^2", "$\\sigma_l<100.0N/mm^2$,\\ 取$\\sigma_l=100.0N/mm^2$",
      "$\\sigma\"_l<100.0N/mm^2$,\\ 取$\\sigma\"_l=100.0N/mm^2$"}},
    // A shallow beam with much prestress at β 0.5: σpc above 0.5βfcu = 7.5, the bottom
    // face above 0.8βfck = 8.04 and the top face in a tension above βftk = 1.01: three
    // release checks fail.
    {"1504-release-fails",
     Script().set(dlg149::kH, 400).set(dlg149::kAp, "50").set(dlg149::kAreaP, "600").pick(dlg149::kTendon, 11)
         .set(dlg149::kPsi, "0.75").set(dlg149::kBeta, "0.5").str(),
     {" σpc>0.5μFcu=0.5×0.50× 30= 7.50MPa,不满足混凝土压应力要求",
      " σcc>0.8μFck=0.8×0.50×20.1= 8.04MPa,不满足混凝土压应力要求\n1028:  -σct>μFtk=0.50× 2.01= 1.00MPa,不满足混凝土拉应力要求"}},
    // Tendons at mid-depth, as much at the top as at the bottom: both faces in the same
    // compression N / A0, above 0.8 × 0.3 × 20.1 = 4.82 at β 0.3: the top face fails in
    // compression (it passed every tension before).
    {"1504-release-compression-top",
     Script().set(dlg149::kH, 400).set(dlg149::kAp, "200").set(dlg149::kApp, 200).set(dlg149::kAreaP, "400")
         .set(dlg149::kAreaPp, "400").pick(dlg149::kTendon, 11).set(dlg149::kPsi, "0.75").set(dlg149::kBeta, "0.3").str(),
     {" σcc>0.8μFck=0.8×0.30×20.1= 4.82MPa,不满足混凝土压应力要求\n1028:  σct>0.8μFck=0.8×0.30×20.1= 4.82MPa,不满足混凝土压应力要求",
      "$\\sigma_{ct}> 0.8\\mu f_{ck}=0.8\\times0.30\\times20.1= 4.82$MPa,不满足混凝土压应力要求"}},
    // Mk 130: σck = 130e6 / 21456544 = 6.06 > σpcII + ftk = 3.44 + 2.01, not crack-free.
    // As = 0, so ep = yp − ep0II = 0 and e = 130e6 / 319536 = 406.8; z = (0.87 − 0.12 ×
    // (500 / 406.8)²) × 500 = 344.4; σsk = (130e6 − 319536 × 344.4) / (400 × 344.4) =
    // 144.9; ρte = 400 / 80000 = 0.005 raised to 0.01; ψ = 1.1 − 0.65 × 2.01 / 1.449 =
    // 0.198 raised to 0.2; cs 15 enters as 20: wmax = 1.5 × 0.2 × 144.9 × (38 + 128) /
    // 190000 = 0.038 ≤ 0.2. γ = (0.7 + 120 / 800) × 1.55 = 1.3175, Mcr = (3.44 + 1.3175 ×
    // 2.01) × 21456544 = 130.64 kN·m, κcr = 1.005 taken as 1.0: Bs = 0.85EcI0. Mu =
    // 177.7 between 0.98 × 180 = 176.4 and 180: the approximate pass, not counted. The
    // cover cs 15 below deq 16 is named (GB 50010 8.2.1-1), as a note beside the count.
    {"1504-cracked-approximate",
     Script().set(dlg149::kMk, "130").set(dlg149::kMq, "100").set(dlg149::kM, "180").set(dlg149::kCs, 15).str(),
     {" ρte＜0.01 取ρte= 0.01000", "=0.1983$\\\\[9pt]\n$\\psi<0.2$", "(1.9× 20+0.08×16.00/0.01000)/190000.=      0.0380mm",
      "$\\kappa_{cr}>1.0$,\\ 取$\\kappa_{cr}=1.0$", " Mu≥0.98M, 正截面承载力近似满足要求。",
      "1025: 满足承载力、抗裂、变形和施工阶段四项要求(承载力近似满足;二级抗裂不满足;保护层不足)"}},
    // Mk 170 over l0 12 m: κcr = 130.64 / 170 = 0.768, ρ = 400 / (200 × 500) = 0.004, ω =
    // (1 + 0.21 / (6.333 × 0.004)) − 0.7 = 8.589, Bs = 218.14e12 / (0.768 + 0.232 × 8.589)
    // = 79.12e12, B = 170 / 320 × Bs = 42.03e12; fl = 5 × 170e6 × 12000² / (48 × 42.03e12)
    // = 60.67, fpl = 31533200 × 12000² / (4 × 30000 × 8.554e9) = 4.42, f = 56.25, beyond
    // the l0/300 = 40 of a span above 9 m (GB 50010 Table 3.4.3). σsk = 313.7, ψ = 0.684,
    // cs 80 enters as 65: wmax = 0.426 > 0.2; Mu 177.7 < 0.98 × 300: three checks not met.
    {"1504-two-unmet",
     Script().set(dlg149::kMk, "170").set(dlg149::kMq, "150").set(dlg149::kM, "300").set(dlg149::kCs, 80)
         .set(dlg149::kL0, "12").str(),
     {"(1.9× 65+0.08×16.00/0.01000)/190000.=      0.4258mm", "=  0.768$", "=       79.12\\times10^{12}N",
      "$f_l-f_{pl}=  60.67-   4.42=  56.25mm$", "$f_l-f_{pl}=  56.25mm> l_0/300= 12000./300=  40.00mm$不满足变形要求",
      " Mu＜M, 正截面承载力不满足要求！", "1025: 承载力、抗裂、变形和施工阶段要求中有 3项不满足要求"}},
    // Worked by hand, the beam of the example over 9 m under Mk 185 and Mq 160: κcr =
    // 130.64 / 185 = 0.706, Bs = 218.14e12 / (0.706 + 0.294 × 8.589) = 67.53e12, B = 185 /
    // 345 × Bs = 36.21e12; fl = 5 × 185e6 × 9000² / (48 × 36.21e12) = 43.10, fpl = 31533162
    // × 9000² / (4 × 30000 × I0) = 2.49, f = 40.62: within l0/200 = 45, beyond the l0/250 =
    // 36 of a span of 7 m to 9 m (9 m itself included). With the crack width (0.4077) two
    // checks are not met.
    {"1504-span-9m-beyond-l0-250",
     Script().set(dlg149::kMk, "185").set(dlg149::kMq, "160").set(dlg149::kM, "170").set(dlg149::kL0, "9").str(),
     {"$f_l-f_{pl}=  43.10-   2.49=  40.62mm$", "$f_l-f_{pl}=  40.62mm> l_0/250=  9000./250=  36.00mm$不满足变形要求",
      "1025: 承载力、抗裂、变形和施工阶段要求中有 2项不满足要求"}},
    // Worked by hand, a top flange 600 × 200 under Mk 170: h0 = 500, so h'f is taken as
    // 0.2h0 = 100 in γ'f (GB 50010 7.1.4): γ'f = 400 × 100 / (200 × 500) = 0.400 (0.800
    // with the whole flange). e = 170e6 / 319635 = 531.86, z = (0.87 − 0.12 × 0.6 × (500 /
    // 531.86)²) × 500 = 403.2, σsk = (170e6 − 319635 × 403.2) / (400 × 403.2) = 255.0, ψ =
    // 1.1 − 0.65 × 2.01 / 2.550 = 0.5877, wmax = 1.5 × 0.5877 × 255.0 × (47.5 + 128) /
    // 190000 = 0.2077 > 0.2 (0.1274 with the whole flange, which passed).
    {"1504-thick-top-flange",
     Script().set(dlg149::kBfa, 600).set(dlg149::kHfa, "200").set(dlg149::kMk, "170").set(dlg149::kMq, "130")
         .set(dlg149::kM, "170").str(),
     {"$h\"_f>0.2h_0$,\\ 取$h\"_f=0.2h_0= 100.0mm$", "= 0.400$", " Wmax>0.2mm, 裂缝宽度不要满足要求！"}},
    // Worked by hand, a slab 300 deep (ap 80, Ap 300) over 4 m under Mk 48 and Mq 38: h is
    // taken as 400 in γ (GB 50010 7.2.4), γ = (0.7 + 120 / 400) × 1.55 = 1.55 (1.71 with h
    // 300); Mcr = (8.63 + 1.55 × 2.01) × 3088343 = 36.27, κcr = 0.756, ω = 5.16, Bs =
    // 0.85 × 30000 × 457636352 / (0.756 + 0.244 × 5.16) = 5.78e12, B = 48 / 86 × Bs =
    // 3.23e12, fl = 24.78, fpl = 4.47: f = 20.31 > l0/200 = 20 (19.28 with h 300, which
    // passed), said in the brief report too (the book alone said it).
    {"1504-shallow-slab",
     Script().set(dlg149::kH, 300).set(dlg149::kAp, "80").set(dlg149::kAreaP, "300").set(dlg149::kMk, "48")
         .set(dlg149::kMq, "38").set(dlg149::kM, "40").set(dlg149::kL0, "4").str(),
     {"$h= 300mm<400mm$,\\ 取$h=400mm$", "=(0.7+120/ 400)\\times 1.55= 1.55$", "$f_l-f_{pl}=  20.31mm> l_0/200=  4000./200=  20.00mm$",
      " fl-fpl=  20.31mm>l0/200=  20.00mm,不满足变形要求"}},
    // C65 with Ap 1400: x = 1040 × 1400 / (0.97 × 29.7 × 200) = 252.7 above ξbh0, where
    // εcu = 0.0033 − 15 × 10⁻⁵ = 0.00315 and ξb = 0.77 / (1 + 0.002 / 0.00315 + (1040 −
    // 789.59) / (190000 × 0.00315)) = 0.375: x = 187.5, Mu = 0.97 × 29.7 × 200 × 187.5 ×
    // (500 − 93.75) = 438.9 ≥ 400.
    {"1504-c65-balanced-limit",
     Script().pick(dlg149::kConcrete, 8).set(dlg149::kAreaP, "1400").set(dlg149::kM, "400").set(dlg149::kMk, "200")
         .set(dlg149::kMq, "150").str(),
     {"\\frac{0.002}{0.00315}", "=0.375$", " 取x=ξb×h0=  187.5mm", " Mu=   438.89kN·m"}},
    // C80 (pick 11): α1 = 0.94, β1 = 0.74, εcu = 0.0033 − 30 × 10⁻⁵ = 0.0030; fc 35.9, Ec
    // 38000. x = 416000 / (0.94 × 35.9 × 200) = 61.6; σp0II = 1029 − 210.83 = 818.17, ξb =
    // 0.74 / (1 + 0.002 / 0.003 + 221.83 / (190000 × 0.003)) = 0.360; Mu = 0.94 × 35.9 ×
    // 200 × 61.6 × (500 − 30.8) = 195.2.
    {"1504-c80", Script().pick(dlg149::kConcrete, 11).str(),
     {"\\frac{0.002}{0.00300}", "=0.360$", " Mu=   195.18kN·m"}},
    // Worked by hand (python3 in float32 from the clauses, steps 1 to 7): h 350 with the
    // tendons at ap 50, over 18 m under Mk 55 and Mq 45. A0 = 72133, y0 = 171.3, I0 =
    // 746930880, W0 = 4360287; σl5 = (60 + 340 × 13.02 / 30) / (1 + 15 × 0.00555) =
    // 191.6, σl = 59 + 82.3 + 191.6 = 333.0; Np0II = 696.0 × 400 = 278413, Np0II ep0II =
    // 278413 × 121.3 = 33772396, σpcII = 11.61 ≥ 12.61 − 2.01: crack-free, Bs = 0.85 ×
    // 30000 × I0 = 19.05e12, B = 55 / 100 × Bs = 10.48e12; fl = 5 × 55e6 × 18000² / (48 ×
    // 10.48e12) = 177.20 and fpl = 33772396 × 18000² / (4 × 30000 × I0) = 122.08, both
    // beyond F5.2 ("*****" before), f = 55.12 ≤ l0/300 = 60. Mu = 14.3 × 200 × 111.4 ×
    // (300 − 55.7) = 77.83 ≥ 75 (x cut at ξb h0 = 0.371 × 300); the bottom face at
    // release, 16.17 > 16.08, and the top face, 5.88 > 2.01 in tension, are not met.
    {"1504-deflection-above-100mm",
     Script().set(dlg149::kH, 350).set(dlg149::kAp, "50").set(dlg149::kL0, "18").set(dlg149::kMk, "55")
         .set(dlg149::kMq, "45").set(dlg149::kM, "75").str(),
     {"\\times10^{12}}=177.20mm$", "}=122.08mm$", "$f_l-f_{pl}= 177.20- 122.08=  55.12mm$",
      "$f_l-f_{pl}=  55.12mm\\leq l_0/300= 18000./300=  60.00mm$满足变形要求", " Mu=    77.83kN·m",
      "1025: 承载力、抗裂、变形和施工阶段要求中有 2项不满足要求"}},
    // Worked by hand from GB 50010 7.1.4: 410 × 530 at C30, wire 1470 Ap 140 at ap 190
    // above bars As 500 at as 35, under Mk 90. Np0II = 115087 − 32815 = 82272, ep0II =
    // 9.97 (the point of the forces σp0IIAp and −σl5As, to which ep was measured: ep = 0,
    // e = 1093.9, z = 391.3, σsk = 230.8, wmax = 0.171, which passed). ep runs to the
    // centre of Ap and As: yps = (140 × 71.8 + 500 × 226.8) / 640 = 192.89, ep = 182.92, e
    // = 182.92 + 90e6 / 82272 = 1276.85; h0 = 530 − 68.91 = 461.09, z = (0.87 − 0.12 ×
    // (461.09 / 1276.85)²) × 461.09 = 393.93; σsk = (90e6 − 82272 × 211.01) / (640 ×
    // 393.93) = 288.1; ρte 0.0059 taken as 0.01, ψ = 1.1 − 0.65 × 2.01 / 2.881 = 0.6465;
    // wmax = 1.5 × 0.6465 × 288.1 / 190000 × (1.9 × 25 + 128) = 0.2581 > 0.2.
    {"1504-ep-to-steel-centre",
     Script().set(dlg149::kB, 410).set(dlg149::kH, 530).set(dlg149::kAp, "190").set(dlg149::kAreaP, "140")
         .set(dlg149::kAs, 35).set(dlg149::kAreaS, "500").set(dlg149::kM, "100").set(dlg149::kMk, "90")
         .set(dlg149::kMq, "70").str(),
     {"-   9.97$", "= 182.92mm$", "=1276.85mm$", " 288.1N/mm^2$", "=0.6465$", "=      0.2581mm",
      " Wmax>0.2mm, 裂缝宽度不要满足要求！"}},
    // Worked by hand from GB 50010 7.1.4: an I section 150 × 1000 (b'f 400 × 120, bf 300 ×
    // 150) at C30 with A'p 430 at a'p 50 above Ap 100 at ap 50 and As 1820 at as 40, under
    // Mk 250. Np0II = 83668 + 333099 − 92827 = 323939 > 0, while the lower steel's share
    // 83668 − 92827 is not positive, which stopped the calculation with "Np0II≤0".
    // ep0II = −479.77; yps = (100 × 448.5 + 1820 × 458.5) / 1920 = 457.98, ep = 937.79, e
    // = 937.79 + 250e6 / 323939 = 1709.54; h0 = 959.48, γ'f = 250 × 120 / (150 × 959.48) =
    // 0.208, z = 806.04; σsk = (250e6 + 323939 × 131.75) / (1920 × 806.04) = 189.1; ρte =
    // 1920 / 97500 = 0.01969, ψ = 0.7492; wmax = 1.5 × 0.7492 × 189.1 / 190000 × (47.5 +
    // 65.0) = 0.1258 ≤ 0.2: all four requirements met.
    {"1504-lower-share-negative",
     Script().set(dlg149::kB, 150).set(dlg149::kH, 1000).set(dlg149::kBfa, 400).set(dlg149::kHfa, "120")
         .set(dlg149::kBf, 300).set(dlg149::kHf, "150").set(dlg149::kAp, "50").set(dlg149::kAreaP, "100")
         .set(dlg149::kApp, 50).set(dlg149::kAreaPp, "430").set(dlg149::kAs, 40).set(dlg149::kAreaS, "1820")
         .set(dlg149::kM, "400").set(dlg149::kMk, "250").set(dlg149::kMq, "200").str(),
     {"=     323939.N$", "=-479.77mm$", "= 937.79mm$", "=1709.54mm$", " 189.1N/mm^2$", "=      0.1258mm",
      "1025: 满足承载力、抗裂、变形和施工阶段四项要求(二级抗裂不满足)"}},
    // Worked by hand from GB 50010 7.1.4: a web 150 × 700 with a top flange 1200 × 150 at
    // C30, Ap 600 at ap 60, As 300 at as 40, under Mk 330. h0 = 646.67, h'f taken as 0.2h0
    // = 129.3, γ'f = 1050 × 129.3 / (150 × 646.67) = 1.400; Np0II = 351453, ep = 10.10, e =
    // 10.10 + 330e6 / 351453 = 949.07, z = [0.87 + 0.12 × 0.4 × (646.67 / 949.07)²] × 646.67
    // = 577.0 > 0.87h0 = 562.6, taken as 562.6; σsk = (330e6 − 351453 × 552.5) / (900 ×
    // 562.6) = 268.2 (251.8 with z = 577.0); ρte = 900 / 52500 = 0.01714, ψ = 0.8159; wmax
    // = 1.5 × 0.8159 × 268.2 / 190000 × (47.5 + 74.7) = 0.2111 > 0.2 (0.1936 before, which
    // passed).
    {"1504-wide-flange-z-limit",
     Script().set(dlg149::kB, 150).set(dlg149::kH, 700).set(dlg149::kBfa, 1200).set(dlg149::kHfa, "150")
         .set(dlg149::kAp, "60").set(dlg149::kAreaP, "600").set(dlg149::kAs, 40).set(dlg149::kAreaS, "300")
         .set(dlg149::kM, "420").set(dlg149::kMk, "330").set(dlg149::kMq, "250").str(),
     {"= 1.400$", "$z>0.87h_0$,\\ 取$z=0.87h_0=   562.6mm$", " 268.2N/mm^2$", "=      0.2111mm",
      " Wmax>0.2mm, 裂缝宽度不要满足要求！"}},
    // Worked by hand from GB 50010 10.1.3: wire 1470 at ψ 0.81, σcon = 1190.7 above 0.75
    // fptk raised by 0.05 fptk, 0.80 × 1470 = 1176.0: the calculation stops after the
    // control stress (it went on, four requirements met).
    {"1504-beyond-control-limit", Script().set(dlg149::kPsi, "0.81").str(),
     {"$\\sigma_{con}=\\psi f_{ptk}=1190.7>0.80f_{ptk}=1176.0MPa$，不符合GB50010-2010第10.1.3条！",
      "1025: σcon=ψFptk=1190.7>0.80Fptk=1176.0MPa，不符合GB50010-2010第10.1.3条！"}},
    // Ap 100 beside As 4000: the bars' shrinkage and creep force σl5As outweighs what is
    // left of the prestress, Np0II < 0, and the crack width cannot be formed: the
    // calculation stops after step 4, its result noting the crack resistance that step 4
    // found not met (the stop's text stood alone).
    {"1504-no-prestress-left",
     Script().set(dlg149::kAreaP, "100").set(dlg149::kAreaS, "4000").str(),
     {" Np0II≤0,预应力已全部损失,无法计算！", "1025: Np0II≤0,预应力已全部损失,无法计算！(二级抗裂不满足)"}},
    // A top flange 600 × 120: x = 1040 × 400 / (14.3 × 600) = 48.5 ≤ 120, the first type
    // without compression steel (a' = 0); Mu = 14.3 × 600 × 48.5 × (500 − 24.2) = 197.9.
    // Mq 0: B = Bs.
    {"1504-t-first-type",
     Script().set(dlg149::kBfa, 600).set(dlg149::kHfa, "120").set(dlg149::kMq, "0").str(),
     {" x≤h\"f=120.0mm, 属于第一类T形截面", "=   48.5mm", " Mu=   197.92kN·m"}},
    // The same with A's 226 at 35: x = (416000 − 360 × 226) / 8580 = 39.0 < 2a' = 70,
    // moments about A's: Mu = 1040 × 400 × (800 − 300 − 35) + 0 = 193.4.
    {"1504-t-below-2a",
     Script().set(dlg149::kBfa, 600).set(dlg149::kHfa, "120").set(dlg149::kAreaSp, "226").set(dlg149::kAsp, 35)
         .set(dlg149::kMq, "0").str(),
     {"=   39.0mm", "$M_u=f_{py}A_p(h-a_p-a\"_s)", " Mu=   193.44kN·m"}},
    // Worked by hand from GB 50010 6.2.14: a rectangle 300 × 300 at C40, strand 1860
    // (fpy 1320) Ap 500 at ap 50, A's 880 at a's 60 (fy 360), M 130. x = (1320 × 500 −
    // 360 × 880) / (19.1 × 300) = 59.9 < 2a's = 120: the bars cannot reach f'y, the
    // moments are taken about them, Mu = 1320 × 500 × (300 − 50 − 60) = 125.40 < 0.98 ×
    // 130 (135.71 with the whole f'yA's(h0 − a's), which passed). At release the top
    // face, σct = 621500 / 96958 − 63.21e6 × 148.3 / 7.357e8 = −6.33, is beyond βftk.
    {"1504-rectangle-below-2a",
     Script().set(dlg149::kB, 300).set(dlg149::kH, 300).set(dlg149::kAp, "50").pick(dlg149::kConcrete, 3)
         .pick(dlg149::kTendon, 11).set(dlg149::kAreaP, "500").set(dlg149::kAreaSp, "880").set(dlg149::kAsp, 60)
         .set(dlg149::kM, "130").str(),
     {"h\"f}/{α1×Fc×b}=   59.9mm", "=1320.\\times 500.00\\times( 300-  50.0- 60)", " Mu=   125.40kN·m",
      " Mu＜M, 正截面承载力不满足要求！", "1025: 承载力、抗裂、变形和施工阶段要求中有 2项不满足要求"}},
    // Worked by hand from GB 50010 6.2.10: 300 × 800 at C40, strand 1860 Ap 600 at ap 120
    // and bars As 1500 at as 40, M 820. h0 runs to the resultant of the forces: a = (1320
    // × 600 × 120 + 360 × 1500 × 40) / (792000 + 540000) = 87.6, h0 = 712.4 (737.1 to the
    // centre of the areas); x = 1332000 / (19.1 × 300) = 232.5, Mu = 1332000 × (712.4 −
    // 116.2) = 794.14 < 0.98 × 820 (827.06 before, which passed). Worked by hand as well,
    // the verdicts of the result: the top face at release in tension beyond βftk = 2.39 and
    // Mu < 0.98M count two; σck − σpcII = 8.28 − 4.91 = 3.36 > ftk = 2.39 with wmax 0.0137 ≤
    // 0.2, not counted, is noted beside the count (a release check found not met dropped
    // the note: "2项不满足要求" alone, where the report holds three verdicts).
    {"1504-bars-below-tendons",
     Script().set(dlg149::kB, 300).set(dlg149::kAp, "120").pick(dlg149::kConcrete, 3).pick(dlg149::kTendon, 11)
         .set(dlg149::kAreaP, "600").set(dlg149::kAreaS, "1500").set(dlg149::kAs, 40).set(dlg149::kM, "820")
         .set(dlg149::kMk, "300").set(dlg149::kMq, "250").str(),
     {"= 800-  87.6=  712.4mm", "  232.5\\times(  712.4-  232.5/2)", " Mu=   794.14kN·m",
      " Mu＜M, 正截面承载力不满足要求！", "1025: 承载力、抗裂、变形和施工阶段要求中有 2项不满足要求(二级抗裂不满足)\n"}},
    // Worked by hand from GB 50010 10.1.11: 250 × 500 at C40 with more tendons at the top
    // (A'p 300) than at the bottom (Ap 60), both at 40 mm from their faces, β 0.75. A0 =
    // 126745, y0 = 251.9, I0 = 2.681e9, Np0I = 1243 × 360 = 447480, Np0I·ep0I = −61.79e6:
    // the bottom face at σcc = 3.53 − 5.81 = −2.28, a tension beyond βftk = 0.75 × 2.39 =
    // 1.79 (only held to 0.8βfck before), the top face at 9.25 ≤ 16.08.
    {"1504-release-bottom-in-tension",
     Script().set(dlg149::kB, 250).set(dlg149::kH, 500).set(dlg149::kAp, "40").set(dlg149::kApp, 40)
         .pick(dlg149::kConcrete, 3).pick(dlg149::kTendon, 11).set(dlg149::kAreaP, "60").set(dlg149::kAreaPp, "300")
         .set(dlg149::kM, "30").set(dlg149::kMk, "20").set(dlg149::kMq, "15").set(dlg149::kBeta, "0.75").str(),
     {"= -2.28N/mm^2", " -σcc>μFtk=0.75× 2.39= 1.79MPa,不满足混凝土拉应力要求",
      "$-\\sigma_{cc}> \\mu f_{tk}=0.75\\times 2.39= 1.79$MPa,不满足混凝土拉应力要求",
      "$\\sigma_{ct}\\leq 0.8\\mu f_{ck}=0.8\\times0.75\\times26.8=16.08$MPa,满足混凝土压应力要求",
      "1025: 承载力、抗裂、变形和施工阶段要求中有 2项不满足要求"}},
    // Worked by hand from GB 50010 6.2.10 and 6.2.11-1: the top flange 600 × 120 with
    // upper tendons A'p 100 at a'p 80 and no bars A's, M 205. σ'p0II = 1029 − 217.27 =
    // 811.73 > f'py = 410: A'p is in tension and no compression steel asks x ≥ 2a'. x =
    // (416000 + 401.73 × 100) / (14.3 × 600) = 53.2; Mu = 8580 × 53.2 × (500 − 26.6) −
    // 401.73 × 100 × (500 − 80) = 199.09 < 0.98 × 205 (206.65 before, from the moments
    // about a's = 10, where there are no bars, which passed).
    {"1504-t-upper-tendons-only",
     Script().set(dlg149::kBfa, 600).set(dlg149::kHfa, "120").set(dlg149::kAreaPp, "100").set(dlg149::kMq, "0")
         .set(dlg149::kM, "205").str(),
     {"=   53.2mm", "-(\\sigma\"_{p0II}-f\"_{py})A\"_{py}(h_0-a\"_p)", " Mu=   199.09kN·m",
      " Mu＜M, 正截面承载力不满足要求！"}},
    // Worked by hand from GB 50010 10.1.17 on the worked beam with Ap 60 under M 30 (Mk 60):
    // A0 = 159940 + 6.333 × 60 = 160320, y0 = (64e6 + 5.333 × 60 × 300) / A0 = 399.8, I0
    // = 8.5365e9, W0 = 21.352e6; σlI = 59, σpc = 58200 / A0 + 58200 × 99.8² / I0 = 0.43,
    // σl5 = (60 + 340 × 0.43 / 30) / 1.0056 = 64.5, σl = 59 + 82.3 + 64.5 = 205.8; Np0II =
    // 823.2 × 60 = 49390, σpcII = 49390 / A0 + 49390 × 99.8 / W0 = 0.54. σck − σpcII =
    // 2.81 − 0.54 > 2.01: the section cracks, γ = (0.7 + 120 / 800) × 1.55 = 1.3175 and
    // Mcr = (0.54 + 1.3175 × 2.01) × W0 = 68.05. Mu = 1040 × 60 × (500 − 21.8 / 2) = 30.52
    // ≥ M but below Mcr: not met, beside the crack width (the crack width was counted
    // alone).
    {"1504-below-cracking-moment", Script().set(dlg149::kAreaP, "60").set(dlg149::kM, "30").str(),
     {" Mu=    30.52kN·m", " Mu≥M, 正截面承载力满足要求。", "$M_u<M_{cr}=    68.05kN\\bullet m$,\\ 不满足GB50010-2010第10.1.17条要求！"}},
    // Worked by hand from GB 50010 10.1.11: the worked beam with its tendons at ap 200,
    // below the centroid by yp = 397.4 − 200 = 197.4: σct = 388000 / 162133 − 388000 ×
    // 197.4 × 402.6 / 8.6175e9 = 2.39 − 3.58 = −1.18, a tension within βftk = 2.01, with
    // no steel at the top: (A's + A'p)/A = 0 below the 0.15 % of the clause (不宜), which
    // the book and the brief report now name (the book said only 满足混凝土拉应力要求).
    {"1504-release-top-in-tension", Script().set(dlg149::kAp, "200").str(),
     {"$-\\sigma_{ct}\\leq \\mu f_{tk}=1.00\\times 2.01= 2.01$MPa,满足混凝土拉应力要求",
      " 预拉区配筋率(A\"s+A\"p)/A= 0.000%<0.15%,GB50010-2010第10.1.11条:不宜小于0.15%"}},
    // Worked by hand, the worked beam under M 180: Mu = 177.75 (1504-worked) lies between
    // 0.98 × 180 = 176.40 and 180, the approximate pass of the capacity that the count
    // leaves out; Mu ≥ Mcr = (3.44 + 1.3175 × 2.01) × 21456544 = 130.64. The result field
    // says it, where it read "满足…四项要求" alone.
    {"1504-capacity-approximate-in-the-result", Script().set(dlg149::kM, "180").str(),
     {" Mu=   177.75kN·m", " Mu≥0.98M, 正截面承载力近似满足要求。",
      "1025: 满足承载力、抗裂、变形和施工阶段四项要求(承载力近似满足)"}},
    // Worked by hand, 200 × 400 with Ap 900 at ap 80 under M 10, Mk 150, Mq 120: x =
    // 1040 × 900 / (14.3 × 200) = 327.3 above ξb h0 = 0.356 × 320 = 114.0 (ξb = 0.8 / (1 +
    // 0.606 + (1040 − 638.63) / 627)), Mu = 2860 × 114.0 × (320 − 57.0) = 85.73 ≥ M, below
    // Mcr = (17.88 + 1.55 × 2.01) × 5858334 = 123.03: 10.1.17 not met. The brief report
    // holds 50 lines; the report field showed the first 49, without the verdict of 10.1.17.
    // Not crack-free with a crack width within 0.2 mm: the count's note says it. Worked by
    // hand, the deflection: fl = 5 × 150e6 × 5000² / (48 × 12.35e12) = 31.62 is beyond l0/200
    // = 25.00, and fpl = 65067640 × 5000² / (4 × 30000 × 1131874304) = 11.98; the check is
    // on fl − fpl = 19.65 ≤ 25.00, and its line says so (it read "f_l ≤ 25.00" after 31.62).
    {"1504-pane-whole-report",
     Script().set(dlg149::kH, 400).set(dlg149::kAp, "80").set(dlg149::kAreaP, "900").set(dlg149::kM, "10")
         .set(dlg149::kMk, "150").set(dlg149::kMq, "120").str(),
     {" 取x=ξb×h0=  114.0mm", "$f_l-f_{pl}=  19.65mm\\leq l_0/200=  5000./200=  25.00mm$满足变形要求",
      "1028:  Mu≥M, 正截面承载力满足要求。\n1028:  Mu＜Mcr=   123.03kN·m, 不满足GB50010-2010第10.1.17条要求！",
      "1025: 承载力、抗裂、变形和施工阶段要求中有 4项不满足要求(二级抗裂不满足)\n"}},
    // Worked by hand from GB 50010 10.1.3 and table 4.2.2-2: the steel of 650 is none of the
    // code's prestressing steels, and 10.1.3 bounds no control stress of it; refused at ψ
    // 0.95 (σcon = 617.5 = 0.95 fptk, calculated to "满足…四项要求" before).
    {"1504-tendon-650-refused", Script().pick(dlg149::kTendon, 1).set(dlg149::kPsi, "0.95").str(),
     {"1025: 输入数据有误，或超出软件能力！"},
     {"message: 错误！: 预应力筋Fptk=650MPa不是GB50010-2010表4.2.2-2的预应力筋，无第10.1.3条张拉控制应力限值，请另选！"}},
    // Worked by hand from GB 50010 10.1.4: release at β 0.70 of C30, βfcu = 21.0 below 0.75
    // × 30 = 22.5 (宜): the reminder after the inputs, and the calculation goes on as the
    // worked beam's with its own β (σpc 2.84 ≤ 0.5 × 0.70 × 30 = 10.50).
    {"1504-release-strength-below-075", Script().set(dlg149::kBeta, "0.70").str(),
     {" βFcu=0.70×30= 21.0MPa<0.75Fcu=0.75×30= 22.5MPa,GB50010-2010第10.1.4条:不宜低于设计强度等级值的75%",
      "σpc≤0.5μFcu=0.5×0.70× 30=10.50MPa"}},
    // Mq 80 above Mk 60, which no combination of the same loads gives, is refused (it was
    // taken: B = 60 / (80 + 60) × Bs, smaller than B of any Mq up to Mk).
    {"1504-mq-above-mk", Script().set(dlg149::kMq, "80").str(), {"1025: 输入数据有误，或超出软件能力！"},
     {"message: 错误！: 准永久值Mq 不能大于标准值Mk ！"}},
};

class PretensionedTest : public testing::TestWithParam<Case> {};

TEST_P(PretensionedTest, FromTheMenuToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(Script().menu(40289).str() + beam().str() + c.fields +
                               Script().button(dlg149::kCalculate).print(dlg::kResult).print(dlg149::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(boxes(run.transcript), c.boxes.size()) << run.transcript;
  for (const char* box : c.boxes) EXPECT_TRUE(has(run.transcript, box)) << run.transcript;
  expect_shows(shown(run, kFiles.book), c.expect);
  expect_golden_files(run, golden_folder("prestressed", c.name), kFiles);
}

ZOQ_BOOK_CASES(Pretensioned, "prestressed", kCases);

INSTANTIATE_TEST_SUITE_P(Serviceability, PretensionedTest, testing::ValuesIn(kCases), CaseName());

// The worked beam at h 350 over 11.25 m, whose tendons (ap 300) lie above the centroid.
// Worked by hand (python3 in float32, steps 1 to 6): y0 = 178.7, yp = 178.7 − 300 =
// −121.3, Np0II = 278413, e = 0 + 60e6 / 278413 = 215.51, z = (0.87 − 0.12 × (50.0 /
// 215.51)²) × 50.0 = 43.18, σsk = (60e6 − 278413 × 43.18) / (400 × 43.18) = 2778.0, fpl
// = −33772396 × 11250² / (4 × 30000 × 746930880) = −47.69: each beyond the field of its
// line, which printed asterisks; every value is printed whole.
TEST(PretensionedBook, ValuesBeyondTheirFieldsArePrintedWhole) {
  ProgramRun run = run_program(Script().menu(40289).str() + beam().str() +
                               Script().set(dlg149::kH, 350).set(dlg149::kL0, "11.25").button(dlg149::kCalculate).str());
  const std::string book = from_gbk(read_bytes(run.file(kFiles.book)));
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  EXPECT_EQ(book.find('*'), std::string::npos) << book;
  EXPECT_EQ(report.find('*'), std::string::npos) << report;
  EXPECT_TRUE(has(book, "     278413.\\times-121.3-")) << book;
  EXPECT_TRUE(has(book, "\\times2778.0}=1.0588$")) << book;
  EXPECT_TRUE(has(book, "}=-47.69mm$")) << book;
}

// ------------------------------------------------------------------ crack width

// The worked beam as the calculation takes it (b 200, h 800, ap 300, Ap 400, C30, wire
// 1470 at ψ 0.70, bars of 400, cs 30, deq 16, l0 5 m).
Pc3Vars worked_beam() {
  Pc3Vars v;
  v.IB = 200;
  v.IH = 800;
  v.IA = 40;
  v.IAB = 35;
  v.AD = 300.0f;
  v.IAPB = 80;
  v.IC = 30;
  v.ICS = 30;
  v.ISS = 400;
  v.JSS = 1470;
  v.IT = 20;
  v.NA = 5;
  v.ARP = 400.0f;
  v.DELT = 0.08f;
  v.DEQ = 16.0f;
  v.EP = 190000.0f;
  v.PSI = 0.7f;
  v.SCC = 1.0f;
  v.XL = 5.0f;
  v.XLENG = 50.0f;
  v.XM = 90.0f;
  v.XMK = 60.0f;
  v.XMQ = 50.0f;
  return v;
}

struct DepthRow {
  const char* name;
  int b, h, bfa;
  float hfa;
  float ap, Ap;
  int as;
  float As, Mk;
  bool z_cut;  // z taken as 0.87h0
};

// Tendons below, level with and above the bars; a section where σp0Ap
// and σl5As come close; top flanges with γ'f below and above 1.
const DepthRow kDepthRows[] = {
    {"tendons below the bars", 250, 600, 0, 0.0f, 40.0f, 600.0f, 80, 600.0f, 200.0f, false},
    {"tendons level with the bars", 250, 600, 0, 0.0f, 50.0f, 600.0f, 50, 600.0f, 200.0f, false},
    {"tendons above the bars", 250, 600, 0, 0.0f, 150.0f, 600.0f, 40, 600.0f, 180.0f, false},
    {"tendons far above many bars (410 x 530)", 410, 530, 0, 0.0f, 190.0f, 140.0f, 35, 500.0f, 90.0f, false},
    {"top flange, gamma'f below 1", 150, 700, 700, 150.0f, 60.0f, 600.0f, 40, 300.0f, 260.0f, false},
    {"wide top flange, gamma'f above 1: z at 0.87h0", 150, 700, 1200, 150.0f, 60.0f, 600.0f, 40, 300.0f, 260.0f, true},
};

using CrackWidth = CalculationFixture;

// ep, z, σsk and wmax of the table against those worked from GB 50010 7.1.4 and 7.1.2:
// Np0II acts at ep0II from the centroid of the transformed section; ep runs from it to
// the resultant point of the tension steel Ap and As, which take the same increment σsk
// (the centre of their areas, yps = y0 − (Ap ap + As as)/(Ap + As)), and h0 to the same
// point; z is at most 0.87h0, with h'f at most 0.2h0 in γ'f; αcr 1.5 and Ep.
TEST_F(CrackWidth, MeasuresEpToTheResultantOfTheTensionSteel) {
  for (const DepthRow& row : kDepthRows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
    Pc3Vars v = worked_beam();
    v.IB = row.b;
    v.IH = row.h;
    v.IBB = row.bfa;
    v.HFA = row.hfa;
    v.AD = row.ap;
    v.ARP = row.Ap;
    v.IA = row.as;
    v.AS = row.As;
    v.XMK = row.Mk;
    v.XMQ = row.Mk;
    v.XM = 2.0f * row.Mk;
    const PretensionedState s = check_pretensioned_beam(v);
    ASSERT_FALSE(s.crack_free);
    ASSERT_GT(s.Np0II, 0.0f);
    const double Ap = v.ARP, As = v.AS, Mk = v.XMK * 1.0e6, Np = s.Np0II;
    const double centre = (Ap * v.AD + As * v.IA) / (Ap + As);
    const double h0 = v.IH - centre;
    const double ep = (s.y0 - centre) - s.Np0II_ep0II / Np;
    const double e = ep + Mk / Np;
    const double hfa = std::min<double>(v.HFA, 0.2 * h0);
    const double gamma_fp = v.IBB > v.IB ? (v.IBB - v.IB) * hfa / (v.IB * h0) : 0.0;
    const double z = std::min(0.87, 0.87 - 0.12 * (1.0 - gamma_fp) * (h0 / e) * (h0 / e)) * h0;
    const double sigma_sk = (Mk - Np * (z - ep)) / ((Ap + As) * z);
    const double rho_te = std::max((Ap + As) / (0.5 * v.IB * v.IH), 0.01);
    const double psi = std::clamp(1.1 - 0.65 * 2.01 / (rho_te * sigma_sk), 0.2, 1.0);
    const double wmax = 1.5 * psi * sigma_sk * (1.9 * 30 + 0.08 * 16 / rho_te) / 190000;
    EXPECT_EQ(z == 0.87 * h0, row.z_cut);
    EXPECT_NEAR(s.ep, ep, 0.01);
    EXPECT_NEAR(s.z, z, 0.05);
    EXPECT_NEAR(s.sigma_sk, sigma_sk, 0.05);
    EXPECT_NEAR(s.wmax, wmax, 0.0005);
  }
}

// ------------------------------------------------------------------ Mu against Mcr

using PretensionedCrackingMoment = CalculationFixture;

// GB 50010 10.1.17, Mu ≥ Mcr, on the worked beam under M 10 with Ap from 60 to 300 mm²,
// either side of where Mu of the tendons alone meets the cracking moment: Mu = fpyAp(h0 −
// x/2), x = fpyAp/(α1fcb) (6.2.10-1), and Mcr = (σpcII + γftk)W0 (7.2.3-6) with γ =
// (0.7 + 120/800) × 1.55 of the rectangle (7.2.4), σpcII and W0 as the crack resistance
// of step 4 worked them. Where Mu falls short the check is not met and counts.
TEST_F(PretensionedCrackingMoment, CapacityAgainstTheCrackingMomentOfTheClause) {
  const float areas[] = {60.0f, 120.0f, 180.0f, 200.0f, 220.0f, 240.0f, 300.0f};
  int short_of = 0;
  int met = 0;
  for (const float Ap : areas) {
    SCOPED_TRACE(Ap);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
    Pc3Vars v = worked_beam();
    v.ARP = Ap;
    v.XM = 10.0f;
    const PretensionedState s = check_pretensioned_beam(v);
    const double x = 1040.0 * Ap / (1.0 * 14.3 * 200);
    const double Mu = 1040.0 * Ap * (500.0 - x / 2.0);
    const double gamma = (0.7 + 120.0 / 800.0) * 1.55;
    const double Mcr = (s.sigma_pcII + gamma * 2.01) * s.W0;
    EXPECT_NEAR(s.Mu, Mu, 1.0e-4 * Mu);
    EXPECT_NEAR(s.Mcr, Mcr, 1.0e-4 * Mcr);
    EXPECT_EQ(s.below_cracking, Mu < Mcr);
    (Mu < Mcr ? short_of : met) += 1;
  }
  // The spread holds both sides.
  EXPECT_GE(short_of, 2);
  EXPECT_GE(met, 2);
}

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"b and h below the least", Script().set(dlg149::kB, 49).set(dlg149::kH, 49).str(),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"b too wide for the lines", Script().set(dlg149::kB, 10000).str(),
     {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！"}, false},
    {"top flange without height", Script().set(dlg149::kBfa, 300).str(),
     {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"bottom flange without width", Script().set(dlg149::kHf, "100").str(),
     {"message: 错误！: bf与hf应同为0或同＞0！"}, false},
    {"flange narrower than the web", Script().set(dlg149::kBf, 150).set(dlg149::kHf, "100").str(),
     {"message: 错误！: 翼缘宽度不得小于腹板宽度！"}, false},
    {"l equal to l0 passes", Script().set(dlg149::kL, "5").str(), {}, true},
    {"l below l0", Script().set(dlg149::kL, "4.9").str(), {"message: 错误！: 钢筋张拉长度不能小于构件的长度！"}, false},
    {"tendon without a design strength", Script().pick(dlg149::kTendon, 2).str(),
     {"message: 错误！: 预应力筋Fptk=800MPa没有强度设计值，请另选！"}, false},
    {"tendon 1270", Script().pick(dlg149::kTendon, 7).str(),
     {"message: 错误！: 预应力筋Fptk=1270MPa没有强度设计值，请另选！"}, false},
    {"tendon 650 at psi 0.30", Script().pick(dlg149::kTendon, 1).set(dlg149::kPsi, "0.30").str(),
     {"message: 错误！: 预应力筋Fptk=650MPa不是GB50010-2010表4.2.2-2的预应力筋，无第10.1.3条张拉控制应力限值，请另选！"}, false},
    {"no lower steel", Script().set(dlg149::kAreaP, "0").set(dlg149::kAreaPp, "100").str(),
     {"message: 错误！: Ap与As不能同为0！"}, false},
    {"no tendons", Script().set(dlg149::kAreaP, "0").set(dlg149::kAreaS, "400").str(),
     {"message: 错误！: Ap与A'p不能同为0！"}, false},
    {"zero moments", Script().set(dlg149::kM, "0").set(dlg149::kMk, "0").str(),
     {"message: 错误！: M 不能≤ 0 ！", "message: 错误！: Mk 不能≤ 0 ！"}, false},
    {"Mq of 0 passes", Script().set(dlg149::kMq, "0").str(), {}, true},
    {"negative Mq", Script().set(dlg149::kMq, "-1").str(), {"message: 错误！: Mq 不能< 0 ！"}, false},
    {"moment too wide for the file", Script().set(dlg149::kM, "123456789").str(),
     {"message: 错误！: 输入的M太大 ！"}, false},
    {"zero psi, l0 and deq",
     Script().set(dlg149::kPsi, "0").set(dlg149::kL0, "0").set(dlg149::kDeq, "0").str(),
     {"message: 错误！: ψ 不能≤ 0 ！", "message: 错误！: l0 不能≤ 0 ！", "message: 错误！: deq 不能≤ 0 ！"}, false},
    {"negative zeta", Script().set(dlg149::kZeta, "-0.01").str(), {"message: 错误！: ζ 不能< 0 ！"}, false},
    {"zeta too wide for the file", Script().set(dlg149::kZeta, "10").str(), {"message: 错误！: 输入的ζ太大 ！"}, false},
    {"blank ap and a's", Script().blank(dlg149::kAp).blank(dlg149::kAsp).str(),
     {"message: 错误！: ap 不能< 0 ！", "message: 错误！: a's 不能< 0 ！"}, false},
    {"ap at the top face", Script().set(dlg149::kAp, "800").str(), {"message: 错误！: ap 必须小于 h ！"}, false},
    {"blank areas", Script().blank(dlg149::kAreaPp).blank(dlg149::kAreaS).str(),
     {"message: 错误！: A'p 不能< 0 ！", "message: 错误！: As 不能< 0 ！"}, false},
    {"blank h'f", Script().blank(dlg149::kHfa).str(), {"message: 错误！: h'f 不能< 0 ！"}, false},
    {"beta and eta outside their ranges", Script().set(dlg149::kBeta, "0").set(dlg149::kEta, "1.5").str(),
     {"message: 错误！: β 应在 0.3～1.0 之间！", "message: 错误！: η 应在 0～1 之间！"}, false},
    {"areas and Mk too wide for the lines", Script().set(dlg149::kAreaP, "10000").set(dlg149::kAreaSp, "10000")
         .set(dlg149::kMk, "10000").str(),
     {"message: 错误！: 输入的Ap太大 ！", "message: 错误！: 输入的Mk太大 ！", "message: 错误！: 输入的A's太大 ！"}, false},
    {"Ap below the file's last digit and psi above 1", Script().set(dlg149::kAreaP, "1e-6").set(dlg149::kPsi, "1.01").str(),
     // Taken as the input data file keeps it, Ap is 0, with As and A'p of 0 as well.
     {"message: 错误！: 输入的Ap太小 ！", "message: 错误！: ψ 不能> 1 ！"}, false},
    {"cover of 100", Script().set(dlg149::kCs, 100).str(),
     {"message: 错误！: 保护层厚度cs 应在 15～99 mm 之间！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(40289).str() + beam().str() + c.fields +
                               Script().button(dlg149::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(Pretensioned, kInputCases, check_read_back);

// ------------------------------------------------------------------ 10.1.3 by steel

// The bounds of the control stress of GB 50010 10.1.3 for every steel of the list, ψ a
// hundredth either side of each bound, on the worked beam. The expectation is worked
// here from the clause: wires and strands 0.40 fptk ≤ σcon ≤ (0.75 + 0.05) fptk; the
// threaded bars σcon ≤ (0.85 + 0.05) fpyk, and below 0.5 fpyk the clause's reminder
// (不宜); the steels that table 4.2.2-2 does not hold (650) or gives no fpy (800, 970,
// 1270) are refused at the press.
TEST(PretensionedControlStress, BoundsOfEverySteelOfTheList) {
  enum class Kind { NotInTheCode, NoDesignStrength, WireOrStrand, ThreadedBar };
  struct Steel {
    int position, fptk;
    Kind kind;
    float fpyk;
  };
  const Steel steels[] = {
      {1, 650, Kind::NotInTheCode, 0},       {2, 800, Kind::NoDesignStrength, 0},  {3, 970, Kind::NoDesignStrength, 0},
      {4, 980, Kind::ThreadedBar, 785},      {5, 1080, Kind::ThreadedBar, 930},    {6, 1230, Kind::ThreadedBar, 1080},
      {7, 1270, Kind::NoDesignStrength, 0},  {8, 1470, Kind::WireOrStrand, 0},     {9, 1570, Kind::WireOrStrand, 0},
      {10, 1720, Kind::WireOrStrand, 0},     {11, 1860, Kind::WireOrStrand, 0},    {12, 1960, Kind::WireOrStrand, 0},
  };
  // ψ, to the hundredth the dialog keeps, at a bound of the clause and either side of it.
  const auto around = [](float bound) {
    const float below = std::floor(bound * 100.0f) / 100.0f;
    return std::vector<float>{below - 0.01f, below, below + 0.01f, below + 0.02f};
  };
  int refusals = 0, stops_seen = 0, reminders = 0, passes = 0;
  for (const Steel& steel : steels) {
    const float fptk = static_cast<float>(steel.fptk);
    std::vector<float> psis = {0.70f};
    if (steel.kind == Kind::WireOrStrand) {
      psis = around(0.40f);
      for (float p : around(0.80f)) psis.push_back(p);
    } else if (steel.kind == Kind::ThreadedBar) {
      psis = around(0.5f * steel.fpyk / fptk);
      for (float p : around(0.90f * steel.fpyk / fptk)) psis.push_back(p);
    }
    for (float psi : psis) {
      const std::string typed = format_f(4, 2, psi);
      SCOPED_TRACE(std::to_string(steel.fptk) + " at ψ " + typed);
      const float kept = std::stof(typed);
      const float sigma_con = kept * fptk;
      bool refused = steel.kind == Kind::NotInTheCode || steel.kind == Kind::NoDesignStrength;
      bool stops = false, reminded = false;
      if (steel.kind == Kind::WireOrStrand) stops = sigma_con > 0.80f * fptk || sigma_con < 0.40f * fptk;
      if (steel.kind == Kind::ThreadedBar) {
        stops = sigma_con > 0.90f * steel.fpyk;
        reminded = sigma_con < 0.5f * steel.fpyk;
      }
      const ProgramRun run = run_in_process(Script().menu(40289).str() + beam().str() +
                                            Script().pick(dlg149::kTendon, steel.position).set(dlg149::kPsi, typed)
                                                .button(dlg149::kCalculate).print(dlg::kResult).str());
      const std::string book = refused ? "" : from_gbk(read_bytes(run.file(kFiles.book)));
      EXPECT_EQ(has(run.transcript, "message: 错误！: 预应力筋Fptk="), refused) << run.transcript;
      EXPECT_EQ(has(run.transcript, "不符合GB50010-2010第10.1.3条！"), stops) << run.transcript;
      EXPECT_EQ(has(book, "不宜小于$0.5f_{pyk}$"), reminded) << book;
      if (!refused && !stops) {
        EXPECT_TRUE(has(run.transcript, "1025: ") && has(run.transcript, "要求")) << run.transcript;
      }
      refusals += refused ? 1 : 0;
      stops_seen += stops ? 1 : 0;
      reminders += reminded ? 1 : 0;
      passes += !refused && !stops ? 1 : 0;
    }
  }
  // Each outcome is met: the bounds lie inside the values tried.
  EXPECT_EQ(refusals, 4);
  EXPECT_EQ(stops_seen, 5 * 3 + 3 * 2);
  EXPECT_EQ(reminders, 3 * 2);
  EXPECT_GT(passes, 20);
}

// The flanges together at the height of the section that their message states (不得大于),
// and a tenth of a millimetre either side, on the beam of the worked example (h 800):
// flanges as high as the section leave a web of no height (hb = 0) and calculate.
const MessageBound kBounds[] = {
    {"hf against h less h'f of 400", dlg149::kHf, 400, 0.1, Refuses::Above,
     {"message: 错误！: 翼缘总厚度不得大于截面高度！"},
     Script().set(dlg149::kBfa, 600).set(dlg149::kHfa, "400").set(dlg149::kBf, 600)},
    // Mq against the Mk 60 of the worked beam, a thousandth (the file's last place) either
    // side: Mq up to Mk passes.
    {"Mq against Mk of 60", dlg149::kMq, 60, 0.001, Refuses::Above, {"message: 错误！: 准永久值Mq 不能大于标准值Mk ！"}},
};
const std::vector<BoundCase> kBoundCases = bound_cases(kBounds);

void check_bound(const BoundCase& c) {
  ProgramRun run = run_program(Script().menu(40289).str() + beam().str() + c.fields +
                               Script().button(dlg149::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_CASE_TESTS(PretensionedBounds, AtTheBoundOfTheMessage, kBoundCases, check_bound);

// ------------------------------------------------------------------ γm

TEST(PretensionedGammaM, ByTheShapeOfTheSection) {
  struct Shape {
    const char* name;
    int b, bfa, bf, h;
    float hf, gamma_m;
  };
  const Shape shapes[] = {
      {"I, wide bottom flange, top flange wider still", 200, 800, 600, 800, 100.0f, 1.425f},
      {"I, wide bottom flange, narrower top flange", 200, 500, 600, 800, 100.0f, 1.35f},
      {"I, bottom flange twice the web", 200, 800, 400, 800, 100.0f, 1.45f},
      {"I, bottom flange a fifth of the height", 200, 800, 600, 800, 160.0f, 1.45f},
      {"inverted T, wide flange", 200, 0, 600, 800, 100.0f, 1.40f},
      {"inverted T, flange a fifth of the height", 200, 0, 600, 800, 160.0f, 1.50f},
      {"rectangle", 200, 0, 0, 800, 0.0f, 1.55f},
      {"T, flange in compression", 200, 600, 0, 800, 0.0f, 1.50f},
  };
  for (const Shape& c : shapes) {
    float gamma_m = 0.0f;
    FDGAMM(c.b, c.bfa, c.bf, c.h, c.hf, gamma_m);
    EXPECT_FLOAT_EQ(gamma_m, c.gamma_m) << c.name;
  }
  float kept = 7.0f;
  FDGAMM(200, -1, 600, 800, 100.0f, kept);
  EXPECT_EQ(kept, 7.0f);
}

// ------------------------------------------------------------------ the dialog

TEST(PretensionedDialog, DefaultsWithoutAFileAndTheirSection) {
  const int shown[] = {dlg149::kAp, dlg149::kApp, dlg149::kB, dlg149::kH, dlg149::kBfa, dlg149::kBf,
                       dlg149::kAs, dlg149::kCs, dlg149::kConcrete, dlg149::kBars, dlg149::kTendon, dlg149::kEp,
                       dlg149::kPsi, dlg149::kZeta, dlg149::kL, dlg149::kL0, dlg149::kEta, dlg149::kDeq,
                       dlg149::kBeta, dlg149::kM, dlg149::kAreaP, dlg149::kHfa};
  Script s;
  s.menu(40289).raw("print title").raw("print size");
  for (int id : shown) s.print(id);
  s.raw("print draw 1003");
  ProgramRun run = run_program(s.str());
  EXPECT_TRUE(has(run.transcript,
                  "title: ZOQ-1504先张法预应力混凝土梁(板)计算\n> print size\nsize: 170\n> print 1087\n1087: 20.5\n"
                  "> print 1057\n1057: 80\n> print 1059\n1059: 200\n> print 1086\n1086: 800\n> print 1089\n1089: 0\n"
                  "> print 1119\n1119: 0\n> print 1121\n1121: 10\n> print 1122\n1122: 25\n> print 1035\n1035: C30\n"
                  "> print 1036\n1036: 400\n> print 1037\n1037: 1470\n> print 1051\n1051: 190000\n> print 1043\n"
                  "1043: 0.70\n> print 1046\n1046: 0.0800\n> print 1064\n1064: 50.00\n> print 1065\n1065: 5.00\n> print 1049\n"
                  "1049: 0.00\n> print 1050\n1050: 16.00\n> print 1048\n1048: 1.00\n> print 1021\n1021: 0.000\n"
                  "> print 1019\n1019: 0.00\n> print 1007\n1007: 0.0\n> print draw 1003\ndraw 1003: 3 items\n"))
      << run.transcript;
}

TEST(PretensionedDialog, ReopensWithTheInputDataFile) {
  ProgramRun run = run_program(Script().menu(40289).str() + beam().str() +
                               Script().set(dlg149::kBfa, 600).set(dlg149::kHfa, "120.4").pick(dlg149::kEp, 2)
                                   .pick(dlg149::kConcrete, 3).set(dlg149::kEta, "0.25").str() +
                               "button 6\nbutton 2\nmenu 40289\nprint 1089\nprint 1007\nprint 1051\nprint 1035\n"
                               "print 1049\nprint 1087\nprint 1019\nprint 1021\nprint 1046\nprint draw 1003\n");
  EXPECT_TRUE(has(run.transcript, "> print 1089\n1089: 600\n> print 1007\n1007: 120.4\n> print 1051\n1051: 195000\n"
                                  "> print 1035\n1035: C40\n> print 1049\n1049: 0.25\n> print 1087\n1087: 300.0\n"
                                  "> print 1019\n1019: 400.00\n> print 1021\n1021: 90.000\n> print 1046\n1046: 0.08000\n"))
      << run.transcript;
  EXPECT_FALSE(has(run.transcript, "> print draw 1003\ndraw 1003: 0 items")) << run.transcript;
}

// An Ep within 10 N/mm² of 190000 selects it; 195000.5 matches no item: it is named and the
// list shows none, rather than 190000 being calculated in its place.
TEST(PretensionedDialog, TendonModulusOfTheFile) {
  const std::string line1 = "   200,   800,    10,    10,     0,     0, 300.0,    80,    25,    30,   400,  1470,    20,    5\n";
  const std::string tail =
      "\n 这是ZOQ-PC3屏幕交互输入形成的输入数据文件\n IB,IH,IA,IAB,IBF,IBB,AD,IAPB,IC,ICS,ISS,JSS,IT,NA\n"
      " ARP,APB,AS,ASB,CS,DELT,DEQ,EP,HF,HFA,SCC,PSI,XL,XLENG,XM,XMK,XMQ\n";
  for (const char* ep : {"190010.", "195000.5", "200000."}) {
    const std::string line2 = std::string("400.,0.,0.,0.,0.,0.08,16.,") + ep + ",0.,0.,1.,0.7,5.,50.,90.,60.,50.";
    ProgramRun run = run_with_files("menu 40289\nprint 1051\n", {{"zoq-1504.TXT", line1 + line2 + tail}});
    const std::string want = std::string(ep) == "200000."  ? "1051: 200000"
                             : std::string(ep) == "195000.5" ? "message: 错误！: 输入数据文件中的 EP 不是下拉列表中的值！\n"
                                                               "> print 1051\n1051: \n"
                                                             : "1051: 190000";
    EXPECT_TRUE(has(run.transcript, want)) << ep << run.transcript;
  }
}

TEST(PretensionedDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program("menu 40292\nmenu 40289\n" + beam().str() +
                               "button 6\nbutton 1124\nprint size\nset 1089 600\nprint size\nprint 1025\n"
                               "print 1049\nprint draw 1003\nset 1007 100\nfocus 1007 1119\nprint draw 1003\n"
                               "button 2\nmenu 40292\nprint window\n");
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到报告：先张法PC梁板复核.out！\n"))
      << run.transcript;
  // A change clears the status and keeps the pane, the input 1049 and the section drawn.
  EXPECT_TRUE(has(run.transcript, "size: 300\n> set 1089 600\n> print size\nsize: 300\n> print 1025\n"
                                  "1025: 等待计算。。。\n> print 1049\n1049: 0.00\n> print draw 1003\ndraw 1003: "))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：先张法PC梁板复核.out\n> print window\n"
                                  "window: 查看详细结果：先张法PC梁板复核.out\n|  b= 200;h= 800;"))
      << run.transcript;
}

// η and deq stand in fields 1049 and 1050, which other dialogs give to results: a
// refused press leaves them as typed (the input-error text goes to the result line and
// the report), and the corrected press calculates and saves them.
TEST(PretensionedDialog, ARefusalLeavesEtaAndDeqAsTyped) {
  ProgramRun run = run_program(Script().menu(40289).str() + beam().str() +
                               Script().set(dlg149::kEta, "0.25").set(dlg149::kDeq, "20").set(dlg149::kL, "4.9")
                                   .button(dlg149::kCalculate).print(dlg::kResult).print(dlg149::kEta)
                                   .print(dlg149::kDeq).set(dlg149::kL, "50").button(dlg149::kCalculate)
                                   .print(dlg::kResult).str());
  EXPECT_TRUE(has(run.transcript, "1025: 输入数据有误，或超出软件能力！\n> print 1049\n1049: 0.25\n> print 1050\n"
                                  "1050: 20\n"))
      << run.transcript;
  const std::size_t second = run.transcript.rfind("> set 1064 50");
  ASSERT_NE(second, std::string::npos) << run.transcript;
  EXPECT_FALSE(has(run.transcript.substr(second), "message:")) << run.transcript;
  EXPECT_TRUE(has(run.transcript.substr(second), "1025: 满足承载力、抗裂、变形和施工阶段四项要求")) << run.transcript;
  EXPECT_TRUE(has(read_lines(run.file(kFiles.input))[1], " 0.25,0.08000,20.00,")) << run.transcript;
}

// A move of the focus redraws the section and leaves the results.
TEST(PretensionedDialog, FocusMoveRedrawsTheSection) {
  ProgramRun run = run_program("menu 40289\n" + beam().str() +
                               "button 6\nprint 1025\nfocus 1059 1086\nprint 1025\nprint draw 1003\n");
  const std::size_t at = run.transcript.find("> focus 1059 1086");
  ASSERT_NE(at, std::string::npos) << run.transcript;
  EXPECT_FALSE(has(run.transcript.substr(at), "1025: 等待计算。。。")) << run.transcript;
  EXPECT_FALSE(has(run.transcript.substr(at), "draw 1003: 0 items")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test::pretensioned_test

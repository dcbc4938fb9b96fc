// Module 1506, the post-tensioned beam with a circular-arc tendon, from the menu item to
// its files: dialog 150, the calculate button, the brief report, the book and the input
// data file, each compared with its golden file; the checks of the read-back and the
// dialog.
#include "prestressed/posttensioned_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kernel/calculation_fixture.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/read_back_bounds.h"
#include "support/script.h"

namespace zoq::test::posttensioned_check_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

std::string shown(const ProgramRun& run, const std::string& book) {
  std::string text = run.transcript;
  for (const std::string& line : read_lines(run.file(book))) text += line + "\n";
  return text;
}

const ModuleFiles kFiles{"后张法PC梁板复核.OUT", "zoq1506.tex", "zoq-1506.TXT"};

// The beam of the worked example on the defaults of the dialog (b 200, h 800 without
// flanges, ap 80, a's 10): as 40, 2 ducts of 60, C40, bars 400, strand 1860 (1866), Ep
// 195000, a 5 mm, low relaxation, Ap 1112, As 402, κ 0.0015, μ 0.25, ψ 0.6, rc 20 m,
// θ 0.4, l0 = l = 10 m, gk 20, qk 10.
Script beam() {
  Script s;
  s.set(dlg150::kAs, 40).pick(dlg150::kConcrete, 3).pick(dlg150::kBars, 4).pick(dlg150::kTendon, 6);
  s.pick(dlg150::kModulus, 2).set(dlg150::kDrawIn, 5).radio(dlg150::kOrdinary, 2).set(dlg150::kAreaP, "1112");
  s.set(dlg150::kAreaS, "402").set(dlg150::kKappa, "0.0015").set(dlg150::kMu, "0.25").set(dlg150::kPsi, "0.6");
  s.set(dlg150::kRadius, "20").set(dlg150::kTheta, "0.4").set(dlg150::kL0, "10").set(dlg150::kL, "10");
  s.set(dlg150::kGk, "20").set(dlg150::kQk, "10").set(dlg150::kDiameter, 60).set(dlg150::kDucts, 2);
  return s;
}

const GoldenCase kCases[] = {
    // M = 41 × 100 / 8 = 512.5. Ac = 160000 − 402 − 5655 = 153943, An = 156417, yn =
    // (64e6 − 5655 × 80 + 5.15 × 402 × 40) / An = 406.8, In = 8.21e9; σcon = 1116,
    // lf = √(5 × 195000 / (1000 × 1116 × 0.014)) = 7.90 > 5, σl1 = 2 × 1116 × 7.90 × 0.014 ×
    // (1 − 5 / 7.90) = 90.6; s = 0.0075 + 0.1 = 0.1075, σl2 = 119.97; σl4 = 0.125 × 0.1 ×
    // 1116 = 13.95; σpcI = 1006830 / 156417 + 1006830 × 326.8² / 8.21e9 = 19.53 ≤ 20.
    // The capacity, worked by hand (float32): Np = 724985, epn = 322.9, σpc,p = Np/An +
    // Np epn epnI/In = 13.948, σp0 = 1116 − 400.44 + 6.00 × 13.948 = 799.2; ξb = 0.8 / (1 +
    // 0.002/0.0033 + (1320 − 799.2) / (195000 × 0.0033)) = 0.331 (6.2.7; 0.614 before);
    // x = (1320 × 1112 + 360 × 402) / 3820 = 422.1 > 0.331 × 723.6 = 239.7: Mu0 = 3820 ×
    // 239.67 × (723.59 − 119.83) = 552.76 (826.47 before) ≥ 512.5. The second moments,
    // printed whole: the web's own 200 × 800³ / 12 = 8533333333 less the two ducts' 2 ×
    // 3.1416 × 60⁴ / 64 = 1272348 is 8532060985 (8533333504 and 8532061184 in single
    // precision).
    {"1506-worked", "",
     {"1025: 满足承载力、抗裂和施工阶段三项要求", " Mu≥M= 512.50kN,满足承载力要求！", "= 552.76kN·m", "=       7.900m",
      "$=          0.+ 8533333333.+          0.-    1272348.= 8532060985.mm^4$",
      "= 90.6N/mm^2", "= 119.97MPa", "= 13.95MPa", "=       19.53N/mm^2", "=  156417.mm^2", "=406.8mm",
      " σp0=σcon-σl+αEp×σpc,p=  799.2MPa", " ξb=β1/[1+0.002/εcu+(fpy-σp0)/(Ep×εcu)]=0.331",
      " x>ξb×h0=0.331× 723.6= 239.7mm,取x= 239.7mm"}},
    // The same beam under qk 13: M = 45.5 × 100 / 8 = 568.75 above Mu0 = 552.76, which the
    // balanced depth of bars (0.614) gave as 826.47: the capacity fails alone (σck − σpcII
    // = 412.5e6 × 393.4 / 8.90e9 − 16.23 = 2.0 ≤ 2.39). Worked by hand.
    {"1506-over-reinforced", Script().set(dlg150::kQk, "13").str(),
     {"1025: 承载力、抗裂和施工阶段要求中有 1项不满足要求", " Mu<M=   568.75kN,不满足承载力要求！", "= 552.76kN·m"}},
    // Compression bars A's 402 of grade 400 take f'y = 360, not the 400 of compressed
    // tendons. Worked by hand (float32): An = 158489, σp0 = 799.4499, ξb = 0.331, x =
    // (1467840 + 144720 − 360 × 402) / 3820 = 384.3 > 0.331 × 723.6 = 239.7: Mu0 = 3820 ×
    // 239.70 × (723.59 − 119.85) + 360 × 402 × (723.59 − 10) = 656.09.
    {"1506-compression-bars", Script().set(dlg150::kAreaSp, "402").str(),
     {" σp0=σcon-σl+αEp×σpc,p=  799.4MPa", "-360.×  402.0)/(1×19.1× 200)=  384.3mm", "+ 360.× 402.0×( 723.6- 10)= 656.09kN·m"}},
    // A top flange 400 × 300 with Ap 1500 at ap 150: x = (1980000 + 144720) / (19.1 × 400)
    // = 278.1 ≤ h'f, but above ξb h0. Worked by hand (float32): An = 216417, yn = 472.4,
    // σpcI = 18.54, σp0 = 801.58, ξb = 0.3317, a = 142.51, h0 = 657.49, ξb h0 = 218.10:
    // Mu0 = 7640 × 218.10 × (657.49 − 109.05) = 913.87 (the whole depth gave 1101.54).
    {"1506-thick-flange",
     Script().set(dlg150::kBfa, 400).set(dlg150::kHfa, 300).set(dlg150::kAreaP, "1500").set(dlg150::kAp, 150).str(),
     {" x>ξb×h0=0.332× 657.5= 218.1mm,取x= 218.1mm", "=  913.87kN·m"}},
    // Worked by hand (python3 in float32 from formulas 6.2.10-1 and 6.2.11-1): a top
    // flange 600 × 150 on a web 250 × 700, Ap 1000 at ap 100 without As (a = 100, h0 =
    // 600), A's 600 at a's 40, qk 20 (M = 56 × 100 / 8 = 700). x = (1320 × 1000 − 360 ×
    // 600) / (19.1 × 600) = 96.34 ≤ h'f and ≥ 2a's = 80, below ξb h0 (0.33 × 600): the
    // rectangle b'f wide with its compression bars, Mu0 = 11460 × 96.34 × (600 − 48.17) +
    // 360 × 600 × 560 = 609.22 + 120.96 = 730.18 ≥ 700 (609.22 without the bars' moment,
    // which failed; 715.98 without A's at all).
    {"1506-flange-compression-bars",
     Script().set(dlg150::kB, 250).set(dlg150::kH, 700).set(dlg150::kBfa, 600).set(dlg150::kHfa, 150)
         .set(dlg150::kAp, 100).set(dlg150::kAreaP, "1000").set(dlg150::kAreaS, "0").set(dlg150::kAreaSp, "600")
         .set(dlg150::kAsp, 40).set(dlg150::kQk, "20").str(),
     {"且$x\\geq 2a^’_s=2\\times  40=  80mm$", "+ 360.\\times  600.0\\times( 600.0-  40)=  730.18kN\\bullet m$",
      " Mu≥M= 700.00kN,满足承载力要求！"}},
    // At C60 (Ec 36000, fc 27.5, α1 0.98) the capacity takes ξb of 6.2.7 with σp0 from
    // the losses: β1 = 0.78, εcu = 0.0032.
    {"1506-c60", Script().pick(dlg150::kConcrete, 7).str(), {"1025: 满足承载力、抗裂和施工阶段三项要求", "}{0.980\\times27.5", "σp0=σcon-σl+αEp×σpc,p="}},
    // No ducts, strand 1570 (code 1577, fptk 1570, fpy 1110, the code echoed in the inputs)
    // with ordinary relaxation: σl4 = 0.4 × (942 / 1570 − 0.5) × 942 = 37.68, printed with
    // fptk 1570 (it printed the code: "0.4( 942./1577-0.5)", whose numbers give 36.67).
    {"1506-no-ducts-strand-1570",
     Script().set(dlg150::kDucts, 0).pick(dlg150::kTendon, 4).radio(dlg150::kOrdinary, 1).str(),
     {"f_{pyk}=1577MPa", "$普通松弛筋\\\\[9pt]", "1110.", "0\\times\\pi \\frac{ 60^2}{4}=  159598.mm^2",
      "0.4( 942./1570-0.5)\\times 942.= 37.68MPa", " σl4=0.4(σcon/Fptk-0.5)σcon=0.4( 942./1570-0.5)× 942.= 37.68MPa"}},
    // The worked beam's strand of 1860 (code 1866) at ψ 0.63 with ordinary relaxation:
    // σcon = 0.63 × 1860 = 1171.8, σl4 = 0.4 × (0.63 − 0.5) × 1171.8 = 60.93, printed with fptk
    // 1860 (it printed "0.4(1172./1866-0.5)×1172.= 60.93", whose numbers give 59.98).
    {"1506-ordinary-relaxation-strand-1860", Script().set(dlg150::kPsi, "0.63").radio(dlg150::kOrdinary, 1).str(),
     {" σcon=ψFptk=0.63×1860.=1172.MPa", " σl4=0.4(σcon/Fptk-0.5)σcon=0.4(1172./1860-0.5)×1172.= 60.93MPa",
      "0.4(1172./1860-0.5)\\times1172.= 60.93MPa"}},
    // A bottom flange only: the web's lever arm hf + hb / 2 = 150 + 325 in yn and in I.
    {"1506-bottom-flange", Script().set(dlg150::kBf, 400).set(dlg150::kHf, 150).str(),
     {"200\\times 650\\times 475", "200\\times 650\\times( 150+325.0)^2"}},
    // No self-weight at transfer: the bottom face in compression beyond 0.8 fck = 21.44
    // and the top face in tension beyond ftk = 2.39: both lines, two requirements unmet.
    // Each brief line names its face and its limit (both read "σcc>Ftk=0.8Fck=…21.44",
    // the top face's in tension as well).
    {"1506-transfer-fails", Script().set(dlg150::kGk, "0").str(),
     {"1025: 承载力、抗裂和施工阶段要求中有 2项不满足要求", "不满足混凝土压应力要求\\\\[9pt]",
      "不满足混凝土拉应力要求\\\\[9pt]", " σcc>0.8Fck=0.8×26.8=21.44MPa,不满足混凝土压应力要求",
      " σct>Ftk= 2.39MPa,不满足混凝土拉应力要求"}},
    // Worked by hand from GB 50010 10.1.11: a dead load gk 42 without live load (M =
    // 1.3 × 42 × 100 / 8 = 682.5 > Mu0, Mk = 525: σck − σpcII = 6.99 > 2.39). At transfer
    // the bottom face is in tension, σcc = 1006830 / 156417 + 1006830 × 326.8 × 406.8 /
    // 8.21e9 − 525e6 × 406.8 / 8.21e9 = 6.44 + 16.30 − 26.01 = −3.27, beyond ftk = 2.39
    // (only held to 0.8fck before: two requirements unmet), and the top face in
    // compression, −σct = 15.82 ≤ 0.8fck = 21.44.
    {"1506-transfer-bottom-in-tension", Script().set(dlg150::kGk, "42").set(dlg150::kQk, "0").str(),
     {"1025: 承载力、抗裂和施工阶段要求中有 3项不满足要求", "$= -3.27N/mm^2$", " -σcc>Ftk= 2.39MPa,不满足混凝土拉应力要求",
      "$-\\sigma_{cc}> f_{tk}= 2.39$MPa,不满足混凝土拉应力要求",
      "$-\\sigma_{ct}\\leq 0.8f_{ck}=0.8\\times26.8=21.44$MPa,满足混凝土压应力要求"}},
    // Tendons near mid-depth (ap 300) with Ap 2400 and a live load of 80: the capacity, the
    // crack check and the compression at transfer fail, and the capacity falls below the
    // cracking moment as well (GB 50010 10.1.17, worked by hand: Mcr = (18.39 + 1.3175 ×
    // 2.39) × 8.87e9 / 390.5 = 489.3 kN·m).
    {"1506-three-fail",
     Script().set(dlg150::kAp, 300).set(dlg150::kAreaP, "2400").set(dlg150::kGk, "0").set(dlg150::kQk, "80").str(),
     {"1025: 承载力、抗裂和施工阶段要求中有 4项不满足要求", "不满足承载力要求", "不满足抗裂要求",
      " Mu<Mcr=  489.31kN·m,不满足GB50010-2010第10.1.17条要求！"}},
    // a = 1: lf = 3.53 ≤ l/2, σl1 = 0; κ 0, μθ = 0.25 × 1.2 = 0.3 exactly: the linear
    // friction; ψ 0.7 exactly with low relaxation: the 0.125 formula.
    {"1506-limits-of-the-losses",
     Script().set(dlg150::kDrawIn, 1).set(dlg150::kKappa, "0").set(dlg150::kTheta, "1.2").set(dlg150::kPsi, "0.7").str(),
     {"$l_f\\leq l/2$,\\ 取$\\sigma_{l1}=0$", "由于$\\kappa x+\\mu \\theta\\leq 0.3$", "0.125( 0.70-0.5)"}},
    // ψ 0.4 (σl4 = 0 for σcon / fptk ≤ 0.5), no draw-in and little friction (μ 0, which
    // the input data file keeps, at θ 0), Ap 200: the total loss below 80 is raised to 80.
    {"1506-minimum-loss",
     Script().set(dlg150::kDrawIn, 0).set(dlg150::kKappa, "0.0001").set(dlg150::kMu, "0").set(dlg150::kTheta, "0")
         .set(dlg150::kPsi, "0.4").set(dlg150::kAreaP, "200").set(dlg150::kGk, "2").set(dlg150::kQk, "2").str(),
     {"取$\\sigma_{l4}=0$", "$\\sigma_l<80.0N/mm^2$,\\ 取$\\sigma_l=80.0N/mm^2$", "=  744.0- 80.00=  664.0MPa"}},
    // Threaded bar 980 with low relaxation: σl4 = 0.03 σcon.
    {"1506-threaded-bar", Script().pick(dlg150::kTendon, 8).str(), {" σl4=0.03σcon=0.03×"}},
    // Worked by hand (python3 from GB 50010 10.1.6, 10.1.7, 10.2.5 and 6.2.10): the worked
    // beam with upper tendons A'p 400 at a'p 60, which took the lower tendons' σcon and
    // first losses (σlI = 210.58, σl4 = 13.95). An = 156417 − 400 = 156017, yn = 405.9,
    // In = 8.170e9; A0 = 165089, y0 = 397.6, I0 = 9.135e9. NpI = 905.42 × 1512 = 1.369e6,
    // epnI = (1112 × 325.9 − 400 × 334.1) / 1512 = 151.3; σpcI = 17.04, σ'pcI = 0.30;
    // σl5 = 159.6 (ρ 0.00970), σ'l5 = (55 + 300 × 0.30 / 40) / (1 + 15 × 0.00256) = 55.2;
    // σl = 384.1, σ'l = 279.7; Np = 731.9 × 1112 + 836.3 × 400 − 159.6 × 402 = 1.0843e6,
    // epn = 119.9, σpcII = 6.95 + 6.46 = 13.41. σp0 = 804.7, σ'p0 = 836.3 + 6.0 × 1.63 =
    // 846.1 > f'py 390; ξb = 0.8 / (1 + 0.606 + 515.3 / 643.5) = 0.3324; x = (1467840 +
    // 144720 + 456.1 × 400) / 3820 = 469.9 > ξb h0 = 240.5: Mu = 3820 × 240.5 × (723.6 −
    // 120.3) − 456.1 × 400 × (723.6 − 60) = 433.25 < M 512.5 (552.76 before, which
    // passed). σck = 375e6 × 397.6 / 9.135e9 = 16.32, σck − σpcII = 2.91 > ftk 2.39 (0.35
    // before). At transfer σcc = 6.65, σct = −10.84: met. Two requirements unmet.
    {"1506-upper-tendons", Script().set(dlg150::kAreaPp, "400").set(dlg150::kApp, 60).str(),
     {"1025: 承载力、抗裂和施工阶段要求中有 2项不满足要求", " Mu<M=   512.50kN,不满足承载力要求！", "433.2", "=  156017.mm^2",
      "=  1.3690\\times10^6\\ N", " 151.3mm", "=159.6N/mm^2", " 55.2N/mm^2", " 13.41N/mm^2", " σck-σpcII=16.32-13.41= 2.91MPa"}},
    // Worked by hand from GB 50010 10.1.3: strand 1860 at ψ 0.85, σcon = 1581.0 above 0.75
    // fptk raised by 0.05 fptk, 0.80 × 1860 = 1488.0: the calculation stops before the
    // capacity, whose σp0 rests on it (three requirements met before).
    {"1506-beyond-control-limit", Script().set(dlg150::kPsi, "0.85").str(),
     {"$\\sigma_{con}=\\psi f_{ptk}=1581.0>0.80f_{ptk}=1488.0MPa$，不符合GB50010-2010第10.1.3条！",
      "1025: σcon=ψFptk=1581.0>0.80Fptk=1488.0MPa，不符合GB50010-2010第10.1.3条！"}},
    // Worked by hand from GB 50010 10.1.17 (Mu, σpcII, I0 and y0 as the table of the
    // cracking moment below works them): the worked beam without As, Ap 100, under gk 2,
    // qk 1: Mu = 92.76 ≥ M = 51.25, but below Mcr = (σpcII + 1.3175 × 2.39)I0/y0 = 99.37:
    // not met (the capacity passed, three requirements met).
    {"1506-below-cracking-moment",
     Script().set(dlg150::kAreaS, "0").set(dlg150::kAreaP, "100").set(dlg150::kGk, "2").set(dlg150::kQk, "1").str(),
     {" Mu≥M=  51.25kN,满足承载力要求！", " Mu<Mcr=   99.37kN·m,不满足GB50010-2010第10.1.17条要求！"}},
    // Worked by hand from GB 50010 10.1.11: the worked beam under gk 12, qk 18 (M = 532.5 ≤
    // Mu 552.76): at transfer MG = 150 kN·m, σct = 1006830 × 326.8 × 393.2 / 8.21e9 −
    // 6.44 − 150e6 × 393.2 / 8.21e9 = 15.76 − 6.44 − 7.18 = 2.14, a tension within ftk =
    // 2.39, with no bars at the top: A's / A = 0 below the 0.15 % of the clause (不宜; A'p is
    // not counted in a post-tensioned member), which the book and the brief report name.
    {"1506-transfer-top-in-tension", Script().set(dlg150::kGk, "12").set(dlg150::kQk, "18").str(),
     {" 预拉区配筋率A″s/A= 0.000%<0.15%,GB50010-2010第10.1.11条:不宜小于0.15%",
      "1025: 满足承载力、抗裂和施工阶段三项要求"}},
    // Worked by hand from GB 50010 10.3.12: rc 3 m; the bundle of a duct, P = 1.2 × 1116 ×
    // 1112 / 2 = 744.6 kN, asks rc ≥ 744.6 / (0.35 × 19.1 × 60) = 1.86 m, and the clause
    // 4 m at least (不宜小于): the book's reminder (it named nothing).
    {"1506-arc-radius-below-4m", Script().set(dlg150::kRadius, "3").str(),
     {"预应力筋曲率半径$r_c=  3.00m<  4.00m$，GB50010-2010第10.3.12条：曲率半径不宜小于$\\frac{P}{0.35f_cd_p}="
      "\\frac{   744.6}{0.35\\times19.1\\times 60}=  1.86m$且不宜小于4m"}},
    // Worked by hand from GB 50010 10.3.7-3: two ducts of 40 for Ap 1112, 2 × 3.1416 × 40²
    // / 4 = 2513 mm², 2.26 times the tendons, below the 3.0 to 4.0 times of the clause:
    // the book's reminder.
    {"1506-ducts-below-three-times", Script().set(dlg150::kDiameter, 40).str(),
     {"孔道截面积$n\\pi D^2/4=    2513.mm^2$,\\ 为预应力筋截面积的 2.26倍，小于GB50010-2010第10.3.7条宜取的3.0～4.0倍"}},
    // Ap 2500: σpcI above 0.5 f'cu = 20 stops at the limit of 10.2.5.
    {"1506-prestress-above-limit", Script().set(dlg150::kAreaP, "2500").str(),
     {"1025: σpc>F\"cu/2=40.0/2，不符合GB50010-2010第10.2.5条！"}},
    // Worked by hand: the worked beam in C35 under qk 18. M = (1.3 × 20 + 1.5 × 18) × 10² /
    // 8 = 662.5; ξb = 0.8 / (1 + 0.606 + (1320 − 780.4) / (195000 × 0.0033)) = 0.327, x =
    // (1320 × 1112 + 360 × 402) / (16.7 × 200) = 482.8 > ξb h0 = 0.327 × 723.6 = 236.8: Mu0
    // = 16.7 × 200 × 236.8 × (723.6 − 118.4) = 478.6 < 662.5, the capacity not met; then
    // σpcI = 1006830 / 156496 + 1006830 × 326.6² / 8.22e9 = 19.49 > 0.5 f'cu = 17.5 stops at
    // 10.2.5. Both verdicts stand in the result (it gave the stop's alone).
    {"1506-capacity-short-before-creep-limit", Script().pick(dlg150::kConcrete, 2).set(dlg150::kQk, "18").str(),
     {" Mu<M=   662.50kN,不满足承载力要求！", " 原梁能承担弯矩 Mu0=    478.6kN·m",
      "1025: Mu<M,不满足承载力要求！；σpc>F\"cu/2=35.0/2，不符合GB50010-2010第10.2.5条！"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(40298).str() + beam().str() + c.fields +
                               Script().button(dlg150::kCalculate).print(dlg::kResult).print(dlg150::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("message:"), std::string::npos) << run.transcript;
  expect_shows(shown(run, kFiles.book), c.expect);
  expect_golden_files(run, golden_folder("prestressed", c.name), kFiles);
}

ZOQ_GOLDEN_CASES(PosttensionedCheck, "prestressed", kCases, golden_run);

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"top flange width 0 with its height", Script().set(dlg150::kHfa, 500).str(),
     {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"b and h of 40",
     Script().set(dlg150::kB, 40).set(dlg150::kH, 40).set(dlg150::kAp, 10).set(dlg150::kAs, 10).set(dlg150::kApp, 10)
         .set(dlg150::kAsp, 10).set(dlg150::kDucts, 0).str(),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"l equal to l0 passes", Script().set(dlg150::kL, "10.00").str(), {}, true},
    {"l below l0", Script().set(dlg150::kL, "9.99").str(), {"message: 错误！: 钢筋张拉长度不能小于构件的长度！"}, false},
    {"rc, ψ and Ap of 0", Script().set(dlg150::kRadius, "0").set(dlg150::kPsi, "0").set(dlg150::kAreaP, "0").str(),
     {"message: 错误！: Ap 不能≤ 0 ！", "message: 错误！: ψ 不能≤ 0 ！", "message: 错误！: rc 不能≤ 0 ！"}, false},
    {"κ and μ of 0", Script().set(dlg150::kKappa, "0").set(dlg150::kMu, "0").str(), {"message: 错误！: κ与μ不能同为0！"},
     false},
    {"ap and as at h", Script().set(dlg150::kAp, 800).set(dlg150::kAs, 900).str(),
     {"message: 错误！: ap 必须小于 h ！", "message: 错误！: as 必须小于 h ！"}, false},
    {"ducts that take up the web", Script().set(dlg150::kDiameter, 200).str(), {"message: 错误！: 孔道直径D 必须小于 b ！"},
     false},
    {"values too wide for the file",
     Script().set(dlg150::kRadius, "1000").set(dlg150::kTheta, "1000").set(dlg150::kPsi, "1000").str(),
     {"message: 错误！: 输入的ψ太大 ！", "message: 错误！: 输入的rc太大 ！", "message: 错误！: 输入的θ太大 ！"}, false},
    {"blank flange height", Script().blank(dlg150::kHf).str(), {"message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    // Flanges as high as the section leave a web of no height: the ducts find no room.
    {"ducts in a web of no height",
     Script().set(dlg150::kBfa, 600).set(dlg150::kHfa, 400).set(dlg150::kBf, 600).set(dlg150::kHf, 400).str(),
     {"message: 错误！: 孔道面积不得大于腹板面积！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40298).str() + beam().str() + c.fields +
                                        Script().button(dlg150::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(PosttensionedCheck, kInputCases, check_read_back);

// Values at the bounds that their messages state (不得大于), and a step either side, on
// the beam of the worked example (h 800): the flanges together as high as the section,
// without ducts, leave a web of no height and calculate; two ducts of D 100 take
// 2 × 3.1416 × 100² / 4 = 15708 mm² (so in single precision as well), the whole of a web
// 154 × 102 between flanges 600 × 400 and 400 × 298, and calculate.
const MessageBound kBounds[] = {
    {"hf against h less h'f of 400", dlg150::kHf, 400, 1, Refuses::Above,
     {"message: 错误！: 翼缘总厚度不得大于截面高度！"},
     Script().set(dlg150::kDucts, 0).set(dlg150::kBfa, 600).set(dlg150::kHfa, 400).set(dlg150::kBf, 600)},
    {"D of two ducts against the web", dlg150::kDiameter, 100, 1, Refuses::Above,
     {"message: 错误！: 孔道面积不得大于腹板面积！"},
     Script().set(dlg150::kB, 154).set(dlg150::kBfa, 600).set(dlg150::kHfa, 400).set(dlg150::kBf, 400)
         .set(dlg150::kHf, 298)},
};
const std::vector<BoundCase> kBoundCases = bound_cases(kBounds);

void check_bound(const BoundCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40298).str() + beam().str() + c.fields +
                                        Script().button(dlg150::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_CASE_TESTS(PosttensionedCheckBounds, AtTheBoundOfTheMessage, kBoundCases, check_bound);

// ------------------------------------------------------------------ the dialog

// Without a file the defaults show with h'f = hf = 0 and l = l0, radio 1110 and their
// section as the dialog opens; b = 40 then gives its box and the input-error book.
TEST(PosttensionedCheckDialog, DefaultsWithoutAFile) {
  Script s;
  s.menu(40298).raw("print title").raw("print size");
  for (int id : {dlg150::kB, dlg150::kH, dlg150::kBfa, dlg150::kHfa, dlg150::kBf, dlg150::kHf, dlg150::kAp,
                 dlg150::kApp, dlg150::kAs, dlg150::kAsp, dlg150::kDiameter, dlg150::kDucts, dlg150::kConcrete,
                 dlg150::kBars, dlg150::kTendon, dlg150::kDuct, dlg150::kModulus, dlg150::kDrawIn, dlg150::kPsi,
                 dlg150::kRadius, dlg150::kTheta, dlg150::kL0, dlg150::kL, dlg150::kQk}) {
    s.print(id);
  }
  s.raw("print radio 1110").raw("print draw 1003").focus(dlg150::kB, dlg150::kH).raw("print draw 1003");
  s.set(dlg150::kB, 40).button(dlg150::kCalculate).print(dlg::kResult);
  ProgramRun run = run_program(s.str());
  EXPECT_TRUE(has(run.transcript,
                  "size: 170\n> print 1059\n1059: 200\n> print 1086\n1086: 800\n> print 1089\n1089: 0\n"
                  "> print 1091\n1091: 0\n> print 1119\n1119: 0\n> print 1093\n1093: 0\n> print 1057\n1057: 80\n"
                  "> print 1090\n1090: 650\n> print 1120\n1120: 5\n> print 1121\n1121: 10\n> print 1061\n1061: 50\n"
                  "> print 1122\n1122: 1\n> print 1035\n1035: C30\n> print 1036\n1036: 300\n> print 1037\n1037: 钢丝1470\n"
                  "> print 1040\n1040: 预埋金属波纹管\n> print 1051\n1051: 190000\n> print 1060\n1060: 20\n"
                  "> print 1043\n1043: 0.70\n> print 1046\n1046: 10.00\n> print 1064\n1064: 0.010\n"
                  "> print 1065\n1065: 5.00\n> print 1066\n1066: 5.00\n> print 1087\n1087: 20.5\n"))
      << run.transcript;
  // The section of the defaults is drawn as the dialog opens, before the focus moves (the
  // print lists its three items after their count).
  const std::string opened = run.transcript.substr(0, run.transcript.find("> focus 1059 1086\n"));
  EXPECT_TRUE(has(opened, "> print draw 1003\ndraw 1003: 3 items\n")) << run.transcript;
  EXPECT_FALSE(has(run.transcript, "> focus 1059 1086\n> print draw 1003\ndraw 1003: 0 items")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 错误！: 输入的 b 不能小于允许值 50 mm！")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1025: 输入数据有误，或超出软件能力！")) << run.transcript;
}

// The strands save their own codes and are selected again; the relaxation button and
// the reals come back from the file.
TEST(PosttensionedCheckDialog, ReopensWithTheInputDataFile) {
  for (int item : {4, 6}) {
    SCOPED_TRACE(item);
    ProgramRun run = run_program(Script().menu(40298).str() + beam().str() +
                                 Script().pick(dlg150::kTendon, item).button(dlg150::kCalculate).button(dlg::kClose)
                                     .menu(40298).print(dlg150::kTendon).raw("print radio 1110").print(dlg150::kKappa)
                                     .str());
    const std::string code = item == 4 ? "1577" : "1866";
    EXPECT_TRUE(has(read_lines(run.file(kFiles.input))[0], code)) << run.transcript;
    EXPECT_TRUE(has(run.transcript, item == 4 ? "1037: 钢绞线1570" : "1037: 钢绞线1860")) << run.transcript;
    EXPECT_TRUE(has(run.transcript, "1049: 0.0015")) << run.transcript;
  }
}

// κ and μ stand in fields 1049 and 1050, which other dialogs give to results: a refused
// press leaves them as typed (the input-error text goes to the result line and the
// report), and the corrected press calculates and saves them.
TEST(PosttensionedCheckDialog, ARefusalLeavesKappaAndMuAsTyped) {
  ProgramRun run = run_program(Script().menu(40298).str() + beam().str() +
                               Script().set(dlg150::kL, "9.99").button(dlg150::kCalculate).print(dlg::kResult)
                                   .print(dlg150::kKappa).print(dlg150::kMu).set(dlg150::kL, "10")
                                   .button(dlg150::kCalculate).print(dlg::kResult).str());
  EXPECT_TRUE(has(run.transcript, "1025: 输入数据有误，或超出软件能力！\n> print 1049\n1049: 0.0015\n> print 1050\n"
                                  "1050: 0.25\n"))
      << run.transcript;
  const std::size_t second = run.transcript.rfind("> set 1066 10");
  ASSERT_NE(second, std::string::npos) << run.transcript;
  EXPECT_FALSE(has(run.transcript.substr(second), "message:")) << run.transcript;
  EXPECT_TRUE(has(run.transcript.substr(second), "1025: 满足承载力、抗裂和施工阶段三项要求")) << run.transcript;
  EXPECT_TRUE(has(read_lines(run.file(kFiles.input))[1], " 0.0015,   0.25,")) << run.transcript;
}

// From the menu through the calculation to the view item; a change inside a field
// clears the results, a move of the focus redraws the section.
TEST(PosttensionedCheckDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program("menu 40299\nmenu 40298\n" + beam().str() +
                               "button 6\nset 1086 900\nprint 1025\nprint draw 1003\nfocus 1086 1059\n"
                               "print draw 1003\nbutton 2\nmenu 40299\nprint window\n");
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到报告：后张法PC梁板复核.out！\n"))
      << run.transcript;
  const std::size_t focus = run.transcript.find("> focus 1086 1059");
  ASSERT_NE(focus, std::string::npos);
  EXPECT_TRUE(has(run.transcript.substr(0, focus), "1025: 等待计算。。。")) << run.transcript;
  EXPECT_TRUE(has(run.transcript.substr(0, focus), "\"  800\"")) << run.transcript;
  EXPECT_TRUE(has(run.transcript.substr(focus), "\"  900\"")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：后张法PC梁板复核.out\n|  b= 200;h= 800;a= 40mm")) << run.transcript;
}

// ------------------------------------------------------------------ upper tendons

// The worked beam as the calculation takes it (the defaults of the dialog and the
// fields of beam()).
Pc6Vars worked_beam() {
  Pc6Vars v;
  v.IB = 200;
  v.IH = 800;
  v.IA = 40;
  v.IAB = 10;
  v.IAP = 80;
  v.IAPB = 650;
  v.IDUCT = 60;
  v.NDUCT = 2;
  v.ICS = 40;
  v.ISS = 400;
  v.JSS = 1866;
  v.IT = 5;
  v.KD = 1;
  v.KSC = 2;
  v.AP = 1112.0f;
  v.AS = 402.0f;
  v.CK = 0.0015f;
  v.CMU = 0.25f;
  v.EP = 195000.0f;
  v.PSI = 0.6f;
  v.RC = 20.0f;
  v.THE = 0.4f;
  v.XL = 10.0f;
  v.XLENG = 10.0f;
  v.GK = 20.0f;
  v.QK = 10.0f;
  return v;
}

// What GB 50010 gives for a post-tensioned beam of the table with its upper tendons
// A'p, worked in double from the clauses: the net and the transformed section (A'p's
// own area out of the net section, its ducts not being among the inputs); the first
// losses σlI and the relaxation σl4 of the lower tendons, which the upper ones share
// (their profile is not among the inputs either); then shrinkage and creep for each
// (10.2.5, a tension σ'pc as 0, the least total of 10.2.7), the resultant Np and epn
// (10.1.7-3, -4), σpcII and σp0, σ'p0 (10.1.6-4, -6), Mu (6.2.7, 6.2.10, 6.2.11), σck
// under Mk and the faces at transfer.
struct Expected {
  double An, In, A0, I0, y0, sigma_lp, Np, epn, sigma_pcII, sigma_p0p, Mu, delta, sigma_cc, sigma_ct;
};

Expected by_the_clauses(const Pc6Vars& v, double sigma_lI, double sigma_l4) {
  // C40, bars of 400, strand 1860: fc, ftk, Ec; fy, Es; fpy, fptk, f'py (table 4.2.3-2).
  const double fc = 19.1, Ec = 3.25e4, fy = 360, Es = 2.0e5, fpy = 1320, fptk = 1860, fpyp = 390, fcu = 40;
  const double aEp = v.EP / Ec, aEs = Es / Ec;
  const double b = v.IB, h = v.IH, bfa = v.IBB, hfa = v.IHFA, bf = v.IBF, hf = v.IHF, hb = h - hfa - hf;
  const double ap = v.IAP, app = v.IAPB, as = v.IA, asp = v.IAB;
  const double Ap = v.AP, App = v.APB, As = v.AS, Asp = v.ASB;
  const double duct = v.NDUCT * 3.1416 * v.IDUCT * v.IDUCT / 4.0;
  Expected r{};
  // The net section about the bottom face, then about its centroid.
  r.An = bfa * hfa + b * hb + bf * hf - duct - App + (aEs - 1) * (As + Asp);
  const double Sn = bfa * hfa * (h - hfa / 2) + b * hb * (hf + hb / 2) + bf * hf * hf / 2 - duct * ap -
                    App * (h - app) + (aEs - 1) * (As * as + Asp * (h - asp));
  const double Ibottom = bfa * std::pow(hfa, 3) / 12 + b * std::pow(hb, 3) / 12 + bf * std::pow(hf, 3) / 12 -
                         v.NDUCT * 3.1416 * std::pow(v.IDUCT, 4) / 64 + bfa * hfa * std::pow(h - hfa / 2, 2) +
                         b * hb * std::pow(hf + hb / 2, 2) + bf * hf * std::pow(hf / 2, 2) - duct * ap * ap -
                         App * std::pow(h - app, 2) + (aEs - 1) * (As * as * as + Asp * std::pow(h - asp, 2));
  const double yn = Sn / r.An;
  r.In = Ibottom - r.An * yn * yn;
  r.A0 = r.An + aEp * (Ap + App);
  const double y0 = (Sn + aEp * (Ap * ap + App * (h - app))) / r.A0;
  r.y0 = y0;
  r.I0 = Ibottom + aEp * (Ap * ap * ap + App * std::pow(h - app, 2)) - r.A0 * y0 * y0;
  // Transfer and the losses.
  const double scon = v.PSI * fptk;
  const double ypn = yn - ap, yppn = h - app - yn, ysn = yn - as, yspn = h - asp - yn;
  const double NpI = (scon - sigma_lI) * (Ap + App);
  const double epnI = (Ap * ypn - App * yppn) / (Ap + App);
  const double pc = NpI / r.An + NpI * epnI * ypn / r.In;
  const double ppc = std::max(NpI / r.An - NpI * epnI * yppn / r.In, 0.0);
  const double l5 = (55 + 300 * pc / fcu) / (1 + 15 * (Ap + As) / r.An);
  const double l5p = (55 + 300 * ppc / fcu) / (1 + 15 * (App + Asp) / r.An);
  const double sl = std::max(sigma_lI + sigma_l4 + l5, 80.0);
  r.sigma_lp = std::max(sigma_lI + sigma_l4 + l5p, 80.0);
  const double spe = scon - sl, sppe = scon - r.sigma_lp;
  const double bars_p = App > 0 ? l5p * Asp : 0.0;  // the note of 10.1.7
  r.Np = spe * Ap + sppe * App - l5 * As - bars_p;
  r.epn = (spe * Ap * ypn - sppe * App * yppn - l5 * As * ysn + bars_p * yspn) / r.Np;
  r.sigma_pcII = r.Np / r.An + r.Np * r.epn * yn / r.In;
  const double sp0 = spe + aEp * (r.Np / r.An + r.Np * r.epn * ypn / r.In);
  r.sigma_p0p = sppe + aEp * (r.Np / r.An - r.Np * r.epn * yppn / r.In);
  // The capacity: h0 to the resultant of fpyAp and fyAs, ξb of 6.2.7-2, x of 6.2.10-2
  // or 6.2.11-2 held to ξb h0, the moment of 6.2.10-1 or 6.2.11-2.
  const double h0 = h - (fpy * Ap * ap + fy * As * as) / (fpy * Ap + fy * As);
  const double xb = 0.8 / (1 + 0.002 / 0.0033 + (fpy - sp0) / (v.EP * 0.0033)) * h0;
  const double upper = (r.sigma_p0p - fpyp) * App;
  const double pull = fpy * Ap + fy * As - fy * Asp + upper;
  const double overhang = bfa > b ? (bfa - b) * hfa : 0.0;
  const double upper_moment = -upper * (h0 - app) + fy * Asp * (h0 - asp);
  double x = pull / (fc * std::max(bfa, b));
  if (overhang > 0 && x <= hfa) {
    x = std::min(x, xb);
    r.Mu = fc * bfa * x * (h0 - x / 2) + upper_moment;
  } else {
    x = std::min((pull - fc * overhang) / (fc * b), xb);
    r.Mu = overhang > 0 && x <= hfa ? fc * bfa * x * (h0 - x / 2) + upper_moment
                                    : fc * b * x * (h0 - x / 2) + fc * overhang * (h0 - hfa / 2) + upper_moment;
  }
  r.Mu /= 1.0e6;
  // σck − σpcII under Mk; the faces at transfer under the self-weight.
  const double Mk = (v.GK + v.QK) * v.XL * v.XL / 8 * 1.0e6, MG = v.GK * v.XL * v.XL / 8 * 1.0e6;
  r.delta = Mk * y0 / r.I0 - r.sigma_pcII;
  r.sigma_cc = NpI / r.An + NpI * epnI * yn / r.In - MG * yn / r.In;
  r.sigma_ct = NpI * epnI * (h - yn) / r.In - NpI / r.An - MG * (h - yn) / r.In;
  return r;
}

struct UpperRow {
  const char* name;
  int bfa, hfa;     // top flange, mm
  float App;        // A'p, mm²
  int app;          // a'p, mm
  float Asp;        // A's, mm²
};

// Rectangles and a T section of top flange 600 × 150, each without, with a small and
// with a large A'p, and one with compression bars A's beside A'p.
const UpperRow kUpperRows[] = {
    {"rectangle without A'p", 0, 0, 0.0f, 650, 0.0f},
    {"rectangle, A'p 100 at 60", 0, 0, 100.0f, 60, 0.0f},
    {"rectangle, A'p 400 at 60", 0, 0, 400.0f, 60, 0.0f},
    {"T without A'p", 600, 150, 0.0f, 650, 0.0f},
    {"T, A'p 150 at 50", 600, 150, 150.0f, 50, 0.0f},
    {"T, A'p 600 at 50", 600, 150, 600.0f, 50, 0.0f},
    {"T, A'p 300 at 60 beside A's 402 at 35", 600, 150, 300.0f, 60, 402.0f},
};

using UpperTendons = CalculationFixture;

// The capacity and the stresses of the table against those worked from the clauses:
// before the upper tendons were counted, every row with A'p gave the values of its row
// without them.
TEST_F(UpperTendons, CountInTheCapacityTheLossesAndTheStresses) {
  for (const UpperRow& row : kUpperRows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
    Pc6Vars v = worked_beam();
    v.IBB = row.bfa;
    v.IHFA = row.hfa;
    v.APB = row.App;
    v.IAPB = row.app;
    v.ASB = row.Asp;
    v.IAB = row.Asp > 0.0f ? 35 : 10;
    const PosttensionedBeam s = check_posttensioned_beam(v);
    const Expected e = by_the_clauses(v, s.sigma_lI, s.sigma_l4);
    EXPECT_NEAR(s.An, e.An, 1e-4 * e.An);
    EXPECT_NEAR(s.In, e.In, 1e-4 * e.In);
    EXPECT_NEAR(s.A0, e.A0, 1e-4 * e.A0);
    EXPECT_NEAR(s.I0, e.I0, 1e-4 * e.I0);
    if (row.App > 0.0f) {
      EXPECT_NEAR(s.sigma_lp, e.sigma_lp, 0.05);
      EXPECT_NEAR(s.sigma_p0p, e.sigma_p0p, 0.05);
    }
    EXPECT_NEAR(s.Np, e.Np, 1e-4 * e.Np);
    EXPECT_NEAR(s.epn, e.epn, 0.05);
    EXPECT_NEAR(s.sigma_pcII, e.sigma_pcII, 0.005);
    EXPECT_NEAR(s.Mu / 1.0e6, e.Mu, 0.01);
    EXPECT_NEAR(s.delta, e.delta, 0.005);
    EXPECT_NEAR(s.sigma_cc, e.sigma_cc, 0.005);
    EXPECT_NEAR(s.sigma_ct, e.sigma_ct, 0.005);
    for (const std::string& l : book()) EXPECT_EQ(l.find('*'), std::string::npos) << l;
  }
}

using PosttensionedCrackingMoment = CalculationFixture;

// GB 50010 10.1.17, Mu ≥ Mcr, on the worked beam without bars As under gk 2, qk 1 with
// Ap from 40 to 200 mm², either side of where the capacity meets the cracking moment
// Mcr = (σpcII + γftk)I0/y0 (7.2.3-6, γ = (0.7 + 120/800) × 1.55 of the rectangle,
// 7.2.4), Mu, σpcII, I0 and y0 worked from the clauses as above. Where Mu falls short the
// check is not met and counts.
TEST_F(PosttensionedCrackingMoment, CapacityAgainstTheCrackingMomentOfTheClause) {
  int short_of = 0;
  int met = 0;
  for (const float Ap : {40.0f, 80.0f, 100.0f, 110.0f, 120.0f, 130.0f, 200.0f}) {
    SCOPED_TRACE(Ap);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
    Pc6Vars v = worked_beam();
    v.AP = Ap;
    v.AS = 0.0f;
    v.GK = 2.0f;
    v.QK = 1.0f;
    const PosttensionedBeam s = check_posttensioned_beam(v);
    const Expected e = by_the_clauses(v, s.sigma_lI, s.sigma_l4);
    const double gamma = (0.7 + 120.0 / 800.0) * 1.55;
    const double Mcr = (e.sigma_pcII + gamma * 2.39) * e.I0 / e.y0 / 1.0e6;
    EXPECT_NEAR(s.Mu / 1.0e6, e.Mu, 0.01);
    EXPECT_NEAR(s.Mcr / 1.0e6, Mcr, 1.0e-4 * Mcr);
    EXPECT_EQ(s.below_cracking, e.Mu < Mcr);
    (e.Mu < Mcr ? short_of : met) += 1;
  }
  EXPECT_GE(short_of, 2);
  EXPECT_GE(met, 2);
}

}  // namespace
}  // namespace zoq::test::posttensioned_check_test

// Modules 209 and 210 from their menu items to their files: dialog 128, the calculate
// button, the result line, the brief report, the book and the input data file, each
// compared with its golden file; the variants by the lines they change.
#include "columns/compression_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "columns/two_faces_dialog.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::compression_check_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

std::string shown(const ProgramRun& run, const std::string& book_name) {
  std::string all = run.transcript;
  for (const std::string& l : read_lines(run.file(book_name))) all += l + "\n";
  return all;
}

const ModuleFiles kFiles209{"单偏压柱复核轴力.out", "zoq0209.tex", "zoq-0209.TXT"};
const ModuleFiles kFiles210{"单偏压柱复核弯矩.out", "zoq0210.tex", "zoq-0210.TXT"};

// The values typed into dialog 128 (a 40, b 400 unless the case says). List positions:
// concrete C30 3; steel 400 2, 500 3. `axial` is e0 (209) or N (210).
struct Input {
  int module;
  int h, lc;
  int concrete, steel;
  const char *as, *asp, *axial, *ratio;
  bool seismic = false;
  int b = 400, a = 40;
};

std::string fields(const Input& in) {
  Script s;
  s.set(dlg128::kB, in.b)
      .set(dlg128::kH, in.h)
      .set(dlg128::kA, in.a)
      .set(dlg128::kLc, in.lc)
      .pick(dlg128::kConcrete, in.concrete)
      .pick(dlg128::kSteel, in.steel)
      .set(dlg128::kAs, in.as)
      .set(dlg128::kAsp, in.asp)
      .set(dlg128::kAxial, in.axial)
      .set(dlg128::kMoment, in.ratio);
  if (in.module == 210) s.check(dlg128::kSeismic, in.seismic);
  return s.button(dlg128::kCalculate).print(dlg::kResult).print(dlg128::kReport);
}

std::string typed(const Input& in) { return Script().menu(in.module == 209 ? 40191 : 40194).str() + fields(in); }

const ModuleFiles& files_of(int module) { return module == 209 ? kFiles209 : kFiles210; }

const GoldenCase kCases[] = {
    {"209-worked", typed({209, 600, 4000, 3, 2, "1500", "1000", "400", "0.5"}),
     {"1025: x=230.2mm, Nu=     1136.84kN", R"($\eta_{ns}=1.0$\\[9pt])"}},
    // The second-order effect considered, ζc above 1 taken as 1.
    // Worked by hand: As = A's = 6500 mm² on 400 × 600 is 5.42 % of all bars, above the 5 % of
    // GB 50010 9.3.1 (不宜). e = 680, e' = 160; the first x (543.2) passes ξb h0 = 290.1, and
    // 6.2.17 with σs of 6.2.8-3 gives x 351.76, σs 219.4, Nu = 14.3 × 400 × 351.76 + 360 ×
    // 6500 − 219.4 × 6500 = 2925.99 kN. The line stood in the book alone.
    {"209-bars-above-5pct", typed({209, 600, 4000, 3, 2, "6500", "6500", "400", "0.5"}),
     {" 全部纵向钢筋配筋率ρ= 5.42%＞5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%", ",配筋率超过5%\n"}},
    // GB 50010 4.1.2 (采用强度等级400MPa及以上的钢筋时，混凝土强度等级不应低于C25): C25 with bars
    // of 500, refused before, is checked. Worked by hand: fc 11.9, fy = f'y 435, ξb = 0.8 /
    // (1 + 435 / (2E5 × 0.0033)) = 0.482; lc/i = 4000 / 173.4 = 23.1 ≤ 34 − 12 × 0.5, ηns 1;
    // ei 620, e 880, e' 360: x² + 640 x − 175462 = 0, x = 207.126 mm within 2a' and ξb h0 =
    // 270.0, Nu = 11.9 × 400 × 207.126 + 435 × (1000 − 1500) = 768.42 kN.
    {"209-c25-with-500", typed({209, 600, 4000, 2, 3, "1500", "1000", "600", "0.5"}),
     {"1025: x=207.1mm, Nu=      768.42kN"}},
    // GB 50010 4.1.2: C20 with bars of 400, calculated before after a box that informs, is
    // refused: the input-error book.
    {"209-c20-with-400-refused", typed({209, 600, 4000, 1, 2, "1500", "1000", "600", "0.5"}),
     {"message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"}},
    // The capacity out of the plane governs (GB 50010 6.2.17 with 6.2.15), worked by hand: 750
    // × 650, a 40, C25 (fc 11.9), bars of 400, As = A's = 9750 mm², lc 3250 (lc/b 5, φ 1), e0
    // 0: in the plane the reverse failure holds Nu to 11915.40 kN; all the bars, 19500 mm²,
    // are 4.00 % of 487500: 0.9 × (11.9 × 468000 + 360 × 19500) = 11330.28 kN governs.
    {"209-out-of-plane-governs", typed({209, 650, 3250, 2, 2, "9750", "9750", "0", "0.5", false, 750}),
     {"1025: 平面外Nu=11330.28kN<平面内    11915.40kN,平面外控制", " 垂直弯矩作用平面控制, Nu=    11330.28kN＜    11915.40kN"}},
    // ζc of formula 6.2.4-4 with N the capacity found (GB 50010 6.2.4), worked by hand: 600 ×
    // 800, a 40, C50 (fc 23.1), bars of 500, As 3840, A's 1920, e0 45.4, lc 16000, M1/M2 1
    // (Cm 1; ea 26.67, ei 72.07; ηns = 1 + (20)² × 760 ζc/(1300 × 72.07) = 1 + 3.245 ζc). From
    // ζc 1 (ηns 4.245, Nu 7187.86 kN) each pass takes 0.5 × 23.1 × 480000/Nu: 0.771, 0.710,
    // 0.694, 0.689, 0.688 and again 0.688: ηns 3.233, ei = 3.233 × 45.4 + 26.67 = 173.4 mm,
    // small eccentricity at x 550.06 (σs 104.3): Nu 8058.66 kN, where ζc 0.2 + 2.7 ei/h0 of
    // GB 50010-2002 gave 0.456 and 8800.87. Out of the plane (lc/b 26.67, φ 0.5867, f'y 400
    // of 4.2.3): 0.528 × (23.1 × 480000 + 400 × 5760) = 7070.98 kN governs.
    {"209-zeta-of-the-capacity", typed({209, 800, 16000, 7, 3, "3840", "1920", "45.4", "1.0", false, 600}),
     {" Cm=1.000; ζc=0.5Fc×A/Nu= 0.688", " x=   550.06mm; Nu=     8058.66kN",
      "1025: 平面外Nu=7070.98kN<平面内     8058.66kN,平面外控制"}},
    // The axial compression ratio in the decision of GB 50010 6.2.3, with N the capacity
    // found, worked by hand: b 800, h 600, a 40, C30 (fc 14.3), bars of 400, As = A's =
    // 1500, e0 30, lc 7970, M1/M2 −1: lc/i = 7970/173.4 = 45.96 ≤ 34 + 12 = 46, but at ηns 1
    // (ei 50, e 310, x 514.56, σs −151.7) Nu = 6654.13 kN = 0.969 fc A > 0.9: the effect is
    // taken from N = 0.9 fc A (ζc 0.5/0.9). Cm 0.7; ηns = 1 + (7970/600)² × 560 ζc/(1300 ×
    // 50) = 1 + 1.5201 ζc: ζc 0.556, ηns 1.845, ei = 0.7 × 1.845 × 30 + 20 = 58.74, Nu
    // 6445.30; ζc 0.532, 6462.72; ζc 0.531, ηns 1.807, ei 57.95, x 501.75, σs −122.5: Nu =
    // 14.3 × 800 × 501.75 + 360 × 1500 + 122.5 × 1500 = 6463.80 kN (the check gave 6654.13,
    // 2.9 % above). Out of the plane (lc/600 13.28, φ 0.931) 6654.49 kN: the plane governs.
    {"209-second-order-by-the-axial-ratio", typed({209, 600, 7970, 3, 2, "1500", "1500", "30", "-1", false, 800}),
     {R"(=0.969>0.9$($N$取$\eta_{ns}=1.0$时的$N_u$),\ 须考虑自身挠曲二阶效应\\[9pt])", " Cm=0.700; ζc=0.5Fc×A/Nu= 0.531",
      "1025: x=501.7mm, Nu=     6463.80kN,平面内控制"}},
    // ζc of the capacity above 1 taken as 1: at ζc 1, Nu 887.41 kN and 0.5 × 14.3 × 240000 /
    // 887410 = 1.934.
    {"209-slender", typed({209, 600, 9000, 3, 2, "1500", "1000", "400", "1.0"}),
     {R"(/(      887.41\times10^3)=1.934>1.0$,\ 取$\zeta_c=1.0$\\[9pt])"}},
    {"209-small", typed({209, 600, 3000, 3, 2, "1500", "1000", "50", "0.5"}), {"小偏心受压"}},
    // The first x beyond ξy h0: the depth of both equations, As in compression (σs −202.2).
    {"209-fully-compressed", typed({209, 600, 3000, 3, 2, "1500", "1000", "10", "0.5"}),
     {"1025: x=536.7mm, Nu=     3732.89kN", R"(反向破坏不控制\\[9pt])"}},
    {"209-x-below-2a", typed({209, 600, 3000, 3, 2, "1500", "1000", "2000", "0.5"}),
     {R"($x\leq2a"_s$,\ 大偏心受压\\[9pt])"}},
    // Worked by hand from GB 50010 6.2.17 with σs of 6.2.8-3 (ξb 0.518, β1 0.8):
    // α1 fc b x (e − h0 + x/2) + f'y A's e' − σs As e = 0, e 680, e' = ei − h/2 + a' = 160,
    // x 307.37 (ξ 0.549, σs 320.6) and Nu = fc b x + f'y A's − σs As = 1876.42 kN, equal
    // to the moment equation's [fc b x (h0 − x/2) + f'y A's (h0 − a')]/e.
    {"209-small-both-equations", typed({209, 600, 2000, 3, 2, "3000", "3000", "400", "0.5"}),
     {"1025: x=307.4mm, Nu=     1876.42kN", R"(=  160.0mm$\\[9pt])"}},
    // Worked by hand: the first x (365.1) passed ξy h0 nowhere near, yet above ξb h0; e 430,
    // e' −90: x 411.00, σs 84.4, Nu 2373.48 kN by both equations.
    {"209-whole-section-compressed", typed({209, 600, 2000, 3, 2, "4000", "1000", "150", "0.5"}),
     {"1025: x=411.0mm, Nu=     2373.48kN"}},
    // Worked by hand: ξ beyond ξy takes σs = −f'y, x 698.8 > h is held to h (Nu by the
    // force equation 5010.60, by the moments 5758.32, the smaller); above fc b h = 3432 kN
    // the reverse failure (6.2.17-5, e' = h/2 − a' − (e0 − ea) = 275) holds Nu to
    // [fc b h (h'0 − h/2) + f'y As (h'0 − as)]/e' = 3517.09 kN.
    {"209-depth-held-reverse-failure", typed({209, 600, 2000, 3, 2, "400", "4000", "5", "0.5"}),
     {"1025: x=600.0mm, Nu=     3517.09kN", R"(反向破坏控制,\ $N_u= 3517.09kN$\\[9pt])"}},
    // Worked by hand: the same on h 300 (h0 260): x held to h, ξ = 300/260 = 1.154, beyond ξy;
    // 6.2.8-3 gives 360 × (1.1538 − 0.80)/(0.518 − 0.80) = −451.7, below −f'y: σs = −360.0 is
    // taken, and the book says so (it wrote "…/(0.518−0.80)= −360.0").
    {"209-reverse-failure-stress-bound", typed({209, 300, 2000, 3, 2, "400", "4000", "5", "0.5"}),
     {R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=360.\times\frac{1.154-0.80}{0.518-0.80}= -451.7N/mm^2$,\ 取$\sigma_s=-f"_y= -360.0N/mm^2$\\[9pt])"}},
    // The force beyond the capacity out of the plane (GB 50010 6.2.17 with 6.2.15), worked by
    // hand: 300 × 700, a 50, C30, bars of 400, As 6300, A's 2520, lc 3500 (lc/b 11.67, φ =
    // 0.98 − 0.015 × 1.67 = 0.955): the bars, 8820 mm², are 4.20 %: 0.9 × 0.955 × (14.3 ×
    // 201180 + 360 × 8820) = 5201.76 kN < N 5869.3, 12.8 % short: no Mu.
    {"210-force-beyond-the-axial-capacity", typed({210, 700, 3500, 3, 2, "6300", "2520", "5869.3", "1.0", false, 300, 50}),
     {"1025: N=5869.30kN>Nu=5201.76kN,超出12.8%,轴压承载力不足"}},
    // A moment the section carries the other way round, worked by hand: 400 × 600, C30, bars
    // of 400, As 6000, A's 600, lc 3000, N 4500 (within 0.9 × (14.3 × 240000 + 360 × 6600) =
    // 5227.20 kN): Nb < 0, x 536.74 by 6.2.17 with σs of 6.2.8-3, e = 223.93 < h/2 − a =
    // 260: ei = −36.1, reversed, e0 = 36.1 − 20 = 16.1 mm, M 72.33 kN·m, and by ηns 64.61.
    {"210-reversed", typed({210, 600, 3000, 3, 2, "6000", "600", "4500", "1.0"}),
     {"1025: 小偏心受压,反向弯曲Mu=64.61kN·m", " ei<0, 反向弯曲, 取ei=   36.1mm"}},
    {"210-worked", typed({210, 600, 6000, 3, 2, "1500", "1000", "800", "1.0"}),
     {"1025: 大偏心受压Mu=394.93kN·m", " x=  171.33mm; e=  815.06mm; e0=  535.06mm; M=      428.05 kN-m"}},
    {"210-small", typed({210, 600, 6000, 3, 2, "1500", "1000", "2500", "1.0"}), {"是小偏心受压"}},
    // Worked by hand (GB 50010 11.4.16 and Table 11.4.16): n = 4000000 / (14.3 × 400 × 600)
    // = 1.1655 > 1.05, not met at any grade; the check goes on: γRE 0.8, γRE N = 3200 kN >
    // Nb 1659.26 kN, x = (3200000 − 360 × 1500 − 0.8/(0.518 − 0.8) × 360 × 1500) × 560 /
    // (14.3 × 400 × 560 − 360 × 1500/(0.518 − 0.8)) = 458.66 mm, e = 358.85 mm, e0 = 78.85,
    // M = 315.41 kN·m, and the end moment by ηns 258.93 kN·m.
    {"210-seismic-axial-ratio-above-the-ceiling", typed({210, 600, 6000, 3, 2, "1500", "1500", "4000", "1.0", true}),
     {"1025: 小偏心受压Mu=258.93kN·m,轴压比>1.05,不满足11.4.16条",
      " 轴压比n=1.166>1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足要求!应加大截面或提高混凝土等级"}},
    {"210-seismic", typed({210, 600, 6000, 3, 2, "1500", "1500", "800", "1.0", true}),
     {R"(,\ \gamma_{RE}=0.8$\\[9pt])", R"($x=\frac{\gamma_{RE}N-f"_yA"_s+f_yA_s}{\alpha_1f_cb}=\frac{)", "1025: 大偏心受压Mu=496.86kN·m"}},
    {"210-x-at-2a", typed({210, 600, 6000, 3, 2, "1500", "1000", "277.6", "1.0"}),
     {R"($x\leq 2a"_s= 80.mm$\\[9pt])"}},
    // Worked by hand from GB 50010 6.2.6-6.2.8 and 6.2.17 at C60 (fc 27.5, α1 0.98, β1 0.78,
    // εcu 0.0032, ξb = 0.78/(1 + 360/(2.0E5 × 0.0032)) = 0.4992): Nb 3013.57 kN < N 4000;
    // x = (N − f'y A's − β1/(ξb − β1) fy As) h0 / (α1 fc b h0 − fy As/(ξb − β1)) = 348.95
    // (σs 201.1), e = [α1 fc b x (h0 − x/2) + f'y A's (h0 − a')]/N = 432.76, e0 152.76,
    // M 611.02 kN·m; ζc = 0.5 fc A/N = 0.825, M = M2 [1 + h0 (lc/h)² ζc /(1300 (M2/N + ea))]
    // gives M2 488.86 kN·m, ηns 1.250.
    {"210-small-c60", typed({210, 600, 6000, 9, 2, "1500", "1500", "4000", "1.0"}),
     {"1025: 小偏心受压Mu=488.86kN·m", R"(-\frac{0.78}{0.499-0.78}\times)"}},
    // Worked by hand (GB 50010 11.1.6, γRE 0.8 at n 0.73): γRE N = 2000 kN > Nb 1659.26 kN;
    // both equations at γRE N: x 327.36 (σs 275.0), e 511.46, e0 231.46, M = N e0 578.64
    // kN·m; ηns at the design N (A = 1300/N = 0.00052), ζc 0.686: M2 511.31 kN·m.
    {"210-seismic-small", typed({210, 600, 6000, 3, 2, "1500", "1500", "2500", "1.0", true}),
     {"1025: 小偏心受压Mu=511.31kN·m", R"($\gamma_{RE}N=     2000.00kN>N_b$,\ 是小偏心受压。\\[9pt])"}},
    // Worked by hand: the section cannot carry the force. As an axial member out of the plane
    // (lc/b 15, φ 0.895) it carries 0.9 × 0.895 × (14.3 × 240000 + 360 × 2500) = 3489.43 kN,
    // 43.3 % below N 5000 (in the plane, ξ of the first x 1.206 ≥ ξy 1.082 and x = (N − f'y
    // (A's + As))/(α1 fc b) = 716.8 > h: at x = h the force equation gives 4311.76 kN).
    {"210-beyond-the-section", typed({210, 600, 6000, 3, 2, "1500", "1000", "5000", "1.0"}),
     {"1025: N=5000.00kN>Nu=3489.43kN,超出43.3%,轴压承载力不足"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(c.fields);
  ASSERT_EQ(run.status, 0) << run.transcript;
  const ModuleFiles& files = files_of(std::string(c.name).starts_with("209") ? 209 : 210);
  expect_shows(shown(run, files.book), c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), files);
}

ZOQ_GOLDEN_CASES(CompressionCheck, "columns", kCases, golden_run);

// ------------------------------------------------------------------ variants

struct Variant {
  const char* name;
  Input in;
  std::vector<const char*> expect;
};

const Variant kVariants[] = {
    // lc/i exactly 34 − 12 × 0.9 = 23.2 (h 1250, lc 8381): no second-order effect.
    {"209 lc/i at the limit", {209, 1250, 8381, 3, 2, "1500", "1000", "400", "0.9"},
     {R"(且$\frac{l_c}{i}=\frac{   8381}{ 361.25}= 23.20\leq 34-12(M_1/M_2)= 23.20$\\[9pt])",
      R"(=0.510\leq0.9$($N$取$\eta_{ns}=1.0$时的$N_u$),\ 不考虑自身挠曲二阶效应\\[9pt])", R"($\eta_{ns}=1.0$\\[9pt])"}},
    // GB 50010 6.2.3 at the axial ratio 0.9, worked by hand: b 800, h 600, a 40, C30, bars of
    // 400, As = A's = 1320, e0 40, lc 7970, M1/M2 −1: at ηns 1 Nu = 6306.58 kN, 0.919 fc A;
    // above 0.9 fc A = 6177.60 kN the effect is taken, and at ζc 0.556 (ηns 1.704, ei 67.71)
    // the section carries 6128.47 kN, less (the passes would settle at 6124.59). A force of
    // 0.9 fc A goes without the effect, which the section carries: Nu = 6177.60 kN (the check
    // gave 6306.58, 2.1 % above).
    {"209 the effect asked above the axial ratio 0.9 and not carried", {209, 600, 7970, 3, 2, "1320", "1320", "40", "-1", false, 800},
     {R"(第 1次:\ $\zeta_c=0.556,\ \eta_{ns}=1.704,\ N_u=     6128.47kN$\\[9pt])",
      R"($N_u\leq0.9f_cA=     6177.60kN$,\ 轴压比大于0.9时考虑二阶效应后承载力不足,\ 不大于0.9时可不考虑\\[9pt])",
      "1025: Nu=0.9fcA=6177.60kN,平面内控制"}},
    // Cm ηns just below 1 (0.985 × 1.010): ei stays e0 + ea.
    {"209 Cm ηns below 1", {209, 600, 1873, 3, 2, "1500", "1000", "400", "0.95"},
     {R"($C_m\eta_{ns}<1,\ e_i=e_0+e_a=)", " Cm=0.985; ηns= 1.010;"}},
    {"209 h 450, ea 20", {209, 450, 3000, 3, 2, "1500", "1000", "400", "0.5"},
     {R"(}{30},\ 20\}=   20.0mm$\\[9pt])"}},
    {"209 h 900, ea 30", {209, 900, 3000, 3, 2, "1500", "1000", "400", "0.5"},
     {R"(}{30},\ 20\}=   30.0mm$\\[9pt])"}},
    {"209 grade 500", {209, 600, 4000, 3, 3, "1500", "1000", "400", "0.5"}, {"; Fy=435.MPa; As= 1500.0"}},
    // No As and the force beyond the section: no depth lets A's yield, and without bars on
    // the far face nothing carries the force (moments about A's, 6.2.14).
    {"209 no real x", {209, 600, 4000, 3, 2, "0", "1000", "400", "0.5"},
     {R"(方程无实数解,\ 受压钢筋达不到屈服,\ 按$x<2a"_s$计算\\[9pt])", "1025: Nu=0.00kN"}},
    // No As and ei exactly h/2 − a: x = 2a with the force on the line of A's (e' = 0).
    {"209 force on the near bars", {209, 600, 3000, 3, 2, "0", "1000", "240", "0.5"},
     {"1025: e\"=0.0mm≤0, 轴力作用于两侧钢筋之间, 超出本方法适用范围"}},
    // Table 8.5.1: 1000 mm² of 240000 is 0.42 % of all bars, below 0.55 %; each face 0.21 %.
    {"209 all bars below the least", {209, 600, 4000, 3, 2, "500", "500", "400", "0.5"},
     {" 全部纵向钢筋配筋率ρ= 0.42%＜0.55%(GB50010-2010表8.5.1), 不满足最小配筋率要求", "kN,平面内控制,不满足最小配筋率\n"}},
    // 400 mm² on a face of 400 × 600 is 0.17 %, below 0.2 %.
    {"210 a face below 0.2 %", {210, 600, 6000, 3, 2, "400", "1000", "800", "1.0"},
     {" 一侧纵向钢筋As配筋率ρ= 0.17%＜0.20%(GB50010-2010表8.5.1), 不满足最小配筋率要求", "kN·m,不满足最小配筋率\n"}},
    {"210 x below 2a", {210, 600, 6000, 3, 2, "1500", "1000", "100", "1.0"}, {R"(③计算偏心距$e"$\\[9pt])"}},
    // 13000 mm² on 400 × 600: 5.42 % of all bars, above the 5 % of 9.3.1 (不宜).
    {"210 bars above 5 %", {210, 600, 6000, 3, 2, "6500", "6500", "800", "1.0"},
     {" 全部纵向钢筋配筋率ρ= 5.42%＞5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%", "kN·m,配筋率超过5%\n"}},
    {"210 Cm raised", {210, 600, 6000, 3, 2, "1500", "1000", "800", "-1"},
     {R"(=0.7+0.3\times-1.000=  0.400$$<0.7$,\ 取$C_m=0.7$\\[9pt])"}},
    {"210 non-seismic", {210, 600, 6000, 3, 2, "1500", "1000", "800", "1.0"}, {R"(kN$,\ 非抗震设计\\[9pt])"}},
    {"210 seismic n 0.15", {210, 600, 6000, 3, 2, "1500", "1500", "514.8", "1.0", true},
     {R"(}= 0.15,\ \gamma_{RE}=0.8$\\[9pt])"}},
    {"210 seismic n 0.149", {210, 600, 6000, 3, 2, "1500", "1500", "511.3", "1.0", true},
     {R"(}= 0.15,\ \gamma_{RE}=0.75$\\[9pt])"}},
    {"210 small with ζc above 1", {210, 600, 6000, 3, 2, "3000", "1000", "1200", "1.0"},
     {R"(>1.0$,\ 取$\zeta_c=1.0,\ M=C_m\eta_{ns}M_2$得：)"}},
    // The forces below within the capacity out of the plane: lc 3000 (φ 1), 0.9 × (14.3 ×
    // 240000 + 360 × 4500) = 4546.80 kN. x 505.78, e 272.80: ei 12.8 below ea.
    {"210 small, ei below ea", {210, 600, 3000, 3, 2, "4000", "500", "3600", "1.0"},
     {"1025: 小偏心受压,Mu=0 kN·m, 建议按轴压计算"}},
    // x 532.74 within h, e 247.09 below h/2 − a: the force beyond the centroid, ei −12.9.
    {"210 reverse bending within ea", {210, 600, 3000, 3, 2, "4000", "500", "4000", "1.0"},
     {"反向弯曲", R"(偏心距再减去$e_a=  20.0mm$,\ 建议按轴压计算\\[9pt])", "1025: 小偏心受压,Mu=0 kN·m, 建议按轴压计算",
      R"($\eta_{ns}=1.000$\\[9pt])"}},
    // The far bars heavy: x 566.4, σs −270.0, ei −39.9; the result says the moment reversed.
    {"210 reverse bending beyond ea", {210, 600, 3000, 3, 2, "4000", "500", "4500", "1.0"},
     {"反向弯曲", "1025: 小偏心受压,反向弯曲Mu=80.88kN·m"}},
    {"210 lc/i within the limit", {210, 600, 3000, 3, 2, "1500", "1000", "800", "0.5"},
     {R"(以下仍偏安全地按$M=C_m\eta_{ns}M_2$求$M_2$\\[9pt])"}},
    // GB 50010 6.2.3: lc/i 17.30 within 28, but N/(fc A) = 3260000/(14.3 × 240000) = 0.950
    // above 0.9 asks for the effect (the book said that it may be left out).
    {"210 axial ratio above 0.9", {210, 600, 3000, 3, 2, "2000", "2000", "3260", "0.5"},
     {R"(但轴压比$\frac{N}{f_cA}=0.950>0.9$须考虑自身挠曲二阶效应\\[9pt])"}},
};

TEST(CompressionCheckVariants, TheLinesTheyChange) {
  for (const Variant& c : kVariants) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(typed(c.in));
    const std::string all = shown(run, files_of(c.in.module).book);
    expect_shows(all, c.expect);
    EXPECT_FALSE(has(all, "****")) << all;
    EXPECT_FALSE(has(all, "nan")) << all;
    EXPECT_FALSE(has(all, "inf")) << all;
  }
}

// ------------------------------------------------------------------ 209 by the clause

// Nu of 209 worked from GB 50010 6.2.17 and 6.2.8 independently of the module: 400 × 600,
// a 40, C30 (fc 14.3), bars of 400 (fy = f'y 360, ξb 0.518, β1 0.8), no second-order
// effect (lc 2000, M1/M2 0.5: where the axial ratio of the capacity passes 0.9 and asks for
// it, Cm ηns at lc/h 3.33 stays below 1 and ei is e0 + ea all the same), ea 20. x ≤ 2a' (or no depth where A's yields): moments
// about A's; x ≤ ξb h0: σs = fy; beyond: the depth where both equations hold with σs of
// 6.2.8-3 within ±fy, found by bisection, held to h (the smaller of the two equations
// there); above fc b h the reverse failure of 6.2.17-5. Out of the plane (6.2.17 with
// 6.2.15: lc/b 5, φ 1) 0.9 (fc A + f'y (As + A's)), A less the bars past 3 %: the lesser
// governs, and where it is this one the result line shows no x.
struct Expected209 {
  double x = 0;  // −1: none shown
  double nu = 0;  // kN
};

Expected209 in_the_plane(double as, double asp, double e0) {
  const double b = 400, h = 600, a = 40, h0 = h - a, fc = 14.3, fy = 360, xib = 0.518, beta1 = 0.8, ea = 20;
  const double ei = e0 + ea, e = ei + h / 2 - a, ep = ei - h / 2 + a;
  auto sigma = [&](double x) { return std::clamp(fy * (x / h0 - beta1) / (xib - beta1), -fy, fy); };
  auto moment_about_force = [&](double x, double s) { return fc * b * x * (e - h0 + x / 2) + fy * asp * ep - s * as * e; };
  // σs = fy: 0.5 fc b x² + fc b (e − h0) x + fy (A's e' − As e) = 0.
  const double qa = 0.5 * fc * b, qb = fc * b * (e - h0), qc = fy * (asp * ep - as * e);
  const double disc = qb * qb - 4 * qa * qc;
  const double x1 = disc < 0 ? -1 : (-qb + std::sqrt(disc)) / (2 * qa);
  if (disc < 0 || x1 <= 2 * a) return {disc < 0 ? -1 : x1, fy * as * (h0 - a) / ep / 1000};
  if (x1 <= xib * h0) return {x1, (fc * b * x1 + fy * (asp - as)) / 1000};
  double lo = xib * h0, hi = 3 * h;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (moment_about_force(mid, sigma(mid)) < 0 ? lo : hi) = mid;
  }
  double x = 0.5 * (lo + hi);
  double nu = fc * b * x + fy * asp - sigma(x) * as;
  if (x > h) {
    x = h;
    nu = std::min(fc * b * h + fy * asp - sigma(h) * as, (fc * b * h * (h0 - h / 2) + fy * asp * (h0 - a)) / e);
  }
  const double fcbh = fc * b * h, er = h / 2 - a - (e0 - ea);
  if (nu > fcbh && er > 0) nu = std::min(nu, std::max(fcbh, (fcbh * (h0 - h / 2) + fy * as * (h0 - a)) / er));
  return {x, nu / 1000};
}

Expected209 by_the_clause(double as, double asp, double e0) {
  const Expected209 in = in_the_plane(as, asp, e0);
  const double area = 400.0 * 600.0, bars = as + asp;
  const double out = 0.9 * (14.3 * (bars > 0.03 * area ? area - bars : area) + 360 * bars) / 1000;
  return out < in.nu ? Expected209{-1, out} : in;
}

// The x and Nu of the result line "x=…mm, Nu=…kN" (x −1 where the line has none).
Expected209 shown_result(const std::string& transcript) {
  const std::size_t at = transcript.find("1025: ");
  if (at == std::string::npos) return {-2, -1};
  const std::string line = transcript.substr(at + 6, transcript.find('\n', at) - at - 6);
  Expected209 r{-1, -1};
  if (line.starts_with("x=")) r.x = std::stod(line.substr(2));
  const std::size_t n = line.find("Nu=");
  if (n != std::string::npos) r.nu = std::stod(line.substr(n + 3));
  return r;
}

struct Spread209 {
  const char* name;
  const char *as, *asp, *e0;
};

const Spread209 kSpread209[] = {
    {"x below 2a'", "1500", "1000", "2000"},
    {"large", "1500", "1000", "400"},
    {"just below xi_b h0", "1500", "1000", "315"},
    {"just above xi_b h0", "1500", "1000", "310"},
    {"small", "1500", "1000", "150"},
    {"small, e0 10", "1500", "1000", "10"},
    {"equal bars, small", "3000", "3000", "400"},
    {"far bars heavy", "4000", "1000", "150"},
    {"x just below h", "400", "4000", "50"},
    {"x held to h", "400", "4000", "40"},
    {"x held to h, reverse failure", "400", "4000", "5"},
    {"reverse failure below h", "400", "4000", "80"},
    {"no depth where A's yields", "200", "3000", "300"},
};

void spread_case(const Spread209& c) {
  const ProgramRun run = run_in_process(typed({209, 600, 2000, 3, 2, c.as, c.asp, c.e0, "0.5"}));
  const Expected209 want = by_the_clause(std::stod(c.as), std::stod(c.asp), std::stod(c.e0));
  const Expected209 got = shown_result(run.transcript);
  if (want.x < 0) {
    EXPECT_EQ(got.x, -1) << run.transcript;
  } else {
    EXPECT_NEAR(got.x, want.x, 0.06) << run.transcript;
  }
  EXPECT_NEAR(got.nu, want.nu, 0.02 + 1.0e-5 * want.nu) << run.transcript;
}

ZOQ_CASE_TESTS(CompressionCheckByTheClause, AcrossXiBAndH, kSpread209, spread_case);

// ------------------------------------------------------------------ 210 by the clause

// Mu of 210 worked from GB 50010 independently of the module: 400 wide, a 40, lc 6000,
// M1/M2 1 (Cm 1), bars of 400 (fy = f'y 360, Es 2.0E5). fc of Table 4.1.4-1; α1, β1 and εcu
// of 6.2.6; ξb 0.518 to C50, 6.2.7-1 above. Seismic: γRE of Table 11.1.6 (0.75 below an axial
// ratio of 0.15, 0.8 from it) divides the capacity, so the section's two equations carry
// γRE N (11.1.6), and the type goes by γRE N against Nb. Large: x from the force equation,
// e from the moments about As (6.2.17), or about A's where x ≤ 2a' (6.2.14); small: the x
// where α1 fc b x + f'y A's − σs As = γRE N with σs of 6.2.8-3 within ±fy, found by
// bisection; beyond h not even the whole section carries the force. Before both, the column
// as an axial member out of the plane (6.2.17 with 6.2.15): γRE N not above 0.9φ(fc A + f'y
// (As + A's)) with φ of lc/b of Table 6.2.15 and A less the bars past 3 %, else no moment.
// Then e0 = e − h/2 +
// a − ea (its absolute value where the force passes the centroid, 0 within ea), M = N e0,
// and M2 from M = Cm ηns M2 with ηns of 6.2.4 at the design N (ζc 1 for the large type as
// the check takes it, on the safe side; min(1, 0.5 fc A/N) for the small), by bisection;
// Mu the smaller of M2 and M.
struct Spread210 {
  const char* name;
  int h, grade;
  const char *as, *asp, *n;
  bool seismic = false;
};

struct Expected210 {
  bool carried = true;  // false: beyond h, `value` is the force at x = h (kN)
  double value = 0;     // Mu, kN·m
  bool axial = false;   // not carried as an axial member, `value` its capacity (kN)
};

Expected210 moment_by_the_clause(const Spread210& c) {
  const double b = 400, h = c.h, a = 40, h0 = h - a, lc = 6000, fy = 360, es = 2.0e5, ea = std::max(h / 30, 20.0);
  const double fc = c.grade == 30 ? 14.3 : c.grade == 50 ? 23.1 : 27.5;
  const double over = std::max(c.grade - 50, 0);
  const double alpha1 = 1 - 0.002 * over, beta1 = 0.8 - 0.002 * over, ecu = 0.0033 - 1.0e-5 * over;
  const double xib = c.grade <= 50 ? 0.518 : beta1 / (1 + fy / (es * ecu));
  const double as = std::stod(c.as), asp = std::stod(c.asp), n = 1000 * std::stod(c.n);
  const double gamma = c.seismic ? (n / (fc * b * h) >= 0.15 ? 0.8 : 0.75) : 1.0;
  const double ns = gamma * n;  // what the section's equations carry
  auto sigma = [&](double x) { return std::clamp(fy * (x / h0 - beta1) / (xib - beta1), -fy, fy); };
  auto force = [&](double x) { return alpha1 * fc * b * x + fy * asp - sigma(x) * as; };
  auto about_as = [&](double x) { return alpha1 * fc * b * x * (h0 - x / 2) + fy * asp * (h0 - a); };
  // φ of lc/b = 15 (Table 6.2.15: 0.92 at 14, 0.87 at 16).
  const double phi = 0.92 - 0.05 * (lc / b - 14) / 2;
  const double bars = as + asp;
  const double axial = 0.9 * phi * (fc * (bars > 0.03 * b * h ? b * h - bars : b * h) + fy * bars);
  if (ns > axial) return {false, axial / 1000, true};
  const double nb = alpha1 * fc * b * h0 * xib + fy * (asp - as);
  const bool large = ns <= nb;
  double e0 = 0;
  if (large) {
    const double x = (ns + fy * (as - asp)) / (alpha1 * fc * b);
    e0 = x <= 2 * a ? fy * as * (h0 - a) / ns + h / 2 - a - ea : about_as(x) / ns + a - h / 2 - ea;
  } else {
    double lo = xib * h0, hi = 3 * h;
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (lo + hi);
      (force(mid) < ns ? lo : hi) = mid;
    }
    const double x = 0.5 * (lo + hi);
    if (x > h + 1.0e-6) return {false, force(h) / 1000};
    const double ei = std::fabs(about_as(x) / ns - h / 2 + a);
    e0 = ei < ea ? 0 : ei - ea;
  }
  const double m = n * e0;
  if (m <= 0) return {true, 0};
  const double zc = large ? 1.0 : std::min(1.0, 0.5 * fc * b * h / n);
  auto section = [&](double m2) { return m2 * (1 + h0 * (lc / h) * (lc / h) * zc / (1300 * (m2 / n + ea))); };
  double lo = 0, hi = m;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (section(mid) < m ? lo : hi) = mid;
  }
  return {true, std::min(0.5 * (lo + hi), m) / 1.0e6};
}

const Spread210 kSpread210[] = {
    {"large, N below Nb", 600, 30, "1500", "1500", "1600"},
    {"small, N above Nb", 600, 30, "1500", "1500", "1700"},
    {"seismic large", 600, 30, "1500", "1500", "800", true},
    {"seismic, gamma N below Nb and N above", 600, 30, "1500", "1500", "2000", true},
    {"seismic small", 600, 30, "1500", "1500", "2500", true},
    {"small at C50", 600, 50, "1500", "1500", "4000"},
    {"small at C60", 600, 60, "1500", "1500", "4000"},
    {"sigma_s held to -f'y, x below h", 400, 30, "500", "3000", "3500"},
    {"x just below h", 400, 30, "500", "3000", "3545"},
    {"x at h", 400, 30, "500", "3000", "3548"},
    {"x just beyond h", 400, 30, "500", "3000", "3550"},
    {"x far beyond h", 600, 30, "1500", "1000", "5000"},
};

void spread_case_210(const Spread210& c) {
  const int grade_position = c.grade == 30 ? 3 : c.grade == 50 ? 7 : 9;
  const ProgramRun run =
      run_in_process(typed({210, c.h, 6000, grade_position, 2, c.as, c.asp, c.n, "1.0", c.seismic}));
  const Expected210 want = moment_by_the_clause(c);
  const std::size_t at = run.transcript.find("1025: ");
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const std::string line = run.transcript.substr(at + 6, run.transcript.find('\n', at) - at - 6);
  if (!want.carried) {
    EXPECT_TRUE(has(line, want.axial ? "轴压承载力不足" : "不能承受该轴力")) << line;
    const std::size_t nu = line.find("Nu=");
    ASSERT_NE(nu, std::string::npos) << line;
    EXPECT_NEAR(std::stod(line.substr(nu + 3)), want.value, 0.02) << line;
    return;
  }
  const std::size_t mu = line.find("Mu=");
  ASSERT_NE(mu, std::string::npos) << line;
  EXPECT_NEAR(std::stod(line.substr(mu + 3)), want.value, 0.02 + 2.0e-5 * want.value) << run.transcript;
}

ZOQ_CASE_TESTS(MomentCheckByTheClause, AcrossNbHAndGrades, kSpread210, spread_case_210);

TEST(CompressionCheckDialog, FromTheMenusThroughCalculateToTheViewItems) {
  for (const auto& [module, view, title, report] :
       {std::tuple{209, 40192, "ZOQ-209矩形截面柱单向偏心受压复核（已知e0求N）", "单偏压柱复核轴力.out"},
        std::tuple{210, 40195, "ZOQ-210矩形截面柱单向偏心受压复核（已知N求Mu）", "单偏压柱复核弯矩.out"}}) {
    SCOPED_TRACE(module);
    const Input in{module, 600, 4000, 3, 2, "1500", "1000", module == 209 ? "400" : "800", "0.5"};
    ProgramRun run = run_program(Script()
                                     .menu(module == 209 ? 40191 : 40194)
                                     .raw("print title")
                                     .raw("print 1008")
                                     .raw("print 1057")
                                     .raw("print state 1060")
                                     .str() +
                                 fields(in) + "button 1124\nprint size\nbutton 2\nmenu " + std::to_string(view) +
                                 "\nprint window\nclose child\n");
    ASSERT_EQ(run.status, 0) << run.transcript;
    expect_shows(run.transcript, {title, module == 209 ? "1008: e0/mm\n" : "1008: N（kN）\n", "1057: 3000\n",
                                  module == 209 ? "state 1060: 3\n" : "state 1060: 1\n", "size: 300\n"});
    EXPECT_TRUE(has(run.transcript, std::string("window: 查看详细结果：") + report)) << run.transcript;
  }
}

}  // namespace
}  // namespace zoq::test::compression_check_test

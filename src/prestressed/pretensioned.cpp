// Module 1504, the pretensioned beam or slab: the calculation ZOQ1504P in its numbered
// steps and the registry row: steps 1 to 3 here, steps 4 to 7 and the verdict in
// pretensioned_checks.cpp, the dialog in pretensioned_dialog.cpp.
#include "prestressed/pretensioned.h"

#include <algorithm>

#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/compaction.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "prestressed/prestress_lists.h"
#include "shared/bar_rules.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// ------------------------------------------------------------------ entry

// The first brief line, the book header with the section, and the echo of the inputs.
void entry(const Pc3Vars& v, PretensionedState& s) {
  // Opens both outputs of the run: the short report and the LaTeX calculation book. The material
  // values are copied into s here, so the later steps read them from s instead of looking them up
  // again.
  Unit& report = brief_report();
  Unit& book = calc_book();
  const Materials m = Materials::compressive(v.ICS).characteristic().modulus().bars(v.ISS);
  s.fcu = m.fcu;
  s.fc = m.fc;
  s.ftk = m.ftk;
  s.fy = m.fy;
  s.Ec = m.Ec;
  s.fck = m.fck;
  s.Es = m.Es;
  s.alpha1 = m.alpha1;
  s.beta1 = m.beta1;
  // JSS is the one key of the tendon steel: fptk is found from it here, fpy and f'py further down,
  // and it is also printed as the strength grade of the strand.
  s.fptk = fptk_of(v.JSS);
  // The modular ratio multiplies tendon steel into equivalent concrete in A0, y0 and I0. With Ep =
  // 195000 and Ec = 32500 it is 6.00. Ec must be non-zero, so the material lookup has to come
  // first.
  s.alpha_ep = v.EP / s.Ec;
  // Mended: the ordinary bars were transformed with Ep / Ec; their own modulus Es is
  // that of GB 50010 table 4.2.5 (10.1.6: αE of each kind of steel).
  s.alpha_es = s.Es / s.Ec;

  report << " b=" << widened(4, v.IB) << ";h=" << widened(4, v.IH) << ";a=" << widened(3, v.IA) << "mm,弯矩M="
         << widened(8, 1, v.XM) << ",Mk=" << widened(8, 1, v.XMK) << "kN·m" << endl;
  // The header and the section figure have to reach the book before its first text line; the brief
  // line above goes to the other output and is not bound by this order.
  TEXHEADR(1504, "zoq1504.pdf", "先张法PC梁板复核");
  TEXFIGI(4, v.IB, v.IH, v.IBF, static_cast<int>(v.HF), v.IBB, static_cast<int>(v.HFA + 0.5f));
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  s.fpy = GETFPY(v.JSS);
  s.fpyp = GETFPYB(v.JSS);
  report << " C" << widened(2, v.ICS) << ";Fpy=" << widened(5, 0, s.fpy) << "MPa;ψ=" << widened(4, 2, v.PSI) << ";A\"p="
         << widened(7, 2, v.APB) << ";Ap=" << widened(7, 2, v.ARP) << endl;
  // In the printed names the mark " stands for the prime of the upper side: IBB and HFA are the
  // top flange b'f × h'f, IBF and HF the bottom flange bf × hf, as the lever arms in centroid
  // confirm.
  book << "截面尺寸$b=" << widened(5, v.IB) << R"(,\ h=)" << widened(5, v.IH) << R"(,\ b"_f=)" << widened(5, v.IBB)
       << R"(,\ h"_f=)" << widened(5, 1, v.HFA) << R"(,\ b_f=)" << widened(5, v.IBF) << R"(,\ h_f=)"
       << widened(5, 1, v.HF) << R"(mm$\\[9pt])" << endl;
  // Mended: ap was echoed as F4.1, asterisks for any ap of 100 mm or more.
  book << "纵筋到截面近边的距离$a_p=" << widened(6, 1, v.AD) << R"(,\ a"_p=)" << widened(3, v.IAPB) << R"(,\ a_s=)"
       << widened(3, v.IA) << R"(,\ a"_s=)" << widened(3, v.IAB) << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << widened(2, v.ICS) << R"(,\ 预应力钢绞线)" << widened(4, v.JSS) << R"($MPa$,\ 张拉控制应力比$\psi=)"
       << widened(4, 2, v.PSI) << R"($\\[9pt])" << endl;
  book << "$A_p=" << widened(8, 2, v.ARP) << R"(,\ A"_p=)" << widened(8, 2, v.APB) << R"(,\ A_s=)"
       << widened(7, 1, v.AS) << R"(,\ A"_s=)" << widened(7, 1, v.ASB) << R"(mm^2$,\ 受弯构件计算长度$l_0=)"
       << widened(7, 3, v.XL) << R"(m$\\[9pt])" << endl;
  book << "弯矩:设计值$M=" << widened(8, 2, v.XM) << R"($,\ 标准值$M_k=)" << widened(8, 2, v.XMK) << R"($,\ 准永久值$M_q=)"
       << widened(11, 2, v.XMQ) << R"(kN\bullet m$\\[9pt])" << endl;
  book << "筋的张拉长度$l=" << widened(8, 2, v.XLENG) << R"(m$,\ 锚具变形和预应力筋内缩值$a=)" << widened(2, v.NA)
       << R"(mm$,\ 加热养护温差$\Delta t=)" << widened(2, v.IT) << R"($度\\[9pt])" << endl;
  // CS is the share η of the relaxation that takes place before release, and SCC the ratio β of
  // the strength at release to the grade. CS splits σl4 between the two groups of losses; SCC
  // scales the concrete limits and the shrinkage loss of step 3.
  book << R"(预应力钢筋应力松弛比$\zeta$=)" << widened(7, 5, v.DELT) << R"(;\ 放张前松驰损失比$\eta=$)" << widened(4, 2, v.CS)
       << R"(;\ 放张时混凝土强度达到设计强度比$\beta=$)" << widened(5, 2, v.SCC) << R"(\\[9pt])" << endl;
  book << "下部钢筋的等效直径$d_{eq}=" << widened(6, 2, v.DEQ) << R"(mm$,\ 下部纵向钢筋保护层厚度$c_s=)" << widened(2, v.IC)
       << R"(mm$\\[9pt])" << endl;
  // The cover of the lower bars against their diameter (GB 50010 8.2.1-1), deq of the
  // lower steel the one diameter given: a − deq/2 of the bars As places no bar where As
  // is none, and the tendons' ap is no cover of a bar of known diameter.
  s.cover_note = cover_of_the_bars(v.IC, 0, v.DEQ);
  // The release strength βfcu against 75 % of the grade (GB 50010 10.1.4, 宜).
  transfer_strength_reminder(Line() << R"(\beta f_{cu}=)" << widened(4, 2, v.SCC) << R"(\times)" << widened(2, v.ICS) << "=",
                             Line() << "βFcu=" << widened(4, 2, v.SCC) << "×" << widened(2, v.ICS) << "=",
                             v.SCC * s.fcu, v.ICS);
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  // The release checks of step 3 add to this count, one for each tendon level or face that fails,
  // so it has to be zero before they run.
  s.failures = 0;
}

// ------------------------------------------------------------------ step 1

// ① the modular ratios, ② hb and Ac, ③ A0.
void section_areas(const Pc3Vars& v, PretensionedState& s) {
  // Works from entry's modular ratios and leaves hb, Ac and A0 in s. centroid and second_moment
  // both need hb and centroid divides by A0, so this step comes before them.
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 1)截面几何特性计算" << endl;
  report << " ①预应力钢筋与混凝土弹性模量之比αEp=" << widened(4, 2, s.alpha_ep) << endl;
  report << " 普通钢筋与混凝土弹性模量之比αEs=" << widened(4, 2, s.alpha_es) << endl;
  book << R"(1)截面几何特性计算\\[5pt])" << endl;
  book << R"(①预应力钢筋与混凝土弹性模量之比\\[5pt])" << endl;
  book << R"($\alpha_{Ep}=\frac{E_p}{E_c}=\frac{)" << widened(8, 0, v.EP) << "}{" << widened(7, 0, s.Ec) << "}="
       << widened(4, 2, s.alpha_ep) << R"($\\[9pt])" << endl;
  book << R"(普通钢筋与混凝土弹性模量之比\\[5pt])" << endl;
  book << R"($\alpha_{Es}=\frac{E_s}{E_c}=\frac{)" << widened(8, 0, s.Es) << "}{" << widened(7, 0, s.Ec) << "}="
       << widened(4, 2, s.alpha_es) << R"($\\[9pt])" << endl;

  report << " ②混凝土截面面积Ac" << endl;
  book << R"(②混凝土截面面积\\[5pt])" << endl;
  // The web is what remains of the height between the flanges: h = 800 with h'f = 120 and hf = 0
  // gives hb = 680. A flange of zero height drops out of the sums, so a rectangle needs no case of
  // its own. The two flange heights together must not exceed h.
  s.hb = real(v.IH) - v.HFA - v.HF;
  book << R"(令\ $h_b=h-h"_f-h_f=)" << widened(4, v.IH) << "-" << widened(5, 1, v.HFA) << "-" << widened(5, 1, v.HF)
       << "=" << widened(6, 1, s.hb) << R"(mm$\\[9pt])" << endl;
  // Ac is net concrete: the three rectangles less the area of all four steels. For 300 × 800
  // without flanges, 600 mm² of tendons and 1500 mm² of bars it is 240000 − 600 − 1500 = 237900
  // mm².
  s.Ac = real(v.IBB) * v.HFA + real(v.IB) * s.hb + real(v.IBF) * v.HF - v.ARP - v.APB - v.AS - v.ASB;
  book << R"($A_c=b"_fh"_f+bh_b+b_fh_f-A_p-A"_p-A_s-A"_s$\\[9pt])" << endl;
  book << "$=" << widened(4, v.IBB) << R"(\times)" << widened(5, 1, v.HFA) << "+" << widened(4, v.IB) << R"(\times)"
       << widened(6, 1, s.hb) << "+" << widened(4, v.IBF) << R"(\times)" << widened(5, 1, v.HF) << "-"
       << widened(7, 2, v.ARP) << "-" << widened(7, 2, v.APB) << "-" << widened(7, 1, v.AS) << "-"
       << widened(7, 1, v.ASB) << "=" << widened(9, 0, s.Ac) << R"(mm^2$\\[9pt])" << endl;
  // Mended: the line left out the bars As and A"s that Ac is net of ("300× 800.0- 600.00-
  // 0.00= 237900.", whose numbers give 239400); they stand as in the book.
  report << R"( Ac=B"f×H"f+B×(H-H"f-Hf)+Bf×Hf-Ap-A"p-As-A"s=)" << widened(4, v.IBB) << "×" << widened(5, 1, v.HFA)
         << "+" << widened(4, v.IB) << "×" << widened(7, 1, s.hb) << "+" << widened(4, v.IBF) << "×"
         << widened(5, 1, v.HF) << "-" << widened(7, 2, v.ARP) << "-" << widened(7, 2, v.APB) << "-"
         << widened(7, 1, v.AS) << "-" << widened(7, 1, v.ASB) << "=" << widened(9, 0, s.Ac) << "mm^2" << endl;

  book << R"(③换算截面面积\\[5pt])" << endl;
  report << " ③换算截面面积" << endl;
  // Because Ac is already net of the steel, each steel comes in here with its full ratio αE, not
  // αE − 1. With both ratios 6, 237900 + 6 × 600 + 6 × 1500 = 250500 mm², the same as the gross
  // 240000 + 5 × 2100. Changing one of the two conventions alone would count the steel's own area
  // wrongly.
  s.A0 = s.Ac + s.alpha_ep * (v.ARP + v.APB) + s.alpha_es * (v.AS + v.ASB);
  book << R"($A_0=A_c+\alpha_{Ep}(A_p+A"_p)+\alpha_{Es}(A_s+A"_s)$\\[9pt])" << endl;
  book << "$=" << widened(9, 0, s.Ac) << "+" << widened(4, 2, s.alpha_ep) << R"(\times()" << widened(7, 2, v.ARP) << "+"
       << widened(7, 2, v.APB) << ")+" << widened(4, 2, s.alpha_es) << R"(\times()" << widened(7, 1, v.AS) << "+"
       << widened(7, 1, v.ASB) << ")=" << widened(9, 0, s.A0) << R"(mm^2$\\[9pt])" << endl;
  report << R"( A0=Ac+αEp×(Ap+A"p)+αEs×(As+A"s)=)" << widened(9, 0, s.Ac) << "+" << widened(4, 2, s.alpha_ep) << "×("
         << widened(7, 2, v.ARP) << "+" << widened(7, 2, v.APB) << ")+" << widened(4, 2, s.alpha_es) << "×("
         << widened(7, 1, v.AS) << "+" << widened(7, 1, v.ASB) << ")=" << widened(9, 0, s.A0) << "mm^2" << endl;
}

// ④ h0 and the centroid y0, y'0.
void centroid(const Pc3Vars& v, PretensionedState& s) {
  // Finds the centroid by moments about the bottom face, then the distance of each steel from it.
  // It needs hb, A0 and both modular ratios from the earlier steps, and the h0 formula needs some
  // lower steel, since Ap + As is its divisor.
  Unit& book = calc_book();
  const float h = real(v.IH);
  // The depth to the resultant of the lower tendons and bars, for steps 5 to 7.
  s.h0 = h - (v.ARP * v.AD + v.AS * real(v.IA)) / (v.ARP + v.AS);
  // For h0, 600 mm² of tendons at 60 mm and 1500 mm² of bars at 40 mm have their resultant at
  // (36000 + 60000) / 2100 = 45.7 mm, so h = 800 gives h0 = 754.3 mm. Areas are the weights, not
  // forces.
  book << R"(④换算截面重心至截面下边缘、上边缘距离\\[5pt])" << endl;
  book << R"(下部预应力筋和非预应力筋合力点距底边距离\\[5pt])" << endl;

  // Each concrete part is its gross area times the height of its own centre above the bottom face;
  // the steel is not deducted from these rectangles.
  const float top = real(v.IBB) * v.HFA * (h - v.HFA / 2.0f);
  const float web = real(v.IB) * s.hb * (v.HF + s.hb / 2.0f);
  const float bottom = real(v.IBF) * v.HF * v.HF / 2.0f;
  // The rectangles already count the steel's place as concrete, so only the surplus αE − 1 is
  // added here. AD is measured from the bottom face and IAPB from the top one, hence h − a'p for
  // the upper tendons.
  const float tendons = (s.alpha_ep - 1.0f) * (v.ARP * v.AD + v.APB * (h - real(v.IAPB)));
  const float bars = (s.alpha_es - 1.0f) * (v.AS * real(v.IA) + v.ASB * (h - real(v.IAB)));
  // Example: 300 × 800, no flanges, Ap = 600 at 60 mm, αEp = 6, no other steel. The web gives
  // 96000000, the tendons 5 × 36000 = 180000, A0 is 243000, so y0 = 96180000 / 243000 = 395.8 mm
  // and y'0 = 404.2 mm.
  s.y0 = (top + web + bottom + tendons + bars) / s.A0;
  s.y0p = h - s.y0;
  book << R"(\begin{small})" << endl;
  book << R"($y_0=\frac{b"_fh"_f(h-h"_f/2)+bh_b(h_f+h_b/2)+)"
       << R"(b_fh_f^2/2+(\alpha_{Ep}-1)[A_pa_p+A"_p(h-a"_p)]+(\alpha_{Es}-1)[A_sa_s+A"_s(h-a"_s)]}{A_0}$\\[9pt])"
       << endl;
  book << R"(\end{small})" << endl;
  book << R"($=\frac{)" << widened(4, v.IBB) << R"(\times)" << widened(5, 1, v.HFA) << R"(\times()" << widened(4, v.IH)
       << "-" << widened(5, 1, v.HFA) << "/2)+" << widened(4, v.IB) << R"(\times)" << widened(6, 1, s.hb)
       << R"(\times()" << widened(5, 1, v.HF) << "+" << widened(6, 1, s.hb) << "/2)}{" << widened(9, 0, s.A0)
       << R"(}$\\[9pt])" << endl;
  // The bottom flange and the tendons over A0, then the bars over A0 on a line of their
  // own: the three fractions on two lines ran past the text's edge.
  book << R"($+\frac{)" << widened(4, v.IBF) << R"(\times)" << widened(5, 1, v.HF) << "^2/2+"
       << widened(4, 2, s.alpha_ep - 1.0f) << R"(\times[)" << widened(7, 2, v.ARP) << R"(\times)" << widened(5, 1, v.AD)
       << "+" << widened(7, 2, v.APB) << R"(\times()" << widened(4, v.IH) << "-" << widened(3, v.IAPB) << ")]}{"
       << widened(9, 0, s.A0) << R"(}$\\[9pt])" << endl;
  book << R"($+\frac{)" << widened(4, 2, s.alpha_es - 1.0f) << R"(\times[)" << widened(7, 1, v.AS) << R"(\times)"
       << widened(3, v.IA) << "+" << widened(7, 1, v.ASB) << R"(\times()" << widened(4, v.IH) << "-" << widened(3, v.IAB)
       << ")]}{" << widened(9, 0, s.A0) << "}=" << widened(7, 1, s.y0) << R"(mm$\\[9pt])" << endl;
  book << R"($y^’_0=h-y_0=)" << widened(4, v.IH) << "-" << widened(7, 1, s.y0) << "=" << widened(7, 1, s.y0p)
       << R"(mm$\\[9pt])" << endl;
  brief_report() << " y0=" << widened(7, 1, s.y0) << "; y\"0=" << widened(7, 1, s.y0p) << "mm" << endl;
  // Distances from the centroid to the four steels, the lower ones positive downwards and the
  // upper ones positive upwards. In the example yp = 395.8 − 60 = 335.8 mm. The second moment, the
  // release moment and the tendon stresses rely on these signs.
  s.yp = s.y0 - v.AD;
  s.ypp = s.y0p - real(v.IAPB);
  s.ys = s.y0 - real(v.IA);
  s.ysp = s.y0p - real(v.IAB);
}

// ⑤ I0 and ⑥ W0.
void second_moment(const Pc3Vars& v, PretensionedState& s) {
  // Sums I0 by the parallel axis theorem about the centroid just found, so y0, y'0 and the four
  // steel distances must be set. It adds the own second moment of the three rectangles, while the
  // steels count by their area and distance alone.
  Unit& book = calc_book();
  const float bfa = real(v.IBB);
  const float b = real(v.IB);
  const float bf = real(v.IBF);
  const float ep1 = s.alpha_ep - 1.0f;
  const float es1 = s.alpha_es - 1.0f;
  // Centre distances of top flange, web and bottom flange from the centroid. The web's may be
  // negative when its centre lies above the centroid; this does no harm because each distance is
  // squared.
  const float dt = s.y0p - v.HFA / 2.0f;
  const float dw = s.y0p - v.HFA - s.hb / 2.0f;
  const float db = s.y0 - v.HF / 2.0f;
  // In the 300 × 800 example the web gives 12.8e9, its shift of 4.2 mm about 4.2e6, and the
  // tendons 5 × 600 × 335.8² = 0.338e9, so I0 is about 13.14e9 mm⁴. As in centroid the concrete is
  // gross and the steel enters with αE − 1.
  s.I0 = bfa * v.HFA * v.HFA * v.HFA / 12.0f + bfa * v.HFA * dt * dt + b * s.hb * s.hb * s.hb / 12.0f +
         b * s.hb * dw * dw + bf * v.HF * v.HF * v.HF / 12.0f + bf * v.HF * db * db +
         ep1 * (v.ARP * s.yp * s.yp + v.APB * s.ypp * s.ypp) + es1 * (v.AS * s.ys * s.ys + v.ASB * s.ysp * s.ysp);
  // The same sum again in double, for the printed figure only. A float holds about seven
  // significant digits, while 300 × 800³ / 12 = 12800000000 has eleven. The stresses go on using
  // the float I0, so a term added to one sum must be added to the other.
  const auto own = [](double width, double height) { return width * height * height * height / 12.0; };
  const auto arm = [](double area, double d) { return area * d * d; };
  const double hfa = v.HFA, hb = s.hb, hf = v.HF;
  s.I0_shown = exact_where_long(
      12, 0, s.I0,
      own(v.IBB, hfa) + arm(v.IBB * hfa, dt) + own(v.IB, hb) + arm(v.IB * hb, dw) + own(v.IBF, hf) + arm(v.IBF * hf, db) +
          static_cast<double>(ep1) * (arm(v.ARP, s.yp) + arm(v.APB, s.ypp)) +
          static_cast<double>(es1) * (arm(v.AS, s.ys) + arm(v.ASB, s.ysp)));
  book << R"(⑤换算截面惯性矩\\[5pt])" << endl;
  book << R"($I_0=\frac{1}{12}\times)" << widened(4, v.IBB) << R"(\times)" << widened(5, 1, v.HFA) << "^3+"
       << widened(4, v.IBB) << R"(\times)" << widened(5, 1, v.HFA) << R"(\times()" << widened(7, 1, s.y0p) << "-"
       << widened(5, 1, v.HFA) << R"(/2)^2$\\[9pt])" << endl;
  book << R"($+\frac{1}{12}\times)" << widened(4, v.IB) << R"(\times)" << widened(6, 1, s.hb) << "^3+"
       << widened(4, v.IB) << R"(\times)" << widened(6, 1, s.hb) << R"(\times()" << widened(7, 1, s.y0p) << "-"
       << widened(5, 1, v.HFA) << "-" << widened(6, 1, s.hb) << R"(/2)^2$\\[9pt])" << endl;
  book << R"($+\frac{1}{12}\times)" << widened(4, v.IBF) << R"(\times)" << widened(5, 1, v.HF) << "^3+"
       << widened(4, v.IBF) << R"(\times)" << widened(5, 1, v.HF) << R"(\times()" << widened(7, 1, s.y0) << "-"
       << widened(5, 1, v.HF) << R"(/2)^2$\\[9pt])" << endl;
  // The tendon terms are held back in a Line because their ending depends on the bars: they either
  // close the formula with the result or leave it open for one more line.
  Line tendons;
  tendons << "$+" << widened(5, 2, ep1) << R"(\times)" << widened(7, 2, v.ARP) << R"(\times()" << widened(7, 1, s.y0)
          << "-" << widened(5, 1, v.AD) << ")^2+" << widened(7, 2, ep1) << R"(\times)" << widened(7, 2, v.APB)
          << R"(\times()" << widened(6, 1, s.y0p) << "-" << widened(3, v.IAPB) << ")^2";
  // Without ordinary bars, meaning both areas under 0.1 mm², their terms would print as zeros, so
  // the result follows the tendons directly. Only the printing branches; I0 itself has been summed
  // in full above.
  if (v.AS < 0.1f && v.ASB < 0.1f) {
    book << tendons << "=" << widened_exact(12, 0, s.I0, s.I0_shown) << R"(mm^4$\\[9pt])" << endl;
  } else {
    book << tendons << R"($\\[9pt])" << endl;
    book << "$+" << widened(5, 2, es1) << R"(\times)" << widened(7, 1, v.AS) << R"(\times()" << widened(7, 1, s.y0)
         << "-" << widened(3, v.IA) << ")^2+" << widened(5, 2, es1) << R"(\times)" << widened(7, 1, v.ASB)
         << R"(\times()" << widened(6, 1, s.y0p) << "-" << widened(3, v.IAB) << ")^2=" << widened_exact(12, 0, s.I0, s.I0_shown)
         << R"(mm^4$\\[9pt])" << endl;
  }
  // The modulus belongs to the bottom face, since y0 is measured from there. With I0 = 13.14e9 and
  // y0 = 395.8 it is about 33.2e6 mm³.
  s.W0 = s.I0 / s.y0;
  book << R"(⑥换算截面抵抗矩\\[5pt])" << endl;
  // Mended: the section modulus was given in N/mm³; I0/y0 is in mm³.
  book << R"($W_0=\frac{I_0}{y_0}=\frac{)" << widened_exact(12, 0, s.I0, s.I0_shown) << "}{" << widened(5, 1, s.y0) << "}="
       << widened_exact(10, 0, s.W0, s.I0_shown / shown(5, 1, s.y0)) << R"(mm^3$\\[9pt])" << endl;
}

// ------------------------------------------------------------------ step 2

void control_stress(const Pc3Vars& v, PretensionedState& s) {
  // For example ψ = 0.75 and fptk = 1860 give σcon = 1395 N/mm². Nothing is tested here:
  // check_pretensioned_beam judges ψ right after this step, so the book shows the value even when
  // the run then stops.
  s.sigma_con = v.PSI * s.fptk;
  brief_report() << " 2)张拉控制应力计算" << endl;
  calc_book() << R"(2)张拉控制应力计算\\[5pt])" << endl;
  calc_book() << R"($\sigma_{con}=\psi f_{ptk}=)" << widened(4, 2, v.PSI) << R"(\times)" << widened(5, 0, s.fptk) << "="
              << widened(5, 0, s.sigma_con) << R"(MPa$\\[9pt])" << endl;
  brief_report() << " σcon=ψFptk=" << widened(4, 2, v.PSI) << "×" << widened(5, 0, s.fptk) << "="
                 << widened(5, 0, s.sigma_con) << "MPa" << endl;
}

// ------------------------------------------------------------------ step 3

// ① to ④: the first group of losses, before release. False when nothing of the
// control stress is left.
bool first_losses(const Pc3Vars& v, PretensionedState& s) {
  // Sums the losses that occur before the tendons are released and tells the caller whether any
  // prestress remains. One set of losses serves lower and upper tendons alike, since bed length,
  // temperature difference and control stress are common to both.
  Unit& report = brief_report();
  Unit& book = calc_book();
  // The bed length is given in metres and the draw-in NA in millimetres, so the length is
  // converted first. A draw-in of 5 mm on a 100 m bed with Ep = 195000 costs 5 × 195000 / 100000 =
  // 9.75 N/mm². The length must not be zero.
  const float length = 1000.0f * v.XLENG;
  const float l1 = real(v.NA) * v.EP / length;
  report << " 3)预应力损失值计算" << endl;
  report << " ①锚具变形损失" << endl;
  report << " σl1=(a/l)Es=(" << widened(3, v.NA) << "/" << widened(10, 0, length) << ")×" << widened(8, 0, v.EP) << "="
         << widened(7, 2, l1) << "MPa" << endl;
  book << R"(3)预应力损失值计算\\[5pt])" << endl;
  book << R"(①锚具变形损失\\[5pt])" << endl;
  book << R"($\sigma_{l1}=(a/l)E_p=()" << widened(3, v.NA) << "/" << widened(10, 0, length) << R"()\times)"
       << widened(8, 0, v.EP) << "=" << widened(7, 2, l1) << R"(MPa$\\[9pt])" << endl;

  // Two N/mm² are lost for each degree between the heated tendon and the bed: Δt = 20 gives 40
  // N/mm².
  const float l3 = 2.0f * real(v.IT);
  book << R"(②温差损失\\[5pt])" << endl;
  report << " ②温差损失" << endl;
  report << " σl3=2×△t=2×" << widened(3, v.IT) << "=" << widened(5, 0, l3) << "MPa" << endl;
  book << R"($\sigma_{l3}=2\Delta t=2\times)" << widened(3, v.IT) << "=" << widened(5, 0, l3) << R"(MPa$\\[9pt])"
       << endl;

  // Only the share η of the relaxation falls before release; later_losses adds the remaining 1 −
  // η. With η = 0.5, ζ = 0.035 and σcon = 1395 this part is 24.41 N/mm².
  const float l4 = v.CS * v.DELT * s.sigma_con;
  book << R"(③钢筋应力松弛损失\\[5pt])" << endl;
  report << " ③钢筋应力松弛损失" << endl;
  report << " σl4=η×ζ×σcon=" << widened(4, 2, v.CS) << "×" << widened(7, 5, v.DELT) << "×" << widened(5, 0, s.sigma_con)
         << "=" << widened(7, 2, l4) << "MPa" << endl;
  book << R"($\sigma_{l4}=\eta \zeta\sigma_{con}=)" << widened(4, 2, v.CS) << R"(\times)" << widened(7, 5, v.DELT)
       << R"(\times)" << widened(5, 0, s.sigma_con) << "=" << widened(6, 2, l4) << R"(MPa$\\[9pt])" << endl;

  // There is no σl2 in the sum. The examples above give 9.75 + 40 + 24.41 = 74.16 N/mm².
  s.sigma_lI = l1 + l3 + l4;
  book << R"(④第一批预应力损失$\sigma_{lI}=\sigma_{l1}+\sigma_{l3}+\sigma_{l4}=)" << widened(6, 2, l1) << "+"
       << widened(6, 2, l3) << "+" << widened(6, 2, l4) << "=" << widened(6, 2, s.sigma_lI) << R"(MPa$\\[9pt])" << endl;
  report << " ④第一批预应力损失σlI=σl1+σl3+σl4=" << widened(6, 2, l1) << "+" << widened(6, 2, l3) << "+" << widened(6, 2, l4)
         << "=" << widened(6, 2, s.sigma_lI) << "MPa" << endl;
  // Mended: losses that use up the control stress left no prestress, and the
  // eccentricity below divided by 0.
  if (s.sigma_lI >= s.sigma_con) {
    report << " σlI≥σcon,预应力已全部损失,无法计算！" << endl;
    book << R"($\sigma_{lI}\geq\sigma_{con}$,\ 预应力已全部损失,无法计算！\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, std::string("σlI≥σcon,预应力已全部损失,无法计算！") + pretensioned_notes(s, true));
    // False makes the caller skip all the remaining steps. Equality counts as failure too, because
    // a net stress of zero would make Np0I zero, and release_force divides by it.
    return false;
  }
  return true;
}

// ⑤ to ⑦: Np0I, yp, y'p and the moment Np0I·ep0I.
void release_force(const Pc3Vars& v, PretensionedState& s) {
  // Turns the stress left after the first losses into the force Np0I and its moment about the
  // centroid of the transformed section. It relies on first_losses having returned true, so that
  // the net stress is positive, and on some tendon area being present.
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float net = s.sigma_con - s.sigma_lI;
  book << R"(扣除第一批预应力损失后：\\[5pt])" << endl;
  report << " 扣除第一批预应力损失后：" << endl;
  // In the example (1395 − 74.16) × 600 = 792504 N. Lower and upper tendons carry the same net
  // stress, so one factor serves both areas.
  s.Np0I = net * (v.ARP + v.APB);
  report << " Np0I=(σcon-σlI)(Ap+A\"p)=(" << widened(5, 0, s.sigma_con) << "-" << widened(5, 1, s.sigma_lI) << ")×("
         << widened(7, 2, v.ARP) << "+" << widened(7, 2, v.APB) << ")=" << widened(12, 0, s.Np0I) << "N" << endl;
  book << R"($N_{p0I}=(\sigma_{con}-\sigma_{lI})(A_p+A"_p)=()" << widened(5, 0, s.sigma_con) << "-"
       << widened(5, 1, s.sigma_lI) << R"()\times()" << widened(7, 2, v.ARP) << "+" << widened(7, 2, v.APB) << ")="
       << widened(12, 0, s.Np0I) << R"(N$\\[9pt])" << endl;
  book << R"(预应力钢筋$A_p$、$A"_p$到换算截面形心的距离为：\\[5pt])" << endl;
  book << "$y_p=y_0-a_p=" << widened(6, 1, s.y0) << "-" << widened(5, 1, v.AD) << "=" << widened(7, 1, s.yp)
       << R"(mm,\ y"_p=y"_0-a"_p=)" << widened(4, v.IH) << "-" << widened(5, 1, s.y0) << "-" << widened(3, v.IAPB)
       << "=" << widened(7, 1, s.ypp) << R"(mm$\\[9pt])" << endl;
  // The upper tendons lie on the other side of the centroid, so their moment is subtracted. A
  // positive result adds compression at the bottom. With yp = 335.8 and no upper tendons it is
  // about 266.1e6 N·mm.
  s.Np0I_ep0I = net * (v.ARP * s.yp - v.APB * s.ypp);
  // The eccentricity is wanted only for the book; the stress formulas take the moment Np0I·ep0I
  // itself.
  const float ep0I = s.Np0I_ep0I / s.Np0I;
  book << R"($e_{p0I}=\frac{(\sigma_{con}-\sigma_{lI})A_py_p- (\sigma"_{con}-\sigma"_{lI})A"_py"_p}{N_{p0I}}$\\[9pt])"
       << endl;
  book << R"($=\frac{()" << widened(5, 0, s.sigma_con) << "-" << widened(5, 1, s.sigma_lI) << R"()\times)"
       << widened(7, 2, v.ARP) << R"(\times)" << widened(7, 1, s.yp) << "-(" << widened(5, 0, s.sigma_con) << "-"
       << widened(5, 1, s.sigma_lI) << R"()\times)" << widened(7, 2, v.APB) << R"(\times)" << widened(6, 1, s.ypp)
       << "}{" << widened(12, 0, s.Np0I) << "}=" << widened(7, 1, ep0I) << R"(mm$\\[9pt])" << endl;
  book << R"($N_{p0I}e_{p0I}=(\sigma_{con}-\sigma_{lI})(A_py_p-A"_py"_p)$\\[9pt])" << endl;
  book << "$=(" << widened(5, 0, s.sigma_con) << "-" << widened(5, 1, s.sigma_lI) << R"()\times()"
       << widened(7, 2, v.ARP) << R"(\times)" << widened(7, 1, s.yp) << "-" << widened(7, 2, v.APB) << R"(\times)"
       << widened(6, 1, s.ypp) << ")=" << widened(12, 0, s.Np0I_ep0I) << R"(N\bullet mm$\\[9pt])" << endl;
}

// The lines of a release check of the concrete against 0.5βfcu at a tendon level.
void tendon_level_check(const Pc3Vars& v, PretensionedState& s, float sigma, bool upper) {
  // The printed μ is the ratio SCC that entry introduces as β. For C40 and β = 0.75 the limit is
  // 0.5 × 0.75 × 40 = 15 N/mm². The test is one-sided: a negative stress, that is tension, is
  // below the limit here, and tension is judged at the faces in edge_stresses.
  const float limit = 0.5f * v.SCC * s.fcu;
  const char* name = upper ? "σ\"pc" : "σpc";
  if (sigma <= limit) {
    brief_report() << " " << name << "≤0.5μFcu=0.5×" << widened(4, 2, v.SCC) << "×" << widened(3, v.ICS) << "="
                   << widened(5, 2, limit) << "MPa,满足混凝土应力要求" << endl;
    calc_book() << (upper ? R"($\sigma^’_{pc}\leq 0.5\mu f_{cu}=0.5\times)" : R"($\sigma_{pc}\leq 0.5\mu f_{cu}=0.5\times)")
                << widened(4, 2, v.SCC) << R"(\times)" << widened(3, v.ICS) << "=" << widened(5, 2, limit)
                << R"($MPa,满足混凝土压应力要求\\[9pt])" << endl;
    return;
  }
  // A failed level is counted and flagged but does not stop the run: the remaining losses are
  // still worked out and printed.
  ++s.failures;
  s.release_failed = true;
  brief_report() << " " << name << ">0.5μFcu=0.5×" << widened(4, 2, v.SCC) << "×" << widened(3, v.ICS) << "="
                 << widened(5, 2, limit) << "MPa,不满足混凝土压应力要求" << endl;
  calc_book() << (upper ? R"($\sigma"_{pc}> 0.5\mu f_{cu}=0.5\times)" : R"($\sigma_{pc}> 0.5\mu f_{cu}=0.5\times)")
              << widened(4, 2, v.SCC) << R"(\times)" << widened(3, v.ICS) << "=" << widened(5, 2, limit)
              << R"($MPa,不满足混凝土压应力要求\\[9pt])" << endl;
}

// ⑧ to ⑩: σpc and σ'pc at the tendons, each against 0.5βfcu (GB 50010 10.2.5).
void tendon_level_stresses(const Pc3Vars& v, PretensionedState& s) {
  // Works out the concrete stress at each tendon level, compression positive, from axial force
  // plus bending. Both values stay in s because later_losses derives the shrinkage and creep loss
  // from them.
  Unit& book = calc_book();
  book << R"(受拉区、受压区预应力钢筋合力点处的混凝土法向应力为：\\[5pt])" << endl;
  const float axial = s.Np0I / s.A0;
  // Example: 792504 / 243000 = 3.26 from the force and 266.1e6 × 335.8 / 13.14e9 = 6.80 from the
  // moment give σpc = 10.06 N/mm², within the limit of 15 for C40 at β = 0.75.
  s.sigma_pc = axial + s.Np0I_ep0I * s.yp / s.I0;
  book << R"($\sigma_{pc}=\frac{N_{p0I}}{A_0}+\frac{N_{p0I}e_{p0I}}{I_0}y_p=)" << R"(\frac{)" << widened(12, 0, s.Np0I)
       << "}{" << widened(9, 0, s.A0) << R"(}+\frac{)" << widened(12, 0, s.Np0I_ep0I) << "}{" << widened_exact(12, 0, s.I0, s.I0_shown)
       << R"(}\times)" << widened(7, 1, s.yp) << "=" << widened(6, 2, s.sigma_pc) << R"(N/mm^2$\\[9pt])" << endl;
  tendon_level_check(v, s, s.sigma_pc, false);
  // Above the centroid the moment relieves the compression, hence the minus sign, and the result
  // may be negative. It is computed and checked at the depth a'p even when there are no upper
  // tendons.
  s.sigma_pcp = axial - s.Np0I_ep0I * s.ypp / s.I0;
  book << R"($\sigma"_{pc}=\frac{N_{p0I}}{A_0}-\frac{N_{p0I}e_{p0I}}{I_0}y"_p=)" << R"(\frac{)"
       << widened(12, 0, s.Np0I) << "}{" << widened(9, 0, s.A0) << R"(}-\frac{)" << widened(12, 0, s.Np0I_ep0I) << "}{"
       << widened_exact(12, 0, s.I0, s.I0_shown) << R"(}\times)" << widened(7, 1, s.ypp) << "=" << widened(6, 2, s.sigma_pcp)
       << R"(N/mm^2$\\[9pt])" << endl;
  tendon_level_check(v, s, s.sigma_pcp, true);
}

// The brief line of a face at release (`face` "cc" the bottom, "ct" the top) whose
// stress is beyond the limit of its sign.
void face_failure(const Pc3Vars& v, const PretensionedState& s, const char* face, bool in_tension) {
  // Called only for a face that has failed, so it writes no passing case. The limits are computed
  // again from β, ftk and fck and must stay the same as those edge_stresses tests against.
  if (in_tension) {
    brief_report() << " -σ" << face << ">μFtk=" << widened(4, 2, v.SCC) << "×" << widened(5, 2, s.ftk) << "="
                   << widened(5, 2, v.SCC * s.ftk) << "MPa,不满足混凝土拉应力要求" << endl;
  } else {
    brief_report() << " σ" << face << ">0.8μFck=0.8×" << widened(4, 2, v.SCC) << "×" << widened(4, 1, s.fck) << "="
                   << widened(5, 2, 0.8f * v.SCC * s.fck) << "MPa,不满足混凝土压应力要求" << endl;
  }
}

// The book line of a face at release against the limit of its sign: a tension (a
// negative stress) −σ to βftk, a compression σ to 0.8βfck.
void face_line(const Pc3Vars& v, const PretensionedState& s, const char* face, bool in_tension, bool ok) {
  // Unlike the brief line, the book gets a line for each face, passed or failed; ok selects the
  // relation sign and the closing words. The caller decides ok, and nothing is tested here.
  const std::string sigma = std::string(R"(\sigma_{)") + face + "}";
  if (in_tension) {
    calc_book() << "$-" << sigma << (ok ? R"(\leq \mu f_{tk}=)" : R"(> \mu f_{tk}=)") << widened(4, 2, v.SCC)
                << R"(\times)" << widened(5, 2, s.ftk) << "=" << widened(5, 2, v.SCC * s.ftk)
                << (ok ? R"($MPa,满足混凝土拉应力要求\\[9pt])" : R"($MPa,不满足混凝土拉应力要求\\[9pt])") << endl;
  } else {
    calc_book() << "$" << sigma << (ok ? R"(\leq 0.8\mu f_{ck}=0.8\times)" : R"(> 0.8\mu f_{ck}=0.8\times)")
                << widened(4, 2, v.SCC) << R"(\times)" << widened(4, 1, s.fck) << "="
                << widened(5, 2, 0.8f * v.SCC * s.fck)
                << (ok ? R"($MPa,满足混凝土压应力要求\\[9pt])" : R"($MPa,不满足混凝土压应力要求\\[9pt])") << endl;
  }
}

// ⑪ and ⑫: the stresses of the bottom and top faces at release (GB 50010 10.1.11).
void edge_stresses(const Pc3Vars& v, PretensionedState& s) {
  // Carries the release force and moment to the extreme fibres, where the stress is greatest, and
  // judges each face by the sign of its stress. It also raises the reminder about steel in a zone
  // that goes into tension.
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(放张后，混凝土上、下边缘法向应力为：\\[5pt])" << endl;
  const float axial = s.Np0I / s.A0;
  // In the 300 × 800 example the bottom has 3.26 + 8.01 = 11.28 N/mm² and the top 3.26 − 8.18 =
  // −4.92 N/mm², that is tension. The upper distance y'0 goes with the minus sign, as at the
  // tendon levels.
  const float scc = axial + s.Np0I_ep0I * s.y0 / s.I0;
  const float sct = axial - s.Np0I_ep0I * s.y0p / s.I0;
  book << R"($\sigma_{cc}=\frac{N_{p0I}}{A_0}+\frac{N_{p0I}e_{p0I}}{I_0}y_0=)" << R"(\frac{)" << widened(12, 0, s.Np0I)
       << "}{" << widened(9, 0, s.A0) << R"(}+\frac{)" << widened(12, 0, s.Np0I_ep0I) << "}{" << widened_exact(12, 0, s.I0, s.I0_shown)
       << R"(}\times)" << widened(5, 1, s.y0) << "=" << widened(6, 2, scc) << R"(N/mm^2$\\[9pt])" << endl;
  book << R"($\sigma_{ct}=\frac{N_{p0I}}{A_0}-\frac{N_{p0I}e_{p0I}}{I_0}y"_0=)" << R"(\frac{)" << widened(12, 0, s.Np0I)
       << "}{" << widened(9, 0, s.A0) << R"(}-\frac{)" << widened(12, 0, s.Np0I_ep0I) << "}{" << widened_exact(12, 0, s.I0, s.I0_shown)
       << R"(}\times)" << widened(5, 1, s.y0p) << "=" << widened(6, 2, sct) << R"(N/mm^2$\\[9pt])" << endl;

  // For C40 at β = 0.75 the limits are 0.8 × 0.75 × 26.8 = 16.08 in compression and 0.75 × 2.39 =
  // 1.79 in tension. The example's bottom face passes with 11.28, its top face fails with 4.92.
  const float compression = 0.8f * v.SCC * s.fck;
  const float tension = v.SCC * s.ftk;
  // Mended (GB 50010 10.1.11): the stresses are compression-positive, and each face is
  // held to the limit of its sign: one in compression to 0.8βfck, one in tension (a
  // negative stress) to βftk. The top face was tested as σct ≤ βftk, which passed every
  // tension and failed a modest compression; the bottom face was held to the
  // compression limit alone, which every tension passed (250 × 500, C40, β 0.75, Ap 60
  // and A'p 300 at 40 mm from the faces: σcc = −2.28 beyond βftk = 1.79, not counted).
  const bool bottom_in_tension = scc < 0.0f;
  // A stress of exactly zero counts as compression and so passes the compression limit.
  const bool top_in_tension = sct < 0.0f;
  const bool bottom_ok = bottom_in_tension ? -scc <= tension : scc <= compression;
  const bool top_ok = top_in_tension ? -sct <= tension : sct <= compression;
  if (bottom_ok && top_ok) {
    report << " σcc≤0.8μFck=0.8×" << widened(4, 2, v.SCC) << "×" << widened(4, 1, s.fck) << "="
           << widened(5, 2, compression) << "MPa,满足混凝土应力要求" << endl;
  }
  if (!bottom_ok) {
    ++s.failures;
    face_failure(v, s, "cc", bottom_in_tension);
  }
  if (!top_ok) {
    ++s.failures;
    face_failure(v, s, "ct", top_in_tension);
  }
  // The flag is joined with its earlier value so that a failure already found at a tendon level is
  // not wiped out by two good faces.
  s.release_failed = s.release_failed || !bottom_ok || !top_ok;
  face_line(v, s, "cc", bottom_in_tension, bottom_ok);
  face_line(v, s, "ct", top_in_tension, top_ok);
  // Mended (GB 50010 10.1.11): a face in tension at release was checked for its stress
  // alone; the zone's least ratio of steel (不宜小于 0.15 %) was never named (σct −1.47
  // MPa with no steel at the top: the book said only 满足混凝土拉应力要求).
  const float area = s.Ac + v.ARP + v.APB + v.AS + v.ASB;
  // The area passed on is the gross section: Ac is net, and adding the four steels back gives b ×
  // h again, 237900 + 600 + 1500 = 240000 mm² in the earlier case. Each face is given the steel of
  // its own side.
  if (top_in_tension) pretension_zone_ratio({true, false, v.ASB, v.APB, area});
  if (bottom_in_tension) pretension_zone_ratio({false, false, v.AS, v.ARP, area});
}

// ⑬ to ⑯: the ratios, shrinkage and creep (GB 50010 10.2.5), the second group and the
// totals with their minimum of 100 N/mm² (10.2.7).
void later_losses(const Pc3Vars& v, PretensionedState& s) {
  // Adds the losses after release to the first group. It needs the tendon level stresses at
  // release and leaves the total losses σl and σ'l in s for the steps that follow.
  Unit& report = brief_report();
  Unit& book = calc_book();
  // Tendons and bars of one side count together, and the divisor is the transformed area A0, not b
  // × h0. In the example ρ = 600 / 243000 = 0.00247.
  const float rho = (v.ARP + v.AS) / s.A0;
  const float rhop = (v.APB + v.ASB) / s.A0;
  book << R"(配筋率\\[5pt])" << endl;
  book << R"($\rho=\frac{A_p+A_s}{A_0}=\frac{)" << widened(7, 2, v.ARP) << "+" << widened(7, 1, v.AS) << "}{"
       << widened(9, 0, s.A0) << "}=" << widened(7, 5, rho) << R"($\\[9pt])" << endl;
  book << R"($\rho"=\frac{A"_p+A"_s}{A_0}=\frac{)" << widened(7, 2, v.APB) << "+" << widened(7, 1, v.ASB) << "}{"
       << widened(9, 0, s.A0) << "}=" << widened(7, 5, rhop) << R"($\\[9pt])" << endl;
  report << " 配筋率ρ=(Ap+As)/A0=" << widened(6, 5, rho) << ", ρ\"=(A\"p+A\"s)/A0=" << widened(6, 5, rhop) << endl;

  // The strength at release, not the grade, is the base of the creep term, so an early release
  // raises the loss. It must be above zero.
  const float release = v.SCC * s.fcu;
  // With σpc = 10.06, βfcu = 30 and ρ = 0.00247 this is (60 + 114.0) / 1.037 = 167.8 N/mm². More
  // steel makes the divisor larger and the loss smaller.
  s.sigma_l5 = (60.0f + 340.0f * s.sigma_pc / release) / (1.0f + 15.0f * rho);
  // Mended (GB 50010 10.2.5): a tensile σ'pc is taken as 0; with its sign it made σ'l5
  // smaller than the shrinkage alone.
  float pcp = s.sigma_pcp;
  book << R"($\sigma_{l5}=\frac{60+340\sigma_{pc}/(\beta f_{cu})}{1+15\rho})" << R"(=\frac{60+340\times)"
       << widened(6, 2, s.sigma_pc) << "/(" << widened(4, 2, v.SCC) << R"(\times)" << widened(2, v.ICS)
       << R"()}{1+15\times)" << widened(7, 5, rho) << "}=" << widened(5, 1, s.sigma_l5) << R"(N/mm^2$\\[9pt])" << endl;
  // Only the local copy is set to zero; s.sigma_pcp keeps its sign. The zero also goes into the
  // printed formula below, so that the book's figures agree with the result.
  if (pcp < 0.0f) {
    pcp = 0.0f;
    book << R"($\sigma"_{pc}<0$,\ 取$\sigma"_{pc}=0$\\[9pt])" << endl;
  }
  s.sigma_l5p = (60.0f + 340.0f * pcp / release) / (1.0f + 15.0f * rhop);
  book << R"($\sigma"_{l5}=\frac{60+340\sigma"_{pc}/(\beta f_{cu})}{1+15\rho"})" << R"(=\frac{60+340\times)"
       << widened(6, 2, pcp) << "/(" << widened(4, 2, v.SCC) << R"(\times)" << widened(2, v.ICS) << R"()}{1+15\times)"
       << widened(7, 5, rhop) << "}=" << widened(5, 1, s.sigma_l5p) << R"(N/mm^2$\\[9pt])" << endl;
  report << " σl5=[60+340σpc/(βFcuk)]/(1+15ρ)=[60+340×" << widened(7, 2, s.sigma_pc) << "/(" << widened(4, 2, v.SCC)
         << "×" << widened(2, v.ICS) << ")]/(1+15×" << widened(7, 5, rho) << ")=" << widened(7, 2, s.sigma_l5) << "MPa"
         << endl;
  report << " σ\"l5=[60+340σ\"pc/(βFcuk)]/(1+15ρ\")=[60+340×" << widened(7, 2, pcp) << "/(" << widened(4, 2, v.SCC)
         << "×" << widened(2, v.ICS) << ")]/(1+15×" << widened(7, 5, rhop) << ")=" << widened(7, 2, s.sigma_l5p) << "MPa"
         << endl;

  report << " 第二批预应力损失为：" << endl;
  book << R"(第二批预应力损失为：\\[5pt])" << endl;
  // The complement of the share η used in first_losses, so that the two groups together hold the
  // relaxation ζσcon exactly once: 24.41 + 24.41 = 48.83 in the example.
  const float after = 1.0f - v.CS;
  const float relaxation = v.DELT * s.sigma_con;
  // In the example 24.41 + 167.8 = 192.2 N/mm². The two sides differ only through their shrinkage
  // and creep loss.
  s.sigma_lII = after * relaxation + s.sigma_l5;
  s.sigma_lIIp = after * relaxation + s.sigma_l5p;
  book << R"($\sigma_{lII}=(1-\eta)\sigma_{l4}+\sigma_{l5}=)" << widened(4, 2, after) << R"(\times)"
       << widened(5, 1, relaxation) << "+" << widened(5, 1, s.sigma_l5) << "=" << widened(5, 1, s.sigma_lII)
       << R"(N/mm^2$\\[9pt])" << endl;
  book << R"($\sigma"_{lII}=(1-\eta)\sigma"_{l4}+\sigma"_{l5}=)" << widened(4, 2, after) << R"(\times)"
       << widened(5, 1, relaxation) << "+" << widened(5, 1, s.sigma_l5p) << "=" << widened(5, 1, s.sigma_lIIp)
       << R"(N/mm^2$\\[9pt])" << endl;

  book << R"(总预应力损失为：\\[5pt])" << endl;
  // Example: 74.16 + 192.2 = 266.4 N/mm², above the minimum.
  s.sigma_l = s.sigma_lI + s.sigma_lII;
  book << R"($\sigma_l=\sigma_{lI}+\sigma_{lII}=)" << widened(5, 1, s.sigma_lI) << "+" << widened(5, 1, s.sigma_lII)
       << "=" << widened(5, 1, s.sigma_l) << R"(N/mm^2$\\[9pt])" << endl;
  // The minimum applies to the total and is set after both groups are summed. It leaves σlI and
  // σlII untouched, so σl may be larger than their sum: groups of 40 and 45 give 85, and 100 is
  // used.
  if (s.sigma_l < 100.0f) {
    s.sigma_l = 100.0f;
    book << R"($\sigma_l<100.0N/mm^2$,\ 取$\sigma_l=100.0N/mm^2$\\[9pt])" << endl;
  }
  // The first group is the same for the upper tendons, so only the second one changes, and the
  // minimum is applied to this side separately.
  s.sigma_lp = s.sigma_lI + s.sigma_lIIp;
  book << R"($\sigma"_l=\sigma"_{lI}+\sigma"_{lII}=)" << widened(5, 1, s.sigma_lI) << "+" << widened(5, 1, s.sigma_lIIp)
       << "=" << widened(5, 1, s.sigma_lp) << R"(N/mm^2$\\[9pt])" << endl;
  if (s.sigma_lp < 100.0f) {
    s.sigma_lp = 100.0f;
    book << R"($\sigma"_l<100.0N/mm^2$,\ 取$\sigma"_l=100.0N/mm^2$\\[9pt])" << endl;
  }
}

}  // namespace

// The form the registry row calls: it runs the whole check for its written output and drops the
// returned state.
void ZOQ1504P(const Pc3Vars& v) { check_pretensioned_beam(v); }

// Runs the numbered steps in order, passing one state through them; each step reads what earlier
// ones stored in s, so they cannot be reordered. The run ends early when ψ is beyond its limit,
// when the first losses use up the control stress, or when the service steps return false. The
// returned state then holds only what had been worked out so far.
PretensionedState check_pretensioned_beam(const Pc3Vars& v) {
  PretensionedState s;
  entry(v, s);
  section_areas(v, s);
  centroid(v, s);
  second_moment(v, s);
  control_stress(v, s);
  // A non-empty text means that the control stress is out of its range. It goes to the result
  // field of the dialog, and no losses are computed.
  const std::string beyond = control_stress_beyond_limit(v.JSS, v.PSI, s.fptk);
  if (!beyond.empty()) {
    WDialogPutString(dlg::kResult, squeezed(beyond + pretensioned_notes(s, true), 2));
  } else if (first_losses(v, s)) {
    release_force(v, s);
    tendon_level_stresses(v, s);
    edge_stresses(v, s);
    later_losses(v, s);
    // Capacity and verdict are reached only when the service steps return true; otherwise the run
    // goes straight to closing the output.
    if (pretensioned_service_steps(v, s)) pretensioned_capacity_and_verdict(v, s);
  }
  // Stands outside the branches so that every way through the calculation reaches it, the early
  // stops included.
  finish_files();
  return s;
}

// ------------------------------------------------------------------ registry row

void register_pretensioned_beam(Registry& r) {
  r.add_dialog(dialog149());

  ModuleRow m;
  // The same number goes to both dialog hooks below and to TEXHEADR in entry, so a change here has
  // to be made in those places too.
  m.code = 1504;
  m.report = "先张法PC梁板复核.OUT";
  m.pane_open = 300;
  m.pane_closed = 170;
  // item, like q below, is a reference into m: the assignments fill the row itself, and they have
  // to be done before the row is handed to the registry.
  InputItem& item = m.item;
  item.dialog = 149;
  item.height = 170;
  item.lock = 15;
  // GPDPC3 serves both the filling of the dialog and the reading before a calculation; only the
  // hook around it differs.
  item.fill = fill_hook<Pc3Vars>(1504, GPDPC3);
  // Fields 1049 and 1050 are inputs of this dialog: a change blanks only the report.
  m.preview.blank = {dlg149::kReport};
  // The same redraw is used for drawing and for a focus move. It takes nothing from the shell
  // passed to it.
  m.preview.draw = [](Shell&) { preview149(); };
  m.preview.focus = [](Shell&) { preview149(); };
  Sequence& q = m.seq;
  q.button = dlg149::kCalculate;
  q.order = "R W O E S C P";
  q.read = read_hook<Pc3Vars>(1504, GPDPC3);
  // The calculation takes its inputs from the shell as Pc3Vars, the same type that the read hook
  // above is made for; the two have to agree.
  q.calc = [](Shell& s) { ZOQ1504P(s.calc_vars<Pc3Vars>()); };
  r.add(m);
}

}  // namespace zoq

// Module 1301, the calculation ZOQBMHR: the bars round a rectangular opening in the web
// (GB 50906-2013, Appendix P). The size of the opening, the vertical stirrups and
// inclined bars beside it, the shears and the pair of forces of the two chords, the
// stirrups of both chords, the longitudinal bars of the compression chord (eccentric
// compression) and of the tension chord (eccentric tension).
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "book/texheader.h"
#include "book/texmembers.h"
#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "openings/chords.h"
#include "openings/openings.h"
#include "shared/beam_rules.h"
#include "shared/eccentric_depth.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

using opening::OpeningBeam;

// The chords of a rectangular opening, with the tension chord's effective depth.
struct RectOpening : OpeningBeam {
  float ht0 = 0;  // ht - a, mm
  explicit RectOpening(const HrVars& in) : OpeningBeam(in), ht0(ht - a()) {}
};

// A value of each chord: the compression chord above the opening, the tension chord
// below it.
struct PerChord {
  float compression = 0;
  float tension = 0;
};

// The longitudinal bars of the tension chord, mm²; none are found in large eccentric
// tension.
struct TensionBars {
  float as3 = 0;
  float as4 = 0;
  bool large_tension = false;
};

using opening::area_or_detailing;

// The inputs in both files, with the heights of the chords.
void input_lines(const RectOpening& o) {
  const HrVars& in = o.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " B=" << widened(4, in.IB) << "; H=" << widened(5, in.IH) << "; a=" << widened(3, in.IA)
         << "; Hh=" << widened(4, in.IHH) << "; Lh=" << widened(4, in.LH) << "mm; C" << widened(2, in.ICS)
         << "; Fyd=" << widened(5, 0, o.m.fy) << "; Fyv=" << widened(5, 0, o.fyv) << endl;
  report << " e0=" << widened(3, in.IE0) << "mm; V1=" << widened(7, 2, in.V1) << "; V=" << widened(7, 2, in.V)
         << " kN; M=" << widened(7, 2, in.M) << " kN-m" << endl;
  TEXHEADR(1301, "zoq1301.pdf", "有矩形孔洞梁配筋计算");
  TEXFIGBHOLE(in.IB, in.IH, in.IHH, in.LH, in.IE0);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, in.IB) << R"(mm,\ h=)" << widened(5, in.IH) << R"(mm,\ a=)" << widened(3, in.IA)
       << R"(mm,\ h_h=)" << widened(6, in.IHH) << R"(mm,\ l_h=)" << widened(6, in.LH) << R"(mm,\ e_0=)"
       << widened(7, in.IE0) << R"(mm$\\[9pt])" << endl;
  book << "$h_c=(h-h_h)/2+e_0=" << widened(5, 0, o.hc) << R"(mm,\ h_t=)" << widened(5, 0, o.ht) << R"(mm$,\ 混凝土C)"
       << widened(2, in.ICS) << R"(,\ 纵筋)" << widened(3, in.ISS) << R"($MPa$\\[9pt])" << endl;
  book << "箍筋" << widened(3, in.MSS) << R"(MPa,\ 箍筋间距$s_t=s_c=)" << widened(3, in.S)
       << R"($mm,\ 孔洞边缘处较大的剪力$V_1=)" << widened(7, 2, in.V1) << R"(kN$\\[9pt])" << endl;
  book << "孔洞中心处剪力$V=" << widened(7, 2, in.V) << R"(kN$,\ 孔洞中心处弯矩$M=)" << widened(11, 2, in.M)
       << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// ① The size and position of the opening: e at most 0.05 h, hh/h at most 0.4, L/h at
// most 1.6, L/hh at most 4, hc/h at least 0.3 and both chords 150 mm high. False, with
// the refusal written, where one rule fails.
bool opening_fits(const RectOpening& o) {
  const HrVars& in = o.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float e_h = static_cast<float>(in.IE0) / o.h();
  const float l_hh = static_cast<float>(in.LH) / static_cast<float>(in.IHH);
  book << R"(①检验孔洞尺寸,\ $e_0/h=)" << widened(6, 3, e_h) << R"(,\ l_h/h_h=)" << widened(6, 2, l_hh) << R"($\\[9pt])"
       << endl;
  report << " 1.检验孔洞尺寸,Hc=" << widened(6, 1, o.hc) << "; Ht=" << widened(6, 1, o.ht) << " mm" << endl;
  opening::SizeRules rules;
  if (std::fabs(e_h) > 0.05f) {
    report << " 孔洞偏心不宜大于0.05h！" << endl;
    book << R"( 孔洞偏心不宜大于0.05h！\\[9pt])" << endl;
    rules.broken("e0>0.05h");
  }
  const float hh_h = static_cast<float>(in.IHH) / o.h();
  const float l_h = static_cast<float>(in.LH) / o.h();
  const float hc_h = o.hc / o.h();
  book << "$h_h/h=" << widened(4, in.IHH) << "/" << widened(4, in.IH) << "=" << widened(5, 2, hh_h) << R"(,\ l_h/h=)"
       << widened(4, in.LH) << "/" << widened(4, in.IH) << "=" << widened(6, 3, l_h) << R"(,\ h_c/h=)"
       << widened(5, 0, o.hc) << "/" << widened(4, in.IH) << "=" << widened(5, 2, hc_h) << R"($\\[9pt])" << endl;
  opening::short_chords(o, rules);
  if (hh_h > 0.4f) opening::ratio_beyond("Hh/H", "h_h/h", hh_h, true, 0.4f, rules);
  if (l_h > 1.6f) opening::ratio_beyond("Lh/H", "l_h/h", l_h, true, 1.6f, rules);
  if (l_hh > 4.0f) opening::ratio_beyond("Lh/Hh", "l_h/h_h", l_hh, true, 4.0f, rules);
  if (hc_h < 0.3f) opening::ratio_beyond("Hc/H", "h_c/h", hc_h, false, 0.3f, rules);
  if (rules.count == 0) return true;
  opening::size_refused(rules);
  return false;
}

// ② The vertical stirrups Av and the inclined bars Ad beside the opening, from the
// larger shear V1 at its edges, mm².
std::pair<float, float> side_bars(const RectOpening& o) {
  const HrVars& in = o.v;
  Unit& book = calc_book();
  opening::side_bars_heading();
  const float av = 540.0f * in.V1 / o.fyv;
  book << R"($A_v=0.54V_1/f_{yv}=0.54\times)" << widened(10, 0, 1000.0f * in.V1) << "/" << widened(4, 0, o.fyv) << "="
       << widened(7, 1, av) << R"(mm^2$\\[9pt])" << endl;
  const float ad = 760.0f * in.V1 / (0.7071f * o.m.fy);
  book << R"($A_d=0.76V_1/(0.7071f_y)=0.76\times)" << widened(10, 0, 1000.0f * in.V1) << R"(/(0.7071\times)"
       << widened(4, 0, o.m.fy) << ")=" << widened(7, 1, ad) << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " Av=" << widened(7, 1, av) << "; Ad=" << widened(7, 1, ad) << " mm^2" << endl;
  return {av, ad};
}

// ③ The heading of the chords' stirrups and the shears of the chords.
PerChord chord_shears(const RectOpening& o) {
  const HrVars& in = o.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 3.受压弦杆箍筋AsvC和受拉弦杆钢筋AsvT" << endl;
  book << R"(③受压弦杆箍筋$A^c_{sv}$和受拉弦杆钢筋$A^t_{sv}$\\[9pt])" << endl;
  PerChord shear;
  shear.compression = 900.0f * in.V;
  book << R"($V_c=\beta V=0.9V=0.9\times)" << widened(10, 0, 1000.0f * in.V) << "=" << widened(10, 0, shear.compression)
       << R"(N$\\[9pt])" << endl;
  shear.tension = 1200.0f * in.V - shear.compression;
  book << R"($V_t=1.2V-V_c=1.2\times)" << widened(10, 0, 1000.0f * in.V) << "-" << widened(10, 0, shear.compression)
       << "=" << widened(10, 0, shear.tension) << R"(N$\\[9pt])" << endl;
  report << " Vc=" << widened(10, 1, shear.compression) << "; Vt=" << widened(10, 1, shear.tension) << " N" << endl;
  return shear;
}

// The effective depths of the chords, hc0 = hc - a and ht0 = ht - a.
void chord_depths(const RectOpening& o) {
  calc_book() << R"($h_{c0}=h_c-a=)" << widened(6, 1, o.hc0) << R"(,\ h_{t0}=h_t-a=)" << widened(6, 1, o.ht0)
              << R"(mm$\\[9pt])" << endl;
  brief_report() << " Hc0=" << widened(6, 1, o.hc0) << "; Ht0=" << widened(6, 1, o.ht0) << " mm" << endl;
}

// The sections of the chords against their shears, V at most 0.25 fc b h0 (P.0.4-4).
// False, with the refusal written, where one is too small.
bool chord_sections_fit(const RectOpening& o, const PerChord& shear) {
  const HrVars& in = o.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fc = o.m.fc;
  book << R"(按机械工业工厂结构设计规范GB50906-2013式(P.0.4-4)\\[9pt])" << endl;
  const float vc_limit = 0.25f * fc * o.b() * o.hc0;
  if (shear.compression > vc_limit) {
    book << R"($V_c>0.25f_cbh_{c0}=0.25\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, in.IB) << R"(\times)"
         << widened(5, 0, o.hc0) << "=" << widened(10, 0, vc_limit) << R"(N$受压弦杆尺寸不符合要求！\\[9pt])" << endl;
    report << " 受压弦杆尺寸不符合要求！" << endl;
    WDialogPutString(dlg::kResult, "Vc>0.25FcBH_c0, 受压弦杆尺寸不符合要求！");
    return false;
  }
  book << R"($V_c\leq 0.25f_cbh_{c0}=0.25\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, in.IB)
       << R"(\times)" << widened(5, 0, o.hc0) << "=" << widened(10, 0, vc_limit) << R"(N$受压弦杆尺寸符合要求！\\[9pt])"
       << endl;
  report << " 受压弦杆尺寸符合要求！" << endl;
  const float vt_limit = 0.25f * fc * o.b() * o.ht0;
  if (shear.tension > vt_limit) {
    book << R"( 受拉弦杆尺寸不符合要求！\\[9pt])" << endl;
    report << " 受拉弦杆尺寸不符合要求！" << endl;
    WDialogPutString(dlg::kResult, "受拉弦杆尺寸不符合要求！");
    return false;
  }
  book << R"($V_t\leq 0.25f_cbh_{t0}=0.25\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, in.IB)
       << R"(\times)" << widened(5, 0, o.ht0) << "=" << widened(10, 0, vt_limit) << R"(N$受拉弦杆尺寸符合要求！\\[9pt])"
       << endl;
  report << " 受拉弦杆尺寸符合要求！" << endl;
  return true;
}

// The shear span ratios of the chords: 0.5 L/hc0 (As1 = As2) and 0.75 L/ht0
// (As4 > As3), each taken between 1 and 3.
PerChord shear_span_ratios(const RectOpening& o) {
  const HrVars& in = o.v;
  Unit& book = calc_book();
  PerChord lambda;
  lambda.compression = 0.5f * static_cast<float>(in.LH) / o.hc0;
  book << R"(取$A_{s1}=A_{s2},\ \lambda_c=0.5l_n/h_{c0}=0.5\times)" << widened(4, in.LH) << "/" << widened(5, 1, o.hc0)
       << "=" << widened(7, 3, lambda.compression) << R"($\\[9pt])" << endl;
  lambda.compression = std::clamp(lambda.compression, 1.0f, 3.0f);
  lambda.tension = 0.75f * static_cast<float>(in.LH) / o.ht0;
  book << R"(取$A_{s4}>A_{s3},\ \lambda_t=0.75l_n/h_{t0}=0.75\times)" << widened(4, in.LH) << "/"
       << widened(5, 1, o.ht0) << "=" << widened(7, 3, lambda.tension) << R"($\\[9pt])" << endl;
  lambda.tension = std::clamp(lambda.tension, 1.0f, 3.0f);
  brief_report() << " λc=" << widened(7, 3, lambda.compression) << "; λt=" << widened(7, 3, lambda.tension) << endl;
  return lambda;
}

// The stirrups of the compression chord (with the axial force n it may count on) and
// the first area of the tension chord's (with the chord force nc in tension).
PerChord chord_stirrups(const RectOpening& o, const PerChord& shear, const PerChord& lambda, float n, float nc) {
  const HrVars& in = o.v;
  Unit& book = calc_book();
  const float ft = o.m.ft;
  const float fsc = static_cast<float>(in.S);
  PerChord asv;
  book << R"($A^c_{sv}=(V_c-\frac{1.75}{\lambda_c+1}f_tbh_{c0}-0.07N_c)\frac{s_c}{f_{yv}h_{c0}}$\\[9pt])" << endl;
  asv.compression = (shear.compression - 1.75f * ft * o.b() * o.hc0 / (lambda.compression + 1.0f) - 0.07f * n) * fsc /
                    (o.fyv * o.hc0);
  book << R"(\indent$=()" << widened(9, 0, shear.compression) << R"(-\frac{1.75}{)" << widened(5, 2, lambda.compression)
       << R"(+1}\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, in.IB) << R"(\times)" << widened(5, 0, o.hc0)
       << R"(-0.07\times)" << widened(9, 0, n) << R"()\frac{)" << widened(3, in.S) << "}{" << widened(4, 0, o.fyv)
       << R"(\times)" << widened(5, 0, o.hc0) << "}=" << widened(6, 1, asv.compression) << R"(mm^2$\\[9pt])" << endl;
  // Mended: a chord whose concrete and axial force carry its shear was given a negative
  // area of stirrups (AsvC=-85.0); it takes the stirrups of the detailing rules.
  if (asv.compression < 0.0f) book << R"($A^c_{sv}<0$,\ 受压弦杆按构造配箍\\[9pt])" << endl;
  book << R"($A^t_{sv}=(V_t-\frac{1.75}{\lambda_t+1}f_tbh_{t0}+0.2N_t)\frac{s_t}{f_{yv}h_{t0}}$\\[9pt])" << endl;
  asv.tension =
      (shear.tension - 1.75f * ft * o.b() * o.ht0 / (lambda.tension + 1.0f) + 0.2f * nc) * fsc / (o.fyv * o.ht0);
  brief_report() << " AsvC=" << area_or_detailing(asv.compression, 7) << "; AsvT=" << area_or_detailing(asv.tension, 7) << " mm^2"
                 << endl;
  book << R"(\indent$=()" << widened(9, 0, shear.tension) << R"(-\frac{1.75}{)" << widened(5, 2, lambda.tension)
       << R"(+1}\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, in.IB) << R"(\times)" << widened(5, 0, o.ht0)
       << R"(+0.2\times)" << widened(9, 0, nc) << R"()\frac{)" << widened(3, in.S) << "}{" << widened(4, 0, o.fyv)
       << R"(\times)" << widened(5, 0, o.ht0) << "}=" << widened(6, 1, asv.tension) << R"(mm^2$\\[9pt])" << endl;
  return asv;
}

// The stirrups of the tension chord carry at least 0.36 ft b ht0. The stirrup shear Vs
// is already net of the concrete and the axial force, so the final area is
// Vs st / (fyv ht0): the first area or the minimum, the larger.
float tension_chord_stirrups(const RectOpening& o, float asv_t1) {
  const HrVars& in = o.v;
  Unit& book = calc_book();
  const float ft = o.m.ft;
  const float fsc = static_cast<float>(in.S);
  float vs = o.fyv * asv_t1 * o.ht0 / fsc;
  book << R"($V^t_{sv}=f_{yv}A^t_{sv}h_{t0}/s_t=)" << widened(4, 0, o.fyv) << R"(\times)" << widened(6, 1, asv_t1)
       << R"(\times)" << widened(6, 0, o.ht0) << "/" << widened(3, in.S) << "=" << widened(9, 0, vs) << R"(N$\\[9pt])"
       << endl;
  const float vmin = 0.36f * ft * o.b() * o.ht0;
  const bool raised = vs < vmin;
  if (raised) {
    vs = vmin;
    book << R"($V^t_{sv}<0.36f_tbh_{t0}=0.36\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, in.IB)
         << R"(\times)" << widened(6, 0, o.ht0) << "=" << widened(9, 0, vmin) << R"(N$取$V^t_{sv}=)"
         << widened(9, 0, vs) << R"(N$\\[9pt])" << endl;
  }
  brief_report() << " Vts=" << widened(9, 1, vs) << endl;
  // Mended: where the stirrups' share was raised to 0.36 ft b ht0, the line wrote their
  // product again with the raised value ("270.× 1.0× 160./100= 20592.N", whose product is
  // 432) and said it passed; the line above says what was taken.
  if (!raised) {
    book << R"($f_{yv}A^t_{sv}h_{t0}/s_t=)" << widened(4, 0, o.fyv) << R"(\times)" << widened(6, 1, asv_t1) << R"(\times)"
         << widened(6, 0, o.ht0) << "/" << widened(3, in.S) << "=" << widened(9, 0, vs)
         << R"(N\geq 0.36f_tbh_{t0}$,\ 可以\\[9pt])" << endl;
  }
  const float asv_t = std::max(asv_t1, 0.36f * ft * o.b() * fsc / o.fyv);
  book << R"($A^t_{sv}=V^t_{sv}\frac{s_t}{f_{yv}h_{t0}}$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(9, 0, vs) << R"(\frac{)" << widened(3, in.S) << "}{" << widened(4, 0, o.fyv)
       << R"(\times)" << widened(5, 0, o.ht0) << "}=" << widened(6, 1, asv_t) << R"(mm^2$\\[9pt])" << endl;
  book << R"($0.36f_tbh_{t0}=0.36\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, in.IB) << R"(\times)"
       << widened(6, 0, o.ht0) << "=" << widened(9, 0, vmin) << R"(N$\\[9pt])" << endl;
  book << R"($f_{yv}A^t_{sv}h_{t0}/s_t\geq 0.36f_tbh_{t0}$\\[9pt])" << endl;
  return asv_t;
}

// The chords' stirrups are given as areas; in a beam higher than 800 mm their bars are
// not to be thinner than 8 mm (9.2.9-2, 不宜小于): a reminder in both files, as the module
// chooses no bar.
void thick_stirrups_reminder(const RectOpening& o) {
  if (o.v.IH <= 800) return;
  brief_report() << " 梁高h>800mm, 弦杆箍筋直径不宜小于8mm(9.2.9条)" << endl;
  calc_book() << R"(梁高$h>800mm$,\ 弦杆箍筋直径不宜小于8mm(《混凝土结构设计规范》9.2.9条)\\[9pt])" << endl;
}

// The bars As2 of a compression chord in large eccentric compression (ξ ≤ ξb) whose
// compression zone reaches 2a' (6.2.17-2 with As1 = As2).
float large_eccentric_bars(const RectOpening& o, float nc, float ee, float xi) {
  const HrVars& in = o.v;
  Unit& book = calc_book();
  const float fc = o.m.fc;
  book << R"($A_{s2}=\frac{N_ce-f_cbh^2_{c0}\xi(1-0.5\xi)}{f"_y(h_{c0}-a)}$\\[9pt])" << endl;
  const float as2 = (nc * ee - fc * o.b() * o.hc0 * o.hc0 * xi * (1.0f - 0.5f * xi)) / (o.m.fy * (o.hc0 - o.a()));
  book << R"(\indent$=\frac{)" << widened(9, 0, nc) << R"(\times)" << widened(7, 2, ee) << "-" << widened(4, 1, fc)
       << R"(\times)" << widened(4, in.IB) << R"(\times)" << widened(5, 0, o.hc0) << R"(^2\times)" << widened(5, 3, xi)
       << R"(\times(1-0.5\times)" << widened(5, 3, xi) << ")}{" << widened(4, 0, o.m.fy) << R"(\times()"
       << widened(5, 0, o.hc0) << "-" << widened(3, in.IA) << ")}=" << widened(7, 1, as2) << R"(mm^2$\\[9pt])" << endl;
  return as2;
}

// The bars As1 = As2 of a compression chord in large eccentric compression whose
// compression zone x = Nc/(fc b) is shallower than 2a' (6.2.17-3): the compression bars do
// not reach f'y, and the chord is taken by 6.2.14 with the moments about them, As = Nc e' /
// (fy (hc0 − a')), e' = ei − hc/2 + a' with ei = e0c + ea.
// Mended: the chord took 6.2.17-2 whatever x (b 250, h 600, an opening 200 × 400, e 0, a
// 40, C30, HRB400, V 80, V1 100, M 60: Nc 146,341 N, x 40.9 < 80 mm, 131.7 mm² raised to
// the least 137.5, where Nc e' / (fy (hc0 − a)) = 146,341 × 58.4 / (360 × 120) = 197.8).
float shallow_zone_bars(const RectOpening& o, float nc, float x, float e0c, float ea) {
  const HrVars& in = o.v;
  Unit& book = calc_book();
  Unit& report = brief_report();
  book << R"($x=\frac{N_c}{f_cb}=\frac{)" << widened(9, 0, nc) << "}{" << widened(4, 1, o.m.fc) << R"(\times)"
       << widened(4, in.IB) << "}=" << widened(6, 1, x) << R"(mm<2a"=)" << widened(3, 2 * in.IA)
       << R"(mm$,\ 受压钢筋达不到屈服，按规范第6.2.17条、第6.2.14条对受压钢筋合力点取矩\\[9pt])" << endl;
  const float e_prime = e0c + ea - 0.5f * o.hc + o.a();
  book << R"($e"=e^c_0+e_a-0.5h_c+a"=)" << widened(6, 2, e0c) << "+" << widened(5, 2, ea) << R"(-0.5\times)"
       << widened(5, 0, o.hc) << "+"
       << widened(3, in.IA) << "=" << widened(7, 2, e_prime) << R"(mm$\\[9pt])" << endl;
  const float as2 = bars_about_compression_bars(nc, e_prime, o.m.fy, o.hc0, o.a());
  book << R"($A_{s1}=A_{s2}=\frac{N_ce"}{f_y(h_{c0}-a")}=\frac{)" << widened(9, 0, nc) << R"(\times)"
       << widened(7, 2, e_prime) << "}{" << widened(4, 0, o.m.fy) << R"(\times()" << widened(5, 0, o.hc0) << "-"
       << widened(3, in.IA) << ")}=" << widened(7, 1, as2) << R"(mm^2$\\[9pt])" << endl;
  report << " x=Nc/(Fc×b)=" << widened(6, 1, x) << "mm<2a\"=" << widened(3, 2 * in.IA) << "mm; e\"=" << widened(7, 2, e_prime)
         << " mm; As1=As2=Nc×e\"/[Fy(Hc0-a)]=" << widened(7, 1, as2) << " mm^2" << endl;
  return as2;
}

// The bars As1 = As2 of a compression chord in small eccentric compression (ξ > ξb),
// β1 = 0.8 and α1 = 1. False, with the stop written, where the depth of the
// compression zone has no finite value.
bool small_eccentric_bars(const RectOpening& o, float nc, float ee, float& as2) {
  const HrVars& in = o.v;
  Unit& book = calc_book();
  const float fc = o.m.fc;
  const float xib = o.m.xib;
  const float fb = o.b();
  const float hc0 = o.hc0;
  book << R"($\xi>\xi_b=)" << widened(5, 3, xib) << R"($,\ 为小偏心受压\\[9pt])" << endl;
  book << R"($\xi=\frac{N_c-\xi_bf_cbh_{c0}}{\frac{N_ce-0.43f_cbh^2_{c0}})"
       << R"({(\beta_1-\xi_b)(h_{c0}-a")}+\alpha_1f_cbh_{c0}}+\xi_b$\\[9pt])" << endl;
  book << R"($=\frac{)" << widened(9, 0, nc) << "-" << widened(5, 3, xib) << R"(\times)" << widened(4, 1, fc)
       << R"(\times)" << widened(4, in.IB) << R"(\times)" << widened(5, 0, hc0) << R"(}{\frac{)" << widened(9, 0, nc)
       << R"(\times)" << widened(6, 1, ee) << R"(-0.43\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, in.IB)
       << R"(\times)" << widened(5, 0, hc0) << R"(^2}{(0.8-)" << widened(5, 3, xib) << ")(" << widened(5, 0, hc0) << "-"
       << widened(3, in.IA) << R"()}+1\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, in.IB) << R"(\times)"
       << widened(5, 0, hc0) << "}+" << widened(5, 3, xib) << R"($\\[9pt])" << endl;
  const float xi = (nc - xib * fc * fb * hc0) /
                       ((nc * ee - 0.43f * fc * fb * hc0 * hc0) / ((0.8f - xib) * (hc0 - o.a())) + fc * fb * hc0) +
                   xib;
  as2 = (nc * ee - xi * (1.0f - 0.5f * xi) * fc * fb * hc0 * hc0) / (o.m.fy * (hc0 - o.a()));
  if (!std::isfinite(xi) || !std::isfinite(as2)) {
    // The denominator of the formula vanishes: no depth of the compression zone
    // satisfies both equilibrium equations.
    book << R"( 受压弦杆小偏心受压求解失败！\\[9pt])" << endl;
    brief_report() << " 受压弦杆小偏心受压求解失败！" << endl;
    WDialogPutString(dlg::kResult, "受压弦杆小偏心受压求解失败！");
    return false;
  }
  book << "$=" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
  book << R"($A_{s1}=A_{s2}=\frac{N_ce-\xi(1-0.5\xi)\alpha_1f_cbh^2_{c0}})"
       << R"({f"_y(h"_{c0}-a)}$\\[9pt])" << endl;
  book << R"($=\frac{)" << widened(9, 0, nc) << R"(\times)" << widened(6, 1, ee) << "-" << widened(5, 3, xi)
       << R"(\times(1-0.5\times)" << widened(5, 3, xi) << R"()\times1\times)" << widened(4, 1, fc) << R"(\times)"
       << widened(4, in.IB) << R"(\times)" << widened(5, 0, hc0) << "^2}{" << widened(4, 0, o.m.fy) << R"(\times()"
       << widened(5, 0, hc0) << "-" << widened(3, in.IA) << ")}=" << widened(7, 1, as2) << R"(mm^2$\\[9pt])" << endl;
  return true;
}

// The least bars of the compression chord, which the method designs as an eccentrically
// compressed member of its own (b × hc under Nc and Mc): Table 8.5.1 of GB 50010 asks of a
// compression member all its bars at least 0.50 % (500 MPa), 0.55 % (400 MPa) or 0.60 %
// (300 and 335 MPa) of its section, 0.10 % more from C60, and each face at least 0.20 %
// (note 5: of the whole section). With As1 = As2 each face takes half of the whole or the
// face's own, the larger. As2 is raised to it with the lines that say so.
// Mended: the chords were given the bars of their equilibrium alone (250 × 200, C30, 400
// MPa: As1 = As2 = 106.6 mm², 0.43 % in all where a compression member asks 0.55 %, 137.5
// mm² a face; 2.7 and "按构造" were given where the concrete carries Nc).
void compression_chord_least(const RectOpening& o, float& as2) {
  const HrVars& in = o.v;
  const float whole = (in.ISS >= 500 ? 0.0050f : in.ISS >= 400 ? 0.0055f : 0.0060f) + (in.ICS >= 60 ? 0.0010f : 0.0f);
  const float face = std::max(0.0020f, 0.5f * whole);
  const float least = face * o.b() * o.hc;
  brief_report() << " 受压弦杆按受压构件(表8.5.1): 全部纵筋≥" << widened(4, 2, 100.0f * whole) << "%, 一侧≥0.20%; As1=As2≥"
                 << widened(5, 3, 100.0f * face) << "%×b×hc=" << widened(6, 1, least) << " mm^2" << endl;
  calc_book() << R"(受压弦杆为偏心受压构件,\ 按《混凝土结构设计规范》表8.5.1,\ 全部纵向钢筋$\rho_{min}=)"
              << widened(4, 2, 100.0f * whole) << R"(\%$,\ 一侧$\rho_{min}=0.20\%$:\ $A_{s1}=A_{s2}\geq)"
              << widened(5, 3, 100.0f * face) << R"(\%bh_c=)" << widened(5, 3, 100.0f * face) << R"(\%\times)"
              << widened(4, in.IB) << R"(\times)" << widened(5, 0, o.hc) << "=" << widened(6, 1, least) << R"(mm^2$\\[9pt])"
              << endl;
  if (!(as2 < least)) return;
  as2 = least;
  brief_report() << " 取As1=As2=" << widened(6, 1, least) << " mm^2" << endl;
  calc_book() << R"(取$A_{s1}=A_{s2}=)" << widened(6, 1, least) << R"(mm^2$\\[9pt])" << endl;
}

// ④ The longitudinal bars of the compression chord, an eccentrically compressed member
// under Nc and Mc = Vc L/2. False, with the stop written, where no solution exists.
bool compression_chord_bars(const RectOpening& o, float vc, float nc, float asv_t, float& as2) {
  const HrVars& in = o.v;
  Unit& book = calc_book();
  book << R"(④孔洞受压弦杆纵向钢筋$A_{s2}$\\[9pt])" << endl;
  const float mc = 0.5f * vc * static_cast<float>(in.LH);
  book << R"($M_c=V_cl_h/2=)" << widened(9, 0, vc) << R"(\times)" << widened(4, in.LH) << "/2=" << widened(12, 0, mc)
       << R"(N\bullet mm$\\[9pt])" << endl;
  const float e0c = mc / nc;
  book << R"($e^c_0=M_c/N_c=)" << widened(12, 0, mc) << "/" << widened(9, 0, nc) << "=" << widened(8, 2, e0c)
       << R"(mm$\\[9pt])" << endl;
  const float ea = std::max(20.0f, o.hc / 30.0f);
  const float ee = e0c + ea + 0.5f * o.hc - o.a();
  book << R"($e=e^c_0+e_a+0.5h_c-a=)" << widened(6, 2, e0c) << "+" << widened(9, 2, ea) << R"(+0.5\times)"
       << widened(5, 0, o.hc) << "-" << widened(3, in.IA) << "=" << widened(8, 2, ee) << R"(mm$\\[9pt])" << endl;
  const float xi = nc / (o.m.fc * o.b() * o.hc0);
  book << R"($\xi=\frac{N_c}{f_cbh_{c0}}=\frac{)" << widened(9, 0, nc) << "}{" << widened(4, 1, o.m.fc) << R"(\times)"
       << widened(4, in.IB) << R"(\times)" << widened(5, 0, o.hc0) << "}=" << widened(5, 3, xi) << R"($\\[9pt])"
       << endl;
  brief_report() << " AsvT=" << widened(7, 1, asv_t) << "; Mc=" << widened(15, 0, mc) << "; E0c=" << widened(7, 1, e0c)
                 << "; E=" << widened(7, 1, ee) << " mm; ξ=" << widened(5, 3, xi) << endl;
  if (xi <= o.m.xib) {
    book << R"($\xi\leq\xi_b=)" << widened(5, 3, o.m.xib) << R"($,\ 为大偏心受压\\[9pt])" << endl;
    const float x = nc / (o.m.fc * o.b());
    as2 = compression_bars_yield(x, o.a()) ? large_eccentric_bars(o, nc, ee, xi) : shallow_zone_bars(o, nc, x, e0c, ea);
  } else if (!small_eccentric_bars(o, nc, ee, as2)) {
    return false;
  }
  if (as2 < 0.0f) book << R"($A_{s2}<0$,\ 按构造配筋\\[9pt])" << endl;
  compression_chord_least(o, as2);
  return true;
}

// The least tension bars of the tension chord in small eccentric tension, each face at
// least 0.2 % and 45 ft/fy % of the whole section b × ht (8.5.1 and note 5 of its table):
// As3 and As4 are raised to it with the lines that say so.
// Mended: a face below it was given as calculated, or "按构造" where Nt and its moment
// left it none.
void tension_chord_least(const RectOpening& o, TensionBars& t) {
  const HrVars& in = o.v;
  const float rho = std::max(0.002f, 0.45f * o.m.ft / o.m.fy);
  const float least = rho * o.b() * o.ht;
  brief_report() << " 受拉弦杆一侧受拉钢筋(8.5.1): ρmin=max(0.2%,45Ft/Fy)=" << widened(5, 3, 100.0f * rho)
                 << "%; As3,As4≥ρmin×b×ht=" << widened(6, 1, least) << " mm^2" << endl;
  calc_book() << R"(受拉弦杆为小偏心受拉构件,\ 按《混凝土结构设计规范》8.5.1条,\ 一侧受拉钢筋$\rho_{min}=\max(0.2\%,\ 45f_t/f_y)=)"
              << widened(5, 3, 100.0f * rho) << R"(\%$,\ $A_{s,min}=\rho_{min}bh_t=)" << widened(5, 3, 100.0f * rho)
              << R"(\%\times)" << widened(4, in.IB) << R"(\times)" << widened(5, 0, o.ht) << "=" << widened(6, 1, least)
              << R"(mm^2$\\[9pt])" << endl;
  for (auto [as, name, tex] : {std::tuple{&t.as3, "As3", "A_{s3}"}, std::tuple{&t.as4, "As4", "A_{s4}"}}) {
    if (!(*as < least)) continue;
    *as = least;
    brief_report() << " 取" << name << "=" << widened(6, 1, least) << " mm^2" << endl;
    calc_book() << "取$" << tex << "=" << widened(6, 1, least) << R"(mm^2$\\[9pt])" << endl;
  }
}

// ⑤ The longitudinal bars of the tension chord, an eccentrically tensioned member under
// Nt with the moments 0.25 Vt L and 0.75 Vt L at its ends; only small eccentric tension
// is designed.
TensionBars tension_chord_bars(const RectOpening& o, float vt, float nc) {
  const HrVars& in = o.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fa = o.a();
  const float ht = o.ht;
  const float fy = o.m.fy;
  book << R"(⑤孔洞受拉弦杆纵向钢筋$A_{s3},\ A_{s4}$\\[9pt])" << endl;
  const float fl = static_cast<float>(in.LH);
  const float mt1 = 0.25f * vt * fl;
  book << R"($M_{t1}=0.25V_tl_h=0.25\times)" << widened(9, 0, vt) << R"(\times)" << widened(4, in.LH) << "="
       << widened(12, 0, mt1) << R"(N\bullet mm$\\[9pt])" << endl;
  const float e01 = mt1 / nc;
  book << R"($e_0=M_{t1}/N_t=)" << widened(12, 0, mt1) << "/" << widened(9, 0, nc) << "=" << widened(8, 1, e01)
       << R"(mm$\\[9pt])" << endl;
  const float e3 = 0.45f * ht - fa + e01;
  book << R"($e"=0.45h_t-a"+e_0=0.45\times)" << widened(6, 1, ht) << "-" << widened(4, in.IA) << "+"
       << widened(6, 1, e01) << "=" << widened(8, 1, e3) << R"(mm$\\[9pt])" << endl;
  report << " Mt1=" << widened(15, 0, mt1) << "; e0=" << widened(7, 2, e01) << "; e\"=" << widened(7, 2, e3) << " mm"
         << endl;
  const float lever = ht - 2.0f * fa;
  TensionBars t;
  t.as3 = nc * e3 / (fy * lever);
  book << R"($A_{s3}=\frac{N_te"}{f_y(h_t-a-a")}=\frac{)" << widened(9, 0, nc) << R"(\times)" << widened(7, 1, e3)
       << "}{" << widened(4, 0, fy) << R"(\times()" << widened(5, 0, ht) << "-" << widened(3, in.IA) << "-"
       << widened(3, in.IA) << ")}=" << widened(6, 1, t.as3) << R"(mm^2$\\[9pt])" << endl;
  if (t.as3 < 0.0f) book << R"($A_{s3}<0$,\ 按构造配筋\\[9pt])" << endl;
  const float mt2 = 0.75f * vt * fl;
  book << R"($M_{t2}=0.75V_tl_h=0.75\times)" << widened(9, 0, vt) << R"(\times)" << widened(4, in.LH) << "="
       << widened(12, 0, mt2) << R"(N\bullet mm$\\[9pt])" << endl;
  const float e02 = mt2 / nc;
  book << R"($e_0=M_{t2}/N_t=)" << widened(12, 0, mt2) << "/" << widened(9, 0, nc) << "=" << widened(8, 1, e02)
       << R"(mm$\\[9pt])" << endl;
  const float e4 = 0.45f * ht - fa - e02;
  book << R"($e"=0.45h_t-a"-e_0=0.45\times)" << widened(6, 1, ht) << "-" << widened(4, in.IA) << "-"
       << widened(6, 1, e02) << "=" << widened(8, 1, e4) << R"(mm$\\[9pt])" << endl;
  report << " Mt2=" << widened(15, 0, mt2) << "; e0=" << widened(7, 2, e02) << "; e\"=" << widened(7, 2, e4) << " mm"
         << endl;
  const float limit = 0.5f * lever;
  t.large_tension = e4 > limit;
  if (t.large_tension) {
    book << R"($e">0.5(h_t-a-a")=0.5\times()" << widened(6, 1, ht) << "-" << widened(4, in.IA) << "-"
         << widened(4, in.IA) << ")=" << widened(8, 1, limit) << R"(mm$,\ 属于大偏心受拉\\[9pt])" << endl;
    book << R"( 拉杆为大偏心受拉，软件还不能算！\\[9pt])" << endl;
    report << " 拉杆为大偏心受拉，软件还不能算！" << endl;
    t.as3 = 0.0f;
    return t;
  }
  book << R"($e"\leq 0.5(h_t-a-a")=0.5\times()" << widened(6, 1, ht) << "-" << widened(4, in.IA) << "-"
       << widened(4, in.IA) << ")=" << widened(8, 1, limit) << R"(mm$,\ 属于小偏心受拉\\[9pt])" << endl;
  const float e5 = 0.55f * ht - fa + e02;
  book << R"($e"=0.55h_t-a"+e_0=0.55\times)" << widened(6, 1, ht) << "-" << widened(4, in.IA) << "+"
       << widened(6, 1, e02) << "=" << widened(8, 1, e5) << R"(mm$\\[9pt])" << endl;
  t.as4 = nc * e5 / (fy * lever);
  book << R"($A_{s4}=\frac{N_te"}{f_y(h_t-a-a")}=\frac{)" << widened(9, 0, nc) << R"(\times)" << widened(7, 1, e5)
       << "}{" << widened(4, 0, fy) << R"(\times()" << widened(5, 0, ht) << "-" << widened(3, in.IA) << "-"
       << widened(3, in.IA) << ")}=" << widened(6, 1, t.as4) << R"(mm^2$\\[9pt])" << endl;
  if (t.as4 < 0.0f) book << R"($A_{s4}<0$,\ 按构造配筋\\[9pt])" << endl;
  tension_chord_least(o, t);
  return t;
}

// The longitudinal bars in the brief report and in the second result line. Large
// eccentric tension is not designed here: no areas are shown for the tension chord,
// only that they could not be found.
std::string longitudinal_bars(float as2, const TensionBars& t) {
  Line line2;
  if (t.large_tension) {
    brief_report() << " 纵筋As1=As2=" << area_or_detailing(as2) << "; As3,As4:拉杆为大偏心受拉，软件还不能算！" << endl;
    line2 << "纵筋As1=As2=" << area_or_detailing(as2) << ";As3,As4:拉杆为大偏心受拉，软件还不能算！";
  } else {
    brief_report() << " 纵筋As1=As2=" << area_or_detailing(as2) << "; As3=" << area_or_detailing(t.as3)
                   << "; As4=" << area_or_detailing(t.as4) << " mm^2" << endl;
    line2 << "纵筋As1=As2=" << area_or_detailing(as2) << "; As3=" << area_or_detailing(t.as3)
          << "; As4=" << area_or_detailing(t.as4) << "mm^2";
  }
  return squeezed(line2, 2);
}

// Every path ends here: the second result line (blank after an early stop), the end of
// the book, both files closed.
void finish(const std::string& line2) {
  WDialogPutString(dlg::kResult2, line2);
  finish_files();
}

}  // namespace

void ZOQBMHR(const HrVars& in) {
  const RectOpening o(in);
  input_lines(o);
  if (!opening_fits(o)) return finish(" ");
  const auto [av, ad] = side_bars(o);
  const PerChord shear = chord_shears(o);
  const float nc = opening::chord_force(o);
  brief_report() << " Nc=" << widened(10, 1, nc) << "; Nt=" << widened(10, 1, nc) << " N" << endl;
  chord_depths(o);
  if (!chord_sections_fit(o, shear)) return finish(" ");
  const PerChord lambda = shear_span_ratios(o);
  const float n = opening::counted_axial_force(o, nc, " 0.3B×HC×FC=");
  // The stirrups of both chords; the tension chord's first area is then held to its minimum.
  const PerChord asv = chord_stirrups(o, shear, lambda, n, nc);
  const float asv_t = tension_chord_stirrups(o, asv.tension);
  thick_stirrups_reminder(o);
  float as2 = 0.0f;
  if (!compression_chord_bars(o, shear.compression, nc, asv_t, as2)) return finish(" ");
  const TensionBars tension = tension_chord_bars(o, shear.tension, nc);
  const std::string line2 = longitudinal_bars(as2, tension);

  Line line1;
  line1 << "箍Av=" << widened(7, 1, av) << ";AsvC,AsvT=" << area_or_detailing(asv.compression, 5) << ","
        << widened(5, 1, asv_t) << ";斜筋Ad=" << (ad < 1000.0f ? widened(5, 1, ad) : widened(5, 0, ad)) << " mm^2";
  WDialogPutString(dlg::kResult, squeezed(line1, 2));
  finish(line2);
}

}  // namespace zoq

// Module 1302, the calculation ZOQBMHC: the bars round a circular opening in the web of
// a rectangular or flanged beam (GB 50906-2013, Appendix P), in passes that the user
// drives with the calculate button: the least vertical stirrups Av beside the opening,
// then with the actual Av the least inclined bars Ad, then with both the section at the
// opening and the stirrups of the compression chord.
#include <algorithm>
#include <string>

#include "book/texheader.h"
#include "book/texmembers.h"
#include "kernel/bars.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "openings/chords.h"
#include "openings/openings.h"
#include "shared/beam_rules.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

namespace {

using opening::OpeningBeam;

// The section of a beam with a circular opening.
struct CircOpening : OpeningBeam {
  int h0 = 0;            // h - a, mm
  float fh0 = 0;         // the same as a real
  float opening = 0;     // what the opening leaves of the web's shear, 1 - 1.61 d/h
  bool flanged = false;  // the flange counts when it is wider than the web
  explicit CircOpening(const HrVars& in)
      : OpeningBeam(in),
        h0(in.IH - in.IA),
        fh0(static_cast<float>(h0)),
        opening(1.0f - 1.61f * static_cast<float>(in.IHH) / h()),
        flanged(in.IB < in.IBF) {}
  float d() const { return static_cast<float>(v.IHH); }
};

// The inputs in both files, with the heights of the chords.
void input_lines(const CircOpening& o) {
  const HrVars& in = o.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  TEXHEADR(1302, "zoq1302.pdf", "有圆形孔洞梁配筋计算");
  TEXFIGBHOLC(in.IB, in.IH, in.IHH, in.LH, in.IBF, in.IE0);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, in.IB) << R"(mm,\ h=)" << widened(5, in.IH) << R"(mm,\ b"_f=)" << widened(4, in.IBF)
       << R"(mm,\ h"_f=)" << widened(3, in.LH) << R"(mm,\ a=)" << widened(3, in.IA) << R"(mm,\ d_0=)"
       << widened(6, in.IHH) << R"(mm$\\[9pt])" << endl;
  book << "$e_0=" << widened(4, in.IE0) << R"(mm,\ h_c=(h-d_0)/2+e_0=)" << widened(5, 0, o.hc) << R"(mm,\ h_t=)"
       << widened(5, 0, o.ht) << R"(mm$,\ 混凝土C)" << widened(2, in.ICS) << R"(,\ 纵筋)" << widened(3, in.ISS)
       << R"($MPa$\\[9pt])" << endl;
  book << "箍筋" << widened(3, in.MSS) << R"(MPa,\ 箍筋间距$s_t=s_c=)" << widened(3, in.S)
       << R"($mm,\ 梁剪跨比$\lambda=)" << widened(7, 2, in.V1) << R"($\\[9pt])" << endl;
  book << "孔洞中心处剪力$V=" << widened(7, 2, in.V) << R"(kN$,\ 孔洞中心处弯矩$M=)" << widened(11, 2, in.M)
       << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  report << " b=" << widened(4, in.IB) << "; h=" << widened(5, in.IH) << "; a=" << widened(3, in.IA)
         << "; d0=" << widened(4, in.IHH) << "mm; C" << widened(2, in.ICS) << "; Fyd=" << widened(5, 0, o.m.fy)
         << "; Fyv=" << widened(5, 0, o.fyv) << endl;
  report << " T形截面梁，翼缘宽=" << widened(5, in.IBF) << "; 翼缘厚=" << widened(4, in.LH) << " mm" << endl;
  report << " λ=" << widened(7, 2, in.V1) << "; V=" << widened(7, 2, in.V) << " kN; M=" << widened(7, 2, in.M)
         << " kN-m" << endl;
}

// The pass that this press calculates: 0 gives the least Av, 1 the least Ad for the Av
// given, 2 the result for both. The pass that the last press asked for is kept while
// the dialog is open.
int this_pass(HcPasses& passes, const HrVars& in) {
  if (in.AVR <= 0.0f) {
    passes.pass = 0;
    passes.Avr = 0.0f;
  } else if (in.AVR > 0.001f) {
    if (in.AVR > passes.Avr) passes.pass = 1;
    if (in.ADR > 0.001f) passes.pass = 2;
  }
  return passes.pass;
}

// ① The size of the opening, checked again at every pass (the geometry may have
// changed): d/h at most 0.35, hc/h at least 0.35 and both chords 150 mm high. False,
// with the refusal written, where one rule fails.
bool opening_fits(const CircOpening& o) {
  const HrVars& in = o.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(①检验孔洞尺寸,\ $h_c=)" << widened(6, 1, o.hc) << R"(,\ h_t=)" << widened(6, 1, o.ht) << R"(mm$\\[9pt])"
       << endl;
  const float d_h = o.d() / o.h();
  const float hc_h = o.hc / o.h();
  book << "$d_0/h=" << widened(4, in.IHH) << "/" << widened(4, in.IH) << "=" << widened(5, 2, d_h) << R"(,\ h_c/h=)"
       << widened(5, 0, o.hc) << "/" << widened(4, in.IH) << "=" << widened(5, 2, hc_h) << R"($\\[9pt])" << endl;
  report << " 1.检验孔洞尺寸,Hc=" << widened(6, 1, o.hc) << "; Ht=" << widened(6, 1, o.ht) << " mm" << endl;
  opening::SizeRules rules;
  opening::short_chords(o, rules);
  if (d_h > 0.35f) opening::ratio_beyond("Hh/H", "d_0/h", d_h, true, 0.35f, rules);
  if (hc_h < 0.35f) opening::ratio_beyond("Hc/H", "h_c/h", hc_h, false, 0.35f, rules);
  if (rules.count > 0) {
    opening::size_refused(rules);
    return false;
  }
  book << " Hh/H=" << widened(5, 3, d_h) << "≤0.35; Hc/H=" << widened(5, 3, hc_h)
       << R"(≥0.35,孔洞尺寸符合要求！\\[9pt])" << endl;
  report << " Hh/H=" << widened(5, 3, d_h) << "≤0.35; Hc/H=" << widened(5, 3, hc_h) << "≥0.35,孔洞尺寸符合要求！"
         << endl;
  return true;
}

// The shear that the section weakened by the opening carries without web bars, with λ
// taken between 1 and 3, N.
float concrete_by_lambda(const CircOpening& o) {
  const HrVars& in = o.v;
  const float lambda = std::clamp(in.V1, 1.0f, 3.0f);
  const float vc = 1.75f / (lambda + 1.0f) * o.m.ft * o.b() * o.fh0 * o.opening;
  calc_book() << R"($V_c=\frac{1.75}{\lambda+1}f_tbh_0(1-1.61d_0/h)=\frac{1.75}{)" << widened(5, 2, lambda)
              << R"(+1}\times)" << widened(4, 2, o.m.ft) << R"(\times)" << widened(4, in.IB) << R"(\times)"
              << widened(4, o.h0) << R"(\times(1-1.61\times)" << widened(3, in.IHH) << "/" << widened(4, in.IH)
              << ")=" << widened(9, 0, vc) << R"(N$\\[9pt])" << endl;
  return vc;
}

// The same for the least Av of the actual stirrups: a T section takes 0.7 ft b h0.
float concrete_for_av(const CircOpening& o) {
  if (!o.flanged) return concrete_by_lambda(o);
  const HrVars& in = o.v;
  const float vc = 0.7f * o.m.ft * o.b() * o.fh0 * o.opening;
  calc_book() << R"($V_c=0.7f_tbh_0(1-1.61d_0/h)=0.7\times)" << widened(4, 2, o.m.ft) << R"(\times)"
              << widened(4, in.IB) << R"(\times)" << widened(4, o.h0) << R"(\times(1-1.61\times)" << widened(3, in.IHH)
              << "/" << widened(4, in.IH) << ")=" << widened(9, 0, vc) << R"(N$\\[9pt])" << endl;
  return vc;
}

// The vertical stirrups on both sides at 45° to the crack: 2 × 2.414 fyv Av; none by
// calculation where the concrete of the section with its opening carries V.
// Mended: a negative least area was shown (Avmin=-22214.8) where Vc passes V.
float least_av(const CircOpening& o, float vc) {
  return std::max(0.0f, (1000.0f * o.v.V - vc) / (2.0f * 2.414f * o.fyv));
}

// The actual Av against its least value: a reminder, the calculation goes on; true
// where it falls short.
bool check_av(const CircOpening& o, float vc) {
  const float avmin = least_av(o, vc);
  if (!(o.v.AVR < avmin)) return false;
  message_box("输入的Av小于需要的最小值，请重新输入！", "提示！");
  brief_report() << " 输入的Av小于需要的最小值Avmin=" << widened(6, 1, avmin) << " mm^2！" << endl;
  calc_book() << R"(输入的$A_v$小于需要的最小值$A_{v,min}=)" << widened(6, 1, avmin) << R"(mm^2$！\\[9pt])" << endl;
  return true;
}

// The start of result 1025 where the actual Av or Ad falls short of its least value.
// Mended: the shortfall was said in a message box and the files alone, and the result
// line gave the areas typed as a design (Av 50 for 72.3, Ad 60 for 75.0).
std::string side_bars_short(bool av, bool ad) {
  if (av && ad) return "Av,Ad不足;";
  if (av) return "Av不足;";
  return ad ? "Ad不足;" : "";
}

// The least inclined bars for the actual Av: Ad = 2 fyv Av / fy. The proportion of the
// two bars takes the stirrups at their strength as bars (435 for grade 500), not at
// the 360 of their shear: the larger Ad.
float least_ad(const CircOpening& o) {
  const float av = o.v.AVR;
  const float admin = 2.0f * o.fyv_bar * av / o.m.fy;
  calc_book() << R"($A_d=2f_{yv}A_v/f_y=2\times)" << widened(4, 0, o.fyv_bar) << R"(\times)" << widened(7, 1, av) << "/"
              << widened(4, 0, o.m.fy) << "=" << widened(6, 1, admin) << R"(mm^2$\\[9pt])" << endl;
  return admin;
}

// Pass 0: the least Av, and the user is asked for the actual Av (not given, else the
// pass would not be 0).
void ask_for_av(const CircOpening& o, HcPasses& passes) {
  const float vc = concrete_by_lambda(o);
  const float avmin = least_av(o, vc);
  if (!(1000.0f * o.v.V > vc)) {
    brief_report() << " V≤Vc, 孔侧垂直箍筋按构造配置" << endl;
    calc_book() << R"($V\leq V_c$,\ 孔侧垂直箍筋按构造配置\\[9pt])" << endl;
  }
  WDialogPutString(dlg::kResult, fixed(Line() << "垂直箍筋截面积至少为Avmin=" << widened(6, 1, avmin) << "mm^2", 95));
  passes.Avr = avmin;
  brief_report() << " 垂直箍筋截面积至少为Avmin=" << widened(6, 1, avmin) << " mm^2,请输入实配垂直钢筋截面积Av" << endl;
  message_box("请输入实配垂直钢筋截面积Av，再计算...！", "提示！");
  passes.pass = 1;
}

// Pass 1: the actual Av against its least value, the least Ad, and the user is asked
// for the actual Ad (not given, else the pass would be 2).
void ask_for_ad(const CircOpening& o, HcPasses& passes) {
  const float vc = concrete_for_av(o);
  const bool av_short = check_av(o, vc);
  brief_report() << " 输入的实配垂直钢筋截面积Avr=" << widened(6, 1, o.v.AVR) << " mm^2" << endl;
  const float admin = least_ad(o);
  brief_report() << " Vc=" << widened(8, 2, vc / 1000.0f) << " kN; Admin=" << widened(7, 1, admin)
                 << " mm^2,请输入实配倾斜钢筋截面积Ad" << endl;
  WDialogPutString(dlg::kResult, fixed(Line() << side_bars_short(av_short, false) << "倾斜钢筋截面积至少为Admin="
                                             << widened(6, 1, admin) << "mm^2",
                                       95));
  message_box("请输入实配倾斜钢筋截面积Ad，再计算...！", "提示！");
  passes.pass = 2;
}

// Pass 2: both actual areas, each against its least value; the start of the result
// line where one falls short.
std::string check_side_bars(const CircOpening& o) {
  const bool av_short = check_av(o, concrete_for_av(o));
  const float admin = least_ad(o);
  const bool ad_short = o.v.ADR < admin;
  if (ad_short) {
    message_box("输入的Ad小于需要的最小值，请重新输入！", "提示！");
    brief_report() << " 输入的Ad小于需要的最小值Admin=" << widened(6, 1, admin) << " mm^2！" << endl;
    calc_book() << R"(输入的$A_d$小于需要的最小值$A_{d,min}=)" << widened(6, 1, admin) << R"(mm^2$！\\[9pt])" << endl;
  }
  brief_report() << " 输入的实配倾斜钢筋截面积Adr=" << widened(6, 1, o.v.ADR) << " mm^2" << endl;
  return side_bars_short(av_short, ad_short);
}

// The section at the opening, V at most [V] = 0.25 fc b (h0 - d), 0.30 in a flanged
// beam. Whether it holds.
bool section_fits(const CircOpening& o) {
  const HrVars& in = o.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float v_limit = (o.flanged ? 0.30f : 0.25f) * o.m.fc * o.b() * (o.fh0 - o.d());
  book << (o.flanged ? R"($[V]=0.30f_cb(h_0-d_0)=0.30\times)" : R"($[V]=0.25f_cb(h_0-d_0)=0.25\times)")
       << widened(4, 1, o.m.fc) << R"(\times)" << widened(4, in.IB) << R"(\times()" << widened(4, o.h0) << "-"
       << widened(4, in.IHH) << ")=" << widened(9, 0, v_limit) << R"(N$\\[9pt])" << endl;
  const bool fits = 1000.0f * in.V <= v_limit;
  if (fits) {
    report << " V≤[V]满足截面尺寸要求！[V]=" << widened(9, 0, v_limit) << endl;
    book << R"($V\leq [V]$,\ 满足截面尺寸要求！\\[9pt])" << endl;
  } else {
    report << " V>[V],不满足截面尺寸要求！[V]=" << widened(9, 0, v_limit) << endl;
    book << R"($V>[V]$,\ 不满足截面尺寸要求！\\[9pt])" << endl;
  }
  return fits;
}

// The shear that the compression chord's concrete carries, 0.9 ft b hc0 with the
// overhangs of a flange, N.
float chord_concrete(const CircOpening& o) {
  const HrVars& in = o.v;
  const float ft = o.m.ft;
  if (o.flanged) {
    const float vcc = 0.9f * ft * (o.b() * o.hc0 + static_cast<float>(in.LH) * static_cast<float>(in.IBF - in.IB));
    calc_book() << R"($V_c=0.9f_t[bh_{c0}+h"_f(b"_f-b)]=0.9\times)" << widened(4, 2, ft) << R"(\times[)"
                << widened(4, in.IB) << R"(\times)" << widened(5, 0, o.hc0) << "+" << widened(3, in.LH) << R"(\times()"
                << widened(4, in.IBF) << "-" << widened(4, in.IB) << ")]=" << widened(9, 0, vcc) << R"(N$\\[9pt])"
                << endl;
    return vcc;
  }
  const float vcc = 0.9f * ft * o.b() * o.hc0;
  calc_book() << R"($V_c=0.9f_tbh_{c0}=0.9\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, in.IB)
              << R"(\times)" << widened(5, 0, o.hc0) << "=" << widened(9, 0, vcc) << R"(N$\\[9pt])" << endl;
  return vcc;
}

// ③ The stirrups of the compression chord under 0.8 V less the concrete, the inclined
// bars and 0.07 of the axial force counted; a two-leg stirrup picked for them. Gives
// the result line.
std::string compression_chord_stirrups(const CircOpening& o) {
  const HrVars& in = o.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(③受压弦杆箍筋$A^c_{sv}$\\[9pt])" << endl;
  report << " 3.受压弦杆箍筋AsvC" << endl;
  const float nc = opening::chord_force(o);
  report << " Vc=" << widened(12, 0, 800.0f * in.V) << " N; Nc=" << widened(10, 1, nc)
         << " N; Hc0=" << widened(6, 1, o.hc0) << " mm" << endl;
  const float n = opening::counted_axial_force(o, nc, " 0.3*B*HC*FC=");
  const float vcc = chord_concrete(o);
  book << R"($\frac{A^c_{sv}}{s_c}=\frac{0.8V-V_c-f_{yd}A_dsin\alpha-0.07N_c}{f_{yv}h_{c0}}$\\[9pt])" << endl;
  const float sc = static_cast<float>(in.S);
  const float asv_c = sc * (800.0f * in.V - vcc - 0.7071f * o.m.fy * in.ADR - 0.07f * n) / (o.fyv * o.hc0);
  book << R"(\indent$=\frac{)" << widened(9, 0, 800.0f * in.V) << "-" << widened(9, 0, vcc) << R"(-0.7071\times)"
       << widened(4, 0, o.m.fy) << R"(\times)" << widened(6, 1, in.ADR) << R"(-0.07\times)" << widened(9, 0, n) << "}{"
       << widened(4, 0, o.fyv) << R"(\times)" << widened(5, 0, o.hc0) << "}=" << widened(5, 2, asv_c / sc)
       << R"(mm^2/mm$\\[9pt])" << endl;
  report << " AsvC=" << opening::area_or_detailing(asv_c, 7) << " mm^2" << endl;
  // One leg of a two-leg stirrup.
  int dia = IFINDSD(asv_c / 2.0f);
  if (dia > 50) {
    book << R"(算出的箍筋直径过大(>50mm),\ 可能求解失败！\\[9pt])" << endl;
    report << R"( 算出的箍筋直径过大(>50mm),\ 可能求解失败！)" << endl;
    return R"(算出的箍筋直径过大(>50mm),\ 可能求解失败！)";
  }
  // A beam higher than 800 mm takes stirrups of 8 mm at least (9.2.9-2, 不宜小于).
  // Mended: the smallest bar that covers a leg was offered at any height (h 900: φ6).
  if (in.IH > 800 && dia < 8) {
    book << R"(梁高$h>800mm$,\ 箍筋直径不宜小于8mm(《混凝土结构设计规范》9.2.9条),\ 取8mm\\[9pt])" << endl;
    report << " 梁高h>800mm, 箍筋直径不宜小于8mm(9.2.9条), 取φ8" << endl;
    dia = 8;
  }
  // Mended: a chord whose concrete, inclined bars and axial force carry 0.8 V was given a
  // negative area (AsvC=-68.9); it takes the stirrups of the detailing rules, the
  // smallest bar.
  if (asv_c < 0.0f) {
    book << R"($A^c_{sv}<0$,\ 按构造配箍,\ 箍筋直径可选用)" << widened(2, dia) << R"($mm$\\[9pt])" << endl;
  } else {
    book << "$A^c_{sv}=" << widened(7, 1, asv_c) << R"(mm^2$,\ 箍筋直径可选用)" << widened(2, dia) << R"($mm$\\[9pt])"
         << endl;
  }
  const std::string result = Line() << "孔侧垂直箍Av=" << widened(5, 1, in.AVR) << ";斜筋Ad=" << widened(5, 1, in.ADR)
                                    << ";AsvC=" << opening::area_or_detailing(asv_c, 5) << ",可配二肢箍φ" << widened(2, dia);
  report << " " << result << endl;
  return result;
}

}  // namespace

void ZOQBMHC(HcPasses& passes, const HrVars& in) {
  const CircOpening o(in);
  input_lines(o);
  const int pass = this_pass(passes, in);
  if (!opening_fits(o)) return finish_files();
  opening::side_bars_heading();
  if (pass == 0) {
    ask_for_av(o, passes);
    return finish_files();
  }
  if (pass == 1) {
    ask_for_ad(o, passes);
    return finish_files();
  }
  const std::string short_bars = check_side_bars(o);
  const bool section_ok = section_fits(o);
  std::string result = short_bars + compression_chord_stirrups(o);
  // A section too small for V stands before the result, in a note short enough that the
  // field keeps the stirrups after it. Mended: with the note of the side bars short and
  // areas of 1000 mm² and more (V 1500, Av = Ad = 1000 on 250 × 700), the 95 bytes of the
  // field cut the diameter ("…,可配二肢箍φ").
  if (!section_ok) result = "V>[V],截面不足;" + result;
  WDialogPutString(dlg::kResult, fixed(result, 95));
  finish_files();
}

}  // namespace zoq

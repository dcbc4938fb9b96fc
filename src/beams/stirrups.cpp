#include "beams/stirrups.h"

#include <cmath>
#include <string>

#include "beams/beam_detailing.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/beam_rules.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

float fyv_of(int grade) {
  if (grade == 235) return 210.0f;
  if (grade == 300) return 270.0f;
  if (grade == 335) return 300.0f;
  return 360.0f;
}

ShearSection shear_section(int b, int h, int a, int t, int cs, int iss, int idg, int n) {
  ShearSection s;
  s.idg = idg;
  s.n = n;
  s.asv1 = FASGJ(idg);
  s.m = Materials::concrete(cs);
  s.cs = cs;
  s.iss = iss;
  s.fyv = fyv_of(iss);
  s.rho_min = 24.0f * s.m.ft / s.fyv;
  s.b = b;
  s.h = h;
  s.a = a;
  s.t = t;
  s.h0 = h - a;
  s.hw = s.h0 - t;
  s.bf = static_cast<float>(b);
  s.h0f = static_cast<float>(s.h0);
  s.dt = detailing_of(h);
  return s;
}

float seismic_stirrup_ratio(int grade) {
  if (grade <= 1) return 0.30f;
  if (grade == 2) return 0.28f;
  return 0.26f;
}

void hold_seismic_minimum_ratio(ShearSection& s) {
  // Mended: the seismic designs and checks held the stirrups to the 0.24 ft/fyv of
  // 9.2.9, short of the 0.30/0.28/0.26 ft/fyv of 11.3.9 (400 × 900, C80, two legs of
  // 8 mm, 300 MPa: s by the minimum 127 mm for 101.9 mm at grade one).
  s.rho_coef = seismic_stirrup_ratio(1);
  s.rho_min = 30.0f * s.m.ft / s.fyv;
}

void raise_thin_stirrups(ShearSection& s) {
  if (s.h > 800 && s.idg < 8) {
    brief_report() << " 错误！梁截面高大于800 mm,箍筋直径不得小于 8 mm！程序改设为8mm了。" << endl;
    s.idg = 8;
    s.asv1 = FASGJ(8);
  }
}

namespace {

// The brief report's line of the section and the stirrup diameter (7 is 6.5 mm).
void report_section(const ShearSection& s) {
  Unit& report = brief_report();
  if (s.idg == 7) {
    report << " b=" << widened(4, s.b) << "; h=" << widened(4, s.h) << "; h0=" << widened(4, s.h0)
           << "; t=" << widened(4, s.t) << "; hw=" << widened(4, s.hw) << "; 箍筋直径=6.5 mm" << endl;
  } else {
    report << " b=" << widened(4, s.b) << "; h=" << widened(4, s.h) << "; h0=" << widened(4, s.h0)
           << "; t=" << widened(4, s.t) << "; hw=" << widened(4, s.hw) << "; 箍筋直径=" << widened(2, s.idg) << " mm"
           << endl;
  }
}

}  // namespace

void report_shear_input(const ShearSection& s, std::string_view tail) {
  report_section(s);
  brief_report() << " C" << widened(2, s.cs) << "; α1=" << widened(5, 3, s.m.alpha1) << "; Fc=" << widened(5, 1, s.m.fc)
                 << "; 箍筋Fyv=" << widened(6, 0, s.fyv) << "MPa" << tail << endl;
}

void book_shear_input(const ShearSection& s) {
  Unit& book = calc_book();
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, s.b) << R"(mm,\ h=)" << widened(5, s.h) << R"(mm,\ a=)" << widened(3, s.a)
       << R"(mm,\ h_0=)" << widened(4, s.h0) << R"(mm,\ t=)" << widened(3, s.t) << R"(mm,\ h_w=)" << widened(4, s.hw)
       << R"(mm$\\[9pt])" << endl;
  book_stirrups(s.cs, s.iss, s.idg, s.n);
}

void book_minimum_ratio(const ShearSection& s) {
  Unit& book = calc_book();
  book << R"($\rho_{sv,min}=)" << widened(4, 2, s.rho_coef) << R"(\frac{f_t}{f_{yv}}=)" << widened(4, 2, s.rho_coef)
       << R"(\times\frac{)" << widened(4, 2, s.m.ft) << "}{"
       << widened(4, 0, s.fyv) << "}=" << widened(6, 3, s.rho_min) << R"(\%$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(①验算截面尺寸\\[9pt])" << endl;
}

float section_limit(const ShearSection& s, float beta, bool seismic, int width, std::string_view tail) {
  const float vlim =
      seismic ? beta * s.m.betac * s.m.fc * s.bf * s.h0f / 0.85f : beta * s.m.betac * s.m.fc * s.bf * s.h0f;
  calc_book() << "$" << widened(4, 2, beta) << (seismic ? R"(\beta_cf_cbh_0/0.85=)" : R"(\beta_cf_cbh_0=)")
              << widened(4, 2, beta) << R"(\times)" << widened(4, 2, s.m.betac) << R"(\times)"
              << widened(4, 1, s.m.fc) << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(4, s.h0)
              << (seismic ? "/0.85=" : "=") << widened(width, 2, vlim / 1000.0f) << tail << endl;
  return vlim;
}

bool stopped_above_limit(float v, float beta, float vlim, std::string_view book_line, bool squeeze) {
  Unit& book = calc_book();
  if (v > vlim) {
    book << book_line << endl;
    brief_report() << "剪力不满足截面限制条件！[V]=" << widened(4, 2, beta) << "βc×Fc×b×h0="
                   << widened(9, 1, vlim / 1000.0f) << "kN" << endl;
    const std::string line = Line() << "剪力不满足截面限制条件！[V]=" << widened(9, 1, vlim / 1000.0f) << "kN";
    WDialogPutString(dlg::kResult, squeeze ? squeezed(line, 2) : zoq::fixed(line, 95));
    WDialogPutString(dlg::kResult2, " ");
    finish_files();
    return true;
  }
  book << R"($\geq V$满足截面限制条件！\\[9pt])" << endl;
  book << R"(②判别是否需要按计算配箍\\[9pt])" << endl;
  return false;
}

const char* lambda_limit(float lambda) {
  if (lambda < 1.5f) return R"(<1.5$,\ 取$\lambda=1.5$\\[9pt])";
  if (lambda > 3.0f) return R"(>3$,\ 取$\lambda=3$\\[9pt])";
  return R"($\\[9pt])";
}

float limited(float lambda) {
  if (lambda < 1.5f) return 1.5f;
  if (lambda > 3.0f) return 3.0f;
  return lambda;
}

void concentrated_share_book(const ShearSection& s, float lambda, float vc) {
  calc_book() << R"($V_c=\frac{1.75}{\lambda+1.0}f_tbh_0=\frac{1.75}{)" << widened(4, 2, lambda) << R"(+1}\times)"
              << widened(4, 2, s.m.ft) << R"(\times)" << widened(4, s.b) << R"(\times)" << widened(4, s.h0) << "="
              << widened(7, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
}

void concentrated_share_report(const ShearSection& s, float lambda, float vc) {
  brief_report() << " Vc=1.75Ft×b×h0/(λ+1)=1.75×" << widened(4, 2, s.m.ft) << "×" << widened(4, s.b) << "×"
                 << widened(4, s.h0) << "/(" << widened(4, 2, lambda) << "+1)=" << widened(7, 2, vc / 1000.0f) << "kN"
                 << endl;
}

void book_stirrups(int cs, int iss, int idg, int n) {
  Unit& book = calc_book();
  if (idg == 7) {
    book << "混凝土C" << widened(2, cs) << R"(,\ 箍筋)" << widened(3, iss) << "MPa; 直径=6.5 mm,肢数=" << widened(1, n)
         << R"(\\[9pt])" << endl;
  } else {
    book << "混凝土C" << widened(2, cs) << R"(,\ 箍筋)" << widened(3, iss) << "MPa; 直径=" << widened(2, idg)
         << " mm,肢数=" << widened(1, n) << R"(\\[9pt])" << endl;
  }
}

bool stopped_without_legs(int n, float asv_s, float vc, const char* v_vc) {
  if (!(n <= 0 && asv_s > 0.0f)) return false;
  calc_book() << R"(需按计算配箍，箍筋肢数不能是 0 ！\\[9pt])" << endl;
  brief_report() << " " << v_vc << widened(7, 1, vc / 1000.0f) << "kN; Asv/s=" << widened(7, 3, asv_s)
          << "mm^2/mm; 需按计算配箍，箍筋肢数不能是 0 ！" << endl;
  WDialogPutString(
      dlg::kResult2, squeezed(Line() << "Asv/s=" << widened(7, 3, asv_s) << "mm^2/mm; 需按计算配箍，箍筋肢数不能是 0 ！", 2));
  finish_files();
  return true;
}

// The spacing taken, cut down to whole millimetres, leaves none: the legs given cannot
// carry the shear or the least ratio over so wide a section at any spacing that can be
// built (b 99087 with two legs of 8 mm: 0.8 mm). The design stops, in both files and in
// result 2, asking for more legs or a thicker bar.
// Mended: "最小配箍率定的s=     0.mm" was given as a design.
namespace {
bool stopped_below_a_millimetre(float taken, float asv_s, float vc, const char* v_vc) {
  if (!(taken < 1.0f)) return false;
  calc_book() << R"($s<1mm$,\ 箍筋肢数过少，请增加箍筋肢数或直径！\\[9pt])" << endl;
  brief_report() << " " << v_vc << widened(7, 1, vc / 1000.0f) << "kN; Asv/s=" << widened(7, 3, asv_s)
                 << "mm^2/mm; s<1mm, 箍筋肢数过少，请增加箍筋肢数或直径！" << endl;
  WDialogPutString(dlg::kResult2, squeezed(Line() << "Asv/s=" << widened(7, 3, asv_s)
                                                  << "mm^2/mm; s<1mm,请增加箍筋肢数或直径！",
                                           2));
  finish_files();
  return true;
}
}  // namespace

Spacing stirrup_spacing(int n, float asv1, float asv_s, int b) {
  Unit& book = calc_book();
  const float bf = static_cast<float>(b);
  Spacing sp{asv_s > 0.0f, 0.0f, 0.0f};
  if (sp.bounded) {
    sp.s = static_cast<float>(n) * asv1 / asv_s;
    book << R"($s=\frac{nA_{sv1}}{A_{sv}/s}=\frac{)" << widened(2, n) << R"(\times)" << widened(5, 1, asv1) << "}{"
         << widened(6, 3, asv_s) << "}=" << widened(6, 1, sp.s) << R"(mm$\\[9pt])" << endl;
  }
  if (!sp.bounded) book << R"($\frac{A_{sv}}{s}=0$,\ 箍筋间距由最小配箍率和构造要求确定\\[9pt])" << endl;
  book << R"(④验算配箍率\\[9pt])" << endl;
  sp.rho = asv_s / bf * 100.0f;
  if (sp.bounded) {
    book << R"($\rho_{sv}=\frac{A_{sv}}{bs}=\frac{)" << widened(2, n) << R"(\times)" << widened(5, 1, asv1) << "}{"
         << widened(4, b) << R"(\times)" << widened(6, 1, sp.s) << "}=" << widened(6, 3, sp.rho) << R"(\%$\\[9pt])"
         << endl;
  }
  return sp;
}

std::string stirrups_by_detailing(float smax, int dmin, int n, int b, int& idg, float& rho, std::string_view lead) {
  Unit& report = brief_report();
  std::string result;
  if (idg < dmin) {
    idg = dmin;
    report << " 按构造配箍, 箍筋直径=" << widened(2, idg) << " mm;间距=" << widened(4, 0, smax) << " mm" << endl;
    result = Line() << lead << "按构造配箍, 箍筋直径=" << widened(2, idg) << "mm;间距=" << widened(4, 0, smax) << " mm";
  } else {
    report << " 按构造配箍, 箍筋间距=" << widened(4, 0, smax) << " mm" << endl;
    result = Line() << lead << "按构造配箍, 箍筋间距=" << widened(4, 0, smax) << " mm";
  }
  rho = static_cast<float>(n) * (3.1416f * static_cast<float>(idg * idg) / 4.0f) / (static_cast<float>(b) * smax) *
        100.0f;
  calc_book() << "按构造配箍$s=" << widened(4, 0, smax) << R"(mm$实配$\rho_{sv}=)" << widened(6, 3, rho) << R"(\%$\\[9pt])"
          << endl;
  return result;
}

namespace {

// The spacing of the shear leaves the stirrup ratio below ρsv,min: the spacing at which the
// legs given hold it, s = n Asv1 fyv / (ρsv,min ft b), cut down to whole millimetres
// (`adopted`), and the ratio at that spacing, with their book line; returns that ratio in
// per cent. `bounded` where the shear gave a spacing (and a ratio `rho`) to compare.
// Mended: the book ended on the spacing of the shear and its ratio below ρsv,min, and
// then said "ρsv ≥ ρsv,min" (109: b 300, h 600, C30, 2φ6, V 200: s 268.8 mm, ρsv 0.070 %
// for 0.127 %), never the 148 mm that the design gives.
float spaced_by_the_least_ratio(const ShearSection& s, bool bounded, float rho, float s_rho, float adopted) {
  const float at_adopted = static_cast<float>(s.n) * s.asv1 / (s.bf * adopted) * 100.0f;
  // The ratio of the shear's spacing, where there is one, below ρsv,min.
  const std::string below = bounded ? std::string(Line() << R"($\rho_{sv}=)" << widened(6, 3, rho) << R"(\%<\rho_{sv,min}=)"
                                                         << widened(6, 3, s.rho_min) << R"(\%$,\ )")
                                    : std::string();
  Unit& book = calc_book();
  book << below << R"(按最小配箍率定箍筋间距$s=\frac{nA_{sv1}f_{yv}}{)" << widened(4, 2, s.rho_coef) << R"(f_tb}=\frac{)"
       << widened(2, s.n) << R"(\times)" << widened(5, 1, s.asv1) << R"(\times)" << widened(4, 0, s.fyv) << "}{"
       << widened(4, 2, s.rho_coef) << R"(\times)" << widened(4, 2, s.m.ft) << R"(\times)" << widened(4, s.b) << "}="
       << widened(7, 2, s_rho) << R"(mm$,\ 取$s=)" << widened(6, 0, adopted) << R"(mm$\\[9pt])" << endl;
  book << R"($\rho_{sv}=\frac{A_{sv}}{bs}=\frac{)" << widened(2, s.n) << R"(\times)" << widened(5, 1, s.asv1) << "}{"
       << widened(4, s.b) << R"(\times)" << widened(6, 0, adopted) << "}=" << widened(6, 3, at_adopted)
       << R"(\%$\\[9pt])" << endl;
  return at_adopted;
}

}  // namespace

void space_stirrups(const ShearSection& s, float v, float vc, float asv_s, SpacingWords words) {
  // Mended: 118 wrote "V＞Vc=" where V was not above Vc (b 250, h 600, C30, N 500 kN in
  // tension, V 130 kN: "V＞Vc=140.1kN"); its lines compare V with Vc as they stand.
  const char* v_vc = words.v_against_vc && !(v > vc) ? "V≤Vc=" : "V＞Vc=";
  // Stirrups are needed and there are none to space.
  if (stopped_without_legs(s.n, asv_s, vc, v_vc)) return;

  // The spacing s = n Asv1 / (Asv/s), and the stirrup ratio against 0.24 ft / fyv
  // (6.3.4 and 9.2.9; 11.3.9 in seismic design); with Asv/s = 0 the calculation sets
  // no bound.
  Unit& report = brief_report();
  auto [bounded, sp, rho] = stirrup_spacing(s.n, s.asv1, asv_s, s.b);
  const float s_rho = static_cast<float>(s.n) * s.asv1 * s.fyv / (s.rho_coef * s.m.ft * s.bf);
  // Mended: the spacing adopted was written to the nearest millimetre, so that a
  // spacing of 182.6 mm that the shear or the minimum ratio allows was adopted as 183 mm;
  // it is cut down to whole millimetres, never rounded up past its bound.
  const float adopted = std::floor(sp);
  const float adopted_rho = std::floor(s_rho);
  if (s.n > 0 && stopped_below_a_millimetre(bounded && sp <= s_rho ? adopted : adopted_rho, asv_s, vc, v_vc)) return;
  std::string result2;
  bool spaced = true;
  float taken = 0.0f;  // the spacing of the shear or the least ratio, mm
  if (s.n <= 0) {
    report << " " << v_vc << widened(7, 1, vc / 1000.0f) << "kN; Asv/s=" << widened(7, 3, asv_s) << "mm^2/mm; 按构造配箍"
           << endl;
    result2 = Line() << " Asv/s=" << widened(words.none_width, 3, asv_s) << "mm^2/mm; 按构造配箍";
    spaced = false;
  } else if (bounded && sp <= s_rho && words.least_in_tension) {
    report << " V≤Vcn,受拉构件箍筋承担0.36Ft×b×h0; Asv/s=" << widened(7, 3, asv_s)
           << "mm^2/mm; s=" << widened(5, 0, adopted) << " mm" << endl;
    result2 = Line() << "V≤Vcn,受拉构件Asv/s=" << widened(7, 3, asv_s) << ";s=" << widened(5, 0, adopted) << "mm";
    taken = adopted;
  } else if (bounded && sp <= s_rho) {
    report << " " << v_vc << widened(7, 1, vc / 1000.0f) << "kN; Asv/s=" << widened(7, 3, asv_s)
           << "mm^2/mm; s=" << widened(words.general ? 6 : 5, 0, adopted) << " mm" << endl;
    result2 = Line() << v_vc << widened(7, 1, vc / 1000.0f) << "kN;Asv/s=" << widened(7, 3, asv_s)
                     << ";s=" << widened(5, 0, adopted) << "mm";
    taken = adopted;
  } else if (words.general) {
    // The minimum ratio governs the spacing.
    sp = s_rho;
    rho = spaced_by_the_least_ratio(s, bounded, rho, s_rho, adopted_rho);
    report << " " << v_vc << widened(7, 1, vc / 1000.0f) << "kN; Asv/s=" << widened(7, 3, asv_s)
           << "; 最小配箍率定的s=" << widened(6, 0, adopted_rho) << "mm" << endl;
    result2 = Line() << v_vc << widened(7, 1, vc / 1000.0f) << "kN;Asv/s=" << widened(7, 3, asv_s)
                     << "; s(据ρsv,min)=" << widened(6, 0, adopted_rho) << "mm";
    taken = adopted_rho;
  } else {
    sp = s_rho;
    rho = spaced_by_the_least_ratio(s, bounded, rho, s_rho, adopted_rho);
    report << " " << v_vc << widened(7, 1, vc / 1000.0f) << "kN;Asv/s=" << widened(7, 3, asv_s)
           << "; 最小配箍率定的s=" << widened(6, 0, adopted_rho) << "mm" << endl;
    result2 = Line() << v_vc << widened(7, 1, vc / 1000.0f) << ";Asv/s=" << widened(7, 3, asv_s)
                     << ";最小配箍率定的s=" << widened(6, 0, adopted_rho) << "mm";
    taken = adopted_rho;
  }

  // The largest spacing of the detailing rules.
  const float smax = v > 0.7f * s.m.ft * s.bf * s.h0f ? s.dt.smax_high : s.dt.smax_low;
  float given = 0.0f;  // the spacing given, mm; none without legs
  if (spaced && sp <= smax) {
    calc_book() << R"($\rho_{sv}\geq\rho_{sv,min}$\\[9pt])" << endl;
    given = taken;
  } else {
    given = smax;
    int idg = s.idg;
    const std::string lead =
        words.asv_s_leads ? std::string(Line() << "算出Asv/s=" << widened(7, 3, asv_s) << "mm^2/mm; ") : std::string();
    result2 = stirrups_by_detailing(smax, s.dt.dmin, s.n, s.b, idg, rho, lead);
  }
  WDialogPutString(dlg::kResult2, squeezed(result2, 2));
  report << " 按以上配ρsv=" << widened(5, 3, rho) << "%,ρsvmin=" << widened(5, 3, s.rho_min) << "%" << endl;
  if (words.seismic_end_zone && s.n > 0) end_zone_spacing_without_grade(s.h, given, true);
  finish_files();
}

}  // namespace zoq

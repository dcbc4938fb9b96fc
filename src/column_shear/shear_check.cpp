// Module 502 for a rectangular column: RCVPJC, the shear capacity Vu along y of a column
// with given ties, non-seismic (GB 50010 6.3.1, 6.3.12, 6.3.14) or seismic (11.4.6 to
// 11.4.8).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "book/texheader.h"
#include "book/texsections.h"
#include "column_shear/column_shear.h"
#include "kernel/bars.h"
#include "kit/kit.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "shared/axial_ratio.h"
#include "shared/column_terms.h"
#include "shared/frame_concrete.h"
#include "shared/section_limit.h"
#include "shared/shear_terms.h"
#include "shared/ties.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// Mended: a value of the lines too wide for its Fw.d or Iw field (N of 99999999 kN, the
// terms of a section of 10 m, the ties of a core of 1 mm) was written as asterisks: every
// value of the brief report, the book and the result lines takes the narrowest wider
// field that holds it (R and N of widening_fields.h), and a value that fits keeps its
// bytes.

namespace {

// The values of the section that the steps share.
struct Section {
  int b = 0, h = 0, a = 0, h0 = 0, code = 6, legs = 2;
  float s = 0;  // tie spacing, mm
  bool seismic = false, tension = false;
  float fc = 0, ft = 0, betac = 1, fyv = 0;
  float bf = 0, hf = 0, h0f = 0, area = 0, n_kn = 0, n_n = 0, hn_mm = 0, lambda = 0;
};

// The given ties: the area of one leg, the legs' area and their share fyv Asv h0 / s.
struct CheckTies {
  float bar = 0, asv = 0, vs = 0;
};

// Heading: the inputs in both files.
void input_lines(const VcVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int b = v.IB, h = v.IH, a = v.IA, code = v.IDG, legs = v.JZS, grade = v.NF;
  const float s = v.VY;
  const float n_kn = v.N;
  const bool tension = n_kn < 0.0f;
  report << (tension ? " 轴向拉力N=" : " 轴向压力N=") << R(9, 2, std::fabs(n_kn)) << "kN; 箍筋间距s=" << R(5, 0, s) << "mm"
         << endl;
  TEXHEADR(502, "zoq0502.pdf", "柱单向受剪承载力复核");
  TEXFIG0101(8, b, h, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << N(5, b) << R"(mm,\ h=)" << N(5, h) << R"(mm,\ a=)" << N(3, a) << R"(mm,\ H_n=)" << R(6, 2, v.HN)
       << R"(m$\\[9pt])" << endl;
  if (code == 7) {
    book << "混凝土C" << N(2, v.ICS) << R"(,\ 箍筋强度等级)" << N(3, v.ISS) << R"(MPa,\ 直径6.5mm,\)" << N(2, legs)
         << R"(肢,\ 间距$s=)" << R(5, 0, s) << R"(mm$,\ )";
  } else {
    book << "混凝土C" << N(2, v.ICS) << R"(,\ 箍筋强度等级)" << N(3, v.ISS) << R"(MPa,\ 直径)" << N(2, code) << R"(mm,\)"
         << N(2, legs) << R"(肢,\ 间距$s=)" << R(5, 0, s) << R"(mm$,\ )";
  }
  if (grade >= 1 && grade <= 4) {
    book << "抗震等级=" << N(2, grade) << R"(\\[9pt])" << endl;
  } else {
    book << R"(非抗震设计\\[9pt])" << endl;
  }
  book << (tension ? "轴向拉力$N=" : "轴向压力$N=") << R(11, 2, std::fabs(n_kn)) << R"(kN$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// The strengths and the section, with the lines of the strengths and the axial ratio.
Section shear_section(const VcVars& v) {
  Section c;
  c.b = v.IB;
  c.h = v.IH;
  c.a = v.IA;
  c.code = v.IDG;
  c.legs = v.JZS;
  c.s = v.VY;
  c.seismic = v.NF >= 1 && v.NF <= 4;
  c.n_kn = v.N;
  c.tension = c.n_kn < 0.0f;
  const Materials m = Materials::concrete(v.ICS);
  c.fc = m.fc;
  c.ft = m.ft;
  c.betac = column_betac(v.ICS);
  c.fyv = column_fyv(v.ISS);
  c.bf = static_cast<float>(c.b);
  c.hf = static_cast<float>(c.h);
  c.h0 = c.h - c.a;
  c.h0f = static_cast<float>(c.h0);
  c.area = c.bf * c.hf;
  c.n_n = 1000.0f * c.n_kn;
  c.hn_mm = 1000.0f * v.HN;
  c.lambda = 0.5f * c.hn_mm / c.h0f;
  Unit& report = brief_report();
  report << " C" << N(2, v.ICS) << "; Fc=" << R(5, 1, c.fc) << "; Ft=" << R(5, 2, c.ft) << "MPa; βc=" << R(5, 2, c.betac)
         << "; Fyv=" << R(4, 0, c.fyv) << "MPa" << endl;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  report << " 轴压比n=" << widened(6, 3, c.n_n / (c.fc * c.area)) << " 柱截面x,y方向尺寸=" << widened(6, 0, c.bf) << "mm;"
         << widened(6, 0, c.hf) << "mm; a=" << N(3, c.a) << "mm" << endl;
  return c;
}

// The area of the given ties with h0 and λ in both files; false (the files closed) when
// the tie table has no area for the diameter.
bool tie_area(const Section& c, CheckTies& t) {
  // Mended: the line showed the one-bar area of the kernel while the non-seismic branch
  // computes with half the two-leg area of the tie table; it shows the area used.
  const TieArea two_legs = c.seismic ? TieArea{} : GETAS2G(1, c.code);
  if (!two_legs) {
    finish_files();
    return false;
  }
  t.bar = c.seismic ? FASGJ(c.code) : two_legs.area / 2.0f;
  t.asv = static_cast<float>(c.legs) * t.bar;
  calc_book() << "$h_0=" << N(4, c.h) << "-" << N(3, c.a) << "=" << N(5, c.h0) << R"(mm,\ A_{sv}=)" << N(2, c.legs)
              << R"(\times)" << R(6, 1, t.bar) << "=" << R(6, 1, t.asv) << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " 柱净高Hn=" << R(8, 1, c.hn_mm) << "mm; λy=0.5Hn/h0=" << R(7, 2, c.lambda) << endl;
  t.vs = c.fyv * t.asv * c.h0f / c.s;
  return true;
}

// ① and ② without seismic action: [V] = k βc fc b h0 (6.3.12 with 6.3.1) and Vcal
// (6.3.12, 6.3.14); returns [V] and sets Vcal.
float static_capacity(const Section& c, const CheckTies& t, float& vcal) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 非抗震设计" << endl;
  report << " ①计算静载下柱斜截面受剪尺寸限制条件" << endl;
  book << R"(①计算静载下柱斜截面受剪尺寸限制条件\\[9pt])" << endl;
  // Mended: the limit was 0.25 βc fc b h0 whatever hw/b; 6.3.12 holds the section of a
  // column to 6.3.1, whose coefficient falls from 0.25 at hw/b = 4 to 0.20 at 6.
  const SectionCoefficient k = non_seismic_section_coefficient(c.h0f, c.b);
  const float vlim = k.k * c.betac * c.fc * c.bf * c.h0f;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  book << "$[V]=" << k.text << R"(\beta_cf_cbh_0=)" << k.text << R"(\times)" << betac_field(4, c.betac) << R"(\times)"
       << widened(4, 1, c.fc) << R"(\times)" << N(4, c.b) << R"(\times)" << N(4, c.h0) << "="
       << widened(7, 1, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  // Mended: βc was left out of the numbers (C60: "0.25×27.5× 400.× 560.= 1437282.0N",
  // whose product is 1540000), as in the seismic line below; it stands as in the book.
  // [V] of a large section, of more than eight digits: as its printed numbers give it.
  const double vlim_exact = std::atof(k.text.c_str()) * std::atof(betac_field(4, c.betac).text.c_str()) *
                            shown(4, 1, c.fc) * c.bf * static_cast<double>(c.h0f);
  report << " [V]=" << k.text << "βc×fc×b×h0=" << k.text << "×" << betac_field(4, c.betac) << "×" << widened(4, 1, c.fc)
         << "×" << widened(5, 0, c.bf) << "×" << widened(5, 0, c.h0f) << "=" << widened_exact(12, 1, vlim, vlim_exact) << "N"
         << endl;
  put_shear_result(dlg::kResult, Line() << " [Vy]=" << R(6, 1, vlim / 1000.0f) << "kN", 0);
  report << " ②计算受剪承载力" << endl;
  book << R"(②计算受剪承载力\\[9pt])" << endl;
  vcal = CALCRVNE({c.area, c.bf, c.h0f, c.fc, c.ft, c.fyv}, {c.code, c.legs, t.asv, c.s}, c.hn_mm, c.n_kn);
  return vlim;
}

// ① under seismic action: [V] = α βc fc b h0 / γRE, α 0.2 or 0.15 by λ (11.4.6).
float seismic_limit(const Section& c) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 抗震设计" << endl;
  report << " ①计算地震下柱斜截面受剪尺寸限制条件" << endl;
  book << R"(①计算地震下柱斜截面受剪尺寸限制条件\\[9pt])" << endl;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  book << R"($\lambda=\frac{H_n}{2h_0}=\frac{)" << widened(7, 0, c.hn_mm) << R"(}{2\times)" << widened(6, 1, c.h0f)
       << "}=" << widened(6, 2, c.lambda) << R"($\\[9pt])" << endl;
  const float k = c.lambda > 2.0f ? 0.2f : 0.15f;
  const float vlim = k * c.betac * c.fc * c.bf * c.h0f / 0.85f;
  // [V] of a large section, of more than eight digits: as its printed numbers give it.
  const double vlim_exact = shown(4, 2, k) * std::atof(betac_field(4, c.betac).text.c_str()) * shown(4, 1, c.fc) * c.bf *
                            static_cast<double>(c.h0f) / 0.85;
  report << " [Vy]=s×βc×Fc×b×h0/γRE=" << R(4, 2, k) << "×" << betac_field(4, c.betac) << "×" << R(4, 1, c.fc) << "×"
         << R(5, 0, c.bf) << "×" << R(5, 0, c.h0f) << "/0.85=" << widened_exact(12, 1, vlim, vlim_exact) << "N" << endl;
  book << "$[V]=" << R(4, 2, k) << R"(\beta_cf_cbh_0/\gamma_{RE}=)" << R(4, 2, k) << R"(\times)" << betac_field(4, c.betac)
       << R"(\times)" << R(4, 1, c.fc) << R"(\times)" << R(6, 1, c.bf) << R"(\times)" << R(6, 1, c.h0f) << "/0.85="
       << R(7, 1, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  put_shear_result(dlg::kResult, Line() << " 截面限制条件! [Vy]=" << R(6, 1, vlim / 1000.0f) << "kN", 0);
  return vlim;
}

// The concrete term 1.05 ft b h0 / (λ + 1) with λ held within 1 and 3 (11.4.7); sets
// the λ used.
float seismic_concrete_term(const Section& c, float& lambda_c) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float ftbh0 = c.ft * c.bf * c.h0f;
  lambda_c = c.lambda;
  float vc = 0.0f;
  // Mended: ft was printed in F4.1 (1.71 as " 1.7"), so that the numbers of the line did
  // not give its Vc ("1.05× 1.7× 600.× 550./(4.0)=148128.8N", whose product is 147262.5);
  // it is printed with its two decimals, as the brief report's header and the book give it.
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  book << R"($\lambda=\frac{H_n}{2h_0}=\frac{)" << widened(7, 0, c.hn_mm) << R"(}{2\times)" << widened(6, 1, c.h0f)
       << "}=" << widened(6, 2, c.lambda) << endl;
  if (c.lambda < 1.0f) {
    lambda_c = 1.0f;
    vc = 1.05f * ftbh0 / 2.0f;
    book << R"(<1$,\ 取$\lambda=1$\\[9pt])" << endl;
    report << " Vc=1.05×Ft×b×h0/(2.0)=1.05×" << R(4, 2, c.ft) << "×" << R(5, 0, c.bf) << "×" << R(5, 0, c.h0f)
           << "/(2.0)=" << R(12, 1, vc) << "N" << endl;
  } else if (c.lambda > 3.0f) {
    lambda_c = 3.0f;
    vc = 1.05f * ftbh0 / 4.0f;
    report << " Vc=1.05×Ft×b×h0/(4.0)=1.05×" << R(4, 2, c.ft) << "×" << R(5, 0, c.bf) << "×" << R(5, 0, c.h0f)
           << "/(4.0)=" << R(12, 1, vc) << "N" << endl;
    book << R"(>3$,\ 取$\lambda=3$\\[9pt])" << endl;
  } else {
    vc = 1.05f * ftbh0 / (c.lambda + 1.0f);
    report << " Vc=1.05×Ft×b×h0/(λ+1)=1.05×" << R(4, 2, c.ft) << "×" << R(5, 0, c.bf) << "×" << R(5, 0, c.h0f) << "/("
           << R(5, 3, c.lambda) << "+1)=" << R(12, 1, vc) << "N" << endl;
    book << R"($\\[9pt])" << endl;
  }
  return vc;
}

// ② under seismic action: Vcal = [Vc + fyv Asv h0 / s ± the axial term] / γRE (11.4.7,
// 11.4.8).
float seismic_capacity(const Section& c, const CheckTies& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " ②计算受剪承载力" << endl;
  book << R"(②计算受剪承载力\\[9pt])" << endl;
  float lambda_c = c.lambda;
  const float vc = seismic_concrete_term(c, lambda_c);
  const float cap = 0.3f * c.fc * c.area;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  book << R"($0.3f_cA=0.3\times)" << widened(4, 1, c.fc) << R"(\times)" << widened(6, 1, c.bf) << R"(\times)"
       << widened(6, 1, c.hf) << "=" << widened_exact(9, 0, cap, 0.3 * shown(4, 1, c.fc) * c.bf * static_cast<double>(c.hf))
       << R"(N$\\[9pt])" << endl;
  book << R"($V_{cal}=\frac{1}{\gamma_{RE}}[\frac{1.05}{\lambda+1}f_tbh_0+f_{yv}\frac{A_{sv}}{s}h_0)"
       << (c.tension ? R"(-0.2N]$\\[9pt])" : R"(+0.056N]$\\[9pt])") << endl;
  const float n_used = c.tension ? std::fabs(c.n_n) : std::min(c.n_n, cap);
  const float vn = c.tension ? -0.2f * n_used : 0.056f * n_used;
  report << " Vs=Fyv×Asv×h0/s=" << R(5, 0, c.fyv) << "×" << R(7, 1, t.asv) << "×" << R(5, 0, c.h0f) << "/" << R(6, 1, c.s)
         << "=" << R(9, 2, t.vs) << "N" << endl;
  const float vcal = (vc + vn + t.vs) / 0.85f;
  book << R"(\indent$=\frac{1}{0.85}[\frac{1.05}{)" << R(4, 2, lambda_c) << R"(+1}\times)" << R(4, 2, c.ft) << R"(\times)"
       << R(6, 1, c.bf) << R"(\times)" << R(6, 1, c.h0f) << "+" << R(4, 0, c.fyv) << R"(\times\frac{)" << R(7, 1, t.asv)
       << "}{" << R(4, 0, c.s) << R"(}\times)" << R(6, 1, c.h0f) << (c.tension ? R"(-0.2\times)" : R"(+0.056\times)")
       << R(12, 0, n_used) << R"(]$\\[9pt])" << endl;
  book << R"(\indent$=)" << R(9, 2, vcal / 1000.0f) << R"(kN$\\[9pt])" << endl;
  // Vcal of a large force, of more than eight digits: the sum of its printed terms.
  const double vcal_exact = (static_cast<double>(vc / 1000.0f) + (c.tension ? -1.0 : 1.0) * (std::fabs(vn) / 1000.0f) +
                             static_cast<double>(t.vs / 1000.0f)) /
                            0.85;
  report << " Vcal=(Vc+Vn+Vs)/γRE=(" << R(9, 2, vc / 1000.0f) << (c.tension ? "-" : "+")
         << R(9, 2, std::fabs(vn) / 1000.0f) << "+" << R(9, 2, t.vs / 1000.0f) << ")/0.85="
         << widened_exact(9, 2, vcal / 1000.0f, vcal_exact) << "kN" << endl;
  return vcal;
}

// Under tension, both branches: the least ties 0.36 ft b h0 and Vcal not below the ties'
// own share (6.3.14, 11.4.8). CheckTies below the least are added to what is not met.
float tension_checks(const Section& c, const CheckTies& t, float vcal, std::vector<std::string>& unmet) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // Mended (GB 50010 6.3.14, 11.4.8, 不应小于): the ties below the least were said not
  // to meet it in the brief report and the book only; the result line says so too.
  if (std::string least = least_ties_under_tension(t.vs, c.ft * c.bf * c.h0f, c.fyv, c.h0f); !least.empty()) {
    unmet.push_back(least);
  }
  if (vcal < t.vs) {
    vcal = t.vs;
    report << " 公式右端小于FyvAsvh0/sY=" << R(9, 2, t.vs / 1000.0f) << "kN, 取此值做为抗力值" << endl;
    book << "公式右端小于$f_{yv}A_{sv}h_0/s=" << R(9, 2, t.vs / 1000.0f) << R"(kN$,\ 取此值做为抗力值\\[9pt])" << endl;
  }
  return vcal;
}

// The result: Vu, the smaller of [Vy] and Vcal, in both files and fields 1025 and 1026,
// which names what the column does not meet.
void capacity_result(float vlim, float vcal, const std::vector<std::string>& unmet) {
  put_shear_result(dlg::kResult,
                   Line() << " [Vy]=" << R(8, 1, vlim / 1000.0f) << " kN; 计算值Vcal=" << R(8, 1, vcal / 1000.0f) << "kN",
                   2);
  const float vu = vcal < vlim ? vcal : vlim;
  brief_report() << " Vu取[Vy]和计算值Vcal的较小者，即Vu=" << R(9, 2, vu / 1000.0f) << "kN" << endl;
  calc_book() << R"($V_u$取$[V_y]$和计算值$V_{cal}$的较小者，即$V_{u}=)" << R(9, 2, vu / 1000.0f) << R"(kN$\\[9pt])"
              << endl;
  put_shear_result(dlg::kResult2, capacity_line(vu / 1000.0f, unmet), 1);
}

}  // namespace

void RCVPJC(const VcVars& v) {
  input_lines(v);
  const Section c = shear_section(v);
  const FrameConcreteVerdict c30 = frame_concrete(v.NF, v.ICS, "框架柱", FrameConcreteUse::Check);
  CheckTies t;
  if (!tie_area(c, t)) return;
  float vlim = 0.0f;
  float vcal = 0.0f;
  if (!c.seismic) {
    vlim = static_capacity(c, t, vcal);
  } else {
    vlim = seismic_limit(c);
    vcal = seismic_capacity(c, t);
  }
  std::vector<std::string> unmet;
  if (c30.below) unmet.push_back(c30.name);
  if (c.tension) vcal = tension_checks(c, t, vcal, unmet);
  if (c.seismic) {
    const float n = c.n_n / (c.fc * c.area);
    if (axial_ratio_ceiling(n, CeilingUse::Check).above) {
      unmet.push_back("轴压比>1.05");
    } else {
      axial_ratio_reminder(v.NF, n, v.ICS, c.lambda);
    }
  }
  if (std::string ties = given_ties_detailing(v.NF, c.bf, c.hf, c.code, c.s, c.lambda); !ties.empty()) {
    unmet.push_back(ties);
  }
  capacity_result(vlim, vcal, unmet);
  finish_files();
}

}  // namespace zoq

// Module 205, the rectangular member in eccentric tension with unequal bars: the design
// ZOQRPJSL and the registry row.
#include "columns/tension.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/common.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/remedy.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// fy = f'y of the bars of this design by their grade; `line` the brief line of the
// strengths, empty for a grade that the table does not list.
float tension_fy(int grade, std::string& line) {
  if (grade < 250) {
    line = "; Fy=210 N/mm^2; Fc=";
    return 210.0f;
  }
  if (grade < 310) {
    line = "; Fy=270 N/mm^2; Fc=";
    return 270.0f;
  }
  if (grade < 340) {
    line = "; Fy=300 N/mm^2; Fc=";
    return 300.0f;
  }
  if (grade == 400) line = "; Fy=360 N/mm^2; Fc=";
  if (grade <= 400) return 360.0f;
  if (grade == 500) line = ";Fy=435 N/mm^2;Fc=";
  if (grade <= 500) return 435.0f;
  if (grade >= 600) line = ";Fy=520 N/mm^2;Fc=";
  return 520.0f;
}

// What the design has found, and how field 1025 names it.
enum class Shown {
  SmallPlain,           // 小偏心受拉A"s=…; As=…
  LargePlain,           // 大偏心受拉A"s=…; As=…
  SmallGiven,           // As=N×e"/(Fy×(h0-a))=…
  LargeGivenAbove,      // As=(α1×Fc×B×x+Fy×A"s+N)/Fy=…
  LargeGivenBelow,      // As=N×e"/(Fy×(h0-a))=…
  LargeDropped,         // 取A"s=…得As=Ne"/[fy(h"0-a)]=…
  LargeDroppedByForce,  // 取A"s=…得As=(α1×Fc×B×x+Fy×A"s+N)/Fy=…
};

struct Design {
  float as = 0;
  float asp = 0;
  Shown shown = Shown::LargePlain;
  bool asp_raised = false;  // A's above the given one (the small case's own)
};

struct TensionSection {
  int a = 0, b = 0, h = 0, h0 = 0;
  float fc = 0, fy = 0, xib = 0, alpha1 = 1.0f;
  bool seismic = false;
  float a2 = 0;   // 0.002bh, the minimum of each face
  float n = 0;    // N, kN
  float nn = 0;   // 1000 N, as printed
  float gn = 0;   // γRE 1000 N, as the formulas take it
  // 1000 N and γRE 1000 N carried in double, for a line that prints them or what they give
  // with more digits than a REAL holds (a force of 10^9 kN).
  double nn_exact = 0, gn_exact = 0;
};

// γRE N e / (fy (h0 − a)) of the lines of A's and As, in double.
double by_moments_exact(const TensionSection& s, float e) {
  return s.gn_exact * e / (shown(4, 0, s.fy) * (s.h0 - s.a));
}

// The text of field 1025 with the values taken.
void show_result(const TensionSection& s, const Design& d, bool raised) {
  Shown shown = d.shown;
  if (raised && shown != Shown::SmallPlain && shown != Shown::LargePlain) {
    // Mended: a formula text would name a value below the minimum; the values taken show.
    shown = shown == Shown::SmallGiven ? Shown::SmallPlain : Shown::LargePlain;
  }
  // Mended: where the small case raised the given A's to its own, the result named As
  // alone (As 2369.1 where A's 1111 had become 1900.3); both values taken show.
  if (d.asp_raised && shown == Shown::SmallGiven) shown = Shown::SmallPlain;
  const char* by_e = s.seismic ? R"(As=γRE×N×e"/(Fy×(h0-a))=)" : R"(As=N×e"/(Fy×(h0-a))=)";
  switch (shown) {
    case Shown::SmallPlain:
      put_result(dlg::kResult, Line() << R"(小偏心受拉A"s=)" << widened(8, 1, d.asp) << "; As=" << widened(8, 1, d.as) << "mm^2", 1);
      break;
    case Shown::LargePlain:
      put_result(dlg::kResult, Line() << R"(大偏心受拉A"s=)" << widened(8, 1, d.asp) << "; As=" << widened(8, 1, d.as) << "mm^2", 1);
      break;
    case Shown::SmallGiven:
    case Shown::LargeGivenBelow:
      put_result(dlg::kResult, Line() << by_e << widened(9, 1, d.as) << "mm^2", 1);
      break;
    case Shown::LargeGivenAbove:
      put_result(dlg::kResult,
                 Line() << (s.seismic ? R"(As=(α1×Fc×B×x+Fy×A"s+γRE×N)/Fy=)" : R"(As=(α1×Fc×B×x+Fy×A"s+N)/Fy=)")
                        << widened(8, 1, d.as) << "mm^2",
                 0);
      break;
    case Shown::LargeDropped:
      put_result(dlg::kResult,
                 Line() << R"(取A"s=)" << widened(8, 1, d.asp) << R"(得As=Ne"/[fy(h"0-a)]=)" << widened(8, 1, d.as) << "mm^2", 1);
      break;
    case Shown::LargeDroppedByForce:
      put_result(dlg::kResult,
                 Line() << R"(取A"s=)" << widened(8, 1, d.asp)
                        << (s.seismic ? R"(得As=(α1×Fc×B×x+Fy×A"s+γRE×N)/Fy=)" : R"(得As=(α1×Fc×B×x+Fy×A"s+N)/Fy=)")
                        << widened(8, 1, d.as) << "mm^2",
                 1);
      break;
  }
}

// As = γRE N e' / (fy (h0 − a)), the book line of the moments about A's.
float bars_by_moments(const TensionSection& s, float ep, int e_width) {
  const float as = s.gn * ep / (s.fy * real(s.h0 - s.a));
  calc_book() << (s.seismic ? R"($A_s=\frac{\gamma_{RE}Ne"}{f_y(h"_0-a_s)}=\frac{0.85\times)" : R"($A_s=\frac{Ne"}{f_y(h"_0-a_s)}=\frac{)")
              << widened_exact(9, 0, s.nn, s.nn_exact) << R"(\times)" << widened(e_width, 1, ep) << "}{" << widened(4, 0, s.fy)
              << R"(\times()" << I(4, s.h0) << "-" << I(3, s.a) << ")}=" << widened_exact(8, 1, as, by_moments_exact(s, ep))
              << R"(mm^2$\\[9pt])" << endl;
  return as;
}

// x ≥ 2a': As from the force equation (6.2.23-3) with x of the moment equation
// (6.2.23-4), and its lines in both files.
float bars_by_forces(const TensionSection& s, float x, float asp) {
  Unit& book = calc_book();
  const int two_a = 2 * s.a;
  book << R"($x\geq 2a"_s=2\times)" << I(3, s.a) << "=" << I(4, two_a) << R"(mm$\\[9pt])" << endl;
  const float as = (s.alpha1 * s.fc * real(s.b) * x + s.fy * asp + s.gn) / s.fy;
  const double as_exact = (shown(4, 2, s.alpha1) * shown(4, 1, s.fc) * s.b * static_cast<double>(x) +
                           shown(4, 0, s.fy) * static_cast<double>(asp) + s.gn_exact) /
                          shown(4, 0, s.fy);
  book << (s.seismic ? R"($A_s=\frac{\alpha_1f_cbx+f_yA"_s+\gamma_{RE}N}{f_y}$\\[9pt])"
                     : R"($A_s=\frac{\alpha_1f_cbx+f_yA"_s+N}{f_y}$\\[9pt])")
       << endl;
  book << R"(\indent$=\frac{)" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)"
       << I(4, s.b) << R"(\times)" << widened(6, 1, x) << "+" << widened(4, 0, s.fy) << R"(\times)"
       << widened(7, 1, asp) << (s.seismic ? R"(+0.85\times)" : "+") << widened_exact(9, 0, s.nn, s.nn_exact) << "}{"
       << widened(4, 0, s.fy) << "}=" << widened_exact(8, 1, as, as_exact) << R"(mm^2$\\[9pt])" << endl;
  brief_report() << (s.seismic ? R"( As=(α1×Fc×B×x+Fy×A"s+γRE×N)/Fy=)" : R"( As=(α1×Fc×B×x+Fy×A"s+N)/Fy=)")
                 << widened_exact(8, 1, as, as_exact) << "mm^2" << endl;
  return as;
}

// ------------------------------------------------------------------ with a given A's

Design small_with_given(const TensionSection& s, float e0, float given) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"($e_0\leq h/2-a_s=)" << I(4, s.h) << "/2-" << I(3, s.a) << "=" << widened(6, 0, 0.5f * real(s.h) - real(s.a))
       << R"(mm$属小偏心受拉\\[9pt])" << endl;
  report << " 小偏心受拉" << endl;
  put_result(dlg::kResult, "小偏心受拉", 0);
  const float e = 0.5f * real(s.h) - e0 - real(s.a);
  const float ep = e0 + 0.5f * real(s.h) - real(s.a);
  book << R"($e=h/2-e_0-a_s=0.5\times)" << I(5, s.h) << "-" << widened(7, 1, e0) << "-" << I(3, s.a) << "=" << widened(6, 1, e)
       << R"(mm$\\[9pt])" << endl;
  const float asp_calc = s.gn * e / (s.fy * real(s.h0 - s.a));
  book << (s.seismic ? R"($A"_s=\frac{\gamma_{RE}Ne}{f_y(h_0-a_s)}=\frac{0.85\times)" : R"($A"_s=\frac{Ne}{f_y(h_0-a_s)}=\frac{)")
       << widened_exact(9, 0, s.nn, s.nn_exact) << R"(\times)" << widened(6, 1, e) << "}{" << widened(4, 0, s.fy) << R"(\times()"
       << I(4, s.h0) << "-" << I(3, s.a) << ")}=" << widened_exact(8, 1, asp_calc, by_moments_exact(s, e))
       << R"(mm^2$\\[9pt])" << endl;
  report << (s.seismic ? R"( A"s=γRE×N×e/(Fy×(h0-a))=)" : R"( A"s=N×e/(Fy×(h0-a))=)")
         << widened_exact(6, 1, asp_calc, by_moments_exact(s, e)) << " mm^2" << endl;
  Design d;
  if (given <= asp_calc) {
    book << R"(算得$A"_s$大于已知的，取算得的。\\[9pt])" << endl;
    d.asp = asp_calc;
    d.asp_raised = given < asp_calc;
  } else {
    book << R"(算得$A"_s$小于已知的，取已知的。\\[9pt])" << endl;
    d.asp = given;
  }
  d.as = bars_by_moments(s, ep, 6);
  report << (s.seismic ? R"( As=γRE×N×e"/(Fy×(h0-a)))" : R"( As=N×e"/(Fy×(h0-a)))") << endl;
  d.shown = Shown::SmallGiven;
  return d;
}

// No real compression depth at the given A's: γRE N e − f'y A's (h0 − a's) passes
// α1 fc b h0²/2, the most that the concrete's block takes about As, which more A's
// lowers. The A's that would do is that of (6.2.23-4) at ξ = ξb; with it and the As that
// follows, bars above 5 % of b h (9.3.1) mean the section is too small as well. The lines
// of both files, the result, and the end of the files.
void given_too_small(const TensionSection& s, float e) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0 = real(s.h0);
  const float block = s.alpha1 * s.fc * real(s.b) * h0 * h0 * s.xib * (1.0f - 0.5f * s.xib);
  const float needed = (s.gn * e - block) / (s.fy * real(s.h0 - s.a));
  // The A's named, up to the tenth of a mm² that field 1019 takes: typed as printed it
  // leaves the root real (5954.04 printed 5954.0 left x above ξb h0).
  const float named = static_cast<float>(need_up(needed, 1));
  // As by the force equation (6.2.23-3) at x = ξb h0, or, where that x is below 2a', by the
  // moments about A's (e' = e + h − 2a).
  const float as = s.xib * h0 < real(2 * s.a) ? s.gn * (e + real(s.h - 2 * s.a)) / (s.fy * real(s.h0 - s.a))
                                              : (s.alpha1 * s.fc * real(s.b) * s.xib * h0 + s.fy * needed + s.gn) / s.fy;
  const float rho = 100.0f * (as + needed) / (real(s.b) * real(s.h));
  // Mended: the lines said that the given A's was too large ("已知的A"s过大"), the opposite
  // of the cause: a larger A's leaves the root real (400 x 600, C30, bars of 400, N 2000,
  // M 2000, A's 1000: ξ ≤ ξb from A's 4228.0 mm² on).
  book << R"(已知的$A"_s$过小，致使根号下数小于0\\[9pt])" << endl;
  report << R"( 已知的A"s过小，致使根号下数小于0)" << endl;
  // Mended: bars above 5 % at ξ = ξb ask a larger section, not the A's (typed as printed,
  // it left the section too small); the A's at ξb is then a step of the working, not a need.
  if (rho > 5.0f) {
    book << R"(按式(6.2.23-4)取$\xi=\xi_b$,\ $A"_s=)" << widened(8, 1, needed) << R"(mm^2$,\ 相应$A_s=)" << widened(8, 1, as)
         << R"(mm^2$,\ $\rho=\frac{A_s+A"_s}{bh}=)" << apart(5, 2, rho, 5.0f) << R"(\%$\\[9pt])" << endl;
    report << R"( 按ξ=ξb取A"s=)" << widened(8, 1, needed) << "mm^2, 相应As=" << widened(8, 1, as) << R"(mm^2, ρ=(As+A"s)/(b×h)=)"
           << apart(5, 2, rho, 5.0f) << "%" << endl;
    book << R"($\rho>5\%$,\ 截面尺寸偏小，承载力不够 !\\[9pt])" << endl;
    report << " ρ>5%, 截面尺寸偏小，承载力不够 !" << endl;
    put_result(dlg::kResult, Line() << "截面尺寸偏小，承载力不够 !按ξ=ξb,ρ=" << apart(1, 2, rho, 5.0f) << "%>5%", 0);
  } else {
    book << R"(按式(6.2.23-4)取$\xi=\xi_b$,\ 需$A"_s\geq)" << widened(8, 1, named) << R"(mm^2$,\ 相应$A_s=)" << widened(8, 1, as)
         << R"(mm^2$,\ $\rho=\frac{A_s+A"_s}{bh}=)" << widened(5, 2, rho) << R"(\%$\\[9pt])" << endl;
    report << R"( 按ξ=ξb需A"s≥)" << widened(8, 1, named) << "mm^2, 相应As=" << widened(8, 1, as) << R"(mm^2, ρ=(As+A"s)/(b×h)=)"
           << widened(5, 2, rho) << "%" << endl;
    put_result(dlg::kResult, Line() << R"(已知的A"s过小，致使根号下数小于0,需A"s≥)" << widened(1, 1, named) << "mm^2", 0);
  }
  finish_files();
}

// False when the given A's leaves no real compression depth, or one deeper than ξb h0
// (the stop is written).
bool large_with_given(const TensionSection& s, float e0, float given, Design& d) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"($e_0>h/2-a_s=)" << I(4, s.h) << "/2-" << I(3, s.a) << "=" << widened(6, 0, 0.5f * real(s.h) - real(s.a))
       << R"(mm$属大偏心受拉\\[9pt])" << endl;
  d.asp = given;
  const float e = e0 - 0.5f * real(s.h) + real(s.a);
  book << R"($e=e_0-h/2+a_s=)" << widened(6, 1, e0) << "-" << I(4, s.h) << "/2+" << I(3, s.a) << "=" << widened(6, 1, e)
       << R"(mm$\\[9pt])" << endl;
  book << (s.seismic ? R"($x=h_0(1-\sqrt{1-\frac{2[\gamma_{RE}Ne-f"_yA"_s(h_0-a"_s)]}{\alpha_1f_cbh^2_0}})$\\[9pt])"
                     : R"($x=h_0(1-\sqrt{1-\frac{2[Ne-f"_yA"_s(h_0-a"_s)]}{\alpha_1f_cbh^2_0}})$\\[9pt])")
       << endl;
  const float gn_abs = (s.seismic ? 850.0f : 1000.0f) * std::fabs(s.n);
  const float h0 = real(s.h0);
  const float r = 1.0f - 2.0f * (gn_abs * e - s.fy * given * real(s.h0 - s.a)) / (s.alpha1 * s.fc * real(s.b) * h0 * h0);
  if (r <= 0.0f) {
    given_too_small(s, e);
    return false;
  }
  const float x = h0 * (1.0f - std::sqrt(r));
  book << R"(③受压区高度\\[9pt])" << endl;
  book << R"(\indent $=)" << I(4, s.h0) << R"((1-\sqrt{1-\frac{2\times[)" << (s.seismic ? R"(0.85\times)" : "")
       << widened(9, 0, 1000.0f * std::fabs(s.n)) << R"(\times)" << widened(7, 1, e) << "-" << widened(4, 0, s.fy) << R"(\times)"
       << widened(7, 1, given) << R"(\times()" << I(4, s.h0) << "-" << I(3, s.a) << ")]}{" << widened(5, 3, s.alpha1) << R"(\times)"
       << widened(4, 1, s.fc) << R"(\times)" << I(4, s.b) << R"(\times)" << I(4, s.h0) << R"(^2}})$\\[9pt])" << endl;
  book << R"(\indent $=)" << widened(7, 1, x) << R"(mm,\ \xi=)" << widened(5, 3, x / h0) << R"($\\[9pt])" << endl;
  // Mended: GB 50010 6.2.23 holds for x ≤ ξb h0; a given A's that leaves a deeper
  // compression zone is not enough, and no As is designed from it (as in the
  // compression design with a given A's).
  if (x > s.xib * h0) {
    // x and ξb h0 with the decimals that tell them apart where one decimal prints them alike.
    const auto [x_shown, limit_shown] = told_apart(7, 1, x, s.xib * h0);
    const std::string line = Line() << "x=" << x_shown << "mm>ξbh0=" << limit_shown << R"(mm,A"s配置不足，请输入A"s=0再算！)";
    book << "$x=" << x_shown << R"(mm>\xi_bh_0=)" << limit_shown
         << R"(mm$,\ $A"_s$配置不足，请输入$A"_s=0$再算！\\[9pt])" << endl;
    report << " " << line << endl;
    put_result(dlg::kResult, line, 2);
    finish_files();
    return false;
  }
  book << R"(④计算受拉钢筋面积\\[9pt])" << endl;
  const int two_a = 2 * s.a;
  if (x >= real(two_a)) {
    const std::string line = Line() << "大偏心受拉,x=" << widened(6, 1, x) << R"(mm≥2a")";
    report << " " << line << endl;
    put_result(dlg::kResult, line, 0);
    d.as = bars_by_forces(s, x, given);
    d.shown = Shown::LargeGivenAbove;
    return true;
  }
  const std::string line = Line() << "大偏心受拉,x=" << widened(6, 1, x) << R"(mm<2a")";
  report << " " << line << endl;
  put_result(dlg::kResult, line, 0);
  book << R"($x<2a"_s=2\times)" << I(3, s.a) << "=" << I(4, two_a) << R"(mm$,\ )";
  const float ep = e0 + 0.5f * real(s.h) - real(s.a);
  book << R"($e"=h/2+e_0-a_s=0.5\times)" << I(5, s.h) << "+" << widened(7, 1, e0) << "-" << I(3, s.a) << "=" << widened(6, 1, ep)
       << R"(mm$\\[9pt])" << endl;
  d.as = bars_by_moments(s, ep, 6);
  d.shown = Shown::LargeGivenBelow;
  return true;
}

// ------------------------------------------------------------------ without A's

Design large_without(const TensionSection& s, float e0, bool dropped) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int half = s.h / 2 - s.a;
  book << R"($>0.5h-a_s=0.5\times)" << I(5, s.h) << "-" << I(3, s.a) << "=" << I(5, half) << R"(mm$\\[9pt])" << endl;
  book << R"(属大偏心受拉\\[9pt])" << endl;
  book << R"(②计算$A_s,\ A"_s$\\[9pt])" << endl;
  const float e = e0 - 0.5f * real(s.h) + real(s.a);
  const float ep = e0 + 0.5f * real(s.h) - real(s.a);
  book << R"($e=e_0-h/2+a_s=)" << widened(6, 1, e0) << "-" << I(4, s.h) << "/2+" << I(3, s.a) << "=" << widened(6, 1, e)
       << R"(mm$\\[9pt])" << endl;
  book << R"($e"=e_0+h/2-a_s=)" << widened(6, 1, e0) << "+" << I(4, s.h) << "/2-" << I(3, s.a) << "=" << widened(6, 1, ep)
       << R"(mm$\\[9pt])" << endl;
  report << " e0=" << widened(6, 1, e0) << " mm; e=" << widened(6, 1, e) << R"( mm; e"=)" << widened(6, 1, ep) << " mm" << endl;
  book << R"(按照《混凝土结构设计规范》式(6.2.23-4)\\[9pt])" << endl;
  book << R"(取$\xi=\xi_b=)" << widened(5, 3, s.xib) << R"($\\[9pt])" << endl;
  const float h0 = real(s.h0);
  Design d;
  d.asp = (s.gn * e - s.alpha1 * s.fc * real(s.b) * h0 * h0 * s.xib * (1.0f - 0.5f * s.xib)) / (s.fy * real(s.h0 - s.a));
  book << (s.seismic ? R"($A"_s=\frac{\gamma_{RE}Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)}{f"_y(h_0-a"_s)}$\\[9pt])"
                     : R"($A"_s=\frac{Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)}{f"_y(h_0-a"_s)}$\\[9pt])")
       << endl;
  book << (s.seismic ? R"(\indent$=\frac{0.85\times)" : R"(\indent$=\frac{)") << widened_exact(9, 0, s.nn, s.nn_exact) << R"(\times)"
       << widened(7, 1, e) << "-" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << I(4, s.b)
       << R"(\times)" << I(4, s.h0) << R"(^2\times)" << widened(5, 3, s.xib) << R"(\times(1-0.5\times)" << widened(5, 3, s.xib)
       << ")}{" << widened(4, 0, s.fy) << R"(\times()" << I(4, s.h0) << "-" << I(3, s.a) << R"()}$\\[9pt])" << endl;
  const double xib = shown(5, 3, s.xib);
  const double asp_exact = (s.gn_exact * e - shown(4, 2, s.alpha1) * shown(4, 1, s.fc) * s.b * static_cast<double>(s.h0) *
                                                 s.h0 * xib * (1.0 - 0.5 * xib)) /
                           (shown(4, 0, s.fy) * (s.h0 - s.a));
  book << R"(\indent$=)" << widened_exact(7, 1, d.asp, asp_exact) << R"(mm^2$\\[9pt])" << endl;
  const float a2 = s.a2;
  bool by_force = false;
  if (d.asp < a2) {
    d.asp = a2;
    book << R"(取$A"_s=\rho"_{min}bh=0.002\times)" << I(4, s.b) << R"(\times)" << I(4, s.h) << "=" << widened(7, 1, a2)
         << R"(mm^2$\\[9pt])" << endl;
    book << (s.seismic ? R"(根据方程式\ $\alpha_1f_cbx^2/2-\alpha_1f_cbh_0x+\gamma_{RE}Ne-f"_yA"_s(h_0-a"_s)=0$\\[9pt])"
                       : R"(根据方程式\ $\alpha_1f_cbx^2/2-\alpha_1f_cbh_0x+Ne-f"_yA"_s(h_0-a"_s)=0$\\[9pt])")
         << endl;
    const float aa = 0.5f * s.alpha1 * s.fc * real(s.b);
    const float bb = s.alpha1 * s.fc * real(s.b) * h0;
    const float cc = s.gn * e - s.fy * a2 * real(s.h0 - s.a);
    // C printed whole: of more than eight digits, as its formula gives it.
    const double cc_exact = s.gn_exact * e - shown(4, 0, s.fy) * static_cast<double>(a2) * (s.h0 - s.a);
    book << R"(转换成标准方程式\ $)" << widened(8, 1, aa) << "x^2-" << widened(8, 0, bb) << "x+"
         << widened_exact(12, 0, cc, cc_exact) << R"(=0$\\[9pt])"
         << endl;
    const float disc = bb * bb - 4.0f * aa * cc;
    float x = 0.0f;
    if (disc >= 0.0f) {
      x = (bb - std::sqrt(disc)) / (2.0f * aa);
      book << R"(解得\ $x=)" << widened(8, 1, x) << R"(mm$\\[9pt])" << endl;
      if (x < real(2 * s.a)) {
        x = real(2 * s.a);
        book << R"($x<2a"_s$,\ 取$x=2a"_s=)" << widened(8, 1, x) << R"(mm$\\[9pt])" << endl;
      } else {
        // Mended: GB 50010 6.2.23 takes As from the force equation (6.2.23-3) with x of
        // the moment equation where x ≥ 2a'; the moments about A's (6.2.23-2), which
        // were taken whatever x, hold only where x < 2a' and left As short.
        by_force = true;
      }
    } else {
      // Mended: without a real root the line printed an undefined x; As does not
      // depend on x and follows all the same.
      book << R"(方程无实数解，$A_s$由对$A"_s$取矩求得\\[9pt])" << endl;
      report << " 方程无实数解，As由对A\"s取矩求得" << endl;
    }
    if (by_force) {
      d.as = bars_by_forces(s, x, d.asp);
    } else {
      d.as = bars_by_moments(s, ep, 7);
      report << (s.seismic ? R"( As=γRE×N×e"/[Fy(h"0-a)]=)" : R"( As=N×e"/[Fy(h"0-a)]=)") << widened_exact(9, 0, s.nn, s.nn_exact) << "×"
             << widened(7, 1, ep) << "/[" << widened(4, 0, s.fy) << "×(" << I(4, s.h0) << "-" << I(3, s.a)
             << ")]=" << widened(8, 1, d.as) << "mm^2" << endl;
    }
  } else {
    book << R"(按照《混凝土结构设计规范》式(6.2.23-3)\\[9pt])" << endl;
    d.as = (s.alpha1 * s.fc * real(s.b) * s.xib * h0 + s.gn) / s.fy + d.asp;
    book << (s.seismic ? R"($A_s=\frac{\alpha_1f_cb\xi h_0+\gamma_{RE}N}{f_y}+A"_s$\\[9pt])"
                       : R"($A_s=\frac{\alpha_1f_cb\xi h_0+N}{f_y}+A"_s$\\[9pt])")
         << endl;
    book << R"(\indent$=\frac{)" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << I(4, s.b)
         << R"(\times)" << widened(5, 3, s.xib) << R"(\times)" << I(4, s.h0) << (s.seismic ? R"(+0.85\times)" : "+")
         << widened_exact(9, 0, s.nn, s.nn_exact) << "}{" << widened(4, 0, s.fy) << "}+" << widened(8, 1, d.asp) << "=" << widened(8, 1, d.as)
         << R"(mm^2$\\[9pt])" << endl;
    report << (s.seismic ? R"( As=(α1×Fc×b×ξ×h0+γRE×N)/Fy+A"s=)" : R"( As=(α1×Fc×b×ξ×h0+N)/Fy+A"s=)")
           << widened(8, 1, d.as) << "mm^2" << endl;
  }
  if (dropped) {
    book << R"(大偏心受拉计算,\ 输入A"s小于最小配筋,\ 取输入A"s为最小配筋计算\\[9pt])" << endl;
    d.shown = by_force ? Shown::LargeDroppedByForce : Shown::LargeDropped;
  } else {
    d.shown = Shown::LargePlain;
  }
  return d;
}

Design small_without(const TensionSection& s, float e0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int half = s.h / 2 - s.a;
  book << R"($\leq 0.5h-a_s=0.5\times)" << I(5, s.h) << "-" << I(3, s.a) << "=" << I(5, half) << R"(mm$\\[9pt])" << endl;
  book << R"(属小偏心受拉\\[9pt])" << endl;
  book << R"(②计算$A_s,\ A"_s$\\[9pt])" << endl;
  book << R"(按照《混凝土结构设计规范》式(6.2.23-1),\ (6.2.23-2)\\[9pt])" << endl;
  const float e = 0.5f * real(s.h) - e0 - real(s.a);
  const float ep = 0.5f * real(s.h) + e0 - real(s.a);
  book << R"($e=h/2-e_0-a_s=0.5\times)" << I(5, s.h) << "-" << widened(7, 1, e0) << "-" << I(3, s.a) << "=" << widened(6, 1, e)
       << R"(mm$\\[9pt])" << endl;
  book << R"($e"=h/2+e_0-a_s=0.5\times)" << I(5, s.h) << "+" << widened(7, 1, e0) << "-" << I(3, s.a) << "=" << widened(6, 1, ep)
       << R"(mm$\\[9pt])" << endl;
  report << " e0=" << widened(6, 1, e0) << " mm; e=" << widened(6, 1, e) << R"( mm; e"=)" << widened(6, 1, ep) << " mm" << endl;
  Design d;
  const float lever = s.fy * real(s.h0 - s.a);
  d.asp = s.gn * e / lever;
  d.as = s.gn * ep / lever;
  const int w_book = s.seismic ? 7 : 9;
  const int w_report = s.seismic ? 8 : 9;
  const char* factor_book = s.seismic ? R"(0.85\times)" : "";
  const char* factor_report = s.seismic ? "0.85×" : "";
  book << (s.seismic ? R"($A"_s=\frac{\gamma_{RE}Ne}{f_y(h_0-a"_s)}=\frac{)" : R"($A"_s=\frac{Ne}{f_y(h_0-a"_s)}=\frac{)")
       << factor_book << widened_exact(9, 0, s.nn, s.nn_exact) << R"(\times)" << widened(8, 2, e) << "}{" << widened(4, 0, s.fy)
       << R"(\times()" << I(4, s.h0) << "-" << I(3, s.a) << ")}=" << widened_exact(w_book, 1, d.asp, by_moments_exact(s, e))
       << R"(mm^2$\\[9pt])" << endl;
  report << (s.seismic ? R"( A"s=γRE×N×e/[fy(h"0-a)]=)" : R"( A"s=Ne/[fy(h"0-a)]=)") << factor_report
         << widened_exact(9, 0, s.nn, s.nn_exact) << "×" << widened(7, 1, e) << "/[" << widened(4, 0, s.fy) << "×(" << I(4, s.h0)
         << "-" << I(3, s.a) << ")]=" << widened_exact(w_report, 1, d.asp, by_moments_exact(s, e)) << "mm^2" << endl;
  book << (s.seismic ? R"($A_s=\frac{\gamma_{RE}Ne"}{f_y(h_0-a"_s)}=\frac{)" : R"($A_s=\frac{Ne"}{f_y(h_0-a"_s)}=\frac{)")
       << factor_book << widened_exact(9, 0, s.nn, s.nn_exact) << R"(\times)" << widened(8, 2, ep) << "}{" << widened(4, 0, s.fy)
       << R"(\times()" << I(4, s.h0) << "-" << I(3, s.a) << ")}=" << widened_exact(w_book, 1, d.as, by_moments_exact(s, ep))
       << R"(mm^2$\\[9pt])" << endl;
  report << (s.seismic ? R"( As=γRE×N×e"/[fy(h0-a")]=)" : R"( As=Ne"/[fy(h0-a")]=)") << factor_report
         << widened_exact(9, 0, s.nn, s.nn_exact) << "×" << widened(7, 1, ep) << "/[" << widened(4, 0, s.fy) << "×(" << I(4, s.h0)
         << "-" << I(3, s.a) << ")]=" << widened_exact(w_report, 1, d.as, by_moments_exact(s, ep)) << "mm^2" << endl;
  d.shown = Shown::SmallPlain;
  return d;
}

// ------------------------------------------------------------------ the minimum bars

// Raises As to max(0.45 ft/fy, 0.002) bh and A's to 0.002bh (GB 50010 Table 8.5.1), or,
// in small eccentric tension, where both faces are in tension, A's to the same larger
// term as As; true when either was raised.
bool minimum_bars(const TensionSection& s, float ft, bool small, Design& d) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float a45 = 0.45f * ft * real(s.b) * real(s.h) / s.fy;
  const float a2 = s.a2;
  const float as_min = std::max(a45, a2);
  // Mended (GB 50010 Table 8.5.1, 偏心受拉构件一侧的受拉钢筋: the larger of 0.20 % and
  // 45 ft/fy, over the whole section in small eccentric tension): A's of a small eccentric
  // tie, a face in tension, was held to 0.20 % alone (C50, 400 x 600, bars of 400, N 345,
  // M 20: 480.0 mm² for 567.0, while the brief report printed both terms).
  const float asp_min = small ? as_min : a2;
  const char* which = as_min > a2 ? "取0.45Ft×b×h/Fy=" : "取0.002b×h=";
  book << R"(检查纵筋最小配筋限值:\ \\[9pt])" << endl;
  if (small) {
    book << R"(小偏心受拉,\ 两侧均受拉,\ 最小配筋$A_{s,min}=A"_{s,min}=)" << widened(7, 1, as_min) << R"(mm^2$\\[9pt])"
         << endl;
  } else {
    book << R"(受拉侧最小配筋$A_{s,min}=)" << widened(7, 1, as_min) << R"(mm^2$,\ 受压侧最小配筋$A"_{s,min}=)"
         << widened(7, 1, a2) << R"(mm^2$\\[9pt])" << endl;
  }
  report << " 纵筋最小配筋限值,0.45Ft×b×h/Fy=" << widened(7, 1, a45) << "mm^2; 0.002×B×H=" << widened(7, 1, a2) << " mm^2" << endl;
  const bool as_low = d.as < as_min;
  const bool asp_low = d.asp < asp_min;
  if (as_low) {
    book << R"(算出的受拉侧配筋小于最小配筋，取$A_s=A_{s,min}=)" << widened(7, 1, as_min) << R"(mm^2$\\[9pt])" << endl;
  } else {
    book << R"(算出的受拉侧配筋满足最小配筋率要求。\\[9pt])" << endl;
  }
  if (small && asp_low) {
    book << R"(算出的$A"_s$侧配筋小于最小配筋，取$A"_s=A"_{s,min}=)" << widened(7, 1, asp_min) << R"(mm^2$\\[9pt])" << endl;
  } else if (small) {
    book << R"(算出的$A"_s$侧配筋满足最小配筋率要求。\\[9pt])" << endl;
  } else if (asp_low) {
    book << R"(算出的受压侧配筋小于最小配筋，取$A"_s=A_{s,min}=)" << widened(7, 1, a2) << R"(mm^2$\\[9pt])" << endl;
  } else {
    book << R"(算出的受压侧配筋满足最小配筋率要求。\\[9pt])" << endl;
  }
  const char* which_asp = small ? which : "取0.002b×h=";
  if (as_low && asp_low) {
    report << " As=" << widened(8, 1, d.as) << which << widened(7, 1, as_min) << R"(; A"s=)" << widened(8, 1, d.asp) << which_asp
           << widened(7, 1, asp_min) << " mm^2" << endl;
  } else if (as_low) {
    report << " As=" << widened(8, 1, d.as) << which << widened(7, 1, as_min) << R"(; A"s=)" << widened(8, 1, d.asp) << " mm^2" << endl;
  } else if (asp_low) {
    // Mended: the line named the minimum of the tension face as the one taken for A's.
    report << " As=" << widened(8, 1, d.as) << R"(; A"s=)" << widened(8, 1, d.asp) << "取ρmin×b×h=" << widened(7, 1, asp_min)
           << " mm^2" << endl;
  } else {
    report << " As=" << widened(8, 1, d.as) << R"(; A"s=)" << widened(8, 1, d.asp) << "mm^2" << endl;
  }
  // Mended: the minima were written into the book as taken while the design kept the
  // smaller values (GB 50010 8.5.1); they are taken now.
  if (as_low) d.as = as_min;
  if (asp_low) d.asp = asp_min;
  return as_low || asp_low;
}

}  // namespace

// ------------------------------------------------------------------ ZOQRPJSL

// Mended: a moment beyond the usual gave e0 = M/N, the areas and the ratios too wide for
// their fields, printed as asterisks; the fields of the lines widen just enough.
void ZOQRPJSL(EnmVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  TensionSection s;
  s.a = v.a;
  s.b = v.b;
  s.h = v.h;
  s.h0 = v.h - v.a;
  s.seismic = v.KDZ >= 1;
  s.n = v.axial;
  s.nn = 1000.0f * v.axial;
  s.gn = (s.seismic ? 850.0f : 1000.0f) * v.axial;
  s.nn_exact = 1000.0 * static_cast<double>(v.axial);
  s.gn_exact = (s.seismic ? 0.85 : 1.0) * s.nn_exact;
  const float m = v.moment;
  const bool given = v.Asp >= 0.01f;

  report << " 非对称配筋矩形偏心受拉构件承载力计算" << endl;
  if (given) {
    report << " N=" << widened(12, 2, v.axial) << "kN拉为正;M=" << widened(8, 2, m) << R"(kN·m,且已知A"s=)" << widened(7, 1, v.Asp)
           << "mm^2" << endl;
  } else {
    report << " N=" << widened(12, 2, v.axial) << "kN拉为正;M=" << widened(8, 2, m) << "kN·m" << endl;
  }
  report << " b=" << widened(5, 0, real(s.b)) << R"(mm; a=a"=)" << widened(4, 0, real(s.a)) << "mm; h=" << widened(6, 0, real(s.h))
         << "mm; h0=" << widened(6, 0, real(s.h0)) << "mm" << endl;

  TEXHEADR(205, "zoq0205.pdf", "非对称配筋矩形偏心受拉构件承载力计算");
  TEXFIG0101(8, s.b, s.h, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, s.b) << R"(mm$,\ $h=)" << I(5, s.h) << R"(mm,\ a_s=a"_s=)" << I(3, s.a) << R"(mm$,\ 混凝土C)"
       << I(2, v.CC) << R"(,\ 钢筋)" << I(3, v.JS) << R"(MPa\\[9pt])" << endl;
  book << "$N=" << widened(12, 2, v.axial) << R"(kN,\ M=)" << widened(9, 2, m) << R"(kN\bullet m$,\ 已知$A"_s=)" << widened(9, 1, v.Asp)
       << (s.seismic ? R"(mm^2$,\ 抗震设计\\[9pt])" : R"(mm^2$,\ 非抗震设计\\[9pt])") << endl;

  const float fcu = real(v.CC);
  s.fc = GETFC(fcu);
  const float ft = GETFT(fcu);
  s.xib = CKMAX(fcu, v.JS);
  s.alpha1 = column_stress_block(v.CC).alpha1;
  std::string strengths;
  s.fy = tension_fy(v.JS, strengths);
  if (!strengths.empty()) {
    const bool tight = v.JS >= 500;
    report << " C" << I(2, v.CC) << strengths << widened(4, 1, s.fc) << (tight ? "N/mm^2;ξb=" : " N/mm^2; ξb=")
           << widened(5, 3, s.xib) << endl;
  }

  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(受压侧最小配筋率$\rho"_{min}=)" << widened(7, 3, 0.2f) << R"(\%$,\ )" << endl;
  book << R"(受拉侧最小配筋率$\rho_{min}=)" << widened(7, 3, 100.0f * std::max(0.002f, 0.45f * ft / s.fy)) << R"(\%$\\[9pt])"
       << endl;

  if (v.axial <= 0.01f) {
    book << R"(偏心受压要用其他菜单项计算\\[9pt])" << endl;
    report << " 偏心受压要用其他菜单项计算" << endl;
    put_result(dlg::kResult, "偏心受压要用其他菜单项计算", 0);
    finish_files();
    return;
  }

  book << R"(①求偏心距\\[9pt])" << endl;
  const float e0 = 1000.0f * m / v.axial;
  report << " e0=M/N=" << widened(12, 0, 1000.0f * m) << "/" << widened(8, 2, std::fabs(v.axial)) << "=" << widened(7, 1, e0) << "mm"
         << endl;
  book << R"($e_0=M/N=)" << widened(12, 0, 1000.0f * m) << "/" << widened(9, 2, std::fabs(v.axial)) << "=" << widened(7, 2, e0) << "mm$";
  s.a2 = 0.002f * real(s.b) * real(s.h);
  const float a2 = s.a2;
  const bool small = std::fabs(e0) <= 0.5f * real(s.h) - real(s.a);
  bool dropped = false;
  Design d;
  if (given && v.Asp < a2) {
    book << R"(\\[9pt]②判断受拉类型\\[9pt])" << endl;
    book << R"($A"_s<0.002bh=0.002\times)" << I(5, s.b) << R"(\times)" << I(5, s.h) << "=" << widened(9, 1, a2)
         << R"(mm^2$,\ 以下按$A"_s$未知计算。\\[9pt])" << endl;
    v.Asp = 0.0f;
    dropped = true;
  } else if (given) {
    book << R"(\\[9pt]②判断受拉类型\\[9pt])" << endl;
    if (small) {
      d = small_with_given(s, e0, v.Asp);
    } else if (!large_with_given(s, e0, v.Asp, d)) {
      return;
    }
  }
  if (!given || dropped) d = small ? small_without(s, e0) : large_without(s, e0, dropped);
  const bool raised = minimum_bars(s, ft, small, d);
  show_result(s, d, raised);
  // Mended (GB 50010 9.3.1): bars above 5 % of the section were given without a word;
  // the design keeps them and says so.
  const std::string most = largest_ratio_line(100.0f * (d.as + d.asp) / (real(s.b) * real(s.h)));
  if (!most.empty()) put_result(dlg::kResult, most, 1);
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_tension_design(Registry& r) {
  r.add_dialog(dialog128());
  r.add(dialog128_row(205, "单偏拉非对称筋柱.OUT", "ZOQ-205非对称配筋矩形截面柱单向偏心受拉计算",
                      {{FieldEdit::Text, dlg128::kForceGroup, "内力N/kN(输入)"},
                       {FieldEdit::Text, dlg128::kAxialLabel, "N拉为正/kN"},
                       {FieldEdit::Text, dlg128::kMomentLabel, "M/kN·m"},
                       {FieldEdit::Blank, dlg128::kLcLabel, "  "},
                       {FieldEdit::Blank, dlg128::kAsLabel, "  "},
                       {FieldEdit::Hide, dlg128::kSeismic, ""},
                       {FieldEdit::Hide, dlg128::kAs, ""},
                       {FieldEdit::Hide, dlg128::kLc, ""}},
                      false, [](EnmVars& v) { ZOQRPJSL(v); }));
}

}  // namespace zoq

// RBMMU0, the flexural capacity of an existing prestressed beam, in its two cases: the
// rectangular section (R) and the section with a top flange (T).
#include "prestressed/prestressed_capacity.h"

#include <algorithm>

#include "kernel/compaction.h"
#include "kernel/materials.h"
#include "modules/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// What both cases work with.
struct Capacity {
  float fcu = 0, fc0 = 0, alpha1 = 0, alpha_smax = 0, xib = 0;
  float a = 0, h0 = 0;
};

// ------------------------------------------------------------------ upper tendons

// Mended (GB 50010 6.2.10-1, 6.2.11 and 6.2.14): the upper tendons A'p were left out of
// the capacity; their force (σ'p0 − f'py)A'p enters the balance of x, with its moment
// about the tension steel −(σ'p0 − f'py)A'p(h0 − a'p), or about the compression bars
// (σ'p0 − f'py)A'p(a'p − a's) below 2a'. Without A'p the lines are as before.
bool has_upper(const CapacityInput& in) { return in.App > 0.0f; }
float upper_force(const CapacityInput& in) { return (in.sigma_p0p - in.fpyp) * in.App; }

// The term of the balance of x: in a formula of the book, with its values, in the brief
// report.
Line upper_formula(const CapacityInput& in) {
  return has_upper(in) ? Line() << R"(+(\sigma^’_{p0}-f^’_{py})A^’_p)" : Line();
}
// `times` is the sign of a product: \times in the book, × in the brief report.
constexpr const char* kTimes = R"(\times)";
Line upper_values(const CapacityInput& in, const char* times = kTimes) {
  if (!has_upper(in)) return Line();
  return Line() << "+(" << R(7, 2, in.sigma_p0p) << "-" << R(4, 0, in.fpyp) << ")" << times << R(7, 1, in.App);
}
Line upper_brief(const CapacityInput& in) { return has_upper(in) ? Line() << "+(σ\"p0-F\"py)×A\"p" : Line(); }

// Its moment about the tension steel, −(σ'p0 − f'py)A'p(h0 − a'p), in the book's formula
// and values and in the brief report.
Line upper_moment_formula(const CapacityInput& in) {
  return has_upper(in) ? Line() << R"(-(\sigma^’_{p0}-f^’_{py})A^’_p(h_0-a^’_p))" : Line();
}
Line upper_moment_values(const CapacityInput& in, const Capacity& c, const char* times = kTimes) {
  if (!has_upper(in)) return Line();
  return Line() << "-(" << R(7, 2, in.sigma_p0p) << "-" << R(4, 0, in.fpyp) << ")" << times << R(7, 1, in.App) << times
                << "(" << R(6, 1, c.h0) << "-" << I(3, in.app) << ")";
}
Line upper_moment_brief(const CapacityInput& in) {
  return has_upper(in) ? Line() << "-(σ\"p0-F\"py)×A\"p(h0-a\"p)" : Line();
}
float upper_moment(const CapacityInput& in, const Capacity& c) {
  return has_upper(in) ? -upper_force(in) * (c.h0 - real(in.app)) : 0.0f;
}

// Its moment about the compression bars, (σ'p0 − f'py)A'p(a'p − a's), of formula 6.2.14.
Line upper_lever_formula(const CapacityInput& in) {
  return has_upper(in) ? Line() << R"(+(\sigma^’_{p0}-f^’_{py})A^’_p(a^’_p-a^’_s))" : Line();
}
Line upper_lever_values(const CapacityInput& in, const char* times = kTimes) {
  if (!has_upper(in)) return Line();
  return Line() << "+(" << R(7, 2, in.sigma_p0p) << "-" << R(4, 0, in.fpyp) << ")" << times << R(7, 1, in.App) << times
                << "(" << I(3, in.app) << "-" << I(3, in.asp) << ")";
}
Line upper_lever_brief(const CapacityInput& in) {
  return has_upper(in) ? Line() << "+(σ\"p0-F\"py)×A\"p(a\"p-a\"s)" : Line();
}
float upper_lever(const CapacityInput& in) {
  return has_upper(in) ? upper_force(in) * real(in.app - in.asp) : 0.0f;
}

// ------------------------------------------------------------------ case R

std::string rectangular(const CapacityInput& in, const Capacity& c, float& Mu0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  std::string text;
  const float b = real(in.b);
  const float ap2 = 2.0f * real(in.asp);
  if (has_upper(in)) {
    book << R"(按照《混凝土结构设计规范》式(6.2.10-2)\\[9pt])" << endl;
  } else {
    book << R"(按照《混凝土结构设计规范》式(6.2.10-2),\ 忽略$A"_p$作用\\[9pt])" << endl;
  }
  // Mended: x counted the tendons alone, while Mu0 took the moment of A's: the force
  // balance of formula 6.2.10-2 takes every steel of the section.
  // Mended: the compression bars A's took 400 N/mm², the limit f'py of compressed
  // tendons; they are bars of the grade of As, whose f'y is fy (GB 50010 Table 4.2.3-1).
  const float up = has_upper(in) ? upper_force(in) : 0.0f;
  float x = (in.fpy * in.Ap + in.fy * in.As - in.fy * in.Asp + up) / (c.alpha1 * c.fc0 * b);
  const bool bars = in.As > 0.0f || in.Asp > 0.0f || has_upper(in);
  if (c.fcu <= 50.0f) {
    if (!bars) {
      book << R"($x=\frac{f_{py} A_p}{\alpha_{10}f_{c0}b}=\frac{)" << R(5, 0, in.fpy) << R"(\times)" << R(6, 1, in.Ap)
           << R"(}{1\times)" << R(4, 1, c.fc0) << R"(\times)" << I(4, in.b) << "}=" << R(7, 1, x) << R"(mm$\\[9pt])"
           << endl;
      report << " x=fpy×Ap/(α_{10}×Fc0×b)=(" << R(5, 0, in.fpy) << "×" << R(6, 1, in.Ap) << ")/(1×" << R(4, 1, c.fc0)
             << "×" << I(4, in.b) << ")=" << R(7, 1, x) << "mm" << endl;
    } else {
      book << R"($x=\frac{f_{py}A_p+f_yA_s-f^’_{py}A^’_s)" << upper_formula(in) << R"(}{\alpha_{10}f_{c0}b}=\frac{)"
           << R(5, 0, in.fpy) << R"(\times)" << R(6, 1, in.Ap) << "+" << R(4, 0, in.fy) << R"(\times)" << R(7, 1, in.As)
           << "-" << R(4, 0, in.fy) << R"(\times)" << R(7, 1, in.Asp) << upper_values(in) << R"(}{1\times)"
           << R(4, 1, c.fc0) << R"(\times)" << I(4, in.b) << "}=" << R(7, 1, x) << R"(mm$\\[9pt])" << endl;
      report << " x=(fpy×Ap+fy×As-f'py×A's" << upper_brief(in) << ")/(α_{10}×Fc0×b)=(" << R(5, 0, in.fpy) << "×"
             << R(6, 1, in.Ap) << "+" << R(4, 0, in.fy) << "×" << R(7, 1, in.As) << "-" << R(4, 0, in.fy) << "×"
             << R(7, 1, in.Asp) << upper_values(in, "×") << ")/(1×" << R(4, 1, c.fc0) << "×" << I(4, in.b)
             << ")=" << R(7, 1, x) << "mm" << endl;
    }
  } else if (!bars) {
    book << R"($x=\frac{f_{py} A_p}{\alpha_{10}f_{c0}b}=\frac{)" << R(5, 0, in.fpy) << R"(\times)" << R(6, 1, in.Ap)
         << "}{" << R(5, 3, c.alpha1) << R"(\times)" << R(4, 1, c.fc0) << R"(\times)" << I(4, in.b) << "}="
         << R(7, 1, x) << R"(mm$\\[9pt])" << endl;
  } else {
    book << R"($x=\frac{f_{py}A_p+f_yA_s-f^’_{py}A^’_s)" << upper_formula(in) << R"(}{\alpha_{10}f_{c0}b}=\frac{)"
         << R(5, 0, in.fpy) << R"(\times)" << R(6, 1, in.Ap) << "+" << R(4, 0, in.fy) << R"(\times)" << R(7, 1, in.As)
         << "-" << R(4, 0, in.fy) << R"(\times)" << R(7, 1, in.Asp) << upper_values(in) << "}{" << R(5, 3, c.alpha1)
         << R"(\times)" << R(4, 1, c.fc0) << R"(\times)" << I(4, in.b) << "}=" << R(7, 1, x) << R"(mm$\\[9pt])" << endl;
  }
  report << " αsmax=" << R(6, 3, c.alpha_smax) << "; ξb=" << R(6, 3, c.xib) << endl;

  if (in.Asp > 0.01f && x < ap2) {
    report << " 算出的x=" << R(7, 2, x) << "mm, 取x=2a\"=" << R(7, 2, ap2) << "mm" << endl;
    text = (Line() << "算出的x=" << R(7, 2, x) << "mm,取x=2a\"=" << R(7, 2, ap2) << "mm").str();
    book << "算出的$x=" << R(7, 2, x) << R"(mm,\ $取$x=2a")" << "=" << R(7, 1, ap2) << R"(mm$\\[9pt])" << endl;
    x = ap2;
    book << R"(按照《混凝土结构设计规范》式(6.2.14)\\[9pt])" << endl;
    const float arm = c.h0 - real(in.asp);
    if (in.As > 0.0f) {
      // Mended: the bars As were left out of the moment about A's (formula 6.2.14).
      Mu0 = in.fpy * in.Ap * arm + in.fy * in.As * arm + upper_lever(in);
      report << " 按照《混凝土结构设计规范》式(6.2.14), Mu0=FpyAp(h0-a\")+FyAs(h0-a\")" << upper_lever_brief(in) << endl;
      book << R"($M_{u0}=f_{py}A_p(h_0-a^’_p)+f_yA_s(h_0-a^’_p))" << upper_lever_formula(in) << "=" << R(5, 0, in.fpy)
           << R"(\times)" << R(7, 1, in.Ap) << R"(\times()" << R(6, 1, c.h0) << "-" << I(3, in.asp) << ")+"
           << R(4, 0, in.fy) << R"(\times)" << R(7, 1, in.As) << R"(\times()" << R(6, 1, c.h0) << "-" << I(3, in.asp)
           << ")" << upper_lever_values(in) << "=" << R(7, 2, Mu0 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    } else {
      Mu0 = in.fpy * in.Ap * arm + upper_lever(in);
      report << " 按照《混凝土结构设计规范》式(6.2.14), Mu0=FyAp(h0-a\")" << upper_lever_brief(in) << endl;
      // Mended: fpy was written in F4.0, a row of asterisks for every tendon.
      book << R"($M_{u0}=f_{py}A_p(h_0-a^’_p))" << upper_lever_formula(in) << "=" << R(5, 0, in.fpy) << R"(\times)"
           << R(7, 1, in.Ap) << R"(\times()" << R(6, 1, c.h0) << "-" << I(3, in.asp) << ")" << upper_lever_values(in)
           << "=" << R(7, 2, Mu0 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    }
  } else {
    const float limit = c.xib * c.h0;
    if (x <= limit) {
      book << R"($x\leq\xi_bh_0=)" << R(5, 3, c.xib) << R"(\times)" << R(6, 1, c.h0) << "mm=" << R(6, 1, limit)
           << R"(mm$\\[9pt])" << endl;
      report << " x=" << R(7, 2, x) << " mm; ξ=" << R(5, 3, x / c.h0) << endl;
      text = (Line() << "x=" << R(7, 2, x) << " mm; ξ=" << R(5, 3, x / c.h0)).str();
    } else {
      x = limit;
      book << R"($x>\xi_bh_0=)" << R(5, 3, c.xib) << R"(\times)" << R(6, 1, c.h0) << "=" << R(6, 1, limit)
           << R"(mm$,\ 取$x=\xi_bh_0=)" << R(6, 1, limit) << R"(mm$\\[9pt])" << endl;
      report << " x>ξb×h0=" << R(5, 3, c.xib) << "×" << R(6, 1, c.h0) << "=" << R(6, 1, limit) << "mm,取x="
             << R(6, 1, limit) << "mm" << endl;
    }
    book << R"(按照《混凝土结构设计规范》式(6.2.10-1)\\[9pt])" << endl;
    report << " Mu0=α1×Fc×b×x(h0-x/2)+Fpy×A’p×(h0-a\")" << upper_moment_brief(in) << endl;
    book << R"($M_{u0}=\alpha_{10}f_{c0}bx(h_0-0.5x)+f^’_{py}A^’_p(h_0-a^’))" << upper_moment_formula(in)
         << R"($\\[9pt])" << endl;
    Mu0 = c.alpha1 * c.fc0 * b * x * (c.h0 - 0.5f * x) + in.fy * in.Asp * (c.h0 - real(in.asp)) + upper_moment(in, c);
    report << "=," << R(4, 2, c.alpha1) << "×" << R(4, 1, c.fc0) << "×" << I(4, in.b) << "×" << R(6, 2, x) << "×("
           << R(6, 1, c.h0) << "-0.5×" << R(7, 2, x) << ")+" << R(5, 0, in.fy) << "×" << R(6, 1, in.Asp) << "×("
           << R(6, 1, c.h0) << "-" << I(3, in.asp) << ")" << upper_moment_values(in, c, "×") << "="
           << R(7, 2, Mu0 / 1.0e6f) << "kN·m" << endl;
    book << R"(\indent$=)" << R(4, 2, c.alpha1) << R"(\times)" << R(4, 1, c.fc0) << R"(\times)" << I(4, in.b)
         << R"(\times)" << R(6, 2, x) << R"(\times()" << R(6, 1, c.h0) << R"(-0.5\times)" << R(7, 2, x) << ")+"
         << R(5, 0, in.fy) << R"(\times)" << R(6, 1, in.Asp) << R"(\times()" << R(6, 1, c.h0) << "-" << I(3, in.asp)
         << ")" << upper_moment_values(in, c) << R"($\\[9pt])" << endl;
    book << R"(\indent$=)" << R(7, 2, Mu0 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  }
  if (!text.empty()) WDialogPutString(dlg::kResult, squeezed(text, 0));
  report << " 原梁能承担弯矩 Mu0=" << R(9, 1, Mu0 / 1.0e6f) << "kN·m" << endl;
  return text;
}

// ------------------------------------------------------------------ case T

// The web and the flange overhangs of a T section with the depth x.
float web_term(const CapacityInput& in, const Capacity& c, float x) {
  return c.alpha1 * c.fc0 * real(in.b) * x * (c.h0 - 0.5f * x);
}
float flange_term(const CapacityInput& in, const Capacity& c) {
  return c.alpha1 * c.fc0 * real(in.bfp - in.b) * in.hfp * (c.h0 - 0.5f * in.hfp);
}

void web_line(const CapacityInput& in, const Capacity& c, float x) {
  calc_book() << R"(\indent$=)" << R(5, 3, c.alpha1) << R"(\times)" << R(4, 1, c.fc0) << R"(\times)" << I(4, in.b)
              << R"(\times)" << R(6, 1, x) << R"(\times()" << R(6, 1, c.h0) << "-" << R"(0.5\times)" << R(6, 1, x)
              << R"()$\\[9pt])" << endl;
}

// Formula 6.2.14 with x below 2a': the moments of the tendons and of the bars about the
// compression steel.
void below_twice_cover(const CapacityInput& in, float& Mu0) {
  // Mended: the tendons' strength was multiplied by the bars' area, fpy·As·(h0 − a'); the
  // moment of formula 6.2.14 takes each steel with its own strength and lever arm.
  const float tendons = real(in.h - in.ap - in.asp);
  const float bars = real(in.h) - in.as - real(in.asp);
  Mu0 = in.fpy * in.Ap * tendons + in.fy * in.As * bars + upper_lever(in);
  calc_book() << R"($M_{u}=f_{py}A_p(h-a_p-a^’_p)+f_yA_s(h-a_s-a^’_p))" << upper_lever_formula(in) << "="
              << R(5, 0, in.fpy) << R"(\times)" << R(7, 1, in.Ap) << R"(\times()" << I(4, in.h) << "-" << I(3, in.ap)
              << "-" << I(3, in.asp) << ")+" << R(4, 0, in.fy) << R"(\times)" << R(7, 1, in.As) << R"(\times()"
              << I(4, in.h) << "-" << R(5, 1, in.as) << "-" << I(3, in.asp) << ")" << upper_lever_values(in) << "="
              << R(7, 2, Mu0 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  brief_report() << " Mu=Fpy×Ap(h-ap-a\")+Fy×As(h-as-a\")" << upper_lever_brief(in) << "=" << R(5, 0, in.fpy) << "×"
                 << R(7, 1, in.Ap) << "×(" << I(4, in.h) << "-" << I(3, in.ap) << "-" << I(3, in.asp) << ")+"
                 << R(4, 0, in.fy) << "×" << R(7, 1, in.As) << "×(" << I(4, in.h) << "-" << R(5, 1, in.as) << "-"
                 << I(3, in.asp) << ")" << upper_lever_values(in, "×") << "=" << R(7, 2, Mu0 / 1.0e6f) << "kN·m"
                 << endl;
}

// x beyond ξb h0: the lines that cut it there.
void cut_at_limit(const Capacity& c, float limit) {
  calc_book() << R"($x>\xi_bh_0=)" << R(5, 3, c.xib) << R"(\times)" << R(6, 1, c.h0) << "=" << R(6, 1, limit)
              << R"(mm$,\ 取$x=\xi_bh_0=)" << R(6, 1, limit) << R"(mm$\\[9pt])" << endl;
  brief_report() << " x>ξb×h0=" << R(5, 3, c.xib) << "×" << R(6, 1, c.h0) << "=" << R(6, 1, limit) << "mm,取x="
                 << R(6, 1, limit) << "mm" << endl;
}

// A compression zone within the flange, as found or cut at x = ξb h0: the rectangle
// b'f x with the compression bars (formulas 6.2.10-1 and 6.2.11-1).
void flange_block(const CapacityInput& in, const Capacity& c, float x, float& Mu0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float block = c.alpha1 * c.fc0 * real(in.bfp) * x * (c.h0 - 0.5f * x);
  if (in.Asp <= 0.01f) {
    Mu0 = block + upper_moment(in, c);
    book << R"($M_{u}=\alpha_1f_{c0}b^’_fx(h_0-0.5x))" << upper_moment_formula(in) << R"($\\[9pt])" << endl;
    report << " Mu=α1×Fc×b\"f×x(h0-0.5x)" << upper_moment_brief(in) << "=" << R(4, 2, c.alpha1) << "×"
           << R(4, 1, c.fc0) << "×" << I(5, in.bfp) << "×" << R(6, 2, x) << "×(" << R(6, 1, c.h0) << "-0.5×"
           << R(6, 2, x) << ")" << upper_moment_values(in, c, "×") << "=" << R(8, 2, Mu0 / 1.0e6f) << "kN·m" << endl;
    book << R"(\indent$=)" << R(4, 2, c.alpha1) << R"(\times)" << R(4, 1, c.fc0) << R"(\times)" << I(5, in.bfp)
         << R"(\times)" << R(6, 2, x) << R"(\times()" << R(6, 1, c.h0) << R"(-0.5\times)" << R(6, 2, x) << ")"
         << upper_moment_values(in, c) << "=" << R(8, 2, Mu0 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    return;
  }
  Mu0 = block + in.fy * in.Asp * (c.h0 - real(in.asp)) + upper_moment(in, c);
  book << R"($M_{u}=\alpha_1f_{c0}b^’_fx(h_0-0.5x)+f^’_yA^’_s(h_0-a^’_s))" << upper_moment_formula(in) << R"($\\[9pt])"
       << endl;
  report << " Mu=α1×Fc×b\"f×x(h0-0.5x)+Fy×A\"s(h0-a\")" << upper_moment_brief(in) << "=" << R(4, 2, c.alpha1) << "×"
         << R(4, 1, c.fc0) << "×" << I(5, in.bfp) << "×" << R(6, 2, x) << "×(" << R(6, 1, c.h0) << "-0.5×" << R(6, 2, x)
         << ")+" << R(5, 0, in.fy) << "×" << R(7, 1, in.Asp) << "×(" << R(6, 1, c.h0) << "-" << I(4, in.asp) << ")"
         << upper_moment_values(in, c, "×") << "=" << R(8, 2, Mu0 / 1.0e6f) << "kN·m" << endl;
  book << R"(\indent$=)" << R(4, 2, c.alpha1) << R"(\times)" << R(4, 1, c.fc0) << R"(\times)" << I(5, in.bfp)
       << R"(\times)" << R(6, 2, x) << R"(\times()" << R(6, 1, c.h0) << R"(-0.5\times)" << R(6, 2, x) << ")+"
       << R(5, 0, in.fy) << R"(\times)" << R(7, 1, in.Asp) << R"(\times()" << R(6, 1, c.h0) << "-" << I(4, in.asp)
       << ")" << upper_moment_values(in, c) << "=" << R(8, 2, Mu0 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
}

void flanged(const CapacityInput& in, const Capacity& c, float& Mu0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float bfp = real(in.bfp);
  const float asp = real(in.asp);
  if (in.Asp < 0.01f) {
    book << R"(按照《混凝土结构设计规范》式(6.2.11-1),\ 忽略$A"_s$作用\\[9pt])" << endl;
  } else {
    book << R"(按照《混凝土结构设计规范》式(6.2.11-1)\\[9pt])" << endl;
  }
  const float up = has_upper(in) ? upper_force(in) : 0.0f;
  float x = (in.fpy * in.Ap + in.fy * (in.As - in.Asp) + up) / (c.alpha1 * c.fc0 * bfp);
  book << R"($x=\frac{f_{py}A_p+f_y(A_s-A"_s))" << upper_formula(in) << R"(}{\alpha_1f_{c0}b^’_f}=\frac{)"
       << R(5, 0, in.fpy) << R"(\times)" << R(7, 1, in.Ap) << "+" << R(4, 0, in.fy) << R"(\times()" << R(7, 1, in.As)
       << "-" << R(7, 1, in.Asp) << ")" << upper_values(in) << "}{" << R(4, 2, c.alpha1) << R"(\times)"
       << R(4, 1, c.fc0) << R"(\times)" << I(4, in.bfp) << "}=" << R(7, 2, x) << R"(mm$\\[9pt])" << endl;

  if (x <= in.hfp) {
    report << " x=[Fpy×Ap+Fy(As-A\"s)" << upper_brief(in) << "]/(α1×Fc×b\"f)=" << R(7, 2, x) << "mm; 中和轴在翼缘内"
           << endl;
    if (in.Asp >= 0.1f && x < 2.0f * asp) {
      // Mended: a compression zone shallower than 2a' (here below zero when the
      // compression bars outweigh the tension steel) gave a moment of the flange alone,
      // negative with x; formula 6.2.14 takes the moments about the compression steel.
      book << R"(且$x<2a"_s=2\times)" << I(4, in.asp) << "=" << I(4, 2 * in.asp) << R"(mm$\\[9pt])" << endl;
      book << R"(按照《混凝土结构设计规范》式(6.2.14)\\[9pt])" << endl;
      below_twice_cover(in, Mu0);
      return;
    }
    if (x > c.xib * c.h0) {
      // Mended: a compression zone within the flange was never held to ξb h0, and an
      // over-reinforced flanged section kept the moment of its whole depth; GB 50010
      // 6.2.10 and 6.2.11 ask x ≤ ξb h0 of the flanged section as of the rectangle.
      cut_at_limit(c, c.xib * c.h0);
      flange_block(in, c, c.xib * c.h0, Mu0);
      return;
    }
    // Mended (GB 50010 6.2.10 and 6.2.11): within the flange the section is a rectangle
    // b'f wide, whose formula 6.2.10-1 takes the moment f'y A's (h0 − a's) of the
    // compression bars with x ≥ 2a's; x was reduced by A's while the moment left it
    // out, so that compression bars lowered the capacity (b 250, h 700, b'f 600, h'f
    // 150, C40, Ap 1000, A's 600: 609.2 kN·m, 716.0 without A's, 730.2 by 6.2.10-1).
    if (in.Asp >= 0.1f) {
      book << R"(且$x\geq 2a^’_s=2\times)" << I(4, in.asp) << "=" << I(4, 2 * in.asp) << R"(mm$\\[9pt])" << endl;
    }
    flange_block(in, c, x, Mu0);
    return;
  }

  book << R"(初算得$x>h^’_f$,\ 重算\\[6pt])" << endl;
  book << R"($x=\frac{f_{py}A_p+f_y(A_s-A"_s))" << upper_formula(in) << R"(-\alpha_1f_{c0}(b^’_f-b)h^’_f})"
       << R"({\alpha_1f_{c0}b}$\\[9pt])" << endl;
  x = (in.fpy * in.Ap + in.fy * (in.As - in.Asp) + up - c.alpha1 * c.fc0 * real(in.bfp - in.b) * in.hfp) /
      (c.alpha1 * c.fc0 * real(in.b));
  report << " x=[Fpy×Ap+Fy(As-A\"s)" << upper_brief(in) << "-α1×Fc0(b’f-b)h’f]/(α1×Fc0×b)=" << R(8, 2, x) << "mm"
         << endl;
  book << R"(\indent$=\frac{)" << R(5, 0, in.fpy) << R"(\times)" << R(7, 1, in.Ap) << "+" << R(4, 0, in.fy)
       << R"(\times()" << R(7, 1, in.As) << "-" << R(7, 1, in.Asp) << ")" << upper_values(in) << "-"
       << R(4, 2, c.alpha1) << R"(\times)"
       << R(4, 1, c.fc0) << R"(\times()" << I(5, in.bfp) << "-" << I(4, in.b) << R"()\times)" << R(6, 1, in.hfp) << "}{"
       << R(4, 2, c.alpha1) << R"(\times)" << R(4, 1, c.fc0) << R"(\times)" << I(4, in.b) << "}=" << R(6, 1, x)
       << R"(mm$\\[9pt])" << endl;

  const float limit = c.xib * c.h0;
  if (x <= limit) {
    book << R"($x\leq\xi_bh_0=)" << R(5, 3, c.xib) << R"(\times)" << R(6, 1, c.h0) << "=" << R(6, 1, limit)
         << R"(mm$\\[9pt])" << endl;
    report << " x≤ξb×h0=" << R(5, 3, c.xib) << "×" << R(6, 1, c.h0) << "=" << R(6, 1, limit) << "mm" << endl;
    if (in.Asp < 0.1f) {
      book << R"($M_{u}=\alpha_1f_cbx(h_0-0.5x)+\alpha_1f_c(b^’_f-b)h^’_f(h_0-0.5h^’_f))" << upper_moment_formula(in)
           << R"($\\[9pt])" << endl;
      Mu0 = web_term(in, c, x) + flange_term(in, c) + upper_moment(in, c);
      web_line(in, c, x);
      book << R"(\indent$+)" << R(5, 3, c.alpha1) << R"(\times)" << R(4, 1, c.fc0) << R"(\times()" << I(5, in.bfp)
           << "-" << I(4, in.b) << R"()\times)" << R(6, 1, in.hfp) << R"(\times()" << R(6, 1, c.h0) << R"(-0.5\times)"
           << R(6, 1, in.hfp) << ")" << upper_moment_values(in, c) << "=" << R(8, 2, Mu0 / 1.0e6f)
           << R"(kN\bullet m$\\[9pt])" << endl;
    } else if (x >= 2.0f * asp) {
      book << R"(且$x\geq 2a^’_s=2\times)" << I(4, in.asp) << "=" << I(4, 2 * in.asp) << R"(mm$\\[9pt])" << endl;
      report << " 按照《混凝土结构设计规范》式(6.2.11-2)" << endl;
      book << R"(按照《混凝土结构设计规范》式(6.2.11-2)\\[9pt])" << endl;
      Mu0 = web_term(in, c, x) + flange_term(in, c) + in.fy * in.Asp * (c.h0 - asp) + upper_moment(in, c);
      book << R"($M_{u}=\alpha_1f_cbx(h_0-0.5x)+\alpha_1f_c(b^’_f-b)h^’_f(h_0-0.5h^’_f))"
           << R"(+f^’_{y}A^’_s(h_0-a"_s))" << upper_moment_formula(in) << R"($\\[9pt])" << endl;
      web_line(in, c, x);
      book << R"(\indent$+)" << R(5, 3, c.alpha1) << R"(\times)" << R(4, 1, c.fc0) << R"(\times()" << I(5, in.bfp)
           << "-" << I(4, in.b) << R"()\times)" << R(5, 1, in.hfp) << R"(\times()" << R(6, 1, c.h0) << R"(-0.5\times)"
           << R(5, 1, in.hfp) << R"()$\\[9pt])" << endl;
      book << R"(\indent$+)" << R(5, 0, in.fy) << R"(\times)" << R(7, 1, in.Asp) << R"(\times()" << R(6, 1, c.h0) << "-"
           << I(4, in.asp) << ")" << upper_moment_values(in, c) << "=" << R(8, 2, Mu0 / 1.0e6f)
           << R"(kN\bullet m$\\[9pt])" << endl;
    } else {
      book << R"(且$x<2a"_s=2\times)" << I(4, in.asp) << "=" << I(4, 2 * in.asp) << R"(mm$\\[9pt])" << endl;
      below_twice_cover(in, Mu0);
      return;
    }
  } else {
    cut_at_limit(c, limit);
    x = limit;
    if (limit <= in.hfp) {
      // Mended: a depth cut to ξb h0 above the flange's underside took the web and the
      // whole flange, more concrete than the b'f × ξb h0 that the limit leaves (6.2.11).
      flange_block(in, c, x, Mu0);
      return;
    }
    report << " 按照《混凝土结构设计规范》式(6.2.11-2)" << endl;
    book << R"(按照《混凝土结构设计规范》式(6.2.11-2)\\[9pt])" << endl;
    Mu0 = web_term(in, c, x) + flange_term(in, c);
    // Mended: A's took f'py (400), the bars their own f'y = fy (Table 4.2.3-1).
    if (in.Asp > 0.01f) Mu0 += in.fy * in.Asp * (c.h0 - asp);
    Mu0 += upper_moment(in, c);
    if (in.Asp <= 0.01f) {
      book << R"($M_{u}=\alpha_1f_cbx(h_0-0.5x))" << R"(+\alpha_1f_c(b^’_f-b)h^’_f(h_0-0.5h^’_f))"
           << upper_moment_formula(in) << R"($\\[9pt])" << endl;
      web_line(in, c, x);
      book << R"(\indent$+)" << R(5, 3, c.alpha1) << R"(\times)" << R(4, 1, c.fc0) << R"(\times()" << I(5, in.bfp)
           << "-" << I(4, in.b) << R"()\times)" << R(5, 1, in.hfp) << R"(\times()" << R(6, 1, c.h0) << R"(-0.5\times)"
           << R(5, 1, in.hfp) << ")" << upper_moment_values(in, c) << R"($\\[9pt])" << endl;
      book << R"(\indent$=)" << R(8, 2, Mu0 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    } else {
      book << R"($M_{u}=\alpha_1f_cbx(h_0-0.5x)+\alpha_1f_c(b^’_f-b)h^’_f)"
           << R"((h_0-0.5h^’_f)+f^’_{py}A^’_p(h_0-a^’_p))" << upper_moment_formula(in) << R"($\\[9pt])" << endl;
      web_line(in, c, x);
      book << R"(\indent$+)" << R(5, 3, c.alpha1) << R"(\times)" << R(4, 1, c.fc0) << R"(\times()" << I(5, in.bfp)
           << "-" << I(4, in.b) << R"()\times)" << R(5, 1, in.hfp) << R"(\times()" << R(6, 1, c.h0) << R"(-0.5\times)"
           << R(6, 1, in.hfp) << R"()$\\[9pt])" << endl;
      book << R"(\indent$+)" << R(5, 0, in.fy) << R"(\times)" << R(7, 1, in.Asp) << R"(\times()" << R(6, 1, c.h0)
           << "-" << I(4, in.asp) << ")" << upper_moment_values(in, c) << "=" << R(8, 2, Mu0 / 1.0e6f)
           << R"(kN\bullet m$\\[9pt])" << endl;
    }
  }
  report << " Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc(b\"f-b)h\"f(h0-0.5h\"f)" << "+F\"py×A\"p(h0-a\"p)"
         << upper_moment_brief(in) << "=" << R(8, 2, Mu0 / 1.0e6f) << "kN·m" << endl;
}

}  // namespace

BalancedDepth prestressed_xib(int grade, float fpy, float sigma_p0, float Ep) {
  // Mended: up to C50 the limit was 0.614 of CKMAX for steel grade 0, that of bars of
  // 235 N/mm²; the tendons take the formula of GB 50010 6.2.7 for prestressed members at
  // every grade (0.3 to 0.45 for strands), with β1 and εcu of 6.2.6. Above C50 the limit
  // was asked of CKMAX for steel grade 0, which has none.
  const float above = std::clamp(real(grade), 50.0f, 80.0f) - 50.0f;
  BalancedDepth d;
  d.beta1 = 0.8f - 0.002f * above;
  d.ecu = 0.0033f - above * 1.0e-5f;
  d.xib = d.beta1 / (1.0f + 0.002f / d.ecu + (fpy - sigma_p0) / (Ep * d.ecu));
  return d;
}

void write_prestressed_xib(int grade, float fpy, float sigma_p0, float Ep) {
  const BalancedDepth d = prestressed_xib(grade, fpy, sigma_p0, Ep);
  const Field ecu = grade > 50 ? R(7, 5, d.ecu) : Field{"0.0033"};
  calc_book() << R"($\xi_b=\frac{\beta_1}{1+\frac{0.002}{\varepsilon_{cu}}+)"
              << R"(\frac{f_{py}-\sigma_{p0}}{E_p\varepsilon_{cu}}}=\frac{)" << R(4, 2, d.beta1)
              << R"(}{1+\frac{0.002}{)" << ecu << R"(}+\frac{)" << R(6, 0, fpy) << "-" << R(7, 1, sigma_p0) << "}{"
              << R(9, 0, Ep) << R"(\times)" << ecu << "}}=" << R(5, 3, d.xib) << R"($\\[9pt])" << endl;
  brief_report() << " ξb=β1/[1+0.002/εcu+(fpy-σp0)/(Ep×εcu)]=" << R(5, 3, d.xib) << endl;
}

std::string RBMMU0(const CapacityInput& in, float& Mu0) {
  Unit& book = calc_book();
  Capacity c;
  c.fcu = real(in.grade);
  const Materials m = Materials::compressive(in.grade);
  c.fc0 = m.fc;
  c.alpha1 = m.alpha1;
  c.alpha_smax = ALFSMAX(c.fcu, 0);
  c.xib = prestressed_xib(in.grade, in.fpy, in.sigma_p0, in.Ep).xib;

  const float pull = in.Ap * in.fpy + in.As * in.fy;
  // Without tension steel there is no resultant: its depth is taken at the tendons.
  c.a = pull > 0.0f ? (in.Ap * in.fpy * real(in.ap) + in.As * in.fy * in.as) / pull : real(in.ap);
  book << R"($a=\frac{A_pf_{py}a_p+A_sf_ya_s}{A_pf_{py}+A_sf_y}=\frac{)" << R(6, 1, in.Ap) << R"(\times)"
       << R(5, 0, in.fpy) << R"(\times)" << I(3, in.ap) << "+" << R(7, 1, in.As) << R"(\times)" << R(5, 0, in.fy)
       << R"(\times)" << R(5, 1, in.as) << "}{" << R(6, 1, in.Ap) << R"(\times)" << R(5, 0, in.fpy) << "+"
       << R(7, 1, in.As) << R"(\times)" << R(5, 0, in.fy) << "}=" << R(7, 1, c.a) << R"(mm$\\[9pt])" << endl;
  book << "$a^’=a^’p=" << I(3, in.asp) << R"(mm$\\[9pt])" << endl;
  brief_report() << " a\"=a\"p=" << I(3, in.asp) << "mm" << endl;
  c.h0 = real(in.h) - c.a;
  if (in.bfp <= in.b) return rectangular(in, c, Mu0);
  flanged(in, c, Mu0);
  return {};
}

}  // namespace zoq

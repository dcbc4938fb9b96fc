// Flanged beams in bending, modules 105 and 106 (T beams, design and check) and 107 and
// 108 (beams whose top part is narrower than the web, design and check): the dialog
// routine of dialog 105 for them, the four calculations and their registry rows.
#include "beams/tbeams.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "beams/beam_fields.h"
#include "beams/beam_detailing.h"
#include "beams/bending_dialog.h"
#include "book/figt.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "shared/beam_rules.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

namespace {

bool narrow_top(int module) { return module == 107 || module == 108; }
bool is_check(int module) { return module == 106 || module == 108; }

std::string flanged_data_file(int module) {
  char name[16];
  std::snprintf(name, sizeof name, "zoq-%04d.TXT", module);
  return name;
}

// A real field cut towards zero to an integer; values beyond the integer range stop at
// its ends, and a NaN (which no field reads any more) gives 0 rather than undefined
// behaviour.
int cut(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0f) return INT_MAX;
  if (v <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(v);
}

// The top width that the preview takes: the flange width of a T, the groove width
// b - b'f of a beam with a narrower top part.
int top_width(int module, int b, int bf) {
  if (!narrow_top(module)) return bf;
  const long long w = static_cast<long long>(b) - bf;
  return static_cast<int>(std::clamp<long long>(w, INT_MIN, INT_MAX));
}

// The top part of the section, b'f × h'f (the flange of a T, what the groove leaves of a
// narrower top part), with the compression bars and the strengths that the steps of
// the four calculations take with it.
struct TopPart {
  float alpha1;
  float fc;
  float fyp;
  int bf;
  float hf;
  int h0;
  float asp;
  int ap;
};

// Step ① of the designs: the moment that the top part carries with the given compression
// bars, Mf = α1 fc b'f h'f (h0 - 0.5h'f) + f'y A's (h0 - a'), in N·mm; in seismic design
// Mf / γRE against the seismic combination (γRE = 0.75, 11.1.6). `part` names the top
// part in the brief report.
float top_moment(const TopPart& t, bool seismic, const char* part) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0r = real(t.h0);
  float mf = t.alpha1 * t.fc * real(t.bf) * t.hf * (h0r - 0.5f * t.hf);
  if (t.asp <= 0.01f) {
    book << R"($M_f=\alpha_1f_cb"_fh"_f(h_0-0.5h"_f)$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(4, 2, t.alpha1) << R"(\times)" << widened(4, 1, t.fc) << R"(\times)"
         << widened(6, t.bf) << R"(\times)" << widened(6, 1, t.hf) << R"(\times()" << widened(4, t.h0)
         << R"(-0.5\times)" << widened(5, 1, t.hf) << ")=" << widened(7, 2, mf / 1.0e6f) << R"(kN\bullet m$\\[9pt])"
         << endl;
    report << " A\"s=0, Mf=α1×Fc×b\"f×h\"f×(h0-0.5h\"f)" << endl;
    report << " =" << widened(4, 2, t.alpha1) << "×" << widened(4, 1, t.fc) << "×" << widened(6, t.bf) << "×"
           << widened(6, 1, t.hf) << "×(" << widened(4, t.h0) << "-0.5×" << widened(5, 1, t.hf)
           << ")=" << widened(7, 2, mf / 1.0e6f) << "kN·m" << endl;
  } else {
    mf = mf + t.fyp * t.asp * (h0r - real(t.ap));
    report << " A\"s>0, Mf=α1×Fc×b\"f×h\"f×(h0-0.5h\"f)+F\"y×A\"s×(h0-a\")" << endl;
    book << R"($A"_s>0$\\[9pt])" << endl;
    book << R"($M_f=\alpha_1f_cb"_fh"_f(h_0-0.5h"_f)+f"_yA"_s(h_0-a")$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(4, 2, t.alpha1) << R"(\times)" << widened(4, 1, t.fc) << R"(\times)"
         << widened(6, t.bf) << R"(\times)" << widened(6, 1, t.hf) << R"(\times()" << widened(4, t.h0)
         << R"(-0.5\times)" << widened(5, 1, t.hf) << ")+" << widened(4, 0, t.fyp) << R"(\times)"
         << widened(12, 1, t.asp) << R"(\times()" << widened(4, t.h0) << "-" << widened(3, t.ap) << R"()$\\[9pt])"
         << endl;
    book << R"(\indent$=)" << widened(12, 2, mf / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    report << " =" << widened(4, 2, t.alpha1) << "×" << widened(4, 1, t.fc) << "×" << widened(6, t.bf) << "×"
           << widened(6, 1, t.hf) << "×(" << widened(4, t.h0) << "-0.5×" << widened(5, 1, t.hf) << ")+"
           << widened(4, 0, t.fyp) << "×" << widened(12, 1, t.asp) << "×(" << widened(4, t.h0) << "-"
           << widened(3, t.ap) << ")=" << widened(12, 2, mf / 1.0e6f) << "kN·m" << endl;
  }
  if (seismic) {
    // Mf printed whole: of more than eight digits, as its formula gives it.
    double mf_exact = shown(4, 2, t.alpha1) * shown(4, 1, t.fc) * t.bf * static_cast<double>(t.hf) *
                      (t.h0 - 0.5 * static_cast<double>(t.hf));
    if (t.asp > 0.01f) mf_exact += static_cast<double>(t.fyp) * t.asp * (t.h0 - t.ap);
    book << R"($M_{fe}=\frac{M_f}{\gamma_{RE}}=\frac{)" << widened_exact(12, 0, mf, mf_exact)
         << "}{0.75}=" << widened(12, 2, mf / 0.75f / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    mf = mf / 0.75f;
    report << " " << part << ", 取Mfe=Mf/0.75=" << widened(9, 2, mf / 1.0e6f) << "kN·m" << endl;
  } else {
    report << " " << part << " Mf=" << widened(9, 2, mf / 1.0e6f) << " kN-m" << endl;
  }
  return mf;
}

// Step ① of the checks: what the top part and the compression bars can take,
// α1 fc b'f h'f + f'y A's, in N.
float top_force(const TopPart& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float ff = t.alpha1 * t.fc * real(t.bf) * t.hf;
  // The force printed whole: of more than eight digits, as its formula gives it.
  const double concrete = shown(5, 3, t.alpha1) * shown(4, 1, t.fc) * t.bf * static_cast<double>(t.hf);
  if (t.asp <= 0.01f) {
    book << R"($\alpha_1f_cb"_fh"_f=)" << widened(5, 3, t.alpha1) << R"(\times)" << widened(4, 1, t.fc) << R"(\times)"
         << widened(6, t.bf) << R"(\times)" << widened(6, 1, t.hf) << "=" << widened_exact(9, 0, ff, concrete)
         << R"(N$\\[9pt])" << endl;
  } else {
    ff = ff + t.fyp * t.asp;
    book << R"($\alpha_1f_cb"_fh"_f+f"_yA"_s=)" << widened(5, 3, t.alpha1) << R"(\times)" << widened(4, 1, t.fc)
         << R"(\times)" << widened(6, t.bf) << R"(\times)" << widened(6, 1, t.hf) << "+" << widened(6, 1, t.fyp)
         << R"(\times)" << widened(7, 1, t.asp) << "="
         << widened_exact(9, 0, ff, concrete + static_cast<double>(t.fyp) * t.asp) << R"(N$\\[9pt])" << endl;
  }
  report << " α1×Fc×b\"f×h\"f+F\"y×A\"s=" << widened(5, 3, t.alpha1) << "×" << widened(4, 1, t.fc) << "×"
         << widened(6, t.bf) << "×" << widened(6, 1, t.hf) << "+" << widened(6, 1, t.fyp) << "×" << widened(7, 1, t.asp)
         << "=" << widened(9, 2, ff / 1000.0f) << "kN" << endl;
  return ff;
}

// The first type of the checks, a rectangle of width b'f: the depth x of the compression
// zone, (fy As - f'y A's) / (α1 fc b'f), in mm.
float depth_in_top(const TopPart& t, float fy, float as) {
  Unit& book = calc_book();
  const float fs = fy * as;
  float x = 0.0f;
  if (t.asp <= 0.01f) {
    x = fs / (t.alpha1 * t.fc * real(t.bf));
    book << R"($x=\frac{f_yA_s}{\alpha_1f_cb"_f}=\frac{)" << widened(4, 0, fy) << R"(\times)" << widened(7, 1, as)
         << "}{" << widened(5, 3, t.alpha1) << R"(\times)" << widened(4, 1, t.fc) << R"(\times)" << widened(6, t.bf)
         << "}=" << widened(7, 2, x) << R"(mm$\\[9pt])" << endl;
  } else {
    x = (fs - t.fyp * t.asp) / (t.alpha1 * t.fc * real(t.bf));
    book << R"($x=\frac{f_yA_s-f"_yA"_s}{\alpha_1f_cb"_f}=\frac{)" << widened(4, 0, fy) << R"(\times)"
         << widened(7, 1, as) << "-" << widened(4, 0, t.fyp) << R"(\times)" << widened(7, 1, t.asp) << "}{"
         << widened(5, 3, t.alpha1) << R"(\times)" << widened(4, 1, t.fc) << R"(\times)" << widened(6, t.bf)
         << "}=" << widened(7, 2, x) << R"(mm$\\[9pt])" << endl;
  }
  brief_report() << " x=" << widened(7, 2, x) << "mm; 中和轴在翼缘内" << endl;
  return x;
}

// The tension steel of a doubly reinforced section whose compression zone is less
// than 2a': moments about the compression bars (6.2.14), with γRE = 0.75 in seismic
// design.
float as_about_compression_bars(bool seismic, float m, float fy, int h0, int ap) {
  const float lever = static_cast<float>(h0) - real(ap);
  // As of more than eight digits under a large moment: printed as its formula gives it.
  const double lever_exact = static_cast<double>(fy) * (static_cast<double>(h0) - ap);
  if (!seismic) {
    const float as = m * 1.0e6f / (fy * lever);
    calc_book() << R"($A_s=\frac{M}{f_y(h_0-a"_s)}=\frac{)" << widened(11, 2, m) << R"(\times10^6}{)" << widened(4, 0, fy)
            << R"(\times()" << widened(4, h0) << "-" << widened(3, ap) << ")}="
            << widened_exact(9, 1, as, static_cast<double>(m) * 1.0e6 / lever_exact) << R"(mm^2$\\[9pt])" << endl;
    return as;
  }
  const float as = 0.75f * m * 1.0e6f / (fy * lever);
  const double as_exact = 0.75 * static_cast<double>(m) * 1.0e6 / lever_exact;
  brief_report() << " As=γRE×M/[Fy×(h0-a\"s)]=0.75×" << widened(7, 2, m) << "×10^6/[" << widened(4, 0, fy) << "×("
          << widened(4, h0) << "-" << widened(3, ap) << ")]=" << widened_exact(7, 1, as, as_exact) << "mm^2" << endl;
  calc_book() << R"($A_s=\frac{\gamma_{RE}M}{f_y(h_0-a"_s)}=\frac{0.75\times)" << widened(7, 2, m) << R"(\times10^6}{)"
          << widened(4, 0, fy) << R"(\times()" << widened(4, h0) << "-" << widened(3, ap) << ")}="
          << widened_exact(7, 1, as, as_exact) << R"(mm^2$\\[9pt])" << endl;
  return as;
}


// Step ② of the designs, first type: the tension steel of a rectangle b'f wide from αs
// (formula 6.2.10-2), with the given compression bars f'y A's / fy more where x ≥ 2a',
// or moments about them where x < 2a' (6.2.14). The book writes the As of x ≥ 2a' in
// F9.1 outside seismic design where `wide` is set (107), in F7.1 otherwise (105).
float first_type_steel(const TopPart& t, float alphas, float asmax, float xib, float fy, bool seismic, float m,
                       bool wide) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const auto& [alpha1, fc, fyp, bf, hf, h0, asp, ap] = t;
  const float h0r = real(h0);
  float as = 0.0f;
  const float xi = 1.0f - std::sqrt(1.0f - 2.0f * alphas);
  report << " ξ=1-√(1-2αs)=1-√(1-2×" << widened(9, 3, alphas) << ")=" << widened(5, 3, xi) << endl;
  book << R"(相对界限受压区高度$\xi=1-\sqrt{1-2\alpha_s}=)" << widened(9, 3, xi) << R"(<\xi_b=)" << widened(5, 3, xib)
       << R"($\\[9pt])" << endl;
  const float x = xi * h0r;
  report << " x=" << widened(7, 2, x) << "mm; αs=" << widened(6, 3, alphas) << "; αsmax=" << widened(6, 3, asmax)
         << "; ξb=" << widened(6, 3, xib) << endl;
  report << " 按照《混凝土结构设计规范》式(6.2.10-2)" << endl;
  book << R"(按照《混凝土结构设计规范》式(6.2.10-2)\\[9pt])" << endl;
  const float as1 = alpha1 * xi * fc * real(bf) * h0r / fy;
  const double as1_exact = shown(4, 2, alpha1) * xi * shown(4, 1, fc) * bf * h0 / fy;
  report << " As=ξ×α1×Fc×b\"f×h0/Fy=" << widened(7, 3, xi) << "×" << widened(4, 2, alpha1) << "×" << widened(4, 1, fc)
         << "×" << widened(5, bf) << "×" << widened(4, h0) << "/" << widened(4, 0, fy) << "="
         << widened_exact(7, 1, as1, as1_exact) << "mm^2" << endl;
  if (asp <= 0.0f) {
    as = as1;
    book << R"($A_s=\alpha_1\xi f_cb"_fh_0/f_y=)" << widened(4, 2, alpha1) << R"(\times)" << widened(5, 3, xi)
         << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(6, bf) << R"(\times)" << widened(4, h0) << "/"
         << widened(4, 0, fy) << "=" << (seismic ? widened(7, 1, as) : widened(9, 1, as)) << R"(mm^2$\\[9pt])" << endl;
    report << " T形截面受拉钢筋面积 As=" << widened(9, 1, as) << " mm^2" << endl;
  } else {
    if (x >= 2.0f * real(ap)) {
      as = as1 + fyp * asp / fy;
      book << R"($A_s=\alpha_1\xi f_cb"_fh_0/f_y+f"_yA"_s/f_y$\\[9pt])" << endl;
      book << R"(\indent$=)" << widened(4, 2, alpha1) << R"(\times)" << widened(5, 3, xi) << R"(\times)"
           << widened(4, 1, fc) << R"(\times)" << widened(6, bf) << R"(\times)" << widened(4, h0) << "/"
           << widened(4, 0, fy) << "+" << widened(4, 0, fyp) << R"(\times)" << widened(7, 1, asp) << "/"
           << widened(4, 0, fy) << "=" << (wide && !seismic ? widened(9, 1, as) : widened(7, 1, as))
           << R"(mm^2$\\[9pt])" << endl;
    } else {
      as = as_about_compression_bars(seismic, m, fy, h0, ap);
    }
    report << (seismic ? " 抗震设计双筋T形截面受拉钢筋面积 As=" : " 双筋T形截面受拉钢筋面积 As=") << widened(9, 1, as)
           << " mm^2" << endl;
  }
  return as;
}


// Step ② of the checks, first type without compression bars: a rectangle b'f wide,
// Mu = α1 fc b'f x (h0 - 0.5x), in N·mm.
float rectangle_moment(const TopPart& t, float x) {
  const auto& [alpha1, fc, fyp, bf, hf, h0, asp, ap] = t;
  const float mu = alpha1 * fc * real(bf) * x * (real(h0) - 0.5f * x);
  brief_report() << " Mu=α1×fc×b\"f×x(h0-0.5x)=" << widened(4, 2, alpha1) << "×" << widened(4, 1, fc) << "×" << widened(6, bf)
          << "×" << widened(6, 2, x) << "×(" << widened(4, h0) << "-0.5×" << widened(6, 2, x)
          << ")=" << widened(8, 2, mu / 1.0e6f) << "kN·m" << endl;
  calc_book() << R"($M_u=\alpha_1f_cb"_fx(h_0-0.5x)$\\[9pt])" << endl;
  calc_book() << R"(\indent$=)" << widened(5, 3, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times)"
          << widened(6, bf) << R"(\times)" << widened(6, 2, x) << R"(\times()" << widened(4, h0) << R"(-0.5\times)"
          << widened(6, 2, x) << ")=" << widened(8, 2, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  return mu;
}

// The checks' Mu where x < 2a', moments about the compression bars: fy As (h0 - a')
// (6.2.14), in N·mm.
float moment_about_compression_bars(float fy, float as, int h0, int ap) {
  const float mu = fy * as * (real(h0) - real(ap));
  brief_report() << " x<2a\"s; Mu=fy×As(h0-a\")=" << widened(4, 0, fy) << "×" << widened(7, 1, as) << "×(" << widened(4, h0)
          << "-" << widened(3, ap) << ")=" << widened(8, 2, mu / 1.0e6f) << "kN·m" << endl;
  calc_book() << R"($x<2a"_s;\ M_u=f_yA_s(h_0-a"_s)=)" << widened(4, 0, fy) << R"(\times)" << widened(7, 1, as)
          << R"(\times()" << widened(4, h0) << "-" << widened(3, ap) << ")=" << widened(11, 2, mu / 1.0e6f)
          << R"(kN\bullet m$\\[9pt])" << endl;
  return mu;
}


// What the four routines write differently in the steps they share: a T beam (105, 106)
// adds the flange overhangs (b'f - b) h'f to a rectangle b wide, a beam with a narrower
// top part (107, 108) takes off the corner strips (b - b'f) h'f that its top leaves out.
struct Kind {
  bool narrow;                // the corner strips of a narrower top, not the overhangs of a T
  const char* beam;           // the beam in the verdicts
  // The designs:
  const char* m_e;            // the seismic design moment in the brief report
  const char* m_e_tex;        // and in the book
  const char* step_space;     // the space after the designs' steps ① and ② in the book
  const char* first_verdict;  // the result line of the first type
  const char* first_carrier;  // what carries M in the first type, in the brief report
  float bars_from;            // A's above this takes its moment off M in the first type's αs
  const char* alpha_s;        // αs of the first type in the brief report (without A's of a T)
  const char* alpha_s_tex;    // and in the book
  // The checks:
  const char* second_inline;  // the second type named after its inequality in the book
  const char* second_line;    // or on a line of its own
  const char* second_step;    // step ② of the second type in the book
  const char* mu_e;           // the seismic Mu of the first type in the book
  int mu_width;               // the book's width of Mu (F11.2, F8.2)
  int mu_lever_width;         // of the second type's Mu about the compression bars (F11.2, F7.2)
};

constexpr Kind kTee{.narrow = false,
                    .beam = "T形梁",
                    .m_e = "Me",
                    .m_e_tex = "M_E",
                    .step_space = R"(\\[5pt])",
                    .first_verdict = "此梁截面可承担给定的弯矩",
                    .first_carrier = "截面翼缘",
                    .bars_from = 0.01f,
                    .alpha_s = " αs=M/(α1×Fc×b×h0^2)=[",
                    .alpha_s_tex = R"($\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}=\frac{)",
                    .second_inline = "",
                    .second_line = R"(属于第二种类型梁\\[9pt])",
                    .second_step = R"(②计算$M_{u1},\ M_{u2}$\\[9pt])",
                    .mu_e = "M_{uE}",
                    .mu_width = 11,
                    .mu_lever_width = 11};
constexpr Kind kNarrowTop{.narrow = true,
                          .beam = "凹凸形梁",
                          .m_e = "M",
                          .m_e_tex = "M",
                          .step_space = R"(\\[9pt])",
                          .first_verdict = "FyAs≤α1×Fc×b\"f×h\"f+F\"y×A\"s,属第一类凹凸形梁",
                          .first_carrier = "截面凹进处剩余部分",
                          .bars_from = 0.0f,
                          .alpha_s = " αs=M/(α1×Fc×b\"f×h0^2)=",
                          .alpha_s_tex = R"($\alpha_s=\frac{M}{\alpha_1f_cb"_fh_0^2}=\frac{)",
                          .second_inline = "属于第二种类型凹凸形梁",
                          .second_line = nullptr,
                          .second_step = R"(②计算$M_{u}$\\[9pt])",
                          .mu_e = "M_{ue}",
                          .mu_width = 8,
                          .mu_lever_width = 7};

// The figures of α1 fc (b'f - b) h'f (h0 - 0.5h'f) of the overhangs of a T, or of
// α1 fc (b - b'f) h'f (h0 - 0.5h'f) of the corner strips, after the sign that Mu gives
// them, as the book (`tex`) or the brief report writes them; `hf_width` is that of the
// second h'f.
void strip_moment_figures(Unit& u, bool tex, bool corners, const TopPart& t, int b, int hf_width) {
  const char* times = tex ? R"(\times)" : "×";
  u << (corners ? "-" : "+") << widened(5, 3, t.alpha1) << times << widened(4, 1, t.fc) << times << "("
    << widened(6, corners ? b : t.bf) << "-" << widened(4, corners ? t.bf : b) << ")" << times << widened(6, 1, t.hf)
    << times << "(" << widened(4, t.h0) << "-0.5" << times << widened(hf_width, 1, t.hf) << ")";
}

// Step ① of the checks: the tension steel's fy As against what the top part and the
// compression bars can take (top_force); fy As in N.
float tension_force(float fy, float as) {
  const float fs = fy * as;
  const double fs_exact = static_cast<double>(fy) * as;  // printed whole: of more than eight digits, exact
  calc_book() << R"(①判别类型：\\[9pt])" << endl;
  calc_book() << R"($f_yA_s=)" << widened(4, 0, fy) << R"(\times)" << widened(7, 1, as) << "="
              << widened_exact(9, 0, fs, fs_exact) << R"(N$\\[9pt])" << endl;
  brief_report() << " Fy×As=" << widened(4, 0, fy) << "×" << widened(7, 1, as) << "=" << widened_exact(9, 0, fs, fs_exact)
                 << "N" << endl;
  return fs;
}

// The checks' first type, x ≥ 2a' with compression bars: a rectangle b'f wide,
// Mu = α1 fc b'f x (h0 - 0.5x) + f'y A's (h0 - a'), in N·mm.
float rectangle_moment_with_bars(const Kind& k, const TopPart& t, float x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float mu = t.alpha1 * t.fc * real(t.bf) * x * (real(t.h0) - 0.5f * x) + t.fyp * t.asp * (real(t.h0) - real(t.ap));
  const int asp_width = k.narrow ? 7 : 8;
  if (k.narrow) {
    report << " Mu=α1×Fc×b\"f×x(h0-0.5x)+F\"y×A\"s×(h0-a\"s)=";
    book << R"($M_u=\alpha_1f_cb"_fx(h_0-0.5x)+f"_yA"_s(h_0-a"_s)$\\[9pt])" << endl;
  } else {
    report << " Mu=α1×Fc×b\"f×x(h0-0.5x)+F\"y×A\"s×(h0-a\")" << endl << " =";
    book << R"($M_u=\alpha_1f_cb"_fx(h_0-0.5x)+f"_yA"_s(h_0-a")$\\[9pt])" << endl;
  }
  report << widened(4, 2, t.alpha1) << "×" << widened(4, 1, t.fc) << "×" << widened(6, t.bf) << "×" << widened(6, 2, x)
         << "×(" << widened(4, t.h0) << "-0.5×" << widened(6, 2, x) << ")+" << widened(4, 0, t.fyp) << "×"
         << widened(asp_width, 1, t.asp) << "×(" << widened(4, t.h0) << "-" << widened(3, t.ap)
         << ")=" << widened(8, 2, mu / 1.0e6f) << "kN·m" << endl;
  book << R"(\indent$=)" << widened(5, 3, t.alpha1) << R"(\times)" << widened(4, 1, t.fc) << R"(\times)"
       << widened(6, t.bf) << R"(\times)" << widened(6, 2, x) << R"(\times()" << widened(4, t.h0) << R"(-0.5\times)"
       << widened(6, 2, x) << ")+" << widened(4, 0, t.fyp) << R"(\times)" << widened(asp_width, 1, t.asp)
       << R"(\times()" << widened(4, t.h0) << "-" << widened(3, t.ap);
  if (k.narrow) {
    book << ")=" << widened(8, 2, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  } else {
    book << R"()$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(11, 2, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  }
  return mu;
}

// The first type's depth held to ξb h0 (6.2.10-3): a thick top part with much steel
// is over-reinforced, and the concrete of ξb h0 is all its compression zone can take.
// Mended: the depth of the first type was never compared with ξb h0, so that a thick
// flange with much steel passed with the whole x (T 250 × 400, b'f 600 × 300, C30,
// 400 MPa, As 6000: x = 251.75 > ξb h0 = 186.48, Mu 505.71 for 426.82 kN·m). Returns
// ξb h0 where it is limited, x otherwise; in mm.
float held_to_balanced_depth(const TopPart& t, float x, float xib) {
  const float xb = xib * real(t.h0);
  if (!(x > xb)) return x;
  calc_book() << R"($x>\xi_bh_0=)" << widened(5, 3, xib) << R"(\times)" << widened(4, t.h0) << "=" << widened(6, 1, xb)
              << R"(mm$,\ 取$x=\xi_bh_0$\\[9pt])" << endl;
  brief_report() << " x>ξb×h0=" << widened(5, 3, xib) << "×" << widened(4, t.h0) << "=" << widened(6, 1, xb)
                 << "mm, 取x=ξb×h0" << endl;
  return xb;
}

// Step ② of the checks, first type: fy As ≤ what the top part takes, so the neutral
// axis stays in it, a rectangle b'f wide. Writes Mu (Mu / γRE in seismic design) and
// closes the files.
void check_first_type(const Kind& k, const TopPart& t, float fy, float as, float xib, bool seismic) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << (t.asp <= 0.01f ? R"($f_yA_s\leq\alpha_1f_cb"_fh"_f$\\[9pt])"
                          : R"($f_yA_s\leq\alpha_1f_cb"_fh"_f+f"_yA"_s$\\[9pt])")
       << endl;
  book << R"(属于第一种类型梁，按宽为$b"_f$的矩形梁计算\\[9pt])" << endl;
  report << " Fy×As≤α1×Fc×b\"f×h\"f+F\"y×A\"s,属于第一类" << k.beam << endl;
  WDialogPutString(dlg::kResult, fixed(Line() << "FyAs≤α1×Fc×b\"f×h\"f+F\"y×A\"s,属第一类" << k.beam, 95));
  report << " 属于第一种类型梁，按宽为b\"f的矩形梁计算" << endl;
  book << R"(②计算$M_{u}$\\[9pt])" << endl;
  const float found = depth_in_top(t, fy, as);
  const float x = held_to_balanced_depth(t, found, xib);
  const bool limited = x < found;
  float mu = 0.0f;
  if (t.asp <= 0.01f) {
    mu = rectangle_moment(t, x);
  } else if (limited) {
    // Over-reinforced: the compression bars count with the concrete of ξb h0, where
    // they reach f'y (x ≥ 2a'); nearer the neutral axis they are left out.
    mu = x >= 2.0f * real(t.ap) ? rectangle_moment_with_bars(k, t, x) : rectangle_moment(t, x);
  } else if (x >= 2.0f * real(t.ap)) {
    mu = rectangle_moment_with_bars(k, t, x);
  } else {
    mu = moment_about_compression_bars(fy, as, t.h0, t.ap);
  }
  if (seismic) {
    mu = mu / 0.75f;
    book << R"(抗震设计,\ 取$)" << k.mu_e << "=M_u/0.75=" << widened(9, 2, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])"
         << endl;
    report << " Mue=Mu/0.75=" << widened(7, 2, mu / 1.0e6f) << "kN·m" << endl;
    WDialogPutString(dlg::kResult2, squeezed(Line() << "Mue=Mu/0.75=" << widened(7, 2, mu / 1.0e6f) << "kN·m", 2));
  } else {
    report << " Mu=" << widened(8, 2, mu / 1.0e6f) << "kN·m" << endl;
    WDialogPutString(dlg::kResult2, squeezed(Line() << "Mu=" << widened(8, 2, mu / 1.0e6f) << "kN·m", 2));
  }
  finish_files();
}

// Step ② of the checks, second type: the neutral axis lies in the web, b wide (formula
// 6.2.11-3): x = [fy As - f'y A's - α1 fc (b'f - b) h'f] / (α1 fc b) of a T,
// [fy As - f'y A's + α1 fc (b - b'f) h'f] / (α1 fc b) of a narrower top, in mm.
float depth_in_web(const Kind& k, const TopPart& t, int b, float fy, float as) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << (t.asp <= 0.01f ? R"($f_yA_s>\alpha_1f_cb"_fh"_f$)" : R"($f_yA_s>\alpha_1f_cb"_fh"_f+f"_yA"_s$)")
       << k.second_inline << R"(\\[9pt])" << endl;
  report << " Fy×As＞α1×Fc×b\"f×h\"f+F\"y×A\"s,属于第二类" << k.beam << endl;
  WDialogPutString(dlg::kResult, fixed(Line() << "FyAs＞α1×Fc×b\"f×h\"f+F\"y×A\"s,属第二类" << k.beam, 95));
  if (k.second_line != nullptr) book << k.second_line << endl;
  book << k.second_step << endl;
  report << " 按照《混凝土结构设计规范》式(6.2.11-3)" << endl;
  book << R"(按照《混凝土结构设计规范》式(6.2.11-3)\\[9pt])" << endl;
  const float fs = fy * as;
  const float strips = t.alpha1 * t.fc * real(k.narrow ? b - t.bf : t.bf - b) * t.hf;
  const float x = (k.narrow ? fs - t.fyp * t.asp + strips : fs - t.fyp * t.asp - strips) / (t.alpha1 * t.fc * real(b));
  // x printed as its formula gives it where it passes eight digits.
  const double concrete = shown(5, 3, t.alpha1) * shown(4, 1, t.fc);
  const double strips_exact = concrete * (k.narrow ? b - t.bf : t.bf - b) * static_cast<double>(t.hf);
  const double bars_exact = static_cast<double>(fy) * as - static_cast<double>(t.fyp) * t.asp;
  const double x_exact = (k.narrow ? bars_exact + strips_exact : bars_exact - strips_exact) / (concrete * b);
  const char* sign = k.narrow ? "+" : "-";
  const int first = k.narrow ? b : t.bf;
  const int second = k.narrow ? t.bf : b;
  book << (k.narrow ? R"($x=\frac{f_yA_s-f"_yA"_s+\alpha_1f_c(b-b"_f)h"_f}{\alpha_1f_cb}$\\[9pt])"
                    : R"($x=\frac{f_yA_s-f"_yA"_s-\alpha_1f_c(b"_f-b)h"_f}{\alpha_1f_cb}$\\[9pt])")
       << endl;
  book << R"(\indent$=\frac{)" << widened(4, 0, fy) << R"(\times)" << widened(7, 1, as) << "-" << widened(4, 0, t.fyp)
       << R"(\times)" << widened(7, 1, t.asp) << sign << widened(5, 3, t.alpha1) << R"(\times)" << widened(4, 1, t.fc)
       << R"(\times()" << widened(6, first) << "-" << widened(4, second) << R"()\times)" << widened(6, 1, t.hf) << "}{"
       << widened(5, 3, t.alpha1) << R"(\times)" << widened(4, 1, t.fc) << R"(\times)" << widened(4, b)
       << "}=" << widened_exact(6, 1, x, x_exact) << R"(mm$\\[9pt])" << endl;
  report << " x=[Fy×As-F\"y×A\"s-α1×Fc×(b\"f-b)×h\"f]/(α1×Fc×b)" << endl;
  report << " =[" << widened(4, 0, fy) << "×" << widened(7, 1, as) << "-" << widened(4, 0, t.fyp) << "×"
         << widened(7, 1, t.asp) << sign << widened(5, 3, t.alpha1) << "×" << widened(4, 1, t.fc) << "×("
         << widened(6, first) << "-" << widened(4, second) << ")×" << widened(6, 1, t.hf) << "]/("
         << widened(5, 3, t.alpha1) << "×" << widened(4, 1, t.fc) << "×" << widened(4, b) << ")="
         << widened_exact(6, 1, x, x_exact) << "mm" << endl;
  return x;
}

// The book's lines of the second type's Mu = α1 fc b x (h0 - 0.5x) ± the strips' moment
// [+ f'y A's (h0 - a's)]; `hf_width` is that of the strips' second h'f, `mu_width` that
// of Mu where the strips' line ends with it (no compression bars).
void web_moment_lines(const Kind& k, const TopPart& t, int b, float x, float mu, bool bars, int hf_width, int mu_width) {
  Unit& book = calc_book();
  book << (k.narrow ? R"($M_u=\alpha_1f_cbx(h_0-0.5x)-\alpha_1f_c(b-b"_f)h"_f(h_0-0.5h"_f))"
                    : R"($M_u=\alpha_1f_cbx(h_0-0.5x)+\alpha_1f_c(b"_f-b)h"_f(h_0-0.5h"_f))")
       << (bars ? R"(+f"_yA"_s(h_0-a"_s)$\\[9pt])" : R"($\\[9pt])") << endl;
  book << R"(\indent$=)" << widened(5, 3, t.alpha1) << R"(\times)" << widened(4, 1, t.fc) << R"(\times)"
       << widened(4, b) << R"(\times)" << widened(6, 1, x) << R"(\times()" << widened(4, t.h0) << R"(-0.5\times)"
       << widened(6, 1, x) << R"()$\\[9pt])" << endl;
  book << R"(\indent$)";
  strip_moment_figures(book, true, k.narrow, t, b, hf_width);
  if (!bars) {
    book << "=" << widened(mu_width, 2, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    return;
  }
  book << R"($\\[9pt])" << endl;
  book << R"(\indent$+)" << widened(5, 0, t.fyp) << R"(\times)" << widened(7, 1, t.asp) << R"(\times()"
       << widened(4, t.h0) << "-" << widened(4, t.ap) << ")=" << widened(k.mu_width, 2, mu / 1.0e6f)
       << R"(kN\bullet m$\\[9pt])" << endl;
}

// The brief report's lines of the second type's Mu without compression bars: the
// formula, of a T or of a narrower top (`corners`), then its figures.
void web_moment_report(bool corners, const TopPart& t, int b, float x, float mu) {
  Unit& report = brief_report();
  report << (corners ? " Mu=α1×Fc×b×x(h0-0.5x)-α1×Fc(b-b\"f)h\"f(h0-0.5h\"f)"
                     : " Mu=α1×Fc×b×x×(h0-0.5x)+α1×Fc×(b\"f-b)×h\"f×(h0-0.5h\"f)")
         << endl;
  report << " =" << widened(5, 3, t.alpha1) << "×" << widened(4, 1, t.fc) << "×" << widened(4, b) << "×"
         << widened(6, 1, x) << "×(" << widened(4, t.h0) << "-0.5×" << widened(6, 1, x) << ")";
  strip_moment_figures(report, false, corners, t, b, 5);
  report << "=" << widened(8, 2, mu / 1.0e6f) << "kN·m" << endl;
}

// Step ② of the checks, second type, continued: Mu with x ≤ ξb h0 (6.2.11-2, or moments
// about the compression bars where x < 2a'), or with x limited to ξb h0; `x` becomes
// ξb h0 where it is limited. Mu in N·mm; `mu_exact` the same carried in double from the
// strengths as printed, for a line that prints it whole.
float web_moment(const Kind& k, const TopPart& t, int b, float fy, float as, float xib, float& x, double& mu_exact) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0r = real(t.h0);
  const float xb = xib * h0r;
  const float strips = t.alpha1 * t.fc * real(k.narrow ? b - t.bf : t.bf - b) * t.hf;
  const float strip_arm = h0r - 0.5f * t.hf;
  // The concrete's share: the web b x, with the overhangs added or the corner strips taken off.
  auto concrete = [&] {
    const float web = t.alpha1 * t.fc * real(b) * x * (h0r - 0.5f * x);
    return k.narrow ? web - strips * strip_arm : web + strips * strip_arm;
  };
  auto concrete_exact = [&] {
    const double fc = shown(4, 2, t.alpha1) * shown(4, 1, t.fc);
    const double web = fc * b * static_cast<double>(x) * (t.h0 - 0.5 * static_cast<double>(x));
    const double overhangs = fc * (k.narrow ? b - t.bf : t.bf - b) * static_cast<double>(t.hf) *
                             (t.h0 - 0.5 * static_cast<double>(t.hf));
    return k.narrow ? web - overhangs : web + overhangs;
  };
  const float bars = t.fyp * t.asp * (h0r - real(t.ap));
  const double bars_exact = static_cast<double>(t.fyp) * t.asp * (t.h0 - t.ap);
  const char* with_bars_tee = " Mu=α1×Fc×b×x×(h0-0.5x)+α1×Fc×(b\"f-b)×h\"f×(h0-0.5h\"f)+F\"y×A\"s×(h0-a\"s)=";
  float mu = 0.0f;
  if (x <= xb) {
    book << R"($x\leq\xi_bh_0=)" << widened(5, 3, xib) << R"(\times)" << widened(4, t.h0) << "=" << widened(6, 1, xb)
         << R"(mm$\\[9pt])" << endl;
    report << " x≤ξb×h0=" << widened(5, 3, xib) << "×" << widened(4, t.h0) << "=" << widened(6, 1, xb) << "mm" << endl;
    if (t.asp < 0.1f) {
      mu = concrete();
      mu_exact = concrete_exact();
      web_moment_lines(k, t, b, x, mu, false, 6, 11);
      web_moment_report(false, t, b, x, mu);
    } else if (x >= 2.0f * real(t.ap)) {
      book << R"(且$x\geq 2a"_s=2\times)" << widened(4, t.ap) << "=" << widened(4, 2 * t.ap) << R"(mm$\\[9pt])" << endl;
      report << " 按照《混凝土结构设计规范》式(6.2.11-2)" << endl;
      book << R"(按照《混凝土结构设计规范》式(6.2.11-2)\\[9pt])" << endl;
      mu = concrete() + bars;
      mu_exact = concrete_exact() + bars_exact;
      web_moment_lines(k, t, b, x, mu, true, 6, 0);
      report << with_bars_tee << widened(8, 2, mu / 1.0e6f) << "kN·m" << endl;
    } else {
      report << " 且$x<2a\"s=2×" << widened(4, t.ap) << "=" << widened(4, 2 * t.ap) << "mm" << endl;
      book << R"(且$x<2a"_s=2\times)" << widened(4, t.ap) << "=" << widened(4, 2 * t.ap) << R"(mm$\\[9pt])" << endl;
      mu = fy * as * (h0r - real(t.ap));
      mu_exact = static_cast<double>(fy) * as * (t.h0 - t.ap);
      report << " Mu=fy×As×(h0-a\"s)=" << widened(4, 0, fy) << "×" << widened(7, 1, as) << "×(" << widened(4, t.h0)
             << "-" << widened(3, t.ap) << ")=" << widened(k.mu_lever_width, 2, mu / 1.0e6f) << "kN·m" << endl;
      book << R"($M_u=f_yA_s(h_0-a"_s)=)" << widened(4, 0, fy) << R"(\times)" << widened(7, 1, as) << R"(\times()"
           << widened(4, t.h0) << "-" << widened(3, t.ap) << ")=" << widened(k.mu_lever_width, 2, mu / 1.0e6f)
           << R"(kN\bullet m$\\[9pt])" << endl;
    }
    return mu;
  }
  // The compression zone is limited to ξb h0.
  x = xb;
  book << R"($\xi>\xi_b$，取$x=x_b=)" << widened(7, 2, xb) << R"(\ mm$\\[9pt])" << endl;
  report << " 按照《混凝土结构设计规范》式(6.2.11-2)" << endl;
  book << R"(按照《混凝土结构设计规范》式(6.2.11-2)\\[9pt])" << endl;
  if (t.asp <= 0.01f) {
    mu = concrete();
    mu_exact = concrete_exact();
    web_moment_lines(k, t, b, x, mu, false, 5, k.mu_width);
    web_moment_report(k.narrow, t, b, x, mu);
  } else {
    mu = concrete() + bars;
    mu_exact = concrete_exact() + bars_exact;
    web_moment_lines(k, t, b, x, mu, true, 5, 0);
    report << (k.narrow ? " Mu=α1×Fc×b×x(h0-0.5x)+α1×Fc×(b\"f-b)h\"f(h0-0.5h\"f)+F\"y×A\"s(h0-a\"s)=" : with_bars_tee)
           << widened(8, 2, mu / 1.0e6f) << "kN·m" << endl;
  }
  return mu;
}

// The checks' result of the second type: Mu (Mu / γRE in seismic design) with x; closes
// the files.
void check_second_type_result(const Kind& k, float x, float mu, double mu_exact, bool seismic) {
  Unit& report = brief_report();
  if (seismic) {
    // Mu printed whole: of more than eight digits, as its formula gives it.
    calc_book() << R"($M_{ue}=\frac{M_u}{\gamma_{RE}}=\frac{)" << widened_exact(12, 0, mu, mu_exact)
            << "}{0.75}=" << widened(k.mu_width, 2, mu / 0.75f / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    mu = mu / 0.75f;
    report << " Mue=Mu/0.75=" << widened(8, 2, mu / 1.0e6f) << "kN·m" << endl;
  }
  WDialogPutString(dlg::kResult2,
                   squeezed(Line() << "x=" << widened(7, 1, x) << "mm;Mu=" << widened(8, 2, mu / 1.0e6f) << "kN·m", 2));
  report << " x=" << widened(7, 1, x) << "mm;Mu=" << widened(8, 2, mu / 1.0e6f) << "kN·m" << endl;
  finish_files();
}

// The checks' echo of the input in the brief report.
void check_input_report(const BmtVars& v, int h0, float fc, float alpha1, float fy, float fyp, bool seismic) {
  brief_report() << " b=" << widened(5, v.Bb) << "; h=" << widened(5, v.Hb) << "; h0=" << widened(7, 1, real(h0))
          << "; Bf=" << widened(6, v.bf) << ";Hf=" << widened(7, 1, v.hf) << ";a,a\"=" << widened(3, v.a) << ","
          << widened(3, v.ap) << (seismic ? "mm,抗震设计" : "mm,非抗震设计") << endl;
  brief_report() << " C" << widened(2, v.CC) << ";Fc=" << widened(5, 1, fc) << ";α1=" << widened(4, 2, alpha1)
          << ";Fy=" << widened(4, 0, fy) << ";F\"y=" << widened(4, 0, fyp)
          << ";纵筋截面积As,A\"s=" << widened(7, 1, v.M) << "," << widened(7, 1, v.Asp) << " mm^2" << endl;
}

// The checks' minimum ratio (8.5.1): 0.2%, or 45ft/fy % if larger, on the section's own
// area. The 0.15% of clause 8.5.1 is for slabs with 500 MPa bars only, never for a
// flanged beam. True where the check stops there.
bool stopped_below_minimum(float as, float area, float ft, float fy) {
  const float rho = as / area;
  float rho_min = 0.002f;
  if (0.45f * ft / fy > rho_min) rho_min = 0.45f * ft / fy;
  return stopped_below_minimum_ratio(rho, rho_min);
}

// The designs' verdict in the first result line: squeezed for a T, 95 columns wide for a
// narrower top.
void design_verdict(const Kind& k, std::string_view text) {
  WDialogPutString(dlg::kResult, k.narrow ? fixed(text, 95) : squeezed(std::string(text), 2));
}

// The designs stop where αs reaches αs,max: the compression zone would pass ξb h0 and
// the section must grow. Closes the files.
void stop_section_too_small(const Kind& k, float alphas, float asmax, float xib) {
  const std::string too_small = Line() << "ξ＞ξb=" << widened(5, 3, xib) << "; 须加大截面";
  calc_book() << R"($\alpha_s=)" << widened(5, 3, alphas) << R"(>\alpha_{s,max}=)" << widened(5, 3, asmax) << R"($\\[9pt])"
          << endl;
  calc_book() << R"($\xi>\xi_b$,\ 须加大截面\\[9pt])" << endl;
  brief_report() << " " << too_small << endl;
  design_verdict(k, too_small);
  if (k.narrow) WDialogPutString(dlg::kResult2, " ");
  WDialogPutString(dlg::kResult2, squeezed(too_small, 2));
  finish_files();
}

// The designs stop where x = h0 (1 - √t) has no positive t under its root: the given
// compression bars and the flange cannot make up the moment. Closes the files.
void stop_negative_root(float t) {
  const std::string fail = Line() << "根号下小于零(=" << widened(12, 3, t) << ")，求解失败！";
  calc_book() << fail << R"(\\[9pt])" << endl;
  brief_report() << " " << fail << endl;
  WDialogPutString(dlg::kResult2, squeezed(fail, 2));
  finish_files();
}

// Step ② of the designs, second type (M > Mf): the compression zone reaches into the
// web, formula 6.2.11-2.
void design_second_type_heading(const Kind& k) {
  brief_report() << " M>Mf属于第二种类型" << k.beam << endl;
  design_verdict(k, Line() << "M>Mf属第二种类型" << k.beam);
  calc_book() << R"($M>M_f$属于第二种类型)" << k.beam << R"(\\[9pt])" << endl;
  calc_book() << R"(②计算受拉钢筋截面积$A_s$：\\[9pt])" << endl;
  brief_report() << " ②计算受拉钢筋截面积As" << endl;
  calc_book() << R"(按照《混凝土结构设计规范》式(6.2.11-2)\\[9pt])" << endl;
}

// The designs' second type where x passes ξb h0: x = ξb h0, and compression bars are
// designed for the rest of the moment.
void compression_bars_designed_heading(const Kind& k, float xib, int h0, float xb) {
  calc_book() << R"($x>\xi_bh_0=)" << widened(5, 3, xib) << R"(\times)" << widened(4, h0) << "=" << widened(6, 1, xb)
          << R"(mm$,\ 以下按双筋)" << k.beam << R"(配筋,\ 取$x=)" << widened(6, 1, xb) << R"(mm$\\[9pt])" << endl;
  brief_report() << " x>ξb×ho=" << widened(5, 3, xib) << "×" << widened(4, h0) << "=" << widened(6, 1, xb) << "mm, 以下按双筋"
          << k.beam << "配筋！" << endl;
}

// The designs' echo of the input in the brief report.
void design_input_report(const Kind& k, const BmtVars& v, int h0, float fc, float alpha1, float fy, float fyp,
                         bool seismic) {
  brief_report() << " b=" << widened(5, v.Bb) << "; h=" << widened(5, v.Hb) << "; h0=" << widened(7, 1, real(h0))
          << "; b\"f=" << widened(6, v.bf) << "; h\"f=" << widened(7, 1, v.hf) << " a,a\"=" << widened(3, v.a) << ","
          << widened(3, v.ap) << (seismic ? "mm,抗震设计" : "mm,非抗震设计") << endl;
  brief_report() << " C" << widened(2, v.CC) << "; Fc=" << widened(5, 1, fc) << "; α1=" << widened(5, 3, alpha1)
          << "; Fy=" << widened(4, 0, fy) << "; F\"y=" << widened(4, 0, fyp) << "MPa; A\"s=" << widened(7, 1, v.Asp)
          << "mm^2; 弯矩设计值" << (seismic ? k.m_e : "M") << "=" << widened(9, 2, v.M) << " kN-m" << endl;
}

// The designs' sizes in the book.
void design_input_book(const BmtVars& v) {
  calc_book() << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  calc_book() << "$b=" << widened(5, v.Bb) << R"(mm$,\ $h=)" << widened(5, v.Hb) << R"(mm,\ b"_f=)" << widened(6, v.bf)
          << R"(mm,\ h"_f=)" << widened(5, 1, v.hf) << R"(mm,\ a=)" << widened(3, v.a) << R"(mm$\\[9pt])" << endl;
}

// Step ② of the designs, first type (M ≤ Mf): the top part carries M, a rectangle b'f
// wide. Returns the design moment in N·mm, 0.75 M in seismic design (γRE, 11.1.6).
float design_first_type_heading(const Kind& k, float m, bool seismic) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"($M\leq M_f$属于第一种类型)" << k.beam << R"(，按宽度为$b"_f$的矩形梁计算\\[9pt])" << endl;
  design_verdict(k, k.first_verdict);
  report << " 属于第一种类型" << k.beam << "，即" << k.first_carrier << "就可承担给定的弯矩" << endl;
  float md = m * 1.0e6f;
  if (seismic) {
    md = 0.75f * m * 1.0e6f;
    const float shown = k.narrow ? md / 1.0e6f : 0.75f * m;
    book << R"(抗震设计,\ 取$M=0.75)" << k.m_e_tex << "=" << widened(9, 2, shown) << R"(kN\bullet m$\\[9pt])" << endl;
    report << " 抗震设计, 取M=0.75" << k.m_e << "=" << widened(9, 2, shown) << "kN·m" << endl;
  }
  report << " ②受拉钢筋截面积：" << endl;
  book << "②受拉钢筋截面积：" << k.step_space << endl;
  book << R"(截面弹塑性抵抗矩系数\\[9pt])" << endl;
  return md;
}

// The moment of the strips that the second type adds to the web b wide, in N·mm:
// α1 fc (b'f - b) h'f (h0 - 0.5h'f) of the overhangs of a T, α1 fc (b - b'f) h'f
// (h0 - 0.5h'f) of the corner strips that a narrower top leaves out (`corners`).
float strip_moment(const TopPart& t, int b, bool corners) {
  const float width = corners ? real(b - t.bf) : real(t.bf - b);
  return t.alpha1 * t.fc * width * t.hf * (real(t.h0) - 0.5f * t.hf);
}

// Mao of the corner strips as the book prints it, α1 and fc as printed: of more than eight
// digits as its formula gives it (single precision printed 104032496. for 1.00 × 14.3 ×
// (300 − 200) × 150 × (560 − 0.5 × 150) = 104032500).
double corner_moment_printed(const TopPart& t, int b) {
  return shown(4, 2, t.alpha1) * shown(4, 1, t.fc) * (static_cast<double>(b) - t.bf) * t.hf *
         (t.h0 - 0.5 * static_cast<double>(t.hf));
}

// The second type's depth x = ξ h0 = [1 - √(1 - 2αs)] h0 of the zone in the web where
// αs stays below αs,max; none where the section is too small (files closed).
std::optional<float> depth_of_alpha_s(const Kind& k, const TopPart& t, float alphas, float asmax, float xib) {
  if (!(alphas < asmax - 0.001f)) {
    stop_section_too_small(k, alphas, asmax, xib);
    return std::nullopt;
  }
  const float x = real(t.h0) * (1.0f - std::sqrt(1.0f - 2.0f * alphas));
  brief_report() << " x=ξh0=[1-√(1-2αs)]h0=" << widened(7, 1, x) << "mm" << endl;
  return x;
}

// The second type's depth x = h0 (1 - √t) with the given compression bars; none where
// t under the root is not positive (files closed).
std::optional<float> depth_of_root(const TopPart& t, float under_root) {
  if (!(under_root > 0.0f)) {
    stop_negative_root(under_root);
    return std::nullopt;
  }
  return real(t.h0) * (1.0f - std::sqrt(under_root));
}

// Step ② of the T's design, second type: the depth x of the compression zone in the web,
// from M less the moment M2 of the flange overhangs (and of the given compression bars);
// `md` is the design moment in N·mm (0.75 M in seismic design). No value where the
// calculation stops (files closed).
std::optional<float> tee_depth_in_web(const TopPart& t, int b, float m, float md, bool seismic, float asmax, float xib) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const auto& [alpha1, fc, fyp, bf, hf, h0, asp, ap] = t;
  const float h0r = real(t.h0);
  float m2 = strip_moment(t, b, false);
  const float web = alpha1 * fc * real(b) * h0r * h0r;
  float x = 0.0f;
  if (asp < 0.5f) {
    report << " 翼缘挑出部分承担的弯矩M2=α1×Fc(b\"f-b)h\"f(h0-0.5h\"f)" << endl;
    book << R"(翼缘挑出部分承担的弯矩\\[9pt])" << endl;
    book << R"($M_2=\alpha_1f_c(b"_f-b)h"_f(h_0-h"_f/2)$\\[9pt])" << endl;
    book << "$=" << widened(5, 2, alpha1) << R"(\times)" << widened(5, 1, fc) << R"(\times()" << widened(5, bf) << "-"
         << widened(4, b) << R"()\times)" << widened(5, 1, hf) << R"(\times()" << widened(4, h0) << "-"
         << widened(5, 1, hf) << "/2)=" << widened(12, 0, m2) << R"(N\bullet mm$\\[9pt])" << endl;
    const float m1 = md - m2;
    // Mended: M1 in single precision printed digits that M - M2 does not give
    // ("900000000.-218790000.=681209984."); it is printed as the difference of the two.
    const double m1_printed = static_cast<double>(md) - static_cast<double>(m2);
    report << " M1=(M-M2)=" << widened(12, 0, m1_printed) << "N·mm" << endl;
    book << "$M_1=M-M_2=" << widened(12, 0, md) << "-" << widened(12, 0, m2) << "=" << widened(12, 0, m1_printed)
         << R"(N\bullet mm$\\[9pt])" << endl;
    const float alphas = m1 / web;
    report << " αs=M1/(α1×Fc×b×h0^2)=" << widened(5, 3, alphas) << endl;
    book << R"($\alpha_s=\frac{M_1}{\alpha_1f_cbh^2_0}=\frac{)" << widened(12, 0, m1_printed) << "}{" << widened(4, 1, alpha1)
         << R"(\times)" << widened(5, 0, fc) << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0)
         << "^2}=" << widened(5, 3, alphas) << R"($\\[9pt])" << endl;
    const std::optional<float> found = depth_of_alpha_s(kTee, t, alphas, asmax, xib);
    if (!found) return std::nullopt;
    x = *found;
    book << R"($x=h_0(1-\sqrt{1-\frac{2[M-\alpha_1f_c(b"_f-b)h"_f(h_0-0.5h"_f)]}{\alpha_1f_cbh^2_0}})$\\[9pt])"
         << endl;
    book << "$=" << widened(4, h0) << R"(\times(1-\sqrt{1-\frac{2[)" << widened(9, 2, md / 1.0e6f) << R"(\times10^6-)"
         << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times()" << widened(6, bf) << "-"
         << widened(4, b) << R"()\times)" << widened(5, 0, hf) << R"(\times()" << widened(4, h0) << "-"
         << widened(6, 0, hf) << "/2)]}{" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times)"
         << widened(4, b) << R"(\times)" << widened(4, h0) << R"(^2}})$\\[9pt])" << endl;
    book << "$=" << widened(7, 2, x) << R"(mm$\\[9pt])" << endl;
  } else {
    m2 = m2 + fyp * asp * (h0r - real(ap));
    report << " 翼缘挑出部分承担的弯矩M2=α1×Fc(b\"f-b)h\"f(h0-0.5H\"f)+F\"y×A\"s(h0-a\"s)" << endl;
    book << R"(翼缘挑出部分承担的弯矩\\[9pt])" << endl;
    book << R"($M_2=\alpha_1f_c(b"_f-b)h"_f(h_0-0.5h"_f)+f"_yA"_s(h_0-a"_s)$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times()"
         << widened(6, bf) << "-" << widened(4, b) << R"()\times)" << widened(5, 0, hf) << R"(\times()"
         << widened(4, h0) << R"(-0.5\times)" << widened(5, 0, hf) << ")+" << widened(4, 0, fyp) << R"(\times)"
         << widened(6, 1, asp) << R"(\times()" << widened(4, h0) << "-" << widened(3, ap) << R"()$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(12, 2, m2 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    const float under_root = 1.0f - 2.0f * (md - m2) / web;
    book << (seismic ? R"($x=h_0(1-\sqrt{1-\frac{2(\gamma_{RE}M-M_2)}{\alpha_1f_cbh^2_0}})$\\[9pt])"
                     : R"($x=h_0(1-\sqrt{1-\frac{2(M-M_2)}{\alpha_1f_cbh^2_0}})$\\[9pt])")
         << endl;
    const std::optional<float> found = depth_of_root(t, under_root);
    if (!found) return std::nullopt;
    x = *found;
    if (seismic) {
      book << R"(\indent$=)" << widened(4, h0) << R"((1-\sqrt{1-\frac{2(0.75\times)" << widened(9, 2, m) << "-"
           << widened(9, 2, m2 / 1.0e6f) << R"()\times10^6}{)" << widened(4, 2, alpha1) << R"(\times)"
           << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0)
           << "^2}})=" << widened(7, 1, x) << R"(mm$\\[9pt])" << endl;
    } else {
      book << R"(\indent$=)" << widened(4, h0) << R"(\times(1-\sqrt{1-\frac{2\times()" << widened(9, 2, m) << "-"
           << widened(9, 2, m2 / 1.0e6f) << R"()\times10^6}{)" << widened(4, 2, alpha1) << R"(\times)"
           << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0)
           << "^2}})=" << widened(7, 1, x) << R"(mm$\\[9pt])" << endl;
    }
  }
  return x;
}

// The T's design where x passes ξb h0: the compression bars A's for what the web's
// ξb h0 and the flange overhangs cannot carry, then As (6.2.11-1, 6.2.11-2). Closes the
// files.
void tee_compression_bars(const TopPart& t, int b, float md, float xib, float fy) {
  Unit& book = calc_book();
  const auto& [alpha1, fc, fyp, bf, hf, h0, asp, ap] = t;
  const float h0r = real(t.h0);
  const float mfl = alpha1 * fc * real(bf - b) * hf * (h0r - hf / 2.0f);
  // The moments and areas of these lines, printed whole: of more than eight digits, as
  // their formulas give them (single precision printed 516394144.0 for the web's moment).
  const double concrete = shown(4, 2, alpha1) * shown(4, 1, fc);
  const double mfl_exact = concrete * (static_cast<double>(bf) - b) * hf * (h0 - hf / 2.0);
  book << R"($\alpha_1f_c(b"_f-b)h"_f(h_0-h"_f/2)$\\[9pt])" << endl;
  book << "$=" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times()" << widened(4, bf) << "-"
       << widened(4, b) << R"()\times)" << widened(5, 1, hf) << R"(\times()" << widened(4, h0) << "-"
       << widened(5, 1, hf) << "/2)=" << widened_exact(12, 1, mfl, mfl_exact) << R"($\\[9pt])" << endl;
  const float mw = alpha1 * fc * real(b) * h0r * h0r * xib * (1.0f - xib / 2.0f);
  const double xib_shown = shown(5, 3, xib);
  const double mw_exact = concrete * b * static_cast<double>(h0) * h0 * xib_shown * (1.0 - xib_shown / 2.0);
  book << R"($\alpha_1f_cbh^2_0\xi_b(1-\xi_b/2)$\\[9pt])" << endl;
  book << "$=" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b)
       << R"(\times)" << widened(6, 1, h0r) << R"(^2\times)" << widened(5, 3, xib) << R"(\times(1-)"
       << widened(5, 3, xib) << "/2)=" << widened_exact(12, 1, mw, mw_exact) << R"($\\[9pt])" << endl;
  const float asp2 = (md - mfl - mw) / (fyp * (h0r - real(ap)));
  const double asp2_exact = (exact_where_long(15, 2, md / 1.0e6f, md / 1.0e6) * 1.0e6 -
                             exact_where_long(12, 1, mfl, mfl_exact) - exact_where_long(12, 1, mw, mw_exact)) /
                            (static_cast<double>(fyp) * (h0 - ap));
  book << R"($A"_s=\frac{M-\alpha_1f_c(b"_f-b)h"_f(h_0-h"_f/2)-\alpha_1f_cbh^2_0\xi_b(1-\xi_b/2)}{f"_y(h_0-a"_s)}$\\[9pt])"
       << endl;
  book << R"($=\frac{)" << widened(15, 2, md / 1.0e6f) << R"(\times10^6-)" << widened_exact(12, 1, mfl, mfl_exact) << "-"
       << widened_exact(12, 1, mw, mw_exact) << "}{" << widened(5, 0, fyp) << R"(\times()" << widened(6, 0, h0r) << "-"
       << widened(3, ap) << ")}=" << widened_exact(9, 1, asp2, asp2_exact) << R"(mm^2$\\[9pt])" << endl;
  const float as = (alpha1 * fc * real(b) * xib * h0r + alpha1 * fc * real(bf - b) * hf + fyp * asp2) / fy;
  book << R"($A_s=\frac{\alpha_1f_cb\xi_bh_0+\alpha_1f_c(b"_f-b)h"_f+f"_yA"_s}{f_y}$\\[9pt])" << endl;
  book << R"($=\frac{)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b)
       << R"(\times)" << widened(5, 3, xib) << R"(\times)" << widened(7, 1, h0r) << "+" << widened(4, 2, alpha1)
       << R"(\times)" << widened(4, 1, fc) << R"(\times()" << widened(4, bf) << "-" << widened(4, b) << R"()\times)"
       << widened(5, 1, hf) << "+" << widened(5, 0, fyp) << R"(\times)" << widened(8, 1, asp2) << "}{"
       << widened(5, 0, fy) << R"(}$\\[9pt])" << endl;
  book << "$=" << widened(8, 1, as) << R"(mm^2$\\[9pt])" << endl;
  const std::string doubly =
      squeezed(Line() << "双筋梁x=ξbh0,A\"s=" << widened(7, 1, asp2) << "mm^2,As=" << widened(7, 1, as) << "mm^2", 2);
  WDialogPutString(dlg::kResult2, doubly);
  WDialogPutString(dlg::kResult2, doubly);
  finish_files();
}

// The T's tension steel with x ≤ ξb h0 (formula 6.2.11-3), or by moments about the given
// compression bars where x < 2a' (6.2.14). In mm².
float tee_web_steel(const TopPart& t, int b, float x, float m, float fy, bool seismic) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const auto& [alpha1, fc, fyp, bf, hf, h0, asp, ap] = t;
  report << " 按照《混凝土结构设计规范》式(6.2.11-3)" << endl;
  book << R"(按照《混凝土结构设计规范》式(6.2.11-3)\\[9pt])" << endl;
  float as = 0.0f;
  if (asp < 0.5f) {
    as = alpha1 * fc * (real(b) * x + real(bf - b) * hf) / fy;
    report << " As=α1×Fc[b×x+(b\"f-b)h\"f]/Fy=" << widened(7, 1, as) << "mm^2" << endl;
    book << R"($A_{s}=\frac{\alpha_1f_c[bx+(b"_f-b)h"_f]}{f_y}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times[)"
         << widened(4, b) << R"(\times)" << widened(6, 1, x) << "+(" << widened(6, bf) << "-" << widened(4, b)
         << R"()\times)" << widened(5, 0, hf) << "]}{" << widened(4, 0, fy) << "}=" << widened(7, 1, as)
         << R"(mm^2$\\[9pt])" << endl;
  } else if (x < 2.0f * real(ap)) {
    // Mended: the given compression bars do not reach f'y; moments about them (6.2.14),
    // as in the first type.
    book << R"($x<2a"_s$\\[9pt])" << endl;
    report << " x<2a\"s" << endl;
    as = as_about_compression_bars(seismic, m, fy, h0, ap);
    if (!seismic) report << " As=M/[Fy(h0-a\"s)]=" << widened(7, 1, as) << "mm^2" << endl;
  } else {
    as = (alpha1 * fc * (real(b) * x + real(bf - b) * hf) + fyp * asp) / fy;
    report << " As=α1×Fc[b×x+(b\"f-b)h\"f]/Fy+F\"y×A\"s/Fy=" << widened(7, 1, as) << "mm^2" << endl;
    book << R"($A_s=\frac{\alpha_1f_c[bx+(b"_f-b)h"_f]+f"_yA"_s}{f_y}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times[)"
         << widened(4, b) << R"(\times)" << widened(6, 1, x) << "+(" << widened(6, bf) << "-" << widened(4, b)
         << R"()\times)" << widened(5, 0, hf) << "]+" << widened(4, 0, fyp) << R"(\times)" << widened(8, 1, asp) << "}{"
         << widened(4, 0, fy) << "}=" << widened(8, 1, as) << R"(mm^2$\\[9pt])" << endl;
  }
  return as;
}

// Step ② of the narrower top's design, second type: the depth x of the compression zone
// in the full width b, from M plus the moment Mao of the corner strips that the top leaves
// out (less the given compression bars' moment); `mdx` is the moment x is found for, in
// N·mm. No value where the calculation stops (files closed).
std::optional<float> narrow_top_depth_in_web(const TopPart& t, int b, float m, float mdx, bool seismic, float asmax,
                                             float xib) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const auto& [alpha1, fc, fyp, bf, hf, h0, asp, ap] = t;
  const float h0r = real(t.h0);
  const float mao = strip_moment(t, b, true);
  const double mao_exact = corner_moment_printed(t, b);
  book << R"(截面挖去部分能承担的弯矩\\[9pt])" << endl;
  book << R"($M_{ao}=\alpha_1f_c(b-b"_f)h"_f(h_0-0.5h"_f)$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times()" << widened(4, b)
       << "-" << widened(4, bf) << R"()\times)" << widened(5, 0, hf) << R"(\times()" << widened(4, h0)
       << R"(-0.5\times)" << widened(5, 0, hf) << ")=" << widened_exact(12, 0, mao, mao_exact) << R"($\\[9pt])" << endl;
  const float web = alpha1 * fc * real(b) * h0r * h0r;
  float x = 0.0f;
  if (asp < 0.1f) {
    const float alphas = (m * 1.0e6f + mao) / web;
    report << " αs=(M+Mao)/(α1×Fc×b×h0^2)=" << widened(5, 3, alphas) << endl;
    // Mended: fc was printed in F5.0 (14.3 as "14."), a strength other than the one taken.
    book << R"(近似取$\alpha_s=\frac{M+M_{ao}}{\alpha_1f_cbh^2_0}=\frac{)" << widened(12, 2, m) << R"(\times10^6+)"
         << widened_exact(12, 0, mao, mao_exact) << "}{" << widened(4, 1, alpha1) << R"(\times)" << widened(5, 1, fc) << R"(\times)"
         << widened(4, b) << R"(\times)" << widened(4, h0) << "^2}=" << widened(6, 3, alphas) << R"($\\[9pt])" << endl;
    const std::optional<float> found = depth_of_alpha_s(kNarrowTop, t, alphas, asmax, xib);
    if (!found) return std::nullopt;
    x = *found;
    book << R"($x=h_0(1-\sqrt{1-\frac{2[M+M_{ao}]}{\alpha_1f_cbh^2_0}})$\\[9pt])" << endl;
    book << "$=" << widened(4, h0) << R"((1-\sqrt{1-\frac{2[)" << widened(9, 2, m) << R"(\times10^6+)"
         << widened_exact(12, 2, mao, mao_exact) << "]}{" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times)"
         << widened(4, b) << R"(\times)" << widened(4, h0) << R"(^2}})$\\[9pt])" << endl;
    book << "$=" << widened(9, 2, x) << R"(mm$\\[9pt])" << endl;
  } else {
    const float under_root = 1.0f - 2.0f * (mdx + mao - fyp * asp * (h0r - real(ap))) / web;
    if (seismic) {
      book << R"($x=h_0(1-\sqrt{1-\frac{2[\gamma_{RE}M+M_{ao}-f"_yA"_s(h_0-a"_s)]}{\alpha_1f_cbh^2_0}})$\\[9pt])"
           << endl;
      book << R"(\indent$=)" << widened(4, h0) << R"(\times(1-\sqrt{1-\frac{2\times[(0.75\times)" << widened(9, 2, m)
           << "+" << widened(9, 2, mao / 1.0e6f) << R"()\times10^6-)" << widened(4, 0, fyp) << R"(\times)"
           << widened(8, 1, asp) << R"(\times()" << widened(4, h0) << "-" << widened(3, ap) << ")]}{"
           << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)"
           << widened(4, h0) << R"(^2}})$\\[9pt])" << endl;
    } else {
      book << R"($x=h_0(1-\sqrt{1-\frac{2[M+M_{ao}-f"_yA"_s(h_0-a"_s)]}{\alpha_1f_cbh^2_0}})$\\[9pt])" << endl;
      book << R"(\indent$=)" << widened(4, h0) << R"(\times(1-\sqrt{1-\frac{2\times[()" << widened(9, 2, m) << "+"
           << widened(9, 2, mao / 1.0e6f) << R"()\times10^6-)" << widened(4, 0, fyp) << R"(\times)"
           << widened(8, 1, asp) << R"(\times()" << widened(4, h0) << "-" << widened(3, ap) << ")]}{"
           << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)"
           << widened(4, h0) << R"(^2}})$\\[9pt])" << endl;
    }
    const std::optional<float> found = depth_of_root(t, under_root);
    if (!found) return std::nullopt;
    x = *found;
    book << R"(\indent$=)" << widened(9, 1, x) << R"(mm$\\[9pt])" << endl;
  }
  report << " x=" << widened(7, 1, x) << "mm" << endl;
  return x;
}

// The narrower top's design where x passes ξb h0: the compression bars A's for what the
// web's ξb h0 less the corner strips cannot carry (they replace any given ones), then As.
// Closes the files.
void narrow_top_compression_bars(const TopPart& t, int b, float mdx, float xib, float fy, bool seismic) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const auto& [alpha1, fc, fyp, bf, hf, h0, asp, ap] = t;
  const float h0r = real(t.h0);
  const int hfi = cut(t.hf);
  const float mao = strip_moment(t, b, true);
  const float web = alpha1 * fc * real(b) * h0r * h0r;
  const float mxb = web * xib * (1.0f - 0.5f * xib);
  const float asp2 = (mdx + mao - mxb) / (fyp * (h0r - real(ap)));
  // The moments and A's printed whole: of more than eight digits, as their formulas give
  // them.
  const double mao_exact = corner_moment_printed(t, b);
  const double xib_shown = shown(5, 3, xib);
  const double mxb_exact = shown(4, 2, alpha1) * shown(4, 1, fc) * b * static_cast<double>(h0) * h0 * xib_shown *
                           (1.0 - 0.5 * xib_shown);
  const double asp2_exact = (exact_where_long(9, 2, mdx / 1.0e6f, mdx / 1.0e6) * 1.0e6 +
                             exact_where_long(12, 0, mao, mao_exact) - exact_where_long(12, 0, mxb, mxb_exact)) /
                            (static_cast<double>(fyp) * (h0 - ap));
  book << (seismic && asp >= 0.1f
               ? R"($A"_s=\frac{\gamma_{RE}M+M_{ao}-\alpha_1f_cbx_b(h_0-0.5x_b)}{f"_y(h_0-a"_s)}$\\[9pt])"
               : R"($A"_s=\frac{M+M_{ao}-\alpha_1f_cbx_b(h_0-0.5x_b)}{f"_y(h_0-a"_s)}$\\[9pt])")
       << endl;
  book << R"($=\frac{)" << widened(9, 2, mdx / 1.0e6f) << R"(\times10^6+)" << widened_exact(12, 0, mao, mao_exact) << "-"
       << widened_exact(12, 0, mxb, mxb_exact) << "}{" << widened(5, 0, fyp) << R"(\times()" << widened(4, h0) << "-"
       << widened(3, ap) << ")}=" << widened_exact(9, 1, asp2, asp2_exact) << R"(mm^2$\\[9pt])" << endl;
  report << " A\"s=[M+Mao-α1×Fc×b×xb×(h0-0.5xb)]/[F\"y×(h0-a\"s)]=" << widened_exact(9, 1, asp2, asp2_exact) << "mm^2"
         << endl;
  const float as = (alpha1 * fc * (real(b) * xib * h0r - real(b - bf) * real(hfi)) + fyp * asp2) / fy;
  book << R"($A_s=\frac{\alpha_1f_c[b\xi_bh_0-(b-b"_f)h"_f]+f"_yA"_s}{f_y}$\\[9pt])" << endl;
  book << R"($=\frac{)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times[)" << widened(4, b)
       << R"(\times)" << widened(5, 3, xib) << R"(\times)" << widened(7, 1, h0r) << "-(" << widened(4, b) << "-"
       << widened(4, bf) << R"()\times)" << widened(4, hfi) << "]+" << widened(5, 0, fyp) << R"(\times)"
       << widened(8, 1, asp2) << "}{" << widened(5, 0, fy) << R"(}$\\[9pt])" << endl;
  book << "$=" << widened(8, 1, as) << R"(mm^2$\\[9pt])" << endl;
  WDialogPutString(
      dlg::kResult2,
      squeezed(Line() << "双筋梁x=ξbh0,A\"s=" << widened(7, 1, asp2) << "mm^2,As=" << widened(7, 1, as) << "mm^2", 2));
  finish_files();
}

// The narrower top's tension steel with x ≤ ξb h0, or by moments about the given
// compression bars where x < 2a' (6.2.14). In mm².
float narrow_top_web_steel(const TopPart& t, int b, float x, float m, float fy, bool seismic, float xib) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const auto& [alpha1, fc, fyp, bf, hf, h0, asp, ap] = t;
  const int hfi = cut(t.hf);
  const float xb = xib * real(t.h0);
  book << R"($x\leq \xi_bh_0=)" << widened(5, 3, xib) << R"(\times)" << widened(4, h0) << "=" << widened(6, 1, xb)
       << R"(mm$,\ 以下按双筋凹凸形梁配筋\\[9pt])" << endl;
  report << " x≤ξb×ho=" << widened(5, 3, xib) << "×" << widened(4, h0) << "=" << widened(6, 1, xb)
         << "mm, 以下按双筋凹凸形梁配筋！" << endl;
  float as = 0.0f;
  if (asp >= 0.1f && x < 2.0f * real(ap)) {
    // Mended: the given compression bars do not reach f'y; moments about them (6.2.14).
    book << R"($x<2a"_s$\\[9pt])" << endl;
    as = as_about_compression_bars(seismic, m, fy, h0, ap);
  } else {
    as = (alpha1 * fc * (real(b) * x - real(b - bf) * real(hfi)) + fyp * asp) / fy;
    book << R"($A_s=\frac{\alpha_1f_c[bx-(b-b"_f)h"_f]+f"_yA"_s}{f_y}$\\[9pt])" << endl;
    book << R"($=\frac{)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times[)" << widened(4, b)
         << R"(\times)" << widened(9, 2, x) << "-(" << widened(4, b) << "-" << widened(4, bf) << R"()\times)"
         << widened(4, hfi) << "]+" << widened(5, 0, fyp) << R"(\times)" << widened(9, 1, asp) << "}{"
         << widened(5, 0, fy) << R"(}$\\[9pt])" << endl;
    book << "$=" << widened(9, 1, as) << R"(mm^2$\\[9pt])" << endl;
  }
  report << " x≤ξb×ho=" << widened(5, 3, xib) << "×" << widened(4, h0) << "=" << widened(6, 1, xb)
         << "mm,As=" << widened(9, 1, as) << "mm^2" << endl;
  return as;
}

// Step ② of the designs, first type: αs of a rectangle b'f wide for the design moment
// `md` (N·mm), less the given compression bars' f'y A's (h0 - a').
float alpha_s_of_top(const Kind& k, const TopPart& t, float md) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const auto& [alpha1, fc, fyp, bf, hf, h0, asp, ap] = t;
  const float h0r = real(h0);
  const float malpha = asp > k.bars_from ? md - fyp * asp * (h0r - real(ap)) : md;
  const float alphas = malpha / (alpha1 * fc * real(bf) * h0r * h0r);
  // αs of a moment far beyond the section, of more than eight digits: as its printed
  // numbers give it.
  const double concrete = shown(4, 2, alpha1) * shown(4, 1, fc) * bf * static_cast<double>(h0) * h0;
  if (k.narrow || asp <= 0.01f) {
    const Field alphas_f = widened_exact(7, 3, alphas, shown(12, 2, malpha / 1.0e6f) * 1.0e6 / concrete);
    report << k.alpha_s << widened(12, 2, malpha / 1.0e6f) << "×10^6/(" << widened(4, 2, alpha1) << "×"
           << widened(4, 1, fc) << "×" << widened(6, bf) << "×" << widened(4, h0) << "^2)=" << alphas_f << endl;
    book << k.alpha_s_tex << widened(11, 2, malpha / 1.0e6f) << R"(\times10^6}{)" << widened(4, 2, alpha1)
         << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(6, bf) << R"(\times)" << widened(4, h0)
         << "^2}=" << alphas_f << R"($\\[9pt])" << endl;
  } else {
    const Field alphas_f = widened_exact(
        7, 3, alphas,
        (shown(12, 2, md / 1.0e6f) * 1.0e6 - shown(4, 0, fyp) * shown(8, 1, asp) * (h0 - ap)) / concrete);
    report << " αs=[M-F\"y×A\"s×(h0-a\")]/(α1×Fc×b×h0^2)" << endl;
    report << " =[" << widened(12, 2, md / 1.0e6f) << "×10^6-" << widened(4, 0, fyp) << "×" << widened(8, 1, asp)
           << "×(" << widened(4, h0) << "-" << widened(3, ap) << ")]/(" << widened(4, 2, alpha1) << "×"
           << widened(4, 1, fc) << "×" << widened(6, bf) << "×" << widened(4, h0) << "^2)=" << alphas_f << endl;
    book << R"($\alpha_s=\frac{M-f"_yA"s(h_0-a")}{\alpha_1f_cbh_0^2}=\frac{)" << widened(11, 2, md / 1.0e6f)
         << R"(\times10^6-)" << widened(4, 0, fyp) << R"(\times)" << widened(8, 1, asp) << R"(\times()"
         << widened(4, h0) << "-" << widened(3, ap) << ")}{" << widened(4, 2, alpha1) << R"(\times)"
         << widened(4, 1, fc) << R"(\times)" << widened(6, bf) << R"(\times)" << widened(4, h0)
         << "^2}=" << alphas_f << R"($\\[9pt])" << endl;
  }
  return alphas;
}

}  // namespace

// ------------------------------------------------------------------ dialog routine

namespace {

// The checks of b'f and h'f together: both zero or both given, neither below zero.
void flange_pair(BmtVars& v, int& ierr) {
  if ((v.bf == 0 && v.hf > 0.0f) || (v.bf > 0 && v.hf == 0.0f)) {
    message_box("b'f与h'f应同为0或同＞0！", "错误！");
    WDialogPutString(dlg::kResult, "等待计算。。。");
    ierr = 1;
  }
  if (v.bf < 0 || v.hf < 0.0f) {
    // A blank field reads -999.
    message_box("b'f与h'f不能小于0！", "错误！");
    ierr = 1;
  } else if (v.bf > 9999) {
    message_box("输入的 b'f 不能大于允许值 9999 mm！", "错误！");
    ierr = 1;
  } else if (!kept_by_file(1, v.hf)) {
    // Mended: a thickness that the file's F10.1 keeps as 0.0 is refused, not calculated.
    message_box("输入的 h'f 太小！", "错误！");
    ierr = 1;
  }
}

// b'f against b, once b itself is accepted: the flange of a T is no narrower than the
// web, the top part of 107 and 108 no wider than the part below. The message only
// informs: b'f becomes b, and is calculated and saved so.
void top_against_web(int module, BmtVars& v) {
  // Mended: b'f follows b only where b itself is accepted, so that a refused b does not
  // overwrite the flange width in the input data file.
  // Mended: nor does a b'f that the checks of the flange refused (below 0, above 9999,
  // 0 with h'f given) become b in that file, so that the dialog opened again refuses it
  // again instead of calculating a width never typed.
  const bool b_accepted = v.Bb >= 50 && v.Bb <= 9999;
  const bool bf_accepted = v.bf >= 0 && v.bf <= 9999 && v.hf >= 0.0f && (v.bf == 0) == (v.hf == 0.0f);
  if (b_accepted && !narrow_top(module) && v.bf < v.Bb) {
    message_box("翼缘宽度不得小于腹板宽度！set bf=b", "错误！");
    if (bf_accepted) v.bf = v.Bb;
  }
  if (b_accepted && narrow_top(module) && v.bf > v.Bb) {
    message_box("凸或凹形截面上部宽度不得大于下部宽度！set bf=b", "错误！");
    if (bf_accepted) v.bf = v.Bb;
  }
}

// A top part of 107 and 108 without width where there are compression bars.
void top_with_compression_bars(int module, const BmtVars& v, int& ierr) {
  if (narrow_top(module) && v.bf == 0 && v.Asp > 0.01f) {
    // Mended: a non-finite value: with compression bars the top part alone may take the
    // load, and the first type is a rectangle of width b'f: a top part of no width would
    // divide by zero.
    // Without them a section with no top part is always of the second type.
    message_box("A's＞0，凸或凹形截面上部宽度不能是 0 ！", "错误！");
    ierr = 1;
  }
}

// a' where there are compression bars, and none without them (at most one of these
// messages applies).
void flange_compression_cover(const BmtVars& v, int& ierr) {
  if (v.Asp > 0.0f) {
    if (v.ap == 0) {
      message_box("A's＞0，a's不能等于0！", "错误！");
      ierr = 1;
    } else if (v.ap < 0) {
      message_box("A's＞0，a's不能小于0！", "错误！");
      ierr = 1;
    } else if (v.ap > 999) {
      message_box("A's＞0，a's不能大于 999 mm！", "错误！");
      ierr = 1;
    }
  }
  if (v.Asp <= 0.0f && v.ap != 0) {
    message_box("A's=0.0，a'应填 0 ！", "错误！");
    ierr = 1;
  }
}

// The lever arm h0 - a' of the compression bars.
void flange_compression_lever_arm(const BmtVars& v, int& ierr) {
  if (v.Asp > 0.0f && v.ap > 0 && v.ap <= 999 && v.Hb > v.a &&
      static_cast<long long>(v.ap) >= static_cast<long long>(v.Hb) - v.a) {
    // Mended: a non-finite value: compression bars at or below the tension bars leave
    // a lever arm h0 - a' of zero (which divides) or below.
    message_box("A's＞0，a's必须小于 h-a ！", "错误！");
    ierr = 1;
  }
}

// The fields of dialog 105 for 105-108, in the order they are read back; the input
// data file keeps them as Bb,Hb,CC,Fy,F"y,DZ,M,a,a",A"s,bf,hf.
FieldTable<BmtVars> fields105_flanged(int module) {
  const bool check = is_check(module);
  return FieldTable<BmtVars>(flanged_data_file(module))
      .real(dlg105::kM, &BmtVars::M, F_(12, 2), "M", "(F11.2)").at(1, 6)
      .at_least(0.0001, check ? "输入的纵筋截面积值应大于零！" : "输入的弯矩设计值应大于零！", "严重错误!")
      // The input data file keeps M or As in F12.2: from 1e9 (the REAL above 999999936)
      // a value could not be read again.
      .at_most(999999936.0, check ? "输入的纵筋截面积值太大！" : "输入的弯矩设计值太大！", "严重错误!")
      .check({dlg105::kM}, [check](BmtVars& v, int& ierr) {
        if (v.M >= 0.0001f && v.M < 1.0e9f && !kept_by_file(2, v.M)) {
          // Mended: nor could a value that F12.2 writes as 0.00.
          message_box(check ? "输入的纵筋截面积值太小！" : "输入的弯矩设计值太小！", "严重错误!");
          ierr = 1;
        }
      })
      .integer(dlg105::kBf, &BmtVars::bf, I_(4), "bf").at(1, 10)
      .real(dlg105::kHf, &BmtVars::hf, F_(10, 1), "hf", "(F9.1)").at(1, 11)
      .check({dlg105::kBf, dlg105::kHf}, flange_pair)
      .real(dlg105::kAsp, &BmtVars::Asp, F_(12, 1), "A\"s", "(F9.1)").at(1, 9)
      .check({dlg105::kAsp}, [](BmtVars& v, int& ierr) {
        if (v.Asp < 0.0f) {
          message_box("输入的A's不能小于0！", "错误！");
          ierr = 1;
        } else if (v.Asp >= 1.0e10f) {
          // A's is kept in F12.1.
          message_box("输入的A's值太大！", "错误！");
          ierr = 1;
        } else if (!kept_by_file(1, v.Asp)) {
          // Mended: an area that F12.1 keeps as 0.0 is refused, not calculated.
          message_box("输入的A's值太小！", "错误！");
          ierr = 1;
        }
      })
      .integer(dlg105::kB, &BmtVars::Bb, I_(4), "Bb").at(1, 0).preset(200)
      .at_least(50, "输入的 b 不能小于允许值 50 mm！")
      .at_most(9999, "输入的 b 不能大于允许值 9999 mm！")
      .check({dlg105::kBf}, [module](BmtVars& v, int&) { top_against_web(module, v); })
      .check({dlg105::kBf, dlg105::kAsp}, [module](BmtVars& v, int& ierr) { top_with_compression_bars(module, v, ierr); })
      .integer(dlg105::kH, &BmtVars::Hb, I_(4), "Hb").at(1, 1).preset(500)
      .at_least(50, "输入的 h 不能小于允许值 50 mm！")
      .at_most(9999, "输入的 h 不能大于允许值 9999 mm！")
      .check({dlg105::kH, dlg105::kHf}, [](BmtVars& v, int& ierr) {
        if (static_cast<float>(v.Hb) <= v.hf) {
          // A flange as thick as the section or thicker leaves no web to calculate.
          message_box("翼缘厚度应小于于截面高度！", "错误！");
          ierr = 1;
        }
      })
      .grade(dlg105::kConcrete, &BmtVars::CC, I_(2), "CC", concrete_grades()).at(1, 2)
      .informs([](const BmtVars& v) { note_concrete_grade(v.CC); })
      .grade(dlg105::kSteel, &BmtVars::Fy, I_(3), "Fy", steel_grades()).at(1, 3)
      .grade(dlg105::kSteelP, &BmtVars::Fyp, I_(3), "F\"y", steel_grades()).at(1, 4)
      // a is kept in I3.
      .integer(dlg105::kA, &BmtVars::a, I_(3), "a").at(1, 7).preset(40)
      .at_most(999, "钢筋中心至混凝土近边距离不能大于 999 mm！")
      .check({dlg105::kA}, [](BmtVars& v, int& ierr) {
        if (!cover_accepted(v.a)) ierr = 1;
      })
      .check({dlg105::kH, dlg105::kA}, [](BmtVars& v, int& ierr) {
        if (!depth_accepted(v.Hb, v.a)) ierr = 1;
      })
      .integer(dlg105::kAp, &BmtVars::ap, I_(3), "a\"").at(1, 8).preset(40)
      .check({dlg105::kAp, dlg105::kAsp}, flange_compression_cover)
      .check({dlg105::kAp, dlg105::kAsp, dlg105::kH, dlg105::kA}, flange_compression_lever_arm)
      // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
      // and bars of 400 taken with C20, which it does not.
      .check({dlg105::kConcrete, dlg105::kSteel}, [](BmtVars& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.CC, v.Fy)) ierr = 1;
      })
      // Mended (GB 50010 4.1.2 asks C25 where bars of 400 MPa and above are used): the
      // grade of the compression bars is held to the concrete only where A's is given
      // (A's = 0 is none, with a' 0); a beam of C20 without them was refused for their grade.
      .check({dlg105::kConcrete, dlg105::kSteelP, dlg105::kAsp}, [](BmtVars& v, int& ierr) {
        if (v.Asp > 0.0f && !concrete_for_bars_accepted(v.CC, v.Fyp)) ierr = 1;
      })
      .control(dlg105::kSeismic, &BmtVars::DZ, I_(1), "DZ", [](const BmtVars& v) { put_flag(dlg105::kSeismic, v.DZ); },
               [](BmtVars& v) { WDialogGetCheckBox(dlg105::kSeismic, v.DZ); })
      .at(1, 5)
      .otherwise([](const BmtVars&) { WDialogPutCheckBox(dlg105::kSeismic, 0); })
      .note(" 这是ZOQ-BMT屏幕交互输入形成的输入数据文件");
}

const FieldTable<BmtVars>& fields105_flanged_of(int module) {
  static const FieldTable<BmtVars> t105 = fields105_flanged(105);
  static const FieldTable<BmtVars> t106 = fields105_flanged(106);
  static const FieldTable<BmtVars> t107 = fields105_flanged(107);
  static const FieldTable<BmtVars> t108 = fields105_flanged(108);
  return module == 106 ? t106 : module == 107 ? t107 : module == 108 ? t108 : t105;
}

}  // namespace

void GPDLGBMT(DialogContext& c, BmtVars& v) {
  const int module = c.module;
  WDialogFieldState(dlg105::kAp, 1);
  WDialogFieldState(dlg105::kHf, 1);
  WDialogPutString(dlg105::kBfLabel, "b\"");
  WDialogPutString(dlg105::kHfLabel, "h\"");
  WDialogPutString(dlg105::kBfIndex, "f");
  WDialogPutString(dlg105::kHfIndex, "f");
  const FieldTable<BmtVars>& t = fields105_flanged_of(module);
  if (t.open(c, v)) {
    IGrSelect(3, dlg::kPreview);
    FIGT(module, 2, v.Bb, v.Hb, top_width(module, v.Bb, v.bf), cut(v.hf), v.Asp);
  }
  if (c.mode == DialogMode::Fill) return;
  t.read_back(c, v);
  const int bars = v.Asp > 0.1f ? 4 : 2;
  WDialogSelect(105);
  IGrSelect(3, dlg::kPreview);
  FIGT(module, bars, v.Bb, v.Hb, top_width(module, v.Bb, v.bf), cut(v.hf), narrow_top(module) ? v.Asp : 0.0f);
}

// ------------------------------------------------------------------ module 105

// The flange width b'f is the engineer's: where the flange is thin, h'f/h0 < 0.1, Table
// 5.2.4 (item 3) counts at most b + 12 h'f in a ribbed floor (b + 6 h'f, or b below
// 0.05, for an independent beam). A wider b'f typed is named in a reminder in both files;
// the calculation takes it as typed.
// Mended: a flange wider than the table counts was taken without a word (b 300, h 600,
// b'f 2000, h'f 50, M 600: As 3083.0 where b + 12 h'f = 900 gives 3392.2).
void effective_flange_reminder(int b, int bf, float hf, int h0) {
  const float ratio = hf / real(h0);
  const float most = real(b) + 12.0f * hf;
  if (!(ratio < 0.1f) || !(real(bf) > most)) return;
  brief_report() << " h\"f/h0=" << widened(5, 3, ratio) << "<0.1, b\"f不宜大于b+12h\"f=" << widened(6, 0, most)
                 << "mm(表5.2.4), 输入的b\"f=" << widened(5, bf) << "mm偏大" << endl;
  calc_book() << R"($h"_f/h_0=)" << widened(5, 3, ratio)
              << R"(<0.1$,\ 按《混凝土结构设计规范》表5.2.4第3项,\ 受压翼缘计算宽度$b"_f$不宜大于$b+12h"_f=)"
              << widened(6, 0, most) << R"(mm$(独立梁$b+6h"_f$或$b$),\ 输入的$b"_f=)" << widened(5, bf)
              << R"(mm$偏大\\[9pt])" << endl;
}

void ZOQBMT(int module, const BmtVars& v) {
  const auto& [dz, b, h, cc, fy_grade, fyp_grade, a, ap, bf, hf, asp, m] = v;

  Unit& report = brief_report();
  Unit& book = calc_book();
  Materials mat = Materials::compressive(cc).bars(fy_grade, fyp_grade);
  const float fc = mat.fc;
  const float fy = mat.fy;
  const float fyp = mat.fyp;
  const float xib = mat.xib;
  const float asmax = mat.alpha_smax;
  const float alpha1 = mat.alpha1;
  const int h0 = h - a;
  const float h0r = real(h0);
  const bool seismic = dz > 0;

  design_input_report(kTee, v, h0, fc, alpha1, fy, fyp, seismic);

  TEXHEADR(module, "zoq0105.pdf", "T形梁正截面设计");
  TEXFIG0101(2, b, h, bf, cut(hf), 0, 1, asp > 0.1f ? 10.0f : 0.0f);
  design_input_book(v);
  book << (seismic ? R"(双筋T形梁,\ 抗震设计\\[9pt])" : R"(双筋T形梁,\ 非抗震设计\\[9pt])") << endl;
  book << "混凝土C" << widened(2, cc) << R"(,\ 受拉纵筋)" << widened(3, fy_grade) << R"(,\ 受压纵筋)"
       << widened(3, fyp_grade) << (seismic ? R"(MPa,\ $M_E=)" : R"(MPa,\ $M=)") << widened(9, 2, m)
       << R"(kN\bullet m,\ A"_s=)" << widened(9, 1, asp) << R"(mm^2$\\[9pt])" << endl;
  seismic_grade_unknown(seismic, false);
  effective_flange_reminder(b, bf, hf, h0);
  side_bars_of_the_web(b, h0r - hf);
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << "①判别类型：" << kTee.step_space << endl;
  report << " ①判别类型：" << endl;

  const TopPart top{alpha1, fc, fyp, bf, hf, h0, asp, ap};
  // Moment that the flange alone carries, with the given compression bars.
  float mf = top_moment(top, seismic, "翼缘承担的弯矩");

  float as = 0.0f;
  if (m * 1.0e6f <= mf) {
    // First type: the flange carries M, a rectangle of width b'f (formula 6.2.10-2).
    const float md = design_first_type_heading(kTee, m, seismic);
    const float alphas = alpha_s_of_top(kTee, top, md);
    if (alphas >= asmax) {
      // The flange is deep enough to carry M only with a compression zone beyond
      // ξb h0: the given bars cannot carry it, the section must grow.
      stop_section_too_small(kTee, alphas, asmax, xib);
      return;
    }
    as = first_type_steel(top, alphas, asmax, xib, fy, seismic, m, false);
  } else {
    // Second type: web and flange overhangs (formulas 6.2.11-2, 6.2.11-3).
    design_second_type_heading(kTee);
    const float md = seismic ? 0.75f * m * 1.0e6f : m * 1.0e6f;
    const std::optional<float> depth = tee_depth_in_web(top, b, m, md, seismic, asmax, xib);
    if (!depth) return;
    const float x = *depth;
    const float xb = xib * h0r;
    if (x > xb) {
      // The compression zone passes ξb h0: x = ξb h0 and the compression bars are
      // designed to carry the rest of the moment.
      compression_bars_designed_heading(kTee, xib, h0, xb);
      tee_compression_bars(top, b, md, xib, fy);
      return;
    }
    as = tee_web_steel(top, b, x, m, fy, seismic);
  }

  // Mended: the tension steel is at least the minimum of clause 8.5.1, on b h (the
  // compression flange left out).
  const float designed = as;
  as = raised_to_minimum(as, mat.tensile().ft, fy, b, h, h0);
  if (as != designed) {
    finish_files();
    return;
  }
  // Reinforcement ratio on the web b h0.
  const float rho = as / (real(b) * h0r);
  report << " As=" << widened(7, 1, as) << "mm^2; ρ=" << widened(5, 3, 100.0f * rho) << "%" << endl;
  WDialogPutString(
      dlg::kResult2,
      squeezed(Line() << "As=" << widened(7, 1, as) << "mm^2;ρ=" << widened(4, 2, 100.0f * rho) << "%", 2));
  book << R"(配筋率$\ \rho=)" << widened(5, 3, 100.0f * rho) << R"(\%$\\[9pt])" << endl;
  finish_files();
}

// ------------------------------------------------------------------ module 106

void ZOQBMTC(int module, const BmtVars& v) {
  // M of the record is the tension steel As, mm².
  const auto& [dz, b, h, cc, fy_grade, fyp_grade, a, ap, bf, hf, asp, as] = v;

  Unit& book = calc_book();
  const Materials mat = Materials::concrete(cc).bars(fy_grade, fyp_grade);
  const float fc = mat.fc;
  const float ft = mat.ft;
  const float fy = mat.fy;
  const float fyp = mat.fyp;
  const float alpha1 = mat.alpha1;
  const int h0 = h - a;
  const bool seismic = dz >= 1;
  check_input_report(v, h0, fc, alpha1, fy, fyp, seismic);

  TEXHEADR(module, "zoq0106.pdf", "T形梁正截面复核");
  TEXFIG0101(2, b, h, bf, cut(hf), 0, 1, asp > 0.1f ? 10.0f : 0.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, b) << R"(mm,\ h=)" << widened(5, h) << R"(mm,\ b"_f=)" << widened(6, bf)
       << R"(mm,\ h"_f=)" << widened(5, 1, hf) << R"(mm,\ a=)" << widened(3, a) << R"(mm,\ a"=)" << widened(3, ap)
       << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << widened(2, cc) << R"(,\ 受拉纵筋)" << widened(3, fy_grade) << R"(,\ 受压纵筋)"
       << widened(3, fyp_grade) << R"(MPa,\ $A_s=)" << widened(7, 1, as) << R"(mm^2,\ A"s=)" << widened(6, 1, asp)
       << R"(mm^2$\\[9pt])" << endl;
  book << (seismic ? R"(抗震设计\\[9pt])" : R"(非抗震设计\\[9pt])") << endl;
  seismic_grade_unknown(seismic, false);
  effective_flange_reminder(b, bf, hf, h0);
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  // Mended: the minimum ratio is that of the section b h, the compression flange left
  // out (8.5.1), not of b h0.
  if (stopped_below_minimum(as, real(b) * real(h), ft, fy)) return;
  const float xib = mat.xib;

  const float fs = tension_force(fy, as);
  const TopPart top{alpha1, fc, fyp, bf, hf, h0, asp, ap};
  if (fs <= top_force(top)) {
    check_first_type(kTee, top, fy, as, xib, seismic);
    return;
  }
  float x = depth_in_web(kTee, top, b, fy, as);
  double mu_exact = 0.0;
  const float mu = web_moment(kTee, top, b, fy, as, xib, x, mu_exact);
  check_second_type_result(kTee, x, mu, mu_exact, seismic);
}

// ------------------------------------------------------------------ module 107

void ZOQBMT7(int module, const BmtVars& v) {
  const auto& [dz, b, h, cc, fy_grade, fyp_grade, a, ap, bf, hf, asp, m] = v;

  Unit& report = brief_report();
  Unit& book = calc_book();
  Materials mat = Materials::compressive(cc).bars(fy_grade, fyp_grade);
  const float fc = mat.fc;
  const float fy = mat.fy;
  const float fyp = mat.fyp;
  const float xib = mat.xib;
  const float asmax = mat.alpha_smax;
  const float alpha1 = mat.alpha1;
  const int h0 = h - a;
  const float h0r = real(h0);
  const int hfi = cut(hf);
  const bool seismic = dz == 1;

  design_input_report(kNarrowTop, v, h0, fc, alpha1, fy, fyp, seismic);

  // The third result line of dialog 105 (hidden here) holds nothing of this module.
  WDialogPutString(dlg::kResult3, " ");
  TEXHEADR(module, "zoq0107.pdf", "凹凸梁正截面设计");
  TEXFIG0101(2, b, h, b - bf, hfi, 0, 1, asp > 0.1f ? 10.0f : 0.0f);
  design_input_book(v);
  book << "混凝土C" << widened(2, cc) << R"(,\ 受拉纵筋)" << widened(3, fy_grade) << R"(,\ 受压纵筋)"
       << widened(3, fyp_grade) << R"(MPa,\ $M=)" << widened(9, 2, m) << R"(kN\bullet m,\ A"_s=)" << widened(9, 1, asp)
       << R"(mm^2$\\[9pt])" << endl;
  if (seismic) {
    book << (asp < 0.1f ? R"(单筋梁,\ 抗震设计\\[9pt])" : R"(双筋梁,\ 抗震设计\\[9pt])") << endl;
  } else {
    book << (asp < 0.1f ? R"(单筋梁,\ 非抗震设计\\[9pt])" : R"(双筋梁,\ 非抗震设计\\[9pt])") << endl;
  }
  // The web of the side bars: the full width b below the narrow top part.
  side_bars_of_the_web(b, h0r - hf);
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << "①判别类型：" << kNarrowTop.step_space << endl;
  report << " ①判别类型：" << endl;

  const TopPart top{alpha1, fc, fyp, bf, hf, h0, asp, ap};
  // Moment that the narrow top part alone carries, with the given compression bars.
  float mf = top_moment(top, seismic, "截面凹进处剩余部分承担的弯矩");

  if (m * 1.0e6f <= mf) {
    // First type: the narrow top part carries M, a rectangle of width b'f.
    const float md = design_first_type_heading(kNarrowTop, m, seismic);
    const float alphas = alpha_s_of_top(kNarrowTop, top, md);
    if (!(alphas < asmax)) {
      // The narrow top part carries M only with a compression zone beyond ξb h0:
      // the section must grow.
      stop_section_too_small(kNarrowTop, alphas, asmax, xib);
      return;
    }
    float as = first_type_steel(top, alphas, asmax, xib, fy, seismic, m, true);
    // Mended: the tension steel is at least the minimum of clause 8.5.1, on the section
    // b h less the corner strips.
    const float designed = as;
    as = raised_to_minimum(as, mat.tensile().ft, fy, b, h, h0, bf, hf);
    if (as != designed) {
      finish_files();
      return;
    }
    // Reinforcement ratio on the web b h0.
    const float rho = 100.0f * as / (real(b) * h0r);
    report << " As=" << widened(7, 1, as) << "mm^2; ρ=" << widened(5, 3, rho) << "%" << endl;
    WDialogPutString(dlg::kResult2,
                     squeezed(Line() << "As=" << widened(7, 1, as) << "mm^2;ρ=" << widened(4, 2, rho) << "%", 2));
    book << R"(配筋率$\ \rho=)" << widened(5, 3, rho) << R"(\%$\\[9pt])" << endl;
    finish_files();
    return;
  }

  // Second type: the full width b, with the moment Mao of the two corner strips that
  // the narrow top leaves out added to M.
  design_second_type_heading(kNarrowTop);
  // The moment that x is found for: M as typed without compression bars, the design
  // moment (0.75 M in seismic design) with them.
  const float mdx = asp >= 0.1f && seismic ? 0.75f * m * 1.0e6f : m * 1.0e6f;
  const std::optional<float> depth = narrow_top_depth_in_web(top, b, m, mdx, seismic, asmax, xib);
  if (!depth) return;
  const float x = *depth;

  const float xb = xib * h0r;
  if (x > xb) {
    // The compression zone passes ξb h0: x = ξb h0, and the compression bars are
    // designed to carry what the concrete then cannot (they replace any given ones).
    compression_bars_designed_heading(kNarrowTop, xib, h0, xb);
    narrow_top_compression_bars(top, b, mdx, xib, fy, seismic);
    return;
  }
  float as = narrow_top_web_steel(top, b, x, m, fy, seismic, xib);
  // Mended: the tension steel is at least the minimum of clause 8.5.1.
  const float designed = as;
  as = raised_to_minimum(as, mat.tensile().ft, fy, b, h, h0, bf, hf);
  if (as != designed) {
    finish_files();
    return;
  }
  const std::string result = Line() << "x≤ξbh0，As=" << widened(9, 1, as) << "mm^2";
  WDialogPutString(dlg::kResult2, fixed(result, 95));
  WDialogPutString(dlg::kResult2, squeezed(result, 2));
  finish_files();
}

// ------------------------------------------------------------------ module 108

void ZOQBMTC8(int module, const BmtVars& v) {
  // M of the record is the tension steel As, mm².
  const auto& [dz, b, h, cc, fy_grade, fyp_grade, a, ap, bf, hf, asp, as] = v;

  Unit& book = calc_book();
  const Materials mat = Materials::concrete(cc).bars(fy_grade, fyp_grade);
  const float fc = mat.fc;
  const float ft = mat.ft;
  const float fy = mat.fy;
  const float fyp = mat.fyp;
  const float xib = mat.xib;
  const float alpha1 = mat.alpha1;
  const int h0 = h - a;
  const bool seismic = dz == 1;
  check_input_report(v, h0, fc, alpha1, fy, fyp, seismic);

  // The third result line of dialog 105 (hidden here) holds nothing of this module.
  WDialogPutString(dlg::kResult3, " ");
  TEXHEADR(module, "zoq0108.pdf", "凹凸梁正截面复核");
  TEXFIG0101(2, b, h, b - bf, cut(hf), 0, 1, asp > 0.1f ? 10.0f : 0.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, b) << R"(mm,\ h=)" << widened(5, h) << R"(mm,\ b"_f=)" << widened(6, bf)
       << R"(mm,\ h"_f=)" << widened(5, 1, hf) << R"(mm,\ a=)" << widened(3, a) << R"(mm,\ a"=)" << widened(3, ap)
       << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << widened(2, cc) << R"(,\ 受拉钢筋)" << widened(3, fy_grade) << R"(,\ 受压钢筋)"
       << widened(3, fyp_grade) << R"(MPa,\ $A_s=)" << widened(7, 1, as) << R"(mm^2,\ A"s=)" << widened(6, 1, asp)
       << (seismic ? R"(mm^2$,\ 抗震设计\\[9pt])" : R"(mm^2$,\ 非抗震设计\\[9pt])") << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  // Mended: the minimum ratio is that of the whole section, b h less the corner strips
  // (8.5.1), not of b h0.
  if (stopped_below_minimum(as, real(b) * real(h) - real(b - bf) * hf, ft, fy)) return;

  const float fs = tension_force(fy, as);
  // What the narrow top part and the compression bars can take.
  const TopPart top{alpha1, fc, fyp, bf, hf, h0, asp, ap};
  if (fs <= top_force(top)) {
    check_first_type(kNarrowTop, top, fy, as, xib, seismic);
    return;
  }
  float x = depth_in_web(kNarrowTop, top, b, fy, as);
  double mu_exact = 0.0;
  const float mu = web_moment(kNarrowTop, top, b, fy, as, xib, x, mu_exact);
  check_second_type_result(kNarrowTop, x, mu, mu_exact, seismic);
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow flanged_row(int code, const char* title, const char* report) {
  ModuleRow r;
  r.code = code;
  r.report = report;
  r.pane_open = 315;
  r.pane_closed = 148;
  InputItem& item = r.item;
  item.dialog = 105;
  item.height = 148;
  item.lock = 1;
  item.title = title;
  if (is_check(code)) {
    item.edits.push_back({FieldEdit::Text, dlg105::kInputGroup, "纵筋面积(输入)"});
    item.edits.push_back({FieldEdit::Text, dlg105::kMLabel, "As/mm^2"});
  }
  if (narrow_top(code)) {
    item.edits.push_back({FieldEdit::Hide, dlg105::kSeismic, ""});
    item.edits.push_back({FieldEdit::Hide, dlg::kResult3, ""});
  }
  item.fill = fill_hook<BmtVars>(code, GPDLGBMT);
  r.preview.pane_height = 148;
  r.preview.draw = [code](Shell&) {
    int b = 0, h = 0, bf = 0;
    float hf = 0.0f, asp = 0.0f;
    WDialogGetInteger(dlg105::kB, b);
    WDialogGetInteger(dlg105::kH, h);
    WDialogGetInteger(dlg105::kBf, bf);
    WDialogGetReal(dlg105::kHf, hf);
    WDialogGetReal(dlg105::kAsp, asp);
    FIGT(code, asp > 0.1f ? 4 : 2, b, h, top_width(code, b, bf), cut(hf), asp);
  };
  Sequence& q = r.seq;
  q.button = dlg105::kCalculate;
  q.order = "R O E C P";
  q.read = read_hook<BmtVars>(code, GPDLGBMT);
  return r;
}

}  // namespace

void register_flanged_beams(Registry& r) {
  ModuleRow t_design = flanged_row(105, "ZOQ-105Ｔ形截面梁正截面配筋计算", "Ｔ形梁正截面设计.OUT");
  t_design.seq.calc = [](Shell& s) {
    const BmtVars& v = s.calc_vars<BmtVars>();
    ZOQBMT(105, v);
  };
  r.add(t_design);

  ModuleRow t_check = flanged_row(106, "ZOQ-106Ｔ形截面梁正截面承载力复核", "Ｔ形梁正截面复核.OUT");
  t_check.seq.calc = [](Shell& s) {
    const BmtVars& v = s.calc_vars<BmtVars>();
    ZOQBMTC(106, v);
  };
  r.add(t_check);

  ModuleRow n_design = flanged_row(107, "ZOQ-107凸或凹形截面梁正截面承载力设计", "凹凸梁正截面设计.OUT");
  n_design.seq.calc = [](Shell& s) {
    const BmtVars& v = s.calc_vars<BmtVars>();
    ZOQBMT7(107, v);
  };
  r.add(n_design);

  ModuleRow n_check = flanged_row(108, "ZOQ-108凸或凹形截面梁正截面承载力复核", "凹凸梁正截面复核.OUT");
  n_check.seq.calc = [](Shell& s) {
    const BmtVars& v = s.calc_vars<BmtVars>();
    ZOQBMTC8(108, v);
  };
  r.add(n_check);
}

}  // namespace zoq

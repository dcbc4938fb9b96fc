// Module 1402, the two-way slab by yield lines: the calculation ZOQTWPP and the
// registry row (dialog 135 and its routine are in twoway.cpp).
#include "twoway_slabs/yieldline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/texheader.h"
#include "book/texmembers.h"
#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"
#include "twoway_slabs/twoway_tables.h"

namespace zoq {

// Mended: the values of the result lines, the brief report and the book are written with
// `widened`: a value far beyond the usual (a ratio of the sides of 200, a capacity of
// millions of kN) grows its field instead of showing asterisks; one that fits keeps its bytes.

namespace {

// A moment entered for an edge counts as given above 0.01 kN·m, as the dialog takes it.
bool given(float m) { return std::fabs(m) > 0.01f; }

// One fixed or simply supported edge of the panel in the work equation.
struct Edge {
  bool fixed = false;
  bool known = false;   // a moment is given for it
  float entered = 0;    // the moment entered, kN·m per metre
  float length = 0;     // the edge's length, mm
  float beta = 0;       // β, or β α for an edge across y: the factor of mx when not given
  float constant() const { return fixed && known ? length * std::fabs(entered) : 0.0f; }
  float coefficient() const { return fixed && !known ? beta * length : 0.0f; }
};

// The panel's work equation and its solution.
struct YieldLines {
  const TwppVars& v;
  int ityp = 0;
  float alpha = 0;
  float w = 0;      // q lx²(3ly − lx)/12, the load's work (×10⁻⁹ kN·m)
  float r = 0;      // w × 10⁻⁶, the right side of the equation
  float span_x = 0, span_y = 0;  // Mx and My, the span terms (factors of mx), mm
  Edge left{}, right{}, top{}, bottom{};
  float sum_given = 0;  // Σ of the given edge terms
  float numerator = 0, denominator = 0;
  float mx = 0, my = 0;
  // The support moments of the case: the given ones, or β times the span moment.
  float m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
};

YieldLines equation_of(const TwppVars& v, int ityp) {
  YieldLines e{v};
  e.ityp = ityp;
  const float lx = static_cast<float>(v.LX), ly = static_cast<float>(v.LY);
  e.alpha = v.ALF > 0.01f ? v.ALF : (lx / ly) * (lx / ly);
  e.w = v.GQ * lx * lx * (3.0f * ly - lx) / 12.0f;
  e.r = e.w * 1.0e-6f;
  // Bent-up bars take a quarter of the span moment out of the yield lines near the
  // supports. Mended: a panel simply supported all round took the separate-bar terms
  // whatever the bars, and its span moment came out some 20 % low; its bent-up bars do
  // the same work as in every other type.
  if (v.KEY == 1) {
    e.span_x = ly - 0.25f * lx;
    e.span_y = 0.75f * e.alpha * lx;
  } else {
    e.span_x = ly;
    e.span_y = e.alpha * lx;
  }
  e.left = {v.KL == 1, given(v.XMB), v.XMB, ly, 2.0f};
  e.right = {v.KR == 1, given(v.XMBB), v.XMBB, ly, 2.0f};
  e.top = {v.KU == 1, given(v.YMB), v.YMB, lx, 2.0f * e.alpha};
  e.bottom = {v.KD == 1, given(v.YMBB), v.YMBB, lx, 2.0f * e.alpha};
  // Mended: every fixed edge enters the equation with its given moment or β mx (the
  // formulas once held only for one choice per type).
  e.sum_given = e.left.constant() + e.right.constant() + e.top.constant() + e.bottom.constant();
  const float load = v.KZ == 1 ? 0.8f * e.r : e.r;
  e.numerator = load - e.sum_given;
  e.denominator = 2.0f * e.span_x + 2.0f * e.span_y + e.left.coefficient() + e.right.coefficient() +
                  e.top.coefficient() + e.bottom.coefficient();
  e.mx = e.numerator / e.denominator;
  e.my = e.alpha * e.mx;
  auto support = [&](const Edge& d, float span) { return !d.fixed ? 0.0f : (d.known ? d.entered : 2.0f * span); };
  e.m_left = support(e.left, e.mx);
  e.m_right = support(e.right, e.mx);
  e.m_top = support(e.top, e.my);
  e.m_bottom = support(e.bottom, e.my);
  return e;
}

// Whether the case is the one the type's own lines are written for: their formula is
// then the work equation itself.
bool written_case(const YieldLines& e) {
  const TwppVars& v = e.v;
  switch (e.ityp) {
    case 1: return true;
    case 2: return e.left.known;
    case 6: return v.KEY == 0 && e.left.known && e.top.known;
    case 7:
      if (v.KEY == 1) return !e.left.known && !e.right.known;
      return e.left.known && e.right.known && std::fabs(v.XMB) == std::fabs(v.XMBB);
    case 12: return v.KEY == 0 && e.bottom.known && !e.left.known && !e.right.known;
    case 13: return v.KEY == 0 && e.left.known && !e.top.known && !e.bottom.known;
    case 15: return v.KEY == 0 && e.top.known && !e.left.known && !e.right.known;
    case 16: return !e.left.known && !e.right.known && !e.top.known && !e.bottom.known;
    default: return false;
  }
}

// The types whose yield lines this module knows.
bool has_yield_lines(int ityp) {
  return ityp == 1 || ityp == 2 || ityp == 6 || ityp == 7 || ityp == 12 || ityp == 13 || ityp == 15 || ityp == 16;
}

// The strips of the design whose bars the cover must hold: the supports' that it details
// (a moment entered or found, or a fixed edge), then the spans'.
std::vector<SlabStrip> strips_of(const YieldLines& e) {
  const TwppVars& v = e.v;
  std::vector<SlabStrip> strips;
  const auto support = [&](const Edge& d, float case_m, float entered, bool deeper) {
    const float m = std::fabs(entered) > std::fabs(case_m) ? entered : case_m;
    const bool designed = std::fabs(m) > 0.01f;
    if (designed || d.fixed) strips.push_back({m, deeper, designed, true, false});
  };
  support(e.left, e.m_left, v.XMB, false);
  support(e.right, e.m_right, v.XMBB, false);
  support(e.top, e.m_top, v.YMB, true);
  if (v.KD == 1) support(e.bottom, e.m_bottom, v.YMBB, true);
  strips.push_back({e.mx, false, true, false, false});
  strips.push_back({e.my, true, true, false, false});
  return strips;
}

// The a, from `from` up, at which the bars of every strip of the design (the supports',
// then the spans', their areas as the design takes them) are covered as GB 50010 8.2.1-1
// asks, and the h from `ih` up at which it is where `ih` has none (a strip going too thin
// or over-reinforced first). Mended: the remedy named the a of the first strip whose bars it
// stopped at ("应取a≥12mm", then at 12 "应取a≥18mm"): the a named now holds the whole design.
SlabMend cover_for_every_strip(const YieldLines& e, int ih, int from) {
  return slab_mend(strips_of(e), e.v.ICS, e.v.ISS, ih, from);
}

// ---- the head

// The inputs and the panel type; false where 9.1.2 stops the design.
bool head(const TwppVars& v, int& ityp) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  TEXHEADR(1402, "zoq1402.pdf", "铰线法双向板设计");
  TEXFIGPL(v.LX, v.LY, v.KL, v.KU, v.KR, v.KD);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$l_x=" << I(5, v.LX) << R"(mm$,\ $l_y=)" << I(5, v.LY) << R"(mm$,\ 板厚$h=)" << I(3, v.IH)
       << R"(mm$,\ 输入的$\alpha=)" << widened(5, 2, v.ALF) << R"($\\[9pt])" << endl;
  book << "$a=" << I(2, v.IA) << R"(mm$,\ 混凝土C)" << I(2, v.ICS) << R"(,\ 钢筋)" << I(3, v.ISS) << R"(MPa,\ 荷载)" << endl;
  book << "$q=" << widened(6, 3, v.GQ) << (v.KEY == 1 ? R"(kN/mm^2$弯起式配筋\\[9pt])" : R"(kN/mm^2$分离式配筋\\[9pt])")
       << endl;
  book << (v.KZ == 1 ? R"(中间区格板,\ 双向板正截面塑性铰线法设计，板类型：)" : R"(非中间区格板,\ 双向板正截面塑性铰线法设计，板类型：)")
       << endl;
  report << " 双向板正截面塑性铰线法设计Lx=" << I(5, v.LX) << "; Ly=" << I(5, v.LY) << "; 板厚h=" << I(3, v.IH) << "; a="
         << I(2, v.IA) << "mm" << endl;
  ityp = IFDITYP(v.KL, v.KU, v.KR, v.KD);
  book << R"(已知一米长固支边抗弯矩值$kN\bullet m$：$m^{,}_x=)" << widened(7, 2, v.XMB) << R"(;\ m^{,,}_x=)"
       << widened(7, 2, v.XMBB) << R"(;\ m^{,}_y=)" << widened(7, 2, v.YMB) << R"(;\ m^{,,}_y=)"
       << widened(7, 2, v.YMBB) << R"($\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  const float lx = static_cast<float>(v.LX), ly = static_cast<float>(v.LY);
  report << " ITYP=" << I(2, ityp) << "; Lx/Ly=" << widened(5, 3, lx / ly) << "; Ly/Lx=" << widened(5, 3, ly / lx)
         << endl;
  // Below the a of φ8 the stop names the a that the whole design then needs (and the h).
  SlabMend need{v.IA < 12 ? 12 : 0, 0};
  if ((v.IA < 12 || v.IH < 80) && has_yield_lines(ityp)) {
    const YieldLines e = equation_of(v, ityp);
    if (e.mx > 0.0f) {
      const SlabMend m = cover_for_every_strip(e, std::max(v.IH, 80), std::max(v.IA, 12));
      if (m.a > 0) need = m;
    }
  }
  return slab_size_rules(v.IH, v.LX, v.LY, v.IA, need.a, need.h);
}

// The preamble: q, α and β, the basic equation, the edge and span terms and the load.
void preamble(const YieldLines& e) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const TwppVars& v = e.v;
  const float lx = static_cast<float>(v.LX), ly = static_cast<float>(v.LY);
  book << "$q=" << widened(7, 3, v.GQ) << R"(kN/m^2$,\ 荷载满布求支座弯矩\\[9pt])" << endl;
  report << " q=" << widened(7, 3, v.GQ) << (v.KEY == 1 ? "kN/m^2; KEY=1弯起式配筋" : "kN/m^2; KEY=0分离式配筋")
         << endl;
  book << R"($\alpha=\frac{l^2_x}{l^2_y}=\frac{)" << I(4, v.LX) << "^2}{" << I(4, v.LY)
       << "^2}=" << widened(5, 3, (lx / ly) * (lx / ly)) << R"($\\[9pt])" << endl;
  if (v.ALF > 0.01f) book << R"(取输入的值$\alpha=)" << widened(5, 2, v.ALF) << R"($。\ $\beta=2.0$。\\[9pt])" << endl;
  report << " 基本方程：2Mx+2My+M’x+M\"x+M’y+M\"y=qLx^2(3Ly-Lx)/12" << endl;
  auto x_edge = [&](const Edge& d, const char* name, const char* given_text) {
    if (!d.fixed) return;
    if (d.known) {
      report << " " << name << given_text << I(4, v.LY) << "×" << widened(6, 3, std::fabs(d.entered)) << "="
             << widened(6, 2, d.constant() / 1000.0f) << "(kN·m)" << endl;
    } else {
      report << " " << name << "=2Lymx=2×" << I(4, v.LY) << "mx=" << widened(6, 2, d.coefficient() / 1000.0f)
             << "mx(kN·m)" << endl;
    }
  };
  auto y_edge = [&](const Edge& d, const char* name) {
    if (!d.fixed) return;
    if (d.known) {
      report << " " << name << "=Lxm’y=" << I(4, v.LX) << "×" << widened(6, 3, std::fabs(d.entered)) << "="
             << widened(6, 2, d.constant() / 1000.0f) << "(kN·m)" << endl;
    } else {
      report << " " << name << "=2α×Lx×mx=2×" << widened(5, 2, e.alpha) << "×" << I(4, v.LX)
             << "mx=" << widened(6, 2, d.coefficient() / 1000.0f) << "mx(kN·m)" << endl;
    }
  };
  x_edge(e.left, "M’x", "=Lym’x=");
  x_edge(e.right, "M\"x", "=Lym’x=");
  y_edge(e.top, "M’y");
  y_edge(e.bottom, "M\"y");
  if (v.KEY == 1) {
    report << " Mx=(Ly-Lx/4)mx=(" << I(4, v.LY) << "-" << I(4, v.LX)
           << "/4)mx=" << widened(6, 2, (ly - 0.25f * lx) / 1000.0f) << "mx(kN·m)" << endl;
    report << " My=(3αLx/4)mx=(3×" << widened(4, 2, e.alpha) << "×" << I(4, v.LX)
           << "/4)mx=" << widened(6, 2, 0.75f * e.alpha * lx / 1000.0f) << "mx(kN·m)" << endl;
  } else {
    report << " Mx=Ly×mx=" << I(4, v.LY) << "×mx=" << widened(6, 2, ly / 1000.0f) << "mx(kN·m)" << endl;
    report << " My=α×Lx×mx=" << widened(4, 2, e.alpha) << "×" << I(4, v.LX)
           << "×mx=" << widened(6, 2, e.alpha * lx / 1000.0f) << "mx(kN·m)" << endl;
  }
  if (!e.right.fixed) {
    report << " 右边是简支边且无弯矩作用，M\"x=0" << endl;
  } else if (e.right.known) {
    report << " M\"x=Lym\"x=" << I(4, v.LY) << "×" << widened(5, 3, std::fabs(e.right.entered)) << "="
           << widened(6, 2, e.right.constant() / 1000.0f) << "(kN·m)" << endl;
  } else {
    report << " M\"x=2Lymx=2×" << I(4, v.LY) << "mx=" << widened(6, 2, e.right.coefficient() / 1000.0f) << "mx(kN·m)"
           << endl;
  }
  book << R"($\frac{ql^2_x}{12}(3l_y-l_x)=)"
       << R"(\frac{)" << widened(18, 3, v.GQ) << R"(\times)" << I(4, v.LX) << R"(^2}{12}(3\times)" << I(4, v.LY) << "-"
       << I(4, v.LX) << ")=" << widened(8, 3, e.w * 1.0e-9f) << R"(kN\bullet m$\\[9pt])" << endl;
  report << " qLx^2(3Ly-Lx)/12=" << widened(7, 3, v.GQ) << "×" << I(4, v.LX) << "^2×(3×" << I(4, v.LY) << "-"
         << I(4, v.LX) << ")/12=" << widened(8, 3, e.w * 1.0e-9f) << "kN·m" << endl;
}

// ---- the cases

void fraction(float numerator, float denominator, float mx) {
  calc_book() << R"(\frac{)" << widened(18, 3, numerator) << "}{" << widened(18, 3, denominator)
              << "}=" << widened(8, 3, mx) << R"(kN\bullet m$\\[9pt])" << endl;
}

void my_lines(const YieldLines& e, bool brief) {
  calc_book() << R"(跨中$m_y=\alpha m_x=)" << widened(5, 3, e.alpha) << R"(\times)" << widened(8, 3, e.mx) << "="
              << widened(7, 3, e.my) << R"(kN\bullet m$\\[9pt])" << endl;
  if (brief) {
    brief_report() << " 跨中my=αmx=" << widened(5, 3, e.alpha) << "×" << widened(8, 3, e.mx) << "="
                   << widened(7, 3, e.my) << "kN·m" << endl;
  }
}

// The supports of one direction whose moment is β times the span moment, as the book
// names them: both, or the one of a pair whose other edge has its moment given (or is
// simply supported).
const char* beta_names(const Edge& first, const Edge& second, const char* both, const char* one, const char* other) {
  const bool a = first.fixed && !first.known, b = second.fixed && !second.known;
  return a && b ? both : a ? one : other;
}

// Mended: the line named both supports of a direction β mx where one of them had its
// moment given (four fixed edges with m’x = -15 entered: "m'x = m''x = 2.333" while the
// left support was designed for 15); it names those that take β.
void beta_x_line(const YieldLines& e) {
  calc_book() << "支座$" << beta_names(e.left, e.right, "m^,_x=m^{,,}_x", "m^,_x", "m^{,,}_x")
              << R"(=\beta m_x=2.0\times)" << widened(8, 3, e.mx) << "=" << widened(7, 3, 2.0f * e.mx)
              << R"(kN\bullet m$\\[9pt])" << endl;
}

void beta_y_line(const YieldLines& e) {
  calc_book() << "支座$" << beta_names(e.top, e.bottom, "m^,_y=m^{,,}_y", "m^,_y", "m^{,,}_y")
              << R"(=\beta m_y=2.0\times)" << widened(8, 3, e.my) << "=" << widened(7, 3, 2.0f * e.my)
              << R"(kN\bullet m$\\[9pt])" << endl;
}

// The lines of a case that the type's own formula does not cover: the work equation
// with the given edge moments on its right and the β terms below.
void general_lines(const YieldLines& e) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float load = e.v.KZ == 1 ? 0.8f * e.r : e.r;
  book << R"(按基本方程$2M_x+2M_y+M^,_x+M^{,,}_x+M^,_y+M^{,,}_y=\frac{ql^2_x}{12}(3l_y-l_x)$求$m_x$，)"
       << R"(已知弯矩的固支边取$M=lm$，未知的取$M=\beta lm$\\[9pt])" << endl;
  book << R"($m_x=\frac{)" << (e.v.KZ == 1 ? "0.8" : "")
       << R"(ql^2_x(3l_y-l_x)/12-\Sigma M}{2M_x+2M_y+\Sigma\beta M}=\frac{)" << widened(13, 2, load) << "-"
       << widened(13, 2, e.sum_given) << "}{" << widened(16, 3, e.denominator) << "}=" << widened(8, 3, e.mx)
       << R"(kN\bullet m$\\[9pt])" << endl;
  report << " mx=[" << (e.v.KZ == 1 ? "0.8" : "") << "qLx^2(3Ly-Lx)/12-ΣM]/(2Mx+2My+ΣβM)" << endl;
  report << " =[" << widened(8, 3, load / 1000.0f) << "-" << widened(8, 2, e.sum_given / 1000.0f) << "]/"
         << widened(8, 2, e.denominator / 1000.0f) << "=" << widened(8, 3, e.mx) << "kN·m" << endl;
  my_lines(e, true);
  const bool x_beta = (e.left.fixed && !e.left.known) || (e.right.fixed && !e.right.known);
  const bool y_beta = (e.top.fixed && !e.top.known) || (e.bottom.fixed && !e.bottom.known);
  if (x_beta) beta_x_line(e);
  if (y_beta) beta_y_line(e);
}

// The lines of the cases as their types write them.
void written_lines(const YieldLines& e) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const TwppVars& v = e.v;
  const float lx = static_cast<float>(v.LX), ly = static_cast<float>(v.LY);
  const float k = 1.0e-3f;  // mm·kN·m/m to kN·m
  switch (e.ityp) {
    case 1: break;
    case 2:
      book << (v.KEY == 1 ? R"($m_x=\frac{ql^2_x(3l_y-l_x)/12-nm"_xl_x}{2(l_y-0.25l_x)+1.5\alpha l_x}=)"
                          : R"($m_x=\frac{ql^2_x(3l_y-l_x)-nM"_xl_x/12}{2(l_y+\alpha l_x)}=)");
      fraction(e.numerator, e.denominator, e.mx);
      my_lines(e, true);
      break;
    case 6:
      book << R"($M^,_x=l_ym^,_x=)" << widened(5, 3, ly * k) << R"(\times)" << widened(8, 3, std::fabs(v.XMB)) << "="
           << widened(7, 3, e.left.constant() * k) << R"(kN\bullet m$\\[9pt])" << endl;
      book << R"($M^,_y=l_xm^,_y=)" << widened(5, 3, lx * k) << R"(\times)" << widened(8, 3, std::fabs(v.YMB)) << "="
           << widened(7, 3, e.top.constant() * k) << R"(kN\bullet m$\\[9pt])" << endl;
      report << " mx=[qLx^2(3Ly-Lx)/12-M’x-M’y]/(2Mx+2My)" << endl;
      book << R"(跨中$m_x=\frac{ql^2_x(3l_y-l_x)/12-l_ym^,_x-l_xm^,_y})" << R"({2l_y+2\alpha l_x}$\\[9pt])" << endl;
      report << " =[" << widened(8, 3, e.w * 1.0e-9f) << "-" << widened(5, 2, e.left.constant() * k) << "-"
             << widened(5, 2, e.top.constant() * k) << "]/[2(" << widened(5, 2, e.span_x * k) << "+"
             << widened(5, 2, e.span_y * k) << ")]=" << widened(8, 3, e.numerator * k) << "/"
             << widened(6, 2, e.denominator * k) << "=" << widened(8, 3, e.mx) << "kN·m" << endl;
      book << R"(\indent$=\frac{)" << widened(13, 3, e.r) << "-" << widened(13, 3, e.left.constant()) << "-"
           << widened(13, 3, e.top.constant()) << "}{" << widened(18, 3, e.denominator) << "}=" << widened(8, 3, e.mx)
           << R"(kN\bullet m/m$\\[9pt])" << endl;
      my_lines(e, false);
      break;
    case 7:
      if (v.KEY == 1) {
        book << R"($m_x=\frac{ql^2_x(3l_y-l_x)/12}{4l_y+2(l_y-0.25l_x)+1.5\alpha l_x}=)";
        fraction(e.r, e.denominator, e.mx);
        report << " mx=(g+q)(lx)^2(3ly-lx)/{12×[4ly+2(ly-0.25lx)+1.5αlx]}=" << widened(18, 3, e.r) << "/"
               << widened(18, 3, e.denominator) << "=" << widened(8, 3, e.mx) << "kN·m" << endl;
      } else {
        book << R"($m_x=\frac{ql^2_x(3l_y-l_x)-2nM"_xl_x/12}{2(l_y+\alpha l_x)}=)";
        fraction(e.numerator, e.denominator, e.mx);
        report << " mx=q(Lx)^2[(3Ly-Lx)-2nM\"xLx]/[12×2(Ly+αLx)]=" << widened(18, 3, e.numerator) << "/"
               << widened(18, 3, e.denominator) << "=" << widened(8, 3, e.mx) << "kN·m" << endl;
      }
      my_lines(e, true);
      if (!e.left.known)
        report << " m\"x=2mx=2×" << widened(8, 3, e.mx) << "=" << widened(7, 3, 2.0f * e.mx) << "kN·m" << endl;
      break;
    case 12:
      report << " mx=[qLx^2(3Ly-Lx)/12-M\"y]/[2(Mx+My+M’x)]" << endl;
      report << " =[" << widened(8, 3, e.w * 1.0e-9f) << "-" << widened(5, 2, e.bottom.constant() * k) << "]/[2("
             << widened(5, 2, e.span_x * k) << "+" << widened(5, 2, e.span_y * k) << "+"
             << widened(5, 2, e.left.coefficient() * k) << ")]=" << widened(8, 3, e.numerator * k) << "/"
             << widened(6, 2, e.denominator * k) << "=" << widened(8, 3, e.mx) << "kN·m" << endl;
      break;
    case 13:
      report << " mx=[qLx^2(3Ly-Lx)/12-M’x]/(2Mx+2My+M’y+M\"y)" << endl;
      book << R"(跨中$m_x=\frac{ql^2_x(3l_y-l_x)/12-l_ym^,_x})"
           << R"({2(l_y+3\alpha l_x)}=\frac{)" << widened(18, 3, e.r) << "-" << widened(17, 2, e.left.constant())
           << "}{" << widened(18, 3, e.denominator) << "}=" << widened(8, 3, e.mx) << R"(kN\bullet m$\\[9pt])" << endl;
      report << " =[" << widened(8, 3, e.w * 1.0e-9f) << "-" << widened(8, 2, e.left.constant() * k) << "]/("
             << widened(5, 2, 2.0f * e.span_x * k) << "+" << widened(5, 2, 2.0f * e.span_y * k) << "+"
             << widened(5, 2, e.top.coefficient() * k) << "+" << widened(5, 2, e.bottom.coefficient() * k)
             << ")=" << widened(8, 3, e.numerator * k) << "/" << widened(6, 2, e.denominator * k) << "="
             << widened(8, 3, e.mx) << "kN·m" << endl;
      my_lines(e, false);
      beta_y_line(e);
      break;
    case 15:
      report << " mx=[qLx^2(3Ly-Lx)/12-M’y]/[2(Mx+My+M’x)]" << endl;
      book << R"(跨中$m_x=\frac{ql^2_x(3l_y-l_x)/12-l_xm^,_y}{2(M_x+M_y+\beta M^,_x)})"
           << R"(=\frac{ql^2_x(3l_y-l_x)/12-l_xm^,_y}{2(3l_y+\alpha l_x)})" << R"($\\[9pt])" << endl;
      book << R"($=\frac{)" << widened(18, 3, e.r) << "-" << widened(17, 2, e.top.constant()) << R"(}{2\times(3\times)"
           << widened(8, 0, ly) << "+" << widened(5, 2, e.alpha) << R"(\times)" << widened(8, 0, lx) << R"()}=\frac{)"
           << widened(18, 3, e.numerator) << "}{" << widened(18, 3, e.denominator) << "}=" << widened(8, 3, e.mx)
           << R"(kN\bullet m$\\[9pt])" << endl;
      report << " =[" << widened(8, 3, e.w * 1.0e-9f) << "-" << widened(8, 2, e.top.constant() * k) << "]/[2("
             << widened(5, 2, e.span_x * k) << "+" << widened(5, 2, e.span_y * k) << "+"
             << widened(5, 2, e.left.coefficient() * k) << ")]=" << widened(8, 3, e.numerator * k) << "/"
             << widened(6, 2, e.denominator * k) << "=" << widened(8, 3, e.mx) << "kN·m" << endl;
      my_lines(e, false);
      beta_x_line(e);
      book << R"(支座$m^{,,}_y=0.0 kN\bullet m$\\[9pt])" << endl;
      break;
    case 16:
      if (v.KEY == 0 && v.KZ == 0) {
        book << R"(跨中$m_x=\frac{ql^2_x(3l_y-l_x)/12}{6(l_y+\alpha)l_x}=)";
        fraction(e.r, e.denominator, e.mx);
        report << " 跨中mx=[qLx^2(3Ly-Lx)/12]/[6(n+α)Lx]=" << widened(18, 3, e.r) << "/"
               << widened(18, 3, e.denominator) << "=" << widened(8, 3, e.mx) << "kN·m" << endl;
      } else if (v.KEY == 0) {
        book << R"(跨中$m_x=\frac{0.8ql^2_x(3l_y-l_x)/12}{6(l_y+\alpha)l_x}=)"
             << R"(\frac{0.8\times)" << widened(18, 3, e.r) << "}{" << widened(18, 3, e.denominator)
             << "}=" << widened(8, 3, e.mx) << R"(kN\bullet m$\\[9pt])" << endl;
        report << " 跨中mx=[0.8qLx^2(3Ly-Lx)/12]/[6(n+α)Lx]=0.8×" << widened(18, 3, e.r) << "/"
               << widened(18, 3, e.denominator) << "=" << widened(8, 3, e.mx) << "kN·m" << endl;
      } else if (v.KZ == 0) {
        book << R"($m_x=\frac{ql^2_x(3l_y-l_x)/12}{6l_y+(5.5\alpha-0.5)l_x}=)";
        fraction(e.r, e.denominator, e.mx);
        report << " mx=[qLx^2(3Ly-Lx)/12]/[(6n+5.5α-0.5)Lx]=" << widened(18, 3, e.r) << "/"
               << widened(18, 3, e.denominator) << "=" << widened(8, 3, e.mx) << "kN·m" << endl;
      } else {
        book << R"($m_x=\frac{0.8ql^2_x(3l_y-l_x)/12}{6(l_y+\alpha)l_x}=)";
        fraction(0.8f * e.r, e.denominator, e.mx);
        report << " mx=[0.8qLx^2(3Ly-Lx)/12]/[(6n+5.5α-0.5)Lx]=" << widened(18, 3, 0.8f * e.r) << "/"
               << widened(18, 3, e.denominator) << "=" << widened(8, 3, e.mx) << "kN·m" << endl;
        report << " mx=[0.8qLx^2(3Ly-Lx)/12]/[2(Mx+My+M’x+M\"x+M’y+M\"y)]" << endl;
        report << widened(8, 3, 0.8f * e.w * 1.0e-9f) << "/[2(" << widened(5, 2, e.span_x * k) << "+"
               << widened(5, 2, e.span_y * k) << "+" << widened(5, 2, e.left.coefficient() * k) << "+"
               << widened(5, 2, e.top.coefficient() * k) << ")]=" << widened(8, 3, 0.8f * e.w * 1.0e-9f) << "/"
               << widened(6, 2, e.denominator * k) << "=" << widened(8, 3, e.mx) << "kN·m" << endl;
      }
      my_lines(e, true);
      beta_x_line(e);
      beta_y_line(e);
      report << " 四边固支板mx=" << widened(16, 3, e.mx) << " kN-m" << endl;
      break;
    default: break;
  }
}

// Two opposite fixed supports in a result line: one item where they read the same as
// printed ("m’x=m"x=-4.44"), each its own where they differ. Mended: the pair was given
// the larger of the two (four fixed edges with m’x = -15 entered: "m’x=m"x=-15.00" and
// "A’sx=A"sx=441.", where the right support took 2mx = 2.333 and φ8@200, 251 mm²).
std::string pair_item(const char* first, const char* second, const char* sign, const std::string& a,
                      const std::string& b) {
  if (a == b) return Line() << ";" << first << "=" << second << "=" << sign << a;
  return Line() << ";" << first << "=" << sign << a << ";" << second << "=" << sign << b;
}

// The result line of the case and, for types 12 to 16, the second moment line.
void moment_results(const YieldLines& e) {
  Unit& report = brief_report();
  const float mx = e.mx, my = e.my;
  Line line;
  switch (e.ityp) {
    case 1:
      report << " mx=" << widened(8, 3, mx) << "; my=" << widened(8, 3, my) << "kN·m" << endl;
      line << "mx=" << widened(8, 3, mx) << ";my=" << widened(8, 3, my) << "kN·m";
      break;
    case 2:
      report << " mx=" << widened(8, 3, mx) << "; my=" << widened(8, 3, my) << "; m’x=" << widened(8, 3, e.m_left)
             << "kN·m" << endl;
      line << "mx=" << widened(8, 3, mx) << ";my=" << widened(8, 3, my) << ";m’x=" << widened(8, 3, e.m_left) << "kN·m";
      break;
    case 15:
      report << " mx=" << widened(8, 3, mx) << "; my=" << widened(8, 3, my) << ";m’x=m\"x=-"
             << widened(8, 3, std::fabs(e.m_left)) << ";m\"y=0.0kN·m" << endl;
      line << "mx=" << widened(6, 2, mx) << ";my=" << widened(6, 2, my) << ";m’x=m\"x=-"
           << widened(7, 2, std::fabs(e.m_left)) << ";m\"y=0.0kN·m";
      break;
    default:
      report << " mx=" << widened(8, 3, mx) << "; my=" << widened(8, 3, my) << "; m\"x=" << widened(8, 3, e.m_right)
             << "; m\"y=" << widened(8, 3, e.m_bottom) << "kN·m" << endl;
      line << "mx=" << widened(8, 3, mx) << ";my=" << widened(8, 3, my) << ";m\"x=" << widened(8, 3, e.m_right)
           << ";m\"y=" << widened(8, 3, e.m_bottom) << "kN·m";
      break;
  }
  WDialogPutString(dlg::kResult, compacted_result(line, 2, 2));
  if (e.ityp < 12) return;
  const auto magnitude = [](float m) { return widened(6, 2, std::fabs(m)).text; };
  Line second;
  second << "mx=" << widened(6, 2, mx) << ";my=" << widened(6, 2, my);
  const bool top = given(e.v.YMB), bottom = given(e.v.YMBB), left = given(e.v.XMB), right = given(e.v.XMBB);
  switch (e.ityp) {
    case 12:
      // Mended: the moment of the bottom edge was named m’y, the top edge's, which is
      // simply supported in this type.
      second << pair_item("m’x", "m\"x", "-", magnitude(e.m_left), magnitude(e.m_right)) << ";m\"y=-"
             << magnitude(e.m_bottom) << "kN·m";
      break;
    case 13:
      if (top && !bottom) second << ";m\"x=0;m\"y=-" << widened(6, 2, std::fabs(e.m_bottom)) << "kN·m";
      if (top && bottom) second << ";m\"x=0kN·m";
      if (!top && !bottom) second << ";m\"x=0;m’y=m\"y=-" << widened(6, 2, std::fabs(e.m_top)) << "kN·m";
      if (!top && bottom) second << ";m\"x=0;m’y=-" << widened(6, 2, std::fabs(e.m_top)) << "kN·m";
      break;
    case 15:
      if (!left && !right) second << ";m’x=m\"x=-" << widened(6, 2, std::fabs(e.m_left)) << "kN·m";
      if (!left && right) second << ";m\"y=0;m’x=-" << widened(6, 2, std::fabs(e.m_left)) << "kN·m";
      if (left && !right) second << ";m\"y=0;m\"x=-" << widened(6, 2, std::fabs(e.m_right)) << "kN·m";
      if (left && right) second << ";m\"y=0kN·m";
      break;
    default:
      second << pair_item("m’x", "m\"x", "-", magnitude(e.m_left), magnitude(e.m_right))
             << pair_item("m’y", "m\"y", "-", magnitude(e.m_top), magnitude(e.m_bottom)) << "kN·m";
      break;
  }
  // One more pass of the minus for each pair said apart (its second "-").
  WDialogPutString(dlg::kResult, compacted_result(second, 4, 4));
}

// ---- the designs

// One support: the larger of the case's and the entered moment, its strip and bars;
// the area adopted (support_bars), or -1 after a stop.
struct SupportText {
  const char* heading;  // 左支座配筋 …
  const char* dir;      // x or y
  const char* book_area;
  const char* brief_area;
  bool area_line;       // the 计算值 line also without a moment
  bool fixed;           // the edge is fixed: it has a support
};

float support(const YieldLines& e, const SupportText& t, float case_m, float entered, float h0, const SlabMend& need) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float m = std::fabs(entered) > std::fabs(case_m) ? entered : case_m;
  float as = 0.0f;
  const bool designed = std::fabs(m) > 0.01f;
  if (designed || t.fixed) book << t.heading << R"(\\[9pt])" << endl;
  if (designed) {
    int ierr = 0;
    PLAS(e.v.ICS, e.v.ISS, h0, m, as, ierr);
    if (ierr != 0) {
      strip_stop(ierr, {e.v.IH, e.v.IA, h0, need.a, need.h});
      return -1.0f;
    }
  }
  if (designed || t.area_line || t.fixed) {
    book << t.dir << "向支座配筋计算值$" << t.book_area << "=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
    report << " " << t.dir << "向支座配筋计算值" << t.brief_area << "=" << widened(7, 1, as) << "mm^2" << endl;
  }
  // Mended: a fixed edge whose moment came out at 0.01 kN·m or less (four fixed edges
  // under q 0.01 kN/m²) got no bars at all while the spans took the least ratio of 8.5.1
  // (240 mm²/m at h 120); a support is held to the least ratio as the spans are.
  if (!designed && !t.fixed) return 0.0f;
  // Mended: a support kept φ8@200 (251 mm²/m) where its computed area was small, below
  // the minimum of GB 50010 8.5.1 that the spans already had (from h = 130 mm on); the
  // support strips take the bars of 1401's supports, the minimum first.
  return support_bars(e.v.ICS, e.v.ISS, {e.v.IH, e.v.IA, h0, need.a, need.h}, t.dir, as);
}

// The areas of the supports, left, right, top and bottom (0 where an edge has none).
struct SupportAreas {
  float left = 0, right = 0, top = 0, bottom = 0;
};

std::string area_result(int ityp, float asx, float asy, const SupportAreas& a) {
  Line head = Line() << "Asx=" << widened(5, 0, asx) << ";Asy=" << widened(5, 0, asy);
  const auto area = [](float as) { return widened(5, 0, as).text; };
  const std::string ax = area(std::max(a.left, a.right)), ay = area(std::max(a.top, a.bottom));
  // A pair of fixed supports, said apart where their areas differ.
  const std::string x_pair = pair_item("A’sx", "A\"sx", "", area(a.left), area(a.right));
  const std::string y_pair = pair_item("A’sy", "A\"sy", "", area(a.top), area(a.bottom));
  switch (ityp) {
    case 1: return Line() << head.str() << "mm^2";
    case 6: return Line() << head.str() << ";A’sx=" << ax << ";A’sy=" << ay << "mm^2";
    case 13: return Line() << head.str() << ";A’sx=" << ax << y_pair << "mm^2";
    case 15: return Line() << head.str() << x_pair << ";A’sy=" << ay << "mm^2";
    case 16: return Line() << head.str() << x_pair << y_pair << "mm^2";
    case 7:
    case 12:
      // both x supports fixed: one item A"sx where they agree
      if (area(a.left) != area(a.right)) {
        return Line() << head.str() << x_pair << ";A\"sy=" << ay << "mm^2";
      }
      return Line() << head.str() << ";A\"sx=" << ax << ";A\"sy=" << ay << "mm^2";
    default: return Line() << head.str() << ";A\"sx=" << ax << ";A\"sy=" << ay << "mm^2";
  }
}

// GB 50010 9.1.6 asks top bars of a simply supported edge that is cast with a beam or
// wall or built into a masonry wall; the dialog does not say how the edges are
// supported, so the book names the rule and the bars it would take.
void simple_edge_reminder(const TwppVars& v, float asx, float asy) {
  if (v.KL == 1 && v.KU == 1 && v.KR == 1 && v.KD == 1) return;
  const int limit = slab_spacing_limit(v.IH);
  const float third_x = strip_bars(asx, limit, v.IA).area / 3.0f;
  const float third_y = strip_bars(asy, limit, v.IA).area / 3.0f;
  calc_book() << R"(提示：简支边与混凝土梁、墙整体浇筑或嵌固在砌体墙内时，应按规范第9.1.6条设板面构造钢筋，直径不宜小于8mm，)"
              << R"(间距不宜大于200mm，且不宜小于跨中相应方向板底钢筋截面面积的1/3（$A^R_{sx}/3=)" << widened(7, 1, third_x)
              << R"(mm^2$，$A^R_{sy}/3=)" << widened(7, 1, third_y)
              << R"(mm^2$），自梁、墙边伸入板内长度不宜小于$l_0/4$；本模块未输入边支座的做法，未配此钢筋\\[9pt])" << endl;
}

void stop(const char* report_line, const char* book_line, const char* result) {
  brief_report() << report_line << endl;
  calc_book() << book_line << endl;
  WDialogPutString(dlg::kResult, fixed(result, 95));
  WDialogPutString(dlg::kResult2, " ");
  finish_files();
}

}  // namespace

void ZOQTWPP(const TwppVars& v) {
  int ityp = 0;
  if (!head(v, ityp)) return;  // stopped by 9.1.2, both files closed
  if (!has_yield_lines(ityp)) {
    // The dialog refuses these types; type 14 (left edge simply supported, the others
    // fixed) and the rest have no yield-line equation here.
    stop(" 此板类型暂无塑性铰线法计算公式！", R"(此板类型暂无塑性铰线法计算公式！\\[9pt])", "此板类型暂无塑性铰线法计算公式！");
    return;
  }
  // The support moments of the case are this calculation's own; the variables of the
  // dialog keep the moments entered.
  const YieldLines e = equation_of(v, ityp);
  preamble(e);
  if (!(e.mx > 0.0f)) {
    stop(" 已知支座弯矩已承担全部荷载，跨中弯矩mx≤0，请核对输入的支座弯矩！",
         R"(已知支座弯矩已承担全部荷载，跨中弯矩$m_x\leq0$，请核对输入的支座弯矩！\\[9pt])",
         "已知支座弯矩已承担全部荷载，跨中弯矩mx≤0，请核对输入的支座弯矩！");
    return;
  }
  if (written_case(e)) {
    written_lines(e);
  } else {
    general_lines(e);
  }
  moment_results(e);
  const float h0 = static_cast<float>(v.IH - v.IA);
  // The a (and the h) that every strip's bars need, named by a strip whose cover fails.
  const SlabMend need = cover_for_every_strip(e, v.IH, v.IA);
  const bool left_line = ityp != 1 && ityp != 14;
  const float a_left =
      support(e, {"左支座配筋", "x", "A^,_{sx}", "A’sx", left_line, v.KL == 1}, e.m_left, v.XMB, h0, need);
  if (a_left < 0.0f) return;
  // Mended: the right support is detailed like the left, and a fixed bottom edge is
  // designed like the top one (it got no top steel).
  const float a_right = support(e, {"右支座配筋", "x", "A\"_{sx}", "A\"sx", true, v.KR == 1}, e.m_right, v.XMBB, h0, need);
  if (a_right < 0.0f) return;
  const float a_top =
      support(e, {"上支座配筋", "y", "A^;_{sy}", "A\"sy", true, v.KU == 1}, e.m_top, v.YMB, h0 - 10.0f, need);
  if (a_top < 0.0f) return;
  float a_bottom = 0.0f;
  if (v.KD == 1) {
    a_bottom = support(e, {"下支座配筋", "y", "A^{,,}_{sy}", "A\"sy", true, true}, e.m_bottom, v.YMBB, h0 - 10.0f, need);
    if (a_bottom < 0.0f) return;
  }
  calc_book() << R"(跨中配筋\\[9pt])" << endl;
  const float asx = design_span(v.ICS, v.ISS, {v.IH, v.IA, h0, need.a, need.h}, "x", e.mx);
  if (asx < 0.0f) return;
  const float asy = design_span(v.ICS, v.ISS, {v.IH, v.IA, h0 - 10.0f, need.a, need.h}, "y", e.my);
  if (asy < 0.0f) return;
  simple_edge_reminder(v, asx, asy);
  const std::string areas = area_result(ityp, asx, asy, {a_left, a_right, a_top, a_bottom});
  brief_report() << " " << areas << endl;
  // A pair said apart has one value more to close up.
  WDialogPutString(dlg::kResult2, squeezed(areas, 6));
  finish_files();
}

void register_yield_line_slab(Registry& r) {
  using namespace dlg135;
  ModuleRow m;
  m.code = 1402;
  m.report = "铰线法双向板设计.OUT";
  m.pane_open = 330;
  m.pane_closed = 140;
  InputItem& item = m.item;
  item.dialog = 135;
  item.height = 140;
  item.lock = 14;
  item.fill = fill_hook<TwppVars>(1402, GPDLGTWPP);
  m.preview.pane_height = 140;
  m.preview.draw = [](Shell& s) {
    TwppVars& v = s.fill_vars<TwppVars>();
    redraw_panel(v.KL, v.KU, v.KR, v.KD);
  };
  Sequence& q = m.seq;
  q.button = kCalculate;
  q.order = "R F O E C P";
  q.read = read_hook<TwppVars>(1402, GPDLGTWPP);
  q.figures = {[](Shell& s) {
    const TwppVars& v = s.calc_vars<TwppVars>();
    FIGTWOP(v.LX, v.LY, v.KL, v.KU, v.KR, v.KD);
  }};
  q.calc = [](Shell& s) { ZOQTWPP(s.calc_vars<TwppVars>()); };
  r.add(m);
}

}  // namespace zoq

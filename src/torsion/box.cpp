// Module 604, the design of a box section under torsion with shear (GB 50010-2010,
// 6.4.1 to 6.4.6 and 6.4.12 for box sections: the wall limits, αh = 2.5 t/bh, Wt of the
// hollow section, the two side walls 2t as the web), with the detailing rules 9.2.5,
// 9.2.9 and 9.2.10. Its dialog passes no axial force, moment or load type: the box takes
// none of them.
//
// Mended: a box of the greatest accepted size or a torque of the greatest accepted value
// gave values wider than their fields (the terms of Wt in F6.2, T/(0.8Wt) in F9.3),
// written as asterisks. Every value is written in its field, or where it is wider in the
// narrowest field that holds it (`widened`): what fitted keeps its bytes.
#include <algorithm>
#include <cmath>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"
#include "torsion/steps.h"
#include "torsion/torsion.h"
#include "torsion/torsion_dialog.h"

namespace zoq {

namespace {

// The figures of a box that its wall rules and its bars depend on: the cover c, the a of
// h0, the wall t and the sides b and h (mm), and the ties of 8 mm that a box deeper than
// 800 mm takes where those given are thinner (0: the ties given).
struct BoxFigures {
  int c = 0, a = 0, t = 0, b = 0, h = 0;
  int idg = 0;
};

// What mends the rules of a box's walls at once: the figures at which they all hold and
// the design, redone there, takes bars that every rule holds; `c_most` where the c given
// comes down to what the wall given holds (else the c is kept or raised).
struct BoxMend {
  BoxFigures at;
  bool c_most = false;
  bool found = false;
};

class Box604 {
 public:
  // A trial (`trial`) is the design redone at other figures: it closes no file, and the
  // bars it takes are kept for the caller, who puts the files' lines and the result lines
  // back as they were.
  explicit Box604(const DtVars& v, bool trial = false)
      : v_(v), report_(brief_report()), book_(calc_book()), trial_(trial) {}
  void run();
  // A trial's bars: the figures their rules asked (none where they held), whether the
  // trial stopped before its bars at a rule of the walls, and whether it stopped at its ties
  // or its bending steel, which a larger section mends.
  const BarNeeds& needs() const { return needs_; }
  bool stopped_at_walls() const { return stopped_at_walls_; }
  bool stopped_for_section() const { return stopped_for_section_; }

 private:
  void heads();
  bool wall_limits();
  bool walls();
  double stress_at(const BoxFigures& f, float& limit) const;
  int ties_of(const BoxFigures& f) const { return f.idg > 0 ? f.idg : v_.IDG; }
  bool walls_hold(const BoxFigures& f, int d) const;
  bool thicker_wall(BoxFigures& f, int d) const;
  bool placed(BoxMend& m, const BoxFigures& floor, int d_floor) const;
  BarNeeds redone(const BoxFigures& f, bool& larger) const;
  BoxMend mend(const BoxFigures& from) const;
  BoxMend mend_at_either_a(BoxFigures from) const;
  void finish();
  void core();
  void plastic_resistance();
  void minimum_ratios();
  bool below_threshold();
  void height_ratio();
  bool section_limit();
  bool construction_check();
  bool detailing_only();
  BarRoom room() const { return {b_, h_, v_.IC, v_.IA, t_, v_.IDG == 7 ? 6.5f : static_cast<float>(v_.IDG)}; }
  void beta_t();
  bool ties();
  bool ties_shear_ignored();
  bool ties_with_shear();
  void verdicts();
  bool bending_steel();
  void closing(int field, const std::string& text);
  bool spacing_too_small(float s);
  int tie_spacing(float s);
  void covered_by_concrete();

  const DtVars& v_;
  Unit& report_;
  Unit& book_;
  bool trial_ = false;
  BarNeeds needs_;
  bool stopped_at_walls_ = false;
  bool stopped_for_section_ = false;
  Materials m_;
  int b_ = 0, h_ = 0, t_ = 0, h0_ = 0, hw_ = 0, n_ = 0;
  float fc_ = 0, ft_ = 0, fy_ = 0, fyv_ = 0;
  float alpha_h_ = 0;
  float bcor_ = 0, hcor_ = 0, acor_ = 0, ucor_ = 0, share_ = 0, wt_ = 0;
  float sigma_n_ = 0;
  float rho_tl_min_ = 0, astl_min_ = 0, rho_sv_min_ = 0, ast1_ = 0, smax_ = 0;
  float k_ = 0, vc_ = 0;
  bool shear_counts_ = false;
  bool shear_above_table_ = false;  // V > 0.7 ft (2t) h0, the column of Table 9.2.9
  float lambda_ = 0, beta_t_ = 0;
  float ast1_s_ = 0;
  int s_ = 0;
  float astl_ = 0;
};

void Box604::heads() {
  report_ << " b=" << I(4, b_) << "; h=" << I(4, h_) << "mm; C" << I(2, v_.ICS) << "; Fc=" << widened(5, 1, fc_)
          << "; Ft=" << widened(5, 2, ft_) << "; Fy=" << widened(6, 0, fy_) << "; Fyv=" << widened(6, 0, fyv_)
          << "MPa; ζ=" << widened(3, 1, v_.ZETA) << endl;
  report_ << " T=" << widened(9, 2, v_.T) << "kN-m; N=" << widened(9, 2, v_.N) << "kN; V=" << widened(9, 2, v_.V)
          << "kN; M=" << widened(9, 2, v_.M) << "kN·m" << endl;
  TEXHEADR(604, "zoq0604.pdf", "箱形构件扭转设计");
  TEXFIGBOX(b_, h_, t_);
  book_ << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book_ << "$b=" << I(5, b_) << R"(mm,\ h=)" << I(5, h_) << R"(mm,\ t=)" << I(3, t_) << R"(mm,\ a=)" << I(3, v_.IA)
        << R"(mm,\ c=)" << I(3, v_.IC) << R"(mm$\\[9pt])" << endl;
  book_ << "混凝土C" << I(2, v_.ICS) << R"(,\ 纵筋)" << I(3, v_.ISS) << R"(MPa,\ 箍筋)" << I(3, v_.JSS)
        << R"(MPa,\ $\zeta=)" << widened(3, 1, v_.ZETA) << R"($\\[9pt])" << endl;
  book_ << "$T=" << widened(9, 2, v_.T) << R"(kN\bullet m,\ N=)" << widened(9, 2, v_.N) << R"(kN,\ V=)"
        << widened(9, 2, v_.V) << R"(kN,\ M=)" << widened(9, 2, v_.M) << R"(kN\bullet m$\\[9pt])" << endl;
  if (v_.KJZ == 1) {
    book_ << R"(集中力为主的独立梁,\ 集中力距支座)" << widened(7, 2, v_.AL) << R"(m\\[9pt])" << endl;
  } else {
    book_ << R"(一般荷载梁\\[9pt])" << endl;
  }
  // Mended: the share was formed from the core of the previous calculation, and its
  // printed formula matched neither; it is the width of this section's core over its
  // perimeter.
  bcor_ = real(b_ - 2 * v_.IC);
  hcor_ = real(h_ - 2 * v_.IC);
  share_ = bcor_ / (2.0f * bcor_ + 2.0f * hcor_);
  report_ << " 若M>0截面弯曲受拉侧抗扭纵筋占总抗扭纵筋的比例为(b-2c)/[2(b-2c)+2(h-2c)]=" << widened(5, 3, share_)
          << endl;
  book_ << "若$M>0$截面弯曲受拉侧抗扭纵筋占总抗扭纵筋的比例为(b-2c)/[2(b-2c)+2(h-2c)]=" << widened(5, 3, share_)
        << R"(\\[9pt])" << endl;
  book_ << R"(\indent\heiti【解】\songti 确定基本参数\\[9pt])" << endl;
}

// Step 5: the walls of a box are at most 6 times as high (hw/t) and its width at most 7
// times as wide (bh/t) as they are thick (6.4.1, 6.4.6).
bool Box604::wall_limits() {
  const float hw_t = real(hw_) / real(t_);
  if (hw_t > 6.0f) {
    const std::string text = Line() << " Hw/t=" << I(5, hw_) << "/" << I(3, t_) << "=" << widened(6, 2, hw_t)
                                    << ">6, 不能计算！";
    report_ << text << endl;
    book_ << "$h_w/t=" << I(5, hw_) << "/" << I(3, t_) << "=" << widened(6, 2, hw_t) << R"(>6$,\ 不能计算！\\[9pt])"
          << endl;
    closing(dlg::kResult, text);
    return false;
  }
  const float b_t = real(b_) / real(t_);
  if (b_t > 7.0f) {
    const std::string text = Line() << " Bh/t=" << I(5, b_) << "/" << I(3, t_) << "=" << widened(6, 2, b_t)
                                    << ">7, 不能计算！";
    report_ << text << endl;
    book_ << "$b_h/t=" << I(5, b_) << "/" << I(3, t_) << "=" << widened(6, 2, b_t) << R"(>7$,\ 不能计算！\\[9pt])"
          << endl;
    closing(dlg::kResult, text);
    return false;
  }
  return true;
}

// V/(2t h0) + T/(0.8 Wt) of the section limit (6.4.1) of the box of figures `f` (h0 = h
// − a), and its limit k βc fc by its hw/tw; no line.
double Box604::stress_at(const BoxFigures& f, float& limit) const {
  const int bs = std::min(f.b, f.h);
  const int hl = std::max(f.b, f.h);
  // as Steps 7, 11 and 12 take them
  const float outer = real(bs) * real(bs) * (3.0f * real(hl) - real(bs)) / 6.0f;
  const float bi = real(bs - 2 * f.t);
  const float inner = bi * bi * (3.0f * real(hl - 2 * f.t) - bi) / 6.0f;
  const float wt = outer - inner;
  const float ratio = real(f.h - 2 * f.t) / real(f.t);
  const float k = ratio <= 4.0f ? 0.25f : ratio < 6.0f ? 0.35f - 0.025f * ratio : 0.2f;
  limit = k * m_.betac * fc_;
  const float vn = 1000.0f * std::fabs(v_.V);
  return static_cast<double>(vn) / (2.0 * f.t * static_cast<double>(f.h - f.a)) +
         static_cast<double>(v_.T) * 1.0e6 / (0.8 * static_cast<double>(wt));
}

// Whether the box of figures `f`, its bars d mm across, keeps every rule of its walls: the
// wall within the sizes the dialog takes (50 to 999 mm, a void left), its inner face
// holding the bars and the ties (8.2.1-1), hw/t ≤ 6 and b/t ≤ 7 (Step 5), the section
// limit (6.4.1), and an a that leaves a depth.
bool Box604::walls_hold(const BoxFigures& f, int d) const {
  const float dv = ties_of(f) == 7 ? 6.5f : real(ties_of(f));
  const int beside = std::max(d, static_cast<int>(std::ceil(2.0f * dv)));
  if (f.t < 50 || f.t > 999 || 2 * f.t >= std::min(f.b, f.h) || f.a >= f.h) return false;
  if (f.t < f.c + d + beside) return false;
  if (real(f.h - 2 * f.t) / real(f.t) > 6.0f || real(f.b) / real(f.t) > 7.0f) return false;
  float limit = 0.0f;
  return stress_at(f, limit) <= limit;
}

// The least wall from `f.t` up, within the void, that keeps every rule with bars d mm
// across, put into `f.t`; false where none does. Each rule asks less of a thicker wall, so
// the thickest that keeps the void is tried first (at most 999 walls).
bool Box604::thicker_wall(BoxFigures& f, int d) const {
  const int most = std::min(999, (std::min(f.b, f.h) - 1) / 2);
  BoxFigures g = f;
  g.t = most;
  if (f.t > most || !walls_hold(g, d)) return false;
  for (g.t = f.t; g.t < most && !walls_hold(g, d); ++g.t) {
  }
  f.t = g.t;
  return true;
}

// The figures that keep the wall rules, from `floor` up (the c, a, t, b and h that the
// rules and the designs redone so far ask), the bars `d_floor` mm across or the least
// diameter of a beam's bars: the wall given or the least thicker one within the void;
// else, where the c given is kept (`floor.c` is v_.IC), the largest c that the wall given
// holds, the bars' centres within a; else the sides b and h grown together, a millimetre
// at a time, to the least that a wall within their void mends (at most 9999 sizes). Deeper
// than 800 mm the ties are of 8 mm at least, as the read-back takes them, with the c that
// they ask (ties_for_depth). False where none within the sizes the dialog takes does.
// Mended: h grew only to 800 mm with ties thinner than 8 mm, and where no box within it
// mended, the outer cover's stop named c and a alone, at which the walls stopped the next
// press (400 × 790, t 60, c 10, a 60, φ6, T 240, V 100: "应c≥12mm,a≥17mm", and at c 12
// "Hw/t=  670/ 60= 11.17>6"); the ties of 8 mm are named with the deeper box.
bool Box604::placed(BoxMend& m, const BoxFigures& floor, int d_floor) const {
  const float dv = v_.IDG == 7 ? 6.5f : real(v_.IDG);
  const auto diameter = [&](int h) { return std::max(d_floor, least_bar_diameter(h)); };
  // the a that holds the bars' cover and their centres at the c taken
  const auto a_at = [&](int c, int d, int a) { return std::max({a, (3 * d + 1) / 2, c + (d + 1) / 2}); };
  // the ties that the depth asks, and the c that holds them outside the bars
  const auto ties_at = [&](BoxFigures& g) {
    const int ties = ties_for_depth(g.h, v_.IDG);
    g.idg = ties != v_.IDG ? ties : 0;
    if (g.idg > 0) g.c = std::max(g.c, 2 * g.idg);
  };
  if (floor.b > 9999 || floor.h > 9999) return false;
  BoxFigures f = floor;
  ties_at(f);
  int d = diameter(f.h);
  f.a = a_at(f.c, d, f.a);
  if (thicker_wall(f, d)) {
    m = {f, false, true};
    return true;
  }
  if (floor.c == v_.IC && floor.t == t_) {
    // the c given, deeper than the wall given holds: the largest c that it holds, within
    // the a given (or the least a that covers the bars, where the a given does not) where
    // the cover that the bars need allows
    const int beside = std::max(d, static_cast<int>(std::ceil(2.0f * dv)));
    const int c_least = std::max(d, static_cast<int>(std::ceil(2.0f * dv)));
    const int a_given = 2 * v_.IA >= 3 * d ? v_.IA : (3 * d + 1) / 2;
    BoxFigures g = floor;
    g.c = t_ - d - beside;
    if (g.c >= c_least && g.c < v_.IC) {
      const int within_a = a_given - (d + 1) / 2;
      if (within_a >= c_least) g.c = std::min(g.c, within_a);
      g.a = a_at(g.c, d, a_given);
      if (walls_hold(g, d)) {
        m = {g, true, true};
        return true;
      }
    }
  }
  for (int grow = 1; f.b + grow <= 9999 && f.h + grow <= 9999; ++grow) {
    BoxFigures g = f;
    g.b += grow;
    g.h += grow;
    ties_at(g);
    d = diameter(g.h);
    g.a = a_at(g.c, d, g.a);
    if (thicker_wall(g, d)) {
      m = {g, false, true};
      return true;
    }
  }
  return false;
}

// The design redone at the figures `f`, its lines written nowhere and the result lines
// put back as they were: the figures that its bars ask, and in `larger` whether it stopped
// at its ties or its bending steel, which a larger section mends.
BarNeeds Box604::redone(const BoxFigures& f, bool& larger) const {
  DtVars v = v_;
  v.IC = f.c;
  v.IA = f.a;
  v.JTS = f.t;
  v.IB = f.b;
  v.IH = f.h;
  v.IDG = ties_of(f);
  const std::string report = brief_report().written();
  const std::string book = calc_book().written();
  static const int kFields[] = {dlg::kResult, dlg::kResult2, dlg108::kTieLine, dlg::kResult3, dlg108::kBarLine};
  std::string shown[std::size(kFields)];
  for (size_t k = 0; k < std::size(kFields); ++k) WDialogGetString(kFields[k], shown[k]);
  Box604 trial(v, true);
  trial.run();
  for (size_t k = 0; k < std::size(kFields); ++k) WDialogPutString(kFields[k], shown[k]);
  brief_report().written() = report;
  calc_book().written() = book;
  BarNeeds n = trial.needs();
  // a wall stop at figures that keep the wall rules: no bars to ask of (none expected)
  if (trial.stopped_at_walls()) n = {};
  larger = trial.stopped_for_section();
  return n;
}

// The figures that mend the wall rules of this box and the bars the design takes there,
// from the figures `from` (those given, or the c and a raised by the outer cover): the figures placed, the
// design redone there, and placed again from what its bars ask (or, where its ties or its
// bending steel stop it, within sides a tenth larger), until it goes through (at most
// sixteen times). Not found where nothing within the dialog's sizes does.
BoxMend Box604::mend(const BoxFigures& from) const {
  BoxFigures floor = from;
  int d_floor = 0;
  for (int round = 0; round < 16; ++round) {
    BoxMend m;
    if (!placed(m, floor, d_floor)) return {};
    bool larger = false;
    const BarNeeds n = redone(m.at, larger);
    if (larger) {
      // ties closer than 10 mm or a moment beyond the singly reinforced section: the sides
      // grown by a tenth, the wall placed again within them
      floor = m.at;
      floor.b = static_cast<int>(std::ceil(1.1 * m.at.b));
      floor.h = static_cast<int>(std::ceil(1.1 * m.at.h));
      continue;
    }
    if (!n.any()) return m;
    d_floor = std::max(d_floor, n.d);
    if (m.c_most) floor.c = m.at.c;  // the c taken stays; the wall and the sides take the rest
    floor.c = std::max(floor.c, n.c);
    floor.a = std::max({floor.a, m.at.a, n.a});
    floor.t = std::max(floor.t, n.t);
    floor.b = std::max({floor.b, m.at.b, n.b});
    floor.h = std::max({floor.h, m.at.h, n.h});
  }
  return {};
}

// The figures that mend the outer cover's stop at either a that its remedy leaves: the a
// named (the least, where it is typed) and the a given where that is larger (a user keeps
// it, since it meets the a named). The section limit asks more of the walls at the larger
// a, whose h0 is the less: the walls and sides found there are placed again at the a named
// and the design redone, until both hold alike (at most four times).
// Mended: the wall was named for the least a, and at the a given, kept, the section limit
// failed (300 × 400, t 50, c 5, a 40, T 12, V 50: "应c≥12mm,a≥17mm,t≥58mm", and at c 12, t 58
// with a 40 "不满足截面尺寸限制条件", which holds at a 17).
BoxMend Box604::mend_at_either_a(BoxFigures from) const {
  for (int round = 0; round < 4; ++round) {
    const BoxMend least = mend(from);
    if (!least.found || v_.IA <= least.at.a) return least;
    BoxFigures kept = least.at;
    kept.a = v_.IA;
    const BoxMend at_kept = mend(kept);
    if (!at_kept.found) return {};
    const BoxFigures& k = at_kept.at;
    if (k.c == least.at.c && k.t == least.at.t && k.b == least.at.b && k.h == least.at.h) return least;
    from = k;
    from.a = least.at.a;
  }
  return {};
}

// The walls: their inner face holding the bars and the ties (8.2.1-1), then the wall
// limits of Step 5. Mended: a wall whose inner face is short of its bars was said short
// with the t of that rule alone, where the wall limits and the section limit fail as well
// (b 800, h 400, t 60, c 40: "应取t≥62mm", and at t 62 "Bh/t= 800/ 62= 12.90>7"; the
// golden box of 400 × 600, t 60: the section limit at 62); each rule that fails at once
// is said, and the figures named meet them all: the least t that the inner cover, hw/t ≤
// 6, b/t ≤ 7 and the section limit allow, found wall by wall within the void (a box
// thicker than half its side is no box), or where no such t is, the largest c that the
// wall given holds with the bars' centres within a (c 149 asked t 171 of a box the dialog
// refuses at that wall).
// Mended: where no wall and no c mended the section limit, a t was named at which it still
// failed (b 400, h 300, t 80, c 100, T 80, V 100: "应取t≥122mm", and every wall up to 149
// "不满足截面尺寸限制条件"), or a c beside it (300 × 600, c 149, T 90); the sides b and h
// grown together that a wall within their void mends are named with the wall. Mended: the
// t named was that of the least bars, whose centres lay beyond a besides (400 × 600, t
// 80, c 149, a 40, φ8, T 20, V 30: "应取t≥175mm", at 175 bars of 14 asked "t≥179mm", and at
// 179 "需a≥156mm"); the design is redone at the figures named, and they are named again from
// what its bars ask until they hold (t ≥ 179 mm, a ≥ 156 mm).
bool Box604::walls() {
  const InnerCover inner = inner_cover_lines(t_, v_.IC, h_, v_.IDG);
  if (inner.t_need == 0) return wall_limits();
  std::string text = "箱壁内侧保护层不满足第8.2.1条";
  // the same verdicts in fewer words, for a line that its field would cut, and by their
  // names alone where those are still too long for the figures after them
  std::string shorter = "内侧保护层不满足8.2.1条";
  std::string names = "内侧保护层";
  const float hw_t = real(hw_) / real(t_);
  if (hw_t > 6.0f) {
    report_ << " Hw/t=" << I(5, hw_) << "/" << I(3, t_) << "=" << widened(6, 2, hw_t) << ">6, 不能计算！" << endl;
    book_ << "$h_w/t=" << I(5, hw_) << "/" << I(3, t_) << "=" << widened(6, 2, hw_t) << R"(>6$,\ 不能计算！\\[9pt])"
          << endl;
    text += Line() << ",Hw/t=" << widened(1, 2, hw_t) << ">6";
    shorter += Line() << ",Hw/t=" << widened(1, 2, hw_t) << ">6";
    names += ",Hw/t";
  }
  const float b_t = real(b_) / real(t_);
  if (b_t > 7.0f) {
    report_ << " Bh/t=" << I(5, b_) << "/" << I(3, t_) << "=" << widened(6, 2, b_t) << ">7, 不能计算！" << endl;
    book_ << "$b_h/t=" << I(5, b_) << "/" << I(3, t_) << "=" << widened(6, 2, b_t) << R"(>7$,\ 不能计算！\\[9pt])"
          << endl;
    text += Line() << ",Bh/t=" << widened(1, 2, b_t) << ">7";
    shorter += Line() << ",Bh/t=" << widened(1, 2, b_t) << ">7";
    names += ",Bh/t";
  }
  float limit = 0.0f;
  if (stress_at({v_.IC, v_.IA, t_, b_, h_}, limit) > limit) {
    report_ << " 错误！不满足截面尺寸限制条件！" << endl;
    book_ << R"(不满足受扭截面尺寸限制条件！\\[9pt])" << endl;
    text += ",不满足截面尺寸限制条件";
    shorter += ",不满足截面限制";
    names += ",截面限制";
  }
  names += "不满足";
  if (trial_) {
    stopped_at_walls_ = true;
    closing(dlg::kResult, text);
    return false;
  }
  const BoxMend m = mend({v_.IC, v_.IA, t_, b_, h_});
  if (!m.found) {
    // nothing within the sizes the dialog takes mends them: the rules said, no figure named
    text += ",不能计算！";
    shorter += ",不能计算！";
  } else {
    const BoxFigures& f = m.at;
    Line report = Line() << " 应取";
    Line book = Line() << "应取";
    Line result = Line() << ",应取";
    bool first = true;
    const auto name = [&](const char* what, const char* sign, const char* book_sign, int figure, int width) {
      report << (first ? "" : ", ") << what << sign << I(width, figure) << "mm";
      // a name in words stands outside the formula
      const bool words = static_cast<unsigned char>(what[0]) >= 0x80;
      book << (first ? "" : R"(,\ )") << (words ? "" : "$") << what << (words ? "$" : "") << book_sign
           << I(width, figure) << "mm$";
      result << (first ? "" : ",") << what << sign << widened(1, figure) << "mm";
      first = false;
    };
    if (m.c_most) {
      name("c", "≤", R"(\leq)", f.c, 3);
    } else {
      name("t", "≥", R"(\geq)", f.t, 3);
      if (f.c > v_.IC) name("c", "≥", R"(\geq)", f.c, 3);
    }
    if (f.a > v_.IA) name("a", "≥", R"(\geq)", f.a, 3);
    if (f.b > b_) name("b", "≥", R"(\geq)", f.b, 4);
    if (f.h > h_) name("h", "≥", R"(\geq)", f.h, 4);
    if (f.idg > 0) name("箍筋直径", "≥", R"(\geq)", f.idg, 2);
    report_ << report.str() << endl;
    book_ << book.str() << R"(\\[9pt])" << endl;
    text += result.str();
    shorter += result.str();
    names += result.str();
  }
  // Mended: a wall short of its bars, beyond hw/t or b/t and the section limit, with its
  // figures, ran past the field's 95 bytes and lost the end of its last figure ("…应取
  // t≥171mm,a≥154mm,b≥343m"); where the whole does not fit, the shorter words say it all,
  // and where they do not either (the ties named besides), the rules by their names.
  closing(dlg::kResult, whole_or_shorter(text, whole_or_shorter(shorter, names)));
  return false;
}

void Box604::core() {
  acor_ = bcor_ * hcor_;
  ucor_ = 2.0f * (bcor_ + hcor_);
  report_ << " Bcor=" << widened(6, 0, bcor_) << "mm; Hcor=" << widened(6, 0, hcor_) << "mm;Acor=,"
          << widened(9, 0, acor_) << "mm^2; Ucor=" << widened(9, 0, ucor_) << "mm" << endl;
  book_ << R"($b_{cor}=b-2c=)" << widened(6, 0, bcor_) << R"(mm,\ h_{cor}=h-2c=)" << widened(6, 0, hcor_)
        << R"(\ mm,\ \alpha_h=)" << widened(5, 3, alpha_h_) << R"($\\[9pt])" << endl;
  book_ << R"($A_{cor}=)" << widened(9, 0, acor_) << R"(\ mm^2;\ u_{cor}=)" << widened(9, 0, ucor_) << R"(\ mm,\ h_w=)"
        << I(4, hw_) << R"(mm$\\[9pt])" << endl;
}

// Step 7: Wt of the hollow section, the solid rectangle less the void.
void Box604::plastic_resistance() {
  const int bs = std::min(b_, h_);
  const int hl = std::max(b_, h_);
  const float outer = real(bs) * real(bs) * (3.0f * real(hl) - real(bs)) / 6.0f;
  const float bi = real(bs - 2 * t_);
  const float inner = bi * bi * (3.0f * real(hl - 2 * t_) - bi) / 6.0f;
  wt_ = outer - inner;
  book_ << R"($W_t=\frac{b^2_h}{6}(3h_h-b_h)-\frac{(b_h-2t_w)^2}{6}[3h_w-(b_h-2t_w)]$\\[9pt])" << endl;
  book_ << R"(\indent$=\frac{)" << I(4, bs) << R"(^2}{6}(3\times)" << I(4, hl) << "-" << I(4, bs) << R"()-\frac{()"
        << I(4, bs) << R"(-2\times)" << I(3, t_) << R"()^2}{6}[3\times)" << I(4, hl - 2 * t_) << "-(" << I(4, bs)
        << R"(-2\times)" << I(3, t_) << R"()]$\\[9pt])" << endl;
  book_ << R"(\indent$=()" << widened(6, 2, outer / 1.0e6f) << "-" << widened(6, 2, inner / 1.0e6f) << R"()\times10^6=)"
        << widened(6, 2, wt_ / 1.0e6f) << R"(\times10^6\ mm^3$\\[9pt])" << endl;
}

// Step 9: the least ratios of the torsion bars (9.2.5) and of the ties (9.2.10).
void Box604::minimum_ratios() {
  ast1_ = FASGJ(v_.IDG);
  float r = 2.0f;
  if (v_.V >= 0.001f) {
    r = v_.T * 1.0e6f / (1000.0f * v_.V * real(b_));
    book_ << R"(据混凝土规范9.2.5条$\frac{T}{Vb_h}=\frac{)" << widened(9, 2, v_.T) << R"(\times10^6}{)"
          << widened(12, 2, 1000.0f * v_.V) << R"(\times)" << I(4, b_) << "}=" << widened(12, 3, r) << "$" << endl;
    if (r <= 2.0f) {
      book_ << R"($\leq 2$,\ 则\\[9pt])" << endl;
    } else {
      r = 2.0f;
      book_ << R"($>2$,\ 取$\frac{T}{Vb}=2$\\[9pt])" << endl;
    }
  }
  rho_tl_min_ = 0.6f * std::sqrt(r) * ft_ / fy_;
  astl_min_ = rho_tl_min_ * real(b_) * real(h_);
  book_ << R"(受扭纵筋最小配筋率$\rho_{tl,min}=0.6\sqrt{\frac{T}{Vb}}\frac{f_t}{f_y}=0.6\times\sqrt{)"
        << widened(6, 3, r) << R"(}\times)" << widened(4, 2, ft_) << "/" << widened(4, 0, fy_) << "="
        << widened(7, 5, rho_tl_min_) << R"($\\[9pt])" << endl;
  report_ << " 受扭纵筋最小配筋率ρtLmin=" << widened(6, 3, 100.0f * rho_tl_min_) << "%" << endl;
  rho_sv_min_ = min_tie_ratio(ft_, fyv_);
  smax_ = real(n_) * ast1_ / (real(b_) * rho_sv_min_);
  book_ << R"(①验算截面尺寸\\[9pt])" << endl;
}

// Step 10: a torque below 0.175 αh ft Wt needs no torsion reinforcement.
bool Box604::below_threshold() {
  // Mended: the threshold of a box section is 0.175 αh ft Wt (6.4.12 item 2, αh not
  // above 1 by 6.4.6); 0.175 ft Wt left out torsion that needs designing.
  const float tcr = 0.175f * alpha_h_ * ft_ * wt_;
  vc_ = 0.35f * ft_ * 2.0f * real(t_) * real(h0_) / 1000.0f;
  shear_counts_ = v_.V > vc_;
  if (v_.T * 1.0e6f <= tcr) {
    std::string text;
    if (shear_counts_) {
      const char* what = std::fabs(v_.M) < 1.0f ? "仅计算受剪承载力" : "仅计算受弯承载力和受剪承载力";
      report_ << " T≤0.175αhFtWt=" << widened(8, 2, tcr / 1.0e6f) << "kN, " << what << endl;
      text = Line() << "T≤0.175αhFtWt=" << widened(8, 2, tcr / 1.0e6f) << "kN, " << what;
    } else {
      report_ << " T≤0.175αh×Ft×Wt=" << widened(8, 2, tcr / 1.0e6f) << "kN, V≤0.35Ft×b×ho=" << widened(8, 2, vc_)
              << "kN, 仅计算受弯承载力" << endl;
      text = Line() << "T≤0.175αhFtWt=" << widened(8, 2, tcr / 1.0e6f) << "kN, V≤0.35Ftbho=" << widened(8, 2, vc_)
                    << "kN, 仅算受弯承载力";
    }
    WDialogPutString(dlg::kResult, squeezed(text, 1));
    closing(0, "");
    return true;
  }
  if (shear_counts_) {
    report_ << " T＞0.175αh×Ft×Wt=" << widened(7, 2, tcr / 1.0e6f) << "kN-m, V＞0.35Ft×b×ho=" << widened(8, 2, vc_)
            << "kN, 计算受剪,扭承载力" << endl;
    WDialogPutString(
        dlg::kResult,
        squeezed(Line() << "T＞0.175αhFtWt=" << widened(6, 2, tcr / 1.0e6f) << "kN·m, V＞0.35Ftbho, 算剪,扭承载力", 1));
  } else {
    report_ << " T＞0.175αh×Ft×Wt=" << widened(7, 2, tcr / 1.0e6f) << "kN-m, 需计算受扭承载力,可忽略剪力影响" << endl;
    WDialogPutString(dlg::kResult, squeezed(Line() << "T＞0.175αhFtWt=" << widened(5, 1, tcr / 1.0e6f)
                                                   << "kN·m,需算受扭承载力,可忽略剪力影响",
                                            1));
  }
  return false;
}

// Step 11: k of the section limit by hw/tw, the clear height of the side walls over
// their thickness (6.4.1: hw/tw for a box): 0.25 up to 4, 0.20 at 6, straight between.
// Mended: k was taken by hw over the outer width, always below 4 for the walls that
// Step 5 admits, so 0.25 where walls up to 6 times as high as thick ask less (b 350,
// h 400, t 50: hw/tw 6, 0.20 fc 2.38 against 2.975). Walls above 6 stopped at Step 5.
void Box604::height_ratio() {
  const float ratio = real(hw_) / real(t_);
  book_ << R"($\frac{h_w}{t_w}=\frac{)" << I(5, hw_) << "}{" << I(5, t_) << "}=" << widened(5, 3, ratio)
        << R"($\\[9pt])" << endl;
  report_ << " Wt=" << widened(16, 0, wt_) << "mm^3; Hw/tw=" << widened(6, 3, ratio) << endl;
  if (ratio <= 4.0f) {
    k_ = 0.25f;
  } else if (ratio < 6.0f) {
    k_ = 0.35f - 0.025f * ratio;
  } else {
    k_ = 0.2f;
  }
}

// Step 12: the section limit with the two side walls as the web (6.4.1).
// Mended: the sum of the two stresses was taken in single precision, whose last digits a
// torque of 998700.75 kN·m moved ("0.551+114515.891=114516.445", the sum 114516.442); the
// terms and their sum are carried in double.
bool Box604::section_limit() {
  const float vn = 1000.0f * std::fabs(v_.V);
  const double tau_v = static_cast<double>(vn) / (2.0 * t_ * static_cast<double>(h0_));
  const double tau_t = static_cast<double>(v_.T) * 1.0e6 / (0.8 * static_cast<double>(wt_));
  const double tau = tau_v + tau_t;
  const float limit = k_ * m_.betac * fc_;
  book_ << R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}=\frac{)" << widened(12, 2, vn) << R"(}{2\times)" << I(3, t_)
        << R"(\times)" << I(5, h0_) << R"(}+\frac{)" << widened(9, 2, v_.T) << R"(\times10^6}{0.8\times)"
        << widened(7, 2, wt_ / 1.0e6f) << R"(\times10^6}=)" << R(9, 3, tau_v) << "+" << R(9, 3, tau_t)
        << "=" << R(9, 3, tau) << R"(N/mm^2$\\[9pt])" << endl;
  if (tau <= limit) {
    book_ << R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}\leq)" << widened(5, 2, k_) << R"(\beta_cf_c=)" << widened(5, 2, k_)
          << R"(\times)" << widened(5, 3, m_.betac) << R"(\times)" << widened(4, 1, fc_) << "=" << widened(6, 2, limit)
          << R"(N/mm^2$\\[9pt])" << endl;
    book_ << R"(满足受扭截面尺寸限制条件！\\[9pt])" << endl;
    report_ << " 满足受扭截面尺寸限制条件！" << endl;
    WDialogPutString(dlg::kResult2, squeezed("满足受扭截面尺寸限制条件！", 0));
    return true;
  }
  book_ << R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}>)" << widened(5, 2, k_) << R"(\beta_cf_c=)" << widened(5, 2, k_)
        << R"(\times)" << widened(5, 3, m_.betac) << R"(\times)" << widened(4, 1, fc_) << "=" << widened(9, 2, limit)
        << R"(N/mm^2$\\[9pt])" << endl;
  book_ << R"(不满足受扭截面尺寸限制条件！\\[9pt])" << endl;
  report_ << " 错误！不满足截面尺寸限制条件！" << endl;
  closing(dlg::kResult2, "错误！不满足截面尺寸限制条件！");
  return false;
}

// Step 13: the construction-only check (6.4.2); true when it holds.
bool Box604::construction_check() {
  const float vn = 1000.0f * std::fabs(v_.V);
  const float tau_v = vn / (2.0f * real(t_) * real(h0_));
  const float tau_t = v_.T * 1.0e6f / wt_;
  const float tau2 = tau_v + tau_t;
  book_ << R"(②验算配筋条件\\[9pt])" << endl;
  book_ << R"($\frac{V}{bh_0}+\frac{T}{W_t}=\frac{)" << widened(12, 2, vn) << R"(}{2\times)" << I(3, t_) << R"(\times)"
        << I(5, h0_) << R"(}+\frac{)" << widened(12, 2, v_.T) << R"(\times10^6}{)" << widened(7, 2, wt_ / 1.0e6f)
        << R"(\times10^6}=)" << widened(5, 3, tau_v) << "+" << widened(5, 3, tau_t) << "=" << widened(6, 3, tau2)
        << R"(N/mm^2$\\[9pt])" << endl;
  const float limit2 = 0.7f * ft_ + sigma_n_;
  if (tau2 <= limit2) return true;
  book_ << R"($\frac{V}{bh_0}+\frac{T}{W_t}>(0.7f_t+0.07\frac{N}{bh_0})=0.7\times)" << widened(4, 2, ft_)
        << R"(+\frac{0.07\times)" << widened(9, 0, 0.0f) << R"(}{2\times)" << I(3, t_) << R"(\times)" << I(4, h0_)
        << R"(}$\\[9pt])" << endl;
  book_ << R"(\indent$=)" << widened(5, 2, 0.7f * ft_) << "+" << widened(5, 2, sigma_n_) << "=" << widened(5, 2, limit2)
        << R"(N/mm^2$\\[9pt])" << endl;
  book_ << R"(不满足砼规6.4.2条, 应进行配筋计算\\[9pt])" << endl;
  return false;
}

// Step 14: the detailing reinforcement; true when the design ends here (no moment).
bool Box604::detailing_only() {
  const float limit2 = 0.7f * ft_ + sigma_n_;
  book_ << R"(③抗扭钢筋计算\\[9pt])" << endl;
  book_ << R"($0.7f_t+0.07\frac{N}{bh_0}=0.7\times)" << widened(4, 2, ft_) << R"(+0.07\times\frac{)"
        << widened(12, 2, 0.0f) << "}{" << I(4, b_) << R"(\times)" << I(4, h0_) << "}=" << widened(5, 2, 0.7f * ft_)
        << "+" << widened(5, 2, sigma_n_) << "=" << widened(5, 2, limit2) << R"(N/mm^2$\\[9pt])" << endl;
  book_ << R"($\frac{V}{bh_0}+\frac{T}{W_t}\leq(0.7f_t+0.07\frac{N}{bh_0})$\\[9pt])" << endl;
  book_ << R"(满足砼规6.4.2条, 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋\\[9pt])" << endl;
  report_ << " 满足砼规6.4.2条, " << endl;
  report_ << " 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋" << endl;
  WDialogPutString(dlg108::kTieLine, squeezed("满足砼规6.4.2条, ", 0));
  WDialogPutString(dlg::kResult3, squeezed("可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋", 0));
  book_ << R"(受扭纵筋截面积至少配$A_{stl}\geq \rho_{tl,min}bh=)" << widened(6, 4, rho_tl_min_) << R"(\times)"
        << I(4, b_) << R"(\times)" << I(4, h_) << "=" << widened(6, 1, astl_min_) << R"(mm^2$\\[9pt])" << endl;
  book_ << R"(受扭箍筋间距最大配$s\leq \frac{nA_{st1}}{b\rho_{sv,min}}=\frac{)" << I(1, n_) << R"(\times)"
        << widened(5, 1, ast1_) << "}{" << I(4, b_) << R"(\times)" << widened(6, 4, rho_sv_min_)
        << "}=" << widened(6, 1, smax_) << R"(mm$\\[9pt])" << endl;
  // Mended: the spacing shown followed the least tie ratio alone; GB 50010 9.2.10 holds
  // the ties of a member under torsion to the largest spacings of Table 9.2.9 too.
  const int s = held_to_table(static_cast<int>(smax_), h_, shear_above_table_);
  report_ << " 受扭纵筋截面积AstL=" << widened(6, 1, astl_min_) << "mm^2,箍筋间距s=" << I(4, s) << " mm" << endl;
  WDialogPutString(dlg108::kBarLine,
                   squeezed(Line() << "AstL=" << widened(6, 1, astl_min_) << "mm^2,箍筋间距s=" << I(4, s) << " mm", 0));
  if (v_.M >= 0.01f) return false;
  const std::string unmet =
      torsion_bar_choice(room(), astl_min_, "配", "总纵筋面积", "mm^2", &needs_);
  if (!unmet.empty()) {
    WDialogPutString(dlg108::kBarLine,
                     bars_result(Line() << "AstL=" << widened(6, 1, astl_min_) << "mm^2,箍筋间距s=" << I(4, s) << " mm",
                                 unmet, needs_, 0));
  }
  return true;
}

// Step 15 item 2: βt of the box (formula 6.4.8-2 with αh Wt, 6.4.10), with b the two
// side walls 2t, the width that 6.4.1 gives b for a box and that the shear term of
// 6.4.10-1 takes. Mended: βt took the outer width, with which V/(b h0) and the shear
// term of the same ties spoke of two webs (b 400, t 80, V 100, T 20: βt 1.304 for
// 1.090).
void Box604::beta_t() {
  book_ << R"(计算剪扭构件混凝土强度折减系数\\[9pt])" << endl;
  const float vn = 1000.0f * v_.V;
  const int web = 2 * t_;
  if (v_.KJZ == 1) {
    book_ << R"($\beta_t=\frac{1.5}{1+0.2(\lambda+1)\frac{V\alpha_hW_t}{Tbh_0}}$\\[9pt])" << endl;
    lambda_ = shear_span_ratio(v_.AL, h0_);
    beta_t_ = 1.5f / (1.0f + 0.2f * (lambda_ + 1.0f) * vn * alpha_h_ * wt_ / (v_.T * 1.0e6f * real(web) * real(h0_)));
    book_ << R"($\beta_t=\frac{1.5}{1+0.2(\lambda+1)\frac{)" << widened(11, 0, vn) << R"(\times)"
          << widened(5, 3, alpha_h_) << R"(\times)" << widened(7, 2, wt_ / 1.0e6f) << R"(\times10^6}{)"
          << widened(6, 2, v_.T) << R"(\times10^6\times)" << I(4, web) << R"(\times)" << I(4, h0_)
          << "}}=" << widened(5, 3, beta_t_) << R"($\\[9pt])" << endl;
  } else {
    book_ << R"($\beta_t=\frac{1.5}{1+0.5\frac{V\alpha_hW_t}{Tbh_0}}$\\[9pt])" << endl;
    beta_t_ = 1.5f / (1.0f + 0.5f * vn * alpha_h_ * wt_ / (v_.T * 1.0e6f * real(web) * real(h0_)));
    book_ << R"(\indent$=\frac{1.5}{1+0.5\times\frac{)" << widened(11, 0, vn) << R"(\times)" << widened(5, 3, alpha_h_)
          << R"(\times)" << widened(12, 2, wt_ / 1.0e6f) << R"(\times10^6}{)" << widened(12, 2, v_.T)
          << R"(\times10^6\times)" << I(4, web) << R"(\times)" << I(4, h0_) << "}}=" << widened(5, 3, beta_t_)
          << R"($\\[9pt])" << endl;
  }
  const float computed = beta_t_;
  beta_t_ = limited_beta_t(computed);
  report_ << " 混凝土受扭承载力降低系数βt=" << widened(5, 3, computed) << "；取βt=" << widened(5, 3, beta_t_) << endl;
}

bool Box604::spacing_too_small(float s) {
  if (s >= 10.0f) return false;
  stopped_for_section_ = true;
  const std::string text = Line() << "算出箍筋间距s=" << widened(5, 1, s) << "mm<10mm,应加大箍筋直径或肢数！";
  stop_line(text, Line() << "算出箍筋间距$s=" << widened(5, 1, s) << R"(mm<10mm$,\ 应加大箍筋直径或肢数！)");
  closing(dlg108::kTieLine, text);
  return true;
}

// The adopted spacing: the computed one cut down to a multiple of 10 mm, and held to the
// largest spacing of Table 9.2.9. Mended: the designed ties took the spacing of the
// torque and ρsv,min alone; GB 50010 9.2.10 holds them to Table 9.2.9 as well.
int Box604::tie_spacing(float s) { return held_to_table(adopted_spacing(s), h_, shear_above_table_); }

// Mended: a torque that the concrete term covers gave a negative or infinite spacing;
// the ties are then those of the least tie ratio.
void Box604::covered_by_concrete() {
  book_ << R"(扭矩由混凝土承担,\ 取$\frac{A_{st1}}{s}=0$,\ 按最小配箍率配箍:\ $s=\frac{nA_{st1}}{b\rho_{sv,min}}=)"
        << widened(6, 1, smax_) << R"(mm$\\[9pt])" << endl;
  report_ << " 扭矩由混凝土承担, 取Ast1/s=0, 按最小配箍率配箍s=" << widened(6, 1, smax_) << "mm" << endl;
}

// Step 15 item 1 with the tail of item 3: V ≤ 0.35 ft (2t) h0, the shear is ignored
// (6.4.12 item 1).
bool Box604::ties_shear_ignored() {
  book_ << R"($V\leq0.35f_tbh_0=0.35\times)" << widened(4, 2, ft_) << R"(\times2\times)" << I(3, t_) << R"(\times)"
        << I(4, h0_) << "=" << widened(7, 2, vc_) << R"(kN$\\[9pt])" << endl;
  book_ << R"(据混凝土规范6.4.12条,\ 可忽略剪力作用\\[9pt])" << endl;
  beta_t_ = 1.0f;
  const float td = v_.T * 1.0e6f - 0.35f * alpha_h_ * ft_ * wt_;
  ast1_s_ = td / (1.2f * std::sqrt(v_.ZETA) * fyv_ * acor_);
  book_ << R"($\frac{A_{st1}}{s}\geq\frac{T-0.35\alpha_hf_tW_t}{1.2\sqrt{\zeta}f_{yv}A_{cor}}$\\[9pt])" << endl;
  book_ << R"(\indent$=\frac{)" << widened(7, 2, v_.T) << R"(\times10^6-0.35\times)" << widened(5, 3, alpha_h_)
        << R"(\times)" << widened(4, 2, ft_) << R"(\times)" << widened(7, 2, wt_ / 1.0e6f) << R"(\times10^6}{1.2\sqrt{)"
        << widened(3, 1, v_.ZETA) << R"(}\times)" << widened(4, 0, fyv_) << R"(\times)" << widened(11, 0, acor_)
        << "}=" << widened(5, 3, ast1_s_) << R"(mm^2/mm$\\[9pt])" << endl;
  float st = smax_;
  if (td > 0.0f) {
    st = ast1_ / ast1_s_;
    book_ << R"($s\leq \frac{A_{sv1}}{)" << widened(5, 3, ast1_s_) << R"(}=\frac{)" << widened(6, 1, ast1_) << "}{"
          << widened(5, 3, ast1_s_) << "}=" << widened(6, 1, st) << R"(mm$\\[9pt])" << endl;
  } else {
    ast1_s_ = 0.0f;
    covered_by_concrete();
  }
  report_ << " 单肢箍面积=" << widened(5, 1, ast1_) << "; 计算出箍筋间距St=" << widened(6, 1, st) << "mm" << endl;
  const float svmax = real(n_) * ast1_ * fyv_ / (0.28f * ft_ * real(b_));
  report_ << " 最大箍筋间距Sv=Svmax(ρsv=0.28Ft/Fyv)=" << widened(6, 1, svmax) << "mm" << endl;
  st = std::min(st, svmax);
  if (spacing_too_small(st)) return false;
  s_ = tie_spacing(st);
  report_ << " 采用的箍筋间距s=" << I(3, s_) << "mm" << endl;
  book_ << "采用的箍筋间距$s=" << I(3, s_) << R"(\ mm$\\[9pt])" << endl;
  float astl = ast1_ * v_.ZETA * fyv_ * ucor_ / (real(s_) * fy_);
  if (astl < astl_min_) {
    report_ << " AstL=" << apart(6, 1, astl, astl_min_) << " <ρtLmin×b×h=" << apart(9, 1, astl_min_, astl) << "mm^2; 取后者" << endl;
    astl = astl_min_;
  }
  // The shear is ignored: no shear ties.
  report_ << " Asv/s=" << widened(9, 3, 0.0f) << "; Ast1/s=" << widened(9, 3, ast1_s_)
          << "mm^2/mm; AstL=" << widened(9, 1, astl) << "mm^2" << endl;
  return true;
}

// Step 15 item 4: the ties under shear and torsion, the two side walls 2t as the web
// (formulas 6.4.8-2 and 6.4.8-3 with αh Wt, 6.4.10).
bool Box604::ties_with_shear() {
  beta_t();
  const float vn = 1000.0f * std::fabs(v_.V);
  const float web = 2.0f * real(t_);
  const float concrete = v_.KJZ == 1 ? 1.75f / (lambda_ + 1.0f) : 0.7f;
  float asv_s = (vn - concrete * (1.5f - beta_t_) * ft_ * web * real(h0_)) / (fyv_ * real(h0_));
  if (v_.KJZ == 1) {
    book_ << R"($\frac{nA_{sv1}}{s}\geq\frac{V-\frac{1.75}{\lambda+1}(1.5-\beta_t)f_tbh_0}{f_{yv}h_0}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(11, 1, 1000.0f * v_.V) << R"(-\frac{1.75}{)" << widened(4, 2, lambda_)
          << "+1}(1.5-" << widened(5, 3, beta_t_) << R"()\times)" << widened(4, 2, ft_) << R"(\times)" << I(4, 2 * t_)
          << R"(\times)" << I(4, h0_) << "}{" << widened(4, 0, fyv_) << R"(\times)" << I(4, h0_)
          << "}=" << widened(7, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
  } else {
    book_ << R"($\frac{nA_{sv1}}{s}\geq\frac{V-0.7(1.5-\beta_t)f_tbh_0}{f_{yv}h_0}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(11, 1, 1000.0f * v_.V) << "-0.7(1.5-" << widened(5, 3, beta_t_)
          << R"()\times)" << widened(4, 2, ft_) << R"(\times)" << I(4, 2 * t_) << R"(\times)" << I(4, h0_) << "}{"
          << widened(4, 0, fyv_) << R"(\times)" << I(4, h0_) << "}=" << widened(7, 3, asv_s) << R"(mm^2/mm$\\[9pt])"
          << endl;
  }
  // Mended: a negative demand lowered the total quantity (unsafe), and the shear ties
  // were spread over two legs whatever n.
  if (asv_s < 0.0f) {
    asv_s = 0.0f;
    book_ << R"(取$\frac{nA_{sv1}}{s}=0mm^2/mm$\\[9pt])" << endl;
  }
  const float asv1_s = asv_s / real(n_);
  book_ << "采用" << I(2, n_) << R"(肢箍,\ 则$\frac{A_{sv1}}{ns}\geq)" << widened(5, 3, asv1_s) << R"(mm^2/mm$\\[9pt])"
        << endl;
  const float td = v_.T * 1.0e6f - 0.35f * beta_t_ * ft_ * alpha_h_ * wt_;
  ast1_s_ = td / (1.2f * std::sqrt(v_.ZETA) * fyv_ * acor_);
  book_ << R"($\frac{A_{st1}}{s}\geq\frac{T-0.35\beta_tf_t\alpha_hW_t}{1.2\sqrt{\zeta}f_{yv}A_{cor}}$\\[9pt])" << endl;
  book_ << R"(\indent$=\frac{)" << widened(7, 2, v_.T) << R"(\times10^6-0.35\times)" << widened(5, 3, beta_t_)
        << R"(\times)" << widened(4, 2, ft_) << R"(\times)" << widened(5, 3, alpha_h_) << R"(\times)"
        << widened(7, 2, wt_ / 1.0e6f) << R"(\times10^6}{1.2\sqrt{)" << widened(3, 1, v_.ZETA) << R"(}\times)"
        << widened(4, 0, fyv_) << R"(\times)" << widened(11, 0, acor_) << "}=" << widened(5, 3, ast1_s_)
        << R"(mm^2/mm$\\[9pt])" << endl;
  if (td <= 0.0f) {
    ast1_s_ = 0.0f;
    covered_by_concrete();
  }
  book_ << R"(④选配箍筋\\[9pt])" << endl;
  report_ << " Asv/s=" << widened(9, 3, asv_s) << " Ast1/s=" << widened(6, 3, ast1_s_) << "mm^2/mm" << endl;
  float sigma = asv1_s + ast1_s_;
  book_ << R"($\frac{A_{sv1}}{s}+\frac{A_{st1}}{s}=)" << widened(5, 3, asv1_s) << "+" << widened(5, 3, ast1_s_) << "="
        << widened(5, 3, sigma) << R"(mm^2/mm$\\[9pt])" << endl;
  // Mended: the quantity of one leg was compared with ρsv,min (a ratio); it is held to
  // ρsv,min b/n, the share of one leg of the least tie ratio (9.2.10), the value that
  // the line before prints.
  const float least = rho_sv_min_ * real(b_) / real(n_);
  book_ << R"($\rho_{sv,min}\frac{b}{n}=)" << widened(7, 5, rho_sv_min_) << R"(\times\frac{)" << I(4, b_) << "}{"
        << I(2, n_) << "}=" << widened(5, 3, least) << R"(mm^2/mm$\\[9pt])" << endl;
  if (sigma >= least) {
    book_ << R"($\frac{A_{sv1}}{s}+\frac{A_{st1}}{s}\geq\rho_{sv,min}\frac{b}{n}$\\[9pt])" << endl;
  } else {
    book_ << R"($\frac{A_{sv1}}{s}+\frac{A_{st1}}{s}<\rho_{sv,min}\frac{b}{n}$\\[9pt])" << endl;
    sigma = least;
    book_ << R"(取$\frac{A_{sv1}}{s}+\frac{A_{st1}}{s}=)" << widened(5, 3, sigma) << R"(mm^2/mm$\\[9pt])" << endl;
  }
  if (v_.IDG == 7) {
    book_ << R"($\phi 6.5mm$,\ 单肢箍面积$A_{st1}=)" << widened(5, 1, ast1_) << R"(\ mm^2$\ ，则:)" << endl;
  } else {
    book_ << R"($\phi)" << I(2, v_.IDG) << R"($单肢箍面积$A_{st1}=)" << widened(5, 1, ast1_) << R"(\ mm^2$\ ，则:)"
          << endl;
  }
  const float st = ast1_ / sigma;
  book_ << R"($s\leq\frac{)" << widened(5, 1, ast1_) << "}{" << widened(5, 3, sigma) << "}=" << widened(5, 1, st)
        << R"(mm$\\[9pt])" << endl;
  report_ << " 单肢箍面积=" << widened(5, 1, ast1_) << "; 计算出箍筋间距St=" << widened(6, 1, st) << "mm" << endl;
  if (spacing_too_small(st)) return false;
  s_ = tie_spacing(st);
  book_ << "取$s=" << I(3, s_) << R"(\ mm$\\[9pt])" << endl;
  return true;
}

bool Box604::ties() {
  book_ << R"(③剪扭箍筋计算\\[9pt])" << endl;
  book_ << R"(判断是否考虑剪扭相互影响\\[9pt])" << endl;
  const bool designed = shear_counts_ ? ties_with_shear() : ties_shear_ignored();
  if (!designed) return false;
  WDialogPutString(dlg108::kTieLine, squeezed(Line() << "采用的箍筋间距s=" << I(3, s_) << "mm", 2));
  return true;
}

// Step 17: the verdicts on the tie ratio and the torsion-bar ratio.
void Box604::verdicts() {
  if (v_.IDG == 7) {
    report_ << " 采用箍筋间距s=" << I(4, s_) << "mm;" << I(2, n_)
            << "肢；直径6.5mm;纵筋截面积AstL=" << widened(8, 1, astl_) << "mm^2" << endl;
  } else {
    report_ << " 采用箍筋间距s=" << I(4, s_) << "mm;" << I(2, n_) << "肢；直径" << I(2, v_.IDG)
            << "mm;纵筋截面积AstL=" << widened(8, 1, astl_) << "mm^2" << endl;
  }
  WDialogPutString(dlg108::kTieLine, squeezed(Line() << "采用箍筋间距s=" << I(4, s_)
                                                     << "mm;算得纵筋截面积AstL=" << widened(7, 1, astl_) << "mm^2",
                                              2));
  const float rho_sv = real(n_) * ast1_ / (real(s_) * real(b_));
  const int against_least = tie_ratio_against_least(n_, ast1_, b_, s_, ft_, fyv_);
  if (against_least < 0) {
    const std::string text = Line() << "错误！ρsv=" << widened(6, 3, 100.0f * rho_sv)
                                    << "%;ρsv,min=" << widened(6, 3, 100.0f * rho_sv_min_) << "%,不满足配箍率要求!";
    report_ << " " << text << endl;
    WDialogPutString(dlg::kResult3, squeezed(text, 0));
  } else {
    const char* above = tie_ratio_sign(against_least, 100.0f * rho_sv, 100.0f * rho_sv_min_);
    report_ << " ρsv=" << widened(6, 3, 100.0f * rho_sv) << above << widened(6, 3, 100.0f * rho_sv_min_)
            << "%,满足配箍率要求!" << endl;
    WDialogPutString(dlg::kResult3, squeezed(Line() << "ρsv=" << widened(5, 3, 100.0f * rho_sv) << above
                                                    << widened(5, 3, 100.0f * rho_sv_min_) << "%,满足配箍率要求!",
                                             0));
  }
  const float rho_tl = astl_ / (real(b_) * real(h_));
  if (rho_tl <= rho_tl_min_) {
    astl_ = rho_tl_min_ * real(b_) * real(h_);
    report_ << " 取AstL=ρtL,min×b×h=" << widened(6, 1, astl_) << "mm^2; ρtL,min=" << widened(6, 3, 100.0f * rho_tl_min_)
            << "%" << endl;
    WDialogPutString(dlg108::kBarLine, squeezed(Line() << "取AstL=ρtL,min×b×h=" << widened(6, 1, astl_)
                                                       << "mm^2;ρtL,min=" << widened(5, 3, 100.0f * rho_tl_min_) << "%",
                                                0));
  } else {
    const char* tl_sign = print_alike(3, 100.0f * rho_tl, 100.0f * rho_tl_min_) ? "%≥ρtL,min=" : "%＞ρtL,min=";
    report_ << " ρtL=" << widened(6, 3, 100.0f * rho_tl) << tl_sign << widened(6, 3, 100.0f * rho_tl_min_)
            << "%,满足配筋率要求!" << endl;
    WDialogPutString(dlg108::kBarLine, squeezed(Line() << "ρtL=" << widened(5, 3, 100.0f * rho_tl) << tl_sign
                                                       << widened(5, 3, 100.0f * rho_tl_min_) << "%,满足配筋率要求!",
                                                0));
  }
}

// Step 18: the bending steel with the outer width b, and the steel of the tension face.
bool Box604::bending_steel() {
  book_ << R"(⑥抗弯纵向钢筋计算\\[9pt])" << endl;
  const float moment = std::fabs(v_.M);
  const float alpha_s = moment * 1.0e6f / (m_.alpha1 * fc_ * real(b_) * real(h0_) * real(h0_));
  book_ << R"(截面弹塑性抵抗矩系数，$\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}$)" << endl;
  if (v_.ICS > 50) {
    book_ << R"($=\frac{)" << widened(9, 2, moment) << R"(\times10^6}{)" << widened(5, 3, m_.alpha1) << R"(\times)"
          << widened(4, 1, fc_) << R"(\times)" << I(4, b_) << R"(\times)" << I(4, h0_)
          << "^2}=" << widened(8, 3, alpha_s) << R"($\\[9pt])" << endl;
  } else {
    book_ << R"($=\frac{)" << widened(9, 2, moment) << R"(\times10^6}{1\times)" << widened(4, 1, fc_) << R"(\times)"
          << I(4, b_) << R"(\times)" << I(4, h0_) << "^2}=" << widened(8, 3, alpha_s) << R"($\\[9pt])" << endl;
  }
  if (alpha_s > m_.alpha_smax) {
    // a box within the wall limits of its thickest wall (999): b ≤ 7t, h ≤ 8t
    const std::string words = beyond_section_words(v_.M, m_, v_.IA, v_.IDG, 7 * 999, 8 * 999);
    report_ << " ξ＞ξb, " << words << endl;
    book_ << R"($\alpha_s>\alpha_{s,max}=)" << widened(5, 3, m_.alpha_smax) << R"($,\ $\xi>\xi_b$,\ )" << words
          << R"(\\[9pt])" << endl;
    // Mended: the result lines were left blank; the stop is said there, as 603 says it.
    closing(dlg::kResult3, "ξ＞ξb, " + words);
    stopped_for_section_ = true;
    return false;
  }
  const float xi = 1.0f - std::sqrt(1.0f - 2.0f * alpha_s);
  const float as_bending = m_.alpha1 * xi * fc_ * real(b_) * real(h0_) / fy_;
  book_ << R"(相对界限受压区高度，$\xi=1-\sqrt{1-2\alpha_s}=)" << widened(6, 3, xi) << R"(<\xi_b=)"
        << widened(5, 3, m_.xib) << R"($\\[9pt])" << endl;
  if (v_.ICS > 50) {
    book_ << R"(受拉钢筋截面积，$A_s=\alpha_1\xi bh_0f_c/f_y=)" << widened(5, 3, m_.alpha1) << R"(\times)"
          << widened(5, 3, xi) << R"(\times)" << I(4, b_) << R"(\times)" << I(4, h0_) << R"(\times)"
          << widened(4, 1, fc_) << "/" << widened(4, 0, fy_) << "=" << widened(7, 1, as_bending) << R"(mm^2$\\[9pt])"
          << endl;
  } else {
    book_ << R"(受拉钢筋截面积，$A_s=\alpha_1\xi bh_0f_c/f_y=1.0\times)" << widened(5, 3, xi) << R"(\times)" << I(4, b_)
          << R"(\times)" << I(4, h0_) << R"(\times)" << widened(4, 1, fc_) << "/" << widened(4, 0, fy_) << "="
          << widened(7, 1, as_bending) << R"(mm^2$\\[9pt])" << endl;
  }
  // The least ratio of 8.5.1 on the box less its compression flange: the walls b h - (b -
  // 2t)(h - 2t) less the top wall beyond the two side walls, (b - 2t) t.
  const int inner = b_ - 2 * t_;
  const float area = real(b_) * real(h_) - real(inner) * real(h_ - 2 * t_) - real(inner) * real(t_);
  const float as = bending_steel_at_least(as_bending, ft_, fy_, area,
                                          Line() << "[" << I(4, b_) << "×" << I(4, h_) << "-" << I(4, inner) << "×"
                                                 << I(4, h_ - 2 * t_) << "-" << I(4, inner) << "×" << I(3, t_) << "]",
                                          Line() << "[" << I(4, b_) << R"(\times)" << I(4, h_) << "-" << I(4, inner)
                                                 << R"(\times)" << I(4, h_ - 2 * t_) << "-" << I(4, inner) << R"(\times)"
                                                 << I(3, t_) << "]");
  // Mended: the tension face took share × Astl while the book added half of the four
  // corner bars and the bars replaced Astl; the tension face takes share × Astl of the
  // bars required, in both files. Mended: the bars were four at the corners, up to the
  // whole side apart; they stand at most 200 mm and the shorter side apart (9.2.5).
  const float aside = as + share_ * astl_;
  const std::string unmet =
      torsion_bar_choice(room(), astl_, "扭转配", "总抗扭纵筋面积", "mm^2", &needs_);
  book_ << "截面受拉边纵筋面积$=" << widened(8, 1, as) << "+" << widened(5, 3, share_) << R"(\times)"
        << widened(8, 1, astl_) << "=" << widened(8, 1, aside) << R"(mm^2$\\[9pt])" << endl;
  report_ << " αs=" << widened(6, 3, alpha_s) << "; αsmax=" << widened(6, 3, m_.alpha_smax)
          << "; ξb=" << widened(6, 3, m_.xib) << endl;
  const float rho = 100.0f * as / (real(b_) * real(h0_));
  report_ << " 抗弯纵筋As=" << widened(7, 1, as) << "mm^2; α1=" << widened(5, 3, m_.alpha1)
          << "; ξ=" << widened(6, 3, xi) << "; ρ=" << widened(5, 3, rho) << "%" << endl;
  WDialogPutString(dlg108::kBarLine, bars_result(Line() << "抗弯纵筋As=" << widened(7, 1, as) << "mm^2;ξ="
                                                        << widened(5, 3, xi) << ";ρ=" << widened(5, 3, rho) << "%",
                                                 unmet, needs_, 1));
  report_ << " 截面受拉边纵筋面积=" << widened(8, 1, aside) << " mm^2" << endl;
  return true;
}

// The closing sequence of a stop: its text into its field (field 0: none), blanks in
// 1028, 1049 and 1050.
void Box604::closing(int field, const std::string& text) {
  WDialogPutString(dlg108::kTieLine, " ");
  WDialogPutString(dlg::kResult3, " ");
  WDialogPutString(dlg108::kBarLine, " ");
  if (field != 0) WDialogPutString(field, squeezed(text, 0));
}

void Box604::run() {
  b_ = v_.IB;
  h_ = v_.IH;
  t_ = v_.JTS;
  h0_ = v_.IH - v_.IA;
  hw_ = v_.IH - 2 * v_.JTS;
  n_ = v_.JZS;
  m_ = torsion_materials(v_.ICS, v_.ISS, v_.JSS);
  fc_ = m_.fc;
  ft_ = m_.ft;
  fy_ = m_.fy;
  fyv_ = m_.fyv;
  // Mended: αh = 2.5 t/bh is taken as 1.0 above 1.0 (6.4.6); a thick wall counted for
  // more than a solid section.
  alpha_h_ = std::min(2.5f * real(t_) / real(std::min(b_, h_)), 1.0f);
  // The column of Table 9.2.9: the shear against 0.7 ft b h0, the two side walls 2t
  // being the web.
  shear_above_table_ = 1000.0f * std::fabs(v_.V) > 0.7f * ft_ * 2.0f * real(t_) * real(h0_);
  // The axial force counts in compression only, capped at 0.3 fc A (6.4.14).
  if (v_.N > 0.0f) {
    const float area = real(b_) * real(h_) - real(b_ - 2 * t_) * real(h_ - 2 * t_);
    sigma_n_ = 0.07f * std::min(1000.0f * v_.N, 0.3f * fc_ * area) / (real(b_) * real(h0_));
  }
  heads();
  // Mended: a stop before the section verdict (walls beyond their limits, a torque below
  // the threshold with a shear above 0.35 ft (2t) h0) left 1026 as the dialog showed it,
  // blank after an edit and "等待计算" when the dialog had just been opened: one box gave
  // two results. The verdict line is blank until the section is checked.
  WDialogPutString(dlg::kResult2, " ");
  // Mended (GB 50010 8.2.1-1): any cover was taken; the design stops where one falls short
  // of its bar, with the c and the a that the bars need.
  // Mended: the c and a named were those of the outer cover alone, whatever the walls asked
  // at them (300 × 600, t 80, c 149, a 1: "应c≥12mm,a≥17mm", and at a 17 with c 149
  // "应取c≤12mm"); they are named with what mends the wall rules at once (the c that the
  // wall holds, the t, the sides), as the stop of the walls names it.
  if (!covers_hold(v_.IC, v_.IA, h_, v_.IDG)) {
    CoverNeeds larger;
    if (trial_) {
      stopped_at_walls_ = true;
    } else {
      const int c = std::max(v_.IC, cover_needs(h_, v_.IDG).c);
      const BoxMend m = mend_at_either_a({c, cover_a_named(v_.IC, h_, v_.IDG), t_, b_, h_});
      if (m.found) {
        larger = {.c = m.at.c, .a = m.at.a, .b = m.at.b, .h = m.at.h, .t = m.at.t, .c_most = m.c_most ? m.at.c : 0,
                  .idg = m.at.idg};
      }
    }
    closing(dlg::kResult, covers_unmet(v_.IC, v_.IA, h_, v_.IDG, {.t = t_, .b = b_}, larger));
    return finish();
  }
  if (!walls()) return finish();
  core();
  plastic_resistance();
  minimum_ratios();
  if (below_threshold()) return finish();
  height_ratio();
  if (!section_limit()) return finish();
  if (construction_check()) {
    if (detailing_only()) return finish();
    // Mended: with a moment the design went on and wrote over the verdict and the
    // detailing in 1028, 1049 and 1050; the verdict stays in the results.
    within_detailing_clause_designed();
  }
  if (!ties()) return finish();
  astl_ = torsion_bars(v_.ZETA, ast1_s_, ucor_, fyv_, fy_, {rho_tl_min_, b_, h_, astl_min_});
  WDialogPutString(dlg::kResult3, squeezed(Line() << "抗扭纵向钢筋截面积AstL=" << widened(9, 1, astl_) << "mm^2", 1));
  if (std::fabs(v_.M) < 0.1f) {
    // Mended: where no bars are chosen, the a that h0 was taken with was not held to them
    // (400 × 600, t 80, a 17, c 30, T 20, V 100: h0 583 while bars of 10 stand 35 mm in);
    // bars of the least diameter beyond a stop the design with the a that they need, as
    // 601's design does.
    const std::string unmet = least_bars_beyond_a(room());
    if (!unmet.empty()) {
      closing(dlg108::kTieLine, unmet);
      return finish();
    }
    verdicts();
  } else if (std::fabs(v_.M) > 0.1f) {
    bending_steel();
  }
  finish();
}

void Box604::finish() {
  if (!trial_) finish_files();
}

}  // namespace

void ZOQTORB(const DtVars& v) { Box604(v).run(); }

}  // namespace zoq

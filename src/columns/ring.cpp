// Module 216, annular columns: dialog routine GPDLRING of dialog 155, the second-order
// factor, the α search of the ring, the bars on the circle, and the registry row.
#include "columns/ring.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <span>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/circle_capacity.h"
#include "columns/circlebars.h"
#include "columns/common.h"
#include "columns/width_checks.h"
#include "columns/secondorder.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "shared/widening_fields.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog routine

namespace {

// A refusal of the read-back: the box and the count set to 1.
void refuse_ring(const std::string& text, int& ierr) {
  message_box(text, "错误！");
  ierr = 1;
}

// The two diameters and the cover. Mended: D1 ≥ D2 passed (a ring of no or negative
// area, divided by later), a blank a (read as -999) passed the check of a = 0, and the
// bar circle was not kept inside the wall.
void check_diameters(RingVars& v, int& ierr) { check_ring_diameters(v.D1, v.D2, ierr); }
void check_outer_diameter(RingVars& v, int& ierr) {
  if (!size_accepted("D2", v.D2, 9999)) ierr = 1;
}
void check_ring_cover(RingVars& v, int& ierr) {
  if (!cover_accepted(v.a)) ierr = 1;
}
void check_cover_in_wall(RingVars& v, int& ierr) {
  if (v.a > 0 && v.D1 < v.D2 && 2LL * v.a >= static_cast<long long>(v.D2) - v.D1) {
    refuse_ring("钢筋中心至混凝土近边距离不能大于等于壁厚 (D2-D1)/2 ！", ierr);
  }
}

// The values that the records of the input data file could not keep: one row a
// message, each over its field.
void check_widths(FieldTable<RingVars>& t, int module) {
  using V = RingVars;
  // Mended: a cover of a metre and more passed within a thick wall (the file keeps six
  // digits), but the brief report writes a in three digits and printed it as asterisks.
  t.check({dlg155::kA}, [](V& v, int& ierr) {
    if (v.a > 999) refuse_ring("输入的 a 不能大于允许值 999 mm！", ierr);
  });
  check_length_and_forces(t, dlg155::kLc, dlg155::kN, dlg155::kM2, module == 217 ? dlg155::kM1Check : dlg155::kM1);
}

// Mended: a real is calculated as the input data file keeps it (F12.2), so that the
// dialog opened again gives the same result: 209.441 is taken as 209.44. A value that the
// file would keep as 0 while it is none (1e-6) came back as 0 after reopening and was
// calculated otherwise: where 0 is a value of its own, such a value is refused.
std::function<void(RingVars&, int&)> kept(float RingVars::*m, const char* too_small) {
  return [m, too_small](RingVars& v, int& ierr) {
    if (too_small != nullptr && !kept_by_file(2, v.*m)) refuse_ring(too_small, ierr);
    v.*m = as_kept(2, v.*m);
  };
}

const Choice<int> kRingConcreteChoice{STCOMBCC, GTCOMBCC, kShortConcreteGradeList, 3, 6, 1};
const Choice<int> kRingSteelChoice{STCOMBJQ, GTCOMBJQ, kBarGradeList, 3, 3, 2};
const Choice<float> kRingRatioChoice{STCOMBPJL, GETCMPJL, kRatioList, 4, 18, 1};

// The fields of dialog 155 for module 216 (or the check 217, which takes M1 in a field
// of its own and keeps the ratio apart), in the order they are read back. The input data
// file keeps a, the diameters, the grades, the seismic flag, Lc and the ratio on its
// first record, the forces on its second.
FieldTable<RingVars> table155(int module, const char* file) {
  using V = RingVars;
  FieldTable<V> t(file);
  t.integer(dlg155::kD2, &V::D2, I_(6), "D2").at(1, 1).preset(400);
  t.integer(dlg155::kD1, &V::D1, I_(6), "D1").at(1, 2).preset(280);
  t.check({dlg155::kD1, dlg155::kD2}, check_diameters);
  t.check({dlg155::kD2}, check_outer_diameter);
  t.integer(dlg155::kA, &V::a, I_(6), "a").at(1, 0).preset(30);
  t.check({dlg155::kA}, check_ring_cover);
  t.check({dlg155::kA, dlg155::kD1, dlg155::kD2}, check_cover_in_wall);
  t.integer(dlg155::kLc, &V::Lc, I_(8), "Lc").at(1, 6).preset(3000)
      .file_at_least(1, "柱高度 Lc 有误！", "严重错误!")
      .at_least(1, "柱高度不能是 0 ！");
  t.real(dlg155::kN, &V::N, F_(12, 2), "N", "(F11.2)").at(2, 0).preset(500.0, "(F7.2)");
  t.check({dlg155::kN}, kept(&V::N, nullptr));
  t.check({dlg155::kN}, [](V& v, int& ierr) {
    if (!(v.N >= 0.001f)) refuse_ring("偏心受力环形截面柱不能用于受拉柱计算！", ierr);
  });
  if (module == 217) {
    t.real(dlg155::kM1Check, &V::M1, F_(12, 2), "M1", "(F11.1)").at(2, 2);
    t.real(dlg155::kM2, &V::M2, F_(12, 2), "M2", "(F11.2)").at(2, 1).preset(72.0, "(F7.2)");
  } else {
    t.real(dlg155::kM2, &V::M2, F_(12, 2), "M2", "(F11.2)").at(2, 1).preset(72.0, "(F7.2)");
    t.check({dlg155::kM2}, kept(&V::M2, nullptr));
    // Mended (GB 50010 6.2.3): a negative M2 was refused as "M2 不能为 0！"; M2 is the end
    // moment of the larger absolute value, which the sign of M1 is taken against.
    t.ends_if({dlg155::kM2}, [](V& v, int& ierr) {
      if (v.M2 >= 0.01f) return false;
      message_box(v.M2 < 0.0f ? "M2 为绝对值较大端的弯矩，不能小于 0 ！" : "M2 不能为 0！", "错误！");
      ++ierr;
      return true;
    });
    t.real(dlg155::kM1, &V::M1, F_(12, 2), "M1", "(F11.2)").at(2, 2);
    t.check({dlg155::kM1}, kept(&V::M1, "输入的 M1 太小！"));
    // Mended: M1 is the end moment of the smaller absolute value (GB 50010 6.2.3); a
    // larger one (or a field that is no number, read as -999) gave M1/M2 beyond its lines.
    t.check({dlg155::kM1, dlg155::kM2}, [](V& v, int& ierr) {
      if (!(std::fabs(v.M1) <= v.M2)) refuse_ring("M1 的绝对值不能大于 M2 ！", ierr);
    });
  }
  t.grade(dlg155::kConcrete, &V::CC, I_(6), "CC", kRingConcreteChoice).at(1, 3);
  t.informs([](const V& v) { note_concrete_grade(v.CC); });
  t.grade(dlg155::kSteel, &V::JS, I_(6), "JS", kRingSteelChoice).at(1, 4);
  t.check({dlg155::kConcrete, dlg155::kSteel}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.CC, v.JS)) ierr = 1;
  });
  t.control(
       dlg155::kSeismic, &V::KDZ, I_(6), "KDZ",
       [](const V& v) {
         if (v.KDZ == 1) WDialogPutCheckBox(dlg155::kSeismic, 1);
         if (v.KDZ == 0) WDialogPutCheckBox(dlg155::kSeismic, 0);
       },
       [](V& v) { WDialogGetCheckBox(dlg155::kSeismic, v.KDZ); })
      .at(1, 5)
      .otherwise([](const V&) { WDialogPutCheckBox(dlg155::kSeismic, 0); });
  t.grade(dlg155::kRatio, &V::ratio, F_(9, 4), "ratio", kRingRatioChoice).at(1, 7);
  if (module == 217) t.reads([](V& v) { v.ratio = 0.005f; });
  check_widths(t, module);
  t.note(" 这是ZOQ屏幕交互输入形成的输入数据文件").without_name_lines();
  return t;
}

const FieldTable<RingVars>& fields155(int module) {
  static const FieldTable<RingVars> t216 = table155(216, "zoq-0216.TXT");
  static const FieldTable<RingVars> t217 = table155(217, "zoq-0217.TXT");
  return module == 217 ? t217 : t216;
}

void preview(const RingVars& v) {
  WDialogSelect(155);
  IGrSelect(3, dlg::kPreview);
  DBCIRCLE(v.D1, v.D2);
}

}  // namespace

void GPDLRING(DialogContext& c, RingVars& v) {
  v.a = 40;
  const FieldTable<RingVars>& fields = fields155(c.module);
  const bool from_file = fields.open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      preview(v);
    } else {
      v.KDZ = 0;
    }
    return;
  }
  if (fields.read_back(c, v)) preview(v);
}

// ------------------------------------------------------------------ the calculation

namespace {

constexpr float kRingPi = 3.1415925f;

// The bars of the circle: diameters and the area of one bar (the last is 1256.1).
constexpr int kRingDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
constexpr float kRingBarAreas[] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f, 490.9f, 615.8f, 804.3f, 1017.9f, 1256.1f};
constexpr int kAllRingBars = static_cast<int>(std::size(kRingDiameters));

// The α search ends at the latest after this many trials.
constexpr int kMostTrials = 100;
// ... and when the resistance of a trial lies this near the force.
constexpr float kForceTolerance = 0.001f;

// fy of the bars (the dialog offers 335, 400 and 500).
float ring_fy(int grade) {
  if (grade < 400) return 300.0f;
  if (grade <= 405) return 360.0f;
  return 435.0f;
}

struct Ring {
  float fc = 0;
  float fy = 0;
  float alpha1 = 1.0f;
  float r2 = 0, r1 = 0, rs = 0;
  float area = 0;
  float gamma = 1.0f;    // γRE of a seismic design, else 1
  float nn = 0;          // the force of the static problem, γRE N, in newtons
  float m1 = 0, m2 = 0;  // the end moments after γRE, kN·m
  float rho_min = 0;     // the minimum ratio of all bars, a fraction (at least Table 8.5.1's)
  float ratio = 0;       // the dialog's, per cent
};

void input_lines(const RingVars& v, float lc) {
  Unit& book = calc_book();
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$D_2=" << I(5, v.D2) << R"(mm,\ D_1=)" << I(5, v.D1) << R"(mm,\ a_s=)" << I(3, v.a) << R"(mm$,\ 混凝土C)"
       << I(2, v.CC) << R"(,\ 钢筋)" << I(3, v.JS) << R"($MPa$\\[9pt])" << endl;
  book << "$l_c=" << widened(7, 2, lc) << R"(m,\ N=)" << widened(12, 2, v.N) << R"(kN,\ M_{x2}=)" << widened(11, 2, v.M2)
       << R"(,\ M_{y2}=)" << widened(11, 2, v.M1) << R"(kN\bullet m$\\[9pt])" << endl;
}

// The target ratio and, with seismic design, the axial ratio nE = N/(fc A).
float target_ratio_lines(const RingVars& v, const Ring& g) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float ne = 0.0f;
  if (v.KDZ > 0) {
    ne = 1000.0f * v.N / (g.fc * g.area);
    report << " 抗震设计。目标最小配筋率ρ=" << widened(7, 2, v.ratio) << "%, n=N/(Fc×A)=" << widened(12, 1, g.nn) << "/("
           << widened(5, 1, g.fc) << "×" << widened(12, 0, g.area) << ")=" << widened(6, 3, ne) << endl;
    book << R"(抗震设计。目标最小配筋率$\rho=)" << widened(7, 2, v.ratio) << R"(\%$\\[9pt])" << endl;
    book << "$n=N/(f_cA)=" << widened(12, 1, g.nn) << "/(" << widened(5, 1, g.fc) << R"(\times)" << widened(12, 0, g.area) << ")="
         << widened(6, 3, ne) << R"($\\[9pt])" << endl;
  } else if (v.KDZ == 0) {
    report << " 非抗震设计。目标最小配筋率ρ=" << widened(7, 2, v.ratio) << "%" << endl;
    book << R"(非抗震设计。目标最小配筋率$\rho=)" << widened(7, 2, v.ratio) << R"(\% $\\[9pt])" << endl;
  }
  return ne;
}

// γRE on the end moments and on N.
// Mended (GB 50010 11.1.6): S ≤ R/γRE is solved as the static problem γRE S ≤ R, the
// force multiplied by γRE as well as the moments, as the circular check 215 does; the
// moments alone were multiplied and N kept whole, which at a low axial ratio credits the
// ring with more moment than it carries. The second-order factor stays that of the actual
// forces (6.2.4: ζc of N).
void seismic_actions(float ne, const RingVars& v, Ring& g) {
  g.gamma = seismic_factor(ne);
  scaled_moments_heading();
  g.m1 = g.gamma * g.m1;
  g.m2 = g.gamma * g.m2;
  brief_report() << " Mx2=" << widened(11, 2, g.m2) << ", Mx1=" << widened(11, 2, g.m1) << "kN·m" << endl;
  calc_book() << "$M_{x2}=" << widened(11, 2, g.m2) << R"(,\ M_{x1}=)" << widened(11, 2, g.m1) << R"(kN\bullet m$\\[9pt])" << endl;
  scaled_force_line(g.gamma, v.N);
  static_problem_follows();
  g.nn = 1000.0f * (g.gamma * v.N);
}

struct RingSearch {
  bool found = false;
  float alpha = 0;
  float rn = 0;  // the resistance of the last trial
};

// Mended: the search kept its two ends at 0.1 and 0.55 and moved halfway towards one of
// them at every step, so it swung back and forth, ended after ten trials and designed
// with an α whose resistance lay far from the force. It is now a bisection whose ends
// follow the trials, to |n1 − n1b| < 0.001, capped at 100 trials.
RingSearch search_alpha(float x, float n1b) {
  Unit& report = brief_report();
  float lo = 0.1f;
  float hi = 0.55f;
  RingSearch out;
  out.alpha = (lo + hi) / 2.0f;
  out.rn = GETRN1(out.alpha, x);
  report << " α3=" << widened(7, 4, out.alpha) << "，RN3=" << widened(16, 4, out.rn) << endl;
  for (int k = 1; std::fabs(out.rn - n1b) >= kForceTolerance; ++k) {
    if (k >= kMostTrials) return out;
    if (out.rn > n1b) {
      hi = out.alpha;
    } else {
      lo = out.alpha;
    }
    out.alpha = (lo + hi) / 2.0f;
    out.rn = GETRN1(out.alpha, x);
    report << " α3=" << widened(7, 4, out.alpha) << "，RN3=" << widened(16, 4, out.rn) << endl;
  }
  out.found = true;
  return out;
}

// The mechanical ratio s1 of the bars for α.
float mechanical_ratio(float alpha, float x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // πα takes 3.14156 here, while the lines print 3.1416.
  const float pa = 3.14156f * alpha;
  const float s = std::sin(pa);
  const float pa15 = 1.5f * pa;
  const float s15 = std::sin(pa15);
  const float kpi = kRingPi * (2.5f * alpha - 1.0f);
  const float sum = s + s15;
  report << " πα=3.1416×" << widened(5, 3, alpha) << "=" << widened(6, 3, pa) << ",sin(πα)=" << widened(6, 3, s) << endl;
  report << " 1.5πα=1.5×" << widened(5, 3, pa) << "=" << widened(6, 3, pa15) << ",sin(1.5πα)=" << widened(6, 3, s15) << endl;
  report << " π(2.5α-1)=" << widened(9, 3, kpi) << ", sin(πα)+sin(1.5πα)=" << widened(6, 3, sum) << endl;
  report << " s1=(sin(πα)-πα×ei/rs)/{π(2.5α-1)×ei/rs-[sin(πα)+sin(1.5πα)]}" << endl;
  book << R"($\alpha=)" << widened(6, 3, alpha) << R"(,\ \pi \alpha=3.1416\times)" << widened(5, 3, alpha) << "=" << widened(6, 3, pa)
       << R"(,\ sin\pi \alpha=)" << widened(6, 3, s) << R"($\\[9pt])" << endl;
  book << R"($1.5\pi \alpha=1.5\times)" << widened(5, 3, pa) << "=" << widened(6, 3, pa15) << R"(,\ sin1.5\pi \alpha=)"
       << widened(6, 3, s15) << R"($\\[9pt])" << endl;
  book << R"($\pi (2.5\alpha-1)=)" << widened(9, 3, kpi) << R"(,\ sin\pi \alpha+sin1.5\pi \alpha=)" << widened(6, 3, sum)
       << R"($\\[9pt])" << endl;
  const float s1 = (s - pa * x) / (kpi * x - sum);
  book << R"($s_1=\frac{sin\pi \alpha-\pi \alpha e_i/r_s}{\pi (2.5\alpha-1)e_i/r_s-)"
       << R"((\ sin\pi \alpha+sin1.5\pi \alpha)}=\frac{)" << widened(6, 3, s) << "-" << widened(6, 3, pa) << R"(\times)"
       << widened(7, 3, x) << "}{" << widened(9, 3, kpi) << R"(\times)" << widened(7, 3, x) << "-" << widened(6, 3, sum) << "}=" << widened(6, 3, s1)
       << R"($\\[9pt])" << endl;
  report << " =(" << widened(6, 3, s) << "-" << widened(6, 3, pa) << "×" << widened(7, 3, x) << ")/{" << widened(9, 3, kpi) << "×"
         << widened(7, 3, x) << "-" << widened(6, 3, sum) << "}=" << widened(6, 3, s1) << endl;
  return s1;
}

// The area of the bars from s1 (step 17), raised to the target ratio.
float steel_area(const Ring& g, float alpha, float s1) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float as = s1 * g.fc * g.area / g.fy;
  report << " As=s1×Fc×Ac/Fy=" << widened(5, 3, s1) << "×" << widened(5, 2, g.fc) << "×" << widened(9, 1, g.area) << "/"
         << widened(5, 1, g.fy) << "=" << widened(9, 1, as) << "mm^2" << endl;
  book << R"($A_s=s_1f_cA_c/f_y=)" << widened(5, 3, s1) << R"(\times)" << widened(5, 2, g.fc) << R"(\times)" << widened(9, 1, g.area)
       << "/" << widened(5, 1, g.fy) << "=" << widened(9, 1, as) << R"(mm^2$\\[9pt])" << endl;
  const float rho_min = g.rho_min;
  const float a_min = g.area * rho_min;
  if (as < a_min) {
    least_ratio_line(100.0f * rho_min, g.ratio);
    as = a_min;
    book << R"($\alpha=)" << widened(5, 3, alpha) << R"($,\ 按最小配筋率取$A_s=)" << widened(9, 1, as) << R"(mm^2$\\[9pt])"
         << endl;
    report << " α=" << widened(5, 3, alpha) << ",按最小配筋率取As=" << widened(9, 1, as) << "mm^2" << endl;
  }
  return as;
}

// The section as Appendix E.0.3 takes it.
CircleSection appendix_section(const Ring& g) {
  CircleSection c;
  c.ring = true;
  c.r = g.r2;
  c.r1 = g.r1;
  c.rs = g.rs;
  c.area = g.area;
  c.alpha1 = g.alpha1;
  c.fc = g.fc;
  c.fy = g.fy;
  return c;
}

// The cover of the bars to the inner face of the wall: twice the distance of their centres
// from it, D2 − D1 − 2a (mm), an integer where the wall may be half a millimetre.
int inner_twice(const RingVars& v) { return v.D2 - v.D1 - 2 * v.a; }

// GB 50010 8.2.1-1 on the inner face: a bar of d mm keeps a cover (D2 − D1)/2 − a − d/2 of
// d at least there.
bool inner_fits(const RingVars& v, int d) {
  return cover_holds(0.5f * static_cast<float>(inner_twice(v)), static_cast<float>(d));
}

// How many of the listed bars (the first ones) fit the cover of both faces.
int ring_fitting_count(const RingVars& v) {
  int n = 0;
  while (n < kAllRingBars && cover_fits(v.a, kRingDiameters[n]) && inner_fits(v, kRingDiameters[n])) ++n;
  return n;
}

// The line of a design whose bars of d mm do not fit the inner face, before it takes bars
// of at most `largest` mm instead (more of them).
void inner_fitting_bars_line(const RingVars& v, int d, int largest) {
  const float inner = 0.5f * static_cast<float>(inner_twice(v));
  calc_book() << "纵筋直径" << I(2, d) << R"(mm时内侧保护层厚度$(D_2-D_1)/2-a-d/2<d$(GB50010-2010第8.2.1条,\ $(D_2-D_1)/2-a=)"
              << widened(5, 1, inner) << R"(mm$),\ 改用直径不大于)" << I(2, largest) << R"(mm的钢筋\\[9pt])" << endl;
  brief_report() << " 纵筋直径" << I(2, d) << "mm时内侧保护层厚度(D2-D1)/2-a-d/2＜d(GB50010-2010第8.2.1条, (D2-D1)/2-a="
                 << widened(5, 1, inner) << "mm), 改用直径不大于" << I(2, largest) << "mm的钢筋" << endl;
}

// The line of bars of d mm short of the outer cover of GB 50010 8.2.1-1 (a − d/2 < d) in a
// ring, naming what the bars need of both faces (`need`, `book_need`).
void outer_cover_line(const RingVars& v, int d, const std::string& need, const std::string& book_need) {
  const float half = 0.5f * static_cast<float>(d);
  calc_book() << "纵筋直径$d=" << I(2, d) << R"(mm$,\ 保护层厚度$a-d/2=)" << I(3, v.a) << "-" << widened(4, 1, half) << "="
              << widened(5, 1, static_cast<float>(v.a) - half) << R"(mm<d$,\ 不满足GB50010-2010第8.2.1条,\ )" << book_need
              << R"(\\[9pt])" << endl;
  brief_report() << " 纵筋直径d=" << I(2, d) << "mm, 保护层厚度a-d/2=" << I(3, v.a) << "-" << widened(4, 1, half) << "="
                 << widened(5, 1, static_cast<float>(v.a) - half) << "mm＜d, 不满足GB50010-2010第8.2.1条, " << need << endl;
}

// Bars of d mm that do not fit the cover of GB 50010 8.2.1-1 on the outer face (a − d/2) or
// the inner one ((D2 − D1)/2 − a − d/2): a line in both files for each face that falls
// short, naming the cover, the clause and what the bars need of both faces, and the words of
// a result line: those of cover_not_met where the outer face alone falls short and the a it
// needs keeps 1.5 d to the inner face; else an a that leaves 1.5 d to both faces, or, where
// none does, a thicker wall. Nothing written and "" where both fit.
std::string ring_cover_not_met(const RingVars& v, int d) {
  const int least_a = cover_needs(d);
  const bool outer = !cover_fits(v.a, d);
  const bool inner = !inner_fits(v, d);
  // Mended: the outer face's a was named alone where that a leaves the inner face short
  // (D2 400, D1 300, a 30, bars of 22: a 33 leaves 17 − 11 = 6 mm inside).
  if (!inner && (!outer || inner_twice(v) - 2 * (least_a - v.a) >= 3 * d)) return cover_not_met(v.a, d);
  const int most_a = v.D2 - v.D1 - 3 * d >= 0 ? (v.D2 - v.D1 - 3 * d) / 2 : -1;
  // What the bars need: the a of the outer face where it falls short, then an a at most
  // that leaves 1.5 d to the inner face, or, where none leaves 1.5 d to both faces, the
  // wall that does at the a the bars then take: t ≥ a + 1.5 d (up to the whole millimetre),
  // with the a named where the outer face falls short, else the a given.
  // Mended: the wall was that of the least a where the a given was larger (a 62, bars of
  // 28: 84 mm named, 62 + 42 = 104 needed).
  const std::string least = std::to_string(least_a);
  const std::string most = std::to_string(most_a);
  const std::string wall = std::to_string((2 * (outer ? least_a : v.a) + 3 * d + 1) / 2);
  const bool an_a = most_a >= least_a;
  std::string need;
  std::string book_need;
  if (outer) {
    need = "需a≥" + least + (an_a ? "mm且a≤" + most : "mm且壁厚≥" + wall) + "mm";
    book_need = R"(需$a\geq)" + least + (an_a ? R"(mm$且$a\leq)" + most : R"(mm$且壁厚$(D_2-D_1)/2\geq)" + wall) + "mm$";
    outer_cover_line(v, d, need, book_need);
  } else {
    need = an_a ? "需a≤" + most + "mm" : "需壁厚≥" + wall + "mm";
    book_need = an_a ? R"(需$a\leq)" + most + "mm$" : R"(需壁厚$(D_2-D_1)/2\geq)" + wall + "mm$";
  }
  if (!inner) return "保护层厚度<d,不满足8.2.1条," + need;
  const float half = 0.5f * static_cast<float>(d);
  const float inside = 0.5f * static_cast<float>(inner_twice(v));
  calc_book() << "纵筋直径$d=" << I(2, d) << R"(mm$,\ 内侧保护层厚度$(D_2-D_1)/2-a-d/2=)" << widened(5, 1, inside) << "-"
              << widened(4, 1, half) << "=" << widened(5, 1, inside - half) << R"(mm<d$,\ 不满足GB50010-2010第8.2.1条,\ )"
              << book_need << R"(\\[9pt])" << endl;
  brief_report() << " 纵筋直径d=" << I(2, d) << "mm, 内侧保护层厚度(D2-D1)/2-a-d/2=" << widened(5, 1, inside) << "-"
                 << widened(4, 1, half) << "=" << widened(5, 1, inside - half) << "mm＜d, 不满足GB50010-2010第8.2.1条, " << need
                 << endl;
  return (outer ? "内外侧保护层厚度<d,不满足8.2.1条," : "内侧保护层厚度<d,不满足8.2.1条,") + need;
}

// The bars for the area `as` (0 or more): the count of the circle, the first listed bar
// that gives the area per bar, then the target ratio. False when no bar can be chosen
// (its lines and the result written, both files closed).
// Mended: a circle of more than 99 bars printed its count as asterisks; the fields of the
// count widen just enough.
bool choose_bars(const Ring& g, const RingVars& v, float as, CircleBars& bars, BarsRules rules) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int listed = rules.listed;
  const float rho_min = g.rho_min;
  const float a_min = g.area * rho_min;
  int nbar = IFDNBAR(v.D2, 40.0f);
  book << "试配的纵筋根数Nbar=" << N(2, nbar) << R"(\\[9pt])" << endl;
  report << " 试配的纵筋根数 NBAR=" << N(2, nbar) << endl;
  const std::span<const int> diameters = std::span<const int>(kRingDiameters).first(static_cast<std::size_t>(listed));
  const std::span<const float> areas = std::span<const float>(kRingBarAreas).first(static_cast<std::size_t>(listed));
  // Where a bar thicker than those listed (those that fit a) would give the area per bar
  // at this count: the line that says so before more bars are taken.
  const auto thicker = [&](float per_bar) {
    if (listed >= kAllRingBars || !(per_bar > areas.back())) return;
    const float* at = std::find_if(std::begin(kRingBarAreas), std::end(kRingBarAreas), [&](float a) { return !(a < per_bar); });
    const int d = at != std::end(kRingBarAreas) ? kRingDiameters[at - std::begin(kRingBarAreas)] : kRingDiameters[kAllRingBars - 1];
    // The face that sets the largest bar: the inner one where the next bar fits the outer.
    if (cover_fits(v.a, kRingDiameters[listed])) {
      inner_fitting_bars_line(v, d, diameters.back());
    } else {
      fitting_bars_line(v.a, d, diameters.back());
    }
  };
  float per_bar = as / static_cast<float>(nbar);
  thicker(per_bar);
  int d = 0;
  float provided = 0.0f;
  bool chosen = FDASD1T(nbar, per_bar, d, provided, diameters, areas);
  if (chosen && provided / g.area < rho_min) {
    least_ratio_line(100.0f * rho_min, g.ratio);
    book << R"(计算配筋小于目标最小配筋率，采用以下最小配筋\\[9pt])" << endl;
    report << " 计算配筋小于目标最小配筋率，采用以下最小配筋" << endl;
    per_bar = a_min / static_cast<float>(nbar);
    thicker(per_bar);
    chosen = FDASD1T(nbar, per_bar, d, provided, diameters, areas);
  }
  if (!chosen) {
    book << R"(钢筋无法选配，请加大截面再算\\[9pt])" << endl;
    put_result(dlg::kResult, "钢筋无法选配，请加大截面再算", 2);
    finish_files();
    return false;
  }
  bars.count = nbar;
  bars.index = static_cast<int>(std::find(std::begin(kRingDiameters), std::end(kRingDiameters), d) - std::begin(kRingDiameters));
  return true;
}

// Bars that the circle does not hold 50 mm apart in the clear (GB 50010 9.3.1-1), where
// the choice keeps them so: fewer larger ones that give the area `as` asked (or the least
// ratio) within 5 %, with the line that says so, or, where none does, true.
bool beyond_the_circle(const Ring& g, CircleBars& bars, float as, BarsRules rules) {
  if (!rules.spaced) return false;
  const int d = kRingDiameters[bars.index];
  if (spaced_on_circle(g.rs, bars.count, d)) return false;
  const CircleBars close = bars;
  const std::span<const int> diameters = std::span<const int>(kRingDiameters).first(static_cast<std::size_t>(rules.listed));
  const std::span<const float> areas = std::span<const float>(kRingBarAreas).first(static_cast<std::size_t>(rules.listed));
  if (!fewer_larger_bars(appendix_section(g), bars, diameters, areas, std::max(as, g.area * g.rho_min), false, 0.05f * g.area)) {
    return true;
  }
  fewer_bars_line(g.rs, close.count, d, bars.count, kRingDiameters[bars.index]);
  return false;
}

void write_results(const Ring& g, const RingVars& v, const CircleBars& bars) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int nbar = bars.count;
  const int d = kRingDiameters[bars.index];
  const float provided = static_cast<float>(nbar) * kRingBarAreas[bars.index];
  const float rho = provided / g.area;
  book << " 配筋结果：" << N(3, nbar) << "根，直径D" << I(2, d) << "钢筋，$A_s=" << widened(7, 1, provided)
       << R"(mm^2,\ \rho_s=)" << widened(4, 2, 100.0f * rho) << R"(\%$\\[9pt])" << endl;
  report << " N=" << widened(8, 1, v.N) << " M2=" << widened(8, 1, g.m2) << " bars" << N(2, nbar) << "D" << I(2, d)
         << " As=" << widened(7, 1, provided) << "mm^2,ρ=" << widened(4, 2, 100.0f * rho) << "%" << endl;
  std::string result = Line() << N(2, nbar) << "根" << I(2, d) << "mm直径钢筋,As=" << widened(7, 1, provided)
                              << "mm^2,ρ=" << widened(5, 2, 100.0f * rho) << "%";
  if (rho > 0.05f) {
    // Mended: the ring had no check of the largest ratio; above 5 % (GB 50010 9.3.1) the
    // result says so, as the circular columns do.
    result = Line() << "配筋率ρ=" << widened(5, 2, 100.0f * rho) << "%,超过最大配筋率了！";
    report << " " << result << endl;
    book << R"(配筋率$\rho=)" << widened(5, 2, 100.0f * rho) << R"(\%$,超过最大配筋率了！\\[9pt])" << endl;
  }
  // Bars that do not fit the cover a (GB 50010 8.2.1-1) of either face, or stand closer
  // than 50 mm in the clear on their circle (9.3.1-1), where none that meets both carries
  // the load, are said not to meet them with what they need, in place of their area.
  const std::string cover = ring_cover_not_met(v, d);
  if (const std::string notes = both_words(cover, circle_spacing_not_met(g.rs, nbar, d)); !notes.empty()) {
    const std::string bars_line = Line() << N(2, nbar) << "根" << I(2, d) << "mm," << notes;
    result = rho > 0.05f ? both_words(result, bars_line) : bars_line;
  }
  put_result(dlg::kResult, result, 2);
  finish_files();
}

float ratio_of(const Ring& g, const CircleBars& bars) {
  return static_cast<float>(bars.count) * kRingBarAreas[bars.index] / g.area;
}

// Mended (GB 50010 E.0.3, 9.3.1): bars of the method above beyond the largest ratio of 5 %
// were given with the message that they pass it, E.0.3 unasked, where its estimate (s1
// with rs as the lever of the concrete) asks for more steel than E.0.3 needs. The
// arrangements of the bar rules are then checked by E.0.3 from the least bars up and the
// first that carries the load is taken; the ring is refused as too small only where none
// within 5 % carries it, as the circular design 214 does.
void estimate_above_largest_ratio(const Ring& g, const CircleBars& bars) {
  estimate_above_largest_ratio_line(bars.count, kRingDiameters[bars.index], static_cast<float>(bars.count) * kRingBarAreas[bars.index],
                                    100.0f * ratio_of(g, bars), "E.0.3");
}

}  // namespace

// ------------------------------------------------------------------ GETRN1, RCPDELTA

float GETRN1(float alpha, float x) {
  Unit& book = calc_book();
  const float pa = 3.1416f * alpha;
  const float pa15 = 1.5f * pa;
  const float s = std::sin(pa);
  const float s15 = std::sin(pa15);
  const float k = 2.5f * alpha - 1.0f;
  const float sum = s + s15;
  book << R"(GETRN1,\ $\alpha=)" << widened(6, 3, alpha) << R"(,\ \pi \alpha=)" << widened(6, 3, pa) << R"(,\ 1.5\pi \alpha=)"
       << widened(6, 3, pa15) << R"(,\ (2.5\alpha-1)=)" << widened(6, 3, k) << R"($\\[9pt])" << endl;
  book << R"($sin\pi \alpha=)" << widened(6, 3, s) << R"(,\ sin1.5\pi \alpha=)" << widened(6, 3, s15)
       << R"(,\ sin\pi \alpha+sin1.5\pi \alpha=)" << widened(6, 3, sum) << R"($\\[9pt])" << endl;
  const float n1 = (s * k - alpha * sum) / (3.1416f * k * x - sum);
  book << R"($n_1=\frac{sin\pi \alpha(2.5\alpha-1)-\alpha(sin\pi \alpha+sin1.5\pi \alpha)})"
       << R"({\pi (2.5\alpha-1)e_i/r_s-(sin\pi \alpha+sin1.5\pi \alpha)}=\frac{)" << widened(6, 3, s) << R"(\times()"
       << widened(6, 3, k) << ")-" << widened(6, 3, alpha) << R"(\times()" << widened(6, 3, sum) << R"()}{3.1416\times()" << widened(6, 3, k)
       << R"()\times)" << widened(6, 3, x) << "-(" << widened(6, 3, sum) << ")}=" << widened(7, 4, n1) << R"($\\[9pt])" << endl;
  return n1;
}

RingSecondOrder RCPDELTA(const SlenderSection& s, const EndActions& f) {
  const int a = s.a;
  const float area = s.area;
  const int d2 = s.h;
  const float fc = s.fc;
  const float lc = s.lc;
  const float i = s.i;
  const float n = f.n;
  const float m1 = f.m1;
  const float m2 = f.m2;
  Unit& report = brief_report();
  Unit& book = calc_book();
  RingSecondOrder out;
  const float h0 = static_cast<float>(d2 - a);
  const float q = m1 / m2;
  const float nr = 1000.0f * n / (fc * area);
  const float limit = slenderness_limit(q);
  const float slender = lc / i;
  if (slender <= limit) {
    book << "$34-12M_1/M_2=" << widened(6, 1, limit) << R"($,\ 所以$l_c/i\leq34-12M_1/M_2$\\[9pt])" << endl;
  } else {
    book << "$34-12M_1/M_2=" << widened(6, 1, limit) << R"($,\ 所以$l_c/i>34-12M_1/M_2$\\[9pt])" << endl;
  }
  book << "$M_1/M_2=" << widened(8, 2, m1) << "/" << widened(7, 2, m2) << "=" << widened(6, 3, q) << R"($\\[9pt])" << endl;
  book << "$N/(f_cA)=" << widened(9, 0, 1000.0f * n) << "/(" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, area) << ")="
       << widened(5, 3, nr) << R"($\\[9pt])" << endl;
  if (deflection_effect_left_out(q, nr, slender)) {
    book << R"($M_1/M_2\leq 0.9,\ n\leq 0.9,\ l_c/i\leq34-12M_1/M_2$,\ 不必考虑挠曲二阶效应\\[9pt])" << endl;
    return out;
  }
  report << " 作用弯矩M2=" << widened(12, 1, 1.0e6f * m2) << " N·mm; 长细比lc/i=" << widened(5, 1, slender) << endl;
  const float e0 = 1000.0f * m2 / n;
  report << " e0=M/N=" << widened(15, 1, 1000.0f * m2) << "/" << widened(9, 1, n) << "=" << widened(9, 1, e0) << "mm" << endl;
  book << "$e_0=M/N=" << widened(15, 1, 1000.0f * m2) << "/" << widened(9, 1, n) << "=" << widened(9, 1, e0) << R"(mm$\\[9pt])" << endl;
  // The additional eccentricity (6.2.5): h/30, at least 20 mm.
  float ea = static_cast<float>(d2) / 30.0f;
  if (ea < 20.0f) ea = 20.0f;
  book << R"($e_a=max[h/30,\ 20]=)" << widened(10, 1, ea) << R"(mm$\\[9pt])" << endl;
  if (q <= 0.9f && nr <= 0.9f) {
    book << R"($M_1/M_2\leq0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])" << endl;
  } else if (nr <= 0.9f) {
    book << R"($M_1/M_2>0.9,\ N/(f_cA)\leq0.9$,\ 需考虑二阶效应\\[9pt])" << endl;
  } else if (q <= 0.9f) {
    book << R"($M_1/M_2\leq0.9,\ N/(f_cA)>0.9$,\ 需考虑二阶效应\\[9pt])" << endl;
  } else {
    book << R"($M_1/M_2>0.9,\ N/(f_cA)>0.9$,\ 需考虑二阶效应\\[9pt])" << endl;
  }
  out.cm = 0.7f + 0.3f * q;
  book << "$C_m=0.7+0.3M_1/M_2=" << widened(5, 2, out.cm) << R"($\\[9pt])" << endl;
  if (out.cm < 0.7f) {
    out.cm = 0.7f;
    book << R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])" << endl;
  }
  float zeta = 0.5f * fc * area / (1000.0f * n);
  book << R"($\zeta_c=0.5f_cA/N=0.5\times)" << widened(4, 1, fc) << R"(\times)" << widened(12, 0, area) << "/"
       << widened(9, 0, 1000.0f * n) << "=" << widened(7, 3, zeta) << "$";
  if (zeta > 1.0f) {
    zeta = 1.0f;
    book << R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])" << endl;
  } else {
    book << R"(\\[9pt])" << endl;
  }
  report << " [lc/i]=34-12M1/M2=" << widened(5, 1, limit) << "; ζc=" << widened(5, 3, zeta) << endl;
  const float lh = lc / static_cast<float>(d2);
  out.eta_ns = 1.0f + h0 * (lh * lh) * zeta / (1300.0f * (e0 + ea));
  book << R"($\eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])" << endl;
  book << R"(\indent$=1+\frac{1}{1300\times()" << widened(9, 1, e0) << "+" << widened(6, 1, ea) << ")/" << I(4, d2 - a)
       << R"(}\times(\frac{)" << widened(6, 0, lc) << "}{" << I(4, d2) << R"(})^2\times)" << widened(6, 3, zeta) << "="
       << widened(5, 3, out.eta_ns) << R"($\\[9pt])" << endl;
  report << " ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2" << endl;
  report << " =1+" << widened(5, 0, h0) << "/[1300×(" << widened(7, 1, e0) << "+" << widened(6, 2, ea) << ")]×" << widened(6, 3, zeta) << "×("
         << widened(6, 0, lc) << "/" << I(4, d2) << ")^2=" << widened(7, 3, out.eta_ns) << endl;
  out.cm_eta = out.cm * out.eta_ns;
  if (out.cm_eta > 1.0f) {
    book << R"($C_m\eta_{ns}=)" << widened(6, 3, out.cm_eta) << R"(,\ M=C_m\eta_{ns}M_2=)" << widened(12, 2, out.cm_eta * m2)
         << R"(kN\bullet m$\\[9pt])" << endl;
  } else {
    book << R"($C_m\eta_{ns}=)" << widened(6, 3, out.cm_eta) << R"(\leq1.0$,\ 取$C_m\eta_{ns}=1.0,\ M=M_2$\\[9pt])" << endl;
    out.cm_eta = 1.0f;
  }
  return out;
}

// ------------------------------------------------------------------ RCRINGPJ

namespace {

// The ring of the dialog: its radii, area, rs and α1 (E.0.3, 6.2.6) with the design forces;
// the line of A in the book.
Ring ring_section(const RingVars& v) {
  Unit& book = calc_book();
  Ring g;
  g.fc = GETFC(static_cast<float>(v.CC));
  g.r2 = 0.5f * static_cast<float>(v.D2);
  g.r1 = 0.5f * static_cast<float>(v.D1);
  g.area = kRingPi * (g.r2 * g.r2 - g.r1 * g.r1);
  g.rs = g.r2 - static_cast<float>(v.a);
  if (v.CC > 50) g.alpha1 = 1.0f - 0.06f * static_cast<float>(v.CC - 50) / 30.0f;
  g.nn = 1000.0f * v.N;
  g.m1 = v.M1;
  g.m2 = v.M2;
  book << R"($A=\pi (r_2^2-r_1^2)=3.1416\times()" << widened(6, 1, g.r2) << "^2-" << widened(6, 1, g.r1) << "^2)="
       << widened(12, 0, g.area) << R"(mm^2$\\[9pt])" << endl;
  return g;
}

// e_i = ηns e0 + ea and e_i/r_s, in both files: the eccentricity of the method of the
// relation of n1 to α. Returns e_i/r_s.
float eccentricity_lines(const Ring& g, float eta_ns, float e0, float ea) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float ei = eta_ns * e0 + ea;
  // ei and ei/rs of a large eccentricity, of more than eight digits: as the printed
  // numbers give them, ei carried into ei/rs as printed.
  const double ei_shown =
      exact_where_long(9, 1, ei, shown(5, 3, eta_ns) * shown(9, 1, e0) + shown(6, 1, ea));
  const Field ei_f = widened_exact(9, 1, ei, ei_shown);
  const Field x_f = widened_exact(9, 3, ei / g.rs, ei_shown / shown(9, 1, g.rs));
  report << " e_i=ηns×e_0+e_a=" << widened(5, 3, eta_ns) << "×" << widened(9, 1, e0) << "+" << widened(6, 1, ea) << "="
         << ei_f << "mm" << endl;
  book << R"($e_i=\eta_{ns}e_0+e_a=)" << widened(5, 3, eta_ns) << R"(\times)" << widened(9, 1, e0) << "+" << widened(6, 1, ea) << "="
       << ei_f << R"(mm$\\[9pt])" << endl;
  const float x = ei / g.rs;
  report << " e_i/r_s=" << ei_f << "/" << widened(9, 1, g.rs) << "=" << x_f << endl;
  book << "$e_i/r_s=" << ei_f << "/" << widened(9, 1, g.rs) << "=" << x_f << R"($\\[9pt])" << endl;
  return x;
}

// n_1b = N/(α1 fc A), the left side of the equation, in both files.
float axial_ratio_lines(const RingVars& v, const Ring& g) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float n1b = g.nn / (g.alpha1 * g.fc * g.area);
  // N and n1b of a large force, of more than eight digits: as the printed numbers give them.
  const double nn_exact = 1000.0 * static_cast<double>(v.N);
  const Field nn_f = widened_exact(9, 1, g.nn, nn_exact);
  const Field n1b_f = widened_exact(
      9, 4, n1b, exact_where_long(9, 1, g.nn, nn_exact) / (shown(6, 2, g.alpha1) * shown(5, 1, g.fc) * g.area));
  report << " RN1B=n_{1b}=N/(α1×Fc×A)=" << nn_f << "/(" << widened(6, 2, g.alpha1) << "×" << widened(5, 1, g.fc) << "×"
         << widened(9, 1, g.area) << ")=" << n1b_f << endl;
  book << R"(方程左端$n_{1b}=N/(\alpha_1 f_cA)=)" << nn_f << "/(" << widened(6, 2, g.alpha1) << R"(\times)"
       << widened(5, 1, g.fc) << R"(\times)" << widened(9, 1, g.area) << ")=" << n1b_f << R"($\\[9pt])" << endl;
  return n1b;
}

// As by the relation of n1 to α at e_i/r_s = x, in both files; where it finds no α the
// design goes on from the least bars (`least` set) and As is 0.
float method_steel(const Ring& g, float x, float n1b, bool& least) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  GETRN1(0.1f, x);
  const float rn2 = GETRN1(0.55f, x);
  report << " α = 0.5500，RN2=" << widened(16, 4, rn2) << endl;
  // Mended (GB 50010 E.0.3): the two stops below ended the design where the relation of
  // n1 to α of this method finds no α, although E.0.3 designs such rings (a high force
  // beyond α = 0.55, or a low one with a large eccentricity, where no steel is needed);
  // the design goes on from the least bars of the bar rules, which the check raises
  // until they carry the load. Only a ring that no arrangement within 5 % carries is
  // refused.
  float as = 0.0f;
  if (rn2 < n1b) {
    report << " α=0.55，轴向抗力仍偏小，建议使用轴心受压计算。" << endl;
    book << R"($\alpha=0.55$,\ 轴向抗力仍偏小，建议使用轴心受压计算。\\[9pt])" << endl;
    least = true;
  } else {
    const RingSearch found = search_alpha(x, n1b);
    if (!found.found) {
      report << " 试算" << I(3, kMostTrials) << "次后α=" << widened(6, 4, found.alpha) << ",抗力=" << widened(9, 3, found.rn)
             << " RN1B=" << widened(9, 3, n1b) << ",不能求得α" << endl;
      book << R"(试算)" << I(3, kMostTrials) << R"(次后$\alpha=)" << widened(6, 4, found.alpha) << R"(,\ n_1=)"
           << widened(9, 3, found.rn) << R"(,\ n_{1b}=)" << widened(9, 3, n1b) << R"($,\ 不能求得$\alpha$\\[9pt])" << endl;
      least = true;
    } else {
      report << " 解出α=" << widened(5, 3, found.alpha) << " 抗力=" << widened(9, 3, found.rn) << " RN1B=" << widened(9, 3, n1b)
             << endl;
      const float s1 = mechanical_ratio(found.alpha, x);
      as = steel_area(g, found.alpha, s1);
    }
  }
  if (least) {
    report << " 由最小配筋起按附录E.0.3配筋" << endl;
    book << R"(由最小配筋起按附录E.0.3配筋\\[9pt])" << endl;
  }
  return as;
}

}  // namespace

// Mended: a force, a moment or a length beyond the usual gave N/(fc A), M1/M2, ηns and
// ei too wide for their fields, printed as asterisks before the stop of α = 0.55 could
// say that the ring is too small; the routine has no stop for so slender a column. The
// fields of the lines (also of the second-order factor) widen just enough.
void RCRINGPJ(const RingVars& v, float lc) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  TEXHEADR(216, "zoq0216.pdf", "环形柱承载力计算");
  TEXZDCFIG(0, v.D1, 0, v.D2, 0);
  input_lines(v, lc);

  Ring g = ring_section(v);

  const float ne = target_ratio_lines(v, g);
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  if (v.KDZ > 0 && stopped_at_axial_ratio_ceiling(ne, {})) {
    finish_files();
    return;
  }
  g.rho_min = 0.01f * least_ratio(v.ratio, v.JS, v.CC);
  g.ratio = v.ratio;
  if (v.KDZ > 0) seismic_actions(ne, v, g);

  const float lcmm = 1000.0f * lc;
  report << " CC=" << widened(5, 1, static_cast<float>(v.CC)) << " 两方向上下支撑点间距离=" << widened(9, 0, lcmm) << " mm" << endl;
  const long long squares = static_cast<long long>(v.D2) * v.D2 + static_cast<long long>(v.D1) * v.D1;
  const float i = std::sqrt(static_cast<float>(squares)) / 4.0f;
  book << R"(圆环截面惯性矩$i=\sqrt{D^2_2+D^2_1}/4=)" << widened(7, 1, i) << R"(mm,\ l_c/i=)" << widened(9, 2, lcmm / i)
       << R"($\\[9pt])" << endl;
  report << " 圆环截面惯性矩i=√{D^2_2+D^2_1}/4=" << widened(7, 1, i) << "mm, lc/i=" << widened(9, 2, lcmm / i) << endl;

  // Only ηns is taken further, and on e0 alone; it is the factor of the actual forces.
  if (v.KDZ > 0) second_order_of_actual_forces_line();
  const RingSecondOrder so = RCPDELTA({v.a, g.area, 0.0f, v.D2, g.fc, lcmm, i}, {v.N, v.M1, v.M2});

  g.fy = ring_fy(v.JS);
  report << " DC=" << widened(7, 0, static_cast<float>(v.D2)) << " mm,Fy= " << I(3, static_cast<int>(g.fy)) << " N/mm^2"
         << endl;
  const float m = 1.0e6f * g.m2;
  report << " 作用弯矩M=" << widened_exact(15, 1, m, 1.0e6 * static_cast<double>(g.m2))
         << " 长细比=" << widened(5, 1, lcmm / static_cast<float>(v.D2)) << endl;

  const float ea = v.D2 > 600 ? static_cast<float>(v.D2) / 30.0f : 20.0f;
  const float e0 = m / g.nn;
  const float x = eccentricity_lines(g, so.eta_ns, e0, ea);
  const float n1b = axial_ratio_lines(v, g);
  bool least = false;
  const float as = method_steel(g, x, n1b, least);

  // Mended (GB 50010 E.0.3, 6.2.3-6.2.5, 6.2.17): s1 of the method above takes rs as the
  // lever of the concrete where E.0.3 has (r1 + r2)/2, and ηns on e0 without Cm; its bars
  // fell short of E.0.3 with e_i = Cm ηns M2/N + ea whenever a < t/2. They are checked,
  // and while short the next arrangement of the bar rules is taken.
  // Mended (GB 50010 6.2.15, 6.2.17): the bars were never checked as those of an axial
  // member, which a ring is in every plane, and a slender ring at small moments got a short
  // column's bars. The check of E.0.3 asks it too, φ by Lc/i of Table 6.2.15 with the ring's
  // own radius of gyration.
  const CircleDemand load{g.nn, so.cm_eta, m, ea, ring_axial_check(lcmm, i, g.fy)};
  const auto ring_bars = [&](BarsRules rules, bool again, CircleBars& bars) {
    bool from_least = least;
    if (!choose_bars(g, v, as, bars, rules)) return BarsStage::closed;
    if (!from_least && ratio_of(g, bars) > 0.05f) {
      estimate_above_largest_ratio(g, bars);
      from_least = true;
      if (!choose_bars(g, v, 0.0f, bars, rules)) return BarsStage::closed;
    }
    // Where the bars of the estimate stand closer than 50 mm and no fewer larger ones give
    // its area, the least bars, which the check of E.0.3 raises.
    if (beyond_the_circle(g, bars, from_least ? 0.0f : as, rules)) {
      if (from_least) return BarsStage::short_of;
      estimate_beyond_the_circle_line(g.rs, bars.count, kRingDiameters[bars.index], "附录E.0.3");
      from_least = true;
      if (!choose_bars(g, v, 0.0f, bars, rules)) return BarsStage::closed;
      if (beyond_the_circle(g, bars, 0.0f, rules)) return BarsStage::short_of;
    }
    CircleSection c = appendix_section(g);
    c.spaced = rules.spaced;
    const int listed = rules.listed;
    // A seismic design shows the check of its bars whatever it finds: the load of E.0.3 is
    // then γRE N with γRE M, which the lines of the method above do not show. So does a
    // later choice, whose bars the lines before it left as falling short.
    const std::span<const int> diameters = std::span<const int>(kRingDiameters).first(static_cast<std::size_t>(listed));
    const std::span<const float> areas = std::span<const float>(kRingBarAreas).first(static_cast<std::size_t>(listed));
    bool spacing = false;
    if (check_circle_bars(c, load, bars, diameters, areas, from_least || again || v.KDZ > 0, {}, &spacing)) return BarsStage::carried;
    if (spacing) return BarsStage::short_of;
    put_result(dlg::kResult, "配筋率达5%仍不满足" + circle_rules_missed(c, load, static_cast<float>(bars.count) * kRingBarAreas[bars.index]) + "，请加大截面再算", 2);
    finish_files();
    return BarsStage::closed;
  };
  // Mended (GB 50010 8.2.1-1): the bars were chosen whatever their cover a − d/2 (D2 400,
  // a 30, bars of 22 mm: 19 mm); they are chosen among those that fit a first
  // (columns/circle_capacity.h).
  // Mended (GB 50010 8.2.1-1 on the inner face): the cover to the inner face was never
  // asked (D2 400, D1 300, a 30, N 600, M2 90: six bars of 20 mm 20 mm from it, a cover of
  // 10 mm); the bars that fit are those that fit both faces.
  CircleBars bars;
  if (bars_of_the_rules(ring_fitting_count(v), kRingDiameters, [&](BarsRules rules, bool again) { return ring_bars(rules, again, bars); })) {
    write_results(g, v, bars);
  }
}

// ------------------------------------------------------------------ registry row

void register_annular_columns(Registry& r) {
  r.add_dialog(dialog155());
  ModuleRow m;
  m.code = 216;
  m.report = "环形短中长柱设计.OUT";
  m.pane_open = dlg155::kOpenHeight;
  m.pane_closed = dlg155::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 155;
  item.height = dlg155::kClosedHeight;
  item.lock = 2;
  item.edits = {{FieldEdit::Hide, dlg155::kM1Check, ""}};
  item.sized_after_edits = true;
  item.fill = fill_hook<RingVars>(216, GPDLRING);
  m.preview.draw = [](Shell& s) {
    RingVars& v = s.fill_vars<RingVars>();
    WDialogGetInteger(dlg155::kD2, v.D2);
    WDialogGetInteger(dlg155::kD1, v.D1);
    DBCIRCLE(v.D1, v.D2);
  };
  Sequence& q = m.seq;
  q.button = dlg155::kCalculate;
  q.order = "R O E S L C P";
  q.read = read_hook<RingVars>(216, GPDLRING);
  q.lines = [](Shell& s) {
    const RingVars& v = s.calc_vars<RingVars>();
    // Mended: an Lc of eight digits, which the file keeps, printed as asterisks in I7.
    brief_report() << " a=" << I(3, v.a) << "; D=" << I(5, v.D2) << "; Lc=" << I(fits_int(7, v.Lc) ? 7 : 8, v.Lc) << " mm"
                   << endl;
  };
  q.calc = [](Shell& s) {
    const RingVars& v = s.calc_vars<RingVars>();
    // The shell hands the calculation the length in metres.
    RCRINGPJ(v, static_cast<float>(v.Lc) / 1000.0f);
  };
  q.report_field = dlg155::kReport;
  r.add(std::move(m));
}

}  // namespace zoq

// Mended: a strict comparison ("<", "＞") stood between values that printed alike; they
// take the decimals that tell them apart (`apart`, `told_apart`).
// Mended: the values of these steps are written in their fields, or where a section or
// a force of the greatest accepted size makes them wider in the narrowest field that
// holds them (`widened`), never as asterisks; what fitted keeps its bytes.
#include "torsion/steps.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

Materials torsion_materials(int ics, int iss, int jss) {
  Materials m = Materials::concrete(ics);
  m.stirrups(jss).bars(iss);
  return m;
}

float min_tie_ratio(float ft, float fyv) {
  const float rho = 0.28f * ft / fyv;
  calc_book() << R"(剪扭箍筋最小配筋率$\rho_{sv,min}=0.28\frac{f_t}{f_{yv}}=0.28\times)" << widened(4, 2, ft) << "/"
              << widened(4, 0, fyv) << "=" << widened(7, 5, rho) << R"($\\[9pt])" << endl;
  return rho;
}

// Mended: a tie ratio equal to ρsv,min was refused ("ρsv ≤ ρsv,min: 不满足"), while
// 9.2.10 only asks it not to fall below the least ratio: the ties that the designs space
// at the largest spacing that ρsv,min allows were named "错误！...不满足配箍率要求!" (601,
// b 540, h 600, C40, φ14 of 235 in two legs: s 250 mm, ρsv = ρsv,min = 0.228 %). The two
// ratios are compared in the whole units of the tables they come from (Ast1 in 0.1 mm²,
// ft in 0.01 N/mm², fyv and the sizes in whole numbers): as quotients of reals they fall
// either side of each other at that very spacing (b 625, C35, φ10 of 235 in five legs:
// 300 mm, where ρsv came out short in its last digit).
int tie_ratio_against_least(int n, float ast1, int b, int s, float ft, float fyv) {
  // n Ast1/(b s) against 0.28 ft/fyv: n Ast1 fyv against 0.28 ft b s.
  const long long ties = static_cast<long long>(n) * std::llround(10.0f * ast1) * std::llround(fyv) * 1000LL;
  const long long least = 28LL * std::llround(100.0f * ft) * b * s;
  return ties > least ? 1 : ties == least ? 0 : -1;
}

// Mended: "＞" stood between values that it printed alike ("ρsv=0.228%＞ρsv,min=0.228%"
// for 0.2282 against 0.2281); alike in print they are "≥".
const char* tie_ratio_sign(int against_least, float rho_percent, float least_percent) {
  return against_least > 0 && !print_alike(3, rho_percent, least_percent) ? "%＞ρsv,min=" : "%≥ρsv,min=";
}


float construction_stress(float v_n, int b, int h0, float t, float wt) {
  const float tau_v = v_n / (static_cast<float>(b) * static_cast<float>(h0));
  const float tau2 = tau_v + t * 1.0e6f / wt;
  Unit& book = calc_book();
  book << R"(②验算配筋条件\\[9pt])" << endl;
  book << R"($\frac{V}{bh_0}+\frac{T}{W_t}=\frac{)" << widened(12, 2, v_n) << "}{" << I(5, b) << R"(\times)" << I(5, h0)
       << R"(}+\frac{)" << widened(12, 2, t) << R"(\times10^6}{)" << widened(7, 2, wt / 1.0e6f) << R"(\times10^6}=)"
       << widened(6, 2, tau2) << R"(N/mm^2$\\[9pt])" << endl;
  return tau2;
}

float torque_shear_ratio(float t, float v, int b, int v_decimals) {
  float r = 2.0f;
  if (!(v >= 0.001f)) return r;
  Unit& book = calc_book();
  r = t * 1.0e6f / (1000.0f * v * static_cast<float>(b));
  book << R"($\frac{T}{Vb}=\frac{)" << widened(9, 2, t) << R"(\times10^6}{)" << widened(12, v_decimals, 1000.0f * v)
       << R"(\times)" << I(4, b) << "}=" << widened(5, 3, r) << "$" << endl;
  if (r <= 2.0f) {
    book << R"($\leq 2$,\ 则\\[9pt])" << endl;
  } else {
    r = 2.0f;
    book << R"($>2$,\ 取$\frac{T}{Vb}=2$\\[9pt])" << endl;
  }
  return r;
}

float shear_span_ratio(float a, int h0) {
  Unit& book = calc_book();
  float lambda = 1000.0f * a / static_cast<float>(h0);
  book << R"($\lambda=\frac{a}{h_0}=\frac{)" << widened(9, 0, 1000.0f * a) << "}{" << I(4, h0)
       << "}=" << widened(6, 2, lambda) << endl;
  // Mended: λ is held within 1.5 to 3, as formula 6.3.4-2 (to which 6.4.8 refers) takes
  // it; the lower bound of 1 gave too much concrete share under a load near the support.
  if (lambda < 1.5f) {
    book << R"(<1.5$,\ 取$\lambda=1.5$\\[9pt])" << endl;
    lambda = 1.5f;
  } else if (lambda > 3.0f) {
    book << R"(>3$,\ 取$\lambda=3$\\[9pt])" << endl;
    lambda = 3.0f;
  } else {
    book << R"($\\[9pt])" << endl;
  }
  return lambda;
}

int torsion_bar_count(int b, int h, int c) {
  const int limit = std::min(200, std::min(b, h));
  auto gaps = [limit](int side) { return std::max(1, (std::max(side, 0) + limit - 1) / limit); };
  return 2 * gaps(b - 2 * c) + 2 * gaps(h - 2 * c);
}

int least_bar_diameter(int h) { return h >= 300 ? 10 : 8; }

// Mended (GB 50010 8.2.1-1, the cover of a load-bearing bar not less than its diameter):
// any cover was taken: c 5 mm with ties of 10 mm and torsion bars of at least 10 mm (601,
// 250 × 500, T 20, V 100, M 50: Ast1/s 0.341 on the core of c 5 against 0.446 of c 25,
// the ties outside the section); a design stops, a check says it is not met, and either
// names the c and the a that the bars need.
// Mended: the a named was that of the cover a − d/2 ≥ d alone, while the bars' centres,
// c + d/2 from the faces, lie within a (601, 604 with a 1: "应c≥12mm,a≥15mm", and at c 12,
// a 15 the bars' centres stood 17 mm in); it is at least the c named (or the c given,
// where larger) and half a bar. In a box, the t whose inner face holds the bars at the c
// named is named too where the wall is thinner (604, 161 × 161, t 50, φ16: c 32 asks t 72).
// Mended: the b and h that hold two bars on a face were those of the least c, where the c
// given meets its rule and a user keeps it (603, b 152, h 200, b'f 300, h'f 150, c 60, a 1:
// "b≥335mm,h≥383mm,b"f≥417mm", which the read-back refused at c 60, the overhangs' core
// 417 − 335 − 120 < 0); they hold the bars at the c kept.
CoverNeeds cover_needs(int h, int idg, int c) {
  const int dl = least_bar_diameter(h);
  const float dv = idg == 7 ? 6.5f : real(idg);
  CoverNeeds n;
  n.c = std::max(dl, static_cast<int>(std::ceil(2.0f * dv)));
  n.a = std::max((3 * dl + 1) / 2, n.c + (dl + 1) / 2);
  // two bars on a face: 2c + d + (d + the clear spacing), the face of width b being the top
  const int kept = std::max(c, n.c);
  const auto side = [&](bool top) {
    return 2 * kept + 2 * dl + static_cast<int>(std::ceil(beam_clear_spacing(top, real(dl))));
  };
  n.b = side(true);
  n.h = side(false);
  return n;
}

// Mended: the a named held the bars' centres at the least c, also where the c given met
// its rule and stayed (601, b 152, h 366, c 30, a 1: "应c≥12mm,a≥17mm", and at a 17 with c 30
// the bars' centres stood 35 mm in); the a named holds them at the c given.
int cover_a_named(int c, int h, int idg) {
  const CoverNeeds need = cover_needs(h, idg);
  const int dl = least_bar_diameter(h);
  return std::max(need.a, std::max(c, need.c) + (dl + 1) / 2);
}

// Mended: a c named that the section could not hold was refused when typed (601, b = h =
// 61, ties φ16: "应c≥32mm" leaves no core, b − 2c < 0); the b and the h that hold the bars
// at that c are named with it.
int ties_for_depth(int h, int idg) { return h > 800 && idg < 8 ? 8 : idg; }

bool covers_hold(int c, int a, int h, int idg) {
  const int dl = least_bar_diameter(h);
  const float dv = idg == 7 ? 6.5f : real(idg);
  return c >= dl && real(c) - dv >= dv && real(a) - 0.5f * real(dl) >= real(dl);
}

std::string covers_unmet(int c, int a, int h, int idg, const CoverSection& given, const CoverNeeds& larger) {
  const int dl = least_bar_diameter(h);
  const float dv = idg == 7 ? 6.5f : real(idg);
  const std::string dv_text = idg == 7 ? std::string("6.5") : std::string(I(2, idg).text);
  const bool bars = c < dl;
  const bool ties = real(c) - dv < dv;
  const bool tension = real(a) - 0.5f * real(dl) < real(dl);
  if (covers_hold(c, a, h, idg)) return {};
  // Mended: the figures were worked with the bars and the ties of the section given, where
  // the section named takes others: a beam below 300 mm named 300 or deeper takes bars of
  // 10 mm (9.2.1-2), whose centres c + 5 the a named of bars of 8 did not hold (b 250, h 150,
  // c 4: "应c≥13mm,a≥17mm,b≥475mm,h≥375mm", and at those "纵筋重心18.0mm>a=17mm"); the c, a and
  // t named are those of the section named and of the ties named with it.
  const int h_named = std::max(h, larger.h);
  const int idg_named = std::max(idg, larger.idg);
  const int dl_named = least_bar_diameter(h_named);
  const float dv_named = idg_named == 7 ? 6.5f : real(idg_named);
  const bool ties_named = idg_named > idg;
  const bool c_holds = c >= dl_named && real(c) - dv_named >= dv_named;
  CoverNeeds need = cover_needs(h_named, idg_named, larger.c_most > 0 ? larger.c_most : c_holds ? c : 0);
  need.b = std::max(need.b, larger.b);
  need.h = std::max(need.h, larger.h);
  const int c_need = std::max(need.c, larger.c);
  // The c that the remedy keeps: the c given where it meets its rule in the section named,
  // or the largest c that a box's wall holds where `larger.c_most` names one; the a named
  // holds the bars' centres at that c.
  const int c_kept = larger.c_most > 0 ? larger.c_most : std::max(c_holds ? c : c_need, larger.c);
  const int a_need = std::max({cover_a_named(c_kept, h_named, idg_named), larger.a});
  const int t_need =
      std::max(c_kept + dl_named + std::max(dl_named, static_cast<int>(std::ceil(2.0f * dv_named))), larger.t);
  const bool wall = given.t > 0 && given.t < t_need;
  const bool section = given.t == 0 && given.b > 0;
  // a box's sides where the wall that its rules need leaves no void within them
  const bool box_section = given.t > 0 && given.b > 0;
  if (box_section) {
    need.b = larger.b;
    need.h = larger.h;
  }
  const bool width = (section || box_section) && given.b < need.b;
  const bool height = (section || box_section) && h < need.h;
  const bool flange_thickness = given.hf > 0 && given.hf < larger.hf;
  const bool flange_width = given.bf > 0 && given.bf < larger.bf;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const char* rule = "不满足第8.2.1条钢筋保护层厚度不应小于钢筋直径的要求！";
  const char* book_rule = R"(不满足规范第8.2.1条钢筋的保护层厚度不应小于钢筋公称直径的要求！\\[9pt])";
  if (bars) {
    report << " 纵筋保护层厚度c=" << I(3, c) << "mm<纵筋最小直径" << I(2, dl) << "mm(第9.2.1条), " << rule << endl;
    book << "纵筋保护层厚度$c=" << I(3, c) << "mm<$纵筋最小直径" << I(2, dl) << R"(mm（规范第9.2.1条）,\ )" << book_rule
         << endl;
  }
  if (ties) {
    report << " 箍筋保护层厚度c-dv=" << I(3, c) << "-" << dv_text << "=" << widened(5, 1, real(c) - dv) << "mm<箍筋直径"
           << dv_text << "mm, " << rule << endl;
    book << "箍筋保护层厚度$c-d_v=" << I(3, c) << "-" << dv_text << "=" << widened(5, 1, real(c) - dv) << "mm<$箍筋直径"
         << dv_text << R"(mm,\ )" << book_rule << endl;
  }
  if (tension) {
    report << " 受拉纵筋保护层厚度a-d/2=" << I(3, a) << "-" << widened(3, 1, 0.5f * real(dl)) << "="
           << widened(5, 1, real(a) - 0.5f * real(dl)) << "mm<纵筋最小直径" << I(2, dl) << "mm, " << rule << endl;
    book << "受拉纵筋保护层厚度$a-d/2=" << I(3, a) << "-" << widened(3, 1, 0.5f * real(dl)) << "="
         << widened(5, 1, real(a) - 0.5f * real(dl)) << "mm<$纵筋最小直径" << I(2, dl) << R"(mm,\ )" << book_rule
         << endl;
  }
  if (larger.c_most > 0) {
    report << " 应取c≤" << I(3, c_kept) << "mm, a≥" << I(3, a_need) << "mm";
    book << R"(应取$c\leq)" << I(3, c_kept) << R"(mm$,\ $a\geq)" << I(3, a_need) << "mm$";
  } else {
    report << " 应取c≥" << I(3, c_need) << "mm, a≥" << I(3, a_need) << "mm";
    book << R"(应取$c\geq)" << I(3, c_need) << R"(mm$,\ $a\geq)" << I(3, a_need) << "mm$";
  }
  if (wall) {
    report << ", t≥" << I(3, t_need) << "mm";
    book << R"(,\ $t\geq)" << I(3, t_need) << "mm$";
  }
  if (width) {
    report << ", b≥" << I(4, need.b) << "mm";
    book << R"(,\ $b\geq)" << I(4, need.b) << "mm$";
  }
  if (height) {
    report << ", h≥" << I(4, need.h) << "mm";
    book << R"(,\ $h\geq)" << I(4, need.h) << "mm$";
  }
  if (flange_thickness) {
    report << R"(, h"f≥)" << I(4, larger.hf) << "mm";
    book << R"(,\ $h"_f\geq)" << I(4, larger.hf) << "mm$";
  }
  if (flange_width) {
    report << R"(, b"f≥)" << I(4, larger.bf) << "mm";
    book << R"(,\ $b"_f\geq)" << I(4, larger.bf) << "mm$";
  }
  if (ties_named) {
    report << ", 箍筋直径≥" << I(2, idg_named) << "mm";
    book << R"(,\ 箍筋直径$\geq)" << I(2, idg_named) << "mm$";
  }
  report << endl;
  book << R"(\\[9pt])" << endl;
  std::string text = larger.c_most > 0 ? std::string(Line() << "保护层不满足第8.2.1条,应取c≤" << widened(1, c_kept) << "mm,a≥"
                                                              << widened(1, a_need) << "mm")
                                       : std::string(Line() << "保护层不满足第8.2.1条,应c≥" << widened(1, c_need) << "mm,a≥"
                                                              << widened(1, a_need) << "mm");
  if (wall) text += Line() << ",t≥" << widened(1, t_need) << "mm";
  if (width) text += Line() << ",b≥" << widened(1, need.b) << "mm";
  if (height) text += Line() << ",h≥" << widened(1, need.h) << "mm";
  if (flange_thickness) text += Line() << R"(,h"f≥)" << widened(1, larger.hf) << "mm";
  if (flange_width) text += Line() << R"(,b"f≥)" << widened(1, larger.bf) << "mm";
  if (ties_named) text += Line() << ",箍筋直径≥" << widened(1, idg_named) << "mm";
  return text;
}

// Mended (GB 50010 8.2.1-1 on the inner face of a box): the walls were taken whatever
// their thickness (604, b 400, h 600, t 60, c 30: the bars of 10 mm and the ties of 6 mm
// left 20 mm inside the bars, 14 mm inside the ties); the inner face holds the bars and
// the ties that wrap them as the outer face does, t − c − d ≥ d and t − c − d − dv ≥ dv.
InnerCover inner_cover_lines(int t, int c, int h, int idg) {
  const int dl = least_bar_diameter(h);
  const float dv = idg == 7 ? 6.5f : real(idg);
  const std::string dv_text = idg == 7 ? std::string("6.5") : std::string(I(2, idg).text);
  const int room = t - c - dl;
  const bool bars = room < dl;
  const bool ties = real(room) - dv < dv;
  if (!bars && !ties) return {};
  const int beside = std::max(dl, static_cast<int>(std::ceil(2.0f * dv)));
  Unit& report = brief_report();
  Unit& book = calc_book();
  const char* rule = "不满足第8.2.1条钢筋保护层厚度不应小于钢筋直径的要求！";
  const char* book_rule = R"(不满足规范第8.2.1条钢筋的保护层厚度不应小于钢筋公称直径的要求！\\[9pt])";
  if (bars) {
    report << " 箱壁内侧纵筋保护层厚度t-c-d=" << I(3, t) << "-" << I(3, c) << "-" << I(2, dl) << "=" << I(3, room)
           << "mm<纵筋最小直径" << I(2, dl) << "mm, " << rule << endl;
    book << "箱壁内侧纵筋保护层厚度$t-c-d=" << I(3, t) << "-" << I(3, c) << "-" << I(2, dl) << "=" << I(3, room)
         << "mm<$纵筋最小直径" << I(2, dl) << R"(mm,\ )" << book_rule << endl;
  }
  if (ties) {
    report << " 箱壁内侧箍筋保护层厚度t-c-d-dv=" << I(3, room) << "-" << dv_text << "="
           << widened(5, 1, real(room) - dv) << "mm<箍筋直径" << dv_text << "mm, " << rule << endl;
    book << "箱壁内侧箍筋保护层厚度$t-c-d-d_v=" << I(3, room) << "-" << dv_text << "="
         << widened(5, 1, real(room) - dv) << "mm<$箍筋直径" << dv_text << R"(mm,\ )" << book_rule << endl;
  }
  return {c + dl + beside, t - dl - beside, beside};
}

namespace {

// The largest standard diameter (mm) not above `most`, 0 where none is.
int largest_diameter_within(int most) {
  static const int kDiameters[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  int d = 0;
  for (int each : kDiameters) {
    if (each <= most) d = each;
  }
  return d;
}

// The gaps between the bars along a side of `side` mm whose bars lie c inside its ends,
// as torsion_bar_count counts them.
int side_gaps(int side, int c, int b, int h) {
  const int limit = std::min(200, std::min(b, h));
  return std::max(1, (std::max(side - 2 * c, 0) + limit - 1) / limit);
}

// The torsion bars round the section: gb gaps along each face of width b, gh along each
// side face, 2 gb + 2 gh bars of diameter d whose centres lie c + d/2 inside the faces.
struct Ring {
  int gb = 1, gh = 1, d = 0;
  int count() const { return 2 * gb + 2 * gh; }
};

// The clear spacing of the bars along a face of `side` mm with `gaps` gaps between them.
float face_clear(const BarRoom& r, int side, int gaps, int d) {
  return clear_spacing_in_row(real(side - 2 * r.c - d), gaps + 1, real(d));
}

// GB 50010 9.2.1-3 on the faces of width b, one of which is the top (30 mm and 1.5 d),
// and on the side faces (25 mm and d).
bool spacing_holds(const BarRoom& r, const Ring& g, int d) {
  return face_clear(r, r.b, g.gb, d) >= beam_clear_spacing(true, real(d)) &&
         face_clear(r, r.h, g.gh, d) >= beam_clear_spacing(false, real(d));
}

// The largest diameter that the covers hold: c on the outer face and, in a box, the
// inner face of the wall, t − c − d ≥ d and t − c − d − dv ≥ dv.
int cover_cap(const BarRoom& r) {
  if (r.t <= 0) return r.c;
  const int inner = std::min((r.t - r.c) / 2, static_cast<int>(std::floor(real(r.t - r.c) - 2.0f * r.dv)));
  return std::min(r.c, inner);
}

// A face whose bars stand closer than 9.2.1-3 allows: a line in both files and the short
// text of the result, with the width that the bars need.
// Mended: bars whose centres stand closer than their diameter were said with a clear
// spacing below 0 ("钢筋净距-26.0mm<25.0mm"), and one below 1 mm without the digit before its
// point ("钢筋净距.0mm"); bars that overlap are said not to fit, their centres' spacing
// against d ("中距2.0mm<d=8mm, 钢筋放不下"), as the circular columns and the coupling beams
// say it, and a spacing below 1 mm keeps its leading digit.
std::string spacing_unmet(const BarRoom& r, const Ring& g, BarNeeds* needs) {
  const bool top = face_clear(r, r.b, g.gb, g.d) < beam_clear_spacing(true, real(g.d));
  const int side = top ? r.b : r.h;
  const int gaps = top ? g.gb : g.gh;
  const float clear = face_clear(r, side, gaps, g.d);
  const float need = beam_clear_spacing(top, real(g.d));
  const int places = decimals_below(clear, need, 1);
  const int need_side = 2 * r.c + g.d + static_cast<int>(std::ceil(real(gaps) * (real(g.d) + need)));
  const char* name = top ? "b" : "h";
  if (needs != nullptr) {
    (top ? needs->b : needs->h) = need_side;
    needs->spacing = true;
    needs->overlap = clear < 0.0f;
  }
  if (clear < 0.0f) {
    const float centres = clear + real(g.d);
    const Field shown = apart(places + 3, places, centres, real(g.d));
    brief_report() << " " << name << "边纵筋" << I(2, gaps + 1) << "根, 中距" << shown << "mm<d=" << I(2, g.d)
                   << "mm, 钢筋放不下, 不满足砼规9.2.1条, " << name << "应≥" << I(4, need_side) << "mm" << endl;
    calc_book() << "$" << name << "$边纵筋" << I(2, gaps + 1) << R"(根,\ 中距$)" << shown << "mm<d=" << I(2, g.d)
                << R"(mm$,\ 钢筋放不下,\ 不满足砼规9.2.1条,\ $)" << name << R"($应不小于)" << I(4, need_side)
                << R"(mm\\[9pt])" << endl;
    return Line() << "钢筋放不下,净距不满足9.2.1条," << name << "应≥" << widened(1, need_side) << "mm";
  }
  const Field shown = widened(5, places, clear);
  const Field least = widened(3, places, need);
  brief_report() << " " << name << "边纵筋" << I(2, gaps + 1) << "根, 钢筋净距" << shown << "mm<" << least
                 << "mm, 不满足砼规9.2.1条, " << name << "应≥" << I(4, need_side) << "mm" << endl;
  calc_book() << "$" << name << "$边纵筋" << I(2, gaps + 1) << R"(根,\ 钢筋净距)" << shown << "mm$<$" << least
              << R"(mm,\ 不满足砼规9.2.1条,\ $)" << name << R"($应不小于)" << I(4, need_side) << R"(mm\\[9pt])" << endl;
  // the result takes the number in the narrowest field that keeps its leading digit
  std::string figure = widened(places + 2, places, clear).text;
  figure.erase(0, figure.find_first_not_of(' '));
  return Line() << "钢筋净距" << figure << "mm<" << widened(1, places, need) << "mm,不满足9.2.1条," << name << "应≥"
                << widened(1, need_side) << "mm";
}

}  // namespace

namespace {

// The diameter that the bars take: that of `area` over the bars, at least the least
// diameter of a beam's longitudinal bars (9.2.1-2), with the lines that say so.
int diameter_at_least(float area, int n, int h, int least) {
  const int d = IFINDSD(area / real(n));
  if (d >= least) return d;
  const char* depth = h >= 300 ? "≥300mm" : "<300mm";
  brief_report() << " 按砼规9.2.1条, 梁高h=" << I(4, h) << "mm" << depth << "时纵筋直径至少" << I(2, least) << "mm" << endl;
  calc_book() << R"(按砼规9.2.1条,\ 梁高$h=)" << I(4, h) << "mm" << (h >= 300 ? R"(\geq300mm$)" : "<300mm$")
              << "时纵筋直径至少" << I(2, least) << R"(mm\\[9pt])" << endl;
  return least;
}

// More bars of a smaller diameter, one more on each face at a time, as long as they keep
// the clear spacing of 9.2.1-3, until their diameter is `fit` or less: the ring found, or
// none.
std::optional<Ring> thinner_ring(const BarRoom& room, float area, int least, int fit, Ring ring) {
  if (fit < least) return std::nullopt;
  // At most 200 bars more on each face: the clear spacing of the least diameter ends the
  // search long before in any section the dialog accepts.
  for (int tries = 0; tries < 200; ++tries) {
    ++ring.gb;
    ++ring.gh;
    if (!spacing_holds(room, ring, least)) break;
    const int dm = std::max(IFINDSD(area / real(ring.count())), least);
    if (dm <= fit && spacing_holds(room, ring, dm)) return ring;
  }
  return std::nullopt;
}

// The lines of more bars taken: the rule that held the diameter (the a of h0, the inner
// face of a box's walls, the cover c) and the count.
void more_bars_lines(const BarRoom& room, int n, bool a_holds_them, int cover_most) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (a_holds_them) {
    report << " 按计算h0所取的a=" << I(3, room.a) << "mm, 纵筋中心至截面边缘c+d/2≤a, 纵筋直径至多"
           << I(2, 2 * (room.a - room.c)) << "mm, 增配至" << I(3, n) << "根纵筋" << endl;
    book << R"(按计算$h_0$所取的$a=)" << I(3, room.a) << R"(mm$,\ 纵筋中心至截面边缘$c+d/2\leq a$,\ 纵筋直径至多)"
         << I(2, 2 * (room.a - room.c)) << R"(mm,\ 增配至)" << I(3, n) << R"(根纵筋\\[9pt])" << endl;
  } else if (cover_most < room.c) {
    report << " 按砼规8.2.1条, 箱壁内侧保护层厚度允许的纵筋直径至多" << I(2, cover_most) << "mm, 增配至" << I(3, n)
           << "根纵筋" << endl;
    book << R"(按砼规8.2.1条,\ 箱壁内侧保护层厚度允许的纵筋直径至多)" << I(2, cover_most) << R"(mm,\ 增配至)"
         << I(3, n) << R"(根纵筋\\[9pt])" << endl;
  } else {
    report << " 按砼规8.2.1条, 纵筋直径不大于保护层厚度c=" << I(3, room.c) << "mm, 增配至" << I(3, n) << "根纵筋"
           << endl;
    book << R"(按砼规8.2.1条,\ 纵筋直径不大于保护层厚度$c=)" << I(3, room.c) << R"(mm$,\ 增配至)" << I(3, n)
         << R"(根纵筋\\[9pt])" << endl;
  }
}

// The lines of the bars taken.
void chosen_bars_lines(int n, int d, float area, const std::string& lead, const std::string& total,
                       const std::string& unit) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (d <= 50) {
    const float chosen = real(n) * 0.25f * 3.1416f * static_cast<float>(d) * static_cast<float>(d);
    report << " " << lead << I(3, n) << "根纵筋，直径=" << I(2, d) << " mm," << total << "=" << widened(8, 1, chosen)
           << unit << endl;
    book << lead << I(3, n) << "根纵筋，直径=" << I(2, d) << "mm," << total << "=" << widened(8, 1, chosen)
         << R"($mm^2$\\[9pt])" << endl;
  } else {
    report << " " << lead << I(3, n) << "根纵筋，直径大于50 mm,总纵筋面积=" << widened(8, 1, area) << " mm^2" << endl;
    book << lead << I(3, n) << "根纵筋，直径大于50 mm,总纵筋面积=" << widened(8, 1, area) << R"($mm^2$\\[9pt])" << endl;
  }
}

// Bars of diameter d (`wanted` before the lines of the bars) that a cover allowing
// `cover_most` cannot hold and no thinner bars replace: the lines after the bars and the
// short text of the result, with the t of a box's walls or the c that they need. `fit`
// is the largest diameter that the cover holds.
std::string cover_unmet_lines(const BarRoom& room, int wanted, int d, int cover_most, int fit) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int c = room.c;
  if (cover_most < c) {
    const int t_need = c + d + std::max(d, static_cast<int>(std::ceil(2.0f * room.dv)));
    report << " 纵筋直径" << I(2, d) << "mm, 箱壁内侧钢筋按不小于" << I(2, std::max(25, fit))
           << "mm的净距排不下较细的钢筋, 不满足第8.2.1条钢筋保护层厚度不应小于钢筋直径的要求！应取t≥" << I(3, t_need)
           << "mm" << endl;
    book << "纵筋直径" << I(2, d) << R"(mm,\ 箱壁内侧较细的钢筋排不下,\ )"
         << R"(不满足规范第8.2.1条钢筋的保护层厚度不应小于钢筋公称直径的要求！应取$t\geq)" << I(3, t_need)
         << R"(mm$\\[9pt])" << endl;
    const int t_wanted = c + wanted + std::max(wanted, static_cast<int>(std::ceil(2.0f * room.dv)));
    return Line() << "纵筋直径" << widened(1, wanted) << "mm,箱壁内侧保护层不满足第8.2.1条,应取t≥" << widened(1, t_wanted)
                  << "mm";
  }
  report << " 纵筋直径" << I(2, d) << "mm>保护层厚度c=" << I(3, c) << "mm, 钢筋按不小于" << I(2, std::max(25, fit))
         << "mm的净距排不下较细的钢筋, " << "不满足第8.2.1条钢筋保护层厚度不应小于钢筋直径的要求！应取c≥" << I(2, d)
         << "mm" << endl;
  book << "纵筋直径" << I(2, d) << "mm$>$保护层厚度$c=" << I(3, c) << R"(mm$,\ 较细的钢筋排不下,\ )"
       << R"(不满足规范第8.2.1条钢筋的保护层厚度不应小于钢筋公称直径的要求！应取$c\geq)" << I(2, d) << R"(mm$\\[9pt])"
       << endl;
  return Line() << "纵筋直径" << widened(1, wanted) << "mm>c=" << widened(1, c) << "mm,不满足第8.2.1条,应取c≥"
                << widened(1, wanted) << "mm";
}

// Bars of diameter d whose centres, c + d/2 from the faces, lie beyond the a that h0 was
// taken with: the lines and the short text of the result, with the a that they need, and
// the figures of `larger` beyond the room's (least_bars_beyond_a) after it.
std::string beyond_a_lines(const BarRoom& room, int d, const CoverNeeds& larger = {}) {
  const float centre = real(room.c) + 0.5f * real(d);
  const int a_need = std::max(room.c + (d + 1) / 2, larger.a);
  std::string report = Line() << " 纵筋直径" << I(2, d) << "mm, 其中心至截面边缘c+d/2=" << I(3, room.c) << "+"
                              << widened(4, 1, 0.5f * real(d)) << "=" << widened(5, 1, centre) << "mm>a="
                              << I(3, room.a) << "mm, 不符合计算h0所取的a, 需a≥" << I(3, a_need) << "mm";
  std::string book = Line() << "纵筋直径" << I(2, d) << R"(mm,\ 其中心至截面边缘$c+d/2=)" << I(3, room.c) << "+"
                            << widened(4, 1, 0.5f * real(d)) << "=" << widened(5, 1, centre) << "mm>a="
                            << I(3, room.a) << R"(mm$,\ 不符合计算$h_0$所取的$a$,\ 需$a\geq)" << I(3, a_need) << "mm$";
  std::string text = Line() << "纵筋重心" << widened(1, 1, centre) << "mm>a=" << widened(1, room.a) << "mm,需a≥"
                            << widened(1, a_need) << "mm";
  const auto name = [&](const char* what, const char* book_what, int figure, int width) {
    report += Line() << ", " << what << "≥" << I(width, figure) << "mm";
    book += Line() << R"(,\ )" << book_what << R"(\geq)" << I(width, figure) << "mm$";
    text += Line() << "," << what << "≥" << widened(1, figure) << "mm";
  };
  if (larger.c > room.c) name("c", "$c", larger.c, 3);
  if (larger.b > room.b) name("b", "$b", larger.b, 4);
  if (larger.h > room.h) name("h", "$h", larger.h, 4);
  if (larger.hf > 0) name("h\"f", "$h\"_f", larger.hf, 4);
  if (larger.bf > 0) name("b\"f", "$b\"_f", larger.bf, 4);
  if (larger.idg > 0) name("箍筋直径", "箍筋直径$", larger.idg, 2);
  brief_report() << report << endl;
  calc_book() << book << R"(\\[9pt])" << endl;
  return text;
}

}  // namespace

bool least_bars_within_a(const BarRoom& room) { return 2 * room.c + least_bar_diameter(room.h) <= 2 * room.a; }

std::string least_bars_beyond_a(const BarRoom& room, const CoverNeeds& larger) {
  if (least_bars_within_a(room)) return {};
  return beyond_a_lines(room, least_bar_diameter(room.h), larger);
}

// Mended: the bars were as thin as area/n allows, and the count that 9.2.5's spacing asks
// made them thinner than before (601, 250 × 300, Astl 299.3: 6φ8, 301.6 mm², where four
// bars had been φ10); torsion bars are longitudinal bars of the beam, at least 10 mm
// where h ≥ 300 and 8 mm below (9.2.1-2): 6φ10, 471.2 mm², there.
// Mended (GB 50010 8.2.1-1): the bars took the diameter of the area whatever the cover
// (601, 250 × 300, c 10, C80, bars of 300: 6φ12 under a cover of 10 mm); a larger
// diameter than c takes more bars of one that the cover holds.
// Mended (GB 50010 9.2.1-3): the bars were taken however close they stood (601, 200 ×
// 400, c 40, T 60: 8φ36 stand 8 mm apart on the faces of width b, where 54 mm is the
// least); more bars of a smaller diameter are taken where they fit, or the bars are said
// short of the clause with the width they need.
// Mended: the bars' centres, c + d/2 from the faces, were taken wherever they fell, also
// beyond the a of h0 (601, 400 × 600, a 36, c 30, C40, T 20: 10φ14, centres 37 mm from the
// faces); bars of a larger diameter than 2(a − c) are replaced by more bars that fit, or
// are said not met with the a that they need.
std::string torsion_bar_choice(const BarRoom& room, float area, const std::string& lead, const std::string& total,
                               const std::string& unit, BarNeeds* needs) {
  const int c = room.c;
  const int least = least_bar_diameter(room.h);
  Ring ring{side_gaps(room.b, c, room.b, room.h), side_gaps(room.h, c, room.b, room.h), 0};
  int d = diameter_at_least(area, ring.count(), room.h, least);
  const int cover_most = cover_cap(room);
  const int a_most = 2 * (room.a - c);  // c + d/2 ≤ a
  const int cap = std::min(cover_most, a_most);
  const int wanted = d;
  bool cover_short = false;
  if (d > cap) {
    std::optional<Ring> more = thinner_ring(room, area, least, largest_diameter_within(cap), ring);
    const bool held_by_a = more && a_most < cover_most;
    // Where no bars fit a, those that the covers hold at least.
    if (!more && d > cover_most) more = thinner_ring(room, area, least, largest_diameter_within(cover_most), ring);
    if (more) {
      ring = *more;
      d = std::max(IFINDSD(area / real(ring.count())), least);
      more_bars_lines(room, ring.count(), held_by_a, cover_most);
    } else {
      cover_short = d > cover_most;
    }
  }
  ring.d = d;
  chosen_bars_lines(ring.count(), d, area, lead, total, unit);
  std::string unmet;
  if (needs != nullptr) needs->d = d;
  if (cover_short) {
    unmet = cover_unmet_lines(room, wanted, d, cover_most, largest_diameter_within(cover_most));
    if (needs != nullptr) {
      needs->cover = true;
      if (cover_most < c) {
        needs->t = c + d + std::max(d, static_cast<int>(std::ceil(2.0f * room.dv)));
      } else {
        needs->c = d;
      }
    }
  }
  if (d <= 50 && 2 * c + d > 2 * room.a) {
    unmet = joined(unmet, beyond_a_lines(room, d));
    if (needs != nullptr) needs->a = c + (d + 1) / 2;
  }
  if (d <= 50 && !spacing_holds(room, ring, d)) unmet = joined(unmet, spacing_unmet(room, ring, needs));
  return unmet;
}

// Mended: the rules that the bars miss were joined into the result line after its head
// whatever their length, and the field's 95 bytes cut the last of them (601: "…;钢筋净距4.0mm
// <25.0mm,不满足9." for "…,h应≥121mm"); where they do not fit, their short text names every
// figure that they ask.
std::string bars_result(const std::string& head, const std::string& unmet, const BarNeeds& needs, int passes) {
  if (unmet.empty()) return squeezed(head, passes);
  const auto fits = [](const std::string& line) { return to_gbk(line).size() <= 95; };
  const std::string whole = head + ";" + unmet;
  if (fits(whole) || !needs.any()) return squeezed(whole, passes);
  // every figure in one remedy (the a of the bars' centres first, as their own line asks
  // it), the rules before it, as many of their words as leave the figures whole
  std::string figures = needs.a > 0 ? std::string(Line() << "需a≥" << widened(1, needs.a) << "mm") : std::string();
  for (const auto& [name, figure] : {std::pair{"t", needs.t}, std::pair{"c", needs.c}, std::pair{"b", needs.b},
                                     std::pair{"h", needs.h}}) {
    if (figure > 0) figures += Line() << (figures.empty() ? "应取" : ",") << name << "≥" << widened(1, figure) << "mm";
  }
  // the rules: with their clauses, then with them shorter, then by their names, then none
  const std::string overlap = needs.overlap ? "钢筋放不下," : "";
  std::vector<std::string> words;
  if (needs.cover && needs.spacing) {
    words = {"保护层不满足8.2.1条," + overlap + "净距不满足9.2.1条,", "保护层8.2.1条," + overlap + "净距9.2.1条不满足,",
             overlap + "保护层,净距不满足,"};
  } else if (needs.cover) {
    words = {"保护层不满足8.2.1条,", "保护层不满足,"};
  } else if (needs.spacing) {
    words = {overlap + "净距不满足9.2.1条,", overlap + "净距不满足,"};
  }
  words.emplace_back();
  for (const std::string& w : words) {
    if (fits(head + ";" + w + figures)) return squeezed(head + ";" + w + figures, passes);
  }
  return squeezed(head + ";" + figures, passes);
}

float limited_beta_t(float beta_t) {
  if (beta_t > 1.0f) {
    calc_book() << R"($\beta_t>1.0$取$\beta_t=1.0$。\\[9pt])" << endl;
    return 1.0f;
  }
  if (beta_t < 0.5f) {
    calc_book() << R"($\beta_t<0.5$取$\beta_t=0.5$。\\[9pt])" << endl;
    return 0.5f;
  }
  return beta_t;
}

float torsion_bars(float zeta, float ast1_s, float ucor, float fyv, float fy, const LeastTorsionBars& least) {
  Unit& book = calc_book();
  const auto& [rho_tl_min, b, h, astl_min] = least;
  float astl = zeta * ast1_s * fyv * ucor / fy;
  book << R"(⑤所需抗扭纵筋截面积\\[9pt])" << endl;
  book << R"($A_{stl}=\zeta\frac{A_{st1}}{s}\frac{u_{cor}f_{yv}}{f_y}=$)" << endl;
  book << "$" << widened(4, 1, zeta) << R"(\times)" << widened(6, 3, ast1_s) << R"(\times\frac{)" << widened(8, 0, ucor)
       << R"(\times)" << widened(4, 0, fyv) << "}{" << widened(4, 0, fy) << "}=" << widened(8, 2, astl)
       << R"(mm^2$\\[9pt])" << endl;
  if (astl >= astl_min) {
    book << R"($A_{stl}\geq\rho_{tl,min}bh=)" << widened(7, 5, rho_tl_min) << R"(\times)" << I(4, b) << R"(\times)"
         << I(4, h) << "=" << widened(7, 1, astl_min) << R"(mm^2$\ 满足\\[9pt])" << endl;
  } else {
    book << R"($A_{stl}<\rho_{tl,min}bh=)" << widened(7, 5, rho_tl_min) << R"(\times)" << I(4, b) << R"(\times)"
         << I(4, h) << "=" << widened(7, 1, astl_min) << R"(mm^2$\ 取$A_{stl}=)" << widened(7, 1, astl_min)
         << R"(mm^2$\\[9pt])" << endl;
    brief_report() << " AstL=" << apart(6, 1, astl, astl_min) << " <ρtLmin×b×h=" << apart(9, 1, astl_min, astl) << "mm^2; 取后者"
                   << endl;
    astl = astl_min;
  }
  return astl;
}

int table_tie_spacing(int h, bool shear_above) {
  const Detailing d = detailing_of(h);
  return static_cast<int>(shear_above ? d.smax_high : d.smax_low);
}

int held_to_table(int s, int h, bool shear_above) {
  const int largest = table_tie_spacing(h, shear_above);
  if (s <= largest) return s;
  calc_book() << R"(按砼规9.2.10条及表9.2.9,\ $h=)" << I(4, h) << (shear_above ? R"(mm,\ V>0.7f_tbh_0$)" : R"(mm,\ V\leq0.7f_tbh_0$)")
              << R"(时箍筋间距$s\leq)" << I(3, largest) << R"(mm$,\ 取$s=)" << I(3, largest) << R"(mm$\\[9pt])" << endl;
  brief_report() << " 按砼规9.2.10条及表9.2.9, h=" << I(4, h) << (shear_above ? "mm, V>0.7Ftbh0" : "mm, V≤0.7Ftbh0")
                 << "时箍筋间距s≤" << I(3, largest) << "mm, 取s=" << I(3, largest) << "mm" << endl;
  return largest;
}

// Mended: the bending steel of the torsion designs was not held to the least ratio of
// 8.5.1 that every flexural member keeps and that 9.2.5 adds to the torsion bars of the
// tension face (601, b 250, h 500, C30, 400 MPa, T 10, V 20, M 10: As 60.8 mm² where
// 0.2 % of b h asks 250.0).
float bending_steel_at_least(float as, float ft, float fy, float area, const std::string& area_report,
                             const std::string& area_book) {
  const float rho_min = std::max(0.002f, 0.45f * ft / fy);
  const float least = rho_min * area;
  if (!(as < least)) return as;
  brief_report() << " 按砼规8.5.1条及9.2.5条, 计算出As=" << apart(7, 1, as, least) << "<ρmin×A=" << widened(7, 5, rho_min)
                 << "×" << area_report << "=" << apart(7, 1, least, as) << "mm^2, 取As=" << widened(7, 1, least) << "mm^2"
                 << endl;
  calc_book() << R"(按砼规8.5.1条及9.2.5条,\ 计算出$A_s=)" << apart(7, 1, as, least) << R"(<\rho_{min}A=)"
              << widened(7, 5, rho_min) << R"(\times)" << area_book << "=" << apart(7, 1, least, as) << R"(mm^2$,\ 取$A_s=)"
              << widened(7, 1, least) << R"(mm^2$\\[9pt])" << endl;
  return least;
}

void within_detailing_clause_designed() {
  brief_report() << " 满足砼规6.4.2条, 仍按计算配筋" << endl;
  WDialogPutString(dlg::kResult2, squeezed("满足受扭截面尺寸限制条件！满足砼规6.4.2条,仍按计算配筋", 0));
}

void stop_line(const std::string& report_text, const std::string& book_text) {
  brief_report() << " " << report_text << endl;
  calc_book() << book_text << R"(\\[9pt])" << endl;
}

// Mended: "或加大截面" was said of moments that no section the dialog takes carries (601 with
// ties of 6, M 99392.36 kN·m: at h 800, the deepest that the read-back takes with them, and b
// 9999, αs = 1.446 > 0.410); it is said where a larger section mends.
const char* beyond_section_words(float moment, const Materials& m, int a, int idg, int b_most, int h_most) {
  const int h = idg < 8 ? std::min(h_most, 800) : h_most;
  const float h0 = real(h - a);
  const float alpha_s = std::fabs(moment) * 1.0e6f / (m.alpha1 * m.fc * real(b_most) * h0 * h0);
  return h0 > 0.0f && alpha_s <= m.alpha_smax ? "改配双筋梁或加大截面" : "改配双筋梁";
}

int adopted_spacing(float s) { return 10 * static_cast<int>(s / 10.0f); }

}  // namespace zoq

#include "qt/detailing_spacing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>

#include "beams/endshear.h"
#include "beams/shear.h"
#include "modules/toolkit.h"
#include "qt/least_ratio.h"
#include "qt/report_lines.h"
#include "torsion/torsion_dialog.h"

namespace zoq::detailing::spacing {

namespace {

using report_lines::Numbers;

using Text = report_lines::Report;

// A figure not above `most` (within `slack`), or the result lines name the rule.
void at_most(const Text& t, Outcome& out, const std::string& what, double found, double most, const std::regex& words,
             double slack = 1e-9) {
  ++out.compared;
  if (found > most + slack && !t.said(words)) out.faults.push_back({what, most, found});
}

void at_least(const Text& t, Outcome& out, const std::string& what, double found, double least,
              const std::regex& words, double slack = 1e-9) {
  ++out.compared;
  if (found < least - slack && !t.said(words)) out.faults.push_back({what, least, found});
}

// Whether V (kN, printed to 0.01) surely exceeds 0.7 ft b h0: where the print leaves it
// open, the column of the lower shear, whose spacing is the larger.
bool surely_above(double v, double ft, double b, double h0) { return v * 1000 - 5 > 0.7 * ft * b * h0 * 1.0005; }

// ------------------------------------------------------------------ beams

// The beam's b, h and h0 as the report's first line gives them.
std::optional<Numbers> beam_section(const Text& t) {
  static const std::regex pattern("b= *([0-9.]+); *h= *([0-9.]+)(?:mm)?; *h0= *([0-9.]+)");
  return t.first(pattern);
}

// 109, 118: the spacing that the second result line gives the stirrups (worked out, by the
// least ratio, or by detailing as its largest spacing).
void beam_design(const Text& t, Outcome& out) {
  static const std::regex concrete("^ *C([0-9]+);");
  static const std::regex shear("(?:剪力设计值|, )V= *(-?[0-9.]+)kN");
  static const std::regex spacing(
      "(?:^|[;,\\[ ])(?:s|s\\(据ρsv,min\\)|最小配箍率定的s|箍筋间距|最大间距)= *([0-9.]+) *mm");
  static const std::regex words("超过表9\\.2\\.9|最大间距.*不满足|不满足.*最大间距");
  const std::optional<Numbers> bh = beam_section(t), c = t.first(concrete), v = t.first(shear);
  if (!bh || !c || !v) return;
  const std::vector<double> s = t.every_in_fields(spacing);
  if (s.empty()) return;
  const double ft = least_ratio::ft_of_grade(static_cast<int>((*c)[0]));
  if (ft <= 0) return;
  const bool above = surely_above(std::abs((*v)[0]), ft, (*bh)[0], (*bh)[2]);
  // A spacing printed in whole millimetres with a point ("183.") is the one given.
  at_most(t, out, "the stirrups' spacing of Table 9.2.9", s.back(), beam_largest_spacing((*bh)[1], above), words, 0.5);
}

// 110, 111: the spacing given against the column of V > 0.7 ft b h0, which the check prints
// as the spacing not to exceed.
void beam_check(const Text& t, Outcome& out) {
  static const std::regex words("超过表9\\.2\\.9");
  const std::optional<Numbers> bh = beam_section(t);
  const std::optional<double> s = t.field(dlg106::kV);
  if (!bh || !s || *s <= 0) return;
  at_most(t, out, "the stirrups' spacing of Table 9.2.9", *s, beam_largest_spacing((*bh)[1], true), words);
}

// 115: the stirrups of the end zone (the second result line's s) within Table 11.3.6-2's
// hb/4 and 100 mm (grades one and two) or 150 mm (three and four).
void beam_end(const Text& t, Outcome& out) {
  static const std::regex spacing(";s= *([0-9.]+);");
  static const std::regex words("11\\.3\\.6|加密区.*不满足");
  const std::optional<double> h = t.field(dlg117::kH);
  const std::string grade = t.text(dlg117::kDetailGrade);
  const std::vector<double> s = t.every_in_fields(spacing);
  if (!h || s.empty() || grade.empty()) return;
  const bool strict = grade.find("一级") != std::string::npos || grade.find("二级") != std::string::npos;
  const bool loose = grade.find("三级") != std::string::npos || grade.find("四级") != std::string::npos;
  if (!strict && !loose) return;
  const double most = std::min(*h / 4, strict ? 100.0 : 150.0);
  at_most(t, out, "the end zone's stirrup spacing of Table 11.3.6-2", s.back(), most, words, 0.5);
}

// ------------------------------------------------------------------ torsion

// The member's b, h (and a T's h0) and ft, V as the report prints them.
struct Member {
  double b = 0, h = 0, h0 = 0, ft = 0, v = 0;
};

std::optional<Member> member(const Text& t) {
  static const std::regex section("b= *([0-9.]+); *h= *([0-9.]+)");
  static const std::regex depth("h0= *([0-9.]+)");
  static const std::regex tensile("Ft= *([0-9.]+)");
  static const std::regex shear("V= *(-?[0-9.]+)kN");
  const std::optional<Numbers> bh = t.first(section), ft = t.first(tensile), v = t.first(shear);
  if (!bh || !ft || !v || (*bh)[0] <= 0 || (*bh)[1] <= 0) return std::nullopt;
  Member m{(*bh)[0], (*bh)[1], (*bh)[1], (*ft)[0], std::abs((*v)[0])};
  // Where the report prints no h0, h: the lower shear's column where it leaves it open.
  if (const std::optional<Numbers> h0 = t.first(depth)) m.h0 = (*h0)[0];
  return m;
}

// The ties of a member in torsion (9.2.10 holds them to Table 9.2.9): every spacing that
// the result lines or the report give the web's or the flange's ties.
void torsion_ties(int module, const Text& t, Outcome& out) {
  static const std::regex in_fields("(?:采用s|采用的箍筋间距s|箍筋间距s|箍筋间距sf|;s|;sf)= *([0-9.]+)");
  // Not the spacings worked out before they are rounded down ("计算出箍筋间距sf= 377.6mm").
  static const std::regex in_report("(?:采用的箍筋间距sf?|采用箍筋间距s|,箍筋间距sf?|按构造配箍s)= *([0-9.]+)");
  static const std::regex words("不满足构造要求|最大间距");
  const std::optional<Member> m = member(t);
  if (!m) return;
  std::vector<double> s = t.every_in_fields(in_fields);
  // 603 rounds its flange's spacing down to the table's after it prints it ("采用的箍筋间距sf=
  // 370mm", then "…s≤300mm, 取s=300mm"): its result lines alone give the spacings taken.
  if (module != 603) {
    for (double v : t.every(in_report)) s.push_back(v);
  }
  if (s.empty()) return;
  const double most = beam_largest_spacing(m->h, surely_above(m->v, m->ft, m->b, m->h0));
  const double widest = *std::max_element(s.begin(), s.end());
  at_most(t, out, "the ties' spacing of Table 9.2.9 (9.2.10)", widest, most, words, 0.5);
}

// 602: the spacing given.
void torsion_check(const Text& t, Outcome& out) {
  static const std::regex words("不满足构造要求|最大间距");
  const std::optional<Member> m = member(t);
  const std::optional<double> s = t.field(dlg108::kSpacing);
  if (!m || !s || *s <= 0) return;
  const double most = beam_largest_spacing(m->h, surely_above(m->v, m->ft, m->b, m->h0));
  at_most(t, out, "the ties' spacing of Table 9.2.9 (9.2.10)", *s, most, words);
}

// The torsion bars of 601 and 604: the area they end with on b h, against the ρtl,min that
// the report prints (to 0.001 %), and 603's web on b h (its flange takes a ρtl,min of its own,
// which its report prints beside the flange's bars).
void torsion_bars(int module, const Text& t, Outcome& out) {
  static const std::regex least("ρtLmin= *([0-9.]+)%");
  static const std::regex words("ρtL.*不满足|不满足.*纵筋最小配筋");
  const std::optional<Member> m = member(t);
  const std::optional<Numbers> rho = t.first(least);
  if (!m || !rho || (*rho)[0] <= 0) return;
  const double slack = 0.0005e-2 * m->b * m->h + 0.05;
  if (module == 603) {
    static const std::regex web("(?:腹板抗扭纵向钢筋截面积AstL|腹板采用.*纵筋截面积AstL|腹板受扭纵筋截面积AstL)= *([0-9.]+)");
    if (const std::optional<Numbers> a = t.last(web)) {
      at_least(t, out, "the web's torsion bars of ρtl,min (9.2.5)", (*a)[0], (*rho)[0] / 100 * m->b * m->h, words, slack);
    }
    return;
  }
  // The area that the result lines give the torsion bars, or else the report's last (not
  // its "取AstL=ρtL,min×b×h=", which prints the rule's own figure).
  static const std::regex in_fields("AstL= *([0-9.]+)");
  static const std::regex total("(?:总抗扭纵筋面积|受扭纵筋截面积AstL|纵筋截面积AstL|总纵筋面积)= *([0-9.]+)");
  std::optional<double> area;
  if (const std::vector<double> a = t.every_in_fields(in_fields); !a.empty()) {
    area = *std::min_element(a.begin(), a.end());
  } else if (const std::optional<Numbers> a = t.last(total)) {
    area = (*a)[0];
  }
  if (area) at_least(t, out, "the torsion bars of ρtl,min (9.2.5)", *area, (*rho)[0] / 100 * m->b * m->h, words, slack);
}

// ------------------------------------------------------------------ column ties

// Column shear (501, 503): the ties of the dense zone within Table 11.4.12-2 (grade one
// min(6d, 100), two min(8d, 100), three and four min(8d, 150); d the longitudinal bars'
// diameter the report assumes), those outside it within 11.4.18 (10d in grades one and
// two, 15d in three and four) and, as every column's ties, within 9.3.2-2 (400 mm, the
// section's shorter side, 15d).
void column_ties(const Text& t, Outcome& out) {
  static const std::regex section("柱截面x,y方向尺寸= *([0-9.]+)mm; *([0-9.]+)mm");
  static const std::regex bars("假定纵筋直径([0-9]+)mm");
  static const std::regex graded("抗震等级= *([1-4])");
  // The dense zone and the spacing outside it (501's rectangles, 503), or one spacing.
  static const std::regex zones("(?:HDZ *[0-9.]+ d *[0-9]+ s|非加密区,dg= *[0-9]+ s) *([0-9.]+);.*, *(?:非加密区)?s= *([0-9.]+)mm");
  static const std::regex whole("全高加密,dg= *[0-9]+, s= *([0-9.]+)mm");
  static const std::regex in_result("(?:＠|间距)([0-9.]+)");
  static const std::regex words("加密区.*不满足|间距.*不满足|不满足.*间距");
  const std::optional<Numbers> bh = t.first(section), d = t.first(bars);
  if (!bh || !d || (*d)[0] <= 0) return;
  const double least_side = std::min((*bh)[0], (*bh)[1]), bar = (*d)[0];
  int grade = 0;
  if (const std::optional<Numbers> g = t.first(graded)) grade = static_cast<int>((*g)[0]);
  const double common = std::min({400.0, least_side, 15 * bar});
  const std::vector<double> given = t.every_in_fields(in_result);
  if (grade == 0) {
    if (!given.empty()) at_most(t, out, "the ties' spacing of 9.3.2", given.back(), common, words, 0.5);
    return;
  }
  const double dense = grade == 1 ? std::min(6 * bar, 100.0) : grade == 2 ? std::min(8 * bar, 100.0) : std::min(8 * bar, 150.0);
  const double outside = std::min(common, (grade <= 2 ? 10 : 15) * bar);
  if (const std::optional<Numbers> z = t.last(zones)) {
    at_most(t, out, "the dense zone's ties of Table 11.4.12-2", (*z)[0], dense, words, 0.5);
    at_most(t, out, "the ties outside the dense zone of 11.4.18", (*z)[1], outside, words, 0.5);
  } else if (const std::optional<Numbers> w = t.last(whole)) {
    at_most(t, out, "the dense zone's ties of Table 11.4.12-2", (*w)[0], dense, words, 0.5);
  } else if (!given.empty()) {
    // A circle's hoops: one spacing, that of the dense zone.
    at_most(t, out, "the dense zone's ties of Table 11.4.12-2", given.back(), dense, words, 0.5);
  }
}

// Joint cores designed (301, 302): by 11.6.8 the ties of the columns' dense zone, not
// farther apart than Table 11.4.12-2's 100 mm in grades one and two and 150 mm in three and
// four, at the grade of the report's "N级构造" (its 6 d and 8 d ask the columns' bars,
// which the joint does not name).
void joint_ties(const Text& t, Outcome& out) {
  static const std::regex graded("([1-4])级构造");
  static const std::regex taken("s *=? *([0-9.]+)mm; *λv");
  static const std::regex worked("箍筋间距s= *([0-9.]+)mm");
  static const std::regex words("不满足.*(?:间距|11\\.4\\.12|11\\.6\\.8)");
  const std::optional<Numbers> g = t.first(graded);
  std::optional<Numbers> s = t.last(taken);
  if (!s) s = t.last(worked);
  if (!g || !s) return;
  const double most = (*g)[0] <= 2 ? 100 : 150;
  at_most(t, out, "the joint core's ties of Table 11.4.12-2 (11.6.8)", (*s)[0], most, words, 0.5);
}

// 401, a column of a grade-one frame: the dense zone's ties not farther apart than Table
// 11.4.12-2's min(6 d, 100) with d the thinnest of the bars the result names.
void grade_one_column_ties(const Text& t, Outcome& out) {
  static const std::regex bars("([0-9]+)根([0-9]+)mm");
  static const std::regex dense("箍筋肢数= *[0-9]+; *箍直径 *[0-9]+mm; *间距 *([0-9.]+)mm");
  static const std::regex whole("全高加密，箍筋间距= *([0-9.]+) *mm");
  static const std::regex words("加密区.*不满足|不满足.*11\\.4\\.12");
  const std::string result = t.text(dlg::kResult);
  double thinnest = 0;
  for (auto it = std::sregex_iterator(result.begin(), result.end(), bars); it != std::sregex_iterator(); ++it) {
    const double d = std::atof((*it)[2].str().c_str());
    if (d > 0 && (thinnest == 0 || d < thinnest)) thinnest = d;
  }
  std::optional<Numbers> s = t.last(dense);
  if (const std::optional<Numbers> w = t.last(whole)) s = w;
  if (thinnest <= 0 || !s) return;
  at_most(t, out, "the dense zone's ties of Table 11.4.12-2", (*s)[0], std::min(6 * thinnest, 100.0), words, 0.5);
}

}  // namespace

double beam_largest_spacing(double h, bool above) {
  if (h <= 300) return above ? 150 : 200;
  if (h <= 500) return above ? 200 : 300;
  if (h <= 800) return above ? 250 : 350;
  return above ? 300 : 400;
}

bool has_rule(int module) {
  switch (module) {
    case 109: case 110: case 111: case 115: case 118:
    case 301: case 302: case 401:
    case 501: case 503:
    case 601: case 602: case 603: case 604:
      return true;
    default:
      return false;
  }
}

void compare(int module, const std::string& report, const Fields& fields, Outcome& out) {
  if (!has_rule(module)) return;
  const Text t(report, fields);
  switch (module) {
    case 109:
    case 118:
      beam_design(t, out);
      break;
    case 110:
    case 111:
      beam_check(t, out);
      break;
    case 115:
      beam_end(t, out);
      break;
    case 602:
      torsion_check(t, out);
      break;
    case 501:
    case 503:
      column_ties(t, out);
      break;
    case 301:
    case 302:
      joint_ties(t, out);
      break;
    case 401:
      grade_one_column_ties(t, out);
      break;
    default:
      torsion_ties(module, t, out);
      torsion_bars(module, t, out);
      break;
  }
}

}  // namespace zoq::detailing::spacing

// The bars of the axial design 201 as placed: the choice of an arrangement, its lines and
// its preview.
#include "columns/axial_bars.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "book/figframe.h"
#include "columns/biaxial_fit.h"
#include "columns/common.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// The faults of a placement by their weight: a clear spacing short of 9.3.1-1 (应) most,
// then a cover short of 8.2.1-1 (应), then bars above 5 % (9.3.1, 不宜).
int faults(const AxialPlacement& p) { return (p.spacing_ok ? 0 : 4) + (p.cover_ok ? 0 : 2) + (p.within_5 ? 0 : 1); }

// Whether p is to be taken before q.
bool before(const AxialPlacement& p, const AxialPlacement& q) {
  return std::make_tuple(faults(p), p.count, p.d, -p.clear) < std::make_tuple(faults(q), q.count, q.d, -q.clear);
}

// The thinnest listed bar that gives the areas asked with `count` bars of which `side`
// stand on one side, with its checks; nothing where none does. `clear` gives the clear
// spacing of a bar of d mm.
template <typename Clear>
std::optional<AxialPlacement> thinnest(int count, int side, const AxialBarList& list, const AxialBarsAsked& asked,
                                       Clear clear) {
  for (std::size_t i = 0; i < list.diameters.size() && i < list.areas.size(); ++i) {
    if (!asked.carries(count, i)) continue;
    if (static_cast<float>(side) * list.areas[i] < asked.least_side) continue;
    AxialPlacement p;
    p.count = count;
    p.index = i;
    p.d = list.diameters[i];
    p.area = list.total ? list.total(count, p.d) : static_cast<float>(count) * list.areas[i];
    p.clear = clear(static_cast<float>(p.d));
    p.cover_ok = cover_holds(static_cast<float>(kAxialBarCentre), static_cast<float>(p.d));
    p.spacing_ok = !(p.clear < kColumnClearSpacing);
    p.within_5 = !(100.0f * p.area / asked.section > 5.0f);
    return p;
  }
  return std::nullopt;
}

// The words of a cover short of 8.2.1-1 at the 40 mm to the bars' centres, with its lines.
void cover_words(const AxialPlacement& p, const SectionRemedy& remedy, PlacementWords& w) {
  if (p.cover_ok) return;
  w.cover = fixed_cover_not_met(kAxialBarCentre, p.d, remedy.words, remedy.book);
  w.cover_short = "保护层不满足8.2.1条," + remedy.words;
}

// The most bars of a face of length `side` of bars of d mm, its corner bars at the 40 mm to
// their centres from its ends and the bars 50 mm apart in the clear (9.3.1-1).
int face_bars(int side, float d) {
  const float span = static_cast<float>(side - 2 * kAxialBarCentre);
  int n = 2;
  while (n < 1000 && !(clear_spacing_in_row(span, n + 1, d) < kColumnClearSpacing)) ++n;
  return n;
}

// The most steel that a face of length `side` holds in listed bars that keep their cover
// at the 40 mm to their centres (8.2.1-1), its corner bars 40 mm from its ends and the bars
// 50 mm apart in the clear (9.3.1-1): the bar, its count and their area.
struct FaceMost {
  int count = 0;
  int d = 0;
  float area = 0.0f;
};
FaceMost face_most(int side, const AxialBarList& list) {
  FaceMost best;
  for (std::size_t i = 0; i < list.diameters.size() && i < list.areas.size(); ++i) {
    const float d = static_cast<float>(list.diameters[i]);
    if (!cover_holds(static_cast<float>(kAxialBarCentre), d)) continue;
    const int n = face_bars(side, d);
    const float area = list.total ? list.total(n, list.diameters[i]) : static_cast<float>(n) * list.areas[i];
    if (area > best.area) best = {n, list.diameters[i], area};
  }
  return best;
}

// The most design trials that a search for the size that mends makes, lengthening and
// shortening each.
constexpr int kMostTrials = 8;

}  // namespace

std::optional<AxialPlacement> rectangle_placement(int b, int h, int nb0, int nh0, const AxialBarList& list,
                                                  const AxialBarsAsked& asked, int most_bars) {
  const float span_b = static_cast<float>(b - 2 * kAxialBarCentre);
  const float span_h = static_cast<float>(h - 2 * kAxialBarCentre);
  std::optional<AxialPlacement> best;
  for (int nb = nb0; 2 * (nb + nh0) - 4 <= most_bars; ++nb) {
    for (int nh = nh0; 2 * (nb + nh) - 4 <= most_bars; ++nh) {
      const int count = 2 * (nb + nh) - 4;
      const auto clear = [&](float d) {
        return std::min(clear_spacing_in_row(span_b, nb, d), clear_spacing_in_row(span_h, nh, d));
      };
      std::optional<AxialPlacement> p = thinnest(count, std::min(nb, nh), list, asked, clear);
      if (!p) continue;
      p->nb = nb;
      p->nh = nh;
      if (!best || before(*p, *best)) best = p;
    }
  }
  return best;
}

std::optional<AxialPlacement> circle_placement(int diameter, int n0, const AxialBarList& list,
                                               const AxialBarsAsked& asked, int most_bars) {
  const float r = 0.5f * static_cast<float>(diameter) - static_cast<float>(kAxialBarCentre);
  std::optional<AxialPlacement> best;
  for (int n = n0; n <= std::max(n0, most_bars); ++n) {
    std::optional<AxialPlacement> p =
        thinnest(n, n / 2, list, asked, [&](float d) { return clear_spacing_on_circle(r, n, d); });
    if (!p) continue;
    p->nb = n;
    p->nh = 0;
    if (!best || before(*p, *best)) best = p;
  }
  return best;
}

namespace {

// Whether b × h may hold bars that keep their cover at the 40 mm to their centres (8.2.1-1)
// and give what is asked there: bars of one listed size, each face as full as its clear
// spacing lets it, not more than `most` in all, at least the least of one side on each face
// (Table 8.5.1). A size that passes is then worked again in full.
bool may_hold(int b, int h, const AxialBarList& list, const AxialBarsAsked& asked, int most) {
  for (std::size_t i = 0; i < list.diameters.size() && i < list.areas.size(); ++i) {
    const float d = static_cast<float>(list.diameters[i]);
    if (!cover_holds(static_cast<float>(kAxialBarCentre), d)) continue;
    const int least = std::max(2, static_cast<int>(std::ceil(asked.least_side / list.areas[i])));
    const int nb = face_bars(b, d);
    const int nh = face_bars(h, d);
    if (nb < least || nh < least || 4 * least - 4 > most) continue;
    const int count = std::min(2 * (nb + nh) - 4, most - most % 2);
    if (asked.carries(count, i)) return true;
  }
  return false;
}

// The least size of one side, grown from `side` alone up to three times it, at which the
// design worked again keeps its bars to every rule: each size in turn that may hold them
// (may_hold) worked again in full, at most kMostTrials of them. 0 where none does.
int least_grown(int side, const std::function<bool(int)>& may, const std::function<bool(int)>& clean) {
  int trials = 0;
  for (int s2 = side + 1; s2 <= 3 * side && trials < kMostTrials; ++s2) {
    if (!may(s2)) continue;
    ++trials;
    if (clean(s2)) return s2;
  }
  return 0;
}

// Where no bars that keep their cover carry the total, a larger section mends where its
// concrete and the room of its faces grow enough: b grown alone, or h, to the least size at
// which the design worked again keeps its bars to every rule (above 5 % only where they
// were so already), the one of the smaller section named ("需h≥2000mm"); "需加大截面" where
// neither mends within three times its side.
// Mended: the words "需加大截面" named no size, and a section grown in proportion did not
// mend in one step (3000 x 1400, C30, bars of 400, l0 1600, N 84600: 50φ50; at 3300 x 1540
// a face of 1540 holds too little for 0.2 % of b h, at 6000 x 2800 94φ50 again).
SectionRemedy larger_section(int b, int h, const AxialPlacement& p, const AxialBarList& list, const AxialRedo& redo) {
  const int most = std::max(99, p.count);
  const auto may = [&](int b2, int h2) {
    const std::optional<AxialBarsAsked> asked = redo.asked(b2, h2);
    return asked && may_hold(b2, h2, list, *asked, most);
  };
  const auto clean = [&](int b2, int h2) {
    const std::optional<AxialPlacement> t = redo.placed(b2, h2);
    return t && t->cover_ok && t->spacing_ok && (t->within_5 || !p.within_5);
  };
  const int wider = least_grown(
      b, [&](int b2) { return may(b2, h); }, [&](int b2) { return clean(b2, h); });
  const int deeper = least_grown(
      h, [&](int h2) { return may(b, h2); }, [&](int h2) { return clean(b, h2); });
  SectionRemedy r;
  if (wider == 0 && deeper == 0) return r;
  const bool b_named = deeper == 0 || (wider != 0 && static_cast<double>(wider) * h < static_cast<double>(b) * deeper);
  r.words = Line() << (b_named ? "需b≥" : "需h≥") << widened(1, b_named ? wider : deeper) << "mm";
  r.book = Line() << (b_named ? R"(需$b\geq)" : R"(需$h\geq)") << widened(1, b_named ? wider : deeper) << "mm$";
  return r;
}

}  // namespace

SectionRemedy section_remedy(int b, int h, const AxialPlacement& p, const AxialBarList& list, const AxialBarsAsked& asked,
                             const char* bars, const AxialRedo& redo) {
  if (p.cover_ok || p.circle()) return {};
  // The bars that keep the cover carry the total: the least of a side is what they miss.
  AxialBarsAsked total = asked;
  total.least_side = 0.0f;
  const std::optional<AxialPlacement> q =
      rectangle_placement(b, h, biaxial_side_count(b), biaxial_side_count(h), list, total, std::max(99, p.count));
  if (!q || !q->cover_ok || !q->spacing_ok) return larger_section(b, h, p, list, redo);
  if (asked.least_side <= 0.0f) return {};
  // The faces with fewer bars (of width b, or of height h) and their length s; the other
  // side L.
  const bool b_faces = p.nb < p.nh || (p.nb == p.nh && b < h);
  const int s = b_faces ? b : h;
  const int l = b_faces ? h : b;
  const char* grown = b_faces ? "b" : "h";
  const float ratio = asked.least_side / asked.section;
  // Kept to every rule where the bars were (above 5 % only where they were so already).
  const auto clean = [&](int s2, int l2) {
    const std::optional<AxialPlacement> t = b_faces ? redo.placed(s2, l2) : redo.placed(l2, s2);
    return t && t->cover_ok && t->spacing_ok && (t->within_5 || !p.within_5);
  };
  int figure = 0;
  bool at_most = false;
  int trials = 0;
  for (int s2 = s + 1; s2 <= l && trials < kMostTrials; ++s2) {
    if (face_most(s2, list).area < ratio * static_cast<float>(s2) * static_cast<float>(l)) continue;
    ++trials;
    if (clean(s2, l)) {
      figure = s2;
      break;
    }
  }
  const FaceMost here = face_most(s, list);
  if (figure == 0) {
    trials = 0;
    for (int l2 = l - 1; l2 >= s && trials < kMostTrials; --l2) {
      if (here.area < ratio * static_cast<float>(s) * static_cast<float>(l2)) continue;
      ++trials;
      if (clean(s, l2)) {
        figure = l2;
        at_most = true;
        break;
      }
    }
  }
  SectionRemedy r;
  if (figure == 0) {
    r.words = r.book = "请修改截面";
  } else {
    // The faces of width b grow with b, and h then is the other side; and so round.
    const bool b_named = b_faces != at_most;
    const char* words = at_most ? (b_named ? "需b≤" : "需h≤") : (b_named ? "需b≥" : "需h≥");
    const char* book = at_most ? (b_named ? R"(需$b\leq)" : R"(需$h\leq)") : (b_named ? R"(需$b\geq)" : R"(需$h\geq)");
    r.words = Line() << words << widened(1, figure) << "mm";
    r.book = Line() << book << widened(1, figure) << "mm$";
  }
  const Field rho = widened(5, 2, 100.0f * ratio);
  r.why = Line() << "保护层满足8.2.1条的钢筋每个" << grown << "边至多" << widened(2, here.count) << "φ" << I(2, here.d) << ", "
                 << widened(7, 1, here.area) << "mm^2＜" << widened(7, 1, asked.least_side) << "mm^2(一侧" << bars
                 << "最小配筋率" << rho << "%, GB50010-2010表8.5.1), " << r.words;
  r.why_book = Line() << "保护层满足8.2.1条的钢筋每个$" << grown << "$边至多" << widened(2, here.count) << R"($\Phi$)"
                      << I(2, here.d) << R"(,\ $)" << widened(7, 1, here.area) << "mm^2<" << widened(7, 1, asked.least_side)
                      << "mm^2$(一侧" << bars << "最小配筋率" << rho << R"(\%,\ GB50010-2010表8.5.1),\ )" << r.book;
  return r;
}

PlacementWords placement_lines(const AxialPlacement& p, const SectionRemedy& remedy) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int places = p.spacing_ok ? 1 : decimals_below(p.clear, kColumnClearSpacing, 1);
  const Field clear = widened(places + 4, places, p.clear);
  const std::string where = p.circle() ? std::string("钢筋沿圆周均匀布置")
                                       : std::string(Line() << "每个b边" << widened(2, p.nb) << "根、每个h边"
                                                            << widened(2, p.nh) << "根钢筋(含角筋)");
  const std::string centres = Line() << "钢筋中心至截面边缘" << I(2, kAxialBarCentre) << "mm";
  PlacementWords w;
  if (p.spacing_ok) {
    book << where << R"(,\ )" << centres << R"(,\ 钢筋净距$)" << clear << R"(mm\geq50mm$(GB50010-2010第9.3.1条)\\[9pt])"
         << endl;
    report << " " << where << ", " << centres << ", 钢筋净距" << clear << "mm≥50mm(GB50010-2010第9.3.1条)" << endl;
  } else {
    book << where << R"(,\ )" << centres << R"(,\ 钢筋净距$)" << clear
         << R"(mm<50mm$,\ 不满足GB50010-2010第9.3.1条,\ 需加大截面\\[9pt])" << endl;
    // Two lines in the brief report: one would pass the 120 characters its viewer shows.
    report << " " << where << ", " << centres << endl;
    report << " 钢筋净距" << clear << "mm＜50mm, 不满足GB50010-2010第9.3.1条, 需加大截面" << endl;
    const Field shown = widened(1, places, p.clear);
    w.spacing = Line() << "钢筋净距" << shown << "mm<50mm,不满足9.3.1条";
    w.spacing_short = Line() << "净距" << shown << "mm<50mm,不满足9.3.1条";
  }
  cover_words(p, remedy, w);
  if (!p.cover_ok && !remedy.why.empty()) {
    report << " " << remedy.why << endl;
    book << remedy.why_book << R"(\\[9pt])" << endl;
  }
  return w;
}

void draw_axial_placement(int b, int h, const AxialPlacement& p) {
  const bool circle = b <= 10;
  const SectionFrame f = section_frame(circle ? 0 : b, h);
  preview_frame();
  IGrFillPattern(1, 2, 1);
  IGrColourN(48);
  if (circle) {
    // The outline as the previews draw a column's circle (1.1 of the scaled diameter), the
    // bars on the circle through their centres, 40 mm in.
    const float outline = 1.1f * f.h;
    IGrCircle(500.0, 500.0, outline);
    IGrColourN(32);
    WGrTextInteger(500.0, 70.0, h, std::max(5, static_cast<int>(std::to_string(h).size())));
    IGrFillPattern(3, 2, 2);
    const float half = 0.5f * static_cast<float>(h);
    const float r = outline * (half - static_cast<float>(kAxialBarCentre)) / half;
    for (int i = 0; i < p.count; ++i) {
      const float t = 2.0f * 3.1416f * static_cast<float>(i) / static_cast<float>(p.count);
      draw_bar(500.0f + r * std::sin(t), 500.0f - r * std::cos(t));
    }
  } else {
    IGrRectangle(f.xl, f.yb, f.xr, f.yt);
    draw_section_numbers(b, h, f);
    IGrFillPattern(3, 2, 2);
    IGrColourN(32);
    const float x1 = f.xl + f.c, x2 = f.xr - f.c;
    const float y1 = f.yb + f.c, y2 = f.yt - f.c;
    for (int i = 0; i < p.nb; ++i) {
      const float x = x1 + (x2 - x1) * static_cast<float>(i) / static_cast<float>(p.nb - 1);
      draw_bar(x, y1);
      draw_bar(x, y2);
    }
    for (int j = 1; j + 1 < p.nh; ++j) {
      const float y = y1 + (y2 - y1) * static_cast<float>(j) / static_cast<float>(p.nh - 1);
      draw_bar(x1, y);
      draw_bar(x2, y);
    }
  }
  IGrFillPattern(1, 2, 1);
  IGrColourN(48);
}

}  // namespace zoq

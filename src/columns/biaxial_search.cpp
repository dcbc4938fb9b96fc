#include "columns/biaxial_search.h"

#include <algorithm>
#include <cmath>

#include "columns/biaxial_fit.h"
#include "columns/common.h"
#include "kernel/barlayout.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "text/fortran.h"

namespace zoq {
namespace {

// The diameters of the arrangement indexes 1 ... 11, mm.
constexpr int kTrialDiameters[11] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};

// The area of one bar of each of these diameters, mm² (as FASGJ gives it).
constexpr float kBarArea[11] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f,
                                490.9f, 615.8f, 804.2f, 1017.9f, 1256.6f};

// The steel-area table: the total area of a number of bars in each diameter (mm²). A
// row holds as many diameters as the largest M1 of the sections that use it.
struct AreaRow {
  int bars;
  int size;
  float area[11];
};
constexpr AreaRow kAreas[] = {
    {6, 7, {678, 923, 1206, 1527, 1884, 2281, 2945}},
    {8, 9, {904, 1231, 1608, 2036, 2513, 3041, 3927, 4926, 6434}},
    {10, 10, {1131, 1539, 2011, 2545, 3142, 3801, 4909, 6158, 8042, 10179}},
    {12, 11, {1357.2f, 1847.3f, 2412.7f, 3053.6f, 3769.9f, 4561.6f, 5890.5f, 7389, 9651, 12215, 15079}},
    {14, 11, {1583, 2154, 2815, 3562, 4398, 5323, 6873, 8621, 11259, 14251, 17592.4f}},
    {16, 11, {1809, 2462, 3217, 4072, 5026, 6082, 7854, 9853, 12868, 16286, 20106}},
    {18, 11, {2036, 2770, 3620, 4581, 5656, 6842, 8836, 11084, 14476, 18322, 22619}},
    {20, 11, {2260, 3080, 4020, 5090, 6280, 7600, 9820, 12320, 16090, 20360, 25130}},
    {22, 11, {2488, 3386, 4424, 5599, 6912, 8362, 10800, 13548, 17692, 22394, 27645}},
    {24, 11, {2714, 3694, 4826, 6108, 7541, 9122, 11782, 14778, 19301, 24430, 30158}},
    {26, 11, {2941, 4001, 5229, 6617, 8169, 9883, 12763, 16011, 20909, 26442, 32672}},
    {28, 11, {3167, 4309, 5631, 7126, 8800, 10643, 13745, 17242, 22518, 28501, 35185}},
    {32, 11, {3619, 4925, 6435, 8144, 10054, 12163, 15709, 19706, 25734, 32573, 40211}},
};

// The row of the steel-area table of a section, by the band of b and then of h (a band
// holds its lower bound): its bar count, or 0 where the bands give none.
int area_row(float b, float h) {
  if (b > 170.0f && b < 235.0f) return h < 410.0f ? 6 : h < 610.0f ? 8 : h < 810.0f ? 10 : 0;
  if (b >= 235.0f && b < 410.0f) return h < 410.0f ? 8 : h < 610.0f ? 10 : h < 860.0f ? 12 : h < 1060.0f ? 14 : 0;
  if (b >= 410.0f && b < 610.0f) return h < 610.0f ? 12 : h < 810.0f ? 14 : h < 1010.0f ? 16 : h < 1210.0f ? 18 : 0;
  if (b >= 610.0f && b < 810.0f) return h < 810.0f ? 16 : h < 1010.0f ? 18 : h < 1210.0f ? 20 : 0;
  if (b >= 810.0f && b < 1010.0f) return h < 1010.0f ? 20 : h < 1210.0f ? 22 : 0;
  if (b >= 1010.0f && b < 1210.0f) return h < 1210.0f ? 24 : 26;
  if (b >= 1210.0f && b < 1410.0f) return h < 1410.0f ? 28 : 0;
  if (b >= 1410.0f && b < 1610.0f) return h < 1610.0f ? 32 : 0;
  return 0;
}

// The bars on one side of the section by the band of b; 0 outside the bands.
int side_bars(float b) {
  if (b > 170.0f && b < 235.0f) return 2;
  constexpr float kBands[] = {235.0f, 410.0f, 610.0f, 810.0f, 1010.0f, 1210.0f, 1410.0f, 1610.0f};
  for (int i = 0; i + 1 < 8; ++i) {
    if (b >= kBands[i] && b < kBands[i + 1]) return 3 + i;
  }
  return 0;
}

// 0.99 times the radius of the load contour (Mx / Mx0)^β + (My / My0)^β = 1 along α.
float resisting_radius(float mx0, float my0, float beta, float alpha) {
  float rr = 0.0f;
  if (std::fabs(std::fabs(alpha) - 1.571f) < 0.1f) {
    rr = my0;
  } else if (mx0 > 0.0f && my0 > 0.0f) {
    const float x0 = std::pow(mx0, beta);
    const float y0 = std::pow(my0, beta);
    const float x = std::pow(x0 * y0 / (x0 * std::pow(std::tan(std::fabs(alpha)), beta) + y0), 1.0f / beta);
    const float y = x * std::tan(alpha);
    rr = std::sqrt(x * x + y * y);
  }
  // Mended: a capacity of zero or below resists nothing (its contour radius was 0 / 0).
  return 0.99f * rr;
}

}  // namespace

void CapacityLookup::lookup(const CapacityQuery& q, CapacityAnswer& a) const { GETMXYR(q, 0, a); }

int arrangement_diameter(int index) { return index >= 1 && index <= 11 ? kTrialDiameters[index - 1] : 0; }

int BCHECKPR(int m1, float b, float h, float& rho, int n1) {
  const float as = 0.01f * rho * b * h;
  const int bars = area_row(b, h);
  const AreaRow* row = nullptr;
  for (const AreaRow& r : kAreas) {
    if (r.bars == bars) row = &r;
  }
  for (int k = 1; k <= std::min(m1, 11); ++k) {
    // Mended: a section without a row of the table counts its own N1 bars of the
    // diameter (it compared with the area of an earlier section).
    const float area = row == nullptr ? static_cast<float>(n1) * kBarArea[k - 1] : (k <= row->size ? row->area[k - 1] : 0.0f);
    if (area >= as) {
      rho = area / (b * h);
      return k;
    }
  }
  // Mended: no arrangement reaches the ratio: the search starts at the first index (it
  // kept the start of an earlier calculation).
  return 1;
}

int CEKPSIDE(float b, float h) {
  const float ns = static_cast<float>(side_bars(b));
  for (int k = 1; k <= 11; ++k) {
    if (ns * kBarArea[k - 1] >= 0.002f * b * h) return k;
  }
  // Mended: none reaches 0.2 %: the first index (as above).
  return 1;
}

// Mended: the layout table gives 850 x 850 twenty bars in its second arrangement, as many
// as in its first, where the capacity tables and the check by 6.2.21 hold twenty-four (one
// bar more on each face, as on every other section); the search and the design named the
// twenty bars. The second arrangement is named as it is laid, N1 + 4 bars.
int second_arrangement_count(const RecordStore& bank, int key) {
  return KFDND2(bank, key) > 0 ? KFDND1(bank, key) + 4 : 0;
}

Bars FINDDR(const RecordStore& bank, int index, int key, int layout, int d) {
  Bars bars{layout, d, 0};
  if (layout == 1) {
    bars.count = KFDND1(bank, key);
    if (index >= 1 && index <= 11) bars.d = kTrialDiameters[index - 1];
  } else {
    bars.count = second_arrangement_count(bank, key);
    bars.d = KFDDIM2(bank, key);
  }
  if (index > KFDMXNR(bank, key)) {
    bars.layout = 2;
    bars.count = second_arrangement_count(bank, key);
    bars.d = KFDDIM2(bank, key);
  }
  return bars;
}

void SSCPJR(const RecordStore& bank, const CapacityLookup& database, ArrangementSearch& s) {
  const int m1 = KFDMXNR(bank, s.key);
  const int n1 = KFDND1(bank, s.key);
  const int n2 = second_arrangement_count(bank, s.key);
  const int d2 = KFDDIM2(bank, s.key);
  const int top = n2 > 0 ? m1 + 1 : m1;
  const float ms = std::sqrt(s.mx * s.mx + s.my * s.my);
  s.err = 0;
  s.refused = false;
  if (s.b <= 0.0001f) {
    // Mended: the search stops here (it went on to divide by b h).
    brief_report() << " BC=0 in SSCPJR" << endl;
    s.err = 1;
    return;
  }
  calc_book() << R"(抵抗弯矩矢径$M_r$取$0.99$乘数据库中存的弯矩值\\[9pt])" << endl;
  brief_report() << " KSCH,IDB,MAXNA=" << I(10, s.key) << I(4, s.start) << I(4, top) << " C=" << widened(4, 0, s.grade)
                 << " 轴压比=" << widened(5, 3, s.n) << " 作用弯矩Sm=" << widened(7, 1, ms) << " kN-m" << endl;
  if (s.start > top) {
    // Mended: no arrangement was tried and the caller took its old values as the answer.
    brief_report() << " 起始序号IDB=" << I(3, s.start) << " 大于最大序号MAXNA=" << I(3, top)
                   << ", 没有满足起始要求的标准配筋!" << endl;
    s.err = 1;
    return;
  }
  const int start = std::max(s.start, 1);
  int last = 0;
  int answer = 0;
  int layout = 1;
  float rr = 0.0f;
  for (int i = top; i >= start; --i) {
    last = i;
    layout = 1;
    // Mended: index i is tested with its own diameter DIA(i), the one the answer names
    // and the steel-area table counts (narrow sections were tested with DIA(i + 1)).
    int d = arrangement_diameter(i);
    if (i > m1) {
      layout = 2;
      d = d2;
      brief_report() << I(10, s.key) << " 第二摆法纵筋直径" << I(2, d) << endl;
    }
    if (s.grade <= 24.0f || s.grade >= 51.0f) {
      brief_report() << " !! 错误: 混凝土不在 C25 至 C50 之间 !!" << endl;
      brief_report() << " ERROR in GETMXYR !" << endl;
      s.err = 1;
      s.refused = true;
      break;
    }
    s.tried = i;
    s.layout_tried = layout;
    CapacityAnswer found;
    database.lookup({d, layout, s.kss, s.key, i, s.grade, s.n}, found);
    const int err = found.err;
    const float beta = found.rmi, mx0 = found.mx0, my0 = found.my0;
    if (err > 0) {
      s.err = err;
      s.refused = err == kBiaxialRefused;
      return;
    }
    rr = resisting_radius(mx0, my0, beta, s.alpha);
    calc_book() << "摆法" << I(1, layout) << ",\\ nod=" << I(2, i) << ",\\ d=" << I(2, d) << ",\\ 幂=" << widened(5, 2, beta)
                << ",\\ $M_r=" << widened(12, 2, rr) << "kN\\bullet m$\\\\[9pt]" << endl;
    brief_report() << " 摆法,NOD,ID,Mx0,My0,幂,Rm=0.99*Rm=" << I(3, layout) << I(3, i) << I(3, d) << widened(10, 1, mx0)
                   << widened(10, 1, my0) << widened(7, 3, beta) << widened(10, 1, rr) << endl;
    if (ms > rr) {
      if (i == top) {
        // The top arrangement is too weak: the section is too small.
        const float bars = static_cast<float>(layout == 2 ? n2 : n1);
        const float dt = static_cast<float>(layout == 2 ? d2 : d);
        const float ratio = bars * 0.7853975f * dt * dt / (s.b * s.h);
        s.err = 1;
        // Mended: the line said the section too small (截面尺寸太小!) from the tables'
        // estimate, which the callers then check by 6.2.21 with every bar, and the check
        // found bars that carry N (220 on 400 x 600, N 1500: Rr 666.86 < Rm 706.72 of the top,
        // fourteen bars of 22 mm carry 1512.0 kN) while the line stood in the brief report.
        // It is the step it is, and the check's last line is the verdict.
        const int places = decimals_below(rr, ms, 2);
        brief_report() << " 第" << I(4, s.column) << " 号柱" << I(10, s.key) << " 按数据库估算: 配筋率="
                       << widened(5, 2, ratio * 100.0f) << "%时抵抗弯矩径Rr=" << widened(places + 7, places, rr)
                       << "kN·m<作用弯矩径Rm=" << widened(places + 7, places, ms) << ", 改按GB50010-2010第6.2.21条验算"
                       << endl;
        brief_report() << " 弯矩作用方向角 α=" << widened(7, 2, s.alpha) << " 弧度" << endl;
        const Bars at_top = FINDDR(bank, m1, s.key, layout, s.d);
        s.layout = at_top.layout;
        s.count = at_top.count;
        s.d = 99;
        break;
      }
      answer = i + 1;
      break;
    }
    if (i == start) answer = i;
  }
  if (answer > 0) {
    s.index = answer;
    const Bars bars = FINDDR(bank, answer, s.key, layout, s.d);
    s.layout = bars.layout;
    s.d = bars.d;
    s.count = bars.count;
    if (s.d > s.mark) {
      s.mark = s.d;
      s.shortfall = ms - rr;
    }
  }
  if (last == top && n2 > 0) {
    brief_report() << " 组合" << I(3, s.combination) << "摆法二,纵筋根数=" << I(2, n2) << " 直径ID=" << I(3, s.d) << endl;
  }
}

std::vector<RectangleBars> stored_arrangements(const RecordStore& bank, int key, int b, int h, int dmin) {
  const int m1 = KFDMXNR(bank, key);
  const int n2 = KFDND2(bank, key);  // 0: no second arrangement
  const int nh = biaxial_side_count(b);
  const int nv = biaxial_side_count(h);
  std::vector<RectangleBars> ladder;
  for (int i = 1; i <= std::min(m1, 11); ++i) ladder.push_back({nh, nv, 0, std::max(arrangement_diameter(i), dmin)});
  if (n2 > 0) ladder.push_back({nh + 1, nv + 1, 0, KFDDIM2(bank, key)});
  return ladder;
}

namespace {

// Whether a face of `side` mm with n bars of d mm between its corner bars, whose centres
// lie a from the faces, takes one more at 50 mm in the clear (GB 50010 9.3.1).
bool face_takes_more(int side, int a, int n, int d) { return side - 2 * a >= (d + 50) * n; }

}  // namespace

CoverLadder cover_ladder(const std::vector<RectangleBars>& stored, int m1, int b, int h, int a) {
  CoverLadder l;
  // Mended (GB 50010 9.3.1-1): a stored arrangement fitted by its cover alone, and the
  // second arrangement of 300 x 400, twelve bars of 25 mm with four on a face of 300, was
  // taken at 48.3 mm in the clear; it fits where it keeps 50 mm on every face as well.
  const auto fits = [a, b, h](const RectangleBars& r) {
    return cover_fits(a, r.d) && (r.dc == 0 || cover_fits(a, r.dc)) && spacing_holds({r, b, h, a});
  };
  const auto layout_of = [m1](std::size_t i) { return static_cast<int>(i) + 1 > m1 ? 2 : 1; };
  l.stored.assign(stored.size(), 0);
  // The first arrangements that fit, in their order.
  float standard = 0.0f;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (!fits(stored[i]) || layout_of(i) != 1) continue;
    l.stored[i] = l.bars.size();
    l.bars.push_back(stored[i]);
    l.layout.push_back(1);
    standard = std::max(standard, total_area(stored[i]));
  }
  l.first_fitting = l.bars.size();
  // Then, the fewest bars first (of a count the lightest first), the second arrangement
  // where it fits and more bars of each bar that fits, one more on each face at a time
  // while both take it at 50 mm in the clear, heavier than the first arrangements and
  // within 5 %.
  struct Candidate {
    RectangleBars bars;
    int layout = 1;
    std::size_t stored = 0;  // the stored index of the second arrangement, else none
    bool second = false;
  };
  std::vector<Candidate> candidates;
  const float most = 0.05f * static_cast<float>(b) * static_cast<float>(h);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (!fits(stored[i])) continue;
    if (layout_of(i) == 2) {
      candidates.push_back({stored[i], 2, i, true});
      continue;
    }
    RectangleBars more = stored[i];
    while (face_takes_more(b, a, more.nh, more.d) && face_takes_more(h, a, more.nv, more.d)) {
      ++more.nh;
      ++more.nv;
      if (total_area(more) > most) break;
      if (total_area(more) > standard) candidates.push_back({more, 1, 0, false});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
    if (bar_count(x.bars) != bar_count(y.bars)) return bar_count(x.bars) < bar_count(y.bars);
    return total_area(x.bars) < total_area(y.bars);
  });
  for (const Candidate& c : candidates) {
    const auto same = std::find(l.bars.begin(), l.bars.end(), c.bars);
    if (c.second) l.stored[c.stored] = static_cast<std::size_t>(same - l.bars.begin());
    if (same != l.bars.end()) continue;
    l.bars.push_back(c.bars);
    l.layout.push_back(c.layout);
  }
  l.fitting = l.bars.size();
  // A walk from a stored arrangement that does not fit begins after the first arrangements
  // that fit. The thicker bars only where they give more steel than every arrangement that
  // fits, the thinner first (the lightest of a diameter first), so that bars kept against
  // the cover need the least a.
  float heaviest = 0.0f;
  for (const RectangleBars& r : l.bars) heaviest = std::max(heaviest, total_area(r));
  std::vector<std::size_t> thicker;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (fits(stored[i])) continue;
    l.stored[i] = l.first_fitting;
    if (total_area(stored[i]) > heaviest) thicker.push_back(i);
  }
  std::stable_sort(thicker.begin(), thicker.end(), [&](std::size_t x, std::size_t y) {
    if (stored[x].d != stored[y].d) return stored[x].d < stored[y].d;
    return total_area(stored[x]) < total_area(stored[y]);
  });
  for (const std::size_t i : thicker) {
    l.bars.push_back(stored[i]);
    l.layout.push_back(layout_of(i));
  }
  return l;
}

}  // namespace zoq

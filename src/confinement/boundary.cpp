// Module 1102, the boundary elements of shear walls: dialog 123, its dialog routine
// GPDCHARW with the spacing list pair, the preview FIGSTRIPW and the registry row.
#include "confinement/boundary.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

namespace {

// The constrained fields and their labels with their captions: hidden, and the labels
// blanked, for a constructional element.
struct Labelled {
  int field;
  int label;
  const char* caption;
};

constexpr Labelled kConstrainedFields[] = {
    {dlg123::kCover, 1010, "纵筋保护层厚c"},     {dlg123::kBars2, 1018, "②筋根数"},
    {dlg123::kBars3, 1022, "③筋根数"},           {dlg123::kBars4, 1004, "④筋根数"},
    {dlg123::kBars5, 1031, "⑤筋根数"},           {dlg123::kLc, 1032, "约束边缘构件长lc"},
    {dlg123::kBarDiameter, 1011, "墙水平筋直径d"}, {dlg123::kConcrete, 1006, "混凝土强度等级"},
    {dlg123::kSteel, 1008, "水平筋强度等级"},     {dlg123::kTieDiameter, 1014, "拉筋直径d"},
    {dlg123::kSpacing, 1016, "水平筋竖向间距s"},
};

}  // namespace

// The picture on the left; type, shape and code, the sizes, grades, bars and counts to its
// right; the result line and the buttons under them; the brief report below 245.
DialogResource dialog123() {
  using namespace dlg123;
  DialogBuilder d(123, "ZOQ-1102剪力墙边缘构件体积配箍率计算", 525, 375);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 190, 190);
  auto radio = [&d](int id, const char* text, int group) {
    d.cell(id, ControlKind::Radio, text);
    d.control(id).group = group;
  };
  d.frame(1009, "类型", 200, 3, 85, 42).rows(11, 14).cells({{0, 70}});
  radio(kConstrained, "约束边缘构件", kConstrained);
  radio(kConstructional, "构造边缘构件", kConstrained);
  d.end_frame();
  d.frame(1012, "部位", 290, 3, 70, 56).rows(11, 14).cells({{0, 70}});
  radio(kHiddenColumn, "暗柱", kHiddenColumn);
  radio(kFlangeWall, "翼墙", kHiddenColumn);
  radio(kCornerWall, "转角墙", kHiddenColumn);
  d.end_frame();
  d.frame(kCodeGroup, "执行", 365, 3, 70, 42).rows(11, 14).cells({{0, 70}});
  radio(kTallBuilding, "高规", kTallBuilding);
  radio(kConcreteCode, "混规", kTallBuilding);
  d.end_frame();

  // Two columns, each read top to bottom. The subscripts of bw and bf stand inside their
  // labels, off the columns.
  d.frame(1001, "输入信息（长度单位mm）", 200, 60, 320, 150).cells({{0, 85}, {5, 55}});
  d.pair(1002, "墙厚b", kBw, ControlKind::Integer);
  d.add(1038, ControlKind::Label, "w", 235, 76, 8, 8).follows(1002);
  d.pair(1005, "翼墙厚b", kBf, ControlKind::Integer);
  d.add(1041, ControlKind::Label, "f", 247, 90, 8, 8).follows(1005);
  d.pair(1032, "约束边缘构件长lc", kLc, ControlKind::Integer);
  d.pair(1010, "纵筋保护层厚c", kCover, ControlKind::Spin);
  d.pair(1006, "混凝土强度等级", kConcrete, ControlKind::Menu);
  d.pair(1008, "水平筋强度等级", kSteel, ControlKind::Menu);
  d.pair(1011, "墙水平筋直径d", kBarDiameter, ControlKind::Menu);
  d.pair(1014, "拉筋直径d", kTieDiameter, ControlKind::Menu);
  d.pair(1016, "水平筋竖向间距s", kSpacing, ControlKind::Menu);
  d.beside().cells({{10, 85}, {5, 55}});
  d.pair(1018, "②筋根数", kBars2, ControlKind::Spin);
  d.pair(1022, "③筋根数", kBars3, ControlKind::Spin);
  d.pair(1004, "④筋根数", kBars4, ControlKind::Spin);
  d.pair(1031, "⑤筋根数", kBars5, ControlKind::Spin);
  d.end_frame();

  // The result line, and the buttons in a band beside it, 2 higher.
  d.frame(1013, "输出信息", 5, 212, 515, 30).rows(12, 14).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result);
  d.beside().rows(10, 14).cells({{10, 60, 14}, {5, 60, 14}, {5, 60, 14}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(kReport, ControlKind::Report, "等待计算", 5, 248, 515, 124);

  for (int id : {kBw, kBf, kLc}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  d.control(kCover).lo = 0;
  d.control(kCover).hi = 100;
  for (int id : {kBars2, kBars4, kBars5}) {
    d.control(id).lo = 0;
    d.control(id).hi = 5;
  }
  d.control(kBars3).lo = 0;
  d.control(kBars3).hi = 6;
  return d.build();
}

// ------------------------------------------------------------------ spacing list

void GTCMBSGJ(int field, std::string_view /*list*/, int& spacing) {
  int position = 0;
  WDialogGetMenu(field, position);
  constexpr int kSpacings[] = {100, 150, 200, 250, 300};
  spacing = position >= 1 && position <= 5 ? kSpacings[position - 1] : 100;
}

void STCMBSGJ(int spacing, int field, std::string_view list) {
  int position = 1;
  if (spacing == 150) position = 2;
  if (spacing == 200) position = 3;
  if (spacing == 250) position = 4;
  if (spacing == 300) position = 5;
  WDialogPutMenu(field, list, 3, 5, position);
}

// ------------------------------------------------------------------ preview

namespace {

// The fractions of a bar group's lines along its side; n = 2 comes in three roundings.
enum class Thirds { Exact, Two, Three };  // 1/3 and 2/3, 0.33 and 0.67, 0.333 and 0.667

std::vector<float> fractions(int n, Thirds thirds) {
  switch (n) {
    case 1: return {0.5f};
    case 2:
      if (thirds == Thirds::Exact) return {1.0f / 3.0f, 2.0f / 3.0f};
      if (thirds == Thirds::Two) return {0.33f, 0.67f};
      return {0.333f, 0.667f};
    case 3: return {0.25f, 0.5f, 0.75f};
    case 4: return {0.2f, 0.4f, 0.6f, 0.8f};
    case 5: return {0.167f, 0.333f, 0.5f, 0.667f, 0.833f};
    default: return {};
  }
}

struct Point {
  float x, y;
};

// A bar group of count n: its lines (`line(f)` draws the line at the fraction f), then the
// leader from `start` by `vector` and the circled digit at `label`. Nothing for n ≥ 6; a
// dashed placeholder at one half for n ≤ 0.
template <class Line>
void bar_group(int n, Thirds thirds, Line line, Point start, Point vector, Point label, const char* digit) {
  if (n >= 6) return;
  if (n <= 0) {
    IGrLineType(2);
    line(0.5f);
    IGrLineType(0);
  } else {
    for (float f : fractions(n, thirds)) line(f);
  }
  IGrLineType(0);
  IGrLineWidth(2.0);
  IGrJoin(start.x, start.y, start.x + vector.x, start.y + vector.y);
  WGrTextString(label.x, label.y, digit);
  IGrLineWidth(4.0);
}

// The attachment of a leader: `odd` for n ≤ 0 or n odd, else the value of 2 or of 4.
float attach(int n, float odd, float two, float four) {
  if (n == 2) return two;
  if (n == 4) return four;
  return odd;
}

bool even(int n) { return n == 2 || n == 4; }

// An integer text in a field of `width` digits without its leading blanks. Mended: a
// value too wide for the field (a wall of 1000 mm and more in a field of three) was
// written as asterisks; it is written whole.
void number(float x, float y, long long v, int width) {
  std::string t = widened(width, v).text;
  t.erase(0, t.find_first_not_of(' '));
  WGrTextString(x, y, t);
}

void horizontal() { WGrTextOrientation(1, 0.0, 0, 1); }
void turned() { WGrTextOrientation(1, 90.0, 0, 1); }

void line(float x1, float y1, float x2, float y2) { IGrJoin(x1, y1, x2, y2); }

// A break mark at the end of a wall (a vertical mark at x = q across p1..p2).
void break_across_y(float q, float p1, float p2, float e) {
  const float pc = (p1 + p2) / 2.0f;
  line(q, p1 - e, q, pc - 20.0f);
  line(q, pc + 20.0f, q, p2 + e);
  line(q, pc - 20.0f, q - 40.0f, pc - 10.0f);
  line(q - 40.0f, pc - 10.0f, q + 40.0f, pc + 10.0f);
  line(q + 40.0f, pc + 10.0f, q, pc + 20.0f);
}

// A break mark at the end of a flange (a horizontal mark at y = q across p1..p2).
void break_across_x(float q, float p1, float p2, float e) {
  const float pc = (p1 + p2) / 2.0f;
  line(p1 - e, q, pc - 20.0f, q);
  line(pc + 20.0f, q, p2 + e, q);
  line(pc - 20.0f, q, pc - 10.0f, q + 40.0f);
  line(pc - 10.0f, q + 40.0f, pc + 10.0f, q - 40.0f);
  line(pc + 10.0f, q - 40.0f, pc + 20.0f, q);
}

// The lengths, the scale and the placement of one drawing.
struct Plan {
  int bw = 0, bf = 0, lc = 0;
  int a = 0, af = 0, A = 0, W = 0;
  float s = 1.0f, t = 20.0f, x0 = 0.0f, H = 0.0f, E = 0.0f;
  float bws = 0.0f, bfs = 0.0f;  // the thicknesses drawn
};

// The zone beyond the other wall of a constructional element by the concrete code.
int code_zone(int thickness) { return thickness >= 200 ? 200 : 400 - thickness; }

// Lengths (mm) by shape and type, then the scale; false where the sizes cannot be drawn.
bool plan(int ktype, int kbw, int kg, int bw, int bf, int lc, Plan& p) {
  p.bw = bw;
  p.bf = bf;
  p.lc = lc;
  long long L = 0;
  if (kbw == 1) {
    if (ktype == 2) {
      p.a = std::max(bw, 400);
      // Mended: the zone of a constructional hidden column was written back into lc, so
      // that the constrained length the user had typed was lost; it is kept here.
      p.lc = bw >= 400 ? 2 * bw : 800;
    }
    L = std::max(p.lc, 1200);
  } else if (kbw == 2) {
    p.W = bf >= 300 ? bw + 2 * bf : bw + 600;
    p.A = std::max(bf, 300);
    p.a = std::max(bw, 300);
    if (ktype == 2 && kg == 0) {
      const int b1 = code_zone(bf);
      p.a = b1 + bf >= bw ? b1 : bw - bf;
    } else if (ktype == 2 && kg == 1) {
      p.a = 300;
    }
    L = static_cast<long long>(p.W) + 600;
  } else {
    p.a = std::max(bw, 300);
    p.af = std::max(bf, 300);
    if (ktype == 2 && kg == 0) {
      // Mended: each leg of the shaded zone reaches 200 mm beyond the face of the other
      // wall and 400 mm from its outer face (GB 50010 11.7.19): the leg along the wall
      // takes its extension from bf, the leg along the other wall from bw — the lengths
      // the calculation uses. They were drawn the other way round.
      p.a = code_zone(bf);
      p.af = code_zone(bw);
    } else if (ktype == 2 && kg == 1) {
      p.a = p.af = 300;
    }
    const long long wc = bf >= 300 ? static_cast<long long>(bf) + bw : static_cast<long long>(bw) + 300;
    const long long u = bw >= 300 ? static_cast<long long>(bw) + bf : static_cast<long long>(bf) + 300;
    L = std::max(wc, u) + 600;
  }
  float t0 = 20.0f;
  if (bw > 500) t0 *= static_cast<float>(bw) / 500.0f;
  if (bf > 500) t0 *= static_cast<float>(bf) / 500.0f;
  if (L <= 800 && bf <= 800) {
    p.s = 1.0f;
    p.t = t0;
  } else {
    const long long m = std::max<long long>(L, bf) + (ktype == 1 ? 100 : 500);
    // Mended: sizes that leave the scale without a positive length divided by nothing or
    // drew the plan inside out; the picture stays cleared.
    if (m <= 0) return false;
    p.s = 1000.0f / static_cast<float>(m);
    p.t = t0 * p.s;
  }
  p.bws = static_cast<float>(bw) * p.s;
  p.bfs = static_cast<float>(bf) * p.s;
  if (kbw == 1) {
    p.x0 = 500.0f - static_cast<float>(p.lc) * p.s / 2.0f;
    p.H = ktype == 1 ? static_cast<float>(p.lc) * p.s / 2.0f : static_cast<float>(p.a) * p.s;
  } else if (kbw == 2) {
    p.x0 = 500.0f - static_cast<float>(p.W) * p.s / 2.0f;
    p.H = static_cast<float>(p.a) * p.s;
    p.E = 0.4f * static_cast<float>(static_cast<long long>((static_cast<float>(p.W) + 600.0f) * p.s));
  } else {
    p.x0 = 500.0f - static_cast<float>(L) * p.s / 2.0f + 150.0f;
    p.H = static_cast<float>(p.a) * p.s;
  }
  return true;
}

void constrained_hidden_column(const Plan& p, int i2, int i3) {
  const float x0 = p.x0, t = p.t, H = p.H, bws = p.bws;
  const float ls = static_cast<float>(p.lc) * p.s;
  IGrColourN(32);
  IGrLineWidth(4.0);
  IGrRectangle(x0 + t, 500.0f + t, x0 + H, 500.0f + bws - t);
  {
    const Point start{x0 + t + attach(i2, 0.5f, 2.0f / 3.0f, 0.6f) * H, 500.0f + 0.75f * bws};
    const Point label = even(i2) ? Point{start.x + 185.0f, start.y + 170.0f} : Point{start.x + 185.0f, start.y + 220.0f};
    bar_group(
        i2, Thirds::Exact, [&](float f) { line(x0 + t + f * H, 500.0f + t, x0 + t + f * H, 500.0f + bws - t); }, start,
        {165.0f, 150.0f}, label, "②");
  }
  {
    const Point start{x0 + t + 0.9f * H, 500.0f + attach(i3, 0.5f, 0.67f, 0.6f) * bws};
    bar_group(
        i3, Thirds::Two, [&](float f) { line(x0 + t, 500.0f + f * bws, x0 + H, 500.0f + f * bws); }, start,
        {220.0f, 200.0f}, {start.x + 240.0f, start.y + 220.0f}, "③");
  }
  IGrColourN(160);
  IGrLineWidth(1.0);
  line(x0, 500.0f, x0 + ls, 500.0f);
  line(x0, 500.0f + bws, x0 + ls, 500.0f + bws);
  line(x0, 500.0f, x0, 500.0f + bws);
  break_across_y(x0 + ls, 500.0f, 500.0f + bws, 50.0f);
  IGrColourN(223);
  IGrLineWidth(1.0);
  line(x0 - 30.0f, 400.0f, x0 + H + 30.0f, 400.0f);
  line(x0 - 30.0f, 300.0f, x0 + ls + 30.0f, 300.0f);
  line(x0, 470.0f, x0, 270.0f);
  line(x0 + H, 470.0f, x0 + H, 370.0f);
  line(x0 + ls, 420.0f, x0 + ls, 270.0f);
  horizontal();
  number(x0 + H / 2.0f, 430.0f, p.lc / 2, 4);
  number(x0 + ls / 2.0f, 330.0f, p.lc, 4);
  turned();
  number(x0 + 0.85f * ls, 500.0f + bws / 2.0f, p.bw, 3);
  line(x0 + 0.9f * ls, 470.0f, x0 + 0.9f * ls, 530.0f + bws);
}

void flange_wall_outline(const Plan& p) {
  const float x0 = p.x0, E = p.E, bws = p.bws, bfs = p.bfs;
  IGrColourN(160);
  IGrLineWidth(2.0);
  line(x0, 500.0f - E, x0, 500.0f + E);
  line(x0 + bfs + 5.0f, 500.0f - bws / 2.0f, x0 + bfs + 5.0f, 500.0f - E);
  line(x0 + bfs + 5.0f, 500.0f + bws / 2.0f, x0 + bfs + 5.0f, 500.0f + E);
  line(x0 + bfs + 5.0f, 500.0f - bws / 2.0f, 900.0f, 500.0f - bws / 2.0f);
  line(x0 + bfs + 5.0f, 500.0f + bws / 2.0f, 900.0f, 500.0f + bws / 2.0f);
  break_across_y(900.0f, 500.0f - bws / 2.0f, 500.0f + bws / 2.0f, 50.0f);
  break_across_x(500.0f + E, x0, x0 + bfs, 50.0f);
  break_across_x(500.0f - E, x0, x0 + bfs, 50.0f);
}

// The dimension along the bottom of a flange wall: bf and the zone beyond it.
void flange_wall_bottom(const Plan& p, int a_width) {
  const float x0 = p.x0, bfs = p.bfs, H = p.H, t = p.t;
  IGrColourN(223);
  IGrLineWidth(1.0);
  line(x0 - 30.0f, 30.0f, x0 + bfs + H - t + 30.0f, 30.0f);
  line(x0, 10.0f, x0, 100.0f);
  line(x0 + bfs, 10.0f, x0 + bfs, 100.0f);
  line(x0 + bfs + H - t, 10.0f, x0 + bfs + H - t, 300.0f);
  horizontal();
  number(x0 + bfs / 2.0f, 50.0f, p.bf, 3);
  number(x0 + bfs + H / 2.0f, 50.0f, p.a, a_width);
}

void constrained_flange_wall(const Plan& p, int i2, int i3, int i4, int i5) {
  const float x0 = p.x0, t = p.t, H = p.H, bws = p.bws, bfs = p.bfs, s = p.s;
  const float Ws = static_cast<float>(p.W) * s;
  const float A = static_cast<float>(p.A);
  const float bw = static_cast<float>(p.bw);
  flange_wall_outline(p);
  IGrColourN(32);
  IGrLineWidth(4.0);
  IGrRectangle(x0 + t, 500.0f + Ws / 2.0f, x0 + bfs - t, 500.0f - Ws / 2.0f);
  IGrRectangle(x0 + t, 500.0f + bws / 2.0f - t, x0 + bfs + H - t, 500.0f - bws / 2.0f + t);
  {
    const Point start{x0 + bfs + attach(i2, 0.5f, 0.33f, 0.4f) * H, 500.0f + 0.3f * bws};
    bar_group(
        i2, Thirds::Exact,
        [&](float f) { line(x0 + bfs + f * H, 500.0f - bws / 2.0f + t, x0 + bfs + f * H, 500.0f + bws / 2.0f - t); },
        start, {215.0f, 200.0f}, {start.x + 235.0f, start.y + 220.0f}, "②");
  }
  {
    const int m = i3 / 2;
    const Point start{x0 + t + 0.7f * bfs, 500.0f + (bw / 2.0f + attach(m, 0.5f, 0.67f, 0.6f) * A) * s};
    const Point label = even(m) ? Point{start.x + 200.0f, start.y + 180.0f} : Point{start.x + 200.0f, start.y + 160.0f};
    bar_group(
        m, Thirds::Two,
        [&](float f) {
          const float dy = (bw / 2.0f + f * A) * s;
          line(x0 + t, 500.0f + dy, x0 + bfs - t, 500.0f + dy);
          line(x0 + t, 500.0f - dy, x0 + bfs - t, 500.0f - dy);
        },
        start, {180.0f, 160.0f}, label, "③");
  }
  {
    const Point start{x0 + attach(i4, 0.5f, 0.67f, 0.6f) * bfs, 500.0f - (bw / 2.0f + 0.1f * A) * s};
    const Point vector = even(i4) ? Point{165.0f, -150.0f} : Point{215.0f, -200.0f};
    const Point label = even(i4) ? Point{start.x + 185.0f, start.y - 170.0f} : Point{start.x + 235.0f, start.y - 220.0f};
    bar_group(
        i4, Thirds::Two, [&](float f) { line(x0 + f * bfs, 500.0f - Ws / 2.0f, x0 + f * bfs, 500.0f + Ws / 2.0f); },
        start, vector, label, "④");
  }
  {
    const Point start{x0 + bfs + 0.8f * H, 500.0f - bws / 2.0f + attach(i5, 0.5f, 0.333f, 0.2f) * bws};
    bar_group(
        i5, Thirds::Three,
        [&](float f) {
          const float y = 500.0f - bws / 2.0f + f * bws;
          line(x0 + t, y, x0 + bfs + H - t, y);
        },
        start, {195.0f, -180.0f}, {start.x + 215.0f, start.y - 200.0f}, "⑤");
  }
  flange_wall_bottom(p, 3);
  turned();
  number(700.0f, 500.0f, p.bw, 3);
  line(730.0f, 470.0f - bws / 2.0f, 730.0f, 530.0f + bws / 2.0f);
  line(120.0f, 470.0f - Ws / 2.0f, 120.0f, 530.0f + Ws / 2.0f);
  number(100.0f, 500.0f, p.bw, 3);
  line(80.0f, 500.0f - bws / 2.0f, 150.0f, 500.0f - bws / 2.0f);
  number(100.0f, 500.0f + (bw + A) * s / 2.0f, p.A, 3);
  line(80.0f, 500.0f + bws / 2.0f, 150.0f, 500.0f + bws / 2.0f);
  number(100.0f, 500.0f - (bw + A) * s / 2.0f, p.A, 3);
  line(60.0f, 470.0f - Ws / 2.0f, 60.0f, 530.0f + Ws / 2.0f);
  number(40.0f, 500.0f, p.W, 4);
  line(30.0f, 500.0f - Ws / 2.0f, 150.0f, 500.0f - Ws / 2.0f);
  line(30.0f, 500.0f + Ws / 2.0f, 150.0f, 500.0f + Ws / 2.0f);
}

void corner_wall_outline(const Plan& p) {
  const float x0 = p.x0, bws = p.bws, bfs = p.bfs;
  const float top = 450.0f + static_cast<float>(p.af + 300) * p.s;
  IGrColourN(160);
  IGrLineWidth(2.0);
  line(x0, 450.0f - bws, x0, top);
  line(x0 + bfs, 450.0f, x0 + bfs, top);
  line(x0 + bfs, 450.0f, 900.0f, 450.0f);
  line(x0, 450.0f - bws, 900.0f, 450.0f - bws);
  break_across_y(900.0f, 450.0f - bws, 450.0f, 30.0f);
  break_across_x(top, x0, x0 + bfs, 50.0f);
}

void corner_wall_dimensions(const Plan& p) {
  const float x0 = p.x0, bws = p.bws, bfs = p.bfs, H = p.H;
  const float afs = static_cast<float>(p.af) * p.s;
  IGrColourN(223);
  IGrLineWidth(1.0);
  line(x0 - 30.0f, 390.0f - bws, x0 + bfs + H + 30.0f, 390.0f - bws);
  line(x0 - 30.0f, 330.0f - bws, x0 + bfs + H + 30.0f, 330.0f - bws);
  line(x0, 420.0f - bws, x0, 300.0f - bws);
  line(x0 + bfs, 420.0f - bws, x0 + bfs, 380.0f - bws);
  line(x0 + bfs + H + 3.0f, 420.0f - bws, x0 + bfs + H + 3.0f, 300.0f - bws);
  horizontal();
  number(x0 + bfs / 2.0f, 410.0f - bws, p.bf, 3);
  number(x0 + bfs + H / 2.0f, 410.0f - bws, p.a, 3);
  number(x0 + (bfs + H) / 2.0f, 360.0f - bws, static_cast<long long>(p.bf) + p.a, 4);
  line(x0 - 40.0f, 420.0f - bws, x0 - 40.0f, 480.0f + afs);
  turned();
  number(x0 - 70.0f, 450.0f - bws / 2.0f, p.bw, 3);
  number(x0 - 70.0f, 450.0f + afs / 2.0f, p.af, 3);
  line(x0 - 110.0f, 420.0f - bws, x0 - 110.0f, 480.0f + afs);
  line(x0 - 120.0f, 450.0f + afs, x0 - 20.0f, 450.0f + afs);
  line(x0 - 60.0f, 450.0f, x0 - 20.0f, 450.0f);
  line(x0 - 120.0f, 450.0f - bws, x0 - 20.0f, 450.0f - bws);
  number(x0 - 140.0f, 450.0f + static_cast<float>(p.af - p.bw) * p.s / 2.0f, static_cast<long long>(p.bw) + p.af, 4);
}

void constrained_corner_wall(const Plan& p, int i2, int i3, int i4, int i5) {
  const float x0 = p.x0, t = p.t, H = p.H, bws = p.bws, bfs = p.bfs;
  const float afs = static_cast<float>(p.af) * p.s;
  corner_wall_outline(p);
  IGrColourN(32);
  IGrLineWidth(4.0);
  IGrRectangle(x0 + t, 450.0f - bws + t, x0 + bfs - t, 450.0f + afs);
  IGrRectangle(x0 + t, 450.0f - bws + t, x0 + bfs + H, 450.0f - t);
  {
    const Point start{x0 + bfs + attach(i2, 0.5f, 0.667f, 0.667f) * H, 450.0f - 0.2f * bws};
    bar_group(
        i2, Thirds::Three, [&](float f) { line(x0 + bfs + f * H, 450.0f - bws + t, x0 + bfs + f * H, 450.0f - t); },
        start, {215.0f, 200.0f}, {start.x + 235.0f, start.y + 220.0f}, "②");
  }
  {
    const Point start{x0 + t + 0.7f * bfs, 450.0f + attach(i3, 0.5f, 0.667f, 0.667f) * afs};
    bar_group(
        i3, Thirds::Three, [&](float f) { line(x0 + t, 450.0f + f * afs, x0 + bfs - t, 450.0f + f * afs); }, start,
        {220.0f, 200.0f}, {start.x + 240.0f, start.y + 220.0f}, "③");
  }
  {
    const float g = attach(i4, 0.5f, 0.33f, 0.33f);
    const Point start{x0 + g * bfs, 450.0f - 0.7f * bws};
    const Point vector = even(i4) ? Point{-185.0f, -165.0f} : Point{-180.0f, -165.0f};
    const Point label =
        even(i4) ? Point{start.x - 180.0f, start.y - 165.0f} : Point{x0 + g * bfs - 180.0f, 265.0f - 0.65f * bws};
    bar_group(
        i4, Thirds::Three, [&](float f) { line(x0 + f * bfs, 450.0f - bws + t, x0 + f * bfs, 450.0f + afs); }, start,
        vector, label, "④");
  }
  {
    const Point start{x0 + bfs + 0.8f * H, 450.0f - attach(i5, 0.5f, 0.667f, 0.667f) * bws};
    bar_group(
        i5, Thirds::Two, [&](float f) { line(x0 + t, 450.0f - f * bws, x0 + bfs + H, 450.0f - f * bws); }, start,
        {185.0f, -170.0f}, {start.x + 205.0f, start.y - 190.0f}, "⑤");
  }
  corner_wall_dimensions(p);
}

void constructional_hidden_column(const Plan& p) {
  const float x0 = p.x0, H = p.H, bws = p.bws;
  const float ls = static_cast<float>(p.lc) * p.s;
  IGrColourN(32);
  IGrLineWidth(2.0);
  IGrFillPattern(1, 2, 2);
  IGrRectangle(x0, 500.0f - bws / 2.0f, x0 + H, 500.0f + bws / 2.0f);
  IGrFillPattern(0, 2, 2);
  IGrColourN(160);
  IGrLineWidth(2.0);
  line(x0, 500.0f - bws / 2.0f, x0 + ls, 500.0f - bws / 2.0f);
  line(x0, 500.0f + bws / 2.0f, x0 + ls, 500.0f + bws / 2.0f);
  line(x0, 500.0f - bws / 2.0f, x0, 500.0f + bws / 2.0f);
  break_across_y(x0 + ls, 500.0f - bws / 2.0f, 500.0f + bws / 2.0f, 50.0f);
  IGrLineWidth(1.0);
  IGrColourN(223);
  line(x0 - 50.0f, 400.0f - bws / 2.0f, x0 + H + 50.0f, 400.0f - bws / 2.0f);
  line(x0, 470.0f - bws / 2.0f, x0, 370.0f - bws / 2.0f);
  line(x0 + H, 470.0f - bws / 2.0f, x0 + H, 370.0f - bws / 2.0f);
  horizontal();
  number(x0 + H / 2.0f, 430.0f - bws / 2.0f, p.a, 4);
  line(x0 - 80.0f, 450.0f - bws / 2.0f, x0 - 80.0f, 550.0f + bws / 2.0f);
  line(x0 - 120.0f, 500.0f - bws / 2.0f, x0 - 20.0f, 500.0f - bws / 2.0f);
  line(x0 - 120.0f, 500.0f + bws / 2.0f, x0 - 20.0f, 500.0f + bws / 2.0f);
  turned();
  number(x0 - 50.0f, 500.0f, p.bw, 3);
}

void constructional_flange_wall(const Plan& p) {
  const float x0 = p.x0, H = p.H, bws = p.bws, bfs = p.bfs;
  flange_wall_outline(p);
  IGrColourN(32);
  IGrLineWidth(2.0);
  IGrFillPattern(1, 2, 2);
  IGrRectangle(x0, 500.0f + bws / 2.0f, x0 + bfs + H, 500.0f - bws / 2.0f);
  IGrFillPattern(0, 2, 2);
  flange_wall_bottom(p, p.a < 1000 ? 3 : 4);
  turned();
  line(50.0f, 470.0f - bws / 2.0f, 50.0f, 530.0f + bws / 2.0f);
  number(100.0f, 500.0f, p.bw, 3);
  line(30.0f, 500.0f - bws / 2.0f, 150.0f, 500.0f - bws / 2.0f);
  line(30.0f, 500.0f + bws / 2.0f, 150.0f, 500.0f + bws / 2.0f);
}

void constructional_corner_wall(const Plan& p) {
  const float x0 = p.x0, H = p.H, bws = p.bws, bfs = p.bfs;
  const float afs = static_cast<float>(p.af) * p.s;
  corner_wall_outline(p);
  IGrColourN(32);
  IGrFillPattern(1, 2, 2);
  IGrPolygon({x0, x0 + bfs, x0 + bfs, x0 + bfs + H, x0 + bfs + H, x0},
             {450.0f + afs, 450.0f + afs, 450.0f, 450.0f, 450.0f - bws, 450.0f - bws});
  IGrFillPattern(0, 2, 2);
  corner_wall_dimensions(p);
}

}  // namespace

void FIGSTRIPW(const StripSection& e) {
  const int ktype = e.type;
  const int kbw = e.shape;
  const int bw = e.bw;
  const int bf = e.bf;
  const int lc = e.lc;
  IGrAreaClear();
  WGrTextFont(102, 1, 0.005, 0.01);
  WGrTextFont(-1, -1, 0.025, 0.06);
  IGrColourN(223);
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 1000.0);
  IGrLineType(0);
  IGrLineWidth(2.0);
  IGrColourN(48);
  IGrFillPattern(0, 2, 2);
  Plan p;
  // Mended: a blank (negative) thickness or length drew the plan inside out; such sizes
  // leave the picture cleared.
  // Sizes beyond a kilometre cannot be drawn either (the lengths are formed in whole
  // millimetres).
  constexpr int kLargest = 1000000;
  const bool drawable = bw > 0 && bf >= 0 && bw <= kLargest && bf <= kLargest &&
                        (ktype != 1 || kbw != 1 || (lc >= 0 && lc <= kLargest));
  if (drawable && (ktype == 1 || ktype == 2) && kbw >= 1 && kbw <= 3 && plan(ktype, kbw, e.code, bw, bf, lc, p)) {
    if (ktype == 1 && kbw == 1) constrained_hidden_column(p, e.ties2, e.ties3);
    if (ktype == 1 && kbw == 2) constrained_flange_wall(p, e.ties2, e.ties3, e.ties4, e.ties5);
    if (ktype == 1 && kbw == 3) constrained_corner_wall(p, e.ties2, e.ties3, e.ties4, e.ties5);
    if (ktype == 2 && kbw == 1) constructional_hidden_column(p);
    if (ktype == 2 && kbw == 2) constructional_flange_wall(p);
    if (ktype == 2 && kbw == 3) constructional_corner_wall(p);
  }
  horizontal();
  IGrColourN(48);
}

// ------------------------------------------------------------------ dialog routine

namespace {

// The field states of a type: the code choice for a constructional element, the
// constrained fields for a constrained one.
void show_type(int ktype) {
  using namespace dlg123;
  const bool constrained = ktype == 1;
  for (int id : {kCodeGroup, kTallBuilding, kConcreteCode}) WDialogFieldState(id, constrained ? 3 : 1);
  for (const Labelled& f : kConstrainedFields) {
    WDialogFieldState(f.field, constrained ? 1 : 3);
    WDialogPutString(f.label, constrained ? f.caption : " ");
  }
}

// The radio groups coded as the calculation takes them.
int type_of(int position) { return position == 2 ? 2 : 1; }
int shape_of(int position) { return position >= 1 && position <= 3 ? position : 1; }
void code_of(int position, int& kg) {
  if (position == 1) kg = 1;
  if (position == 2) kg = 0;
}

void refuse(const char* text, int& ierr) {
  message_box(text, "错误！");
  ierr = 1;
}

void refuse_more(const char* text, int& ierr) {
  message_box(text, "错误！");
  ++ierr;
}

void draw_preview(const CharwVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGSTRIPW(strip_of(v));
}

// The fields in the order they are read back, each with its checks after it; the
// counts of the checks as the routine has them ("becomes 1" or "raised by 1"), the
// grade below C25 named without being counted. Without a file the radio groups keep
// the resource's buttons.
const FieldTable<CharwVars>& fields123() {
  using namespace dlg123;
  using V = CharwVars;
  static const FieldTable<V> t =
      FieldTable<V>("zoq-1102.TXT")
          .control(kConstrained, &V::KTYPE, I_(5), "KTYPE",
                   [](const V& v) {
                     if (v.KTYPE == 1) {
                       WDialogPutRadioButton(kConstrained);
                       show_type(1);
                     } else if (v.KTYPE == 2) {
                       WDialogPutRadioButton(kConstructional);
                       show_type(2);
                       WDialogSelect(123);
                       WDialogShow(-1, 100, 0, 2);
                     }
                   },
                   [](V& v) {
                     int position = 0;
                     WDialogGetRadioButton(kConstrained, position);
                     v.KTYPE = type_of(position);
                   })
          .at(1, 0)
          .control(kHiddenColumn, &V::KBW, I_(5), "KBW",
                   [](const V& v) {
                     if (v.KBW == 1) WDialogPutRadioButton(kHiddenColumn);
                     if (v.KBW == 2) WDialogPutRadioButton(kFlangeWall);
                     if (v.KBW == 3) WDialogPutRadioButton(kCornerWall);
                   },
                   [](V& v) {
                     int position = 0;
                     WDialogGetRadioButton(kHiddenColumn, position);
                     v.KBW = shape_of(position);
                   })
          .at(1, 1)
          .control(kTallBuilding, &V::KG, I_(5), "KG",
                   [](const V& v) {
                     if (v.KG == 1) WDialogPutRadioButton(kTallBuilding);
                     if (v.KG == 0) WDialogPutRadioButton(kConcreteCode);
                   },
                   [](V& v) {
                     int position = 0;
                     WDialogGetRadioButton(kTallBuilding, position);
                     code_of(position, v.KG);
                   })
          .at(1, 15)
          .integer(kBw, &V::IB, I_(5), "IB").at(1, 2).preset(400)
          .check({kBw}, [](V& v, int& ierr) {
            if (v.IB < 50) refuse("输入的 bw 不能小于允许值 50 mm！", ierr);
          })
          .integer(kBf, &V::IH, I_(5), "IH").at(1, 3).preset(400)
          .check({kBf}, [](V& v, int& ierr) {
            if (v.IH < 0) refuse_more("输入的 bf 不能小于允许值 0 mm！", ierr);
          })
          .check({kHiddenColumn, kBf}, [](V& v, int& ierr) {
            // Mended: a flange or corner wall without its other wall gave a core of
            // nothing or less.
            if (v.KBW != 1 && v.IH == 0) refuse_more("翼墙或转角墙的 bf 不能是 0 ！", ierr);
          })
          .check({kBw, kBf}, [](V& v, int& ierr) {
            // Mended: thicknesses wider than the i5 of the input data file and the i4 of
            // the lines.
            if (v.IB > 9999 || v.IH > 9999) refuse_more("输入的 bw 和 bf 不能大于允许值 9999 mm！", ierr);
          })
          // Mended: the wall's horizontal bars opened at 6 mm, below the 8 mm of GB 50010
          // 11.7.15; they open at 8 mm.
          .grade(kBarDiameter, &V::ID, I_(5), "ID", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 3})
          .at(1, 7)
          .grade(kConcrete, &V::ICS, I_(5), "ICS", concrete_grades()).at(1, 4)
          .informs([](const V& v) {
            if (v.ICS < 25) message_box("钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "错误！");
          })
          .grade(kSteel, &V::ISS, I_(5), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 5)
          // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
          // and bars of 400 taken with C20, which it does not.
          .check({kConcrete, kSteel}, [](V& v, int& ierr) {
            if (!concrete_for_bars_accepted(v.ICS, v.ISS)) ierr = 1;
          })
          .grade(kTieDiameter, &V::IDL, I_(5), "IDL", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1})
          .at(1, 8)
          .grade(kSpacing, &V::JSJ, I_(5), "JSJ", Choice<int>{STCMBSGJ, GTCMBSGJ, kBoundarySpacingList, 3, 5, 1})
          .at(1, 9)
          .integer(kCover, &V::IA, I_(5), "IA").at(1, 6).preset(15)
          // Mended: the cover and lc are checked for a constrained element only (the
          // counts below for both); a constructional element uses neither, and their
          // fields are hidden. A blank (negative) cover, and a cover that leaves no core
          // (2c at least bw, or bf of a flange or corner wall), are refused as well.
          .check({kConstrained, kCover}, [](V& v, int& ierr) {
            if (v.KTYPE != 1) return;
            if (v.IA <= 0) refuse("保护层厚度不能是 0 ！", ierr);
            // Mended: 2c is printed in two digits in the lines of the hidden column.
            if (v.IA > 49) refuse_more("保护层厚度不能大于 49 mm！", ierr);
          })
          .check({kConstrained, kCover, kBw, kHiddenColumn, kBf}, [](V& v, int& ierr) {
            if (v.KTYPE == 1 && v.IA > 0 && (2LL * v.IA >= v.IB || (v.KBW != 1 && 2LL * v.IA >= v.IH))) {
              refuse_more("保护层厚度太大，2c 应小于墙厚 ！", ierr);
            }
          })
          .integer(kBars2, &V::I2, I_(5), "I2").at(1, 10).preset(0)
          .integer(kBars3, &V::I3, I_(5), "I3").at(1, 11).preset(0)
          .check({kConstrained, kHiddenColumn, kBars3}, [](V& v, int& ierr) {
            if (v.KTYPE == 1 && v.KBW == 2 && (v.I3 == 1 || v.I3 == 3 || v.I3 == 5 || v.I3 == 7 || v.I3 == 9)) {
              refuse("对于翼墙③筋根数不能单数 ！", ierr);
            }
          })
          .integer(kBars4, &V::I4, I_(5), "I4").at(1, 12).preset(0)
          .integer(kBars5, &V::I5, I_(5), "I5").at(1, 13).preset(0)
          // Mended: the fill showed the zone of a constructional hidden column in the lc
          // field, and the next read-back saved it over the constrained length; lc comes
          // back as saved.
          .integer(kLc, &V::LC, I_(5), "LC").at(1, 14).preset(0)
          .check({kConstrained, kLc}, [](V& v, int& ierr) {
            if (v.KTYPE != 1) return;
            if (v.LC <= 0) refuse("约束边缘构件长度不能是 0 ！", ierr);
            // Mended: the counts are printed in one digit and lc in four.
            if (v.LC > 9999) refuse_more("约束边缘构件长度不能大于 9999 mm！", ierr);
          })
          // Mended: the counts of a constructional element were not checked, as its
          // calculation uses none of them, though its brief report prints those of ② and
          // ③ as its legs (I2): a count that a hand wrote into the file beyond its
          // field's range printed asterisks. They are checked for both types; and, as a
          // count of the file beyond its spin box's range is refused, so is one typed
          // (0 to 5, and 0 to 6 for ③), which was calculated up to 9.
          .check({kBars2, kBars3, kBars4, kBars5}, [](V& v, int& ierr) {
            if (v.I2 < 0 || v.I2 > 5 || v.I3 < 0 || v.I3 > 6 || v.I4 < 0 || v.I4 > 5 || v.I5 < 0 || v.I5 > 5) {
              refuse_more("②④⑤筋根数应在 0 到 5 之间，③筋根数应在 0 到 6 之间 ！", ierr);
            }
          })
          .shown_by(kConstrained, {kCover, kBars2, kBars3, kBars4, kBars5, kLc, kBarDiameter, kConcrete, kSteel,
                                   kTieDiameter, kSpacing})
          .shown_by(kConstructional, {kTallBuilding, kConcreteCode})
          .note(" 这是ZOQcharw屏幕交互输入形成的输入数据文件");
  return t;
}

}  // namespace

void GPDCHARW(DialogContext& c, CharwVars& v) {
  const bool from_file = fields123().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) draw_preview(v);
    return;
  }
  fields123().read_back(c, v);
  WDialogSelect(123);
  draw_preview(v);
}

// ------------------------------------------------------------------ registry row

namespace {

// The field change of 1102: the field states of the chosen type, the pane closed and the
// dialog shown again, then the preview; the results of the last calculation stay.
void field_change(Shell& s) {
  using namespace dlg123;
  int position = 0;
  WDialogGetRadioButton(kConstrained, position);
  if (position == 1 || position == 2) {
    show_type(position);
    WDialogSelect(123);
    WDialogSize(-1, 245);
    WDialogPutString(dlg::kPaneButton, "打开简报");
    s.pane = 0;
    WDialogShow(-1, 125, 0, 2);
  }
  CharwVars& v = s.calc_vars<CharwVars>();
  const int ktype = type_of(position);
  WDialogGetRadioButton(kHiddenColumn, position);
  const int kbw = shape_of(position);
  WDialogGetRadioButton(kTallBuilding, position);
  code_of(position, v.KG);
  int bw = 0, bf = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0, lc = 0;
  WDialogGetInteger(kBw, bw);
  WDialogGetInteger(kBf, bf);
  WDialogGetInteger(kBars2, i2);
  WDialogGetInteger(kBars3, i3);
  WDialogGetInteger(kBars4, i4);
  WDialogGetInteger(kBars5, i5);
  WDialogGetInteger(kLc, lc);
  IGrSelect(3, dlg::kPreview);
  FIGSTRIPW({ktype, kbw, v.KG, bw, bf, i2, i3, i4, i5, lc});
}

}  // namespace

void register_boundary(Registry& r) {
  using namespace dlg123;
  r.add_dialog(dialog123());
  ModuleRow m;
  m.code = 1102;
  m.report = "墙边缘构件配箍值.OUT";
  m.pane_open = 375;
  m.pane_closed = 245;
  InputItem& item = m.item;
  item.dialog = 123;
  item.height = 245;
  item.lock = 11;
  item.edits = {{FieldEdit::Text, dlg::kResult, "等待计算。。。"}};
  item.edits_after_show = true;
  // The dialog is filled from the record of the calculation, which the field change
  // keeps up to date.
  item.fill = [](Shell& s) {
    DialogContext c{DialogMode::Fill, s.lpath, s.path, 1102, s.shell_ierr, &s.bank};
    GPDCHARW(c, s.calc_vars<CharwVars>());
  };
  m.preview.change = field_change;
  Sequence& q = m.seq;
  q.button = kCalculate;
  q.order = "R F W O S E C P";
  q.report_field = kReport;
  q.read = read_hook<CharwVars>(1102, GPDCHARW);
  q.figures = {[](Shell& s) {
    const CharwVars& v = s.calc_vars<CharwVars>();
    FIGSTRIPW(strip_of(v));
  }};
  q.calc = [](Shell& s) { CHARAW(s.calc_vars<CharwVars>()); };
  r.add(m);
}

}  // namespace zoq

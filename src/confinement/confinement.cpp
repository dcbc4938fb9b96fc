// Module 1101, the confinement of columns: dialog 121, its dialog routine GPDCHARA, the
// preview FIGSTRIP, the calculation CHARA and the registry row.
#include "confinement/confinement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/figframe.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "confinement/confinement_terms.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shared/circular_hoops.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The section on the left; sizes, hoops and grades to its right; the result line and the
// buttons under them; the brief report below the closed height of 166.
DialogResource dialog121() {
  using namespace dlg121;
  DialogBuilder d(121, "ZOQ-1101矩形或圆形柱体积配箍率和配箍特征值计算", 440, 320);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 120);
  // b, the note on round columns, h and c: rows 13, 14 and 16 apart.
  d.frame(1001, "截面尺寸(输入)", 130, 3, 150, 72).rows(10, 13).cells({{0, 80}, {5, 55}});
  d.pair(1002, "截面宽度b/mm", kB, ControlKind::Integer);
  d.cells({{0, 140}}).cell(1032, "截面宽度b=0是直径h的圆形柱");
  d.gap(1).cells({{0, 80}, {5, 55}}).pair(1004, "截面高度h/mm", kH, ControlKind::Integer);
  d.gap(3).cells({{0, 85}, {0, 55}}).pair(1005, "纵筋保护层厚c/mm", kCover, ControlKind::Spin);
  d.end_frame();

  d.frame(1012, "箍筋信息(输入)", 130, 75, 150, 69).rows(9, 14).cells({{0, 80}, {5, 55}});
  d.pair(1006, "箍筋直径d/mm", kDiameter, ControlKind::Menu);
  d.pair(1007, "箍筋间距s/mm", kSpacing, ControlKind::Spin);
  d.pair(1008, "宽度b内箍筋肢数", kLegsB, ControlKind::Spin);
  d.pair(1010, "高度h内箍筋肢数", kLegsH, ControlKind::Spin);
  d.end_frame();

  d.frame(1063, "强度等级(输入)", 285, 3, 150, 44).rows(10, 15).cells({{0, 50}, {10, 80}});
  d.pair(1011, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1013, "箍筋", kSteel, ControlKind::Menu);
  d.end_frame();

  d.frame(1009, "输出信息", 5, 145, 430, 20).rows(8, 14).cells({{0, 270, 10}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.end_frame();
  d.add(kCalculate, ControlKind::PushButton, "计算", 285, 55, 150, 14);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 285, 75, 150, 14);
  d.add(dlg::kClose, ControlKind::PushButton, "关闭", 285, 95, 150, 14);
  d.add(kReport, ControlKind::Report, "等待计算", 5, 170, 430, 146);

  d.control(kB).lo = 0;
  d.control(kB).hi = 2147483647.0;
  d.control(kH).lo = 0;
  d.control(kH).hi = 1000000;
  d.control(kSpacing).lo = 0;
  d.control(kSpacing).hi = 400;
  d.control(kCover).lo = 0;
  d.control(kCover).hi = 100;
  for (int id : {kLegsB, kLegsH}) {
    d.control(id).lo = 2;
    d.control(id).hi = 8;
  }
  return d.build();
}

// ------------------------------------------------------------------ preview

namespace {

// The places of the inner ties along a side, as fractions of it, by the leg count.
struct TieFractions {
  int count;
  float across_b[7];  // vertical ties by n
  float across_h[7];  // horizontal ties by m
};

constexpr TieFractions kTies[] = {
    {3, {0.5f}, {0.5f}},
    {4, {0.33f, 0.67f}, {0.333f, 0.667f}},
    {5, {0.25f, 0.5f, 0.75f}, {0.25f, 0.5f, 0.75f}},
    {6, {0.2f, 0.4f, 0.6f, 0.8f}, {0.2f, 0.4f, 0.6f, 0.8f}},
    {7, {0.167f, 0.333f, 0.5f, 0.667f, 0.833f}, {0.167f, 0.333f, 0.5f, 0.667f, 0.833f}},
    {8, {0.143f, 0.286f, 0.429f, 0.572f, 0.714f, 0.857f}, {0.143f, 0.286f, 0.429f, 0.572f, 0.714f, 0.857f}},
    {9, {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f}, {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f}},
};

const TieFractions* tie_fractions(int count) {
  for (const TieFractions& t : kTies) {
    if (t.count == count) return &t;
  }
  return nullptr;
}

bool within_251_400(int v) { return v >= 251 && v <= 400; }

void circular_section(int h, float r) {
  IGrCircle(500.0, 500.0, r);
  IGrColourN(32);
  WGrTextInteger(500.0, 70.0, h, 5);
  const float c = 500.0f;
  IGrCircle(c, c - 0.85f * r, 12.0);
  IGrCircle(c, c + 0.85f * r, 12.0);
  IGrCircle(c - 0.93f * r, c, 12.0);
  IGrCircle(c + 0.93f * r, c, 12.0);
  IGrCircle(c - 0.584f * r, c - 0.6f * r, 12.0);
  IGrCircle(c - 0.584f * r, c + 0.6f * r, 12.0);
  IGrCircle(c + 0.584f * r, c - 0.6f * r, 12.0);
  IGrCircle(c + 0.584f * r, c + 0.6f * r, 12.0);
  IGrFillPattern(0, 2, 2);
  IGrColourN(32);
  IGrCircle(c, c, 0.95f * r);
}

void circular_ties(int n, float r) {
  const float c = 500.0f;
  const auto cross = [&] {
    IGrJoin(c, c - 0.85f * r, c, c + 0.85f * r);
    IGrJoin(c - 0.95f * r, c, c + 0.95f * r, c);
  };
  if (n == 3) {
    cross();
  } else if (n == 4) {
    for (float x : {c - 0.3f * r, c + 0.3f * r}) IGrJoin(x, c - 0.85f * r, x, c + 0.85f * r);
    for (float y : {c - 0.3f * r, c + 0.3f * r}) IGrJoin(c - 0.93f * r, y, c + 0.93f * r, y);
  } else if (n == 5) {
    cross();
    for (float x : {c - 0.45f * r, c + 0.45f * r}) IGrJoin(x, c - 0.75f * r, x, c + 0.76f * r);
    for (float y : {c - 0.4f * r, c + 0.4f * r}) IGrJoin(c - 0.88f * r, y, c + 0.88f * r, y);
  }
}

void rectangular_section(int b, int h, int n, int m, float k) {
  const float w = static_cast<float>(b) * k;
  const float t = static_cast<float>(h) * k;
  const float x0 = 500.0f - w / 2.0f;
  const float y0 = 500.0f - t / 2.0f;
  const float e = 20.0f * k;
  IGrRectangle(x0, y0, x0 + w, y0 + t);
  IGrColourN(32);
  WGrTextInteger(x0 + w / 2.0f, 70.0, b, 5);
  WGrTextOrientation(1, 90.0, 0, 1);
  WGrTextInteger(920.0, y0 + t / 2.0f, h, 5);
  WGrTextOrientation(1, 0.0, 0, 1);
  IGrFillPattern(0, 2, 2);
  const float xl = x0 + e, xr = x0 + w - e;
  const float yb = y0 + e, yt = y0 + t - e;
  const float xm = x0 + w / 2.0f, ym = y0 + t / 2.0f;
  IGrRectangle(xl, yb, xr, yt);
  if (n == 4 && m == 4 && within_251_400(b) && within_251_400(h)) {
    IGrJoin(xl, ym, xm, yt);
    IGrJoin(xm, yb, xr, ym);
    IGrJoin(xl, ym, xm, yb);
    IGrJoin(xm, yt, xr, ym);
    return;
  }
  if (const TieFractions* f = tie_fractions(n)) {
    for (int k2 = 0; k2 < n - 2; ++k2) {
      const float x = f->across_b[k2] == 0.5f ? xm : x0 + f->across_b[k2] * w;
      IGrJoin(x, yb, x, yt);
    }
  }
  if (const TieFractions* f = tie_fractions(m)) {
    for (int k2 = 0; k2 < m - 2; ++k2) {
      const float y = f->across_h[k2] == 0.5f ? ym : y0 + f->across_h[k2] * t;
      IGrJoin(xl, y, xr, y);
    }
  }
}

}  // namespace

void FIGSTRIP(int b, int h, int n, int m) {
  // The sums are formed in 64 bits: a typed size near the integer limit must not wrap.
  float k = 1.0f;
  if (b <= 0) {
    if (h > 400) k = 400.0f / static_cast<float>(static_cast<long long>(h) + 100);
  } else if (b > 800 || h > 800) {
    k = 1000.0f / static_cast<float>(std::max<long long>(b, h) + 100);
  }
  preview_frame();
  IGrFillPattern(1, 2, 1);
  IGrColourN(48);
  // Mended: a negative width or a height of nothing drew a section turned inside out; the
  // picture stays cleared until the sizes can be drawn.
  if (b >= 0 && h > 0) {
    const float w = static_cast<float>(b) * k;
    if (w < 1.0f) {
      const float r = static_cast<float>(h) * k;  // the scaled diameter drawn as the radius
      circular_section(h, r);
      circular_ties(n, r);
    } else {
      // A section that comes so near the edges of the field that its sizes would stand
      // inside it, across its ties (a section of more than some 740 mm), is drawn smaller:
      // the width at 70 needs the section above 120, the depth at 920 needs it left of 870.
      if (tie_fractions(n) != nullptr || tie_fractions(m) != nullptr) {
        k = std::min(k, 740.0f / static_cast<float>(std::max(b, h)));
      }
      rectangular_section(b, h, n, m, k);
    }
  }
  IGrFillPattern(1, 2, 1);
  IGrColourN(48);
}

// ------------------------------------------------------------------ dialog routine

namespace {

void refuse_column(const char* text, int& ierr) {
  message_box(text, "错误！");
  ierr = 1;
}

void refuse_column_more(const char* text, int& ierr) {
  message_box(text, "错误！");
  ++ierr;
}

void draw_preview(const CharaVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGSTRIP(v.B, v.H, v.N, v.M);
}

// The fields in the order they are read back, each with its checks after it; the
// counts of the checks as the routine has them ("becomes 1" or "raised by 1"), the
// grade below C25 named without being counted.
const FieldTable<CharaVars>& fields121() {
  using namespace dlg121;
  using V = CharaVars;
  static const FieldTable<V> t =
      FieldTable<V>("zoq-1101.TXT")
          .integer(kB, &V::B, I_(6), "B").at(1, 0).preset(0)
          .check({kB}, [](V& v, int& ierr) {
            if (v.B != 0 && v.B < 50) refuse_column("输入的 b 不能小于允许值 50 mm！", ierr);
          })
          .integer(kH, &V::H, I_(6), "H").at(1, 1).preset(600).at_least(50, "输入的 h 不能小于允许值 50 mm！")
          .check({kB, kH}, [](V& v, int& ierr) {
            // Mended: sizes of 10 m and more printed asterisks in the four digits of the
            // book's picture of the section (and from 100 m in the i5 of the lines).
            if (v.B > 9999 || v.H > 9999) refuse_column_more("输入的 b 和 h 不能大于允许值 9999 mm！", ierr);
          })
          .grade(kDiameter, &V::D, I_(6), "D", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1})
          .at(1, 5)
          .grade(kConcrete, &V::ICS, I_(6), "ICS", concrete_grades()).at(1, 2)
          .informs([](const V& v) {
            if (v.ICS < 25) message_box("钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "错误！");
          })
          .grade(kSteel, &V::JSS, I_(6), "JSS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 3)
          // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
          // and bars of 400 taken with C20, which it does not.
          .check({kConcrete, kSteel}, [](V& v, int& ierr) {
            if (!concrete_for_bars_accepted(v.ICS, v.JSS)) ierr = 1;
          })
          .integer(kCover, &V::C, I_(6), "C").at(1, 4).preset(40)
          .check({kCover}, [](V& v, int& ierr) {
            // Mended: a blank or negative cover was calculated like any other.
            if (v.C <= 0) refuse_column("保护层厚度不能是 0 ！", ierr);
            if (v.C > 100) refuse_column_more("保护层厚度不能大于 100 mm！", ierr);
          })
          .check({kCover, kB, kH}, [](V& v, int& ierr) {
            // Mended: a cover that leaves no core (2c at least b, h or D) gave a core
            // area of nothing or less, and ρv zero, negative or infinite.
            if (v.C > 0 && ((v.B > 0 && 2LL * v.C >= v.B) || 2LL * v.C >= v.H)) {
              refuse_column_more("保护层厚度太大，2c 应小于截面尺寸 ！", ierr);
            }
          })
          .integer(kLegsH, &V::M, I_(6), "M").at(1, 8).preset(2)
          .check({kB, kH}, [](V& v, int& ierr) {
            if (v.B == 0 && v.H > 1500) refuse_column("圆柱暂不能算直径大于1500mm ！", ierr);
          })
          .check({kB, kLegsH}, [](V& v, int& ierr) {
            if (v.B == 0 && v.M > 5) refuse_column("圆柱暂不能算肢数大于5 ！", ierr);
          })
          .integer(kLegsB, &V::N, I_(6), "N").at(1, 7).preset(2)
          .check({kB, kLegsB}, [](V& v, int& ierr) {
            if (v.B == 0 && v.N > 5) refuse_column("圆柱箍筋肢数不能大于 5 ！", ierr);
          })
          .check({kB, kLegsB, kLegsH}, [](V& v, int& ierr) {
            if (v.B == 0 && v.N != v.M) refuse_column("圆柱两方向箍筋肢数应相等 ！", ierr);
          })
          .check({kLegsB, kLegsH}, [](V& v, int& ierr) {
            // Mended: leg counts outside those of the dialog (a blank field, a file from
            // elsewhere) gave a negative ratio or asterisks.
            if (v.N < 2 || v.N > 8 || v.M < 2 || v.M > 8) refuse_column_more("箍筋肢数应在 2 到 8 之间 ！", ierr);
          })
          .integer(kSpacing, &V::S, I_(6), "S").at(1, 6).preset(100)
          .check({kSpacing}, [](V& v, int& ierr) {
            // Mended: a blank (negative) spacing divided like any other.
            if (v.S <= 0) refuse_column("箍筋间距不能是 0 ！", ierr);
            if (v.S > 400) refuse_column_more("箍筋间距不能大于 400 mm！", ierr);
          })
          .note(" 这是ZOQchara屏幕交互输入形成的输入数据文件")
          .without_name_lines();
  return t;
}

}  // namespace

void GPDCHARA(DialogContext& c, CharaVars& v) {
  const bool from_file = fields121().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) draw_preview(v);
    return;
  }
  fields121().read_back(c, v);
  WDialogSelect(121);
  draw_preview(v);
}

// ------------------------------------------------------------------ calculation

namespace {

// The hoop diameter as written in the lines: 6.5 for the code 7.
void diameter_in_book(Unit& book, int d) {
  if (d == 7) {
    book << R"(箍筋直径$d=6.5mm$,\ )";
  } else {
    book << "箍筋直径$d=" << I(2, d) << R"(mm$,\ )";
  }
}

class Chara1101 {
 public:
  explicit Chara1101(const CharaVars& v) : v_(v) {}
  void run();

 private:
  void input_lines();
  bool circular();
  void rectangular();
  void ratio_lines(const char* book_sum, const char* report_sum, float first, float second);
  void results();

  const CharaVars& v_;
  Unit& report_ = brief_report();
  Unit& book_ = calc_book();
  float fc_ = 0.0f, fyv_ = 0.0f, d_ = 0.0f;
  float lx_ = 0.0f, ly_ = 0.0f, acor_ = 0.0f, rho_ = 0.0f, lambda_ = 0.0f;
};

void Chara1101::run() {
  fc_ = confinement_fc(v_.ICS);
  d_ = v_.D == 7 ? 6.5f : real(v_.D);
  fyv_ = confinement_fyv(v_.JSS);
  TEXHEADR(1101, "zoq1101.pdf", "矩或圆柱箍特征值");
  if (v_.B == 0) {
    const int edge = 2 * (v_.C - v_.D / 2);
    TEXZDCFIG(0, v_.H - edge, edge, v_.H, v_.N);
  } else {
    TEXFIGST(v_.B, v_.H, v_.N, v_.M);
  }
  book_ << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  input_lines();
  book_ << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  if (v_.B == 0) {
    if (!circular()) return;
  } else {
    rectangular();
  }
  results();
}

void Chara1101::input_lines() {
  if (v_.B == 0) {
    book_ << "柱截面直径$D=" << I(5, v_.H) << R"(mm$,\ 纵筋保护层厚$c=)" << I(3, v_.C) << R"(mm$\\[9pt])" << endl;
    diameter_in_book(book_, v_.D);
    book_ << "箍筋间距$s=" << I(3, v_.S) << R"(mm$;\ 箍筋肢数:)" << I(2, v_.M) << R"(肢\\[9pt])" << endl;
    report_ << " 柱截面直径D=" << I(5, v_.H) << "mm; 纵筋保护层厚c=" << I(3, v_.C) << "mm" << endl;
    if (v_.D == 7) {
      report_ << " 箍筋直径d=6.5mm;箍筋间距s=" << I(3, v_.S) << "mm;箍筋肢数:" << I(2, v_.M) << endl;
    } else {
      report_ << " 箍筋直径d=" << I(2, v_.D) << "mm;箍筋间距s=" << I(4, v_.S) << "mm;箍筋肢数:" << I(2, v_.M) << endl;
    }
  } else {
    report_ << " 柱截面宽b=" << I(5, v_.B) << "mm; 截面高h=" << I(5, v_.H) << "mm; 纵筋保护层厚c=" << I(3, v_.C) << "mm"
            << endl;
    book_ << "柱截面宽$b=" << I(5, v_.B) << R"(mm$,\ 截面高$h=)" << I(5, v_.H) << R"(mm$,\ 纵筋保护层厚$c=)"
          << I(3, v_.C) << R"(mm$\\[9pt])" << endl;
    diameter_in_book(book_, v_.D);
    book_ << "箍筋间距$s=" << I(3, v_.S) << R"(mm$;\ 箍筋肢数:b边)" << I(2, v_.N) << R"(肢;\ h边)" << I(2, v_.M)
          << R"(肢\\[9pt])" << endl;
  }
  book_ << " 混凝土强度等级C" << I(2, v_.ICS) << R"(;\ 箍筋强度等级)" << I(4, v_.JSS) << R"(;\ 箍筋设计强度$f_{yv}=)"
        << F(5, 0, fyv_) << R"(N/mm^2$\\[9pt])" << endl;
  report_ << " 混凝土强度等级C" << I(2, v_.ICS) << "; 箍筋强度等级" << I(4, v_.JSS) << "; 箍筋设计强度 Fyv="
          << F(5, 0, fyv_) << " N/mm^2" << endl;
}

// The circular column: the hoop set with m as its cross-tie pattern.
bool Chara1101::circular() {
  if (!CCPVE(v_.C, d_, v_.H, v_.S, v_.M, rho_)) {
    // The read-back refuses such a cover or spacing; a call from elsewhere stops here.
    report_ << " 保护层厚度使截面无核心区或箍筋间距为0，不能计算" << endl;
    book_ << R"(保护层厚度使截面无核心区或箍筋间距为0，不能计算\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, fixed("保护层厚度使截面无核心区或箍筋间距为0，不能计算", 95));
    finish_files();
    return false;
  }
  lambda_ = fyv_ * rho_ / fc_;
  book_ << R"($\lambda_v=\frac{f_{yv}\rho_v}{f_c}=\frac{)" << F(4, 0, fyv_) << R"(\times)" << widened(7, 4, rho_) << "}{"
        << F(4, 1, fc_) << "}=" << widened(7, 3, lambda_) << R"($\\[9pt])" << endl;
  return true;
}

void Chara1101::rectangular() {
  const int cb = v_.B - 2 * v_.C;
  const int ch = v_.H - 2 * v_.C;
  lx_ = real(cb) + d_;
  ly_ = real(ch) + d_;
  acor_ = static_cast<float>(static_cast<long long>(cb) * ch);
  const float area = d_ * d_ * 3.1416f / (4.0f * acor_ * real(v_.S));
  const float n = real(v_.N), m = real(v_.M);
  const bool compact = within_251_400(v_.B) && within_251_400(v_.H);
  float l45 = 0.0f;
  char rule = 'D';
  if (compact && v_.N == 2 && v_.M == 2) {
    rule = 'A';
    rho_ = (2.0f * ly_ + 2.0f * lx_) * area;
  } else if (compact && v_.N == 4 && v_.M == 4) {
    // Mended: the diamond hoop is taken only where the section shows it, n = m = 4; other
    // counts of four legs or more are the legs themselves (GB 50010 6.6.3, 11.4.17).
    rule = 'C';
    l45 = std::sqrt(lx_ * lx_ / 4.0f + ly_ * ly_ / 4.0f);
    rho_ = (2.0f * ly_ + 2.0f * lx_ + 4.0f * l45) * area;
  } else {
    // Mended: three legs each way were counted whatever n and m were (2 and 3 legs gave
    // 3ly + 3lx); the volume counts the legs there are, n·ly + m·lx (GB 50010 6.6.3,
    // formula 6.6.3-2, and 11.4.17).
    rho_ = (n * ly_ + m * lx_) * area;
  }
  lambda_ = fyv_ * rho_ / fc_;

  book_ << "$l_x=b-2(c-d/2)=" << I(5, v_.B) << R"(-2\times()" << I(3, v_.C) << "-" << F(4, 1, d_) << "/2)="
        << F(8, 0, lx_) << R"(mm$\\[9pt])" << endl;
  book_ << "$l_y=h-2(c-d/2)=" << I(5, v_.H) << R"(-2\times()" << I(3, v_.C) << "-" << F(4, 1, d_) << "/2)="
        << F(8, 0, ly_) << R"(mm$\\[9pt])" << endl;
  book_ << "$A_{cor}=(b-2c)(h-2c)=(" << I(5, v_.B) << R"(-2\times)" << I(3, v_.C) << R"()\times()" << I(5, v_.H)
        << R"(-2\times)" << I(3, v_.C) << ")=" << F(12, 0, acor_) << R"(mm^2$\\[9pt])" << endl;
  report_ << " Lx=b-2(c-d/2)=" << I(5, v_.B) << "-2×(" << I(3, v_.C) << "-" << F(4, 1, d_) << "/2)=" << F(8, 0, lx_)
          << "mm" << endl;
  report_ << " Ly=h-2(c-d/2)=" << I(5, v_.H) << "-2×(" << I(3, v_.C) << "-" << F(4, 1, d_) << "/2)=" << F(8, 0, ly_)
          << "mm" << endl;
  report_ << " Acor=(b-2c)(h-2c)=(" << I(5, v_.B) << "-2×" << I(3, v_.C) << ")×(" << I(5, v_.H) << "-2×" << I(3, v_.C)
          << ")=" << F(12, 0, acor_) << "mm^2" << endl;

  const Field rho = widened(8, 4, rho_);
  if (rule == 'A') {
    book_ << R"($\rho_v=\frac{(2l_y+2l_x)d^2\pi}{4A_{cor}s}=\frac{(2\times)" << F(7, 0, ly_) << R"(+2\times)"
          << F(7, 0, lx_) << R"()\times)" << F(4, 1, d_) << R"(^2\pi}{4\times)" << F(12, 0, acor_) << R"(\times)"
          << I(3, v_.S) << "}=" << rho << R"($\\[9pt])" << endl;
    report_ << " ρv=[(2Ly+2Lx)d^2π]/[4Acor×s]=[(2×" << F(7, 0, ly_) << "+2×" << F(7, 0, lx_) << ")×" << F(4, 1, d_)
            << "^2×3.1416]/[4×" << F(12, 0, acor_) << "×" << I(3, v_.S) << "]=" << rho << endl;
  } else if (rule == 'C') {
    book_ << R"($l_{45}=\sqrt{l^2_x/4+l^2_y/4}=\sqrt{)" << F(6, 0, lx_) << "^2/4+" << F(6, 0, ly_) << "^2/4}="
          << F(9, 0, l45) << R"(mm$\\[9pt])" << endl;
    book_ << "矩形箍加菱形箍，菱形一边箍筋长=" << F(7, 1, l45) << R"(mm\\[9pt])" << endl;
    report_ << " 矩形箍加菱形箍，菱形一边箍筋长=" << F(7, 1, l45) << " mm" << endl;
    book_ << R"($\rho_v=\frac{(2l_y+2l_x+4l_{45})d^2\pi}{4A_{cor}s}=\frac{(2\times)" << F(7, 0, ly_) << R"(+2\times)"
          << F(7, 0, lx_) << R"(+4\times)" << F(7, 0, l45) << R"()\times)" << F(4, 1, d_) << R"(^2\pi}{4\times)"
          << F(12, 0, acor_) << R"(\times)" << I(3, v_.S) << "}=" << rho << R"($\\[9pt])" << endl;
    report_ << " ρv=[(2Ly+2Lx+4L_{45})d^2×π]/[4Acor×s]=[2×" << F(7, 0, ly_) << "+2×" << F(7, 0, lx_) << "+4×"
            << F(7, 0, l45) << ")×" << F(4, 1, d_) << "^2×3.1416]/[4×" << F(12, 0, acor_) << "×" << I(3, v_.S)
            << "]=" << rho << endl;
  } else {
    book_ << R"($\rho_v=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=\frac{()" << I(2, v_.N) << R"(\times)" << F(7, 0, ly_) << "+"
          << I(2, v_.M) << R"(\times)" << F(7, 0, lx_) << R"()\times)" << F(4, 1, d_) << R"(^2\pi}{4\times)"
          << F(12, 0, acor_) << R"(\times)" << I(3, v_.S) << "}=" << rho << R"($\\[9pt])" << endl;
    report_ << " ρv=(n×Ly+m×Lx)d^2×π/[4Acor×s]" << endl;
    report_ << " =(" << I(2, v_.N) << "×" << F(7, 0, ly_) << "+" << I(2, v_.M) << "×" << F(7, 0, lx_) << ")×"
            << F(4, 1, d_) << "^2×3.1416/[4×" << F(12, 0, acor_) << "×" << I(3, v_.S) << "]=" << rho << endl;
  }
  book_ << R"($\lambda=\frac{f_{yv}\rho_v}{f_c}=\frac{)" << F(4, 0, fyv_) << R"(\times)" << widened(7, 4, rho_) << "}{"
        << F(4, 1, fc_) << "}=" << widened(7, 3, lambda_) << R"($\\[9pt])" << endl;
  report_ << " λ=Fyv×ρv/Fc=" << F(4, 0, fyv_) << "×" << widened(7, 4, rho_) << "/" << F(4, 1, fc_) << "="
          << widened(7, 3, lambda_) << endl;
}

void Chara1101::results() {
  const float percent = 100.0f * rho_;
  report_ << " 计算结果：ρv=" << widened(7, 3, percent) << " %; λv=" << widened(6, 3, lambda_) << endl;
  // Mended: a ratio of 10 % or more printed asterisks in the F5.3 of the result line; such
  // values are written wider, below 10 % the line keeps its width.
  const std::string text = Line() << "ρv=" << widened(5, 3, percent) << "%;特征值λv=" << widened(5, 3, lambda_);
  WDialogPutString(dlg::kResult, fixed(text, 95));
  finish_files();
}

}  // namespace

void CHARA(const CharaVars& v) { Chara1101(v).run(); }

// ------------------------------------------------------------------ registry row

void register_confinement(Registry& r) {
  using namespace dlg121;
  r.add_dialog(dialog121());
  ModuleRow m;
  m.code = 1101;
  m.report = "矩或圆柱箍特征值.OUT";
  m.pane_open = 320;
  m.pane_closed = 166;
  InputItem& item = m.item;
  item.dialog = 121;
  item.height = 166;
  item.lock = 11;
  item.edits = {{FieldEdit::Text, dlg::kResult, "等待计算。。。"}};
  item.edits_after_show = true;
  item.fill = fill_hook<CharaVars>(1101, GPDCHARA);
  m.preview.pane_height = 166;
  m.preview.draw = [](Shell&) {
    int b = 0, h = 0, n = 0, mm = 0;
    WDialogGetInteger(kB, b);
    WDialogGetInteger(kH, h);
    WDialogGetInteger(kLegsB, n);
    WDialogGetInteger(kLegsH, mm);
    FIGSTRIP(b, h, n, mm);
  };
  Sequence& q = m.seq;
  q.button = kCalculate;
  q.order = "R F W O E S C P";
  q.report_field = kReport;
  q.read = read_hook<CharaVars>(1101, GPDCHARA);
  q.figures = {[](Shell& s) {
    const CharaVars& v = s.calc_vars<CharaVars>();
    FIGSTRIP(v.B, v.H, v.N, v.M);
  }};
  q.calc = [](Shell& s) { CHARA(s.calc_vars<CharaVars>()); };
  r.add(m);
}

}  // namespace zoq

// Module 504, the shear of an annular column: dialog routine GPDLRINGV on dialog 155,
// the equivalent rectangle, the section limit, the hoop area per unit spacing and the
// two-leg hoops, and the registry row.
#include "column_shear/ring_shear.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "column_shear/circular_ties.h"
#include "column_shear/column_shear.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shared/axial_ratio.h"
#include "shared/column_terms.h"
#include "shared/tie_spacing.h"
#include "shared/widening_fields.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog routine

namespace {

// A refusal of the read-back: the box and the count set to 1.
void refuse(const std::string& text, int& ierr) {
  message_box(text, "错误！");
  ierr = 1;
}

// The fields in the order they are read back; the input data file keeps the sizes, the
// grades and the seismic flag in its first record, N and V in its second.
FieldTable<RingShearVars> make_fields155() {
  using namespace dlg155;
  using V = RingShearVars;
  FieldTable<V> t("zoq-0504.TXT");
  // Mended: N and V are checked and calculated as the input data file keeps them
  // (F12.2): V of 209.441 failed the section limit and, reopened as 209.44, passed it.
  t.calculated_as_kept();
  t.integer(kD2, &V::D2, I_(6), "D2").at(1, 0).preset(400);
  t.integer(kD1, &V::D1, I_(6), "D1").at(1, 1).preset(280);
  // Mended: only D1 ≥ D2/2 was checked, so D1 ≥ D2 (no ring, an area of 0 or below that n
  // divides by) and D2 = D1 = 0 (h0 = 0) passed.
  t.check({kD1, kD2}, [](V& v, int& ierr) { check_ring_diameters(v.D1, v.D2, ierr); });
  t.check({kD1}, [](V& v, int& ierr) {
    if (v.D1 <= 0) refuse("内直径 D1 必须大于 0 ！", ierr);
  });
  t.check({kD2}, [](V& v, int& ierr) {
    if (!size_accepted("D2", v.D2, 999999)) ierr = 1;
  });
  t.integer(kLc, &V::Lc, I_(8), "Lc").at(1, 5).preset(3000).file_at_least(1, "柱高度 Lc 有误！", "严重错误!");
  t.check({kLc}, [](V& v, int& ierr) {
    if (v.Lc <= 0) refuse("柱高度不能是 0 ！", ierr);
  });
  t.real(kN, &V::N, F_(12, 2), "N", "(F11.2)").at(2, 0).preset(500.0, "(F7.2)");
  t.check({kN}, [](V& v, int& ierr) {
    if (!(v.N >= 0.001f)) refuse("偏心受力环形截面柱不能用于受拉柱计算！", ierr);
  });
  t.real(kM2, &V::V, F_(12, 2), "V", "(F11.2)").at(2, 1).preset(72.0, "(F7.2)");
  t.ends_if({kM2}, [](V& v, int& ierr) {
    if (v.V >= 0.01f) return false;
    message_box("剪力V 不能为 0！", "错误！");
    ++ierr;
    return true;
  });
  t.grade(kConcrete, &V::CC, I_(6), "CC", Choice<int>{STCOMBCC, GTCOMBCC, kShortConcreteGradeList, 3, 6, 1}).at(1, 2);
  t.grade(kSteel, &V::ISS, I_(6), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 3);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kSteel}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.CC, v.ISS)) ierr = 1;
  });
  t.control(
       kSeismic, &V::KDZ, I_(6), "KDZ",
       [](const V& v) {
         if (v.KDZ == 1) WDialogPutCheckBox(kSeismic, 1);
         if (v.KDZ == 0) WDialogPutCheckBox(kSeismic, 0);
       },
       [](V& v) { WDialogGetCheckBox(kSeismic, v.KDZ); })
      .at(1, 4)
      .otherwise([](const V&) { WDialogPutCheckBox(kSeismic, 0); });
  // The values that the records of the input data file could not keep.
  t.check({kD1}, [](V& v, int& ierr) {
    if (!fits_int(6, v.D1)) refuse("输入的 D1 不能大于允许值 999999 mm！", ierr);
  });
  t.check({kLc}, [](V& v, int& ierr) {
    if (!fits_int(8, v.Lc)) refuse("输入的 Lc 不能大于允许值 99999999 mm！", ierr);
  });
  t.check({kN}, [](V& v, int& ierr) {
    if (!fits(12, 2, v.N)) refuse("输入的轴力超出允许范围！", ierr);
  });
  t.check({kM2}, [](V& v, int& ierr) {
    if (!fits(12, 2, v.V)) refuse("输入的剪力超出允许范围！", ierr);
  });
  t.note(" 这是ZOQ屏幕交互输入形成的输入数据文件");
  t.without_name_lines();
  return t;
}

const FieldTable<RingShearVars>& fields155() {
  static const FieldTable<RingShearVars> t = make_fields155();
  return t;
}

void ring_preview(const RingShearVars& v) {
  WDialogSelect(155);
  IGrSelect(3, dlg::kPreview);
  DBCIRCLE(v.D1, v.D2);
}

}  // namespace

void GPDLRINGV(DialogContext& c, RingShearVars& v) {
  const bool from_file = fields155().open(c, v);
  if (c.mode == DialogMode::Fill) {
    // Without a file: the defaults, no preview.
    if (!from_file) v.KDZ = 0;
    if (from_file) ring_preview(v);
    return;
  }
  if (!fields155().read_back(c, v)) return;
  ring_preview(v);
}

// ------------------------------------------------------------------ the calculation

// Mended: a value of the lines too wide for its Fw.d or Iw field (N and V of 99999999 kN,
// a clear height of 10 km, a ring of 10 m) was written as asterisks: every value of the
// brief report, the book and the result lines takes the narrowest wider field that holds
// it (R and N of widening_fields.h), and a value that fits keeps its bytes.

namespace {

constexpr float kPi = 3.1415925f;

// The hoops without a shear demand: 300 mm, 15 times the 20-mm bars that the design
// assumes.
constexpr float kDetailingSpacing = 300.0f;

struct Ring {
  float fc = 0, ft = 0, betac = 1, fyv = 0;
  float r2 = 0, r1 = 0, bh0 = 0, h0 = 0, area = 0;
  float nn = 0;      // N, newtons
  float lambda = 0;  // Hn / (2 h0)
  float held = 0;    // λ within 1 and 3
  float vn = 0;      // V, newtons
  float cap = 0;     // 0.3 fc A
  float side = 0;    // 0.88 D2, the side the tie rules take for the ring's least dimension
  bool seismic = false;
};

// The coefficient of the section limit without seismic action and its text.
struct Coefficient {
  float k = 0.25f;
  std::string text = "0.25";
};

// 6.3.1 on the equivalent rectangle of 6.3.15: b = bh0 / h0 = 1.76 (r2 - r1) and hw = h0
// = 1.6 r2 (a rectangle's hw is its h0); 0.25 up to hw/b = 4, 0.20 from 6, 0.35 - 0.025
// hw/b between, with the rule applied in both files where hw/b is above 4.
// Mended: the limit was 0.25 βc fc b h0 whatever hw/b. 6.3.15 puts the equivalent b and
// h0 into the formulas of 6.3.1 to 6.3.14, and 6.3.1 takes its coefficient by hw/b; a
// solid circle (hw/b = 0.91) always has 0.25, a thin ring does not (D2 1000, D1 900, C30:
// b 88, hw/b 9.09, [V] 201.3 kN for 251.7).
Coefficient web_coefficient(const Ring& g) {
  const float b = g.bh0 / g.h0;
  const float ratio = g.h0 / b;
  Coefficient c;
  if (ratio <= 4.0f) return c;
  if (ratio >= 6.0f) {
    c.k = 0.20f;
    c.text = "0.20";
    brief_report() << " b=bh0/h0=" << R(6, 1, b) << "mm; hw/b=h0/b=" << R(6, 1, g.h0) << "/" << R(6, 1, b) << "="
                   << R(5, 2, ratio) << "≥6, 按混凝土规范式(6.3.1-2)" << endl;
    calc_book() << "$b=bh_0/h_0=" << R(6, 1, b) << R"(mm,\ h_w/b=h_0/b=)" << R(6, 1, g.h0) << "/" << R(6, 1, b) << "="
                << R(5, 2, ratio) << R"(\geq 6$,\ 按混凝土规范式(6.3.1-2)\\[9pt])" << endl;
    return c;
  }
  c.k = 0.35f - 0.025f * ratio;
  c.text = F(6, 4, c.k).text;
  brief_report() << " b=bh0/h0=" << R(6, 1, b) << "mm; hw/b=h0/b=" << R(6, 1, g.h0) << "/" << R(6, 1, b) << "="
                 << R(5, 2, ratio) << ">4, 按混凝土规范6.3.1条线性内插: 0.35-0.025hw/b=" << c.text << endl;
  calc_book() << "$b=bh_0/h_0=" << R(6, 1, b) << R"(mm,\ h_w/b=h_0/b=)" << R(6, 1, g.h0) << "/" << R(6, 1, b) << "="
              << R(5, 2, ratio) << R"(>4$,\ 按混凝土规范6.3.1条线性内插:\ $0.35-0.025h_w/b=)" << c.text
              << R"($\\[9pt])" << endl;
  return c;
}

void finish(const std::string& result) {
  put_shear_result(dlg::kResult, result, 2);
  finish_files();
}

// Step 7: the hoop area per unit spacing without seismic action (6.3.12).
float static_demand(const Ring& g, const RingShearVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (g.lambda < 1.0f) book << R"($\lambda<1$,\ 取$\lambda=1$\\[7pt])" << endl;
  if (g.lambda > 3.0f) book << R"($\lambda>3$,\ 取$\lambda=3$\\[7pt])" << endl;
  const float vc = 1.75f * g.ft * g.bh0 / (g.held + 1.0f);
  float n_used = g.nn;
  if (g.nn <= g.cap) {
    book << R"($0.3f_cA\geq N$\\[7pt])" << endl;
  } else {
    n_used = g.cap;
    book << R"($0.3f_cA<N$,\ 取$N=0.3f_cA=)" << R(9, 0, g.cap) << R"(N$\\[7pt])" << endl;
  }
  const float vcn = vc + 0.07f * n_used;
  book << R"($\frac{A_{sv}}{s}=\frac{1}{f_{yv}h_0}(V_d-\frac{1.75}{\lambda+1}f_tbh_0-0.07N)$\\[9pt])" << endl;
  report << " Asv/s=[Vd-1.75Ft×bh0/(λ+1)-0.07N]/(Fyv×h0)" << endl;
  report << " =[" << R(9, 2, v.V) << "×10^3-1.75×" << R(5, 2, g.ft) << "×" << R(9, 1, g.bh0) << "/(" << R(4, 2, g.held)
         << "+1)-0.07×" << R(9, 0, n_used) << "]/(" << R(4, 0, g.fyv) << "×" << R(6, 1, g.h0) << ")" << endl;
  book << R"(\indent$=\frac{1}{)" << R(4, 0, g.fyv) << R"(\times)" << R(6, 1, g.h0) << "}(" << R(9, 1, v.V)
       << R"(\times10^3-\frac{1.75}{)" << R(4, 2, g.held) << R"(+1}\times)" << R(4, 2, g.ft) << R"(\times)"
       << R(9, 1, g.bh0) << R"(-0.07\times)" << R(9, 0, n_used) << R"()$\\[9pt])" << endl;
  book << R"(\indent$=\frac{1}{)" << R(8, 0, g.fyv * g.h0) << "}(" << R(9, 1, v.V) << R"(\times10^3-)" << R(8, 0, vc)
       << "-" << R(9, 0, 0.07f * n_used) << R"()$\\[9pt])" << endl;
  const float e = g.vn - vcn;
  if (e > 0.0f) {
    const float asv_s = e / (g.fyv * g.h0);
    book << R"(\indent$=)" << R(9, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
    report << " =" << R(7, 3, asv_s) << "mm^2/mm" << endl;
    return asv_s;
  }
  book << R"(\indent$\leq 0$,\ 取其$=0mm^2/mm$\\[9pt])" << endl;
  report << " ≤0，取其=0mm^2/mm" << endl;
  return 0.0f;
}

// The spacing that the shear asks of the hoops, taken down to the 0.1 mm that the lines
// print, so that the hoops shown give at least the Asv/s shown.
// Mended: the spacing was shown rounded, up to 0.05 mm wider than the shear allows.
float spacing_for(float a_svy, float asv_s) { return std::floor(a_svy / asv_s * 10.0f) / 10.0f; }

// Step 9: two legs each way, 6 mm (seismic 10 mm) and steps of 2 mm while the spacing
// comes out below 100 mm; the spacing bounded by the tie rules of the column shear
// designs.
void hoops(const Ring& g, float asv_s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << "根据截面尺寸确定箍筋肢数：x向" << N(2, 2) << "肢，y向" << N(2, 2) << R"(肢\\[6pt])" << endl;
  int d = 6;
  float s_max = 0.0f;
  if (g.seismic) {
    // Mended: a seismic design got the hoops of the shear alone, without the dense zone
    // at the column ends (GB 50010 11.4.12). The dialog gives no seismic grade: the rules
    // of grade 1, which meet every grade, 10 mm at 100 mm at most (and the least side).
    const TieRule dense = SMAXDENR(1, 20, g.side, g.side, 0.0f);
    d = dense.d;
    s_max = std::floor(dense.s);
    book << "抗震设计，初设箍筋直径" << N(2, d) << R"(mm\\[6pt])" << endl;
    const std::string most = std::to_string(static_cast<int>(s_max));
    book << "柱端箍筋加密区按一级抗震等级（规范11.4.12条）：箍筋直径不小于" << N(2, d) << "mm，间距不大于" << most
         << R"(mm\\[6pt])" << endl;
    report << " 柱端箍筋加密区按一级抗震等级（规范11.4.12条）：箍筋直径不小于" << N(2, d) << "mm，间距不大于" << most
           << "mm" << endl;
  } else {
    book << R"(非抗震设计，初设箍筋直径6mm\\[6pt])" << endl;
    // 9.3.2: at most 400 mm, the least side and 15 d of the 20-mm bars.
    s_max = static_cast<float>(SMAXR5(20, g.side, g.side, 0.0f, d));
  }
  report << " 初选箍筋直径=" << N(2, d) << "mm; X,Y向箍筋肢数为：" << N(3, 2) << "," << N(3, 2) << endl;
  const auto legs_area = [](int dia) { return 2.0f * static_cast<float>(dia * dia) * 3.1416f / 4.0f; };
  float a_svy = legs_area(d);
  book << "根据箍筋肢数，箍筋直径算出$A_{svy}=" << R(6, 1, a_svy) << R"(mm^2$\\[9pt])" << endl;
  float s = kDetailingSpacing;
  if (asv_s > 0.1f) {
    s = spacing_for(a_svy, asv_s);
    book << R"(箍筋间距$s\leq \frac{)" << R(6, 1, a_svy) << "}{" << R(5, 3, asv_s) << "}=" << R(6, 1, s)
         << R"(mm$\\[6pt])" << endl;
    // Mended: after one step of the diameter the spacing was not checked again and could
    // stay below 100 mm; it is checked after each step, four at most, as the circular
    // column shear does.
    for (int step = 1; step <= 4 && s < 100.0f; ++step) {
      d += 2;
      book << "箍筋间距太小，改选箍筋直径=" << N(2, d) << R"(mm\\[9pt])" << endl;
      report << " 箍筋间距太小，改选箍筋直径=" << N(2, d) << " mm" << endl;
      a_svy = legs_area(d);
      s = spacing_for(a_svy, asv_s);
      book << R"(箍筋间距$s\leq \frac{)" << R(6, 1, a_svy) << "}{" << R(5, 3, asv_s) << "}=" << R(6, 1, s)
           << R"(mm$\\[9pt])" << endl;
      report << " 计算得Y向箍筋截面积=" << R(9, 1, a_svy) << "mm^2,间距s=" << R(6, 1, s) << "mm" << endl;
    }
  }
  report << " 计算得Y向箍筋截面积=" << R(9, 1, a_svy) << "mm^2,间距s=" << R(6, 1, s) << "mm" << endl;
  if (s > s_max) {
    // Mended: no spacing limit applied, and spacings of up to some 565 mm were shown as
    // the detailing hoops; GB 50010 9.3.2 allows at most 400 mm, the least side and 15 d
    // of the bars, and 11.4.12 less in the dense zone.
    const std::string most = std::to_string(static_cast<int>(s_max));
    book << R"(箍筋间距$s=)" << R(6, 1, s) << "mm>" << most << R"(mm$,\ 取$s=)" << most << R"(mm$\\[9pt])" << endl;
    report << " 箍筋间距s=" << R(6, 1, s) << "mm>" << most << "mm, 取s=" << most << "mm" << endl;
    s = s_max;
  }
  report << " Asv/s=" << R(9, 3, asv_s) << "按构造配2肢φ" << N(2, d) << "＠" << R(5, 1, s) << "mm" << endl;
  book << "$A_{sv}/s=" << R(9, 3, asv_s) << "$按构造配2肢φ" << N(2, d) << "$s" << R(5, 1, s) << R"(mm$\\[9pt])" << endl;
  finish(Line() << "Asv/s=" << R(9, 3, asv_s) << "按构造配2肢φ" << N(2, d) << "＠" << R(5, 1, s) << "mm");
}

}  // namespace

void ZOQRINGV(const RingShearVars& v, float hn) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  TEXHEADR(504, "zoq0504.pdf", "圆环形柱受剪设计");
  TEXZDCFIG(0, v.D1, 0, v.D2, 0);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$D_2=" << N(5, v.D2) << R"(mm,\ D_1=)" << N(5, v.D1) << R"(mm$,\ 混凝土C)" << N(2, v.CC) << R"(,\ 钢筋)"
       << N(3, v.ISS) << R"($MPa$\\[9pt])" << endl;
  book << "$l_c=" << R(7, 2, hn) << R"(m,\ N=)" << R(12, 2, v.N) << R"(kN,\ V_d=)" << R(11, 2, v.V)
       << R"(kN$\\[9pt])" << endl;
  Ring g;
  g.seismic = v.KDZ == 1;
  if (g.seismic) {
    report << " 抗震设计。" << endl;
    book << R"(抗震设计。\\[9pt])" << endl;
  } else {
    report << " 非抗震设计。" << endl;
    book << R"(非抗震设计。\\[9pt])" << endl;
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(根据《混凝土结构设计规范》6.3.15条环形截面折算成矩形有效截面积\\[7pt])" << endl;

  const float fcu = static_cast<float>(v.CC);
  g.fc = GETFC(fcu);
  g.ft = GETFT(fcu);
  g.betac = column_betac(v.CC);
  g.fyv = column_fyv(v.ISS);
  g.r2 = static_cast<float>(v.D2) / 2.0f;
  g.r1 = static_cast<float>(v.D1) / 2.0f;
  g.bh0 = 2.816f * g.r2 * (g.r2 - g.r1);
  g.h0 = 1.6f * g.r2;
  g.area = kPi * (g.r2 * g.r2 - g.r1 * g.r1);
  g.nn = 1000.0f * v.N;
  g.lambda = 500.0f * hn / g.h0;
  g.held = std::clamp(g.lambda, 1.0f, 3.0f);
  g.vn = 1000.0f * v.V;
  g.cap = 0.3f * g.fc * g.area;
  g.side = 0.88f * static_cast<float>(v.D2);
  report << " C" << N(2, v.CC) << "; Fc=" << R(5, 1, g.fc) << "; Ft=" << R(5, 2, g.ft) << "MPa; βc=" << R(5, 2, g.betac)
         << "; Fyv=" << R(4, 0, g.fyv) << "MPa" << endl;
  book << R"($bh_0=2.816r_2(r_2-r_1)=2.816\times)" << R(5, 1, g.r2) << R"(\times()" << R(5, 1, g.r2) << "-"
       << R(5, 1, g.r1) << ")=" << R(10, 0, g.bh0) << R"(mm^2$\\[9pt])" << endl;
  book << R"($A=\pi (r_2^2-r_1^2)=3.1416\times()" << R(6, 1, g.r2) << "^2-" << R(6, 1, g.r1) << "^2)="
       << R(12, 0, g.area) << R"(mm^2$\\[9pt])" << endl;
  // Mended: a section or a force of the greatest accepted size gives values wider than
  // these fields; they grow instead of showing asterisks.
  const float ratio = g.nn / (g.fc * g.area);
  report << " 轴压比n=" << widened(6, 3, ratio) << endl;
  report << " 假定纵筋直径20mm,柱净高Hn=" << R(8, 1, 1000.0f * hn) << "mm; λy=0.5Hn/h0=" << R(7, 2, g.lambda) << endl;
  book << R"($h_0=1.6r_2=1.6\times)" << R(5, 1, g.r2) << "=" << R(7, 1, g.h0) << R"(mm$\\[9pt])" << endl;
  book << R"($\lambda=H_n/(2h_0)=)" << R(9, 0, 1000.0f * hn) << R"(/(2\times)" << R(6, 1, g.h0) << ")="
       << R(6, 2, g.lambda) << R"($\\[9pt])" << endl;

  // The dialog gives no seismic grade: of 11.4.16 the ceiling alone, which holds at every
  // grade, reaches a seismic ring.
  if (g.seismic) {
    if (const CeilingVerdict ceiling = axial_ratio_ceiling(ratio, CeilingUse::Design); ceiling.above) {
      finish(ceiling.result);
      return;
    }
  }

  // Step 5: the section limit (6.3.1; seismic 11.4.6 with γRE 0.85).
  float limit = 0.0f;
  if (g.seismic) {
    report << " 验算地震作用下柱斜截面受剪尺寸限制条件" << endl;
    book << R"(①验算地震作用下柱斜截面受剪尺寸限制条件\\[7pt])" << endl;
    const float alpha = g.lambda > 2.0f ? 0.2f : 0.15f;
    limit = alpha * g.betac * g.fc * g.bh0 / 0.85f;
    report << R(5, 2, alpha) << "βcFcBHo/γRE=" << R(12, 1, limit) << endl;
    book << "$" << R(4, 2, alpha) << R"(\beta_cf_cbh_0/\gamma_{RE}=)" << R(4, 2, alpha) << R"(\times)"
         << betac_field(4, g.betac) << R"(\times)" << R(9, 0, g.fc * g.bh0) << "/0.85=" << R(7, 1, limit / 1000.0f)
         << R"(kN$\\[9pt])" << endl;
  } else {
    report << " 检验静载下柱斜截面受剪尺寸限制条件" << endl;
    book << R"(①验算静载下柱斜截面受剪尺寸限制条件\\[7pt])" << endl;
    const Coefficient k = web_coefficient(g);
    limit = k.k * g.betac * g.fc * g.bh0;
    book << "$" << k.text << R"(\beta_cf_cbh_0=)" << k.text << R"(\times)" << betac_field(4, g.betac) << R"(\times)"
         << R(4, 1, g.fc) << R"(\times)" << R(9, 0, g.bh0) << "=" << R(7, 1, limit / 1000.0f) << R"(kN$\\[9pt])" << endl;
  }
  if (g.vn > limit) {
    report << " 不满足截面限制条件! [Vy]=" << R(12, 1, limit / 1000.0f) << "kN" << endl;
    book << R"(不满足截面限制条件!\\[9pt])" << endl;
    finish(Line() << "不满足截面限制条件! [Vy]=" << R(12, 1, limit / 1000.0f) << "kN");
    return;
  }
  report << " 满足截面限制条件! [Vy]=" << R(12, 1, limit / 1000.0f) << "kN" << endl;
  book << "满足截面限制条件! $[V_y]=" << R(12, 1, limit / 1000.0f) << R"(kN$\\[9pt])" << endl;
  book << R"(②求$A_{sv}/s$\\[7pt])" << endl;
  book << R"($0.3f_cA=0.3\times)" << R(4, 1, g.fc) << R"(\times)" << R(13, 1, g.area) << "=" << R(9, 0, g.cap)
       << R"(N$\\[7pt])" << endl;

  float asv_s = 0.0f;
  if (g.seismic) {
    const float ft_b_h0 = g.ft * g.bh0;
    book << "$f_tbh_0=" << R(5, 2, g.ft) << R"(\times)" << R(9, 0, g.bh0) << "=" << R(9, 0, ft_b_h0) << R"(N$\\[9pt])"
         << endl;
    report << " Ft×BH0y=" << R(12, 0, ft_b_h0) << " N=" << R(8, 0, g.nn) << " FYV=" << R(6, 0, g.fyv) << endl;
    asv_s = CALVCRCE(1, {g.area, g.fc, g.fyv, -g.nn}, g.held, ft_b_h0, g.h0, g.vn);
  } else {
    asv_s = static_demand(g, v);
  }
  hoops(g, asv_s);
}

// ------------------------------------------------------------------ registry row

void register_ring_shear(Registry& r) {
  // Dialog 155 belongs to the annular columns; registering it here too keeps this row
  // whole on its own (the kit keeps one resource per id).
  r.add_dialog(dialog155());
  ModuleRow m;
  m.code = 504;
  m.report = "圆环形柱受剪设计.OUT";
  m.pane_open = dlg155::kOpenHeight;
  m.pane_closed = dlg155::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 155;
  item.height = dlg155::kClosedHeight;
  item.lock = 2;
  item.title = "ZOQ-504圆环形柱单向受剪承载力计算";
  item.edits = {{FieldEdit::Text, dlg155::kLcLabel, "柱净高"},
                {FieldEdit::Text, dlg155::kSteelLabel, "箍筋"},
                {FieldEdit::Text, dlg155::kForceGroup, "作用力/kN（输入）"},
                {FieldEdit::Text, dlg155::kM2Label, "V"},
                {FieldEdit::Blank, dlg155::kRatioUnit, ""},
                {FieldEdit::Blank, dlg155::kLcSubscript, ""},
                {FieldEdit::Blank, dlg155::kALabel, ""},
                {FieldEdit::Blank, dlg155::kM1Label, ""},
                {FieldEdit::Blank, dlg155::kASubscript, ""},
                {FieldEdit::Hide, dlg155::kM1, ""},
                {FieldEdit::Hide, dlg155::kM1Check, ""},
                {FieldEdit::Hide, dlg155::kRatio, ""},
                {FieldEdit::Hide, dlg155::kA, ""},
                {FieldEdit::Hide, dlg155::kRatioGroup, ""}};
  item.sized_after_edits = true;
  item.fill = fill_hook<RingShearVars>(504, GPDLRINGV);
  m.preview.draw = [](Shell& s) {
    RingShearVars& v = s.fill_vars<RingShearVars>();
    WDialogGetInteger(dlg155::kD2, v.D2);
    WDialogGetInteger(dlg155::kD1, v.D1);
    DBCIRCLE(v.D1, v.D2);
  };
  Sequence& q = m.seq;
  q.button = dlg155::kCalculate;
  q.order = "R O E S L C P";
  q.read = read_hook<RingShearVars>(504, GPDLRINGV);
  q.lines = [](Shell& s) {
    const RingShearVars& v = s.calc_vars<RingShearVars>();
    // 504 has no distance a; the line shows 0 where it stands.
    brief_report() << " a=" << N(3, 0) << "; D=" << N(5, v.D2) << "; Lc=" << N(7, v.Lc) << " mm" << endl;
  };
  q.calc = [](Shell& s) {
    const RingShearVars& v = s.calc_vars<RingShearVars>();
    // The shell hands the calculation the clear height in metres.
    ZOQRINGV(v, static_cast<float>(v.Lc) / 1000.0f);
  };
  q.report_field = dlg155::kReport;
  r.add(std::move(m));
}

}  // namespace zoq

// Module 805, the crack width of eccentric-compression members: the dialog routine of
// dialog 114 for it, the calculation and the registry row.
#include "cracks/eccentric.h"

#include <cmath>

#include "book/figio.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "cracks/crackwidth.h"
#include "cracks/readback.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

namespace {

void preview(const EcpVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGIO({-1, v.IB, v.IH, v.BF, v.HF, v.BFA, v.HFA, 0.0f});
}

// The two flanges, after their four fields: the checks of dialog 114, then the doubled
// boxes of the tests on b'f, bf, h'f and hf.
//
// Mended: as in the checks of dialog 114, the flanges together as high as the section,
// a flange as wide as the web and one as high as the section were refused, while the
// messages refuse only what is higher (不得大于, 不能大于) or narrower (不应小于).
void flange_checks(FieldTable<EcpVars>& t) {
  using namespace dlg114;
  using V = EcpVars;
  flange_checks_114(t);
  t.check({kHf, kHfa, kH}, [](V& v, int& ierr) {
    if (v.HF + v.HFA > real(v.IH)) refuse_114(ierr, "翼缘总厚度不得大于截面高度！");
  });
  t.check({kBfa, kB}, [](V& v, int& ierr) {
    if (v.BFA > 0.01f && v.BFA < real(v.IB)) refuse_114(ierr, "b'f不应小于b！");
  });
  t.check({kBf, kB}, [](V& v, int& ierr) {
    if (v.BF > 0.01f && v.BF < real(v.IB)) refuse_114(ierr, "b'f不应小于b！");
  });
  // Mended: a flange with one size of 0 was only named and then calculated.
  // Mended: the pairs are tested on the sizes as the input data file keeps them (F7.1),
  // which the calculation takes: h'f 0.06 passed as 0, was calculated as 0.1, and the
  // dialog opened again refused it.
  t.check({kBfa, kHfa}, [](V& v, int& ierr) {
    const float bfa = as_kept(1, v.BFA), hfa = as_kept(1, v.HFA);
    if ((bfa < 0.1f && hfa >= 0.1f) || (bfa > 0.1f && hfa < 0.1f)) refuse_114(ierr, "b'f与h'f应同为0或同＞0！");
  });
  t.check({kHfa, kH}, [](V& v, int& ierr) {
    if (v.HFA > real(v.IH)) refuse_114(ierr, "h’f不能大于h！");
  });
  t.check({kBf, kHf}, [](V& v, int& ierr) {
    const float bf = as_kept(1, v.BF), hf = as_kept(1, v.HF);
    if ((bf < 0.1f && hf >= 0.1f) || (bf > 0.1f && hf < 0.1f)) refuse_114(ierr, "bf与hf应同为0或同＞0！");
  });
  t.check({kHf, kH}, [](V& v, int& ierr) {
    if (v.HF > real(v.IH)) refuse_114(ierr, "hf不能大于h！");
  });
}

// The fields in the order they are read back, at their places in the record of the
// input data file. Without a file the loads and the bar areas keep the zeros of the
// resource: they must be entered.
FieldTable<EcpVars> make_fields114() {
  using namespace dlg114;
  using V = EcpVars;
  FieldTable<V> t("zoq-0805.TXT");
  // Mended: sizes of 10 m and more fitted the file's I5, the book writes four digits.
  t.integer(kB, &V::IB, I_(5), "IB").at(1, 0).preset(250);
  t.check({kB}, [](V& v, int& ierr) { ierr += size_accepted("b", v.IB, 9999) ? 0 : 1; });
  t.integer(kH, &V::IH, I_(5), "IH").at(1, 1).preset(500);
  t.check({kH}, [](V& v, int& ierr) { ierr += size_accepted("h", v.IH, 9999) ? 0 : 1; });
  t.real(kMq, &V::XM2, F_(9, 3), "XM2", "(F9.3)").at(1, 15);
  t.check({kMq}, [](V& v, int& ierr) {
    if (!positive_accepted(v.XM2, "M 不能≤ 0 ！", 9, 3, "输入的M太大 ！")) ierr = 1;
  });
  t.real(kAsp, &V::ASBAR, F_(7, 1), "ASBAR", "(F9.1)").at(1, 6);
  t.check({kAsp}, [](V& v, int& ierr) {
    if (!nonnegative_accepted(v.ASBAR, "A's不能< 0 ！", 7, 1, "输入的A's太大 ！", "输入的A's太小 ！")) ierr = 1;
  });
  t.real(kAs, &V::AS, F_(7, 1), "AS", "(F9.1)").at(1, 5);
  t.check({kAs}, [](V& v, int& ierr) {
    if (!positive_accepted(v.AS, "AS不能≤ 0 ！", 7, 1, "输入的AS太大 ！")) ierr = 1;
  });
  t.integer(kL0, &V::LH0, I_(7), "LH0").at(1, 13).preset(4000);
  t.check({kL0}, [](V& v, int& ierr) {
    // Mended: a span of 50 mm passed, which the message refuses (≤50).
    if (v.LH0 <= 50) {
      refuse_114(ierr, "跨度不能≤50mm ！");
    } else if (!fits_int(7, v.LH0)) {
      refuse_114(ierr, "输入的跨度太大 ！");
    }
  });
  t.real(kBfa, &V::BFA, F_(7, 1), "BFA", "(F7.0)").at(1, 9);
  t.real(kHfa, &V::HFA, F_(7, 1), "HFA", "(F7.1)").at(1, 10);
  t.real(kBf, &V::BF, F_(7, 1), "BF", "(F7.0)").at(1, 7);
  t.real(kHf, &V::HF, F_(7, 1), "HF", "(F7.1)").at(1, 8);
  flange_checks(t);
  t.real(kDeq, &V::DEQ, F_(7, 2), "DEQ", "(F7.2)").at(1, 11).preset(20.0, "(F7.2)");
  t.check({kDeq}, [](V& v, int& ierr) {
    if (!positive_accepted(v.DEQ, "等效直径不能是0！", 7, 2, "输入的等效直径太大 ！")) ierr = 1;
  });
  t.real(kNq, &V::ZL, F_(9, 3), "ZL", "(F9.2)").at(1, 16);
  t.check({kNq}, [](V& v, int& ierr) {
    if (!positive_accepted(v.ZL, "偏压构件，Nq不能是0！", 9, 3, "输入的Nq太大 ！")) ierr = 1;
  });
  t.grade(kConcrete, &V::ICS, I_(5), "ICS", Choice<int>{STCOMBCC, GTCOMBCC, kShortConcreteGradeList, 3, 6, 1})
      .at(1, 2);
  t.grade(kEs, &V::ES, F_(9, 0), "ES", Choice<float>{STCOMBES, GTCOMBES, kModulusList, 6, 4, 2}).at(1, 12);
  // Mended: a >= h left h0 <= 0, a blank a or cs (-999) passed the tests for 0.
  t.integer(kA, &V::IA, I_(5), "IA").at(1, 3).preset(40);
  t.check({kA}, [](V& v, int& ierr) {
    if (!cover_accepted(v.IA)) ierr = 1;
  });
  t.check({kA, kH}, [](V& v, int& ierr) {
    if (v.IA > 0 && !depth_accepted(v.IH, v.IA)) ierr = 1;
  });
  // Mended: a cs of a metre and more fitted the file's I5, the lines write three digits.
  t.integer(kCs, &V::Ic, I_(5), "Ic").at(1, 4).preset(25);
  t.check({kCs}, [](V& v, int& ierr) {
    if (!clear_cover_accepted(v.Ic, 999, "最外层纵向钢筋外边缘至受拉区底边距离不能是 0 ！",
                              "最外层纵向钢筋外边缘至受拉区底边距离不能小于 0 ！")) {
      ierr = 1;
    }
  });
  t.control(
       kRepeated, &V::KZY, I_(3), "KZY",
       [](const V& v) {
         if (v.KZY >= 1) WDialogPutCheckBox(kRepeated, 1);
       },
       [](V& v) { WDialogGetCheckBox(kRepeated, v.KZY); })
      .at(1, 14)
      .otherwise([](const V&) { WDialogPutCheckBox(kRepeated, 0); });
  t.note(" 这是ZOQ-ECP屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<EcpVars>& fields114() {
  static const FieldTable<EcpVars> t = make_fields114();
  return t;
}

}  // namespace

void GPDLGECP(DialogContext& c, EcpVars& v) {
  const bool from_file = fields114().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      preview(v);
    } else {
      v.IB = 250;
      v.IH = 500;
      v.DEQ = 20.0f;
      v.LH0 = 4000;
      v.IA = 40;
      v.Ic = 25;
    }
    return;
  }
  fields114().read_back(c, v);
  WDialogSelect(114);
  preview(v);
}

// ------------------------------------------------------------------ calculation

// Mended: a value of the lines too wide for its Fw.d field (the stress or the width of
// a large load, an area of the inputs) and an a or l0 of more digits than its Iw were
// written as asterisks; they take the narrowest wider field instead (R and N of
// widening_fields.h, up to 40 places: the extremes that the fields accept together
// pass the 20 places of the toolkit's `widened`).

namespace {

// The book up to the heading of the solution.
void book_inputs(const EcpVars& v) {
  Unit& book = calc_book();
  TEXHEADR(805, "zoq0805.pdf", "偏压构件裂缝宽度");
  TEXFIGI(4, v.IB, v.IH, static_cast<int>(v.BF), static_cast<int>(v.HF), static_cast<int>(v.BFA),
          static_cast<int>(v.HFA));
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  // Mended: the effective length was written "\l_0", the command of the Polish letter ł,
  // which TeX refuses inside a formula (the book showed no l0); it is "l_0", as in the
  // other lines of the books.
  book << "$b=" << I(4, v.IB) << R"(mm,\ h=)" << I(4, v.IH) << R"(mm,\ c_s=)" << I(3, v.Ic) << R"(mm,\ d_{eq}=)"
       << R(5, 2, v.DEQ) << R"(mm,\ l_0=)" << N(6, v.LH0) << R"(mm$\\[9pt])" << endl;
  book << "$b_f=" << R(6, 1, v.BF) << R"(mm,\ h_f=)" << R(6, 1, v.HF) << R"(mm,\ b"_f=)" << R(6, 1, v.BFA)
       << R"(mm,\ h"_f=)" << R(5, 1, v.HFA) << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.ICS) << R"(,\ $E_s=)" << R(8, 0, v.ES) << R"(MPa,\ A_s=)" << R(6, 1, v.AS)
       << R"(mm^2,\ A"_s=)" << R(6, 1, v.ASBAR) << R"(mm^2$\\[9pt])" << endl;
  book << "轴压力$N_q=" << R(9, 2, v.ZL) << R"(kN,\ $弯矩$M_q=)" << R(8, 2, v.XM2) << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(纵向受拉钢筋合力点和受压钢筋全力点至截面近连的距离为：\\[9pt])" << endl;
  const int h0 = v.IH - v.IA;
  // Mended: the line wrote a = cs + deq/2 with the entered a, which need not equal it.
  if (std::fabs(real(v.IA) - (real(v.Ic) + 0.5f * v.DEQ)) > 0.05f) {
    book << R"($a_s=a"_s=)" << R(4, 1, real(v.IA)) << R"(mm,\ h_0=h-a_s=)" << R(5, 0, real(h0)) << R"(mm$\\[9pt])"
         << endl;
  } else {
    book << R"($a_s=a"_s=c_s+d/2=)" << I(4, v.Ic) << "+" << R(4, 1, v.DEQ) << "/2=" << R(4, 1, real(v.IA))
         << R"(mm,\ h_0=h-a_s=)" << R(5, 0, real(h0)) << R"(mm$\\[9pt])" << endl;
  }
}

// The rules on the inputs of a member in compression, at the end of every path: 4.1.2
// under repeated load, the least ratio of table 8.5.1 of the tension bars As that the
// crack width takes (一侧纵向钢筋 0.20 %, on the whole section A, its note 4; the table's
// 45 ft/fy is of members in bending and in tension) and their cover (8.2.1-1). A's, which
// the crack width does not take, and the least ratio of all the bars (0.50 % to 0.60 % by
// the steel's grade, which the module does not know) are not formed. The note of the
// result field.
std::string compression_member_rules(const EcpVars& v) {
  const std::string grade = repeated_load_grade(v.KZY, v.ICS);
  const float b = real(v.IB);
  TensionRatio r;
  r.steel = v.AS;
  r.area = b * real(v.IH) + (v.BF > b ? (v.BF - b) * v.HF : 0.0f) + (v.BFA > b ? (v.BFA - b) * v.HFA : 0.0f);
  r.name = "受拉一侧纵向钢筋";
  r.book_symbol = R"(\rho)";
  r.brief_symbol = "ρ";
  r.book_formula = R"(\frac{A_s}{A})";
  r.brief_formula = "As/A";
  r.book_values = Line() << R"(\frac{)" << R(7, 1, v.AS) << "}{" << R(9, 0, r.area) << "}";
  const std::string ratio = least_tension_ratio(r);
  return joined(joined(grade, ratio), cover_of_the_bars(v.Ic, v.IA, v.DEQ));
}

// A calculation that ends without a width: its line in both files and the status line.
void stop(const EcpVars& v, const Line& brief, const Line& book, const Line& result) {
  brief_report() << brief << endl;
  calc_book() << book << endl;
  const std::string notes = compression_member_rules(v);
  WDialogPutString(dlg::kResult, squeezed(with_notes(result, notes), 1));
  finish_book_first();
}

// Step 2: ηs of a slender member (l0/h above 14), 1.0 otherwise.
float slenderness_factor(const EcpVars& v, float e0, float h0) {
  const float ratio = real(v.LH0) / real(v.IH);
  float eta = 1.0f;
  if (ratio <= 14.0f) {
    calc_book() << R"(因为$l_0/h=)" << I(7, v.LH0) << "/" << I(4, v.IH) << "=" << R(4, 1, ratio)
                << R"(\leq14$,\ 取$\eta_s=1)"
                << R"($\\[9pt])" << endl;
  } else {
    eta = 1.0f + ratio * ratio / (4000.0f * e0 / h0);
    // Mended: a ratio just above 14 (7001/500 = 14.002) was written "14.00>14"; it takes the
    // decimals that show it above 14.
    const int d = decimals_below(14.0, ratio, 2);
    calc_book() << R"(因为$l_0/h=)" << I(7, v.LH0) << "/" << I(4, v.IH) << "=" << R(d + 3, d, ratio)
                << R"(>14$,\ 取\\[9pt])" << endl;
    calc_book() << R"($\eta_s=1+\frac{1}{4000e_0/h_0}(\frac{l_0}{h})^2=1+\frac{)" << R(5, 0, h0) << R"(}{4000\times)"
                << R(5, 1, e0) << R"(}\times)" << R(5, 1, ratio) << "^2=" << R(6, 3, eta) << R"($\\[9pt])" << endl;
  }
  brief_report() << " lo/h=" << R(8, 2, ratio) << "; ηs=" << R(8, 2, eta) << endl;
  return eta;
}

// Step 3: e, from Nq to the tension bars (formula 7.1.4-6): e = ηs e0 + ys, with ys the
// distance from the centroid of the section to the tension bars, h/2 − as for a
// rectangle.
// `e_shown` is e as its line prints it (carried in double where it passes eight digits).
float force_to_bars(const EcpVars& v, float eta, float e0, double& e_shown) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float b = real(v.IB);
  const float h = real(v.IH);
  const bool tension_flange = v.BF > b && v.HF > 0.0f;
  const bool compression_flange = v.BFA > b && v.HFA > 0.0f;
  if (!tension_flange && !compression_flange) {
    const float e = eta * e0 + 0.5f * h - real(v.IA);
    // e of a large eccentricity, of more than eight digits: as its printed numbers give it.
    e_shown = exact_where_long(7, 2, e, shown(5, 3, eta) * shown(7, 2, e0) + 0.5 * v.IH - v.IA);
    report << " e=ηs×e0+0.5h-as=" << R(5, 3, eta) << "×" << R(7, 2, e0) << "+0.5×" << I(4, v.IH) << "-" << N(3, v.IA)
           << "=" << widened_exact(7, 2, e, e_shown) << "mm" << endl;
    book << R"($e=\eta_se_0+0.5h-a_s=)" << R(5, 3, eta) << R"(\times)" << R(7, 2, e0) << R"(+0.5\times)" << I(4, v.IH)
         << "-" << N(3, v.IA) << "=" << widened_exact(7, 2, e, e_shown) << R"(mm$\\[9pt])" << endl;
    return e;
  }
  // Mended: ys was taken as h/2 − as for flanged sections too; GB 50010 7.1.4 measures it
  // from the centroid of the section, which a flange draws toward its own face (a
  // compression flange lengthened e, a tension flange shortened it, and σsq followed).
  const float tf = tension_flange ? (v.BF - b) * v.HF : 0.0f;
  const float cf = compression_flange ? (v.BFA - b) * v.HFA : 0.0f;
  const float area = b * h + tf + cf;
  const float moment = 0.5f * b * h * h + 0.5f * tf * (tension_flange ? v.HF : 0.0f) +
                       cf * (compression_flange ? h - 0.5f * v.HFA : 0.0f);
  const float yc = moment / area;
  const float ys = yc - real(v.IA);
  const float e = eta * e0 + ys;
  e_shown = e;
  report << " yc=" << R(7, 2, yc) << "mm; ys=yc-as=" << R(7, 2, yc) << "-" << N(3, v.IA) << "=" << R(7, 2, ys) << "mm"
         << endl;
  report << " e=ηs×e0+ys=" << R(5, 3, eta) << "×" << R(7, 2, e0) << "+" << R(7, 2, ys) << "=" << R(7, 2, e) << "mm"
         << endl;
  book << R"(截面重心至受拉边的距离$y_c=\frac{bh^2/2+(b_f-b)h_f^2/2+(b"_f-b)h"_f(h-h"_f/2)})"
       << R"({bh+(b_f-b)h_f+(b"_f-b)h"_f}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << R(12, 0, moment) << "}{" << R(9, 0, area) << "}=" << R(7, 2, yc) << R"(mm$\\[9pt])"
       << endl;
  book << R"($e=\eta_se_0+y_s=\eta_se_0+y_c-a_s=)" << R(5, 3, eta) << R"(\times)" << R(7, 2, e0) << "+" << R(7, 2, yc)
       << "-" << N(3, v.IA) << "=" << R(7, 2, e) << R"(mm$\\[9pt])" << endl;
  return e;
}

// Step 6: the lever arm z of the tension bars (7.1.4-5), with γ'f where it lies in
// 0.001 … 1.0.
float lever_arm(float gamma, float e, int h0) {
  const float rh0 = real(h0);
  const float q = rh0 / e;
  if (gamma <= 0.001f || gamma > 1.0f) {
    const float z = (0.87f - 0.12f * q * q) * rh0;
    brief_report() << " z=[0.87-0.12(h0/e)^2]h0=[0.87-0.12×(" << R(5, 0, rh0) << "/" << R(7, 2, e) << ")^2]×"
                   << R(5, 0, rh0) << "=" << R(8, 1, z) << "mm" << endl;
    calc_book() << R"($z=[0.87-0.12(\frac{h_0}{e})^2]h_0$\\[9pt])" << endl;
    calc_book() << R"(\indent$=[0.87-0.12\times(\frac{)" << R(5, 0, rh0) << "}{" << R(7, 2, e) << R"(})^2]\times)"
                << R(5, 0, rh0) << "=" << R(8, 1, z) << R"(mm$\\[9pt])" << endl;
    return z;
  }
  const float z = (0.87f - 0.12f * (1.0f - gamma) * q * q) * rh0;
  calc_book() << R"($z=[0.87-0.12(1-\gamma"_f)(\frac{h_0}{e})^2]h_0$\\[9pt])" << endl;
  calc_book() << R"(\indent$=[0.87-0.12\times(1-)" << R(5, 3, gamma) << R"()\times(\frac{)" << I(4, h0) << "}{"
              << R(7, 2, e) << R"(})^2]\times)" << I(4, h0) << "=" << R(8, 1, z) << R"(mm$\\[9pt])" << endl;
  return z;
}

// The bars of a member in compression against GB 50010 9.3.1-1 (全部纵向钢筋的配筋率不宜
// 大于5%), A the area of the rectangle or I section: the book's reminder where they pass it.
void bar_ratio_reminder(const EcpVars& v) {
  const float b = real(v.IB);
  const float area = b * real(v.IH) + (v.BF > b ? (v.BF - b) * v.HF : 0.0f) + (v.BFA > b ? (v.BFA - b) * v.HFA : 0.0f);
  const float percent = 100.0f * (v.AS + v.ASBAR) / area;
  if (percent <= 5.0f) return;
  calc_book() << R"(全部纵向钢筋配筋率$\frac{A_s+A"_s}{A}=\frac{)" << R(6, 1, v.AS) << "+" << R(6, 1, v.ASBAR) << "}{"
              << R(9, 0, area) << "}=" << R(5, 2, percent)
              << R"(\%>5\%$，GB50010-2010第9.3.1条：全部纵向钢筋的配筋率不宜大于5\%\\[9pt])" << endl;
}

const PsiBoundLines kEccentricBookBounds{kPsiBoundLines.book_low, nullptr, kPsiBoundLines.book_high, nullptr};

// Steps 8 and 9: ψ, then wmax with αcr = 1.9, in both files and the status line.
void crack_width_lines(const EcpVars& v, float ftk, float rho, float sigma, float z) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 0.65×Ftk/(Pte×σsk)=" << R(9, 4, 0.65f * ftk / (rho * sigma)) << endl;
  float psi = 1.0f;
  if (v.KZY == 1) {
    book << R"(重复荷载作用下$\psi=1$\\[9pt])" << endl;
  } else {
    psi = psi_formula(ftk, rho, sigma);
    book << R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}})" << endl;
    book << R"(=1.1-0.65\times\frac{)" << R(4, 2, ftk) << "}{" << R(7, 5, rho) << R"(\times)" << R(5, 1, sigma)
         << "}=" << R(7, 4, psi) << R"($\\[9pt])" << endl;
    limit_psi(psi, kEccentricBookBounds);
  }
  report << " Z=" << R(7, 1, z) << " σsq=" << R(9, 2, sigma) << "MPa; ψ=" << R(9, 4, psi) << endl;
  const int cs = crack_cover(v.Ic);
  const float wmax = crack_width(1.9f, psi, sigma, v.ES, cs, v.DEQ, rho);
  report << " Wmax=1.9×ψ×σs(1.9Cs+0.08d_eq/ρte)/Es" << endl;
  report << " =1.9×" << R(6, 3, psi) << "×" << R(5, 1, sigma) << "×(1.9×" << I(2, cs) << "+0.08×" << R(5, 2, v.DEQ)
         << "/" << R(7, 5, rho) << ")/" << R(9, 0, v.ES) << "=" << R(9, 4, wmax) << "mm" << endl;
  report << " 偏压裂缝宽度Wmax=" << R(9, 4, wmax) << "mm" << endl;
  book << R"($w_{max}=\alpha_{cr}\psi\frac{\sigma_s}{E_s}(1.9c_s+)" << R"(0.08\frac{d_{eq}}{\rho_{te}})$\\[9pt])"
       << endl;
  book << R"(\indent$=1.9\times)" << R(5, 3, psi) << R"(\times\frac{)" << R(7, 1, sigma) << "}{" << R(9, 0, v.ES)
       << R"(}(1.9\times)" << I(2, cs) << "+"
       << R"(\frac{0.08\times)" << R(5, 1, v.DEQ) << "}{" << R(7, 5, rho) << "})=" << R(9, 4, wmax) << R"(mm$\\[9pt])"
       << endl;
  const std::string notes = compression_member_rules(v);
  WDialogPutString(dlg::kResult, squeezed(with_notes(Line() << "偏压裂缝宽度Wmax=" << R(9, 4, wmax) << "mm", notes), 1));
}

}  // namespace

void ZOQECP(const EcpVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float ftk = GETFTK(real(v.ICS));
  const int ih0 = v.IH - v.IA;
  const float h0 = real(ih0);
  report << " b=" << I(5, v.IB) << "; h=" << I(5, v.IH) << "; Cs=" << I(3, v.Ic) << "; a=" << N(3, v.IA)
         << "mm; deq=" << R(5, 1, v.DEQ) << "mm; lo=" << N(6, v.LH0) << "mm" << endl;
  report << " bf=" << R(6, 1, v.BF) << "; hf=" << R(6, 1, v.HF) << "; bfa=" << R(6, 1, v.BFA)
         << "; hfa=" << R(6, 1, v.HFA) << "mm" << endl;
  report << " C" << I(2, v.ICS) << "; Ftk=" << R(6, 2, ftk) << "MPa; ho=" << R(7, 1, h0) << "mm; Es=" << R(8, 0, v.ES)
         << "MPa" << endl;
  report << " As=" << R(7, 1, v.AS) << "; A\"s=" << R(7, 1, v.ASBAR) << "; Mq=" << R(8, 2, v.XM2)
         << " kN-m; Nq=" << R(7, 2, v.ZL) << "kN" << endl;
  book_inputs(v);
  bar_ratio_reminder(v);

  // Step 1: the eccentricity e0 = Mq / Nq in mm.
  const float e0 = 1000.0f * v.XM2 / v.ZL;
  report << " e0=Mq/Nq=" << R(11, 0, 1000.0f * v.XM2) << "/" << R(8, 2, v.ZL) << "=" << R(8, 2, e0) << "mm" << endl;
  book << "$e_0=M_q/N_q=" << R(11, 0, 1000.0f * v.XM2) << "/" << R(8, 2, v.ZL) << "=" << R(7, 2, e0) << R"(mm$\\[9pt])"
       << endl;
  // Mended (GB 50010 7.1.2, note): a member with e0/h0 <= 0.55 needs no crack check; the
  // steps below gave it e < z, a negative σsq and a negative width.
  const float eh = e0 / h0;
  if (eh <= 0.55f) {
    stop(v, Line() << " e0/h0=" << R(5, 3, eh) << "≤0.55,可不验算裂缝宽度",
         Line() << "$e_0/h_0=" << R(5, 3, eh) << R"(\leq0.55$,\ 可不验算裂缝宽度\\[9pt])",
         Line() << "e0/h0=" << R(5, 3, eh) << "≤0.55,可不验算裂缝宽度");
    return;
  }

  const float eta = slenderness_factor(v, e0, h0);
  double e_shown = 0.0;
  const float e = force_to_bars(v, eta, e0, e_shown);

  // Step 4: W1 with the tension flange, Ate = 0.5bh + (bf - b)hf.
  float rho = v.AS / (0.5f * real(v.IB) * real(v.IH) + (v.BF - real(v.IB)) * v.HF);
  report << " ρte=As/[0.5*B*H+(Bf-B)*Hf]=" << R(8, 5, rho) << endl;
  book << R"($\rho_{te}=\frac{A_s}{0.5bh+(b_f-b)h_f}=\frac{)" << R(7, 1, v.AS) << R"(}{0.5\times)" << I(4, v.IB)
       << R"(\times)" << I(4, v.IH) << "+(" << R(6, 1, v.BF) << "-" << I(4, v.IB) << R"()\times)" << R(5, 1, v.HF)
       << "}=" << R(7, 5, rho) << R"($\\[9pt])" << endl;
  floor_rho_te(rho, " ρte＜0.01 取ρte=0.01");

  // Step 5: γ'f of the compression flange.
  float gamma = 0.0f;
  if (v.BFA <= real(v.IB)) {
    book << R"($\gamma"_f=0$\\[9pt])" << endl;
  } else {
    gamma = compression_flange_ratio(v.IB, ih0, v.BFA, v.HFA);
  }
  const float z = lever_arm(gamma, e, ih0);
  // Mended: with e <= z (or no lever arm left) σsq is not a tension and no crack
  // width follows; the width was printed negative.
  if (z <= 0.0f || e <= z) {
    stop(v, Line() << " σsq≤0,受拉钢筋未受拉,不必验算裂缝宽度", Line() << R"($\sigma_{sq}\leq0$,\ 受拉钢筋未受拉,\ 不必验算裂缝宽度\\[9pt])",
         Line() << "σsq≤0,受拉钢筋未受拉,不必验算裂缝宽度");
    return;
  }
  // Step 7: σsq = Nq (e - z) / (As z) (7.1.4-4).
  const float sigma = 1000.0f * v.ZL * (e - z) / (v.AS * z);
  // σsq of a large eccentricity or force, of more than eight digits: as its printed
  // numbers give it, e as its line printed it.
  const double nq = 1000.0 * static_cast<double>(v.ZL);
  const Field nq_f = widened_exact(11, 0, 1000.0f * v.ZL, nq);
  const Field e_f = widened_exact(7, 2, e, e_shown);
  const Field sigma_f = widened_exact(6, 1, sigma, nq * (e_shown - shown(7, 1, z)) / (v.AS * shown(7, 1, z)));
  report << " σsq=Nq×(e-z)/(As×z)=" << nq_f << "×(" << e_f << "-" << R(7, 1, z) << ")/(" << R(7, 1, v.AS) << "×"
         << R(7, 1, z) << ")=" << sigma_f << "N/mm^2" << endl;
  book << R"($\sigma_{sq}=\frac{N_q(e-z)}{A_sz}=\frac{)" << nq_f << R"(\times()" << e_f << "-" << R(7, 1, z) << ")}{"
       << R(7, 1, v.AS) << R"(\times)" << R(7, 1, z) << "}=" << sigma_f << R"(N/mm^2$\\[9pt])" << endl;
  crack_width_lines(v, ftk, rho, sigma, z);
  finish_book_first();
}

// ------------------------------------------------------------------ registry row

void register_eccentric_crack_width(Registry& r) {
  // Module 807 registers dialog 114 as well; the kit keeps one resource per id.
  r.add_dialog(dialog114());

  ModuleRow m = row_114(805, "偏压构件裂缝宽度.OUT", "偏压构件裂缝宽度.out");
  InputItem& item = m.item;
  item.fill = fill_hook<EcpVars>(805, GPDLGECP);
  m.preview.draw = [](Shell& s) {
    EcpVars& v = s.fill_vars<EcpVars>();
    read_section_114(v.IB, v.IH, v.BFA, v.HFA, v.BF, v.HF);
    FIGIO({-1, v.IB, v.IH, v.BF, v.HF, v.BFA, v.HFA, 0.0f});
  };
  Sequence& q = m.seq;
  q.order = "O S R F E C P";
  q.read = read_hook<EcpVars>(805, GPDLGECP);
  q.figures = {[](Shell& s) {
    const EcpVars& v = s.calc_vars<EcpVars>();
    FIGIO({-1, v.IB, v.IH, v.BF, v.HF, v.BFA, v.HFA, 0.0f});
  }};
  q.calc = [](Shell& s) { ZOQECP(s.calc_vars<EcpVars>()); };
  r.add(m);
}

}  // namespace zoq

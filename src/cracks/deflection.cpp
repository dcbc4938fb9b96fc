// Module 807, the deflection of flexural members: the dialog routine of dialog 114 for
// it, the short-term stiffness, the calculation and the registry row.
#include "cracks/deflection.h"

#include <algorithm>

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

void preview(const DflVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGIO({0, v.IB, v.IH, v.BF, v.HF, v.BFA, v.HFA, 0.0f});
}

// Steps 4 to 10: the flanges, after their four fields; a flange with one size of 0 also
// withdraws the result.
void flange_checks(FieldTable<DflVars>& t) {
  using namespace dlg114;
  using V = DflVars;
  flange_checks_114(t);
  t.check({kBfa, kHfa}, [](V& v, int& ierr) {
    if ((v.BFA == 0.0f && v.HFA > 0.0f) || (v.BFA > 0.0f && v.HFA == 0.0f)) {
      refuse_114(ierr, "b'f与h'f应同为0或同＞0！");
      WDialogPutString(dlg::kResult, "等待计算。。。");
    }
  });
  t.check({kBf, kHf}, [](V& v, int& ierr) {
    if ((v.BF == 0.0f && v.HF > 0.0f) || (v.BF > 0.0f && v.HF == 0.0f)) {
      refuse_114(ierr, "bf与hf应同为0或同＞0！");
      WDialogPutString(dlg::kResult, "等待计算。。。");
    }
  });
  // Mended: flanges together as high as the section were refused, while the message
  // refuses only flanges higher (不得大于); the section without web calculates.
  t.check({kHf, kHfa, kH}, [](V& v, int& ierr) {
    if (v.HF + v.HFA > real(v.IH)) refuse_114(ierr, "翼缘总厚度不得大于截面高度！");
  });
}

// The fields in the order they are read back, at their places in the record of the
// input data file.
FieldTable<DflVars> make_fields807() {
  using namespace dlg114;
  using V = DflVars;
  FieldTable<V> t("zoq-0807.TXT");
  // Mended: Mq and the bar areas were not tested: As = 0 left ρ, σsq and Bs without a
  // finite value, a blank field (-999) was calculated. A moment of 100000 kN·m and more,
  // which the file keeps, came back as asterisks: it is shown as wide as the file keeps it.
  t.real(kMq, &V::XM2, F_(12, 3), "XM2", "(F12.3)").at(1, 12);
  t.check({kMq}, [](V& v, int& ierr) {
    if (!positive_accepted(v.XM2, "M 不能≤ 0 ！", 12, 3, "输入的M太大 ！")) ierr = 1;
  });
  t.real(kAsp, &V::ASBAR, F_(9, 1), "ASBAR", "(F9.1)").at(1, 5);
  t.check({kAsp}, [](V& v, int& ierr) {
    if (!nonnegative_accepted(v.ASBAR, "A's不能< 0 ！", 9, 1, "输入的A's太大 ！", "输入的A's太小 ！")) ierr = 1;
  });
  t.real(kAs, &V::AS, F_(9, 1), "AS", "(F9.1)").at(1, 4);
  t.check({kAs}, [](V& v, int& ierr) {
    if (!positive_accepted(v.AS, "AS不能≤ 0 ！", 9, 1, "输入的AS太大 ！")) ierr = 1;
  });
  t.integer(kL0, &V::LH0, I_(7), "LH0").at(1, 11).preset(4000);
  t.check({kL0}, [](V& v, int& ierr) {
    if (v.LH0 < 1) {
      refuse_114(ierr, "跨度不能≤0！");
    } else if (!fits_int(7, v.LH0)) {
      refuse_114(ierr, "输入的跨度太大 ！");
    }
  });
  // Mended: sizes of 10 m and more fitted the file's I5, the book writes four digits.
  t.integer(kB, &V::IB, I_(5), "IB").at(1, 0).preset(250);
  t.check({kB}, [](V& v, int& ierr) { ierr += size_accepted("b", v.IB, 9999) ? 0 : 1; });
  t.integer(kH, &V::IH, I_(5), "IH").at(1, 1).preset(500);
  t.check({kH}, [](V& v, int& ierr) { ierr += size_accepted("h", v.IH, 9999) ? 0 : 1; });
  t.real(kBfa, &V::BFA, F_(7, 1), "BFA", "(F7.0)").at(1, 8);
  t.real(kHfa, &V::HFA, F_(7, 1), "HFA", "(F7.1)").at(1, 9);
  t.real(kBf, &V::BF, F_(7, 1), "BF", "(F7.0)").at(1, 6);
  t.real(kHf, &V::HF, F_(7, 1), "HF", "(F7.1)").at(1, 7);
  flange_checks(t);
  t.grade(kConcrete, &V::ICS, I_(3), "ICS", concrete_grades()).at(1, 2);
  t.informs([](const V& v) { note_concrete_grade(v.ICS); });
  t.grade(kEs, &V::ES, F_(10, 0), "ES", Choice<float>{STCOMBES, GTCOMBES, kModulusList, 6, 4, 2}).at(1, 10);
  // Mended: a >= h left h0 <= 0 in every formula; a blank a (-999) passed the test for 0.
  t.integer(kA, &V::IA, I_(3), "IA").at(1, 3).preset(40);
  t.check({kA}, [](V& v, int& ierr) {
    if (!cover_accepted(v.IA)) ierr = 1;
  });
  t.check({kA, kH}, [](V& v, int& ierr) {
    if (v.IA > 0 && !depth_accepted(v.IH, v.IA)) ierr = 1;
  });
  t.check({kA}, [](V& v, int& ierr) {
    if (v.IA > 0 && v.IA < v.IH && v.IA > 999) refuse_114(ierr, "输入的 a 不能大于允许值 999 mm！");
  });
  t.note(" 这是ZOQ-BMT屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<DflVars>& fields807() {
  static const FieldTable<DflVars> t = make_fields807();
  return t;
}

}  // namespace

void GPDLGDFL(DialogContext& c, DflVars& v) {
  const bool from_file = fields807().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      preview(v);
    } else {
      v.IB = 250;
      v.IH = 500;
      v.LH0 = 4000;
      v.IA = 40;
    }
    return;
  }
  fields807().read_back(c, v);
  WDialogSelect(114);
  preview(v);
}

// ------------------------------------------------------------------ short-term stiffness

// Mended: a value of the lines too wide for its Fw.d field (the stress or the deflection of
// a large load, an area of the inputs) and an a or l0 of more digits than its Iw were
// written as asterisks; they take the narrowest wider field instead (R and N of
// widening_fields.h, up to 40 places: the extremes that the fields accept together
// pass the 20 places of the toolkit's `widened`).

namespace {

// Step 3: W1 with the tension flange where bf is at least b.
float tension_ratio(const DflVars& v, float rho, float rho_p) {
  const float b = real(v.IB);
  float rho_te = 0.0f;
  if (b <= v.BF) {
    rho_te = v.AS / (0.5f * b * real(v.IH) + (v.BF - b) * v.HF);
    calc_book() << R"($\rho_{te}=\frac{A_s}{0.5bh+(b_f-b)h_f}=\frac{)" << R(7, 1, v.AS) << R"(}{0.5\times)"
                << I(4, v.IB) << R"(\times)" << I(4, v.IH) << "+(" << R(6, 1, v.BF) << "-" << I(4, v.IB) << R"()\times)"
                << R(5, 1, v.HF) << "}=" << R(7, 5, rho_te) << R"($\\[9pt])" << endl;
  } else {
    rho_te = v.AS / (0.5f * b * real(v.IH));
    calc_book() << R"($\rho_{te}=\frac{A_s}{0.5bh}=\frac{)" << R(7, 1, v.AS) << R"(}{0.5\times)" << I(4, v.IB)
                << R"(\times)" << I(4, v.IH) << "}=" << R(7, 5, rho_te) << R"($\\[9pt])" << endl;
  }
  brief_report() << " 纵筋配筋率ρ=" << R(8, 5, rho) << "; ρ\"=" << R(8, 5, rho_p) << "; ρte=" << R(8, 5, rho_te)
                 << endl;
  floor_rho_te(rho_te, " ρte<0.01, 取ρte=0.01");
  return rho_te;
}

// Step 6: γ'f of the compression flange of a flanged section, 0 for a rectangle.
float flange_ratio(const DflVars& v, int h0) {
  const float b = real(v.IB);
  if (b <= v.BF || b <= v.BFA) {
    const float gamma = compression_flange_ratio(v.IB, h0, v.BFA, v.HFA);
    brief_report() << " 有受压翼缘截面γ\"f=" << R(7, 3, gamma) << endl;
    return gamma;
  }
  brief_report() << " 矩形截面,受压翼缘截面面积与腹板有效面积的比值γ\"f=0" << endl;
  calc_book() << R"(矩形截面$\gamma"_f=0$\\[9pt])" << endl;
  return 0.0f;
}

const PsiBoundLines kLongTermBookBounds{kPsiBoundLines.book_low, nullptr, kPsiBoundLines.book_high, nullptr};

}  // namespace

Stiffness DEFLE(const DflVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fcu = real(v.ICS);
  const float ftk = GETFTK(fcu);
  const float ec = GETEC(fcu);
  const float alpha_e = v.ES / ec;
  const int h0 = v.IH - v.IA;
  const float rh0 = real(h0);
  report << " Ftk=" << R(5, 2, ftk) << "MPa; Ec=" << R(8, 0, ec) << "; Es=" << R(8, 0, v.ES) << "MPa" << endl;

  // Step 2: the ratios of the tension and the compression bars to b h0.
  Stiffness s{};
  s.rho = v.AS / (real(v.IB) * rh0);
  s.rho_p = v.ASBAR / (real(v.IB) * rh0);
  book << R"(配筋率$\rho=\frac{A_s}{bh_0}=\frac{)" << R(7, 1, v.AS) << "}{" << I(4, v.IB) << R"(\times)" << I(4, h0)
       << "}=" << R(7, 5, s.rho) << R"($\\[9pt])" << endl;
  book << R"(配筋率$\rho"=\frac{A"_s}{bh_0}=\frac{)" << R(7, 1, v.ASBAR) << "}{" << I(4, v.IB) << R"(\times)"
       << I(4, h0) << "}=" << R(7, 5, s.rho_p) << R"($\\[9pt])" << endl;
  const float rho_te = tension_ratio(v, s.rho, s.rho_p);

  // Step 4: σsq = Mq / (0.87 h0 As) (7.1.4-3).
  const float sigma = 1.0e6f * v.XM2 / (0.87f * rh0 * v.AS);
  // σsq of a large moment, of more than eight digits: as its numbers give it.
  const double sigma_exact = 1.0e6 * v.XM2 / (0.87 * h0 * static_cast<double>(v.AS));
  report << " σsq=M/(0.87h0×As)=" << R(8, 2, v.XM2) << "×10^6/(0.87×" << I(4, h0) << "×" << R(7, 1, v.AS)
         << ")=" << widened_exact(5, 1, sigma, sigma_exact) << "N/mm^2" << endl;
  book << R"($\sigma_{sq}=\frac{M}{0.87h_0A_s}=\frac{)" << R(8, 2, v.XM2) << R"(\times10^6}{0.87\times)" << I(4, h0)
       << R"(\times)" << R(7, 1, v.AS) << "}=" << widened_exact(7, 1, sigma, sigma_exact) << R"(N/mm^2$\\[9pt])" << endl;

  // Step 5: ψ (W4), no repeated-load option.
  float psi = psi_formula(ftk, rho_te, sigma);
  report << " ψ=1.1-0.65×Ftk/(ρte×σsq)=1.1-0.65×" << R(4, 2, ftk) << "/(" << R(7, 5, rho_te) << "×" << R(9, 1, sigma)
         << ")=" << R(6, 4, psi) << endl;
  book << R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{)" << R(4, 2, ftk) << "}{"
       << R(7, 5, rho_te) << R"(\times)" << R(9, 1, sigma) << "}=" << R(6, 4, psi) << R"($\\[9pt])" << endl;
  limit_psi(psi, kLongTermBookBounds);

  const float gamma = flange_ratio(v, h0);
  // Step 7: Bs = Es As h0² / (1.15ψ + 0.2 + 6αEρ / (1 + 3.5γ'f)) (7.2.3-1).
  const float denominator = 1.15f * psi + 0.2f + 6.0f * alpha_e * s.rho / (1.0f + 3.5f * gamma);
  s.Bs = v.ES * v.AS * rh0 * rh0 / denominator;
  report << " 短期刚度分母=" << R(11, 4, denominator) << endl;
  report << " 短期刚度Bs=" << E(11, 4, s.Bs) << "N·mm^2" << endl;
  book << R"(短期刚度$B_s=\frac{E_sA_sh^2_0}{1.15\psi+0.2+\frac{6\alpha\rho})" << R"({1+3.5\gamma"_f}}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << R(7, 0, v.ES) << R"(\times)" << R(6, 1, v.AS) << R"(\times)" << I(4, h0)
       << R"(^2}{1.15\times)" << R(5, 3, psi) << R"(+0.2+\frac{6\times)" << R(4, 2, alpha_e) << R"(\times)"
       << R(6, 4, s.rho) << R"(}{1+3.5\times)" << R(5, 3, gamma) << "}}=" << R(12, 3, s.Bs / 1.0e12f)
       << R"(\times10^{12}N\bullet mm^2$\\[9pt])" << endl;
  return s;
}

// ------------------------------------------------------------------ deflection

namespace {

// f = 5 Mq l0² / (48 B) as the book prints it, in double from the B the calculation holds,
// so that a deflection of nine digits and more is its formula's (225430897.34030 mm, where
// single precision printed 225430896.00000). Mended: B was first divided by 10^12 in single
// precision, which moved the last printed digit of a deflection of seven digits away from
// its value (14.53805 for 14.5380447, 98.07777 for 98.0777597).
double deflection_printed(const DflVars& v, float b_long) {
  const double l0 = static_cast<double>(v.LH0);
  return 5.0e6 * static_cast<double>(v.XM2) * l0 * l0 / (48.0 * static_cast<double>(b_long));
}

// θ = 1.6 + 0.4 (1 − ρ'/ρ) (7.2.5), raised by 20% for an inverted T.
float long_term_factor(const DflVars& v, const Stiffness& s) {
  const float ratio = s.rho_p / s.rho;
  // Mended (GB 50010 7.2.5: θ is 1.6 at ρ' = ρ, interpolated down to ρ' = 0): compression
  // bars beyond the tension bars gave θ below 1.6.
  float theta = 1.6f + 0.4f * (1.0f - std::min(ratio, 1.0f));
  brief_report() << " ρ\"/ρ=" << R(6, 3, ratio) << " θ=" << R(5, 3, theta) << endl;
  if (ratio <= 1.0f) {
    calc_book() << R"($\theta=1.6+0.4(1-\frac{\rho"}{\rho})=1.6+0.4(1-\frac{)" << R(6, 4, s.rho_p) << "}{"
                << R(6, 4, s.rho) << "})=" << R(5, 3, theta) << R"($\\[9pt])" << endl;
  } else {
    calc_book() << R"($\rho"=)" << R(6, 4, s.rho_p) << R"(>\rho=)" << R(6, 4, s.rho) << R"($,\ 取$\theta=1.6$\\[9pt])"
                << endl;
  }
  // A flange in the tension zone only (7.2.5).
  if (v.BFA < 0.1f && v.HFA < 0.1f && v.HF > 10.0f && real(v.IB) < v.BF) {
    theta = 1.2f * theta;
    brief_report() << " 倒T形梁,θ增加20%, θ=" << R(9, 3, theta) << endl;
    calc_book() << R"(倒T形梁,\ $\theta$增加20\%,\ $\theta=)" << R(5, 3, theta) << R"($\\[9pt])" << endl;
  }
  return theta;
}

}  // namespace

void ZOQDEFLE(const DflVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.IH - v.IA;
  report << " b=" << I(4, v.IB) << "; h=" << I(5, v.IH) << "; bf=" << R(5, 0, v.BF) << "; hf=" << R(5, 1, v.HF)
         << "; b\"f=" << R(5, 0, v.BFA) << "; h\"f=" << R(5, 1, v.HFA) << "mm" << endl;
  report << " Lo=" << I(7, v.LH0) << "mm; C" << I(2, v.ICS) << "; ho=" << I(5, h0) << "mm; As=" << R(7, 1, v.AS)
         << "; A\"s=" << R(7, 1, v.ASBAR) << "mm^2" << endl;
  TEXHEADR(807, "zoq0807.pdf", "受弯构件挠度验算");
  TEXFIGI(4, v.IB, v.IH, static_cast<int>(v.BF), static_cast<int>(v.HF), static_cast<int>(v.BFA),
          static_cast<int>(v.HFA));
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(4, v.IB) << R"(mm,\ h=)" << I(4, v.IH) << R"(mm,\ b_f=)" << R(6, 1, v.BF) << R"(mm,\ h_f=)"
       << R(6, 1, v.HF) << R"(mm,\ b"_f=)" << R(6, 1, v.BFA) << R"(mm,\ h"_f=)" << R(6, 1, v.HFA) << R"(mm$\\[9pt])"
       << endl;
  book << "混凝土C" << I(2, v.ICS) << R"(,\ $E_s=)" << R(8, 0, v.ES) << R"(MPa,\ A_s=)" << R(6, 1, v.AS)
       << R"(mm^2,\ A"_s=)" << R(6, 1, v.ASBAR) << R"(mm^2$\\[9pt])" << endl;
  book << "$a_s=" << N(3, v.IA) << R"(mm,\ l_0=)" << N(6, v.LH0) << R"(mm$,\ 弯矩$M_q=)" << R(8, 2, v.XM2)
       << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  const Stiffness s = DEFLE(v);
  const float theta = long_term_factor(v, s);
  const float b_long = s.Bs / theta;
  // B in 10^12 N·mm², of more than eight digits where B is large: the quotient carried in
  // double, as f takes it (single precision printed 4579999.000 for 4579998.918).
  const double b_shown = static_cast<double>(b_long) / 1.0e12;
  report << " 长期刚度B=(短期刚度/θ)=" << widened_exact(12, 3, b_long / 1.0e12f, b_shown) << "×10^12N·mm^2" << endl;
  book << R"(长期刚度$B(=$短期刚度/$\theta)=)" << widened_exact(11, 3, b_long / 1.0e12f, b_shown)
       << R"(\times10^{12}N\bullet mm^2$\\[9pt])"
       << endl;

  // f = 5 Mq l0² / (48 B) of a simply supported member.
  const float l0 = real(v.LH0);
  const float f = 5.0e6f * v.XM2 * l0 * l0 / (48.0f * b_long);
  report << " 简支梁跨中挠度Fmax=5Mq×Lo×Lo/(48B)=" << R(7, 2, f) << "mm; Fmax=Lo/" << R(9, 1, l0 / f) << endl;
  book << R"(简支梁跨中挠度\\[9pt])" << endl;
  book << R"($f_{max}=\frac{5M_ql^2_0}{48B}=\frac{5\times)" << R(7, 2, v.XM2) << R"(\times10^6\times)" << N(6, v.LH0)
       << R"(^2}{48\times)" << widened_exact(12, 3, b_long / 1.0e12f, b_shown) << R"(\times10^{12}}=)"
       << R(11, 5, deflection_printed(v, b_long))
       << R"(mm;\ f_{max}=l_0/)" << R(6, 1, l0 / f) << R"($\\[9pt])" << endl;
  // Mended (GB 50010 Table 3.4.3): the deflection was compared with no limit (l0 8 m: f
  // 52.99 mm for l0/250 = 32.0 without a word), where 808 and 1504 hold theirs to it.
  const float l0m = l0 / 1000.0f;
  const int n = deflection_limit_ratio(l0m);
  const bool beyond = deflection_beyond_limit(f, l0m, n);
  // Table 8.5.1 on the section less the compression flange.
  TensionRatio ratio = tension_bars_ratio(v.AS, v.IB, v.IH, v.BF, v.HF, R(6, 1, v.BF).text);
  ratio.ft = GETFT(real(v.ICS));
  fy_of_modulus(v.ES, ratio);
  const std::string notes = least_tension_ratio(ratio);
  Line result;
  result << "简支梁跨中挠度Fmax=" << R(7, 2, f) << "mm";
  // The limit l0/n stands in both files; the field holds the verdict beside the notes.
  if (beyond) result << ";超过限值";
  WDialogPutString(dlg::kResult, squeezed(with_notes(result, notes), 1));
  finish_book_first();
}

// ------------------------------------------------------------------ registry row

void register_deflection(Registry& r) {
  // Module 805 registers dialog 114 as well; the kit keeps one resource per id.
  r.add_dialog(dialog114());

  ModuleRow m = row_114(807, "受弯构件挠度验算.OUT", "受弯构件挠度验算.out");
  InputItem& item = m.item;
  item.title = "ZOQ-807受弯构件挠度验算";
  item.edits = {{FieldEdit::Blank, dlg114::kCsLabel, ""}, {FieldEdit::Blank, dlg114::kNqLabel, ""},
                {FieldEdit::Blank, dlg114::kNqUnit, ""},  {FieldEdit::Blank, dlg114::kDeqUnit, ""},
                {FieldEdit::Blank, dlg114::kCsIndex, ""}, {FieldEdit::Blank, dlg114::kDeqLabel, ""},
                {FieldEdit::Hide, dlg114::kCs, ""},       {FieldEdit::Hide, dlg114::kNq, ""},
                {FieldEdit::Hide, dlg114::kDeq, ""},      {FieldEdit::Hide, dlg114::kRepeated, ""}};
  item.fill = fill_hook<DflVars>(807, GPDLGDFL);
  m.preview.draw = [](Shell& s) {
    DflVars& v = s.fill_vars<DflVars>();
    read_section_114(v.IB, v.IH, v.BFA, v.HFA, v.BF, v.HF);
    FIGIO({0, v.IB, v.IH, v.BF, v.HF, v.BFA, v.HFA, 0.0f});
  };
  Sequence& q = m.seq;
  q.order = "O S R E C P";
  q.read = read_hook<DflVars>(807, GPDLGDFL);
  q.calc = [](Shell& s) { ZOQDEFLE(s.calc_vars<DflVars>()); };
  r.add(m);
}

}  // namespace zoq

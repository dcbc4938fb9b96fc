// Module 808, the deflection of a two-stage composite beam: the calculation and the
// registry row; the dialog and its routine are those of module 806 (composite.cpp).
#include "cracks/composite_deflection.h"

#include <string>

#include "book/figio.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "cracks/crackwidth.h"
#include "kernel/compaction.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

namespace {

const PsiBoundLines kDeflectionBookBounds{kPsiBoundLines.book_low, nullptr, kPsiBoundLines.book_high, nullptr};

// Mended: a value of the lines too wide for its Fw.d field (a moment of the inputs, a
// stress, a deflection or a ratio of a large load) and an a of more digits than its Iw
// were written as asterisks; they take the narrowest wider field instead (R and N of
// widening_fields.h, up to 40 places: the extremes that the fields accept together
// pass the 20 places of the toolkit's `widened`).

// The three input lines of the brief report and the book up to the solution.
void inputs(const SpVars& v, float l0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " b=" << I(5, v.IB) << "; h1=" << I(4, v.IH1) << "; h=" << I(4, v.IH) << "; bf=" << I(5, v.IBF)
         << "; hf=" << R(7, 1, v.HF) << "mm" << endl;
  // Mended: the span in mm had 5 places, so a span of 10 m or more printed "*****".
  report << " a=" << N(2, v.Ia) << "; h1o=" << R(5, 0, real(v.IH1 - v.Ia)) << "; ho=" << R(5, 0, real(v.IH - v.Ia))
         << "; Lo=" << R(6, 0, l0) << "mm; C" << I(2, v.ICS) << "; As=" << R(7, 1, v.AS) << "mm^2" << endl;
  report << " As=" << R(7, 1, v.AS) << "; ψq=" << R(5, 2, v.PSI) << "; M1gk,M1q,M2gk,M2qk=" << R(9, 2, v.XM1g)
         << R(9, 2, v.XM1q) << R(9, 2, v.XM2g) << R(9, 2, v.XM2q) << " kN-m" << endl;
  TEXHEADR(808, "zoq0808.pdf", "叠合梁挠度计算");
  TEXFIGIO(composite_section(v));
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, v.IB) << R"(mm,\ h_1=)" << I(5, v.IH1) << R"(mm,\ b_f=)" << I(5, v.IBF) << R"(mm,\ h_f=)"
       << R(5, 1, v.HF) << R"(mm,\ a_s=)" << N(3, v.Ia) << R"(mm,\ h=)" << I(4, v.IH) << R"(mm$\\[9pt])" << endl;
  book << "$A_s=" << R(7, 1, v.AS) << R"(mm^2$,\ 准永久值系数$\psi=)" << R(3, 1, v.PSI) << R"($\\[9pt])" << endl;
  // Es is followed by "mm^2", as the books have always written it.
  book << "预制混凝土C" << I(2, v.ICS) << R"(,\ 叠合混凝土C)" << I(2, v.JCS) << R"(,\ 钢筋)" << I(3, v.ISS)
       << R"(MPa,\ $E_s=)" << R(9, 0, v.ES) << R"(mm^2,\ l_0=)" << R(7, 0, l0) << R"(mm$\\[9pt])" << endl;
  book << "$M_{1gk}=" << R(7, 2, v.XM1g) << R"(kN\bullet m,\ M_{1qk}=)" << R(7, 2, v.XM1q) << R"(kN\bullet m$\\[9pt])"
       << endl;
  book << "$M_{2gk}=" << R(7, 2, v.XM2g) << R"(kN\bullet m,\ M_{2qk}=)" << R(7, 2, v.XM2q) << R"(kN\bullet m$\\[9pt])"
       << endl;
  propping_reminder(v);
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// γ'f of the flange of the precast beam, h'f taken as at most 0.2 h01 (7.2.3).
float precast_flange_ratio(const SpVars& v, int h01) {
  Unit& book = calc_book();
  const float b = real(v.IB);
  if (v.IBF <= v.IB) {
    book << R"($\gamma"_f=0.0$\\[9pt])" << endl;
    return 0.0f;
  }
  float gamma = 0.0f;
  if (v.HF > 0.2f * real(h01)) {
    gamma = 0.2f * real(v.IBF - v.IB) / b;
    book << R"($h"_f>0.2h_0$,\ 取$h"_f=0.2h_0$\\[9pt])" << endl;
    book << R"($\gamma"_f=0.2\times\frac{b"_f-b}{b}=0.2\times\frac{)" << I(4, v.IBF) << "-" << I(4, v.IB) << "}{"
         << I(4, v.IB) << "}=" << R(5, 3, gamma) << R"($\\[9pt])" << endl;
  } else {
    gamma = v.HF * real(v.IBF - v.IB) / (b * real(h01));
    book << R"($\gamma"_f=\frac{h"_f(b"_f-b)}{bh_0}=\frac{)" << R(5, 1, v.HF) << R"(\times()" << I(4, v.IBF) << "-"
         << I(4, v.IB) << ")}{" << I(4, v.IB) << R"(\times)" << R(5, 0, real(h01)) << "}=" << R(5, 3, gamma)
         << R"($\\[9pt])" << endl;
  }
  brief_report() << " 有受压翼缘截面γ\"f=" << R(7, 3, gamma) << endl;
  return gamma;
}

// The deflection f = 5 M l0² / (48 B) of a simply supported beam under a uniform load,
// in mm, with the moment in kN·m and l0 in mm.
float uniform_load_deflection(float m, float l0, float stiffness) {
  return 5.0f * (m * 1.0e6f) * l0 * l0 / (48.0f * stiffness);
}

struct Stage {
  float Bs = 0;  // N·mm²
  bool fails = false;
};

// Step 3: the precast beam alone under M1k = M1Gk + M1Qk, with Bs1 (7.2.3-1).
Stage precast_stage(const SpVars& v, float l0m, float l0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fcu = real(v.ICS);
  const float ftk = GETFTK(fcu);
  const float ec = GETEC(fcu);
  const float alpha_e = v.ES / ec;
  const int h01 = v.IH1 - v.Ia;
  const float rh01 = real(h01);
  const float rho1 = v.AS / (real(v.IB) * rh01);
  float rho_te = v.AS / (0.5f * real(v.IB) * real(v.IH1));
  report << " Ec=" << R(8, 0, ec) << "; Es=" << R(8, 0, v.ES) << "MPa; αe=" << R(5, 3, alpha_e)
         << ";纵筋配筋率ρ=" << R(8, 5, rho1) << "; ρte1=" << R(8, 5, rho_te) << endl;
  book << R"($\rho_{te}=\frac{A_s}{0.5bh}=\frac{)" << R(7, 1, v.AS) << R"(}{0.5\times)" << I(4, v.IB) << R"(\times)"
       << I(4, v.IH1) << "}=" << R(7, 5, rho_te) << R"($\\[9pt])" << endl;
  if (rho_te < 0.01f) {
    rho_te = 0.01f;
    report << " ρte1＜0.01 取ρte1=" << R(8, 5, rho_te) << endl;
  }
  report << " 预制梁挠度" << endl;

  const float m1k = v.XM1g + v.XM1q;
  const float s1k = m1k * 1.0e6f / (0.87f * rh01 * v.AS);
  book << R"($M_{1k}=M_{1Gk}+M_{1Qk}=)" << R(8, 2, v.XM1g) << "+" << R(8, 2, v.XM1q) << "=" << R(8, 2, m1k)
       << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"($\sigma_{s1k}=\frac{M_{1k}}{0.87h_0A_s}=\frac{)" << R(8, 2, m1k) << R"(\times10^6}{0.87\times)"
       << I(4, h01) << R"(\times)" << R(7, 1, v.AS) << "}=" << R(5, 1, s1k) << R"(N/mm^2$\\[9pt])" << endl;
  float psi = psi_formula(ftk, rho_te, s1k);
  book << R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{)" << R(4, 2, ftk) << "}{"
       << R(7, 5, rho_te) << R"(\times)" << R(5, 1, s1k) << "}=" << R(6, 4, psi) << R"($\\[9pt])" << endl;
  limit_psi(psi, kDeflectionBookBounds);
  report << " σs1k=" << R(9, 2, s1k) << "MPa; ψ=" << R(9, 4, psi) << endl;

  const float gamma = precast_flange_ratio(v, h01);
  const float denominator = 1.15f * psi + 0.2f + 6.0f * alpha_e * rho1 / (1.0f + 3.5f * gamma);
  Stage s;
  s.Bs = v.ES * v.AS * rh01 * rh01 / denominator;
  report << " 短期刚度分母=" << R(11, 4, denominator) << endl;
  report << " 短期刚度Bs1=" << E(11, 4, s.Bs) << "N·mm^2" << endl;
  book << R"(短期刚度$B_{s1}=\frac{E_sA_sh^2_{10}}{1.15\psi+0.2+\frac{6\alpha_E\rho})" << R"({1+3.5\gamma"_f}}$\\[9pt])"
       << endl;
  book << R"(\indent$=\frac{)" << R(8, 0, v.ES) << R"(\times)" << R(6, 1, v.AS) << R"(\times)" << R(5, 0, rh01)
       << R"(^2}{1.15\times)" << R(5, 3, psi) << R"(+0.2+\frac{6\times)" << R(5, 3, alpha_e) << R"(\times)"
       << R(6, 4, rho1) << R"(}{1+3.5\times)" << R(5, 3, gamma) << "}}=" << R(7, 3, s.Bs / 1.0e12f)
       << R"(\times10^{12}N\bullet mm$\\[9pt])" << endl;

  const float f1 = uniform_load_deflection(m1k, l0, s.Bs);
  report << " 均布荷载下预制简支梁跨中挠度fmax=" << R(7, 2, f1) << "mm" << endl;
  book << R"(简支梁跨中挠度\\[9pt])" << endl;
  book << R"($f_{max}=\frac{5M_{1k}l^2_0}{48B_{s1}}=\frac{5\times)" << R(7, 2, m1k) << R"(\times10^6\times)"
       << R(6, 0, l0) << R"(^2}{48\times)" << R(7, 3, s.Bs / 1.0e12f) << R"(\times10^{12}}=)" << R(8, 2, f1)
       << R"(mm$\\[9pt])" << endl;
  s.fails = deflection_beyond_limit(f1, l0m, 300);
  WDialogPutString(dlg::kResult, squeezed(Line() << "均布荷载下预制简支梁跨中挠度fmax=" << R(7, 2, f1) << "mm", 2));
  return s;
}

// Step 4: the composite beam under Mq = M1Gk + M2Gk + ψq M2Qk, with Bs2 (H.0.10) and the
// long-term stiffness BL (H.0.9, θ = 2.0).
bool composite_stage(const SpVars& v, float l0m, float l0, float bs1, int n) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float ec = GETEC(real(v.JCS));
  const float alpha_e = v.ES / ec;
  const float h0 = real(v.IH - v.Ia);
  const float rho2 = v.AS / (real(v.IB) * h0);
  report << " Ec=" << R(8, 0, ec) << "; Es=" << R(8, 0, v.ES) << "MPa; αe=" << R(5, 3, alpha_e) << endl;
  book << R"(配筋率$\rho=\frac{A_s}{bh_0}=\frac{)" << R(7, 1, v.AS) << "}{" << I(4, v.IB) << R"(\times)" << R(5, 0, h0)
       << "}=" << R(7, 5, rho2) << R"($\\[9pt])" << endl;
  // The flange term of Bs2 is taken with γ'f = 0.
  const float denominator = 0.7f + 0.6f * real(v.IH1) / real(v.IH) + 4.5f * alpha_e * rho2 / (1.0f + 0.0f);
  const float bs2 = v.ES * v.AS * h0 * h0 / denominator;
  report << " 短期刚度分母=" << R(11, 4, denominator) << endl;
  report << " 短期刚度Bs2=" << E(11, 4, bs2) << "N·mm^2" << endl;
  book << R"($B_{s2}=\frac{E_sA_sh^2_0}{0.7+0.6\frac{h_1}{h}+\frac{4.5\alpha_E\rho}{1+3.5\gamma"_f}}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << R(8, 0, v.ES) << R"(\times)" << R(6, 1, v.AS) << R"(\times)" << R(5, 0, h0)
       << R"(^2}{0.7+0.6\times\frac{)" << I(4, v.IH1) << "}{" << I(4, v.IH) << R"(}+\frac{4.5\times)"
       << R(5, 3, alpha_e) << R"(\times)" << R(6, 4, rho2) << "}{1+0}}=" << R(12, 3, bs2 / 1.0e12f)
       << R"(\times10^{12}N\bullet mm$\\[9pt])" << endl;

  const float mq = v.XM1g + v.XM2g + v.PSI * v.XM2q;
  const float theta = 2.0f;
  const float bl = mq * bs2 / ((bs2 / bs1 - 1.0f) * v.XM1g + theta * mq);
  report << " Mq=" << R(9, 3, mq) << "kN-m;长期刚度BL=" << E(11, 3, bl) << "N·mm^2" << endl;
  book << R"(叠合梁在荷载的长期效应组合下的弯矩值为：\\[9pt])" << endl;
  book << R"($M_q=M_{1Gk}+M_{2Gk}+\psi_qM_{2Qk}=)" << R(8, 2, v.XM1g) << "+" << R(8, 2, v.XM2g) << "+" << R(3, 1, v.PSI)
       << R"(\times)" << R(8, 2, v.XM2q) << "=" << R(11, 2, mq) << R"(kN\bullet m$\\[9pt])" << endl;
  book << R"($B_L=\frac{M_qB_{s2}}{(\frac{B_{s2}}{B_{s1}}-1)M_{1Gk}+\theta M_q})" << R"($\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << R(9, 1, mq) << R"(\times10^6\times)" << R(9, 3, bs2 / 1.0e12f)
       << R"(\times10^{12}}{(\frac{)" << R(9, 3, bs2 / 1.0e12f) << "}{" << R(7, 3, bs1 / 1.0e12f) << R"(}-1)\times)"
       << R(7, 3, v.XM1g) << R"(\times10^6+2\times)" << R(7, 2, mq) << R"(\times10^6}=)" << R(9, 3, bl / 1.0e12f)
       << R"(\times10^{12}N\bullet mm$\\[9pt])" << endl;

  const float f2 = uniform_load_deflection(mq, l0, bl);
  report << " 使用阶段简支梁跨中挠度Fmax=" << R(7, 2, f2) << "mm" << endl;
  book << R"($f_{max}=\frac{5M_{q}l^2_0}{48B_L}=\frac{5\times)" << R(7, 2, mq) << R"(\times10^6\times)" << R(6, 0, l0)
       << R"(^2}{48\times)" << R(7, 3, bl / 1.0e12f) << R"(\times10^{12}}=)" << R(8, 2, f2) << R"(mm$\\[9pt])" << endl;
  const bool fails = deflection_beyond_limit(f2, l0m, n);
  WDialogPutString(dlg::kResult2, squeezed(Line() << "使用阶段简支梁跨中挠度Fmax=" << R(7, 2, f2) << "mm", 2));
  return fails;
}

// The verdict of both stages, the composite one against l0/n.
std::string verdict(bool precast_fails, bool composite_fails, int n) {
  return Line() << (precast_fails ? "预制部分不满足Lo/300，" : "预制部分满足Lo/300，")
                << (composite_fails ? "叠合后不满足Lo/" : "叠合后满足Lo/") << I(3, n) << "的要求";
}

}  // namespace

void ZOQSPDEF(const SpVars& v) {
  const float l0m = v.DEQ;
  const float l0 = l0m * 1000.0f;
  inputs(v, l0);
  // Mended: the read-back refuses a >= h1; should such a value arrive all the same,
  // h01 <= 0 would divide by zero or turn the signs of σs1k, ρ1 and Bs1.
  if (v.IH1 - v.Ia <= 0) {
    const Line stop = Line() << "h1o=h1-a=" << I(5, v.IH1 - v.Ia) << "mm≤0, 无法计算！";
    brief_report() << " " << stop << endl;
    calc_book() << "$h_{10}=h_1-a_s=" << I(5, v.IH1 - v.Ia) << R"(mm\leq0$,\ 无法计算！\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, squeezed(stop, 1));
    WDialogPutString(dlg::kResult2, " ");
    WDialogPutString(dlg139::kResult3, " ");
    finish_files();
    return;
  }
  // Mended (GB 50010 H.0.7-1): the bar stresses of the two stages were never held to 0.9
  // fy, as 806 holds them; b 250, h1 400, h 600, b'f 600 × 100, As 600, C25, HRB400, M1Gk
  // 60, M2Gk 80, M2Qk 40 at ψq 0.5: σsq = 319.3 + 285.1 = 604.4 for 324, and the
  // deflections were given as met. Beyond 0.9 fy the calculation stops, as in 806.
  brief_report() << " 叠合梁纵向受拉钢筋应力验算" << endl;
  calc_book() << R"(叠合梁纵向受拉钢筋应力验算\\[5pt])" << endl;
  const CompositeStress stress = composite_bar_stress(v, false);
  composite_stress_book_line(stress);
  // Mended (GB 50010 9.5.1): the clause stood in both files alone, where 806 states it in
  // its third result line: a precast beam lower than 0.4 h is said in the third line
  // beside the verdict, as are the rules on the bars.
  if (!stress.met) {
    WDialogPutString(dlg::kResult, fixed(stress.verdict, 95));
    WDialogPutString(dlg::kResult2, " ");
    const std::string notes = joined(propping_note(v), composite_bar_rules(v, false));
    WDialogPutString(dlg139::kResult3, notes.empty() ? std::string(" ") : squeezed(notes, 1));
    finish_files();
    return;
  }
  const Stage precast = precast_stage(v, l0m, l0);
  // Mended (GB 50010 Table 3.4.3): the composite beam was held to l0/200 at every span;
  // the table takes l0/250 from 7 m to 9 m and l0/300 above, and the lines name it. The
  // simply supported beam has its span as l0.
  const int n = deflection_limit_ratio(l0m);
  const bool composite_fails = composite_stage(v, l0m, l0, precast.Bs, n);
  // The verdict is formed afresh in every calculation.
  const std::string notes = joined(propping_note(v), composite_bar_rules(v, false));
  WDialogPutString(dlg139::kResult3, fixed(with_notes(verdict(precast.fails, composite_fails, n), notes), 95));
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_composite_deflection(Registry& r) {
  // Module 806 registers dialog 139 as well; the kit keeps one resource per id.
  r.add_dialog(dialog139());

  ModuleRow m = composite_row(
      808, [](Shell& s) -> SpVars& { return s.fill_vars<SpDefVars>(); },
      [](Shell& s) -> SpVars& { return s.calc_vars<SpDefVars>(); }, ZOQSPDEF);
  m.report = "叠合梁挠度计算.out  ";
  InputItem& item = m.item;
  item.height = 180;
  item.title = "ZOQ-808叠合梁挠度验算";
  item.edits = {{FieldEdit::Blank, dlg139::kCoverLabel, ""}, {FieldEdit::Hide, dlg139::kCover, ""}};
  r.add(m);
}

}  // namespace zoq

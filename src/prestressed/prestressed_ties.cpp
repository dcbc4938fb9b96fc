// Modules 1501 and 1502, the prestressed ties: the calculations ZOQ1501P and ZOQ1502P in
// their numbered steps and the registry rows. The dialog is in prestressed_ties_dialog.cpp; the
// relaxation loss and the least total loss are shared (prestress_losses.cpp).
#include "prestressed/prestressed_ties.h"

#include <cmath>
#include <string>

#include "book/figanchor.h"
#include "book/texheader.h"
#include "book/texlocal.h"
#include "kernel/compaction.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "prestressed/prestress_lists.h"
#include "prestressed/prestress_losses.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// The values that the steps of both ties share (N/mm², mm², mm).
struct Tie {
  float fcu = 0, fy = 0, Es = 0, Ec = 0, ftk = 0, fckp = 0;
  float fptk = 0, fpy = 0, ep_table = 0;
  float alpha_es = 0, alpha_ep = 0;
  float Ac = 0, An = 0, A0 = 0;
  float sigma_con = 0, sigma_l1 = 0, sigma_lI = 0, sigma_l4 = 0, sigma_pcI = 0, sigma_l5 = 0, sigma_l = 0;
  std::string result;  // the text of field 1025
};

void materials(const Pc1Vars& v, Tie& t) {
  t.fcu = real(v.ICS);
  t.fy = GETFY(v.ISS);
  t.Es = GETES(v.ISS);
  t.Ec = GETEC(t.fcu);
  t.fptk = fptk_of(v.JSS);
  t.alpha_es = t.Es / t.Ec;
  t.alpha_ep = v.EP / t.Ec;
}

// Step 4: the steel lines of SUBGETFPY and the brief line of the materials.
void steel_lines(const Pc1Vars& v, Tie& t) {
  SUBGETFPY(1, v.JSS, t.ep_table, t.fpy);
  brief_report() << " C" << widened(2, v.ICS) << ";Fy=" << widened(4, 0, t.fy) << ";Fpy=" << widened(5, 0, t.fpy)
                 << "MPa;ψ=" << widened(4, 2, v.PSI) << endl;
}

// The relaxation class of the inputs.
void relaxation_line(const Pc1Vars& v) {
  calc_book() << (v.KSC == 1 ? R"(普通松弛预应力钢绞线,\ 张拉系数$\psi=)" : R"(低松弛预应力钢绞线,\ 张拉系数$\psi=)")
              << widened(4, 2, v.PSI) << R"($\\[9pt])" << endl;
}

// Steps 6 and 7: the capacity Nu = fyAs + fpyAp (GB 50010 6.2.22).
float capacity(const Pc1Vars& v, const Tie& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(一、承载力验算\\[5pt])" << endl;
  report << " 一、承载力验算" << endl;
  const float nu = t.fy * v.AS + t.fpy * v.AP;
  book << "$N_u=f_yA_s+f_{py}A_p=" << widened(4, 0, t.fy) << R"(\times)" << widened(7, 1, v.AS) << "+"
       << widened(5, 0, t.fpy) << R"(\times)" << widened(7, 1, v.AP) << "=" << widened(9, 0, nu) << R"(N$\\[9pt])"
       << endl;
  report << " Nu=Fy×As+Fpy×Ap=" << widened(4, 0, t.fy) << "×" << widened(7, 1, v.AS) << "+" << widened(5, 0, t.fpy)
         << "×" << widened(7, 1, v.AP) << "=" << widened(9, 0, nu) << "N" << endl;
  return nu;
}

// Step 8: the headings of the crack-control part.
void headings() {
  brief_report() << " 二、使用阶段抗裂验算" << endl;
  brief_report() << " 1)截面几何特性计算" << endl;
  brief_report() << " ①混凝土截面面积Ac" << endl;
  calc_book() << R"(二、使用阶段抗裂验算\\[5pt])" << endl;
  calc_book() << R"(1)截面几何特性计算\\[5pt])" << endl;
  calc_book() << R"(①混凝土截面面积\\[5pt])" << endl;
}

// Steps 10 and 11: the modular ratios and the net area An = Ac + αEsAs.
void net_area(const Pc1Vars& v, Tie& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " ②非预应力钢筋与混凝土弹性模量之比αEs=Es/Ec=" << widened(4, 2, t.alpha_es) << endl;
  book << R"(②非预应力钢筋与混凝土弹性模量之比\\[5pt])" << endl;
  book << R"($\alpha_{Es}=\frac{E_s}{E_c}=\frac{)" << widened(7, 0, t.Es) << "}{" << widened(7, 0, t.Ec) << "}="
       << widened(4, 2, t.alpha_es) << R"($\\[9pt])" << endl;
  book << R"(③预应力钢筋与混凝土弹性模量之比\\[5pt])" << endl;
  book << R"($\alpha_{Ep}=\frac{E_p}{E_c}=\frac{)" << widened(7, 0, v.EP) << "}{" << widened(7, 0, t.Ec) << "}="
       << widened(4, 2, t.alpha_ep) << R"($\\[9pt])" << endl;
  report << " ③预应力钢筋与混凝土弹性模量之比αEp=Ep/Ec=" << widened(4, 2, t.alpha_ep) << endl;
  t.An = t.Ac + t.alpha_es * v.AS;
  report << " ④净截面面积An=Ac+αEs×As=" << widened(9, 0, t.Ac) << "+" << widened(4, 2, t.alpha_es) << "×"
         << widened(7, 1, v.AS) << "=" << widened(9, 0, t.An) << "mm^2" << endl;
  book << R"(④净截面面积$A_n=A_c+\alpha_{Es}As=)" << widened(9, 0, t.Ac) << "+" << widened(4, 2, t.alpha_es) << R"(\times)"
       << widened(7, 1, v.AS) << "=" << widened(9, 0, t.An) << R"(mm^2$\\[9pt])" << endl;
}

// The control stress σcon = ψfptk.
void control_stress(const Pc1Vars& v, Tie& t) {
  t.sigma_con = v.PSI * t.fptk;
  calc_book() << R"($\sigma_{con}=\psi f_{ptk}=)" << widened(4, 2, v.PSI) << R"(\times)" << widened(5, 0, t.fptk) << "="
              << widened(6, 1, t.sigma_con) << R"(MPa$\\[9pt])" << endl;
  brief_report() << " σcon=ψFptk=" << widened(4, 2, v.PSI) << "×" << widened(5, 0, t.fptk) << "="
                 << widened(6, 1, t.sigma_con) << "MPa" << endl;
}

// The headings of the losses and σl1 = aEp/l; `bed` prints l in the book as F9.0 (the
// bed of a pretensioned tie) instead of I6 (the member).
void anchorage_loss(const Pc1Vars& v, Tie& t, float length, bool bed) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  t.sigma_l1 = real(v.IA) * v.EP / length;
  const long long whole = static_cast<long long>(length);
  report << " 3)预应力损失值计算" << endl;
  report << " ①锚具变形损失" << endl;
  report << " σl1=(a/l)Es=(" << widened(3, v.IA) << "/" << widened(6, whole) << ")×" << widened(7, 0, v.EP) << "="
         << widened(7, 2, t.sigma_l1) << "MPa" << endl;
  book << R"(3)预应力损失值计算\\[5pt])" << endl;
  book << R"(①锚具变形损失\\[5pt])" << endl;
  book << R"($\sigma_{l1}=(a/l)E_p=()" << widened(3, v.IA) << "/" << (bed ? widened(9, 0, length) : widened(6, whole))
       << R"()\times)" << widened(7, 0, v.EP) << "=" << widened(7, 2, t.sigma_l1) << R"(MPa$\\[9pt])" << endl;
}

// Whether prestress is left after the first batch of losses; where σlI uses up σcon the
// calculation stops with its lines and result text.
//
// Mended: a short member or bed with a large draw-in (1502: l = 1 mm, σl1 = 950000
// N/mm²) lost more than the control stress at the first batch, and the calculation went
// on with a negative prestress to a shrinkage and creep loss below zero and a total
// loss above σcon (1501: 178593.66 N/mm² of a σcon of 1029).
bool prestress_left(Tie& t) {
  if (t.sigma_lI < t.sigma_con) return true;
  brief_report() << " σlI≥σcon,预应力已全部损失,无法计算！" << endl;
  calc_book() << R"($\sigma_{lI}\geq\sigma_{con}$,\ 预应力已全部损失,无法计算！\\[9pt])" << endl;
  t.result = "σlI≥σcon,预应力已全部损失,无法计算！";
  return false;
}

// The limit of GB 50010 10.2.5 on the prestress σpcI that σl5 takes: above 0.5f'cu the
// calculation stops with its lines and result text. True when it holds.
bool within_creep_limit(const Pc1Vars& v, Tie& t) {
  if (t.sigma_pcI <= 0.5f * real(v.IFUK)) return true;
  const Field fcu = widened(5, 1, real(v.IFUK));
  brief_report() << " σpc>F\"cu/2=" << fcu << "/2，不符合GB50010-2010第10.2.5条！" << endl;
  calc_book() << R"($\sigma_{pc}>f"_{cu}/2=)" << fcu << R"(/2$，不符合GB50010-2010第10.2.5条！\\[9pt])" << endl;
  t.result = Line() << "σpc>F\"cu/2=" << fcu << "/2，不符合GB50010-2010第10.2.5条！";
  return false;
}

// The prestress after the first batch of losses, σpcI = (σcon - σlI)Ap/A, on the
// transformed section A0 of a pretensioned tie (`index` '0') or the net section An of a
// post-tensioned one ('n'), under the heading of the shrinkage and creep loss. False
// when it passes the limit of 10.2.5 (within_creep_limit has then written the stop).
bool first_batch_prestress(const Pc1Vars& v, Tie& t, float area, char index) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const std::string a = std::string("A") + index;
  const std::string a_tex = std::string("A_") + index;
  t.sigma_pcI = (t.sigma_con - t.sigma_lI) * v.AP / area;
  book << R"(⑤混凝土收缩、徐变损失\\[5pt])" << endl;
  report << " ⑤混凝土收缩、徐变损失" << endl;
  report << " σpcI=Np/" << a << "=(σcon-σlI)Ap/" << a << "=(" << widened(6, 0, t.sigma_con) << "-"
         << widened(6, 2, t.sigma_lI) << ")×" << widened(7, 1, v.AP) << "/" << widened(9, 0, area) << "="
         << widened(7, 2, t.sigma_pcI) << "MPa" << endl;
  book << R"($\sigma_{pcI}=N_p/)" << a_tex << R"(=(\sigma_{con}-\sigma_{lI})A_p/)" << a_tex << "=("
       << widened(6, 0, t.sigma_con) << "-" << widened(6, 2, t.sigma_lI) << R"()\times)" << widened(7, 1, v.AP) << "/"
       << widened(9, 0, area) << "=" << widened(7, 2, t.sigma_pcI) << R"(MPa$\\[9pt])" << endl;
  return within_creep_limit(v, t);
}

// The end of both calculations: the result into field 1025, the book closed.
void finish(const Tie& t) {
  WDialogPutString(dlg::kResult, squeezed(t.result, 2));
  finish_files();
}

}  // namespace

// ------------------------------------------------------------------ 1501

void ZOQ1501P(const Pc1Vars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  Tie t;
  // 1-3: materials, header and picture, the inputs.
  materials(v, t);
  report << " b=" << widened(4, v.IB) << ";h=" << widened(4, v.IH) << "mm" << endl;
  TEXHEADR(1501, "zoq1501.pdf", "先张PC轴拉杆损失");
  TEXFIGLOC(tie_section(v.IB, v.IH, 1, 30));
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "边长$b=" << widened(5, v.IB) << R"(mm,\ h=)" << widened(5, v.IH) << R"(mm,\ \gamma_0=)" << widened(3, 1, 1.0f)
       << R"($\\[9pt])" << endl;
  book << "混凝土C" << widened(2, v.ICS) << R"(,\ 普通钢筋)" << widened(3, v.ISS) << R"($MPa$\\[9pt])" << endl;
  // 4-5: the steel, the areas and lengths, the relaxation class.
  steel_lines(v, t);
  book << "$A_s=" << widened(7, 1, v.AS) << R"(,\ A_p=)" << widened(7, 1, v.AP) << R"(mm^2$,\ 预应力筋弹性模量$E_p=)"
       << widened(9, 0, v.EP) << R"(MPa$\\[9pt])" << endl;
  book << "拉杆长度$l=" << widened(6, v.LENGTH) << R"(mm$,\ 锚具变形和预应力筋内缩值$a=)" << widened(2, v.IA) << R"(mm$\\[9pt])"
       << endl;
  relaxation_line(v);
  // The concrete's strength at release against 75 % of the grade (GB 50010 10.1.4, 宜).
  transfer_strength_reminder("f\"_{cu}=", "F\"cu=", real(v.IFUK), v.ICS);
  // 6-7: the capacity, compared with nothing.
  capacity(v, t);
  // 8-12: the section.
  headings();
  t.Ac = real(v.IB) * real(v.IH) - v.AS;
  book << "$A_c=bh-A_s=" << widened(4, v.IB) << R"(\times)" << widened(4, v.IH) << "-" << widened(7, 1, v.AS) << "="
       << widened(9, 0, t.Ac) << R"(mm^2$\\[9pt])" << endl;
  report << " Ac=B×H-As=" << widened(4, v.IB) << "×" << widened(4, v.IH) << "-" << widened(7, 1, v.AS) << "="
         << widened(9, 0, t.Ac) << "mm^2" << endl;
  net_area(v, t);
  t.A0 = t.An + (t.alpha_ep - 1.0f) * v.AP;
  book << R"(⑤换算截面面积\\[5pt])" << endl;
  report << " ⑤换算截面面积" << endl;
  report << " A0=Ac+αEs×As+(αEp-1)×Ap=" << widened(9, 0, t.Ac) << "+" << widened(4, 2, t.alpha_es) << "×"
         << widened(7, 1, v.AS) << "+" << widened(4, 2, t.alpha_ep - 1.0f) << "×" << widened(7, 1, v.AP) << "="
         << widened(9, 0, t.A0) << "mm^2" << endl;
  report << " 2)张拉控制应力计算" << endl;
  book << R"($A_0=A_c+\alpha_{Es}As+(\alpha_{Ep}-1)A_p$\\[9pt])" << endl;
  book << "$=" << widened(9, 0, t.Ac) << "+" << widened(4, 2, t.alpha_es) << R"(\times)" << widened(7, 1, v.AS) << "+"
       << widened(4, 2, t.alpha_ep - 1.0f) << R"(\times)" << widened(7, 1, v.AP) << "=" << widened(9, 0, t.A0)
       << R"(mm^2$\\[9pt])" << endl;
  // 13: the control stress.
  book << R"(2)张拉控制应力计算\\[5pt])" << endl;
  control_stress(v, t);
  t.result = control_stress_beyond_limit(v.JSS, v.PSI, t.fptk);
  if (!t.result.empty()) {
    finish(t);
    return;
  }
  // 14-17: the first batch of losses.
  anchorage_loss(v, t, 1000.0f * v.XLENG, true);
  const float l3 = 2.0f * real(v.IT);
  book << R"(②温度损失\\[5pt])" << endl;
  report << " ②温度损失" << endl;
  report << " σl3=2×△t=2×" << widened(3, v.IT) << "=" << widened(5, 0, l3) << "MPa" << endl;
  book << R"($\sigma_{l3}=2\Delta t=2\times)" << widened(3, v.IT) << "=" << widened(5, 0, l3) << R"(MPa$\\[9pt])"
       << endl;
  Relaxation r;
  r.code = v.JSS;
  r.relaxation = v.KSC;
  r.sigma_con = t.sigma_con;
  r.fptk = t.fptk;
  r.ratio = v.PSI;
  r.mark = "③";
  t.sigma_l4 = relaxation_loss(r);
  t.sigma_lI = t.sigma_l1 + l3 + t.sigma_l4;
  report << " ④第一批预应力损失σlI=σl1+σl3+σl4=" << widened(6, 2, t.sigma_l1) << "+" << widened(6, 2, l3) << "+"
         << widened(6, 2, t.sigma_l4) << "=" << widened(6, 2, t.sigma_lI) << "MPa" << endl;
  book << R"(④第一批预应力损失$\sigma_{lI}=\sigma_{l1}+\sigma_{l3}+\sigma_{l4}=)" << widened(6, 2, t.sigma_l1) << "+"
       << widened(6, 2, l3) << "+" << widened(6, 2, t.sigma_l4) << "=" << widened(6, 2, t.sigma_lI) << R"(MPa$\\[9pt])"
       << endl;
  // 18: the prestress after the first batch on the transformed section, within the
  // limit of 10.2.5.
  // Mended (GB 50010 10.2.5): σl5 holds for σpcI ≤ 0.5f'cu only; 1501 went on above it.
  if (!prestress_left(t) || !first_batch_prestress(v, t, t.A0, '0')) {
    finish(t);
    return;
  }
  // 19-21: shrinkage and creep, the total.
  const float rho = 0.5f * (v.AP + v.AS) / t.A0;
  report << " ρ=0.5×(Ap+As)/A0=0.5×(" << widened(7, 1, v.AP) << "+" << widened(7, 1, v.AS) << ")/"
         << widened(9, 0, t.A0) << "=" << widened(7, 4, rho) << endl;
  book << R"($\rho=\frac{0.5(A_p+A_s)}{A_0}=\frac{0.5\times()" << widened(7, 1, v.AP) << "+" << widened(7, 1, v.AS)
       << ")}{" << widened(9, 0, t.A0) << "}=" << widened(7, 4, rho) << R"($\\[9pt])" << endl;
  t.sigma_l5 = (60.0f + 340.0f * t.sigma_pcI / real(v.IFUK)) / (1.0f + 15.0f * rho);
  book << R"($\sigma_{l5}=\frac{60+340\frac{\sigma_{pcI}}{f_{cu}}}{1+15\rho}$)" << endl;
  report << " σl5=(60+340σpcI/Fcuk)/(1+15ρ)" << endl;
  report << " =(60+340×" << widened(7, 2, t.sigma_pcI) << "/" << widened(2, v.IFUK) << ")/(1+15×" << widened(7, 4, rho)
         << ")=" << widened(7, 2, t.sigma_l5) << "MPa" << endl;
  book << R"($=\frac{60+340\times\frac{)" << widened(7, 2, t.sigma_pcI) << "}{" << widened(2, v.IFUK)
       << R"(}}{1+15\times)" << widened(6, 4, rho) << "}=" << widened(7, 2, t.sigma_l5) << R"(MPa$\\[9pt])" << endl;
  t.sigma_l = t.sigma_lI + t.sigma_l5;
  report << " ⑥总预应力损失" << endl;
  report << " σl=σlI+σl5=" << widened(7, 2, t.sigma_lI) << "+" << widened(7, 2, t.sigma_l5) << "="
         << widened(7, 2, t.sigma_l) << "MPa" << endl;
  book << R"(总预应力损失\\[5pt])" << endl;
  book << R"($\sigma_{l}=\sigma_{lI}+\sigma_{l5}=)" << widened(7, 2, t.sigma_lI) << "+" << widened(7, 2, t.sigma_l5)
       << "=" << widened(7, 2, t.sigma_l) << R"(MPa$\\[9pt])" << endl;
  t.sigma_l = least_total_loss(t.sigma_l, 100.0f);
  // 22-23: the result.
  report << " 总预应力损失σlII=" << widened(7, 2, t.sigma_l) << "MPa" << endl;
  t.result = Line() << "总预应力损失σlII=" << widened(7, 2, t.sigma_l) << "MPa";
  finish(t);
}

// ------------------------------------------------------------------ 1502

namespace {

// Steps 1-5: the inputs of the post-tensioned tie, the picture of its ducts and γ0.
void inputs_1502(const Pc1Vars& v, Tie& t, float gamma0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " b=" << widened(4, v.IB) << ";h=" << widened(4, v.IH) << ";D=" << widened(3, v.IDG) << "mm,孔数="
         << widened(2, v.JZS) << ";拉力N=" << widened(8, 1, v.ZL) << ",Nk=" << widened(8, 1, v.ZLK) << "kN" << endl;
  TEXHEADR(1502, "zoq1502.pdf", "后张PC轴拉杆复核");
  TEXFIGLOC(tie_section(v.IB, v.IH, v.JZS, v.IDG));
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "边长$b=" << widened(5, v.IB) << R"(mm,\ h=)" << widened(5, v.IH) << "mm$预应力孔直径$D=" << widened(3, v.IDG)
       << R"(mm$,\ 孔数=)" << widened(2, v.JZS) << R"(,\ $\gamma_0=)" << widened(3, 1, gamma0) << R"($\\[9pt])" << endl;
  book << "混凝土C" << widened(2, v.ICS) << R"(,\ 普通钢筋)" << widened(3, v.ISS) << R"(,\ 施加预应力时混凝土强度)"
       << widened(3, v.IFUK) << R"($MPa$\\[9pt])" << endl;
  steel_lines(v, t);
  book << "$A_s=" << widened(7, 1, v.AS) << R"(,\ A_p=)" << widened(9, 2, v.AP) << R"(mm^2$,\ 拉力设计值$N=)"
       << widened(8, 1, v.ZL) << R"($,\ 拉力标准值$N_k=)" << widened(8, 1, v.ZLK) << R"(kN$\\[9pt])" << endl;
  book << "夹片式锚具的锚口损失$d=" << widened(4, v.IT) << R"(MPa$\\[9pt])" << endl;
  book << "拉杆长度$l=" << widened(6, v.LENGTH) << R"(mm$,\ 锚具变形和预应力筋内缩值$a=)" << widened(2, v.IA) << R"(mm$\\[9pt])"
       << endl;
  book << R"(考虑孔道每米长度局部偏差的摩擦系数$\kappa=)" << widened(7, 4, v.CK) << R"($\\[9pt])" << endl;
  book << R"(预应力与孔道壁之间的摩擦系数$\mu=)" << widened(7, 2, v.CMU) << R"($\\[9pt])" << endl;
  relaxation_line(v);
  WRT9(v.KD, 0);
  // The concrete's strength at tensioning against 75 % of the grade (GB 50010 10.1.4, 宜).
  transfer_strength_reminder("f\"_{cu}=", "F\"cu=", real(v.IFUK), v.ICS);
}

// Steps 6 and 7: Nu against γ0N; false, with the result text, when it falls short.
bool capacity_holds(const Pc1Vars& v, Tie& t, float gamma0) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float nu = capacity(v, t);
  const float demand = gamma0 * v.ZL;
  if (1000.0f * demand > nu) {
    book << R"($N_u<\gamma_0N=)" << widened(9, 2, demand) << R"(kN$不满足承载力要求。\\[9pt])" << endl;
    report << " Nu<γ0×N=" << widened(3, 1, gamma0) << "×" << widened(7, 1, v.ZL) << "=" << widened(9, 2, demand)
           << "kN,不满足承载力要求！" << endl;
    t.result = "Nu<γ0×N,不满足承载力要求！";
    return false;
  }
  book << R"($N_u\geq \gamma_0N=)" << widened(3, 1, gamma0) << R"(\times)" << widened(7, 1, v.ZL) << "="
       << widened(9, 2, demand) << R"(kN,\ $满足承载力要求。\\[9pt])" << endl;
  report << " Nu≥γ0×N=" << widened(3, 1, gamma0) << "×" << widened(7, 1, v.ZL) << "=" << widened(9, 2, demand)
         << "kN,满足承载力要求！" << endl;
  return true;
}

// Steps 8-11: the section less its ducts, Ac = bh - nπD²/4 - As, An and A0.
void section_with_ducts(const Pc1Vars& v, Tie& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  headings();
  const float ducts = real(v.JZS) * 3.1416f * real(v.IDG) * real(v.IDG) / 4.0f;
  t.Ac = real(v.IB) * real(v.IH) - ducts - v.AS;
  book << "$A_c=bh-n\\pi D^2/4-A_s=" << widened(4, v.IB) << R"(\times)" << widened(4, v.IH) << "-" << widened(2, v.JZS)
       << R"(\times3.1416\times)" << widened(3, v.IDG) << "^2/4-" << widened(7, 1, v.AS) << "=" << widened(9, 0, t.Ac)
       << R"(mm^2$\\[9pt])" << endl;
  report << " Ac=B×H-nπ×D×D/4-As=" << widened(4, v.IB) << "×" << widened(4, v.IH) << "-" << widened(2, v.JZS) << "×π×"
         << widened(3, v.IDG) << "×" << widened(3, v.IDG) << "/4-" << widened(7, 1, v.AS) << "=" << widened(9, 0, t.Ac)
         << "mm^2" << endl;
  // The ducts hold the tendons: 3.0 to 4.0 times their area (GB 50010 10.3.7-3); the
  // unbonded tendons of kind 5 lie in no duct.
  if (v.KD != 5) duct_area_reminder(ducts, v.AP);
  net_area(v, t);
  t.A0 = t.An + t.alpha_ep * v.AP;
  book << R"(⑤换算截面面积\\[5pt])" << endl;
  report << " ⑤换算截面面积" << endl;
  report << " A0=Ac+αEs×As+αEp×Ap=" << widened(9, 0, t.Ac) << "+" << widened(4, 2, t.alpha_es) << "×"
         << widened(7, 1, v.AS) << "+" << widened(4, 2, t.alpha_ep) << "×" << widened(9, 2, v.AP) << "="
         << widened(9, 0, t.A0) << "mm^2" << endl;
  book << R"($A_0=A_c+\alpha_{Es}As+\alpha_{Ep}A_p=)" << widened(9, 0, t.Ac) << "+" << widened(4, 2, t.alpha_es)
       << R"(\times)" << widened(7, 1, v.AS) << "+" << widened(4, 2, t.alpha_ep) << R"(\times)" << widened(9, 2, v.AP)
       << "=" << widened(9, 0, t.A0) << R"(mm^2$\\[9pt])" << endl;
}

// Step 12: the control stress, less the loss d at the anchor mouth.
void control_stress_at_mouth(const Pc1Vars& v, Tie& t) {
  brief_report() << " 2)张拉控制应力计算" << endl;
  calc_book() << R"(2)张拉控制应力计算\\[5pt])" << endl;
  if (v.IT == 0) {
    control_stress(v, t);
    return;
  }
  t.sigma_con = v.PSI * t.fptk - real(v.IT);
  calc_book() << R"($\sigma_{con}=\psi f_{ptk}-d=)" << widened(4, 2, v.PSI) << R"(\times)" << widened(5, 0, t.fptk)
              << "-" << widened(4, v.IT) << "=" << widened(6, 1, t.sigma_con) << R"(MPa$\\[9pt])" << endl;
  brief_report() << " σcon=ψFptk-d=" << widened(4, 2, v.PSI) << "×" << widened(5, 0, t.fptk) << "-" << widened(4, v.IT)
                 << "=" << widened(6, 1, t.sigma_con) << "MPa" << endl;
}

// Steps 13-16: anchorage over the member, the friction of a straight duct and the
// relaxation with r = σcon / fptk in place of ψ. False when no prestress is left.
bool first_losses_1502(const Pc1Vars& v, Tie& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  anchorage_loss(v, t, real(v.LENGTH), false);
  const float x = real(v.LENGTH) / 1000.0f;
  const float l2 = t.sigma_con * (1.0f - 1.0f / std::exp(v.CK * x));
  const long long metres = static_cast<long long>(x);
  book << R"(②孔道摩擦损失\\[5pt])" << endl;
  report << " ②孔道摩擦损失" << endl;
  report << " σl2=σcon[1-1/e^(kx+μθ)]=" << widened(5, 0, t.sigma_con) << "×[(1-1/e^(" << widened(6, 4, v.CK) << "×"
         << widened(5, metres) << ")]=" << widened(7, 2, l2) << "MPa" << endl;
  book << R"($\sigma_{l2}=\sigma_{con}(1-\frac{1}{e^{\kappa x+\mu \theta}})=)" << widened(5, 0, t.sigma_con)
       << R"(\times(1-\frac{1}{e^{)" << widened(6, 4, v.CK) << R"(\times)" << widened(5, metres) << "}})="
       << widened(7, 2, l2) << R"(MPa$\\[9pt])" << endl;
  t.sigma_lI = t.sigma_l1 + l2;
  report << " ③第一批预应力损失σlI=σl1+σl2=" << widened(6, 2, t.sigma_l1) << "+" << widened(6, 2, l2) << "="
         << widened(6, 2, t.sigma_lI) << "MPa" << endl;
  book << R"(③第一批预应力损失$\sigma_{lI}=\sigma_{l1}+\sigma_{l2}=)" << widened(6, 2, t.sigma_l1) << "+" << widened(6, 2, l2)
       << "=" << widened(6, 2, t.sigma_lI) << R"(MPa$\\[9pt])" << endl;
  if (!prestress_left(t)) return false;
  Relaxation r;
  r.code = v.JSS;
  r.relaxation = v.KSC;
  r.sigma_con = t.sigma_con;
  r.fptk = t.fptk;
  r.ratio = t.sigma_con / t.fptk;
  r.mark = "④";
  r.ratio_in_ordinary_line = true;
  t.sigma_l4 = relaxation_loss(r);
  return true;
}

// Steps 19-21: shrinkage and creep of a post-tensioned member, ρ = (Ap + As)/(2An), and
// the total loss, not below 80 MPa.
void total_loss_1502(const Pc1Vars& v, Tie& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float rho = (v.AP + v.AS) / (2.0f * t.An);
  report << " ρ=(Ap+As)/(2An)=(" << widened(9, 2, v.AP) << "+" << widened(7, 1, v.AS) << ")/("
         << widened(9, 0, 2.0f * t.An) << ")=" << widened(7, 4, rho) << endl;
  book << R"($\rho=\frac{A_p+A_s}{2A_n}=\frac{)" << widened(9, 2, v.AP) << "+" << widened(7, 1, v.AS) << R"(}{2\times)"
       << widened(9, 0, t.An) << "}=" << widened(7, 4, rho) << R"($\\[9pt])" << endl;
  t.sigma_l5 = (55.0f + 300.0f * t.sigma_pcI / real(v.IFUK)) / (1.0f + 15.0f * rho);
  book << R"($\sigma_{l5}=\frac{55+300\sigma_{pcI}/f"_{cu}}{1+15\rho}$)" << endl;
  report << " σl5=(55+300σpcI/F\"cuk)/(1+15ρ)" << endl;
  report << " =(55+300×" << widened(7, 2, t.sigma_pcI) << "/" << widened(2, v.IFUK) << ")/(1+15×" << widened(7, 4, rho)
         << ")=" << widened(7, 2, t.sigma_l5) << "MPa" << endl;
  book << R"($=\frac{55+300\times)" << widened(7, 2, t.sigma_pcI) << "/" << widened(2, v.IFUK) << R"(}{1+15\times)"
       << widened(6, 4, rho) << "}=" << widened(7, 2, t.sigma_l5) << R"(MPa$\\[9pt])" << endl;
  t.sigma_l = t.sigma_lI + t.sigma_l4 + t.sigma_l5;
  report << " ⑥总预应力损失" << endl;
  report << " σl=σlI+σl4+σl5=" << widened(7, 2, t.sigma_lI) << "+" << widened(7, 2, t.sigma_l4) << "+"
         << widened(7, 2, t.sigma_l5) << "=" << widened(7, 2, t.sigma_l) << "MPa" << endl;
  book << R"(总预应力损失\\[5pt])" << endl;
  book << R"($\sigma_{l}=\sigma_{lI}+\sigma_{l4}+\sigma_{l5}=)" << widened(7, 2, t.sigma_lI) << "+"
       << widened(7, 2, t.sigma_l4) << "+" << widened(7, 2, t.sigma_l5) << "=" << widened(7, 2, t.sigma_l)
       << R"(MPa$\\[9pt])" << endl;
  t.sigma_l = least_total_loss(t.sigma_l, 80.0f);
}

// Steps 22 and 23: crack control under Nk (crack-control grade two, GB 50010 7.1.1-2):
// σck - σpc ≤ ftk.
bool crack_control(const Pc1Vars& v, const Tie& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float pc = ((t.sigma_con - t.sigma_l) * v.AP - t.sigma_l5 * v.AS) / t.An;
  book << R"(4)抗裂验算\\[5pt])" << endl;
  book << R"(①混凝土有效预压应力\\[5pt])" << endl;
  report << " 4)抗裂验算" << endl;
  report << " ①混凝土有效预压应力" << endl;
  report << " σpc=[(σcon-σl)Ap-σl5×As]/An=[(" << widened(6, 0, t.sigma_con) << "-" << widened(6, 2, t.sigma_l) << ")×"
         << widened(7, 1, v.AP) << "-" << widened(7, 2, t.sigma_l5) << "×" << widened(7, 1, v.AS) << "]/"
         << widened(9, 0, t.An) << "=" << widened(7, 2, pc) << "MPa" << endl;
  book << R"($\sigma_{pc}=\frac{(\sigma_{con}-\sigma_{l})A_p-\sigma_{l5}A_s}{A_n}$\\[9pt])" << endl;
  book << R"($=\frac{()" << widened(6, 0, t.sigma_con) << "-" << widened(6, 2, t.sigma_l) << R"()\times)"
       << widened(7, 1, v.AP) << "-" << widened(7, 2, t.sigma_l5) << R"(\times)" << widened(7, 1, v.AS) << "}{"
       << widened(9, 0, t.An) << "}=" << widened(7, 2, pc) << R"(MPa$\\[9pt])" << endl;
  const float nk = 1000.0f * v.ZLK;
  const float ck = nk / t.A0;
  book << R"(②荷载效应标准组合下的混凝土应力\\[5pt])" << endl;
  report << " ②荷载效应标准组合下的混凝土应力" << endl;
  book << R"($\sigma_{ck}=N_k/A_0=)" << widened(11, 0, nk) << "/" << widened(9, 0, t.A0) << "=" << widened(7, 2, ck)
       << R"(MPa$\\[9pt])" << endl;
  book << R"($\sigma_{ck}-\sigma_{pc}=)" << widened(7, 2, ck) << "-" << widened(7, 2, pc) << "="
       << widened(7, 2, ck - pc) << R"(MPa$\\[9pt])" << endl;
  report << " σck=Nk/A0=" << widened(11, 0, nk) << "/" << widened(9, 0, t.A0) << "=" << widened(7, 2, ck) << "MPa"
         << endl;
  report << " σck-σpc=" << widened(7, 2, ck) << "-" << widened(7, 2, pc) << "=" << widened(7, 2, ck - pc) << "MPa"
         << endl;
  const bool crack_ok = ck - pc <= t.ftk;
  if (crack_ok) {
    report << " σck-σpc≤Ftk=" << widened(5, 2, t.ftk) << "MPa,满足抗裂要求" << endl;
    book << R"($\sigma_{ck}-\sigma_{pc}\leq f_{tk}=)" << widened(5, 2, t.ftk) << R"(MPa,$满足要求\\[9pt])" << endl;
  } else {
    report << " σck-σpc>Ftk=" << widened(5, 2, t.ftk) << "MPa,不满足抗裂要求" << endl;
    book << R"($\sigma_{ck}-\sigma_{pc}> f_{tk}=)" << widened(5, 2, t.ftk) << R"(MPa,$不满足要求\\[9pt])" << endl;
  }
  return crack_ok;
}

// Step 24: the concrete stress at tensioning, σcc ≤ 0.8f'ck (GB 50010 10.1.11).
bool stage_stress(const Pc1Vars& v, const Tie& t) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float cc = t.sigma_con * v.AP / t.An;
  const float limit = 0.8f * t.fckp;
  book << R"(三、施工阶段混凝土应力验算\\[5pt])" << endl;
  report << " 三、施工阶段混凝土应力验算" << endl;
  book << R"($\sigma_{cc}=\sigma_{con}A_p/A_n=)" << widened(7, 1, t.sigma_con) << R"(\times)" << widened(8, 1, v.AP)
       << "/" << widened(9, 0, t.An) << "=" << widened(7, 2, cc) << R"(MPa$\\[9pt])" << endl;
  report << " σcc=σcon×Ap/An=" << widened(7, 1, t.sigma_con) << "×" << widened(7, 1, v.AP) << "/" << widened(9, 0, t.An)
         << "=" << widened(7, 2, cc) << "MPa" << endl;
  const bool stage_ok = cc <= limit;
  if (stage_ok) {
    report << " σcc≤0.8Fck=0.8×" << widened(4, 1, t.fckp) << "=" << widened(5, 2, limit) << "MPa,满足混凝土应力要求" << endl;
    book << R"($\sigma_{cc}\leq 0.8f_{ck}=0.8\times)" << widened(4, 1, t.fckp) << "=" << widened(5, 2, limit)
         << R"($MPa,满足混凝土应力要求\\[9pt])" << endl;
  } else {
    report << " σcc>0.8Fck=0.8×" << widened(4, 1, t.fckp) << "=" << widened(5, 2, limit) << "MPa,不满足混凝土应力要求" << endl;
    book << R"($\sigma_{cc}> 0.8f_{ck}=0.8\times)" << widened(4, 1, t.fckp) << "=" << widened(5, 2, limit)
         << R"($MPa,不满足混凝土应力要求\\[9pt])" << endl;
  }
  return stage_ok;
}

}  // namespace

void ZOQ1502P(const Pc1Vars& v) {
  Tie t;
  // 1-3: materials with ftk and f'ck, header and picture, the inputs.
  materials(v, t);
  t.ftk = GETFTK(t.fcu);
  t.fckp = GETFCK(real(v.IFUK));
  const float gamma0 = v.KZY == 1 ? 1.1f : 1.0f;
  inputs_1502(v, t, gamma0);
  if (!capacity_holds(v, t, gamma0)) {
    // Mended (GB 50010 10.1.3): the rule of the control stress ψfptk, which the inputs
    // alone decide, was not reached where the capacity stops first: a threaded bar at ψ
    // 0.30, below 0.5 fpyk (不宜), had no reminder, as 1501 gives it; a σcon beyond the
    // clause's bounds is named beside the capacity.
    if (!control_stress_beyond_limit(v.JSS, v.PSI, t.fptk).empty()) {
      t.result += "；σcon不符合GB50010-2010第10.1.3条！";
    }
    finish(t);
    return;
  }
  section_with_ducts(v, t);
  control_stress_at_mouth(v, t);
  t.result = control_stress_beyond_limit(v.JSS, v.PSI, t.fptk);
  if (!t.result.empty()) {
    finish(t);
    return;
  }
  // 17-18: the prestress on the net section, within the limit of 10.2.5.
  if (!first_losses_1502(v, t) || !first_batch_prestress(v, t, t.An, 'n')) {
    finish(t);
    return;
  }
  total_loss_1502(v, t);
  const bool crack_ok = crack_control(v, t);
  const bool stage_ok = stage_stress(v, t);
  // 25-26: the two verdicts.
  t.result = std::string(crack_ok ? "满足抗裂要求！" : "不满足抗裂要求！") +
             (stage_ok ? "满足施工阶段混凝土应力要求！" : "不满足施工阶段混凝土应力要求！");
  finish(t);
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow tie_row(int code, const char* report) {
  using namespace dlg148;
  ModuleRow m;
  m.code = code;
  m.report = report;
  m.pane_open = 300;
  m.pane_closed = 160;
  InputItem& item = m.item;
  item.dialog = 148;
  item.height = 160;
  item.lock = 15;
  item.sized_after_edits = true;
  if (code == 1501) {
    item.title = "ZOQ-1501先张法轴心受拉杆预应力损失计算";
    for (int id : {kDuctLabel, kNLabel, kNkLabel, kMuLabel, kCoefficients, kKappaLabel}) {
      item.edits.push_back({FieldEdit::Blank, id, ""});
    }
    for (int id : {kDuct, kDucts, kKindGroup, kLoadGroup, kMu, kN, kNk, kKappa, kKind, kImportance}) {
      item.edits.push_back({FieldEdit::Hide, id, ""});
    }
  } else {
    // Built in place: GCC 12's -Warray-bounds misreads the move of a temporary's long text.
    item.edits.emplace_back(FieldEdit::Text, kDtLabel, "夹片锚具锚口损失d/MPa");
    for (int id : {kBedLabel, kBed}) item.edits.push_back({FieldEdit::Hide, id, ""});
  }
  item.fill = fill_hook<Pc1Vars>(code, GPDPC1);
  // A change inside a field only clears the results; a move of the focus redraws.
  m.preview.blank = {kReport};
  m.preview.focus = [code](Shell&) { preview148(code); };
  Sequence& q = m.seq;
  q.button = kCalculate;
  q.order = "R W O E S C P";
  q.read = read_hook<Pc1Vars>(code, GPDPC1);
  if (code == 1501) {
    q.calc = [](Shell& s) { ZOQ1501P(s.calc_vars<Pc1Vars>()); };
  } else {
    q.calc = [](Shell& s) { ZOQ1502P(s.calc_vars<Pc1Vars>()); };
  }
  return m;
}

}  // namespace

void register_prestressed_ties(Registry& r) {
  r.add_dialog(dialog148());
  r.add(tie_row(1501, "先张PC轴拉杆损失.OUT"));
  r.add(tie_row(1502, "后张PC轴拉杆复核.OUT"));
}

}  // namespace zoq

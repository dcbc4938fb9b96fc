// Module 602, the check of a rectangular member with given torsion bars and ties: the
// least ratios, the strength ratio ζ, the ultimate torque under pure torsion or under
// torsion with shear (GB 50010-2010 formula 6.4.4-1, 6.4.8-3 with βt = 1.0) and the
// section limit (6.4.1).
//
// Mended: a section of the greatest accepted size (b or h of 9998-9999 mm) gave values
// wider than their fields (Tu in F7.3, the shear ties in F5.3), written as asterisks in
// the result lines, the brief report and the book. Every value is written in its field,
// or where it is wider in the narrowest field that holds it (`widened`): what fitted
// keeps its bytes.
#include <algorithm>
#include <cmath>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"
#include "torsion/steps.h"
#include "torsion/torsion.h"
#include "torsion/torsion_dialog.h"

namespace zoq {

namespace {

class Check602 {
 public:
  explicit Check602(const DtVars& v)
      : v_(v), report_(brief_report()), book_(calc_book()), astl_(v.N), s_(v.JTS), n_(v.JZS) {}
  void run();

 private:
  void heads();
  void section();
  void minimum_ratios();
  void bar_ratio();
  void tie_ratio();
  void tie_spacing();
  void strength_ratio();
  bool ultimate_torque();
  void section_limit();
  void stop(const std::string& text);

  const DtVars& v_;
  Unit& report_;
  Unit& book_;
  float astl_;
  int s_;
  int n_;
  int b_ = 0, h_ = 0, h0_ = 0;
  Materials m_;
  float bcor_ = 0, hcor_ = 0, acor_ = 0, ucor_ = 0, wt_ = 0;
  float rho_tl_min_ = 0, rho_sv_min_ = 0, ast1_ = 0, zeta_ = 0, tu_ = 0;
  // The torsion ties per unit length that the torsion bars balance at ζ = 0.6, mm²/mm;
  // 0 where ζ is at least 0.6 and every tie counts.
  float balanced_ = 0;
  bool ties_met_ = false;  // the ties hold ρsv,min (9.2.10)
  std::string covers_;     // the covers short of their bars (8.2.1-1), or empty
  std::string zeta_short_;  // ζ below 0.6 (6.4.4) as its result line says it, or empty
};

void Check602::heads() {
  report_ << " b=" << I(4, b_) << "; h=" << I(4, h_) << "; C" << I(2, v_.ICS) << "; Fc=" << widened(5, 1, m_.fc)
          << "; Ft=" << widened(5, 2, m_.ft) << "; Fy=" << widened(6, 0, m_.fy) << "; Fyv=" << widened(6, 0, m_.fyv)
          << "MPa" << endl;
  report_ << " Astl=" << widened(9, 2, astl_) << "mm^2; s=" << I(4, s_) << "mm, V=" << widened(8, 2, v_.V) << "kN"
          << endl;
  TEXHEADR(602, "zoq0602.pdf", "矩形构件纯扭或扭剪承载力复核");
  TEXFIG0101(8, b_, h_, 0, 0, 0, 1, 1.0f);
  book_ << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book_ << "$b=" << I(5, b_) << R"(mm,\ h=)" << I(5, h_) << R"(mm,\ a=)" << I(3, v_.IA) << R"(mm,\ c=)" << I(3, v_.IC)
        << "mm$混凝土C" << I(2, v_.ICS) << R"(\\[9pt])" << endl;
  // Mended: the line said "n=2" whatever the number of legs.
  if (v_.IDG == 7) {
    book_ << "纵筋" << I(3, v_.ISS) << R"(MPa,\ 箍筋)" << I(3, v_.JSS) << "MPa$A_{stl}=" << widened(7, 1, astl_)
          << R"(mm^2,\ n=)" << I(1, n_) << R"(,\ $箍筋直径=6.5mm,\ 间距=,)" << I(4, s_) << R"(mm\\[9pt])" << endl;
  } else {
    book_ << "纵筋" << I(3, v_.ISS) << R"(MPa,\ 箍筋)" << I(3, v_.JSS) << "MPa$A_{stl}=" << widened(7, 1, astl_)
          << R"(mm^2,\ n=)" << I(1, n_) << R"(,\ $箍筋直径=)" << I(2, v_.IDG) << R"(mm,\ 间距=,)" << I(4, s_)
          << R"(mm\\[9pt])" << endl;
  }
  book_ << "$V=" << widened(8, 2, v_.V) << R"(kN$\\[9pt])" << endl;
  book_ << R"(\indent\heiti【解】\songti 确定基本参数\\[9pt])" << endl;
}

// The core inside the ties and Wt, as the design (formula 6.4.3-1).
void Check602::section() {
  bcor_ = real(b_ - 2 * v_.IC);
  hcor_ = real(h_ - 2 * v_.IC);
  acor_ = bcor_ * hcor_;
  ucor_ = 2.0f * (bcor_ + hcor_);
  report_ << " Bcor=" << widened(6, 0, bcor_) << "mm; Hcor=" << widened(6, 0, hcor_)
          << "mm; Acor=" << widened(9, 0, acor_) << "mm^2; Ucor=" << widened(9, 0, ucor_) << "mm" << endl;
  book_ << R"($b_{cor}=b-2c=)" << widened(6, 0, bcor_) << R"(mm,\ h_{cor}=h-2c=)" << widened(6, 0, hcor_)
        << R"(\ mm$\\[9pt])" << endl;
  book_ << R"($A_{cor}=)" << widened(9, 0, acor_) << R"(\ mm^2;\ u_{cor}=)" << widened(9, 0, ucor_) << R"(\ mm$\\[9pt])"
        << endl;
  const int bs = std::min(b_, h_);
  const int hl = std::max(b_, h_);
  wt_ = real(bs) * real(bs) * (3.0f * real(hl) - real(bs)) / 6.0f;
  book_ << R"($W_t=\frac{b^2}{6}(3h-b)=\frac{)" << I(4, bs) << R"(^2}{6}(3\times)" << I(4, hl) << "-" << I(4, bs)
        << ")=" << widened(12, 2, wt_ / 1.0e6f) << R"(\times10^6\ mm^3$\\[9pt])" << endl;
}

// The least ratios with T/(Vb) taken as 2 (9.2.5) and of the ties (9.2.10).
void Check602::minimum_ratios() {
  book_ << R"(取$\frac{T}{Vb}=2$\\[9pt])" << endl;
  rho_tl_min_ = 0.6f * std::sqrt(2.0f) * m_.ft / m_.fy;
  book_ << R"(受扭纵筋最小配筋率$\rho_{tl,min}=0.6\sqrt{\frac{T}{Vb}}\frac{f_t}{f_y}=0.6\times\sqrt{2}\times)"
        << widened(4, 2, m_.ft) << "/" << widened(4, 0, m_.fy) << "=" << widened(7, 5, rho_tl_min_) << R"($\\[9pt])"
        << endl;
  report_ << " 受扭纵筋最小配筋率ρtLmin=" << widened(6, 3, 100.0f * rho_tl_min_) << "%" << endl;
  rho_sv_min_ = min_tie_ratio(m_.ft, m_.fyv);
}

void Check602::bar_ratio() {
  book_ << R"(1、验算配筋率\\[9pt])" << endl;
  const float rho = astl_ / (real(b_) * real(h_));
  const bool enough = rho >= rho_tl_min_;
  // Mended: the line said "≥" before the comparison was made.
  book_ << R"(受扭纵筋配筋率$\rho_{stl}=\frac{A_{stl}}{bh}=\frac{)" << widened(7, 1, astl_) << "}{" << I(4, b_)
        << R"(\times)" << I(4, h_) << "}=" << widened(7, 5, rho) << (enough ? R"(\geq)" : "<")
        << R"(\rho_{tl,min}$\\[9pt])" << endl;
  const std::string text =
      enough ? std::string(Line() << "ρstL=" << widened(5, 3, 100.0f * rho)
                                  << "%≥ρtL,min=" << widened(5, 3, 100.0f * rho_tl_min_) << "%满足纵筋最小配筋率")
             : std::string(Line() << "ρstL=" << told_apart(5, 3, 100.0f * rho, 100.0f * rho_tl_min_).first << "%＜ρtL,min="
                                  << told_apart(5, 3, 100.0f * rho, 100.0f * rho_tl_min_).second
                                  << "%不满足纵筋最小配筋率");
  report_ << " " << text << endl;
  WDialogPutString(dlg::kResult, squeezed(covers_.empty() ? text : text + ";" + covers_, 0));
}

void Check602::tie_ratio() {
  ast1_ = FASGJ(v_.IDG);
  const float rho = real(n_) * ast1_ / real(s_ * b_);
  if (tie_ratio_against_least(n_, ast1_, b_, s_, m_.ft, m_.fyv) < 0) {
    const auto [shown, least] = told_apart(6, 3, 100.0f * rho, 100.0f * rho_sv_min_);
    report_ << " 错误！ρsv=" << shown << "%＜ρsv,min=" << least << "%,不满足配箍率要求!" << endl;
    WDialogPutString(dlg::kResult2,
                     squeezed(Line() << "错误！ρsv=" << shown << "%＜ρsv,min=" << least << "%,不满足配箍率要求!", 0));
    // Mended: a failed tie ratio wrote no line into the book.
    book_ << R"(剪扭箍筋配筋率$\rho_{sv}=\frac{nA_{st1}}{bs}=\frac{)" << I(1, n_) << R"(\times)" << widened(5, 1, ast1_)
          << "}{" << I(4, b_) << R"(\times)" << I(4, s_) << "}=" << widened(7, 5, rho)
          << R"(<\rho_{sv,min}$,\ 不满足配箍率要求！\\[9pt])" << endl;
    ties_met_ = false;
    return;
  }
  ties_met_ = true;
  book_ << R"(剪扭箍筋配筋率$\rho_{sv}=\frac{nA_{st1}}{bs}=\frac{)" << I(1, n_) << R"(\times)" << widened(5, 1, ast1_)
        << "}{" << I(4, b_) << R"(\times)" << I(4, s_) << "}=" << widened(7, 5, rho) << R"(\geq\rho_{sv,min}$\\[9pt])"
        << endl;
  report_ << " ρsv=" << widened(6, 3, 100.0f * rho) << "%≥ρsv,min=" << widened(6, 3, 100.0f * rho_sv_min_)
          << "%,满足配箍率要求!" << endl;
  WDialogPutString(dlg::kResult2, squeezed(Line() << "ρsv=" << widened(5, 3, 100.0f * rho) << "%≥ρsv,min="
                                                  << widened(5, 3, 100.0f * rho_sv_min_) << "%,满足配箍率要求!",
                                           0));
}

// Mended: the given spacing was checked against ρsv,min alone; GB 50010 9.2.10 holds the
// ties of a member under torsion to the largest spacings of Table 9.2.9 too. A wider
// spacing is named in both files as short of the detailing rules, and the check goes on.
// Mended: the result line of the ties still read "满足配箍率要求" (φ10@450 on 250 × 500:
// 0.140 % ≥ 0.132 % and 450 > 300 mm); it says that the spacing is not met.
void Check602::tie_spacing() {
  const bool shear_above = 1000.0f * std::fabs(v_.V) > 0.7f * m_.ft * real(b_) * real(h0_);
  const int largest = table_tie_spacing(h_, shear_above);
  if (s_ <= largest) return;
  book_ << "箍筋间距$s=" << I(4, s_) << "mm>" << I(3, largest)
        << R"(mm$,\ 超过砼规9.2.10条及表9.2.9的箍筋最大间距,\ 不满足构造要求！\\[9pt])" << endl;
  report_ << " 箍筋间距s=" << I(4, s_) << "mm>" << I(3, largest) << "mm, 超过砼规9.2.10条及表9.2.9的箍筋最大间距, 不满足构造要求！"
          << endl;
  const float rho = real(n_) * ast1_ / real(s_ * b_);
  if (!ties_met_) {
    // Mended: where the tie ratio was not met either, the result line said the ratio alone
    // (φ6@900 on 250 × 500: 0.025 % for 0.132 %, and 900 > 300 mm unsaid there).
    const auto [shown, least] = told_apart(6, 3, 100.0f * rho, 100.0f * rho_sv_min_);
    WDialogPutString(dlg::kResult2, squeezed(Line() << "错误！ρsv=" << shown << "%＜ρsv,min=" << least
                                                    << "%,不满足配箍率要求!;s="
                                                    << widened(1, s_) << "mm>" << widened(1, largest)
                                                    << "mm,不满足构造要求!",
                                             0));
    return;
  }
  WDialogPutString(dlg::kResult2, squeezed(Line() << "ρsv=" << widened(5, 3, 100.0f * rho) << "%≥ρsv,min="
                                                  << widened(5, 3, 100.0f * rho_sv_min_) << "%,但s=" << widened(1, s_)
                                                  << "mm>" << widened(1, largest) << "mm,不满足构造要求!",
                                           0));
}

// ζ = fy Astl s / (fyv Ast1 ucor), held to at most 1.7 (6.4.4).
void Check602::strength_ratio() {
  report_ << " Wt=" << widened(16, 0, wt_) << "mm^3; hw/b=" << widened(6, 2, real(h0_) / real(b_)) << endl;
  zeta_ = m_.fy * astl_ * real(s_) / (m_.fyv * ast1_ * ucor_);
  book_ << R"($\zeta=\frac{f_yA_{stl}s}{f_{yv}A_{st1}u_{cor}}=\frac{)" << widened(4, 0, m_.fy) << R"(\times)"
        << widened(6, 1, astl_) << R"(\times)" << I(4, s_) << "}{" << widened(4, 0, m_.fyv) << R"(\times)"
        << widened(6, 1, ast1_) << R"(\times)" << widened(9, 0, ucor_) << "}="
        << apart(5, 3, zeta_, zeta_ > 1.7f ? 1.7f : 0.6f) << R"($\\[9pt])" << endl;
  // Mended: ζ just below 0.6 (or above 1.7) was written 0.600 (1.700) beside "ζ<0.6"; it
  // is written in the digits that tell it from the limit, as the result line does.
  std::string text;
  if (zeta_ < 0.6f) {
    text = Line() << "ζ=" << told_apart(5, 2, zeta_, 0.6f).first << "＜0.6,应增加纵筋面积！";
    zeta_short_ = text;
    book_ << R"($\zeta<0.6$应增加纵筋面积！\\[9pt])" << endl;
    // Mended: ζ below 0.6 entered formula 6.4.4-1 as it came, which GB 50010 6.4.4 allows
    // only for ζ ≥ 0.6: 1.2√ζ credited ties beyond what the torsion bars can pair with. As
    // the bars beyond ζ = 1.7 do not count, the ties count only as far as the bars balance
    // them at ζ = 0.6: Ast1/s = fy Astl/(0.6 fyv ucor).
    balanced_ = m_.fy * astl_ / (0.6f * m_.fyv * ucor_);
    zeta_ = 0.6f;
    book_ << R"(取$\zeta=0.6$,\ 箍筋只计入与纵筋相配的部分:\ $\frac{A_{st1}}{s}=\frac{f_yA_{stl}}{0.6f_{yv}u_{cor}}=\frac{)"
          << widened(4, 0, m_.fy) << R"(\times)" << widened(6, 1, astl_) << R"(}{0.6\times)" << widened(4, 0, m_.fyv)
          << R"(\times)" << widened(9, 0, ucor_) << "}=" << widened(6, 4, balanced_) << R"(mm^2/mm$\\[9pt])" << endl;
  } else if (zeta_ <= 1.7f) {
    text = Line() << "0.6≤ζ=" << widened(5, 2, zeta_) << "≤1.7满足要求";
    book_ << R"(配筋强度比$\zeta$介于$0.6$～$1.7$之间，满足要求。\\[9pt])" << endl;
  } else {
    text = Line() << "ζ=" << told_apart(5, 2, zeta_, 1.7f).first << "＞1.7,ζ取为1.7";
    book_ << R"($\zeta>1.7$,\ 取$\zeta$为1.7！\\[9pt])" << endl;
    zeta_ = 1.7f;
  }
  report_ << " " << text << endl;
  if (balanced_ > 0.0f) {
    report_ << " 取ζ=0.6, 箍筋只计入与纵筋相配的部分Ast1/s=fy×Astl/(0.6fyv×ucor)=" << widened(6, 4, balanced_)
            << "mm^2/mm" << endl;
  }
  WDialogPutString(dlg108::kTieLine, squeezed(text, 1));
}

// The ultimate torque Tu, of pure torsion (V ≤ 0.01) or with the ties that the shear
// leaves (βt = 1.0). False: the ties leave nothing for the torque.
bool Check602::ultimate_torque() {
  const float ft = m_.ft;
  const float fyv = m_.fyv;
  const float root = 1.2f * std::sqrt(zeta_);
  if (v_.V <= 0.01f) {
    book_ << R"(2、计算纯扭构件极限扭矩：\\[9pt])" << endl;
    book_ << R"($T_u=0.35f_tW_t+1.2\sqrt{\zeta}f_{yv}\frac{A_{st1}A_{cor}}{s}$\\[9pt])" << endl;
    if (balanced_ > 0.0f) {
      tu_ = 0.35f * ft * wt_ + root * fyv * balanced_ * acor_;
      book_ << R"(\indent$=0.35\times)" << widened(4, 2, ft) << R"(\times)" << widened(7, 2, wt_ / 1.0e6f)
            << R"(\times10^6+1.2\sqrt{)" << widened(5, 3, zeta_) << R"(}\times)" << widened(4, 0, fyv) << R"(\times)"
            << widened(6, 4, balanced_) << R"(\times)" << widened(11, 0, acor_) << "=" << widened(7, 2, tu_ / 1.0e6f)
            << R"(kN\bullet m$\\[9pt])" << endl;
    } else {
      tu_ = 0.35f * ft * wt_ + root * fyv * ast1_ * acor_ / real(s_);
      book_ << R"(\indent$=0.35\times)" << widened(4, 2, ft) << R"(\times)" << widened(7, 2, wt_ / 1.0e6f)
            << R"(\times10^6+1.2\sqrt{)" << widened(5, 3, zeta_) << R"(}\times)" << widened(4, 0, fyv) << R"(\frac{)"
            << widened(6, 1, ast1_) << R"(\times)" << widened(11, 0, acor_) << "}{" << I(4, s_)
            << "}=" << widened(7, 2, tu_ / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    }
    report_ << " Tu=0.35Ft×Wt+1.2√{ζ}×Fyv×Acor×Ast1/s=" << widened(9, 3, tu_ / 1.0e6f) << "kN·m" << endl;
    book_ << R"(3、检查截面尺寸：\\[9pt])" << endl;
    return true;
  }
  book_ << R"(2、计算受扭箍筋：\\[9pt])" << endl;
  const float a = ast1_ / real(s_);
  // Mended: a spacing of 1000 mm and more is written in I4, not as asterisks.
  book_ << R"(单肢箍筋配置量$\frac{A^T_{sv1}}{s}=\frac{)" << widened(5, 1, ast1_) << "}{" << I(s_ > 999 ? 4 : 3, s_)
        << "}=" << widened(5, 3, a) << R"(mm$,\ 设$\beta=1.0$\\[9pt])" << endl;
  book_ << R"($\frac{A_{sv}}{s}=\frac{V-0.7(1.5-\beta)f_tbh_0}{f_{yv}h_0}$\\[9pt])" << endl;
  float asv_s = (1000.0f * v_.V - 0.35f * ft * real(b_) * real(h0_)) / (fyv * real(h0_));
  book_ << R"($=\frac{)" << widened(11, 0, 1000.0f * v_.V) << R"(-0.7\times(1.5-1)\times)" << widened(4, 2, ft)
        << R"(\times)" << I(4, b_) << R"(\times)" << I(4, h0_) << "}{" << widened(4, 0, fyv) << R"(\times)" << I(4, h0_)
        << "}=" << widened(7, 3, asv_s) << R"(mm$\\[9pt])" << endl;
  // Mended: a shear below the concrete's share 0.35 ft b h0 gave a negative demand, which
  // was subtracted all the same and credited the torsion with more ties than there are
  // (b 300, h 600, c 25, C30, bars of 400, φ8@150, Astl 700, V 60: Tu 35.4 where 30.7 is
  // all). The concrete carries such a shear (GB 50010 6.4.12; formula 6.4.8-1 with
  // βt = 1.0): no ties.
  if (asv_s < 0.0f) {
    asv_s = 0.0f;
    book_ << R"($V<0.35f_tbh_0$,\ 取$\frac{A_{sv}}{s}=0$\\[9pt])" << endl;
  }
  book_ << R"(用于抗扭的箍筋\\)" << endl;
  book_ << R"($\frac{A_{st1}}{s}=\frac{A^T_{sv1}}{s}-\frac{A_{sv1}}{s}$)" << endl;
  // Mended: the shear ties were spread over two legs whatever the number of legs.
  const float x = a - asv_s / real(n_);
  if (std::fabs(x) < 0.001f || x <= -0.001f) {
    const char* what = x > -0.001f ? "已有箍筋只够抗剪使用，构件抗扭承载力Tu=0" : "已有箍筋不够抗剪使用，构件抗扭承载力Tu=0";
    report_ << " " << what << endl;
    book_ << R"($\leq 0$,\ )" << what << R"(\\)" << endl;
    stop(what);
    return false;
  }
  book_ << "$=(" << widened(5, 3, a) << R"(-\frac{)" << widened(5, 3, asv_s) << "}{" << I(1, n_)
        << "})=" << widened(5, 3, x) << R"(mm$\\[9pt])" << endl;
  // With ζ below 0.6 the torsion ties count only as far as the bars balance them.
  const float counted = balanced_ > 0.0f && balanced_ < x ? balanced_ : x;
  if (counted < x) {
    book_ << R"(取与纵筋相配的部分$\frac{A_{st1}}{s}=)" << widened(6, 4, counted) << R"(mm$\\[9pt])" << endl;
  }
  book_ << R"(3、计算剪扭构件极限扭矩：\\[9pt])" << endl;
  tu_ = 0.35f * ft * wt_ + root * fyv * counted * acor_;
  book_ << R"($T_u=0.35f_tW_t+1.2\sqrt{\zeta}f_{yv}\frac{A_{st1}A_{cor}}{s}$\\[9pt])" << endl;
  book_ << R"(\indent$=0.35\times)" << widened(4, 2, ft) << R"(\times)" << widened(7, 2, wt_ / 1.0e6f)
        << R"(\times10^6+1.2\sqrt{)" << widened(5, 3, zeta_) << R"(}\times)" << widened(4, 0, fyv) << R"(\times)"
        << widened(6, 3, counted) << R"(\times)" << widened(11, 0, acor_) << "=" << widened(7, 2, tu_ / 1.0e6f)
        << R"(kN\bullet m$\\[9pt])" << endl;
  report_ << " Tu=0.35Ft×Wt+1.2√{ζ}×Fyv×Acor×Ast1/s=" << widened(9, 3, tu_ / 1.0e6f) << "kN·m" << endl;
  book_ << R"(4、检查截面尺寸：\\[9pt])" << endl;
  return true;
}

// The section limit V/(bh0) + T/(0.8Wt) ≤ k βc fc (6.4.1) for the ultimate torque;
// beyond it the torque that the limit allows.
void Check602::section_limit() {
  const float ratio = real(h0_) / real(b_);
  book_ << R"(由于$\frac{h_w}{b}=\frac{h_0}{b}=\frac{)" << I(4, h0_) << "}{" << I(4, b_) << "}=" << widened(4, 2, ratio)
        << "$" << endl;
  float k = 0.0f;
  if (ratio <= 4.0f) {
    book_ << R"($\leq 4$,\ 故应满足)" << endl;
    k = 0.25f;
  } else if (ratio < 6.0f) {
    book_ << R"($>4$\ 且\ $<6$,\ 故应满足)" << endl;
    k = 0.35f - 0.025f * ratio;
  } else if (ratio == 6.0f) {
    book_ << R"($=6$,\ 故应满足)" << endl;
    k = 0.2f;
  } else {
    book_ << R"($>6$,\ 截面尺寸不符合条件！\\[9pt])" << endl;
    report_ << " 截面尺寸不符合hw/b不大于6的条件！" << endl;
    stop("截面尺寸不符合hw/b不大于6的条件！");
    return;
  }
  // Mended: the limit left out the shear, which GB 50010 6.4.1 (formula 6.4.1-1) adds:
  // V/(bh0) + T/(0.8Wt) ≤ k βc fc (b 300, h 650, a 45, C25, V 377, φ14@100 four legs: Tu
  // 54.0 passed where the limit allows 17.8), and so did the torque that the limit allows.
  // Pure torsion (V ≤ 0.01) keeps its lines.
  const bool shear = v_.V > 0.01f;
  const float tau_v = shear ? 1000.0f * v_.V / (real(b_) * real(h0_)) : 0.0f;
  const float tau_t = tu_ / (0.8f * wt_);
  const float tau = tau_v + tau_t;
  const char* stresses = shear ? R"(\frac{V}{bh_0}+\frac{T}{0.8W_t})" : R"(\frac{T}{0.8W_t})";
  const char* named = shear ? "V/(bh0)+Tu/(0.8Wt)=" : "Tu/(0.8Wt)=";
  book_ << "$" << stresses << R"(\leq)" << widened(4, 2, k) << R"(\beta_cf_c$\\[9pt])" << endl;
  if (shear) {
    book_ << "$" << stresses << R"(=\frac{)" << widened(11, 0, 1000.0f * v_.V) << "}{" << I(4, b_) << R"(\times)"
          << I(4, h0_) << R"(}+\frac{)" << widened(7, 2, tu_ / 1.0e6f) << R"(\times10^6}{0.8\times)"
          << widened(7, 2, wt_ / 1.0e6f) << R"(\times10^6}=)" << widened(5, 2, tau_v) << "+" << widened(5, 2, tau_t)
          << "=" << widened(5, 2, tau) << R"(\ N/mm^2$\\[9pt])" << endl;
  } else {
    book_ << "$" << stresses << R"(=\frac{)" << widened(7, 2, tu_ / 1.0e6f) << R"(\times10^6}{0.8\times)"
          << widened(7, 2, wt_ / 1.0e6f) << R"(\times10^6}=)" << widened(5, 2, tau) << R"(\ N/mm^2$\\[9pt])" << endl;
  }
  const float limit = k * m_.betac * m_.fc;
  book_ << "$" << widened(4, 2, k) << R"(\beta_cf_c=)" << widened(4, 2, k) << R"(\times)" << widened(4, 2, m_.betac)
        << R"(\times)" << widened(4, 1, m_.fc) << "=" << widened(5, 2, limit) << R"(\ N/mm^2$\\[9pt])" << endl;
  if (tau <= limit) {
    book_ << "$T_u=" << widened(12, 3, tu_ / 1.0e6f) << R"(kN\bullet m,$且满足受扭截面尺寸限制条件！\\[9pt])" << endl;
    report_ << " Tu=" << widened(12, 3, tu_ / 1.0e6f) << "kN·m,且满足受扭截面尺寸限制条件！" << endl;
    WDialogPutString(
        dlg::kResult3,
        squeezed(Line() << "Tu=" << widened(12, 3, tu_ / 1.0e6f) << "kN·m,且满足受扭截面尺寸限制条件！", 2));
    report_ << " " << named << widened(7, 3, tau) << "N/mm^2≤" << widened(4, 2, k) << "βc×Fc=" << widened(7, 3, limit)
            << "N/mm^2" << endl;
    WDialogPutString(dlg108::kBarLine, squeezed(Line() << named << widened(7, 3, tau) << "N/mm^2≤" << widened(4, 2, k)
                                                       << "βcFc=" << widened(7, 3, limit) << "N/mm^2",
                                                2));
    return;
  }
  book_ << "$T_u=" << widened(7, 3, tu_ / 1.0e6f) << R"(kN\bullet m,$不满足受扭截面尺寸限制条件！\\[9pt])" << endl;
  report_ << " Tu=" << widened(7, 3, tu_ / 1.0e6f) << "kN-m,不满足截面尺寸限制条件！" << endl;
  WDialogPutString(dlg::kResult3,
                   squeezed(Line() << "Tu=" << widened(7, 3, tu_ / 1.0e6f) << "kN·m,不满足截面尺寸限制条件！", 0));
  const auto [stress, allowed_stress] = told_apart(7, 3, tau, limit);
  report_ << " " << named << stress << "N/mm^2＞" << widened(4, 2, k) << "βc×Fc=" << allowed_stress << "N/mm^2" << endl;
  WDialogPutString(dlg108::kBarLine, squeezed(Line() << named << stress << "N/mm^2＞" << widened(4, 2, k)
                                                     << "βcFc=" << allowed_stress << "N/mm^2",
                                              2));
  // The torque that the limit leaves beside the shear, none where the shear alone takes
  // it all.
  const float allowed = std::max(0.0f, 0.8f * wt_ * (limit - tau_v));
  book_ << R"($T_u$取受扭截面尺寸限制条件,$T_u=)" << widened(7, 3, allowed / 1.0e6f) << R"(kN\bullet m,$\\[9pt])"
        << endl;
}

// Mended: a stop (no ties left for the torque, hw/b above 6) wrote its reason over the
// line of ζ, and ζ below 0.6 was then said in the brief report and the book alone (b 250,
// h 9989, φ8@150 four legs, Astl 300: ζ 0.04); the reason is followed by it.
void Check602::stop(const std::string& text) {
  // The stops' reasons hold no "= ", so the one pass takes the blanks after ζ's "=".
  WDialogPutString(dlg108::kTieLine, zeta_short_.empty() ? squeezed(text, 0) : squeezed(text + ";" + zeta_short_, 1));
  WDialogPutString(dlg::kResult3, " ");
  WDialogPutString(dlg108::kBarLine, " ");
}

void Check602::run() {
  b_ = v_.IB;
  h_ = v_.IH;
  h0_ = v_.IH - v_.IA;
  m_ = torsion_materials(v_.ICS, v_.ISS, v_.JSS);
  heads();
  // Mended (GB 50010 8.2.1-1): any cover was taken; a cover short of its bar is not met,
  // said with the c and the a that the bars need beside the bar ratio, and the check goes
  // on.
  covers_ = covers_unmet(v_.IC, v_.IA, h_, v_.IDG);
  // Mended: the a that h0 was taken with was not held to the bars (a 17, c 30, h 366: h0 =
  // 349, while bars of at least 10 mm stand 30 + 5 = 35 mm in); bars of the least diameter
  // beyond a are not met, said with the a that they need. A cover short of its bar names
  // an a that holds them already.
  if (covers_.empty()) covers_ = least_bars_beyond_a({b_, h_, v_.IC, v_.IA});
  section();
  minimum_ratios();
  bar_ratio();
  tie_ratio();
  tie_spacing();
  strength_ratio();
  if (ultimate_torque()) section_limit();
  finish_files();
}

}  // namespace

void ZOQTORC(const DtVars& v) { Check602(v).run(); }

}  // namespace zoq

// Module 601, the design of a rectangular member under torsion with shear, bending
// and axial force (GB 50010-2010, 6.4.1 to 6.4.4 with the detailing rules 9.2.5,
// 9.2.9 and 9.2.10): the section, the section limit, the construction-only check, the
// ties, the torsion bars and the bending steel, one step after the other.
//
// Mended: a section of the greatest accepted size (b or h of 9998-9999 mm) or a force of
// the greatest accepted value gave values wider than their fields (Wt in F10.0, Astl,min
// in F6.1, As in F7.1, the spacing in F5.1), written as asterisks in the result lines,
// the brief report and the book. Every value is written in its field, or where it is
// wider in the narrowest field that holds it (`widened`): what fitted keeps its bytes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// Wt of a rectangle (formula 6.4.3-1), b the shorter side.
float rectangle_wt(int b, int h) {
  const int bs = std::min(b, h);
  const int hl = std::max(b, h);
  return real(bs) * real(bs) * (3.0f * real(hl) - real(bs)) / 6.0f;
}

// Wt as a line prints it whole: of more than eight digits, b²(3h - b)/6 in double, where
// single precision printed 187833328. for 187833333 (700 × 1000).
Field rectangle_wt_printed(int w, float wt, int b, int h) {
  const double bs = std::min(b, h);
  const double hl = std::max(b, h);
  return widened_exact(w, 0, wt, bs * bs * (3.0 * hl - bs) / 6.0);
}

// k of the section limit (6.4.1) at hw/b: 0.25 to 4, 0.2 at 6, between them by a line;
// 0 beyond 6, where no limit applies.
float section_k(float ratio) {
  if (ratio <= 4.0f) return 0.25f;
  if (ratio < 6.0f) return 0.35f - 0.025f * ratio;
  if (ratio == 6.0f) return 0.2f;
  return 0.0f;
}

// The two terms of the section limit, V/(b h0) and T/(0.8 Wt) (formulas 6.4.1-1, 6.4.1-2).
struct SectionStress {
  float v = 0, t = 0;
};
SectionStress section_stress(float vn, float torque, int b, int h0, float wt) {
  return {vn / (real(b) * real(h0)), torque * 1.0e6f / (0.8f * wt)};
}

class Design601 {
 public:
  explicit Design601(const DtVars& v) : v_(v), report_(brief_report()), book_(calc_book()) {}
  void run();

 private:
  void bar_count();
  void report_head();
  void book_head();
  void core();
  void plastic_resistance();
  void axial_cap();
  void minimum_ratios();
  void thresholds();
  std::string torque_limit_book() const;
  bool below_threshold();
  void torsion_governs();
  bool height_ratio();
  bool section_limit();
  bool construction_check();
  void detailing_only();
  std::string detailing_result() const;
  void beta_t();
  bool ties_without_axial_force();
  bool ties_with_axial_force();
  void bars_after_ties();
  bool torsion_alone();
  void ratio_verdicts();
  bool bending_steel();
  void over_reinforced(int a, const std::string& text_1028 = " ");
  void stop(const std::string& text_1028);
  bool covers_met();
  CoverNeeds named_at_its_depth(bool bars = true) const;
  CoverNeeds section_named(int depth, int idg, int b_from, int h_from, bool bars) const;
  bool bars_within_a();
  bool spacing_too_small(float s);
  float spacing_cap(float s);
  int tie_spacing(float s);
  void covered_by_concrete();
  float compression_in_torsion() const;
  float shear_under_tension();

  const DtVars& v_;
  Unit& report_;
  Unit& book_;
  Materials m_;
  int b_ = 0, h_ = 0, h0_ = 0, n_ = 0;
  int nbar_ = 0;
  float fc_ = 0, ft_ = 0, fy_ = 0, fyv_ = 0;
  float bcor_ = 0, hcor_ = 0, acor_ = 0, ucor_ = 0, share_ = 0;
  float wt_ = 0;
  float n_force_ = 0;  // N', the magnitude of the axial force after its cap, N
  float sigma_n_ = 0;  // the axial stress of the construction-only check, N/mm²
  float rho_tl_min_ = 0, astl_min_ = 0, rho_sv_min_ = 0;
  float k_ = 0;
  float tcr_ = 0;  // the torque below which the torsion may be left out, N·mm
  float vc_ = 0;   // the shear below which the shear may be left out, kN
  bool tension_ = false;  // N < -0.1 kN: an axial tension that enters the formulas
  float n_shear_ = 0;     // 1000|N| of the shear's concrete term, N (not capped)
  // The two limits as the lines name them, with ×, and without for the result lines.
  std::string tcr_named_, tcr_short_, vc_named_, vc_short_;
  bool shear_counts_ = false;  // V > vc_
  bool shear_above_table_ = false;  // V > 0.7 ft b h0, the column of Table 9.2.9
  float lambda_ = 0;
  float beta_t_ = 0;
  float ast1_ = 0;
  float smax_ = 0;     // the largest spacing that ρsv,min allows, mm
  int s_detailing_ = 0;  // the spacing of the detailing ties, mm
  float ast1_s_ = 0;   // Ast1/s of the torsion ties, mm²/mm
  float asv_s_ = 0;    // Asv/s of the shear ties, mm²/mm
  float sigma_ = 0;    // Σ, the total tie quantity, mm²/mm
  float s_calc_ = 0;   // the spacing before it is cut to 10 mm
  int s_ = 0;          // the adopted spacing
  float astl_ = 0;
};

// Step 2: the longitudinal torsion bars of the construction-only path. Mended: one pair
// for every 200 mm of the longer side left the bars 220 mm apart on a side of 500 and
// the short side's corner bars up to b - 2c apart; GB 50010 9.2.5 holds them to 200 mm
// and the shorter side all round.
void Design601::bar_count() { nbar_ = torsion_bar_count(b_, h_, v_.IC); }

void Design601::report_head() {
  report_ << " b=" << I(4, b_) << "; h=" << I(4, h_) << "mm; C" << I(2, v_.ICS) << "; Fc=" << widened(5, 1, fc_)
          << "; Ft=" << widened(5, 2, ft_) << "; Fy=" << widened(6, 0, fy_) << "; Fyv=" << widened(6, 0, fyv_)
          << "MPa; ζ=" << widened(3, 1, v_.ZETA) << endl;
  report_ << " T=" << widened(9, 2, v_.T) << "kN-m; N=" << widened(9, 2, v_.N) << "kN; V=" << widened(9, 2, v_.V)
          << "kN; M=" << widened(9, 2, v_.M) << "kN·m" << endl;
}

void Design601::book_head() {
  TEXHEADR(601, "zoq0601.pdf", "矩形构件扭转设计");
  TEXFIG0101(8, b_, h_, 0, 0, 0, 1, 1.0f);
  book_ << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  if (v_.IDG == 7) {
    book_ << "$b=" << I(5, b_) << R"(mm,\ h=)" << I(5, h_) << R"(mm,\ a=)" << I(3, v_.IA) << R"(mm,\ c=)" << I(3, v_.IC)
          << R"(mm,\ $箍筋$d=6.5mm$,\ )" << I(3, n_) << R"(肢\\[9pt])" << endl;
  } else {
    book_ << "$b=" << I(5, b_) << R"(mm,\ h=)" << I(5, h_) << R"(mm,\ a=)" << I(3, v_.IA) << R"(mm,\ c=)" << I(3, v_.IC)
          << R"(mm,\ $箍筋$d=)" << I(3, v_.IDG) << R"(mm$,\ )" << I(3, n_) << R"(肢\\[9pt])" << endl;
  }
  book_ << "混凝土C" << I(2, v_.ICS) << R"(,\ 纵筋)" << I(3, v_.ISS) << R"(MPa,\ 箍筋)" << I(3, v_.JSS)
        << R"(MPa,\ $\zeta=)" << widened(3, 1, v_.ZETA) << R"($\\[9pt])" << endl;
  book_ << "$T=" << widened(9, 2, v_.T) << R"(kN\bullet m,\ N=)" << widened(9, 2, v_.N) << R"(kN,\ V=)"
        << widened(9, 2, v_.V) << R"(kN,\ M=)" << widened(9, 2, v_.M) << R"(kN\bullet m$\\[9pt])" << endl;
  if (v_.KJZ == 1) {
    book_ << R"(集中力为主的独立梁,\ 集中力距支座)" << widened(7, 2, v_.AL) << R"(m\\[9pt])" << endl;
  } else {
    book_ << R"(一般荷载梁\\[9pt])" << endl;
  }
}

// Step 5: the core inside the ties and the share of the torsion bars on the tension
// face.
void Design601::core() {
  bcor_ = real(b_ - 2 * v_.IC);
  hcor_ = real(h_ - 2 * v_.IC);
  acor_ = bcor_ * hcor_;
  ucor_ = 2.0f * (bcor_ + hcor_);
  // Mended: a core 200 mm high or less has its torsion bars in the four corners, half of
  // them on the tension face; the share bcor/[2bcor + 2(hcor - 200)] came out above one
  // half there, and infinite where bcor + hcor = 200.
  share_ = hcor_ > 200.0f ? bcor_ / (2.0f * bcor_ + 2.0f * (hcor_ - 200.0f)) : 0.5f;
  report_ << " 截面下侧抗扭纵筋占总抗扭纵筋的比例为b_cor/[2b_cor+2(h_cor-200)]=" << widened(5, 3, share_) << endl;
  book_ << R"(截面下侧抗扭纵筋占总抗扭纵筋的比例为$\frac{b_{cor}}{2[b_{cor}+(h_{cor}-200)]}=)" << widened(5, 3, share_)
        << R"($\\[9pt])" << endl;
  book_ << R"(\indent\heiti【解】\songti 确定基本参数\\[9pt])" << endl;
  report_ << " Bcor=" << widened(6, 0, bcor_) << "mm; Hcor=" << widened(6, 0, hcor_)
          << "mm; Acor=" << widened(9, 0, acor_) << "mm^2; Ucor=" << widened(9, 0, ucor_) << "mm" << endl;
  book_ << R"($b_{cor}=b-2c=)" << widened(6, 0, bcor_) << R"(mm,\ h_{cor}=h-2c=)" << widened(6, 0, hcor_)
        << R"(\ mm$\\[9pt])" << endl;
  book_ << R"($A_{cor}=)" << widened(9, 0, acor_) << R"(\ mm^2;\ u_{cor}=)" << widened(9, 0, ucor_) << R"(\ mm$\\[9pt])"
        << endl;
}

// Step 6: Wt = b²(3h - b)/6 with b the shorter side (formula 6.4.3-1).
void Design601::plastic_resistance() {
  const int bs = std::min(b_, h_);
  const int hl = std::max(b_, h_);
  wt_ = rectangle_wt(b_, h_);
  book_ << R"($W_t=\frac{b^2}{6}(3h-b)=\frac{)" << I(4, bs) << R"(^2}{6}(3\times)" << I(4, hl) << "-" << I(4, bs)
        << ")=" << widened(12, 2, wt_ / 1.0e6f) << R"(\times10^6\ mm^3$\\[9pt])" << endl;
}

// Step 7: the axial force taken into account, at most 0.3 fc b h in compression
// (6.4.14) and 1.75 ft b h in tension (6.4.16).
void Design601::axial_cap() {
  n_force_ = 1000.0f * std::fabs(v_.N);
  if (v_.N >= 0.0f) {
    const float cap = 0.3f * fc_ * real(b_) * real(h_);
    if (n_force_ > cap) {
      n_force_ = cap;
      report_ << " 压力N>0.3Fcbh=0.3×" << widened(4, 1, fc_) << "×" << I(4, b_) << "×" << I(4, h_) << "="
              << widened(12, 0, cap) << "N, 计算中取N=" << widened(12, 0, cap) << "N" << endl;
      book_ << R"(压力$N>0.3f_cbh=0.3\times)" << widened(4, 1, fc_) << R"(\times)" << I(4, b_) << R"(\times)"
            << I(4, h_) << "=" << widened(12, 0, cap) << R"(N$,\ 计算中取$N=)" << widened(12, 0, cap) << R"(N$\\[9pt])"
            << endl;
    }
  } else {
    const float cap = 1.75f * ft_ * real(b_) * real(h_);
    if (n_force_ > cap) {
      n_force_ = cap;
      report_ << " 拉力N>1.75Ftbh=1.75×" << widened(4, 2, ft_) << "×" << I(4, b_) << "×" << I(4, h_) << "="
              << widened(12, 0, cap) << "N, 计算中取N=" << widened(12, 0, cap) << "N" << endl;
      book_ << R"(拉力$N>1.75f_tbh=1.75\times)" << widened(4, 2, ft_) << R"(\times)" << I(4, b_) << R"(\times)"
            << I(4, h_) << "=" << widened(12, 0, cap) << R"(N$,\ 计算中取$N=)" << widened(12, 0, cap) << R"(N$\\[9pt])"
            << endl;
    }
  }
}

// Step 8: the least ratios of the torsion bars (9.2.5, with T/(Vb) at most 2) and of the
// ties (9.2.10).
void Design601::minimum_ratios() {
  const float r = torque_shear_ratio(v_.T, v_.V, b_, 0);
  rho_tl_min_ = 0.6f * std::sqrt(r) * ft_ / fy_;
  astl_min_ = rho_tl_min_ * real(b_) * real(h_);
  book_ << R"(受扭纵筋最小配筋率$\rho_{tl,min}=0.6\sqrt{\frac{T}{Vb}}\frac{f_t}{f_y}=0.6\times\sqrt{)"
        << widened(6, 3, r) << R"(}\times\frac{)" << widened(4, 2, ft_) << "}{" << widened(4, 0, fy_)
        << "}=" << widened(7, 5, rho_tl_min_) << R"($\\[9pt])" << endl;
  report_ << " 受扭纵筋最小配筋率ρtLmin=" << widened(6, 3, 100.0f * rho_tl_min_) << "%" << endl;
  rho_sv_min_ = min_tie_ratio(ft_, fyv_);
  // The largest tie spacing that ρsv,min allows with n legs of the chosen ties.
  smax_ = real(n_) * ast1_ / (rho_sv_min_ * real(b_));
  book_ << R"(①验算截面尺寸\\[9pt])" << endl;
}

// The torque and the shear below which GB 50010 lets the torsion or the shear be left
// out: 0.175 ft Wt and 0.35 ft b h0, or 0.875 ft b h0/(λ + 1) under a concentrated load
// (6.4.12). Both are half the concrete's share of the member under torsion alone
// (0.35 ft Wt, 6.4.4-1) and of the shear with βt = 1.0 (6.4.8-1, 6.4.8-4).
//
// Mended: under an axial tension these shares are smaller, and the limits stayed those
// of a member without axial force. The torque limit is (0.175 ft − 0.1 N/A) Wt (6.4.18,
// half of 0.35 ft − 0.2 N/A of 6.4.11 and 6.4.17-2), the shear limit half the concrete's
// share of 6.4.17-1 with βt = 1.0, 0.5(0.7 ft b h0 − 0.2N) (1.75 ft b h0/(λ + 1) under a
// concentrated load), not below 0. A concentrated load took 0.35 ft b h0 whatever λ; the
// clause's 0.875 ft b h0/(λ + 1) is lower for λ above 1.5. Under a compression the limits
// of the member without axial force stand (on the safe side of 6.4.15 and 6.4.14-1).
void Design601::thresholds() {
  const float ftbh0 = ft_ * real(b_) * real(h0_);
  float lambda = 1.5f;
  if (v_.KJZ == 1) lambda = std::clamp(1000.0f * v_.AL / real(h0_), 1.5f, 3.0f);
  tcr_ = 0.175f * ft_ * wt_;
  tcr_named_ = "0.175Ft×Wt";
  tcr_short_ = "0.175FtWt";
  vc_ = 0.35f * ft_ * real(b_) * real(h0_) / 1000.0f;
  vc_named_ = "0.35Ft×b×ho";
  vc_short_ = "0.35Ftbho";
  if (lambda > 1.5f) {
    vc_ = 0.875f / (lambda + 1.0f) * ftbh0 / 1000.0f;
    vc_named_ = "0.875Ft×b×ho/(λ+1)";
    vc_short_ = "0.875Ftbho/(λ+1)";
  }
  if (!tension_) return;
  tcr_ = std::max(0.0f, (0.175f * ft_ - 0.1f * n_force_ / (real(b_) * real(h_))) * wt_);
  tcr_named_ = "(0.175Ft-0.1N/A)×Wt";
  tcr_short_ = "(0.175Ft-0.1N/A)Wt";
  const float concrete = v_.KJZ == 1 ? 1.75f / (lambda + 1.0f) : 0.7f;
  vc_ = 0.5f * std::max(0.0f, concrete * ftbh0 - 0.2f * n_shear_) / 1000.0f;
  vc_named_ = v_.KJZ == 1 ? "0.5[1.75Ft×b×ho/(λ+1)-0.2N]" : "0.5(0.7Ft×b×ho-0.2N)";
  vc_short_ = v_.KJZ == 1 ? "0.5[1.75Ftbho/(λ+1)-0.2N]" : "0.5(0.7Ftbho-0.2N)";
}

// The book's torque limit with its numbers: 0.175 ft Wt, under a tension (0.175 ft −
// 0.1 N/A) Wt with A = b h.
std::string Design601::torque_limit_book() const {
  if (!tension_) {
    return Line() << R"(0.175F_tW_t=0.175\times)" << widened(5, 2, ft_) << R"(\times)" << rectangle_wt_printed(10, wt_, b_, h_) << "="
                  << widened(8, 2, tcr_ / 1.0e6f);
  }
  return Line() << R"((0.175F_t-0.1\frac{N}{A})W_t=(0.175\times)" << widened(5, 2, ft_) << R"(-0.1\times\frac{)"
                << widened(9, 0, n_force_) << "}{" << I(4, b_) << R"(\times)" << I(4, h_) << R"(})\times)"
                << rectangle_wt_printed(10, wt_, b_, h_) << "=" << widened(8, 2, tcr_ / 1.0e6f);
}

// Step 9: a torque below the limit needs no torsion reinforcement (6.4.12, 6.4.18):
// the verdict names what is to be calculated instead, and the design ends.
bool Design601::below_threshold() {
  if (v_.T * 1.0e6f > tcr_) return false;
  const float tcr = tcr_ / 1.0e6f;
  if (v_.V > vc_) {
    const char* what = std::fabs(v_.M) < 1.0f ? "仅需计算受剪承载力" : "仅需计算受弯承载力和受剪承载力";
    book_ << R"($T\le )" << torque_limit_book() << R"(kN$,\ )" << what << R"(\\[9pt])" << endl;
    if (tension_) {
      report_ << " T≤" << tcr_named_ << "=" << widened(8, 2, tcr) << "kN, " << what << endl;
    } else {
      report_ << " T≤0.175FtWt=0.175×" << widened(5, 2, ft_) << "×" << rectangle_wt_printed(10, wt_, b_, h_) << "="
              << widened(8, 2, tcr) << "kN, " << what << endl;
    }
    WDialogPutString(dlg::kResult,
                     squeezed(Line() << "T≤" << tcr_short_ << "=" << widened(8, 2, tcr) << "kN, " << what, 1));
  } else {
    book_ << R"($T\le )" << torque_limit_book() << R"(kN$,\ 仅需计算受弯承载力\\[9pt])" << endl;
    report_ << " T≤" << tcr_named_ << "=" << widened(8, 2, tcr) << "kN, V≤" << vc_named_ << "=" << widened(8, 2, vc_)
            << "kN, 仅需计算受弯承载力" << endl;
    WDialogPutString(dlg::kResult,
                     squeezed(Line() << "T≤" << tcr_short_ << "=" << widened(8, 2, tcr) << "kN, V≤" << vc_short_ << "="
                                     << widened(8, 2, vc_) << "kN, 仅需算受弯承载力",
                              1));
  }
  WDialogPutString(dlg::kResult2, squeezed("请使用ZOQ相应菜单项计算", 0));
  book_ << R"(请使用ZOQ相应菜单项计算\\[9pt])" << endl;
  stop(" ");
  return true;
}

// Step 10: the torque governs; whether the shear counts too.
void Design601::torsion_governs() {
  const float tcr = tcr_ / 1.0e6f;
  shear_counts_ = v_.V > vc_;
  if (shear_counts_) {
    report_ << " T＞" << tcr_named_ << "=" << widened(7, 2, tcr) << "kN-m, V＞" << vc_named_ << "="
            << widened(8, 2, vc_) << "kN, 计算受剪,扭承载力" << endl;
    WDialogPutString(dlg::kResult, squeezed(Line() << "T＞" << tcr_short_ << "=" << widened(6, 2, tcr) << "kN·m,V＞"
                                                   << vc_short_ << ", 算剪,扭承载力",
                                            1));
  } else {
    report_ << " T＞" << tcr_short_ << "=" << widened(7, 2, tcr) << "kN-m, 需计算受扭承载力,可忽略剪力影响" << endl;
    WDialogPutString(dlg::kResult, squeezed(Line() << "T＞" << tcr_short_ << "=" << widened(5, 1, tcr)
                                                   << "kN·m,需算受扭承载力,可忽略剪力影响",
                                            1));
  }
}

// Step 11: the coefficient k of the section limit from hw/b (6.4.1); hw/b above 6 is
// refused.
bool Design601::height_ratio() {
  const float ratio = real(h0_) / real(b_);
  book_ << R"($\frac{h_w}{b}=\frac{h_0}{b}=\frac{)" << I(5, h0_) << "}{" << I(5, b_) << "}=" << widened(5, 2, ratio)
        << R"($\\[9pt])" << endl;
  report_ << " Wt=" << rectangle_wt_printed(16, wt_, b_, h_) << "mm^3; hw/b=" << widened(6, 2, ratio) << endl;
  k_ = section_k(ratio);
  if (k_ == 0.0f) {
    book_ << R"(截面尺寸不符合hw/b不大于6的条件！\\[9pt])" << endl;
    report_ << " 截面尺寸不符合hw/b不大于6的条件！" << endl;
    WDialogPutString(dlg::kResult2, squeezed("截面尺寸不符合hw/b不大于6的条件！", 0));
    stop(" ");
    return false;
  }
  return true;
}

// Step 12: the section limit V/(bh0) + T/(0.8Wt) ≤ k βc fc (formulas 6.4.1-1, 6.4.1-2).
bool Design601::section_limit() {
  const float vn = 1000.0f * std::fabs(v_.V);
  const SectionStress stress = section_stress(vn, v_.T, b_, h0_, wt_);
  const float tau_v = stress.v;
  const float tau_t = stress.t;
  const float tau = tau_v + tau_t;
  const float limit = k_ * m_.betac * fc_;
  book_ << R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}=\frac{)" << widened(12, 2, vn) << "}{" << I(5, b_) << R"(\times)"
        << I(5, h0_) << R"(}+\frac{)" << widened(9, 2, v_.T) << R"(\times10^6}{0.8\times)"
        << widened(7, 2, wt_ / 1.0e6f) << R"(\times10^6}=)" << widened(6, 3, tau_v) << "+" << widened(6, 3, tau_t)
        << "=" << widened(6, 2, tau) << R"(N/mm^2$\\[9pt])" << endl;
  report_ << " V/(b×h0)+T/(0.8×Wt)=" << widened(12, 2, vn) << "/(" << I(5, b_) << "×" << I(5, h0_) << ")+"
          << widened(9, 2, v_.T) << "×10^6/(0.8×" << widened(7, 2, wt_ / 1.0e6f) << "×10^6)=" << widened(6, 2, tau)
          << "N/mm^2" << endl;
  if (tau <= limit) {
    book_ << R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}\leq)" << widened(5, 2, k_) << R"(\beta_cf_c=)" << widened(5, 2, k_)
          << R"(\times)" << widened(5, 3, m_.betac) << R"(\times)" << widened(4, 1, fc_) << "=" << widened(6, 2, limit)
          << R"(N/mm^2$\\[9pt])" << endl;
    report_ << " V/(b×h0)+T/(0.8×Wt)≤" << widened(4, 2, k_) << "βc×Fc=" << widened(5, 2, k_) << "×"
            << widened(5, 3, m_.betac) << "×" << widened(4, 1, fc_) << "=" << widened(6, 2, limit) << "N/mm^2" << endl;
    book_ << R"(满足受扭截面尺寸限制条件！\\[9pt])" << endl;
    report_ << " 满足受扭截面尺寸限制条件！" << endl;
    WDialogPutString(dlg::kResult2, squeezed("满足受扭截面尺寸限制条件！", 0));
    return true;
  }
  book_ << R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}\ > )" << widened(5, 2, k_) << R"(\beta_cf_c=)" << widened(5, 2, k_)
        << R"(\times)" << widened(5, 3, m_.betac) << R"(\times)" << widened(4, 1, fc_) << "=" << widened(6, 2, limit)
        << R"(N/mm^2$\\[9pt])" << endl;
  book_ << R"(不满足受扭截面尺寸限制条件！\\[9pt])" << endl;
  report_ << " V/(b×h0)+T/(0.8×Wt)>" << widened(4, 2, k_) << "βc×Fc=" << widened(5, 2, k_) << "×"
          << widened(5, 3, m_.betac) << "×" << widened(4, 1, fc_) << "=" << widened(6, 2, limit) << "N/mm^2" << endl;
  WDialogPutString(dlg::kResult2, squeezed(Line() << "V/(b×h0)+T/(0.8×Wt)>" << widened(4, 2, k_) << "βc×Fc", 0));
  report_ << " 错误！不满足截面尺寸限制条件！" << endl;
  stop("错误！不满足截面尺寸限制条件！");
  return false;
}

// Step 13: the construction-only check (6.4.2); a member in compression within it needs
// only the detailing reinforcement (true). A member in tension is never ended here.
bool Design601::construction_check() {
  const float tau2 = construction_stress(1000.0f * std::fabs(v_.V), b_, h0_, v_.T, wt_);
  if (v_.N >= 0.0f) {
    sigma_n_ = 0.07f * n_force_ / (real(b_) * real(h0_));
    const float limit2 = 0.7f * ft_ + sigma_n_;
    if (tau2 <= limit2) return true;
    book_ << R"($\frac{V}{bh_0}+\frac{T}{W_t}>(0.7f_t+0.07\frac{N}{bh_0})=0.7\times)" << widened(4, 2, ft_)
          << R"(+\frac{0.07\times)" << widened(9, 0, n_force_) << "}{" << I(4, b_) << R"(\times)" << I(4, h0_)
          << R"(}$\\[9pt])" << endl;
    book_ << "$=" << widened(5, 2, 0.7f * ft_) << "+" << widened(5, 2, sigma_n_) << "=" << widened(5, 2, limit2)
          << R"(N/mm^2$\\[9pt])" << endl;
    book_ << R"(不满足砼规6.4.2条, 按砼规6.4.3、6.4.4、等计算配筋\\[9pt])" << endl;
    return false;
  }
  sigma_n_ = 0.2f * n_force_ / (real(b_) * real(h0_));
  const float limit2 = 0.7f * ft_ - sigma_n_;
  if (tau2 <= limit2) {
    book_ << R"($\frac{V}{bh_0}+\frac{T}{W_t}\leq(0.7f_t-0.2\frac{N}{bh_0})=0.7\times)" << widened(4, 2, ft_)
          << R"(-\frac{0.2\times,)" << widened(7, 2, n_force_) << "}{" << I(4, b_) << R"(\times)" << I(4, h0_)
          << "}=" << widened(5, 2, 0.7f * ft_) << "-" << widened(5, 2, sigma_n_) << "=" << widened(5, 2, limit2)
          << R"(N/mm^2$\\[9pt])" << endl;
    book_ << R"(满足砼规6.4.2条, 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋\\[9pt])" << endl;
    // Mended: the verdict was in the book alone; the results showed the design that
    // follows as if 6.4.2 had not held.
    within_detailing_clause_designed();
  } else {
    book_ << R"($\frac{V}{bh_0}+\frac{T}{W_t}>(0.7f_t-0.2\frac{N}{bh_0})=0.7\times)" << widened(4, 2, ft_)
          << R"(-\frac{0.2\times)" << widened(12, 0, n_force_) << "}{" << I(4, b_) << R"(\times)" << I(4, h0_)
          << "}=" << widened(5, 2, limit2) << R"(N/mm^2$\\[9pt])" << endl;
    book_ << R"(不满足砼规6.4.2条, 按砼规6.4.3、6.4.4、等计算配筋\\[9pt])" << endl;
  }
  return false;
}

// The result line of the detailing reinforcement: the least torsion bars and the
// largest tie spacing.
std::string Design601::detailing_result() const {
  return Line() << "AstL=" << widened(6, 1, astl_min_) << "mm^2,箍筋间距s=" << I(4, s_detailing_) << " mm";
}

// Step 13a: the detailing reinforcement of a member within 6.4.2: the least torsion
// bars and the largest tie spacing.
void Design601::detailing_only() {
  const float limit2 = 0.7f * ft_ + sigma_n_;
  book_ << R"(③抗扭钢筋的计算\\[9pt])" << endl;
  book_ << R"($\frac{V}{bh_0}+\frac{T}{W_t}\leq(0.7f_t+0.07\frac{N}{bh_0})=0.7\times)" << widened(4, 2, ft_)
        << R"(+\frac{0.07\times)" << widened(7, 2, n_force_) << "}{" << I(4, b_) << R"(\times)" << I(4, h0_)
        << "}=" << widened(5, 2, 0.7f * ft_) << "+" << widened(5, 2, sigma_n_) << "=" << widened(5, 2, limit2)
        << R"(N/mm^2$\\[9pt])" << endl;
  book_ << R"(满足砼规6.4.2条, 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋\\[9pt])" << endl;
  report_ << " 满足砼规6.4.2条, " << endl;
  report_ << " 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋" << endl;
  WDialogPutString(dlg108::kTieLine, squeezed("满足砼规6.4.2条, ", 0));
  WDialogPutString(dlg::kResult3, squeezed("可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋", 0));
  astl_ = astl_min_;
  book_ << R"(受扭纵筋截面积至少配$A_{stl}\geq \rho_{tl,min}bh=)" << widened(6, 4, rho_tl_min_) << R"(\times)"
        << I(4, b_) << R"(\times)" << I(4, h_) << "=" << widened(6, 1, astl_min_) << R"(mm^2$\\[9pt])" << endl;
  book_ << R"(受扭箍筋间距最大配$s\leq \frac{nA_{st1}}{b\rho_{sv,min}}=\frac{)" << I(1, n_) << R"(\times)"
        << widened(5, 1, ast1_) << "}{" << I(4, b_) << R"(\times)" << widened(6, 4, rho_sv_min_)
        << "}=" << widened(6, 1, smax_) << R"(mm$\\[9pt])" << endl;
  // Mended: the spacing shown followed the least tie ratio alone (329 mm at b 250, h 300);
  // GB 50010 9.2.10 holds the ties of a member under torsion to the largest spacings of
  // Table 9.2.9 too (200 mm at that depth), as the designed ties now are.
  s_detailing_ = held_to_table(static_cast<int>(smax_), h_, shear_above_table_);
  report_ << " 受扭纵筋截面积AstL=" << widened(6, 1, astl_min_) << "mm^2,箍筋间距s=" << I(4, s_detailing_) << " mm"
          << endl;
  WDialogPutString(dlg108::kBarLine, squeezed(detailing_result(), 0));
  if (v_.M < 0.01f && v_.M > -0.1f) {
    BarNeeds needs;
    const std::string unmet =
        torsion_bar_choice({b_, h_, v_.IC, v_.IA}, astl_min_, "配", "总纵筋面积", " mm^2", &needs);
    if (!unmet.empty()) WDialogPutString(dlg108::kBarLine, bars_result(detailing_result(), unmet, needs, 0));
  }
}

// Steps 15 and 16: the reduction factor βt of the concrete under shear and torsion
// (formula 6.4.8-2, or 6.4.8-5 for an independent member under a concentrated load).
void Design601::beta_t() {
  book_ << R"(③剪扭箍筋计算\\[9pt])" << endl;
  book_ << R"(计算剪扭构件混凝土强度折减系数\\[9pt])" << endl;
  const float vn = 1000.0f * v_.V;
  if (v_.KJZ == 1) {
    book_ << R"($\beta_t=\frac{1.5}{1+0.2(\lambda+1)\frac{VW_t}{Tbh_0}}$\\[9pt])" << endl;
    lambda_ = shear_span_ratio(v_.AL, h0_);
    beta_t_ = 1.5f / (1.0f + 0.2f * (lambda_ + 1.0f) * vn * wt_ / (v_.T * 1.0e6f * real(b_) * real(h0_)));
    book_ << R"($\beta_t=\frac{1.5}{1+0.2(\lambda+1)\frac{)" << widened(11, 0, vn) << R"(\times)"
          << widened(7, 2, wt_ / 1.0e6f) << R"(\times10^6}{)" << widened(6, 2, v_.T) << R"(\times10^6\times)"
          << I(4, b_) << R"(\times)" << I(4, h0_) << "}}=" << widened(5, 3, beta_t_) << R"($\\[9pt])" << endl;
  } else {
    book_ << R"($\beta_t=\frac{1.5}{1+0.5\frac{VW_t}{Tbh_0}}$\\[9pt])" << endl;
    beta_t_ = 1.5f / (1.0f + 0.5f * vn * wt_ / (v_.T * 1.0e6f * real(b_) * real(h0_)));
    book_ << R"(\indent$=\frac{1.5}{1+0.5\times\frac{)" << widened(11, 0, vn) << R"(\times)"
          << widened(12, 2, wt_ / 1.0e6f) << R"(\times10^6}{)" << widened(12, 2, v_.T) << R"(\times10^6\times)"
          << I(4, b_) << R"(\times)" << I(4, h0_) << "}}=" << widened(5, 3, beta_t_) << R"($\\[9pt])" << endl;
  }
  const float computed = beta_t_;
  beta_t_ = limited_beta_t(computed);
  report_ << " 混凝土受扭承载力降低系数βt=" << widened(5, 3, computed) << "；取βt=" << widened(5, 3, beta_t_) << endl;
}

// The spacing that ρsv,min allows caps every computed tie spacing.
float Design601::spacing_cap(float s) {
  if (smax_ > 10.0f && smax_ < s) {
    report_ << " s>st(扭转); 箍筋间距s=st=" << widened(5, 1, smax_) << "mm" << endl;
    return smax_;
  }
  return s;
}

// The adopted spacing: the computed one cut down to a multiple of 10 mm, and held to the
// largest spacing of Table 9.2.9. Mended: the designed ties took the spacing of the
// torque and ρsv,min alone (370 mm in a beam 500 deep under a small torque with ties of
// 10 mm); GB 50010 9.2.10 holds them to Table 9.2.9 as well.
int Design601::tie_spacing(float s) { return held_to_table(adopted_spacing(s), h_, shear_above_table_); }

// A tie spacing below 10 mm cannot be adopted: the design stops and asks for larger ties.
bool Design601::spacing_too_small(float s) {
  if (s >= 10.0f) return false;
  const std::string text = Line() << "算出箍筋间距s=" << widened(5, 1, s) << "mm<10mm,应加大箍筋直径或肢数！";
  stop_line(text, Line() << "算出箍筋间距$s=" << widened(5, 1, s) << R"(mm<10mm$,\ 应加大箍筋直径或肢数！)");
  stop(text);
  return true;
}

// Mended: a torque that the concrete term covers gave a negative or infinite tie
// spacing; the ties are then those of the least tie ratio.
void Design601::covered_by_concrete() {
  book_ << R"(扭矩由混凝土承担,\ 取$\frac{A_{st1}}{s}=0$,\ 按最小配箍率配箍:\ $s=\frac{nA_{st1}}{b\rho_{sv,min}}=)"
        << widened(6, 1, smax_) << R"(mm$\\[9pt])" << endl;
  report_ << " 扭矩由混凝土承担, 取Ast1/s=0, 按最小配箍率配箍s=" << widened(6, 1, smax_) << "mm" << endl;
}

// Step 17: the ties under shear and torsion without axial force (formulas 6.4.8-2 and
// 6.4.8-3, or 6.4.8-4 and 6.4.8-5).
bool Design601::ties_without_axial_force() {
  const float vn = 1000.0f * std::fabs(v_.V);
  const float concrete = v_.KJZ == 1 ? 1.75f / (lambda_ + 1.0f) : 0.7f;
  asv_s_ = (vn - concrete * (1.5f - beta_t_) * ft_ * real(b_) * real(h0_)) / (fyv_ * real(h0_));
  if (v_.KJZ == 1) {
    book_ << R"($\frac{nA_{sv1}}{s}\geq\frac{V-\frac{1.75}{\lambda+1}(1.5-\beta_t)f_tbh_0}{f_{yv}h_0}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(11, 1, 1000.0f * v_.V) << R"(-\frac{1.75}{)" << widened(4, 2, lambda_)
          << "+1}(1.5-" << widened(5, 3, beta_t_) << ")" << widened(4, 2, ft_) << R"(\times)" << I(4, b_) << R"(\times)"
          << I(4, h0_) << "}{" << widened(4, 0, fyv_) << R"(\times)" << I(4, h0_) << "}=" << widened(7, 3, asv_s_)
          << R"(mm^2/mm$\\[9pt])" << endl;
  } else {
    book_ << R"($\frac{nA_{sv1}}{s}\geq\frac{V-0.7(1.5-\beta_t)f_tbh_0}{f_{yv}h_0}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(11, 1, 1000.0f * v_.V) << "-0.7(1.5-" << widened(5, 3, beta_t_)
          << R"()\times)" << widened(4, 2, ft_) << R"(\times)" << I(4, b_) << R"(\times)" << I(4, h0_) << "}{"
          << widened(4, 0, fyv_) << R"(\times)" << I(4, h0_) << "}=" << widened(5, 3, asv_s_) << R"(mm^2/mm$\\[9pt])"
          << endl;
  }
  if (asv_s_ < 0.0f) {
    asv_s_ = 0.0f;
    book_ << R"(取$\frac{nA_{sv1}}{s}=0mm^2/mm$\\[9pt])" << endl;
  }
  const float asv1_s = asv_s_ / real(n_);
  book_ << "采用" << I(2, n_) << R"(肢箍,\ 则$\frac{A_{sv1}}{ns}\geq)" << widened(5, 3, asv1_s) << R"(mm^2/mm$\\[9pt])"
        << endl;

  const float td = v_.T * 1.0e6f - 0.35f * beta_t_ * ft_ * wt_;
  ast1_s_ = td / (1.2f * std::sqrt(v_.ZETA) * fyv_ * acor_);
  book_ << R"($\frac{A_{st1}}{s}\geq\frac{T-0.35\beta_tf_tW_t}{1.2\sqrt{\zeta}f_{yv}A_{cor}}$\\[9pt])" << endl;
  book_ << R"(\indent$=\frac{)" << widened(7, 2, v_.T) << R"(\times10^6-0.35\times)" << widened(5, 3, beta_t_)
        << R"(\times)" << widened(4, 2, ft_) << R"(\times)" << widened(7, 2, wt_ / 1.0e6f) << R"(\times10^6}{1.2\sqrt{)"
        << widened(3, 1, v_.ZETA) << R"(}\times)" << widened(4, 0, fyv_) << R"(\times)" << widened(11, 0, acor_)
        << "}=" << widened(5, 3, ast1_s_) << R"(mm^2/mm$\\[9pt])" << endl;
  const bool covered = td <= 0.0f;
  if (covered) {
    ast1_s_ = 0.0f;
    covered_by_concrete();
  }
  book_ << R"(④选配箍筋\\[9pt])" << endl;
  report_ << " Asv/s=" << widened(9, 3, asv_s_) << "; Ast1/s=" << widened(9, 3, ast1_s_) << "mm^2/mm" << endl;

  sigma_ = real(n_) * asv1_s + 2.0f * ast1_s_;
  book_ << R"(总箍筋量：$\frac{A_{sv}}{s}=)" << I(2, n_) << R"(\frac{A_{sv1}}{s}+2\frac{A_{st1}}{s}=)" << I(2, n_)
        << R"(\times)" << widened(5, 3, asv1_s) << R"(+2\times)" << widened(5, 3, ast1_s_) << "="
        << widened(5, 3, sigma_) << R"(mm^2/mm$\\[9pt])" << endl;
  // Mended: the total quantity was compared with ρsv,min itself (an area per millimetre
  // against a ratio), after the shear spacing had been taken from it. The ties of all
  // legs per unit length are held to ρsv,min b (9.2.10) before any spacing is taken.
  const float least = rho_sv_min_ * real(b_);
  book_ << R"($\rho_{sv,min}b=)" << widened(7, 5, rho_sv_min_) << R"(\times)" << I(4, b_) << "=" << widened(5, 3, least)
        << R"(mm^2/mm$\\[9pt])" << endl;
  if (sigma_ >= least) {
    book_ << R"($\frac{A_{sv}}{s}\geq\rho_{sv,min}b$\\[9pt])" << endl;
  } else {
    book_ << R"($\frac{A_{sv}}{s}<\rho_{sv,min}b$\\[9pt])" << endl;
    sigma_ = least;
    book_ << R"(取$\frac{A_{sv}}{s}=)" << widened(5, 3, sigma_) << R"(mm^2/mm$\\[9pt])" << endl;
  }
  const float sv = real(n_) * ast1_ / sigma_;
  if (v_.IDG == 7) {
    book_ << R"($\phi 6.5mm$,\ 单肢箍面积$A_{st1}=)" << widened(5, 1, ast1_) << R"(\ mm^2$\\[9pt])" << endl;
  } else {
    book_ << R"($\phi)" << I(2, v_.IDG) << R"($单肢箍面积$A_{st1}=)" << widened(5, 1, ast1_) << R"(\ mm^2$\\[9pt])"
          << endl;
  }
  // Mended: the numbers left out the legs n ("2A_{s1}/… = 28.3/1.352 = 41.9", whose
  // quotient is 20.9).
  book_ << "由抗剪确定的箍筋间距：$s=" << I(2, n_) << R"(A_{s1}/\frac{A_{sv}}{s}=)" << I(2, n_) << R"(\times)"
        << widened(6, 1, ast1_) << "/" << widened(6, 3, sigma_) << "=" << widened(6, 1, sv) << R"(mm$\\[9pt])" << endl;
  float st = smax_;
  if (!covered) {
    st = ast1_ / ast1_s_;
    book_ << R"(由抗扭确定的箍筋间距：$s=A_{s1}/\frac{A_{st1}}{s}=)" << widened(6, 1, ast1_) << "/"
          << widened(6, 3, ast1_s_) << "=" << widened(6, 1, st) << R"(mm$\\[9pt])" << endl;
  }
  // Mended (GB 50010 6.4.8, 9.2.10): with more than two legs the torsion ties are the
  // outer legs alone, and each carries Ast1/s and its share of the shear, Asv/(n s); the
  // spacing of the total over all n legs let an outer leg fall short (nine legs of φ8,
  // Asv/s 0.394, Ast1/s 0.479: s 100 gives 0.503 mm²/mm for 0.479 + 0.394/9 = 0.523).
  float s_outer = st;
  const bool outer_legs = n_ > 2 && asv1_s + ast1_s_ > 0.0f;
  if (outer_legs) {
    s_outer = ast1_ / (asv1_s + ast1_s_);
    book_ << R"(外肢箍筋同时承受扭矩和剪力：$s=A_{s1}/(\frac{A_{st1}}{s}+\frac{A_{sv1}}{s})=)" << widened(6, 1, ast1_) << "/("
          << widened(5, 3, ast1_s_) << "+" << widened(5, 3, asv1_s) << ")=" << widened(6, 1, s_outer) << R"(mm$\\[9pt])"
          << endl;
  }
  s_calc_ = spacing_cap(std::min({sv, st, s_outer}));
  if (spacing_too_small(s_calc_)) return false;
  s_ = tie_spacing(s_calc_);
  book_ << (outer_legs ? "取三者较小值" : "取二者较小值") << R"(,\ $s=)" << I(4, s_) << R"(mm$\\[9pt])" << endl;
  report_ << " 单肢箍面积=" << widened(5, 1, ast1_) << "; 计算出箍筋间距St=" << widened(6, 1, s_calc_) << "mm" << endl;
  return true;
}

// The share of an axial compression in the torsion of the concrete, 0.07 N/A with A = b h,
// the area of the section (formulas 6.4.7 and 6.4.14-2 of GB 50010; N' is capped at
// 0.3 fc A). Mended: the stress of the construction-only check, 0.07 N/(b h0) of formula
// 6.4.2-2, stood in its place and credited the concrete with more torsion than the
// section carries (b 200, h 270, a = c = 35, C45, T 7.81, N 405.6: Ast1/s 0.2237 where
// 6.4.7 asks 0.2426), while the book and the report name N/(bh) and N/(Bb×Hb).
float Design601::compression_in_torsion() const { return 0.07f * n_force_ / (real(b_) * real(h_)); }

// The shear that the ties carry under an axial tension, N: V − (0.7 ft b h0 − 0.2N)(1.5 −
// βt), or with 1.75 ft b h0/(λ + 1) under a concentrated load, the concrete's share not
// below 0, with its lines.
//
// Mended: the concrete's share of the shear left out −0.2N of formula 6.4.17-1 (6.3.14
// for a member that is not a frame column) while the torsion took it (b 300, h 600, a 40,
// C30, bars and ties of 400, φ8 two legs, ζ 1.2, T 15, N −400, V 200: s 110 where GB 50010
// allows 88.3 mm). N is the whole tension: the cap 1.75 ft A of the torsion's term (6.4.11)
// holds that term at zero, and the shear's term is held at zero by the clause itself.
float Design601::shear_under_tension() {
  const float ftbh0 = ft_ * real(b_) * real(h0_);
  const float concrete = (v_.KJZ == 1 ? 1.75f / (lambda_ + 1.0f) : 0.7f) * ftbh0 - 0.2f * n_shear_;
  const float held = std::max(0.0f, concrete);
  const float vs = 1000.0f * std::fabs(v_.V) - held * (1.5f - beta_t_);
  const float asv_s = std::max(0.0f, vs) / (fyv_ * real(h0_));
  // Mended: a concrete term below 0, held at 0, was written as it came and the line's
  // numbers gave another value than its result (N 99392 kN: 160.0 for 0.805 mm²/mm); it
  // is written max(0, …), as it is worked.
  const char* share = concrete < 0.0f ? R"(-\max(0,\ )" : "-(";
  if (v_.KJZ == 1) {
    book_ << R"($\frac{A_{sv}}{s}=\frac{V-(\frac{1.75}{\lambda+1}f_tbh_0-0.2N)(1.5-\beta_t)}{f_{yv}h_0}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(11, 0, 1000.0f * std::fabs(v_.V)) << share << R"(\frac{1.75}{)"
          << widened(4, 2, lambda_) << R"(+1}\times)";
  } else {
    book_ << R"($\frac{A_{sv}}{s}=\frac{V-(0.7f_tbh_0-0.2N)(1.5-\beta_t)}{f_{yv}h_0}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(11, 0, 1000.0f * std::fabs(v_.V)) << share << R"(0.7\times)";
  }
  book_ << widened(4, 2, ft_) << R"(\times)" << I(4, b_) << R"(\times)" << I(4, h0_) << R"(-0.2\times)"
        << widened(9, 0, n_shear_) << R"()\times(1.5-)" << widened(5, 3, beta_t_) << ")}{" << widened(4, 0, fyv_)
        << R"(\times)" << I(4, h0_) << "}=" << widened(7, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
  if (concrete < 0.0f) {
    book_ << R"(其中混凝土项$<0$,\ 取$0$\\[9pt])" << endl;
  }
  report_ << (v_.KJZ == 1 ? " Asv/s=[V-(1.75Ft×b×h0/(λ+1)-0.2N)(1.5-βt)]/(Fyv×h0)="
                          : " Asv/s=[V-(0.7Ft×b×h0-0.2N)(1.5-βt)]/(Fyv×h0)=")
          << widened(7, 3, asv_s) << "mm^2/mm" << (concrete < 0.0f ? "; 混凝土项<0, 取0" : "") << endl;
  return vs;
}

// Step 18: the ties under shear and torsion with an axial force (formulas 6.4.14 and
// 6.4.16 for the torsion, 6.4.8 for the shear).
bool Design601::ties_with_axial_force() {
  float td = 0.0f;
  if (v_.N > 0.1f) {
    const float sigma_n = compression_in_torsion();
    td = v_.T * 1.0e6f - (0.35f * ft_ + sigma_n) * beta_t_ * wt_;
    report_ << " 轴压力N=" << widened(9, 0, n_force_) << "; 0.07×N/(Bb×Hb)=" << widened(13, 3, sigma_n) << endl;
  } else {
    const float sigma_t = 0.2f * n_force_ / (real(b_) * real(h_));
    td = v_.T * 1.0e6f - (0.35f * ft_ - sigma_t) * beta_t_ * wt_;
    report_ << " 轴拉力N=" << widened(9, 0, n_force_) << "; 0.2×N/(Bb×Hb)=" << widened(13, 3, sigma_t) << endl;
  }
  // Mended: the quantities per unit length that the torsion bars and field 1028 use are
  // this section's (they were those of an earlier calculation).
  float st = smax_;
  if (td > 0.0f) {
    st = 1.2f * std::sqrt(v_.ZETA) * fyv_ * acor_ * ast1_ / td;
    ast1_s_ = ast1_ / st;
  } else {
    ast1_s_ = 0.0f;
    covered_by_concrete();
  }
  report_ << " 单肢箍面积=" << widened(5, 1, ast1_) << "; 计算出箍筋间距St=" << widened(6, 1, st) << "mm" << endl;
  // Mended: the shear ties were spread over two legs with the formula of ordinary
  // loads whatever n and KJZ; they take the n legs and the formula of Step 17.
  const float concrete = v_.KJZ == 1 ? 1.75f / (lambda_ + 1.0f) : 0.7f;
  const float vs = tension_ && shear_counts_
                       ? shear_under_tension()
                       : 1000.0f * std::fabs(v_.V) - concrete * (1.5f - beta_t_) * ft_ * real(b_) * real(h0_);
  const float svmax = real(n_) * ast1_ * fyv_ / (0.28f * ft_ * real(b_));
  asv_s_ = 0.0f;
  // Every branch writes the adopted spacing into the book (the book named it only
  // where the shear was ignored).
  if (!shear_counts_) {
    report_ << " 最大箍筋间距Sv=Svmax(ρsv=0.28Ft/Fyv)=" << widened(6, 1, svmax) << "mm" << endl;
    s_calc_ = std::min(st, svmax);
    if (spacing_too_small(s_calc_)) return false;
    s_ = tie_spacing(s_calc_);
    report_ << " 采用的箍筋间距s=" << I(3, s_) << "mm" << endl;
    book_ << "采用的箍筋间距$s=" << I(3, s_) << R"(\ mm$\\[9pt])" << endl;
    float astl = ast1_ * v_.ZETA * fyv_ * ucor_ / (real(s_) * fy_);
    if (astl < astl_min_) {
      report_ << " AstL=" << apart(6, 1, astl, astl_min_) << " <ρtLmin×b×h=" << apart(9, 1, astl_min_, astl) << "mm^2; 取后者"
              << endl;
      astl = astl_min_;
    }
    report_ << " Asv/s=" << widened(9, 3, asv_s_) << "; Ast1/s=" << widened(9, 3, ast1_s_)
            << "mm^2/mm; Astl=" << widened(9, 1, astl) << "mm^2" << endl;
  } else if (vs > 0.0f) {
    // Mended: the shear and the torsion ties are added (the shear was dropped where it
    // needed more ties than the least ratio); the sum is held to the spacing of ρsv,min.
    const float sv = real(n_) * ast1_ * fyv_ * real(h0_) / vs;
    asv_s_ = vs / (fyv_ * real(h0_));
    report_ << " 计算出箍筋间距Sv=" << widened(6, 1, sv) << "mm" << endl;
    s_calc_ = 1.0f / (1.0f / st + 1.0f / sv);
    if (s_calc_ <= svmax) {
      if (spacing_too_small(s_calc_)) return false;
      s_ = tie_spacing(s_calc_);
      report_ << " S=1/(1/St+1/Sv)=" << widened(5, 0, s_calc_) << " 采用的箍筋间距s=" << I(3, s_) << "mm" << endl;
      book_ << "采用的箍筋间距$s=" << I(3, s_) << R"(\ mm$\\[9pt])" << endl;
    } else {
      report_ << " 最大箍筋间距Sv=Svmax(ρsv=0.28Ft/Fyv)=" << widened(6, 1, svmax) << "mm" << endl;
      s_calc_ = svmax;
      if (spacing_too_small(s_calc_)) return false;
      s_ = tie_spacing(s_calc_);
      report_ << " 采用的箍筋间距s=" << I(5, s_) << "mm" << endl;
      book_ << "采用的箍筋间距$s=" << I(3, s_) << R"(\ mm$\\[9pt])" << endl;
    }
  } else {
    // The concrete carries the shear: the torsion ties, within the spacing of ρsv,min.
    report_ << " 最大箍筋间距Sv=Svmax(ρsv=0.28Ft/Fyv)=" << widened(6, 1, svmax) << "mm" << endl;
    s_calc_ = std::min(st, svmax);
    if (spacing_too_small(s_calc_)) return false;
    s_ = tie_spacing(s_calc_);
    report_ << " 采用的箍筋间距s=" << I(5, s_) << "mm" << endl;
    book_ << "采用的箍筋间距$s=" << I(3, s_) << R"(\ mm$\\[9pt])" << endl;
  }
  sigma_ = asv_s_ + 2.0f * ast1_s_;
  return true;
}

// Step 19: the torsion bars after the ties under shear and torsion.
void Design601::bars_after_ties() {
  WDialogPutString(dlg108::kTieLine,
                   squeezed(Line() << "Asv/s=" << widened(9, 3, sigma_) << ";Ast1/s=" << widened(9, 3, ast1_s_)
                                   << ";算出s=" << widened(6, 1, s_calc_) << "mm;采用s=" << I(4, s_) << "mm",
                            4));
  astl_ = torsion_bars(v_.ZETA, ast1_s_, ucor_, fyv_, fy_, {rho_tl_min_, b_, h_, astl_min_});
  WDialogPutString(dlg::kResult3, squeezed(Line() << "抗扭纵向钢筋截面积AstL=" << widened(9, 1, astl_) << "mm^2", 1));
}

// Step 21: the ties and torsion bars of a member under torsion alone (formula 6.4.4-1,
// with 6.4.14 under compression and 6.4.16 under tension).
bool Design601::torsion_alone() {
  float td = 0.0f;
  const float root = 1.2f * std::sqrt(v_.ZETA) * fyv_ * acor_;
  // The formula's numbers with the share of the axial force, its coefficient signed.
  const auto numbers_with_axial_force = [&](const char* coefficient) {
    book_ << R"(\indent$=\frac{)" << widened(7, 2, v_.T) << R"(\times10^6-(0.35\times)" << widened(4, 2, ft_)
          << coefficient << R"(\times\frac{)" << widened(9, 0, n_force_) << "}{" << I(4, b_) << R"(\times)" << I(4, h_)
          << R"(})\times)" << widened(7, 2, wt_ / 1.0e6f) << R"(\times10^6}{1.2\sqrt{)" << widened(3, 1, v_.ZETA)
          << R"(}\times)" << widened(4, 0, fyv_) << R"(\times)" << widened(11, 0, acor_)
          << "}=" << widened(6, 3, ast1_s_) << R"(mm$\\[9pt])" << endl;
  };
  if (v_.N > 0.1f) {
    const float sigma_n = compression_in_torsion();
    td = v_.T * 1.0e6f - (0.35f * ft_ + sigma_n) * wt_;
    ast1_s_ = td / root;
    book_ << R"($\frac{A_{st1}}{s}=\frac{T-(0.35f_t+0.07\frac{N}{bh})W_t}{1.2\sqrt{\zeta}f_{yv}A_{cor}}$\\[9pt])" << endl;
    numbers_with_axial_force("+0.07");
    report_ << " 轴压力N=" << widened(9, 0, n_force_) << ";0.07×N/(Bb×Hb)=" << widened(13, 3, sigma_n) << endl;
  } else if (v_.N < -0.1f) {
    const float sigma_t = 0.2f * n_force_ / (real(b_) * real(h_));
    td = v_.T * 1.0e6f - (0.35f * ft_ - sigma_t) * wt_;
    ast1_s_ = td / root;
    book_ << R"($\frac{A_{st1}}{s}=\frac{T-(0.35f_t-0.2\frac{N}{bh})W_t}{1.2\sqrt{\zeta}f_{yv}A_{cor}}$\\[9pt])" << endl;
    numbers_with_axial_force("-0.2");
    report_ << " 轴拉力ZLJ=" << widened(9, 0, n_force_) << ";0.2×ZLJ/(Bb×Hb)=" << widened(13, 3, sigma_t) << endl;
  } else {
    td = v_.T * 1.0e6f - 0.35f * ft_ * wt_;
    ast1_s_ = td / root;
    book_ << R"($\frac{A_{st1}}{s}=\frac{T-0.35f_tW_t}{1.2\sqrt{\zeta}f_{yv}A_{cor}}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(12, 2, v_.T) << R"(\times10^6-0.35\times)" << widened(4, 2, ft_)
          << R"(\times)" << widened(7, 2, wt_ / 1.0e6f) << R"(\times10^6}{1.2\sqrt{)" << widened(3, 1, v_.ZETA)
          << R"(}\times)" << widened(4, 0, fyv_) << R"(\times)" << widened(11, 0, acor_)
          << "}=" << widened(6, 3, ast1_s_) << R"(mm$\\[9pt])" << endl;
    if (td > 0.0f) {
      const float s = ast1_ / ast1_s_;
      report_ << " 单肢箍Ast1=" << widened(5, 1, ast1_) << "mm^2; 计算出箍筋间距s=" << widened(7, 1, ast1_) << "/"
              << widened(5, 3, ast1_s_) << "=" << widened(6, 1, s) << "mm" << endl;
      book_ << "单肢箍面积$A_{st1}=" << widened(5, 1, ast1_) << R"(mm^2$;\ 计算出箍筋间距$s=)" << widened(7, 1, ast1_)
            << "/" << widened(5, 3, ast1_s_) << "=" << widened(6, 1, s) << R"(mm$\\[9pt])" << endl;
    }
  }
  if (td > 0.0f) {
    const float s = ast1_ / ast1_s_;
    report_ << " Ast1/s=" << widened(7, 4, ast1_s_) << "mm^2/mm; 算出的箍筋间距s=" << widened(5, 1, s) << "mm" << endl;
    s_calc_ = spacing_cap(s);
    if (spacing_too_small(s_calc_)) return false;
    report_ << " 单肢箍面积=" << widened(5, 1, ast1_) << "mm^2" << endl;
    s_ = tie_spacing(s_calc_);
    report_ << " 采用的箍筋间距s=" << I(3, s_) << "mm" << endl;
    book_ << "算出的箍筋间距$s=" << widened(5, 1, ast1_) << "/" << widened(6, 3, ast1_s_) << "=" << widened(5, 1, s)
          << R"(mm$,\ 采用的箍筋间距$s=)" << I(3, s_) << R"(\ mm$\\[9pt])" << endl;
  } else {
    ast1_s_ = 0.0f;
    covered_by_concrete();
    s_calc_ = smax_;
    if (spacing_too_small(s_calc_)) return false;
    report_ << " 单肢箍面积=" << widened(5, 1, ast1_) << "mm^2" << endl;
    s_ = tie_spacing(s_calc_);
    report_ << " 采用的箍筋间距s=" << I(3, s_) << "mm" << endl;
    book_ << "采用的箍筋间距$s=" << I(3, s_) << R"(\ mm$\\[9pt])" << endl;
  }
  astl_ = v_.ZETA * ast1_s_ * fyv_ * ucor_ / fy_;
  report_ << " Astl=ζ×Ast1×Fyv×Ucor/Fys" << endl;
  report_ << " =" << widened(3, 1, v_.ZETA) << "×" << widened(7, 4, ast1_s_) << "×" << widened(4, 0, fyv_) << "×"
          << widened(8, 0, ucor_) << "/" << widened(4, 0, fy_) << "=" << widened(8, 1, astl_) << "mm^2" << endl;
  book_ << R"($A_{stl}=\frac{\zeta A_{st1}f_{yv}u_{cor}}{f_ys}=$)" << endl;
  book_ << R"($\frac{)" << widened(3, 1, v_.ZETA) << R"(\times)" << widened(7, 4, ast1_s_) << R"(\times)"
        << widened(4, 0, fyv_) << R"(\times)" << widened(8, 0, ucor_) << "}{" << widened(4, 0, fy_)
        << "}=" << widened(8, 1, astl_) << R"(mm^2$\\[9pt])" << endl;
  WDialogPutString(dlg108::kTieLine,
                   squeezed(Line() << "Ast1/s=" << widened(6, 4, ast1_s_) << ";算出s=" << widened(6, 1, s_calc_)
                                   << "mm;采用的箍筋间距s=" << I(4, s_) << "mm",
                            2));
  book_ << R"(④验算配筋率\\[9pt])" << endl;
  const float ratio = astl_ / (real(b_) * real(h_));
  if (astl_ < astl_min_) {
    report_ << " AstL=" << apart(6, 1, astl_, astl_min_) << " <ρtLmin×b×h=" << apart(9, 1, astl_min_, astl_) << "mm^2; 取后者"
            << endl;
    book_ << R"(受扭纵筋配筋率$\frac{A_{stl}}{bh}=\frac{)" << widened(7, 1, astl_) << "}{" << I(4, b_) << R"(\times)"
          << I(4, h_) << "}=" << widened(7, 5, ratio) << R"(<\rho_{tl,min}$\\[9pt])" << endl;
    astl_ = astl_min_;
    book_ << R"(取$\rho_{tl}=\rho_{tl,min}$,\ 即取$A_{stl}=)" << widened(7, 1, astl_) << R"(mm^2$\\[9pt])" << endl;
  } else {
    book_ << R"(受扭纵筋配筋率$\frac{A_{stl}}{bh}=\frac{)" << widened(7, 1, astl_) << "}{" << I(4, b_) << R"(\times)"
          << I(4, h_) << "}=" << widened(7, 5, ratio) << R"(\geq\rho_{tl,min}$\\[9pt])" << endl;
  }
  // Mended: the line showed two legs and "≥" without a comparison.
  const float rho_sv = real(n_) * ast1_ / (real(b_) * real(s_));
  book_ << R"(剪扭箍筋配筋率$\rho_{sv}=\frac{nA_{st1}}{bs}=\frac{)" << I(1, n_) << R"(\times)" << widened(5, 1, ast1_)
        << "}{" << I(4, b_) << R"(\times)" << I(3, s_) << "}=" << widened(7, 5, rho_sv)
        << (tie_ratio_against_least(n_, ast1_, b_, s_, ft_, fyv_) >= 0 ? R"(\geq\rho_{sv,min}$\\[9pt])"
                                                                      : R"(<\rho_{sv,min}$\\[9pt])")
        << endl;
  report_ << " 抗扭纵向钢筋截面积AstL=" << widened(9, 1, astl_) << "mm^2" << endl;
  WDialogPutString(dlg::kResult3, squeezed(Line() << "抗扭纵向钢筋截面积AstL=" << widened(9, 1, astl_) << "mm^2", 1));
  return true;
}

// Step 22: the verdicts on the tie ratio and the torsion-bar ratio.
void Design601::ratio_verdicts() {
  const float rho_sv = real(n_) * ast1_ / (real(s_) * real(b_));
  const int against_least = tie_ratio_against_least(n_, ast1_, b_, s_, ft_, fyv_);
  if (against_least < 0) {
    report_ << " 错误！ρsv=" << widened(6, 3, 100.0f * rho_sv) << "%;ρsv,min=" << widened(6, 3, 100.0f * rho_sv_min_)
            << "%,不满足配箍率要求!" << endl;
    WDialogPutString(dlg::kResult3, squeezed(Line() << "错误！ρsv=" << widened(5, 3, 100.0f * rho_sv) << "%;ρsv,min="
                                                    << widened(5, 3, 100.0f * rho_sv_min_) << "%,不满足配箍率要求!",
                                             0));
  } else {
    const char* above = tie_ratio_sign(against_least, 100.0f * rho_sv, 100.0f * rho_sv_min_);
    report_ << " ρsv=" << widened(6, 3, 100.0f * rho_sv) << above << widened(6, 3, 100.0f * rho_sv_min_)
            << "%,满足配箍率要求!" << endl;
    WDialogPutString(dlg::kResult3, squeezed(Line() << "ρsv=" << widened(5, 3, 100.0f * rho_sv) << above
                                                    << widened(5, 3, 100.0f * rho_sv_min_) << "%,满足配箍率要求!",
                                             0));
  }
  const float rho_tl = astl_ / (real(b_) * real(h_));
  if (rho_tl <= rho_tl_min_) {
    astl_ = rho_tl_min_ * real(b_) * real(h_);
    report_ << " 取AstL=ρtL,min×b×h=" << widened(6, 1, astl_) << "mm^2,ρtL,min=" << widened(6, 3, 100.0f * rho_tl_min_)
            << "%" << endl;
    WDialogPutString(dlg108::kBarLine, squeezed(Line() << "取AstL=ρtL,min×b×h=" << widened(6, 1, astl_)
                                                       << "mm^2,ρtL,min=" << widened(5, 3, 100.0f * rho_tl_min_) << "%",
                                                0));
  } else {
    const char* tl_sign = print_alike(3, 100.0f * rho_tl, 100.0f * rho_tl_min_) ? "%≥ρtL,min=" : "%＞ρtL,min=";
    report_ << " ρtL=" << widened(6, 3, 100.0f * rho_tl) << tl_sign << widened(6, 3, 100.0f * rho_tl_min_)
            << "%,满足配筋率要求!" << endl;
    WDialogPutString(dlg108::kBarLine,
                     squeezed(Line() << "AstL=" << widened(7, 1, astl_) << "mm^2,ρtL=" << widened(5, 3, 100.0f * rho_tl)
                                     << tl_sign << widened(5, 3, 100.0f * rho_tl_min_) << "%,满足要求!",
                              2));
  }
}

// Step 23: the bending steel of a singly reinforced section (formulas 6.2.10-1 and
// 6.2.10-2) and the steel of its tension face, bending bars and torsion bars together
// (6.4.13).
bool Design601::bending_steel() {
  book_ << R"(抗弯纵向钢筋计算\\[9pt])" << endl;
  // Mended: a negative moment was designed with its sign (a negative As); it is
  // designed by its magnitude for the top face, which the book and the report name.
  const float moment = std::fabs(v_.M);
  if (v_.M < 0.0f) {
    book_ << R"(弯矩为负值,\ 截面上侧受拉\\[9pt])" << endl;
    report_ << " M<0, 截面上侧受拉" << endl;
  }
  const float alpha_s = moment * 1.0e6f / (m_.alpha1 * fc_ * real(b_) * real(h0_) * real(h0_));
  book_ << R"(截面弹塑性抵抗矩系数，$\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}$)" << endl;
  if (v_.ICS > 50) {
    book_ << R"($=\frac{)" << widened(9, 2, moment) << R"(\times10^6}{)" << widened(5, 3, m_.alpha1) << R"(\times)"
          << widened(4, 1, fc_) << R"(\times)" << I(4, b_) << R"(\times)" << I(4, h0_)
          << "^2}=" << widened(8, 3, alpha_s) << R"($\\[9pt])" << endl;
  } else {
    book_ << R"($=\frac{)" << widened(9, 2, moment) << R"(\times10^6}{1\times)" << widened(4, 1, fc_) << R"(\times)"
          << I(4, b_) << R"(\times)" << I(4, h0_) << "^2}=" << widened(8, 3, alpha_s) << R"($\\[9pt])" << endl;
  }
  const float alpha_smax = m_.alpha_smax;
  const float xib = m_.xib;
  if (alpha_s > alpha_smax) {
    over_reinforced(v_.IA);
    return false;
  }
  const float xi = 1.0f - std::sqrt(1.0f - 2.0f * alpha_s);
  const float as_bending = m_.alpha1 * xi * fc_ * real(b_) * real(h0_) / fy_;
  book_ << R"(相对界限受压区高度，$\xi=1-\sqrt{1-2\alpha_s}=)" << widened(6, 3, xi) << R"(<\xi_b=)"
        << widened(5, 3, xib) << R"($\\[9pt])" << endl;
  book_ << R"(受拉钢筋截面积\\[9pt])" << endl;
  if (v_.ICS > 50) {
    book_ << R"($A_s=\alpha_1\xi bh_0f_c/f_y=)" << widened(5, 3, m_.alpha1) << R"(\times)" << widened(5, 3, xi)
          << R"(\times)" << I(4, b_) << R"(\times)" << I(4, h0_) << R"(\times)" << widened(4, 1, fc_) << "/"
          << widened(4, 0, fy_) << "=" << widened(7, 1, as_bending) << R"(mm^2$\\[9pt])" << endl;
  } else {
    book_ << R"($A_s=\alpha_1\xi bh_0f_c/f_y=1.0\times)" << widened(5, 3, xi) << R"(\times)" << I(4, b_) << R"(\times)"
          << I(4, h0_) << R"(\times)" << widened(4, 1, fc_) << "/" << widened(4, 0, fy_) << "="
          << widened(7, 1, as_bending) << R"(mm^2$\\[9pt])" << endl;
  }
  const float as = bending_steel_at_least(as_bending, ft_, fy_, real(b_) * real(h_),
                                          Line() << I(4, b_) << "×" << I(4, h_),
                                          Line() << I(4, b_) << R"(\times)" << I(4, h_));
  const float aside = as + share_ * astl_;
  report_ << " 总抗扭纵筋面积=" << widened(8, 1, astl_) << "mm^2" << endl;
  book_ << "总抗扭纵筋面积=" << widened(8, 1, astl_) << R"($mm^2$\\[9pt])" << endl;
  book_ << "截面受拉边纵筋面积$=" << widened(8, 1, as) << "+" << widened(5, 3, share_) << R"(\times)"
        << widened(8, 1, astl_) << "=" << widened(8, 1, aside) << R"(mm^2$\\[9pt])" << endl;
  report_ << " αs=" << widened(6, 3, alpha_s) << "; αsmax=" << widened(6, 3, alpha_smax) << ";ξb=" << widened(6, 3, xib)
          << endl;
  const float rho = 100.0f * as / (real(b_) * real(h0_));
  report_ << " 抗弯纵筋As=" << widened(7, 1, as) << "mm^2;α1=" << widened(5, 3, m_.alpha1) << ";ξ=" << widened(6, 3, xi)
          << "; ρ=" << widened(5, 3, rho) << "%" << endl;
  WDialogPutString(dlg108::kBarLine, squeezed(Line() << "抗弯纵筋As=" << widened(7, 1, as) << "mm^2;ξ="
                                                     << widened(5, 3, xi) << ";ρ=" << widened(5, 3, rho) << "%",
                                              1));
  report_ << " 截面受拉边纵筋面积=" << widened(8, 1, aside) << " mm^2" << endl;
  return true;
}

// The covers of the bars (GB 50010 8.2.1-1), before the design: where one falls short of
// its bar the design stops with the c and the a that the bars need, in the first result
// line.
// Mended: a moment beyond the singly reinforced section stopped the design only once the
// covers were mended (601, b = h = 61, M −99990.63: "应c≥12mm,a≥16mm", and at those
// "ξ＞ξb"); it is said with the covers, αs taken at the a and the section named.
// Mended: the section named with the cover was short of the section limit (b = h = 61,
// ties φ16, T 1: "b≥110mm,h≥105mm", where V/(b h0) + T/(0.8 Wt) = 3.03 > 0.25 fc = 2.98);
// b and h named grow together, a millimetre at a time, until it holds.
// Mended: a section that held the bars was not held to the section limit at all, and the
// cover stop hid it (b 152, h 366, c 30, a 1, T 20, V 100: "应c≥12mm,a≥17mm", and at those
// "V/(b×h0)+T/(0.8×Wt)>0.25βc×Fc"); the section named meets it (and hw/b ≤ 6) at the a
// named, or the a given where larger, wherever the cover stops the design.
bool Design601::covers_met() {
  if (covers_hold(v_.IC, v_.IA, h_, v_.IDG)) return true;
  const CoverNeeds need = named_at_its_depth();
  const int a = std::max(v_.IA, need.a);
  const std::string unmet = covers_unmet(v_.IC, v_.IA, h_, v_.IDG, {.b = b_}, need);
  WDialogPutString(dlg::kResult, squeezed(unmet, 0));
  WDialogPutString(dlg::kResult2, " ");
  stop(" ");
  if (std::fabs(v_.M) > 0.1f) {
    const int b = std::max(b_, need.b);
    const int h0 = std::max(h_, need.h) - a;
    const float alpha_s = std::fabs(v_.M) * 1.0e6f / (m_.alpha1 * fc_ * real(b) * real(h0) * real(h0));
    if (alpha_s > m_.alpha_smax) over_reinforced(a);
  }
  return false;
}

// The section that a stop names with the c and the a of the bars (named_at_its_depth of the
// family's steps): its `a` is the a named. `bars` as section_named takes it.
CoverNeeds Design601::named_at_its_depth(bool bars) const {
  int depth = h_, idg = v_.IDG;
  CoverNeeds need = zoq::named_at_its_depth(b_, h_, idg, depth, [&](int d, int ties, int b_from, int h_from) {
    return section_named(d, ties, b_from, h_from, bars);
  });
  need.a = cover_a_named(v_.IC, depth, idg);
  return need;
}

// The section that a cover stop names, its bars' least diameter that of a section `depth`
// deep and its ties `idg`: the b and h that hold two bars on each face at the c named
// (cover_needs), from `b_from` × `h_from` up, grown together a millimetre at a time until
// the section limit holds (6.4.1, hw/b ≤ 6 with it) at either a that the remedy leaves: the
// a given where it meets the a named (a user keeps it), the a named where not (the least
// typed). hw/b is greatest at the lesser a, V/(b h0) at the greater: k is taken at the one,
// the stresses at the other. At most 9999 tries, the largest side the dialog takes; where
// none holds, the section of the cover's bars alone. Without `bars`, from `b_from` ×
// `h_from` alone (the section limit at the a of bars that the covers hold).
// Mended: b and h grew together only as far as 800 mm with ties below 8 mm, and where none
// held there the section of the bars alone was named, short of hw/b ≤ 6 or of the section
// limit (b 61, h 500, c 5, T 120, V 400: "应c≥12mm,a≥17mm,b≥74mm", and at b 74 "截面尺寸不
// 符合hw/b不大于6的条件！", at b 81 the section limit); deeper than 800 mm the ties of 8 mm that
// the read-back asks are named with the section (ties_for_depth).
CoverNeeds Design601::section_named(int depth, int idg, int b_from, int h_from, bool bars) const {
  CoverNeeds need = cover_needs(depth, idg, v_.IC);
  const CoverNeeds least = need;
  const int a_least = cover_a_named(v_.IC, depth, idg);
  const int a_kept = std::max(v_.IA, a_least);
  need.b = bars ? std::max(b_from, need.b) : b_from;
  need.h = bars ? std::max(h_from, need.h) : h_from;
  const float vn = 1000.0f * std::fabs(v_.V);
  const auto holds = [&](int b, int h) {
    const SectionStress s = section_stress(vn, v_.T, b, h - a_kept, rectangle_wt(b, h));
    return s.v + s.t <= section_k(real(h - a_least) / real(b)) * m_.betac * fc_;
  };
  while (need.b < 9999 && need.h < 9999 && !holds(need.b, need.h)) {
    ++need.b;
    ++need.h;
  }
  if (!holds(need.b, need.h)) {
    need.b = bars ? std::max(b_, least.b) : b_;
    need.h = bars ? std::max(h_, least.h) : h_;
  }
  return need;
}

// Mended: where the design gives AstL and As and chooses no bars, the a that h0 was taken
// with was not held to the bars at all (b 152, h 366, a 17, c 30, T 5, V 20: h0 = 349,
// while bars of at least 10 mm stand 30 + 5 = 35 mm in, h0 overstated by 18 mm); where
// bars of the least diameter lie beyond a, the design stops with the a that they need,
// as the bars chosen within 6.4.2 are said to.
// Mended: a moment beyond the singly reinforced section at the a that the bars need was
// said only once that a was typed (b 600, h 70, c 30, a 30, T 0.6, M 9: "需a≥34mm", and at a
// 34 "ξ＞ξb", which held at a 30 as well); it is said with the stop, αs taken at that a.
// Mended: the a that the bars need was named alone where the section limit failed at it, as
// a 17 held it (b 400, h 366, c 20, φ10, T 1, V 400: at a 25, h0 341, the limit fails); the
// section that holds it there is named with it (named_at_its_depth from the section given,
// whose a is c + d/2 here, the covers holding).
bool Design601::bars_within_a() {
  const BarRoom room{b_, h_, v_.IC, v_.IA};
  if (least_bars_within_a(room)) return true;
  CoverNeeds need = named_at_its_depth(false);
  const std::string unmet = least_bars_beyond_a(room, need);
  stop(unmet);
  if (std::fabs(v_.M) > 0.1f) {
    const float h0 = real(std::max(h_, need.h) - need.a);
    const float alpha_s = std::fabs(v_.M) * 1.0e6f / (m_.alpha1 * fc_ * real(std::max(b_, need.b)) * h0 * h0);
    if (h0 <= 0.0f || alpha_s > m_.alpha_smax) over_reinforced(need.a, unmet);
  }
  return false;
}

// αs beyond αs,max, a stop: the section or a doubly reinforced beam asked; `text_1028` the
// text of a stop said with it.
void Design601::over_reinforced(int a, const std::string& text_1028) {
  const std::string words = beyond_section_words(v_.M, m_, a, v_.IDG, 9999, 9999);
  report_ << " ξ＞ξb, " << words << endl;
  // Mended: the stop wrote no line into the book.
  book_ << R"($\alpha_s>\alpha_{s,max}=)" << widened(5, 3, m_.alpha_smax) << R"($,\ $\xi>\xi_b$,\ )" << words
        << R"(\\[9pt])" << endl;
  stop(text_1028);
  // Mended: the result lines were left blank; the stop is said there, as 603 says it.
  WDialogPutString(dlg::kResult3, squeezed("ξ＞ξb, " + words, 0));
}

// Step 24, a stop: field 1028 gets the stop's text (or a blank), 1049 and 1050 blanks.
void Design601::stop(const std::string& text_1028) {
  WDialogPutString(dlg108::kTieLine, squeezed(text_1028, 0));
  WDialogPutString(dlg::kResult3, " ");
  WDialogPutString(dlg108::kBarLine, " ");
}

void Design601::run() {
  b_ = v_.IB;
  h_ = v_.IH;
  h0_ = v_.IH - v_.IA;
  n_ = v_.JZS;
  m_ = torsion_materials(v_.ICS, v_.ISS, v_.JSS);
  fc_ = m_.fc;
  ft_ = m_.ft;
  fy_ = m_.fy;
  fyv_ = m_.fyv;
  shear_above_table_ = 1000.0f * std::fabs(v_.V) > 0.7f * ft_ * real(b_) * real(h0_);
  tension_ = v_.N < -0.1f;
  n_shear_ = 1000.0f * std::fabs(v_.N);
  bar_count();
  report_head();
  book_head();
  if (!covers_met()) return finish_files();
  core();
  plastic_resistance();
  axial_cap();
  ast1_ = FASGJ(v_.IDG);
  minimum_ratios();
  thresholds();
  if (below_threshold()) return finish_files();
  torsion_governs();
  if (!height_ratio() || !section_limit()) return finish_files();
  if (construction_check()) {
    detailing_only();
    // Mended: a moment was left without bending steel on this path.
    if (std::fabs(v_.M) > 0.1f) {
      if (!bars_within_a()) return finish_files();
      // Mended: the bending steel took field 1050 from the least torsion bars and the
      // tie spacing, which only the brief report then showed; with a moment the two
      // verdicts share field 1028 and the torsion result moves to 1049.
      WDialogPutString(dlg108::kTieLine, squeezed("满足砼规6.4.2条, 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋", 0));
      WDialogPutString(dlg::kResult3, squeezed(detailing_result(), 0));
      bending_steel();
    }
    return finish_files();
  }
  if (v_.V >= 0.1f) {
    beta_t();
    const bool designed = std::fabs(v_.N) <= 0.1f ? ties_without_axial_force() : ties_with_axial_force();
    if (!designed) return finish_files();
    bars_after_ties();
  } else {
    book_ << R"(③抗扭钢筋计算\\[9pt])" << endl;
    // Mended: with a moment the torsion bars lacked fyv/fy and the axial force was
    // left out; every member under torsion alone takes the same formulas.
    if (!torsion_alone()) return finish_files();
  }
  // after the ties, whose own stops (a spacing below 10 mm) do not hang on a
  if (!bars_within_a()) return finish_files();
  if (std::fabs(v_.M) < 0.1f) {
    ratio_verdicts();
  } else if (std::fabs(v_.M) > 0.1f) {
    bending_steel();
  }
  finish_files();
}

}  // namespace

void ZOQTORS(const DtVars& v) { Design601(v).run(); }

}  // namespace zoq

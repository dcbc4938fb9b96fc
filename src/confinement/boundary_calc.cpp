// Module 1102, the calculation CHARAW: the confined zone, the core, the volumes of the
// hoop and of the bar groups ② to ⑤, ρv and λv of a constrained boundary element
// (GB 50010 11.7.18, JGJ 3 7.2.15), or the shaded zone of a constructional one with its
// least steel (GB 50010 11.7.19, JGJ 3 7.2.16).
#include <algorithm>
#include <string>

#include "book/texheader.h"
#include "book/texwall.h"
#include "confinement/boundary.h"
#include "confinement/confinement_terms.h"
#include "kernel/compaction.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/boundary_bars.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {
namespace {

const char* shape_name(int kbw) {
  if (kbw == 2) return "翼墙";
  if (kbw == 3) return "转角墙";
  return "暗柱";
}

class Charaw1102 {
 public:
  explicit Charaw1102(const CharwVars& v) : v_(v) {}
  void run();

 private:
  void input_lines();
  bool hidden_column();
  bool flange_wall();
  bool corner_wall();
  bool core_accepted();
  float ratio_of_groups(float s) const;
  void four_groups_lines();
  void five_groups_book_line();
  void stop(const char* text);
  void credit_horizontal_bars();
  void constrained_end();
  void spacing_reminder();
  void least_bars(float ac, bool constrained);
  void least_bars_of(BoundaryZone zone, const char* part, float ac);
  void constructional();
  void wall_rules();
  void put_result(const std::string& text);

  const CharwVars& v_;
  Unit& report_ = brief_report();
  Unit& book_ = calc_book();
  float fc_ = 0, fyv_ = 0, d_ = 0, dt_ = 0, asg_ = 0, asl_ = 0;
  int lw_ = 0, lf_ = 0;
  float acor_ = 0, vs1_ = 0, vs2_ = 0, vs3_ = 0, vs4_ = 0, vs5_ = 0, rho_ = 0;
  // 2c − d and c − d/2 as the lines print them.
  float twice_c_less_d_ = 0, c_less_half_d_ = 0;
  std::string missed_;  // the words of the result line for the wall's rules not met
};

void Charaw1102::run() {
  fc_ = confinement_fc(v_.ICS);
  fyv_ = confinement_fyv(v_.ISS);
  d_ = v_.ID == 7 ? 6.5f : real(v_.ID);
  dt_ = v_.IDL == 7 ? 6.5f : real(v_.IDL);
  asg_ = 0.7854f * d_ * d_;
  asl_ = 0.7854f * dt_ * dt_;
  twice_c_less_d_ = real(2 * v_.IA) - d_;
  c_less_half_d_ = real(v_.IA) - d_ / 2.0f;
  TEXHEADR(1102, "zoq1102.pdf", "墙边缘构件配箍值");
  TEXFSTRIPW(strip_of(v_));
  book_ << R"( \ \\[9pt])" << endl;
  book_ << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  // Mended: a type or a shape that the dialog does not offer wrote nothing between the
  // input lines and the end; it says so.
  if ((v_.KTYPE != 1 && v_.KTYPE != 2) || v_.KBW < 1 || v_.KBW > 3) {
    stop("边缘构件的类型或部位不在可算之列，不能计算");
    return;
  }
  input_lines();
  wall_rules();
  if (v_.KTYPE == 2) {
    constructional();
    return;
  }
  const bool computed = v_.KBW == 2 ? flange_wall() : v_.KBW == 3 ? corner_wall() : hidden_column();
  if (computed) constrained_end();
}

// Mended: a core of no area (a cover of half the wall or more, a flange wall without its
// flange) gave a negative or infinite ρv; the read-back refuses such values, and a
// calculation that meets them all the same stops here.
bool Charaw1102::core_accepted() {
  if (acor_ > 0.0f) return true;
  stop("核心区面积Acor不大于0，不能计算");
  return false;
}

// GB 50010 11.7.12-1 and 11.7.15: a boundary element is a seismic wall's, whose
// thickness is at least 140 mm at every grade ("不应小于"; 160 mm at grades one and two,
// 200 mm in their strengthened part, which the dialog does not take: a reminder), and
// whose horizontal and vertical distributed bars are at least 8 mm ("不应小于"); the
// horizontal bars form a constrained element's outer hoop (a constructional element
// does not use them). What is not met is said in both files and the result line.
// Mended: a wall of 120 mm and bars of 6 mm were taken without a word (ρv 0.101 %).
void Charaw1102::wall_rules() {
  if (v_.IB < 140) {
    report_ << " 墙厚bw=" << I(4, v_.IB) << "mm<140mm，不满足混凝土规范11.7.12条(剪力墙墙厚不应小于140mm)" << endl;
    book_ << "墙厚$b_w=" << I(4, v_.IB) << R"(mm<140mm$，不满足混凝土规范11.7.12条(剪力墙墙厚不应小于140mm)\\[9pt])" << endl;
    missed_ = "墙厚不满足11.7.12条";
  } else if (v_.IB < 200) {
    const char* rule = v_.IB < 160 ? "一、二级抗震等级剪力墙墙厚至少160mm，底部加强部位至少200mm"
                                   : "一、二级抗震等级剪力墙底部加强部位墙厚至少200mm";
    report_ << " 提示：墙厚bw=" << I(4, v_.IB) << "mm，据混凝土规范11.7.12条，" << rule << endl;
    book_ << "提示：墙厚$b_w=" << I(4, v_.IB) << "mm$，据混凝土规范11.7.12条，" << rule << R"(\\[9pt])" << endl;
  }
  if (v_.KTYPE == 1 && d_ < 8.0f) {
    report_ << " 墙水平筋直径d=" << F(4, 1, d_) << "mm<8mm，不满足混凝土规范11.7.15条(剪力墙分布钢筋直径不应小于8mm)" << endl;
    book_ << "墙水平筋直径$d=" << F(4, 1, d_)
          << R"(mm<8mm$，不满足混凝土规范11.7.15条(剪力墙分布钢筋直径不应小于8mm)\\[9pt])" << endl;
    missed_ += std::string(missed_.empty() ? "" : ";") + "墙水平筋直径不满足11.7.15条";
  }
}

// The result into 1025, with the words of the wall's rules not met after it.
void Charaw1102::put_result(const std::string& text) {
  const std::string line = squeezed(text, 2);
  WDialogPutString(dlg::kResult, missed_.empty() ? line : fixed(std::string(rtrim(line)) + ";" + missed_, 95));
}

// ρv of the flange and the corner wall: the hoop and the four groups in one layer.
float Charaw1102::ratio_of_groups(float s) const {
  return (vs1_ + real(v_.I2) * vs2_ + real(v_.I3) * vs3_ + real(v_.I4) * vs4_ + real(v_.I5) * vs5_) / (acor_ * s);
}

// The ρv lines of a flange or corner wall without bars ⑤, in both files.
void Charaw1102::four_groups_lines() {
  book_ << R"($\rho_v=\frac{\Sigma V_{si}}{A_{cor}s}=\frac{)" << F(9, 1, vs1_) << "+" << I(1, v_.I2) << R"(\times)"
        << F(9, 1, vs2_) << "+" << I(1, v_.I3) << R"(\times)" << F(9, 1, vs3_) << "+" << I(1, v_.I4) << R"(\times)"
        << F(9, 1, vs4_) << "}{" << F(12, 0, acor_) << R"(\times)" << I(3, v_.JSJ) << "}=" << F(9, 5, rho_)
        << R"($\\[9pt])" << endl;
  report_ << " ρv=ΣVsi/(Acor×s)=(" << F(9, 1, vs1_) << "+" << I(1, v_.I2) << "×" << F(9, 1, vs2_) << "+"
          << I(1, v_.I3) << "×" << F(9, 1, vs3_) << "+" << I(1, v_.I4) << "×" << F(9, 1, vs4_) << ")/("
          << F(12, 0, acor_) << "×" << I(3, v_.JSJ) << ")=" << F(9, 5, rho_) << endl;
}

// The book's line of ρv with bars ⑤.
void Charaw1102::five_groups_book_line() {
  book_ << R"(\indent$=\frac{)" << F(9, 1, vs1_) << "+" << I(1, v_.I2) << R"(\times)" << F(9, 1, vs2_) << "+"
        << I(1, v_.I3) << R"(\times)" << F(9, 1, vs3_) << "+" << I(1, v_.I4) << R"(\times)" << F(9, 1, vs4_) << "+"
        << I(1, v_.I5) << R"(\times)" << F(9, 1, vs5_) << "}{" << F(12, 0, acor_) << R"(\times)" << I(3, v_.JSJ)
        << "}=" << F(9, 5, rho_) << R"($\\[9pt])" << endl;
}

// A line in both files and in 1025, both files closed.
void Charaw1102::stop(const char* text) {
  report_ << " " << text << endl;
  book_ << text << R"(\\[9pt])" << endl;
  WDialogPutString(dlg::kResult, text);
  finish_files();
}

void Charaw1102::input_lines() {
  const int bw = v_.IB, bf = v_.IH, lc = v_.LC;
  if (v_.KTYPE == 2) {
    book_ << "剪力墙构造边缘构件：" << shape_name(v_.KBW) << R"(\\[9pt])" << endl;
    if (v_.KBW == 1) {
      report_ << " 剪力墙构造边缘构件：暗柱；墙厚Bw=" << I(5, bw) << "mm" << endl;
      book_ << "墙厚$b_w=" << I(5, bw) << R"(mm$,\ )" << endl;
    } else {
      report_ << " 剪力墙构造边缘构件：" << shape_name(v_.KBW) << "；墙厚Bw=" << I(5, bw) << "mm, 翼墙厚Bf=" << I(5, bf)
              << "mm" << endl;
      book_ << "墙厚$b_w=" << I(5, bw) << R"(mm$,\ 翼墙厚$b_f=)" << I(5, bf) << R"(mm$,\ )" << endl;
    }
    if (v_.KG == 1) {
      book_ << R"(按高规7.2.16条计算。\\[9pt])" << endl;
      report_ << " 按高规7.2.16条计算。" << endl;
    } else {
      book_ << R"(按混凝土规范11.7.19条计算。\\[9pt])" << endl;
      report_ << " 按混凝土规范11.7.19条计算。" << endl;
    }
  } else {
    if (v_.KBW == 1) {
      book_ << "剪力墙约束边缘构件：暗柱, $L_c=" << I(5, lc) << R"(mm$\\[9pt])" << endl;
      report_ << " 剪力墙约束边缘构件：暗柱, Lc=" << I(5, lc) << " mm" << endl;
    } else {
      book_ << "剪力墙约束边缘构件：" << shape_name(v_.KBW) << R"(\\[9pt])" << endl;
      report_ << " 剪力墙约束边缘构件：" << shape_name(v_.KBW) << endl;
    }
    book_ << "墙厚$b_w=" << I(5, bw) << R"(mm$,\ 翼墙厚$b_f=)" << I(5, bf) << R"(mm$,\ 约束边缘构件长$l_c=)" << I(4, lc)
          << R"(mm$\\[9pt])" << endl;
    report_ << " 墙厚Bw=" << I(5, bw) << "mm, 翼墙厚Bf=" << I(5, bf) << "mm, 约束边缘构件长Lc=" << I(4, lc) << "mm" << endl;
    book_ << "混凝土C" << I(2, v_.ICS) << R"(,\ 钢筋)" << I(3, v_.ISS) << R"(MPa,\ 墙水平筋直径$d=)" << F(4, 1, d_)
          << R"(mm$,\ 拉筋直径$d=)" << F(4, 1, dt_) << R"(mm$\\[9pt])" << endl;
    report_ << " 混凝土C" << I(2, v_.ICS) << ", 钢筋" << I(3, v_.ISS) << "MPa, 墙水平筋直径d=" << F(4, 1, d_)
            << "mm, 拉筋直径d=" << F(4, 1, dt_) << "mm" << endl;
    book_ << "②筋" << I(2, v_.I2) << R"(根,\ ③筋)" << I(2, v_.I3) << R"(根,\ ④筋)" << I(2, v_.I4) << R"(根,\ ⑤筋)"
          << I(2, v_.I5) << R"(根,\ 纵筋保护层厚$c=)" << I(3, v_.IA) << R"(mm$,\ 水平筋间距=)" << I(3, v_.JSJ)
          << R"(mm\\[9pt])" << endl;
    report_ << " ②筋" << I(2, v_.I2) << "根, ③筋" << I(2, v_.I3) << "根, ④筋" << I(2, v_.I4) << "根, ⑤筋"
            << I(2, v_.I5) << "根, 纵筋保护层厚c=" << I(3, v_.IA) << "mm, 水平筋间距=" << I(3, v_.JSJ) << "mm" << endl;
  }
  report_ << " 箍筋直径d=" << F(4, 1, d_) << "," << F(4, 1, dt_) << "mm;箍筋间距s=" << I(4, v_.JSJ)
          << "mm;箍筋肢数：b边=" << I(2, v_.I2) << " ; h边=" << I(2, v_.I3) << endl;
  report_ << " 混凝土强度等级C" << I(2, v_.ICS) << "; Fc=" << F(4, 1, fc_) << "; 箍筋设计强度 Fyv=" << F(5, 0, fyv_)
          << " N/mm^2" << endl;
  book_ << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

bool Charaw1102::hidden_column() {
  const int bw = v_.IB, c = v_.IA, lc = v_.LC;
  lw_ = std::max({lc / 2, bw, 400});
  acor_ = real(lw_ - c) * real(bw - 2 * c);
  if (!core_accepted()) return false;
  const float s = real(v_.JSJ);
  book_ << "$l_w=max(l_c/2,400,b_w)=max(" << I(4, lc) << R"(/2,\ 400,\ )" << I(4, bw) << ")=" << I(4, lw_)
        << R"(mm$\\[9pt])" << endl;
  report_ << " Lw=max(Lc/2,400,Bw)=max(" << I(4, lc) << "/2, 400, " << I(4, bw) << ")=" << I(4, lw_) << "mm" << endl;
  book_ << R"($A_{cor}=(l_w-c)\times(b_w-2c)=()" << I(4, lw_) << "-" << I(2, c) << R"()\times()" << I(4, bw) << "-"
        << I(2, 2 * c) << ")=" << F(12, 0, acor_) << R"(mm^2$\\[9pt])" << endl;
  report_ << " Acor=(Lw-c)×(Bw-2c)=(" << I(4, lw_) << "-" << I(2, c) << ")×(" << I(4, bw) << "-2×" << I(2, c) << ")="
          << F(12, 0, acor_) << "mm^2" << endl;
  book_ << R"(外围箍筋体积和各编号拉筋体积分别为：\\[9pt])" << endl;
  report_ << " 外围箍筋体积和各编号拉筋体积分别为：" << endl;
  const float across = real(bw - 2 * c) + d_;
  const float along = real(lw_ - c) + d_ / 2.0f;
  vs1_ = asg_ * 2.0f * (across + along);
  book_ << R"($V_{s1}=A_{sg}\times2\times[(b_w-2c+d)+(l_w-c+d/2)]$\\[9pt])" << endl;
  report_ << " Vs1=Asg×2×[(Bw-2c+d)+(Lw-c+d/2)]" << endl;
  book_ << R"(\indent$=)" << F(6, 1, asg_) << R"(\times2\times[()" << I(4, bw) << "-" << F(4, 1, twice_c_less_d_) << ")+("
        << I(4, lw_) << "-" << F(4, 1, c_less_half_d_) << ")]=" << F(9, 1, vs1_) << R"(mm^2$\\[9pt])" << endl;
  report_ << " =" << F(6, 1, asg_) << "×2×[(" << I(4, bw) << "-" << F(4, 1, twice_c_less_d_) << ")+(" << I(4, lw_) << "-"
          << F(4, 1, c_less_half_d_) << ")]=" << F(9, 1, vs1_) << "mm^2" << endl;
  report_ << " 剪力墙约束边缘构件：暗柱，阴影区长度=" << I(5, lw_) << " mm" << endl;
  if (v_.I2 > 0) {
    vs2_ = asl_ * across;
    book_ << R"($V_{s2}=A_{sl}\times(b_w-2c+d)=)" << F(5, 1, asl_) << R"(\times()" << I(4, bw) << "-"
          << F(4, 1, twice_c_less_d_) << ")=" << F(9, 1, vs2_) << R"(mm^2$\\[9pt])" << endl;
    report_ << " Vs2=Asl×(Bw-2c+d)=" << F(5, 1, asl_) << "×(" << I(4, bw) << "-" << F(4, 1, twice_c_less_d_) << ")="
            << F(9, 1, vs2_) << "mm^2" << endl;
  }
  if (v_.I3 > 0) {
    vs3_ = asl_ * along;
    book_ << R"($V_{s3}=A_{sl}\times(l_w-c+d/2)=)" << F(5, 1, asl_) << R"(\times()" << I(4, lw_) << "-"
          << F(4, 0, c_less_half_d_) << ")=" << F(9, 1, vs3_) << R"(mm^2$\\[9pt])" << endl;
    report_ << " Vs3=Asl×(Lw-c+d/2)=" << F(5, 1, asl_) << "×(" << I(4, lw_) << "-" << F(4, 1, c_less_half_d_) << ")="
            << F(9, 1, vs3_) << "mm^2" << endl;
  }
  report_ << " Asg=" << F(6, 1, asg_) << ", Asl=" << F(6, 1, asl_) << "mm^2; i2=" << I(1, v_.I2) << "; i3=" << I(1, v_.I3)
          << endl;
  rho_ = (vs1_ + real(v_.I2) * vs2_ + real(v_.I3) * vs3_) / (acor_ * s);
  book_ << R"($\rho_v=\frac{\Sigma V_{si}}{A_{cor}s}=\frac{)" << F(9, 1, vs1_) << "+" << I(1, v_.I2) << R"(\times)"
        << F(9, 1, vs2_) << "+" << I(1, v_.I3) << R"(\times)" << F(9, 1, vs3_) << "}{" << F(12, 0, acor_) << R"(\times)"
        << I(3, v_.JSJ) << "}=" << F(9, 5, rho_) << R"($\\[9pt])" << endl;
  report_ << " ρv=ΣVsi/(Acor×s)=(" << F(9, 1, vs1_) << "+" << I(1, v_.I2) << "×" << F(9, 1, vs2_) << "+" << I(1, v_.I3)
          << "×" << F(9, 1, vs3_) << ")/(" << F(12, 0, acor_) << "×" << I(3, v_.JSJ) << ")=" << F(9, 5, rho_) << endl;
  return true;
}

bool Charaw1102::flange_wall() {
  const int bw = v_.IB, bf = v_.IH, c = v_.IA;
  lw_ = std::max(bw, 300) + bf;
  lf_ = bf < 300 ? bw + 600 : bw + 2 * bf;
  acor_ = real(lf_) * real(bf - 2 * c) + real(c + lw_ - bf) * real(bw - 2 * c);
  if (!core_accepted()) return false;
  const float s = real(v_.JSJ);
  book_ << "$l_f=max(b_w+600,b_w+2b_f)=max(" << I(4, bw) << R"(+600,\ )" << I(4, bw) << R"(+2\times)" << I(4, bf) << ")="
        << I(4, lf_) << R"(mm$\\[9pt])" << endl;
  report_ << " Lf=max(Bw+600,Bw+2Bf)=max(" << I(4, bw) << "+600, " << I(4, bw) << "+2×" << I(4, bf) << ")=" << I(4, lf_)
          << "mm" << endl;
  book_ << "$l_w=max(b_f+300,b_f+b_w)=max(" << I(4, bf) << R"(+300,\ )" << I(4, bf) << "+" << I(4, bw) << ")="
        << I(4, lw_) << R"(mm$\\[9pt])" << endl;
  report_ << " Lw=max(Bf+300,Bf+Bw)=max(" << I(4, bf) << "+300, " << I(4, bf) << "+" << I(4, bw) << ")=" << I(4, lw_)
          << "mm" << endl;
  report_ << " 剪力墙约束边缘构件：翼墙，阴影区长度=" << I(5, lw_) << I(5, lf_) << " mm" << endl;
  book_ << R"($A_{cor}=l_f\times(b_f-2c)+(c+l_w-b_f)\times(b_w-2c)$\\[9pt])" << endl;
  report_ << " Acor=Lf×(Bf-2c)+(c+Lw-Bf)×(Bw-2c)" << endl;
  book_ << R"(\indent$=)" << I(4, lf_) << R"(\times()" << F(5, 1, real(bf)) << "-" << I(3, 2 * c) << ")+(" << I(3, c)
        << "+" << I(4, lw_) << "-" << F(5, 1, real(bf)) << R"()\times()" << F(6, 1, real(bw)) << "-" << I(3, 2 * c)
        << ")=" << F(9, 0, acor_) << R"(mm^2$\\[9pt])" << endl;
  report_ << " =" << I(4, lf_) << "×(" << F(5, 1, real(bf)) << "-" << I(3, 2 * c) << ")+(" << I(3, c) << "+" << I(4, lw_)
          << "-" << F(5, 1, real(bf)) << ")×(" << F(6, 1, real(bw)) << "-" << I(3, 2 * c) << ")=" << F(9, 0, acor_)
          << "mm^2" << endl;
  book_ << R"(外围箍筋体积和各编号拉筋体积分别为：\\[9pt])" << endl;
  report_ << " 外围箍筋体积和各编号拉筋体积分别为：" << endl;
  const float web = real(bw - 2 * c) + d_;
  const float flange = real(bf - 2 * c) + d_;
  const float along = real(lw_ - c) + d_ / 2.0f;
  vs1_ = asg_ * (web + 2.0f * along + 2.0f * real(lf_) + 2.0f * flange);
  book_ << R"($V_{s1}=A_{sg}[(b_w-2c+d)+2\times(l_w-c+d/2)+2\times l_f+2\times(b_f-2c+d)]$\\[9pt])" << endl;
  report_ << " Vs1=Asg×[(Bw-2c+d)+2×(Lw-c+d/2)+2×Lf+2×(Bf-2c+d)]" << endl;
  book_ << R"(\indent$=)" << F(5, 1, asg_) << R"(\times[()" << I(4, bw) << "-" << F(4, 1, twice_c_less_d_)
        << R"()+2\times()" << I(5, lw_) << "-" << F(4, 1, c_less_half_d_) << R"()+2\times)" << I(4, lf_)
        << R"(+2\times()" << I(4, bf) << "-" << F(4, 1, twice_c_less_d_) << ")]=" << F(9, 1, vs1_)
        << R"(mm^2$\\[9pt])" << endl;
  report_ << " =" << F(5, 1, asg_) << "×[(" << I(4, bw) << "-" << F(4, 1, twice_c_less_d_) << ")+2×(" << I(5, lw_) << "-"
          << F(4, 1, c_less_half_d_) << ")+2×" << I(4, lf_) << "+2×(" << I(4, bf) << "-" << F(4, 1, twice_c_less_d_)
          << ")]=" << F(9, 1, vs1_) << "mm^2" << endl;
  report_ << " Acor=" << F(12, 0, acor_) << " mm^2; Vs1=" << F(12, 1, vs1_) << " mm^2" << endl;
  if (v_.I2 > 0) {
    vs2_ = asl_ * web;
    book_ << R"($V_{s2}=A_{sl}\times(b_w-2c+d)=)" << F(5, 1, asl_) << R"(\times()" << I(4, bw) << "-"
          << F(4, 0, twice_c_less_d_) << ")=" << F(9, 1, vs2_) << R"(mm^2$\\[9pt])" << endl;
    report_ << " Vs2=Asl×(Bw-2c+d)=" << F(5, 1, asl_) << "×(" << I(4, bw) << "-" << F(4, 1, twice_c_less_d_) << ")="
            << F(9, 1, vs2_) << "mm^2" << endl;
  }
  if (v_.I3 > 0) {
    vs3_ = asl_ * flange;
    book_ << R"($V_{s3}=A_{sl}\times(b_f-2c+d)=)" << F(5, 1, asl_) << R"(\times()" << I(4, bf) << "-"
          << F(4, 1, twice_c_less_d_) << ")=" << F(9, 1, vs3_) << R"(mm^2$\\[9pt])" << endl;
    report_ << " Vs3=Asl×(b_f-2c+d)=" << F(5, 1, asl_) << "×(" << I(4, bf) << "-" << F(4, 1, twice_c_less_d_) << ")="
            << F(9, 1, vs3_) << "mm^2" << endl;
  }
  report_ << " Vs2=" << F(12, 0, vs2_) << " mm^2; Vs3=" << F(12, 1, vs3_) << "mm^2; i2=" << I(1, v_.I2)
          << "; 2i3=" << I(2, 2 * v_.I3) << endl;
  if (v_.I4 > 0) {
    vs4_ = asg_ * real(lf_);
    book_ << R"($V_{s4}=A_{sg}\times l_f=)" << F(5, 1, asg_) << R"(\times)" << I(4, lf_) << "=" << F(9, 1, vs4_)
          << R"(mm^2$\\[9pt])" << endl;
    report_ << " Vs4=Asg×Lf=" << F(5, 1, asg_) << "×" << I(4, lf_) << "=" << F(9, 1, vs4_) << "mm^2" << endl;
  }
  if (v_.I5 > 0) {
    vs5_ = asg_ * along;
    book_ << R"($V_{s5}=A_{sg}\times(l_w-c+d/2)=)" << F(5, 1, asg_) << R"(\times()" << I(4, lw_) << "-"
          << F(4, 0, c_less_half_d_) << ")=" << F(9, 1, vs5_) << R"(mm^2$\\[9pt])" << endl;
    report_ << " Vs5=Asg×(Lw-c+d/2)=" << F(5, 1, asg_) << "×(" << I(4, lw_) << "-" << F(4, 1, c_less_half_d_) << ")="
            << F(9, 1, vs5_) << "mm^2" << endl;
  }
  report_ << " Vs4=" << F(12, 0, vs4_) << " mm^2; Vs5=" << F(12, 1, vs5_) << "mm^2; i4=" << I(1, v_.I4)
          << "; i5=" << I(1, v_.I5) << endl;
  rho_ = ratio_of_groups(s);
  if (v_.I5 < 1) {
    four_groups_lines();
  } else {
    book_ << R"($\rho_v=\frac{\Sigma V_s}{A_{cor}s}$\\[9pt])" << endl;
    five_groups_book_line();
  }
  return true;
}

bool Charaw1102::corner_wall() {
  const int bw = v_.IB, bf = v_.IH, c = v_.IA;
  lw_ = std::max(bw, 300) + bf;
  lf_ = bw + std::max(bf, 300);
  // Mended: the core was (lf - c)(bf - 2c) + (lw - bf)(bw - 2c), which leaves out the strip
  // c × (bw - 2c) where the wall's core meets that of the other wall; the core is the union
  // of the two legs' cores, the wall's leg running from the other leg's core (bf - c) to lw,
  // as the flange wall takes it (bw 250, bf 200, c 30: 135500 mm² for 129800).
  acor_ = real(lf_ - c) * real(bf - 2 * c) + real(c + lw_ - bf) * real(bw - 2 * c);
  if (!core_accepted()) return false;
  const float s = real(v_.JSJ);
  book_ << "$l_f=max(b_w+300,b_w+b_f)=max(" << I(4, bw) << R"(+300,\ )" << I(4, bw) << "+" << I(4, bf) << ")="
        << I(4, lf_) << R"(mm$\\[9pt])" << endl;
  book_ << "$l_w=max(b_f+300,b_f+b_w)=max(" << I(4, bf) << R"(+300,\ )" << I(4, bf) << "+" << I(4, bw) << ")="
        << I(4, lw_) << R"(mm$\\[9pt])" << endl;
  report_ << " 剪力墙约束边缘构件：转角墙，阴影区长度=" << I(5, lw_) << I(5, lf_) << " mm" << endl;
  report_ << " Acor=(Lf-c)×(Bf-2c)+(c+Lw-Bf)×(Bw-2c)" << endl;
  book_ << R"($A_{cor}=(l_f-c)\times(b_f-2c)+(c+l_w-b_f)\times(b_w-2c)$\\[9pt])" << endl;
  book_ << R"(\indent$=()" << I(4, lf_) << "-" << F(4, 1, real(c)) << R"()\times()" << I(4, bf) << "-"
        << F(5, 1, real(2 * c)) << ")+(" << I(3, c) << "+" << I(4, lw_) << "-" << I(4, bf) << R"()\times()" << I(4, bw)
        << "-" << F(5, 1, real(2 * c)) << ")=" << F(12, 0, acor_) << R"(mm^2$\\[9pt])" << endl;
  report_ << " =(" << I(4, lf_) << "-" << I(3, c) << ")×(" << I(4, bf) << "-" << I(3, 2 * c) << ")+(" << I(3, c) << "+"
          << I(4, lw_) << "-" << I(4, bf) << ")×(" << I(4, bw) << "-" << I(3, 2 * c) << ")=" << F(12, 0, acor_) << "mm^2"
          << endl;
  book_ << R"(外围箍筋体积和各编号拉筋体积分别为：\\[9pt])" << endl;
  const float web = real(bw - 2 * c) + d_;
  const float flange = real(bf - 2 * c) + d_;
  const float along = real(lw_ - c) + d_ / 2.0f;
  const float other = real(lf_ - c) + d_ / 2.0f;
  vs1_ = asg_ * (web + 2.0f * along + flange + 2.0f * other);
  book_ << R"($V_{s1}=A_{sg}[(b_w-2c+d)+2\times(l_w-c+d/2)+(b_f-2c+d)+2\times(l_f-c+d/2)]$\\[9pt])" << endl;
  report_ << " Vs1=Asg×[(Bw-2c+d)+2×(Lw-c+d/2)+(Bf-2c+d)+2×(Lf-c+d/2)]" << endl;
  book_ << R"(\indent$=)" << F(5, 1, asg_) << R"(\times[()" << I(4, bw) << "-" << F(4, 1, twice_c_less_d_)
        << R"()+2\times()" << I(4, lw_) << "-" << F(4, 1, c_less_half_d_) << ")+(" << I(4, bf) << "-"
        << F(4, 1, twice_c_less_d_) << R"()+2\times()" << I(4, lf_) << "-" << F(4, 1, c_less_half_d_)
        << R"()]$\\[9pt])" << endl;
  book_ << R"(\indent$=)" << F(9, 1, vs1_) << R"(mm^2$\\[9pt])" << endl;
  report_ << " =" << F(5, 1, asg_) << "×[(" << I(4, bw) << "-" << F(4, 1, twice_c_less_d_) << ")+2×(" << I(4, lw_) << "-"
          << F(4, 1, c_less_half_d_) << ")+(" << I(4, bf) << "-" << F(4, 1, twice_c_less_d_) << ")+2×(" << I(4, lf_)
          << "-" << F(4, 1, c_less_half_d_) << ")]=" << F(9, 1, vs1_) << "mm^2" << endl;
  if (v_.I2 > 0) {
    vs2_ = asl_ * web;
    book_ << R"($V_{s2}=A_{sl}\times(b_w-2c+d)=)" << F(5, 1, asl_) << R"(\times()" << I(4, bw) << "-"
          << F(4, 0, twice_c_less_d_) << ")=" << F(9, 1, vs2_) << R"(mm^2$\\[9pt])" << endl;
    report_ << " Vs2=Asl×(Bw-2c+d)=" << F(5, 1, asl_) << "×(" << I(4, bw) << "-" << F(4, 0, twice_c_less_d_) << ")="
            << F(9, 1, vs2_) << "mm^2" << endl;
  }
  if (v_.I3 > 0) {
    vs3_ = asl_ * flange;
    book_ << R"($V_{s3}=A_{sl}\times(b_f-2c+d)=)" << F(5, 1, asl_) << R"(\times()" << I(4, bf) << "-"
          << F(4, 0, twice_c_less_d_) << ")=" << F(9, 1, vs3_) << R"(mm^2$\\[9pt])" << endl;
    report_ << " Vs3=Asl×(Bf-2c+d)=" << F(5, 1, asl_) << "×(" << I(4, bf) << "-" << F(4, 0, twice_c_less_d_) << ")="
            << F(9, 1, vs3_) << "mm^2" << endl;
  }
  if (v_.I4 > 0) {
    vs4_ = asg_ * other;
    book_ << R"($V_{s4}=A_{sg}\times(l_f-c+d/2)=)" << F(5, 1, asg_) << R"(\times()" << I(4, lf_) << "-"
          << F(4, 0, c_less_half_d_) << ")=" << F(9, 1, vs4_) << R"(mm^2$\\[9pt])" << endl;
    report_ << " Vs4=Asg×(Lf-c+d/2)=" << F(5, 1, asg_) << "×(" << I(4, lf_) << "-" << F(4, 0, c_less_half_d_) << ")="
            << F(9, 1, vs4_) << "mm^2" << endl;
  }
  if (v_.I5 > 0) {
    vs5_ = asg_ * along;
    book_ << R"($V_{s5}=A_{sg}\times(l_w-c+d/2)=)" << F(5, 1, asg_) << R"(\times()" << I(4, lw_) << "-"
          << F(4, 0, c_less_half_d_) << ")=" << F(9, 1, vs5_) << R"(mm^2$\\[9pt])" << endl;
    report_ << " Vs5=Asg×(Lw-c+d/2)=" << F(5, 1, asg_) << "×(" << I(4, lw_) << "-" << F(4, 0, c_less_half_d_) << ")="
            << F(9, 1, vs5_) << "mm^2" << endl;
  }
  rho_ = ratio_of_groups(s);
  if (v_.I5 < 1) {
    four_groups_lines();
  } else {
    book_ << R"($\rho_v=\frac{\Sigma V_{si}}{A_{cor}s}$\\[9pt])" << endl;
    report_ << " ρv=ΣVsi/(Acor×s)" << endl;
    five_groups_book_line();
    report_ << " =(" << F(9, 1, vs1_) << "+" << I(1, v_.I2) << "×" << F(9, 1, vs2_) << "+" << I(1, v_.I3) << "×"
            << F(9, 1, vs3_) << "+" << I(1, v_.I4) << "×" << F(9, 1, vs4_) << "+" << I(1, v_.I5) << "×"
            << F(9, 1, vs5_) << ")/(" << F(12, 0, acor_) << "×" << I(3, v_.JSJ) << ")=" << F(9, 5, rho_) << endl;
  }
  return true;
}

// JGJ 3-2010 7.2.15 note (GB 50010 11.7.18 note 2): the wall's horizontal distributed
// bars (the outer hoop and the bars ④ and ⑤, all of the horizontal bars' diameter) count
// in ρv at most as 30 % of the total: ρvh ≤ 0.3 (ρvt + ρvh), that is ρvh ≤ 0.3/0.7 ρvt,
// with ρvt that of the ties ② and ③. The lines say what is credited.
// Mended: the horizontal bars counted wholly (hidden column 200 × 600, C30: ties 0.490 %,
// horizontal bars 0.871 %, ρv 1.361 % and λv 0.220 for 0.700 % and 0.113).
void Charaw1102::credit_horizontal_bars() {
  const float s = real(v_.JSJ);
  const float core = acor_ * s;
  const float rho_t = (real(v_.I2) * vs2_ + real(v_.I3) * vs3_) / core;
  const float rho_h = (vs1_ + real(v_.I4) * vs4_ + real(v_.I5) * vs5_) / core;
  const float most = 0.3f / 0.7f * rho_t;
  const float credited = std::min(rho_h, most);
  const bool walls = v_.KBW != 1;
  book_ << R"(据高规7.2.15条注(混凝土规范11.7.18条注2),\ 计入的水平分布钢筋的体积配箍率不大于总体积配箍率的30\%\\[9pt])" << endl;
  report_ << " 据高规7.2.15条注, 计入的水平分布钢筋的体积配箍率不大于总体积配箍率的30%" << endl;
  book_ << R"(拉筋$\rho_{vt}=\frac{)" << I(1, v_.I2) << R"(\times)" << F(9, 1, vs2_) << "+" << I(1, v_.I3) << R"(\times)"
        << F(9, 1, vs3_) << "}{" << F(12, 0, acor_) << R"(\times)" << I(3, v_.JSJ) << "}=" << F(9, 5, rho_t) << R"($\\[9pt])"
        << endl;
  report_ << " 拉筋ρvt=(" << I(1, v_.I2) << "×" << F(9, 1, vs2_) << "+" << I(1, v_.I3) << "×" << F(9, 1, vs3_) << ")/("
          << F(12, 0, acor_) << "×" << I(3, v_.JSJ) << ")=" << F(9, 5, rho_t) << endl;
  book_ << R"(水平分布筋$\rho_{vh}=\frac{)" << F(9, 1, vs1_);
  report_ << " 水平分布筋ρvh=(" << F(9, 1, vs1_);
  if (walls) {
    book_ << "+" << I(1, v_.I4) << R"(\times)" << F(9, 1, vs4_) << "+" << I(1, v_.I5) << R"(\times)" << F(9, 1, vs5_);
    report_ << "+" << I(1, v_.I4) << "×" << F(9, 1, vs4_) << "+" << I(1, v_.I5) << "×" << F(9, 1, vs5_);
  }
  book_ << "}{" << F(12, 0, acor_) << R"(\times)" << I(3, v_.JSJ) << "}=" << F(9, 5, rho_h) << R"($\\[9pt])" << endl;
  report_ << ")/(" << F(12, 0, acor_) << "×" << I(3, v_.JSJ) << ")=" << F(9, 5, rho_h) << endl;
  if (rho_h <= most) {
    book_ << R"($\rho_{vh}\leq\frac{0.3}{0.7}\rho_{vt}=)" << F(9, 5, most) << R"($,\ 全部计入\\[9pt])" << endl;
    report_ << " ρvh≤0.3/0.7×ρvt=" << F(9, 5, most) << ", 全部计入" << endl;
  } else {
    book_ << R"($\rho_{vh}>\frac{0.3}{0.7}\rho_{vt}=)" << F(9, 5, most) << R"($,\ 只计入$\rho_{vh}=)" << F(9, 5, most)
          << R"($\\[9pt])" << endl;
    report_ << " ρvh>0.3/0.7×ρvt=" << F(9, 5, most) << ", 只计入ρvh=" << F(9, 5, most) << endl;
  }
  rho_ = rho_t + credited;
  book_ << R"(计入后$\rho_v=\rho_{vt}+\rho_{vh}=)" << F(9, 5, rho_t) << "+" << F(9, 5, credited) << "=" << F(9, 5, rho_)
        << R"($\\[9pt])" << endl;
  report_ << " 计入后ρv=ρvt+ρvh=" << F(9, 5, rho_t) << "+" << F(9, 5, credited) << "=" << F(9, 5, rho_) << endl;
}

// λv, the result and the shaded zone of a constrained element.
void Charaw1102::constrained_end() {
  const int bw = v_.IB, bf = v_.IH;
  credit_horizontal_bars();
  const float lambda = fyv_ * rho_ / fc_;
  book_ << R"($\lambda=\frac{f_{yv}\rho_v}{f_c}=\frac{)" << F(4, 0, fyv_) << R"(\times)" << F(7, 4, rho_) << "}{"
        << F(4, 1, fc_) << "}=" << F(7, 3, lambda) << R"($\\[9pt])" << endl;
  report_ << " λ=Fyv×ρv/Fc=" << F(4, 0, fyv_) << "×" << F(7, 4, rho_) << "/" << F(4, 1, fc_) << "=" << F(7, 3, lambda)
          << endl;
  report_ << " 计算结果：ρv=" << F(7, 3, 100.0f * rho_) << " %; λv=" << F(6, 3, lambda) << endl;
  float ac = 0.0f;
  if (v_.KBW == 1) {
    ac = real(lw_) * real(bw);
    book_ << R"( 阴影区面积$A_c=l_w\times b_w=)" << I(5, lw_) << R"(\times)" << I(4, bw) << "=" << F(12, 0, ac)
          << R"(mm^2;\ 0.012A_c=)" << F(12, 0, 0.012f * ac) << R"(mm^2;\ 0.01A_c=)" << F(12, 0, 0.01f * ac)
          << R"(mm^2$\\[9pt])" << endl;
  } else {
    ac = real(lf_) * real(bf) + real(lw_ - bf) * real(bw);
    const int w = v_.KBW == 2 ? 5 : 4;
    book_ << R"( 阴影区面积$A_c=l_f\times b_f+(l_w-b_f)\times b_w=)" << I(w, lf_) << R"(\times)" << I(4, bf) << "+("
          << I(w, lw_) << "-" << I(4, bf) << R"()\times)" << I(4, bw) << "=" << F(12, 0, ac) << R"(mm^2$\\[9pt])"
          << endl;
    book_ << "$0.012A_c=" << F(12, 0, 0.012f * ac) << R"(mm^2;\ 0.01A_c=)" << F(12, 0, 0.01f * ac) << R"(mm^2$\\[9pt])"
          << endl;
  }
  put_result(Line() << "计算结果：ρv=" << F(5, 3, 100.0f * rho_) << "%;特征值λv=" << F(6, 3, lambda));
  report_ << " Ac=" << F(12, 0, ac) << "mm^2; 1.2%Ac=" << F(12, 0, 0.012f * ac) << "mm^2; 1.0%Ac=" << F(12, 0, 0.01f * ac)
          << " mm^2" << endl;
  least_bars(ac, true);
  spacing_reminder();
  finish_files();
}

// GB 50010 11.7.18-2 and Table 11.7.19 (JGJ 3-2010 7.2.15-2, Table 7.2.16): the least
// vertical bars of the shaded zone are the larger of the ratio of Ac and a least group of
// bars, by the seismic grade, which the dialog does not take: every grade's, in both
// files, after the ratios' amounts.
// Mended: only the ratios' amounts were written (a hidden column of 200 × 400: "1.2%Ac=
// 960.mm^2" where grade one asks 8φ16, 1608 mm²).
void Charaw1102::least_bars(float ac, bool constrained) {
  const char* rule = constrained ? "混凝土规范11.7.18条" : v_.KG == 1 ? "高规表7.2.16" : "混凝土规范表11.7.19";
  report_ << " 阴影区竖向钢筋最小量(" << rule << ",比例与根数取较大值):" << endl;
  book_ << "阴影区竖向钢筋最小量（" << rule << R"(，比例与根数取较大值）：\\[9pt])" << endl;
  if (constrained) {
    least_bars_of(BoundaryZone::Constrained, "", ac);
    return;
  }
  least_bars_of(BoundaryZone::Strengthened, "底部加强部位", ac);
  least_bars_of(BoundaryZone::Other, "其他部位", ac);
}

// The lines of one zone's grades: the ratio's amount, the group's area and the larger.
void Charaw1102::least_bars_of(BoundaryZone zone, const char* part, float ac) {
  for (int grade = 1; grade <= boundary_grades(zone); ++grade) {
    const BoundaryLeast b = boundary_least(zone, grade);
    report_ << "  " << part << boundary_grade_name(grade) << "max(" << b.percent << "Ac," << I(1, b.count) << "φ"
            << I(2, b.diameter) << ")=max(" << R(7, 0, b.ratio * ac) << "," << R(6, 0, b.group_area())
            << ")=" << R(7, 0, b.area(ac)) << "mm^2" << endl;
    book_ << part << boundary_grade_name(grade) << R"($\max()" << b.fraction << R"(A_c,)" << I(1, b.count) << R"(\Phi)"
          << I(2, b.diameter) << R"()=\max()" << R(7, 0, b.ratio * ac) << "," << R(6, 0, b.group_area()) << ")="
          << R(7, 0, b.area(ac)) << R"(mm^2$\\[9pt])" << endl;
  }
}

// GB 50010 11.7.18-3 (JGJ 3-2010 7.2.15-3): the hoops and ties of a constrained element
// are at most 100 mm apart up the wall at grade one and 150 mm at grades two and three
// ("不宜"); the dialog takes no grade, so a spacing above 100 mm is named with the grades
// it passes. The other rules of the element's hoops that the inputs reach are those of λv,
// which the module reports for the engineer to compare (it takes no grade either).
// Mended: a spacing above these was taken without a word.
void Charaw1102::spacing_reminder() {
  if (v_.JSJ <= 100) return;
  const char* grades = v_.JSJ > 150 ? "一、二、三级抗震等级" : "一级抗震等级";
  const char* most = v_.JSJ > 150 ? "一级100mm、二、三级150mm" : "100mm";
  report_ << " 提示：箍筋竖向间距s=" << I(3, v_.JSJ) << "mm，大于" << grades << "约束边缘构件箍筋间距的限值" << most
          << "(混凝土规范11.7.18条)" << endl;
  book_ << "提示：箍筋竖向间距$s=" << I(3, v_.JSJ) << "mm$，大于" << grades << "约束边缘构件箍筋间距的限值" << most
        << R"((混凝土规范11.7.18条)\\[9pt])" << endl;
}

// The shaded zone of a constructional element and its least steel.
void Charaw1102::constructional() {
  const int bw = v_.IB, bf = v_.IH;
  float ac = 0.0f;
  if (v_.KBW == 1) {
    const int l = std::max(bw, 400);
    ac = real(l) * real(bw);
    book_ << "构造边缘构件：暗柱，阴影区长度$=" << I(5, l) << R"(mm$\\[9pt])" << endl;
    book_ << "阴影区面积$A_c=" << I(5, l) << R"(\times b_w=)" << I(5, bw) << R"(\times)" << I(5, l) << "="
          << F(12, 0, ac) << R"(mm^2$\\[9pt])" << endl;
    report_ << " 剪力墙构造边缘构件：暗柱，阴影区长度=" << I(5, l) << "mm; Ac=" << F(12, 0, ac) << " mm^2" << endl;
  } else if (v_.KBW == 2) {
    int a = 300;
    if (v_.KG != 1) {
      const int t = bf < 200 ? 400 - bf : 200;
      a = t + bf < bw ? bw - bf : t;
    }
    const int l = bf + a;
    ac = real(l) * real(bw);
    book_ << "构造边缘构件：翼墙，阴影区长度$L=" << I(5, l) << R"(mm$\\[9pt])" << endl;
    book_ << R"(面积$A_c=L\times b_w=)" << I(5, l) << R"(\times)" << I(5, bw) << "=" << F(12, 0, ac) << R"(mm^2$\\[9pt])"
          << endl;
  } else {
    // Mended: each leg has its own extension (GB 50010 11.7.19: 200 mm beyond the face of
    // the other wall and 400 mm from its outer face), the leg along the wall from bf and
    // the leg along the other wall from bw; the other leg took the one from bf as well.
    // Where both are 200 (bw and bf of 200 or more) the lines are as they were.
    const int a = v_.KG == 1 ? 300 : (bf < 200 ? 400 - bf : 200);
    const int af = v_.KG == 1 ? 300 : (bw < 200 ? 400 - bw : 200);
    ac = real(bw) * real(bf) + real(a) * real(bw) + real(af) * real(bf);
    book_ << "构造边缘构件：转角墙，阴影区长度$=" << I(5, af + bw) << "," << I(5, a + bf) << R"(mm$\\[9pt])" << endl;
    if (a == af) {
      book_ << "面积$A_c=b_wb_f+" << I(3, a) << R"(\times(b_w+b_f)=)" << I(4, bw) << R"(\times)" << I(4, bf) << "+"
            << I(3, a) << R"(\times()" << I(4, bw) << "+" << I(4, bf) << ")=" << F(12, 0, ac) << R"(mm^2$\\[9pt])" << endl;
    } else {
      book_ << "面积$A_c=b_wb_f+ab_w+a_fb_f=" << I(4, bw) << R"(\times)" << I(4, bf) << "+" << I(3, a) << R"(\times)"
            << I(4, bw) << "+" << I(3, af) << R"(\times)" << I(4, bf) << "=" << F(12, 0, ac) << R"(mm^2$\\[9pt])"
            << endl;
    }
  }
  book_ << "$0.01A_c=" << F(12, 0, 0.01f * ac) << R"(mm^2;\ 0.008A_c=)" << F(12, 0, 0.008f * ac) << R"(mm^2$\\[9pt])"
        << endl;
  book_ << "$0.006A_c=" << F(12, 0, 0.006f * ac) << R"(mm^2;\ 0.005A_c=)" << F(12, 0, 0.005f * ac)
        << R"(mm^2;\ 0.004A_c=)" << F(12, 0, 0.004f * ac) << R"(mm^2$\\[9pt])" << endl;
  put_result(Line() << "Ac=" << F(12, 0, ac) << "mm^2");
  report_ << " Ac=" << F(12, 0, ac) << "mm^2; 1.0%Ac=" << F(12, 0, 0.01f * ac) << "mm^2; 0.8%Ac=" << F(12, 0, 0.008f * ac)
          << "mm^2" << endl;
  report_ << " 0.6%Ac=" << F(12, 0, 0.006f * ac) << "mm^2; 0.5%Ac=" << F(12, 0, 0.005f * ac)
          << "mm^2; 0.4%Ac=" << F(12, 0, 0.004f * ac) << "mm^2" << endl;
  least_bars(ac, false);
  finish_files();
}

}  // namespace

void CHARAW(const CharwVars& v) { Charaw1102(v).run(); }

}  // namespace zoq

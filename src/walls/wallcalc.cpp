// Module 901, the calculation ZOQWALL: the end steel of a wall pier, symmetric at both
// ends, from the normal section under M and N (or eccentric tension), the out-of-plane
// axial check and the minimum end steel, then the horizontal distributed bars from the
// shear (GB 50010 11.7.3, 6.3.21 and 11.7.4).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/compaction.h"
#include "kernel/materials.h"
#include "modules/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"
#include "walls/endbars.h"
#include "walls/wall.h"
#include "walls/wallsteps.h"

namespace zoq {

// Mended: asterisks: the lines wrote each value in the fixed width of its template, and
// a wall of 9998-9999 mm, its flanges wider still, under the largest loads the dialog
// accepts overflowed many of them (the shadow area, As,min, Msw, ξ, the section's
// products). Every value of the lines of 901 prints whole (widened: the template's width
// wherever the value fits it, else the narrowest field that holds it), here and in
// wall_section_gb50010.cpp, wall_section_jgj3.cpp, endbars.cpp and wallsteps.h.

namespace {

using wall::seismic;

// The values of one wall that the steps share.
struct Wall {
  const WallVars& v;
  int hw0 = 0;      // h - a
  float hsw = 0;    // height of the zone of distributed vertical bars
  float asw = 0;    // area of the distributed vertical bars
  float fc = 0, ft = 0, fy = 0, fyw = 0, alpha1 = 0;
  float area = 0;   // A, the section with its flanges
  float be = 0;     // equivalent thickness
  float e0 = 0;
  int typed_ky = 0;        // the box of the constrained element as the dialog holds it
  bool by_rule = false;    // the constrained element that 11.7.17 asks in place of the box
};

// Steps 1 and 2: the inputs in both files.
void input_lines(const Wall& w) {
  const WallVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " b=" << widened(5, v.B) << "; h=" << widened(7, v.H) << "; hw0=" << widened(7, 1, w.hw0) << "mm; C"
         << widened(2, v.IC) << ";竖向、水平筋" << widened(4, v.IS) << "、" << widened(4, v.JS) << "级" << endl;
  report << " 翼缘尺寸bf=" << widened(6, 0, v.BF) << "; hf=" << widened(5, 0, v.HF) << "; b\"f=" << widened(6, 0, v.BFB)
         << "; h\"f=" << widened(5, 0, v.HFB) << " mm" << endl;
  TEXHEADR(901, "zoq0901.pdf", "剪力墙正截面承载力设计");
  TEXFIGI(4, v.B, v.H, static_cast<int>(v.BF), static_cast<int>(v.HF), static_cast<int>(v.BFB),
          static_cast<int>(v.HFB));
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b_w=" << widened(5, v.B) << R"(mm,\ h_w=)" << widened(7, v.H) << R"(mm,\ b_f=)" << widened(5, 0, v.BF)
       << R"(mm,\ h_f=)" << widened(5, 0, v.HF) << R"(mm,\ b"_f=)" << widened(5, 0, v.BFB) << R"(mm,\ h"_f=)"
       << widened(5, 0, v.HFB) << R"(mm$\\[9pt])" << endl;
  book << "$a=" << widened(4, v.IA) << R"(mm,\ a"=)" << widened(4, v.IAB) << R"(mm$,\ 混凝土C)" << widened(2, v.IC)
       << R"(,\ 墙端纵筋强度)" << widened(3, v.IS) << R"(MPa,\ 分布筋强度)" << widened(3, v.JS) << R"(MPa\\[9pt])"
       << endl;
  const char* kre = v.KR == 1 ? "1底部加强部位" : "0非底部加强部位";
  const char* kys = w.typed_ky == 1 ? "1约束边缘构件" : "0构造边缘构件";
  const char* ks = v.KSC == 1 ? "1首层墙" : "0非首层墙";
  report << " KRE=" << kre << "; KYS=" << kys << "; KS=" << ks << endl;
  book << "KRE=" << kre << R"(;\ KYS=)" << kys << R"(;\ KS=)" << ks << R"(\\[9pt])" << endl;
}

// GB 50010 11.7.12-1: the thickness of a seismic wall of a shear-wall structure. Grades
// one and two "不应小于" 160 mm, 200 mm in the bottom strengthened part; grades three and
// four 140 mm. Beside it the storey height (the wall's height Lo) "不宜" exceed 20 times
// the thickness at grades one and two, 25 times at grades three and four, 16 times in
// the strengthened part of grades one and two, and 12 times there where neither end of
// the wall has an end column or a flange wall. A thickness below the least stops the
// design; one below a storey height's share is reminded. Non-seismic walls (GB 50010
// 9.4) have no such rule. Returns false where the design stops.
// Mended: a wall of grade two 140 mm thick, and one 180 mm thick in the strengthened
// part, was designed without a word.
bool thickness_rule(const WallVars& v) {
  if (!seismic(v) || v.NF < 1) return true;
  static const char* const kGrades[] = {"一级", "二级", "三级", "四级"};
  const char* grade = kGrades[v.NF - 1];
  const bool upper = v.NF <= 2;
  const bool strengthened = upper && v.KR == 1;
  const char* zone = strengthened ? "底部加强部位" : "";
  const int least = strengthened ? 200 : upper ? 160 : 140;
  if (v.B < least) {
    const std::string rule = Line() << "据混凝土规范11.7.12条，" << grade << "抗震等级剪力墙" << zone << "墙厚不应小于"
                                    << I(3, least) << "mm，请加大墙厚！";
    brief_report() << " 墙厚b=" << widened(4, v.B) << "mm<" << I(3, least) << "mm，" << rule << endl;
    calc_book() << "墙厚$b=" << widened(4, v.B) << "mm<" << I(3, least) << "mm$，" << rule << R"(\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, fixed(Line() << "墙厚b=" << widened(4, v.B) << "mm，不应小于" << I(3, least)
                                                << "mm(混凝土规范11.7.12条)，请加大墙厚！",
                                         95));
    WDialogPutString(dlg::kResult2, " ");
    return false;
  }
  const bool free_ends = !(v.BF > static_cast<float>(v.B)) && !(v.BFB > static_cast<float>(v.B));
  const int share = strengthened ? (free_ends ? 12 : 16) : upper ? 20 : 25;
  const float storey = v.Lo * 1000.0f;
  const float at_least = storey / static_cast<float>(share);
  if (!(static_cast<float>(v.B) < at_least)) return true;
  const char* ends = strengthened && free_ends ? "墙端无端柱或翼墙时" : "";
  const std::string rule = Line() << "据混凝土规范11.7.12条，" << grade << "抗震等级剪力墙" << zone << ends
                                  << "墙厚不宜小于层高的1/" << I(2, share);
  brief_report() << " 提示：墙厚b=" << widened(4, v.B) << "mm<层高的1/" << I(2, share) << "=" << widened(6, 1, at_least)
                 << "mm，" << rule << endl;
  calc_book() << "提示：墙厚$b=" << widened(4, v.B) << "mm<" << widened(6, 0, storey) << "/" << I(2, share) << "="
              << widened(6, 1, at_least) << "mm$，" << rule << R"(\\[9pt])" << endl;
  return true;
}

// Step 3: the method and the height of the zone of distributed bars.
void method_lines(const Wall& w) {
  const WallVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const char* method = v.KH == 1 ? "按高层建筑混凝土结构技术规程JGJ3-2010方法计算剪力墙正截面承载力"
                                  : "按混凝土结构设计规范GB50010-2010方法计算剪力墙正截面承载力";
  report << " " << method << endl;
  book << method << R"(\\[9pt])" << endl;
  book << R"(均匀配置纵向分布钢筋区段的高度$h_{sw}$\\[9pt])" << endl;
  if (v.KH == 0 && v.KSW == 1) {
    book << R"($h_{sw}=h_w-a-a"=)" << widened(6, v.H) << "-" << widened(4, v.IA) << "-" << widened(4, v.IAB) << "="
         << widened(6, 0, w.hsw) << R"(mm$\\[9pt])" << endl;
  } else {
    book << R"($h_{sw}=h_w-2(a+a")=)" << widened(6, v.H) << "-2(" << widened(4, v.IA) << "+" << widened(4, v.IAB)
         << ")=" << widened(6, 0, w.hsw) << R"(mm$\\[9pt])" << endl;
  }
  report << " 均匀配置纵向分布钢筋区段的高度hsw=" << widened(8, 0, w.hsw) << " mm" << endl;
}

// An axial ratio above a bound, with the decimals (two at least) that show it above: 0.4004
// above 0.4 as "0.4004", not "0.40".
Field ratio_above(float mu, float bound) {
  const int places = decimals_below(bound, mu, 2);
  return widened(places + 3, places, mu);
}

// Step 4, before the shadow area: the shaded length of a plain constrained end, with its
// lines where lc/2 of Table 11.7.18 governs it.
// Mended: the shaded zone of a plain end was b × max(b, 400) whatever the wall's length;
// GB 50010 Table 11.7.18 and its Figure (a) take max(bw, lc/2, 400) with lc 0.15 hw or
// 0.20 hw by the axial ratio (b 200, h 8000, grade three, μN 0.45: lc 1600, Ac 160000
// and As,min 1600 mm², where 80000 and 800 were taken).
float constrained_length(const Wall& w) {
  const WallVars& v = w.v;
  const wall::PlainEnd p = wall::plain_end(v, w.fc);
  if (!p.by_table || p.lc / 2.0f <= std::max(static_cast<float>(v.B), 400.0f)) return p.length;
  const char* cmp_book = p.mu > p.limit ? ">" : R"(\leq )";
  const char* cmp_report = p.mu > p.limit ? ">" : "≤";
  // Mended: a ratio just above the limit printed "0.40>0.40" (μN 0.4004); it is written
  // with the decimals that show it above.
  const int places = p.mu > p.limit ? decimals_below(p.limit, p.mu, 2) : 2;
  const Field mu = widened(places + 3, places, p.mu);
  const Field limit = widened(places + 2, places, p.limit);
  brief_report() << " 约束边缘构件长度lc=" << widened(4, 2, p.factor) << "hw=" << widened(8, 0, p.lc)
                 << "mm(混凝土规范表11.7.18,轴压比" << mu << cmp_report << limit
                 << "), 阴影区长度lc/2=" << widened(7, 0, p.length) << "mm" << endl;
  calc_book() << R"(约束边缘构件长度$l_c=)" << widened(4, 2, p.factor) << R"(h_w=)" << widened(4, 2, p.factor)
              << R"(\times)" << widened(6, v.H) << "=" << widened(8, 0, p.lc) << R"(mm$(混凝土规范表11.7.18,\ 轴压比)"
              << "$" << mu << cmp_book << limit
              << R"($),\ 阴影区长度$max(b_w,l_c/2,400)=)" << widened(7, 0, p.length) << R"(mm$\\[9pt])" << endl;
  return p.length;
}

// GB 50010 11.7.14 (seismic grades one to three 0.25 %, four 0.20 %, "不应小于") and 9.4.4
// (0.20 %, "不宜小于"): the least ratio of the vertical distributed bars. A ratio typed
// below it is what the normal section counts, which is on the safe side of the end steel
// (less distributed steel asks for more at the ends); the design gives the bars at the
// least ratio and says so.
// Mended: a ratio below the least was taken for the wall's bars without a word.
// Mended: the bars at the least ratio that seismic design asks ("应") were named in the
// brief report and the book alone; the result line of the distributed bars says them too
// (grade three, ρsv 0.15 %: "竖向分布筋应按ρsv=0.25%配置"). Returns those words, or "".
std::string vertical_ratio_line(const WallVars& v) {
  const float least = v.NF <= 3 ? 0.25f : 0.20f;
  if (!(v.PSV < least)) return "";
  const char* rule = seismic(v) ? "11.7.14条，竖向分布筋应按" : "9.4.4条，竖向分布筋宜按";
  brief_report() << " 竖向分布筋配筋率ρsv=" << widened(6, 4, v.PSV) << "%<" << widened(4, 2, least) << "%，据混凝土规范"
                 << rule << "ρsv=" << widened(4, 2, least) << "%配置(计算中按输入值计入，偏于安全)" << endl;
  calc_book() << R"(竖向分布筋配筋率$\rho_{sv}=)" << widened(6, 4, v.PSV) << R"(\%<)" << widened(4, 2, least)
              << R"(\%$，据混凝土规范)" << rule << R"($\rho_{sv}=)" << widened(4, 2, least)
              << R"(\%$配置(计算中按输入值计入，偏于安全)\\[9pt])" << endl;
  if (!seismic(v)) return "";
  return Line() << "竖向分布筋应按ρsv=" << widened(4, 2, least) << "%配置";
}

// Steps 5 to 8: the loads, the amplified moment of grade one, ω or N0, and Asw.
// Mended: the loads are echoed in fields that grow with them: the input data file keeps
// them in F12.2, so a load or a moment of a million and more printed asterisks.
std::string load_lines(const Wall& w) {
  const WallVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (seismic(v)) {
    report << " M=" << widened(9, 2, v.M) << "kN-m; N=" << widened(9, 2, v.N) << "kN; V=" << widened(9, 2, v.V)
           << "kN,墙高=" << widened(5, 2, v.Lo) << "m,抗震等级=" << widened(2, v.NF) << endl;
    book << "$M=" << widened(9, 2, v.M) << R"(kN\bullet m,\ N=)" << widened(9, 2, v.N) << R"(kN,\ V=)"
         << widened(9, 2, v.V) << R"(kN$,\ 墙高=)" << widened(6, 0, v.Lo * 1000.0f) << R"(mm,\ 抗震等级=)"
         << widened(2, v.NF) << R"(\\[9pt])" << endl;
  } else {
    report << " M=" << widened(9, 2, v.M) << "kN-m; N=" << widened(9, 2, v.N) << "kN; V=" << widened(9, 2, v.V) << "kN,非抗震设计" << endl;
    book << "$M=" << widened(9, 2, v.M) << R"(kN\bullet m,\ N=)" << widened(9, 2, v.N) << R"(kN,\ V=)"
         << widened(9, 2, v.V) << R"(kN$,\ 墙高=)" << widened(6, 0, v.Lo * 1000.0f) << R"(mm,\ 非抗震设计\\[9pt])"
         << endl;
  }
  if (v.NF == 1 && v.KR == 0) {
    // The entered moment is taken as the one amplified by 1.2 outside the strengthened
    // part; it is used as entered.
    report << " 一级抗震等级，非底部加强部位，设计弯矩放大了1.2倍的M=" << widened(8, 2, v.M) << "kN·m" << endl;
    book << "一级抗震等级，非底部加强部位，设计弯矩放大了1.2倍的$M=" << widened(9, 2, v.M) << R"(kN\bullet m$\\[9pt])" << endl;
  }
  if (v.KH == 0) {
    const float omega = w.hsw / static_cast<float>(w.hw0);
    report << " 均匀配置纵向分布钢筋区段高度与截面有效高度的比值ω=" << widened(8, 3, omega) << endl;
    book << "均匀配置纵向分布钢筋区段高度与截面有效高度的比值$\\omega="
         << "h_{sw}/h_0=" << widened(8, 3, omega) << R"($\\[9pt])" << endl;
  } else {
    report << " 重力荷载代表值下轴力N=" << widened(9, 1, v.N0) << "kN" << endl;
    book << "重力荷载代表值下轴力$N=" << widened(9, 1, v.N0) << R"(kN$\\[9pt])" << endl;
  }
  book << R"(纵向分布钢筋的总面积$A_{sw}=\rho_{sv}h_{sw}b_w=)" << widened(8, 6, v.PSV * 0.01f) << R"(\times)"
       << widened(6, 0, w.hsw) << R"(\times)" << widened(5, v.B) << "="
       << widened_exact(7, 1, w.asw, shown(8, 6, v.PSV * 0.01f) * shown(6, 0, w.hsw) * v.B) << R"(mm^2$\\[9pt])" << endl;
  report << " 纵向分布钢筋的总面积Asw="
         << widened_exact(10, 1, w.asw, shown(8, 6, v.PSV * 0.01f) * shown(6, 0, w.hsw) * v.B) << " mm^2" << endl;
  return vertical_ratio_line(v);
}

// GB 50010 11.7.17 (JGJ 3-2010 7.2.14): walls of grades one to three whose axial ratio
// passes Table 11.7.17 (0.1 for grade one at intensity 9, 0.2 for grade one, 0.3 for
// grades two and three, strictly above) shall have constrained boundary elements in the
// bottom strengthened part and the storey above it. Table 11.7.17's ratio of grades one
// to three at intensities 7 and 8; 0 where the table has none.
float constrained_limit(int nf) { return nf == 1 ? 0.2f : (nf == 2 || nf == 3) ? 0.3f : 0.0f; }

// Whether 11.7.17 asks the constrained element of a wall whose box is unchecked: grades
// one to three above the table's ratio. The box of the strengthened part does not tell
// the storey above that part from those higher up, so the rule is taken whatever it
// holds (the safe side).
bool constrained_by_rule(const WallVars& v, float mu) {
  return v.KY != 1 && v.NF >= 1 && v.NF <= 3 && mu > constrained_limit(v.NF);
}

// The line of the constrained element that 11.7.17 asks in place of the box.
// Mended: a constructional element above the limit was named in a line only, and its
// bars were the design's answer (200 × 1000, C25, grade one, μN 0.25: 6φ14 where the
// constrained element needs 8φ16, 1608.5 mm²); the design takes the constrained element.
void constrained_rule_line(const WallVars& v, float mu) {
  const char* grade = v.NF == 1 ? "一级抗震等级" : "二、三级抗震等级";
  const char* bound = v.NF == 1 ? "0.2" : "0.3";
  brief_report() << " " << grade << "，轴压比=" << ratio_above(mu, v.NF == 1 ? 0.2f : 0.3f) << " >" << bound
                 << "，据混凝土规范11.7.17条，底部加强部位及相邻的上一层应设置约束边缘构件，取约束边缘构件配筋" << endl;
  calc_book() << grade << "，轴压比=$" << ratio_above(mu, v.NF == 1 ? 0.2f : 0.3f) << ">" << bound
              << R"($，据混凝土规范11.7.17条，底部加强部位及相邻的上一层应设置约束边缘构件，取约束边缘构件配筋\\[9pt])"
              << endl;
}

// Grade one between 0.1 and 0.2: the constrained element is asked at intensity 9, which
// the dialog does not take; a reminder.
// Mended: the line read as a verdict where the rule may not apply; it is a reminder.
void intensity_nine_reminder(const WallVars& v, float mu) {
  if (v.KY == 1 || v.NF != 1 || !(mu > 0.1f) || mu > constrained_limit(1)) return;
  brief_report() << " 提示：如果是9度地震设防一级抗震等级，轴压比=" << ratio_above(mu, 0.1f)
                 << " >0.1，据混凝土规范11.7.17条，底部加强部位及相邻的上一层应设置约束边缘构件" << endl;
  calc_book() << "提示：如果是9度地震设防一级抗震等级，轴压比=$" << ratio_above(mu, 0.1f)
              << R"(>0.1$，据混凝土规范11.7.17条，底部加强部位及相邻的上一层应设置约束边缘构件\\[9pt])" << endl;
}

// Step 12: the axial compression ratio under the representative gravity load, with
// the limits of the seismic grades (lines only). It is that of N0 whatever the sign of N.
void axial_ratio(const Wall& w) {
  const WallVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float mu = v.N0 * 1000.0f / (w.fc * w.area);
  book << R"(轴压比验算$\frac{N}{f_cA}=\frac{)" << widened(9, 0, v.N0 * 1000.0f) << "}{" << widened(4, 1, w.fc)
       << R"(\times)" << widened(12, 0, w.area) << "}=" << widened(5, 2, mu) << R"($\\[9pt])" << endl;
  std::string text;
  if (v.NF == 1 && mu > 0.5f) {
    book << "一级抗震等级，轴压比=$" << ratio_above(mu, 0.5f) << R"(>0.5$了\\[9pt])" << endl;
    text = Line() << "一级抗震等级，轴压比=" << ratio_above(mu, 0.5f) << " >0.5了";
  } else if (v.NF == 1 && mu > 0.4f) {
    book << "如果是9度地震设防一级抗震等级，轴压比=" << ratio_above(mu, 0.4f) << R"(>0.4了\\[9pt])" << endl;
    text = Line() << "如果是9度地震设防一级抗震等级，轴压比=" << ratio_above(mu, 0.4f) << " >0.4了";
  } else if ((v.NF == 2 || v.NF == 3) && mu > 0.6f) {
    book << "二、三级抗震等级，轴压比=$" << ratio_above(mu, 0.6f) << R"(>0.6$了\\[9pt])" << endl;
    text = Line() << "二、三级抗震等级，轴压比=" << ratio_above(mu, 0.6f) << " >0.6了";
  }
  if (!text.empty()) {
    report << " " << text << endl;
    WDialogPutString(dlg::kResult, fixed(text, 95));
  }
  intensity_nine_reminder(v, mu);
}

// Step 13: the axial compression out of the plane of bending, by the equivalent
// thickness; the end steel it needs, not below 0.
float out_of_plane(const Wall& w) {
  const WallVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fyp = std::min(w.fy, 400.0f);
  const float l0 = v.KSC == 1 ? v.Lo * 1000.0f : 1.25f * v.Lo * 1000.0f;
  book << R"(垂直弯矩作用平面的轴心受压承载力计算\\[9pt])" << endl;
  float phi = 1.0f;
  if (l0 / w.be <= 8.0f) {
    // Mended: the formula gave φ below 1 for l0/b < 8 (0.969 at 4); GB 50010 Table
    // 6.2.15 takes φ = 1.0 for l0/b <= 8.
    book << R"($\frac{l_0}{b_w}=\frac{)" << widened(8, 0, l0) << "}{" << widened(5, 0, w.be)
         << R"(}\leq 8,\ \varphi=1.0$\\[9pt])" << endl;
    report << " L0/b_w=" << widened(8, 0, l0) << "/" << widened(5, 0, w.be) << "≤8, φ=1.0" << endl;
  } else {
    const float r = l0 / w.be - 8.0f;
    phi = 1.0f / (1.0f + 0.002f * r * r);
    book << R"($\varphi=\frac{1}{1+0.002(\frac{l_0}{b_w}-8)^2})" << endl;
    if (v.KSC == 1) {
      book << R"(=\frac{1}{1+0.002(\frac{)" << widened(8, 0, l0);
    } else {
      book << R"(=\frac{1}{1+0.002(\frac{1.25\times)" << widened(8, 0, v.Lo * 1000.0f);
    }
    book << "}{" << widened(5, 0, w.be) << "}-8)^2}=" << widened(5, 3, phi) << R"($\\[9pt])" << endl;
    report << " φ=1/{1+0.002[(L0/b_w)-8]^2}=1/{1+0.002[(" << widened(8, 0, l0) << "/" << widened(5, 0, w.be)
           << ")-8]^2}=" << widened(6, 3, phi) << endl;
  }
  const float nn = v.N * 1000.0f;
  float asa = 0.0f;
  if (seismic(v)) {
    asa = (0.85f * nn / (0.9f * phi) - w.fc * w.area - w.fyw * w.asw) / fyp;
    book << R"($A_{sa}=\frac{\frac{\gamma_{RE}N}{0.9\times\varphi}-f_cA)" << R"(-f_{yw}A_{sw}}{f"_y}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{\frac{0.85\times)";
  } else {
    asa = (v.CIM * nn / (0.9f * phi) - w.fc * w.area - w.fyw * w.asw) / fyp;
    book << R"($A_{sa}=\frac{\frac{\gamma_0N}{0.9\times\varphi}-f_cA)" << R"(-f_{yw}A_{sw}}{f"_y}$\\[9pt])" << endl;
    book << R"(\indent$=\frac{\frac{)" << widened(3, 1, v.CIM) << R"(\times)";
  }
  book << widened(12, 0, nn) << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, w.fc) << R"(\times)"
       << widened(9, 0, w.area) << "-" << widened(4, 0, w.fyw) << R"(\times)" << widened(7, 1, w.asw) << "}{"
       << widened(4, 0, fyp) << "}=" << widened(10, 1, asa) << R"(mm^2$\\[9pt])" << endl;
  asa = std::max(asa, 0.0f);
  book << "垂直弯矩平面的轴心受压钢筋$A_{sa}=" << widened(9, 1, asa) << R"(mm^2$\\[9pt])" << endl;
  report << " 垂直弯矩平面的轴心受压钢筋Asa=" << widened(9, 1, asa) << " mm^2" << endl;
  return asa;
}

// Step 14: eccentric tension; the end steel solves a normalised quadratic.
float eccentric_tension(const Wall& w) {
  const WallVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float lever = static_cast<float>(w.hw0 - v.IAB);
  const float k = 0.5f + w.e0 / lever;
  const float an = std::fabs(v.N) * 1000.0f;
  const float ng = seismic(v) ? 0.85f * an : v.CIM * an;
  const float bq = (w.fyw / w.fy) * w.asw - ng * k / w.fy;
  const float cq = w.fyw * w.fyw * w.asw * w.asw / (4.0f * w.fy * w.fy) - w.fyw * ng * w.asw * k / (2.0f * w.fy * w.fy);
  const char* gamma = seismic(v) ? R"(\gamma_{RE})" : R"(\gamma_0)";
  book << R"(偏心受拉计算,\ 规一化一元二次方程系数\\[9pt])" << endl;
  book << R"($B=\frac{f_{yw}}{f_y}A_{sw}-\frac{)" << gamma << "N}{f_y}" << R"((\frac{1}{2}+\frac{e_0}{h_0-a"})$\\[9pt])"
       << endl;
  book << R"(\indent$=\frac{)" << widened(4, 0, w.fyw) << "}{" << widened(4, 0, w.fy) << R"(}\times)"
       << widened(7, 1, w.asw) << R"(-\frac{)";
  if (seismic(v)) {
    book << R"(0.85\times)";
  } else {
    book << widened(3, 1, v.CIM) << R"(\times)";
  }
  book << widened(9, 0, an) << "}{" << widened(4, 0, w.fy) << R"(}\times(0.5+\frac{)" << widened(7, 1, w.e0) << "}{"
       << widened(5, 0, w.hw0) << "-" << widened(3, v.IAB) << "})=" << widened(9, 1, bq) << R"($\\[9pt])" << endl;
  book << R"($C=\frac{f^2_{yw}A^2_{sw}}{4f^2_y}-)" << R"(\frac{)" << gamma
       << R"(Nf_{yw}A_{sw}}{2f^2_y}(0.5+\frac{e_0}{h_0-a"})$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened(4, 0, w.fyw) << R"(^2\times)" << widened(7, 1, w.asw) << R"(^2}{4\times)"
       << widened(4, 0, w.fy) << R"(^2}-\frac{)";
  if (seismic(v)) {
    book << R"(0.85\times)";
  } else {
    book << widened(4, 2, v.CIM) << R"(\times)";
  }
  book << widened(9, 0, an) << R"(\times)" << widened(4, 0, w.fyw) << R"(\times)" << widened(7, 1, w.asw)
       << R"(}{2\times)" << widened(4, 0, w.fy) << R"(^2}(0.5+\frac{)" << widened(7, 1, w.e0) << "}{"
       << widened(5, 0, w.hw0) << "-" << widened(3, v.IAB) << R"(})$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(15, 1, cq) << R"($\\[9pt])" << endl;
  const float d = bq * bq - 4.0f * cq;
  const float ast = d <= 0.0f ? -bq / 2.0f : std::sqrt(d) / 2.0f - bq / 2.0f;
  book << R"($A_s=A"_s=-B/2+\sqrt{B^2-4C}/2=)" << widened(8, 1, ast) << R"(mm^2$\\[9pt])" << endl;
  report << " 剪力墙偏心受拉承载力计算，γo=" << widened(4, 1, v.CIM) << "; e0=" << widened(9, 1, w.e0) << " mm" << endl;
  WDialogPutString(dlg::kResult, fixed(Line() << "剪力墙偏心受拉承载力计算,γo=" << widened(4, 1, v.CIM)
                                              << ";e0=" << widened(9, 1, w.e0) << "mm",
                                       95));
  return ast;
}

// GB 50010 Table 8.5.1 on the end in tension of a wall in bending or in eccentric or
// axial tension (N ≤ 0), the table's "受弯构件、偏心受拉、轴心受拉构件一侧的受拉钢筋": its
// bars at least max(0.20 %, 45 ft/fy) of the area that the table's note 4 takes, the
// whole section in axial and small eccentric tension (N between the two ends, e0 ≤ h/2 -
// a), less the compression flange (b'f - b) h'f in pure bending and large eccentric
// tension. A wall in compression is a compression member, whose one side the table holds
// to 0.20 % and whose ends the wall clauses govern (the boundary element's minimum). The
// bars counted are the end group's, the distributed bars apart. Writes its line in both
// files; returns the least area, mm².
// Mended: the end in tension was held to the boundary element's minimum alone (b 200, h
// 3000, C40, HRB400, grade four, not strengthened, N -500, M 200: 320 mm² of JGJ 3-2010
// Table 7.2.16 where the table asks 0.45 × 1.71/360 × 600000 = 1282.5).
float tension_end_least(const Wall& w) {
  const WallVars& v = w.v;
  const float rho = std::max(0.002f, 0.45f * w.ft / w.fy);
  const float h = static_cast<float>(v.H);
  const bool whole = v.N < 0.0f && w.e0 <= h / 2.0f - static_cast<float>(v.IA);
  const float flange = whole ? 0.0f : std::max(0.0f, v.BFB - static_cast<float>(v.B)) * v.HFB;
  const float area = w.area - flange;
  const float least = rho * area;
  const Field ft = widened(4, 2, w.ft);
  const Field fy = widened(3, static_cast<long long>(std::lround(w.fy)));
  const Field percent = widened(5, 3, 100.0f * rho);
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 受拉端据混凝土规范表8.5.1, ρmin=max(0.20%,45ft/fy)=max(0.20%,45×" << ft << "/" << fy << ")=" << percent << "%, As,min=";
  book << R"(受拉端据混凝土规范表8.5.1,\ $\rho_{min}=\max(0.20\%,45f_t/f_y)=\max(0.20\%,45\times )" << ft << "/" << fy << ")="
       << percent << R"(\%,\ A_{s,min}=)";
  if (flange > 0.0f) {
    report << "ρmin×[A-(b\"f-b)h\"f]=" << percent << "%×(" << widened(9, 0, w.area) << "-" << widened(7, 0, flange) << ")";
    book << R"(\rho_{min}[A-(b"_f-b)h"_f]=)" << percent << R"(\%\times()" << widened(9, 0, w.area) << "-"
         << widened(7, 0, flange) << ")";
  } else {
    report << "ρmin×A=" << percent << "%×" << widened(9, 0, area);
    book << R"(\rho_{min}A=)" << percent << R"(\%\times )" << widened(9, 0, area);
  }
  report << "=" << widened(7, 1, least) << "mm^2" << endl;
  book << "=" << widened(7, 1, least) << R"(mm^2$\\[9pt])" << endl;
  return least;
}

// Step 15: the minimum end steel and the end bars into field 1025; `redo` and `wall_at`
// work the design again for the remedy of a group that stands at no end.
void end_steel(const Wall& w, float as, float ast, float ac, const SteelAt& redo, const WallAt& wall_at) {
  const WallVars& v = w.v;
  const WallMinimum m = WASMIN(v.KY, v.NF, v.KR, ac);
  brief_report() << " 构造要求As,min=" << widened(8, 1, m.as_min) << "mm^2; 根数N,min=" << widened(3, m.nmin)
                 << "; IDMIN=" << widened(2, m.idmin) << endl;
  calc_book() << R"(据混凝土规范9.4.8条构造要求,\ 至少配)" << widened(2, m.nmin) << R"(根纵筋,\ $A_{s,min}=)"
              << widened(7, 1, m.as_min) << R"(mm^2$\\[9pt])" << endl;
  const float as_star = std::max(as, ast);
  const float as_req = std::max({as_star, m.as_min, v.N <= 0.0f ? tension_end_least(w) : 0.0f});
  if (v.N > 0.0f) {
    calc_book() << "偏压(拉)和垂直弯矩作用平面稳定计算结果较大值$A_s=" << widened(12, 1, as_star) << R"(mm^2$\\[9pt])"
                << endl;
  }
  // Both ends take the group: it fits the a taken at each, with its flange.
  const WallEnd ends[] = {{v.B, v.BF, v.HF, v.IA}, {v.B, v.BFB, v.HFB, v.IAB}};
  const SteelAt at_a = [&](int a, int ap) -> std::optional<RequiredSteel> {
    const std::optional<RequiredSteel> r = redo(a, ap);
    if (r) return RequiredSteel{r->as_star, std::max(r->as_req, m.as_min)};
    return r;
  };
  // The thickest wall the dialog takes: 9999 mm, and no flange narrower than it.
  int widest = 9999;
  for (const float flange : {v.BF, v.BFB}) {
    if (flange > 0.0f) widest = std::min(widest, static_cast<int>(flange));
  }
  const EndRedo again{at_a, wall_at, widest};
  const EndBars e = choose_end_bars(as_star, as_req, m, v.BF, v.B, v.KY, v.NF, ends, &again);
  // The constrained element that 11.7.17 asks is said after the bars (the clause in the
  // lines: the result keeps within its 95 bytes with the cover's words too).
  // The note yields to the verdicts of the group where the line holds no more; the lines
  // of both files say it.
  const std::string noted = std::string(rtrim(e.text)) + ";取约束边缘构件";
  if (w.by_rule && gbk_width(noted) <= 95) {
    WDialogPutString(dlg::kResult, fixed(noted, 95));
  } else {
    WDialogPutString(dlg::kResult, e.text);
  }
  WDialogPutString(dlg::kResult2, " ");
}

// Rule C: two bars of 8 mm per spacing at the constructional ratio, the spacing 300 mm
// at most.
// Mended: the spacing was taken from 101 mm² for the two bars, which hold 100.5 mm², so
// that φ8@202 in a wall of 200 printed ρ 0.0025 for 0.249 %; it is taken from their area.
std::string constructional_bars(const WallVars& v, bool book_line) {
  const float pair = 2.0f * 0.25f * 3.1416f * 64.0f;
  float rho = v.NF <= 3 ? 0.0025f : 0.002f;
  const float spacing = pair / (rho * static_cast<float>(v.B));
  int s = static_cast<int>(spacing);
  if (spacing > 300.0f) {
    s = 300;
    rho = pair / (300.0f * static_cast<float>(v.B));
  }
  if (book_line) {
    calc_book() << R"(按构造配水平分布钢筋$\phi 8@)" << widened(4, s) << R"(;\ \rho=)" << widened(6, 4, rho)
                << R"($\\[9pt])" << endl;
  }
  brief_report() << " 按构造配水平分布钢筋φ8@" << widened(4, s) << "; ρ=" << widened(6, 4, rho) << endl;
  return Line() << "按构造配水平分布钢筋φ8@" << widened(4, s) << ";ρ=" << widened(6, 4, rho);
}

// Step 17: the shear span ratio and the section limit [V] of 11.7.3 (N).
struct ShearLimit {
  float lambda = 0;
  float limit = 0;
};
ShearLimit section_limit(const Wall& w) {
  const WallVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float betac = betac_of(static_cast<float>(v.IC));
  const float vc = v.V / v.SCV;
  const float hw0 = static_cast<float>(w.hw0);
  ShearLimit q;
  q.lambda = v.M * 1000.0f / (vc * hw0);
  book << R"(按混凝土规范11.7.3条，计算剪压比限值允许的剪力值\\[9pt])" << endl;
  report << " 按混凝土规范11.7.3条，计算剪压比限值允许的剪力值" << endl;
  book << R"($\lambda=\frac{M}{V^ch_{w0}}=\frac{)" << widened(15, 0, v.M * 1000.0f) << "}{" << widened(7, 2, vc)
       << R"(\times)" << widened(5, 0, hw0) << "}=" << widened(9, 3, q.lambda);
  report << " λ=M/(V^ch_w0)=" << widened(15, 0, v.M * 1000.0f) << "/(" << widened(7, 2, vc) << "×" << widened(5, 0, hw0)
         << ")=" << widened(9, 3, q.lambda) << endl;
  const float b = static_cast<float>(v.B);
  const char* factor;
  if (!seismic(v)) {
    book << R"($\\[9pt])" << endl;
    q.limit = 0.25f * betac * w.fc * b * hw0;
    factor = "0.25";
  } else if (q.lambda > 2.5f) {
    book << R"(>2.5$\\[9pt])" << endl;
    q.limit = 0.20f * betac * w.fc * b * hw0 / 0.85f;
    factor = "0.20";
  } else {
    book << R"(\leq 2.5$\\[9pt])" << endl;
    q.limit = 0.15f * betac * w.fc * b * hw0 / 0.85f;
    factor = "0.15";
  }
  const char* re_book = seismic(v) ? R"(/\gamma_{RE})" : "";
  const char* re_report = seismic(v) ? "/γRE" : "";
  const char* re_value = seismic(v) ? "/0.85" : "";
  book << "$[V]=" << factor << R"(\beta_cf_cbh_{w0})" << re_book << "=" << factor << R"(\times)" << widened(4, 2, betac)
       << R"(\times)" << widened(4, 1, w.fc) << R"(\times)" << widened(5, v.B) << R"(\times)" << widened(6, 0, hw0)
       << re_value << "=" << widened(9, 0, q.limit / 1000.0f) << R"(kN$\\[9pt])" << endl;
  report << " [V]=" << factor << "βc×Fc×b×h0" << re_report << "=" << factor << "×" << widened(4, 2, betac) << "×"
         << widened(4, 1, w.fc) << "×" << widened(4, v.B) << "×" << widened(6, 0, hw0) << re_value << "="
         << widened(9, 0, q.limit / 1000.0f) << "kN" << endl;
  report << " 剪跨比λ=" << widened(9, 2, q.lambda) << "; 剪力设计值=" << widened(9, 1, v.V) << "kN" << endl;
  return q;
}

// Step 19: the concrete share of the shear capacity, N.
float concrete_share(const Wall& w, float lambda) {
  const WallVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float b = static_cast<float>(v.B);
  const float hw0 = static_cast<float>(w.hw0);
  const float aw = static_cast<float>(static_cast<long long>(v.B) * v.H);
  book << R"( 混凝土的受剪承载力,\ )" << endl;
  float nc = v.N * 1000.0f;
  const float most = 0.2f * w.fc * b * static_cast<float>(v.H);
  if (nc > most) {
    nc = most;
    book << R"(\\[9pt]轴压力$N>0.2f_cbh=0.2\times)" << widened(4, 1, w.fc) << R"(\times)" << widened(4, v.B)
         << R"(\times)" << widened(6, v.H) << "=" << widened(9, 0, most / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << " 轴压力N>0.2Fc×b×h=0.2×" << widened(4, 1, w.fc) << "×" << widened(4, v.B) << "×" << widened(6, v.H)
           << "=" << widened(9, 0, most / 1000.0f) << "kN" << endl;
  }
  const bool tension = v.N < 0.0f;
  const float an = std::fabs(nc);
  float vc = 0.0f;
  if (!seismic(v)) {
    // GB 50010 6.3.21 (6.3.22 under tension).
    book << R"(按混凝土规范6.3.21条\\[9pt])" << endl;
    report << " 按混凝土规范6.3.21条" << endl;
    const float axial = 0.13f * an * aw / w.area;
    vc = (0.5f * w.ft * b * hw0 + (tension ? -axial : axial)) / (lambda - 0.5f);
    const char* sign = tension ? "-" : "+";
    book << R"($V_c=\frac{1}{\lambda-0.5}(0.5f_tbh_0)" << sign << R"(0.13N\frac{A_w}{A}))" << R"($\\[9pt])" << endl;
    book << R"(\indent$=\frac{1}{)" << widened(4, 2, lambda) << R"(-0.5}(0.5\times)" << widened(4, 2, w.ft)
         << R"(\times)" << widened(4, v.B) << R"(\times)" << widened(6, 0, hw0) << sign << R"(0.13\times)"
         << widened(9, 0, an) << R"(\times\frac{)" << widened(9, 0, aw) << "}{" << widened(9, 0, w.area)
         << "})=" << widened(15, 0, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << " 砼抗力(0.5Ft×b×h0" << sign << "0.13N×Aw/Ac)/(λ-0.5)=" << widened(9, 2, vc / 1000.0f) << "kN" << endl;
  } else {
    // GB 50010 11.7.4 (11.7.5 under tension).
    book << R"(按混凝土规范11.7.4条\\[9pt])" << endl;
    report << " 按混凝土规范11.7.4条" << endl;
    const float axial = 0.1f * an * aw / w.area;
    vc = (0.4f * w.ft * b * hw0 + (tension ? -axial : axial)) / (lambda - 0.5f);
    const char* sign = tension ? "-" : "+";
    book << R"($V_c=\frac{1}{\lambda-0.5})" << "(0.4f_tbh_{w0}" << sign << R"(0.1N\frac{A_w}{A})$\\[9pt])" << endl;
    book << R"(\indent$=\frac{1}{)" << widened(4, 2, lambda) << R"(-0.5}(0.4\times)" << widened(4, 2, w.ft)
         << R"(\times)" << widened(4, v.B) << R"(\times)" << widened(6, 0, hw0) << sign << R"(0.1\times)"
         << widened(9, 0, an) << R"(\times\frac{)" << widened(9, 0, aw) << "}{" << widened(9, 0, w.area)
         << "})=" << widened(15, 0, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << " 砼抗力(0.4Ft×b×h0" << sign << "0.1N×Aw/Ac)/(λ-0.5)=" << widened(9, 2, vc / 1000.0f) << "kN" << endl;
  }
  return vc;
}

// Two bars of 6 mm would have held Ash: the least diameter of the distributed bars.
void least_diameter_lines(const WallVars& v) {
  const char* rule = seismic(v) ? "据混凝土规范11.7.15条，水平分布筋直径不应小于8mm，取φ8"
                                : "据混凝土规范9.4.4条，水平分布筋直径不宜小于8mm，取φ8";
  brief_report() << " " << rule << endl;
  calc_book() << rule << R"(\\[9pt])" << endl;
}

// The reminders of the distributed bars' "不宜" rules that a design does not raise to:
// their spacing at most 300 mm (GB 50010 9.4.4, 11.7.15) and, in seismic design, their
// diameter at most a tenth of the wall's thickness (11.7.15).
// Mended: the list's spacing of 1000 mm was refused at the press although the list
// offers it; it gives the bars for each metre of the wall's height, and the book says
// that they are to be laid 300 mm apart at most.
void bar_reminders(const WallVars& v, int d) {
  if (v.JSP > 300) {
    const char* clause = seismic(v) ? "11.7.15" : "9.4.4";
    brief_report() << " 提示：水平分布筋间距s=" << widened(4, v.JSP) << "mm>300mm，上列为每" << widened(4, v.JSP)
                   << "mm墙高的水平分布筋，据混凝土规范" << clause << "条，间距不宜大于300mm" << endl;
    calc_book() << "提示：水平分布筋间距$s=" << widened(4, v.JSP) << "mm>300mm$，上列为每" << widened(4, v.JSP)
                << "mm墙高的水平分布筋，据混凝土规范" << clause << R"(条，间距不宜大于300mm\\[9pt])" << endl;
  }
  if (seismic(v) && static_cast<float>(d) > static_cast<float>(v.B) / 10.0f) {
    brief_report() << " 提示：水平分布筋直径d=" << widened(2, d) << "mm>墙厚的1/10，据混凝土规范11.7.15条，直径不宜大于墙厚的1/10"
                   << endl;
    calc_book() << "提示：水平分布筋直径$d=" << widened(2, d)
                << R"(mm>b_w/10$，据混凝土规范11.7.15条，直径不宜大于墙厚的1/10\\[9pt])" << endl;
  }
}

// Step 20: the horizontal bars at one spacing, raised to the minimum ratio.
std::string horizontal_bars(const Wall& w, float vc, float nc_used) {
  const WallVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float s = static_cast<float>(v.JSP);
  const float hw0 = static_cast<float>(w.hw0);
  const float vn = v.V * 1000.0f;
  float ash = 0.0f;
  if (!seismic(v)) {
    report << " Ash/s=(Vw-Vc)/(Fyvh0)" << endl;
    ash = (v.CIM * 1000.0f * v.V - vc) * s / (w.fyw * hw0);
    book << R"($A_{sh}=\frac{\gamma_0V_w-V_c}{f_{yv}h_{w0}}s=\frac{)" << widened(3, 1, v.CIM) << R"(\times)"
         << widened(9, 0, vn) << "-" << widened(9, 0, vc) << "}{" << widened(4, 0, w.fyw) << R"(\times)"
         << widened(6, 0, hw0) << R"(}\times)" << widened(4, 0, s) << "=" << widened(9, 1, ash) << R"(mm^2$\\[9pt])"
         << endl;
  } else {
    // Mended: the line gave the axial force used as the value of 0.2 fc b h whatever it
    // was (N 1000 kN: "0.2×14.3× 200× 3000= 1000.0×10^3N", whose numbers give 1716.0); a
    // force within the limit is written as N, beside the limit it keeps to.
    const float most = 0.2f * w.fc * static_cast<float>(v.B) * static_cast<float>(v.H);
    if (v.N >= 0.0f && nc_used < most) {
      report << " N=" << widened(7, 1, nc_used / 1000.0f) << "×10^3N≤0.2FcBwHw=0.2×" << widened(4, 1, w.fc) << "×"
             << widened(4, v.B) << "×" << widened(5, v.H) << "=" << widened(7, 1, most / 1000.0f) << "×10^3N" << endl;
    } else if (v.N >= 0.0f) {
      report << " 0.2FcBwHw=0.2×" << widened(4, 1, w.fc) << "×" << widened(4, v.B) << "×" << widened(5, v.H) << "="
             << widened(7, 1, nc_used / 1000.0f) << "×10^3N" << endl;
    }
    ash = (0.85f * 1000.0f * v.V - vc) * s / (0.8f * w.fyw * hw0);
    report << " Ash/s=(0.85Vw-Vc)/(0.8Fyvh0)=(0.85×" << widened(9, 0, vn) << "-" << widened(9, 0, vc) << ")/(0.8×"
           << widened(4, 0, w.fyw) << "×" << widened(5, 0, hw0) << ")=" << widened(7, 2, ash / s) << "mm" << endl;
    if (v.N >= 0.0f) {
      book << R"($A_{sh}=\frac{\gamma_{RE}V_w-V_c}{0.8f_{yv}h_{w0}}s=\frac{)"
           << R"(0.85\times)" << widened(9, 0, vn) << "-" << widened(9, 0, vc) << R"(}{0.8\times)"
           << widened(4, 0, w.fyw) << R"(\times)" << widened(6, 0, hw0) << R"(}\times)" << widened(4, 0, s) << "="
           << widened(9, 1, ash) << R"(mm^2$\\[9pt])" << endl;
    } else {
      book << R"($A_{sh}=s\frac{\gamma_{RE}V_w-V_c}{0.8f_{yv}h_{w0}}=)" << widened(4, 0, s)
           << R"(\times\frac{0.85\times)" << widened(9, 0, vn) << "-" << widened(9, 0, vc) << R"(}{0.8\times)"
           << widened(4, 0, w.fyw) << R"(\times)" << widened(5, 0, hw0) << "}=" << widened(9, 1, ash)
           << R"(mm^2$\\[9pt])" << endl;
    }
  }
  const float computed = ash;
  const float least = (v.NF <= 3 ? 0.0025f : 0.002f) * s * static_cast<float>(v.B);
  ash = std::max(ash, least);
  report << " Ash/s=" << widened(5, 2, ash / s) << "; S=" << widened(3, v.JSP)
         << "; 算得Ash=" << widened(8, 1, computed) << "; 考虑配筋率要求后Ash=" << widened(8, 1, ash) << "mm^2" << endl;
  book << "算得$A_{sh}=" << widened(8, 1, computed) << R"($,\ 考虑配筋率要求后$A_{sh}=)" << widened(8, 1, ash)
       << R"(mm^2$\\[9pt])" << endl;
  int d = 0;
  float area = 0.0f;
  // Mended: the bars began at 6 mm; GB 50010 11.7.15 (seismic, "不应小于8mm") and 9.4.4
  // ("不宜小于8mm") begin them at 8 mm (grade two, b 200, s 100, V 890: 2φ8 for 2φ6).
  if (!DETDIMA(d, 2, ash, area, 8)) {
    // Two bars of 28 mm at this spacing do not reach Ash: no bars are offered.
    report << " Ash=" << widened(9, 1, ash) << "mm^2,水平分布筋量太大，两肢直径28mm钢筋放不下。" << endl;
    book << "$A_{sh}=" << widened(9, 1, ash) << R"(mm^2$,\ 水平分布筋量太大，两肢直径28mm钢筋放不下。\\[9pt])" << endl;
    return Line() << "Ash=" << widened(9, 1, ash) << "mm^2,水平分布筋量太大，两肢直径28mm钢筋放不下。";
  }
  if (d == 8 && 2.0f * 28.3f >= ash) least_diameter_lines(v);
  const float rho = area / (s * static_cast<float>(v.B));
  report << " 配2φ" << widened(2, d) << "水平分布筋Ash=" << widened(8, 1, area) << "mm^2;s=" << widened(3, v.JSP)
         << "mm;ρ=" << widened(7, 4, rho) << endl;
  book << "配2φ" << widened(2, d) << "水平分布筋$A_{sh}=" << widened(8, 1, area) << "mm^2;s=" << widened(3, v.JSP)
       << R"(mm;\rho=)" << widened(7, 4, rho) << R"($\\[9pt])" << endl;
  bar_reminders(v, d);
  return Line() << "配2φ" << widened(2, d) << "水平分布筋Ash=" << widened(6, 1, area) << "mm^2;s=" << widened(3, v.JSP)
                << "mm;ρ=" << widened(7, 4, rho);
}

// A result line with the words of a further verdict after it.
std::string with_verdict(const std::string& line, const std::string& words) {
  if (words.empty()) return line;
  return fixed(std::string(rtrim(line)) + ";" + words, 95);
}

// Steps 16 to 20: the horizontal distributed bars; the text of field 1026.
std::string shear(const Wall& w) {
  const WallVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (v.V < 0.1f) {
    report << " 输入的剪力为0，不必计算受剪承载力" << endl;
    book << R"(输入的剪力为0，不必计算受剪承载力\\[9pt])" << endl;
    return fixed(constructional_bars(v, false), 95);
  }
  const ShearLimit q = section_limit(w);
  // Mended: without seismic design the shear was compared with [V] and Vc unfactored
  // while the bars were designed for γ0 V; GB 50010 3.3.2 (γ0 S <= R) compares γ0 V.
  const float vd = (seismic(v) ? 1.0f : v.CIM) * v.V * 1000.0f;
  const char* re_report = seismic(v) ? "/0.85=" : "=";
  if (vd > q.limit) {
    const std::string text = Line() << "剪力不满足截面限制条件！[V]=αβc×Fc×b×h0" << re_report
                                    << widened(9, 1, q.limit / 1000.0f) << "kN";
    report << " " << text << endl;
    book << R"( 剪力不满足截面限制条件！\\[9pt])" << endl;
    return squeezed(text, 2);
  }
  book << R"( 剪力满足截面限制条件！\\[9pt])" << endl;
  report << " 剪力满足截面限制条件！[V]=αβc×Fc×b×h0" << re_report << widened(9, 1, q.limit / 1000.0f) << "kN" << endl;
  if (v.V <= 0.1f) return fixed(constructional_bars(v, true), 95);

  float lambda = q.lambda;
  if (lambda < 1.5f) {
    lambda = 1.5f;
    book << R"($\lambda<1.5$取$\lambda=1.5$\\[9pt])" << endl;
    report << " λ<1.5, 取λ=1.5" << endl;
  } else if (lambda > 2.2f) {
    lambda = 2.2f;
    book << R"($\lambda>2.2$取$\lambda=2.2$\\[9pt])" << endl;
    report << " λ>2.2, 取λ=2.2" << endl;
  }
  report << " M/(Vh0)=" << widened(6, 2, v.M * 1000.0f / (v.V * static_cast<float>(w.hw0)))
         << " 计算用的λ=" << widened(5, 2, lambda) << endl;
  const float vc = concrete_share(w, lambda);
  if (vd <= vc) return fixed(constructional_bars(v, true), 95);
  const float nc = std::min(v.N * 1000.0f, 0.2f * w.fc * static_cast<float>(v.B) * static_cast<float>(v.H));
  return fixed(horizontal_bars(w, vc, nc), 95);
}

// The end steel of the wall `w` (the wall `taken` worked again at other sizes): As* and the
// required area without As,min (the caller's). None where the section's iteration does
// not settle, or a shear that met the section limit as taken would fail it there (h0 = h -
// a is shorter, b thinner).
//
// steel_at: the same at an a and a' other than those taken, its lines written nowhere
// (the files' lines are put back as they were); none also where the dialog refuses the a
// and a' (hsw ≤ 0).
std::optional<RequiredSteel> steel_of(const Wall& taken, const Wall& w) {
  const WallVars& v = w.v;
  std::optional<RequiredSteel> r = RequiredSteel{};
  if (v.N >= 0.0f) {
    const WallSection section = v.KH == 1 ? WALLHM(v, w.asw) : WALLCM(v, w.hsw);
    if (section.settled) {
      r->as_star = std::max(section.as, out_of_plane(w));
    } else {
      r.reset();
    }
  } else {
    r->as_star = eccentric_tension(w);
  }
  if (r) r->as_req = std::max(r->as_star, v.N <= 0.0f ? tension_end_least(w) : 0.0f);
  if (r && v.V >= 0.1f) {
    const float vd = (seismic(v) ? 1.0f : v.CIM) * v.V * 1000.0f;
    if (vd <= section_limit(taken).limit && vd > section_limit(w).limit) r.reset();
  }
  return r;
}

std::optional<RequiredSteel> steel_at(const Wall& taken, int a, int ap) {
  WallVars v = taken.v;
  v.IA = a;
  v.IAB = ap;
  if (wall_hsw(v) <= 0) return std::nullopt;
  Wall w = {v, v.H - v.IA, static_cast<float>(wall_hsw(v)), 0.0f, taken.fc, taken.ft, taken.fy, taken.fyw,
            taken.alpha1, taken.area, taken.be, taken.e0, taken.typed_ky, taken.by_rule};
  w.asw = v.PSV * 0.01f * w.hsw * static_cast<float>(v.B);
  const LinesKept kept;
  return steel_of(taken, w);
}

// The end group of the wall worked again at the thickness b and at a and a', its lines
// written nowhere: the element (constrained where 11.7.17 asks it of the axial ratio
// there), its shadow area and minimum, the steel of its section and the group the ends
// take (no remedy sought). None where the dialog refuses the sizes (hsw ≤ 0, a flange
// narrower than b) or the design stops there.
std::optional<EndBars> ends_at(const Wall& taken, int b, int a, int ap) {
  WallVars v = taken.v;
  v.KY = taken.typed_ky;
  v.B = b;
  v.IA = a;
  v.IAB = ap;
  if (wall_hsw(v) <= 0 || (v.BF > 0.0f && v.BF < static_cast<float>(b)) || (v.BFB > 0.0f && v.BFB < static_cast<float>(b))) {
    return std::nullopt;
  }
  const LinesKept kept;
  const bool by_rule = constrained_by_rule(v, wall::gravity_axial_ratio(v, taken.fc));
  if (by_rule) v.KY = 1;
  const wall::Equivalent q = wall::equivalent_section(v);
  Wall w = {v, v.H - v.IA, static_cast<float>(wall_hsw(v)), 0.0f, taken.fc, taken.ft, taken.fy, taken.fyw,
            taken.alpha1, q.area, q.be, taken.e0, taken.typed_ky, by_rule};
  w.asw = v.PSV * 0.01f * w.hsw * static_cast<float>(v.B);
  const float ac = CALAZD(v.KY, v.B, v.BF, v.BFB, v.HF, v.HFB, constrained_length(w));
  const std::optional<RequiredSteel> steel = steel_of(taken, w);
  if (!steel) return std::nullopt;
  const WallMinimum m = WASMIN(v.KY, v.NF, v.KR, ac);
  const WallEnd ends[] = {{v.B, v.BF, v.HF, v.IA}, {v.B, v.BFB, v.HFB, v.IAB}};
  return choose_end_bars(steel->as_star, std::max(steel->as_req, m.as_min), m, v.BF, v.B, v.KY, v.NF, ends);
}

}  // namespace

void ZOQWALL(const WallVars& typed) {
  const Materials m = Materials::concrete(typed.IC).bars(typed.IS).stirrups(typed.JS);
  // The element designed: the constrained one where 11.7.17 asks it in place of the box.
  WallVars v = typed;
  const float mu = wall::gravity_axial_ratio(typed, m.fc);
  const bool by_rule = constrained_by_rule(typed, mu);
  if (by_rule) v.KY = 1;
  Wall w{v};
  w.typed_ky = typed.KY;
  w.by_rule = by_rule;
  w.hw0 = v.H - v.IA;
  w.hsw = static_cast<float>(wall_hsw(v));
  w.fc = m.fc;
  w.ft = m.ft;
  w.fy = m.fy;
  w.fyw = m.fyv;
  w.alpha1 = m.alpha1;
  input_lines(w);
  if (!thickness_rule(v)) {
    finish_files();
    return;
  }
  if (by_rule) constrained_rule_line(typed, mu);
  method_lines(w);
  const float ac = CALAZD(v.KY, v.B, v.BF, v.BFB, v.HF, v.HFB, constrained_length(w));
  w.asw = v.PSV * 0.01f * w.hsw * static_cast<float>(v.B);
  const std::string vertical = load_lines(w);
  const wall::Equivalent q = wall::equivalent_section(v);
  w.area = q.area;
  w.be = q.be;
  calc_book() << "墙肢截面积$A=" << widened(12, 0, w.area) << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " Ac=" << widened(11, 0, w.area) << "mm^2; 截面等效Be=" << widened(7, 0, w.be) << "mm" << endl;

  // Mended: in pure bending (N = 0) e0 = M/N has no finite value; the normal section
  // works with N e0 = |M|, and the book says so instead of printing e0.
  w.e0 = v.N == 0.0f ? 0.0f : std::fabs(v.M * 1000.0f / v.N);
  if (!wall::pure_bending(v)) {
    // M and e0 of a large moment, of more than eight digits: as their numbers give them.
    const double m_exact = static_cast<double>(v.M) * 1000.0;
    calc_book() << "$e_0=M/N=" << widened_exact(12, 0, v.M * 1000.0f, m_exact) << "/" << widened(9, 2, std::fabs(v.N))
                << "=" << widened_exact(7, 1, w.e0, std::fabs(m_exact / shown(9, 2, std::fabs(v.N)))) << R"(mm$\\[9pt])"
                << endl;
  }

  float as = 0.0f;
  float ast = 0.0f;
  if (v.N >= 0.0f) {
    calc_book() << "$e_a=" << widened(7, 1, wall::accidental_eccentricity(v.H)) << R"(mm$\\[9pt])" << endl;
    if (wall::compression_flange(v)) {
      brief_report() << " α1×Fc(Bf-B)Hf=" << widened(10, 0, w.alpha1 * w.fc * (v.BFB - static_cast<float>(v.B)) * v.HFB)
                     << endl;
    }
    axial_ratio(w);
    const WallSection section = v.KH == 1 ? WALLHM(v, w.asw) : WALLCM(v, w.hsw);
    if (!section.settled) {
      WDialogPutString(dlg::kResult, fixed("迭代不收敛，不能求得A\"s，请修改截面后再算", 95));
      WDialogPutString(dlg::kResult2, vertical.empty() ? std::string(" ") : fixed(vertical, 95));
      finish_files();
      return;
    }
    as = std::max(section.as, out_of_plane(w));
  } else {
    // Mended: the limits of the axial ratio (GB 50010 11.7.16, on N0) were skipped where the
    // design force N is tension; N0 is the gravity load's, whatever N is.
    axial_ratio(w);
    ast = eccentric_tension(w);
  }
  // The design worked again at another a and a', for the a that mends a group kept.
  const SteelAt redo = [&](int a, int ap) { return steel_at(w, a, ap); };
  const WallAt wall_at = [&](int b, int a, int ap) { return ends_at(w, b, a, ap); };
  end_steel(w, as, ast, ac, redo, wall_at);
  WDialogPutString(dlg::kResult2, with_verdict(shear(w), vertical));
  finish_files();
}

}  // namespace zoq

#include "columns/common.h"

#include <algorithm>
#include <cmath>

#include "columns/biaxial_fit.h"
#include "kernel/barlayout.h"
#include "kernel/compaction.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "shared/axial_capacity.h"
#include "shared/axial_ratio.h"
#include "shared/bar_rules.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"

namespace zoq {

StressBlock column_stress_block(int grade) {
  const float fcu = static_cast<float>(grade);
  return {alpha1_of(fcu), beta1_of(fcu)};
}

void put_result(int field, const std::string& text, int passes) { WDialogPutString(field, squeezed(text, passes)); }

void STCOMBPJL(float ratio, int field, std::string_view list) {
  static constexpr float kItems[18] = {0.00f, 0.50f, 0.55f, 0.60f, 0.65f, 0.70f, 0.75f, 0.80f, 0.85f,
                                       0.90f, 0.95f, 1.00f, 1.05f, 1.10f, 1.15f, 1.20f, 1.25f, 1.30f};
  int position = 1;
  for (int i = 0; i < 18; ++i) {
    if (std::fabs(ratio - kItems[i]) < 0.03f) {
      position = i + 1;
      break;
    }
  }
  WDialogPutMenu(field, list, 4, 18, position);
}

float least_total_percent(int steel, int concrete) {
  const float table = steel <= 335 ? 0.60f : steel <= 400 ? 0.55f : 0.50f;
  return concrete >= 60 ? table + 0.10f : table;
}

// Mended (GB 50010 8.5.1): the designs of the whole section raised their bars to the
// minimum ratio of the dialog alone, 0 unless the user chose one, and gave bars below the
// least ratio of the table (214: D 500, C30, bars of 400, seven bars of 12 mm, 0.40 %; 201:
// no bars where the concrete alone carries the force).
float least_ratio(float given, int steel, int concrete) { return std::max(given, least_total_percent(steel, concrete)); }

void least_ratio_line(float least, float given) {
  if (!(given < least)) return;
  calc_book() << R"(全部纵向钢筋最小配筋率按GB50010-2010表8.5.1取$\rho_{min}=)" << widened(4, 2, least) << R"(\%$(输入)"
              << widened(4, 2, given) << R"(\%)\\[9pt])" << endl;
  brief_report() << " 全部纵向钢筋最小配筋率按GB50010-2010表8.5.1取" << widened(4, 2, least) << "%(输入" << widened(4, 2, given)
                 << "%)" << endl;
}

// Mended (GB 50010 8.5.1): the symmetric designs of one face (208, 211, 218) applied the
// 0.2 % of one face alone, 0.40 % of the section on both faces, below the least ratio of
// all bars (0.50 % to 0.70 %).
std::string least_total_of_faces(float as, float area, int steel, int concrete) {
  const float percent = least_total_percent(steel, concrete);
  const float half = 0.005f * percent * area;
  if (!(std::max(as, 0.002f * area) < half)) return {};
  const std::string line = Line() << R"(As=A"s=)" << widened(9, 1, as) << "mm^2取ρmin×A/2=" << widened(9, 1, half) << "mm^2";
  calc_book() << R"(全部纵向钢筋最小配筋率按GB50010-2010表8.5.1取$\rho_{min}=)" << widened(4, 2, percent)
              << R"(\%$,\ 每侧取$A_s=A"_s=\rho_{min}A/2=)" << widened(9, 1, half) << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " 全部纵向钢筋最小配筋率按GB50010-2010表8.5.1取" << widened(4, 2, percent) << "%, " << line << endl;
  return line;
}

float seismic_factor(float n) {
  if (n < 0.0f) {
    brief_report() << " 抗震设计, n＜0.0, γRE=0.85" << endl;
    calc_book() << R"(抗震设计,\ $n<0.0,\ \gamma_{RE}=0.85$\\[9pt])" << endl;
    return 0.85f;
  }
  if (n < 0.15f) {
    brief_report() << " 抗震设计, 0≤n＜0.15, γRE=0.75" << endl;
    calc_book() << R"(抗震设计,\ $0\leq n<0.15,\ \gamma_{RE}=0.75$\\[9pt])" << endl;
    return 0.75f;
  }
  brief_report() << " 抗震设计, n≥0.15, γRE=0.80" << endl;
  calc_book() << R"(抗震设计,\ $n\geq 0.15,\ \gamma_{RE}=0.80$\\[9pt])" << endl;
  return 0.80f;
}

// Mended (GB 50010 Table 11.1.6: 轴压比小于0.15 0.75, 轴压比不小于0.15 0.80): an axial ratio
// of exactly 0.15 took 0.75, and the lines said "不大于" and "大于"; they say the table's words.
float seismic_factor_book(float n) {
  if (n < 0.0f) {
    calc_book() << R"(受拉力作用取$\gamma_{RE}=0.85$\\[9pt])" << endl;
    return 0.85f;
  }
  if (n < 0.15f) {
    calc_book() << R"(轴压比小于0.15,\ 取$\gamma_{RE}=0.75$\\[9pt])" << endl;
    return 0.75f;
  }
  calc_book() << R"(轴压比不小于0.15,\ 取$\gamma_{RE}=0.80$\\[9pt])" << endl;
  return 0.80f;
}

void scaled_moments_heading() {
  brief_report() << " 静力方程左端项乘以γRE得到：" << endl;
  calc_book() << R"(静力方程左端项乘以$\gamma_{RE}$得到：\\[9pt])" << endl;
}

void static_problem_follows() { calc_book() << R"(以下当做静力问题求解\\[9pt])" << endl; }

void scaled_force_line(float gamma, float n_kn) {
  brief_report() << " 抗震计算将轴力N和弯矩M同乘以γRE=" << widened(4, 2, gamma) << ", γRE×N=" << widened(9, 2, gamma * n_kn)
                 << "kN用于计算" << endl;
  calc_book() << R"(抗震计算将轴力$N$和弯矩$M$同乘以$\gamma_{RE}=)" << widened(4, 2, gamma) << R"(,\ \gamma_{RE}N=)"
              << widened(9, 2, gamma * n_kn) << R"(kN$用于计算\\[9pt])" << endl;
}

bool stopped_at_axial_ratio_ceiling(float n, std::initializer_list<int> blanks) {
  const CeilingVerdict ceiling = axial_ratio_ceiling(n, CeilingUse::Design);
  if (!ceiling.above) return false;
  put_result(dlg::kResult, ceiling.result, 0);
  for (int field : blanks) put_result(field, " ", 0);
  return true;
}

void second_order_of_actual_forces_line() {
  brief_report() << " 挠曲二阶效应按未乘γRE的N、M计算" << endl;
  calc_book() << R"(挠曲二阶效应按未乘$\gamma_{RE}$的$N$、$M$计算\\[9pt])" << endl;
}

std::string largest_ratio_line(float rho) {
  if (!(rho > 5.0f)) return {};
  calc_book() << R"(截面总配筋率$\rho=)" << widened(5, 2, rho) << R"(\%$,\ 超过5\%表明截面太小，承载力不足！\\[9pt])" << endl;
  brief_report() << " ρ=" << widened(5, 2, rho) << "%,超过5%表明截面太小，承载力不足！" << endl;
  return Line() << "ρ=" << widened(5, 2, rho) << "%,超过5%表明截面太小，承载力不足！";
}

void estimate_above_largest_ratio_line(int count, int d, float as, float rho, const char* appendix) {
  calc_book() << "估算配筋" << N(2, count) << "根" << I(2, d) << R"(mm钢筋,\ $A_s=)" << widened(8, 1, as) << R"(mm^2,\ \rho=)"
              << widened(5, 2, rho) << R"(\%>5\%$,\ 由最小配筋起按附录)" << appendix << R"(配筋\\[9pt])" << endl;
  brief_report() << " 估算配筋" << N(2, count) << "根" << I(2, d) << "mm As=" << widened(8, 1, as) << " ρ=" << widened(5, 2, rho)
                 << "%＞5%，由最小配筋起按附录" << appendix << "配筋" << endl;
}

std::string least_ratio_not_met(float rho, float least, const char* book_bars, const char* brief_bars) {
  if (!(rho < least)) return {};
  calc_book() << book_bars << R"(配筋率$\rho=)" << widened(5, 2, rho) << R"(\%<)" << widened(4, 2, least)
              << R"(\%$(GB50010-2010表8.5.1),\ 不满足最小配筋率要求\\[9pt])" << endl;
  brief_report() << " " << brief_bars << "配筋率ρ=" << widened(5, 2, rho) << "%＜" << widened(4, 2, least)
                 << "%(GB50010-2010表8.5.1), 不满足最小配筋率要求" << endl;
  return "不满足最小配筋率";
}

std::string verdict_with(std::string result, const std::string& words) {
  if (words.empty()) return result;
  for (const std::string mark : {"。", "！"}) {
    if (!result.ends_with(mark)) continue;
    result.resize(result.size() - mark.size());
    const bool failed = result.ends_with("不满足") || result.ends_with("不足");
    return result + (failed ? ",且" : ",但") + words + mark;
  }
  return result + "," + words;
}

// Mended (GB 50010 9.3.1): the designs of the two faces of a deep section said nothing of
// the constructional bars that its sides need.
void side_bars_reminder(int h) {
  if (h < 600) return;
  calc_book() << R"(截面高度$h=)" << I(5, h)
              << R"(mm\geq600mm$,\ 柱的侧面应设置直径不小于10mm的纵向构造钢筋,\ 并相应设置复合箍筋或拉筋(GB50010-2010第9.3.1条)\\[9pt])"
              << endl;
}

// Mended: the reminder stood in the book alone; the brief report and the result line, where
// the user reads the check, said nothing of the bars above 5 %.
std::string largest_ratio_reminder(float rho) {
  if (!(rho > 5.0f)) return {};
  // A ratio a hair above 5 % with the decimals that tell it from 5.
  calc_book() << R"(全部纵向钢筋配筋率$\rho=)" << apart(5, 2, rho, 5.0f)
              << R"(\%>5\%$,\ GB50010-2010第9.3.1条:\ 全部纵向钢筋的配筋率不宜大于5\%\\[9pt])" << endl;
  brief_report() << " 全部纵向钢筋配筋率ρ=" << apart(5, 2, rho, 5.0f) << "%＞5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%"
                 << endl;
  return "配筋率超过5%";
}

float net_area_lines(float phi, float fc, float area, float fyp, float as, float n) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float nu = axial_capacity(phi, fc, area, fyp, as).nu;
  // A ratio a hair above 3 % with the decimals that tell it from 3.
  const Field rho = apart(5, 2, 100.0f * as / area, 3.0f);
  report << " 纵筋配筋率=" << rho << "% 大于 3%, 截面积扣除钢筋面积复核" << endl;
  book << " 纵筋配筋率=" << rho << R"(\%$>$3\%, 截面积扣除钢筋面积复核\\[9pt])" << endl;
  const auto [nu_shown, n_shown] = nu < n ? told_apart(11, 2, nu / 1000.0f, n / 1000.0f)
                                           : std::make_pair(widened(11, 2, nu / 1000.0f), widened(11, 2, n / 1000.0f));
  const Field terms[] = {widened(5, 3, phi), widened(4, 1, fc), widened(9, 0, area), widened(9, 1, as), widened(4, 0, fyp)};
  report << R"( Nu=0.9φ[Fc×(Ac-As)+F"y×As]=0.9×)" << terms[0] << "×[" << terms[1] << "×(" << terms[2] << "-" << terms[3] << ")+"
         << terms[4] << "×" << terms[3] << "]=" << nu_shown << (nu < n ? "kN＜N=" : "kN≥N=") << n_shown << "kN" << endl;
  book << R"($N_u=0.9\varphi[f_c(A-A"_s)+f"_yA"_s]$\\[9pt])" << endl;
  book << R"(\indent$=0.9\times)" << terms[0] << R"(\times[)" << terms[1] << R"(\times()" << terms[2] << "-" << terms[3] << ")+"
       << terms[4] << R"(\times)" << terms[3] << "]=" << nu_shown << (nu < n ? "kN<N=" : R"(kN\geq N=)") << n_shown
       << R"(kN$\\[9pt])" << endl;
  return nu;
}

std::string both_words(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + "," + second;
}

void check_h_not_less_than_b(int b, int h) {
  if (b > h && !(b == 1000 && h <= 400)) message_box("H 不得小于 B！", "错误！");
}

void check_flanges(int b, int bf, int h, float hf) {
  if (bf < b) message_box("翼缘宽度不得小于腹板宽度！", "错误！");
  if (flange_too_thick(h, hf)) message_box("翼缘厚度不得大于截面高度的一半！", "错误！");
}

// Mended: "不得大于截面高度的一半" accepts half the height itself, which the test refused, and
// half of an odd h was taken in whole millimetres.
bool flange_too_thick(int h, float hf) { return hf > 0.5f * static_cast<float>(h); }

int preview_bars(const RecordStore& bank, int b, int h) {
  if (b < 0 || b > 999999 || h < 0 || h > 999999) return 0;
  return KFDND1(bank, column_key(b, h));
}

int fewer_face_bars(int b, int h, int count) {
  const int nb = biaxial_side_count(b);
  const int nh = biaxial_side_count(h);
  const int beyond = std::max(count - (2 * (nb + nh) - 4), 0) / 4;
  return std::min(nb, nh) + beyond;
}

float one_side_ratio(int b, int h, int count, float rho) {
  if (count <= 0) return 0.0f;
  return rho * static_cast<float>(fewer_face_bars(b, h, count)) / static_cast<float>(count);
}

bool cover_fits(int a, int d) { return cover_holds(static_cast<float>(a), static_cast<float>(d)); }

int largest_fitting(int a, std::span<const int> diameters) {
  int largest = 0;
  for (const int d : diameters) {
    if (cover_fits(a, d)) largest = d;
  }
  return largest;
}

std::string cover_not_met(int a, int d) {
  if (cover_fits(a, d)) return {};
  const float half = 0.5f * static_cast<float>(d);
  const float cover = static_cast<float>(a) - half;
  calc_book() << "纵筋直径$d=" << I(2, d) << R"(mm$,\ 保护层厚度$a-d/2=)" << I(3, a) << "-" << widened(4, 1, half) << "="
              << widened(5, 1, cover) << R"(mm<d$,\ 不满足GB50010-2010第8.2.1条,\ 需$a\geq)" << I(3, cover_needs(d))
              << R"(mm$\\[9pt])" << endl;
  brief_report() << " 纵筋直径d=" << I(2, d) << "mm, 保护层厚度a-d/2=" << I(3, a) << "-" << widened(4, 1, half) << "="
                 << widened(5, 1, cover) << "mm＜d, 不满足GB50010-2010第8.2.1条, 需a≥" << I(3, cover_needs(d)) << "mm" << endl;
  return "保护层厚度<d,不满足8.2.1条,需a≥" + std::to_string(cover_needs(d)) + "mm";
}

std::string cover_not_met_mended(int a, int d, int mends) {
  if (cover_fits(a, d)) return {};
  if (mends == cover_needs(d)) return cover_not_met(a, d);
  const float half = 0.5f * static_cast<float>(d);
  const float cover = static_cast<float>(a) - half;
  const std::string need = mends > 0 ? "需a≥" + std::to_string(mends) + "mm" : "a=" + std::to_string(cover_needs(d)) + "mm时承载力不足,需加大截面";
  const std::string book_need = mends > 0 ? R"(需$a\geq)" + std::to_string(mends) + "mm$"
                                          : "$a=" + std::to_string(cover_needs(d)) + R"(mm$时承载力不足,\ 需加大截面)";
  calc_book() << "纵筋直径$d=" << I(2, d) << R"(mm$,\ 保护层厚度$a-d/2=)" << I(3, a) << "-" << widened(4, 1, half) << "="
              << widened(5, 1, cover) << R"(mm<d$,\ 不满足GB50010-2010第8.2.1条,\ )" << book_need << R"(\\[9pt])" << endl;
  brief_report() << " 纵筋直径d=" << I(2, d) << "mm, 保护层厚度a-d/2=" << I(3, a) << "-" << widened(4, 1, half) << "="
                 << widened(5, 1, cover) << "mm＜d, 不满足GB50010-2010第8.2.1条, " << need << endl;
  return "保护层厚度<d,不满足8.2.1条," + need;
}

// Mended: the designs that fix a at 40 mm (201, 212, 220, 401) said "需a≥60mm" of their
// thicker bars, where no field of the dialog holds a (201 at b 3500, h 1400, l0 11200, C30,
// bars of 400, N 21820.68: fifty bars of 40 mm); they name the section.
std::string fixed_cover_not_met(int a, int d) { return fixed_cover_not_met(a, d, "需加大截面", "需加大截面"); }

std::string fixed_cover_not_met(int a, int d, const std::string& remedy, const std::string& book_remedy) {
  if (cover_fits(a, d)) return {};
  const float half = 0.5f * static_cast<float>(d);
  const float cover = static_cast<float>(a) - half;
  calc_book() << "纵筋直径$d=" << I(2, d) << R"(mm$,\ 保护层厚度$a-d/2=)" << I(3, a) << "-" << widened(4, 1, half) << "="
              << widened(5, 1, cover) << R"(mm<d$,\ 不满足GB50010-2010第8.2.1条(钢筋中心至截面边缘取)" << I(3, a)
              << R"(mm),\ )" << book_remedy << R"(\\[9pt])" << endl;
  brief_report() << " 纵筋直径d=" << I(2, d) << "mm, 保护层厚度a-d/2=" << I(3, a) << "-" << widened(4, 1, half) << "="
                 << widened(5, 1, cover) << "mm＜d, 不满足GB50010-2010第8.2.1条(钢筋中心至截面边缘取" << I(3, a)
                 << "mm), " << remedy << endl;
  return "保护层厚度<d,不满足8.2.1条," + remedy;
}

void fitting_bars_line(int a, int d, int largest) {
  calc_book() << "纵筋直径" << I(2, d) << R"(mm时保护层厚度$a-d/2<d$(GB50010-2010第8.2.1条,\ $a=)" << I(3, a)
              << R"(mm$),\ 改用直径不大于)" << I(2, largest) << R"(mm的钢筋\\[9pt])" << endl;
  brief_report() << " 纵筋直径" << I(2, d) << "mm时保护层厚度a-d/2＜d(GB50010-2010第8.2.1条, a=" << I(3, a)
                 << "mm), 改用直径不大于" << I(2, largest) << "mm的钢筋" << endl;
}

void thicker_bars_line(int largest) {
  calc_book() << "直径不大于" << I(2, largest) << R"(mm、净距不小于50mm的配筋均未能承受作用力,\ 改用较粗的钢筋\\[9pt])" << endl;
  brief_report() << " 直径不大于" << I(2, largest) << "mm、净距不小于50mm的配筋均未能承受作用力, 改用较粗的钢筋" << endl;
}

// ------------------------------------------------------------------ least ratios of given bars

// Mended (GB 50010 Table 8.5.1): bars at the least of 45 ft/fy were found short of it by the
// rounding of single precision (206, C50, 400 x 600, bars of 400: A's 567.0 mm², the least
// 567.0, "ρ= 0.24%＜0.24%, 不满足最小配筋率要求"), and a ratio a hair below its least printed
// as equal to it.
bool below_least(float steel, float area, double least) {
  return 100.0 * static_cast<double>(steel) / static_cast<double>(area) < least &&
         100.0f * steel / area < static_cast<float>(least);
}

std::string least_ratio_short_of(float steel, float area, double least, const char* book_bars, const char* brief_bars) {
  if (!below_least(steel, area, least)) return {};
  const float rho = 100.0f * steel / area;
  const float lower = static_cast<float>(least);
  calc_book() << book_bars << R"(配筋率$\rho=)" << apart(5, 2, rho, lower) << R"(\%<)" << apart(4, 2, lower, rho)
              << R"(\%$(GB50010-2010表8.5.1),\ 不满足最小配筋率要求\\[9pt])" << endl;
  brief_report() << " " << brief_bars << "配筋率ρ=" << apart(5, 2, rho, lower) << "%＜" << apart(4, 2, lower, rho)
                 << "%(GB50010-2010表8.5.1), 不满足最小配筋率要求" << endl;
  return "不满足最小配筋率";
}

}  // namespace zoq

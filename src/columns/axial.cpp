// Module 201, columns under axial force: the rectangular and the circular design in
// compression, the design in tension, and the registry row with the shell's choice
// among them.
#include "columns/axial.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/circlebars.h"
#include "columns/common.h"
#include "columns/stability.h"
#include "kernel/barlayout.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// f'y of the bars of a member in axial compression (GB 50010 4.2.3: the bars of grade
// 500 take 400, those of grade 600 are held to 420).
float axial_fyp(int grade) {
  if (grade < 236) return 210.0f;
  if (grade <= 300) return 270.0f;
  if (grade <= 335) return 300.0f;
  if (grade <= 400) return 360.0f;
  if (grade <= 500) return 400.0f;
  return 420.0f;
}

// fy of the bars of a member in axial tension.
float axial_fy(int grade) {
  if (grade < 236) return 210.0f;
  if (grade <= 300) return 270.0f;
  if (grade <= 335) return 300.0f;
  if (grade <= 400) return 360.0f;
  if (grade <= 500) return 435.0f;
  return 520.0f;
}

// The most bars that the lines of the design can name.
constexpr int kMostBars = 99;

// ------------------------------------------------------------------ rectangle in compression

// The minimum ratio (of the dialog, or of Table 8.5.1 above it), where the area found is
// below it.
void raise_to_minimum(float& as, float pjlmin, float given, float area) {
  const float as_min = pjlmin * area / 100.0f;
  if (!(as < as_min)) return;
  as = as_min;
  least_ratio_line(pjlmin, given);
  calc_book() << R"(按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积$\rho_{min}A_c=)" << widened(11, 1, as)
              << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " 按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积，PJLMIN*AC=" << widened(11, 1, as)
                 << "mm^2" << endl;
}

// The bar diameter for the area over the bars of the arrangement: the first listed one
// not smaller than d0. False when even 99 bars of 50 mm do not give the area.
bool choose_rectangle_bars(float as, int& nbar, int& d) {
  static constexpr int kDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  const float d0 = 2.0f * std::sqrt(as / (static_cast<float>(nbar) * 3.1416f));
  for (int listed : kDiameters) {
    if (d0 <= static_cast<float>(listed)) {
      d = listed;
      return true;
    }
  }
  // Mended: above 50 mm four more bars of 50 mm were taken whether or not they gave the
  // area; now bars are added, four at a time, until they do.
  d = 50;
  auto area_of = [](int n) { return static_cast<float>(n) * 0.25f * 50.0f * 50.0f * 3.1416f; };
  while (area_of(nbar) < as) {
    if (nbar + 4 > kMostBars) return false;
    nbar += 4;
  }
  return true;
}

// GB 50010 Table 8.5.1: the bars of each face of a rectangle at least `least` (mm²: 0.2 %
// of b h in compression, max(0.2 %, 0.45 ft/fy) of it for a tie; `bars` names them in the
// lines); the face with fewer of the nbar bars decides. d is raised through `diameters` (whose one-bar areas `areas`
// holds) while that face falls short; from the largest on, four bars more at a time (one
// more on each face). The lines say so where d or the count changed. False when 99 bars
// of the largest do not give it.
bool raise_for_one_face(const BccVars& v, const char* bars, float least, std::span<const int> diameters,
                        std::span<const float> areas, int& nbar, int& d) {
  std::size_t i = 0;
  while (i + 1 < diameters.size() && diameters[i] < d) ++i;
  const int nbar0 = nbar, d0 = d;
  while (static_cast<float>(fewer_face_bars(v.IB, v.IH, nbar)) * areas[i] < least) {
    if (i + 1 < diameters.size()) {
      ++i;
    } else if (nbar + 4 <= kMostBars) {
      nbar += 4;
    } else {
      return false;
    }
  }
  d = diameters[i];
  if (d == d0 && nbar == nbar0) return true;
  const float rho = 100.0f * least / (static_cast<float>(v.IB) * static_cast<float>(v.IH));
  const int face = fewer_face_bars(v.IB, v.IH, nbar);
  calc_book() << "一侧" << bars << "最小配筋率" << widened(5, 2, rho) << R"(\%:\ 每侧)" << widened(2, face) << "根钢筋不小于$"
              << widened(8, 1, least) << R"(mm^2$,\ 取)" << widened(2, nbar) << "根" << I(2, d) << R"(mm直径钢筋\\[9pt])" << endl;
  brief_report() << " 一侧" << bars << "最小配筋率" << widened(5, 2, rho) << "%: 每侧" << widened(2, face) << "根钢筋不小于"
                 << widened(8, 1, least) << "mm^2, 取" << widened(2, nbar) << "根" << I(2, d) << "mm直径钢筋" << endl;
  return true;
}

void rectangle_input_lines(const BccVars& v) {
  Unit& book = calc_book();
  TEXHEADR(201, "zoq0201.pdf", "受轴压柱设计");
  TEXFIG0101(8, v.IB, v.IH, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, v.IB) << R"(mm,\ h=)" << I(5, v.IH) << R"(mm,\ l_0=)" << I(7, v.LH0) << R"(mm$,\ 混凝土C)"
       << I(2, v.ICC) << R"(,\ 钢筋)" << I(3, v.ISS) << R"(MPa,\ $N=)" << widened(12, 2, v.ZL) << R"(kN$\\[9pt])"
       << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// The strengths and the force of the axial check: fc and f'y (N/mm²), φ, N and
// N / (0.9φ) (N).
struct AxialDemand {
  float fc = 0, fyp = 0, phi = 0, nn = 0, nd = 0;
};

// A's = (N/(0.9φ) − fc A)/f'y, and with 3 % < ρ < 5 % the bars taken out of the concrete.
// False when the section is too small (ρ above 5 %); `result` then holds the text.
bool rectangle_steel(const BccVars& v, const AxialDemand& q, int nbar, float& as, std::string& result) {
  const float fc = q.fc, fyp = q.fyp, phi = q.phi, nn = q.nn, nd = q.nd;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float area = static_cast<float>(v.IB) * static_cast<float>(v.IH);
  as = (nd - fc * area) / fyp;
  report << " N/(0.9φ)=" << widened(11, 1, nd) << "N, As=" << widened(12, 1, as) << "mm^2;选配" << widened(2, nbar)
         << "根钢筋" << endl;
  book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA}{f"_y}=\frac{\frac{)" << widened(12, 0, nn) << R"(}{0.9\times)"
       << widened(5, 3, phi) << "}-" << widened(4, 1, fc) << R"(\times)" << I(4, v.IB) << R"(\times)" << I(4, v.IH)
       << "}{" << widened(5, 0, fyp) << "}=" << widened(12, 2, as) << R"(\ mm^2$\\[9pt])" << endl;
  report << R"( A"s=[N/(0.9φ)-Fc×A]/F"y)" << endl;
  report << " =[" << widened(12, 0, nn) << "/0.9×" << widened(5, 3, phi) << "-" << widened(4, 1, fc) << "×"
         << I(4, v.IB) << "×" << I(4, v.IH) << "]/" << widened(4, 0, fyp) << "=" << widened(12, 2, as) << "mm^2"
         << endl;
  const float rho1 = as / area;
  if (rho1 > 0.05f) {
    report << " 配筋率=" << widened(5, 2, 100.0f * rho1) << "%大于5%, 截面太小，请增大后再算" << endl;
    book << " 配筋率=" << widened(5, 2, 100.0f * rho1) << R"(\%$>$5\%, 截面太小，请增大后再算\\[9pt])" << endl;
    result = Line() << "配筋率=" << widened(5, 2, 100.0f * rho1) << "%大于5%, 截面太小，请增大后再算";
    return false;
  }
  if (rho1 > 0.03f) {
    report << " 配筋率=" << widened(5, 2, 100.0f * rho1) << "% 大于 3%, 截面积扣除钢筋面积再算" << endl;
    book << " 配筋率=" << widened(5, 2, 100.0f * rho1) << R"(\%$>$3\%, 截面积扣除钢筋面积再算\\[9pt])" << endl;
    as = (nd - fc * area) / (fyp - fc);
    book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f"_y-f_c}=\frac{\frac{)" << widened(9, 0, nn)
         << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, fc) << R"(\times)" << I(4, v.IB)
         << R"(\times)" << I(4, v.IH) << "}{" << widened(5, 0, fyp) << "-" << widened(4, 1, fc)
         << "}=" << widened(7, 2, as) << R"(\ mm^2$\\[9pt])" << endl;
    report << " N/(0.9φ)=" << widened(11, 1, nd) << "N, As=" << widened(12, 1, as) << "mm^2" << endl;
  }
  return true;
}

// The bars for A's and what they give; `result` receives the result text.
AxialBars rectangle_bars(const BccVars& v, float as, int nbar, std::string& result) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  static constexpr int kDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  static constexpr float kAreas[] = {0.25f * 12 * 12 * 3.1416f, 0.25f * 14 * 14 * 3.1416f, 0.25f * 16 * 16 * 3.1416f,
                                     0.25f * 18 * 18 * 3.1416f, 0.25f * 20 * 20 * 3.1416f, 0.25f * 22 * 22 * 3.1416f,
                                     0.25f * 25 * 25 * 3.1416f, 0.25f * 28 * 28 * 3.1416f, 0.25f * 32 * 32 * 3.1416f,
                                     0.25f * 36 * 36 * 3.1416f, 0.25f * 40 * 40 * 3.1416f, 0.25f * 50 * 50 * 3.1416f};
  int d = 0;
  // Mended (GB 50010 Table 8.5.1, 一侧纵向钢筋 0.2 %): the bars were chosen for the total
  // alone and left the face with fewer bars below 0.2 % of b h (400 x 800, C30, N 2000:
  // twelve bars of 14 mm, three on a face of 400, 461.8 mm² for 640); the diameter is
  // raised until that face reaches it, as the biaxial designs hold their faces.
  const float least_face = 0.002f * static_cast<float>(v.IB) * static_cast<float>(v.IH);
  if (!choose_rectangle_bars(as, nbar, d) || !raise_for_one_face(v, "纵向钢筋", least_face, kDiameters, kAreas, nbar, d)) {
    report << " 钢筋直径取50mm时根数超过99根，请加大截面后再算" << endl;
    book << R"(钢筋直径取50mm时根数超过99根，请加大截面后再算\\[9pt])" << endl;
    result = "钢筋直径取50mm时根数超过99根，请加大截面后再算";
    return {as, nbar};
  }
  const float provided = static_cast<float>(nbar) * 0.25f * static_cast<float>(d) * static_cast<float>(d) * 3.1416f;
  const float rho = 100.0f * provided / (static_cast<float>(v.IB) * static_cast<float>(v.IH));
  if (rho <= 5.0f) {
    book << "配" << widened(2, nbar) << "根" << I(2, d) << "mm直径钢筋,$A_s=" << widened(7, 1, provided) << R"(mm^2$\\[9pt])"
         << endl;
    // Mended: the one-side ratio took a share of the bars by their count alone (sixteen
    // bars four to a side, where 700 x 700 lays five); it is that of the face with fewer
    // bars as the section lays them.
    const float rho_side = one_side_ratio(v.IB, v.IH, nbar, rho);
    book << R"(截面总配筋率$\rho=)" << widened(5, 2, rho) << R"(\%$,\ 单边配筋率$\rho_s=)" << widened(5, 2, rho_side)
         << R"(\%$\\[9pt])" << endl;
    report << widened(2, nbar) << "φ" << I(2, d) << R"(钢筋,A"s=)" << widened(7, 1, provided)
           << " mm^2, ρ=" << widened(5, 2, rho) << "%,单侧配筋率ρs=" << widened(5, 2, rho_side) << "%" << endl;
    result = Line() << widened(2, nbar) << "根" << I(2, d) << R"(mm直径钢筋,A"s=)" << widened(7, 1, provided)
                    << "mm^2,ρ=" << widened(5, 2, rho) << "%";
  } else {
    result = largest_ratio_line(rho);
  }
  return {provided, nbar};
}

// ------------------------------------------------------------------ circle in compression

// The bars on the circle of diameter D for the area A's; the lines of the ratio.
// False when no bars can be chosen; `result` then holds the text.
bool circle_bars(const BccVars& v, float area, float uc, float as, std::string& result) {
  static constexpr int kDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
  static constexpr float kAreas[] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f,
                                     490.9f, 615.8f, 804.3f, 1017.9f, 1256.1f};
  Unit& report = brief_report();
  Unit& book = calc_book();
  int n = circular_column_bars(v.IH);
  report << " 试配的纵筋根数 NBAR=" << widened(2, n) << endl;
  float per_bar = as / static_cast<float>(n);
  int d = 0;
  float provided = 0.0f;
  if (!FDASD1T(n, per_bar, d, provided, kDiameters, kAreas)) {
    book << R"(钢筋无法选配，请加大截面再算\\[9pt])" << endl;
    result = "钢筋无法选配，请加大截面再算";
    return false;
  }
  const float rho = 100.0f * provided / area;
  if (rho > 5.0f) {
    // Mended: the failure stays in the result field; the bar line used to replace it.
    result = largest_ratio_line(rho);
  } else {
    book << "配" << widened(2, n) << "根" << I(2, d) << "mm直径钢筋,$A_s=" << widened(7, 1, provided) << R"(mm^2,\ \rho=)"
         << widened(5, 2, rho) << R"(\%$\\[9pt])" << endl;
    report << widened(2, n) << "φ" << I(2, d) << "钢筋,As=" << widened(7, 1, provided) << "mm^2, ρ=" << widened(5, 2, rho)
           << "%" << endl;
    result = Line() << widened(2, n) << "根" << I(2, d) << R"(mm直径钢筋,A"s=)" << widened(7, 1, provided)
                    << "mm^2,ρ=" << widened(5, 2, rho) << "%";
  }
  report << " CRN=" << widened(8, 1, v.ZL) << " bars" << widened(2, n) << "D" << I(2, d) << R"( A"s=)"
         << widened(7, 1, provided) << "mm^2,Rs=" << widened(4, 2, rho) << "%" << endl;
  report << " 轴压比Uc=" << widened(6, 3, uc) << endl;
  return true;
}

void circle_input_lines(const BccVars& v, float fc, float fyp, float area) {
  Unit& book = calc_book();
  brief_report() << " CC=" << widened(5, 1, static_cast<float>(v.ICC)) << " Fc=" << widened(5, 1, fc)
                 << " 两方向上下支撑点间距离=" << widened(9, 0, static_cast<float>(v.LH0)) << " mm" << endl;
  TEXHEADR(201, "zoq0201.pdf", "受轴压(拉)圆柱设计");
  TEXZDCFIG(0, v.IH, 0, v.IH, 0);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$D=" << I(5, v.IH) << R"(mm,\ l_0=)" << I(7, v.LH0) << R"(mm$,\ 混凝土C)" << I(2, v.ICC) << R"(,\ 钢筋)"
       << I(3, v.ISS) << R"(MPa,\ $N=)" << widened(12, 2, v.ZL) << R"(kN$\\[9pt])" << endl;
  // Mended: the line named fy 435 and 520 for grades 500 and 600 while the design takes
  // f'y 400 and 420 (GB 50010 4.2.3); it now names the strength used.
  if (v.ISS > 235) {
    brief_report() << " DC=" << widened(7, 0, static_cast<float>(v.IH)) << " mm,Fy= " << I(3, static_cast<int>(fyp))
                   << " N/mm^2, 截面积=" << widened(10, 0, area) << " mm^2" << endl;
  }
}

// ------------------------------------------------------------------ the lines both designs share

// fc A against N/(0.9φ): true when the concrete alone carries the force.
bool concrete_suffices(float fc_area, float nn, float phi, float nd) {
  if (fc_area < nd) return false;
  calc_book() << R"($f_cA\geq \frac{N}{0.9\varphi}=\frac{)" << widened(12, 0, nn) << R"(}{0.9\times)"
              << widened(5, 3, phi) << "}=" << widened(12, 2, nd) << R"(\ N$\\[9pt])" << endl;
  brief_report() << " 按构造要求配置纵向钢筋。" << endl;
  calc_book() << R"( 按构造要求配置纵向钢筋。\\[9pt])" << endl;
  return true;
}

const char* const kNoSteelNeeded = "Fc×A≥N/(0.9φ),按构造要求配置纵向钢筋。";

}  // namespace

// ------------------------------------------------------------------ CENTCPJ

AxialBars CENTCPJ(const RecordStore& bank, const BccVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int b = v.IB;
  const int h = v.IH;
  int nbar = KFDND1(bank, column_key(b, h));
  const float fc = GETFC(static_cast<float>(v.ICC));
  const float fyp = axial_fyp(v.ISS);
  report << " C" << I(2, v.ICC) << "; Fc=" << widened(5, 1, fc) << R"(MPa; F"y=)" << widened(5, 1, fyp)
         << "MPa; Lo=" << I(6, v.LH0) << "mm" << endl;
  rectangle_input_lines(v);
  const float pjlmin = least_ratio(v.PJLMIN, v.ISS, v.ICC);

  const float area = static_cast<float>(b) * static_cast<float>(h);
  report << " B,H=" << widened(7, 0, static_cast<float>(b)) << "," << widened(7, 0, static_cast<float>(h))
         << " mm; Ac=" << widened(9, 0, area) << " mm^2; N=" << widened(11, 2, v.ZL) << "kN" << endl;
  const int side = std::min(b, h);
  const float lambda = static_cast<float>(v.LH0) / static_cast<float>(side);
  const float phi = GETRPHI(1, 1, lambda);
  book << R"(长细比$l_0/b=)" << I(7, v.LH0) << "/" << I(4, side) << "=" << widened(6, 1, lambda) << R"(,\ \varphi=)"
       << widened(5, 3, phi) << R"($\\[9pt])" << endl;
  report << " Lo/b=" << widened(7, 2, lambda) << "; φ=" << widened(7, 4, phi) << endl;
  const float fc_area = fc * area;
  report << " Ac=" << widened(9, 0, area) << "mm^2,Fc×Ac=" << widened(11, 1, fc_area) << "N" << endl;
  book << "$f_cA=" << widened(4, 1, fc) << R"(\times)" << I(4, b) << R"(\times)" << I(4, h) << "="
       << widened(12, 2, fc_area) << R"(\ N$\\[9pt])" << endl;
  const float nn = 1000.0f * v.ZL;
  const float nd = nn / (0.9f * phi);

  std::string result = kNoSteelNeeded;
  float as = 0.0f;
  const bool no_steel = concrete_suffices(fc_area, nn, phi, nd);
  // Mended: where the concrete alone carries the force, the minimum ratio of the dialog
  // used to be ignored and no bars chosen; a minimum above 0 now gives its bars.
  const bool bars_wanted = no_steel ? pjlmin > 0.0f : rectangle_steel(v, {fc, fyp, phi, nn, nd}, nbar, as, result);
  AxialBars bars{as, nbar};
  if (bars_wanted) {
    raise_to_minimum(as, pjlmin, v.PJLMIN, area);
    bars = rectangle_bars(v, as, nbar, result);
  }
  put_result(dlg::kResult, result, 2);
  finish_files();
  return bars;
}

// ------------------------------------------------------------------ CCENTPJ

void CCENTPJ(const BccVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float d = static_cast<float>(v.IH);
  const float fc = GETFC(static_cast<float>(v.ICC));
  const float area = d * 3.1415925f * d * 0.25f;
  const float fyp = axial_fyp(v.ISS);
  circle_input_lines(v, fc, fyp, area);
  const float pjlmin = least_ratio(v.PJLMIN, v.ISS, v.ICC);

  const float as_min = area * pjlmin / 100.0f;
  const float nn = 1000.0f * v.ZL;
  const float fc_area = fc * area;
  const float uc = nn / fc_area;
  const float x = static_cast<float>(v.LH0) / d;
  const float phi = GETPHIC(x);
  report << " 长细比lo/d=" << widened(7, 2, x) << " 稳定系数φ=" << widened(6, 3, phi) << endl;
  book << "$f_cA=" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, area) << "=" << widened(12, 2, fc_area)
       << R"(\ N$\\[9pt])" << endl;
  const float nd = nn / (0.9f * phi);

  std::string result;
  const bool no_steel = concrete_suffices(fc_area, nn, phi, nd);
  float as = 0.0f;
  if (no_steel) {
    result = kNoSteelNeeded;
  } else {
    as = (nd - fc_area) / fyp;
    book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA}{f"_y}=\frac{\frac{)" << widened(12, 0, nn) << R"(}{0.9\times)"
         << widened(5, 3, phi) << "}-" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, area) << "}{"
         << widened(5, 0, fyp) << "}=" << widened(12, 2, as) << R"(\ mm^2$\\[9pt])" << endl;
    report << R"( 计算出的A"s=[N/(0.9φ)-Fc×A]/F"y=)" << endl;
    report << " =[" << widened(9, 0, nn) << "/(0.9×" << widened(5, 3, phi) << ")-" << widened(4, 1, fc) << "×"
           << widened(9, 0, area) << "]/" << widened(5, 0, fyp) << "=" << widened(8, 1, as) << "mm^2" << endl;
    const float rho1 = as / area;
    if (rho1 > 0.05f) {
      report << " 配筋率=" << widened(5, 2, 100.0f * rho1) << "% 大于 5%, 截面太小，请增大后再算" << endl;
      book << R"(配筋率$\rho=)" << widened(5, 2, 100.0f * rho1) << R"(\%>5\%$, 截面太小，请增大后再算\\[9pt])" << endl;
      put_result(dlg::kResult,
                 Line() << "配筋率=" << widened(5, 2, 100.0f * rho1) << "% 大于 5%, 截面太小，请增大后再算", 0);
      finish_files();
      put_result(dlg::kResult, "截面尺寸偏小，承载力不够 !", 0);
      return;
    }
    if (rho1 > 0.03f) {
      book << " 配筋率=" << widened(5, 2, 100.0f * rho1) << R"(\%$>$3\%, 截面积扣除钢筋面积再算\\[9pt])" << endl;
      report << " 配筋率=" << widened(5, 2, 100.0f * rho1) << "% 大于 3%, 截面积扣除钢筋面积再算" << endl;
      as = (nd - fc_area) / (fyp - fc);
      book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f"_y-f_c}=\frac{\frac{)" << widened(9, 0, nn)
           << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, area)
           << "}{" << widened(5, 0, fyp) << "-" << widened(4, 1, fc) << "}=" << widened(7, 2, as) << R"(\ mm^2$\\[9pt])"
           << endl;
      report << " N/(0.9φ)=" << widened(11, 1, nn) << "/(0.9×" << widened(5, 3, phi) << ")=" << widened(11, 1, nd)
             << "N, As=" << widened(8, 1, as) << endl;
    }
  }
  // Mended: as in the rectangular design, a minimum ratio above 0 gives its bars also
  // where the concrete alone carries the force (and Table 8.5.1 always asks for one).
  if (!no_steel || pjlmin > 0.0f) {
    if (as < as_min) {
      least_ratio_line(pjlmin, v.PJLMIN);
      report << " 由最小配筋率确定ASmin=" << widened(6, 1, as_min) << endl;
      as = as_min;
      book << R"(按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积$\rho_{min}A_c=)" << widened(11, 1, as)
           << R"(mm^2$\\[9pt])" << endl;
      report << " 按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积，PJLMIN*AC=" << widened(11, 1, as) << "mm^2"
             << endl;
    }
    if (!circle_bars(v, area, uc, as, result)) {
      put_result(dlg::kResult, result, 0);
      finish_files();
      return;
    }
  }
  put_result(dlg::kResult, result, 1);
  finish_files();
}

// ------------------------------------------------------------------ CENTPJ

void CENTPJ(const RecordStore& bank, const BccVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // Mended: b of 1 to 10 mm is the circle here too, as in compression; it was taken for
  // a rectangle that narrow.
  const bool circle = v.IB <= 10;
  const float d = static_cast<float>(v.IH);
  // Mended: a tie of more than 20 m perimeter takes 100 bars or more, which an I2 showed
  // as asterisks; the counts print in the narrowest field that holds them.
  int nbar = 6;
  if (!circle) {
    nbar = KFDND1(bank, column_key(v.IB, v.IH));
  } else if (v.IH > 400) {
    nbar = static_cast<int>(d * 3.1416f / 200.0f + 1.0f);
  }
  const float fy = axial_fy(v.ISS);
  float area = 0.0f;
  if (circle) {
    area = d * 0.7854f * d;
    report << " D=" << widened(7, 0, d) << " mm; Ac=" << widened(9, 0, area) << " mm^2; Lo=" << I(7, v.LH0) << "mm"
           << endl;
  } else {
    area = static_cast<float>(v.IB) * d;
    report << " B,H=" << widened(7, 0, static_cast<float>(v.IB)) << "," << widened(7, 0, d)
           << "mm; Ac=" << widened(9, 0, area) << "mm^2; Lo=" << I(7, v.LH0) << "mm" << endl;
  }
  report << " Fy=" << widened(4, 0, fy) << "MPa" << endl;
  TEXHEADR(201, "zoq0201.pdf", "受轴拉柱设计");
  if (circle) {
    TEXZDCFIG(0, v.IH, 0, v.IH, 0);
  } else {
    TEXFIG0101(8, v.IB, v.IH, 0, 0, 0, 1, 1.0f);
  }
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, v.IB) << R"(mm,\ h=)" << I(5, v.IH) << R"(mm,\ l_0=)" << I(7, v.LH0) << R"(mm$,\ 混凝土C)"
       << I(2, v.ICC) << R"(,\ 钢筋)" << I(3, v.ISS) << R"(MPa,\ $N=)" << widened(12, 2, v.ZL) << R"(kN$\\[9pt])"
       << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(按照《混凝土结构设计规范》式(6.2.22)\\[9pt])" << endl;

  if (circle) nbar = at_least_eight_bars(nbar);
  const float n_abs = 1000.0f * std::fabs(v.ZL);
  const float as = n_abs / fy;
  const float as1 = as / static_cast<float>(nbar);
  book << R"($A_s=\frac{N}{f_y}=\frac{)" << widened(11, 2, n_abs) << "}{" << widened(4, 0, fy)
       << "}=" << widened(12, 2, as) << R"(\ mm^2$\\[9pt])" << endl;
  report << " 按照《混凝土结构设计规范》式(6.2.22)" << endl;
  report << " As=N/fy=" << widened(11, 2, n_abs) << "/" << widened(4, 0, fy) << "=" << widened(12, 2, as) << "mm^2"
         << endl;
  report << " 选配" << widened(2, nbar) << "根钢筋，每根钢筋截面积至少为：" << widened(6, 1, as1) << " mm^2" << endl;

  static constexpr int kDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  static constexpr float kAreas[] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f,
                                     490.9f, 615.8f, 804.3f, 1017.9f, 1256.1f, 1963.5f};
  const float* found = std::find_if(std::begin(kAreas), std::end(kAreas), [&](float a) { return a > as1; });
  if (found == std::end(kAreas)) {
    // Mended: no bar of the table is large enough; the lines of the provided area and
    // the result used to show a diameter that was never chosen. The count is named
    // instead, in the result field too.
    report << " 初选钢筋根数N=" << widened(2, nbar) << " 偏少，请增加根数再算。" << endl;
    book << "初选钢筋根数N=" << widened(2, nbar) << R"(,\ 偏少，请增加根数再算。\\[9pt])" << endl;
    put_result(dlg::kResult, Line() << "初选钢筋根数N=" << widened(2, nbar) << " 偏少，请增加根数再算。", 0);
    finish_files();
    return;
  }
  int dia = kDiameters[found - std::begin(kAreas)];
  if (!circle) {
    // Mended (GB 50010 Table 8.5.1: 轴心受拉构件一侧的受拉钢筋 max(0.2 %, 45 ft/fy %) of the
    // section): the bars of a tie were chosen for N/fy alone and left a face short (400 x
    // 800, N −100: twelve bars of 12 mm, three on a face of 400, 339.3 mm² for 640).
    const float ft = GETFT(static_cast<float>(v.ICC));
    const float least_face = std::max(0.002f, 0.45f * ft / fy) * area;
    if (!raise_for_one_face(v, "受拉钢筋", least_face, kDiameters, kAreas, nbar, dia)) {
      report << " 钢筋直径取50mm时根数超过99根，请加大截面后再算" << endl;
      book << R"(钢筋直径取50mm时根数超过99根，请加大截面后再算\\[9pt])" << endl;
      put_result(dlg::kResult, "钢筋直径取50mm时根数超过99根，请加大截面后再算", 0);
      finish_files();
      return;
    }
  }
  const float provided = static_cast<float>(nbar) * kAreas[std::find(std::begin(kDiameters), std::end(kDiameters), dia) -
                                                           std::begin(kDiameters)];
  report << " N=" << widened(8, 2, v.ZL) << "kN; As=" << widened(8, 1, as) << "mm^2;选配" << widened(2, nbar) << "根直径"
         << I(2, dia) << "mm的钢筋" << endl;
  book << "可选配" << widened(2, nbar) << "根直径" << I(2, dia) << R"(mm的钢筋,\ 实配钢筋面积$A_s=)"
       << widened(9, 1, provided) << R"(mm^2$\\[9pt])" << endl;
  const float rho = 100.0f * provided / area;
  report << " 实配As=" << widened(7, 1, provided) << " mm^2,ρ=" << widened(5, 2, rho) << " %" << endl;
  book << R"(实配$\rho=)" << widened(5, 2, rho) << R"(\%$\\[9pt])" << endl;
  // Mended (GB 50010 9.3.1): the bars of a tie above 5 % of the section were given without
  // a word (400 x 400, bars of 400, N −5000 kN: eight bars of 50 mm, 9.82 %); the design
  // keeps them and says so, as the design in compression does.
  const std::string most = largest_ratio_line(rho);
  if (!most.empty()) {
    put_result(dlg::kResult, most, 2);
    finish_files();
    return;
  }
  put_result(dlg::kResult,
             Line() << "配" << widened(2, nbar) << "根直径" << I(2, dia) << "mm的钢筋,实配As=" << widened(7, 1, provided)
                    << " mm^2,ρ=" << widened(5, 2, rho) << " %",
             0);
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_axial_columns(Registry& r) {
  r.add_dialog(dialog102());

  ModuleRow m;
  m.code = 201;
  m.report = "受轴压(拉)柱设计.OUT";
  m.pane_open = dlg102::kOpenHeight;
  m.pane_closed = dlg102::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 102;
  item.height = dlg102::kClosedHeight;
  item.lock = 2;
  item.edits = {{FieldEdit::Hide, dlg102::kRatioOut, ""}};
  item.fill = fill_hook<BccVars>(201, BCCGPDLG);
  m.preview.pane_height = dlg102::kClosedHeight;
  m.preview.draw = [](Shell& s) {
    BccVars& v = s.fill_vars<BccVars>();
    WDialogGetInteger(dlg102::kB, v.IB);
    WDialogGetInteger(dlg102::kH, v.IH);
    BPUTFIG1(2, dialog102_bars(s.bank, v.IB, v.IH), v.IB, v.IH, 0);
  };
  Sequence& q = m.seq;
  q.button = dlg102::kCalculate;
  q.order = "O S R F E C P";
  q.read = read_hook<BccVars>(201, BCCGPDLG);
  q.figures = {[](Shell& s) {
    const BccVars& v = s.calc_vars<BccVars>();
    BPUTFIG1(2, 4, v.IB, v.IH, 0);
  }};
  q.calc = [](Shell& s) {
    BccVars& v = s.calc_vars<BccVars>();
    if (v.ZL > 0.001f && v.IB > 10) {
      v.NBAR = CENTCPJ(s.bank, v).count;
      IGrSelect(3, dlg::kPreview);
      BPUTFIG1(2, v.NBAR, v.IB, v.IH, 0);
    } else if (v.ZL > 0.001f) {
      CCENTPJ(v);
    } else if (v.ZL < -0.001f) {
      CENTPJ(s.bank, v);
    } else {
      // A force that the read-back let through yet is next to nothing.
      const std::string line = Line() << "轴向力=" << widened(8, 5, v.ZL) << "kN,接近于0？";
      brief_report() << " " << line << endl;
      put_result(dlg::kResult, line, 0);
      brief_report().close();
      calc_book().close();
    }
  };
  q.report_field = dlg102::kReport;
  r.add(m);
}

}  // namespace zoq

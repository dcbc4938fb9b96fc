#include "shared/ties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// Mended: a value of the lines too wide for its Fw.d or Iw field (the ratios of a core of
// ties of 1 mm) was written as asterisks: every value of the brief report, the book and
// the result lines takes the narrowest wider field that holds it (R and N of
// widening_fields.h), and a value that fits keeps its bytes.

namespace {

struct TwoLegs {
  int code;
  float area;
};

// Two legs of each tie diameter, mm² (code 7 is 6.5 mm).
constexpr std::array<TwoLegs, 9> kTwoLegs{{
    {0, 1.0f},
    {6, 57.0f},
    {7, 66.4f},
    {8, 101.0f},
    {10, 157.0f},
    {12, 226.0f},
    {14, 308.0f},
    {16, 402.0f},
    // Mended: the column shear designs reach 18 mm after four diameter steps; it had no
    // area here and the design went on with none.
    {18, 509.0f},
}};

// The tie set of a b × h section (b ≤ h): the outer hoop and the inner legs, either
// straight legs across both sides or, in a section of about 400 mm, one diamond tie
// through the mid-side bars.
struct TieChoice {
  float lc = 0.0f;   // outer hoop 2[(h-52)+(b-52)]
  int legs_h = 0;    // inner legs spanning the longer side, h - 52 each
  int legs_b = 0;    // inner legs spanning the shorter side, b - 52 each
  bool diamond = false;
  float sum = 0.0f;  // Σl
};

// Inner legs for a side from 805 mm on: four up to 1005 mm, five up to 1205 mm and one
// more for every further 200 mm, as the bars along the side are spaced.
// Mended: Σl is the length of all legs, and the bands of the table went no further: a
// longer side fell back to fewer legs or to the hoop alone (200 x 850 had 1892 mm
// where 200 x 800 has 2236), and the ratio ρv came out too low.
int legs_from_805(float x) {
  if (x < 1005.0f) return 4;
  const float more = std::floor((std::min(x, 1.0e6f) - 1005.0f) / 200.0f);
  return 5 + static_cast<int>(more);
}

TieChoice tie_set(float b, float h) {
  const float bl = b - 52.0f;
  const float hl = h - 52.0f;
  TieChoice t;
  t.lc = 2.0f * (hl + bl);
  if (b <= 235.0f) {
    t.legs_b = h <= 410.0f ? 1 : h <= 610.0f ? 2 : h <= 810.0f ? 3 : legs_from_805(h);
  } else if (b <= 405.0f) {
    if (h <= 410.0f) {
      t.diamond = true;
    } else {
      t.legs_h = 1;
      t.legs_b = h <= 610.0f ? 2 : h <= 810.0f ? 3 : legs_from_805(h);
    }
  } else if (b < 605.0f) {
    t.legs_h = 2;
    t.legs_b = h <= 605.0f ? 2 : h < 805.0f ? 3 : legs_from_805(h);
  } else if (b < 805.0f) {
    t.legs_h = 3;
    t.legs_b = h < 805.0f ? 3 : legs_from_805(h);
  } else {
    t.legs_h = legs_from_805(b);
    t.legs_b = legs_from_805(h);
  }
  if (t.diamond) {
    t.sum = t.lc + 2.0f * std::sqrt(bl * bl + hl * hl);
  } else {
    t.sum = t.lc + static_cast<float>(t.legs_h) * hl + static_cast<float>(t.legs_b) * bl;
  }
  return t;
}

// The factor of a leg length in the book's sums: none for a single leg.
std::string times(int n) { return n == 1 ? std::string() : std::to_string(n); }

std::string numeral(int n) {
  static const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  return n >= 1 && n <= 10 ? kNumerals[n - 1] : std::to_string(n);
}

// The book's line of the inner legs and Σl.
// Mended: every section names its inner legs; sections up to 405 mm wide and those
// above 1205 mm long wrote none, though Σl counted them.
void book_inner_legs(const TieChoice& t) {
  Unit& book = calc_book();
  if (t.diamond) {
    book << R"(加内部菱形箍筋长$l=l_c+2\sqrt{(h-52)^2+(b-52)^2}=)" << R(9, 0, t.sum) << R"(mm$\\[9pt])" << endl;
  } else if (t.legs_h == 0) {
    book << "加内部一方向" << std::to_string(t.legs_b) << "肢箍筋长$l=l_c+" << times(t.legs_b) << "(b-52)="
         << R(9, 0, t.sum) << R"(mm$\\[9pt])" << endl;
  } else if (t.legs_h == t.legs_b) {
    book << "加内部两方向各" << numeral(t.legs_h) << "肢箍筋长$l=l_c+" << times(t.legs_h) << "[(h-52)+(b-52)]="
         << R(9, 0, t.sum) << R"(mm$\\[9pt])" << endl;
  } else {
    book << "加内部两方向" << std::to_string(t.legs_h) << "和" << std::to_string(t.legs_b) << "肢箍筋长$l=l_c+"
         << times(t.legs_h) << "(h-52)+" << times(t.legs_b) << "(b-52)=" << R(9, 0, t.sum) << R"(mm$\\[9pt])"
         << endl;
  }
}

}  // namespace

TieArea GETAS2G(int column, int code) {
  for (const TwoLegs& t : kTwoLegs) {
    if (t.code == code) return {t.area, true};
  }
  // Mended: a wrong code gives no area at all, and the callers stop on it instead of
  // designing with an area that was never given.
  WEditPutTextPart(" 柱箍筋直径有误！可能是纵筋配筋失败引起。\r\n");
  brief_report() << " GETAS2G, 第" << N(4, column) << " 号柱箍筋直径有误" << N(2, code) << " 可能是纵筋配筋失败引起。" << endl;
  return {0.0f, false};
}

int JFZSOFGZ(float x) {
  if (x <= 251.0f) return 2;
  if (x <= 405.0f) return 3;
  if (x <= 610.0f) return 4;
  if (x <= 810.0f) return 5;
  if (x <= 1010.0f) return 6;
  if (x <= 1210.0f) return 7;
  return 8;
}

float greatest_leg_spacing(int grade) { return grade == 1 ? 200.0f : grade <= 3 ? 250.0f : 300.0f; }

// Mended (GB 50010 11.4.15): the legs stopped at 8 above 1210 mm, so that a wider side of
// a seismic column had them farther apart than the clause allows (1600 mm, grade 1: 220
// for 200); Σl of FNDCL already counts a leg every 200 mm.
int legs_within_spacing(float x, int grade, const char* direction) {
  const int legs = JFZSOFGZ(x);
  if (grade < 1 || grade > 4) return legs;
  const float most = greatest_leg_spacing(grade);
  const float core = std::min(x, 1.0e6f) - 60.0f;
  const int needed = 1 + static_cast<int>(std::ceil(core / most));
  if (needed <= legs) return legs;
  brief_report() << " 按规范11.4.15条箍筋肢距不宜大于" << R(4, 0, most) << "mm, " << direction << "向箍筋肢数取" << N(3, needed)
                 << endl;
  calc_book() << "按规范11.4.15条箍筋肢距不宜大于" << R(4, 0, most) << "mm，" << direction << "向箍筋肢数取" << N(3, needed)
              << R"(\\[9pt])" << endl;
  return needed;
}

float FNDCL(float b, float h) { return tie_set(b, h).sum; }

float FINDCL(float b, float h) {
  const TieChoice t = tie_set(b, h);
  Unit& book = calc_book();
  book << R"(计算矩形截面箍筋长度\\[9pt])" << endl;
  book << "外围矩形箍筋长度$l_c=2[(h-52)+(b-52)]=" << R(9, 0, t.lc) << R"(mm$\\[9pt])" << endl;
  book_inner_legs(t);
  return t.sum;
}

float CALRSV(int code, float bc, float hc, float c, float s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float as1 = code == 7 ? 33.1831f : 3.1416f * static_cast<float>(code * code) / 4.0f;
  const float bcor = bc - 2.0f * c;
  const float hcor = hc - 2.0f * c;
  const float acor = bcor * hcor;
  report << " Bc=" << R(7, 0, bc) << "mm; Hc=" << R(7, 0, hc) << "mm; 纵筋保护层厚=" << R(4, 0, c)
         << "mm; 箍筋内表面Bcor,Hcor=" << R(7, 1, bcor) << R(7, 1, hcor) << "mm" << endl;
  book << "$b_{cor}=" << R(7, 0, bcor) << R"(mm;\ h_{cor}=)" << R(7, 0, hcor) << R"(mm;\ A_{cor}=)" << R(12, 0, acor)
       << R"(mm^2$\\[9pt])" << endl;

  const float sum_l = FNDCL(std::min(bc, hc), std::max(bc, hc));
  // Mended: the lengths and the core of a section of metres are written wider than their
  // fields, not as asterisks.
  report << " Σl=" << widened(9, 0, sum_l) << "mm" << endl;
  book << R"($\sum l=)" << widened(9, 0, sum_l) << R"(mm$\\[9pt])" << endl;

  const float rho_v = sum_l * as1 / (acor * s);
  if (code == 7) {
    report << " dg=6.5mm;As1=," << R(7, 1, as1) << "mm^2;CL=" << widened(9, 0, sum_l)
           << "mm;Acor=" << widened(9, 0, acor) << "mm^2;s=" << R(7, 1, s) << "mm" << endl;
    report << " ρv=As1×Σl/(Acor×s)=" << R(9, 5, rho_v) << endl;
    book << R"($d_g=6.5mm;\ A_{s1}=)" << R(7, 1, as1) << R"(mm^2;\ CL=)" << widened(9, 0, sum_l) << R"(mm;\ A_{cor}=)"
         << widened(9, 0, acor) << R"(mm^2;\ s=)" << R(7, 1, s) << R"(mm;\ \rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=)"
         << R(9, 3, 100.0f * rho_v) << R"(\%$\\[9pt])" << endl;
  } else {
    report << " dg=" << N(2, code) << "mm;As1=" << R(7, 1, as1) << "mm^2;CL=" << widened(9, 0, sum_l)
           << "mm;Acor=" << widened(9, 0, acor) << "mm^2;s=" << R(7, 1, s) << "mm" << endl;
    report << " ρv=As1×Σl/(Acor×s)=" << R(9, 5, rho_v) << endl;
    book << "$d_g=" << N(2, code) << R"(mm;\ \rho_v=\frac{A_{s1}\sum l}{A_{cor}s}=\frac{)" << R(8, 1, as1)
         << R"(\times)" << widened(8, 1, sum_l) << "}{" << widened(12, 0, acor) << R"(\times)" << R(5, 0, s)
         << "}=" << R(9, 3, 100.0f * rho_v) << R"(\%$\\[9pt])" << endl;
  }
  return rho_v;
}

}  // namespace zoq

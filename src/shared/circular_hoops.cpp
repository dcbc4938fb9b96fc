#include "shared/circular_hoops.h"

#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// Mended: a value of the lines too wide for its Fw.d or Iw field (the hoop lengths of a
// circle of 10 m) was written as asterisks: every value of the brief report, the book and
// the result lines takes the narrowest wider field that holds it (R and N of
// widening_fields.h), and a value that fits keeps its bytes.

namespace {

// The cross ties of a pattern: the four lines in their order, the length added being
// `factor` times the core diameter D - 2c; l_x before and after the addition.
void cross_ties(int k, int diameter, int c, float& lx) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float core = static_cast<float>(diameter - 2 * c);
  const float before = lx;
  if (k == 3) {
    lx = before + 2.0f * core;
    report << " Lx=Lx+2(D-2c)=" << R(8, 0, before) << "+2×(" << N(4, diameter) << "-2×" << N(3, c) << ")=" << R(12, 0, lx)
           << "mm" << endl;
    report << " 箍筋长=外圈筋长+二直径长拉筋的长度" << endl;
    book << R"(箍筋长=外圈筋长+二直径长拉筋的长度\\[9pt])" << endl;
    book << R"($l_x=l_x+2(D-2c)=)" << R(8, 0, before) << R"(+2\times()" << N(4, diameter) << R"(-2\times)" << N(3, c)
         << ")=" << R(8, 0, lx) << R"(mm$\\[9pt])" << endl;
  } else if (k == 4) {
    lx = before + 3.6f * core;
    report << " Lx=Lx+4×0.9×(D-2c)=" << R(8, 0, before) << "+3.6×(" << N(4, diameter) << "-2×" << N(3, c) << ")="
           << R(8, 0, lx) << "mm" << endl;
    report << " 箍筋长=外圈筋长+四根0.9直径长拉筋的长度" << endl;
    book << R"(箍筋长=外圈筋长+四根0.9直径长拉筋的长度\\[9pt])" << endl;
    book << R"($l_x=l_x+4\times0.9\times(D-2c)=)" << R(8, 0, before) << R"(+3.6\times()" << N(4, diameter)
         << R"(-2\times)" << N(3, c) << ")=" << R(8, 0, lx) << R"(mm$\\[9pt])" << endl;
  } else if (k == 5) {
    lx = before + 5.464f * core;
    report << " Lx=Lx+(2+4×0.866)×(D-2c)=" << R(8, 0, before) << "+(2+4×0.866)×(" << N(4, diameter) << "-2×" << N(3, c)
           << ")=" << R(8, 0, lx) << "mm" << endl;
    report << " 箍筋长=外圈筋长+二直径长拉筋+四根0.866直径长拉筋的长度" << endl;
    book << R"(箍筋长=外圈筋长+二直径长拉筋+四根0.866直径长拉筋的长度\\[9pt])" << endl;
    book << R"($l_x=l_x+5.464\times(D-2c)=)" << R(8, 0, before) << R"(+5.464\times()" << N(4, diameter) << R"(-2\times)"
         << N(3, c) << ")=" << R(8, 0, lx) << R"(mm$\\[9pt])" << endl;
  }
}

}  // namespace

int hoop_pattern(int d) { return (d - 190) / 200 + 2; }

float FNDCLC(int c, int diameter, float d) {
  const float t = static_cast<float>(diameter - 2 * c);
  float lx = 3.1416f * (t - d);
  calc_book() << R"(外圈筋长$l_x=\pi (D-2c-d)=\pi \times()" << N(5, diameter) << R"(-2\times)" << N(3, c) << "-"
              << R(4, 1, d) << R"()=3.1416\times)" << R(12, 1, t - d) << "=" << R(12, 0, lx) << R"(mm$\\[9pt])" << endl;
  cross_ties(hoop_pattern(diameter), diameter, c, lx);
  return lx;
}

bool CCPVE(int c, float d, int diameter, int s, int k, float& rho_ve) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  rho_ve = 0.0f;
  const float t = static_cast<float>(diameter - 2 * c);
  // Mended: a cover that leaves no core (D ≤ 2c) or a spacing of nothing divided by zero;
  // the ratio is refused and the caller says so.
  if (t <= 0.0f || s <= 0) return false;
  float lx = 3.1416f * (t + d);
  report << " 外圈筋长" << endl;
  book << R"(外圈筋长\\[9pt])" << endl;
  book << R"($l_x=\pi (D-2c+d)=\pi \times()" << N(5, diameter) << R"(-2\times)" << N(3, c) << "+" << R(4, 1, d)
       << R"()=3.1416\times)" << R(12, 1, t + d) << "=" << R(12, 0, lx) << R"(mm$\\[9pt])" << endl;
  report << " Lx=π(D-2c+d)=3.1416×(" << N(4, diameter) << "-2×" << N(3, c) << "+" << R(4, 1, d) << ")=" << R(12, 0, lx)
         << "mm" << endl;
  cross_ties(k, diameter, c, lx);
  const float a_cor = 0.7854f * t * t;
  report << " Acor=π(D-2c)^2/4=" << R(12, 0, a_cor) << "mm^2" << endl;
  book << R"($A_{cor}=\pi (D-2c)^2/4=3.1416\times()" << N(5, diameter) << R"(-2\times)" << N(3, c) << ")^2/4="
       << R(12, 0, a_cor) << R"(mm^2$\\[9pt])" << endl;
  rho_ve = lx * d * d * 3.1416f / (4.0f * a_cor * static_cast<float>(s));
  book << R"($\rho_{v,e}=\frac{l_xd^2\pi}{4A_{cor}s}=\frac{)" << R(7, 0, lx) << R"(\times)" << R(4, 1, d) << R"(^2\pi}{4\times)"
       << R(12, 0, a_cor) << R"(\times)" << N(3, s) << "}=" << R(8, 4, 100.0f * rho_ve) << R"(\%$\\[9pt])" << endl;
  report << " ρ_{v,e}=Lx×d^2π/(4A_{cor}s)" << endl;
  report << " =" << R(7, 0, lx) << "×" << R(4, 1, d) << "^2π/(4×" << R(12, 0, a_cor) << "×" << N(3, s)
         << ")=" << R(8, 4, 100.0f * rho_ve) << "%" << endl;
  return true;
}

}  // namespace zoq

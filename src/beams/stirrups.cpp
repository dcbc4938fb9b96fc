#include "beams/stirrups.h"

#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/beam_rules.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

float fyv_of(int grade) {
  if (grade == 235) return 210.0f;
  if (grade == 300) return 270.0f;
  if (grade == 335) return 300.0f;
  return 360.0f;
}

Detailing detailing_of(int h) {
  if (h <= 300) return {200.0f, 150.0f, 6};
  if (h <= 500) return {300.0f, 200.0f, 6};
  if (h <= 800) return {350.0f, 250.0f, 6};
  return {400.0f, 300.0f, 8};
}

void raise_thin_stirrups(int h, int& idg, float& asv1) {
  if (h > 800 && idg < 8) {
    unit(8) << " 错误！梁截面高大于800 mm,箍筋直径不得小于 8 mm！程序改设为8mm了。" << endl;
    idg = 8;
    asv1 = FASGJ(8);
  }
}

void report_section(int b, int h, int h0, int t, int hw, int idg) {
  Unit& report = unit(8);
  if (idg == 7) {
    report << " b=" << widened(4, b) << "; h=" << widened(4, h) << "; h0=" << widened(4, h0) << "; t=" << widened(4, t)
           << "; hw=" << widened(4, hw) << "; 箍筋直径=6.5 mm" << endl;
  } else {
    report << " b=" << widened(4, b) << "; h=" << widened(4, h) << "; h0=" << widened(4, h0) << "; t=" << widened(4, t)
           << "; hw=" << widened(4, hw) << "; 箍筋直径=" << widened(2, idg) << " mm" << endl;
  }
}

void book_stirrups(int cs, int iss, int idg, int n) {
  Unit& book = unit(9);
  if (idg == 7) {
    book << "混凝土C" << widened(2, cs) << R"(,\ 箍筋)" << widened(3, iss) << "MPa; 直径=6.5 mm,肢数=" << widened(1, n)
         << R"(\\[9pt])" << endl;
  } else {
    book << "混凝土C" << widened(2, cs) << R"(,\ 箍筋)" << widened(3, iss) << "MPa; 直径=" << widened(2, idg)
         << " mm,肢数=" << widened(1, n) << R"(\\[9pt])" << endl;
  }
}

bool stopped_without_legs(int n, float asv_s, float vc) {
  if (!(n <= 0 && asv_s > 0.0f)) return false;
  unit(9) << R"(需按计算配箍，箍筋肢数不能是 0 ！\\[9pt])" << endl;
  unit(8) << " V＞Vc=" << widened(7, 1, vc / 1000.0f) << "kN; Asv/s=" << widened(7, 3, asv_s)
          << "mm^2/mm; 需按计算配箍，箍筋肢数不能是 0 ！" << endl;
  WDialogPutString(
      1026, squeezed(Line() << "Asv/s=" << widened(7, 3, asv_s) << "mm^2/mm; 需按计算配箍，箍筋肢数不能是 0 ！", 2));
  finish_files();
  return true;
}

Spacing stirrup_spacing(int n, float asv1, float asv_s, int b) {
  Unit& book = unit(9);
  const float bf = static_cast<float>(b);
  Spacing sp{asv_s > 0.0f, 0.0f, 0.0f};
  if (sp.bounded) {
    sp.s = static_cast<float>(n) * asv1 / asv_s;
    book << R"($s=\frac{nA_{sv1}}{A_{sv}/s}=\frac{)" << widened(2, n) << R"(\times)" << widened(5, 1, asv1) << "}{"
         << widened(6, 3, asv_s) << "}=" << widened(6, 1, sp.s) << R"(mm$\\[9pt])" << endl;
  }
  if (!sp.bounded) book << R"($\frac{A_{sv}}{s}=0$,\ 箍筋间距由最小配箍率和构造要求确定\\[9pt])" << endl;
  book << R"(④验算配箍率\\[9pt])" << endl;
  sp.rho = asv_s / bf * 100.0f;
  if (sp.bounded) {
    book << R"($\rho_{sv}=\frac{A_{sv}}{bs}=\frac{)" << widened(2, n) << R"(\times)" << widened(5, 1, asv1) << "}{"
         << widened(4, b) << R"(\times)" << widened(6, 1, sp.s) << "}=" << widened(6, 3, sp.rho) << R"(\%$\\[9pt])"
         << endl;
  }
  return sp;
}

std::string stirrups_by_detailing(float smax, int dmin, int n, int b, int& idg, float& rho, std::string_view lead) {
  Unit& report = unit(8);
  std::string result;
  if (idg < dmin) {
    idg = dmin;
    report << " 按构造配箍, 箍筋直径=" << widened(2, idg) << " mm;间距=" << widened(4, 0, smax) << " mm" << endl;
    result = Line() << lead << "按构造配箍, 箍筋直径=" << widened(2, idg) << "mm;间距=" << widened(4, 0, smax) << " mm";
  } else {
    report << " 按构造配箍, 箍筋间距=" << widened(4, 0, smax) << " mm" << endl;
    result = Line() << lead << "按构造配箍, 箍筋间距=" << widened(4, 0, smax) << " mm";
  }
  rho = static_cast<float>(n) * (3.1416f * static_cast<float>(idg * idg) / 4.0f) / (static_cast<float>(b) * smax) *
        100.0f;
  unit(9) << "按构造配箍$s=" << widened(4, 0, smax) << R"(mm$实配$\rho_{sv}=)" << widened(6, 3, rho) << R"(\%$\\[9pt])"
          << endl;
  return result;
}

}  // namespace zoq

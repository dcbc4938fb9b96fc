#include "shared/beam_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/compaction.h"
#include "kit/kit.h"
#include "shared/bar_rules.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

bool stopped_below_minimum_ratio(float rho, float rho_min) {
  brief_report() << " ρ=" << widened(7, 4, rho) << ", ρmin=" << widened(7, 4, rho_min) << endl;
  calc_book() << R"($\rho=)" << widened(7, 4, rho) << R"(,\ \rho_{min}=)" << widened(7, 4, rho_min) << R"($\\[9pt])"
              << endl;
  if (!(rho < rho_min)) return false;
  // Mended: a ratio within the last printed digit of its least ratio printed "ρ= 0.0021<ρmin=
  // 0.0021"; the comparison takes the decimals that write the two apart.
  const int d = decimals_below(rho, rho_min, 4, 12);
  calc_book() << R"($\rho=)" << widened(d + 3, d, rho) << R"(<\rho_{min}=)" << widened(d + 3, d, rho_min)
              << R"($\ 此梁承载力为0！\\[9pt])" << endl;
  WDialogPutString(1025, fixed(Line() << " ρ=" << widened(d + 3, d, rho) << "<ρmin=" << widened(d + 3, d, rho_min)
                                      << " 此梁承载力为0！",
                               95));
  WDialogPutString(1026, " ");
  finish_files();
  return true;
}

bool kept_or_refused(int d, float v, const char* name, int& ierr) {
  if (kept_by_file(d, v)) return true;
  message_box(std::string("输入的 ") + name + " 太小！", "错误！");
  ++ierr;
  return false;
}

float beam_minimum_ratio(float ft, float fy) { return std::max(0.002f, 0.45f * ft / fy); }

namespace {

float raised(float as, float rho_min, float ft, float fy, int b, int h, int h0, int bf, float hf) {
  const bool cut = bf > 0;
  const float area =
      static_cast<float>(b) * static_cast<float>(h) - (cut ? static_cast<float>(b - bf) * hf : 0.0f);
  const float as_min = rho_min * area;
  if (!(as < as_min)) return as;
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (cut) {
    report << " 计算出As=" << widened(7, 1, as) << "<最小配筋，取As=" << widened(7, 5, rho_min) << "×[" << widened(4, b)
           << "×" << widened(4, h) << "-(" << widened(4, b) << "-" << widened(4, bf) << ")×" << widened(5, 1, hf)
           << "]=" << widened(7, 1, as_min) << "mm^2" << endl;
    book << "计算出$As=" << widened(7, 1, as) << "<$最小配筋，取$A_s=" << widened(7, 5, rho_min) << R"(\times[)"
         << widened(4, b) << R"(\times)" << widened(4, h) << "-(" << widened(4, b) << "-" << widened(4, bf)
         << R"()\times)" << widened(5, 1, hf) << "]=" << widened(7, 1, as_min) << R"(mm^2$\\[9pt])" << endl;
  } else {
    report << " 计算出As=" << widened(7, 1, as) << "<最小配筋，取As=" << widened(7, 5, rho_min) << "×" << widened(4, b)
           << "×" << widened(4, h) << "=" << widened(7, 1, as_min) << "mm^2" << endl;
    book << "计算出$As=" << widened(7, 1, as) << "<$最小配筋，取$A_s=" << widened(7, 5, rho_min) << R"(\times)"
         << widened(4, b) << R"(\times)" << widened(4, h) << "=" << widened(7, 1, as_min) << R"(mm^2$\\[9pt])" << endl;
  }
  WDialogPutString(
      dlg::kResult,
      squeezed(Line() << "计算出As=" << widened(7, 1, as) << "<最小配筋,取As=" << widened(7, 1, as_min) << "mm^2", 2));
  const float rho = as_min / (static_cast<float>(b) * static_cast<float>(h0));
  const std::string line = Line() << "ρ=" << widened(5, 3, 100.0f * rho) << "%,ρmin=" << widened(5, 3, 100.0f * rho_min)
                                  << "%,0.45Ft/Fy=" << widened(5, 3, 45.0f * ft / fy) << "%";
  report << " " << line << endl;
  WDialogPutString(dlg::kResult2, fixed(line, 95));
  return as_min;
}

}  // namespace

float raised_to_minimum(float as, float ft, float fy, int b, int h, int h0, int bf, float hf) {
  return raised(as, beam_minimum_ratio(ft, fy), ft, fy, b, h, h0, bf, hf);
}

float raised_to_ratio(float as, float rho_min, float ft, float fy, int b, int h, int h0) {
  return raised(as, rho_min, ft, fy, b, h, h0, 0, 0.0f);
}

Field widened(int w, int d, double v) {
  while (w < 20 && (!std::isfinite(v) || format_f(w, d, v).find('*') != std::string::npos)) ++w;
  return F(w, d, v);
}

std::string shown_format(int w, int d, double v) {
  return "(F" + std::to_string(widened(w, d, v).text.size()) + "." + std::to_string(d) + ")";
}

}  // namespace zoq

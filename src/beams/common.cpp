#include "beams/common.h"

#include "kit/kit.h"
#include "text/fortran.h"
#include "text/gbk.h"

namespace zoq {

bool stopped_below_minimum_ratio(float rho, float rho_min) {
  brief_report() << " ρ=" << F(7, 4, rho) << ", ρmin=" << F(7, 4, rho_min) << endl;
  calc_book() << R"($\rho=)" << F(7, 4, rho) << R"(,\ \rho_{min}=)" << F(7, 4, rho_min) << R"($\\[9pt])" << endl;
  if (!(rho < rho_min)) return false;
  calc_book() << R"($\rho=)" << F(7, 4, rho) << R"(<\rho_{min}=)" << F(7, 4, rho_min) << R"($\ 此梁承载力为0！\\[9pt])"
              << endl;
  WDialogPutString(1025,
                   fixed(Line() << " ρ=" << F(7, 4, rho) << "<ρmin=" << F(7, 4, rho_min) << " 此梁承载力为0！", 95));
  WDialogPutString(1026, " ");
  finish_files();
  return true;
}

}  // namespace zoq

#include "shared/column_terms.h"

#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

float column_fyv(int grade) {
  if (grade <= 235) return 210.0f;
  if (grade <= 300) return 270.0f;
  if (grade <= 335) return 300.0f;
  return 360.0f;
}

float column_betac(int cs) {
  if (cs <= 50) return 1.0f;
  return 1.0f - static_cast<float>(cs - 50) * 0.00667f;
}

void section_too_small(bool book_line) {
  brief_report() << " 截面尺寸不满足要求" << endl;
  if (book_line) calc_book() << R"(截面尺寸偏小，承载力不够 !\\[9pt])" << endl;
  put_shear_result(dlg::kResult, "截面尺寸偏小，承载力不够 !", 2);
  WDialogPutString(dlg::kResult2, " ");
  finish_files();
}

void axial_ratio_too_large(float n) {
  put_shear_result(dlg::kResult, Line() << "轴压比n=" << widened(5, 3, n) << "超出规范表11.4.17的范围，不能设计！", 2);
  WDialogPutString(dlg::kResult2, " ");
  finish_files();
}

void put_shear_result(int field, const std::string& text, int passes) { WDialogPutString(field, squeezed(text, passes)); }

}  // namespace zoq

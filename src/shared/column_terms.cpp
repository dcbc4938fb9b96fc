#include "shared/column_terms.h"

#include <algorithm>
#include <cmath>

#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/tie_spacing.h"
#include "shared/widening_fields.h"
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

// Mended: the check never compared the given ties with the rules of spacing and diameter
// that its inputs reach (a non-seismic column of 300 x 300 checked at 400 mm without a word).
// Mended (note 3 of Table 11.4.12-2): a column of grade 4 with λ ≤ 2 took 6 mm ties.
int short_column_tie(int grade, float lambda, int d) {
  if (grade != 4 || lambda > 2.0f || d >= 8) return d;
  brief_report() << " 四级抗震剪跨比不大于2的柱,箍筋直径不应小于8mm(表11.4.12-2注3),初设箍筋直径 8mm" << endl;
  calc_book() << R"(四级抗震等级剪跨比不大于2的柱，箍筋直径不应小于8mm（规范表11.4.12-2注3），初设箍筋直径8mm\\[6pt])" << endl;
  return 8;
}

// A given spacing as typed: whole millimetres in F5.0, a fraction of a millimetre in F8.2.
// Mended: a spacing a hundredth beyond its limit printed as the limit itself ("s= 400.mm大于
// 规范9.3.2条的限值 400.mm" for 400.01).
namespace {
Field spacing_as_typed(float s) { return s == std::floor(s) ? R(5, 0, s) : R(8, 2, s); }
}  // namespace

// Mended (GB 50010 11.4.12-2, 应): ties below the dense zone's diameter or beyond its
// spacing were said not to suit it (不宜) in the brief report and the book only; the clause
// asks them (应), and the result line says so too, as it says a spacing beyond 9.3.2's.
std::string given_ties_detailing(int grade, float b, float h, int code, float s, float lambda) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float least_side = std::min(b, h);
  if (grade < 1 || grade > 4) {
    const float most = std::min(400.0f, least_side);
    if (s <= most) return "";
    report << " 箍筋间距s=" << spacing_as_typed(s) << "mm大于规范9.3.2条的限值" << R(5, 0, most) << "mm(400mm及截面短边),不满足构造要求"
           << endl;
    book << "箍筋间距$s=" << spacing_as_typed(s) << "mm$大于规范9.3.2条的限值" << R(5, 0, most)
         << R"(mm（400mm及截面短边），不满足构造要求\\[9pt])" << endl;
    return "箍距>9.3.2限值";
  }
  TieRule dense = SMAXDENR(grade, 20, b, h, 0.0f);
  if (grade == 4 && lambda <= 2.0f) dense.d = std::max(dense.d, 8);
  const float d = code == 7 ? 6.5f : static_cast<float>(code);
  if (s <= dense.s && d >= static_cast<float>(dense.d)) return "";
  report << " 箍筋(" << R(4, 1, d) << "mm@" << spacing_as_typed(s) << "mm)不满足表11.4.12-2柱端加密区要求(直径≥" << N(2, dense.d)
         << "mm,间距≤" << R(5, 0, dense.s) << "mm),不应用作加密区箍筋" << endl;
  book << "箍筋直径" << R(4, 1, d) << "mm、间距" << spacing_as_typed(s) << "mm不满足规范表11.4.12-2对" << N(1, grade)
       << "级抗震柱端加密区的要求（直径不小于" << N(2, dense.d) << "mm，间距不大于" << R(5, 0, dense.s)
       << R"(mm，纵筋按直径20mm），不应用作柱端加密区箍筋（规范第11.4.12条）\\[9pt])" << endl;
  return "加密区箍筋";
}

std::string least_ties_under_tension(float vs, float ft_b_h0, float fyv, float h0) {
  if (vs >= 0.36f * ft_b_h0) return "";
  const float least = 0.36f * ft_b_h0 / (fyv * h0);
  brief_report() << " y方向箍筋不满足0.36Ft×b×ho,应按此配箍, Asv/sY=" << R(5, 3, least) << endl;
  calc_book() << R"(y方向箍筋不满足$0.36f_tbh_0$,\ 应按此配箍$A_{sv}/s=)" << R(5, 3, least) << R"(mm^2/mm$\\[9pt])" << endl;
  return "箍筋<0.36ftbh0";
}

std::string capacity_line(float vu_kn, const std::vector<std::string>& unmet) {
  if (unmet.empty()) return Line() << "Vu取[Vy]和Vcal的较小者,即Vu=" << R(9, 2, vu_kn) << "kN";
  Line line;
  line << "Vu=" << R(9, 2, vu_kn) << "kN";
  for (std::size_t i = 0; i < unmet.size(); ++i) line << (i == 0 ? ";" : ",") << unmet[i];
  return line << "不满足";
}

void add_note(std::string& notes, const std::string& words) {
  if (!words.empty()) notes += ";" + words;
}

void put_shear_result(int field, const std::string& text, int passes) { WDialogPutString(field, squeezed(text, passes)); }

}  // namespace zoq

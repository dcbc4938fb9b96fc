/*
 * Reads back and reports coupling-beam input: tests on the distance a and the depth, limits chosen
 * by ln/h, and lines on stirrups, side bars and capacity. The writers send each statement twice,
 * as plain text to the brief report and with TeX markup to the book, so a change of wording
 * belongs in both. No state is kept here; refusals add to the caller's ierr. Words for a result
 * line come back as strings, which add_verdict can join to a text already shown.
 */
#include "walls/coupling_steps.h"

#include <algorithm>

#include "kernel/compaction.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

// A ratio of exactly 2.5 counts as within the clause, matching seismic_coupling_limit, which
// changes its coefficient only above 2.5.
bool within_diagonal_clause(bool grade_one_or_two, float ratio) { return grade_one_or_two && !(ratio > 2.5f); }

SeismicCouplingLimit seismic_coupling_limit(float ratio) {
  // The braces fill k, text and formula by position, so the struct's member order matters; the
  // printed text must be kept equal to k by hand.
  if (ratio > 2.5f) return {0.20f, "0.20", "11.7.9-1"};
  return {};
}

// Mended: a was refused only when exactly 0; a blank field (-999) and an a of the
// beam's depth or more (no h0) are refused too.
void check_coupling_a(int ia, int& ierr) {
  // Zero has its own message and skips cover_accepted, so one bad a adds one to ierr, not two.
  if (ia == 0) {
    message_box("钢筋中心至混凝土近边距离不能是 0 ！", "错误！");
    ++ierr;
  } else if (!cover_accepted(ia)) {
    ++ierr;
  }
}

void check_coupling_depth(int ia, int ih, int& ierr) {
  // An a of zero or less is left to check_coupling_a, so it isn't counted again here. The depth
  // goes first in depth_accepted, the reverse of this parameter order.
  if (ia > 0 && !depth_accepted(ih, ia)) ++ierr;
}

void concrete_and_stirrup_lines(int ics, int iss, int idg, int legs, int js) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // Position 7 needs its own wording because 6.5 has no integer form; any other idg is printed
  // directly as the diameter in mm.
  if (idg == 7) {
    report << " 混凝土C" << I(2, ics) << ", 箍筋：强度" << I(3, iss) << "MPa,直径6.5mm, 肢数=" << I(1, legs)
           << ", 间距" << I(3, js) << "mm" << endl;
    book << "混凝土C" << I(2, ics) << R"(,\ 箍筋：强度)" << I(3, iss) << R"(MPa,直径6.5mm,\ 肢数=)" << I(1, legs)
         << R"(,\ 间距)" << I(3, js) << R"(mm\\[9pt])" << endl;
  } else {
    report << " 混凝土C" << I(2, ics) << ", 箍筋：强度" << I(3, iss) << "MPa,直径" << I(2, idg) << "mm, 肢数="
           << I(1, legs) << ", 间距" << I(3, js) << "mm" << endl;
    book << "混凝土C" << I(2, ics) << R"(,\ 箍筋：强度)" << I(3, iss) << "MPa,直径" << I(2, idg) << R"(mm,\ 肢数=)"
         << I(1, legs) << R"(,\ 间距)" << I(3, js) << R"(mm\\[9pt])" << endl;
  }
}

std::string stirrup_rules(StirrupGrades grades, float d, int s, float h) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float spacing = static_cast<float>(s);
  const float quarter = h / 4.0f;
  if (grades == StirrupGrades::NonSeismic) {
    if (spacing > 150.0f) {
      report << " 提示：箍筋间距" << widened(3, s) << "mm大于150mm(混凝土规范9.4.7条，连梁箍筋间距不宜大于150mm)" << endl;
      book << "提示：箍筋间距" << widened(3, s) << R"(mm大于150mm(混凝土规范9.4.7条，连梁箍筋间距不宜大于150mm)\\[9pt])" << endl;
    }
    // Empty even when the reminder was written, so the return value never reports it.
    return "";
  }
  // Mended: stirrups below Table 11.3.6-2 were named as reminders ("提示"), never in the
  // result lines, where the table binds ("应"); they are not met, in the result lines, the
  // brief report and the book alike (905 at grade one or two, φ6@100: "不满足").
  const bool one_or_two = grades == StirrupGrades::OneOrTwo;
  std::string diameter;
  const char* scope = nullptr;
  const char* least = nullptr;
  const char* when = nullptr;  // the grades that miss the rule, where not all of those in scope do
  // With d = 6.5 and OneToFour, grades one to three miss their least diameter but grade four does
  // not, so the verdict names those three. With OneOrTwo both grades miss, when stays null and the
  // verdict is unqualified.
  if (d < 8.0f) {
    scope = one_or_two ? "一、二级" : "一、二、三级";
    least = one_or_two ? "一级10mm、二级8mm" : "一级10mm、二、三级8mm";
    if (!one_or_two) when = "一、二、三级";
  } else if (d < 10.0f) {
    scope = "一级";
    least = "10mm";
    when = "一级";
  }
  if (scope != nullptr) {
    const std::string verdict = when == nullptr ? std::string("不满足") : std::string(when) + "抗震等级时不满足";
    report << " 箍筋直径" << widened(3, 1, d) << "mm小于" << scope << "抗震等级的箍筋最小直径" << least << "，" << verdict
           << "混凝土规范11.7.11条、表11.3.6-2的要求" << endl;
    book << "箍筋直径" << widened(3, 1, d) << "mm小于" << scope << "抗震等级的箍筋最小直径" << least << "，" << verdict
         << R"(混凝土规范11.7.11条、表11.3.6-2的要求\\[9pt])" << endl;
    diameter = when == nullptr ? std::string("箍筋直径") : std::string("箍筋直径(") + when + ")";
  }
  // For h = 600 and OneToFour, most is 150 and tight 100: s = 160 fails at every grade, s = 120
  // only at grades one and two. For h = 300 both are 75, and for OneOrTwo they are always equal,
  // so the second branch is then never taken.
  const float most = std::min(one_or_two ? 100.0f : 150.0f, quarter);
  const float tight = std::min(100.0f, quarter);
  float bound = 0.0f;
  const char* within = nullptr;
  // Reset because the diameter check may have left its grades here, which would wrongly qualify
  // the spacing verdict.
  when = nullptr;
  if (spacing > most) {
    bound = most;
    within = one_or_two ? "一、二级抗震等级的min(100,h/4)" : "各抗震等级的min(150,h/4)";
  } else if (spacing > tight) {
    bound = tight;
    within = "一、二级抗震等级的min(100,h/4)";
    when = "一、二级";
  }
  std::string gap;
  if (within != nullptr) {
    const std::string verdict = when == nullptr ? std::string("不满足") : std::string(when) + "抗震等级时不满足";
    report << " 箍筋间距" << widened(3, s) << "mm大于" << within << "=" << widened(5, 1, bound) << "mm，" << verdict
           << "混凝土规范11.7.11条、表11.3.6-2的要求" << endl;
    book << "箍筋间距" << widened(3, s) << "mm大于$" << within << "=" << widened(5, 1, bound) << "mm$，" << verdict
         << R"(混凝土规范11.7.11条、表11.3.6-2的要求\\[9pt])" << endl;
    gap = when == nullptr ? std::string("间距") : std::string("间距(") + when + ")";
  }
  // The closing words are shared, so 6.5 mm at 160 mm, h = 600, OneToFour, gives
  // "箍筋直径(一、二、三级)、间距不满足表11.3.6-2"; spacing alone needs "箍筋" put before it.
  if (diameter.empty() && gap.empty()) return "";
  if (diameter.empty()) return "箍筋" + gap + "不满足表11.3.6-2";
  return diameter + (gap.empty() ? "" : "、" + gap) + "不满足表11.3.6-2";
}

// The design (903) gave no side bars until it was mended; the checks (904, 905) and the
// design with diagonal bars (906) state them alike.
// Mended: 906 never gave them (b 400, h 600, ln 1000, grade one: 678 mm² at 0.3 %), nor
// 904 and 905.
void side_bar_lines(bool seismic, float ratio, float b, float h0) {
  if (h0 < 450.0f) return;
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 腹板高度hw=" << widened(5, 0, h0) << "mm≥450mm，";
  book << R"(腹板高度$h_w=)" << widened(5, 0, h0) << R"(mm\geq 450mm$，)";
  if (!seismic) {
    const float area = 0.001f * b * h0;
    report << "据混凝土规范9.2.13条，每侧腰筋面积不应小于0.1%bhw=" << widened(8, 1, area) << "mm^2，间距不宜大于200mm" << endl;
    book << R"(据混凝土规范9.2.13条，每侧腰筋面积不应小于$0.1\%bh_w=)" << widened(8, 1, area)
         << R"(mm^2$，间距不宜大于200mm\\[9pt])" << endl;
  } else if (ratio <= 2.5f) {
    // For b = 400 and h0 = 565 this is 0.003 × 400 × 565 = 678 mm² for both faces together,
    // whereas the non-seismic 226 mm² is for each face.
    const float area = 0.003f * b * h0;
    report << "据混凝土规范11.7.11条，两侧腰筋总面积不应小于0.3%bhw=" << widened(8, 1, area)
           << "mm^2，直径不小于8mm，间距不大于200mm" << endl;
    book << R"(据混凝土规范11.7.11条，两侧腰筋总面积不应小于$0.3\%bh_w=)" << widened(8, 1, area)
         << R"(mm^2$，直径不小于8mm，间距不大于200mm\\[9pt])" << endl;
  } else {
    report << "据混凝土规范11.7.11条，两侧设腰筋，直径不小于8mm，间距不大于200mm" << endl;
    book << R"(据混凝土规范11.7.11条，两侧设腰筋，直径不小于8mm，间距不大于200mm\\[9pt])" << endl;
  }
}

std::string lesser_capacity(float limit, float cap, int w) {
  const float vu = limit < cap ? limit : cap;
  brief_report() << " 取截面限制条件和计算的承载力较小值Vu=" << widened(9, 1, vu / 1000.0f) << "kN" << endl;
  calc_book() << "取截面限制条件和上述计算的受剪承载力二者较小值，即为所求$V_u=" << widened(9, 1, vu / 1000.0f)
              << R"(kN$\\[9pt])" << endl;
  // w sets the width in this line only; both files use 9. The returned text is what the field now
  // holds, ready for add_verdict.
  const std::string text = squeezed(Line() << "取截面限制和计算的承载力较小值Vu=" << widened(w, 1, vu / 1000.0f) << "kN", 2);
  WDialogPutString(dlg::kResult2, text);
  return text;
}

void add_verdict(int field, const std::string& text, const std::string& verdict) {
  // Rewrites the whole field, so text must be the line already shown there. Trailing blanks go
  // first, so that the verdict follows the words directly within the 95 bytes.
  if (!verdict.empty()) WDialogPutString(field, fixed(std::string(rtrim(text)) + ";" + verdict, 95));
}

}  // namespace zoq

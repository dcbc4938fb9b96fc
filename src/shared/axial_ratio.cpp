#include "shared/axial_ratio.h"

#include <cmath>
#include <string>

#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// n as the lines print it, in thousandths.
long shown(float n) { return std::lround(n * 1000.0f); }

}  // namespace

bool above_axial_ratio_ceiling(float n) { return shown(n) > std::lround(kAxialRatioCeiling * 1000.0f); }

// Mended (GB 50010 11.4.16, 调整后的柱轴压比限值不应大于1.05): a check of a seismic column
// (502: 600 x 600, C30, grade 1, N 6178, n 1.200: its Vu alone), a design that knows no
// grade (504: a ring 400/280 of C25 under N 900, n 1.180: Asv/s 0.213) and the joints on
// such a column (302, 303: 400 x 400, C30, N 3000, n 1.311) were calculated without a word.
CeilingVerdict axial_ratio_ceiling(float n, CeilingUse use) {
  CeilingVerdict v;
  if (!above_axial_ratio_ceiling(n)) return v;
  v.above = true;
  const bool design = use == CeilingUse::Design;
  brief_report() << " 轴压比n=" << widened(5, 3, n) << ">1.05,大于规范11.4.16条调整后轴压比限值的上限,"
                 << (design ? "不满足,不能设计!" : "不满足要求!") << "应加大截面或提高混凝土等级" << endl;
  calc_book() << "轴压比$n=" << widened(5, 3, n)
              << R"(>1.05$，大于规范第11.4.16条调整后柱轴压比限值的上限（表注：调整后的柱轴压比限值不应大于1.05），)"
              << (design ? "不满足要求，不能设计" : "不满足要求") << R"(，应加大柱截面或提高混凝土强度等级\\[9pt])" << endl;
  v.result = Line() << "轴压比n=" << widened(5, 3, n) << "大于规范11.4.16条的上限1.05,"
                    << (design ? "不满足,不能设计！" : "不满足要求！");
  v.note = "轴压比>1.05,不满足11.4.16条";
  return v;
}

// Mended (GB 50010 11.4.16): the axial ratio was never compared with the limit of Table
// 11.4.16.
bool axial_ratio_reminder(int grade, float n, int cs, float lambda) {
  static constexpr float kFrame[] = {0.65f, 0.75f, 0.85f, 0.90f};
  static constexpr float kOther[] = {0.75f, 0.85f, 0.90f, 0.95f};
  if (grade < 1 || grade > 4) return false;
  float lower = 0.0f;
  std::string notes;
  if (cs >= 75) {
    lower += 0.10f;
    notes = "C75~C80减0.10";
  } else if (cs >= 65) {
    lower += 0.05f;
    notes = "C65~C70减0.05";
  }
  if (lambda <= 2.0f) {
    lower += 0.05f;
    notes += std::string(notes.empty() ? "" : "、") + "剪跨比不大于2减0.05";
  }
  if (!notes.empty()) notes = "，已按表注" + notes;
  const float frame = kFrame[grade - 1] - lower;
  const float other = kOther[grade - 1] - lower;
  if (shown(n) <= std::lround(frame * 1000.0f)) return false;
  // The brief line within the 120 characters of the report field; the book names the notes.
  Unit& report = brief_report();
  report << " 轴压比n=" << widened(5, 3, n) << ">表11.4.16中" << N(1, grade) << "级框架结构柱的限值" << R(4, 2, frame)
         << "(框架-剪力墙等" << R(4, 2, other);
  if (lower > 0.0f) report << ",按表注已减" << R(4, 2, lower);
  report << "),宜加大截面或提高混凝土等级" << endl;
  calc_book() << "轴压比$n=" << widened(5, 3, n) << "$大于规范表11.4.16中" << N(1, grade)
              << "级抗震等级框架结构柱的轴压比限值" << R(4, 2, frame) << "（框架-剪力墙等结构为" << R(4, 2, other) << notes
              << R"(），宜加大柱截面或提高混凝土强度等级\\[9pt])" << endl;
  return true;
}

// Mended (GB 50010 11.4.17): a ratio beyond the last column of Table 11.4.17 took λv 0.30,
// a value the table does not hold (grade 1 at n 1.20), without a word.
AxialRatio axial_ratio_check(int grade, float n, int cs, float lambda) {
  if (grade < 1 || grade > 4) return AxialRatio::Within;
  const float last = grade == 1 ? 0.90f : 1.05f;
  if (shown(n) > std::lround(last * 1000.0f)) {
    brief_report() << " 轴压比n=" << widened(5, 3, n) << ">表11.4.17中" << N(1, grade) << "级抗震柱的最大轴压比"
                   << R(4, 2, last) << ",无配箍特征值,不能设计!应加大截面或提高混凝土等级" << endl;
    calc_book() << "轴压比$n=" << widened(5, 3, n) << "$大于规范表11.4.17中" << N(1, grade) << "级抗震等级柱的最大轴压比"
                << R(4, 2, last) << R"(，表中无配箍特征值，不能设计，应加大柱截面或提高混凝土强度等级\\[9pt])" << endl;
    return AxialRatio::BeyondTable;
  }
  return axial_ratio_reminder(grade, n, cs, lambda) ? AxialRatio::AboveLimit : AxialRatio::Within;
}

}  // namespace zoq

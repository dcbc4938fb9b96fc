#pragma once
// The axial compression ratio n = N / (fc A) of a seismic column against GB 50010 11.4.16,
// shared by the families of columns, column shear and joints. n is compared as the lines
// print it, in three decimals (1.050 is 1.05, 1.0504 too; 1.051 is above).
//
// Two rules: the limit of Table 11.4.16 by the grade (不宜: a reminder), and the ceiling
// that every increase of the table's notes stays under (表注: 调整后的柱轴压比限值不应大于
// 1.05: a design stops, a check is not met), whatever the grade and the structure, and
// whether or not the module knows the grade.
#include <string>

namespace zoq {

// The greatest axial ratio of a seismic column after the increases of the notes.
inline constexpr float kAxialRatioCeiling = 1.05f;

// Whether n is above 1.05 as the lines print it.
bool above_axial_ratio_ceiling(float n);

// What the module does with a ratio above the ceiling: a design stops, a check goes on
// and says that the column does not meet the rule.
enum class CeilingUse { Design, Check };

// A ratio above the ceiling, told where the user reads it.
struct CeilingVerdict {
  bool above = false;
  // The one-line result of a field: "轴压比n=1.200大于规范11.4.16条的上限1.05,不满足,不能设计！"
  // (a design) or "…,不满足要求！" (a check).
  std::string result;
  // The words that a check adds to a result line of its own (its capacity):
  // "轴压比>1.05,不满足11.4.16条".
  std::string note;
};

// Where n is above the ceiling: its line in the brief report (unit 8) and in the book
// (unit 9), which the caller has opened, and the texts for the result fields; nothing is
// written where it is not. A design that stops ends the files itself (finish_files).
CeilingVerdict axial_ratio_ceiling(float n, CeilingUse use);

// The ratio against the limit of Table 11.4.16 for a column of a frame structure (grade 1
// 0.65, 2 0.75, 3 0.85, 4 0.90), the row of frame-shear-wall and tube structures beside it
// (0.75 to 0.95) in the lines, both lowered by 0.05 for C65-C70 and 0.10 for C75-C80 (note
// 2) and by 0.05 where the shear span ratio λ is not above 2 (note 3). `cs` is the concrete
// grade number. Above the limit a reminder (不宜) in both files; true where it is written.
// A grade outside 1-4 has no limit.
bool axial_ratio_reminder(int grade, float n, int cs, float lambda);

// The ratio of a seismic design that takes λv,min from Table 11.4.17.
enum class AxialRatio {
  Within,       // n not above the limit
  AboveLimit,   // above the limit (不宜): a reminder in both files, the design goes on
  BeyondTable,  // above the last column of Table 11.4.17 for the grade (0.90 at grade 1,
                // 1.05 at grades 2 to 4, the greatest limit that note 7 and notes 4, 5
                // admit): no λv,min, the design stops; its lines are written
};

// The stop beyond Table 11.4.17 (its lines) or else the reminder of axial_ratio_reminder;
// the caller ends the files.
AxialRatio axial_ratio_check(int grade, float n, int cs, float lambda);

}  // namespace zoq

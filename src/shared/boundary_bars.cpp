#include "shared/boundary_bars.h"

#include <algorithm>

namespace zoq {

namespace {

// GB 50010 11.7.18-2, grades one to three.
constexpr BoundaryLeast kConstrained[] = {
    {0.012f, "1.2%", "0.012", 8, 16}, {0.010f, "1.0%", "0.010", 6, 16}, {0.010f, "1.0%", "0.010", 6, 14}};
// GB 50010 Table 11.7.19, grades one to four: the strengthened part at the wall's bottom,
// and the other parts.
constexpr BoundaryLeast kStrengthened[] = {{0.010f, "1.0%", "0.010", 6, 16},
                                           {0.008f, "0.8%", "0.008", 6, 14},
                                           {0.006f, "0.6%", "0.006", 6, 12},
                                           {0.005f, "0.5%", "0.005", 4, 12}};
constexpr BoundaryLeast kOther[] = {{0.008f, "0.8%", "0.008", 6, 14},
                                    {0.006f, "0.6%", "0.006", 6, 12},
                                    {0.005f, "0.5%", "0.005", 4, 12},
                                    {0.004f, "0.4%", "0.004", 4, 12}};

}  // namespace

float BoundaryLeast::group_area() const {
  return static_cast<float>(count) * 0.7854f * static_cast<float>(diameter) * static_cast<float>(diameter);
}

float BoundaryLeast::area(float ac) const { return std::max(ratio * ac, group_area()); }

int boundary_grades(BoundaryZone zone) { return zone == BoundaryZone::Constrained ? 3 : 4; }

BoundaryLeast boundary_least(BoundaryZone zone, int grade) {
  const int i = std::clamp(grade, 1, boundary_grades(zone)) - 1;
  if (zone == BoundaryZone::Constrained) return kConstrained[i];
  return zone == BoundaryZone::Strengthened ? kStrengthened[i] : kOther[i];
}

const char* boundary_grade_name(int grade) {
  static const char* const kNames[] = {"一级", "二级", "三级", "四级"};
  return kNames[std::clamp(grade, 1, 4) - 1];
}

}  // namespace zoq

#include "columns/stability.h"

#include "modules/toolkit.h"
#include "text/fortran.h"

namespace zoq {

namespace {

// A segment of the table: from r0 on, φ = φ0 − (r − r0) × slope, up to r1.
struct Segment {
  float r0, r1, phi0, slope;
};

}  // namespace

// Mended: a slenderness beyond the table of 100000 and more (an l0 of 9999999 mm over a
// radius of gyration of tens of millimetres) was written as asterisks in the F7.1 of the
// brief's line; it takes the narrowest field that holds it.
float GETRPHI(float /*unused1*/, float /*unused2*/, float r) {
  if (r <= 8.0f) return 1.0f;
  if (r <= 10.0f) return 1.0f - (r - 8.0f) * 0.01f;
  if (r <= 14.0f) return 0.98f - (r - 10.0f) * 0.015f;
  if (r <= 16.0f) return 0.92f - (r - 14.0f) * 0.025f;
  if (r <= 20.0f) return 0.87f - (r - 16.0f) * 0.03f;
  if (r <= 26.0f) return 0.75f - (r - 20.0f) * 0.025f;
  if (r <= 40.0f) return 0.6f - (r - 26.0f) * 0.02f;
  if (r < 46.0f) return 0.32f - (r - 40.0f) * 0.015f;
  // Mended (GB 50010 Table 6.2.15): l0/b of 50, the last point of the table (0.19), was
  // written as beyond it ("> 50 超出规范").
  if (r <= 50.0f) return 0.23f - (r - 46.0f) * 0.01f;
  brief_report() << " 砼轴心受压构件长细比=" << widened(7, 1, r) << " > 50 超出规范,取=50 计算" << endl;
  return 0.19f;
}

float GTRPHI(float r) {
  static constexpr Segment kTable[] = {
      {28, 35, 1.00f, 0.002857f},  {35, 42, 0.98f, 0.004286f},  {42, 48, 0.95f, 0.005f},
      {48, 55, 0.92f, 0.007143f},  {55, 62, 0.87f, 0.008571f},  {62, 69, 0.81f, 0.008571f},
      {69, 76, 0.75f, 0.007143f},  {76, 83, 0.70f, 0.007143f},  {83, 90, 0.65f, 0.007143f},
      {90, 97, 0.60f, 0.005714f},  {97, 104, 0.56f, 0.005714f}, {104, 111, 0.52f, 0.005714f},
      {111, 118, 0.48f, 0.005714f}, {118, 125, 0.44f, 0.005714f}, {125, 132, 0.40f, 0.005714f},
      {132, 139, 0.36f, 0.005714f}, {139, 146, 0.32f, 0.004286f}, {146, 153, 0.29f, 0.004286f},
      {153, 160, 0.26f, 0.004286f}, {160, 167, 0.23f, 0.002857f}, {167, 174, 0.21f, 0.002857f},
  };
  if (r <= 28.0f) return 1.0f;
  // Mended (GB 50010 Table 6.2.15): l0/i of 174, the last point of the table (0.19), was
  // written as beyond it (">174 超出规范").
  if (r <= 174.0f) {
    for (const Segment& s : kTable) {
      if (r <= s.r1) return s.phi0 - (r - s.r0) * s.slope;
    }
  }
  brief_report() << " 砼轴心受压构件长细比=" << widened(7, 1, r) << " >174 超出规范,取=174计算" << endl;
  return 0.19f;
}

float GETPHIC(float x) {
  // The column l0/d of Table 6.2.15; 19, 26, 29.5 and 41.5 lie on straight segments.
  static constexpr Segment kTable[] = {
      {7.0f, 8.5f, 1.00f, 0.013333f},  {8.5f, 10.5f, 0.98f, 0.015f},   {10.5f, 12.0f, 0.95f, 0.02f},
      {12.0f, 14.0f, 0.92f, 0.025f},   {14.0f, 15.5f, 0.87f, 0.04f},   {15.5f, 17.0f, 0.81f, 0.04f},
      {17.0f, 21.0f, 0.75f, 0.025f},   {21.0f, 22.5f, 0.65f, 0.033333f}, {22.5f, 24.0f, 0.60f, 0.026666f},
      {24.0f, 28.0f, 0.56f, 0.02f},    {28.0f, 31.0f, 0.48f, 0.026666f}, {31.0f, 33.0f, 0.40f, 0.02f},
      {33.0f, 34.5f, 0.36f, 0.026666f}, {34.5f, 36.5f, 0.32f, 0.015f},  {36.5f, 38.0f, 0.29f, 0.02f},
      {38.0f, 40.0f, 0.26f, 0.015f},   {40.0f, 43.0f, 0.23f, 0.013333f},
  };
  if (x <= 7.0f) return 1.0f;
  if (x < 43.0f) {
    for (const Segment& s : kTable) {
      // Up to 17 a point closes its segment; from 17 on it opens the next one.
      const bool inside = s.r1 <= 17.0f ? x <= s.r1 : x < s.r1;
      if (inside) return s.phi0 - (x - s.r0) * s.slope;
    }
  }
  // Mended (GB 50010 Table 6.2.15): l0/d of 43, the last point of the table, was written as
  // beyond it ("> 43,按砼规条文说明计算"); its value is the same.
  if (x == 43.0f) return 0.19f;
  // The table ends at 43 with 0.19; beyond it the value of its last point is kept
  // (the commentary of the code gives no smaller value for a circular section).
  brief_report() << " 圆柱长细比=" << widened(7, 1, x) << " > 43,按砼规条文说明计算" << endl;
  return 0.19f;
}

}  // namespace zoq

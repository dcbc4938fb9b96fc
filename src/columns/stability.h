#pragma once
// The stability factor φ of members in axial compression (GB 50010 Table 6.2.15),
// interpolated linearly between the points of the table. Beyond the table's last point
// φ is its last value, 0.19, and a brief-report line says so; the calculation goes on.
// None of them keeps anything between calls.
namespace zoq {

// φ by l0/b of a rectangular section (b the smaller side): 1.0 up to 8, 0.19 at 50, and
// above 50 0.19 with the brief line " 砼轴心受压构件长细比=" F7.1 " > 50 超出规范,取=50 计算".
// The first two arguments are not read (the callers pass 1 and 1).
float GETRPHI(float unused1, float unused2, float l0_b);

// φ by l0/i of any section: 1.0 up to 28, 0.19 at 174, and above 174 0.19 with the
// brief line " 砼轴心受压构件长细比=" F7.1 " >174 超出规范,取=174计算".
float GTRPHI(float l0_i);

// φ by l0/d of a circular section: 1.0 up to 7; the segments up to 17 take their upper
// end, those from 17 on their lower end. At 43 φ is the table's last value, 0.19, and
// above 43 the same with the brief line " 圆柱长细比=" F7.1 " > 43,按砼规条文说明计算".
float GETPHIC(float l0_d);

}  // namespace zoq

#pragma once
// Dialog 155 of the annular (hollow circular) columns and its section preview, shared
// by the annular column design (216, columns/ring.h) and the annular column shear
// (504, joints): one resource and one preview; each module's input item applies its
// own edits to the fields.
#include "kit/resource.h"

namespace zoq {

// The fields of dialog 155 as module 216 uses them (504 relabels Lc, N, M2 and the
// steel list, and hides a, M1 and the ratio).
namespace dlg155 {
constexpr int kD2 = 1042;          // outer diameter D2, mm
constexpr int kD1 = 1057;          // inner diameter D1, mm
constexpr int kA = 1059;           // a, the bar centres to the outer face, mm
constexpr int kLc = 1086;          // column length Lc between the supports, mm (504: clear height)
constexpr int kConcrete = 1035;    // concrete grade list (C25 to C50)
constexpr int kSteel = 1036;       // steel grade list (216: 335, 400, 500)
constexpr int kN = 1007;           // N, kN, compression positive
constexpr int kM2 = 1015;          // M2, kN·m (504: V, kN)
constexpr int kM1 = 1017;          // M1, kN·m
constexpr int kRatio = 1037;       // target minimum ratio list, per cent
constexpr int kM1Check = 1019;     // M1 of the annular column check (217), hidden for 216
constexpr int kSeismic = 1060;     // check box "抗震设计"
constexpr int kD2Label = 1002;
constexpr int kD1Label = 1005;
constexpr int kLcLabel = 1006;     // "柱长l" (504: "柱净高")
constexpr int kRatioUnit = 1008;   // "/%"
constexpr int kSteelLabel = 1011;  // "纵筋" (504: "箍筋")
constexpr int kLcSubscript = 1012;
constexpr int kForceGroup = 1013;  // "作用力/kN，kN·m（输入）"
constexpr int kALabel = 1016;
constexpr int kM2Label = 1018;     // "M2" (504: "V")
constexpr int kM1Label = 1020;
constexpr int kASubscript = 1041;
constexpr int kRatioGroup = 1063;  // "最小配筋率(输入)"
constexpr int kReport = 1050;      // the brief report
constexpr int kCalculate = 1;
constexpr int kClose = 2;
constexpr int kClosedHeight = 130;
constexpr int kOpenHeight = 300;
}  // namespace dlg155

DialogResource dialog155();

// The preview of an annular section of inner diameter d1 and outer diameter d2 (mm) in
// the drawing target selected last: the two circles centred in user units 0 to 1000,
// radius 0.53 s D at one unit per millimetre up to D2 = 700 and s = 700 / (D2 + 100)
// above, with the two diameters written under them.
void DBCIRCLE(int d1, int d2);

// Reads the outer and the inner diameter of dialog 155 and refuses, each with its box, an
// inner diameter below half the outer one and a ring whose inner diameter is not below the
// outer one (no area, which the sections divide by); a refusal sets ierr to 1.
void read_ring_diameters(int& d1, int& d2, int& ierr);
// The two refusals of read_ring_diameters on diameters already read.
void check_ring_diameters(int d1, int d2, int& ierr);

}  // namespace zoq

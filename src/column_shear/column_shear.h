#pragma once
// Column shear, modules 501 (design along y), 502 (check with given ties) and 503 (design
// for an oblique shear): dialog 131, its dialog routine GPDLGVC, the calculations and the
// registry rows. A width b of 0 is a circular column whose diameter is entered as h.
#include "kernel/bank.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/fortran.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 131.
namespace dlg131 {
constexpr int kB = 1059;         // b, mm; 0 for a circular column
constexpr int kH = 1086;         // h, mm; the diameter D of a circular column
constexpr int kA = 1042;         // a, bar centre to the near face (the cover c of a circle)
constexpr int kHn = 1007;        // clear height Hn, m
constexpr int kConcrete = 1035;  // concrete grade list
constexpr int kTieGrade = 1036;  // tie steel grade list
constexpr int kSeismic = 1037;   // seismic grade list, position 5 non-seismic
constexpr int kN = 1015;         // axial force, kN, compression positive
constexpr int kVx = 1017;        // Vx, kN (503)
constexpr int kVy = 1021;        // Vy, kN; the tie spacing s in 502
constexpr int kTieDiameter = 1039;  // tie diameter list (502)
constexpr int kLegs = 1057;         // tie legs (502)
constexpr int kHint = 1079;         // "x是水平向,y竖直向" or "b=0,a填保护层厚c"
constexpr int kCircleNote = 1031;   // "b填0是圆柱，h=D"
constexpr int kNLabel = 1016;
constexpr int kVxLabel = 1018;
constexpr int kVyLabel = 1020;
constexpr int kDiameterLabel = 1004;
constexpr int kLegsLabel = 1022;
constexpr int kCalculate = 1;
constexpr int kReport = 1028;
// The seismic grades of list 1037, five items of six bytes: positions 1-4 grades 1 to 4,
// 5 non-seismic.
inline constexpr const char* kSeismicList = "  一级  二级  三级  四级非抗震";
}  // namespace dlg131

DialogResource dialog131();

// βc (GB 50010 6.3.1, 1.0 up to C50 and 0.8 at C80, straight between) in a line of
// numbers: in F4.2 where two decimals hold it (1.00), otherwise with as many more as it
// has (C60 0.9333, C55 0.96665), so that the numbers of the line give its value.
Field betac_field(int w, float betac);


// The variables of GPDLGVC, in its order.
struct VcVars {
  int IB = 0;     // b, mm (0: circular)
  int IH = 0;     // h, or the diameter D, mm
  int IA = 0;     // a, or the cover c of a circle, mm
  int ICS = 0;    // concrete grade number
  int IDG = 6;    // tie diameter code (7 for 6.5 mm)
  int ISS = 0;    // tie steel grade
  int JZS = 2;    // tie legs
  float HN = 0;   // clear height Hn, m
  int NF = 5;     // seismic grade 1-4, 5 non-seismic
  float N = 0;    // axial force, kN, compression positive
  float VX = 0;   // Vx, kN
  float VY = 0;   // Vy, kN; the tie spacing s in 502
};

// Dialog routine of dialog 131 for module 501, 502 or 503 (the context's module): filling,
// it fills the dialog from the module's input data file (or the defaults); reading back,
// it checks the fields, rewrites the file and draws the preview. The bar count of the
// preview comes from the column bar-layout table of the context's data bank.
void GPDLGVC(DialogContext& c, VcVars& v);

// The preview of dialog 131 in the selected picture field: the rectangle with the bars of
// the first standard arrangement, or the circle of a circular column (501: two legs,
// 502: its legs, 503: nothing), with the hint of field 1079. `type` 1 after a fill or a
// read-back, 2 on a field change.
void column_shear_preview(int type, int module, int b, int h, int legs, const RecordStore& bank);

// Module 501, a rectangular column (b of 11 mm or more): the ties for the shear Vy with
// the axial force N, non-seismic or seismic grades 1 to 4 (GB 50010 6.3.12, 11.4.7,
// 11.4.12, 11.4.17). Writes the brief report and the book, fields 1025 and 1026, and
// closes both files.
void RCVPJ1(const VcVars& v);

// Module 502, a rectangular column: the shear capacity Vu along y with the given ties
// (legs JZS of diameter IDG at the spacing held in VY), the smaller of the section limit
// and the resistance (GB 50010 6.3.1, 6.3.12, 6.3.14, 11.4.6 to 11.4.8).
void RCVPJC(const VcVars& v);

// Module 503: the ties of a rectangular column for an oblique shear Vx, Vy; a shear
// within 10° of an axis is sent back to the design of one direction.
void RCVPJ(const VcVars& v);

// Modules 501 and 502 for a circular column (b of 10 mm or less, the diameter in IH, the
// cover in IA) on the equivalent rectangle b = 1.76 r, h0 = 1.6 r (GB 50010 6.3.15):
// 501 designs the hoops, 502 checks the given ones. Gives the cross-tie pattern of the
// hoop set (501) or the legs (502), which the preview draws.
int RCCVPJ(const VcVars& v, int module);

void register_column_shear(Registry& r);

}  // namespace zoq

#pragma once
// Module 401: the longitudinal bars and the dense-zone ties of a column of a seismic
// grade-1 frame, from the bars really placed in the beams (and the slabs beside them)
// that meet it at its top and bottom: dialog 104 with its dialog routine GPDLG9S and
// preview BPUTFIG4, and the calculation ZOQBMCPJ. The column bars come from the biaxial
// design of the columns (shared/biaxial_design.h).
#include "kernel/bank.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "text/paths.h"

namespace zoq {

class Registry;

// The fields of dialog 104.
namespace dlg104 {
constexpr int kB = 1119;          // column width b, mm
constexpr int kH = 1120;          // column depth h (in the plane of the beams), mm
constexpr int kConcrete = 1035;   // concrete of the column
constexpr int kSteel = 1036;      // column bars 335, 400, 500
constexpr int kTieGrade = 1053;   // tie steel grade
constexpr int kTieD = 1054;       // tie diameter code (kept, not used)
constexpr int kN = 1043;          // N, kN, compression positive
constexpr int kNG = 1061;         // N under the representative gravity load, kN
constexpr int kHU = 1064;         // storey heights, m: above
constexpr int kHL = 1065;         //   this storey
constexpr int kHD = 1066;         //   below
constexpr int kBu = 1040;         // beam at the column top: width (section-size list)
constexpr int kHu = 1051;         //   depth (section-size list)
constexpr int kAsU = 1046;        //   As, mm²
constexpr int kAsUB = 1047;       //   A's, mm²
constexpr int kAU = 1057;         //   a, mm
constexpr int kAUB = 1059;        //   a', mm
constexpr int kTu = 1121;         // slab at the top: thickness, 0 none
constexpr int kDut = 1070;        //   top bars: diameter code
constexpr int kSut = 1076;        //   top bars: spacing
constexpr int kDub = 1074;        //   bottom bars: diameter code
constexpr int kSub = 1073;        //   bottom bars: spacing
constexpr int kOneBeamTop = 1103; // a beam on one side only, at the top
constexpr int kOneSlabTop = 1069; // the slab on one side of the beam only, at the top
constexpr int kBd = 1042;         // beam at the column bottom: width
constexpr int kHd = 1083;         //   depth
constexpr int kAsD = 1048;        //   As, mm²; the moment at the base (kN·m) when H_D < 0.1
constexpr int kAsDB = 1087;       //   A's, mm²
constexpr int kAD = 1086;         //   a, mm
constexpr int kADB = 1089;        //   a', mm
constexpr int kTd = 1093;         // slab at the bottom: thickness
constexpr int kDdt = 1095;
constexpr int kSdt = 1097;
constexpr int kDdb = 1099;
constexpr int kSdb = 1101;
constexpr int kOneBeamBottom = 1090;
constexpr int kOneSlabBottom = 1091;
constexpr int kBeamConcrete = 1052;  // kept, not used
constexpr int kBeamSteel = 1060;     // beam bars 335, 400, 500
constexpr int kSlabSteel = 1082;     // slab bars, f_ykp
constexpr int kMcua = 1104;          // Mcua by the concrete code (else the seismic code)
constexpr int kCorner = 1102;        // corner column
constexpr int kCalculate = 1081;
constexpr int kClose = 2;
}  // namespace dlg104

DialogResource dialog104();

// The variables of GPDLG9S, the input record of the module.
struct J9sVars {
  int IB = 0, IBD = 0, IBU = 0;  // column width, beam widths at the bottom and the top, mm
  int IH = 0, IHD = 0, IHU = 0;  // column depth, beam depths at the bottom and the top, mm
  int ICCB = 0;                  // beam concrete grade (not used)
  int ICC = 0;                   // column concrete grade
  int ISSB = 0;                  // beam bar grade, also f_yb in N/mm²
  int ISS = 0;                   // column bar grade, also f_yk in N/mm²
  int IDG = 0;                   // tie diameter code (not used)
  int ISG = 0;                   // tie grade
  int IFYKP = 0;                 // slab bar grade, also f_ykp in N/mm²
  int KMCUA = 0;                 // 1: Mcua by the concrete code
  int KJZ = 0;                   // 1: corner column
  int ITR = 0, IBR = 0;          // a beam on one side only, at the top and at the bottom
  int ITS = 0, IBS = 0;          // the slab on one side only, at the top and at the bottom
  int AD = 0, ADB = 0;           // a, a' of the beam at the bottom, mm
  float ASD = 0, ASDB = 0;       // As, A's of that beam, mm² (ASD the base moment, kN·m)
  int AU = 0, AUB = 0;           // a, a' of the beam at the top
  float ASU = 0, ASUB = 0;       // As, A's of that beam, mm²
  float HFD = 0, HFL = 0, HFU = 0;  // storey heights below, of this storey, above, m
  float N = 0, NG = 0;           // kN, compression positive
  int ITU = 0, ITD = 0;          // slab thicknesses at the top and at the bottom, mm
  int IDUT = 0, IDUB = 0, ISUT = 0, ISUB = 0;  // slab bars at the top: codes, spacings
  int IDDT = 0, IDDB = 0, ISDT = 0, ISDB = 0;  // at the bottom
  float PJLMIN = 0;              // kept in the file only, always 0.0
};

// Dialog routine of dialog 104: fills it (from "zoq-0401.TXT" or with the defaults) or
// reads it back (a message box for each failed check, counted or informing), rewrites
// "zoq-0401.TXT" and draws the preview.
void GPDLG9S(DialogContext& c, J9sVars& v);

// The preview: the column between the beams above and below, its section at mid-height.
// The figure number, b_u and h_u are not used.
void BPUTFIG4(int figure, int b, int h, int bu, int hu, int one_top, int one_bottom);

// Bars along one side of a standard arrangement, by the side x (mm).
int KFDNDS(int x);

// The calculation: writes the brief report and the book that the shell has opened,
// puts the tie result into field 1049 and closes both files. `ierr` 1 when it ended
// early.
void ZOQBMCPJ(const RecordStore& bank, J9sVars& v, int& ierr);

void register_column_bars(Registry& r);

}  // namespace zoq

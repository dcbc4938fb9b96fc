#pragma once
// Dialog 102 of the axially loaded columns: module 201 designs a rectangular or
// circular column under axial compression or tension (columns/axial.h), module 202
// checks the axial capacity of one with given bars. BCCGPDLG is its dialog routine.
// The resource is registered once, with module 201's row.
#include "kernel/bank.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 102.
namespace dlg102 {
constexpr int kB = 1057;           // b, mm; 0 (up to 10) a circular section
constexpr int kH = 1059;           // h, mm; the diameter D of a circle
constexpr int kL0 = 1042;          // effective length l0, mm
constexpr int kConcrete = 1035;    // concrete grade list
constexpr int kSteel = 1036;       // steel grade list
constexpr int kRatio = 1037;       // minimum ratio list (201)
constexpr int kRatioOut = 1017;    // total ratio of the last check (202)
constexpr int kForce = 1015;       // N, kN, compression positive (201); A's, mm² (202)
constexpr int kForceLabel = 1016;  // its label
constexpr int kRatioLabel = 1004;  // the label of the ratio
constexpr int kCalculate = 1027;
constexpr int kClose = 1105;
constexpr int kReport = 1028;      // the brief report
constexpr int kClosedHeight = 148;
constexpr int kOpenHeight = 320;
// The bytes of a result line that field 1025 shows whole, squeezed (its 423 pixels hold
// some 64 bytes of the lines of 201 and 202; the field keeps 95).
constexpr int kShownResult = 62;
}  // namespace dlg102

DialogResource dialog102();

// The variables of BCCGPDLG, in its order after the module code.
struct BccVars {
  int NBAR = 0;       // bars of the preview: the count of the first standard arrangement
  int IB = 0;         // b, mm; 0 to 10 a circle
  int IH = 0;         // h, or the diameter D of a circle, mm
  int ICC = 0;        // concrete grade number (20 to 80)
  int ISS = 0;        // steel grade (235, 300, 335, 400, 500, 600)
  int LH0 = 0;        // effective length l0, mm
  float PJLMIN = 0;   // 201: minimum ratio ρmin, per cent; 202: the sixth value
  float ZL = 0;       // 201: N, kN, compression positive; 202: A's, mm²
};

// Dialog routine of dialog 102 for modules 201 and 202: filling, it takes the module's
// input data file (or the defaults) and draws the section with the bars of its first
// standard arrangement; reading back, it checks the fields (a message box and a count
// for each failure, every check run), rewrites the file and redraws the preview with
// v.NBAR bars.
void BCCGPDLG(DialogContext& c, BccVars& v);

// The bar count that the preview of dialog 102 shows: the first standard arrangement of
// the section (a circle for b up to 10), or the four corner bars for sizes beyond the six
// digits of the input data file, whose section key would not fit an integer.
int dialog102_bars(const RecordStore& bank, int b, int h);

}  // namespace zoq

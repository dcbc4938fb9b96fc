#pragma once
// Dialog 140 of the rectangular columns under an axial force and end moments in one
// plane: 207 (unequal bars), 208 (symmetric bars), 218 (bent-frame rectangle) and 219
// (bent-frame I section). CGPDLGR is its dialog routine; the module code chooses the
// input data file, the fields read, the checks and the record layout. The resource is
// registered once, with module 207's row.
#include "kernel/bank.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 140.
namespace dlg140 {
constexpr int kB = 1086;           // b (219: web width), mm
constexpr int kH = 1089;           // h, mm
constexpr int kA = 1042;           // a = a', mm
constexpr int kBf = 1119;          // b'f, mm (219)
constexpr int kHf = 1065;          // h'f, mm (219)
constexpr int kLc = 1057;          // lc (218: Lo, 219: lo), mm
constexpr int kL0 = 1059;          // l0 of the axial check out of the moment plane, mm
constexpr int kAsp = 1021;         // given A's, mm² (207)
constexpr int kConcrete = 1035;    // concrete grade list
constexpr int kSteel = 1036;       // steel grade list
constexpr int kN = 1015;           // N, kN, compression positive
constexpr int kM2 = 1017;          // M2 (218, 219: M), kN·m
constexpr int kM1 = 1019;          // M1, kN·m
constexpr int kSeismic = 1060;     // check box "抗震设计"
constexpr int kLcLabel = 1008;
constexpr int kL0Label = 1004;
constexpr int kM2Label = 1016;
constexpr int kM1Label = 1018;
constexpr int kBfLabel = 1020, kBfIndex = 1012;  // "b" with the subscript "f"
constexpr int kHfLabel = 1022, kHfIndex = 1030;  // "h" with the subscript "f"
constexpr int kAspLabel = 1056;
constexpr int kResult3 = 1028;     // the third result line
constexpr int kReport = 1050;      // the brief report
constexpr int kCalculate = 1;
constexpr int kClose = 2;
constexpr int kClosedHeight = 170;
constexpr int kOpenHeight = 340;
}  // namespace dlg140

DialogResource dialog140();

// Two further values that a 218 input data file carries at the end of its second
// record: read by the fill, written back by the read-back as they were read, never
// shown. They live while the dialog is open (Shell::session).
struct Spare218 {
  float v1 = 0;
  float v2 = 0;
};

// The variables of CGPDLGR.
struct CgpVars {
  int KDZ = 0;     // seismic flag: 1 seismic design (208, 218, 219; 207 only carries it)
  int NBAR = 0;    // bars of the preview: the first standard arrangement, at most 12
  int a = 40;      // a = a', mm
  int b = 0;       // b, mm (219: web width)
  int bf = 0;      // b'f, mm (219)
  int h = 0;       // h, mm
  float hf = 0;    // h'f, mm (219)
  int CC = 0;      // concrete grade number (20 to 80)
  int JS = 0;      // steel grade (335, 400, 500, 600)
  float lc = 0;    // lc (218 Lo, 219 lo), mm, set by the read-back
  int l0 = 0;      // l0 out of the moment plane, mm (207, 208, 219)
  float Asp = 0;   // given A's, mm² (207); 0: to be found
  float N = 0;     // kN, compression positive
  float M1 = 0;    // the other end moment, signed, kN·m (207, 208)
  float M2 = 0;    // the larger end moment (218, 219: the design moment), kN·m
  int lc_field = 0;  // lc as its field and the input data file hold it, whole mm
  float spare1 = 0;  // 218: the two further values of the file (Spare218), carried
  float spare2 = 0;  // through the dialog routine by the registry rows
};

// Dialog routine of dialog 140: in fill mode it fills the dialog from the module's input
// data file (or defaults) and draws the preview; in read-back mode it reads the fields
// back, checks them (a message box and a count for each failure, every check run),
// rewrites the file and redraws the preview.
void CGPDLGR(DialogContext& c, CgpVars& v);

// The preview of the section of a module of dialog 140.
void dialog140_preview(int module, int nbar, int b, int h, int bf, float hf);

// The bar count that the preview of dialog 140 shows: the first standard arrangement
// of the section, at most 12.
int dialog140_bars(const RecordStore& bank, int b, int h);

}  // namespace zoq

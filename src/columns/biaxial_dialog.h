#pragma once
// Dialog 153 of the rectangular columns under moments about both axes: module 212
// designs a column in biaxial eccentric compression or tension (columns/biaxial.h),
// module 220 a slender column in biaxial compression. GPDLGR is its dialog routine.
#include "kernel/bank.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 153.
namespace dlg153 {
constexpr int kB = 1033;          // b, mm, from the section-size list
constexpr int kH = 1034;          // h, mm, from the section-size list
constexpr int kLc = 1007;         // lc between the supports, m
constexpr int kConcrete = 1035;   // concrete grade list C25-C50
constexpr int kSteel = 1036;      // steel grade list 335, 400, 500
constexpr int kRatio = 1037;      // minimum ratio list, per cent
constexpr int kN = 1015;          // N, kN, compression positive
constexpr int kMx2 = 1017;        // Mx2, the larger end moment about the strong axis, kN·m
constexpr int kMx1Label = 1018;
constexpr int kMx1 = 1019;        // Mx1, the other end moment about the strong axis
constexpr int kMy2 = 1021;        // My2, the larger end moment about the weak axis
constexpr int kMy1Label = 1022;
constexpr int kMy1 = 1023;        // My1, the other end moment about the weak axis
constexpr int kSeismic = 1060;    // seismic design check box
constexpr int kResult3 = 1028;    // the third result line
constexpr int kReport = 1050;     // the brief report
constexpr int kCalculate = 1;
constexpr int kClose = 2;
constexpr int kClosedHeight = 150;
constexpr int kOpenHeight = 300;
}  // namespace dlg153

DialogResource dialog153();

// The variables of GPDLGR, in its order after the error count.
struct GpdlgrVars {
  int NBAR = 0;      // bars of the preview: the count of the first standard arrangement
  int AS = 40;       // a_s, mm: always 40
  int B = 0;         // b, mm
  int H = 0;         // h, mm
  int ICC = 0;       // concrete grade number (25-50)
  int ISS = 0;       // steel grade (335, 400, 500)
  int KDZ = 0;       // seismic design flag
  float LC = 0;      // lc between the supports, m
  float PJLMIN = 0;  // minimum ratio, per cent
  float N = 0;       // kN, compression positive
  float MX1 = 0;     // kN·m
  float MX2 = 0;
  float MY1 = 0;
  float MY2 = 0;
};

// Dialog routine of dialog 153 for modules 212 and 220: fill takes the module's input
// data file (or the defaults) and draws the section with the bars of its first standard
// arrangement; read-back checks the fields (a message box and a count for each
// failure), rewrites the file and redraws the preview with v.NBAR bars. Module 220
// takes no M1 moments.
void GPDLGR(DialogContext& c, GpdlgrVars& v);

// The steps that modules 212 and 220 share before their calculation: the read-back under
// the module's title with the preview's bar count, the section figure, h not less than b,
// and the section refusal after the read-back (one box, for the values just read).
void dialog153_steps(Sequence& q, int module, const char* title);

// The preview of dialog 153: the section b x h with the bars of its first standard
// arrangement and the arrows of Mx and My (type 1 for 212, 2 for 220).
void biaxial_preview(int type, const RecordStore& bank, int b, int h);

// The same with nbar, the first arrangement's count (KFDND1), placed as the designs place
// it: side counts of b and h on the faces, 40 mm in from them (columns/rectangle_capacity.h);
// a count of 0 draws no bars, and a count that the side counts do not give is drawn by
// BPUTFIG1.
void first_arrangement_preview(int type, int nbar, int b, int h);

}  // namespace zoq

#pragma once
// Dialog 128 of the rectangular members with given or sought bars on two faces under an
// axial force in one plane of bending: 205 (tension design), 206 and 223 (tension
// checks), 209 (axial capacity at a given e0) and 210 (moment capacity at a given N).
// GPDLGENM is its dialog routine; the module code picks the input data file, the fields
// read and the checks. The resource is registered once, with module 205's row.
#include <functional>
#include <string>
#include <vector>

#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 128.
namespace dlg128 {
constexpr int kB = 1086;         // b, mm
constexpr int kH = 1089;         // h, mm
constexpr int kA = 1042;         // a = a', mm
constexpr int kLc = 1057;        // lc, mm (209, 210)
constexpr int kConcrete = 1035;  // concrete grade list
constexpr int kSteel = 1036;     // steel grade list
constexpr int kAs = 1017;        // As, mm²
constexpr int kAsp = 1019;       // A's, mm²
constexpr int kAxial = 1015;     // N, kN (205, 206 tension positive; 210 compression), or e0, mm (209, 223)
constexpr int kMoment = 1021;    // M, kN·m (205, 206), or M1/M2 (209, 210)
constexpr int kSeismic = 1060;   // check box "抗震设计(仅用于As=A's)"
constexpr int kForceGroup = 1012;
constexpr int kAxialLabel = 1008;
constexpr int kMomentLabel = 1004;
constexpr int kLcLabel = 1006;
constexpr int kAsLabel = 1020;
constexpr int kCalculate = 1123;
constexpr int kClose = 2;
constexpr int kReport = 1028;    // the brief report
constexpr int kClosedHeight = 105;
constexpr int kOpenHeight = 300;
}  // namespace dlg128

DialogResource dialog128();

// The variables of GPDLGENM, in its order after the error count; the input data file
// keeps them in this order.
struct EnmVars {
  int a = 40;        // a = a', mm
  int b = 0;         // b, mm
  int h = 0;         // h, mm
  int CC = 0;        // concrete grade number (20 to 80)
  int JS = 0;        // steel grade (335, 400, 500, 600)
  int KDZ = 0;       // seismic flag (205, 206, 210)
  float As = 0;      // As, mm² (205: not used)
  float Asp = 0;     // A's, mm² (205: the known A's, 0 none)
  float axial = 0;   // N, kN (205, 206, 210), or e0, mm (209, 223)
  int lc = 1;        // lc, mm (209, 210); 1 for the others
  float moment = 0;  // M, kN·m (205, 206), M1/M2 (209, 210); 1.0 for 223
};

// Dialog routine of dialog 128: filling, it fills the dialog from the module's input
// data file (or the defaults) and draws the preview; reading back, it reads the fields,
// checks them (a message box for each failure, every check run; the error count at
// least 1 after a failure), rewrites the file and redraws the preview.
void GPDLGENM(DialogContext& c, EnmVars& v);

// The row of a module of dialog 128: the input item with its title and field edits, the
// preview redraw and the calculate sequence "O S R E C P" on button 1123; `calc` runs
// the module's calculation with the variables just read.
ModuleRow dialog128_row(int module, const std::string& report, const std::string& title, std::vector<FieldEdit> edits,
                        bool select_before_show, std::function<void(EnmVars&)> calc);

}  // namespace zoq

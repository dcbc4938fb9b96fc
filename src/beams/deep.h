#pragma once
// Deep flexural members (GB 50010-2010 Appendix G): module 112 designs the bottom bars
// for a moment and the horizontal distribution bars for a shear, module 113 checks the
// moment capacity of given bottom bars. Both use dialog 107, whose span, height, width
// and load distance are typed in metres, and the dialog routine GPDLGDBM.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The variables of GPDLGDBM, in its order.
struct DbmVars {
  int CC = 0;      // concrete grade number (20 to 80)
  int Fy = 0;      // steel grade of the longitudinal bars
  int Fyv = 0;     // steel grade of the distribution bars
  int JIZONG = 0;  // 1 the load is mainly concentrated, 0 not
  int KDZ = 0;     // section looked at: 0 mid-span, 1 support
  float ADIS = 0;  // distance of the concentrated load from the support, m
  float Bb = 0;    // section width, m
  float Hb = 0;    // section height, m
  float Lo = 0;    // span, m
  float M = 0;     // design moment, kN·m (112), or the area of the bottom bars, mm² (113)
  float V = 0;     // design shear, kN (112); 0 in 113
};

// Dialog 107 of modules 112 and 113.
// The fields of dialog 107 (the shared ones are in namespace dlg of the toolkit).
namespace dlg107 {
constexpr int kSpan = 1019;             // span l0, m
constexpr int kH = 1023;                // h, m
constexpr int kB = 1043;                // b, m
constexpr int kSection = 1039;          // section list: mid-span or support
constexpr int kM = 1017;                // M, kN·m (112), or As, mm² (113)
constexpr int kV = 1021;                // V, kN
constexpr int kConcentrated = 1060;     // mainly concentrated load
constexpr int kLoadDistance = 1046;     // concentrated load to the support, m
constexpr int kConcrete = 1035;         // concrete grade list
constexpr int kSteel = 1036;            // grade list of the bars
constexpr int kDistributionSteel = 1037;// grade list of the distribution bars
constexpr int kMLabel = 1005;
constexpr int kVLabel = 1008;
constexpr int kDistributionLabel = 1020;
constexpr int kShearResult = 1028;      // the shear result line
constexpr int kCalculate = 1104;
constexpr int kClose = 1105;
constexpr int kReport = 1050;           // the brief report
}  // namespace dlg107

DialogResource dialog107();

// Dialog routine of dialog 107: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it and rewrites the file.
void GPDLGDBM(DialogContext& c, DbmVars& v);

// The preview of dialog 107: a fixed elevation of a deep member on two supports. The
// arguments do not change the drawing.
void FIGDB(int kind, float length, float height);

// Module 112: bottom bars for M (clause G.0.2), the section limit of the shear (G.0.3),
// the horizontal distribution bars (G.0.4) and the check of 0.5 ftk b h0 (G.0.5).
void ZOQDBM(const DbmVars& in);

// Module 113: the failure mode and the moment capacity of given bottom bars As.
void ZOQDBMC(const DbmVars& in);

void register_deep_beams(Registry& r);

}  // namespace zoq

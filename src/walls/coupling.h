#pragma once
// Module 903: the design of an ordinary coupling beam (longitudinal bars and closed
// stirrups). Dialog 116 with the dialog routine GPDLGDLB and the calculation ZOQLB.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 116.
namespace dlg116 {
constexpr int kB = 1059;         // beam width b (the wall thickness), mm
constexpr int kH = 1086;         // beam depth h, mm
constexpr int kA = 1057;         // a = a', mm
constexpr int kSpan = 1042;      // clear span ln, mm
constexpr int kConcrete = 1035;  // concrete grade list
constexpr int kBars = 1036;      // grade of the longitudinal bars
constexpr int kStirrups = 1037;  // grade of the stirrups
constexpr int kM = 1017;         // design moment, kN·m
constexpr int kV = 1019;         // design shear, kN
constexpr int kGrade = 1053;     // seismic grade list (NF = position)
constexpr int kResult3 = 1028;   // the third result line (the stirrups)
constexpr int kCalculate = 1113;
constexpr int kReport = 1050;    // the brief report
}  // namespace dlg116

DialogResource dialog116();

// The variables of GPDLGDLB, in the order of the input data file.
struct LbVars {
  int IC = 0;    // concrete grade number
  int IS = 0;    // steel grade of the longitudinal bars
  int JS = 0;    // steel grade of the stirrups
  int IA = 0;    // a = a', mm
  int NF = 0;    // seismic grade: 2-5 grades one to four, 6 non-seismic (1, grade one at
                 // intensity 9, is refused)
  int B = 0;     // beam width b, mm
  float H = 0;   // beam depth h, mm (a whole number)
  float Lo = 0;  // clear span ln, mm (a whole number)
  float V = 0;   // design shear, kN
  float M = 0;   // design moment, kN·m
  int IH = 0;    // h as the dialog holds it, mm
  int LN = 0;    // ln as the dialog and the input data file hold it, mm
};

// Dialog routine of dialog 116: fills the dialog from the input data file (or the
// defaults), or reads it back, checks it, rewrites the file and redraws the preview.
void GPDLGDLB(DialogContext& c, LbVars& v);

// The longitudinal bars by GB 50010 11.7.7 (6.2.10-1 without seismic design) with the
// minimum ratio by the span-to-depth ratio, the section limit of the shear and the
// stirrups (11.7.9).
void ZOQLB(const LbVars& v);

void register_coupling_beams(Registry& r);

}  // namespace zoq

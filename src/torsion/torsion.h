#pragma once
// Members under torsion on dialog 108, with the dialog routine GPDLGDT: module 601
// designs the ties, the torsion bars and the bending steel of a rectangular section
// under torsion with shear, bending and axial force (GB 50010-2010, 6.4.1 to 6.4.4 and
// the detailing rules 9.2.5, 9.2.9 and 9.2.10); 602 checks the ultimate torque of a
// rectangular section with given ties and torsion bars; 604 designs a box section.
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The variables of GPDLGDT, in the order of the input data file. Some slots carry a
// value of another kind in some modules, as the comments say.
struct DtVars {
  int IB = 0;    // width b (the outer width of the box), mm
  int IH = 0;    // height h, mm
  int ICS = 0;   // concrete grade number (20 to 80)
  int ISS = 0;   // grade of the longitudinal bars
  int JSS = 0;   // grade of the ties
  int IA = 0;    // a, centre of the tension bars to the near face, mm
  int IC = 0;    // c, cover of the longitudinal bars, mm
  int IDG = 0;   // tie diameter, mm (7 stands for 6.5 mm)
  int JZS = 0;   // n, number of tie legs
  int JTS = 0;   // the tie spacing s of 602, the wall thickness t of 604, mm
  int KJZ = 0;   // 1: an independent beam mainly under a concentrated load
  float AL = 0;  // distance of the concentrated load from the support, m
  float ZETA = 0;  // ζ, strength ratio of the torsion bars and the ties
  float T = 0;   // torque, kN·m
  float N = 0;   // axial force, kN, compression positive (602: the torsion bars Astl, mm²)
  float V = 0;   // shear force, kN
  float M = 0;   // bending moment, kN·m
};

// Dialog routine of dialog 108 for modules 601, 602 and 604 (the context's module):
// filling, it fills the dialog from the module's input data file (or the defaults) and
// draws the section; reading back, it checks the fields, rewrites the file and redraws
// the section.
void GPDLGDT(DialogContext& c, DtVars& v);

// Module 601: ties, torsion bars and bending steel of a rectangular section.
void ZOQTORS(const DtVars& v);

// Module 602: the ultimate torque of a rectangular section with the torsion bars Astl
// (in the slot N) and ties at the spacing s (in the slot JTS).
void ZOQTORC(const DtVars& v);

// Module 604: ties and torsion bars of a box section of wall thickness t (in the slot
// JTS).
void ZOQTORB(const DtVars& v);

void register_torsion(Registry& r);

}  // namespace zoq

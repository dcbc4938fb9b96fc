#pragma once
// Module 603: the design of a T section under torsion with shear and bending on dialog
// 108, with its own dialog routine GPDLGDTT: the torque split between the web and the
// flange overhangs, the ties and torsion bars of each, and the bending steel of the T
// (GB 50010-2010, 6.4.1 to 6.4.5, 6.2.11).
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The variables of GPDLGDTT, in the order of the input data file.
struct TtVars {
  int IB = 0;    // web width b, mm
  int IH = 0;    // height h, mm
  int ICS = 0;   // concrete grade number (20 to 80)
  int ISS = 0;   // grade of the longitudinal bars
  int JSS = 0;   // grade of the ties
  int IA = 0;    // a, centre of the tension bars to the near face, mm
  int IC = 0;    // c, cover of the longitudinal bars, mm
  int IDG = 0;   // tie diameter, mm (7 stands for 6.5 mm)
  int JZS = 0;   // n, number of tie legs
  int KZJ = 0;   // 1: an independent member mainly under a concentrated load
  int IBF = 0;   // flange width b'f, mm
  int IHF = 0;   // flange thickness h'f, mm
  float AL = 0;  // distance of the concentrated load from the support, m
  float ZETA = 0;   // ζ of the web
  float ZETAF = 0;  // ζf of the flange
  float T = 0;   // torque, kN·m
  float V = 0;   // shear force, kN
  float M = 0;   // bending moment, kN·m
};

// Dialog routine of dialog 108 for module 603: filling, it fills the dialog from
// "zoq-0603.TXT" (or the defaults); reading back, it checks the fields, rewrites the file
// and draws the T section.
void GPDLGDTT(DialogContext& c, TtVars& v);

void ZOQTORST(const TtVars& v);

void register_tsection_torsion(Registry& r);

}  // namespace zoq

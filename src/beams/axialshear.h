#pragma once
// Shear design of beams under an axial force (module 118): the stirrups of a
// rectangular beam that carries N (tension positive) with M and V, by GB 50010-2010
// clauses 6.3.12 to 6.3.14. Dialog 144 and its dialog routine GPDLGBMVL.
#include "kit/resource.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

DialogResource dialog144();

// The variables of GPDLGBMVL, in its order. The number of stirrup legs, which comes
// between IDG and ZL, is the shell's JZS and is passed on its own.
struct BmvlVars {
  int IB = 0;     // section width b, mm
  int IH = 0;     // section height h, mm
  int IT = 0;     // flange allowance t, mm; always 0 here
  int ICS = 0;    // concrete grade number
  int ISS = 0;    // stirrup steel grade number
  int IA = 0;     // centroid of the tension bars to the near edge, mm
  int IDG = 0;    // stirrup diameter, mm (7 stands for 6.5 mm)
  float ZL = 0;   // axial force N, kN, tension positive
  float XM = 0;   // moment M, kN·m
  float VB = 0;   // shear force V, kN
};

// Dialog routine of dialog 144: mode 1 fills the dialog from the input data file (or
// defaults), mode 0 reads it back, checks it and rewrites the file.
void GPDLGBMVL(int mode, int lpath, WorkingPath& path, int module, BmvlVars& v, int& JZS, int& ierr);

// Module 118: stirrup spacing for V (kN; taken to N in place) with the axial force N
// and the moment M, non-seismic design. The stirrup diameter may be raised.
void ZOQBMVL(int b, int h, int t, int cs, int iss, int a, int& idg, int n, float zl, float xm, float& v);

void register_axial_shear_beams(Registry& r);

}  // namespace zoq

#pragma once
// Module 807: the midspan deflection of a simply supported flexural member of
// rectangular, T, inverted-T or I section under the quasi-permanent moment (GB
// 50010-2010, 7.2.3 and 7.2.5): dialog 114, the dialog routine GPDLGDFL, the
// short-term stiffness DEFLE and the calculation ZOQDEFLE. It reports f and l0/f with
// no limit.
#include "cracks/eccentric_and_deflection_dialog.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The variables of GPDLGDFL, in the order of the input data file.
struct DflVars {
  int IB = 0;       // web width b, mm
  int IH = 0;       // h, mm
  int ICS = 0;      // concrete grade number
  int IA = 0;       // a, mm
  float AS = 0;     // As, mm²
  float ASBAR = 0;  // A's, mm²
  float BF = 0;     // tension flange bf, mm
  float HF = 0;     // tension flange hf, mm
  float BFA = 0;    // compression flange b'f, mm
  float HFA = 0;    // compression flange h'f, mm
  float ES = 0;     // Es, N/mm²
  int LH0 = 0;      // span l0, mm
  float XM2 = 0;    // Mq, kN·m
};

// Dialog routine of dialog 114 for 807: fills it, or reads it back, checks it, rewrites
// the input data file and redraws the preview, counting the refused values.
void GPDLGDFL(DialogContext& c, DflVars& v);

// The short-term stiffness Bs (7.2.3-1) with the ratios ρ = As/(b h0) and ρ' = A's/(b h0),
// each step in both files.
struct Stiffness {
  float rho;
  float rho_p;
  float Bs;  // N·mm²
};
Stiffness DEFLE(const DflVars& v);

// θ (7.2.5), B = Bs/θ and f = 5 Mq l0² / (48 B).
void ZOQDEFLE(const DflVars& v);

void register_deflection(Registry& r);

}  // namespace zoq

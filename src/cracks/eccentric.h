#pragma once
// Module 805: the maximum crack width of a rectangular or I-shaped member under an
// eccentric compressive force (GB 50010-2010, 7.1.2 and 7.1.4-4): dialog 114, the
// dialog routine GPDLGECP and the calculation ZOQECP. It reports wmax with no limit.
#include "cracks/eccentric_and_deflection_dialog.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The variables of GPDLGECP, in the order of the input data file.
struct EcpVars {
  int IB = 0;       // web width b, mm
  int IH = 0;       // h, mm
  int ICS = 0;      // concrete grade number, 25 … 50
  int IA = 0;       // a = a's, mm
  int Ic = 0;       // cs, outer edge of the tension bars to the tension face, mm
  float AS = 0;     // As, mm²
  float ASBAR = 0;  // A's, mm² (shown only)
  float BF = 0;     // tension flange bf, mm
  float HF = 0;     // tension flange hf, mm
  float BFA = 0;    // compression flange b'f, mm
  float HFA = 0;    // compression flange h'f, mm
  float DEQ = 0;    // deq, mm
  float ES = 0;     // Es, N/mm²
  int LH0 = 0;      // effective length l0, mm
  int KZY = 0;      // 1: directly repeated load
  float XM2 = 0;    // Mq, kN·m
  float ZL = 0;     // Nq, kN
};

// Dialog routine of dialog 114 for 805: fills it, or reads it back, checks it, rewrites
// the input data file and redraws the preview, counting the refused values.
void GPDLGECP(DialogContext& c, EcpVars& v);

// e0 = Mq / Nq, ηs for slender members, e, ρte, γ'f, the lever arm z and
// σsq = Nq (e − z) / (As z), then ψ and wmax with αcr = 1.9.
void ZOQECP(const EcpVars& v);

void register_eccentric_crack_width(Registry& r);

}  // namespace zoq

#pragma once
// The strengths of one calculation, looked up once from the grades of its input record
// instead of the same lines at the top of every calculation routine:
//
//   const Materials m = Materials::concrete(v.CS).bars(v.JS);
//   ... m.fc, m.ft, m.alpha1, m.fy, m.xib ...
//
// Each part is looked up only when it is asked for, in the order the calls name, so
// that the lookups' own reports for a grade outside their tables (GETFC's box, GETFT's
// editor text and pause) come as often and in the order the calculation asks for them.
// What a family computes by a rule of its own (a steel table of a routine's own) stays
// in that family: a calculation reads only the fields
// it asked for, and the others keep kNoValue.
#include "kernel/materials.h"

namespace zoq {

struct Materials {
  // Concrete, N/mm²: the cube strength fcu (the grade number as a real) and what the
  // calls below have looked up.
  float fcu = kNoValue;
  float fc = kNoValue;   // design compressive strength (GETFC)
  float ft = kNoValue;   // design tensile strength (GETFT)
  float fck = kNoValue;  // characteristic compressive strength (GETFCK)
  float ftk = kNoValue;  // characteristic tensile strength (GETFTK)
  float Ec = kNoValue;   // modulus of elasticity (GETEC)
  float alpha1 = kNoValue;  // α1 of the rectangular stress block (6.2.6), 1 − 0.002(fcu − 50) above C50
  float beta1 = kNoValue;   // β1 of the stress block (6.2.6), 0.8 up to C50, 0.74 from C80
  float betac = kNoValue;   // βc of the section limits (6.3.1)

  // Reinforcing steel, N/mm².
  float fy = kNoValue;          // longitudinal bars in tension (GETFY)
  float fyp = kNoValue;         // f'y of the bars in compression (GETFY of their grade)
  float fyv = kNoValue;         // transverse bars (GETFYV)
  float Es = kNoValue;          // modulus of the bars in tension (GETES)
  float xib = kNoValue;         // relative balanced depth ξb (CKMAX)
  float alpha_smax = kNoValue;  // αs,max = ξb(1 − 0.5ξb) (ALFSMAX)

  // fc, then ft, with α1, β1 and βc, of a concrete grade number (20 for C20).
  static Materials concrete(int grade);
  // fc with α1, β1 and βc, without ft (the calculations that need no tensile strength).
  static Materials compressive(int grade);

  // The tensile strength, where `compressive` was used and ft is needed after all.
  Materials& tensile();
  // fck and ftk, for the serviceability checks.
  Materials& characteristic();
  // Ec.
  Materials& modulus();
  // The longitudinal bars: fy, f'y (of `compression_grade`, 0 for the same grade), Es,
  // ξb and αs,max.
  Materials& bars(int grade, int compression_grade = 0);
  // The transverse bars: fyv.
  Materials& stirrups(int grade);
};

}  // namespace zoq

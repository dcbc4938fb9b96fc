#pragma once
// RBMMU0: the flexural capacity Mu0 of an existing prestressed beam of rectangular or
// T section (a top flange b'f × h'f when b'f > b), with tendons Ap and bars As at the
// bottom and compression steel A's and upper tendons A'p at the top (GB 50010 formulas
// 6.2.10, 6.2.11 and 6.2.14). It writes its steps into the brief report and the book
// of the calculation that calls it, inside that calculation's capacity section, and
// writes no heading of its own.
#include <string>

namespace zoq {

// The section and the steel of RBMMU0 (lengths mm, areas mm², strengths N/mm²).
struct CapacityInput {
  float as = 0;    // bars As to the bottom face
  int asp = 0;     // a', compression steel to the top face (the texts call it a'p)
  int ap = 0;      // tendons Ap to the bottom face
  int b = 0;       // web width
  int h = 0;       // section height
  int bfp = 0;     // top flange width b'f; flanged when b'f > b
  float hfp = 0;   // top flange height h'f
  int grade = 0;   // concrete grade number
  float fpy = 0;   // design strength of the tendons
  float fy = 0;    // design strength of the bars
  float Ap = 0;
  float As = 0;
  float Asp = 0;   // A's, the compression bars, of the grade of As (f'y = fy)
  // The balanced depth follows from the tendons' prestress (6.2.7): σp0, the tendons'
  // stress where the concrete around them is at zero stress, and Ep.
  float sigma_p0 = 0;
  float Ep = 0;
  // The upper tendons A'p at a'p from the top face, with σ'p0 and f'py: the force
  // (σ'p0 − f'py)A'p of formula 6.2.10-1, a tension where positive. Their terms enter
  // the lines only where A'p > 0.
  float App = 0;
  int app = 0;
  float sigma_p0p = 0;
  float fpyp = 0;
};

// Mu0 in N·mm. A rectangular section may put a one-line text into field 1025 of the
// current dialog (the caller replaces it with its own verdict at its end); that text is
// also returned, empty when none was formed.
std::string RBMMU0(const CapacityInput& in, float& Mu0);

// The relative balanced depth ξb that RBMMU0 works with, the formula of 6.2.7 for
// prestressed members at every grade: β1 / (1 + 0.002/εcu + (fpy − σp0)/(Ep εcu)) with
// β1 and εcu of 6.2.6.
struct BalancedDepth {
  float beta1 = 0, ecu = 0, xib = 0;
};
BalancedDepth prestressed_xib(int grade, float fpy, float sigma_p0, float Ep);

// The line of that formula with its values, in the book and in the brief report.
void write_prestressed_xib(int grade, float fpy, float sigma_p0, float Ep);

}  // namespace zoq

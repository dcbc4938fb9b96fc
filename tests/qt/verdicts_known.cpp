// The faults that the tests of the verdicts find on main as it stands, each left to its
// family's mend: the module, the setting (a spread's, as the spread names it, or a golden
// case's name) and what it is ("verdict": a verdict of not met of the report or the book
// that the result lines do not carry; "report": a verdict of the results or the book that
// the brief report does not carry; "comparison": a comparison printed false for its own
// numbers; "pane": a report pane that does not hold the whole brief report). A mend that
// meets one makes the test name it as met: its entry goes.
#include "qt/verdicts.h"

namespace zoq::verdicts {

const std::vector<Known>& known() {
  static const std::vector<Known> table = {
      // 208's book: the steel area of a small eccentricity whose printed numbers do not give
      // it (208-seismic-small: (0.80 × 2500000. × 410.8 − 1.00 × 14.3 × 400 × 560 × 0.614 ×
      // (1 − 0.614/2))/(360. × (560 − 40)) gives 4381.6 for "311.4mm^2"; with 1060 ticked
      // 3412.7 for "-9.6mm^2").
      {208, "module 208 with 1060 ticked", "comparison"},
      {208, "208-seismic-small", "comparison"},
      // 212's brief report: ζc capped, printed against its cap, "ζc= 1.000 >1取1" (the book
      // shows the quotient before its cap); 212-grade-500's book "0.5 × 16.7 × 180000./
      // 1503000. = 1.00", then ">1.0, 取ζc=1.0" for a quotient of exactly 1.0.
      {212, "module 212 with its golden case", "comparison"},
      {212, "module 212 with 1033 item 1", "comparison"},
      {212, "module 212 with 1007 0.101", "comparison"},
      {212, "module 212 with 1007 9989.812", "comparison"},
      {212, "module 212 with 1035 item 1", "comparison"},
      {212, "module 212 with 1035 item 6", "comparison"},
      {212, "module 212 with 1036 item 3", "comparison"},
      {212, "module 212 with 1037 item 18", "comparison"},
      {212, "module 212 with 1017 -99869475", "comparison"},
      {212, "module 212 with 1017 998698200", "comparison"},
      {212, "module 212 with 1019 -99392361.11", "comparison"},
      {212, "module 212 with 1019 993923611.11", "comparison"},
      {212, "module 212 with 1021 -99500762.5", "comparison"},
      {212, "module 212 with 1021 995008775", "comparison"},
      {212, "module 212 with 1023 -99392361.11", "comparison"},
      {212, "module 212 with 1023 993923611.11", "comparison"},
      {212, "module 212 with 1060 ticked", "comparison"},
      {212, "212-335-not-in-tables", "comparison"},
      {212, "212-accidental-eccentricity", "comparison"},
      {212, "212-grade-500", "comparison"},
      {212, "212-grade-500-400x600", "comparison"},
      {212, "212-lightest-arrangement", "comparison"},
      {212, "212-one-side-of-700", "comparison"},
      {212, "212-seismic-n010", "comparison"},
      {212, "212-seismic-n015", "comparison"},
      {212, "212-seismic-scaled-force", "comparison"},
      {212, "212-seismic-second-order", "comparison"},
      {212, "212-too-small", "comparison"},
      {212, "212-weak-axis-only", "comparison"},
      {212, "212-without-axial-force", "comparison"},
      // 213's brief report and pane: "ζc= 1.000 >1取1" as 212's (the book prints the quotient
      // before its cap); 213-corner-bars-by-6221's book "N/N_u=1.000>1, 不满足" for Nu 1499.4
      // kN, N/Nu 1.0004.
      {213, "module 213 with 1086 9944", "comparison"},
      {213, "module 213 with 1089 9994", "comparison"},
      {213, "module 213 with 1035 item 13", "comparison"},
      {213, "module 213 with 1015 0.011", "comparison"},
      {213, "213-bars-above-50", "comparison"},
      {213, "213-beyond-5pct-by-6221", "comparison"},
      {213, "213-corner-bars", "comparison"},
      {213, "213-corner-bars-300", "comparison"},
      {213, "213-corner-bars-by-6221", "comparison"},
      {213, "213-corner-bars-face-of-451", "comparison"},
      {213, "213-corner-bars-minimum", "comparison"},
      {213, "213-every-bar-counted", "comparison"},
      {213, "213-faces-cannot-take-least", "comparison"},
      {213, "213-method-bars-short", "comparison"},
      {213, "213-no-convergence", "comparison"},
      {213, "213-no-moment-about-x", "comparison"},
      {213, "213-no-moment-about-y", "comparison"},
      {213, "213-one-face-of-600", "comparison"},
      {213, "213-seismic", "comparison"},
      {213, "213-seismic-second-order", "comparison"},
      {213, "213-side-of-250", "comparison"},
      {213, "213-slender", "comparison"},
      {213, "213-steel-500", "comparison"},
      {213, "213-worked", "comparison"},
      // 401's brief report: "ζc= 1.000 >1取1" as 212's.
      {401, "401-bars-that-fit-their-cover", "comparison"},
      {401, "401-base-moment", "comparison"},
      {401, "401-beams-and-slab", "comparison"},
      {401, "401-corner", "comparison"},
      {401, "401-one-beam-below", "comparison"},
      {401, "401-one-beam-no-slab", "comparison"},
      {401, "401-short-column-whole-height", "comparison"},
      {401, "401-top-hogging", "comparison"},
      // 901's brief report: "0.2FcBwHw=0.2×14.3× 200× 3000= 1000.0×10^3N", whose numbers
      // give 1716.0 × 10³ N.
      {901, "901-least-diameter-8", "comparison"},
  };
  return table;
}

}  // namespace zoq::verdicts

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
      // 201's brief report in the spreads from 201-rectangle and 201-tension: the steel of
      // the axial force, "=[    3000000./0.9×0.190-14.3×  50× 400]/360.=    47938.50mm^2",
      // reads (3000000/0.9) × 0.190 (the numbers give 964.8 mm²): the quotient N/(0.9φ)
      // wants its brackets, as the value 47938.50 takes it.
      {201, "module 201 from 201-rectangle with 1057 50", "comparison"},
      {201, "module 201 from 201-rectangle with 1059 50", "comparison"},
      {201, "module 201 from 201-rectangle with 1042 999438", "comparison"},
      {201, "module 201 from 201-rectangle with 1057 9944, 1059 9944, 1042 999438, 1035 item 13, 1036 item 6, 1037 item 18, 1015 998700750", "comparison"},
      {201, "module 201 from 201-tension with 1057 9944, 1059 9944, 1042 999438, 1035 item 13, 1036 item 6, 1037 item 18, 1015 995007625", "comparison"},
      // 901's brief report: "0.2FcBwHw=0.2×14.3× 200× 3000= 1000.0×10^3N", whose numbers
      // give 1716.0 × 10³ N.
      {901, "901-least-diameter-8", "comparison"},
      // 401's book in the spread from 401-corner under a shear of 99544837.5 kN: the ties'
      // ratio held at 0 written as the quotient it is not, "\frac{0.85\times-924339574669312.-
      //       92643.}{210.\times 361.}= 0.000mm^2/mm" (the numbers give −1.036 × 10¹⁰).
      {401, "module 401 from 401-corner with 1061 99544837.5", "comparison"},
  };
  return table;
}

}  // namespace zoq::verdicts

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
      // Found by the comparisons' newer readings (the limits reached within their last
      // printed digit, comparisons in words, one unit to a sum, brackets that pair, digits
      // beyond single precision, lengths without their leading digit), left to the families.
      {202, "202-ratio-above-3pct", "comparison"},
      {202, "module 202 from 202-ratio-above-3pct with 1015 4800.5", "comparison"},
      {202, "module 202 from 202-ratio-above-5pct with 1015 8000.5", "comparison"},
      {205, "module 205 from 205-given-x-above-xib with 1086 160, 1021 1650, 1019 5953.9", "comparison"},
      {205, "module 205 from 205-given-x-above-xib with 1086 160, 1021 1650, 1019 5954.0", "comparison"},
      {209, "module 209 from 209-depth-held-reverse-failure with 1089 300", "comparison"},
      {209, "module 209 from 209-depth-held-reverse-failure with 1089 320", "comparison"},
      {209, "module 209 with 1015 -99565550", "comparison"},
      {209, "module 209 with 1015 995660100", "comparison"},
      {209, "module 209 with 1057 9960375", "comparison"},
      {209, "module 209 with 1086 50, 1089 81, 1042 1, 1057 1, 1035 item 1, 1036 item 1, 1017 0.05, 1019 0.05, 1015 -99565550, 1021 -1", "comparison"},
      {209, "module 209 with 1086 9944, 1089 9994, 1042 298, 1057 9960375, 1035 item 13, 1036 item 4, 1017 995882875, 1019 995882875, 1015 995660100, 1021 0.994", "comparison"},
      {211, "module 211 with 1017 995008690", "comparison"},
      {211, "module 211 with 1065 298.242", "comparison"},
      {212, "module 212 from 212-accidental-eccentricity with 1007 9960.094", "comparison"},
      {212, "module 212 from 212-accidental-eccentricity with 1017 -99925972.5", "comparison"},
      {212, "module 212 from 212-accidental-eccentricity with 1017 999262370", "comparison"},
      {212, "module 212 from 212-accidental-eccentricity with 1019 998263997.5", "comparison"},
      {212, "module 212 from 212-accidental-eccentricity with 1021 -99913110", "comparison"},
      {212, "module 212 from 212-accidental-eccentricity with 1021 999132020", "comparison"},
      {212, "module 212 from 212-accidental-eccentricity with 1023 995659760", "comparison"},
      {213, "module 213 from 213-worked with 1007 9960.375", "comparison"},
      {213, "module 213 from 213-worked with 1017 995660100", "comparison"},
      {213, "module 213 from 213-worked with 1021 993923800", "comparison"},
      {214, "module 214 with 1015 998264125", "comparison"},
      {220, "module 220 from 220-worked with 1007 9960.094", "comparison"},
      {220, "module 220 from 220-worked with 1017 -99500762.5", "comparison"},
      {220, "module 220 from 220-worked with 1017 995008775", "comparison"},
      {220, "module 220 from 220-worked with 1021 -99066787.5", "comparison"},
      {220, "module 220 from 220-worked with 1021 990668450", "comparison"},
      {220, "module 220 with 1007 9989.812", "comparison"},
      {220, "module 220 with 1017 -99869475", "comparison"},
      {220, "module 220 with 1017 998698200", "comparison"},
      {220, "module 220 with 1021 -99500762.5", "comparison"},
      {220, "module 220 with 1021 995008775", "comparison"},
      {221, "module 221 with 1015 997569690", "comparison"},
      {221, "module 221 with 1017 -99392361.11", "comparison"},
      {221, "module 221 with 1017 993923611.11", "comparison"},
      {221, "module 221 with 1059 99872625", "comparison"},
      {401, "module 401 from 401-corner with 1061 -9953793.75", "comparison"},
      {401, "module 401 from 401-corner with 1061 99544837.5", "comparison"},
  };
  return table;
}

}  // namespace zoq::verdicts

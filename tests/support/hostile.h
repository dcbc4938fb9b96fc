#pragma once
// The hostile-input test of a module family: every bad value of a small table typed
// into every field of a module's dialog (the fields are read from the dialog resource
// that the module's registry row names), each run from the menu item through the
// calculate button to a second opening of the dialog, in this process. A family lists
// its modules, each with the script lines that make a case the module calculates:
//
//   const HostileModule kHostile[] = {
//       {101, "set 1015 150\n"},
//       {102, "set 1015 1019.6\n"},
//   };
//   ZOQ_HOSTILE_INPUT(Singly, kHostile);
//
// which gives one test per module (SinglyHostile.BadValuesInEveryField/101). For every
// field that the case leaves open to input and every bad value it asserts:
//   - a run that calculates (its brief report is not the input-error report) shows no
//     NaN, infinity or asterisks in a result line, the brief report or the book;
//   - no file of the project folder holds NaN or infinity;
//   - the dialog opened again shows every other field as the same run without the bad
//     value leaves it (the bad value itself may be refused and replaced), and (with
//     `kept_values`) a value that was calculated does not come back as zero.
// A case known to fail that is not mended yet is listed in `known` by field and value,
// with the reason in a comment beside it.
//
// The table: for every edit field a blank, text that is no decimal number ("nan",
// "0x10", "-"), -1 and 0, and values too wide for a field of the input data file
// (99999, 2147483647, 99999999999); for real fields besides infinities, an unfinished
// exponent ("1e"), values below the last digit that a file keeps (1e-45, 1e-6) and
// values beyond a file's fields or a REAL's range (1e30, 1e39), and with `kept_values`
// 0.001, which a file of two decimals keeps as zero. A list is left with no
// selection: that is an input error with a message, never a default.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zoq::test {

// A case known to fail: the field and the text typed ("" for a list: no selection).
struct KnownFault {
  int field;
  const char* text;
};

struct HostileModule {
  HostileModule(int code, std::string fields = {}, std::vector<KnownFault> known = {}, std::vector<int> skip = {},
                bool kept_values = false)
      : code(code), fields(std::move(fields)), known(std::move(known)), skip(std::move(skip)),
        kept_values(kept_values) {}

  int code;                       // the module
  std::string fields;             // script lines that make a case that calculates
  std::vector<KnownFault> known;  // cases known to fail, left out
  std::vector<int> skip;          // fields left out altogether (none as a rule)
  // Also type 0.001 into the real fields and check that a value that was calculated does
  // not come back as zero on reopening (the input data file's last digit); the beams set
  // it, a family sets it once its read-back refuses such values.
  bool kept_values = false;
};

inline void PrintTo(const HostileModule& m, std::ostream* os) { *os << m.code; }

// Runs the table over every field of the module's dialog that the case leaves open to
// input (enabled and on screen after the case's lines).
void expect_hostile_input_handled(const HostileModule& m);

// Every line of a text that holds asterisks of a value too wide for its format, each with
// its newline; "" when there is none. For tests that run a module at the largest values its
// dialog accepts.
std::string asterisk_lines(const std::string& text);

struct HostileName {
  std::string operator()(const testing::TestParamInfo<HostileModule>& info) const {
    return std::to_string(info.param.code);
  }
};

#define ZOQ_HOSTILE_INPUT(Prefix, modules)                                                                  \
  class Prefix##Hostile : public testing::TestWithParam<::zoq::test::HostileModule> {};                  \
  TEST_P(Prefix##Hostile, BadValuesInEveryField) { ::zoq::test::expect_hostile_input_handled(GetParam()); } \
  INSTANTIATE_TEST_SUITE_P(Modules, Prefix##Hostile, testing::ValuesIn(modules), ::zoq::test::HostileName())

}  // namespace zoq::test

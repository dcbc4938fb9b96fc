#pragma once
// A stop's remedy typed in and the design pressed once more, as the torsion tests check it:
// the figures of the remedy typed over the case (every figure as printed, or as a user
// reads them: a field that already meets its figure keeps its value), the calculate
// button pressed again, and the five result lines of dialog 108 read after it.
#include <gtest/gtest.h>

#include <string>

#include "support/module_test.h"
#include "support/script.h"
#include "torsion/torsion_dialog.h"

namespace zoq::test {

// The words by which a result line of the torsion designs says a check not met or stops:
// none may stand once a remedy is typed in.
inline constexpr const char* kNotMet[] = {"不满足", "错误", "ξ＞ξb", "不能计算", "放不下", "纵筋重心", "需a≥", "应c≥", "应取"};

// The transcript after the second press of `menu`'s calculation: the case's `fields`, the
// calculate button, the remedy's `typed` fields, the button again and the result lines.
inline std::string pressed_again(int menu, const std::string& fields, const std::string& typed) {
  using namespace dlg108;
  const std::string script = Script().menu(menu).str() + fields + Script().button(kCalculate).str() + typed +
                             Script()
                                 .button(kCalculate)
                                 .print(dlg::kResult)
                                 .print(dlg::kResult2)
                                 .print(kTieLine)
                                 .print(dlg::kResult3)
                                 .print(kBarLine)
                                 .str();
  const ProgramRun run = run_in_process(script);
  const std::string second = "> button " + std::to_string(kCalculate) + "\n";
  const size_t at = run.transcript.rfind(second);
  return at == std::string::npos ? run.transcript : run.transcript.substr(at);
}

// The result lines after the remedy typed say no check not met, and no box refused it.
inline void expect_clean(const std::string& after, const std::string& typed) {
  EXPECT_EQ(after.find("message:"), std::string::npos) << typed << after;
  for (const char* w : kNotMet) EXPECT_EQ(after.find(w), std::string::npos) << w << " after\n" << typed << after;
}

}  // namespace zoq::test

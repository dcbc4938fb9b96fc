#pragma once
// What a calculation says where the user reads it: a check that its brief report or its
// book finds not met is said in the dialog's result lines too, and the report pane
// holds every line of the brief report.
//
// A line says a check is not met where it has one of the words the reports use for it
// (不满足, 不足, 不符合, 不够, 近似满足, 太小, 过大, 偏少, 过少, 不可用, 不能承受, a section
// to be enlarged or changed or a slab thickened, 超过 a limit, and 不应/不得 with a limit
// that the line shows broken), and is the outcome of its check, not a step of the
// calculation:
//   - a rule quoted (不应小于 200 mm, 取h=600) is a verdict only where the line shows the
//     value beyond it (h1 = 167 < 200 … 不应小于 200);
//   - a rule of 宜 (不宜大于, 宜加大截面, 宜用上限) and a reminder (提示, 提醒) inform;
//   - a limit that the design meets at once on the same line (取, 改配, 增配, 修改, 按此配,
//     按计算配筋) or on the next (修改箍间距为…) is a step of the design;
//   - an iteration that goes on (继续迭代) or stops (停止迭代) is no check;
//   - a trial that a later line of the same shape (the same words, the numbers and the
//     comparison taken out) tries again is decided by that later line: 8φ12 N/Nu = 1.97
//     不满足, then 12φ28 N/Nu = 0.99 满足;
//   - a design that takes its bars (取 12根28mm钢筋) after a line of not met has gone past
//     it: the fitted tables' "截面尺寸太小", then 6.2.21 finds the bars.
// The result lines say it where one of them has one of those words (the same word or
// another of them: the line "F=2200>Fu,不足" says the report's 不满足要求), 近似 for a
// check met approximately, or says that the calculation could not reach a result (不能,
// 无法, 超出, 有误, 错误); a verdict whose consequence is that the reinforcement given is
// not counted ("…不应小于150mm，箍筋不计入") is said by a result line that says it is not
// counted ("h<150mm,箍筋不计入"). A comparison alone ("ρ<ρmin", "Vwb>[V]") does not say
// it: the same signs stand in lines that are met ("a/h0=0.26<0.3").
#include <string>
#include <vector>

#include "qt/provision.h"

namespace zoq::verdicts {

// Whether the line, on its own, says that a check is not met.
bool says_not_met(const std::string& line);

// The lines of a brief report or a book (UTF-8) that say a check is not met as the
// outcome of the calculation.
std::vector<std::string> not_met(const std::string& text);

// Whether a result line says that a check is not met, met approximately, or that the
// calculation could not reach a result.
bool result_says_not_met(const std::string& text);

// Whether the result lines say the verdicts of not met (lines of `not_met`).
bool results_say(const std::vector<std::string>& verdicts, const std::vector<std::string>& results);

// What the pane lacks of the brief report: the lines of the report (as the read-back
// gives them, trailing blanks aside) that the pane does not hold in their place; empty
// where it holds them all.
std::vector<std::string> pane_misses(const std::string& report, const std::string& pane);

// A fault found on main and left to its family's mend: the module, the setting (a
// spread's, as the spread names it, or a golden case's name), and what it is: "verdict"
// (a verdict of not met that the result lines do not say) or "pane" (a report pane that
// does not hold the whole brief report).
struct Known {
  int module = 0;
  std::string setting;
  std::string what;
};

const std::vector<Known>& known();
const Known* known_fault(int module, const std::string& setting, const std::string& what);

// Settings calculated beside the spread where a verdict that the spread does not reach
// is known: a golden case with some of its fields typed over.
std::vector<provision::FurtherSetting> further_settings(int module);

}  // namespace zoq::verdicts

#pragma once
// What a calculation says where the user reads it: each check that its brief report or
// its book finds not met is said in the dialog's result lines too, each one that its
// result lines or its book say is in the brief report (what the user prints), the report
// pane holds every line of the brief report, and no comparison that a report or a book
// prints is false for the numbers it prints.
//
// The words. The program's phrasings of a requirement not met, of a limit, of a stop and
// of advice are listed in `phrasings()` (verdicts_phrasings.cpp), each with what it says;
// the list is checked to classify every text of the program's sources that holds a mark of
// them (not, beyond, too, should, must, please, cannot, error: 不, 超, 太, 过大, 偏小, 应,
// 须, 需, 请, 无法, 错, 有误, 缺, 达不到 …). A line says a check is not met where it has a
// phrasing of not met (不满足, 不足, 截面太小, 请加大截面, 应设置约束边缘构件, 应按…配置,
// 需加厚楼板 …), a limit that the line shows broken (h1 = 167 < 200 … 不应小于 200), or a
// value compared in words with what a rule sets (输入的Av小于需要的最小值, 箍筋间距大于
// 规范表9.2.9的梁中箍筋最大间距), and is the outcome of its check, not a step of the
// calculation:
//   - a rule quoted (不应小于 200 mm, 取h=600) is a verdict only where the line shows the
//     value beyond it;
//   - a rule of 宜 (不宜大于, 宜加大截面, 宜用上限) informs; a reminder (提示, 提醒)
//     informs unless it shows a value beyond a rule that binds (应: 提示：箍筋直径6mm小于
//     一、二级抗震等级的箍筋最小直径…), as a check of given bars must say it; the
//     reminders of a rule of 宜 that the program words without it are listed
//     (reminds_of_a_wish: 11.7.11-1's "提示：单向对角斜筋1φ12少于2φ12") and inform;
//   - a limit that the design meets at once on the same line (取, 改配, 增配, 修改, 按…配,
//     采用以下) or on the next (修改箍间距为…) is a step of the design;
//   - an iteration that goes on (继续迭代) or stops (停止迭代) is no check;
//   - a trial that a later line of the same shape (the same words, the numbers and the
//     comparison taken out) tries again is decided by that later line: 8φ12 N/Nu = 1.97
//     不满足, then 12φ28 N/Nu = 0.99 满足; the trials of bars before a line that says the
//     largest bars still fail it (仍不满足) are that line's steps;
//   - a design that takes its bars (取 12根28mm钢筋) after a line of not met has gone past
//     it: the fitted tables' "截面尺寸太小", then 6.2.21 finds the bars.
//
// One verdict. The lines of not met of one text are one verdict where a line that sums
// them up (one that names a clause and no value of its own: 梁端纵筋不满足抗震构造要求
// (11.3.6条)) closes them, with no line between but advice. A verdict of the report and one
// of the book that name the same check are one: the check is named by its marks, which are
//   - the check's name in words or symbols (capacity, section limits, ratio of bars, ratio
//     of stirrups, spacing, diameter, crack control, stress, axial ratio, deflection,
//     anchor plate, grade, legs, area, bar count, cover, …: the table of checks in
//     verdicts.cpp),
//   - the clauses it names (9.7.4, 表11.3.6-2),
//   - the values it prints (the same value at the coarser of the two printings: 468.52 and
//     468.5), a factor of a formula (0.9 of 0.9βcβlfcAln) marking but not naming it,
//   - the symbols it compares (Fl of "Fl>[F]" and "$F_l>F_{l,max}$"), a quantity named
//     the same written in a book's LaTeX or plainly: lower case, the $, braces and
//     underscores of subscripts dropped, commands as their letters, a ratio of two names
//     one name ("$l_h/h_h=5.000>4.00$" and "Lh/Hh>4.00" are lh/hh; Lh/H is another; a
//     ratio to a number, l0/300, is its name l0).
//
// Carried. A line carries a verdict where it says not met (in a word, not a sign: "ρ<ρmin"
// alone does not) and names the same check (a common mark). A verdict that names no check
// (须加大截面; $F_l>0.9\beta_c\beta_lf_cA_{ln}$不满足要求) is carried by any line that says
// not met. A verdict whose marks no line shares is carried by a line that says not met and
// carries no other: two verdicts of two checks need two (1506's Mu<M and σpc > f'cu/2 are
// not carried by the σpc line alone). A line that says the calculation ended without a
// result (不能计算, 不能设计, 无法…) carries every verdict before it; a verdict whose
// consequence is that the reinforcement given is not counted ("…不应小于150mm，箍筋不计入")
// is carried by a line that says it is not counted ("h<150mm,箍筋不计入").
// The result fields carry by their parts (a field split at ";", not within brackets: 1301's
// "孔洞尺寸不符合要求！(Lh/H>1.60;Lh/Hh>4.00)" is one part that names both ratios), the
// brief report by its lines that say not met, quote a limit, stop or advise (a line of 宜
// names the check too: 110's report "…不宜超过" carries its result "箍筋间距超过表9.2.9
// 最大间距"), or say a design may be taken as met (1002's "配15根锚筋(754.0)可认为满足要求"
// carries its result "15根锚筋近似满足"). A report's line of not met that prints no value
// of its own says the comparisons printed alone on the lines just above it: 1301's
// "Lh/H=1.667＞1.60" / "Lh/Hh=5.000＞4.00" / "孔洞尺寸不符合要求！" carries the book's
// "$l_h/h_h=5.000>4.00$,\ 不符合要求！".
//
// Missed. Where the result lines say what is not met, they say every rule missed: each
// verdict, and each rule of 宜 shown beyond its value (with its clause) that the module
// holds binding elsewhere, a limit of the same value and check that another line of it
// says not met or stops at (201's ρ ＞ 5 % of 9.3.1, 不宜, where its design stops at
// "配筋率=5.31%大于5%, 截面太小"); a reminder of 宜 that the module never holds binding
// informs, as above.
//
// Whole. A result field keeps 95 bytes (GBK): a line's last clause that begins a longer
// clause of a verdict that the module's lines say elsewhere (the numbers aside), which in
// its place would run past those bytes, is a verdict cut ("…;核心区箍筋" of "核心区箍筋不
// 满足11.6.8条").
//
// Comparisons. A comparison with numbers on both sides (a < b, a ≥ b, ＜, \le, \geq …,
// with a side of the form "name=number") holds for those numbers as printed: a printed
// number stands for the values that round to it (half a unit of its last digit either
// way; a whole number printed without a point is exact), and a comparison is false where
// no values of its two sides make it hold ("ρsv=0.070% ≥ ρsv,min=0.127%"), or where it
// is strict and its sides are two prints of one value: "1.000>1" and "1.00>1.0" do not
// show what they say, whatever their rounding may hide (1.0004 is shown "1.0004>1"), nor
// whatever a formula before them gives ("7001/ 500=14.00>14" is 14.002 > 14, and shows
// 14.00 > 14). A formula of printed numbers just before a side's number pins its values
// closer than its print does. A line that begins with its sign compares the number that
// ends the line before ("…=1.00$" then "$>1.0$,\ 取…"). A side that is a formula (0.75fc,
// l0/300, 2φ14) is not read, unless the formula is evaluated (= number); a side that is a
// bare symbol (ρsv ≥ ρsv,min) takes the value that the text printed for it last (ρsv =
// … = 0.070%), where both sides have one in the same unit and the comparison states a
// fact (not after 按, 若, 当, 应: a rule that is applied); each name of a chain takes its
// number ("取As=As,min= 219.8" prints As and As,min), and a name printed with two values is
// not read. Percentages are compared only with percentages.
//
// Chains. A chain of "=" whose formula is made of printed numbers alone (+ − × / ÷ ^,
// brackets, \frac, \sqrt, √, a percentage) gives the number that ends it, in the units
// of its inputs or in units a thousand times apart any number of times (N·mm and kN·m):
// "(81437./270.)× 0.766= 393.7" does not (the product is 231.0; the value is a
// quotient). A formula that holds a name, a word, a function or a product written
// without its sign is not read. A number of more than eight significant digits that ends
// a chain is its formula's value: where the formula of the numbers as printed (those of
// four digits or fewer exact, longer ones pinning the value within a REAL's step) gives
// another value and the print is that of a REAL a few of its steps from it, the digits
// are single precision's ("14.3×100×150×485=104032496." for 104032500).
//
// Strengths. A formula of names followed by the same formula in numbers ("Vc=1.05×Ft×b×
// h0/(4.0)=1.05×1.71× 600.× 550./(4.0)") prints for each strength it names (ft, fc, fy,
// fyv, fptk …) the strength itself: not a rounding of the value that the text prints for
// it by name with more decimals ("1.4" where the report gave "Ft= 1.43MPa"), and for fptk
// the strength of a prestressing steel of GB 50010 Table 4.2.3-2, not a code of the
// program's list that names one (1866 for the strand of 1860).
#include <string>
#include <string_view>
#include <vector>

#include "qt/provision.h"

namespace zoq::verdicts {

// What a phrasing says where a line of a brief report, a book or a result field holds it.
enum class Says {
  kNotMet,   // a requirement not met (不满足, 不足, 截面太小, 请加大截面, 应设置约束边缘构件)
  kBeyond,   // a limit quoted (不应小于, 不得大于, 不能≤, 应为): not met where the line shows
             // a value beyond it
  kStopped,  // the calculation could not reach a result, or leaves its method (不能计算,
             // 无法, 不收敛, 有误, 超出)
  kAdvice,   // a rule of 宜, a reminder, a check that may be left out (不宜, 提示, 可不)
  kRemedy,   // what the design does at once about a limit it has found (取, 改配, 增配,
             // 修改, 计算配筋): after a verdict on its line, a step of the design
  kStep,     // a step of the calculation or a condition it takes as it comes (不计入,
             // 需要计算, 不考虑, 继续迭代)
  kInput,    // a refusal of input in a message box, or the program's own files (不能是 0,
             // 不能空白, 请重新输入, 缺少)
  kOther,    // words that hold a mark and say nothing of a check (应力, 相应, 效应)
};

struct Phrasing {
  std::string_view words;
  Says says;
};

// The program's phrasings (verdicts_phrasings.cpp).
const std::vector<Phrasing>& phrasings();

// The marks of a phrasing: each occurrence of one in a text of the program is covered by
// a phrasing of the list.
const std::vector<std::string_view>& marks_of_phrasings();

// The string literals of a C++ source (raw ones too), as they stand between their quotes;
// comments and character literals passed over.
std::vector<std::string> string_literals(std::string_view source);

// The texts (string literals, comments left out) of a C++ source that hold a mark at a
// place that no phrasing covers, each as the literal from that mark on.
std::vector<std::string> unclassified(std::string_view source);

// Whether the line, on its own, says that a check is not met.
bool says_not_met(const std::string& line);

// The lines of a brief report or a book (UTF-8) that say a check is not met as the
// outcome of the calculation.
std::vector<std::string> not_met(const std::string& text);

// The verdicts of not met of a brief report or a book: each the lines of one check (a
// line that sums up with the lines it sums up), trimmed.
using Verdict = std::vector<std::string>;
std::vector<Verdict> verdicts_of(const std::string& text);

// Whether a result line says that a check is not met, met approximately, or that the
// calculation could not reach a result.
bool result_says_not_met(const std::string& text);

// The parts of the result lines, split at ";" outside brackets, trimmed.
std::vector<std::string> result_parts(const std::vector<std::string>& results);

// The parts of the result lines (split at ";" outside brackets) that say a check is not met, or that the
// reinforcement given is not counted: the verdicts of the results, and what carries a
// verdict there.
std::vector<std::string> result_verdicts(const std::vector<std::string>& results);

// The lines of a brief report that say a check is not met, quote a limit, stop, advise or
// take a design as met: what carries a verdict there (a line of not met with no value of
// its own joined after the comparisons printed alone just above it, " / " between).
std::vector<std::string> report_checks(const std::string& report);

// A limit that a line shows a value beyond: the checks and clauses that the line names and
// the number right after the sign or word that compares ("配筋率=5.31%大于5%, 截面太小":
// the ratio of bars, 5).
struct Limit {
  std::vector<std::string_view> checks;
  std::vector<std::string> clauses;
  double value = 0;
};

// The limits that a module holds as binding: those of its lines (of the brief reports, the
// books and the result lines of its calculations) that say a check not met or stop the
// design, no rule of 宜 among them.
std::vector<Limit> binding_limits(const std::vector<std::string>& lines);

// The rules that a brief report or a book shows missed: its verdicts of not met, and each
// line of a rule of 宜 that shows its value beyond the rule (a sign or words beside the
// rule quoted, or any comparison where the line advises without quoting a bound), names
// its clause and is held binding by the module elsewhere (a limit of `binding` of the same
// value and check, of the same clause where both name one): 201's "全部纵向钢筋配筋率ρ=
// 5.09%＞5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%" where the design stops at
// "配筋率=5.31%大于5%, 截面太小". Where the result says what the bars miss, it says all of it.
std::vector<Verdict> misses_of(const std::string& text, const std::vector<Limit>& binding);

// The bytes that a result field keeps (GBK).
inline constexpr int kResultLineBytes = 95;

// A result line whose field cut a verdict: the line as kept, its last clause, and the
// whole clause of a verdict that it begins.
struct CutLine {
  std::string line, kept, whole;
};

// The result lines (as their fields keep them) whose last clause (after the last ";" or
// "," outside brackets) begins a longer clause of a verdict of `parts` (the parts of every
// result line of the module, numbers aside: "核心区箍筋" of "核心区箍筋不满足11.6.8条",
// "C25<C30不符合第4.1." of "C25<C30不符合第4.1.2条") that in its place would run past the
// field's bytes: the field cut that verdict.
std::vector<CutLine> cut_lines(const std::vector<std::string>& lines, const std::vector<std::string>& parts);

// The verdicts that the lines do not carry (each once, the lines of one check together).
std::vector<Verdict> not_carried(const std::vector<Verdict>& verdicts, const std::vector<std::string>& lines);

// A comparison printed false for its own numbers: the line, and the sides as read.
struct FalseComparison {
  std::string line;
  std::string left, sign, right;
};

// The comparisons of a brief report or a book (UTF-8) that are false for the numbers they
// print, its chains of "=" whose formula does not give their number, and the strengths
// that its formulas print otherwise than they are (both with the sign "=").
std::vector<FalseComparison> false_comparisons(const std::string& text);

// What the pane lacks of the brief report: the lines of the report (as the read-back
// gives them, trailing blanks aside) that the pane does not hold in their place; empty
// where it holds them all.
std::vector<std::string> pane_misses(const std::string& report, const std::string& pane);

// A fault found on main and left to its family's mend: the module, the setting (a
// spread's, as the spread names it, or a golden case's name), and what it is: "verdict"
// (a verdict of not met of the report or the book that the result lines do not carry),
// "report" (a verdict of the results or the book that the brief report does not carry),
// "comparison" (a comparison printed false for its own numbers), "pane" (a report pane
// that does not hold the whole brief report), "miss" (a rule shown missed that results
// which say what is missed leave out) or "cut" (a verdict cut by its result field).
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

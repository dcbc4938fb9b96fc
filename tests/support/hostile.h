#pragma once
// The hostile-input test of a module family: every bad value of a small table typed
// into every field of a module's dialog (the fields are read from the dialog resource
// that the module's registry row names), every list, check box and radio button moved,
// each run from the menu item through the calculate button to a second opening of the
// dialog and a second calculation, in this process. A family lists its modules, each
// with the script lines that make a case the module calculates:
//
//   const HostileModule kHostile[] = {
//       {101, "set 1015 150\n"},
//       {504, "", {}, {}, {}, {{dlg155::kV, "209.441"}}},
//   };
//   ZOQ_HOSTILE_INPUT(Singly, kHostile);
//
// which gives two tests per module (SinglyHostile.BadValuesInEveryField/101 and
// SinglyHostile.EditsOfTheSavedFile/101, below). The case is
// calculated once, and the input data file it saves is the project folder's as each
// bad value is typed (a value that gives none or none that a file keeps, and a list left
// beyond its items, are typed on a first entry, into a folder without it, beside the
// case's other values). For every field that the case leaves open to input and every
// bad value it asserts:
//   - a blank field, or text that is no number ("nan", "-", "1e", a REAL beyond its
//     range), is refused with a message and not calculated, in every field; so is -1
//     in every field but the signed forces and moments that the module names;
//   - a run that calculates shows no NaN, infinity or asterisks in a result line, the
//     brief report or the book;
//   - no file of the project folder holds NaN or infinity, and the input data file holds
//     no asterisks, after the first calculation as after the second;
//   - the preview (picture field 1003) draws at finite coordinates, while the value is
//     typed and when the dialog is opened again;
//   - a run that calculates shows every other field as the case does when the dialog is
//     opened again; a value that was calculated does not come back as zero (the input
//     data file's last digit);
//   - a run that calculates gives the same result lines and brief report when the dialog
//     is opened again and calculated again: the calculation took each value as the input
//     data file keeps it;
//   - a refused value never reaches the input data file, whatever refused it (no value,
//     a limit of its field, a check across fields, a list without an item): typed after
//     the case was saved, refused, the dialog closed and opened again, it shows the saved
//     case, and its press gives the saved results, brief report and book byte for byte;
//     refused on a first entry, the press writes no input data file;
//   - a dialog opened again shows no field as asterisks.
// Then, for every edit field, the value it shows (a real with one decimal more) is
// calculated, a blank refused in its place, the dialog closed, opened again and
// calculated again: the results, the brief report and the book are those of the value
// accepted before, byte for byte.
// Every list is left with no selection (an input error with a message, never a default;
// a position beyond the list reads the same), and set to its first and its last item;
// every check box is turned over and every radio button of a group chosen; each of these
// runs through the same checks. A case known to fail that is not mended yet is listed
// in `known` by field and value ("kept" for the sequence of a value accepted before a
// refused blank, "beyond" for a list left beyond its items), with the reason in a
// comment beside it.
// Then the saved input data file as an editor may leave it: with a UTF-8 byte-order
// mark, or with CR line ends alone, the dialog opens with the saved case and calculates
// its files byte for byte; with a decimal more in every real than the file keeps, the
// dialog shows what its press calculates (opened again after the press, it shows
// the same values and gives the same results); with a record one value longer, the file
// is named as the dialog opens; with a record one value short, with a slash after a
// record's first value, cut inside its last number, without its last record, cut after
// its first record or in half (where the cut falls among its records), what is missing
// or cannot be read is named value by value (a last record without its line end as
// possibly cut; what an older file's layout lacks with the values taken), the values
// read are shown as saved, and a refused press leaves the file as it was; with the value
// of a list, check box or radio button off its values (9999 or 2, and -1), the value is
// named as the dialog opens, shown as none, and refused by the press, which names it and
// leaves the file's bytes; so is the value of a spin box a step beyond its range, which,
// typed, the press refuses too, while either end of the range opens without a word.
// Every value of the file that no field open to input shows (a field that the case hides,
// a value that the module sets itself) is written as a word, off its list and below its
// spin box's range, each form into all such values together: each is named as the dialog
// opens; the press refuses a value that a control holds, naming each, and calculates the
// saved case where the module sets the value itself; the file keeps its bytes. Each form
// written into a record's values that cannot be read is named, and a press that
// calculates gives the saved case's brief report and book: a value named is never
// calculated as another. Every value of the file that no field open to input shows is
// also written at the widest its field holds, and the dialog opened and calculated prints
// no asterisks. Every value that the module sets itself is blanked: the dialog opens
// without a word, and its press calculates the saved case and writes the value that the
// module sets, the saved file byte for byte. The input data file emptied is named as a
// reminder, and the dialog and its press go as on a first entry, to the byte; a folder
// or an unreadable file in its place is named. Where each value of the file stands and what shows it comes from the
// module's field table (input_file_values() of modules/fields.h); where each control
// keeps its value is also learnt from the runs before: the field that a blank on a first
// entry leaves null, the value that an item or a box turned changes. A shape of the file
// that a module reads otherwise on purpose is listed in `known` under field 0 ("record 1
// shorter", "slash in record 1", "last record dropped", "cut after record 1", "cut in
// half"), and a value of the file left out of the checks of values that no open field
// shows under field 0 as "value NAME".
// Then the files of the saved case's press (every file its base run leaves in the project
// folder), each standing from an earlier calculation: for each, its hidden file cannot be
// created (no free inode), it is made read-only (the program's own check, which binds a
// run as root), and its rename into its place is refused once every file is written (the
// files placed before it put back): one message box names the file with its reason and
// says that every old file was kept, the result fields say that nothing was written,
// every file keeps its bytes and its inode and no hidden file is left; in one run the
// project folder is held by another process (another press): one box says that another
// press is writing, and the same holds; the rename refused again on a disk that can
// neither exchange two names nor hold a hard link (exFAT: the old files moved aside and
// back), and the same holds; the press's commit stopped dead before each of its steps in
// turn, on either disk (the one that holds neither keeping no owners either, as a FAT
// stick mounted by root), and the program as started again opens the dialog: every file
// wholly old or every file wholly new, no hidden file left, one box that says what was
// found, and its press then writes every file; a record as a press seals it, naming as
// made afresh each file of the folder that the press does not write (the data bank, a
// user's file, another module's input data file and book) and its input data file alone:
// nothing moved or removed, one box naming each; and, in one run, a link at each file's
// hidden names and a folder at the next: the press calculates and writes them all, and
// the links, their targets and the folders stand as they were.
//
// The edits of the saved file are also made one by one, each from the saved case's input
// data file (EditsOfTheSavedFile): each value deleted, blanked and written twice, a value
// inserted at each place of each record, each record dropped, blanked, written twice and
// split in two lines, text after each record's last value ("  ! note"), a record after the last, and
// the file cut at every byte of its last record. For each, either the dialog opens without
// a word and shows the saved case, and its press calculates the saved case and writes the
// saved file byte for byte; or a message box as the dialog opens names the file and a line
// of it ("第 N 行"; an empty file by its name), each edit field that shows a value of the
// file shows what the edited file holds in its place (empty where it holds none or one
// that its field cannot read), a press that is refused leaves the file's bytes, and a
// press that calculates writes what the dialog showed and, for each value that no open
// field shows, what the edited file holds in its place (where an older file's layout
// lacks it, the value that the message names as taken; an empty file holds none of the
// user's). A value or a record blanked is named, never taken for what an older file's
// layout lacks, and never written over. The edits that fail are counted by kind, and the
// first of them shown in full.
//
// The table: for every edit field a blank, text that is no decimal number ("nan",
// "0x10", "-"), -1 and 0, and values too wide for a field of the input data file
// (99999, 2147483647, 99999999999); for real fields besides infinities, an unfinished
// exponent ("1e"), values below the last digit that a file keeps (1e-45, 1e-6, 0.001),
// a value whose last digits carry into a digit more where a field keeps fewer decimals
// (99999.99) and values beyond a file's fields or a REAL's range (1e30, 1e39).
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/module_test.h"

namespace zoq::test {

// A value typed into a field ("" for a list: no selection; "first" and "last" for its
// first and last item; "turned" for a check box turned over; "chosen" for a radio button
// chosen; "saved as 9999" for a value edited off its list in the file).
struct TypedValue {
  int field;
  const char* text;
};
using KnownFault = TypedValue;

struct HostileModule {
  HostileModule(int code, std::string fields = {}, std::vector<KnownFault> known = {}, std::vector<int> skip = {},
                std::vector<int> signed_fields = {}, std::vector<TypedValue> more = {})
      : code(code), fields(std::move(fields)), known(std::move(known)), skip(std::move(skip)),
        signed_fields(std::move(signed_fields)), more(std::move(more)) {}

  int code = 0;                        // the module
  std::string fields;                  // script lines that make a case that calculates
  std::vector<KnownFault> known;       // cases known to fail, left out
  std::vector<int> skip;               // fields left out altogether (none as a rule)
  std::vector<int> signed_fields;      // forces and moments whose sign is meaningful
  std::vector<TypedValue> more;        // further values, each through every check
};

inline void PrintTo(const HostileModule& m, std::ostream* os) { *os << m.code; }

// Runs the table over every field of the module's dialog that the case leaves open to
// input (enabled and on screen after the case's lines).
void expect_hostile_input_handled(const HostileModule& m);

// The edits of the module's saved input data file, each opened, calculated and opened
// again (see above).
void expect_saved_file_edits_handled(const HostileModule& m);

// Every line of a text that holds asterisks of a value too wide for its format, each with
// its newline; "" when there is none. For tests that run a module at the largest values its
// dialog accepts.
std::string asterisk_lines(const std::string& text);

// The largest values that a dialog accepts, together: the module's menu item, the button
// that calculates and the lines that set the fields.
struct LimitsCase {
  const char* name;
  int menu;
  int button;
  const char* fields;
  ModuleFiles files;
};

// Runs the case and prints the results 1025 and 1026, or the fields `printed`: the result
// lines, the brief report and the book hold every value that they give (no asterisks, no
// NaN or infinity), and nothing is refused as wrong input, whatever the verdict.
void expect_limits_kept(const LimitsCase& c, std::initializer_list<int> printed = {1025, 1026});

struct HostileName {
  std::string operator()(const testing::TestParamInfo<HostileModule>& info) const {
    return std::to_string(info.param.code);
  }
};

#define ZOQ_HOSTILE_INPUT(Prefix, modules)                                                                  \
  class Prefix##Hostile : public testing::TestWithParam<::zoq::test::HostileModule> {};                  \
  TEST_P(Prefix##Hostile, BadValuesInEveryField) { ::zoq::test::expect_hostile_input_handled(GetParam()); } \
  TEST_P(Prefix##Hostile, EditsOfTheSavedFile) { ::zoq::test::expect_saved_file_edits_handled(GetParam()); } \
  INSTANTIATE_TEST_SUITE_P(Modules, Prefix##Hostile, testing::ValuesIn(modules), ::zoq::test::HostileName())

}  // namespace zoq::test

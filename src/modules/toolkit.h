#pragma once
// The module toolkit: what every module family needs beside the kernel, the book and
// the shell, written once. A family includes this header (and materials.h) and keeps
// in its own folder only what is its own.
//
// A module family reads top to bottom (src/beams/slabshear.cpp is the model file):
//
//   1. the dialog resource in rows (`DialogBuilder::frame`, `pair`, `end_frame`), with
//      the field ids named once in the dialog's header:
//        namespace dlg151 { constexpr int kH0 = 1057; ... }
//      and used by the resource, the field table, the registry rows and the tests;
//   2. the input record `XxxVars`, whose members are the dialog's variables in the
//      order the input data file keeps them;
//   3. the dialog's field table (modules/fields.h): one row per field, with its file
//      format and name, its default and the limits that read-back refuses, each with
//      its message; and the dialog routine `(DialogContext&, XxxVars&)`, which keeps
//      only what is its own (a check across fields, the field states, the preview):
//        if (fields151().open(c, v)) preview(v);    // fill: the file or the defaults
//        if (c.mode == DialogMode::Fill) return;
//        fields151().read_back(c, v);               // the checks in order, the file
//   4. the calculation, taking `const XxxVars&` and the strengths of one `Materials`
//      record, as one helper per numbered step that computes its value and writes its
//      own lines into both files (`brief_report()`, `calc_book()`); a stop writes its
//      line into both files and calls `finish_files()`;
//   5. the figures, and the registry rows (src/shell/registry.h).
//
// The names used for members and parameters across the families are in glossary.md
// beside this header. A deliberate departure from what the system once did is marked
// in the code with a comment that begins "Mended:", followed by the reason (the
// clause of GB 50010 where there is one), so that nobody puts the old behaviour back.
#include <string>
#include <utility>

#include "kernel/file_names.h"
#include "text/commit.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq {

// REAL of a whole number (a grade, a count, a size in millimetres), as a formula takes it.
inline float real(int v) { return static_cast<float>(v); }

// The controls that the module dialogs share; a dialog's own fields are named in its
// header (namespace dlgNNN).
namespace dlg {
constexpr int kPreview = 1003;       // the picture field of the preview
constexpr int kResult = 1025;        // the status line and first result
constexpr int kResult2 = 1026;       // the second result line
constexpr int kResult3 = 1049;       // the third (401, 112, 113, 601-604)
constexpr int kPaneButton = 1124;    // opens and closes the report pane
constexpr int kReportButton = 1125;  // shows the brief report in a window (401, 1301, 1302)
constexpr int kClose = 2;            // the close button
}  // namespace dlg

// ------------------------------------------------------------------ the two files

// The brief report (unit 8) and the calculation book (unit 9) of the calculation that
// runs; the shell opens both before the calculation.
inline Unit& brief_report() { return unit(8); }
inline Unit& calc_book() { return unit(9); }

// Ends the book with "\end{document}" and closes the brief report and the book.
void finish_files();

// The lines of the two files as they stand when it is made, put back when it goes: a
// design worked again at other sizes (a trial for the remedy of a check) writes its lines
// nowhere.
class LinesKept {
 public:
  LinesKept() : report_(brief_report().written()), book_(calc_book().written()) {}
  ~LinesKept() {
    brief_report().written() = report_;
    calc_book().written() = book_;
  }
  LinesKept(const LinesKept&) = delete;
  LinesKept& operator=(const LinesKept&) = delete;

 private:
  std::string report_, book_;
};

// ------------------------------------------------------------------ read-back checks

// A size of the section in mm, named as the messages write it ("b", "h"): at least
// 50, and at most `most`, the widest that its field of the input data file keeps.
bool size_accepted(const char* name, int value, int most);

// The distance a from the bars' centre to the near concrete face: neither 0 nor
// negative (a blank field reads -999).
bool cover_accepted(int a);

// The height h against a: h0 = h - a must leave a lever arm.
bool depth_accepted(int h, int a);

// Concrete below C25 is named, and the calculation goes on with it.
void note_concrete_grade(int cs);

// GB 50010 4.1.2 (采用强度等级400MPa及以上的钢筋时，混凝土强度等级不应低于C25): bars of 400
// MPa and above need concrete of C25 or above; C25 takes bars of 500. A concrete below it
// is named in a box ("错误！"); false then.
bool concrete_for_bars_accepted(int cs, int grade);

// Whether a value can be written into an Fw.d field of the input data file and read
// back from it: finite, and narrow enough to leave no asterisks.
bool fits(int w, int d, float v);

// The same for an integer in an Iw field.
bool fits_int(int w, long long v);

// A calculated value in Fw.d, or in the narrowest wider field (up to 40) that holds it:
// a result beyond the usual (a ratio of 10 % or more, an eccentricity of metres) never
// shows as asterisks, and a value that fits keeps the bytes of its Fw.d.
Field widened(int w, int d, float v);
// A whole number in Iw, or in the narrowest wider field (up to 40) that holds it: a size
// of 10 m and more, which the input data file keeps, prints whole in an I4 of the lines.
Field widened(int w, long long v);

// A value of a printed chain, `single` as calculated in REAL, `exact` the same formula carried
// in double: single's widened Fw.d where it prints eight significant digits or fewer, else
// exact's, so that digits beyond single precision are the formula's true value (an e0 of
// 995660096.0 mm and ea 20.0 give 995660116.0, where a REAL holds 995660096.0).
Field widened_exact(int w, int d, float single, double exact);
// The value that widened_exact(w, d, single, exact) prints: single where its print has
// eight significant digits or fewer, else exact; for a term that goes on into a sum
// printed after it, so that the sum is that of its terms as printed.
double exact_where_long(int w, int d, float single, double exact);

// The number that a value's Fw.d print (widened) stands for, to carry a printed chain's
// arithmetic in double: the print where the REAL is the print's own (fc 14.3, held as
// 14.30000019; a typed 169.4; φ 0.98 of its table), so that a result of more than eight
// digits is the one its printed numbers give; else the REAL itself (φ 0.9575 between the
// rows of its table, printed 0.958), so that it is the value the calculation takes.
double shown(int w, int d, float v);

// Whether two values print alike with d decimals (the digits of an F field).
bool print_alike(int d, float a, float b);

// The two values of a strict comparison (a < b or a > b, as the line says) in Fw.d
// (widened): where those digits would print them alike, both take as many more decimals
// (three more at most) as tell them apart, so that the comparison holds for the numbers
// printed.
std::pair<Field, Field> told_apart(int w, int d, float a, float b);

// The value a of a strict comparison with b, in its own Fw.d, with the decimals of
// told_apart: `apart(6, 1, a, b) << "<" << apart(9, 1, b, a)`.
Field apart(int w, int d, float a, float b);

// A check of a dialog routine's own at its place in the order of the read-back: where
// `refused`, names it in a message box and counts it.
void refuse_if(bool refused, const char* message, int& ierr);

// Whether an Fw.d field of the input data file keeps a value that is not zero: a value
// of less than half its last digit (1e-6 in F10.1) is written as zero and would read
// back as another value than the one calculated.
bool kept_by_file(int d, float v);

// The value that an Fw.d field of the input data file gives back on reopening: a real
// read back from the dialog is calculated as its file keeps it (209.441 in F12.2 is
// 209.44, 1e-30 is 0), so that the calculation of a dialog opened again gives the same
// result. A value that no field keeps (not finite) comes back as it is.
float as_kept(int d, float v);

// ------------------------------------------------------------------ detailing

// Largest stirrup (tie) spacing and smallest stirrup diameter by the member height, Table
// 9.2.9 of GB 50010: the first spacing where V ≤ 0.7 ft b h0, the second above it.
struct Detailing {
  float smax_low;
  float smax_high;
  int dmin;
};
Detailing detailing_of(int h);

// ------------------------------------------------------------------ the input data file

// Mended: a value too wide for its field of the input data file was written as
// asterisks, and the dialog opened again showed "*******" or read the whole file as
// unreadable. The field keeps -999 instead (its width allowing), and a value that the
// read-back's own checks accepted is an input error with a message: what the file cannot
// keep is not calculated, so that a dialog opened again calculates what was saved.
// `text`: the lines of the file as written.
void keep_no_asterisks(std::string& text, int& ierr);

// Writes the input data file that the working path names: `records` writes its lines
// to unit 5. A file that cannot be opened counts as an input error, so that values that
// were not saved are not calculated; within a press it ends the press instead, which
// names it once with its reason. A value too wide for its field is kept as -999,
// the file's mark of a value that cannot be read (see keep_no_asterisks). The file
// takes its place whole as unit 5 is closed, or, during a press, once the press is
// accepted (kernel/file_names.h).
template <class Records>
void write_data_file(const WorkingPath& path, int& ierr, Records records) {
  if (!open_data_file(path)) {
    if (!press_under_way()) ++ierr;
    return;
  }
  Unit& file = unit(5);
  records(file);
  keep_no_asterisks(file.written(), ierr);
  file.close();
}


// ------------------------------------------------------------------ preview

// The preview of a rectangular section in picture field 1003: b × h with four bars.
void rectangle_preview(int b, int h);

}  // namespace zoq

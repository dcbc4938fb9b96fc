#pragma once
// What the beam families share beside the kernel's services: the read-back checks that
// their dialog routines make in the same words, the writing of the input data file, the
// stop of a check below the minimum ratio, the end of a calculation's two files and the
// preview of a rectangular section.
//
// A check names a refused value in a message box (title "错误！") and returns false;
// the dialog routine counts the error in its own way:
//
//   WDialogGetInteger(1086, v.B);
//   if (!size_accepted("b", v.B, 9999)) ++ierr;
#include "kernel/file_names.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq {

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

// Bars of grade 500 and above need concrete of C30 or above.
bool grade_accepted(int cs, int grade);

// Whether a value can be written into an Fw.d field of the input data file and read
// back from it: finite, and narrow enough to leave no asterisks.
bool fits(int w, int d, float v);

// ------------------------------------------------------------------ calculation steps

// The ratio ρ of given bars against the minimum ratio ρmin, in the brief report and the
// book. Below ρmin the section counts as plain concrete and has no capacity: the book
// and field 1025 say so, field 1026 is blanked, both files are finished, and the result
// is true.
bool stopped_below_minimum_ratio(float rho, float rho_min);

// ------------------------------------------------------------------ files

// Writes the input data file that the working path names: `records` writes its lines
// to unit 5. A file that cannot be opened counts as an input error, so that values that
// were not saved are not calculated.
template <class Records>
void write_data_file(const WorkingPath& path, int& ierr, Records records) {
  if (!open_data_file(path)) {
    ++ierr;
    return;
  }
  Unit& file = unit(5);
  records(file);
  file.close();
}

// Ends the book with "\end{document}" and closes the brief report and the book.
void finish_files();

// ------------------------------------------------------------------ preview

// The preview of a rectangular section in picture field 1003: b × h with four bars.
void rectangle_preview(int b, int h);

}  // namespace zoq

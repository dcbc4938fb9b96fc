#pragma once
// Line forms shared by the book pictures, of src/book and of the module families.
//
// The pictures scale millimetres by a single-precision factor; the products and sums
// are formed in extended precision and truncated toward zero where a coordinate is
// needed, as the drawings have always been computed. A quantity that a picture keeps
// as a single-precision value is rounded to float first (the figure says where).
#include "text/fortran.h"
#include "text/units.h"

namespace zoq::book_lines {

// Truncation toward zero, as a Fortran INT.
inline int ifix(double v) { return static_cast<int>(v); }

// A straight line: "\put(x,y){\line(dir){len}}" with the widths 4, 4, 3.
inline void segment(int x, int y, const char* dir, int len) {
  unit(9) << "\\put(" << I(4, x) << "," << I(4, y) << "){\\line(" << dir << "){" << I(3, len) << "}}" << endl;
}

// The same with every number five wide.
inline void segment5(int x, int y, const char* dir, int len) {
  unit(9) << "\\put(" << I(5, x) << "," << I(5, y) << "){\\line(" << dir << "){" << I(5, len) << "}}" << endl;
}

// A size label of a picture in I4, or as wide as the size needs: a size of 10 m and
// more prints whole instead of as asterisks.
inline Field size_label(int v) {
  int w = 4;
  while (w < 20 && I(w, v).text.find('*') != std::string::npos) ++w;
  return I(w, v);
}

// The last two lines of every picture: its end and a line break with 9 pt of space.
inline void end_picture() {
  unit(9) << "\\end{picture}" << endl;
  unit(9) << "\\ \\\\[9pt]" << endl;
}

}  // namespace zoq::book_lines

#include "book/texprimitives.h"

#include <algorithm>

#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

void TEXRECTANGLE(int x1, int y1, int x2, int y2) {
  Unit& book = unit(9);
  book << "\\put(" << I(5, x1) << "," << I(5, y1) << "){\\line(1,0){" << I(5, x2 - x1) << "}}" << endl;
  book << "\\put(" << I(5, x2) << "," << I(5, y1) << "){\\line(0,1){" << I(5, y2 - y1) << "}}" << endl;
  book << "\\put(" << I(5, x2) << "," << I(5, y2) << "){\\line(-1,0){" << I(5, x2 - x1) << "}}" << endl;
  book << "\\put(" << I(5, x1) << "," << I(5, y2) << "){\\line(0,-1){" << I(5, y2 - y1) << "}}" << endl;
}

void WAVELINE(int x1, int y1, int x2, int y2) {
  Unit& book = unit(9);
  // Mended: a line shorter than its zigzag (the stub of a beam 4 units wide on a column
  // of 50 mm) had straight halves of negative length, which run backwards over the
  // zigzag; they are drawn of no length, the zigzag where it was.
  if (y1 == y2) {
    // Two straight halves reaching 5 units beyond the ends, a zigzag 16 wide between.
    const int d = (x2 - x1) / 2 - 3;
    const int m = x1 + d;
    book << "\\put(" << I(4, x1 - 5) << "," << I(4, y1) << "){\\line(1,0){" << I(3, std::max(d, 0)) << "}}" << endl;
    book << "\\put(" << I(4, m - 5) << "," << I(4, y1) << "){\\line(2,5){4}}" << endl;
    book << "\\put(" << I(4, m - 1) << "," << I(4, y1 + 9) << "){\\line(2,-5){8}}" << endl;
    book << "\\put(" << I(4, m + 7) << "," << I(4, y1 - 9) << "){\\line(2,5){4}}" << endl;
    book << "\\put(" << I(4, m + 11) << "," << I(4, y1) << "){\\line(1,0){" << I(3, std::max(d, 0)) << "}}" << endl;
  }
  if (x1 == x2) {
    // The upright break: its zigzag is 18 wide and flatter than the level one.
    const int e = (y2 - y1) / 2 - 3;
    const int n = y1 + e;
    book << "\\put(" << I(4, x1) << "," << I(4, y1 - 5) << "){\\line(0,1){" << I(3, std::max(e, 0)) << "}}" << endl;
    book << "\\put(" << I(4, x1) << "," << I(4, n - 5) << "){\\line(5,2){" << I(3, 10) << "}}" << endl;
    book << "\\put(" << I(4, x1 + 9) << "," << I(4, n - 1) << "){\\line(-5,2){" << I(3, 18) << "}}" << endl;
    book << "\\put(" << I(4, x1 - 9) << "," << I(4, n + 7) << "){\\line(5,2){" << I(3, 10) << "}}" << endl;
    book << "\\put(" << I(4, x1) << "," << I(4, n + 11) << "){\\line(0,1){" << I(3, std::max(e, 0)) << "}}" << endl;
  }
}

void DOT81LINEX(int x1, int y, int x2) {
  // The count divides by 10 while the pitch is 11, so the pattern runs a little past x2.
  const int k = (x2 - x1) / 10;
  Unit& book = unit(9);
  book << "\\multiput(" << I(4, x1) << "," << I(4, y) << ")(11,0){" << I(4, k) << "}{\\line(1,0){8}}" << endl;
  book << "\\multiput(" << I(4, x1 + 9) << "," << I(4, y) << ")(11,0){" << I(4, k - 1) << "}{\\line(1,0){1}}"
       << endl;
}

void DOT81LINEY(int x, int y1, int y2) {
  const int k = std::max((y2 - y1) / 10, 2);
  Unit& book = unit(9);
  book << "\\multiput(" << I(4, x) << "," << I(4, y1) << ")(0,11){" << I(4, k) << "}{\\line(0,1){8}}" << endl;
  book << "\\multiput(" << I(4, x) << "," << I(4, y1 + 9) << ")(0,11){" << I(4, k - 1) << "}{\\line(0,1){1}}"
       << endl;
}

}  // namespace zoq

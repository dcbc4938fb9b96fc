#pragma once
// Standard bar diameters and the area of one bar. A diameter is an integer number of
// millimetres; 7 is the code of the 6.5 mm bar.
#include "kernel/materials.h"

namespace zoq {

// Area of one bar of diameter d (mm²). A diameter outside the table puts
// " ERROR ! in FASGJ" into the current editor window, writes " ERROR ! in FASGJ,idg=" I5
// to the brief report (unit 8) and gives kNoValue.
float FASGJ(int d);

// The smallest of 6, 8, 10, ..., 40, 50 mm whose one-bar area is not less than as
// (6 for anything up to 28.3, zero and negative areas included). Above the 50 mm bar it
// writes " WRONG for FINDSD, THE STEEL BAR"S DIAMETER > 50" to the brief report and
// gives 60: a result above 50 means that no single bar covers the area.
int IFINDSD(float as);

}  // namespace zoq

#include "kernel/bars.h"

#include <array>

#include "kit/kit.h"
#include "text/units.h"

namespace zoq {
namespace {

struct Bar {
  int d;
  float area;
};

constexpr std::array<Bar, 16> kBars{{
    {6, 28.3f},
    {7, 33.2f},
    {8, 50.3f},
    {10, 78.5f},
    {12, 113.1f},
    {14, 153.9f},
    {16, 201.1f},
    {18, 254.5f},
    {20, 314.2f},
    {22, 380.1f},
    {25, 490.9f},
    {28, 615.8f},
    {32, 804.2f},
    {36, 1017.9f},
    {40, 1256.6f},
    {50, 1963.5f},
}};

}  // namespace

float FASGJ(int d) {
  for (const Bar& b : kBars) {
    if (b.d == d) return b.area;
  }
  WEditPutTextPart(" ERROR ! in FASGJ\r\n");
  unit(8) << " ERROR ! in FASGJ,idg=" << I(5, d) << endl;
  return kNoValue;
}

int IFINDSD(float as) {
  for (const Bar& b : kBars) {
    // The 6.5 mm bar is no standard choice for a required area.
    if (b.d == 7) continue;
    if (b.area >= as) return b.d;
  }
  unit(8) << " WRONG for FINDSD, THE STEEL BAR\"S DIAMETER > 50" << endl;
  return 60;
}

}  // namespace zoq

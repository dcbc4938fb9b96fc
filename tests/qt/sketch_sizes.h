#pragma once
// The sizes that the sketch of a book's input (三、示意图) draws, by module, and the faults
// of those sketches found on main and left to their figures' mends: what the sketch
// property types into each dialog beside the spread of its fields, and what it lets pass.
#include <string>
#include <vector>

namespace zoq::sketches {

// The fields of a module's dialog whose values its sketch draws: the width b across and
// the depth h up (either 0 where the sketch has no such pair: a circle's diameter, a
// strip of slab of fixed width), and the sizes drawn with them (flanges, an opening, a
// slab), which the sketch takes scaled with them.
struct Sizes {
  int module = 0;
  int b = 0, h = 0;
  std::vector<int> with;
};

// The modules whose books begin with the sketch of their input, each with its sizes (no
// field for a sketch drawn the same whatever the input: a deep beam's, a corbel's).
const std::vector<Sizes>& sizes();
const Sizes* sizes_of(int module);

// The ratios of depth to width (tall) and of width to depth (flat) that the property
// takes each section to, from the golden case's width (or depth), and the factors by
// which it takes every size of the golden case.
inline const std::vector<double> kRatios = {3.0, 5.0, 7.5, 10.0, 12.5, 15.0};
inline const std::vector<double> kFactors = {0.2, 5.0};

// A fault of a sketch found on main and left to its figure's mend: the module, the
// setting as the property names it ("*" any, else a part of its name), a part of the
// fault's line (its kind: "beyond its picture", "negative length", "lies on the edge",
// "meet", "hides", "run together"), and why it is left.
struct Known {
  int module = 0;
  std::string setting;
  std::string fault;
  std::string why;
};
const std::vector<Known>& known();
const Known* known_fault(int module, const std::string& where, const std::string& fault);

}  // namespace zoq::sketches

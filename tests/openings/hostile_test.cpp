// The beams with web openings under hostile input: the bad values of the shared table in
// every field of dialogs 127 and 137, from a case that each module calculates.
#include "openings/openings.h"
#include "support/hostile.h"
#include "support/script.h"

namespace zoq::test {
namespace {

// List positions: concrete C25 2; steel 400 4; stirrups of grade 300 2.
Script opening() {
  Script s;
  s.set(dlg127::kB, 250).set(dlg127::kH, 600).set(dlg127::kHole, 200).set(dlg127::kLength, 400);
  s.set(dlg127::kE, 0).set(dlg127::kA, 40);
  s.pick(dlg127::kConcrete, 2).pick(dlg127::kSteel, 4).pick(dlg127::kStirrupSteel, 2);
  s.set(dlg127::kSpacing, 100).set(dlg127::kV1, 100).set(dlg127::kV, 80).set(dlg127::kM, 150);
  return s;
}

Script circular_opening() {
  Script s;
  s.set(dlg127::kB, 250).set(dlg127::kH, 700).set(dlg137::kDiameter, 200).set(dlg137::kE, 0).set(dlg127::kA, 40);
  s.pick(dlg127::kConcrete, 2).pick(dlg127::kSteel, 4).pick(dlg127::kStirrupSteel, 2);
  s.set(dlg127::kSpacing, 100).set(dlg137::kLambda, 2).set(dlg127::kV, 150).set(dlg127::kM, 100);
  s.set(dlg137::kAv, 120).set(dlg137::kAd, 300);
  return s;
}

// The eccentricity e of the opening is signed: below 0 the opening lies above the
// beam's axis, which the dialog names in a warning and calculates.
const HostileModule kOpenings[] = {
    {1301, opening(), {}, {}, {dlg127::kE}},
    {1302, circular_opening(), {}, {}, {dlg137::kE}},
};

ZOQ_HOSTILE_INPUT(Openings, kOpenings);

}  // namespace
}  // namespace zoq::test

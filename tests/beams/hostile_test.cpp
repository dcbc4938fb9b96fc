// Every beam module under hostile input: the bad values of the shared table in every
// field of its dialog, from a case that each module calculates.
#include <iterator>
#include <vector>

#include "beams/axialshear.h"
#include "beams/bending_dialog.h"
#include "beams/deep.h"
#include "beams/doubly_dialog.h"
#include "beams/endshear.h"
#include "beams/folded.h"
#include "beams/shear.h"
#include "beams/slabbeam.h"
#include "support/hostile.h"
#include "support/script.h"

namespace zoq::test {
namespace {

// List positions: concrete C25 2, C30 3; steel 300 2, 400 4; stirrup diameter 8 3.
Script doubly() {
  Script s;
  s.set(dlg129::kB, 250).set(dlg129::kH, 500).set(dlg129::kA, 40).set(dlg129::kAp, 40);
  s.pick(dlg129::kConcrete, 3).pick(dlg129::kSteel, 4).pick(dlg129::kSteelP, 4);
  return s;
}

Script flanged(int bf, int hf) {
  Script s;
  s.set(dlg105::kB, 300).set(dlg105::kH, 600).set(dlg105::kA, 40).set(dlg105::kAp, 0);
  s.set(dlg105::kBf, bf).set(dlg105::kHf, hf);
  s.pick(dlg105::kConcrete, 3).pick(dlg105::kSteel, 4).pick(dlg105::kSteelP, 4).set(dlg105::kAsp, 0);
  return s;
}

Script stirruped(int b, int h, int concrete) {
  Script s;
  s.set(dlg106::kB, b).set(dlg106::kH, h).set(dlg106::kA, 40).pick(dlg106::kConcrete, concrete);
  s.pick(dlg106::kStirrupSteel, 2).pick(dlg106::kStirrupDiameter, 3).set(dlg106::kLegs, 2);
  return s;
}

const HostileModule kBeams[] = {
    {101, Script().set(dlg105::kM, 150)},
    {102, Script().set(dlg105::kM, "1019.6")},
    // In 103 an A's below 0.01 means "to be found", which the file's 0.0 keeps: not a lost value.
    {103,
     doubly().set(dlg129::kM, 150).set(dlg129::kAsp, 0),
     {{dlg129::kAsp, "0.001"}, {dlg129::kAsp, "1e-6"}, {dlg129::kAsp, "1e-45"}}},
    {104, doubly().set(dlg129::kM, "1741.4").set(dlg129::kAsp, 400)},
    {105, flanged(800, 100).set(dlg105::kM, 200)},
    {106, flanged(800, 100).set(dlg105::kM, 1500)},
    {107, flanged(200, 150).set(dlg105::kM, 200)},
    {108, flanged(200, 150).set(dlg105::kM, 1500)},
    {109, stirruped(200, 500, 2).set(dlg106::kV, 150)},
    {110, stirruped(200, 500, 2).set(dlg106::kV, 200)},
    {111, stirruped(250, 600, 3).set(dlg106::kV, 200)},
    {112, Script()
              .set(dlg107::kSpan, 6)
              .set(dlg107::kH, "3.6")
              .set(dlg107::kB, "0.3")
              .set(dlg107::kM, 3000)
              .set(dlg107::kV, 1200)
              .set(dlg107::kLoadDistance, "1.5")},
    {113, Script()
              .set(dlg107::kSpan, 4)
              .set(dlg107::kH, "2.5")
              .set(dlg107::kB, "0.25")
              .set(dlg107::kM, 2500)
              .check(dlg107::kConcentrated, false)
              .pick(dlg107::kSection, 2)},
    {114, Script().set(dlg112::kAs, 1520).set(dlg112::kAsp, 628)},
    {115, Script()
              .set(dlg117::kB, 250)
              .set(dlg117::kH, 600)
              .pick(dlg117::kConcrete, 3)
              .pick(dlg117::kSteel, 4)
              .pick(dlg117::kSlabSteel, 4)
              .pick(dlg117::kTopDiameter, 3)
              .pick(dlg117::kBottomDiameter, 3)
              .pick(dlg117::kTopSpacing, 10)
              .pick(dlg117::kBottomSpacing, 12)
              .set(dlg117::kAs, 1520)
              .set(dlg117::kAsp, 1900)
              .set(dlg117::kSpan, 6000)
              .set(dlg117::kGravityShear, 100)},
    {116, Script()
              .set(dlg138::kH, 600)
              .set(dlg138::kAngle, 135)
              .pick(dlg138::kSteel, 4)
              .pick(dlg138::kDiameter, 5)
              .set(dlg138::kBars, 4)},
    {117, ""},
    {118, Script()
              .set(dlg144::kB, 250)
              .set(dlg144::kH, 600)
              .set(dlg144::kA, 40)
              .pick(dlg144::kConcrete, 3)
              .pick(dlg144::kStirrupSteel, 2)
              .pick(dlg144::kStirrupDiameter, 3)
              .set(dlg144::kLegs, 2)
              .set(dlg144::kN, 100)
              .set(dlg144::kM, 150)
              .set(dlg144::kV, 200)},
    {119, ""},
};

// Every beam module refuses a value that its input data file would keep as zero.
std::vector<HostileModule> kept(std::vector<HostileModule> modules) {
  for (HostileModule& m : modules) m.kept_values = true;
  return modules;
}
const std::vector<HostileModule> kBeamModules = kept({std::begin(kBeams), std::end(kBeams)});

ZOQ_HOSTILE_INPUT(Beams, kBeamModules);

}  // namespace
}  // namespace zoq::test

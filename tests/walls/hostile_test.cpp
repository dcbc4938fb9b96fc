// The walls and coupling beams under hostile input: the bad values of the shared table in
// every field of their dialogs, from a worked case that each module calculates.
#include <string>

#include "support/hostile.h"
#include "support/script.h"
#include "walls/construction_joint.h"
#include "walls/coupling.h"
#include "walls/coupling_check.h"
#include "walls/coupling_cross_diagonal.h"
#include "walls/coupling_diagonal_brace.h"
#include "walls/wall.h"
#include "walls/wallshear.h"

namespace zoq::test {
namespace {

// Equal flanges at both ends by the concrete code, grade two with N0 (the golden case
// 901-flanges).
std::string wall_with_flanges() {
  using namespace dlg115;
  return Script()
      .set(kH, 3000)
      .set(kBf, "600")
      .set(kHf, "300")
      .set(kBfp, "600")
      .set(kHfp, "300")
      .set(kA, 150)
      .set(kAp, 150)
      .set(kRatio, "0.25")
      .pick(kConcrete, 4)
      .pick(kEndBars, 4)
      .pick(kGrade, 2)
      .set(kHeight, "3.5")
      .set(kM, "5000")
      .set(kN, "3000")
      .set(kN0, "2500")
      .set(kV, "600")
      .str();
}

const HostileModule kWalls[] = {
    // The axial forces and the end moments of the coupling beams are signed.
    {901, wall_with_flanges(), {}, {}, {dlg115::kN}},
    {902, Script()
              .set(dlg136::kB, 200)
              .set(dlg136::kH, 3000)
              .set(dlg136::kA, 100)
              .set(dlg136::kN, "0")
              .set(dlg136::kV, "300")
              .set(dlg136::kM, "600")
              .pick(dlg136::kConcrete, 3)
              .pick(dlg136::kDiameter, 3)
              .str(),
     {},
     {},
     {dlg136::kN}},
    {903, Script()
              .set(dlg116::kB, 200)
              .set(dlg116::kH, 400)
              .set(dlg116::kSpan, 2000)
              .set(dlg116::kM, "100")
              .set(dlg116::kV, "150")
              .str()},
    {904, Script().check(dlg133::kSeismic, true).str()},
    {905, Script().set(dlg134::kSpan, 1000).set(dlg134::kAngle, "30").str()},
    {906, Script()
              .set(dlg132::kB, 400)
              .set(dlg132::kSpan, 1000)
              .set(dlg132::kMl, "300")
              .set(dlg132::kMr, "-200")
              .set(dlg132::kVg, "50")
              .str(),
     {},
     {},
     {dlg132::kMl, dlg132::kMr}},
    {907, Script().set(dlg141::kEndBars, 4).str(), {}, {}, {dlg141::kN}},
};

ZOQ_HOSTILE_INPUT(Walls, kWalls);

}  // namespace
}  // namespace zoq::test

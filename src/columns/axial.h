#pragma once
// Module 201: the longitudinal bars of a column under axial force, from dialog 102
// (columns/axial_dialog.h). The shell chooses the routine by the force and the shape:
// CENTCPJ a rectangle in compression, CCENTPJ a circle in compression (b up to 10 mm),
// CENTPJ a rectangle or a circle in tension.
#include <optional>

#include "columns/axial_bars.h"
#include "columns/axial_dialog.h"
#include "kernel/bank.h"
#include "shell/registry.h"

namespace zoq {

// What CENTCPJ gives back: the provided area of the chosen bars (the required area
// when the section is too small; 0 when neither steel nor a minimum ratio is asked
// for), the bar count, and the bars as placed, which the preview then shows.
struct AxialBars {
  float area = 0;
  int count = 0;
  std::optional<AxialPlacement> placed;
};

// Rectangle in compression, GB 50010 6.2.15: N ≤ 0.9φ(fc A + f'y A's), with the bars of
// the first standard arrangement of the section.
AxialBars CENTCPJ(const RecordStore& bank, const BccVars& v);

// Circle of diameter h in compression, the bars spaced on the circle; returns them as
// placed (nothing where none were chosen).
std::optional<AxialPlacement> CCENTPJ(const BccVars& v);

// Rectangle or circle in tension, formula 6.2.22: N ≤ fy As; returns the bars as placed.
std::optional<AxialPlacement> CENTPJ(const RecordStore& bank, const BccVars& v);

void register_axial_columns(Registry& r);

}  // namespace zoq

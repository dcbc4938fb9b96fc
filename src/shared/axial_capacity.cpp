#include "shared/axial_capacity.h"

namespace zoq {

AxialCapacity axial_capacity(float phi, float fc, float area, float fyp, float as_total) {
  AxialCapacity c;
  c.net = as_total / area > kNetAreaRatio;
  c.concrete = c.net ? area - as_total : area;
  c.nu = 0.9f * phi * (fc * c.concrete + fyp * as_total);
  return c;
}

AxialSteel axial_steel(float phi, float fc, float area, float fyp, float n) {
  const float demand = n / (0.9f * phi);
  AxialSteel s{false, (demand - fc * area) / fyp, (demand - fc * area) / (fyp - fc)};
  if (s.as / area > kNetAreaRatio) {
    s.net = true;
    s.as = s.past_net;
  }
  return s;
}

bool axial_holds(float phi, float fc, float area, float fyp, float as_total, float n) {
  return axial_capacity(phi, fc, area, fyp, as_total).nu >= n;
}

}  // namespace zoq

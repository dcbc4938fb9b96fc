#pragma once
// Module 808: the mid-span deflection of a simply supported two-stage composite beam
// under uniform loads (GB 50010-2010, Appendix H): the precast beam alone against
// l0/300, then the composite beam with its long-term stiffness against l0/200. Dialog
// 139 and its dialog routine GPDLGSP (composite.h), the calculation ZOQSPDEF.
#include "cracks/composite.h"
#include "shell/registry.h"

namespace zoq {

// Both stages with their verdicts into fields 1025, 1026 and 1028. The grade of the
// concrete cast on site is `JCS` of the read-back; the span l0 is `DEQ`, in metres.
void ZOQSPDEF(const SpVars& v);

void register_composite_deflection(Registry& r);

}  // namespace zoq

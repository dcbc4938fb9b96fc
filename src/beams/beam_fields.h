#pragma once
// What the field tables of the beam dialogs share: the steel grade list and the check
// box of a saved flag.
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"

namespace zoq {

// The grades of the bars, 235 to 600, 300 selected by default.
inline Choice<int> steel_grades() { return {STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}; }

// A check box from a saved flag: 1 checks, 0 unchecks, any other value leaves it.
inline void put_flag(int field, int flag) {
  if (flag == 1) WDialogPutCheckBox(field, 1);
  if (flag == 0) WDialogPutCheckBox(field, 0);
}

}  // namespace zoq

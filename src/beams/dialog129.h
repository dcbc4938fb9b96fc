#pragma once
// Dialog 129: the doubly reinforced rectangular beams in bending (modules 103, 104).
#include "kit/resource.h"

namespace zoq {

DialogResource dialog129();

}  // namespace zoq

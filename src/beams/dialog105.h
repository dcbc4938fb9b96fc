#pragma once
// Dialog 105: the rectangular and flanged beams in bending (modules 101, 102, 105-108).
#include "kit/resource.h"

namespace zoq {

DialogResource dialog105();

}  // namespace zoq

#pragma once
// Modules 1501 and 1502: the prestressed tie of a rectangular section with tendons Ap
// and ordinary bars As (GB 50010-2010, section 10.2 and 7.1). 1501, pretensioned, gives
// the losses; 1502, post-tensioned with one or two ducts, checks the capacity, the
// crack control under Nk and the concrete stress at tensioning.
#include "prestressed/prestressed_ties_dialog.h"
#include "shell/registry.h"

namespace zoq {

// The calculations: each writes the brief report and the book and closes both.
void ZOQ1501P(const Pc1Vars& v);
void ZOQ1502P(const Pc1Vars& v);

void register_prestressed_ties(Registry& r);

}  // namespace zoq

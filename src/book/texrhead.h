#pragma once

namespace zoq {

// The ten opening lines of the input-error book on unit 9, for a paper `ih` mm high.
void TEXRHEAD(int ih);

}  // namespace zoq

#pragma once
// File names in the project folder. The working path holds the project folder in bytes
// 1 to L (L = 11 for "D:\ZOQPROJ\") and a file name in the name slot, bytes L + 1 to
// L + 20; trimmed of its trailing blanks it names the file.
#include <string_view>

#include "text/paths.h"

namespace zoq {

// Writes name, cut or padded with blanks to 20 GBK bytes, into the name slot behind a
// folder of l bytes; the rest of the path stays as it is. The whole slot is rewritten,
// so a shorter name leaves nothing of a longer one. A double-byte character that would
// straddle the end of the slot becomes a blank.
void PATHANDNAMEF(int l, std::string_view name, WorkingPath& path);

}  // namespace zoq

#pragma once
// Read-back checks that several slab dialogs share; each refusal shows the routine's
// message box and sets ierr to 1.
#include <string>

namespace zoq {

// The stirrup spacing: neither 0 nor negative (a blank reads -999), and at most 999 mm.
void check_spacing(int js, int& ierr);

// A value that the input data file keeps in F<w>.2, named `name` in the messages: refused
// where `low` (with `low_text` after the name), where F<w>.2 cannot hold it, and where
// F<w>.2 writes it as 0.00.
void check_f2(float value, int w, bool low, const std::string& name, const std::string& low_text, int& ierr);

}  // namespace zoq

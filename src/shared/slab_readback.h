#pragma once
// Read-back checks that several slab dialogs share; each refusal shows the routine's
// message box and sets ierr to 1.
#include <string>

namespace zoq {

// An integer field accepted from lo to hi: below lo it is refused with `below`, above
// hi with `above`.
void check_range(int value, int lo, int hi, const std::string& below, const std::string& above, int& ierr);

// The stirrup spacing: neither 0 nor negative (a blank reads -999), and at most 999 mm.
void check_spacing(int js, int& ierr);

// A value that the input data file keeps in F<w>.2, named `name` in the messages: refused
// where `low` (with `low_text` after the name), where F<w>.2 cannot hold it, and where
// F<w>.2 writes it as 0.00.
void check_f2(float value, int w, bool low, const std::string& name, const std::string& low_text, int& ierr);

}  // namespace zoq

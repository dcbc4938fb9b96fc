#pragma once
// The read-back checks and the section preview that the dialog routines of the
// prestressed members 1503, 1505 and 1506 share. Each refusal is a message box under
// "错误！" and raises the routine's count by 1.
#include <string>

namespace zoq {

// A refusal under "错误！", counted.
void refuse_input(int& ierr, const std::string& text);

// Whether an Fw.d field of the input data file writes the value as 0.
bool kept_as_zero(int w, int d, float v);

// A real input: not negative (positive where `positive`), and narrow enough for its
// Fw.d field of the input data file. A positive value that its field writes as 0 is
// refused as 0.
void real_input(int& ierr, float v, const char* name, bool positive, int w, int d);

// A distance from a face, mm: not negative, and inside a section of height h (a height
// below 50 is refused on its own).
void distance_input(int& ierr, int v, const char* name, int h);

// The sizes of a flanged section, mm: b and h at most 9999, which the book writes in
// four digits; no flange size negative, no flange wider than 9999, and the flanges
// thinner together than h.
void flanged_section_input(int& ierr, int b, int h, int bfa, int hfa, int bf, int hf);

// The preview of the section b × h with the tension flange bf × hf and the compression
// flange b'f × h'f (widths of 0: none).
void draw_flanged_section(int b, int h, int bf, int hf, int bfa, int hfa);

}  // namespace zoq

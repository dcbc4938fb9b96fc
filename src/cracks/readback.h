#pragma once
// The read-back checks that the dialog routines of the serviceability modules share,
// beside those of the module toolkit.
namespace zoq {

// A real input that must be positive: below 0.01 (a blank field reads -999) or so small
// that its Fw.d field of the input data file keeps it as 0 it is refused with
// `zero_text`; a value too wide for that field could not be read again and is refused
// with `wide_text`. Both under "错误！".
bool positive_accepted(float v, const char* zero_text, int w, int d, const char* wide_text);

// A real input that may be 0 but not negative (a blank field reads -999), refused with
// `negative_text`, and that fits its Fw.d field of the input data file; a value above 0
// that the field keeps as 0 is refused with `small_text`.
bool nonnegative_accepted(float v, const char* negative_text, int w, int d, const char* wide_text,
                          const char* small_text);

// The cover c of the bars: neither 0 nor negative, and at most `most` mm, the widest
// that its field of the input data file keeps. `zero_text` is the routine's own
// message for 0; a negative value is named in the same words ("不能小于 0").
bool clear_cover_accepted(int c, int most, const char* zero_text, const char* negative_text);

}  // namespace zoq

#pragma once
// Fortran edit descriptors for the lines of the brief reports, the books and the input
// data files. They behave as a standard Fortran compiler's with round-compatible
// rounding: right-aligned, w asterisks when the value does not fit, Fw.0 keeps its
// point ("300."), the leading zero of |x| < 1 only where the field has room, exact
// ties rounded away from zero.
//
//   line << " b=" << I(5, b) << "; h0=" << F(7, 1, h0) << endl;
#include <string>
#include <string_view>

namespace zoq {

// One formatted field, UTF-8.
struct Field {
  std::string text;
};

std::string format_i(int w, long long v, int m = -1);
std::string format_f(int w, int d, double v);
std::string format_e(int w, int d, double v);

// Iw and Iw.m
inline Field I(int w, long long v) { return {format_i(w, v)}; }
inline Field I(int w, int m, long long v) { return {format_i(w, v, m)}; }
// Fw.d on the exact binary value of v (a float is widened without change).
inline Field F(int w, int d, double v) { return {format_f(w, d, v)}; }
// Ew.d: 0.dddE+xx
inline Field E(int w, int d, double v) { return {format_e(w, d, v)}; }
// A: the text as it stands; Aw: cut or padded with blanks to w GBK bytes.
Field A(std::string_view s);
Field A(int w, std::string_view s);
// nX: n blanks.
inline Field X(int n) { return {std::string(static_cast<size_t>(n > 0 ? n : 0), ' ')}; }

// A line built piece by piece, as a Fortran WRITE builds one record.
class Line {
 public:
  Line& operator<<(std::string_view s) {
    text_.append(s);
    return *this;
  }
  Line& operator<<(const Field& f) {
    text_.append(f.text);
    return *this;
  }
  const std::string& str() const { return text_; }
  operator std::string() const { return text_; }
  operator std::string_view() const { return text_; }

 private:
  std::string text_;
};

}  // namespace zoq

namespace zoq {
// A value written with a format given as text, as the kit's display formats are:
// "(F9.2)", "(I5)", "(E11.4)" (the parentheses may be left out). An unknown format
// gives the value in a general form.
std::string format_by(std::string_view descriptor, double v);
// The same, in the narrowest wider field (up to 40) where the format's own width cannot
// hold the value: the value whole, never a row of asterisks.
std::string format_by_widened(std::string_view descriptor, double v);
}  // namespace zoq

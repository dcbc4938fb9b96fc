#include "text/fortran.h"

#include <charconv>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "text/gbk.h"

namespace zoq {
namespace {

std::string stars(int w) { return std::string(static_cast<size_t>(w > 0 ? w : 0), '*'); }

std::string right(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(static_cast<size_t>(w) - s.size(), ' ') + s;
}

// The exact decimal expansion of |v| (finite), digits before and after the point.
// A binary fraction with q fractional bits has exactly q fractional decimal digits,
// so printing with that many digits is exact.
void exact_digits(double v, std::string& int_part, std::string& frac_part) {
  double a = std::fabs(v);
  int exp = 0;
  std::frexp(a, &exp);
  int q = a == 0 ? 0 : 53 - exp;
  if (q < 0) q = 0;
  // Digits without regard to the locale: the desktop frontend may set a locale whose
  // decimal mark is a comma. At most 309 digits before the point and 1126 after it (the
  // least subnormal number), written where they are made.
  char buf[1600];
  const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, q);
  const std::string_view s(buf, r.ec == std::errc() ? static_cast<size_t>(r.ptr - buf) : 0);
  size_t dot = s.find('.');
  if (dot == std::string_view::npos) {
    int_part = s;
    frac_part.clear();
  } else {
    int_part = s.substr(0, dot);
    frac_part = s.substr(dot + 1);
  }
}

// Adds one to the last digit of a digit string; returns true on a carry out.
bool increment(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return false;
    }
  }
  return true;
}

// |v| rounded to d fractional digits, ties away from zero: the digits of the integer
// part and of the fraction.
void round_fixed(double v, int d, std::string& ip, std::string& fp) {
  std::string i0, f0;
  exact_digits(v, i0, f0);
  if (static_cast<int>(f0.size()) < d) f0.append(static_cast<size_t>(d) - f0.size(), '0');
  bool up = static_cast<int>(f0.size()) > d && f0[static_cast<size_t>(d)] >= '5';
  fp = f0.substr(0, static_cast<size_t>(d));
  ip = i0;
  if (up) {
    std::string all = ip + fp;
    if (increment(all)) all.insert(all.begin(), '1');
    ip = all.substr(0, all.size() - static_cast<size_t>(d));
    fp = all.substr(all.size() - static_cast<size_t>(d));
  }
  // Strip leading zeros of the integer part but keep one.
  size_t nz = ip.find_first_not_of('0');
  ip = nz == std::string::npos ? "0" : ip.substr(nz);
}

// Infinity and NaN, as the Fortran run-time writes them in an F or E field: the long
// word where it fits, else "Inf", else asterisks; a minus sign only for -Infinity.
std::string non_finite(int w, double v) {
  if (std::isnan(v)) return right("NaN", w);
  const char* sign = v < 0 ? "-" : "";
  std::string word = std::string(sign) + "Infinity";
  if (static_cast<int>(word.size()) > w) word = std::string(sign) + "Inf";
  return right(word, w);
}

}  // namespace

std::string format_i(int w, long long v, int m) {
  std::string digits = std::to_string(v < 0 ? -static_cast<unsigned long long>(v)
                                             : static_cast<unsigned long long>(v));
  if (m >= 0) {
    if (m == 0 && v == 0) digits.clear();
    if (static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<size_t>(m) - digits.size(), '0');
  }
  if (v < 0) digits.insert(digits.begin(), '-');
  return right(digits, w);
}

std::string format_f(int w, int d, double v) {
  if (!std::isfinite(v)) return non_finite(w, v);
  if (d < 0) d = 0;
  std::string ip, fp;
  round_fixed(v, d, ip, fp);
  bool neg = std::signbit(v);
  std::string body = ip + "." + fp;
  if (neg) body.insert(body.begin(), '-');
  if (static_cast<int>(body.size()) <= w) return right(body, w);
  // Without room, the leading zero of |x| < 1 is dropped.
  if (ip == "0" && d > 0) {
    body = "." + fp;
    if (neg) body.insert(body.begin(), '-');
  }
  return right(body, w);
}

std::string format_e(int w, int d, double v) {
  if (!std::isfinite(v)) return non_finite(w, v);
  if (d < 0) d = 0;
  bool neg = std::signbit(v);
  double a = std::fabs(v);
  std::string digits;
  int exp10 = 0;
  if (a == 0) {
    digits = std::string(static_cast<size_t>(d), '0');
  } else {
    // Find the decimal exponent so that a = 0.ddd... x 10^exp10, then round the
    // exact expansion to d significant digits.
    std::string ip, fp;
    exact_digits(a, ip, fp);
    std::string all = ip + fp;
    size_t first = all.find_first_not_of('0');
    exp10 = static_cast<int>(ip.size()) - static_cast<int>(first);
    std::string sig = all.substr(first);
    if (static_cast<int>(sig.size()) < d + 1) sig.append(static_cast<size_t>(d + 1) - sig.size(), '0');
    bool up = sig[static_cast<size_t>(d)] >= '5';
    digits = sig.substr(0, static_cast<size_t>(d));
    if (up && increment(digits)) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exp10;
    }
  }
  std::string expo;
  int ae = exp10 < 0 ? -exp10 : exp10;
  char buf[16];
  if (ae <= 99) {
    std::snprintf(buf, sizeof buf, "E%c%02d", exp10 < 0 ? '-' : '+', ae);
  } else if (ae <= 999) {
    std::snprintf(buf, sizeof buf, "%c%03d", exp10 < 0 ? '-' : '+', ae);
  } else {
    return stars(w);
  }
  expo = buf;
  std::string body = "0." + digits + expo;
  if (neg) body.insert(body.begin(), '-');
  if (static_cast<int>(body.size()) > w) {
    body = "." + digits + expo;
    if (neg) body.insert(body.begin(), '-');
  }
  return right(body, w);
}

Field A(std::string_view s) { return {std::string(s)}; }

Field A(int w, std::string_view s) {
  // Fortran's Aw on output: a longer text keeps its first w characters, a shorter one
  // is right-aligned behind blanks.
  int width = gbk_width(s);
  if (width >= w) return {cut(s, w) + std::string(static_cast<size_t>(w - gbk_width(cut(s, w))), ' ')};
  return {std::string(static_cast<size_t>(w - width), ' ') + std::string(s)};
}

}  // namespace zoq

namespace zoq {

std::string format_by(std::string_view descriptor, double v) {
  std::string d;
  for (char c : descriptor) {
    if (c != '(' && c != ')' && c != ' ') d.push_back(c);
  }
  if (d.size() >= 2) {
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(d[0])));
    int w = 0, p = 0;
    if (std::sscanf(d.c_str() + 1, "%d.%d", &w, &p) >= 1 && w > 0) {
      if (kind == 'F') return format_f(w, p, v);
      if (kind == 'E') return format_e(w, p, v);
      if (kind == 'I') {
        // A value beyond the integers cannot be written in an I field.
        if (!(std::fabs(v) < 9.2e18)) return stars(w);
        return format_i(w, static_cast<long long>(v));
      }
    }
  }
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  return std::string(buf, r.ptr);
}

std::string format_by_widened(std::string_view descriptor, double v) {
  std::string t = format_by(descriptor, v);
  if (t.find('*') == std::string::npos || !std::isfinite(v)) return t;
  std::string d;
  for (char c : descriptor) {
    if (c != '(' && c != ')' && c != ' ') d.push_back(c);
  }
  int w = 0, p = 0;
  const int n = d.size() >= 2 ? std::sscanf(d.c_str() + 1, "%d.%d", &w, &p) : 0;
  if (n < 1 || w <= 0) return t;
  const std::string kind(1, d[0]);
  // The digits named first: GCC 12's optimiser takes "." + a temporary for a copy of
  // any length and warns of an overflow.
  const std::string digits = std::to_string(p);
  const std::string places = n == 2 ? "." + digits : "";
  for (int wider = w + 1; wider <= 40 && t.find('*') != std::string::npos; ++wider) {
    t = format_by(kind + std::to_string(wider) + places, v);
  }
  return t;
}

}  // namespace zoq

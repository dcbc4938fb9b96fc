// The rules on given bars that the check modules state: the least ratio of the tension
// bars and the cover of the bars.
#include "shared/bar_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

int decimals_below(double value, double limit, int least) { return decimals_below(value, limit, least, 6); }

int decimals_below(double value, double limit, int least, int most) {
  int d = least;
  while (d < most && std::stod(format_f(20, d, value)) >= std::stod(format_f(20, d, limit))) ++d;
  return d;
}

// Mended (GB 50010 table 8.5.1): the bars that the check takes were never held to the
// least ratio of the table (As 150 on 250 × 500: 0.12 % for 0.20 %, wmax 0.3428 mm in 803
// and f 25.19 mm in 807 without a word).
// Mended (GB 50010 table 8.5.1, the larger of 0.20 % and 45 ft/fy): the 0.20 % was taken
// alone, while from C60 up 45 ft/fy passes it even for fy 435 (803 at C80, 250 × 500, As
// 275: 0.220 % below 45 × 2.22 / 435 = 0.230 %, wmax 0.4075 mm without a word); where the
// term is the larger, the line names it with its numbers.
std::string least_tension_ratio(const TensionRatio& r) {
  const double term = r.fy > 0.0f ? 45.0 * static_cast<double>(r.ft) / static_cast<double>(r.fy) : 0.0;
  const bool by_term = term > 0.20;
  const double steel = static_cast<double>(r.steel);
  const double area = static_cast<double>(r.area);
  if (by_term ? !(steel * static_cast<double>(r.fy) < 0.45 * static_cast<double>(r.ft) * area)
              : !(500.0 * steel < area)) {
    return {};
  }
  const float ratio = 100.0f * r.steel / r.area;
  if (!by_term) {
    // The 0.20 % written as the table gives it.
    const int d = decimals_below(ratio, 0.20, 3);
    const Field percent = widened(d + 2, d, ratio);
    calc_book() << r.name << "配筋率$" << r.book_symbol << "=" << r.book_formula << "=" << r.book_values << "="
                << percent << R"(\%<0.20\%$，不满足GB50010-2010表8.5.1的最小配筋率(0.20\%和$45f_t/f_y$中的较大值)\\[9pt])"
                << endl;
    brief_report() << " " << r.name << r.brief_symbol << "=" << r.brief_formula << "=" << percent
                   << "%<0.20%,不满足GB50010-2010表8.5.1的最小配筋率" << endl;
    return "配筋率不足";
  }
  const int d = decimals_below(ratio, term, 3);
  const Field percent = widened(d + 2, d, ratio);
  const Field least = widened(d + 2, d, static_cast<float>(term));
  const Field ft = widened(4, 2, r.ft);
  const Field fy = widened(3, static_cast<long long>(std::lround(r.fy)));
  calc_book() << r.name << "配筋率$" << r.book_symbol << "=" << r.book_formula << "=" << r.book_values << "="
              << percent << R"(\%<45f_t/f_y=45\times)" << ft << "/" << fy << "=" << least
              << R"(\%$，不满足GB50010-2010表8.5.1的最小配筋率(0.20\%和$45f_t/f_y$中的较大值)" << r.fy_note
              << R"()\\[9pt])" << endl;
  brief_report() << " " << r.name << r.brief_symbol << "=" << r.brief_formula << "=" << percent << "%<45ft/fy=45×"
                 << ft << "/" << fy << "=" << least << "%,不满足GB50010-2010表8.5.1的最小配筋率" << endl;
  return "配筋率不足";
}

void fy_of_modulus(float es, TensionRatio& r) {
  if (std::fabs(es - 210000.0f) < 0.2f) {
    r.fy = 270.0f;
    r.fy_note = R"(，钢筋按$E_s=210000MPa$取HPB300的$f_y=270MPa$)";
  } else if (std::fabs(es - 200000.0f) < 0.2f) {
    r.fy = 435.0f;
    r.fy_note = R"(，钢筋按$E_s=200000MPa$取其中最大的$f_y=435MPa$)";
  } else {
    r.fy = 0.0f;
    r.fy_note.clear();
  }
}

// Mended (GB 50010 8.2.1-1, 受力钢筋的保护层厚度不应小于钢筋的公称直径d): the cover and a
// were taken as given and never held to the bars' diameter (803 with c 15 for deq 22; 804
// with a 22 and deq 28 leaves 8 mm to the face).
std::string cover_of_the_bars(int c, int a, float deq) {
  const char* clause = R"(，不满足GB50010-2010第8.2.1条：受力钢筋的保护层厚度不应小于钢筋的公称直径(取$d_{eq}$)\\[9pt])";
  if (static_cast<float>(c) < deq) {
    const int places = decimals_below(c, deq, 2);
    const Field d = widened(places + 3, places, deq);
    calc_book() << "受拉钢筋的保护层厚度$c_s=" << widened(3, c) << "mm<d_{eq}=" << d << "mm$" << clause << endl;
    brief_report() << " 受拉钢筋保护层厚度c=" << widened(3, c) << "mm<deq=" << d << "mm,不满足GB50010-2010第8.2.1条"
                   << endl;
    return "保护层不足";
  }
  const float cover = static_cast<float>(a) - 0.5f * deq;
  if (a > 0 && cover < deq) {
    const int places = decimals_below(cover, deq, 2);
    const Field d = widened(places + 3, places, deq);
    const Field left = widened(places + 3, places, cover);
    calc_book() << "受拉钢筋的保护层厚度$a_s-d_{eq}/2=" << widened(3, a) << "-" << d << "/2=" << left << "mm<d_{eq}=" << d
                << "mm$" << clause << endl;
    brief_report() << " 受拉钢筋保护层厚度a-deq/2=" << widened(3, a) << "-" << d << "/2=" << left << "mm<deq=" << d
                   << "mm,不满足GB50010-2010第8.2.1条" << endl;
    return "保护层不足";
  }
  return {};
}

bool cover_holds(float a, float d) { return a - 0.5f * d >= d; }

int cover_needs(int d) {
  // 1.5 d up to the whole millimetre: the one step above the half-millimetre of an odd d.
  int a = (3 * d) / 2;
  if (!cover_holds(static_cast<float>(a), static_cast<float>(d))) ++a;
  return a;
}

bool row_keeps_column_spacing(int span, int n, int d, int dc) {
  if (n < 2) return true;
  const long long least = static_cast<long long>(kColumnClearSpacing);
  const long long span2 = 2LL * span;
  if (n == 2) return span2 >= 2 * (least + dc);
  const long long widths = n > 3 ? std::max(dc + d, 2 * d) : dc + d;  // twice the bars' share
  return span2 >= (n - 1LL) * (2 * least + widths);
}

float beam_clear_spacing(bool top, float d, int layer) {
  const float least = top ? std::max(30.0f, 1.5f * d) : std::max(25.0f, d);
  return !top && layer > 2 ? 2.0f * least + d : least;
}

float clear_spacing_in_row(float span, int n, float d) {
  if (n < 2) return 1.0e6f;
  return span / static_cast<float>(n - 1) - d;
}

float clear_spacing_on_circle(float r, int n, float d) {
  if (n < 2) return 1.0e6f;
  return 2.0f * r * std::sin(3.1416f / static_cast<float>(n)) - d;
}

std::string joined(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + ";" + b;
}

std::string with_notes(const std::string& result, const std::string& notes) {
  return notes.empty() ? result : result + ";" + notes;
}

}  // namespace zoq

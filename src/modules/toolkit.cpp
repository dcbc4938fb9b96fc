#include "modules/toolkit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "book/figsection.h"
#include "kit/kit.h"
#include "text/fortran.h"
#include "text/paths.h"

namespace zoq {

// ------------------------------------------------------------------ the two files

void finish_files() {
  calc_book() << R"(\end{document})" << endl;
  brief_report().close();
  calc_book().close();
}

// ------------------------------------------------------------------ read-back checks

bool size_accepted(const char* name, int value, int most) {
  if (value < 50) {
    message_box(std::string("输入的 ") + name + " 不能小于允许值 50 mm！", "错误！");
    return false;
  }
  if (value > most) {
    message_box(std::string("输入的 ") + name + " 不能大于允许值 " + std::to_string(most) + " mm！", "错误！");
    return false;
  }
  return true;
}

bool cover_accepted(int a) {
  if (a == 0) {
    message_box("钢筋中心至混凝土近边距离不能是 0 ！", "错误！");
    return false;
  }
  if (a < 0) {
    message_box("钢筋中心至混凝土近边距离不能小于 0 ！", "错误！");
    return false;
  }
  return true;
}

bool depth_accepted(int h, int a) {
  if (h < a) {
    message_box("h不能小于 a ！", "错误！");
    return false;
  }
  if (h == a) {
    message_box("h必须大于 a ！", "错误！");
    return false;
  }
  return true;
}

void note_concrete_grade(int cs) {
  if (cs < 25) message_box("钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "错误！");
}

// Mended (GB 50010 4.1.2): every module refused bars of 500 with C25, which the clause
// allows, and took bars of 400 with C20, which it does not.
bool concrete_for_bars_accepted(int cs, int grade) {
  if (cs < 25 && grade >= 400) {
    message_box("400级和以上钢筋不能用在低于C25混凝土中 ！", "错误！");
    return false;
  }
  return true;
}

bool fits(int w, int d, float v) { return std::isfinite(v) && format_f(w, d, v).find('*') == std::string::npos; }

bool kept_by_file(int d, float v) {
  if (v == 0.0f) return true;
  if (!std::isfinite(v)) return false;
  // Written with d decimals, the value keeps a digit that is not zero.
  return format_f(60, d, v).find_first_of("123456789") != std::string::npos;
}

void refuse_if(bool refused, const char* message, int& ierr) {
  if (!refused) return;
  message_box(message, "错误！");
  ++ierr;
}

float as_kept(int d, float v) {
  if (!std::isfinite(v)) return v;
  // Written with d decimals and read as the fill reads the file: the nearest REAL to
  // the decimal text.
  const std::string text = format_f(60, d, v);
  float kept = 0.0f;
  const char* b = text.c_str() + text.find_first_not_of(' ');
  std::from_chars(b, text.c_str() + text.size(), kept);
  return kept == 0.0f ? 0.0f : kept;
}

bool fits_int(int w, long long v) {
  if (w <= 0) return false;
  long long most = 1;
  for (int k = 0; k < w && most < 1000000000000000000LL; ++k) most *= 10;
  // Iw holds w digits, or a minus sign and w - 1 digits.
  return v < most && -v < most / 10;
}

Field widened(int w, int d, float v) {
  while (!fits(w, d, v) && w < 40) ++w;
  return F(w, d, v);
}

Field widened(int w, long long v) {
  while (w < 40 && !fits_int(w, v)) ++w;
  return I(w, v);
}

namespace {

// Whether single's widened Fw.d print has more than eight significant digits.
bool beyond_single(int w, int d, float single) {
  const std::string t = widened(w, d, single).text;
  const size_t first = t.find_first_of("123456789");
  const long significant =
      first == std::string::npos ? 0 : std::count_if(t.begin() + static_cast<long>(first), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  return significant > 8;
}

}  // namespace

Field widened_exact(int w, int d, float single, double exact) {
  if (!beyond_single(w, d, single)) return widened(w, d, single);
  while (w < 40 && F(w, d, exact).text.find('*') != std::string::npos) ++w;
  return F(w, d, exact);
}

double exact_where_long(int w, int d, float single, double exact) {
  return beyond_single(w, d, single) ? exact : static_cast<double>(single);
}

double shown(int w, int d, float v) {
  const double printed = std::atof(widened(w, d, v).text.c_str());
  return static_cast<float>(printed) == v ? printed : static_cast<double>(v);
}

bool print_alike(int d, float a, float b) { return widened(1, d, a).text == widened(1, d, b).text; }

std::pair<Field, Field> told_apart(int w, int d, float a, float b) {
  int more = 0;
  while (more < 3 && a != b && print_alike(d + more, a, b)) ++more;
  return {widened(w + more, d + more, a), widened(w + more, d + more, b)};
}

Field apart(int w, int d, float a, float b) { return told_apart(w, d, a, b).first; }

// ------------------------------------------------------------------ the input data file

void keep_no_asterisks(std::string& text, int& ierr) {
  // A field is what lies between two commas or a comma and a line end; a field of
  // asterisks alone (blanks around them) is a value that its format could not hold.
  bool changed = false;
  size_t b = 0;
  while (b < text.size()) {
    size_t e = text.find_first_of(",\r\n", b);
    if (e == std::string::npos) e = text.size();
    const size_t first = text.find_first_not_of(' ', b);
    const size_t stars = text.find_first_not_of('*', first < e ? first : e);
    if (first < e && text[first] == '*' && (stars >= e || text.find_first_not_of(' ', stars) >= e)) {
      const size_t w = e - b;
      const std::string mark = w >= 4 ? "-999" : w >= 2 ? std::string("-9").append(w - 2, '9') : "0";
      text.replace(b, w, std::string(w - mark.size(), ' ') + mark);
      changed = true;
    }
    b = e + 1;
  }
  if (changed && ierr == 0) {
    message_box("输入的数据太大，输入数据文件不能保存！", "错误！");
    ++ierr;
  }
}

// ------------------------------------------------------------------ preview

void rectangle_preview(int b, int h) {
  IGrSelect(3, 1003);
  BPUTFIG1(1, 4, b, h, 0);
}

Detailing detailing_of(int h) {
  if (h <= 300) return {200.0f, 150.0f, 6};
  if (h <= 500) return {300.0f, 200.0f, 6};
  if (h <= 800) return {350.0f, 250.0f, 6};
  return {400.0f, 300.0f, 8};
}

}  // namespace zoq

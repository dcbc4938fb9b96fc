#include "book/texlabels.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdlib>

namespace zoq {

namespace {

// Half the width of a thick line of the books (\thicklines, 0.8 pt).
constexpr double kHalfLine = 0.4;
// The white ground round a label's letters.
constexpr double kGround = 0.5;
// The books' text: \zihao{5}, 10.5 pt, where Latin Modern's metrics are for 10 pt.
constexpr double kSize = 1.05;

struct Letter {
  char c;
  double advance, above, below;  // Latin Modern Roman at 10 pt
};

const Letter* letter(char c) {
  static const Letter letters[] = {
      {' ', 3.333, 0, 0},     {'B', 7.083, 6.833, 0}, {'H', 7.5, 6.833, 0},   {'M', 9.167, 6.833, 0}, {'b', 5.556, 6.944, 0},
      {'c', 4.444, 4.306, 0}, {'x', 5.278, 4.306, 0}, {'y', 5.278, 4.306, 1.944},
  };
  for (const Letter& l : letters) {
    if (l.c == c) return &l;
  }
  return nullptr;
}

bool meet(const PictureBox& a, const PictureBox& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

}  // namespace

PictureBox line_box(int x, int y, int dx, int dy, int length) {
  const double x2 = x + dx * length, y2 = y + dy * length;
  return {std::min<double>(x, x2) - kHalfLine, std::min<double>(y, y2) - kHalfLine,
          std::max<double>(x, x2) + kHalfLine, std::max<double>(y, y2) + kHalfLine};
}

PictureBox line_box(int x, int y, const char* direction, int length) {
  int dx = 0, dy = 0;
  std::sscanf(direction, "%d,%d", &dx, &dy);
  return line_box(x, y, dx, dy, length);
}

// The zigzag of a break line runs from 5 units before the middle of its line to 11
// beyond it (WAVELINE), past the line's ends where the line is shorter than that.
PictureBox upright_break_box(int x, int y1, int y2) {
  const int n = y1 + (y2 - y1) / 2 - 3;
  return {x - 9.0, std::min(y1 - 5.0, n - 5.0), x + 10.0, std::max(y2 + 5.0, n + 11.0)};
}

PictureBox level_break_box(int x1, int x2, int y) {
  const int m = x1 + (x2 - x1) / 2 - 3;
  return {std::min(x1 - 5.0, m - 5.0), y - 9.0, std::max(x2 + 5.0, m + 11.0), y + 9.0};
}

PictureBox dot_box(double x, double y, double d) { return {x - d / 2.0, y - d / 2.0, x + d / 2.0, y + d / 2.0}; }

PictureBox arrow_head_box(int x, int y, int dx, int dy) {
  // The heads of the books' vectors are some 5 pt long and 2.5 pt across.
  constexpr double kAlong = 5.0, kHalf = 1.25;
  const double bx = x - dx * kAlong, by = y - dy * kAlong;
  return {std::min<double>(x, bx) - (dx == 0 ? kHalf : 0), std::min<double>(y, by) - (dy == 0 ? kHalf : 0),
          std::max<double>(x, bx) + (dx == 0 ? kHalf : 0), std::max<double>(y, by) + (dy == 0 ? kHalf : 0)};
}

PictureBox label_box(std::string_view text, int x, int y) {
  double width = 0, above = 0, below = 0;
  for (char c : text) {
    const Letter* l = letter(c);
    const Letter digit{'0', 5.0, 6.444, 0};
    if (l == nullptr) l = &digit;
    width += l->advance;
    above = std::max(above, l->above);
    below = std::max(below, l->below);
  }
  return {static_cast<double>(x), y - below * kSize, x + width * kSize, y + above * kSize};
}

PictureBox ground_box(std::string_view text, int x, int y) {
  const size_t first = std::min(text.find_first_not_of(' '), text.size());
  const PictureBox b = label_box(text.substr(first), x, y);
  const double blanks = static_cast<double>(first) * letter(' ')->advance * kSize;
  return {b.x0 + blanks - kGround, b.y0 - kGround, b.x1 + blanks + kGround, b.y1 + kGround};
}

namespace {

// Whether the label put at (px, py) keeps within the frame, widened to hold the place
// (x, y) asked for (which a picture may set beyond it), and its ground meets none of
// the drawing.
bool clear_at(std::string_view text, int x, int y, int px, int py, const std::vector<PictureBox>& drawing,
              const PictureBox& frame) {
  const PictureBox asked = label_box(text, x, y);
  const PictureBox room{std::min(frame.x0, asked.x0), std::min(frame.y0, asked.y0), std::max(frame.x1, asked.x1),
                        std::max(frame.y1, asked.y1)};
  const PictureBox g = ground_box(text, px, py);
  const PictureBox b{g.x0 + kGround, g.y0 + kGround, g.x1 - kGround, g.y1 - kGround};
  if (b.x0 < room.x0 || b.y0 < room.y0 || b.x1 > room.x1 || b.y1 > room.y1) return false;
  return std::none_of(drawing.begin(), drawing.end(), [&](const PictureBox& d) { return meet(g, d); });
}

}  // namespace

std::vector<PictureBox> circle_boxes(double x, double y, double diameter) {
  constexpr double kPi = 3.14159265358979;
  std::vector<PictureBox> out;
  const double r = diameter / 2;
  for (int k = 0; k < 72; ++k) {
    const double a0 = k * kPi / 36, a1 = (k + 1) * kPi / 36;
    const double x0 = x + r * std::cos(a0), y0 = y + r * std::sin(a0);
    const double x1 = x + r * std::cos(a1), y1 = y + r * std::sin(a1);
    out.push_back({std::min(x0, x1) - kHalfLine, std::min(y0, y1) - kHalfLine, std::max(x0, x1) + kHalfLine,
                   std::max(y0, y1) + kHalfLine});
  }
  return out;
}

LabelPlace clear_along(std::string_view text, int x, int y, int dx, int dy, const std::vector<PictureBox>& drawing,
                       const PictureBox& frame) {
  constexpr int kReach = 60;
  for (int k = 0; k <= kReach; ++k) {
    if (clear_at(text, x, y, x + k * dx, y + k * dy, drawing, frame)) return {x + k * dx, y + k * dy};
  }
  return {x, y};
}

LabelPlace clear_place(std::string_view text, int x, int y, const std::vector<PictureBox>& drawing,
                       const PictureBox& frame) {
  constexpr int kReach = 40;
  auto clear = [&](int px, int py) { return clear_at(text, x, y, px, py, drawing, frame); };
  struct Step {
    int dx, dy;
  };
  std::vector<Step> steps;
  for (int dy = -kReach; dy <= kReach; ++dy) {
    for (int dx = -kReach; dx <= kReach; ++dx) {
      if (dx * dx + dy * dy <= kReach * kReach) steps.push_back({dx, dy});
    }
  }
  // Nearest first; at one distance the lower, then the further left.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const Step& a, const Step& b) { return a.dx * a.dx + a.dy * a.dy < b.dx * b.dx + b.dy * b.dy; });
  for (const Step& st : steps) {
    if (clear(x + st.dx, y + st.dy)) return {x + st.dx, y + st.dy};
  }
  return {x, y};
}

}  // namespace zoq

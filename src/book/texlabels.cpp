#include "book/texlabels.h"

#include <algorithm>
#include <cstdio>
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

PictureBox upright_break_box(int x, int y1, int y2) { return {x - 9.0, y1 - 5.0, x + 10.0, y2 + 5.0}; }

PictureBox level_break_box(int x1, int x2, int y) { return {x1 - 5.0, y - 9.0, x2 + 5.0, y + 9.0}; }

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

LabelPlace clear_place(std::string_view text, int x, int y, const std::vector<PictureBox>& drawing,
                       const PictureBox& frame) {
  constexpr int kReach = 40;
  // The frame holds the place asked for, which a picture may set beyond it.
  const PictureBox asked = label_box(text, x, y);
  const PictureBox room{std::min(frame.x0, asked.x0), std::min(frame.y0, asked.y0), std::max(frame.x1, asked.x1),
                        std::max(frame.y1, asked.y1)};
  auto clear = [&](int px, int py) {
    PictureBox b = label_box(text, px, py);
    if (b.x0 < room.x0 || b.y0 < room.y0 || b.x1 > room.x1 || b.y1 > room.y1) return false;
    b = {b.x0 - kGround, b.y0 - kGround, b.x1 + kGround, b.y1 + kGround};
    return std::none_of(drawing.begin(), drawing.end(), [&](const PictureBox& d) { return meet(b, d); });
  };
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

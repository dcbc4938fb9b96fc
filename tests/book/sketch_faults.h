#pragma once
// What a reader of a typeset picture of the books finds wrong beside its labels' faults
// (book_picture.h), one line a fault: a line of negative length, a size on another size,
// two bars run into one, anything beyond the box the picture declares (half a point
// of pen or ground let be).
#include <cstdio>
#include <string>
#include <vector>

#include "book/book_picture.h"

namespace zoq::test::book_picture {

struct Frame {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

inline std::vector<std::string> sketch_faults(const std::string& book, const Frame& box) {
  std::vector<std::string> faults;
  size_t from = 0;
  while ((from = book.find("\\line(", from)) != std::string::npos) {
    const size_t close = book.find("){", from);
    int length = 0;
    if (close != std::string::npos && std::sscanf(book.c_str() + close + 2, "%d", &length) == 1 && length < 0) {
      faults.push_back("a line of negative length: " + book.substr(from, book.find('\n', from) - from));
    }
    from = close == std::string::npos ? book.size() : close;
  }
  for (const Picture& p : pictures_of(book)) {
    for (std::string& f : label_faults(p)) faults.push_back(std::move(f));
    for (std::string& f : merged_bars(p)) faults.push_back(std::move(f));
    for (size_t i = 0; i < p.labels.size(); ++i) {
      for (size_t j = i + 1; j < p.labels.size(); ++j) {
        if (meet(p.labels[i].ground, p.labels[j].ground)) {
          faults.push_back("the sizes \"" + p.labels[i].text + "\" and \"" + p.labels[j].text + "\" meet");
        }
      }
    }
    auto beyond = [&](const Box& b) {
      return b.x0 < box.x0 - 0.5 || b.y0 < box.y0 - 0.5 || b.x1 > box.x1 + 0.5 || b.y1 > box.y1 + 0.5;
    };
    for (const Line& l : p.lines) {
      if (beyond(box_of(l))) faults.push_back("the line from " + detail::at(l.x0, l.y0) + " beyond the box");
    }
    for (const Dot& d : p.dots) {
      if (beyond({d.x - d.d / 2, d.y - d.d / 2, d.x + d.d / 2, d.y + d.d / 2})) {
        faults.push_back("the bar at " + detail::at(d.x, d.y) + " beyond the box");
      }
    }
    for (const Label& l : p.labels) {
      if (beyond(l.ground)) faults.push_back("the size \"" + l.text + "\" beyond the box");
    }
  }
  return faults;
}

}  // namespace zoq::test::book_picture

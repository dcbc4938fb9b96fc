#pragma once
// What the tests of the biaxial designs 212 and 220 share: the bars that a line names,
// the last arrangement that a brief report says carries N, and a walk over every
// arrangement of every section of the column bar-layout table that the designs' search
// can give.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "columns/biaxial_search.h"
#include "columns/rectangle_capacity.h"
#include "kernel/bank.h"
#include "kernel/barlayout.h"

namespace zoq::test {

// The bars of a result line or of a line of the check: "10根16mm", "24根40mm".
struct NamedBars {
  int count = 0, d = 0;
  bool operator==(const NamedBars&) const = default;
};
inline NamedBars named(const std::string& text) {
  NamedBars n;
  const std::size_t at = text.find("根");
  if (at == std::string::npos || std::sscanf(text.c_str(), "%d", &n.count) != 1) return {};
  if (std::sscanf(text.c_str() + at + std::string("根").size(), "%d", &n.d) != 1) return {};
  return n;
}

// The last arrangement that the brief report says carries N (" 24根40mm As= … 满足").
inline NamedBars last_carrying(const std::vector<std::string>& brief) {
  NamedBars n;
  for (const std::string& l : brief) {
    if (l.find(" As=") == std::string::npos || l.size() < 7 || l.compare(l.size() - 7, 7, " 满足") != 0) continue;
    if (l.find("根") == std::string::npos) continue;
    n = named(l.substr(1));
  }
  return n;
}

// Every section of the bar-layout table and every arrangement index that the search can
// give it (from the start index of the minimum ratios, none given, up to the top, within
// 5 % of b h): visit(key, b, h, index, the stored arrangements with the least bar dmin(b)).
// The count of the visits.
template <class Dmin, class Visit>
int for_each_stored_arrangement(const RecordStore& bank, Dmin dmin, Visit visit) {
  std::vector<std::int32_t> tab(kBarLayoutWords);
  PUTPJBSE(tab);
  int visits = 0;
  for (int row = 0; row < kBarLayoutRows; ++row) {
    const int key = tab[static_cast<std::size_t>(5 * row)];
    const int b = key / 1000, h = 10 * (key % 1000);
    const std::vector<RectangleBars> ladder = stored_arrangements(bank, key, b, h, dmin(b));
    float rho = 0.0f;
    const int start =
        std::max(BCHECKPR(KFDMXNR(bank, key), float(b), float(h), rho, KFDND1(bank, key)), CEKPSIDE(float(b), float(h)));
    for (int i = start; i <= static_cast<int>(ladder.size()); ++i) {
      if (total_area(ladder[static_cast<std::size_t>(i - 1)]) > 0.05f * float(b) * float(h)) break;
      visit(key, b, h, i, ladder);
      ++visits;
    }
  }
  return visits;
}

}  // namespace zoq::test

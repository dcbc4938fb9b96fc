#pragma once
// Bars spaced evenly on a circle: how many the circle takes, and the smallest listed
// bar that gives the area wanted per bar. Used by the circular branch of module 201
// and by the circular and annular column designs; each caller owns its bar tables.
#include <span>

namespace zoq {

// The bars of the circle of diameter D − 2c (D the outer diameter, c the distance of
// the bar centres from the surface; the callers pass 40 whatever the cover): no more
// than 200 mm apart, at least 6: max(6, trunc((D − 2c) × π / 200 + 1)), π = 3.1415925.
int IFDNBAR(int d, float c);

// The bars of a circular column: `count`, but at least 8 (GB 50010 9.3.1: 圆柱中纵向钢筋
// 不宜少于8根，不应少于6根); where it is fewer, a line in both files says so.
int at_least_eight_bars(int count);

// The bars of a circular column of diameter D: those of the circle (IFDNBAR, bar centres
// 40 mm in), at least 8.
int circular_column_bars(int d);

// The bar of the tables (diameters and areas of one bar, ascending) whose area is the
// first not below `as`, the area wanted per bar: d and the provided area As = n × its
// area. While no listed bar is large enough, n is raised by 2 and `as` scaled so that
// the total stays. An area that is not a finite number of 0 or more, and a search that
// reaches 1000 bars, write a brief-report line and give false; d and As are then 0.
bool FDASD1T(int& n, float& as, int& d, float& area_provided, std::span<const int> diameters,
             std::span<const float> areas);

}  // namespace zoq

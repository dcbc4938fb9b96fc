#pragma once
// The search for the standard bar arrangement of a rectangular column under biaxial
// bending: the start indexes (`BCHECKPR` by the required overall ratio, `CEKPSIDE` by
// the bars of one side), the walk over the arrangements of the section from the top
// down (`SSCPJR`), and the bars of an index (`FINDDR`).
//
// Arrangement index of a section (the "nod" of the book): 1 ... M1 the first
// arrangement, N1 bars of the diameter DIA(i) = 12, 14, 16, 18, 20, 22, 25, 28, 32, 36,
// 40 mm; M1 + 1 the second arrangement (bars of D2, one more on each face) where the
// section has one. The steel area grows with the index.
#include <vector>

#include "columns/biaxial_data.h"
#include "columns/rectangle_capacity.h"
#include "kernel/bank.h"

namespace zoq {

// The capacity database as the search asks it, arrangement by arrangement (GETMXYR with
// its trace off); the tests put a fake one in its place.
class CapacityLookup {
 public:
  virtual ~CapacityLookup() = default;
  virtual void lookup(const CapacityQuery& q, CapacityAnswer& a) const;
};

// The bar diameter of index i of the first arrangement (1 ... 11), mm.
int arrangement_diameter(int index);

// The first index whose total steel area reaches rho per cent of b h: the area of the
// section's row of the steel-area table (or, for a section without a row, n1 bars of the
// diameter of the index). On success rho becomes that area over b h (a fraction). No
// index up to m1 reaching it gives 1.
int BCHECKPR(int m1, float b, float h, float& rho, int n1);

// The first index whose bars on one side (by the band of b) reach 0.2 % of b h; 1 when
// none does.
int CEKPSIDE(float b, float h);

// The bars of an index: count and diameter of the first arrangement, or of the second
// (an index above M1, or layout 2 given).
struct Bars {
  int layout = 1;
  int d = 0;
  int count = 0;
};
Bars FINDDR(const RecordStore& bank, int index, int key, int layout, int d);

// The bars of the second arrangement as the capacity tables and the checks lay it (one bar
// more on each face than the first: N1 + 4); 0 where the section has none.
int second_arrangement_count(const RecordStore& bank, int key);

// One search, owned by its caller: what the caller gives, and the answer.
struct ArrangementSearch {
  int column = 1;       // the column number of the lines
  int combination = 1;  // the combination number of the lines
  int kss = 3;          // steel class of the database
  int key = 0;          // b*1000 + h/10
  int start = 1;        // start index
  float grade = 25.0f;  // concrete grade
  float alpha = 0.0f;   // direction of the moment, arctan(|My| / |Mx|), radians
  float b = 0.0f;
  float h = 0.0f;
  float n = 0.0f;       // axial ratio
  float mx = 0.0f;      // kN·m
  float my = 0.0f;
  int mark = 12;             // the largest diameter so far (in and out)
  float shortfall = 1.0e8f;  // Ms − Rr of the answer when it raised the mark
  // The answer: layout, diameter and count; err 0 found, 1 no arrangement (d = 99 when
  // the top one is too weak), 2 the database lacks the data of an arrangement.
  int layout = 1;
  int d = 0;
  int count = 0;
  int index = 0;  // the arrangement index of the answer
  int err = 0;
  // The index and layout of the last lookup (the one that found no data, on err 2).
  int tried = 0;
  int layout_tried = 1;
  // err 1 because the database refused a lookup (a section or arrangement that the
  // steel class does not hold, a grade outside C25-C50): its line is written, and the
  // section is not shown too small.
  bool refused = false;
};

// The walk from the top index down to the start index: the answer is the smallest index
// from which every arrangement up to the top resists Ms = √(Mx² + My²) along the
// direction α (0.99 times the radius of the load contour). Writes its lines to the
// brief report and the book.
void SSCPJR(const RecordStore& bank, const CapacityLookup& database, ArrangementSearch& s);

// The stored arrangements of a section as bars on its faces, for the check by GB 50010
// 6.2.21: entry i − 1 for the index i = 1 … top. The first arrangement is N1 bars of
// DIA(i), but not below dmin (the least bar that the design gives), with the kernel's count
// of bars on each face; the second N2 bars of D2 with one bar more on each face: the bars
// as the capacity database lays them.
std::vector<RectangleBars> stored_arrangements(const RecordStore& bank, int key, int b, int h, int dmin);

// The stored arrangements of a section as the cover of GB 50010 8.2.1-1 and the clear
// spacing of 9.3.1-1 let a design take them, the bars' centres a from the faces: a bar
// fits where a − d/2 ≥ d and its arrangement keeps 50 mm in the clear on every face as
// placed (columns/rectangle_capacity.h). First the first arrangements whose bars fit, in
// their order; then, the fewest bars first (of a count the lightest
// first), the second arrangement where its bars fit and more bars of each bar that fits,
// one more on each face at a time while both faces keep their bars 50 mm apart in the
// clear (9.3.1), heavier than those and within 5 % (more bars of a thinner bar in place of
// thicker ones); last the stored ones
// whose bars do not fit and give more steel than any of those, the thinner first, which a
// design takes only where none before them carries the load (and then says so, with the a
// they need or the spacing they keep).
struct CoverLadder {
  std::vector<RectangleBars> bars;
  std::vector<int> layout;          // of each entry: 1 the first arrangement (and its bars
                                    // more on each face), 2 the second
  std::vector<std::size_t> stored;  // the entry of each stored arrangement (i − 1 for the
                                    // index i); of one that does not fit, the entry after
                                    // the first arrangements that fit
  std::size_t first_fitting = 0;    // the entries of the first arrangement that fit: the
                                    // first ones of the ladder
  std::size_t fitting = 0;          // the entries whose bars fit: the first ones
};
CoverLadder cover_ladder(const std::vector<RectangleBars>& stored, int m1, int b, int h, int a);

}  // namespace zoq

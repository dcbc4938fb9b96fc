#pragma once
// The tables of the biaxial capacity database: for each steel class the fitted uniaxial
// capacities Mx0, My0 of the standard rectangular sections (the sections of the column
// bar-layout table) and the exponents of their load contours
//   (Mx / Mx0)^β + (My / My0)^β = 1.
// The tables are compiled in (columns/data/biaxial_data_c12.cpp, _c3.cpp, _c4.cpp), one data
// source per steel class, all in the one format below; nothing is read at run time.
//
// Steel classes: 1 and 2 for bars of grade 300 and 335 (fy 300 N/mm², one set of data),
// 3 for grade 400 (fy 360), 4 for grade 500 (fy 435).
//
// Which sections a class holds is a list of its own (`biaxial_keys`); a listed section
// whose entry or row is not in the tables yet is "no data", never a neighbour's value.
#include <array>
#include <span>

namespace zoq {

// A capacity fitted in the axial ratio n = N / (fc b h): a0 + a1 n + a2 n², kN·m (or
// kN·m per mm of bar diameter), single precision as the fits were written.
struct Quadratic {
  float a0 = 0.0f;
  float a1 = 0.0f;
  float a2 = 0.0f;
};

// The first standard arrangement of a section (N1 bars of one diameter d, chosen by the
// arrangement index): Mx0 = XA + d·XB, My0 = YA + d·YB, the constant parts XA, YA and
// the parts per mm of diameter XB, YB fitted at C25 (…2) and at C50 (…5). Mx0 is the
// capacity in the plane of the depth h, My0 in the plane of the width b.
struct Layout1Entry {
  int key = 0;  // b*1000 + h/10
  Quadratic xa2, xb2, xa5, xb5, ya2, yb2, ya5, yb5;
  bool no_c25 = false;  // only the C50 quadratics are given
};

// The second, denser arrangement (its own count and diameter): the capacities
// themselves at C25 and C50.
struct Layout2Entry {
  int key = 0;
  Quadratic rmx2, rmy2, rmx5, rmy5;
};

// The exponents of one arrangement at one anchor grade, at n = 0.0, 0.1, ..., 1.0. A row
// of zeros holds no data (an exponent is never below 1.0).
using ExponentRow = std::array<float, 11>;
inline bool has_data(const ExponentRow& row) { return row[0] != 0.0f; }

// The exponent table of a section: the rows of arrangements 1 ... m of the first
// arrangement, C25 then C50 for each (rows[2(i-1)] and rows[2(i-1)+1] for index i), and
// the two rows of the second arrangement (index m + 1) where the section has them. m is
// the section's highest arrangement index of the bar-layout table (KFDMXNR).
struct ExponentTable {
  int key = 0;
  int m = 0;
  std::span<const ExponentRow> rows;
  const ExponentRow* layout2 = nullptr;  // two rows, C25 and C50; nullptr: none given
};

// The tables of one steel class, each looked up by exact match of the key.
struct BiaxialTables {
  std::span<const Layout1Entry> layout1;
  std::span<const Layout2Entry> layout2;
  std::span<const ExponentTable> exponents;
};

// The compiled tables of steel classes 1-2, 3 and 4.
const BiaxialTables& biaxial_tables_c12();
const BiaxialTables& biaxial_tables_c3();
const BiaxialTables& biaxial_tables_c4();

// The sections that a steel class holds, as lists of keys. `awaited` lists name the
// sections that the class holds but whose fits the database did not print (their entries
// are generated; a table without the entry answers "no data" for it); the other lists are
// those of the database.
struct BiaxialKeys {
  std::span<const int> layout1;          // first arrangement
  std::span<const int> refused;          // first arrangement, refused by name
  std::span<const int> layout2;          // second arrangement
  std::span<const int> layout2_awaited;  // second arrangement, fits not printed
  std::span<const int> exponents;        // sections with an exponent table
  std::span<const int> exponents_awaited;
  std::span<const int> layout2_rows;     // sections with exponent rows of the second arrangement
  std::span<const int> layout2_rows_awaited;
};
// Steel class 1 or 2, 3 or 4.
const BiaxialKeys& biaxial_keys(int steel_class);

// The tables that the lookups read for a steel class (1-2, 3, 4): the compiled ones, or
// those a test has put in their place.
const BiaxialTables& biaxial_tables(int steel_class);

// For the tests of the searches: puts a small table of the test's own in the place of a
// class's compiled tables while the object lives (classes 1 and 2 share theirs).
class BiaxialTablesOverride {
 public:
  BiaxialTablesOverride(int steel_class, const BiaxialTables& tables);
  ~BiaxialTablesOverride();
  BiaxialTablesOverride(const BiaxialTablesOverride&) = delete;
  BiaxialTablesOverride& operator=(const BiaxialTablesOverride&) = delete;

 private:
  int slot_;
  const BiaxialTables* previous_;
};

}  // namespace zoq

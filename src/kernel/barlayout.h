#pragma once
// The column bar-layout table: for 159 rectangular column sections b x h the standard
// arrangements of longitudinal bars along the faces. RPJBASE builds it at start-up as
// record (1, 12) of the data bank; after the start-up's LDRECD(1, 12) it stays resident
// and the lookups below read it there, row by row in the stored order.
//
// A row is five words: the section key b*1000 + h/10; N1*100 + M1 (the bar count of the
// first arrangement and the highest position it may use in the biaxial design's list of
// bar diameters, positions 6 to 11 being 22, 25, 28, 32, 36 and 40 mm); N2*100 + D2 (the
// count and diameter of the second arrangement, 0 when there is none); 0; the largest
// steel ratio in percent that the program can give the section, a REAL kept by its bit
// pattern.
//
// While the table is not resident (the bank could not be built) every key counts as one
// that is not in the table.
#include <cstdint>
#include <span>

#include "kernel/bank.h"

namespace zoq {

inline constexpr int kBarLayoutRows = 159;
inline constexpr int kBarLayoutWords = 5 * kBarLayoutRows;

// The section key of b x h (mm): b*1000 + h/10, h/10 truncated (455 mm gives the key of
// 450 mm). A circular section of diameter D is looked up as the key D/10.
// Formed in 64 bits: a typed size of millions of millimetres gives -1, which no row of the
// table holds, instead of a key that wrapped round to some other section.
inline int column_key(int b, int h) {
  const long long key = 1000LL * b + h / 10;
  return key > 2147483647LL || key < -2147483647LL ? -1 : static_cast<int>(key);
}

// Writes the 795 words of the table into TAB(1) to TAB(795) (words beyond a shorter run
// are not written).
void PUTPJBSE(std::span<std::int32_t> tab);

// Builds record (1, 12): ALLOCV(1, 12, 1000), the table into the resident copy,
// PUTREC(1, 12, 795, append position), SWRECD(1, 12).
void RPJBASE(RecordStore& bank);

// N1 of the section; for a key that is not in the table the fallback count
// 2*class(b) + 2*class(h) - 4 (b = KEY/1000, h = 10*(KEY - 1000*b)).
int KFDND1(const RecordStore& bank, int key);
// M1 of the section; 0 when the key is not in the table.
int KFDMXNR(const RecordStore& bank, int key);
// N2 of the section (0 without a second arrangement); 0 when the key is not in the table.
int KFDND2(const RecordStore& bank, int key);
// D2 of the section (0 without a second arrangement); 12 when the key is not in the table.
int KFDDIM2(const RecordStore& bank, int key);
// The largest steel ratio of the section in percent; 0.0 when the key is not in the table.
float GETPJLR(const RecordStore& bank, int key);
// 2 when the key is in the table (or in record (1, 13) when that record is resident),
// else 0.
int KFDSORT(const RecordStore& bank, int key);

}  // namespace zoq

#include "kernel/barlayout.h"

#include <bit>

namespace zoq {
namespace {

struct Row {
  int b, h;      // section, mm
  int n1m1;      // N1*100 + M1
  int n2d2;      // N2*100 + D2
  float ratio;   // largest steel ratio, %
};

// The rows in their stored order. The ratio is mostly the larger of the two
// arrangements' steel ratios (N1 bars of the diameter at position M1, or N2 bars of D2,
// over b*h); rows 1, 20, 37, 70, 79, 82, 90 and 142 carry other values, kept as they
// stand. Rows 77 (750 x 800) and 78 (800 x 800) have no tabulated ratio; they take the
// larger arrangement's ratio like their neighbours: 20 bars of 40 mm, 25133 mm2, over
// b*h gives 4.19 and 3.93.
constexpr Row kRows[kBarLayoutRows] = {
    // rows 1 to 12, b = 250
    {250, 250, 407, 0, 2.62f},
    {250, 300, 607, 0, 3.93f},
    {250, 350, 607, 0, 3.37f},
    {250, 400, 607, 0, 2.95f},
    {250, 450, 807, 0, 3.49f},
    {250, 500, 807, 0, 3.14f},
    {250, 550, 807, 0, 2.86f},
    {250, 600, 807, 0, 2.62f},
    {250, 650, 1007, 0, 3.02f},
    {250, 700, 1007, 0, 2.80f},
    {250, 750, 1007, 0, 2.62f},
    {250, 800, 1007, 0, 2.45f},
    // rows 13 to 23, b = 300
    {300, 300, 807, 0, 4.36f},
    {300, 350, 808, 0, 4.69f},
    {300, 400, 808, 1225, 4.91f},
    {300, 450, 1008, 0, 4.56f},
    {300, 500, 1008, 1425, 4.58f},
    {300, 550, 1009, 0, 4.87f},
    {300, 600, 1009, 1428, 4.79f},
    {300, 650, 1209, 0, 4.96f},
    {300, 700, 1209, 0, 4.60f},
    {300, 750, 1209, 0, 4.29f},
    {300, 800, 1209, 0, 4.02f},
    // rows 24 to 33, b = 350
    {350, 350, 808, 1225, 4.81f},
    {350, 400, 809, 0, 4.60f},
    {350, 450, 1008, 1425, 4.36f},
    {350, 500, 1009, 1428, 4.93f},
    {350, 550, 1009, 1428, 4.48f},
    {350, 600, 1010, 0, 4.85f},
    {350, 650, 1209, 0, 4.24f},
    {350, 700, 1210, 0, 4.99f},
    {350, 750, 1210, 1632, 4.90f},
    {350, 800, 1210, 1632, 4.60f},
    // rows 34 to 42, b = 400
    {400, 400, 809, 1228, 4.62f},
    {400, 450, 1009, 1428, 4.79f},
    {400, 500, 1009, 1428, 4.31f},
    {400, 550, 1009, 0, 4.63f},
    {400, 600, 1009, 1432, 4.69f},
    {400, 650, 1210, 0, 4.70f},
    {400, 700, 1210, 0, 4.36f},
    {400, 750, 1210, 0, 4.07f},
    {400, 800, 1211, 0, 4.71f},
    // rows 43 to 50, b = 450
    {450, 450, 1209, 0, 4.77f},
    {450, 500, 1209, 0, 4.29f},
    {450, 550, 1210, 0, 4.94f},
    {450, 600, 1210, 1632, 4.77f},
    {450, 650, 1410, 0, 4.87f},
    {450, 700, 1410, 0, 4.52f},
    {450, 750, 1410, 0, 4.22f},
    {450, 800, 1411, 0, 4.89f},
    // rows 51 to 57, b = 500
    {500, 500, 1210, 0, 4.89f},
    {500, 550, 1210, 1632, 4.68f},
    {500, 600, 1210, 1632, 4.29f},
    {500, 650, 1410, 0, 4.38f},
    {500, 700, 1410, 0, 4.07f},
    {500, 750, 1411, 0, 4.69f},
    {500, 800, 1411, 0, 4.40f},
    // rows 58 to 63, b = 550
    {550, 550, 1211, 0, 4.99f},
    {550, 600, 1211, 1636, 4.94f},
    {550, 650, 1411, 0, 4.92f},
    {550, 700, 1411, 0, 4.57f},
    {550, 750, 1411, 0, 4.26f},
    {550, 800, 1411, 0, 4.00f},
    // rows 64 to 68, b = 600
    {600, 600, 1211, 1636, 4.52f},
    {600, 650, 1411, 0, 4.51f},
    {600, 700, 1411, 0, 4.19f},
    {600, 750, 1411, 0, 3.91f},
    {600, 800, 1411, 1840, 4.71f},
    // rows 69 to 72, b = 650
    {650, 650, 1611, 0, 4.76f},
    {650, 700, 1611, 0, 3.93f},
    {650, 750, 1611, 0, 4.12f},
    {650, 800, 1611, 2040, 4.83f},
    // rows 73 to 75, b = 700
    {700, 700, 1611, 0, 4.10f},
    {700, 750, 1611, 2040, 4.79f},
    {700, 800, 1611, 2040, 4.49f},
    // rows 76 to 77, b = 750
    {750, 750, 1611, 2040, 4.47f},
    {750, 800, 1611, 2040, 4.19f},
    // row 78, b = 800
    {800, 800, 1611, 2040, 3.93f},
    // row 79, b = 850
    {850, 850, 2011, 2040, 4.17f},
    // row 80, b = 900
    {900, 900, 2011, 2440, 3.72f},
    // row 81, b = 950
    {950, 950, 2011, 2440, 3.34f},
    // rows 82 to 90, b = 200
    {200, 400, 606, 0, 3.68f},
    {200, 450, 806, 0, 3.38f},
    {200, 500, 807, 0, 3.93f},
    {200, 550, 807, 0, 3.57f},
    {200, 600, 807, 0, 3.27f},
    {200, 650, 1007, 0, 3.78f},
    {200, 700, 1007, 0, 3.51f},
    {200, 750, 1007, 0, 3.27f},
    {200, 800, 1007, 0, 3.27f},
    // rows 91 to 93, b = 300
    {300, 850, 1409, 0, 4.42f},
    {300, 900, 1409, 0, 4.17f},
    {300, 950, 1410, 0, 5.00f},
    // rows 94 to 95, b = 400
    {400, 850, 1410, 0, 4.19f},
    {400, 900, 1411, 0, 4.89f},
    // row 96, b = 700
    {700, 900, 1811, 2240, 4.39f},
    // row 97, b = 800
    {800, 1000, 1811, 2240, 3.46f},
    // row 98, b = 900
    {900, 1000, 2011, 2440, 3.35f},
    // row 99, b = 800
    {800, 950, 1811, 2240, 3.64f},
    // rows 100 to 105, b = 500
    {500, 900, 1611, 0, 4.47f},
    {500, 1000, 1611, 0, 4.02f},
    {500, 1100, 1811, 0, 4.11f},
    {500, 1200, 1811, 2240, 4.61f},
    {500, 1300, 2011, 2440, 4.64f},
    {500, 1400, 2011, 2440, 4.31f},
    // rows 106 to 111, b = 600
    {600, 900, 1611, 2040, 4.65f},
    {600, 1000, 1611, 2040, 4.19f},
    {600, 1100, 1811, 2240, 4.19f},
    {600, 1200, 1811, 2240, 3.84f},
    {600, 1300, 2011, 2440, 3.87f},
    {600, 1400, 2011, 2440, 3.59f},
    // rows 112 to 116, b = 700
    {700, 1000, 1811, 2240, 3.95f},
    {700, 1100, 2011, 2440, 3.92f},
    {700, 1200, 2011, 2440, 3.59f},
    {700, 1300, 2211, 2640, 3.59f},
    {700, 1400, 2211, 2640, 3.33f},
    // row 117, b = 800
    {800, 1200, 2011, 2440, 3.14f},
    // rows 118 to 119, b = 200
    {200, 850, 1207, 0, 3.46f},
    {200, 900, 1207, 0, 3.27f},
    // rows 120 to 121, b = 250
    {250, 850, 1207, 0, 2.77f},
    {250, 900, 1207, 0, 2.62f},
    // rows 122 to 125, b = 200
    {200, 200, 406, 0, 3.80f},
    {200, 250, 407, 0, 3.93f},
    {200, 300, 606, 0, 3.80f},
    {200, 350, 606, 0, 3.26f},
    // rows 126 to 128, b = 300
    {300, 1000, 1410, 0, 4.75f},
    {300, 1100, 1610, 0, 4.94f},
    {300, 1200, 1610, 0, 4.52f},
    // rows 129 to 134, b = 350
    {350, 850, 1410, 0, 4.79f},
    {350, 900, 1410, 0, 4.52f},
    {350, 950, 1410, 0, 4.29f},
    {350, 1000, 1410, 0, 4.07f},
    {350, 1100, 1610, 0, 4.23f},
    {350, 1200, 1611, 0, 4.79f},
    // rows 135 to 140, b = 400
    {400, 950, 1411, 0, 4.63f},
    {400, 1000, 1411, 0, 4.40f},
    {400, 1100, 1611, 0, 4.57f},
    {400, 1200, 1611, 0, 4.19f},
    {400, 1300, 1811, 0, 4.35f},
    {400, 1400, 1811, 2240, 4.94f},
    // rows 141 to 144, b = 450
    {450, 850, 1610, 0, 4.26f},
    {450, 900, 1611, 0, 4.92f},
    {450, 950, 1611, 0, 4.70f},
    {450, 1000, 1611, 0, 4.47f},
    // rows 145 to 146, b = 900
    {900, 1100, 2211, 2640, 3.30f},
    {900, 1200, 2211, 2640, 3.03f},
    // rows 147 to 148, b = 1000
    {1000, 1000, 2011, 2440, 3.02f},
    {1000, 1100, 2211, 2640, 2.97f},
    // row 149, b = 1100
    {1100, 1100, 2411, 2840, 2.91f},
    // row 150, b = 1000
    {1000, 1200, 2211, 2640, 2.72f},
    // row 151, b = 1200
    {1200, 1200, 2411, 2840, 2.44f},
    // rows 152 to 155, b = 800
    {800, 900, 1811, 2240, 3.84f},
    {800, 1100, 2011, 2440, 3.43f},
    {800, 1300, 2211, 2640, 3.14f},
    {800, 1400, 2211, 0, 2.47f},
    // row 156, b = 1300
    {1300, 1300, 2811, 0, 2.08f},
    // row 157, b = 1400
    {1400, 1400, 2811, 0, 1.80f},
    // row 158, b = 1500
    {1500, 1500, 3211, 0, 1.79f},
    // row 159, b = 1600
    {1600, 1600, 3211, 0, 1.57f},
};

// The search of the resident table: the row whose key equals KEY, or nothing.
std::span<const std::int32_t> SORTPJLR(const RecordStore& bank, int key) {
  int x = bank.IGETDR(1, 3, 12);
  if (x <= 0) return {};
  std::span<const std::int32_t> tab = bank.words(x, kBarLayoutWords);
  if (tab.empty()) return {};
  for (int i = 0; i < kBarLayoutRows; ++i) {
    std::span<const std::int32_t> row = tab.subspan(static_cast<size_t>(5 * i), 5);
    if (row[0] == key) return row;
  }
  return {};
}

// The search behind KFDSORT: the table, then record (1, 13), five rows of eight words,
// when it is resident.
bool SORTKSCH(const RecordStore& bank, int key) {
  if (!SORTPJLR(bank, key).empty()) return true;
  int y = bank.IGETDR(1, 3, 13);
  if (y <= 0) return false;
  std::span<const std::int32_t> extra = bank.words(y, 40);
  for (size_t j = 0; j < extra.size(); j += 8) {
    if (extra[j] == key) return true;
  }
  return false;
}

// Bars along one face of a side s (mm), corners included: 2 up to 250 mm, 3 up to
// 400 mm, then one more for every further 200 mm (4 up to 600, ..., 9 up to 1600, and
// on in the same steps above).
int side_class(int s) {
  if (s <= 250) return 2;
  if (s <= 400) return 3;
  return 3 + (s - 400 + 199) / 200;
}

}  // namespace

void PUTPJBSE(std::span<std::int32_t> tab) {
  for (int i = 0; i < kBarLayoutRows; ++i) {
    const Row& r = kRows[i];
    const std::int32_t words[5] = {column_key(r.b, r.h), r.n1m1, r.n2d2, 0, std::bit_cast<std::int32_t>(r.ratio)};
    for (int k = 0; k < 5; ++k) {
      size_t at = static_cast<size_t>(5 * i + k);
      if (at < tab.size()) tab[at] = words[k];
    }
  }
}

void RPJBASE(RecordStore& bank) {
  bank.ALLOCV(1, 12, 1000);
  int x = bank.IGETDR(1, 3, 12);
  if (x > 0) PUTPJBSE(bank.words(x, kBarLayoutWords));
  Position pos = bank.append_position();
  bank.PUTREC(1, 12, kBarLayoutWords, pos);
  bank.set_append_position(pos);
  bank.SWRECD(1, 12);
}

int KFDND1(const RecordStore& bank, int key) {
  std::span<const std::int32_t> row = SORTPJLR(bank, key);
  if (!row.empty()) return row[1] / 100;
  int b = key / 1000;
  int h = 10 * (key - 1000 * b);
  return 2 * side_class(b) + 2 * side_class(h) - 4;
}

int KFDMXNR(const RecordStore& bank, int key) {
  std::span<const std::int32_t> row = SORTPJLR(bank, key);
  return row.empty() ? 0 : row[1] - 100 * (row[1] / 100);
}

int KFDND2(const RecordStore& bank, int key) {
  std::span<const std::int32_t> row = SORTPJLR(bank, key);
  return row.empty() ? 0 : row[2] / 100;
}

int KFDDIM2(const RecordStore& bank, int key) {
  std::span<const std::int32_t> row = SORTPJLR(bank, key);
  return row.empty() ? 12 : row[2] - 100 * (row[2] / 100);
}

float GETPJLR(const RecordStore& bank, int key) {
  std::span<const std::int32_t> row = SORTPJLR(bank, key);
  return row.empty() ? 0.0f : std::bit_cast<float>(row[4]);
}

int KFDSORT(const RecordStore& bank, int key) { return SORTKSCH(bank, key) ? 2 : 0; }

}  // namespace zoq

#include "kernel/lists.h"

#include <array>
#include <cstddef>

#include "kit/kit.h"

namespace zoq {
namespace {

// The table of a pair: the value of each position, what the getter gives for any other
// position, and what the setter selects for any other value.
template <std::size_t N>
struct Pair {
  std::string_view getter;  // the getter's name, under which its last position is kept
  int width;                // item width in GBK bytes
  std::array<int, N> values;
  int default_value;
  int default_position;
  int tolerance = 1;  // the setter matches a value v to an item s when |v - s| < tolerance
};

constexpr Pair<13> kCT{"GTCOMBCT", 3, {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80}, 20, 1};
constexpr Pair<6> kCC{"GTCOMBCC", 3, {25, 30, 35, 40, 45, 50}, 25, 1};
constexpr Pair<6> kGJ{"GTCOMBGJ", 3, {235, 300, 335, 400, 500, 600}, 300, 1};
constexpr Pair<3> kJQ{"GTCOMBJQ", 3, {335, 400, 500}, 400, 2};
constexpr Pair<4> kJH{"GTCOMBJH", 3, {335, 400, 500, 600}, 400, 2};
constexpr Pair<7> kGD{"GTCOMBGD", 3, {6, 7, 8, 10, 12, 14, 16}, 6, 1};
constexpr Pair<12> kDIA{"GTCOMDIA", 3, {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}, 12, 1};
constexpr Pair<13> kDIN{"GTCOMDIN", 3, {0, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}, 0, 1};
constexpr Pair<8> kJJ{"GTCOMBJJ", 3, {100, 110, 120, 130, 140, 150, 180, 200}, 100, 1};
constexpr Pair<12> kPJ{"GTCOMBPJ", 4, {650, 800, 970, 980, 1080, 1230, 1270, 1470, 1570, 1720, 1860, 1960}, 650, 1};
// Sizes are matched within one millimetre.
constexpr Pair<22> kCOMBO{
    "GETCOMBO",
    4,
    {200, 240, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000, 1100, 1200, 1300, 1400},
    200,
    1,
    2};

constexpr std::array<float, 18> kRatios{0.0f,  0.50f, 0.55f, 0.60f, 0.65f, 0.70f, 0.75f, 0.80f, 0.85f,
                                        0.90f, 0.95f, 1.00f, 1.05f, 1.10f, 1.15f, 1.20f, 1.25f, 1.30f};

// The selected position of the field, or the getter's last position when the current
// dialog lacks the field (the kit then leaves the position alone).
int read_position(std::string_view getter, int field) {
  int& last = kit().kept(getter);
  WDialogGetMenu(field, last);
  return last;
}

template <std::size_t N>
void get(const Pair<N>& pair, int field, int& value) {
  int p = read_position(pair.getter, field);
  value = p >= 1 && p <= static_cast<int>(N) ? pair.values[static_cast<std::size_t>(p - 1)] : pair.default_value;
}

template <std::size_t N>
void set(const Pair<N>& pair, int value, int field, std::string_view list) {
  int p = pair.default_position;
  for (std::size_t i = 0; i < N; ++i) {
    long long diff = static_cast<long long>(value) - pair.values[i];
    if (diff > -pair.tolerance && diff < pair.tolerance) {
      p = static_cast<int>(i) + 1;
      break;
    }
  }
  WDialogPutMenu(field, list, pair.width, static_cast<int>(N), p);
}

}  // namespace

void GTCOMBCT(int field, std::string_view, int& grade) { get(kCT, field, grade); }
void STCOMBCT(int grade, int field, std::string_view list) { set(kCT, grade, field, list); }
void GTCOMBCC(int field, std::string_view, int& grade) { get(kCC, field, grade); }
void STCOMBCC(int grade, int field, std::string_view list) { set(kCC, grade, field, list); }
void GTCOMBGJ(int field, std::string_view, int& grade) { get(kGJ, field, grade); }
void STCOMBGJ(int grade, int field, std::string_view list) { set(kGJ, grade, field, list); }
void GTCOMBJQ(int field, std::string_view, int& grade) { get(kJQ, field, grade); }
void STCOMBJQ(int grade, int field, std::string_view list) { set(kJQ, grade, field, list); }
void GTCOMBJH(int field, std::string_view, int& grade) { get(kJH, field, grade); }
void STCOMBJH(int grade, int field, std::string_view list) { set(kJH, grade, field, list); }
void GTCOMBGD(int field, std::string_view, int& d) { get(kGD, field, d); }
void STCOMBGD(int d, int field, std::string_view list) { set(kGD, d, field, list); }
void GTCOMDIA(int field, std::string_view, int& d) { get(kDIA, field, d); }
void STCOMDIA(int d, int field, std::string_view list) { set(kDIA, d, field, list); }
void GTCOMDIN(int field, std::string_view, int& d) { get(kDIN, field, d); }
void STCOMDIN(int d, int field, std::string_view list) { set(kDIN, d, field, list); }
void GTCOMBJJ(int field, std::string_view, int& spacing) { get(kJJ, field, spacing); }
void STCOMBJJ(int spacing, int field, std::string_view list) { set(kJJ, spacing, field, list); }
void GTCOMBPJ(int field, std::string_view, int& code) { get(kPJ, field, code); }
void STCOMBPJ(int code, int field, std::string_view list) { set(kPJ, code, field, list); }
void GETCOMBO(int field, std::string_view, int& size) { get(kCOMBO, field, size); }
void SETCOMBO(int size, int field, std::string_view list) { set(kCOMBO, size, field, list); }

void GETCMPJL(int field, std::string_view, float& ratio) {
  int p = read_position("GETCMPJL", field);
  ratio = p >= 1 && p <= static_cast<int>(kRatios.size()) ? kRatios[static_cast<std::size_t>(p - 1)] : 0.0f;
}

}  // namespace zoq

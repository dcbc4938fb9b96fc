#pragma once
// The bars of the axial design 201 as it places them: on a rectangle a row along each face
// between the corner bars, evenly spaced; on a circle evenly round it; every centre 40 mm
// from the faces. The arrangement chosen for the areas a design asks for, its lines in both
// files, and the preview that shows it.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace zoq {

// The bar centres 40 mm from the faces: the corner bars where the previews of the column
// sections draw them, and the bars of a circle as its first count takes them
// (IFDNBAR(D, 40)).
inline constexpr int kAxialBarCentre = 40;

// The listed bars a design chooses from: diameters (mm) and the area of one bar (mm²);
// `total`, where given, the area of `count` bars of d mm as the design works it out
// (else count times the listed area).
struct AxialBarList {
  std::span<const int> diameters;
  std::span<const float> areas;
  float (*total)(int count, int d) = nullptr;
};

// Bars as placed. A rectangle: nb on each face of width b and nh on each face of height h,
// corners included (2 (nb + nh) − 4 bars); a circle: all of them round it (nh 0).
struct AxialPlacement {
  int count = 0;
  int nb = 0, nh = 0;
  std::size_t index = 0;  // the bar's place in the list
  int d = 0;
  float area = 0.0f;       // count × the area of one bar
  float clear = 0.0f;      // the least clear spacing of neighbours (9.3.1-1)
  bool cover_ok = true;    // 8.2.1-1 at kAxialBarCentre: a − d/2 ≥ d
  bool spacing_ok = true;  // clear ≥ 50 mm
  bool within_5 = true;    // all bars at most 5 % of the section (9.3.1)

  bool circle() const { return nh == 0; }
  // The bars of one side: a rectangle's face with fewer, half a circle's (rounded down).
  int side_bars() const { return circle() ? count / 2 : (nb < nh ? nb : nh); }
};

// What the bars must give: the total the force asks for (`carries`, by the count and the
// bar), the bars of one side (mm², Table 8.5.1; 0: no such least) and the section's area
// (mm²), of which 5 % is the most (9.3.1).
struct AxialBarsAsked {
  std::function<bool(int count, std::size_t index)> carries;
  float least_side = 0.0f;
  float section = 0.0f;
};

// The placement for what is asked: of those that give the areas, the fewest faults (the
// clear spacing of 9.3.1-1 short weighs most, then the cover of 8.2.1-1 at 40 mm, then
// bars above 5 % of the section), then the fewest bars, the thinnest, the widest clear
// spacing. A rectangle from nb0 and nh0 bars a face up, each face taking more bars of its
// own; a circle from n0 bars up. At most `most_bars` bars; nothing where none gives the
// areas.
std::optional<AxialPlacement> rectangle_placement(int b, int h, int nb0, int nh0, const AxialBarList& list,
                                                  const AxialBarsAsked& asked, int most_bars);
std::optional<AxialPlacement> circle_placement(int diameter, int n0, const AxialBarList& list,
                                               const AxialBarsAsked& asked, int most_bars);

// The words of a result line for what placed bars do not meet (empty where they meet it),
// each whole and in its fewest words: the clear spacing of 9.3.1-1 ("钢筋净距24.0mm<50mm,
// 不满足9.3.1条") and the cover of 8.2.1-1 ("保护层厚度<d,不满足8.2.1条,需a≥75mm").
struct PlacementWords {
  std::string spacing, spacing_short;
  std::string cover, cover_short;
};

// What mends bars that miss the cover of 8.2.1-1 at the 40 mm that the design fixes, in the
// brief report and the result line, and in the book: a larger section ("需加大截面"), or the
// one size that mends where a larger section does not ("需h≥380mm", "需b≤2945mm").
struct SectionRemedy {
  std::string words = "需加大截面";
  std::string book = "需加大截面";
  std::string why, why_book;  // the line in both files of why a larger section does not mend
};

// The line in both files of where the bars stand (the bars of each face, or round the
// circle, 40 mm from the faces, and their clear spacing against 9.3.1-1) and, where they
// fall short of the clear spacing or of the cover, the lines that say so with what they
// need (`remedy`, for the cover); returns the words of the result line for those.
PlacementWords placement_lines(const AxialPlacement& p, const SectionRemedy& remedy = {});

// The design worked again at the sizes b × h of a rectangle, its lines written nowhere: the
// bars it places there, or nothing where it stops (the section too small, no bars); and
// what it asks of its bars there, or nothing where it stops before them.
struct AxialRedo {
  std::function<std::optional<AxialPlacement>(int b, int h)> placed;
  std::function<std::optional<AxialBarsAsked>(int b, int h)> asked;
};

// What mends the bars `p` placed on the rectangle b × h for `asked` where they miss the
// cover of 8.2.1-1 at the 40 mm to their centres. Where the bars that keep that cover (25 mm
// at most) carry the total and miss only the least of one side (Table 8.5.1: a face of
// fewer bars holding so much of b h), a larger section does not mend them (the face's bars
// grow by its length, its least by b h); the side of those faces lengthened, or else the
// other side shortened, to the first size at which the design worked again by `redo`
// keeps its bars to every rule (else "请修改截面"). Where no bars that keep that cover carry
// the total, b or h grown alone to the least size at which the design worked again keeps its
// bars to every rule, that of the smaller section ("需h≥2000mm"; else a larger section).
// `bars` names the bars in the lines ("纵向钢筋", "受拉钢筋"); the remedy's line follows that
// of the cover (placement_lines).
SectionRemedy section_remedy(int b, int h, const AxialPlacement& p, const AxialBarList& list,
                             const AxialBarsAsked& asked, const char* bars, const AxialRedo& redo);

// The preview of the bars as placed, in the picture field selected: the rectangle b × h
// (or, for b ≤ 10, the circle of diameter h) with its sizes and every bar.
void draw_axial_placement(int b, int h, const AxialPlacement& p);

}  // namespace zoq

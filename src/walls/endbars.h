#pragma once
// The detailing rules that turn the required end steel of a wall pier into bars: the
// shadow area of the boundary element (CALAZD), the minimum end steel and bar group
// (WASMIN, JGJ 3-2010 7.2.15 and 7.2.16), the bar-group ladders of a rectangular end
// and of an end with a flange, the raise to the seismic grade's minimum diameter
// (DNDMIN), the end-bar choice of the wall design, and the diameter picker DETDIMA that
// the horizontal wall bars and the coupling beams use. Each routine that writes does so
// into the brief report (unit 8) and the book (unit 9).
#include <functional>
#include <optional>
#include <string>

namespace zoq {

// The shadow area Ac of the boundary element, mm²: b × the shaded length of a plain end
// for rectangular ends (max(b, 400), or the longer length the caller gives), else the
// larger area of the ends with a flange wider than b.
float CALAZD(int ky, int b, float bf, float bfb, float hf, float hfb, float plain_length = 0.0f);

// The minimum end steel of one end and its minimum bar group.
struct WallMinimum {
  float as_min = 0.0f;  // As,min, mm²
  int nmin = 0;         // number of bars
  int idmin = 0;        // diameter, mm
};
// By the kind of boundary element (ky 1 constrained), the seismic grade nf (5
// non-seismic) and the strengthened zone kr; writes one line to each file.
WallMinimum WASMIN(int ky, int nf, int kr, float ac);

// The ladders of a rectangular end by its minimum group: the first row whose bound is
// not below `as` gives n, d and its area asr; with no such row they are left as they
// are. DETDA612 sets `overflow` to 1 above its last row (30 bars of 25 mm), else 0.
void DETDIMA4(int& d, int& n, float as, float& asr);
void DETDA612(int& overflow, int& d, int& n, float as, float& asr);
void DETDA614(int& d, int& n, float as, float& asr);
void DETDA616(int& d, int& n, float as, float& asr);
void DETDIMA8(int& d, int& n, float as, float& asr);

// The ladder of an end with a flange, up to 8 bars of 40 mm (10053.1 mm²): the first row
// whose bars hold `as`, with asa the area of its bars; false, with d, n and asa
// unchanged, above it.
bool FDNBAST(float as, int& d, int& n, float& asa);

// Raises d to the smallest diameter of the seismic grade (and the area of grade 4 and
// non-seismic walls to 452 mm²); asa is recomputed for the n bars when d is raised.
void DNDMIN(int ky, int nf, int& d, int n, float& asa);

// The smallest diameter of 6 to 28 mm (of `least` to `most` mm, 40 at most) with n bars
// of at least `as` mm²: d and their area asr. False when even n bars of the largest fall
// short; d is then that diameter and asr their area.
bool DETDIMA(int& d, int n, float as, float& asr, int least = 6, int most = 28);

// The area of one bar of the diameters that DETDIMA picks (6 to 40 mm), mm²; 0 for any
// other diameter.
float picked_bar_area(int d);

// One end of the wall as its group stands there: the web's thickness b, a flange wider
// than b (its width bf across the wall within its depth hf along the wall; 0 for none)
// and the a, mm, from the end to the centroid that the calculation took.
struct WallEnd {
  int b = 0;
  float bf = 0.0f;
  float hf = 0.0f;
  int a = 0;
};

// A group of n bars of d mm placed at one end as closely to it as the rules let them:
// rows across the wall, each bar a cover of its diameter from the faces (GB 50010
// 8.2.1-1, its centre 1.5 d in) and the bars of a row and the rows 50 mm clear (9.3.1-1:
// the boundary bars are the vertical bars of a column-like element, cast upright as a
// column's are); the first row 1.5 d from the end, each row as many bars as its width
// holds, two at least: a bar at each face, in the corners of the hoops that tie the
// boundary element (GB 50010 11.7.18, 11.7.19; JGJ 3-2010 7.2.15, 7.2.16), so that the
// wall is 4d + 50 mm thick at least. The centroid's distance from the end is the least a
// that the group fits: the group moved inwards puts its centroid at any larger a.
struct EndPlacement {
  bool across = true;     // two bars stand across the wall's thickness with their cover
  int rows = 0;           // rows along the wall
  int first_row = 0;      // bars of the first row
  float pitch = 0.0f;     // centre distance of the rows, mm
  float centroid = 0.0f;  // least distance of the centroid from the end, mm
};
EndPlacement place_end_group(int n, int d, const WallEnd& end);

// The end bars that the wall design chooses, and the text of its first result line.
struct EndBars {
  int n = 0;
  int d = 0;
  float asr = 0.0f;   // the ladder's area
  float asa = 0.0f;   // the area of the group given
  bool overflow = false;  // the steel does not fit into the end
  bool misfit = false;       // no group fits the ends at the a taken (cover or centroid)
  bool cover_short = false;  // ... and its bars' cover (GB 50010 8.2.1-1) fails with it
  bool mended = false;       // an a and a' found at which the design's group fits
  int need_a = 0;            // that a and a', mm (the a taken where it need not change)
  int need_ap = 0;
  int need_b = 0;            // the thickness with which they mend it, where the wall is
                             // to be thicker (0: the thickness typed)
  float thickness_needed = 0.0f;  // the wall's thickness that two bars need across it
                                  // (4d + 50), where b falls short; 0 where it fits
  std::string text;   // the result text, 95 bytes, squeezed where the rule says
};

// The end steel of the design worked out again at an a and a' other than those taken, as
// the calculation works it, its lines written nowhere: As* and the required area.
struct RequiredSteel {
  float as_star = 0.0f;
  float as_req = 0.0f;
};
// None where the dialog refuses that a and a' or the design stops there.
using SteelAt = std::function<std::optional<RequiredSteel>(int a, int ap)>;

// The end group of the design worked again at a thickness b and an a and a' other than
// those taken, its lines written nowhere (the group taken and whether it stands at both
// ends); none where the dialog refuses them or the design stops there.
using WallAt = std::function<std::optional<EndBars>(int b, int a, int ap)>;

// The design worked again for the remedy of a group that stands at no end: at another a
// and a' (the steel asked there), and at another thickness with them (the group taken
// there); `widest` is the thickest wall the dialog takes (not beyond a flange's width).
struct EndRedo {
  SteelAt steel;
  WallAt wall;
  int widest = 0;
};

// What the choice of a group takes besides the area: the minimum group, the first end's
// flange width, the web's thickness, the kind of boundary element and the seismic grade.
struct EndChoice {
  WallMinimum minimum;
  float bf = 0.0f;
  int b = 0;
  int ky = 0;
  int nf = 0;
};

// A group of the ladders for an area, before it is held to the ends.
struct EndGroup {
  int n = 0;
  int d = 0;
  float asr = 0.0f;  // the ladder's area
  float asa = 0.0f;  // the area of the group
  bool overflow = false;
  int ladder_n = 0;  // the ladder's row before its diameter is enlarged (a rectangular end)
  int ladder_d = 0;
};
// The ladder by the minimum group and the end (a flange wider than b or not), the group
// enlarged to hold `as_req`; writes nothing.
EndGroup ladder_group(float as_req, const EndChoice& c);

// as_star is the larger of the normal-section and eccentric-tension steel, as_req the
// larger of as_star and As,min; the minimum group and the section choose the ladder, whose
// rows give the least steel of their groups. `ends` are the wall's two ends (null takes
// the ladders' group as it is): both take the group, which gives way where it does not
// fit either end (two bars across with their cover, or its centroid beyond the a there) to
// the candidate that fits both, in the ladders' order (the least steel first, of equal
// steel the fewer bars), or is said not met with the a and a' at which the design, worked
// again by `redo`, takes a group that fits, or the thickness with them where no a does
// (or, where none does, that the wall is to be changed).
EndBars choose_end_bars(float as_star, float as_req, const WallMinimum& minimum, float bf, int b, int ky, int nf,
                        const WallEnd* ends = nullptr, const EndRedo* redo = nullptr);

}  // namespace zoq

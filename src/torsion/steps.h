#pragma once
// Steps of the torsion designs that the rectangular design (601), the T section (603)
// and the box (604) write alike: each computes its value and writes its own lines into
// the brief report and the book.
#include <string>

#include "modules/materials.h"

namespace zoq {

// The strengths of a torsion design (GB 50010-2010 4.1.4, 4.2.3; α1 of 6.2.6, βc of
// 6.3.1): fc, ft, α1, βc of the concrete, fy of the torsion bars and bending steel, fyv
// of the ties, ξb and αs,max of the bending steel.
Materials torsion_materials(int ics, int iss, int jss);

// The least tie ratio ρsv,min = 0.28 ft/fyv of members under shear and torsion (9.2.10),
// with its book line.
float min_tie_ratio(float ft, float fyv);

// The tie ratio ρsv = n Ast1/(b s) of `n` legs of area `ast1` (mm²) at the spacing `s`
// over the width `b` (mm) against ρsv,min = 0.28 ft/fyv, which 9.2.10 asks it not to
// fall below: above 0 where ρsv is above ρsv,min, 0 where it is equal, below 0 where it
// falls short.
int tie_ratio_against_least(int n, float ast1, int b, int s, float ft, float fyv);

// The sign between ρsv and ρsv,min (per cent, three decimals) in the verdict of ties
// that meet the least ratio: "%＞ρsv,min=" above it, "%≥ρsv,min=" at it or where the
// two print alike, so that the line holds for the numbers it prints.
const char* tie_ratio_sign(int against_least, float rho_percent, float least_percent);

// The stress of the construction-only check (6.4.2), V/(bh0) + T/Wt in N/mm², with the
// book's heading "②验算配筋条件" and its line; `v_n` is 1000|V| in N, `t` the torque in
// kN·m, `wt` in mm³.
float construction_stress(float v_n, int b, int h0, float t, float wt);

// T/(Vb) of the least ratio of the torsion bars (9.2.5), at most 2 (and 2 without shear),
// with its book lines; `v_decimals` are the decimals of 1000V in the line.
float torque_shear_ratio(float t, float v, int b, int v_decimals);

// λ = a/h0 of an independent member under a concentrated load (`a` in m), held within
// 1.5 to 3 as formula 6.3.4-2 takes it, with its book line.
float shear_span_ratio(float a, int h0);

// βt limited to 0.5 ≤ βt ≤ 1.0 (6.4.8), with the book line of a limit that applies.
float limited_beta_t(float beta_t);

// The torsion bars Astl = ζ (Ast1/s) ucor fyv / fy (formula 6.4.4-2 with 6.4.4-1),
// raised to the least Astl,min = ρtl,min b h (9.2.5) with the lines that say so;
// the heading "⑤所需抗扭纵筋截面积" comes first.
struct LeastTorsionBars {
  float rho_tl_min = 0;  // ρtl,min
  int b = 0, h = 0;      // mm
  float astl_min = 0;    // ρtl,min b h, mm²
};
float torsion_bars(float zeta, float ast1_s, float ucor, float fyv, float fy, const LeastTorsionBars& least);

// The number of torsion bars of a section b × h whose bars lie c inside its faces: four
// at the corners and as many between as keep them at most 200 mm and the shorter side
// apart (GB 50010 9.2.5, 不应大于) along the sides (b - 2c) and (h - 2c).
int torsion_bar_count(int b, int h, int c);

// The least diameter of a beam's longitudinal bars (GB 50010 9.2.1-2): 10 mm where h is
// 300 mm or more, 8 mm below.
int least_bar_diameter(int h);

// GB 50010 8.2.1-1: the cover of a load-bearing bar not less than its nominal diameter.
// c is the cover of the longitudinal bars, which are at least least_bar_diameter(h); the
// ties (diameter `idg`, 7 for 6.5 mm) lie outside them, covered c − dv; a is the
// distance of the tension bars' centre from the face, their cover a − d/2. Where every
// cover holds, nothing is written and the text is empty; otherwise a line in both files
// for each cover short of its bar, and the short text of the result line, which names
// the c and the a that the bars need (the a that holds their centres, c + d/2 at the c
// named, within it); in a box of walls `given.t` thick (0: a solid section), also the t that the
// c named needs on the walls' inner face, where the wall is thinner.
// Where the solid section's width `given.b` is given (0: not checked), also the b and h that
// hold, at the c named, two bars of the least diameter on each face with the clear spacing
// of 9.2.1-3, where the section is narrower or lower: a core that the c named leaves empty
// is refused, and bars that stand closer are not met.
// `larger`, where given, holds the b and h to name instead (a larger section that other
// rules ask as well), and for a T whose flange is given (`given.hf`, `given.bf`; 0: none)
// the h'f and b'f that its overhangs need, each named where the flange given is thinner or
// narrower. `larger.c` raises the c named. The a named holds the bars' centres at the c given where that c meets its
// rule (a ≥ c + d/2), else at the c named; `larger.a` and, for a box, `larger.t` raise
// the a and the t named. For a box (`given.t` and `given.b`), the b and h of `larger` are
// named where they are larger than the box's, and where `larger.c_most` is given, the c
// given is too deep for the wall and the largest c that it holds is named (c ≤) instead
// of the least. The c, a and t named are those of the section named: its bars at least
// least_bar_diameter of the h named (10 mm where a section below 300 mm is named 300 or
// deeper), its ties `larger.idg` where that is thicker than those given (named with the
// rest: the ties of 8 mm that a section named deeper than 800 mm asks).
struct CoverNeeds {
  int c = 0, a = 0, b = 0, h = 0, hf = 0, bf = 0, t = 0;
  int c_most = 0;
  int idg = 0;  // the tie diameter named (7 for 6.5 mm); 0: the ties given
};
struct CoverSection {
  int t = 0, b = 0, hf = 0, bf = 0;
};
std::string covers_unmet(int c, int a, int h, int idg, const CoverSection& given = {}, const CoverNeeds& larger = {});

// Whether every cover that covers_unmet checks holds (it then writes nothing).
bool covers_hold(int c, int a, int h, int idg);

// The figures that covers_unmet names: the c and the a that the bars need, and the least
// b and h that hold them (two bars of the least diameter on each face) at that c, or at
// the c given (`c`) where it is deeper and a user keeps it.
CoverNeeds cover_needs(int h, int idg, int c = 0);

// The a that covers_unmet names for the c given: cover_needs' a, raised to hold the
// bars' centres (c + d/2, d the least diameter) at the c given where it meets its rule.
int cover_a_named(int c, int h, int idg);

// The ties that a section h deep takes: the read-back asks ties of at least 8 mm in a
// section deeper than 800 mm, so a remedy that names such a section names ties of 8 mm
// where those given (`idg`, 7 for 6.5 mm) are thinner.
int ties_for_depth(int h, int idg);

// The section that a stop names with the c and the a of the bars, worked with the bars and
// the ties that it takes: bars of 10 mm where it is 300 mm deep or more (9.2.1-2), ties of
// 8 mm where it is deeper than 800 mm (the read-back asks them); a section named across
// either depth is worked again with them, from the section found (at most twice: each is
// crossed once). `named(depth, idg, b_from, h_from)` is the module's section for the bars
// of a section `depth` deep and the ties `idg`, found from b_from × h_from; the section
// given is b × h with the ties `idg` (7 for 6.5 mm). `idg` and `depth` come back as those
// the section named takes; its `idg` is the ties named (0: those given).
template <class Named>
CoverNeeds named_at_its_depth(int b, int h, int& idg, int& depth, Named named) {
  const int given = idg;
  depth = h;
  CoverNeeds need = named(depth, idg, b, h);
  for (int round = 0; round < 2; ++round) {
    const int ties = ties_for_depth(need.h, idg);
    if (least_bar_diameter(need.h) == least_bar_diameter(depth) && ties == idg) break;
    depth = need.h;
    idg = ties;
    need = named(depth, idg, need.b, need.h);
  }
  need.idg = idg > given ? idg : 0;
  return need;
}

// GB 50010 8.2.1-1 on the inner face of a box's walls, t thick: the longitudinal bars (at
// least least_bar_diameter(h)) lie c inside the outer face, and the inner face holds them
// and the ties that wrap them (diameter `idg`, 7 for 6.5 mm) as the outer face does,
// t − c − d ≥ d and t − c − d − dv ≥ dv. Where it holds, nothing is written and t_need is
// 0; otherwise a line in both files for each cover short of its bar, the t that the c
// given needs, the largest c that the t given holds, and the least outer cover c that
// holds the bars and the ties (8.2.1-1 on the outer face).
struct InnerCover {
  int t_need = 0;
  int c_most = 0;
  int c_least = 0;
};
InnerCover inner_cover_lines(int t, int c, int h, int idg);

// Where the torsion bars stand: the section b × h, their cover c, the a of the tension
// bars' centre that h0 was taken with and, for a box, the wall t and the ties' diameter
// dv, whose inner face holds the bars as the outer one does (t 0: a solid section).
struct BarRoom {
  int b = 0, h = 0, c = 0, a = 0, t = 0;
  float dv = 0;
};

// The torsion bars `area` round the section: torsion_bar_count(b, h, c) bars of the
// diameter that suits area/n, at least the least diameter of a beam's longitudinal bars
// (least_bar_diameter), or a line that it would be more than 50 mm, into both files. The
// bars' covers hold a diameter of c at most, and in a box that of the walls' inner face
// (8.2.1-1), and their centres, c + d/2 from the faces, lie within a: where area/n asks a
// larger one, more bars of a smaller diameter, one more on each face at a time, as long
// as they keep the clear spacing of 9.2.1-3 (the faces of width b as top bars, the side
// faces as bottom bars); where none does, a line that the bars are not met with the c
// (or t) or the a they need. Bars that stand closer than 9.2.1-3 allows are named with
// the width they need. The short texts of what is not met are returned for the result
// line (empty where the bars fit). `lead` opens the lines ("配"), `total` names the area
// of the bars chosen, `unit` closes the report's line of a diameter found.
// Where `needs` is given, the figures that the bars not met ask are put there too: the
// diameter taken, and the t, c, a, b or h named (0 where none), with the rules they name:
// a cover (8.2.1-1), the clear spacing (9.2.1-3), bars that overlap.
struct BarNeeds {
  int d = 0;
  int t = 0, c = 0, a = 0, b = 0, h = 0;
  bool cover = false, spacing = false, overlap = false;
  bool any() const { return t > 0 || c > 0 || a > 0 || b > 0 || h > 0; }
};
std::string torsion_bar_choice(const BarRoom& room, float area, const std::string& lead, const std::string& total,
                               const std::string& unit, BarNeeds* needs = nullptr);

// A design that gives the bars' areas and chooses no bars: where bars of the least
// diameter (least_bar_diameter(h)), c + d/2 from the faces, already lie beyond the a that
// h0 was taken with, the lines of torsion_bar_choice that say so into both files and
// their short text, with the a that they need (c + d/2, rounded up); empty where they lie
// within a. `larger` names with that a the section that the a asks where the room's is
// smaller (its b and h, a T's h'f and b'f), with the c, a and ties that the section named
// takes (0: none named).
std::string least_bars_beyond_a(const BarRoom& room, const CoverNeeds& larger = {});

// Whether bars of the least diameter, c + d/2 from the faces, lie within the a that h0 was
// taken with.
bool least_bars_within_a(const BarRoom& room);

// The result line of the bars: `head`, then the texts of the rules that the bars do not
// meet (`unmet`, from torsion_bar_choice), or where the whole would run beyond the 95
// bytes of the result field and cut a verdict, one short text of them that names every
// figure they ask ("保护层不满足8.2.1条,净距9.2.1条,需a≥44mm,h≥121mm", its words fewer as
// the room asks); squeezed (`passes`) as the line is.
std::string bars_result(const std::string& head, const std::string& unmet, const BarNeeds& needs, int passes);

// The largest tie spacing of Table 9.2.9 (the toolkit's `detailing_of`), to which 9.2.10
// holds the ties of a member under torsion: by the height h, the first value of the pair
// where V > 0.7 ft b h0 (`shear_above`), the second where not: 150/200 mm up to h = 300,
// 200/300 up to 500, 250/350 up to 800, 300/400 above.
int table_tie_spacing(int h, bool shear_above);

// The tie spacing `s` (mm) of a member h deep held to table_tie_spacing: where it is
// wider, the table's spacing, with a line in both files that says so.
int held_to_table(int s, int h, bool shear_above);

// The bending steel As of a member under bending, shear and torsion held to the least
// ratio of 8.5.1, ρmin = 0.2 % or 45 ft/fy % if larger, of `area`, the section less its
// compression flange (mm²): 9.2.5 asks the tension face for that steel besides its share
// of the torsion bars. Below it As is raised, with a line in both files that shows the
// area as `area_report` and `area_book` write it; otherwise nothing is written.
float bending_steel_at_least(float as, float ft, float fy, float area, const std::string& area_report,
                             const std::string& area_book);

// The words of a moment beyond the singly reinforced section (αs > αs,max, 6.2.10), after
// "ξ＞ξb, ": "改配双筋梁或加大截面", or "改配双筋梁" where no section within the sizes the dialog
// takes (b up to `b_most`, h up to `h_most`, and to 800 mm with ties below 8 mm, `idg`,
// which the read-back refuses deeper) carries `moment` (kN·m) singly reinforced at h0 = h − a.
const char* beyond_section_words(float moment, const Materials& m, int a, int idg, int b_most, int h_most);

// The adopted spacing of the ties: the computed one cut down to a multiple of 10 mm.
int adopted_spacing(float s);

// A member within 6.4.2 that the design still calculates (an axial tension, a moment):
// the verdict in the brief report and, after the section's, in the result line 1026; the
// figures are those of the design that follows, which keeps at least the detailing that
// 6.4.2 asks (ties within ρsv,min and Table 9.2.9, bars of at least ρtl,min).
void within_detailing_clause_designed();

// The one-line result of a stop that can only arise mid-calculation, into both files.
void stop_line(const std::string& report_text, const std::string& book_text);

}  // namespace zoq

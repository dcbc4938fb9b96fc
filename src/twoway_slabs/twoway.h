#pragma once
// Two-way slab panels: module 1401 designs the span and support reinforcement of one
// rectangular panel under a uniform load by the elastic moment coefficients
// (twoway_tables.h); module 1402 (yieldline.h) by the yield-line method. Both describe
// the panel by its spans and the condition of its four edges in dialogs 130 and 135,
// share the preview FIGTWOP, the strip design PLAS and the bar choice FDGANDS.
#include <string>
#include <string_view>
#include <vector>

#include "kernel/bank.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialogs 130 and 135.
namespace dlg130 {
constexpr int kLx = 1042;            // span between the left and the right edge, mm
constexpr int kLy = 1057;            // span between the top and the bottom edge, mm
constexpr int kThickness = 1059;     // h, mm
constexpr int kCover = 1089;         // a, mm
constexpr int kConcrete = 1035;
constexpr int kSteel = 1036;
constexpr int kLeftSimple = 1110;    // left edge: 简支 / 固支 (1111)
constexpr int kLeftFixed = 1111;
constexpr int kTopSimple = 1112;     // top edge (1115 fixed)
constexpr int kTopFixed = 1115;
constexpr int kRightSimple = 1116;   // right edge (1120 fixed)
constexpr int kRightFixed = 1120;
constexpr int kBottomSimple = 1121;  // bottom edge (1117 fixed)
constexpr int kBottomFixed = 1117;
constexpr int kInterior = 1060;      // check box: an interior panel of a continuous floor
constexpr int kLoad = 1007;          // 130: g; 135: q, kN/m²
constexpr int kLive = 1015;          // 130: q, kN/m²
constexpr int kBeamX = 1037;         // 130: edge-beam width on the x sides
constexpr int kBeamY = 1039;         // 130: on the y sides
constexpr int kCalculate = 1104;
constexpr int kClose = 1105;
constexpr int kReport = 1028;
}  // namespace dlg130

namespace dlg135 {
using namespace dlg130;
constexpr int kLeftMoment = 1015;    // m'x given on the left edge, kN·m (negative; 0 not given)
constexpr int kRightMoment = 1017;   // m''x on the right edge
constexpr int kTopMoment = 1019;     // m'y on the top edge
constexpr int kBottomMoment = 1021;  // m''y on the bottom edge
constexpr int kRatio = 1023;         // α = my/mx (0: not given)
constexpr int kSeparate = 1122;      // radio: separate bars (分离式)
constexpr int kBentUp = 1123;        // radio: bent-up bars (弯起式)
}  // namespace dlg135

DialogResource dialog130();
DialogResource dialog135();

// The variables of GPDLGTWP (1401), in the order of the input data file.
struct TwpVars {
  int LX = 0, LY = 0;  // spans in x and y, mm
  int IH = 0;          // thickness h, mm
  int ICS = 0;         // concrete grade number
  int ISS = 0;         // steel grade number
  int IA = 0;          // a, bar centre to the near face, mm
  int IBX = 0, IBY = 0;  // edge-beam widths on the x and y sides, mm (printed only)
  int KL = 0, KU = 0, KR = 0, KD = 0;  // edges left, top, right, bottom: 0 simply supported, 1 fixed
  int KZ = 0;          // 1 an interior panel of a continuous floor (four fixed edges)
  float G = 0;         // dead load design value g, kN/m²
  float Q = 0;         // live load design value q, kN/m²
};

// The variables of GPDLGTWPP (1402), in the order of the input data file.
struct TwppVars {
  int LX = 0, LY = 0;  // spans, mm, LX ≤ LY
  int IH = 0, ICS = 0, ISS = 0, IA = 0;
  int KL = 0, KU = 0, KR = 0, KD = 0;
  int KZ = 0;
  int KEY = 0;         // 0 separate bars, 1 bent-up bars
  float ALF = 0;       // α = my/mx; 0.01 or less: not given
  float GQ = 0;        // design load q, kN/m²
  float XMB = 0, XMBB = 0, YMB = 0, YMBB = 0;  // given moments of the left, right, top, bottom edge
};

// The edge-beam width list "160180200240250300": positions 1 to 6; any other position
// gives 160, any other width selects position 1.
inline constexpr std::string_view kBeamWidthList = "160180200240250300";
void GTCOMBMB(int field, std::string_view list, int& width);
void STCOMBMB(int width, int field, std::string_view list);

// Dialog routines of dialogs 130 and 135: fill, or read back, check, rewrite the input
// data file and draw the preview.
void GPDLGTWP(DialogContext& c, TwpVars& v);
void GPDLGTWPP(DialogContext& c, TwppVars& v);

// The panel with its four edge conditions in the selected picture field.
void FIGTWOP(int lx, int ly, int kl, int ku, int kr, int kd);

// The flexural design of a strip 1000 mm wide (6.2.10) for a moment m (kN·m, its sign
// ignored) at the effective depth h0: the area `as` (mm² per metre) with its book lines.
// ierr 1: 1 − 2αs ≤ 0 (the slab too thin); 2: ξ > ξb; `as` is then left as it was. Both
// write their lines into both files.
void PLAS(int ics, int iss, float h0, float m, float& as, int& ierr);

// The same without lines: αs, ξ and the area (mm² per metre), with PLAS's ierr.
struct StripSolution {
  float alphas = 0, xi = 0, as = 0;
  int ierr = 0;
};
StripSolution solve_strip(int ics, int iss, float h0, float m);

// The least area of a strip 1000 mm wide of a slab h thick (GB 50010 8.5.1: max(0.2,
// 45 ft/fy) per cent of the whole section), mm² per metre.
float least_area(int ics, int iss, int ih);

// The bars for an area per metre, which they give whole (the area is left as it is):
// `id` the diameter (8, 10, 12, 14) and `is` the spacing, 10 × ⌊0.7854 id² 1000/as/10⌋
// mm.
void FDGANDS(float& as, int& id, int& is);

// The end of a calculation whose strip design found no area (PLAS's ierr 1 or 2): the
// text in field 1025, a blank in 1026, the files closed; where the thicker slab that mends
// it needs a larger a than the strip's (`d.need`, `d.need_h`), the a and the h are named
// with it in both files and the result line.
struct StripDepth;
void strip_stop(int ierr, const StripDepth& d);

// Where a strip's bars lie in a slab: its thickness h, its a (the centre of the outer
// bars from the face) and the strip's effective depth h0 (h − a, or h − a − 10 for the
// bars of the longer span inside them).
struct StripDepth {
  int ih = 0;
  int ia = 0;
  float h0 = 0;
  int need = 0;    // the a that every strip's bars need, where known (0: the strip's own)
  int need_h = 0;  // the thickness at which they need it, where the h given has none (0: h)
};

// A strip of a slab's design as the search for the a and h that every strip's bars need
// takes it: its moment (kN·m per metre), whether its bars lie 10 mm inside the others'
// (those of the longer span), whether its area is designed from the moment (else it takes
// the least areas alone), whether it is a support (at least φ8@200), and whether the
// simply supported edges across it take a third of its bars on top (9.1.6, 1401).
struct SlabStrip {
  float m = 0;
  bool deeper = false;
  bool designed = true;
  bool support = false;
  bool edge_bars = false;
};

// The least a from `from` up (to 99, leaving h − a > 10) at which the bars of every strip,
// their areas as the designs take them in a slab h thick, are covered as GB 50010 8.2.1-1
// asks (fitted_bars); 0 where a strip goes too thin or over-reinforced first (a thicker
// slab mends it, not a), or no a of the field does. No lines.
int cover_for_strips(const std::vector<SlabStrip>& strips, int ics, int iss, int ih, int from);

// The a and the h that mend the cover of every strip at once: the least a at the h given,
// or where none is, the least h (up to the 999 mm that the dialog takes) at which an a
// from `from` up is, and that a. Both 0 where none within the dialog's sizes is.
struct SlabMend {
  int a = 0, h = 0;
};
SlabMend slab_mend(const std::vector<SlabStrip>& strips, int ics, int iss, int ih, int from);

// The design of a span strip at the depth d for the moment m (kN·m per metre) with its
// lines: PLAS, the minimum of GB 50010 8.5.1 (max(0.2, 45 ft/fy) % of 1000 h) where the
// area is smaller, and the bars that give the area whole (fitted_bars), closed up to the
// spacing that 9.1.3 asks where the area alone spaced them farther apart. The area
// adopted, or a negative value after strip_stop or the stop of bars that no cover holds.
float design_span(int ics, int iss, const StripDepth& d, const char* dir, float m);

// The bars of a support strip at the depth d of the computed area `as` (mm² per metre),
// with their lines, as the designs of 1401 and 1402 take them: the minimum of GB 50010
// 8.5.1 (as design_span) where the area is smaller, φ8@200 (251 mm²/m) where the area is
// still smaller, and the bars of design_span. The area adopted, or a negative value
// after the stop of bars that no cover holds.
float support_bars(int ics, int iss, const StripDepth& d, const char* dir, float as);

// GB 50010 9.1.2: a cast two-way slab at least 80 mm thick (不应小于: a line in both
// files that it is not met, the result line, and the design stops: false, both files
// closed) and its shorter span at most 40 times its thickness (宜: a reminder in both
// files). GB 50010 8.2.1-1: the least bars of the slab, 8 mm, covered a − 4 ≥ 8 mm (a
// line, the result line and the stop, naming the a `need` that the design's bars need,
// and the h `need_h` at which they need it where the h given has none).
bool slab_size_rules(int ih, int lx, int ly, int ia, int need = 12, int need_h = 0);

// Bars of a slab strip: diameter and spacing (mm) and the area they give per metre.
struct StripBars {
  int id = 0, is = 0;
  float area = 0;
};

// π/4 id² 1000/is, the area of bars of diameter id at the spacing is (mm² per metre).
float bar_area(int id, int is);

// The bars for an area `as` (mm² per metre) in a slab whose bars' centre lies a mm from
// the face, their cover a − d/2 not less than d (GB 50010 8.2.1-1): those of FDGANDS where
// they fit; where not, more bars of the largest smaller diameter that fits, spaced by the
// area as long as they stand no closer than 70 mm (nor than FDGANDS's own bars where
// these are closer); where none does, `fits` is false and `wanted` FDGANDS's diameter.
struct FittedBars {
  int id = 0, is = 0;  // the diameter and spacing taken, mm
  int wanted = 0;      // the diameter of FDGANDS
  bool fits = true;
};
FittedBars fitted_bars(float as, int a);

// The bars that design_span and support_bars take for an area (fitted_bars at a), with
// their spacing held to `limit`, without lines.
StripBars strip_bars(float as, int limit, int a);

// The largest spacing of the bars of a slab h thick, GB 50010 9.1.3: 200 mm up to
// h = 150, 1.5 h and 250 mm above.
int slab_spacing_limit(int ih);

// The line of a strip's bars in both files: "x向跨中配φ 8@ 200, 实配Asr= 251.3mm^2".
void bars_lines(const char* dir, const char* where, const StripBars& bars);

// The top bars of the simply supported edges across `dir` of a slab cast with its beams
// (GB 50010 9.1.6): a third of the span bars of that direction (`span_bars`, mm² per
// metre as provided), at least φ8 not farther apart than 200 mm, reaching l0/4 into the
// slab, at the depth d of the direction; their lines in both files. The area of the bars,
// or a negative value after the stop of bars that no cover holds.
float edge_top_bars(const char* dir, float span_bars, int l0, const StripDepth& d);

// A result line compacted after its "=" signs (ACOMP) and its "-" signs (ACOMS).
std::string compacted_result(const std::string& text, int equals, int minus);

// The field-change redraw of both dialogs: the edge flags from the four groups (a group
// without a selection keeps its flag), the spans from their fields.
void redraw_panel(int& kl, int& ku, int& kr, int& kd);

// Module 1401: the moments by the coefficient tables of the data bank and the four
// designs.
void ZOQTWP(const TwpVars& v, RecordStore& bank);

void register_twoway_slabs(Registry& r);

}  // namespace zoq

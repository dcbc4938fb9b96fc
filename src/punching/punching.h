#pragma once
// Punching of slabs under a local load or a column reaction (GB 50010-2010, 6.5.1 to
// 6.5.3 and 11.9.4): module 701 designs the stirrups or bent-up bars, modules 702-704
// check the capacity of a slab without web reinforcement, with stirrups and with
// bent-up bars. The four share dialog 109 with the dialog routine GPDLGDPU; the
// slab-column joint 706 uses the same dialog with a routine of its own and the shared
// punching quantities below.
#include <functional>
#include <string>

#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 109.
namespace dlg109 {
constexpr int kB = 1086;             // side bt of the loaded area (0: a circle), 706: bc
constexpr int kH = 1089;             // side ht, or the diameter D; 706: hc
constexpr int kSlab = 1057;          // slab thickness h
constexpr int kCover = 1042;         // as, slab bars' centre to the slab surface
constexpr int kDeduct = 1059;        // length L deducted from the critical perimeter
constexpr int kConcrete = 1035;      // concrete grade list
constexpr int kBentGrade = 1036;     // grade list of the bent-up bars
constexpr int kStirrupGrade = 1037;  // grade list of the stirrups
constexpr int kColumn = 1039;        // column position factor αs (" 20 ", " 30 ", " 40 ", "非柱")
constexpr int kAngle = 1040;         // bend angle list; 706: the seismic grade list
constexpr int kLoad = 1007;          // Fl in kN; the stirrup area (703), the bent-up area (704)
constexpr int kMoment = 1021;        // 706: the unbalanced moment Munb, kN·m
constexpr int kSlabTop = 1110;       // radio: a floor slab on the column (706: moment plane 垂直)
constexpr int kLocalLoad = 1111;     // radio: a local load on the slab (706: 平行)
constexpr int kSeismic = 1060;       // check box: seismic design
constexpr int kCalculate = 1106;
constexpr int kClose = 1105;
constexpr int kResult3 = 1028;       // the third result line
constexpr int kReport = 1050;        // the brief report
// Labels that the modules rewrite, blank or hide.
constexpr int kLoadGroup = 1004;
constexpr int kLoadLabel = 1011;
constexpr int kLoadUnit = 1013;
constexpr int kMomentLabel = 1016;
constexpr int kCircleNote = 1018;
constexpr int kMomentUnit = 1019;
constexpr int kDeductSymbol = 1031;
constexpr int kDeductLabel = 1038;
constexpr int kEdgeLabel = 1041;
constexpr int kAngleLabel = 1107;
constexpr int kBentLabel = 1108;
constexpr int kStirrupLabel = 1109;
}  // namespace dlg109

DialogResource dialog109();

// The variables of GPDLGDPU, in the order of the input data file.
struct PunchVars {
  int IB = 0;    // side bt of the loaded area (the short side B), mm; 0: a circle
  int IH = 0;    // side ht (the long side L), or the diameter D when IB is 0, mm
  int IA = 0;    // as, slab bars' centre to the slab surface, mm
  int ICS = 0;   // concrete grade number
  int ISS = 0;   // steel grade of the bent-up bars
  int JSS = 0;   // steel grade of the stirrups
  int KB = 0;    // 1 a floor slab carried by the column, 2 a local load on the slab (figures only)
  int KDZ = 0;   // 1 seismic design
  int KZHU = 0;  // column position factor αs 20, 30 or 40; 99 no column
  int LTHE = 0;  // bend angle of the bent-up bars, degrees
  int IBH = 0;   // slab thickness h, mm
  float FL = 0;  // Fl, kN (701); Asvu, mm² (703); Asbu, mm² (704)
  int LNG = 0;   // length deducted from the critical perimeter for openings, mm
};

// ------------------------------------------------------------------ shared quantities

// βh of the punching capacity (6.5.1): 1.0 up to h = 800 mm, 0.9 from 2000 mm, linear
// between.
float punching_beta_h(int h);

// The critical perimeter um at h0/2 from a rectangular loaded area bt × ht
// (bb = bt + 2h0 for the book) or a circular one of diameter D, with the ratio βs of
// the long to the short side (2 at least; 2 for a circle). At an edge column (αs 30)
// or a corner column (αs 20) the section ends at the slab's free edges, which stand
// flush with the column's outer faces (the least perimeter, 6.5.1): three sides of the
// rectangle, 2(short + h0/2) + long + h0, or two, bt + ht + h0; of a circle the arc
// inside the free edges, (D + h0)(π − φ) or (D + h0)/2 (3π/2 − 2φ) with
// φ = arccos(D/(D + h0)).
struct Perimeter {
  float bb = 0;      // bt + 2h0 (rectangle)
  float um = 0;      // 2(bt + ht + 2h0), or 3.1416(D + h0); less at a free edge
  int long_side = 0, short_side = 0;  // the sides of the rectangle, the longer first
  float beta_s = 0;                   // long/short as computed, before it is raised to 2
  float beta_s_used = 0;
  int free_edges = 0;  // 1 at an edge column, 2 at a corner column
  float phi = 0;       // a circle at free edges: arccos(D/(D + h0))
};
Perimeter rectangle_perimeter(int bt, int ht, float h0, int alpha_s = 40);
Perimeter circle_perimeter(int d, float h0, int alpha_s = 40);

// η of 6.5.1, the smaller of η1 = 0.4 + 1.2/βs (6.5.1-2) and η2 = 0.5 + αs h0/(4 um)
// (6.5.1-3), for a column (αs = 20, 30 or 40) as for a load that stands on no column
// (99), which takes αs of an interior column, 40.
struct EtaFactors {
  bool column = false;
  int alpha_s = 0;  // the αs of η2
  float eta1 = 0;
  float eta2 = 0;
  float eta = 0;
};
EtaFactors punching_eta(float beta_s, int alpha_s, float h0, float um);

// Stirrups and bent-up bars carry punching (6.5.3) only with the detailing of 9.1.11,
// whose first rule is a slab at least 150 mm thick.
constexpr int kLeastReinforcedSlab = 150;
// The lines in both files that say a slab of thickness h is too thin for them, followed
// by what follows from it (`then`: 需加厚楼板, or the steel that is not counted).
void thin_slab_lines(int h, const char* then);

// GB 50010 Table 9.1.2: a flat slab (无梁楼板, a floor slab carried by its columns) 不应小于
// 150 mm. The lines in both files that a slab of thickness h is thinner, and the words of
// the result (empty where h meets it).
constexpr int kLeastFlatSlab = 150;
void flat_slab_lines(int h);
std::string flat_slab_words(int h);

// GB 50010 9.1.11 items 2 and 3, the detailing of punching stirrups and bent-up bars
// whose areas the modules design or take: where they stand, their diameter and spacing
// (stirrups, 应) and their angle, diameter and count (bent-up bars, 可 and 不宜). The
// modules neither choose nor take the bars themselves: a reminder in the book with the
// figures of this slab (h0 and h, mm; the bend angle in degrees, 0 without bent-up bars).
void punching_steel_reminder(int h0, int h, bool stirrups, int angle);

// GB 50010 6.5.4: outside the cone of the punching steel the slab is checked by 6.5.1
// (seismic 11.9.4 with γRE 0.85) on the least perimeter 0.5 h0 beyond it. The steel
// stands at least 1.5 h0 out from the faces of the loaded area (9.1.11), so that the
// perimeter looked at stands 2 h0 out; where it does not carry the load, the steel reaches
// as far as the perimeter that does, 0.5 h0 inside it. What each module's slab gives the
// check: the least perimeter at a distance d from the faces of the loaded area (as um is
// taken at h0/2), and the share of it that openings leave (um after the deduction over um
// before), with the factors of 6.5.1.
struct SlabOutsideSteel {
  std::function<float(float)> perimeter;
  float share = 1.0f;
  float h0 = 0, beta_h = 1.0f, ft = 0, beta_s = 2.0f;
  int alpha_s = 40;  // the column's αs, 99 where the load stands on no column
  bool seismic = false;
};
// The capacity of the plain slab on the perimeter at a distance d from the faces: u, η of
// that perimeter and Flu, N.
struct OuterCapacity {
  float u = 0, eta = 0, flu = 0;
};
OuterCapacity outer_capacity(const SlabOutsideSteel& s, float d);
// The check at 0.5 h0 beyond the steel of 1.5 h0 (at 2 h0), against a load fl (N): where
// that perimeter carries it, the steel of 1.5 h0 holds (`extent` 1.5 h0 in whole mm, as
// 9.1.11's reminder writes it); else `extent` is the least distance from the faces that
// the steel must reach, in whole mm, found by halving (60 steps, far finer than the mm it
// is given in), with the capacity 0.5 h0 beyond it (`there`).
// The load is within the section limit, 1.2 ft η um h0 (0.72 ft η um h0 / γRE seismic),
// which a perimeter a few times um carries (η not below 0.5, βh not below 0.9): the
// doubling that brackets it ends within a few of its 60 steps.
struct OutsideSteel {
  OuterCapacity at;  // at 2 h0
  bool carried = false;
  int extent = 0;
  OuterCapacity there;  // 0.5 h0 beyond the extent, where it is not carried at 2 h0
};
OutsideSteel outside_the_steel(const SlabOutsideSteel& s, float fl);

// The decimals, from `d` up to d + 3, at which two values print as different numbers in
// an F field: a strict comparison of the two (a > b), printed with both its numbers,
// then holds for the numbers printed (23.027 > 23.025, where one decimal prints 23.0 >
// 23.0). Values equal to d + 3 decimals take d + 3.
int decimals_apart(float a, float b, int d);

// The stop of a punching calculation whose critical perimeter openings use up (um ≤ 0):
// its line in both files and the result fields, the files closed. The dialogs refuse
// such input; the stop stays for a record that reaches the calculation otherwise.
void perimeter_used_up();

// ------------------------------------------------------------------ dialog and calculations

// Dialog routine of dialog 109 for modules 701-704: fills the dialog from the input
// data file (or defaults), or reads it back, checks it, rewrites the file and draws the
// preview.
void GPDLGDPU(DialogContext& c, PunchVars& v);

// Module 701: the capacity of the slab without web reinforcement and, above it, the
// section limit and the stirrup area Asvu or the bent-up bar area Asbu that would
// carry the load alone (6.5.1, 6.5.3).
void ZOQPNCH(const PunchVars& v);
// Modules 702-704: the punching capacity of a given slab without web reinforcement
// (with the allowed pressure on the loaded area), with stirrups, with bent-up bars.
void ZOQPNCHC(const PunchVars& v);
void ZOQPNCCG(const PunchVars& v);
void ZOQPNCCB(const PunchVars& v);

// The preview in picture field 1003: the loaded area, the punching cone and the slab,
// kb 1 a fixed sketch of a slab on a column, kb 2 a local load drawn to scale.
void FIGPUNCH(int ib, int ih, int kb, int ibh);
// The book picture of the same.
void TEXFIGPUNCH(int ib, int ih, int kb, int ibh);

void register_slab_punching(Registry& r);

}  // namespace zoq

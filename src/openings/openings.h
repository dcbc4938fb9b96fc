#pragma once
// Beams with an opening in the web (GB 50906-2013, Appendix P): module 1301 designs the
// bars round a rectangular opening (dialog 127), module 1302 those round a circular
// opening, also in a flanged beam (dialog 137). One dialog routine, GPDLGHR, serves both
// dialogs.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialogs 127 and 137 (one resource builds both; the shared controls are
// in namespace dlg of the toolkit). A field that the two dialogs use for different
// values has a name in each.
namespace dlg127 {
constexpr int kB = 1090;             // b, mm
constexpr int kH = 1120;             // h, mm
constexpr int kHole = 1086;          // opening height hh, mm (the diameter d in 137)
constexpr int kLength = 1089;        // opening length L, mm
constexpr int kE = 1059;             // eccentricity e, mm, downward positive
constexpr int kA = 1057;             // a, mm
constexpr int kBf = 1042;            // b'f, mm (137 only)
constexpr int kConcrete = 1035;      // concrete grade list
constexpr int kSteel = 1036;         // grade list of the longitudinal bars
constexpr int kStirrupSteel = 1037;  // grade list of the stirrups
constexpr int kSpacing = 1119;       // stirrup spacing of the chords Sc (= St), mm
constexpr int kV1 = 1007;            // the larger shear at the edges of the opening, kN
constexpr int kV = 1015;             // shear at the opening's centre, kN
constexpr int kM = 1017;             // moment at the opening's centre, kN·m
constexpr int kCalculate = 1122;
// Labels and the group that 1301 blanks or hides.
constexpr int kSteelGroup = 1013;
constexpr int kAvLabel = 1030;
constexpr int kBfLabel = 1031;
constexpr int kAdLabel = 1045;
}  // namespace dlg127

namespace dlg137 {
constexpr int kDiameter = 1086;  // opening diameter d, mm
constexpr int kE = 1121;         // eccentricity e, mm, downward positive
constexpr int kHf = 1059;        // flange thickness h'f, mm
constexpr int kLambda = 1007;    // shear span ratio λ
constexpr int kAv = 1019;        // vertical stirrups beside the opening Av, mm²
constexpr int kAd = 1021;        // inclined bars Ad, mm²
}  // namespace dlg137

// Dialogs 127 (1301) and 137 (1302).
DialogResource dialog127();
DialogResource dialog137();

// The variables of GPDLGHR, in its order (the names of the input data file).
struct HrVars {
  int IB = 0;     // web width b, mm
  int IH = 0;     // beam height h, mm
  int ICS = 0;    // concrete grade number (25 to 50)
  int ISS = 0;    // grade of the longitudinal bars
  int MSS = 0;    // grade of the stirrups
  int IA = 0;     // centroid of the bars to the near edge a, mm
  int IBF = 0;    // flange width b'f, mm (1302; 0 for 1301)
  int IE0 = 0;    // eccentricity e of the opening, positive downward, mm
  int IHH = 0;    // opening height hh (1301) or diameter d (1302), mm
  int LH = 0;     // opening length L (1301) or flange thickness h'f (1302), mm
  int S = 0;      // stirrup spacing of the chords Sc (= St), mm
  float M = 0;    // moment at the opening's centre, kN·m
  float ADR = 0;  // actual area of the inclined bars Ad, mm² (1302)
  float AVR = 0;  // actual area of the vertical stirrups beside the opening Av, mm² (1302)
  float V1 = 0;   // 1301: the larger shear at the edges of the opening, kN; 1302: shear span ratio λ
  float V = 0;    // shear at the opening's centre, kN
};

// Dialog routine of dialogs 127 and 137: fills the dialog from the input data file (or
// the defaults), or reads it back, checks it and rewrites the file.
void GPDLGHR(DialogContext& c, HrVars& v);

// Module 1301: stirrups and inclined bars beside a rectangular opening, the stirrups of
// both chords and the longitudinal bars of the compression chord (eccentric compression)
// and of the tension chord (eccentric tension). Closes units 8 and 9.
void ZOQBMHR(const HrVars& in);

// The book picture of a beam with a rectangular opening: elevation and section.
void TEXFIGBHOLE(int b, int h, int hh, int l, int e);

// What module 1302 keeps from one press of the calculate button to the next while its
// dialog stays open: the pass that the last press asked for (0 the least Av, 1 the
// least Ad, 2 the result) and the least Av it showed.
struct HcPasses {
  int pass = 0;
  float Avr = 0.0f;
};

// Module 1302, in passes driven by the user: the least Av, then with the actual Av the
// least Ad, then with both the section at the opening and the stirrups of the
// compression chord. λ is taken between 1 and 3 where it is used. Closes units 8 and 9.
void ZOQBMHC(HcPasses& passes, const HrVars& in);

// Screen previews into the picture field selected before the call: elevation and
// section in user units 2000 wide and 1000 high.
void FIGBHOLE(int b, int h, int hh, int l, int e);
void FIGBHOLC(int b, int h, int d, int hf, int bf, int e);

void register_opening_beams(Registry& r);

}  // namespace zoq

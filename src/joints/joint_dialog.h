#pragma once
// Beam-column joints, modules 301 (a frame of seismic grade 1 at intensity 9), 302 (ties
// for a given joint shear) and 303 (check with given ties): dialog 103, its dialog
// routines, the calculations and the registry rows.
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 103.
namespace dlg103 {
constexpr int kBc = 1089;          // column width bc, mm (302: 0 for a circular column)
constexpr int kHc = 1119;          // column depth hc, or the diameter D
constexpr int kBb = 1090;          // beam width
constexpr int kHb = 1120;          // beam depth
constexpr int kHcm = 1007;         // Hc, distance of the columns' inflection points, m (301)
constexpr int kHcmLabel = 1031;
constexpr int kEta = 1039;         // ηj list
constexpr int kE0 = 1042;          // eccentricity of the beam axis, mm
constexpr int kA = 1057;           // a of the bottom beam bars
constexpr int kAp = 1059;          // a' of the top beam bars
constexpr int kConcrete = 1035;    // concrete grade list
constexpr int kTieGrade = 1052;    // tie steel grade list
constexpr int kTieDiameter = 1054; // tie diameter list
constexpr int kGradeList = 1053;   // 301 beam bar grade, 302 seismic grade
constexpr int kGradeLabel = 1030;
constexpr int kLegs = 1086;        // tie legs (302 circle, 303)
constexpr int kLegsLabel = 1078;
constexpr int kSpacing = 1097;     // tie spacing list (303)
constexpr int kIntensity9 = 1103;  // check box: a grade-1 frame at intensity 9 (303)
constexpr int kOneSide = 1060;     // check box: a beam on one side only
constexpr int kForce1 = 1043;      // 301 As, 302 and 303 N
constexpr int kForce1Label = 1022;
constexpr int kForce2 = 1046;      // 301 A's, 302 Vj
constexpr int kForce2Label = 1044;
constexpr int kForceGroup = 1013;
constexpr int kNote = 1047;
constexpr int kHcmNote = 1055;     // "柱反弯点间距"
constexpr int kCircleNote = 1071;  // "填0是圆截面柱", with its subscripts 1072 and 1186
constexpr int kCircleSub1 = 1072;
constexpr int kCircleSub2 = 1186;
constexpr int kLegsNote = 1079;
constexpr int kResult3 = 1028;     // the third one-line result
constexpr int kReport = 1050;      // the brief report
constexpr int kCalculate = 1048;
// The lists of the routines.
inline constexpr const char* kEtaList = "1.001.251.50";
inline constexpr const char* kBeamGradeList = "335 400 500 ";
inline constexpr const char* kSeismicList = "一级二级三级";
}  // namespace dlg103

DialogResource dialog103();

// ηj of the list: item 2 1.25, item 3 1.50, anything else 1.00.
void GTCOMBET(int field, float& eta);
// Selects the item within 0.2 of ηj (1.00, 1.25, 1.50 tested in this order), else item 1.
void STCOMBET(float eta, int field, const char* list);

// The variables of J9GPDLG (module 301), in its order.
struct J9Vars {
  int BC = 0;      // column width bc, mm
  int HC = 0;      // column depth hc
  int BB = 0;      // beam width Bb
  int HB = 0;      // beam depth Hb
  int IC = 0;      // concrete grade number
  int JS = 0;      // tie steel grade
  int IEC = 6;     // tie diameter code (7 for 6.5 mm)
  int E0 = 0;      // eccentricity of the beam axis, mm
  int MS = 500;    // grade of the beam bars: 335, 400, 500
  int IA = 0;      // a, mm
  int IAP = 0;     // a', mm
  int KSBM = 0;    // 1: a beam on one side only
  float HCM = 0;   // Hc, m; below 0.1 a top joint
  float ETA = 1;   // ηj
  float AS = 0;    // As of the bottom bars, mm²
  float ASP = 0;   // A's of the top bars, mm²
};

// Dialog routine of module 301: fills dialog 103 from "zoq-0301.TXT" (or the defaults),
// or reads it back, checks it, rewrites the file and draws the preview.
void J9GPDLG(DialogContext& c, J9Vars& v);

// Module 301: the joint shear from the real bars of the beams (GB 50010 11.6.2) and the
// ties of the rectangular joint core (11.6.3, 11.6.4, 11.6.8). Ends the book and closes
// both files.
void ZOQJPJ9(const J9Vars& v, int& ierr);

// The variables of JGPDLGR (modules 302 and 303), in its order, and the one-side flag that
// the routine keeps for its file and its preview.
struct JointVars {
  int BC = 0;      // column width bc, mm (302: 0 for a circular column)
  int HC = 0;      // column depth hc, or the diameter D
  int BB = 0;      // beam width Bb
  int HB = 0;      // beam depth Hb
  int IC = 0;      // concrete grade number
  int JSS = 0;     // tie steel grade
  int IEC = 6;     // tie diameter code (7 for 6.5 mm)
  int JZS = 0;     // tie legs (302 circle, 303)
  int E0 = 0;      // eccentricity of the beam axis, mm
  int JS = 3;      // 302: seismic grade 1-3; 303: tie spacing, mm
  int K9 = 0;      // 303: 1 for a joint of a grade-1 frame at intensity 9
  int IA = 0;      // a, mm
  int IAP = 0;     // a', mm
  float ETA = 1;   // ηj
  float VJ = 0;    // joint shear, kN (302)
  float N = 0;     // axial force of the column above, kN, compression positive
  int KSBM = 0;    // the one-side flag of the file and the preview
};

// The one-side flag that the calculate sequence of 302 and 303 reads from check box 1060.
struct JointSide {
  int one_side = 0;
};

// Dialog routine of modules 302 and 303 (dialog 103).
void JGPDLGR(DialogContext& c, JointVars& v);

// Module 302: the ties of a joint of seismic grade 1, 2 or 3 for a given joint shear, on a
// rectangular or a circular column (GB 50010 11.6.3 to 11.6.8).
void ZOQJPJ(const JointVars& v, int one_side, int& ierr);

// Module 303: the capacity of a rectangular joint core with given ties, the smaller of the
// section limit and the resistance (11.6.3, 11.6.4).
void ZOQJPJC(const JointVars& v, int one_side, int& ierr);

// The circular joint core of module 302 (11.6.4, 11.6.5, 11.6.8): the legs across a core
// of diameter D (the hoop counting 2), ρv of a tie set at spacing s (c below 30 raised to
// 30 in the caller's variable), and the design of the core with the ties' lever hb0 − a's
// (`ap`, mm) and the axial force of the column above (N, compression positive; a tension
// counts as 0); n receives the legs of a designed core.
int JCFZSOFGZ(float d);
float CALRSVC(int d, float diameter, float& c, float s);
struct CircularCore {
  int diameter = 0;  // D of the column, mm
  int d = 0;         // tie diameter code
  int grade = 0;     // seismic grade
  float betac = 0.0f, fc = 0.0f, ft = 0.0f, fyv = 0.0f;
  float hb0 = 0.0f;  // effective depth of the beam, mm
  int ap = 0;        // a's, mm
  float bb = 0.0f;   // beam width, mm
  float eta = 0.0f;  // ηj as the core is designed with it (restraint_factor)
  const char* eta_note = "";  // restraint_note of that ηj
};
void RNDPJC(const CircularCore& k, float n_force, float vj, int& n, int& ierr);

void register_joints(Registry& r);

}  // namespace zoq

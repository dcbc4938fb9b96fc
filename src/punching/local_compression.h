#pragma once
// Local compression (bearing) of concrete under a load on part of a member (GB 50010-2010,
// 6.6.1 and 6.6.3 with indirect reinforcement, D.5 of plain concrete): module 707 a
// rectangular area with steel meshes, 708 a circular area with a spiral, 709 and 710
// the plain rectangle and circle. The four share dialog 126 with the dialog routines
// GPDLGLC (707) and GPDLGLCC (708-710); the four edge distances come from one list.
#include <initializer_list>
#include <string>
#include <string_view>

#include "book/local_zone.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The fields of dialog 126.
namespace dlg126 {
constexpr int kB = 1090;          // b, or the diameter d (708, 710)
constexpr int kH = 1120;          // h, or the spiral's core diameter dcor (708)
constexpr int kLeft = 1037;       // edge distances: left, upper, lower, right
constexpr int kUpper = 1039;
constexpr int kLower = 1040;
constexpr int kRight = 1051;
constexpr int kConcrete = 1035;
constexpr int kSteel = 1036;
constexpr int kDiameter = 1054;   // bar diameter of the mesh or the spiral
constexpr int kLength1 = 1089;    // L1: length of the level bars, the mesh's width
constexpr int kCount1 = 1042;     // N1: count of the upright bars
constexpr int kLength2 = 1086;    // L2: length of the upright bars, the mesh's height
constexpr int kCount2 = 1057;     // N2: count of the level bars
constexpr int kSpacing = 1119;    // s: mesh spacing or spiral pitch
constexpr int kLoad = 1007;       // Fl, kN
constexpr int kCalculate = 6;
constexpr int kClose = 2;
constexpr int kReport = 1028;
}  // namespace dlg126

DialogResource dialog126();

// The variables of GPDLGLC (707) and of GPDLGLCC (708-710, which keep no mesh); the
// order of the input data files is IB, IH, JL, JU, JD, JR, ICS, JSS, IDG, (L1, N1, L2,
// N2,) JS, FL.
struct LocVars {
  int IB = 0;    // b, or d, mm
  int IH = 0;    // h, or dcor, mm
  int IDG = 0;   // bar diameter, mm (7 stands for 6.5)
  int JL = 0, JU = 0, JD = 0, JR = 0;  // distances of the loaded area to the edges: left, upper, lower, right, mm
  int ICS = 0;   // concrete grade number
  int JSS = 0;   // steel grade of the indirect reinforcement
  int L1 = 0, N1 = 0, L2 = 0, N2 = 0;  // 707: mesh width and its upright bars, height and its level bars
  int JS = 0;    // mesh spacing or spiral pitch s, mm
  float FL = 0;  // the load Fl, kN
};

// The edge-distance list: 31 items of 4 characters, 0 to 1000 mm.
extern const std::string_view kEdgeDistanceList;
// Selects the first item within 1 mm of the value (item 1 when none is).
void SETCOMBS(int value, int field, std::string_view list);
// The distance of the selected item; item 4, and no selection, give 50.
void GETCOMBS(int field, std::string_view list, int& value);

// Dialog routines of dialog 126: the mesh of 707, and 708-710; each fills, or reads
// back, checks, rewrites the input data file and draws the preview.
void GPDLGLC(DialogContext& c, LocVars& v);
void GPDLGLCC(DialogContext& c, LocVars& v);

// The distribution area Ab of a rectangle b × h at its edge distances (6.6.2), and of a
// circle of diameter d, each with its lines.
float FDAB(int b, int h, int el, int eu, int ed, int er);
float FDABC(int d, int e1, int e2, int e3, int e4);

// The volume ratio of indirect reinforcement of a mesh (6.6.3-2): the n2 level bars of
// length l1 and the n1 upright bars of length l2, bars of area as1, at spacing s over
// the core Acor.
float mesh_volume_ratio(int n1, int l1, int n2, int l2, float as1, float acor, int s);

// The volume ratio of a mesh with its lines: the formula and its values in the brief
// report and, ρv written `width`.`decimals` wide, in the book.
float mesh_ratio_lines(const BarMesh& mesh, float as1, float acor, int s, int width, int decimals);

// The detailing of the indirect reinforcement that 6.6.3 asks (宜), a line in both files
// where it is not kept: a reminder, or (`verdict`) a verdict of not met; the capacity goes
// on with the bars as they are, counted in full by 6.6.3-2 and 6.6.3-3. Meshes: the area
// of the bars per unit length in one direction not above 1.5 times that in the other,
// (n2/l2) against (n1/l1); meshes and spirals: a spacing s of 30 to 80 mm. Each returns
// the short text of the rule missed for a result line ("两向比8.00>1.5", "间距s=120mm>80mm"),
// or "" where it is kept.
std::string mesh_ratio_reminder(const BarMesh& mesh, bool verdict = false);
std::string spacing_reminder(int s, bool spiral, bool verdict = false);
// The result's words on the rules missed, each short text of the two above ("" where it is
// kept), said together with the clause: ",间距s=120mm>80mm,不满足第6.6.3条", or "".
std::string missed_words(std::initializer_list<std::string> rules);

// The sides X and Y of the distribution area of FDAB, whole millimetres.
struct DistributionSides {
  int x = 0, y = 0;
};
DistributionSides distribution_sides(int b, int h, int el, int eu, int ed, int er);

// An area as the lines print it (mm²) and as a whole number in a unit that the areas it
// is compared with share (mm²; the square of a diameter, where both are circles; mm² ×
// 10⁴ where π is 3.1416), so that the limits of 6.6.3 hold at their very boundaries.
struct ExactArea {
  float mm2 = 0;
  long long whole = 0;
};

// βcor of a core not larger than 1.25 Al is taken as 1 (6.6.3), with its book line.
void apply_small_core(const ExactArea& core, const ExactArea& loaded, float& beta_cor);

// Whether the core Acor of the indirect reinforcement counts: it must be larger than the
// loaded area Al (6.6.3); where it is not, the lines that say so.
bool core_credited(const ExactArea& core, const ExactArea& loaded);

// The outline of a loaded area or of the core of its indirect reinforcement, the two
// concentric (6.6.3: Acor concentric with Al, taken concentric and symmetric): its extents
// across and up, mm, and its name in the book and in the brief report ("b\times h",
// "b×h"); a circle (`round`) has one extent, printed once.
struct Outline {
  const char* book = "";
  const char* brief = "";
  int across = 0, up = 0;
  bool round = false;
};

// The rule of containment of 707, 708, 711 and 712: the core holds the loaded area within
// it, at least as wide and as high. core_around_load: where it does not, the lines that say
// that the indirect reinforcement (`kind`: "钢筋网") is not counted.
bool core_holds_load(const Outline& core, const Outline& loaded);
bool core_around_load(const char* kind, const Outline& core, const Outline& loaded);

// A mesh l1 wide and l2 high as the lines name it.
Outline mesh_outline(int l1, int l2);

// The calculations: 707, and 708-710 by the module code.
void LOCCOMPR(int module, const LocVars& v);
void LOCCOMPC(int module, const LocVars& v);

// The preview in the selected picture field and the book picture of 708-710.
// Counts 0 draw the spiral or plain circle of 708 and 710, counts 1 the plain rectangle of
// 709; the book picture draws no mesh.
void FIGLOCC(int module, const LoadedArea& area, const BarMesh& mesh);
void TEXFIGLOCC(const LoadedArea& area, const BarMesh& mesh);

// The loaded area of the dialog's fields, shared by the preview and the book picture.
inline LoadedArea loaded_area(const LocVars& v) { return {v.IB, v.IH, v.JL, v.JU, v.JD, v.JR}; }
inline constexpr BarMesh kPlainRectangle{0, 1, 0, 1};

void register_local_compression(Registry& r);

}  // namespace zoq

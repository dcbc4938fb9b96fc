#pragma once
// Modules 225 and 226, the interaction curves of a rectangular column section by the
// fiber method: dialog 111 with its dialog routine RCGPDLGF and option lists, the M-N
// curve at a load angle (NM, its case files and figure SHOWNMFIG) and the registry rows.
// The section and its searches are the fiber engine's (fiber_section.h, fiber_curves.h).
#include <array>
#include <string>
#include <string_view>

#include "columns/fiber_section.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

class Shell;

// The fields of dialog 111.
namespace dlg111 {
constexpr int kB = 1033;           // b, size list
constexpr int kH = 1034;           // h, size list
constexpr int kMesh = 1035;        // cell size of the mesh, mesh list
constexpr int kCover = 1059;       // net cover of the bars, mm
constexpr int kCornerBar = 1037;   // corner-bar diameter, diameter list
constexpr int kSideBar = 1039;     // side-bar diameter, diameter list
constexpr int kNH = 1042;          // bars on each horizontal face, corners included
constexpr int kNV = 1057;          // bars on each vertical face, corners included
constexpr int kAngle = 1040;       // load angle (225, fit) or axial ratio (226)
constexpr int kAngleLabel = 1014;  // its label
constexpr int kFc = 1007;          // fc, N/mm²
constexpr int kFy = 1015;          // fy, N/mm²
constexpr int kCurve = 1112;       // the curve figure
constexpr int kCalculate = 1;
}  // namespace dlg111

DialogResource dialog111();

// The option lists of dialog 111 (the sizes and diameters are the kernel's lists).
inline constexpr std::string_view kMeshList = " 15 20 25 30 40 50100";
inline constexpr std::string_view kAngleList =
    "    0 22.5   45 67.5   90112.5  135157.5  180202.5  225247.5  270292.5  315337.5  360";
inline constexpr std::string_view kAxialRatioList = "0.00.10.20.30.40.50.60.70.80.9";

// Axial ratio n = (position − 1)/10 of the ratio list; nothing selected gives 0.0.
void GTCOMZYB(int field, std::string_view list, float& n);
// Selects the item of n: the first within 0.05, else the nearest.
void STCOMZYB(float n, int field, std::string_view list);
// Load angle (position − 1)·22.5°; nothing selected gives 0.
void GTCOMANG(int field, std::string_view list, float& theta);
// Selects the nearest angle of the list, a tie going to the lower one.
void STCOMANG(float theta, int field, std::string_view list);
// Cell size 15, 20, 25, 30, 40, 50 or 100 mm; nothing selected gives 20.
void GTCOMDXY(int field, std::string_view list, int& size);
// Selects the cell size; any size not in the list selects 15.
void STCOMDXY(int size, int field, std::string_view list);

// The variables of RCGPDLGF, in its order. ANG is the load angle in degrees (modules
// 225 and 0) or the axial ratio n (226).
struct FiberVars {
  int KAN = 30;   // net cover to the bar surface, mm
  int B = 200;    // section width b, mm
  int H = 200;    // section depth h, mm
  int KDM = 12;   // corner-bar diameter, mm
  int IDL = 12;   // side-bar diameter, mm
  int ISZE = 20;  // cell size of the mesh, mm
  int NH = 2;     // bars on each horizontal face, corners included
  int NV = 2;     // bars on each vertical face, corners included
  float ANG = 0;
  float FC = 11.9f;  // N/mm²
  float FY = 360;    // N/mm²
  // As the input data file keeps them: the shape code (always 0, one rectangle) and
  // b, h as reals, rounded to B and H as the dialog is filled.
  int KST = 0;
  float B1 = 0;
  float H1 = 0;

  int NBAR() const { return 2 * (NH + NV) - 4; }
};

// Dialog routine of dialog 111 for modules 225 and 226 and the fit (module code 0, which
// behaves as 225): filling, it fills the dialog from "zoq-0225.TXT" or "zoq-0226.TXT"
// (or the defaults); reading back, it reads the fields, checks them, rewrites the file
// and redraws the section.
void RCGPDLGF(DialogContext& c, FiberVars& v);

// ------------------------------------------------------------------ the engine's texts

// Where the engine's texts go in modules 225 and 226: report lines to the brief report
// when `report` is set, else nowhere; progress texts through progress_text().
FiberOutput fiber_output(bool report);
// A progress text: into the editor window when one is open, else into the third part
// of the status bar (line ends dropped).
void progress_text(std::string_view text);
// Clears the progress text of the status bar after a calculation.
void end_progress();
// The input-error text in the curve field 1112.
void fiber_input_error_figure();

// The stress-strain curve of the concrete (GB 50010 6.2.1) of the grade whose fc of Table
// 4.1.4-1 the dialog gives, between two grades by their cube strengths; above C50 its
// line in the brief report: " 混凝土受压应力应变曲线(6.2.1) fcu,k=", F5.1, " n=", F5.3,
// " ε0=", F8.6, " εcu=", F8.6. Up to C50 the curve that the curves have always taken
// (n 2, ε0 0.002, εcu 0.0033), without a line.
ConcreteLaw fiber_concrete_law(float fc, const FiberOutput& out);

// ------------------------------------------------------------------ the M-N curve

// The points of an M-N curve: N in kN (compression positive) and M in kN·m, in the order
// of rising N; the list ends at the first N that is not above 0.
struct MnLists {
  std::array<float, 201> N{};
  std::array<float, 201> M{};
};

// What NM gives back: the concrete area, fc after the reduction for more than 3 % of
// steel, and whether the mesh was made (false: more than 4500 cells, no points).
struct MnResult {
  bool meshed = false;
  float area = 0;  // mm²
  float fc = 0;    // N/mm²
};

// The M-N curve of the section at the load angle v.ANG: 18 points at the forces
// 10 + (k − 1)·N0/20 N and the squash load N0 with M = 0. The lists are cleared first.
// Report lines go to the brief report when `report` is set (module 225), else nowhere
// (the fit); progress texts go to the editor window or the status bar.
MnResult NM(const FiberVars& v, MnLists& lists, bool report);

// The code of the bar count of a case name (4 bars 1, 6 bars 2, … 32 bars 14).
int KFINDNFZ(int KST, int NBAR);
// The case name of an M-N curve: "R", the letters of b, h, fc, fy, the bar count and
// the corner-bar diameter, the angle digit, ".OUT" (12 characters).
std::string FILENAMEMYN(int KST, int NBAR, int d1, float theta, float fc, float fy, float b, float h);

// The case file and "force1NM.DAT" of an M-N curve and its figure in the selected field.
void SHOWNMFIG(int lpath, WorkingPath& path, const FiberVars& v, float fc, float area, const MnLists& lists);

// ------------------------------------------------------------------ the fit

// The normal equations of the least-squares polynomial of degree n − 1 through the
// points (x, y) (augmented n × (n + 1) matrix, single precision), solved by GAUS.
void LSTM(int count, int n, const float* x, const float* y, float* coef, float a[4][5], int& flag);
// Gaussian elimination of an n × (n + 1) system: the first row with |a| ≥ 0.0001 is the
// pivot; flag −1 when a column has none, else 0.
void GAUS(int n, float a[4][5], float* x, int& flag);

// The cubic fit of the curve: "CURVE_NM.DAT", "f-MyN-NM.dat" and the figure in the
// selected field. `ierr` becomes 1 when the section has no concrete squash load.
void NMFIG3(int lpath, WorkingPath& path, int& ierr, const FiberVars& v, float fc, const MnLists& lists);

// The menu item "M-N多项式拟合曲线": dialog 111 filled and read back as module 225, the
// curve without a brief report, and its fit in the curve field (module code 0).
void fit_item(Shell& s);

// ------------------------------------------------------------------ the Mx-My curve

// The points of the Mx-My curve, kN·m, and how many a complete run made (64); owned by
// the module, kept from run to run.
struct MxMyTable {
  std::array<float, 72> Mx{};
  std::array<float, 72> My{};
  int count = 0;
};

// The principal-axis angle of the rectangles (radians).
float TURNSIT(int rectangles, const float wxy[4][2], const float xy0[4][2]);
// Characters 1 to 7 of the case name of an Mx-My curve, then character 8 (from the
// angle, replaced by the caller) and ".OUT".
std::string FNAMEMYN2(int nbar, int kdm, float angle, float fc, float fy, float b, float h);
// Character 8 "o" to "y" for the levels 1 to 11, and the extension ".dat".
void NAME8(int level, std::string& name);
// The coefficients α, β of the load contour through the points at 42° and 66°; false
// (α = β = 0) when they cannot be fitted.
bool CALFBETA(float Mx0, float Mx3, float Mx6, float My3, float My6, float My9, float& alpha, float& beta);
// The axis maximum of the figure: the smallest of its list not below the value; above
// 15000 the next multiple of 1000.
float ROUND(float value);

// The Mx-My curve of the section at the axial ratio v.ANG into `table`, the nine case
// files and the brief report; `ierr` becomes 1 when the mesh has more than 4500 cells.
void ZOQMXMY(int lpath, WorkingPath& path, const FiberVars& v, int& ierr, MxMyTable& table);
// The first quadrant of the curve in the selected field.
void MXMYFIGJSE(float n, const MxMyTable& table);

// ------------------------------------------------------------------ registry

void register_fiber_curves(Registry& r);

}  // namespace zoq

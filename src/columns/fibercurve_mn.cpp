// Module 225, the M-N curve of a rectangular column section at a load angle: the curve
// on the fiber engine (NM), its case file and force file and its figure (SHOWNMFIG).
#include <cmath>
#include <string>

#include "columns/fiber_curves.h"
#include "columns/fibercurve.h"
#include "kernel/file_names.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ NM

// Mended: fc 999.99 and fy 9999.9, which the input data file keeps, printed asterisks in
// the FC and Fy of the curve files; every value of the report and the curve files is
// written by `widened` (its Fw.d where it fits, whole in a wider field otherwise).

MnResult NM(const FiberVars& v, MnLists& lists, bool report) {
  const FiberOutput out = fiber_output(report);
  MnResult r;
  r.fc = v.FC;
  // No point of an earlier curve stays behind the new one.
  lists = MnLists();
  const int KST = 0;
  const float DXY = static_cast<float>(v.ISZE);
  const float theta = v.ANG;
  const float fy = v.FY;
  float fc = v.FC;

  out.text(" 开始进行NM…\r\n");
  // The quadrant of the load angle.
  int L1 = 4;
  if (theta >= 0 && theta <= 90) {
    L1 = 1;
  } else if (theta > 90 && theta <= 180) {
    L1 = 2;
  } else if (theta > 180 && theta <= 270) {
    L1 = 3;
  }
  const int NBAR = v.NBAR();
  out.line(Line() << " NM,KST=" << I(1, KST) << "; 小格尺寸DXY=" << widened(4, 0, DXY));
  out.line(Line() << " B,H=" << widened(7, 0, static_cast<float>(v.B)) << widened(7, 0, static_cast<float>(v.H)));
  out.line(Line() << " 钢筋根数NH,HV=" << I(3, v.NH) << I(3, v.NV) << "; NBAR=" << I(2, NBAR) << "; d1=" << I(2, v.KDM)
                  << "; d2=" << I(2, v.IDL) << "mm");

  out.text(" 分网格…");
  FiberSection s;
  const float wxy[4][2] = {{static_cast<float>(v.B), static_cast<float>(v.H)}};
  const float xy0[4][2] = {};
  if (s.MESH(KST, DXY, wxy, xy0, out) != 0) {
    // Mended: the result line said why no curve came, the brief report ended on the
    // mesh's lines without it; it says it too.
    out.text(" 小网格数目超过4500 !\r\n");
    out.line(" 小网格数目超过4500 !");
    IOsWait(1000);
    return r;
  }
  out.line(Line() << " aMESH NE=" << I(5, s.NE) << " NJ=" << I(4, s.NJ) << " FC=" << widened(7, 2, fc) << " FY="
                  << widened(7, 2, fy));
  // Mended (GB 50010 6.2.1): the curve took n 2, ε0 0.002 and εcu 0.0033 at every grade;
  // above C50 all three change with the grade (at C80 1.5, 0.00215 and 0.003), which the
  // fc of the dialog names, and the curve lay 7 to 11.5 % high (400 × 400, 4 Φ25, fc 35.9:
  // 338 kN·m at 3548 kN against the 315.2 of the section). The grade is that of the fc
  // given, before any reduction for the bars.
  s.law = fiber_concrete_law(v.FC, out);

  out.text(" 布筋…");
  s.STEELR(v.KAN, v.NH, v.NV, static_cast<float>(v.KDM), static_cast<float>(v.IDL));
  out.text(" AFED…");

  // Mended: the concrete area is that of the cells as the engine lays them, b·h; it
  // was NE·DXY², less than b·h where a side is not a multiple of the cell size.
  const float AREA = static_cast<float>(s.NE) * s.cell_area;
  const float d1 = static_cast<float>(v.KDM), d2 = static_cast<float>(v.IDL);
  const float As1 = d1 * 3.14159f * d1 * 0.25f;
  const float As2 = d2 * 3.14159f * d2 * 0.25f;
  const float As = 4 * As1 + static_cast<float>(NBAR - 4) * As2;
  s.set_bar_areas(As1, As2);
  const float rho = AREA > 0 ? 100 * As / AREA : 0;
  // More than 3 % of steel: the concrete displaced by the bars is taken off fc.
  if (rho > 3.0f) fc = (1 - 0.01f * rho) * fc;
  out.line(Line() << " NBAR=" << I(2, NBAR) << " angle=" << widened(6, 1, theta) << " AREA=" << widened(11, 1, AREA)
                  << " FCA=" << widened(11, 1, fc * AREA) << " Rs=" << widened(4, 2, rho));
  out.line(Line() << X(13) << "CWM" << X(18) << "PN" << X(16) << "CWMx" << X(16) << "CWMy" << X(10) << "CONTANT");

  // The squash load and the force loop of the engine (the turns, the search constants).
  const float N0 = As * fy + fc * AREA;
  s.L1 = L1;
  const int k = mn_curve_points(s, theta, fc, fy, N0, lists.M.data(), lists.N.data(), out);
  lists.N[k] = N0 * 0.001f;
  lists.M[k] = 0;
  out.line(Line() << E(16, 7, 0.0f) << X(4) << E(16, 7, lists.N[k]) << X(4) << E(16, 7, 0.0f) << X(4)
                  << E(16, 7, 0.0f));
  r.meshed = true;
  r.area = AREA;
  r.fc = fc;
  return r;
}

// ------------------------------------------------------------------ case names

namespace {

// The letter of a section size: "a" within 10 mm of 200, else the letter of the first
// size of the list within 5 mm, else `none`.
char size_letter(float size, int sizes, char none) {
  static const float kSizes[] = {240,  250,  300,  350,  400,  450,  500,  550,  600,  650,  700,  750,  800,
                                 850,  900,  950,  1000, 1050, 1100, 1150, 1200, 1300, 1400, 1500, 1600};
  if (std::fabs(size - 200) < 10) return 'a';
  for (int k = 0; k < sizes; ++k) {
    if (std::fabs(size - kSizes[k]) < 5) return static_cast<char>('b' + k);
  }
  return none;
}

char fc_letter(float fc) {
  static const float kBounds[] = {11.9f, 14.3f, 16.7f, 19.1f, 21.1f, 23.1f, 25.3f, 27.5f};
  for (int k = 0; k < 8; ++k) {
    if (fc <= kBounds[k]) return static_cast<char>('A' + k);
  }
  return 'I';
}

// "A" up to 300, then one letter per 10 N/mm² up to "Y" for 540, "Z" above.
char fy_letter(float fy) {
  for (int k = 0; k <= 24; ++k) {
    if (fy <= 300.0f + 10.0f * static_cast<float>(k)) return static_cast<char>('A' + k);
  }
  return 'Z';
}

char diameter_letter(int d) {
  static const int kDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  for (int k = 0; k < 12; ++k) {
    if (d == kDiameters[k]) return static_cast<char>('A' + k);
  }
  return 'Z';
}

}  // namespace

int KFINDNFZ(int /*KST*/, int NBAR) {
  static const int kCounts[] = {4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32};
  for (int k = 0; k < 14; ++k) {
    if (NBAR == kCounts[k]) return k + 1;
  }
  // 30 bars (8 on the horizontal faces, 9 on the vertical ones), the one count the
  // dialog admits beyond the table, and any other count: a code of their own.
  return 15;
}

std::string FILENAMEMYN(int /*KST*/, int NBAR, int d1, float theta, float fc, float fy, float b, float h) {
  std::string name = "R";
  // Every size of the dialog's list has a letter; "0" stands for any other.
  name += size_letter(b, 25, '0');
  name += size_letter(h, 25, '0');
  name += fc_letter(fc);
  name += fy_letter(fy);
  name += "123456789abcdef"[KFINDNFZ(0, NBAR) - 1];
  name += diameter_letter(d1);
  char angle = '9';
  for (int k = 0; k <= 8; ++k) {
    if (std::fabs(theta - 45.0f * static_cast<float>(k)) < 22.5f) {
      angle = static_cast<char>('0' + k);
      break;
    }
  }
  name += angle;
  return name + ".OUT";
}

// ------------------------------------------------------------------ SHOWNMFIG

namespace {

// Opens a data file of the curves in the project folder; a file that cannot be opened
// ends the press, which names it with its reason (none of its files takes its place).
bool open_curve_file(int number, int lpath, WorkingPath& path, const std::string& name) {
  PATHANDNAMEF(lpath, name, path);
  return unit(number).open_write(path.text());
}

}  // namespace

void SHOWNMFIG(int lpath, WorkingPath& path, const FiberVars& v, float fc, float area, const MnLists& lists) {
  const int NBAR = v.NBAR();
  const int d1 = v.KDM, d2 = v.IDL;
  const float fy = v.FY;
  const float b = static_cast<float>(v.B), h = static_cast<float>(v.H);
  std::string name = FILENAMEMYN(0, NBAR, d1, v.ANG, fc, fy, b, h);
  name.replace(9, 3, "dat");

  Unit& cases = unit(18);
  Unit& forces = unit(20);
  if (!open_curve_file(18, lpath, path, name)) return;
  if (!open_curve_file(20, lpath, path, "force1NM.DAT")) {
    cases.close();
    return;
  }
  cases << " 根数" << I(NBAR < 10 ? 1 : 2, NBAR) << X(6) << "d" << I(2, d1) << endl;
  forces << A(14, "轴压kN 弯矩N-m") << I(2, NBAR) << "D" << I(2, d1) << widened(5, 0, b) << "*" << widened(5, 0, h) << " FC="
         << widened(4, 1, fc) << " Fy=" << widened(4, 0, fy) << endl;

  // The tension capacity of the bars and the squash load of the concrete, kN.
  const int side = (NBAR - 4) * d2 * d2;
  const float Nt = static_cast<float>(side + d1 * 4 * d1) * 3.14159f * 0.25f * fy / 1000;
  const float FCA = fc * 0.001f * area;
  if (FCA < 0.1f) {
    message_box("截面面积或FC为 0 ！", "致命错误");
    cases.close();
    forces.close();
    return;
  }

  // The points up to the first force that is not positive.
  std::array<float, 201> ratio{};
  int count = 0;
  float Mmax = 0, NMmax = 0;
  for (int j = 0; j < 201 && lists.N[j] > 0; ++j) {
    if (lists.M[j] > Mmax) {
      Mmax = lists.M[j];
      NMmax = lists.N[j];
    }
    ratio[j] = lists.N[j] / FCA;
    forces << widened(6, 0, lists.N[j]) << widened(11, 0, lists.M[j]) << endl;
    count = j + 1;
  }
  for (int j = 0; j < count; ++j) cases << widened(9, 2, lists.M[j]) << widened(11, 3, ratio[j]) << endl;
  const float Nlast = count > 0 ? lists.N[count - 1] : 0;

  IGrColourN(32);
  IPgArea(0.15, 0.1, 0.95, 0.9);
  IGrAreaClear();
  WGrTextFont(102, 1, 0.02, 0.04);
  IPgUnits(0, -Nt, Mmax, Nlast);
  IPgBorder();
  IPgXScale();
  IPgYScale();
  // Mended: a curve without moment (Mmax = 0) divided by zero; it is not drawn.
  if (count > 0 && Mmax > 0) {
    const float top = ratio[count - 1] + Nt / FCA;
    auto px = [&](int j) { return 150 + 800 * lists.M[j] / Mmax; };
    auto py = [&](int j) { return 100 + 800 * (ratio[j] + Nt / FCA) / top; };
    for (int j = 1; j < count; ++j) IGrJoin(px(j - 1), py(j - 1), px(j), py(j));
    IGrJoin(px(0), py(0), 150, 100 - Nt / FCA);
  }
  // The moment at N = 0 at the foot of the frame, right of the line down to the
  // tension capacity, its unit ending inside the frame's right side.
  WGrTextString(560, 150, "My(N=0)=");
  WGrTextReal(760, 150, lists.M[0], "(F11.1)");
  WGrTextString(880, 150, "kN·m");
  WGrTextString(290, 460, "Mymax=");
  WGrTextReal(470, 460, Mmax, "(F9.1)");
  // The unit clear of the digits of the value before it.
  WGrTextString(600, 460, "kN·m");
  WGrTextString(290, 400, "N=");
  WGrTextReal(440, 400, NMmax, "(F11.1)");
  WGrTextString(570, 400, "kN");
  // The squash load under the frame's top line, in its upper right corner, which the
  // curve leaves free (it rises to this load on the N axis): on the top line the texts
  // would stand on the frame, above it in the caption, and at the left in the curve.
  WGrTextString(660, 870, "max N=");
  WGrTextReal(810, 870, Nlast, "(F11.1)");
  WGrTextString(910, 870, "kN");
  // The tension capacity inside the curve, above its point at N = 0 and the line down
  // to the foot of the N axis, which pass under it.
  WGrTextString(240, 330, "min N=");
  WGrTextReal(420, 330, -Nt, "(F11.1)");
  WGrTextString(570, 330, "kN");
  // Mended: the two ratios divided by a moment or a force of nothing; they are left out.
  if (lists.M[0] != 0) {
    WGrTextString(290, 530, "Mymax/My0=");
    WGrTextReal(470, 530, Mmax / lists.M[0], "(F6.3)");
  }
  if (Nlast != 0) {
    WGrTextString(260, 600, "N/Nmax=");
    WGrTextReal(440, 600, NMmax / Nlast, "(F6.3)");
  }
  WGrTextFont(102, 1, 0.03, 0.08);
  IPgTitle("N - My   ", 'C');
  cases.close();
  forces.close();
}

}  // namespace zoq

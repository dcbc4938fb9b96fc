// Module 226, the Mx-My curve of a rectangular column section at an axial ratio: the
// depth search of 16 neutral-axis directions on the fiber engine, the other quadrants by
// symmetry, the load-contour coefficients, the nine case files (ZOQMXMY) and the figure
// of the first quadrant (MXMYFIGJSE).
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "columns/fiber_curves.h"
#include "columns/fibercurve.h"
#include "kernel/file_names.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ helpers

float TURNSIT(int rectangles, const float wxy[4][2], const float xy0[4][2]) {
  float sa = 0, sx = 0, sy = 0;
  for (int i = 0; i < rectangles; ++i) {
    const float a = wxy[i][0] * wxy[i][1];
    sa += a;
    sx += a * (xy0[i][0] + wxy[i][0] / 2);
    sy += a * (xy0[i][1] + wxy[i][1] / 2);
  }
  const float xc = sa != 0 ? sx / sa : 0, yc = sa != 0 ? sy / sa : 0;
  float Ix = 0, Iy = 0, Ixy = 0;
  for (int i = 0; i < rectangles; ++i) {
    const float b = wxy[i][0], h = wxy[i][1], a = b * h;
    const float dx = xy0[i][0] + b / 2 - xc, dy = xy0[i][1] + h / 2 - yc;
    Ix += b * h * h * h / 12 + a * dy * dy;
    Iy += h * b * b * b / 12 + a * dx * dx;
    Ixy += a * std::fabs(dx * dy);
  }
  float den = Iy - Ix;
  if (den == 0) den = 0.01f;
  return 0.5f * std::atan(2 * Ixy / den);
}

namespace {

// The letter of a section size in the names of the Mx-My files: "a" within 10 mm of 200,
// else the first size of the list within 5 mm, "y" when none is.
char size_letter(float size) {
  static const float kSizes[] = {240, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750,
                                 800, 850, 900, 950, 1000, 1050, 1100, 1150, 1200, 1300, 1400};
  if (std::fabs(size - 200) < 10) return 'a';
  for (int k = 0; k < 23; ++k) {
    if (std::fabs(size - kSizes[k]) < 5) return static_cast<char>('b' + k);
  }
  return 'y';
}

}  // namespace

std::string FNAMEMYN2(int nbar, int kdm, float angle, float fc, float fy, float b, float h) {
  // The letters of fc, fy and the diameter, and the angle digit, are those of the M-N
  // case names; the bar count is not part of the name.
  const std::string mn = FILENAMEMYN(0, nbar, kdm, angle, fc, fy, b, h);
  std::string name = "R";
  name += size_letter(b);
  name += size_letter(h);
  name += mn.substr(3, 2);
  name += '1';
  name += mn.substr(6, 2);
  return name + ".OUT";
}

void NAME8(int level, std::string& name) {
  if (level >= 1 && level <= 11) name[7] = static_cast<char>('o' + level - 1);
  name.replace(8, 4, ".dat");
}

bool CALFBETA(float Mx0, float Mx3, float Mx6, float My3, float My6, float My9, float& alpha, float& beta) {
  alpha = beta = 0;
  if (Mx0 == 0 || My9 == 0) return false;
  const float x3 = Mx3 / Mx0, x6 = Mx6 / Mx0, y3 = My3 / My9, y6 = My6 / My9;
  const float A = x3 * (x3 - 1), B = x6 * (x6 - 1), C = y3 * (y3 - 1), D = y6 * (y6 - 1);
  const float R3 = 1 - x3 - y3, R6 = 1 - x6 - y6;
  if (A * D - B * C == 0) return false;
  const float a = (R3 * D - R6 * C) / (A * D - B * C);
  const float b = (R3 * B - R6 * A) / (B * C - A * D);
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  alpha = a;
  beta = b;
  return true;
}

float ROUND(float value) {
  static const float kMaxima[] = {1,    2,    3,    4,    5,    6,    7,     8,     9,     10,    15,
                                  20,   30,   50,   60,   70,   80,   100,   120,   150,   180,   200,
                                  250,  300,  400,  500,  800,  1000, 2000,  3000,  4000,  5000,  6000,
                                  7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000, 15000};
  for (float m : kMaxima) {
    if (m >= value) return m;
  }
  // Beyond the list (sizes to 1400 mm and fc as typed reach it): the next thousand.
  return std::ceil(value / 1000) * 1000;
}

namespace {

// A real written as gfortran writes it in a list-directed record: a blank, then nine
// significant digits in a field of 16, the fixed form with four blanks after it for
// magnitudes from 0.1 to below 10⁹, else the exponent form. Its digits are the nearest
// to the value, an exact tie going to the even digit (858000.0625 gives 858000.062),
// unlike the formatted output of the reports.
std::string list_real(float v) {
  if (v == 0) return "   0.00000000    ";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.8E", static_cast<double>(v));
  const int exponent = std::atoi(std::strchr(buf, 'E') + 1);
  if (exponent >= -1 && exponent < 9) {
    std::snprintf(buf, sizeof buf, "%12.*f", 8 - exponent, static_cast<double>(v));
    // Named texts, not temporaries, after " ": GCC 12's optimiser takes " " + a
    // temporary for a copy of any length and warns of an overflow.
    const std::string fixed = buf;
    return " " + fixed + "    ";
  }
  const std::string s = buf;
  const std::string pad(16 - std::min<size_t>(16, s.size()), ' ');
  return " " + pad + s;
}

// Lines of `per` values in one format, each beginning with the record's literal.
void value_lines(Unit& u, const char* literal, const std::vector<float>& values, size_t per, int w, int d) {
  for (size_t k = 0; k < values.size(); k += per) {
    Line l;
    l << literal;
    for (size_t j = k; j < values.size() && j < k + per; ++j) l << F(w, d, values[j]);
    u << l << endl;
  }
}

// A case file; one that cannot be opened ends the press, which names it with its reason
// (none of its files takes its place).
bool open_case_file(int number, int lpath, WorkingPath& path, const std::string& name) {
  PATHANDNAMEF(lpath, name, path);
  return unit(number).open_write(path.text());
}

}  // namespace

// ------------------------------------------------------------------ ZOQMXMY

namespace {

void close_case_files() {
  for (int u = 21; u <= 27; ++u) unit(u).close();
  for (int u : {18, 19}) unit(u).close();
}

// The case files J (with its header), K, L, M and N; false (those opened closed) when
// one cannot be opened. `name` ends as the name of the N file.
bool open_case_files(int lpath, WorkingPath& path, std::string& name) {
  name[7] = 'J';
  if (!open_case_file(21, lpath, path, name)) return false;
  unit(21) << "zyb   alf  beta      Mx0      My9      Mx3      My3      Mx6      My6" << endl;
  name.replace(8, 4, ".dat");
  const char letters[] = {'K', 'L', 'M', 'N'};
  for (int k = 0; k < 4; ++k) {
    name[7] = letters[k];
    if (!open_case_file(22 + k, lpath, path, name)) {
      close_case_files();
      return false;
    }
  }
  return true;
}

// The mesh of the section, its bars and the centroids of its cells, with their lines;
// returns the angle of the principal axes. False when the mesh has too many cells.
bool section_mesh(FiberSection& s, const FiberVars& v, const float wxy[4][2], const float xy0[4][2],
                  const FiberOutput& out, float& theta0) {
  Unit& report = brief_report();
  const float pi = 3.1415925f;
  const float As1 = static_cast<float>(v.KDM * v.KDM) * pi * 0.25f;
  const float As2 = static_cast<float>(v.IDL * v.IDL) * pi * 0.25f;
  const float DXY = static_cast<float>(v.ISZE);
  if (s.MESH(0, DXY, wxy, xy0, out) != 0) return false;
  report << " NE=" << I(4, s.NE) << "; 网线结点NJ=" << I(4, s.NJ) << " XX=" << F(9, 1, s.x_extent) << " YY="
         << F(9, 1, s.y_extent) << endl;
  std::vector<float> nodes;
  for (int k = 0; k < s.NJ; ++k) {
    nodes.push_back(s.node_x()[static_cast<size_t>(k)]);
    nodes.push_back(s.node_y()[static_cast<size_t>(k)]);
  }
  value_lines(report, " GJ", nodes, 10, 6, 0);
  theta0 = TURNSIT(1, wxy, xy0);
  s.STEELR(v.KAN, v.NH, v.NV, static_cast<float>(v.KDM), static_cast<float>(v.IDL));
  s.set_bar_areas(As1, As2);
  report << "钢筋位置" << endl;
  value_lines(report, " GSx=", std::vector<float>(s.bar_x().begin(), s.bar_x().begin() + s.NBAR), 10, 7, 1);
  value_lines(report, " GSy=", std::vector<float>(s.bar_y().begin(), s.bar_y().begin() + s.NBAR), 10, 7, 1);
  s.LC0();
  report << " 每小网格的形心X,Y" << endl;
  value_lines(report, " X", s.centroid_x(), 16, 5, 0);
  value_lines(report, " Y", s.centroid_y(), 16, 5, 0);
  float X0 = 0, Y0 = 0;
  FiberSection::LC2(s.NE, X0, Y0, s.centroid_x().data(), s.centroid_y().data());
  report << " 形心坐标X0=" << F(9, 2, X0) << " Y0=" << F(9, 2, Y0) << endl;
  return true;
}

// The moments of the curve where it meets the axes and the directions of 30° and 60°,
// kN·m, that fix the load-contour coefficients.
struct ContourPoints {
  float Mx0 = 0, My9 = 0, Mx3 = 0, My3 = 0, Mx6 = 0, My6 = 0;
};

// A point k (1-64) of the curve, in the table and the P file.
void curve_point(MxMyTable& table, int k, float Mx, float My) {
  table.Mx[static_cast<size_t>(k - 1)] = Mx;
  table.My[static_cast<size_t>(k - 1)] = My;
  unit(26) << F(9, 2, Mx) << F(9, 2, My) << endl;
}

// The first quadrant: the depth search with the neutral axis at 90°, 84°, …, 0°, the
// moments turned back from the principal axes.
ContourPoints first_quadrant(FiberSection& s, const FiberVars& v, float Nt, float theta0, const FiberOutput& out,
                             MxMyTable& table) {
  Unit& report = brief_report();
  const float n = v.ANG, fc = v.FC, fy = v.FY;
  const float c0 = std::cos(theta0), s0 = std::sin(theta0);
  ContourPoints q;
  for (int p = 1; p <= 16; ++p) {
    const float theta = static_cast<float>(96 - 6 * p);
    const MxMyDepth d = mxmy_depth_search(s, theta, n, Nt, fc, fy, out);
    const float Mx = (d.MYp * c0 - d.MXp * s0) / 1.0e6f;
    const float My = (d.MXp * c0 + d.MYp * s0) / 1.0e6f;
    // Mended: a search that neither met the force nor bracketed it kept its last plane
    // without a word.
    if (!d.converged) {
      report << " 角度=" << F(4, 0, theta) << "方向的搜索达到次数上限而未收敛，取最后一次试算的结果。" << endl;
    }
    table.Mx[static_cast<size_t>(p - 1)] = Mx;
    table.My[static_cast<size_t>(p - 1)] = My;
    unit(26) << F(9, 2, Mx) << F(9, 2, My) << endl;
    if (p == 1) {
      q.My9 = std::fabs(My);
      if (table.Mx[0] > 0) table.Mx[0] = 0;
    } else if (p == 5) {
      q.Mx6 = std::fabs(Mx);
      q.My6 = std::fabs(My);
    } else if (p == 9) {
      q.Mx3 = std::fabs(Mx);
      q.My3 = std::fabs(My);
    } else if (p == 13) {
      q.Mx0 = std::fabs(Mx);
    }
  }
  return q;
}

// The load-contour coefficients α and β and the lines of files J, K, L, M and N.
void contour_lines(float n, const ContourPoints& q) {
  float alpha = 0, beta = 0;
  // Mended: with A·D = B·C, or Mx0 or My9 of nothing, the coefficients divided by zero.
  if (!CALFBETA(q.Mx0, q.Mx3, q.Mx6, q.My3, q.My6, q.My9, alpha, beta)) {
    brief_report() << " 等值线系数alf,beta无法拟合(A·D=B·C,或Mx0,My9为0)，取alf=beta=0。" << endl;
  }
  unit(22) << F(3, 1, n) << F(9, 1, q.Mx0) << endl;
  unit(23) << F(3, 1, n) << F(9, 1, q.My9) << endl;
  unit(24) << F(3, 1, n) << F(9, 5, alpha) << endl;
  unit(25) << F(3, 1, n) << F(9, 5, beta) << endl;
  unit(21) << F(3, 1, n) << F(6, 3, alpha) << F(6, 3, beta) << F(9, 1, q.Mx0) << F(9, 1, q.My9) << F(9, 1, q.Mx3)
           << F(9, 1, q.My3) << F(9, 1, q.Mx6) << F(9, 1, q.My6) << endl;
}

// The whole curve in the z file, and the two files of the eleven ratios, which hold
// this ratio's |My|, |Mx| in every pair.
void curve_files(int lpath, WorkingPath& path, std::string& name, const MxMyTable& table) {
  name[7] = 'z';
  if (open_case_file(27, lpath, path, name)) {
    for (int k = 0; k < 64; ++k) unit(27) << F(8, 1, table.Mx[static_cast<size_t>(k)]) << F(8, 1, table.My[static_cast<size_t>(k)]) << endl;
  }
  auto ratio_file = [&](int number, char letter, const char* header, int pairs) {
    name[7] = letter;
    if (!open_case_file(number, lpath, path, name)) return;
    Unit& u = unit(number);
    u << header << endl;
    for (size_t k = 0; k < 13; ++k) {
      Line l;
      for (int p = 0; p < pairs; ++p) l << F(9, 2, std::fabs(table.My[k])) << F(9, 2, std::fabs(table.Mx[k]));
      u << l << endl;
    }
  };
  ratio_file(18, '4',
             "  Mx(0.0)    n=0.0   Mx(0.1)    n=0.1  Mx(0.2)    n=0.2  Mx(0.3)    n=0.3  Mx(0.4)    n=0.4", 5);
  ratio_file(19, '5',
             "  Mx(0.5)    n=0.5  Mx(0.6)    n=0.6  Mx(0.7)    n=0.7  Mx(0.8)    n=0.8  Mx(0.9)    n=0.9  Mx(1.0)    "
             "n=1.0",
             6);
}

}  // namespace

void ZOQMXMY(int lpath, WorkingPath& path, const FiberVars& v, int& ierr, MxMyTable& table) {
  const FiberOutput out = fiber_output(true);
  ierr = 0;
  const float n = v.ANG, fc = v.FC, fy = v.FY;
  const float b = static_cast<float>(v.B), h = static_cast<float>(v.H);
  out.text(" 开始计算 Mx-My…\r\n");
  table.Mx.fill(0);
  table.My.fill(0);
  std::string name = FNAMEMYN2(v.NBAR(), v.KDM, 0, fc, fy, b, h);
  if (!open_case_files(lpath, path, name)) return;

  const float Nt = n * fc * b * h;
  out.text(" 轴压比=…\r\n");
  out.text(" 分网格…\r\n");
  FiberSection s;
  const float wxy[4][2] = {{b, h}};
  const float xy0[4][2] = {};
  float theta0 = 0;
  if (!section_mesh(s, v, wxy, xy0, out, theta0)) {
    ierr = 1;
    // Mended: said in the result line, not in the brief report, which ended on the mesh's
    // lines; it says it too.
    out.text(" 小网格数目超过4500 !\r\n");
    out.line(" 小网格数目超过4500 !");
    IOsWait(1000);
    close_case_files();
    return;
  }

  NAME8(2, name);
  if (!open_case_file(26, lpath, path, name)) {
    close_case_files();
    return;
  }
  unit(26) << " Mx(" << F(5, 2, n) << ")" << X(6) << " My(" << F(5, 2, n) << ")" << endl;
  brief_report() << " con=" << list_real(Nt) << endl;
  // Mended (GB 50010 6.2.1): the curve took n 2, ε0 0.002 and εcu 0.0033 at every grade;
  // above C50 all three change with the grade that the fc of the dialog names.
  s.law = fiber_concrete_law(fc, out);

  const ContourPoints q = first_quadrant(s, v, Nt, theta0, out, table);
  // The other quadrants by symmetry.
  for (int j = 1; j <= 16; ++j) {
    curve_point(table, 16 + j, table.Mx[static_cast<size_t>(16 - j)], -table.My[static_cast<size_t>(16 - j)]);
  }
  contour_lines(n, q);
  for (int j = 1; j <= 16; ++j) {
    curve_point(table, 32 + j, -table.Mx[static_cast<size_t>(j - 1)], -table.My[static_cast<size_t>(j - 1)]);
  }
  for (int j = 1; j <= 16; ++j) {
    curve_point(table, 48 + j, -table.Mx[static_cast<size_t>(15 + j)], -table.My[static_cast<size_t>(15 + j)]);
  }
  unit(26).close();

  table.count = 64;
  curve_files(lpath, path, name, table);
  close_case_files();
}

// ------------------------------------------------------------------ MXMYFIGJSE

void MXMYFIGJSE(float n, const MxMyTable& table) {
  const int NP = std::clamp(table.count, 0, 72);
  float AMAX = 0;
  for (int k = 0; k < NP; ++k) {
    AMAX = std::max({AMAX, std::fabs(table.Mx[static_cast<size_t>(k)]), std::fabs(table.My[static_cast<size_t>(k)])});
  }
  const float RMAX = ROUND(AMAX);
  IGrColourN(160);
  IPgArea(0.1, 0.1, 0.9, 0.9);
  IGrAreaClear();
  WGrTextFont(102, 1, 0.026, 0.072);
  IPgUnits(0, 0, RMAX, RMAX);
  IPgBorder();
  IPgXScale();
  IPgYScale();
  IGrLineWidth(3);
  IGrColourN(32);
  // Mended: the curve was drawn at 100 + 0.9·(900/RMAX)·M, 1.25 % beyond the scale of
  // its axes (RMAX at 910 against a frame ending at 900); it lies on them now.
  auto at = [&](int k, float& x, float& y) {
    x = 100 + 800 * std::fabs(table.My[static_cast<size_t>(k)]) / RMAX;
    y = 100 + 800 * std::fabs(table.Mx[static_cast<size_t>(k)]) / RMAX;
  };
  float x0 = 0, y0 = 0;
  at(0, x0, y0);
  for (int k = 1; k < NP / 4; ++k) {
    float x = 0, y = 0;
    at(k, x, y);
    IGrJoin(x0, y0, x, y);
    x0 = x;
    y0 = y;
  }
  // The largest moment and the axial ratio in the frame's upper right corner, each
  // row ending inside the frame's right side, the unit clear of the value before it.
  WGrTextString(455, 850, "max My=");
  WGrTextReal(650, 850, AMAX, "(F9.1)");
  WGrTextString(810, 850, "kN·m");
  WGrTextString(720, 750, "轴压比=");
  WGrTextReal(850, 750, n, "(F3.1)");
  WGrTextFont(102, 1, 0.03, 0.08);
  IPgTitle("Mx - My  ", 'C');
}

}  // namespace zoq

// Module 225, the M-N curve at a load angle: the golden run of the worked section from
// the menu to its files and figure, the case names, the reduction of fc, the refused
// mesh, the input-error path and the view item; dialog 111 and its lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "columns/fiber_curves.h"
#include "columns/fibercurve.h"
#include "columns/fibercurve_support.h"
#include "kernel/file_names.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::fibercurve_mn_test {
namespace {

using namespace dlg111;

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }
bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Positions in the lists of dialog 111.
int size_position(int mm) {
  const int sizes[] = {200, 240, 250, 300, 350, 400, 450, 500, 550, 600, 650,
                       700, 750, 800, 850, 900, 950, 1000, 1100, 1200, 1300, 1400};
  for (int k = 0; k < 22; ++k) {
    if (sizes[k] == mm) return k + 1;
  }
  return -1;
}
int diameter_position(int d) {
  const int ds[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  for (int k = 0; k < 12; ++k) {
    if (ds[k] == d) return k + 1;
  }
  return -1;
}
int mesh_position(int m) {
  const int ms[] = {15, 20, 25, 30, 40, 50, 100};
  for (int k = 0; k < 7; ++k) {
    if (ms[k] == m) return k + 1;
  }
  return -1;
}

struct Section {
  int b, h, mesh, cover, d1, d2, nh, nv;
  const char* fc;
  const char* fy;
  int angle_position;  // 1: 0°, 2: 22.5°, 3: 45°, …
};

// The script lines that fill dialog 111 with a section.
Script& fill(Script& s, const Section& c) {
  return s.pick(kB, size_position(c.b))
      .pick(kH, size_position(c.h))
      .pick(kMesh, mesh_position(c.mesh))
      .set(kCover, c.cover)
      .pick(kCornerBar, diameter_position(c.d1))
      .pick(kSideBar, diameter_position(c.d2))
      .set(kNH, c.nh)
      .set(kNV, c.nv)
      .set(kFc, c.fc)
      .set(kFy, c.fy)
      .pick(kAngle, c.angle_position);
}

// The worked section: b = h = 400, cells of 25 mm, 4 Φ25 at a net cover of 30, C30
// (fc 14.3), fy 360, load angle 0.
const Section kWorked{400, 400, 25, 30, 25, 25, 2, 2, "14.3", "360", 1};

std::string report_of(const ProgramRun& run) { return from_gbk(read_bytes(run.file("纤维法柱M-N曲线.out"))); }

// ------------------------------------------------------------------ golden run

TEST(FiberMnCurve, WorkedSectionFromTheMenuToTheFilesAndTheFigure) {
  ProgramRun run = run_program(fill(Script().menu(40307), kWorked)
                                   .button(kCalculate)
                                   .print(dlg::kResult)
                                   .raw("print draw 1003")
                                   .raw("print draw 1112"));
  ASSERT_EQ(run.status, 0) << run.transcript;
  const std::string report = report_of(run);
  // Worked from the formulas: AREA = 256 cells of 25 × 25, As = 4 × 490.87, ρ = 1.23 %,
  // fc·AREA = 2 288 000 N, N0 = 1963.49 × 360 + 14.3 × 160 000 = 2 994 858 N.
  expect_shows(report, {" NM,KST=0; 小格尺寸DXY= 25.\r\n B,H=   400.   400.\r\n"
                        " 钢筋根数NH,HV=  2  2; NBAR= 4; d1=25; d2=25mm\r\n",
                        " aMESH NE=  256 NJ= 289 FC=  14.30 FY= 360.00\r\n",
                        " NBAR= 4 angle=   0.0 AREA=   160000.0 FCA=  2288000.0 Rs=1.23\r\n",
                        "\r\n   0.0000000E+00       0.2994858E+04       0.0000000E+00       0.0000000E+00\r\n"});
  // 18 computed rows at N = 0.01 + (k − 1)·149.74 kN, up to 2545.6 kN.
  std::vector<std::string> rows;
  std::istringstream lines(report);
  for (std::string l; std::getline(lines, l);) {
    if (l.size() >= 36 && l[12] == 'E' && l[32] == 'E') rows.push_back(l);
  }
  ASSERT_EQ(rows.size(), 19u) << report;
  EXPECT_EQ(rows[0].substr(20, 16), "   0.1000000E-01");
  EXPECT_EQ(rows[17].substr(20, 16), "   0.2545639E+04");
  // Pure bending of the section, 115.97 kN·m (by hand, the rectangular block gives the
  // same within the search's tolerance).
  EXPECT_NEAR(std::stod(rows[0].substr(0, 16)), 115.97, 0.1159);
  // At θ = 0 the moment lies along one axis: Mx is zero and My/Mx has no value, which
  // the last field says in its 13 places instead of a row of asterisks.
  for (size_t k = 0; k + 1 < rows.size(); ++k) {
    EXPECT_EQ(rows[k].substr(80), "       无比值\r") << rows[k];
  }

  const auto golden = golden_folder("columns", "225-400-mesh25");
  EXPECT_TRUE(matches_curve_golden(run.drives / "transcript.txt", golden / "transcript.txt", curve_drawing(), false));
  EXPECT_TRUE(matches_curve_golden(run.file("纤维法柱M-N曲线.out"), golden / "report.out", from_line(12)));
  EXPECT_TRUE(matches_curve_golden(run.file("RffBG1G0.dat"), golden / "case.dat", from_line(2)));
  EXPECT_TRUE(matches_curve_golden(run.file("force1NM.DAT"), golden / "force.DAT", from_line(2)));
  EXPECT_TRUE(matches_golden(run.file("zoq-0225.TXT"), golden / "input.TXT"));
  EXPECT_EQ(read_bytes(run.file("RffBG1G0.dat")).substr(0, 17), to_gbk(" 根数4      d25\r\n"));
  EXPECT_TRUE(has(from_gbk(read_bytes(run.file("force1NM.DAT"))),
                  "轴压kN 弯矩N-m 4D25 400.* 400. FC=14.3 Fy=360.\r\n"));
}

// ------------------------------------------------------------------ εcu at the face

// The section of the worked example summed by hand on strips parallel to the neutral axis
// (θ = 0: the axis stays parallel to the side h), strips of `w` (mm) across b, C30 (fc 14.3:
// the parabola to 0.002, εcu 0.0033): the moment (N·mm) of the plane whose force is n (N).
const StripSection kWorkedStrips{400, 400, 42.5, 357.5, 2 * 25 * 3.14159 * 25 * 0.25, 14.3, 360};
double strip_moment(double w, double n) { return test::strip_moment(kWorkedStrips, w, n); }

// The M-N curve of module 225 (the worked section at θ = 0) on cells of 100 mm against the
// strips of 100 mm, and on cells of 20 mm against strips of 0.5 mm, point by point within
// 0.1 % and 0.2 %. At 1198 kN the fine sum gives 208.38 kN·m and the cells of 100 mm 204.30;
// with εcu at the centre of the outer cell, half a cell inside the face, they gave 215.35.
TEST(FiberMnCurve, TheStrainOfTheCompressedFaceOnACoarseAndAFineMesh) {
  EXPECT_NEAR(strip_moment(0.5, 1197951.12) * 1e-6, 208.38, 0.01);
  EXPECT_NEAR(strip_moment(100, 1197951.12) * 1e-6, 204.30, 0.01);
  for (const float mesh : {100.0f, 20.0f}) {
    SCOPED_TRACE(mesh);
    FiberSection s;
    const float wxy[4][2] = {{400, 400}}, xy0[4][2] = {};
    ASSERT_EQ(s.MESH(0, mesh, wxy, xy0, FiberOutput{}), 0);
    s.STEELR(30, 2, 2, 25, 25);
    const float as = 25 * 3.14159f * 25 * 0.25f;
    s.set_bar_areas(as, as);
    s.L1 = 1;
    const float n0 = 4 * as * 360 + 14.3f * float(s.NE) * s.cell_area;
    std::vector<float> m(kMnPoints + 1), n(kMnPoints + 1);
    const int points = mn_curve_points(s, 0, 14.3f, 360, n0, m.data(), n.data(), FiberOutput{});
    ASSERT_EQ(points, 18);
    for (int k = 0; k < points; ++k) {
      const double expected = strip_moment(mesh == 100.0f ? 100.0 : 0.5, 1000.0 * n[static_cast<std::size_t>(k)]) * 1e-6;
      EXPECT_NEAR(m[static_cast<std::size_t>(k)], expected, (mesh == 100.0f ? 1e-3 : 2e-3) * expected + 0.01) << "point " << k + 1;
    }
  }
}

// The worked section on cells of 100 mm, where εcu at the centre of the outer cell, 50 mm
// inside the face, gave at 1197.95 kN 215.35 kN·m against the 208.38 of the section
// (GB 50010 6.2.1: εcu at the compressed face); with the strain at the face the cells of
// 100 mm give 204.30, below it (the strips of 100 mm summed by hand, the test above).
TEST(FiberMnCurve, TheWorkedSectionOnCellsOf100mm) {
  Section coarse = kWorked;
  coarse.mesh = 100;
  ProgramRun run = run_program(fill(Script().menu(40307), coarse).button(kCalculate).print(dlg::kResult).raw("print draw 1112"));
  ASSERT_EQ(run.status, 0) << run.transcript;
  const std::string report = report_of(run);
  const std::size_t at = report.find("       0.1197953E+04");
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NEAR(std::stod(report.substr(at - 16, 16)), 204.30, 0.01);
  const auto golden = golden_folder("columns", "225-400-mesh100");
  EXPECT_TRUE(matches_curve_golden(run.drives / "transcript.txt", golden / "transcript.txt", curve_drawing(), false));
  EXPECT_TRUE(matches_curve_golden(run.file("纤维法柱M-N曲线.out"), golden / "report.out", from_line(12)));
  EXPECT_TRUE(matches_curve_golden(run.file("force1NM.DAT"), golden / "force.DAT", from_line(2)));
}

// ------------------------------------------------------------------ the curve of the grade

// The computed rows of a brief report of module 225: M, N, Mx, My (kN·m, kN).
std::vector<std::array<double, 2>> report_rows(const std::string& report) {
  std::vector<std::array<double, 2>> rows;
  std::istringstream lines(report);
  for (std::string l; std::getline(lines, l);) {
    if (l.size() >= 36 && l[12] == 'E' && l[32] == 'E') {
      rows.push_back({std::stod(l.substr(0, 16)), std::stod(l.substr(20, 16))});
    }
  }
  return rows;
}

// The worked section in C80 (fc 35.9). GB 50010 6.2.1 gives n = 2 − (80 − 50)/60 = 1.5,
// ε0 = 0.002 + 0.5 × 30 × 10⁻⁵ = 0.00215 and εcu = 0.0033 − 30 × 10⁻⁵ = 0.003: summed on
// strips of 0.5 mm the section carries 315.23, 230.93 and 157.90 kN·m at 3548, 4516 and
// 5161 kN (points 12, 15 and 17: N0 = 1963.5 × 360 + 35.9 × 160 000 = 6 450 858 N, steps of
// N0/20), where n 2, ε0 0.002 and εcu 0.0033 give 338.04, 255.85 and 176.02. The curve on cells of
// 25 mm against strips of 25 mm (the same centroids) within 0.1 % at every point.
TEST(FiberMnCurve, TheWorkedSectionInC80TakesTheCurveOfItsGrade) {
  StripSection c80 = kWorkedStrips, c50 = kWorkedStrips;
  c80.fc = c50.fc = 35.9;
  c80.n = 1.5;
  c80.eps0 = 0.00215;
  c80.ecu = 0.003;
  const double n0 = 4 * 25 * 3.14159 * 25 * 0.25 * 360 + 35.9 * 160000;
  const struct {
    int k;
    double c80, c50;
  } points[] = {{12, 315.23, 338.04}, {15, 230.93, 255.85}, {17, 157.90, 176.02}};
  for (const auto& p : points) {
    const double n = 10 + (p.k - 1) * n0 / 20;
    EXPECT_NEAR(test::strip_moment(c80, 0.5, n) * 1e-6, p.c80, 0.01) << p.k;
    EXPECT_NEAR(test::strip_moment(c50, 0.5, n) * 1e-6, p.c50, 0.01) << p.k;
  }

  Section worked = kWorked;
  worked.fc = "35.9";
  ProgramRun run = run_program(fill(Script().menu(40307), worked)
                                   .button(kCalculate)
                                   .print(dlg::kResult)
                                   .raw("print draw 1112"));
  ASSERT_EQ(run.status, 0) << run.transcript;
  const std::string report = report_of(run);
  expect_shows(report, {" aMESH NE=  256 NJ= 289 FC=  35.90 FY= 360.00\r\n"
                        " 混凝土受压应力应变曲线(6.2.1) fcu,k= 80.0 n=1.500 ε0=0.002150 εcu=0.003000\r\n"
                        " NBAR= 4 angle=   0.0 AREA=   160000.0 FCA=  5744000.0 Rs=1.23\r\n"});
  const auto rows = report_rows(report);
  ASSERT_EQ(rows.size(), 19u) << report;
  for (size_t k = 0; k < 18; ++k) {
    const double expected = test::strip_moment(c80, 25, 1000 * rows[k][1]) * 1e-6;
    EXPECT_NEAR(rows[k][0], expected, 1e-3 * expected + 0.01) << "point " << k + 1;
  }
  EXPECT_NEAR(rows[11][1], 3547.98, 0.01);
  EXPECT_NEAR(rows[11][0], 314.71, 0.05);

  const auto golden = golden_folder("columns", "225-400-mesh25-c80");
  EXPECT_TRUE(matches_curve_golden(run.drives / "transcript.txt", golden / "transcript.txt", curve_drawing(), false));
  EXPECT_TRUE(matches_curve_golden(run.file("纤维法柱M-N曲线.out"), golden / "report.out", from_line(13)));
  EXPECT_TRUE(matches_curve_golden(run.file("RffIG1G0.dat"), golden / "case.dat", from_line(2)));
  EXPECT_TRUE(matches_curve_golden(run.file("force1NM.DAT"), golden / "force.DAT", from_line(2)));
  EXPECT_TRUE(matches_golden(run.file("zoq-0225.TXT"), golden / "input.TXT"));
}

// The grade is that of the fc given, by Table 4.1.4-1: at a grade its own constants,
// between two grades those of the cube strength interpolated (fc 30.0 between C65's 29.7
// and C70's 31.8: fcu,k = 65 + 5 × 0.3/2.1 = 65.71, n = 1.738, ε0 = 0.002079, εcu =
// 0.003143); C50 and below have no line (their curve is n 2, ε0 0.002, εcu 0.0033). The
// grade is that of the fc given, not of fc reduced for more than 3 % of bars (200 × 200
// with 4 Φ25, 4.91 %: fc 25.3 of C55 is taken as 25.3 × (1 − 0.0491) = 24.06 for the
// concrete, of the curve of C55). Point 15 (at 0.7 of the squash load) against strips of
// the cell size with the clause's constants of that cube strength.
TEST(FiberMnCurve, TheCurveOfTheGradeOfTheFcGiven) {
  const auto worked = [](const char* fc) {
    Section s = kWorked;
    s.fc = fc;
    return s;
  };
  const auto worked_strips = [](double fc) {
    StripSection s = kWorkedStrips;
    s.fc = fc;
    return s;
  };
  const char* const c55 = " 混凝土受压应力应变曲线(6.2.1) fcu,k= 55.0 n=1.917 ε0=0.002025 εcu=0.003250\r\n";
  const struct {
    Section section;
    StripSection strips;
    double fcu;
    const char* line;  // after the line of fc; none up to C50
  } cases[] = {
      {worked("14.3"), worked_strips(14.3), 30, nullptr},
      {worked("23.1"), worked_strips(23.1), 50, nullptr},
      {worked("25.3"), worked_strips(25.3), 55, c55},
      {worked("30.0"), worked_strips(30.0), 65 + 5 * 0.3 / 2.1,
       " 混凝土受压应力应变曲线(6.2.1) fcu,k= 65.7 n=1.738 ε0=0.002079 εcu=0.003143\r\n"},
      {{200, 200, 20, 30, 25, 25, 2, 2, "25.3", "360", 1},
       {200, 200, 42.5, 157.5, 2 * 25 * 3.14159 * 25 * 0.25, 25.3 * (1 - 0.049087), 360},
       55,
       c55},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.section.b) + " fc " + c.section.fc);
    ProgramRun run = run_program(fill(Script().menu(40307), c.section).button(kCalculate));
    const std::string report = report_of(run);
    const std::size_t at = report.find(" FY= 360.00\r\n");
    ASSERT_NE(at, std::string::npos) << report;
    const std::string next = report.substr(at + 13, report.find("\r\n", at + 13) + 2 - (at + 13));
    if (c.line != nullptr) {
      EXPECT_EQ(next, c.line);
    } else {
      EXPECT_EQ(next.rfind(" NBAR=", 0), 0u) << next;
    }
    StripSection grade = c.strips;
    test::clause_curve(c.fcu, grade);
    const auto rows = report_rows(report);
    ASSERT_EQ(rows.size(), 19u) << report;
    const double expected = test::strip_moment(grade, c.section.mesh, 1000 * rows[14][1]) * 1e-6;
    EXPECT_NEAR(rows[14][0], expected, 1e-3 * expected);
  }
}

// ------------------------------------------------------------------ case names

TEST(FiberMnCurve, CaseNames) {
  struct Case {
    int nbar, d1;
    float theta, fc, fy, b, h;
    const char* name;
  };
  const Case cases[] = {
      {4, 25, 0, 14.3f, 360, 400, 400, "RffBG1G0.OUT"},
      {4, 25, 45, 14.3f, 360, 400, 400, "RffBG1G1.OUT"},
      // Odd multiples of 22.5° lie 22.5° from both neighbours: all share digit 9.
      {4, 25, 22.5f, 14.3f, 360, 400, 400, "RffBG1G9.OUT"},
      {4, 25, 337.5f, 14.3f, 360, 400, 400, "RffBG1G9.OUT"},
      {4, 25, 360, 14.3f, 360, 400, 400, "RffBG1G8.OUT"},
      {12, 12, 90, 11.9f, 300, 200, 1400, "RaxAA5A2.OUT"},
      {32, 50, 180, 27.6f, 541, 1000, 1100, "RrtIZeL4.OUT"},
      {30, 36, 270, 23.1f, 540, 950, 600, "RqjFYfJ6.OUT"},
      {26, 40, 135, 14.31f, 300.1f, 240, 250, "RbcCBcK3.OUT"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FILENAMEMYN(0, c.nbar, c.d1, c.theta, c.fc, c.fy, c.b, c.h), c.name) << c.name;
  }
  EXPECT_EQ(KFINDNFZ(0, 4), 1);
  EXPECT_EQ(KFINDNFZ(0, 22), 10);
  EXPECT_EQ(KFINDNFZ(0, 32), 14);
  EXPECT_EQ(KFINDNFZ(0, 30), 15);
}

TEST(FiberMnCurve, AngleTwelveBarsAndAReducedConcreteStrength) {
  // 45°: digit 1; 12 bars: the case file's first line one byte longer; 200 × 200 with
  // 4 Φ25 holds 4.91 % of steel, so fc 14.5 becomes 14.5 × (1 − 0.0491) = 13.79, which
  // the report, the force file and the fc letter (B, no longer C) show.
  Section at45 = kWorked;
  at45.angle_position = 3;
  Section twelve = kWorked;
  twelve.nh = 4;
  twelve.nv = 4;
  twelve.d2 = 20;
  Section dense{200, 200, 20, 30, 25, 25, 2, 2, "14.5", "360", 1};

  ProgramRun a = run_program(fill(Script().menu(40307), at45).button(kCalculate));
  EXPECT_GT(read_bytes(a.file("RffBG1G1.dat")).size(), 0u) << a.transcript;

  ProgramRun b = run_program(fill(Script().menu(40307), twelve).button(kCalculate));
  EXPECT_EQ(read_bytes(b.file("RffBG5G0.dat")).substr(0, 18), to_gbk(" 根数12      d25\r\n")) << b.transcript;

  ProgramRun c = run_program(fill(Script().menu(40307), dense).button(kCalculate));
  expect_shows(report_of(c), {" aMESH NE=  100 NJ= 121 FC=  14.50 FY= 360.00\r\n",
                              " NBAR= 4 angle=   0.0 AREA=    40000.0 FCA=   551529.4 Rs=4.91\r\n"});
  EXPECT_TRUE(has(from_gbk(read_bytes(c.file("force1NM.DAT"))), "轴压kN 弯矩N-m 4D25 200.* 200. FC=13.8 Fy=360.\r\n"));
  EXPECT_GT(read_bytes(c.file("RaaBG1G0.dat")).size(), 0u) << c.transcript;
}

// ------------------------------------------------------------------ failures

TEST(FiberMnCurve, AMeshOfMoreThan4500CellsGivesNoCurveAndNoFile) {
  // Worked by hand: 1000 × 1100 at 15 mm: 66 × 73 = 4818 cells, above 4500. A first
  // calculation of a small section draws a curve, which must not stay on screen beside the
  // refusal. The brief report ends on the reason, as the result line gives it.
  Section small{200, 200, 50, 30, 12, 12, 2, 2, "14.3", "360", 1};
  Section large{1000, 1100, 15, 30, 25, 25, 2, 2, "14.3", "360", 1};
  ProgramRun run = run_program(fill(fill(Script().menu(40307), small).button(kCalculate), large)
                                   .button(kCalculate)
                                   .print(dlg::kResult)
                                   .raw("print draw 1112"));
  EXPECT_TRUE(has(run.transcript, "> print 1025\n1025: 小网格数目超过4500 !\n> print draw 1112\ndraw 1112: 0 items\n"))
      << run.transcript;
  const std::string report = report_of(run);
  EXPECT_TRUE(ends_with(report, " MESH KST= 0 NB= 1\r\n WDX=  66.67; WDY=  73.33\r\n 小网格数目超过4500 !\r\n")) << report;
  EXPECT_EQ(read_bytes(run.file("RrtBG1G0.dat")), "") << "no case file of the refused section";
}

class FiberMnUnit : public KitFixture {};

TEST_F(FiberMnUnit, RefusedMeshPausesTenSecondsAndLeavesTheListsEmpty) {
  FiberVars v;
  v.B = 1000;
  v.H = 1100;
  v.ISZE = 15;
  MnLists lists;
  lists.N[3] = 5;  // left by an earlier curve
  MnResult r = NM(v, lists, false);
  EXPECT_FALSE(r.meshed);
  EXPECT_EQ(lists.N[3], 0);
  ASSERT_EQ(kit().wait_log().size(), 1u);
  EXPECT_EQ(kit().wait_log()[0], 1000);
  EXPECT_EQ(kit().status_bar().size() >= 3 ? kit().status_bar()[2] : "", " 小网格数目超过4500 !");
}

TEST_F(FiberMnUnit, ProgressGoesToTheEditorWindowWhenOneIsOpen) {
  kit().WindowOpenChild2(23, -1, -1, -1, -1, "查看");
  FiberVars v;
  v.B = v.H = 200;
  v.ISZE = 50;
  MnLists lists;
  EXPECT_TRUE(NM(v, lists, false).meshed);
  const std::string text = kit().current_editor_text();
  // Each text goes in at the start: the first one ends up last.
  EXPECT_TRUE(ends_with(text, " 开始进行NM…\r\n")) << text;
  EXPECT_TRUE(has(text, " MQ…\r\n"));
  EXPECT_EQ(lists.N[18], lists.N[18]);
  EXPECT_GT(lists.N[18], 0);
  EXPECT_EQ(lists.N[19], 0);
}

TEST(FiberMnCurve, InputErrorsGiveTheErrorTextInTheCurveField) {
  ProgramRun run = run_program(fill(Script().menu(40307), kWorked)
                                   .blank(kFc)
                                   .button(kCalculate)
                                   .print(dlg::kResult)
                                   .raw("print draw 1112"));
  EXPECT_TRUE(has(run.transcript, "message: 严重错误!: 混凝土抗压强度 Fc 有误！\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1025: 输入数据有误，或超出软件能力！\n> print draw 1112\ndraw 1112: 1 items\n"
                                  "  text 500.00 500.00 \"输入数据有误，或超出软件能力！\" colour 160 fill 1\n"))
      << run.transcript;
  const std::string report = report_of(run);
  EXPECT_EQ(report, "输入数据有误，或超出软件能力！\r\n");
  EXPECT_EQ(read_bytes(run.file("force1NM.DAT")), "");
}

TEST(FiberMnCurve, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(fill(Script().menu(40307), kWorked)
                                   .raw("print state 1124")
                                   .button(kCalculate)
                                   .raw("print menu 40138")
                                   .button(dlg::kClose)
                                   .menu(40309)
                                   .raw("print window")
                                   .raw("close child")
                                   .menu(40307)
                                   .print(kB)
                                   .print(kMesh)
                                   .print(kCornerBar)
                                   .print(kNH)
                                   .print(kFc)
                                   .print(kFy)
                                   .print(kAngle));
  EXPECT_TRUE(has(run.transcript, "state 1124: 3\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：纤维法柱M-N曲线.out\n|     |")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "|  NBAR= 4 angle=   0.0 AREA=   160000.0 FCA=  2288000.0 Rs=1.23\n"))
      << run.transcript;
  // Reopened: the values of the input data file.
  EXPECT_TRUE(has(run.transcript, "1033:  400\n> print 1035\n1035:  25\n> print 1037\n1037:  25\n> print 1042\n"
                                  "1042: 2\n> print 1007\n1007: 14.30\n> print 1015\n1015: 360.0\n> print 1040\n"
                                  "1040:     0\n"))
      << run.transcript;
}

TEST(FiberMnCurve, AFieldChangeRedrawsTheSectionAndInformsOfTheBarCounts) {
  ProgramRun run = run_program(Script()
                                   .menu(40307)
                                   .set(kNH, 3)
                                   .set(kNV, 2)
                                   .set(kNV, 7)
                                   .set(kNH, 2)
                                   .raw("print draw 1003")
                                   .print(dlg::kResult));
  EXPECT_TRUE(has(run.transcript, "> set 1057 2\nmessage: 错误: 水平纵筋根数不能大于竖向纵筋根数！\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> set 1042 2\nmessage: 错误: 水平纵筋2根,竖向纵筋根数不能大于6！\n"))
      << run.transcript;
  // The section of 2 × 7 bars is drawn all the same (four corner bars, the rule has no
  // inner bars for it), and the status line waits for a calculation.
  EXPECT_TRUE(has(run.transcript, "> print draw 1003\ndraw 1003: 7 items\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1025: 等待计算。。。\n")) << run.transcript;
}

// ------------------------------------------------------------------ dialog 111

class FiberDialog : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog111());
    WDialogLoad(111);
  }
  std::string shown(int field) {
    const FieldValue& f = kit().current_dialog()->fields[field];
    if (f.ctl->kind == ControlKind::Menu) {
      if (f.selected < 1) return "(none)";
      std::string item(rtrim(f.items[static_cast<size_t>(f.selected - 1)]));
      return item.substr(std::min(item.find_first_not_of(' '), item.size()));
    }
    return f.text;
  }
  // The dialog routine in the mode given, with this fixture's folder, record and count.
  void dialog(DialogMode mode, int module) {
    DialogContext c{mode, 11, path, module, ierr};
    RCGPDLGF(c, v);
  }
  void with_file(const std::string& name, const std::string& line1) {
    write_bytes(*host_path("D:\\ZOQPROJ\\" + name), line1 + "\r\n");
  }
  WorkingPath path{"D:\\ZOQPROJ\\"};
  FiberVars v;
  int ierr = 0;
};

TEST_F(FiberDialog, DefaultsWithoutAFile) {
  dialog(DialogMode::Fill, 225);
  EXPECT_EQ(shown(kB), "200");
  EXPECT_EQ(shown(kH), "200");
  EXPECT_EQ(shown(kMesh), "20");
  EXPECT_EQ(shown(kCornerBar), "12");
  EXPECT_EQ(shown(kSideBar), "12");
  EXPECT_EQ(shown(kAngle), "0");
  EXPECT_EQ(shown(kFc), "11.90");
  EXPECT_EQ(shown(kFy), "360.0");
  EXPECT_EQ(shown(kCover), "30");
  EXPECT_EQ(v.B, 200);
  EXPECT_EQ(v.NH, 2);
  // The preview of the section is drawn.
  EXPECT_FALSE(kit().display_list(111, dlg::kPreview).empty());
  dialog(DialogMode::Fill, 226);
  EXPECT_EQ(shown(kAngle), "0.0");
}

// A value of the file that its list does not offer is named and counted, its list
// showing no item, so that the press refuses it: it is not calculated as the nearest
// item that the list's setter selects. A size within a thousandth of its item is that item.
TEST_F(FiberDialog, AFileValueOffItsListIsRefused) {
  struct Case {
    int module;
    const char* line;
    int field;
    const char* expect;  // "(none)": no item, the value named
  };
  const Case cases[] = {
      {225, " 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30,  11.25,  400.0,  400.0", kAngle, "(none)"},
      {225, " 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30,  22.50,  400.0,  400.0", kAngle, "22.5"},
      {225, " 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30, 349.00,  400.0,  400.0", kAngle, "(none)"},
      {225, " 30,  0,  2,  2, 25, 25, 35,  360.0, 14.30,   0.00,  400.0,  400.0", kMesh, "(none)"},
      {225, " 30,  0,  2,  2, 25, 20,100,  360.0, 14.30,   0.00,  400.0,  400.0", kMesh, "100"},
      {226, " 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30,   0.04,  400.0,  400.0", kAngle, "(none)"},
      {226, " 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30,   0.30,  400.0,  400.0", kAngle, "0.3"},
      {226, " 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30,   1.00,  400.0,  400.0", kAngle, "(none)"},
      {226, " 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30,  -0.30,  400.0,  400.0", kAngle, "(none)"},
      {225, " 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30,   0.00, 1100.4,  449.6", kH, "450"},
      {225, " 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30,   0.00, 1100.4,  449.6", kB, "1100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    with_file(c.module == 226 ? "zoq-0226.TXT" : "zoq-0225.TXT", c.line);
    const size_t before = kit().message_log().size();
    dialog(DialogMode::Fill, c.module);
    EXPECT_EQ(shown(c.field), c.expect);
    const bool named = std::string(c.expect) == "(none)";
    EXPECT_EQ(kit().message_log().size() - before, named ? 1u : 0u);
  }
  // An item of asterisks is a null value: that variable keeps what it held, the others
  // are read.
  with_file("zoq-0225.TXT", "***,  0,  2,  2, 25, 25, 25,  360.0, 14.30,   0.00,  400.0,  400.0");
  dialog(DialogMode::Fill, 225);
  EXPECT_EQ(shown(kB), "400");
  EXPECT_EQ(shown(kFc), "14.30");
}

TEST_F(FiberDialog, ChecksOfTheReadBack) {
  struct Case {
    const char* name;
    int field;
    const char* typed;
    std::vector<const char*> messages;  // "title: text"
  };
  const Case cases[] = {
      {"worked", 0, "", {}},
      {"side bar as large as the corner bar", kSideBar, "7", {}},
      {"side bar larger", kSideBar, "8", {"错误: 边部纵筋直径不能大于角部纵筋直径！"}},
      {"2 × 7 bars", kNV, "7", {"错误: 水平纵筋2根,竖向纵筋根数不能大于6！"}},
      {"3 × 2 bars", kNH, "3", {"错误: 水平纵筋根数不能大于竖向纵筋根数！"}},
      {"fc of 5", kFc, "5.0", {}},
      {"fc of C80", kFc, "35.9", {}},
      {"fc beyond C80", kFc, "35.91", {"严重错误!: 混凝土抗压强度 Fc 不能大于C80的35.9！"}},
      {"fc below 5", kFc, "4.99", {"严重错误!: 混凝土抗压强度 Fc 有误！"}},
      {"blank fc", kFc, "", {"严重错误!: 混凝土抗压强度 Fc 有误！"}},
      {"fc too wide for the file", kFc, "1000", {"严重错误!: 混凝土抗压强度 Fc 有误！"}},
      {"fy below 5", kFy, "4", {"严重错误!: 钢筋抗拉强度 Fy 有误！"}},
      {"fy too wide for the file", kFy, "100000", {"严重错误!: 钢筋抗拉强度 Fy 有误！"}},
      // 99999.0 fits the file's F7.1 but not the report's F7.2: refused.
      {"fy too wide for the report", kFy, "99999", {"严重错误!: 钢筋抗拉强度 Fy 有误！"}},
      // fy is tested as the file's F7.1 keeps it: 9999.94 as 9999.9, 9999.95 as 10000.0.
      {"fy of 9999.94", kFy, "9999.94", {}},
      {"fy of 9999.95", kFy, "9999.95", {"严重错误!: 钢筋抗拉强度 Fy 有误！"}},
      // Text that is no number reads as -999, as a blank does: refused.
      {"fy not a number", kFy, "nan", {"严重错误!: 钢筋抗拉强度 Fy 有误！"}},
      {"cover of 150", kCover, "150", {}},
      {"cover above 150", kCover, "151", {"错误: 纵筋保护层厚应在 0 至 150 mm 之间！"}},
      {"blank cover", kCover, "", {"错误: 纵筋保护层厚应在 0 至 150 mm 之间！"}},
      {"blank NH", kNH, "", {"错误: 水平纵筋根数应在 2 至 9 之间！"}},
      // NV refused alone: the checks of NH against NV do not run on it.
      {"blank NV", kNV, "", {"错误: 竖向纵筋根数应在 2 至 9 之间！"}},
      {"ten bars a face", kNV, "10", {"错误: 竖向纵筋根数应在 2 至 9 之间！"}},
      {"one bar a face", kNH, "1", {"错误: 水平纵筋根数应在 2 至 9 之间！"}},
  };
  const std::string file = *host_path("D:\\ZOQPROJ\\zoq-0225.TXT");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(file.c_str());
    dialog(DialogMode::Fill, 225);
    kit().user_pick(kB, 6);
    kit().user_pick(kH, 6);
    kit().user_pick(kCornerBar, 7);
    kit().user_pick(kSideBar, 7);
    kit().user_set_text(kFc, "14.3");
    kit().user_set_text(kCover, "30");
    kit().user_set_text(kNH, "2");
    kit().user_set_text(kNV, "2");
    if (c.field == kSideBar) {
      kit().user_pick(kSideBar, std::atoi(c.typed));
    } else if (c.field != 0) {
      kit().user_set_text(c.field, c.typed);
    }
    const size_t before = kit().message_log().size();
    dialog(DialogMode::ReadBack, 225);
    std::vector<std::string> got;
    for (size_t k = before; k < kit().message_log().size(); ++k) {
      got.push_back(kit().message_log()[k].first + ": " + kit().message_log()[k].second);
    }
    EXPECT_EQ(got, std::vector<std::string>(c.messages.begin(), c.messages.end()));
    EXPECT_EQ(ierr, c.messages.empty() ? 0 : 1);
    // Refused or not, the input data file keeps what was accepted (the refused as nulls).
    EXPECT_GT(file_size("D:\\ZOQPROJ\\zoq-0225.TXT"), 0u);
  }
  // What the file keeps, read back as it was typed.
  kit().user_set_text(kCover, "30");
  kit().user_set_text(kNH, "3");
  kit().user_set_text(kNV, "5");
  kit().user_pick(kAngle, 4);
  dialog(DialogMode::ReadBack, 225);
  EXPECT_EQ(from_gbk(read_bytes(file)),
            " 30,  0,  3,  5, 25, 25, 20,  360.0, 14.30,  67.50,  400.0,  400.0\r\n"
            " 这是ZavoV屏幕交互输入形成的输入数据文件\r\n"
            " KAN净保护层厚,KST截面形状,NH,NV纵筋根数,KDM,IDL直径,ISZE小网格尺寸\r\n"
            " FY钢,FC砼强度,ANGLE荷载角度,B1,H1尺寸\r\n");
  dialog(DialogMode::ReadBack, 226);
  EXPECT_TRUE(has(from_gbk(read_bytes(*host_path("D:\\ZOQPROJ\\zoq-0226.TXT"))), " FY钢,FC砼强度,ZYB轴压比,B1,H1尺寸\r\n"));
}

// A size list left without an item after a save is refused (by the shell, as every list
// without an item), and the input data file keeps the size saved, not the 200 of the
// list's getter: the dialog opened again shows and calculates the saved section.
TEST_F(FiberDialog, ASizeListLeftWithoutAnItemKeepsTheSavedSize) {
  const std::string file = *host_path("D:\\ZOQPROJ\\zoq-0225.TXT");
  std::remove(file.c_str());
  dialog(DialogMode::Fill, 225);
  kit().user_pick(kB, 6);  // 400
  kit().user_pick(kH, 8);  // 500
  dialog(DialogMode::ReadBack, 225);
  ASSERT_EQ(ierr, 0);
  for (const int list : {kB, kH}) {
    SCOPED_TRACE(list);
    dialog(DialogMode::Fill, 225);
    kit().user_pick(list, 0);
    dialog(DialogMode::ReadBack, 225);
    EXPECT_TRUE(has(from_gbk(read_bytes(file)), "  400.0,  500.0\r\n")) << from_gbk(read_bytes(file));
    dialog(DialogMode::Fill, 225);
    EXPECT_EQ(shown(kB), "400");
    EXPECT_EQ(shown(kH), "500");
  }
}

// The M-N curve's report gives the ratio of all bars to b·h in four places (Rs, 9.99 %):
// a section of 200 × 200 whose bars reach 10 % is refused by module 225 (the last item
// of the corner bars, 50 mm, gave 19.63 % and "Rs=****"); the Mx-My curve prints no ratio.
TEST_F(FiberDialog, BarsBeyondTheRatioTheReportShows) {
  struct Case {
    const char* name;
    int module;
    int corner, side;  // positions in the diameter list: 7 is 25 mm, 9 32 mm, 12 50 mm
    const char *nh, *nv;
    bool refused;
  };
  const Case cases[] = {
      {"4 bars of 50 mm, 19.63 %", 225, 12, 1, "2", "2", true},
      {"4 bars of 32 mm, 8.04 %", 225, 9, 1, "2", "2", false},
      {"8 bars of 25 mm, 9.82 %", 225, 7, 7, "3", "3", false},
      {"10 bars of 25 mm, 12.27 %", 225, 7, 7, "3", "4", true},
      {"4 bars of 50 mm in the Mx-My curve", 226, 12, 1, "2", "2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog(DialogMode::Fill, c.module);
    kit().user_pick(kB, 1);
    kit().user_pick(kH, 1);
    kit().user_pick(kCornerBar, c.corner);
    kit().user_pick(kSideBar, c.side);
    kit().user_set_text(kCover, "30");
    kit().user_set_text(kNH, c.nh);
    kit().user_set_text(kNV, c.nv);
    const size_t before = kit().message_log().size();
    dialog(DialogMode::ReadBack, c.module);
    std::vector<std::string> got;
    for (size_t k = before; k < kit().message_log().size(); ++k) {
      got.push_back(kit().message_log()[k].first + ": " + kit().message_log()[k].second);
    }
    EXPECT_EQ(got, c.refused ? std::vector<std::string>{"错误: 全部纵筋配筋率应小于 10% ！"} : std::vector<std::string>{});
    EXPECT_EQ(ierr, c.refused ? 1 : 0);
  }
}

TEST_F(FiberDialog, ListHelpers) {
  float n = -1, theta = -1;
  int dxy = -1;
  // Nothing selected: the getters' defaults.
  GTCOMZYB(kAngle, kAxialRatioList, n);
  GTCOMANG(kAngle, kAngleList, theta);
  GTCOMDXY(kMesh, kMeshList, dxy);
  EXPECT_EQ(n, 0.0f);
  EXPECT_EQ(theta, 0.0f);
  EXPECT_EQ(dxy, 20);
  STCOMZYB(0.7f, kAngle, kAxialRatioList);
  GTCOMZYB(kAngle, kAxialRatioList, n);
  EXPECT_EQ(n, 0.7f);
  STCOMANG(202.5f, kAngle, kAngleList);
  GTCOMANG(kAngle, kAngleList, theta);
  EXPECT_EQ(theta, 202.5f);
  // A tie between two angles goes to the lower one.
  STCOMANG(33.75f, kAngle, kAngleList);
  GTCOMANG(kAngle, kAngleList, theta);
  EXPECT_EQ(theta, 22.5f);
  STCOMDXY(40, kMesh, kMeshList);
  GTCOMDXY(kMesh, kMeshList, dxy);
  EXPECT_EQ(dxy, 40);
}

}  // namespace
}  // namespace zoq::test::fibercurve_mn_test

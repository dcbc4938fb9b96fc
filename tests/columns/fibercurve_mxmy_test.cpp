// Module 226, the Mx-My curve at an axial ratio: golden runs of the falling and the rising
// search with their nine case files, the worked square section, the refused mesh, the
// names, ROUND, the contour coefficients and the figure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "columns/fibercurve.h"
#include "columns/fibercurve_support.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/script.h"
#include "text/gbk.h"

namespace zoq::test::fibercurve_mxmy_test {
namespace {

using namespace dlg111;

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

std::vector<std::string> lines(const std::string& text) { return curve_detail::lines_of(text); }

std::string text_of(const ProgramRun& run, const std::string& name) { return from_gbk(read_bytes(run.file(name))); }

// The saved inputs of module 226: cover, shape, NH, NV, KDM, IDL, mesh, fy, fc, n, b, h.
std::vector<std::pair<std::string, std::string>> input_file(const std::string& line1) {
  return {{"zoq-0226.TXT", line1 + "\r\n"}};
}

Script& calculate(Script& s) {
  return s.menu(40311).button(kCalculate).print(dlg::kResult).raw("print draw 1112");
}

// ------------------------------------------------------------------ golden runs

struct GoldenCase {
  const char* name;
  const char* line1;
  bool steps;  // the rising search writes its step lines
};

// b 400, h 500, fc 14.3, fy 360, four corner bars of 20 mm at a net cover of 30, cells
// of 20 mm (20 × 25 = 500 cells, 546 nodes).
const GoldenCase kGolden[] = {
    {"226-400x500-n0", " 30,  0,  2,  2, 20, 20, 20,  360.0, 14.30,   0.00,  400.0,  500.0", false},
    {"226-400x500-n03", " 30,  0,  2,  2, 20, 20, 20,  360.0, 14.30,   0.30,  400.0,  500.0", true},
};

// The lines of the report that hold values of the curve: the forces of the rising
// search and the lines after the first direction line.
CurveLines report_curve() {
  return [](std::size_t, const std::string& text) { return text.rfind(" WN=", 0) == 0; };
}

class FiberMxMyGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(FiberMxMyGolden, FromTheMenuToTheNineFilesAndTheFigure) {
  const GoldenCase& c = GetParam();
  Script s;
  ProgramRun run = run_with_files(calculate(s), input_file(c.line1));
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print 1025\n1025: 计算结束\n")) << run.transcript;
  const std::string report = text_of(run, "纤维法柱MxMy曲线.out");
  EXPECT_TRUE(has(report, " NE= 500; 网线结点NJ= 546 XX=    400.0 YY=    500.0\r\n GJ    0.    0.    0.   20."))
      << report;
  EXPECT_TRUE(has(report, " 形心坐标X0=   200.00 Y0=   250.00\r\n")) << report;
  // Nt = n·fc·b·h: 0, or 0.3 × 14.3 × 400 × 500 = 858 000.0625 N in single precision,
  // written as gfortran writes a real in a list-directed record (the tie to the even
  // digit).
  EXPECT_TRUE(has(report, c.steps ? " con=   858000.062    \r\n" : " con=   0.00000000    \r\n")) << report;
  // RQ = √(400² + 500²) + 100 = 740.3 mm, DR = RQ/20.
  EXPECT_TRUE(has(report, " 角度= 90.; RQ=    740.3; DR=    37.02mm\r\n")) << report;
  EXPECT_EQ(has(report, " 角度= 90.; i= 1; R=     0.00mm\r\n WN="), c.steps) << report;

  // Nine files: J (.OUT) and K, L, M, N, p, z, 4, 5 (.dat).
  const std::vector<std::string> J = lines(text_of(run, "RfhBG1EJ.OUT"));
  ASSERT_EQ(J.size(), 2u);
  EXPECT_EQ(J[0], "zyb   alf  beta      Mx0      My9      Mx3      My3      Mx6      My6");
  for (const char* one : {"RfhBG1EK.dat", "RfhBG1EL.dat", "RfhBG1EM.dat", "RfhBG1EN.dat"}) {
    EXPECT_EQ(lines(text_of(run, one)).size(), 1u) << one;
  }
  EXPECT_EQ(lines(text_of(run, "RfhBG1Ep.dat")).size(), 65u);
  const std::vector<std::string> z = lines(text_of(run, "RfhBG1Ez.dat"));
  ASSERT_EQ(z.size(), 64u);
  // Point 1's Mx is never positive in the table.
  EXPECT_LE(std::stod(z[0].substr(0, 8)), 0.0);
  const std::vector<std::string> four = lines(text_of(run, "RfhBG1E4.dat"));
  const std::vector<std::string> five = lines(text_of(run, "RfhBG1E5.dat"));
  ASSERT_EQ(four.size(), 14u);
  ASSERT_EQ(five.size(), 14u);
  EXPECT_EQ(four[1].size(), 90u);
  EXPECT_EQ(five[13].size(), 108u);

  const auto golden = golden_folder("columns", c.name);
  EXPECT_TRUE(matches_curve_golden(run.drives / "transcript.txt", golden / "transcript.txt", curve_drawing(), false));
  EXPECT_TRUE(matches_curve_golden(run.file("纤维法柱MxMy曲线.out"), golden / "report.out", report_curve()));
  for (char letter : std::string("JKLMNpz45")) {
    const std::string name = std::string("RfhBG1E") + letter + (letter == 'J' ? ".OUT" : ".dat");
    EXPECT_TRUE(matches_curve_golden(run.file(name), golden / name, from_line(2))) << name;
  }
  EXPECT_TRUE(matches_golden(run.file("zoq-0226.TXT"), golden / "input.TXT"));
}

INSTANTIATE_TEST_SUITE_P(Columns, FiberMxMyGolden, testing::ValuesIn(kGolden), CaseName());

// ------------------------------------------------------------------ worked values

TEST(FiberMxMy, SquareSectionUnderPureBending) {
  // b = h = 400, cells of 25 mm, 4 Φ25, cover 30, fc 14.3, fy 360, n 0.0: point 1 (axis
  // at 90°) is the pure bending of module 225's worked section, 115.97 kN·m; the figure's
  // axes end at ROUND(116.0) = 120.
  Script s;
  ProgramRun run = run_with_files(
      calculate(s), input_file(" 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30,   0.00,  400.0,  400.0"));
  const std::vector<std::string> z = lines(text_of(run, "RffBG1Gz.dat"));
  ASSERT_EQ(z.size(), 64u) << run.transcript;
  auto mx = [&](int k) { return std::stod(z[static_cast<size_t>(k - 1)].substr(0, 8)); };
  auto my = [&](int k) { return std::stod(z[static_cast<size_t>(k - 1)].substr(8, 8)); };
  EXPECT_NEAR(std::fabs(my(1)), 115.97, 0.1159);
  // The square section: |Mx| at 0° equals |My| at 90°, and θ mirrors 90° − θ.
  EXPECT_NEAR(std::fabs(mx(16)), std::fabs(my(1)), 0.2);
  for (int k = 1; k <= 16; ++k) {
    EXPECT_NEAR(std::fabs(mx(k)), std::fabs(my(17 - k)), 0.2) << "point " << k;
  }
  // The quadrants by symmetry.
  EXPECT_DOUBLE_EQ(mx(17), mx(16));
  EXPECT_DOUBLE_EQ(my(17), -my(16));
  EXPECT_DOUBLE_EQ(mx(33), -mx(1));
  EXPECT_DOUBLE_EQ(my(49), -my(17));
  EXPECT_TRUE(has(run.transcript, "real 650.00 850.00 115.97 \"    116.0\"")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "text 84.00 900.00 \"120\"")) << run.transcript;
}

// The section of the golden runs in C80 (fc 35.9) at n 0.6 takes the curve of its grade
// (GB 50010 6.2.1: n = 2 − 30/60 = 1.5, ε0 = 0.002 + 0.5 × 30 × 10⁻⁵ = 0.00215, εcu = 0.0033
// − 30 × 10⁻⁵ = 0.003), said in the brief report after the axial force (0.6 × 35.9 × 400 ×
// 500 = 4 308 000 N). The points on the axes against the section summed by hand on strips
// of the cell size: point 1 (axis at 90°) bends across h, 449.16 kN·m, point 16 (0°) across
// b, 356.19 kN·m; n 2, ε0 0.002 and εcu 0.0033 gave 480.23 and 380.36 (6.9 % and 6.8 % high).
TEST(FiberMxMy, TheGoldenSectionInC80TakesTheCurveOfItsGrade) {
  Script s;
  ProgramRun run = run_with_files(
      calculate(s), input_file(" 30,  0,  2,  2, 20, 20, 20,  360.0, 35.90,   0.60,  400.0,  500.0"));
  ASSERT_EQ(run.status, 0) << run.transcript;
  const std::string report = text_of(run, "纤维法柱MxMy曲线.out");
  EXPECT_TRUE(has(report, "\r\n 混凝土受压应力应变曲线(6.2.1) fcu,k= 80.0 n=1.500 ε0=0.002150 εcu=0.003000\r\n"
                          " 角度= 90.; RQ="))
      << report;
  const std::vector<std::string> p = lines(text_of(run, "RfhIG1Ep.dat"));
  ASSERT_EQ(p.size(), 65u) << run.transcript;
  const double row = 2 * 20 * 20 * 3.1415925 * 0.25;
  StripSection across_h{400, 500, 40, 460, row, 35.9, 360, 0.003, 0.00215, 1.5};
  StripSection across_b{500, 400, 40, 360, row, 35.9, 360, 0.003, 0.00215, 1.5};
  const double nt = 0.6 * 35.9 * 400 * 500;
  const double my1 = test::strip_moment(across_h, 20, nt) * 1e-6, mx16 = test::strip_moment(across_b, 20, nt) * 1e-6;
  EXPECT_NEAR(my1, 449.16, 0.01);
  EXPECT_NEAR(mx16, 356.19, 0.01);
  EXPECT_NEAR(std::fabs(std::stod(p[1].substr(9, 9))), my1, 1e-3 * my1);
  EXPECT_NEAR(std::fabs(std::stod(p[16].substr(0, 9))), mx16, 1e-3 * mx16);

  const auto golden = golden_folder("columns", "226-400x500-n06-c80");
  EXPECT_TRUE(matches_curve_golden(run.drives / "transcript.txt", golden / "transcript.txt", curve_drawing(), false));
  EXPECT_TRUE(matches_curve_golden(run.file("纤维法柱MxMy曲线.out"), golden / "report.out", report_curve()));
  for (char letter : std::string("JKLMNpz45")) {
    const std::string name = std::string("RfhIG1E") + letter + (letter == 'J' ? ".OUT" : ".dat");
    EXPECT_TRUE(matches_curve_golden(run.file(name), golden / name, from_line(2))) << name;
  }
  EXPECT_TRUE(matches_golden(run.file("zoq-0226.TXT"), golden / "input.TXT"));
}

// b 250, h 1200, cover 30, corner bars Φ25, side bars Φ20 (NH 2, NV 6), fc 14.3, fy 360,
// n 0.0, at a cell size.
std::string deep_section(int mesh) {
  char line[100];
  std::snprintf(line, sizeof line, " 30,  0,  2,  6, 25, 20,%3d,  360.0, 14.30,   0.00,  250.0, 1200.0", mesh);
  return line;
}

TEST(FiberMxMy, PureBendingOfADeepSectionOnEveryMesh) {
  // The pure-bending capacities about both axes, by the fiber sums worked by hand for each
  // mesh of the dialog, each cell carrying its stretched area (b/nx)·(h/ny). Bars: corners at 42.5 mm from both faces (490.87 mm² each), side
  // bars at 40 mm from the long faces and 265.5, 488.5, 711.5, 934.5 mm up (314.16 mm²).
  // Cells of 50 mm (5 × 24, 2500 mm² each), axis at 0° (point 16): the neutral axis lies
  // 44.64 mm in, between the first column of centroids (25 mm) and the side bars (40 mm);
  // the far side bars at −0.01 fix the plane, the first column carries ε = 0.01·19.64/165.36
  // = 0.001188, σ = 0.835·fc, 716.4 kN, the near bars 23.6 + 65.8 kN against 805.8 kN of
  // the yielding far bars; M = 716.4·0.100 + 23.6·0.0825 + 65.8·0.085 + 805.8 lever of
  // 82.5 and 85 mm (67.61 kN·m) = 146.79 kN·m. Axis at 90° (point 1): depth 256.46 mm,
  // 807.54 kN·m. The falling steps of 24.52 mm reach a depth short of the first centroid
  // (25 mm on the 50 mm mesh, 62.5 mm on the 100 mm mesh) before the force changes sign:
  // that plane compresses nothing and must not be taken for the point. On the 100 mm mesh
  // (cells 125 mm across b) the neutral axis lies at 65.23 mm, where the compressed face at
  // 0.0033 (GB 50010 6.2.1) leaves the far side bars at −0.00732: the first column of
  // centroids carries ε = 0.0033 × 2.73/65.23, and the point 129.13 kN·m (132.06 with εcu at
  // that centroid, which the plane of the far bars at −0.01 fixed).
  struct Case {
    int mesh;
    double my1, mx16;  // |My| of point 1, |Mx| of point 16, kN·m
  };
  const Case cases[] = {{15, 807.95, 148.85}, {20, 807.91, 148.92}, {25, 807.91, 148.32}, {30, 807.92, 148.54},
                        {40, 807.93, 148.99}, {50, 807.54, 146.79}, {100, 806.34, 129.13}};
  for (const Case& c : cases) {
    Script s;
    ProgramRun run = run_with_files(calculate(s), input_file(deep_section(c.mesh)));
    const std::vector<std::string> z = lines(text_of(run, "RcvBG1Gz.dat"));
    ASSERT_EQ(z.size(), 64u) << run.transcript;
    auto mx = [&](int k) { return std::stod(z[static_cast<size_t>(k - 1)].substr(0, 8)); };
    auto my = [&](int k) { return std::stod(z[static_cast<size_t>(k - 1)].substr(8, 8)); };
    // Within 0.1 % (the sums by hand in double precision, the engine's in single) and
    // half a unit of F8.1.
    EXPECT_NEAR(my(1), -c.my1, 1e-3 * c.my1 + 0.05) << "mesh " << c.mesh;
    EXPECT_NEAR(mx(16), -c.mx16, 1e-3 * c.mx16 + 0.05) << "mesh " << c.mesh;
    EXPECT_NEAR(my(16), 0.0, 0.05) << "mesh " << c.mesh;
    // Every direction of the first quadrant carries a moment: no point falls to (0, 0).
    for (int k = 1; k <= 16; ++k) {
      EXPECT_GT(std::hypot(mx(k), my(k)), 100.0) << "mesh " << c.mesh << ", point " << k;
    }
    EXPECT_FALSE(has(text_of(run, "纤维法柱MxMy曲线.out"), "未收敛")) << "mesh " << c.mesh;
  }
}

TEST(FiberMxMy, ADeepSectionOnCellsOf50mmToItsFiles) {
  // The 50 mm mesh of the section above, golden: its report, the curve files and the
  // figure; the hand-worked points 1 and 16 are checked above.
  Script s;
  ProgramRun run = run_with_files(calculate(s), input_file(deep_section(50)));
  ASSERT_EQ(run.status, 0) << run.transcript;
  const auto golden = golden_folder("columns", "226-250x1200-n0-mesh50");
  EXPECT_TRUE(matches_curve_golden(run.drives / "transcript.txt", golden / "transcript.txt", curve_drawing(), false));
  EXPECT_TRUE(matches_curve_golden(run.file("纤维法柱MxMy曲线.out"), golden / "report.out", report_curve()));
  for (char letter : std::string("JKLMNpz45")) {
    const std::string name = std::string("RcvBG1G") + letter + (letter == 'J' ? ".OUT" : ".dat");
    EXPECT_TRUE(matches_curve_golden(run.file(name), golden / name, from_line(2))) << name;
  }
}

TEST(FiberMxMy, AMeshOfMoreThan4500CellsAndOneJustBelow) {
  // 1400 × 1400 at 20 mm: 70 × 70 = 4900 cells, refused; at 25 mm 56 × 56 = 3136.
  Script s;
  ProgramRun run = run_with_files(
      calculate(s), input_file(" 30,  0,  2,  2, 25, 25, 20,  360.0, 14.30,   0.50, 1400.0, 1400.0"));
  EXPECT_TRUE(has(run.transcript, "1025: 小网格数目超过4500 !\n> print draw 1112\n")) << run.transcript;
  // An empty frame with the scales 0 to 1 and "max My=" 0.0.
  EXPECT_TRUE(has(run.transcript, "  rectangle 100.00 100.00 900.00 900.00 colour 160 fill 0\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "text 260.00 80.00 \"0.2\"")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "real 650.00 850.00 0.00 \"      0.0\"")) << run.transcript;
  // No curve: the only lines are the ticks of the scales (colour 160).
  for (const std::string& l : lines(run.transcript)) EXPECT_FALSE(l.rfind("  line", 0) == 0 && has(l, "colour 32")) << l;
  EXPECT_EQ(text_of(run, "RxxBG1GJ.OUT"), "zyb   alf  beta      Mx0      My9      Mx3      My3      Mx6      My6\r\n");
  for (const char* empty : {"RxxBG1GK.dat", "RxxBG1GL.dat", "RxxBG1GM.dat", "RxxBG1GN.dat"}) {
    EXPECT_EQ(text_of(run, empty), "") << empty;
  }
  EXPECT_FALSE(std::filesystem::exists(run.file("RxxBG1Gp.dat")));
  const std::string report = text_of(run, "纤维法柱MxMy曲线.out");
  // The brief report says why no curve came, as the result line does.
  EXPECT_TRUE(has(report, " WDX=  70.00; WDY=  70.00\r\n 小网格数目超过4500 !\r\n") && !has(report, " NE=")) << report;

  Script t;
  ProgramRun fine = run_with_files(
      calculate(t), input_file(" 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30,   0.50, 1400.0, 1400.0"));
  EXPECT_TRUE(has(fine.transcript, "1025: 计算结束\n")) << fine.transcript;
  EXPECT_EQ(lines(text_of(fine, "RxxBG1Gz.dat")).size(), 64u);
}

TEST(FiberMxMy, TheDialogOfModule226AndTheFitItemOverIt) {
  Script s;
  ProgramRun run = run_with_files(s.menu(40311)
                                      .raw("print title")
                                      .print(kAngleLabel)
                                      .print(kAngle)
                                      .raw("print state 1124")
                                      .raw("print menu 40138")
                                      .menu(40308)
                                      .raw("print title")
                                      .print(kAngleLabel)
                                      .print(kAngle)
                                      .print(dlg::kResult),
                                  input_file(" 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30,   0.70,  400.0,  400.0"));
  EXPECT_TRUE(has(run.transcript, "title: ZOQ-226纤维法算矩形柱Mx-My曲线\n> print 1014\n1014: 轴压比n\n> print 1040\n"
                                  "1040: 0.7\n> print state 1124\nstate 1124: 3\n> print menu 40138\n"
                                  "menu 40138: enabled\n"))
      << run.transcript;
  // The fit takes the open dialog over: its title and label stay, its lists are those
  // of module 225.
  EXPECT_TRUE(has(run.transcript, "> menu 40308\n> print title\ntitle: ZOQ-226纤维法算矩形柱Mx-My曲线\n> print 1014\n"
                                  "1014: 轴压比n\n> print 1040\n1040:     0\n> print 1025\n1025: 显示M-N多项式拟合曲线。\n"))
      << run.transcript;
}

class FiberMxMyUnit : public KitFixture {
 protected:
  WorkingPath path{"D:\\ZOQPROJ\\"};
};

TEST_F(FiberMxMyUnit, ASearchThatEndsAtItsCapIsNamedInTheReport) {
  // A force beyond the squash load of the section (n = 5, not a ratio of the list)
  // neither converges nor brackets: each direction keeps its last plane, and the report
  // says so once per direction.
  FiberVars v;
  v.B = v.H = 200;
  v.ISZE = 50;
  v.ANG = 5.0f;
  unit(8).open_write("D:\\ZOQPROJ\\report.out");
  MxMyTable t;
  int ierr = -1;
  ZOQMXMY(11, path, v, ierr, t);
  unit(8).close();
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(t.count, 64);
  const std::string report = from_gbk(read_bytes(*host_path("D:\\ZOQPROJ\\report.out")));
  std::size_t stops = 0;
  for (const std::string& l : lines(report)) stops += has(l, "方向的搜索达到次数上限而未收敛") ? 1 : 0;
  EXPECT_EQ(stops, 16u);
  EXPECT_TRUE(has(report, " 角度= 90.方向的搜索达到次数上限而未收敛，取最后一次试算的结果。\r\n")) << report;
  // The plane kept is the deepest one tried: the whole section in compression.
  EXPECT_TRUE(std::isfinite(t.Mx[0]) && std::isfinite(t.My[0]));
}

// ------------------------------------------------------------------ helpers

TEST(FiberMxMyParts, RoundNamesAndContourCoefficients) {
  struct R {
    float value, expect;
  };
  for (R r : {R{0, 1}, R{14.2f, 15}, R{35, 50}, R{250.1f, 300}, R{600, 800}, R{1000, 1000}, R{1000.5f, 2000},
              R{15000, 15000}, R{15000.5f, 16000}, R{23456, 24000}}) {
    EXPECT_EQ(ROUND(r.value), r.expect) << r.value;
  }
  EXPECT_EQ(FNAMEMYN2(4, 20, 0, 14.3f, 360, 400, 500), "RfhBG1E0.OUT");
  // Sizes beyond the list: "y" (1500 has no letter of its own here, nor 189, 11 mm
  // from 200); 195 lies within 10 mm of 200.
  EXPECT_EQ(FNAMEMYN2(32, 50, 0, 30, 600, 1500, 189), "RyyIZ1L0.OUT");
  EXPECT_EQ(FNAMEMYN2(32, 50, 0, 30, 600, 1500, 195), "RyaIZ1L0.OUT");
  std::string name = "RfhBG1EJ.OUT";
  NAME8(2, name);
  EXPECT_EQ(name, "RfhBG1Ep.dat");
  NAME8(11, name);
  EXPECT_EQ(name, "RfhBG1Ey.dat");
  NAME8(12, name);
  EXPECT_EQ(name, "RfhBG1Ey.dat");
  // One rectangle has no product of inertia: its principal axes are the section's.
  const float wxy[4][2] = {{400, 500}}, xy0[4][2] = {};
  EXPECT_EQ(TURNSIT(1, wxy, xy0), 0.0f);
}

TEST(FiberMxMyParts, ContourCoefficients) {
  float a = -1, b = -1;
  // The contour x + y + α·x(x − 1) + β·y(y − 1) = 1 through two points of a circle.
  const float c3 = std::cos(42 * 3.14159265f / 180), s3 = std::sin(42 * 3.14159265f / 180);
  const float c6 = std::cos(66 * 3.14159265f / 180), s6 = std::sin(66 * 3.14159265f / 180);
  ASSERT_TRUE(CALFBETA(100, 100 * s3, 100 * s6, 100 * c3, 100 * c6, 100, a, b));
  EXPECT_NEAR(a * s3 * (s3 - 1) + b * c3 * (c3 - 1), 1 - s3 - c3, 1e-5);
  EXPECT_NEAR(a * s6 * (s6 - 1) + b * c6 * (c6 - 1), 1 - s6 - c6, 1e-5);
  // A·D = B·C (the two points alike), and a curve without Mx0: no coefficients.
  EXPECT_FALSE(CALFBETA(100, 50, 50, 50, 50, 100, a, b));
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_FALSE(CALFBETA(0, 50, 60, 50, 40, 100, a, b));
}

class FiberMxMyFigure : public KitFixture {};

TEST_F(FiberMxMyFigure, TheLargestOfEitherMomentAndACurveOnItsAxes) {
  DialogBuilder d(301, "PLOT", 200, 200);
  d.add(1112, ControlKind::Picture, "", 5, 5, 190, 190);
  kit().add_dialog_resource(d.build());
  WDialogLoad(301);
  IGrSelect(3, 1112);
  IGrUnits(0, 0, 1000, 1000);
  // A section wider than deep: its largest moment is an Mx.
  MxMyTable t;
  t.count = 64;
  for (int k = 0; k < 16; ++k) {
    t.Mx[static_cast<size_t>(k)] = -300.0f * static_cast<float>(k) / 15;
    t.My[static_cast<size_t>(k)] = -100.0f * static_cast<float>(15 - k) / 15;
  }
  MXMYFIGJSE(0.4f, t);
  const DisplayList& list = kit().display_list(301, 1112);
  std::vector<std::string> reals;
  for (const DrawOp& op : list) {
    if (op.kind == DrawKind::RealText) reals.push_back(op.text);
  }
  EXPECT_EQ(reals, (std::vector<std::string>{"    300.0", "0.4"}));
  // 15 lines from point 1 to point 16, on the axes' scale (RMAX = 300 at 900); point 16
  // (|Mx| 300, My 0) at the top of the frame.
  std::vector<DrawOp> curve;
  for (const DrawOp& op : list) {
    if (op.kind == DrawKind::Line && op.gs.line_width == 3) curve.push_back(op);
  }
  ASSERT_EQ(curve.size(), 15u);
  EXPECT_NEAR(curve.front().v[0], 100 + 800.0 * 100 / 300, 1e-3);
  EXPECT_EQ(curve.front().v[1], 100);
  EXPECT_EQ(curve.back().v[2], 100);
  EXPECT_EQ(curve.back().v[3], 900);
}

}  // namespace
}  // namespace zoq::test::fibercurve_mxmy_test

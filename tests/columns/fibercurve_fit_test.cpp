// The cubic fit of the M-N curve: the item after a calculation of module 225, its two
// files and figure, the normal equations and their solution, and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "columns/fibercurve.h"
#include "columns/fibercurve_support.h"
#include "kernel/file_names.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/script.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::fibercurve_fit_test {
namespace {

using namespace dlg111;

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The worked section of module 225, as its input data file keeps it: b = h = 400, cells
// of 25 mm, 4 Φ25 at a net cover of 30, fc 14.3, fy 360, load angle 0.
const char* kWorkedFile = " 30,  0,  2,  2, 25, 25, 25,  360.0, 14.30,   0.00,  400.0,  400.0";

std::vector<std::pair<std::string, std::string>> input_file(const std::string& line1) {
  return {{"zoq-0225.TXT", line1 + "\r\n"}};
}

// ------------------------------------------------------------------ golden run

TEST(FiberFit, AfterModule225TheFitOfItsCurve) {
  // Module 225 calculates the worked section and is closed; the fit item then takes
  // the same section from the input data file.
  ProgramRun run = run_with_files(Script()
                                      .menu(40307)
                                      .button(kCalculate)
                                      .button(dlg::kClose)
                                      .menu(40308)
                                      .raw("print title")
                                      .print(dlg::kResult)
                                      .raw("print state 1")
                                      .raw("print state 1124")
                                      .raw("print draw 1112"),
                                  input_file(kWorkedFile));
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print 1025\n1025: 显示M-N多项式拟合曲线。\n> print state 1\nstate 1: 3\n"
                                  "> print state 1124\nstate 1124: 3\n"))
      << run.transcript;
  const std::string points = from_gbk(read_bytes(run.file("f-MyN-NM.dat")));
  // 19 points, the last (N0, 0); the squash load 2994.9 kN and the bars' tension
  // capacity As·fy = 0.78539753 × 2500 × 360 / 1000 = 706.86 kN (π as 3.1415901).
  EXPECT_TRUE(has(points, "轴压kN 弯矩N-m 4D25 400.* 400. FC=14.3\r\n    0.       116.\r\n")) << points;
  EXPECT_TRUE(has(points, "\r\n 2995.         0.\r\n NUMD=  19\r\n ACOF=")) << points;
  EXPECT_TRUE(has(run.transcript, "text 200.00 900.00 \"max N=\"")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "real 350.00 900.00 2994.86 \"     2994.9\"")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "real 330.00 240.00 -706.86 \"   -706.9\"")) << run.transcript;
  // The last point of the fitted curve is drawn on the N axis.
  EXPECT_TRUE(has(run.transcript, " 100.00 900.00 colour 160")) << run.transcript;

  const auto golden = golden_folder("columns", "fit-400-mesh25");
  EXPECT_TRUE(matches_curve_golden(run.drives / "transcript.txt", golden / "transcript.txt", curve_drawing(), false));
  EXPECT_TRUE(matches_curve_golden(run.file("f-MyN-NM.dat"), golden / "f-MyN-NM.dat", from_line(2)));
  EXPECT_TRUE(matches_curve_golden(run.file("CURVE_NM.DAT"), golden / "CURVE_NM.DAT", from_line(2)));
  EXPECT_TRUE(matches_golden(run.file("zoq-0225.TXT"), golden / "input.TXT"));
}

// ------------------------------------------------------------------ the solution

TEST(FiberFitSolution, GaussTakesTheFirstUsableRowAndRefusesASingularSystem) {
  // y + 2z = 8, x + y = 3, z = 3, 2w = 4: the first column's first entry is 0, so the
  // second row is taken as the pivot.
  float a[4][5] = {{0, 1, 2, 0, 8}, {1, 1, 0, 0, 3}, {0, 0, 1, 0, 3}, {0, 0, 0, 2, 4}};
  float x[4] = {};
  int flag = 1;
  GAUS(4, a, x, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_FLOAT_EQ(x[0], 1);
  EXPECT_FLOAT_EQ(x[1], 2);
  EXPECT_FLOAT_EQ(x[2], 3);
  EXPECT_FLOAT_EQ(x[3], 2);
  // A pivot below 0.0001 counts as none.
  float s[4][5] = {{1, 0, 0, 0, 1}, {0, 1, 0, 0, 1}, {0, 0, 1, 0, 1}, {0, 0, 0, 0.00009f, 1}};
  GAUS(4, s, x, flag);
  EXPECT_EQ(flag, -1);
}

TEST(FiberFitSolution, NormalEquationsOfACubic) {
  std::vector<float> n, m;
  for (int k = 1; k <= 8; ++k) {
    n.push_back(static_cast<float>(k));
    m.push_back(2.0f + 1.5f * k - 0.25f * k * k + 0.125f * k * k * k);
  }
  float a[4][5] = {}, coef[4] = {};
  int flag = 1;
  LSTM(static_cast<int>(n.size()), 4, n.data(), m.data(), coef, a, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_NEAR(coef[0], 2.0, 1e-2);
  EXPECT_NEAR(coef[1], 1.5, 1e-2);
  EXPECT_NEAR(coef[2], -0.25, 1e-3);
  EXPECT_NEAR(coef[3], 0.125, 1e-4);
  // The first equation counts the points.
  float b[4][5] = {};
  LSTM(3, 4, n.data(), m.data(), coef, b, flag);
  EXPECT_EQ(b[0][0], 3.0f);
}

// The least-squares cubic in double precision, by the normal equations on N scaled to
// 1 (a well-conditioned reference).
std::vector<double> double_fit(const MnLists& l, int count) {
  double scale = l.N[count - 1];
  double a[4][5] = {};
  for (int k = 0; k < count; ++k) {
    double t = l.N[k] / scale;
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) a[i][j] += std::pow(t, i + j);
      a[i][4] += std::pow(t, i) * l.M[k];
    }
  }
  for (int i = 0; i < 4; ++i) {
    for (int r = i + 1; r < 4; ++r) {
      double f = a[r][i] / a[i][i];
      for (int j = i; j < 5; ++j) a[r][j] -= f * a[i][j];
    }
  }
  std::vector<double> c(4);
  for (int i = 3; i >= 0; --i) {
    double v = a[i][4];
    for (int j = i + 1; j < 4; ++j) v -= a[i][j] * c[static_cast<size_t>(j)];
    c[static_cast<size_t>(i)] = v / a[i][i];
  }
  for (int i = 0; i < 4; ++i) c[static_cast<size_t>(i)] /= std::pow(scale, i);
  return c;
}

class FiberFitUnit : public KitFixture {
 protected:
  WorkingPath path{"D:\\ZOQPROJ\\"};
};

TEST_F(FiberFitUnit, SinglePrecisionStaysWithinATenthOfAKilonewtonMetre) {
  // The worked section (N up to 3000 kN) and a large one, 1000 × 1000 with 32 Φ32 and
  // fc 14.3 (N up to about 15 500 kN).
  struct Case {
    int b, mesh, nh, d;
  };
  for (const Case& c : {Case{400, 25, 2, 25}, Case{1000, 50, 9, 32}}) {
    FiberVars v;
    v.B = v.H = c.b;
    v.ISZE = c.mesh;
    v.NH = v.NV = c.nh;
    v.KDM = v.IDL = c.d;
    v.FC = 14.3f;
    MnLists l;
    ASSERT_TRUE(NM(v, l, false).meshed);
    float a[4][5] = {}, coef[4] = {};
    int flag = 1;
    LSTM(19, 4, l.N.data(), l.M.data(), coef, a, flag);
    ASSERT_EQ(flag, 0);
    std::vector<double> ref = double_fit(l, 19);
    for (int j = 0; j <= 20; ++j) {
      double N = l.N[18] * j / 20.0;
      double single = ((coef[3] * N + coef[2]) * N + coef[1]) * N + coef[0];
      double twice = ((ref[3] * N + ref[2]) * N + ref[1]) * N + ref[0];
      EXPECT_NEAR(single, twice, 0.1) << c.b << " at N = " << N;
    }
  }
}

TEST_F(FiberFitUnit, EqualLargestMomentsEmptyListsAndNoConcrete) {
  FiberVars v;
  v.B = v.H = 400;
  v.KDM = v.IDL = 25;
  MnLists l;
  const float N[] = {100, 200, 300, 400, 500};
  const float M[] = {50, 80, 80, 60, 0};
  for (int k = 0; k < 5; ++k) {
    l.N[k] = N[k];
    l.M[k] = M[k];
  }
  int ierr = -1;
  kit().add_dialog_resource(dialog111());
  WDialogLoad(111);
  IGrSelect(3, kCurve);
  NMFIG3(11, path, ierr, v, 14.3f, l);
  EXPECT_EQ(ierr, 0);
  std::string points = from_gbk(read_bytes(*host_path("D:\\ZOQPROJ\\f-MyN-NM.dat")));
  // The first of two equal largest moments gives MYMAX and its N.
  EXPECT_TRUE(has(points, " NUMD=   5\r\n")) << points;
  EXPECT_TRUE(has(points, " PCWMAX=        200.000        500.000\r\n")) << points;

  // No points: the normal equations are all zero and the solution fails; the
  // coefficients are shown as zeros.
  NMFIG3(11, path, ierr, v, 14.3f, MnLists());
  points = from_gbk(read_bytes(*host_path("D:\\ZOQPROJ\\f-MyN-NM.dat")));
  EXPECT_EQ(points,
            "轴压kN 弯矩N-m 4D25 400.* 400. FC=14.3\r\n NUMD=   0\r\n ACOF=     0.0000E+00     0.0000E+00"
            "     0.0000E+00     0.0000E+00\r\n");
  EXPECT_EQ(from_gbk(read_bytes(*host_path("D:\\ZOQPROJ\\CURVE_NM.DAT"))), "轴压比     弯矩值 4D25 400.* 400.\r\n");
  const DisplayList& d = kit().display_list(111, kCurve);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].text, "多项式系数有错！");

  // No concrete strength: the box, the error flag and two files of one line.
  NMFIG3(11, path, ierr, v, 0.0f, l);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(kit().message_log().back(), (std::pair<std::string, std::string>("致命错误", "截面面积或FC为 0 ！")));
  EXPECT_EQ(from_gbk(read_bytes(*host_path("D:\\ZOQPROJ\\f-MyN-NM.dat"))), "轴压kN 弯矩N-m 4D25 400.* 400. FC= 0.0\r\n");
}

// ------------------------------------------------------------------ the item's failures

TEST(FiberFit, AMeshFailureInALaterFitGivesNoFit) {
  // A fit of the default section, then module 225 saves a section of 4818 cells
  // (1000 × 1100 at 15 mm).
  ProgramRun run = run_program(Script()
                                   .menu(40308)
                                   .button(dlg::kClose)
                                   .menu(40307)
                                   .pick(kB, 18)
                                   .pick(kH, 19)
                                   .pick(kMesh, 1)
                                   .button(kCalculate)
                                   .button(dlg::kClose)
                                   .menu(40308)
                                   .print(dlg::kResult)
                                   .raw("print draw 1112"));
  // No point of the first fit is fitted again: the lists are empty, the fit fails.
  EXPECT_TRUE(has(run.transcript, "> print 1025\n1025: 小网格数目超过4500 !\n> print draw 1112\ndraw 1112: 1 items\n"
                                  "  text 600.00 150.00 \"多项式系数有错！\""))
      << run.transcript;
  EXPECT_EQ(from_gbk(read_bytes(run.file("f-MyN-NM.dat"))),
            "轴压kN 弯矩N-m 4D121000.*1100. FC=11.9\r\n NUMD=   0\r\n ACOF=     0.0000E+00     0.0000E+00"
            "     0.0000E+00     0.0000E+00\r\n");
}

TEST(FiberFit, InputErrorsStopTheFitAfterTheReadBack) {
  struct Case {
    const char* name;
    const char* line;
    const char* box;
  };
  const Case cases[] = {
      {"fc of 0", " 30,  0,  2,  2, 25, 25, 25,  360.0,  0.00,   0.00,  400.0,  400.0",
       "message: 严重错误!: 混凝土抗压强度 Fc 有误！\n"},
      {"fy of 0", " 30,  0,  2,  2, 25, 25, 25,    0.0, 14.30,   0.00,  400.0,  400.0",
       "message: 严重错误!: 钢筋抗拉强度 Fy 有误！\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run =
        run_with_files(Script().menu(40308).print(dlg::kResult).raw("print draw 1112").raw("print state 1"),
                       input_file(c.line));
    EXPECT_TRUE(has(run.transcript, std::string("> menu 40308\n") + c.box)) << run.transcript;
    EXPECT_TRUE(has(run.transcript, "1025: 输入数据有误，或超出软件能力！\n> print draw 1112\ndraw 1112: 1 items\n"
                                    "  text 500.00 500.00 \"输入数据有误，或超出软件能力！\" colour 160"))
        << run.transcript;
    EXPECT_TRUE(has(run.transcript, "state 1: 3\n")) << run.transcript;
    EXPECT_EQ(read_bytes(run.file("f-MyN-NM.dat")), "");
  }
}

TEST(FiberFit, AfterTheFitTheModuleCodeIs0) {
  // A field change only withdraws the result: no preview, no bar-count message.
  ProgramRun run = run_with_files(Script()
                                      .menu(40308)
                                      .set(kNH, 3)
                                      .print(dlg::kResult)
                                      .raw("print menu 40138")
                                      .button(dlg::kClose)
                                      .raw("print menu 40138"),
                                  input_file(kWorkedFile));
  EXPECT_TRUE(has(run.transcript, "> set 1042 3\n> print 1025\n1025: 等待计算。。。\n")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "menu 40138: greyed\n> button 2\n> print menu 40138\nmenu 40138: enabled\n"))
      << run.transcript;
}

}  // namespace
}  // namespace zoq::test::fibercurve_fit_test

// The cubic fit of the M-N curve (the menu item "M-N多项式拟合曲线" of module 225): the
// normal equations (LSTM), their solution (GAUS), the two data files and the figure
// (NMFIG3), and the item itself.
#include <cmath>
#include <string>
#include <utility>

#include "columns/fibercurve.h"
#include "kernel/file_names.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shell/handlers.h"
#include "shell/menu.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ LSTM, GAUS

namespace {

// x raised to a whole power by repeated squaring, as the power of a real to an integer
// is formed in single precision.
float power(float x, int n) {
  float p = 1;
  for (;;) {
    if (n & 1) p *= x;
    n >>= 1;
    if (n == 0) break;
    x *= x;
  }
  return p;
}

}  // namespace

void LSTM(int count, int n, const float* x, const float* y, float* coef, float a[4][5], int& flag) {
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      float sum = 0;
      for (int k = 0; k < count; ++k) sum += power(x[k], i + j);
      a[i][j] = sum;
    }
    float sum = 0;
    for (int k = 0; k < count; ++k) sum += power(x[k], i) * y[k];
    a[i][n] = sum;
  }
  GAUS(n, a, coef, flag);
}

void GAUS(int n, float a[4][5], float* x, int& flag) {
  for (int i = 0; i < n; ++i) {
    // The first row from the diagonal down with a usable entry; no largest one is sought.
    int r = i;
    while (r < n && std::fabs(a[r][i]) < 0.0001f) ++r;
    if (r == n) {
      flag = -1;
      return;
    }
    for (int j = i; j <= n; ++j) std::swap(a[i][j], a[r][j]);
    for (int j = i + 1; j <= n; ++j) a[i][j] = a[i][j] / a[i][i];
    for (int m = i + 1; m < n; ++m) {
      for (int j = i + 1; j <= n; ++j) a[m][j] = a[m][j] - a[m][i] * a[i][j];
    }
  }
  x[n - 1] = a[n - 1][n];
  for (int i = n - 2; i >= 0; --i) {
    x[i] = a[i][n];
    for (int j = i + 1; j < n; ++j) x[i] = x[i] - a[i][j] * x[j];
  }
  flag = 0;
}

// ------------------------------------------------------------------ NMFIG3

namespace {

bool open_fit_file(int number, int lpath, WorkingPath& path, const char* name) {
  PATHANDNAMEF(lpath, name, path);
  return unit(number).open_write(path.text());
}

}  // namespace

void NMFIG3(int lpath, WorkingPath& path, int& ierr, const FiberVars& v, float fc, const MnLists& lists) {
  const int NBAR = v.NBAR();
  const float b = static_cast<float>(v.B), h = static_cast<float>(v.H);
  const float area = b * h;
  Unit& curve = unit(11);
  Unit& points = unit(19);
  if (!open_fit_file(11, lpath, path, "CURVE_NM.DAT")) return;
  if (!open_fit_file(19, lpath, path, "f-MyN-NM.dat")) {
    curve.close();
    return;
  }
  // Mended: FC of fc 999.99 (kept by the input data file) printed asterisks; the values
  // of the curve files are written by `widened`.
  curve << "轴压比     弯矩值" << I(2, NBAR) << "D" << I(2, v.KDM) << widened(5, 0, b) << "*" << widened(5, 0, h) << endl;
  points << A(14, "轴压kN 弯矩N-m") << I(2, NBAR) << "D" << I(2, v.KDM) << widened(5, 0, b) << "*" << widened(5, 0, h) << " FC="
         << widened(4, 1, fc) << endl;
  auto close_both = [&] {
    curve.close();
    points.close();
  };

  // The steel's tension capacity and the concrete's squash load, kN.
  const int squares = 4 * v.KDM * v.KDM + (NBAR - 4) * v.IDL * v.IDL;
  const float As = 3.1415901f / 4 * static_cast<float>(squares);
  const float ASFY = As * v.FY / 1000;
  ierr = 0;
  const float FCA = fc * area / 1000;
  if (FCA < 0.1f) {
    message_box("截面面积或FC为 0 ！", "致命错误");
    ierr = 1;
    close_both();
    return;
  }
  const float RATIO = ASFY / FCA;

  // The points up to the first force that is not positive.
  std::array<float, 201> XN{};
  int NUMD = 0;
  float MYMAX = 0, NMYMAX = 0;
  for (int k = 0; k < 201 && lists.N[k] > 0; ++k) {
    if (lists.M[k] > MYMAX) {
      MYMAX = lists.M[k];
      NMYMAX = lists.N[k];
    }
    points << widened(6, 0, lists.N[k]) << widened(11, 0, lists.M[k]) << endl;
    XN[k] = lists.N[k] / FCA;
    NUMD = k + 1;
  }
  points << " NUMD=" << I(4, NUMD) << endl;

  float a[4][5] = {};
  float coef[4] = {};
  int flag = 0;
  LSTM(NUMD, 4, lists.N.data(), lists.M.data(), coef, a, flag);
  // Mended: after a failed solution the line showed whatever an earlier fit had left.
  if (flag != 0) coef[0] = coef[1] = coef[2] = coef[3] = 0;
  points << " ACOF=" << E(15, 4, coef[0]) << E(15, 4, coef[1]) << E(15, 4, coef[2]) << E(15, 4, coef[3]) << endl;
  if (flag != 0) {
    // Mended: the field is cleared first, so no earlier curve stands beside the text.
    IGrAreaClear();
    WGrTextString(600, 150, "多项式系数有错！");
    close_both();
    return;
  }
  curve << widened(6, 1, 0.0f) << E(11, 3, lists.M[0]) << endl;

  const float NMAX = lists.N[NUMD - 1];
  const float XNMAX = XN[NUMD - 1] + RATIO;
  IGrColourN(32);
  IPgArea(0.1, 0.1, 0.9, 0.9);
  // Mended: the field is cleared, as the other curve figures do, so that a figure drawn
  // before (the Mx-My curve of the same dialog) does not stay underneath.
  IGrAreaClear();
  WGrTextFont(102, 1, 0.026, 0.05);
  IPgUnits(0, -ASFY, MYMAX, NMAX);
  IPgBorder();
  IPgXScale();
  IPgYScale();
  // Mended: a curve without moment (MYMAX = 0) divided by zero; nothing of it is drawn.
  const bool drawn = MYMAX > 0;
  auto px = [&](float M) { return 100 + 800 * M / MYMAX; };
  auto py = [&](float xn) { return 100 + 800 * (xn + RATIO) / XNMAX; };
  if (drawn) {
    for (int k = 1; k < NUMD; ++k) IGrJoin(px(lists.M[k - 1]), py(XN[k - 1]), px(lists.M[k]), py(XN[k]));
    IGrJoin(px(lists.M[0]), py(XN[0]), 100, 100 - RATIO);
  }

  IGrColourN(160);
  points << " PCWMAX=" << widened(15, 3, NMYMAX) << widened(15, 3, NMAX) << endl;
  float x0 = 100, y0 = 100 - RATIO;
  float Nj = 0;
  for (int j = 0; j <= 20; ++j) {
    const float M = ((coef[3] * Nj + coef[2]) * Nj + coef[1]) * Nj + coef[0];
    points << widened(6, 0, Nj) << widened(11, 0, M) << endl;
    // The last point is drawn on the N axis (its line in the file keeps the cubic's M).
    const float x = j == 20 ? 100 : (drawn ? px(M) : 100);
    const float y = py(Nj / FCA);
    if (drawn) IGrJoin(x0, y0, x, y);
    x0 = x;
    y0 = y;
    Nj = Nj + NMAX / 20;
  }

  WGrTextString(300, 710, "纵筋直径/mm");
  WGrTextInteger(460, 710, v.KDM, 3);
  WGrTextString(330, 650, "M=f(N)三次多项式系数");
  WGrTextString(200, 600, "a0=");
  WGrTextString(200, 550, "a1=");
  WGrTextString(200, 500, "a2=");
  WGrTextString(200, 450, "a3=");
  WGrTextReal(350, 600, coef[0], "(F12.3)");
  WGrTextReal(350, 550, coef[1], "(F12.8)");
  WGrTextReal(350, 500, coef[2], "(E12.4)");
  WGrTextReal(350, 450, coef[3], "(E12.4)");

  IGrColourN(32);
  WGrTextString(600, 180, "My(N=0)=");
  WGrTextReal(780, 180, lists.M[0], "(F11.1)");
  WGrTextString(880, 180, "kN·m");
  WGrTextString(350, 350, "max My=");
  WGrTextReal(550, 350, MYMAX, "(F11.1)");
  WGrTextString(700, 350, "kN·m");
  WGrTextString(370, 300, "N=");
  WGrTextReal(550, 300, NMYMAX, "(F11.1)");
  WGrTextString(680, 300, "kN");
  WGrTextString(200, 900, "max N=");
  WGrTextReal(350, 900, NMAX, "(F11.1)");
  WGrTextString(450, 900, "kN");
  WGrTextString(180, 240, "min N=");
  WGrTextReal(330, 240, -ASFY, "(F9.1)");
  WGrTextString(420, 240, "kN");
  WGrTextFont(102, 1, 0.03, 0.08);
  IPgTitle("N - My   ", 'C');
  close_both();
}

// ------------------------------------------------------------------ the menu item

namespace {

// The curve of the last fit, kept by the item.
struct FitCurve {
  MnLists lists;
};

// The fill, the read-back and the fit of the item, its files held by the item.
void fit_item_curve(Shell& s);

}  // namespace

void fit_item(Shell& s) {
  using namespace dlg111;
  s.module = 0;
  // One module dialog at a time, as the input items keep it; an open dialog 111 (that of
  // module 226, which locks no menu) is taken over with its title and labels.
  if (kit().current_dialog() != nullptr && kit().current_dialog_id() != 111) close_dialog(s);
  if (kit().current_dialog() != nullptr) WDialogFieldState(kCalculate, 3);
  s.clear_session();
  WDialogLoad(111);
  WDialogFieldState(dlg::kPaneButton, 3);
  IGrSelect(3, dlg::kPreview);
  WDialogShow(-1, 125, 0, 2);
  CLSERMENU(2);

  // The fill and at once the read-back, as module 225 (code 0 behaves as 225). The
  // input data file is written only where the read-back accepts it, and a file that
  // cannot be written is named.
  as_a_press([&] { fit_item_curve(s); });
}

namespace {

void fit_item_curve(Shell& s) {
  using namespace dlg111;
  FiberVars& v = s.fill_vars<FiberVars>();
  DialogContext fill{DialogMode::Fill, s.lpath, s.path, 0, s.shell_ierr};
  RCGPDLGF(fill, v);
  WDialogPutString(dlg::kResult, fixed("计算中。。。", 95));
  DialogContext read{DialogMode::ReadBack, s.lpath, s.path, 0, s.shell_ierr};
  RCGPDLGF(read, v);
  if (s.shell_ierr > 0) {
    // Mended: the count was not looked at, so a blank fc or fy ran all 200 points of
    // the force loop (a long freeze) before the fit refused the section.
    fiber_input_error_figure();
    WDialogPutString(dlg::kResult, fixed("输入数据有误，或超出软件能力！", 95));
    WDialogFieldState(kCalculate, 3);
    return;
  }
  if (!keep_data_file()) {
    WDialogFieldState(kCalculate, 3);
    return;
  }
  MnLists& lists = s.calc_vars<FitCurve>().lists;
  const MnResult r = NM(v, lists, false);
  end_progress();
  if (r.meshed) {
    WDialogPutString(dlg::kResult, fixed("计算结束", 95));
    WDialogPutString(dlg::kResult, fixed("显示M-N多项式拟合曲线。", 95));
  } else {
    // Mended: after a refused mesh the fit went on with the points of the previous fit
    // and drew them as current. NM has emptied the lists, so the fit below finds no
    // point ("多项式系数有错！", its files rewritten for this section) and the status
    // line says why.
    WDialogPutString(dlg::kResult, fixed("小网格数目超过4500 !", 95));
  }
  IGrSelect(3, kCurve);
  float theta = 0;
  GTCOMANG(kAngle, kAngleList, theta);
  WDialogFieldState(kCalculate, 3);
  NMFIG3(s.lpath, s.path, s.shell_ierr, v, r.fc, lists);
  // A file of the fit that could not be opened: no curve is shown as new.
  if (!write_failures().empty()) IGrAreaClear();
}

}  // namespace

}  // namespace zoq

// Module 401: the calculation ZOQBMCPJ (the column end moments from the beams' real
// bars, the column bars by the biaxial design, Mcua, the shear 2.4 Mcua / Hn and the
// dense-zone ties), KFDNDS and the registry row.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "book/texheader.h"
#include "book/texmembers.h"
#include "column_bars/column_bars.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "shared/axial_ratio.h"
#include "shared/bar_rules.h"
#include "shared/biaxial_design.h"
#include "shared/frame_concrete.h"
#include "shared/shear_terms.h"
#include "shared/tie_spacing.h"
#include "shared/ties.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

int KFDNDS(int x) {
  if (x <= 250) return 2;
  if (x <= 419) return 3;
  if (x <= 619) return 4;
  if (x <= 819) return 5;
  if (x <= 1019) return 6;
  if (x <= 1219) return 7;
  if (x <= 1419) return 8;
  return 9;
}

// Mended: forces and beam bar areas of 10⁸, which F12.3 of the input data file keeps, printed
// asterisks in ΣMbua, ΣMc and the column's end moments; every value of the lines is written
// by `widened` (its Fw.d where it fits, whole in a wider field otherwise).
namespace {

// The area of one bar of diameter code d (7 stands for 6.5 mm).
float bar_area(int code) {
  const float d = code == 7 ? 6.5f : static_cast<float>(code);
  return 0.7853981f * d * d;
}

// The moment of the slab bars beside a beam (N·mm), with its lines, at the column top or
// at its bottom.
// The slab bars beside the beams at one end of the column.
struct SlabBars {
  int t = 0;                    // slab thickness, mm
  int d_top = 0, d_bottom = 0;  // diameter codes of the top and bottom bars
  int s_top = 0, s_bottom = 0;  // their spacings, mm
  int one_side = 0;             // 1: the slab on one side only
};

SlabBars top_slab(const J9sVars& v) { return {v.ITU, v.IDUT, v.IDUB, v.ISUT, v.ISUB, v.ITS}; }
SlabBars bottom_slab(const J9sVars& v) { return {v.ITD, v.IDDT, v.IDDB, v.ISDT, v.ISDB, v.IBS}; }

float slab_moment(bool top, const SlabBars& slab, float fykp, int h0, int ab) {
  Unit& book = calc_book();
  const int t = slab.t;
  const int d_top = slab.d_top;
  const int d_bottom = slab.d_bottom;
  const int s_top = slab.s_top;
  const int s_bottom = slab.s_bottom;
  const int one_side = slab.one_side;
  const float au = bar_area(d_top);
  const float ad = bar_area(d_bottom);
  book << (top ? "一根板上、下筋截面积$A_u=" : "柱下板一根上、下筋截面积$A_u=") << widened(9, 1, au) << R"(mm^2;\ A_d=)"
       << widened(9, 1, ad) << R"(mm^2$\\[9pt])" << endl;
  const int factor = one_side == 0 ? 12 : 6;
  const float ft = static_cast<float>(t);
  const float asp = static_cast<float>(factor) * ft * (au / static_cast<float>(s_top) + ad / static_cast<float>(s_bottom));
  const char* place = top ? "柱上" : "柱下";
  if (factor == 12) {
    book << place << R"(两侧楼板筋面积和$A^a_{sp}=A_u\times 12t/s_u+A_d\times 12t/s_d$\\[9pt])" << endl;
  } else {
    book << place << R"(单侧楼板筋面积和$A^a_{sp}=A_u\times 6t/s_u+A_d\times 6t/s_d$\\[9pt])" << endl;
  }
  const char* times = factor == 12 ? R"(\times 12\times)" : R"(\times 6\times)";
  book << "$A^a_{sp}=" << widened(9, 1, au) << times << I(3, t) << "/" << I(3, s_top) << "+" << widened(9, 1, ad) << times << I(3, t)
       << "/" << I(3, s_bottom) << "=" << widened(9, 1, asp) << R"(mm^2$\\[9pt])" << endl;
  const float mp = fykp * asp * static_cast<float>(h0 - ab) / 0.75f;
  book << place << R"(楼板筋提供的弯矩$M_p=f_{yk}A^a_{sp}(h_0-a")/\gamma_{RE}$\\[9pt])" << endl;
  book << "$M_p=" << widened(5, 0, fykp) << R"(\times)" << widened(9, 1, asp) << R"(\times()" << I(4, h0) << "-" << I(3, ab)
       << ")/0.75=" << widened(9, 1, mp / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  brief_report() << " " << place << "楼板筋面积和=" << widened(9, 1, asp) << "; Mp=" << widened(9, 1, mp / 1.0e6f) << endl;
  return mp;
}

// The capacity of the beam end at real bars, f_yb As (h0 − a') / 0.75, with its lines.
float beam_moment(bool top, float fyb, float asb, int h0, int ab) {
  const float m = fyb * asb * static_cast<float>(h0 - ab) / 0.75f;
  calc_book() << (top ? "柱上左侧梁端实配钢筋抗震受弯承载力" : "柱下左侧梁端实配钢筋抗震受弯承载力") << R"(\\[9pt])" << endl;
  calc_book() << R"($M_{bua}=f_yA_s(h_0-a")/\gamma_{RE}=)" << I(4, static_cast<int>(fyb)) << R"(\times)" << widened(9, 1, asb)
              << R"(\times()" << I(4, h0) << "-" << I(3, ab) << ")/0.75=" << widened(9, 1, m / 1.0e6f) << R"(kN\bullet m$\\[9pt])"
              << endl;
  return m;
}

// The sagging capacity of a beam end at the column top or bottom from its bottom bars,
// f_yb A's (h0 − a') / 0.75, with its lines.
float sagging_moment(bool top, float fyb, float asb, int h0, int ab) {
  const float m = fyb * asb * static_cast<float>(h0 - ab) / 0.75f;
  const char* place = top ? "柱上" : "柱下";
  calc_book() << place << R"(梁端实配底筋抗震受弯承载力（梁端正弯矩）\\[9pt])" << endl;
  calc_book() << R"($M'_{bua}=f_yA'_s(h_0-a")/\gamma_{RE}=)" << I(4, static_cast<int>(fyb)) << R"(\times)" << widened(9, 1, asb)
              << R"(\times()" << I(4, h0) << "-" << I(3, ab) << ")/0.75=" << widened(9, 1, m / 1.0e6f) << R"(kN\bullet m$\\[9pt])"
              << endl;
  brief_report() << " " << place << "梁端底筋M'bua=" << widened(9, 1, m / 1.0e6f) << " kN-m" << endl;
  return m;
}

// The least ratio of all longitudinal bars of a column of a grade-1 frame (GB 50010
// 11.4.12, Table 11.4.12-1), in per cent: 1.0 for a column of a frame, 1.1 for a corner
// column, raised by 0.1 for bars of 335 and by 0.05 for bars of 400.
float least_ratio_grade1(int steel, bool corner) {
  float rho = corner ? 1.1f : 1.0f;
  if (steel <= 335) {
    rho += 0.1f;
  } else if (steel <= 400) {
    rho += 0.05f;
  }
  return rho;
}

float with_slab(float m, float mp) {
  const float sum = m + mp;
  calc_book() << R"(考虑楼板后\\[9pt])" << endl;
  calc_book() << "$M_{bua}=M_{bua}+M_p=" << widened(9, 1, m / 1.0e6f) << "+" << widened(9, 1, mp / 1.0e6f) << "=" << widened(9, 1, sum / 1.0e6f)
              << R"(kN\bullet m$\\[9pt])" << endl;
  return sum;
}

// The end of an early stop: field 1049 blank, the book ended, both files closed.
void stop(int& ierr) {
  WDialogPutString(dlg::kResult3, " ");
  ierr = 1;
  finish_files();
}

// A spacing that may be unbounded (no tie demand), in an F7.1 field of the brief.
std::string spacing_text(float s) {
  // Mended: an unbounded spacing was written with F7.1; it is named.
  if (std::isinf(s)) return " 无限大";
  return widened(7, 1, s).text;
}

// The column's sizes and strengths as the calculation takes them.
struct StoreyColumn {
  float b = 0, h = 0;
  float hn = 0;  // clear height, mm
  float area = 0, h0 = 0, lambda = 0, slender = 0;
  float fyv = 0, fc = 0, ft = 0, fck = 0;
  float n = 0;  // axial ratio
  float fyb = 0, fyk = 0, fykp = 0;
};

// Steps 1 and 2: the column and its materials, the first brief lines, the book header and
// the echo of the inputs.
StoreyColumn column_of(const J9sVars& v) {
  StoreyColumn c;
  c.b = static_cast<float>(v.IB);
  c.h = static_cast<float>(v.IH);
  c.hn = 1000.0f * v.HFL - static_cast<float>(v.IHU);
  c.area = c.b * c.h;
  c.h0 = c.h - 40.0f;
  c.lambda = c.hn / (2.0f * c.h0);
  const Materials m = Materials::concrete(v.ICC).stirrups(v.ISG);
  c.fyv = m.fyv;
  c.fc = m.fc;
  c.ft = m.ft;
  c.fck = GETFCK(m.fcu);
  c.n = 1000.0f * v.N / (c.fc * c.area);
  c.slender = c.hn / c.h0;
  c.fyb = static_cast<float>(v.ISSB);
  c.fyk = static_cast<float>(v.ISS);
  c.fykp = static_cast<float>(v.IFYKP);
  return c;
}

void input_lines(const J9sVars& v, const StoreyColumn& c) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  if (v.HFL < 0.11f) brief << " 柱高不大于0.1m。" << endl;
  brief << " 矩形 b×h=" << I(4, v.IB) << "×" << I(4, v.IH) << "; Bb=" << I(4, v.IBU) << " Bh=" << I(4, v.IHU) << " C"
        << I(2, v.ICC) << " Fc=" << widened(5, 1, c.fc) << " fyv=" << widened(5, 0, c.fyv) << "," << I(1, 1) << "级构造" << endl;
  TEXHEADR(401, "zoq0401.pdf", "按梁实配筋算柱筋");
  TEXFIG4(v.IB, v.IH, v.IBU, v.IHU, v.ITR, v.IBR);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b_c=" << I(4, v.IB) << R"(mm,\ h_c=)" << I(4, v.IH) << R"(mm,\ b_b=)" << widened(5, 0, static_cast<float>(v.IBD))
       << R"(mm,\ h_d=)" << I(4, v.IHD) << R"(mm,\ b_u=)" << widened(5, 0, static_cast<float>(v.IBU)) << R"(mm,\ h_u=)"
       << I(4, v.IHU) << R"(mm$\\[9pt])" << endl;
  book << "$a=" << widened(4, 0, static_cast<float>(v.AD)) << R"(mm,\ a"=)" << widened(4, 0, static_cast<float>(v.ADB))
       << R"(mm$,\ 混凝土C)" << I(2, v.ICC) << R"(,\ 柱纵筋强度)" << I(3, v.ISS) << R"(MPa,\ 梁纵筋强度)" << I(3, v.ISSB)
       << (v.KJZ == 1 ? R"(MPa,\ 角柱\\[9pt])" : R"(MPa,\ 非角柱\\[9pt])") << endl;
  if (v.ITU > 1) {
    book << "上,下楼板厚t=" << I(4, v.ITU) << "," << I(4, v.ITD) << "mm; 上,下筋直径=" << I(4, v.IDUT) << I(4, v.IDUB)
         << "mm; 上,下筋间距=" << I(4, v.ISUT) << I(4, v.ISUB) << R"(mm\\[9pt])" << endl;
    book << "楼板筋、柱箍筋强度标准值$f_{ykp}=" << widened(5, 0, c.fykp) << R"(MPa$\\[9pt])" << endl;
    brief << " 上,下楼板厚t=" << I(4, v.ITU) << "," << I(4, v.ITD) << "; 上,下筋直径=" << I(4, v.IDUT) << I(4, v.IDUB)
          << "; 上,下筋间距=" << I(4, v.ISUT) << I(4, v.ISUB) << "; Fykp=" << widened(5, 0, c.fykp) << endl;
  }
  brief << " HFL=" << widened(7, 2, v.HFL) << " 上层柱底压力=" << widened(10, 2, v.N) << "kN" << endl;
}

// Step 3: the column top, ΣMc = 1.2 ΣMbua of the beams and the slab beside them
// (11.4.1), shared with the column above by the storey heights; returns Mcu (N·mm).
float top_moment(const J9sVars& v, const StoreyColumn& c) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const int h0u = v.IHU - v.AU;
  float mp_top = 0.0f;
  if (v.ITU > 1) mp_top = slab_moment(true, top_slab(v), c.fykp, h0u, v.AUB);
  // Mended (GB 50010 11.4.1, ΣMbua of the beam ends at their real bars, clockwise or
  // anticlockwise): the sum took the bottom bars A's of both beams with the slab bars on
  // each, and never the top bars As. One beam end now hogs, with its top bars As and the
  // slab bars within the flange, and the other sags, with its bottom bars A's; a single
  // beam takes the larger of its two capacities.
  const float mbua = beam_moment(true, c.fyb, v.ASU, h0u, v.AUB);
  const float mtop = v.ITU > 1 ? with_slab(mbua, mp_top) : mbua;
  const float msag = sagging_moment(true, c.fyb, v.ASUB, h0u, v.AUB);
  float sum_top = mtop + msag;
  if (v.ITR == 1) {
    sum_top = std::max(mtop, msag);
    book << R"(只一侧有梁，取梁端负、正弯矩承载力的较大者$\Sigma M_{bua}=)" << widened(9, 1, sum_top / 1.0e6f)
         << R"(kN\bullet m$\\[9pt])" << endl;
    brief << " 只一侧有梁，Mbua=" << widened(9, 1, sum_top / 1.0e6f) << " kN-m" << endl;
  } else {
    book << R"(两侧有梁，$\Sigma M_{bua}=)" << widened(9, 1, sum_top / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    brief << " 两侧有梁，Mbua=" << widened(9, 1, mtop / 1.0e6f) << " kN-m" << endl;
  }
  const float sum_mc = 1.2f * sum_top;
  book << R"(乘过1.2后，柱上端$\Sigma M_c=)" << widened(10, 2, sum_mc / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  brief << " 乘过1.2后，柱上端ΣMc=" << widened(10, 2, sum_mc / 1.0e6f) << " kN-m" << endl;
  book << R"(柱上端按上下柱端地震作用弯矩比（上下柱线刚度相同，可按上下柱线刚度）分配\\[9pt])" << endl;
  const float mcu = sum_mc * v.HFL / (v.HFL + v.HFU);
  book << R"(上柱端$\Sigma M^u_c=H_LM_c/(H_L+H_U)=)" << widened(10, 3, v.HFL) << R"(\times)" << widened(9, 2, sum_mc / 1.0e6f) << "/("
       << widened(10, 3, v.HFL) << "+" << widened(10, 3, v.HFU) << ")=" << widened(9, 2, mcu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  brief << " 分配系数=" << widened(5, 2, v.HFL / (v.HFL + v.HFU)) << "; 柱上端Mcu=" << widened(10, 2, mcu / 1.0e6f) << " kN-m" << endl;
  return mcu;
}

// The larger end moment M2 and the other one M1 (N·mm).
struct EndMoments {
  float m2 = 0.0f, m1 = 0.0f;
};

// Step 4a: a column on its base takes the moment there as entered, with its sign: the
// design moment of the base already raised by 1.7 (GB 50010 11.4.2, the base of a
// grade-1 frame), as the dialog says; the book says so too.
EndMoments on_the_base(const J9sVars& v, float mcu) {
  calc_book() << R"(柱根弯矩按输入值采用，输入值应为已乘规范11.4.2条增大系数1.7后的柱根截面组合弯矩设计值\\[9pt])" << endl;
  EndMoments e;
  const float base = v.ASD * 1.0e6f;
  if (std::fabs(base) > std::fabs(mcu)) {
    e.m2 = base;
    e.m1 = mcu;
  } else {
    e.m2 = mcu;
    e.m1 = base;
  }
  calc_book() << "输入柱下端弯矩，柱两端弯矩$M_2=" << widened(9, 2, e.m2 / 1.0e6f) << R"(,\ M_1=)" << widened(9, 2, e.m1 / 1.0e6f)
              << R"(kN\bullet m$\\[9pt])" << endl;
  return e;
}

// Step 4b: the column bottom from the beams below, shared with the column below; the
// two ends in double curvature.
EndMoments below_a_floor(const J9sVars& v, const StoreyColumn& c, float mcu) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const int zd = v.IHD - v.AD - v.ADB;
  const int h0d = v.IHD - v.AD;
  float sum_d = 0.0f;
  if (v.IBR == 1) {
    // Mended (GB 50010 11.4.1, ΣMbua the larger of the clockwise and anticlockwise sums):
    // the single beam below took its bottom bars A's with the slab bars, and never its top
    // bars As. It hogs with As and the slab bars within the flange, or sags with A's, as
    // the beam at the top does, and the larger counts.
    float hog = beam_moment(false, c.fyb, v.ASD, h0d, v.ADB);
    if (v.ITD > 1) hog = with_slab(hog, slab_moment(false, bottom_slab(v), c.fykp, h0d, v.ADB));
    const float sag = sagging_moment(false, c.fyb, v.ASDB, h0d, v.ADB);
    sum_d = std::max(hog, sag);
    book << R"(柱下只一侧有梁，取梁端负、正弯矩承载力的较大者$M_{bua}=)" << widened(9, 1, sum_d / 1.0e6f)
         << R"(kN\bullet m$\\[9pt])" << endl;
    brief << " 柱下只一侧有梁，Mbua=" << widened(9, 1, sum_d / 1.0e6f) << " kN-m" << endl;
  } else {
    const float mbuad = beam_moment(false, c.fyb, v.ASDB, h0d, v.ADB);
    float mbot = mbuad;
    if (v.ITD > 1) {
      const float mp = slab_moment(false, bottom_slab(v), c.fykp, h0d, v.ADB);
      mbot = with_slab(mbuad, mp);
    }
    // The second beam at the bottom: its own As (field 1048) with its lever arm (the
    // area of the beam at the top was taken).
    sum_d = mbot + c.fyb * v.ASD * static_cast<float>(zd) / 0.75f;
    book << R"(柱下两侧有梁，$M_{bua}=)" << widened(9, 1, sum_d / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    brief << " 柱下两侧有梁，Mbua=" << widened(9, 1, sum_d / 1.0e6f) << " kN-m" << endl;
  }
  sum_d *= 1.2f;
  book << R"(乘过1.2后，柱下端$\Sigma M_d=)" << widened(10, 2, sum_d / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  brief << " 乘过1.2后，柱下端ΣMc=" << widened(10, 2, sum_d / 1.0e6f) << " kN-m" << endl;
  book << R"(柱下端按上下柱端地震作用弯矩比（上下柱线刚度相同，可按上下柱线刚度）分配\\[9pt])" << endl;
  // Mended (GB 50010 11.4.1, ΣMc = 1.2 ΣMbua): the sum is raised by 1.2 once; it was
  // raised again here, 1.44 at the bottom against 1.2 at the top.
  const float mcd = sum_d * v.HFL / (v.HFL + v.HFD);
  book << R"(下柱端$\Sigma M^d_c=H_LM_c/(H_L+H_D)=)" << widened(10, 3, v.HFL) << R"(\times)" << widened(9, 2, sum_d / 1.0e6f) << "/("
       << widened(10, 3, v.HFL) << "+" << widened(10, 3, v.HFD) << ")=" << widened(9, 2, mcd / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  brief << " 分配系数=" << widened(5, 2, v.HFL / (v.HFL + v.HFD)) << "; 柱下端Mcd=" << widened(10, 2, mcd / 1.0e6f) << " kN-m" << endl;
  EndMoments e;
  if (std::fabs(mcd) > std::fabs(mcu)) {
    e.m2 = mcd;
    e.m1 = -mcu;
  } else {
    e.m2 = mcu;
    e.m1 = -mcd;
  }
  book << "柱两端弯矩$M_2=" << widened(9, 2, e.m2 / 1.0e6f) << R"(,\ M_1=)" << widened(9, 2, e.m1 / 1.0e6f) << R"(kN\bullet m$\\[9pt])"
       << endl;
  return e;
}

// Step 5: the design moments 0.8 M (1.1 times more at a corner) and the longitudinal
// bars by the biaxial design; false where the design stopped.
bool longitudinal_bars(const RecordStore& bank, const J9sVars& v, const EndMoments& e, BiaxialBars& bars) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  float mx2 = 0.8f * e.m2 / 1.0e6f;
  float mx1 = 0.8f * e.m1 / 1.0e6f;
  book << R"($M_{x2}=0.8\times M_2=)" << widened(9, 2, mx2) << R"(,\ M_{x1}=0.8\times M_1=)" << widened(9, 2, mx1)
       << R"(kN\bullet m$\\[9pt])" << endl;
  brief << " M=0.8×M; M2=" << widened(10, 2, mx2) << " M1=" << widened(10, 2, mx1) << " kN-m" << endl;
  if (v.KJZ == 1) {
    mx2 *= 1.1f;
    mx1 *= 1.1f;
    book << "角柱弯矩弯矩放大1.1倍后：$M_{x2}=" << widened(9, 2, mx2) << R"(,\ M_{x1}=)" << widened(9, 2, mx1)
         << R"(kN\bullet m$\\[9pt])" << endl;
  }
  BiaxialColumn column;
  column.grade = v.ICC;
  column.steel = v.ISS;
  column.seismic = 0;
  column.lc = v.HFL;
  // Mended (GB 50010 11.4.12): the column of a grade-1 frame was designed with a least
  // ratio of 0; it takes the least ratio of all its bars.
  column.rho_min = least_ratio_grade1(v.ISS, v.KJZ == 1);
  book << R"(一级抗震等级框架柱全部纵向钢筋最小配筋率$\rho_{min}=)" << widened(4, 2, column.rho_min) << R"(\%$\\[9pt])" << endl;
  brief << " 一级框架柱全部纵筋最小配筋率ρmin=" << widened(4, 2, column.rho_min) << "%" << endl;
  // Mended (GB 50010 6.2.5): the design moments take N·ea about each axis that bends.
  column.accidental = true;
  column.n = v.N;
  if (v.IB <= v.IH) {
    column.b = v.IB;
    column.h = v.IH;
    column.mx1 = mx1;
    column.mx2 = mx2;
  } else {
    // The section turned: h as its width, b as its depth, the moments about y.
    column.b = v.IH;
    column.h = v.IB;
    column.my1 = mx1;
    column.my2 = mx2;
  }
  int design_err = 0;
  const BiaxialDesign& design = biaxial_design();
  if (!design) {
    brief << " 纵筋设计不可用 !" << endl;
    design_err = 1;
  } else {
    design(bank, 401, column, design_err, bars);
  }
  return design_err == 0;
}

// NSBar, the bars along one side h of the arrangement the design chose.
// Mended: the count was that of the first standard arrangement, and one more for any
// count above it, where the design may have laid two or more bars more on each face
// (1100 x 1100 with twenty-eight bars of 25 mm: eight on a face, counted seven); it is the
// count of the face of length h as the design placed the bars (of its face of width b
// where the design took the section turned).
int bars_per_side(const J9sVars& v, const BiaxialBars& bars) {
  if (bars.nh > 0) return v.IB <= v.IH ? bars.nv : bars.nh;
  int nsbar = KFDNDS(v.IH);
  if (2 * (KFDNDS(v.IH) + KFDNDS(v.IB)) - 4 < bars.count) ++nsbar;
  return nsbar;
}

// The ratios of the bars the design chose against 11.4.13: all bars not above 5 % (不应: a
// larger ratio stops the design, the section too small for its bars); where λ ≤ 2 the
// bars of one side not above 1.2 % of b h (不宜: a reminder). False at the stop, with its
// lines and field 1049.
// Mended: neither was compared (300 x 300 with 8 bars of 32 mm, 7.15 %, went on).
bool bars_within_their_ratios(const J9sVars& v, const StoreyColumn& c, const BiaxialBars& bars, float rho) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  // The ratios with the decimals that show them above their limits.
  if (rho > 5.0f) {
    const int places = decimals_below(5.0, rho, 2);
    const Field shown = widened(places + 3, places, rho);
    brief << " 全部纵筋配筋率ρ=" << shown << "%>5%, 不满足规范11.4.13条, 应加大柱截面" << endl;
    book << R"(全部纵向钢筋配筋率$\rho=)" << shown << R"(\%>5\%$，不满足规范11.4.13条，应加大柱截面\\[9pt])" << endl;
    WDialogPutString(dlg::kResult3, Line() << "配筋率=" << shown << "%大于5%，应加大柱截面！");
    return false;
  }
  const float fd = static_cast<float>(bars.d);
  const float side = 100.0f * static_cast<float>(bars_per_side(v, bars)) * 3.1415925f * fd * fd / 4.0f / c.area;
  if (c.slender <= 4.0f && side > 1.2f) {
    const int places = decimals_below(1.2, side, 2);
    const Field shown = widened(places + 3, places, side);
    brief << " 剪跨比λ≤2的一级抗震柱单侧纵筋配筋率=" << shown << "%>1.2%, 规范11.4.13条不宜" << endl;
    book << R"(剪跨比不大于2的一级抗震等级柱，单侧纵向钢筋配筋率$\rho=)" << shown
         << R"(\%>1.2\%$，规范11.4.13条规定不宜大于1.2\%，宜加大柱截面\\[9pt])" << endl;
  }
  return true;
}

// Step 6: Mcua of the column at its bars and axial force (11.4.3, or 5.5.1 of the
// seismic code), the shear Vc = 2.4 Mcua / Hn and its section limit (11.4.6); false,
// with the lines of the limit, where the section is too small.
bool column_shear(const J9sVars& v, const StoreyColumn& c, const BiaxialBars& bars, float& vc) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  const int d = bars.d;
  const int nsbar = bars_per_side(v, bars);
  const float fd = static_cast<float>(d);
  const float ass = static_cast<float>(nsbar) * 3.1415925f * fd * fd / 4.0f;
  book << "柱每侧纵筋根数NSBar=" << I(2, nsbar) << ",直径ID=" << I(2, d) << ",每侧纵筋截面积Ass=" << widened(9, 0, ass)
       << R"(\\[9pt])" << endl;
  brief << " 柱每侧纵筋根数NSBar=" << I(2, nsbar) << " 直径ID=" << I(2, d) << " 每侧纵筋截面积Ass=" << widened(9, 0, ass) << endl;
  const float ng = 1000.0f * v.NG / (c.fck * c.area);
  brief << " NG/(α1×Fck×Ac)=" << widened(7, 4, ng) << " iss=" << I(5, v.ISS) << " ib=" << I(4, v.IB) << endl;
  const float as = static_cast<float>(30 + d / 2);
  const float bar_term = c.fyk * ass * (c.h - 2.0f * as);
  float mcua = 0.0f;
  if (v.KMCUA == 1) {
    const float axial = 0.5f * 1000.0f * v.NG * c.h * (1.0f - ng);
    mcua = bar_term / 0.8f + axial;
    // The terms and their sum carried in double: an axial force at the spread's extremes gives
    // kN·m of ten digits and more, past single precision.
    const double axial_exact = 0.5 * 1000.0 * v.NG * c.h * (1.0 - static_cast<double>(ng)) / 1.0e6;
    const double bars_exact = static_cast<double>(c.fyk) * ass * (c.h - 2.0 * as) / 0.8 / 1.0e6;
    brief << " 按砼规11.4.3说明算出的柱Mcua=" << widened_exact(10, 2, axial / 1.0e6f, axial_exact) << " +"
          << widened_exact(10, 2, bar_term / 0.8f / 1.0e6f, bars_exact) << " =" << widened_exact(10, 2, mcua / 1.0e6f, axial_exact + bars_exact) << " kN-m" << endl;
  } else {
    const float axial = 0.5f * 1000.0f * v.NG * c.h * (1.0f - ng / 0.8f);
    mcua = (bar_term + axial) / 0.8f;
    const double axial_exact = 0.5 * 1000.0 * v.NG * c.h * (1.0 - static_cast<double>(ng) / 0.8) / 0.8 / 1.0e6;
    const double bars_exact = static_cast<double>(c.fyk) * ass * (c.h - 2.0 * as) / 0.8 / 1.0e6;
    brief << " 按抗规5.5.1说明算出的柱Mcua=" << widened_exact(10, 2, axial / 0.8f / 1.0e6f, axial_exact) << " +"
          << widened_exact(10, 2, bar_term / 0.8f / 1.0e6f, bars_exact) << " =" << widened_exact(10, 2, mcua / 1.0e6f, axial_exact + bars_exact) << " kN-m" << endl;
  }
  vc = 2.4f * mcua / c.hn;
  brief << " 柱净高=" << widened(10, 2, c.hn) << " mm; λ=" << widened(5, 2, c.lambda) << "; 柱剪力Vc=" << widened(10, 2, vc / 1000.0f)
        << " kN; ho=" << I(4, v.IH - 40) << endl;
  if (v.KJZ == 1) {
    // Mended (GB 50010 11.4.5: the shear of a corner column, as its moments, is raised by
    // 1.1 over 11.4.3): the moments were raised and the shear was not, so that the section
    // limit and the ties took 1/1.1 of it.
    vc *= 1.1f;
    book << R"(角柱剪力放大1.1倍后：$V_c=1.1\times2.4M_{cua}/H_n=)" << widened(10, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    brief << " 角柱剪力放大1.1倍后：Vc=" << widened(10, 2, vc / 1000.0f) << " kN" << endl;
  }
  const bool short_k = c.slender <= 4.0f;
  const float vlim = (short_k ? 0.15f : 0.2f) * c.fc * c.b * (c.h - 40.0f) / 0.85f;
  if (vc <= vlim) {
    if (short_k) {
      brief << " 满足短柱截面限制条件! 0.15βc×Fc×B×H0/0.85=" << widened(10, 2, vlim / 1000.0f) << "kN" << endl;
    } else {
      brief << " 满足非短柱截面限制条件! 0.2βc×Fc×B×H0/0.85=" << widened(10, 2, vlim / 1000.0f) << "kN" << endl;
    }
    return true;
  }
  brief << " 不满足截面限制条件! Vrcsz=" << widened(10, 2, vlim / 1000.0f) << "kN" << endl;
  // Mended: the stop had no line in the book, which ended without a word after the bars.
  book << "$V_c=" << widened(10, 2, vc / 1000.0f) << "kN>" << (short_k ? "0.15" : "0.2")
       << R"(\beta_cf_cbh_0/\gamma_{RE}=)" << widened(10, 2, vlim / 1000.0f) << R"(kN$，不满足截面限制条件！\\[9pt])" << endl;
  WDialogPutString(dlg::kResult3, Line() << "Vc=" << widened(10, 2, vc / 1000.0f) << " 不满足截面限制条件! Vrcsz="
                                         << widened(10, 2, vlim / 1000.0f) << "kN");
  return false;
}

// The ties of the dense zone as they are chosen.
struct DenseTies {
  int legs = 0;
  int dv = 0;           // diameter, mm
  float s = 0.0f;       // spacing, mm
  float asvs = 0.0f;    // Asv/s the shear needs
  float lambda_v = 0.0f, rho_v = 0.0f;
  float sum_l = 0.0f;  // Σl of the tie set, mm
  TieArea a2;
  float spacing_for(float area2) const {
    return asvs > 0.0f ? area2 * static_cast<float>(legs) / 2.0f / asvs : std::numeric_limits<float>::infinity();
  }
};

// Step 7a: Asv/s for Vc (11.4.7; under tension not less than 0.36 ft b h0 / fyv).
DenseTies tie_demand(const J9sVars& v, const StoreyColumn& c, int d, float vc) {
  const float b = c.b, h = c.h, fyv = c.fyv, ft = c.ft;
  const float half_d = static_cast<float>(d / 2);
  const float b0 = b - 30.0f - half_d;
  const float h0t = h - 30.0f - half_d;
  float lam = c.lambda;
  const TieDemand demand = CALVCRE(0, {c.area, c.fc, fyv, -1000.0f * v.NG}, {lam, ft * b * h0t, b0, vc},
                                   {lam, ft * b * h0t, h0t, vc});
  DenseTies t;
  t.asvs = demand.asvy_s;
  if (v.NG < 0.0f && fyv * t.asvs * b0 < 0.36f * ft * b * h0t) t.asvs = 0.36f * ft * b * h0t / (fyv * b0);
  brief_report() << " 计算出需要的箍筋Asv/s=" << widened(9, 3, t.asvs) << " mm" << endl;
  t.legs = legs_within_spacing(h, 1, "h");
  return t;
}

// Step 7b: the dense-zone rule (11.4.12) and the least volumetric ratio (11.4.17).
void dense_zone_rule(const StoreyColumn& c, int d, float rho, DenseTies& t) {
  Unit& brief = brief_report();
  const float b = c.b, h = c.h, fyv = c.fyv;
  const TieRule rule = SMAXDENR(1, d, b, h, rho);
  t.s = rule.s;
  // Mended (GB 50010 11.4.12-3 and 11.4.17-4: a column of shear span ratio λ = Hn / 2h0
  // not greater than 2, 不大于): Hn / h0 up to 3.99 only was held to ties at 100 mm and
  // up to 3.999 to the least ratio of such a column; Hn / h0 = 4 (λ = 2) was neither. Both
  // now take λ ≤ 2, as the section limit (11.4.6) does.
  if (c.slender <= 4.0f && t.s > 100.0f) t.s = 100.0f;
  const int short_flag = c.slender <= 4.0f ? 1 : 0;
  const MinimumTies minimum = PVMINR1(1, rule.d, short_flag, c.fc, fyv, c.n, std::min(b, h), std::max(b, h));
  t.lambda_v = minimum.lambda_v;
  t.rho_v = minimum.rho_v;
  if (minimum.d_out != rule.d) {
    brief << " λv=" << widened(5, 2, t.lambda_v) << " Pv=" << widened(5, 2, 100.0f * t.rho_v) << "%; IDNEW=" << I(4, minimum.d_out)
          << " SMAX7=" << widened(5, 0, minimum.s) << endl;
  }
  t.dv = rule.d;
  if (minimum.s <= t.s) {
    t.s = minimum.s;
    t.dv = minimum.d_out;
  } else {
    t.lambda_v *= minimum.s / t.s;
    t.rho_v *= minimum.s / t.s;
  }
  t.sum_l = minimum.sum_l;
}

// ρv and λv of the ties at the spacing of the dense zone, with their book lines.
void ratio_at_the_spacing(const StoreyColumn& c, DenseTies& t) {
  Unit& book = calc_book();
  // Mended: ρv is that of the spacing s of the dense zone (the line said 100 mm
  // whatever s was), ρv = A_s1 Σl / (A_cor s) of GB 50010 11.4.17.
  t.rho_v = t.a2.area / 2.0f * t.sum_l / ((c.b - 60.0f) * (c.h - 60.0f) * t.s);
  book << "加密区箍筋间距" << I(3, static_cast<int>(t.s)) << R"(mm,\ 其配箍率$\rho_v=A_{s1}\sum l/(A_{cor}s)=)"
       << widened(8, 4, t.rho_v) << R"($\\[9pt])" << endl;
  t.lambda_v = t.rho_v * c.fyv / std::max(c.fc, 16.7f);
  book << R"(加密区配箍特征值$\lambda_v=\rho_v f_{yv}/f_c=)" << widened(8, 3, t.lambda_v) << R"($\\[9pt])" << endl;
}

// The dense spacing held to the spacing s2 that the shear asks of the ties chosen, and
// taken in whole millimetres, cut down, with ρv and λv at it.
// Mended (GB 50010 11.4.7, 11.4.12): the dense zone kept 100 mm where the shear asked less
// of the ties chosen ("需要的箍筋Asv/s=3.829" and 3 legs of 12 mm at 100: 3.39), and a
// spacing of the least ratio was shown rounded, up to half a millimetre wider than it.
void hold_to_the_shear(const StoreyColumn& c, DenseTies& t, float s2) {
  const bool shear = s2 < t.s;
  const float held = std::floor(std::min(t.s, s2));
  if (!(held < t.s)) return;
  t.s = held;
  if (shear) {
    brief_report() << " 加密区箍筋间距取受剪需要的间距s=" << widened(5, 0, t.s) << " mm" << endl;
    calc_book() << "加密区箍筋间距取受剪需要的间距$s=" << widened(5, 0, t.s) << R"(mm$\\[9pt])" << endl;
  }
  ratio_at_the_spacing(c, t);
}

// The whole clear height of the column is dense (11.4.14): a corner column of grade 1 and
// a column whose shear span ratio λ is not above 2 (11.4.12-3).
bool dense_over_the_whole_height(const J9sVars& v, const StoreyColumn& c) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  if (v.KJZ == 1) {
    brief << " 一级抗震等级的角柱沿柱全高加密箍筋(规范11.4.14条)" << endl;
    book << R"(一级抗震等级的角柱沿柱全高加密箍筋（规范11.4.14条）\\[9pt])" << endl;
    return true;
  }
  if (c.slender <= 4.0f) {
    brief << " 剪跨比λ=" << widened(5, 2, c.lambda) << "≤2, 沿柱全高加密箍筋(规范11.4.12条、11.4.14条)" << endl;
    book << R"(剪跨比$\lambda=)" << widened(5, 2, c.lambda) << R"(\leq 2$，沿柱全高加密箍筋（规范11.4.12条、11.4.14条）\\[9pt])"
         << endl;
    return true;
  }
  return false;
}

// Step 7c: the spacing of the ties chosen, 2 mm thicker once below 100 mm, and thicker
// again (8 and 10 mm) below 80 mm, that spacing s2 kept for the zone outside; false
// where a diameter has no area in the table.
bool tie_spacing(const StoreyColumn& c, DenseTies& t, float& s2) {
  Unit& brief = brief_report();
  Unit& book = calc_book();
  t.a2 = GETAS2G(1, t.dv);
  if (!t.a2) return false;
  float sc = t.spacing_for(t.a2.area);
  brief << " 计算出的箍筋间距s=" << I(2, t.legs) << "×" << widened(6, 1, t.a2.area / 2.0f) << "/" << widened(7, 3, t.asvs) << "="
        << spacing_text(sc) << " mm" << endl;
  if (sc < 100.0f) {
    t.dv += 2;
    book << "加粗箍筋直径2mm至直径=$" << I(2, t.dv) << R"(mm$\\[9pt])" << endl;
    brief << " 加粗箍筋直径2mm至直径=" << I(2, t.dv) << "mm" << endl;
    t.a2 = GETAS2G(1, t.dv);
    if (!t.a2) return false;
    sc = t.spacing_for(t.a2.area);
    book << "计算出的箍筋间距$s=" << I(2, t.legs) << R"(\times)" << widened(6, 1, t.a2.area / 2.0f) << "/" << widened(7, 3, t.asvs)
         << "=" << widened(7, 1, sc) << R"(mm$\\[9pt])" << endl;
    brief << " 计算出的箍筋间距s=" << I(2, t.legs) << "×" << widened(6, 1, t.a2.area / 2.0f) << "/" << widened(7, 3, t.asvs) << "="
          << spacing_text(sc) << " mm" << endl;
    ratio_at_the_spacing(c, t);
  }
  s2 = t.spacing_for(t.a2.area);
  if (s2 < 80.0f) {
    brief << " IDG,SCAL=" << I(3, t.dv) << widened(8, 1, s2) << endl;
    if (t.dv == 8 || t.dv == 10) {
      t.dv += 2;
      t.a2 = GETAS2G(1, t.dv);
      if (!t.a2) return false;
      s2 = t.spacing_for(t.a2.area);
    }
    brief << " 3IDG,SCAL=" << I(3, t.dv) << widened(8, 1, s2) << endl;
  }
  hold_to_the_shear(c, t, s2);
  return true;
}

// The axial ratio of the grade-1 column before its bars: above the ceiling of 1.05 of
// GB 50010 11.4.16 (表注: 调整后的柱轴压比限值不应大于1.05) the design stops naming it; beyond
// the last column of Table 11.4.17 (0.90) it stops too, having no λv for its ties; above the
// limit of Table 11.4.16 the reminder. Each stop is the one answer of the fields (1025, and
// 1049 blank), with its lines; false then.
// Mended: the ratio was compared after the bars had been designed, the ceiling never named,
// and a column beyond Table 11.4.17 was shown with its bars in field 1025 beside the stop in
// 1049 (n 1.071: "轴压比n=1.071超出规范表11.4.17的范围，不能设计！" and 8φ28, As 4926.0).
bool axial_ratio_within(const J9sVars& v, const StoreyColumn& c) {
  std::string stop;
  if (const CeilingVerdict ceiling = axial_ratio_ceiling(c.n, CeilingUse::Design); ceiling.above) {
    stop = ceiling.result;
  } else if (axial_ratio_check(1, c.n, v.ICC, c.lambda) == AxialRatio::BeyondTable) {
    stop = Line() << "轴压比n=" << widened(5, 3, c.n) << "超出规范表11.4.17的范围，不能设计！";
  } else {
    return true;
  }
  WDialogPutString(dlg::kResult, stop);
  WDialogPutString(dlg::kResult3, " ");
  return false;
}

}  // namespace

void ZOQBMCPJ(const RecordStore& bank, J9sVars& v, int& ierr) {
  ierr = 0;
  const StoreyColumn c = column_of(v);
  input_lines(v, c);
  // The column of a grade-one frame (GB 50010 11.2.1-2).
  if (stopped_below_frame_concrete(1, v.ICC, "框架柱")) {
    WDialogPutString(dlg::kResult3, " ");
    ierr = 1;
    return;
  }
  if (!axial_ratio_within(v, c)) {
    ierr = 1;
    finish_files();
    return;
  }
  const float mcu = top_moment(v, c);
  const EndMoments e = v.HFD < 0.1f ? on_the_base(v, mcu) : below_a_floor(v, c, mcu);
  BiaxialBars bars;
  if (!longitudinal_bars(bank, v, e, bars)) {
    stop(ierr);
    return;
  }
  const float fd = static_cast<float>(bars.d);
  const float rho = 25.0f * 3.1415925f * static_cast<float>(bars.count) * fd * fd / c.area;
  if (!bars_within_their_ratios(v, c, bars, rho)) {
    ierr = 1;
    finish_files();
    return;
  }
  float vc = 0.0f;
  if (!column_shear(v, c, bars, vc)) {
    ierr = 1;
    finish_files();
    return;
  }
  DenseTies t = tie_demand(v, c, bars.d, vc);
  dense_zone_rule(c, bars.d, rho, t);
  float s2 = 0.0f;
  if (!tie_spacing(c, t, s2)) {
    stop(ierr);
    return;
  }
  Unit& brief = brief_report();
  brief << " 箍筋肢数=" << I(2, t.legs) << "; 箍直径" << I(2, t.dv) << "mm; 间距" << widened(4, 0, t.s) << "mm; Asv/s="
        << widened(5, 2, t.a2.area * static_cast<float>(t.legs) / (2.0f * t.s)) << "mm^2/mm; λv=" << widened(5, 2, t.lambda_v)
        << "; ρv=" << widened(5, 2, 100.0f * t.rho_v) << " %" << endl;
  float sn = t.s;
  if (dense_over_the_whole_height(v, c)) {
    brief << " 全高加密，箍筋间距=" << widened(5, 1, sn) << " mm" << endl;
  } else {
    // Mended: the spacing outside the dense zone was shown rounded, up to half a millimetre
    // wider than the shear allows (162.5 shown 163.); it is taken whole, cut down.
    sn = std::floor(std::min({2.0f * t.s, s2, 10.0f * fd}));
    brief << " 非加密区箍筋间距=" << widened(5, 1, sn) << " mm" << endl;
  }
  WDialogPutString(dlg::kResult3, Line() << "箍筋" << I(2, t.legs) << "肢,d=" << I(2, t.dv) << "mm,s=" << widened(5, 0, t.s)
                                         << "/" << widened(4, 0, sn) << ";λv=" << widened(5, 2, t.lambda_v) << ";ρv="
                                         << widened(4, 2, 100.0f * t.rho_v) << "%");
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_column_bars(Registry& r) {
  r.add_dialog(dialog104());

  ModuleRow m;
  m.code = 401;
  m.report = "按梁实配筋算柱筋.OUT";
  m.after_report_window = [](Shell& s) {
    const J9sVars& v = s.calc_vars<J9sVars>();
    IGrSelect(3, dlg::kPreview);
    BPUTFIG4(4, v.IB, v.IH, v.IBU, v.IHU, v.ITR, v.IBR);
  };
  InputItem& item = m.item;
  item.dialog = 104;
  item.lock = 4;
  item.keep_pane = true;
  item.fill = fill_hook<J9sVars>(401, GPDLG9S);
  m.preview.blank = {dlg::kResult3};
  m.preview.draw = [](Shell& s) {
    J9sVars& v = s.fill_vars<J9sVars>();
    WDialogGetInteger(dlg104::kB, v.IB);
    WDialogGetInteger(dlg104::kH, v.IH);
    GETCOMBO(dlg104::kBu, kSectionSizeList, v.IBU);
    GETCOMBO(dlg104::kHu, kSectionSizeList, v.IHU);
    int top = 0, bottom = 0;
    WDialogGetCheckBox(dlg104::kOneBeamTop, top);
    WDialogGetCheckBox(dlg104::kOneBeamBottom, bottom);
    BPUTFIG4(4, v.IB, v.IH, v.IBU, v.IHU, top == 1 ? 1 : 0, bottom == 1 ? 1 : 0);
  };
  Sequence& q = m.seq;
  q.button = dlg104::kCalculate;
  q.order = "R F O E N C";
  q.read = read_hook<J9sVars>(401, GPDLG9S);
  q.figures = {[](Shell& s) {
    const J9sVars& v = s.calc_vars<J9sVars>();
    BPUTFIG4(4, v.IB, v.IH, v.IBU, v.IHU, v.ITR, v.IBR);
  }};
  q.calc = [](Shell& s) {
    int ierr = 0;
    ZOQBMCPJ(s.bank, s.calc_vars<J9sVars>(), ierr);
  };
  q.report_field = 0;
  r.add(m);
}

}  // namespace zoq

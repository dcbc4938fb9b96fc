// Module 211, the symmetric I-section column in eccentric compression or tension: the
// design ZOQPJI as its named steps, and the registry row.
#include "columns/isection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/figio.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/common.h"
#include "columns/out_of_plane.h"
#include "columns/stability.h"
#include "columns/secondorder.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/units.h"

namespace zoq {

namespace {

// The section and strengths of one calculation.
struct ISection {
  // Sizes are whole millimetres except hf, which may carry a fraction. a is the distance from a
  // flange face to the centre of its bars, the same at both faces because the reinforcement is
  // symmetric, and h0 = h − a.
  int a = 0, b = 0, bf = 0, h = 0, h0 = 0;
  float hf = 0;
  float area = 0;  // A = b h + 2(b'f − b)h'f
  float fc = 0, fy = 0;
  // The block and ξb stay at their defaults until compression_bars fills them. The tension path
  // does not use them, so code that reads either must run after that point.
  StressBlock block;
  float xib = 0;
};

// What the design in the plane of bending works with.
struct Load211 {
  // n keeps the force as typed, while nn and m are the working values. compression_bars multiplies
  // nn and m by γRE after second_order returns, so what they hold depends on where in the sequence
  // they are read.
  float n = 0;      // N, kN
  float nn = 0;     // 1000 N, N
  float m = 0;      // design moment, N·mm
  // 1000 N and the moment carried in double, for the lines that print them whole (a force
  // or a moment of more than eight digits).
  double nn_exact = 0, m_exact = 0;
  // All in mm: e0 is the moment over the force, ea the additional eccentricity and ei their sum.
  // When the second order applies, e0 and ei are computed again from the enlarged moment, whereas
  // ea stays as it was.
  float e0 = 0, ea = 0, ei = 0;
  // Stays 1 when the second-order effect is left out, which is also what the slender result lines
  // then print.
  float eta = 1.0f;
  bool slender = false;  // lc/i above 100
};

// Derives what every path needs from the dialog values: h0, the area and the two strengths. With b
// 200, bf 300, hf 150 and h 700 the area is 200×700 + 2×100×150 = 170000 mm².
ISection section_211(const BgpVars& v) {
  ISection s;
  s.a = v.a;
  s.b = v.b;
  s.bf = v.bf;
  s.h = v.h;
  s.h0 = v.h - v.a;
  s.hf = v.hf;
  s.area = real(v.b) * real(v.h) + 2.0f * real(v.bf - v.b) * v.hf;
  s.fc = GETFC(real(v.CC));
  // The grade is sorted by upper bounds, so a value between two grades takes the strength of the
  // lower one: 335 gives 300, 400 gives 360, 500 gives 435, and anything from 600 up gives 520
  // N/mm².
  if (v.JS < 400) {
    s.fy = 300.0f;
  } else if (v.JS < 500) {
    s.fy = 360.0f;
  } else if (v.JS < 600) {
    s.fy = 435.0f;
  } else {
    s.fy = 520.0f;
  }
  return s;
}

// Opens the calculation book as well as echoing the input: the TEXHEADR call has to come before
// anything else is written to the book, so this runs ahead of all the calculation steps.
void input_lines(const BgpVars& v, const ISection& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " 工字形单向偏心受压柱承载力计算" << endl;
  report << " b=" << I(5, v.b) << "; h=" << I(5, v.h) << "; bf=" << I(5, v.bf) << "; hf=" << widened(6, 1, v.hf)
         << "; h0=" << widened(6, 0, real(s.h0)) << "mm" << endl;
  TEXHEADR(211, "zoq0211.pdf", "工字形单向偏心受压柱承载力计算");
  // The figure takes whole millimetres, so a fraction of hf is cut off for the drawing alone
  // (112.5 is drawn as 112). The printed text and the calculation keep the fraction.
  const int hf = static_cast<int>(v.hf);
  TEXFIGI(0, v.b, v.h, v.bf, hf, v.bf, hf);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, v.b) << R"(mm,\ h=)" << I(5, v.h) << R"(mm,\ b_f=)" << I(5, v.bf) << R"(mm,\ h_f=)"
       << widened(5, 1, v.hf) << R"(mm,\ a_s=)" << I(3, v.a) << R"(mm,\ h_0=)" << I(4, s.h0) << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.CC) << R"(,\ 钢筋)" << I(3, v.JS) << R"(MPa,\ $l_c=)" << widened(7, 2, v.lc)
       << R"(m$\\[9pt])" << endl;
  book << "$N=" << widened(12, 2, v.N) << R"(kN,\ M_2=)" << widened(12, 2, v.M2) << R"(,\ M_1=)" << widened(12, 2, v.M1)
       << R"(kN\bullet m$\\[9pt])" << endl;
}

// The minimum of a face (0.002 A; of a tie at least 0.45 ft A / fy) against As (the computed
// As is kept), the least ratio of all bars under compression, and the end of the files.
void minimum_and_end(const BgpVars& v, const ISection& s, float as) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // The step number differs because compression has one more step before this one, the check out
  // of the plane of bending, which takes ④ there.
  book << (v.N < 0.0f ? R"(④验算配筋率\\[9pt])" : R"(⑤验算配筋率\\[9pt])") << endl;
  float least = 0.002f * s.area;
  const char* tex = "0.002bh";
  const char* text = "0.002b×h";
  // Mended (GB 50010 8.5.1): each face of the tie is in tension and takes the larger of
  // 0.2 % and 0.45 ft/fy of the section; the tie took 0.2 % alone (C40, bars of 335: 0.257 %).
  const float a45 = 0.45f * GETFT(real(v.CC)) * s.area / s.fy;
  // Only a tie can take the second limit. For A = 170000 mm², C40 and bars of 335 it is
  // 0.45×1.71×170000/300 = 436 mm², which replaces the 340 mm² of 0.002A. The two labels change
  // with the value so that the printed comparison names the limit that was used.
  if (v.N < 0.0f && a45 > least) {
    least = a45;
    tex = "0.45f_tA/f_y";
    text = "0.45Ft×A/Fy";
  }
  // This text ends in the third result field, which has room for one message. The later tests
  // overwrite it, so the order of the tests is their priority: the comparison with the minimum,
  // then the total of all bars, then the largest ratio.
  std::string line;
  if (as < least) {
    book << R"($A_s=A"_s=)" << widened(9, 1, as) << "mm^2<" << tex << R"(,\ 取=)" << tex << "=" << widened(9, 1, least)
         << R"(mm^2$\\[9pt])" << endl;
    line = Line() << R"(As=A"s=)" << widened(11, 1, as) << "mm^2取" << text << "=" << widened(11, 1, least) << "mm^2";
  } else {
    book << R"($A_s=A"_s=)" << widened(9, 1, as) << R"(mm^2\geq )" << tex << "=" << widened(9, 1, least) << R"(mm^2$\\[9pt])"
         << endl;
    line = Line() << R"(As=A"s=)" << widened(11, 1, as) << "mm^2≥" << text << "=" << widened(11, 1, least) << "mm^2";
  }
  report << " " << line << endl;
  // The total over both faces is a rule for compression members, so a tie skips it. An empty
  // string means there is nothing to report and leaves the earlier line in place.
  if (v.N >= 0.0f) {
    const std::string total = least_total_of_faces(as, s.area, v.JS, v.CC);
    if (!total.empty()) line = total;
  }
  // Mended (GB 50010 9.3.1): bars of both flanges above 5 % of the I section were given
  // without a word; the design keeps them and says so.
  const std::string most = largest_ratio_line(100.0f * 2.0f * std::max(as, least) / s.area);
  // The ratio behind this line is in percent and counts both flanges at the larger of the computed
  // and the minimum area, that is, the bars really to be placed. It comes last and so outranks the
  // other messages.
  if (!most.empty()) line = most;
  if (v.N > 0.0f) side_bars_reminder(v.h);
  put_result(dlg101::kResult3, line, 2);
  // Closes the output files. The tension path and the completed compression path both end here, so
  // neither caller may close them again.
  finish_files();
}

// Tension without seismic design: the small-eccentricity tie (6.2.23-2).
float tension_bars(const BgpVars& v, const ISection& s) {
  Unit& report = brief_report();
  // N is negative here, and the minus sign makes e0 positive for a positive M2. The factor 1000
  // turns kN·m over kN into mm: N = −100 and M2 = 10 give 100 mm.
  const float e0 = -1000.0f * v.M2 / v.N;
  const float ep = 0.5f * real(s.h) + e0 - real(s.a);
  // Moments about the bars of one face give the area at the other, with h0 − a as the lever arm
  // between the two layers. For N = −100 kN, e0 = 100 mm, h 700, a 50 and fy 360: e' = 350 + 100 −
  // 50 = 400 mm, and As = 100000×400/(360×600) = 185 mm². Concrete takes no part, so neither the
  // stress block nor ξb is needed.
  const float as = -1000.0f * v.N * ep / (s.fy * real(s.h0 - s.a));
  report << " e0=" << widened(6, 1, e0) << " "
         << R"(mm; e"=)" << widened(6, 1, ep) << " mm" << endl;
  put_result(dlg::kResult, Line() << "柱受拉 e0=" << widened(8, 1, e0) << R"(mm; e"=)" << widened(6, 1, ep) << "mm", 4);
  report << R"( A"s=As=N×e"/(Fy×(h0-a))=)" << widened(9, 0, -1000.0f * v.N) << "×" << widened(7, 1, ep) << "/("
         << widened(4, 0, s.fy) << "×(" << I(4, s.h0) << "-" << I(3, s.a) << "))=" << widened(7, 1, as) << "mm^2"
         << endl;
  put_result(dlg::kResult2, R"(A"s=As=N×e"/(Fy×(h0-a)))", 4);
  return as;
}

// Compression steps 4 to 9: the section properties, the slenderness and the moment
// with the second order where it is to be considered.
Load211 second_order(const BgpVars& v, const ISection& s, float m1, float m2) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  Load211 g;
  g.n = v.N;
  g.nn = 1000.0f * v.N;
  g.nn_exact = 1000.0 * static_cast<double>(v.N);
  // Clear height of the web between the flanges. The inertia about the bending axis is the full
  // bf×h rectangle less the two side recesses of this height; for the section 200/300×700 with hf
  // 150 it is (300×700³ − 100×400³)/12 = 8.04×10⁹ mm⁴, and i = 217.5 mm.
  const float dh = real(s.h) - 2.0f * s.hf;
  const float inertia =
      (real(s.bf) * real(s.h) * real(s.h) * real(s.h) - real(s.bf - s.b) * dh * dh * dh) / 12.0f;
  // The same inertia in double, for the printed lines. The cast on the first factor matters: it
  // makes the whole product double, where bf·h³ in int would overflow (300×700³ is about
  // 1.03×10¹¹).
  const double inertia_exact =
      (static_cast<double>(s.bf) * s.h * s.h * s.h - static_cast<double>(s.bf - s.b) * dh * dh * dh) / 12.0;
  const float i = std::sqrt(inertia / s.area);
  book << R"(①判断是否需要考虑自身挠曲二阶效应\\[9pt])" << endl;
  book << "$A=bh+2(b_f-b)h_f=" << I(4, s.b) << R"(\times)" << I(4, s.h) << R"(+2\times()" << I(4, s.bf) << "-"
       << I(3, s.b) << R"()\times)" << widened(5, 1, s.hf) << "=" << widened(12, 0, s.area) << R"(mm^2$\\[9pt])"
       << endl;
  book << R"($I_y=[b_fh^3-(b_f-b)(h-2h_f)^3]/12$\\[9pt])" << endl;
  book << R"(\indent$=[)" << I(4, s.bf) << R"(\times)" << I(4, s.h) << "^3-(" << I(4, s.bf) << "-" << I(4, s.b)
       << R"()\times()" << I(4, s.h) << R"(-2\times)" << widened(5, 1, s.hf) << ")^3]/12="
       << widened_exact(16, 0, inertia, inertia_exact) << R"(mm^4$\\[9pt])" << endl;
  book << R"($i_y=\sqrt{I_y/A}=)" << widened(9, 1, i) << R"(mm$\\[9pt])" << endl;
  // Mended: the brief report printed I in single precision (6525000192.0 for the book's
  // 6525000000); it prints the book's value.
  report << " Ac=" << widened(18, 1, s.area) << "mm^2;I=" << widened_exact(18, 1, inertia, inertia_exact)
         << "mm^4;i=" << widened(9, 2, i) << "mm" << endl;

  // The ratio keeps its sign. M1 = −19.2 with M2 = 38.4 gives −0.5, which raises the printed
  // slenderness limit to 34 + 6 = 40, while equal end moments lower it to 22.
  const float r = m1 / m2;
  g.m = 1.0e6f * m2;
  g.m_exact = 1.0e6 * static_cast<double>(m2);
  const float limit = slenderness_limit(r);
  const float lambda = 1000.0f * v.lc / i;
  report << " 作用弯矩M2=" << widened_exact(12, 1, g.m, g.m_exact) << " N·mm; 长细比lc/i=" << widened(5, 1, lambda) << endl;
  // A slender column does not stop the design. The warning takes the first result field and the
  // flag keeps it there: the ea/ei line is then not sent to that field, and the later result lines
  // carry ηns instead.
  g.slender = lambda > 100.0f;
  if (g.slender) {
    report << " lc/i>100, 应按细长柱计算，这里以下计算不正确！" << endl;
    put_result(dlg::kResult, "lc/i>100, 应按细长柱计算，这里以下计算不正确！", 0);
  }
  book << R"($[l_c/i]=34-12\frac{M_1}{M_2}=)" << widened(5, 1, limit) << R"($\\[9pt])" << endl;
  report << " [lc/i]=34-12M1/M2=" << widened(5, 1, limit) << endl;
  // The additional eccentricity (6.2.5): h/30, at least 20 mm.
  g.ea = std::max(real(s.h) / 30.0f, 20.0f);
  // First values, from the moment before any enlargement. Both the ηns formula and the case
  // without second-order effect work from them, so they are set before the choice is made.
  g.e0 = g.m / g.nn;
  g.ei = g.e0 + g.ea;
  book << "$e_0=M/N=" << widened_exact(12, 0, g.m / 1000.0f, g.m_exact / 1000.0) << "/" << widened(9, 2, std::fabs(v.N))
       << "=" << widened_exact(9, 2, g.e0, g.m_exact / g.nn_exact) << R"(mm,\ $\\[9pt])" << endl;

  // The axial ratio of the test is taken over the web width times the height.
  const float nu = g.nn / (s.fc * real(s.b) * real(s.h));
  std::string held;
  // Leaving the effect out takes all three conditions together. In the branch below, if the moment
  // ratio and the axial ratio both pass, the slenderness must be what failed; otherwise each ratio
  // above 0.9 gets its own line, and both lines can appear.
  if (deflection_effect_left_out(r, nu, lambda)) {
    book << R"($M_1/M_2\leq 0.9,\ N/(f_cbh)\leq 0.9,\ l_c/i=)" << widened(6, 1, lambda)
         << R"(\leq [l_c/i]$不必考虑二阶效应\\[9pt])" << endl;
    report << " M1/M2≤0.9,N/(Fc×b×h)≤0.9,lc/i≤[lc/i],不考虑二阶效应" << endl;
    held = Line() << "ea=" << widened(6, 1, g.ea) << "mm; ei=" << widened(6, 1, g.ei) << "mm; 不考虑二阶效应";
    report << " " << held << endl;
  } else {
    if (r <= 0.9f && nu <= 0.9f) {
      book << R"($M_1/M_2\leq 0.9,\ N/(f_cbh)\leq 0.9,\ l_c/i=)" << widened(6, 1, lambda)
           << R"(>[l_c/i]$需考虑二阶效应\\[9pt])" << endl;
      report << " M1/M2≤0.9,N/(Fc×b×h)≤0.9,lc/i>[lc/i],需考虑二阶效应" << endl;
    } else {
      if (r > 0.9f) book << "$M_1/M_2=" << widened(6, 3, r) << R"(>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])" << endl;
      if (nu > 0.9f) book << "$N/(f_cbh)=" << widened(12, 3, nu) << R"(>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])" << endl;
    }
    book << R"(需要考虑自身挠曲二阶效应\\[9pt])" << endl;
    // ζc is capped at 1. It uses the unreduced force, which is why γRE must not have been applied
    // to nn before this function runs: a smaller force would give a larger ζc.
    float zeta = 0.5f * s.fc * s.area / g.nn;
    book << R"($\zeta_c=0.5f_cA/N=0.5\times)" << widened(4, 1, s.fc) << R"(\times)" << widened(9, 0, s.area) << "/"
         << widened(9, 0, g.nn) << "=" << widened(6, 2, zeta) << "$" << endl;
    if (zeta > 1.0f) {
      book << R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])" << endl;
      zeta = 1.0f;
    } else {
      book << R"(\\[9pt])" << endl;
    }
    const float lh = 1000.0f * v.lc / real(s.h);
    report << " ζc=" << widened(9, 3, zeta) << "; M2/N=" << widened(7, 1, g.m / g.nn)
           << " mm; lc/h=" << widened(5, 1, lh) << endl;
    // Cm has a floor of 0.7, which is reached as soon as M1/M2 is negative: a ratio of −0.5 gives
    // 0.55 and is raised to 0.7.
    float cm = 0.7f + 0.3f * r;
    book << R"($C_m=0.7+0.3\frac{M_1}{M_2}=0.7+0.3\times)" << widened(6, 3, r) << "=" << widened(7, 3, cm) << "$"
         << endl;
    if (cm < 0.7f) {
      book << R"($<0.7$,\ 取$C_m=0.7$\\[9pt])" << endl;
      cm = 0.7f;
    } else {
      book << R"(\\[9pt])" << endl;
    }
    // ei stands for M2/N + ea and is still the unenlarged value. With h0 650, lc/h 6, ζc 1 and ei
    // 223.3 mm, ηns = 1 + 650×36/(1300×223.3) = 1.081.
    g.eta = 1.0f + real(s.h0) * (lh * lh) * zeta / (1300.0f * g.ei);
    book << R"($\eta_{ns}=1+\frac{1}{1300(M_2/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])" << endl;
    book << R"(\indent$=1+\frac{1}{1300\times()" << widened(6, 1, g.e0) << "+" << widened(6, 1, g.ea) << ")/"
         << I(4, s.h0) << R"(}(\frac{)" << widened(7, 0, 1000.0f * v.lc) << "}{" << I(4, s.h) << R"(})^2\times)"
         << widened(5, 3, zeta) << "=" << widened(5, 3, g.eta) << R"($\\[9pt])" << endl;
    report << " h0/[1300×(e0+ea)]=" << widened(5, 0, real(s.h0)) << "/[1300×(" << widened(7, 2, g.e0) << "+"
           << widened(6, 2, g.ea) << ")]=" << widened(7, 5, real(s.h0) / (1300.0f * g.ei)) << endl;
    // The second order may never reduce the moment, hence the floor of 1. N 5492.7 kN and M2 38.4
    // kN·m on the 200/300×700 section in C80 with lc 4.2 m give ηns about 1.33 and Cm 0.7; their
    // product 0.93 becomes 1 and the moment stays as it was.
    const float factor = std::max(cm * g.eta, 1.0f);
    g.m *= factor;
    g.m_exact *= factor;
    // The enlarged moment changes e0, so ei has to follow, since the bar formulas read ei and not
    // m. ea is added afresh and is not itself enlarged.
    g.e0 = g.m / g.nn;
    g.ei = g.e0 + g.ea;
    report << " ea=" << widened(6, 1, g.ea) << "mm;ei=e0+ea=" << widened(6, 1, g.e0) << "+" << widened(6, 1, g.ea)
           << "=" << widened(6, 1, g.ei) << "mm;ηns=" << widened(9, 3, g.eta) << ",Cm=" << widened(7, 3, cm) << endl;
    held = Line() << "ea=" << widened(6, 1, g.ea) << "mm;ei=" << widened(6, 1, g.ei)
                  << "mm;ηns=" << widened(9, 3, g.eta) << ",Cm=" << widened(7, 3, cm);
  }
  if (!g.slender) put_result(dlg::kResult, held, 4);
  return g;
}

// Field 1026 of a large eccentricity.
void large_result(const Load211& g, float x, float xi, float xib) {
  // For a slender column the first field holds the warning, so this line has to carry ηns too.
  // Otherwise ηns is already in the first field, if it applies.
  if (!g.slender) {
    put_result(dlg::kResult2,
               Line() << "x=" << widened(7, 1, x) << "mm;ξ=" << widened(5, 3, xi) << "≤ξb=" << widened(5, 3, xib)
                      << ",属于大偏心受压",
               4);
  } else {
    put_result(dlg::kResult2,
               Line() << "ηns=" << widened(5, 3, g.eta) << "x=" << widened(7, 1, x) << "mm;ξ=" << widened(5, 3, xi)
                      << "≤ξb=" << widened(5, 3, xib) << ",属于大偏心受压",
               4);
  }
}

// The compression depth within the flange (x ≤ h'f).
float flange_bars(const ISection& s, const Load211& g, float x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float alpha1 = s.block.alpha1;
  book << R"(③计算配筋\\[9pt])" << endl;
  // With a thick flange x can lie within hf and still exceed ξb·h0. The large-eccentricity lines
  // are then skipped, and compression_bars replaces the area returned here with that of
  // small_bars.
  const float xi = x / real(s.h0);
  if (xi <= s.xib) {
    book << R"($\xi=x/h_0=)" << widened(5, 3, xi) << R"(\leq \xi_b=)" << widened(5, 3, s.xib)
         << R"($,\ 属于大偏心受压\\[9pt])" << endl;
    large_result(g, x, xi, s.xib);
  }
  // With x below 2a the compression bars are too near the neutral axis to count on their full
  // strength, so moments are taken about them and the concrete drops out of the formula.
  if (x < 2.0f * real(s.a)) {
    book << R"($x<2a"_s$\\[9pt])" << endl;
    // Distance from the force to the compression bars, negative when the force acts between the
    // two layers. With h 700, a 50, ei 239.4 mm and N 1000 kN it is 239.4 − 350 + 50 = −60.6 mm,
    // and with fy 360 As comes out near −280 mm². The negative area means no bars are needed by
    // this formula; minimum_and_end raises any such value to the minimum.
    const float ep = g.ei - 0.5f * real(s.h) + real(s.a);
    const float as = g.nn * ep / (s.fy * real(s.h0 - s.a));
    book << R"($A"_s=A_s=\frac{Ne"}{f_y(h_0-a"_s)}=\frac{)" << widened(9, 0, g.nn) << R"(\times)" << widened(7, 1, ep)
         << "}{" << widened(4, 0, s.fy) << R"(\times()" << I(4, s.h0) << "-" << I(3, s.a) << ")}=" << widened(7, 1, as)
         << R"(mm^2$\\[9pt])" << endl;
    report << R"( A"s=As=Ne"/[Fy(h0-a"s)]=)" << widened(9, 0, g.nn) << "×" << widened(7, 1, ep) << "/["
           << widened(4, 0, s.fy) << "×(" << I(4, s.h0) << "-" << I(3, s.a) << ")]=" << widened(7, 1, as) << "mm^2"
           << endl;
    return as;
  }
  book << R"($x\leq h"_f,\ x\geq 2a"_s$\\[9pt])" << endl;
  const float e = g.ei + 0.5f * real(s.h) - real(s.a);
  book << "$e=e_i+h/2-a_s=" << widened(7, 1, g.ei) << "+" << I(4, s.h) << "/2-" << I(3, s.a) << "=" << widened_exact(7, 1, e, static_cast<double>(g.ei) + 0.5 * s.h - s.a)
       << R"(mm$\\[9pt])" << endl;
  report << " e0=" << widened(6, 1, g.e0) << " mm; e=" << widened(6, 1, e) << " mm" << endl;
  // Moments about the tension bars: what the force exceeds the concrete block by goes to the
  // compression bars. The block is a plain rectangle bf×x because the neutral axis is inside the
  // flange. For N 1200 kN, ei 600, C80 and fy 360: x = 118.5 mm, e = 900 mm and As = 1200000×(900
  // − 590.7)/(360×600), about 1718 mm².
  const float as = (g.nn * e - alpha1 * s.fc * real(s.bf) * x * (real(s.h0) - 0.5f * x)) / (s.fy * real(s.h0 - s.a));
  // A's under a large force, of more than eight digits: as its numbers give it.
  const double e_shown = exact_where_long(7, 1, e, static_cast<double>(g.ei) + 0.5 * s.h - s.a);
  // Repeats the formula in double with α1, fc and fy taken at the decimals they are printed with.
  // It serves the printed line; the design goes on with the float value.
  const double as_exact = (g.nn_exact * e_shown - shown(4, 2, alpha1) * shown(4, 1, s.fc) * s.bf * static_cast<double>(x) *
                                                      (s.h0 - 0.5 * static_cast<double>(x))) /
                          (shown(4, 0, s.fy) * (s.h0 - s.a));
  book << R"($A"_s=\frac{Ne-\alpha_1f_cb"_fx(h_0-0.5x)}{f"_y(h_0-a"_s)}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened_exact(9, 0, g.nn, g.nn_exact) << R"(\times)" << widened_exact(6, 1, e, e_shown) << "-"
       << widened(4, 2, alpha1)
       << R"(\times)" << widened(6, 1, s.fc) << R"(\times)" << I(4, s.bf) << R"(\times)" << widened(6, 1, x)
       << R"(\times()" << I(4, s.h0) << R"(-0.5\times)" << widened(5, 1, x) << ")}{" << widened(4, 0, s.fy)
       << R"(\times()" << I(4, s.h0) << "-" << I(3, s.a) << ")}=" << widened_exact(7, 1, as, as_exact) << R"(mm^2$\\[9pt])"
       << endl;
  report << R"( A"s=[N×e-α1×Fc×b"f×x(h0-0.5x)]/[F"y(h0-a"s)])" << endl;
  report << " =[" << widened_exact(9, 0, g.nn, g.nn_exact) << "×" << widened_exact(6, 1, e, e_shown) << "-"
         << widened(4, 2, alpha1) << "×"
         << widened(4, 1, s.fc) << "×" << I(4, s.bf) << "×" << widened(6, 1, x) << "×(" << I(4, s.h0) << "-0.5×"
         << widened(5, 1, x) << ")]/[" << widened(4, 0, s.fy) << "×(" << I(4, s.h0) << "-" << I(3, s.a)
         << ")]=" << widened_exact(7, 1, as, as_exact) << "mm^2" << endl;
  return as;
}

// The compression depth in the web (x > h'f); As of a large eccentricity.
float web_bars(const ISection& s, const Load211& g, float& x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float alpha1 = s.block.alpha1;
  book << R"($x>h"_f$中和轴通过腹板,\ 需重新计算$x$\\[9pt])" << endl;
  // The overhanging parts of the flange carry their full force and the web takes the rest. x is a
  // reference, so the caller sees the new depth and uses it to choose between large and small
  // eccentricity. For N 5492.7 kN in C80 the first depth 542.6 mm becomes (5492700 −
  // 506190)/6749.2 = 738.8 mm.
  x = (g.nn - alpha1 * s.fc * real(s.bf - s.b) * s.hf) / (alpha1 * s.fc * real(s.b));
  // x under a large force, of more than eight digits: as its numbers give it.
  const double concrete = shown(4, 2, alpha1) * shown(4, 1, s.fc);
  const double x_exact = (g.nn_exact - concrete * (s.bf - s.b) * static_cast<double>(s.hf)) / (concrete * s.b);
  book << R"($x=\frac{N-\alpha_1f_c(b"_f-b)h"_f}{\alpha_1f_cb}$\\[9pt])" << endl;
  book << R"($\frac{)" << widened_exact(12, 0, g.nn, g.nn_exact) << "-" << widened(4, 2, alpha1) << R"(\times)"
       << widened(4, 1, s.fc) << R"(\times()" << I(4, s.bf) << "-" << I(3, s.b) << R"()\times)" << widened(6, 1, s.hf) << "}{"
       << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << I(4, s.b)
       << "}=" << widened_exact(9, 1, x, x_exact) << R"(mm$\\[9pt])" << endl;
  book << R"(③计算配筋\\[9pt])" << endl;
  const float xi = x / real(s.h0);
  // The 0 is a placeholder, not an area. compression_bars repeats this same test on the updated x
  // and calls small_bars, so the two conditions have to stay alike.
  if (xi > s.xib) return 0.0f;
  book << R"($\xi=x/h_0=)" << widened(9, 3, xi) << R"(\leq \xi_b=)" << widened(5, 3, s.xib)
       << R"($,\ 属于大偏心受压\\[9pt])" << endl;
  report << " x=" << widened(7, 1, x) << "mm; ξ=" << widened(5, 3, xi) << " ≤ξb=" << widened(5, 3, s.xib)
         << ",属于大偏心受压" << endl;
  large_result(g, x, xi, s.xib);
  const float e = g.ei + 0.5f * real(s.h) - real(s.a);
  report << " e=ei+h/2-as=" << widened(7, 1, g.ei) << "+" << I(4, s.h) << "/2-" << I(3, s.a) << "=" << widened_exact(7, 1, e, static_cast<double>(g.ei) + 0.5 * s.h - s.a)
         << "mm" << endl;
  book << "$e=e_i+h/2-a_s=" << widened(7, 1, g.ei) << "+" << I(4, s.h) << "/2-" << I(3, s.a) << "=" << widened_exact(7, 1, e, static_cast<double>(g.ei) + 0.5 * s.h - s.a)
       << R"(mm$\\[9pt])" << endl;
  report << " AM=" << widened_exact(16, 1, g.m, g.m_exact) << " N·mm; N=" << widened_exact(16, 1, g.nn, g.nn_exact)
         << " N; e=" << widened(7, 1, e) << " mm" << endl;
  // Moments about the tension bars with the concrete split in two: the flange overhangs at lever
  // h0 − hf/2 and the web strip b×x at lever h0 − x/2. The split holds because x is beyond the
  // flange here.
  const float as = (g.nn * e - alpha1 * s.fc *
                                   (real(s.bf - s.b) * s.hf * (real(s.h0) - 0.5f * s.hf) +
                                    real(s.b) * x * (real(s.h0) - 0.5f * x))) /
                   (s.fy * real(s.h0 - s.a));
  report << R"( A"s=As=[N×e-α1×Fc(b"f-b)h"f(h0-0.5h"f)-α1×Fc×b×x(h0-0.5x)]/[Fy(h0-a"s)])" << endl;
  book << R"($A"_s=A_s=\frac{Ne-\alpha_1f_c(b"_f-b)h"_f(h_0-0.5h"_f)-\alpha_1f_cbx(h_0-0.5x)}{f_y(h_0-a"_s)}$\\[9pt])"
       << endl;
  book << R"($=\frac{)" << widened(9, 0, g.nn) << R"(\times)" << widened(6, 1, e) << "}{" << widened(4, 0, s.fy)
       << R"(\times()" << I(4, s.h0) << "-" << I(3, s.a) << R"()}$\\[9pt])" << endl;
  book << R"($-\frac{)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times[()" << I(4, s.bf)
       << "-" << I(4, s.b) << R"()\times)" << widened(6, 1, s.hf) << R"(\times()" << I(4, s.h0) << "-"
       << widened(5, 1, s.hf) << "/2)+" << I(4, s.b) << R"(\times)" << widened(6, 1, x) << R"(\times()" << I(4, s.h0)
       << "-" << widened(6, 1, x) << "/2)]}{" << widened(4, 0, s.fy) << R"(\times()" << I(4, s.h0) << "-" << I(3, s.a)
       << R"()}$\\[9pt])" << endl;
  book << "$=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  return as;
}

// Small eccentricity (ξ > ξb): ξ by the approximation with 0.43 and the flanges.
float small_bars(const ISection& s, const Load211& g, float x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float alpha1 = s.block.alpha1;
  const float beta1 = s.block.beta1;
  const float h0 = real(s.h0);
  // The depth passed in assumes that the far bars yield in tension, which is untrue beyond ξb. It
  // serves to classify and report the case, and ξ is then replaced by the approximate value below.
  float xi = x / h0;
  book << R"($\xi=x/h_0=)" << widened(9, 3, xi) << R"(> \xi_b=)" << widened(5, 3, s.xib)
       << R"($,\ 属于小偏心受压\\[9pt])" << endl;
  report << " x=" << widened(7, 1, x) << "mm; ξ=" << widened(6, 3, xi) << " ＞ξb=" << widened(5, 3, s.xib)
         << ",属于小偏心受压" << endl;
  if (!g.slender) {
    put_result(dlg::kResult2,
               Line() << "x=" << widened(7, 1, x) << "mm;ξ=" << widened(6, 3, xi) << "＞ξb=" << widened(5, 3, s.xib)
                      << ",属于小偏心受压",
               4);
  } else {
    put_result(dlg::kResult2,
               Line() << "ηns=" << widened(5, 3, g.eta) << "x=" << widened(7, 1, x) << "mm;ξ=" << widened(5, 3, xi)
                      << "＞ξb=" << widened(5, 3, s.xib) << ",属于小偏心受压",
               4);
  }
  const float e = g.ei + 0.5f * real(s.h) - real(s.a);
  book << "$e=e_i+h/2-a_s=" << widened(6, 1, g.ei) << "+" << I(4, s.h) << "/2-" << widened(4, 0, real(s.a)) << "="
       << widened_exact(7, 1, e, static_cast<double>(g.ei) + 0.5 * s.h - s.a) << R"(mm$\\[9pt])" << endl;
  report << " e0=" << widened(6, 1, g.e0) << " mm; e=" << widened(6, 1, e) << " mm" << endl;
  // ff is the force of the flange overhangs and web that of the web strip over the full h0. For
  // the 200/300×700 section in C80 with a 50 they are 506190 N and about 4387000 N.
  const float ff = alpha1 * s.fc * real(s.bf - s.b) * s.hf;
  const float web = alpha1 * s.fc * real(s.b) * h0;
  // The formula avoids solving a cubic in ξ by putting the constant 0.43 in place of ξ(1 − 0.5ξ).
  // The divisor needs β1 above ξb.
  const float fm = (g.nn * e - ff * (h0 - 0.5f * s.hf) - 0.43f * alpha1 * s.fc * real(s.b) * h0 * h0) /
                   ((beta1 - s.xib) * real(s.h0 - s.a));
  const float fz = g.nn - ff - s.xib * web;
  // FZ is the force beyond that of the balanced depth. When it is zero, ξ equals ξb, the same
  // depth web_bars finds for that force, so the two cases join without a jump at the boundary.
  xi = fz / (fm + web) + s.xib;
  book << R"($\xi=\frac{N-\alpha_1f_c(b"_f-b)h"_f-\xi_b\alpha_1f_cbh_0}{\frac{Ne-\alpha_1f_c(b"_f-b)h"_f(h_0-0.5h"_f)-0.43\alpha_1f_cbh^2_0}{(\beta_1-\xi_b)(h_0-a")}+\alpha_1f_cbh_0}+\xi_b$\\[9pt])"
       << endl;
  book << R"(分母第1项为：\\[9pt])" << endl;
  book << R"($\frac{Ne-\alpha_1f_c(b"_f-b)h"_f(h_0-0.5h"_f)-0.43\alpha_1f_cbh^2_0}{(\beta_1-\xi_b)(h_0-a")}$\\[9pt])" << endl;
  book << R"(\begin{small})" << endl;
  book << R"($=\frac{)" << widened(12, 0, g.nn) << R"(\times)" << widened(7, 1, e) << "-" << widened(4, 2, alpha1)
       << R"(\times)" << widened(4, 1, s.fc) << R"(\times[()" << I(4, s.bf) << "-" << I(3, s.b) << R"()\times)"
       << widened(6, 1, s.hf) << R"(\times()" << I(4, s.h0) << "-" << widened(6, 1, 0.5f * s.hf) << R"()+0.43\times)"
       << I(4, s.b) << R"(\times)" << I(4, s.h0) << "^2]}{(" << widened(4, 2, beta1) << "-" << widened(5, 3, s.xib)
       << R"()\times()" << I(4, s.h0) << "-" << I(3, s.a) << R"()}$\\[9pt])" << endl;
  book << R"(\end{small})" << endl;
  book << "$=" << widened(15, 0, fm) << R"($\\[9pt])" << endl;
  book << R"(\begin{small})" << endl;
  book << R"($\xi=\frac{)" << widened(12, 0, g.nn) << "-" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, s.fc)
       << R"(\times()" << I(5, s.bf) << "-" << I(4, s.b) << R"()\times)" << widened(6, 1, s.hf) << "-"
       << widened(5, 3, s.xib) << R"(\times)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, s.fc)
       << R"(\times)" << I(4, s.b) << R"(\times)" << I(4, s.h0) << "}{" << widened(11, 0, fm) << "+"
       << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << I(4, s.b) << R"(\times)"
       << I(4, s.h0) << "}+" << widened(5, 3, s.xib) << R"($\\[9pt])" << endl;
  book << R"(\end{small})" << endl;
  report << " FM=" << widened(17, 1, fm) << "; FZ=" << widened(16, 1, fz) << endl;
  book << "$=" << widened(9, 3, xi) << R"($\\[9pt])" << endl;
  report << " ξ=ξb+(N-α1×Fc(Bf-B)×Hf-ξb×α1×Fc×B×H0)/(FM+α1×Fc×B×H0)=" << widened(16, 3, xi) << endl;
  // Same equilibrium as in web_bars, written with ξ·h0 for the depth and using the new ξ. The
  // overhangs count over the whole hf, so it takes the neutral axis to be in the web.
  const float as = (g.nn * e - alpha1 * s.fc *
                                   (real(s.bf - s.b) * s.hf * (h0 - 0.5f * s.hf) +
                                    real(s.b) * h0 * h0 * xi * (1.0f - 0.5f * xi))) /
                   (s.fy * real(s.h0 - s.a));
  book << R"($A_s=A"_s=\frac{Ne-\alpha_1f_c[(b"_f-b)h"_f(h_0-0.5h"_f)+bh^2_0\xi(1-0.5\xi)]}{f"_y(h_0-a")}$\\[9pt])"
       << endl;
  book << R"(\begin{scriptsize})" << endl;
  book << R"($=\frac{)" << widened(9, 0, g.nn) << R"(\times)" << widened(7, 1, e) << "-" << widened(4, 2, alpha1)
       << R"(\times)" << widened(4, 1, s.fc) << R"(\times[()" << I(4, s.bf) << "-" << I(3, s.b) << R"()\times)"
       << widened(6, 1, s.hf) << R"(\times()" << I(4, s.h0) << "-" << widened(6, 1, s.hf) << "/2)+" << I(4, s.b)
       << R"(\times)" << I(4, s.h0) << R"(^2\times)" << widened(5, 3, xi) << R"(\times(1-)" << widened(5, 3, xi)
       << "/2)]}{" << widened(4, 0, s.fy) << R"(\times()" << I(4, s.h0) << "-" << I(3, s.a) << R"()}$\\[9pt])" << endl;
  book << R"(\end{scriptsize})" << endl;
  book << "$=" << widened(12, 1, as) << R"(mm^2$\\[9pt])" << endl;
  return as;
}

// Compression: γRE on N and M, the second order, the depth and the bars.
float compression_bars(const BgpVars& v, ISection& s, float n_ratio) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " C" << I(2, v.CC) << " 两方向上下支撑点间距离=" << widened(9, 0, 1000.0f * v.lc)
         << " mm; Fy=" << widened(4, 0, s.fy) << "N/mm^2" << endl;
  // Mended: γRE multiplied the end moments alone, which cut the eccentricity M/N by
  // γRE; GB 50010 11.1.6 puts it on the load effects N and M together (as the
  // rectangular and bent-frame columns do): e0 = M/N and the second-order factor of
  // 6.2.4 are those of the forces themselves, and γRE N enters every equilibrium
  // formula of the section.
  float gamma = 1.0f;
  // The scaled values in this block are printed and then dropped. The calculation itself starts
  // again from the forces as typed and applies γRE to nn and m further down.
  if (v.KDZ == 1) {
    gamma = seismic_factor(n_ratio);
    scaled_moments_heading();
    const float m1 = gamma * v.M1;
    const float m2 = gamma * v.M2;
    const float n = gamma * v.N;
    report << " N=" << widened(11, 2, n) << "kN, Mx2=" << widened(11, 2, m2) << ", Mx1=" << widened(11, 2, m1) << "kN·m"
           << endl;
    book << "$N=" << widened(11, 2, n) << R"(kN,\ M_{x2}=)" << widened(11, 2, m2) << R"(,\ M_{x1}=)"
         << widened(11, 2, m1) << R"(kN\bullet m$\\[9pt])" << endl;
    static_problem_follows();
  }
  s.block = column_stress_block(v.CC);
  // Takes the unreduced end moments and must run before the scaling that follows. Scaling force
  // and moment by one factor then leaves e0 and ei valid: 1000 kN with 200 kN·m has e0 = 200 mm,
  // and so has 800 kN with 160 kN·m.
  Load211 g = second_order(v, s, v.M1, v.M2);
  g.nn *= gamma;
  g.m *= gamma;
  g.nn_exact *= shown(4, 2, gamma);
  g.m_exact *= shown(4, 2, gamma);
  s.xib = CKMAX(real(v.CC), v.JS);
  const float alpha1 = s.block.alpha1;
  // First trial, as if the whole compression block lay in the flange of width bf. It decides which
  // of the two bar functions is used; if it goes past hf, web_bars works the depth out again.
  float x = g.nn / (alpha1 * s.fc * real(s.bf));
  // N and x of a large force, of more than eight digits: as their numbers give them.
  const double x_exact = g.nn_exact / (shown(4, 2, alpha1) * shown(4, 1, s.fc) * s.bf);
  book << R"(②计算截面受压区高度\\[9pt])" << endl;
  book << R"($x=\frac{N}{\alpha_1f_cb"_f}=\frac{)" << widened_exact(9, 0, g.nn, g.nn_exact) << "}{" << widened(4, 2, alpha1)
       << R"(\times)" << widened(4, 1, s.fc) << R"(\times)" << I(4, s.bf) << "}=" << widened_exact(6, 1, x, x_exact)
       << R"(mm$\\[9pt])" << endl;
  report << " N=" << widened(16, 1, g.nn) << "N; a1×Fc×b=" << widened(16, 1, alpha1 * s.fc * real(s.b))
         << ";x=" << widened(9, 1, x) << "mm" << endl;
  // The two calls are followed by a common test for small eccentricity, which reads x after
  // web_bars may have changed it. A depth beyond ξb·h0 discards the area found so far, whichever
  // function gave it.
  float as = x <= s.hf ? flange_bars(s, g, x) : web_bars(s, g, x);
  if (x / real(s.h0) > s.xib) as = small_bars(s, g, x);
  return as;
}

// ④: the check out of the plane of bending (GB 50010 6.2.17 with 6.2.15), about the axis of
// the web with lc, the dialog's one length between the supports in both directions, and φ
// by lc/i. False after the stop of a section too small (the files are closed).
// Mended (GB 50010 6.2.17): the design had no check out of the plane (b 200, b'f = bf 300,
// h'f = hf 150, h 700, a 50, C80, bars of 400, lc 4.2 m, N 5492.7, M2 38.4, M1 −19.2: As =
// A's = 552.5 mm², where i about the web is 74.4 mm, lc/i 56.4 and 0.9φ(fc A + f'y A's) =
// 5039 kN).
bool axial_check_211(const BgpVars& v, const ISection& s, float& as) {
  Unit& book = calc_book();
  book << R"(④验算垂直弯矩作用平面的承载力\\[5pt])" << endl;
  // Inertia about the axis of the web: two flanges bending over their width bf and the web over
  // its thickness b. It is much smaller than that in the plane of bending, so this direction can
  // govern although no moment acts in it.
  const float dh = real(s.h) - 2.0f * s.hf;
  const float inertia = (2.0f * s.hf * real(s.bf) * real(s.bf) * real(s.bf) + dh * real(s.b) * real(s.b) * real(s.b)) / 12.0f;
  const float ix = std::sqrt(inertia / s.area);
  book << R"($I_x=\frac{2h_fb_f^3+(h-2h_f)b^3}{12}=)" << widened(9, 0, inertia / 1.0e6f) << R"(\times10^6mm^4$\\[9pt])" << endl;
  book << R"($i_x=\sqrt{\frac{I_x}{A}}=\sqrt{\frac{)" << widened(9, 0, inertia / 1.0e6f) << R"(\times10^6}{)" << widened(9, 0, s.area)
       << "}}=" << widened(8, 1, ix) << R"(mm$\\[9pt])" << endl;
  const float lc = 1000.0f * v.lc;
  const OutOfPlaneLength l{"l_c/i_x", "Lc/ix", lc, ix, 1, GTRPHI(lc / ix)};
  // The force enters as typed, without γRE. The bar strength is capped at 400 N/mm² for axial
  // compression, so bars of 500 (435) and of 600 (520) both count with 400 here, while the bending
  // formulas keep the full value.
  const AxialMember m{1000.0f * v.N, 1000.0 * static_cast<double>(v.N), s.area, s.fc, std::min(s.fy, 400.0f)};
  float rho = 0.0f;
  // as is passed by reference and goes on to minimum_and_end afterwards, so the minimum is
  // compared with whatever area this check leaves in it.
  if (out_of_plane_check(l, m, as, rho) != OutOfPlane::TooSmall) return true;
  out_of_plane_too_small(rho, dlg101::kResult3);
  return false;
}

}  // namespace

// Runs the whole design: section and input lines, then either the tie or the compression path,
// each ending with the minimum reinforcement. Every way out has to close the output files just
// once: the early stops call finish_files here, minimum_and_end does it for a finished design, and
// the stop of the out-of-plane check has done it already.
void ZOQPJI(const BgpVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  ISection s = section_211(v);
  input_lines(v, s);
  const float n_ratio = 1000.0f * v.N / (s.fc * s.area);
  if (v.KDZ == 1) {
    report << " 抗震设计, n=N/(Fc×A)=" << widened(12, 2, v.N) << "/(" << widened(5, 1, s.fc) << "×"
           << widened(12, 0, s.area) << ")=" << widened(6, 3, n_ratio) << endl;
    book << R"(抗震设计,\ $n=N/(f_cA)=)" << widened(12, 2, v.N) << "/(" << widened(5, 1, s.fc) << R"(\times)"
         << widened(12, 0, s.area) << ")=" << widened(6, 3, n_ratio) << R"($\\[9pt])" << endl;
  } else {
    book << R"(非抗震设计\\[9pt])" << endl;
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  // The ceiling is tested before any design step, and just for seismic design. The helper gets the
  // two result fields it may write to.
  if (v.KDZ == 1 && stopped_at_axial_ratio_ceiling(n_ratio, {dlg::kResult2, dlg101::kResult3})) {
    finish_files();
    return;
  }
  if (v.N < 0.0f) {
    if (v.KDZ == 1) {
      report << " 受拉，暂不能进行抗震设计" << endl;
      book << R"(受拉，暂不能进行抗震设计\\[9pt])" << endl;
      put_result(dlg::kResult, "受拉，暂不能进行抗震设计", 0);
      // The second and third fields are overwritten with a blank so that results of an earlier
      // calculation do not stand beside this message.
      put_result(dlg::kResult2, " ", 0);
      put_result(dlg101::kResult3, " ", 0);
      finish_files();
      return;
    }
    minimum_and_end(v, s, tension_bars(v, s));
    return;
  }
  float as = compression_bars(v, s, n_ratio);
  // The check precedes the minimum because it works on the computed area. When it returns false
  // the files are closed and the message is out, so nothing more may be written.
  if (!axial_check_211(v, s, as)) return;
  minimum_and_end(v, s, as);
}

// ------------------------------------------------------------------ registry row

void register_isection_columns(Registry& r) {
  r.add_dialog(dialog101());

  ModuleRow m;
  m.code = 211;
  m.report = "工形柱单偏压(拉).OUT";
  m.pane_open = dlg101::kOpenHeight;
  m.pane_closed = dlg101::kClosedHeight;
  // item, and q further down, are references into m. They fill the row in place, which is why
  // r.add(m) comes after all of them.
  InputItem& item = m.item;
  item.dialog = 101;
  item.height = dlg101::kClosedHeight;
  item.title = "ZOQ-211对称配筋工形截面柱单向偏心受压（拉）计算";
  item.lock = 2;
  // The edits fit the dialog to this module: they reword two labels, blank or hide the fields
  // listed by number and enable the seismic control.
  item.edits = {{FieldEdit::Text, dlg101::kM2Label, "  M2"}, {FieldEdit::Text, dlg101::kALabel, "a=a\"/mm"}};
  for (int id : {1020, 1022, 1004, 1031, 1038, 1055, 1056, 1058, 1071, 1072, 1079, 1075}) {
    item.edits.push_back({FieldEdit::Blank, id, ""});
  }
  for (int id : {1080, 1040, 1037, 1021, 1023, 1057, 1051, 1043, 1046, 1038, 1064}) {
    item.edits.push_back({FieldEdit::Hide, id, ""});
  }
  item.edits.push_back({FieldEdit::Enable, dlg101::kSeismic, ""});
  item.fill = fill_hook<BgpVars>(211, BGPDLGR);
  m.preview.pane_height = dlg101::kClosedHeight;
  // The preview reads just the four sizes it draws, straight from the dialog into the fill
  // variables, while the sequence's own figure uses the calculation variables. Both pass the same
  // width and depth for the two flanges, as the section is symmetric.
  m.preview.draw = [](Shell& s) {
    BgpVars& v = s.fill_vars<BgpVars>();
    WDialogGetInteger(dlg101::kBf, v.bf);
    WDialogGetInteger(dlg101::kB, v.b);
    WDialogGetInteger(dlg101::kH, v.h);
    WDialogGetReal(dlg101::kHf, v.hf);
    FIGIO({-1, v.b, v.h, static_cast<float>(v.bf), v.hf, static_cast<float>(v.bf), v.hf, 0.0f});
  };
  Sequence& q = m.seq;
  q.button = dlg101::kCalculate;
  q.order = "R F T O E S C P";
  q.read = read_hook<BgpVars>(211, BGPDLGR);
  q.figures = {[](Shell& s) {
    const BgpVars& v = s.calc_vars<BgpVars>();
    FIGIO({-1, v.b, v.h, static_cast<float>(v.bf), v.hf, static_cast<float>(v.bf), v.hf, 0.0f});
  }};
  // The design relies on these checks of the proportions: a flange narrower than the web would
  // make bf − b negative in the area and in the overhang forces, and flanges deeper than half of h
  // would leave no web between them.
  q.checks = [](Shell& s) {
    const BgpVars& v = s.calc_vars<BgpVars>();
    check_h_not_less_than_b(v.b, v.h);
    check_flanges(v.b, v.bf, v.h, v.hf);
  };
  q.calc = [](Shell& s) { ZOQPJI(s.calc_vars<BgpVars>()); };
  q.report_field = dlg101::kReport;
  r.add(m);
}

}  // namespace zoq

// Module 202, the axial capacity of a column with given bars: CENTPJC and the registry
// row.
#include "columns/axialcheck.h"

#include <algorithm>
#include <string>

#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/common.h"
#include "columns/stability.h"
#include "kernel/barlayout.h"
#include "kernel/compaction.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

namespace {

// f'y and fyk of the bars of an axially compressed member by their grade (GB 50010
// 4.2.3: grade 500 takes 400 in compression, grade 600 420; grade 235 210 and 235).
void axial_strengths(int grade, float& fyp, float& fyk) {
  if (grade < 236) {
    fyp = 210.0f;
    fyk = 235.0f;
  } else if (grade <= 300) {
    fyp = 270.0f;
    fyk = 300.0f;
  } else if (grade <= 335) {
    fyp = 300.0f;
    fyk = 335.0f;
  } else if (grade <= 400) {
    fyp = 360.0f;
    fyk = 400.0f;
  } else if (grade <= 500) {
    fyp = 400.0f;
    fyk = 500.0f;
  } else {
    fyp = 420.0f;
    fyk = 600.0f;
  }
}

}  // namespace

// Mended: an A's or a section beyond the usual gave a ratio and capacities too wide for
// their fields, printed as asterisks; the fields of the lines widen just enough.
void CENTPJC(const BccVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fcu = real(v.ICC);
  const float fc = GETFC(fcu);
  const float fck = GETFCK(fcu);
  float fyp = 0.0f, fyk = 0.0f;
  axial_strengths(v.ISS, fyp, fyk);
  const float asp = v.ZL;
  // A b of up to 10 mm is the circle of diameter h, as the dialog takes it.
  const bool circle = v.IB <= 10;

  TEXHEADR(202, "zoq0202.pdf", "受轴压(拉)柱复核");
  if (circle) {
    TEXZDCFIG(0, v.IH, 0, v.IH, 0);
  } else {
    TEXFIG0101(8, v.IB, v.IH, 0, 0, 0, 1, 1.0f);
  }
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, v.IB) << R"(mm$,\ $h=)" << I(5, v.IH) << R"(mm,\ l_0=)" << I(7, v.LH0) << R"(mm$,\ 混凝土C)"
       << I(2, v.ICC) << R"(,\ 钢筋)" << I(3, v.ISS) << R"(MPa,\ $A"_s=)" << widened(9, 1, asp) << R"(mm^2$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  float area = 0.0f;
  float phi = 0.0f;
  if (!circle) {
    area = real(v.IB) * real(v.IH);
    const int side = std::min(v.IB, v.IH);
    const float lambda = real(v.LH0) / real(side);
    phi = GETRPHI(1, 1, lambda);
    book << R"(长细比$l_0/b=)" << I(7, v.LH0) << "/" << I(4, side) << "=" << widened(6, 1, lambda) << R"(,\ \varphi=)"
         << widened(5, 3, phi) << R"($\\[9pt])" << endl;
  } else {
    area = real(v.IH) * 3.1415925f * real(v.IH) * 0.25f;
    const float x = real(v.LH0) / real(v.IH);
    phi = GETPHIC(x);
    book << R"(长细比$l_0/d=)" << I(7, v.LH0) << "/" << I(4, v.IH) << "=" << widened(6, 1, x) << R"(,\ \varphi=)"
         << widened(5, 3, phi) << R"($\\[9pt])" << endl;
  }
  report << " 轴心受压柱承载力复核" << endl;
  report << " B,H=" << widened(7, 0, real(v.IB)) << "," << widened(7, 0, real(v.IH)) << "mm; Ac=" << widened(9, 0, area)
         << "mm^2; Lo=" << I(7, v.LH0) << "mm;As=" << widened(11, 1, asp) << " mm^2" << endl;
  const float rho = 100.0f * asp / area;
  report << " C" << I(2, v.ICC) << "; Fyk=" << widened(4, 0, fyk) << " N/mm^2; 配筋率=" << widened(5, 3, rho) << "%" << endl;
  report << " φ=" << widened(7, 4, phi) << endl;

  std::string result;
  // Bars below the least ratio of Table 8.5.1: the result line names it in short words,
  // "不满足ρmin", and its Nk goes without "标准值", as above 3 %, so that the field of dialog
  // 102 holds them beside the capacities of a section of metres (the brief report and the
  // book say the words whole).
  const float least = least_total_percent(v.ISS, v.ICC);
  const bool short_of_least = below_least(asp, area, least);
  if (asp / area <= 0.03f) {
    const float nu = 0.9f * phi * (fc * area + fyp * asp) / 1000.0f;
    const float nuk = 0.9f * phi * (fck * area + fyk * asp) / 1000.0f;
    report << " N=0.9φ[Fc×Ac+Fy×As]" << endl;
    report << "  =0.9×" << widened(5, 3, phi) << "×(" << widened(4, 1, fc) << "×" << widened(9, 0, area) << "+" << widened(4, 0, fyp) << "×"
           << widened(7, 1, asp) << ")=" << widened(11, 2, nu) << "kN" << endl;
    report << " Nk=0.9φ[Fck×Ac+Fyk×As]" << endl;
    report << "  =0.9×" << widened(5, 3, phi) << "×(" << widened(4, 1, fck) << "×" << widened(9, 0, area) << "+" << widened(4, 0, fyk) << "×"
           << widened(7, 1, asp) << ")=" << widened(11, 2, nuk) << "kN" << endl;
    result = Line() << "N=0.9φ(Fc×Ac+As×Fy)=" << widened(11, 2, nu) << (short_of_least ? "kN,Nk=" : "kN,标准值Nk=")
                    << widened(11, 2, nuk) << "kN";
    book << R"($N_u=0.9\varphi(f_cA+f"_yA_s)$\\[9pt])" << endl;
    book << R"($=0.9\times)" << widened(5, 3, phi) << R"(\times()" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, area) << "+"
         << widened(4, 0, fyp) << R"(\times)" << widened(7, 1, asp) << ")=" << widened(11, 2, nu) << R"(\ kN$\\[9pt])" << endl;
    book << R"($N_{uk}=0.9\varphi(f_{ck}A+f"_{yk}A_s)$\\[9pt])" << endl;
    book << R"($=0.9\times)" << widened(5, 3, phi) << R"(\times()" << widened(4, 1, fck) << R"(\times)" << widened(9, 0, area) << "+"
         << widened(4, 0, fyk) << R"(\times)" << widened(7, 1, asp) << ")=" << widened(11, 2, nuk) << R"(\ kN$\\[9pt])" << endl;
  } else {
    // A ratio a hair above 3 % with the decimals that tell it from 3 (GB 50010 6.2.15's 大于3%).
    report << " 配筋率=" << apart(5, 2, rho, 3.0f) << "% 大于 3%, 截面积扣除钢筋面积计算" << endl;
    const float nu = 0.9f * phi * ((area - asp) * fc + fyp * asp) / 1000.0f;
    const float nuk = 0.9f * phi * ((area - asp) * fck + fyk * asp) / 1000.0f;
    report << " N=0.9φ[Fc×(Ac-As)+Fy×As]" << endl;
    report << "  =0.9×" << widened(5, 3, phi) << "×[" << widened(4, 1, fc) << "×(" << widened(9, 0, area) << "-" << widened(9, 1, asp) << ")+"
           << widened(4, 0, fyp) << "×" << widened(11, 1, asp) << "]=" << widened(11, 2, nu) << "kN" << endl;
    report << " Nk=0.9φ[Fck×(Ac-As)+Fyk×As]" << endl;
    report << "  =0.9×" << widened(5, 3, phi) << "×[" << widened(4, 1, fck) << "×(" << widened(9, 0, area) << "-" << widened(9, 1, asp) << ")+"
           << widened(4, 0, fyk) << "×" << widened(9, 1, asp) << "]=" << widened(11, 2, nuk) << "kN" << endl;
    result = Line() << "N=0.9φ[Fc×(Ac-As)+As×Fy]=" << widened(11, 1, nu) << "kN,Nk=" << widened(11, 2, nuk) << "kN";
    book << R"($N_u=0.9\varphi[f_c(A_c-A_s)+f"_yA_s]$\\[9pt])" << endl;
    book << R"($=0.9\times)" << widened(5, 3, phi) << R"(\times[)" << widened(4, 1, fc) << R"(\times()" << widened(9, 0, area) << "-"
         << widened(9, 1, asp) << ")+" << widened(4, 0, fyp) << R"(\times)" << widened(9, 1, asp) << "]=" << widened(11, 2, nu)
         << R"(\ kN$\\[9pt])" << endl;
    book << R"($N_{uk}=0.9\varphi[f_{ck}(A_c-A_s)+f"_{yk}A_s]$\\[9pt])" << endl;
    book << R"($=0.9\times)" << widened(5, 3, phi) << R"(\times[)" << widened(4, 1, fck) << R"(\times()" << widened(9, 0, area) << "-"
         << widened(9, 1, asp) << ")+" << widened(4, 0, fyk) << R"(\times)" << widened(9, 1, asp) << "]=" << widened(11, 2, nuk)
         << R"(\ kN$\\[9pt])" << endl;
  }
  // Mended (GB 50010 Table 8.5.1: 全部纵向钢筋的配筋百分率不应小于; 9.3.1: 不宜大于5%): the
  // capacity of any A's was given without a word on the least and the largest ratio of the
  // bars (400 x 400 with 600 mm², 0.38 %, below 0.55 %); the check says so.
  const std::string short_of = least_ratio_short_of(asp, area, least, "全部纵向钢筋", "全部纵向钢筋");
  // Mended: the result line named a ratio below the least by its sign alone, "ρ<ρmin".
  // Mended (GB 50010 9.3.1, 不宜大于5%): the bars above 5 % were said in the brief report
  // and the book alone, where the checks 204, 209, 210 and 215 say "配筋率超过5%" in their
  // result line too; the line of 202 says it as they do.
  // Beside the capacities of a section of metres the words go in their fewest, "ρ>5%", so
  // that field 1025 shows the line whole.
  std::string most = largest_ratio_reminder(rho);
  if (!most.empty() && gbk_width(rtrim(squeezed(verdict_with(result, most), 2))) > dlg102::kShownResult) most = "ρ>5%";
  result = verdict_with(result, short_of.empty() ? most : "不满足ρmin");
  WDialogPutReal(dlg102::kRatioOut, rho, "(F6.4)");
  put_result(dlg::kResult, result, 2);
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_axial_check(Registry& r) {
  ModuleRow m;
  m.code = 202;
  m.report = "轴心受压柱的复核.OUT";
  m.view = "轴心受压柱的复核.out";
  m.pane_open = dlg102::kOpenHeight;
  m.pane_closed = dlg102::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 102;
  item.height = dlg102::kClosedHeight;
  item.title = "ZOQ-202矩形、圆形截面柱轴心受压复核";
  item.lock = 2;
  item.edits = {{FieldEdit::Text, dlg102::kForceLabel, "纵筋面积（mm^2）"},
                {FieldEdit::Text, dlg102::kRatioLabel, "%（输出）"},
                {FieldEdit::Hide, dlg102::kRatio, ""},
                // Mended: the total ratio of the last check is an output that the
                // read-back never takes: typed into, it was silently ignored, and came
                // back as 0 on reopening. It is shown read-only.
                {FieldEdit::ReadOnly, dlg102::kRatioOut, ""}};
  item.fill = fill_hook<BccVars>(202, BCCGPDLG);
  m.preview.pane_height = dlg102::kClosedHeight;
  m.preview.draw = [](Shell& s) {
    BccVars& v = s.fill_vars<BccVars>();
    WDialogGetInteger(dlg102::kB, v.IB);
    WDialogGetInteger(dlg102::kH, v.IH);
    BPUTFIG1(2, dialog102_bars(s.bank, v.IB, v.IH), v.IB, v.IH, 0);
  };
  Sequence& q = m.seq;
  q.button = dlg102::kCalculate;
  q.order = "O S R F E C P";
  q.read = read_hook<BccVars>(202, BCCGPDLG);
  q.figures = {[](Shell& s) {
    const BccVars& v = s.calc_vars<BccVars>();
    BPUTFIG1(2, 4, v.IB, v.IH, 0);
  }};
  q.calc = [](Shell& s) { CENTPJC(s.calc_vars<BccVars>()); };
  q.report_field = dlg102::kReport;
  r.add(m);
}

}  // namespace zoq

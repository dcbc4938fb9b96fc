// Singly reinforced rectangular beams in bending, modules 101 (design) and 102 (check):
// the dialog routine of dialog 105, the two calculations and their registry rows.
#include "beams/singly.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "beams/beam_detailing.h"
#include "beams/bending_dialog.h"
#include "beams/beam_fields.h"
#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"
#include "shared/beam_rules.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog routine

namespace {

// The fields of dialog 105 for 101 (M) and 102 (As), in the order they are read back;
// the input data file keeps them as B,H,CS,JS,KDZ,M,a.
FieldTable<Bm1Vars> fields105(int module) {
  const bool check = module == 102;
  return FieldTable<Bm1Vars>(check ? "zoq-0102.TXT" : "zoq-0101.TXT")
      .real(dlg105::kM, &Bm1Vars::M, F_(12, 2), "M", "(F11.2)").at(1, 5)
      .file_at_least(0.0001, check ? "输入的纵筋截面积值应大于零！" : "输入的弯矩设计值应大于零！", "严重错误!")
      .at_least(0.0001, check ? "输入的纵筋截面积值应大于零！" : "输入的弯矩设计值应大于零！", "严重错误!")
      // The input data file keeps M in F12.2: from 1e9 (the REAL above 999999936) a
      // value could not be read again.
      .at_most(999999936.0, check ? "输入的纵筋截面积值太大！" : "输入的弯矩设计值太大！", "严重错误!")
      .check({dlg105::kM}, [check](Bm1Vars& v, int& ierr) {
        if (v.M >= 0.0001f && v.M < 1.0e9f) kept_or_refused(2, v.M, check ? "As" : "M", ierr);
      })
      .integer(dlg105::kB, &Bm1Vars::B, I_(4), "B").at(1, 0).preset(200)
      .at_least(50, "输入的 b 不能小于允许值 50 mm！")
      .at_most(9999, "输入的 b 不能大于允许值 9999 mm！")
      .integer(dlg105::kH, &Bm1Vars::H, I_(4), "H").at(1, 1).preset(500)
      .at_least(50, "输入的 h 不能小于允许值 50 mm！")
      .at_most(9999, "输入的 h 不能大于允许值 9999 mm！")
      .grade(dlg105::kConcrete, &Bm1Vars::CS, I_(2), "CS", concrete_grades()).at(1, 2)
      .grade(dlg105::kSteel, &Bm1Vars::JS, I_(3), "JS", steel_grades()).at(1, 3)
      .integer(dlg105::kA, &Bm1Vars::a, I_(3), "a").at(1, 6).preset(40)
      // Mended: asterisks: the input data file keeps a in I3, and an a of 1000 mm or more
      // was written as asterisks and refused only as a file that cannot be saved.
      .at_most(999, "钢筋中心至混凝土近边距离不能大于 999 mm！")
      .check({dlg105::kA}, [](Bm1Vars& v, int& ierr) {
        if (!cover_accepted(v.a)) ierr = 1;
      })
      .check({dlg105::kH, dlg105::kA}, [](Bm1Vars& v, int& ierr) {
        if (!depth_accepted(v.H, v.a)) ierr = 1;
      })
      .informs([](const Bm1Vars& v) { note_concrete_grade(v.CS); })
      // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
      // and bars of 400 taken with C20, which it does not.
      .check({dlg105::kConcrete, dlg105::kSteel}, [](Bm1Vars& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.CS, v.JS)) ierr = 1;
      })
      .control(dlg105::kSeismic, &Bm1Vars::KDZ, I_(1), "KDZ", [](const Bm1Vars& v) { put_flag(dlg105::kSeismic, v.KDZ); },
               [](Bm1Vars& v) { WDialogGetCheckBox(dlg105::kSeismic, v.KDZ); })
      .at(1, 4)
      .otherwise([](const Bm1Vars&) { WDialogPutCheckBox(dlg105::kSeismic, 0); })
      .note(" 这是ZOQ-BM屏幕交互输入形成的输入数据文件");
}

const FieldTable<Bm1Vars>& fields105_of(int module) {
  static const FieldTable<Bm1Vars> design = fields105(101);
  static const FieldTable<Bm1Vars> check = fields105(102);
  return module == 102 ? check : design;
}

}  // namespace

void GPDLGBM1(DialogContext& c, Bm1Vars& v) {
  const FieldTable<Bm1Vars>& t = fields105_of(c.module);
  if (t.open(c, v)) rectangle_preview(v.B, v.H);
  if (c.mode == DialogMode::ReadBack) {
    t.read_back(c, v);
    WDialogSelect(105);
    rectangle_preview(v.B, v.H);
  }
  if (c.ierr > 0) message_box("请改正错误后，再进行下一步操作！", "输入数据有错!");
}

// ------------------------------------------------------------------ steps of 101 and 102

namespace {

// Step ① of the design, the section resistance coefficient αs = M / (α1 fc b h0²),
// with M taken with 0.75 in seismic design (11.1.6).
float alpha_s_of_moment(const Bm1Vars& v, const Materials& mat) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.H - v.a;
  // Section resistance coefficient; in seismic design M is taken with 0.75 (11.1.6).
  const float mm = v.KDZ == 1 ? 0.75f * v.M : v.M;
  const float alphas =
      mm * 1.0e6f / (mat.alpha1 * mat.fc * static_cast<float>(v.B) * static_cast<float>(h0) * static_cast<float>(h0));
  // αs of a moment far beyond the section, of more than eight digits: as its printed
  // numbers give it.
  const Field alphas_f = widened_exact(8, 3, alphas,
                                       (v.KDZ == 1 ? 0.75 : 1.0) * shown(9, 2, v.M) * 1.0e6 /
                                           (shown(5, 3, mat.alpha1) * shown(4, 1, mat.fc) * v.B * static_cast<double>(h0) * h0));
  if (v.KDZ == 1) {
    book << R"(截面弹塑性抵抗矩系数，$\alpha_s=\frac{0.75M}{\alpha_1f_cbh_0^2}$)" << endl;
    if (v.CS <= 50) {
      book << R"($=\frac{0.75\times)" << widened(9, 2, v.M) << R"(\times10^6}{1\times)" << widened(4, 1, mat.fc)
           << R"(\times)" << widened(4, v.B) << R"(\times)" << widened(4, h0) << "^2}=" << alphas_f
           << R"($\\[9pt])" << endl;
    } else {
      book << R"($=\frac{0.75\times)" << widened(7, 2, v.M) << R"(\times10^6}{)" << widened(5, 3, mat.alpha1)
           << R"(\times)" << widened(4, 1, mat.fc) << R"(\times)" << widened(4, v.B) << R"(\times)" << widened(4, h0)
           << "^2}=" << alphas_f << R"($\\[9pt])" << endl;
    }
    // The brief report's bracket closes as it opens (it printed "…×h0^2}=").
    report << " αs=0.75M/(α1×Fc×b×h0^2)=0.75×" << widened(7, 2, v.M) << "×10^6/(" << widened(5, 3, mat.alpha1) << "×"
           << widened(4, 1, mat.fc) << "×" << widened(4, v.B) << "×" << widened(4, h0)
           << "^2)=" << alphas_f << endl;
  } else {
    book << R"(截面弹塑性抵抗矩系数，$\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}$)" << endl;
    if (v.CS <= 50) {
      book << R"($=\frac{)" << widened(9, 2, v.M) << R"(\times10^6}{1\times)" << widened(4, 1, mat.fc) << R"(\times)"
           << widened(4, v.B) << R"(\times)" << widened(4, h0) << "^2}=" << alphas_f << R"($\\[9pt])"
           << endl;
    } else {
      book << R"($=\frac{)" << widened(9, 2, v.M) << R"(\times10^6}{)" << widened(5, 3, mat.alpha1) << R"(\times)"
           << widened(4, 1, mat.fc) << R"(\times)" << widened(4, v.B) << R"(\times)" << widened(4, h0)
           << "^2}=" << alphas_f << R"($\\[9pt])" << endl;
    }
    // The brief report's bracket closes as it opens (it printed "…×h0^2}=").
    report << " αs=M/(α1×Fc×b×h0^2)=" << widened(9, 2, v.M) << "×10^6/(" << widened(5, 3, mat.alpha1) << "×"
           << widened(4, 1, mat.fc) << "×" << widened(4, v.B) << "×" << widened(4, h0)
           << "^2)=" << alphas_f << endl;
  }
  return alphas;
}

// The design's tension steel As = α1 ξ b h0 fc / fy (6.2.10-2) with ξ = 1 - √(1 - 2αs),
// in mm².
float tension_steel(const Bm1Vars& v, const Materials& mat, float alphas, float xib) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.H - v.a;
  const float xi = 1.0f - std::sqrt(1.0f - 2.0f * alphas);
  const float x = xi * static_cast<float>(h0);
  float as = mat.alpha1 * xi * mat.fc * static_cast<float>(v.B) * static_cast<float>(h0) / mat.fy;
  float rho0 = as / (static_cast<float>(v.B) * static_cast<float>(h0));
  book << "$x=" << widened(7, 1, x) << R"(mm$,\ 相对界限受压区高度，$\xi=1-\sqrt{1-2\alpha_s}=)" << widened(6, 3, xi)
       << R"(<\xi_b=)" << widened(5, 3, xib) << R"($\\[9pt])" << endl;
  book << R"(按照《混凝土结构设计规范》式(6.2.10-2),\ 受拉钢筋截面积\\[9pt])" << endl;
  if (v.CS <= 50) {
    book << R"($A_s=\alpha_1\xi bh_0f_c/f_y=1.0\times)" << widened(5, 3, xi);
  } else {
    book << R"($A_s=\alpha_1\xi bh_0f_c/f_y=)" << widened(5, 3, mat.alpha1) << R"(\times)" << widened(5, 3, xi);
  }
  book << R"(\times)" << widened(4, v.B) << R"(\times)" << widened(4, h0) << R"(\times)" << widened(4, 1, mat.fc) << "/"
       << widened(4, 0, mat.fy) << "=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  report << " As=α1×ξ×b×h0×Fc/Fy=" << widened(5, 3, mat.alpha1) << "×" << widened(5, 3, xi) << "×" << widened(4, v.B)
         << "×" << widened(4, h0) << "×" << widened(4, 1, mat.fc) << "/" << widened(4, 0, mat.fy) << "="
         << widened(7, 1, as) << "mm^2" << endl;
  report << " x=" << widened(9, 2, x) << "mm;ξ=" << widened(6, 3, xi) << ";ρ=" << widened(5, 3, 100.0f * rho0) << "%"
         << endl;
  WDialogPutString(dlg::kResult, squeezed(Line() << "As=" << widened(9, 1, as) << "mm^2;ξ=" << widened(5, 3, xi)
                                                 << ";ρ=" << widened(5, 3, 100.0f * rho0) << "%",
                                          2));
  return as;
}

// The design's minimum ratio (8.5.1): 0.2% and 45 ft/fy %, the larger; 0.15% for slabs
// with 500 MPa bars. A smaller As is raised to it. Writes result 1026 and the ratio.
void minimum_tension_steel(const Bm1Vars& v, const Materials& mat, float as) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.H - v.a;
  const bool slab = v.B == 1000 && v.H <= 300;
  float rho0 = as / (static_cast<float>(v.B) * static_cast<float>(h0));
  const float ftfy = 0.45f * mat.ft / mat.fy;
  const float base = slab && mat.fy >= 430.0f ? 0.0015f : 0.002f;
  const bool ft_governs = ftfy >= base;
  const float rho_min = std::max(base, ftfy);
  book << R"($0.45\times f_t/f_y=0.45\times)" << widened(4, 2, mat.ft) << "/" << widened(4, 0, mat.fy) << "="
       << widened(7, 5, ftfy) << R"($\\[9pt])" << endl;
  if (slab && mat.fy >= 430.0f) book << R"(配500级钢筋的除悬臂板、柱支承板之外的板类受弯构件\\[9pt])" << endl;
  report << (slab ? " 板0.45×Ft/Fy=" : " 0.45×Ft/Fy=") << widened(7, 5, ftfy) << ", ρmin=" << widened(7, 5, rho_min)
         << endl;

  std::string result2;
  const float rho = as / (static_cast<float>(v.B) * static_cast<float>(v.H));
  if (rho < rho_min) {
    const float as_min = rho_min * static_cast<float>(v.B) * static_cast<float>(v.H);
    report << " 计算出As=" << widened(7, 1, as) << "<最小配筋，取As=" << widened(7, 5, rho_min) << "×"
           << widened(4, v.B) << "×" << widened(4, v.H) << "=" << widened(7, 1, as_min) << "mm^2" << endl;
    book << "计算出$As=" << widened(7, 1, as) << "<$最小配筋，取$A_s=" << widened(7, 5, rho_min) << R"(\times)"
         << widened(4, v.B) << R"(\times)" << widened(4, v.H) << "=" << widened(7, 1, as_min) << R"(mm^2$\\[9pt])"
         << endl;
    WDialogPutString(dlg::kResult, squeezed(Line() << "计算出As=" << widened(7, 1, as)
                                                   << "<最小配筋,取As=" << widened(7, 1, as_min) << "mm^2",
                                            2));
    as = as_min;
    rho0 = as_min / (static_cast<float>(v.B) * static_cast<float>(h0));
    std::string line = Line() << "ρ=" << widened(5, 3, 100.0f * rho0) << "%,ρmin=" << widened(5, 3, 100.0f * rho_min)
                              << "%,0.45Ft/Fy=" << widened(5, 3, 45.0f * mat.ft / mat.fy) << "%";
    report << " " << line << endl;
    result2 = line;
  } else {
    // The wording follows the value that governed the minimum ratio.
    const char* report_end;
    const char* book_end;
    if (ft_governs) {
      report_end = slab && mat.fy >= 430.0f ? "%＞0.15%,满足要求。" : "%＞0.2%,满足要求。";
      book_end = slab && mat.fy >= 430.0f ? R"(\%>0.15\%$满足要求。\\[9pt])" : R"(\%>0.2\%$满足要求。\\[9pt])";
      result2 = Line() << (slab ? "板ρmin=0.45Ft/Fy=" : "ρmin=0.45Ft/Fy=") << widened(5, 3, 45.0f * mat.ft / mat.fy)
                       << "%";
    } else if (base == 0.002f) {
      report_end = "%＞0.2%,满足要求。";
      book_end = R"(\%>0.2\%,\ $满足要求。\\[9pt])";
      result2 = Line() << "ρmin=0.2%,0.45Ft/Fy=" << widened(5, 3, 45.0f * mat.ft / mat.fy) << "%";
    } else {
      report_end = "%＞0.15%,满足要求。";
      book_end = R"(\%>0.15\%,\ $满足要求。\\[9pt])";
      result2 = Line() << "板ρmin=0.15%,0.45Ft/Fy=" << widened(5, 3, 45.0f * mat.ft / mat.fy) << "%";
    }
    report << " 检验最小配筋率，" << widened(7, 1, as) << "/(" << widened(4, v.B) << "×" << widened(4, v.H)
           << ")=" << widened(5, 3, 100.0f * rho) << report_end << endl;
    book << R"(检验最小配筋率，$\frac{)" << widened(7, 1, as) << "}{" << widened(4, v.B) << R"(\times)"
         << widened(4, v.H) << "}=" << widened(5, 3, 100.0f * rho) << book_end << endl;
  }
  WDialogPutString(dlg::kResult2, fixed(result2, 95));
  book << R"(配筋率，$\rho=\frac{)" << widened(7, 1, as) << "}{" << widened(4, v.B) << R"(\times)" << widened(4, h0)
       << "}=" << widened(5, 3, 100.0f * rho0) << R"(\%$\\[9pt])" << endl;
}

// The check's minimum ratio (8.5.1), ρmin h / h0 against ρ = As / (b h0): the book and
// brief-report lines, and true where the check stops there (files finished); the
// strengths' line of the brief report stands between them.
bool stopped_below_minimum(const Bm1Vars& v, const Materials& mat) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.H - v.a;
  const bool slab = v.B == 1000 && v.H <= 300;
  const float as = v.M;  // the tension steel, mm²
  // Minimum ratio (8.5.1); the text of the book says min where the larger is taken.
  const float ftfy = 0.45f * mat.ft / mat.fy;
  const float base = slab && mat.fy >= 430.0f ? 0.0015f : 0.002f;
  const float rho_min = std::max(base, ftfy);
  if (slab) {
    if (mat.fy >= 430.0f) {
      book << R"(配500级钢筋的除悬臂板、柱支承板之外的板类受弯构件\\[9pt])" << endl;
      book << R"($\rho_{min}=max(0.0015;\ 0.45f_t/f_y)=max(0.0015;\ )" << widened(7, 5, ftfy)
           << ")=" << widened(7, 5, rho_min) << R"($\\[9pt])" << endl;
    } else {
      book << R"($\rho_{min}=max(0.002;\ 0.45f_t/f_y)=max(0.002;\ )" << widened(7, 5, ftfy)
           << ")=" << widened(7, 5, rho_min) << R"($\\[9pt])" << endl;
    }
  }
  report << (slab ? " 板0.45×Ft/Fy=" : " 0.45×Ft/Fy=") << widened(7, 5, ftfy) << ", ρmin=" << widened(7, 5, rho_min)
         << endl;
  report << " C" << widened(2, v.CS) << "; Fc=" << widened(5, 1, mat.fc) << "; α1=" << widened(5, 3, mat.alpha1)
         << "; Fy=" << widened(6, 0, mat.fy) << "MPa; As=" << widened(9, 2, as) << " mm^2" << endl;

  // Mended: the ratios in single precision printed digits that their numbers do not give
  // (999576256.0 / (250 × 460) as 869196.750 %, for 869196.744 %); they are carried in
  // double. A ratio within the last printed digit of the least one printed "ρ=0.230%<
  // ρmin*h/h0=0.230%"; below it, both take the decimals that write them apart.
  const double rho = 100.0 * static_cast<double>(as) / (static_cast<double>(v.B) * static_cast<double>(h0));
  const double threshold = 100.0 * static_cast<double>(rho_min) * static_cast<double>(v.H) / static_cast<double>(h0);
  const bool passes = rho >= threshold;
  const int d = passes ? 3 : decimals_below(rho, threshold, 3, 12);
  book << R"(检验配筋率，$\rho=\frac{A_s}{bh_0}=\frac{)" << widened(8, 1, as) << "}{" << widened(4, v.B) << R"(\times)"
       << widened(4, h0) << "}=" << widened(d + 5, d, rho) << endl;
  const char* rule;
  const char* report_rule;
  if (ftfy > base) {
    rule = R"(\frac{45f_t}{f_y}\frac{h}{h_0}=)";
    report_rule = " ρmin=0.45Ft/Fy=";
  } else if (base == 0.002f) {
    rule = R"(0.2\frac{h}{h_0}=)";
    report_rule = " ρmin=0.2%";
  } else {
    rule = R"(0.15\frac{h}{h_0}=)";
    report_rule = " ρmin=0.15%";
  }
  book << (passes ? R"(\%\ge \rho_{min}\frac{h}{h_0}=)" : R"(\%<\rho_{min}\frac{h}{h_0}=)") << rule
       << widened(d + 2, d, threshold) << (passes ? R"(\%$符合要求。\\[9pt])" : R"(\%$不符合要求。\\[9pt])")
       << endl;
  if (ftfy > base) {
    report << report_rule << widened(5, 3, threshold) << "%" << endl;
  } else {
    report << report_rule << endl;
  }

  if (!passes) {
    book << R"(此梁不可用！\\[9pt])" << endl;
    report << " 配筋率ρ=" << widened(d + 2, d, rho) << "%<ρmin*h/h0=" << widened(d + 2, d, threshold)
           << "%此梁不可用！" << endl;
    WDialogPutString(
        dlg::kResult,
        fixed(Line() << "0.45×Ft/Fy=" << widened(7, 5, ftfy) << ", ρmin=" << widened(7, 5, threshold / 100.0), 95));
    WDialogPutString(dlg::kResult2, fixed(Line() << "ρ=" << widened(d + 2, d, rho) << "%<ρmin*h/h0="
                                                 << widened(d + 2, d, threshold) << "%此梁不可用！",
                                          95));
    finish_files();
    return true;
  }
  return false;
}

// The check's depth of the compression zone, formula 6.2.10-2, held to ξb h0; in mm.
float compression_depth(const Bm1Vars& v, const Materials& mat) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.H - v.a;
  const int ify = static_cast<int>(mat.fy + 0.5f);
  float x = mat.fy * v.M / (mat.alpha1 * mat.fc * static_cast<float>(v.B));
  // x as printed, of more than eight digits where As is: carried in double from the
  // numbers of its line (single precision printed 100656632.00 for 100656630.26).
  const double alpha1 = v.CS <= 50 ? 1.0 : shown(5, 3, mat.alpha1);
  const double x_exact = ify * shown(7, 1, v.M) / (alpha1 * shown(4, 1, mat.fc) * v.B);
  book << R"(按照《混凝土结构设计规范》式(6.2.10-2),\ 截面受压区高度\\[9pt])" << endl;
  if (v.CS <= 50) {
    book << R"($x=\frac{f_{y}A_s}{\alpha_{1}f_{c}b}=\frac{)" << widened(3, ify) << R"(\times)" << widened(7, 1, v.M)
         << R"(}{1\times)" << widened(4, 1, mat.fc) << R"(\times)" << widened(4, v.B) << "}="
         << widened_exact(7, 2, x, x_exact) << "$";
  } else {
    book << R"($x=\frac{f_{y}A_s}{\alpha_{1}f_{c}b}=\frac{)" << widened(3, ify) << R"(\times)" << widened(7, 1, v.M)
         << "}{," << widened(5, 3, mat.alpha1) << R"(\times)" << widened(4, 1, mat.fc) << R"(\times)" << widened(4, v.B)
         << "}=" << widened_exact(7, 2, x, x_exact) << "$";
  }
  const float xb = mat.xib * static_cast<float>(h0);
  const float xi = x / static_cast<float>(h0);
  std::string result1;
  if (x <= xb) {
    book << R"($mm<\xi_{b}h_0=)" << widened(5, 3, mat.xib) << R"(\times)" << widened(6, 0, h0) << R"($\\[9pt])" << endl;
    report << " x=" << widened_exact(8, 2, x, x_exact) << "mm; ξ=" << widened(6, 3, xi) << "; ξb=" << widened(6, 3, mat.xib)
           << endl;
    result1 = Line() << "x=" << widened_exact(8, 2, x, x_exact) << "mm;ξ=" << widened(6, 3, xi) << ";ξb="
                     << widened(5, 3, mat.xib);
  } else {
    book << R"($mm>\xi_{b}h_0=)" << widened(5, 3, mat.xib) << R"(\times)" << widened(6, 1, h0) << R"($\\[9pt])" << endl;
    book << R"(取$x=\xi_{b}h_0=)" << widened(5, 3, mat.xib) << R"(\times)" << widened(6, 1, h0) << "="
         << widened(7, 2, xb) << R"(mm$\\[9pt])" << endl;
    report << " x=" << widened_exact(8, 2, x, x_exact) << "mm; ξ=" << widened(6, 3, xi) << "＞ξb="
           << widened(6, 3, mat.xib) << ";取ξ=ξb" << endl;
    result1 = Line() << "x=" << widened_exact(8, 2, x, x_exact) << "mm;ξ=" << widened(6, 3, xi) << "＞ξb="
                     << widened(5, 3, mat.xib) << ";取ξ=ξb";
    x = xb;
  }
  WDialogPutString(dlg::kResult, squeezed(result1, 3));
  return x;
}

// The check's moment capacity, formula 6.2.10-1; γRE = 0.75 in seismic design (11.1.6).
void moment_capacity(const Bm1Vars& v, const Materials& mat, float x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.H - v.a;
  const float rho = v.M / (static_cast<float>(v.B) * static_cast<float>(h0));
  float mu = mat.alpha1 * mat.fc * static_cast<float>(v.B) * x * (static_cast<float>(h0) - 0.5f * x) / 1.0e6f;
  if (v.KDZ == 1) mu /= 0.75f;
  if (v.KDZ == 1) {
    book << R"($M_u=\alpha_1f_cbx(h_0-0.5x)/\gamma_{RE}$\\[9pt])" << endl;
  } else {
    book << R"(按照《混凝土结构设计规范》式(6.2.10-1),\ 弯矩设计值:\\[9pt])" << endl;
    book << R"($M_u=\alpha_1f_cbx(h_0-0.5x)$\\[9pt])" << endl;
  }
  const char* close = v.KDZ == 1 ? ")/0.75=" : ")=";
  book << R"(\indent$=)" << widened(4, 2, mat.alpha1) << R"(\times)" << widened(4, 1, mat.fc) << R"(\times)"
       << widened(4, v.B) << R"(\times)" << widened(6, 2, x) << R"(\times()" << widened(4, h0) << R"(-0.5\times)"
       << widened(7, 2, x) << close << widened(7, 1, mu) << R"(kN\bullet m$\\[9pt])" << endl;
  report << (v.KDZ == 1 ? " Mu=α1×Fc×b×x×(h0-0.5x)/0.75=" : " Mu=α1×Fc×b×x×(h0-0.5x)=") << widened(4, 2, mat.alpha1)
         << "×" << widened(4, 1, mat.fc) << "×" << widened(4, v.B) << "×" << widened(6, 2, x) << "×(" << widened(4, h0)
         << "-0.5×" << widened(7, 2, x) << close << widened(7, 1, mu) << "kN·m" << endl;
  report << " ρ=" << widened(7, 3, 100.0f * rho) << "%" << endl;
  WDialogPutString(
      dlg::kResult2,
      squeezed(Line() << "Mu=" << widened(8, 2, mu) << "kN·m;ρ=" << widened(7, 3, 100.0f * rho) << "%", 2));
}

}  // namespace

// ------------------------------------------------------------------ module 101

void ZOQBM1(const Bm1Vars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int h0 = v.H - v.a;
  const Materials mat = Materials::concrete(v.CS).bars(v.JS);

  TEXHEADR(101, "zoq0101.pdf", "单筋矩形梁正截面设计");
  TEXFIG0101(2, v.B, v.H, 0, 0, 0, 1, 0.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, v.B) << R"(mm$,\ $h=)" << widened(5, v.H) << R"(mm$,\ $a=)" << widened(3, v.a)
       << R"(mm$,\ 混凝土C)" << widened(2, v.CS) << R"(,\ 受拉纵筋)" << widened(3, v.JS) << R"(MPa\\[9pt])" << endl;
  book << (v.KDZ == 1 ? R"(抗震设计,\ $M=)" : R"(非抗震设计,\ $M=)") << widened(12, 2, v.M) << R"(kN\bullet m$\\[9pt])"
       << endl;

  report << " 单筋梁正截面设计.out;b=" << widened(5, v.B) << "; h=" << widened(5, v.H) << "; h0=" << widened(7, 1, h0)
         << (v.KDZ == 1 ? "mm,抗震设计" : "mm,非抗震设计") << endl;
  report << " C" << widened(2, v.CS) << "; α1=" << widened(5, 3, mat.alpha1) << "; Fc=" << widened(5, 1, mat.fc)
         << "; Fy=" << widened(6, 0, mat.fy) << "MPa; 弯矩设计值M=" << widened(9, 2, v.M) << "kN·m" << endl;
  seismic_grade_unknown(v.KDZ == 1, false);
  side_bars_of_the_web(v.B, static_cast<float>(h0));
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  const float alphas = alpha_s_of_moment(v, mat);
  const float alpha_max = mat.alpha_smax;
  report << " αs=" << widened(6, 3, alphas) << "; αsmax=" << widened(6, 3, alpha_max)
         << "; ξb=" << widened(6, 3, mat.xib) << endl;

  if (alphas > alpha_max) {
    // The compression zone would pass the balanced depth: the section is too small.
    book << R"($\alpha_s>\alpha_{s,\ max1}=)" << widened(5, 3, alpha_max) << R"($\\[9pt])" << endl;
    book << R"($\xi>\xi_b$,\ 须加大截面\\[9pt])" << endl;
    report << " ξ＞ξb=" << widened(5, 3, mat.xib) << "; 须加大截面" << endl;
    WDialogPutString(dlg::kResult, fixed(Line() << "ξ＞ξb=" << widened(5, 3, mat.xib) << "; 须加大截面", 95));
    WDialogPutString(dlg::kResult2, " ");
  } else {
    minimum_tension_steel(v, mat, tension_steel(v, mat, alphas, mat.xib));
  }
  finish_files();
}

// ------------------------------------------------------------------ module 102

void ZOQBM1C(const Bm1Vars& v) {
  const float as = v.M;  // the tension steel, mm²
  const int h0 = v.H - v.a;
  const Materials mat = Materials::concrete(v.CS).bars(v.JS);
  Unit& report = brief_report();
  Unit& book = calc_book();

  TEXHEADR(102, "zoq0102.pdf", "单筋矩形梁正截面复核");
  TEXFIG0101(2, v.B, v.H, 0, 0, 0, 1, 0.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, v.B) << "mm$,$h=" << widened(5, v.H) << "mm$,$a=" << widened(3, v.a) << "mm$,混凝土C"
       << widened(2, v.CS) << R"(,\ 受拉纵筋)" << widened(3, v.JS) << R"(MPa\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << (v.KDZ == 1 ? R"(抗震设计,\ $A_s=)" : R"(非抗震设计,\ $A_s=)") << widened(8, 1, as) << R"(mm^2$\\[9pt])"
       << endl;
  report << " 单筋梁正截面复核.out;b=" << widened(5, v.B) << "; h=" << widened(5, v.H) << "; h0=" << widened(7, 1, h0)
         << (v.KDZ == 1 ? "mm,抗震设计" : "mm,非抗震设计") << endl;
  seismic_grade_unknown(v.KDZ == 1, false);

  if (stopped_below_minimum(v, mat)) return;
  moment_capacity(v, mat, compression_depth(v, mat));
  finish_files();
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow singly_row(int code) {
  ModuleRow r;
  r.code = code;
  r.pane_open = 315;
  r.pane_closed = 148;
  InputItem& item = r.item;
  item.dialog = 105;
  item.height = 148;
  item.lock = 1;
  item.fill = fill_hook<Bm1Vars>(code, GPDLGBM1);
  r.preview.pane_height = 148;
  r.preview.draw = [](Shell&) {
    int b = 0, h = 0;
    WDialogGetInteger(dlg105::kB, b);
    WDialogGetInteger(dlg105::kH, h);
    BPUTFIG1(1, 4, b, h, 0);
  };
  Sequence& q = r.seq;
  q.button = dlg105::kCalculate;
  q.order = "R O E C P";
  q.read = read_hook<Bm1Vars>(code, GPDLGBM1);
  return r;
}

}  // namespace

void register_singly_beams(Registry& r) {
  r.add_dialog(dialog105());

  ModuleRow design = singly_row(101);
  design.report = "单筋梁正截面设计.OUT";
  design.view_title = "查看详细结果：单筋梁正截面设计.OUT";
  design.view_missing = "工作路径中找不到报告 单筋梁正截面设计.OUT！";
  design.item.title = "ZOQ-101单筋矩形截面梁正截面配筋计算";
  design.item.edits = {{FieldEdit::Text, dlg105::kInputGroup, "作用弯矩(输入)"},
                       {FieldEdit::Blank, dlg105::kAspLabel, ""},
                       {FieldEdit::Blank, dlg105::kSteelPLabel, ""},
                       {FieldEdit::Blank, dlg105::kApLabel, ""},
                       {FieldEdit::Blank, dlg105::kBfLabel, ""},
                       {FieldEdit::Blank, dlg105::kBfIndex, ""},
                       {FieldEdit::Blank, dlg105::kHfIndex, ""},
                       {FieldEdit::Blank, dlg105::kHfLabel, ""},
                       {FieldEdit::Hide, dlg105::kBf, ""},
                       {FieldEdit::Hide, dlg105::kAsp, ""},
                       {FieldEdit::Hide, dlg105::kSteelP, ""},
                       {FieldEdit::Hide, dlg105::kAp, ""},
                       {FieldEdit::Hide, dlg105::kHf, ""}};
  design.seq.calc = [](Shell& s) {
    const Bm1Vars& v = s.calc_vars<Bm1Vars>();
    ZOQBM1(v);
  };
  r.add(design);

  ModuleRow check = singly_row(102);
  check.report = "单筋梁正截面复核.OUT";
  check.item.title = "ZOQ-102单筋矩形截面梁正截面承载力复核";
  check.item.edits = {{FieldEdit::Text, dlg105::kInputGroup, "纵筋面积(输入)"},
                      {FieldEdit::Text, dlg105::kMLabel, "As/mm^2"},
                      {FieldEdit::Blank, dlg105::kSteelPLabel, ""},
                      {FieldEdit::Blank, dlg105::kAspLabel, ""},
                      {FieldEdit::Blank, dlg105::kApLabel, ""},
                      {FieldEdit::Blank, dlg105::kBfLabel, ""},
                      {FieldEdit::Blank, dlg105::kBfIndex, ""},
                      {FieldEdit::Blank, dlg105::kHfIndex, ""},
                      {FieldEdit::Blank, dlg105::kHfLabel, ""},
                      {FieldEdit::Hide, dlg105::kBf, ""},
                      {FieldEdit::Hide, dlg105::kAsp, ""},
                      {FieldEdit::Hide, dlg105::kSteelP, ""},
                      {FieldEdit::Hide, dlg105::kAp, ""},
                      {FieldEdit::Hide, dlg105::kHf, ""}};
  check.seq.calc = [](Shell& s) {
    const Bm1Vars& v = s.calc_vars<Bm1Vars>();
    ZOQBM1C(v);
  };
  r.add(check);
}

}  // namespace zoq

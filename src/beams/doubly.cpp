// Doubly reinforced rectangular beams in bending, modules 103 (design) and 104 (check):
// the seismic-grade list, the dialog routine of dialog 129, the two calculations and
// their registry rows.
#include "beams/doubly.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "beams/beam_detailing.h"
#include "beams/beam_fields.h"
#include "beams/doubly_dialog.h"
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
#include "shared/beam_rules.h"
#include "shared/frame_concrete.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ seismic-grade list

void GTCOMBDZ(int field, std::string_view, int& code) {
  int position = -999;
  WDialogGetMenu(field, position);
  code = position >= 1 && position <= 5 ? position : 1;
}

void STCOMBDZ(int code, int field, std::string_view list) {
  WDialogPutMenu(field, list, 8, 5, code >= 1 && code <= 5 ? code : 1);
}

// ------------------------------------------------------------------ dialog routine

// ------------------------------------------------------------------ dialog routine

namespace {

// The seismic grades, non-seismic design selected by default.
Choice<int> seismic_grades() { return {STCOMBDZ, GTCOMBDZ, kSeismicGradeList, 8, 5, 5}; }

// a' against the module and the compression steel.
void compression_cover(bool check, const Bm2Vars& v, int& ierr) {
  if (!check && v.IAB == 0) {
    message_box("A's待求，a's不能等于0！", "错误！");
    ierr = 1;
  }
  if (check && v.ASB > 0.0f && v.IAB == 0) {
    message_box("A's＞0，a's不能等于0！", "错误！");
    ierr = 1;
  }
  if (check && v.ASB <= 0.0f && v.IAB != 0) {
    message_box("A's=0.0，a'应填 0 ！", "错误！");
    ierr = 1;
  }
}

// a' within its field and the lever arm of the compression steel.
void compression_lever_arm(const Bm2Vars& v, int& ierr) {
  if (v.IAB < 0) {
    message_box("受压钢筋中心至混凝土近边距离不能小于 0 ！", "错误！");
    ierr = 1;
  } else if (v.IAB > 999) {
    message_box("输入的 a' 不能大于允许值 999 mm！", "错误！");
    ierr = 1;
  } else if (v.IH > v.IA && v.IAB >= v.IH - v.IA) {
    // Mended: a non-finite value: the lever arm h0 - a' of the compression steel must be
    // positive: A's and As are divided by it, and the capacity of the steel couple is
    // taken over it.
    message_box("a's必须小于 h-a ！", "错误！");
    ierr = 1;
  }
}

}  // namespace

namespace {

// The fields of dialog 129 for 103 (M) and 104 (As), in the order they are read back;
// the input data file keeps them as IB,IH,ICS,ISS,JSB,KDZ,XM2,IA,IAB,ASB. Besides the
// checks of the values themselves, each value must fit its field of the input data
// file (b, h I4; a, a' I3; M or As F12.2; A's F12.1), or the file could not be read
// again; a blank field reads -999 and is refused where a test for 0 would let it pass.
FieldTable<Bm2Vars> fields129(int module) {
  const bool check = module == 104;
  return FieldTable<Bm2Vars>(check ? "zoq-0104.TXT" : "zoq-0103.TXT")
      .real(dlg129::kM, &Bm2Vars::XM2, F_(12, 2), "XM2", "").at(1, 6)
      // Mended: an M or A's that the input data file keeps but the formats "(F11.2)"
      // and "(F9.1)" do not came back as asterisks and was lost; the format widens for it.
      .fills([](const Bm2Vars& v) { WDialogPutReal(dlg129::kM, v.XM2, shown_format(11, 2, v.XM2)); })
      .at_least(0.001, check ? "输入的As应大于零！" : "输入的弯矩设计值应大于零！", "严重错误!")
      // 1e9 and above (the REALs above 999999936) would not fit F12.2.
      .at_most(999999936.0, check ? "输入的As太大！" : "输入的弯矩设计值太大！", "严重错误!")
      .check({dlg129::kM}, [check](Bm2Vars& v, int& ierr) {
        if (v.XM2 >= 0.001f && v.XM2 < 1.0e9f) kept_or_refused(2, v.XM2, check ? "As" : "M", ierr);
      })
      .real(dlg129::kAsp, &Bm2Vars::ASB, F_(12, 1), "ASB", "").at(1, 9)
      .fills([](const Bm2Vars& v) { WDialogPutReal(dlg129::kAsp, v.ASB, shown_format(9, 1, v.ASB)); })
      .check({dlg129::kAsp}, [check](Bm2Vars& v, int& ierr) {
        if (check && v.ASB < 0.001f) {
          message_box("输入的A's应大于零！", "严重错误!");
          ierr = 1;
        } else if (v.ASB < 0.0f) {
          message_box("输入的A's不能小于零！", "严重错误!");
          ierr = 1;
        } else if (v.ASB >= 1.0e10f) {
          message_box("输入的A's太大！", "严重错误!");
          ierr = 1;
        } else if (check) {
          // In 103 an A's below 0.01 means "to be found", which the file's 0.0 keeps.
          kept_or_refused(1, v.ASB, "A's", ierr);
        }
      })
      .integer(dlg129::kB, &Bm2Vars::IB, I_(4), "IB").at(1, 0).preset(200)
      .at_least(50, "输入的 b 不能小于允许值 50 mm！")
      .at_most(9999, "输入的 b 不能大于允许值 9999 mm！")
      .integer(dlg129::kH, &Bm2Vars::IH, I_(4), "IH").at(1, 1).preset(500)
      .at_least(50, "输入的 h 不能小于允许值 50 mm！")
      .at_most(9999, "输入的 h 不能大于允许值 9999 mm！")
      .grade(dlg129::kConcrete, &Bm2Vars::ICS, I_(4), "ICS", concrete_grades()).at(1, 2)
      .informs([](const Bm2Vars& v) { note_concrete_grade(v.ICS); })
      .grade(dlg129::kSteel, &Bm2Vars::ISS, I_(4), "ISS", steel_grades()).at(1, 3)
      .grade(dlg129::kSteelP, &Bm2Vars::JSB, I_(4), "JSB", steel_grades()).at(1, 4)
      .integer(dlg129::kA, &Bm2Vars::IA, I_(3), "IA").at(1, 7).preset(40)
      .at_most(999, "输入的 a 不能大于允许值 999 mm！")
      .check({dlg129::kA}, [](Bm2Vars& v, int& ierr) {
        if (!cover_accepted(v.IA)) ierr = 1;
      })
      .check({dlg129::kH, dlg129::kA}, [](Bm2Vars& v, int& ierr) {
        if (!depth_accepted(v.IH, v.IA)) ierr = 1;
      })
      .integer(dlg129::kAp, &Bm2Vars::IAB, I_(3), "IAB").at(1, 8).preset(40)
      .check({dlg129::kAp, dlg129::kAsp}, [check](Bm2Vars& v, int& ierr) { compression_cover(check, v, ierr); })
      .check({dlg129::kAp, dlg129::kH, dlg129::kA},
             [](Bm2Vars& v, int& ierr) { compression_lever_arm(v, ierr); })
      // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
      // and bars of 400 taken with C20, which it does not.
      .check({dlg129::kConcrete, dlg129::kSteel, dlg129::kSteelP}, [](Bm2Vars& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.ICS, std::max(v.ISS, v.JSB))) ierr = 1;
      })
      .grade(dlg129::kSeismicGrade, &Bm2Vars::KDZ, I_(4), "KDZ", seismic_grades()).at(1, 5)
      .note(" 这是ZOQ-BM屏幕交互输入形成的输入数据文件")
      .names_unindented();
}

const FieldTable<Bm2Vars>& fields129_of(int module) {
  static const FieldTable<Bm2Vars> design = fields129(103);
  static const FieldTable<Bm2Vars> check = fields129(104);
  return module == 104 ? check : design;
}

}  // namespace

void GPDLGBM2(DialogContext& c, Bm2Vars& v) {
  const FieldTable<Bm2Vars>& t = fields129_of(c.module);
  if (t.open(c, v)) rectangle_preview(v.IB, v.IH);
  if (c.mode == DialogMode::Fill) return;
  t.read_back(c, v);
  WDialogSelect(129);
  rectangle_preview(v.IB, v.IH);
}

// ------------------------------------------------------------------ steps of 103 and 104

namespace {

// The section as the steps take it: h0 = h - a in mm, and b, h0 and a's as reals.
struct Section {
  int ih0;
  float h0;
  float fb;
  float fab;
};

Section section_of(const Bm2Vars& v) {
  const int ih0 = v.IH - v.IA;
  return {ih0, static_cast<float>(ih0), static_cast<float>(v.IB), static_cast<float>(v.IAB)};
}

// The least ratio of the tension bars (8.5.1): 0.2 % and 45 ft/fy %, the larger; at a
// frame beam end in seismic design (the section of 11.3.1) that of Table 11.3.6-1 at the
// support: 0.40 % and 80 ft/fy % for grade one, 0.30 % and 65 ft/fy % for grade two,
// 0.25 % and 55 ft/fy % for grades three and four.
// Mended: the seismic grades held the tension bars of the beam end to the 0.2 % and
// 45 ft/fy % of 8.5.1 only, short of Table 11.3.6-1 (b 250, h 500, C30, 400 MPa, grade
// one, M 60: As 280.6 kept where 0.40 % asks 500.0 mm²).
float least_ratio(int kdz, float ft, float fy) {
  if (kdz == 1) return std::max(0.004f, 0.80f * ft / fy);
  if (kdz == 2) return std::max(0.003f, 0.65f * ft / fy);
  if (kdz == 3 || kdz == 4) return std::max(0.0025f, 0.55f * ft / fy);
  return std::max(0.45f * ft / fy, 0.002f);
}

// The limits of the compression zone, ξb and αs,max; seismic grades one to three take
// those of 11.3.1 (ξ ≤ 0.25, or 0.35), with the book line that says so.
struct ZoneLimits {
  float xib;
  float alpha_max;
};

ZoneLimits zone_limits(int kdz, const Materials& mat) {
  Unit& book = calc_book();
  float xib = mat.xib;
  float alpha_max = mat.alpha_smax;
  if (kdz == 1) {
    xib = 0.25f;
    alpha_max = 0.21875f;
    book << R"(按照《混凝土结构设计规范》11.3.1条,\ $\xi_{max}=0.25,\ \alpha_{max}=)" << widened(5, 3, alpha_max)
         << R"($\\[9pt])" << endl;
  } else if (kdz == 2 || kdz == 3) {
    xib = 0.35f;
    alpha_max = 0.28875f;
    book << R"(按照《混凝土结构设计规范》11.3.1条,\ $\xi_{max}=0.35,\ \alpha_{max}=)" << widened(5, 3, alpha_max)
         << R"($\\[9pt])" << endl;
  }
  return {xib, alpha_max};
}

// The design with the given compression steel A's, first part: it carries
// M2 = f'y A's (h0 - a's) with the tension steel, the concrete M1 = M - M2, and αs of
// M1 must stay within αs,max. Returns M1 (N·mm) and αs; no value where the section is
// too small (ierr 1, files finished).
struct ConcreteMoment {
  float m1;
  float alphas;
};

std::optional<ConcreteMoment> concrete_moment(const Bm2Vars& v, const Materials& mat, float m, float asb, int& ierr) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const Section sec = section_of(v);
  const float m2 = mat.fyp * asb * (sec.h0 - sec.fab);
  const float m1 = m * 1.0e6f - m2;
  report << " M2=F\"yA\"s(h0-a\"s)=" << widened(4, 0, mat.fyp) << "×" << widened(6, 1, asb) << "×("
         << widened(5, sec.ih0) << "-" << widened(3, v.IAB) << ")=" << widened(7, 2, m2 / 1.0e6f) << "kN·m" << endl;
  book << R"($M_2=f"_yA"_s(h_0-a"_s)=)" << widened(4, 0, mat.fyp) << R"(\times)" << widened(6, 1, asb) << R"(\times()"
       << widened(5, sec.ih0) << "-" << widened(3, v.IAB) << ")=" << widened(9, 2, m2 / 1.0e6f)
       << R"(kN\bullet m$\\[9pt])" << endl;
  // Mended: M1 in single precision printed digits that M - M2 does not give ("900.00-
  // 200000016.00=-199999104.0"); it is printed as the difference of the two.
  const double m1_printed = static_cast<double>(m) - static_cast<double>(m2 / 1.0e6f);
  report << " M1=M-M2=" << widened(9, 2, m) << "-" << widened(9, 2, m2 / 1.0e6f) << "=" << widened(9, 1, m1_printed)
         << "kN·m" << endl;
  book << "$M_1=M-M_2=" << widened(9, 2, m) << "-" << widened(9, 2, m2 / 1.0e6f) << "=" << widened(9, 2, m1_printed)
       << R"(kN\bullet m$\\[9pt])" << endl;

  const float alphas = m1 / (mat.alpha1 * mat.fc * sec.fb * sec.h0 * sec.h0);
  report << " αs=M1/(α1×Fc×b×h0^2)=" << widened(9, 2, m1 / 1.0e6f) << "×10^6/(" << widened(4, 2, mat.alpha1) << "×"
         << widened(4, 1, mat.fc) << "×" << widened(4, v.IB) << "×" << widened(4, sec.ih0)
         << "^2)=" << widened(7, 3, alphas) << endl;
  if (v.ICS <= 50) {
    book << R"($\alpha_s=\frac{M_1}{\alpha_1f_cbh_0^2}=\frac{)" << widened(9, 2, m1 / 1.0e6f)
         << R"(\times10^6}{1\times)" << widened(4, 1, mat.fc) << R"(\times)" << widened(4, v.IB) << R"(\times)"
         << widened(4, sec.ih0) << "^2}=" << widened(7, 3, alphas) << R"($\\[9pt])" << endl;
  } else {
    book << R"($\alpha_s=\frac{M_1}{\alpha_1f_cbh_0^2}=\frac{)" << widened(9, 2, m1 / 1.0e6f) << R"(\times10^6}{)"
         << widened(5, 3, mat.alpha1) << R"(\times)" << widened(4, 1, mat.fc) << R"(\times)" << widened(4, v.IB)
         << R"(\times)" << widened(4, sec.ih0) << "^2}=" << widened(7, 3, alphas) << R"($\\[9pt])" << endl;
  }
  if (alphas > mat.alpha_smax + 0.001f) {
    // Even with the given A's the compression zone passes the balanced depth.
    report << " αs>αs_{max}=" << widened(5, 3, mat.alpha_smax) << endl;
    book << R"($\alpha_s>\alpha_{max}=)" << widened(5, 3, mat.alpha_smax) << R"($\\[9pt])" << endl;
    book << R"($\xi > \xi_b$,\ 梁截面太小、强度低或受压筋少\\[9pt])" << endl;
    report << " ξ>ξb,梁截面太小、强度低或受压筋少" << endl;
    WDialogPutString(dlg::kResult, fixed("ξ>ξb,梁截面太小、强度低或受压筋少", 95));
    WDialogPutString(dlg::kResult2, " ");
    ierr = 1;
    finish_files();
    return std::nullopt;
  }
  return ConcreteMoment{m1, alphas};
}

// The design with the given compression steel A's, second part: x = h0 (1 - √(1 - 2αs))
// within ξb h0, then As by moments about the compression steel where x ≤ 2a's (6.2.14),
// otherwise As = (α1 fc b x + f'y A's) / fy. No value where x passes ξb h0 (files
// finished).
std::optional<float> steel_with_given_bars(const Bm2Vars& v, const Materials& mat, float m, float asb,
                                           ConcreteMoment cm, float xib) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const Section sec = section_of(v);
  float as = 0.0f;
  book << R"($\alpha_s\leq\alpha_{max}=)" << widened(7, 3, mat.alpha_smax) << R"($\\[9pt])" << endl;
  book << R"(配受压筋后,\ $\xi\leq\xi_b$梁可承担弯矩$M=)" << widened(9, 1, m) << R"(kN\bullet m$\\[9pt])" << endl;
  report << " 配受压筋后,ξ≤ξb梁可承担弯矩M=" << widened(9, 1, m) << "kN·m" << endl;
  WDialogPutString(dlg::kResult,
                   squeezed(Line() << "配受压筋后,ξ≤ξb梁可承担弯矩M=" << widened(9, 1, m) << "kN·m", 2));

  // Depth of the compression zone (6.2.10-1); αs ≤ αs,max keeps the root real.
  const float x = sec.h0 * (1.0f - std::sqrt(1.0f - 2.0f * cm.alphas));
  book << R"($x=h_0(1-\sqrt{1-\frac{2[M-f"_yA"_s(h_0-a"_s)]}{\alpha_1f_cbh^2_0}})$\\[9pt])" << endl;
  book << R"(\indent $=)" << widened(4, sec.ih0) << R"(\times(1-\sqrt{1-\frac{2\times[)" << widened(9, 2, m)
       << R"(\times10^6-)" << widened(4, 0, mat.fyp) << R"(\times)" << widened(7, 1, asb) << R"(\times()"
       << widened(4, sec.ih0) << "-" << widened(3, v.IAB) << ")]}{" << widened(5, 3, mat.alpha1) << R"(\times)"
       << widened(4, 1, mat.fc) << R"(\times)" << widened(4, v.IB) << R"(\times)" << widened(4, sec.ih0)
       << R"(^2}})$\\[9pt])" << endl;
  book << R"(\indent $=)" << widened(7, 1, x) << R"(mm$\\[9pt])" << endl;
  report << " x=" << widened(7, 1, x) << "mm" << endl;
  const float xb = xib * sec.h0;
  if (x > xb + 0.1f) {
    report << " x>ξb×h0=" << widened(5, 3, xib) << "×" << widened(4, sec.ih0) << "=" << widened(7, 1, xb)
           << "mm,已知的A\"s偏少！" << endl;
    book << R"($x>\xi_bh_0=)" << widened(5, 3, xib) << R"(\times)" << widened(4, sec.ih0) << "=" << widened(9, 1, xb)
         << R"(mm\ $已知的$A"_s$偏少！\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, squeezed(Line() << "x>ξb×h0=" << widened(5, 3, xib) << "×" << widened(4, sec.ih0)
                                                   << "=" << widened(9, 1, xb) << "mm, 已知的A\"s偏少！",
                                            2));
    book << R"(不满足要求，须增加A"s再算！\\[9pt])" << endl;
    report << " 不满足要求，须增加A\"s再算！" << endl;
    WDialogPutString(dlg::kResult2, fixed("不满足要求，须增加A\"s再算！", 95));
    finish_files();
    return std::nullopt;
  }
  book << R"($x\leq \xi_bh_0=)" << widened(5, 3, xib) << R"(\times)" << widened(4, sec.ih0) << "=" << widened(7, 1, xb)
       << R"(mm\ $)" << endl;
  if (x <= 2.0f * sec.fab) {
    // The compression steel is not reached by its strength: moments about it (6.2.14).
    as = m * 1.0e6f / (mat.fy * (sec.h0 - sec.fab));
    book << R"(且$x\leq 2a"_s$\\[9pt])" << endl;
    // As of a moment far beyond the section, of more than eight digits: as its printed
    // numbers give it.
    const double as_exact = shown(9, 2, m) * 1.0e6 / (shown(4, 0, mat.fy) * (sec.ih0 - v.IAB));
    report << " As=M/[Fy(h0-a\"s)]=" << widened(9, 2, m) << "×10^6/[" << widened(4, 0, mat.fy) << "×("
           << widened(4, sec.ih0) << "-" << widened(3, v.IAB) << ")]=" << widened_exact(7, 1, as, as_exact) << "mm^2"
           << endl;
    book << R"($A_s=\frac{M}{f_y(h_0-a"_s)}=\frac{)" << widened(11, 2, m) << R"(\times10^6}{)" << widened(4, 0, mat.fy)
         << R"(\times()" << widened(4, sec.ih0) << "-" << widened(3, v.IAB) << ")}=" << widened_exact(9, 1, as, as_exact)
         << R"(mm^2$\\[9pt])" << endl;
  } else {
    as = (mat.alpha1 * mat.fc * sec.fb * x + mat.fyp * asb) / mat.fy;
    book << R"(且$x>2a"_s$\\[9pt])" << endl;
    book << R"($A_s=\frac{\alpha_1f_cbx+f"_yA"_s}{f_y}=\frac{)" << widened(5, 3, mat.alpha1) << R"(\times)"
         << widened(4, 1, mat.fc) << R"(\times)" << widened(4, v.IB) << R"(\times)" << widened(7, 2, x) << "+"
         << widened(4, 0, mat.fyp) << R"(\times)" << widened(7, 1, asb) << "}{" << widened(4, 0, mat.fy)
         << "}=" << widened(9, 1, as) << R"(mm^2$\\[9pt])" << endl;
  }
  report << " 双筋梁，混凝土承担弯矩M1=" << widened(9, 1, cm.m1 / 1.0e6f) << " kN-m" << endl;
  WDialogPutString(dlg::kResult,
                   squeezed(Line() << "双筋梁，混凝土承担弯矩M1=" << widened(9, 1, cm.m1 / 1.0e6f) << "kN·m", 2));
  return as;
}

// The design where A's is to be found: the concrete alone carries M where αs ≤ αs,max
// (a singly reinforced section); otherwise it takes αs,max α1 fc b h0² and the
// compression steel the rest (6.2.10). Returns As; A's found comes back in `asb`.
float steel_with_found_bars(const Bm2Vars& v, const Materials& mat, float m, ZoneLimits lim, float& asb) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const Section sec = section_of(v);
  float as = 0.0f;
  const float alphas = m * 1.0e6f / (mat.alpha1 * mat.fc * sec.fb * sec.h0 * sec.h0);
  book << R"(①判断是否需要配受压钢筋：\\[9pt])" << endl;
  book << R"(截面弹塑性抵抗矩系数，$\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}$)" << endl;
  book << R"($=\frac{)" << widened(9, 2, m) << R"(\times10^6}{)" << widened(5, 3, mat.alpha1) << R"(\times)"
       << widened(4, 1, mat.fc) << R"(\times)" << widened(4, v.IB) << R"(\times)" << widened(4, sec.ih0)
       << "^2}=" << widened(8, 3, alphas) << R"($\\[9pt])" << endl;
  if (alphas <= lim.alpha_max) {
    book << R"($\alpha_s\leq \alpha_{s,max}=)" << widened(5, 3, lim.alpha_max) << R"($\\[9pt])" << endl;
    book << R"(单筋截面梁就可承担给定的弯矩\\[9pt])" << endl;
    book << R"(②按单筋梁计算：\\[9pt])" << endl;
    const float xi = 1.0f - std::sqrt(1.0f - 2.0f * alphas);
    book << R"($\xi=1-\sqrt{1-2\times\alpha_s}=)" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
    const float x = xi * sec.h0;
    report << " x=" << widened(7, 2, x) << "mm; αs=" << widened(6, 3, alphas)
           << "; αsmax=" << widened(6, 3, lim.alpha_max) << "; ξb=" << widened(6, 3, lim.xib) << endl;
    as = mat.alpha1 * xi * mat.fc * sec.fb * sec.h0 / mat.fy;
    if (v.ICS <= 50) {
      book << R"($A_s=\alpha_1\xi f_cbh_0/f_y=1\times)" << widened(5, 3, xi);
    } else {
      book << R"($A_s=\alpha_1\xi f_cbh_0/f_y=)" << widened(5, 3, mat.alpha1) << R"(\times)" << widened(5, 3, xi);
    }
    book << R"(\times)" << widened(4, 1, mat.fc) << R"(\times)" << widened(4, v.IB) << R"(\times)"
         << widened(4, sec.ih0) << "/" << widened(5, 0, mat.fy) << "=" << widened(6, 1, as) << R"(mm^2$\\[9pt])"
         << endl;
    WDialogPutString(dlg::kResult, fixed("单筋截面梁就可承担给定的弯矩", 95));
  } else {
    book << R"($\alpha_s>\alpha_{s,max}=)" << widened(5, 3, lim.alpha_max) << R"($，需要配受压钢筋。\\[9pt])" << endl;
    report << " αs=" << widened(6, 3, alphas) << "; αsmax=" << widened(6, 3, lim.alpha_max)
           << "; ξb=" << widened(6, 3, lim.xib) << endl;
    // The concrete takes the largest moment of a singly reinforced section, the
    // compression steel the rest.
    const float m1 = lim.alpha_max * mat.alpha1 * mat.fc * sec.fb * sec.h0 * sec.h0;
    report << " 双筋梁，混凝土承担弯矩M1=αsmax×α1×Fc×b×h0^2=" << widened(9, 1, m1 / 1.0e6f) << " kN-m" << endl;
    WDialogPutString(dlg::kResult,
                     squeezed(Line() << "双筋梁，混凝土承担弯矩 M1=" << widened(9, 1, m1 / 1.0e6f) << "kN·m", 2));
    book << R"(②配置截面的受压和受拉钢筋：\\[9pt])" << endl;
    book << R"(按照《混凝土结构设计规范》式(6.2.10-2)\\[9pt])" << endl;
    const float as1 = mat.alpha1 * lim.xib * mat.fc * sec.fb * sec.h0 / mat.fy;
    report << " 相应单筋截面的受拉纵向钢筋截面积 As1=" << widened(9, 1, as1) << " mm^2" << endl;
    asb = (m * 1.0e6f - m1) / (mat.fyp * (sec.h0 - sec.fab));
    // M, M1 and A"s as printed, of more than eight digits under a large moment: carried in
    // double (M × 10^6 in single precision printed 992188381003776. for 992188352000000).
    const double m_exact = static_cast<double>(m) * 1.0e6;
    const double m1_exact = static_cast<double>(lim.alpha_max) * (v.ICS <= 50 ? 1.0 : shown(5, 3, mat.alpha1)) *
                            shown(4, 1, mat.fc) * sec.fb * sec.h0 * sec.h0;
    const double asb_exact = (m_exact - m1_exact) / (static_cast<double>(mat.fyp) * (sec.h0 - sec.fab));
    report << " A\"s=(M-M1)/[F\"y(h0-a\")]=(" << widened_exact(12, 0, m * 1.0e6f, m_exact) << "-"
           << widened_exact(12, 0, m1, m1_exact) << ")/[" << widened(4, 0, mat.fyp) << "×(" << widened(4, sec.ih0) << "-"
           << widened(3, v.IAB) << ")]=" << widened_exact(7, 1, asb, asb_exact) << "mm^2" << endl;
    book << R"($A"_s=\frac{M-\alpha_{s,max}\alpha_1 f_c bh_0^2}{f"_y(h_0-a")}$\\[9pt])" << endl;
    if (v.ICS <= 50) {
      book << R"(\indent$=\frac{)" << widened(9, 2, m) << R"(\times10^6-)" << widened(5, 3, lim.alpha_max)
           << R"(\times1\times)";
    } else {
      book << R"(\indent$=\frac{)" << widened(9, 2, m) << R"(\times10^6-)" << widened(5, 3, lim.alpha_max)
           << R"(\times)" << widened(5, 3, mat.alpha1) << R"(\times)";
    }
    book << widened(4, 1, mat.fc) << R"(\times)" << widened(4, v.IB) << R"(\times)" << widened(4, sec.ih0) << "^2}{"
         << widened(5, 0, mat.fyp) << R"(\times()" << widened(4, sec.ih0) << "-" << widened(3, v.IAB)
         << ")}=" << widened_exact(6, 1, asb, asb_exact) << R"(mm^2$\\[9pt])" << endl;

    const float as2 = mat.fyp * asb / mat.fy;
    const double as2_exact = static_cast<double>(mat.fyp) * exact_where_long(6, 1, asb, asb_exact) / mat.fy;
    as = as1 + as2;
    book << R"(按照《混凝土结构设计规范》式(6.2.10-1)\\[9pt])" << endl;
    book << R"($A_s=\alpha_1\xi_b bh_0 f_c/f_y+f"_yA"_s/f_y$\\[9pt])" << endl;
    report << " As=α1×ξb×b×h0×Fc/Fy+F\"y×A\"s/Fy" << endl;
    if (v.ICS <= 50) {
      book << R"(\indent$=1\times)" << widened(5, 3, lim.xib);
      report << " =1×" << widened(5, 3, lim.xib);
    } else {
      book << R"(\indent$=)" << widened(5, 3, mat.alpha1) << R"(\times)" << widened(5, 3, lim.xib);
      report << " =" << widened(5, 3, mat.alpha1) << "×" << widened(5, 3, lim.xib);
    }
    book << R"(\times)" << widened(4, v.IB) << R"(\times)" << widened(4, sec.ih0) << R"(\times)"
         << widened(4, 1, mat.fc) << "/" << widened(6, 0, mat.fy) << "+" << widened(4, 0, mat.fyp) << R"(\times)"
         << widened_exact(6, 1, asb, asb_exact) << "/" << widened(4, 0, mat.fy) << R"($\\[9pt])" << endl;
    // Mended: the sum in single precision printed digits that its terms do not give
    // ("6054.0+5512152576.0=5512158720.0"); it is printed as the sum of the two.
    const double as_printed = static_cast<double>(as1) + exact_where_long(6, 1, as2, as2_exact);
    book << R"(\indent$=)" << widened(7, 1, as1) << "+" << widened_exact(6, 1, as2, as2_exact) << "="
         << widened(7, 1, as_printed) << R"(mm^2$\\[9pt])" << endl;
    report << "×" << widened(4, v.IB) << "×" << widened(4, sec.ih0) << "×" << widened(4, 1, mat.fc) << "/"
           << widened(6, 0, mat.fy) << "+" << widened(4, 0, mat.fyp) << "×" << widened_exact(6, 1, asb, asb_exact) << "/"
           << widened(4, 0, mat.fy) << "=" << widened(7, 1, as1) << "+" << widened_exact(6, 1, as2, as2_exact) << "="
           << widened(7, 1, as_printed) << "mm^2" << endl;
    report << " 受压钢筋截面积A’s=" << widened_exact(9, 1, asb, asb_exact) << " mm^2" << endl;
    report << " 双筋截面总受拉钢筋面积 As=" << widened(9, 1, as) << " mm^2" << endl;
  }
  return as;
}

// The check's depth of the compression zone, formula 6.2.10-2, in mm.
float compression_depth(const Bm2Vars& v, const Materials& mat) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fb = static_cast<float>(v.IB);
  float x = (mat.fy * v.XM2 - mat.fyp * v.ASB) / (mat.alpha1 * mat.fc * fb);
  // x as printed, of more than eight digits where the areas are: carried in double.
  const double x_exact = (static_cast<double>(mat.fy) * v.XM2 - static_cast<double>(mat.fyp) * v.ASB) /
                         ((v.ICS <= 50 ? 1.0 : shown(5, 3, mat.alpha1)) * shown(4, 1, mat.fc) * v.IB);
  book << R"(按照《混凝土结构设计规范》式(6.2.10-2)\\[9pt])" << endl;
  book << R"($x=\frac{f_y A_s-f"_y A"_s}{\alpha_1 f_c b}=\frac{)" << widened(5, 0, mat.fy) << R"(\times)"
       << widened(9, 1, v.XM2) << "-" << widened(5, 0, mat.fyp) << R"(\times)" << widened(9, 1, v.ASB);
  report << " x=(fy×As-f\"y×A\"s)/(α1×fc×b)=(" << widened(5, 0, mat.fy) << "×" << widened(9, 1, v.XM2) << "-"
         << widened(5, 0, mat.fyp) << "×" << widened(7, 1, v.ASB);
  if (v.ICS <= 50) {
    book << R"(}{1\times)";
    report << ")/(1×";
  } else {
    book << "}{" << widened(5, 3, mat.alpha1) << R"(\times)";
    report << ")/(" << widened(5, 3, mat.alpha1) << "×";
  }
  book << widened(4, 1, mat.fc) << R"(\times)" << widened(4, v.IB) << "}=" << widened_exact(8, 1, x, x_exact)
       << R"(mm$\\[9pt])" << endl;
  report << widened(4, 1, mat.fc) << "×" << widened(4, v.IB) << ")=" << widened_exact(8, 1, x, x_exact) << "mm" << endl;
  return x;
}

// The check's capacity where x < 2a's: the compression steel does not reach its
// strength, moments about it (6.2.14), with γRE = 0.75 in seismic design. In N·mm; the
// result line in `result1`.
float capacity_about_compression_bars(const Bm2Vars& v, const Materials& mat, float x, bool seismic,
                                      std::string& result1) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const Section sec = section_of(v);
  float mu = 0.0f;
  // The compression steel does not reach its strength: moments about it (6.2.14).
  report << " 算出的x=" << widened(7, 1, x) << "mm, 取x=2a\"=" << widened(7, 2, 2.0f * sec.fab) << "mm" << endl;
  result1 = Line() << "算出的x=" << widened(7, 1, x) << "mm,取x=2a\"=" << widened(7, 1, 2.0f * sec.fab) << "mm";
  book << "算出的$x=" << widened(7, 2, x) << R"(mm,\ $取$x=2a"=)" << widened(7, 1, 2.0f * sec.fab) << R"(mm$\\[9pt])"
       << endl;
  book << R"(按照《混凝土结构设计规范》式(6.2.14)\\[9pt])" << endl;
  if (seismic) {
    mu = mat.fy * v.XM2 * (sec.h0 - sec.fab) / 0.75f;
    report << " 按照《混凝土结构设计规范》式(11.3.1), Mu=FyAs(h0-a\")/0.75" << endl;
    book << R"($M_u=\frac{f_yA_s(h_0-a"_s)}{\gamma_{RE}}=\frac{)" << widened(4, 0, mat.fy) << R"(\times)"
         << widened(7, 1, v.XM2) << R"(\times()" << widened(4, sec.ih0) << "-" << widened(3, v.IAB)
         << ")}{0.75}=" << widened(7, 2, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  } else {
    mu = mat.fy * v.XM2 * (sec.h0 - sec.fab);
    report << " 按照《混凝土结构设计规范》式(6.2.14), Mu=FyAs(h0-a\")" << endl;
    book << R"($M_u=f_yA_s(h_0-a"_s)=)" << widened(4, 0, mat.fy) << R"(\times)" << widened(6, 1, v.XM2) << R"(\times()"
         << widened(4, sec.ih0) << "-" << widened(3, v.IAB) << ")=" << widened(7, 2, mu / 1.0e6f)
         << R"(kN\bullet m$\\[9pt])" << endl;
  }
  return mu;
}

// The check's capacity with x held to ξb h0, formula 6.2.10-1, divided by γRE = 0.75 in
// seismic design (11.1.6). In N·mm; the result line in `result1`. At seismic grades one
// to three x is held to 0.25 h0 or 0.35 h0 (11.3.1, 应): a beam end whose x passes it does
// not meet the clause, which both files and the result line say; `zone_short` is then
// true.
// Mended: the check held x to 0.25 h0 and cited 11.3.1 without saying that the end did
// not meet it (grade one, b 250, h 500, C30, As 2500, A's 1250: x 125.9 > 115.0), and
// named the limit ξb h0 ("取x=ξb×h0=140.0mm" with C20, h0 560, where ξb h0 is 290.1).
float capacity_in_zone(const Bm2Vars& v, const Materials& mat, float x, float xib, std::string& result1,
                       bool& zone_short) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const Section sec = section_of(v);
  const bool seismic = v.KDZ >= 1 && v.KDZ <= 4;
  float mu = 0.0f;
  if (v.KDZ == 1) book << R"(按照《混凝土结构设计规范》11.3.1条,\ $\xi_b=0.25$\\[9pt])" << endl;
  if (v.KDZ == 2 || v.KDZ == 3) book << R"(按照《混凝土结构设计规范》11.3.1条,\ $\xi_b=0.35$\\[9pt])" << endl;
  const float xb = xib * sec.h0;
  if (x <= xb) {
    book << R"($x\leq\xi_bh_b=)" << widened(5, 3, xib) << R"(\times)" << widened(4, sec.ih0)
         << "mm=" << widened(6, 1, xb) << R"(mm$\\[9pt])" << endl;
    report << " x=" << widened(7, 2, x) << " mm; ξ=" << widened(5, 3, x / sec.h0) << endl;
    result1 = Line() << "x=" << widened(7, 2, x) << "mm;ξ=" << widened(5, 3, x / sec.h0);
  } else if (v.KDZ >= 1 && v.KDZ <= 3) {
    const std::string limit = Line() << widened(4, 2, xib) << "h0";
    book << "$x>" << widened(4, 2, xib) << "h_0=" << widened(5, 3, xib) << R"(\times)" << widened(4, sec.ih0)
         << "mm=" << widened(6, 1, xb) << R"(mm$,\ 不满足《混凝土结构设计规范》11.3.1条的要求！\\[9pt])" << endl;
    book << "取$x=" << widened(4, 2, xib) << "h_0=" << widened(7, 1, xb) << R"(mm$\\[9pt])" << endl;
    report << " x=" << widened(7, 1, x) << "mm>" << limit << "=" << widened(5, 3, xib) << "×" << widened(4, sec.ih0)
           << "=" << widened(7, 1, xb) << "mm, 不满足11.3.1条要求！" << endl;
    report << "取x=" << limit << "=" << widened(7, 1, xb) << "mm" << endl;
    result1 = Line() << "算得x=" << widened(7, 1, x) << "mm>" << limit << "=" << widened(7, 1, xb)
                     << "mm,不满足11.3.1条";
    zone_short = true;
    x = xb;
  } else {
    book << R"($x>\xi_bh_b=)" << widened(5, 3, xib) << R"(\times)" << widened(4, sec.ih0) << "mm=" << widened(6, 1, xb)
         << R"(mm$\\[9pt])" << endl;
    book << R"(取$x=\xi_bh_0=)" << widened(7, 1, xb) << R"(mm$\\[9pt])" << endl;
    report << "取x=ξb×h0=" << widened(5, 3, xib) << "×" << widened(4, sec.ih0) << "=" << widened(7, 1, xb) << "mm"
           << endl;
    result1 = Line() << "算得x=" << widened(7, 1, x) << "mm,取x=ξb×h0=" << widened(7, 1, xb) << "mm";
    x = xb;
  }
  // Formula 6.2.10-1.
  mu = mat.alpha1 * mat.fc * sec.fb * x * (sec.h0 - 0.5f * x) + mat.fyp * v.ASB * (sec.h0 - sec.fab);
  book << R"(按照《混凝土结构设计规范》式(6.2.10-1)\\[9pt])" << endl;
  if (seismic) {
    report << " Mu=[α1×Fc×b×x×(h0-x/2)+F\"×A\"s×(h0-a\")]/0.75" << endl;
    report << " =[";
  } else {
    report << " Mu=α1×Fc×b×x×(h0-x/2)+F\"y×A\"s×(h0-a\")" << endl;
    report << " =";
  }
  report << widened(4, 2, mat.alpha1) << "×" << widened(4, 1, mat.fc) << "×" << widened(4, v.IB) << "×"
         << widened(8, 2, x) << "×(" << widened(4, sec.ih0) << "-0.5×" << widened(8, 2, x) << ")+"
         << widened(5, 0, mat.fyp) << "×" << widened(6, 1, v.ASB) << "×(" << widened(4, sec.ih0) << "-"
         << widened(3, v.IAB) << (seismic ? ")]/0.75" : ")") << endl;
  book << R"($M_u=\alpha_1f_cbx(h_0-0.5x)+f"_yA"_s(h_0-a")$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(4, 2, mat.alpha1) << R"(\times)" << widened(4, 1, mat.fc) << R"(\times)"
       << widened(4, v.IB) << R"(\times)" << widened(8, 2, x) << R"(\times()" << widened(4, sec.ih0) << R"(-0.5\times)"
       << widened(8, 2, x) << ")+" << widened(5, 0, mat.fyp) << R"(\times)" << widened(6, 1, v.ASB) << R"(\times()"
       << widened(4, sec.ih0) << "-" << widened(3, v.IAB) << R"()$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(12, 2, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  report << " =" << widened(12, 2, mu / 1.0e6f) << "kN·m" << endl;
  if (seismic) {
    // γRE = 0.75 (11.1.6).
    mu = mu / 0.75f;
    book << R"(抗震设计,\ 由《混凝土结构设计规范》11.1.6条,\ $M_u=M_u/0.75=)" << widened(12, 2, mu / 1.0e6f)
         << R"(kN\bullet m$\\[9pt])" << endl;
    report << " 抗震设计, 由《混凝土结构设计规范》11.1.6条, Mu=Mu/0.75=" << widened(12, 2, mu / 1.0e6f) << "kN·m"
           << endl;
  }
  return mu;
}

// The clauses of the seismic end rules that a design raised to or a check found short
// of, for the result line: "11.3.6", "11.3.7" or both.
std::string end_clauses(bool ratio, bool through) {
  if (ratio && through) return "11.3.6、11.3.7";
  return ratio ? "11.3.6" : "11.3.7";
}

// A frame beam end in seismic design is taken at its hogging end: the top bars As in
// tension, the bottom bars A's in compression. The bottom bars are at least 0.5 (grade
// one) or 0.3 (grades two and three) of the top bars (11.3.6-2), and each face holds at
// least the two through bars of 11.3.7 (2φ14, 2φ12 at grades three and four). The
// design raises As and A's to them with the lines that say so and result 1025; true
// where it raised one.
// Mended: the seismic grades designed the end without these rules (grade one, b 250, h
// 500, C30, 400 MPa, M 400: A's 889.7 for As 2031.7, 0.44; M 60: A's 0 for As 500.0).
bool raised_for_seismic_end(const Bm2Vars& v, float& as, float& asb) {
  const SeismicEndBars e = seismic_end_bars(v.KDZ);
  if (e.through_d == 0) return false;
  Unit& report = brief_report();
  Unit& book = calc_book();
  bool by_ratio = false, by_through = false;
  if (as < e.through_area) {
    report << " As=" << widened(7, 1, as) << "mm^2＜2φ" << widened(2, e.through_d) << "=" << widened(5, 1, e.through_area)
           << "mm^2, 按11.3.7条取As=" << widened(5, 1, e.through_area) << "mm^2" << endl;
    book << "$A_s=" << widened(7, 1, as) << R"(mm^2<2\phi)" << widened(2, e.through_d) << "=" << widened(5, 1, e.through_area)
         << R"(mm^2$,\ 按《混凝土结构设计规范》11.3.7条取$A_s=)" << widened(5, 1, e.through_area) << R"(mm^2$\\[9pt])"
         << endl;
    as = e.through_area;
    by_through = true;
  }
  if (asb < e.bottom_over_top * as) {
    const float least = e.bottom_over_top * as;
    report << " 梁端底面与顶面纵筋之比A\"s/As=" << widened(5, 3, asb / as) << "＜" << widened(3, 1, e.bottom_over_top)
           << ", 按11.3.6条第2款取A\"s=" << widened(3, 1, e.bottom_over_top) << "×" << widened(7, 1, as) << "="
           << widened(7, 1, least) << "mm^2" << endl;
    book << R"(梁端底面($A"_s$)与顶面($A_s$)纵向钢筋之比$A"_s/A_s=)" << widened(5, 3, asb / as) << "<"
         << widened(3, 1, e.bottom_over_top) << R"($,\ 按《混凝土结构设计规范》11.3.6条第2款取$A"_s=)"
         << widened(3, 1, e.bottom_over_top) << R"(\times)" << widened(7, 1, as) << "=" << widened(7, 1, least)
         << R"(mm^2$\\[9pt])" << endl;
    asb = least;
    by_ratio = true;
  }
  if (asb < e.through_area) {
    report << " A\"s=" << widened(7, 1, asb) << "mm^2＜2φ" << widened(2, e.through_d) << "=" << widened(5, 1, e.through_area)
           << "mm^2, 按11.3.7条取A\"s=" << widened(5, 1, e.through_area) << "mm^2" << endl;
    book << R"($A"_s=)" << widened(7, 1, asb) << R"(mm^2<2\phi)" << widened(2, e.through_d) << "="
         << widened(5, 1, e.through_area) << R"(mm^2$,\ 按《混凝土结构设计规范》11.3.7条取$A"_s=)"
         << widened(5, 1, e.through_area) << R"(mm^2$\\[9pt])" << endl;
    asb = e.through_area;
    by_through = true;
  }
  if (!by_ratio && !by_through) return false;
  WDialogPutString(dlg::kResult, fixed("梁端纵筋按抗震构造要求加大(" + end_clauses(by_ratio, by_through) + "条)", 95));
  return true;
}

// The check of a frame beam end in seismic design, taken at its hogging end as the
// design takes it: each rule of 11.3.6-2 and 11.3.7 that the bars do not meet is named in
// both files and in result 1025, which also names 11.3.1 where the depth of the
// compression zone did not meet it (`zone_short`); true where one is not met.
// Mended: the check said nothing of them (grade one, A's 400 for As 2000: 0.20).
bool short_of_seismic_end(const Bm2Vars& v, bool zone_short) {
  const SeismicEndBars e = seismic_end_bars(v.KDZ);
  if (e.through_d == 0) return false;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float as = v.XM2;
  const float asb = v.ASB;
  bool ratio_short = false, through_short = false;
  if (short_of(asb, e.bottom_over_top * as)) {
    report << " 梁端底面与顶面纵筋之比A\"s/As=" << widened(5, 3, asb / as) << "＜" << widened(3, 1, e.bottom_over_top)
           << ", 不满足11.3.6条第2款要求！" << endl;
    book << R"(梁端底面($A"_s$)与顶面($A_s$)纵向钢筋之比$A"_s/A_s=)" << widened(5, 3, asb / as) << "<"
         << widened(3, 1, e.bottom_over_top) << R"($,\ 不满足《混凝土结构设计规范》11.3.6条第2款要求！\\[9pt])" << endl;
    ratio_short = true;
  }
  for (const auto& [area, name, tex] : {std::tuple{as, "As", "A_s"}, std::tuple{asb, "A\"s", R"(A"_s)"}}) {
    if (!short_of(area, e.through_area)) continue;
    report << " " << name << "=" << widened(7, 1, area) << "mm^2＜2φ" << widened(2, e.through_d) << "="
           << widened(5, 1, e.through_area) << "mm^2, 不满足11.3.7条要求！" << endl;
    book << "$" << tex << "=" << widened(7, 1, area) << R"(mm^2<2\phi)" << widened(2, e.through_d) << "="
         << widened(5, 1, e.through_area) << R"(mm^2$,\ 不满足《混凝土结构设计规范》11.3.7条要求！\\[9pt])" << endl;
    through_short = true;
  }
  if (!ratio_short && !through_short) return false;
  if (zone_short) {
    WDialogPutString(dlg::kResult, fixed("梁端受压区高度及纵筋不满足抗震要求(11.3.1、" +
                                             end_clauses(ratio_short, through_short) + "条)",
                                         95));
  } else {
    WDialogPutString(dlg::kResult,
                     fixed("梁端纵筋不满足抗震构造要求(" + end_clauses(ratio_short, through_short) + "条)", 95));
  }
  return true;
}

}  // namespace

// ------------------------------------------------------------------ module 103

void ZOQBM2(const Bm2Vars& v, float& asb, int& ierr) {
  float m = v.XM2;

  Unit& report = brief_report();
  Unit& book = calc_book();
  const Section sec = section_of(v);
  Materials mat = Materials::compressive(v.ICS).bars(v.ISS, v.JSB);

  report << " b=" << widened(5, v.IB) << "; h=" << widened(5, v.IH) << "; h0=" << widened(7, 1, sec.h0)
         << " mm; A\"s=" << widened(7, 1, asb) << "mm^2" << endl;
  TEXHEADR(103, "zoq0103.pdf", "双筋矩形梁正截面设计");
  TEXFIG0101(2, v.IB, v.IH, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, v.IB) << R"(mm,\ h=)" << widened(5, v.IH) << R"(mm,\ a=)" << widened(3, v.IA)
       << R"(mm,\ a"=)" << widened(3, v.IAB) << R"(mm$,\ 混凝土C)" << widened(2, v.ICS) << R"(,\ 受拉纵筋)"
       << widened(3, v.ISS) << R"(MPa\\[9pt])" << endl;
  if (v.KDZ == 5) {
    book << "受压纵筋" << widened(3, v.JSB) << R"(MPa,\ $M=)" << widened(9, 2, m) << R"(kN\bullet m,\ A"_s=)"
         << widened(9, 1, asb) << R"(mm^2$，非抗震设计\\[9pt])" << endl;
    report << " C" << widened(2, v.ICS) << "; α1=" << widened(5, 3, mat.alpha1) << "; Fc=" << widened(5, 1, mat.fc)
           << "; Fy=" << widened(4, 0, mat.fy) << "; F\"y=" << widened(4, 0, mat.fyp)
           << "MPa; 弯矩设计值M=" << widened(9, 2, m) << " kN-m,非抗震设计" << endl;
  } else {
    book << "受压纵筋" << widened(3, v.JSB) << R"(MPa,\ $M=)" << widened(9, 2, m) << R"(kN\bullet m,\ A"_s=)"
         << widened(9, 1, asb) << R"(mm^2$，抗震设计,\ 抗震等级为：)" << widened(1, v.KDZ) << R"(级\\[9pt])" << endl;
    report << " C" << widened(2, v.ICS) << "; α1=" << widened(5, 3, mat.alpha1) << "; Fc=" << widened(5, 1, mat.fc)
           << "; Fy=" << widened(4, 0, mat.fy) << "; F\"y=" << widened(4, 0, mat.fyp)
           << "MPa; 弯矩设计值M=" << widened(9, 2, m) << " kN-m,抗震设计,抗震等级为：" << widened(1, v.KDZ) << "级"
           << endl;
  }
  side_bars_of_the_web(v.IB, sec.h0);
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  if (stopped_below_frame_concrete(v.KDZ, v.ICS, "框架梁")) return;

  const ZoneLimits lim = zone_limits(v.KDZ, mat);
  // In seismic design the moment is taken with γRE = 0.75 (11.1.6).
  if (v.KDZ >= 1 && v.KDZ <= 4) {
    m = 0.75f * m;
    book << R"(抗震设计,\ 由《混凝土结构设计规范》11.1.6条,\ 取$M=0.75M=)" << widened(7, 2, m)
         << R"(kN\bullet m$\\[9pt])" << endl;
  }

  float as = 0.0f;
  if (asb >= 0.01f) {
    const std::optional<ConcreteMoment> cm = concrete_moment(v, mat, m, asb, ierr);
    if (!cm) return;
    const std::optional<float> found = steel_with_given_bars(v, mat, m, asb, *cm, lim.xib);
    if (!found) return;
    as = *found;
  } else {
    as = steel_with_found_bars(v, mat, m, lim, asb);
  }

  // Mended: the tension steel is at least the minimum of clause 8.5.1 (Table 11.3.6-1 in
  // seismic design).
  const float designed = as;
  const float ft = mat.tensile().ft;
  as = raised_to_ratio(as, least_ratio(v.KDZ, ft, mat.fy), ft, mat.fy, v.IB, v.IH, sec.ih0);
  const bool detailed = raised_for_seismic_end(v, as, asb);
  if (v.KDZ >= 1 && v.KDZ <= 4) reminded_of_most_end_steel(as / (sec.fb * sec.h0));
  if (as != designed && !detailed) {
    finish_files();
    return;
  }
  const float rho = 100.0f * as / (sec.fb * sec.h0);
  report << " As=" << widened(7, 1, as) << "mm^2; ρ=" << widened(6, 3, rho) << "%" << endl;
  WDialogPutString(dlg::kResult2, squeezed(Line() << "As=" << widened(7, 1, as) << ";A\"s=" << widened(7, 1, asb)
                                                  << "mm^2;ρ=" << widened(6, 2, rho) << "%",
                                           4));
  finish_files();
}

// ------------------------------------------------------------------ module 104

void ZOQBM2C(const Bm2Vars& v) {
  const float as = v.XM2;  // the tension steel, mm²

  Unit& report = brief_report();
  Unit& book = calc_book();
  const Section sec = section_of(v);
  const Materials mat = Materials::concrete(v.ICS).bars(v.ISS, v.JSB);
  float xib = mat.xib;
  if (v.KDZ == 1) xib = 0.25f;
  if (v.KDZ == 2 || v.KDZ == 3) xib = 0.35f;
  const bool seismic = v.KDZ >= 1 && v.KDZ <= 4;
  // Minimum ratio of clause 8.5.1 (Table 11.3.6-1 in seismic design), as a ratio.
  // Mended: the ratio is that of the whole section b h, as clause 8.5.1 takes it (not of
  // b h0).
  const float rho_min = least_ratio(v.KDZ, mat.ft, mat.fy);
  const float rho = as / (sec.fb * static_cast<float>(v.IH));

  TEXHEADR(104, "zoq0104.pdf", "双筋矩形梁正截面复核");
  TEXFIG0101(2, v.IB, v.IH, 0, 0, 0, 1, 1.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, v.IB) << R"(mm,\ h=)" << widened(5, v.IH) << R"(mm,\ a=)" << widened(3, v.IA)
       << R"(mm,\ a"=)" << widened(3, v.IAB) << R"(mm$,\ 混凝土C)" << widened(2, v.ICS) << R"(,\ 受拉钢筋)"
       << widened(3, v.ISS) << R"(MPa\\[9pt])" << endl;
  if (seismic) {
    book << "受压纵筋" << widened(3, v.JSB) << R"(MPa,\ $A_s=)" << widened(7, 1, as) << R"(mm^2,\ A"_s=)"
         << widened(7, 1, v.ASB) << R"(mm^2$，抗震设计,\ 抗震等级为：)" << widened(1, v.KDZ) << R"(级\\[9pt])" << endl;
    report << " b=" << widened(5, v.IB) << "; h=" << widened(5, v.IH) << "; h0=" << widened(7, 1, sec.h0)
           << "mm,抗震设计,抗震等级为：" << widened(2, v.KDZ) << "级" << endl;
  } else {
    book << "受压纵筋" << widened(3, v.JSB) << R"(MPa,\ $A_s=)" << widened(7, 1, as) << R"(mm^2,\ A"_s=)"
         << widened(7, 1, v.ASB) << R"(mm^2$，非抗震设计\\[9pt])" << endl;
    report << " b=" << widened(5, v.IB) << "; h=" << widened(5, v.IH) << "; h0=" << widened(7, 1, sec.h0)
           << "mm,非抗震设计" << endl;
  }
  report << " C" << widened(2, v.ICS) << "; Fc=" << widened(5, 1, mat.fc) << "; α1=" << widened(5, 3, mat.alpha1)
         << "; Fy=" << widened(4, 0, mat.fy) << "; F\"y=" << widened(4, 0, mat.fyp) << "MPa; As=" << widened(9, 2, as)
         << "; A\"s=" << widened(9, 2, v.ASB) << " mm^2" << endl;
  book << R"(\indent\heiti【解】\songti受压区高度\\[9pt])" << endl;
  const FrameConcreteVerdict c30 = frame_concrete(v.KDZ, v.ICS, "框架梁", FrameConcreteUse::Check);

  // Below the minimum ratio the section counts as plain concrete.
  if (stopped_below_minimum_ratio(rho, rho_min)) {
    if (c30.below) WDialogPutString(dlg::kResult2, fixed(c30.result, 95));
    return;
  }

  const float x = compression_depth(v, mat);
  std::string result1;
  bool zone_short = false;
  const float mu = x < 2.0f * sec.fab ? capacity_about_compression_bars(v, mat, x, seismic, result1)
                                      : capacity_in_zone(v, mat, x, xib, result1, zone_short);

  WDialogPutString(dlg::kResult, squeezed(result1, 2));
  if (seismic) {
    short_of_seismic_end(v, zone_short);
    reminded_of_most_end_steel(as / (sec.fb * sec.h0));
    report << " 抗震设计双筋梁能承担弯矩 Mu=" << widened(12, 2, mu / 1.0e6f) << " kN-m" << endl;
    WDialogPutString(dlg::kResult2, squeezed(Line() << "抗震设计双筋梁能承担弯矩Mu=" << widened(12, 2, mu / 1.0e6f) << "kN·m"
                                                    << (c30.below ? ";" + c30.note : std::string()),
                                             1));
  } else {
    report << " 双筋梁能承担弯矩 Mu=" << widened(12, 2, mu / 1.0e6f) << " kN-m" << endl;
    WDialogPutString(dlg::kResult2,
                     squeezed(Line() << "双筋梁能承担弯矩Mu=" << widened(12, 2, mu / 1.0e6f) << "kN·m", 1));
  }
  finish_files();
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow doubly_row(int code) {
  ModuleRow r;
  r.code = code;
  r.pane_open = 300;
  r.pane_closed = 135;
  InputItem& item = r.item;
  item.dialog = 129;
  item.height = 135;
  item.lock = 1;
  item.fill = fill_hook<Bm2Vars>(code, GPDLGBM2);
  r.preview.pane_height = 135;
  r.preview.draw = [](Shell&) {
    int b = 0, h = 0;
    WDialogGetInteger(dlg129::kB, b);
    WDialogGetInteger(dlg129::kH, h);
    BPUTFIG1(1, 4, b, h, 0);
  };
  Sequence& q = r.seq;
  q.button = dlg129::kCalculate;
  q.order = "R O E F C P";
  q.read = read_hook<Bm2Vars>(code, GPDLGBM2);
  q.figures = {[](Shell& s) {
    const Bm2Vars& v = s.calc_vars<Bm2Vars>();
    BPUTFIG1(1, 4, v.IB, v.IH, 0);
  }};
  return r;
}

}  // namespace

void register_doubly_beams(Registry& r) {
  r.add_dialog(dialog129());

  ModuleRow design = doubly_row(103);
  design.report = "双筋梁正截面设计.OUT";
  design.seq.calc = [](Shell& s) {
    Bm2Vars& v = s.calc_vars<Bm2Vars>();
    ZOQBM2(v, v.ASB, s.ierr);
  };
  r.add(design);

  ModuleRow check = doubly_row(104);
  check.report = "双筋梁正截面复核.OUT";
  check.item.title = "ZOQ-104双筋矩形截面梁正截面承载力复核";
  check.item.edits = {
      {FieldEdit::Text, dlg129::kInputGroup, "纵筋面积(输入)"}, {FieldEdit::Text, dlg129::kMLabel, "As/mm^2"}, {FieldEdit::Blank, dlg129::kAspNote, ""}};
  check.seq.calc = [](Shell& s) {
    const Bm2Vars& v = s.calc_vars<Bm2Vars>();
    ZOQBM2C(v);
  };
  r.add(check);
}

}  // namespace zoq

// Deep flexural members, modules 112 (design) and 113 (check): dialog 107, its dialog
// routine, the preview FIGDB, the two calculations and their registry rows.
#include "beams/deep.h"

#include <cmath>
#include <optional>
#include <string>

#include "beams/stirrups.h"
#include "beams/beam_fields.h"
#include "book/texheader.h"
#include "book/texmembers.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shared/beam_rules.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog 107

// The elevation on the left, four groups of inputs to its right, the results under
// them; the brief report fills the pane below the closed height of 174.
DialogResource dialog107() {
  DialogBuilder d(107, "ZOQ-112深受弯构件正、斜截面配筋计算", 480, 330, dlg107::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 88);

  d.frame(1001, "尺寸/m（输入）", 130, 3, 104).cells({{0, 48}, {1, 44}});
  d.pair(1002, "计算跨度lo", dlg107::kSpan, ControlKind::Real, "0.00");
  d.pair(1004, "截面高h", dlg107::kH, ControlKind::Real, "0.00");
  d.pair(1006, "截面宽b", dlg107::kB, ControlKind::Real, "0.00");
  d.end_frame();

  d.frame(1009, "截面(输入)", 130, 63, 104).cells({{0, 60}});
  d.cell(dlg107::kSection, ControlKind::Menu);
  d.end_frame();

  d.frame(1012, "荷载或钢筋(输入)", 238, 3, 138).cells({{0, 70}, {1, 56}});
  d.pair(dlg107::kMLabel, "M/kN·m", dlg107::kM, ControlKind::Real, "0.0");
  d.pair(dlg107::kVLabel, "V/kN", dlg107::kV, ControlKind::Real, "0.0");
  d.end_frame();

  d.frame(1063, "荷载形式", 238, 49, 138, 44).rows(11, 14).cells({{0, 100}});
  d.cell(dlg107::kConcentrated, ControlKind::CheckBox, "集中荷载为主；");
  d.cells({{0, 80}, {3, 44}});
  d.pair(1018, "集中荷载到支座距离/m", dlg107::kLoadDistance, ControlKind::Real, "0.00");
  d.end_frame();

  d.frame(1013, "强度/MPa(输入)", 380, 3, 95).cells({{0, 36}, {1, 46}});
  d.pair(1016, "混凝土", dlg107::kConcrete, ControlKind::Menu);
  d.pair(1014, "纵筋", dlg107::kSteel, ControlKind::Menu);
  d.pair(dlg107::kDistributionLabel, "分布筋", dlg107::kDistributionSteel, ControlKind::Menu);
  d.end_frame();

  // The result lines, and the buttons in a band beside them on rows of their own.
  d.frame(1024, "输出结果", 5, 98, 470, 66).rows(11, 13).cells({{0, 350, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(dlg107::kShearResult, ControlKind::Result, "等待计算").cell(dlg::kResult3, ControlKind::Result, "等待计算");
  d.beside().rows(11, 16).cells({{5, 50, 13}, {5, 50, 13}});
  d.cell(dlg107::kCalculate, ControlKind::PushButton, "计算").cell(dlg107::kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 105, 13}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();

  d.add(dlg107::kReport, ControlKind::Report, "等待计算", 5, 178, 470, 148);

  for (int id : {dlg107::kSpan, dlg107::kH, dlg107::kB, dlg107::kLoadDistance, dlg107::kM, dlg107::kV}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
  }
  for (int id : {dlg107::kSpan, dlg107::kH, dlg107::kB, dlg107::kLoadDistance}) d.control(id).format = "(f7.2)";
  for (int id : {dlg107::kM, dlg107::kV}) d.control(id).format = "(F7.1)";
  return d.build();
}

namespace {

constexpr std::string_view kSectionList = "跨中支座";

const char* data_file(int module) { return module == 113 ? "zoq-0113.TXT" : "zoq-0112.TXT"; }

void put_line(int field, const std::string& text) { WDialogPutString(field, fixed(text, 95)); }

// fy and the minimum ratio of the longitudinal bars of a deep member, by steel grade.
void longitudinal_steel(int grade, float& fy, float& rho_min) {
  if (grade == 235) {
    fy = 210.0f;
    rho_min = 0.0025f;
  } else if (grade == 300) {
    fy = 270.0f;
    rho_min = 0.0025f;
  } else if (grade == 335) {
    fy = 300.0f;
    rho_min = 0.002f;
  } else if (grade == 400) {
    fy = 360.0f;
    rho_min = 0.002f;
  } else {
    fy = 435.0f;
    rho_min = 0.0015f;
  }
}

}  // namespace

// ------------------------------------------------------------------ dialog routine

namespace {

// A size or distance of dialog 107, in metres: every value is kept in an F9.2 field of
// the input data file, and a wider one could not be read again. A blank field reads
// -999.
void metres(float value, const char* zero, const char* wide, int& ierr) {
  if (value < 0.01f) {
    message_box(zero, "错误！");
    ierr = 1;
  } else if (!fits(9, 2, value)) {
    message_box(wide, "错误！");
    ierr = 1;
  }
}

// M (As in 113) or V: not below zero, kept by F9.2.
void load(float value, const char* negative, const char* wide, const char* name, int& ierr) {
  if (value < 0.0f) {
    message_box(negative, "错误！");
    ierr = 1;
  } else if (!fits(9, 2, value)) {
    message_box(wide, "错误！");
    ierr = 1;
  } else {
    kept_or_refused(2, value, name, ierr);
  }
}

// The section looked at: mid-span (position 1, code 0) or support (2, code 1).
void put_section(int code, int field, std::string_view list) { WDialogPutMenu(field, list, 4, 2, code == 1 ? 2 : 1); }
void get_section(int field, std::string_view, int& code) {
  int position = -999;
  WDialogGetMenu(field, position);
  code = position == 2 ? 1 : 0;
}

void put_real(int field, float value) { WDialogPutReal(field, value, "(F9.2)"); }

// The fields of dialog 107 for 112 (M, V) and 113 (As), in the order they are read
// back; the input data file keeps them as CC,Fy,Fyv,JIZONG,KDZ,ADIS,Lo,Hb,Bb,M,V.
// Without a file the lengths and loads show what the shell holds.
FieldTable<DbmVars> fields107(int module) {
  const bool check = module == 113;
  FieldTable<DbmVars> table = FieldTable<DbmVars>(data_file(module));
  table.real(dlg107::kM, &DbmVars::M, F_(9, 2), check ? "As" : "M", "(F9.2)").at(1, 9)
      .otherwise([](const DbmVars& v) { put_real(dlg107::kM, v.M); })
      .check({dlg107::kM}, [check](DbmVars& v, int& ierr) {
        load(v.M, check ? "深受弯构件纵筋截面积不能小于 0 ！" : "深受弯构件弯矩设计值不能小于 0 ！",
             check ? "深受弯构件纵筋截面积太大 ！" : "深受弯构件弯矩设计值太大 ！", check ? "As" : "M", ierr);
      })
      .real(dlg107::kSpan, &DbmVars::Lo, F_(9, 2), "Lo", "(F9.2)").at(1, 6)
      .otherwise([](const DbmVars& v) { put_real(dlg107::kSpan, v.Lo); })
      .check({dlg107::kSpan}, [](DbmVars& v, int& ierr) { metres(v.Lo, "深受弯构件跨度不能是 0 ！", "深受弯构件跨度太大 ！", ierr); })
      .real(dlg107::kV, &DbmVars::V, F_(9, 2), check ? "a_s" : "V", "(F9.2)").at(1, 10)
      .otherwise([](const DbmVars& v) { put_real(dlg107::kV, v.V); });
  // 113 has no shear: its field is hidden and V is the module's own, calculated as 0;
  // the input data file keeps what it holds in V's place (0 as a first entry saves it).
  //
  // Mended: 113 read V from its hidden field and then set it to 0, so that where the
  // file held another value in V's place (a record with a value too many, named as the
  // dialog opened) the press wrote 0 over it without a word.
  if (check) {
    table.reads([](DbmVars& v) { v.V = 0.0f; });
  } else {
    table.check({dlg107::kV}, [](DbmVars& v, int& ierr) {
      load(v.V, "深受弯构件剪力设计值不能小于 0 ！", "深受弯构件剪力设计值太大 ！", "V", ierr);
    });
  }
  return table.real(dlg107::kH, &DbmVars::Hb, F_(9, 2), "Hb", "(F9.2)").at(1, 7)
      .otherwise([](const DbmVars& v) { put_real(dlg107::kH, v.Hb); })
      .check({dlg107::kH}, [](DbmVars& v, int& ierr) {
        metres(v.Hb, "深受弯构件截面高不能是 0 ！", "深受弯构件截面高太大 ！", ierr);
      })
      .check({dlg107::kH, dlg107::kSpan}, [](DbmVars& v, int& ierr) {
        // A zero height counts as a ratio above 2.0; a negative one (a blank field) does not.
        const bool too_long = v.Hb > 0.0f ? v.Lo / v.Hb > 2.0f : v.Hb == 0.0f && v.Lo > 0.0f;
        if (too_long) {
          message_box("GL/HB.GT.2.0的深受弯构件暂不能计算 ！", "错误！");
          ierr = 1;
        }
      })
      .real(dlg107::kB, &DbmVars::Bb, F_(9, 2), "Bb", "(F9.2)").at(1, 8)
      .otherwise([](const DbmVars& v) { put_real(dlg107::kB, v.Bb); })
      .check({dlg107::kB}, [](DbmVars& v, int& ierr) { metres(v.Bb, "深受弯构件截面宽不能是 0 ！", "深受弯构件截面宽太大 ！", ierr); })
      .real(dlg107::kLoadDistance, &DbmVars::ADIS, F_(9, 2), "ADIS", "(F9.2)").at(1, 5)
      .otherwise([](const DbmVars& v) { put_real(dlg107::kLoadDistance, v.ADIS); })
      .check({dlg107::kLoadDistance}, [](DbmVars& v, int& ierr) {
        if (!fits(9, 2, v.ADIS)) {
          message_box("深受弯构件集中荷载到支座距离太大 ！", "错误！");
          ierr = 1;
        } else if (v.ADIS > 0.0f) {
          kept_or_refused(2, v.ADIS, "a", ierr);
        }
      })
      .grade(dlg107::kConcrete, &DbmVars::CC, I_(2), "CC", concrete_grades()).at(1, 0)
      .informs([](const DbmVars& v) { note_concrete_grade(v.CC); })
      .grade(dlg107::kSteel, &DbmVars::Fy, I_(3), "Fy", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 4}).at(1, 1)
      .check({dlg107::kSteel}, [](DbmVars& v, int& ierr) {
        if (v.Fy == 600) {
          message_box("此功能对600级钢筋暂不能计算！", "提示！");
          ierr = 1;
        }
      })
      // Module 113 has no distribution bars: its list is hidden, read and saved, never
      // refused.
      .grade(dlg107::kDistributionSteel, &DbmVars::Fyv, I_(3), "Fyv", steel_grades()).at(1, 2)
      .check({dlg107::kDistributionSteel}, [check](DbmVars& v, int& ierr) {
        if (!check && v.Fyv == 600) {
          message_box("此功能对600级钢筋暂不能计算！", "提示！");
          ierr = 1;
        }
      })
      .grade(dlg107::kSection, &DbmVars::KDZ, I_(1), "KDZ", Choice<int>{put_section, get_section, kSectionList, 4, 2, 1})
      .at(1, 4)
      .control(dlg107::kConcentrated, &DbmVars::JIZONG, I_(1), "JIZONG",
               [](const DbmVars& v) { put_flag(dlg107::kConcentrated, v.JIZONG); },
               [](DbmVars& v) { WDialogGetCheckBox(dlg107::kConcentrated, v.JIZONG); })
      .at(1, 3)
      .otherwise([](const DbmVars&) { WDialogPutCheckBox(dlg107::kConcentrated, 1); })
      .check({dlg107::kConcentrated, dlg107::kLoadDistance}, [](DbmVars& v, int& ierr) {
        if (v.JIZONG > 0 && v.ADIS < 0.01f) {
          message_box("深受弯构件集中荷载到支座距离不能是 0 ！", "错误！");
          ierr = 1;
        }
      })
      .check({dlg107::kLoadDistance}, [](DbmVars& v, int& ierr) {
        if (!(v.JIZONG > 0 && v.ADIS < 0.01f) && v.ADIS < 0.0f) {
          // A blank field, even where the load is not mainly concentrated.
          message_box("深受弯构件集中荷载到支座距离不能小于 0 ！", "错误！");
          ierr = 1;
        }
      })
      // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
      // and bars of 400 taken with C20, which it does not.
      .check({dlg107::kConcrete, dlg107::kSteel}, [](DbmVars& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.CC, v.Fy)) ierr = 1;
      })
      .check({dlg107::kConcrete, dlg107::kDistributionSteel}, [check](DbmVars& v, int& ierr) {
        if (!check && !concrete_for_bars_accepted(v.CC, v.Fyv)) ierr = 1;
      })
      .note(" 这是ZOQ-DBM屏幕交互输入形成的输入数据文件");
}

const FieldTable<DbmVars>& fields107_of(int module) {
  static const FieldTable<DbmVars> design = fields107(112);
  static const FieldTable<DbmVars> check = fields107(113);
  return module == 113 ? check : design;
}

}  // namespace

void GPDLGDBM(DialogContext& c, DbmVars& v) {
  const FieldTable<DbmVars>& t = fields107_of(c.module);
  if (t.open(c, v)) {
    IGrSelect(3, dlg::kPreview);
    FIGDB(15, v.Lo, v.Hb);
  }
  if (c.mode == DialogMode::Fill) return;
  t.read_back(c, v);
  WDialogSelect(107);
  IGrSelect(3, dlg::kPreview);
  FIGDB(15, v.Lo, v.Hb);
}

// ------------------------------------------------------------------ preview

void FIGDB(int /*kind*/, float /*length*/, float /*height*/) {
  IGrAreaClear();
  WGrTextFont(102, 1, 0.01333, 0.036);
  IGrCharSize(0.05, 0.11);
  IGrColourN(223);
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 1000.0);
  IGrLineWidth(2.0);
  IGrColourN(110);
  // The member, 800 units long, from 200 to 850 high, on two feet 100 wide and high.
  IGrJoin(100.0, 850.0, 900.0, 850.0);
  IGrJoin(900.0, 850.0, 900.0, 100.0);
  IGrJoin(900.0, 100.0, 800.0, 100.0);
  IGrJoin(800.0, 100.0, 800.0, 200.0);
  IGrJoin(800.0, 200.0, 200.0, 200.0);
  IGrJoin(200.0, 200.0, 200.0, 100.0);
  IGrJoin(200.0, 100.0, 100.0, 100.0);
  IGrJoin(100.0, 100.0, 100.0, 850.0);
  IGrColourN(32);
}

// ------------------------------------------------------------------ calculations

namespace {

// A deep member as the calculations take it: the sizes in mm (the dialog keeps them in
// metres), the effective height of the section looked at, and the strengths.
struct DeepSection {
  float a = 0.0f;  // distance of the concentrated load from the support
  float b = 0.0f;
  float h = 0.0f;
  float l0 = 0.0f;
  float h0 = 0.0f;       // 0.8h at a support, 0.9h at mid-span (G.0.2)
  Materials mat;         // fc (ft), ftk, α1, βc of the concrete, ξb and αs,max of the bars
  float fy = 0.0f;       // of the longitudinal bars, by the member's own table
  float rho_min = 0.0f;  // least ratio of the longitudinal bars
};

// The section of the design (`design`: ft is looked up too) or of the check.
DeepSection deep_section(const DbmVars& v, bool design) {
  DeepSection s;
  s.mat = design ? Materials::concrete(v.CC) : Materials::compressive(v.CC);
  s.mat.characteristic().bars(v.Fy);
  longitudinal_steel(v.Fy, s.fy, s.rho_min);
  s.a = v.ADIS * 1000.0f;
  s.b = v.Bb * 1000.0f;
  s.h = v.Hb * 1000.0f;
  s.l0 = v.Lo * 1000.0f;
  s.h0 = v.KDZ == 1 ? 0.8f * s.h : 0.9f * s.h;
  return s;
}

// The brief report's line of the sizes, as the design and the check write it.
void report_sizes(const DbmVars& v, const DeepSection& s) {
  if (v.KDZ == 1) {
    brief_report() << " L0=" << widened(7, 1, s.l0) << "; b=" << widened(7, 1, s.b) << "; h=" << widened(7, 1, s.h)
                   << "; 支座h0=" << widened(7, 1, s.h0) << "mm" << endl;
  } else {
    brief_report() << " L0=" << widened(9, 1, s.l0) << "; b=" << widened(9, 1, s.b) << "; h=" << widened(9, 1, s.h)
                   << "; 跨中h0=" << widened(9, 1, s.h0) << "mm" << endl;
  }
}

// The result fields from `first` on are left blank when a calculation stops.
void blank_results_from(int first) {
  bool on = false;
  for (int field : {dlg::kResult, dlg::kResult2, dlg107::kShearResult, dlg::kResult3}) {
    on = on || field == first;
    if (on) WDialogPutString(field, " ");
  }
}

// Clause G.0.5: no inclined cracks in general under 0.5 ftk b h0, in N.
float crack_free_shear(const DeepSection& s, float h0) {
  const float ftk = s.mat.ftk;
  const float vlim = 0.5f * ftk * s.b * h0;
  calc_book() << R"($0.5f_{tk}bh_0=0.5\times)" << widened(4, 2, ftk) << R"(\times)" << widened(9, 0, s.b) << R"(\times)"
              << widened(9, 0, h0) << "=" << widened(12, 2, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  brief_report() << " 0.5×Ftk×b×h0=0.5×" << widened(4, 2, ftk) << "×" << widened(9, 0, s.b) << "×" << widened(9, 0, h0)
                 << "=" << widened(12, 2, vlim / 1000.0f) << "kN" << endl;
  return vlim;
}

// ------------------------------------------------------------------ steps of module 112

void design_input_lines(const DbmVars& v, const DeepSection& s, float fyh) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fc = s.mat.fc;
  TEXHEADR(112, "zoq0112.pdf", "深受弯构件的设计");
  TEXFIGDB();
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  report_sizes(v, s);
  if (v.KDZ == 1) {
    book << "$l_0=" << widened(7, 0, s.l0) << R"(,\ b=)" << widened(6, 0, s.b) << R"(mm,\ h=)" << widened(6, 0, s.h)
         << R"(mm$,\ 支座$h_0=0.8h=)" << widened(6, 0, s.h0) << R"(mm$\\[9pt])" << endl;
  } else {
    book << "$l_0=" << widened(9, 0, s.l0) << R"(,\ b=)" << widened(9, 0, s.b) << R"(mm,\ h=)" << widened(9, 0, s.h)
         << R"(mm$,\ 跨中$h_{0c}=0.9h=)" << widened(9, 0, s.h0) << R"(mm$\\[9pt])" << endl;
  }
  report << " C" << widened(2, v.CC) << "; Fc=" << widened(5, 1, fc) << "MPa; α1=" << widened(5, 3, s.mat.alpha1)
         << "; Fy=" << widened(4, 0, s.fy) << "MPa; Fyv=" << widened(4, 0, fyh) << "MPa" << endl;
  book << "混凝土C" << widened(2, v.CC) << R"(,\ 纵筋)" << widened(3, v.Fy) << R"(MPa,\ 分布筋)" << widened(3, v.Fyv)
       << R"(MPa,\ $M=)" << widened(8, 1, v.M) << R"(kN\bullet m,\ V=)" << widened(8, 1, v.V) << R"(kN$\\[9pt])"
       << endl;
  const char* load = v.JIZONG >= 1 ? " kN;集中力为主" : " kN;不是集中力为主";
  if (v.JIZONG >= 1) {
    book << "集中力为主,$a=" << widened(9, 0, s.a) << R"(mm$\\[9pt])" << endl;
  } else {
    book << R"(不是集中力为主\\[9pt])" << endl;
  }
  report << " 弯矩设计值M=" << widened(9, 2, v.M) << " kN-m;剪力设计值V=" << widened(9, 2, v.V) << load << endl;
  book << R"($\rho_{min}=)" << widened(7, 4, 100.0f * s.rho_min) << R"(\%$\\[9pt])" << endl;
}

// Section resistance coefficient αs of the flexure, formula 6.2.10-1 with 6.2.10-3.
float alpha_s_of_moment(const DbmVars& v, const DeepSection& s) {
  Unit& book = calc_book();
  const float fc = s.mat.fc;
  const float alpha1 = s.mat.alpha1;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  const float alphas = v.M * 1.0e6f / (alpha1 * fc * s.b * s.h0 * s.h0);
  const std::string factor = v.CC <= 50 ? std::string(R"(1\times)") : Line() << widened(5, 3, alpha1) << R"(\times)";
  book << R"(截面弹塑性抵抗矩系数，$\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}$)" << endl;
  book << R"($=\frac{)" << widened(9, 1, v.M) << R"(\times10^6}{)" << factor << widened(4, 1, fc) << R"(\times)"
       << widened(6, 0, s.b) << R"(\times)" << widened(9, 0, s.h0) << "^2}=" << widened(8, 3, alphas) << R"($\\[9pt])"
       << endl;
  return alphas;
}

// The compression zone must stay within the balanced depth (6.2.10-3); without a real
// root of 1 - 2αs it would pass even the whole effective height. ξ, or none when the
// calculation stopped.
std::optional<float> relative_depth(const DeepSection& s, float alphas) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float xib = s.mat.xib;
  const float alpha_max = s.mat.alpha_smax;
  const float root = 1.0f - 2.0f * alphas;
  const float xi = root >= 0.0f ? 1.0f - std::sqrt(root) : 0.0f;
  if (root < 0.0f || xi > xib) {
    if (root < 0.0f) {
      book << R"($1-2\alpha_s<0$,\ $\xi>\xi_b=)" << widened(5, 3, xib) << R"($,\ 须加大截面\\[9pt])" << endl;
    } else {
      book << R"(相对界限受压区高度，$\xi=1-\sqrt{1-2\alpha_s}=)" << widened(6, 3, xi) << R"(>\xi_b=)"
           << widened(5, 3, xib) << R"($,\ 须加大截面\\[9pt])" << endl;
    }
    report << " αs=" << widened(6, 3, alphas) << "; αsmax=" << widened(6, 3, alpha_max) << "; ξb=" << widened(6, 3, xib)
           << endl;
    report << " ξ＞ξb=" << widened(5, 3, xib) << "; 须加大截面" << endl;
    put_line(dlg::kResult, Line() << "ξ＞ξb=" << widened(5, 3, xib) << "; 须加大截面");
    blank_results_from(dlg::kResult2);
    finish_files();
    return std::nullopt;
  }
  // Mended: ξ within the last printed digit of ξb was printed equal to it beside "<"
  // ("0.518<ξb=0.518"); both take the decimals that tell them apart, and a ξ equal to ξb
  // is said so (≤).
  book << R"(相对界限受压区高度，$\xi=1-\sqrt{1-2\alpha_s}=)" << apart(6, 3, xi, xib) << (xi < xib ? "<" : R"(\leq )")
       << R"(\xi_b=)" << apart(5, 3, xib, xi) << R"($\\[9pt])" << endl;
  put_line(dlg::kResult, Line() << "αs=" << widened(6, 3, alphas) << "; ξ=" << widened(6, 3, xi)
                                << "; αsmax=" << widened(6, 3, alpha_max) << "; ξb=" << widened(6, 3, xib));
  report << " αs=" << widened(6, 3, alphas) << "; ξ=" << widened(5, 3, xi) << "; αsmax=" << widened(6, 3, alpha_max)
         << "; ξb=" << widened(6, 3, xib) << endl;
  return xi;
}

// G.0.2 takes the lever arm z = 0.6 l0 where l0 < h, and αd (h0 - 0.5x) from l0 = h on.
// Mended: a span equal to the height took 0.6 l0 as well (l0 = h = 3000, mid-span, b 300,
// C30, 400 MPa bars, M 1800: z 1800 and As 2777.8 mm² where αd (h0 - 0.5x) = 0.84 ×
// 2430 = 2041.2 gives 2449.5).
bool short_span(const DeepSection& s) { return s.l0 < s.h; }

// The depth x of relative depth ξ taken at least 0.2 h0 (G.0.2), with its lines.
float least_depth(const DeepSection& s, float xi, float x) {
  const float h0 = s.h0;
  if (!(xi < 0.2f)) return x;
  // 0.2 h0 of more than eight digits, as its formula gives it.
  const Field x_min = widened_exact(9, 0, 0.2f * h0, 0.2 * static_cast<double>(h0));
  calc_book() << R"($\xi\leq 0.2$,\ 取$x=0.2h_0=0.2\times)" << widened(9, 0, h0) << "=" << x_min << R"(mm$\\[9pt])"
              << endl;
  brief_report() << " ξ≤0.2, 取x=0.2h0=0.2×" << widened(9, 0, h0) << "=" << x_min << "mm" << endl;
  return 0.2f * h0;
}

// Whether the bars' own compression depth x passes the balanced depth ξb h0 (6.2.10-3):
// beyond it the bars do not reach fy (6.2.8), in the design and in the check alike.
bool beyond_balanced_depth(const DeepSection& s, float x) { return x > s.mat.xib * s.h0; }

// The stop where the bars' own compression zone passes the balanced depth ξb h0 (6.2.10-3),
// or has no real value: the lines in both files and the result, the later results blank.
void bars_too_deep(const DeepSection& s, std::optional<float> x) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float xib = s.mat.xib;
  if (x) {
    const float xi = *x / s.h0;
    const auto [left, right] = told_apart(5, 3, xi, xib);
    book << R"($\xi=x/h_0=)" << left << R"(>\xi_b=)" << right << R"($,\ 须加大截面\\[9pt])" << endl;
    report << " ξ=x/h0=" << left << "＞ξb=" << right << "; 须加大截面" << endl;
  } else {
    book << R"($h_0^2<\frac{2M}{\alpha_d\alpha_1f_cb}$,\ $\xi>\xi_b=)" << widened(5, 3, xib) << R"($,\ 须加大截面\\[9pt])"
         << endl;
    report << " h0^2<2M/(αd×α1×Fc×b), ξ＞ξb=" << widened(5, 3, xib) << "; 须加大截面" << endl;
  }
  put_line(dlg::kResult, Line() << "ξ＞ξb=" << widened(5, 3, xib) << "; 须加大截面");
  blank_results_from(dlg::kResult2);
  finish_files();
}

// Whether the bars' own depth x stays within ξb h0 (6.2.10-3); where it passes, the stop.
bool within_balanced_depth(const DeepSection& s, float x) {
  if (!beyond_balanced_depth(s, x)) return true;
  bars_too_deep(s, x);
  return false;
}

// The depth x of the compression zone of the bars that carry M (G.0.2): x by 6.2,
// α1 fc b x = fy As, and M = fy As z with z = αd (h0 − 0.5x) give α1 fc b x αd (h0 − 0.5x)
// = M, so x = h0 − √(h0² − 2M/(αd α1 fc b)), found with As together. None where it has no
// real value or passes ξb h0: the calculation stopped.
// Mended: x was an ordinary beam's, from αs, whose lever arm is h0 − 0.5x and not αd (h0 −
// 0.5x): the bars' own x was deeper and their z shorter than taken (l0 4.5 m, h 3 m, b 0.3
// m, C30, HRB400, mid-span, M 6254.8 kN·m: x 608.6, z 2060.3 and As 8432.9 mm², whose own
// x 707.7 gives fy As z = 6125 kN·m; the bars that carry it are 8643.5, x 725.3, z 2010.1).
std::optional<float> bars_depth(const DbmVars& v, const DeepSection& s, float alphad) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0 = s.h0;
  const float alpha1 = s.mat.alpha1;
  const float fc = s.mat.fc;
  const float reach = 2.0f * v.M * 1.0e6f / (alphad * alpha1 * fc * s.b);
  const float root = h0 * h0 - reach;
  book << R"(由$\alpha_1f_cbx=f_yA_s$及$M=f_yA_sz=f_yA_s\alpha_d(h_0-0.5x)$联立求受压区高度$x$\\[9pt])" << endl;
  if (root < 0.0f) {
    bars_too_deep(s, std::nullopt);
    return std::nullopt;
  }
  const float x = h0 - std::sqrt(root);
  book << R"($x=h_0-\sqrt{h_0^2-\frac{2M}{\alpha_d\alpha_1f_cb}}=)" << widened(7, 0, h0) << R"(-\sqrt{)" << widened(7, 0, h0)
       << R"(^2-\frac{2\times)" << widened(9, 1, v.M) << R"(\times10^6}{)" << widened(6, 4, alphad) << R"(\times)"
       << widened(5, 3, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(6, 0, s.b)
       << "}}=" << widened(9, 1, x) << R"(mm$\\[9pt])" << endl;
  report << " x=h0-√(h0^2-2M/(αd×α1×Fc×b))=" << widened(9, 1, x) << "mm" << endl;
  if (!within_balanced_depth(s, x)) return std::nullopt;
  return x;
}

// The depth x of the compression zone of the bars that carry M where l0 < h (G.0.2): z is
// 0.6 l0 whatever x, so As = M/(fy z) and x = fy As/(α1 fc b) = M/(α1 fc b z), which 6.2
// holds to ξb h0 as in the longer spans. None where it passes: the calculation stopped.
// Mended: the short span took As = M/(fy 0.6 l0) without the depth of its bars, held to ξb
// by the ξ of an ordinary beam alone, whose lever arm h0 − 0.5x is longer than 0.6 l0 (l0
// 1.6 m, h 2 m, b 0.3 m, C30, HRB400, mid-span, M 4000 kN·m: ξ 0.349 of αs passed and As
// 11574.1 mm² was given, whose x = 971.3 mm passes ξb h0 = 0.518 × 1800 = 932.4 mm).
std::optional<float> short_span_depth(const DbmVars& v, const DeepSection& s, float z) {
  const float alpha1 = s.mat.alpha1;
  const float fc = s.mat.fc;
  const float x = v.M * 1.0e6f / (alpha1 * fc * s.b * z);
  calc_book() << R"(由$\alpha_1f_cbx=f_yA_s$及$A_s=\frac{M}{f_yz}$得受压区高度$x=\frac{M}{\alpha_1f_cbz}=\frac{)"
              << widened(9, 1, v.M) << R"(\times10^6}{)" << widened(5, 3, alpha1) << R"(\times)" << widened(4, 1, fc)
              << R"(\times)" << widened(6, 0, s.b) << R"(\times)" << widened(7, 0, z) << "}=" << widened(9, 1, x)
              << R"(mm$\\[9pt])" << endl;
  brief_report() << " x=M/(α1×Fc×b×z)=" << widened(9, 1, x) << "mm" << endl;
  if (!within_balanced_depth(s, x)) return std::nullopt;
  return x;
}

// The lever arm z of the design (G.0.2), with the x of the bars themselves, held to ξb h0
// and taken at least 0.2 h0: z = 0.6 l0 where l0 < h (x shown only), else αd (h0 − 0.5x).
// None where the calculation stopped.
std::optional<float> design_lever_arm(const DbmVars& v, const DeepSection& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0 = s.h0;
  float x = 0.0f;
  float z = 0.0f;
  if (short_span(s)) {
    z = 0.6f * s.l0;
    book << R"($l_0<h$,\ 则内力臂$z=0.6l_0=0.6\times)" << widened(9, 0, s.l0) << "=" << widened(7, 0, z)
         << R"($\\[9pt])" << endl;
    report << " z=0.6×l0=0.6×" << widened(7, 0, s.l0) << "=" << widened(7, 0, z) << "mm" << endl;
    const std::optional<float> own = short_span_depth(v, s, z);
    if (!own) return std::nullopt;
    x = least_depth(s, *own / h0, *own);
  } else {
    const float alphad = 0.8f + 0.04f * s.l0 / s.h;
    report << " αd=0.8+0.04×l0/h=0.8+0.04×" << widened(9, 0, s.l0) << "/" << widened(9, 0, s.h) << "="
           << widened(6, 4, alphad) << endl;
    book << R"($l_0\geq h$,\ 则$\alpha_d=0.8+0.04l_0/h=0.8+0.04\times)" << widened(9, 0, s.l0) << "/"
         << widened(9, 0, s.h) << "=" << widened(6, 4, alphad) << R"($\\[9pt])" << endl;
    const std::optional<float> own = bars_depth(v, s, alphad);
    if (!own) return std::nullopt;
    x = least_depth(s, *own / h0, *own);
    z = alphad * (h0 - 0.5f * x);
    book << R"(内力臂，$z=\alpha_d(h_0-0.5x)=)" << widened(6, 4, alphad) << R"(\times()" << widened(7, 0, h0)
         << R"(-0.5\times)" << widened(9, 0, x) << ")=" << widened(9, 0, z) << R"(mm$\\[9pt])" << endl;
    report << " z=αd(h0-0.5x)=" << widened(6, 4, alphad) << "×(" << widened(7, 0, h0) << "-0.5×" << widened(9, 0, x)
           << ")=" << widened(9, 0, z) << "mm" << endl;
  }
  report << " z=" << widened(7, 0, z) << "; x=" << widened(9, 1, x) << "mm" << endl;
  return z;
}

// The bottom bars As = M / (fy z) and their ratio on the whole section b h, against the
// least ratio of a deep member (G.0.12).
void bottom_bars(const DbmVars& v, const DeepSection& s, float z) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fy = s.fy;
  const float b = s.b;
  float as = v.M * 1.0e6f / (fy * z);
  // Mended: the ratio was tested on b h0, so that an As between ρmin b h0 and ρmin b h
  // was kept below the least ratio of the whole section (G.0.12, 8.5.1).
  const float rho = as / (b * s.h);
  report << " As=M/(fy×z)=" << widened(9, 2, v.M) << "×10^6/(" << widened(4, 0, fy) << "×" << widened(9, 1, z)
         << ")=" << widened(9, 1, as) << "mm^2" << endl;
  book << R"($A_s=\frac{M}{f_yz}=\frac{)" << widened(7, 0, v.M) << R"(\times10^6}{)" << widened(4, 0, fy) << R"(\times)"
       << widened(9, 1, z) << "}=" << widened(9, 1, as) << R"(mm^2$\\[9pt])" << endl;
  book << R"(检验配筋率，$\rho=\frac{A_s}{bh}=\frac{)" << widened(11, 1, as) << "}{" << widened(6, 0, b)
       << R"(\times)" << widened(9, 0, s.h) << "}=" << widened(5, 3, 100.0f * rho) << R"(\%$\\[9pt])" << endl;
  report << " As=" << widened(11, 1, as) << "mm^2;ρ=As/(b×h)=" << widened(5, 3, 100.0f * rho) << "%" << endl;
  if (rho >= s.rho_min) {
    book << R"($\rho\geq\rho_{min}$\\[9pt])" << endl;
    put_line(dlg::kResult2,
             Line() << "底部纵筋As=" << widened(12, 1, as) << "mm^2;ρ=" << widened(4, 2, 100.0f * rho) << "%");
    return;
  }
  as = s.rho_min * b * s.h;
  // ρmin b h of more than eight digits (a wide beam), as its formula gives it.
  const double as_exact = shown(7, 4, s.rho_min) * b * static_cast<double>(s.h);
  book << R"($\rho<\rho_{min}$取$A_s=\rho_{min}bh=)" << widened(7, 4, s.rho_min) << R"(\times)" << widened(6, 0, b)
       << R"(\times)" << widened(9, 0, s.h) << "=" << widened_exact(11, 1, as, as_exact) << R"(mm^2$\\[9pt])" << endl;
  report << " 取As=" << widened_exact(12, 1, as, as_exact) << "mm^2; ρ=ρmin=" << widened(5, 3, 100.0f * s.rho_min) << "%"
         << endl;
  put_line(dlg::kResult2, Line() << "底部纵筋As取" << widened_exact(12, 1, as, as_exact)
                                 << "mm^2;ρ=ρmin=" << widened(4, 2, 100.0f * s.rho_min) << "%");
}

// The span ratio l0/h of the shear, taken at least 2.
float shear_span_ratio(const DeepSection& s) {
  float r = s.l0 / s.h;
  calc_book() << "$l_0/h=" << widened(9, 0, s.l0) << "/" << widened(9, 0, s.h) << "=" << widened(7, 3, r)
              << R"($\\[9pt])" << endl;
  if (r < 2.0f) {
    r = 2.0f;
    calc_book() << R"($l_0/h<2$,\ 取$l_0/h=2$\\[9pt])" << endl;
  }
  return r;
}

// The section limit [V] of the shear (G.0.3) at the support, h0 = 0.8h, in N, by h0/b.
float shear_limit(const DeepSection& s, float r, float h0) {
  Unit& book = calc_book();
  const float betac = s.mat.betac;
  const float fc = s.mat.fc;
  const float b = s.b;
  const float hwb = h0 / b;
  float vmax = 0.0f;
  if (hwb < 4.0f) {
    vmax = (10.0f + r) * betac * fc * b * h0 / 60.0f;
    book << R"($h_0/b<4$\\[9pt])" << endl;
    book << R"($[V]=\frac{1}{60}(10+l_0/h)\beta_cf_cbh_0=\frac{1}{60}\times(10+)" << widened(4, 2, r) << R"()\times)"
         << widened(4, 2, betac) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(5, 0, b) << R"(\times)"
         << widened(7, 1, h0) << "=" << widened(9, 1, vmax / 1000.0f) << R"(kN$\\[9pt])" << endl;
  } else if (hwb <= 6.0f) {
    vmax = (10.0f - 1.5f * (hwb - 4.0f) + r) * betac * fc * b * h0 / 60.0f;
    book << R"($4\leq h_0/b\leq6$\\[9pt])" << endl;
    book << R"($[V]=\frac{1}{60}[10-1.5(h_0/b-4)+l_0/h]\beta_cf_cbh_0$\\[9pt])" << endl;
    book << R"($=\frac{1}{60}[10-1.5()" << widened(4, 2, hwb) << "-4)+" << widened(4, 2, r) << R"(]\times)"
         << widened(4, 2, betac) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(5, 0, b) << R"(\times)"
         << widened(7, 1, h0) << "=" << widened(9, 1, vmax / 1000.0f) << R"(kN$\\[9pt])" << endl;
  } else {
    vmax = (7.0f + r) * betac * fc * b * h0 / 60.0f;
    book << R"($h_0/b>6$\\[9pt])" << endl;
    book << R"($[V]=\frac{1}{60}(7+l_0/h)\beta_cf_cbh_0$\\[9pt])" << endl;
    book << R"($=\frac{1}{60}\times(7+)" << widened(4, 2, r) << R"()\times)" << widened(4, 2, betac) << R"(\times)"
         << widened(4, 1, fc) << R"(\times)" << widened(9, 0, b) << R"(\times)" << widened(9, 1, h0) << "="
         << widened(12, 1, vmax / 1000.0f) << R"(kN$\\[9pt])" << endl;
  }
  return vmax;
}

// The verdict of the section limit, in result field 1028, which `tail` ends.
void shear_limit_result(const DbmVars& v, float vmax, const char* tail) {
  const char* verdict = v.V * 1000.0f <= vmax ? "梁端剪力满足截面限制条件！" : "梁端剪力不满足截面限制条件！";
  WDialogPutString(dlg107::kShearResult,
                   squeezed(Line() << verdict << "[V]=" << widened(12, 1, vmax / 1000.0f) << "kN" << tail, 2));
}

// The verdict of the section limit, in the book and result field 1028; not met, in the
// brief report too.
// Mended: the brief report printed [V] and left the verdict of a shear beyond it to the
// book and the result (l0 3 m, h 1.5 m, b 400, C30, V 1500: [V] 1372.8 kN).
void shear_limit_verdict(const DbmVars& v, float vmax) {
  const bool met = v.V * 1000.0f <= vmax;
  const char* verdict = met ? "梁端剪力满足截面限制条件！" : "梁端剪力不满足截面限制条件！";
  calc_book() << verdict << "$[V]=" << widened(12, 1, vmax / 1000.0f) << R"(kN$\\[9pt])" << endl;
  if (!met) brief_report() << " " << verdict << "[V]=" << widened(12, 1, vmax / 1000.0f) << "kN" << endl;
  shear_limit_result(v, vmax, "");
}

// The concrete's share Vc of the shear (G.0.4), in N; under a mainly concentrated load
// with λ = 0.25, as l0/h is at most 2 here.
float concrete_shear(const DbmVars& v, const DeepSection& s, float r, float h0) {
  Unit& book = calc_book();
  const float ft = s.mat.ft;
  const float lambda = 0.25f;
  if (v.JIZONG >= 1) {
    book << R"($l_0/h\leq2$,\ 取$\lambda=0.25$\\[9pt])" << endl;
    brief_report() << " L0/h≤2; λ=" << widened(4, 2, lambda) << endl;
  }
  book << R"(混凝土提供的抗力\\[9pt])" << endl;
  if (v.JIZONG >= 1) {
    const float vc = 1.75f * ft * s.b * h0 / (lambda + 1.0f);
    book << R"($V_c=\frac{1.75}{\lambda+1}f_tbh_0=)"
         << R"(\frac{1.75}{)" << widened(4, 2, lambda) << R"(+1}\times)" << widened(4, 2, ft) << R"(\times)"
         << widened(9, 0, s.b) << R"(\times)" << widened(9, 0, h0) << "=" << widened(15, 0, vc) << R"(N$\\[9pt])"
         << endl;
    return vc;
  }
  const float vc = 0.7f * (8.0f - r) * ft * s.b * h0 / 3.0f;
  book << R"($V_c=0.7\frac{(8-l_0/h)}{3}f_tbh_0=)" << widened(15, 0, vc) << R"(N$\\[9pt])" << endl;
  return vc;
}

// The least ratios of the distribution bars of a deep member (Table G.0.12, 不宜小于),
// horizontal ρsh = Ash / (b sv) and vertical ρsv = Asv / (b sh), by the grade of the
// bars: 0.25 % and 0.20 % for HPB300 (and 235), 0.20 % and 0.15 % for HRB335 and HRB400,
// 0.15 % and 0.10 % for HRB500 and above. Note 1 of the table (0.05 % more of vertical
// bars under a concentrated load on the top quarter of a continuous deep beam with l0/h
// above 1.5) has no input here.
struct DistributionLeast {
  float horizontal;
  float vertical;
};
DistributionLeast distribution_least(int grade) {
  if (grade <= 300) return {0.0025f, 0.0020f};
  if (grade < 500) return {0.0020f, 0.0015f};
  return {0.0015f, 0.0010f};
}

// The horizontal distribution bars Ash/sv (G.0.4); the vertical ones take shear only
// where l0/h exceeds 2. Both at least the ratios of Table G.0.12, which the design raises
// them to and prints.
// Mended: the distribution bars were given by the shear alone and the vertical ones not
// at all (l0 3 m, h 3 m, b 800, C30, support, 400 MPa, V 4000: Ash/sv 0.361 where 0.20 %
// of b asks 1.600 mm²/mm, and Asv/sh 1.200 unsaid).
void distribution_bars(const DbmVars& v, const DeepSection& s, float fyh, float r, float h0, float vc) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float vsv = 0.0f;
  book << R"($l_0/h\leq2$,\ 竖向分布钢筋不承担剪力，$V_{sv}=0$\\[9pt])" << endl;
  const float c = (5.0f - r) / 6.0f;
  book << R"(系数$c=\frac{(5.0-l_0/h)}{6}=)" << widened(5, 3, c) << R"($\\[9pt])" << endl;
  const float ash = (v.V * 1000.0f - vc - vsv) / (c * fyh * h0);
  // V and Ash/sv of more than eight digits, as their formulas give them.
  const double v_exact = static_cast<double>(v.V) * 1000.0;
  const double ash_exact = (v_exact - vc - vsv) / (static_cast<double>(c) * fyh * h0);
  book << R"($\frac{A_{sh}}{s_v}=\frac{V-V_c-V_{sv}}{cf_{yh}h_0}=)"
       << R"(\frac{)" << widened_exact(12, 0, v.V * 1000.0f, v_exact) << "-" << widened(15, 0, vc) << "-"
       << widened(9, 0, vsv) << "}{" << widened(5, 3, c) << R"(\times)" << widened(4, 0, fyh) << R"(\times)"
       << widened(9, 0, h0) << "}=" << widened_exact(9, 3, ash, ash_exact) << R"(mm^2/mm$\\[9pt])" << endl;
  WDialogPutString(dlg::kResult3, " ");
  if (ash <= 0.0f) {
    book << R"(计算得$\frac{A_{sh}}{s_v}<0$,\ )" << R"(按规范构造要求配横向分布钢筋。\\[9pt])" << endl;
    report << " 计算得Ash/s<0，按规范构造要求配横向分布钢筋。" << endl;
  } else {
    report << " 计算得Ash/s=" << widened(9, 3, ash) << endl;
    book << "计算得$Ash/s=" << widened(6, 3, ash) << R"(mm^2/mm$\\[9pt])" << endl;
  }
  const DistributionLeast least = distribution_least(v.Fyv);
  const float ash_min = least.horizontal * s.b;
  const float asv_min = least.vertical * s.b;
  // The least areas of a wide beam, of more than eight digits: as their formulas give them.
  const Field ash_min_shown = widened_exact(7, 3, ash_min, shown(6, 4, least.horizontal) * s.b);
  const Field asv_min_shown = widened_exact(7, 3, asv_min, shown(6, 4, least.vertical) * s.b);
  book << R"(按《混凝土结构设计规范》表G.0.12,\ 水平分布钢筋$\rho_{sh,min}=)" << widened(4, 2, 100.0f * least.horizontal)
       << R"(\%$,\ 竖向分布钢筋$\rho_{sv,min}=)" << widened(4, 2, 100.0f * least.vertical) << R"(\%$\\[9pt])" << endl;
  const bool raised = ash < ash_min;
  if (raised) {
    book << R"($\frac{A_{sh}}{s_v}<\rho_{sh,min}b=)" << widened(6, 4, least.horizontal) << R"(\times)" << widened(6, 0, s.b)
         << "=" << ash_min_shown << R"(mm^2/mm$,\ 取$\frac{A_{sh}}{s_v}=)" << ash_min_shown << R"(mm^2/mm$\\[9pt])"
         << endl;
    report << " Ash/sv＜ρsh,min×b=" << widened(6, 4, least.horizontal) << "×" << widened(6, 0, s.b) << "="
           << ash_min_shown << ", 取Ash/sv=" << ash_min_shown << "mm^2/mm" << endl;
  }
  book << R"(竖向分布钢筋$\frac{A_{sv}}{s_h}=\rho_{sv,min}b=)" << widened(6, 4, least.vertical) << R"(\times)"
       << widened(6, 0, s.b) << "=" << asv_min_shown << R"(mm^2/mm$\\[9pt])" << endl;
  report << " 竖向分布钢筋Asv/sh=ρsv,min×b=" << widened(6, 4, least.vertical) << "×" << widened(6, 0, s.b) << "="
         << asv_min_shown << "mm^2/mm" << endl;
  // The bars of the mesh (G.0.10, 应): the design gives their areas only.
  report << " 分布钢筋为双排钢筋网, 直径≥8mm, 间距≤200mm(G.0.10条)" << endl;
  book << R"(深梁应配置双排钢筋网,\ 水平和竖向分布钢筋直径均不应小于8mm,\ 间距不应大于200mm(《混凝土结构设计规范》G.0.10条)\\[9pt])"
       << endl;
  WDialogPutString(dlg::kResult3, squeezed(Line() << (raised ? "构造Ash/sv=" : "计算得Ash/s=")
                                                  << widened(6, 3, raised ? ash_min : ash) << ";构造Asv/sh="
                                                  << widened(6, 3, asv_min) << "mm^2/mm",
                                           2));
}

// The shear of the design at the support: the section limit, the distribution bars and
// the check of 0.5 ftk b h0 (G.0.3 to G.0.5).
void support_shear(const DbmVars& v, const DeepSection& s, float fyh) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float r = shear_span_ratio(s);
  const float h0 = 0.8f * s.h;
  book << R"(截面限制条件,\ 支座截面有效高度$h_0=0.8h=)" << widened(9, 0, h0) << R"(mm$\\[9pt])" << endl;
  const float vmax = shear_limit(s, r, h0);
  report << " 支座h0=" << widened(9, 0, h0) << "; hw/b=" << widened(7, 2, h0 / s.b)
         << " L0/h=" << widened(7, 2, s.l0 / s.h) << "; [V]=" << widened(12, 1, vmax / 1000.0f) << "kN" << endl;
  shear_limit_verdict(v, vmax);
  distribution_bars(v, s, fyh, r, h0, concrete_shear(v, s, r, h0));
  if (v.V * 1000.0f <= crack_free_shear(s, h0)) {
    book << R"($V\leq 0.5f_{tk}bh_0$\\[9pt])" << endl;
    book << R"(满足GB50010-2010第G.0.5条，一般不出现斜裂缝的要求\\[9pt])" << endl;
    report << " V≤0.5×Ftk×b×h0,满足GB50010-2010第G.0.5条一般不出现斜裂缝的要求" << endl;
  } else {
    book << R"($V> 0.5f_{tk}bh_0$\\[9pt])" << endl;
    book << R"(不满足GB50010-2010第G.0.5条，一般不出现斜裂缝的要求\\[9pt])" << endl;
    report << " V>0.5×Ftk×b×h0,不满足GB50010-2010第G.0.5条一般不出现斜裂缝的要求" << endl;
    // Mended: the verdict was in the files alone; result 1028 says it too.
    shear_limit_result(v, vmax, ";V>0.5Ftkbh0,不满足G.0.5条");
  }
}

}  // namespace

// ------------------------------------------------------------------ module 112

void ZOQDBM(const DbmVars& in) {
  const DeepSection s = deep_section(in, true);
  // The horizontal distribution bars are transverse bars: fyh as the stirrups' fyv.
  const float fyh = fyv_of(in.Fyv);
  design_input_lines(in, s, fyh);
  if (!relative_depth(s, alpha_s_of_moment(in, s))) return;
  const std::optional<float> z = design_lever_arm(in, s);
  if (!z) return;
  bottom_bars(in, s, *z);
  support_shear(in, s, fyh);
  finish_files();
}

// ------------------------------------------------------------------ steps of module 113

namespace {

void check_input_lines(const DbmVars& v, const DeepSection& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report_sizes(v, s);
  report << " As=" << widened(8, 1, v.M) << "mm^2; C" << widened(2, v.CC) << "; Fc=" << widened(5, 1, s.mat.fc)
         << "MPa; α1=" << widened(5, 3, s.mat.alpha1) << "; Fy=" << widened(6, 0, s.fy) << "MPa" << endl;
  TEXHEADR(113, "zoq0113.pdf", "深受弯构件的受弯承载力复核");
  TEXFIGDB();
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$l_0=" << widened(7, 0, s.l0) << R"(,\ b=)" << widened(6, 0, s.b) << R"(mm,\ h=)" << widened(6, 0, s.h)
       << R"(mm,\ h_0=)" << widened(6, 0, s.h0) << R"(mm$\\[9pt])" << endl;
  book << "$A_s=" << widened(8, 1, v.M) << R"(mm^2$,\ 混凝土C)" << widened(2, v.CC) << R"(,\ 纵筋)" << widened(3, v.Fy)
       << R"(MPa\\[9pt])" << endl;
  if (v.JIZONG <= 0) {
    book << R"(不是集中力为主\\[9pt])" << endl;
    report << " 不是集中力为主" << endl;
  } else {
    book << "集中力为主,$a=" << widened(9, 0, s.a) << R"(mm$\\[9pt])" << endl;
    report << " 集中力为主,a=" << widened(9, 0, s.a) << " mm" << endl;
  }
  book << R"($\rho_{min}=)" << widened(7, 4, 100.0f * s.rho_min) << R"(\%$\\[9pt])" << endl;
}

// The shear span ratio λ of the failure mode: 0.25 l0/h, or a/h under a mainly
// concentrated load.
float failure_span_ratio(const DbmVars& v, const DeepSection& s) {
  Unit& book = calc_book();
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(判断破坏类型\\[9pt])" << endl;
  if (v.JIZONG <= 0) {
    const float lambda = 0.25f * s.l0 / s.h;
    book << R"(剪跨比：$\lambda=\frac{0.25l_0}{h}=\frac{0.25\times)" << widened(7, 2, v.Lo) << "}{"
         << widened(7, 2, v.Hb) << "}=" << widened(6, 3, lambda) << R"($\\[9pt])" << endl;
    return lambda;
  }
  const float lambda = s.a / s.h;
  // Mended: λ of more than eight digits (a load typed far beyond the span) printed single
  // precision's digits (a 995448.38 m, h 1.00: 995448.375); it is the value of its printed a/h.
  const double exact = shown(7, 2, v.ADIS) / shown(7, 2, v.Hb);
  book << R"(剪跨比：$\lambda=\frac{a}{h}=\frac{)" << widened(7, 2, v.ADIS) << "}{" << widened(7, 2, v.Hb)
       << "}=" << widened_exact(6, 3, lambda, exact) << R"($\\[9pt])" << endl;
  return lambda;
}

// The ratio of the bottom bars against the least ratio; none when the check stopped
// below it.
std::optional<float> checked_ratio(const DbmVars& v, const DeepSection& s) {
  Unit& book = calc_book();
  const float as = v.M;
  // Mended: the least ratio was tested on b h0, so that bars of 0.157 % of b h0 passed
  // the 0.15 % of grade 500 bars with 0.141 % of the whole section b h (G.0.12, 8.5.1).
  const float rho_bh = as / (s.b * s.h);
  book << R"($\rho=\frac{A_s}{bh}=\frac{)" << widened(7, 1, as) << "}{" << widened(6, 0, s.b) << R"(\times)"
       << widened(6, 0, s.h) << "}=" << widened(5, 3, 100.0f * rho_bh) << R"(\%$)" << endl;
  brief_report() << " 最小配筋率验算ρ=As/(b×h)=" << widened(5, 3, 100.0f * rho_bh) << "%" << endl;
  if (rho_bh < s.rho_min) {
    // Mended: the brief report ended on the ratio and left its verdict to the result and
    // the book (b 300, h 3600, As 1000: 0.093 %).
    brief_report() << " ρ<ρmin=" << widened(5, 3, 100.0f * s.rho_min) << "%,不满足最小配筋率要求！" << endl;
    book << R"($\rho<\rho_{min}$不满足最小配筋率要求！\\[9pt])" << endl;
    put_line(dlg::kResult, "ρ<ρmin,不满足最小配筋率要求！");
    blank_results_from(dlg::kResult2);
    finish_files();
    return std::nullopt;
  }
  book << R"($\rho\geq\rho_{min}$满足最小配筋率要求！\\[9pt])" << endl;
  put_line(dlg::kResult, "ρ≥ρmin,满足最小配筋率要求！");
  // The failure mode compares the ratio of the effective section with ρbm.
  const float rho = as / (s.b * s.h0);
  book << R"($\rho=\frac{A_s}{bh_0}=\frac{)" << widened(7, 1, as) << "}{" << widened(6, 0, s.b) << R"(\times)"
       << widened(6, 0, s.h0) << "}=" << widened(5, 3, 100.0f * rho) << R"(\%$)" << endl;
  brief_report() << " As=" << widened(7, 1, as) << "mm^2; ρ=" << widened(5, 3, 100.0f * rho) << "%" << endl;
  return rho;
}

// The check's depth x = fy As / (α1 fc b) and lever arm z (G.0.2): x by 6.2, so held to
// ξb h0 (6.2.10-3) and taken at least 0.2 h0. `held` where the bars' own x passes ξb h0:
// they do not reach fy there (6.2.8), and the capacity is that of the concrete of ξb h0.
struct CheckArm {
  float x = 0.0f;
  float z = 0.0f;
  bool held = false;
};

// Mended: x was never compared with ξb h0, so that bars beyond it were taken at fy in Mu =
// fy As z (l0 2 m, h 1 m, b 0.3 m, C30, HRB400, mid-span, a load 6 m from the support, As
// 8100: ρ 3.000 % < ρbm 4.528 %, x = 679.7 > ξb h0 = 0.518 × 900 = 466.2, Mu 1437 kN·m,
// where α1 fc b ξb h0 z = 14.3 × 300 × 466.2 × 0.88 × (900 − 233.1) gives 1174 kN·m).
CheckArm check_lever_arm(const DbmVars& v, const DeepSection& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fy = s.fy;
  const float fc = s.mat.fc;
  const float alpha1 = s.mat.alpha1;
  const float as = v.M;
  const float h0 = s.h0;
  float x = fy * as / (alpha1 * fc * s.b);
  book << R"($x=\frac{f_yA_s}{\alpha_1f_cb}=\frac{)" << widened(4, 0, fy) << R"(\times)" << widened(8, 1, as) << "}{"
       << widened(5, 3, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(5, 0, s.b)
       << "}=" << widened(6, 1, x) << R"(mm$\\[9pt])" << endl;
  const bool held = beyond_balanced_depth(s, x);
  if (held) {
    const float xb = s.mat.xib * h0;
    const auto [own, limit] = told_apart(6, 1, x, xb);
    book << "$x=" << own << R"(mm>\xi_bh_0=)" << widened(5, 3, s.mat.xib) << R"(\times)" << widened(6, 0, h0) << "="
         << limit << R"(mm$,\ 超筋,\ 取$x=\xi_bh_0$\\[9pt])" << endl;
    report << " x=" << own << "mm>ξb×h0=" << widened(5, 3, s.mat.xib) << "×" << widened(6, 0, h0) << "=" << limit
           << "mm, 超筋, 取x=ξb×h0" << endl;
    x = xb;
  } else if (x < 0.2f * h0) {
    x = 0.2f * h0;
    // 0.2 h0 of more than eight digits, as its formula gives it.
    const Field x_min = widened_exact(9, 0, x, 0.2 * static_cast<double>(h0));
    book << R"($x<0.2h_0=0.2\times)" << widened(8, 0, h0) << "=" << x_min << R"(mm$,\ 取$x=)" << x_min
         << R"(mm$\\[9pt])" << endl;
    report << " ξ≤0.2, 取x=0.2h0=0.2×" << widened(9, 0, h0) << "=" << x_min << "mm" << endl;
  }
  float z = 0.0f;
  if (!short_span(s)) {
    const float alphad = 0.8f + 0.04f * s.l0 / s.h;
    z = alphad * (h0 - 0.5f * x);
    report << " αd=0.8+0.04×l0/h=0.8+0.04×" << widened(9, 0, s.l0) << "/" << widened(9, 0, s.h) << "="
           << widened(6, 4, alphad) << endl;
    book << R"($\alpha_d=0.8+0.04l_0/h=0.8+0.04\times)" << widened(9, 0, s.l0) << "/" << widened(9, 0, s.h) << "="
         << widened(6, 4, alphad) << R"($\\[9pt])" << endl;
    book << R"(内力臂，$z=\alpha_d(h_0-0.5x)=)" << widened(6, 4, alphad) << R"(\times()" << widened(7, 0, h0)
         << R"(-0.5\times)" << widened(9, 0, x) << ")=" << widened(7, 1, z) << R"(mm$\\[9pt])" << endl;
    report << " z=αd(h0-0.5x)=" << widened(6, 4, alphad) << "×(" << widened(7, 0, h0) << "-0.5×" << widened(9, 0, x)
           << ")=" << widened(9, 0, z) << "mm" << endl;
  } else {
    z = 0.6f * s.l0;
    book << R"($l_0<h$,\ 则内力臂$z=0.6l_0=0.6\times)" << widened(6, 0, s.l0) << "=" << widened(7, 0, z)
         << R"($\\[9pt])" << endl;
    report << " z=0.6×l0=0.6×" << widened(7, 0, s.l0) << "=" << widened(7, 0, z) << "mm" << endl;
  }
  WDialogPutString(dlg107::kShearResult, squeezed(Line() << "x=" << widened(6, 0, x) << (held ? "mm(超筋,取ξb×h0)" : "mm")
                                                         << ", 内力臂Z=" << widened(7, 0, z) << "mm",
                                                 2));
  return {x, z, held};
}

// The failure mode by the balanced ratio ρbm = 0.19 λ fc / fy: diagonal compression of
// the web from ρbm on, else bending with Mu = fy As z (G.0.2).
void failure_mode(const DbmVars& v, const DeepSection& s, float lambda, float rho) {
  Unit& book = calc_book();
  const float fy = s.fy;
  const float fc = s.mat.fc;
  const float rho_bm = 0.19f * lambda * fc / fy;
  const bool web = rho >= rho_bm;
  book << (web ? R"($\geq\rho_{bm}=0.19\lambda\frac{f_c}{f_y}=0.19\times)"
               : R"($<\rho_{bm}=0.19\lambda\frac{f_c}{f_y}=0.19\times)")
       << widened(5, 3, lambda) << R"(\frac{)" << widened(4, 1, fc) << "}{" << widened(4, 0, fy)
       << "}=" << widened(5, 3, 100.0f * rho_bm) << R"(\%$\\[9pt])" << endl;
  if (web) {
    book << R"(为深梁腹板斜压破坏\\[9pt])" << endl;
    // Mended: the brief report gave neither the failure mode nor a capacity, where the
    // result and the book said the web fails in diagonal compression (l0 4 m, h 2.5 m,
    // b 250, support, As 2500: ρ 0.500 % ≥ ρbm 0.251 %).
    brief_report() << " ρ=" << widened(5, 3, 100.0f * rho) << "%≥ρbm=" << widened(5, 3, 100.0f * rho_bm)
                   << "%,为深梁腹板斜压破坏" << endl;
    put_line(dlg::kResult2, "为深梁腹板斜压破坏");
    blank_results_from(dlg107::kShearResult);
    return;
  }
  book << R"(故为弯曲破坏\\[9pt])" << endl;
  put_line(dlg::kResult2, "为弯曲破坏");
  const CheckArm arm = check_lever_arm(v, s);
  const float as = v.M;
  if (arm.held) {
    // Over-reinforced: the bars balance the concrete of ξb h0 alone, α1 fc b ξb h0.
    const float alpha1 = s.mat.alpha1;
    const float mu = alpha1 * fc * s.b * arm.x * arm.z;
    book << R"($M_u=\alpha_1f_cb\xi_bh_0z=)" << widened(5, 3, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times)"
         << widened(5, 0, s.b) << R"(\times)" << widened(6, 1, arm.x) << R"(\times)" << widened(7, 1, arm.z) << "="
         << widened(8, 0, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    brief_report() << " Mu=α1×Fc×b×ξb×h0×Z=" << widened(8, 0, mu / 1.0e6f) << "kN·m" << endl;
    WDialogPutString(dlg::kResult3,
                     squeezed(Line() << "Mu=α1×Fc×b×ξb×h0×Z=" << widened(8, 0, mu / 1.0e6f) << "kN·m", 2));
    return;
  }
  const float mu = fy * as * arm.z;
  book << R"($M_u=f_yA_sz=)" << widened(4, 0, fy) << R"(\times)" << widened(8, 1, as) << R"(\times)"
       << widened(7, 1, arm.z) << "=" << widened(8, 0, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  brief_report() << " Mu=Fy×As×Z=" << widened(8, 0, mu / 1.0e6f) << "kN·m" << endl;
  WDialogPutString(dlg::kResult3, squeezed(Line() << "Mu=Fy×As×Z=" << widened(8, 0, mu / 1.0e6f) << "kN·m", 2));
}

}  // namespace

// ------------------------------------------------------------------ module 113

void ZOQDBMC(const DbmVars& in) {
  const DeepSection s = deep_section(in, false);
  check_input_lines(in, s);
  const float lambda = failure_span_ratio(in, s);
  const std::optional<float> rho = checked_ratio(in, s);
  if (!rho) return;
  failure_mode(in, s, lambda, *rho);
  // Clause G.0.5; V is not an input of the check.
  crack_free_shear(s, s.h0);
  finish_files();
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow deep_row(int code) {
  ModuleRow r;
  r.code = code;
  r.pane_open = 330;
  r.pane_closed = 174;
  InputItem& item = r.item;
  item.dialog = 107;
  item.height = 174;
  item.lock = 1;
  item.fill = fill_hook<DbmVars>(code, GPDLGDBM);
  r.preview.pane_height = 174;
  r.preview.draw = [](Shell& s) {
    DbmVars& v = s.fill_vars<DbmVars>();
    WDialogGetReal(dlg107::kH, v.Hb);
    WDialogGetReal(dlg107::kB, v.Bb);
    FIGDB(15, v.Bb, v.Hb);
  };
  Sequence& q = r.seq;
  q.button = dlg107::kCalculate;
  q.order = "R F O M E C P";
  q.read = read_hook<DbmVars>(code, GPDLGDBM);
  q.figures = {[](Shell& s) {
    const DbmVars& v = s.calc_vars<DbmVars>();
    FIGDB(15, v.Lo, v.Hb);
  }};
  q.report_field = dlg107::kReport;
  return r;
}

}  // namespace

void register_deep_beams(Registry& r) {
  r.add_dialog(dialog107());

  ModuleRow design = deep_row(112);
  design.report = "深受弯构件的设计.OUT";
  design.seq.calc = [](Shell& s) {
    const DbmVars& v = s.calc_vars<DbmVars>();
    ZOQDBM(v);
  };
  r.add(design);

  ModuleRow check = deep_row(113);
  check.report = "深受弯构件的复核.OUT";
  check.item.title = "ZOQ-113深受弯构件正截面承载力复核";
  check.item.edits = {{FieldEdit::Text, dlg107::kMLabel, "As(mm^2)"},
                      {FieldEdit::Blank, dlg107::kVLabel, ""},
                      {FieldEdit::Blank, dlg107::kDistributionLabel, ""},
                      {FieldEdit::Hide, dlg107::kV, ""},
                      {FieldEdit::Hide, dlg107::kDistributionSteel, ""}};
  check.seq.calc = [](Shell& s) {
    const DbmVars& v = s.calc_vars<DbmVars>();
    ZOQDBMC(v);
  };
  r.add(check);
}

}  // namespace zoq

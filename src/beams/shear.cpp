// Beam shear, modules 109 (stirrup design), 110 (shear check) and 111 (interface of a
// composite beam): dialog 106, its dialog routine, the three calculations and their
// registry rows.
#include "beams/shear.h"

#include <cmath>
#include <string>

#include "beams/shear_section_limit.h"
#include "beams/stirrups.h"
#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/beam_rules.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog 106

// The section on the left with the load options under it, the section sizes, then the
// strengths and stirrups, then the bent-up bars and V (or s); the results below. The
// brief report fills the pane below the closed height of 145.
DialogResource dialog106() {
  DialogBuilder d(106, "ZOQ-109矩形梁斜截面设计", 430, 300, dlg106::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 105, 60);

  // The load options; module 111 hides the frame and its fields.
  d.add(dlg106::kLoadGroup, ControlKind::GroupBox, "", 5, 67, 105, 42);
  d.add(dlg106::kConcentrated, ControlKind::CheckBox, "集中力为主", 9, 74, 97, 11);
  d.add(dlg106::kLoadDistanceLabel, ControlKind::Label, "集中力距离支座", 9, 87, 58, 10);
  d.add(dlg106::kLoadDistance, ControlKind::Integer, "0", 68, 85, 38, 12);
  d.add(dlg106::kSeismic, ControlKind::CheckBox, "抗震设计", 9, 97, 45, 11);
  d.add(dlg106::kSlender, ControlKind::CheckBox, "跨高比>2.5", 55, 97, 53, 11);

  d.add(1001, ControlKind::GroupBox, "截面尺寸/mm(输入)", 115, 3, 105, 86);
  d.add(1002, ControlKind::Label, "b", 120, 15, 44, 10);
  d.add(dlg106::kB, ControlKind::Integer, "", 174, 13, 42, 12);
  d.add(1005, ControlKind::Label, "h", 120, 29, 44, 10);
  d.add(dlg106::kH, ControlKind::Integer, "", 174, 27, 42, 12);
  d.add(1006, ControlKind::Label, "a", 120, 43, 44, 10);
  d.add(dlg106::kA, ControlKind::Spin, "", 174, 41, 42, 12);
  d.add(dlg106::kTLabel, ControlKind::Label, "T,工形翼缘高度t", 120, 57, 53, 10);
  d.add(dlg106::kT, ControlKind::Integer, "0", 174, 55, 42, 12);
  d.add(1110, ControlKind::Label, "T形t=h'f; 工形t=hf+h'f-a", 120, 72, 96, 10);

  d.add(1009, ControlKind::GroupBox, "强度/MPa(输入)", 224, 3, 100, 58);
  d.add(1010, ControlKind::Label, "混凝土", 229, 15, 36, 10);
  d.add(dlg106::kConcrete, ControlKind::Menu, "", 268, 13, 50, 12);
  d.add(1011, ControlKind::Label, "箍筋", 229, 29, 36, 10);
  d.add(dlg106::kStirrupSteel, ControlKind::Menu, "", 268, 27, 50, 12);
  d.add(dlg106::kBentSteelLabel, ControlKind::Label, "弯起筋", 229, 43, 36, 10);
  d.add(dlg106::kBentSteel, ControlKind::Menu, "", 268, 41, 50, 12);

  d.add(1012, ControlKind::GroupBox, "箍筋(输入)", 224, 63, 100, 44);
  d.add(1014, ControlKind::Label, "φ/mm", 229, 75, 36, 10);
  d.add(dlg106::kStirrupDiameter, ControlKind::Menu, "", 268, 73, 50, 12);
  d.add(1018, ControlKind::Label, "肢数", 229, 89, 36, 10);
  d.add(dlg106::kLegs, ControlKind::Spin, "", 268, 87, 50, 12);

  d.add(dlg106::kBentGroup, ControlKind::GroupBox, "弯起筋(输入)", 328, 3, 97, 58);
  d.add(dlg106::kBentDiameterLabel, ControlKind::Label, "直径/mm", 333, 15, 40, 10);
  d.add(dlg106::kBentDiameter, ControlKind::Menu, "", 375, 13, 44, 12);
  d.add(dlg106::kBentCountLabel, ControlKind::Label, "根数", 333, 29, 40, 10);
  d.add(dlg106::kBentCount, ControlKind::Spin, "", 375, 27, 44, 12);
  d.add(dlg106::kBentAngleLabel, ControlKind::Label, "弯起角/°", 333, 43, 40, 10);
  d.add(dlg106::kBentAngle, ControlKind::Menu, "", 375, 41, 44, 12);

  d.add(dlg106::kInputGroup, ControlKind::GroupBox, "剪力/kN(输入)", 328, 63, 97, 30);
  d.add(dlg106::kV, ControlKind::Real, "0.00", 333, 76, 86, 12);

  d.add(1024, ControlKind::GroupBox, "输出结果", 5, 110, 420, 34);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 10, 119, 300, 11);
  d.add(dlg::kResult2, ControlKind::Result, "等待计算", 10, 131, 300, 11);
  d.add(dlg106::kCalculate, ControlKind::PushButton, "计算", 315, 117, 50, 12);
  d.add(dlg106::kClose, ControlKind::PushButton, "关闭", 370, 117, 50, 12);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 315, 130, 105, 12);
  d.add(dlg106::kReport, ControlKind::Report, "等待计算", 5, 148, 420, 148);

  for (int id : {dlg106::kA, dlg106::kLegs, dlg106::kBentCount, dlg106::kLoadDistance, dlg106::kT, dlg106::kB, dlg106::kH}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  Control& v = d.control(dlg106::kV);
  v.lo = 0.0;
  v.hi = 0.34028e39;
  v.format = "(F10.2)";
  return d.build();
}

// ------------------------------------------------------------------ option lists

void GTCOMBAG(int field, std::string_view /*list*/, int& angle) {
  int position = -999;
  WDialogGetMenu(field, position);
  if (position == 1) angle = 45;
  if (position == 2) angle = 60;
}

void STCOMBAG(int angle, int field, std::string_view list) {
  if (angle <= 45) WDialogPutMenu(field, list, 3, 2, 1);
  if (angle == 60) WDialogPutMenu(field, list, 3, 2, 2);
}

namespace {

const char* data_file(int module) {
  switch (module) {
    case 109: return "zoq-0109.TXT";
    case 110: return "zoq-0110.TXT";
    case 111: return "zoq-0111.TXT";
    default: return nullptr;
  }
}

// Strength of the bent-up bars by grade.
float fyb_of(int grade) {
  if (grade < 240) return 210.0f;
  if (grade < 335) return 270.0f;
  if (grade < 360) return 300.0f;
  return 360.0f;
}

// The shear span ratio λ = a / h0 of a concentrated load, with its book line; the
// value returned is held within 1.5 and 3 (6.3.4).
float limited_lambda(float ldis, int h0, float lambda) {
  const char* limit = lambda < 1.5f ? R"(<1.5$,\ 取$\lambda=1.5$\\[9pt])"
                                    : (lambda > 3.0f ? R"(>3$,\ 取$\lambda=3$\\[9pt])" : R"($\\[9pt])");
  unit(9) << R"($\lambda=\frac{a}{h_0}=\frac{)" << widened(9, 0, ldis) << "}{" << widened(4, h0)
          << "}=" << widened(6, 2, lambda) << limit << endl;
  if (lambda < 1.5f) return 1.5f;
  if (lambda > 3.0f) return 3.0f;
  return lambda;
}

}  // namespace

// ------------------------------------------------------------------ dialog routine

void GPDLGBMV(int mode, int lpath, WorkingPath& path, int module, BmvVars& v, int& JZS, int& ierr) {
  if (const char* name = data_file(module)) PATHANDNAMEF(lpath, name, path);
  long long size = WInfoFileSize(path.text());
  ierr = 0;

  if (mode == 1) {
    BmvVars f = v;
    int legs = JZS;
    int ldis = 0;
    bool from_file = false;
    if (size >= 1) {
      ListReader r = ListReader::from_file(path.text());
      from_file = r.read(f.IB, f.IH, f.IT, f.ICS, f.ISS, f.IA, f.IDG, legs, f.JIZONG, f.KDZ, f.KGB, ldis, f.V);
      if (from_file && !r.read(f.MSS, f.MDG, f.MZS, f.MAG)) {
        f.MSS = 400;
        f.MDG = 20;
        f.MZS = 0;
        f.MAG = 45;
      }
    }
    if (!from_file) {
      // No file, an empty one, or a first line that cannot be read: the defaults, and
      // V (or s) as the shell holds it.
      WDialogPutInteger(dlg106::kB, 250);
      WDialogPutInteger(dlg106::kH, 500);
      WDialogPutMenu(dlg106::kConcrete, kConcreteGradeList, 3, 13, 2);
      WDialogPutMenu(dlg106::kStirrupSteel, kSteelGradeList, 3, 6, 2);
      WDialogPutMenu(dlg106::kBentSteel, kSteelGradeList, 3, 6, 4);
      WDialogPutMenu(dlg106::kStirrupDiameter, kStirrupDiameterList, 3, 7, 1);
      WDialogPutMenu(dlg106::kBentDiameter, kBarDiameterList, 3, 12, 10);
      WDialogPutMenu(dlg106::kBentAngle, kBentAngleList, 3, 2, 1);
      WDialogPutReal(dlg106::kV, v.V, "(F11.2)");
      WDialogPutInteger(dlg106::kLoadDistance, 0);
      WDialogPutInteger(dlg106::kT, 0);
      WDialogPutCheckBox(dlg106::kConcentrated, 0);
      WDialogPutCheckBox(dlg106::kSeismic, 0);
      WDialogPutCheckBox(dlg106::kSlender, 0);
      WDialogPutInteger(dlg106::kA, 40);
      WDialogPutInteger(dlg106::kLegs, 2);
      WDialogPutInteger(dlg106::kBentCount, 0);
      return;
    }
    v = f;
    JZS = legs;
    rectangle_preview(v.IB, v.IH);
    WDialogPutInteger(dlg106::kB, v.IB);
    WDialogPutInteger(dlg106::kH, v.IH);
    STCOMBCT(v.ICS, dlg106::kConcrete, kConcreteGradeList);
    STCOMBGJ(v.ISS, dlg106::kStirrupSteel, kSteelGradeList);
    STCOMBGJ(v.MSS, dlg106::kBentSteel, kSteelGradeList);
    STCOMBGD(v.IDG, dlg106::kStirrupDiameter, kStirrupDiameterList);
    STCOMDIA(v.MDG, dlg106::kBentDiameter, kBarDiameterList);
    STCOMBAG(v.MAG, dlg106::kBentAngle, kBentAngleList);
    WDialogPutReal(dlg106::kV, v.V, "(F11.2)");
    WDialogPutInteger(dlg106::kLoadDistance, ldis);
    if (v.JIZONG == 1) WDialogPutCheckBox(dlg106::kConcentrated, 1);
    if (v.JIZONG == 0) WDialogPutCheckBox(dlg106::kConcentrated, 0);
    if (v.KDZ == 1) WDialogPutCheckBox(dlg106::kSeismic, 1);
    if (v.KDZ == 0) WDialogPutCheckBox(dlg106::kSeismic, 0);
    if (v.KGB == 1) WDialogPutCheckBox(dlg106::kSlender, 1);
    if (v.KGB == 0) WDialogPutCheckBox(dlg106::kSlender, 0);
    WDialogPutInteger(dlg106::kA, v.IA);
    WDialogPutInteger(dlg106::kLegs, JZS);
    WDialogPutInteger(dlg106::kBentCount, v.MZS);
    if (v.IH > 800 && v.IDG < 8) {
      message_box("梁截面高大于800 mm，箍筋直径不得小于 8 mm！", "错误！");
      ierr = 1;
    }
    WDialogPutInteger(dlg106::kT, v.IT);
  } else if (mode == 0) {
    WDialogGetReal(dlg106::kV, v.V);
    if (v.V < 0.0001f) {
      message_box(module == 110 ? "输入的箍筋间距应大于零！" : "输入的剪力设计值应大于零！", "严重错误!");
      ierr = 1;
    } else if (v.V >= 1.0e9f) {
      // The input data file keeps V (or s) in F12.2: a wider value could not be read again.
      message_box(module == 109 ? "输入的剪力设计值太大！" : "输入的箍筋间距太大！", "严重错误!");
      ierr = 1;
    } else {
      kept_or_refused(2, v.V, module == 109 ? "V" : "s", ierr);
    }
    int ldis = 0;
    WDialogGetInteger(dlg106::kLoadDistance, ldis);
    if (ldis < 0) {
      // A blank field reads -999.
      message_box("集中力距离支座不能小于 0 ！", "错误！");
      ierr = 1;
    } else if (ldis > 999999) {
      message_box("集中力距离支座不能大于 999999 mm！", "错误！");
      ierr = 1;
    }
    v.LDIS = static_cast<float>(ldis);
    WDialogGetInteger(dlg106::kB, v.IB);
    if (!size_accepted("b", v.IB, 99999)) ++ierr;
    WDialogGetInteger(dlg106::kH, v.IH);
    if (!size_accepted("h", v.IH, 99999)) ++ierr;
    GTCOMBCT(dlg106::kConcrete, kConcreteGradeList, v.ICS);
    note_concrete_grade(v.ICS);
    GTCOMBGJ(dlg106::kStirrupSteel, kSteelGradeList, v.ISS);
    GTCOMBGJ(dlg106::kBentSteel, kSteelGradeList, v.MSS);
    GTCOMBGD(dlg106::kStirrupDiameter, kStirrupDiameterList, v.IDG);
    GTCOMDIA(dlg106::kBentDiameter, kBarDiameterList, v.MDG);
    GTCOMBAG(dlg106::kBentAngle, kBentAngleList, v.MAG);
    WDialogGetCheckBox(dlg106::kConcentrated, v.JIZONG);
    WDialogGetCheckBox(dlg106::kSeismic, v.KDZ);
    WDialogGetCheckBox(dlg106::kSlender, v.KGB);
    if (v.KDZ != 1 && v.KGB == 1) {
      message_box("跨高比选项只对抗震设计起作用！", "提示！");
      ierr = 1;
    }
    WDialogGetInteger(dlg106::kA, v.IA);
    if (!cover_accepted(v.IA)) {
      ierr = 1;
    } else if (v.IA > 999) {
      message_box("钢筋中心至混凝土近边距离不能大于 999 mm！", "错误！");
      ierr = 1;
    }
    if (!depth_accepted(v.IH, v.IA)) ierr = 1;
    WDialogGetInteger(dlg106::kLegs, JZS);
    if (JZS == 0) {
      if (v.KDZ == 1) {
        message_box("抗震设计时，箍筋肢数不能是 0 ！", "错误");
        ierr = 1;
      } else {
        message_box("箍筋肢数确实是 0 （无箍筋）吗？", "提醒！");
      }
    } else if (JZS < 0) {
      message_box("箍筋肢数不能小于 0 ！", "错误！");
      ierr = 1;
    } else if (JZS > 999) {
      message_box("箍筋肢数不能大于 999 ！", "错误！");
      ierr = 1;
    }
    WDialogGetInteger(dlg106::kBentCount, v.MZS);
    if (v.MZS < 0) {
      message_box("弯起筋根数不能小于 0 ！", "错误！");
      ierr = 1;
    } else if (v.MZS > 99999) {
      message_box("弯起筋根数不能大于 99999 ！", "错误！");
      ierr = 1;
    }
    if (v.KDZ == 1) {
      if (v.MZS > 0) {
        message_box("抗震设计，不能使用弯起筋！", "错误！");
        ierr = 1;
      }
      if (v.JIZONG == 1) {
        message_box("抗震设计，不能再设置集中荷载！", "错误！");
        ierr = 1;
      }
    }
    if (v.IH > 800 && v.IDG < 8) {
      message_box("梁截面高大于800 mm，箍筋直径不得小于 8 mm！", "错误！");
      ierr = 1;
    }
    if (!grade_accepted(v.ICS, v.ISS)) ierr = 1;
    if (!grade_accepted(v.ICS, v.MSS)) ierr = 1;
    if (module == 111) {
      v.IT = 0;
    } else {
      WDialogGetInteger(dlg106::kT, v.IT);
      if (v.IT < 0) {
        message_box("t不得小于 0 ！", "错误！");
        ierr = 1;
      }
    }
    if (v.IT > v.IH) {
      message_box("t不得大于h！", "错误！");
      ierr = 1;
    }

    write_data_file(path, ierr, [&](Unit& file) {
      file << I(5, v.IB) << "," << I(5, v.IH) << "," << I(5, v.IT) << "," << I(5, v.ICS) << "," << I(5, v.ISS) << ","
           << I(3, v.IA) << "," << I(3, v.IDG) << "," << I(3, JZS) << "," << I(3, v.JIZONG) << "," << I(3, v.KDZ) << ","
           << I(3, v.KGB) << "," << I(6, ldis) << "," << F(12, 2, v.V) << endl;
      file << I(5, v.MSS) << "," << I(5, v.MDG) << "," << I(5, v.MZS) << "," << I(5, v.MAG) << endl;
      file << " 这是ZOQ-BMV屏幕交互输入形成的输入数据文件" << endl;
      file << (module == 109 ? " IB,IH,IT,ICS,ISS,IA,IDG,JZS,JIZONG,KDZ,KGB,LDIS,V"
                             : " IB,IH,IT,ICS,ISS,IA,IDG,JZS,JIZONG,KDZ,KGB,LDIS,S")
           << endl;
      file << "MSS,MDG,MZS,MAG ! 弯起筋强度等级，直径，根数，角度" << endl;
    });
    WDialogSelect(106);
    rectangle_preview(v.IB, v.IH);
  }
}

// ------------------------------------------------------------------ module 109

void ZOQBMV(BmvVars& in, int n) {
  const int b = in.IB;
  const int h = in.IH;
  const int t = in.IT;
  const int cs = in.ICS;
  const int iss = in.ISS;
  const int a = in.IA;
  int& idg = in.IDG;  // a thin stirrup of a deep beam is raised to 8 mm
  const int jizong = in.JIZONG;
  const int kdz = in.KDZ;
  const int kgb = in.KGB;
  const int mss = in.MSS;
  const int mdg = in.MDG;
  const int mzs = in.MZS;
  const int mag = in.MAG;
  const float ldis = in.LDIS;
  float& v = in.V;  // kN in, N after the calculation

  Unit& report = unit(8);
  Unit& book = unit(9);
  float asv1 = FASGJ(idg);
  const float fcu = static_cast<float>(cs);
  const float fc = GETFC(fcu);
  const float ft = GETFT(fcu);
  const float alpha1 = alpha1_of(fcu);
  const float betac = betac_of(fcu);
  const float fyv = fyv_of(iss);
  v = v * 1000.0f;
  const float rho_min = 24.0f * ft / fyv;
  const int h0 = h - a;
  const int hw = h0 - t;
  const float bf = static_cast<float>(b);
  const float h0f = static_cast<float>(h0);
  const float fyb = fyb_of(mss);
  const float sin_a = mag > 59 ? 0.866f : 0.707f;
  const bool seismic = kdz == 1;
  const bool concentrated = jizong == 1;
  const Detailing dt = detailing_of(h);

  raise_thin_stirrups(h, idg, asv1);
  report_section(b, h, h0, t, hw, idg);
  report << " C" << widened(2, cs) << "; α1=" << widened(5, 3, alpha1) << "; Fc=" << widened(5, 1, fc)
         << "; 箍筋Fyv=" << widened(6, 0, fyv) << "MPa;剪力设计值V=" << widened(11, 2, v / 1000.0f) << "kN" << endl;
  TEXHEADR(109, "zoq0109.pdf", "矩形梁斜截面设计");
  TEXFIG0101(2, b, h, 0, 0, 0, 1, 0.0f);

  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, b) << R"(mm,\ h=)" << widened(5, h) << R"(mm,\ a=)" << widened(3, a) << R"(mm,\ h_0=)"
       << widened(4, h0) << R"(mm,\ t=)" << widened(3, t) << R"(mm,\ h_w=)" << widened(4, hw) << R"(mm$\\[9pt])"
       << endl;
  book_stirrups(cs, iss, idg, n);
  book << "弯起筋：根数=" << widened(1, mzs) << R"(,\ 直径=)" << widened(2, mdg) << R"(mm;\ 倾斜角度=)"
       << widened(2, mag) << R"(°,\ 强度等级=)" << widened(3, mss) << R"(MPa\\[9pt])" << endl;
  if (concentrated) {
    book << (seismic ? R"(抗震设计,\ 集中力为主,$a=)" : R"(非抗震设计,\ 集中力为主,$a=)") << widened(5, 0, ldis)
         << R"(mm,\ V=)" << widened(12, 2, v / 1000.0f) << R"(kN$\\[9pt])" << endl;
  } else if (!seismic) {
    book << R"(非抗震设计,\ 一般荷载梁,$V=)" << widened(7, 2, v / 1000.0f) << R"(kN$\\[9pt])" << endl;
  } else {
    book << (kgb == 1 ? R"(抗震设计,\ 跨高比大于2.5,\ $V=)" : R"(抗震设计,\ 跨高比不大于2.5,\ $V=)")
         << widened(7, 2, v / 1000.0f) << R"(kN$\\[9pt])" << endl;
  }
  book << R"($\rho_{sv,min}=0.24\frac{f_t}{f_{yv}}=0.24\times\frac{)" << widened(4, 2, ft) << "}{" << widened(4, 0, fyv)
       << "}=" << widened(6, 3, rho_min) << R"(\%$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(①验算截面尺寸\\[9pt])" << endl;

  // Step 1, the section limit (6.3.1; in seismic design 11.3.3 with γRE = 0.85).
  float beta = 0.0f;
  float vlim = 0.0f;
  if (!seismic) {
    beta = DEFVSCALE(b, hw);
    vlim = beta * betac * fc * bf * h0f;
    book << "$" << widened(4, 2, beta) << R"(\beta_cf_cbh_0=)" << widened(4, 2, beta) << R"(\times)"
         << widened(4, 2, betac) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)"
         << widened(4, h0) << "=" << widened(12, 2, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  } else {
    beta = kgb == 1 ? 0.20f : 0.15f;
    vlim = beta * betac * fc * bf * h0f / 0.85f;
    book << "$" << widened(4, 2, beta) << R"(\beta_cf_cbh_0/0.85=)" << widened(4, 2, beta) << R"(\times)"
         << widened(4, 2, betac) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)"
         << widened(4, h0) << "/0.85=" << widened(12, 2, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  }
  report << " hw/b=" << widened(7, 2, static_cast<float>(hw) / bf) << "; [V]=" << widened(9, 1, vlim / 1000.0f) << "kN"
         << endl;

  // Depth factor βh of members without web reinforcement (6.3.3).
  const bool bare = mzs <= 0 && n <= 0;
  float beta_h = 1.0f;
  if (bare && h0 > 800 && h0 < 2000) beta_h = std::pow(800.0f / h0f, 0.25f);
  if (bare && h0 >= 2000) beta_h = 0.795271f;

  if (v > vlim) {
    book << R"($[V]< V$不满足截面限制条件！\\[9pt])" << endl;
    report << "剪力不满足截面限制条件！[V]=" << widened(4, 2, beta) << "βc×Fc×b×h0=" << widened(9, 1, vlim / 1000.0f)
           << "kN" << endl;
    WDialogPutString(dlg::kResult,
                     fixed(Line() << "剪力不满足截面限制条件！[V]=" << widened(9, 1, vlim / 1000.0f) << "kN", 95));
    WDialogPutString(dlg::kResult2, " ");
    finish_files();
    return;
  }
  book << R"($\geq V$满足截面限制条件！\\[9pt])" << endl;
  book << R"(②判别是否需要按计算配箍\\[9pt])" << endl;

  // The share of the bent-up bars, 0.8 fy Asb sin α (6.3.5).
  const float bar_area = 3.1416f * static_cast<float>(mdg * mdg) / 4.0f;
  float vb = 0.0f;
  if (mzs > 0) vb = fyb * static_cast<float>(mzs) * (2.51328f * static_cast<float>(mdg * mdg) / 4.0f) * sin_a;

  // Step 2, the concrete share Vc.
  float lambda = 0.0f;
  float vc = 0.0f;
  if (concentrated) {
    lambda = ldis / h0f;
    report << " λ=a/h0=" << widened(7, 0, ldis) << "/" << widened(4, h0) << "=" << widened(6, 2, lambda) << endl;
    lambda = limited_lambda(ldis, h0, lambda);
    if (!seismic) {
      vc = 1.75f * ft * bf * h0f / (lambda + 1.0f);
      book << R"($\frac{1.75}{\lambda+1.0}f_tbh_0=\frac{1.75}{)" << widened(4, 2, lambda) << R"(+1}\times)"
           << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0) << "="
           << widened(7, 2, vc / 1000.0f) << "$" << endl;
      report << " Vc=1.75Ft×b×h0/(λ+1)=1.75×" << widened(4, 2, ft) << "×" << widened(4, b) << "×" << widened(4, h0)
             << "/(" << widened(4, 2, lambda) << "+1)=" << widened(7, 2, vc / 1000.0f) << "kN" << endl;
    } else {
      vc = 1.05f * ft * bf * h0f / (lambda + 1.0f);
      book << R"($\frac{1.05}{0.85\times(\lambda+1.0)}f_tbh_0=\frac{1.05}{)" << widened(4, 2, lambda) << R"(+1}\times)"
           << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0) << "="
           << widened(7, 2, vc / 1000.0f) << "$" << endl;
      report << " Vc=1.05Ft×b×h0/(λ+1)=1.05" << widened(4, 2, ft) << "×" << widened(4, b) << "×" << widened(4, h0)
             << "/(" << widened(4, 2, lambda) << "+1)=" << widened(7, 2, vc / 1000.0f) << "kN" << endl;
    }
    report << " λ=" << widened(7, 2, lambda) << "; Vc=" << widened(7, 1, vc / 1000.0f)
           << " kN; Vb=" << widened(7, 1, vb / 1000.0f) << "kN" << endl;
  } else {
    if (!seismic) {
      vc = 0.7f * beta_h * ft * bf * h0f;
      if (bare) {
        book << R"($0.7\beta_hf_tbh_0=0.7\times)" << widened(5, 3, beta_h) << R"(\times)" << widened(4, 2, ft)
             << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0) << "=" << widened(7, 2, vc / 1000.0f)
             << "$" << endl;
        report << " Vc=0.7βh×Ft×b×h0=0.7×" << widened(5, 3, beta_h) << "×" << widened(4, 2, ft) << "×" << widened(4, b)
               << "×" << widened(4, h0) << "=" << widened(7, 2, vc / 1000.0f) << "kN" << endl;
      } else {
        book << R"($0.7f_tbh_0=0.7\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)"
             << widened(4, h0) << "=" << widened(7, 2, vc / 1000.0f) << "$" << endl;
        report << " Vc=0.7Ft×b×h0=0.7×" << widened(4, 2, ft) << "×" << widened(4, b) << "×" << widened(4, h0) << "="
               << widened(7, 2, vc / 1000.0f) << "kN" << endl;
      }
    } else {
      vc = 0.42f * beta_h * ft * bf * h0f;
      if (bare) {
        book << R"($V_c=0.42\beta_hf_tbh_0=0.42\times)" << widened(5, 3, beta_h) << R"(\times)" << widened(4, 2, ft)
             << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0) << "=" << widened(7, 2, vc / 1000.0f)
             << "$" << endl;
        report << " Vc=0.42βh×Ft×b×h0=0.42×" << widened(5, 3, beta_h) << "×" << widened(4, 2, ft) << "×"
               << widened(4, b) << "×" << widened(4, h0) << "=" << widened(7, 2, vc / 1000.0f) << "kN" << endl;
      } else {
        book << R"($V_c=0.42f_tbh_0=0.42\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)"
             << widened(4, h0) << "=" << widened(7, 2, vc / 1000.0f) << "$" << endl;
        report << " Vc=0.42Ft×b×h0=0.42×" << widened(4, 2, ft) << "×" << widened(4, b) << "×" << widened(4, h0) << "="
               << widened(7, 2, vc / 1000.0f) << "kN" << endl;
      }
    }
    report << " Vb=" << widened(7, 1, vb / 1000.0f) << "kN" << endl;
  }

  std::string result1;
  if (v > vc) {
    book << R"($<V$需要计算配箍\\[9pt])" << endl;
    report << " 剪力满足截面限制条件！Vsize=" << widened(4, 2, beta) << "βc×Fc×b×h0=" << widened(9, 1, vlim / 1000.0f)
           << "kN" << endl;
    result1 = Line() << "剪力满足截面限制条件！Vsize=" << widened(9, 1, vlim / 1000.0f)
                     << "kN; V＞Vc=" << widened(7, 1, vc / 1000.0f) << "kN";
  } else {
    book << R"($\geq V$按构造配箍筋\\[9pt])" << endl;
    report << " 剪力满足截面限制条件！Vsize=" << widened(9, 1, vlim / 1000.0f)
           << "kN; V≤Vc=" << widened(7, 1, vc / 1000.0f) << "kN" << endl;
    result1 = Line() << "剪力满足截面限制条件！Vsize=" << widened(9, 1, vlim / 1000.0f)
                     << "kN; V≤Vc=" << widened(7, 1, vc / 1000.0f) << "kN";
  }
  WDialogPutString(dlg::kResult, squeezed(result1, 2));

  if (mzs > 0) {
    book << R"($V_b=0.8f_{yv}A_{sb}sin\alpha=0.8\times)" << widened(4, 0, fyb) << R"(\times)" << widened(1, mzs)
         << R"(\times)" << widened(6, 1, bar_area) << R"(\times)" << widened(5, 3, sin_a) << "="
         << widened(7, 2, vb / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << widened(2, mzs) << "根弯起筋; 直径=" << widened(2, mdg)
           << "mm; Asb=" << widened(9, 1, static_cast<float>(mzs) * bar_area)
           << "mm^2; 弯起筋Fyv=" << widened(6, 0, fyb) << "MPa; 弯起角度=" << widened(2, mag) << "°" << endl;
  }

  // Detailing alone where the concrete (with the bent bars) carries V. The test takes
  // the Vc of step 2, which in seismic design is the 0.42 ft b h0 of formula 11.3.4.
  if (v <= vc) {
    if (concentrated) {
      report << " V≤Vc,按构造配箍[箍筋最小直径=" << widened(2, dt.dmin) << "mm;最大间距=" << widened(4, 0, dt.smax_low)
             << " mm]" << endl;
      WDialogPutString(dlg::kResult2, fixed(Line() << "V≤Vc,按构造配箍[箍筋最小直径=" << widened(2, dt.dmin)
                                                   << "mm;最大间距=" << widened(4, 0, dt.smax_low) << " mm]",
                                            95));
    } else {
      book << "③按构造配箍[箍筋最小直径d=" << widened(2, dt.dmin) << "mm; 最大间距s=" << widened(4, 0, dt.smax_low)
           << R"(mm]\\[9pt])" << endl;
      report << " V≤Vc,按构造配箍[箍筋最小直径=" << widened(2, dt.dmin) << "mm;最大间距=" << widened(4, 0, dt.smax_low)
             << "mm]" << endl;
      WDialogPutString(dlg::kResult2, fixed(Line() << "V≤Vc,按构造配箍[箍筋最小直径=" << widened(2, dt.dmin)
                                                   << "mm;最大间距=" << widened(4, 0, dt.smax_low) << "mm]",
                                            95));
    }
    finish_files();
    return;
  }

  // Step 3, stirrups by calculation: 6.3.4-2, or 11.3.4 in seismic design.
  book << R"(③按计算配箍\\[9pt])" << endl;
  float asv_s = 0.0f;
  if (!seismic) {
    book << R"(按照《混凝土结构设计规范》式(6.3.4-2)\\[9pt])" << endl;
    if (concentrated) {
      vc = 1.75f * ft * bf * h0f / (lambda + 1.0f);
      book << R"($V_c=\frac{1.75}{\lambda+1.0}f_tbh_0=\frac{1.75}{)" << widened(4, 2, lambda) << R"(+1}\times)"
           << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0) << "="
           << widened(7, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    } else {
      vc = 0.7f * ft * bf * h0f;
      book << R"($V_c=0.7f_tbh_0=0.7\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)"
           << widened(4, h0) << "=" << widened(7, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    }
    asv_s = (v - vc - vb) / (fyv * h0f);
    book << R"($\frac{A_{sv}}{s}=\frac{V-V_c-V_b}{f_{yv}h_0}=$)" << endl;
    book << R"($\frac{()" << widened(11, 2, v / 1000.0f) << "-" << widened(7, 2, vc / 1000.0f) << "-"
         << widened(7, 2, vb / 1000.0f) << R"()\times10^3}{)" << widened(4, 0, fyv) << R"(\times)" << widened(4, h0)
         << "}=" << widened(6, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
    report << " Asv/s=(V-Vc-Vb)/(Fyv×h0)=(" << widened(11, 2, v / 1000.0f) << "-" << widened(7, 2, vc / 1000.0f) << "-"
           << widened(7, 2, vb / 1000.0f) << ")×10^3/(" << widened(4, 0, fyv) << "×" << widened(4, h0)
           << ")=" << widened(6, 3, asv_s) << "mm^2/mm" << endl;
  } else {
    book << R"(按照《混凝土结构设计规范》式(11.3.4)\\[9pt])" << endl;
    if (concentrated) {
      vc = 1.05f * ft * bf * h0f / (lambda + 1.0f);
      book << R"($V_c=\frac{1.05}{0.85\times(\lambda+1.0)}f_tbh_0=\frac{1.05}{)" << widened(4, 2, lambda)
           << R"(+1}\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0)
           << "=" << widened(7, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    } else {
      vc = 0.42f * ft * bf * h0f;
      book << R"($V_c=0.42f_tbh_0=0.42\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)"
           << widened(4, h0) << "=" << widened(7, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
    }
    asv_s = (0.85f * v - vc) / (fyv * h0f);
    book << R"($\frac{A_{sv}}{s}=\frac{\gamma_{RE}V-V_c}{f_{yv}h_0}=$)" << endl;
    book << R"($\frac{(0.85\times)" << widened(7, 2, v / 1000.0f) << "-" << widened(6, 2, vc / 1000.0f)
         << R"()\times10^3}{)" << widened(4, 0, fyv) << R"(\times)" << widened(4, h0) << "}=" << widened(6, 3, asv_s)
         << R"(mm^2/mm$\\[9pt])" << endl;
    report << " Asv/s=(γRE×V-Vc)/(Fyv×h0)=(0.85×" << widened(7, 2, v / 1000.0f) << "-" << widened(7, 2, vc / 1000.0f)
           << ")×10^3/(" << widened(4, 0, fyv) << "×" << widened(4, h0) << ")=" << widened(6, 3, asv_s) << "mm^2/mm"
           << endl;
  }
  if (asv_s < 0.0f) {
    book << R"(按构造配箍\\[9pt])" << endl;
    report << " 算出的Asv/s<0,按构造配箍筋" << endl;
    WDialogPutString(dlg::kResult2, fixed("算出的Asv/s<0,按构造配箍筋", 95));
    finish_files();
    return;
  }
  // Stirrups are needed and there are none to space.
  if (stopped_without_legs(n, asv_s, vc)) return;

  // The spacing s = n Asv1 / (Asv/s), and step 4, the stirrup ratio against
  // 0.24 ft / fyv (6.3.4 and 9.2.9); with Asv/s = 0 the calculation sets no bound.
  auto [bounded, s, rho] = stirrup_spacing(n, asv1, asv_s, b);
  const float s_rho = static_cast<float>(n) * asv1 * fyv / (0.24f * ft * bf);
  std::string result2;
  bool spaced = true;
  if (n <= 0) {
    report << " V＞Vc=" << widened(7, 1, vc / 1000.0f) << "kN; Asv/s=" << widened(7, 3, asv_s) << "mm^2/mm; 按构造配箍"
           << endl;
    result2 = Line() << " Asv/s=" << widened(7, 3, asv_s) << "mm^2/mm; 按构造配箍";
    spaced = false;
  } else if (bounded && s <= s_rho) {
    if (concentrated) {
      report << " V＞Vc=" << widened(7, 1, vc / 1000.0f) << "kN; Asv/s=" << widened(7, 3, asv_s)
             << "mm^2/mm; s=" << widened(5, 0, s) << " mm" << endl;
    } else {
      report << " V＞Vc=" << widened(7, 1, vc / 1000.0f) << "kN; Asv/s=" << widened(7, 3, asv_s)
             << "mm^2/mm; s=" << widened(6, 0, s) << " mm" << endl;
    }
    result2 = Line() << "V＞Vc=" << widened(7, 1, vc / 1000.0f) << "kN;Asv/s=" << widened(7, 3, asv_s)
                     << ";s=" << widened(5, 0, s) << "mm";
  } else {
    // The minimum ratio governs the spacing.
    s = s_rho;
    if (concentrated) {
      report << " V＞Vc=" << widened(7, 1, vc / 1000.0f) << "kN;Asv/s=" << widened(7, 3, asv_s)
             << "; 最小配箍率定的s=" << widened(6, 0, s) << "mm" << endl;
      result2 = Line() << "V＞Vc=" << widened(7, 1, vc / 1000.0f) << ";Asv/s=" << widened(7, 3, asv_s)
                       << ";最小配箍率定的s=" << widened(6, 0, s) << "mm";
    } else {
      report << " V＞Vc=" << widened(7, 1, vc / 1000.0f) << "kN; Asv/s=" << widened(7, 3, asv_s)
             << "; 最小配箍率定的s=" << widened(6, 0, s) << "mm" << endl;
      result2 = Line() << "V＞Vc=" << widened(7, 1, vc / 1000.0f) << "kN;Asv/s=" << widened(7, 3, asv_s)
                       << "; s(据ρsv,min)=" << widened(6, 0, s) << "mm";
    }
  }

  // The largest spacing of the detailing rules.
  const float smax = v > 0.7f * ft * bf * h0f ? dt.smax_high : dt.smax_low;
  if (spaced && s <= smax) {
    book << R"($\rho_{sv}\geq\rho_{sv,min}$\\[9pt])" << endl;
  } else {
    result2 = stirrups_by_detailing(smax, dt.dmin, n, b, idg, rho,
                                    Line() << "算出Asv/s=" << widened(7, 3, asv_s) << "mm^2/mm; ");
  }
  WDialogPutString(dlg::kResult2, squeezed(result2, 2));
  report << " 按以上配ρsv=" << widened(5, 3, rho) << "%,ρsvmin=" << widened(5, 3, rho_min) << "%" << endl;
  finish_files();
}

// ------------------------------------------------------------------ module 110

void ZOQBMVC(BmvVars& in, int n) {
  const int b = in.IB;
  const int h = in.IH;
  const int t = in.IT;
  const int cs = in.ICS;
  const int iss = in.ISS;
  const int a = in.IA;
  int& idg = in.IDG;  // a thin stirrup of a deep beam is raised to 8 mm
  const int jizong = in.JIZONG;
  const int kdz = in.KDZ;
  const int kgb = in.KGB;
  const int mss = in.MSS;
  const int mdg = in.MDG;
  const int mzs = in.MZS;
  const int mag = in.MAG;
  const float ldis = in.LDIS;
  const float s = in.V;  // the stirrup spacing, mm

  Unit& report = unit(8);
  Unit& book = unit(9);
  float asv1 = FASGJ(idg);
  const float fcu = static_cast<float>(cs);
  const float fc = GETFC(fcu);
  const float ft = GETFT(fcu);
  const float alpha1 = alpha1_of(fcu);
  const float betac = betac_of(fcu);
  const float fyv = fyv_of(iss);
  const float rho_min = 24.0f * ft / fyv;
  const int h0 = h - a;
  const int hw = h0 - t;
  const float bf = static_cast<float>(b);
  const float h0f = static_cast<float>(h0);
  const float fyb = fyb_of(mss);
  const float sin_a = mag > 59 ? 0.866f : 0.707f;
  const bool seismic = kdz == 1;
  const bool concentrated = jizong == 1;

  if (n > 0) raise_thin_stirrups(h, idg, asv1);
  report_section(b, h, h0, t, hw, idg);
  report << " C" << widened(2, cs) << "; α1=" << widened(5, 3, alpha1) << "; Fc=" << widened(5, 1, fc)
         << "; 箍筋Fyv=" << widened(6, 0, fyv) << "MPa; s=" << widened(9, 2, s) << " mm" << endl;
  TEXHEADR(110, "zoq0110.pdf", "矩形梁斜截面复核");
  TEXFIG0101(2, b, h, 0, 0, 0, 1, 0.0f);
  book << R"( zoq0110.pdf; 矩形梁斜截面复核\\[9pt])" << endl;
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, b) << R"(mm,\ h=)" << widened(5, h) << R"(mm,\ a_s=)" << widened(3, a) << R"(mm,\ $)"
       << endl;
  book << "混凝土C" << widened(2, cs) << R"(,\ 钢筋)" << widened(3, iss) << R"(MPa\\[9pt])" << endl;
  if (idg == 7) {
    book << "箍筋：直径=6.5 mm,肢数=" << widened(1, n) << R"(,\ 间距s=)" << widened(4, 0, s) << R"(mm\\[9pt])" << endl;
  } else {
    book << "箍筋：直径=" << widened(2, idg) << " mm,肢数=" << widened(1, n) << R"(,\ 间距s=)" << widened(4, 0, s)
         << R"(mm\\[9pt])" << endl;
  }
  book << "弯起筋：根数=" << widened(1, mzs) << R"(,\ 直径=)" << widened(2, mdg) << R"(mm;\ 倾斜角度=)"
       << widened(2, mag) << R"(°,\ 强度等级=)" << widened(3, mss) << R"(MPa\\[9pt])" << endl;
  if (concentrated) {
    book << (seismic ? R"(抗震设计,\ 集中力为主,$a=)" : R"(非抗震设计,\ 集中力为主,$a=)") << widened(5, 0, ldis)
         << R"(mm$\\[9pt])" << endl;
  } else if (!seismic) {
    book << R"(非抗震设计,\ 一般荷载梁\\[9pt])" << endl;
  } else {
    book << (kgb == 1 ? R"(抗震设计,\ 一般荷载梁,\ 跨高比＞2.5\\[9pt])" : R"(抗震设计,\ 一般荷载梁,\ 跨高比≤2.5\\[9pt])")
         << endl;
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;

  // The stirrup ratio (6.3.4, 9.2.9); a member without any web bars is not held to it.
  const float asv = static_cast<float>(n) * asv1;
  const float rho = asv / (bf * s) * 100.0f;
  report << " 配箍率ρsv=" << widened(7, 3, rho) << "%；规定的最小配箍率ρsv,min=" << widened(7, 3, rho_min) << "%"
         << endl;
  book << R"(配箍率$\rho_{sv}=\frac{A_{sv}}{bs}=\frac{)" << widened(6, 1, asv) << "}{" << widened(4, b) << R"(\times)"
       << widened(5, 0, s) << "}=" << widened(7, 3, rho) << R"(\%$\\[9pt])" << endl;
  book << R"(规定的最小配箍率$\rho_{sv,min}=0.24f_t/f_{yv}=)" << widened(7, 3, rho_min) << R"(\%$\\[9pt])" << endl;
  if ((n > 0 || mzs > 0) && rho < rho_min) {
    report << " 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！" << endl;
    book << R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$不满足规范要求！\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, fixed("配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！", 95));
    WDialogPutString(dlg::kResult2, fixed("配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！", 95));
    finish_files();
    return;
  }

  // The section limit (6.3.1; 11.3.3 in seismic design).
  book << R"(①剪压比允许的剪力\\[9pt])" << endl;
  float beta = DEFVSCALE(b, hw);
  float vlim = 0.0f;
  if (!seismic) {
    vlim = beta * betac * fc * bf * h0f;
    book << "$" << widened(4, 2, beta) << R"(\beta_cf_cbh_0=)" << widened(4, 2, beta) << R"(\times)"
         << widened(4, 2, betac) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)"
         << widened(4, h0) << "=" << widened(9, 2, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << " h0=" << widened(6, 0, h0f) << "; hw/b=" << widened(7, 2, static_cast<float>(hw) / bf) << endl;
    report << " [V]=" << widened(4, 2, beta) << "βc×Fc×b×h0=" << widened(4, 2, beta) << "×" << widened(4, 2, betac)
           << "×" << widened(4, 1, fc) << "×" << widened(4, b) << "×" << widened(4, h0) << "="
           << widened(9, 2, vlim / 1000.0f) << "kN" << endl;
  } else {
    beta = kgb == 1 ? 0.20f : 0.15f;
    vlim = beta * betac * fc * bf * h0f / 0.85f;
    book << "$" << widened(4, 2, beta) << R"(\beta_cf_cbh_0/0.85=)" << widened(4, 2, beta) << R"(\times)"
         << widened(4, 2, betac) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, b) << R"(\times)"
         << widened(4, h0) << "/0.85=" << widened(9, 2, vlim / 1000.0f) << R"(kN$\\[9pt])" << endl;
    report << (kgb == 1 ? " 跨高比>2.5; [V]=0.20βc×Fc×b×h0=" : " 跨高比≤2.5; [V]=0.15βc×Fc×b×h0=")
           << widened(4, 2, beta) << "×" << widened(4, 2, betac) << "×" << widened(4, 1, fc) << "×" << widened(4, b)
           << "×" << widened(4, h0) << "=" << widened(9, 2, vlim / 1000.0f) << "kN" << endl;
  }
  WDialogPutString(dlg::kResult, squeezed(Line() << "截面限制条件！[V]=" << widened(9, 1, vlim / 1000.0f) << "kN", 1));

  // The inclined section.
  float capacity = 0.0f;
  std::string result1;
  if (n <= 0 && mzs <= 0) {
    // Without web reinforcement, formula 6.3.3, with the depth factor βh.
    book << R"(由GB50010-2010式(6.3.3)\\[9pt])" << endl;
    float beta_h = 1.0f;
    if (h0 > 800 && h0 < 2000) {
      beta_h = std::pow(800.0f / h0f, 0.25f);
      book << R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{)" << widened(4, h0)
           << "})^{1/4}=" << widened(5, 3, beta_h) << R"($\\[9pt])" << endl;
    } else if (h0 >= 2000) {
      beta_h = 0.795271f;
      book << R"($\beta_h=(\frac{800}{2000})^{1/4}=)" << widened(5, 3, beta_h) << R"($\\[9pt])" << endl;
    }
    if (!concentrated) {
      capacity = 0.7f * beta_h * ft * bf * h0f;
      book << R"($V_u=0.7\beta_hf_tbh_0$\\[9pt])" << endl;
      book << R"($=0.7\times)" << widened(5, 3, beta_h) << R"(\times)" << widened(4, 2, ft) << R"(\times)"
           << widened(4, b) << R"(\times)" << widened(4, h0) << "=" << widened(9, 2, capacity / 1000.0f)
           << R"(kN$\\[9pt])" << endl;
      report << " Vu=0.7×βh×Ft×b×h0=" << widened(7, 1, capacity / 1000.0f) << "; Vb=" << widened(7, 2, 0.0f)
             << "; Vs=" << widened(9, 2, 0.0f) << "kN" << endl;
    } else {
      const float lambda0 = ldis / h0f;
      const float lambda = limited_lambda(ldis, h0, lambda0);
      capacity = 1.75f * beta_h * ft * bf * h0f / (lambda + 1.0f);
      book << R"($V_u=\frac{1.75}{\lambda+1.0}\beta_hf_tbh_0=\frac{1.75}{)" << widened(4, 2, lambda) << R"(+1}\times)"
           << widened(5, 3, beta_h) << R"(\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)"
           << widened(4, h0) << "=" << widened(9, 2, capacity / 1000.0f) << R"($\\[9pt])" << endl;
      report << " λ=" << widened(7, 2, lambda0) << "; Vc=1.75βh×Ft×b×h0/(λ+1)=" << widened(9, 2, capacity / 1000.0f)
             << "kN" << endl;
    }
    result1 = Line() << "截面限制条件[V]=" << widened(9, 1, vlim / 1000.0f)
                     << "kN, Vu=" << widened(7, 1, capacity / 1000.0f) << "kN";
  } else {
    book << R"(②混凝土、箍筋、弯起筋承担和剪力\\[9pt])" << endl;
    float vb = 0.0f;
    if (mzs > 0) {
      const float bar_area = 3.1416f * static_cast<float>(mdg * mdg) / 4.0f;
      vb = fyb * static_cast<float>(mzs) * (2.51328f * static_cast<float>(mdg * mdg) / 4.0f) * sin_a;
      book << R"($V_b=0.8f_{yv}A_{sb}sin\alpha=0.8\times)" << widened(4, 0, fyb) << R"(\times)" << widened(1, mzs)
           << R"(\times)" << widened(6, 1, bar_area) << R"(\times)" << widened(5, 3, sin_a) << "="
           << widened(9, 2, vb / 1000.0f) << R"(kN$\\[9pt])" << endl;
      report << widened(2, mzs) << "根弯起筋; 直径=" << widened(2, mdg)
             << "mm; Asb=" << widened(9, 1, static_cast<float>(mzs) * bar_area)
             << "mm^2; 弯起筋Fyv=" << widened(6, 0, fyb) << "MPa; 弯起角度=" << widened(2, mag) << "°" << endl;
    }
    // The stirrup share fyv Asv h0 / s.
    const float vs = fyv * asv * h0f / s;
    float vc = 0.0f;
    if (!concentrated && !seismic) {
      vc = 0.7f * ft * bf * h0f;
      book << R"($V_c=0.7f_tbh_0=0.7\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)"
           << widened(4, h0) << "=" << widened(9, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
      report << " Vc=0.7×Ft×b×h0=" << widened(7, 1, vc / 1000.0f) << "; Vb=" << widened(7, 2, vb / 1000.0f)
             << "; Vs=" << widened(9, 2, vs / 1000.0f) << "kN" << endl;
    } else if (!concentrated) {
      vc = 0.42f * ft * bf * h0f / 0.85f;
      book << R"($V_c=0.42f_tbh_0/0.85=0.42\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)"
           << widened(4, h0) << "/0.85=" << widened(9, 2, vc / 1000.0f) << R"(kN$\\[9pt])" << endl;
      report << " Vc=0.42×Ft×B×H0/0.85=" << widened(7, 1, vc / 1000.0f) << "; Vs=" << widened(9, 2, vs / 1000.0f)
             << "kN" << endl;
    } else {
      const float lambda0 = ldis / h0f;
      const float lambda = limited_lambda(ldis, h0, lambda0);
      if (!seismic) {
        vc = 1.75f * ft * bf * h0f / (lambda + 1.0f);
        book << R"($V_c=\frac{1.75}{\lambda+1.0}f_tbh_0=\frac{1.75}{)" << widened(4, 2, lambda) << R"(+1}\times)"
             << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0) << "="
             << widened(7, 2, vc / 1000.0f) << R"($\\[9pt])" << endl;
        report << " Vc=1.75×Ft×b×h0/(λ+1)=1.75×" << widened(4, 2, ft) << "×" << widened(4, b) << "×" << widened(4, h0)
               << "/(" << widened(4, 2, lambda) << "+1)=" << widened(9, 2, vc / 1000.0f) << "kN" << endl;
      } else {
        vc = 1.05f * ft * bf * h0f / (0.85f * (lambda + 1.0f));
        book << R"($V_c=\frac{1.05}{0.85(\lambda+1.0)}\beta_hf_tbh_0=\frac{1.05}{0.85\times()" << widened(4, 2, lambda)
             << R"(+1}\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0)
             << "=" << widened(9, 2, vc / 1000.0f) << R"($\\[9pt])" << endl;
        report << " Vc=1.05×Ft×b×h0/[0.85(λ+1)]=1.05×" << widened(4, 2, ft) << "×" << widened(4, b) << "×"
               << widened(4, h0) << "/[0.85(" << widened(4, 2, lambda) << "+1)=" << widened(9, 2, vc / 1000.0f) << "kN"
               << endl;
      }
      report << " λ=" << widened(7, 2, lambda0) << "; Vc=" << widened(7, 1, vc / 1000.0f) << "kN" << endl;
    }
    if (!seismic) {
      capacity = vc + vb + vs;
      book << R"($V_{cs}=V_c+V_b+F_{yv}A_{sv}h_0/s$\\[9pt])" << endl;
      book << "$=" << widened(7, 2, vc / 1000.0f) << "+" << widened(7, 2, vb / 1000.0f) << "+" << widened(4, 0, fyv)
           << R"(\times)" << widened(7, 1, asv) << R"(\times)" << widened(4, h0) << "/" << widened(4, 0, s) << "="
           << widened(9, 2, capacity / 1000.0f) << R"(kN$\\[9pt])" << endl;
      report << " Vcs=Vc+Vb+Fyv×Asv×h0/s=" << widened(7, 2, vc / 1000.0f) << "+" << widened(7, 2, vb / 1000.0f) << "+"
             << widened(4, 0, fyv) << "×" << widened(7, 1, asv) << "×" << widened(4, h0) << "/" << widened(4, 0, s)
             << "=" << widened(9, 2, capacity / 1000.0f) << "kN" << endl;
    } else {
      // Bent bars are not used in seismic design.
      capacity = vc + fyv * asv * h0f / (0.85f * s);
      book << R"($V_{cs}=V_c+f_{yv}A_{sv}h_0/(0.85s)=)" << widened(7, 2, vc / 1000.0f) << "+" << widened(4, 0, fyv)
           << R"(\times)" << widened(7, 1, asv) << R"(\times)" << widened(4, h0) << R"(/(0.85\times)"
           << widened(4, 0, s) << ")=" << widened(9, 2, capacity / 1000.0f) << R"(kN$\\[9pt])" << endl;
      report << " Vcs=Vc+Fyv×Asv×h0/(0.85s)=" << widened(7, 2, vc / 1000.0f) << "+" << widened(4, 0, fyv) << "×"
             << widened(7, 1, asv) << "×" << widened(4, h0) << "/(0.85×" << widened(4, 0, s)
             << ")=" << widened(9, 2, capacity / 1000.0f) << "kN" << endl;
    }
    result1 = Line() << "截面限制条件[V]=" << widened(9, 1, vlim / 1000.0f)
                     << "kN, Vcs=" << widened(9, 1, capacity / 1000.0f) << "kN";
  }
  WDialogPutString(dlg::kResult, squeezed(result1, 2));

  // The capacity: the smaller of the inclined section and the section limit.
  const float vu = capacity < vlim ? capacity : vlim;
  book << R"(③$V_u$取$V_{cs}$和剪压比算出的剪力的较小值，$V_u=)" << widened(11, 2, vu / 1000.0f) << R"(kN$\\[9pt])"
       << endl;
  report << " Vu取Vcs和[V]较小值,Vu=" << widened(11, 2, vu / 1000.0f) << "kN" << endl;
  WDialogPutString(dlg::kResult2,
                   squeezed(Line() << " Vu取Vcs和[V]较小值,Vu=" << widened(11, 2, vu / 1000.0f) << "kN", 1));
  finish_files();
}

// ------------------------------------------------------------------ module 111

void SPOSEDV(int b, int h, int t, int cs, int iss, int a, int idg, int n, float s) {
  Unit& report = unit(8);
  Unit& book = unit(9);
  const float fcu = static_cast<float>(cs);
  const float fc = GETFC(fcu);
  const float ft = GETFT(fcu);
  const float betac = betac_of(fcu);
  const float fyv = fyv_of(iss);
  const float rho_min = 0.24f * ft / fyv;
  const int h0 = h - a;
  const float h0f = static_cast<float>(h0);
  const float bf = static_cast<float>(b);
  const int hw = h - a - t;
  const float asv = static_cast<float>(n) * FASGJ(idg);
  const float rho = asv / (bf * s);

  report << " b=" << widened(7, 0, bf) << "; h=" << widened(7, 0, static_cast<float>(h))
         << "; h0=" << widened(7, 1, h0f) << "mm" << endl;
  report << " C" << widened(2, cs) << "; Fc=" << widened(5, 1, fc) << "; 箍筋Fyv=" << widened(6, 0, fyv)
         << "MPa; 箍筋S=" << widened(9, 0, s) << "mm" << endl;
  TEXHEADR(111, "zoq0111.pdf", "叠合梁叠合面受剪");
  TEXFIG0101(2, b, h, 0, 0, 0, 1, 0.0f);
  book << R"( zoq0111.pdf; 叠合梁叠合面受剪\\[9pt])" << endl;
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  if (idg == 7) {
    book << "$b=" << widened(5, b) << R"(mm,\ h=)" << widened(5, h) << R"(mm,\ a=)" << widened(3, a) << R"(mm,\ h_0=)"
         << widened(4, h0) << R"(mm$,\ 箍筋直径6.5mm,\ 肢数=)" << widened(2, n) << R"(\\[9pt])" << endl;
  } else {
    book << "$b=" << widened(5, b) << R"(mm,\ h=)" << widened(5, h) << R"(mm,\ a=)" << widened(3, a) << R"(mm,\ h_0=)"
         << widened(4, h0) << R"(mm$,\ 箍筋直径)" << widened(2, idg) << R"(mm,\ 肢数=)" << widened(2, n) << R"(\\[9pt])"
         << endl;
  }
  book << "混凝土C" << widened(2, cs) << R"(,\ 钢筋)" << widened(3, iss) << R"(MPa,\ 箍筋间距$s=)" << widened(7, 2, s)
       << R"(mm$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"($\rho_{sv,min}=0.24f_t/f_{yv}=0.24\times)" << widened(4, 2, ft) << "/" << widened(4, 0, fyv) << "="
       << widened(5, 3, 100.0f * rho_min) << R"(\%$\\[9pt])" << endl;

  // The section limit (6.3.1); the interface has no seismic variant.
  const float beta = DEFVSCALE(b, hw);
  const float vlim = beta * betac * fc * bf * h0f;
  report << " h0=" << widened(6, 0, h0f) << "; hw/b=" << widened(7, 2, h0f / bf)
         << "; [V]=" << widened(9, 1, vlim / 1000.0f) << "kN" << endl;

  // Shear capacity of the interface (clause H.0.4).
  const float vcap = 1.2f * ft * bf * h0f + 0.85f * fyv * asv * h0f / s;
  book << R"(由$V=1.2f_tbh_0+0.85f_{yv}\frac{A_{sv}}{s}h_0$\\[9pt])" << endl;
  book << R"($V=1.2\times)" << widened(4, 2, ft) << R"(\times)" << widened(4, b) << R"(\times)" << widened(4, h0)
       << R"(+0.85\times)" << widened(4, 0, fyv) << R"(\times\frac{)" << widened(6, 1, asv) << "}{" << widened(5, 0, s)
       << R"(}\times)" << widened(4, h0) << "=" << widened(8, 2, vcap / 1000.0f) << R"(kN$\\[9pt])" << endl;
  report << " V=1.2Ft×B×H0+0.85Fyv×H0×JZS×Ag/S" << endl;
  report << " =1.2×" << widened(4, 2, ft) << "×" << widened(4, b) << "×" << widened(4, h0) << "+0.85×"
         << widened(4, 0, fyv) << "×" << widened(4, h0) << "×" << widened(6, 1, asv) << "/" << widened(5, 0, s) << "="
         << widened(8, 2, vcap / 1000.0f) << "kN" << endl;

  const float vu = vcap <= vlim ? vcap : vlim;
  book << R"($V_u$取截面限制条件和受剪承载力二者较小值=)" << widened(8, 2, vu / 1000.0f) << R"($kN, \rho_{sv}=)"
       << widened(5, 3, 100.0f * rho) << R"(\%$\\[9pt])" << endl;
  report << " Vu取截面限制条件和受剪承载力二者较小值=" << widened(8, 2, vu / 1000.0f)
         << "kN,ρsv=" << widened(5, 3, 100.0f * rho) << "%" << endl;
  WDialogPutString(
      dlg::kResult,
      fixed(Line() << "Vu取截面限制条件和受剪承载力二者较小值=" << widened(8, 2, vu / 1000.0f) << "kN", 95));

  // The stirrup ratio against 0.24 ft / fyv; a ratio below it is said in all three places.
  if (rho < rho_min) {
    WDialogPutString(dlg::kResult2, fixed(Line() << "ρsv=" << widened(5, 3, 100.0f * rho) << "%＜ρsv,min=0.24Ft/Fyv="
                                                 << widened(5, 3, 100.0f * rho_min) << "%不满足要求",
                                          95));
    report << " ρsv=" << widened(5, 3, 100.0f * rho) << "%＜ρsv,min=0.24Ft/Fyv=" << widened(5, 3, 100.0f * rho_min)
           << "%不满足要求" << endl;
    book << R"($\rho_{sv}=)" << widened(5, 3, 100.0f * rho) << R"(\%<\rho_{sv,min}=0.24f_t/f_{yv}=)"
         << widened(5, 3, 100.0f * rho_min) << R"(\%$不满足要求\\[9pt])" << endl;
  } else {
    WDialogPutString(dlg::kResult2, fixed(Line() << "ρsv=" << widened(5, 3, 100.0f * rho)
                                                 << "%≥ρsv,min=0.24Ft/Fyv=" << widened(5, 3, 100.0f * rho_min) << "%",
                                          95));
  }
  finish_files();
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow row(int code, const char* report, const char* title) {
  ModuleRow r;
  r.code = code;
  r.report = report;
  r.pane_open = 300;
  r.pane_closed = 145;
  InputItem& item = r.item;
  item.dialog = 106;
  item.height = 145;
  item.title = title;
  item.lock = 1;
  item.fill = [code](Shell& s) {
    GPDLGBMV(1, s.lpath, s.path, code, s.fill_vars<BmvVars>(), s.JZS, s.shell_ierr);
  };
  r.preview.pane_height = 145;
  r.preview.draw = [](Shell&) {
    int b = 0, h = 0;
    WDialogGetInteger(dlg106::kB, b);
    WDialogGetInteger(dlg106::kH, h);
    BPUTFIG1(1, 4, b, h, 0);
  };
  Sequence& q = r.seq;
  q.button = dlg106::kCalculate;
  q.order = "R F O E C P";
  q.read = [code](Shell& s) { GPDLGBMV(0, s.lpath, s.path, code, s.calc_vars<BmvVars>(), s.JZS, s.ierr); };
  q.figures = {[](Shell& s) {
    const BmvVars& v = s.calc_vars<BmvVars>();
    BPUTFIG1(1, 4, v.IB, v.IH, 0);
  }};
  return r;
}

}  // namespace

void register_shear_beams(Registry& r) {
  r.add_dialog(dialog106());

  ModuleRow design = row(109, "矩形梁斜截面设计.OUT", "ZOQ-109矩形梁斜截面设计");
  design.seq.calc = [](Shell& s) {
    BmvVars& v = s.calc_vars<BmvVars>();
    ZOQBMV(v, s.JZS);
  };
  r.add(design);

  ModuleRow check = row(110, "矩形梁斜截面复核.OUT", "ZOQ-110梁斜截面承载力复核");
  check.item.edits = {{FieldEdit::Text, dlg106::kInputGroup, "箍S/mm(输入)"}};
  check.seq.calc = [](Shell& s) {
    BmvVars& v = s.calc_vars<BmvVars>();
    ZOQBMVC(v, s.JZS);
  };
  r.add(check);

  ModuleRow composite = row(111, "叠合梁叠合面受剪.OUT", "ZOQ-111叠合梁叠合面受剪承载力复核");
  composite.item.edits = {{FieldEdit::Text, dlg106::kInputGroup, "箍S/mm(输入)"},
                          {FieldEdit::Blank, dlg106::kBentAngleLabel, ""},
                          {FieldEdit::Blank, dlg106::kLoadDistanceLabel, ""},
                          {FieldEdit::Blank, dlg106::kBentDiameterLabel, ""},
                          {FieldEdit::Blank, dlg106::kBentCountLabel, ""},
                          {FieldEdit::Blank, dlg106::kTLabel, ""},
                          {FieldEdit::Hide, dlg106::kConcentrated, ""},
                          {FieldEdit::Hide, dlg106::kSeismic, ""},
                          {FieldEdit::Hide, dlg106::kSlender, ""},
                          {FieldEdit::Hide, dlg106::kLoadDistance, ""},
                          {FieldEdit::Hide, dlg106::kBentSteel, ""},
                          {FieldEdit::Hide, dlg106::kLoadGroup, ""},
                          {FieldEdit::Hide, dlg106::kBentDiameter, ""},
                          {FieldEdit::Hide, dlg106::kBentAngle, ""},
                          {FieldEdit::Hide, dlg106::kBentCount, ""},
                          {FieldEdit::Hide, dlg106::kT, ""}};
  composite.seq.calc = [](Shell& s) {
    const BmvVars& v = s.calc_vars<BmvVars>();
    SPOSEDV(v.IB, v.IH, v.IT, v.ICS, v.ISS, v.IA, v.IDG, s.JZS, v.V);
  };
  r.add(composite);
}

}  // namespace zoq

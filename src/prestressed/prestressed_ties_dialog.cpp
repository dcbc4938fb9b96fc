// Dialog 148 of the prestressed ties 1501 and 1502: the resource, the dialog routine
// GPDPC1 and the preview.
#include "prestressed/prestressed_ties_dialog.h"

#include <cmath>
#include <string>

#include "book/figanchor.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "prestressed/prestress_lists.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ resource

// The section on the left; the sizes with the ducts, the materials and the areas, the
// coefficients and lengths, the loads with the duct data in four columns; the result
// under them and the brief report in the pane below the closed height of 160.
DialogResource dialog148() {
  using namespace dlg148;
  constexpr double kInt = 2147483647.0;
  constexpr double kReal = 0.34028e39;
  DialogBuilder d(148, "ZOQ1502后张法预应力轴心受拉构件计算", 600, 300);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 130, 130);

  d.column(140, 3, 100).group(1001, "截面/mm(输入)");
  d.field(1002, "宽b", kB, ControlKind::Integer, 0, kInt);
  d.field(1005, "高h", kH, ControlKind::Integer, 0, kInt);
  d.field(kDuctLabel, "孔D", kDuct, ControlKind::Spin, 0, kInt);
  d.end_group();
  {
    // The number of ducts stands left of the label of their diameter.
    const int x = d.control(kDuctLabel).x;
    const int y = d.control(kDuct).y;
    const int h = d.control(kDuct).h;
    d.add(kDucts, ControlKind::Spin, "", x, y, 24, h);
    Control& moved = d.control(kDuctLabel);
    moved.x += 27;
    moved.w -= 27;
    d.control(kDucts).lo = 1;
    d.control(kDucts).hi = 2;
  }
  d.group(1013, "面积/mm^2(输入)");
  d.field(1020, "As", kAs, ControlKind::Real, 0, kReal, "(F7.1)");
  d.field(1022, "Ap", kAp, ControlKind::Real, 0, kReal, "(F9.2)");
  d.end_group();

  d.column(245, 3, 100).labels(36).group(1009, "材料/MPa(输入)");
  d.field(1008, "混凝土", kConcrete, ControlKind::Menu);
  d.field(1010, "纵筋", kBars, ControlKind::Menu);
  d.field(1011, "预应力筋", kTendon, ControlKind::Menu);
  d.field(1078, "预应力筋Ep", kEp, ControlKind::Menu);
  d.end_group();
  d.group(1024, "松弛(输入)");
  d.row(kOrdinary, ControlKind::Radio, "普通松弛", kOrdinary);
  d.row(kLow, ControlKind::Radio, "低松弛", kOrdinary);
  d.end_group();

  d.column(350, 3, 140).labels(95).group(kCoefficients, "系数、长度等/mm(输入)");
  d.field(1014, "张拉系数 ψ", kPsi, ControlKind::Real, 0, kReal, "(F4.2)");
  d.field(1016, "构件长/mm", kLength, ControlKind::Integer, 0, kInt);
  d.field(1018, "锚具变形和预应力筋内缩a/mm", kDrawIn, ControlKind::Spin, 0, kInt);
  d.field(kDtLabel, "筋-设备间温差△t/度", kDt, ControlKind::Integer, 0, 60);
  d.field(1038, "张拉时f'cu/MPa", kFcu, ControlKind::Integer, 10, 80);
  d.field(kBedLabel, "张拉端间距/m", kBed, ControlKind::Real, 0, kReal, "(F6.1)");
  d.field(kKappaLabel, "摩擦系数k", kKappa, ControlKind::Real, 0, kReal, "(F7.4)");
  d.field(kMuLabel, "摩擦系数μ", kMu, ControlKind::Real, 0, kReal, "(F4.2)");
  d.end_group();

  d.column(495, 3, 100).group(kLoadGroup, "N/kN(输入)");
  d.field(kNLabel, "N", kN, ControlKind::Real, 0, kReal, "(F7.1)");
  d.field(kNkLabel, "Nk", kNk, ControlKind::Real, 0, kReal, "(F7.1)");
  d.row(kImportance, ControlKind::CheckBox, "γo=1.1");
  d.end_group();
  d.group(kKindGroup, "孔成型方式(输入)");
  d.row(kKind, ControlKind::Menu);
  d.end_group();

  d.add(1068, ControlKind::GroupBox, "输出结果", 140, 136, 455, 22);
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 145, 145, 250, 10);
  d.add(kCalculate, ControlKind::PushButton, "计算", 400, 143, 60, 12);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", 465, 143, 60, 12);
  d.add(dlg::kClose, ControlKind::PushButton, "关闭", 530, 143, 60, 12);
  d.add(kReport, ControlKind::Report, "等待计算", 5, 162, 590, 134);

  // The texts that stand in the real fields until the dialog routine fills them.
  d.control(kPsi).text = "0.70";
  for (int id : {kAs, kN, kNk}) d.control(id).text = "0.0";
  d.control(kAp).text = "0.00";
  d.control(kKappa).text = "0.0000";
  d.control(kMu).text = "0.00";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void draw_section(int b, int h, int n, int d) {
  IGrSelect(3, dlg::kPreview);
  FIGLOC(tie_section(b, h, n, d));
}

void fill_defaults(int module) {
  using namespace dlg148;
  STCOMBPC(30, kConcrete, kPrestressConcreteList);
  STCOMBGJ(300, kBars, kSteelGradeList);
  STCOMPCJ(1470, kTendon, kPrestressSteelList);
  STCOMBEP(190000.0f, kEp, kTendonModulusList);
  if (module == 1502) STCOMKD(1, kKind, kDuctList);
  WDialogPutInteger(kB, 200);
  WDialogPutInteger(kH, 200);
  WDialogPutInteger(kDuct, 50);
  WDialogPutInteger(kLength, 8000);
  WDialogPutInteger(kDrawIn, 5);
  WDialogPutInteger(kDucts, 1);
  WDialogPutRadioButton(kOrdinary);
  WDialogPutInteger(kDt, 20);
  WDialogPutInteger(kFcu, 30);
  if (module == 1501) {
    WDialogPutCheckBox(kImportance, 0);
    WDialogPutInteger(kDuct, 30);
    WDialogPutReal(kBed, 50.0);
  }
}

void fill_from(int module, const Pc1Vars& v) {
  using namespace dlg148;
  STCOMBPC(v.ICS, kConcrete, kPrestressConcreteList);
  STCOMBGJ(v.ISS, kBars, kSteelGradeList);
  STCOMPCJ(v.JSS, kTendon, kPrestressSteelList);
  STCOMBEP(v.EP, kEp, kTendonModulusList);
  WDialogPutInteger(kB, v.IB);
  WDialogPutInteger(kH, v.IH);
  WDialogPutInteger(kDuct, v.IDG);
  WDialogPutInteger(kLength, v.LENGTH);
  WDialogPutInteger(kDrawIn, v.IA);
  WDialogPutInteger(kDucts, v.JZS);
  WDialogPutInteger(kDt, v.IT);
  WDialogPutInteger(kFcu, v.IFUK);
  WDialogPutReal(kPsi, v.PSI, "(F4.2)");
  WDialogPutReal(kAs, v.AS, "(F7.1)");
  WDialogPutReal(kAp, v.AP, "(F7.2)");
  if (module == 1502) {
    STCOMKD(v.KD, kKind, kDuctList);
    WDialogPutReal(kN, v.ZL, "(F7.1)");
    WDialogPutReal(kNk, v.ZLK, "(F7.1)");
    WDialogPutReal(kKappa, v.CK, "(F7.4)");
    WDialogPutReal(kMu, v.CMU, "(F7.2)");
    WDialogPutCheckBox(kImportance, v.KZY > 0 ? 1 : 0);
  }
  WDialogPutRadioButton(v.KSC == 1 ? kOrdinary : kLow);
  WDialogPutReal(kBed, v.XLENG, "(F7.2)");
  draw_section(v.IB, v.IH, v.JZS, v.IDG);
}

void refuse(int& ierr, const std::string& text) {
  message_box(text, "错误！");
  ++ierr;
}

// A real that must not be negative (or not 0 either), fit its Fw.d field of the file,
// stay below `most` where one is given (the widths of the lines of the brief report and
// the book) and not fall below the file's last digit (a blank field reads −999).
void real_value(int& ierr, float v, const char* name, bool zero_allowed, int w, int d, float most = 0.0f) {
  if (zero_allowed ? v < 0.0f : v <= 0.0f) {
    refuse(ierr, std::string(name) + (zero_allowed ? " 不能< 0 ！" : " 不能≤ 0 ！"));
  } else if (!fits(w, d, v) || (most > 0.0f && v >= most)) {
    refuse(ierr, std::string("输入的") + name + "太大 ！");
  } else if (v != 0.0f && v < 0.5f * std::pow(10.0f, static_cast<float>(-d))) {
    refuse(ierr, std::string("输入的") + name + "太小 ！");
  }
}

void integer_value(int& ierr, int v, const char* name, bool zero_allowed, int w) {
  if (zero_allowed ? v < 0 : v <= 0) {
    refuse(ierr, std::string(name) + (zero_allowed ? " 不能< 0 ！" : " 不能≤ 0 ！"));
  } else if (!fits_int(w, v)) {
    refuse(ierr, std::string("输入的") + name + "太大 ！");
  }
}

void read_common(int& ierr, Pc1Vars& v) {
  using namespace dlg148;
  GTCOMBPC(kConcrete, kPrestressConcreteList, v.ICS);
  GTCOMBGJ(kBars, kSteelGradeList, v.ISS);
  GTCOMPCJ(kTendon, kPrestressSteelList, v.JSS);
  GTCOMBEP(kEp, kTendonModulusList, v.EP);
  // Mended: ψ and the areas are checked and calculated as the input data file keeps
  // them (F5.2, F8.1, F8.2): a ψ of 1e-30 was calculated and saved as 0.00, which the
  // dialog opened again refused.
  WDialogGetReal(kPsi, v.PSI);
  v.PSI = as_kept(2, v.PSI);
  WDialogGetReal(kAs, v.AS);
  v.AS = as_kept(1, v.AS);
  WDialogGetReal(kAp, v.AP);
  v.AP = as_kept(2, v.AP);
  WDialogGetInteger(kB, v.IB);
  if (v.IB < 50) refuse(ierr, "输入的 b 不能小于允许值 50 mm！");
  WDialogGetInteger(kH, v.IH);
  if (v.IH < 50) refuse(ierr, "输入的 h 不能小于允许值 50 mm！");
  // Mended: sizes too wide for the lines of the files were written as asterisks.
  if (v.IB > 9999) refuse(ierr, "输入的 b 不能大于允许值 9999 mm！");
  if (v.IH > 9999) refuse(ierr, "输入的 h 不能大于允许值 9999 mm！");
  WDialogGetInteger(kLength, v.LENGTH);
  WDialogGetInteger(kDrawIn, v.IA);
  WDialogGetInteger(kDt, v.IT);
  int position = 1;
  WDialogGetRadioButton(kOrdinary, position);
  v.KSC = position == 1 ? 1 : 2;

  // Mended: ψ, a, Ap, As and the member length were never checked; a blank (−999), a
  // zero length or area, or a ψ above 1 went into the losses; areas of 10000 mm² and more
  // overflow the lines of the capacity.
  if (v.PSI <= 0.0f || v.PSI > 1.0f) refuse(ierr, "ψ 应在 0～1 之间 (不含0) ！");
  real_value(ierr, v.AS, "As", true, 8, 1, 10000.0f);
  real_value(ierr, v.AP, "Ap", false, 8, 2, 10000.0f);
  integer_value(ierr, v.LENGTH, "构件长l", false, 8);
  if (v.IA < 0) refuse(ierr, "预应力筋内缩a 不能< 0 ！");
  if (v.IA > 99) refuse(ierr, "预应力筋内缩a 不能大于 99 mm！");
}

void read_pretensioned(int& ierr, Pc1Vars& v) {
  using namespace dlg148;
  WDialogGetInteger(kFcu, v.IFUK);
  WDialogGetReal(kBed, v.XLENG);
  // Mended: a zero bed length divided σl1 by 0; a blank one read −999.
  if (v.XLENG <= 0.0f) {
    refuse(ierr, "张拉端间距 不能≤ 0 ！");
  } else if (v.XLENG >= 1000.0f) {
    refuse(ierr, "输入的张拉端间距太大 ！");
  } else if (static_cast<float>(v.LENGTH) > 1000.0f * v.XLENG) {
    refuse(ierr, "钢筋张拉长度不能小于构件的长度！");
  }
  // Mended: the ranges of the dialog resource (0 … 60, 10 … 80) were not kept; beyond
  // them the lines of σl3 and σl5 overflow.
  if (v.IT < 0 || v.IT > 60) refuse(ierr, "温差△t 应在 0～60 度之间！");
  if (v.IFUK < 10 || v.IFUK > 80) refuse(ierr, "张拉时f'cu 应在 10～80 MPa 之间！");
  // The fields that 1501 hides hold fixed values in its file.
  v.ZL = 50.0f;
  v.ZLK = 40.0f;
  v.KD = 3;
  v.CK = 0.0f;
  v.CMU = 0.0f;
  v.JZS = 1;
  v.IDG = 30;
}

void read_post_tensioned(int& ierr, Pc1Vars& v) {
  using namespace dlg148;
  WDialogGetInteger(kDuct, v.IDG);
  WDialogGetInteger(kDucts, v.JZS);
  int ticked = 0;
  WDialogGetCheckBox(kImportance, ticked);
  v.KZY = ticked;
  WDialogGetReal(kN, v.ZL);
  WDialogGetReal(kNk, v.ZLK);
  WDialogGetReal(kKappa, v.CK);
  WDialogGetReal(kMu, v.CMU);
  GTCOMKD(kKind, kDuctList, v.KD);
  WDialogGetInteger(kFcu, v.IFUK);
  if (v.IFUK > v.ICS) refuse(ierr, "张拉时混凝土立方体强度标准值不能高于28天后强度！");
  if (v.IFUK < 10) refuse(ierr, "张拉时f'cu 不能小于 10 MPa！");
  // Mended: a negative d (a blank reads −999) left σcon undefined; ducts as large as
  // the section left no concrete; κ, N and Nk were not checked.
  if (v.IT < 0) {
    refuse(ierr, "锚口损失d 不能< 0 ！");
  } else if (v.IT > 60) {
    refuse(ierr, "锚口损失d 不能大于 60 MPa！");
  }
  if (v.JZS < 1 || v.JZS > 2) refuse(ierr, "孔数 应为 1 或 2 ！");
  if (v.IDG < 0) {
    refuse(ierr, "孔直径D 不能< 0 ！");
  } else if (v.IDG > 999) {
    refuse(ierr, "输入的孔直径D太大 ！");
  } else if (v.JZS >= 1 && v.JZS <= 2 && v.IB >= 50 && v.IH >= 50 &&
             static_cast<float>(v.JZS) * 3.1416f * static_cast<float>(v.IDG) * static_cast<float>(v.IDG) / 4.0f >=
                 static_cast<float>(v.IB) * static_cast<float>(v.IH)) {
    refuse(ierr, "孔道面积不能大于截面面积！");
  }
  real_value(ierr, v.CK, "κ", true, 8, 4);
  real_value(ierr, v.CMU, "μ", true, 7, 2);
  real_value(ierr, v.ZL, "N", true, 8, 1);
  real_value(ierr, v.ZLK, "Nk", true, 8, 1);
}

void write_file(int module, const WorkingPath& path, int& ierr, const Pc1Vars& v) {
  write_data_file(path, ierr, [&](Unit& file) {
    if (module == 1501) {
      for (int value : {v.IB, v.IH, v.IA, v.IDG, v.ICS, v.ISS, v.JSS, v.JZS, v.KD, v.KSC, v.IFUK, v.IT}) {
        file << I(6, value) << ",";
      }
      file << I(8, v.LENGTH) << "," << F(8, 2, v.AP) << "," << F(8, 1, v.AS) << "," << F(9, 0, v.EP) << ","
           << F(8, 1, v.XLENG) << "," << F(8, 1, v.ZL) << "," << F(8, 1, v.ZLK) << "," << F(5, 2, v.PSI) << endl;
      file << " 这是ZOQ-PC1屏幕交互输入形成的输入数据文件" << endl;
      // The name line of the system: KZY stands over the value of IFUK.
      file << " IB,IH,IA,IDG,ICS,ISS,JSS,JZS,KD,KSC,KZY,IT,LENGTH,AP,AS,EP,XLENG,ZL,ZLK,PSI" << endl;
      return;
    }
    for (int value : {v.IB, v.IH, v.IA, v.IDG, v.ICS, v.IFUK, v.ISS, v.JSS, v.JZS, v.KD, v.KSC, v.KZY, v.IT}) {
      file << I(6, value) << ",";
    }
    file << I(8, v.LENGTH) << "," << F(8, 2, v.AP) << "," << F(8, 1, v.AS) << "," << F(8, 4, v.CK) << ","
         << F(7, 2, v.CMU) << "," << F(9, 0, v.EP) << "," << F(8, 1, v.ZL) << "," << F(8, 1, v.ZLK) << ","
         << F(5, 2, v.PSI) << endl;
    file << " 这是ZOQ-PC1屏幕交互输入形成的输入数据文件" << endl;
    file << " IB,IH,IA,IDG,ICS,IFUK,ISS,JSS,JZS,KD,KSC,KZY,IT,LENGTH,AP,AS,CK,CMU,EP,ZL,ZLK,PSI" << endl;
  });
}

}  // namespace

void GPDPC1(int mode, int lpath, WorkingPath& path, int module, int& ierr, Pc1Vars& v) {
  if (module != 1501 && module != 1502) return;
  PATHANDNAMEF(lpath, module == 1501 ? "zoq-1501.TXT" : "zoq-1502.TXT", path);
  const long long size = WInfoFileSize(path.text());
  ierr = 0;

  if (mode == 1) {
    Pc1Vars f = v;
    bool from_file = false;
    if (size >= 1) {
      ListReader file = ListReader::from_file(path.text());
      from_file = module == 1501
                      ? file.read(f.IB, f.IH, f.IA, f.IDG, f.ICS, f.ISS, f.JSS, f.JZS, f.KD, f.KSC, f.IFUK, f.IT,
                                  f.LENGTH, f.AP, f.AS, f.EP, f.XLENG, f.ZL, f.ZLK, f.PSI)
                      : file.read(f.IB, f.IH, f.IA, f.IDG, f.ICS, f.IFUK, f.ISS, f.JSS, f.JZS, f.KD, f.KSC, f.KZY,
                                  f.IT, f.LENGTH, f.AP, f.AS, f.CK, f.CMU, f.EP, f.ZL, f.ZLK, f.PSI);
    }
    if (!from_file) {
      fill_defaults(module);
      return;
    }
    v = f;
    fill_from(module, v);
    return;
  }
  if (mode != 0) return;

  read_common(ierr, v);
  if (module == 1501) {
    read_pretensioned(ierr, v);
  } else {
    read_post_tensioned(ierr, v);
  }
  draw_section(v.IB, v.IH, v.JZS, v.IDG);
  write_file(module, path, ierr, v);
  WDialogSelect(148);
  draw_section(v.IB, v.IH, v.JZS, v.IDG);
}

void preview148(int module) {
  using namespace dlg148;
  int b = 0, h = 0, n = 1, d = 30;
  WDialogGetInteger(kB, b);
  WDialogGetInteger(kH, h);
  if (module == 1502) {
    WDialogGetInteger(kDuct, d);
    WDialogGetInteger(kDucts, n);
  }
  draw_section(b, h, n, d);
}

}  // namespace zoq

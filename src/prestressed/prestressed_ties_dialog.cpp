// Dialog 148 of the prestressed ties 1501 and 1502: the resource, the dialog routine
// GPDPC1 and the preview.
#include "prestressed/prestressed_ties_dialog.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "book/figanchor.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "prestressed/prestress_input.h"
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

  // The result line, and the buttons in a band beside it, 2 higher.
  d.frame(1068, "输出结果", 140, 136, 455, 22).rows(9, 14).cells({{0, 250, 10}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.beside().rows(7, 14).cells({{5, 60}, {5, 60}, {5, 60}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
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

void refuse(int& ierr, const std::string& text) {
  message_box(text, "错误！");
  ++ierr;
}

// The message of a value below 0 (or at 0 where 0 is not allowed). Appended piece by
// piece: GCC 12's optimiser, where a release build inlines the check into the rows of
// the field table, takes a temporary string + a literal for a copy past its bounds and
// warns (-Warray-bounds).
std::string not_below_zero(const char* name, bool zero_allowed) {
  std::string text(name);
  text.append(zero_allowed ? " 不能< 0 ！" : " 不能≤ 0 ！");
  return text;
}

// A real that must not be negative (or not 0 either), fit its Fw.d field of the file,
// stay below `most` where one is given (the widths of the lines of the brief report and
// the book) and not fall below the file's last digit (a blank field reads −999).
void real_value(int& ierr, float v, const char* name, bool zero_allowed, int w, int d, float most = 0.0f) {
  if (zero_allowed ? v < 0.0f : v <= 0.0f) {
    refuse(ierr, not_below_zero(name, zero_allowed));
  } else if (!fits(w, d, v) || (most > 0.0f && v >= most)) {
    refuse(ierr, std::string("输入的") + name + "太大 ！");
  } else if (v != 0.0f && v < 0.5f * std::pow(10.0f, static_cast<float>(-d))) {
    refuse(ierr, std::string("输入的") + name + "太小 ！");
  }
}

void integer_value(int& ierr, int v, const char* name, bool zero_allowed, int w) {
  if (zero_allowed ? v < 0 : v <= 0) {
    refuse(ierr, not_below_zero(name, zero_allowed));
  } else if (!fits_int(w, v)) {
    refuse(ierr, std::string("输入的") + name + "太大 ！");
  }
}

using Table = FieldTable<Pc1Vars>;
using V = Pc1Vars;

// The records of the two input data files, member by member.
const std::vector<std::string> k1501 = {"IB",  "IH",  "IA",   "IDG", "ICS",    "ISS", "JSS", "JZS", "KD", "KSC",
                                        "IFUK", "IT", "LENGTH", "AP", "AS", "EP", "XLENG", "ZL", "ZLK", "PSI"};
const std::vector<std::string> k1502 = {"IB",  "IH",  "IA", "IDG", "ICS",    "IFUK", "ISS", "JSS", "JZS", "KD", "KSC",
                                        "KZY", "IT", "LENGTH", "AP", "AS", "CK", "CMU", "EP", "ZL", "ZLK", "PSI"};

// The place of a member in the record.
int slot(const std::vector<std::string>& record, const std::string& name) {
  return static_cast<int>(std::find(record.begin(), record.end(), name) - record.begin());
}

// The rows that both ties read first: the materials, ψ and the areas, the section, the
// length, a, Δt or d and the relaxation, with their checks.
void common_rows(Table& t, const std::vector<std::string>& r) {
  using namespace dlg148;
  t.grade(kConcrete, &V::ICS, I_(6), "ICS", Choice<int>{STCOMBPC, GTCOMBPC, kPrestressConcreteList})
      .at(1, slot(r, "ICS")).preset(30)
      .grade(kBars, &V::ISS, I_(6), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList})
      .at(1, slot(r, "ISS")).preset(300)
      .grade(kTendon, &V::JSS, I_(6), "JSS", Choice<int>{STCOMPCJ, GTCOMPCJ, kPrestressSteelList})
      .at(1, slot(r, "JSS")).preset(1470)
      .grade(kEp, &V::EP, F_(9, 0), "EP", Choice<float>{STCOMBEP, GTCOMBEP, kTendonModulusList})
      .at(1, slot(r, "EP")).preset(190000.0)
      // Mended: ψ and the areas are checked and calculated as the input data file keeps
      // them (F5.2, F8.1, F8.2): a ψ of 1e-30 was calculated and saved as 0.00, which
      // the dialog opened again refused; an As that is not 0 but kept as 0.0 is refused
      // (calculated as 0 it came back as no steel).
      .real(kPsi, &V::PSI, F_(5, 2), "PSI", "(F4.2)").at(1, slot(r, "PSI"))
      .real(kAs, &V::AS, F_(8, 1), "AS", "(F7.1)").at(1, slot(r, "AS"))
      .check({kAs}, unkept_refused<V>(kAs, 1, "As"))
      .real(kAp, &V::AP, F_(8, 2), "AP", "(F7.2)").at(1, slot(r, "AP"))
      .integer(kB, &V::IB, I_(6), "IB").at(1, slot(r, "IB")).preset(200)
      .at_least(50, "输入的 b 不能小于允许值 50 mm！")
      .integer(kH, &V::IH, I_(6), "IH").at(1, slot(r, "IH")).preset(200)
      .at_least(50, "输入的 h 不能小于允许值 50 mm！")
      // Mended: sizes too wide for the lines of the files were written as asterisks.
      .check({kB}, [](V& v, int& ierr) {
        if (v.IB > 9999) refuse(ierr, "输入的 b 不能大于允许值 9999 mm！");
      })
      .check({kH}, [](V& v, int& ierr) {
        if (v.IH > 9999) refuse(ierr, "输入的 h 不能大于允许值 9999 mm！");
      })
      .integer(kLength, &V::LENGTH, I_(8), "LENGTH").at(1, slot(r, "LENGTH")).preset(8000)
      .integer(kDrawIn, &V::IA, I_(6), "IA").at(1, slot(r, "IA")).preset(5)
      .integer(kDt, &V::IT, I_(6), "IT").at(1, slot(r, "IT")).preset(20)
      .control(kOrdinary, &V::KSC, I_(6), "KSC",
               [](const V& v) { WDialogPutRadioButton(v.KSC == 1 ? kOrdinary : kLow); },
               [](V& v) {
                 int position = 1;
                 WDialogGetRadioButton(kOrdinary, position);
                 v.KSC = position == 1 ? 1 : 2;
               })
      .at(1, slot(r, "KSC")).otherwise([](const V&) { WDialogPutRadioButton(kOrdinary); })
      // Mended: ψ, a, Ap, As and the member length were never checked; a blank
      // (−999), a zero length or area, or a ψ above 1 went into the losses; areas of
      // 10000 mm² and more overflow the lines of the capacity.
      .check({kPsi}, [](V& v, int& ierr) {
        if (v.PSI <= 0.0f || v.PSI > 1.0f) refuse(ierr, "ψ 应在 0～1 之间 (不含0) ！");
      })
      .check({kAs}, [](V& v, int& ierr) { real_value(ierr, v.AS, "As", true, 8, 1, 10000.0f); })
      .check({kAp}, [](V& v, int& ierr) { real_value(ierr, v.AP, "Ap", false, 8, 2, 10000.0f); })
      .check({kLength}, [](V& v, int& ierr) { integer_value(ierr, v.LENGTH, "构件长l", false, 8); })
      .check({kDrawIn}, [](V& v, int& ierr) {
        if (v.IA < 0) refuse(ierr, "预应力筋内缩a 不能< 0 ！");
        if (v.IA > 99) refuse(ierr, "预应力筋内缩a 不能大于 99 mm！");
      });
}

// The pretensioned tie: the bed and f'cu at release; the fields that it hides hold fixed
// values in its file.
const Table& fields1501() {
  using namespace dlg148;
  static const Table t = [] {
    Table t("zoq-1501.TXT");
    const std::vector<std::string>& r = k1501;
    common_rows(t, r);
    t.integer(kFcu, &V::IFUK, I_(6), "IFUK").at(1, slot(r, "IFUK")).preset(30)
        .real(kBed, &V::XLENG, F_(8, 1), "XLENG", "(F7.2)").at(1, slot(r, "XLENG")).preset(50.0)
        .check({kBed}, [](V& v, int& ierr) {
          // Mended: a zero bed length divided σl1 by 0; a blank one read −999.
          if (v.XLENG <= 0.0f) {
            refuse(ierr, "张拉端间距 不能≤ 0 ！");
          } else if (v.XLENG >= 1000.0f) {
            refuse(ierr, "输入的张拉端间距太大 ！");
          }
        })
        .check({kBed, kLength}, [](V& v, int& ierr) {
          const bool bed = v.XLENG > 0.0f && v.XLENG < 1000.0f;
          if (bed && static_cast<float>(v.LENGTH) > 1000.0f * v.XLENG) refuse(ierr, "钢筋张拉长度不能小于构件的长度！");
        })
        // Mended: the ranges of the dialog resource (0 … 60, 10 … 80) were not kept;
        // beyond them the lines of σl3 and σl5 overflow.
        .check({kDt}, [](V& v, int& ierr) {
          if (v.IT < 0 || v.IT > 60) refuse(ierr, "温差△t 应在 0～60 度之间！");
        })
        .check({kFcu}, [](V& v, int& ierr) {
          if (v.IFUK < 10 || v.IFUK > 80) refuse(ierr, "张拉时f'cu 应在 10～80 MPa 之间！");
        })
        // Mended: f'cu above the grade was taken, and the shrinkage and creep loss with it
        // (C30 with f'cu 80: σl5 95.79, a total loss of 237.11 for the 304.84 of f'cu 30);
        // the concrete at release is not stronger than at 28 days, as 1502 holds it.
        .check({kFcu, kConcrete}, [](V& v, int& ierr) {
          if (v.IFUK >= 10 && v.IFUK <= 80 && v.IFUK > v.ICS) {
            refuse(ierr, "张拉时混凝土立方体强度标准值不能高于28天后强度！");
          }
        })
        .real(kN, &V::ZL, F_(8, 1), "ZL", "").at(1, slot(r, "ZL")).fills({}).reads([](V& v) { v.ZL = 50.0f; })
        .real(kNk, &V::ZLK, F_(8, 1), "ZLK", "").at(1, slot(r, "ZLK")).fills({}).reads([](V& v) { v.ZLK = 40.0f; })
        .integer(kKind, &V::KD, I_(6), "KD").at(1, slot(r, "KD")).fills({}).reads([](V& v) { v.KD = 3; })
        .real(kKappa, &V::CK, F_(8, 4), "", "").fills({}).reads([](V& v) { v.CK = 0.0f; })
        .real(kMu, &V::CMU, F_(7, 2), "", "").fills({}).reads([](V& v) { v.CMU = 0.0f; })
        .integer(kDucts, &V::JZS, I_(6), "JZS").at(1, slot(r, "JZS")).preset(1).reads([](V& v) { v.JZS = 1; })
        .integer(kDuct, &V::IDG, I_(6), "IDG").at(1, slot(r, "IDG")).preset(30).reads([](V& v) { v.IDG = 30; })
        .control(kImportance, &V::KZY, I_(6), "", {}, [](V&) {})
        .otherwise([](const V&) { WDialogPutCheckBox(kImportance, 0); })
        // Mended: the bed length is calculated as the input data file keeps it (F8.1),
        // as ψ and the areas: a bed of 50.04 m was saved as 50.0 and calculated
        // otherwise after reopening.
        .calculated_as_kept()
        .note(" 这是ZOQ-PC1屏幕交互输入形成的输入数据文件")
        // The name line of the system: KZY stands over the value of IFUK.
        .names(1, {" IB,IH,IA,IDG,ICS,ISS,JSS,JZS,KD,KSC,KZY,IT,LENGTH,AP,AS,EP,XLENG,ZL,ZLK,PSI"});
    return t;
  }();
  return t;
}

// The post-tensioned tie: the ducts, γ0, N and Nk, κ and μ, the kind of duct and f'cu
// at tensioning.
const Table& fields1502() {
  using namespace dlg148;
  static const Table t = [] {
    Table t("zoq-1502.TXT");
    const std::vector<std::string>& r = k1502;
    common_rows(t, r);
    t.integer(kDuct, &V::IDG, I_(6), "IDG").at(1, slot(r, "IDG")).preset(50)
        .integer(kDucts, &V::JZS, I_(6), "JZS").at(1, slot(r, "JZS")).preset(1)
        .control(kImportance, &V::KZY, I_(6), "KZY", [](const V& v) { WDialogPutCheckBox(kImportance, v.KZY > 0 ? 1 : 0); },
                 [](V& v) {
                   int ticked = 0;
                   WDialogGetCheckBox(kImportance, ticked);
                   v.KZY = ticked;
                 })
        .at(1, slot(r, "KZY"))
        // Mended: N, Nk, κ and μ are calculated as the input data file keeps them
        // (F8.1, F8.4, F7.2), as ψ and the areas: an N of 400.04 was saved as 400.0 and
        // calculated otherwise after reopening; one that is not 0 but kept as 0 is
        // refused as too small, as before.
        .real(kN, &V::ZL, F_(8, 1), "ZL", "(F7.1)").at(1, slot(r, "ZL"))
        .check({kN}, unkept_refused<V>(kN, 1, "N"))
        .real(kNk, &V::ZLK, F_(8, 1), "ZLK", "(F7.1)").at(1, slot(r, "ZLK"))
        .check({kNk}, unkept_refused<V>(kNk, 1, "Nk"))
        .real(kKappa, &V::CK, F_(8, 4), "CK", "(F7.4)").at(1, slot(r, "CK"))
        .check({kKappa}, unkept_refused<V>(kKappa, 4, "κ"))
        .real(kMu, &V::CMU, F_(7, 2), "CMU", "(F7.2)").at(1, slot(r, "CMU"))
        .check({kMu}, unkept_refused<V>(kMu, 2, "μ"))
        .grade(kKind, &V::KD, I_(6), "KD", Choice<int>{STCOMKD, GTCOMKD, kDuctList}).at(1, slot(r, "KD")).preset(1)
        .integer(kFcu, &V::IFUK, I_(6), "IFUK").at(1, slot(r, "IFUK")).preset(30)
        .check({kFcu, kConcrete}, [](V& v, int& ierr) {
          if (v.IFUK > v.ICS) refuse(ierr, "张拉时混凝土立方体强度标准值不能高于28天后强度！");
        })
        .check({kFcu}, [](V& v, int& ierr) {
          if (v.IFUK < 10) refuse(ierr, "张拉时f'cu 不能小于 10 MPa！");
        })
        // Mended: a negative d (a blank reads −999) left σcon undefined; ducts as
        // large as the section left no concrete; κ, N and Nk were not checked.
        .check({kDt}, [](V& v, int& ierr) {
          if (v.IT < 0) {
            refuse(ierr, "锚口损失d 不能< 0 ！");
          } else if (v.IT > 60) {
            refuse(ierr, "锚口损失d 不能大于 60 MPa！");
          }
        })
        .check({kDucts}, [](V& v, int& ierr) {
          if (v.JZS < 1 || v.JZS > 2) refuse(ierr, "孔数 应为 1 或 2 ！");
        })
        .check({kDuct}, [](V& v, int& ierr) {
          if (v.IDG < 0) {
            refuse(ierr, "孔直径D 不能< 0 ！");
          } else if (v.IDG > 999) {
            refuse(ierr, "输入的孔直径D太大 ！");
          }
        })
        .check({kDuct, kDucts, kB, kH}, [](V& v, int& ierr) {
          if (v.IDG >= 0 && v.IDG <= 999 && v.JZS >= 1 && v.JZS <= 2 && v.IB >= 50 && v.IH >= 50 &&
              static_cast<float>(v.JZS) * 3.1416f * static_cast<float>(v.IDG) * static_cast<float>(v.IDG) / 4.0f >=
                  static_cast<float>(v.IB) * static_cast<float>(v.IH)) {
            refuse(ierr, "孔道面积不能大于截面面积！");
          }
        })
        // Mended: κ, N and Nk stop where the dialog can show them again (F7.4, F7.1).
        .check({kKappa}, [](V& v, int& ierr) { real_value(ierr, v.CK, "κ", true, 7, 4); })
        .check({kMu}, [](V& v, int& ierr) { real_value(ierr, v.CMU, "μ", true, 7, 2); })
        .check({kN}, [](V& v, int& ierr) { real_value(ierr, v.ZL, "N", true, 7, 1); })
        .check({kNk}, [](V& v, int& ierr) { real_value(ierr, v.ZLK, "Nk", true, 7, 1); })
        // The bed of the pretensioned tie is shown as the record holds it, not read.
        .real(kBed, &V::XLENG, F_(8, 1), "", "(F7.2)").reads([](V&) {})
        .calculated_as_kept()
        .note(" 这是ZOQ-PC1屏幕交互输入形成的输入数据文件");
    return t;
  }();
  return t;
}

}  // namespace

void GPDPC1(DialogContext& c, Pc1Vars& v) {
  if (c.module != 1501 && c.module != 1502) return;
  const Table& t = c.module == 1501 ? fields1501() : fields1502();
  const bool from_file = t.open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) draw_section(v.IB, v.IH, v.JZS, v.IDG);
    return;
  }
  t.read_back(c, v);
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

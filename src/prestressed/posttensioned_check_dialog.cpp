// Module 1506: dialog 150, its dialog routine GPDPC6 and the registry row. The
// calculation is in posttensioned_check.cpp.
#include <string>

#include "book/figio.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "prestressed/posttensioned_check.h"
#include "prestressed/prestress_input.h"
#include "prestressed/prestress_lists.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ resource

// The section on the left; the sizes, the materials, the steel and the coefficients in
// four columns, the result under the materials; the brief report below the closed
// height of 170.
DialogResource dialog150() {
  constexpr double kInt = 2147483647.0;
  constexpr double kReal = 0.34028e39;
  DialogBuilder d(150, "ZOQ-1506后张法预应力混凝土梁计算(半跨有一圆弧曲线布筋)", 640, 300);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 160);

  d.column(130, 3, 100).group(1301, "截面尺寸/mm(输入)");
  d.field(1201, "b", dlg150::kB, ControlKind::Integer, 0, kInt);
  d.field(1202, "h", dlg150::kH, ControlKind::Integer, 0, kInt);
  d.field(1203, "b'f", dlg150::kBfa, ControlKind::Integer, 0, kInt);
  d.field(1204, "h'f", dlg150::kHfa, ControlKind::Integer, 0, kInt);
  d.field(1205, "bf", dlg150::kBf, ControlKind::Integer, 0, kInt);
  d.field(1206, "hf", dlg150::kHf, ControlKind::Integer, 0, kInt);
  d.field(1207, "ap", dlg150::kAp, ControlKind::Spin, 0, kInt);
  d.field(1208, "a'p", dlg150::kApp, ControlKind::Spin, 0, kInt);
  d.field(1209, "as", dlg150::kAs, ControlKind::Spin, 0, kInt);
  d.field(1210, "a's", dlg150::kAsp, ControlKind::Spin, 0, kInt);
  d.end_group();

  d.column(235, 3, 150).labels(60).group(1302, "材料(输入)");
  d.field(1211, "混凝土", dlg150::kConcrete, ControlKind::Menu);
  d.field(1212, "普通钢筋", dlg150::kBars, ControlKind::Menu);
  d.field(1213, "预应力筋", dlg150::kTendon, ControlKind::Menu);
  d.field(1214, "预应力筋Ep", dlg150::kModulus, ControlKind::Menu);
  d.field(1215, "孔成型方式", dlg150::kDuct, ControlKind::Menu);
  d.end_group();
  d.add(Control{dlg150::kOrdinary, ControlKind::Radio, "普通松弛筋", 239, 92, 70, 12, 0, 0, {}, true, dlg150::kOrdinary, {}, 0});
  d.add(Control{dlg150::kLow, ControlKind::Radio, "低松弛筋", 312, 92, 70, 12, 0, 0, {}, false, dlg150::kOrdinary, {}, 0});

  d.column(390, 3, 115).group(1303, "钢筋/mm^2(输入)");
  d.field(1216, "Ap", dlg150::kAreaP, ControlKind::Real, 0, kReal, "(F8.2)");
  d.field(1217, "A'p", dlg150::kAreaPp, ControlKind::Real, 0, kReal, "(F8.2)");
  d.field(1218, "As", dlg150::kAreaS, ControlKind::Real, 0, kReal, "(F7.1)");
  d.field(1219, "A's", dlg150::kAreaSp, ControlKind::Real, 0, kReal, "(F7.1)");
  d.field(1220, "孔道直径D/mm", dlg150::kDiameter, ControlKind::Spin, 0, kInt);
  d.field(1221, "孔道数n", dlg150::kDucts, ControlKind::Spin, 0, 5);
  d.field(1222, "内缩值a/mm", dlg150::kDrawIn, ControlKind::Spin, 0, kInt);
  d.end_group();

  d.column(510, 3, 125).group(1304, "其他参数(输入)");
  d.field(1223, "κ", dlg150::kKappa, ControlKind::Real, 0, kReal, "(F7.4)");
  d.field(1224, "μ", dlg150::kMu, ControlKind::Real, 0, kReal, "(F4.2)");
  d.field(1225, "张拉系数 ψ", dlg150::kPsi, ControlKind::Real, 0, kReal, "(F7.2)");
  d.field(1226, "曲率半径rc/m", dlg150::kRadius, ControlKind::Real, 0, kReal, "(F8.2)");
  d.field(1227, "孔道夹角θ", dlg150::kTheta, ControlKind::Real, 0, kReal, "(F8.3)");
  d.field(1228, "计算跨度lo/m", dlg150::kL0, ControlKind::Real, 0, kReal, "(F7.2)");
  d.field(1229, "张拉投影长度l/m", dlg150::kL, ControlKind::Real, 0, kReal, "(F7.2)");
  d.field(1230, "荷载(kN/m) gk", dlg150::kGk, ControlKind::Real, 0, kReal, "(F8.1)");
  d.field(1231, "qk", dlg150::kQk, ControlKind::Real, 0, kReal, "(F8.1)");
  d.end_group();

  // The result line reaches within 3 units of the frame's sides: a control stress beyond
  // 10.1.3 of GB 50010 with ψ of nearly 1000 takes some 450 pixels.
  d.frame(1305, "输出结果", 235, 110, 272, 56).rows(12, 18, 3).cells({{0, 266}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 70, 13}, {10, 70, 13}, {10, 70, 13}});
  d.cell(dlg150::kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(dlg150::kReport, ControlKind::Report, "等待计算", 5, 172, 630, 124);

  for (int id : {dlg150::kB, dlg150::kH, dlg150::kBfa, dlg150::kHfa, dlg150::kBf, dlg150::kHf}) d.control(id).text = "1000";
  for (int id : {dlg150::kAp, dlg150::kApp, dlg150::kAs, dlg150::kAsp, dlg150::kDrawIn}) d.control(id).text = "10";
  d.control(dlg150::kDiameter).text = "50";
  d.control(dlg150::kDucts).text = "1";
  for (int id : {dlg150::kAreaP, dlg150::kAreaPp, dlg150::kMu, dlg150::kL, dlg150::kPsi, dlg150::kL0, dlg150::kRadius}) {
    d.control(id).text = "0.00";
  }
  for (int id : {dlg150::kAreaS, dlg150::kAreaSp, dlg150::kGk, dlg150::kQk}) d.control(id).text = "0.0";
  d.control(dlg150::kKappa).text = "0.0000";
  d.control(dlg150::kTheta).text = "0.000";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void box(const std::string& text) { message_box(text, "错误！"); }

// The fields in the order they are read back (the input data file keeps them in the
// order of the record, its name lines without D and n); the counts of the checks as the
// routine has them: "becomes 1" for b, the flange pairs and the length, "raised by 1"
// for h.
const FieldTable<Pc6Vars>& fields150() {
  using namespace dlg150;
  using V = Pc6Vars;
  static const FieldTable<V> t = [] {
    FieldTable<V> f("zoq-1506.TXT");
    f.integer(kAp, &V::IAP, I_(6), "IAP").at(1, 6).preset(80)
        .integer(kB, &V::IB, I_(6), "IB").at(1, 0).preset(200);
    f.check({kB}, [](V& v, int& ierr) {
      if (v.IB < 50) {
        box("输入的 b 不能小于允许值 50 mm！");
        ierr = 1;
      }
    });
    f.integer(kH, &V::IH, I_(6), "IH").at(1, 1).preset(800).at_least(50, "输入的 h 不能小于允许值 50 mm！")
        .integer(kBfa, &V::IBB, I_(6), "IBB").at(1, 4).preset(0)
        .integer(kBf, &V::IBF, I_(6), "IBF").at(1, 2).preset(0)
        .integer(kApp, &V::IAPB, I_(6), "IAPB").at(1, 7).preset(650)
        .grade(kConcrete, &V::ICS, I_(6), "ICS", Choice<int>{STCOMBPC, GTCOMBPC, kPrestressConcreteList})
        .at(1, 11).otherwise([](const V&) { WDialogPutMenu(kConcrete, kPrestressConcreteList, 3, 11, 1); })
        .grade(kBars, &V::ISS, I_(6), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList})
        .at(1, 12).otherwise([](const V&) { WDialogPutMenu(kBars, kSteelGradeList, 3, 6, 2); })
        .grade(kTendon, &V::JSS, I_(6), "JSS", Choice<int>{STCOMPCJ, GTCOMPCJ, kPrestressSteelList})
        .at(1, 13).otherwise([](const V&) { WDialogPutMenu(kTendon, kPrestressSteelList, 10, 10, 1); })
        .grade(kDuct, &V::KD, I_(6), "KD", Choice<int>{STCOMKD, GTCOMKD, kDuctList})
        .at(1, 15).otherwise([](const V&) { WDialogPutMenu(kDuct, kDuctList, 14, 5, 1); })
        .grade(kModulus, &V::EP, F_(9, 0), "EP", Choice<float>{STCOMBEP, GTCOMBEP, kTendonModulusList})
        .at(2, 7).otherwise([](const V&) { WDialogPutMenu(kModulus, kTendonModulusList, 6, 4, 1); })
        .integer(kAs, &V::IA, I_(6), "IA").at(1, 9).preset(5)
        .integer(kAsp, &V::IAB, I_(6), "IAB").at(1, 10)
        .integer(kDrawIn, &V::IT, I_(6), "IT").at(1, 14).preset(20)
        // Mended: h'f and hf kept "1000" beside flange widths of 0, and l "0.00" below
        // l0, so that the defaults were refused at the first calculation.
        .integer(kHfa, &V::IHFA, I_(6), "IHFA").at(1, 5).preset(0)
        .integer(kHf, &V::IHF, I_(6), "IHF").at(1, 3).preset(0);
    f.check({kBfa, kHfa}, [](V& v, int& ierr) {
      if ((v.IBB == 0 && v.IHFA > 0) || (v.IBB > 0 && v.IHFA == 0)) {
        box("b'f与h'f应同为0或同＞0！");
        WDialogPutString(dlg::kResult, "等待计算。。。");
        ierr = 1;
      }
    });
    f.check({kBf, kHf}, [](V& v, int& ierr) {
      if ((v.IBF == 0 && v.IHF > 0) || (v.IBF > 0 && v.IHF == 0)) {
        box("bf与hf应同为0或同＞0！");
        WDialogPutString(dlg::kResult, "等待计算。。。");
        ierr = 1;
      }
    });
    f.integer(kDiameter, &V::IDUCT, I_(6), "IDUCT").at(1, 8)
        .integer(kDucts, &V::NDUCT, I_(8), "NDUCT").at(2, 2)
        // Mended: the reals are calculated as the input data file keeps them, and to
        // the places that the dialog shows again where it shows fewer (As and A's, ψ,
        // rc, gk and qk): a value with more places was calculated otherwise after
        // reopening. A value that may be 0, not 0 but kept as 0, is refused.
        .real(kAreaP, &V::AP, F_(9, 2), "AP", "(F9.2)").at(2, 0)
        .real(kAreaPp, &V::APB, F_(9, 2), "APB", "(F9.2)").at(2, 1)
        .check({kAreaPp}, unkept_refused<V>(kAreaPp, 2, "A'p"))
        .real(kAreaS, &V::AS, F_(9, 2), "AS", "(F9.1)").at(2, 3).reads_own(read_as_shown(kAreaS, &V::AS, 1))
        .check({kAreaS}, unkept_refused<V>(kAreaS, 1, "As"))
        .real(kAreaSp, &V::ASB, F_(9, 2), "ASB", "(F9.1)").at(2, 4).reads_own(read_as_shown(kAreaSp, &V::ASB, 1))
        .check({kAreaSp}, unkept_refused<V>(kAreaSp, 1, "A's"))
        .real(kPsi, &V::PSI, F_(7, 3), "PSI", "(F4.2)").at(2, 8).preset(0.7).reads_own(read_as_shown(kPsi, &V::PSI, 2))
        .real(kRadius, &V::RC, F_(7, 3), "RC", "(F7.2)").at(2, 9).preset(10.0)
        .reads_own(read_as_shown(kRadius, &V::RC, 2))
        .real(kTheta, &V::THE, F_(8, 4), "THE", "(F7.4)").at(2, 10).preset(0.01)
        .check({kTheta}, unkept_refused<V>(kTheta, 4, "θ"))
        .real(kL0, &V::XL, F_(10, 2), "XL", "(F7.2)").at(2, 11).preset(5.0)
        .real(kL, &V::XLENG, F_(10, 2), "XLENG", "(F7.2)").at(2, 12).preset(5.0)
        .real(kGk, &V::GK, F_(10, 2), "GK", "(F7.1)").at(2, 13).reads_own(read_as_shown(kGk, &V::GK, 1))
        .check({kGk}, unkept_refused<V>(kGk, 1, "gk"))
        .real(kQk, &V::QK, F_(10, 2), "QK", "(F7.1)").at(2, 14).preset(20.5).reads_own(read_as_shown(kQk, &V::QK, 1))
        .check({kQk}, unkept_refused<V>(kQk, 1, "qk"))
        .real(kKappa, &V::CK, F_(7, 4), "CK", "(F7.4)").at(2, 5)
        .check({kKappa}, unkept_refused<V>(kKappa, 4, "κ"))
        .real(kMu, &V::CMU, F_(7, 2), "CMU", "(F7.2)").at(2, 6)
        .check({kMu}, unkept_refused<V>(kMu, 2, "μ"));
    f.check({kL, kL0}, [](V& v, int& ierr) {
      if (v.XLENG < v.XL) {
        box("钢筋张拉长度不能小于构件的长度！");
        ierr = 1;
      }
    });
    f.control(kOrdinary, &V::KSC, I_(6), "KSC",
              [](const V& v) { WDialogPutRadioButton(v.KSC == 1 ? kOrdinary : kLow); },
              [](V& v) {
                int position = 0;
                WDialogGetRadioButton(kOrdinary, position);
                v.KSC = position;
              })
        .at(1, 16).otherwise([](const V&) { WDialogPutRadioButton(kOrdinary); });
    // Mended: none of these was checked, and the calculation divided by zero (rc, ψ, κ
    // and μ, Ap, a section taken up by its ducts) or went on with a blank field (-999)
    // or a value that the input data file writes as asterisks.
    flanged_section_checks(f, {kB, kH, kBfa, kHfa, kBf, kHf});
    distance_checks(f, kAp, kH, &V::IAP, "ap");
    distance_checks(f, kApp, kH, &V::IAPB, "a'p");
    distance_checks(f, kAs, kH, &V::IA, "as");
    distance_checks(f, kAsp, kH, &V::IAB, "a's");
    f.check({kDrawIn}, [](V& v, int& ierr) {
      if (v.IT < 0 || v.IT > 999) refuse_input(ierr, "内缩值a 应在 0～999 mm 之间！");
    });
    f.check({kDiameter}, [](V& v, int& ierr) {
      if (v.IDUCT < 0 || v.IDUCT > 999) refuse_input(ierr, "孔道直径D 应在 0～999 mm 之间！");
    });
    f.check({kDucts}, [](V& v, int& ierr) {
      if (v.NDUCT < 0 || v.NDUCT > 5) refuse_input(ierr, "孔道数n 应在 0～5 之间！");
    });
    // Mended: ducts as large as the web were refused, while the message refuses only
    // ducts larger (不得大于); a web of no height (flanges as high as the section) has
    // room for none.
    f.check({kDiameter, kDucts, kB, kH, kHfa, kHf}, [](V& v, int& ierr) {
      const int hb = v.IH - v.IHFA - v.IHF;
      if (v.IB >= 50 && hb >= 0 && v.NDUCT > 0 && v.IDUCT > 0 &&
          real(v.NDUCT) * 3.1416f * real(v.IDUCT) * real(v.IDUCT) / 4.0f > real(v.IB) * real(hb)) {
        refuse_input(ierr, "孔道面积不得大于腹板面积！");
      } else if (v.IB >= 50 && v.NDUCT > 0 && v.IDUCT >= v.IB) {
        refuse_input(ierr, "孔道直径D 必须小于 b ！");
      }
    });
    f.check({kAreaP}, [](V& v, int& ierr) { real_input(ierr, v.AP, "Ap", true, 9, 2); });
    f.check({kAreaPp}, [](V& v, int& ierr) { real_input(ierr, v.APB, "A'p", false, 9, 2); });
    f.check({kAreaS}, [](V& v, int& ierr) { real_input(ierr, v.AS, "As", false, 9, 2); });
    f.check({kAreaSp}, [](V& v, int& ierr) { real_input(ierr, v.ASB, "A's", false, 9, 2); });
    f.check({kKappa}, [](V& v, int& ierr) { real_input(ierr, v.CK, "κ", false, 7, 4); });
    f.check({kMu}, [](V& v, int& ierr) { real_input(ierr, v.CMU, "μ", false, 7, 2); });
    f.check({kKappa, kMu}, [](V& v, int& ierr) {
      if (v.CK >= 0.0f && v.CMU >= 0.0f && kept_as_zero(7, 4, v.CK) && kept_as_zero(7, 2, v.CMU)) {
        refuse_input(ierr, "κ与μ不能同为0！");
      }
    });
    f.check({kPsi}, [](V& v, int& ierr) { real_input(ierr, v.PSI, "ψ", true, 7, 3); });
    f.check({kRadius}, [](V& v, int& ierr) { real_input(ierr, v.RC, "rc", true, 7, 3); });
    f.check({kTheta}, [](V& v, int& ierr) { real_input(ierr, v.THE, "θ", false, 8, 4); });
    // Mended: l0, l, gk and qk stop where the dialog can show them again (F7.2, F7.1):
    // an l of 99999 m was kept in the file but came back as asterisks.
    f.check({kL0}, [](V& v, int& ierr) { real_input(ierr, v.XL, "l0", true, 7, 2); });
    f.check({kL}, [](V& v, int& ierr) { real_input(ierr, v.XLENG, "l", true, 7, 2); });
    f.check({kGk}, [](V& v, int& ierr) { real_input(ierr, v.GK, "gk", false, 7, 1); });
    f.check({kQk}, [](V& v, int& ierr) { real_input(ierr, v.QK, "qk", false, 7, 1); });
    f.calculated_as_kept()
        .note(" 这是ZOQ-PC6屏幕交互输入形成的输入数据文件")
        .names(1, {" IB,IH,IBF,IHF,IBB,IHFA,IAP,IAPB,IA,IAB,ICS,ISS,JSS,IT,KD,KSC"})
        .names(2, {" AP,APB,AS,ASB,CK,CMU,EP,PSI,RC,THE,XL,XLENG,GK,QK"});
    return f;
  }();
  return t;
}

void preview150() {
  int b = 0, h = 0, bfa = 0, bf = 0, hfa = 0, hf = 0;
  WDialogGetInteger(dlg150::kB, b);
  WDialogGetInteger(dlg150::kH, h);
  WDialogGetInteger(dlg150::kBfa, bfa);
  WDialogGetInteger(dlg150::kBf, bf);
  WDialogGetInteger(dlg150::kHfa, hfa);
  WDialogGetInteger(dlg150::kHf, hf);
  draw_flanged_section(b, h, bf, hf, bfa, hfa);
}

}  // namespace

void GPDPC6(DialogContext& c, Pc6Vars& v) {
  const bool from_file = fields150().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) draw_flanged_section(v.IB, v.IH, v.IBF, v.IHF, v.IBB, v.IHFA);
    return;
  }
  fields150().read_back(c, v);
  WDialogSelect(150);
  draw_flanged_section(v.IB, v.IH, v.IBF, v.IHF, v.IBB, v.IHFA);
}

// ------------------------------------------------------------------ registry

void register_posttensioned_check(Registry& r) {
  r.add_dialog(dialog150());

  ModuleRow m;
  m.code = 1506;
  m.report = "后张法PC梁板复核.OUT";
  m.pane_open = 300;
  m.pane_closed = 170;
  InputItem& item = m.item;
  item.dialog = 150;
  item.height = 170;
  item.lock = 15;
  item.fill = fill_hook<Pc6Vars>(1506, GPDPC6);
  // A change clears the results only (fields 1049 and 1050 are inputs here); a move of
  // the focus redraws the section.
  m.preview.blank = {dlg150::kReport};
  m.preview.focus = [](Shell&) { preview150(); };
  Sequence& q = m.seq;
  q.button = dlg150::kCalculate;
  q.order = "R W O E S C P";
  q.read = read_hook<Pc6Vars>(1506, GPDPC6);
  q.calc = [](Shell& s) { ZOQ1506P(s.calc_vars<Pc6Vars>()); };
  r.add(m);
}

}  // namespace zoq

// Dialog 149 of module 1504: the resource, the dialog routine GPDPC3 and the preview.
#include "prestressed/pretensioned_dialog.h"

#include <cmath>
#include <functional>
#include <string>

#include "book/figio.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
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

// The section on the left; the sizes, the materials with the areas, the moments with
// the bar data and the coefficients in four columns; the result under the moments;
// the brief report in the pane below the closed height of 170.
DialogResource dialog149() {
  constexpr double kInt = 2147483647.0;
  constexpr double kReal = 0.34028e39;
  // Wider by 115 units than the coefficients: the result line of the count with the notes
  // of what it leaves out (承载力近似满足;二级抗裂不满足;保护层不足) takes some 560 pixels.
  DialogBuilder d(149, "ZOQ-1504先张法预应力混凝土梁(板)计算", 735, 300);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 150, 160);

  d.column(160, 3, 95).group(1301, "截面尺寸/mm(输入)");
  d.field(1201, "b", dlg149::kB, ControlKind::Integer, 0, kInt);
  d.field(1202, "h", dlg149::kH, ControlKind::Integer, 0, kInt);
  d.field(1203, "b'f", dlg149::kBfa, ControlKind::Integer, 0, kInt);
  d.field(1204, "h'f", dlg149::kHfa, ControlKind::Real, 0, kReal, "(F7.1)");
  d.field(1205, "bf", dlg149::kBf, ControlKind::Integer, 0, kInt);
  d.field(1206, "hf", dlg149::kHf, ControlKind::Real, 0, kReal, "(F7.1)");
  d.field(1207, "ap", dlg149::kAp, ControlKind::Real, 0, kReal, "(F7.1)");
  d.field(1208, "a'p", dlg149::kApp, ControlKind::Spin, 0, kInt);
  d.field(1209, "as", dlg149::kAs, ControlKind::Spin, 0, kInt);
  d.field(1210, "a's", dlg149::kAsp, ControlKind::Spin, 0, kInt);
  d.end_group();

  d.column(260, 3, 110).group(1302, "材料/MPa(输入)");
  d.field(1211, "混凝土", dlg149::kConcrete, ControlKind::Menu);
  d.field(1212, "预应力筋Fptk", dlg149::kTendon, ControlKind::Menu);
  d.field(1213, "普通钢筋", dlg149::kBars, ControlKind::Menu);
  d.end_group();
  d.group(1303, "Ap/mm^2(输入)");
  d.field(1214, "A'p", dlg149::kAreaPp, ControlKind::Real, 0, kReal, "(F8.2)");
  d.field(1215, "Ap", dlg149::kAreaP, ControlKind::Real, 0, kReal, "(F8.2)");
  d.field(1216, "As", dlg149::kAreaS, ControlKind::Real, 0, kReal, "(F7.1)");
  d.field(1217, "A's", dlg149::kAreaSp, ControlKind::Real, 0, kReal, "(F7.1)");
  d.end_group();

  d.column(375, 3, 115).group(1304, "弯矩值/kN·m(输入)");
  d.field(1218, "计算跨度lo/m", dlg149::kL0, ControlKind::Real, 0, kReal, "(F7.2)");
  d.field(1219, "M", dlg149::kM, ControlKind::Real, 0, kReal, "(F7.3)");
  d.field(1220, "Mk", dlg149::kMk, ControlKind::Real, 0, kReal, "(F7.3)");
  d.field(1221, "Mq", dlg149::kMq, ControlKind::Real, 0, kReal, "(F7.3)");
  d.end_group();
  d.field(1222, "预应力筋Ep", dlg149::kEp, ControlKind::Menu);
  d.field_unit(1223, "deq", dlg149::kDeq, ControlKind::Real, 1224, "/mm", {0, kReal, "(F7.2)"});
  d.field_unit(1225, "cs", dlg149::kCs, ControlKind::Integer, 1226, "/mm", {15, 99, {}});

  d.column(495, 3, 120).labels(67).group(1305, "系数(输入)");
  d.field(1227, "预应力筋张拉系数 ψ", dlg149::kPsi, ControlKind::Real, 0, kReal, "(F7.2)");
  d.field(1228, "预应力筋内缩a/mm", dlg149::kDrawIn, ControlKind::Spin, 0, kInt);
  d.field(1229, "应力松弛系数ζ", dlg149::kZeta, ControlKind::Real, 0, kReal, "(F7.4)");
  d.field(1230, "筋与设备间温差△t", dlg149::kDt, ControlKind::Spin, 0, kInt);
  d.field(1231, "筋的张拉长度l/m", dlg149::kL, ControlKind::Real, 0, kReal, "(F7.2)");
  d.field(1232, "放张时混凝土强度比β", dlg149::kBeta, ControlKind::Real, 0.3, 1.0, "(F4.2)");
  d.field(1233, "放张前松驰损失比η", dlg149::kEta, ControlKind::Real, 0, 1.0, "(F4.2)");
  d.end_group();

  d.frame(1306, "输出结果", 375, 122, 355, 44).rows(12, 15).cells({{0, 345}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 70, 13}, {10, 70, 13}, {10, 70, 13}});
  d.cell(dlg149::kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(dlg149::kReport, ControlKind::Report, "等待计算", 5, 172, 725, 124);

  // The texts that stand in the fields until the dialog routine fills them.
  for (int id : {dlg149::kB, dlg149::kH, dlg149::kBfa, dlg149::kBf}) d.control(id).text = "1000";
  for (int id : {dlg149::kApp, dlg149::kAs, dlg149::kAsp, dlg149::kDrawIn, dlg149::kDt}) d.control(id).text = "10";
  d.control(dlg149::kCs).text = "25";
  for (int id : {dlg149::kHfa, dlg149::kHf, dlg149::kAp, dlg149::kAreaS, dlg149::kAreaSp}) d.control(id).text = "0.0";
  for (int id : {dlg149::kAreaPp, dlg149::kAreaP, dlg149::kPsi, dlg149::kL, dlg149::kL0, dlg149::kDeq}) {
    d.control(id).text = "0.00";
  }
  for (int id : {dlg149::kM, dlg149::kMk, dlg149::kMq}) d.control(id).text = "0.000";
  d.control(dlg149::kZeta).text = "0.0000";
  for (int id : {dlg149::kBeta, dlg149::kEta}) d.control(id).text = "1.00";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void draw_section(int b, int h, int bf, float hf, int bfa, float hfa) {
  IGrSelect(3, dlg::kPreview);
  FIGIO({0, b, h, real(bf), hf, real(bfa), hfa, 0.0f});
}

void refuse_pretensioned(int& ierr, const std::string& text) {
  message_box(text, "错误！");
  ++ierr;
}

// Whether the Fw.d field of the input data file keeps a value that is not 0 (a value
// below its last digit would be saved as 0).
bool kept(float v, int d) { return v == 0.0f || v >= 0.5f * std::pow(10.0f, static_cast<float>(-d)); }

// The size checks of a value that passed its sign check: it must fit its Fw.d field of
// the input data file, stay below `most` where one is given (the widths of the lines of
// the brief report and the book), and not fall below the file's last digit.
void sized(int& ierr, float v, const char* name, int w, int d, float most) {
  if (!fits(w, d, v) || (most > 0.0f && v >= most)) {
    refuse_pretensioned(ierr, std::string("输入的") + name + "太大 ！");
  } else if (!kept(v, d)) {
    refuse_pretensioned(ierr, std::string("输入的") + name + "太小 ！");
  }
}

// A value that may not be negative (a blank field reads -999).
void nonnegative(int& ierr, float v, const char* name, int w, int d, float most = 0.0f) {
  if (v < 0.0f) {
    refuse_pretensioned(ierr, std::string(name) + " 不能< 0 ！");
  } else {
    sized(ierr, v, name, w, d, most);
  }
}

// A value that must be positive.
void positive(int& ierr, float v, const char* name, int w, int d, float most = 0.0f) {
  if (v <= 0.0f) {
    refuse_pretensioned(ierr, std::string(name) + " 不能≤ 0 ！");
  } else {
    sized(ierr, v, name, w, d, most);
  }
}

// A distance in mm from a face, the member `m` named `name`: not negative, then inside
// the section (h below 50 is refused on its own).
std::function<void(Pc3Vars&, int&)> not_negative(int Pc3Vars::*m, const char* name) {
  return [m, name](Pc3Vars& v, int& ierr) {
    if (v.*m < 0) refuse_pretensioned(ierr, std::string(name) + " 不能< 0 ！");
  };
}
std::function<void(Pc3Vars&, int&)> inside_section(int Pc3Vars::*m, const char* name) {
  return [m, name](Pc3Vars& v, int& ierr) {
    if (v.*m >= 0 && v.*m >= v.IH && v.IH >= 50) refuse_pretensioned(ierr, std::string(name) + " 必须小于 h ！");
  };
}

// A flange width, the member `m`: not negative and at most 9999 mm, then not narrower
// than the web.
std::function<void(Pc3Vars&, int&)> flange_width(int Pc3Vars::*m) {
  return [m](Pc3Vars& v, int& ierr) {
    if (v.*m < 0) {
      refuse_pretensioned(ierr, "翼缘宽度不能< 0 ！");
    } else if (v.*m > 9999) {
      refuse_pretensioned(ierr, "输入的翼缘宽度不能大于允许值 9999 mm！");
    }
  };
}
std::function<void(Pc3Vars&, int&)> flange_against_web(int Pc3Vars::*m) {
  return [m](Pc3Vars& v, int& ierr) {
    if (v.*m > 0 && v.*m <= 9999 && v.*m < v.IB) refuse_pretensioned(ierr, "翼缘宽度不得小于腹板宽度！");
  };
}

// A tendon of the list that has no design strength in GB 50010 table 4.2.3-2.
bool has_design_strength(int code) { return code != 800 && code != 970 && code != 1270; }

// The fields in the order they are read back (the input data file keeps them in the
// order of the record), each with its checks after it. Without a file the areas, the
// moments, as, a's, β and cs keep the texts of the resource.
//
// Mended: the reals are calculated as the input data file keeps them, and to the places
// that the dialog shows again where it shows fewer (hf, ψ, l, l0, As and A's): hf of
// 150.04 was calculated and saved so, shown again as 150.0 and calculated otherwise after
// reopening. A value that may be 0, not 0 but kept as 0, is refused as too small; l and
// l0 stop where the dialog's F7.2 can show them again (99999 m came back as asterisks).
const FieldTable<Pc3Vars>& fields149() {
  using namespace dlg149;
  using V = Pc3Vars;
  static const FieldTable<V> t =
      FieldTable<V>("zoq-1504.TXT")
          .real(kAp, &V::AD, F_(6, 1), "AD", "").at(1, 6).preset(20.5)
          .check({kAp}, unkept_refused<V>(kAp, 1, "ap"))
          .integer(kApp, &V::IAPB, I_(6), "IAPB").at(1, 7).preset(80)
          .integer(kB, &V::IB, I_(6), "IB").at(1, 0).preset(200).at_least(50, "输入的 b 不能小于允许值 50 mm！")
          .integer(kH, &V::IH, I_(6), "IH").at(1, 1).preset(800).at_least(50, "输入的 h 不能小于允许值 50 mm！")
          // Mended: sizes that the lines of the files cannot hold were written as
          // asterisks.
          .check({kB}, [](V& v, int& ierr) {
            if (v.IB > 9999) refuse_pretensioned(ierr, "输入的 b 不能大于允许值 9999 mm！");
          })
          .check({kH}, [](V& v, int& ierr) {
            if (v.IH > 9999) refuse_pretensioned(ierr, "输入的 h 不能大于允许值 9999 mm！");
          })
          // Mended: a blank ap (-999) or one outside the section gave no lever arm.
          .check({kAp}, [](V& v, int& ierr) {
            if (v.AD < 0.0f) refuse_pretensioned(ierr, "ap 不能< 0 ！");
          })
          .check({kAp, kH}, [](V& v, int& ierr) {
            if (v.AD >= 0.0f && v.AD >= real(v.IH) && v.IH >= 50) refuse_pretensioned(ierr, "ap 必须小于 h ！");
          })
          .check({kAp}, [](V& v, int& ierr) {
            const bool inside = v.AD >= 0.0f && !(v.AD >= real(v.IH) && v.IH >= 50);
            if (inside && !fits(6, 1, v.AD)) refuse_pretensioned(ierr, "输入的ap太大 ！");
          })
          .check({kApp}, not_negative(&V::IAPB, "a'p"))
          .check({kApp, kH}, inside_section(&V::IAPB, "a'p"))
          .integer(kBfa, &V::IBB, I_(6), "IBB").at(1, 5).preset(0)
          .integer(kBf, &V::IBF, I_(6), "IBF").at(1, 4).preset(0)
          .check({kBfa}, flange_width(&V::IBB))
          .check({kBfa, kB}, flange_against_web(&V::IBB))
          .check({kBf}, flange_width(&V::IBF))
          .check({kBf, kB}, flange_against_web(&V::IBF))
          .grade(kConcrete, &V::ICS, I_(6), "ICS", Choice<int>{STCOMBPC, GTCOMBPC, kPrestressConcreteList})
          .at(1, 9).otherwise([](const V&) { WDialogPutMenu(kConcrete, kPrestressConcreteList, 3, 11, 1); })
          .grade(kEp, &V::EP, F_(9, 0), "EP", Choice<float>{STCOMBEP, GTCOMBEP, kTendonModulusList})
          .at(2, 7).preset(190000.0)
          .grade(kBars, &V::ISS, I_(6), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList}).at(1, 10).preset(400)
          .grade(kTendon, &V::JSS, I_(6), "JSS", Choice<int>{STCOMBPJ, GTCOMBPJ, kPrestressingSteelList})
          .at(1, 11).preset(1470)
          .check({kTendon}, [](V& v, int& ierr) {
            // Mended: the list offers 800, 970 and 1270, which have no fpy; the
            // calculation went on without a strength.
            if (!has_design_strength(v.JSS)) {
              refuse_pretensioned(ierr, "预应力筋Fptk=" + std::to_string(v.JSS) + "MPa没有强度设计值，请另选！");
            }
            // Mended (GB 50010 10.1.3, table 4.2.2-2): the steel of 650 is none of the
            // prestressing steels of the code's table, and 10.1.3 sets its control stress
            // no bounds; it was calculated at any ψ, 0.95 and 0.30 alike ("满足…四项要求"
            // at σcon 617.5 = 0.95 fptk and 195 < 0.4 fptk), outside the method.
            if (v.JSS == 650) {
              refuse_pretensioned(ierr, "预应力筋Fptk=650MPa不是GB50010-2010表4.2.2-2的预应力筋，无第10.1.3条张拉控制应力限值，请另选！");
            }
          })
          .integer(kDrawIn, &V::NA, I_(5), "NA").at(1, 13).preset(5)
          .at_least(0, "预应力筋内缩a 不能< 0 ！").at_most(99, "预应力筋内缩a 不能大于 99 mm！")
          .integer(kAs, &V::IA, I_(6), "IA").at(1, 2)
          .check({kAs}, not_negative(&V::IA, "as"))
          .check({kAs, kH}, inside_section(&V::IA, "as"))
          .integer(kDt, &V::IT, I_(6), "IT").at(1, 12).preset(20)
          .at_least(0, "温差△t 不能< 0 ！").at_most(99, "温差△t 不能大于 99 度！")
          .integer(kAsp, &V::IAB, I_(6), "IAB").at(1, 3)
          .check({kAsp}, not_negative(&V::IAB, "a's"))
          .check({kAsp, kH}, inside_section(&V::IAB, "a's"))
          .integer(kCs, &V::IC, I_(6), "IC").at(1, 8)
          .at_least(15, "保护层厚度cs 应在 15～99 mm 之间！").at_most(99, "保护层厚度cs 应在 15～99 mm 之间！")
          .real(kHfa, &V::HFA, F_(6, 1), "HFA", "(F6.1)").at(2, 9)
          .check({kHfa}, unkept_refused<V>(kHfa, 1, "h'f"))
          .check({kHfa}, [](V& v, int& ierr) { nonnegative(ierr, v.HFA, "h'f", 6, 1); })
          .real(kHf, &V::HF, F_(7, 3), "HF", "(F7.1)").at(2, 8).reads_own(read_as_shown(kHf, &V::HF, 1))
          .check({kHf}, unkept_refused<V>(kHf, 1, "hf"))
          .check({kHf}, [](V& v, int& ierr) { nonnegative(ierr, v.HF, "hf", 7, 3); })
          .check({kBfa, kHfa}, [](V& v, int& ierr) {
            if ((v.IBB == 0 && v.HFA > 0.0f) || (v.IBB > 0 && v.HFA == 0.0f)) {
              refuse_pretensioned(ierr, "b'f与h'f应同为0或同＞0！");
              WDialogPutString(dlg::kResult, "等待计算。。。");
            }
          })
          .check({kBf, kHf}, [](V& v, int& ierr) {
            if ((v.IBF == 0 && v.HF > 0.0f) || (v.IBF > 0 && v.HF == 0.0f)) {
              refuse_pretensioned(ierr, "bf与hf应同为0或同＞0！");
              WDialogPutString(dlg::kResult, "等待计算。。。");
            }
          })
          // Mended: flanges higher together than the section left a web of negative
          // height (hb < 0). Flanges as high as the section, which the message allows
          // (不得大于), leave hb = 0 and calculate.
          .check({kHfa, kHf, kH}, [](V& v, int& ierr) {
            if (v.HFA >= 0.0f && v.HF >= 0.0f && v.HFA + v.HF > real(v.IH)) {
              refuse_pretensioned(ierr, "翼缘总厚度不得大于截面高度！");
            }
          })
          // Mended: areas and moments whose lines in the brief report and the book
          // overflow (F7.2 of the areas, F7.2 of Mk) are refused, and a ψ above 1.
          // Mended: M, Mk, l0, l, ψ and deq of 0 (the defaults of the areas and moments
          // are 0) divided by 0 further on; Mq and ζ may be 0 but not negative.
          .real(kAreaPp, &V::APB, F_(12, 2), "APB", "(F11.2)").at(2, 1)
          .check({kAreaPp}, unkept_refused<V>(kAreaPp, 2, "A'p"))
          .check({kAreaPp}, [](V& v, int& ierr) { nonnegative(ierr, v.APB, "A'p", 12, 2, 10000.0f); })
          .real(kAreaP, &V::ARP, F_(12, 2), "ARP", "(F11.2)").at(2, 0)
          .check({kAreaP}, unkept_refused<V>(kAreaP, 2, "Ap"))
          .check({kAreaP}, [](V& v, int& ierr) { nonnegative(ierr, v.ARP, "Ap", 12, 2, 10000.0f); })
          .real(kM, &V::XM, F_(12, 3), "XM", "(F11.3)").at(2, 14)
          .check({kM}, [](V& v, int& ierr) { positive(ierr, v.XM, "M", 12, 3, 10000.0f); })
          .real(kMk, &V::XMK, F_(12, 3), "XMK", "(F11.3)").at(2, 15)
          .check({kMk}, [](V& v, int& ierr) { positive(ierr, v.XMK, "Mk", 12, 3, 10000.0f); })
          .real(kMq, &V::XMQ, F_(12, 3), "XMQ", "(F11.3)").at(2, 16)
          .check({kMq}, unkept_refused<V>(kMq, 3, "Mq"))
          .check({kMq}, [](V& v, int& ierr) { nonnegative(ierr, v.XMQ, "Mq", 12, 3, 10000.0f); })
          // Mended: a quasi-permanent moment above the characteristic one (Mq 80 with Mk
          // 60), which no combination of the same loads gives, was taken: the long-term
          // stiffness B = MkBs/(Mq(θ − 1) + Mk) came out too small for the loads.
          .check({kMq, kMk}, [](V& v, int& ierr) {
            if (v.XMQ > v.XMK && v.XMK > 0.0f && v.XMK < 10000.0f && v.XMQ < 10000.0f) {
              refuse_pretensioned(ierr, "准永久值Mq 不能大于标准值Mk ！");
            }
          })
          .real(kPsi, &V::PSI, F_(12, 3), "PSI", "(F4.2)").at(2, 11).preset(0.7)
          .reads_own(read_as_shown(kPsi, &V::PSI, 2))
          .check({kPsi}, [](V& v, int& ierr) {
            positive(ierr, v.PSI, "ψ", 12, 3);
            if (v.PSI > 1.0f) refuse_pretensioned(ierr, "ψ 不能> 1 ！");
          })
          .real(kZeta, &V::DELT, F_(7, 5), "DELT", "(F7.5)").at(2, 5).preset(0.08)
          .check({kZeta}, unkept_refused<V>(kZeta, 5, "ζ"))
          .check({kZeta}, [](V& v, int& ierr) { nonnegative(ierr, v.DELT, "ζ", 7, 5); })
          .real(kL, &V::XLENG, F_(12, 3), "XLENG", "(F7.2)").at(2, 13).preset(50.0)
          .reads_own(read_as_shown(kL, &V::XLENG, 2))
          .check({kL}, [](V& v, int& ierr) { positive(ierr, v.XLENG, "l", 7, 2); })
          .real(kL0, &V::XL, F_(12, 3), "XL", "(F7.2)").at(2, 12).preset(5.0)
          .reads_own(read_as_shown(kL0, &V::XL, 2))
          .check({kL0}, [](V& v, int& ierr) { positive(ierr, v.XL, "l0", 7, 2); })
          .check({kL, kL0}, [](V& v, int& ierr) {
            if (v.XLENG < v.XL) refuse_pretensioned(ierr, "钢筋张拉长度不能小于构件的长度！");
          })
          .real(kBeta, &V::SCC, F_(6, 2), "SCC", "(F4.2)").at(2, 10)
          .at_least(0.3, "β 应在 0.3～1.0 之间！").at_most(1.0, "β 应在 0.3～1.0 之间！")
          .real(kAreaS, &V::AS, F_(12, 2), "AS", "(F7.1)").at(2, 2).reads_own(read_as_shown(kAreaS, &V::AS, 1))
          .check({kAreaS}, unkept_refused<V>(kAreaS, 1, "As"))
          .check({kAreaS}, [](V& v, int& ierr) { nonnegative(ierr, v.AS, "As", 12, 2, 10000.0f); })
          .real(kAreaSp, &V::ASB, F_(12, 2), "ASB", "(F7.1)").at(2, 3).reads_own(read_as_shown(kAreaSp, &V::ASB, 1))
          .check({kAreaSp}, unkept_refused<V>(kAreaSp, 1, "A's"))
          .check({kAreaSp}, [](V& v, int& ierr) { nonnegative(ierr, v.ASB, "A's", 12, 2, 10000.0f); })
          .real(kEta, &V::CS, F_(5, 2), "CS", "(F4.2)").at(2, 4).preset(0.0)
          .at_least(0.0, "η 应在 0～1 之间！").at_most(1.0, "η 应在 0～1 之间！")
          .check({kEta}, unkept_refused<V>(kEta, 2, "η"))
          .real(kDeq, &V::DEQ, F_(5, 2), "DEQ", "(F6.2)").at(2, 6).preset(16.0)
          .check({kDeq}, [](V& v, int& ierr) { positive(ierr, v.DEQ, "deq", 5, 2); })
          // Mended: without lower steel h0 = h - 0/0, and without tendons there is no
          // prestress to calculate with.
          .check({kAreaP, kAreaS}, [](V& v, int& ierr) {
            if (v.ARP >= 0.0f && v.AS >= 0.0f && v.ARP + v.AS <= 0.0f) refuse_pretensioned(ierr, "Ap与As不能同为0！");
          })
          .check({kAreaP, kAreaPp}, [](V& v, int& ierr) {
            if (v.ARP >= 0.0f && v.APB >= 0.0f && v.ARP + v.APB <= 0.0f) refuse_pretensioned(ierr, "Ap与A'p不能同为0！");
          })
          .calculated_as_kept()
          .note(" 这是ZOQ-PC3屏幕交互输入形成的输入数据文件");
  return t;
}

}  // namespace

void GPDPC3(DialogContext& c, Pc3Vars& v) {
  const bool from_file = fields149().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) draw_section(v.IB, v.IH, v.IBF, v.HF, v.IBB, v.HFA);
    return;
  }
  fields149().read_back(c, v);
  WDialogSelect(149);
  draw_section(v.IB, v.IH, v.IBF, v.HF, v.IBB, v.HFA);
}

void preview149() {
  int b = 0, h = 0, bfa = 0, bf = 0;
  float hfa = 0.0f, hf = 0.0f;
  WDialogGetInteger(dlg149::kB, b);
  WDialogGetInteger(dlg149::kH, h);
  WDialogGetInteger(dlg149::kBfa, bfa);
  WDialogGetInteger(dlg149::kBf, bf);
  WDialogGetReal(dlg149::kHfa, hfa);
  WDialogGetReal(dlg149::kHf, hf);
  draw_section(b, h, bf, hf, bfa, hfa);
}

}  // namespace zoq

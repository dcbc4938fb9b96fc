// Module 114, the flexural capacities of a beam with a cast-in slab and its actual bars:
// dialog 112, its dialog routine, the calculation and the registry row.
#include "beams/slabbeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "beams/beam_detailing.h"
#include "beams/slab_lists.h"
#include "book/figio.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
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

// ------------------------------------------------------------------ dialog 112

// The section on the left, the sizes, the bars and the strengths to its right, the
// results under them; the brief report fills the pane below the closed height of 196.
DialogResource dialog112() {
  DialogBuilder d(112, "ZOQ-114实配钢筋梁及板正截面承载力计算", 480, 355, dlg112::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 120);

  d.frame(1001, "尺寸/mm(输入)", 130, 3, 100, 106).rows(14, 18).cells({{0, 40}, {3, 46}});
  d.pair(1002, "b", dlg112::kB, ControlKind::Integer);
  d.pair(1004, "h", dlg112::kH, ControlKind::Integer);
  d.pair(1006, "a", dlg112::kA, ControlKind::Spin);
  d.pair(1008, "a'", dlg112::kAp, ControlKind::Spin);
  d.pair(1010, "楼板厚度", dlg112::kSlab, ControlKind::Integer);
  d.end_frame();

  d.frame(1009, "钢筋数量(输入)", 234, 3, 150, 106).rows(14, 18).cells({{0, 46}, {1, 40}});
  d.pair(1011, "板宽/板厚", dlg112::kWidthRatio, ControlKind::Menu);
  d.cells({{0, 46}, {1, 34}, {2, 10}, {1, 44}});
  d.pair(1012, "板上皮φ", dlg112::kTopDiameter, ControlKind::Menu).pair(1013, "＠", dlg112::kTopSpacing, ControlKind::Menu);
  d.pair(1014, "板下皮φ", dlg112::kBottomDiameter, ControlKind::Menu)
      .pair(1016, "＠", dlg112::kBottomSpacing, ControlKind::Menu);
  d.cells({{0, 56}, {1, 52}});
  d.pair(1018, "梁A's(mm^2)", dlg112::kAsp, ControlKind::Real, "0.0");
  d.pair(1019, "梁As(mm^2)", dlg112::kAs, ControlKind::Real, "0.0");
  d.end_frame();

  d.frame(1023, "强度/MPa(输入)", 388, 3, 88, 70).rows(14, 18).cells({{0, 34}, {1, 42}});
  d.pair(1020, "混凝土", dlg112::kFc, ControlKind::Real);
  d.pair(1021, "梁纵筋", dlg112::kFy, ControlKind::Real);
  d.pair(1022, "板主筋", dlg112::kFySlab, ControlKind::Real);
  d.end_frame();

  // The result line, and the buttons in a band beside it on rows of their own.
  d.frame(1024, "输出信息", 5, 132, 471, 58).rows(14, 14).cells({{0, 360, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.beside().rows(12, 17).cells({{8, 45, 13}, {3, 45, 13}});
  d.cell(dlg112::kCalculate, ControlKind::PushButton, "计算").cell(dlg112::kClose, ControlKind::PushButton, "关闭");
  d.cells({{8, 93, 13}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();

  d.add(dlg112::kReport, ControlKind::Report, "等待计算", 5, 200, 471, 150);

  for (int id : {dlg112::kA, dlg112::kAp, dlg112::kB, dlg112::kH, dlg112::kSlab}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  for (int id : {dlg112::kAs, dlg112::kAsp, dlg112::kFc, dlg112::kFy, dlg112::kFySlab}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
  }
  d.control(dlg112::kAs).format = "(F7.1)";
  d.control(dlg112::kAsp).format = "(F7.1)";
  d.control(dlg112::kFc).format = "(F5.2)";
  d.control(dlg112::kFy).format = "(F5.1)";
  d.control(dlg112::kFySlab).format = "(F5.1)";
  return d.build();
}

namespace {

constexpr std::array<int, 4> kSlabBarDiameters = {6, 8, 10, 12};

// The largest size that the I5 fields of the input data file hold.
constexpr int kWidest = 99999;

// The diameter selected in a list of dialog 112; without a selection `d` keeps its value.
bool selected_diameter(int field, int& d) {
  int pos = -999;
  WDialogGetMenu(field, pos);
  if (pos >= 1 && pos <= 4) d = kSlabBarDiameters[static_cast<size_t>(pos - 1)];
  return pos >= 1 && pos <= 4;
}

// The preview: the beam as the web of a T section whose flange is the slab.
void preview(int b, int h, int ratio, int hf) {
  const float t = static_cast<float>(hf);
  FIGIO({4, b, h, 0.0f, 0.0f, static_cast<float>(ratio) * t, t, 0.0f});
}

}  // namespace

// ------------------------------------------------------------------ dialog routine

namespace {

// Whether the diameter list shows one of its four diameters.
bool diameter_shown(int field) {
  int pos = -999;
  WDialogGetMenu(field, pos);
  return pos >= 1 && pos <= 4;
}

// A slab bar's diameter list: the file's diameter (another leaves the list as it
// stands), the second-named position without a file.
template <int BmyVars::*M>
FieldTable<BmyVars>& diameter(FieldTable<BmyVars>& t, int id, std::string name, int slot, int position) {
  return t.control(id, M, I_(5), std::move(name), [id](const BmyVars& v) { PUTDIMP(id, v.*M); },
                   [id](BmyVars& v) { selected_diameter(id, v.*M); })
      .at(1, slot)
      .otherwise([id, position](const BmyVars&) { WDialogPutMenu(id, kSlabDiameterList, 3, 4, position); });
}

template <int BmyVars::*M>
FieldTable<BmyVars>& spacing(FieldTable<BmyVars>& t, int id, std::string name, int slot, int position) {
  return t.control(id, M, I_(5), std::move(name), [id](const BmyVars& v) { PUTSPANP(id, v.*M); },
                   [id](BmyVars& v) { GETPLSPN(id, v.*M); })
      .at(1, slot)
      .otherwise([id, position](const BmyVars&) { WDialogPutMenu(id, kSlabSpacingList, 3, 12, position); });
}

// A real that is refused below `least` or where its field of the input data file
// (w wide with d decimals) cannot hold it.
std::function<void(BmyVars&, int&)> refused_unless(float BmyVars::*m, float least, int w, int d, const char* message) {
  return [m, least, w, d, message](BmyVars& v, int& ierr) {
    if (v.*m < least || !fits(w, d, v.*m)) {
      message_box(message, "严重错误!");
      ierr = 1;
    }
  };
}

// The fields of dialog 112, in the order they are read back. The sizes are kept in I5
// fields of the input data file, the strengths in F7.2 and the areas in F7.1; a wider
// value could not be read again. A blank field reads -999.
FieldTable<BmyVars> make_fields112() {
  FieldTable<BmyVars> t("zoq-0114.TXT");
  t.integer(dlg112::kB, &BmyVars::b, I_(5), "b").at(1, 0).preset(200)
      .at_least(50, "输入的 b 不能小于允许值 50 mm！")
      .at_most(kWidest, "输入的 b 不能大于允许值 99999 mm！")
      .integer(dlg112::kH, &BmyVars::h, I_(5), "h").at(1, 1).preset(400)
      .at_least(50, "输入的 h 不能小于允许值 50 mm！")
      .at_most(kWidest, "输入的 h 不能大于允许值 99999 mm！");
  // Mended: a diameter list without a selection (an input data file's diameter that the
  // list does not offer) is an input error, not the value of an earlier press.
  diameter<&BmyVars::KDPU>(t, dlg112::kTopDiameter, "KDPU", 4, 1).check({dlg112::kTopDiameter}, [](BmyVars&, int& ierr) {
    if (diameter_shown(dlg112::kTopDiameter)) return;
    message_box("板上筋直径未选定！", "错误！");
    ierr = 1;
  });
  spacing<&BmyVars::KSPU>(t, dlg112::kTopSpacing, "KSPU", 5, 1);
  diameter<&BmyVars::KDPD>(t, dlg112::kBottomDiameter, "KDPD", 6, 2)
      .check({dlg112::kBottomDiameter}, [](BmyVars&, int& ierr) {
    if (diameter_shown(dlg112::kBottomDiameter)) return;
    message_box("板下筋直径未选定！", "错误！");
    ierr = 1;
  });
  spacing<&BmyVars::KSPD>(t, dlg112::kBottomSpacing, "KSPD", 7, 2);
  // The slab bars within the slab width are found per spacing.
  t.check({dlg112::kTopSpacing}, [](BmyVars& v, int& ierr) {
     if (v.KSPU < 1) {
       message_box("板上筋间距有误！", "严重错误!");
       ierr = 1;
     }
   })
      .check({dlg112::kBottomSpacing}, [](BmyVars& v, int& ierr) {
     if (v.KSPD < 1) {
       message_box("板下筋间距有误！", "严重错误!");
       ierr = 1;
     }
   })
      .integer(dlg112::kSlab, &BmyVars::hf, I_(5), "hf").at(1, 2).preset(100)
      .at_least(0, "输入的楼板厚度不能小于 0 ！")
      .at_most(kWidest, "输入的楼板厚度不能大于允许值 99999 mm！")
      .check({dlg112::kSlab, dlg112::kH}, [](BmyVars& v, int& ierr) {
        // Mended: a slab as thick as the beam or thicker leaves no web below it (and the
        // picture of the section would draw its web with a negative height).
        if (v.hf >= 0 && v.hf <= kWidest && v.h >= 50 && v.hf >= v.h) {
          message_box("楼板厚度必须小于梁高 h ！", "错误！");
          ierr = 1;
        }
      })
      .control(dlg112::kWidthRatio, &BmyVars::ratio, I_(5), "ratio",
               [](const BmyVars& v) { STWIDEOFP(v.ratio, dlg112::kWidthRatio); },
               [](BmyVars& v) { GETWIDEOFP(dlg112::kWidthRatio, v.ratio); })
      .at(1, 3)
      .otherwise([](const BmyVars&) { WDialogPutMenu(dlg112::kWidthRatio, kSlabWidthList, 3, 10, 1); })
      .real(dlg112::kFc, &BmyVars::FC, F_(7, 2), "FC", "(F7.2)").at(2, 0).preset(15.0, "(F9.2)")
      .check({dlg112::kFc}, refused_unless(&BmyVars::FC, 5.0f, 7, 2, "混凝土抗压强度 Fc 有误！"))
      .real(dlg112::kFy, &BmyVars::FY, F_(7, 2), "FY", "(F7.1)").at(2, 1).preset(400.0, "(F9.2)")
      .check({dlg112::kFy}, refused_unless(&BmyVars::FY, 5.0f, 7, 2, "钢筋抗拉强度 Fy 有误！"))
      .real(dlg112::kFySlab, &BmyVars::FYP, F_(7, 2), "FYP", "(F7.1)").at(2, 2).preset(300.0, "(F9.2)")
      .check({dlg112::kFySlab}, refused_unless(&BmyVars::FYP, 5.0f, 7, 2, "板钢筋抗拉强度 Fy 有误！"))
      .integer(dlg112::kA, &BmyVars::a, I_(5), "a").at(2, 6).preset(40)
      .check({dlg112::kA}, [](BmyVars& v, int& ierr) {
        if (!cover_accepted(v.a)) ierr = 1;
      })
      .check({dlg112::kH, dlg112::kA}, [](BmyVars& v, int& ierr) {
        if (!depth_accepted(v.h, v.a)) ierr = 1;
      })
      .integer(dlg112::kAp, &BmyVars::ap, I_(5), "ap").at(2, 4).preset(40)
      .check({dlg112::kAp}, [](BmyVars& v, int& ierr) {
        if (v.ap == 0) {
          message_box("受压钢筋中心至混凝土近边距离不能是 0 ！", "错误！");
          ierr = 1;
        } else if (v.ap < 0) {
          message_box("受压钢筋中心至混凝土近边距离不能小于 0 ！", "错误！");
          ierr = 1;
        }
      })
      .check({dlg112::kAp, dlg112::kH}, [](BmyVars& v, int& ierr) {
        if (v.ap > 0 && v.ap >= v.h) {
          // Mended: outside the method: h'0 = h - a' would leave no lever arm for -Mu.
          message_box("h必须大于 a' ！", "错误！");
          ierr = 1;
        }
      })
      .real(dlg112::kAsp, &BmyVars::Asp, F_(7, 1), "Asp", "(F7.1)").at(2, 3)
      .check({dlg112::kAsp}, refused_unless(&BmyVars::Asp, 5.0f, 7, 1, "梁上钢筋截面积A's有误！"))
      .real(dlg112::kAs, &BmyVars::As, F_(7, 1), "As", "(F7.1)").at(2, 5)
      .check({dlg112::kAs}, refused_unless(&BmyVars::As, 50.0f, 7, 1, "梁下钢筋截面积As有误！"))
      .note(" 这是zoqbeamy屏幕交互输入形成的输入数据文件")
      .names(1, {" Hb,Bb,Hf厚,相对板宽,板上筋KDPU,KSPU,板下筋直径KDPD,KSPD"})
      .names(2, {R"(     FC,     FY,     FYP,    A"s,     a",     As,      a)"});
  return t;
}

const FieldTable<BmyVars>& fields112() {
  static const FieldTable<BmyVars> t = make_fields112();
  return t;
}

void section_preview(const BmyVars& v) {
  IGrSelect(3, dlg::kPreview);
  preview(v.b, v.h, v.ratio, v.hf);
}

}  // namespace

void GPDLGBMY(DialogContext& c, BmyVars& v) {
  const bool from_file = fields112().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) section_preview(v);
    return;
  }
  fields112().read_back(c, v);
  // Mended: the strengths and areas are calculated as the dialog opened again gives them
  // back, not as typed, which gave another result after reopening: fc as the input data
  // file keeps it (F7.2), A's and As too (F7.1), fy of the beam and of the slab as their
  // fields then show them (F7.1).
  v.FC = as_kept(2, v.FC);
  v.FY = as_kept(1, v.FY);
  v.FYP = as_kept(1, v.FYP);
  v.Asp = as_kept(1, v.Asp);
  v.As = as_kept(1, v.As);
  WDialogSelect(112);
  section_preview(v);
}

// ------------------------------------------------------------------ calculation

namespace {

// The beam with its slab as the calculation takes it: the slab bars within the net slab
// width wp = ratio × hf beside the web, and the effective heights of the two faces.
struct SlabBeam {
  float fb = 0.0f;      // b as a real
  float fhf = 0.0f;     // hf as a real
  float alpha1 = 1.0f;  // α1 of the stress block (6.2.6), below 1 above C50
  float xib = 0.0f;     // relative balanced depth
  int wp = 0;         // net slab width, mm
  float fwp = 0.0f;   // wp as a real
  float atop = 0.0f;  // the slab's top bars within wp, mm²
  float abot = 0.0f;  // the slab's bottom bars within wp, mm²
  float fs = 0.0f;    // their force fpy (A'sp + Asp), N
  float h0 = 0.0f;    // h - a
  float hp0 = 0.0f;   // h'0 = h - a'
  bool slab = false;  // a slab of some width and thickness
};

// The cube strength of the concrete class whose fc is typed (GB 50010 Table 4.1.4-1,
// C15 to C80, straight between the classes), N/mm².
float class_of_fc(float fc) {
  const float table[] = {7.2f, 9.6f, 11.9f, 14.3f, 16.7f, 19.1f, 21.1f, 23.1f, 25.3f, 27.5f, 29.7f, 31.8f, 33.8f, 35.9f};
  if (fc <= table[0]) return 15.0f;
  for (int i = 1; i < 14; ++i) {
    if (fc <= table[i]) return 15.0f + 5.0f * (static_cast<float>(i - 1) + (fc - table[i - 1]) / (table[i] - table[i - 1]));
  }
  return 80.0f;
}

SlabBeam slab_beam(const BmyVars& v) {
  SlabBeam s;
  s.fb = static_cast<float>(v.b);
  s.fhf = static_cast<float>(v.hf);
  // Relative balanced depth with εcu = 0.0033 and Es = 2.0e5 (6.2.7-1).
  s.xib = 0.8f / (1.0f + v.FY / 660.0f);
  // Mended: above C50 (an fc above 23.1) the stress block was still taken with α1 = 1.0,
  // β1 = 0.8 and εcu = 0.0033, which GB 50010 6.2.6 and 6.2.7-1 lower to 0.94, 0.74 and
  // 0.0030 at C80: a larger capacity than the concrete gives, most of all near ξb h0
  // (fc 35.9, fy 360: ξb 0.518 for 0.4625).
  const float fcu = class_of_fc(v.FC);
  if (fcu > 50.0f) {
    s.alpha1 = 1.0f - 0.002f * (fcu - 50.0f);
    const float beta1 = 0.8f - 0.002f * (fcu - 50.0f);
    const float ecu = 0.0033f - (fcu - 50.0f) * 1.0e-5f;
    s.xib = beta1 / (1.0f + v.FY / (2.0e5f * ecu));
  }
  s.wp = v.ratio * v.hf;
  s.fwp = static_cast<float>(s.wp);
  s.atop = static_cast<float>(v.KDPU * v.KDPU) * 0.7854f * s.fwp / static_cast<float>(v.KSPU);
  s.abot = static_cast<float>(v.KDPD * v.KDPD) * 0.7854f * s.fwp / static_cast<float>(v.KSPD);
  s.fs = v.FYP * (s.atop + s.abot);
  s.h0 = static_cast<float>(v.h - v.a);
  s.hp0 = static_cast<float>(v.h - v.ap);
  s.slab = s.wp > 0 && v.hf > 0;
  return s;
}

void input_lines(const BmyVars& v, const SlabBeam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " fc，fy，板fy=" << widened(12, 1, v.FC) << "," << widened(12, 1, v.FY) << "," << widened(12, 1, v.FYP)
         << endl;
  report << R"( As，a，A"s，a"=)" << widened(12, 1, v.As) << "," << widened(12, 1, v.a) << "," << widened(12, 1, v.Asp)
         << "," << widened(12, 1, v.ap) << endl;
  report << " 梁截面宽，高，板厚，净板宽/mm=" << widened(12, 0, v.b) << widened(12, 0, v.h) << widened(12, 0, v.hf)
         << widened(12, 0, s.wp) << endl;
  if (s.slab) {
    report << " 板上筋直径=" << widened(2, v.KDPU) << "; 间距=" << widened(3, v.KSPU)
           << "; 板上筋面积=" << widened(8, 2, s.atop)
           << " mm^2, 配筋率=" << widened(7, 4, 100.0f * s.atop / (s.fhf * s.fwp)) << " %" << endl;
    report << " 板下筋直径=" << widened(2, v.KDPD) << "; 间距=" << widened(3, v.KSPD)
           << "; 板下筋面积=" << widened(8, 2, s.abot)
           << " mm^2, 配筋率=" << widened(7, 4, 100.0f * s.abot / (s.fhf * s.fwp)) << " %" << endl;
  } else {
    report << " 无板上筋，无板下筋" << endl;
  }

  TEXHEADR(114, "zoq0114.pdf", "实配钢筋梁Mu计算");
  TEXFIG0101(2, v.b, v.h, s.wp, v.hf, 0, 1, 0.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, v.b) << R"(mm,\ h=)" << widened(5, v.h) << R"(mm,\ b"_f=)" << widened(5, 0, s.wp)
       << R"(mm,\ h"_f=)" << widened(6, 1, v.hf) << R"(mm,\ a=)" << widened(3, v.a) << R"(mm,\ a"=)" << widened(3, v.ap)
       << R"(mm$\\[9pt])" << endl;
  book << "混凝土$f_c=" << widened(5, 2, v.FC) << R"(MPa$,\ 梁钢筋$f_y=)" << widened(5, 0, v.FY)
       << R"(MPa$,\ 板钢筋$f_{py}=)" << widened(5, 0, v.FYP) << R"(MPa$\\[9pt])" << endl;
  book << "$A_s=" << widened(6, 1, v.As) << R"(mm^2,\ A"s=)" << widened(6, 1, v.Asp) << R"(mm^2$,\ )" << endl;
  if (s.slab) {
    book << R"(板上筋$\phi)" << widened(2, v.KDPU) << "$＠" << widened(3, v.KSPU) << R"(,\ 板下筋$\phi)"
         << widened(2, v.KDPD) << "$＠" << widened(3, v.KSPD) << R"(\\[9pt])" << endl;
  } else {
    book << R"(无板上筋，无板下筋\\[9pt])" << endl;
  }
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// Above C50 the book names α1 in the formulas that write fc alone: its symbol and its
// value with the sign of the product; nothing up to C50, where α1 is 1.
std::string alpha1_symbol(const SlabBeam& s) { return s.alpha1 < 1.0f ? R"(\alpha_1)" : ""; }
std::string alpha1_factor(const SlabBeam& s) {
  return s.alpha1 < 1.0f ? std::string(Line() << widened(5, 3, s.alpha1) << R"(\times)") : std::string();
}

// +Mu of a doubly reinforced rectangle (no slab), in N·mm.
float positive_without_slab(const BmyVars& v, const SlabBeam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fc = s.alpha1 * v.FC;  // α1 fc
  const float fy = v.FY;
  const float h0 = s.h0;
  const float ap = static_cast<float>(v.ap);
  const float x = fy * (v.As - v.Asp) / (fc * s.fb);
  book << R"($x=\frac{f_y(A_s-A"_s)}{\alpha_af_cb}=\frac{)" << widened(4, 0, fy) << R"(\times()" << widened(8, 1, v.As)
       << "-" << widened(7, 1, v.Asp) << ")}{" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, v.FC) << R"(\times)"
       << widened(5, 0, v.b) << "}=" << widened(6, 1, x) << R"(mm$\\[9pt])" << endl;
  report << R"( 受压区高度x=Fy(As-A"s)/(αa×Fc×b)=)" << widened(12, 2, x) << endl;
  // The moments printed whole in N·mm, of more than eight digits: as their formulas give
  // them, α1 fc as the tables print it.
  const double fc_exact = shown(4, 2, s.alpha1) * shown(4, 1, v.FC);
  if (x > s.xib * h0) {
    const float mu = s.xib * (1.0f - 0.5f * s.xib) * fc * s.fb * h0 * h0 + fy * v.Asp * (h0 - ap);
    const double mu_exact = static_cast<double>(s.xib) * (1.0 - 0.5 * s.xib) * fc_exact * s.fb * h0 * h0 +
                            static_cast<double>(fy) * v.Asp * (h0 - ap);
    report << " +Mu=" << widened_exact(22, 2, mu, mu_exact) << "N·mm" << endl;
    return mu;
  }
  if (x < static_cast<float>(2 * v.ap)) {
    report << R"( x<2a"s, 取x=2a"s=)" << widened(3, 2 * v.ap) << "mm" << endl;
    book << R"($x<2a"_s$,\ 取$x=2a"_s=)" << widened(3, 2 * v.ap) << R"(mm$\\[9pt])" << endl;
    const float mu = fy * v.As * (h0 - ap);
    book << R"($+M_u=f_yA_s(h_0-a"_s)=)" << widened(4, 0, fy) << R"(\times)" << widened(7, 1, v.As) << R"(\times()"
         << widened(7, 0, h0) << "-" << widened(3, v.ap) << ")=" << widened(11, 2, mu / 1.0e6f)
         << R"(kN\bullet m$\\[9pt])" << endl;
    report << " 受压区高度x=" << widened(7, 1, x) << "mm; 取x=" << widened(7, 1, 2 * v.ap)
           << " mm; +Mu=" << widened_exact(18, 2, mu, static_cast<double>(fy) * v.As * (h0 - ap)) << "N·mm" << endl;
    return mu;
  }
  const float xi = x / h0;
  const float alphas = xi * (1.0f - 0.5f * xi);
  const float mu = alphas * fc * s.fb * h0 * h0 + fy * v.Asp * (h0 - ap);
  book << R"($+M_u=\alpha_s)" << alpha1_symbol(s) << R"(f_cbh_0^2+f_yA"_s(h_0-a"_s)=)" << widened(4, 2, alphas)
       << R"(\times)" << alpha1_factor(s) << widened(4, 1, v.FC)
       << R"(\times)" << widened(6, 1, v.b) << R"(\times)" << widened(6, 1, h0) << "^2+" << widened(4, 0, fy)
       << R"(\times)" << widened(7, 1, v.Asp) << R"(\times()" << widened(7, 1, h0) << "-" << widened(5, 1, v.ap)
       << ")=" << widened(11, 2, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  report << R"( +Mu=αs×Fc×b×h0^2+Fy×A"s×(h0-a"s)=)" << widened(11, 2, mu / 1.0e6f) << "kN·m" << endl;
  return mu;
}

// -Mu of the doubly reinforced rectangle: the top bars in tension, in N·mm.
float negative_without_slab(const BmyVars& v, const SlabBeam& s) {
  Unit& book = calc_book();
  const float fc = s.alpha1 * v.FC;  // α1 fc
  const float fy = v.FY;
  const float hp0 = s.hp0;
  const float a = static_cast<float>(v.a);
  const float xp = fy * (v.Asp - v.As) / (fc * s.fb);
  book << R"($x=\frac{f_y(A"_s-A_s)}{\alpha_af_cb}=\frac{)" << widened(4, 0, fy) << R"(\times()" << widened(8, 1, v.Asp)
       << "-" << widened(7, 1, v.As) << ")}{" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, v.FC) << R"(\times)"
       << widened(5, 0, v.b) << "}=" << widened(6, 1, xp) << R"(mm$\\[9pt])" << endl;
  brief_report() << R"( -受压区高度x=Fy(A"s-As)/(αa×Fc×b)=)" << widened(12, 2, xp) << endl;
  float mu = 0.0f;
  // -Mu printed whole in N·mm, of more than eight digits: as its formula gives it.
  const double fc_exact = shown(4, 2, s.alpha1) * shown(4, 1, v.FC);
  double mu_exact = 0.0;
  if (xp > s.xib * hp0) {
    mu = s.xib * (1.0f - 0.5f * s.xib) * fc * s.fb * hp0 * hp0 + fy * v.As * (hp0 - a);
    mu_exact = static_cast<double>(s.xib) * (1.0 - 0.5 * s.xib) * fc_exact * s.fb * hp0 * hp0 +
               static_cast<double>(fy) * v.As * (hp0 - a);
  } else if (xp < static_cast<float>(2 * v.a)) {
    brief_report() << " x<2as, 取x=2as=" << widened(3, 2 * v.a) << "mm" << endl;
    book << R"($x<2a_s$,\ 取$x=2a_s=)" << widened(3, 2 * v.a) << R"(mm$\\[9pt])" << endl;
    mu = fy * v.Asp * (hp0 - a);
    mu_exact = static_cast<double>(fy) * v.Asp * (hp0 - a);
    book << R"($-M_u=f_yA"_s(h"_0-a_s)=)" << widened(4, 0, fy) << R"(\times)" << widened(7, 1, v.Asp) << R"(\times()"
         << widened(7, 0, hp0) << "-" << widened(3, v.a) << ")=" << widened(11, 2, mu / 1.0e6f)
         << R"(kN\bullet m$\\[9pt])" << endl;
  } else {
    const float xi = xp / hp0;
    mu = xi * (1.0f - 0.5f * xi) * fc * s.fb * hp0 * hp0 + fy * v.As * (hp0 - a);
    mu_exact = static_cast<double>(xi) * (1.0 - 0.5 * xi) * fc_exact * s.fb * hp0 * hp0 +
               static_cast<double>(fy) * v.As * (hp0 - a);
  }
  brief_report() << " -Mu=" << widened_exact(22, 2, mu, mu_exact) << endl;
  return mu;
}

// +Mu with the zone below the slab: the steel balanced by the slab and the top bars,
// the rest by the web, which beyond the balanced depth is taken at it (6.2.10-3). The
// flange acts at h'f/2, and so do the bars in compression that lie above it, their lever
// taken short, on the safe side, as the method takes them; a layer that lies below
// h'f/2 (the top bars at a', the slab's top bars 20 mm and its bottom bars h'f - 20 mm
// below the top) acts at its own level (6.2.10, each layer at its depth), with the lines
// that say so.
// Mended: every layer was taken at h'f/2, the slab's bottom bars of a slab 100 thick 30
// mm higher than they lie (+Mu 543.98 for 543.53 kN·m).
float positive_below_slab(const BmyVars& v, const SlabBeam& s) {
  const float fc = s.alpha1 * v.FC;  // α1 fc
  const float fy = v.FY;
  const float as1 = v.Asp + (fc * s.fwp * s.fhf + s.fs) / fy;
  float xi = (v.As - as1) * fy / (fc * s.fb * s.h0);
  xi = std::min(xi, s.xib);
  float mu = xi * (1.0f - 0.5f * xi) * fc * s.fb * s.h0 * s.h0 + as1 * fy * (s.h0 - 0.5f * s.fhf);
  // The layers in compression, their forces (N) and depths below the top (mm).
  const float force[3] = {fy * v.Asp, v.FYP * s.atop, v.FYP * s.abot};
  const float depth[3] = {static_cast<float>(v.ap), 20.0f, s.fhf - 20.0f};
  float shorter = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (depth[i] > 0.5f * s.fhf) shorter += force[i] * (depth[i] - 0.5f * s.fhf);
  }
  if (!(shorter > 0.0f)) return mu;
  mu -= shorter;
  brief_report() << R"( 低于h"f/2的受压钢筋按其位置: +Mu=ξ(1-0.5ξ)Fc×b×h0^2+As1×Fy(h0-0.5h"f)-ΣFi(di-0.5h"f)=)"
                 << widened(11, 2, mu / 1.0e6f) << "kN·m" << endl;
  calc_book() << R"($+M_u=\xi(1-0.5\xi)f_cbh_0^2+A_{s1}f_y(h_0-0.5h"_f)-\sum F_i(d_i-0.5h"_f)=)"
              << widened(11, 2, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  return mu;
}

// +Mu with the zone within the slab: x again over the width b + wp.
float positive_within_slab(const BmyVars& v, const SlabBeam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fc = s.alpha1 * v.FC;  // α1 fc
  const float fy = v.FY;
  const float fyp = v.FYP;
  report << R"( x≤h"f, 重新计算x)" << endl;
  book << R"($x\leq h"_f$,\ 重新计算$x$\\[9pt])" << endl;
  book << R"($x=\frac{f_y(A_s-A"_s)-f_{py}(A_{sp}+A"_{sp})})"
       << R"({\alpha_af_c(b+w_p)}$\\[9pt])" << endl;
  const float x = (fy * (v.As - v.Asp) - s.fs) / (fc * (s.fb + s.fwp));
  book << R"(\indent$=\frac{)" << widened(4, 0, fy) << R"(\times()" << widened(8, 1, v.As) << "-"
       << widened(7, 1, v.Asp) << ")-" << widened(4, 0, fyp) << R"(\times()" << widened(8, 1, s.atop) << "+"
       << widened(7, 1, s.abot) << ")}{" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, v.FC) << R"(\times()"
       << widened(4, v.b) << "+" << widened(5, 0, s.wp) << ")}=" << widened(6, 1, x) << R"(mm$\\[9pt])" << endl;
  report << R"( x=[Fy(As-A"s)-Fpy(Asp+A"sp)]/[αa×Fc(b+wp)]=)" << widened(6, 1, x) << "mm" << endl;
  float xu = x;
  if (x <= s.fhf - 20.0f) {
    // The slab's bottom bars, 20 mm above its underside, are then in tension.
    const float x2 = (fy * (v.As - v.Asp) + fyp * (s.abot - s.atop)) / (fc * (s.fb + s.fwp));
    if (x2 >= static_cast<float>(2 * v.ap)) {
      xu = x2;
    } else {
      xu = static_cast<float>(2 * v.ap);
      report << R"( x<2a"s, 取x=2a"s=)" << widened(3, 2 * v.ap) << "mm" << endl;
      book << R"($x<2a"_s$,\ 取$x=2a"_s=)" << widened(3, 2 * v.ap) << R"(mm$\\[9pt])" << endl;
    }
  }
  const float mu = fy * v.As * (s.h0 - 0.5f * xu);
  book << "$+M_u=f_yA_s(h_0-0.5x)=" << widened(4, 0, fy) << R"(\times)" << widened(7, 1, v.As) << R"(\times()"
       << widened(6, 1, s.h0) << R"(-0.5\times)" << widened(5, 1, xu) << ")=" << widened(11, 2, mu / 1.0e6f)
       << R"(kN\bullet m$\\[9pt])" << endl;
  report << " +Mu=Fy×As×(h0-0.5x)" << endl;
  // +Mu printed whole in N·mm, of more than eight digits: as its formula gives it.
  report << " 受压区高度x=" << widened(8, 1, xu) << " mm; +Mu="
         << widened_exact(18, 2, mu, static_cast<double>(fy) * v.As * (s.h0 - 0.5 * static_cast<double>(xu))) << "N·mm"
         << endl;
  return mu;
}

// +Mu of the beam with the slab, which widens the compression zone, in N·mm.
float positive_with_slab(const BmyVars& v, const SlabBeam& s) {
  const float fc = s.alpha1 * v.FC;  // α1 fc
  const float fy = v.FY;
  const float x = (fy * (v.As - v.Asp) - s.fs - fc * s.fwp * s.fhf) / (fc * s.fb);
  calc_book() << R"($x=\frac{f_y(A_s-A"_s)-f_{py}(A_{sp}+A"_{sp})-)" << alpha1_symbol(s) << R"(f_cw_ph"_f})"
              << R"({\alpha_af_cb}$\\[9pt])" << endl;
  calc_book() << R"(\indent$=\frac{)" << widened(4, 0, fy) << R"(\times()" << widened(8, 1, v.As) << "-"
              << widened(7, 1, v.Asp) << ")-" << widened(4, 0, v.FYP) << R"(\times()" << widened(8, 1, s.atop) << "+"
              << widened(7, 1, s.abot) << ")-" << alpha1_factor(s) << widened(4, 1, v.FC) << R"(\times)"
              << widened(7, 1, s.wp) << R"(\times)" << widened(4, v.hf) << "}{" << widened(4, 2, s.alpha1) << R"(\times)"
              << widened(4, 1, v.FC) << R"(\times)"
              << widened(4, v.b) << "}=" << widened(6, 1, x) << R"(mm$\\[9pt])" << endl;
  brief_report() << R"( x=[Fy(As-A"s)-Fpy(Asp+A"sp)-Fc×wp×h"f]/(αa×Fc×b)=)" << widened(6, 1, x) << "mm" << endl;
  return x > s.fhf ? positive_below_slab(v, s) : positive_within_slab(v, s);
}

// -Mu with x < 2a: moments about the compression resultant at x/2 with x = 2a, of the
// top bars, the slab's top bars 20 mm below the top and its bottom bars 20 mm above the
// slab's underside; in N·mm.
float negative_at_two_a(const BmyVars& v, const SlabBeam& s, float xp) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fy = v.FY;
  const float fyp = v.FYP;
  const float hp0 = s.hp0;
  const float x2a = static_cast<float>(2 * v.a);
  report << " x<2as, 取x=2as=" << widened(3, 2 * v.a) << "mm" << endl;
  book << R"($x<2a_s$,\ 取$x=2a_s=)" << widened(3, 2 * v.a) << R"(mm$\\[9pt])" << endl;
  const float mu = fy * v.Asp * (hp0 - 0.5f * x2a) + fyp * s.atop * (static_cast<float>(v.h) - 20.0f - 0.5f * x2a) +
                   fyp * s.abot * (static_cast<float>(v.h - v.hf) + 20.0f - 0.5f * x2a);
  report << R"( -Mu=Fy×A"s(h"0-0.5x)+Fpy×A"sp(h-20-0.5x)+Fpy×Asp(h-h"f+20-0.5x))" << endl;
  book << R"($-M_u=f_yA"_s(h"_0-0.5x)+f_{py}A"_{sp}(h-20-0.5x)+f_{py}A_{sp}(h-h"_f+20-0.5x)$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(4, 0, fy) << R"(\times)" << widened(8, 1, v.Asp) << R"(\times()"
       << widened(8, 1, hp0) << R"(-0.5\times)" << widened(7, 0, x2a) << ")+" << widened(4, 0, fyp) << R"(\times)"
       << widened(8, 1, s.atop) << R"(\times()" << widened(6, v.h) << R"(-20-0.5\times)" << widened(7, 1, x2a)
       << R"()$\\[9pt])" << endl;
  book << R"(\indent$+)" << widened(4, 0, fyp) << R"(\times)" << widened(7, 1, s.abot) << R"(\times()"
       << widened(4, v.h) << "-" << widened(3, v.hf) << R"(+20-0.5\times)" << widened(7, 1, x2a)
       << ")=" << widened(11, 2, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
  // -Mu printed whole in N·mm, of more than eight digits: as its formula gives it.
  const double mu_exact = static_cast<double>(fy) * v.Asp * (hp0 - 0.5 * x2a) +
                          static_cast<double>(fyp) * s.atop * (v.h - 20.0 - 0.5 * x2a) +
                          static_cast<double>(fyp) * s.abot * (v.h - v.hf + 20.0 - 0.5 * x2a);
  report << " -受压区高度x=" << widened(6, 1, xp) << " mm，取x=" << widened(6, 0, x2a)
         << " mm; -Mu=" << widened_exact(16, 1, mu, mu_exact) << "N·mm" << endl;
  return mu;
}

// The depth from the bottom face to the resultant of the tension bars of -Mu: the top
// bars at h'0, the slab's top bars 20 mm below the top and its bottom bars 20 mm above
// the slab's underside, each at its own level (h0 of 6.2.10 is taken to the resultant of
// the tension bars); the lines that give it. In mm.
float tension_resultant_depth(const BmyVars& v, const SlabBeam& s) {
  const float fy = v.FY;
  const float fyp = v.FYP;
  const float h = static_cast<float>(v.h);
  const float top_level = h - 20.0f;
  const float bottom_level = static_cast<float>(v.h - v.hf) + 20.0f;
  const float force = fy * v.Asp + s.fs;
  const float d = (fy * v.Asp * s.hp0 + fyp * s.atop * top_level + fyp * s.abot * bottom_level) / force;
  calc_book() << R"(梁上部钢筋与板上、下钢筋各在其位置,\ 其合力点至受压边缘的距离\\[9pt])" << endl;
  calc_book() << R"($h"_0=\frac{f_yA"_s(h-a"_s)+f_{py}A"_{sp}(h-20)+f_{py}A_{sp}(h-h"_f+20)}{f_yA"_s+f_{py}(A"_{sp}+A_{sp})}$\\[9pt])"
              << endl;
  calc_book() << R"(\indent$=\frac{)" << widened(4, 0, fy) << R"(\times)" << widened(8, 1, v.Asp) << R"(\times)"
              << widened(6, 1, s.hp0) << "+" << widened(4, 0, fyp) << R"(\times)" << widened(8, 1, s.atop) << R"(\times)"
              << widened(6, 1, top_level) << "+" << widened(4, 0, fyp) << R"(\times)" << widened(7, 1, s.abot)
              << R"(\times)" << widened(6, 1, bottom_level) << "}{" << widened(4, 0, fy) << R"(\times)"
              << widened(8, 1, v.Asp) << "+" << widened(4, 0, fyp) << R"(\times()" << widened(8, 1, s.atop) << "+"
              << widened(7, 1, s.abot) << ")}=" << widened(7, 1, d) << R"(mm$\\[9pt])" << endl;
  brief_report() << R"( h"0=[Fy×A"s(h-a"s)+Fpy×A"sp(h-20)+Fpy×Asp(h-h"f+20)]/[Fy×A"s+Fpy(A"sp+Asp)]=)"
                 << widened(7, 1, d) << "mm" << endl;
  return d;
}

// -Mu of the beam with the slab: the top bars and the slab bars in tension, in N·mm.
float negative_with_slab(const BmyVars& v, const SlabBeam& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fc = s.alpha1 * v.FC;  // α1 fc
  const float fy = v.FY;
  book << R"(以下求T形梁负弯矩\\[9pt])" << endl;
  report << " 以下求T形梁负弯矩" << endl;
  const float xp = (fy * (v.Asp - v.As) + s.fs) / (fc * s.fb);
  book << R"($x=\frac{f_y(A"_s-A_s)+f_{py}(A"_{sp}+A_{sp})})"
       << R"({\alpha_af_cb}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened(4, 0, fy) << R"(\times()" << widened(8, 1, v.Asp) << "-"
       << widened(7, 1, v.As) << ")+" << widened(4, 0, v.FYP) << R"(\times()" << widened(8, 1, s.atop) << "+"
       << widened(7, 1, s.abot) << ")}{" << widened(4, 2, s.alpha1) << R"(\times)" << widened(4, 1, v.FC) << R"(\times)"
       << widened(4, v.b) << "}=" << widened(6, 1, xp) << R"(mm$\\[9pt])" << endl;
  report << R"( x=[Fy(A"s-As)+Fpy(A"sp+Asp)]/(αa×Fc×b)=)" << widened(6, 1, xp) << "mm" << endl;
  // The bottom bars reach their strength from x = 2a on (6.2.10-4); below it moments are
  // taken about them (6.2.14). Mended: x = 2a itself was taken below it.
  if (xp < static_cast<float>(2 * v.a)) return negative_at_two_a(v, s, xp);
  // Mended: the slab's bars were taken at the depth of the top bars, h'0 = h - a', which
  // overstated -Mu by their levers (b 300, h 600, a = a' = 40, C30, fy 360, slab 200 thick
  // and 800 wide with φ10@100 and φ10@150 of fy 300, As 942, A's 1500: 433.85 kN·m where
  // the bars at their own levels give 420.02) and left a jump at x' = 2a with the moments
  // about the bottom bars below it (354.81 against 354.18).
  const float hp0 = tension_resultant_depth(v, s);
  const float a = static_cast<float>(v.a);
  if (xp < s.xib * hp0) {
    const float mu = fc * s.fb * xp * (hp0 - 0.5f * xp) + fy * v.As * (hp0 - a);
    book << R"($-M_u=)" << alpha1_symbol(s) << R"(f_cbx(h"_0-0.5x)+f_yA_s(h"_0-a_s)$\\[9pt])" << endl;
    book << R"(\indent$=)" << alpha1_factor(s) << widened(4, 1, v.FC) << R"(\times)" << widened(6, 1, v.b) << R"(\times)" << widened(7, 1, xp)
         << R"(\times()" << widened(8, 1, hp0) << R"(-0.5\times)" << widened(7, 0, xp) << ")+" << widened(4, 0, fy)
         << R"(\times)" << widened(8, 1, v.As) << R"(\times()" << widened(6, 1, hp0) << "-" << widened(7, 1, v.a)
         << R"()$\\[9pt])" << endl;
    book << R"(\indent$=)" << widened(11, 2, mu / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    report << R"( -Mu=Fc×b×x(h"0-0.5x)+Fy×As(h"0-as)=)" << widened(11, 2, mu / 1.0e6f) << "kN·m" << endl;
    const double mu_exact = shown(4, 2, s.alpha1) * shown(4, 1, v.FC) * s.fb * static_cast<double>(xp) *
                                (hp0 - 0.5 * static_cast<double>(xp)) +
                            static_cast<double>(fy) * v.As * (hp0 - a);
    report << " -受压区高度x=" << widened(9, 1, xp) << " mm; -Mu=" << widened_exact(16, 1, mu, mu_exact) << "N·mm" << endl;
    return mu;
  }
  const float mu = s.xib * (1.0f - 0.5f * s.xib) * fc * s.fb * hp0 * hp0 + fy * v.As * (hp0 - a);
  const double mu_exact = static_cast<double>(s.xib) * (1.0 - 0.5 * s.xib) * shown(4, 2, s.alpha1) * shown(4, 1, v.FC) *
                              s.fb * hp0 * hp0 +
                          static_cast<double>(fy) * v.As * (hp0 - a);
  report << " -受压区高度x=" << widened(6, 1, xp) << " mm，取x=" << widened(6, 0, s.xib * hp0)
         << " mm; -Mu=" << widened_exact(16, 1, mu, mu_exact) << "N·mm" << endl;
  return mu;
}

// One face's tension bars against the least ratio of 8.5.1, max(0.2 %, 45 ft/fy %): the
// lines of both files, the bars `area` over the section `section`, with the terms of ρ
// as the brief report and the book write them; true where the bars fall short.
struct FaceRatio {
  const char* sign;  // "+Mu" or "-Mu"
  const char* tex_sign;
  float area;
  float section;
  float fy;
  std::string terms;      // ρ in symbols, brief report
  std::string tex_terms;  // ρ in symbols and figures, book
};

bool face_short_of_least_ratio(const FaceRatio& f, float ft) {
  const float ftfy = 0.45f * ft / f.fy;
  const float rho_min = std::max(0.002f, ftfy);
  const float rho = f.area / f.section;
  const bool short_ = short_of(f.area, rho_min * f.section);
  brief_report() << " " << f.sign << ": ρmin=max(0.2%,45Ft/Fy)=" << widened(5, 3, 100.0f * rho_min) << "%; ρ=" << f.terms
                 << "=" << widened(5, 3, 100.0f * rho) << "%" << (short_ ? "<ρmin, 不满足最小配筋率要求！" : "≥ρmin")
                 << endl;
  calc_book() << "$" << f.tex_sign << R"($:\ $\rho_{min}=\max(0.2\%,\ 45f_t/f_y=45\times)" << widened(4, 2, ft) << "/"
              << widened(4, 0, f.fy) << "=" << widened(5, 3, 100.0f * ftfy) << R"(\%)=)" << widened(5, 3, 100.0f * rho_min)
              << R"(\%$,\ $\rho=)" << f.tex_terms << "=" << widened(5, 3, 100.0f * rho)
              << (short_ ? R"(\%<\rho_{min}$,\ 不满足最小配筋率要求！\\[9pt])" : R"(\%\geq\rho_{min}$\\[9pt])") << endl;
  return short_;
}

// The least ratio of the tension bars (8.5.1): 0.2 % and 45 ft/fy %, the larger, of the
// section less a flange in compression (note 4 of Table 8.5.1): for +Mu the bottom bars
// As over b h, the slab in compression left out; for -Mu the top bars with the slab's
// bars within wp over b h + wp h'f, the slab in tension counted. ft is that of the class
// whose fc is typed (Table 4.1.4); where the slab's bars are counted, fy is the smaller
// of the two strengths (the larger ratio, on the safe side). Each face is stated in both
// files; a face short of it is said in both and in the result line, and the capacities
// are given as calculated. Gives the text that ends the result line ("" where both faces
// hold it).
// Mended: no least ratio was stated (b 300, h 600, C30, fy 360, As = A's = 226: 0.126 %
// where 8.5.1 asks 0.200 %, As,min 360 mm², and Mu 42.31 kN·m without a word), where the
// checks 102, 104, 106 and 108 state it.
std::string least_ratio_lines(const BmyVars& v, const SlabBeam& s) {
  const float ft = GETFT(class_of_fc(v.FC));
  const float bh = s.fb * static_cast<float>(v.h);
  brief_report() << " 最小配筋率(8.5.1条): 由Fc=" << widened(5, 2, v.FC) << "得Ft=" << widened(4, 2, ft) << endl;
  calc_book() << R"(最小配筋率(《混凝土结构设计规范》8.5.1条),\ 由$f_c=)" << widened(5, 2, v.FC)
              << R"(MPa$按表4.1.4得$f_t=)" << widened(4, 2, ft) << R"(MPa$\\[9pt])" << endl;
  const FaceRatio bottom{"+Mu", "+M_u", v.As, bh, v.FY, "As/(b×h)",
                         Line() << R"(\frac{A_s}{bh}=\frac{)" << widened(7, 1, v.As) << "}{" << widened(4, v.b)
                                << R"(\times)" << widened(4, v.h) << "}"};
  const bool bottom_short = face_short_of_least_ratio(bottom, ft);
  bool top_short = false;
  if (s.slab) {
    if (v.FYP < v.FY) {
      calc_book() << R"(负弯矩受拉钢筋含板钢筋,\ $f_y$取梁、板钢筋的较小值)" << widened(4, 0, v.FYP) << R"(MPa\\[9pt])"
                  << endl;
    }
    const FaceRatio top{"-Mu", "-M_u", v.Asp + s.atop + s.abot, bh + s.fwp * s.fhf, std::min(v.FY, v.FYP),
                        R"((A"s+A"sp+Asp)/(b×h+wp×h"f))",
                        Line() << R"(\frac{A"_s+A"_{sp}+A_{sp}}{bh+w_ph"_f}=\frac{)" << widened(7, 1, v.Asp) << "+"
                               << widened(6, 1, s.atop) << "+" << widened(6, 1, s.abot) << "}{" << widened(4, v.b)
                               << R"(\times)" << widened(4, v.h) << "+" << widened(5, s.wp) << R"(\times)"
                               << widened(4, v.hf) << "}"};
    top_short = face_short_of_least_ratio(top, ft);
  } else {
    const FaceRatio top{"-Mu", "-M_u", v.Asp, bh, v.FY, R"(A"s/(b×h))",
                        Line() << R"(\frac{A"_s}{bh}=\frac{)" << widened(7, 1, v.Asp) << "}{" << widened(4, v.b)
                               << R"(\times)" << widened(4, v.h) << "}"};
    top_short = face_short_of_least_ratio(top, ft);
  }
  if (bottom_short && top_short) return ";上、下部钢筋不满足最小配筋率";
  if (bottom_short) return ";下部钢筋不满足最小配筋率";
  if (top_short) return ";上部钢筋不满足最小配筋率";
  return "";
}

}  // namespace

void CALBMY(const BmyVars& v) {
  const SlabBeam s = slab_beam(v);
  input_lines(v, s);
  float mu_pos = 0.0f;
  float mu_neg = 0.0f;
  if (s.wp < 1) {
    mu_pos = positive_without_slab(v, s);
    mu_neg = negative_without_slab(v, s);
  } else {
    mu_pos = positive_with_slab(v, s);
    mu_neg = negative_with_slab(v, s);
  }

  const std::string verdict = least_ratio_lines(v, s);

  // Both capacities in one line, squeezed after each "=", and a face short of its least
  // ratio.
  const std::string both = Line() << "Mu=" << widened(9, 2, mu_pos / 1.0e6f)
                                  << ";-Mu=" << widened(9, 2, mu_neg / 1.0e6f) << "kN·m" << verdict;
  WDialogPutString(dlg::kResult, squeezed(both, 1));
  WDialogPutString(dlg::kResult, squeezed(both, 2));
  brief_report() << "Mu=" << widened(9, 2, mu_pos / 1.0e6f) << ";-Mu=" << widened(9, 2, mu_neg / 1.0e6f) << "kN·m"
                 << endl;
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_slab_beams(Registry& r) {
  r.add_dialog(dialog112());

  ModuleRow m;
  m.code = 114;
  m.report = "实配钢筋梁Mu计算.OUT";
  m.pane_open = 355;
  m.pane_closed = 196;
  m.item.dialog = 112;
  m.item.height = 196;
  m.item.lock = 1;
  m.item.fill = fill_hook<BmyVars>(114, GPDLGBMY);
  m.preview.pane_height = 196;
  m.preview.draw = [](Shell& s) {
    BmyVars& v = s.fill_vars<BmyVars>();
    WDialogGetInteger(dlg112::kB, v.b);
    WDialogGetInteger(dlg112::kH, v.h);
    WDialogGetInteger(dlg112::kSlab, v.hf);
    GETWIDEOFP(dlg112::kWidthRatio, v.ratio);
    preview(v.b, v.h, v.ratio, v.hf);
  };
  Sequence& q = m.seq;
  q.button = dlg112::kCalculate;
  q.order = "O R E S F C P";
  q.read = read_hook<BmyVars>(114, GPDLGBMY);
  q.figures = {[](Shell& s) {
    const BmyVars& v = s.calc_vars<BmyVars>();
    preview(v.b, v.h, v.ratio, v.hf);
  }};
  q.calc = [](Shell& s) {
    const BmyVars& v = s.calc_vars<BmyVars>();
    CALBMY(v);
  };
  q.report_field = dlg112::kReport;
  r.add(m);
}

}  // namespace zoq

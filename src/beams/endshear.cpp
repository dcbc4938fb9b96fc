// Seismic beam-end shear from the actual bars, module 115: dialog 117, its dialog
// routine, the calculation and the registry rows.
#include "beams/endshear.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "beams/beam_detailing.h"
#include "beams/slab_lists.h"
#include "beams/stirrups.h"
#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "beams/beam_fields.h"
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

// ------------------------------------------------------------------ dialog 117

// The section on the left; sizes, strengths, the actual bars and the slab bars to its
// right; the other inputs and the results below; the brief report fills the pane
// below the closed height of 201.
DialogResource dialog117() {
  DialogBuilder d(117, "ZOQ-115实配纵筋梁斜截面受剪承载力计算", 440, 323, dlg117::kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 112);

  d.frame(1001, "尺寸/mm(输入)", 130, 3, 92).cells({{0, 30}, {3, 48}});
  d.pair(1002, "b", dlg117::kB, ControlKind::Integer);
  d.pair(1005, "h", dlg117::kH, ControlKind::Integer);
  d.pair(1006, "a", dlg117::kA, ControlKind::Spin);
  d.pair(1008, "a'", dlg117::kAp, ControlKind::Spin);
  d.pair(1010, "净跨", dlg117::kSpan, ControlKind::Integer);
  d.pair(1011, "板厚", dlg117::kSlab, ControlKind::Integer);
  d.end_frame();

  d.frame(1009, "强度/MPa(输入)", 226, 3, 100).cells({{0, 36}, {3, 50}});
  d.pair(1012, "混凝土", dlg117::kConcrete, ControlKind::Menu);
  d.pair(1014, "纵筋", dlg117::kSteel, ControlKind::Menu);
  d.pair(1016, "箍筋", dlg117::kStirrupSteel, ControlKind::Menu);
  d.end_frame();

  d.frame(1013, "纵筋 (输入)", 330, 3, 105, 58).cells({{0, 30}, {3, 60}});
  d.pair(1018, "As", dlg117::kAs, ControlKind::Real, "0.0");
  d.pair(1020, "A's", dlg117::kAsp, ControlKind::Real, "0.0");
  d.end_frame();

  d.frame(1023, "板内钢筋(输入)", 226, 63, 209, 54).rows(11, 14).cells({{0, 50}, {3, 50}});
  d.pair(1022, "强度 (MPa)", dlg117::kSlabSteel, ControlKind::Menu);
  d.cells({{0, 50}, {3, 50}, {6, 12}, {2, 50}});
  d.pair(1029, "板上皮φ", dlg117::kTopDiameter, ControlKind::Menu).pair(1030, "＠", dlg117::kTopSpacing, ControlKind::Menu);
  d.pair(1031, "板下皮φ", dlg117::kBottomDiameter, ControlKind::Menu)
      .pair(1032, "＠", dlg117::kBottomSpacing, ControlKind::Menu);
  d.end_frame();

  d.frame(1024, "其他输入(剪力单位：kN)", 5, 118, 430, 35).rows(9, 14).cells({{0, 100}, {2, 60}, {13, 56}, {2, 50}});
  d.pair(1033, "重力荷载代表值梁端剪力", dlg117::kGravityShear, ControlKind::Real, "0.00")
      .pair(1034, "构造抗震等级", dlg117::kDetailGrade, ControlKind::Menu);
  // The check boxes under the first and the third column.
  d.cells({{0, 100, 11}, {75, 110, 11}});
  d.cell(dlg117::kOneSidedSlab, ControlKind::CheckBox, "梁单侧有板")
      .cell(dlg117::kCouplingBeam, ControlKind::CheckBox, "是剪力墙连梁");
  d.end_frame();

  // The result lines, and the buttons in a band beside them on rows of their own.
  d.frame(1038, "输出结果", 5, 154, 430, 46).rows(8, 13).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult3, ControlKind::Result, "等待计算");
  d.beside().rows(7, 13).cells({{5, 55}, {5, 55}});
  d.cell(dlg117::kCalculate, ControlKind::PushButton, "计算").cell(dlg117::kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 115}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();

  d.add(dlg117::kReport, ControlKind::Report, "等待计算", 5, 204, 430, 115);

  for (int id : {dlg117::kB, dlg117::kH, dlg117::kA, dlg117::kAp, dlg117::kSpan, dlg117::kSlab}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
  for (int id : {dlg117::kAs, dlg117::kAsp, dlg117::kGravityShear}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 0.34028e39;
    d.control(id).format = "(F8.1)";
  }
  return d.build();
}

namespace {

// The construction seismic grades of list dlg117::kDetailGrade, 2 items of 6 bytes.
constexpr std::string_view kSeismicGradeList = "  一级  二级";

// A real of the dialog shown as the input data file has it (the areas in F9.1, the
// shear in F9.2), the same without a file: they have no defaults of their own.
FieldTable<Bmv9Vars>& shown_real(FieldTable<Bmv9Vars>& t, int id, float Bmv9Vars::*m, FileFormat f, std::string name,
                                 std::string shown, int slot) {
  return t.real(id, m, f, std::move(name), shown).at(2, slot).otherwise([id, m, shown](const Bmv9Vars& v) {
    WDialogPutReal(id, v.*m, shown);
  });
}

template <int Bmv9Vars::*M>
FieldTable<Bmv9Vars>& flag(FieldTable<Bmv9Vars>& t, int id, std::string name, int slot) {
  return t.control(id, M, I_(5), std::move(name), [id](const Bmv9Vars& v) { put_flag(id, v.*M); },
                   [id](Bmv9Vars& v) { WDialogGetCheckBox(id, v.*M); })
      .at(1, slot)
      .otherwise([id](const Bmv9Vars&) { WDialogPutCheckBox(id, 0); });
}

template <int Bmv9Vars::*M>
FieldTable<Bmv9Vars>& spacing(FieldTable<Bmv9Vars>& t, int id, std::string name, int slot, int preset) {
  return t.control(id, M, I_(5), std::move(name), [id](const Bmv9Vars& v) { PUTSPANP(id, v.*M); },
                   [id](Bmv9Vars& v) { GETPLSPN(id, v.*M); })
      .at(1, slot)
      .otherwise([id, preset](const Bmv9Vars&) { PUTSPANP(id, preset); });
}

// As above 0 and A's of 0 or more, both within the F8.1 of the input data file (the
// negated tests refuse a value that is not a number as well).
void tension_area(Bmv9Vars& v, int& ierr) {
  if (!(v.AS >= 0.1f)) {
    message_box("输入的纵筋截面积值应大于零！", "严重错误!");
    ++ierr;
  } else if (v.AS >= 1.0e6f) {
    message_box("输入的纵筋截面积值太大！", "严重错误!");
    ++ierr;
  }
}

void compression_area(Bmv9Vars& v, int& ierr) {
  if (!(v.ASB >= 0.0f)) {
    // A blank field reads -999.
    message_box("输入的纵筋截面积值不能小于零！", "严重错误!");
    ++ierr;
  } else if (v.ASB >= 1.0e6f) {
    message_box("输入的纵筋截面积值太大！", "严重错误!");
    ++ierr;
  } else {
    kept_or_refused(1, v.ASB, "A's", ierr);
  }
}

// V_Gb above 0 and within the F8.2 of the input data file.
void gravity_shear(Bmv9Vars& v, int& ierr) {
  if (!(v.VB >= 0.001f)) {
    message_box("输入的剪力设计值应大于零！", "严重错误!");
    ++ierr;
  } else if (v.VB >= 1.0e5f) {
    message_box("输入的剪力设计值太大！", "严重错误!");
    ++ierr;
  } else {
    kept_or_refused(2, v.VB, "V", ierr);
  }
}

// The fields of dialog 117, in the order they are read back. The input data file keeps
// the integers in I5 (ln in I7), the areas in F8.1 and the shear in F8.2: a wider value
// could not be read again. The negated tests refuse a value that is not a number as
// well. Record 1 holds the fifteen integers and the coupling-beam flag; a file written
// before the flag was kept ends the record after the one-side flag, which leaves it 0.
FieldTable<Bmv9Vars> make_fields117() {
  const Choice<int> slab_diameters{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1};
  FieldTable<Bmv9Vars> t("zoq-0115.TXT");
  t.integer(dlg117::kSpan, &Bmv9Vars::LJL, I_(7), "LJL").at(2, 2).preset(4000)
      .at_least(1, "深受弯构件跨度不能是 0 ！")
      .at_most(9999999, "输入的净跨不能大于允许值 9999999 mm！");
  shown_real(t, dlg117::kAsp, &Bmv9Vars::ASB, F_(8, 1), "ASB", "(F9.1)", 1);
  shown_real(t, dlg117::kAs, &Bmv9Vars::AS, F_(8, 1), "AS", "(F9.1)", 0)
      .check({dlg117::kAs}, tension_area)
      .check({dlg117::kAsp}, compression_area);
  shown_real(t, dlg117::kGravityShear, &Bmv9Vars::VB, F_(8, 2), "VB", "(F9.2)", 3)
      .check({dlg117::kGravityShear}, gravity_shear);
  t.integer(dlg117::kB, &Bmv9Vars::IB, I_(5), "IB").at(1, 0).preset(200)
      .at_least(50, "输入的 b 不能小于允许值 50 mm！")
      .at_most(99999, "输入的 b 不能大于允许值 99999 mm！")
      .integer(dlg117::kH, &Bmv9Vars::IH, I_(5), "IH").at(1, 1).preset(500)
      .at_least(50, "输入的 h 不能小于允许值 50 mm！")
      .at_most(99999, "输入的 h 不能大于允许值 99999 mm！")
      // Mended (GB 50010 11.2.1-2): a first entry gave C25 with grade one, below the C30 the
      // clause asks of a frame beam of grade one; it opens with C30.
      .grade(dlg117::kConcrete, &Bmv9Vars::ICS, I_(5), "ICS", Choice<int>{STCOMBCT, GTCOMBCT, kConcreteGradeList, 3, 13, 3})
      .at(1, 4)
      .informs([](const Bmv9Vars& v) { note_concrete_grade(v.ICS); })
      .grade(dlg117::kSteel, &Bmv9Vars::ISS, I_(5), "ISS", steel_grades()).at(1, 5)
      .grade(dlg117::kStirrupSteel, &Bmv9Vars::JSS, I_(5), "JSS", steel_grades()).at(1, 6)
      .grade(dlg117::kSlabSteel, &Bmv9Vars::JSP, I_(5), "JSP", steel_grades()).at(1, 7)
      // A blank field reads -999; 0 is the beam without a slab.
      .integer(dlg117::kSlab, &Bmv9Vars::IHF, I_(5), "IHF").at(1, 12).preset(120)
      .at_least(0, "输入的板厚不能小于 0 ！")
      .at_most(99999, "输入的板厚不能大于允许值 99999 mm！")
      .control(dlg117::kDetailGrade, &Bmv9Vars::NH, I_(5), "NH",
               [](const Bmv9Vars& v) { WDialogPutMenu(dlg117::kDetailGrade, kSeismicGradeList, 6, 2, v.NH == 2 ? 2 : 1); },
               [](Bmv9Vars& v) {
                 int grade = -999;
                 WDialogGetMenu(dlg117::kDetailGrade, grade);
                 v.NH = grade == 2 ? 2 : 1;
               })
      .at(1, 13)
      .otherwise([](const Bmv9Vars&) { WDialogPutMenu(dlg117::kDetailGrade, kSeismicGradeList, 6, 2, 1); })
      // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
      // and bars of 400 taken with C20, which it does not.
      .check({dlg117::kConcrete, dlg117::kSteel}, [](Bmv9Vars& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.ICS, v.ISS)) ++ierr;
      })
      .check({dlg117::kConcrete, dlg117::kStirrupSteel}, [](Bmv9Vars& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.ICS, v.JSS)) ++ierr;
      })
      // Mended (GB 50010 4.1.2 asks C25 where bars of 400 MPa and above are used): the slab
      // bars' grade is held to the concrete only where there is a slab (t of 1 mm or more);
      // a beam of C20 without one was refused for their grade.
      .check({dlg117::kConcrete, dlg117::kSlabSteel, dlg117::kSlab}, [](Bmv9Vars& v, int& ierr) {
        if (v.IHF >= 1 && !concrete_for_bars_accepted(v.ICS, v.JSP)) ++ierr;
      })
      .grade(dlg117::kTopDiameter, &Bmv9Vars::IPU, I_(5), "IPU", slab_diameters).at(1, 8)
      .grade(dlg117::kBottomDiameter, &Bmv9Vars::IPD, I_(5), "IPD", slab_diameters).at(1, 9);
  spacing<&Bmv9Vars::JSU>(t, dlg117::kTopSpacing, "JSU", 10, 100);
  spacing<&Bmv9Vars::JSD>(t, dlg117::kBottomSpacing, "JSD", 11, 110);
  flag<&Bmv9Vars::JIZONG>(t, dlg117::kOneSidedSlab, "JIZONG", 14);
  flag<&Bmv9Vars::LL>(t, dlg117::kCouplingBeam, "LL", 15);
  t.integer(dlg117::kA, &Bmv9Vars::IA, I_(5), "IA").at(1, 2).preset(40)
      .check({dlg117::kA}, [](Bmv9Vars& v, int& ierr) {
        if (!cover_accepted(v.IA)) ++ierr;
      })
      .check({dlg117::kH, dlg117::kA}, [](Bmv9Vars& v, int& ierr) {
        if (!depth_accepted(v.IH, v.IA)) ++ierr;
      })
      .integer(dlg117::kAp, &Bmv9Vars::IAB, I_(5), "IAB").at(1, 3).preset(40)
      .check({dlg117::kAp, dlg117::kAsp}, [](Bmv9Vars& v, int& ierr) {
        if (v.ASB > 0.0f && v.IAB == 0) {
          message_box("A's＞0，a's不能等于0！", "错误！");
          ++ierr;
        }
        if (v.ASB <= 0.0f && v.IAB != 0) {
          message_box("A's=0.0，a'应填 0 ！", "错误！");
          ++ierr;
        } else if (v.IAB < 0) {
          message_box("A's＞0，a's不能小于0！", "错误！");
          ++ierr;
        }
      })
      .check({dlg117::kH, dlg117::kA, dlg117::kAp}, [](Bmv9Vars& v, int& ierr) {
        if (v.IA > 0 && v.IAB >= 0 && v.IA < v.IH && static_cast<long long>(v.IA) + v.IAB >= v.IH) {
          // Mended: outside the method: the two bar layers would meet, and the flexural
          // capacities taken over the lever arm h0 - a' would be zero or negative.
          message_box("h必须大于 a+a' ！", "错误！");
          ++ierr;
        }
      })
      .record_may_end(1, [](Bmv9Vars& v) { v.LL = 0; })
      .note(" 这是ZOQ-BMV9屏幕交互输入形成的输入数据文件")
      .names(1, {" IB,IH,IA,IAB,ICS,ISS,JSS,JSP,IPU,IPD,JSU,JSD,IHF,NH,JIZONG"});
  return t;
}

const FieldTable<Bmv9Vars>& fields117() {
  static const FieldTable<Bmv9Vars> t = make_fields117();
  return t;
}

}  // namespace

// ------------------------------------------------------------------ dialog routine

void GPDLGBMV9(DialogContext& c, Bmv9Vars& v) {
  if (fields117().open(c, v)) rectangle_preview(v.IB, v.IH);
  if (c.mode == DialogMode::Fill) return;
  fields117().read_back(c, v);
  // Mended: As and A's are calculated as the input data file keeps them (F8.1), V_Gb too
  // (F8.2), not as typed: the dialog opened again gave another result.
  v.AS = as_kept(1, v.AS);
  v.ASB = as_kept(1, v.ASB);
  v.VB = as_kept(2, v.VB);
  WDialogSelect(117);
  rectangle_preview(v.IB, v.IH);
}

// ------------------------------------------------------------------ calculation

namespace {

// The slab bars' diameters: 7 is the 6.5 mm bar and is written "6.5".
void slab_bar_lines(int top, int bottom, int top_spacing, int bottom_spacing) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (top == 7 && bottom == 7) {
    report << " 楼板内上、下钢筋直径=6.5,6.5; 间距=" << widened(3, top_spacing) << "," << widened(3, bottom_spacing)
           << endl;
    book << R"(楼板内上、下钢筋直径=6.5,6.5mm;\ 间距=)" << widened(3, top_spacing) << "," << widened(3, bottom_spacing)
         << R"(mm\\[9pt])" << endl;
  } else if (top == 7) {
    report << " 楼板内上、下钢筋直径=6.5," << widened(2, bottom) << "; 间距=" << widened(3, top_spacing) << ","
           << widened(3, bottom_spacing) << endl;
    book << "楼板内上、下钢筋直径=6.5," << widened(2, bottom) << R"(mm;\ 间距=)" << widened(3, top_spacing) << ","
         << widened(3, bottom_spacing) << R"(mm\\[9pt])" << endl;
  } else if (bottom == 7) {
    report << " 楼板内上、下钢筋直径=" << widened(2, top) << ",6.5; 间距=" << widened(3, top_spacing) << ","
           << widened(3, bottom_spacing) << endl;
    book << "楼板内上、下钢筋直径=" << widened(2, top) << R"(,6.5mm;\ 间距=)" << widened(3, top_spacing) << ","
         << widened(3, bottom_spacing) << R"(mm\\[9pt])" << endl;
  } else {
    report << " 楼板内上、下钢筋直径=" << widened(2, top) << "," << widened(2, bottom)
           << "; 间距=" << widened(3, top_spacing) << "," << widened(3, bottom_spacing) << endl;
    book << "楼板内上、下钢筋直径=" << widened(2, top) << "," << widened(2, bottom) << R"(mm;\ 间距=)"
         << widened(3, top_spacing) << "," << widened(3, bottom_spacing) << R"(mm\\[9pt])" << endl;
  }
}

// Stirrups of the end zone by the construction seismic grade and the beam width
// (11.3.6, 11.3.8, 11.3.9): legs, diameter and the least volume ratio over ft/fyv.
// The bands are closed: a width on the border of two bands takes the band with more
// legs.
struct EndZoneStirrups {
  int legs;
  int d;
  float ratio;
};

EndZoneStirrups end_zone_stirrups(int grade, int b) {
  if (grade < 2) {
    int legs = b <= 251 ? 2 : b <= 450 ? 3 : b <= 650 ? 4 : 5;
    return {legs, 10, seismic_stirrup_ratio(1)};
  }
  int legs = b <= 301 ? 2 : b <= 550 ? 3 : b <= 800 ? 4 : 5;
  return {legs, 8, seismic_stirrup_ratio(2)};
}

// The beam end as the calculation takes it: h0 of the bottom and of the top bars, the
// smaller of the two for the shear, and the strengths.
struct EndSection {
  float fb = 0.0f;     // b as a real
  Materials mat;       // fc, ft, α1, βc of the concrete, fyv of the stirrups
  float fyk = 0.0f;    // characteristic strength of the beam bars, their grade
  float fpyk = 0.0f;   // that of the slab bars
  float a1top = 0.0f;  // one of the slab's top bars, mm²
  float a1bot = 0.0f;  // one of its bottom bars
  int h0 = 0;          // h - a
  int h0b = 0;         // h - a'
  int h0v = 0;         // the smaller, for the shear
  float fh0v = 0.0f;
  bool slab = false;
};

EndSection end_section(const Bmv9Vars& v) {
  EndSection s;
  s.fb = static_cast<float>(v.IB);
  s.mat = Materials::concrete(v.ICS).stirrups(v.JSS);
  s.fyk = static_cast<float>(v.ISS);
  s.fpyk = static_cast<float>(v.JSP);
  s.a1top = FASGJ(v.IPU);
  s.a1bot = FASGJ(v.IPD);
  s.h0 = v.IH - v.IA;
  s.h0b = v.IH - v.IAB;
  s.h0v = s.h0 < s.h0b ? s.h0 : s.h0b;
  s.fh0v = static_cast<float>(s.h0v);
  s.slab = v.IHF >= 1;
  return s;
}

void input_lines(const Bmv9Vars& v, const EndSection& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " b=" << widened(7, 0, v.IB) << "; h=" << widened(7, 0, v.IH) << "; h0=" << widened(7, 1, s.h0)
         << "; h0\"=" << widened(7, 1, s.h0b) << " mm" << endl;
  report << " a=" << widened(4, v.IA) << "; a\"=" << widened(4, v.IAB) << "mm" << endl;

  TEXHEADR(115, "zoq0115.pdf", "实配纵筋梁斜截面配筋计算");
  TEXFIG0101(2, v.IB, v.IH, 0, 0, 0, 1, v.ASB > 0.1f ? 10.0f : 0.0f);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << widened(5, v.IB) << "mm$,$h=" << widened(5, v.IH) << "mm$,$a=" << widened(3, v.IA) << "mm$,混凝土C"
       << widened(2, v.ICS) << ",钢筋" << widened(3, v.ISS) << "MPa,$A_s=" << widened(8, 1, v.AS) << R"(mm^2$\\[9pt])"
       << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// The slab bars within the effective width, 12 t or 6 t beside a one-sided slab: Asu
// and Asd, mm².
struct SlabBars {
  float top = 0.0f;
  float bottom = 0.0f;
};

SlabBars slab_bars(const Bmv9Vars& v, const EndSection& s) {
  SlabBars sb;
  if (!s.slab) return sb;
  slab_bar_lines(v.IPU, v.IPD, v.JSU, v.JSD);
  const int w = v.JIZONG == 1 ? 6 * v.IHF : 12 * v.IHF;
  sb.top = s.a1top * static_cast<float>(w) / static_cast<float>(v.JSU);
  sb.bottom = s.a1bot * static_cast<float>(w) / static_cast<float>(v.JSD);
  brief_report() << " 有效宽度楼板内上、下钢筋截面积=" << widened(7, 1, sb.top) << "," << widened(7, 1, sb.bottom)
                 << endl;
  calc_book() << "有效宽度楼板内上、下钢筋截面积$A^u_s=" << widened(7, 1, sb.top) << R"(mm^2,\ A^d_s=)"
              << widened(7, 1, sb.bottom) << R"(mm^2$\\[9pt])" << endl;
  return sb;
}

// The flexural capacity of the left end with the top bars (and the slab bars) in
// tension, γRE = 0.75; N·mm.
float left_end_moment(const Bmv9Vars& v, const EndSection& s, const SlabBars& sb) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float arm = static_cast<float>(s.h0b - v.IA);
  float mleft = s.fyk * v.ASB * arm / 0.75f;
  book << R"($M^l_{bua}=\frac{f_{yk}A^a_s(h_0-a)"
       << "\""
       << R"(_s)}{\gamma_{RE}})" << endl;
  if (!s.slab) {
    book << R"(=\frac{)" << widened(4, v.ISS) << R"(\times)" << widened(7, 1, v.ASB) << R"(\times()" << widened(4, s.h0)
         << "-" << widened(3, v.IAB) << ")}{0.75}=" << widened(12, 1, mleft / 1.0e6f)
         << R"(\times10^6N\bullet mm$\\[9pt])" << endl;
    report << " MbuaL=Fyk×A^a_s(h0-a\"s)/γRE=" << widened(9, 1, mleft / 1.0e6f) << "kN·m" << endl;
    return mleft;
  }
  const float mslab = s.fpyk * (sb.top + sb.bottom) * arm / 0.75f;
  mleft += mslab;
  book << R"(+\frac{f^p_{yk}(A^u_s+A^d_s)(h_0-a)"
       << "\""
       << R"(_s)}{\gamma_{RE}}$\\[9pt])" << endl;
  book << R"(\indent$=\frac{)" << widened(4, v.ISS) << R"(\times)" << widened(7, 1, v.ASB) << R"(\times()"
       << widened(4, s.h0) << "-" << widened(3, v.IAB) << ")}{0.75}+"
       << R"(\frac{)" << widened(3, v.JSP) << R"(\times()" << widened(6, 1, sb.top) << "+" << widened(6, 1, sb.bottom)
       << R"()\times()" << widened(4, s.h0) << "-" << widened(3, v.IAB) << R"()}{0.75}$\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(12, 1, mleft / 1.0e6f) << R"(\times10^6N\bullet mm$\\[9pt])" << endl;
  report << "JSP=" << widened(4, v.JSP) << "MPa, (ASU+ASD)=" << widened(7, 1, sb.top + sb.bottom)
         << "mm^2, (H0b-a)=" << widened(9, 1, arm) << "mm" << endl;
  report << "JSP×(ASU+ASD)×(H0b-a)/0.75=" << widened(9, 2, mslab / 1.0e6f) << endl;
  report << " MbuaL=[Fyk×A^a_s+F^p_{yk}(A^u_s+A^d_s)](h0-a\"s)/γRE=" << widened(9, 1, mleft / 1.0e6f) << "kN·m" << endl;
  return mleft;
}

// The flexural capacity of the right end with the bottom bars in tension; N·mm.
float right_end_moment(const Bmv9Vars& v, const EndSection& s) {
  const float mright = s.fyk * v.AS * static_cast<float>(s.h0 - v.IAB) / 0.75f;
  calc_book() << R"($M^r_{bua}=\frac{f_{yk}A^a_s(h_0-a)"
              << "\""
              << R"(_s)}{\gamma_{RE}})" << endl;
  calc_book() << R"(=\frac{)" << widened(4, v.ISS) << R"(\times)" << widened(7, 1, v.AS) << R"(\times()"
              << widened(4, s.h0) << "-" << widened(3, v.IAB) << ")}{0.75}=" << widened(12, 1, mright / 1.0e6f)
              << R"(\times10^6N\bullet mm$\\[9pt])" << endl;
  brief_report() << " MbuaR=Fyk×A^a_s(h0-a\"s)/γRE=" << widened(9, 1, mright / 1.0e6f) << "kN·m" << endl;
  return mright;
}

// The design shear of the beam end, formula 11.3.2-1; N.
float end_shear(const Bmv9Vars& v, float mleft, float mright) {
  const float vgb = v.VB * 1000.0f;
  const float vb = 1.1f * (mleft + mright) / static_cast<float>(v.LJL) + vgb;
  calc_book() << R"(按照《混凝土结构设计规范》式(11.3.2-1)\\[9pt])" << endl;
  brief_report() << " 剪力Vb=1.1×(MbuaL+MbuaR)/L+Vgb=1.1×(" << widened(9, 1, mleft / 1.0e6f) << "+"
                 << widened(9, 1, mright / 1.0e6f) << ")/" << widened(8, 3, static_cast<float>(v.LJL) / 1000.0f) << "+"
                 << widened(9, 2, v.VB) << "=" << widened(9, 1, vb / 1000.0f) << "kN" << endl;
  calc_book() << R"($V_b=1.1\frac{M^l_{bua}+M^r_{bua}}{l_n}+V_{Gb}=1.1\frac{()" << widened(7, 1, mleft / 1.0e6f) << "+"
              << widened(7, 1, mright / 1.0e6f) << R"()\times10^6}{)" << widened(6, v.LJL) << "}+" << widened(7, 0, vgb)
              << "=" << widened(8, 0, vb) << R"(N$\\[9pt])" << endl;
  return vb;
}

// The span ratio ln/h; above 2.5 the section limit takes 0.20, else 0.15 (11.3.3).
bool slender_span(const Bmv9Vars& v) {
  Unit& book = calc_book();
  brief_report() << " ②梁端截面抗震受剪承载力验算" << endl;
  book << R"(②梁端截面抗震受剪承载力验算\\[9pt])" << endl;
  const float lambda = static_cast<float>(v.LJL) / static_cast<float>(v.IH);
  brief_report() << " 梁跨高比 ln/hb=" << widened(7, v.LJL) << "/" << widened(4, v.IH) << "=" << widened(6, 2, lambda)
                 << endl;
  book << "梁跨高比$l_n/h_b=" << widened(7, v.LJL) << "/" << widened(4, v.IH) << "=" << widened(6, 2, lambda) << endl;
  const bool slender = lambda > 2.5f;
  book << (slender ? R"(>2.5$\\[9pt])" : R"(\leq 2.5$\\[9pt])") << endl;
  return slender;
}

// The section limit (11.3.3): 0.20 βc fc b h0 / γRE, 0.15 for a span ratio up to 2.5;
// whether Vb stays within it, with the lines of the verdict.
bool within_section_limit(const Bmv9Vars& v, const EndSection& s, bool slender, float vb) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float betac = s.mat.betac;
  const float fc = s.mat.fc;
  const float coef = slender ? 0.20f : 0.15f;
  const float vlimit = coef * betac * fc * s.fb * s.fh0v / 0.85f;
  // [V] of a large section, of more than eight digits: as its formula gives it.
  const Field limit_shown = widened_exact(
      9, 0, vlimit, shown(4, 2, coef) * shown(4, 2, betac) * shown(4, 1, fc) * v.IB * static_cast<double>(s.h0v) / 0.85);
  report << " [V]=(" << widened(4, 2, coef) << "βc×Fc×b×h0)/γRE=(" << widened(4, 2, coef) << "×" << widened(4, 2, betac)
         << "×" << widened(4, 1, fc) << "×" << widened(4, v.IB) << "×" << widened(4, s.h0v) << ")/0.85=" << limit_shown
         << "N" << endl;
  book << R"($[V]=\frac{)" << widened(4, 2, coef) << R"(\beta_cf_cbh_0}{\gamma_{RE}}=\frac{)" << widened(4, 2, coef)
       << R"(\times)" << widened(4, 2, betac) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(4, v.IB)
       << R"(\times)" << widened(4, s.h0v) << "}{0.85}=" << limit_shown << R"(N$\\[9pt])" << endl;
  const bool within = !(vb > vlimit);
  book << (within ? R"($V_b\leq[V]$,\ 满足截面限制条件！\\[9pt])" : R"($V_b>[V]$,\ 不满足截面限制条件！\\[9pt])")
       << endl;
  const char* verdict = within ? "满足截面限制条件！Vsize=" : "不满足截面限制条件！Vsize=";
  report << " 剪力Vb=" << widened(9, 1, vb / 1000.0f) << verdict << widened(9, 1, vlimit / 1000.0f) << "kN" << endl;
  WDialogPutString(dlg::kResult, squeezed(Line() << "剪力Vb=" << widened(9, 1, vb / 1000.0f) << verdict
                                                 << widened(9, 1, vlimit / 1000.0f) << "kN",
                                          2));
  return within;
}

// The concrete term (11.3.4; coupling beams with a span ratio up to 2.5, 11.7.9) and
// Asv/s. Vc carries the division by γRE; the book shows the term as the code writes
// it, 0.85 Vc, so that γRE Vb − Vc in its numerator adds up.
struct ShearShare {
  float vc = 0.0f;
  float asvs = 0.0f;
};

ShearShare stirrup_demand(const Bmv9Vars& v, const EndSection& s, bool slender, float vb) {
  Unit& book = calc_book();
  const float ft = s.mat.ft;
  const float fyv = s.mat.fyv;
  const bool deep_coupling = v.LL == 1 && !slender;
  const float kc = deep_coupling ? 0.38f : 0.42f;
  ShearShare r;
  r.vc = kc * ft * s.fb * s.fh0v / 0.85f;
  r.asvs = deep_coupling ? 0.85f * (vb - r.vc) / (0.9f * fyv * s.fh0v) : 0.85f * (vb - r.vc) / (fyv * s.fh0v);
  const float vc_shown = 0.85f * r.vc;
  // Vc of a large section, of more than eight digits: as its formula gives it.
  const double vc_exact = (deep_coupling ? 0.38 : 0.42) * shown(4, 2, ft) * v.IB * static_cast<double>(s.h0v);
  book << (deep_coupling ? R"(混凝土承担的剪力$V_c=0.38f_tbh_0=0.38\times)"
                         : R"(混凝土承担的剪力$V_c=0.42f_tbh_0=0.42\times)")
       << widened(4, 2, ft) << R"(\times)" << widened(4, v.IB) << R"(\times)" << widened(4, s.h0v) << "="
       << widened_exact(9, 0, vc_shown, vc_exact) << R"(N$\\[9pt])" << endl;
  // Mended: the coupling beam of a span-to-depth ratio up to 2.5 divides by 0.9 fyv h0
  // (11.7.9), as worked; the lines left the 0.9 out ("(0.85×5456.-1672.)/(210.×80)=
  // 0.196", whose numbers give 0.176).
  book << (deep_coupling ? R"($\frac{A_{sv}}{s}=\frac{\gamma_{RE}V_b-V_c}{0.9f_{yv}h_0}$)"
                         : R"($\frac{A_{sv}}{s}=\frac{\gamma_{RE}V_b-V_c}{f_{yv}h_0}$)")
       << endl;
  book << R"($=\frac{0.85\times)" << widened(9, 0, vb) << "-" << widened_exact(9, 0, vc_shown, vc_exact) << "}{"
       << (deep_coupling ? R"(0.9\times)" : "") << widened(4, 0, fyv) << R"(\times)" << widened(4, s.h0v)
       << "}=" << widened(6, 3, r.asvs) << R"($\\[9pt])" << endl;
  return r;
}

// The least diameter of the end zone's stirrups grows by 2 mm where the tension bars
// of the beam end exceed 2 % (11.3.6-3): the bottom bars As over b h0, or the top bars
// A's over b h'0, the larger; the lines that say so in both files.
// Mended: the diameter of the table was kept whatever the bars of the beam end, thinner
// than the clause asks for a beam end with more than 2 % of tension bars.
void thicker_with_much_steel(const Bmv9Vars& v, const EndSection& s, EndZoneStirrups& st) {
  const float bottom = v.AS / (s.fb * static_cast<float>(s.h0));
  const float top = v.ASB / (s.fb * static_cast<float>(s.h0b));
  const float rho = bottom > top ? bottom : top;
  if (!(rho > 0.02f)) return;
  st.d += 2;
  brief_report() << " 梁端纵向受拉钢筋配筋率ρ=" << widened(5, 2, 100.0f * rho) << "%＞2%, 箍筋最小直径增大2mm" << endl;
  calc_book() << R"(梁端纵向受拉钢筋配筋率$\rho=)" << widened(5, 2, 100.0f * rho)
              << R"(\%>2\%$,\ 箍筋最小直径增大2mm\\[9pt])" << endl;
}

// The legs of the end zone across the width (11.3.8, 不宜): their spacing no more than
// 200 mm and 20 d, the larger, at grade one, 250 mm and 20 d at grade two. The bands of
// end_zone_stirrups space the legs so over b - 50 (the outer legs' centres 25 mm inside
// the faces, a millimetre over at the first band's border); above the widest band, five
// legs, legs are added as the width needs, with the lines that say so.
// Mended: the legs stopped at five, however wide the beam (grade one, b 1200: 5 legs
// 287.5 mm apart where 200 asks 7).
void legs_for_the_width(const Bmv9Vars& v, EndZoneStirrups& st) {
  const int most = v.NH < 2 ? std::max(200, 20 * st.d) : std::max(250, 20 * st.d);
  const int span = v.IB - 50;
  const int needed = (span + most - 1) / most + 1;
  if (st.legs < 5 || needed <= st.legs) return;
  const float apart = static_cast<float>(span) / static_cast<float>(st.legs - 1);
  brief_report() << " " << widened(1, st.legs) << "肢箍肢距(b-50)/" << widened(1, st.legs - 1) << "="
                 << widened(6, 1, apart) << "mm＞" << widened(3, most) << "mm(11.3.8条), 箍筋肢数取" << widened(1, needed)
                 << endl;
  calc_book() << widened(1, st.legs) << R"(肢箍肢距$\frac{b-50}{)" << widened(1, st.legs - 1) << "}=" << widened(6, 1, apart)
              << "mm>" << widened(3, most) << R"(mm$,\ 按《混凝土结构设计规范》11.3.8条箍筋肢数取)" << widened(1, needed)
              << R"(\\[9pt])" << endl;
  st.legs = needed;
}

// The length of the end zone whose stirrups the module gives (Table 11.3.6-2): 2 h and 500
// mm, the larger, at grade one, 1.5 h and 500 mm at grade two; a coupling beam takes them
// over its whole length (11.7.11-3).
// Mended: the stirrups of the end zone were given without the zone they belong to.
void end_zone_length(const Bmv9Vars& v) {
  if (v.LL == 1) {
    brief_report() << " 连梁沿全长按梁端加密区配箍(11.7.11条)" << endl;
    calc_book() << R"(连梁沿全长按梁端加密区的要求配置箍筋(《混凝土结构设计规范》11.7.11条)\\[9pt])" << endl;
    return;
  }
  const bool one = v.NH < 2;
  const float length = std::max((one ? 2.0f : 1.5f) * static_cast<float>(v.IH), 500.0f);
  brief_report() << " 梁端箍筋加密区长度=max(" << (one ? "2.0" : "1.5") << "h,500)=" << widened(6, 0, length)
                 << "mm(表11.3.6-2)" << endl;
  calc_book() << R"(梁端箍筋加密区长度$l=\max()" << (one ? "2.0" : "1.5") << R"(h,500)=)" << widened(6, 0, length)
              << R"(mm$(《混凝土结构设计规范》表11.3.6-2)\\[9pt])" << endl;
}

// A spacing whose volume ratio falls below the least of 11.3.9 is reduced to it, cut
// down to whole millimetres; the lines that say so.
void held_to_least_ratio(const EndSection& s, float nasv1, float rho_min, float& sp, float& rho) {
  if (!(100.0f * rho < 100.0f * rho_min)) return;
  brief_report() << " ρsv ＜ ρsvmin, 以下减小箍筋间距。" << endl;
  sp = std::floor(nasv1 / (s.fb * rho_min));
  rho = nasv1 / (s.fb * sp);
  calc_book() << R"($\rho_{sv}<\rho_{sv,min}$,\ 减小箍筋间距,\ 取$s=)" << widened(4, 0, sp) << R"(mm,\ \rho_{sv}=)"
              << widened(7, 5, rho) << R"($\\[9pt])" << endl;
}

// Where the concrete carries Vb the end zone still takes the stirrups of its grade: the
// legs and diameter found above at the largest spacing of Table 11.3.6-2, 100 mm and h/4
// (its 6 d and 8 d of the longitudinal bars are not known here), reduced to the least
// volume ratio of 11.3.9; the result line of field 1026.
// Mended: the stirrups by detailing were given without a spacing, the end zone left
// without stirrups in the result line and the report.
std::string detailing_spacing(const Bmv9Vars& v, const EndSection& s, const ShearShare& r, const EndZoneStirrups& st,
                              float nasv1, float rho_min) {
  Unit& report = brief_report();
  calc_book() << R"($V_c\geq V$,\ 按构造配箍\\[9pt])" << endl;
  report << " V＜Vc=0.42×Ft×b×h0/0.85=" << widened(7, 1, r.vc / 1000.0f) << "kN, 按构造配箍" << endl;
  float sp = std::floor(std::min(100.0f, static_cast<float>(v.IH / 4)));
  float rho = nasv1 / (s.fb * sp);
  calc_book() << R"(按构造配箍,\ 取箍筋间距$s=\min(100,h/4)=)" << widened(4, 0, sp)
              << R"(mm,\ \rho_{sv}=\frac{nA_{sv1}}{bs}=)" << widened(7, 5, rho)
              << R"($(《混凝土结构设计规范》表11.3.6-2)\\[9pt])" << endl;
  report << " 按构造配箍s=min(100,h/4)=" << widened(5, 0, sp) << "mm(表11.3.6-2); ρsv=" << widened(5, 3, 100.0f * rho)
         << "%,ρsvmin=" << widened(5, 3, 100.0f * rho_min) << "%" << endl;
  held_to_least_ratio(s, nasv1, rho_min, sp, rho);
  report << " 按构造配箍φ" << widened(2, st.d) << ", 肢数=" << widened(1, st.legs) << "; s=" << widened(4, 0, sp) << "mm"
         << endl;
  return Line() << "V＜Vc=" << widened(7, 1, r.vc / 1000.0f) << "kN,按构造配箍:箍筋φ" << widened(2, st.d)
                << ";肢数=" << widened(1, st.legs) << ";s=" << widened(4, 0, sp) << ";ρsv=" << widened(5, 3, 100.0f * rho)
                << "%";
}

// The stirrups of the end zone: legs and diameter by the seismic grade and the width,
// the spacing by Asv/s within 100 mm and h/4, then reduced to the least volume ratio;
// the result line of field 1026.
std::string end_zone_spacing(const Bmv9Vars& v, const EndSection& s, const ShearShare& r, float vb) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fyv = s.mat.fyv;
  EndZoneStirrups st = end_zone_stirrups(v.NH, v.IB);
  thicker_with_much_steel(v, s, st);
  legs_for_the_width(v, st);
  const float asv1 = FASGJ(st.d);
  const float rho_min = st.ratio * s.mat.ft / fyv;
  book << R"(据抗震等级,\ 梁截面尺寸确定箍筋肢数=)" << widened(1, st.legs) << R"(,\ 直径=)" << widened(2, st.d)
       << R"(mm,\ 单肢箍截面积$A_{sv1}=)" << widened(5, 1, asv1) << R"(mm^2$\\[9pt])" << endl;
  end_zone_length(v);
  const float nasv1 = static_cast<float>(st.legs) * asv1;
  if (!(r.vc < vb)) return detailing_spacing(v, s, r, st, nasv1, rho_min);
  float sp = nasv1 / r.asvs;
  if (sp > 100.0f) sp = 100.0f;
  if (sp > static_cast<float>(v.IH / 4)) sp = static_cast<float>(v.IH / 4);
  // Mended: the spacing that the shear asks for was written to the nearest millimetre
  // (87.6 mm adopted as 88); a spacing is cut down to whole millimetres, never rounded
  // up past what the shear or the minimum ratio allows.
  sp = std::floor(sp);
  float rho = nasv1 / (s.fb * sp);
  book << R"(按计算配箍,\ 取箍筋间距$s=)" << widened(4, 0, sp) << R"(mm,\ \rho_{sv}=\frac{nA_{sv1}}{bs}=)"
       << widened(7, 5, rho) << R"($\\[9pt])" << endl;
  report << " V ＞ Vc=0.42×FT×b×h0/0.85=" << widened(7, 1, r.vc / 1000.0f) << "kN" << endl;
  report << " Asv/s=" << widened(9, 3, r.asvs) << " 按计算配箍s=" << widened(5, 0, sp)
         << "mm; ρsv=" << widened(5, 3, 100.0f * rho) << "%,ρsvmin=" << widened(5, 3, 100.0f * rho_min) << "%" << endl;
  held_to_least_ratio(s, nasv1, rho_min, sp, rho);
  report << " V＞Vc=" << widened(7, 1, r.vc / 1000.0f) << "kN; Asv/s=" << widened(7, 3, r.asvs)
         << "mm^2/mm; s=" << widened(4, 0, sp) << "mm" << endl;
  return Line() << "V＞Vc=" << widened(7, 1, r.vc / 1000.0f) << "kN;箍筋φ" << widened(2, st.d)
                << ";肢数=" << widened(1, st.legs) << ";s=" << widened(4, 0, sp)
                << ";ρsv=" << widened(5, 3, 100.0f * rho) << "%";
}

// One face's bars against a least area: the lines that name it in both files where it
// falls short, a reminder (`advice`) or a rule not met; true where it falls short.
bool face_short(const char* face, const char* tex, float area, float least, const char* rule, const char* rule_tex,
                bool advice) {
  if (!short_of(area, least)) return false;
  brief_report() << " " << face << "=" << widened(7, 1, area) << "mm^2＜" << rule << widened(6, 1, least) << "mm^2, "
                 << (advice ? "不宜少于此值" : "不满足要求！") << endl;
  calc_book() << "$" << tex << "=" << widened(7, 1, area) << "mm^2<" << rule_tex << widened(6, 1, least) << "mm^2$,\\ "
              << (advice ? "不宜少于此值" : "不满足要求！") << R"(\\[9pt])" << endl;
  return true;
}

// The bars of the end against the detailing rules of its seismic grade. A frame beam
// (11.3.6, 11.3.7): each face at least the support column of Table 11.3.6-1, since each
// is the tension bars of one end (the top bars of the left, the bottom bars of the
// right), 0.40 % and 80 ft/fy at grade one, 0.30 % and 65 ft/fy at grade two, on b h; the
// bottom bars at least 0.5 (grade one) or 0.3 (grade two) of the top bars (11.3.6-2);
// each face at least 2φ14 (11.3.7); the tension bars not above 2.5 % (不宜, a reminder).
// A coupling beam (11.7.11-1): each face at least 0.15 % (不应) and 2φ12 (不宜, a
// reminder). Each rule not met is named in both files, and result 1049 gives the
// verdict.
// Mended: the module took the bars as given without a word (grade one, As 500 under A's
// 2000: 0.25).
void end_bars_checked(const Bmv9Vars& v, const EndSection& s) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  report << " ③梁端纵向钢筋构造验算" << endl;
  book << R"(③梁端纵向钢筋构造验算\\[9pt])" << endl;
  const float bh = s.fb * static_cast<float>(v.IH);
  bool falls_short = false;
  if (v.LL == 1) {
    const float least = 0.0015f * bh;
    falls_short |= face_short("As", "A_s", v.AS, least, "0.15%bh=", R"(0.15\%bh=)", false);
    falls_short |= face_short("A\"s", R"(A"_s)", v.ASB, least, "0.15%bh=", R"(0.15\%bh=)", false);
    const float bars = 2.0f * FASGJ(12);
    face_short("As", "A_s", v.AS, bars, "2φ12=", R"(2\phi12=)", true);
    face_short("A\"s", R"(A"_s)", v.ASB, bars, "2φ12=", R"(2\phi12=)", true);
    const char* verdict = falls_short ? "连梁纵筋不满足11.7.11条的最小配筋率" : "连梁纵筋满足11.7.11条的最小配筋率";
    report << " " << verdict << endl;
    book << verdict << R"(\\[9pt])" << endl;
    WDialogPutString(dlg::kResult3, fixed(verdict, 95));
    return;
  }
  const int grade = v.NH < 2 ? 1 : 2;
  const float ft = s.mat.ft;
  const float fy = GETFY(v.ISS);
  const float rho = grade == 1 ? std::max(0.004f, 0.80f * ft / fy) : std::max(0.003f, 0.65f * ft / fy);
  const std::string rule = Line() << "ρmin×bh=" << widened(5, 3, 100.0f * rho) << "%×" << widened(4, v.IB) << "×"
                                  << widened(4, v.IH) << "=";
  const std::string rule_tex = Line() << R"(\rho_{min}bh=)" << widened(5, 3, 100.0f * rho) << R"(\%\times)"
                                      << widened(4, v.IB) << R"(\times)" << widened(4, v.IH) << "=";
  bool by_table = face_short("As", "A_s", v.AS, rho * bh, rule.c_str(), rule_tex.c_str(), false);
  by_table |= face_short("A\"s", R"(A"_s)", v.ASB, rho * bh, rule.c_str(), rule_tex.c_str(), false);
  const SeismicEndBars e = seismic_end_bars(grade);
  bool by_ratio = false;
  if (short_of(v.AS, e.bottom_over_top * v.ASB)) {
    const float ratio = v.AS / v.ASB;
    report << " 梁端底面与顶面纵筋之比As/A\"s=" << widened(5, 3, ratio) << "＜" << widened(3, 1, e.bottom_over_top)
           << ", 不满足11.3.6条第2款要求！" << endl;
    book << R"(梁端底面与顶面纵向钢筋之比$A_s/A"_s=)" << widened(5, 3, ratio) << "<" << widened(3, 1, e.bottom_over_top)
         << R"($,\ 不满足《混凝土结构设计规范》11.3.6条第2款要求！\\[9pt])" << endl;
    by_ratio = true;
  }
  const std::string bars = Line() << "2φ" << widened(2, e.through_d) << "=";
  const std::string bars_tex = Line() << R"(2\phi)" << widened(2, e.through_d) << "=";
  bool by_through = face_short("As", "A_s", v.AS, e.through_area, bars.c_str(), bars_tex.c_str(), false);
  by_through |= face_short("A\"s", R"(A"_s)", v.ASB, e.through_area, bars.c_str(), bars_tex.c_str(), false);
  reminded_of_most_end_steel(std::max(v.AS / (s.fb * static_cast<float>(s.h0)), v.ASB / (s.fb * static_cast<float>(s.h0b))));
  falls_short = by_table || by_ratio || by_through;
  std::string clauses;
  if (by_table || by_ratio) clauses = "11.3.6";
  if (by_through) clauses += clauses.empty() ? "11.3.7" : "、11.3.7";
  const std::string verdict =
      falls_short ? "梁端纵筋不满足抗震构造要求(" + clauses + "条)" : std::string("梁端纵筋满足抗震构造要求(11.3.6、11.3.7条)");
  report << " " << verdict << endl;
  book << verdict << R"(\\[9pt])" << endl;
  WDialogPutString(dlg::kResult3, fixed(verdict, 95));
}

}  // namespace

void ZOQBMV9(const Bmv9Vars& v, int& flag) {
  flag = 0;
  const EndSection s = end_section(v);
  input_lines(v, s);
  const SlabBars sb = slab_bars(v, s);
  brief_report() << " C" << widened(2, v.ICS) << "; Fc=" << widened(5, 1, s.mat.fc)
                 << "; α1=" << widened(5, 3, s.mat.alpha1) << "; Fyv=" << widened(6, 0, s.mat.fyv)
                 << ";重力荷载代表值产生的梁端剪力=" << widened(9, 2, v.VB) << "kN" << endl;
  // A coupling beam of a wall is no frame beam of 11.2.1-2.
  if (stopped_below_frame_concrete(v.LL == 1 ? 0 : v.NH, v.ICS, "框架梁")) {
    WDialogPutString(dlg::kResult3, " ");
    return;
  }
  calc_book() << "①重力荷载代表值产生的梁端剪力$V=" << widened(9, 2, v.VB) << R"(kN$\\[9pt])" << endl;
  const float mleft = left_end_moment(v, s, sb);
  const float vb = end_shear(v, mleft, right_end_moment(v, s));
  const bool slender = slender_span(v);
  if (!within_section_limit(v, s, slender, vb)) {
    WDialogPutString(dlg::kResult2, " ");
    WDialogPutString(dlg::kResult3, " ");
    flag = 1;
    finish_files();
    return;
  }
  const ShearShare r = stirrup_demand(v, s, slender, vb);
  WDialogPutString(dlg::kResult2, squeezed(end_zone_spacing(v, s, r, vb), 2));
  end_bars_checked(v, s);
  finish_files();
}

// ------------------------------------------------------------------ registry rows

void register_end_shear(Registry& r) {
  r.add_dialog(dialog117());

  ModuleRow row;
  row.code = 115;
  row.report = "实配纵筋梁斜截面.OUT";
  row.pane_open = 323;
  row.pane_closed = 201;
  InputItem& item = row.item;
  item.dialog = 117;
  item.height = 201;
  item.lock = 1;
  item.fill = fill_hook<Bmv9Vars>(115, GPDLGBMV9);
  row.preview.pane_height = 201;
  row.preview.draw = [](Shell&) {
    int b = 0, h = 0;
    WDialogGetInteger(dlg117::kB, b);
    WDialogGetInteger(dlg117::kH, h);
    BPUTFIG1(1, 4, b, h, 0);
  };
  Sequence& q = row.seq;
  q.button = dlg117::kCalculate;
  q.order = "O R E S2 N F C P";
  q.read = read_hook<Bmv9Vars>(115, GPDLGBMV9);
  q.figures = {[](Shell& s) {
    const Bmv9Vars& v = s.calc_vars<Bmv9Vars>();
    BPUTFIG1(1, 4, v.IB, v.IH, 0);
  }};
  q.calc = [](Shell& s) { ZOQBMV9(s.calc_vars<Bmv9Vars>(), s.ierr); };
  r.add(row);
}

}  // namespace zoq

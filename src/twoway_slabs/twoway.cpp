// Two-way slab panels: dialogs 130 and 135 with their dialog routines, the panel
// preview, the strip design and the bar choice that both modules share, module 1401 by
// the coefficient tables and its registry row.
#include "twoway_slabs/twoway.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "book/texheader.h"
#include "book/texmembers.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "shared/slab_readback.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"
#include "twoway_slabs/twoway_tables.h"

namespace zoq {

// Mended: the values of the result lines, the brief report and the book are written with
// `widened`: a value far beyond the usual (a ratio of the sides of 200, a capacity of
// millions of kN) grows its field instead of showing asterisks; one that fits keeps its bytes.

// ------------------------------------------------------------------ dialogs 130 and 135

namespace {

// The part the two dialogs share: the preview with the interior box under it, the spans
// and the section, the strengths, the four edge groups (a support kind a line), the
// results, `results` units wide, with the buttons to their right and the report under
// both. The report pane opens below the closed height of 140.
void panel_controls(DialogBuilder& d, int results) {
  using namespace dlg130;
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 130, 93);
  d.frame(1001, "尺寸/mm(输入)", 140, 3, 95, 72).rows(10, 14).cells({{0, 42}, {3, 40}});
  d.pair(1002, "Lx", kLx, ControlKind::Integer).pair(1005, "Ly", kLy, ControlKind::Integer);
  d.pair(1006, "板厚h", kThickness, ControlKind::Integer, "100").pair(1008, "a", kCover, ControlKind::Integer);
  d.end_frame();
  d.frame(1009, "材料/MPa(输入)", 240, 3, 90, 44).rows(10, 14).cells({{0, 34}, {3, 44}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu).pair(1011, "钢筋", kSteel, ControlKind::Menu);
  d.end_frame();

  struct Edge {
    int box;
    const char* caption;
    int simple, fixed;
    const char* fixed_text;
    int x;
  };
  for (const Edge& e : {Edge{1040, "左边", kLeftSimple, kLeftFixed, "固支m’x", 140},
                        Edge{1041, "上边", kTopSimple, kTopFixed, "固支m’y", 212},
                        Edge{1043, "右边", kRightSimple, kRightFixed, "固支m\"x", 284},
                        Edge{1044, "下边", kBottomSimple, kBottomFixed, "固支m\"y", 356}}) {
    d.frame(e.box, e.caption, e.x, 77, 69, 34).rows(8, 12, 3).cells({{0, 64, 11}});
    d.cell(e.simple, ControlKind::Radio, "简支").cell(e.fixed, ControlKind::Radio, e.fixed_text);
    d.end_frame();
    d.control(e.simple).checked = true;
    d.control(e.fixed).group = e.simple;
  }
  d.add(kInterior, ControlKind::CheckBox, "中间区格板", 5, 100, 80, 11);
  // Mended: the moment line of a slab with two-digit support moments ("m’x=m"x=-35.07")
  // did not fit 200 units; the result lines take the room up to the buttons.
  d.add(dlg::kResult, ControlKind::Result, "等待计算", 136, 114, results, 11);
  d.add(dlg::kResult2, ControlKind::Result, "等待计算", 136, 126, results, 11);
  const int buttons = 137 + results;
  d.add(kCalculate, ControlKind::PushButton, "计算", buttons, 113, 40, 12);
  d.add(kClose, ControlKind::PushButton, "关闭", buttons + 43, 113, 37, 12);
  d.add(dlg::kPaneButton, ControlKind::PushButton, "打开简报", buttons, 127, 80, 12);
  d.add(kReport, ControlKind::Report, "等待计算", 5, 142, buttons + 75, 185);
  for (int id : {kLx, kLy, kThickness, kCover}) {
    d.control(id).lo = 0;
    d.control(id).hi = 2147483647.0;
  }
}

void real_range(DialogBuilder& d, int id, const char* format) {
  d.control(id).lo = -0.34028e39;
  d.control(id).hi = 0.34028e39;
  d.control(id).format = format;
}

}  // namespace

DialogResource dialog130() {
  using namespace dlg130;
  DialogBuilder d(130, "ZOQ-1401线弹性双向板承载力计算", 430, 330, kClose);
  panel_controls(d, 208);
  d.frame(1013, "荷载/kN/m^2(输入)", 240, 49, 90, 26).rows(9, 14).cells({{0, 8}, {1, 30}, {3, 8}, {1, 30}});
  d.pair(1014, "g", kLoad, ControlKind::Real).pair(1016, "q", kLive, ControlKind::Real);
  d.end_frame();
  d.frame(1018, "梁宽/mm(输入)", 335, 3, 90, 44).rows(10, 14).cells({{0, 30}, {2, 48}});
  d.pair(1020, "x侧", kBeamX, ControlKind::Menu).pair(1022, "y侧", kBeamY, ControlKind::Menu);
  d.end_frame();
  real_range(d, kLoad, "(F8.2)");
  real_range(d, kLive, "(F8.2)");
  return d.build();
}

DialogResource dialog135() {
  using namespace dlg135;
  // Wider than 1401's by the room of its longest result line, the stop of support
  // moments that carry the whole load (some 400 pixels).
  DialogBuilder d(135, "ZOQ-1402塑性铰线法（极限平衡法）双向板承载力设计", 458, 330, kClose);
  panel_controls(d, 236);
  d.frame(1013, "荷载/kN/m^2(输入)", 240, 49, 90, 26).rows(9, 14).cells({{0, 8}, {1, 40}});
  d.pair(1014, "q", kLoad, ControlKind::Real);
  d.end_frame();
  d.frame(1018, "支座弯矩/kN·m(输入)", 335, 3, 90, 72).rows(10, 14).cells({{0, 30}, {2, 48}});
  d.pair(1020, "m’x", kLeftMoment, ControlKind::Real, "0.00").pair(1022, "m\"x", kRightMoment, ControlKind::Real, "0.00");
  d.pair(1030, "m’y", kTopMoment, ControlKind::Real, "0.00").pair(1032, "m\"y", kBottomMoment, ControlKind::Real, "0.00");
  d.end_frame();
  d.add(1034, ControlKind::Label, "α=my/mx", 5, 114, 34, 10);
  d.add(kRatio, ControlKind::Real, "0.00", 41, 112, 30, 12);
  d.add(kSeparate, ControlKind::Radio, "分离式配筋", 5, 126, 64, 11);
  d.add(kBentUp, ControlKind::Radio, "弯起式配筋", 71, 126, 64, 11);
  d.control(kSeparate).checked = true;
  d.control(kBentUp).group = kSeparate;
  real_range(d, kLoad, "(F8.3)");
  for (int id : {kLeftMoment, kRightMoment, kTopMoment, kBottomMoment}) real_range(d, id, "(F8.2)");
  real_range(d, kRatio, "(F4.2)");
  return d.build();
}

// ------------------------------------------------------------------ option list

void GTCOMBMB(int field, std::string_view /*list*/, int& width) {
  static constexpr int kWidths[] = {160, 180, 200, 240, 250, 300};
  int position = -999;
  WDialogGetMenu(field, position);
  width = position >= 1 && position <= 6 ? kWidths[position - 1] : 160;
}

void STCOMBMB(int width, int field, std::string_view list) {
  static constexpr int kWidths[] = {160, 180, 200, 240, 250, 300};
  int position = 1;
  for (int k = 0; k < 6; ++k) {
    if (kWidths[k] == width) position = k + 1;
  }
  WDialogPutMenu(field, list, 3, 6, position);
}

// ------------------------------------------------------------------ dialog routines

namespace {

// The slab type of four edge flags, as IFDITYP numbers them (0 for other flags).
int slab_type(int kl, int ku, int kr, int kd) {
  static constexpr int kTypes[16] = {1, 5, 4, 11, 3, 10, 9, 14, 2, 8, 7, 12, 6, 13, 15, 16};
  for (int f : {kl, ku, kr, kd}) {
    if (f != 0 && f != 1) return 0;
  }
  return kTypes[8 * kl + 4 * ku + 2 * kr + kd];
}

constexpr int kSimpleButtons[4] = {dlg130::kLeftSimple, dlg130::kTopSimple, dlg130::kRightSimple, dlg130::kBottomSimple};

// The edge flags as the radio groups show them (the preview's redraw): position 1 gives
// 0, 2 gives 1; no selection leaves the flag as it was.
void get_edges(int& kl, int& ku, int& kr, int& kd) {
  int* flags[4] = {&kl, &ku, &kr, &kd};
  for (int k = 0; k < 4; ++k) {
    int position = -999;
    WDialogGetRadioButton(kSimpleButtons[k], position);
    if (position == 1 || position == 2) *flags[k] = position - 1;
  }
}

void panel_preview(int lx, int ly, int kl, int ku, int kr, int kd) {
  IGrSelect(3, dlg::kPreview);
  FIGTWOP(lx, ly, kl, ku, kr, kd);
}

// A radio pair of an integer flag: 0 selects `first`, 1 the other button of its group;
// another flag leaves the group as it is. Read back, position 1 gives 0, 2 gives 1, and
// no selection leaves the flag as it was.
template <class V>
FieldTable<V>& flag_pair(FieldTable<V>& t, int first, int second, int V::*m, std::string name, int slot) {
  auto put = [first, second, m](const V& v) {
    if (v.*m == 0) WDialogPutRadioButton(first);
    if (v.*m == 1) WDialogPutRadioButton(second);
  };
  return t
      .control(first, m, I_(2), std::move(name), put,
               [first, m](V& v) {
                 int position = -999;
                 WDialogGetRadioButton(first, position);
                 if (position == 1 || position == 2) v.*m = position - 1;
               })
      .at(1, slot)
      .otherwise(put);
}

// The four edges, left, top, right and bottom (each simply supported or fixed), from
// item `slot` of the first record, and the interior box with its check.
template <class V>
FieldTable<V>& edge_rows(FieldTable<V>& t, int slot) {
  using namespace dlg130;
  flag_pair(t, kLeftSimple, kLeftFixed, &V::KL, "KL", slot);
  flag_pair(t, kTopSimple, kTopFixed, &V::KU, "KU", slot + 1);
  flag_pair(t, kRightSimple, kRightFixed, &V::KR, "KR", slot + 2);
  return flag_pair(t, kBottomSimple, kBottomFixed, &V::KD, "KD", slot + 3);
}

template <class V>
FieldTable<V>& interior_rows(FieldTable<V>& t, int slot) {
  using namespace dlg130;
  return t
      .control(
          kInterior, &V::KZ, I_(2), "KZ",
          [](const V& v) {
            if (v.KZ == 1) WDialogPutCheckBox(kInterior, 1);
            if (v.KZ == 0) WDialogPutCheckBox(kInterior, 0);
          },
          [](V& v) { WDialogGetCheckBox(kInterior, v.KZ); })
      .at(1, slot)
      .check({kInterior, kLeftSimple, kTopSimple, kRightSimple, kBottomSimple}, [](V& v, int& ierr) {
        if (v.KZ == 1 && !(v.KL == 1 && v.KU == 1 && v.KR == 1 && v.KD == 1)) {
          message_box("非四周固支板，不能是“中间区格板” ！", "错误！");
          ierr = 1;
        }
      });
}

// The strengths: C30 and steel 400 without a file.
template <class V>
FieldTable<V>& grade_rows(FieldTable<V>& t) {
  using namespace dlg130;
  return t.grade(kConcrete, &V::ICS, I_(4), "ICS", concrete_grades())
      .at(1, 3)
      .informs([](const V& v) { note_concrete_grade(v.ICS); })
      .grade(kSteel, &V::ISS, I_(4), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 4})
      .at(1, 4)
      // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
      // and bars of 400 taken with C20, which it does not.
      .check({kConcrete, kSteel}, [](V& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.ICS, v.ISS)) ierr = 1;
      });
}

// Mended: the book's picture and the lines write the spans in four digits.
template <class V>
FieldTable<V>& span_rows(FieldTable<V>& t) {
  using namespace dlg130;
  return t.integer(kLx, &V::LX, I_(6), "LX")
      .at(1, 0)
      .preset(2000)
      .at_least(200, "x向跨度不能小于200mm ！")
      .at_most(9999, "x向跨度不能大于9999mm ！")
      .integer(kLy, &V::LY, I_(6), "LY")
      .at(1, 1)
      .preset(2000)
      .at_least(200, "y向跨度不能小于200mm ！")
      .at_most(9999, "y向跨度不能大于9999mm ！");
}

// Mended: the book and the lines write the thickness in three digits and a in two; a
// blank (-999) or negative a, and an a that leaves the bars of the longer span (h0 − 10)
// no effective depth, are refused. Without a file the thickness shows 100 where
// `thickness_preset`, else as the resource has it.
template <class V>
FieldTable<V>& section_rows(FieldTable<V>& t, bool thickness_preset) {
  using namespace dlg130;
  t.integer(kThickness, &V::IH, I_(4), "IH").at(1, 2);
  if (thickness_preset) t.preset(100);
  return t.at_least(50, "板厚不能小于50mm ！")
      .at_most(999, "板厚不能大于999mm ！")
      .integer(kCover, &V::IA, I_(4), "IA")
      .at(1, 5)
      // Mended (GB 50010 8.2.1-1): the default a of 10 mm left the least bars, φ8, a cover
      // of 6 mm; 20 mm covers bars up to 12 mm across (a − d/2 ≥ d).
      .preset(20)
      .check({kCover}, [](V& v, int& ierr) {
        if (!cover_accepted(v.IA)) {
          ierr = 1;
        } else if (v.IA > 99) {
          message_box("钢筋中心至混凝土近边距离不能大于 99 mm！", "错误！");
          ierr = 1;
        }
      })
      .check({kCover, kThickness}, [](V& v, int& ierr) {
        if (v.IA > 0 && v.IA <= 99 && v.IH >= 50 && v.IH - v.IA <= 10) {
          message_box("板厚h减a须大于10mm ！", "错误！");
          ierr = 1;
        }
      });
}

// A load g or q, named `name` in the messages: not negative (nor too wide for its F9.3 in
// the input data file), at most 99.999, and not one that the dialog shows again as 0.00.
template <class V>
std::function<void(V&, int&)> load_check(float V::*m, std::string name) {
  return [m, name](V& v, int& ierr) {
    const float load = v.*m;
    if (load < 0.0f || !fits(9, 3, load)) {
      message_box(name + "不能小于 0 ！", "错误！");
      ierr = 1;
    } else if (load > 99.999f) {
      // Mended: the book writes g and q in F6.3.
      message_box(name + "不能大于 99.999 ！", "错误！");
      ierr = 1;
    } else if (!kept_by_file(2, load)) {
      // Mended: nor a load that the dialog shows again as 0.00.
      message_box(name + "太小 ！", "错误！");
      ierr = 1;
    }
  };
}

// A load or moment field: a blank reads -999.
bool blank(float v) { return v == -999.0f; }

// The fields of 1401 in the order they are read back.
const FieldTable<TwpVars>& fields1401() {
  using namespace dlg130;
  static const FieldTable<TwpVars> t = [] {
    FieldTable<TwpVars> f("zoq-1401.TXT");
    edge_rows(f, 8);
    interior_rows(f, 12);
    // Mended: a blank load (-999) was designed as a positive one through |M|.
    f.real(kLoad, &TwpVars::G, F_(9, 3), "G", "(F8.2)")
        .at(1, 13)
        .otherwise([](const TwpVars& v) { WDialogPutReal(kLoad, v.G, "(F9.2)"); })
        .real(kLive, &TwpVars::Q, F_(9, 3), "Q", "(F8.2)")
        .at(1, 14)
        .otherwise([](const TwpVars& v) { WDialogPutReal(kLive, v.Q, "(F9.2)"); })
        .check({kLoad}, load_check(&TwpVars::G, "恒荷载设计值g"))
        .check({kLive}, load_check(&TwpVars::Q, "活荷载设计值q"))
        // Mended: a panel without load was designed (the least steel for moments of
        // nothing), where 1402 refuses it: a design is made for the design value of the
        // load's effects (GB 50010 3.3.2), and the slab's own weight alone is a dead load,
        // so that g + q of 0 is no load the panel can carry; it is refused, as 1402 refuses
        // q of 0.
        .check({kLoad, kLive}, [](TwpVars& v, int& ierr) {
          if (v.G >= 0.0f && v.Q >= 0.0f && v.G + v.Q < 0.001f) {
            message_box("荷载设计值g+q不能是 0 ！", "错误！");
            ierr = 1;
          }
        });
    grade_rows(f);
    span_rows(f);
    // Mended: outside the method: the coefficient tables end at a span ratio of 0.5; a
    // longer panel has no coefficient.
    f.check({kLx, kLy}, [](TwpVars& v, int& ierr) {
      if (v.LX >= 200 && v.LY >= 200 && 2 * std::min(v.LX, v.LY) < std::max(v.LX, v.LY)) {
        message_box("短跨与长跨之比不能小于0.5 ！", "错误！");
        ierr = 1;
      }
    });
    section_rows(f, true);
    f.grade(kBeamX, &TwpVars::IBX, I_(4), "IBX", Choice<int>{STCOMBMB, GTCOMBMB, kBeamWidthList, 3, 6, 3})
        .at(1, 6)
        .grade(kBeamY, &TwpVars::IBY, I_(4), "IBY", Choice<int>{STCOMBMB, GTCOMBMB, kBeamWidthList, 3, 6, 3})
        .at(1, 7)
        .note(" 这是ZOQ-BMH屏幕交互输入形成的输入数据文件")
        .names(1, {" LX,LY,IH,ICS,ISS,IB,IA,KL,KU,KR,KD,KZ,G,Q"});
    return f;
  }();
  return t;
}

// 1402: each edge's moment, field `id`, against the support condition of its edge, the
// radio group of `edge`.
FieldTable<TwppVars>& edge_moment(FieldTable<TwppVars>& t, int id, float TwppVars::*m, int edge, int TwppVars::*k,
                                  std::string name, int slot, const char* simple, const char* positive) {
  return t.real(id, m, F_(9, 2), std::move(name), "(F8.2)")
      .at(2, slot)
      .check({id}, [m](TwppVars& v, int& ierr) {
        const float x = v.*m;
        if (blank(x) || !fits(9, 2, x)) {
          // Mended: a blank reads -999 and would stand for a given moment.
          message_box("支座弯矩不能是空白，未给出时填 0 ！", "错误！");
          ierr = 1;
        }
      })
      .check({id, edge}, [m, k, simple, positive](TwppVars& v, int& ierr) {
        const float x = v.*m;
        if (blank(x) || !fits(9, 2, x)) return;
        if (v.*k == 0 && std::fabs(x) > 0.01f) {
          message_box(simple, "错误！");
          ierr = 1;
        } else if (v.*k == 1 && x > 0.01f) {
          message_box(positive, "错误！");
          ierr = 1;
        }
      });
}

// The fields of 1402 in the order they are read back.
const FieldTable<TwppVars>& fields1402() {
  using namespace dlg135;
  static const FieldTable<TwppVars> t = [] {
    FieldTable<TwppVars> f("zoq-1402.TXT");
    edge_rows(f, 6);
    flag_pair(f, kSeparate, kBentUp, &TwppVars::KEY, "KEY", 11);
    // The yield-line equations are written for these types. Mended: type 14 (left edge
    // simply supported, the other three fixed) has none and is refused as well.
    f.check({kLeftSimple, kTopSimple, kRightSimple, kBottomSimple}, [](TwppVars& v, int& ierr) {
      const int type = slab_type(v.KL, v.KU, v.KR, v.KD);
      if (!(type == 1 || type == 2 || type == 6 || type == 7 || type == 12 || type == 13 || type == 15 ||
            type == 16)) {
        message_box("功能待开发 ！", "提示！");
        ierr = 1;
      }
    });
    interior_rows(f, 10);
    // Mended: a blank load (-999) was designed through |M| as a positive one. Outside the
    // method: without load the yield-line equation gives mx = 0, which the calculation
    // would stop on as if the given support moments carried the whole load.
    f.real(kLoad, &TwppVars::GQ, F_(9, 3), "GQ", "(F8.3)")
        .at(2, 1)
        .otherwise([](const TwppVars& v) { WDialogPutReal(kLoad, v.GQ, "(F9.3)"); })
        .at_least(0.001, "荷载设计值q不能≤ 0 ！")
        // Mended: the book writes q in F6.3.
        .at_most(99.999, "荷载设计值q不能大于 99.999 ！");
    edge_moment(f, kLeftMoment, &TwppVars::XMB, kLeftSimple, &TwppVars::KL, "XMB", 2, "左边简支，其上不能作用弯矩 ！",
                "板左边弯矩M’x请输入负值 ！");
    edge_moment(f, kRightMoment, &TwppVars::XMBB, kRightSimple, &TwppVars::KR, "XMBB", 3, "右边简支，其上不能作用弯矩 ！",
                "板右边弯矩M’’x请输入负值 ！");
    edge_moment(f, kTopMoment, &TwppVars::YMB, kTopSimple, &TwppVars::KU, "YMB", 4, "上边简支，其上不能作用弯矩 ！",
                "板上边弯矩M’y请输入负值 ！");
    edge_moment(f, kBottomMoment, &TwppVars::YMBB, kBottomSimple, &TwppVars::KD, "YMBB", 5, "下边简支，其上不能作用弯矩 ！",
                "板下边弯矩M’’y请输入负值 ！");
    f.real(kRatio, &TwppVars::ALF, F_(9, 2), "ALF", "(F4.2)")
        .at(2, 0)
        .check({kRatio}, [](TwppVars& v, int& ierr) {
          if (blank(v.ALF) || !fits(9, 2, v.ALF)) {
            message_box("α不能是空白，未给出时填 0 ！", "错误！");
            ierr = 1;
          } else if (v.ALF < 0.0f) {
            // Mended: α = my/mx is not negative; -1 passed as "not given" and came back as
            // asterisks.
            message_box("α不能小于 0 ！", "错误！");
            ierr = 1;
          } else if (v.ALF > 9.99f) {
            // Mended: the lines write a given α in F4.2.
            message_box("α不能大于 9.99 ！", "错误！");
            ierr = 1;
          }
        });
    grade_rows(f);
    span_rows(f);
    f.check({kLx, kLy}, [](TwppVars& v, int& ierr) {
      if (v.LX > v.LY) {
        message_box("Lx 不能大于 Ly ！", "错误！");
        ierr = 1;
      }
    });
    section_rows(f, false).note(" 这是ZOQ-BMH屏幕交互输入形成的输入数据文件");
    return f;
  }();
  return t;
}

}  // namespace

void GPDLGTWP(DialogContext& c, TwpVars& v) {
  const bool from_file = fields1401().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) panel_preview(v.LX, v.LY, v.KL, v.KU, v.KR, v.KD);
    return;
  }
  fields1401().read_back(c, v);
  WDialogSelect(130);
  panel_preview(v.LX, v.LY, v.KL, v.KU, v.KR, v.KD);
}

void GPDLGTWPP(DialogContext& c, TwppVars& v) {
  const bool from_file = fields1402().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) panel_preview(v.LX, v.LY, v.KL, v.KU, v.KR, v.KD);
    return;
  }
  fields1402().read_back(c, v);
  WDialogSelect(135);
  panel_preview(v.LX, v.LY, v.KL, v.KU, v.KR, v.KD);
}

// ------------------------------------------------------------------ preview

void FIGTWOP(int lx, int ly, int kl, int ku, int kr, int kd) {
  const double k = 1000.0 / (static_cast<double>(std::max(lx, ly)) + 800.0);
  const double w = lx * k, h = ly * k;
  const double x0 = 500.0 - w / 2.0, y0 = 500.0 - h / 2.0, xr = x0 + w, yt = y0 + h;
  IGrAreaClear();
  WGrTextFont(102, 1, 0.01333, 0.036);
  WGrTextFont(-1, -1, 0.05, 0.11);
  IGrColourN(160);
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1000.0, 1000.0);
  IGrLineWidth(2.0);
  IGrFillPattern(0, 2, 2);
  IGrRectangle(x0, y0, xr, yt);
  // A simply supported edge: a dashed line inside it; a fixed edge: eleven ticks outside.
  auto edge = [](int flag, auto inside, auto tick) {
    if (flag == 0) {
      IGrLineType(2);
      inside();
      IGrLineType(0);
    } else if (flag == 1) {
      for (int i = 0; i <= 10; ++i) tick(i / 10.0);
    }
  };
  edge(kl, [&] { IGrJoin(x0 + 50.0, y0, x0 + 50.0, yt); },
       [&](double f) { IGrJoin(x0, y0 + f * h, x0 - 50.0, y0 + f * h); });
  edge(ku, [&] { IGrJoin(x0, yt - 50.0, xr, yt - 50.0); },
       [&](double f) { IGrJoin(x0 + f * w, yt, x0 + f * w, yt + 50.0); });
  edge(kr, [&] { IGrJoin(xr - 50.0, y0, xr - 50.0, yt); },
       [&](double f) { IGrJoin(xr, y0 + f * h, xr + 50.0, y0 + f * h); });
  edge(kd, [&] { IGrJoin(x0, y0 + 50.0, xr, y0 + 50.0); },
       [&](double f) { IGrJoin(x0 + f * w, y0, x0 + f * w, y0 - 50.0); });
  IGrArrowJoin(500.0, 500.0, 500.0, 650.0, 1);
  IGrArrowJoin(500.0, 550.0, 500.0, 700.0, 1);
  IGrArrowJoin(500.0, 500.0, 650.0, 500.0, 1);
  IGrArrowJoin(550.0, 500.0, 700.0, 500.0, 1);
  WGrTextString(600.0, 430.0, "My");
  WGrTextString(430.0, 620.0, "Mx");
}

// ------------------------------------------------------------------ strip design

StripSolution solve_strip(int ics, int iss, float h0, float m) {
  StripSolution s;
  const Materials mat = Materials::compressive(ics).bars(iss);
  s.alphas = std::fabs(m) * 1.0e6f / (mat.alpha1 * mat.fc * 1000.0f * h0 * h0);
  if (1.0f - 2.0f * s.alphas <= 0.0f) {
    s.ierr = 1;
    return s;
  }
  s.xi = 1.0f - std::sqrt(1.0f - 2.0f * s.alphas);
  if (s.xi > mat.xib) {
    s.ierr = 2;
    return s;
  }
  s.as = s.xi * mat.alpha1 * mat.fc * 1000.0f * h0 / mat.fy;
  return s;
}

void PLAS(int ics, int iss, float h0, float m, float& as, int& ierr) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const Materials mat = Materials::compressive(ics).bars(iss);
  const float fc = mat.fc;
  const float alpha1 = mat.alpha1;
  const float fy = mat.fy;
  const float mm = std::fabs(m);
  const StripSolution solved = solve_strip(ics, iss, h0, m);
  ierr = solved.ierr;
  const float alphas = solved.alphas;
  if (ierr == 1) {
    report << " 根号下小于或等于0，说明板太薄或荷载过大！" << endl;
    book << R"(根号下小于或等于0，说明板太薄或荷载过大！\\[9pt])" << endl;
    return;
  }
  const float xi = solved.xi;
  book << R"($\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}=\frac{)" << widened(11, 2, mm) << R"(\times10^6}{)"
       << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc) << R"(\times1000\times)" << widened(4, 0, h0)
       << "^2}=" << widened(5, 3, alphas) << R"(,\ \xi=)" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
  if (ierr == 2) {
    // Mended: an over-reinforced strip has no area; the design stops here (its callers
    // used to go on with an area that was never set).
    book << R"($\xi=)" << widened(5, 3, xi) << R"(>xi_b$,\ 需要加厚楼板，或提高混凝土强度等级\\[9pt])" << endl;
    report << " ξ=" << widened(5, 3, xi) << ">ξb,需要加厚楼板，或提高混凝土强度等级" << endl;
    return;
  }
  as = solved.as;
  if (ics <= 50) {
    book << R"($A_s=\alpha_1f_c\xi bh_0/f_y=1.0)"
         << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(5, 3, xi) << R"(\times1000\times)"
         << widened(4, 0, h0) << "/" << widened(4, 0, fy) << "=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  } else {
    book << R"($A_s=\alpha_1f_c\xi bh_0/f_y=)" << widened(4, 2, alpha1) << R"(\times)" << widened(4, 1, fc)
         << R"(\times)" << widened(5, 3, xi) << R"(\times1000\times)" << widened(4, 0, h0) << "/" << widened(4, 0, fy)
         << "=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  }
}

namespace {

// The bars that give at least the area as: the diameter by the area, the spacing cut
// down to whole centimetres.
void bars_for(float as, int& id, int& is) {
  if (as >= 1184.0f) {
    id = 14;
  } else if (as >= 754.0f) {
    id = 12;
  } else if (as >= 523.0f) {
    id = 10;
  } else {
    id = 8;
  }
  // Spacing in whole centimetres. An area of nothing (a strip without moment) is never
  // detailed; it would give no spacing.
  const float cm = as > 0.0f ? 0.7854f * static_cast<float>(id * id) * 1000.0f / as / 10.0f : 0.0f;
  is = cm < 2.0e8f ? 10 * static_cast<int>(cm) : 2000000000;
}

}  // namespace

// Mended: the area was first reduced to 0.985 of itself, so that the bars could give up
// to 1.5 % less steel than the strip's design by GB 50010 6.2.10 asks (255.1 mm²/m took
// φ8@200, 251.3); the bars now give the whole area.
void FDGANDS(float& as, int& id, int& is) { bars_for(as, id, is); }

// ------------------------------------------------------------------ shared steps

// Mended (GB 50010 8.2.1-1, the cover of a bar not less than its diameter): the bars
// took the diameter of their area whatever a, φ8 at the default a of 10 mm (cover 6) and
// φ12@140 at a 15 (cover 9); a diameter that the cover a − d/2 does not hold gives way to
// more bars of a smaller one. The a given holds every layer of the slab: the bars of the
// longer span, which the strip design takes 10 mm deeper, lie deeper still. Slabs are given no least spacing by the clauses; the bars are
// taken no closer than 70 mm, the spacing down to which FDGANDS's own φ14 reach (2199
// mm²/m), or than those where they are closer still.
FittedBars fitted_bars(float as, int a) {
  FittedBars f;
  FDGANDS(as, f.id, f.is);
  f.wanted = f.id;
  auto held = [a](int d) { return 2 * a >= 3 * d; };
  if (held(f.id)) return f;
  const int closest = std::min(70, f.is);
  for (int d : {12, 10, 8}) {
    if (d >= f.wanted || !held(d)) continue;
    const float cm = as > 0.0f ? 0.7854f * static_cast<float>(d * d) * 1000.0f / as / 10.0f : 0.0f;
    const int is = cm < 2.0e8f ? 10 * static_cast<int>(cm) : 2000000000;
    if (is < closest) break;
    f.id = d;
    f.is = is;
    return f;
  }
  f.fits = false;
  return f;
}

namespace {

// The remedy of a cover stop in its three forms (the book's, the brief report's, the result
// line's): "应取a≥21mm", with the h where one is named ("应取a≥21mm,h≥150mm"), or the h alone
// where the a given then holds the bars; `width` the field of the figures in the book and
// the report (0: as wide as they are).
struct CoverRemedy {
  std::string book, report, result;
};
CoverRemedy cover_remedy(int ia, int need, int ih, int need_h, int width) {
  const bool thicker = need_h > ih;
  const bool a_too = !thicker || need > ia;
  const auto figure = [width](int v) { return width > 0 ? I(width, v) : widened(1, v); };
  CoverRemedy r{"应取", "应取", "应取"};
  if (a_too) {
    r.book += Line() << R"($a\geq)" << figure(need) << "mm$";
    r.report += Line() << "a≥" << figure(need) << "mm";
    r.result += Line() << "a≥" << widened(1, need) << "mm";
  }
  if (thicker) {
    r.book += Line() << (a_too ? R"(,\ )" : "") << R"($h\geq)" << figure(need_h) << "mm$";
    r.report += Line() << (a_too ? ", " : "") << "h≥" << figure(need_h) << "mm";
    r.result += Line() << (a_too ? "," : "") << "h≥" << widened(1, need_h) << "mm";
  }
  return r;
}

// A slab made thicker whose bars the a given does not cover (8.2.1-1): the lines in both
// files, and the short text of the result line after its stop, naming the a and the h.
std::string thicker_cover(int ia, int need, int ih, int need_h) {
  const CoverRemedy r = cover_remedy(ia, need, ih, need_h, 3);
  calc_book() << R"(加厚楼板后钢筋保护层不满足规范第8.2.1条钢筋的保护层厚度不应小于钢筋公称直径的要求！)" << r.book
              << R"(\\[9pt])" << endl;
  brief_report() << " 加厚楼板后钢筋保护层不满足第8.2.1条钢筋保护层厚度不应小于钢筋直径的要求！" << r.report << endl;
  return ";加厚后保护层不满足8.2.1条," + r.result;
}

// The stop of a strip whose bars no cover holds (8.2.1-1): its lines, the result line
// with the a that the bars of the area need, the files closed.
void cover_stop(const StripDepth& d, const char* dir, const char* where, int wanted) {
  const int need = d.need > 0 ? d.need : (3 * wanted + 1) / 2;
  const Field cover = widened(5, 1, static_cast<float>(d.ia) - 0.5f * static_cast<float>(wanted));
  const CoverRemedy r = cover_remedy(d.ia, need, d.ih, d.need_h, 3);
  calc_book() << dir << "向" << where << R"(钢筋$\phi)" << I(2, wanted) << "$的保护层$a-d/2=" << I(3, d.ia) << "-"
              << widened(4, 1, 0.5f * static_cast<float>(wanted)) << "=" << cover << "mm<" << I(2, wanted)
              << R"(mm$，较细的钢筋间距将小于70mm，不满足规范第8.2.1条钢筋的保护层厚度不应小于钢筋公称直径的要求！)" << r.book
              << R"(\\[9pt])" << endl;
  brief_report() << " " << dir << "向" << where << "钢筋φ" << I(2, wanted) << "的保护层a-d/2=" << I(3, d.ia) << "-"
                 << widened(4, 1, 0.5f * static_cast<float>(wanted)) << "=" << cover << "mm<" << I(2, wanted)
                 << "mm, 较细的钢筋间距将小于70mm, 不满足第8.2.1条钢筋保护层厚度不应小于钢筋直径的要求！" << r.report << endl;
  WDialogPutString(dlg::kResult, fixed(Line() << dir << "向" << where << "钢筋保护层不满足第8.2.1条," << r.result, 95));
  WDialogPutString(dlg::kResult2, " ");
  finish_files();
}

// The lines of bars of a smaller diameter than FDGANDS's, which the cover holds.
void smaller_bars_lines(const StripDepth& d, const char* dir, const char* where, const FittedBars& f) {
  const Field cover = widened(5, 1, static_cast<float>(d.ia) - 0.5f * static_cast<float>(f.wanted));
  calc_book() << dir << "向" << where << R"($\phi)" << I(2, f.wanted) << "$的保护层$a-d/2=" << I(3, d.ia) << "-"
              << widened(4, 1, 0.5f * static_cast<float>(f.wanted)) << "=" << cover << "mm<" << I(2, f.wanted)
              << R"(mm$，按规范第8.2.1条（保护层厚度不小于钢筋公称直径）改配$\phi)" << I(2, f.id)
              << R"($\\[9pt])" << endl;
  brief_report() << " " << dir << "向" << where << "φ" << I(2, f.wanted) << "的保护层a-d/2=" << I(3, d.ia) << "-"
                 << widened(4, 1, 0.5f * static_cast<float>(f.wanted)) << "=" << cover << "mm<" << I(2, f.wanted)
                 << "mm, 按第8.2.1条改配φ" << I(2, f.id) << endl;
}

}  // namespace

void strip_stop(int ierr, const StripDepth& d) {
  std::string result = ierr == 1 ? "根号下小于或等于0，说明板太薄或荷载过大！" : "ξ>ξb,需要加厚楼板，或提高混凝土强度等级";
  // Mended: the slab made thicker took bars that the a given did not cover, and the next
  // press stopped at them (1401 at q 99.9: "板太薄", at h 146 "x向支座钢筋…应取a≥21mm"); the a
  // and the h at which every strip is covered are named with the stop.
  if (d.need > d.ia && d.need_h > d.ih) result += thicker_cover(d.ia, d.need, d.ih, d.need_h);
  WDialogPutString(dlg::kResult, fixed(result, 95));
  WDialogPutString(dlg::kResult2, " ");
  finish_files();
}

std::string compacted_result(const std::string& text, int equals, int minus) {
  std::string line = squeezed(text, equals);
  std::string other;
  for (int i = 0; i < minus; ++i) {
    ACOMS(line, other);
    line.swap(other);
  }
  return line;
}

namespace {

// The area that a strip's bars must give: the computed one, or the least area of a strip
// 1000 mm wide (GB 50010 8.5.1: max(0.2, 45 ft/fy) per cent of the whole section) where
// that is larger, with its lines; `where` names the strip (跨中 or 支座).
float least_ratio(int ics, int iss) {
  const Materials mat = Materials::concrete(ics).bars(iss);
  return std::max(0.2f, 45.0f * mat.ft / mat.fy);
}

float at_least_minimum(int ics, int iss, int ih, const char* dir, const char* where, float as) {
  const float rho_min = least_ratio(ics, iss);
  const float as_min = least_area(ics, iss, ih);
  if (as >= as_min) return as;
  calc_book() << "算出的" << dir << "向" << where << R"(配筋偏小，按$\rho_{min}=max(0.2,45f_t/f_y)\%=)"
              << widened(5, 3, rho_min) << R"(\%$改配$A_{s,min}=\rho_{min}bh=)" << widened(7, 1, as_min)
              << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " 算出的" << dir << "向" << where << "配筋偏小，按ρmin=max(0.2,45ft/fy)%=" << widened(5, 3, rho_min)
                 << "%改配As,min=ρmin×b×h=" << widened(7, 1, as_min) << "mm^2" << endl;
  return as_min;
}

// GB 50010 9.1.3: the bars of a slab not thicker than 150 mm should (不宜) stand no
// more than 200 mm apart, of a thicker one no more than 1.5 h and 250 mm.
int spacing_limit(int ih) { return ih <= 150 ? 200 : std::min(250, static_cast<int>(1.5f * static_cast<float>(ih))); }

// The spacing of a strip's bars held to spacing_limit, in whole centimetres, with the
// lines that say so where the area alone spaced them farther apart. Mended: the least
// area of a thin slab gave φ8@250 (h 100: 201.1 mm²/m) or φ8@310 (h 80) with a note at
// most; 9.1.3 asks the least quantity of bars (不宜 farther apart), so the bars are
// closed up to it and the note says so.
int held_to_limit(int ih, const char* dir, const char* where, int spacing) {
  const bool thin = ih <= 150;
  const int limit = spacing_limit(ih);
  if (spacing <= limit) return spacing;
  const int held = 10 * (limit / 10);
  calc_book() << dir << "向" << where << "钢筋间距$s=" << I(4, spacing) << "mm>" << I(3, limit)
              << R"(mm$，按规范第9.1.3条板中受力钢筋间距的宜用上限（)"
              << (thin ? R"(板厚$h\leq150mm$时不宜大于200mm）)" : R"(板厚$h>150mm$时不宜大于$1.5h$，且不宜大于250mm）)")
              << "取$s=" << I(4, held) << R"(mm$\\[9pt])" << endl;
  brief_report() << " " << dir << "向" << where << "钢筋间距s=" << I(4, spacing) << "mm>" << I(3, limit)
                 << "mm,按第9.1.3条受力钢筋间距的宜用上限取s=" << I(4, held) << "mm" << endl;
  return held;
}

// The bars of a strip (`where` "跨中" or "支座") at the depth d for its area: their
// diameter and spacing, held to 9.1.3, and the area they give, in both files; false after
// the stop of bars that no cover holds.
bool strip_bars_lines(const StripDepth& d, const char* dir, const char* where, float as) {
  // Mended: the least area of GB 50010 8.5.1 (a mandatory clause), and a computed area
  // just above it, went through the 0.985 allowance of FDGANDS and the bars fell short of
  // it (φ8@170, 295.7 mm²/m, for 300; 338.9 taken as 333.8: φ8@150, 335.1 mm²/m, against
  // 336.0); the bars hold the area whole, as every area now.
  const FittedBars f = fitted_bars(as, d.ia);
  if (!f.fits) {
    cover_stop(d, dir, where, f.wanted);
    return false;
  }
  if (f.id != f.wanted) smaller_bars_lines(d, dir, where, f);
  const int is = held_to_limit(d.ih, dir, where, f.is);
  bars_lines(dir, where, {f.id, is, bar_area(f.id, is)});
  return true;
}

}  // namespace

float bar_area(int id, int is) { return 0.7854f * static_cast<float>(id * id) * 1000.0f / static_cast<float>(is); }

void bars_lines(const char* dir, const char* where, const StripBars& bars) {
  calc_book() << dir << "向" << where << R"(配$\phi)" << I(2, bars.id) << "@" << I(4, bars.is) << R"($,\ 实配$A^R_{s}=)"
              << widened(6, 1, bars.area) << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " " << dir << "向" << where << "配φ" << I(2, bars.id) << "@" << I(4, bars.is)
                 << ", 实配Asr=" << widened(6, 1, bars.area) << "mm^2" << endl;
}

StripBars strip_bars(float as, int limit, int a) {
  StripBars bars;
  const FittedBars f = fitted_bars(as, a);
  bars.id = f.id;
  bars.is = f.is;
  if (bars.is <= 0 || bars.is > limit) bars.is = 10 * (limit / 10);
  bars.area = bar_area(bars.id, bars.is);
  return bars;
}

int slab_spacing_limit(int ih) { return spacing_limit(ih); }

float least_area(int ics, int iss, int ih) { return least_ratio(ics, iss) / 100.0f * 1000.0f * static_cast<float>(ih); }

int cover_for_strips(const std::vector<SlabStrip>& strips, int ics, int iss, int ih, int from) {
  const float least = least_area(ics, iss, ih);
  for (int a = from; a <= 99 && ih - a > 10; ++a) {
    const float h0 = static_cast<float>(ih - a);
    bool fits = true, solvable = true;
    for (const SlabStrip& s : strips) {
      float as = 0.0f;
      if (s.designed) {
        const StripSolution solved = solve_strip(ics, iss, s.deeper ? h0 - 10.0f : h0, s.m);
        if (solved.ierr != 0) solvable = false;
        as = solved.as;
      }
      as = std::max(as, least);
      if (s.support) as = std::max(as, 251.0f);
      if (!fitted_bars(as, a).fits) fits = false;
      if (s.edge_bars && !fitted_bars(strip_bars(as, spacing_limit(ih), a).area / 3.0f, a).fits) fits = false;
    }
    if (!solvable) return 0;
    if (fits) return a;
  }
  return 0;
}

// Mended: where no a mended the cover of every strip at the h given, because a strip went
// over-reinforced first at the a its bars needed (1402, 5000 × 5000, h 140, a 14, C30, q
// 70: "应取a≥21mm", and at a 21 "ξ>ξb,需要加厚楼板"), the a of the strip alone was named; the
// h at which an a mends them all is named with it (h only where the a given then does).
SlabMend slab_mend(const std::vector<SlabStrip>& strips, int ics, int iss, int ih, int from) {
  for (int h = ih; h <= 999; ++h) {
    if (const int a = cover_for_strips(strips, ics, iss, h, from); a > 0) return {a, h};
  }
  return {};
}

// GB 50010 9.1.6 item 1: at least φ8 bars not farther apart than 200 mm, and a third of
// the span bars of the same direction; item 2: reaching l0/4 into the slab from the
// beam's face, l0 the shorter span of a two-way slab.
float edge_top_bars(const char* dir, float span_bars, int l0, const StripDepth& d) {
  const float third = span_bars / 3.0f;
  calc_book() << dir << R"(向简支边与梁整体浇筑，按规范第9.1.6条设板面构造钢筋：$A_s\geq A^R_{s)" << dir << "}/3="
              << widened(7, 1, third) << R"(mm^2$，直径不小于8mm，间距不大于200mm，自梁边伸入板内长度不小于$l_0/4=)"
              << I(5, l0 / 4) << R"(mm$\\[9pt])" << endl;
  brief_report() << " " << dir << "向简支边板面构造钢筋(第9.1.6条)As≥Asr" << dir << "/3=" << widened(7, 1, third)
                 << "mm^2,φ≥8,s≤200,伸入板内≥l0/4=" << I(5, l0 / 4) << "mm" << endl;
  const FittedBars f = fitted_bars(third, d.ia);
  if (!f.fits) {
    cover_stop(d, dir, "简支边", f.wanted);
    return -1.0f;
  }
  if (f.id != f.wanted) smaller_bars_lines(d, dir, "简支边", f);
  const StripBars bars = strip_bars(third, 200, d.ia);
  bars_lines(dir, "简支边", bars);
  return bars.area;
}

// Mended: a slab below 80 mm was designed on after the line that it is not met, and its
// result lines gave its moments and bars without a word; a design gives what its report
// asks, and 9.1.2's "不应小于" stops it, said in the result line. The span's reminder was in
// the book alone (6000 / 80 = 75): the brief report says it too.
bool slab_size_rules(int ih, int lx, int ly, int ia, int need, int need_h) {
  // Mended (GB 50010 8.2.1-1): the default a of 10 mm left φ8, the least bars of the
  // design, a cover of 6 mm; no bars fit an a below 12 mm, and the design stops.
  // Mended: a slab below 80 mm stopped at 9.1.2 alone, and at the h asked the cover of an a
  // below 12, or of the bars of the thicker slab, stopped the next press (h 60, a 10); both
  // are said, the cover's remedy at the h of 80 mm or more that the design needs.
  const bool thin = ih < 80;
  const bool uncovered = 2 * ia < 3 * 8;
  if (!thin && !uncovered) {
    const int l = std::min(lx, ly);
    if (l > 40 * ih) {
      // Told apart from 40 where one decimal would print it 40.0 (4001/100).
      const Field ratio = apart(5, 1, static_cast<float>(l) / static_cast<float>(ih), 40.0f);
      calc_book() << "提示：板的跨厚比$l/h=" << I(5, l) << "/" << I(3, ih) << "=" << ratio
                  << R"(>40$，规范第9.1.2条双向板的跨厚比宜不大于40\\[9pt])" << endl;
      brief_report() << " 提示：板的跨厚比l/h=" << I(5, l) << "/" << I(3, ih) << "=" << ratio
                     << ">40，规范第9.1.2条双向板的跨厚比宜不大于40" << endl;
    }
    return true;
  }
  std::string result;
  if (thin) {
    calc_book() << "板厚$h=" << I(3, ih) << R"(mm<80mm$，不满足规范第9.1.2条现浇双向板的厚度不应小于80mm的要求！\\[9pt])" << endl;
    brief_report() << " 板厚h=" << I(3, ih) << "mm<80mm, 不满足第9.1.2条现浇双向板最小厚度80mm的要求！" << endl;
    result = Line() << "板厚h=" << I(3, ih) << "mm<80mm,不满足第9.1.2条,请加厚楼板！";
  }
  if (uncovered) {
    const Field cover = widened(5, 1, static_cast<float>(ia) - 4.0f);
    const CoverRemedy r = cover_remedy(ia, need, ih, need_h, 0);
    calc_book() << R"(板中受力钢筋直径至少为8mm，其保护层$a-d/2=)" << I(3, ia) << "-4.0=" << cover
                << R"(mm<8mm$，不满足规范第8.2.1条钢筋的保护层厚度不应小于钢筋公称直径的要求！)" << r.book << R"(\\[9pt])"
                << endl;
    brief_report() << " 板中受力钢筋直径至少为8mm, 其保护层a-d/2=" << I(3, ia) << "-4.0=" << cover
                   << "mm<8mm, 不满足第8.2.1条钢筋保护层厚度不应小于钢筋直径的要求！" << r.report << endl;
    // beside 9.1.2's stop, in the bytes left of the field
    result += thin ? std::string(Line() << ";φ8保护层不满足8.2.1条," << r.result)
                   : std::string(Line() << "a=" << widened(1, ia) << "mm,φ8保护层不满足第8.2.1条," << r.result);
  } else if (need > ia && need_h > ih) {
    result += thicker_cover(ia, need, ih, need_h);
  }
  WDialogPutString(dlg::kResult, fixed(result, 95));
  WDialogPutString(dlg::kResult2, " ");
  finish_files();
  return false;
}

float design_span(int ics, int iss, const StripDepth& d, const char* dir, float m) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float as = 0.0f;
  int ierr = 0;
  PLAS(ics, iss, d.h0, m, as, ierr);
  if (ierr != 0) {
    strip_stop(ierr, d);
    return -1.0f;
  }
  book << dir << R"(向跨中配筋计算值$A_{s)" << dir << "}=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  report << " " << dir << "向跨中配筋计算值As" << dir << "=" << widened(7, 1, as) << "mm^2" << endl;
  // Mended: the spans had no minimum; GB 50010 8.5.1 asks max(0.2, 45 ft/fy) per cent
  // of the whole section.
  const float adopted = at_least_minimum(ics, iss, d.ih, dir, "跨中", as);
  if (!strip_bars_lines(d, dir, "跨中", adopted)) return -1.0f;
  return adopted;
}

float support_bars(int ics, int iss, const StripDepth& d, const char* dir, float as) {
  // Mended: a support took φ8@200 (251 mm²/m) at the least, short of the minimum of
  // GB 50010 8.5.1 from h = 130 mm on; the support strips are held to it as the spans.
  float adopted = at_least_minimum(ics, iss, d.ih, dir, "支座", as);
  // Mended: below φ8@200 the bars of the area were written in the brief report (h 80:
  // φ8@310, 162.1 mm²/m) and the result line gave 251; the bars are those of φ8@200.
  if (adopted < 251.0f) {
    calc_book() << "算出的" << dir << R"(向支座配筋偏小，改配为$\phi8@200$,\ )" << R"(实配$A^R_{s}=251.0mm^2$\\[9pt])" << endl;
    adopted = 251.0f;
  }
  if (!strip_bars_lines(d, dir, "支座", adopted)) return -1.0f;
  return adopted;
}

void redraw_panel(int& kl, int& ku, int& kr, int& kd) {
  get_edges(kl, ku, kr, kd);
  int lx = 0, ly = 0;
  WDialogGetInteger(dlg130::kLx, lx);
  WDialogGetInteger(dlg130::kLy, ly);
  FIGTWOP(lx, ly, kl, ku, kr, kd);
}

// ------------------------------------------------------------------ module 1401

namespace {

using Column = std::span<const float, kCoefficientValues>;

// The coefficient columns of a slab type's panel and of the simply supported panel.
struct Coefficients {
  std::array<float, 84> type{};    // mx, my, m'x, m'y (a three-column item: m'y zeros)
  std::array<float, 84> simple{};  // mx, my of item 1
  Column col(const std::array<float, 84>& a, int k) const { return Column(a.data() + 21 * k, 21); }
};

int item_of(int ityp) {
  switch (ityp) {
    case 2: case 4: return 4;
    case 3: case 5: return 5;
    case 6: case 8: case 9: case 11: return 8;
    case 7: return 7;
    case 10: return 10;
    case 12: case 15: return 12;
    case 13: case 14: return 14;
    case 16: return 16;
    default: return 1;
  }
}

// The designs of one calculation: the effective depths, the load, the span l and the
// lookup for the panel's span ratio.
struct Panel {
  const TwpVars& v;
  int ityp = 0;
  bool x_shorter = true;  // LX ≤ LY
  float ratio = 0;        // LX/LY, or LY/LX when LX > LY
  float l = 0;            // the shorter span, m
  float h0x = 0, h0y = 0;
  float w = 0;            // g + q
  SlabMend need{};        // the a (and h) that every strip's bars need (0: none found)
  float lookup(Column c) const { return x_shorter ? SOFM(ratio, c) : SM2(ratio, c); }
};

// The spans, the depths and the load of the panel of type `ityp`.
Panel panel_of(const TwpVars& v, int ityp) {
  Panel p{v};
  p.ityp = ityp;
  const float lx = static_cast<float>(v.LX), ly = static_cast<float>(v.LY);
  p.x_shorter = v.LX <= v.LY;
  p.ratio = p.x_shorter ? lx / ly : ly / lx;
  p.l = static_cast<float>(std::min(v.LX, v.LY)) / 1000.0f;
  const float h0 = static_cast<float>(v.IH - v.IA);
  // The bars of the shorter span lie outside: that direction has h0, the other h0 − 10.
  p.h0x = p.x_shorter ? h0 : h0 - 10.0f;
  p.h0y = p.x_shorter ? h0 - 10.0f : h0;
  p.w = v.G + v.Q;
  return p;
}

// The design of a support: its computed area (0 without a support moment), then the
// bars of support_bars; returns the area adopted, or a negative value when the strip
// design stopped (the files are closed then).
float support_design(const Panel& p, const char* dir, bool designed, float h0, float m) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float as = 0.0f;
  if (designed) {
    int ierr = 0;
    PLAS(p.v.ICS, p.v.ISS, h0, m, as, ierr);
    if (ierr != 0) {
      strip_stop(ierr, {p.v.IH, p.v.IA, h0, p.need.a, p.need.h});
      return -1.0f;
    }
  }
  book << dir << R"(向支座配筋计算值$A")"
       << "_{s" << dir << "}=" << widened(7, 1, as) << R"(mm^2$\\[9pt])" << endl;
  report << " " << dir << "向支座配筋计算值A\"s" << dir << "=" << widened(7, 1, as) << "mm^2" << endl;
  // Mended: an edge without a support moment is not detailed, and the result gives the
  // area adopted: φ8@200 where the computed one is smaller.
  if (!designed) return 0.0f;
  return support_bars(p.v.ICS, p.v.ISS, {p.v.IH, p.v.IA, h0, p.need.a, p.need.h}, dir, as);
}

// The book's and the report's head of 1401: the inputs, the panel type and g + q; -1 where
// 9.1.2 stops the design (a below 12 naming the a and the h of `need`).
int panel_head(const TwpVars& v, const SlabMend& need) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  TEXHEADR(1401, "zoq1401.pdf", "线弹性双向板设计");
  TEXFIGPL(v.LX, v.LY, v.KL, v.KU, v.KR, v.KD);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$l_x=" << I(5, v.LX) << R"(mm$,\ $l_y=)" << I(5, v.LY) << R"(mm$,\ 板厚$h=)" << I(3, v.IH)
       << R"(mm$,\ x侧梁宽$b=)" << I(3, v.IBX) << R"(mm$,\ y侧梁宽$b=)" << I(3, v.IBY) << R"(mm$\\[9pt])" << endl;
  book << "$a=" << I(2, v.IA) << R"(mm$,\ 混凝土C)" << I(2, v.ICS) << R"(,\ 钢筋)" << I(3, v.ISS) << R"(MPa,\ 荷载)" << endl;
  book << "$g=" << widened(6, 3, v.G) << R"(kN/m^2,\ q=)" << widened(6, 3, v.Q) << R"(kN/mm^2$\\[9pt])" << endl;
  report << " 双向板正截面设计Lx=" << I(5, v.LX) << "; Ly=" << I(5, v.LY) << "; 板厚h=" << I(3, v.IH) << "; x侧梁宽b="
         << I(3, v.IBX) << "; y侧梁宽b=" << I(3, v.IBY) << "; a=" << I(2, v.IA) << "mm" << endl;
  book << (v.KZ == 1 ? R"(中间区格板,\ 双向板正截面弹性方法设计，板类型：)" : R"(非中间区格板,\ 双向板正截面弹性方法设计，板类型：)")
       << endl;
  report << " 双向板正截面弹性方法设计" << endl;
  const int ityp = IFDITYP(v.KL, v.KU, v.KR, v.KD);
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  const float lx = static_cast<float>(v.LX), ly = static_cast<float>(v.LY);
  report << " ITYP=" << I(2, ityp) << "; Lx/Ly=" << widened(5, 3, lx / ly) << "; Ly/Lx=" << widened(5, 3, ly / lx)
         << endl;
  if (!slab_size_rules(v.IH, v.LX, v.LY, v.IA, need.a, need.h)) return -1;
  return ityp;
}

// The line of one support moment, m'x (x) or m'y (y), by the wording of the slab type.
void support_moment_line(const Panel& p, bool x, float c, float m) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const char* d = x ? "x" : "y";
  if (std::fabs(c) <= 0.0001f) {
    book << R"($m")" << "_" << d << R"(=0$\\[9pt])" << endl;
    return;
  }
  const Line values = Line() << widened(7, 4, c) << R"(\times)" << widened(8, 3, p.w) << R"(\times)"
                             << widened(7, 3, p.l) << "^2=";
  const Line brief_values = Line() << widened(7, 4, c) << "×" << widened(8, 3, p.w) << "×" << widened(7, 3, p.l)
                                   << "^2=";
  if (x && p.ityp >= 15) {
    book << R"($m’_x=m"_x=)" << widened(7, 4, c) << "(g+q)l^2_x=" << values << widened(11, 3, m)
         << R"(kN\bullet m$\\[9pt])" << endl;
    report << " m’x=m\"x=" << widened(7, 4, c) << "(g+q)Lx^2=" << brief_values << widened(11, 3, m) << "kN·m" << endl;
  } else if (!x && p.ityp >= 13) {
    book << R"($m^’_y=m"_y=)" << widened(7, 4, c) << "(g+q)l^2_x=" << values << widened(11, 3, m)
         << R"(kN\bullet m$\\[9pt])" << endl;
    report << " m’y=m\"y=" << widened(7, 4, c) << "(g+q)Lx^2=" << brief_values << widened(8, 3, m) << "kN·m" << endl;
  } else {
    book << R"($m")"
         << "_" << d << "=" << widened(7, 4, c) << "(g+q)l^2_x=" << values << (x ? widened(8, 3, m) : widened(11, 3, m))
         << R"(kN\bullet m$\\[9pt])" << endl;
    report << " m\"" << d << "=" << widened(7, 4, c) << "(g+q)Lx^2=" << brief_values << widened(8, 3, m) << "kN·m"
           << endl;
  }
}

// The span moment of one direction under g + q/2 everywhere and ±q/2 in a checkerboard,
// by the coefficient c of the panel and c0 of the simply supported one, without lines.
float span_value(const Panel& p, float c, float c0) {
  const float q2 = p.v.Q / 2.0f;
  const float l2 = p.l * p.l;
  return l2 * (c * (p.v.G + q2) + c0 * q2);
}

// The span moment of one direction under g + q/2 everywhere and ±q/2 in a checkerboard.
float span_moment(const Panel& p, bool x, Column type_col, Column simple_col) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float c0 = p.lookup(simple_col);
  const float c = p.lookup(type_col);
  const float q2 = p.v.Q / 2.0f;
  const float m = span_value(p, c, c0);
  const char* d = x ? "x" : "y";
  book << "$m_" << d << "=" << widened(7, 4, c) << R"((g+\frac{q}{2})l^2_x+)" << widened(7, 4, c0)
       << R"(\frac{q}{2}l^2_x)"
       << R"($\\[9pt])" << endl;
  book << R"(\indent$=)" << widened(7, 4, c) << R"(\times)" << widened(8, 3, p.v.G + q2) << R"(\times)"
       << widened(8, 3, p.l) << "^2+" << widened(7, 4, c0) << R"(\times)" << widened(8, 3, q2) << R"(\times)"
       << widened(8, 3, p.l) << "^2=" << widened(11, 3, m) << R"(kN\bullet m$\\[9pt])" << endl;
  report << " m" << d << "=" << widened(7, 4, c) << "(g+q/2)Lx^2+" << widened(7, 4, c0) << "(q/2)Lx^2" << endl;
  report << " =" << widened(7, 4, c) << "×" << widened(8, 3, p.v.G + q2) << "×" << widened(8, 3, p.l) << "^2+"
         << widened(7, 4, c0) << "×" << widened(8, 3, q2) << "×" << widened(8, 3, p.l) << "^2=" << widened(7, 3, m)
         << "kN·m" << endl;
  return m;
}

// The span moments of a panel simply supported on its four edges, under g + q.
float simple_span_moments(const Panel& p, const Coefficients& k, float& my) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float l2 = p.l * p.l;
  const float cx0 = p.lookup(k.col(k.simple, 0));
  const float mx = cx0 * p.w * l2;
  const float cy0 = p.lookup(k.col(k.simple, 1));
  my = cy0 * p.w * l2;
  book << "$m_x=" << widened(7, 4, cx0) << "gl^2_x=" << widened(7, 4, cx0) << R"(\times)" << widened(8, 3, p.w)
       << R"(\times)" << widened(8, 3, p.l) << "^2=" << widened(11, 3, mx) << R"(kN\bullet m$\\[9pt])" << endl;
  book << "$m_y=" << widened(7, 4, cy0) << "gl^2_x=" << widened(7, 4, cy0) << R"(\times)" << widened(8, 3, p.w)
       << R"(\times)" << widened(8, 3, p.l) << "^2=" << widened(11, 3, my) << R"(kN\bullet m$\\[9pt])" << endl;
  report << " mx=" << widened(7, 4, cx0) << "(g+q)Lx^2=" << widened(7, 4, cx0) << "×" << widened(8, 3, p.w) << "×"
         << widened(8, 3, p.l) << "^2=" << widened(7, 3, mx) << "kN·m" << endl;
  report << " my=" << widened(7, 4, cy0) << "(g+q)Lx^2=" << widened(7, 4, cy0) << "×" << widened(8, 3, p.w) << "×"
         << widened(8, 3, p.l) << "^2=" << widened(7, 3, my) << "kN·m" << endl;
  return mx;
}

// The moment result of field 1025 by the slab type.
std::string moment_result(int ityp, int kz, float mx, float my, float mxs, float mys) {
  Line head = Line() << "mx=" << widened(6, 2, mx) << ";my=" << widened(6, 2, my);
  const float ax = std::fabs(mxs), ay = std::fabs(mys);
  if (kz == 1) {
    return Line() << "mx=" << widened(6, 2, mx) << ";my=" << widened(6, 2, my) << ";m’x=m\"x=" << widened(7, 2, mxs)
                  << ";m’y=m\"y=" << widened(7, 2, mys) << "kN·m";
  }
  switch (ityp) {
    case 1: return Line() << head.str() << ";m’x=m\"x=0;m’y=m\"y=0kN·m";
    case 8:
      return Line() << head.str() << ";m’x=-" << widened(6, 2, ax) << ";m\"x=0;m’y=0;m\"y=-" << widened(6, 2, ay)
                    << "kN·m";
    case 9:
      return Line() << head.str() << ";m’x=0;m\"x=-" << widened(6, 2, ax) << ";m’y=-" << widened(6, 2, ay)
                    << ";m\"y=0kN·m";
    case 12:
      return Line() << head.str() << ";m’x=m\"x=-" << widened(6, 2, ax) << ";m’y=0;m\"y=-" << widened(6, 2, ay)
                    << "kN·m";
    case 14:
      return Line() << head.str() << ";m’x=0;m\"x=-" << widened(6, 2, ax) << ";m’y=m\"y=-" << widened(6, 2, ay)
                    << "kN·m";
    default:
      return Line() << head.str() << ";m’x=m\"x=-" << widened(6, 2, ax) << ";m’y=m\"y=-" << widened(6, 2, ay) << "kN·m";
  }
}

// The area result of field 1026: the spans, then the edges across x (left ’, right ")
// and across y (top ’, bottom "), each with its designed support area, or on a simply
// supported edge the area of its top bars of 9.1.6; one value for two edges alike.
// Mended: a simply supported edge showed 0 and got no top bars, where the slab is cast
// with its edge beams and 9.1.6 asks them.
std::string area_result(const TwpVars& v, float asx, float asy, const float supports[2], const float edges[2]) {
  auto pair = [](const char* d, int first, int second, float designed, float top) {
    const float a = first == 1 ? designed : top;
    const float b = second == 1 ? designed : top;
    if (first == second) return std::string(Line() << "A’s" << d << "=A\"s" << d << "=" << widened(5, 0, a));
    return std::string(Line() << "A’s" << d << "=" << widened(5, 0, a) << ";A\"s" << d << "=" << widened(5, 0, b));
  };
  return Line() << "Asx=" << widened(5, 0, asx) << ";Asy=" << widened(5, 0, asy) << ";"
                << pair("x", v.KL, v.KR, supports[0], edges[0]) << ";" << pair("y", v.KU, v.KD, supports[1], edges[1])
                << "mm^2";
}

// The top bars of 9.1.6 on the simply supported edges across x and y (the panel is
// cast with the edge beams whose widths it takes), and the reminder of the corner bars
// where two simply supported edges meet; the areas of the bars, 0 where both edges of a
// direction are fixed.
bool simple_edge_bars(const Panel& p, float asx, float asy, float edges[2]) {
  const TwpVars& v = p.v;
  const int l0 = std::min(v.LX, v.LY);
  const StripDepth x{v.IH, v.IA, p.h0x, p.need.a, p.need.h}, y{v.IH, v.IA, p.h0y, p.need.a, p.need.h};
  if (v.KL == 0 || v.KR == 0) {
    edges[0] = edge_top_bars("x", strip_bars(asx, slab_spacing_limit(v.IH), v.IA).area, l0, x);
    if (edges[0] < 0.0f) return false;
  }
  if (v.KU == 0 || v.KD == 0) {
    edges[1] = edge_top_bars("y", strip_bars(asy, slab_spacing_limit(v.IH), v.IA).area, l0, y);
    if (edges[1] < 0.0f) return false;
  }
  const bool corner = (v.KL == 0 && (v.KU == 0 || v.KD == 0)) || (v.KR == 0 && (v.KU == 0 || v.KD == 0));
  if (corner) {
    calc_book() << R"(两相邻简支边相交的板角，宜按规范第9.1.6条沿两个方向正交、斜向平行或放射状布置附加钢筋\\[9pt])" << endl;
  }
  return true;
}

}  // namespace

namespace {

// The coefficient columns of the panel's type from the data bank.
Coefficients coefficients_of(RecordStore& bank, int ityp) {
  Coefficients k;
  int len = 0;
  bank.INFRET(1, 1, 16, 1, std::span<float>(k.simple), len);
  bank.INFRET(1, 1, 16, item_of(ityp), std::span<float>(k.type), len);
  return k;
}

// The strips of the design whose bars the cover must hold, their moments as the design
// works them out: the supports' that the panel's type has, then the spans', with the top
// bars of their simply supported edges (9.1.6).
std::vector<SlabStrip> panel_strips(const Panel& p, const Coefficients& k) {
  const TwpVars& v = p.v;
  const float l2 = p.l * p.l;
  const auto interior = [&](float m) { return v.KZ == 1 ? m * 0.8f : m; };
  std::vector<SlabStrip> strips;
  float mx = 0.0f, my = 0.0f;
  if (p.ityp == 1) {
    mx = p.lookup(k.col(k.simple, 0)) * p.w * l2;
    my = p.lookup(k.col(k.simple, 1)) * p.w * l2;
  } else {
    const float cxs = p.lookup(k.col(k.type, 2));
    const float cys = p.lookup(k.col(k.type, 3));
    if (std::fabs(cxs) > 0.0001f) strips.push_back({interior(cxs * p.w * l2), !p.x_shorter, true, true, false});
    if (std::fabs(cys) > 0.0001f) strips.push_back({interior(cys * p.w * l2), p.x_shorter, true, true, false});
    mx = span_value(p, p.lookup(k.col(k.type, 0)), p.lookup(k.col(k.simple, 0)));
    my = span_value(p, p.lookup(k.col(k.type, 1)), p.lookup(k.col(k.simple, 1)));
  }
  strips.push_back({interior(mx), !p.x_shorter, true, false, v.KL == 0 || v.KR == 0});
  strips.push_back({interior(my), p.x_shorter, true, false, v.KU == 0 || v.KD == 0});
  return strips;
}

// The a and the h (from `ih` up) that mend the cover of every strip of the design, the a
// from `from` up, worked out before the design without lines (the type's line and the table notes taken back).
// Mended: the stops of the cover named the a of the least bars (a below 12: "应取a≥12mm")
// or of the strip they stopped at, and the next strip stopped at that a (4000 × 4000, h
// 80, a 10, g 8, q 10, four fixed edges: "应取a≥12mm", and at 12 "y向支座钢筋…应取a≥18mm");
// they name the a that the whole design needs, and the h where the h given has none.
SlabMend panel_mend(const TwpVars& v, RecordStore& bank, int ih, int from) {
  const std::string report = brief_report().written();
  const std::string book = calc_book().written();
  const Panel p = panel_of(v, IFDITYP(v.KL, v.KU, v.KR, v.KD));
  const std::vector<SlabStrip> strips = panel_strips(p, coefficients_of(bank, p.ityp));
  brief_report().written() = report;
  calc_book().written() = book;
  return slab_mend(strips, v.ICS, v.ISS, ih, from);
}

}  // namespace

void ZOQTWP(const TwpVars& v, RecordStore& bank) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // Below the a of φ8 the stop names the a that the whole design then needs (and the h).
  SlabMend least{v.IA < 12 ? 12 : 0, 0};
  if (v.IA < 12 || v.IH < 80) {
    if (const SlabMend m = panel_mend(v, bank, std::max(v.IH, 80), std::max(v.IA, 12)); m.a > 0) least = m;
  }
  const int ityp = panel_head(v, least);
  if (ityp < 0) return;  // stopped by 9.1.2, both files closed
  const Coefficients k = coefficients_of(bank, ityp);
  Panel p = panel_of(v, ityp);
  p.need = panel_mend(v, bank, v.IH, v.IA);
  const float l2 = p.l * p.l;
  book << "$g+q=" << widened(7, 3, v.G) << "+" << widened(6, 3, v.Q) << "=" << widened(7, 3, p.w) << R"(kN/m^2,\ )"
       << endl;
  report << " g+q=" << widened(7, 3, v.G) << "+" << widened(6, 3, v.Q) << "=" << widened(7, 3, p.w) << "kN/m^2" << endl;
  float mxs = 0.0f, mys = 0.0f, asxs = 0.0f, asys = 0.0f;
  if (p.ityp == 1) {
    book << R"($四周简支板$m^’_x=m"_x=0;\ m^’_y=m"_y=0$\\[9pt])" << endl;
    book << R"(等效恒荷载$g+q$满布下，求跨中弯矩\\[9pt])" << endl;
    report << " 等效恒荷载g+q满布下，求跨中弯矩" << endl;
  } else {
    book << "g+q/2=" << widened(7, 3, v.G) << "+" << widened(6, 3, v.Q) << "/2=" << widened(7, 3, v.G + v.Q / 2.0f)
         << R"(kN/m^2$\\[9pt])" << endl;
    report << " g+q/2=" << widened(7, 3, v.G) << "+" << widened(6, 3, v.Q) << "/2=" << widened(7, 3, v.G + v.Q / 2.0f)
           << "kN/m^2" << endl;
    report << " 荷载满布求支座弯矩" << endl;
    book << R"(荷载满布求支座弯矩\\[9pt])" << endl;
    const float cxs = p.lookup(k.col(k.type, 2));
    const float cys = p.lookup(k.col(k.type, 3));
    book << (p.x_shorter ? "$l_x/l_y=" : "$l_y/l_x=") << widened(7, 3, p.ratio) << R"($\\[9pt])" << endl;
    mxs = cxs * p.w * l2;
    mys = cys * p.w * l2;
    support_moment_line(p, true, cxs, mxs);
    support_moment_line(p, false, cys, mys);
    WDialogPutString(
        dlg::kResult,
        squeezed(Line() << " m\"x=" << widened(8, 4, mxs) << "; m\"y=" << widened(8, 4, mys) << "kN·m", 2));
    if (v.KZ == 1) {
      mxs *= 0.8f;
      mys *= 0.8f;
      report << " 中间区格板，弯矩取8折得M\"x=" << widened(7, 2, mxs) << " ;M\"y=" << widened(7, 2, mys) << " kN-m"
             << endl;
      book << R"(中间区格板，弯矩取8折得$M"_x=)" << widened(7, 2, mxs) << R"(;\ M"_y=)" << widened(7, 2, mys)
           << R"(kN\bullet m$\\[9pt])" << endl;
      WDialogPutString(
          dlg::kResult,
          squeezed(Line() << "m\"x=" << widened(8, 4, mxs) << "; m\"y=" << widened(8, 4, mys) << "kN·m", 2));
    }
    asxs = support_design(p, "x", std::fabs(cxs) > 0.0001f, p.h0x, mxs);
    if (asxs < 0.0f) return;
    asys = support_design(p, "y", std::fabs(cys) > 0.0001f, p.h0y, mys);
    if (asys < 0.0f) return;
    book << R"(等效恒荷载$g+q/2$满布及等效活荷载$q/2$棋盘式布置下，求跨中弯矩\\[9pt])" << endl;
    report << " 等效恒荷载g+q/2满布及等效活荷载q/2棋盘式布置下，求跨中弯矩" << endl;
  }
  float mx = 0.0f, my = 0.0f;
  if (p.ityp == 1) {
    mx = simple_span_moments(p, k, my);
  } else {
    mx = span_moment(p, true, k.col(k.type, 0), k.col(k.simple, 0));
    my = span_moment(p, false, k.col(k.type, 1), k.col(k.simple, 1));
  }
  WDialogPutString(dlg::kResult, compacted_result(moment_result(p.ityp, 0, mx, my, mxs, mys), 4, 2));
  if (v.KZ == 1) {
    mx *= 0.8f;
    my *= 0.8f;
    report << " 中间区格板，弯矩取8折得Mx=" << widened(7, 2, mx) << " ;My=" << widened(7, 2, my) << "kN·m" << endl;
    book << R"(中间区格板，弯矩取8折得$M_x=)" << widened(7, 2, mx) << R"(;\ M_y=)" << widened(7, 2, my)
         << R"(kN\bullet m$\\[9pt])" << endl;
    WDialogPutString(dlg::kResult, compacted_result(moment_result(p.ityp, 1, mx, my, mxs, mys), 4, 2));
  }
  // Mended: the spans' strips stopped at their cover with the a of their own bars alone,
  // where at that a the slab went over-reinforced (4500 × 5400, h 120, a 12, C40, g 6, q 60,
  // four simple edges: "应取a≥21mm", and at a 21 "ξ>ξb,需要加厚楼板"); they name the a and the h
  // that every strip needs, as the supports' strips do.
  const float asx = design_span(v.ICS, v.ISS, {v.IH, v.IA, p.h0x, p.need.a, p.need.h}, "x", mx);
  if (asx < 0.0f) return;
  const float asy = design_span(v.ICS, v.ISS, {v.IH, v.IA, p.h0y, p.need.a, p.need.h}, "y", my);
  if (asy < 0.0f) return;
  float edges[2] = {0.0f, 0.0f};
  if (!simple_edge_bars(p, asx, asy, edges)) return;
  const float supports[2] = {asxs, asys};
  // Six values at most, each compacted after its "=".
  WDialogPutString(dlg::kResult2, squeezed(area_result(v, asx, asy, supports, edges), 6));
  finish_files();
}

void register_twoway_slabs(Registry& r) {
  using namespace dlg130;
  r.add_dialog(dialog130());
  r.add_dialog(dialog135());
  ModuleRow m;
  m.code = 1401;
  m.report = "线弹性双向板设计.OUT";
  m.pane_open = 330;
  m.pane_closed = 140;
  InputItem& item = m.item;
  item.dialog = 130;
  item.height = 140;
  item.lock = 14;
  item.fill = fill_hook<TwpVars>(1401, GPDLGTWP);
  m.preview.pane_height = 140;
  m.preview.draw = [](Shell& s) {
    TwpVars& v = s.fill_vars<TwpVars>();
    redraw_panel(v.KL, v.KU, v.KR, v.KD);
  };
  Sequence& q = m.seq;
  q.button = kCalculate;
  q.order = "R F O E C P";
  q.read = read_hook<TwpVars>(1401, GPDLGTWP);
  q.figures = {[](Shell& s) {
    const TwpVars& v = s.calc_vars<TwpVars>();
    FIGTWOP(v.LX, v.LY, v.KL, v.KU, v.KR, v.KD);
  }};
  q.calc = [](Shell& s) { ZOQTWP(s.calc_vars<TwpVars>(), s.bank); };
  r.add(m);
}

}  // namespace zoq

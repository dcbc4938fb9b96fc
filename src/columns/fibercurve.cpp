// Dialog 111 of the fiber curves: the resource, the option lists of the mesh size, the
// load angle and the axial ratio, the dialog routine RCGPDLGF, the routing of the
// engine's texts, and the registry rows of modules 225 and 226.
#include "columns/fibercurve.h"

#include <cmath>
#include <vector>

#include "book/fighv.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shell/menu.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The inputs on the left, the section in the middle with the status line and the
// buttons below it, the curve on the right.
DialogResource dialog111() {
  using namespace dlg111;
  DialogBuilder d(111, "ZOQ-225纤维法算矩形柱M-N曲线", 552, 214);

  // Three frames of rows, a label of 78 before each field of 58 unless a row says
  // otherwise.
  const std::vector<DialogBuilder::Cell> label_field = {{0, 78}, {26, 58}};
  d.frame(1001, "尺寸/mm(输入)", 5, 3, 190).cells({{0, 12}, {2, 58}, {18, 12}, {2, 58}});
  d.pair(1002, "b", kB, ControlKind::Menu).pair(1004, "h", kH, ControlKind::Menu);
  d.cells(label_field).pair(1005, "砼网格边长", kMesh, ControlKind::Menu);
  d.pair(1006, "纵筋保护层厚", kCover, ControlKind::Spin, "30");
  d.end_frame();

  d.frame(1008, "纵筋(输入)", 5, 63, 190).cells(label_field);
  d.pair(1009, "角部纵筋直径", kCornerBar, ControlKind::Menu);
  d.pair(1010, "边部纵筋直径", kSideBar, ControlKind::Menu);
  d.cell(1011, "纵筋根数");
  d.cells({{0, 36}, {2, 44}, {8, 24}, {4, 44}});
  d.pair(1012, "水平向", kNH, ControlKind::Spin, "2").pair(1013, "竖向", kNV, ControlKind::Spin, "2");
  d.end_frame();

  d.frame(1016, "材料与荷载(输入)", 5, 137, 190).cells(label_field);
  d.pair(1017, "混凝土强度fc", kFc, ControlKind::Real);
  d.pair(1018, "纵筋强度fy", kFy, ControlKind::Real);
  d.pair(kAngleLabel, "M作用角度°", kAngle, ControlKind::Menu);
  d.end_frame();

  d.add(dlg::kPreview, ControlKind::Picture, "", 200, 5, 132, 132);
  // Two buttons a row, the brief report's under the first.
  d.frame(1024, "输出结果", 200, 139, 132, 56).rows(12, 14).cells({{0, 122, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cells({{0, 59}, {4, 59}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();
  d.add(kCurve, ControlKind::Picture, "", 337, 5, 210, 204);

  d.control(kFc).lo = 1.0;
  d.control(kFc).hi = 3.4e38;
  d.control(kFc).format = "(F5.2)";
  d.control(kFy).lo = 1.0;
  d.control(kFy).hi = 3.4e38;
  d.control(kFy).format = "(F5.1)";
  for (int id : {kNH, kNV}) {
    d.control(id).lo = 2;
    d.control(id).hi = 9;
  }
  d.control(kCover).lo = 0;
  d.control(kCover).hi = 150;
  return d.build();
}

// ------------------------------------------------------------------ option lists

namespace {

// The selected position, or the getter's last one when the dialog lacks the field.
int read_position(std::string_view getter, int field) {
  int& last = kit().kept(getter);
  WDialogGetMenu(field, last);
  return last;
}

constexpr int kMeshSizes[7] = {15, 20, 25, 30, 40, 50, 100};

}  // namespace

void GTCOMZYB(int field, std::string_view, float& n) {
  const int p = read_position("GTCOMZYB", field);
  n = p >= 1 && p <= 10 ? static_cast<float>(p - 1) / 10.0f : 0.0f;
}

void STCOMZYB(float n, int field, std::string_view list) {
  int position = 0;
  for (int k = 1; k <= 10 && position == 0; ++k) {
    if (std::fabs(n - static_cast<float>(k - 1) / 10.0f) <= 0.05f) position = k;
  }
  // Mended: a ratio more than 0.05 from every item (1.0 in a file) left the list empty,
  // and the read-back then took 0.0 without a word; the nearest item is selected.
  if (position == 0) position = n > 0.45f ? 10 : 1;
  WDialogPutMenu(field, list, 3, 10, position);
}

void GTCOMANG(int field, std::string_view, float& theta) {
  const int p = read_position("GTCOMANG", field);
  theta = p >= 1 && p <= 17 ? static_cast<float>(p - 1) * 22.5f : 0.0f;
}

void STCOMANG(float theta, int field, std::string_view list) {
  int position = 17;
  if (theta <= 11.25f) {
    position = 1;
  } else {
    for (int k = 2; k <= 16; ++k) {
      if (theta > 22.5f * static_cast<float>(k - 2) + 11.25f && theta <= 22.5f * static_cast<float>(k - 1) + 11.25f) {
        position = k;
        break;
      }
    }
  }
  WDialogPutMenu(field, list, 5, 17, position);
}

void GTCOMDXY(int field, std::string_view, int& size) {
  const int p = read_position("GTCOMDXY", field);
  size = p >= 1 && p <= 7 ? kMeshSizes[p - 1] : 20;
}

void STCOMDXY(int size, int field, std::string_view list) {
  int position = 1;
  for (int k = 2; k <= 7; ++k) {
    if (size == kMeshSizes[k - 1]) position = k;
  }
  WDialogPutMenu(field, list, 3, 7, position);
}

// ------------------------------------------------------------------ dialog routine

namespace {

void section_preview(const FiberVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGHV(2, v.NH, v.NV, v.B, v.H);
}

// A size read from the file that the dialog can take: a number of millimetres.
bool plain_size(float s) { return std::isfinite(s) && std::fabs(s) < 1.0e6f; }

// A size list: the record holds the size in whole millimetres, the input data file as a
// real (F7.1) in `file`, which the fill rounds.
// Mended: the read-back set the size alone and the file was written from it, while the
// file's earlier value was read into `file`: a list left without an item after a save
// was refused, but the file got the 200 of the list's getter, which the dialog opened
// again calculated without a word. The file's value is written from `file`, which the
// read-back sets with the size.
FieldRow<FiberVars> size_row(int id, int FiberVars::*m, float FiberVars::*file, const char* name) {
  FieldRow<FiberVars> r;
  r.id = id;
  r.name = name;
  r.format = F_(7, 1);
  // A size that is no number of millimetres selects the list's first item, as any size
  // the list does not offer: it is named as the dialog opens.
  r.put = [id, file](const FiberVars& v) {
    SETCOMBO(plain_size(v.*file) ? static_cast<int>(v.*file + 0.5f) : 0, id, kSectionSizeList);
  };
  r.put_default = [id](const FiberVars&) { WDialogPutMenu(id, kSectionSizeList, 4, 22, 1); };
  r.get = [id, m, file](FiberVars& v) {
    GETCOMBO(id, kSectionSizeList, v.*m);
    v.*file = static_cast<float>(v.*m);
  };
  r.write = [file](Unit& u, const FiberVars& v) { u << F(7, 1, v.*file); };
  r.target = [file](FiberVars& v) { return ListReader::Target(&(v.*file)); };
  r.on_list = [id, file](const FiberVars& v) {
    int shown = 0;
    GETCOMBO(id, kSectionSizeList, shown);
    return std::fabs(static_cast<float>(shown) - v.*file) <= 0.001f * std::max(1.0f, std::fabs(v.*file));
  };
  return r;
}

// The shape code: always 0 in the file, on no control.
FieldRow<FiberVars> shape_row() {
  FieldRow<FiberVars> r;
  r.name = "KST";
  r.format = I_(3);
  r.get = [](FiberVars&) {};
  r.write = [](Unit& u, const FiberVars&) { u << I(3, 0); };
  r.target = [](FiberVars& v) { return ListReader::Target(&v.KST); };
  return r;
}

// The ratio of all bars to the section, per cent, as the M-N curve's report gives it: its
// concrete cells cover b·h.
float bar_ratio(const FiberVars& v) {
  const float d1 = static_cast<float>(v.KDM), d2 = static_cast<float>(v.IDL);
  const float As1 = d1 * 3.14159f * d1 * 0.25f;
  const float As2 = d2 * 3.14159f * d2 * 0.25f;
  const float As = 4 * As1 + static_cast<float>(v.NBAR() - 4) * As2;
  return 100 * As / (static_cast<float>(v.B) * static_cast<float>(v.H));
}

// A failed check shows its box and sets the count to 1.
void refuse_curve(const char* text, const char* title, int& ierr) {
  message_box(text, title);
  ierr = 1;
}

// The fields of dialog 111 in the order they are read back (module 226, or 225 and the
// fit); the input data file keeps them on one record in the order of FiberVars, then
// three lines of text.
FieldTable<FiberVars> make_fields111(int module) {
  const bool mxmy = module == 226;
  using namespace dlg111;
  using V = FiberVars;
  FieldTable<V> t(mxmy ? "zoq-0226.TXT" : "zoq-0225.TXT");
  t.row(shape_row()).at(1, 1);
  t.row(size_row(kB, &V::B, &V::B1, "B1")).at(1, 10);
  t.row(size_row(kH, &V::H, &V::H1, "H1")).at(1, 11);
  t.grade(kMesh, &V::ISZE, I_(3), "ISZE", Choice<int>{STCOMDXY, GTCOMDXY, kMeshList, 3, 7, 2}).at(1, 6);
  t.integer(kCover, &V::KAN, I_(3), "KAN").at(1, 0);
  t.grade(kCornerBar, &V::KDM, I_(3), "KDM", Choice<int>{STCOMDIA, GTCOMDIA, kBarDiameterList, 3, 12, 1}).at(1, 4);
  t.grade(kSideBar, &V::IDL, I_(3), "IDL", Choice<int>{STCOMDIA, GTCOMDIA, kBarDiameterList, 3, 12, 1}).at(1, 5);
  t.check({kCover}, [](V& v, int& ierr) {
    // Mended: the cover was not checked, so a blank field (-999) went into the bars'
    // places and into the file as "***", which the next fill could not read.
    if (v.KAN < 0 || v.KAN > 150) refuse_curve("纵筋保护层厚应在 0 至 150 mm 之间！", "错误", ierr);
  });
  t.check({kSideBar, kCornerBar}, [](V& v, int& ierr) {
    if (v.IDL > v.KDM) refuse_curve("边部纵筋直径不能大于角部纵筋直径！", "错误", ierr);
  });
  t.integer(kNH, &V::NH, I_(3), "NH").at(1, 2);
  t.integer(kNV, &V::NV, I_(3), "NV").at(1, 3);
  // Mended: blank bar counts (-999) passed the checks below and gave a negative number
  // of bars; both counts are held to the dialog's range 2 to 9.
  t.check({kNH}, [](V& v, int& ierr) {
    if (v.NH < 2 || v.NH > 9) refuse_curve("水平纵筋根数应在 2 至 9 之间！", "错误", ierr);
  });
  t.check({kNV}, [](V& v, int& ierr) {
    if (v.NV < 2 || v.NV > 9) refuse_curve("竖向纵筋根数应在 2 至 9 之间！", "错误", ierr);
  });
  t.check({kNH, kNV}, [](V& v, int& ierr) {
    if (v.NH > v.NV) refuse_curve("水平纵筋根数不能大于竖向纵筋根数！", "错误", ierr);
    if (v.NH == 2 && v.NV > 6) refuse_curve("水平纵筋2根,竖向纵筋根数不能大于6！", "错误", ierr);
  });
  // Mended: the report of the M-N curve gives the ratio of all bars to b·h as Rs in four
  // places (9.99 %); corner bars of 50 mm on 200 × 200 (19.6 %) printed it as asterisks.
  // A column holds far less (GB 50010 9.3.1: 5 % at the most), so a section whose ratio
  // the line cannot show is refused.
  if (module == 225) {
    t.check({kB, kH, kNH, kNV, kCornerBar, kSideBar}, [](V& v, int& ierr) {
      if (v.B < 50 || v.H < 50 || v.NH < 2 || v.NH > 9 || v.NV < 2 || v.NV > 9) return;  // refused above
      if (!fits(4, 2, bar_ratio(v))) refuse_curve("全部纵筋配筋率应小于 10% ！", "错误", ierr);
    });
  }
  // A strength too wide for its field of the file, or of the report's F7.2 (fy), is
  // refused as a wrong one.
  t.real(kFc, &V::FC, F_(6, 2), "FC", "(F7.2)").at(1, 8).preset(11.9, "(F9.2)");
  t.check({kFc}, [](V& v, int& ierr) {
    if (v.FC < 5.0f || !fits(6, 2, v.FC)) {
      refuse_curve("混凝土抗压强度 Fc 有误！", "严重错误!", ierr);
    } else if (v.FC > GETFC(80.0f)) {
      // Mended: the curves take the stress-strain curve of the concrete's grade (GB 50010
      // 6.2.1), which the code gives up to C80; an fc beyond that of C80 in Table 4.1.4-1
      // (35.9) names no grade, and was calculated with the curve of C50 and below.
      refuse_curve("混凝土抗压强度 Fc 不能大于C80的35.9！", "严重错误!", ierr);
    }
  });
  t.real(kFy, &V::FY, F_(7, 1), "FY", "(F7.1)").at(1, 7).preset(360.0, "(F9.1)");
  t.check({kFy}, [](V& v, int& ierr) {
    if (v.FY < 5.0f || !fits(7, 1, v.FY) || !fits(7, 2, v.FY)) refuse_curve("钢筋抗拉强度 Fy 有误！", "严重错误!", ierr);
  });
  if (mxmy) {
    t.grade(kAngle, &V::ANG, F_(7, 2), "ZYB", Choice<float>{STCOMZYB, GTCOMZYB, kAxialRatioList, 3, 10, 1});
  } else {
    t.grade(kAngle, &V::ANG, F_(7, 2), "ANGLE", Choice<float>{STCOMANG, GTCOMANG, kAngleList, 5, 17, 1});
  }
  t.at(1, 9);
  // Mended: the file kept what the fields showed, refused values included, and was not
  // written at all where one of them did not fit its field: refused on a first entry, the
  // dialog opened again showed its defaults. Each check names what it refuses, which the
  // file does not keep, and every value that its checks refuse_curve too wide for the file.
  t.note(" 这是ZavoV屏幕交互输入形成的输入数据文件");
  t.note(" KAN净保护层厚,KST截面形状,NH,NV纵筋根数,KDM,IDL直径,ISZE小网格尺寸");
  t.note(mxmy ? " FY钢,FC砼强度,ZYB轴压比,B1,H1尺寸" : " FY钢,FC砼强度,ANGLE荷载角度,B1,H1尺寸");
  t.without_name_lines();
  return t;
}

const FieldTable<FiberVars>& fields111(int module) {
  static const FieldTable<FiberVars> mn = make_fields111(225);
  static const FieldTable<FiberVars> fit = make_fields111(0);
  static const FieldTable<FiberVars> mxmy = make_fields111(226);
  // Module code 0, the curve fit, works on the file and the lists of module 225.
  if (module == 226) return mxmy;
  return module == 0 ? fit : mn;
}

}  // namespace

void RCGPDLGF(DialogContext& c, FiberVars& v) {
  using namespace dlg111;
  const FieldTable<FiberVars>& t = fields111(c.module);
  // A value that the file leaves null keeps these.
  v.KST = 0;
  v.B1 = v.H1 = 0;
  const bool from_file = t.open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      // A size named as the dialog opened (no number of millimetres) draws as the list's
      // first item.
      v.B = plain_size(v.B1) ? static_cast<int>(v.B1 + 0.5f) : 200;
      v.H = plain_size(v.H1) ? static_cast<int>(v.H1 + 0.5f) : 200;
    } else {
      // No file, an empty one, or one that cannot be read: the defaults. The cover and
      // the bar counts stay as the dialog shows them.
      v.B = v.H = 200;
      v.ISZE = 20;
      v.KDM = v.IDL = 12;
      v.ANG = 0;
      v.FC = 11.9f;
      v.FY = 360;
      WDialogGetInteger(kCover, v.KAN);
      WDialogGetInteger(kNH, v.NH);
      WDialogGetInteger(kNV, v.NV);
    }
    section_preview(v);
    return;
  }
  t.read_back(c, v);
  WDialogSelect(111);
  section_preview(v);
}

// ------------------------------------------------------------------ the engine's texts

ConcreteLaw fiber_concrete_law(float fc, const FiberOutput& out) {
  const float fcu = cube_strength_of(fc);
  const ConcreteLaw law = concrete_law_of(fcu);
  if (fcu > 50.0f) {
    out.line(Line() << " 混凝土受压应力应变曲线(6.2.1) fcu,k=" << F(5, 1, fcu) << " n=" << F(5, 3, law.n)
                    << " ε0=" << F(8, 6, law.eps0) << " εcu=" << F(8, 6, law.ecu));
  }
  return law;
}

FiberOutput fiber_output(bool report) {
  FiberOutput out;
  if (report) out.report = [](std::string_view line) { brief_report() << line << endl; };
  out.progress = [](std::string_view text) { progress_text(text); };
  return out;
}

void progress_text(std::string_view text) {
  if (!kit().children().empty()) {
    WEditPutTextPart(std::string(text));
    return;
  }
  std::string shown(text);
  while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) shown.pop_back();
  if (shown.find_first_not_of(' ') != std::string::npos) kit().WindowOutStatusBar(3, shown);
}

void end_progress() {
  if (kit().children().empty()) kit().WindowOutStatusBar(3, "");
}

// ------------------------------------------------------------------ registry rows

namespace {

// The first lines of the brief report: the date and hour of the press in a box.
void date_box(Shell& s) {
  Unit& report = brief_report();
  std::string rule;
  for (int k = 0; k < 35; ++k) rule += "一";
  report << "    |" << rule << "|" << endl;
  report << "     |" << X(44) << I(4, s.stamp_date.year) << " 年" << I(3, s.stamp_date.month) << " 月"
         << I(3, s.stamp_date.day) << " 日" << I(3, s.stamp_time.hour) << " 时 |" << endl;
  report << "     |" << rule << "|" << endl;
  report << "" << endl;
}

}  // namespace

void fiber_input_error_figure() {
  IGrSelect(3, dlg111::kCurve);
  IPgArea(0.1, 0.1, 0.9, 0.9);
  IGrAreaClear();
  WGrTextFont(102, -1, 0.026, 0.05);
  IGrColourN(160);
  WGrTextString(500, 500, "输入数据有误，或超出软件能力！");
}

namespace {

// The change of a field: the two bar-count messages inform, and the section follows.
void preview_on_change(Shell&) {
  int b = 0, h = 0, nh = 0, nv = 0;
  GETCOMBO(dlg111::kB, kSectionSizeList, b);
  GETCOMBO(dlg111::kH, kSectionSizeList, h);
  WDialogGetInteger(dlg111::kNH, nh);
  WDialogGetInteger(dlg111::kNV, nv);
  if (nh > nv) message_box("水平纵筋根数不能大于竖向纵筋根数！", "错误");
  if (nh == 2 && nv > 6) message_box("水平纵筋2根,竖向纵筋根数不能大于6！", "错误");
  WDialogSelect(111);
  IGrSelect(3, dlg::kPreview);
  FIGHV(2, nh, nv, b, h);
}

// The rows that modules 225 and 226 share: dialog 111 keeps its size, its report-pane
// button is hidden, the section is selected for drawing before the show.
ModuleRow fiber_row(int code, const char* report) {
  ModuleRow m;
  m.code = code;
  m.report = report;
  InputItem& item = m.item;
  item.dialog = 111;
  item.edits.push_back({FieldEdit::Hide, dlg::kPaneButton, {}});
  item.select_before_show = true;
  item.keep_pane = true;
  item.fill = fill_hook<FiberVars>(code, RCGPDLGF);
  m.preview.draw = preview_on_change;
  Sequence& q = m.seq;
  q.button = dlg111::kCalculate;
  q.order = "O R F E L S C";
  q.no_book = true;
  q.report_field = 0;
  q.read = read_hook<FiberVars>(code, RCGPDLGF);
  q.figures = {[](Shell& s) {
    const FiberVars& v = s.calc_vars<FiberVars>();
    FIGHV(2, v.NH, v.NV, v.B, v.H);
  }};
  q.on_error = [](Shell&) { fiber_input_error_figure(); };
  q.lines = date_box;
  return m;
}

// The curve of the last calculation of module 225, kept by the module.
struct Mn225 {
  MnLists lists;
};

void calculate_225(Shell& s) {
  const FiberVars& v = s.calc_vars<FiberVars>();
  MnLists& lists = s.calc_vars<Mn225>().lists;
  const MnResult r = NM(v, lists, true);
  end_progress();
  brief_report().close();
  if (!r.meshed) {
    // Mended: the figure and the case files were made after a refused mesh too, from
    // the lists of the previous calculation under the new case name (or, on the first,
    // from empty lists with a division by zero). The status line says why nothing came.
    WDialogPutString(dlg::kResult, "小网格数目超过4500 !");
    IGrSelect(3, dlg111::kCurve);
    IGrAreaClear();
    return;
  }
  WDialogPutString(dlg::kResult, "计算结束");
  IGrSelect(3, dlg111::kCurve);
  SHOWNMFIG(s.lpath, s.path, v, r.fc, r.area, lists);
  // Mended: where a curve file could not be opened, the curve of the last calculation
  // stayed in the picture beside the press's message: no curve is shown as new.
  if (!write_failures().empty()) IGrAreaClear();
}

void calculate_226(Shell& s) {
  const FiberVars& v = s.calc_vars<FiberVars>();
  MxMyTable& table = s.calc_vars<MxMyTable>();
  ZOQMXMY(s.lpath, s.path, v, s.ierr, table);
  end_progress();
  WDialogPutString(dlg::kResult, s.ierr == 0 ? "计算结束" : "小网格数目超过4500 !");
  brief_report().close();
  IGrSelect(3, dlg111::kCurve);
  // Mended: where a case file could not be opened, the curve was drawn as calculated
  // ("计算结束") while none of the files was written: no curve is shown as new.
  if (!write_failures().empty()) {
    IGrAreaClear();
    return;
  }
  MXMYFIGJSE(v.ANG, table);
}

}  // namespace

void register_fiber_curves(Registry& r) {
  r.add_dialog(dialog111());

  // The files of the curve (SHOWNMFIG: its case file, named by FILENAMEMYN, and the
  // forces), and those of the fit of its menu item (NMFIG3).
  ModuleRow mn = fiber_row(225, "纤维法柱M-N曲线.out");
  mn.item.lock = 2;
  mn.seq.calc = calculate_225;
  mn.more_files = {"R???????.dat", "force1NM.DAT"};
  mn.item_files = {"CURVE_NM.DAT", "f-MyN-NM.dat"};
  r.add(mn);

  ModuleRow mxmy = fiber_row(226, "纤维法柱MxMy曲线.out");
  mxmy.item.title = "ZOQ-226纤维法算矩形柱Mx-My曲线";
  mxmy.item.edits.insert(mxmy.item.edits.begin(), {FieldEdit::Text, dlg111::kAngleLabel, "轴压比n"});
  mxmy.seq.calc = calculate_226;
  // The case files of ZOQMXMY (named by FNAMEMYN2, their eighth letter the file's): J, K,
  // L, M and N as the section is meshed, then the curve (p, z) and the ratios (4, 5).
  mxmy.more_files = {"R??????J.OUT", "R??????K.dat", "R??????L.dat", "R??????M.dat", "R??????N.dat",
                     "R??????p.dat", "R??????z.dat", "R??????4.dat", "R??????5.dat"};
  r.add(mxmy);

  r.add_menu_item(kMenuFit225, fit_item);
}

}  // namespace zoq

// Modules 1002-1004, embedded steel plates with anchor bars: dialog 122, the dialog
// routine GPDLGEMB, the calculations EMBEDED (1002) and EMBEDEB (1003, 1004), the four
// pictures and the rows.
#include "corbels/embedded.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "book/texheader.h"
#include "book/texprimitives.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The plate on the left, the inputs to its right, the result under them; the brief
// report fills the pane below the closed height of 230.
DialogResource dialog122() {
  using namespace dlg122;
  DialogBuilder d(122, "ZOQ-1002由锚板和对称配置的直锚筋组成的预埋件", 420, 370);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 170, 150);
  d.frame(1001, "输入信息", 180, 3, 235, 160).rows(11, 14).cells({{0, 130}, {25, 70}});
  d.pair(kLabelThick, "锚板厚度 t/mm", kThick, ControlKind::Spin);
  d.pair(1020, "直锚筋直径 d/mm", kDiameter, ControlKind::Menu);
  d.pair(1016, "混凝土强度等级", kConcrete, ControlKind::Menu);
  d.pair(1018, "锚筋强度等级", kSteel, ControlKind::Menu);
  d.cells({{0, 150}, {5, 70}});
  d.pair(kLabelZ, "最外层锚筋中心线之间距离 z/mm", kZ, ControlKind::Integer);
  // The bent-bar diameter list shares the place of z: a module shows one of the two.
  d.add(kBentDiameter, ControlKind::Menu, "", 340, 70, 70, 12);
  d.cells({{0, 60}, {5, 40}, {5, 45}, {0, 70}});
  d.pair(1030, "层数", kLayers, ControlKind::Spin).pair(1004, "直锚筋排数", kRows, ControlKind::Spin);
  d.cells({{0, 130}, {25, 70}});
  d.pair(kLabelM, "弯矩值 M/kN·m", kM, ControlKind::Real, "0.00");
  d.pair(kLabelV, "剪力值 V/kN", kV, ControlKind::Real, "0.00");
  d.pair(kLabelN, "压力N(kN,负为拉)", kN, ControlKind::Real, "0.00");
  d.end_frame();

  // The result line, the buttons in a row set apart under it.
  d.frame(1009, "输出信息", 5, 166, 410, 60).rows(12, 14).cells({{0, 400, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.gap(8).cells({{0, 90, 14}, {10, 90, 14}, {10, 90, 14}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(kReport, ControlKind::Report, "等待计算", 5, 234, 410, 132);

  d.control(kThick).lo = 0;
  d.control(kThick).hi = 100;
  d.control(kZ).lo = 0;
  d.control(kZ).hi = 1000;
  d.control(kLayers).lo = 2;
  d.control(kLayers).hi = 5;
  d.control(kRows).lo = 2;
  d.control(kRows).hi = 4;
  for (int id : {kM, kV}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = 10000.0;
    d.control(id).format = "(f7.2)";
  }
  d.control(kN).lo = -10000.0;
  d.control(kN).hi = 10000.0;
  d.control(kN).format = "(f7.2)";
  return d.build();
}

// ------------------------------------------------------------------ the diameter list

namespace {
constexpr int kAnchorDiameters[10] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28};
}

void GTCOMBMJ(int field, std::string_view /*list*/, int& d) {
  int position = 0;
  WDialogGetMenu(field, position);
  d = position >= 1 && position <= 10 ? kAnchorDiameters[position - 1] : 8;
}

void STCOMBMJ(int d, int field, std::string_view list) {
  int position = 1;
  for (int k = 0; k < 10; ++k) {
    if (kAnchorDiameters[k] == d) position = k + 1;
  }
  WDialogPutMenu(field, list, 3, 10, position);
}

// ------------------------------------------------------------------ dialog routine

namespace {

std::string data_file(int module) {
  char name[16];
  std::snprintf(name, sizeof name, "zoq-%04d.TXT", module);
  return name;
}

bool blank(int field) {
  std::string text;
  WDialogGetString(field, text);
  return text.find_first_not_of(' ') == std::string::npos;
}

// The count of bent bars that the pictures take: 1003 holds 2 or 3, 1004 0, 2 or 3.
int drawn_count(int module, int k) {
  if (module == 1003) return k < 2 ? 2 : (k > 3 ? 3 : k);
  return k < 2 ? 0 : (k > 3 ? 3 : k);
}

void preview(int module, const EmbVars& v) {
  IGrSelect(3, dlg::kPreview);
  if (module == 1002) {
    FIGEMBED(v.LAYERS, v.ROWS, v.M, v.V, v.N);
  } else {
    FIGEMBEB(module, v.LAYERS, drawn_count(module, v.K), v.M, v.V, v.N);
  }
}

// A force read back: a blank field reads -999; the book prints V and N in r7.2.
void check_force(int field, const char* name, float value, bool negative_allowed, int& ierr) {
  if (blank(field)) {
    message_box(std::string(name) + "不能空白，无此内力时输入 0 ！", "错误！");
    ++ierr;
  } else if (!negative_allowed && value < 0.0f) {
    message_box(std::string(name) + "不能小于 0 ！", "错误！");
    ++ierr;
  } else if (!fits(7, 2, value)) {
    message_box(std::string("输入的") + name + "值太大！", "错误！");
    ++ierr;
  }
}

void bent_count_checks(int module, int k, int& ierr) {
  if (module == 1003) {
    if (k < 2) {
      message_box("弯筋根数不能小于2！", "错误！");
      ++ierr;
    } else if (k > 3) {
      message_box("弯筋根数不能大于3！", "错误！");
      ++ierr;
    }
    return;
  }
  if (k < 0) {
    message_box("弯筋根数不能小于0！", "错误！");
    ++ierr;
  } else if (k == 1) {
    message_box("弯筋根数不能是1！", "错误！");
    ++ierr;
  } else if (k > 3) {
    message_box("弯筋根数不能大于3！", "错误！");
    ++ierr;
  }
}

// The fields of 1002 (plate and straight bars) or of 1003 and 1004 (with bent bars), in
// the order they are read back, at their places in the record of the input data file.
FieldTable<EmbVars> make_fields122(int module) {
  using namespace dlg122;
  using V = EmbVars;
  const bool plate = module == 1002;
  const int w = plate ? 6 : 5;  // the integers of the file: I6 (1002), I5
  const Choice<int> diameters{STCOMBMJ, GTCOMBMJ, kAnchorDiameterList, 3, 10, 1};
  FieldTable<V> t(data_file(module));
  // The forces are calculated as the input data file keeps them (F8.2), so that the
  // dialog opened again gives the same result.
  t.calculated_as_kept();
  t.grade(kDiameter, &V::D, I_(w), "D", diameters).at(1, plate ? 3 : 2);
  t.grade(kConcrete, &V::ICC, I_(w), "ICC", concrete_grades()).at(1, 0);
  t.informs([](const V& v) { note_concrete_grade(v.ICC); });
  t.grade(kSteel, &V::ISS, I_(w), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 1);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kSteel}, [](V& v, int& ierr) { ierr += concrete_for_bars_accepted(v.ICC, v.ISS) ? 0 : 1; });
  t.integer(kLayers, &V::LAYERS, I_(w), "LAYERS").at(1, plate ? 5 : 4).preset(2);
  t.integer(kRows, &V::ROWS, I_(w), "ROWS").at(1, plate ? 6 : 5).preset(2);
  // Mended: outside the method: the layers and rows of the dialog's spin boxes (2 to 5,
  // 2 to 4) are those that the layer factor αr of 9.7.2 and the pictures know; outside
  // them the bar counts have no meaning.
  t.check({kLayers}, [](V& v, int& ierr) {
    if (v.LAYERS < 2 || v.LAYERS > 5) {
      message_box("锚筋层数应为2～5层！", "错误！");
      ++ierr;
    }
  });
  if (plate) {
    t.check({kRows}, [](V& v, int& ierr) {
      if (v.ROWS < 2 || v.ROWS > 4) {
        message_box("直锚筋排数应为2～4排！", "错误！");
        ++ierr;
      }
    });
  }
  if (plate) {
    t.integer(kZ, &V::Z, I_(6), "Z").at(1, 4).preset(100);
    t.at_least(50, "外锚筋距离不能小于50mm！").at_most(9999, "外锚筋距离不能大于9999mm！");
    t.integer(kThick, &V::T, I_(6), "T").at(1, 2).preset(10);
    // Mended: asterisks: t is written in i2.
    t.at_least(1, "锚板层厚度不能小于1！").at_most(99, "锚板厚度不能大于99mm！");
    // Mended: blank fields (read as -999) were taken as values.
    // Mended: a force or moment that the input data file keeps as 0 while it is not 0 is
    // refused; it was calculated as typed and came back as 0 on reopening.
    t.real(kV, &V::V, F_(8, 2), "V", "").at(1, 7).preset(0.0);
    t.refused_unless_kept("剪力值V应为 0 或不小于 0.01 kN！");
    t.check({kV}, [](V& v, int& ierr) { check_force(kV, "剪力值V", v.V, false, ierr); });
    t.real(kN, &V::N, F_(8, 2), "N", "").at(1, 8).preset(0.0);
    t.refused_unless_kept("轴力N应为 0 或其绝对值不小于 0.01 kN！");
    t.check({kN}, [](V& v, int& ierr) { check_force(kN, "轴力N", v.N, true, ierr); });
    t.real(kM, &V::M, F_(8, 2), "M", "").at(1, 9).preset(0.0);
    t.refused_unless_kept("弯矩值M应为 0 或不小于 0.01 kN·m！");
    t.check({kM}, [](V& v, int& ierr) { check_force(kM, "弯矩值M", v.M, false, ierr); });
    t.note(" 这是ZOQmembed屏幕交互输入形成的输入数据文件");
    return t.without_name_lines();
  }
  // The file keeps the bent-bar diameter in 1003 too, where no field asks for it: its
  // hidden list is filled neither from the file nor on a first entry.
  //
  // Mended: a first entry (no file, or an empty one) filled the hidden list with its first
  // diameter, 8, while the press wrote the diameter the module holds, 0, and the dialog
  // opened again over that file showed none.
  t.grade(kBentDiameter, &V::DB, I_(5), "DB", diameters).at(1, 3);
  if (module == 1003) t.fills({}).otherwise({}).reads([](V&) {});
  if (module == 1003) {
    t.real(kV, &V::V, F_(8, 2), "V", "").at(1, 7).preset(0.0);
    t.refused_unless_kept("剪力值V应为 0 或不小于 0.01 kN！");
    t.check({kV}, [](V& v, int& ierr) { check_force(kV, "剪力值V", v.V, false, ierr); });
  }
  // Mended: a count of the file that the press refuses was shown as the count the
  // pictures take and calculated without a word (1004 with 9999 saved: 3 bent bars, Vu
  // 79.98 kN for the 51.30 of the saved case), while the count typed is refused. 1003
  // names it as its preview names a count typed, and shows the 2 or 3 that the preview
  // puts back; 1004 shows it as saved, and the press refuses it as it refuses one typed.
  t.integer(kThick, &V::K, I_(5), "K").at(1, 6).preset(3);
  if (module == 1003) {
    t.fills([](const V& v) { WDialogPutInteger(kThick, drawn_count(1003, v.K)); })
        .file_at_least(2, "弯筋根数不能小于2！", "错误！")
        .file_at_most(3, "弯筋根数不能大于3！", "错误！");
  }
  t.check({kThick}, [module](V& v, int& ierr) { bent_count_checks(module, v.K, ierr); });
  if (module == 1004) {
    // 1004 takes no shear; the field shows 0 until a file is read.
    t.real(kV, &V::V, F_(8, 2), "V", "").at(1, 7).preset(0.0).fills({}).reads([](V& v) { v.V = 0.0f; });
  }
  t.note(" 这是ZOQmembeb/c屏幕交互输入形成的输入数据文件");
  return t.without_name_lines();
}

const FieldTable<EmbVars>& fields122(int module) {
  static const FieldTable<EmbVars> plate = make_fields122(1002);
  static const FieldTable<EmbVars> bent = make_fields122(1003);
  static const FieldTable<EmbVars> bent_only = make_fields122(1004);
  if (module == 1002) return plate;
  return module == 1003 ? bent : bent_only;
}

}  // namespace

void GPDLGEMB(DialogContext& c, EmbVars& v) {
  if (c.module == 1003) v.K = 3;
  if (c.module == 1004) WDialogPutString(dlg122::kLabelV, " ");
  const bool from_file = fields122(c.module).open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (!from_file) {
      // No file, an empty one, or one that cannot be read: the defaults, no preview.
      v.ROWS = 2;
      return;
    }
    if (c.module != 1002) v.K = drawn_count(c.module, v.K);
    preview(c.module, v);
    return;
  }
  fields122(c.module).read_back(c, v);
  WDialogSelect(122);
  preview(c.module, v);
}

// ------------------------------------------------------------------ calculations

// Mended: t/d of a plate of 99 mm, 0.4Nz of the widest z and the areas of the largest
// moments printed asterisks; every value of the lines is written by `widened` (its Fw.d
// where it fits, whole in a wider field otherwise).

namespace {

// fy of anchor bars, never above 300 N/mm² (9.7.2).
float anchor_strength(int grade) {
  if (grade <= 235) return 210.0f;
  if (grade == 300) return 270.0f;
  return 300.0f;
}

// αr of the layers of anchor bars (9.7.2).
float layer_factor(int layers) {
  if (layers == 3) return 0.90f;
  if (layers == 4) return 0.85f;
  if (layers == 5) return 0.80f;
  return 1.0f;
}

// αv of formula 9.7.2-5 with its lines, at most 0.7.
float shear_factor(int d, float fc, float fy, bool bent) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float av = (4.0f - 0.08f * real(d)) * std::sqrt(fc / fy);
  if (bent) {
    book << R"(按混凝土规范式(9.7.2-5),\ $\alpha_v=(4.0-0.08d)\sqrt{\frac{f_c}{f_y}}=(4.0-0.08\times)" << I(2, d)
         << R"()\sqrt{\frac{)" << widened(4, 1, fc) << "}{" << widened(4, 0, fy) << "}}=" << widened(5, 3, av) << R"($\\[9pt])" << endl;
    report << " 按混凝土规范式(9.7.2-5)" << endl;
    report << " αv=(4-0.08d)√(fc/fy)=(4-0.08×" << I(2, d) << ")√(" << widened(4, 1, fc) << "/" << widened(4, 0, fy)
           << ")=" << widened(5, 3, av) << endl;
  } else {
    report << " αv=(4.0-0.08d)√{Fc/Fy}=(4.0-0.08×" << I(2, d) << ")√{" << widened(4, 1, fc) << "/" << widened(4, 0, fy)
           << "}=" << widened(5, 3, av) << endl;
    book << R"(按混凝土规范式(9.7.2-5),\ $\alpha_v=(4.0-0.08d)\sqrt{\frac{f_c}{f_y}}=(4.0-0.08\times)" << I(2, d)
         << R"()\sqrt{\frac{)" << widened(4, 1, fc) << "}{" << widened(4, 0, fy) << "}}=" << widened(5, 3, av) << R"($\\[9pt])" << endl;
  }
  if (av > 0.7f) {
    report << " 取αv=0.7" << endl;
    book << R"(取$\alpha_v=0.7$\\[9pt])" << endl;
    av = 0.7f;
  }
  return av;
}

// A rule of 9.7.1 or 9.7.4 not met: its text for a result line that says it alone, and
// a shorter one for a line that says it beside others.
// `spacing_rule`: a rule of 9.7.4, whose short texts the result line may say together.
struct Unmet {
  std::string alone, beside;
  bool spacing_rule = false;
};

// The rules of GB 50010 9.7.1 and 9.7.4 on the straight anchor bars of every embedded part,
// with their lines in both files; each rule not met goes to `unmet`.
void straight_bar_rules(const EmbVars& v, std::vector<Unmet>& unmet) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // 9.7.1: the anchor bars of grade 400 (HRB400) or 300 (HPB300) (应采用).
  if (v.ISS != 300 && v.ISS != 400) {
    book << "锚筋强度等级" << I(3, v.ISS) << R"(MPa,\ 不满足规范第9.7.1条受力预埋件的锚筋应采用HRB400或HPB300钢筋的要求！\\[9pt])"
         << endl;
    report << " 锚筋" << I(3, v.ISS) << "MPa, 不满足第9.7.1条锚筋应采用HRB400或HPB300钢筋的要求！" << endl;
    unmet.push_back({"锚筋应采用HRB400或HPB300,不满足第9.7.1条", "锚筋级别不满足第9.7.1条", false});
  }
  // 9.7.4: straight anchor bars not above 25 mm across, in at most four layers (不宜).
  if (v.D > 25) {
    book << "锚筋直径$d=" << I(2, v.D) << R"(mm>25mm$，不满足规范第9.7.4条受力直锚筋直径不宜大于25mm的要求！\\[9pt])" << endl;
    report << " 锚筋直径d=" << I(2, v.D) << "mm>25mm, 不满足第9.7.4条受力直锚筋直径不宜大于25mm的要求！" << endl;
    unmet.push_back({Line() << "锚筋直径" << I(2, v.D) << "mm>25mm,不满足第9.7.4条", "d>25", true});
  }
  if (v.LAYERS > 4) {
    book << "锚筋层数" << I(2, v.LAYERS) << R"(>4，不满足规范第9.7.4条直锚筋不宜多于4排的要求！\\[9pt])" << endl;
    report << " 锚筋层数" << I(2, v.LAYERS) << ">4, 不满足第9.7.4条直锚筋不宜多于4排的要求！" << endl;
    unmet.push_back({Line() << "锚筋" << widened(1, v.LAYERS) << "层多于4排,不满足第9.7.4条", "层数>4", true});
  }
}

// The result line of a part with a verdict of not met: `head` and each verdict beside
// it, the rules of 9.7.4 in one item ("层距,d>25不满足第9.7.4条"), then 9.7.1's grade; a
// rule not met alone in its own words. None where `beside` holds one verdict and no rule
// is unmet, or nothing is not met.
std::optional<std::string> verdicts_line(const std::string& head, std::vector<std::string> beside,
                                         const std::vector<Unmet>& unmet) {
  std::string spacing_items, grade;
  for (const Unmet& u : unmet) {
    if (u.spacing_rule) {
      spacing_items += (spacing_items.empty() ? "" : ",") + u.beside;
    } else {
      grade = u.beside;
    }
  }
  const auto joined = [&](const std::vector<std::string>& items) {
    std::string line = head;
    for (const std::string& item : items) line += ";" + item;
    return line;
  };
  std::vector<std::string> all = beside;
  if (!spacing_items.empty()) all.push_back(spacing_items + "不满足第9.7.4条");
  if (!grade.empty()) all.push_back(grade);
  if (unmet.size() == 1 && beside.empty()) return head + ";" + unmet.front().alone;
  if (all.size() < 2 && unmet.size() < 2) return std::nullopt;
  std::string text = joined(all);
  // Every verdict within the line's 95 bytes: where they would run over, the grade and
  // the rules of 9.7.4 share one item.
  if (to_gbk(text).size() > 95 && !grade.empty() && !spacing_items.empty()) {
    beside.push_back("级别," + spacing_items + "不满足第9.7.1,9.7.4条");
    text = joined(beside);
  }
  return text;
}

// The area of the straight anchor bars (9.7.2) for the load case of 1002.
class Straight1002 {
 public:
  explicit Straight1002(const EmbVars& v) : v_(v), report_(brief_report()), book_(calc_book()) {}
  void run();

 private:
  float no_axial_force();
  float tension();
  float compression();
  void compression_cap(float fc);
  std::vector<Unmet> detailing(bool axial, bool compressed);
  void along_the_shear(float s, std::vector<Unmet>& unmet);

  const EmbVars& v_;
  Unit& report_;
  Unit& book_;
  float fy_ = 0, ar_ = 0, ab_ = 0, av_ = 0.7f;
  float fv_ = 0, fn_ = 0, z_ = 0;
  bool v_present_ = false, m_present_ = false;
};

float Straight1002::no_axial_force() {
  const float m = v_.M;
  const float t_v = fv_ / (ar_ * av_ * fy_);
  const float t_m13 = m * 1.0e6f / (1.3f * ar_ * ab_ * fy_ * z_);
  const float t_m04 = m * 1.0e6f / (0.4f * ar_ * ab_ * fy_ * z_);
  auto eq2 = [&](bool with_v) {
    report_ << " 按规范式(9.7.2-2)" << endl;
    report_ << " As=M/(0.4αrαbFy×z)=" << widened(7, 2, m) << "×10^6/(0.4×" << widened(4, 2, ar_) << "×" << widened(5, 3, ab_) << "×"
            << widened(4, 0, fy_) << "×" << I(4, v_.Z) << ")=" << widened(8, 1, t_m04) << "mm^2" << endl;
    if (with_v) {
      book_ << R"(按规范式(9.7.2-2),\\[9pt])" << endl;
      book_ << R"($A_s\geq\frac{M}{0.4\alpha_r\alpha_bf_yz}$\\[9pt])" << endl;
      book_ << R"(\indent$=\frac{)" << widened(7, 2, m) << R"(\times10^6}{0.4\times)" << widened(4, 2, ar_) << R"(\times)"
            << widened(5, 3, ab_) << R"(\times)" << widened(4, 0, fy_) << R"(\times)" << I(4, v_.Z) << "}=" << widened(8, 1, t_m04)
            << R"(mm^2$\\[9pt])" << endl;
    } else {
      book_ << R"(按规范式(9.7.2-2),\ \\[9pt])" << endl;
      book_ << R"($A_s\geq\frac{M}{0.4\alpha_r\alpha_bf_yz}=\frac{)" << widened(7, 2, m) << R"(\times10^6}{0.4\times)"
            << widened(4, 2, ar_) << R"(\times)" << widened(5, 3, ab_) << R"(\times)" << widened(4, 0, fy_) << R"(\times)" << I(4, v_.Z)
            << "}=" << widened(8, 1, t_m04) << R"(mm^2$\\[9pt])" << endl;
    }
    return t_m04;
  };
  if (v_present_ && !m_present_) {
    report_ << " 按规范式(9.7.2-1)" << endl;
    report_ << " As=V/(αrαvFy)=" << widened(8, 0, fv_) << "/(" << widened(4, 2, ar_) << "×" << widened(5, 3, av_) << "×" << widened(4, 0, fy_)
            << ")=" << widened(8, 1, t_v) << "mm^2" << endl;
    book_ << R"(按规范式(9.7.2-1),\ $A_s=\frac{V}{\alpha_r\alpha_vf_y}=\frac{)" << widened(8, 0, fv_) << "}{" << widened(4, 2, ar_)
          << R"(\times)" << widened(5, 3, av_) << R"(\times)" << widened(4, 0, fy_) << "}=" << widened(8, 1, t_v) << R"(mm^2$\\[9pt])"
          << endl;
    return t_v;
  }
  if (!v_present_ && m_present_) return eq2(false);
  if (v_present_ && m_present_) {
    const float as1 = t_v + t_m13;
    report_ << " 按规范式(9.7.2-1)" << endl;
    report_ << " As=V/(αrαvFy)+M/(1.3αrαbFy×z)" << endl;
    report_ << " =" << widened(8, 0, fv_) << "/(" << widened(4, 2, ar_) << "×" << widened(5, 3, av_) << "×" << widened(4, 0, fy_) << ")+"
            << widened(7, 2, m) << "×10^6/(1.3×" << widened(4, 2, ar_) << "×" << widened(5, 3, ab_) << "×" << widened(4, 0, fy_) << "×"
            << I(4, v_.Z) << ")=" << widened(8, 1, as1) << "mm^2" << endl;
    book_ << R"(按规范式(9.7.2-1),\\[9pt])" << endl;
    book_ << R"($A_s\geq\frac{V}{\alpha_r\alpha_vf_y}+\frac{M}{1.3\alpha_r\alpha_bf_yz}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(8, 0, fv_) << "}{" << widened(5, 3, ar_) << R"(\times)" << widened(5, 3, av_) << R"(\times)"
          << widened(4, 0, fy_) << R"(}+\frac{)" << widened(7, 2, m) << R"(\times10^6}{1.3\times)" << widened(4, 2, ar_) << R"(\times)"
          << widened(5, 3, ab_) << R"(\times)" << widened(4, 0, fy_) << R"(\times)" << I(4, v_.Z) << R"(}$\\[9pt])" << endl;
    book_ << R"(\indent$=)" << widened(8, 1, t_v) << "+" << widened(8, 1, t_m13) << "=" << widened(8, 1, as1) << R"(mm^2$\\[9pt])" << endl;
    return std::max(as1, eq2(true));
  }
  return 0.0f;
}

float Straight1002::tension() {
  const float m = v_.M;
  const float t_v = v_present_ ? fv_ / (ar_ * av_ * fy_) : 0.0f;
  const float t_n = fn_ / (0.8f * ab_ * fy_);
  const float t_m13 = m_present_ ? m * 1.0e6f / (1.3f * ar_ * ab_ * fy_ * z_) : 0.0f;
  const float t_m04 = m_present_ ? m * 1.0e6f / (0.4f * ar_ * ab_ * fy_ * z_) : 0.0f;
  const float as1 = t_v + t_n + t_m13;
  const float as2 = t_n + t_m04;
  auto eq2 = [&] {
    report_ << " 按规范式(9.7.2-2)" << endl;
    report_ << " As=N/(0.8×αb×Fy)+M/(0.4αrαbFy×z)" << endl;
    report_ << " =" << widened(8, 0, fn_) << "/(0.8×" << widened(5, 3, ab_) << "×" << widened(4, 0, fy_) << ")+" << widened(7, 2, m)
            << "×10^6/(0.4×" << widened(4, 2, ar_) << "×" << widened(5, 3, ab_) << "×" << widened(4, 0, fy_) << "×" << I(4, v_.Z) << ")"
            << endl;
    report_ << " =" << widened(8, 1, t_n) << "+" << widened(8, 1, t_m04) << "=" << widened(8, 1, as2) << "mm^2" << endl;
    book_ << R"(按规范式(9.7.2-2),\\[9pt])" << endl;
    book_ << R"($A_s\geq\frac{N}{0.8\alpha_bf_y}+\frac{M}{0.4\alpha_r\alpha_bf_yz}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(8, 0, fn_) << R"(}{0.8\times)" << widened(5, 3, ab_) << R"(\times)" << widened(4, 0, fy_)
          << R"(}+\frac{)" << widened(7, 2, m) << R"(\times10^6}{0.4\times)" << widened(4, 2, ar_) << R"(\times)" << widened(5, 3, ab_)
          << R"(\times)" << widened(4, 0, fy_) << R"(\times)" << I(4, v_.Z) << "}=" << widened(8, 1, as2) << R"(mm^2$\\[9pt])"
          << endl;
  };
  if (!v_present_ && !m_present_) {
    report_ << " 按规范式(9.7.2)" << endl;
    report_ << " As=N/(0.8×αb×Fy)=" << widened(8, 0, fn_) << "/(0.8×" << widened(5, 3, ab_) << "×" << widened(4, 0, fy_)
            << ")=" << widened(8, 1, as1) << "mm^2" << endl;
    book_ << R"(按规范式(9.7.2),\ $A_s=\frac{N}{0.8\alpha_bf_y}=\frac{)" << widened(8, 0, fn_) << R"(}{0.8\times)"
          << widened(5, 3, ab_) << R"(\times)" << widened(4, 0, fy_) << "}=" << widened(8, 1, as1) << R"(mm^2$\\[9pt])" << endl;
  } else if (v_present_ && !m_present_) {
    report_ << " 按规范式(9.7.2-1)" << endl;
    report_ << " As=N/(0.8×αb×Fy)+V/(αr×αv×Fy)" << endl;
    report_ << " =" << widened(8, 0, fn_) << "/(0.8×" << widened(5, 3, ab_) << "×" << widened(4, 0, fy_) << ")+" << widened(8, 0, fv_) << "/("
            << widened(4, 2, ar_) << "×" << widened(5, 3, av_) << "×" << widened(4, 0, fy_) << ")=" << widened(8, 1, as1) << "mm^2" << endl;
    book_ << R"(按规范式(9.7.2-1),\\[9pt])" << endl;
    book_ << R"($A_s=\frac{N}{0.8\alpha_bf_y}+\frac{V}{\alpha_r\alpha_vf_y}=\frac{)" << widened(8, 0, fn_) << R"(}{0.8\times)"
          << widened(5, 3, ab_) << R"(\times)" << widened(4, 0, fy_) << R"(}+\frac{)" << widened(8, 0, fv_) << "}{" << widened(4, 2, ar_)
          << R"(\times)" << widened(5, 3, av_) << R"(\times)" << widened(4, 0, fy_) << "}=" << widened(8, 1, as1) << R"(mm^2$\\[9pt])"
          << endl;
  } else if (!v_present_ && m_present_) {
    eq2();
  } else {
    report_ << " 按规范式(9.7.2-1)" << endl;
    report_ << " As=V/(αr×αv×Fy)+N/(0.8×αb×Fy)++M/(1.3αrαbFy×z)" << endl;
    report_ << " =" << widened(8, 0, fv_) << "/(" << widened(4, 2, ar_) << "×" << widened(5, 3, av_) << "×" << widened(4, 0, fy_) << ")+"
            << widened(8, 0, fn_) << "/(0.8×" << widened(5, 3, ab_) << "×" << widened(4, 0, fy_) << ")" << endl;
    report_ << " +" << widened(7, 2, m) << "×10^6/(1.3×" << widened(4, 2, ar_) << "×" << widened(5, 3, ab_) << "×" << widened(4, 0, fy_) << "×"
            << I(4, v_.Z) << ")=" << widened(8, 1, as1) << "mm^2" << endl;
    book_ << R"(按规范式(9.7.2-1),\\[9pt])" << endl;
    book_ << R"($A_s\geq\frac{V}{\alpha_r\alpha_vf_y}+\frac{N}{0.8\alpha_bf_y}+\frac{M}{1.3\alpha_r\alpha_bf_yz}$\\[9pt])"
          << endl;
    book_ << R"(\indent$=\frac{)" << widened(8, 0, fv_) << "}{" << widened(5, 3, ar_) << R"(\times)" << widened(5, 3, av_) << R"(\times)"
          << widened(4, 0, fy_) << R"(}+\frac{)" << widened(8, 0, fn_) << R"(}{0.8\times)" << widened(5, 3, ab_) << R"(\times)"
          << widened(4, 0, fy_) << R"(}+\frac{)" << widened(7, 2, m) << R"(\times10^6}{1.3\times)" << widened(4, 2, ar_) << R"(\times)"
          << widened(5, 3, ab_) << R"(\times)" << widened(4, 0, fy_) << R"(\times)" << I(4, v_.Z) << R"(}$\\[9pt])" << endl;
    book_ << R"(\indent$=)" << widened(8, 1, as1) << R"(mm^2$\\[9pt])" << endl;
    eq2();
  }
  return std::max(as1, as2);
}

// Mended (GB 50010 9.7.2: the normal compression N not above 0.5 fc A, A the area of the
// plate): the whole N was credited, however large. The dialog asks no plate size; A is
// that of the least plate around the bars (9.7.4: bar centres at least 2d and 20 mm from
// its edges, rows at least 3d and 45 mm apart), the smallest that any plate can have.
void Straight1002::compression_cap(float fc) {
  const float d = real(v_.D);
  const float edge = std::max(2.0f * d, 20.0f);
  const float along = z_ + 2.0f * edge;
  const float across = real(v_.ROWS - 1) * std::max(3.0f * d, 45.0f) + 2.0f * edge;
  const float cap = 0.5f * fc * along * across;
  if (fn_ <= cap) return;
  report_ << " 锚板最小面积A=" << widened(6, 0, along) << "×" << widened(5, 0, across) << "=" << widened(9, 0, along * across)
          << "mm^2; N=" << widened(9, 0, fn_) << "N>0.5FcA=" << widened(9, 0, cap) << "N, 取N=0.5FcA" << endl;
  book_ << R"(锚筋中心至锚板边不小于2d和20mm、锚筋排距不小于3d和45mm的最小锚板面积$A=)" << widened(6, 0, along) << R"(\times)"
        << widened(5, 0, across) << "=" << widened(9, 0, along * across) << R"(mm^2$\\[9pt])" << endl;
  book_ << "$N=" << widened(9, 0, fn_) << R"(N>0.5f_cA=0.5\times)" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, along * across) << "="
        << widened(9, 0, cap) << R"(N$,\ 取$N=0.5f_cA$\\[9pt])" << endl;
  fn_ = cap;
}

float Straight1002::compression() {
  const float m6 = v_.M * 1.0e6f;
  const float p = 0.4f * fn_ * z_;
  float mr = m6 - p;
  if (mr < 0.0f) {
    // 0.4 N z of more than eight digits, as its printed numbers give it.
    const Field p_f = widened_exact(9, 0, p, 0.4 * shown(9, 0, fn_) * v_.Z);
    report_ << " M=" << widened(7, 2, v_.M) << "×10^6N·mm<0.4Nz=0.4×" << widened(9, 0, fn_) << "×" << I(4, v_.Z) << "=" << p_f
            << "N·mm" << endl;
    report_ << " 取M-0.4Nz=0" << endl;
    book_ << "$M=" << widened(7, 2, v_.M) << R"(\times10^6N\bullet mm<0.4Nz=0.4\times)" << widened(9, 0, fn_) << R"(\times)"
          << I(4, v_.Z) << "=" << p_f << R"(N\bullet mm$\\[9pt])" << endl;
    book_ << R"(取$M-0.4Nz=0$\\[9pt])" << endl;
    mr = 0.0f;
  }
  const float t3v = (fv_ - 0.3f * fn_) / (ar_ * av_ * fy_);
  const float t3m = mr / (1.3f * ar_ * ab_ * fy_ * z_);
  const float as3 = t3v + t3m;
  const float lever = 0.4f * ar_ * ab_ * fy_ * z_;
  const float as4 = mr / lever;
  if (v_present_ && m6 >= p) {
    report_ << " 按规范式(9.7.2-3)" << endl;
    report_ << " As=(V-0.3N)/(αrαvFy)+(M-0.4Nz)/(1.3αrαbFy×z)" << endl;
    report_ << " =(" << widened(8, 0, fv_) << "-0.3×" << widened(8, 0, fn_) << ")/(" << widened(5, 3, ar_) << "×" << widened(5, 3, av_) << "×"
            << widened(4, 0, fy_) << ")" << endl;
    report_ << " +(" << widened(7, 2, v_.M) << "×10^6-0.4×" << widened(8, 0, fn_) << "×" << I(4, v_.Z) << ")/(1.3×" << widened(4, 2, ar_)
            << "×" << widened(5, 3, ab_) << "×" << widened(4, 0, fy_) << "×" << I(4, v_.Z) << ")" << endl;
    report_ << " =" << widened(8, 1, t3v) << "+" << widened(8, 1, t3m) << "=" << widened(8, 1, as3) << "mm^2" << endl;
    book_ << R"(按规范式(9.7.2-3),\\[9pt])" << endl;
    book_ << R"($A_s\geq\frac{V-0.3N}{\alpha_r\alpha_vf_y}+\frac{M-0.4Nz}{1.3\alpha_r\alpha_bf_yz}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(8, 0, fv_) << R"(-0.3\times)" << widened(8, 0, fn_) << "}{" << widened(5, 3, ar_)
          << R"(\times)" << widened(5, 3, av_) << R"(\times)" << widened(4, 0, fy_) << R"(}+\frac{)" << widened(7, 2, v_.M)
          << R"(\times10^6-0.4\times)" << widened(8, 0, fn_) << R"(\times)" << I(4, v_.Z) << R"(}{1.3\times)" << widened(4, 2, ar_)
          << R"(\times)" << widened(5, 3, ab_) << R"(\times)" << widened(4, 0, fy_) << R"(\times)" << I(4, v_.Z) << R"(}$\\[9pt])"
          << endl;
    book_ << R"(\indent$=)" << widened(8, 1, t3v) << "+" << widened(8, 1, t3m) << "=" << widened(8, 1, as3) << R"(mm^2$\\[9pt])" << endl;
    // Mended: the brief report gave the line of (9.7.2-3) alone and then the larger value
    // of (9.7.2-4) as its result, which no line of it gave; it prints both, as the book.
    report_ << " 按规范式(9.7.2-4)" << endl;
    report_ << " As=(M-0.4Nz)/(0.4αrαbFy×z)" << endl;
    report_ << " =(" << widened(7, 2, v_.M) << "×10^6-0.4×" << widened(8, 0, fn_) << "×" << I(4, v_.Z) << ")/(0.4×"
            << widened(4, 2, ar_) << "×" << widened(5, 3, ab_) << "×" << widened(4, 0, fy_) << "×" << I(4, v_.Z)
            << ")=" << widened(8, 1, as4) << "mm^2" << endl;
    book_ << R"(按规范式(9.7.2-4);\\[9pt])" << endl;
    book_ << R"($A_s\geq\frac{M-0.4Nz}{0.4\alpha_r\alpha_bf_yz}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(7, 2, v_.M) << R"(\times10^6-0.4\times)" << widened(8, 0, fn_) << R"(\times)"
          << I(4, v_.Z) << R"(}{0.4\times)" << widened(4, 2, ar_) << R"(\times)" << widened(5, 3, ab_) << R"(\times)" << widened(4, 0, fy_)
          << R"(\times)" << I(4, v_.Z) << "}=" << widened(8, 1, as4) << R"(mm^2$\\[9pt])" << endl;
    return std::max(as3, as4);
  }
  if (v_present_) {
    if (0.3f * fn_ >= fv_) {
      report_ << " V≤0.3N, As=0" << endl;
      book_ << R"(按规范式(9.7.2-3),\\[9pt])" << endl;
      book_ << R"($V\leq0.3N,\ A_s=0$\\[9pt])" << endl;
      return std::max(0.0f, as4);
    }
    report_ << " 按规范式(9.7.2-3)" << endl;
    report_ << " As=(V-0.3N)/(αrαvFy)" << endl;
    report_ << " =" << widened(8, 0, fv_) << "-0.3×" << widened(8, 0, fn_) << ")/(" << widened(4, 2, ar_) << "×" << widened(5, 3, av_) << "×"
            << widened(4, 0, fy_) << ")=" << widened(7, 1, as3) << "mm^2" << endl;
    book_ << R"(按规范式(9.7.2-3),\\[9pt])" << endl;
    book_ << R"($A_s\geq\frac{V-0.3N}{\alpha_r\alpha_vf_y}=\frac{)" << widened(8, 0, fv_) << R"(-0.3\times)" << widened(8, 0, fn_)
          << "}{" << widened(4, 2, ar_) << R"(\times)" << widened(5, 3, av_) << R"(\times)" << widened(4, 0, fy_) << "}=" << widened(7, 1, as3)
          << R"(mm^2$\\[9pt])" << endl;
    return std::max(as3, as4);
  }
  if (m6 > p) {
    report_ << " 按规范式(9.7.2-4)" << endl;
    report_ << " As=(M-0.4N×z)/(0.4αrαbFy×z)" << endl;
    report_ << " =" << widened(7, 2, v_.M) << "×10^6-0.4×" << widened(8, 0, fn_) << "×" << I(4, v_.Z) << ")/(0.4×" << widened(4, 2, ar_)
            << "×" << widened(5, 3, ab_) << "×" << widened(4, 0, fy_) << "×" << I(4, v_.Z) << ")=(" << widened(7, 2, v_.M) << "×10^6-"
            << widened(12, 0, p) << ")/(" << widened(9, 1, lever) << ")=" << widened(8, 1, as4) << "mm^2" << endl;
    book_ << R"(按规范式(9.7.2-4):\\[9pt])" << endl;
    book_ << R"($A_s\geq\frac{M-0.4Nz}{0.4\alpha_r\alpha_bf_yz}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(7, 2, v_.M) << R"(\times10^6-0.4\times)" << widened(8, 0, fn_) << R"(\times)"
          << I(4, v_.Z) << R"(}{0.4\times)" << widened(4, 2, ar_) << R"(\times)" << widened(5, 3, ab_) << R"(\times)" << widened(4, 0, fy_)
          << R"(\times)" << I(4, v_.Z) << R"(}=\frac{)" << widened(7, 2, v_.M) << R"(\times10^6-)" << widened(12, 0, p) << "}{"
          << widened(9, 1, lever) << R"(}$\\[9pt])" << endl;
    book_ << R"(\indent$=)" << widened(8, 1, as4) << R"(mm^2$\\[9pt])" << endl;
  }
  return std::max(0.0f, as4);
}

// The rules of GB 50010 9.7.1 and 9.7.4 on the anchor bars and the plate that the inputs
// reach, with their lines in both files; each rule that the part does not meet, for the
// result line. The layers stand z/(n - 1) apart, as αr takes them (evenly spaced); the
// spacing of the rows is no input (the least plate of compression_cap takes it at 3d and
// 45 mm).
// Mended: bars 20 mm apart (d 20, four layers, z 60) were passed as "满足要求".
std::vector<Unmet> Straight1002::detailing(bool axial, bool compressed) {
  std::vector<Unmet> unmet;
  const int gaps = v_.LAYERS - 1;
  const float s = z_ / real(gaps);
  const int least = std::max(3 * v_.D, 45);
  // 9.7.4: b, b1 of a part in tension or bending, and b of a part in shear, not less
  // than 3d and 45 mm (不应小于).
  book_ << R"(锚筋层距$s=\frac{z}{n-1}=\frac{)" << I(4, v_.Z) << "}{" << I(1, gaps) << "}=" << widened(6, 1, s);
  if (s >= real(least)) {
    book_ << R"(\geq\max(3d,45)=)" << I(3, least) << R"(mm$,\ 满足规范第9.7.4条的要求\\[9pt])" << endl;
    report_ << " 锚筋层距s=z/(n-1)=" << I(4, v_.Z) << "/" << I(1, gaps) << "=" << widened(6, 1, s) << "mm≥max(3d,45)="
            << I(3, least) << "mm" << endl;
  } else {
    book_ << R"(<\max(3d,45)=)" << I(3, least)
          << R"(mm$,\ 不满足规范第9.7.4条锚筋间距不应小于3d和45mm的要求！\\[9pt])" << endl;
    report_ << " 锚筋层距s=z/(n-1)=" << I(4, v_.Z) << "/" << I(1, gaps) << "=" << widened(6, 1, s) << "mm<max(3d,45)="
            << I(3, least) << "mm, 不满足第9.7.4条锚筋间距要求！" << endl;
    unmet.push_back({Line() << "锚筋层距" << widened(5, 1, s) << "mm<" << I(3, least) << "mm,不满足第9.7.4条", "层距", true});
  }
  if (v_present_) {
    // 9.7.4: the spacings b and b1 of a part in shear not above 300 mm (不应大于).
    if (s > 300.0f) {
      book_ << "受剪预埋件锚筋层距$s=" << widened(6, 1, s) << R"(mm>300mm$,\ 不满足规范第9.7.4条锚筋间距不应大于300mm的要求！\\[9pt])"
            << endl;
      report_ << " 受剪预埋件锚筋层距s=" << widened(6, 1, s) << "mm>300mm, 不满足第9.7.4条锚筋间距要求！" << endl;
      unmet.push_back({Line() << "锚筋层距" << widened(5, 1, s) << "mm>300mm,不满足第9.7.4条", "层距", true});
    }
    along_the_shear(s, unmet);
  }
  // Mended: bars of 28 mm, which the list offers, and five layers were reminded in the
  // book alone beside "满足要求"; each is said not met in both files and the result.
  straight_bar_rules(v_, unmet);
  // 9.7.1: the plate of a part in tension or bending thicker than b/8 (尚宜大于), b the
  // spacing of the bars between which the plate bends: the layers' spacing here.
  if ((axial && !compressed) || m_present_) {
    if (real(v_.T) <= s / 8.0f) {
      book_ << "提示：锚板厚度$t=" << I(2, v_.T) << R"(mm\leq b/8=)" << widened(6, 1, s) << "/8=" << widened(5, 1, s / 8.0f)
            << R"(mm$，规范第9.7.1条受拉和受弯预埋件的锚板厚度尚宜大于$b/8$（$b$为锚筋的间距，取锚筋层距）\\[9pt])"
            << endl;
    }
  }
  return unmet;
}

// 9.7.4, a part in shear: the spacing b1 along the shear not less than 6d and 70 mm (不应
// 小于). V acts along z in the module's figure, so b1 is the layers' spacing. Mended: the
// layers were held to 3d and 45 mm alone (d 20, three layers over z 120 under V 100: 60 mm
// apart, "6根锚筋满足要求", where 6d is 120 mm). Where 3d already fails, the one verdict of
// the spacing names the larger need.
void Straight1002::along_the_shear(float s, std::vector<Unmet>& unmet) {
  const int least = std::max(6 * v_.D, 70);
  if (s >= real(least)) {
    book_ << R"(受剪预埋件沿剪力方向的锚筋层距$b_1=s=)" << widened(6, 1, s) << R"(\geq\max(6d,70)=)" << I(3, least)
          << R"(mm$,\ 满足规范第9.7.4条的要求\\[9pt])" << endl;
    report_ << " 沿剪力方向锚筋层距b1=s=" << widened(6, 1, s) << "mm≥max(6d,70)=" << I(3, least) << "mm" << endl;
  } else {
    book_ << R"(受剪预埋件沿剪力方向的锚筋层距$b_1=s=)" << widened(6, 1, s) << R"(<\max(6d,70)=)" << I(3, least)
          << R"(mm$,\ 不满足规范第9.7.4条受剪预埋件锚筋间距$b_1$不应小于6d和70mm的要求！\\[9pt])" << endl;
    report_ << " 沿剪力方向锚筋层距b1=s=" << widened(6, 1, s) << "mm<max(6d,70)=" << I(3, least)
            << "mm, 不满足第9.7.4条锚筋间距要求！" << endl;
    const Unmet along{Line() << "沿剪力方向锚筋层距" << widened(5, 1, s) << "mm<" << I(3, least) << "mm,不满足第9.7.4条", "层距",
                      true};
    if (!unmet.empty() && unmet.back().beside == "层距") {
      unmet.back() = along;
    } else {
      unmet.push_back(along);
    }
  }
  book_ << R"(提示：受剪预埋件锚筋至构件边缘的距离$c_1$尚不应小于6d和70mm，)"
        << R"($c$不应小于3d和45mm（规范第9.7.4条），本模块未输入，未验算\\[9pt])" << endl;
}

void Straight1002::run() {
  const float fc = GETFC(real(v_.ICC));
  fy_ = anchor_strength(v_.ISS);
  ar_ = layer_factor(v_.LAYERS);
  z_ = real(v_.Z);
  fv_ = 1000.0f * v_.V;
  fn_ = 1000.0f * std::fabs(v_.N);
  // Mended: one rule for a load that is present, |value| ≥ 0.01, and a compression,
  // N ≥ 0.01 (N = 0.01 counted as a tension, and αv was formed only above V = 0.01).
  v_present_ = std::fabs(v_.V) >= 0.01f;
  m_present_ = std::fabs(v_.M) >= 0.01f;
  const bool axial = std::fabs(v_.N) >= 0.01f;
  const bool compressed = v_.N >= 0.01f;
  report_ << " 锚筋排数=" << I(2, v_.ROWS) << ",锚筋层数=" << I(2, v_.LAYERS) << ",外层锚筋间距z=" << I(4, v_.Z) << "mm"
          << endl;
  report_ << " 锚筋直径d=" << I(2, v_.D) << "mm; 锚板厚t=" << I(2, v_.T) << "mm" << endl;
  report_ << " 混凝土C" << I(2, v_.ICC) << "; Fc=" << widened(4, 1, fc) << "N/mm^2;锚筋强度Fy=" << widened(4, 0, fy_) << " N/mm^2"
          << endl;
  report_ << " N=" << widened(12, 2, v_.N) << " kN负为拉力; V=" << widened(8, 2, v_.V) << " kN; M=" << widened(8, 2, v_.M) << " kN-m"
          << endl;
  TEXHEADR(1002, "zoq1002.pdf", "直锚筋预埋件设计");
  TEXFIGEMBED(v_.LAYERS, v_.ROWS, v_.M, v_.V, v_.N);
  book_ << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book_ << "混凝土C" << I(2, v_.ICC) << R"(,\ 钢筋)" << I(3, v_.ISS) << R"(MPa,\ 锚筋直径$d=)" << I(2, v_.D)
        << R"(mm$,\ 锚板厚$t=)" << I(2, v_.T) << R"(mm$,\ 锚筋排数=)" << I(2, v_.ROWS) << R"(\\[9pt])" << endl;
  book_ << "锚筋层数=" << I(2, v_.LAYERS) << R"(,\ $\alpha_r=)" << widened(4, 2, ar_) << R"($,\ 最外层锚筋间距离$z=)"
        << I(4, v_.Z) << R"(mm$,\ 剪力设计值$V=)" << widened(7, 2, v_.V) << R"(kN$\\[9pt])" << endl;
  book_ << "压力设计值（负为拉力）$N=" << widened(7, 2, v_.N) << R"(kN$,\ 弯矩设计值$M=)" << widened(12, 2, v_.M)
        << R"(kN\bullet m$\\[9pt])" << endl;
  // αb of formula 9.7.2-6, at most 1.0.
  ab_ = 0.6f + 0.25f * real(v_.T) / real(v_.D);
  report_ << " αb=0.6+0.25t/d=0.6+0.25×" << I(2, v_.T) << "/" << I(2, v_.D) << "=" << widened(5, 3, ab_) << endl;
  book_ << R"(按混凝土规范式(9.7.2-6),\ $\alpha_b=0.6+0.25\frac{t}{d}=0.6+0.25\frac{)" << I(2, v_.T) << "}{"
        << I(2, v_.D) << "}=" << widened(5, 3, ab_) << R"($\\[9pt])" << endl;
  if (ab_ > 1.0f) {
    report_ << " 取αb=1.0" << endl;
    book_ << R"(取$\alpha_b=1.0$\\[9pt])" << endl;
    ab_ = 1.0f;
  }
  if (v_present_) av_ = shear_factor(v_.D, fc, fy_, false);
  report_ << " αr=" << widened(5, 2, ar_) << endl;
  float as = 0.0f;
  if (!axial) {
    as = no_axial_force();
  } else if (!compressed) {
    as = tension();
  } else {
    compression_cap(fc);
    as = compression();
  }
  const int n = v_.ROWS * v_.LAYERS;
  const float ar = real(n) * 3.1416f * real(v_.D) * real(v_.D) / 4.0f;
  book_ << R"(现有锚筋截面积\ $A_r=\frac{)" << I(1, v_.ROWS) << R"(\times)" << I(2, v_.LAYERS)
        << R"(\pi d^2}{4}=\frac{)" << I(1, v_.ROWS) << R"(\times)" << I(2, v_.LAYERS) << R"(\times3.1416\times)"
        << I(2, v_.D) << "^2}{4}=" << widened(8, 1, ar) << R"(mm^2$\\[9pt])" << endl;
  const float td = real(v_.T) / real(v_.D);
  std::string text;
  std::string anchors_unmet;  // the anchors' verdict beside others, where not met
  report_ << " 计算结果：As=" << widened(7, 1, as) << " mm^2" << endl;
  if (ar >= as) {
    book_ << R"($A_r\geq A_s$,\ 锚筋截面积满足要求!\\[9pt])" << endl;
    report_ << " 配" << I(2, n) << "根锚筋(" << widened(7, 1, ar) << " mm^2)满足要求。t/d=" << widened(4, 2, td) << endl;
    text = Line() << "As=" << widened(7, 1, as) << "mm^2;" << I(2, n) << "根锚筋满足要求。t/d=" << widened(4, 2, td);
  } else if (ar >= 0.975f * as) {
    book_ << R"($A_r\approx A_s$,\ 可认为锚筋截面积满足要求!\\[9pt])" << endl;
    report_ << " 配" << I(2, n) << "根锚筋(" << widened(7, 1, ar) << ")可认为满足要求。t/d=" << widened(4, 2, td) << endl;
    // Mended: the count was written in i1, so ten bars or more showed "*".
    text = Line() << "As=" << widened(6, 1, as) << "mm^2;" << I(2, n) << "根锚筋近似满足要求,t/d=" << widened(4, 2, td);
    anchors_unmet = Line() << widened(1, n) << "根锚筋近似满足";
  } else {
    book_ << R"($A_r< A_s$,\ 锚筋截面积不满足要求!\\[9pt])" << endl;
    report_ << " 配" << I(2, n) << "根锚筋(" << widened(7, 1, ar) << ")不满足要求。t/d=" << widened(4, 2, td) << endl;
    text = Line() << "As=" << widened(7, 1, as) << "mm^2;" << I(2, n) << "根锚筋不满足要求。t/d=" << widened(4, 2, td);
    anchors_unmet = Line() << widened(1, n) << "根锚筋不满足";
  }
  // The plate at least 0.6 d thick (9.7.1).
  // The ratio as the lines print it, in more decimals where 0.60 would stand for one below 0.6.
  const Field td_text = td < 0.6f ? told_apart(4, 2, td, 0.6f).first : widened(4, 2, td);
  book_ << R"(锚板厚度与锚筋直径之比\ $\frac{t}{d}=\frac{)" << I(2, v_.T) << "}{" << I(2, v_.D) << "}=" << td_text
        << endl;
  if (td >= 0.6f) {
    book_ << R"(\geq 0.6$,\ 锚板厚度满足要求!\\[9pt])" << endl;
    // Mended: t/d of 0.6 read "t/d=0.60>0.6": at 0.6 it is "≥".
    report_ << " t/d=" << widened(4, 2, td) << (print_alike(2, td, 0.6f) ? "≥0.6" : ">0.6") << ", 满足要求!" << endl;
  } else {
    book_ << R"(<0.6$,\ 锚板厚度不满足要求!\\[9pt])" << endl;
    report_ << " t/d=" << td_text << " <0.6, 不满足要求!" << endl;
  }
  const std::vector<Unmet> unmet = detailing(axial, compressed);
  // Mended: the result line said one verdict of not met where there were more (d 8, 2 × 2
  // anchors of 335, z 400, t 4, V 100: As 476.2 for 201.1, t/d 0.50, the layers 400 mm
  // apart and the grade, and the line said the layers alone); a plate thinner than 0.6d
  // beside anchors that suffice was not said at all. Each verdict of not met is said.
  std::vector<std::string> beside;
  if (!anchors_unmet.empty()) beside.push_back(anchors_unmet);
  if (td < 0.6f) beside.push_back(Line() << "t/d=" << td_text << "<0.6不满足");
  if (const std::optional<std::string> line = verdicts_line(Line() << "As=" << widened(7, 1, as) << "mm^2", beside, unmet)) {
    text = *line;
  } else if (td < 0.6f) {
    text = Line() << "As=" << widened(7, 1, as) << "mm^2;" << I(2, n) << "根锚筋满足要求。t/d=" << td_text
                  << "<0.6,锚板厚度不满足要求";
  }
  WDialogPutString(dlg::kResult, squeezed(text, 1));
  finish_files();
}

}  // namespace

void EMBEDED(const EmbVars& v) { Straight1002(v).run(); }

namespace {

// The rules of GB 50010 9.7.1 and 9.7.4 on the straight bars of 1003 and 1004 that the
// inputs reach, with their lines; each rule not met. The dialog takes no spacing of the
// bars: the book says that 9.7.4's spacings were not checked.
// Mended: bars of 28 mm, which the list offers, and five layers were reminded in the book
// alone beside "满足要求"; each is said not met in both files and the result, as 1002 says
// it.
std::vector<Unmet> bent_part_rules(const EmbVars& v) {
  std::vector<Unmet> unmet;
  straight_bar_rules(v, unmet);
  calc_book() << R"(提示：规范第9.7.4条受剪预埋件的锚筋间距$b$、$b_1$不应大于300mm，$b_1$不应小于6d和70mm，$b$不应小于3d和45mm，)"
              << R"(本模块未输入锚筋间距，未验算\\[9pt])" << endl;
  return unmet;
}

}  // namespace

void EMBEDEB(int module, const EmbVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fc = GETFC(real(v.ICC));
  const float fy = anchor_strength(v.ISS);
  if (module == 1003) {
    TEXHEADR(1003, "zoq1003.pdf", "弯筋和直筋预埋件设计");
  } else {
    TEXHEADR(1004, "zoq1004.pdf", "弯筋和直筋预埋件复核");
  }
  TEXFIGEMBEB(module, v.LAYERS, v.K, v.V);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.ICC) << R"(,\ 钢筋)" << I(3, v.ISS) << R"(MPa,\ 直锚筋直径$d=)" << I(2, v.D)
       << R"(mm$\\[9pt])" << endl;
  if (module == 1003) {
    book << "锚筋层数=" << I(2, v.LAYERS) << R"(,\ 剪力设计值$V=)" << widened(7, 2, v.V) << R"(kN$\\[9pt])" << endl;
  } else {
    book << "锚筋层数=" << I(2, v.LAYERS) << R"(,\ 弯筋直径$d=)" << I(2, v.DB) << R"(mm$,\ 弯筋根数=)" << I(1, v.K)
         << R"(\\[9pt])" << endl;
  }
  const float ar = layer_factor(v.LAYERS);
  const float av = shear_factor(v.D, fc, fy, true);
  const float as = 2.0f * real(v.LAYERS) * 3.1416f * real(v.D) * real(v.D) / 4.0f;
  book << R"(现有锚筋截面积\ $A_s=\frac{2\times)" << I(2, v.LAYERS) << R"(\pi d^2}{4}=\frac{2\times)" << I(2, v.LAYERS)
       << R"(\times3.1416\times)" << I(2, v.D) << "^2}{4}=" << widened(8, 1, as) << R"(mm^2$\\[9pt])" << endl;
  report << " 混凝土C" << I(2, v.ICC) << ";Fc=" << widened(4, 1, fc) << "N/mm^2;锚筋强度Fy=" << widened(4, 0, fy) << "N/mm^2" << endl;
  std::string text;
  if (module == 1003) {
    const int k = v.K;
    report << " 锚筋层数=" << I(2, v.LAYERS) << ";直径d=" << I(2, v.D) << " mm; V=" << widened(8, 2, v.V) << " kN; αv="
           << widened(6, 3, av) << endl;
    book << R"(按混凝土规范式(9.7.3),\\[9pt])" << endl;
    // Formula 9.7.3: Asb ≥ 1.4V/fy − 1.25 αv As.
    const float asb = 1.4f * 1000.0f * v.V / fy - 1.25f * av * as;
    book << R"($A_{sb}=1.4\frac{V}{f_y}-1.25\alpha_vA_s=1.4\times\frac{)" << widened(8, 0, 1000.0f * v.V) << "}{" << widened(4, 0, fy)
         << R"(}-1.25\times)" << widened(5, 3, av) << R"(\times)" << widened(7, 1, as) << "=" << widened(7, 1, asb) << R"(mm^2$\\[9pt])"
         << endl;
    report << " Asb=1.4V/Fy-1.25αvAs=1.4×" << widened(9, 0, 1000.0f * v.V) << "/" << widened(4, 0, fy) << "-1.25×" << widened(5, 3, av)
           << "×" << widened(7, 1, as) << "=" << widened(7, 1, asb) << "mm^2" << endl;
    const int db = IFINDSD(asb / real(k));
    if (db <= 50) {
      const float provided = real(k) * 3.1416f * real(db) * real(db) / 4.0f;
      report << " Asb=" << widened(7, 1, asb) << " mm^2;配" << I(1, k) << "根直径" << I(2, db) << "mm(" << widened(7, 1, provided)
             << "mm^2)弯锚筋满足要求。" << endl;
      if (asb < 0.0f) {
        text = Line() << "Asb=0.0mm^2;" << I(1, k) << "根直径" << I(2, db) << "mm弯锚筋满足要求。";
      } else {
        book << "选取" << I(1, k) << "根直径" << I(2, db) << "mm($A_r=" << widened(6, 1, provided) << R"(mm^2$)弯锚筋满足要求。\\[9pt])"
             << endl;
        text = Line() << "Asb=" << widened(6, 1, asb) << "mm^2;" << I(1, k) << "根直径" << I(2, db) << "mm弯锚筋满足要求。";
      }
    } else {
      report << " Asb=" << widened(7, 1, asb) << " mm^2;配" << I(1, k) << "根直径50mm弯锚筋也不满足要求。" << endl;
      text = Line() << "Asb=" << widened(7, 1, asb) << "mm^2;" << I(2, k) << "根直径50mm弯锚筋也不满足要求。";
    }
  } else {
    const int k = v.K;
    report << " 锚筋层数=" << I(2, v.LAYERS) << ";直径d=" << I(2, v.D) << " mm; αr=" << widened(6, 3, ar) << "; αv="
           << widened(6, 3, av) << endl;
    const float asb = real(k) * 3.1416f * real(v.DB) * real(v.DB) / 4.0f;
    book << R"(现有弯筋截面积\ $A_{sb}=\frac{)" << I(2, k) << R"(\pi d^2}{4}=\frac{)" << I(2, k) << R"(\times3.1416\times)"
         << I(2, v.DB) << "^2}{4}=" << widened(8, 1, asb) << R"(mm^2$\\[9pt])" << endl;
    float vu = 0.0f;
    if (asb > 0.5f) {
      vu = fy * (asb + 1.25f * av * as) / 1.4f;
      book << R"(按混凝土规范式(9.7.3),\\[9pt])" << endl;
      book << R"($V=f_y(A_{sb}+1.25\alpha_vA_s)/1.4$\\[9pt])" << endl;
      // Mended: the substituted line left out the "/1.4" of the line above it.
      book << R"(\indent$=)" << widened(4, 0, fy) << R"(\times()" << widened(9, 1, asb) << R"(+1.25\times)" << widened(5, 3, av)
           << R"(\times)" << widened(9, 1, as) << ")/1.4=" << widened(7, 2, vu / 1000.0f) << R"(kN$\\[9pt])" << endl;
      report << " Vu=fy(Asb+1.25×αv×As)/1.4" << endl;
      report << " =" << widened(4, 0, fy) << "×(" << widened(6, 1, asb) << "+1.25×" << widened(5, 3, av) << "×" << widened(6, 1, as)
             << ")/1.4=" << widened(7, 2, vu / 1000.0f) << "kN" << endl;
    } else {
      vu = ar * av * fy * as;
      book << R"(按混凝土规范式(9.7.2-1),\\[9pt])" << endl;
      book << R"($V=\alpha_r\alpha_vf_yA_s=)" << widened(4, 2, ar) << R"(\times)" << widened(5, 3, av) << R"(\times)" << widened(4, 0, fy)
           << R"(\times)" << widened(6, 1, as) << "=" << widened(7, 2, vu / 1000.0f) << R"(kN$\\[9pt])" << endl;
      report << " Vu=αr×αv×Fy×As=" << widened(4, 2, ar) << "×" << widened(5, 3, av) << "×" << widened(4, 0, fy) << "×" << widened(6, 1, as)
             << "=" << widened(7, 2, vu / 1000.0f) << "kN" << endl;
    }
    report << " Asb=" << widened(7, 1, asb) << " mm^2;As=" << widened(7, 1, as) << " mm^2;Vu=" << widened(7, 2, vu / 1000.0f) << "kN"
           << endl;
    text = Line() << "As=" << widened(7, 1, as) << ";Asb=" << widened(7, 1, asb) << "mm^2;Vu=" << widened(7, 2, vu / 1000.0f) << "kN";
  }
  // Mended: the rules of 9.7.1 and 9.7.4 that the inputs reach were not applied.
  if (const std::optional<std::string> line = verdicts_line(text, {}, bent_part_rules(v))) text = *line;
  WDialogPutString(dlg::kResult, squeezed(text, 1));
  finish_files();
}

// ------------------------------------------------------------------ figures

namespace {

void frame_1200() {
  IGrAreaClear();
  WGrTextFont(102, 1, 0.01333, 0.036);
  IGrCharSize(0.05, 0.11);
  IGrColourN(223);
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0.0, 0.0, 1200.0, 1000.0);
  IGrLineWidth(2.0);
  IGrFillPattern(0, 2, 1);
}

void lines(std::initializer_list<std::array<double, 4>> segments) {
  for (const auto& s : segments) IGrJoin(s[0], s[1], s[2], s[3]);
}

void put(Unit& book, int x, int y, const char* what) {
  book << "\\put(" << std::to_string(x) << "," << std::to_string(y) << "){" << what << "}" << endl;
}

}  // namespace

void FIGEMBED(int layers, int rows, float m, float v, float n) {
  frame_1200();
  IGrColourN(160);
  lines({{200, 250, 200, 370}, {200, 630, 200, 750}});
  IGrRectangle(200, 370, 220, 630);
  IGrRectangle(220, 600, 450, 576);
  IGrRectangle(220, 400, 450, 424);
  if (layers == 3) IGrRectangle(220, 488, 450, 512);
  if (layers == 4) {
    IGrRectangle(220, 458, 450, 482);
    IGrRectangle(220, 517, 450, 541);
  }
  if (layers == 5) {
    IGrRectangle(220, 440, 450, 464);
    IGrRectangle(220, 488, 450, 512);
    IGrRectangle(220, 535, 450, 559);
  }
  lines({{510, 230, 510, 490}, {510, 510, 510, 770}, {510, 510, 530, 510}, {490, 490, 510, 490}, {530, 510, 490, 490}});
  lines({{180, 250, 345, 250}, {365, 250, 530, 250}, {345, 270, 345, 250}, {365, 250, 365, 230}, {345, 270, 365, 230}});
  lines({{180, 750, 345, 750}, {365, 750, 530, 750}, {345, 750, 345, 770}, {365, 730, 365, 750}, {345, 770, 365, 730}});
  lines({{110, 605, 200, 605}, {110, 395, 200, 395}, {110, 375, 110, 490}, {110, 510, 110, 625}, {90, 510, 110, 510},
         {110, 490, 130, 490}, {90, 510, 130, 490}});
  std::vector<double> xs;
  std::vector<std::array<double, 2>> strips;
  if (rows == 2) {
    IGrRectangle(700, 370, 860, 630);
    strips = {{770, 790}};
    xs = {735, 825};
  } else if (rows == 3) {
    IGrRectangle(640, 370, 920, 630);
    strips = {{725, 745}, {815, 835}};
    xs = {690, 780, 870};
  } else if (rows == 4) {
    IGrRectangle(640, 370, 1100, 630);
    strips = {{725, 745}, {995, 1015}};
    xs = {690, 780, 960, 1050};
  }
  for (const auto& s : strips) IGrRectangle(s[0], 395, s[1], 605);
  for (int i = 1; i <= 10; ++i) {
    const double y = 390 + 20 * i;
    for (const auto& s : strips) {
      IGrJoin(s[0], y, s[0] - (rows == 2 ? 13 : 14), y);
      IGrJoin(s[1], y, s[1] + 10, y);
    }
  }
  std::vector<double> ys = {588, 412};
  if (layers == 3) ys.push_back(500);
  if (layers == 4) ys.insert(ys.end(), {470, 529});
  if (layers == 5) ys.insert(ys.end(), {452, 500, 547});
  for (double y : ys) {
    for (double x : xs) IGrCircle(x, y, 12);
  }
  lines({{600, 250, 600, 750}, {580, 250, 755, 250}, {775, 250, 1170, 250}, {755, 270, 755, 250}, {775, 250, 775, 230},
         {755, 270, 775, 230}, {580, 750, 755, 750}, {775, 750, 1170, 750}, {755, 750, 755, 770}, {775, 730, 775, 750},
         {755, 770, 775, 730}, {1150, 230, 1150, 490}, {1150, 510, 1150, 770}, {1150, 510, 1170, 510},
         {1130, 490, 1150, 490}, {1170, 510, 1130, 490}});
  IGrColourN(32);
  if (v > 0.001f) {
    IGrArrowJoin(190, 635, 190, 505, 1);
    WGrTextString(170, 700, "V");
  }
  if (n < -0.001f || n > 0.001f) {
    if (n < 0.0f) {
      IGrArrowJoin(75, 500, 1, 500, 1);
    } else {
      IGrArrowJoin(1, 500, 85, 500, 1);
    }
    WGrTextString(25, 550, "N");
  }
  if (m > 0.001f) {
    IGrFillPattern(0, 3, 1);
    IGrArc(200, 500, 150, 150, 60);
    IGrFillPattern(0, 2, 1);
    IGrJoin(50, 442, 70.1, 425);
    IGrJoin(77, 448, 70.1, 425);
    WGrTextString(65, 620, "M");
  }
  lines({{520, 588, 580, 588}, {520, 412, 580, 412}, {560, 540, 560, 608}, {560, 392, 560, 460}});
  WGrTextString(560, 500, "z");
  lines({{170, 120, 470, 120}, {200, 90, 200, 200}, {220, 90, 220, 200}, {450, 90, 450, 200}});
  WGrTextString(175, 180, "t");
  WGrTextString(330, 180, "la");
  IGrColourN(160);
}

void TEXFIGEMBED(int layers, int rows, float m, float v, float n) {
  Unit& book = calc_book();
  book << R"(\begin{picture}(120,100)(0,0))" << endl;
  book << R"(\color{black})" << endl;
  book << R"(\thicklines)" << endl;
  book << R"(\put(20,25){\line(0,1){12}})" << endl;
  TEXRECTANGLE(20, 37, 22, 63);
  book << R"(\put(20,63){\line(0,1){12}})" << endl;
  TEXRECTANGLE(22, 58, 45, 60);
  TEXRECTANGLE(22, 40, 45, 42);
  for (const char* line :
       {R"(\thinlines)", R"(\put(51,23){\line(0,1){28}})", R"(\put(51,51){\line(0,1){26}})",
        R"(\put(51,51){\line(1,0){2}})", R"(\put(49,50){\line(1,0){2}})", R"(\put(18,25){\line(1,0){18}})",
        R"(\put(36,25){\line(1,0){17}})", R"(\put(35,25){\line(0,1){2}})", R"(\put(36,23){\line(0,1){2}})",
        R"(\put(18,75){\line(1,0){18}})", R"(\put(36,75){\line(1,0){17}})", R"(\put(35,75){\line(0,1){2}})",
        R"(\put(36,73){\line(0,1){2}})", R"(\thicklines)"}) {
    book << line << endl;
  }
  if (layers == 3) TEXRECTANGLE(22, 49, 45, 51);
  if (layers == 4) {
    TEXRECTANGLE(22, 46, 45, 48);
    TEXRECTANGLE(22, 52, 45, 54);
  }
  if (layers == 5) {
    TEXRECTANGLE(22, 44, 45, 46);
    TEXRECTANGLE(22, 49, 45, 51);
    TEXRECTANGLE(22, 54, 45, 56);
  }
  book << R"(\put(10,61){\line(1,0){10}})" << endl;
  book << R"(\put(10,39){\line(1,0){10}})" << endl;
  book << R"(\put(10,39){\line(0,1){22}})" << endl;
  std::vector<int> ticks;
  std::vector<int> xs;
  if (rows == 2) {
    TEXRECTANGLE(70, 37, 86, 63);
    TEXRECTANGLE(77, 40, 79, 61);
    ticks = {75, 79};
    xs = {73, 83};
  } else if (rows == 3) {
    TEXRECTANGLE(64, 37, 92, 63);
    TEXRECTANGLE(72, 40, 74, 61);
    TEXRECTANGLE(82, 40, 84, 61);
    ticks = {70, 74, 80, 84};
    xs = {68, 78, 88};
  } else if (rows == 4) {
    TEXRECTANGLE(64, 37, 110, 63);
    TEXRECTANGLE(72, 40, 74, 61);
    TEXRECTANGLE(100, 40, 102, 61);
    ticks = {70, 74, 98, 102};
    xs = {68, 78, 96, 106};
  }
  for (int y = 41; y <= 59; y += 2) {
    for (int x : ticks) book << "\\put(" << std::to_string(x) << "," << I(3, y) << R"(){\line(1,0){2}})" << endl;
  }
  std::vector<int> ys = {59, 41};
  if (layers == 3) ys.push_back(50);
  if (layers == 4) ys.insert(ys.end(), {47, 53});
  if (layers == 5) ys.insert(ys.end(), {45, 50, 55});
  for (int y : ys) {
    for (int x : xs) put(book, x, y, R"(\circle{2})");
  }
  for (const char* line :
       {R"(\put(60,25){\line(0,1){50}})", R"(\thinlines)", R"(\put(58,25){\line(1,0){59}})", R"(\put(75,25){\line(0,1){2}})",
        R"(\put(77,23){\line(0,1){2}})", R"(\put(58,75){\line(1,0){59}})", R"(\put(75,75){\line(0,1){2}})",
        R"(\put(77,73){\line(0,1){2}})", R"(\put(115,23){\line(0,1){54}})", R"(\put(115,51){\line(1,0){2}})",
        R"(\put(113,49){\line(1,0){2}})"}) {
    book << line << endl;
  }
  if (v > 0.001f) {
    book << R"(\put(17,63){\vector(0,-1){13}})" << endl;
    book << R"(\put(11,65){\shortstack{V}})" << endl;
  }
  if (n < -0.001f || n > 0.001f) {
    book << (n < 0.0f ? R"(\put(8,50){\vector(-1,0){10}})" : R"(\put(1,50){\vector(1,0){8}})") << endl;
    book << R"(\put(0,57){\shortstack{N}})" << endl;
  }
  if (m > 0.001f) {
    book << R"(\put(8,50){\oval(16,16)[l]})" << endl;
    book << R"(\put(5,42){\vector(1,0){6}})" << endl;
    book << R"(\put(6,30){\shortstack{M}})" << endl;
  }
  for (const char* line :
       {R"(\put(52,58){\line(1,0){6}})", R"(\put(52,41){\line(1,0){6}})", R"(\put(56,54){\line(0,1){7}})",
        R"(\put(56,39){\line(0,1){7}})", R"(\put(54,48){\shortstack{z}})", R"(\put(17,12){\line(1,0){30}})",
        R"(\put(20,9){\line(0,1){11}})", R"(\put(22,9){\line(0,1){11}})", R"(\put(45,9){\line(0,1){11}})",
        R"(\put(14,15){\shortstack{t}})", R"(\put(33,15){\shortstack{la}})", R"(\end{picture})"}) {
    book << line << endl;
  }
}

namespace {

// The straight-bar dots of the plan of 1003 and 1004, by layers (x of the preview).
// Mended: five layers drew the dots of two only; they stand evenly between the outer
// ones, 50 mm apart.
std::vector<int> plan_columns(int layers) {
  if (layers == 3) return {300, 500, 400};
  if (layers == 4) return {300, 500, 367, 433};
  if (layers == 5) return {300, 500, 350, 400, 450};
  return {300, 500};
}

}  // namespace

void FIGEMBEB(int /*module*/, int layers, int k, float /*m*/, float v, float /*n*/) {
  frame_1200();
  IGrColourN(160);
  lines({{80, 900, 490, 900}, {510, 900, 920, 900}, {490, 920, 490, 900}, {510, 900, 510, 880}, {490, 920, 510, 880}});
  lines({{100, 600, 900, 600}, {100, 600, 100, 900}});
  lines({{900, 570, 900, 740}, {900, 760, 900, 930}, {900, 760, 920, 760}, {880, 740, 900, 740}, {920, 760, 880, 740}});
  IGrRectangle(240, 600, 560, 620);
  IGrRectangle(288, 620, 312, 860);
  const bool bent = k == 2 || k == 3;
  if (k == 0) IGrRectangle(488, 620, 512, 860);
  if (bent) {
    IGrRectangle(488, 644, 512, 860);
    lines({{312, 644, 520, 644}, {520, 644, 826, 820}, {520, 620, 835, 800}, {826, 820, 835, 800}});
  }
  IGrRectangle(240, 100, 560, 460);
  if (k == 2) {
    IGrRectangle(315, 150, 830, 170);
    IGrRectangle(315, 390, 830, 410);
  } else if (k == 3) {
    IGrRectangle(315, 150, 830, 170);
    IGrRectangle(315, 270, 830, 290);
    IGrRectangle(315, 390, 830, 410);
  }
  for (int x : plan_columns(layers)) {
    IGrCircle(x, 340, 12);
    IGrCircle(x, 220, 12);
  }
  IGrColourN(32);
  if (v > 0.001f) {
    IGrArrowJoin(500, 550, 400, 550, 1);
    WGrTextString(550, 550, "V");
  }
  WGrTextFont(-1, -1, 0.04, 0.09);  // the character size alone, fractions of the picture
  lines({{340, 880, 575, 880}, {340, 880, 300, 840}, {540, 880, 500, 840}});
  WGrTextString(620, 880, "As");
  if (bent) {
    IGrArc(520, 624, 150, 0, 30);
    // Mended: "Asb" stood at (820, 730) on the member's break line, its leader a stub
    // inside the bent bar, so that the name floated beyond the break as of the part not
    // drawn. The member leaves no room for it inside at the preview's size: its leader
    // runs from the bent bar to the break mark and stops there, and the name stands
    // beyond the mark, at the leader's height.
    lines({{748, 750, 888, 750}, {565, 620, 770, 620}});
    WGrTextString(700, 670, "α");
    WGrTextString(1000, 750, "Asb");
    lines({{505, 670, 800, 850}, {783, 875, 813, 830}, {490, 695, 518, 650}});
    WGrTextString(600, 770, "la1");
  }
  lines({{190, 600, 190, 860}, {150, 860, 260, 860}, {180, 620, 230, 620}, {100, 500, 300, 500}, {100, 480, 100, 570},
         {300, 480, 300, 570}});
  WGrTextString(200, 530, "c1");
  lines({{300, 30, 500, 30}, {300, 80, 300, 10}, {500, 80, 500, 10}});
  if (layers == 2) {
    WGrTextString(400, 65, "b1");
  } else if (layers >= 3) {
    for (int x : plan_columns(layers)) {
      if (x != 300 && x != 500) IGrJoin(x, 80, x, 10);
    }
    WGrTextString(550, 65, "b1");
  }
  lines({{190, 220, 190, 340}, {150, 340, 230, 340}, {150, 220, 230, 220}});
  if (bent) lines({{880, 160, 880, 400}, {850, 400, 900, 400}, {850, 160, 900, 160}});
  WGrTextOrientation(1, 90.0, 0, 1);
  WGrTextString(150, 270, "b");
  WGrTextString(150, 615, "t");
  WGrTextString(150, 730, "la");
  if (k == 2) {
    WGrTextString(920, 283, "b2");
    IGrJoin(620, 148, 620, 172);
    WGrTextString(650, 200, "d");
  } else if (k == 3) {
    IGrJoin(850, 280, 900, 280);
    WGrTextString(840, 225, "b2");
    WGrTextString(840, 340, "b2");
    IGrJoin(620, 268, 620, 292);
    WGrTextString(650, 320, "d");
  }
  WGrTextOrientation(1, 0.0, 0, 1);
  IGrColourN(160);
}

void TEXFIGEMBEB(int /*module*/, int layers, int k, float v) {
  Unit& book = calc_book();
  for (const char* line :
       {R"(\begin{picture}(120,100)(0,0))", R"(\color{black})", R"(\thicklines)", R"(\put(8,90){\line(1,0){43}})",
        R"(\put(51,90){\line(1,0){41}})", R"(\put(49,90){\line(0,1){2}})", R"(\put(51,88){\line(0,1){2}})",
        R"(\put(10,60){\line(1,0){80}})", R"(\put(10,60){\line(0,1){30}})", R"(\put(90,57){\line(0,1){17}})",
        R"(\put(90,76){\line(0,1){17}})", R"(\put(90,76){\line(1,0){2}})", R"(\put(88,74){\line(1,0){2}})",
        R"(\put(90,74){\line(1,0){2}})"}) {
    book << line << endl;
  }
  TEXRECTANGLE(24, 60, 56, 62);
  TEXRECTANGLE(29, 62, 31, 86);
  if (k == 0) TEXRECTANGLE(48, 62, 51, 86);
  if (k == 2 || k == 3) {
    TEXRECTANGLE(48, 64, 51, 86);
    book << R"(\put(31,64){\line(1,0){21}})" << endl;
    book << R"(\put(52,64){\line(1,1){25}})" << endl;
    book << R"(\put(52,61){\line(1,1){25}})" << endl;
  }
  TEXRECTANGLE(24, 10, 56, 46);
  if (k == 2) {
    TEXRECTANGLE(31, 15, 78, 17);
    TEXRECTANGLE(31, 39, 78, 41);
  } else if (k == 3) {
    TEXRECTANGLE(31, 15, 83, 17);
    TEXRECTANGLE(31, 27, 83, 29);
    TEXRECTANGLE(31, 39, 83, 41);
  }
  std::vector<int> xs = {30, 50};
  if (layers == 3) xs.push_back(40);
  if (layers == 4) xs.insert(xs.end(), {37, 43});
  if (layers == 5) xs.insert(xs.end(), {35, 40, 45});
  book << R"(\put(30,34){\circle{2}})" << endl;
  book << R"(\put(50,34){\circle{2}})" << endl;
  book << R"(\put(30,22){\circle{2}})" << endl;
  book << R"(\put(50,22){\circle{2}})" << endl;
  for (std::size_t i = 2; i < xs.size(); ++i) {
    put(book, xs[i], 34, R"(\circle{2})");
    put(book, xs[i], 22, R"(\circle{2})");
  }
  if (v > 0.001f) {
    book << R"(\put(50,55){\vector(-1,0){10}})" << endl;
    book << R"(\put(55,50){\shortstack{V}})" << endl;
  }
  book << R"(\end{picture})" << endl;
}

// ------------------------------------------------------------------ registry rows

namespace {

// One set of variables per module: what one module leaves in a variable it does not read
// never reaches another.
struct Emb1002Vars : EmbVars {};
struct Emb1003Vars : EmbVars {};
struct Emb1004Vars : EmbVars {};

EmbVars& fill_vars_of(Shell& s, int code) {
  if (code == 1002) return s.fill_vars<Emb1002Vars>();
  if (code == 1003) return s.fill_vars<Emb1003Vars>();
  return s.fill_vars<Emb1004Vars>();
}

EmbVars& calc_vars_of(Shell& s, int code) {
  if (code == 1002) return s.calc_vars<Emb1002Vars>();
  if (code == 1003) return s.calc_vars<Emb1003Vars>();
  return s.calc_vars<Emb1004Vars>();
}

ModuleRow row(int code, const char* title, const char* report, const char* order) {
  using namespace dlg122;
  ModuleRow r;
  r.code = code;
  r.report = report;
  r.pane_open = 370;
  r.pane_closed = 230;
  InputItem& item = r.item;
  item.dialog = 122;
  item.height = 230;
  item.lock = 10;
  item.title = title;
  if (code == 1002) {
    item.edits = {{FieldEdit::Hide, kBentDiameter, ""}};
  } else {
    item.edits = {{FieldEdit::Text, kLabelThick, "弯筋根数"}, {FieldEdit::Blank, kLabelN, ""},
                  {FieldEdit::Blank, kLabelM, ""},           {FieldEdit::Hide, kZ, ""},
                  {FieldEdit::Hide, kN, ""},                 {FieldEdit::Hide, kM, ""},
                  {FieldEdit::ReadOnly, kRows, ""}};
    if (code == 1003) {
      item.edits.push_back({FieldEdit::Blank, kLabelZ, ""});
      item.edits.push_back({FieldEdit::Hide, kBentDiameter, ""});
    } else {
      item.edits.push_back({FieldEdit::Text, kLabelZ, "弯筋直径（mm）"});
      item.edits.push_back({FieldEdit::Hide, kV, ""});
    }
  }
  item.fill = [code](Shell& s) {
    DialogContext c{DialogMode::Fill, s.lpath, s.path, code, s.shell_ierr, &s.bank};
    GPDLGEMB(c, fill_vars_of(s, code));
  };
  r.preview.pane_height = 230;
  r.preview.draw = [code](Shell&) {
    int layers = 0, rows = 0, k = 0;
    float v = 0.0f, n = 0.0f, m = 0.0f;
    WDialogGetInteger(kLayers, layers);
    WDialogGetReal(kV, v);
    if (code == 1002) {
      WDialogGetInteger(kRows, rows);
      WDialogGetReal(kN, n);
      WDialogGetReal(kM, m);
      FIGEMBED(layers, rows, m, v, n);
      return;
    }
    WDialogGetInteger(kThick, k);
    if (code == 1003) {
      if (k < 2) {
        message_box("弯筋根数不能小于2！", "错误！");
        // Mended: a blank or unreadable count (read as -999) or a negative one was put
        // back as 2 and calculated; it stays as typed, and the read-back refuses it.
        if (k >= 0) WDialogPutInteger(kThick, 2);
        k = 2;
      } else if (k > 3) {
        message_box("弯筋根数不能大于3！", "错误！");
        k = 3;
        WDialogPutInteger(kThick, 3);
      }
    } else {
      if (k < 0) {
        message_box("弯筋根数不能小于0！", "错误！");
      } else if (k == 1) {
        message_box("弯筋根数不能是1！", "错误！");
      } else if (k > 3) {
        message_box("弯筋根数不能大于3！", "错误！");
      }
    }
    IGrSelect(3, dlg::kPreview);
    FIGEMBEB(code, layers, k, m, v, n);
  };
  Sequence& q = r.seq;
  q.button = kCalculate;
  q.order = order;
  q.report_field = kReport;
  q.read = [code](Shell& s) {
    DialogContext c{DialogMode::ReadBack, s.lpath, s.path, code, s.ierr, &s.bank};
    GPDLGEMB(c, calc_vars_of(s, code));
  };
  q.figures = {[code](Shell& s) {
    const EmbVars& v = calc_vars_of(s, code);
    if (code == 1002) {
      FIGEMBED(v.LAYERS, v.ROWS, v.M, v.V, v.N);
    } else {
      FIGEMBEB(code, v.LAYERS, drawn_count(code, v.K), v.M, v.V, v.N);
    }
  }};
  if (code == 1002) {
    q.calc = [](Shell& s) { EMBEDED(calc_vars_of(s, 1002)); };
  } else {
    q.calc = [code](Shell& s) { EMBEDEB(code, calc_vars_of(s, code)); };
  }
  return r;
}

}  // namespace

void register_embedded(Registry& r) {
  r.add_dialog(dialog122());
  r.add(row(1002, "", "直锚筋预埋件设计.OUT", "R F W O S E F C P"));
  r.add(row(1003, "ZOQ-1003由锚板和对称配置的弯折锚筋及直锚筋组成的预埋件计算", "弯锚筋预埋件设计.OUT",
            "S R F W O E C P"));
  r.add(row(1004, "ZOQ-1004由锚板和对称配置的弯折锚筋及直锚筋组成的预埋件复核", "弯锚筋预埋件复核.OUT",
            "R F W O E S C P"));
}

}  // namespace zoq

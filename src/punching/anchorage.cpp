// Anchorage zones under tendon plates, modules 711 and 712: dialogs 145 and 146, the
// dialog routine DLG711P, the calculation ZOQ711P and the registry rows. The preview
// FIGLOC is a shared figure (book/figanchor.h): the tie dialogs draw it too.
#include "punching/anchorage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/figanchor.h"
#include "book/texheader.h"
#include "book/texlocal.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "punching/local_compression.h"
#include "punching/punching.h"
#include "shared/beam_rules.h"
#include "shared/slab_readback.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// Mended: the values of the result lines, the brief report and the book are written with
// `widened`: a value far beyond the usual (a ratio of the sides of 200, a capacity of
// millions of kN) grows its field instead of showing asterisks; one that fits keeps its bytes.

// ------------------------------------------------------------------ dialogs 145 and 146

namespace {

// The plate and the zone with the ducts, the strengths and the load to the right, the
// mesh below them; the results at the bottom and the brief report below 160.
DialogResource anchorage_dialog(int id, const char* caption, const char* b_label, const char* h_label,
                                const char* h2_label) {
  using namespace dlg145;
  DialogBuilder d(id, caption, 430, 340, kClose);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 150, 128);
  d.frame(1001, "局压面积/mm(输入)", 160, 3, 130, 86).rows(10, 14).cells({{0, 80}, {3, 38}});
  d.pair(1002, b_label, kB, ControlKind::Integer);
  d.pair(1005, h_label, kH, ControlKind::Integer);
  d.pair(1006, h2_label, kH2, ControlKind::Integer);
  d.pair(1008, "预应力筋孔个数", kDucts, ControlKind::Spin);
  d.pair(1011, "预应力筋孔直径", kDuct, ControlKind::Spin);
  d.end_frame();
  d.frame(1012, "强度/MPa(输入)", 295, 3, 130, 44).rows(10, 14).cells({{0, 40}, {5, 75}});
  d.pair(1014, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1016, "钢筋", kSteel, ControlKind::Menu);
  d.end_frame();
  d.add(1018, ControlKind::Label, "压力F/kN(输入)", 300, 56, 60, 10);
  d.add(kLoad, ControlKind::Real, "10.0", 362, 54, 58, 12);
  // The count fields reach one unit back over their labels.
  d.frame(1013, "间接钢筋(输入)", 160, 91, 265, 42).rows(10, 15)
      .cells({{0, 46}, {1, 36}, {5, 46}, {1, 36}, {4, 46}, {-1, 36}});
  d.pair(1020, "钢筋直径/mm", kDiameter, ControlKind::Menu)
      .pair(1022, "横向筋长/mm", kLength1, ControlKind::Integer)
      .pair(1030, "竖向筋根数", kCount1, ControlKind::Spin);
  d.pair(1031, "竖向筋长/mm", kLength2, ControlKind::Integer)
      .pair(1032, "横向筋根数", kCount2, ControlKind::Spin)
      .pair(1034, "钢筋间距/mm", kSpacing, ControlKind::Integer);
  d.end_frame();
  // The result line, the buttons beside it one unit higher.
  d.frame(1063, "输出结果", 5, 135, 420, 24).rows(9, 14).cells({{0, 250, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.beside().rows(8, 14).cells({{5, 45}, {3, 60}, {3, 45}});
  d.cell(kCalculate, ControlKind::PushButton, "计算");
  d.cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(kClose, ControlKind::PushButton, "关闭");
  d.end_frame();
  d.add(kReport, ControlKind::Report, "等待计算", 5, 162, 420, 175);
  for (int f : {kB, kH, kH2, kLength1, kLength2, kSpacing}) {
    d.control(f).lo = 0;
    d.control(f).hi = 2147483647.0;
  }
  d.control(kDucts).lo = 1;
  d.control(kDucts).hi = 2;
  for (int f : {kDuct, kCount1, kCount2}) {
    d.control(f).lo = 2;
    d.control(f).hi = 2147483647.0;
  }
  d.control(kLoad).lo = 0.0;
  d.control(kLoad).hi = 0.34028e39;
  d.control(kLoad).format = "(F8.1)";
  return d.build();
}

}  // namespace

DialogResource dialog145() {
  return anchorage_dialog(145, "ZOQ-711预应力筋矩形垫板锚固局压验算", "b1", "h1", "底宽b2=b1;底高h2");
}

DialogResource dialog146() {
  return anchorage_dialog(146, "ZOQ-712预应力筋圆形垫板锚固局压验算", "圆形局压面积的直径", "底宽b", "底高h");
}

// ------------------------------------------------------------------ dialog routine

namespace {

// Mended: a mesh of more bars than the dialog accepts (99) is not drawn; a count typed
// in the millions drew every bar before the read-back refused it.
int drawn_bars(int n) { return n <= 99 ? n : 0; }

// The zone of the dialog's fields, as the book draws it and as the preview does.
AnchorZone anchor_zone(int module, const AncVars& v) {
  return {module, v.IB, v.IH, v.IH2, v.JU, v.JD, {v.L1, v.N1, v.L2, v.N2}};
}
AnchorZone previewed_zone(int module, const AncVars& v) {
  AnchorZone z = anchor_zone(module, v);
  z.mesh.n1 = drawn_bars(v.N1);
  z.mesh.n2 = drawn_bars(v.N2);
  return z;
}

void anchorage_preview(int module, const AncVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGLOC(previewed_zone(module, v));
}

// The loaded area: the plate b1 × h1 (711), or one or two circles of diameter D (712).
float loaded_area(int module, const AncVars& v) {
  if (module == 711) return static_cast<float>(v.IB) * static_cast<float>(v.IH);
  const float d = static_cast<float>(v.IB);
  return static_cast<float>(v.JU) * 0.25f * 3.1416f * d * d;
}

float holes_area(const AncVars& v) {
  const float r = static_cast<float>(v.JD) / 2.0f;
  return static_cast<float>(v.JU) * 3.1416f * r * r;
}

// The loaded area and the zone, the strengths and the ducts.
void zone_rows(FieldTable<AncVars>& t, int module) {
  using namespace dlg145;
  const bool circle = module == 712;
  t.integer(kB, &AncVars::IB, I_(6), "IB")
      .at(1, 0)
      .preset(200)
      .at_least(50, circle ? "输入的圆局压面积直径不能小于允许值 50 mm！" : "输入的 b1 不能小于允许值 50 mm！")
      // Mended: the lines and the book's picture write the sizes in four digits.
      .at_most(9999, circle ? "输入的圆局压面积直径不能大于允许值 9999 mm！" : "输入的 b1 不能大于允许值 9999 mm！")
      .integer(kH, &AncVars::IH, I_(6), "IH")
      .at(1, 1)
      .preset(200)
      .check({kH}, [circle](AncVars& v, int& ierr) {
        if (!size_accepted(circle ? "b" : "h1", v.IH, 9999)) ++ierr;
      })
      .integer(kH2, &AncVars::IH2, I_(6), "IH2")
      .at(1, 2)
      .preset(300)
      .check({kH2, kH}, [circle](AncVars& v, int& ierr) {
        if (v.IH2 < v.IH) {
          message_box(circle ? "h不能小于b ！" : "h2不能小于h1 ！", "错误！");
          ierr = 1;
        } else if (v.IH2 > 9999) {
          message_box(circle ? "输入的 h 不能大于允许值 9999 mm！" : "输入的 h2 不能大于允许值 9999 mm！", "错误！");
          ierr = 1;
        }
      })
      // Mended: C30 without a file (it was C25), the least grade of prestressed concrete
      // (GB 50010 4.1.2, 不应低于C30), so that a fresh dialog meets the rule.
      .grade(kConcrete, &AncVars::ICS, I_(6), "ICS", Choice<int>{STCOMBCT, GTCOMBCT, kConcreteGradeList, 3, 13, 3})
      .at(1, 5)
      .informs([](const AncVars& v) {
        if (v.ICS < 30) message_box("预应力混凝土结构构件，混凝土强度等级不能低于C30 ！", "错误！");
      })
      .grade(kSteel, &AncVars::JSS, I_(6), "JSS", slab_steel_grades())
      .at(1, 6)
      // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
      // and bars of 400 taken with C20, which it does not.
      .check({kConcrete, kSteel}, [](AncVars& v, int& ierr) {
        if (!concrete_for_bars_accepted(v.ICS, v.JSS)) ierr = 1;
      })
      .integer(kDucts, &AncVars::JU, I_(6), "JU")
      .at(1, 3)
      .preset(2)
      .integer(kDuct, &AncVars::JD, I_(6), "JD")
      .at(1, 4)
      .preset(50)
      .check({kDucts}, [](AncVars& v, int& ierr) {
        if (v.JU <= 0) {
          message_box("预应力筋孔数小于1 ！", "错误！");
          ierr = 1;
        } else if (v.JU > 2) {
          message_box("预应力筋孔数大于2 ！", "错误！");
          ierr = 1;
        }
      })
      // Mended: the diameter was not checked beside a count refused above, and one below
      // the spin box's range of 2 up was saved (below 0 typed with a refused count) or
      // calculated (0 and 1), which the dialog opened again refused.
      .check({kDuct}, [](AncVars& v, int& ierr) {
        if (v.JD < 2) {
          message_box("预应力筋孔直径不能小于 2 mm ！", "错误！");
          ierr = 1;
        } else if (v.JD > 999) {
          // Mended: the lines write the duct's diameter in three digits.
          message_box("预应力筋孔直径不能大于 999 mm ！", "错误！");
          ierr = 1;
        }
      })
      .check({kDucts, kDuct, kB, kH}, [module](AncVars& v, int& ierr) {
        if (v.JU <= 0 || v.JU > 2 || v.JD < 2 || v.JD > 999) return;  // refused above
        if (v.IB >= 50 && v.IH >= 50 && holes_area(v) >= loaded_area(module, v)) {
          // Mended: duct holes as large as the plate leave no bearing area (Aln ≤ 0).
          message_box("预应力筋孔道面积不能大于或等于局压面积 ！", "错误！");
          ierr = 1;
        }
      });
}

// The mesh, its spacing and the load.
void mesh_rows(FieldTable<AncVars>& t, bool circle) {
  using namespace dlg145;
  t.grade(kDiameter, &AncVars::IDG, I_(6), "IDG", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 2})
      .at(1, 7)
      // Mended: a mesh that fits the defaults of the zone (it was 300 × 400 on a plate of
      // 200 in a zone 300 high), so that a fresh dialog calculates.
      .integer(kCount1, &AncVars::N1, I_(6), "N1")
      .at(1, 9)
      .preset(8)
      .integer(kCount2, &AncVars::N2, I_(6), "N2")
      .at(1, 11)
      .preset(6)
      .integer(kLength1, &AncVars::L1, I_(6), "L1")
      .at(1, 8)
      .preset(200)
      .integer(kLength2, &AncVars::L2, I_(6), "L2")
      .at(1, 10)
      .preset(300)
      // Mended: a mesh of no extent (or no bars; a blank reads -999) left the core without
      // area. A single bar, below the spin box's range of 2 up, was calculated, and the
      // dialog opened again refused it: a mesh has 2 bars a direction at least.
      .check({kCount1, kCount2}, [](AncVars& v, int& ierr) {
        if (v.N1 < 2 || v.N2 < 2) {
          message_box("钢筋根数不能小于 2 ！", "错误！");
          ierr = 1;
        } else if (v.N1 > 99 || v.N2 > 99) {
          // Mended: the lines write the counts in two digits (a count of millions also
          // drew each bar of the figure).
          message_box("钢筋根数不能大于 99 ！", "错误！");
          ierr = 1;
        }
      })
      .check({kLength1, circle ? kH : kB}, [circle](AncVars& v, int& ierr) {
        if (v.L1 <= 0) {
          message_box("横向间接钢筋长度不能≤ 0 ！", "错误！");
          ierr = 1;
        } else if (v.L1 > (circle ? v.IH : v.IB)) {
          message_box("横向间接钢筋长度不得大于b ！", "错误！");
          ierr = 1;
        }
      })
      .check({kLength2, kH2}, [](AncVars& v, int& ierr) {
        if (v.L2 <= 0) {
          message_box("竖向间接钢筋长度不能≤ 0 ！", "错误！");
          ierr = 1;
        } else if (v.L2 > v.IH2) {
          message_box("竖向间接钢筋长度不得大于h2 ！", "错误！");
          ierr = 1;
        }
      })
      .integer(kSpacing, &AncVars::JS, I_(6), "JS")
      .at(1, 12)
      .preset(100)
      .check({kSpacing}, spacing_check(&AncVars::JS))
      // Mended: a blank load (-999) was stored and a negative load reported as passing.
      .real(kLoad, &AncVars::FL, F_(8, 2), "FL", "")
      .at(1, 13)
      .preset(10.0)
      .check({kLoad}, f2_check<AncVars>(&AncVars::FL, 8, [](float x) { return x <= 0.0f; }, "压力F", "不能≤ 0 ！"))
      .note(" 这是ZOQ-711P屏幕交互输入形成的输入数据文件");
}

// The fields of 711 (a plate) or 712 (one or two circles) in the order they are read
// back; the input data file keeps them in one record, IB first.
FieldTable<AncVars> anchorage_fields(int module) {
  FieldTable<AncVars> t(module == 712 ? "zoq-0712.TXT" : "zoq-0711.TXT");
  zone_rows(t, module);
  mesh_rows(t, module == 712);
  return t;
}

const FieldTable<AncVars>& fields711(int module) {
  static const FieldTable<AncVars> plate = anchorage_fields(711);
  static const FieldTable<AncVars> circles = anchorage_fields(712);
  return module == 712 ? circles : plate;
}

}  // namespace

void DLG711P(DialogContext& c, AncVars& v) {
  const bool from_file = fields711(c.module).open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) anchorage_preview(c.module, v);
    return;
  }
  fields711(c.module).read_back(c, v);
  WDialogSelect(c.module == 712 ? 146 : 145);
  anchorage_preview(c.module, v);
}

// ------------------------------------------------------------------ calculation

namespace {

// What the capacity of a zone takes: the factors of the concrete grade and the mesh's
// strength, the areas, βl, and the section limit with its verdict.
struct Zone {
  float alpha = 1.0f, betac = 1.0f, fc = 0, fy = 0;
  ExactArea al, ab;  // the loaded area and the zone, also as whole numbers of one unit
  float aln = 0;
  // Aln as its lines print it: Al less the ducts worked out in double, so that a net area
  // of more than eight digits is printed as its formula gives it (Mended: a plate of 9972
  // under ducts of 199 printed "156201568.-2×3.1416×(199/2)^2=156139360.", 2 mm² short).
  double aln_printed = 0;
  float beta_l = 0;
  float flim = 0;
  bool within = false;
  std::string grade;  // the result's words on a concrete below C30 (4.1.2), else empty
};

// The verdict on the capacity fu where the section limit holds, the summary line and the
// result text; `tail` follows the values in the result (`shorter`, where given, in its
// place where the line's 95 bytes would not hold it), and the words on the concrete grade
// follow it.
// Mended: beyond the section limit the result said that alone and dropped why the meshes
// are not counted (10.3.8's ρv below 0.5 %, which the brief report and the book say).
void zone_verdict(const AncVars& v, const Zone& z, float fu, const char* passes, const char* fails,
                  const std::string& tail, const std::string& shorter = {}) {
  const auto fit = [&](const std::string& head, const std::string& ends) {
    return whole_or_shorter(head + tail + ends, shorter.empty() ? "" : head + shorter + ends);
  };
  if (!z.within) {
    WDialogPutString(dlg::kResult, squeezed(fit("Fl>[F]不满足截面限制条件要求", z.grade), 2));
    return;
  }
  // Mended: a load between the capacity and the section limit was said not met in the
  // book alone; the brief report and the result give the numbers and say it too.
  const bool carried = v.FL <= fu / 1000.0f;
  calc_book() << (carried ? passes : fails) << endl;
  brief_report() << " [F]=" << widened(7, 1, z.flim / 1000.0f) << ";Fu=" << widened(7, 1, fu / 1000.0f) << "kN"
                 << (carried ? "" : ",Fl>Fu,不满足要求") << endl;
  const std::string ends = std::string(carried ? "" : ",不满足要求") + z.grade;
  if (shorter.empty()) {
    WDialogPutString(dlg::kResult, squeezed(Line() << "[F]=" << widened(6, 0, z.flim / 1000.0f) << ";Fu="
                                                   << widened(6, 0, fu / 1000.0f) << "kN" << tail << ends,
                                            2));
    return;
  }
  // The figures compacted before the words that follow them, so that the rules missed
  // stay within the line's 95 bytes.
  std::string figures =
      squeezed(Line() << "[F]=" << widened(6, 0, z.flim / 1000.0f) << ";Fu=" << widened(6, 0, fu / 1000.0f) << "kN", 2);
  figures.erase(figures.find_last_not_of(' ') + 1);
  WDialogPutString(dlg::kResult, fixed(fit(figures, ends), 95));
}

// The volume ratio of the meshes is at least 0.5 % (不应小于, 10.3.8): bars As1/(Acor s)
// ≥ 0.005, compared on whole numbers, the area of one bar in tenths of a mm² as its
// table gives it.
bool ratio_enough(const AncVars& v, float as1, long long acor) {
  const long long bars = static_cast<long long>(v.N2) * v.L1 + static_cast<long long>(v.N1) * v.L2;
  const long long as1_tenths = std::lround(as1 * 10.0f);
  return 20 * bars * as1_tenths >= acor * v.JS;
}

// The meshes of a core larger than the loaded area: ρv (6.6.3-2), its least value under a
// tendon's bearing plate (10.3.8), βcor and the capacity of 6.6.3-1. False where the
// meshes are too sparse to be counted (the capacity is then the concrete's).
bool mesh_capacity(const AncVars& v, const Zone& z, const ExactArea& mesh) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float as1 = FASGJ(v.IDG);
  const float rho = mesh_ratio_lines({v.L1, v.N1, v.L2, v.N2}, as1, mesh.mm2, v.JS, 8, 4);
  const bool counted = ratio_enough(v, as1, static_cast<long long>(v.L1) * v.L2);
  // Mended: meshes counted that miss 6.6.3's ratio of their two ways (1.5) or its spacing
  // (30 to 80 mm) had a reminder in the brief report and the book alone (712, two plates
  // of 200 in a zone 400 × 500 under a mesh 400 × 250 of five bars each way: the ways
  // 1.60 apart, the result "[F]=1137.;Fu=1144.kN"); both say the rule is not met and the
  // result names it. Meshes too sparse to be counted keep the reminder.
  const std::string ratio_missed = mesh_ratio_reminder({v.L1, v.N1, v.L2, v.N2}, counted);
  const std::string spacing_missed = spacing_reminder(v.JS, false, counted);
  // Mended: the meshes under a tendon's bearing plate take a volume ratio of at least
  // 0.5 % (GB 50010 10.3.8, 不应小于); sparser meshes were credited all the same, and the
  // book ended "满足要求" beside the line that the ratio fails (plate 200 × 200, h2 400,
  // one duct of 40, C40, three and three bars φ6.5 of 200 and 300 at 170: ρv 0.0049, Fu
  // 1054.5 kN for Fl 1000, where the concrete alone carries 941.8). They are not counted.
  if (!counted) {
    // A ratio a hair below 0.5 % takes the decimals that tell it from 0.0050.
    book << R"($\rho_v=)" << widened(decimals_apart(rho, 0.005f, 4) + 4, decimals_apart(rho, 0.005f, 4), rho)
         << R"(<0.5\%$,\ 不满足规范第10.3.8条锚固区间接钢筋体积配筋率不应小于0.5\%的要求，间接钢筋不计入\\[9pt])"
         << endl;
    report << " ρv<0.5%,不满足第10.3.8条锚固区间接钢筋体积配筋率不应小于0.5%的要求,间接钢筋不计入" << endl;
    return false;
  }
  book << R"(⑤验算局部受压承载力，根据规范式(6.6.3-1)\\[9pt])" << endl;
  ExactArea core = mesh;
  float beta_cor = 0.0f;
  if (mesh.whole > z.ab.whole) {
    book << R"($A_{cor}>A_b$,\ 取$A_{cor}=A_b$\\[9pt])" << endl;
    core = z.ab;
    beta_cor = z.beta_l;
  } else {
    beta_cor = std::sqrt(mesh.mm2 / z.al.mm2);
  }
  book << R"($\beta_{cor}=\sqrt{\frac{A_{cor}}{a_l}}=\sqrt{\frac{)" << widened(9, 0, core.mm2) << "}{"
       << widened(9, 0, z.al.mm2) << "}}=" << widened(5, 3, beta_cor) << R"($\\[9pt])" << endl;
  report << " βcor=√(Acor/Al)=√(" << widened(9, 0, core.mm2) << "/" << widened(9, 0, z.al.mm2)
         << ")=" << widened(5, 2, beta_cor) << endl;
  // Mended: the lower rule of 6.6.3 for a small core, as 708 has it.
  apply_small_core(core, z.al, beta_cor);
  report << " 0.9×(βc×βl×Fc+2α×ρv×βcor×Fyv)×Aln" << endl;
  book << R"($0.9(\beta_c\beta_lf_c+2\alpha\rho_v\beta_{cor}f_{yv})A_{ln}$\\[9pt])" << endl;
  const float fu = 0.9f * (z.betac * z.beta_l * z.fc + 2.0f * z.alpha * rho * beta_cor * z.fy) * z.aln;
  book << R"(\indent$=0.9()" << widened(4, 2, z.betac) << R"(\times)" << widened(4, 2, z.beta_l) << R"(\times)"
       << widened(4, 1, z.fc) << R"(+2\times)" << widened(4, 2, z.alpha) << R"(\times)" << widened(7, 4, rho)
       << R"(\times)" << widened(4, 2, beta_cor) << R"(\times)" << widened(4, 0, z.fy) << R"()\times)"
       << widened(10, 0, z.aln_printed) << "=" << widened(9, 1, fu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  report << " =0.9(" << widened(4, 2, z.betac) << "×" << widened(4, 2, z.beta_l) << "×" << widened(4, 1, z.fc) << "+2×"
         << widened(4, 2, z.alpha) << "×" << widened(7, 4, rho) << "×" << widened(4, 2, beta_cor) << "×"
         << widened(4, 0, z.fy) << ")×" << widened(10, 0, z.aln_printed) << "=" << widened(9, 1, fu / 1000.0f) << "kN" << endl;
  // The rules missed without their figures where the result's line cannot hold them.
  const std::string missed = missed_words({ratio_missed, spacing_missed});
  const std::string shorter =
      missed.empty() ? "" : missed_words({ratio_missed.empty() ? "" : "两向比>1.5",
                                          spacing_missed.empty() ? "" : (v.JS < 30 ? "间距<30mm" : "间距>80mm")});
  zone_verdict(v, z, fu, R"($F_l\leq 0.9(\beta_c\beta_lf_c+2\alpha\rho_v\beta_{cor}f_{yv})A_{ln}$满足要求\\[9pt])",
               R"($F_l>0.9(\beta_c\beta_lf_c+2\alpha\rho_v\beta_{cor}f_{yv})A_{ln}$不满足要求\\[9pt])", missed,
               shorter);
  return true;
}

// The loaded area as the rule of containment (6.6.3) reads it: 711's plate b1 × h1; 712's
// plates of D side by side across the zone's width b, as they share it, n D × D: the least
// outline that n plates have (their spacing is not an input), which a mesh narrower or
// lower than it cannot hold.
// Mended: a mesh narrower than the plate was counted as 707 no longer counts it (711: plate
// 200 × 200, h2 600, one duct of 50, C35, a mesh 150 × 400 of φ8 at 60, Fl 1200: "[F]=
// 1485.;Fu=1749.kN" and no verdict, where the concrete alone carries 990.2 kN).
Outline plates_outline(int module, const AncVars& v) {
  if (module == 712) return {R"(nD\times D)", "nD×D", v.JU * v.IB, v.IB};
  return {R"(b_1\times h_1)", "b1×h1", v.IB, v.IH};
}

// Meshes that are not counted (a core not larger than the loaded area or not holding it,
// or a volume ratio below 0.5 %): the capacity of the concrete alone, 6.6.3-1 without the term of the
// meshes; `tail` follows the values in the result and says why.
void concrete_capacity(const AncVars& v, const Zone& z, const char* tail) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  book << R"(⑤验算局部受压承载力，根据规范式(6.6.3-1)，不计间接钢筋\\[9pt])" << endl;
  report << " 0.9×βc×βl×Fc×Aln" << endl;
  book << R"($0.9\beta_c\beta_lf_cA_{ln}$\\[9pt])" << endl;
  const float fu = 0.9f * z.betac * z.beta_l * z.fc * z.aln;
  book << R"(\indent$=0.9\times)" << widened(4, 2, z.betac) << R"(\times)" << widened(4, 2, z.beta_l) << R"(\times)"
       << widened(4, 1, z.fc) << R"(\times)" << widened(10, 0, z.aln_printed) << "=" << widened(9, 1, fu / 1000.0f)
       << R"(kN$\\[9pt])" << endl;
  report << " =0.9×" << widened(4, 2, z.betac) << "×" << widened(4, 2, z.beta_l) << "×" << widened(4, 1, z.fc) << "×"
         << widened(10, 0, z.aln_printed) << "=" << widened(9, 1, fu / 1000.0f) << "kN" << endl;
  zone_verdict(v, z, fu, R"($F_l\leq 0.9\beta_c\beta_lf_cA_{ln}$满足要求\\[9pt])",
               R"($F_l>0.9\beta_c\beta_lf_cA_{ln}$不满足要求\\[9pt])", tail);
}

// GB 50010 10.3.8 item 2 asks, beyond the zone of the indirect reinforcement, the end
// of the member to take splitting ties or meshes of Asb ≥ 0.18(1 - ll/lb) P/fyv with a
// volume ratio of at least 0.5 % (应), over a length and height set by the tendons'
// position, which the dialog does not take: a reminder in the book with the area for
// the plate and the zone along the height (711: h1 and h2; 712 with one plate: D and h).
void splitting_reminder(int module, const AncVars& v, float fyv) {
  Unit& book = calc_book();
  book << R"(提示：按规范第10.3.8条，在局部受压间接钢筋配置区以外，构件端部长度$l$不小于$3e$但不大于$1.2h$、高度为$2e$的附加配筋区范围内，)"
       << R"(应均匀配置附加防劈裂箍筋或网片，$A_{sb}\geq0.18(1-\frac{l_l}{l_b})\frac{P}{f_{yv}}$，且体积配筋率不应小于0.5\%)";
  if (module == 711 || v.JU == 1) {
    const int ll = module == 711 ? v.IH : v.IB;
    const float share = std::max(0.0f, 1.0f - static_cast<float>(ll) / static_cast<float>(v.IH2));
    const float asb = 0.18f * share * 1000.0f * v.FL / fyv;
    book << R"(；取$P=F_l$，$A_{sb}\geq0.18\times(1-\frac{)" << I(4, ll) << "}{" << I(4, v.IH2) << R"(})\times\frac{)"
         << widened(9, 0, 1000.0f * v.FL) << "}{" << widened(4, 0, fyv) << "}=" << widened(8, 1, asb) << "mm^2$";
  }
  book << R"(\\[9pt])" << endl;
}

// The areas of 711 and 712 compared as whole numbers (6.6.3, the cap of 6.6.2), in a
// unit they share: mm² for the plate of 711; for the circles of 712, whose π is 3.1416 and
// whose diameters may end in half a millimetre, mm² × 4 × 10⁴ (π/4 × 10⁴ = 7854).
long long area_unit(int module) { return module == 712 ? 40000 : 1; }

// GB 50010 4.1.2: prestressed concrete 不应低于C30. The dialog's notice only informs; the
// check goes on with the concrete given and says that the rule is not met.
// Mended: a zone in C25 was calculated without a word in the result, the brief report
// or the book.
void grade_lines(int cs) {
  calc_book() << "混凝土C" << I(2, cs) << R"(<C30，不符合规范第4.1.2条：预应力混凝土结构的混凝土强度等级不应低于C30\\[9pt])" << endl;
  brief_report() << " 混凝土C" << I(2, cs) << "<C30,不符合第4.1.2条:预应力混凝土结构的混凝土强度等级不应低于C30" << endl;
}

// The loaded area Al and the distribution area Ab, with their lines: the zone as entered
// (711: b1 × h2; 712: b × h), held to what GB 50010 6.6.2 lets it reach, concentric and
// symmetric with the loaded area and beyond it on each side by no more than the loaded
// area's shorter side, as 707-710 take it. 711's plate spans the zone's width b1: its
// height h1 + 2 min(b1, h1) at most. 712's plates take circles of D + 2e = min(3D, b/n, h)
// (e no more than D and within the zone; two plates share its width, so that their areas
// do not overlap); plates wider than their share of the zone take no more than Al.
// Mended: the zone was taken as entered: a plate 200 × 200 in a zone 200 × 1400 had βl
// 2.65 for 1.732 ([F] 1978.9 kN for 1295.5), a plate of 200 in a zone 1000 × 1000 βl 5.64
// for 3.0.
void zone_areas(int module, const AncVars& v, ExactArea& al, ExactArea& ab) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const long long unit = area_unit(module);
  al.mm2 = loaded_area(module, v);
  if (module == 711) {
    al.whole = static_cast<long long>(v.IB) * v.IH;
    ab.mm2 = static_cast<float>(v.IB) * static_cast<float>(v.IH2);
    ab.whole = static_cast<long long>(v.IB) * v.IH2;
    report << " Al=b1×h1=" << I(5, v.IB) << "×" << I(5, v.IH) << "=" << widened(10, 0, al.mm2) << "mm^2" << endl;
    book << "$A_l=b_1h_1=" << I(5, v.IB) << R"(\times)" << I(5, v.IH) << "=" << widened(10, 0, al.mm2)
         << R"(mm^2$\\[9pt])" << endl;
    report << " Ab=b2×h2=" << I(5, v.IB) << "×" << I(5, v.IH2) << "=" << widened(10, 0, ab.mm2) << "mm^2" << endl;
    book << "$A_b=b_1h_2=" << I(5, v.IB) << R"(\times)" << I(5, v.IH2) << "=" << widened(10, 0, ab.mm2)
         << R"(mm^2$\\[9pt])" << endl;
    const int shorter = std::min(v.IB, v.IH);
    const long long reach = static_cast<long long>(v.IH) + 2LL * shorter;
    if (reach >= v.IH2) return;
    ab.whole = static_cast<long long>(v.IB) * reach;
    ab.mm2 = static_cast<float>(v.IB) * static_cast<float>(reach);
    book << R"(按规范第6.6.2条，计算底面积$A_b$与$A_l$同心、对称，每边超出$A_l$不大于$A_l$的短边$\min(b_1,h_1)=)"
         << I(5, shorter) << R"(mm$\\[9pt])" << endl;
    book << "$h_2=" << I(5, v.IH2) << R"(mm>h_1+2\min(b_1,h_1)=)" << widened(5, reach)
         << R"(mm$，取$A_b=b_1(h_1+2\min(b_1,h_1))=)" << I(5, v.IB) << R"(\times)" << widened(5, reach) << "="
         << widened(10, 0, ab.mm2) << R"(mm^2$\\[9pt])" << endl;
    report << " 第6.6.2条:Ab每边超出Al不大于短边" << I(5, shorter) << "mm,h2=" << I(5, v.IH2) << ">"
           << widened(5, reach) << ",取Ab=" << I(5, v.IB) << "×" << widened(5, reach) << "=" << widened(10, 0, ab.mm2)
           << "mm^2" << endl;
    return;
  }
  al.whole = static_cast<long long>(v.JU) * 7854 * (2LL * v.IB) * (2LL * v.IB);
  ab.mm2 = static_cast<float>(v.IH) * static_cast<float>(v.IH2);
  ab.whole = static_cast<long long>(v.IH) * v.IH2 * unit;
  // Al of plates of more than eight digits, as its formula gives it (the whole count of its
  // unit): 2 × 3.1416 × 9972²/4 is 156201583.5, single precision printed 156201568.
  const Field al_f = widened_exact(10, 0, al.mm2, static_cast<double>(al.whole) / unit);
  report << " Al=nπ×D^2/4=" << I(1, v.JU) << "×3.1416×" << I(4, v.IB) << "^2/4=" << al_f << "mm^2" << endl;
  book << R"($A_l=n\pi D^2/4=)" << I(1, v.JU) << R"(\times3.1416\times)" << I(5, v.IB) << "^2/4=" << al_f
       << R"(mm^2$\\[9pt])" << endl;
  report << " Ab=b×h=" << I(5, v.IH) << "×" << I(5, v.IH2) << "=" << widened(10, 0, ab.mm2) << "mm^2" << endl;
  book << "$A_b=bh=" << I(5, v.IH) << R"(\times)" << I(5, v.IH2) << "=" << widened(10, 0, ab.mm2) << R"(mm^2$\\[9pt])"
       << endl;
  // Twice the circle's diameter, whole half millimetres.
  const long long twice = std::min({6LL * v.IB, 2LL * v.IH / v.JU, 2LL * v.IH2});
  if (twice < 2LL * v.IB) {
    if (al.whole >= ab.whole) return;
    ab = al;
    book << "垫板直径$D=" << I(5, v.IB) << R"(mm$大于$b/n$或$h$，$A_b$不能超出$A_l$，取$A_b=A_l=)" << widened(10, 0, ab.mm2)
         << R"(mm^2$\\[9pt])" << endl;
    report << " D>b/n或h,Ab不能超出Al,取Ab=Al=" << widened(10, 0, ab.mm2) << "mm^2" << endl;
    return;
  }
  const float d = static_cast<float>(twice) / 2.0f;
  const ExactArea circles{static_cast<float>(v.JU) * 0.25f * 3.1416f * d * d,
                          static_cast<long long>(v.JU) * 7854 * twice * twice};
  if (circles.whole >= ab.whole) return;
  ab = circles;
  book << R"(按规范第6.6.2条，计算底面积$A_b$取与垫板同心的圆，每边超出垫板不大于其直径$D$)"
       << (v.JU == 2 ? "（两块垫板各取底宽的一半）" : "") << R"(\\[9pt])" << endl;
  book << R"($D+2e=\min(3D,b/n,h)=\min()" << widened(5, 3LL * v.IB) << "," << widened(7, 1, static_cast<float>(v.IH) / v.JU)
       << "," << I(5, v.IH2) << ")=" << widened(7, 1, d) << R"(mm$，$A_b=n\frac{\pi(D+2e)^2}{4}=)" << I(1, v.JU)
       << R"(\times\frac{3.1416\times)" << widened(7, 1, d) << "^2}{4}=" << widened(10, 0, ab.mm2) << R"(mm^2$\\[9pt])"
       << endl;
  report << " 第6.6.2条:Ab取与垫板同心的圆,D+2e=min(3D,b/n,h)=" << widened(7, 1, d)
         << "mm,Ab=nπ(D+2e)^2/4=" << widened(10, 0, ab.mm2) << "mm^2" << endl;
}

}  // namespace

void ZOQ711P(int module, const AncVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fy = GETFY(v.JSS);
  report << " b1=" << I(4, v.IB) << ";h1=" << I(4, v.IH) << ";h2=" << I(4, v.IH2) << ";预应力筋孔个数=" << I(2, v.JU)
         << ";筋孔直径=" << I(3, v.JD) << "mm" << endl;
  if (v.IDG == 7) {
    report << " C" << I(2, v.ICS) << "; Fyv=" << widened(5, 0, fy) << "MPa; 筋直径d=6.5mm; Fl=" << widened(8, 1, v.FL)
           << "kN" << endl;
  } else {
    report << " C" << I(2, v.ICS) << "; Fyv=" << widened(5, 0, fy) << "MPa; 筋直径d=" << I(2, v.IDG)
           << "; Fl=" << widened(8, 1, v.FL) << "kN" << endl;
  }
  const float fcu = static_cast<float>(v.ICS);
  const float fc = GETFC(fcu);
  TEXHEADR(module, module == 712 ? "zoq0712.pdf" : "zoq0711.pdf",
           module == 712 ? "预应力筋圆形面积局压计算" : "预应力筋矩形面积局压计算");
  TEXFIGLOC(anchor_zone(module, v));
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "局部受压面积边长$b_1=" << I(5, v.IB) << R"(mm,\ h_1=)" << I(5, v.IH) << R"(mm,\ $底面高$h_2=)" << I(5, v.IH2)
       << R"(mm$\\[9pt])" << endl;
  if (v.IDG == 7) {
    book << "钢筋网片边长$L1=" << I(5, v.L1) << R"(mm,\ L2=)" << I(5, v.L2) << R"(mm$,\ 钢筋直径$d=6.5mm$网片间距s=)"
         << I(3, v.JS) << R"(mm\\[9pt])" << endl;
  } else {
    book << "钢筋网片边长$L1=" << I(5, v.L1) << R"(mm,\ L2=)" << I(5, v.L2) << R"(mm$,\ 钢筋直径$d=)" << I(2, v.IDG)
         << R"(mm$网片间距s=)" << I(3, v.JS) << R"(mm\\[9pt])" << endl;
  }
  book << "混凝土C" << I(2, v.ICS) << R"(,\ 钢筋)" << I(3, v.JSS) << R"($MPa$,\ 压力设计值$F_l=)" << widened(9, 2, v.FL)
       << R"(kN$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  book << R"(①确定受压面积\\[9pt])" << endl;
  // α of the indirect reinforcement and βc of the section limit (6.6.3, 6.3.1).
  float alpha = 1.0f, betac = 1.0f;
  if (fcu > 50.0f) {
    alpha = 1.0f - 0.005f * (fcu - 50.0f);
    betac = 1.0f - 0.00667f * (fcu - 50.0f);
  }
  ExactArea al, ab;
  zone_areas(module, v, al, ab);
  book << R"(②计算局部受压承载力提高系数，根据规范式(6.6.1-2)\\[9pt])" << endl;
  const float beta_l = std::sqrt(ab.mm2 / al.mm2);
  book << R"($\beta_l=\sqrt{\frac{A_b}{A_l}}=\sqrt{\frac{)" << widened(9, 0, ab.mm2) << "}{" << widened(9, 0, al.mm2)
       << "}}=" << widened(5, 3, beta_l) << R"($\\[9pt])" << endl;
  report << " βl=√(Ab/Al)=√(" << widened(9, 0, ab.mm2) << "/" << widened(9, 0, al.mm2) << ")=" << widened(5, 2, beta_l)
         << endl;
  const float aln = al.mm2 - holes_area(v);
  const double duct = static_cast<double>(v.JD) / 2.0;
  const double aln_printed = static_cast<double>(al.mm2) - static_cast<double>(v.JU) * 3.1416 * duct * duct;
  report << " Aln=Al-n×π×(D/2)^2=" << widened(9, 0, al.mm2) << "-" << I(2, v.JU) << "×3.1416×(" << I(3, v.JD)
         << "/2)^2=" << widened(10, 0, aln_printed) << "mm^2" << endl;
  book << R"($A_{ln}=A_l-n\frac{\pi}{4}D^2=)" << widened(9, 0, al.mm2) << "-" << I(2, v.JU)
       << R"(\times\frac{3.1416}{4}\times)" << I(3, v.JD) << "^2=" << widened(10, 0, aln_printed) << R"(mm^2$\\[9pt])"
       << endl;
  book << R"(③验算截面限制条件，根据规范式(6.6.1-1)\\[9pt])" << endl;
  const float flim = 1.35f * betac * beta_l * fc * aln;
  report << " [F]=1.35×βc×βl×Fc×Aln=1.35×" << widened(4, 2, betac) << "×" << widened(4, 2, beta_l) << "×"
         << widened(4, 1, fc) << "×" << widened(9, 0, aln_printed) << "=" << widened(7, 1, flim / 1000.0f) << "kN" << endl;
  book << R"($[F]=1.35\beta_c\beta_lf_cA_{ln}=1.35\times)" << widened(4, 2, betac) << R"(\times)"
       << widened(4, 2, beta_l) << R"(\times)" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, aln_printed) << "="
       << widened(9, 1, flim / 1000.0f) << R"(kN$\\[9pt])" << endl;
  const bool within = v.FL <= flim / 1000.0f;
  book << (within ? R"($F_l\leq F_{l,max}$满足要求\\[9pt])" : R"($F_l>F_{l,max}$不满足要求\\[9pt])") << endl;
  // Mended: the section limit not met was said in the book and the result alone.
  if (!within) report << " Fl=" << widened(8, 1, v.FL) << "kN>[F],不满足截面限制条件要求" << endl;
  book << R"(④计算间接钢筋体积配筋率，根据规范式(6.6.3-2)\\[9pt])" << endl;
  const float acor = static_cast<float>(v.L1) * static_cast<float>(v.L2);
  book << "$A_{cor}=l_1l_2=" << I(5, v.L1) << R"(\times)" << I(5, v.L2) << "=" << widened(10, 0, acor)
       << R"(mm^2$\\[9pt])" << endl;
  report << " Acor=L1×L2=" << I(5, v.L1) << "×" << I(5, v.L2) << "=" << widened(10, 0, acor) << "mm^2" << endl;
  const ExactArea mesh{acor, static_cast<long long>(v.L1) * v.L2 * area_unit(module)};
  Zone z{alpha, betac, fc, fy, al, ab, aln, aln_printed, beta_l, flim, within, {}};
  if (v.ICS < 30) z.grade = Line() << ",C" << I(2, v.ICS) << "<C30不符合第4.1.2条";
  if (!core_credited(mesh, z.al)) {
    concrete_capacity(v, z, ",Acor≤Al间接钢筋不计入");
  } else if (!core_around_load("钢筋网", mesh_outline(v.L1, v.L2), plates_outline(module, v))) {
    concrete_capacity(v, z, ",钢筋网未包住Al,间接钢筋不计入");
  } else if (!mesh_capacity(v, z, mesh)) {
    concrete_capacity(v, z, ",ρv<0.5%不满足第10.3.8条,间接钢筋不计入");
  }
  if (v.ICS < 30) grade_lines(v.ICS);
  splitting_reminder(module, v, fy);
  finish_files();
}

// ------------------------------------------------------------------ registry rows

namespace {

ModuleRow anchorage_row(int code, int dialog, const char* report) {
  using namespace dlg145;
  ModuleRow r;
  r.code = code;
  r.report = report;
  r.pane_open = 340;
  r.pane_closed = 160;
  InputItem& item = r.item;
  item.dialog = dialog;
  item.height = 160;
  item.lock = 7;
  item.fill = fill_hook<AncVars>(code, DLG711P);
  r.preview.pane_height = 160;
  // 712 is redrawn like 711 (a choice the system left open).
  r.preview.draw = [code](Shell&) {
    AncVars v;
    WDialogGetInteger(kB, v.IB);
    WDialogGetInteger(kH, v.IH);
    WDialogGetInteger(kH2, v.IH2);
    WDialogGetInteger(kDucts, v.JU);
    WDialogGetInteger(kDuct, v.JD);
    WDialogGetInteger(kCount1, v.N1);
    WDialogGetInteger(kCount2, v.N2);
    WDialogGetInteger(kLength1, v.L1);
    WDialogGetInteger(kLength2, v.L2);
    FIGLOC(previewed_zone(code, v));
  };
  Sequence& q = r.seq;
  q.button = kCalculate;
  q.order = "R W O E S C P";
  q.read = read_hook<AncVars>(code, DLG711P);
  q.calc = [code](Shell& s) { ZOQ711P(code, s.calc_vars<AncVars>()); };
  return r;
}

}  // namespace

void register_anchorage_zones(Registry& r) {
  r.add_dialog(dialog145());
  r.add_dialog(dialog146());
  r.add(anchorage_row(711, 145, "PC筋矩形局压计算.OUT"));
  r.add(anchorage_row(712, 146, "PC筋圆形局压计算.OUT"));
}

}  // namespace zoq

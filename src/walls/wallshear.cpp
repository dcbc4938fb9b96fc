// Module 902, the shear check of a wall pier: dialog 136, its dialog routine, the
// calculation ZOQWVC and the registry row.
#include "walls/wallshear.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/figio.h"
#include "book/texheader.h"
#include "book/texsections.h"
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
#include "walls/wall_lists.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The section on the left, the sizes, the horizontal bars, the strengths and the forces
// in frames to its right, the results under them; the brief report fills the pane below
// the closed height of 165.
DialogResource dialog136() {
  using namespace dlg136;
  constexpr double kReal = 0.34028e39;
  DialogBuilder d(136, "ZOQ-902剪力墙受剪承载力复核", 430, 300, 1105);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 110, 104);

  // The labels keep clear of the ids of the preview (1003) and of M (1007).
  d.frame(1001, "尺寸/mm(输入)", 120, 3, 100, 110).cells({{0, 30}, {1, 58}});
  d.pair(1002, "a=a'", kA, ControlKind::Spin, "0").range(0, kReal);
  d.pair(1004, "bw", kB, ControlKind::Integer, "0").range(0, kReal);
  d.pair(1005, "hw", kH, ControlKind::Integer, "0").range(0, kReal);
  d.pair(1006, "b'f", kBfp, ControlKind::Integer, "0").range(0, kReal);
  d.pair(1008, "h'f", kHfp, ControlKind::Integer, "0").range(0, kReal);
  d.pair(1023, "bf", kBf, ControlKind::Integer, "0").range(0, kReal);
  d.pair(1027, "hf", kHf, ControlKind::Integer, "0").range(0, kReal);
  d.end_frame();

  d.frame(1009, "强度(输入)", 224, 3, 100).cells({{0, 36}, {1, 52}});
  d.pair(1010, "混凝土", kConcrete, ControlKind::Menu);
  d.pair(1011, "水平筋", kSteel, ControlKind::Menu);
  d.end_frame();

  d.frame(1012, "水平筋(输入)", 224, 50, 100).cells({{0, 44}, {1, 44}});
  d.pair(1013, "直径φ/mm", kDiameter, ControlKind::Menu);
  d.pair(1014, "间距s/mm", kSpacing, ControlKind::Menu);
  d.pair(1016, "一层内根数n", kBars, ControlKind::Spin, "2").range(2, 9);
  d.end_frame();

  // The labels of the forces stand one unit left of the frame's usual margin.
  d.frame(1018, "内力(输入)", 328, 3, 97, 110).cells({{-1, 43}, {1, 44}});
  d.pair(1019, "N/kN(负为拉)", kN, ControlKind::Real, "0.00").range(-0.9e38, kReal);
  d.pair(1020, "V/kN", kV, ControlKind::Real, "0.00").range(0, kReal);
  d.pair(1021, "M/kN·m", kM, ControlKind::Real, "0.00").range(0, kReal);
  d.pair(1022, "强剪系数", kShearFactor, ControlKind::Menu);
  d.gap(4).cells({{0, 80}}).cell(kSeismic, ControlKind::CheckBox, "抗震设计");
  d.end_frame();

  // The two result lines, the buttons in a band beside them.
  d.frame(1024, "输出结果", 5, 115, 420, 48).rows(11, 13).cells({{0, 300, 11}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算").cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.beside().rows(9, 15).cells({{5, 50, 13}, {3, 52, 13}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.cell(1105, ControlKind::PushButton, "关闭");
  d.end_frame();

  d.add(kReport, ControlKind::Report, "等待计算", 5, 168, 420, 128);

  for (int id : {kM, kN, kV}) d.control(id).format = "(F9.2)";
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

// The wall with its flanges, as the preview draws it.
SectionOutline wall_section(const WvcVars& v) {
  const auto real = [](int x) { return static_cast<float>(x); };
  return {0, v.IB, v.IH, real(v.IBB), real(v.IHB), real(v.IBF), real(v.IHF), 0.0f};
}

void preview(const WvcVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGIO(wall_section(v));
}

// The flange pair at one end: both zero or both given.
bool flange_pair(int width, int depth, const char* message) {
  if ((width == 0 && depth > 0) || (width > 0 && depth == 0)) {
    message_box(message, "错误！");
    WDialogPutString(dlg::kResult, "等待计算。。。");
    return false;
  }
  return true;
}

// The flanges, the forces and what the input data file could not keep, at their places.
void flange_checks(FieldTable<WvcVars>& t) {
  using namespace dlg136;
  using V = WvcVars;
  t.check({kBf, kHf}, [](V& v, int& ierr) {
    if (!flange_pair(v.IBB, v.IHB, "bf与hf应同为0或同＞0！")) ++ierr;
  });
  t.check({kBfp, kHfp}, [](V& v, int& ierr) {
    if (!flange_pair(v.IBF, v.IHF, "b'f与h'f应同为0或同＞0！")) ++ierr;
  });
  // The field ranges keep the flanges at 0 or above (a blank field reads -999).
  t.check({kBfp, kHfp, kBf, kHf}, [](V& v, int& ierr) {
    refuse_if(std::min({v.IBF, v.IHF, v.IBB, v.IHB}) < 0, "翼缘尺寸不能小于 0 ！", ierr);
  });
}

void force_checks(FieldTable<WvcVars>& t) {
  using namespace dlg136;
  using V = WvcVars;
  // Mended: a wall check without shear has no shear span ratio (M / (V h0) has no
  // value); V is refused unless it is above 0.
  // Mended: so is a V that the input data file keeps as 0 (below 0.005 kN), which gave
  // a ratio of infinity.
  t.check({kV}, [](V& v, int& ierr) {
    refuse_if(v.V <= 0.0f || !kept_by_file(2, v.V), "剪力设计值V必须大于 0 ！", ierr);
  });
  t.check({kM}, [](V& v, int& ierr) { refuse_if(v.M < 0.0f, "弯矩设计值不能小于 0 ！", ierr); });
}

void file_width_checks(FieldTable<WvcVars>& t) {
  using namespace dlg136;
  using V = WvcVars;
  // What the input data file could not keep is refused.
  t.check({kN, kV, kM}, [](V& v, int& ierr) {
    refuse_if(!fits(9, 2, v.ZL) || !fits(9, 2, v.V) || !fits(9, 2, v.M), "输入的内力值太大！", ierr);
  });
  // Mended: sizes of 10 m and more printed asterisks in the four digits of the book's
  // lines and picture; they are refused.
  t.check({kA, kB, kH, kBfp, kHfp, kBf, kHf}, [](V& v, int& ierr) {
    refuse_if(std::max({v.IA, v.IB, v.IH, v.IBF, v.IHF, v.IBB, v.IHB}) > 9999, "输入的尺寸不能大于允许值 9999 mm！",
              ierr);
  });
  // Mended: n is written in two digits in the lines of Ash; the press keeps it to the
  // spin box's range of 2 to 9, as a value of the input data file is kept (a count typed
  // beyond it was calculated, and the dialog opened again refused it).
  t.check({kBars}, [](V& v, int& ierr) {
    refuse_if(v.MZS == 1, "一层内水平筋根数不能小于 2 ！", ierr);
    refuse_if(v.MZS > 9, "一层内水平筋根数太大！", ierr);
  });
}

// The fields in the order they are read back, at their places in the two records of the
// input data file; the checks across fields at their places.
FieldTable<WvcVars> make_fields136() {
  using namespace dlg136;
  using V = WvcVars;
  FieldTable<V> t("zoq-0902.TXT");
  // The reals are calculated as the input data file keeps them, so that the dialog
  // opened again gives the same result.
  t.calculated_as_kept();
  // Mended: a thickness or a length of 50 mm was accepted, though the messages refuse it
  // ("不能≤ 50mm").
  t.integer(kB, &V::IB, I_(7), "IB").at(1, 1).preset(200).at_least(51, "墙厚不能≤ 50mm ！");
  t.integer(kH, &V::IH, I_(7), "IH").at(1, 2).preset(3000).at_least(51, "墙长不能≤ 50mm ！");
  // Mended: a and n were refused only when exactly 0; a blank field (-999), and an a
  // that leaves no effective length hw0, reached the calculation.
  t.integer(kA, &V::IA, I_(7), "IA").at(1, 0).preset(100);
  t.check({kA}, [](V& v, int& ierr) {
    if (!cover_accepted(v.IA)) ++ierr;
  });
  t.check({kA, kH}, [](V& v, int& ierr) {
    if (v.IA > 0 && !depth_accepted(v.IH, v.IA)) ++ierr;
  });
  t.integer(kBars, &V::MZS, I_(4), "MZS").at(2, 2).preset(2);
  t.check({kBars}, [](V& v, int& ierr) {
    if (v.MZS == 0) {
      refuse_if(true, "一层内水平筋根数不能是 0 ！", ierr);
    } else {
      refuse_if(v.MZS < 0, "一层内水平筋根数不能小于 0 ！", ierr);
    }
  });
  t.integer(kBfp, &V::IBF, I_(7), "IBF").at(1, 3).preset(0);
  t.integer(kHfp, &V::IHF, I_(7), "IHF").at(1, 4).preset(0);
  t.integer(kBf, &V::IBB, I_(7), "IBB").at(1, 5).preset(0);
  t.integer(kHf, &V::IHB, I_(7), "IHB").at(1, 6).preset(0);
  flange_checks(t);
  t.real(kM, &V::M, F_(9, 2), "M", "(F9.2)").at(2, 6);
  // Mended: a force, moment or ratio that the input data file writes as 0 but that is
  // not 0 is refused (a non-finite value would follow from the 0 calculated, or a
  // result other than the one the value typed gives).
  t.refused_unless_kept("弯矩设计值应为 0 或不小于 0.01 kN·m！");
  t.real(kN, &V::ZL, F_(9, 2), "ZL", "(F9.2)").at(2, 4);
  t.refused_unless_kept("轴力设计值应为 0 或其绝对值不小于 0.01 kN！");
  t.real(kV, &V::V, F_(9, 2), "V", "(F9.2)").at(2, 5);
  force_checks(t);
  t.grade(kConcrete, &V::ICS, I_(7), "ICS", concrete_grades()).at(1, 7);
  t.informs([](const V& v) { note_concrete_grade(v.ICS); });
  t.grade(kDiameter, &V::IDG, I_(7), "IDG", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1}).at(1, 9);
  t.grade(kSpacing, &V::JS, I_(4), "JS", Choice<int>{STCOMBJS, GTCOMBJS, kWallSpacingList, 4, 6, 3}).at(2, 0);
  // Mended: the list's last item, 1000 mm, was refused at the press although the list
  // offers it; it is checked as the bars of a metre of the wall's height, and the book
  // reminds that they are laid 300 mm apart at most (GB 50010 9.4.4, 11.7.15).
  t.grade(kSteel, &V::ISS, I_(7), "ISS", Choice<int>{STCOMBGJ, GTCOMBGJ, kSteelGradeList, 3, 6, 2}).at(1, 8);
  // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
  // and bars of 400 taken with C20, which it does not.
  t.check({kConcrete, kSteel}, [](V& v, int& ierr) {
    if (!concrete_for_bars_accepted(v.ICS, v.ISS)) ++ierr;
  });
  t.grade(kShearFactor, &V::SCV, F_(5, 1), "SCV", Choice<float>{STCOMBCV, GTCOMBCV, kShearFactorList, 3, 4, 1})
      .at(2, 3);
  t.control(
       kSeismic, &V::KDZ, I_(4), "KDZ",
       [](const V& v) {
         if (v.KDZ == 1) WDialogPutCheckBox(kSeismic, 1);
         if (v.KDZ == 0) WDialogPutCheckBox(kSeismic, 0);
       },
       [](V& v) { WDialogGetCheckBox(kSeismic, v.KDZ); })
      .at(2, 1)
      .otherwise([](const V&) { WDialogPutCheckBox(kSeismic, 0); });
  file_width_checks(t);
  t.note(" 这是ZOQ-WLB屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<WvcVars>& fields136() {
  static const FieldTable<WvcVars> t = make_fields136();
  return t;
}

}  // namespace

void GPDLGWVC(DialogContext& c, WvcVars& v) {
  const bool from_file = fields136().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      preview(v);
    } else {
      v.KDZ = 0;
      v.IA = 100;
    }
    return;
  }
  fields136().read_back(c, v);
  WDialogSelect(136);
  preview(v);
}

// ------------------------------------------------------------------ calculation

// Mended: ρsh of 99 bars in one layer and moments of 10⁶ kN·m, which F9.2 of the input
// data file keeps, printed asterisks; every value of the lines is written by `widened`
// (its Fw.d where it fits, whole in a wider field otherwise).

namespace {

struct WallShear {
  const WvcVars& v;
  int hw0;
  float aw, area, fc, ft, betac, fyh, as1, ash, vj, lambda, lambdac, nc;
};

// Steps 2 to 7: the book's header, figure and inputs, Vj and the areas.
void input_lines(const WallShear& w) {
  const WvcVars& v = w.v;
  Unit& book = calc_book();
  TEXHEADR(902, "zoq0902.pdf", "剪力墙斜截面复核");
  TEXFIGI(4, v.IB, v.IH, v.IBB, v.IHB, v.IBF, v.IHF);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, v.IB) << R"(mm,\ h=)" << I(5, v.IH) << R"(mm,\ a=a"=)" << I(4, v.IA) << R"(mm$\\[9pt])" << endl;
  if (v.KDZ == 1 || v.KDZ == 0) {
    book << "混凝土C" << I(2, v.ICS) << R"(,\ 墙水平分布筋强度)" << I(3, v.ISS)
         << (v.KDZ == 1 ? R"(MPa,\ 抗震设计\\[9pt])" : R"(MPa,\ 非抗震设计\\[9pt])") << endl;
  }
  if (v.IDG == 7) {
    book << R"(水平筋直径=6.5mm,\ 水平筋根数=)";
  } else {
    book << "水平筋直径=" << I(2, v.IDG) << R"(mm,\ 水平筋根数=)";
  }
  book << I(2, v.MZS) << R"(,\ 水平筋间距s=)" << I(4, v.JS) << R"(mm\\[9pt])" << endl;
  book << "$N=" << widened(12, 2, v.ZL) << R"(kN,\ V=)" << widened(9, 2, v.V) << R"(kN,\ M=)" << widened(9, 2, v.M)
       << R"(kN\bullet m$,\ 强剪系数=)" << widened(3, 1, v.SCV) << R"(\\[9pt])" << endl;
  if (v.KDZ == 1) {
    book << "剪力计算值：$V_j=V/" << widened(3, 1, v.SCV) << "=" << widened(12, 2, w.vj) << R"(kN$\\[9pt])" << endl;
  } else {
    book << "非抗震时,剪力计算值：$V_j=V=" << widened(12, 2, w.vj) << R"(kN$\\[9pt])" << endl;
  }
  book << "$A_w=bh=" << I(4, v.IB) << R"(\times)" << I(5, v.IH) << "=" << widened(12, 0, w.aw) << R"(mm^2$\\[9pt])" << endl;
  book << R"($A=A_w+(b_f-b)h_f+(b^,_f-b)h^,_f$\\[9pt])" << endl;
  book << "$=" << widened(12, 0, w.aw) << "+(" << I(4, v.IBF) << "-" << I(4, v.IB) << R"()\times)" << I(5, v.IHF) << "+("
       << I(4, v.IBB) << "-" << I(4, v.IB) << R"()\times)" << I(5, v.IHB) << "=" << widened(12, 0, w.area) << R"(mm^2$\\[9pt])"
       << endl;
  // Mended: a large shear (V_j) or a shear span ratio of a small shear under a large
  // moment printed asterisks; their fields are written wider.
  book << "$A_{sh}=nA_{s1}=" << I(2, v.MZS) << R"(\times)" << widened(7, 1, w.as1) << "=" << widened(9, 1, w.ash)
       << R"(mm^2,\ \lambda=\frac{M}{V_jh_0}=\frac{)" << widened(8, 2, v.M) << "}{" << widened(7, 2, w.vj) << R"(\times)"
       << widened(7, 3, static_cast<float>(w.hw0) / 1000.0f) << "}=" << widened(9, 2, w.lambda) << R"($\\[9pt])" << endl;
  brief_report() << " Ash=nAs1=" << I(2, v.MZS) << "×" << widened(5, 1, w.as1) << "=" << widened(6, 1, w.ash)
                 << "mm^2; λ=M/(V×h0)=" << widened(4, 2, w.lambda) << ";取λ=" << widened(3, 1, w.lambdac) << endl;
}

// Step 9 or 10.1: the section limit [V], N.
float section_limit(const WallShear& w) {
  const WvcVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float bw = static_cast<float>(v.IB);
  const float hw0 = static_cast<float>(w.hw0);
  if (v.KDZ != 1) {
    const float limit = 0.25f * w.betac * w.fc * bw * hw0;
    report << " [V]=0.25βcf_cb_wh_w0=0.25×" << widened(4, 2, w.betac) << "×" << widened(4, 1, w.fc) << "×" << I(4, v.IB) << "×"
           << I(4, w.hw0) << "=" << widened(9, 1, limit / 1000.0f) << "kN" << endl;
    book << R"($[V]=0.25\beta_cf_cb_wh_{w0}=)" << endl;
    book << R"(0.25\times)" << widened(4, 2, w.betac) << R"(\times)" << widened(4, 1, w.fc) << R"(\times)" << I(4, v.IB)
         << R"(\times)" << I(5, w.hw0) << "=" << widened(9, 1, limit / 1000.0f) << R"(kN$\\[9pt])" << endl;
    return limit;
  }
  // The unlimited ratio chooses the limit (GB 50010 11.7.3).
  const bool slender = w.lambda > 2.5f;
  const float k = slender ? 0.20f : 0.15f;
  const float limit = k * w.betac * w.fc * bw * hw0 / 0.85f;
  const char* kt = slender ? "0.20" : "0.15";
  report << " [V]=" << kt << "βcf_cb_wh_w0/γ_RE=" << kt << "×" << widened(4, 2, w.betac) << "×" << widened(4, 1, w.fc) << "×"
         << I(4, v.IB) << "×" << I(slender ? 4 : 5, w.hw0) << "/0.85=" << widened(9, 1, limit / 1000.0f) << "kN" << endl;
  book << R"($[V]=\frac{)" << kt << R"(\beta_cf_cb_wh_{w0}}{\gamma_{RE}}=\frac{)" << endl;
  book << kt << R"(\times)" << widened(4, 2, w.betac) << R"(\times)" << widened(4, 1, w.fc) << R"(\times)" << I(4, v.IB)
       << R"(\times)" << I(5, w.hw0) << "}{0.85}=" << widened(9, 1, limit / 1000.0f) << R"(kN$\\[9pt])" << endl;
  return limit;
}

// Steps 9.2-9.3: the capacity without seismic design, N.
float capacity(const WallShear& w) {
  const WvcVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float bw = static_cast<float>(v.IB);
  const float hw0 = static_cast<float>(w.hw0);
  const float s = static_cast<float>(v.JS);
  const bool tension = v.ZL < 0.0f;
  const float n = tension ? std::fabs(1000.0f * v.ZL) : w.nc;
  const char* sign = tension ? "-" : "+";
  const float t1 = (0.5f * w.ft * bw * hw0 + (tension ? -1.0f : 1.0f) * 0.13f * n * w.aw / w.area) / (w.lambdac - 0.5f);
  const float t2 = w.fyh * w.ash * hw0 / s;
  report << " Vu=(0.5f_t×bw×h_w0" << sign << "0.13N×Aw/A)/(λ-0.5)" << "+f_yh×A_sh×h_w0/s" << endl;
  book << R"($V_u=\frac{1}{\lambda-0.5}(0.5f_tb_wh_{w0})" << sign
       << R"(0.13N\frac{A_w}{A})+f_{yh}\frac{A_{sh}}{s}h_{w0}$\\[9pt])" << endl;
  book << R"($=\frac{1}{)" << widened(4, 2, w.lambdac) << R"(-0.5}(0.5\times)" << widened(4, 2, w.ft) << R"(\times)" << I(4, v.IB)
       << R"(\times)" << I(5, w.hw0) << sign << R"(0.13\times)" << widened(9, 0, n) << R"(\times\frac{)" << widened(12, 0, w.aw)
       << "}{" << widened(12, 0, w.area) << R"(})$\\[9pt])" << endl;
  book << "$+" << widened(4, 0, w.fyh) << R"(\times\frac{)" << widened(7, 1, w.ash) << "}{" << widened(3, v.JS) << R"(}\times)"
       << I(5, w.hw0);
  if (!tension) {
    const float vu = t1 + t2;
    book << "=" << widened(9, 2, vu / 1000.0f) << R"(kN$\\[9pt])" << endl;
    return vu;
  }
  book << R"($\\[9pt])" << endl;
  if (t1 >= 0.0f) {
    const float vu = t1 + t2;
    book << "$=" << widened(12, 0, t1) << "+" << widened(12, 0, t2) << "=" << widened(9, 2, vu / 1000.0f) << R"(kN$\\[9pt])" << endl;
    return vu;
  }
  // The axial tension takes away the whole concrete share: the bars alone.
  book << "$=" << widened(12, 0, t1) << "+" << widened(12, 0, t2) << R"($\ 取\ $)" << widened(12, 0, t2) << "=" << widened(9, 2, t2 / 1000.0f)
       << R"(kN$\\[9pt])" << endl;
  return t2;
}

// Steps 10.2-10.3: the capacity in seismic design (γRE 0.85), N.
float seismic_capacity(const WallShear& w) {
  const WvcVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float bw = static_cast<float>(v.IB);
  const float hw0 = static_cast<float>(w.hw0);
  const float s = static_cast<float>(v.JS);
  const bool tension = v.ZL < 0.0f;
  const float n = tension ? std::fabs(1000.0f * v.ZL) : w.nc;
  const char* sign = tension ? "-" : "+";
  const float t1 = (0.4f * w.ft * bw * hw0 + (tension ? -1.0f : 1.0f) * 0.1f * n * w.aw / w.area) / (w.lambdac - 0.5f);
  const float t2 = 0.8f * w.fyh * w.ash * hw0 / s;
  report << " Vu=(1/γ_RE)[(0.4f_t×bw×h_w0" << sign << "0.1N×Aw/A)/(λ-0.5)" << "+0.8f_yh×A_sh×h_w0/s]" << endl;
  book << R"($V_u=\frac{1}{\gamma_{RE}}[\frac{1}{\lambda-0.5})" << "(0.4f_tb_wh_{w0}" << sign
       << R"(0.1N\frac{A_w}{A})+0.8f_{yh}\frac{A_{sh}}{s}h_{w0}])" << R"($\\[9pt])" << endl;
  book << R"(\indent$=\frac{1}{0.85}[\frac{1}{)" << widened(4, 2, w.lambdac) << R"(-0.5}(0.4\times)" << widened(4, 2, w.ft)
       << R"(\times)" << I(tension ? 4 : 5, v.IB) << R"(\times)" << I(tension ? 4 : 5, w.hw0) << sign << R"(0.1\times)"
       << widened(12, 0, n) << R"(\times\frac{)" << widened(9, 0, w.aw) << "}{" << widened(9, 0, w.area) << R"(})$\\[9pt])" << endl;
  book << R"(\indent$+0.8\times)" << widened(4, 0, w.fyh) << R"(\times\frac{)" << widened(8, 1, w.ash) << "}{" << I(4, v.JS)
       << R"(}\times)" << I(5, w.hw0) << R"(]$\\[9pt])" << endl;
  if (!tension) {
    const float vu = (t1 + t2) / 0.85f;
    book << R"(\indent$=\frac{1}{0.85}[)" << widened(12, 1, t1) << "+" << widened(12, 1, t2) << "]=" << widened(12, 2, vu / 1000.0f)
         << R"(kN$\\[9pt])" << endl;
    return vu;
  }
  if (t1 >= 0.0f) {
    const float vu = (t1 + t2) / 0.85f;
    book << R"(\indent$=\frac{1}{0.85}[)" << widened(12, 0, t1) << "+" << widened(12, 0, t2) << "]=" << widened(12, 2, vu / 1000.0f)
         << R"(kN$\\[9pt])" << endl;
    return vu;
  }
  const float vu = t2 / 0.85f;
  // Mended: "V_u=\frac…" after "取" stood outside math mode and stopped the book from
  // typesetting; the formula opens its "$" again, as the non-seismic line does.
  book << R"(\indent$=\frac{1}{0.85}[)" << widened(12, 0, t1) << "+" << widened(12, 0, t2) << R"(]$\ 取\ $V_u=\frac{1}{0.85}[)"
       << widened(12, 0, t2) << "]=" << widened(12, 2, vu / 1000.0f) << R"(kN$\\[9pt])" << endl;
  return vu;
}

// GB 50010 11.7.12-1 in seismic design: a wall of grades one and two "不应小于" 160 mm
// (200 mm in the bottom strengthened part), of grades three and four 140 mm. The dialog
// takes no seismic grade and no zone: a wall below 140 mm misses the rule at every grade
// and is not met; one below 200 mm is reminded of what grades one and two ask. Non-seismic
// walls (GB 50010 9.4) have no such rule. Returns false where the wall is too thin.
// Mended: a seismic wall 120 mm thick was "满足要求".
bool thickness(const WvcVars& v) {
  if (v.KDZ != 1) return true;
  Unit& report = brief_report();
  Unit& book = calc_book();
  if (v.IB < 140) {
    const char* rule = "据混凝土规范11.7.12条，剪力墙墙厚不应小于140mm(一、二级抗震等级不应小于160mm，底部加强部位不应小于200mm)";
    report << " 墙厚bw=" << I(4, v.IB) << "mm<140mm，" << rule << endl;
    book << "墙厚$b_w=" << I(4, v.IB) << "mm<140mm$，" << rule << R"(\\[9pt])" << endl;
    return false;
  }
  if (v.IB >= 200) return true;
  const char* rule = v.IB < 160 ? "一、二级抗震等级剪力墙墙厚至少160mm，底部加强部位至少200mm"
                                : "一、二级抗震等级剪力墙底部加强部位墙厚至少200mm";
  report << " 提示：墙厚bw=" << I(4, v.IB) << "mm，据混凝土规范11.7.12条，" << rule << endl;
  book << "提示：墙厚$b_w=" << I(4, v.IB) << "mm$，据混凝土规范11.7.12条，" << rule << R"(\\[9pt])" << endl;
  return true;
}

// The detailing rules of the horizontal distributed bars, compared after the capacity:
// the least ratio (GB 50010 11.7.14 in seismic design, "不应小于" 0.25 % for grades one to
// three and 0.20 % for grade four; 9.4.4 otherwise, "不宜小于" 0.20 %), the least
// diameter of 8 mm (11.7.15 "不应", 9.4.4 "不宜"), the spacing of 300 mm at most and, in
// seismic design, the diameter of a tenth of the wall at most (both "不宜"). A rule of
// "不应" that the bars miss is not met; one of "不宜" is a reminder. The dialog takes no
// seismic grade: a ratio between 0.20 % and 0.25 % misses the rule of grades one to three.
// Mended: the bars were never compared with these rules (2φ6@200 in a wall of 200, ρsh
// 0.1415 %: "满足要求").
// Returns the words that the verdict adds where a rule of "不应" is missed, else "".
std::string detailing(const WallShear& w, float rho) {
  const WvcVars& v = w.v;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool seismic = v.KDZ == 1;
  const float d = v.IDG == 7 ? 6.5f : static_cast<float>(v.IDG);
  const float percent = 100.0f * rho;
  const bool thin = !thickness(v);
  bool bars_missed = false;
  if (percent < 0.25f && (seismic || percent < 0.20f)) {
    const char* least = seismic ? "0.25" : "0.20";
    // The book writes its per cent signs "\%": TeX takes a bare one for a comment.
    const char* rule = seismic ? "11.7.14条，一、二、三级抗震等级不应小于0.25%，四级不应小于0.20%"
                               : "9.4.4条，不宜小于0.20%";
    const char* book_rule = seismic ? R"(11.7.14条，一、二、三级抗震等级不应小于0.25\%，四级不应小于0.20\%)"
                                    : R"(9.4.4条，不宜小于0.20\%)";
    report << " " << (seismic ? "" : "提示：") << "水平分布筋配筋率ρ_sh=" << widened(6, 4, percent) << "%<" << least
           << "%，据混凝土规范" << rule << endl;
    book << (seismic ? "" : "提示：") << R"(水平分布筋配筋率$\rho_{sh}=)" << widened(6, 4, percent) << R"(\%<)" << least
         << R"(\%$，据混凝土规范)" << book_rule << R"(\\[9pt])" << endl;
    if (seismic) bars_missed = true;
  }
  if (d < 8.0f) {
    const char* rule = seismic ? "11.7.15条，不应小于8mm" : "9.4.4条，不宜小于8mm";
    report << " " << (seismic ? "" : "提示：") << "水平分布筋直径d=" << widened(3, 1, d) << "mm<8mm，据混凝土规范" << rule
           << endl;
    book << (seismic ? "" : "提示：") << "水平分布筋直径$d=" << widened(3, 1, d) << "mm<8mm$，据混凝土规范" << rule
         << R"(\\[9pt])" << endl;
    if (seismic) bars_missed = true;
  }
  if (v.JS > 300) {
    const char* clause = seismic ? "11.7.15" : "9.4.4";
    report << " 提示：水平分布筋间距s=" << widened(4, v.JS) << "mm>300mm，据混凝土规范" << clause << "条，间距不宜大于300mm"
           << endl;
    book << "提示：水平分布筋间距$s=" << widened(4, v.JS) << "mm>300mm$，据混凝土规范" << clause
         << R"(条，间距不宜大于300mm\\[9pt])" << endl;
  }
  if (seismic && d > static_cast<float>(v.IB) / 10.0f) {
    report << " 提示：水平分布筋直径d=" << widened(3, 1, d) << "mm>墙厚的1/10，据混凝土规范11.7.15条，直径不宜大于墙厚的1/10"
           << endl;
    book << "提示：水平分布筋直径$d=" << widened(3, 1, d) << R"(mm>b_w/10$，据混凝土规范11.7.15条，直径不宜大于墙厚的1/10\\[9pt])"
         << endl;
  }
  if (thin && bars_missed) return "墙厚、水平筋不满足构造要求";
  if (thin) return "墙厚不满足构造要求";
  if (bars_missed) return "水平筋不满足构造要求";
  return "";
}

}  // namespace

void ZOQWVC(WvcVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float fcu = static_cast<float>(v.ICS);
  if (v.SCV < 1.0f) v.SCV = 1.0f;
  WallShear w{v, v.IH - v.IA, 0, 0, GETFC(fcu), GETFT(fcu), betac_of(fcu), GETFYV(v.ISS), FASGJ(v.IDG), 0, 0, 0, 0, 0};
  w.aw = static_cast<float>(static_cast<long long>(v.IB) * v.IH);
  w.area = static_cast<float>(static_cast<long long>(v.IB) * v.IH + static_cast<long long>(v.IBF - v.IB) * v.IHF +
                              static_cast<long long>(v.IBB - v.IB) * v.IHB);
  w.ash = static_cast<float>(v.MZS) * w.as1;
  w.vj = v.KDZ == 1 ? v.V / v.SCV : v.V;
  w.lambda = v.M / (w.vj * static_cast<float>(w.hw0) / 1000.0f);
  w.lambdac = w.lambda;
  if (w.lambdac < 1.5f) w.lambdac = 1.5f;
  if (w.lambdac > 2.2f) w.lambdac = 2.2f;
  w.nc = 1000.0f * v.ZL;
  const float most = 0.2f * w.fc * static_cast<float>(v.IB) * static_cast<float>(v.IH);
  if (v.ZL > 0.0f && w.nc > most) w.nc = most;
  input_lines(w);

  const float limit = section_limit(w);
  const float vu = v.KDZ == 1 ? seismic_capacity(w) : capacity(w);
  report << " Vu=" << widened(9, 2, vu / 1000.0f) << "kN" << endl;
  const float vr = vu < limit ? vu : limit;
  const float rho = w.ash / (static_cast<float>(v.IB) * static_cast<float>(v.JS));
  report << " 取[V]和V_u较小值, 得剪力墙受剪承载力=" << widened(9, 2, vr / 1000.0f) << "kN,水平分布筋的配筋率ρ_sh="
         << widened(6, 4, 100.0f * rho) << "%" << endl;
  book << "取$[V]$和$V_u$较小值,\\ 得剪力墙受剪承载力=$" << widened(9, 2, vr / 1000.0f) << R"(kN$\\[9pt])" << endl;
  book << R"(水平分布筋的配筋率$\rho_{sh}=\frac{A_{sh}}{bs}=)" << widened(6, 4, 100.0f * rho) << R"(\%$\\[9pt])" << endl;
  WDialogPutString(dlg::kResult, squeezed(Line() << "λ=M/(V×h0)=" << widened(4, 2, w.lambda) << ";截面限制条件[V]="
                                                 << widened(9, 2, limit / 1000.0f) << "kN,水平分布筋的配筋率ρ_sh="
                                                 << widened(6, 4, 100.0f * rho) << "%",
                                          2));
  const std::string missed = detailing(w, rho);
  if (vr / 1000.0f >= v.V && !missed.empty()) {
    book << "剪力墙受剪承载力≥$V=" << widened(9, 2, v.V) << R"(kN$,\ 但)" << missed << R"(！\\[9pt])" << endl;
    report << " 剪力墙受剪承载力≥V=" << widened(9, 2, v.V) << "kN，但" << missed << "！" << endl;
    WDialogPutString(dlg::kResult2, squeezed(Line() << "取[V]和Vu较小值, 得剪力墙受剪承载力=" << widened(9, 2, vr / 1000.0f)
                                                    << "kN≥V=" << widened(9, 2, v.V) << "kN，但" << missed << "！",
                                             2));
  } else if (vr / 1000.0f >= v.V) {
    book << "剪力墙受剪承载力≥$V=" << widened(9, 2, v.V) << R"(kN$,\ 满足要求！\\[9pt])" << endl;
    report << " 剪力墙受剪承载力≥V=" << widened(9, 2, v.V) << "kN，满足要求！" << endl;
    WDialogPutString(dlg::kResult2, squeezed(Line() << "取[V]和Vu较小值, 得剪力墙受剪承载力=" << widened(9, 2, vr / 1000.0f)
                                                    << "kN≥V=" << widened(9, 2, v.V) << "kN，满足要求！",
                                             2));
  } else {
    // Mended: with the capacity short, the detailing rules that the bars miss were named
    // in their own lines only (grade three, bw 600: ρsh 0.0838 % for 0.25 %), where the
    // capacity that holds says them in the verdict; the verdict says both.
    const std::string also = missed.empty() ? std::string() : missed + "！";
    book << "剪力墙受剪承载力＜$V=" << widened(9, 2, v.V) << R"(kN$,\ 不满足要求！)" << also << R"(\\[9pt])" << endl;
    report << " 剪力墙受剪承载力＜V=" << widened(9, 2, v.V) << "kN，不满足要求！" << also << endl;
    // The result line leaves out "取[V]和Vu较小值, 得" where it says both, to keep within
    // its 95 bytes.
    const char* head = also.empty() ? "取[V]和Vu较小值, 得剪力墙受剪承载力=" : "剪力墙受剪承载力=";
    WDialogPutString(dlg::kResult2, squeezed(Line() << head << widened(9, 2, vr / 1000.0f) << "kN＜V="
                                                    << widened(9, 2, v.V) << "kN，不满足要求！" << also,
                                             4));
  }
  finish_files();
}

// ------------------------------------------------------------------ registry row

void register_wall_shear_check(Registry& r) {
  r.add_dialog(dialog136());

  ModuleRow m;
  m.code = 902;
  m.report = "剪力墙斜截面复核.OUT";
  m.pane_open = 300;
  m.pane_closed = 165;
  InputItem& item = m.item;
  item.dialog = 136;
  item.height = 165;
  item.lock = 9;
  item.fill = fill_hook<WvcVars>(902, GPDLGWVC);
  m.preview.pane_height = 165;
  m.preview.draw = [](Shell& s) {
    WvcVars& v = s.fill_vars<WvcVars>();
    WDialogGetInteger(dlg136::kB, v.IB);
    WDialogGetInteger(dlg136::kH, v.IH);
    WDialogGetInteger(dlg136::kBfp, v.IBF);
    WDialogGetInteger(dlg136::kHfp, v.IHF);
    WDialogGetInteger(dlg136::kBf, v.IBB);
    WDialogGetInteger(dlg136::kHf, v.IHB);
    FIGIO(wall_section(v));
  };
  Sequence& q = m.seq;
  q.button = dlg136::kCalculate;
  q.order = "O S R E C P";
  q.read = read_hook<WvcVars>(902, GPDLGWVC);
  q.calc = [](Shell& s) { ZOQWVC(s.calc_vars<WvcVars>()); };
  q.report_field = dlg136::kReport;
  r.add(m);
}

}  // namespace zoq

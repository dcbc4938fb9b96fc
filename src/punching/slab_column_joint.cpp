// Module 706, the slab-column joint with an unbalanced moment: its dialog routine on
// dialog 109, the critical section of Appendix F of GB 50010, the calculation, the
// preview and the book picture, and the registry row.
#include "punching/slab_column_joint.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "book/texheader.h"
#include "book/texlines.h"
#include "book/texprimitives.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/materials.h"
#include "modules/toolkit.h"
#include "punching/punching.h"
#include "punching/slab_sketch.h"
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

// ------------------------------------------------------------------ dialog routine

namespace {

// Column position: αs 20 corner, 30 edge, 40 interior.
constexpr std::string_view kPositionList = " 20 30 40";
// Seismic grades 1 to 4, then non-seismic.
constexpr std::string_view kSeismicGradeList = "一级  二级  三级  四级  非抗震";

void joint_preview(int b, int h) {
  IGrSelect(3, dlg::kPreview);
  FIGPUJ(b, h);
}

// The critical perimeter of the column's position less the length deducted for openings
// (after the critical section, below).
float perimeter_left(const PujVars& v);

// A list position read back into the record: a position beyond the list leaves the value.
int menu_position(int id) {
  int position = -999;
  WDialogGetMenu(id, position);
  return position;
}

// The fields in the order they are read back; the input data file keeps them in one
// record, IB first.
const FieldTable<PujVars>& fields706() {
  using namespace dlg109;
  static const FieldTable<PujVars> t =
      FieldTable<PujVars>("zoq-0706.TXT")
          // The input data file keeps Fl and M in F12.2.
          .real(kLoad, &PujVars::FL, F_(12, 2), "FL", "(F9.2)")
          .at(1, 9)
          .preset(10.0, "(F9.2)")
          .check({kLoad}, f2_check<PujVars>(&PujVars::FL, 12, [](float x) { return x < 0.001f; }, "力设计值", "不能≤ 0 ！"))
          // Mended: the book writes h0 and the sides of the critical section in five digits.
          // Mended: 150 without a file (it was 100), the least flat slab of Table 9.1.2.
          .integer(kSlab, &PujVars::IBH, I_(6), "IBH")
          .at(1, 8)
          .preset(kLeastFlatSlab)
          // Mended: the message refuses a slab of 50 mm (≤ 50mm), which was accepted.
          .at_least(51, "板厚不能≤ 50mm ！")
          .at_most(9999, "板厚不能大于 9999 mm ！")
          // Mended: a negative length lengthened the critical perimeter, and a blank moment
          // (read as -999) was calculated as a moment.
          .integer(kDeduct, &PujVars::LNG, I_(6), "LNG")
          .at(1, 11)
          .preset(0)
          .at_least(0, "临界周长应扣除的长度不能小于 0 ！")
          .at_most(999999, "临界周长应扣除的长度不能大于 999999 mm ！")
          .real(kMoment, &PujVars::XM, F_(12, 2), "XM", "(F9.2)")
          .at(1, 10)
          .preset(10.0, "(F9.2)")
          .check({kMoment}, f2_check<PujVars>(&PujVars::XM, 12, [](float x) { return x == -999.0f; }, "弯矩设计值M",
                                   "不能是空白 ！"))
          // Mended: the book writes bc + h0 in five digits; a wider column came out as asterisks.
          .integer(kB, &PujVars::IB, I_(6), "IB")
          .at(1, 0)
          .preset(400)
          .at_least(50, "截面尺寸B不得小于50 mm！")
          .at_most(9999, "截面尺寸B不得大于9999 mm！")
          .integer(kH, &PujVars::IH, I_(6), "IH")
          .at(1, 1)
          .preset(400)
          .at_least(50, "截面尺寸H不得小于50 mm！")
          .at_most(9999, "截面尺寸H不得大于9999 mm！")
          .grade(kConcrete, &PujVars::ICS, I_(6), "ICS", concrete_grades())
          .at(1, 3)
          .informs([](const PujVars& v) { note_concrete_grade(v.ICS); })
          .grade(kStirrupGrade, &PujVars::JSS, I_(6), "JSS", slab_steel_grades())
          .at(1, 4)
          // Mended (GB 50010 4.1.2): bars of 500 were refused with C25, which the clause allows,
          // and bars of 400 taken with C20, which it does not.
          .check({kConcrete, kStirrupGrade}, [](PujVars& v, int& ierr) {
            if (!concrete_for_bars_accepted(v.ICS, v.JSS)) ierr = 1;
          })
          // The seismic grade 1 to 4, 5 non-seismic; a grade beyond the list shows 二级.
          .control(
              kAngle, &PujVars::NF, I_(6), "NF",
              [](const PujVars& v) { WDialogPutMenu(kAngle, kSeismicGradeList, 6, 5, v.NF >= 1 && v.NF <= 5 ? v.NF : 2); },
              [](PujVars& v) {
                const int position = menu_position(kAngle);
                if (position >= 1 && position <= 5) v.NF = position;
              })
          .at(1, 7)
          .otherwise([](const PujVars&) { WDialogPutMenu(kAngle, kSeismicGradeList, 6, 5, 1); })
          // αs 20, 30 or 40 at positions 1 to 3.
          .control(
              kColumn, &PujVars::KZHU, I_(6), "KZHU",
              [](const PujVars& v) {
                WDialogPutMenu(kColumn, kPositionList, 3, 3, v.KZHU == 30 ? 2 : (v.KZHU == 40 ? 3 : 1));
              },
              [](PujVars& v) {
                const int position = menu_position(kColumn);
                if (position >= 1 && position <= 3) v.KZHU = 10 + 10 * position;
              })
          .at(1, 6)
          .otherwise([](const PujVars&) { WDialogPutMenu(kColumn, kPositionList, 3, 3, 1); })
          // Mended: a blank (-999) or negative distance, or one not below the thickness.
          .integer(kCover, &PujVars::IA, I_(6), "IA")
          .at(1, 2)
          .preset(30)
          .check({kCover}, [](PujVars& v, int& ierr) {
            if (!cover_accepted(v.IA)) ierr = 1;
          })
          .check({kSlab, kCover}, [](PujVars& v, int& ierr) {
            if (v.IA > 0 && v.IBH > 50 && !depth_accepted(v.IBH, v.IA)) ierr = 1;
          })
          // Mended: the radio pair stays enabled without a file, so that an edge column can
          // be given either plane of the moment before the first calculation.
          .control(
              kSlabTop, &PujVars::KB, I_(6), "KB",
              [](const PujVars& v) { WDialogPutRadioButton(v.KB == 0 ? kSlabTop : kLocalLoad); },
              [](PujVars& v) {
                int position = -999;
                WDialogGetRadioButton(kSlabTop, position);
                if (position == 1) v.KB = 0;
                if (position == 2) v.KB = 1;
              })
          .at(1, 5)
          // Mended: a deducted length of 4(bc + h0) or more left um' ≤ 0 and η2 divided by
          // it; such input is refused, as in modules 701-704.
          .check({kDeduct, kB, kH, kSlab, kCover, kColumn, kSlabTop}, [](PujVars& v, int& ierr) {
            if (v.IB < 50 || v.IH < 50 || v.IA <= 0 || v.IBH <= v.IA) return;  // refused above
            if (perimeter_left(v) <= 0.0f) {
              message_box("扣除开洞长度后的冲切线长Um不能≤0 ！", "错误！");
              ierr = 1;
            }
          })
          .note(" 这是ZOQ-PUJ屏幕交互输入形成的输入数据文件");
  return t;
}

}  // namespace

void GPDLGDPUJ(DialogContext& c, PujVars& v) {
  using namespace dlg109;
  WDialogFieldState(kBentGrade, 3);
  WDialogPutString(kLoadLabel, "局部荷载或集中反力设计值F");
  WDialogPutString(kDeductSymbol, "l");
  WDialogPutString(kDeductLabel, "临界周长应扣除的长度");
  // The label reads "基础…" in a slab dialog as it always has.
  WDialogPutString(kMomentLabel, "基础顶部作用的弯矩设计值M");
  WDialogPutString(kAngleLabel, " 抗震等级");
  WDialogPutString(kBentLabel, " ");
  const bool from_file = fields706().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) joint_preview(v.IB, v.IH);
    return;
  }
  fields706().read_back(c, v);
  WDialogSelect(109);
  joint_preview(v.IB, v.IH);
}

// ------------------------------------------------------------------ calculation

namespace {

enum class Position { Interior, EdgeAcross, EdgeAlong, Corner };

Position position_of(const PujVars& v) {
  if (v.KZHU == 20) return Position::Corner;
  if (v.KZHU == 30) return v.KB == 1 ? Position::EdgeAlong : Position::EdgeAcross;
  return Position::Interior;
}

// The critical section at h0/2 from the column faces (GB 50010 F.0.2): at its side in
// the plane of the moment, am the side across it (an edge column's section has three
// sides, a corner column's two), the distances aAB and aCD of its two sides across the
// moment from its centroid, its polar moment of inertia Ic and α0 (F.0.2-4, -9, -13,
// -18). h0/2 is the whole-millimetre half, as the dialog's sizes are.
struct Critical {
  Position pos = Position::Interior;
  int at = 0, am = 0;
  float um = 0;  // before the deduction
  float aab = 0, acd = 0;
  float ic = 0;
  // Ic as the lines print it, worked out in double: a polar moment of more than eight
  // digits is printed as its formula gives it (Mended: h0 9942 printed "7331555.00×10^9"
  // where the formula gives 7331556.4).
  double ic_printed = 0;
  float r = 0;
  float alpha0 = 0;
};

Critical critical_section(const PujVars& v, int h0) {
  Critical c;
  c.pos = position_of(v);
  const int bc = v.IB;
  const int hc = v.IH;
  const int half = h0 / 2;
  const float h = static_cast<float>(h0);
  switch (c.pos) {
    case Position::Interior:
      c.at = hc + h0;
      c.am = bc + h0;
      c.r = static_cast<float>(hc + h0) / static_cast<float>(bc + h0);
      break;
    case Position::EdgeAcross:
      c.at = hc + half;
      c.am = bc + h0;
      c.r = static_cast<float>(hc + half) / static_cast<float>(bc + h0);
      break;
    case Position::EdgeAlong:
      c.at = hc + h0;
      c.am = bc + half;
      c.r = static_cast<float>(hc + h0) / static_cast<float>(bc + half);
      break;
    case Position::Corner:
      c.at = hc + half;
      c.am = bc + half;
      c.r = (static_cast<float>(hc) + h / 2.0f) / static_cast<float>(bc + half);
      break;
  }
  c.alpha0 = 1.0f - 1.0f / (1.0f + 2.0f / 3.0f * std::sqrt(c.r));
  const float at = static_cast<float>(c.at);
  const float am = static_cast<float>(c.am);
  switch (c.pos) {
    case Position::Interior:
      c.um = 2.0f * (at + am);
      c.aab = static_cast<float>(c.at / 2);
      c.acd = c.aab;
      c.ic = h * at * at * at / 6.0f + 2.0f * h * am * c.aab * c.aab;
      break;
    case Position::EdgeAcross:
      c.um = 2.0f * at + am;
      c.aab = at * at / (am + 2.0f * at);
      c.acd = at - c.aab;
      c.ic = h * at * at * at / 6.0f + h * am * c.aab * c.aab + 2.0f * h * at * (at / 2.0f - c.aab) * (at / 2.0f - c.aab);
      break;
    case Position::EdgeAlong:
      c.um = at + 2.0f * am;
      c.aab = static_cast<float>(c.at / 2);
      c.acd = c.aab;
      c.ic = h * at * at * at / 12.0f + 2.0f * h * am * c.aab * c.aab;
      break;
    case Position::Corner:
      c.um = at + am;
      c.aab = at * at / (2.0f * (am + at));
      c.acd = at - c.aab;
      c.ic = h * at * at * at / 12.0f + h * am * c.aab * c.aab + h * at * (at / 2.0f - c.aab) * (at / 2.0f - c.aab);
      break;
  }
  const double hd = h0, ad = c.at, md = c.am, ab = c.aab;
  const bool whole = c.pos == Position::Interior || c.pos == Position::EdgeAcross;  // at³/6, else /12
  const double own = hd * ad * ad * ad / (whole ? 6.0 : 12.0);
  if (c.pos == Position::Interior || c.pos == Position::EdgeAlong) {
    c.ic_printed = own + 2.0 * hd * md * ab * ab;
  } else {
    const double side = ad / 2.0 - ab;
    c.ic_printed = own + hd * md * ab * ab + (c.pos == Position::EdgeAcross ? 2.0 : 1.0) * hd * ad * side * side;
  }
  return c;
}

float perimeter_left(const PujVars& v) { return critical_section(v, v.IBH - v.IA).um - static_cast<float>(v.LNG); }

// The book lines of the critical section: its sides and its perimeter, then the
// perimeter after the deduction.
void critical_section_lines(const PujVars& v, int h0, const Critical& c, float um) {
  Unit& book = calc_book();
  const char* name = "中柱临界截面：";
  const char* at_text = "h_c+h_0";
  const char* am_text = "b_c+h_0";
  int at_add = h0, am_add = h0;
  switch (c.pos) {
    case Position::Interior: break;
    case Position::EdgeAcross:
      name = "边柱（弯矩作用平面垂直于自由边）临界截面：";
      at_text = "h_c+h_0/2";
      at_add = h0 / 2;
      break;
    case Position::EdgeAlong:
      name = "边柱（弯矩作用平面平行于自由边）临界截面：";
      am_text = "b_c+h_0/2";
      am_add = h0 / 2;
      break;
    case Position::Corner:
      name = "角柱临界截面：";
      at_text = "h_c+h_0/2";
      am_text = "b_c+h_0/2";
      at_add = h0 / 2;
      am_add = h0 / 2;
      break;
  }
  book << name << "$a_t=" << at_text << "=" << I(5, v.IH) << "+" << I(5, at_add) << "=" << I(5, c.at) << R"(mm,\ a_m=)"
       << am_text << "=" << I(5, v.IB) << "+" << I(5, am_add) << "=" << I(5, c.am) << R"(mm$\\[9pt])" << endl;
  switch (c.pos) {
    case Position::Interior:
      book << R"($u_m=2(a_t+a_m)=2\times()" << I(5, c.at) << "+" << I(5, c.am) << ")=" << widened(7, 0, c.um)
           << R"(mm$\\[9pt])" << endl;
      break;
    case Position::EdgeAcross:
      book << R"($u_m=2a_t+a_m=2\times)" << I(5, c.at) << "+" << I(5, c.am) << "=" << widened(7, 0, c.um)
           << R"(mm$\\[9pt])" << endl;
      break;
    case Position::EdgeAlong:
      book << R"($u_m=a_t+2a_m=)" << I(5, c.at) << R"(+2\times)" << I(5, c.am) << "=" << widened(7, 0, c.um)
           << R"(mm$\\[9pt])" << endl;
      break;
    case Position::Corner:
      book << R"($u_m=a_t+a_m=)" << I(5, c.at) << "+" << I(5, c.am) << "=" << widened(7, 0, c.um) << R"(mm$\\[9pt])"
           << endl;
      break;
  }
  book << R"(扣除$L$后$u_m=)" << widened(7, 0, c.um) << "-" << I(6, v.LNG) << "=" << widened(7, 0, um)
       << R"(mm$\\[9pt])" << endl;
}

// α0 of the moment carried by eccentric shear, one line: the formula and its values.
void alpha0_line(const PujVars& v, int h0, const Critical& c) {
  const char* num = "h_c+h_0";
  const char* den = "b_c+h_0";
  const char* num_half = "";
  const char* den_half = "";
  if (c.pos == Position::EdgeAcross || c.pos == Position::Corner) {
    num = "h_c+h_0/2";
    num_half = "/2";
  }
  if (c.pos == Position::EdgeAlong || c.pos == Position::Corner) {
    den = "b_c+h_0/2";
    den_half = "/2";
  }
  calc_book() << R"($a_0=1-\frac{1}{1+\frac{2}{3}\sqrt{\frac{)" << num << "}{" << den << R"(}}})"
              << R"(=1-\frac{1}{1+\frac{2}{3}\sqrt{\frac{)" << I(5, v.IH) << "+" << I(5, h0) << num_half << "}{"
              << I(5, v.IB) << "+" << I(5, h0) << den_half << "}}}=" << widened(9, 2, c.alpha0) << R"($\\[9pt])"
              << endl;
}

// Ic of the critical section, with aAB and aCD where they differ.
void inertia_lines(int h0, const Critical& c) {
  Unit& book = calc_book();
  const double g = c.ic_printed / 1.0e9;
  switch (c.pos) {
    case Position::Interior:
      book << R"(中柱临界截面极惯性矩\\[9pt])" << endl;
      book << R"($I_c=\frac{h_0a^3_t}{6}+2h_0a_m(\frac{a_t}{2})^2$\\[9pt])" << endl;
      book << R"($=\frac{)" << I(5, h0) << R"(\times)" << I(5, c.at) << R"(^3}{6}+2\times)" << I(5, h0) << R"(\times)"
           << I(5, c.am) << R"(\times(\frac{)" << I(5, c.at) << "}{2})^2=" << widened(12, 2, g)
           << R"(\times10^9mm^4$\\[9pt])" << endl;
      break;
    case Position::EdgeAlong:
      book << R"(边柱临界截面极惯性矩\\[9pt])" << endl;
      book << R"($I_c=\frac{h_0a^3_t}{12}+2h_0a_m(\frac{a_t}{2})^2$\\[9pt])" << endl;
      book << R"($=\frac{)" << I(5, h0) << R"(\times)" << I(5, c.at) << R"(^3}{12}+2\times)" << I(5, h0) << R"(\times)"
           << I(5, c.am) << R"(\times(\frac{)" << I(5, c.at) << "}{2})^2=" << widened(12, 2, g)
           << R"(\times10^9mm^4$\\[9pt])" << endl;
      break;
    case Position::EdgeAcross:
      book << R"($a_{AB}=\frac{a^2_t}{a_m+2a_t}=\frac{)" << I(5, c.at) << "^2}{" << I(5, c.am) << R"(+2\times)"
           << I(5, c.at) << "}=" << widened(7, 1, c.aab) << R"(mm,\ a_{CD}=a_t-a_{AB}=)" << widened(7, 1, c.acd)
           << R"(mm$\\[9pt])" << endl;
      book << R"(边柱临界截面极惯性矩\\[9pt])" << endl;
      book << R"($I_c=\frac{h_0a^3_t}{6}+h_0a_ma^2_{AB}+2h_0a_t(\frac{a_t}{2}-a_{AB})^2$\\[9pt])" << endl;
      book << R"($=\frac{)" << I(5, h0) << R"(\times)" << I(5, c.at) << "^3}{6}+" << I(5, h0) << R"(\times)"
           << I(5, c.am) << R"(\times)" << widened(7, 1, c.aab) << R"(^2+2\times)" << I(5, h0) << R"(\times)"
           << I(5, c.at) << R"(\times(\frac{)" << I(5, c.at) << "}{2}-" << widened(7, 1, c.aab)
           << ")^2=" << widened(12, 2, g) << R"(\times10^9mm^4$\\[9pt])" << endl;
      break;
    case Position::Corner:
      book << R"($a_{AB}=\frac{a^2_t}{2(a_m+a_t)}=\frac{)" << I(5, c.at) << "^2}{2(" << I(5, c.am) << "+" << I(5, c.at)
           << ")}=" << widened(7, 1, c.aab) << R"(mm,\ a_{CD}=a_t-a_{AB}=)" << widened(7, 1, c.acd) << R"(mm$\\[9pt])"
           << endl;
      book << R"(角柱临界截面极惯性矩\\[9pt])" << endl;
      book << R"($I_c=\frac{h_0a^3_t}{12}+h_0a_ma^2_{AB}+h_0a_t(\frac{a_t}{2}-a_{AB})^2$\\[9pt])" << endl;
      book << R"($=\frac{)" << I(5, h0) << R"(\times)" << I(5, c.at) << "^3}{12}+" << I(5, h0) << R"(\times)"
           << I(5, c.am) << R"(\times)" << widened(7, 1, c.aab) << "^2+" << I(5, h0) << R"(\times)" << I(5, c.at)
           << R"(\times(\frac{)" << I(5, c.at) << "}{2}-" << widened(7, 1, c.aab) << ")^2=" << widened(12, 2, g)
           << R"(\times10^9mm^4$\\[9pt])" << endl;
      break;
  }
}

float amplification_of(int nf) {
  switch (nf) {
    case 1: return 1.7f;
    case 2: return 1.5f;
    case 3: return 1.3f;
    default: return 1.0f;
  }
}

void put_joint_result(int field, const std::string& text) { WDialogPutString(field, squeezed(text, 2)); }

// The verdict on Fl,eq: no steel, the section limit (without βh) and, within it, Asvu,
// which it returns (none where no stirrups are designed).
std::optional<float> joint_verdict(const PujVars& v, int h0, float um, float ft, float eta, float fleq,
                                   double fleq_printed, float flu, bool seismic) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h = static_cast<float>(h0);
  if (fleq <= flu) {
    report << " Fleq=" << widened(12, 1, fleq_printed / 1000.0) << " kN≤Flu可不配钢筋." << endl;
    book << "$F_{l,eq}=" << widened(12, 1, fleq_printed / 1000.0) << R"(kN\leq [F_l]$,\ 可不配钢筋.\\[9pt])" << endl;
    put_joint_result(dlg::kResult, Line() << "Fleq=" << widened(9, 1, fleq_printed / 1000.0)
                                    << "kN≤Flu=" << widened(9, 1, flu / 1000.0f) << "kN可不配钢筋.");
    WDialogPutString(dlg::kResult2, " ");
    WDialogPutString(dlg109::kResult3, " ");
    return std::nullopt;
  }
  report << " Fleq=" << widened(12, 1, fleq_printed / 1000.0) << " kN＞Flu需要配钢筋." << endl;
  book << "$F_{l,eq}=" << widened(12, 1, fleq_printed / 1000.0) << R"(kN>[F_l]$,\ 需要配钢筋.\\[9pt])" << endl;
  put_joint_result(dlg::kResult, Line() << "Fleq=" << widened(12, 1, fleq_printed / 1000.0)
                                  << " ＞Flu=" << widened(12, 1, flu / 1000.0f) << " kN,需要配钢筋.");
  if (v.IBH < kLeastReinforcedSlab) {
    // Mended: no stirrups in a slab thinner than 150 mm (9.1.11, as 6.5.3 and 11.9.4 ask).
    thin_slab_lines(v.IBH, "需加厚楼板.");
    put_joint_result(dlg::kResult2, "板厚h<150mm不能配置抗冲切钢筋,需加厚楼板.");
    WDialogPutString(dlg109::kResult3, " ");
    return std::nullopt;
  }
  const float flim = seismic ? 0.72f * ft * eta * um * h / 0.85f : 1.2f * ft * eta * um * h;
  const float k = flim / 1000.0f;
  // The limit and Asvu of a large slab, of more than eight digits: as the printed numbers
  // give them.
  const double printed_base = shown(4, 2, ft) * shown(5, 2, eta) * shown(9, 0, um) * h0;
  const Field flim_f = widened_exact(12, 0, flim, seismic ? 0.72 * printed_base / 0.85 : 1.2 * printed_base);
  if (seismic) {
    report << " 0.72×Ft×η×Um×h0/0.85=" << widened(12, 1, k) << "kN" << endl;
    book << R"($F_{lu}=0.72f_t\eta u_mh_0/\gamma_{RE}$\\[9pt])" << endl;
    book << R"($=0.72\times)" << widened(4, 2, ft) << R"(\times)" << widened(5, 2, eta) << R"(\times)"
         << widened(9, 0, um) << R"(\times)" << I(5, h0) << "/0.85=" << flim_f << R"(N$\\[9pt])" << endl;
  } else {
    report << " 1.2×Ft×η×Um×h0=" << widened(12, 1, k) << "kN" << endl;
    book << R"($F_{lu}=1.2f_t\eta u_mh_0$\\[9pt])" << endl;
    // Mended: a comma stood after the first factor ("1.2×,1.43×…").
    book << R"($=1.2\times)" << widened(4, 2, ft) << R"(\times)" << widened(5, 2, eta) << R"(\times)"
         << widened(9, 0, um) << R"(\times)" << I(5, h0) << "=" << flim_f << R"(N$\\[9pt])" << endl;
  }
  if (fleq > flim) {
    book << (seismic ? R"($F_{l,eq}>0.72f_t\eta u_mh_0/0.85=)" : R"($F_{l,eq}>1.2f_t\eta u_mh_0=)") << widened(12, 1, k)
         << R"(kN$不满足配筋的截面条件.\\[9pt])" << endl;
    // Mended: said in the book and the result alone.
    report << (seismic ? " Fleq＞0.72×Ft×η×Um×h0/0.85,不满足配筋的截面条件." : " Fleq＞1.2×Ft×η×Um×h0,不满足配筋的截面条件.")
           << endl;
    put_joint_result(dlg::kResult2, Line() << (seismic ? "Fleq ＞0.72Ft×η×Um×h0/0.85=" : "Fleq ＞1.2Ft×η×Um×h0=")
                                     << widened(12, 1, k) << " kN不满足配筋的截面条件.");
    WDialogPutString(dlg109::kResult3, " ");
    return std::nullopt;
  }
  const float fyv = Materials::concrete(v.ICS).stirrups(v.JSS).fyv;
  const float base = ft * eta * um * h;
  book << (seismic ? R"($F_{l,eq}\leq 0.72f_t\eta u_mh_0/0.85=)" : R"($F_{l,eq}\leq 1.2f_t\eta u_mh_0=)")
       << widened(12, 1, k) << R"(kN$满足配筋的截面条件.\\[9pt])" << endl;
  put_joint_result(dlg::kResult2, Line() << (seismic ? "Fleq ≤0.72Ft×η×Um×h0/0.85=" : "Fleq ≤1.2Ft×η×Um×h0=")
                                   << widened(12, 1, k) << " kN满足配筋的截面条件.");
  float asvu = 0.0f;
  if (seismic) {
    asvu = (0.85f * fleq - 0.3f * base) / (0.8f * fyv);
    report << " 0.85Fleq=" << widened(12, 1, 0.85 * fleq_printed / 1000.0)
           << "; 0.3×Ft×η×Um×h0=" << widened(12, 1, 0.3f * base / 1000.0f) << "kN" << endl;
    book << R"($A_{svu}=(\gamma_{RE}F_{l,eq}-0.3f_t\eta u_mh_0)/(0.8f_{yv})$\\[9pt])" << endl;
    book << R"($=(0.85\times)" << widened(12, 0, fleq_printed) << R"(-0.3\times)" << widened(4, 2, ft) << R"(\times)"
         << widened(5, 2, eta) << R"(\times)" << widened(9, 0, um) << R"(\times)" << I(5, h0) << R"()/(0.8\times)"
         << widened(4, 0, fyv) << ")="
         << widened_exact(12, 1, asvu, (0.85 * fleq_printed - 0.3 * printed_base) / (0.8 * shown(4, 0, fyv)))
         << R"(mm^2$\\[9pt])" << endl;
  } else {
    asvu = (fleq - 0.5f * base) / (0.8f * fyv);
    report << " Fleq=" << widened(12, 1, fleq_printed / 1000.0) << "; 0.5×Ft×η×Um×h0=" << widened(12, 1, 0.5f * base / 1000.0f)
           << "kN" << endl;
    book << R"($A_{svu}=(F_{l,eq}-0.5f_t\eta u_mh_0)/(0.8f_{yv})$\\[9pt])" << endl;
    book << R"($=()" << widened(12, 0, fleq_printed) << R"(-0.5\times)" << widened(4, 2, ft) << R"(\times)"
         << widened(5, 2, eta) << R"(\times)" << widened(9, 0, um) << R"(\times)" << I(5, h0) << R"()/(0.8\times)"
         << widened(4, 0, fyv) << ")="
         << widened_exact(12, 1, asvu, (fleq_printed - 0.5 * printed_base) / (0.8 * shown(4, 0, fyv)))
         << R"(mm^2$\\[9pt])" << endl;
  }
  report << " Fyv=" << widened(5, 1, fyv) << "; Asvu=" << widened(8, 1, asvu) << "mm^2(仅配箍筋)" << endl;
  put_joint_result(dlg109::kResult3, Line() << "Asvu=" << widened(8, 1, asvu) << "mm^2(仅配箍筋)");
  return asvu;
}

// The least perimeter at a distance d from the column's faces, as the critical section
// at h0/2 is taken (F.0.2): all round, three sides at an edge column (the two sides that
// end at the free edge run in the plane of the moment where it is perpendicular to the
// edge) or two at a corner column, with square corners.
float joint_perimeter_at(const PujVars& v, Position pos, float d) {
  const float bc = static_cast<float>(v.IB), hc = static_cast<float>(v.IH);
  switch (pos) {
    case Position::Interior: return 2.0f * (bc + hc) + 8.0f * d;
    case Position::EdgeAcross: return 2.0f * hc + bc + 4.0f * d;
    case Position::EdgeAlong: return hc + 2.0f * bc + 4.0f * d;
    case Position::Corner: return hc + bc + 2.0f * d;
  }
  return 0.0f;
}

// GB 50010 6.5.4 at the joint: the section 0.5 h0 beyond the stirrups (1.5 h0 at least,
// 9.1.11) carries Fl,eq by 6.5.1 (11.9.4 seismic), or the stirrups reach as far as the
// section that does. Fl,eq is that of the critical section (F.0.1), which the part of the
// moment carried by eccentric shear makes larger than on any perimeter farther out. The
// lines of both files; returns the extent of the stirrups from the faces in mm.
// Mended: the check was never made (interior column 1000 × 1000, slab 250, C30,
// non-seismic, Fl 1700, M 0: Asvu 4491.3 mm² was given alone, where the perimeter 0.5 h0
// beyond stirrups of 1.5 h0 carries 1312.5 kN and the stirrups must reach 770 mm).
int joint_outside_steel(const SlabOutsideSteel& s, float fleq, double fleq_printed) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float h0 = s.h0;
  const OutsideSteel o = outside_the_steel(s, fleq);
  const OuterCapacity& at = o.at;
  const char* formula = s.seismic ? R"(0.42\beta_hf_t\eta u_mh_0/\gamma_{RE})" : R"(0.7\beta_hf_t\eta u_mh_0)";
  const float load = static_cast<float>(fleq_printed / 1000.0);
  book << R"(按规范第6.5.4条，配置抗冲切箍筋的冲切破坏锥体以外0.5$h_0$处（自柱边$2h_0=)" << widened(5, 0, 2.0f * h0)
       << R"(mm$，$F_{l,eq}$取临界截面的值）：$u_m=)" << widened(7, 0, at.u) << R"(mm,\ \eta=)" << widened(5, 3, at.eta)
       << ",\\ " << formula << "=";
  report << " 6.5.4条:配筋区(1.5h0)以外0.5h0处Um=" << widened(7, 0, at.u) << "mm,η=" << widened(5, 3, at.eta) << ",Flu=";
  if (o.carried) {
    book << widened(8, 1, at.flu / 1000.0f) << R"(kN\geq F_{l,eq}=)" << widened(8, 1, load)
         << R"(kN$，满足要求；抗冲切箍筋自柱边向外的分布长度取$1.5h_0=)" << I(5, o.extent) << R"(mm$\\[9pt])" << endl;
    report << widened(8, 1, at.flu / 1000.0f) << "kN≥Fleq" << endl;
    return o.extent;
  }
  const auto [outer, eq] = told_apart(8, 1, at.flu / 1000.0f, load);
  const OuterCapacity& there = o.there;
  book << outer << R"(kN<F_{l,eq}=)" << eq << R"(kN$，抗冲切箍筋自柱边向外的分布长度取)" << I(5, o.extent) << "mm（"
       << widened(4, 2, o.extent / h0) << R"($h_0$），其外0.5$h_0$处$u_m=)" << widened(7, 0, there.u) << R"(mm,\ \eta=)"
       << widened(5, 3, there.eta) << ",\\ " << formula << "=" << widened(8, 1, there.flu / 1000.0f)
       << R"(kN\geq F_{l,eq}$\\[9pt])" << endl;
  report << outer << "kN<Fleq,抗冲切箍筋应自柱边向外配置至" << I(5, o.extent) << "mm(" << widened(4, 2, o.extent / h0)
         << "h0)" << endl;
  return o.extent;
}

}  // namespace

void ZOQPUJ(const PujVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float etavb = amplification_of(v.NF);
  const bool seismic = v.NF <= 4;
  const int h0 = v.IBH - v.IA;
  const float h = static_cast<float>(h0);
  const float bb = static_cast<float>(v.IB) + 2.0f * h;
  // Mended: βs is the long side over the short side (GB 50010 6.5.1), whichever of bc
  // and hc is typed the longer.
  float beta_s = static_cast<float>(std::max(v.IB, v.IH)) / static_cast<float>(std::min(v.IB, v.IH));
  if (beta_s < 2.0f) beta_s = 2.0f;
  // Mended: the critical section of the column's own position and shape (Appendix F),
  // where the square on bc served every column.
  const Critical c = critical_section(v, h0);
  const float um = c.um - static_cast<float>(v.LNG);
  report << " ho=" << I(6, h0) << "; bb=" << widened(7, 0, bb) << "; Um=" << widened(7, 0, c.um)
         << "; 考虑开洞后Um=" << widened(7, 0, um) << "mm; βs=" << widened(5, 2, beta_s) << endl;
  TEXHEADR(706, "zoq0706.pdf", "板柱节点冲切计算");
  TEXFIGPUJ(v.IB, v.IH);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "板宽$b_t=" << I(5, v.IB) << R"(mm$,\ 板长$h_t=)" << I(5, v.IH) << R"(mm$,\ 板厚$h=)" << I(6, v.IBH)
       << R"(mm,\ a_s=)" << I(3, v.IA) << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.ICS) << R"(,\ 箍筋)" << I(3, v.JSS) << R"($MPa$\\[9pt])" << endl;
  book << "临界周长应扣除的长度=" << I(6, v.LNG) << R"(mm,\ 柱类型影响系数=)" << I(3, v.KZHU) << R"(\\[9pt])" << endl;
  book << R"(局部荷载或集中反力设计值$F_l=)" << widened(9, 2, v.FL) << R"(kN$\\[9pt])" << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
  const float beta_h = punching_beta_h(v.IBH);
  if (v.IBH <= 800) {
    book << R"($h\leq 800,\ \beta_h=1$\\[9pt])" << endl;
  } else if (v.IBH < 2000) {
    book << R"($800<h<2000,\ \beta_h=1-0.1\times\frac{h-800}{1200}=)" << widened(5, 3, beta_h) << R"($\\[9pt])" << endl;
  } else {
    book << R"($h\geq 2000,\ \beta_h=0.9$\\[9pt])" << endl;
  }
  critical_section_lines(v, h0, c, um);
  if (um <= 0.0f) {
    // Openings that use up the perimeter stop the check as in module 701.
    perimeter_used_up();
    return;
  }
  alpha0_line(v, h0, c);
  inertia_lines(h0, c);
  // Mended: the moment's sign is not a direction the dialog asks for, so its magnitude
  // is taken, on the side of the critical section farther from its centroid (F.0.1).
  const float munb = std::fabs(v.XM);
  const bool far_side = c.acd > c.aab;
  const float a = far_side ? c.acd : c.aab;
  const float df = etavb * c.alpha0 * munb * 1.0e6f * a * um * h / c.ic;
  // Fl,eq in double, so that a sum of more than eight digits is printed as its terms give
  // it (Mended: Fl 997287987.5 kN printed "997287985152.+…=997288050688.N").
  // (The checks take Fl,eq as before, in single precision.)
  const double fl = 1000.0 * static_cast<double>(v.FL);
  const double fleq_printed = fl + static_cast<double>(df);
  const float fleq = 1000.0f * v.FL + df;
  report << " 抗震等级=" << I(1, v.NF) << "; At=" << I(8, c.at) << "; Aab=" << widened(7, 0, c.aab)
         << "; Acd=" << widened(5, 0, c.acd) << "; A0=" << widened(5, 2, c.alpha0) << endl;
  report << " Ic=" << widened(18, 0, c.ic_printed) << "; 1.0E6×A0×XM×AAB×UM×H0×ETAE/XIC=" << widened(15, 0, df) << endl;
  report << " FLeq=" << widened(15, 2, fleq_printed / 1000.0) << "kN" << endl;
  book << R"(等效集中反力设计值\\[9pt])" << endl;
  book << R"($F_{l,eq}=F_l+\eta_{vb}(\frac{a_0M_{unb})" << (far_side ? "a_{CD}" : "a_{AB}") << R"(}{I_c}u_mh_0)$\\[9pt])"
       << endl;
  book << "$=" << widened(12, 0, fl) << "+" << widened(5, 2, etavb) << R"(\times(\frac{)"
       << widened(5, 2, c.alpha0) << R"(\times)" << widened(9, 2, munb) << R"(\times10^6\times)" << widened(9, 1, a)
       << "}{" << widened(9, 2, c.ic_printed / 1.0e9) << R"(\times10^9}\times)" << widened(9, 0, um) << R"(\times)"
       << I(5, h0) << ")=" << widened(12, 0, fleq_printed) << R"(N$\\[9pt])" << endl;
  const EtaFactors e = punching_eta(beta_s, v.KZHU, h, um);
  report << " η1=" << widened(5, 3, e.eta1) << "; η2=" << widened(5, 3, e.eta2) << "; η=" << widened(5, 3, e.eta)
         << endl;
  book << R"($\eta_1=0.4+\frac{1.2}{\beta_s}=0.4+\frac{1.2}{)" << widened(5, 2, beta_s) << "}=" << widened(5, 2, e.eta1)
       << R"($\\[9pt])" << endl;
  book << R"($\eta_2=0.5+\frac{\alpha_sh_0}{4u_m}=0.5+\frac{)" << I(4, v.KZHU) << R"(\times)" << I(5, h0)
       << R"(}{4\times)" << widened(9, 0, um) << "}=" << widened(5, 2, e.eta2) << R"($\\[9pt])" << endl;
  book << R"(取$\eta=min(\eta_1,\eta_2)=)" << widened(5, 2, e.eta) << R"($\\[9pt])" << endl;
  const float ft = Materials::concrete(v.ICS).ft;
  const float flu = seismic ? 0.42f * beta_h * ft * e.eta * um * h / 0.85f : 0.7f * beta_h * ft * e.eta * um * h;
  // [Fl] of a large slab, of more than eight digits: as the printed numbers give it.
  const double flu_base = shown(5, 2, beta_h) * shown(4, 2, ft) * shown(5, 2, e.eta) * shown(9, 0, um) * h0;
  const Field flu_f = widened_exact(12, 0, flu, seismic ? 0.42 * flu_base / 0.85 : 0.7 * flu_base);
  book << R"(验算冲切承载力\\[9pt])" << endl;
  if (seismic) {
    report << " βh=" << widened(5, 2, beta_h) << "; Ft=" << widened(5, 2, ft)
           << "MPa; Flu=0.42×βh×Ft×η×Um×h0/0.85=" << widened(12, 1, flu / 1000.0f) << "kN" << endl;
    book << R"($[F_l]=0.42\beta_hf_t\eta u_mh_0/\gamma_{RE}$\\[9pt])" << endl;
    book << R"($=0.42\times)" << widened(5, 2, beta_h) << R"(\times)" << widened(4, 2, ft) << R"(\times)"
         << widened(5, 2, e.eta) << R"(\times)" << widened(9, 0, um) << R"(\times)" << I(5, h0)
         << "/0.85=" << flu_f << R"(N$\\[9pt])" << endl;
  } else {
    report << " βh=" << widened(5, 2, beta_h) << "; Ft=" << widened(5, 2, ft)
           << "MPa; Flu=0.7×βh×Ft×η×Um×h0=" << widened(12, 1, flu / 1000.0f) << "kN" << endl;
    book << R"($[F_l]=0.7\beta_hf_t\eta u_mh_0$\\[9pt])" << endl;
    book << R"($=0.7\times)" << widened(5, 2, beta_h) << R"(\times)" << widened(4, 2, ft) << R"(\times)"
         << widened(5, 2, e.eta) << R"(\times)" << widened(9, 0, um) << R"(\times)" << I(5, h0) << "=" << flu_f
         << R"(N$\\[9pt])" << endl;
  }
  if (const std::optional<float> asvu = joint_verdict(v, h0, um, ft, e.eta, fleq, fleq_printed, flu, seismic)) {
    SlabOutsideSteel outside;
    outside.perimeter = [&v, &c](float d) { return joint_perimeter_at(v, c.pos, d); };
    outside.share = um / c.um;
    outside.h0 = h;
    outside.beta_h = beta_h;
    outside.ft = ft;
    outside.beta_s = beta_s;
    outside.alpha_s = v.KZHU;
    outside.seismic = seismic;
    // The stirrups' extent beyond 1.5 h0 with their area, in the third result line.
    if (const int extent = joint_outside_steel(outside, fleq, fleq_printed); extent > 3 * h0 / 2) {
      put_joint_result(dlg109::kResult3, Line() << "Asvu=" << widened(8, 1, *asvu) << "mm^2(仅配箍筋);配筋区≥"
                                                << widened(1, static_cast<long long>(extent)) << "mm");
    }
    punching_steel_reminder(h0, v.IBH, true, 0);
  }
  // The slab of a slab-column joint is a flat slab (Table 9.1.2); the third result line is
  // free wherever the slab is thinner than 150 mm.
  flat_slab_lines(v.IBH);
  if (const std::string slab = flat_slab_words(v.IBH); !slab.empty()) put_joint_result(dlg109::kResult3, slab);
  finish_files();
}

// ------------------------------------------------------------------ figures

void FIGPUJ(int /*ib*/, int /*ih*/) {
  slab_sketch_frame();
  // The column and the punching cone in plan.
  IGrLineType(2);
  IGrRectangle(200.0, 190.0, 800.0, 530.0);
  IGrLineType(3);
  IGrRectangle(300.0, 246.5, 700.0, 475.5);
  IGrLineType(0);
  IGrRectangle(400.0, 300.0, 600.0, 420.0);
  IGrJoin(200.0, 190.0, 400.0, 300.0);
  IGrJoin(800.0, 190.0, 600.0, 300.0);
  IGrJoin(800.0, 530.0, 600.0, 420.0);
  IGrJoin(200.0, 530.0, 400.0, 420.0);
  // The slab's edges in plan, cut off.
  break_mark_upright(80.0, 150.0, 570.0);
  break_mark_upright(920.0, 150.0, 570.0);
  // The section through slab and column above the plan, with the cone.
  IGrJoin(80.0, 902.0, 400.0, 902.0);
  IGrJoin(600.0, 902.0, 920.0, 902.0);
  IGrJoin(80.0, 792.0, 400.0, 792.0);
  IGrJoin(600.0, 792.0, 920.0, 792.0);
  break_mark_upright(80.0, 792.0, 902.0);
  break_mark_upright(920.0, 792.0, 902.0);
  IGrJoin(400.0, 902.0, 400.0, 970.0);
  IGrJoin(600.0, 902.0, 600.0, 970.0);
  IGrJoin(400.0, 792.0, 400.0, 720.0);
  IGrJoin(600.0, 792.0, 600.0, 720.0);
  break_mark_level(380.0, 620.0, 970.0);
  break_mark_level(380.0, 620.0, 720.0);
  IGrLineType(2);
  IGrJoin(600.0, 790.0, 800.0, 902.0);
  IGrJoin(200.0, 902.0, 400.0, 790.0);
  IGrLineType(0);
}

void TEXFIGPUJ(int /*ib*/, int /*ih*/) {
  Unit& book = calc_book();
  book << R"(\begin{picture}(120,120)(-10,-10))" << endl;
  book << R"(\thicklines)" << endl;
  auto dashes_x = [&](int x, int y) {
    book << R"(\multiput()" << I(3, x) << "," << I(3, y) << R"()(5,0){12}{\line(1,0){3}})" << endl;
  };
  auto dashes_y = [&](int x, int y) {
    book << R"(\multiput()" << I(3, x) << "," << I(3, y) << R"()(0,5){7}{\line(0,1){3}})" << endl;
  };
  dashes_x(20, -11);
  dashes_x(20, 23);
  dashes_y(20, -11);
  dashes_y(80, -11);
  DOT81LINEX(30, -5, 70);
  DOT81LINEX(30, 18, 70);
  DOT81LINEY(30, -5, 18);
  DOT81LINEY(70, -5, 18);
  TEXRECTANGLE(40, 0, 60, 12);
  WAVELINE(8, -20, 8, 31);
  WAVELINE(92, -20, 92, 31);
  WAVELINE(8, 31, 92, 31);
  WAVELINE(8, -20, 92, -20);
  auto level = [&](int x, int y) {
    book << R"(\put()" << I(3, x) << "," << I(3, y) << R"(){\line(1,0){)" << I(3, 32) << "}}" << endl;
  };
  level(8, 86);
  level(60, 86);
  level(8, 60);
  level(60, 60);
  WAVELINE(8, 60, 8, 86);
  WAVELINE(92, 60, 92, 86);
  auto upright = [&](int x, int y) {
    book << R"(\put()" << I(3, x) << "," << I(3, y) << R"(){\line(0,1){)" << I(3, 10) << "}}" << endl;
  };
  upright(40, 86);
  upright(60, 86);
  upright(40, 50);
  upright(60, 50);
  WAVELINE(35, 96, 65, 96);
  WAVELINE(35, 50, 65, 50);
  book << R"(\multiput()" << I(3, 60) << "," << I(3, 60) << R"()(13,13){2}{\line(1,1){10}})" << endl;
  book << R"(\multiput()" << I(3, 40) << "," << I(3, 60) << R"()(-13,13){2}{\line(-1,1){10}})" << endl;
  book_lines::end_picture();
}

// ------------------------------------------------------------------ registry row

void register_slab_joint(Registry& r) {
  using namespace dlg109;
  ModuleRow m;
  m.code = 706;
  m.report = "板柱节点冲切计算.out";
  m.pane_open = 420;
  m.pane_closed = 216;
  InputItem& item = m.item;
  item.dialog = 109;
  item.height = 216;
  item.title = "ZOQ-706板柱节点冲切计算";
  item.edits = {{FieldEdit::Text, kMomentLabel, "板顶部作用的弯矩设计值M"},
                {FieldEdit::Blank, kCircleNote, ""},
                {FieldEdit::Hide, kSeismic, ""}};
  item.lock = 7;
  item.fill = fill_hook<PujVars>(706, GPDLGDPUJ);
  m.preview.pane_height = 216;
  m.preview.draw = [](Shell&) {
    int b = 0, h = 0;
    WDialogGetInteger(kB, b);
    WDialogGetInteger(kH, h);
    FIGPUJ(b, h);
  };
  Sequence& q = m.seq;
  q.button = kCalculate;
  q.order = "R F O E S C P";
  q.read = read_hook<PujVars>(706, GPDLGDPUJ);
  q.figures = {[](Shell& s) {
    const PujVars& v = s.calc_vars<PujVars>();
    FIGPUJ(v.IB, v.IH);
  }};
  q.calc = [](Shell& s) { ZOQPUJ(s.calc_vars<PujVars>()); };
  q.report_field = kReport;
  r.add(m);
}

}  // namespace zoq

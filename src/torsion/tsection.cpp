// Module 603, the T section under torsion with shear and bending on dialog 108: the
// dialog routine GPDLGDTT, the calculation ZOQTORST and the registry row. The torque is
// split between the web and the flange overhangs by their plastic resistances (6.4.5);
// the web takes the shear with its share of the torque (6.4.8), the overhangs their
// share alone (6.4.4); the bending steel is that of a T section (6.2.11).
#include "torsion/tsection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/figsection.h"
#include "book/figt.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "kernel/bars.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/units.h"
#include "torsion/readback.h"
#include "torsion/steps.h"
#include "torsion/torsion_dialog.h"

namespace zoq {

namespace {

void tee_preview(const TtVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGT(1, 4, v.IB, v.IH, v.IBF, v.IHF, 0.0f);
}

}  // namespace

// ------------------------------------------------------------------ dialog routine

namespace {

// The fields in the order they are read back: the forces, the web, the grades, the
// flange, the load and the ratios, then the ties.
FieldTable<TtVars> make_fields603() {
  using namespace dlg108;
  using V = TtVars;
  FieldTable<V> t("zoq-0603.TXT");
  // The forces (F8.2) and the distance (F7.3) are calculated as the input data file
  // keeps them, so that the dialog opened again gives the same result.
  t.calculated_as_kept();
  auto force = [&t](int id, float V::*m, const char* name, int slot) -> FieldTable<V>& {
    return t.real(id, m, F_(8, 2), name, "(F9.2)").at(1, slot).otherwise([id, m](const V& v) { put_force_field(id, v.*m); });
  };
  force(kT, &V::T, "T", 15);
  t.check({kT}, [](V& v, int& ierr) {
    if (v.T < 0.001f) {
      message_box("扭矩不能≤ 0 ！", "错误！");
      ierr = 1;
    } else if (!fits(8, 2, v.T)) {
      message_box("输入的扭矩T值太大！", "错误！");
      ierr = 1;
    }
  });
  // Mended: blank fields (read as -999) and a negative shear were taken as values.
  force(kV, &V::V, "V", 16);
  // Mended: a force, moment or distance that the input data file writes as 0 but that is
  // not 0 is refused: calculated as the file keeps it, it would be calculated as none,
  // and the dialog opened again would show 0.
  t.refused_unless_kept("剪力V应为 0 或不小于 0.005 kN！");
  t.check({kV}, [](V& v, int& ierr) {
    if (field_blank(kV)) {
      message_box("剪力V不能空白，无此内力时输入 0 ！", "错误！");
      ++ierr;
    } else if (v.V < 0.0f) {
      message_box("剪力V不能小于 0 ！", "错误！");
      ++ierr;
    } else if (!fits(8, 2, v.V)) {
      message_box("输入的剪力V值太大！", "错误！");
      ++ierr;
    }
  });
  force(kM, &V::M, "M", 17);
  t.refused_unless_kept("弯矩M应为 0 或绝对值不小于 0.005 kN·m！");
  t.check({kM}, [](V& v, int& ierr) {
    if (field_blank(kM)) {
      message_box("弯矩M不能空白，无此内力时输入 0 ！", "错误！");
      ++ierr;
    } else if (!fits(8, 2, v.M)) {
      message_box("输入的弯矩M值太大！", "错误！");
      ++ierr;
    }
  });
  t.integer(kB, &V::IB, I_(5), "IB").at(1, 0).preset(250);
  t.at_least(50, "输入的 b 不能小于允许值 50 mm！").at_most(9999, "输入的 b 不能大于允许值 9999 mm！");
  t.integer(kH, &V::IH, I_(5), "IH").at(1, 1).preset(500);
  t.at_least(50, "输入的 h 不能小于允许值 50 mm！").at_most(9999, "输入的 h 不能大于允许值 9999 mm！");
  grade_rows(t);
  t.integer(kFlangeWidth, &V::IBF, I_(6), "IBF").at(1, 10).preset(800);
  t.integer(kFlangeThick, &V::IHF, I_(6), "IHF").at(1, 11).preset(100);
  t.check({kFlangeWidth, kB}, [](V& v, int& ierr) {
    if (v.IBF > 0 && v.IBF <= v.IB) {
      message_box("b'f不应小于b！", "错误！");
      ierr = 1;
    }
  });
  t.check({kFlangeWidth, kFlangeThick}, [](V& v, int& ierr) {
    // Mended: a section without its flange (b'f = h'f = 0), or with one of the two 0, was
    // only named, and gave a flange torque of 0/0.
    if ((v.IBF == 0) != (v.IHF == 0)) {
      message_box("b'f与h'f应同为0或同＞0！", "错误！");
      ++ierr;
    } else if (v.IBF <= 0 || v.IHF <= 0) {
      message_box("T形截面的b'f与h'f必须大于 0 ，矩形截面请用601 ！", "错误！");
      ++ierr;
    } else if (v.IBF > 9999 || v.IHF > 9999) {
      message_box("输入的 b'f 和 h'f 不能大于允许值 9999 mm！", "错误！");
      ++ierr;
    }
  });
  t.check({kFlangeThick, kH}, [](V& v, int& ierr) {
    if (v.IHF >= v.IH) {
      message_box("h’f不能大于h！", "错误！");
      ierr = 1;
    }
  });
  concentrated_load_box(t, &V::KZJ, I_(3), "KZJ", 9);
  t.real(kLoadDistance, &V::AL, F_(7, 3), "AL", "(F9.2)").at(1, 12);
  // Mended: the distance was held to the two decimals of the dialog's F9.2: 0.005 m was
  // refused although the message named it as accepted, and 0.126 was calculated as 0.13.
  // The input data file keeps it in F7.3 and the dialog opened again shows it so: refused
  // is only what the file would keep as 0.000 while it is not 0, and the rest is
  // calculated as the file keeps it.
  t.refused_unless_kept("集中力距支座的距离应为 0 或不小于 0.0005 m！");
  // The load type only chooses the message: a distance below 0 is refused either way.
  t.check({kLoadDistance}, [](V& v, int& ierr) {
    if (field_blank(kLoadDistance)) {
      message_box("集中力距支座的距离不能空白，无集中力时输入 0 ！", "错误！");
      ++ierr;
    } else if (!fits(7, 3, v.AL)) {
      message_box("输入的集中力距支座的距离太大！", "错误！");
      ++ierr;
    } else if (v.KZJ == 1 && v.AL < 0.0f) {
      // A load at the support itself (a = 0) gives λ = 0, raised to 1.5; a distance below
      // 0 is none.
      message_box("集中荷载为主时，集中力距支座的距离不能小于 0 ！", "错误！");
      ++ierr;
    } else if (v.AL < 0.0f) {
      // Mended: outside the method: a distance below 0 is no place on the beam; it was
      // kept and shown again whenever the load was not mainly concentrated.
      message_box("集中力距支座的距离不能小于 0 ！", "错误！");
      ++ierr;
    }
  });
  const Choice<float> zeta{STCOMBZT, GTCOMBZT, kZetaList, 3, 8, 3};
  t.grade(kZeta, &V::ZETA, F_(8, 2), "ζ", zeta).at(1, 13);
  t.grade(kZetaFlange, &V::ZETAF, F_(8, 2), "ζf", zeta).at(1, 14);
  t.grade(kTieDiameter, &V::IDG, I_(3), "IDG", Choice<int>{STCOMBGD, GTCOMBGD, kStirrupDiameterList, 3, 7, 1})
      .at(1, 7);
  t.integer(kCover, &V::IC, I_(3), "IC").at(1, 6).preset(30);
  t.check({kCover}, [](V& v, int& ierr) {
    if (v.IC == 0) {
      message_box("保护层厚度不能是 0 ！", "错误！");
      ierr = 1;
    } else if (v.IC < 0) {
      message_box("保护层厚度不能小于 0 ！", "错误！");
      ++ierr;
    } else if (v.IC > 999) {
      message_box("保护层厚度不能大于 999 mm！", "错误！");
      ++ierr;
    }
  });
  // The cores of the web and of the flange overhangs, for a cover accepted on its own.
  t.check({kCover, kB, kH, kFlangeWidth, kFlangeThick}, [](V& v, int& ierr) {
    if (v.IC <= 0 || v.IC > 999) return;
    if (sized(v.IB) && sized(v.IH) && (2 * v.IC >= v.IB || 2 * v.IC >= v.IH)) {
      // Mended: a non-finite value: the core (b - 2c) x (h - 2c) would vanish, and Acor
      // and ucor divide.
      message_box("保护层厚度过大，截面核心尺寸b-2c和h-2c必须大于 0 ！", "错误！");
      ++ierr;
    } else if (v.IBF > v.IB && v.IHF > 0 && (v.IBF - v.IB <= 2 * v.IC || v.IHF <= 2 * v.IC)) {
      // Mended: a non-finite value: the core of the flange overhangs,
      // (b'f - b - 2c) x (h'f - 2c), would vanish, and the flange's ties divide by it.
      message_box("翼缘核心尺寸b'f-b-2c和h'f-2c必须大于 0 ！", "错误！");
      ++ierr;
    }
  });
  t.integer(kA, &V::IA, I_(3), "IA").at(1, 5).preset(40);
  bar_distance_checks(t);
  t.integer(kLegs, &V::JZS, I_(3), "JZS").at(1, 8).preset(2);
  tie_checks(t);
  t.note(" 这是ZOQ-TORST屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<TtVars>& fields603() {
  static const FieldTable<TtVars> t = make_fields603();
  return t;
}

}  // namespace

void GPDLGDTT(DialogContext& c, TtVars& v) {
  const bool from_file = fields603().open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (!from_file) return;  // the defaults, no preview
    tee_preview(v);
    if (v.IH > 800 && v.IDG < 8) message_box("梁截面高大于800 mm，箍筋直径不得小于 8 mm！", "错误！");
    return;
  }
  fields603().read_back(c, v);
  WDialogSelect(108);
  tee_preview(v);
}

// ------------------------------------------------------------------ calculation
//
// Mended: a section, a force or a load distance of the greatest accepted size gave values
// wider than their fields (a in F6.3 and λ in F5.2 of the load's lines), written as
// asterisks. Every value of the calculation is written in its field, or where it is
// wider in the narrowest field that holds it (`widened`): what fitted keeps its bytes.

namespace {

// Wt of the web, the rectangle b × h (formula 6.4.3-2), and of the flange overhangs, bft
// wide in all (formula 6.4.3-3).
struct TeeWt {
  float web = 0, flange = 0;
};
TeeWt tee_wt(int b, int h, int bft, int hf) {
  return {b <= h ? real(b) * real(b) * (3.0f * real(h) - real(b)) / 6.0f
                 : real(h) * real(h) * (3.0f * real(b) - real(h)) / 6.0f,
          real(hf) * real(hf) * real(bft - b) / 2.0f};
}

// The T section under a moment M (kN·m, 6.2.11): Mf that the flange takes, and where M passes
// it (the second type) M2 of the overhangs and M1 that the web takes; αs of M over b'f
// (first type) or of M1 over b (second type).
struct TeeMoment {
  float mf = 0, m2 = 0, m1 = 0, alpha_s = 0;
  bool second = false;
};
TeeMoment tee_moment(float moment, float a1, float fc, int b, int bf, int hf, float h0) {
  TeeMoment t;
  t.mf = a1 * fc * real(bf) * real(hf) * (h0 - 0.5f * real(hf));
  t.second = moment * 1.0e6f > t.mf;
  if (t.second) {
    t.m2 = a1 * fc * real(bf - b) * real(hf) * (h0 - 0.5f * real(hf));
    t.m1 = moment * 1.0e6f - t.m2;
    t.alpha_s = t.m1 / (a1 * fc * real(b) * h0 * h0);
  } else {
    t.alpha_s = moment * 1.0e6f / (a1 * fc * real(bf) * h0 * h0);
  }
  return t;
}

// k of the section limit (6.4.1) at hw/b: 0.25 to 4, down to 0.2 at 6; 0 beyond 6, where
// the section is refused.
float tee_k(float ratio) {
  if (ratio <= 4.0f) return 0.25f;
  if (ratio <= 6.0f) return 0.35f - 0.025f * ratio;
  return 0.0f;
}

class Tee603 {
 public:
  explicit Tee603(const TtVars& v) : v_(v), report_(brief_report()), book_(calc_book()) {}
  void run();

 private:
  void heads();
  bool covers_met();
  CoverNeeds named_at_its_depth(bool bars = true) const;
  CoverNeeds section_named(int depth, int idg, int b_from, int h_from, bool bars) const;
  bool bars_within_a();
  void minimum_ratios();
  bool plastic_resistance();
  bool section_limit();
  bool torque_level(float tau2);
  void detailing_only();
  void torque_shares();
  bool web_with_shear();
  bool web_pure_torsion();
  bool web_tie_ratio();
  void web_bars();
  bool flange();
  void summary();
  void flange_ties();
  bool bending();
  void over_reinforced(float alpha_s, int a);
  void tension_face(float as, float xi);
  void closing_shear_check();
  void closing();
  bool spacing_too_small(float s);
  int tie_spacing(float s);

  const TtVars& v_;
  Unit& report_;
  Unit& book_;
  Materials m_;
  int b_ = 0, h_ = 0, bf_ = 0, hf_ = 0, hw_ = 0, n_ = 0;
  int bft_ = 0;  // the flange width of the torsion design, b'f <= b + 6h'f
  float h0_ = 0, fc_ = 0, ft_ = 0, fy_ = 0, fyv_ = 0;
  float bcor_ = 0, hcor_ = 0, acor_ = 0, ucor_ = 0;
  float bfcor_ = 0, hfcor_ = 0, afcor_ = 0, ufcor_ = 0;
  float lambda_ = 0;
  float rho_tl_min_ = 0, rho_tl_min_f_ = 0, rho_sv_min_ = 0;
  float wtw_ = 0, wtf_ = 0, wt_ = 0, k_ = 0;
  float web_ratio_ = 0;  // hw/b of the web, hw = h0 - h'f
  float tw_ = 0, tf_ = 0, ast1_ = 0;
  float beta_t_ = 1.0f;  // as computed, before its limits (the closing shear check)
  bool shear_above_table_ = false;  // V > 0.7 ft b h0 of the web, the column of Table 9.2.9
  float ast1_s_ = 0;
  int s_ = 0;
  float astl_ = 0;
  int sf_ = 0;
  float astlf_ = 0;
};

void Tee603::heads() {
  report_ << " C" << I(2, v_.ICS) << "; Fc=" << widened(5, 1, fc_) << "; Ft=" << widened(5, 2, ft_)
          << "; Fy=" << widened(6, 0, fy_) << "MPa; Fyv=" << widened(6, 0, fyv_) << "; ζ=" << widened(3, 1, v_.ZETA)
          << "; ζf=" << widened(3, 1, v_.ZETAF) << endl;
  report_ << " b=" << widened(6, 0, real(b_)) << "; h=" << widened(6, 0, real(h_))
          << "; bf=" << widened(6, 0, real(bf_)) << "; hf=" << widened(6, 0, real(hf_)) << "; h0=" << widened(6, 0, h0_)
          << endl;
  report_ << " T=" << widened(9, 2, v_.T) << "kN-m; V=" << widened(9, 2, v_.V) << "kN; M=" << widened(9, 2, v_.M)
          << "kN·m" << endl;
  bcor_ = real(b_ - 2 * v_.IC);
  hcor_ = real(h_ - 2 * v_.IC);
  acor_ = bcor_ * hcor_;
  ucor_ = 2.0f * (bcor_ + hcor_);
  report_ << " Bcor=" << widened(6, 0, bcor_) << "mm; Hcor=" << widened(6, 0, hcor_)
          << "mm; Acor=" << widened(9, 0, acor_) << "mm^2; Ucor=" << widened(9, 0, ucor_) << "mm" << endl;
  if (v_.KZJ == 0) {
    report_ << " 非集中荷载下的独立构件" << endl;
  } else {
    lambda_ = 1000.0f * v_.AL / h0_;
    report_ << " 集中荷载下的独立构件，a=" << widened(6, 3, v_.AL) << "m,λ=" << widened(5, 2, lambda_) << endl;
  }
  TEXHEADR(603, "zoq0603.pdf", "T形构件扭转设计");
  TEXFIG0101(2, b_, h_, bf_, hf_, 0, 1, 1.0f);
  book_ << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book_ << "$b=" << I(5, b_) << R"(mm,\ h=)" << I(5, h_) << R"(mm,\ b"_f=)" << widened(5, 0, real(bf_))
        << R"(mm,\ h"_f=)" << widened(5, 1, real(hf_)) << R"(mm,\ a=)" << I(3, v_.IA) << R"(mm,\ c=)" << I(3, v_.IC)
        << R"(mm$\\[9pt])" << endl;
  book_ << "混凝土C" << I(2, v_.ICS) << R"(,\ 纵筋)" << I(3, v_.ISS) << R"(MPa,\ 箍筋)" << I(3, v_.JSS)
        << R"(MPa,\ $\zeta=)" << widened(3, 1, v_.ZETA) << R"(,\ \zeta_f=)" << widened(3, 1, v_.ZETAF) << R"(,\ n=)"
        << I(2, n_);
  if (v_.IDG == 7) {
    book_ << R"(,\ $箍筋直径=$6.5mm\ $\\[9pt])" << endl;
  } else {
    book_ << R"(,\ $箍筋直径=$)" << I(2, v_.IDG) << R"(mm\ $\\[9pt])" << endl;
  }
  if (v_.KZJ == 0) {
    book_ << R"(非集中荷载下的独立构件\\[9pt])" << endl;
  } else {
    book_ << "集中荷载下的独立构件，a=" << widened(6, 3, v_.AL) << R"($m,\ \lambda=)" << widened(5, 2, lambda_)
          << R"($\\[9pt])" << endl;
  }
  if (bft_ < bf_) {
    report_ << " 翼缘宽度b\"f>b+6h\"f, 受扭计算取b\"f=b+6h\"f=" << I(5, bft_) << "mm" << endl;
  }
  bfcor_ = real(bft_ - b_ - 2 * v_.IC);
  hfcor_ = real(hf_ - 2 * v_.IC);
  afcor_ = bfcor_ * hfcor_;
  ufcor_ = 2.0f * (bfcor_ + hfcor_);
  report_ << " Bfcor=" << widened(5, 0, bfcor_) << "mm; Hfcor=" << widened(6, 0, hfcor_)
          << "mm; Afcor=" << widened(9, 0, afcor_) << "mm^2; Ufcor=" << widened(9, 0, ufcor_) << "mm" << endl;
  book_ << "$T=" << widened(9, 2, v_.T) << R"(kN\bullet m,\ V=)" << widened(9, 2, v_.V) << R"(kN,\ M=)"
        << widened(9, 2, v_.M) << R"(kN\bullet m$\\[9pt])" << endl;
  book_ << R"(腹板最小配筋率\\[9pt])" << endl;
}

// The covers of the bars (GB 50010 8.2.1-1), before the design: where one falls short of
// its bar the design stops with the c and the a that the bars need in the first result
// line, and the section that holds the bars at that c where the one given does not: the
// web b × h and the flange overhangs, one rectangle (b'f − b) × h'f as the design takes
// them, each with two bars of the least diameter on a face and the clear spacing of 9.2.1-3
// (the overhangs' top face as the web's, their side as the web's side), and h'f below h as
// the dialog takes it.
// Mended (GB 50010 8.2.1-1): any cover was taken; the design stops where one falls short
// of its bar, with the c and the a that the bars need.
// Mended: the c named alone, which a section too small for it refused when typed (b 61,
// h 101, b'f 311, h'f 61, ties φ16, c 1: "应c≥32mm,a≥36mm" leaves neither the web nor the
// flange a core at c 32). The section named also meets hw/b ≤ 6 at the least a named and
// the section limit of 6.4.1, b and h growing a millimetre at a time (b'f with b where the
// overhangs are the least); a moment beyond the singly reinforced T at that section is
// said with the covers (αs at the a and the section named), which the cover stop hid.
bool Tee603::covers_met() {
  if (covers_hold(v_.IC, v_.IA, h_, v_.IDG)) return true;
  // The section named is worked with the bars and the ties that it takes, as 601's: bars of
  // 10 mm where it is 300 mm deep or more (9.2.1-2), ties of 8 mm where it is deeper than
  // 800 mm (the read-back asks them), worked again from the section found where it crosses
  // either depth.
  // Mended: the a named was that of the bars of the section given (b 250, h 150, c 4: "a≥
  // 17mm" of bars of 8 with h 375 named, whose bars of 10 stand 18 mm in), and an h deeper
  // than 800 mm was named with ties of 6 that the read-back then refused (a 1, T 240, V 200,
  // M 75: "h≥849mm", and "梁截面高大于800 mm，箍筋直径不得小于 8 mm！").
  const CoverNeeds need = named_at_its_depth();
  const int a = std::max(v_.IA, need.a);
  const std::string unmet = covers_unmet(v_.IC, v_.IA, h_, v_.IDG, {.b = b_, .hf = hf_, .bf = bf_}, need);
  WDialogPutString(dlg::kResult, squeezed(unmet, 0));
  WDialogPutString(dlg::kResult2, " ");
  closing();
  if (std::fabs(v_.M) > 0.1f) {
    const TeeMoment tm = tee_moment(std::fabs(v_.M), m_.alpha1, fc_, need.b, std::max(bf_, need.bf), need.hf,
                                    real(need.h - a));
    if (tm.alpha_s > m_.alpha_smax) over_reinforced(tm.alpha_s, a);
  }
  return false;
}

// The section that a stop names with the c and the a of the bars (named_at_its_depth of the
// family's steps), as 601's.
CoverNeeds Tee603::named_at_its_depth(bool bars) const {
  int depth = h_, idg = v_.IDG;
  return zoq::named_at_its_depth(b_, h_, idg, depth, [&](int d, int ties, int b_from, int h_from) {
    return section_named(d, ties, b_from, h_from, bars);
  });
}

// The section that a cover stop names, its bars' least diameter that of a section `depth`
// deep and its ties `idg`, from `b_from` × `h_from` up: the web and the flange overhangs that
// hold the bars at the c named, hw/b ≤ 6 at the least a named (hw = h − a − h'f is
// greatest there), and b and h grown together a millimetre at a time (b'f with b where the
// overhangs are the least) until the section limit holds at the a given where larger (at
// most 9999 tries, the largest side the dialog takes). Without `bars`, from `b_from` ×
// `h_from` and the flange given alone (the section limit at the a of bars that the covers
// hold).
CoverNeeds Tee603::section_named(int depth, int idg, int b_from, int h_from, bool bars) const {
  CoverNeeds need = cover_needs(depth, idg, v_.IC);
  need.a = cover_a_named(v_.IC, depth, idg);  // the bars' centres at the c given where it meets its rule
  const int overhang = need.b;  // the overhangs' top face, as the web's
  const int a = std::max(v_.IA, need.a);
  need.hf = bars ? std::max(hf_, need.h) : hf_;
  need.b = bars ? std::max(b_from, need.b) : b_from;
  need.h = bars ? std::max({h_from, need.h, need.hf + 1}) : h_from;
  // hw/b ≤ 6 at the least a named, where hw = h − a − h'f is the greatest
  need.b = std::max(need.b, (need.h - need.a - need.hf + 5) / 6);
  const float vn = 1000.0f * std::fabs(v_.V);
  while (need.h < 9999 && std::max(bf_, need.b + overhang) < 9999) {
    const int bft = std::min(std::max(bf_, need.b + overhang), need.b + 6 * need.hf);
    const float h0 = real(need.h - a);
    const TeeWt w = tee_wt(need.b, need.h, bft, need.hf);
    const float k = tee_k(real(need.h - need.a - need.hf) / real(need.b));
    if (k > 0.0f && vn / (real(need.b) * h0) + v_.T * 1.0e6f / (0.8f * (w.web + w.flange)) <= k * m_.betac * fc_) break;
    ++need.b;
    ++need.h;
  }
  need.bf = need.b + overhang;
  return need;
}

// Mended: the a that h0 was taken with was not held to the bars, which the T is given
// as areas alone (a 17, c 30, h 366: h0 = 349, while bars of at least 10 mm stand 30 + 5
// = 35 mm in); where bars of the least diameter lie beyond a, the design stops with the a
// that they need, in the second result line beside the section's verdict.
// Mended: the stop came before the section limit and hid it, which then failed at the a
// named as it had at the a given (a 20, T 60, V 400, M 200: "需a≥35mm", and at a 35 "不满足
// 截面尺寸限制条件"); it comes after the limit, as 601's and 604's, and a moment beyond the
// singly reinforced T at the a named is said with it.
// The section limit at the a that the bars need, where it fails there as the a given held
// it, is held by the section named with it (named_at_its_depth, the flange with the web).
bool Tee603::bars_within_a() {
  const BarRoom room{b_, h_, v_.IC, v_.IA};
  if (least_bars_within_a(room)) return true;
  CoverNeeds need = named_at_its_depth(false);
  // b'f only where the web named reaches the flange given: the overhangs of their bars
  if (need.b <= b_ || need.bf <= bf_) need.bf = 0;
  const int bf = std::max(bf_, need.bf);
  need.hf = 0;
  const std::string unmet = least_bars_beyond_a(room, need);
  WDialogPutString(dlg::kResult2, squeezed(unmet, 0));
  closing();
  if (std::fabs(v_.M) > 0.1f) {
    const int h0 = std::max(h_, need.h) - need.a;
    const TeeMoment tm = tee_moment(std::fabs(v_.M), m_.alpha1, fc_, std::max(b_, need.b), bf, hf_, real(h0));
    if (h0 <= 0 || tm.alpha_s > m_.alpha_smax) over_reinforced(tm.alpha_s, need.a);
  }
  return false;
}

// Step 7: the least ratios of the web's and the flange's torsion bars (9.2.5) and of the
// ties (9.2.10), then the core sizes.
void Tee603::minimum_ratios() {
  const float r = torque_shear_ratio(v_.T, v_.V, b_, 2);
  rho_tl_min_ = 0.6f * std::sqrt(r) * ft_ / fy_;
  rho_tl_min_f_ = ft_ * 0.84852815f / fy_;
  book_ << R"(受扭纵筋最小配筋率$\rho_{tl,min}=0.6\sqrt{\frac{T}{Vb}}\frac{f_t}{f_y}=0.6\times\sqrt{)"
        << widened(6, 3, r) << R"(}\times)" << widened(4, 2, ft_) << "/" << widened(4, 0, fy_) << "="
        << widened(7, 5, rho_tl_min_) << R"($\\[9pt])" << endl;
  book_ << R"(翼缘受扭纵筋最小配筋率$\rho_{tl,min}=0.6\sqrt{2}\frac{f_t}{f_y}=0.6\times\sqrt{2}\times)"
        << widened(4, 2, ft_) << "/" << widened(4, 0, fy_) << "=" << widened(7, 5, rho_tl_min_f_) << R"($\\[9pt])"
        << endl;
  report_ << " 受扭纵筋最小配筋率ρtLmin=" << widened(6, 3, 100.0f * rho_tl_min_) << "%" << endl;
  rho_sv_min_ = min_tie_ratio(ft_, fyv_);
  book_ << R"(\indent\heiti【解】\songti 确定基本参数\\[9pt])" << endl;
  book_ << R"($b_{cor}=b-2c=)" << widened(6, 0, bcor_) << R"(mm,\ h_{cor}=h-2c=)" << widened(6, 0, hcor_)
        << R"(\ mm$\\[9pt])" << endl;
  book_ << R"($A_{cor}=b_{cor}\times h_{cor}=)" << widened(9, 0, acor_) << R"(\ mm^2;\ u_{cor}=2(b_{cor}+h_{cor})=)"
        << widened(9, 0, ucor_) << R"(\ mm$\\[9pt])" << endl;
  if (bft_ < bf_) {
    book_ << R"(翼缘宽度$b"_f>b+6h"_f$,\ 受扭计算取$b"_f=b+6h"_f=)" << I(4, b_) << R"(+6\times)" << I(4, hf_) << "="
          << I(5, bft_) << R"(mm$\\[9pt])" << endl;
  }
  book_ << R"($b"_{f,cor}=b"_f-b-2c=)" << widened(6, 0, bfcor_) << R"(mm,\ h"_{f,cor}=h"_f-2c=)"
        << widened(6, 0, hfcor_) << R"(\ mm$\\[9pt])" << endl;
  book_ << R"($A"_{f,cor}=)" << widened(9, 0, afcor_) << R"(\ mm^2;\ u"_{f,cor}=)" << widened(9, 0, ufcor_)
        << R"(\ mm$\\[9pt])" << endl;
}

// Step 8: Wt of the web and of the flange overhangs (formulas 6.4.3-2, 6.4.3-3) and the
// coefficient k of the section limit.
bool Tee603::plastic_resistance() {
  const TeeWt w = tee_wt(b_, h_, bft_, hf_);
  wtw_ = w.web;
  wtf_ = w.flange;
  wt_ = wtw_ + wtf_;
  report_ << " Wtw=" << widened(12, 0, wtw_) << "; Wtf=" << widened(12, 0, wtf_) << "; Wt=" << widened(12, 0, wt_)
          << "mm^3" << endl;
  // Mended: hw/b took hw = h0; GB 50010 6.4.1 (as 6.3.1) takes the web's height of a T
  // section, h0 less the flange h'f, and refused sections the clause designs (b 200, h 1340,
  // a 40, h'f 200: hw/b 5.5 where h0/b 6.5).
  web_ratio_ = (h0_ - real(hf_)) / real(b_);
  const float ratio = web_ratio_;
  report_ << " Wt=" << widened(16, 0, wt_) << "mm^3; hw/b=" << widened(6, 2, ratio) << endl;
  book_ << "$h_0=" << I(5, h_) << "-" << I(3, v_.IA) << "=" << I(5, hw_) << R"(mm$\\[9pt])" << endl;
  book_ << R"($W_{tw}=\frac{b^2}{6}(3h-b)=\frac{)" << I(5, b_) << R"(^2}{6}(3\times)" << I(5, h_) << "-" << I(4, b_)
        << ")=" << widened(7, 3, wtw_ / 1.0e6f) << R"(\times10^6\ mm^3$\\[9pt])" << endl;
  book_ << R"($W"_{tf}=\frac{h"_f^2}{2}(b"_f-b)=\frac{)" << I(5, hf_) << "^2}{2}(" << I(5, bft_) << "-" << I(4, b_)
        << ")=" << widened(7, 3, wtf_ / 1.0e6f) << R"(\times10^6\ mm^3$\\[9pt])" << endl;
  book_ << R"($W_t=W_{tw}+W"_{tf}=()" << widened(7, 3, wtw_ / 1.0e6f) << "+" << widened(7, 3, wtf_ / 1.0e6f)
        << ")=" << widened(7, 3, wt_ / 1.0e6f) << R"(\times10^6\ mm^3$\\[9pt])" << endl;
  book_ << R"(①验算截面尺寸\\[9pt])" << endl;
  k_ = tee_k(ratio);
  if (k_ == 0.0f) {
    book_ << R"(截面尺寸不符合hw/b不大于6的条件！\\[9pt])" << endl;
    report_ << " 截面尺寸不符合hw/b不大于6的条件！" << endl;
    WDialogPutString(dlg::kResult, squeezed("截面尺寸不符合hw/b不大于6的条件！", 0));
    // Mended: the second result line kept what the dialog showed before (the result of
    // an earlier calculation, or "等待计算"); a stop before it clears it.
    WDialogPutString(dlg::kResult2, " ");
    closing();
    return false;
  }
  return true;
}

// Step 9: the section limit (6.4.1).
bool Tee603::section_limit() {
  const float tau_v = 1000.0f * std::fabs(v_.V) / (real(b_) * h0_);
  const float tau_t = v_.T * 1.0e6f / (0.8f * wt_);
  const float tau = tau_v + tau_t;
  const float limit = k_ * m_.betac * fc_;
  book_ << R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}=\frac{)" << widened(12, 2, 1000.0f * v_.V) << "}{" << I(4, b_)
        << R"(\times)" << I(4, hw_) << R"(}+\frac{)" << widened(9, 1, v_.T) << R"(\times10^6}{0.8\times)"
        << widened(7, 3, wt_ / 1.0e6f) << R"(\times10^6}=)" << widened(6, 3, tau_v) << "+" << widened(6, 3, tau_t)
        << "=" << widened(6, 3, tau) << R"(N/mm^2$\\[9pt])" << endl;
  if (tau <= limit) {
    book_ << R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}\leq)" << widened(5, 2, k_) << R"(\beta_cf_c=)" << widened(5, 2, k_)
          << R"(\times)" << widened(5, 3, m_.betac) << R"(\times)" << widened(4, 1, fc_) << "=" << widened(6, 2, limit)
          << R"(N/mm^2$,\ 满足要求。\\[9pt])" << endl;
    report_ << " V/(b×h0)+T/(0.8Wt)=" << widened(6, 2, tau) << "≤" << widened(5, 2, k_) << "βc×Fc=" << widened(5, 2, k_)
            << "×" << widened(5, 3, m_.betac) << "×" << widened(4, 1, fc_) << "=" << widened(6, 2, limit) << "N/mm^2"
            << endl;
    report_ << " 满足受扭截面尺寸限制条件！" << endl;
    WDialogPutString(dlg::kResult, squeezed("满足受扭截面尺寸限制条件！", 0));
    return true;
  }
  book_ << R"($\frac{V}{bh_0}+\frac{T}{0.8W_t}>)" << widened(5, 2, k_) << R"(\beta_cf_c=)" << widened(5, 2, k_)
        << R"(\times)" << widened(5, 3, m_.betac) << R"(\times)" << widened(4, 1, fc_) << "=" << widened(6, 2, limit)
        << R"(N/mm^2$\\[9pt])" << endl;
  book_ << R"(不满足受扭截面尺寸限制条件！\\[9pt])" << endl;
  report_ << "V/(b×h0)+T/(0.8Wt)=" << widened(6, 2, tau) << ">" << widened(5, 2, k_) << "βc×Fc=" << widened(5, 2, k_)
          << "×" << widened(5, 3, m_.betac) << "×" << widened(4, 1, fc_) << "=" << widened(6, 2, limit) << "N/mm^2"
          << endl;
  report_ << " 错误！不满足截面尺寸限制条件！" << endl;
  WDialogPutString(dlg::kResult, squeezed("错误！不满足截面尺寸限制条件！", 0));
  WDialogPutString(dlg::kResult2, " ");
  closing();
  return false;
}

// Steps 11 and 12: the torque level (6.4.12) and the construction-only check (6.4.2);
// false when the design ends here.
bool Tee603::torque_level(float tau2) {
  const float tcr = 0.175f * ft_ * wt_;
  const float vc = 0.35f * ft_ * real(b_) * h0_ / 1000.0f;
  if (v_.T * 1.0e6f <= tcr) {
    std::string report_text;
    std::string field_text;
    if (v_.V > vc) {
      const char* what = std::fabs(v_.M) < 1.0f ? "仅计算受剪承载力" : "仅计算受弯承载力和受剪承载力";
      report_text = Line() << " 满足尺寸条件, T≤0.175Ft×Wt=" << widened(8, 2, tcr / 1.0e6f) << "kN, " << what;
      field_text = Line() << "满足尺寸条件, T≤0.175FtWt=" << widened(8, 2, tcr / 1.0e6f) << "kN, " << what;
    } else {
      report_text = Line() << " 满足尺寸条件, T≤0.175Ft×Wt=" << widened(8, 2, tcr / 1.0e6f)
                           << "kN, V≤0.35Ft×b×ho=" << widened(8, 2, vc) << "kN, 仅计算受弯承载力";
      field_text = Line() << "满足尺寸条件, T≤0.175FtWt=" << widened(8, 2, tcr / 1.0e6f)
                          << "kN, V≤0.35Ftbho=" << widened(8, 2, vc) << "kN, 仅算受弯承载力";
    }
    report_ << report_text << endl;
    WDialogPutString(dlg::kResult2, squeezed(field_text, 1));
    closing();
    return false;
  }
  if (v_.V <= vc) {
    report_ << " 满足尺寸条件, T＞0.175FtWt=" << widened(7, 2, tcr / 1.0e6f) << "kN-m, 需计算受扭承载力" << endl;
    WDialogPutString(
        dlg::kResult2,
        squeezed(Line() << "满足尺寸条件,T＞0.175FtWt=" << widened(6, 2, tcr / 1.0e6f) << "kN·m, 需计算受扭承载力", 1));
  } else {
    report_ << " T＞0.175Ft×Wt=" << widened(7, 2, tcr / 1.0e6f) << "kN-m, V＞0.35Ft×b×ho=" << widened(8, 2, vc)
            << "kN, 计算剪,扭承载力" << endl;
    // Mended: an F4.2 field printed asterisks for a torque level of 10 kN·m or more.
    WDialogPutString(
        dlg::kResult2,
        squeezed(Line() << "T＞0.175FtWt=" << widened(6, 2, tcr / 1.0e6f) << "kN·m,V＞0.35Ftbho,计算剪,扭承载力", 1));
  }
  if (tau2 <= 0.7f * ft_) {
    book_ << R"(③抗扭钢筋计算\\[9pt])" << endl;
    book_ << R"($\frac{V}{bh_0}+\frac{T}{W_t}\leq 0.7f_t=0.7\times)" << widened(4, 2, ft_) << "="
          << widened(5, 2, 0.7f * ft_) << R"(N/mm^2$\\[9pt])" << endl;
    book_ << R"(满足砼规6.4.2条, 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋\\[9pt])" << endl;
    report_ << " 满足砼规6.4.2条, " << endl;
    report_ << " 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋" << endl;
    detailing_only();
    // Mended: a moment was left without a word on this path; as where the torque is
    // small, its bending steel is left to the bending modules, and the files say so.
    if (std::fabs(v_.M) >= 0.1f) {
      report_ << " 受弯承载力请使用ZOQ相应菜单项计算" << endl;
      book_ << R"(受弯承载力请使用ZOQ相应菜单项计算\\[9pt])" << endl;
      WDialogPutString(dlg108::kBarLine, squeezed("受弯承载力请使用ZOQ相应菜单项计算", 0));
    }
    return false;
  }
  book_ << R"($\frac{V}{bh_0}+\frac{T}{W_t}>0.7f_t=0.7\times)" << widened(4, 2, ft_) << "=" << widened(5, 2, 0.7f * ft_)
        << R"(N/mm^2$\\[9pt])" << endl;
  book_ << R"(不满足砼规6.4.2条, 需要按计算配筋\\[9pt])" << endl;
  return true;
}

// Step 12 within 6.4.2: the detailing reinforcement that 9.2.5, 9.2.9 and 9.2.10 ask of
// the web and of the flange overhangs, the least torsion bars (ρtl,min of each) and the
// largest tie spacing (ρsv,min = 0.28 ft/fyv and Table 9.2.9), in both files and in the
// results. Mended: the results kept the torque level's "需计算受扭承载力" with the bar
// fields blank, and the brief report named the detailing without a figure (C30, T 15,
// V 0: T/Wt 0.951 ≤ 0.7 ft 1.001).
void Tee603::detailing_only() {
  ast1_ = FASGJ(v_.IDG);
  const int overhang = bft_ - b_;
  const float astl = rho_tl_min_ * real(b_) * real(h_);
  const float astlf = rho_tl_min_f_ * real(overhang) * real(hf_);
  const float smax = real(n_) * ast1_ / (real(b_) * rho_sv_min_);
  const float sfmax = real(n_) * ast1_ / (real(overhang) * rho_sv_min_);
  book_ << R"(腹板受扭纵筋截面积至少配$A_{stl}\geq \rho_{tl,min}bh=)" << widened(7, 5, rho_tl_min_) << R"(\times)"
        << I(4, b_) << R"(\times)" << I(4, h_) << "=" << widened(7, 1, astl) << R"(mm^2$\\[9pt])" << endl;
  book_ << R"(腹板箍筋间距最大配$s\leq \frac{nA_{st1}}{b\rho_{sv,min}}=\frac{)" << I(2, n_) << R"(\times)"
        << widened(5, 1, ast1_) << "}{" << I(4, b_) << R"(\times)" << widened(7, 5, rho_sv_min_) << "}="
        << widened(7, 1, smax) << R"(mm$\\[9pt])" << endl;
  const int s = held_to_table(static_cast<int>(smax), h_, shear_above_table_);
  book_ << R"(翼缘受扭纵筋截面积至少配$A_{stl,f}\geq \rho_{tl,min}h"_f(b"_f-b)=)" << widened(7, 5, rho_tl_min_f_)
        << R"(\times)" << I(4, hf_) << R"(\times)" << I(4, overhang) << "=" << widened(7, 1, astlf)
        << R"(mm^2$\\[9pt])" << endl;
  book_ << R"(翼缘箍筋间距最大配$s"_f\leq \frac{nA_{st1}}{(b"_f-b)\rho_{sv,min}}=\frac{)" << I(2, n_) << R"(\times)"
        << widened(5, 1, ast1_) << "}{" << I(4, overhang) << R"(\times)" << widened(7, 5, rho_sv_min_) << "}="
        << widened(7, 1, sfmax) << R"(mm$\\[9pt])" << endl;
  const int sf = held_to_table(static_cast<int>(sfmax), h_, shear_above_table_);
  report_ << " 腹板受扭纵筋截面积AstL=" << widened(7, 1, astl) << "mm^2,箍筋间距s=" << I(4, s) << " mm" << endl;
  report_ << " 翼缘受扭纵筋截面积AstLf=" << widened(7, 1, astlf) << "mm^2,箍筋间距sf=" << I(4, sf) << " mm" << endl;
  report_ << " ρtL,min=" << widened(6, 3, 100.0f * rho_tl_min_) << "%,翼缘ρtL,min=" << widened(6, 3, 100.0f * rho_tl_min_f_)
          << "%,ρsv,min=0.28Ft/Fyv=" << widened(6, 3, 100.0f * rho_sv_min_) << "%" << endl;
  WDialogPutString(dlg::kResult2, squeezed("满足砼规6.4.2条, 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋", 0));
  WDialogPutString(dlg108::kTieLine,
                   squeezed(Line() << "腹板,翼缘AstL,AstLf=" << widened(9, 1, astl) << "," << widened(6, 1, astlf)
                                   << "mm^2;s=" << I(3, s) << ";sf=" << I(4, sf) << "mm",
                            2));
  WDialogPutString(dlg::kResult3, squeezed(Line() << "ρtL,min=" << widened(5, 3, 100.0f * rho_tl_min_) << "%,翼缘"
                                                  << widened(5, 3, 100.0f * rho_tl_min_f_) << "%;ρsv,min=0.28Ft/Fyv="
                                                  << widened(5, 3, 100.0f * rho_sv_min_) << "%",
                                           0));
  WDialogPutString(dlg108::kBarLine, " ");
}

// Step 13: the torque of the web and of the flange overhangs in proportion to their
// plastic resistances (6.4.5).
void Tee603::torque_shares() {
  book_ << R"(③分配截面各矩形所承担的扭矩\\[9pt])" << endl;
  tw_ = wtw_ * v_.T / wt_;
  tf_ = v_.T - tw_;
  report_ << " Tw=" << widened(9, 2, tw_) << "kN-m; Tf=" << widened(9, 2, tf_) << "kN·m" << endl;
  book_ << R"(腹板承担的扭矩$T_w=\frac{W_{tw}}{W_t}T=\frac{)" << widened(9, 2, wtw_ / 1.0e6f) << R"(\times10^6}{)"
        << widened(7, 3, wt_ / 1.0e6f) << R"(\times10^6}\times)" << widened(9, 1, v_.T) << "=" << widened(9, 2, tw_)
        << R"(kN\bullet m$\\[9pt])" << endl;
  book_ << R"(受压翼缘承担的扭矩$T"_f=T-T_w=)" << widened(9, 1, v_.T) << "-" << widened(9, 2, tw_) << "="
        << widened(9, 2, tf_) << R"(kN\bullet m$\\[9pt])" << endl;
  ast1_ = FASGJ(v_.IDG);
  book_ << R"(④确定受剪和受扭钢筋\\[9pt])" << endl;
  book_ << R"(腹板配筋计算\\[9pt])" << endl;
}

// The adopted spacing of the web's ties: the computed one cut down to a multiple of
// 10 mm, and held to the largest spacing of Table 9.2.9. Mended: it followed the torque,
// the shear and ρsv,min alone (340 mm in a beam 500 deep); GB 50010 9.2.10 holds the
// ties of a member under torsion to Table 9.2.9 as well.
int Tee603::tie_spacing(float s) { return held_to_table(adopted_spacing(s), h_, shear_above_table_); }

bool Tee603::spacing_too_small(float s) {
  if (s >= 10.0f) return false;
  const std::string text = Line() << "算出箍筋间距s=" << widened(5, 1, s) << "mm<10mm,应加大箍筋直径或肢数！";
  stop_line(text, Line() << "算出箍筋间距$s=" << widened(5, 1, s) << R"(mm<10mm$,\ 应加大箍筋直径或肢数！)");
  closing();
  WDialogPutString(dlg108::kTieLine, squeezed(text, 0));
  return true;
}

// Step 14a: the web under shear and torsion (formulas 6.4.8-2 to 6.4.8-5).
bool Tee603::web_with_shear() {
  const float vn = 1000.0f * v_.V;
  if (v_.KZJ == 0) {
    beta_t_ = 1.5f / (1.0f + 0.5f * vn * wtw_ / (tw_ * 1.0e6f * real(b_) * h0_));
    book_ << R"($\beta_t=\frac{1.5}{1+0.5\frac{VW_t}{Tbh_0}}=\frac{1.5}{1+0.5\frac{)" << widened(7, 0, vn) << "}{"
          << widened(12, 2, tw_) << R"(\times10^6}\times\frac{)" << widened(7, 3, wtw_ / 1.0e6f) << R"(\times10^6}{)"
          << I(4, b_) << R"(\times)" << I(4, hw_) << "}}=" << widened(5, 3, beta_t_) << R"($\\[9pt])" << endl;
  } else {
    lambda_ = std::clamp(lambda_, 1.5f, 3.0f);
    beta_t_ = 1.5f / (1.0f + 0.2f * (lambda_ + 1.0f) * vn * wtw_ / (tw_ * 1.0e6f * real(b_) * h0_));
    book_ << R"($\beta_t=\frac{1.5}{1+0.2(\lambda+1)\frac{VW_t}{Tbh_0}}=\frac{1.5}{1+0.2()" << widened(4, 2, lambda_)
          << R"(+1)\frac{)" << widened(7, 0, vn) << "}{" << widened(5, 2, tw_) << R"(\times10^6}\times\frac{)"
          << widened(7, 3, wtw_ / 1.0e6f) << R"(\times10^6}{)" << I(4, b_) << R"(\times)" << I(4, hw_)
          << "}}=" << widened(5, 3, beta_t_) << R"($\\[9pt])" << endl;
  }
  const float bt = std::clamp(beta_t_, 0.5f, 1.0f);
  report_ << " 混凝土受扭承载力降低系数βt=" << widened(5, 3, beta_t_) << "; 取βt=" << widened(5, 3, bt) << endl;
  const float smax = real(n_) * ast1_ / (real(b_) * rho_sv_min_);

  const float td = tw_ * 1.0e6f - 0.35f * bt * ft_ * wtw_;
  ast1_s_ = td / (1.2f * std::sqrt(v_.ZETA) * fyv_ * acor_);
  book_ << R"($\frac{A_{st1}}{s}=\frac{T_w-0.35\beta_tf_tW_{tw}}{1.2\sqrt{\zeta}f_{yv}A_{cor}}$\\[9pt])" << endl;
  book_ << R"(\indent$=\frac{)" << widened(12, 2, tw_) << R"(\times10^6-0.35\times)" << widened(5, 3, bt) << R"(\times)"
        << widened(4, 2, ft_) << R"(\times)" << widened(7, 3, wtw_ / 1.0e6f) << R"(\times10^6}{1.2\sqrt{)"
        << widened(3, 1, v_.ZETA) << R"(}\times)" << widened(4, 0, fyv_) << R"(\times)" << widened(9, 0, acor_)
        << "}=" << widened(6, 3, ast1_s_) << R"(mm^2/mm$\\[9pt])" << endl;
  report_ << " Ast1/s=" << widened(5, 3, ast1_s_) << endl;
  // Mended: the spacing from torsion took the whole T, the whole Wt and 1.2√1.2 in
  // place of the web's Tw, Wtw and √ζ of the line before; it is Ast1 over that Ast1/s.
  float st = smax;
  if (td > 0.0f) {
    st = ast1_ / ast1_s_;
  } else {
    // Mended: a torque that the concrete covers gave a negative spacing.
    ast1_s_ = 0.0f;
    book_ << R"(扭矩由混凝土承担,\ 取$\frac{A_{st1}}{s}=0$,\ 按最小配箍率配箍\\[9pt])" << endl;
    report_ << " 扭矩由混凝土承担, 取Ast1/s=0, 按最小配箍率配箍" << endl;
  }
  report_ << " 单肢箍面积=" << widened(5, 1, ast1_) << "; 计算出箍筋间距St=" << widened(6, 1, st) << "mm" << endl;

  const float vs = 1000.0f * std::fabs(v_.V);
  float asv_s = 0.0f;
  if (v_.KZJ == 0) {
    asv_s = (vs - 0.7f * (1.5f - bt) * ft_ * real(b_) * h0_) / (fyv_ * h0_);
    book_ << R"($\frac{A_{sv}}{s}=\frac{V-0.7(1.5-\beta_t)f_tbh_0}{f_{yv}h_0}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(8, 1, vn) << R"(-0.7\times(1.5-)" << widened(5, 3, bt) << R"()\times)"
          << widened(4, 2, ft_) << R"(\times)" << I(4, b_) << R"(\times)" << I(4, hw_) << "}{" << widened(4, 0, fyv_)
          << R"(\times)" << I(4, hw_) << "}=" << widened(7, 3, asv_s) << R"(mm^2/mm$\\[9pt])" << endl;
  } else {
    asv_s = (vs - (1.5f - bt) * 1.75f / (lambda_ + 1.0f) * ft_ * real(b_) * h0_) / (fyv_ * h0_);
    book_ << R"($\frac{A_{sv}}{s}=\frac{V-(1.5-\beta_t)\frac{1.75}{\lambda+1}f_tbh_0}{f_{yv}h_0}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{)" << widened(8, 1, vn) << "-(1.5-" << widened(5, 3, bt) << R"()\times\frac{1.75}{)"
          << widened(4, 2, lambda_) << R"(+1}\times)" << widened(4, 2, ft_) << R"(\times)" << I(4, b_) << R"(\times)"
          << I(4, hw_) << "}{" << widened(4, 0, fyv_) << R"(\times)" << I(4, hw_) << "}=" << widened(7, 3, asv_s)
          << R"(mm^2/mm$\\[9pt])" << endl;
  }
  // Mended: the shear spacing spread the ties over two legs whatever n, and a negative
  // demand became a spacing of 300 mm without a word.
  float s = st;
  if (asv_s > 0.0f) {
    const float sv = real(n_) * ast1_ / asv_s;
    report_ << " 计算出箍筋间距Sv=" << widened(6, 1, sv) << "mm" << endl;
    s = 1.0f / (1.0f / st + 1.0f / sv);
    if (spacing_too_small(s)) return false;
    s_ = tie_spacing(s);
    report_ << " S=1/(1/St+1/Sv)=" << widened(5, 0, s) << " 采用的箍筋间距s=" << I(5, s_) << "mm" << endl;
  } else {
    book_ << R"(取$\frac{A_{sv}}{s}=0mm^2/mm$\\[9pt])" << endl;
    if (spacing_too_small(s)) return false;
    s_ = tie_spacing(s);
    report_ << " S=St=" << widened(5, 0, s) << " 采用的箍筋间距s=" << I(5, s_) << "mm" << endl;
  }
  astl_ = v_.ZETA * fyv_ * ast1_s_ * ucor_ / fy_;
  book_ << R"($A_{stl}=\frac{\zeta f_{yv}A_{st1}u_{cor}}{f_ys}=\frac{)" << widened(3, 1, v_.ZETA) << R"(\times)"
        << widened(4, 0, fyv_) << R"(\times)" << widened(5, 3, ast1_s_) << R"(\times)" << widened(7, 0, ucor_) << "}{"
        << widened(4, 0, fy_) << "}=" << widened(9, 1, astl_) << R"(mm^2$\\[9pt])" << endl;
  book_ << R"($\frac{1}{\frac{1}{s_t}+\frac{1}{s_v}}=)" << widened(5, 0, s) << R"($采用的箍筋间距s=)" << I(5, s_)
        << R"(\ mm\\[9pt])" << endl;
  if (!web_tie_ratio()) return false;
  report_ << " 腹板受扭纵筋最小配筋率ρtLmin=" << widened(6, 3, 100.0f * rho_tl_min_) << "%" << endl;
  const float least = rho_tl_min_ * real(b_) * real(h_);
  if (astl_ < least) {
    report_ << " AstL=" << apart(6, 1, astl_, least) << " <ρtLmin×b×h=" << apart(9, 1, least, astl_) << "mm^2; 取后者" << endl;
    astl_ = least;
  }
  report_ << " 腹板抗扭纵向钢筋截面积AstL=" << widened(9, 1, astl_) << "mm^2" << endl;
  return true;
}

// The tie ratio of the web with the adopted spacing (9.2.10).
bool Tee603::web_tie_ratio() {
  const float rho = real(n_) * ast1_ / (real(b_) * real(s_));
  const float smax = real(n_) * ast1_ / (real(b_) * rho_sv_min_);
  if (tie_ratio_against_least(n_, ast1_, b_, s_, ft_, fyv_) >= 0) {
    book_ << R"(剪扭箍筋配筋率$\rho_{sv}=\frac{nA_{st1}}{bs}=\frac{)" << I(1, n_) << R"(\times)" << widened(5, 1, ast1_)
          << "}{" << I(4, b_) << R"(\times)" << I(3, s_) << "}=" << widened(7, 5, rho) << R"(\geq\rho_{sv,min}$\\[9pt])"
          << endl;
    return true;
  }
  // Mended: a tie ratio below ρsv,min wrote nothing and changed nothing; the spacing is
  // reduced to the largest that meets it.
  if (spacing_too_small(smax)) return false;
  s_ = adopted_spacing(smax);
  book_ << R"(剪扭箍筋配筋率$\rho_{sv}=)" << widened(7, 5, rho) << R"(<\rho_{sv,min}$,\ 按最小配箍率取$s=)" << I(3, s_)
        << R"(\ mm$\\[9pt])" << endl;
  report_ << " ρsv<ρsv,min, 按最小配箍率取s=" << I(3, s_) << "mm" << endl;
  return true;
}

// Step 14b: the web under its share of the torque alone (formula 6.4.4-1).
bool Tee603::web_pure_torsion() {
  const float td = tw_ * 1.0e6f - 0.35f * ft_ * wtw_;
  ast1_s_ = td / (1.2f * std::sqrt(v_.ZETA) * fyv_ * acor_);
  report_ << " Ast1/s=" << widened(5, 3, ast1_s_) << endl;
  book_ << R"($\frac{A_{st1}}{s}=\frac{T-0.35f_tW_t}{1.2\sqrt{\zeta}f_{yv}A_{cor}}$\\[9pt])" << endl;
  book_ << R"(\indent$=\frac{)" << widened(12, 2, tw_) << R"(\times10^6-0.35\times)" << widened(4, 2, ft_)
        << R"(\times)" << widened(7, 2, wtw_ / 1.0e6f) << R"(\times10^6}{1.2\sqrt{)" << widened(3, 1, v_.ZETA)
        << R"(}\times)" << widened(4, 0, fyv_) << R"(\times)" << widened(11, 0, acor_) << "}=" << widened(6, 3, ast1_s_)
        << R"(mm$\\[9pt])" << endl;
  float s = real(n_) * ast1_ / (real(b_) * rho_sv_min_);
  if (td > 0.0f) {
    s = ast1_ / ast1_s_;
    report_ << " 单肢箍面积=" << widened(5, 1, ast1_) << "mm^2; 计算出箍筋间距s=" << widened(7, 1, ast1_) << "/"
            << widened(5, 3, ast1_s_) << "=" << widened(6, 1, s) << "mm" << endl;
    book_ << "单肢箍面积$A_{st1}=" << widened(5, 1, ast1_) << R"(mm^2$;\ 计算出箍筋间距$s=)" << widened(7, 1, ast1_)
          << "/" << widened(5, 3, ast1_s_) << "=" << widened(6, 1, s) << R"(mm$\\[9pt])" << endl;
  } else {
    ast1_s_ = 0.0f;
    book_ << R"(扭矩由混凝土承担,\ 取$\frac{A_{st1}}{s}=0$,\ 按最小配箍率配箍\\[9pt])" << endl;
    report_ << " 扭矩由混凝土承担, 取Ast1/s=0, 按最小配箍率配箍" << endl;
  }
  if (spacing_too_small(s)) return false;
  s_ = tie_spacing(s);
  report_ << " 采用的箍筋间距s=" << I(3, s_) << "mm" << endl;
  book_ << "采用的箍筋间距$s=" << I(3, s_) << R"(\ mm$\\[9pt])" << endl;
  astl_ = v_.ZETA * fyv_ * ucor_ * ast1_s_ / fy_;
  book_ << R"($A_{stl}=\frac{\zeta f_{yv}u_{cor}}{f_y}\times\frac{A_{st1}}{s}=$)" << endl;
  book_ << R"($\frac{)" << widened(3, 1, v_.ZETA) << R"(\times)" << widened(4, 0, fyv_) << R"(\times)"
        << widened(8, 0, ucor_) << "}{" << widened(4, 0, fy_) << R"(}\times)" << widened(8, 3, ast1_s_) << "="
        << widened(8, 1, astl_) << R"(mm^2$\\[9pt])" << endl;
  report_ << " 受扭纵筋最小配筋率ρtLmin=" << widened(6, 3, 100.0f * rho_tl_min_) << "%" << endl;
  report_ << " 腹板抗扭纵向钢筋截面积AstL=" << widened(9, 1, astl_) << "mm^2" << endl;
  const float least = rho_tl_min_ * real(b_) * real(h_);
  const float ratio = astl_ / (real(b_) * real(h_));
  if (astl_ < least) {
    report_ << " AstL=" << apart(6, 1, astl_, least) << " <ρtLmin×b×h=" << apart(9, 1, least, astl_) << "mm^2; 取后者" << endl;
    book_ << R"(受扭纵筋配筋率$\frac{A_{stl}}{bh}=\frac{)" << widened(7, 1, astl_) << "}{" << I(4, b_) << R"(\times)"
          << I(4, h_) << "}=" << widened(7, 5, ratio) << R"(<\rho_{tl,min}$\\[9pt])" << endl;
    astl_ = least;
    book_ << R"(取$\rho_{tl}=\rho_{tl,min}$,\ 即取$A_{stl}=)" << widened(7, 1, astl_) << R"(mm^2$\\[9pt])" << endl;
  } else {
    book_ << R"(受扭纵筋配筋率$\frac{A_{stl}}{bh}=\frac{)" << widened(7, 1, astl_) << "}{" << I(4, b_) << R"(\times)"
          << I(4, h_) << "}=" << widened(7, 5, ratio) << R"(\geq\rho_{tl,min}$\\[9pt])" << endl;
  }
  if (!web_tie_ratio()) return false;
  report_ << " 腹板采用箍筋间距s=" << I(4, s_) << ";" << I(2, n_) << "肢；直径" << I(2, v_.IDG)
          << "mm; 纵筋截面积AstL=" << widened(9, 1, astl_) << "mm^2" << endl;
  WDialogPutString(
      dlg::kResult2,
      squeezed(Line() << "腹板箍筋间距s=" << I(3, s_) << "mm; 纵筋面积AstL=" << widened(9, 1, astl_) << "mm^2", 2));
  return true;
}

// Step 15: the flange overhangs under their share of the torque alone (6.4.4-1).
bool Tee603::flange() {
  book_ << R"(⑤翼缘配筋计算\\[9pt])" << endl;
  const float td = tf_ * 1.0e6f - 0.35f * ft_ * wtf_;
  float sf = 0.0f;
  if (td > 0.0f) {
    sf = 1.2f * std::sqrt(v_.ZETAF) * fyv_ * afcor_ * ast1_ / td;
  } else {
    // Mended: a flange torque that the concrete covers gave a negative or infinite
    // spacing; the overhangs take the ties of the least tie ratio.
    sf = real(n_) * ast1_ / (real(bft_ - b_) * rho_sv_min_);
  }
  if (spacing_too_small(sf)) return false;
  sf_ = 10 * static_cast<int>((sf + 0.05f) / 10.0f);
  report_ << " 单肢箍面积=" << widened(5, 1, ast1_) << "; 计算出箍筋间距sf=" << widened(6, 1, sf) << "mm" << endl;
  if (td > 0.0f) {
    book_ << R"($s"_f=\frac{1.2\sqrt{\zeta}f_{yv}A"_{f,cor}A_{st1}}{T"_f-0.35f_tW"_{tf}}$\\[9pt])" << endl;
    book_ << R"(\indent$=\frac{1.2\sqrt{)" << widened(3, 1, v_.ZETAF) << R"(}\times)" << widened(4, 0, fyv_)
          << R"(\times)" << widened(11, 0, afcor_) << R"(\times)" << widened(6, 1, ast1_) << "}{" << widened(12, 2, tf_)
          << R"(\times10^6-0.35\times)" << widened(4, 2, ft_) << R"(\times)" << widened(7, 2, wtf_ / 1.0e6f)
          << R"(\times10^6}=)" << widened(6, 1, sf) << R"(\ mm$\\[9pt])" << endl;
  } else {
    book_ << R"(翼缘扭矩由混凝土承担,\ 按最小配箍率配箍:\ $s"_f=\frac{nA_{st1}}{(b"_f-b)\rho_{sv,min}}=)"
          << widened(6, 1, sf) << R"(\ mm$\\[9pt])" << endl;
    report_ << " 翼缘扭矩由混凝土承担, 按最小配箍率配箍" << endl;
  }
  report_ << " 采用的箍筋间距sf=" << I(5, sf_) << "mm" << endl;
  book_ << R"(采用的箍筋间距$s"_f=)" << I(5, sf_) << R"(\ mm$\\[9pt])" << endl;
  astlf_ = td > 0.0f ? v_.ZETAF * ast1_ * fyv_ * ufcor_ / (fy_ * real(sf_)) : 0.0f;
  book_ << R"(抗扭纵筋$A_{stl}=\frac{\zeta A_{st1}f_{yv}u"_{f,cor}}{f_ys"_f}=$)" << endl;
  book_ << R"($\frac{)" << widened(3, 1, v_.ZETAF) << R"(\times)" << widened(5, 1, ast1_) << R"(\times)"
        << widened(4, 0, fyv_) << R"(\times)" << widened(8, 0, ufcor_) << "}{" << widened(4, 0, fy_) << R"(\times)"
        << I(4, sf_) << "}=" << widened(8, 1, astlf_) << R"(mm^2$\\[9pt])" << endl;
  report_ << R"( 翼缘抗扭纵向钢筋截面积A"stL=)" << widened(6, 1, astlf_) << "mm^2" << endl;
  const float least = rho_tl_min_f_ * real(bft_ - b_) * real(hf_);
  book_ << R"(按最小配筋率计算，翼缘不计剪力影响,\ 故\\[9pt])" << endl;
  book_ << R"($A_{stl,min}=\rho_{stl,min}h"_f(b_f-b)=)" << widened(7, 5, rho_tl_min_f_) << R"(\times)" << I(4, hf_)
        << R"(\times()" << I(4, bft_) << "-" << I(4, b_) << ")=" << widened(8, 2, least) << R"(mm^2$\\[9pt])" << endl;
  if (astlf_ < least) {
    astlf_ = least;
    book_ << R"(翼缘抗扭纵筋按最小配筋要求取$A_{stl}=)" << widened(7, 1, astlf_) << R"(mm^2$\\[9pt])" << endl;
    report_ << R"( 翼缘抗扭纵向钢筋按最小配筋要求取A"stL=)" << widened(7, 1, astlf_) << "mm^2" << endl;
  } else {
    book_ << R"(算出的翼缘抗扭纵筋满足最小配筋要求。\\[9pt])" << endl;
    report_ << " 算出的翼缘抗扭纵筋满足最小配筋要求。" << endl;
  }
  // Mended: the ties of the overhangs took the spacing of their torque alone (370 mm in
  // a beam 500 deep); GB 50010 9.2.10 holds the ties of the member to Table 9.2.9. The
  // torsion bars stay those of the spacing the torque asks for.
  sf_ = held_to_table(sf_, h_, shear_above_table_);
  return true;
}

// Step 16: the torsion bars of the web and of the flange.
void Tee603::summary() {
  WDialogPutString(dlg108::kTieLine,
                   squeezed(Line() << "腹板,翼缘AstL,AstLf=" << widened(9, 1, astl_) << "," << widened(6, 1, astlf_)
                                   << "mm^2;s=" << I(3, s_) << ";sf=" << I(4, sf_) << "mm",
                            2));
  const float rho = astlf_ / (real(bft_ - b_) * real(hf_));
  book_ << R"(受扭纵筋配筋率$\frac{A_{stl}}{(b"_f-b)h"_f}=\frac{)" << widened(7, 1, astlf_) << "}{" << I(4, bft_ - b_)
        << R"(\times)" << I(4, hf_) << "}=" << widened(7, 5, rho) << R"(\geq\rho_{tl,min}$\\[9pt])" << endl;
  // Mended: "＞" where the flange's bars are raised to the least ratio and the two read
  // alike; "≥" there.
  const char* sign = print_alike(3, 100.0f * rho, 100.0f * rho_tl_min_f_) ? "%≥ρtL,min=" : "%＞ρtL,min=";
  report_ << " ρtL=" << widened(6, 3, 100.0f * rho) << sign << widened(6, 3, 100.0f * rho_tl_min_f_)
          << "%,满足配筋率要求!" << endl;
}

// Step 17: the ties of the flange overhangs at their own spacing (6.4.4 with 6.4.5, 9.2.10).
// Mended: the flange's line and its tie ratio took the web's spacing s, while the
// overhangs' torque asks for s'f of Step 15 (b 200, h 800, b'f 400, h'f 200, C30, φ10 two
// legs, T 25: 310 mm stated and checked where GB 50010 allows 217.1 mm); the line named
// the web's torsion bars beside the flange's spacing. Both are the flange's.
void Tee603::flange_ties() {
  report_ << " 翼缘采用箍筋间距s=" << I(4, sf_) << ";" << I(2, n_) << "肢；直径" << I(2, v_.IDG)
          << "mm; 纵筋截面积AstL=" << widened(9, 1, astlf_) << "mm^2" << endl;
  WDialogPutString(
      dlg::kResult3,
      squeezed(Line() << "翼缘箍筋间距s=" << I(4, sf_) << "mm; 纵筋面积AstLf=" << widened(9, 1, astlf_) << "mm^2", 2));
  const float rho = real(n_) * ast1_ / (real(sf_) * real(bft_ - b_));
  const int against_least = tie_ratio_against_least(n_, ast1_, bft_ - b_, sf_, ft_, fyv_);
  const bool meets = against_least >= 0;
  if (!meets) {
    const int s = static_cast<int>(real(n_) * ast1_ / (real(bft_ - b_) * rho_sv_min_));
    report_ << " 按最小配箍率重求s=JZS*As1/((bf-b)ρsv,min)" << endl;
    report_ << " =" << I(2, n_) << "×" << widened(6, 1, ast1_) << "/[(" << I(4, bft_) << "-" << I(4, b_) << ")×"
            << widened(7, 5, rho_sv_min_) << "]=" << I(3, s) << "mm" << endl;
    WDialogPutString(dlg108::kBarLine, squeezed(Line() << "按最小配箍率重求s=JZS*As1/[(bf-b)ρsv,min]=" << I(3, s) << "mm", 0));
  } else {
    const char* above = tie_ratio_sign(against_least, 100.0f * rho, 100.0f * rho_sv_min_);
    report_ << " ρsv=" << widened(6, 3, 100.0f * rho) << above << widened(6, 3, 100.0f * rho_sv_min_)
            << "%,满足配箍率要求!" << endl;
    WDialogPutString(dlg108::kBarLine, squeezed(Line() << "ρsv=" << widened(5, 3, 100.0f * rho) << above
                                                       << widened(5, 3, 100.0f * rho_sv_min_) << "%,满足配箍率要求!",
                                                0));
  }
  if (meets) {
    book_ << R"(剪扭箍筋配筋率$\rho_{sv}=\frac{nA_{st1}}{bs}=\frac{)" << I(1, n_) << R"(\times)" << widened(5, 1, ast1_)
          << "}{(" << I(4, bft_) << "-" << I(4, b_) << R"()\times)" << I(3, sf_) << "}=" << widened(7, 5, rho)
          << R"(\geq\rho_{sv,min}$\\[9pt])" << endl;
  }
}

// αs beyond αs,max, a stop: a doubly reinforced beam or a larger section asked.
void Tee603::over_reinforced(float alpha_s, int a) {
  const std::string words = beyond_section_words(v_.M, m_, a, v_.IDG, 9999, 9999);
  report_ << " ξ＞ξb, " << words << endl;
  // Mended: αs of a moment beyond the section is written wider than F6.3, not as asterisks.
  book_ << R"($\alpha_s=)" << widened(6, 3, alpha_s) << R"(>\alpha_{s,max}=)" << widened(5, 3, m_.alpha_smax)
        << R"($,\ $\xi>\xi_b$,\ )" << words << R"(\\[9pt])" << endl;
  closing();
  WDialogPutString(dlg::kResult3, squeezed("ξ＞ξb, " + words, 0));
}

// Steps 18 to 20: the bending steel of the T section (6.2.11); false after a stop.
bool Tee603::bending() {
  // Mended: a negative moment gave a negative αs and As; the T is designed for |M|.
  const float moment = std::fabs(v_.M);
  const float a1 = m_.alpha1;
  book_ << R"(⑥确定受弯纵向钢筋\\[9pt])" << endl;
  const TeeMoment tm = tee_moment(moment, a1, fc_, b_, bf_, hf_, h0_);
  const float mf = tm.mf;
  report_ << R"( 判断是"第一类T形"或"第二类T形"翼缘承担的弯矩 Mf=)" << widened(9, 1, mf / 1.0e6f) << " kN-m" << endl;
  book_ << R"( 判断是"第一类T形"或"第二类T形"翼缘承担的弯矩\\[9pt])" << endl;
  book_ << R"( $M_f=\alpha_1f_cb"_fh"_f(h_0-0.5h"_f)$\\[9pt])" << endl;
  book_ << " $=" << widened(5, 3, a1) << R"(\times)" << widened(4, 1, fc_) << R"(\times)" << I(4, bf_) << R"(\times)"
        << I(4, hf_) << R"(\times()" << I(4, hw_) << "-" << I(4, hf_) << "/2)=" << widened(9, 1, mf / 1.0e6f)
        << R"(kN\bullet m$\\[9pt])" << endl;
  const float xib = m_.xib;
  const float alpha_smax = m_.alpha_smax;
  if (tm.second) {
    const float m2 = tm.m2;
    report_ << " 翼缘挑出部分承担的弯矩M2=" << widened(9, 1, m2 / 1.0e6f) << " kN-m" << endl;
    book_ << R"( 翼缘挑出部分承担的弯矩$M_2$\\[9pt])" << endl;
    WDialogPutString(dlg::kResult,
                     squeezed(Line() << "翼缘挑出部分承担的弯矩M2=" << widened(9, 1, m2 / 1.0e6f) << "kN·m", 1));
    book_ << R"($M_2=\alpha_1f_c(b"_f-b)h"_f(h_0-0.5h"_f)$\\[9pt])" << endl;
    book_ << R"(\indent$=)" << widened(5, 3, a1) << R"(\times)" << widened(4, 1, fc_) << R"(\times()" << I(4, bf_)
          << "-" << I(4, b_) << R"()\times)" << I(4, hf_) << R"(\times()" << I(4, hw_) << "-" << I(4, hf_)
          << "/2)=" << widened(9, 1, m2 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    const float as2 = a1 * fc_ * real(bf_ - b_) * real(hf_) / fy_;
    book_ << R"( 相应的纵筋面积\\[9pt])" << endl;
    book_ << R"( $A_{s2}=\alpha_1f_c(b"_f-b)h"_f/f_y=)" << widened(5, 3, a1) << R"(\times)" << widened(4, 1, fc_)
          << R"(\times()" << I(4, bf_) << "-" << I(4, b_) << R"()\times)" << I(4, hf_) << "/" << widened(4, 0, fy_)
          << "=" << widened(9, 1, as2) << R"(mm^2$\\[9pt])" << endl;
    report_ << " 相应的纵筋面积 As2=ALF1*FC*(BF-BB)*HF/FY=" << widened(9, 1, as2) << " mm^2" << endl;
    const float m1 = tm.m1;
    // Mended: a moment beyond the section gives M1 and αs of more digits than their
    // fields; they grow instead of showing asterisks (αs,max then stops the design).
    book_ << "$M_1=M-M_2=" << widened(11, 2, moment) << "-" << widened(11, 2, m2 / 1.0e6f) << "="
          << widened(11, 2, m1 / 1.0e6f) << R"(kN\bullet m$\\[9pt])" << endl;
    const float alpha_s = tm.alpha_s;
    book_ << R"($\alpha_s=\frac{M_1}{\alpha_1f_cbh_0^2}=\frac{)" << widened(6, 2, m1 / 1.0e6f) << R"(\times10^6}{)"
          << widened(5, 3, a1) << R"(\times)" << widened(4, 1, fc_) << R"(\times)" << I(4, b_) << R"(\times)"
          << I(4, hw_) << "^2}=" << widened(7, 3, alpha_s) << R"($\\[9pt])" << endl;
    report_ << " αs=" << widened(6, 3, alpha_s) << "; αsmax=" << widened(6, 3, alpha_smax)
            << "; ξb=" << widened(6, 3, xib) << endl;
    // Mended: the second type was not tested against αs,max; above 0.5 ξ had no real
    // value.
    if (alpha_s > alpha_smax) {
      over_reinforced(alpha_s, v_.IA);
      return false;
    }
    const float xi = 1.0f - std::sqrt(1.0f - 2.0f * alpha_s);
    book_ << R"($\xi=1-\sqrt{1-2\times\alpha_s}=)" << widened(5, 3, xi) << R"($\\[9pt])" << endl;
    const float as1 = a1 * xi * fc_ * real(b_) * h0_ / fy_;
    report_ << " 相应单筋截面的受拉纵向钢筋截面积 As1=" << widened(9, 1, as1) << "mm^2" << endl;
    book_ << R"($A_{s1}=\alpha_1\xi bh_0f_c/f_y=)" << widened(5, 3, a1) << R"(\times)" << widened(5, 3, xi)
          << R"(\times)" << I(4, b_) << R"(\times)" << I(4, hw_) << R"(\times)" << widened(4, 1, fc_) << "/"
          << widened(4, 0, fy_) << "=" << widened(7, 1, as1) << R"(mm^2$\\[9pt])" << endl;
    const float as = as1 + as2;
    book_ << "$A_s=A_{s1}+A_{s2}=" << widened(7, 1, as1) << "+" << widened(7, 1, as2) << "=" << widened(7, 1, as)
          << R"(mm^2$\\[9pt])" << endl;
    report_ << " T形截面总受弯纵筋面积 As=" << widened(9, 1, as) << "mm^2" << endl;
    tension_face(as, xi);
    return true;
  }
  report_ << " 属于第一种类型梁，即截面翼缘就可承担给定的弯矩" << endl;
  // Mended: αs of a moment beyond the section is written in a wider field than F6.3
  // instead of asterisks (αs,max then stops the design).
  const float alpha_s = tm.alpha_s;
  book_ << R"(截面弹塑性抵抗矩系数，$\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}$)" << endl;
  if (v_.ICS > 50) {
    book_ << R"($=\frac{)" << widened(9, 2, moment) << R"(\times10^6}{)" << widened(5, 3, a1) << R"(\times)"
          << widened(4, 1, fc_) << R"(\times)" << I(4, bf_) << R"(\times)" << I(4, hw_)
          << "^2}=" << widened(8, 3, alpha_s) << R"($\\[9pt])" << endl;
  } else {
    book_ << R"($=\frac{)" << widened(9, 2, moment) << R"(\times10^6}{1\times)" << widened(4, 1, fc_) << R"(\times)"
          << I(4, bf_) << R"(\times)" << I(4, hw_) << "^2}=" << widened(8, 3, alpha_s) << R"($\\[9pt])" << endl;
  }
  report_ << " αs=" << widened(6, 3, alpha_s) << "; αsmax=" << widened(6, 3, alpha_smax)
          << "; ξb=" << widened(6, 3, xib) << endl;
  if (alpha_s > alpha_smax) {
    over_reinforced(alpha_s, v_.IA);
    return false;
  }
  const float xi = 1.0f - std::sqrt(1.0f - 2.0f * alpha_s);
  book_ << R"(相对界限受压区高度，$\xi=1-\sqrt{1-2\alpha_s}=)" << widened(6, 3, xi) << R"(<\xi_b=)"
        << widened(5, 3, xib) << R"($\\[9pt])" << endl;
  const float x = xi * h0_;
  book_ << R"($x=\xi h_0=)" << widened(5, 3, xi) << R"(\times)" << I(4, hw_) << "=" << widened(6, 1, x) << "mm" << endl;
  float as = 0.0f;
  if (2.0f * real(v_.IA) <= x) {
    const float gamma_s = (1.0f + std::sqrt(1.0f - 2.0f * alpha_s)) / 2.0f;
    as = moment * 1.0e6f / (gamma_s * fy_ * h0_);
    const float shown = a1 * xi * fc_ * real(bf_) * h0_ / fy_;
    book_ << R"($\\[9pt])" << endl;
    if (v_.ICS > 50) {
      book_ << R"(受拉钢筋截面积，$A_s=\alpha_1\xi bh_0f_c/f_y=)" << widened(5, 3, a1) << R"(\times)"
            << widened(5, 3, xi) << R"(\times)" << I(4, bf_) << R"(\times)" << I(4, hw_) << R"(\times)"
            << widened(4, 1, fc_) << "/" << widened(4, 0, fy_) << "=" << widened(7, 1, shown) << R"(mm^2$\\[9pt])"
            << endl;
    } else {
      book_ << R"(受拉钢筋截面积，$A_s=\alpha_1\xi bh_0f_c/f_y=1.0\times)" << widened(5, 3, xi) << R"(\times)"
            << I(4, bf_) << R"(\times)" << I(4, hw_) << R"(\times)" << widened(4, 1, fc_) << "/" << widened(4, 0, fy_)
            << "=" << widened(7, 1, shown) << R"(mm^2$\\[9pt])" << endl;
    }
  } else {
    // Mended: the book showed M/(fy(h0 - a)) while α1 ξ fc b'f h0/fy was carried on; with
    // x < 2a the steel is taken by moments about the compression resultant (6.2.14).
    as = moment * 1.0e6f / (fy_ * (h0_ - real(v_.IA)));
    book_ << R"(<2a"_s=2\times)" << I(3, v_.IA) << "=" << I(3, 2 * v_.IA) << R"(mm$\\[9pt])" << endl;
    book_ << R"(受拉钢筋截面积，$A_s=\frac{M}{f_y(h_0-a"_s)}=\frac{)" << widened(11, 2, moment) << R"(\times10^6}{)"
          << widened(4, 0, fy_) << R"(\times()" << I(4, hw_) << "-" << I(3, v_.IA) << ")}=" << widened(9, 1, as)
          << R"(mm^2$\\[9pt])" << endl;
  }
  report_ << " T形截面受拉钢筋面积 As=" << widened(9, 1, as) << " mm^2" << endl;
  tension_face(as, xi);
  return true;
}

// Step 21: the steel of the tension face, the bending steel and the web's torsion bars
// in the share bcor/ucor (6.4.13).
void Tee603::tension_face(float as_bending, float xi) {
  // The least ratio of 8.5.1 on the web's b h, the compression flange left out.
  const float as = bending_steel_at_least(as_bending, ft_, fy_, real(b_) * real(h_),
                                          Line() << I(4, b_) << "×" << I(4, h_),
                                          Line() << I(4, b_) << R"(\times)" << I(4, h_));
  const float ast = as + astl_ * bcor_ / ucor_;
  book_ << R"(弯剪扭构件截面受拉边纵筋面积\\[9pt])" << endl;
  book_ << R"($A_{st}=A_s+A_{stl}\frac{B_{cor}}{U_{cor}}=)" << widened(7, 1, as) << "+" << widened(7, 1, astl_)
        << R"(\times\frac{)" << widened(7, 0, bcor_) << "}{" << widened(7, 0, ucor_) << "}=" << widened(7, 1, ast)
        << R"(mm^2$\\[9pt])" << endl;
  WDialogPutString(dlg::kResult3,
                   squeezed(Line() << "弯剪扭构件截面受拉边纵筋面积 Ast=" << widened(6, 1, ast) << "mm^2", 0));
  const float rho = ast / (real(b_) * h0_);
  report_ << " As=" << widened(7, 1, as) << "mm^2;α1=" << widened(5, 3, m_.alpha1) << ";ξ=" << widened(6, 3, xi)
          << ";ρ=" << widened(5, 3, 100.0f * rho) << "%" << endl;
  report_ << " 弯剪扭构件截面受拉边纵筋面积Ast=" << widened(6, 1, ast) << endl;
  WDialogPutString(dlg108::kBarLine, squeezed(Line() << "受拉边纵筋配筋率ρ=" << widened(5, 3, 100.0f * rho) << "%", 0));
}

// Step 22: the closing shear check of the web, in the brief report.
void Tee603::closing_shear_check() {
  const float rho_min = 24.0f * ft_ / fyv_;
  const float vsize = k_ * m_.betac * fc_ * real(b_) * h0_;
  const float vn = 1000.0f * v_.V;
  report_ << " ho=" << widened(6, 0, h0_) << ";hw/b=" << widened(7, 2, web_ratio_)
          << ";Vsize=" << widened(9, 1, vsize / 1000.0f) << "kN" << endl;
  if (vsize < vn) {
    // Mended: a web too small for the shear ended without a word.
    const std::string text = Line() << "V=" << widened(9, 1, v_.V) << "kN＞Vsize=" << widened(9, 1, vsize / 1000.0f)
                                    << "kN,腹板截面尺寸不满足受剪要求！";
    report_ << " " << text << endl;
    book_ << "$V=" << widened(9, 1, v_.V) << R"(kN>)" << widened(5, 2, k_) << R"(\beta_cf_cbh_0=)"
          << widened(9, 1, vsize / 1000.0f) << R"(kN$,\ 腹板截面尺寸不满足受剪要求！\\[9pt])" << endl;
    WDialogPutString(dlg108::kBarLine, squeezed(text, 0));
    return;
  }
  if (vn <= 0.7f * beta_t_ * ft_ * real(b_) * h0_) return;
  const float vc0 = 0.7f * ft_ * real(b_) * h0_;
  if (vn > vc0) {
    const float asv_s = (vn - vc0) / (fyv_ * h0_);
    const float s = real(n_) * ast1_ / asv_s;
    const float rho = asv_s / real(b_);
    report_ << " V ＞ Vc=0.7Ft×B×H0=" << widened(7, 1, vc0 / 1000.0f) << "kN" << endl;
    report_ << " Asv/s=" << widened(9, 3, asv_s) << " 按计算配箍 s=" << widened(5, 0, s)
            << "mm; ρsv=" << widened(5, 3, 100.0f * rho) << "%,ρsvmin=" << widened(5, 3, rho_min) << "%" << endl;
    if (100.0f * rho < rho_min) report_ << " ρsv ＜ ρsvmin, 以下减小箍筋间距。" << endl;
  } else {
    const float s = real(n_) * ast1_ / (real(b_) * rho_min / 100.0f);
    report_ << " V＜Vc=0.7Ft×b×h0=" << widened(7, 1, vc0 / 1000.0f) << "kN" << endl;
    report_ << " 按构造配箍s=" << widened(5, 0, s) << "; ρsv=ρsvmin=" << widened(5, 3, rho_min) << "%" << endl;
  }
}

// The closing sequence of a stop.
void Tee603::closing() {
  WDialogPutString(dlg108::kTieLine, " ");
  WDialogPutString(dlg::kResult3, " ");
  WDialogPutString(dlg108::kBarLine, " ");
}

void Tee603::run() {
  b_ = v_.IB;
  h_ = v_.IH;
  bf_ = v_.IBF;
  hf_ = v_.IHF;
  // The flange that takes part in the torsion: GB 50010 6.4.3 (its note) counts b'f up to
  // b + 6h'f in W'tf; the flange's core, ties and torsion bars are those of that width.
  // Mended: the whole b'f entered, so that a wide thin flange drew too much of the torque
  // away from the web and raised Wt of the section limit. The bending keeps b'f.
  bft_ = std::min(bf_, b_ + 6 * hf_);
  hw_ = v_.IH - v_.IA;
  h0_ = real(hw_);
  n_ = v_.JZS;
  m_ = torsion_materials(v_.ICS, v_.ISS, v_.JSS);
  fc_ = m_.fc;
  ft_ = m_.ft;
  fy_ = m_.fy;
  fyv_ = m_.fyv;
  shear_above_table_ = 1000.0f * std::fabs(v_.V) > 0.7f * ft_ * real(b_) * h0_;
  heads();
  if (!covers_met()) return finish_files();
  minimum_ratios();
  if (!plastic_resistance() || !section_limit() || !bars_within_a()) return finish_files();
  const float tau2 = construction_stress(1000.0f * std::fabs(v_.V), b_, hw_, v_.T, wt_);
  if (!torque_level(tau2)) return finish_files();
  torque_shares();
  // Mended: V below 0.1 with a moment had no web design; the web then takes its share of
  // the torque alone, as without a moment.
  const bool web = v_.V >= 0.1f ? web_with_shear() : web_pure_torsion();
  if (!web || !flange()) return finish_files();
  summary();
  if (std::fabs(v_.M) < 0.1f) {
    flange_ties();
  } else if (std::fabs(v_.M) > 0.1f) {
    if (!bending()) return finish_files();
  }
  closing_shear_check();
  finish_files();
}

}  // namespace

void ZOQTORST(const TtVars& v) { Tee603(v).run(); }

// ------------------------------------------------------------------ registry row

void register_tsection_torsion(Registry& r) {
  using namespace dlg108;
  ModuleRow m;
  m.code = 603;
  m.report = "Ｔ形截面受扭设计.OUT";
  m.pane_open = 370;
  m.pane_closed = 215;
  InputItem& item = m.item;
  item.dialog = 108;
  item.height = 215;
  item.lock = 6;
  item.title = "ZOQ-603T形截面受扭配筋计算";
  item.title_after_show = true;
  item.edits = {{FieldEdit::Text, kLabelZeta, "纵筋箍筋强度比ζ"}, {FieldEdit::Text, kLabelZetaFlange, "翼缘的ζ"},
                {FieldEdit::Blank, kLabelN, ""},                  {FieldEdit::Hide, kLabelSpacing, ""},
                {FieldEdit::Hide, kSpacing, ""},                  {FieldEdit::Hide, kN, ""}};
  item.fill = fill_hook<TtVars>(603, GPDLGDTT);
  m.preview.pane_height = 215;
  m.preview.draw = [](Shell&) {
    int b = 0, h = 0, bf = 0, hf = 0;
    WDialogGetInteger(kB, b);
    WDialogGetInteger(kH, h);
    WDialogGetInteger(kFlangeWidth, bf);
    WDialogGetInteger(kFlangeThick, hf);
    FIGT(603, 4, b, h, bf, hf, 0.0f);
  };
  Sequence& q = m.seq;
  q.button = kCalculate;
  q.order = "R F O E F S C P";
  q.book_first = true;
  q.report_field = kReport;
  q.read = read_hook<TtVars>(603, GPDLGDTT);
  q.figures = {[](Shell& s) {
                 const TtVars& v = s.calc_vars<TtVars>();
                 BPUTFIG1(1, 4, v.IB, v.IH, 0);
               },
               [](Shell& s) {
                 const TtVars& v = s.calc_vars<TtVars>();
                 FIGT(603, 4, v.IB, v.IH, v.IBF, v.IHF, 0.0f);
               }};
  q.calc = [](Shell& s) { ZOQTORST(s.calc_vars<TtVars>()); };
  r.add(m);
}

}  // namespace zoq

// Two-stage composite beams: dialog 139, its dialog routine for modules 806 and 808, the
// bar stresses and crack width of module 806 and its registry row.
#include "cracks/composite.h"

#include <string>

#include "book/figio.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "cracks/crackwidth.h"
#include "cracks/readback.h"
#include "kernel/compaction.h"
#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/materials.h"
#include "modules/fields.h"
#include "modules/toolkit.h"
#include "shared/widening_fields.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ dialog resource

// The section on the left; the sizes, the bars and the materials to its right, the
// moments of both stages under them, then the three result lines, reaching past the
// materials; the brief report fills the pane below the closed height.
DialogResource dialog139() {
  using namespace dlg139;
  constexpr double kInt = 2147483647.0;
  constexpr double kReal = 0.34028e39;
  DialogBuilder d(139, "ZOQ-806叠合梁钢筋应力和裂缝宽度计算", 583, 300);
  d.add(dlg::kPreview, ControlKind::Picture, "", 5, 5, 120, 165);

  d.frame(1001, "截面尺寸/mm(输入)", 130, 3, 100).cells({{0, 30}, {7, 52}});
  d.pair(1002, "b", kB, ControlKind::Integer).range(0, kInt);
  d.pair(1004, "h1", kH1, ControlKind::Integer).range(0, kInt);
  d.pair(1005, "h", kH, ControlKind::Integer).range(0, kInt);
  d.pair(1006, "b\"f", kBf, ControlKind::Integer).range(0, kInt);
  d.pair(1007, "h\"f", kHf, ControlKind::Real, "0.0").range(0.0, kReal);
  d.end_frame();

  d.frame(1009, "纵筋(输入)", 234, 3, 100, 86).cells({{0, 34}, {3, 52}});
  d.pair(1011, "a/mm", kA, ControlKind::Integer).range(0, kInt);
  d.pair(kCoverLabel, "c/mm", kCover, ControlKind::Integer).range(0, kInt);
  d.pair(1012, "As/mm^2", kAs, ControlKind::Real, "0.0").range(0.0, kReal);
  d.pair(kDeqL0Label, "l0/m", kDeqL0, ControlKind::Real, "0.00").range(0.0, kReal);
  d.end_frame();

  d.frame(1013, "材料(输入)", 338, 3, 100, 86).cells({{-1, 42}, {2, 48}});
  d.pair(1010, "预制混凝土", kPrecast, ControlKind::Menu);
  d.pair(kCastInPlaceLabel, "后浇混凝土", kCastInPlace, ControlKind::Menu);
  d.pair(1014, "钢筋", kSteel, ControlKind::Menu);
  d.pair(1016, "Es/MPa", kEs, ControlKind::Menu);
  d.end_frame();

  // Three bands of rows: the moments of the precast stage, of the composite stage, ψq.
  d.frame(1020, "弯矩标准值(输入)", 130, 91, 308, 42).cells({{0, 43}, {1, 47}});
  d.pair(1027, "M1gk/kN·m", kM1g, ControlKind::Real, "0.00");
  d.pair(kM1qLabel, "M1qk/kN·m", kM1q, ControlKind::Real, "0.00");
  d.beside().cells({{6, 43}, {1, 47}});
  d.pair(1029, "M2gk/kN·m", kM2g, ControlKind::Real, "0.00");
  d.pair(1030, "M2qk/kN·m", kM2q, ControlKind::Real, "0.00");
  d.beside().cells({{7, 30}, {2, 50}});
  d.pair(1031, "ψq", kPsi, ControlKind::Real, "0.00");
  d.end_frame();

  // The result lines, and the buttons in a band beside them. The third line holds 808's
  // verdict with the notes of 9.5.1 and of the bars beside it, some 520 pixels.
  d.frame(1024, "输出结果", 130, 134, 448, 41).rows(9, 10).cells({{0, 330, 10}});
  d.cell(dlg::kResult, ControlKind::Result, "等待计算");
  d.cell(dlg::kResult2, ControlKind::Result, "等待计算");
  d.cell(kResult3, ControlKind::Result, "等待计算");
  d.beside().rows(9, 15).cells({{5, 50, 13}, {5, 48, 13}});
  d.cell(kCalculate, ControlKind::PushButton, "计算").cell(dlg::kClose, ControlKind::PushButton, "关闭");
  d.cells({{5, 103, 13}}).cell(dlg::kPaneButton, ControlKind::PushButton, "打开简报");
  d.end_frame();
  d.add(kReport, ControlKind::Report, "等待计算", 5, 180, 573, 116);

  for (int id : {kPsi, kM1g, kM1q, kM2g, kM2q}) {
    d.control(id).lo = 0.0;
    d.control(id).hi = kReal;
  }
  return d.build();
}

// ------------------------------------------------------------------ dialog routine

namespace {

void refuse(int& ierr, const char* text) {
  message_box(text, "错误！");
  ierr = 1;
}

// Step 1: ψq of the second-stage live load, above 0 and at most 1.
void check_psi(SpVars& v, int& ierr) {
  if (v.PSI < 0.01f) refuse(ierr, "ψ 不能≤ 0 ！");
  if (v.PSI > 1.001f) refuse(ierr, "ψ 不能＞ 1 ！");
}

// Steps 7 to 12: h against h1, then on its own, after h.
void height_checks(FieldTable<SpVars>& t) {
  using namespace dlg139;
  using V = SpVars;
  t.check({kH, kH1}, [](V& v, int& ierr) {
    if (v.IH < v.IH1) refuse(ierr, "h 不能≤ h1 ！");
  });
  t.check({kH}, [](V& v, int& ierr) {
    if (v.IH >= v.IH1 && v.IH > 9999) refuse(ierr, "输入的 h 不能大于允许值 9999 mm！");
  });
}

// The flange of the precast beam, after b'f and h'f.
void flange_checks(FieldTable<SpVars>& t) {
  using namespace dlg139;
  using V = SpVars;
  // Mended: a precast beam without flange is entered as b'f = h'f = 0 (the rectangular
  // section); b'f = 0 was refused here and h'f = 0 below, so it could not be entered.
  t.check({kBf, kB, kHf}, [](V& v, int& ierr) {
    const bool rectangular = v.IBF == 0 && v.HF == 0.0f;
    if (v.IBF < v.IB && !rectangular) refuse(ierr, "翼缘宽度不得小于腹板宽度！");
  });
  t.check({kBf}, [](V& v, int& ierr) {
    if (v.IBF > 9999) refuse(ierr, "输入的 b'f 不能大于允许值 9999 mm！");
  });
  t.check({kHf, kH1}, [](V& v, int& ierr) {
    if (v.HF > real(v.IH1)) refuse(ierr, "翼缘厚度不得大于截面高度h1！");
  });
  // Mended: a blank h'f (-999) passed every test.
  t.check({kHf}, [](V& v, int& ierr) {
    if (!nonnegative_accepted(v.HF, "翼缘厚度不能< 0 ！", 7, 1, "输入的翼缘厚度太大 ！", "输入的翼缘厚度太小 ！")) {
      ierr = 1;
    }
  });
  t.check({kBf, kHf}, [](V& v, int& ierr) {
    if ((v.IBF == 0 && v.HF > 0.0f) || (v.IBF > 0 && v.HF == 0.0f)) {
      refuse(ierr, "b'f与h'f应同为0或同＞0！");
      WDialogPutString(dlg::kResult, "等待计算。。。");
    }
  });
}

// Step 18: a within the precast beam (its h01 = h1 - a carries both stages), after a.
// Mended: a >= h1 left h01 <= 0 (σs1k and the stiffness of the precast beam divide by
// it); a blank a (-999) passed the test for 0.
void a_checks(FieldTable<SpVars>& t) {
  using namespace dlg139;
  using V = SpVars;
  t.check({kA}, [](V& v, int& ierr) {
    if (!cover_accepted(v.Ia)) ierr = 1;
  });
  t.check({kA, kH1}, [](V& v, int& ierr) {
    if (v.Ia <= 0) return;
    if (v.Ia > v.IH1) {
      refuse(ierr, "h1不能小于 a ！");
    } else if (v.Ia == v.IH1) {
      refuse(ierr, "h1必须大于 a ！");
    }
  });
  t.check({kA}, [](V& v, int& ierr) {
    if (v.Ia > 0 && v.Ia < v.IH1 && v.Ia > 9999) refuse(ierr, "输入的 a 不能大于允许值 9999 mm！");
  });
}

// The fields of 806 or 808 in the order they are read back, at their places in the two
// records of the input data file. 806 keeps M1Qk at 0 and the cast-in-place grade at
// C25; 808 has no cover.
FieldTable<SpVars> make_fields139(int module) {
  using namespace dlg139;
  using V = SpVars;
  const bool deflection = module == 808;
  FieldTable<V> t(deflection ? "zoq-0808.TXT" : "zoq-0806.TXT");
  // Steps 1 to 6: ψq, the moments and As; each moment fits the F8.2 of the file.
  t.real(kPsi, &V::PSI, F_(5, 2), "PSI", "(F8.2)").at(2, 4);
  t.check({kPsi}, check_psi);
  t.real(kM1g, &V::XM1g, F_(8, 2), "XM1g", "(F8.2)").at(2, 5);
  t.check({kM1g}, [](V& v, int& ierr) {
    if (!positive_accepted(v.XM1g, "M1g 不能≤ 0 ！", 8, 2, "输入的M1g太大 ！")) ierr = 1;
  });
  t.real(kM2g, &V::XM2g, F_(8, 2), "XM2g", "(F8.2)").at(2, 7);
  t.check({kM2g}, [](V& v, int& ierr) {
    if (!positive_accepted(v.XM2g, "M2g 不能≤ 0 ！", 8, 2, "输入的M2g太大 ！")) ierr = 1;
  });
  t.real(kM2q, &V::XM2q, F_(8, 2), "XM2q", "(F8.2)").at(2, 8).preset(20.0, "(F7.2)");
  t.check({kM2q}, [](V& v, int& ierr) {
    if (!positive_accepted(v.XM2q, "M2q 不能≤ 0 ！", 8, 2, "输入的M2q太大 ！")) ierr = 1;
  });
  // Mended: an As of 10000 mm² and more, which the file keeps, came back as asterisks.
  t.real(kAs, &V::AS, F_(7, 1), "AS", "(F7.1)").at(2, 0);
  t.check({kAs}, [](V& v, int& ierr) {
    if (!positive_accepted(v.AS, "AS 不能≤ 0 ！", 7, 1, "输入的AS太大 ！")) ierr = 1;
  });
  // Mended: sizes of 10 m and more fitted the file's I5, the book (its lines and its
  // picture) writes four digits.
  t.integer(kB, &V::IB, I_(5), "IB").at(1, 0).preset(250);
  t.check({kB}, [](V& v, int& ierr) { ierr += size_accepted("b", v.IB, 9999) ? 0 : 1; });
  t.integer(kH1, &V::IH1, I_(5), "IH1").at(1, 2).preset(400);
  t.check({kH1}, [](V& v, int& ierr) { ierr += size_accepted("h1", v.IH1, 9999) ? 0 : 1; });
  t.integer(kH, &V::IH, I_(5), "IH").at(1, 1).preset(1000);
  height_checks(t);
  t.integer(kBf, &V::IBF, I_(5), "IBF").at(1, 3).preset(600);
  t.real(kHf, &V::HF, F_(7, 1), "HF", "(F7.1)").at(2, 3).preset(100.0, "(F7.1)");
  flange_checks(t);
  t.grade(kPrecast, &V::ICS, I_(5), "ICS", concrete_grades()).at(1, 4);
  t.informs([](const V& v) { note_concrete_grade(v.ICS); });
  t.grade(kSteel, &V::ISS, I_(4), "ISS", Choice<int>{STCOMBJQ, GTCOMBJQ, kBarGradeList, 3, 3, 2}).at(1, 6);
  // Mended (GB 50010 4.1.2: 采用强度等级400MPa及以上的钢筋时，混凝土强度等级不应低于C25):
  // bars of 500 were refused with C25, which the clause allows, and bars of 400 taken with
  // C20, which it does not.
  t.check({kPrecast, kSteel}, [](V& v, int& ierr) {
    if (v.ICS < 25 && v.ISS >= 400) refuse(ierr, "400级和以上钢筋不能用在低于C25混凝土中 ！");
  });
  if (deflection) {
    t.grade(kCastInPlace, &V::JCS, I_(4), "JCS", concrete_grades()).at(1, 5);
    t.real(kM1q, &V::XM1q, F_(8, 2), "XM1q", "(F8.2)").at(2, 6);
    t.check({kM1q}, [](V& v, int& ierr) {
      if (!positive_accepted(v.XM1q, "M1q 不能≤ 0 ！", 8, 2, "输入的M1q太大 ！")) ierr = 1;
    });
    t.real(kDeqL0, &V::DEQ, F_(7, 2), "DEQ(L0)", "(F8.2)").at(2, 1);
    t.check({kDeqL0}, [](V& v, int& ierr) {
      if (!positive_accepted(v.DEQ, "L0 不能≤ 0 ！", 7, 2, "输入的L0太大 ！")) ierr = 1;
    });
    t.integer(kCover, &V::Ic, I_(4), "Ic").at(1, 8).fills({}).reads([](V&) {});
  } else {
    t.real(kDeqL0, &V::DEQ, F_(7, 2), "DEQ(L0)", "(F8.2)").at(2, 1);
    t.check({kDeqL0}, [](V& v, int& ierr) {
      if (!positive_accepted(v.DEQ, "Deq 不能≤ 0 ！", 7, 2, "输入的Deq太大 ！")) ierr = 1;
    });
    t.real(kM1q, &V::XM1q, F_(8, 2), "XM1q", "").at(2, 6).fills({}).reads([](V& v) { v.XM1q = 0.0f; });
    t.grade(kCastInPlace, &V::JCS, I_(4), "JCS", concrete_grades())
        .at(1, 5)
        .fills({})
        .otherwise({})
        .reads([](V& v) { v.JCS = 25; });
    // Mended: a blank cover (-999) passed the test for 0; a cover of a metre and more
    // fitted the file's I4, the brief report writes three digits.
    t.integer(kCover, &V::Ic, I_(4), "Ic").at(1, 8).preset(25);
    t.check({kCover}, [](V& v, int& ierr) {
      if (!clear_cover_accepted(v.Ic, 999, "纵筋净保护层厚度不能是 0 ！", "纵筋净保护层厚度不能小于 0 ！")) ierr = 1;
    });
  }
  t.grade(kEs, &V::ES, F_(9, 0), "ES", Choice<float>{STCOMBES, GTCOMBES, kModulusList, 6, 4, 2}).at(2, 2);
  t.integer(kA, &V::Ia, I_(4), "Ia").at(1, 7).preset(40);
  a_checks(t);
  t.note(" 这是ZOQ-SPC屏幕交互输入形成的输入数据文件");
  return t;
}

const FieldTable<SpVars>& fields139(int module) {
  static const FieldTable<SpVars> crack = make_fields139(806);
  static const FieldTable<SpVars> deflection = make_fields139(808);
  return module == 808 ? deflection : crack;
}

}  // namespace

SectionOutline composite_section(const SpVars& v) {
  return {4, v.IB, v.IH1, 0.0f, 0.0f, real(v.IBF), v.HF, real(v.IH)};
}

void composite_preview(const SpVars& v) {
  IGrSelect(3, dlg::kPreview);
  FIGIO(composite_section(v));
}

void GPDLGSP(DialogContext& c, SpVars& v) {
  const bool from_file = fields139(c.module).open(c, v);
  if (c.mode == DialogMode::Fill) {
    if (from_file) {
      composite_preview(v);
      return;
    }
    v.IB = 250;
    v.IH1 = 400;
    v.IH = 1000;
    v.IBF = 600;
    v.HF = 100.0f;
    v.XM2q = 20.0f;
    v.Ia = 40;
    if (c.module != 808) v.Ic = 25;
    return;
  }
  fields139(c.module).read_back(c, v);
  WDialogSelect(139);
  composite_preview(v);
}

// ------------------------------------------------------------------ calculation 806

namespace {

// Mended: a value of the lines too wide for its Fw.d field (a moment of the inputs, a
// stress, a deflection or a ratio of a large load) and an a of more digits than its Iw
// were written as asterisks; they take the narrowest wider field instead (R and N of
// widening_fields.h, up to 40 places: the extremes that the fields accept together
// pass the 20 places of the toolkit's `widened`).

// α1 and fy as the composite-beam check takes them.
float alpha1_of_precast(float fcu) {
  if (fcu <= 50.0f) return 1.0f;
  if (fcu < 80.0f) return 1.0f - 0.06f * (fcu - 50.0f) / 30.0f;
  return 0.94f;
}

float fy_of_precast(int grade) {
  if (grade < 290) return 210.0f;
  if (grade == 300) return 270.0f;
  if (grade == 335) return 300.0f;
  if (grade == 400) return 360.0f;
  return 435.0f;
}

// Step 2: the flexural capacity M1u of the precast section in N·mm, rectangular, with
// the neutral axis in the flange, or in the web.
float precast_capacity(const SpVars& v, float alpha1, float fc, float fy, float xib) {
  Unit& report = brief_report();
  const float b = real(v.IB);
  const float h01 = real(v.IH1 - v.Ia);
  const float bf = real(v.IBF);
  const float c = alpha1 * fc;
  if (v.HF <= 1.0f || bf <= b) {
    float x = fy * v.AS / (c * b);
    const float xi = x / h01;
    if (x > xib * h01) {
      report << " x=" << R(6, 2, x) << "mm; ξ=" << R(6, 3, xi) << "＞ξb=" << R(6, 3, xib) << ";取ξ=ξb" << endl;
      x = xib * h01;
    } else {
      report << " x=" << R(6, 2, x) << "mm; ξ=" << R(6, 3, xi) << "; ξb=" << R(6, 3, xib) << endl;
    }
    return c * b * x * (h01 - 0.5f * x);
  }
  if (c * bf * v.HF / fy >= v.AS) {
    float x = fy * v.AS / (c * bf);
    report << " 属于第一种类型梁，即截面翼缘就可承担给定的弯矩" << endl;
    report << " x=" << R(7, 2, x) << "mm; 中和轴在翼缘内" << endl;
    // Mended (GB 50010 H.0.7 and 6.2.10-3): M1u is the capacity of 6.2, with x ≤ ξb h01
    // in the flange as in the web; a thick flange kept the moment of its whole depth.
    if (x > xib * h01) {
      x = xib * h01;
      report << " x>ξb×h1o=" << R(5, 3, xib) << "×" << R(5, 0, h01) << ";取x=" << R(7, 2, x) << "mm" << endl;
    }
    return c * bf * x * (h01 - 0.5f * x);
  }
  const float mu2 = c * (bf - b) * v.HF * (h01 - 0.5f * v.HF);
  float x = (fy * v.AS - c * (bf - b) * v.HF) / (c * b);
  if (x > xib * h01) x = xib * h01;
  const float mu1 = c * b * x * (h01 - 0.5f * x);
  report << " x=" << R(7, 2, x) << "; 中和轴在腹板内" << endl;
  report << " 腹板Mu1=" << R(7, 1, mu1 / 1.0e6f) << "; 翼缘Mu2=" << R(7, 1, mu2 / 1.0e6f) << "kN·m" << endl;
  return mu1 + mu2;
}

// W1 of a composite beam, for ρte1 of the precast part and ρte of the whole section.
float floored_ratio(float rho, const char* symbol) {
  if (rho >= 0.01f) return rho;
  calc_book() << "$\\rho_{" << symbol << "}<0.01$,\\ 取$\\rho_{" << symbol << "}=0.01$\\\\[9pt]" << endl;
  return 0.01f;
}

const PsiBoundLines kBookOnlyBoundLines{kPsiBoundLines.book_low, nullptr, kPsiBoundLines.book_high, nullptr};

// Steps 6 to 8 when the stresses pass: ρte1, ρte, ψ and wmax with αcr = 2.0.
void composite_crack_width(const SpVars& v, float s1, float s2, float ftk) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  float rho1 = v.AS / (0.5f * real(v.IB) * real(v.IH1));
  book << R"($\rho_{te1}=\frac{A_s}{bh_1/2}=\frac{)" << R(9, 1, v.AS) << "}{" << I(4, v.IB) << R"(\times)"
       << I(4, v.IH1) << "/2}=" << R(8, 5, rho1) << R"($\\[9pt])" << endl;
  // Mended (GB 50010 7.1.2): both ratios are taken as at least 0.01, as in every other
  // crack width.
  rho1 = floored_ratio(rho1, "te1");
  float rho = v.AS / (0.5f * real(v.IB) * real(v.IH));
  book << R"($\rho_{te}=\frac{A_s}{bh/2}=\frac{)" << R(9, 1, v.AS) << "}{" << I(4, v.IB) << R"(\times)" << I(4, v.IH)
       << "/2}=" << R(8, 5, rho) << R"($\\[9pt])" << endl;
  rho = floored_ratio(rho, "te");
  float psi = 1.1f - 0.65f * ftk / (rho1 * s1 + rho * s2);
  book << R"($\psi=1.1-\frac{0.65f_{tk}}{\rho_{te1}\sigma_{s1k}+\rho_{te}\sigma_{s2q}})" << R"($\\[9pt])" << endl;
  book << R"(\indent$=1.1-\frac{0.65\times)" << R(4, 2, ftk) << "}{" << R(7, 5, rho1) << R"(\times)" << R(5, 1, s1)
       << "+" << R(7, 5, rho) << R"(\times)" << R(5, 1, s2) << "}=" << R(6, 4, psi) << R"($\\[9pt])" << endl;
  limit_psi(psi, kBookOnlyBoundLines);
  report << " ρte1=" << R(6, 4, rho1) << "; ρte=" << R(6, 4, rho) << "; Ftk=" << R(6, 2, ftk)
         << "MPa; ψ=" << R(9, 4, psi) << "; αcr=" << R(4, 2, 2.0f) << endl;
  const int cs = crack_cover(v.Ic);
  const float wmax = crack_width(2.0f, psi, s1 + s2, v.ES, cs, v.DEQ, rho1);
  report << " Wmax=αcr×ψ(σs1k+σs2q)[1.9cs+0.08(deq/ρte1)]/Es" << endl;
  // Mended: the two stresses stood unbracketed, "2.0×0.755× 40.0+239.5×[…]/200000.", a sum
  // of 60.4 and the second stress's term alone; they are summed in brackets, as worked.
  report << " =2.0×" << R(5, 3, psi) << "×(" << R(5, 1, s1) << "+" << R(5, 1, s2) << ")×[1.9×" << I(2, cs) << "+0.08×("
         << R(6, 2, v.DEQ) << "/" << R(7, 5, rho1) << ")]/" << R(9, 0, v.ES) << "=" << R(9, 4, wmax) << "mm" << endl;
  book << R"($w_{max}=\alpha_{cr}\psi\frac{\sigma_{1k}+\sigma_{2q}}{E_s}(1.9c_s+)"
       << R"(0.08\frac{d_{eq}}{\rho_{te1}})$\\[9pt])" << endl;
  book << R"(\indent$=2.0\times)" << R(5, 3, psi) << R"(\times\frac{)" << R(9, 1, s1) << "+" << R(9, 1, s2) << "}{"
       << R(9, 0, v.ES) << R"(}\times(1.9\times)" << I(2, cs) << "+"
       << R"(\frac{0.08\times)" << R(6, 2, v.DEQ) << "}{" << R(7, 5, rho1) << "})=" << R(12, 4, wmax) << R"(mm$\\[9pt])"
       << endl;
  WDialogPutString(dlg::kResult2, squeezed(Line() << "σs1k=" << R(6, 1, s1) << "N/mm^2,ψ=" << R(5, 3, psi)
                                                  << ",Wmax=" << R(9, 4, wmax) << "mm",
                                           1));
}

void book_inputs(const SpVars& v) {
  Unit& book = calc_book();
  TEXHEADR(806, "zoq0806.pdf", "叠合梁裂缝宽度计算");
  TEXFIGIO(composite_section(v));
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, v.IB) << R"(mm,\ h_1=)" << I(5, v.IH1) << R"(mm,\ b_f=)" << I(5, v.IBF) << R"(mm,\ h_f=)"
       << R(5, 1, v.HF) << R"(mm,\ h=)" << I(4, v.IH) << R"(mm$\\[9pt])" << endl;
  book << "$a_s=" << N(3, v.Ia) << R"(mm,\ c_s=)" << I(4, v.Ic) << R"(mm$\\[9pt])" << endl;
  book << "混凝土C" << I(2, v.ICS) << R"(,\ 钢筋)" << I(3, v.ISS) << R"(MPa,\ $E_s=)" << R(9, 0, v.ES)
       << R"(N/mm^2,\ A_s=)" << R(7, 1, v.AS) << R"(mm^2,\ d_{eq}=)" << R(6, 2, v.DEQ) << R"(mm$\\[9pt])" << endl;
  book << "$M_{1gk}=" << R(7, 2, v.XM1g) << R"(kN\bullet m,\ M_{2gk}=)" << R(7, 2, v.XM2g)
       << R"(kN\bullet m,\ M_{2qk}=)" << R(11, 2, v.XM2q) << R"(kN\bullet m$\\[9pt])" << endl;
  propping_reminder(v);
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

}  // namespace

CompositeStress composite_bar_stress(const SpVars& v, bool with_deq) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const Materials m = Materials::compressive(v.ICS).bars(v.ISS);
  const float alpha1 = alpha1_of_precast(real(v.ICS));
  const float fy = fy_of_precast(v.ISS);
  const int h01 = v.IH1 - v.Ia;
  const int h0 = v.IH - v.Ia;
  CompositeStress c;
  c.mu = precast_capacity(v, alpha1, m.fc, fy, m.xib) / 1.0e6f;
  report << " Mu=" << R(8, 2, c.mu) << "kN-m,M1gk/Mu=" << R(6, 3, v.XM1g / c.mu) << endl;

  // k of formula H.0.7-3, 0.5(1 + h1/h) when M1Gk reaches 0.35 M1u.
  const float half = 0.5f * (1.0f + real(v.IH1) / real(v.IH));
  c.k = v.XM1g >= 0.35f * c.mu ? half : 1.0f;
  c.m2q = v.XM2g + v.PSI * v.XM2q;
  report << " 0.5(1+h1/h)=" << R(5, 3, half) << "; 取=" << R(5, 3, c.k) << "; M2q=" << R(9, 2, c.m2q) << " kN-m"
         << endl;

  // The bar stresses of the two stages (H.0.7-2, H.0.7-3).
  c.s1 = 1.0e6f * v.XM1g / (0.87f * v.AS * real(h01));
  c.s2 = 1.0e6f * c.k * c.m2q / (0.87f * v.AS * real(h0));
  c.sq = c.s1 + c.s2;
  if (with_deq) report << " deq=" << R(6, 2, v.DEQ) << "mm;";
  report << " σs1k=" << R(9, 3, c.s1) << "; σs2q=" << R(9, 3, c.s2) << "; σsq=" << R(9, 3, c.sq) << "MPa" << endl;
  book << R"($\sigma_{1k}=\frac{M_{1gk}}{0.87A_sh_{10}}=\frac{)" << R(8, 2, v.XM1g) << R"(\times10^6}{0.87\times)"
       << R(7, 1, v.AS) << R"(\times)" << I(4, h01) << "}=" << R(5, 1, c.s1) << R"(N/mm^2$\\[9pt])" << endl;
  book << R"($M_{2q}=M_{2Gk}+\psi_qM_{2Qk}=)" << R(5, 1, v.XM2g) << "+" << R(3, 1, v.PSI) << R"(\times)"
       << R(5, 1, v.XM2q) << "=" << R(9, 1, c.m2q) << R"(kN\bullet m$\\[9pt])" << endl;
  // Mended: the line left out the factor 0.5(1 + h1/h) of formula H.0.7-3 ("300.00×10^6/
  // (0.87 × 1500.0 × 960.) = 131.7", whose quotient is 239.5); it stands as worked.
  book << R"($\sigma_{s2q}=\frac{0.5(1+h_1/h)M_{2q}}{0.87A_sh_{0}}=\frac{)" << R(5, 3, c.k) << R"(\times)" << R(8, 2, c.m2q)
       << R"(\times10^6}{0.87\times)" << R(7, 1, v.AS) << R"(\times)" << R(5, 0, real(h0)) << "}=" << R(5, 1, c.s2)
       << R"(N/mm^2$\\[9pt])" << endl;

  // σsq ≤ 0.9 fy (H.0.7-1).
  // Mended (GB 50010 H.0.7-1, σsq ≤ 0.9fy): a sum of exactly 0.9 fy failed the check.
  c.limit = 0.9f * fy;
  c.met = c.sq <= c.limit;
  c.verdict = Line() << "σsq=" << R(6, 1, c.sq)
                     << (c.met ? "≤0.9Fy,满足混凝土规范(H.0.7-1)要求" : "＞0.9Fy,不满足混凝土规范(H.0.7-1)要求");
  report << " " << c.verdict << endl;
  return c;
}

void composite_stress_book_line(const CompositeStress& c) {
  // A sum just above 0.9 fy takes the decimals that show it above (324.04 is not
  // "324.0>0.9f_y=324.0").
  const int d = c.met ? 1 : decimals_below(c.limit, c.sq, 1);
  calc_book() << R"($\sigma_{sq}=\sigma_{s1k}+\sigma_{s2q}=)" << R(5, 1, c.s1) << "+" << R(5, 1, c.s2) << "="
              << R(d + 5, d, c.sq) << (c.met ? R"(\leq)" : ">") << "0.9f_y=" << R(d + 4, d, c.limit)
              << (c.met ? R"(N/mm^2$，满足GB50010-2010式(H.0.7-1)要求\\[9pt])"
                        : R"(N/mm^2$，不满足GB50010-2010式(H.0.7-1)要求\\[9pt])")
              << endl;
}

namespace {

// 9.5.1 of GB 50010: a precast beam lower than 0.4 h.
bool needs_props(const SpVars& v) { return 5LL * v.IH1 < 2LL * v.IH; }

}  // namespace

// Mended (GB 50010 9.5.1): a precast beam lower than 0.4 h, which must be propped while
// the layer is cast (施工阶段应有可靠的支撑) and is then calculated as a monolithic member,
// was taken through the two stages without a word (h1/h 0.30: 806 "满足", wmax 0.1788).
void propping_reminder(const SpVars& v) {
  if (!needs_props(v)) return;
  const float ratio = real(v.IH1) / real(v.IH);
  brief_report() << " h1/h=" << R(6, 4, ratio) << "<0.4,GB50010-2010第9.5.1条:施工阶段应有可靠的支撑" << endl;
  calc_book() << "$h_1/h=" << R(6, 4, ratio)
              << R"(<0.4$，GB50010-2010第9.5.1条：预制构件高度小于全截面高度的40\%时，施工阶段应有可靠的支撑，)"
              << R"(有可靠支撑的叠合受弯构件可按整体受弯构件计算\\[9pt])" << endl;
}

std::string propping_note(const SpVars& v) {
  if (!needs_props(v)) return {};
  return "h1<0.4h,施工阶段应有可靠支撑";
}

// Mended (GB 50010 table 8.5.1): the bars of 806 and 808 were never held to the least
// ratio (808, As 150 on 250 × 600: 0.10 %, both deflections given without a word).
std::string composite_bar_rules(const SpVars& v, bool with_cover) {
  TensionRatio r;
  r.steel = v.AS;
  r.area = real(v.IB) * real(v.IH);
  r.name = "受拉钢筋";
  r.book_symbol = R"(\rho)";
  r.brief_symbol = "ρ";
  r.book_formula = R"(\frac{A_s}{bh})";
  r.brief_formula = "As/(bh)";
  r.book_values = Line() << R"(\frac{)" << R(7, 1, v.AS) << "}{" << I(4, v.IB) << R"(\times)" << I(4, v.IH) << "}";
  r.ft = GETFT(real(v.ICS));
  r.fy = fy_of_precast(v.ISS);
  const std::string ratio = least_tension_ratio(r);
  return with_cover ? joined(ratio, cover_of_the_bars(v.Ic, v.Ia, v.DEQ)) : ratio;
}

void ZOQSPCRK(const SpVars& v) {
  Unit& report = brief_report();
  const int h01 = v.IH1 - v.Ia;
  const int h0 = v.IH - v.Ia;
  report << " b=" << R(5, 0, real(v.IB)) << "; h1=" << I(4, v.IH1) << "; h=" << I(4, v.IH) << "; a=" << N(2, v.Ia)
         << "; h1o=" << R(5, 0, real(h01)) << "; ho=" << R(5, 0, real(h0)) << "; c=" << I(3, v.Ic) << "mm" << endl;
  report << " As=" << R(7, 1, v.AS) << "; ψq=" << R(5, 2, v.PSI) << "; M1gk,M2gk,M2qk=" << R(9, 2, v.XM1g)
         << R(9, 2, v.XM2g) << R(9, 2, v.XM2q) << " kN-m" << endl;
  book_inputs(v);

  const CompositeStress c = composite_bar_stress(v, true);
  WDialogPutString(dlg::kResult, fixed(c.verdict, 95));
  if (!c.met) {
    // Mended: the book stopped after σs2q without the verdict that ends the calculation.
    composite_stress_book_line(c);
    WDialogPutString(dlg::kResult2, " ");
  } else {
    WDialogPutString(dlg::kResult2,
                     squeezed(Line() << "Mu=" << R(8, 2, c.mu) << "kN·m,M1gk/Mu=" << R(5, 2, v.XM1g / c.mu), 2));
    composite_crack_width(v, c.s1, c.s2, GETFTK(real(v.ICS)));
  }
  // The third result line: 9.5.1 and the rules on the bars, stated on either path.
  const std::string notes = joined(propping_note(v), composite_bar_rules(v, true));
  WDialogPutString(dlg139::kResult3, notes.empty() ? std::string(" ") : squeezed(notes, 1));
  finish_files();
}

// ------------------------------------------------------------------ registry row

ModuleRow composite_row(int code, SpVars& (*fill_vars)(Shell&), SpVars& (*calc_vars)(Shell&),
                        void (*calculate)(const SpVars&)) {
  ModuleRow m;
  m.code = code;
  m.pane_open = 300;
  m.pane_closed = 178;
  InputItem& item = m.item;
  item.dialog = 139;
  item.lock = 8;
  item.fill = [code, fill_vars](Shell& s) {
    DialogContext c{DialogMode::Fill, s.lpath, s.path, code, s.shell_ierr, &s.bank};
    GPDLGSP(c, fill_vars(s));
  };
  m.preview.pane_height = 175;
  m.preview.draw = [fill_vars](Shell& s) {
    SpVars& v = fill_vars(s);
    WDialogGetInteger(dlg139::kB, v.IB);
    WDialogGetInteger(dlg139::kH1, v.IH1);
    WDialogGetInteger(dlg139::kBf, v.IBF);
    WDialogGetReal(dlg139::kHf, v.HF);
    WDialogGetInteger(dlg139::kH, v.IH);
    FIGIO(composite_section(v));
  };
  Sequence& q = m.seq;
  q.button = dlg139::kCalculate;
  q.order = "O S R F E C P";
  q.read = [code, calc_vars](Shell& s) {
    DialogContext c{DialogMode::ReadBack, s.lpath, s.path, code, s.ierr, &s.bank};
    GPDLGSP(c, calc_vars(s));
  };
  q.figures = {[calc_vars](Shell& s) {
    const SpVars& v = calc_vars(s);
    FIGIO(composite_section(v));
  }};
  q.calc = [calc_vars, calculate](Shell& s) { calculate(calc_vars(s)); };
  q.report_field = dlg139::kReport;
  return m;
}

void register_composite_crack_width(Registry& r) {
  r.add_dialog(dialog139());

  ModuleRow m = composite_row(
      806, [](Shell& s) -> SpVars& { return s.fill_vars<SpVars>(); },
      [](Shell& s) -> SpVars& { return s.calc_vars<SpVars>(); }, ZOQSPCRK);
  m.report = "叠合梁裂缝宽计算.out";
  InputItem& item = m.item;
  item.height = 178;
  item.title = "ZOQ-806叠合梁钢筋应力和裂缝宽度计算";
  item.edits = {{FieldEdit::Text, dlg139::kDeqL0Label, " deq/mm"},
                {FieldEdit::Blank, dlg139::kCastInPlaceLabel, ""},
                {FieldEdit::Blank, dlg139::kM1qLabel, ""},
                {FieldEdit::Hide, dlg139::kM1q, ""},
                {FieldEdit::Hide, dlg139::kCastInPlace, ""}};
  r.add(m);
}

}  // namespace zoq

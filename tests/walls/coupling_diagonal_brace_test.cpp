// Module 906, the concentrated diagonal bars of a coupling beam, from the menu item to
// its files as a user goes: dialog 132, its read-back checks, the fill, and the
// calculation with its golden files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "walls/coupling_diagonal_brace.h"

namespace zoq::test::coupling_diagonal_brace_test {
namespace {

const ModuleFiles kFiles{"集中对角斜筋连梁.OUT", "zoq0906.tex", "zoq-0906.TXT"};

// The menu item, then `more`.
std::string typed(const Script& more) { return "menu 40232\n" + more.str(); }

// The defaults (h 600, C25, 300, "三级", a 35, α 27.5) with b, ln and the loads.
// Grade list positions: "9度1级" 1, "一级" 2, "二级" 3, "三级" 4, "四级" 5, "非抗震" 6.
Script beam(int b, int ln, const char* ml, const char* mr, const char* vg) {
  Script s;
  s.set(dlg132::kB, b).set(dlg132::kSpan, ln).set(dlg132::kMl, ml).set(dlg132::kMr, mr).set(dlg132::kVg, vg);
  return s;
}

const GoldenCase kCases[] = {
    // The worked cases: b 400, h 600, a 35, ln 1000, C25, 300, α 27.5, Ml 300, Mr -200, Vg 50.
    {"906-non-seismic", typed(beam(400, 1000, "300", "-200", "50").pick(dlg132::kGrade, 6)),
     {"=    550.0kN", "1026: 集中对角斜筋截面积Asb=2205.8mm^2可配4直径28mm"}},
    // Worked by hand: grade three, ηvb = 1.0 for diagonal bars (GB 50010 11.7.8), Vwb = 500
    // / 1.00 + 50 = 550 kN. 11.7.10 is given for grades one and two: the beam keeps the
    // limit of 11.7.9-3 (ln/h = 1.67 ≤ 2.5), 0.15 × 11.9 × 400 × 565 / 0.85 = 474.6 kN <
    // Vwb: the section fails. It took 11.7.10-1, 791.0 kN, and gave 4φ25 for Asd 1874.9.
    {"906-grade-three", typed(beam(400, 1000, "300", "-200", "50")),
     {"1.0×|  300.0+  200.0|/   1.00+   50.0=    550.0kN", " [V]=0.15βc×Fc×b×h0/γRE=0.15×1.00×11.9× 400× 565/0.85=    474.6kN",
      "1025: Vwb=550.0kN>[V]=  474.6kN", "1026: 剪力不满足截面限制条件！\n",
      "②验算截面限制条件,\\ 据混凝土规范式(11.7.9-3)"}},
    // Worked by hand: grade two, b 400, h 600, a 35, ln 1800 (ln/h = 3.00 > 2.5), C25, Ml
    // 600, Mr -500, Vg 50: Vwb = 1100/1.80 + 50 = 661.1 kN. Outside 11.7.10 the beam keeps
    // 11.7.9-1: [V] = 0.20 × 11.9 × 400 × 565 / 0.85 = 632.8 kN < Vwb, the section fails.
    // It took 11.7.10-1, 791.0 kN, and gave Asd = 0.85 × 661111/(2 × 270 × 0.46175) =
    // 2253.8 mm².
    {"906-grade-two-slender", typed(beam(400, 1800, "600", "-500", "50").pick(dlg132::kGrade, 3)),
     {" 混凝土规范11.7.10条用于一、二级抗震且跨高比≤2.5的连梁,本连梁Ln/h=3.00>2.5,截面限制条件按11.7.9条,"
      "对角斜筋按式(11.7.10-4)承担全部剪力",
      " [V]=0.20βc×Fc×b×h0/γRE=0.20×1.00×11.9× 400× 565/0.85=    632.8kN", "1025: Vwb=661.1kN>[V]=  632.8kN"}},
    // Grade one, both moments below 0: the larger magnitude, ηvb = 1.0; a deep beam on a
    // short span in the book picture (mended).
    {"906-grade-one-negative-moments",
     typed(beam(400, 600, "-300", "-200", "50").set(dlg132::kH, 1000).pick(dlg132::kGrade, 2)),
     {" 连梁两端弯矩均小于0，取其绝对值较大的", "1.0×   300.0/   0.60+   50.0=    550.0kN"}},
    // Grade two, moments of one sign: |Ml - Mr| = 100, ηvb = 1.0; C80 βc 0.80.
    {"906-grade-two-same-sign",
     typed(beam(400, 1000, "-300", "-200", "50").pick(dlg132::kGrade, 3).pick(dlg132::kConcrete, 13)),
     {"1.0×|  300.0-  200.0|/   1.00+   50.0=    150.0kN", "0.25×0.80×35.9×"}},
    // Worked by hand: grade one, Ml 400, Mr -300, b 400, h 600, a 35, ln 1000, C25, 300,
    // α 27.5. GB 50010 11.7.8 takes ηvb = 1.0 for coupling beams with diagonal bars: Vwb =
    // 700 / 1.00 + 50 = 750 kN within [V] = 0.25 × 11.9 × 400 × 565 / 0.85 = 791.0 kN (ηvb
    // 1.3 gave 960 kN and refused the section); Asd = 0.85 × 750000 / (2 × 270 × 0.46175)
    // = 2556.7 mm², a quarter 639.2 > 615.3: 4φ32, 3217.0 mm². Mended: the side bars of
    // GB 50010 11.7.11 were not given: hw = h0 = 565 ≥ 450 mm and ln/h = 1.67 ≤ 2.5, so
    // both faces hold at least 0.3 % × 400 × 565 = 678.0 mm², bars of 8 mm at least at most
    // 200 mm apart (as the ordinary coupling beam, 903, gives them).
    {"906-grade-one-diagonal-bars", typed(beam(400, 1000, "400", "-300", "50").pick(dlg132::kGrade, 2)),
     {"1.0×|  400.0+  300.0|/   1.00+   50.0=    750.0kN", " Vwb≤[V], 剪力满足截面限制条件！",
      "1026: 集中对角斜筋截面积Asb=2556.7mm^2可配4直径32mm", " 可配4根直径=32mm钢筋，实配面积=   3217.0mm^2",
      " 腹板高度hw= 565.mm≥450mm，据混凝土规范11.7.11条，两侧腰筋总面积不应小于0.3%bhw=   678.0mm^2，直径不小于8mm，间距不大于200mm"}},
    // Grade one at intensity 9: 1.1 (|Ml| + |Mr|).
    {"906-intensity-nine", typed(beam(400, 1000, "300", "200", "50").pick(dlg132::kGrade, 1)),
     {"Vwb=1.1×(MLbus+MRbua)/Ln+Vgb=    600.0kN"}},
    {"906-shear-above-limit", typed(beam(400, 1000, "2000", "-2000", "50").pick(dlg132::kGrade, 6)),
     {" Vwb>[V], 剪力不满足截面限制条件！", "1026: 剪力不满足截面限制条件！\n"}},
    // Non-seismic and deep: b 400, h 2000, a 35, ln 1000, C25, Ml 1000, Mr -1000, Vg 200.
    // Mended: the section limit of GB 50010 6.3.1 by hw/b, as the ordinary coupling beam
    // takes it. Worked by hand in single precision: Vwb = 1.0 × 2000/1.00 + 200 = 2200
    // kN; hw/b = 1965/400 = 4.91, 0.35 - 0.025 × 4.9125 = 0.2272, [V] = 0.2272 × 11.9 ×
    // 400 × 1965 = 2124.98 kN < Vwb: the section fails (before: 0.25 and 2338.35 kN, and
    // bars were given).
    {"906-deep-non-seismic",
     typed(beam(400, 1000, "1000", "-1000", "200").set(dlg132::kH, 2000).pick(dlg132::kGrade, 6)),
     {" hw/b=h0/b=1965./ 400= 4.91>4, 按混凝土规范6.3.1条线性内插: 0.35-0.025hw/b=0.2272",
      " [V]=0.2272βc×Fc×b×h0=0.2272×1.00×11.9× 400×1965=   2125.0kN", " Vwb>[V], 剪力不满足截面限制条件！", "1026: 剪力不满足截面限制条件！\n"}},
    // Worked by hand (python3 in single precision, independent of the program): grade
    // three, b 400, h 800, a 35, ln 3000, C25, 300 (fy 270), α 27.5, Ml 60, Mr -40, Vg 20.
    // Vwb = 1.0 × 100/3.00 + 20 = 53.3 kN; grade three and ln/h = 3.75 > 2.5 are outside
    // 11.7.10: [V] of 11.7.9-1, 0.20 × 11.9 × 400 × 765 / 0.85 = 856.8 kN (1071.0 by
    // 11.7.10-1 before); Asd = 0.85 × 53333/(2 × 270 × 0.46175) = 181.8 mm², a quarter
    // 45.5: four bars of 8 mm before; GB 50010 11.7.11 asks at least four of 14 mm in each
    // group, 615.8 mm².
    {"906-least-four-of-14",
     typed(beam(400, 3000, "60", "-40", "20").set(dlg132::kH, 800)),
     {" 按混凝土规范11.7.11条, 每组对角斜筋至少4根直径14mm", " 可配4根直径=14mm钢筋，实配面积=    615.8mm^2",
      "1026: 集中对角斜筋截面积Asb=181.8mm^2可配4直径14mm", "本连梁三级抗震等级、Ln/h=3.75>2.5,",
      "1025: Vwb=53.3kN≤[V]=  856.8kN"}},
    // A quarter of Asd above the 50 mm bar.
    {"906-bars-above-50",
     typed(beam(2000, 1000, "1000", "-1000", "50").set(dlg132::kH, 2000).pick(dlg132::kGrade, 6)),
     {"1026: 需配4根直径大于50mm钢筋，实配面积=", " WRONG for FINDSD"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(
      c.fields + Script().button(dlg132::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg132::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(boxes(run.transcript), c.name == std::string("906-intensity-nine") ? 1u : 0u) << run.transcript;
  expect_shows(run.transcript + from_gbk(read_bytes(run.file(kFiles.report))) +
                   from_gbk(read_bytes(run.file(kFiles.book))),
               c.expect);
  expect_golden_files(run, golden_folder("walls", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(DiagonalBrace, "walls", kCases, golden_run);

// The section limit of the concentrated diagonal bars by the clauses, worked here: GB
// 50010 11.7.10-1, 0.25 βc fc b h0 / 0.85, for grades one and two (the list's 9度1级, 一级
// and 二级) with ln/h not above 2.5; other seismic beams keep 11.7.9's, 0.20 βc fc b h0 /
// 0.85 above 2.5 (11.7.9-1) and 0.15 up to it (11.7.9-3); without seismic design 6.3.1's
// 0.25 βc fc b h0 (hw/b = 565/400 below 4). b 400, h 600, a 35, C25 (fc 11.9), Ml = Mr =
// 100 (9度1级 asks both above 0), Vg 10: within every limit, at every grade and ln of 600,
// 1500 (ln/h 2.5) and 1510.
TEST(DiagonalBraceLimit, ElevenSevenTenOnlyForGradesOneAndTwoUpToTwoAndAHalf) {
  for (int grade = 1; grade <= 6; ++grade) {
    for (const int ln : {600, 1500, 1510}) {
      SCOPED_TRACE("grade position " + std::to_string(grade) + ", ln " + std::to_string(ln));
      const bool seismic = grade <= 5, within = grade <= 3 && ln <= 1500;
      const double k = !seismic || within ? 0.25 : ln > 1500 ? 0.20 : 0.15;
      const double limit = k * 11.9 * 400.0 * 565.0 / (seismic ? 0.85 : 1.0) / 1000.0;
      const ProgramRun run = run_in_process(
          typed(beam(400, ln, "100", "100", "10").pick(dlg132::kGrade, grade)) +
          Script().button(dlg132::kCalculate).print(dlg::kResult).print(dlg132::kReport).str());
      const std::string& t = run.transcript;
      const size_t at = t.find("1025: Vwb=");
      ASSERT_NE(at, std::string::npos) << t;
      const size_t v = t.find("[V]=", at);
      ASSERT_NE(v, std::string::npos) << t;
      EXPECT_NEAR(std::strtod(t.c_str() + v + 4, nullptr), limit, 0.051) << t;
      EXPECT_EQ(t.find("截面限制条件按11.7.9条") != std::string::npos, seismic && !within) << t;
    }
  }
}

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"b 400 and span 201", typed(beam(400, 201, "10", "-10", "5")), {}, true},
    {"b of 399", typed(beam(399, 1000, "300", "-200", "50")), {"message: 错误！: 配集中对角斜筋连梁宽不能< 400mm ！"}, false},
    {"span of 200", typed(beam(400, 200, "300", "-200", "50")), {"message: 错误！: 跨度不能≤ 200mm ！"}, false},
    // Mended: the book's picture writes the span in four digits.
    {"span of 10 m", typed(beam(400, 10000, "300", "-200", "50")), {"message: 错误！: 输入的尺寸太大！"}, false},
    {"intensity nine with a zero moment", typed(beam(400, 1000, "0", "200", "50").pick(dlg132::kGrade, 1)),
     {"message: 提醒！: 9度1级，弯矩填写由实配钢筋算出的弯矩值 ！", "message: 错误！: 梁端实配受弯承载力不能≤ 0 ！"},
     false},
    {"intensity nine only reminds", typed(beam(400, 1000, "300", "200", "50").pick(dlg132::kGrade, 1)),
     {"message: 提醒！: 9度1级，弯矩填写由实配钢筋算出的弯矩值 ！"},
     true},
    {"zero and negative moments of grade two", typed(beam(400, 1000, "0", "-200", "50").pick(dlg132::kGrade, 3)), {},
     true},
    {"C20 only informs", typed(beam(400, 1000, "300", "-200", "50").pick(dlg132::kConcrete, 1)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"400 bars in C20", typed(beam(400, 1000, "300", "-200", "50").pick(dlg132::kConcrete, 1).pick(dlg132::kSteel, 4)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"a of zero", typed(beam(400, 1000, "300", "-200", "50").set(dlg132::kA, 0)),
     {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"},
     false},
    // Mended: an angle below the field's 10° (a blank field) or of 90° and more.
    {"blank angle", typed(beam(400, 1000, "300", "-200", "50").blank(dlg132::kAngle)),
     {"message: 错误！: 斜筋倾斜角度α应不小于10°且小于90° ！"},
     false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(c.fields + Script().button(dlg132::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input, 0, c.calculated ? "message: 错误" : "message:");
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(DiagonalBrace, kInputCases, check_read_back);

TEST(DiagonalBraceDialog, DefaultsWithoutAFileAndTheFileOfARun) {
  ProgramRun run = run_program(Script()
                                   .menu(40232)
                                   .print(dlg132::kH)
                                   .print(dlg132::kGrade)
                                   .print(dlg132::kA)
                                   .print(dlg132::kAngle)
                                   .print(dlg132::kB)
                                   .raw("print draw 1003")
                                   .set(dlg132::kB, 400)
                                   .set(dlg132::kSpan, 1000)
                                   .button(dlg132::kCalculate));
  EXPECT_NE(run.transcript.find("1086: 600\n> print 1053\n1053:   三级\n> print 1057\n1057: 35\n> print 1019\n1019: 27.5\n"
                                "> print 1042\n1042: 50\n> print draw 1003\ndraw 1003: 42 items"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(from_gbk(read_bytes(run.file(kFiles.input)))
                .find("    0,   25,  300,   35,    4,  400,    600,   1000,      0.0,      0.0,      0.0,  27.5\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace zoq::test::coupling_diagonal_brace_test

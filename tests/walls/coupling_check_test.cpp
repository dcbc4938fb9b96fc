// Module 904, the shear check of an ordinary coupling beam, from the menu item to its
// files as a user goes: dialog 133, its read-back checks, the fill from the input data
// file, and the calculation with its golden files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "walls/coupling_check.h"

namespace zoq::test::coupling_check_test {
namespace {

const ModuleFiles kFiles{"剪力墙连梁的复核.OUT", "zoq0904.tex", "zoq-0904.TXT"};

// The menu item, then `more`.
std::string typed(const Script& more) { return "menu 40235\n" + more.str(); }

// List positions: concrete C20 1, C25 2, C30 3, C45 6, C50 7; steel 300 2, 400 4, 500 5,
// 600 6; diameter 6 1, 6.5 2, 8 3, 10 4, 12 5; spacing 100 1, 150 7, 200 12.
Script beam(int b, int h, int ln) {
  Script s;
  s.set(dlg133::kB, b).set(dlg133::kH, h).set(dlg133::kSpan, ln);
  return s;
}

const GoldenCase kCases[] = {
    // The worked case: the no-file defaults (b 300, h 600, a 40, ln 1000, C25, 300,
    // 2Φ6 at 100, non-seismic).
    {"904-defaults", typed(Script()),
     {"1025: [V]=0.25βc×Fc×b×h0=499.8kN; V=234.9kN", "1026: 取截面限制和计算的承载力较小值Vu=234.9kN"}},
    // Seismic, ln/h 2.5: 0.15 and the 0.38 formula; 6.5 mm stirrups.
    {"904-seismic-short",
     typed(beam(250, 800, 2000).pick(dlg133::kDiameter, 2).check(dlg133::kSeismic, true)),
     {"直径6.5mm", " 33.2="}},
    // Seismic, ln/h 5: 0.20 and the 0.42 formula; stirrups of grade 500 at 360. Mended: the
    // hint of a frame beam at ln/h = 5 itself (JGJ 3-2010 7.1.3, "不小于5"), none before.
    {"904-seismic-slender",
     typed(beam(200, 400, 2000)
               .pick(dlg133::kConcrete, 3)
               .pick(dlg133::kSteel, 5)
               .pick(dlg133::kDiameter, 4)
               .pick(dlg133::kSpacing, 7)
               .check(dlg133::kSeismic, true)),
     {"360.\\times", "提示！跨高比$l_n/h=5$"}},
    // ln/h above 5: the hint; C50; the section limit is the smaller.
    {"904-limit-governs",
     typed(beam(200, 300, 1800).pick(dlg133::kConcrete, 7).pick(dlg133::kDiameter, 5).set(dlg133::kLegs, 4)),
     {"提示！跨高比$l_n/h>5$", "1026: 取截面限制和计算的承载力较小值Vu=300.3kN"}},
    // Non-seismic, deep and narrow: b 160, h 1050, a 35, ln 2000, C45, 2Φ12 of grade 400
    // at 100. Mended: the section limit of GB 50010 6.3.1 by hw/b, as the design (903)
    // takes it. Worked by hand in single precision: hw/b = 1015/160 = 6.34 ≥ 6, [V] = 0.20
    // × 21.1 × 160 × 1015 = 685.33 kN (before: 0.25 and 856.66 kN); V = 0.7 × 1.80 × 160 ×
    // 1015 + 360 × 226.2 × 1015/100 = 204624 + 826534.8 = 1031.16 kN; Vu = 685.3 kN
    // (before: 856.7 kN, the limit that the design of the same beam refuses).
    {"904-non-seismic-deep-narrow",
     typed(beam(160, 1050, 2000)
               .set(dlg133::kA, 35)
               .pick(dlg133::kConcrete, 6)
               .pick(dlg133::kSteel, 4)
               .pick(dlg133::kDiameter, 5)),
     {" hw/b=h0/b=1015./ 160= 6.34≥6, 按混凝土规范式(6.3.1-2)", "1025: [V]=0.20βc×Fc×b×h0=685.3kN; V=1031.2kN",
      "1026: 取截面限制和计算的承载力较小值Vu=685.3kN"}},
    // Worked by hand (the least stirrup ratio of GB 50010 9.2.9-3): non-seismic, b 399, h
    // 600, a 40, ln 3600, C25, two legs of 6 mm of grade 300 at 150. The stirrups give
    // ρsv = 56.6/(399 × 150) = 0.095 % < 0.24 × 1.27/270 = 0.113 %: the check says so and
    // stops (mended: Vu counted them, 0.7 × 1.27 × 399 × 560 + 270 × 56.6 × 560/150 =
    // 255.7 kN).
    {"904-below-least-stirrup-ratio", typed(beam(399, 600, 3600).pick(dlg133::kSpacing, 7)),
     {" 配箍率ρsv=  0.095%；规定的最小配箍率ρsv,min=0.24Ft/Fyv=  0.113%",
      "1025: 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！", "1026: 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(
      c.fields + Script().button(dlg133::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg133::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(boxes(run.transcript), 0u) << run.transcript;
  expect_shows(run.transcript + from_gbk(read_bytes(run.file(kFiles.book))), c.expect);
  expect_golden_files(run, golden_folder("walls", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(CouplingCheck, "walls", kCases, golden_run);

// The least stirrup ratio of GB 50010 9.2.9-3 that the stirrups counted in a capacity
// above 0.7 ft b h0 hold: Asv/(b s) ≥ 0.24 ft/fyv. b 750, h 900, C35 (ft 1.57), two legs
// of 10 mm (78.5 mm² each) of grade 300 (270): at s 150 the two sides are equal (157/
// (750 × 150) = 0.24 × 1.57/270, also in single precision), s 160 falls below, s 140
// above; a beam without legs is held to nothing. Expectations by the clause, in whole
// numbers.
struct LeastRatioCase {
  const char* name;
  int spacing_position;  // 6: 140, 7: 150, 8: 160
  int spacing;
  int legs;
};

const LeastRatioCase kLeastRatio[] = {
    {"ratio above the least", 6, 140, 2},
    {"ratio at the least", 7, 150, 2},
    {"ratio below the least", 8, 160, 2},
    {"no legs", 8, 160, 0},
};

void check_least_ratio(const LeastRatioCase& c) {
  const ProgramRun run = run_in_process(
      typed(beam(750, 900, 2000).pick(dlg133::kConcrete, 4).pick(dlg133::kDiameter, 4).pick(dlg133::kSpacing,
                                                                                             c.spacing_position)
                .set(dlg133::kLegs, c.legs)) +
      Script().button(dlg133::kCalculate).print(dlg::kResult2).str());
  // ρsv < ρsv,min: legs × 78.5 / (750 s) < 0.24 × 1.57 / 270, that is legs × 785 × 270 ×
  // 10³ < 24 × 157 × 750 s.
  const long long lhs = static_cast<long long>(c.legs) * 785 * 270 * 1000;
  const long long rhs = 24LL * 157 * 750 * c.spacing;
  const bool below = c.legs > 0 && lhs < rhs;
  EXPECT_EQ(run.transcript.find("1026: 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！") != std::string::npos, below)
      << run.transcript;
  EXPECT_EQ(run.transcript.find("1026: 取截面限制和计算的承载力较小值Vu=") != std::string::npos, !below) << run.transcript;
}
ZOQ_CASE_TESTS(CouplingCheckLeastRatio, BySection9_2_9, kLeastRatio, check_least_ratio);

// Seismic stirrups against Table 11.3.6-2 (by GB 50010 11.7.11-3, "应"), the dialog taking
// no grade: a diameter below 8 mm misses grades one to three, one below 10 mm grade one; a
// spacing above min(150, h/4) misses every grade, one above min(100, h/4) grades one and
// two. What every grade misses is not met, what some miss is not met at those grades;
// both in the brief report and the result line (b 300, a 40, ln 2000, C25, two legs of
// grade 300). The expectations are formed here from the table.
struct SeismicStirrupCase {
  const char* name;
  int h;
  int diameter;  // list position: 6 1, 8 3, 10 4
  int spacing;   // list position: 100 1, 110 2, 150 7, 160 8
};

const SeismicStirrupCase kSeismicStirrups[] = {
    {"φ6@100 in 600", 600, 1, 1},  {"φ8@100 in 600", 600, 3, 1},  {"φ10@100 in 600", 600, 4, 1},
    {"φ10@110 in 600", 600, 4, 2}, {"φ10@150 in 600", 600, 4, 7}, {"φ10@160 in 600", 600, 4, 8},
    {"φ10@150 in 560", 560, 4, 7},
};

void check_seismic_stirrups(const SeismicStirrupCase& c) {
  const ProgramRun run = run_in_process(
      typed(beam(300, c.h, 2000).pick(dlg133::kDiameter, c.diameter).pick(dlg133::kSpacing, c.spacing)
                .check(dlg133::kSeismic, true)) +
      Script().button(dlg133::kCalculate).print(dlg::kResult2).str());
  const double diameters[] = {6.0, 6.5, 8.0, 10.0};
  const int spacings[] = {100, 110, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200};
  const double d = diameters[c.diameter - 1];
  const double s = spacings[c.spacing - 1];
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const bool all_spacing = s > std::min(150.0, c.h / 4.0);
  const bool some_spacing = !all_spacing && s > std::min(100.0, c.h / 4.0);
  EXPECT_EQ(report.find("，一、二、三级抗震等级时不满足混凝土规范11.7.11条") != std::string::npos, d < 8.0) << report;
  EXPECT_EQ(report.find("，一级抗震等级时不满足混凝土规范11.7.11条") != std::string::npos, d >= 8.0 && d < 10.0) << report;
  EXPECT_EQ(report.find("各抗震等级的min(150,h/4)") != std::string::npos, all_spacing) << report;
  EXPECT_EQ(report.find("，一、二级抗震等级时不满足混凝土规范11.7.11条") != std::string::npos, some_spacing) << report;
  const size_t at = run.transcript.find("1026: ");
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const std::string result = run.transcript.substr(at, run.transcript.find('\n', at) - at);
  EXPECT_EQ(result.find("不满足表11.3.6-2") != std::string::npos, d < 10.0 || all_spacing || some_spacing) << result;
  EXPECT_EQ(result.find("间距(一、二级)") != std::string::npos, some_spacing) << result;
}
ZOQ_CASE_TESTS(CouplingCheckStirrups, AgainstTable11_3_6_2, kSeismicStirrups, check_seismic_stirrups);

// A span-to-depth ratio of 5 or more is a frame beam (JGJ 3-2010 7.1.3: "不小于5"); h 600.
struct SlenderCase {
  const char* name;
  int span;
  const char* hint;  // nullptr: no hint
};

const SlenderCase kSlender[] = {
    {"ln/h just below 5", 2999, nullptr},
    {"ln/h of 5", 3000, "提示！跨高比$l_n/h=5$,\\ 建议退出，然后按框架梁计算。"},
    {"ln/h just above 5", 3001, "提示！跨高比$l_n/h>5$,\\ 建议退出，然后按框架梁计算。"},
};

void check_slender(const SlenderCase& c) {
  const ProgramRun run = run_in_process(typed(beam(300, 600, c.span)) + Script().button(dlg133::kCalculate).str());
  const std::string book = from_gbk(read_bytes(run.file(kFiles.book)));
  if (c.hint == nullptr) {
    EXPECT_EQ(book.find("提示！跨高比"), std::string::npos) << book;
  } else {
    EXPECT_NE(book.find(c.hint), std::string::npos) << book;
  }
}
ZOQ_CASE_TESTS(CouplingCheckSlender, FrameBeamFromFive, kSlender, check_slender);

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"b and h of 50", typed(beam(50, 50, 1000).set(dlg133::kA, 20)), {}, true},
    {"b of 49", typed(beam(49, 600, 1000)), {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    {"h of 49", typed(beam(300, 49, 1000).set(dlg133::kA, 20)), {"message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"C20 only informs", typed(Script().pick(dlg133::kConcrete, 1)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"400 stirrups in C20", typed(Script().pick(dlg133::kConcrete, 1).pick(dlg133::kSteel, 4)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"a of zero", typed(Script().set(dlg133::kA, 0)), {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    // Mended: a blank a, a of the depth or ten legs are refused; no legs (the field's
    // initial value) checks the beam on its concrete; 6 mm stirrups in a beam deeper
    // than 800 mm are reminded of, and the beam is checked all the same.
    {"blank a", typed(Script().blank(dlg133::kA)), {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a as deep as the beam", typed(Script().set(dlg133::kA, 600)), {"message: 错误！: h必须大于 a ！"}, false},
    {"no legs", typed(Script().set(dlg133::kLegs, 0)), {}, true},
    {"ten legs", typed(Script().set(dlg133::kLegs, 10)), {"message: 错误！: 箍筋肢数n应为 0 ～ 9 ！"}, false},
    {"h 900 with 6 mm stirrups", typed(beam(300, 900, 1000)),
     {"message: 错误！: 梁截面高大于800 mm，箍筋直径不得小于 8 mm！"},
     true},
    {"h 800 with 6 mm stirrups", typed(beam(300, 800, 1000)), {}, true},
    // Mended: a blank span gave a negative ln/h; sizes beyond four digits are refused.
    {"blank span", typed(Script().blank(dlg133::kSpan)), {"message: 错误！: 输入的 跨度 不能小于允许值 50 mm！"}, false},
    {"b of 10 m", typed(beam(10000, 600, 1000)), {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(c.fields + Script().button(dlg133::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(CouplingCheck, kInputCases, check_read_back);

// ------------------------------------------------------------------ fill mode

TEST(CouplingCheckDialog, AFileWithADeepBeamRemindsAndTheCheckGoesOn) {
  ProgramRun run = run_with_files(
      Script().menu(40235).print(dlg133::kH).print(dlg133::kSpacing).raw("print draw 1003").button(dlg133::kCalculate),
      {{kFiles.input, "    300,    900,     25,    300,     40,      6,    150,      2,      0,   1000\r\n"
                      " 这是ZOQ-LBC屏幕交互输入形成的输入数据文件\r\n IB,IH,ICS,ISS,IA,IDG,JS,JZS,KDZ,LKD\r\n"}});
  const std::string box = "message: 错误！: 梁截面高大于800 mm，箍筋直径不得小于 8 mm！";
  const size_t first = run.transcript.find(box);
  ASSERT_NE(first, std::string::npos) << run.transcript;
  EXPECT_LT(first, run.transcript.find("> print 1089"));
  EXPECT_NE(run.transcript.find("1039: 150\n> print draw 1003\ndraw 1003: "), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find(box, first + 1), std::string::npos) << run.transcript;
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  EXPECT_EQ(report.find("输入数据有误"), std::string::npos) << report;
  EXPECT_NE(report.find(" b= 300; h= 900;"), std::string::npos) << report;
}

TEST(CouplingCheckDialog, DefaultsWithoutAFileAndTheirPreview) {
  ProgramRun run = run_program(Script()
                                   .menu(40235)
                                   .print(dlg133::kB)
                                   .print(dlg133::kH)
                                   .print(dlg133::kDiameter)
                                   .print(dlg133::kSpacing)
                                   .print(dlg133::kLegs)
                                   .print(dlg133::kSpan)
                                   .raw("print draw 1003"));
  EXPECT_NE(run.transcript.find("1086: 300\n> print 1089\n1089: 600\n> print 1037\n1037:   6\n> print 1039\n1039: 100\n"
                                "> print 1059\n1059: 2\n> print 1057\n1057: 1000\n> print draw 1003\ndraw 1003: 7 items"),
            std::string::npos)
      << run.transcript;
}

}  // namespace
}  // namespace zoq::test::coupling_check_test

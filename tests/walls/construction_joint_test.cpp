// Module 907, the slip of a horizontal construction joint of a shear wall, from the
// menu item to its files as a user goes: dialog 141, its read-back checks, the fill,
// the preview and the calculation with its golden files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/fig_support.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "walls/construction_joint.h"

namespace zoq::test::construction_joint_test {
namespace {

const ModuleFiles kFiles{"墙施工缝滑移复核.OUT", "zoq0907.tex", "zoq-0907.TXT"};

// The menu item, then `more`.
std::string typed(const Script& more) { return "menu 40249\n" + more.str(); }

// List positions: steel 300 2, 400 4, 500 5, 600 6; bar diameter 36 10; distributed
// diameter 6 1, 6.5 2.
const GoldenCase kCases[] = {
    // The worked case: the defaults (300 end bars of 36 mm, 400 distributed bars of 6 mm,
    // 2 rows of 20, N 2000) with 4 end bars.
    {"907-defaults", typed(Script().set(dlg141::kEndBars, 4)),
     {"1025: 据《混规》Vu=(0.6FyAs+0.8N)/0.85= 3722.0kN", "As=   8143.2mm^2", "Asf=   1132.0mm^2"}},
    {"907-no-axial-force", typed(Script().set(dlg141::kEndBars, 4).set(dlg141::kN, "0")), {"+0.8×       0."}},
    // N -500: lower by 400000 N over 0.85, with "-0.8×" and 500000.
    {"907-tension", typed(Script().set(dlg141::kEndBars, 4).set(dlg141::kN, "-500")), {"-0.8×  500000."}},
    // The precast code: 0.85 times the GB 50010 value; grade 500 end bars at 435,
    // 6.5 mm distributed bars of grade 600 at 360.
    {"907-precast",
     typed(Script()
               .set(dlg141::kEndBars, 4)
               .check(dlg141::kPrecast, true)
               .pick(dlg141::kEndSteel, 5)
               .pick(dlg141::kWebSteel, 6)
               .pick(dlg141::kWebDiameter, 2)),
     {"d=6.5mm", "0.6×435.×", "+0.6×360.×", "据《装配式混规》Vu=0.6FyAs+0.8N="}},
    // Mended: a tension that leaves a negative capacity gives 0 with its line.
    {"907-tension-too-large", typed(Script().set(dlg141::kEndBars, 4).set(dlg141::kN, "-9000")),
     {"1025: 轴拉力过大，抗滑移承载力取0"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run =
      run_program(c.fields + Script().button(dlg141::kCalculate).print(dlg::kResult).print(dlg141::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(boxes(run.transcript), 0u) << run.transcript;
  expect_shows(run.transcript + from_gbk(read_bytes(run.file(kFiles.report))), c.expect);
  expect_golden_files(run, golden_folder("walls", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(ConstructionJoint, "walls", kCases, golden_run);

const ReadBackCase kInputCases[] = {
    // Mended: negative counts and a blank force are refused.
    {"negative count", typed(Script().set(dlg141::kRows, -2)), {"message: 错误！: 钢筋根数或排数不能小于 0 ！"}, false},
    {"blank force", typed(Script().blank(dlg141::kN)), {"message: 错误！: 轴力设计值不能空缺！"}, false},
    {"force too wide for the file", typed(Script().set(dlg141::kN, "123456")),
     {"message: 错误！: 输入的轴力设计值太大！"},
     false},
    {"zero counts", typed(Script().set(dlg141::kRows, 0).set(dlg141::kEndBars, 0)), {}, true},
    // Mended: the lines write the end bars in three digits and the rows in two.
    {"1000 end bars", typed(Script().set(dlg141::kEndBars, 1000)), {"message: 错误！: 钢筋根数或排数太大！"}, false},
    {"100 rows", typed(Script().set(dlg141::kEndBars, 4).set(dlg141::kRows, 100)),
     {"message: 错误！: 钢筋根数或排数太大！"},
     false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(c.fields + Script().button(dlg141::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(ConstructionJoint, kInputCases, check_read_back);

TEST(ConstructionJointDialog, DefaultsWithoutAFileAndThePreviewOnEveryChange) {
  ProgramRun run = run_program(Script()
                                   .menu(40249)
                                   .print(dlg141::kEndBars)
                                   .print(dlg141::kEndDiameter)
                                   .print(dlg141::kWebSteel)
                                   .print(dlg141::kN)
                                   .print(dlg141::kPrecast)
                                   .raw("print draw 1003")
                                   .set(dlg141::kRows, 5)
                                   .raw("print draw 1003"));
  EXPECT_NE(run.transcript.find("1042: 10\n> print 1070\n1070:  36\n> print 1037\n1037: 400\n> print 1007\n1007: 2000.0\n"
                                "> print 1060\n1060: 0\n> print draw 1003\ndraw 1003: 9 items"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("rectangle 452.38 23.81 547.62 976.19"), std::string::npos) << run.transcript;
}

using ConstructionJointPreview = PreviewTest;

TEST_F(ConstructionJointPreview, TheWallAndItsEightBars) {
  FIGSLIDE(200, 2000);
  const auto rects = of_kind(DrawKind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_NEAR(rects[0].v[0], 452.38, kTol);
  EXPECT_NEAR(rects[0].v[1], 23.81, kTol);
  EXPECT_NEAR(rects[0].v[2] - rects[0].v[0], 95.24, kTol);
  EXPECT_NEAR(rects[0].v[3] - rects[0].v[1], 952.38, kTol);
  const std::vector<Pt> d = dots(12);
  // c = 40 × 1000/2100 = 19.05; the dots in their order.
  const std::vector<Pt> want = {{471.43, 42.86},  {471.43, 957.14}, {528.57, 42.86},  {528.57, 957.14},
                                {471.43, 138.10}, {471.43, 861.90}, {528.57, 138.10}, {528.57, 861.90}};
  ASSERT_EQ(d.size(), want.size()) << show(d);
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(d[i].x, want[i].x, kTol) << i;
    EXPECT_NEAR(d[i].y, want[i].y, kTol) << i;
  }
}

}  // namespace
}  // namespace zoq::test::construction_joint_test

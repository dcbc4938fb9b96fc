// Module 1001 from the menu item through both stages to its files: the corbel height,
// the local bearing, the bars, the stirrups and the bent bars; the checks of dialog
// 119's read-back, its fill from the input data file and the two pictures.
#include "corbels/corbel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/units.h"

namespace zoq::test {
namespace {

const ModuleFiles kFiles{"牛腿配筋构造设计.OUT", "zoq1001.tex", "zoq-1001.TXT"};

// Both stages: the fields that differ from the defaults (b 300, b1 200, a_s 40, Fvk 10,
// C25, 400, h1 half the height), stage 1, the height offered, stage 2 with `height`
// (empty: the one offered).
std::string stages(const std::string& fields, const std::string& height = "") {
  using namespace dlg119;
  Script s;
  s.menu(40011).raw(fields.empty() ? "# defaults" : fields.substr(0, fields.size() - 1));
  s.button(kCalculate).print(dlg120::kMinimum).print(dlg120::kHeight);
  if (!height.empty()) s.set(dlg120::kHeight, height);
  s.button(dlg120::kConfirm).print(dlg::kResult).print(dlg::kResult2).print(1028);
  return s.str();
}

std::string everything(const ProgramRun& run) {
  std::string all = run.transcript;
  for (const std::string& name : {kFiles.report, kFiles.book}) {
    for (const std::string& line : read_lines(run.file(name))) all += line + "\n";
  }
  return all;
}

struct Case {
  const char* name;
  const char* fields;
  const char* height;
  std::vector<const char*> expect;
};

// The worked case (checked by hand in single precision): a 150, a_s 40, b 400, b1 300,
// C30, 400, β 0.65, Fvk 400, Fhk 0, Fv 540, Fh 0: h0 580.5, h 620.5 → 620 offered;
// stage 2 with 620: σ 3.33 ≤ 10.725, a/h0 0.259 → 0.3, As 529.4 (As,max 1392.0, As,min
// 496.0), N100 4, A8 402.4 > 1.5 × 264.7 → 8 mm at 125 mm, N125 4, Ash 402.4, no bent bars.
const char* const kWorked =
    "set 1059 150\nset 1042 40\nset 1086 400\nset 1089 300\npick 1035 3\npick 1036 2\nradio 1115 1\n"
    "set 1007 400\nset 1015 0\nset 1017 540\nset 1019 0\n";

const Case kCases[] = {
    {"1001-worked-case", kWorked, "",
     {"1002: 计算出牛腿最小高度为: 620.", "1025: h= 620.mm;h0= 580.mm局压应力σ=3.33N/mm^2≤0.75fc",
      "1026: As=529.4mm^2,箍筋2肢φ8,s=125mm,箍筋层数=4"}},
    // Fhk 100 with Fvk 500: f 0.900; a far load needs bent bars; Fh adds 1.2Fh/fy.
    {"1001-horizontal-force-and-bent-bars",
     "set 1059 300\nset 1086 400\nset 1089 300\npick 1035 3\nset 1007 500\nset 1015 100\nset 1017 700\nset 1019 120\n",
     "", {"1028: 箍筋总面积Ash="}},
    // Worked by hand: a 40, b 600, b1 200, C25, 400, Fvk 60, Fv 80, height 200 (h0 160):
    // As = 80000 × 0.3/(0.85 × 360) = 78.4 is raised to 0.002 × 600 × 200 = 240, As/2 =
    // 120. The zone 2h0/3 = 106.7 holds 2 layers at 100 mm: 2φ8 give 201.2 > 1.5 × 120,
    // but at 125 mm only 1 layer, 100.6 < 120, so the stirrups stay at 100 mm (they were
    // spread at 125 mm with 100.6). Ash,tot = 201.2 × 1.5 × 200/160 = 377.2.
    {"1001-stirrups-stay-at-100-mm", "set 1059 40\nset 1086 600\nset 1089 200\nset 1007 60\nset 1017 80\n", "200",
     {"1026: As=240.0mm^2,箍筋2肢φ8,s=100mm,箍筋层数=2",
      "1028: 箍筋总面积Ash=377.2mm^2,a/ho=0.25<0.3可不配弯筋."}},
    // A height below the least: a warning, and a bearing failure ends the design.
    {"1001-height-below-the-least-bearing-fails",
     "set 1059 150\nset 1086 300\nset 1089 60\nset 1007 400\nset 1017 540\n", "300",
     {"1026: 局部承压应力不满足要求！"}},
};

class CorbelTest : public testing::TestWithParam<Case> {};

TEST_P(CorbelTest, BothStagesToTheFiles) {
  const Case& c = GetParam();
  ProgramRun run = run_program(stages(c.fields, c.height));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("corbels", c.name), kFiles);
}

INSTANTIATE_TEST_SUITE_P(Details, CorbelTest, testing::ValuesIn(kCases), CaseName());

ZOQ_BOOK_CASES(Corbel, "corbels", kCases);

struct EdgeCase {
  const char* name;
  const char* fields;
  const char* height;
  std::vector<const char*> expect;
};

const EdgeCase kEdges[] = {
    {"Fhk 0: the short formula and 1.000", kWorked, "", {"1-0.5Fhk/Fvk=1.000", R"(f_{tk}}}{2\beta bf_{tk}}$)"}},
    {"Fhk 100 with Fvk 500: 0.900", "set 1007 500\nset 1015 100\nset 1017 600\nset 1059 100\n", "",
     {"1-0.5Fhk/Fvk=0.900", R"(\begin{small})"}},
    {"a/h0 of 0.3 takes bent bars", "set 1059 174\nset 1007 100\nset 1017 150\n", "620",
     {R"(\frac{a}{h_0}=\frac{ 174}{ 580.}=    0.30$)", "弯起钢筋Asb="}},
    {"σ of 0.75 fc passes", "pick 1035 3\nset 1086 200\nset 1089 200\nset 1007 429\nset 1017 500\n", "",
     {R"(满足要求！\\[9pt])"}},
    {"As/2 of 400 at h0 600: 8 mm at 100 mm", "set 1059 180\nset 1086 600\nset 1007 300\nset 1017 816\n", "640",
     {"1026: As=800.0mm^2,箍筋2肢φ8,s=100mm,箍筋层数=5", "2/3牛腿h0的Ash=   503.0 mm^2"}},
    {"12 mm stirrups at 100 mm not enough", "set 1059 400\nset 1086 1000\nset 1007 300\nset 1017 3000\n", "600",
     {"箍筋不足！"}},
    {"ten layers print in i2", "set 1059 300\nset 1086 1500\nset 1007 300\nset 1017 1500\n", "1500",
     {"箍筋层数=10"}},
    {"h1 above the chosen height", "radio 1110 3\nset 1057 700\nset 1007 400\nset 1017 540\n", "620",
     {"牛腿外缘高度h1= 700mm大于牛腿高度h= 620.mm！"}},
};

TEST(CorbelEdges, EachShowsWhatItMust) {
  for (const EdgeCase& c : kEdges) {
    SCOPED_TRACE(c.name);
    ProgramRun run = run_program(stages(c.fields, c.height));
    const std::string all = everything(run);
    expect_shows(all, c.expect);
    EXPECT_EQ(all.find("NaN"), std::string::npos);
    EXPECT_EQ(all.find("*"), std::string::npos);
  }
}

TEST(CorbelStops, FhkWithATinyFvkAndFhkOfTwiceFvkEndInStage1) {
  const struct {
    const char* fields;
    const char* text;
  } cases[] = {
      {"set 1007 1\nset 1015 5\n", "1025: 严重错误！Fvk=   1.000 kN 太小"},
      {"set 1007 100\nset 1015 200\n", "1025: Fhk= 200.00kN≥2Fvk, 1-0.5Fhk/Fvk≤0, 不能计算！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    ProgramRun run = run_program(Script().menu(40011).str() + c.fields + "button 1114\nprint dialog\nprint 1025\n");
    EXPECT_NE(run.transcript.find("dialog: 119 shown"), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find(c.text), std::string::npos) << run.transcript;
    const std::vector<std::string> book = read_lines(run.file(kFiles.book));
    ASSERT_FALSE(book.empty());
    EXPECT_EQ(book.back(), R"(\end{document})");
  }
}

TEST(CorbelStages, ClosingDialog120OrTheProgramLeavesACompleteBook) {
  for (const char* end : {"close dialog\n", ""}) {
    SCOPED_TRACE(end);
    ProgramRun run = run_program(Script().menu(40011).button(1114).str() + end);
    const std::vector<std::string> book = read_lines(run.file(kFiles.book));
    ASSERT_FALSE(book.empty()) << run.transcript;
    EXPECT_EQ(book.back(), R"(\end{document})");
    EXPECT_FALSE(read_lines(run.file(kFiles.report)).empty());
  }
}

const ReadBackCase kInputCases[] = {
    {"b of 49", "set 1086 49\n", {"message: 错误！: 输入的 b 不能小于允许值 50 mm！"}, false},
    {"b of 50", "set 1086 50\n", {}, true},
    {"a_s of 0", "set 1042 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"C25 with 500 bars", "pick 1036 3\n", {"message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！"}, false},
    {"C20 informs only", "pick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"a given h1 of 2", "radio 1110 3\nset 1057 2\n", {"message: 错误！: 直接输入的牛腿外缘高度h1不能小于 3 mm！"}, false},
    {"a blank Fv", "set 1017\n", {"message: 错误！: 输入的竖向力设计值Fv不能小于 0 ！"}, false},
    // The input data file keeps the forces in F12.2: 0.001 would come back as 0.
    {"Fv of 0.001, kept as 0", "set 1017 0.001\n", {"message: 错误！: 竖向力设计值Fv应为 0 或不小于 0.01 kN！"}, false},
    {"Fhk of 0.004, kept as 0", "set 1015 0.004\n", {"message: 错误！: 水平拉力值Fhk应为 0 或不小于 0.01 kN！"}, false},
    // Mended: the custom two-stage press read a list without a selection as C20 or 300.
    {"no bar grade selected", "pick 1036 0\n", {"message: 错误！: 下拉列表中没有选定的项，请选择！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(Script().menu(40011).str() + c.fields + "button 1114\nprint 1025\n");
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  EXPECT_EQ(run.transcript.find("dialog: 120") == std::string::npos, true);
}
ZOQ_READ_BACK_CASES(Corbel, kInputCases, check_read_back);

TEST(CorbelDialog, FillFromTheFileSnapsβAndShowsAGivenH1) {
  const struct {
    const char* beta;
    const char* selected;
  } cases[] = {{"0.70", "> print 1115\n1115: 1\n"}, {"0.90", "> print 1116\n1116: 1\n"}, {"0.50", "> print 1115\n1115: 1\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.beta);
    ProgramRun run = run_with_files(
        "menu 40011\nprint 1115\nprint 1116\nprint 1112\nprint 1057\nprint state 1057\nprint 1037\n",
        {{"zoq-1001.TXT", std::string("  150,   40,  400,  300,  250,   30,  400,  300\r\n        ") + c.beta +
                              ",        0.00,        0.00,      540.00,      400.00\r\n"}});
    EXPECT_NE(run.transcript.find(c.selected), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("> print 1112\n1112: 1\n> print 1057\n1057: 250\n"), std::string::npos)
        << run.transcript;
  }
}

TEST(CorbelDialog, DefaultsAndTheEdgeRule) {
  ProgramRun run = run_program(
      "menu 40011\nprint 1086\nprint 1089\nprint 1042\nprint 1007\nprint 1035\nprint 1036\nprint 1110\n"
      "print state 1057\nprint 1115\nprint 1116\nset 1086 350\nprint state 1057\nradio 1110 3\nprint state 1057\n");
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("1086: 300\n> print 1089\n1089: 200\n> print 1042\n1042: 40\n> print 1007\n1007: 10.00\n"
                   "> print 1035\n1035: C25\n> print 1036\n1036: 400\n> print 1110\n1110: 1\n"
                   "> print state 1057\nstate 1057: 1\n> print 1115\n1115: 0\n> print 1116\n1116: 0\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("> set 1086 350\n> print state 1057\nstate 1057: 3\n> radio 1110 3\n> print state 1057\nstate 1057: 1\n"),
            std::string::npos)
      << t;
}

// The preview is one fixed drawing, whatever the fields hold.
TEST(CorbelPictures, ThePreviewIsTheSameForEveryInput) {
  ProgramRun run = run_program(
      "menu 40011\nprint draw 1003\nset 1086 900\nprint draw 1003\nset 1059 0\nprint draw 1003\n");
  const std::string& t = run.transcript;
  const std::size_t first = t.find("draw 1003: ");
  ASSERT_NE(first, std::string::npos) << t;
  const std::string picture = t.substr(first, t.find("> set", first) - first);
  EXPECT_NE(picture.find("arrow 565.00 1780.00 565.00 1410.00"), std::string::npos) << picture;
  std::size_t at = t.find("> set 1086 900\n> print draw 1003\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(t.compare(at + 33, picture.size(), picture), 0) << t;
}

}  // namespace
}  // namespace zoq::test

// Modules 103 and 104 from the menu item to their files, as a user goes: the dialog,
// the calculate button, the result lines, the brief report, the book and the input
// data file, each compared with its golden file.
#include "beams/doubly.h"

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/resource.h"
#include "support/module_test.h"

namespace zoq::test {
namespace {

ModuleFiles files_of(int menu) {
  if (menu == 40027) return {"双筋梁正截面设计.OUT", "zoq0103.tex", "zoq-0103.TXT"};
  return {"双筋梁正截面复核.OUT", "zoq0104.tex", "zoq-0104.TXT"};
}

// Positions in the lists: concrete C20 1, C25 2, C30 3, ..., C60 9; steel 235 1,
// 300 2, 335 3, 400 4, 500 5, 600 6; seismic grades one to four 1-4, non-seismic 5.
// The common section: b 250, h 500, a 40, a' 40, C30, tension and compression bars 400.
#define SECTION_250_500 "set 1086 250\nset 1089 500\nset 1057 40\nset 1059 40\npick 1035 3\npick 1036 4\npick 1039 4\n"

// The worked values of a case are looked for in the transcript and in the book.
const GoldenCase kCases[] = {
    // αs = 150e6 / (14.3 × 250 × 460²) = 0.198 ≤ 0.384: As as module 101 finds it.
    {"103-singly-sufficient",
     40027,
     SECTION_250_500 "set 1015 150\nset 1021 0\n",
     {"1025: 单筋截面梁就可承担给定的弯矩", "1026: As=1019.6;A\"s=0.0mm^2;ρ=0.89%"}},
    // αs = 0.529 > 0.384: M1 = 0.384 α1 fc b h0² = 290.5 kN·m, A's = 109.5e6 / (360 × 420),
    // As = 0.518 × 14.3 × 250 × 460 / 360 + A's.
    {"103-find-asb",
     40027,
     SECTION_250_500 "set 1015 400\nset 1021 0\n",
     {"1025: 双筋梁，混凝土承担弯矩 M1=290.5kN·m", " A\"s=(M-M1)/[F\"y(h0-a\")]=(", ")]=  724.3mm^2",
      "1026: As=3090.6;A\"s=724.3mm^2;ρ=2.69%"}},
    // Seismic grade one: M = 0.75 × 400 = 300, αmax = 0.21875, ξb = 0.25.
    {"103-find-asb-seismic-1",
     40027,
     SECTION_250_500 "pick 1037 1\nset 1015 400\nset 1021 0\n",
     {"\\alpha_{max}=0.219$", "M=0.75M= 300.00kN", "混凝土承担弯矩 M1=165.5kN·m", "1026: As=2031.7;A\"s=889.7mm^2"}},
    // Seismic grade two (and three): αmax = 0.28875, ξb = 0.35.
    {"103-find-asb-seismic-2",
     40027,
     SECTION_250_500 "pick 1037 2\nset 1015 400\nset 1021 0\n",
     {"\\xi_{max}=0.35", "混凝土承担弯矩 M1=218.4kN·m", "1026: As=2138.3;A\"s=539.5mm^2"}},
    // Seismic grade four: M × 0.75 with the limits of the steel grade; singly enough.
    {"103-singly-seismic-4",
     40027,
     SECTION_250_500 "pick 1037 4\nset 1015 300\nset 1021 0\n",
     {"M=0.75M= 225.00kN", "1025: 单筋截面梁就可承担给定的弯矩"}},
    // Given A's 400: M2 = 360 × 400 × 420 = 60.48, M1 = 189.52 kN·m, x = 135.1 > 2a' = 80:
    // As = (14.3 × 250 × 135.1 + 360 × 400) / 360.
    {"103-given-x-above-2a",
     40027,
     SECTION_250_500 "set 1015 250\nset 1021 400\n",
     {"M2=F\"yA\"s(h0-a\"s)=360.×", " M1=M-M2=   250.00-    60.48=    189.5kN·m", " x=  135.1mm", "且$x>2a\"_s$",
      "1025: 双筋梁，混凝土承担弯矩M1=189.5kN·m", "1026: As=1741.4;A\"s=400.0mm^2"}},
    // Given A's 1000: M2 = 151.2 kN·m exceeds M, so M1 and x are negative: x ≤ 2a' and
    // As = 150e6 / (360 × 420) = 992.1.
    {"103-given-x-below-2a",
     40027,
     SECTION_250_500 "set 1015 150\nset 1021 1000\n",
     {"M1=M-M2=   150.00-   151.20=     -1.2kN·m", "且$x\\leq 2a\"_s$", "=  992.1mm^2",
      "1026: As=992.1;A\"s=1000.0mm^2"}},
    // Given A's with seismic grade four: M taken as 0.75 M, ξb of the steel grade.
    {"103-given-seismic-4",
     40027,
     SECTION_250_500 "pick 1037 4\nset 1015 300\nset 1021 400\n",
     {"M=0.75M= 225.00kN", " M1=M-M2=   225.00-    60.48=    164.5kN·m", "1026: As=1534.3;A\"s=400.0mm^2"}},
    // A given A's too small for seismic grade one: αs passes αs,max, x passes 0.25 h0.
    {"103-given-asb-too-small",
     40027,
     SECTION_250_500 "pick 1037 1\nset 1015 300\nset 1021 300\n",
     {"1025: x>ξb×h0=0.250× 460=115.0mm, 已知的A\"s偏少！", "1026: 不满足要求，须增加A\"s再算！",
      " 不满足要求，须增加A\"s再算！"}},
    // b 200, h 400, C25, 300: αs = 282.72e6 / (11.9 × 200 × 360²) = 0.917 > 0.410 + 0.001.
    {"103-section-too-small",
     40027,
     "set 1086 200\nset 1089 400\nset 1057 40\nset 1059 40\npick 1035 2\npick 1036 2\npick 1039 2\nset 1015 300\n"
     "set 1021 200\n",
     {"1025: ξ>ξb,梁截面太小、强度低或受压筋少", " αs>αs_{max}=0.410"}},
    // Above C50: α1 = 0.98 in the lines (C60, 400).
    {"103-c60-find-asb",
     40027,
     "set 1086 300\nset 1089 600\nset 1057 60\nset 1059 40\npick 1035 9\npick 1036 4\npick 1039 4\nset 1015 900\n"
     "set 1021 0\n",
     {"0.980", "需要配受压钢筋"}},
    {"103-c60-given",
     40027,
     "set 1086 300\nset 1089 600\nset 1057 60\nset 1059 40\npick 1035 9\npick 1036 4\npick 1039 4\nset 1015 600\n"
     "set 1021 600\n",
     {"0.980", "且$x>2a\"_s$"}},
    // Worked by hand: a deep, lightly loaded section, M 50 on 250 × 1000: As = 145.8 <
    // ρmin b h = 0.002 × 250 × 1000 = 500.0 mm² (8.5.1); ρ = 500 / (250 × 960) = 0.208 %.
    {"103-minimum-raised",
     40027,
     "set 1086 250\nset 1089 1000\nset 1057 40\nset 1059 40\npick 1035 3\npick 1036 4\npick 1039 4\nset 1015 50\n"
     "set 1021 0\n",
     {"1025: 计算出As=145.8<最小配筋,取As=500.0mm^2", "1026: ρ=0.208%,ρmin=0.200%,0.45Ft/Fy=0.179%"}},
    {"103-c60-singly",
     40027,
     "set 1086 300\nset 1089 600\nset 1057 60\nset 1059 40\npick 1035 9\npick 1036 4\npick 1039 4\nset 1015 300\n"
     "set 1021 0\n",
     {"0.980", "1025: 单筋截面梁就可承担给定的弯矩"}},

    // The section of 103-given-x-above-2a with its As: 2a' ≤ x ≤ ξb h0 and Mu = 250.
    {"104-x-within",
     40089,
     SECTION_250_500 "set 1015 1741.4\nset 1021 400\n",
     {"1025: x=135.08mm;ξ=0.294", "1026: 双筋梁能承担弯矩Mu=250.00kN·m", " ρ= 0.0139, ρmin= 0.0020"}},
    // x = (360 × 1000 − 360 × 800) / 3575 = 20.1 < 80: Mu = fy As (h0 − a') = 151.2.
    {"104-x-below-2a",
     40089,
     SECTION_250_500 "set 1015 1000\nset 1021 800\n",
     {"1025: 算出的x=20.1mm,取x=2a\"=80.0mm", "1026: 双筋梁能承担弯矩Mu=151.20kN·m", "式(6.2.14), Mu=FyAs(h0-a\")"}},
    // The same with seismic grade two: divided by γRE inside the formula.
    {"104-x-below-2a-seismic-2",
     40089,
     SECTION_250_500 "pick 1037 2\nset 1015 1000\nset 1021 800\n",
     {"1026: 抗震设计双筋梁能承担弯矩Mu=201.60kN·m", "式(11.3.1), Mu=FyAs(h0-a\")/0.75", "{0.75}= 201.60kN"}},
    // x = (360 × 4000 − 360 × 400) / 3575 = 362.5 > 0.518 × 460 = 238.3: x = ξb h0.
    {"104-x-above-xib",
     40089,
     SECTION_250_500 "set 1015 4000\nset 1021 400\n",
     {"1025: 算得x=362.5mm,取x=ξb×h0=238.3mm", "1026: 双筋梁能承担弯矩Mu=350.84kN·m",
      "取x=ξb×h0=0.518× 460=  238.3mm"}},
    // Seismic grade one: ξb = 0.25, so the same x is cut to 115.0; Mu divided by 0.75.
    {"104-seismic-1",
     40089,
     SECTION_250_500 "pick 1037 1\nset 1015 1741.4\nset 1021 400\n",
     {"\\xi_b=0.25$", "1025: 算得x=135.1mm,取x=ξb×h0=115.0mm", " =      225.96kN·m", "Mu=Mu/0.75=      301.28kN·m",
      "1026: 抗震设计双筋梁能承担弯矩Mu=301.28kN·m"}},
    // Seismic grade four: ξb of the steel grade, Mu still divided by 0.75.
    {"104-seismic-4",
     40089,
     SECTION_250_500 "pick 1037 4\nset 1015 1741.4\nset 1021 400\n",
     {"1025: x=135.08mm;ξ=0.294", "1026: 抗震设计双筋梁能承担弯矩Mu=333.33kN·m"}},
    // ρ = 200 / (250 × 500) = 0.0016 < ρmin = 0.002: no capacity.
    {"104-below-minimum",
     40089,
     SECTION_250_500 "set 1015 200\nset 1021 400\n",
     {"1025:  ρ= 0.0016<ρmin= 0.0020 此梁承载力为0！"}},
    // Worked by hand: the ratio on b h (8.5.1): 240 / 125000 = 0.00192 < 0.2 %, where on
    // b h0 it would have passed (240 / 115000 = 0.00209).
    {"104-minimum-on-b-h",
     40089,
     SECTION_250_500 "set 1015 240\nset 1021 400\n",
     {"1025:  ρ= 0.0019<ρmin= 0.0020 此梁承载力为0！"}},
    {"104-c60",
     40089,
     "set 1086 300\nset 1089 600\nset 1057 60\nset 1059 40\npick 1035 9\npick 1036 4\npick 1039 4\nset 1015 3000\n"
     "set 1021 600\n",
     {")/(0.980×", "1026: 双筋梁能承担弯矩Mu=528.39kN·m", " ρ= 0.0167, ρmin= 0.0025"}},
};

#undef SECTION_250_500

void golden_run(const GoldenCase& c) {
  const ModuleFiles files = files_of(c.menu);
  std::string script =
      "menu " + std::to_string(c.menu) + "\n" + c.fields + "button 1104\nprint 1025\nprint 1026\nprint 1028\n";
  ProgramRun run = run_program(script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  // The worked values are looked for in the transcript (result lines, brief report)
  // and in the book.
  std::string shown = run.transcript;
  for (const std::string& line : read_lines(run.file(files.book))) shown += line + "\n";
  expect_shows(shown, c.expect);
  expect_golden_files(run, golden_folder("beams", c.name), files);
}

ZOQ_GOLDEN_CASES(Doubly, "beams", kCases, golden_run);

// The fields not named keep the defaults: b 200, h 500, a 40, a' 40, C25, 300, 300,
// non-seismic.
const ReadBackCase kInputCases[] = {
    {"zero moment", 40027, "set 1015 0\n", {"message: 严重错误!: 输入的弯矩设计值应大于零！"}, false},
    {"blank moment", 40027, "set 1015\n", {"message: 严重错误!: 输入的弯矩设计值应大于零！"}, false},
    {"zero As", 40089, "set 1015 0\nset 1021 300\n", {"message: 严重错误!: 输入的As应大于零！"}, false},
    {"zero A's with a' in module 104",
     40089,
     "set 1015 1000\nset 1021 0\n",
     {"message: 严重错误!: 输入的A's应大于零！", "message: 错误！: A's=0.0，a'应填 0 ！"},
     false},
    {"narrow and low",
     40027,
     "set 1015 100\nset 1086 40\nset 1089 40\nset 1057 20\nset 1059 10\n",
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"},
     false},
    {"C20 only informs",
     40027,
     "set 1015 100\npick 1035 1\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"500 tension bars in C25",
     40027,
     "set 1015 100\npick 1036 5\n",
     {"message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！"},
     false},
    {"600 compression bars in C25",
     40027,
     "set 1015 100\npick 1036 4\npick 1039 6\n",
     {"message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！"},
     false},
    {"500 compression bars in C30", 40089, "set 1015 1000\nset 1021 300\npick 1035 3\npick 1039 5\n", {}, true},
    {"a of zero", 40027, "set 1015 100\nset 1057 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", 40027, "set 1015 100\nset 1057\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a equal to h", 40089, "set 1015 1000\nset 1021 300\nset 1057 500\n", {"message: 错误！: h必须大于 a ！"}, false},
    {"a above h", 40027, "set 1015 100\nset 1057 600\n", {"message: 错误！: h不能小于 a ！"}, false},
    {"a' of zero in module 103",
     40027,
     "set 1015 100\nset 1059 0\n",
     {"message: 错误！: A's待求，a's不能等于0！"},
     false},
    {"a' of zero with A's in module 104",
     40089,
     "set 1015 1000\nset 1021 300\nset 1059 0\n",
     {"message: 错误！: A's＞0，a's不能等于0！"},
     false},
    {"no compression steel in module 104",
     40089,
     "set 1015 1000\nset 1021 0\nset 1059 0\n",
     {"message: 严重错误!: 输入的A's应大于零！"},
     false},
    {"blank a'",
     40027,
     "set 1015 100\nset 1059\n",
     {"message: 错误！: 受压钢筋中心至混凝土近边距离不能小于 0 ！"},
     false},
    {"a' reaching h - a in module 103",
     40027,
     "set 1015 100\nset 1059 460\n",
     {"message: 错误！: a's必须小于 h-a ！"},
     false},
    {"a' beyond h - a in module 104",
     40089,
     "set 1015 1000\nset 1021 300\nset 1059 470\n",
     {"message: 错误！: a's必须小于 h-a ！"},
     false},
    // h0 - a' = 1 mm: As beyond its format, the result refused.
    {"a' just below h - a", 40027, "set 1015 100\nset 1021 100\nset 1059 459\n", {"message: 错误！: 计算结果超出输出格式的范围，请检查输入数据！"}, false},
    {"a' well below h - a", 40027, "set 1015 100\nset 1021 100\nset 1059 400\n", {}, true},
    {"blank A's in module 103",
     40027,
     "set 1015 100\nset 1021\n",
     {"message: 严重错误!: 输入的A's不能小于零！"},
     false},
    {"b too wide for the file",
     40027,
     "set 1015 100\nset 1086 12345\n",
     {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！"},
     false},
    {"h too wide for the file",
     40027,
     "set 1015 100\nset 1089 10000\n",
     {"message: 错误！: 输入的 h 不能大于允许值 9999 mm！"},
     false},
    {"a too wide for the file",
     40027,
     "set 1015 100\nset 1089 3000\nset 1057 1000\n",
     {"message: 错误！: 输入的 a 不能大于允许值 999 mm！"},
     false},
    {"a' too wide for the file",
     40027,
     "set 1015 100\nset 1089 3000\nset 1059 1000\n",
     {"message: 错误！: 输入的 a' 不能大于允许值 999 mm！"},
     false},
    {"moment too wide for the file",
     40027,
     "set 1015 1234567890\n",
     {"message: 严重错误!: 输入的弯矩设计值太大！"},
     false},
    {"As too wide for the file", 40089, "set 1015 1e9\nset 1021 300\n", {"message: 严重错误!: 输入的As太大！"}, false},
    {"A's too wide for the file",
     40027,
     "set 1015 100\nset 1021 1e10\n",
     {"message: 严重错误!: 输入的A's太大！"},
     false},
};

TEST(DoublyInput, ChecksOfTheReadBack) {
  for_each_case(kInputCases, [](const ReadBackCase& c) {
    const ProgramRun run =
        run_in_process("menu " + std::to_string(c.menu) + "\n" + c.fields + "button 1104\nprint 1025\n");
    expect_read_back(run, c, files_of(c.menu).input);
    // This dialog routine has no closing box: the count alone decides.
    EXPECT_EQ(run.transcript.find("请改正错误后"), std::string::npos) << run.transcript;
  });
}

TEST(DoublyDialog, DefaultsThenTheValuesOfTheInputDataFile) {
  ProgramRun run = run_program(
      "menu 40027\nprint 1086\nprint 1089\nprint 1057\nprint 1059\nprint 1035\nprint 1036\nprint 1039\nprint 1037\n"
      "print draw 1003\n"
      "set 1086 300\nset 1089 700\nset 1057 60\nset 1059 35\npick 1035 4\npick 1036 5\npick 1039 3\npick 1037 3\n"
      "set 1015 420.5\nset 1021 628\nbutton 1104\nbutton 1105\n"
      "menu 40027\nprint 1086\nprint 1089\nprint 1057\nprint 1059\nprint 1035\nprint 1036\nprint 1039\nprint 1037\n"
      "print 1015\nprint 1021\nprint draw 1003\n");
  // Defaults, and no preview until a field changes.
  EXPECT_NE(run.transcript.find("1086: 200\n> print 1089\n1089: 500\n> print 1057\n1057: 40\n> print 1059\n1059: 40\n"
                                "> print 1035\n1035: C25\n> print 1036\n1036: 300\n> print 1039\n1039: 300\n"
                                "> print 1037\n1037: 非抗震\n> print draw 1003\ndraw 1003: 0 items"),
            std::string::npos)
      << run.transcript;
  // The file written by the calculation fills the dialog again, with the preview.
  EXPECT_NE(run.transcript.find("1086: 300\n> print 1089\n1089: 700\n> print 1057\n1057: 60\n> print 1059\n1059: 35\n"
                                "> print 1035\n1035: C35\n> print 1036\n1036: 500\n> print 1039\n1039: 335\n"
                                "> print 1037\n1037: 三级抗震\n> print 1015\n1015: 420.50\n> print 1021\n"
                                "1021: 628.0\n> print draw 1003\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("rectangle 350.00 150.00 650.00 850.00"), std::string::npos) << run.transcript;
  EXPECT_EQ(
      read_lines(run.file("zoq-0103.TXT")),
      (std::vector<std::string>{" 300, 700,  35, 500, 335,   3,      420.50, 60, 35,       628.0",
                                " 这是ZOQ-BM屏幕交互输入形成的输入数据文件", "IB,IH,ICS,ISS,JSB,KDZ,XM2,IA,IAB,ASB"}));
}

TEST(DoublyDialog, PreviewFollowsTheFields) {
  ProgramRun run = run_program("menu 40089\nset 1086 400\nset 1089 600\nprint draw 1003\nprint 1025\nprint size\n");
  EXPECT_NE(run.transcript.find("rectangle 300.00 200.00 700.00 800.00"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("1025: 等待计算。。。\n> print size\nsize: 135"), std::string::npos) << run.transcript;
}

TEST(DoublyDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(
      "menu 40027\nprint title\nprint size\nset 1015 150\nbutton 1104\nbutton 1124\nprint 1124\nprint size\n"
      "button 1105\nmenu 40028\nprint window\nclose child\n"
      "menu 40089\nprint title\nprint 1013\nprint 1014\nprint 1032\nset 1015 1000\nset 1021 300\nbutton 1104\n"
      "print 1026\nbutton 1105\nmenu 40090\nprint window\nclose child\n");
  EXPECT_NE(run.transcript.find("title: ZOQ-103双筋矩形截面梁正截面配筋计算\n> print size\nsize: 135"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1124: 关闭简报\n> print size\nsize: 300"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：双筋梁正截面设计.out\n|  b=  200; h=  500;"), std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("title: ZOQ-104双筋矩形截面梁正截面承载力复核\n> print 1013\n1013: 纵筋面积(输入)\n"
                                "> print 1014\n1014: As/mm^2\n> print 1032\n1032: \n"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1026: 双筋梁能承担弯矩Mu="), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：双筋梁正截面复核.out\n|  b=  200; h=  500;"), std::string::npos)
      << run.transcript;
}

class SeismicGradeList : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(
        DialogBuilder(901, "list", 300, 200).add(1037, ControlKind::Menu, "", 10, 10, 60, 12).build());
    WDialogLoad(901);
  }
  const FieldValue& field() { return kit().current_dialog()->fields.at(1037); }
};

TEST_F(SeismicGradeList, CodesAndPositions) {
  int code = 0;
  // Nothing selected yet.
  GTCOMBDZ(1037, kSeismicGradeList, code);
  EXPECT_EQ(code, 1);
  STCOMBDZ(3, 1037, kSeismicGradeList);
  EXPECT_EQ(field().items, (std::vector<std::string>{"一级抗震", "二级抗震", "三级抗震", "四级抗震", "非抗震  "}));
  EXPECT_EQ(field().selected, 3);
  STCOMBDZ(5, 1037, kSeismicGradeList);
  GTCOMBDZ(1037, kSeismicGradeList, code);
  EXPECT_EQ(code, 5);
  // A code outside 1 to 5 selects the first grade.
  STCOMBDZ(9, 1037, kSeismicGradeList);
  EXPECT_EQ(field().selected, 1);
  GTCOMBDZ(1037, kSeismicGradeList, code);
  EXPECT_EQ(code, 1);
}

}  // namespace
}  // namespace zoq::test

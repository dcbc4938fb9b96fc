// Module 115 from the menu item to its files, as a user goes: dialog 117, the calculate
// button, the result lines, the brief report, the book and the input data file, each
// compared with its golden file; the checks of the read-back; the fill mode and the
// coupling-beam flag across a restart; the stirrup legs by width.
#include <gtest/gtest.h>

#include "beams/endshear.h"
#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "support/module_test.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test {
namespace {

const ModuleFiles kFiles{"实配纵筋梁斜截面.OUT", "zoq0115.tex", "zoq-0115.TXT"};

// Positions in the lists: concrete C20 1, C25 2, C30 3, ..., C80 13; steel 235 1,
// 300 2, 335 3, 400 4, 500 5, 600 6; slab bars 6 1, 6.5 2, 8 3, 10 4; spacings 100 1,
// 110 2, 120 3, 125 4, 130 5, 140 6, 150 7, 160 8, 170 9, 180 10, 190 11, 200 12;
// seismic grade 1 1, 2 2.
const GoldenCase kCases[] = {
    // Slab 8@180 and 8@200 over 12 t = 1440 mm: 402.4 and 362.2 mm²; M^l = 400 × 1900
    // × 520 / 0.75 + 400 × 764.6 × 520 / 0.75 = 739.0 kN·m, M^r = 421.5 kN·m;
    // Vb = 1.1 × 1160.5 / 6 + 100 = 312.8 kN ≤ [V] = 0.2 × 14.3 × 250 × 560 / 0.85.
    {"115-frame-slab",
     "set 1086 250\nset 1089 600\npick 1035 3\npick 1036 4\npick 1039 4\npick 1040 3\npick 1052 3\n"
     "pick 1054 10\npick 1070 12\nset 1017 1520\nset 1015 1900\nset 1059 6000\nset 1019 100\n",
     {"1025: 剪力Vb=312.8满足截面限制条件！Vsize=471.1kN", "1026: V＞Vc=98.9kN;箍筋φ10;肢数=2;s=100.;ρsv=0.628%",
      "有效宽度楼板内上、下钢筋截面积=  402.4,  362.2", "MbuaL=[Fyk×A^a_s+F^p_{yk}(A^u_s+A^d_s)](h0-a\"s)/γRE=    739.0",
      "MbuaR=Fyk×A^a_s(h0-a\"s)/γRE=    421.5", "Asv/s=    1.202"}},
    // A coupling beam with ln/h = 2.25: [V] with 0.15, Vc with 0.38, Asv/s with 0.9 fyv;
    // grade 2 at b = 300: two legs of 8 mm; s = 100.6 / 1.594 = 63 mm.
    {"115-coupling-beam",
     "set 1086 300\nset 1089 800\npick 1035 3\npick 1036 4\nset 1119 0\npick 1053 2\ncheck 1103 1\n"
     "set 1017 942\nset 1015 942\nset 1059 1800\nset 1019 50\n",
     {"1025: 剪力Vb=492.1满足截面限制条件！Vsize=575.4kN", "1026: V＞Vc=145.8kN;箍筋φ 8;肢数=2;s=63.;ρsv=0.531%",
      " 梁跨高比 ln/hb=   1800/ 800=  2.25", "Asv/s=    1.594"}},
    // The same beam 250 wide: [V] = 0.15 × 14.3 × 250 × 760 / 0.85 = 479.5 kN < Vb.
    {"115-section-too-small",
     "set 1086 250\nset 1089 800\npick 1035 3\npick 1036 4\nset 1119 0\npick 1053 2\ncheck 1103 1\n"
     "set 1017 942\nset 1015 942\nset 1059 1800\nset 1019 50\n",
     {"1025: 剪力Vb=492.1不满足截面限制条件！Vsize=479.5kN", "1026: \n"}},
    // No top bars, no slab: M^l = 0, M^r = 400 × 600 × 760 / 0.75 = 243.2 kN·m,
    // Vb = 53.4 kN below Vc = 0.42 × 1.43 × 400 × 760 / 0.85 = 214.8 kN.
    {"115-detailing",
     "set 1086 400\nset 1089 800\nset 1057 0\nset 1015 0\nset 1119 0\npick 1035 3\npick 1036 4\n"
     "set 1017 600\nset 1059 8000\nset 1019 20\n",
     {"1025: 剪力Vb=53.4满足截面限制条件！Vsize=1022.9kN", "1026: V＜Vc=0.42Ft×b×h0/0.85=214.8kN,按构造配箍",
      " MbuaL=Fyk×A^a_s(h0-a\"s)/γRE=      0.0kN·m"}},
    // C80 (βc 0.80, α1 0.94), a' > a, slab on one side (6 t = 600 mm) with 6.5@150 and
    // 10@200: 132.8 and 235.5 mm²; ln/h = 2.4 for a frame beam: 0.15 and 0.42; five
    // legs of 8 mm at b = 900, s capped at 100 gives 0.279% < 0.28 × 2.22 / 210 = 0.296%,
    // so s = 251.5 / (900 × 0.00296) = 94 mm.
    {"115-one-side-slab-c80",
     "set 1086 900\nset 1089 500\nset 1057 60\npick 1035 13\npick 1036 4\npick 1037 1\npick 1039 2\n"
     "pick 1040 2\npick 1052 4\npick 1054 7\npick 1070 12\nset 1119 100\ncheck 1060 1\npick 1053 2\n"
     "set 1017 1500\nset 1015 1500\nset 1059 1200\nset 1019 50\n",
     {"1025: 剪力Vb=690.7满足截面限制条件！Vsize=2006.8kN", "1026: V＞Vc=434.4kN;箍筋φ 8;肢数=5;s=94.;ρsv=0.296%",
      " 楼板内上、下钢筋直径=6.5,10; 间距=150,200", "  132.8,  235.5", " ρsv ＜ ρsvmin, 以下减小箍筋间距。",
      " h0=  460.0; h0\"=  440.0 mm"}},
};

void golden_run(const GoldenCase& c) {
  const std::string script = "menu 40095\n" + c.fields + "button 1113\nprint 1025\nprint 1026\nprint 1028\n";
  expect_golden_run(run_program(script), "beams", c, kFiles);
}

ZOQ_GOLDEN_CASES(EndShear, "beams", kCases, golden_run);

// The fields of a read-back case are typed after a valid base: As 1000, VGb 50, no top
// bars and a' 0.
const ReadBackCase kInputCases[] = {
    {"zero span", "set 1059 0\n", {"message: 错误！: 深受弯构件跨度不能是 0 ！"}, false},
    {"span too wide for the file", "set 1059 12345678\n", {"message: 错误！: 输入的净跨不能大于允许值 9999999 mm！"}, false},
    {"no bottom bars", "set 1017 0\n", {"message: 严重错误!: 输入的纵筋截面积值应大于零！"}, false},
    {"bottom bars too wide for the file", "set 1017 1000000\n", {"message: 严重错误!: 输入的纵筋截面积值太大！"}, false},
    {"blank top bars", "set 1015\n", {"message: 严重错误!: 输入的纵筋截面积值不能小于零！"}, false},
    {"zero gravity shear", "set 1019 0\n", {"message: 严重错误!: 输入的剪力设计值应大于零！"}, false},
    {"gravity shear not a number", "set 1019 nan\n", {"message: 严重错误!: 输入的剪力设计值应大于零！"}, false},
    {"gravity shear too wide for the file", "set 1019 100000\n", {"message: 严重错误!: 输入的剪力设计值太大！"}, false},
    {"narrow and low", "set 1086 40\nset 1089 40\nset 1042 20\n",
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"b too wide for the file", "set 1086 100000\n", {"message: 错误！: 输入的 b 不能大于允许值 99999 mm！"}, false},
    {"C20 only informs", "pick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"C20 with grade 500 everywhere", "pick 1035 1\npick 1036 5\npick 1037 5\npick 1039 5\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！",
      "message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！", "message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！",
      "message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！"},
     false},
    {"500 bars in C25", "pick 1036 5\n", {"message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！"}, false},
    {"600 bars in C30 pass", "pick 1035 3\npick 1036 6\n", {}, true},
    {"a of zero", "set 1042 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", "set 1042\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a equal to h", "set 1042 500\n", {"message: 错误！: h必须大于 a ！"}, false},
    {"a above h", "set 1042 600\n", {"message: 错误！: h不能小于 a ！"}, false},
    {"top bars with a' of zero", "set 1015 500\n", {"message: 错误！: A's＞0，a's不能等于0！"}, false},
    {"a' without top bars", "set 1057 40\n", {"message: 错误！: A's=0.0，a'应填 0 ！"}, false},
    {"blank a' with top bars", "set 1015 500\nset 1057\n", {"message: 错误！: A's＞0，a's不能小于0！"}, false},
    {"bar layers meeting", "set 1015 500\nset 1042 250\nset 1057 250\n", {"message: 错误！: h必须大于 a+a' ！"}, false},
    // a + a' is added without overflow: the largest a' is refused, not undefined.
    {"a' of 2147483647", "set 1015 500\nset 1057 2147483647\n", {"message: 错误！: h必须大于 a+a' ！"}, false},
    {"blank slab thickness", "set 1119\n", {"message: 错误！: 输入的板厚不能小于 0 ！"}, false},
    {"slab too thick for the file", "set 1119 100000\n", {"message: 错误！: 输入的板厚不能大于允许值 99999 mm！"}, false},
};

TEST(EndShearInput, ChecksOfTheReadBack) {
  for_each_case(kInputCases, [](const ReadBackCase& c) {
    const ProgramRun run =
        run_in_process("menu 40095\nset 1017 1000\nset 1019 50\nset 1057 0\n" + c.fields + "button 1113\nprint 1025\n");
    expect_read_back(run, c, kFiles.input);
    EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
  });
}

TEST(EndShearDialog, DefaultsAndThePreviewAfterAChange) {
  ProgramRun run = run_program(
      "menu 40095\nprint 1086\nprint 1089\nprint 1042\nprint 1057\nprint 1059\nprint 1119\nprint 1035\nprint 1036\n"
      "print 1037\nprint 1039\nprint 1040\nprint 1052\nprint 1054\nprint 1070\nprint 1053\nprint 1060\nprint 1103\n"
      "print draw 1003\nset 1086 300\nprint 1025\nprint draw 1003\n");
  EXPECT_NE(run.transcript.find("1086: 200\n> print 1089\n1089: 500\n> print 1042\n1042: 40\n> print 1057\n1057: 40\n"
                                "> print 1059\n1059: 4000\n> print 1119\n1119: 120\n> print 1035\n1035: C25\n"
                                "> print 1036\n1036: 300\n> print 1037\n1037: 300\n> print 1039\n1039: 300\n"
                                "> print 1040\n1040:   6\n> print 1052\n1052:   6\n> print 1054\n1054: 100\n"
                                "> print 1070\n1070: 110\n> print 1053\n1053:   一级\n> print 1060\n1060: 0\n"
                                "> print 1103\n1103: 0\n> print draw 1003\ndraw 1003: 0 items"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1025: 等待计算。。。"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("rectangle 350.00 250.00 650.00 750.00"), std::string::npos) << run.transcript;
}

TEST(EndShearDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(
      "menu 40095\nprint title\nprint size\nset 1017 1000\nset 1019 50\nset 1057 0\nbutton 1113\nbutton 1124\n"
      "print 1124\nprint size\nbutton 1105\nmenu 40096\nprint window\nclose child\n");
  EXPECT_NE(run.transcript.find("title: ZOQ-115实配纵筋梁斜截面受剪承载力计算\n> print size\nsize: 188"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("1124: 关闭简报\n> print size\nsize: 310"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：实配纵筋梁斜截面.out\n> print window\n"
                                "window: 查看详细结果：实配纵筋梁斜截面.out\n|  b=   200.; h=   500.;"),
            std::string::npos)
      << run.transcript;
}

// The dialog routine on its own, with dialog 117 loaded, across a restart of the
// program: a fresh kit and fresh variables.
class EndShearFill : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog117());
    WDialogLoad(117);
  }
  static void write_file(const std::vector<std::string>& lines) {
    Unit& f = unit(5);
    ASSERT_TRUE(f.open_write("D:\\ZOQPROJ\\zoq-0115.TXT"));
    for (const std::string& l : lines) f << l << endl;
    f.close();
  }
  static int checked(int field) {
    int state = -1;
    WDialogGetCheckBox(field, state);
    return state;
  }
  WorkingPath path{"D:\\ZOQPROJ\\"};
};

TEST_F(EndShearFill, AnOlderFileWithoutTheCouplingFlagReadsAsAFrameBeam) {
  write_file({"  300,  800,   40,   40,   30,  400,  300,  300,    7,    8,  125,  200,  100,    2,    1",
              "   942.0,   942.0,   1800,   50.00", " 这是ZOQ-BMV9屏幕交互输入形成的输入数据文件",
              " IB,IH,IA,IAB,ICS,ISS,JSS,JSP,IPU,IPD,JSU,JSD,IHF,NH,JIZONG", " AS,ASB,LJL,VB"});
  Bmv9Vars v;
  v.LL = 1;
  int ierr = -1;
  GPDLGBMV9(1, 11, path, 115, v, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v.LL, 0);
  EXPECT_EQ(checked(1103), 0);
  EXPECT_EQ(checked(1060), 1);
  EXPECT_EQ(v.IHF, 100);
  EXPECT_FLOAT_EQ(v.AS, 942.0f);
  EXPECT_EQ(v.LJL, 1800);
  int pos = 0;
  WDialogGetMenu(1054, pos);
  EXPECT_EQ(pos, 4);  // 125 mm
  WDialogGetMenu(1040, pos);
  EXPECT_EQ(pos, 2);  // 6.5 mm
  WDialogGetMenu(1053, pos);
  EXPECT_EQ(pos, 2);
  EXPECT_FALSE(kit().display_list(117, 1003).empty());
}

TEST_F(EndShearFill, TheCouplingFlagIsKeptInTheFileAcrossARestart) {
  Bmv9Vars first;
  int ierr = -1;
  GPDLGBMV9(1, 11, path, 115, first, ierr);
  EXPECT_EQ(checked(1103), 0);
  WDialogPutReal(1017, 1000.0);
  WDialogPutReal(1019, 50.0);
  WDialogPutInteger(1057, 0);
  WDialogPutCheckBox(1103, 1);
  GPDLGBMV9(0, 11, path, 115, first, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(first.LL, 1);
  std::vector<std::string> lines = read_lines(*host_path("D:\\ZOQPROJ\\zoq-0115.TXT"));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "  200,  500,   40,    0,   25,  300,  300,  300,    6,    6,  100,  110,  120,    1,    0,    1");
  EXPECT_EQ(lines[1], "  1000.0,     0.0,   4000,   50.00");

  // The program starts again: the dialog comes back with the box checked.
  install_kit(std::make_unique<Kit>(std::make_unique<HeadlessFrontend>(), std::make_unique<FixedClock>(kTestDate)));
  kit().add_dialog_resource(dialog117());
  WDialogLoad(117);
  Bmv9Vars again;
  GPDLGBMV9(1, 11, path, 115, again, ierr);
  EXPECT_EQ(again.LL, 1);
  EXPECT_EQ(checked(1103), 1);
}

TEST_F(EndShearFill, AnInputDataFileThatCannotBeWrittenIsAnInputError) {
  Bmv9Vars v;
  int ierr = -1;
  GPDLGBMV9(1, 11, path, 115, v, ierr);
  WDialogPutReal(1017, 1000.0);
  WDialogPutReal(1019, 50.0);
  WDialogPutInteger(1057, 0);
  block_data_file(path);
  GPDLGBMV9(0, 11, path, 115, v, ierr);
  EXPECT_EQ(ierr, 1);
  ASSERT_EQ(kit().message_log().size(), 1u);
  EXPECT_EQ(kit().message_log()[0].second, "无法打开文件 D:\\ZOQPROJ\\zoq-0115.TXT ！");
}

// The calculation on its own, for the cases that need no dialog.
class EndShearCalculation : public CalculationFixture {
 protected:
  // A beam that needs stirrups by calculation: b × 800, C30, no slab, no top bars.
  static Bmv9Vars beam(int grade, int b) {
    Bmv9Vars v;
    v.IB = b;
    v.IH = 800;
    v.IA = 40;
    v.IAB = 0;
    v.ICS = 30;
    v.ISS = 400;
    v.JSS = 300;
    v.JSP = 300;
    v.IPU = 8;
    v.IPD = 8;
    v.JSU = 200;
    v.JSD = 200;
    v.IHF = 0;
    v.NH = grade;
    v.AS = 3000.0f;
    v.LJL = 4000;
    v.VB = 200.0f;
    return v;
  }
  static bool has(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(EndShearCalculation, StirrupLegsByWidthLeaveNoGapBetweenTheBands) {
  struct Band {
    int grade, b, legs;
  };
  // A width on the border of two bands takes the band with more legs.
  const Band bands[] = {{1, 251, 2}, {1, 252, 3}, {1, 450, 3}, {1, 451, 4}, {1, 650, 4}, {1, 651, 5},
                        {2, 301, 2}, {2, 302, 3}, {2, 550, 3}, {2, 551, 4}, {2, 800, 4}, {2, 801, 5}};
  for (const Band& band : bands) {
    SCOPED_TRACE(testing::Message() << "grade " << band.grade << ", b = " << band.b);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
    int flag = -1;
    ZOQBMV9(beam(band.grade, band.b), flag);
    EXPECT_EQ(flag, 0);
    std::string want = std::string(R"(确定箍筋肢数=)") + std::to_string(band.legs) +
                       (band.grade == 1 ? R"(,\ 直径=10mm)" : R"(,\ 直径= 8mm)");
    EXPECT_TRUE(has(book(), want)) << want;
  }
}

TEST_F(EndShearCalculation, SlabBarLinesWriteTheSmallBarAs6Point5) {
  struct Form {
    int top, bottom;
    const char* report;
    const char* book;
  };
  const Form forms[] = {
      {7, 7, " 楼板内上、下钢筋直径=6.5,6.5; 间距=200,200", R"(楼板内上、下钢筋直径=6.5,6.5mm;\ 间距=200,200mm\\[9pt])"},
      {7, 10, " 楼板内上、下钢筋直径=6.5,10; 间距=200,200", R"(楼板内上、下钢筋直径=6.5,10mm;\ 间距=200,200mm\\[9pt])"},
      {10, 7, " 楼板内上、下钢筋直径=10,6.5; 间距=200,200", R"(楼板内上、下钢筋直径=10,6.5mm;\ 间距=200,200mm\\[9pt])"},
      {6, 8, " 楼板内上、下钢筋直径= 6, 8; 间距=200,200", R"(楼板内上、下钢筋直径= 6, 8mm;\ 间距=200,200mm\\[9pt])"},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.report);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
    Bmv9Vars v = beam(1, 300);
    v.IHF = 100;
    v.IPU = f.top;
    v.IPD = f.bottom;
    int flag = -1;
    ZOQBMV9(v, flag);
    EXPECT_TRUE(has(report(), f.report));
    EXPECT_TRUE(has(book(), f.book));
  }
}

TEST_F(EndShearCalculation, ASpanRatioOfExactly2Point5IsAShortBeam) {
  // ln / h = 2000 / 800: the limit takes 0.15, and a coupling beam 0.38 for Vc.
  Bmv9Vars v = beam(1, 300);
  v.LJL = 2000;
  v.LL = 1;
  v.AS = 1000.0f;
  v.VB = 50.0f;
  int flag = -1;
  ZOQBMV9(v, flag);
  std::vector<std::string> lines = book();
  EXPECT_TRUE(has(lines, R"(\leq 2.5$\\[9pt])"));
  EXPECT_TRUE(has(lines, R"($[V]=\frac{0.15\beta_cf_cbh_0})"));
  EXPECT_TRUE(has(lines, R"(混凝土承担的剪力$V_c=0.38f_tbh_0=0.38\times1.43\times 300\times 760)"));
}

}  // namespace
}  // namespace zoq::test

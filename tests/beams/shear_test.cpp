// Modules 109, 110 and 111 from the menu item to their files, as a user goes: dialog
// 106, the calculate button, the result lines, the brief report, the book and the
// input data file, each compared with its golden file. Then the checks of the
// read-back, the fill mode, the section-limit coefficient and a calculation called
// with values the dialog would refuse.
#include <gtest/gtest.h>

#include "beams/defvscale.h"
#include "beams/shear.h"
#include "book/book_fixture.h"
#include "kit/kit.h"
#include "support/module_test.h"
#include "text/gbk.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test {
namespace {

constexpr int kDesign = 40033;     // 109
constexpr int kCheck = 40101;      // 110
constexpr int kComposite = 40209;  // 111

ModuleFiles files_of(int menu) {
  if (menu == kDesign) return {"矩形梁斜截面设计.OUT", "zoq0109.tex", "zoq-0109.TXT"};
  if (menu == kCheck) return {"矩形梁斜截面复核.OUT", "zoq0110.tex", "zoq-0110.TXT"};
  return {"叠合梁叠合面受剪.OUT", "zoq0111.tex", "zoq-0111.TXT"};
}

// List positions: concrete C20 1, C25 2, C30 3; steel 235 1, 300 2, 335 3, 400 4,
// 500 5; stirrups 6 mm 1, 6.5 mm 2, 8 mm 3, 10 mm 4, 12 mm 5; bent bars 20 mm 5;
// angle 45° 1, 60° 2.
#define BEAM_200_500 "set 1119 200\nset 1090 500\nset 1057 40\npick 1035 2\npick 1036 2\npick 1054 3\nset 1059 2\n"
#define BEAM_250_600 "set 1119 250\nset 1090 600\nset 1057 40\npick 1035 3\npick 1036 2\npick 1054 3\nset 1059 2\n"
#define BENT_2_20 "pick 1037 2\npick 1070 5\nset 1086 2\npick 1076 1\n"

const GoldenCase kCases[] = {
    {"109-c25-v150", kDesign, BEAM_200_500 "set 1015 150\n",
     {"1025: 剪力满足截面限制条件！Vsize=273.7kN; V＞Vc=81.8kN", "1026: V＞Vc=81.8kN;Asv/s=0.549;s= 183.mm",
      " Vc=0.7Ft×b×h0=0.7×1.27× 200× 460=  81.79kN", "(270.× 460)= 0.549mm^2/mm"}},
    {"109-concentrated-300", kDesign, BEAM_200_500 "check 1060 1\nset 1042 300\nset 1015 150\n",
     {" λ=a/h0=   300./ 460=  0.65", " λ=   1.50; Vc=   81.8 kN; Vb=    0.0kN",
      "1026: V＞Vc=81.8kN;Asv/s=0.549;s= 183.mm"}},
    {"109-bent-bars", kDesign, BEAM_200_500 BENT_2_20 "set 1015 200\n",
     {" Vb=   96.0kN", " 2根弯起筋; 直径=20mm; Asb=    628.3mm^2; 弯起筋Fyv=  270.MPa; 弯起角度=45°",
      "-  95.95)×10^3/(270.× 460)= 0.179mm^2/mm", "1026: 算出Asv/s=0.179mm^2/mm; 按构造配箍, 箍筋间距=200. mm",
      " 按以上配ρsv=0.251%"}},
    {"109-minimum-ratio-spacing", kDesign,
     "set 1119 300\nset 1090 600\nset 1057 40\npick 1035 3\npick 1036 2\npick 1054 1\nset 1059 2\nset 1015 200\n",
     {"1026: V＞Vc=168.2kN;Asv/s=0.211; s(据ρsv,min)=  148.mm"}},
    {"109-spacing-at-minimum-ratio", kDesign,
     "set 1119 500\nset 1090 540\nset 1057 40\npick 1035 2\npick 1036 2\npick 1054 3\nset 1059 2\nset 1015 298.45\n",
     {"1026: V＞Vc=222.3kN;Asv/s=0.564;s= 178.mm", " 按以上配ρsv=0.113%,ρsvmin=0.113%"}},
    {"109-section-too-small", kDesign,
     "set 1119 200\nset 1090 400\nset 1057 40\npick 1035 2\npick 1036 2\npick 1054 3\nset 1059 2\nset 1015 300\n",
     {"1025: 剪力不满足截面限制条件！[V]=    214.2kN", "剪力不满足截面限制条件！[V]=0.25βc×Fc×b×h0=    214.2kN"}},
    {"109-detailing", kDesign, BEAM_200_500 "set 1015 60\n",
     {"1025: 剪力满足截面限制条件！Vsize=273.7kN; V≤Vc=81.8kN", "1026: V≤Vc,按构造配箍[箍筋最小直径= 6mm;最大间距=300.mm]"}},
    {"109-seismic", kDesign, BEAM_200_500 "check 1103 1\ncheck 1069 1\nset 1015 150\n",
     {" hw/b=   2.30; [V]=    257.6kN", " Vc=0.42Ft×b×h0=0.42×1.27× 200× 460=  49.07kN",
      "1026: V＞Vc=49.1kN;Asv/s=0.631;s= 159.mm"}},
    {"109-seismic-light-shear", kDesign,
     "set 1119 200\nset 1090 500\nset 1057 40\npick 1035 2\npick 1036 1\npick 1054 1\nset 1059 2\ncheck 1103 1\n"
     "set 1015 80\n",
     {" hw/b=   2.30; [V]=    193.2kN", "(0.85×  80.00-  49.07)×10^3/(210.× 460)= 0.196mm^2/mm",
      "1026: V＞Vc=49.1kN;Asv/s=0.196; s(据ρsv,min)=  195.mm"}},
    {"109-no-legs", kDesign, BEAM_200_500 "set 1059 0\nset 1015 150\n",
     {"message: 提醒！: 箍筋肢数确实是 0 （无箍筋）吗？",
      " V＞Vc=   81.8kN; Asv/s=  0.549mm^2/mm; 需按计算配箍，箍筋肢数不能是 0 ！",
      "1026: Asv/s=0.549mm^2/mm; 需按计算配箍，箍筋肢数不能是 0 ！"}},

    {"110-s200", kCheck, BEAM_200_500 "set 1015 200\n",
     {"1025: 截面限制条件[V]=273.7kN, Vcs=144.3kN", "1026:  Vu取Vcs和[V]较小值,Vu=144.26kN",
      " 配箍率ρsv=  0.252%；规定的最小配箍率ρsv,min=  0.113%"}},
    {"110-s500", kCheck, BEAM_200_500 "set 1015 500\n",
     {"1025: 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！", "1026: 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！",
      " 配箍率ρsv=  0.101%；规定的最小配箍率ρsv,min=  0.113%"}},
    {"110-no-web-bars", kCheck,
     "set 1119 200\nset 1090 1040\nset 1057 40\npick 1035 2\npick 1036 2\npick 1054 3\nset 1059 0\nset 1015 200\n",
     {"message: 提醒！: 箍筋肢数确实是 0 （无箍筋）吗？", "1025: 截面限制条件[V]=535.5kN, Vu=168.2kN",
      "1026:  Vu取Vcs和[V]较小值,Vu=168.15kN"}},
    {"110-very-deep-no-web-bars", kCheck,
     "set 1119 300\nset 1090 2540\nset 1057 40\npick 1035 2\npick 1036 2\npick 1054 3\nset 1059 0\nset 1015 200\n",
     {"1025: 截面限制条件[V]=1785.0kN, Vu=530.2kN"}},
    {"110-concentrated-bent-bars", kCheck, BEAM_200_500 BENT_2_20 "check 1060 1\nset 1042 1500\nset 1015 200\n",
     {" λ=   3.26; Vc=   51.1kN", "1025: 截面限制条件[V]=273.7kN, Vcs=209.5kN", "1026:  Vu取Vcs和[V]较小值,Vu=209.54kN"}},
    {"110-seismic", kCheck, BEAM_200_500 "check 1103 1\nset 1015 200\n",
     {" 跨高比≤2.5; [V]=0.15βc×Fc×b×h0=0.15×1.00×11.9× 200× 460=   193.20kN", "1025: 截面限制条件[V]=193.2kN, Vcs=131.2kN",
      "1026:  Vu取Vcs和[V]较小值,Vu=131.23kN"}},
    {"110-capacity-at-limit", kCheck,
     "set 1119 200\nset 1090 300\nset 1057 40\npick 1035 2\npick 1036 2\npick 1054 5\nset 1059 4\nset 1015 100\n",
     {"1025: 截面限制条件[V]=154.7kN, Vcs=363.8kN", "1026:  Vu取Vcs和[V]较小值,Vu=154.70kN"}},

    {"111-s200", kComposite, BEAM_250_600 "set 1015 200\n",
     {"1025: Vu取截面限制条件和受剪承载力二者较小值=  304.89kN", "1026: ρsv=0.201%≥ρsv,min=0.24Ft/Fyv=0.127%",
      " h0=  560.; hw/b=   2.24; [V]=    500.5kN"}},
    {"111-s400", kComposite, BEAM_250_600 "set 1015 400\n",
     {"1025: Vu取截面限制条件和受剪承载力二者较小值=  272.56kN",
      "1026: ρsv=0.101%＜ρsv,min=0.24Ft/Fyv=0.127%不满足要求", " ρsv=0.101%＜ρsv,min=0.24Ft/Fyv=0.127%不满足要求"}},
    {"111-capacity-at-limit", kComposite,
     "set 1119 150\nset 1090 1000\nset 1057 40\npick 1035 2\npick 1036 2\npick 1054 4\nset 1059 4\nset 1015 100\n",
     {"1025: Vu取截面限制条件和受剪承载力二者较小值=  342.72kN"}},
};

void golden_run(const GoldenCase& c) {
  const std::string script = "menu " + std::to_string(c.menu) + "\n" + c.fields +
                             "button 1104\nprint 1025\nprint 1026\nprint 1028\n";
  expect_golden_run(run_program(script), "beams", c, files_of(c.menu));
}

ZOQ_GOLDEN_CASES(Shear, "beams", kCases, golden_run);

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"zero shear", kDesign, "set 1015 0\n", {"message: 严重错误!: 输入的剪力设计值应大于零！"}, false},
    {"zero spacing in the check is explained", kCheck, "set 1015 0\n", {"message: 严重错误!: 输入的箍筋间距应大于零！"}, false},
    {"zero spacing at the interface", kComposite, "set 1015 0\n", {"message: 严重错误!: 输入的剪力设计值应大于零！"}, false},
    {"shear too wide for the file", kDesign, "set 1015 1234567890\n", {"message: 严重错误!: 输入的剪力设计值太大！"}, false},
    {"spacing too wide for the file", kCheck, "set 1015 1234567890\n", {"message: 严重错误!: 输入的箍筋间距太大！"}, false},
    {"narrow and low", kDesign, "set 1015 150\nset 1119 40\nset 1090 40\nset 1057 20\n",
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"b too wide for the file", kDesign, "set 1015 150\nset 1119 123456\n",
     {"message: 错误！: 输入的 b 不能大于允许值 99999 mm！"}, false},
    {"C20 only informs", kDesign, "set 1015 150\npick 1035 1\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"span box without seismic design", kDesign, "set 1015 150\ncheck 1069 1\n",
     {"message: 提示！: 跨高比选项只对抗震设计起作用！"}, false},
    {"a of zero", kDesign, "set 1015 150\nset 1057 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", kDesign, "set 1015 150\nset 1057\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a equal to h", kDesign, "set 1015 150\nset 1057 500\n", {"message: 错误！: h必须大于 a ！"}, false},
    {"a above h", kDesign, "set 1015 150\nset 1057 600\n", {"message: 错误！: h不能小于 a ！"}, false},
    {"no legs only asks", kCheck, "set 1015 150\nset 1059 0\n", {"message: 提醒！: 箍筋肢数确实是 0 （无箍筋）吗？"}, true},
    {"no legs in seismic design", kDesign, "set 1015 150\ncheck 1103 1\nset 1059 0\n",
     {"message: 错误: 抗震设计时，箍筋肢数不能是 0 ！"}, false},
    {"blank legs", kCheck, "set 1015 150\nset 1059\n", {"message: 错误！: 箍筋肢数不能小于 0 ！"}, false},
    {"bent bars and a concentrated load in seismic design", kDesign,
     "set 1015 150\ncheck 1103 1\nset 1086 2\ncheck 1060 1\n",
     {"message: 错误！: 抗震设计，不能使用弯起筋！", "message: 错误！: 抗震设计，不能再设置集中荷载！"}, false},
    {"blank bent-bar count", kCheck, "set 1015 150\nset 1086\n", {"message: 错误！: 弯起筋根数不能小于 0 ！"}, false},
    {"blank load distance", kDesign, "set 1015 150\nset 1042\n", {"message: 错误！: 集中力距离支座不能小于 0 ！"}, false},
    {"deep beam with 6.5 mm stirrups", kDesign, "set 1015 150\nset 1090 850\npick 1054 2\n",
     {"message: 错误！: 梁截面高大于800 mm，箍筋直径不得小于 8 mm！"}, false},
    {"500 stirrups and bent bars in C25", kDesign, "set 1015 150\npick 1036 5\npick 1037 5\n",
     {"message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！", "message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！"},
     false},
    {"t above h", kCheck, "set 1015 150\nset 1089 600\n", {"message: 错误！: t不得大于h！"}, false},
    {"blank t", kDesign, "set 1015 150\nset 1089\n", {"message: 错误！: t不得小于 0 ！"}, false},
};

TEST(ShearInput, ChecksOfTheReadBack) {
  for_each_case(kInputCases, [](const ReadBackCase& c) {
    const ProgramRun run =
        run_in_process("menu " + std::to_string(c.menu) + "\n" + c.fields + "button 1104\nprint 1025\n");
    expect_read_back(run, c, files_of(c.menu).input);
    // No summary box in this dialog.
    EXPECT_EQ(run.transcript.find("请改正错误后"), std::string::npos) << run.transcript;
  });
}

// ------------------------------------------------------------------ the dialog

TEST(ShearDialog, DefaultsAndThePreviewAfterAFieldChange) {
  ProgramRun run = run_program(
      "menu 40033\nprint 1119\nprint 1090\nprint 1035\nprint 1036\nprint 1037\nprint 1054\nprint 1070\nprint 1076\n"
      "print 1015\nprint 1042\nprint 1089\nprint 1057\nprint 1059\nprint 1086\nprint 1060\nprint 1103\nprint 1069\n"
      "print draw 1003\nset 1119 300\nprint draw 1003\n");
  EXPECT_NE(run.transcript.find("1119: 250\n> print 1090\n1090: 500\n> print 1035\n1035: C25\n> print 1036\n1036: 300\n"
                                "> print 1037\n1037: 400\n> print 1054\n1054:   6\n> print 1070\n1070:  36\n"
                                "> print 1076\n1076:  45\n> print 1015\n1015: 0.00\n> print 1042\n1042: 0\n"
                                "> print 1089\n1089: 0\n> print 1057\n1057: 40\n> print 1059\n1059: 2\n"
                                "> print 1086\n1086: 0\n> print 1060\n1060: 0\n> print 1103\n1103: 0\n"
                                "> print 1069\n1069: 0\n> print draw 1003\ndraw 1003: 0 items"),
            std::string::npos)
      << run.transcript;
  // The 300 × 500 rectangle at one unit per millimetre, centred.
  EXPECT_NE(run.transcript.find("rectangle 350.00 250.00 650.00 750.00"), std::string::npos) << run.transcript;
}

TEST(ShearDialog, TheValuesOfTheLastCalculationComeBack) {
  ProgramRun run = run_program("menu 40033\n" BEAM_200_500 BENT_2_20
                               "check 1060 1\nset 1042 300\nset 1089 80\nset 1015 150\nbutton 1104\nbutton 1105\n"
                               "menu 40033\nprint 1119\nprint 1089\nprint 1037\nprint 1070\nprint 1086\nprint 1076\n"
                               "print 1060\nprint 1042\nprint 1059\nprint 1015\n");
  size_t reopened = run.transcript.rfind("> menu 40033");
  ASSERT_NE(reopened, std::string::npos);
  EXPECT_NE(run.transcript.find("1119: 200\n> print 1089\n1089: 80\n> print 1037\n1037: 300\n> print 1070\n1070:  20\n"
                                "> print 1086\n1086: 2\n> print 1076\n1076:  45\n> print 1060\n1060: 1\n"
                                "> print 1042\n1042: 300\n> print 1059\n1059: 2\n> print 1015\n1015: 150.00",
                                reopened),
            std::string::npos)
      << run.transcript;
}

TEST(ShearDialog, EachModuleFromTheMenuThroughCalculateToTheViewItem) {
  struct Item {
    int menu, view;
    const char* title;
    const char* window;
  };
  const Item items[] = {
      {kDesign, 40034, "ZOQ-109矩形梁斜截面设计", "window: 查看详细结果：矩形梁斜截面设计.out\n|  b= 250; h= 500;"},
      {kCheck, 40102, "ZOQ-110梁斜截面承载力复核", "window: 查看详细结果：矩形梁斜截面复核.out\n|  b= 250; h= 500;"},
      {kComposite, 40210, "ZOQ-111叠合梁叠合面受剪承载力复核", "window: 查看详细结果：叠合梁叠合面受剪.out\n|  b=   250.;"},
  };
  for (const Item& it : items) {
    SCOPED_TRACE(it.title);
    ProgramRun run = run_program("menu " + std::to_string(it.menu) +
                                 "\nprint title\nset 1015 150\nbutton 1104\nbutton 1124\nprint 1124\nprint size\n"
                                 "button 1105\nmenu " +
                                 std::to_string(it.view) + "\nprint window\nclose child\n");
    EXPECT_NE(run.transcript.find(std::string("title: ") + it.title), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("1124: 关闭简报\n> print size\nsize: 300"), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find(it.window), std::string::npos) << run.transcript;
  }
}

TEST(ShearDialog, TheCheckAndTheInterfaceRelabelAndHide) {
  ProgramRun run = run_program(
      "menu 40101\nprint size\nprint 1020\nprint state 1089\nbutton 1105\n"
      "menu 40209\nprint 1020\nprint 1022\nprint 1016\nprint 1032\nprint 1038\nprint 1109\n"
      "print state 1060\nprint state 1103\nprint state 1069\nprint state 1042\nprint state 1037\nprint state 1063\n"
      "print state 1070\nprint state 1076\nprint state 1086\nprint state 1089\nprint state 1059\nprint state 1054\n"
      "print 1004\nprint 1023\n");
  EXPECT_NE(run.transcript.find("size: 145\n> print 1020\n1020: 箍S/mm(输入)\n> print state 1089\nstate 1089: 1"),
            std::string::npos)
      << run.transcript;
  size_t composite = run.transcript.find("> menu 40209");
  ASSERT_NE(composite, std::string::npos);
  EXPECT_NE(run.transcript.find("1020: 箍S/mm(输入)\n> print 1022\n1022: \n> print 1016\n1016: \n> print 1032\n1032: \n"
                                "> print 1038\n1038: \n> print 1109\n1109: \n",
                                composite),
            std::string::npos)
      << run.transcript;
  for (int id : {1060, 1103, 1069, 1042, 1037, 1063, 1070, 1076, 1086, 1089}) {
    EXPECT_NE(run.transcript.find("state " + std::to_string(id) + ": 3", composite), std::string::npos) << id;
  }
  for (int id : {1059, 1054}) {
    EXPECT_NE(run.transcript.find("state " + std::to_string(id) + ": 1", composite), std::string::npos) << id;
  }
  // The labels of the template stay.
  EXPECT_NE(run.transcript.find("1004: 弯起筋\n> print 1023\n1023: 弯起筋(输入)", composite), std::string::npos);
}

// The fill mode from input data files that the program did not write itself.
class ShearFill : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog106());
    WDialogLoad(106);
  }

  // Writes the input data file of module 109 and fills the dialog from it.
  int fill(const std::string& content) {
    write_bytes(*host_path("D:\\ZOQPROJ\\zoq-0109.TXT"), content);
    WorkingPath path("D:\\ZOQPROJ\\");
    int ierr = -1;
    GPDLGBMV(1, 11, path, 109, vars, legs, ierr);
    return ierr;
  }

  const FieldValue& field(int id) { return kit().current_dialog()->fields.at(id); }

  BmvVars vars;
  int legs = 0;
};

TEST_F(ShearFill, AFirstLineOnlyGivesTheBentBarDefaults) {
  EXPECT_EQ(fill("  200,  500,    0,   25,  300, 40,  8,  2,  0,  0,  0,     0,      150.00\r\n"), 0);
  EXPECT_EQ(vars.MSS, 400);
  EXPECT_EQ(vars.MDG, 20);
  EXPECT_EQ(vars.MZS, 0);
  EXPECT_EQ(vars.MAG, 45);
  EXPECT_EQ(field(1037).selected, 4);
  EXPECT_EQ(field(1070).selected, 5);
  EXPECT_EQ(field(1086).text, "0");
  EXPECT_EQ(field(1076).selected, 1);
  EXPECT_EQ(field(1015).text, "150.00");
  EXPECT_EQ(legs, 2);
  // The preview is drawn from the file.
  EXPECT_FALSE(kit().display_list(106, 1003).empty());
}

TEST_F(ShearFill, TheAngleListTakesOnly45And60) {
  struct AngleCase {
    int stored;
    int selected;  // -999: the list stays empty
  };
  for (AngleCase c : {AngleCase{30, 1}, AngleCase{45, 1}, AngleCase{50, -999}, AngleCase{60, 2}, AngleCase{75, -999}}) {
    SCOPED_TRACE(c.stored);
    WDialogUnload();
    WDialogLoad(106);
    fill("  200,  500,    0,   25,  300, 40,  8,  2,  0,  0,  0,     0,      150.00\r\n  400,   20,    0,   " +
         std::to_string(c.stored) + "\r\n");
    EXPECT_EQ(field(1076).selected, c.selected);
    EXPECT_EQ(field(1076).items.empty(), c.selected == -999);
    // Reading an empty list back leaves the angle as it is.
    int angle = c.stored;
    GTCOMBAG(1076, kBentAngleList, angle);
    EXPECT_EQ(angle, c.selected == -999 ? c.stored : (c.selected == 1 ? 45 : 60));
  }
}

TEST_F(ShearFill, AStoredDeepBeamWithThinStirrupsIsReportedAgain) {
  EXPECT_EQ(fill("  200,  850,    0,   25,  300, 40,  7,  2,  0,  0,  0,     0,      150.00\r\n"
                 "  400,   20,    0,   45\r\n"),
            1);
  ASSERT_EQ(kit().message_log().size(), 1u);
  EXPECT_EQ(kit().message_log()[0].second, "梁截面高大于800 mm，箍筋直径不得小于 8 mm！");
  // The values still reach the dialog.
  EXPECT_EQ(field(1090).text, "850");
  EXPECT_EQ(field(1054).selected, 2);
}

TEST_F(ShearFill, AnUnreadableFirstLineGivesTheDefaults) {
  vars.V = 75.0f;
  EXPECT_EQ(fill("  200,  ***,    0\r\n"), 0);
  EXPECT_EQ(field(1119).text, "250");
  EXPECT_EQ(field(1070).selected, 10);
  // V as the shell holds it, and no preview.
  EXPECT_EQ(field(1015).text, "75.00");
  EXPECT_TRUE(kit().display_list(106, 1003).empty());
}

// An input data file that cannot be written (a folder stands in its place) is named
// and counted, so that values that were not saved are not calculated.
TEST_F(ShearFill, AnInputDataFileThatCannotBeWrittenIsAnInputError) {
  WorkingPath path("D:\\ZOQPROJ\\");
  int ierr = 0;
  vars.V = 150.0f;
  GPDLGBMV(1, 11, path, 110, vars, legs, ierr);
  WDialogPutReal(1015, 200.0);
  GPDLGBMV(0, 11, path, 110, vars, legs, ierr);
  ASSERT_EQ(ierr, 0);
  block_data_file(path);
  GPDLGBMV(0, 11, path, 110, vars, legs, ierr);
  EXPECT_EQ(ierr, 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-0110.TXT ！");
}

// ------------------------------------------------------------------ DEFVSCALE

class SectionLimit : public BookTest {};

TEST_F(SectionLimit, CoefficientByWebHeightOverWidth) {
  struct LimitCase {
    int b, hw;
    float beta;
    const char* line;
  };
  const LimitCase cases[] = {
      {200, 460, 0.25f, R"($h_w/b=  460/ 200= 2.30\leq4$\\[9pt])"},
      {200, 800, 0.25f, R"($h_w/b=  800/ 200= 4.00\leq4$\\[9pt])"},
      {200, 1000, 0.225f, R"($4< h_w/b= 1000/ 200= 5.00<6$\\[9pt])"},
      {200, 1200, 0.20f, R"($h_w/b= 1200/ 200= 6.00\geq6$\\[9pt])"},
      {150, 2500, 0.20f, R"($h_w/b= 2500/ 150=16.67\geq6$\\[9pt])"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.hw);
    float beta = 0.0f;
    const auto got = book([&] { beta = DEFVSCALE(c.b, c.hw); });
    EXPECT_NEAR(beta, c.beta, 1e-6f);
    EXPECT_TRUE(same_lines(joined({c.line}), joined(got)));
  }
}

// ------------------------------------------------------------------ called directly

// A calculation called with values that the dialog refuses, as another caller might.
class ShearCalculation : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(dialog106());
    WDialogLoad(106);
    unit(8).open_write(kReport);
    unit(9).open_write(kBook);
  }
  static constexpr const char* kReport = "D:\\ZOQPROJ\\report.OUT";
  static constexpr const char* kBook = "D:\\ZOQPROJ\\book.tex";
};

TEST_F(ShearCalculation, ThinStirrupsOfADeepBeamAreRaisedTo8mm) {
  BmvVars in{0, 0, 250, 850, 0, 25, 300, 40, 7, 0, 400, 20, 0, 45, 0.0f, 300.0f};
  ZOQBMV(in, 2);
  const int idg = in.IDG;
  const float v = in.V;
  EXPECT_FALSE(unit(8).is_open());
  EXPECT_FALSE(unit(9).is_open());
  EXPECT_EQ(idg, 8);
  EXPECT_FLOAT_EQ(v, 300000.0f);
  const auto report = read_lines(*host_path(kReport));
  ASSERT_GE(report.size(), 2u);
  EXPECT_EQ(report[0], " 错误！梁截面高大于800 mm,箍筋直径不得小于 8 mm！程序改设为8mm了。");
  EXPECT_EQ(report[1], " b= 250; h= 850; h0= 810; t=   0; hw= 810; 箍筋直径= 8 mm");
  const std::string book = from_gbk(read_bytes(*host_path(kBook)));
  EXPECT_NE(book.find(R"(\frac{ 2\times 50.3})"), std::string::npos) << book;
}

}  // namespace
}  // namespace zoq::test

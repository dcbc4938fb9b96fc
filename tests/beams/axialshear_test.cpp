// Module 118 from the menu item to its files, as a user goes: dialog 144, the
// calculate button, the result lines, the brief report, the book and the input data
// file, each compared with its golden file; then the checks of the read-back and the
// fill mode.
#include <gtest/gtest.h>

#include "beams/axialshear.h"
#include "kit/kit.h"
#include "support/module_test.h"
#include "text/paths.h"

namespace zoq::test {
namespace {

const ModuleFiles kFiles{"受轴力梁受剪设计.OUT", "zoq0118.tex", "zoq-0118.TXT"};

// b 250, h 600, a 40, C30, grade-300 stirrups of 8 mm, two legs.
#define BEAM_250_600 "set 1119 250\nset 1090 600\nset 1057 40\npick 1035 3\npick 1036 2\npick 1054 3\nset 1059 2\n"

const GoldenCase kCases[] = {
    {"118-tension-100", BEAM_250_600 "set 1007 100\nset 1015 150\nset 1017 200\n",
     {" λ=M/(V×h0)=      150.00/(  200.00× 0.560)=  1.34", " Vc=1.75Ft×b×h0/(λ+1)=1.75×1.43× 250× 560/(1.50+1)= 140.14kN",
      " λ=   1.50; Vc=  140.1 kN; Vn=  -20.0kN", "1025: 剪力满足截面限制条件！Vsize=500.5kN; V＞Vc=140.1kN",
      "1026: V＞Vc=140.1kN;Asv/s=0.528;s= 190.mm"}},
    {"118-tension-1200", BEAM_250_600 "set 1007 1200\nset 1015 150\nset 1017 200\n",
     {" Asv/s=V/(Fyv×h0)= 200.00×10^3/(270.× 560)= 1.323mm^2/mm", "1025: 剪力满足截面限制条件！Vsize=500.5kN\n",
      "1026: V＞Vc=140.1kN;Asv/s=1.323;s=  76.mm"}},
    {"118-compression-500", BEAM_250_600 "set 1007 -500\nset 1015 400\nset 1017 200\n",
     {" λ=M/(V×h0)=      400.00/(  200.00× 0.560)=  3.57", " λ=   3.00; Vc=   87.6 kN; Vn=  -35.0kN",
      "1026: V＞Vc=87.6kN;Asv/s=0.975;s= 103.mm"}},
    {"118-no-moment-detailing", BEAM_250_600 "set 1007 0\nset 1015 0\nset 1017 100\n",
     {" λ=M/(V×h0)=        0.00/(  100.00× 0.560)=  0.00", "1025: 剪力满足截面限制条件！Vsize=500.5kN; V≤Vc=140.1kN",
      "1026: V＞Vc=140.1;Asv/s=0.000;最小配箍率定的s=  317.mm"}},
    {"118-minimum-stirrup-term", BEAM_250_600 "set 1007 100\nset 1015 150\nset 1017 130\n",
     {" λ=M/(V×h0)=      150.00/(  130.00× 0.560)=  2.06",
      "1026: V＞Vc=114.5kN;Asv/s=0.477;s= 211.mm"}},
    {"118-section-too-small",
     "set 1119 200\nset 1090 400\nset 1057 40\npick 1035 2\npick 1036 2\npick 1054 3\nset 1059 2\nset 1007 0\n"
     "set 1015 100\nset 1017 600\n",
     {"1025: 剪力不满足截面限制条件！[V]=214.2kN", "剪力不满足截面限制条件！[V]=0.25βc×Fc×b×h0=    214.2kN"}},
    {"118-no-legs", BEAM_250_600 "set 1059 0\nset 1007 100\nset 1015 150\nset 1017 200\n",
     {"message: 提醒！: 箍筋肢数确实是 0 （无箍筋）吗？", "1026: Asv/s=0.528mm^2/mm; 需按计算配箍，箍筋肢数不能是 0 ！"}},
};

void golden_run(const GoldenCase& c) {
  const std::string script = "menu 40261\n" + c.fields + "button 1104\nprint 1025\nprint 1026\nprint 1028\n";
  expect_golden_run(run_program(script), "beams", c, kFiles);
}

ZOQ_GOLDEN_CASES(AxialShear, "beams", kCases, golden_run);

const ReadBackCase kInputCases[] = {
    {"defaults at once", "", {"message: 严重错误!: 输入的剪力设计值应大于零！"}, false},
    {"shear too wide for the file", "set 1017 1234567890\n", {"message: 严重错误!: 输入的剪力设计值太大！"}, false},
    {"compression passes", "set 1017 100\nset 1007 -300\n", {}, true},
    {"blank axial force", "set 1017 100\nset 1007\n", {"message: 错误！: 轴力N不能空白，无轴力时输入 0 ！"}, false},
    // Text that is no number would read as -999 kN of compression.
    {"axial force a lone sign", "set 1017 100\nset 1007 -\n", {"message: 错误！: 输入的轴力N不是数值！"}, false},
    {"axial force an unfinished exponent", "set 1017 100\nset 1007 1e\n", {"message: 错误！: 输入的轴力N不是数值！"}, false},
    {"axial force a point", "set 1017 100\nset 1007 .\n", {"message: 错误！: 输入的轴力N不是数值！"}, false},
    {"axial force NaN", "set 1017 100\nset 1007 nan\n", {"message: 错误！: 输入的轴力N不是数值！"}, false},
    {"axial force of -999 typed is a compression", "set 1017 100\nset 1007 -999\n", {}, true},
    {"blank moment", "set 1017 100\nset 1015\n", {"message: 错误！: 输入的弯矩设计值不能小于零！"}, false},
    {"moment too wide for the file", "set 1017 100\nset 1015 1234567890\n", {"message: 错误！: 输入的弯矩设计值太大！"},
     false},
    {"narrow and low", "set 1017 100\nset 1119 40\nset 1090 40\nset 1057 20\n",
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"h too high for the file", "set 1017 100\nset 1090 100000\n", {"message: 错误！: 输入的 h 不能大于允许值 99999 mm！"},
     false},
    {"C20 only informs", "set 1017 100\npick 1035 1\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"a of zero", "set 1017 100\nset 1057 0\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"blank a", "set 1017 100\nset 1057\n", {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a equal to h", "set 1017 100\nset 1057 500\n", {"message: 错误！: h必须大于 a ！"}, false},
    {"a above h", "set 1017 100\nset 1057 600\n", {"message: 错误！: h不能小于 a ！"}, false},
    {"no legs only asks", "set 1017 100\nset 1059 0\n", {"message: 提醒！: 箍筋肢数确实是 0 （无箍筋）吗？"}, true},
    {"blank legs", "set 1017 100\nset 1059\n", {"message: 错误！: 箍筋肢数不能小于 0 ！"}, false},
    {"deep beam with 6 mm stirrups", "set 1017 100\nset 1090 900\n",
     {"message: 错误！: 梁截面高大于800 mm，箍筋直径不得小于 8 mm！"}, false},
    {"500 stirrups in C25", "set 1017 100\npick 1036 5\n", {"message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！"},
     false},
};

TEST(AxialShearInput, ChecksOfTheReadBack) {
  for_each_case(kInputCases, [](const ReadBackCase& c) {
    const ProgramRun run = run_in_process("menu 40261\n" + c.fields + "button 1104\nprint 1025\n");
    expect_read_back(run, c, kFiles.input);
  });
}

TEST(AxialShearDialog, DefaultsAndThePreviewAfterAFieldChange) {
  ProgramRun run = run_program(
      "menu 40261\nprint title\nprint size\nprint 1119\nprint 1090\nprint 1035\nprint 1036\nprint 1054\nprint 1007\n"
      "print 1015\nprint 1017\nprint 1057\nprint 1059\nprint 1109\nprint 1110\nprint state 1089\nprint draw 1003\n"
      "set 1090 600\nprint draw 1003\n");
  EXPECT_NE(run.transcript.find("title: ZOQ-118受轴力梁受剪承载力设计\n> print size\nsize: 135\n> print 1119\n1119: 200\n"
                                "> print 1090\n1090: 500\n> print 1035\n1035: C25\n> print 1036\n1036: 300\n"
                                "> print 1054\n1054:   6\n> print 1007\n1007: 0.00\n> print 1015\n1015: 0.00\n"
                                "> print 1017\n1017: 0.00\n> print 1057\n1057: 40\n> print 1059\n1059: 2\n"
                                "> print 1109\n1109: \n> print 1110\n1110: \n> print state 1089\nstate 1089: 3\n"
                                "> print draw 1003\ndraw 1003: 0 items"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("rectangle 400.00 200.00 600.00 800.00"), std::string::npos) << run.transcript;
}

TEST(AxialShearDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(
      "menu 40261\n" BEAM_250_600
      "set 1007 100\nset 1015 150\nset 1017 200\nbutton 1104\nbutton 1124\nprint 1124\nprint size\nbutton 1105\n"
      "menu 40261\nprint 1007\nprint 1015\nprint 1017\nprint 1054\nbutton 1105\nmenu 40265\nprint window\n"
      "close child\n");
  EXPECT_NE(run.transcript.find("1124: 关闭简报\n> print size\nsize: 300"), std::string::npos) << run.transcript;
  // The values of the calculation come back from the input data file.
  EXPECT_NE(run.transcript.find("1007: 100.00\n> print 1015\n1015: 150.00\n> print 1017\n1017: 200.00\n"
                                "> print 1054\n1054:   8"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：受轴力梁受剪设计.OUT\n|  b= 250; h= 600;"), std::string::npos)
      << run.transcript;
}

// A stored t other than 0 goes into the hidden field and is replaced by 0 at the next
// read-back.
class AxialShearFill : public KitFixture {};

TEST_F(AxialShearFill, AStoredFlangeAllowanceIsDropped) {
  kit().add_dialog_resource(dialog144());
  WDialogLoad(144);
  write_bytes(*host_path("D:\\ZOQPROJ\\zoq-0118.TXT"),
              "  250,  600,   80,   30,  300,  40,   8,   2,      100.00,      150.00,      200.00\r\n");
  WorkingPath path("D:\\ZOQPROJ\\");
  BmvlVars v;
  int legs = 0;
  int ierr = -1;
  GPDLGBMVL(1, 11, path, 118, v, legs, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(kit().current_dialog()->fields.at(1089).text, "80");
  EXPECT_EQ(legs, 2);
  GPDLGBMVL(0, 11, path, 118, v, legs, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v.IT, 0);
  EXPECT_EQ(read_lines(*host_path("D:\\ZOQPROJ\\zoq-0118.TXT"))[0],
            "  250,  600,    0,   30,  300,  40,   8,   2,      100.00,      150.00,      200.00");
}

TEST_F(AxialShearFill, AnInputDataFileThatCannotBeWrittenIsAnInputError) {
  kit().add_dialog_resource(dialog144());
  WDialogLoad(144);
  WorkingPath path("D:\\ZOQPROJ\\");
  BmvlVars v;
  int legs = 0;
  int ierr = 0;
  GPDLGBMVL(1, 11, path, 118, v, legs, ierr);
  WDialogPutReal(1017, 200.0);
  GPDLGBMVL(0, 11, path, 118, v, legs, ierr);
  ASSERT_EQ(ierr, 0);
  block_data_file(path);
  GPDLGBMVL(0, 11, path, 118, v, legs, ierr);
  EXPECT_EQ(ierr, 1);
  expect_last_box("无法打开文件 D:\\ZOQPROJ\\zoq-0118.TXT ！");
}

}  // namespace
}  // namespace zoq::test

// Module 1506, the post-tensioned beam with a circular-arc tendon, from the menu item to
// its files: dialog 150, the calculate button, the brief report, the book and the input
// data file, each compared with its golden file; the checks of the read-back and the
// dialog.
#include "prestressed/posttensioned_check.h"

#include <gtest/gtest.h>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

std::string shown(const ProgramRun& run, const std::string& book) {
  std::string text = run.transcript;
  for (const std::string& line : read_lines(run.file(book))) text += line + "\n";
  return text;
}

const ModuleFiles kFiles{"后张法PC梁板复核.OUT", "zoq1506.tex", "zoq-1506.TXT"};

// The beam of the worked example on the defaults of the dialog (b 200, h 800 without
// flanges, ap 80, a's 10): as 40, 2 ducts of 60, C40, bars 400, strand 1860 (1866), Ep
// 195000, a 5 mm, low relaxation, Ap 1112, As 402, κ 0.0015, μ 0.25, ψ 0.6, rc 20 m,
// θ 0.4, l0 = l = 10 m, gk 20, qk 10.
Script beam() {
  Script s;
  s.set(dlg150::kAs, 40).pick(dlg150::kConcrete, 3).pick(dlg150::kBars, 4).pick(dlg150::kTendon, 6);
  s.pick(dlg150::kModulus, 2).set(dlg150::kDrawIn, 5).radio(dlg150::kOrdinary, 2).set(dlg150::kAreaP, "1112");
  s.set(dlg150::kAreaS, "402").set(dlg150::kKappa, "0.0015").set(dlg150::kMu, "0.25").set(dlg150::kPsi, "0.6");
  s.set(dlg150::kRadius, "20").set(dlg150::kTheta, "0.4").set(dlg150::kL0, "10").set(dlg150::kL, "10");
  s.set(dlg150::kGk, "20").set(dlg150::kQk, "10").set(dlg150::kDiameter, 60).set(dlg150::kDucts, 2);
  return s;
}

const GoldenCase kCases[] = {
    // M = 41 × 100 / 8 = 512.5. Ac = 160000 − 402 − 5655 = 153943, An = 156417, yn =
    // (64e6 − 5655 × 80 + 5.15 × 402 × 40) / An = 406.8, In = 8.21e9; σcon = 1116,
    // lf = √(5 × 195000 / (1000 × 1116 × 0.014)) = 7.90 > 5, σl1 = 2 × 1116 × 7.90 × 0.014 ×
    // (1 − 5 / 7.90) = 90.6; s = 0.0075 + 0.1 = 0.1075, σl2 = 119.97; σl4 = 0.125 × 0.1 ×
    // 1116 = 13.95; σpcI = 1006830 / 156417 + 1006830 × 326.8² / 8.21e9 = 19.53 ≤ 20.
    // The capacity, worked by hand (float32): Np = 724985, epn = 322.9, σpc,p = Np/An +
    // Np epn epnI/In = 13.948, σp0 = 1116 − 400.44 + 6.00 × 13.948 = 799.2; ξb = 0.8 / (1 +
    // 0.002/0.0033 + (1320 − 799.2) / (195000 × 0.0033)) = 0.331 (6.2.7; 0.614 before);
    // x = (1320 × 1112 + 360 × 402) / 3820 = 422.1 > 0.331 × 723.6 = 239.7: Mu0 = 3820 ×
    // 239.67 × (723.59 − 119.83) = 552.76 (826.47 before) ≥ 512.5.
    {"1506-worked", "",
     {"1025: 满足承载力、抗裂和施工阶段三项要求", " Mu≥M= 512.50kN,满足承载力要求！", "= 552.76kN·m", "=       7.900m",
      "= 90.6N/mm^2", "= 119.97MPa", "= 13.95MPa", "=       19.53N/mm^2", "=  156417.mm^2", "=406.8mm",
      " σp0=σcon-σl+αEp×σpc,p=  799.2MPa", " ξb=β1/[1+0.002/εcu+(fpy-σp0)/(Ep×εcu)]=0.331",
      " x>ξb×h0=0.331× 723.6= 239.7mm,取x= 239.7mm"}},
    // The same beam under qk 13: M = 45.5 × 100 / 8 = 568.75 above Mu0 = 552.76, which the
    // balanced depth of bars (0.614) gave as 826.47: the capacity fails alone (σck − σpcII
    // = 412.5e6 × 393.4 / 8.90e9 − 16.23 = 2.0 ≤ 2.39). Worked by hand.
    {"1506-over-reinforced", Script().set(dlg150::kQk, "13").str(),
     {"1025: 承载力、抗裂和施工阶段要求中有 1项不满足要求", " Mu<M=   568.75kN,不满足承载力要求！", "= 552.76kN·m"}},
    // Compression bars A's 402 of grade 400 take f'y = 360, not the 400 of compressed
    // tendons. Worked by hand (float32): An = 158489, σp0 = 799.4499, ξb = 0.331, x =
    // (1467840 + 144720 − 360 × 402) / 3820 = 384.3 > 0.331 × 723.6 = 239.7: Mu0 = 3820 ×
    // 239.70 × (723.59 − 119.85) + 360 × 402 × (723.59 − 10) = 656.09.
    {"1506-compression-bars", Script().set(dlg150::kAreaSp, "402").str(),
     {" σp0=σcon-σl+αEp×σpc,p=  799.4MPa", "-360.×  402.0)/(1×19.1× 200)=  384.3mm", "+ 360.× 402.0×( 723.6- 10)= 656.09kN·m"}},
    // A top flange 400 × 300 with Ap 1500 at ap 150: x = (1980000 + 144720) / (19.1 × 400)
    // = 278.1 ≤ h'f, but above ξb h0. Worked by hand (float32): An = 216417, yn = 472.4,
    // σpcI = 18.54, σp0 = 801.58, ξb = 0.3317, a = 142.51, h0 = 657.49, ξb h0 = 218.10:
    // Mu0 = 7640 × 218.10 × (657.49 − 109.05) = 913.87 (the whole depth gave 1101.54).
    {"1506-thick-flange",
     Script().set(dlg150::kBfa, 400).set(dlg150::kHfa, 300).set(dlg150::kAreaP, "1500").set(dlg150::kAp, 150).str(),
     {" x>ξb×h0=0.332× 657.5= 218.1mm,取x= 218.1mm", "=  913.87kN·m"}},
    // Worked by hand (python3 in float32 from formulas 6.2.10-1 and 6.2.11-1): a top
    // flange 600 × 150 on a web 250 × 700, Ap 1000 at ap 100 without As (a = 100, h0 =
    // 600), A's 600 at a's 40, qk 20 (M = 56 × 100 / 8 = 700). x = (1320 × 1000 − 360 ×
    // 600) / (19.1 × 600) = 96.34 ≤ h'f and ≥ 2a's = 80, below ξb h0 (0.33 × 600): the
    // rectangle b'f wide with its compression bars, Mu0 = 11460 × 96.34 × (600 − 48.17) +
    // 360 × 600 × 560 = 609.22 + 120.96 = 730.18 ≥ 700 (609.22 without the bars' moment,
    // which failed; 715.98 without A's at all).
    {"1506-flange-compression-bars",
     Script().set(dlg150::kB, 250).set(dlg150::kH, 700).set(dlg150::kBfa, 600).set(dlg150::kHfa, 150)
         .set(dlg150::kAp, 100).set(dlg150::kAreaP, "1000").set(dlg150::kAreaS, "0").set(dlg150::kAreaSp, "600")
         .set(dlg150::kAsp, 40).set(dlg150::kQk, "20").str(),
     {"且$x\\geq 2a^’_s=2\\times  40=  80mm$", "+ 360.\\times  600.0\\times( 600.0-  40)=  730.18kN\\bullet m$",
      " Mu≥M= 700.00kN,满足承载力要求！"}},
    // At C60 (Ec 36000, fc 27.5, α1 0.98) the capacity takes ξb of 6.2.7 with σp0 from
    // the losses: β1 = 0.78, εcu = 0.0032.
    {"1506-c60", Script().pick(dlg150::kConcrete, 7).str(), {"1025: 满足承载力、抗裂和施工阶段三项要求", "}{0.980\\times27.5", "σp0=σcon-σl+αEp×σpc,p="}},
    // No ducts, strand 1570 (code 1577, fptk 1570, fpy 1110, the code echoed) with
    // ordinary relaxation: σl4 = 0.4 × (942 / 1570 − 0.5) × 942 = 37.68.
    {"1506-no-ducts-strand-1570",
     Script().set(dlg150::kDucts, 0).pick(dlg150::kTendon, 4).radio(dlg150::kOrdinary, 1).str(),
     {"f_{pyk}=1577MPa", "$普通松弛筋\\\\[9pt]", "1110.", "0\\times\\pi \\frac{ 60^2}{4}=  159598.mm^2",
      "0.4( 942./1577-0.5)\\times 942.= 37.68MPa"}},
    // A bottom flange only: the web's lever arm hf + hb / 2 = 150 + 325 in yn and in I.
    {"1506-bottom-flange", Script().set(dlg150::kBf, 400).set(dlg150::kHf, 150).str(),
     {"200\\times 650\\times 475", "200\\times 650\\times( 150+325.0)^2"}},
    // No self-weight at transfer: the bottom face in compression beyond 0.8 fck = 21.44
    // and the top face in tension beyond ftk = 2.39: both lines, two requirements unmet.
    {"1506-transfer-fails", Script().set(dlg150::kGk, "0").str(),
     {"1025: 承载力、抗裂和施工阶段要求中有 2项不满足要求", "不满足混凝土压应力要求\\\\[9pt]",
      "不满足混凝土拉应力要求\\\\[9pt]"}},
    // Worked by hand from GB 50010 10.1.11: a dead load gk 42 without live load (M =
    // 1.3 × 42 × 100 / 8 = 682.5 > Mu0, Mk = 525: σck − σpcII = 6.99 > 2.39). At transfer
    // the bottom face is in tension, σcc = 1006830 / 156417 + 1006830 × 326.8 × 406.8 /
    // 8.21e9 − 525e6 × 406.8 / 8.21e9 = 6.44 + 16.30 − 26.01 = −3.27, beyond ftk = 2.39
    // (only held to 0.8fck before: two requirements unmet), and the top face in
    // compression, −σct = 15.82 ≤ 0.8fck = 21.44.
    {"1506-transfer-bottom-in-tension", Script().set(dlg150::kGk, "42").set(dlg150::kQk, "0").str(),
     {"1025: 承载力、抗裂和施工阶段要求中有 3项不满足要求", "$= -3.27N/mm^2$", " -σcc>Ftk= 2.39MPa,不满足混凝土拉应力要求",
      "$-\\sigma_{cc}> f_{tk}= 2.39$MPa,不满足混凝土拉应力要求",
      "$-\\sigma_{ct}\\leq 0.8f_{ck}=0.8\\times26.8=21.44$MPa,满足混凝土压应力要求"}},
    // Tendons near mid-depth (ap 300) with Ap 2400 and a live load of 80: the capacity, the
    // crack check and the compression at transfer fail.
    {"1506-three-fail",
     Script().set(dlg150::kAp, 300).set(dlg150::kAreaP, "2400").set(dlg150::kGk, "0").set(dlg150::kQk, "80").str(),
     {"1025: 承载力、抗裂和施工阶段要求中有 3项不满足要求", "不满足承载力要求", "不满足抗裂要求"}},
    // a = 1: lf = 3.53 ≤ l/2, σl1 = 0; κ 0, μθ = 0.25 × 1.2 = 0.3 exactly: the linear
    // friction; ψ 0.7 exactly with low relaxation: the 0.125 formula.
    {"1506-limits-of-the-losses",
     Script().set(dlg150::kDrawIn, 1).set(dlg150::kKappa, "0").set(dlg150::kTheta, "1.2").set(dlg150::kPsi, "0.7").str(),
     {"$l_f\\leq l/2$,\\ 取$\\sigma_{l1}=0$", "由于$\\kappa x+\\mu \\theta\\leq 0.3$", "0.125( 0.70-0.5)"}},
    // ψ 0.4 (σl4 = 0 for σcon / fptk ≤ 0.5), no draw-in and little friction (μ 0, which
    // the input data file keeps, at θ 0), Ap 200: the total loss below 80 is raised to 80.
    {"1506-minimum-loss",
     Script().set(dlg150::kDrawIn, 0).set(dlg150::kKappa, "0.0001").set(dlg150::kMu, "0").set(dlg150::kTheta, "0")
         .set(dlg150::kPsi, "0.4").set(dlg150::kAreaP, "200").set(dlg150::kGk, "2").set(dlg150::kQk, "2").str(),
     {"取$\\sigma_{l4}=0$", "$\\sigma_l<80.0N/mm^2$,\\ 取$\\sigma_l=80.0N/mm^2$", "=  744.0- 80.00=  664.0MPa"}},
    // Threaded bar 980 with low relaxation: σl4 = 0.03 σcon.
    {"1506-threaded-bar", Script().pick(dlg150::kTendon, 8).str(), {" σl4=0.03σcon=0.03×"}},
    // Ap 2500: σpcI above 0.5 f'cu = 20 stops at the limit of 10.2.5.
    {"1506-prestress-above-limit", Script().set(dlg150::kAreaP, "2500").str(),
     {"1025: σpc>F\"cu/2=40.0/2，不符合GB50010-2010第10.2.5条！"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(Script().menu(40298).str() + beam().str() + c.fields +
                               Script().button(dlg150::kCalculate).print(dlg::kResult).print(dlg150::kReport).str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("message:"), std::string::npos) << run.transcript;
  expect_shows(shown(run, kFiles.book), c.expect);
  expect_golden_files(run, golden_folder("prestressed", c.name), kFiles);
}

ZOQ_GOLDEN_CASES(PosttensionedCheck, "prestressed", kCases, golden_run);

// ------------------------------------------------------------------ read-back checks

const ReadBackCase kInputCases[] = {
    {"top flange width 0 with its height", Script().set(dlg150::kHfa, 500).str(),
     {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"b and h of 40",
     Script().set(dlg150::kB, 40).set(dlg150::kH, 40).set(dlg150::kAp, 10).set(dlg150::kAs, 10).set(dlg150::kApp, 10)
         .set(dlg150::kAsp, 10).set(dlg150::kDucts, 0).str(),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"}, false},
    {"l equal to l0 passes", Script().set(dlg150::kL, "10.00").str(), {}, true},
    {"l below l0", Script().set(dlg150::kL, "9.99").str(), {"message: 错误！: 钢筋张拉长度不能小于构件的长度！"}, false},
    {"rc, ψ and Ap of 0", Script().set(dlg150::kRadius, "0").set(dlg150::kPsi, "0").set(dlg150::kAreaP, "0").str(),
     {"message: 错误！: Ap 不能≤ 0 ！", "message: 错误！: ψ 不能≤ 0 ！", "message: 错误！: rc 不能≤ 0 ！"}, false},
    {"κ and μ of 0", Script().set(dlg150::kKappa, "0").set(dlg150::kMu, "0").str(), {"message: 错误！: κ与μ不能同为0！"},
     false},
    {"ap and as at h", Script().set(dlg150::kAp, 800).set(dlg150::kAs, 900).str(),
     {"message: 错误！: ap 必须小于 h ！", "message: 错误！: as 必须小于 h ！"}, false},
    {"ducts that take up the web", Script().set(dlg150::kDiameter, 200).str(), {"message: 错误！: 孔道直径D 必须小于 b ！"},
     false},
    {"values too wide for the file",
     Script().set(dlg150::kRadius, "1000").set(dlg150::kTheta, "1000").set(dlg150::kPsi, "1000").str(),
     {"message: 错误！: 输入的ψ太大 ！", "message: 错误！: 输入的rc太大 ！", "message: 错误！: 输入的θ太大 ！"}, false},
    {"blank flange height", Script().blank(dlg150::kHf).str(), {"message: 错误！: 翼缘尺寸不能< 0 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process(Script().menu(40298).str() + beam().str() + c.fields +
                                        Script().button(dlg150::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c, kFiles.input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(PosttensionedCheck, kInputCases, check_read_back);

// ------------------------------------------------------------------ the dialog

// Without a file the defaults show with h'f = hf = 0 and l = l0, radio 1110 and no
// section until the focus first moves; b = 40 then gives its box and the input-error
// book.
TEST(PosttensionedCheckDialog, DefaultsWithoutAFile) {
  Script s;
  s.menu(40298).raw("print title").raw("print size");
  for (int id : {dlg150::kB, dlg150::kH, dlg150::kBfa, dlg150::kHfa, dlg150::kBf, dlg150::kHf, dlg150::kAp,
                 dlg150::kApp, dlg150::kAs, dlg150::kAsp, dlg150::kDiameter, dlg150::kDucts, dlg150::kConcrete,
                 dlg150::kBars, dlg150::kTendon, dlg150::kDuct, dlg150::kModulus, dlg150::kDrawIn, dlg150::kPsi,
                 dlg150::kRadius, dlg150::kTheta, dlg150::kL0, dlg150::kL, dlg150::kQk}) {
    s.print(id);
  }
  s.raw("print radio 1110").raw("print draw 1003").focus(dlg150::kB, dlg150::kH).raw("print draw 1003");
  s.set(dlg150::kB, 40).button(dlg150::kCalculate).print(dlg::kResult);
  ProgramRun run = run_program(s.str());
  EXPECT_TRUE(has(run.transcript,
                  "size: 170\n> print 1059\n1059: 200\n> print 1086\n1086: 800\n> print 1089\n1089: 0\n"
                  "> print 1091\n1091: 0\n> print 1119\n1119: 0\n> print 1093\n1093: 0\n> print 1057\n1057: 80\n"
                  "> print 1090\n1090: 650\n> print 1120\n1120: 5\n> print 1121\n1121: 10\n> print 1061\n1061: 50\n"
                  "> print 1122\n1122: 1\n> print 1035\n1035: C30\n> print 1036\n1036: 300\n> print 1037\n1037: 钢丝1470\n"
                  "> print 1040\n1040: 预埋金属波纹管\n> print 1051\n1051: 190000\n> print 1060\n1060: 20\n"
                  "> print 1043\n1043: 0.70\n> print 1046\n1046: 10.00\n> print 1064\n1064: 0.010\n"
                  "> print 1065\n1065: 5.00\n> print 1066\n1066: 5.00\n> print 1087\n1087: 20.5\n"))
      << run.transcript;
  EXPECT_TRUE(has(run.transcript, "> print draw 1003\ndraw 1003: 0 items\n> focus 1059 1086\n")) << run.transcript;
  EXPECT_FALSE(has(run.transcript, "> focus 1059 1086\n> print draw 1003\ndraw 1003: 0 items")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "message: 错误！: 输入的 b 不能小于允许值 50 mm！")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "1025: 输入数据有误，或超出软件能力！")) << run.transcript;
}

// The strands save their own codes and are selected again; the relaxation button and
// the reals come back from the file.
TEST(PosttensionedCheckDialog, ReopensWithTheInputDataFile) {
  for (int item : {4, 6}) {
    SCOPED_TRACE(item);
    ProgramRun run = run_program(Script().menu(40298).str() + beam().str() +
                                 Script().pick(dlg150::kTendon, item).button(dlg150::kCalculate).button(dlg::kClose)
                                     .menu(40298).print(dlg150::kTendon).raw("print radio 1110").print(dlg150::kKappa)
                                     .str());
    const std::string code = item == 4 ? "1577" : "1866";
    EXPECT_TRUE(has(read_lines(run.file(kFiles.input))[0], code)) << run.transcript;
    EXPECT_TRUE(has(run.transcript, item == 4 ? "1037: 钢绞线1570" : "1037: 钢绞线1860")) << run.transcript;
    EXPECT_TRUE(has(run.transcript, "1049: 0.0015")) << run.transcript;
  }
}

// κ and μ stand in fields 1049 and 1050, which other dialogs give to results: a refused
// press leaves them as typed (the input-error text goes to the result line and the
// report), and the corrected press calculates and saves them.
TEST(PosttensionedCheckDialog, ARefusalLeavesKappaAndMuAsTyped) {
  ProgramRun run = run_program(Script().menu(40298).str() + beam().str() +
                               Script().set(dlg150::kL, "9.99").button(dlg150::kCalculate).print(dlg::kResult)
                                   .print(dlg150::kKappa).print(dlg150::kMu).set(dlg150::kL, "10")
                                   .button(dlg150::kCalculate).print(dlg::kResult).str());
  EXPECT_TRUE(has(run.transcript, "1025: 输入数据有误，或超出软件能力！\n> print 1049\n1049: 0.0015\n> print 1050\n"
                                  "1050: 0.25\n"))
      << run.transcript;
  const std::size_t second = run.transcript.rfind("> set 1066 10");
  ASSERT_NE(second, std::string::npos) << run.transcript;
  EXPECT_FALSE(has(run.transcript.substr(second), "message:")) << run.transcript;
  EXPECT_TRUE(has(run.transcript.substr(second), "1025: 满足承载力、抗裂和施工阶段三项要求")) << run.transcript;
  EXPECT_TRUE(has(read_lines(run.file(kFiles.input))[1], " 0.0015,   0.25,")) << run.transcript;
}

// From the menu through the calculation to the view item; a change inside a field
// clears the results, a move of the focus redraws the section.
TEST(PosttensionedCheckDialog, FromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program("menu 40299\nmenu 40298\n" + beam().str() +
                               "button 6\nset 1086 900\nprint 1025\nprint draw 1003\nfocus 1086 1059\n"
                               "print draw 1003\nbutton 2\nmenu 40299\nprint window\n");
  EXPECT_TRUE(has(run.transcript, "message: 请重新选择路径。: 工作路径中找不到报告：后张法PC梁板复核.out！\n"))
      << run.transcript;
  const std::size_t focus = run.transcript.find("> focus 1086 1059");
  ASSERT_NE(focus, std::string::npos);
  EXPECT_TRUE(has(run.transcript.substr(0, focus), "1025: 等待计算。。。")) << run.transcript;
  EXPECT_TRUE(has(run.transcript.substr(0, focus), "\"  800\"")) << run.transcript;
  EXPECT_TRUE(has(run.transcript.substr(focus), "\"  900\"")) << run.transcript;
  EXPECT_TRUE(has(run.transcript, "window: 查看详细结果：后张法PC梁板复核.out\n|  b= 200;h= 800;a= 40mm")) << run.transcript;
}

}  // namespace
}  // namespace zoq::test

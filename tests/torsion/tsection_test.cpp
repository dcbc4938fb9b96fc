// Module 603 from the menu item to its files: the T section under torsion with shear and
// bending, its dialog routine GPDLGDTT and its row.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "torsion/remedy_typed.h"
#include "torsion/torsion_dialog.h"
#include "torsion/tsection.h"

namespace zoq::test::tsection_test {
namespace {

const ModuleFiles kFiles{"Ｔ形截面受扭设计.OUT", "zoq0603.tex", "zoq-0603.TXT"};

std::string calculation(const std::string& fields) {
  using namespace dlg108;
  return Script().menu(40061).str() + fields +
         Script().button(kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg108::kTieLine).print(dlg::kResult3).print(dlg108::kBarLine).str();
}

std::string everything(const ProgramRun& run) {
  std::string all = run.transcript;
  for (const std::string& name : {kFiles.report, kFiles.book}) {
    for (const std::string& line : read_lines(run.file(name))) all += line + "\n";
  }
  return all;
}

// The defaults: b 250, h 500, b'f 800, h'f 100, C25, 300/300, φ6, 2 legs, ζ = ζf = 1.2,
// c 30, a 40. Checked by hand in single precision: Wtw 13.021e6, Wtf 2.750e6, Wt
// 15.771e6, Tcr 3.51; T 10, V 50: Tw 8.26, Tf 1.74, βt 1.117 → 1, Ast1/s 0.083, St 340.2,
// no shear ties, ρsv short → s 170, Astl 125.8 → 315.5; sf 377.6 → 370, Astlf 97.3 →
// 219.5; the flange ties at 170 short → s 78. Mended: the ties are held to Table 9.2.9
// (GB 50010 9.2.10): h 500 and V 50 ≤ 0.7 ft b h0 = 102.2 kN allow 300 mm, so the web's
// 340 and the flange's 370 are taken as 300 (the flange bars stay those of 370).
const GoldenCase kCases[] = {
    {"603-web-shear-torsion", "set 1015 10\nset 1019 50\nset 1021 0\n",
     {"1025: 满足受扭截面尺寸限制条件！", "1026: 满足尺寸条件,T＞0.175FtWt=3.51kN·m, 需计算受扭承载力",
      "1028: 腹板,翼缘AstL,AstLf=315.5, 219.5mm^2;s=170;sf=300mm"}},
    {"603-first-type", "set 1015 10\nset 1019 100\nset 1021 50\n", {"1049: 弯剪扭构件截面受拉边纵筋面积 Ast="}},
    {"603-second-type", "set 1015 10\nset 1019 100\nset 1021 420\n", {"1025: 翼缘挑出部分承担的弯矩M2=268.3kN·m"}},
    {"603-torsion-and-moment-without-shear", "set 1015 16\nset 1019 0\nset 1021 50\n", {"1026: 腹板箍筋间距s="}},
    // A wide thin flange, b'f 1500 > b + 6h'f = 850; T 12, V 50. Mended: the torsion
    // takes b'f up to b + 6h'f (GB 50010 6.4.3). Worked by hand in single precision: Wtf
    // = 100² × 600/2 = 3.000e6 (before 6.250e6), Wt 16.021e6, Tcr 3.56; Tw 9.75 (before
    // 8.11), Tf 2.25; βt 1.163 → 1, Ast1/s 0.134, St 211.8 → 210, ρsv short → 170; Astl
    // 202.1 → 345.7; the flange core 540 × 40, sf 237.5 → 230, Astlf 171.3 → 239.5 (the
    // least ratio on 600 × 100); the flange ties at 170 short → s 71.
    {"603-wide-thin-flange", "set 1090 1500\nset 1015 12\nset 1019 50\nset 1021 0\n",
     {"1026: 满足尺寸条件,T＞0.175FtWt=3.56kN·m, 需计算受扭承载力", "1028: 腹板,翼缘AstL,AstLf=345.7, 239.5mm^2;s=170;sf=230mm",
      "1050: 按最小配箍率重求s=JZS*As1/[(bf-b)ρsv,min]= 71mm"}},
    // Worked by hand from GB 50010 6.4.3 to 6.4.5 (python3 in single precision, independent
    // of the program): b 200, h 800, b'f 400, h'f 200, C30 (ft 1.43), bars and ties of 400
    // (360), φ10 (78.5) two legs, T 25 alone. Wtw 14.667e6, W'tf 4.000e6; Tw 19.64, T'f 5.36;
    // the web (19.64e6 - 0.35 × 1.43 × 14.667e6)/(1.2√1.2 × 360 × 140 × 740): Ast1/s 0.2509,
    // s 312.8 → 310; the flange 1.2√1.2 × 360 × 140 × 140 × 78.5/(5.36e6 - 0.35 × 1.43 ×
    // 4e6) = 217.0 → 210, A'stl 251.2; its ties 2 × 78.5/(210 × 200) = 0.374 % (before the
    // web's 310 was stated in 1049 and checked, 0.253 %).
    {"603-flange-own-spacing",
     "set 1089 200\nset 1119 800\nset 1090 400\nset 1120 200\npick 1035 3\npick 1036 4\npick 1037 4\npick 1054 4\n"
     "set 1015 25\nset 1019 0\nset 1021 0\n",
     {"1049: 翼缘箍筋间距s=210mm; 纵筋面积AstLf=251.2mm^2", "1050: ρsv=0.374%＞ρsv,min=0.111%,满足配箍率要求!"}},
    // Worked by hand (GB 50010 6.4.2, 9.2.5, 9.2.10 and Table 9.2.9): the defaults at C30
    // (ft 1.43, fc 14.3; bars and ties 270), T 15 alone. Wtw 13.021e6, W'tf 2.750e6, Wt
    // 15.771e6; Tcr = 0.175 × 1.43 × 15.771e6 = 3.95 kN·m < 15; T/Wt = 0.951 ≤ 0.7 ft =
    // 1.001: detailing only. ρtl,min = 0.6√2 × 1.43/270 = 0.449 % (web and flange alike):
    // the web 0.00449406 × 250 × 500 = 561.8 mm², the flange 0.00449406 × 550 × 100 = 247.2;
    // ρsv,min = 0.28 × 1.43/270 = 0.148 %: the web's ties 2 × 28.3/(250 × 0.001483) =
    // 152.7 → 152 mm (Table 9.2.9 allows 300), the flange's 56.6/(550 × 0.001483) = 69.4
    // → 69. Mended: the results kept "需计算受扭承载力" with the bar fields blank.
    {"603-within-the-detailing-clause", "pick 1035 3\nset 1015 15\nset 1019 0\nset 1021 0\n",
     {"1026: 满足砼规6.4.2条, 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋", "1028: 腹板,翼缘AstL,AstLf=561.8, 247.2mm^2;s=152;sf=69mm",
      "1049: ρtL,min=0.449%,翼缘0.449%;ρsv,min=0.28Ft/Fyv=0.148%"}},
    // Worked by hand from GB 50010 6.4.1 (hw of a T section is h0 - h'f): b 200, h 1340,
    // a 40, b'f 600, h'f 200, C30, bars and ties of 400, φ10, T 45, V 150. h0/b = 6.5
    // refused the section before; hw/b = 1100/200 = 5.5 gives k = 0.35 - 0.025 × 5.5 =
    // 0.2125: Wtw 25.467e6, W'tf 8.000e6, Wt 33.467e6; 150000/(200 × 1300) + 45e6/(0.8 ×
    // 33.467e6) = 0.577 + 1.681 = 2.258 ≤ 0.2125 × 14.3 = 3.04.
    {"603-web-height-less-the-flange",
     "set 1089 200\nset 1119 1340\nset 1090 600\nset 1120 200\npick 1035 3\npick 1036 4\npick 1037 4\npick 1054 4\n"
     "set 1015 45\nset 1019 150\nset 1021 0\n",
     {"1025: 满足受扭截面尺寸限制条件！"}},
    // Worked by hand (GB 50010 8.2.1-1, 9.2.1-2, 9.2.1-3): the defaults with a flange of 300
    // × 60, c 20 and ties of 16 mm, T 10, V 50. The bars of a beam 500 deep are at least 10
    // mm; the ties, covered 20 − 16 = 4 < 16 mm, need c ≥ 2 × 16 = 32 and a ≥ 32 + 5 = 37 mm.
    // At c 32 the overhangs have no core (60 − 64 < 0, 300 − 250 − 64 < 0), which the dialog
    // refuses. Two bars of 10 on a face of the overhangs at c 32: their top face 2 × 32 + 2
    // × 10 + 30 = 114 mm, so b'f ≥ 250 + 114 = 364; their side 64 + 20 + 25 = 109 mm, so h'f
    // ≥ 109. The web of 250 × 500 holds them (114 and 109 asked). There, at a 40: hw/b =
    // (460 − 109)/250 = 1.40, k 0.25; Wt = 13.021e6 + 109² × 114/2 = 13.698e6; 50000/(250 ×
    // 460) + 10e6/(0.8 × 13.698e6) = 0.435 + 0.913 = 1.35 ≤ 0.25 × 11.9 = 2.98: the section
    // limit holds, the section named is not raised. Mended: "应c≥32mm,a≥37mm" alone, refused
    // when typed.
    {"603-cover-beyond-the-flange",
     "set 1090 300\nset 1120 60\nset 1042 20\npick 1054 7\nset 1015 10\nset 1019 50\nset 1021 0\n",
     {"1025: 保护层不满足第8.2.1条,应c≥32mm,a≥37mm,h\"f≥109mm,b\"f≥364mm", "1026: \n", "1049: \n"}},
    // Worked by hand (GB 50010 8.2.1-1, 9.2.1-2, 6.4.1): b 250, h 150, b'f 800, h'f 60, c 4, a
    // 40, C25, ties φ6.5, T 40, V 150, M 50. c ≥ 13 (2 × 6.5). Grown together from 250 × 150
    // (b'f 800 within b + 6h'f) the web and the overhangs meet the section limit at a 40 first
    // at 472 × 372: Wtw = 372² × (3 × 472 − 372)/6 = 24.079e6, W'tf = 71² × (800 − 472)/2 =
    // 0.827e6, 150000/(472 × 332) + 40e6/(0.8 × 24.906e6) = 0.957 + 2.008 = 2.965 ≤ 2.975 (hw/b
    // (372 − 18 − 71)/472 = 0.60); at 471 × 371, 0.962 + 2.022 = 2.984. 372 deep takes bars of
    // 10: a ≥ 13 + 5 = 18, h'f ≥ 2 × 13 + 2 × 10 + 25 = 71. Mended: "a≥17mm" and "h"f≥67mm",
    // those of bars of 8.
    {"603-cover-named-at-its-depth",
     "set 1119 150\nset 1120 60\nset 1042 4\npick 1054 2\nset 1015 40\nset 1019 150\nset 1021 50\n",
     {"1025: 保护层不满足第8.2.1条,应c≥13mm,a≥18mm,b≥472mm,h≥372mm,h\"f≥71mm\n"}},
    // Worked by hand (GB 50010 8.2.1-1, 6.4.1): the defaults with a 1, T 240, V 200, M 75. a −
    // 5 < 10 stops the design; c 30 meets its rule and stays, a ≥ 35, and at c 30 the
    // overhangs' side holds two bars of 10 from h'f = 2 × 30 + 2 × 10 + 25 = 105. The section
    // limit at a 35 holds first at 598 × 848 (b'f 800): Wtw = 598² × (3 × 848 − 598)/6 =
    // 115.983e6, W'tf = 105² × 202/2 = 1.114e6, 200000/(598 × 813) + 240e6/(0.8 × 117.097e6) =
    // 0.411 + 2.562 = 2.973 ≤ 2.975; at 597 × 847, 0.413 + 2.573 = 2.986. Deeper than 800 mm
    // the read-back asks ties of 8 mm: named, with c ≥ 16. Mended: "b≥599mm,h≥849mm" with the
    // ties of 6, which the read-back refused ("梁截面高大于800 mm，箍筋直径不得小于 8 mm！").
    {"603-cover-section-deeper-than-800", "set 1057 1\nset 1015 240\nset 1019 200\nset 1021 75\n",
     {"1025: 保护层不满足第8.2.1条,应c≥16mm,a≥35mm,b≥598mm,h≥848mm,h\"f≥105mm,箍筋直径≥8mm\n"}},
    // Worked by hand (GB 50010 8.2.1-1, 9.2.1-2, 6.4.1): b 152, h 200, b'f 300, h'f 150, c 60,
    // a 1, C25, ties φ8, T 20, V 150, M 9. a − 4 < 8 stops the design; c 60 meets its rule (≥
    // 16) and a user keeps it, so the section named holds two bars of 10 (h ≥ 300) at c 60:
    // the overhangs' top face 2 × 60 + 2 × 10 + 30 = 170 (b'f ≥ b + 170), their side h'f ≥ 2 ×
    // 60 + 2 × 10 + 25 = 165, and a ≥ 60 + 5 = 65. At 335 × 369 (h0 304, b'f 505): Wtw = 335² ×
    // (3 × 369 − 335)/6 = 14.440e6, W'tf = 165² × 170/2 = 2.314e6, 150000/(335 × 304) + 20e6/(0.8
    // × 16.754e6) = 1.473 + 1.492 = 2.965 ≤ 2.975; at 334 × 368, 1.482 + 1.503 = 2.986. Mended:
    // "应c≥16mm,a≥64mm,b≥335mm,h≥383mm,b"f≥413mm", the overhangs of c 16, which the read-back
    // refused at the c of 60 kept ("翼缘核心尺寸b'f-b-2c和h'f-2c必须大于 0 ！").
    {"603-cover-flange-at-the-c-kept",
     "set 1089 152\nset 1119 200\nset 1090 300\nset 1120 150\nset 1042 60\nset 1057 1\npick 1054 3\nset 1015 20\n"
     "set 1019 150\nset 1021 9\n",
     {"1025: 保护层不满足第8.2.1条,应c≥16mm,a≥65mm,b≥335mm,h≥369mm,h\"f≥165mm,b\"f≥505mm\n"}},
    // Worked by hand (GB 50010 9.2.1-2, 6.4.1): b 400, h 366, b'f 1500, h'f 60, c 20, a 17,
    // C25, ties φ10, T 1, V 400. b'f taken b + 6h'f = 760: Wtw = 366² × (3 × 400 − 366)/6 =
    // 18.620e6, W'tf = 60² × 360/2 = 0.648e6; at a 17 (h0 349) 400000/(400 × 349) + 1e6/(0.8 ×
    // 19.268e6) = 2.865 + 0.065 = 2.930 ≤ 2.975; the bars of 10 stand 25 mm in, and at a 25 (h0
    // 341) 2.933 + 0.065 = 2.998 > 2.975. At 402 × 368 (h0 343, b'f 762): Wtw = 368² × (3 × 402
    // − 368)/6 = 18.914e6, 400000/(402 × 343) + 1e6/(0.8 × 19.562e6) = 2.901 + 0.064 = 2.965;
    // at 401 × 367, 2.981. Mended: "需a≥25mm" alone, at which the section limit failed.
    {"603-web-bars-beyond-a-and-the-section-limit",
     "set 1089 400\nset 1119 366\nset 1090 1500\nset 1120 60\nset 1042 20\nset 1057 17\npick 1054 4\nset 1015 1\n"
     "set 1019 400\nset 1021 0\n",
     {"1025: 满足受扭截面尺寸限制条件！\n", "1026: 纵筋重心25.0mm>a=17mm,需a≥25mm,b≥402mm,h≥368mm\n"}},
    // Worked by hand (GB 50010 6.4.1, 9.2.1-2): the defaults with a 20, T 60, V 400, M 200. At h0
    // 480: Wt = 13.021e6 + 100² × 550/2 = 15.771e6, 400000/(250 × 480) + 60e6/(0.8 × 15.771e6) =
    // 3.333 + 4.756 = 8.09 > 0.25 × 11.9 = 2.975 (hw/b 1.52): the section stops the design
    // before the bars' centres (30 + 5 = 35 > 20), whose a 35 leaves it short as well (8.20).
    // Mended: "纵筋重心35.0mm>a=20mm,需a≥35mm", and at a 35 "不满足截面尺寸限制条件".
    {"603-section-limit-before-the-bars", "set 1057 20\nset 1015 60\nset 1019 400\nset 1021 200\n",
     {"1025: 错误！不满足截面尺寸限制条件！\n", "1026: \n"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(calculation(c.fields));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("torsion", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(Tee, "torsion", kCases, golden_run);

// ------------------------------------------------------------------ remedies typed in

// A stop's remedy typed in and the design pressed once more: it goes through, no result
// line says a check not met. Every figure typed as printed, and as a user reads the
// remedy (a field that already meets its figure keeps its value).
struct RemedyCase {
  const char* name;
  const char* golden;  // the case whose stop is typed over
  const char* typed;
};
void PrintTo(const RemedyCase& c, std::ostream* os) { *os << c.name; }

std::string golden_fields(const char* name) {
  for (const GoldenCase& g : kCases) {
    if (std::string(g.name) == name) return g.fields;
  }
  ADD_FAILURE() << "no golden case " << name;
  return {};
}

const RemedyCase kRemedies[] = {
    {"the a at the depth named, every figure", "603-cover-named-at-its-depth",
     "set 1042 13\nset 1057 18\nset 1089 472\nset 1119 372\nset 1120 71\n"},
    {"the a at the depth named, the a of 40 kept", "603-cover-named-at-its-depth",
     "set 1042 13\nset 1089 472\nset 1119 372\nset 1120 71\n"},
    {"the flange at the c kept, every figure", "603-cover-flange-at-the-c-kept",
     "set 1042 16\nset 1057 65\nset 1089 335\nset 1119 369\nset 1120 165\nset 1090 505\n"},
    {"the flange at the c kept, the c of 60 kept", "603-cover-flange-at-the-c-kept",
     "set 1057 65\nset 1089 335\nset 1119 369\nset 1120 165\nset 1090 505\n"},
    {"the bars' a with the section that the limit asks there", "603-web-bars-beyond-a-and-the-section-limit",
     "set 1057 25\nset 1089 402\nset 1119 368\n"},
    {"the section deeper than 800 with its ties, every figure", "603-cover-section-deeper-than-800",
     "set 1042 16\nset 1057 35\nset 1089 598\nset 1119 848\nset 1120 105\npick 1054 3\n"},
    {"the section deeper than 800 with its ties, the c of 30 kept", "603-cover-section-deeper-than-800",
     "set 1057 35\nset 1089 598\nset 1119 848\nset 1120 105\npick 1054 3\n"},
};

void check_remedy(const RemedyCase& c) {
  expect_clean(pressed_again(40061, golden_fields(c.golden), c.typed), c.typed);
}
ZOQ_CASE_TESTS(TeeRemedies, TypedInTheDesignGoesThrough, kRemedies, check_remedy);

struct EdgeCase {
  const char* name;
  const char* fields;
  std::vector<const char*> expect;
  std::vector<const char*> absent;
};

const EdgeCase kEdges[] = {
    // GB 50010 9.2.1-2: the web's bars of at least 10 (h 500) stand c + d/2 = 30 + 5 = 35 mm
    // in, beyond a 17 (the covers hold: 17 − 5 ≥ 10); h0 would be 483 for 465 at most. The
    // stop comes after the section limit (met here), beside its verdict, and no design after.
    {"bars beyond a stop the design", "set 1057 17\nset 1015 10\nset 1019 50\nset 1021 0\n",
     {"1025: 满足受扭截面尺寸限制条件！\n", "1026: 纵筋重心35.0mm>a=17mm,需a≥35mm\n", "1028: \n", "1049: \n",
      "1050: \n", " 纵筋直径10mm, 其中心至截面边缘c+d/2= 30+ 5.0= 35.0mm>a= 17mm, 不符合计算h0所取的a, 需a≥ 35mm"},
     {"③分配截面各矩形所承担的扭矩"}},
    {"b greater than h", "set 1089 600\nset 1090 1000\nset 1015 40\nset 1019 100\n",
     {R"(\frac{  600^2}{6}(3\times  500- 600)= 54.167)"}, {}},
    {"no shear: no T/(Vb) line", "set 1015 10\nset 1019 0\n", {R"(\sqrt{ 2.000})"}, {R"(\frac{T}{Vb}=\frac)"}},
    // hw of the T is h0 - h'f (GB 50010 6.4.1): h'f 80 and a 40 leave hw = h - 120.
    {"hw/b 4", "set 1089 100\nset 1119 520\nset 1090 400\nset 1120 80\nset 1042 20\nset 1015 2\nset 1019 10\n",
     {R"(\leq 0.25\beta_cf_c)", "hw/b=  4.00"}, {}},
    {"hw/b 6", "set 1089 100\nset 1119 720\nset 1090 400\nset 1120 80\nset 1042 20\nset 1015 2\nset 1019 10\n",
     {R"(\leq 0.20\beta_cf_c)", "hw/b=  6.00"}, {}},
    {"hw/b above 6", "set 1089 100\nset 1119 721\nset 1090 400\nset 1120 80\nset 1042 20\nset 1015 2\nset 1019 10\n",
     {"1025: 截面尺寸不符合hw/b不大于6的条件！"}, {}},
    // h0/b 6.4 with h'f 80 is hw/b 5.6: designed with 0.35 - 0.025 × 5.6 = 0.21.
    {"h0/b above 6 with hw/b below it", "set 1089 100\nset 1119 680\nset 1090 400\nset 1120 80\nset 1042 20\nset 1015 2\nset 1019 10\n",
     {R"(\leq 0.21\beta_cf_c)", "hw/b=  5.60"}, {"1025: 截面尺寸不符合"}},
    {"V and M of 0.1", "set 1015 16\nset 1019 0.1\nset 1021 0.1\n", {"Vsize="}, {"翼缘采用箍筋间距", "⑥确定受弯纵向钢筋"}},
    {"a torque level of 10 kN·m or more", "set 1089 400\nset 1119 800\nset 1090 1200\nset 1120 150\nset 1015 20\nset 1019 300\n",
     {"1026: T＞0.175FtWt=13.85kN·m,V＞0.35Ftbho,计算剪,扭承载力"}, {"****"}},
    {"a small moment with x below 2a", "set 1015 10\nset 1019 100\nset 1021 5\n",
     {R"(<2a"_s=2\times 40= 80mm$\\[9pt])", R"(A_s=\frac{M}{f_y(h_0-a"_s)})"}, {}},
    {"a second type beyond αs,max", "set 1015 10\nset 1019 100\nset 1021 900\n",
     {" ξ＞ξb, 改配双筋梁或加大截面", "1049: ξ＞ξb, 改配双筋梁或加大截面", R"(>\alpha_{s,max}=0.410$)"}, {}},
    {"within 6.4.2 a moment is named", "set 1015 3.6\nset 1019 0\nset 1021 50\n",
     {" 受弯承载力请使用ZOQ相应菜单项计算"}, {}},
    // b'f 1500 counts as b + 6h'f = 850 (mended): Wt 16.021e6 and T 36 give 0.435 + 2.809
    // = 3.24 N/mm² > 0.25 × 11.9 (with the whole b'f, 2.77 passed).
    // Worked by hand (GB 50010 8.2.1-1, 9.2.1-3, 6.4.1): b 61, h 101, b'f 311, h'f 61, c 20,
    // ties of 16 mm, T 4 alone. The bars of a beam below 300 are at least 8 mm: c ≥ 32, a ≥
    // 32 + 4 = 36; two bars of 8 at c 32 ask 64 + 16 + 30 = 110 of the top faces and 64 + 16
    // + 25 = 105 of the sides: b ≥ 110, h'f ≥ 105 and h ≥ 106 above it (b'f 311 holds 110 +
    // 110). At 110 × 106, Wt = 106² × (330 − 106)/6 + 105² × 201/2 = 1.527e6 and 4e6/(0.8 ×
    // 1.527e6) = 3.27 > 0.25 × 11.9 = 2.975; b and h grow together to 129 × 125: Wt =
    // 125² × 262/6 + 105² × 182/2 = 1.686e6, 2.97 ≤ 2.975 (at 128 × 124, 2.985).
    {"a cover that the section grows for", "set 1089 61\nset 1119 101\nset 1090 311\nset 1120 61\nset 1042 20\npick 1054 7\nset 1015 4\nset 1019 0\nset 1021 0\n",
     {"1025: 保护层不满足第8.2.1条,应c≥32mm,a≥36mm,b≥129mm,h≥125mm,h\"f≥105mm"}, {"b\"f≥"}},
    // The worked flange case above, worked on: with h 9989 the web of hw = 9989 − 37 − 109 =
    // 9843 at the least a named asks b ≥ 9843/6 = 1640.5 → 1641 for hw/b ≤ 6 (GB 50010
    // 6.4.1), and the overhangs b'f ≥ 1641 + 114 = 1755.
    {"a cover on a deep web names the b of hw/b ≤ 6",
     "set 1119 9989\nset 1090 300\nset 1120 60\nset 1042 20\npick 1054 7\nset 1015 10\nset 1019 50\nset 1021 0\n",
     {"1025: 保护层不满足第8.2.1条,应c≥32mm,a≥37mm,b≥1641mm,h\"f≥109mm,b\"f≥1755mm"}, {}},
    // With M 350 (6.2.11, C25, bars of 300: ξb 0.576, αs,max 0.410) at the section named,
    // h0 460: Mf = 11.9 × 364 × 109 × (460 − 54.5) = 191.5 kN·m < 350, the second type; M2 =
    // 11.9 × 114 × 109 × 405.5 = 60.0, αs = 290.0e6/(11.9 × 250 × 460²) = 0.461 > 0.410:
    // said with the covers.
    {"a cover with a moment beyond the T named",
     "set 1090 300\nset 1120 60\nset 1042 20\npick 1054 7\nset 1015 10\nset 1019 50\nset 1021 350\n",
     {"1025: 保护层不满足第8.2.1条,应c≥32mm,a≥37mm,h\"f≥109mm,b\"f≥364mm", "1049: ξ＞ξb, 改配双筋梁或加大截面",
      R"($\alpha_s= 0.461>\alpha_{s,max}=0.410$)"},
     {}},
    {"a wide thin flange beyond the section limit", "set 1090 1500\nset 1015 36\nset 1019 50\n",
     {"1025: 错误！不满足截面尺寸限制条件！", "V/(b×h0)+T/(0.8Wt)=  3.24> 0.25βc×Fc"}, {}},
};

void check_edge(const EdgeCase& c) {
  ProgramRun run = run_program(calculation(c.fields));
  const std::string all = everything(run);
  expect_shows(all, c.expect);
  for (const char* a : c.absent) EXPECT_EQ(all.find(a), std::string::npos) << a;
  EXPECT_EQ(all.find("NaN"), std::string::npos);
}
ZOQ_CASE_TESTS(TeeEdges, EachShowsWhatItMust, kEdges, check_edge);

const ReadBackCase kInputCases[] = {
    {"no torque", "set 1015 0\n", {"message: 错误！: 扭矩不能≤ 0 ！"}, false},
    {"a negative torque", "set 1015 -5\n", {"message: 错误！: 扭矩不能≤ 0 ！"}, false},
    {"b'f equal to b", "set 1015 10\nset 1090 250\n", {"message: 错误！: b'f不应小于b！"}, false},
    {"no flange", "set 1015 10\nset 1090 0\nset 1120 0\n",
     {"message: 错误！: T形截面的b'f与h'f必须大于 0 ，矩形截面请用601 ！"}, false},
    {"a flange without thickness", "set 1015 10\nset 1120 0\n", {"message: 错误！: b'f与h'f应同为0或同＞0！"}, false},
    {"a flange thinner than its covers", "set 1015 10\nset 1120 60\n",
     {"message: 错误！: 翼缘核心尺寸b'f-b-2c和h'f-2c必须大于 0 ！"}, false},
    {"a flange as high as the section", "set 1015 10\nset 1120 500\n", {"message: 错误！: h’f不能大于h！"}, false},
    {"C20 with 400 ties", "set 1015 10\npick 1035 1\npick 1037 4\n", {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"C20 informs only", "set 1015 10\npick 1035 1\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
    {"blank moment", "set 1015 10\nset 1021\n", {"message: 错误！: 弯矩M不能空白，无此内力时输入 0 ！"}, false},
    {"blank distance", "set 1015 10\nset 1046\n", {"message: 错误！: 集中力距支座的距离不能空白，无集中力时输入 0 ！"},
     false},
    // λ = 0 is raised to 1.5 in the calculation.
    {"a concentrated load at the support", "set 1015 10\ncheck 1060 1\nset 1046 0\n", {}, true},
    {"a concentrated load at a distance below 0", "set 1015 10\ncheck 1060 1\nset 1046 -1\n",
     {"message: 错误！: 集中荷载为主时，集中力距支座的距离不能小于 0 ！"}, false},
    // The file keeps the distance in F7.3: 0.005 m is accepted (it was refused, although
    // the message named it as accepted); what the file would keep as 0.000 is refused.
    {"a load distance of 0.005 m", "set 1015 10\ncheck 1060 1\nset 1046 0.005\n", {}, true},
    {"a load distance that the file would keep as 0", "set 1015 10\ncheck 1060 1\nset 1046 0.0004\n",
     {"message: 错误！: 集中力距支座的距离应为 0 或不小于 0.0005 m！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(calculation(c.fields));
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
}
ZOQ_READ_BACK_CASES(Tee, kInputCases, check_read_back);

// A load 4 mm from the support (it was refused, and the file kept 0.000): calculated as
// the input data file keeps it, shown so when the dialog is opened again, and calculated
// the same again.
TEST(TeeDialog, ALoadDistanceIsCalculatedAsTheDialogOpenedAgainShowsIt) {
  ProgramRun run = run_program(calculation("set 1015 10\ncheck 1060 1\nset 1046 0.004\n") +
                               "print 1053\nbutton 1105\nmenu 40061\nprint 1046\nbutton 1106\nprint 1053\n");
  const std::string& t = run.transcript;
  EXPECT_EQ(t.find("message: "), std::string::npos) << t;
  EXPECT_NE(t.find("> print 1046\n1046: 0.004\n"), std::string::npos) << t;
  const std::size_t first = t.find("> print 1053\n");
  const std::size_t again = t.find("> print 1053\n", first + 1);
  ASSERT_NE(again, std::string::npos) << t;
  const std::string before = t.substr(first, t.find("> button 1105", first) - first);
  EXPECT_NE(before.find("1053:  集中荷载下的独立构件，a= 0.004m,λ= 0.01\n"), std::string::npos) << before;
  EXPECT_EQ(t.substr(again), before) << t;
}

TEST(TeeDialog, DefaultsTheFileAndTheViewItem) {
  ProgramRun run = run_program(
      "menu 40061\nprint 1089\nprint 1090\nprint 1120\nprint 1051\nprint 1052\nprint draw 1003\n"
      "set 1015 10\ncheck 1060 1\nset 1046 2\nprint draw 1003\nbutton 1106\nbutton 1105\n"
      "menu 40061\nprint 1060\nprint draw 1003\nbutton 1105\nmenu 40059\nprint window\nclose child\n");
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("1089: 250\n> print 1090\n1090: 800\n> print 1120\n1120: 100\n> print 1051\n1051: 1.2\n"
                   "> print 1052\n1052: 1.2\n> print draw 1003\ndraw 1003: 14 items\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(t.find("> set 1046 2\n> print draw 1003\ndraw 1003: 0 items"), std::string::npos) << t;
  EXPECT_NE(t.find("> print 1060\n1060: 1\n"), std::string::npos) << t;
  EXPECT_NE(t.find("window: 查看详细结果：Ｔ形截面受扭设计.out\n|  C25;"), std::string::npos) << t;
  const std::vector<std::string> file = read_lines(run.file(kFiles.input));
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file[0].rfind("  250,  500,   25,  300,  300, 40, 30,  6,  2,  1,   800,   100,  2.000,    1.20,", 0), 0u)
      << file[0];
}

}  // namespace
}  // namespace zoq::test::tsection_test

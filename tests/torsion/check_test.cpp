// Modules 602 and 604 from the menu item to their files: the check of a rectangular
// section with given bars and ties, and the design of a box section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/units.h"
#include "torsion/clause_values.h"
#include "torsion/remedy_typed.h"
#include "torsion/torsion.h"
#include "torsion/torsion_dialog.h"

namespace zoq::test::check_test {
namespace {

const ModuleFiles kCheckFiles{"矩形截面纯扭复核.OUT", "zoq0602.tex", "zoq-0602.TXT"};
const ModuleFiles kBoxFiles{"箱形截面受扭设计.OUT", "zoq0604.tex", "zoq-0604.TXT"};

std::string calculation(int menu, const std::string& fields) {
  using namespace dlg108;
  return Script().menu(menu).str() + fields +
         Script().button(kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg108::kTieLine).print(dlg::kResult3).print(dlg108::kBarLine).str();
}

std::string everything(const ProgramRun& run, const ModuleFiles& files) {
  std::string all = run.transcript;
  for (const std::string& name : {files.report, files.book}) {
    for (const std::string& line : read_lines(run.file(name))) all += line + "\n";
  }
  return all;
}

// 602: φ8 ties (list position 3) at 100 mm; 604: the box 400 x 600 with walls of 80 mm
// (αh 0.5, hw 440, Wt 26.965e6, Vc 39.83 kN, checked by hand).
const GoldenCase kCases[] = {
    {"602-pure-torsion", 40152, "pick 1054 3\nset 1086 100\nset 1046 600\nset 1019 0\n",
     {"1028: 0.6≤ζ=0.95≤1.7满足要求", "1049: Tu=19.044kN·m,且满足受扭截面尺寸限制条件！"}},
    {"602-torsion-with-shear", 40152, "pick 1054 3\nset 1086 100\nset 1046 600\nset 1019 60\n", {"1049: Tu="}},
    {"602-ties-too-few-for-the-shear", 40152, "pick 1054 3\nset 1086 100\nset 1046 600\nset 1019 200\n",
     {"1028: 已有箍筋不够抗剪使用，构件抗扭承载力Tu=0", "1049: \n", "1050: \n"}},
    {"602-four-legs-too-little-steel", 40152, "pick 1054 3\nset 1059 4\nset 1086 150\nset 1046 300\nset 1019 60\n",
     {"1025: ρstL=0.240%＜ρtL,min=0.399%不满足纵筋最小配筋率", "1028: 0.6≤ζ=0.71≤1.7满足要求"}},
    // Worked by hand from GB 50010 6.4.12 and 6.4.8 with βt = 1.0: b 300, h 600, a 40, c 25,
    // C30 (ft 1.43), bars of 400 (360), ties of 300 (270), φ8 (50.3) @150 two legs, Astl
    // 700, V 60 ≤ 0.35 × 1.43 × 300 × 560 = 84.08 kN: the concrete takes the shear, no
    // ties (before, the demand (60000 - 84084)/(270 × 560) = -0.159 was subtracted: 0.335
    // + 0.080 per leg). ucor 1600, Acor 250 × 550, ζ = 360 × 700 × 150/(270 × 50.3 × 1600)
    // = 1.74 → 1.7; Tu = 0.35 × 1.43 × 22.5e6 + 1.2√1.7 × 270 × 0.3353 × 137500 = 30.739
    // (before 35.366); 60000/(300 × 560) + 30.739e6/(0.8 × 22.5e6) = 0.357 + 1.708 ≤ 3.575.
    {"602-shear-below-the-concrete-share", 40152,
     "set 1089 300\nset 1119 600\nset 1042 25\npick 1035 3\npick 1036 4\npick 1054 3\nset 1086 150\nset 1046 700\n"
     "set 1019 60\n",
     {"1049: Tu=30.739kN·m,且满足受扭截面尺寸限制条件！", "1050: V/(bh0)+Tu/(0.8Wt)=2.065N/mm^2≤0.25βcFc=3.575N/mm^2"}},
    // Worked by hand from GB 50010 6.4.1 (the shear and the torque together): b 300, h 650,
    // a 45, C25 (fc 11.9, ft 1.27), 300/300, φ14 (153.9) @100 four legs, Astl 2000, V 377.
    // Wt = 300² × 1650/6 = 24.75e6; Asv/s = (377000 - 0.35 × 1.27 × 300 × 605)/(270 ×
    // 605) = 1.814, per leg 0.4535; Ast1/s = 1.539 - 0.4535 = 1.0855; ζ = 270 × 2000 ×
    // 100/(270 × 153.9 × 1660) = 0.783; Tu = 0.35 × 1.27 × 24.75e6 + 1.2√0.783 × 270 ×
    // 1.0855 × 141600 = 55.065. 377000/(300 × 605) + 55.065e6/(0.8 × 24.75e6) = 2.077 +
    // 2.781 = 4.858 > 0.25 × 11.9 = 2.975 (before 2.781 passed): the limit allows 0.8 ×
    // 24.75e6 × (2.975 - 2.077) = 17.778.
    {"602-shear-beyond-the-section-limit", 40152,
     "set 1089 300\nset 1119 650\nset 1057 45\npick 1054 6\nset 1059 4\nset 1086 100\nset 1046 2000\nset 1019 377\n",
     {"1049: Tu= 55.065kN·m,不满足截面尺寸限制条件！", "1050: V/(bh0)+Tu/(0.8Wt)=4.858N/mm^2＞0.25βcFc=2.975N/mm^2"}},
    // Worked by hand from GB 50010 6.4.4 (python3 in single precision): b 250, h 500, c 30,
    // C25 (ft 1.27), 300/300 (270), φ8 (50.3) @100, Astl 350, no shear. ucor 1260, Acor
    // 83600, Wt 13.021e6; ζ = 270 × 350 × 100/(270 × 50.3 × 1260) = 0.552 < 0.6, outside the
    // formula: the ties count as far as the bars balance them at ζ = 0.6, 270 × 350/(0.6 ×
    // 270 × 1260) = 0.4630 of the 0.503 given; Tu = 0.35 × 1.27 × 13.021e6 + 1.2√0.6 × 270
    // × 0.4630 × 83600 = 15.501 (before 1.2√0.552 with all the ties, 15.913).
    // Worked by hand (GB 50010 8.2.1-1, 9.2.1-2): the pure-torsion case with a cover c of
    // 5 mm. The torsion bars of a beam 500 deep are at least 10 mm, covered 5 < 10; the
    // ties of 8 mm lie outside them, covered 5 − 8 = −3 < 8: not met, c ≥ max(10, 2 × 8) =
    // 16 mm and a ≥ max(15, 16 + 10/2) = 21 mm (the bars' centres within a at the c named;
    // "a≥15mm" before), said beside the bar ratio; the check goes on (Acor 240 × 490 =
    // 117600, ucor 1460: ζ = 270 × 600 × 100/(270 × 50.3 × 1460) = 0.817, Tu = 0.35 × 1.27 ×
    // 13.021e6 + 1.2√0.817 × 270 × 50.3 × 117600/100 = 23.111 kN·m).
    {"602-ties-outside-a-thin-cover", 40152, "pick 1054 3\nset 1042 5\nset 1086 100\nset 1046 600\nset 1019 0\n",
     {"1025: ρstL=0.480%≥ρtL,min=0.399%满足纵筋最小配筋率;保护层不满足第8.2.1条,应c≥16mm,a≥21mm",
      "1049: Tu=23.111kN·m,且满足受扭截面尺寸限制条件！"}},
    // Worked by hand (GB 50010 9.2.10, Table 9.2.9): φ6 (28.3) @900 in two legs on 250 ×
    // 500, C25, 300/300, Astl 600, no shear: ρsv = 2 × 28.3/(250 × 900) = 0.025 % <
    // 0.28 × 1.27/270 = 0.132 %, and 900 > 300 mm (h 500, V ≤ 0.7 ft b h0): both not met,
    // both in the result line (it said the ratio alone).
    {"602-ties-short-and-too-far-apart", 40152, "set 1086 900\nset 1046 600\nset 1019 0\n",
     {"1026: 错误！ρsv= 0.025%＜ρsv,min= 0.132%,不满足配箍率要求!;s=900mm>300mm,不满足构造要求!"}},
    {"602-zeta-below-its-least", 40152, "pick 1054 3\nset 1086 100\nset 1046 350\nset 1019 0\n",
     {"1028: ζ=0.55＜0.6,应增加纵筋面积！", "1049: Tu=15.501kN·m,且满足受扭截面尺寸限制条件！"}},
    // Worked by hand (GB 50010 6.4.4, 6.4.1): b 200, h 1500, a 40, c 30, C25 (ft 1.27),
    // 300/300 (270), φ10 (78.5) @100 two legs, Astl 1200, no shear. ρstL = 1200/(200 ×
    // 1500) = 0.400 % ≥ 0.6√2 × 1.27/270 = 0.399 %; ucor = 2 × (140 + 1440) = 3160: ζ =
    // 270 × 1200 × 100/(270 × 78.5 × 3160) = 0.48 < 0.6, more bars are needed; hw/b =
    // 1460/200 = 7.30 > 6 stops the check. The stop's reason stood alone in the line of ζ,
    // which the brief report and the book said not met (it reads both now).
    {"602-zeta-below-its-least-on-a-deep-section", 40152,
     "set 1089 200\nset 1119 1500\npick 1054 4\nset 1086 100\nset 1046 1200\nset 1019 0\n",
     {"1025: ρstL=0.400%≥ρtL,min=0.399%满足纵筋最小配筋率",
      "1028: 截面尺寸不符合hw/b不大于6的条件！;ζ=0.48＜0.6,应增加纵筋面积！", "1049: \n"}},
    // Worked by hand (GB 50010 9.2.10, Table 9.2.9, 6.4.4): b 250, h 500, c 30, C25 (ft
    // 1.27), 300/300 (270), φ10 (78.5) @450 two legs, Astl 600, no shear. ρsv = 2 × 78.5/
    // (250 × 450) = 0.140 % ≥ 0.28 × 1.27/270 = 0.132 %; Table 9.2.9 (h 500, V ≤ 0.7 ft b
    // h0) allows 300 mm: 450 is not met, said in the ties' result line (before: "满足配箍率要求!"
    // there, the brief report and the book saying "不满足构造要求"). ζ = 270 × 600 × 450/(270 ×
    // 78.5 × 1260) = 2.73 → 1.7; Tu = 0.35 × 1.27 × 13.021e6 + 1.2√1.7 × 270 × 78.5/450 ×
    // 83600 = 5.788e6 + 6.160e6 = 11.948 kN·m.
    {"602-ties-wider-than-the-table", 40152, "pick 1054 4\nset 1086 450\nset 1046 600\nset 1019 0\n",
     {"1026: ρsv=0.140%≥ρsv,min=0.132%,但s=450mm>300mm,不满足构造要求!", "1049: Tu=11.948kN·m,且满足受扭截面尺寸限制条件！"}},
    {"604-with-shear", 40222, "set 1089 400\nset 1119 600\nset 1120 80\nset 1015 20\nset 1019 100\npick 1054 3\n",
     {"1049: ρsv=", "1050: 取AstL=ρtL,min×b×h= 478.9mm^2"}},
    {"604-shear-ignored", 40222, "set 1089 400\nset 1119 600\nset 1120 80\nset 1015 20\nset 1019 30\npick 1054 3\n",
     {"1049: ρsv="}},
    {"604-torque-above-the-box-threshold", 40222,
     "set 1089 400\nset 1119 600\nset 1120 80\nset 1015 4\nset 1019 0\npick 1054 3\n",
     {"1025: T＞0.175αhFtWt=3.0kN·m,需算受扭承载力,可忽略剪力影响", "1028: 满足砼规6.4.2条,"}},
    // Worked by hand (GB 50010 8.2.1-1 on the inner face of the walls): b 400, h 400, t 60,
    // c 40, φ6 ties, bars of 10 at least (h ≥ 300). Inside the bars 60 - 40 - 10 = 10 mm
    // holds their 10 mm, but the ties that wrap them keep 10 - 6 = 4 mm < 6: t needs 40 +
    // 10 + 12 = 62 mm. Mended: the walls were designed whatever their thickness. The section
    // limit (6.4.1) fails at once, and at 62 mm too: C25 (fc 11.9, βc 1.0), a 40 (h0 360),
    // T 20, V 100: at t 60, hw/t 280/60 = 4.67, k 0.35 - 0.025 × 4.67 = 0.233, limit 2.78;
    // Wt = 400² × 800/6 - 280² × 560/6 = 14.016e6, 100000/(120 × 360) + 20e6/(0.8 ×
    // 14.016e6) = 2.315 + 1.784 = 4.099 > 2.78. At t 88: Wt = 21.333e6 - 224² × 448/6 =
    // 17.587e6, 1.578 + 1.422 = 3.000 > 0.25 × 11.9 = 2.975; at t 89: Wt = 21.333e6 - 222²
    // × 444/6 = 17.686e6, 1.561 + 1.414 = 2.974 ≤ 2.975: t ≥ 89 mm meets both rules at a 40.
    // Mended: the t named was that of the inner cover alone ("应取t≥62mm"), at which the
    // section limit failed. The bars of 10 at c 40 have their centres 45 mm in, beyond a
    // 40, which the design said once the wall was mended ("需a≥45mm"): a ≥ 45 is named with
    // the wall, and the wall at h0 400 - 45 = 355: at t 89, 100000/(178 × 355) + 1.414 =
    // 1.583 + 1.414 = 2.996 > 2.975; at t 90: Wt = 21.333e6 - 220³/3 = 17.784e6, 100000/(180
    // × 355) + 20e6/(0.8 × 17.784e6) = 1.565 + 1.406 = 2.971 ≤ 2.975: t ≥ 90 mm, a ≥ 45 mm.
    // The design there goes through (the ties at 30 mm, ρsv 0.472 %; Astl 657.3 mm²).
    {"604-inner-cover-short", 40222,
     "set 1089 400\nset 1119 400\nset 1120 60\nset 1042 40\nset 1015 20\nset 1019 100\n",
     {"1025: 箱壁内侧保护层不满足第8.2.1条,不满足截面尺寸限制条件,应取t≥90mm,a≥45mm"}},
    // Worked by hand: b 800, h 400, t 60, c 40, a 40, C25, φ6, T 20, V 100. The inner face
    // asks t ≥ 62 (as above), b/t = 800/60 = 13.33 > 7 asks t ≥ 800/7 = 114.3, so 115; hw/t
    // = 280/60 = 4.67 ≤ 6, and the section limit fails at once: k 0.35 - 0.025 × 4.67 =
    // 0.233, limit 2.777; Wt = 53.333e6 - 280² × 1760/6 = 30.336e6, 100000/(120 × 360) +
    // 20e6/(0.8 × 30.336e6) = 2.315 + 0.824 = 3.139 > 2.777. At t 115: Wt = 400² × (2400 - 400)/6 - 170² × (3 × 570 - 170)/6
    // = 53.333e6 - 7.417e6 = 45.916e6; 100000/(230 × 360) + 20e6/(0.8 × 45.916e6) = 1.208 +
    // 0.544 = 1.752 ≤ 0.25 × 11.9 (hw/t 1.48): t ≥ 115 mm meets every rule. Mended: "应取t≥
    // 62mm" alone, and at 62 "Bh/t=  800/ 62= 12.90>7". The bars' centres at c 40, 45 mm in,
    // ask a ≥ 45 as well (h0 355: 100000/(230 × 355) + 0.544 = 1.769, still met).
    {"604-wall-too-thin-for-its-width", 40222,
     "set 1089 800\nset 1119 400\nset 1120 60\nset 1042 40\nset 1015 20\nset 1019 100\n",
     {"1025: 箱壁内侧保护层不满足第8.2.1条,Bh/t=13.33>7,不满足截面尺寸限制条件,应取t≥115mm,a≥45mm"}},
    // Worked by hand: c 149 on the box of 300 × 600, t 80 asks t ≥ 149 + 10 + 12 = 171 on
    // the inner face, which leaves no void of 300 (2 × 171 > 300); the wall of 80 holds c ≤
    // 80 - 10 - 12 = 58, and a 40 holds the bars' centres c + 5 at c ≤ 35: c ≤ 35 mm.
    // Mended: "应取t≥171mm", a wall the dialog refuses.
    {"604-cover-too-thick-for-the-wall", 40222,
     "set 1089 300\nset 1119 600\nset 1120 80\nset 1042 149\nset 1015 20\nset 1019 100\n",
     {"1025: 箱壁内侧保护层不满足第8.2.1条,应取c≤35mm"}},
    {"604-wall-too-thin", 40222, "set 1089 400\nset 1119 600\nset 1120 60\nset 1015 20\nset 1019 100\n",
     {"1025:  Hw/t=  480/ 60=  8.00>6, 不能计算！"}},
    // Worked by hand (GB 50010 8.2.1-1, 6.4.1, 6.4.6): b 400, h 300, t 80, c 100, a 40, C25,
    // φ8, T 80, V 100. The wall's inner face asks t ≥ 100 + 10 + 16 = 126 and the bars'
    // centres a ≥ 105 (h0 195); at 400 × 300 the section limit fails at every wall within the
    // void (t ≤ 149): at t 149, Wt = 300² × 900/6 − 2² × 304/6 = 13.500e6, 100000/(298 × 195)
    // + 80e6/(0.8 × 13.5e6) = 1.721 + 7.408 > 2.975. b and h grown together: at 557 × 457 (t
    // at most 228, h0 352), Wt = 457² × 1214/6 − 1² × 302/6 = 42.257e6, 100000/(456 × 352) +
    // 80e6/(0.8 × 42.257e6) = 0.623 + 2.366 = 2.989 > 2.975; at 558 × 458, t 228 (h0 353): Wt
    // = 458² × 1216/6 − 2² × 304/6 = 42.512e6, 0.621 + 2.352 = 2.974 ≤ 2.975 (hw/t 2/228, k
    // 0.25; b/t 2.45), where t 227 gives Wt 42.511e6, 100000/(454 × 353) + 2.352 = 0.624 +
    // 2.352 = 2.976 > 2.975. The design redone there goes through. Mended: "应取t≥126mm", at
    // which and at every wall to 149 "不满足截面尺寸限制条件".
    {"604-no-wall-mends-the-section", 40222,
     "set 1089 400\nset 1119 300\nset 1120 80\nset 1042 100\nset 1015 80\nset 1019 100\npick 1054 3\n",
     {"1025: 箱壁内侧保护层不满足第8.2.1条,不满足截面尺寸限制条件,应取t≥228mm,a≥105mm,b≥558mm,h≥458mm"}},
    // Worked by hand (GB 50010 8.2.1-1, 9.2.5): b 400, h 600, t 80, c 149, a 40, C25, φ8, T 20,
    // V 30. The wall asks t ≥ 149 + 10 + 16 = 175 and the bars' centres a ≥ 154. Redone there
    // the design is within 6.4.2: Astl = 0.6√(20e6/(30000 × 400)) × 1.27/270 × 400 × 600 =
    // 874.4 mm² on 2 × 1 + 2 × 2 = 6 bars (b − 2c 102, h − 2c 302, 200 mm apart at most):
    // 145.7 mm² each, φ14, whose inner cover asks t ≥ 149 + 14 + 16 = 179 and centres a ≥ 149
    // + 7 = 156 (thinner bars at a spacing of 25 do not fit 102 mm); at t 179, a 156 the same
    // 6φ14 hold (179 − 149 − 14 = 16 ≥ 14, 16 − 8 ≥ 8). Mended: "应取t≥175mm", then at 175
    // "应取t≥179mm", then at 179 "需a≥156mm".
    {"604-wall-and-bars-named-at-once", 40222,
     "set 1089 400\nset 1119 600\nset 1120 80\nset 1042 149\nset 1015 20\nset 1019 30\npick 1054 3\n",
     {"1025: 箱壁内侧保护层不满足第8.2.1条,应取t≥179mm,a≥156mm"}},
    // Worked by hand (GB 50010 8.2.1-1, 6.4.1): b 300, h 600, t 80, c 149, a 1, C25, φ6, T 20,
    // V 100. a − d/2 = 1 − 5 < 10 stops the design at the outer cover; the c given meets its
    // rule but no wall within the void holds it (t ≥ 149 + 10 + 12 = 171 > 149): the wall of
    // 80 holds c ≤ 80 − 10 − 12 = 58, with the bars' centres at a ≥ 63 (a 15, the least, would
    // hold c ≤ 10 < 12). At t 80, a 63 (h0 537): hw/t = 440/80 = 5.5, k = 0.35 − 0.1375 =
    // 0.2125, limit 2.529; Wt = 22.5e6 − 140² × 1180/6 = 18.645e6, 100000/(160 × 537) +
    // 20e6/(0.8 × 18.645e6) = 1.164 + 1.341 = 2.505 ≤ 2.529. Mended: "应c≥12mm,a≥17mm", and at
    // a 17 with c 149 "应取c≤12mm".
    {"604-outer-cover-with-a-c-too-deep", 40222,
     "set 1089 300\nset 1119 600\nset 1120 80\nset 1042 149\nset 1057 1\nset 1015 20\nset 1019 100\n",
     {"1025: 保护层不满足第8.2.1条,应取c≤58mm,a≥63mm"}},
    // Worked by hand (GB 50010 8.2.1-1, 6.4.6): b 400, h 600, t 60, c 5, a 40, C25, φ8, T 20,
    // V 100. c asks 16 (2 × 8) and a 16 + 5 = 21; at c 16 the inner face holds (60 − 16 − 10 =
    // 34 ≥ 10, 24 ≥ 8), but hw/t = 480/60 = 8 > 6 asks t ≥ 600/8 = 75 (hw/t 6, k 0.20, b/t
    // 5.33); at t 75, a 21 (h0 579): Wt = 37.333e6 − 250² × 1100/6 = 25.875e6, 100000/(150 ×
    // 579) + 20e6/(0.8 × 25.875e6) = 1.151 + 0.966 = 2.118 ≤ 0.20 × 11.9 = 2.38. Mended:
    // "应c≥16mm,a≥21mm", and at those "Hw/t=  480/ 60=  8.00>6, 不能计算！".
    {"604-outer-cover-and-walls-beyond-six", 40222,
     "set 1089 400\nset 1119 600\nset 1120 60\nset 1042 5\nset 1015 20\nset 1019 100\npick 1054 3\n",
     {"1025: 保护层不满足第8.2.1条,应c≥16mm,a≥21mm,t≥75mm"}},
    // Worked by hand (GB 50010 8.2.1-1, 6.4.1, 6.4.6): b 300, h 400, t 50, c 5, a 40, C25,
    // φ6, T 12, V 50. c ≥ 12 and a ≥ 17; the wall of 50 is short of the section limit. At a 17
    // (h0 383) t 58 holds: Wt = 300² × 900/6 − 184² × 668/6 = 9.731e6, 50000/(116 × 383) +
    // 12e6/(0.8 × 9.731e6) = 1.125 + 1.541 = 2.667 ≤ k βc fc = (0.35 − 0.025 × 284/58) × 11.9 =
    // 2.708. The a given, 40, meets a ≥ 17 and is kept; at h0 360 t 58 gives 1.197 + 1.541 =
    // 2.739 > 2.708, t 59: Wt = 13.5e6 − 182² × 664/6 = 9.834e6, 50000/(118 × 360) + 12e6/(0.8 ×
    // 9.834e6) = 1.177 + 1.525 = 2.702 ≤ (0.35 − 0.025 × 282/59) × 11.9 = 2.743. Mended: "t≥
    // 58mm", and at c 12, t 58 with a 40 "不满足截面尺寸限制条件".
    // Worked by hand (GB 50010 8.2.1-1, 6.4.1, 6.4.6): b 400, h 790, t 60, c 10, a 60, C25, φ6,
    // T 240, V 100. c 10 < 12 stops the design; hw/t = 670/60 > 6 and the section limit fail
    // at 400 × 790 for every wall (solid, Wt = 400² × 1970/6 = 52.5e6: 240e6/(0.8 × 52.5e6) =
    // 5.71 > 2.975). b and h grown together pass 800 mm, where the read-back asks ties of 8:
    // c ≥ 16, a ≥ 21 named, the a given 60 kept. At 539 × 929, t 268 (h0 869, hw/t 393/268, k
    // 0.25): Wt = 539² × (3 × 929 − 539)/6 − 3² × (3 × 393 − 3)/6 = 108.846e6, 100000/(536 ×
    // 869) + 240e6/(0.8 × 108.846e6) = 0.215 + 2.756 = 2.971 ≤ 2.975. Mended: "应c≥12mm,a≥
    // 17mm" alone (h held to 800 mm with ties of 6), and at c 12 "Hw/t=  670/ 60= 11.17>6".
    {"604-outer-cover-deeper-box-with-its-ties", 40222,
     "set 1089 400\nset 1119 790\nset 1120 60\nset 1042 10\nset 1057 60\nset 1015 240\nset 1019 100\n",
     {"1025: 保护层不满足第8.2.1条,应c≥16mm,a≥21mm,t≥268mm,b≥539mm,h≥929mm,箍筋直径≥8mm"}},
    // Worked by hand (GB 50010 8.2.1-1, 6.4.1, 6.4.6): b 400, h 790, t 50, c 40, a 60, C25, φ6,
    // T 240, V 100. The wall's inner face holds nothing (50 − 40 − 10 = 0 < 10), hw/t = 690/50
    // = 13.8 > 6, b/t = 8 > 7, and no wall mends the section limit below 800 mm (538 × 928 at
    // its thickest, t 268: 0.215 + 2.769 = 2.984 > 2.975). At 539 × 929, t 264 (a 60 kept, c 40
    // kept, ties of 8 that a box deeper than 800 mm asks): Wt = 108.848e6 − 11² × (3 × 401 −
    // 11)/6 = 108.824e6, 100000/(528 × 869) + 240e6/(0.8 × 108.824e6) = 0.218 + 2.757 = 2.975
    // ≤ 2.975 (t 263: 2.976). The whole line runs past the field's 95 bytes: the rules by
    // their names. Mended: "…,不满足截面尺寸限制条件,不能计算！", no figure named.
    {"604-wall-deeper-box-with-its-ties", 40222,
     "set 1089 400\nset 1119 790\nset 1120 50\nset 1042 40\nset 1057 60\nset 1015 240\nset 1019 100\n",
     {"1025: 内侧保护层,Hw/t,Bh/t,截面限制不满足,应取t≥264mm,b≥539mm,h≥929mm,箍筋直径≥8mm"}},
    {"604-outer-cover-wall-for-the-a-kept", 40222,
     "set 1089 300\nset 1119 400\nset 1120 50\nset 1042 5\nset 1015 12\nset 1019 50\n",
     {"1025: 保护层不满足第8.2.1条,应c≥12mm,a≥17mm,t≥59mm"}},
    // Worked by hand from GB 50010 6.4.1 with hw/tw for a box: b 350, h 400, t 50, a 40,
    // C25 (fc 11.9, ft 1.27), T 12, V 50. hw 300, hw/tw 6: k 0.20, 0.20 × 11.9 = 2.38.
    // Wt = 350² × 850/6 - 250² × 650/6 = 17.354e6 - 6.771e6 = 10.583e6; 50000/(2 × 50 ×
    // 360) + 12e6/(0.8 × 10.583e6) = 1.389 + 1.417 = 2.806 > 2.38: the section is too small
    // (k by hw over the outer width, 0.857, gave 0.25 and 2.975, which passed). c 20: the
    // walls of 50 with c 30 leave the φ6 ties 4 mm inside (8.2.1-1 on the inner face).
    // Within 6.4.2: the box 300 × 380, walls 80, C25 (ft 1.27), 300/300 (270), T 3, V 30.
    // Mended: the bars were as thin as the area allows. Worked by hand: ρtl,min = 0.6
    // √(3e6/(30000 × 300)) × 1.27/270 = 0.163 %, Astl = 0.0016294 × 300 × 380 = 185.8 mm²;
    // 9.2.5 (200 mm at most) puts two spaces on each of 240 and 320: eight bars, 23.2 mm²
    // each, φ6 (8φ6, 226.2 before); GB 50010 9.2.1-2 asks 10 mm at h 380: 8φ10, 628.3.
    {"604-detailing-least-diameter", 40222,
     "set 1089 300\nset 1119 380\nset 1120 80\nset 1015 3\nset 1019 30\n",
     {"1050: AstL= 185.8mm^2,箍筋间距s= 143 mm"}},
    {"604-walls-six-times-their-thickness", 40222,
     "set 1089 350\nset 1119 400\nset 1120 50\nset 1042 20\nset 1015 12\nset 1019 50\n",
     {"1026: 错误！不满足截面尺寸限制条件！"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(calculation(c.menu, c.fields));
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript, c.expect);
  expect_golden_files(run, golden_folder("torsion", c.name), c.menu == 40152 ? kCheckFiles : kBoxFiles);
}
ZOQ_GOLDEN_CASES(Check, "torsion", kCases, golden_run);

// ------------------------------------------------------------------ remedies typed in

// A box's stop typed in and the design pressed once more: it goes through, no result line
// says a check not met; every figure typed as printed, and as a user reads the remedy (a
// field that already meets its figure keeps its value: the a given 40 for a ≥ 17).
struct RemedyCase {
  const char* name;
  const char* golden;  // the case whose stop is typed over
  const char* typed;
};
void PrintTo(const RemedyCase& c, std::ostream* os) { *os << c.name; }

const RemedyCase kRemedies[] = {
    {"the wall for the a kept, every figure", "604-outer-cover-wall-for-the-a-kept",
     "set 1042 12\nset 1057 17\nset 1120 59\n"},
    {"the wall for the a kept, the a of 40 kept", "604-outer-cover-wall-for-the-a-kept", "set 1042 12\nset 1120 59\n"},
    {"the wall of the deeper box with its ties", "604-wall-deeper-box-with-its-ties",
     "set 1120 264\nset 1089 539\nset 1119 929\npick 1054 3\n"},
    {"the deeper box with its ties, every figure", "604-outer-cover-deeper-box-with-its-ties",
     "set 1042 16\nset 1057 21\nset 1120 268\nset 1089 539\nset 1119 929\npick 1054 3\n"},
    {"the deeper box with its ties, the a of 60 kept", "604-outer-cover-deeper-box-with-its-ties",
     "set 1042 16\nset 1120 268\nset 1089 539\nset 1119 929\npick 1054 3\n"},
};

void check_remedy(const RemedyCase& c) {
  std::string fields;
  for (const GoldenCase& g : kCases) {
    if (std::string(g.name) == c.golden) fields = g.fields;
  }
  ASSERT_FALSE(fields.empty()) << c.golden;
  expect_clean(pressed_again(40222, fields, c.typed), c.typed);
}
ZOQ_CASE_TESTS(BoxRemedies, TypedInTheDesignGoesThrough, kRemedies, check_remedy);

struct EdgeCase {
  const char* name;
  int menu;
  const char* fields;
  std::vector<const char*> expect;
};

const EdgeCase kEdges[] = {
    // GB 50010 9.2.1-2: bars of at least 10 (h 500) stand c + d/2 = 30 + 5 = 35 mm in, beyond
    // a 17 that h0 is taken with: not met beside the bar ratio, and the check goes on.
    {"bars beyond a are not met", 40152, "pick 1054 3\nset 1086 100\nset 1046 600\nset 1019 0\nset 1057 17\n",
     {"满足纵筋最小配筋率;纵筋重心35.0mm>a=17mm,需a≥35mm\n", "1049: Tu=",
      " 纵筋直径10mm, 其中心至截面边缘c+d/2= 30+ 5.0= 35.0mm>a= 17mm, 不符合计算h0所取的a, 需a≥ 35mm"}},
    {"V of 0.01 is pure torsion", 40152, "set 1046 600\nset 1019 0.01\n", {"2、计算纯扭构件极限扭矩"}},
    {"V of 0.02 takes the shear", 40152, "set 1046 600\nset 1019 0.02\n", {"2、计算受扭箍筋"}},
    {"ties that balance the shear", 40152, "pick 1054 3\nset 1046 600\nset 1019 176.06\n",
     {"1028: 已有箍筋只够抗剪使用，构件抗扭承载力Tu=0"}},
    {"ζ below 0.6 is kept", 40152, "pick 1054 3\nset 1046 350\n", {"1028: ζ=0.55＜0.6,应增加纵筋面积！"}},
    // φ8@100 on 250 × 500 (C25, 300/300) with Astl 350 and V 200: the ties leave nothing for
    // the torque, and ζ = 0.55 < 0.6 stays in the line beside it.
    {"ζ below 0.6 beside ties too few for the shear", 40152, "pick 1054 3\nset 1086 100\nset 1046 350\nset 1019 200\n",
     {"1028: 已有箍筋不够抗剪使用，构件抗扭承载力Tu=0;ζ=0.55＜0.6,应增加纵筋面积！"}},
    {"ζ above 1.7 is held at 1.7", 40152, "pick 1054 3\nset 1046 1200\n", {"1028: ζ=1.89＞1.7,ζ取为1.7"}},
    {"four legs in the shear split", 40152, "pick 1054 3\nset 1059 4\nset 1046 600\nset 1019 60\n",
     {R"(}{4})=)", R"(\frac{4\times)"}},
    {"hw/b of 6", 40152, "set 1089 100\nset 1119 640\nset 1042 20\nset 1046 200\n", {R"($=6$,\ 故应满足)"}},
    {"a failed tie ratio is in the book", 40152, "set 1086 500\nset 1046 600\n", {R"(<\rho_{sv,min}$,\ 不满足配箍率要求！)"}},
    // Ties against Table 9.2.9 (GB 50010 9.2.10), worked by hand: 602 with φ8 at 350 mm in
    // a beam 500 deep without shear (the table allows 300) is reminded and still checked.
    {"602 ties wider than Table 9.2.9 are named", 40152, "pick 1054 3\nset 1086 350\nset 1046 600\nset 1019 0\n",
     {" 箍筋间距s= 350mm>300mm, 超过砼规9.2.10条及表9.2.9的箍筋最大间距, 不满足构造要求！", "1049: Tu="}},
    // The box 400 x 600, walls 80, φ12: within 6.4.2 (T 4) ρsv,min allows 2 × 113.1/(400 ×
    // 0.00132) = 429.4 mm, designed (T 25: Ast1/s = (25e6 - 0.35 × 0.5 × 1.27 × 26.965e6)/
    // (1.2√1.2 × 270 × 340 × 540) = 0.2917) St 387.8; the table allows 350 (h 600).
    {"a box within 6.4.2 holds its ties to Table 9.2.9", 40222,
     "set 1089 400\nset 1119 600\nset 1120 80\nset 1015 4\nset 1019 0\npick 1054 5\n",
     {"1050: AstL= 957.9mm^2,箍筋间距s= 350 mm"}},
    {"a designed box holds its ties to Table 9.2.9", 40222,
     "set 1089 400\nset 1119 600\nset 1120 80\nset 1015 25\nset 1019 0\npick 1054 5\n",
     {" 计算出箍筋间距St= 387.8mm", " 按砼规9.2.10条及表9.2.9, h= 600mm, V≤0.7Ftbh0时箍筋间距s≤350mm, 取s=350mm",
      "1028: 采用箍筋间距s=350mm"}},
    {"a box 400 wide and 600 high", 40222, "set 1089 400\nset 1119 600\nset 1120 90\nset 1015 20\nset 1019 100\n",
     {R"(=( 37.33-  8.39)\times10^6= 28.94)"}},
    {"a box 600 wide and 400 high has the same Wt", 40222,
     "set 1089 600\nset 1119 400\nset 1120 90\nset 1015 20\nset 1019 100\n", {R"(=( 37.33-  8.39)\times10^6= 28.94)"}},
    {"b/t of 7.5", 40222, "set 1089 600\nset 1119 600\nset 1120 80\nset 1015 20\nset 1019 100\n",
     {"1025:  Bh/t=  600/ 80=  7.50>7, 不能计算！"}},
    // GB 50010 9.2.1-2: the box 400 × 600, walls 80, φ6 ties, T 20, V 100, with a 17: its
    // design without a moment chooses no bars, and bars of at least 10 (h 600) stand 30 + 5
    // = 35 mm in, beyond the a that h0 = 583 was taken with: the design stops with the a
    // that they need; at a 40 it designs (AstL 478.9 mm²).
    {"a box's bars beyond a stop its design", 40222,
     "set 1089 400\nset 1119 600\nset 1120 80\nset 1015 20\nset 1019 100\nset 1021 0\nset 1057 17\n",
     {"1028: 纵筋重心35.0mm>a=17mm,需a≥35mm\n", "1049: \n",
      " 纵筋直径10mm, 其中心至截面边缘c+d/2= 30+ 5.0= 35.0mm>a= 17mm, 不符合计算h0所取的a, 需a≥ 35mm"}},
    {"a thick wall holds αh at 1", 40222, "set 1089 400\nset 1119 600\nset 1120 180\nset 1015 20\nset 1019 100\n",
     {R"(\alpha_h=1.000)"}},
};

void check_edge(const EdgeCase& c) {
  ProgramRun run = run_program(calculation(c.menu, c.fields));
  const std::string all = everything(run, c.menu == 40152 ? kCheckFiles : kBoxFiles);
  expect_shows(all, c.expect);
  EXPECT_EQ(all.find("NaN"), std::string::npos);
}
ZOQ_CASE_TESTS(CheckEdges, EachShowsWhatItMust, kEdges, check_edge);

// ------------------------------------------------------------------ against the clauses

// A section checked by 602: its torsion bars Astl, its ties (n legs at s) and the shear.
struct ClauseCase {
  const char* name;
  int b, h, a, c;
  Concrete concrete;
  Steel bars, ties;
  Tie tie;
  int legs, s;
  double astl, v;  // mm², kN
};

void PrintTo(const ClauseCase& c, std::ostream* os) { *os << c.name; }

std::string fields_of(const ClauseCase& c) {
  using namespace dlg108;
  std::ostringstream typed;
  typed << "set 1046 " << c.astl << "\nset 1019 " << c.v << "\n";
  return Script()
             .set(kB, c.b)
             .set(kH, c.h)
             .set(kA, c.a)
             .set(kCover, c.c)
             .pick(kConcrete, c.concrete.position)
             .pick(kBarGrade, c.bars.position)
             .pick(kTieGrade, c.ties.position)
             .pick(kTieDiameter, c.tie.position)
             .set(kLegs, c.legs)
             .set(kSpacing, c.s)
             .str() +
         typed.str();
}

// A line of the brief report or the book and the torque it must give (kN·m, to its last
// digit and single precision), with the verdict on the section limit that goes with it.
struct Expected {
  std::string line;
  double value = 0;
  bool within = true;
};
constexpr const char* kWithin = "且满足受扭截面尺寸限制条件！";
constexpr const char* kBeyond = "不满足受扭截面尺寸限制条件！";

// The ultimate torque by GB 50010, worked here from the clauses: Wt by 6.4.3-1, ζ by
// 6.4.4 (at most 1.7); a shear of at most 0.35 ft b h0 left to the concrete (6.4.12),
// above it the shear ties of formula 6.4.8-1 with βt = 1.0 taken from the ties of every
// leg; Tu by 6.4.8-3 (6.4.4-1 without shear) with βt = 1.0; the section limit of 6.4.1,
// V/(bh0) + T/(0.8Wt) ≤ k fc with k = 0.25 to hw/b = 4, 0.2 at 6 and straight between,
// above which the torque is the one that the limit allows; hw/b above 6 is refused.
Expected by_the_clauses(const ClauseCase& c) {
  const double b = c.b, h = c.h, h0 = c.h - c.a;
  const double ratio = h0 / b;
  if (ratio > 6.0) return {" 截面尺寸不符合hw/b不大于6的条件！", -1};
  const double ft = c.concrete.ft, fc = c.concrete.fc, fy = c.bars.f, fyv = c.ties.f;
  const double bs = std::min(b, h), hl = std::max(b, h);
  const double wt = bs * bs * (3.0 * hl - bs) / 6.0;
  const double bcor = b - 2.0 * c.c, hcor = h - 2.0 * c.c;
  const double zeta = std::min(fy * c.astl * c.s / (fyv * c.tie.area * 2.0 * (bcor + hcor)), 1.7);
  const double v = c.v * 1.0e3;
  const double shear_ties = v > 0.35 * ft * b * h0 ? (v - 0.35 * ft * b * h0) / (fyv * h0) : 0.0;
  const double torsion_ties = c.tie.area / c.s - shear_ties / c.legs;
  const double tu = 0.35 * ft * wt + 1.2 * std::sqrt(zeta) * fyv * torsion_ties * bcor * hcor;
  const double k = ratio <= 4.0 ? 0.25 : 0.35 - 0.025 * ratio;
  const double allowed = 0.8 * wt * (k * fc - v / (b * h0));
  if (tu <= allowed) return {"Tu=0.35Ft×Wt+1.2√{ζ}×Fyv×Acor×Ast1/s=", tu / 1.0e6, true};
  return {R"($T_u$取受扭截面尺寸限制条件,$T_u=)", allowed / 1.0e6, false};
}

// Without shear, a shear below the concrete's share and above it, on sections whose hw/b
// lies below 4, between 4 and 6, at 6 and above it, within the section limit and beyond.
const ClauseCase kClauseCases[] = {
    {"pure torsion", 300, 600, 40, 30, kC30, kGrade300, kGrade300, kPhi8, 2, 150, 700, 0},
    {"a small shear", 300, 600, 40, 25, kC30, kGrade400, kGrade300, kPhi8, 2, 150, 700, 60},
    {"a large shear", 300, 600, 40, 30, kC30, kGrade300, kGrade300, kPhi8, 2, 100, 900, 150},
    {"a large shear beyond the section limit", 300, 650, 45, 30, kC25, kGrade300, kGrade300, kPhi14, 4, 100, 2000, 377},
    {"a small shear with hw/b between 4 and 6", 150, 700, 40, 25, kC30, kGrade300, kGrade300, kPhi8, 2, 100, 600, 30},
    {"a large shear beyond the limit with hw/b between 4 and 6", 150, 700, 40, 25, kC30, kGrade300, kGrade300, kPhi10,
     2, 50, 1800, 250},
    {"a small shear beyond the limit with hw/b of 6", 100, 640, 40, 20, kC30, kGrade300, kGrade300, kPhi8, 2, 100, 400,
     30},
    {"hw/b above 6", 100, 700, 40, 20, kC30, kGrade300, kGrade300, kPhi8, 2, 100, 400, 30},
};

void check_by_the_clauses(const ClauseCase& c) {
  const Expected e = by_the_clauses(c);
  ProgramRun run = run_program(calculation(40152, fields_of(c)));
  const std::string all = everything(run, kCheckFiles);
  const size_t at = all.find(e.line);
  ASSERT_NE(at, std::string::npos) << e.line << "\n" << all;
  if (e.value < 0) return;
  EXPECT_NEAR(std::strtod(all.c_str() + at + e.line.size(), nullptr), e.value, 0.002) << all;
  EXPECT_NE(all.find(e.within ? kWithin : kBeyond), std::string::npos) << all;
  EXPECT_EQ(all.find(e.within ? kBeyond : kWithin), std::string::npos) << all;
}
ZOQ_CASE_TESTS(CheckClauses, UltimateTorqueAsTheClausesAsk, kClauseCases, check_by_the_clauses);

// ------------------------------------------------------------------ the box's section limit

// GB 50010 6.4.1 for a box: V/(bh0) + T/(0.8Wt) ≤ k βc fc with b the two walls 2tw and k
// 0.25 up to hw/tw = 4, 0.20 at 6 and straight between, hw the clear height of the walls;
// walls above 6 times their thickness stop before (6.4.6). Worked here from the clause
// for a box 350 wide with walls of 50 (a 40, C25, V 50) whose height sets hw/tw below 4,
// at 4, 4.5, 5, 5.5 and 6 and above 6, each with a torque just within the limit and one
// just beyond it (where k = 0.25 still passed from 4.5 on). The walls of 50 take c 20:
// with c 30 their φ6 ties would keep 4 mm on the inner face (8.2.1-1), which stops first.
struct BoxLimitCase {
  const char* name;
  int h;
  double t;  // kN·m
};

const BoxLimitCase kBoxLimitCases[] = {
    {"hw/tw 3.5 within", 275, 4.5},  {"hw/tw 3.5 beyond", 275, 4.8},  {"hw/tw 4 within", 300, 6.3},
    {"hw/tw 4 beyond", 300, 6.5},    {"hw/tw 4.5 within", 325, 7.0},  {"hw/tw 4.5 beyond", 325, 7.5},
    {"hw/tw 5 within", 350, 7.6},    {"hw/tw 5 beyond", 350, 8.0},    {"hw/tw 5.5 within", 375, 8.0},
    {"hw/tw 5.5 beyond", 375, 8.5},  {"hw/tw 6 within", 400, 8.3},    {"hw/tw 6 beyond", 400, 8.6},
    {"hw/tw 6.2 stops", 410, 8.6},
};

void box_section_limit(const BoxLimitCase& c) {
  const double b = 350, t = 50, h0 = c.h - 40.0, fc = kC25.fc, v = 50.0e3;
  const double hw = c.h - 2.0 * t, ratio = hw / t;
  ProgramRun run = run_program(calculation(40222, "set 1089 350\nset 1119 " + std::to_string(c.h) +
                                                      "\nset 1120 50\nset 1042 20\nset 1015 " + std::to_string(c.t) +
                                                      "\nset 1019 50\n"));
  const std::string all = everything(run, kBoxFiles);
  if (ratio > 6.0) {
    EXPECT_NE(all.find(">6, 不能计算！"), std::string::npos) << all;
    return;
  }
  const double k = ratio <= 4.0 ? 0.25 : ratio >= 6.0 ? 0.20 : 0.25 - 0.05 * (ratio - 4.0) / 2.0;
  const double bs = b, hl = c.h, bi = b - 2.0 * t, hi = hl - 2.0 * t;
  const double wt = bs * bs * (3.0 * hl - bs) / 6.0 - bi * bi * (3.0 * hi - bi) / 6.0;
  const double tau = v / (2.0 * t * h0) + c.t * 1.0e6 / (0.8 * wt);
  const bool within = tau <= k * fc;
  EXPECT_NE(all.find(within ? " 满足受扭截面尺寸限制条件！" : " 错误！不满足截面尺寸限制条件！"), std::string::npos)
      << "k " << k << " tau " << tau << "\n" << all;
  const size_t at = all.find(R"(\beta_cf_c=)");
  ASSERT_NE(at, std::string::npos) << all;
  const size_t unit = all.find("N/mm^2$", at);
  const size_t eq = all.rfind('=', unit);
  EXPECT_NEAR(std::strtod(all.c_str() + eq + 1, nullptr), k * fc, 0.005) << all;
}
ZOQ_CASE_TESTS(BoxLimit, SectionLimitByTheWallsHeightOverThickness, kBoxLimitCases, box_section_limit);

const ReadBackCase kInputCases[] = {
    {"602 blank shear", 40152, "set 1019\n", {"message: 错误！: 剪力V不能空白，无此内力时输入 0 ！"}, false},
    {"602 negative shear", 40152, "set 1019 -1\n", {"message: 错误！: 剪力V不能小于 0 ！"}, false},
    {"602 no torsion bars", 40152, "set 1046 0\n", {"message: 错误！: AstL不能≤ 0 ！"}, false},
    {"602 no spacing", 40152, "set 1046 600\nset 1086 0\n", {"message: 错误！: 箍筋间距s不能≤ 0 ！"}, false},
    {"604 wall of 49", 40222, "set 1015 20\nset 1120 49\n", {"message: 错误！: 壁厚t不能＜50mm ！"}, false},
    {"604 wall that fills the box", 40222, "set 1015 20\nset 1120 250\n",
     {"message: 错误！: 壁厚t过大，箱形截面的内孔尺寸b-2t和h-2t必须大于 0 ！"}, false},
    {"604 wall of 2^31 - 1", 40222, "set 1015 20\nset 1120 2147483647\n",
     {"message: 错误！: 壁厚t不能大于 999 mm！"},
     false},
    {"604 no torque", 40222, "set 1015 0\n", {"message: 错误！: 扭矩不能≤ 0 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(calculation(c.menu, c.fields));
  expect_read_back(run, c.messages, c.calculated, c.menu == 40152 ? kCheckFiles.input : kBoxFiles.input);
}
ZOQ_READ_BACK_CASES(Check, kInputCases, check_read_back);

// A box stopped before its section is checked shows the same section line (1026) when
// its dialog has just been opened as after an edit: blank (it showed "等待计算" then).
TEST(CheckDialog, ABoxStoppedBeforeItsSectionShowsNoVerdictEitherWay) {
  const struct {
    const char* name;
    const char* fields;
  } stops[] = {
      {"walls beyond hw/t of 6", "set 1089 400\nset 1119 600\nset 1120 60\nset 1015 20\nset 1019 100\n"},
      {"a torque below 0.175 αh ft Wt with a shear", "set 1089 400\nset 1119 600\nset 1120 80\nset 1015 1\nset 1019 100\n"},
  };
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.name);
    ProgramRun run = run_program(std::string("menu 40222\n") + stop.fields +
                                 "button 1106\nprint 1026\nbutton 1105\nmenu 40222\nbutton 1106\nprint 1026\n");
    const std::string& t = run.transcript;
    const std::size_t first = t.find("> print 1026\n1026: \n");
    ASSERT_NE(first, std::string::npos) << t;
    EXPECT_NE(t.find("> print 1026\n1026: \n", first + 1), std::string::npos) << t;
  }
}

// A moment typed into 601 does not reach the box design.
TEST(CheckDialog, AMomentOf601DoesNotReachTheBox) {
  ProgramRun run = run_program(calculation(40058, "set 1015 20\nset 1019 100\nset 1021 50\n") + "button 1105\n" +
                               calculation(40222, "set 1015 20\nset 1019 100\n"));
  std::string all;
  for (const std::string& l : read_lines(run.file(kBoxFiles.report))) all += l + "\n";
  EXPECT_NE(all.find("M=     0.00kN·m"), std::string::npos) << all;
  EXPECT_EQ(all.find("抗弯"), std::string::npos) << all;
}

TEST(CheckDialog, EachModuleFromTheMenuThroughCalculateToTheViewItem) {
  ProgramRun run = run_program(
      "menu 40152\nprint title\nprint state 1015\nprint 1055\nset 1046 600\nbutton 1106\nbutton 1105\n"
      "menu 40153\nprint window\nclose child\n"
      "menu 40222\nprint title\nprint 1018\nprint state 1046\nset 1015 20\nbutton 1124\nset 1019 100\nprint size\n"
      "print draw 1003\nbutton 1106\nbutton 1105\nmenu 40223\nprint window\nclose child\n");
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("title: ZOQ-602矩形截面纯扭或剪扭构件承载力复核\n> print state 1015\nstate 1015: 3\n> print 1055\n"
                   "1055: 抗扭纵筋Astl/mm^2\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("window: 查看详细结果：矩形截面纯扭复核.out\n|  b= 250; h= 500; C25;"), std::string::npos) << t;
  EXPECT_NE(t.find("title: ZOQ-604箱形截面受扭配筋计算\n> print 1018\n1018: 壁厚t\n> print state 1046\nstate 1046: 3\n"),
            std::string::npos)
      << t;
  // The box keeps its report pane open on a change, and draws the box.
  EXPECT_NE(t.find("> set 1019 100\n> print size\nsize: 370\n"), std::string::npos) << t;
  EXPECT_NE(t.find("window: 查看详细结果：箱形截面受扭设计.out\n|  b= 250; h= 500mm; C25;"), std::string::npos) << t;
}

// The bending steel of the box, reached only by a direct call (its dialog passes M = 0).
// ------------------------------------------------------------------ ties at the least ratio

// The tie ratio ρsv = n Ast1/(b s) is not to fall below ρsv,min = 0.28 ft/fyv (GB 50010
// 9.2.10): ties at the spacing where the two are equal meet it. Worked here in whole
// numbers, n Ast1 fyv ≥ 0.28 ft b s with Ast1 in 0.1 mm² and ft in 0.01 N/mm². The
// designs of 601 and 604 under a torque and a shear that the concrete carries space the
// ties at the largest spacing ρsv,min allows, cut down to 10 mm: two legs of φ14 of 235
// in C40 over b 540 give 250 mm exactly, five legs of φ10 of 235 in C35 over b 625 give
// 300 mm exactly (where the quotient of the two reals fell short of ρsv,min). One
// millimetre of b either side moves the spacing off the boundary; the designs never
// space their ties beyond it. The flange of the T (603) takes the same ties over the width
// b'f - b of its overhangs (web 250 × 600, h'f 150). The check 602 takes the spacing as
// typed: at the boundary and a millimetre either side.
struct LeastTieCase {
  const char* name;
  int menu;
  int b, h, t;  // t: the walls of the box (604), or b'f of the T (603); 0 otherwise
  Concrete concrete;
  Tie tie;
  int legs;
  const char* v;       // kN: the concrete carries it (601, 604), or a shear of 602
  const char* torque;  // kN·m, 601 and 604; the concrete carries it
  int s;               // the spacing typed into 602, mm
};
void PrintTo(const LeastTieCase& c, std::ostream* os) { *os << c.name; }

const LeastTieCase kLeastTieCases[] = {
    {"601 C40 b 539", 40058, 539, 600, 0, kC40, kPhi14, 2, "258.55", "26.18", 0},
    {"601 C40 b 540, at the least ratio", 40058, 540, 600, 0, kC40, kPhi14, 2, "258.55", "26.18", 0},
    {"601 C40 b 541", 40058, 541, 600, 0, kC40, kPhi14, 2, "258.55", "26.18", 0},
    {"601 C35 b 624", 40058, 624, 500, 0, kC35, kPhi10, 5, "225.69", "22.49", 0},
    {"601 C35 b 625, at the least ratio", 40058, 625, 500, 0, kC35, kPhi10, 5, "225.69", "22.49", 0},
    {"601 C35 b 626", 40058, 626, 500, 0, kC35, kPhi10, 5, "225.69", "22.49", 0},
    {"604 C40 b 539", 40222, 539, 600, 80, kC40, kPhi14, 2, "99.59", "6.6", 0},
    {"604 C40 b 540, at the least ratio", 40222, 540, 600, 80, kC40, kPhi14, 2, "99.59", "6.6", 0},
    {"604 C40 b 541", 40222, 541, 600, 80, kC40, kPhi14, 2, "99.59", "6.6", 0},
    {"603 C40 b'f - b 539", 40061, 250, 600, 789, kC40, kPhi14, 2, "119.7", "9.5", 0},
    {"603 C40 b'f - b 540, at the least ratio", 40061, 250, 600, 790, kC40, kPhi14, 2, "119.7", "9.5", 0},
    {"603 C40 b'f - b 541", 40061, 250, 600, 791, kC40, kPhi14, 2, "119.7", "9.5", 0},
    {"602 C40 s 249", 40152, 540, 600, 0, kC40, kPhi14, 2, "0", "", 249},
    {"602 C40 s 250, at the least ratio", 40152, 540, 600, 0, kC40, kPhi14, 2, "0", "", 250},
    {"602 C40 s 251", 40152, 540, 600, 0, kC40, kPhi14, 2, "0", "", 251},
    {"602 C35 s 299", 40152, 625, 500, 0, kC35, kPhi10, 5, "0", "", 299},
    {"602 C35 s 300, at the least ratio", 40152, 625, 500, 0, kC35, kPhi10, 5, "0", "", 300},
    {"602 C35 s 301", 40152, 625, 500, 0, kC35, kPhi10, 5, "0", "", 301},
};

void check_least_tie_ratio(const LeastTieCase& c) {
  const long long area10 = std::llround(10.0 * c.tie.area), ft100 = std::llround(100.0 * c.concrete.ft);
  const long long fyv = std::llround(kGrade235.f);
  const long long ties = c.legs * area10 * fyv * 1000;  // n Ast1 fyv, scaled
  // The spacing: as typed, or the largest that ρsv,min allows cut down to 10 mm, within
  // Table 9.2.9 (V ≤ 0.7 ft b h0: 300 mm up to h = 500, 350 up to 800).
  const long long width = c.menu == 40061 ? c.t - c.b : c.b;  // the overhangs of the T
  long long s = c.s;
  if (c.menu != 40152) s = std::min(10 * (ties / (28 * ft100 * width * 10)), c.h <= 500 ? 300LL : 350LL);
  const bool meets = ties >= 28 * ft100 * width * s;
  Script fields;
  fields.set(dlg108::kB, c.b)
      .set(dlg108::kH, c.h)
      .set(dlg108::kA, 40)
      .set(dlg108::kCover, 30)
      .pick(dlg108::kConcrete, c.concrete.position)
      .pick(dlg108::kBarGrade, kGrade400.position)
      .pick(dlg108::kTieGrade, kGrade235.position)
      .pick(dlg108::kTieDiameter, c.tie.position)
      .set(dlg108::kLegs, c.legs)
      .set(dlg108::kV, c.v);
  if (c.menu == 40152) {
    fields.set(dlg108::kSpacing, c.s).set(dlg108::kLoadDistance, 1200);
  } else {
    fields.set(dlg108::kT, c.torque).set(dlg108::kM, 0);
    if (c.menu == 40058) fields.set(dlg108::kN, 0);
    if (c.menu == 40222) fields.set(dlg108::kFlangeThick, c.t);
    if (c.menu == 40061) fields.set(dlg108::kFlangeWidth, c.t).set(dlg108::kFlangeThick, 150);
  }
  const ProgramRun run = run_in_process(calculation(c.menu, fields.str()));
  // The spacing adopted, in result line 1028 of the designs.
  const std::string adopted = c.menu == 40058   ? "采用s="
                              : c.menu == 40061 ? "1049: 翼缘箍筋间距s="
                                                : "1028: 采用箍筋间距s=";
  const size_t at = run.transcript.find(adopted);
  if (c.menu != 40152) {
    ASSERT_NE(at, std::string::npos) << run.transcript;
    EXPECT_EQ(std::strtod(run.transcript.c_str() + at + adopted.size(), nullptr), static_cast<double>(s))
        << run.transcript;
  }
  const int field = c.menu == 40152 ? dlg::kResult2 : c.menu == 40061 ? dlg108::kBarLine : dlg::kResult3;
  const std::string verdict = std::to_string(field) + ": " + (meets ? "ρsv=" : "错误！ρsv=");
  EXPECT_NE(run.transcript.find(verdict), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find(meets ? "%,满足配箍率要求!" : "%,不满足配箍率要求!"), std::string::npos) << run.transcript;
}
ZOQ_CASE_TESTS(LeastTieRatio, TiesAtTheLeastRatioMeetIt, kLeastTieCases, check_least_tie_ratio);

class BoxBending : public KitFixture {};

// The box of these cases: b 400, h 600, walls 80, C25, bars and ties of 300, M in kN·m.
DtVars box(float m) {
  DtVars v;
  v.IB = 400;
  v.IH = 600;
  v.ICS = 25;
  v.ISS = 300;
  v.JSS = 300;
  v.IA = 40;
  v.IC = 30;
  v.IDG = 8;
  v.JZS = 2;
  v.JTS = 80;
  v.ZETA = 1.2f;
  v.T = 20.0f;
  v.V = 100.0f;
  v.M = m;
  return v;
}

TEST_F(BoxBending, TheTensionFaceTakesTheShareOfTheBarsRequired) {
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\box.OUT"));
  ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\box.tex"));
  kit().add_dialog_resource(dialog108());
  WDialogLoad(108);
  DtVars v = box(50.0f);
  ZOQTORB(v);
  std::string all;
  for (const std::string& l : read_lines(*host_path("D:\\ZOQPROJ\\box.OUT"))) all += l + "\n";
  // αs = 50e6/(11.9 × 400 × 560²) = 0.0335, ξ = 0.0341, As = 11.9 × 0.0341 × 400 × 560/270 = 336.6.
  EXPECT_NE(all.find(" 抗弯纵筋As=  336."), std::string::npos) << all;
  EXPECT_NE(all.find(" 截面受拉边纵筋面积="), std::string::npos) << all;
}

// The box's bending steel held to the least ratio of GB 50010 8.5.1 on the box less its
// compression flange (9.2.5), worked here: b 400, h 600, t 80, C25 (fc 11.9, ft 1.27),
// bars of 300 (fy 270): A = 400 × 600 − 240 × 440 − 240 × 80 = 115200 mm², ρmin = 45 ×
// 1.27/270 = 0.212 % (above 0.2 %), 243.8 mm²; As = fc b h0 ξ/fy by 6.2.10 with b the
// outer width and h0 560. The dialog of 604 takes no moment: the calculation is called
// with one, on either side of the moment whose steel is the least.
TEST_F(BoxBending, TheBendingSteelIsHeldToTheLeastRatio) {
  kit().add_dialog_resource(dialog108());
  WDialogLoad(108);
  for (const float m : {20.0f, 36.0f, 37.0f}) {
    SCOPED_TRACE(m);
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\box.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\box.tex"));
    DtVars v = box(m);
    ZOQTORB(v);
    const double xi = 1.0 - std::sqrt(1.0 - 2.0 * m * 1.0e6 / (11.9 * 400.0 * 560.0 * 560.0));
    const double as = 11.9 * 400.0 * 560.0 * xi / 270.0;
    const double least = std::max(0.002, 0.45 * 1.27 / 270.0) * (400.0 * 600.0 - 240.0 * 440.0 - 240.0 * 80.0);
    double shown = -1.0;
    std::string all;
    for (const std::string& l : read_lines(*host_path("D:\\ZOQPROJ\\box.OUT"))) {
      all += l + "\n";
      if (l.rfind(" 抗弯纵筋As=", 0) == 0) shown = std::strtod(l.c_str() + std::string(" 抗弯纵筋As=").size(), nullptr);
    }
    EXPECT_NEAR(shown, std::max(as, least), 0.06) << all;
  }
}

// A box within 6.4.2 with a moment is designed in full for its bending steel, and its
// results still say that 6.4.2 holds. Worked here: the box above with T 10, V 20, M 20:
// Wt = 400² × 1400/6 − 240² × 1080/6 = 26.965e6; τ2 = 20000/(2 × 80 × 560) + 10e6/Wt =
// 0.223 + 0.371 = 0.594 ≤ 0.7 ft = 0.889. Mended: the design that follows wrote over the
// verdict in 1028 and 1049, and 1026 kept the section's alone.
TEST_F(BoxBending, WithinTheDetailingClauseTheResultsSayIt) {
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\box.OUT"));
  ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\box.tex"));
  kit().add_dialog_resource(dialog108());
  WDialogLoad(108);
  DtVars v = box(20.0f);
  v.T = 10.0f;
  v.V = 20.0f;
  ZOQTORB(v);
  std::string all;
  for (const std::string& l : read_lines(*host_path("D:\\ZOQPROJ\\box.OUT"))) all += l + "\n";
  std::string section, bending;
  WDialogGetString(dlg::kResult2, section);
  WDialogGetString(dlg108::kBarLine, bending);
  EXPECT_EQ(section.substr(0, section.find_last_not_of(' ') + 1), "满足受扭截面尺寸限制条件！满足砼规6.4.2条,仍按计算配筋")
      << all;
  EXPECT_EQ(bending.rfind("抗弯纵筋As=", 0), 0u) << bending;
  EXPECT_NE(all.find(" 满足砼规6.4.2条, \n 可不计算但按砼规9.2.5,9.2.9,9.2.10构造要求配筋\n"), std::string::npos) << all;
  EXPECT_NE(all.find(" 满足砼规6.4.2条, 仍按计算配筋\n"), std::string::npos) << all;
}

}  // namespace
}  // namespace zoq::test::check_test

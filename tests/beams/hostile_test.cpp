// Every beam module under hostile input: the bad values of the shared table in every
// field of its dialog, from a case that each module calculates. Then valid designs whose
// results are wider than the usual fields: calculated and shown whole.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "beams/axialshear.h"
#include "beams/bending_dialog.h"
#include "beams/deep.h"
#include "beams/doubly_dialog.h"
#include "beams/endshear.h"
#include "beams/folded.h"
#include "beams/shear.h"
#include "beams/slabbeam.h"
#include "support/hostile.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"

namespace zoq::test::hostile_test {
namespace {

// List positions: concrete C25 2, C30 3; steel 300 2, 400 4; stirrup diameter 8 3.
Script doubly() {
  Script s;
  s.set(dlg129::kB, 250).set(dlg129::kH, 500).set(dlg129::kA, 40).set(dlg129::kAp, 40);
  s.pick(dlg129::kConcrete, 3).pick(dlg129::kSteel, 4).pick(dlg129::kSteelP, 4);
  return s;
}

Script flanged(int bf, int hf) {
  Script s;
  s.set(dlg105::kB, 300).set(dlg105::kH, 600).set(dlg105::kA, 40).set(dlg105::kAp, 0);
  s.set(dlg105::kBf, bf).set(dlg105::kHf, hf);
  s.pick(dlg105::kConcrete, 3).pick(dlg105::kSteel, 4).pick(dlg105::kSteelP, 4).set(dlg105::kAsp, 0);
  return s;
}

Script stirruped(int b, int h, int concrete) {
  Script s;
  s.set(dlg106::kB, b).set(dlg106::kH, h).set(dlg106::kA, 40).pick(dlg106::kConcrete, concrete);
  s.pick(dlg106::kStirrupSteel, 2).pick(dlg106::kStirrupDiameter, 3).set(dlg106::kLegs, 2);
  return s;
}

const HostileModule kBeams[] = {
    {101, Script().set(dlg105::kM, 150)},
    {102, Script().set(dlg105::kM, "1019.6")},
    // In 103 an A's below 0.01 means "to be found", which the file's 0.0 keeps: not a lost value.
    {103,
     doubly().set(dlg129::kM, 150).set(dlg129::kAsp, 0),
     {{dlg129::kAsp, "0.001"}, {dlg129::kAsp, "1e-6"}, {dlg129::kAsp, "1e-45"}}},
    {104, doubly().set(dlg129::kM, "1741.4").set(dlg129::kAsp, 400)},
    // A web wider than the flange makes b'f b, as its message says, and the file keeps it.
    {105, flanged(800, 100).set(dlg105::kM, 200), {{dlg105::kB, "9999"}}},
    {106, flanged(800, 100).set(dlg105::kM, 1500), {{dlg105::kB, "9999"}}},
    {107, flanged(200, 150).set(dlg105::kM, 200)},
    {108, flanged(200, 150).set(dlg105::kM, 1500)},
    {109, stirruped(200, 500, 2).set(dlg106::kV, 150)},
    {110, stirruped(200, 500, 2).set(dlg106::kV, 200)},
    {111, stirruped(250, 600, 3).set(dlg106::kV, 200)},
    {112, Script()
              .set(dlg107::kSpan, 6)
              .set(dlg107::kH, "3.6")
              .set(dlg107::kB, "0.3")
              .set(dlg107::kM, 3000)
              .set(dlg107::kV, 1200)
              .set(dlg107::kLoadDistance, "1.5")},
    {113, Script()
              .set(dlg107::kSpan, 4)
              .set(dlg107::kH, "2.5")
              .set(dlg107::kB, "0.25")
              .set(dlg107::kM, 2500)
              .check(dlg107::kConcentrated, false)
              .pick(dlg107::kSection, 2)},
    {114, Script().set(dlg112::kAs, 1520).set(dlg112::kAsp, 628)},
    {115, Script()
              .set(dlg117::kB, 250)
              .set(dlg117::kH, 600)
              .pick(dlg117::kConcrete, 3)
              .pick(dlg117::kSteel, 4)
              .pick(dlg117::kSlabSteel, 4)
              .pick(dlg117::kTopDiameter, 3)
              .pick(dlg117::kBottomDiameter, 3)
              .pick(dlg117::kTopSpacing, 10)
              .pick(dlg117::kBottomSpacing, 12)
              .set(dlg117::kAs, 1520)
              .set(dlg117::kAsp, 1900)
              .set(dlg117::kSpan, 6000)
              .set(dlg117::kGravityShear, 100)},
    {116, Script()
              .set(dlg138::kH, 600)
              .set(dlg138::kAngle, 135)
              .pick(dlg138::kSteel, 4)
              .pick(dlg138::kDiameter, 5)
              .set(dlg138::kBars, 4)},
    {117, ""},
    {118, Script()
              .set(dlg144::kB, 250)
              .set(dlg144::kH, 600)
              .set(dlg144::kA, 40)
              .pick(dlg144::kConcrete, 3)
              .pick(dlg144::kStirrupSteel, 2)
              .pick(dlg144::kStirrupDiameter, 3)
              .set(dlg144::kLegs, 2)
              .set(dlg144::kN, 100)
              .set(dlg144::kM, 150)
              .set(dlg144::kV, 200),
     {},
     {},
     {dlg144::kN}},  // N is signed: tension positive, compression negative
    {119, ""},
};

ZOQ_HOSTILE_INPUT(Beams, kBeams);

// ------------------------------------------------------------------ results beyond the usual

struct WideCase {
  const char* name;
  int menu;
  std::string fields;
  const char* report;  // the brief report and the book
  const char* book;
  std::vector<const char*> expect;  // in the transcript, the brief report or the book
};

// Valid designs that a field of the usual width cannot hold: the field widens and the
// design is shown, where the whole calculation used to be refused. Worked by hand.
const WideCase kWideCases[] = {
    // 109, V a few kN above Vc: Vc = 0.7 × 1.89 × 310 × 740 = 303.50 kN, Asv/s =
    // (304530 − 303496)/(270 × 740) = 0.00517, s = 2 × 28.3/0.00517 = 10938.8 mm; the
    // minimum ratio governs, s = 2 × 28.3 × 270/(0.24 × 1.89 × 310) = 108.7 mm, cut down
    // to 108 mm.
    {"109 with V just above Vc", 40033,
     Script()
         .set(dlg106::kB, 310)
         .set(dlg106::kH, 800)
         .set(dlg106::kA, 60)
         .pick(dlg106::kConcrete, 7)
         .pick(dlg106::kStirrupSteel, 2)
         .pick(dlg106::kStirrupDiameter, 1)
         .set(dlg106::kLegs, 2)
         .set(dlg106::kV, "304.53"),
     "矩形梁斜截面设计.OUT", "zoq0109.tex",
     {R"(=\frac{ 2\times 28.3}{ 0.005}=10938.8mm$)", "1026: V＞Vc=303.5kN;Asv/s=0.005; s(据ρsv,min)=  108.mm"}},
    // 103 without A's, a single section: αs = 5000×10^6/(14.3 × 600 × 1440²) = 0.281,
    // ξ = 0.338, As = 0.338 × 14.3 × 600 × 1440/360 = 11608.2 mm².
    {"103 with As of 10000 mm² and more", 40027,
     Script()
         .set(dlg129::kB, 600)
         .set(dlg129::kH, 1500)
         .set(dlg129::kA, 60)
         .set(dlg129::kAp, 40)
         .pick(dlg129::kConcrete, 3)
         .pick(dlg129::kSteel, 4)
         .pick(dlg129::kSteelP, 4)
         .set(dlg129::kM, 5000)
         .set(dlg129::kAsp, 0),
     "双筋梁正截面设计.OUT", "zoq0103.tex",
     {R"(\times1440/ 360.=11608.2mm^2$)", "1026: As=11608.2;A\"s=0.0mm^2;ρ=1.34%"}},
    // 105 with a wide flange: Mf = 14.3 × 3000 × 300 × (1540 − 150) = 17889.30 kN·m; the
    // first type, αs = 0.0098, As = 1812.7 mm².
    {"105 with Mf of 10000 kN·m and more", 40099,
     Script()
         .set(dlg105::kB, 300)
         .set(dlg105::kH, 1600)
         .set(dlg105::kA, 60)
         .set(dlg105::kAp, 0)
         .set(dlg105::kBf, 3000)
         .set(dlg105::kHf, 300)
         .pick(dlg105::kConcrete, 3)
         .pick(dlg105::kSteel, 4)
         .pick(dlg105::kSteelP, 4)
         .set(dlg105::kAsp, 0)
         .set(dlg105::kM, 1000),
     "Ｔ形梁正截面设计.OUT", "zoq0105.tex",
     {R"(\times(1540-0.5\times300.0)=17889.30kN\bullet m$)", "1026: As=1812.7mm^2;ρ=0.39%"}},
};

TEST(BeamsWideResults, AreShownWhole) {
  for (const WideCase& c : kWideCases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + c.fields +
                                          "button 1104\nprint 1025\nprint 1026\n");
    const std::string all = run.transcript + from_gbk(read_bytes(run.file(c.report))) +
                            from_gbk(read_bytes(run.file(c.book)));
    expect_shows(all, c.expect);
    EXPECT_EQ(asterisk_lines(all), "");
    EXPECT_EQ(all.find("输入数据有误"), std::string::npos) << all;
  }
}

}  // namespace
}  // namespace zoq::test::hostile_test

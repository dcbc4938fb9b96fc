// Modules 203 and 204 from their menu items to their files: dialog 118, the calculate
// button, the result, the brief report, the book and the input data file compared with
// their golden files; the pitch rules and the variants by the lines they change; the
// checks of the read-back.
#include "columns/spiral.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::spiral_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

std::string shown(const ProgramRun& run, const std::string& book_name) {
  std::string all = run.transcript;
  for (const std::string& l : read_lines(run.file(book_name))) all += l + "\n";
  return all;
}

const ModuleFiles kFiles203{"螺旋筋柱轴压设计.OUT", "zoq0203.tex", "zoq-0203.TXT"};
const ModuleFiles kFiles204{"螺旋筋柱轴压复核.OUT", "zoq0204.tex", "zoq-0204.TXT"};

// The values typed into dialog 118. List positions: concrete C25 2, C30 3, C60 9, C80 13;
// steel 235 1, 300 2, 335 3, 400 4, 500 5; spiral bars 6 1, 6.5 2, 8 3, 10 4, 12 5.
struct Input {
  int module;
  int d, l0, a;
  int concrete, steel, spiral_steel, bar;
  const char *as, *force;
};

std::string typed(const Input& in) {
  return Script()
      .menu(in.module == 203 ? 40117 : 40127)
      .set(dlg118::kD, in.d)
      .set(dlg118::kL0, in.l0)
      .set(dlg118::kCover, in.a)
      .pick(dlg118::kConcrete, in.concrete)
      .pick(dlg118::kSteel, in.steel)
      .pick(dlg118::kSpiralSteel, in.spiral_steel)
      .pick(dlg118::kSpiralBar, in.bar)
      .set(dlg118::kAs, in.as)
      .set(dlg118::kForce, in.force)
      .button(dlg118::kCalculate)
      .print(dlg::kResult)
      .print(dlg118::kReport);
}

const ModuleFiles& files_of(int module) { return module == 203 ? kFiles203 : kFiles204; }

const GoldenCase kCases[] = {
    {"204-worked", typed({204, 500, 5000, 30, 3, 4, 2, 4, "2000", "50"}),
     {"1025: 0.9φ(Fc×Ac+As×Fy)=3040.09kN,Nu=3660.2kN", " Ass0=π×Dcor×Ass1/s=3.1416× 440×   78.5/50.= 2171.3mm^2"}},
    // Worked by hand: A's 1000 mm² on D 500 (196350 mm²) is 0.51 %, below 0.55 % of Table
    // 8.5.1 for bars of 400; Acor 152053, Ass0 = 3.1416 × 440 × 78.5 / 50 = 2171.3, Nu = 0.9
    // (14.3 × 152053 + 360 × 1000 + 2 × 270 × 2171.3) = 3336.2 kN within 1.5 × 0.9 × 0.958 ×
    // (14.3 × 196350 + 360 × 1000); not met.
    // Worked by hand: 10000 mm² on D 500 (196350 mm²) is 5.09 %, above the 5 % of GB 50010
    // 9.3.1 (不宜); s 40: Ass0 = 3.1416 × 440 × 78.5 / 40 = 2714.1 ≥ 0.25 As, Nu = 0.9 (14.3
    // × 152053 + 360 × 10000 + 2 × 270 × 2714.1) = 6516.0 kN, within 1.5 times the plain
    // column's 0.9 φ [14.3 (196350 − 10000) + 360 × 10000] = 5398.70 kN (φ 0.9575, the bars
    // above 3 % out of the area). The line stood in the book alone.
    {"204-bars-above-5pct", typed({204, 500, 5000, 30, 3, 4, 2, 4, "10000", "40"}),
     {" 全部纵向钢筋配筋率ρ= 5.09%＞5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%", ",配筋率超过5%\n"}},
    {"204-bars-below-the-least", typed({204, 500, 5000, 30, 3, 4, 2, 4, "1000", "50"}),
     {" 全部纵向钢筋配筋率ρ= 0.51%＜0.55%(GB50010-2010表8.5.1), 不满足最小配筋率要求", ",Nu=3336.2kN,不满足最小配筋率\n"}},
    {"203-design", typed({203, 500, 5000, 30, 3, 4, 2, 4, "2000", "3500"}), {" 取s= 50.0mm;Ass0=", "≥N满足。"}},
    // The cap of 1.5 Nord governs and stays below N: the failing verdict.
    {"203-short-of-n", typed({203, 500, 5000, 30, 3, 4, 6, 7, "2000", "5000"}), {"＜N不满足。"}},
    // Worked by hand (GB 50010 6.2.16): Ass0 = (2500000 / 0.9 − (14.3 × 152053 + 360 × 2000))
    // / (2 × 270) = −215.9 < 0.25 A's: not counted; by 6.2.15 0.9 × 0.9575 × (14.3 × 196350 +
    // 360 × 2000) = 3040.1 kN ≥ N 2500 (the design stopped without a capacity).
    {"203-spiral-not-counted", typed({203, 500, 5000, 30, 3, 4, 2, 4, "2000", "2500"}),
     {"＜0.25×As", "1025: Ass0＜0.25As,螺旋筋不计入,Nu=3040.1kN≥N满足。"}},
    // A pitch beyond dcor/5 (GB 50010 9.3.2), worked by hand: D 300, a 30, dcor 240 mm,
    // dcor/5 = 48 mm < s = 70 mm, although Ass0 = 3.1416 × 240 × 78.5 / 70 = 846.0 mm² passes
    // 0.25 A's = 250: the spiral is not counted (the check counted it), and the column is
    // taken by 6.2.15: 0.9 × 0.9575 × (14.3 × 70686 + 360 × 1000) = 1181.3 kN.
    {"204-pitch-beyond-a-fifth-of-the-core", typed({204, 300, 3000, 30, 3, 4, 2, 4, "1000", "70"}),
     {"1025: s＞dcor/5,螺旋筋不计入,Nu=1181.3kN"}},
    // GB 50010 6.2.16: a spiral that may not be counted sends the column to 6.2.15. Worked by
    // hand: D 500, l0 6500, l0/d 13 > 12; φ by l0/d between 12 (0.92) and 14 (0.87) is 0.895;
    // A = 0.7854 × 500² = 196350 mm², A's 3041.1 (8φ22, 1.55 %, within 3 %), C40 fc 19.1,
    // bars of 335 f'y 300: Nu = 0.9 × 0.895 × (19.1 × 196350 + 300 × 3041.1) = 3755.7 kN, as
    // the axial check 202 gives the same column.
    {"204-slender-by-6215", typed({204, 500, 6500, 30, 5, 3, 2, 4, "3041.1", "50"}),
     {"1025: Lo/D=13.00＞12,螺旋筋不计入,Nu=3755.7kN", " 取Nu=   3755.7 kN"}},
    // Worked by hand: D 500, a 30, dcor 440, φ10@40: Ass0 = 3.1416 × 440 × 78.5 / 40 =
    // 2714.1 mm² < 0.25 × 10889.9 = 2722.5: not counted. A's / A = 10889.9 / 196350 = 5.55 %,
    // above 3 %: Nu = 0.9 × 0.9575 × [14.3 × (196350 − 10889.9) + 360 × 10889.9] = 5663.8 kN
    // (φ 0.9575 at l0/d 10), and above 5 % the line of 9.3.1 that the other branch gives.
    {"204-spiral-not-counted-above-5pct", typed({204, 500, 5000, 30, 3, 4, 2, 4, "10889.9", "40"}),
     {"1025: Ass0＜0.25As,螺旋筋不计入,Nu=5663.8kN,配筋率超过5%",
      " 全部纵向钢筋配筋率ρ= 5.55%＞5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(c.fields);
  ASSERT_EQ(run.status, 0) << run.transcript;
  const ModuleFiles& files = files_of(std::string(c.name).starts_with("203") ? 203 : 204);
  expect_shows(shown(run, files.book), c.expect);
  expect_golden_files(run, golden_folder("columns", c.name), files);
}

ZOQ_GOLDEN_CASES(Spiral, "columns", kCases, golden_run);

struct Variant {
  const char* name;
  Input in;
  std::vector<const char*> expect;
};

const Variant kVariants[] = {
    {"l0/D exactly 12", {204, 500, 6000, 30, 3, 4, 2, 4, "2000", "50"}, {"≤12可以采用螺旋式配筋。"}},
    {"l0/D 12.01", {204, 500, 6005, 30, 3, 4, 2, 4, "2000", "50"}, {"1025: Lo/D=12.01＞12,螺旋筋不计入,Nu="}},
    {"6.5 mm spiral", {204, 500, 5000, 30, 3, 4, 2, 2, "2000", "40"},
     {R"(箍筋直径=6.5mm\\[9pt])", "×   33.2/40.="}},
    {"C60", {204, 500, 5000, 30, 9, 4, 2, 4, "2000", "50"}, {R"(+2\times0.95\times)"}},
    {"C80", {204, 500, 5000, 30, 13, 4, 2, 4, "2000", "50"}, {R"(+2\times0.85\times)"}},
    // Grade 235 longitudinal bars take 210, a spiral of grade 235 takes 210 too.
    {"grade 235", {204, 500, 5000, 30, 3, 1, 1, 4, "2000", "50"}, {"; Fy=210.; Fyv=210.MPa"}},
};

TEST(SpiralVariants, TheLinesTheyChange) {
  for (const Variant& c : kVariants) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(typed(c.in));
    const std::string all = shown(run, files_of(c.in.module).book);
    expect_shows(all, c.expect);
    EXPECT_FALSE(has(all, "****")) << all;
  }
}

// The pitch of the design: the smaller of sc and dcor/5, down to a multiple of 10, at
// most 80 (a note where it was more), at least 40 (else the stop).
TEST(SpiralVariants, ThePitchOfTheDesign) {
  struct Pitch {
    const char* name;
    Input in;
    std::vector<const char*> expect;
    const char* absent;
  };
  const Pitch pitches[] = {
      {"sc 57 with dcor/5 68: 50", {203, 400, 4000, 30, 3, 4, 2, 4, "1000", "2208"}, {" 取s= 50.0mm;Ass0="}, "大于80mm"},
      {"dcor 340: at most 60", {203, 400, 4000, 30, 3, 4, 2, 4, "1000", "1900"}, {" 取s= 60.0mm;Ass0="}, "大于80mm"},
      {"sc 87 with dcor/5 100: 80 without a note", {203, 560, 5000, 30, 3, 4, 2, 4, "1000", "3540"},
       {" 取s= 80.0mm;Ass0="}, "大于80mm"},
      {"sc 95: 90 capped to 80 with the note", {203, 560, 5000, 30, 3, 4, 2, 4, "1000", "3482"},
       {" 算出的箍筋间距=95.0大于80mm,可选细点的箍筋！", " 取s= 80.0mm;Ass0="}, "****"},
      {"sc 38: the stop", {203, 560, 5000, 30, 3, 4, 2, 4, "1000", "4429"},
       {"1025: 算出的箍筋间距=38.0小于40 mm，应选更粗的箍筋！"}, "③考虑间接钢筋"},
  };
  for (const Pitch& c : pitches) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(typed(c.in));
    const std::string all = shown(run, files_of(c.in.module).book);
    expect_shows(all, c.expect);
    EXPECT_FALSE(has(all, c.absent)) << all;
  }
}

// GB 50010 6.2.16: where the spiral may not be counted (l0/d above 12, Ass0 below 0.25
// A's, a pitch beyond dcor/5) the check gives the capacity of 6.2.15, 0.9 φ (fc A + f'y A's)
// (A − A's above 3 %), and the design compares it with N; on the counted side of each
// limit the spiral's own capacity stands. Each worked here from the clause.
TEST(SpiralVariants, WithoutTheSpiralTheCapacityOf6215) {
  struct Limit {
    const char* name;
    Input in;
    bool counted;
  };
  // C30 (fc 14.3), bars of 400 (f'y 360) unless named; A = 0.7854 D².
  const Limit limits[] = {
      {"l0/d 12", {204, 500, 6000, 30, 3, 4, 2, 4, "2000", "50"}, true},
      {"l0/d 12.01", {204, 500, 6005, 30, 3, 4, 2, 4, "2000", "50"}, false},
      // Ass0 = 3.1416 × 440 × 78.5 / 40 = 2714.1: 0.25 A's at 10856 (counted) and at 10860.
      {"Ass0 at 0.25 A's", {204, 500, 5000, 30, 3, 4, 2, 4, "10856.0", "40"}, true},
      {"Ass0 below 0.25 A's", {204, 500, 5000, 30, 3, 4, 2, 4, "10860.0", "40"}, false},
      // dcor 240 on D 300: a pitch of 48 mm is dcor/5, 49 mm beyond.
      {"s at dcor/5", {204, 300, 3000, 30, 3, 4, 2, 4, "1000", "48"}, true},
      {"s beyond dcor/5", {204, 300, 3000, 30, 3, 4, 2, 4, "1000", "49"}, false},
      // The design: λ 13, N below and above the capacity without the spiral.
      {"203 slender carrying N", {203, 500, 6500, 30, 3, 4, 2, 4, "2000", "2800"}, false},
      {"203 slender short of N", {203, 500, 6500, 30, 3, 4, 2, 4, "2000", "2900"}, false},
  };
  for (const Limit& c : limits) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = run_in_process(typed(c.in));
    const std::string all = shown(run, files_of(c.in.module).book);
    const double d = c.in.d, l0 = c.in.l0, as = std::atof(c.in.as), area = 0.7854 * d * d;
    // φ by l0/d of Table 6.2.15: 0.98 at 8.5, 0.95 at 10.5, 0.92 at 12, 0.87 at 14.
    const double lambda = l0 / d;
    const double phi = lambda <= 10.5 ? 0.98 - 0.03 * (lambda - 8.5) / 2.0
                       : lambda <= 12.0 ? 0.95 - 0.03 * (lambda - 10.5) / 1.5
                                        : 0.92 - 0.05 * (lambda - 12.0) / 2.0;
    const double concrete = as / area > 0.03 ? area - as : area;
    const double nu = 0.9 * phi * (14.3 * concrete + 360.0 * as) / 1000.0;
    if (c.counted) {
      EXPECT_FALSE(has(all, "按GB50010-2010第6.2.16条不计入间接钢筋的影响")) << all;
      EXPECT_TRUE(has(all, "③考虑间接钢筋柱能承受的最大压力")) << all;
    } else {
      EXPECT_TRUE(has(all, "按GB50010-2010第6.2.16条不计入间接钢筋的影响，按第6.2.15条计算")) << all;
      const std::size_t at = all.find("螺旋筋不计入,Nu=");
      ASSERT_NE(at, std::string::npos) << all;
      EXPECT_NEAR(std::atof(all.c_str() + at + std::string("螺旋筋不计入,Nu=").size()), nu, 0.06) << all;
      EXPECT_FALSE(has(all, "③考虑间接钢筋柱能承受的最大压力")) << all;
      if (c.in.module == 203) {
        const bool enough = nu >= std::atof(c.in.force);
        EXPECT_TRUE(has(all, enough ? "kN≥N满足。" : "kN＜N不满足。")) << all;
      }
    }
  }
}

const ReadBackCase kInputCases[] = {
    {"203 at once", 40117, "", {"message: 严重错误!: 输入的轴压力设计值应大于零！", "message: 严重错误!: 输入的纵筋面积值应大于零！"}, false},
    {"204 at once", 40127, "", {"message: 严重错误!: 输入的纵筋面积值应大于零！"}, false},
    {"204 s 85", 40127, "set 1021 2000\nset 1015 85\n",
     {"message: 错误！: 螺旋式箍筋的间距 S 不得大于 80 mm！", "message: 错误！: 螺旋式箍筋的间距 S 不得大于 80 mm！"}, false},
    {"204 s 39", 40127, "set 1021 2000\nset 1015 39\n", {"message: 错误！: 螺旋式箍筋的间距 S 不得小于 40 mm！"}, false},
    // GB 50010 4.1.2: C25 takes bars of 400 MPa and above, C20 does not.
    {"spiral 500 with C25", 40127, "set 1021 2000\npick 1035 2\npick 1037 5\n", {}, true},
    {"spiral 400 with C20", 40127, "set 1021 2000\npick 1035 1\npick 1036 3\npick 1037 4\n",
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"D 250", 40127, "set 1021 2000\nset 1059 250\n", {"message: 错误！: 圆截面直径 D 不得小于 300 mm！"}, false},
    {"D above 9999", 40127, "set 1021 2000\nset 1059 10000\n", {"message: 错误！: 输入的 D 不能大于允许值 9999 mm！"}, false},
    {"cover 0", 40127, "set 1021 2000\nset 1042 0\n", {"message: 错误！: 保护层厚度不能是 0 ！"}, false},
    {"blank cover", 40127, "set 1021 2000\nset 1042\n", {"message: 错误！: 输入框中的数据不能识别，请重新输入！"}, false},
    {"cover of D/2", 40127, "set 1021 2000\nset 1042 200\n", {"message: 错误！: 保护层厚度不能大于等于D/2 ！"}, false},
    {"cover below D/2", 40127, "set 1021 2000\nset 1042 199\nset 1057 4000\n", {}, true},
    // Half of an odd D is 200.5 mm: a cover of 200 lies below it, 201 above.
    {"cover below half an odd D", 40127, "set 1021 2000\nset 1059 401\nset 1042 200\nset 1057 4010\n", {}, true},
    {"cover above half an odd D", 40127, "set 1021 2000\nset 1059 401\nset 1042 201\n",
     {"message: 错误！: 保护层厚度不能大于等于D/2 ！"}, false},
    // The book's line of the inputs holds a in three digits and l0 in six.
    {"cover of 999 mm", 40127, "set 1021 2000\nset 1059 9999\nset 1042 999\n", {}, true},
    {"cover of 1000 mm", 40127, "set 1021 2000\nset 1059 9999\nset 1042 1000\n",
     {"message: 错误！: 输入的保护层厚度不能大于允许值 999 mm！"}, false},
    {"l0 of seven digits", 40117, "set 1021 2000\nset 1015 3500\nset 1057 1000000\n",
     {"message: 错误！: 输入的 lo 不能大于允许值 999999 mm！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run =
      run_in_process("menu " + std::to_string(c.menu) + "\nset 1057 4000\n" + c.fields + "button 1027\nprint 1025\n");
  expect_read_back(run, c, c.menu == 40117 ? kFiles203.input : kFiles204.input);
}
ZOQ_READ_BACK_CASES(Spiral, kInputCases, check_read_back);

// Both grades 400 with C20 (GB 50010 4.1.2): the box of the grade below C25, then the box
// of the rule once for each.
TEST(SpiralInput, BothGrades400WithC20ShowTheBoxTwice) {
  const ProgramRun run =
      run_in_process("menu 40127\nset 1057 4000\nset 1021 2000\npick 1035 1\npick 1036 4\npick 1037 4\nbutton 1027\n");
  EXPECT_EQ(boxes(run.transcript), 3u) << run.transcript;
}

TEST(SpiralDialog, DefaultsAndTheViewItems) {
  ProgramRun run = run_program(
      "menu 40117\nprint title\nprint size\nprint 1059\nprint 1057\nprint 1042\nprint 1035\nprint 1036\nprint 1037\n"
      "print 1054\nprint 1021\nprint 1015\nprint draw 1003\nbutton 1105\nmenu 40127\nprint title\nprint 1004\nprint 1015\n" +
      typed({204, 500, 5000, 30, 3, 4, 2, 4, "2000", "50"}) +
      "button 1124\nprint size\nbutton 1105\nmenu 40126\nprint window\nclose child\n");
  ASSERT_EQ(run.status, 0) << run.transcript;
  expect_shows(run.transcript,
               {"title: ZOQ-203配置螺旋式间接钢筋的圆形截面柱轴心受压承载力计算\n", "size: 120\n", "1059: 400\n",
                "1057: 10\n", "1042: 30\n", "1035: C25\n", "1036: 300\n", "1037: 300\n", "1054:   6\n",
                "1021: 0.0\n", "1015: 0.00\n", "draw 1003: 8 items\n",
                "title: ZOQ-204配置螺旋式间接钢筋的圆形截面柱轴心受压复核\n", "1004: 箍筋间距(mm)\n", "1015: 60.0\n",
                "size: 300\n", "window: 查看详细结果：螺旋筋柱轴压复核.out"});
}

}  // namespace
}  // namespace zoq::test::spiral_test

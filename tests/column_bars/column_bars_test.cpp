// Module 401, column bars and ties from the real beam bars: golden runs from the menu
// item to the files (the column end moments, the biaxial design of the column bars, Mcua,
// the shear and the ties), the checks of dialog 104, the bars per side, and the capacity,
// shear and ties of the column with the longitudinal bars a test gives.
#include "column_bars/column_bars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/biaxial_design.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"

namespace zoq::test::column_bars_test {
namespace {

const ModuleFiles kFiles{"按梁实配筋算柱筋.OUT", "zoq0401.tex", "zoq-0401.TXT"};

// The 400 x 400 column of C30 with bars of 400 in storeys of 3 m under N 800 (N_G 600),
// beams 200 x 250 with As = A's = 1000 mm² at both ends. List positions: C30 2, 400 2;
// tie codes 6 1, 10 4; spacings 100 1, 200 8; beam sizes 200 1, 250 3.
const std::string kColumn = Script()
                                .pick(dlg104::kConcrete, 2)
                                .pick(dlg104::kSteel, 2)
                                .set(dlg104::kHU, "3")
                                .set(dlg104::kHL, "3")
                                .set(dlg104::kHD, "3")
                                .set(dlg104::kN, "800")
                                .set(dlg104::kNG, "600")
                                .set(dlg104::kAsU, "1000")
                                .set(dlg104::kAsUB, "1000")
                                .set(dlg104::kAsD, "1000")
                                .set(dlg104::kAsDB, "1000");

// The slab at the top 120 mm with bars of 10 mm at 200 mm both ways.
const std::string kSlab = Script()
                              .set(dlg104::kTu, "120")
                              .pick(dlg104::kDut, 4)
                              .pick(dlg104::kDub, 4)
                              .pick(dlg104::kSut, 8)
                              .pick(dlg104::kSub, 8);

// The column of 400 x 400 between beams 200 x 250 with As = A's = 3000 mm² at both
// ends, storeys 3.0, 2.2 and 3.0 m, N 1200, N_G 960, no slabs.
const std::string kCornerShear = Script()
                                     .pick(dlg104::kConcrete, 2)
                                     .pick(dlg104::kSteel, 2)
                                     .set(dlg104::kHU, "3")
                                     .set(dlg104::kHL, "2.2")
                                     .set(dlg104::kHD, "3")
                                     .set(dlg104::kN, "1200")
                                     .set(dlg104::kNG, "960")
                                     .set(dlg104::kAsU, "3000")
                                     .set(dlg104::kAsUB, "3000")
                                     .set(dlg104::kAsD, "3000")
                                     .set(dlg104::kAsDB, "3000")
                                     .set(dlg104::kTu, "0")
                                     .set(dlg104::kTd, "0");

std::string calculate(const std::string& fields) {
  return Script().menu(40020).raw(fields).button(dlg104::kCalculate).print(dlg::kResult).print(dlg::kResult3).str();
}

// The worked values are in the golden brief reports and books. The bars of 400 x 400
// at n 0.350 along the x axis: Rr = 0.99 Mx0 is 125.2, 147.7, 170.2, 192.7, 215.3 kN·m for
// 12 to 20 mm; the least ratio of a grade-1 frame column with bars of 400, 1.05 % (1.15 %
// at a corner), starts the search at 18 mm (8 of 18 = 2035.8 mm² ≥ 1680 mm²); N ea =
// 800 × 0.020 = 16.0 kN·m in the design moment; the ties of grade 1 at 6 d, at most 100.
const GoldenCase kCases[] = {
    // A_sp = 12 × 120 × (78.54/200 + 78.54/200) = 1131.0 mm²; Mp = 235 × 1131 × 170 / 0.75 =
    // 60.2; one end hogs, 400 × 1000 × 170 / 0.75 + 60.2 = 150.9, the other sags, 90.7:
    // 241.6, × 1.2 = 289.89, the share 0.5: 144.95. Bottom (slab 100 with 6 mm at 100:
    // 678.6 mm², 36.1): 90.7 + 36.1 + 90.7 = 217.5, × 1.2 once = 260.98, 130.49; M2 =
    // 144.95, M1 = −130.49. Mx2 = 0.8 × 144.95 + 16.0 = 131.96 within 18 mm; Mcua = 115.02 +
    // 122.91 (Ass 763.4, a_s 39), Vc = 2.4 × 237.93 / 2.75 = 207.65 kN; Asv/s = (0.85 ×
    // 207650 − 54204.1 − 0.056 × 600000) / (210 × 361) = 1.170; s 100, ρv = 78.54 × 2376 /
    // (340² × 100) = 1.61 %, λv = 0.0161 × 210 / 16.7 = 0.20, outside min(200, 201.3, 180).
    {"401-beams-and-slab", kColumn + kSlab,
     {"1025:  8根18mm直径钢筋，As=2035.8mm^2", "1049: 箍筋 3肢,d=10mm,s= 100./180.;λv= 0.20;ρv=1.61%"}},
    // One beam at the top, no slabs: ΣMbua = max(90.67, 90.67); below 1.05 % before.
    {"401-one-beam-no-slab",
     kColumn + Script().set(dlg104::kTu, "0").set(dlg104::kTd, "0").check(dlg104::kOneBeamTop, true).str(),
     {"1025:  8根18mm直径钢筋，As=2035.8mm^2"}},
    // On its base (H_D 0) with the base moment −80: M2 = Mcu, M1 = −80 with its sign.
    {"401-base-moment", kColumn + Script().set(dlg104::kTu, "0").set(dlg104::kHD, "0").set(dlg104::kAsD, "-80").str(),
     {"1025:  8根18mm直径钢筋，As=2035.8mm^2"}},
    // A corner column: 0.88 of the moments, 127.55 + 16.0 = 143.55, and 1.15 %.
    {"401-corner", kColumn + kSlab + Script().check(dlg104::kCorner, true).str(),
     {"1025:  8根18mm直径钢筋，As=2035.8mm^2"}},
    // A tall storey at small moments: the column bars checked as an axial member's too (GB
    // 50010 6.2.15), worked by hand: H_L 10 m over b 400, l0/b 25, φ 0.625; beams with 200 mm²
    // give Mx2 113.87 kN·m with its second order, which eight bars of 18 mm carry by 6.2.21
    // (N/Nu 0.856, they were given); as an axial member 0.9 × 0.625 × (14.3 × 160000 + 360 ×
    // 2035.8) = 1699.2 kN, eight of 20 mm 1795.9, eight of 22 mm 1902.8 ≥ 1800.
    {"401-tall-storey-axial-member",
     kColumn + Script().set(dlg104::kHL, "10").set(dlg104::kN, "1800").set(dlg104::kNG, "1350")
                   .set(dlg104::kAsU, "200").set(dlg104::kAsUB, "200").set(dlg104::kAsD, "200").set(dlg104::kAsDB, "200")
                   .set(dlg104::kTu, "0").set(dlg104::kTd, "0").str(),
     {"1025:  8根22mm直径钢筋，As=3041.1mm^2"}},
    // The top joint by GB 50010 11.4.1 with top bars of 3400 mm², worked by hand (z = 170):
    // one end hogs, 400 × 3400 × 170 / 0.75 = 308.27, the other sags, 90.67; ΣMc = 1.2 ×
    // 398.93 = 478.72, Mcu = 239.36 (both ends sagging gave 108.80, and the bottom's 108.80
    // was M2). Mx2 = 0.8 × 239.36 = 191.49 with N ea = 800 × 0.020 = 16.0: 207.49 passes
    // 16 and 18 mm (Rr 170.2, 192.7) and takes 20 mm (215.3); without ea 18 mm would pass.
    {"401-top-hogging",
     kColumn + Script().set(dlg104::kTu, "0").set(dlg104::kTd, "0").set(dlg104::kAsU, "3400").str(),
     {"1025:  8根20mm直径钢筋，As=2513.3mm^2"}},
    // The bottom joint by GB 50010 11.4.1, worked by hand (z = 170): a single beam below
    // with top bars As 3000 and bottom bars A's 1000 hogs, 400 × 3000 × 170 / 0.75 = 272.00,
    // or sags, 90.67; the larger, × 1.2 = 326.40, Mcd = 163.20 (A's alone before: 108.80,
    // 54.40, and the top's 108.80 was M2). M2 = 163.20, M1 = −108.80; Mx2 = 0.8 × 163.20 +
    // 16.0 = 146.56.
    {"401-one-beam-below",
     kColumn + Script().set(dlg104::kTu, "0").set(dlg104::kTd, "0").check(dlg104::kOneBeamBottom, true)
                   .set(dlg104::kAsD, "3000").str(),
     {"1025:  8根18mm直径钢筋，As=2035.8mm^2"}},
    // Worked by hand (GB 50010 11.4.5: a corner column's shear 1.1 times that of 11.4.3):
    // 400 x 400, beams 200 x 250 with As = A's 3000, storeys 3.0/2.2/3.0 m, N 1200, N_G 960,
    // no slabs; 8 bars of 25: Ass 1472.6, a_s 42, n_G = 960000 / (20.1 × 160000) = 0.2985,
    // Mcua = [400 × 1472.6 × 316 + 0.5 × 960000 × 400 × (1 - 0.2985/0.8)] / 0.8 = 383.12
    // kN·m; Hn 1950, Vc = 2.4 × 383.12 / 1.95 = 471.53 kN, × 1.1 = 518.69 above 0.2 × 14.3 ×
    // 400 × 360 / 0.85 = 484.52 (Hn/h0 5.42): the section is too small (471.53 passed).
    {"401-corner-shear-limit", kCornerShear + Script().check(dlg104::kCorner, true).str(),
     {"1049: Vc=    518.69 不满足截面限制条件! Vrcsz=    484.52kN"}},
    // Worked by hand (GB 50010 11.4.7, 11.4.12): the same column at an inner joint. Vc
    // 471.53 kN; h0 = 400 - 30 - 12 = 358, V_c = 1.05 × 1.43 × 400 × 358 / 3.708 = 57982,
    // 0.056 × 0.3 × 14.3 × 160000 = 38438: Asv/s = (400800 - 57982 - 38438) / (210 × 358) =
    // 4.049; 3 legs of 10 mm at 58.2, of 12 mm at 3 × 113 / 4.049 = 83.7 mm: the dense
    // spacing 83 (3.39 at the 100 kept before), ρv = 113 × 2376.3 / (340² × 83) = 2.80 %, λv
    // = 0.0280 × 210 / 16.7 = 0.35; outside min(166, 83.7, 250), 83.
    {"401-dense-spacing-by-the-shear", kCornerShear, {"1049: 箍筋 3肢,d=12mm,s=  83./ 83.;λv= 0.35;ρv=2.80%"}},
    // Worked by hand (GB 50010 11.4.12-3, 11.4.14: a column of λ not above 2 dense over its
    // whole height): the worked column in a storey of 1.65 m under N_G 100, no slabs: Hn
    // 1400, λ = 1400 / 720 = 1.94; Mcua = 24.03 + 122.91 = 146.94, Vc = 251.89 kN within
    // 0.15 × 14.3 × 400 × 360 / 0.85 = 363.39; Asv/s = (214107 - 73636 - 5600) / (210 × 361)
    // = 1.779, 3 legs of 10 mm at 132.4; the short column's 1.5 % asks 107.6, the 100 of
    // grade 1 stands: ρv 1.61 %, λv 0.20; the whole height at 100 (outside 132 before).
    {"401-short-column-whole-height",
     kColumn + Script().set(dlg104::kHL, "1.65").set(dlg104::kNG, "100").set(dlg104::kTu, "0").set(dlg104::kTd, "0").str(),
     {"1049: 箍筋 3肢,d=10mm,s= 100./100.;λv= 0.20;ρv=1.61%"}},
    // Worked by hand (GB 50010 11.4.7): the worked column in a storey of 6 m, no slabs: the
    // same 8 bars of 18 mm and Mcua 237.93, Hn 5750, Vc = 2.4 × 237.93 / 5.75 = 99.31 kN;
    // h0 = 400 − 30 − 9 = 361, λ held at 3: 1.05 / 4 × 1.43 × 400 × 361 = 54204, N 600000
    // below 0.3 × 14.3 × 160000 = 686400: VcN = 54204 + 33600 = 87804 above 0.85 × 99309 =
    // 84413; Asv/s = max(0, (84413 − 87804) / (210 × 361)) = 0 (the quotient alone, −0.045,
    // was written for 0.000). The ties by ρv,min 0.11 × 16.7 / 210 = 0.0087: 184.5 mm, 100
    // in the dense zone.
    {"401-tall-storey-ties-by-the-least-ratio",
     kColumn + Script().set(dlg104::kHL, "6").set(dlg104::kTu, "0").set(dlg104::kTd, "0").str(),
     {"1049: 箍筋 3肢,d=10mm,s= 100./180.;λv= 0.20;ρv=1.61%"}},
    // Worked by hand (GB 50010 8.2.1-1): the top joint's beam with top bars of 5500 mm²
    // gives Mx2 282.88 + 16.0 = 298.88 kN·m; the tables take eight bars of 28 mm (Rr 305.3),
    // whose cover at a_s 40 is 40 − 14 = 26 mm < 28; bars fit it up to 26 mm. Of the bars
    // that fit, the fewest first, twelve of 22 mm (four a face of 400: 107 mm between
    // centres) take 796.9 kN by 6.2.21 (N/Nu 1.004), twelve of 25 mm 949.5 (0.843): 5890.5
    // mm², 3.68 %.
    {"401-bars-that-fit-their-cover",
     kColumn + Script().set(dlg104::kTu, "0").set(dlg104::kTd, "0").set(dlg104::kAsU, "5500").str(),
     {"1025: 12根25mm直径钢筋，As=5890.5mm^2"}},
    // Worked by hand (GB 50010 11.4.12, Table 11.4.12-1 and its note): a corner column of
    // 1200 x 1200, C50, bars of 400 under N 6876, beams 250 x 600 with As 1050, A's 525: ρmin
    // = 1.10 + 0.05 = 1.15 %, 0.0115 × 1440000 = 16560 mm². Bars of 28 mm and more miss the
    // cover at a_s 40 (40 − 14 = 26 < 28); of 25 mm, 28 bars give 13744.5 mm² (0.954 %) and
    // were taken ("22mm直径钢筋仍不满足…请增大钢筋直径"), 32 give 15708.0 (1.091 %); 36 bars,
    // ten on a face ((1200 − 80)/9 − 25 = 99.4 mm in the clear), give 36 × 490.87 = 17671.5
    // mm², 1.227 %, and carry N (N/Nu far below 1).
    {"401-corner-least-ratio-of-grade-one",
     kColumn + kSlab +
         Script().set(dlg104::kB, 1200).set(dlg104::kH, 1200).pick(dlg104::kConcrete, 6).pick(dlg104::kSteel, 2)
             .set(dlg104::kN, "6876").pick(dlg104::kBu, 3).pick(dlg104::kHu, 10).pick(dlg104::kBd, 3)
             .pick(dlg104::kHd, 10).set(dlg104::kAsU, "1050").set(dlg104::kAsUB, "525").set(dlg104::kAsD, "1050")
             .set(dlg104::kAsDB, "525").check(dlg104::kCorner, true).str(),
     {"1025: 36根25mm直径钢筋，As=17671.5mm^2"}},
    // Worked by hand (GB 50010 11.4.16, Table 11.4.16 note: 调整后的柱轴压比限值不应大于1.05):
    // n = 2450400 / (14.3 × 160000) = 1.0710 > 1.05; the design stops before the bars with
    // the ceiling named, field 1049 blank (it gave eight bars of 28 mm in 1025 and said in
    // 1049 only that the ratio lay beyond Table 11.4.17).
    {"401-axial-ratio-above-the-ceiling", kColumn + Script().set(dlg104::kN, "2450.4").str(),
     {"1025: 轴压比n=1.071大于规范11.4.16条的上限1.05,不满足,不能设计！", "1049: "}},
    // A section outside the bar-layout table (450 x 1100 is not one).
    {"401-absent", kColumn + Script().set(dlg104::kB, 450).set(dlg104::kH, 1100).str(),
     {"1025: 截面450×1100不在配筋表中,暂不能配筋;可取的b、h见简报", "1049: "}},
};

void golden_run(const GoldenCase& c) {
  expect_golden_run(run_program(calculate(c.fields)), "column_bars", c, kFiles);
}

ZOQ_GOLDEN_CASES(ColumnBars, "column_bars", kCases, golden_run);

TEST(ColumnBars, BarsPerSide) {
  const std::pair<int, int> table[] = {{250, 2}, {300, 3}, {400, 3}, {450, 4}, {600, 4}, {650, 5}, {1600, 9}};
  for (const auto& [x, bars] : table) EXPECT_EQ(KFDNDS(x), bars) << x;
}

// ------------------------------------------------------------------ dialog 104

const ReadBackCase kInputCases[] = {
    {"b 0 with h 250", kColumn + Script().set(dlg104::kB, 0).set(dlg104::kH, 250).str(),
     {"message: 错误！: 输入的 b 不能小于允许值 200 mm！"}, false},
    {"250 x 950", kColumn + Script().set(dlg104::kB, 250).set(dlg104::kH, 950).str(),
     {"message: 警告！: b=250mm,h>900mm的柱暂不能配筋！"}, false},
    {"C25 with 500", kColumn + Script().pick(dlg104::kConcrete, 1).pick(dlg104::kSteel, 3).str(), {}, true},
    {"b_u 450 informs", kColumn + Script().pick(dlg104::kBu, 7).str(),
     {"message: 错误！: 本层梁截面宽Bb不能大于柱截面宽Bc ！"}, true},
    {"a' 0 of the lower beam", kColumn + Script().set(dlg104::kADB, 0).str(),
     {"message: 错误！: 受压钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"a blank a", kColumn + Script().blank(dlg104::kAU).str(),
     {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"covers leaving no lever arm", kColumn + Script().set(dlg104::kAU, 150).set(dlg104::kAUB, 100).str(),
     {"message: 错误！: 钢筋中心至混凝土近边距离太大, 梁无内力臂！"}, false},
    {"a slab as thick as its beam", kColumn + Script().set(dlg104::kTu, 250).str(),
     {"message: 错误！: 楼板厚度不能大于梁截面高度！"}, false},
    {"a storey of 501 m", kColumn + Script().set(dlg104::kHL, "501").str(), {"message: 错误！: 层高不能大于 500 m！"}, false},
    {"storeys of 0", kColumn + Script().set(dlg104::kHL, "0").set(dlg104::kHU, "0").str(),
     {"message: 错误！: 层高之和不能是 0 ！", "message: 错误！: 本层层高必须大于顶梁截面高度 ！"}, false},
};

void check_read_back(const ReadBackCase& c) {
  const ProgramRun run = run_in_process(calculate(c.fields));
  expect_read_back(run, c, kFiles.input);
}
ZOQ_READ_BACK_CASES(ColumnBars, kInputCases, check_read_back);

// b 0 (a circle) with a diameter h of 250: b is refused by its own least size, alone, and
// the check of the section, which compares b with h, does not run on it; the refused
// press on a first entry writes no input data file. The case calculated, the sixth value
// of record 4 stands on a line of its own.
TEST(ColumnBarsInput, TheFile) {
  const ProgramRun refused = run_in_process(calculate(kColumn + Script().set(dlg104::kB, 0).set(dlg104::kH, 250).str()));
  EXPECT_EQ(boxes(refused.transcript), 1u) << refused.transcript;
  expect_read_back(refused, {"message: 错误！: 输入的 b 不能小于允许值 200 mm！"}, false, kFiles.input);
  const ProgramRun run = run_in_process(calculate(kColumn));
  const std::vector<std::string> file = read_lines(run.file(kFiles.input));
  ASSERT_GE(file.size(), 5u) << run.transcript;
  EXPECT_EQ(file[4], "    0,");
}

// The preview as the fields change: 400 x 800 draws the section 2a = 200 units high,
// b = h 400 units, b 0 the circle (s = 400 / 1600), h 0 nothing.
TEST(ColumnBarsInput, Preview) {
  const ProgramRun run = run_in_process(Script()
                                            .menu(40020)
                                            .set(dlg104::kH, 800)
                                            .raw("print draw 1003")
                                            .set(dlg104::kH, 400)
                                            .raw("print draw 1003")
                                            .set(dlg104::kB, 0)
                                            .set(dlg104::kH, 600)
                                            .raw("print draw 1003")
                                            .set(dlg104::kH, 0)
                                            .raw("print draw 1003"));
  const std::string& t = run.transcript;
  const std::size_t a100 = t.find("  rectangle 300.00 900.00 700.00 1100.00");
  ASSERT_NE(a100, std::string::npos) << t;
  const std::size_t a200 = t.find("  rectangle 300.00 800.00 700.00 1200.00", a100);
  ASSERT_NE(a200, std::string::npos) << t;
  const std::size_t circle = t.find("  circle 500.00 1150.00 165.00", a200);
  ASSERT_NE(circle, std::string::npos) << t;
  EXPECT_NE(t.find("draw 1003: 0 items", circle), std::string::npos) << t;
}

// ------------------------------------------------------------------ the calculation

class ColumnBarsDesignTest : public CalculationFixture {
 protected:
  void SetUp() override {
    CalculationFixture::SetUp();
    kit().add_dialog_resource(dialog104());
    WDialogLoad(104);
    installed_ = biaxial_design();
    install_biaxial_design([this](const RecordStore&, int module, BiaxialColumn& c, int& ierr, BiaxialBars& bars) {
      EXPECT_EQ(module, 401);
      asked_ = c;
      bars = bars_;
      ierr = 0;
    });
  }
  void TearDown() override {
    install_biaxial_design(installed_);
    CalculationFixture::TearDown();
  }
  // A 400 x 600 column of C30, bars 400, ties 300 (fyv 270), H_L 3 m under the beam of
  // 500: Hn 2500, h0 560, Hn/h0 4.46; one beam each end without slab.
  J9sVars column() {
    J9sVars v;
    v.IB = 400;
    v.IH = 600;
    v.IBU = v.IBD = 250;
    v.IHU = v.IHD = 500;
    v.ICC = v.ICCB = 30;
    v.ISS = v.ISSB = 400;
    v.ISG = 300;
    v.IFYKP = 235;
    v.ITR = v.IBR = 1;
    v.AU = v.AUB = v.AD = v.ADB = 40;
    v.ASU = v.ASUB = v.ASD = v.ASDB = 1500.0f;
    v.HFD = v.HFL = v.HFU = 3.0f;
    v.N = 1000.0f;
    v.NG = 800.0f;
    return v;
  }
  int run(J9sVars v) {
    unit(8).open_write("D:\\ZOQPROJ\\report.OUT");
    unit(9).open_write("D:\\ZOQPROJ\\book.tex");
    int ierr = 0;
    RecordStore bank;
    ZOQBMCPJ(bank, v, ierr);
    return ierr;
  }
  static std::string field(int id) {
    std::string s;
    WDialogGetString(id, s);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  static bool mentions(const std::vector<std::string>& lines, const std::string& piece) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(piece) != std::string::npos; });
  }
  BiaxialBars bars_{25, 10};
  BiaxialColumn asked_;
  BiaxialDesign installed_;  // the design of the program, put back after the test
};

// 10 bars of 25 mm: NSBar 4 (2 (4 + 3) − 4 = 10 is not below 10), Ass = 1963.5 mm²;
// n_G = 800000 / (20.1 × 240000) = 0.1658; Mcua by the seismic code = [400 × 1963.5 × 516 +
// 0.5 × 800000 × 600 × (1 − 0.1658/0.8)] / 0.8 = (405.27 + 190.25) / 0.8 = 744.39 kN·m;
// Vc = 2.4 × 744.39 / 2.5 = 714.6 kN within 0.2 × 14.3 × 400 × 560 / 0.85 = 753.69 kN.
TEST_F(ColumnBarsDesignTest, CapacityAndShearOfTheColumn) {
  EXPECT_EQ(run(column()), 0);
  EXPECT_EQ(asked_.b, 400);
  EXPECT_EQ(asked_.h, 600);
  EXPECT_EQ(asked_.my2, 0.0f);
  const auto brief = report();
  EXPECT_TRUE(mentions(brief, " 柱每侧纵筋根数NSBar= 4 直径ID=25 每侧纵筋截面积Ass=    1963."));
  EXPECT_TRUE(mentions(brief, " =    744.39 kN-m"));
  EXPECT_TRUE(mentions(brief, " 满足非短柱截面限制条件! 0.2βc×Fc×B×H0/0.85=    753.69kN"));
  EXPECT_EQ(field(dlg::kResult3).substr(0, 6), "箍筋");
  EXPECT_TRUE(mentions(book(), "\\end{document}"));

  bars_ = {25, 12};
  run(column());
  EXPECT_TRUE(mentions(report(), " 柱每侧纵筋根数NSBar= 5"));
}

// A shear above the limit (H_L 2.5 m: Hn 2000, Hn/h0 3.57, Vc 2.4 × 744.39 / 2 = 893.27 kN
// above 0.15 × 14.3 × 400 × 560 / 0.85 = 565.27 kN) ends with the 1049 message.
// The column top by GB 50010 11.4.1, worked by hand with z = 500 − 40 − 40 = 420 mm: a
// beam end hogs with its top bars, 400 × As × 420 / 0.75, and the other sags with its
// bottom bars A's; a single beam takes the larger of the two. Beside it the least ratio
// of a grade-1 frame column (11.4.12): 1.0 %, 1.1 % at a corner, 0.1 more for bars of 335
// and 0.05 for 400; and N·ea asked of the design.
TEST_F(ColumnBarsDesignTest, TopJointOneEndHoggingTheOtherSagging) {
  struct Row {
    const char* what;
    int beams_on_one_side;  // ITR
    float as, as_bottom;
    const char* sum;  // 1.2 ΣMbua
  };
  const Row rows[] = {
      // 403.2 + 201.6 = 604.8, × 1.2
      {"two beams", 0, 1800.0f, 900.0f, "柱上端ΣMc=    725.76 kN-m"},
      // max(403.2, 201.6)
      {"one beam hogging", 1, 1800.0f, 900.0f, "柱上端ΣMc=    483.84 kN-m"},
      // max(134.4, 201.6)
      {"one beam sagging", 1, 600.0f, 900.0f, "柱上端ΣMc=    241.92 kN-m"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    J9sVars v = column();
    v.ITR = r.beams_on_one_side;
    v.ASU = r.as;
    v.ASUB = r.as_bottom;
    EXPECT_EQ(run(v), 0);
    EXPECT_TRUE(mentions(report(), r.sum));
    EXPECT_TRUE(asked_.accidental);
  }
  struct Least {
    int steel, corner;
    float rho;
  };
  for (const Least& l : {Least{335, 0, 1.1f}, Least{400, 0, 1.05f}, Least{500, 0, 1.0f}, Least{400, 1, 1.15f},
                         Least{335, 1, 1.2f}}) {
    J9sVars v = column();
    v.ISS = l.steel;
    v.KJZ = l.corner;
    run(v);  // bars of 500 take the shear past the section limit, after the design
    EXPECT_FLOAT_EQ(asked_.rho_min, l.rho) << l.steel << " " << l.corner;
  }
}

// The column bottom by GB 50010 11.4.1, worked here from the clause: the sum of the beam
// ends at the joint below, clockwise or anticlockwise, the larger; a single beam (IBR 1)
// hogs with its top bars As and the slab bars within the flange, f_yb As z / 0.75 +
// f_ykp A_sp z / 0.75 (A_sp = 12 t (A_u/s_u + A_d/s_d)), or sags with its bottom bars A's,
// f_yb A's z / 0.75, z = 500 - 40 - 40 = 420 mm; ΣMc = 1.2 of the larger.
TEST_F(ColumnBarsDesignTest, BottomJointOneBeamTheLargerOfItsTwoCapacities) {
  struct Row {
    const char* what;
    float as, as_bottom;
    int slab;  // thickness, 0 none; bars of 10 mm at 200 both ways
  };
  const Row rows[] = {
      {"hogging with As", 1800.0f, 900.0f, 0},
      {"sagging with A's", 600.0f, 900.0f, 0},
      {"hogging with As and the slab", 600.0f, 900.0f, 120},
      {"sagging with A's beside the slab", 200.0f, 1500.0f, 120},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const double z = 420.0;
    const double slab = r.slab > 0 ? 235.0 * 12.0 * r.slab * 2.0 * (0.785398 * 100.0 / 200.0) * z / 0.75 : 0.0;
    const double hog = 400.0 * r.as * z / 0.75 + slab;
    const double sag = 400.0 * r.as_bottom * z / 0.75;
    const double expected = 1.2 * std::max(hog, sag) / 1.0e6;
    J9sVars v = column();
    v.IBR = 1;
    v.ASD = r.as;
    v.ASDB = r.as_bottom;
    v.ITD = r.slab;
    v.IDDT = v.IDDB = 10;
    v.ISDT = v.ISDB = 200;
    EXPECT_EQ(run(v), 0);
    const std::vector<std::string> brief = report();
    const std::string label = " 乘过1.2后，柱下端ΣMc=";
    const auto line = std::find_if(brief.begin(), brief.end(),
                                   [&](const std::string& l) { return l.find(label) != std::string::npos; });
    ASSERT_NE(line, brief.end());
    EXPECT_NEAR(std::strtod(line->c_str() + label.size(), nullptr), expected, 0.006);
  }
}

TEST_F(ColumnBarsDesignTest, ShearAboveTheSectionLimit) {
  J9sVars v = column();
  v.HFL = 2.5f;
  EXPECT_EQ(run(v), 1);
  EXPECT_EQ(field(dlg::kResult3), "Vc=    893.27 不满足截面限制条件! Vrcsz=    565.27kN");
  EXPECT_FALSE(mentions(report(), "箍筋肢数"));
}

// Hn / h0 up to 4 takes 0.15 in the section limit, above it 0.2: H_L 2.73972 gives Hn =
// 2239.72, Hn/h0 = 3.9995 (limit 565.27 kN); H_L 2.7456 gives 4.01 (753.69 kN). Both
// shears, about 797 kN, are above the limit.
TEST_F(ColumnBarsDesignTest, SectionLimitBySlenderness) {
  J9sVars v = column();
  v.HFL = 2.73972f;
  EXPECT_EQ(run(v), 1);
  EXPECT_NE(field(dlg::kResult3).find("Vrcsz=    565.27kN"), std::string::npos) << field(dlg::kResult3);
  v.HFL = 2.7456f;
  EXPECT_EQ(run(v), 1);
  EXPECT_NE(field(dlg::kResult3).find("Vrcsz=    753.69kN"), std::string::npos) << field(dlg::kResult3);
}

// GB 50010 11.4.17-4 and 11.4.12-3: a column whose shear span ratio λ = Hn / 2h0 is not
// greater than 2 (不大于: Hn / h0 = 4 itself) takes the least volumetric ratio of a short
// column (1.2 %; this grade-1 design takes 1.5 %) and ties at 100 mm at most. Worked by hand
// for the 400 x 600 column with 10 bars of 20 mm under N_G 400 (Vc about 494 kN, within
// 0.15 × 14.3 × 400 × 560 / 0.85 = 565.3): Σl = 1792 + 548 + 2 × 348 = 3036 mm, A_cor = 340
// × 540 mm², λv,min 0.10 at n 0.291 asks only 0.10 × 16.7 / 270 = 0.62 %. Short: 10 mm ties
// at 78.54 × 3036 / (183600 × 0.015) = 86.6 mm, taken as 86 (whole millimetres, cut down,
// so that the spacing shown holds the ratio); otherwise the floor of 0.8 % asks 162 mm and
// the 100 mm of the grade-1 rule (6 × 20 = 120) stands. Mended: Hn / h0 = 4 was not short
// (3.999 and 3.99).
TEST_F(ColumnBarsDesignTest, AShortColumnUpToAShearSpanRatioOf2) {
  bars_ = {20, 10};
  for (const float hfl : {2.7344f, 2.74f, 2.7456f}) {
    SCOPED_TRACE(hfl);
    J9sVars v = column();
    v.NG = 400.0f;
    v.HFL = hfl;
    const bool short_column = (1000.0f * hfl - 500.0f) / 560.0f <= 4.0f;
    EXPECT_EQ(run(v), 0);
    const std::string line = field(dlg::kResult3);
    const size_t at = line.find("mm,s=");
    ASSERT_NE(at, std::string::npos) << line;
    const double s = short_column ? std::floor(78.54 * 3036.0 / (340.0 * 540.0 * 0.015)) : 100.0;
    EXPECT_NEAR(std::strtod(line.c_str() + at + 5, nullptr), s, 0.5) << line;
  }
}

// The ties of the column by GB 50010, worked here from the clauses from the shear Vc =
// 2.4 Mcua / Hn that the brief report gives (C30: fc 14.3, ft 1.43; beams 500 deep: Hn =
// 1000 H_L - 500; bars at 30 + d/2 from the faces, h0 = h - 30 - d/2): 11.4.5 raises a
// corner column's shear by 1.1; 11.4.7 asks Asv/s = (0.85 V - 1.05 ft b h0 / (λ + 1) -
// 0.056 N) / (fyv h0), λ = Hn / 2h0 within 1 and 3, N = N_G up to 0.3 fc A; 11.4.12 a
// dense spacing of 100 at most; 11.4.17 ρv = A1 Σl / (Acor s) not below λv fc / fyv (λv
// 0.10 to n 0.3, 0.11 to 0.4, 0.13 to 0.5, 0.15 to 0.6 of Table 11.4.17; fc taken as 16.7)
// nor 0.8 % (1.5 % where λ ≤ 2); 11.4.14 the whole height dense for a corner column of
// grade 1 and where λ ≤ 2. Σl of the tie sets: 3036 mm for 400 x 600 (4 legs along h),
// 1392 + 2 √(2 × 348²) for 400 x 400 (3 legs). The ties shown at their spacing, n legs of
// π d²/4, hold Asv/s and ρv. Rows on both sides of λ = 2 and at it, corner or not, and
// shears that ask more of the ties than the least ratio does (at 10 mm) and less.
TEST_F(ColumnBarsDesignTest, DenseTiesAsTheClausesAsk) {
  struct Row {
    const char* what;
    int h, bar, bars, tie_grade, corner;
    float hfl;           // H_L, m
    float n, ng;         // N, N_G, kN
    bool shear_governs;  // the shear asks more of the ties than the least ratio
  };
  const Row rows[] = {
      {"λ 2.23, the least ratio governs", 600, 20, 10, 300, 0, 3.0f, 1000.0f, 800.0f, false},
      {"λ 2.23, corner", 600, 20, 10, 300, 1, 3.0f, 1000.0f, 800.0f, false},
      {"λ 2.24, the shear governs", 600, 25, 10, 235, 0, 3.0f, 1000.0f, 800.0f, true},
      {"λ 2.72, the shear asks a closer spacing", 400, 25, 8, 235, 0, 2.45f, 1200.0f, 960.0f, true},
      {"λ 2.36, corner", 400, 20, 8, 300, 1, 2.2f, 700.0f, 400.0f, false},
      {"λ 2 itself", 600, 20, 10, 300, 0, 2.74f, 1000.0f, 400.0f, false},
      {"λ 1.96, corner", 600, 20, 10, 300, 1, 2.7f, 1000.0f, 400.0f, false},
      {"λ 1.96, the shear governs", 400, 20, 8, 235, 0, 1.9f, 700.0f, 250.0f, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    bars_ = {r.bar, r.bars};
    J9sVars v = column();
    v.IH = r.h;
    v.ISG = r.tie_grade;
    v.KJZ = r.corner;
    v.HFL = r.hfl;
    v.N = r.n;
    v.NG = r.ng;
    ASSERT_EQ(run(v), 0) << field(dlg::kResult3);
    const std::vector<std::string> brief = report();
    const std::string label = "柱剪力Vc=";
    const auto at = std::find_if(brief.begin(), brief.end(),
                                 [&](const std::string& l) { return l.find(label) != std::string::npos; });
    ASSERT_NE(at, brief.end());
    const double vc = std::strtod(at->c_str() + at->find(label) + label.size(), nullptr);
    const double v_design = (r.corner == 1 ? 1.1 : 1.0) * vc * 1000.0;
    const double b = 400.0, h = r.h, h0 = h - 30.0 - r.bar / 2;
    const double fyv = r.tie_grade == 235 ? 210.0 : 270.0;
    const double hn = static_cast<double>(1000.0f * r.hfl - 500.0f);
    const double lambda = hn / (2.0 * h0);
    const bool short_column = lambda <= 2.0 + 1.0e-9;
    const double lc = std::clamp(lambda, 1.0, 3.0);
    const double n_used = std::min(1000.0 * r.ng, 0.3 * 14.3 * b * h);
    const double demand = (0.85 * v_design - 1.05 * 1.43 * b * h0 / (lc + 1.0) - 0.056 * n_used) / (fyv * h0);
    const double n = 1000.0 * r.n / (14.3 * b * h);
    const double lv = n <= 0.3 ? 0.10 : n <= 0.4 ? 0.11 : n <= 0.5 ? 0.13 : 0.15;
    const double rho_min = std::max(lv * 16.7 / fyv, short_column ? 0.015 : 0.008);
    const int legs_expected = h <= 405 ? 3 : 4;
    const double sum_l = h <= 405 ? 1392.0 + 2.0 * std::sqrt(2.0 * 348.0 * 348.0) : 3036.0;
    const double a_cor = (b - 60.0) * (h - 60.0);

    const std::string line = field(dlg::kResult3);
    int legs = 0, d = 0;
    double s = 0.0, s_out = 0.0;
    ASSERT_EQ(std::sscanf(line.c_str(), "箍筋%d肢,d=%dmm,s=%lf/%lf", &legs, &d, &s, &s_out), 4) << line;
    const double a1 = 3.14159265 * d * d / 4.0;
    EXPECT_EQ(legs, legs_expected);
    EXPECT_LE(s, 100.0) << line;
    EXPECT_EQ(s, std::floor(s)) << line;
    EXPECT_GE(legs * a1 / s, demand) << line;
    EXPECT_GE(a1 * sum_l / (a_cor * s), rho_min * (1.0 - 1.0e-3)) << line;
    const bool whole_height = r.corner == 1 || short_column;
    EXPECT_EQ(mentions(brief, "沿柱全高加密箍筋"), whole_height);
    if (whole_height) {
      EXPECT_EQ(s_out, s) << line;
    }
    EXPECT_GE(s_out, s) << line;
    EXPECT_GE(legs * a1 / s_out, demand) << line;
    // The regime of the row: the Asv/s of 10 mm ties at the spacing of the least ratio
    // (100 at most) against the shear's.
    const double a10 = 3.14159265 * 25.0;
    const double s_ratio = std::min(100.0, a10 * sum_l / (a_cor * rho_min));
    EXPECT_EQ(demand > legs_expected * a10 / s_ratio, r.shear_governs) << line << " Asv/s " << demand;
  }
}

// The axial ratio of the column by GB 50010 11.4.16, worked here from the clause: n =
// N / (fc A) of the 400 x 600 column of C30 (14.3 × 240000 N for n = 1) against 0.65, the
// limit of a grade-1 frame structure, lowered by 0.05 where λ is not above 2 (note 3);
// above it a reminder and the design goes on (不宜); above 0.90, the last column of Table
// 11.4.17 for grade 1, there is no λv,min and the design stops; above 1.05, the ceiling of
// every limit after the notes of Table 11.4.16 (不应大于1.05), it stops naming that. Each
// stop comes before the bars: field 1025 holds it as the one answer, the bars are not
// designed and field 1049 is blank.
TEST_F(ColumnBarsDesignTest, AxialRatioAsTheClausesAsk) {
  struct Row {
    const char* what;
    float hfl, n;
  };
  const Row rows[] = {
      {"below the limit", 3.0f, 2200.0f},      {"at the limit", 3.0f, 2230.8f},
      {"above the limit", 3.0f, 2260.0f},      {"λ 1.96, above the lowered limit", 2.7f, 2100.0f},
      {"λ 1.96, below it", 2.7f, 2050.0f},     {"at the last column of the table", 3.0f, 3088.8f},
      {"beyond the table", 3.0f, 3100.0f},     {"at the ceiling", 3.0f, 3603.6f},
      {"above the ceiling", 3.0f, 3610.0f},    {"n 1.071", 3.0f, 3675.7f},
  };
  bars_ = {20, 10};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    J9sVars v = column();
    v.HFL = r.hfl;
    v.N = r.n;
    v.NG = 400.0f;
    const double n = 1000.0 * r.n / (14.3 * 400.0 * 600.0);
    const double shown = std::round(n * 1000.0);
    const double lambda = static_cast<double>(1000.0f * r.hfl - 500.0f) / (2.0 * 560.0);
    const double limit = lambda <= 2.0 ? 0.60 : 0.65;
    const bool ceiling = shown > 1050.0;
    const bool beyond = shown > 900.0 && !ceiling;
    asked_ = {};
    EXPECT_EQ(run(v), beyond || ceiling ? 1 : 0);
    const std::vector<std::string> brief = report();
    EXPECT_EQ(mentions(brief, ">表11.4.16中1级框架结构柱的限值"), !beyond && !ceiling && shown > limit * 1000.0);
    EXPECT_EQ(mentions(brief, ">表11.4.17中1级抗震柱的最大轴压比0.90"), beyond);
    EXPECT_EQ(mentions(brief, ">1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足,不能设计!"), ceiling);
    const std::string answer = field(dlg::kResult);
    if (beyond) {
      EXPECT_NE(answer.find("超出规范表11.4.17的范围，不能设计！"), std::string::npos) << answer;
    }
    if (ceiling) {
      char stop[96];
      std::snprintf(stop, sizeof stop, "轴压比n=%.3f大于规范11.4.16条的上限1.05,不满足,不能设计！", n);
      EXPECT_EQ(answer.rfind(stop, 0), 0u) << answer;
    }
    if (beyond || ceiling) {
      // One answer: no bars designed, none shown.
      EXPECT_EQ(asked_.b, 0);
      EXPECT_EQ(answer.find("直径钢筋"), std::string::npos) << answer;
      EXPECT_EQ(field(dlg::kResult3).find_first_not_of(' '), std::string::npos) << field(dlg::kResult3);
    }
    EXPECT_TRUE(mentions(book(), "\\end{document}"));
  }
}

// GB 50010 11.4.13, worked here from the clause for the 400 x 600 column: all bars not
// above 5 % of b h (不应: the design stops, field 1049 says so); where λ ≤ 2 the bars of one
// side h (4 bars, 5 where more than 10) not above 1.2 % (不宜: a reminder in both files).
TEST_F(ColumnBarsDesignTest, BarRatiosAsTheClauseAsks) {
  struct Row {
    const char* what;
    int bar, bars;
    float hfl;  // 2.7: λ = 2200 / 1120 = 1.96; 3.0: 2.23
  };
  const Row rows[] = {
      {"16 of 32, 5.36 %", 32, 16, 3.0f},        {"14 of 32 at λ 1.96, a side of 1.68 %", 32, 14, 2.7f},
      {"12 of 32 at λ 2.23", 32, 12, 3.0f},      {"10 of 25 at λ 1.96, a side of 0.82 %", 25, 10, 2.7f},
      {"12 of 25 at λ 1.96, a side of 1.02 %", 25, 12, 2.7f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    bars_ = {r.bar, r.bars};
    J9sVars v = column();
    v.HFL = r.hfl;
    run(v);
    const double one = 3.14159265 * r.bar * r.bar / 4.0;
    const double rho = 100.0 * r.bars * one / 240000.0;
    const double side = 100.0 * (r.bars > 10 ? 5 : 4) * one / 240000.0;
    const bool short_column = (1000.0 * r.hfl - 500.0) / 1120.0 <= 2.0;
    const std::vector<std::string> brief = report();
    EXPECT_EQ(mentions(brief, "%>5%, 不满足规范11.4.13条"), rho > 5.0);
    EXPECT_EQ(field(dlg::kResult3).find("大于5%，应加大柱截面！") != std::string::npos, rho > 5.0) << field(dlg::kResult3);
    EXPECT_EQ(mentions(brief, "%>1.2%, 规范11.4.13条不宜"), rho <= 5.0 && short_column && side > 1.2);
  }
}

// Slab bars of code 7 count as 6.5 mm (33.18 mm² a bar); a slab of 1 mm is no slab.
TEST_F(ColumnBarsDesignTest, SlabBars) {
  J9sVars v = column();
  v.ITU = 120;
  v.IDUT = v.IDUB = 7;
  v.ISUT = v.ISUB = 200;
  run(v);
  EXPECT_TRUE(mentions(book(), R"(一根板上、下筋截面积$A_u=     33.2mm^2;\ A_d=     33.2mm^2$)"));
  v.ITU = 1;
  run(v);
  EXPECT_FALSE(mentions(book(), "A^a_{sp}"));
}

// A turned section (h < b) goes to the design with h as its width and the moments as My.
TEST_F(ColumnBarsDesignTest, TurnedSection) {
  J9sVars v = column();
  v.IB = 600;
  v.IH = 400;
  run(v);
  EXPECT_EQ(asked_.b, 400);
  EXPECT_EQ(asked_.h, 600);
  EXPECT_EQ(asked_.mx2, 0.0f);
  EXPECT_GT(asked_.my2, 0.0f);
}

// A failing longitudinal design: 1049 blank, the book ended, the flag raised.
TEST_F(ColumnBarsDesignTest, FailingDesign) {
  install_biaxial_design([](const RecordStore&, int, BiaxialColumn&, int& ierr, BiaxialBars&) { ierr = 1; });
  EXPECT_EQ(run(column()), 1);
  EXPECT_EQ(field(dlg::kResult3), "");
  EXPECT_TRUE(mentions(book(), "\\end{document}"));
}

// No tie demand (the concrete carries the shear): the spacing is unbounded and said so,
// no tie is raised and s_n = min(2 s, 10 d): 10 bars of 12 mm, N_G 100, H_L 6 m (Vc =
// 2.4 × 155.96 / 5.5 = 68.1 kN, 0.85 Vc below the concrete's 84.7 + 0.056 × 100 kN).
TEST_F(ColumnBarsDesignTest, NoTieDemand) {
  bars_ = {12, 10};
  J9sVars v = column();
  v.NG = 100.0f;
  v.N = 100.0f;
  v.HFL = 6.0f;
  EXPECT_EQ(run(v), 0);
  const auto brief = report();
  EXPECT_TRUE(mentions(brief, " 计算出需要的箍筋Asv/s=    0.000 mm"));
  EXPECT_TRUE(mentions(brief, "= 无限大 mm"));
  EXPECT_FALSE(mentions(brief, "加粗箍筋"));
  EXPECT_TRUE(mentions(brief, " 非加密区箍筋间距=120.0 mm"));
}

// Mended: the corner flag KJZ, alone on the file's last line of values, blanked to "     ,"
// was shown as 0 and written "    0," by the press. It is named as a value missing, the
// press is refused and the file kept.
TEST(ColumnBarsInput, ABlankCornerFlagIsNamedAndTheFileKept) {
  std::string file = from_gbk(read_bytes(golden_folder("column_bars", "401-corner") / "input.TXT"));
  const size_t at = file.find("\r\n    1,\r\n");
  ASSERT_NE(at, std::string::npos);
  file.replace(at + 2, 6, "     ,");
  const ProgramRun run = run_with_files(Script().menu(40020).button(1081).print(1025), {{"zoq-0401.TXT", file}});
  const std::string& t = run.transcript;
  EXPECT_NE(t.find("message: 错误！: 输入数据文件 zoq-0401.TXT 第 5 行缺少 KJZ！\n"), std::string::npos) << t;
  EXPECT_NE(t.find("message: 错误！: 输入数据文件中的 KJZ 有误"), std::string::npos) << t;
  EXPECT_EQ(t.find("根"), std::string::npos) << "not calculated: " << t;
  EXPECT_EQ(read_bytes(run.file("zoq-0401.TXT")), to_gbk(file));
}
}  // namespace
}  // namespace zoq::test::column_bars_test

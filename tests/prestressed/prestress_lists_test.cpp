// The option lists of the prestressed dialogs, the steel line of SUBGETFPY and the duct
// line of WRT9.
#include "prestressed/prestress_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/calculation_fixture.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "kit/resource.h"

namespace zoq::test::prestress_lists_test {
namespace {

constexpr int kDialog = 903;
constexpr int kList = 1035;

class PrestressListsTest : public CalculationFixture {
 protected:
  void SetUp() override {
    CalculationFixture::SetUp();
    kit().add_dialog_resource(
        DialogBuilder(kDialog, "lists", 300, 200).add(kList, ControlKind::Menu, "", 10, 10, 60, 12).build());
    WDialogLoad(kDialog);
  }
  const FieldValue& field() { return kit().current_dialog()->fields.at(kList); }
  void pick(int position) { kit().current_dialog()->fields.at(kList).selected = position; }
};

TEST_F(PrestressListsTest, NothingSelectedGivesEachListsFirstChoice) {
  int grade = 0, code = 0, kind = 0, strength = 0;
  float ep = 0.0f;
  GTCOMBPC(kList, kPrestressConcreteList, grade);
  GTCOMPCJ(kList, kPrestressSteelList, code);
  GTCOMKD(kList, kDuctList, kind);
  read_tendon_strength(kList, strength);
  GTCOMBEP(kList, kTendonModulusList, ep);
  EXPECT_EQ(grade, 30);
  EXPECT_EQ(code, 980);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(strength, 1570);
  EXPECT_EQ(ep, 190000.0f);
}

TEST_F(PrestressListsTest, ItemsAndTheirValues) {
  STCOMPCJ(1470, kList, kPrestressSteelList);
  EXPECT_EQ(field().items, (std::vector<std::string>{"钢丝1470  ", "钢丝1570  ", "钢丝1860  ", "钢绞线1570", "钢绞线1720",
                                                     "钢绞线1860", "钢绞线1960", "螺纹筋980 ", "螺纹筋1080",
                                                     "螺纹筋1230"}));
  const int codes[] = {1470, 1570, 1860, 1577, 1720, 1866, 1960, 980, 1080, 1230};
  for (int p = 1; p <= 10; ++p) {
    int code = 0;
    pick(p);
    GTCOMPCJ(kList, kPrestressSteelList, code);
    EXPECT_EQ(code, codes[p - 1]) << p;
    STCOMPCJ(code, kList, kPrestressSteelList);
    EXPECT_EQ(field().selected, p) << code;
  }
  STCOMKD(1, kList, kDuctList);
  EXPECT_EQ(field().items,
            (std::vector<std::string>{"预埋金属波纹管", "预埋塑料波纹管", "      预埋钢管", "      抽芯成型", "无粘结预应力筋"}));
  STCOMBPC(80, kList, kPrestressConcreteList);
  EXPECT_EQ(field().items.size(), 11u);
  EXPECT_EQ(field().items[10], "C80");
  EXPECT_EQ(field().selected, 11);
  STCOMGJX(1960, kList, kTendonStrengthList);
  EXPECT_EQ(field().items, (std::vector<std::string>{"1570", "1720", "1860", "1960"}));
  EXPECT_EQ(field().selected, 4);
  int strength = 0;
  read_tendon_strength(kList, strength);
  EXPECT_EQ(strength, 1960);
}

TEST_F(PrestressListsTest, ValuesOutsideAListSelectItsFallback) {
  struct Case {
    const char* name;
    void (*set)(int, int, std::string_view);
    std::string_view list;
    int value;
    int position;
  };
  const Case cases[] = {
      {"grade 25", STCOMBPC, kPrestressConcreteList, 25, 1},
      {"grade 62", STCOMBPC, kPrestressConcreteList, 62, 1},
      {"steel 800", STCOMPCJ, kPrestressSteelList, 800, 8},
      {"steel 1577 is the strand of 1570", STCOMPCJ, kPrestressSteelList, 1577, 4},
      {"duct 6", STCOMKD, kDuctList, 6, 1},
      {"duct 0", STCOMKD, kDuctList, 0, 1},
      {"duct 5", STCOMKD, kDuctList, 5, 5},
      {"strength 1600", STCOMGJX, kTendonStrengthList, 1600, 1},
  };
  for (const Case& c : cases) {
    c.set(c.value, kList, c.list);
    EXPECT_EQ(field().selected, c.position) << c.name;
  }
  // Read back, the fallback positions store their own values.
  STCOMBPC(62, kList, kPrestressConcreteList);
  int grade = 0;
  GTCOMBPC(kList, kPrestressConcreteList, grade);
  EXPECT_EQ(grade, 30);
}

TEST_F(PrestressListsTest, TendonModulusWithinItsTolerances) {
  struct Case {
    float ep;
    int position;
  };
  const Case cases[] = {{190000.0f, 1}, {190010.0f, 1}, {189990.0f, 1}, {195000.0f, 2}, {195000.5f, 1},
                        {200000.0f, 3}, {205000.0f, 4}, {205000.1f, 4}, {210000.0f, 1}};
  for (const Case& c : cases) {
    STCOMBEP(c.ep, kList, kTendonModulusList);
    EXPECT_EQ(field().selected, c.position) << c.ep;
    float ep = 0.0f;
    GTCOMBEP(kList, kTendonModulusList, ep);
    const float values[] = {190000.0f, 195000.0f, 200000.0f, 205000.0f};
    EXPECT_EQ(ep, values[c.position - 1]) << c.ep;
  }
  EXPECT_EQ(field().items, (std::vector<std::string>{"190000", "195000", "200000", "205000"}));
}

TEST_F(PrestressListsTest, SteelLinesOfTheStrandAndTheWireOf1570) {
  float ep = 1.0f, fpy = 1.0f;
  SUBGETFPY(1, 1577, ep, fpy);
  EXPECT_EQ(fpy, 1110.0f);
  EXPECT_EQ(ep, 195000.0f);
  SUBGETFPY(1, 1570, ep, fpy);
  EXPECT_EQ(fpy, 1110.0f);
  EXPECT_EQ(ep, 205000.0f);
  SUBGETFPY(1, 1230, ep, fpy);
  EXPECT_EQ(fpy, 900.0f);
  EXPECT_EQ(ep, 200000.0f);
  // A code outside the ten steels writes nothing and leaves both values.
  SUBGETFPY(1, 800, ep, fpy);
  EXPECT_EQ(fpy, 900.0f);
  EXPECT_EQ(ep, 200000.0f);
  EXPECT_EQ(book(), (std::vector<std::string>{R"(钢绞线1570MPa,\ 设计值$f_{py}=1110.MPa$\\[9pt])",
                                              R"(消除应力钢丝1570MPa,\ 设计值$f_{py}=1110.MPa$\\[9pt])",
                                              R"(预应力螺纹钢筋1230MPa,\ 设计值$f_{py}= 900.MPa$\\[9pt])"}));
  EXPECT_EQ(report(), (std::vector<std::string>{" 钢绞线1570MPa, 设计值Fpy=1110.MPa", " 消除应力钢丝1570MPa, 设计值Fpy=1110.MPa",
                                                " 预应力螺纹钢筋1230MPa, 设计值Fpy= 900.MPa"}));
}

TEST_F(PrestressListsTest, StrandOf1570HasItsKernelValuesWithoutErrorLines) {
  EXPECT_EQ(GETFPY(1577), 1110.0f);
  EXPECT_EQ(GETFPYB(1577), 390.0f);
  EXPECT_EQ(fptk_of(1577), 1570.0f);
  EXPECT_EQ(fptk_of(1866), 1860.0f);
  EXPECT_EQ(fptk_of(1720), 1720.0f);
  expect_silent();
}

TEST_F(PrestressListsTest, DuctLines) {
  WRT9(3, 0);
  WRT9(1, 1);
  WRT9(5, 2);
  WRT9(0, 0);
  WRT9(6, 1);
  EXPECT_EQ(book(), (std::vector<std::string>{R"(孔成型方式和张拉法：预埋钢管;\ 后张法\\[5pt])",
                                              R"(孔成型方式和张拉法：预埋金属波纹管;\ 先张法\\[5pt])",
                                              R"(孔成型方式和张拉法：无粘结预应力筋;\ 后张法\\[5pt])"}));
}

// GB 50010 10.1.3: σcon ≤ 0.75 fptk of wires and strands, 0.85 fpyk of threaded bars
// (fpyk 785, 930, 1080: table 4.2.2-2), each raised by 0.05 fptk or 0.05 fpyk in the
// clause's two cases; a control stress above the raised limit stops the calculation
// with the clause's number, one at it goes on. Each steel of the list on both sides.
TEST_F(PrestressListsTest, ControlStressWithinTheLimitOfTheClause) {
  struct Steel {
    int code;
    double fptk, limit;
  };
  const Steel steels[] = {{1470, 1470, 0.80 * 1470}, {1570, 1570, 0.80 * 1570}, {1860, 1860, 0.80 * 1860},
                          {1577, 1570, 0.80 * 1570}, {1720, 1720, 0.80 * 1720}, {1866, 1860, 0.80 * 1860},
                          {1960, 1960, 0.80 * 1960}, {980, 980, 0.90 * 785},   {1080, 1080, 0.90 * 930},
                          {1230, 1230, 0.90 * 1080}};
  for (const Steel& st : steels) {
    SCOPED_TRACE(st.code);
    EXPECT_NEAR(control_stress_limit(st.code), st.limit, 0.01);
    // ψ two hundredths within and beyond the limit (the field shows two places).
    const float within = static_cast<float>(st.limit / st.fptk) - 0.01f;
    const float beyond = static_cast<float>(st.limit / st.fptk) + 0.01f;
    EXPECT_EQ(control_stress_beyond_limit(st.code, within, static_cast<float>(st.fptk)), "");
    // σcon at the limit itself is within it (不应超过): ψ 0.80 of wires and strands.
    if (st.limit == 0.80 * st.fptk) {
      EXPECT_EQ(control_stress_beyond_limit(st.code, 0.80f, static_cast<float>(st.fptk)), "");
    }
    const std::string text = control_stress_beyond_limit(st.code, beyond, static_cast<float>(st.fptk));
    EXPECT_NE(text.find("，不符合GB50010-2010第10.1.3条！"), std::string::npos) << text;
    EXPECT_NE(text.find(st.code == 980 || st.code == 1080 || st.code == 1230 ? ">0.90Fpyk=" : ">0.80Fptk="),
              std::string::npos)
        << text;
  }
  // A code that the clause does not name (650 of the kernel's list) has none.
  EXPECT_EQ(control_stress_limit(650), 0.0f);
  EXPECT_EQ(control_stress_beyond_limit(650, 1.0f, 650.0f), "");
}

// GB 50010 10.1.3, the least control stress: σcon of wires and strands 不应小于 0.4 fptk,
// which stops the calculation below it and lets σcon at it through; that of threaded
// bars 不宜小于 0.5 fpyk (fpyk 785, 930, 1080), a reminder in the book that stops
// nothing. Each steel of the list at ψ a hundredth either side of its least.
TEST_F(PrestressListsTest, ControlStressNotBelowTheLeastOfTheClause) {
  struct Steel {
    int code;
    double fptk, fpyk;  // fpyk 0: a wire or strand
  };
  const Steel steels[] = {{1470, 1470, 0}, {1570, 1570, 0}, {1860, 1860, 0}, {1577, 1570, 0},   {1720, 1720, 0},
                          {1866, 1860, 0}, {1960, 1960, 0}, {980, 980, 785}, {1080, 1080, 930}, {1230, 1230, 1080}};
  for (const Steel& st : steels) {
    SCOPED_TRACE(st.code);
    const bool bar = st.fpyk > 0.0;
    const double least = bar ? 0.5 * st.fpyk : 0.4 * st.fptk;
    EXPECT_NEAR(control_stress_least(st.code), bar ? 0.0 : least, 0.01);
    const float fptk = static_cast<float>(st.fptk);
    const float at = static_cast<float>(least / st.fptk);
    const float below = at - 0.01f;
    const float above = at + 0.01f;
    for (const float psi : {at, above}) {
      if (psi * fptk < least) continue;  // ψ of a bar's least rounds down in float
      EXPECT_EQ(control_stress_beyond_limit(st.code, psi, fptk), "");
    }
    const std::string text = control_stress_beyond_limit(st.code, below, fptk);
    if (bar) {
      EXPECT_EQ(text, "");
    } else {
      EXPECT_NE(text.find("<0.40Fptk="), std::string::npos) << text;
      EXPECT_NE(text.find("，不符合GB50010-2010第10.1.3条！"), std::string::npos) << text;
    }
  }
  // The book: the stop of a wire and the reminder of a bar, each once, and nothing for a
  // control stress at its least.
  const std::vector<std::string> lines = book();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], R"($\sigma_{con}=\psi f_{ptk}= 573.3<0.40f_{ptk}= 588.0MPa$，不符合GB50010-2010第10.1.3条！\\[9pt])");
  EXPECT_EQ(lines[7],
            R"($\sigma_{con}=\psi f_{ptk}= 382.7<0.50f_{pyk}= 392.5MPa$，GB50010-2010第10.1.3条：预应力螺纹钢筋的张拉)"
            R"(控制应力值不宜小于$0.5f_{pyk}$\\[9pt])");
}

}  // namespace
}  // namespace zoq::test::prestress_lists_test

// The ceiling of the axial ratio of a seismic column (GB 50010 11.4.16 and the notes of
// its Table 11.4.16: after every increase the notes allow, n = N / (fc A) 不应大于1.05) in
// every column module with a seismic input, from the menu item as a user goes: n at 1.05
// and a step of 0.001 either side, the expectation worked here from the clause with the
// section's own area and fc. A design above 1.05 stops and says so in the result line; a
// check says that the clause is not met and still gives its capacity. The bent-frame
// columns (218, 219: hinged bent frames, GB 50010 11.5) lie outside the table, which
// holds the frame columns and the frame-supporting columns of 11.4, and never stop.
//
// None of these dialogs takes the seismic grade: the grade's own limit of Table 11.4.16
// (0.65 to 0.95, 不宜) cannot be reached from their inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "columns/biaxial_dialog.h"
#include "columns/circular_dialog.h"
#include "columns/isection_simplebiaxial_dialog.h"
#include "columns/two_faces_dialog.h"
#include "columns/uniaxial_dialog.h"
#include "modules/toolkit.h"
#include "shared/ring_dialog.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/fortran.h"

namespace zoq::test::axial_ratio_ceiling_test {
namespace {

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// C30 (GB 50010 Table 4.1.4-1) in every case.
constexpr double kFc = 14.3;

// A module with a seismic box: the script of its dialog for an axial force N (kN, as
// typed), the whole area A of its section (mm², as the module takes it) and what it does
// above the ceiling.
struct Module {
  const char* name;
  int code;
  double area;
  enum Kind { kDesign, kCheck, kOutside } kind;
  std::function<std::string(const std::string& n)> script;
  int report;  // the field of the brief report
};

std::string dialog140(int menu, const std::string& n) {
  return Script()
      .menu(menu)
      .set(dlg140::kB, 400)
      .set(dlg140::kH, 600)
      .set(dlg140::kA, 40)
      .set(dlg140::kLc, 4000)
      .set(dlg140::kL0, 4000)
      .pick(dlg140::kConcrete, 3)
      .pick(dlg140::kSteel, 2)
      .set(dlg140::kN, n)
      .set(dlg140::kM2, "200")
      .set(dlg140::kM1, "200")
      .check(dlg140::kSeismic, true)
      .button(dlg140::kCalculate)
      .print(dlg::kResult)
      .print(dlg140::kReport);
}

// 219: the I section of dialog 140, web 100, flanges 400 × 120, h 800.
std::string dialog140_i(const std::string& n) {
  return Script()
      .menu(40254)
      .set(dlg140::kA, 40)
      .set(dlg140::kB, 100)
      .set(dlg140::kH, 800)
      .set(dlg140::kLc, 8000)
      .set(dlg140::kBf, 400)
      .set(dlg140::kHf, "120")
      .set(dlg140::kL0, 6000)
      .pick(dlg140::kConcrete, 3)
      .pick(dlg140::kSteel, 2)
      .set(dlg140::kN, n)
      .set(dlg140::kM2, "200")
      .check(dlg140::kSeismic, true)
      .button(dlg140::kCalculate)
      .print(dlg::kResult)
      .print(dlg140::kReport);
}

std::string dialog128(const std::string& n) {
  return Script()
      .menu(40194)
      .set(dlg128::kB, 400)
      .set(dlg128::kH, 600)
      .set(dlg128::kA, 40)
      .set(dlg128::kLc, 4000)
      .pick(dlg128::kConcrete, 3)
      .pick(dlg128::kSteel, 2)
      .set(dlg128::kAs, "1500")
      .set(dlg128::kAsp, "1500")
      .set(dlg128::kAxial, n)
      .set(dlg128::kMoment, "1.0")
      .check(dlg128::kSeismic, true)
      .button(dlg128::kCalculate)
      .print(dlg::kResult)
      .print(dlg128::kReport);
}

// 211: web 100, flanges 400 × 100, h 600; 213: 400 × 600.
std::string dialog101(int menu, const std::string& n) {
  Script s;
  s.menu(menu).set(dlg101::kA, 40).set(dlg101::kB, menu == 40129 ? 100 : 400).set(dlg101::kH, 600);
  if (menu == 40129) s.set(dlg101::kBf, 400).set(dlg101::kHf, "100");
  s.set(dlg101::kLc, "4.0").pick(dlg101::kConcrete, 3).pick(dlg101::kSteel, 2);
  if (menu == 40136) s.pick(dlg101::kCorner, 1).pick(dlg101::kRatio, 1);
  s.set(dlg101::kN, n).set(dlg101::kM2, "200").set(dlg101::kM1, "200");
  if (menu == 40136) s.set(dlg101::kMy2, "100").set(dlg101::kMy1, "100");
  return s.check(dlg101::kSeismic, true).button(dlg101::kCalculate).print(dlg::kResult).print(dlg101::kReport);
}

// 212, 220: 400 × 600 from the size lists (positions 6 and 10), C30 and bars of 400.
std::string dialog153(int menu, const std::string& n) {
  Script s;
  s.menu(menu).pick(dlg153::kB, 6).pick(dlg153::kH, 10).set(dlg153::kLc, "4.0").pick(dlg153::kConcrete, 2);
  s.pick(dlg153::kSteel, 2).set(dlg153::kN, n).set(dlg153::kMx2, "200").set(dlg153::kMy2, "100");
  if (menu == 40051) s.set(dlg153::kMx1, "0").set(dlg153::kMy1, "0");
  return s.check(dlg153::kSeismic, true).button(dlg153::kCalculate).print(dlg::kResult).print(dlg153::kReport);
}

// 214, 215, 221: D 500, C30, bars of 400 (215: As 4000).
std::string dialog154(int menu, const std::string& n) {
  Script s;
  s.menu(menu).set(dlg154::kD, 500).set(dlg154::kA, 40).set(dlg154::kLc, 4000).pick(dlg154::kConcrete, 2);
  s.pick(dlg154::kSteel, 2);
  if (menu == 40123) {
    s.set(dlg154::kAs, "4000");
  } else {
    s.pick(dlg154::kRatio, 1);
  }
  s.check(dlg154::kSeismic, true).set(dlg154::kN, n).set(dlg154::kM2, "100").set(dlg154::kM1, "100");
  return s.button(dlg154::kCalculate).print(dlg::kResult).print(dlg::kResult2).print(dlg154::kReport);
}

// 216: the ring 600/400, C30, bars of 400.
std::string dialog155(const std::string& n) {
  return Script()
      .menu(40201)
      .set(dlg155::kD2, 600)
      .set(dlg155::kD1, 400)
      .set(dlg155::kA, 40)
      .set(dlg155::kLc, 4000)
      .pick(dlg155::kConcrete, 2)
      .pick(dlg155::kSteel, 2)
      .pick(dlg155::kRatio, 1)
      .check(dlg155::kSeismic, true)
      .set(dlg155::kN, n)
      .set(dlg155::kM2, "100")
      .set(dlg155::kM1, "100")
      .button(dlg155::kCalculate)
      .print(dlg::kResult)
      .print(dlg155::kReport);
}

// The circles take π as 3.1416 for n, the ring as 3.1415925.
const double kCircle = 3.1416 * 500.0 * 500.0 / 4.0;
const double kRing = 3.1415925 * (300.0 * 300.0 - 200.0 * 200.0);

const Module kModules[] = {
    {"208", 208, 400.0 * 600.0, Module::kDesign, [](const std::string& n) { return dialog140(40106, n); }, dlg140::kReport},
    {"210", 210, 400.0 * 600.0, Module::kCheck, dialog128, dlg128::kReport},
    {"211", 211, 100.0 * 600.0 + 2.0 * 300.0 * 100.0, Module::kDesign,
     [](const std::string& n) { return dialog101(40129, n); }, dlg101::kReport},
    {"212", 212, 400.0 * 600.0, Module::kDesign, [](const std::string& n) { return dialog153(40051, n); },
     dlg153::kReport},
    {"213", 213, 400.0 * 600.0, Module::kDesign, [](const std::string& n) { return dialog101(40136, n); },
     dlg101::kReport},
    {"214", 214, kCircle, Module::kDesign, [](const std::string& n) { return dialog154(40053, n); }, dlg154::kReport},
    {"215", 215, kCircle, Module::kCheck, [](const std::string& n) { return dialog154(40123, n); }, dlg154::kReport},
    {"216", 216, kRing, Module::kDesign, dialog155, dlg155::kReport},
    {"218", 218, 400.0 * 600.0, Module::kOutside, [](const std::string& n) { return dialog140(40163, n); },
     dlg140::kReport},
    {"219", 219, 100.0 * 800.0 + 2.0 * 300.0 * 120.0, Module::kOutside, dialog140_i, dlg140::kReport},
    {"220", 220, 400.0 * 600.0, Module::kDesign, [](const std::string& n) { return dialog153(40267, n); },
     dlg153::kReport},
    {"221", 221, kCircle, Module::kDesign, [](const std::string& n) { return dialog154(40295, n); }, dlg154::kReport},
};

// One run: a module at the axial ratio `target`; N is typed to two decimals, and the ratio
// the clause judges is that of the N typed.
struct Case {
  std::string name;
  const Module* module;
  double target;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const Module& m : kModules) {
    for (double n : {1.049, 1.050, 1.051}) out.push_back({std::string(m.name) + " n " + format_f(5, 3, n), &m, n});
  }
  return out;
}
const std::vector<Case> kCases = cases();

void at_the_ceiling(const Case& c) {
  const Module& m = *c.module;
  const std::string typed = format_f(10, 2, c.target * kFc * m.area / 1000.0);
  const double n = std::stod(typed) * 1000.0 / (kFc * m.area);
  // 11.4.16: not above 1.05 after every note's increase, n compared as printed.
  const bool beyond = m.kind != Module::kOutside && std::lround(n * 1000.0) > 1050;
  const ProgramRun run = run_in_process(m.script(typed.substr(typed.find_first_not_of(' '))));
  const std::string& t = run.transcript;
  const std::size_t result = t.find("1025: ");
  ASSERT_NE(result, std::string::npos) << t;
  const std::string line = t.substr(result, t.find('\n', result) - result);
  const std::string shown = format_f(5, 3, n);
  SCOPED_TRACE(line);
  EXPECT_EQ(has(t, "大于规范11.4.16条调整后轴压比限值的上限"), beyond) << t;
  EXPECT_EQ(has(line, "11.4.16") || has(t, "1026: 轴压比"), beyond);
  if (!beyond) return;
  if (m.kind == Module::kDesign) {
    EXPECT_EQ(line, "1025: 轴压比n=" + shown + "大于规范11.4.16条的上限1.05,不满足,不能设计！");
    EXPECT_TRUE(has(t, " 轴压比n=" + shown + ">1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足,不能设计!")) << t;
  } else {
    // The check goes on: its verdict, and the clause not met beside it (210) or in the
    // second result line (215).
    EXPECT_TRUE(has(line, "Mu=") || has(line, "M2max")) << line;
    if (m.code == 210) {
      EXPECT_TRUE(has(line, "轴压比>1.05,不满足11.4.16条")) << line;
    } else {
      EXPECT_TRUE(has(t, "1026: 轴压比n=" + shown + "大于规范11.4.16条的上限1.05,不满足要求！")) << t;
    }
    EXPECT_TRUE(has(t, " 轴压比n=" + shown + ">1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足要求!")) << t;
  }
}

ZOQ_CASE_TESTS(AxialRatioCeiling, EveryModuleWithASeismicInput, kCases, at_the_ceiling);

}  // namespace
}  // namespace zoq::test::axial_ratio_ceiling_test

// ηj of GB 50010 11.6.3 in every joint module that takes it (301, 302 with its rectangle
// and its circle, 303), over the conditions that decide it: the beam on the column's axis
// or 1 mm off it either way, and a joint at intensity 9 (301 always, 303 by its box) or
// not (302 never, 303 without the box); each value of the list. The section limit that
// each prints is compared with 0.3 ηj fc bj hj / 0.85 (0.3 ηj fc Aj / 0.85 on a circle,
// 11.6.5) with ηj and bj worked out here from the clauses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "joints/joint_dialog.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::restraint_test {
namespace {

using namespace dlg103;

enum class Joint { J301, J302, J302Circle, J303 };

struct RestraintCase {
  std::string name;
  Joint joint;
  int e0;
  int eta;    // position in the list: 1.00, 1.25, 1.50
  bool nine;  // 303's box
};

const char* joint_name(Joint j) {
  switch (j) {
    case Joint::J301: return "301";
    case Joint::J302: return "302";
    case Joint::J302Circle: return "302 circle";
    case Joint::J303: return "303";
  }
  return "";
}

std::vector<RestraintCase> cases() {
  std::vector<RestraintCase> r;
  for (Joint j : {Joint::J301, Joint::J302, Joint::J302Circle, Joint::J303}) {
    for (int e0 : {0, 1, -1}) {
      for (int eta = 1; eta <= 3; ++eta) {
        for (bool nine : {false, true}) {
          if (nine && j != Joint::J303) continue;
          r.push_back({std::string(joint_name(j)) + ", e0 " + std::to_string(e0) + ", list position " +
                           std::to_string(eta) + (nine ? ", intensity 9" : ""),
                       j, e0, eta, nine});
        }
      }
    }
  }
  return r;
}

const std::vector<RestraintCase> kCases = cases();

// A joint of 600 × 600 (a circle of D 600 in 302) with a beam of 300 × 500, half the
// column's width, C30, ties of grade 300 and 10 mm, a = a' = 40; 301 with its worked
// beam bars (Vj 1349.3 kN), 302 at grade 2 for Vj 1000 kN (the circle with 4 legs), 303
// with 4 legs at 100; N 1000 kN.
std::string script(const RestraintCase& c) {
  Script s;
  const int menu = c.joint == Joint::J301 ? 40082 : c.joint == Joint::J303 ? 40251 : 40014;
  s.menu(menu)
      .set(kBc, c.joint == Joint::J302Circle ? 0 : 600)
      .set(kHc, 600)
      .set(kBb, 300)
      .set(kHb, 500)
      .set(kE0, c.e0)
      .set(kA, 40)
      .set(kAp, 40)
      .pick(kConcrete, 3)
      .pick(kTieGrade, 2)
      .pick(kTieDiameter, 4)
      .pick(kEta, c.eta);
  if (c.joint == Joint::J301) {
    s.set(kHcm, "4.0").pick(kGradeList, 2).set(kForce1, "1000").set(kForce2, "1500");
  } else if (c.joint == Joint::J303) {
    s.set(kLegs, 4).set(kForce1, "1000").pick(kSpacing, 1).check(kIntensity9, c.nine);
  } else {
    s.set(kLegs, 4).set(kForce1, "1000").pick(kGradeList, 2).set(kForce2, "1000");
  }
  s.button(kCalculate).print(dlg::kResult).print(dlg::kResult2).print(kResult3);
  return s;
}

// ηj by GB 50010 11.6.3 for the value of the list: 1.00 where the axes do not coincide
// (every beam here is half the column's width, which keeps it); 1.25 where 1.50 would
// apply at intensity 9.
double eta_by_the_clause(const RestraintCase& c) {
  const double chosen = c.eta == 3 ? 1.5 : c.eta == 2 ? 1.25 : 1.0;
  if (chosen > 1.0 && c.e0 != 0) return 1.0;
  const bool nine = c.joint == Joint::J301 || (c.joint == Joint::J303 && c.nine);
  return nine ? std::min(chosen, 1.25) : chosen;
}

// The section limit in kN: bj of 11.6.3 (bc where the beam on the axis is half the
// column's width; bc/2 + bb/2 + hc/4 - |e0| off it, with bc and bb + hc/2), Aj = 0.8 D²
// of 11.6.5 for a beam of D/2.
double limit_by_the_clauses(const RestraintCase& c) {
  const double eta = eta_by_the_clause(c);
  if (c.joint == Joint::J302Circle) return 0.3 * eta * 14.3 * 0.8 * 600.0 * 600.0 / 0.85 / 1000.0;
  const double bj = c.e0 == 0 ? 600.0 : std::min({600.0, 300.0 + 300.0, 300.0 + 150.0 + 150.0 - std::abs(c.e0)});
  return 0.3 * eta * 14.3 * bj * 600.0 / 0.85 / 1000.0;
}

void check_restraint(const RestraintCase& c) {
  const ProgramRun run = run_in_process(script(c));
  const std::string& t = run.transcript;
  // GB 50010 11.6.5 and 11.6.6 give a circular joint where the axes coincide only.
  if (c.joint == Joint::J302Circle && c.e0 != 0) {
    EXPECT_NE(t.find("message: 错误！: 暂不能计算圆截面柱与梁偏心的节点！"), std::string::npos) << t;
    EXPECT_NE(t.find("1025: 输入数据有误，或超出软件能力！"), std::string::npos) << t;
    return;
  }
  std::smatch m;
  const std::regex limit(c.joint == Joint::J303 ? R"(1025: \[Vj\]=0\.3ηj×βc×Fc×bj×hj/0\.85=([0-9.]+)kN(.*))"
                                                : R"(: (不)?满足尺寸要求, 0\.3ηj×Fc×(Bj×Hj|Aj)/(0\.85|γRE)=([0-9.]+)kN(.*))");
  ASSERT_TRUE(std::regex_search(t, m, limit)) << t;
  const double printed = std::atof(m[c.joint == Joint::J303 ? 1 : 4].str().c_str());
  const std::string note = m[c.joint == Joint::J303 ? 2 : 5].str();
  const double tolerance = c.joint == Joint::J303 ? 0.006 : 0.51;
  EXPECT_NEAR(printed, limit_by_the_clauses(c), tolerance) << t;
  // The result line says where ηj was taken below the list's value, and why.
  const double chosen = c.eta == 3 ? 1.5 : c.eta == 2 ? 1.25 : 1.0;
  const double eta = eta_by_the_clause(c);
  EXPECT_EQ(note.find("ηj应取1.00") != std::string::npos, eta < chosen && eta == 1.0) << t;
  EXPECT_EQ(note.find("9度ηj宜取1.25") != std::string::npos, eta < chosen && eta == 1.25) << t;
}

class RestraintTest : public testing::TestWithParam<RestraintCase> {};

TEST_P(RestraintTest, EtaAsTheClauseAsks) { check_restraint(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Joints, RestraintTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RestraintCase>& i) {
                           std::string n;
                           for (char ch : i.param.name) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

}  // namespace
}  // namespace zoq::test::restraint_test

// What a design provides against what its own brief report requires: the rules read
// the faults they are made for, every golden case of a design module provides what its
// report requires, and every module with a dialog is either a design with a rule or
// named with the reason it has none. The spread of every design module is in
// dialog_layout_test.cpp (ProvisionSpread), beside the spread it shares.
#include "qt/provision.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/golden_cases.h"
#include "qt/picture_measure.h"
#include "shell/registry.h"
#include "support/test_support.h"
#include "text/gbk.h"

namespace zoq {
namespace {

namespace fs = std::filesystem;

// ------------------------------------------------------------------ the rules

// A report of a few lines, each with the fault a rule is made for or the figures that
// just meet it.
struct RuleCase {
  const char* name;
  int module;
  const char* report;
  provision::Fields fields;
  std::vector<std::string> short_of;  // the requirements not met; empty: all met
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

const RuleCase kRuleCases[] = {
    // 2 legs of 8 mm at 183 mm: 0.5497 mm²/mm for 0.549; at 184 mm 0.5464.
    {"beam stirrups at the spacing of the shear",
     109,
     " b= 200; h= 500; h0= 460; t=   0; hw= 460; 箍筋直径= 8 mm\n"
     " V＞Vc=   81.8kN; Asv/s=  0.549mm^2/mm; s=  183. mm\n"
     " 按以上配ρsv=0.275%,ρsvmin=0.113%\n",
     {{1059, "2"}},
     {}},
    {"beam stirrups a millimetre too far apart",
     109,
     " b= 200; h= 500; h0= 460; t=   0; hw= 460; 箍筋直径= 8 mm\n"
     " V＞Vc=   81.8kN; Asv/s=  0.549mm^2/mm; s=  185. mm\n"
     " 按以上配ρsv=0.275%,ρsvmin=0.113%\n",
     {{1059, "2"}},
     {"Asv/s"}},
    // The least ratio's spacing where the shear asks for less: 2 × 50.27 / (300 × 148)
    // = 0.226 % for 0.127 %; and 4 legs of 6 mm at 300 mm on b 400 give 0.094 %.
    {"beam stirrups at the least ratio's spacing",
     109,
     " b= 300; h= 600; h0= 560; t=   0; hw= 560; 箍筋直径= 8 mm\n"
     " V＞Vc=  168.2kN; Asv/s=  0.211; 最小配箍率定的s=  148.mm\n"
     " 按以上配ρsv=0.070%,ρsvmin=0.127%\n",
     {{1059, "2"}},
     {}},
    {"beam stirrups by detailing below the least ratio",
     118,
     " b= 400; h= 600; h0= 560; t=   0; hw= 560; 箍筋直径= 6 mm\n"
     " V＞Vc=   87.6kN; Asv/s=  0.075mm^2/mm; s= 1508. mm\n"
     " 按构造配箍, 箍筋间距=300. mm\n"
     " 按以上配ρsv=0.094%,ρsvmin=0.127%\n",
     {{1059, "4"}},
     {"ρsv,min"}},
    // The case: 3 legs of 12 mm at 100 mm give 3.393 for 3.829; outside at 180 mm 1.885.
    {"column ties of the dense zone short of the shear",
     401,
     " 计算出需要的箍筋Asv/s=    3.829 mm\n"
     " 1级抗震等级要求加密区的λv=0.110 相应的配箍率ρv=0.875 %\n"
     " 箍筋肢数= 3; 箍直径12mm; 间距100.mm; Asv/s= 3.39mm^2/mm; λv= 0.20; ρv= 1.61 %\n"
     " 非加密区箍筋间距=180.0 mm\n",
     {},
     {"Asv/s of the dense zone", "Asv/s outside the dense zone"}},
    // The case: the support bars φ8@310 give 162.1 mm² a metre for 251.
    {"slab support bars short of their area",
     1401,
     " x向支座配筋计算值A\"sx=  251.0mm^2\n"
     " x向支座配φ 8@ 310, 实配Asr= 162.1mm^2\n"
     " x向跨中配筋计算值Asx=   91.5mm^2\n"
     " 算出的x向跨中配筋偏小，按ρmin=max(0.2,45ft/fy)%=0.200%改配As,min=ρmin×b×h=  240.0mm^2\n"
     " x向跨中配φ 8@ 200, 实配Asr= 251.3mm^2\n",
     {},
     {"x向支座 As"}},
    {"slab field bars beyond the spacing the report names",
     1402,
     " y向跨中配筋计算值Asy=  101.9mm^2\n"
     " y向跨中钢筋间距s= 310mm>200mm,超过第9.1.3条受力钢筋间距的宜用上限\n"
     " y向跨中配φ 8@ 310, 实配Asr= 162.1mm^2\n",
     {},
     {"spacing of 9.1.3"}},
    // The case: 503's spacing outside the dense zone, 4 legs of 8 mm at 246 mm:
    // 0.817 for 2.759 each way.
    {"two-way column ties outside the dense zone",
     503,
     " 抗震等级=2;Asv/sX=    2.759; Asv/sY=    2.759\n"
     " 初选箍筋直径= 8mm; X,Y向箍筋肢数为：  4,  4\n"
     " 2级抗震等级要求加密区的λv=0.080 相应的配箍率ρv=0.495 %\n"
     " 非加密区,dg= 8 s 100.; λv= 0.15 ρv=0.93%,Hj/B= 6.0, s= 246.mm\n",
     {},
     {"Asv/s in x the dense zone", "Asv/s in y the dense zone", "Asv/s in x outside the dense zone",
      "Asv/s in y outside the dense zone"}},
    // The case: 501's circular column of grade three, 4 legs of 8 mm at 150 mm: 1.340
    // for 1.98.
    {"circular column hoops short of the shear",
     501,
     " Vy=    384900. 0.85Vy-Vc,Asvy/s=    170000.; 1.98\n"
     " 3级抗震等级要求加密区的λv=0.060 相应的配箍率ρv=0.371%\n"
     " Asv/s=    1.341按构造配4肢φ 8＠150.ρv=0.58%\n",
     {},
     {"Asv/s"}},
    {"axial column with a face below 0.2 %",
     201,
     " =[    2000000./0.9×0.980-14.3× 400× 800]/360.=     -6423.67mm^2\n"
     " 按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积，PJLMIN*AC=     1760.0mm^2\n"
     "12φ14钢筋,A\"s= 1847.3 mm^2, ρ= 0.58%,单侧配筋率ρs= 0.14%\n",
     {},
     {"one face's ratio 0.2 %"}},
    // The least diameters that the clauses set for the bars a design chooses.
    // 9.2.9: a beam of 900 mm takes stirrups of 8 mm; a chord's φ6 falls short.
    {"chord stirrups of a deep beam",
     1302,
     " 孔侧垂直箍Av=120.0;斜筋Ad=300.0;AsvC=按构造,可配二肢箍φ 6\n",
     {{1025, "孔侧垂直箍Av=120.0;斜筋Ad=300.0;AsvC=按构造,可配二肢箍φ 6"}, {1120, "900"}},
     {"the least diameter of 9.2.9"}},
    // 9.2.1-2: torsion bars are a beam's longitudinal bars, 10 mm from h 300 on; 8 mm below.
    {"torsion bars of 8 mm in a beam of 400",
     601,
     " 配  6根纵筋，直径= 8 mm,总纵筋面积=   301.6 mm^2\n",
     {{1089, "250"}, {1119, "400"}},
     {"the least diameter of 9.2.1"}},
    {"torsion bars of 8 mm in a beam of 299",
     601,
     " 配  6根纵筋，直径= 8 mm,总纵筋面积=   301.6 mm^2\n",
     {{1089, "250"}, {1119, "299"}},
     {}},
    // 9.3.2-1 and Table 11.4.12-2: ties of 6 mm beside bars of 25 (6.25 mm) at grade two (8 mm).
    {"column ties below a quarter of the bars and the grade",
     401,
     " 矩形 b×h= 500× 500; Bb= 200 Bh= 250 C30 Fc= 14.3 fyv= 210.,2级构造\n"
     " bars12D25 As= 5890.5 ρs=2.36%,ρss=0.79%\n"
     " 箍筋肢数= 4; 箍直径 6mm; 间距100.mm; Asv/s= 1.13mm^2/mm; λv= 0.08; ρv= 0.60 %\n",
     {{1025, "12根25mm直径钢筋，As=5890.5mm^2"}},
     {"the least diameter of 9.3.2 (d/4 of the bars)", "the least diameter of Table 11.4.12-2"}},
    // Table 11.3.6-2: grade one's beam ends take stirrups of 10 mm, 12 where the bars exceed 2 %.
    {"seismic beam end stirrups of 10 mm above 2 %",
     115,
     " b=   400.; h=   800.; h0=  760.0; h0\"=  800.0 mm\n"
     " 梁端纵向受拉钢筋配筋率ρ= 2.17%＞2%, 箍筋最小直径增大2mm\n",
     {{1026, "V＞Vc=300.0kN;箍筋φ10;肢数=4;s=100;ρsv=0.785%"}, {1053, "  一级"}},
     {"the least diameter of Table 11.3.6-2"}},
    // 11.7.18 (JGJ 3 7.2.15): a constrained boundary element of grade two takes bars of 16 mm.
    {"constrained wall ends of 14 mm at grade two",
     901,
     "",
     {{1025, "计算得As=A\"s=550.9mm^2墙端配 6φ14;As=923.6mm^2"}, {1053, "  二级"}, {1060, "1"}, {1103, "0"}},
     {"the least diameter of the boundary element (11.7.18, 11.7.19)"}},
    // 8.2.1-1: a bar's cover a − d/2 (a to its centre) not below d. 213's worked case: ten
    // bars of 32 mm at a 40 leave 24 mm; at a 48 they fit; bars kept where the result names
    // the clause with the a they need (48 = 1.5 × 32) are not short, and naming too small
    // an a does not excuse them.
    {"column bars of 32 mm at a 40",
     213,
     " a= 40; b=  400; h=  600 mm\n",
     {{1025, "10根32mm直径钢筋，As=8042.5mm^2"}},
     {"the cover of 8.2.1"}},
    {"column bars of 32 mm at a 48", 213, " a= 48; b=  400; h=  600 mm\n", {{1025, "10根32mm直径钢筋，As=8042.5mm^2"}}, {}},
    {"column bars kept, the result naming the a they need",
     212,
     "",
     {{1025, "24根40mm直径钢筋,保护层厚度<d,不满足8.2.1条,需a≥60mm"}},
     {}},
    {"column bars kept, the result naming too small an a",
     212,
     "",
     {{1025, "24根40mm直径钢筋,保护层厚度<d,不满足8.2.1条,需a≥48mm"}},
     {"the cover of 8.2.1"}},
    // The corner bars of 213 and the others each: 25 mm corners at a 35 leave 22.5 mm.
    {"corner bars of 25 mm at a 35",
     213,
     " a= 35; b=  400; h=  600 mm\n",
     {{1025, "4根25+ 6根20mm直径钢筋，As=3848.5mm^2"}},
     {"the cover of 8.2.1"}},
    // 1401's default a of 10 mm with bars of 8 mm: 6 mm of cover.
    {"slab bars of 8 mm at a 10",
     1401,
     " x向跨中配φ 8@ 200, 实配Asr= 251.3mm^2\n",
     {{1089, "10"}},
     {"the cover of 8.2.1"}},
    // Torsion bars of 10 mm under a cover c of 5 mm.
    {"torsion bars of 10 mm under c 5",
     601,
     " 配  6根纵筋，直径=10 mm,总纵筋面积=   471.2 mm^2\n",
     {{1042, "5"}, {1089, "250"}, {1119, "400"}},
     {"the cover of 8.2.1"}},
};

class ProvisionRules : public testing::TestWithParam<RuleCase> {};

TEST_P(ProvisionRules, FindTheShortfallsOfTheReport) {
  const RuleCase& c = GetParam();
  const provision::Outcome out = provision::compare(c.module, c.report, c.fields);
  std::vector<std::string> found;
  for (const provision::Shortfall& s : out.shortfalls) found.push_back(s.what);
  EXPECT_GT(out.compared, 0);
  EXPECT_EQ(found, c.short_of);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProvisionRules, testing::ValuesIn(kRuleCases));

// ------------------------------------------------------------------ the golden cases

// The fields a golden case leaves in its dialog, from its transcript: the values set and
// the first line of each field printed after the last calculation.
provision::Fields transcript_fields(const fs::path& transcript) {
  provision::Fields fields;
  std::ifstream in(transcript);
  std::string line;
  std::set<int> printed;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string prompt, verb;
    int id = 0;
    if (line.rfind("> set ", 0) == 0 && (words >> prompt >> verb >> id)) {
      std::string value;
      std::getline(words >> std::ws, value);
      fields[id] = value;
      printed.clear();
    } else if (line.rfind("> button", 0) == 0) {
      printed.clear();
    } else if (const size_t colon = line.find(": ");
               colon != std::string::npos && colon > 0 && line.find_first_not_of("0123456789") == colon) {
      const int field = std::atoi(line.c_str());
      if (printed.insert(field).second) fields[field] = line.substr(colon + 2);
    }
  }
  return fields;
}

// Every golden case of a design module: its brief report as the program wrote it.
TEST(ProvisionGolden, EveryGoldenDesignProvidesWhatItsReportRequires) {
  std::vector<std::string> faults;
  std::set<const provision::Known*> met;
  int compared = 0;
  for (const PlayedCase& c : golden_cases()) {
    if (!provision::has_rule(c.module)) continue;
    for (const fs::directory_entry& family : fs::directory_iterator(test::test_dir())) {
      const fs::path folder = family.path() / "golden" / c.name;
      if (!fs::exists(folder / "report.OUT")) continue;
      const std::string report = from_gbk(test::read_bytes(folder / "report.OUT"));
      const provision::Outcome out = provision::compare(c.module, report, transcript_fields(folder / "transcript.txt"));
      compared += out.compared;
      for (const provision::Shortfall& s : out.shortfalls) {
        const provision::Known* k = provision::known_shortfall(c.module, c.name, s.what);
        if (k != nullptr) {
          met.insert(k);
          continue;
        }
        std::ostringstream os;
        os << c.name << ": " << s.what << " provided " << s.provided << " for " << s.required << " required";
        faults.push_back(os.str());
      }
    }
  }
  for (const provision::Known& k : provision::known()) {
    if (k.setting.rfind("module ", 0) != 0 && met.count(&k) == 0) {
      faults.push_back(k.setting + ": " + k.what + " is on the known list and is met now");
    }
  }
  EXPECT_GT(compared, 0);
  EXPECT_TRUE(faults.empty()) << faults.size() << " shortfalls:\n" << lines(faults);
}

// ------------------------------------------------------------------ every module

// Every module with a dialog is a design with a rule or named with the reason it has
// none, not both; every module named further is a design.
TEST(ProvisionModules, EveryModuleIsADesignWithARuleOrNamedWithItsReason) {
  Registry registry;
  register_all_modules(registry);
  std::vector<int> unnamed, both;
  for (const auto& [code, row] : registry.rows()) {
    if (row.item.dialog == 0) continue;
    const bool rule = provision::has_rule(code), named = provision::without_rule().count(code) != 0;
    if (!rule && !named) unnamed.push_back(code);
    if (rule && named) both.push_back(code);
  }
  EXPECT_TRUE(unnamed.empty()) << testing::PrintToString(unnamed);
  EXPECT_TRUE(both.empty()) << testing::PrintToString(both);
  for (const provision::Known& k : provision::known()) EXPECT_TRUE(provision::has_rule(k.module)) << k.module;
}

}  // namespace
}  // namespace zoq

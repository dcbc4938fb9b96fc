// The remedies with a figure as the remedy property reads them (remedies.h): each remedy of
// a line with its figures and names, the figure typed as its field takes it, the shapes by
// which a check is known again at the second press, and every such text of the program's
// sources classified. The property itself runs over every module's spread in
// dialog_layout_test.cpp (RemedySpread).
#include "qt/remedies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zoq {
namespace {

namespace fs = std::filesystem;

// A remedy as "name≥digits" (≤ for a need of at most), its figures joined by " & ".
std::vector<std::string> read(const std::string& line) {
  std::vector<std::string> out;
  for (const remedies::Remedy& r : remedies::remedies_in(line)) {
    std::string s;
    for (const remedies::Need& n : r.needs) s += (s.empty() ? "" : " & ") + n.name + (n.at_least ? "≥" : "≤") + n.digits;
    out.push_back(s);
  }
  return out;
}

using Lines = std::vector<std::string>;

TEST(RemedyLines, ReadEveryRemedyWithItsFigures) {
  // a result line and the report's lines
  EXPECT_EQ(read("保护层,合力点不满足,需a≥108.6mm"), Lines{"a≥108.6"});
  EXPECT_EQ(read("墙端10φ18每排3根(净距≥50mm,混凝土规范9.3.1条)共4排，合力点距墙端至少108.6mm>a=25mm，不满足，需a≥108.6mm"),
            Lines{"a≥108.6"});
  EXPECT_EQ(read("纵筋保护层a-d/2= 16.0mm<d=18mm，不满足混凝土规范8.2.1条，需a≥ 27.0mm"), Lines{"a≥27.0"});
  EXPECT_EQ(read("配筋不满足,需a≥465.0mm,a\"≥465.0mm"), Lines{"a≥465.0 & a\"≥465.0"});
  EXPECT_EQ(read(R"(截面尺寸偏小，承载力不够 !需A"s≥5954.0mm^2,ρ=6.20%)"), Lines{"A\"s≥5954.0"});
  EXPECT_EQ(read("箱壁内侧保护层不满足第8.2.1条,应取t≥62mm"), Lines{"t≥62"});
  EXPECT_EQ(read("保护层不满足第8.2.1条,应c≥32mm,a≥45mm"), Lines{"c≥32 & a≥45"});
  EXPECT_EQ(read(" 应取c≥ 32mm, a≥ 45mm"), Lines{"c≥32 & a≥45"});
  EXPECT_EQ(read("保护层不满足第8.2.1条,应c≥32mm,a≥36mm,b≥110mm,h≥106mm,h\"f≥105mm,b\"f≥220mm"),
            Lines{"c≥32 & a≥36 & b≥110 & h≥106 & h\"f≥105 & b\"f≥220"});
  EXPECT_EQ(read("钢筋净距18.0mm<25.0mm,不满足9.2.1条,b应≥400mm"), Lines{"b≥400"});
  EXPECT_EQ(read(" as= 30mm,不满足表8.2.1注2(基础有垫层时不应小于40mm,as应≥45mm)"), Lines{"as≥45"});
  EXPECT_EQ(read("保护层不满足,需a≥45mm且壁厚≥66mm"), Lines{"a≥45 & 壁厚≥66"});
  EXPECT_EQ(read("保护层不满足,需a≥30mm且a≤40mm"), Lines{"a≥30 & a≤40"});
  EXPECT_EQ(read("保护层不满足,需壁厚≥84mm"), Lines{"壁厚≥84"});
  EXPECT_EQ(read("a= 10mm,φ8保护层不满足第8.2.1条,应取a≥12mm"), Lines{"a≥12"});
  EXPECT_EQ(read("保护层不满足第8.2.1条,应c≥16mm,a≥21mm,b≥460mm,h≥886mm,箍筋直径≥8mm"),
            Lines{"c≥16 & a≥21 & b≥460 & h≥886 & 箍筋直径≥8"});
  EXPECT_EQ(read("纵筋重心25.0mm>a=17mm,需a≥25mm,b≥403mm,h≥369mm"), Lines{"a≥25 & b≥403 & h≥369"});
  // the book's
  EXPECT_EQ(read(R"(不满足规范第8.2.1条钢筋的保护层厚度不应小于钢筋公称直径的要求！应取$c\geq 32mm$,\ $a\geq 45mm$\\[9pt])"),
            Lines{"c≥32 & a≥45"});
  EXPECT_EQ(read(R"(应取$c\geq 32mm$,\ $a\geq 36mm$,\ $h"_f\geq 105mm$,\ $b"_f\geq 220mm$\\[9pt])"),
            Lines{"c≥32 & a≥36 & h\"f≥105 & b\"f≥220"});
  EXPECT_EQ(read(R"(合力点不满足，需$a"\geq 114.0mm$\\[9pt])"), Lines{"a\"≥114.0"});
  EXPECT_EQ(read(R"(应取$c\geq 16mm$,\ $a\geq 21mm$,\ $h\geq 929mm$,\ 箍筋直径$\geq 8mm$\\[9pt])"),
            Lines{"c≥16 & a≥21 & h≥929 & 箍筋直径≥8"});
  EXPECT_EQ(read(R"(需$a\geq45mm$且壁厚$(D_2-D_1)/2\geq66mm$\\[9pt])"), Lines{"a≥45 & 壁厚≥66"});
  EXPECT_EQ(read(R"(按式(6.2.23-4)取$\xi=\xi_b$,\ 需$A"_s\geq  5954.0mm^2$,\ 相应$A_s=  6100.2mm^2$)"),
            Lines{"A\"s≥5954.0"});
  // two remedies of one line, and comparisons that are none
  EXPECT_EQ(read("保护层不满足,需a≥48mm;间距不满足,需b≥300mm"), (Lines{"a≥48", "b≥300"}));
  EXPECT_TRUE(read(" Nu=   4560.1kN≥N=     4000.00kN, 满足要求！").empty());
  EXPECT_TRUE(read(R"( 全截面纵筋配筋率应满足: (As+A"s)/(b×h)≥0.0055)").empty());
  EXPECT_TRUE(read(" 墙端10φ18每排3根(净距≥50mm,混凝土规范9.3.1条)").empty());
  EXPECT_TRUE(read(" 加密区箍筋间距尚应满足受剪要求s≤ 120.0mm，取s=100mm").empty());
}

TEST(RemedyLines, ReadTheRemediesOfResultsReportAndBookAlike) {
  const std::string report = " 纵筋保护层a-d/2= 16.0mm<d=18mm，不满足混凝土规范8.2.1条，需a≥ 27.0mm\r\n 其余\r\n";
  const std::string book = "纵筋保护层$a-d/2= 16.0mm<d=18mm$，不满足混凝土规范8.2.1条，需$a\\geq  27.0mm$\\\\[9pt]\n";
  const std::vector<remedies::Remedy> all =
      remedies::printed({"计算得As=2243.2mm^2;保护层,合力点不满足,需a≥108.6mm"}, report, book);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].line, "保护层,合力点不满足,需a≥108.6mm");
  EXPECT_EQ(all[1].needs.front().digits, "27.0");
  EXPECT_EQ(all[2].needs.front().digits, "27.0");
}

// The figure typed as its field takes it, on the side of the need; and whether the figure
// as printed is one the field takes.
TEST(RemedyFigures, AreTypedAsTheirFieldTakesThem) {
  const remedies::Need a{"a", true, "108.6"}, wall{"壁厚", true, "66"}, most{"a", false, "40.7"},
      area{"A\"s", true, "5954.04"}, whole{"a", true, "109.0"};
  EXPECT_EQ(remedies::typed_figure(a, 0), "109");
  EXPECT_EQ(remedies::typed_figure(most, 0), "40");
  EXPECT_EQ(remedies::typed_figure(area, 1), "5954.1");
  EXPECT_EQ(remedies::typed_figure(wall, 0), "66");
  EXPECT_FALSE(remedies::field_takes(a, 0));
  EXPECT_TRUE(remedies::field_takes(a, 1));
  EXPECT_TRUE(remedies::field_takes(whole, 0));
  EXPECT_FALSE(remedies::field_takes(area, 1));
  // a list's item: the first that meets a need of at least, the last within one of at most
  const remedies::Target ties{1054, 0, {6, 6.5, 8, 10, 12, 14, 16}};
  EXPECT_EQ(remedies::list_item(ties, {"箍筋直径", true, "8"}), 3);
  EXPECT_EQ(remedies::list_item(ties, {"箍筋直径", true, "7"}), 3);
  EXPECT_EQ(remedies::list_item(ties, {"箍筋直径", false, "7"}), 2);
  EXPECT_EQ(remedies::list_item(ties, {"箍筋直径", true, "20"}), 0);
  EXPECT_TRUE(remedies::list_offers(ties, {"箍筋直径", true, "6.5"}));
  EXPECT_FALSE(remedies::list_offers(ties, {"箍筋直径", true, "7"}));
  Control integer, real;
  integer.kind = ControlKind::Integer;
  real.kind = ControlKind::Real;
  real.format = "(F9.1)";
  EXPECT_EQ(remedies::decimals_of(integer), 0);
  EXPECT_EQ(remedies::decimals_of(real), 1);
}

// A check known again at the second press by its shape: its numbers and blanks taken out;
// the checks not met of a calculation are its lines of not met and its lines of remedies.
TEST(RemedyChecks, AreKnownByTheirShapes) {
  EXPECT_EQ(remedies::shape("墙端10φ18共4排，合力点距墙端至少108.6mm>a=25mm，不满足，需a≥108.6mm"),
            remedies::shape("墙端10φ20共4排，合力点距墙端至少 114.0mm>a=109mm，不满足，需a≥114.0mm"));
  EXPECT_NE(remedies::shape("Fl=19.6kN≤[Flu]=23.0kN"), remedies::shape("Fl=22.7kN＞[Flu]=17.4kN"));
  const std::map<std::string, std::string> before =
      remedies::checks_not_met({"计算得As=2243.2mm^2;保护层,合力点不满足,需a≥108.6mm"}, " 其余\r\n", "");
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before.begin()->first, remedies::shape("保护层,合力点不满足,需a≥108.6mm"));
  EXPECT_EQ(before.begin()->second, "保护层,合力点不满足,需a≥108.6mm");
  const std::map<std::string, std::string> after =
      remedies::checks_not_met({"As=21470.7,纵筋量太大，截面放不下。"}, " Fl=22.7kN＞[Flu]=17.4kN,不满足要求！\r\n", "");
  EXPECT_EQ(after.size(), 2u);
}

// A remedy without a figure is known by its words in the module's table, grows its sizes a
// tenth at a time within their fields, and its check is measured by its first comparison.
TEST(RemediesWithoutAFigure, AreFoundGrownAndMeasured) {
  const std::vector<remedies::Unfigured> found = remedies::unfigured(
      604, {"ξ＞ξb, 改配双筋梁或加大截面", "抗扭纵向钢筋截面积AstL=  724.2mm^2"}, " ξ＞ξb, 改配双筋梁或加大截面\r\n 其余\r\n", "");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].line, "ξ＞ξb, 改配双筋梁或加大截面");
  EXPECT_EQ(found[0].growth->sizes.size(), 3u);  // b, h and the wall
  EXPECT_TRUE(remedies::unfigured(1402, {"ξ>ξb,需要加厚楼板，或提高混凝土强度等级"}, "", "").size() == 1);
  EXPECT_TRUE(remedies::unfigured(101, {"ξ＞ξb, 改配双筋梁或加大截面"}, "", "").empty());  // no table
  // a tenth at a time, a millimetre at least, rounded up, each at most its field's most once
  const std::vector<remedies::Size> sizes = {{1, 9999}, {2, 999}};
  EXPECT_EQ(remedies::grown({300, 5}, sizes, 1), (std::vector<double>{330, 6}));
  EXPECT_EQ(remedies::grown({300, 5}, sizes, 2), (std::vector<double>{363, 7}));
  EXPECT_EQ(remedies::grown({300, 950}, sizes, 1), (std::vector<double>{330, 999}));
  EXPECT_EQ(remedies::grown({300, 950}, sizes, 2), (std::vector<double>{363, 999}));  // at its most it stays
  EXPECT_FALSE(remedies::grown({9999, 999}, sizes, 1).has_value());                   // every size at its most
  EXPECT_FALSE(remedies::grown({300, 1000}, sizes, 0).has_value());
  // the first comparison of two numbers, the larger side over the smaller
  EXPECT_NEAR(remedies::excess("ξ=0.620>ξb=0.550,需要加厚楼板").value_or(0), 0.620 / 0.550, 1e-9);
  EXPECT_NEAR(remedies::excess("Fl=22.7kN＞[Flu]=17.4kN,不满足要求！").value_or(0), 22.7 / 17.4, 1e-9);
  EXPECT_NEAR(remedies::excess(" ρ=3.60%＞3%,需加大截面").value_or(0), 3.60 / 3.0, 1e-9);
  EXPECT_NEAR(remedies::excess("As=1234.5mm^2>Asmax=1000.0mm^2").value_or(0), 1.2345, 1e-9);
  EXPECT_NEAR(remedies::excess("钢筋净距4.0mm<25.0mm,不满足9.2.1条").value_or(0), 25.0 / 4.0, 1e-9);
  EXPECT_FALSE(remedies::excess("ξ＞ξb, 改配双筋梁或加大截面").has_value());
}

// The verdicts that a remedy's line says beside its remedy, which the remedy must mend too.
TEST(RemedyChecks, SaidBesideTheRemedyAreKnownByTheirShapes) {
  EXPECT_EQ(remedies::said_beside("箱壁内侧保护层不满足第8.2.1条,不满足截面尺寸限制条件,应取t≥122mm"),
            (std::vector<std::string>{remedies::shape("箱壁内侧保护层不满足第8.2.1条"), "不满足截面尺寸限制条件"}));
  EXPECT_EQ(remedies::said_beside("保护层不满足第8.2.1条,应c≥12mm,a≥35mm"),
            std::vector<std::string>{remedies::shape("保护层不满足第8.2.1条")});
  EXPECT_TRUE(remedies::said_beside("纵筋重心35.0mm>a=21mm,需a≥35mm").empty());
  EXPECT_TRUE(remedies::said_beside("钢筋净距14.0mm<25.0mm,不满足9.2.1条,h应≥101mm").empty());  // names no check
}

TEST(RemedyPhrasings, FindTheTextsOfASourceThatNoneClassifies) {
  const std::string source =
      "// 需a≥ in a comment\n"
      "report << \"，不满足，需a≥\" << x << \"mm\" << endl;\n"
      "book << R\"(应取$t\\geq)\" << t;\n"
      "report << \" 应满足h≥\" << h;\n"
      "report << \" Mu≥M, 满足要求\";\n";
  EXPECT_EQ(remedies::unclassified(source), std::vector<std::string>{" 应满足h≥"});
}

// Every text of the program that compares after 需, 应 or 宜 in one literal is classified:
// a remedy that the property reads, or a rule quoted, a step or advice. A text that fails
// here wants its phrasing in remedies.cpp, and where it is a remedy, its name in the table
// of its module.
TEST(RemedyPhrasings, ClassifyEveryTextOfTheProgram) {
  const fs::path src = fs::path(ZOQ_TEST_DIR) / ".." / "src";
  ASSERT_TRUE(fs::is_directory(src)) << src;
  std::string said;
  int found = 0;
  for (const fs::directory_entry& f : fs::recursive_directory_iterator(src)) {
    const std::string ext = f.path().extension().string();
    if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(f.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    for (const std::string& u : remedies::unclassified(text.str())) {
      said += fs::relative(f.path(), src).string() + ": \"" + u.substr(0, 120) + "\"\n";
      ++found;
    }
  }
  EXPECT_EQ(found, 0) << found << " texts compare after 需, 应 or 宜 and no phrasing classifies them:\n" << said;
}

}  // namespace
}  // namespace zoq

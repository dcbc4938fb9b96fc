// How the tests of the verdicts read a brief report, a book and the result lines: the
// lines that say a check is not met told from the steps of a calculation, the result
// lines that say it, and what a report pane lacks of its report. The spread of every
// module is in dialog_layout_test.cpp (VerdictSpread), beside the spread it shares.
#include "qt/verdicts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zoq {
namespace {

// A line of a report or a book, and whether it says on its own that a check is not met.
struct LineCase {
  const char* name;
  const char* line;
  bool not_met;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

const LineCase kLines[] = {
    {"a verdict", " 剪力墙受剪承载力＜V=  2000.00kN，不满足要求！", true},
    {"a verdict in the book", R"($F_l>0.9\beta_c\beta_lf_cA_{ln}$不满足要求\\[9pt])", true},
    {"a capacity short", " MNmax＜MN, 柱承载力不足！", true},
    {"a clause not met", " 全截面配筋率ρ= 6.03%>5%，不符合GB50010-2010第9.3.1条！", true},
    {"met approximately", " Mu≥0.98M, 正截面承载力近似满足要求。", true},
    {"beyond a limit", " ρ= 6.28%,超过5%表明截面太小，承载力不足！", true},
    {"a section to be enlarged", " ξ＞ξb=0.576; 须加大截面", true},
    {"a stop that asks the user for a larger section", " 钢筋直径取50mm时根数超过99根，请加大截面后再算", true},
    {"a section that cannot hold its least bars",
     " 截面各边纵筋按净距不小于50mm(GB50010-2010第9.3.1条)布置，达不到最小配筋率要求(全截面 0.55%, 一侧0.20%)，请修改截面", true},
    {"a limit quoted and broken", " 板厚h= 100mm<150mm,配置抗冲切钢筋的板厚度不应小于150mm(第9.1.11条),需加厚楼板.", true},
    {"a least ratio quoted and broken",
     " 水平分布筋配筋率ρ_sh=0.2012%<0.25%，据混凝土规范11.7.14条，一、二、三级抗震等级不应小于0.25%", true},
    {"not met, and a 宜 advice after it", R"(核心区箍筋直径 8.0mm、间距100mm不满足规范11.6.8条，宜加密或加粗箍筋\\[9pt])", true},
    {"not met, and what the user should do", " y方向箍筋不满足0.36Ft×b×ho,应按此配箍, Asv/sY=0.763", true},
    {"a limit quoted and met by the value taken", " 牛腿外边缘高度h1=h/3不应小于200mm, 取h= 600.mm", false},
    {"a limit quoted beside a condition met",
     " 腹板高度hw= 965.mm≥450mm，据混凝土规范11.7.11条，两侧腰筋总面积不应小于0.3%bhw=   868.5mm^2，直径不小于8mm，间距不大于200mm",
     false},
    {"a limit quoted without a value", " 顶层端节点As不应大于0.35*βc*Fc*Bb*H0/FY=   1918.6", false},
    {"a spiral not counted", " Ass0= -215.90mm^2＜0.25×As,不应计入间接钢筋的影响。", false},
    {"a rule of 宜", " 箍筋间距s= 500.mm, 表9.2.9最大间距200.mm(V>0.7Ftbh0)、300.mm(V≤0.7Ftbh0), 不宜超过", false},
    {"a rule of 宜 beyond its limit", " y向跨中钢筋间距s= 310mm>200mm,超过第9.1.3条受力钢筋间距的宜用上限", false},
    {"a reminder", " 提示：单侧纵筋配筋率ρ=  3.46%，大于最大配筋率 2.5%(高规7.2.25条)，宜加大截面", false},
    {"an iteration that goes on", R"(相邻两次$N_{uy}$计算结果相差超过百分之一,\ 继续迭代\\[9pt])", false},
    {"an iteration that stops", R"(相邻两次$N_{ux}$计算结果相差不超过百分之一,\ 停止迭代\\[9pt])", false},
    {"bars raised at once", " 所配纵筋不满足附录E.0.4，增配为 8根20mm直径钢筋", false},
    {"ties revised at once", " 不满足混凝土规范表11.6.8配箍特征值要求，修改箍间距", false},
    {"a condition that sends the design to its calculation", R"(不满足砼规6.4.12条, 需要按计算配筋\\[9pt])", false},
    {"a spacing too close and another diameter chosen", " 箍筋间距太小，改选箍筋直径= 8 mm", false},
    {"a check met", " Nu=   4560.1kN≥N=     4000.00kN, 满足要求！", false},
};

class VerdictLines : public testing::TestWithParam<LineCase> {};

TEST_P(VerdictLines, SayNotMetOnlyForTheOutcomeOfACheck) {
  EXPECT_EQ(verdicts::says_not_met(GetParam().line), GetParam().not_met) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Cases, VerdictLines, testing::ValuesIn(kLines));

// A report of a few lines and the lines of not met that it ends with.
struct ReportCase {
  const char* name;
  const char* text;
  std::vector<std::string> not_met;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

const ReportCase kReports[] = {
    {"trials of 6.2.21 that end met",
     " 8根12mm As=   904.8 Nu=   1353.1kN N/Nu=1.967 不满足\r\n"
     " 12根28mm As=  7389.0 Nu=   2693.2kN N/Nu=0.988 满足\r\n",
     {}},
    {"trials of 6.2.21 in the book that end met",
     R"($N_u=   9122.5kN,\ N/N_u=1.055>1$,\ 不满足\\[9pt])"
     "\n"
     R"($N_u=  10032.2kN,\ N/N_u=0.959\leq1$,\ 满足\\[9pt])"
     "\n",
     {}},
    {"trials that end short, and the stop",
     " 12根25mm As=  5890.5 Nu=    200.6kN N/Nu=2.493 不满足\r\n"
     " 截面可配的最大配筋仍不满足GB50010-2010第6.2.21条\r\n",
     {"12根25mm As=  5890.5 Nu=    200.6kN N/Nu=2.493 不满足", "截面可配的最大配筋仍不满足GB50010-2010第6.2.21条"}},
    {"two limits of one form, the first broken",
     " fmax > Lo/300= 20.000mm，不满足要求！\r\n"
     " fmax ≤ Lo/200= 30.000mm，满足要求！\r\n",
     {"fmax > Lo/300= 20.000mm，不满足要求！"}},
    {"the tables' section too small, then the bars of 6.2.21",
     " 全截面配筋率ρ= 6.03%>5%，不符合GB50010-2010第9.3.1条！\r\n"
     " 按第6.2.21条取12根32mm直径钢筋，As= 9651.0mm^2\r\n",
     {}},
    {"a limit broken and the spacing revised on the next line",
     R"($\lambda_v<  0.120$,\ 不满足混凝土规范表11.6.8配箍特征值要求\\[9pt])"
     "\n"
     R"(修改箍间距为：$s=  75mm$\\[9pt])"
     "\n",
     {}},
    {"a verdict, then a value taken for the next step",
     R"(核心区箍筋直径 8.0mm、间距100mm不满足规范11.6.8条的要求\\[9pt])"
     "\n"
     R"(取两者较小值$V_j=   511.75kN$\\[9pt])"
     "\n",
     {R"(核心区箍筋直径 8.0mm、间距100mm不满足规范11.6.8条的要求\\[9pt])"}},
};

class VerdictReports : public testing::TestWithParam<ReportCase> {};

TEST_P(VerdictReports, EndWithTheirOutcome) { EXPECT_EQ(verdicts::not_met(GetParam().text), GetParam().not_met); }

INSTANTIATE_TEST_SUITE_P(Cases, VerdictReports, testing::ValuesIn(kReports));

TEST(VerdictResults, SayNotMetInAWordNotInASign) {
  for (const char* said : {"F=2200>Fu,不足", "ρstL=0.240%＜ρtL,min=0.399%不满足纵筋最小配筋率", "Mu≥0.98M,近似满足",
                           "轴压比n=1.200超出规范表11.4.17的范围，不能设计！", "Np0II≤0,预应力已全部损失,无法计算！",
                           "净截面或换算截面面积≤0，截面有误！", "配筋率= 5.92%大于5%, 截面太小，请增大后再算"}) {
    EXPECT_TRUE(verdicts::result_says_not_met(said)) << said;
  }
  for (const char* silent : {"N=0.9φ(Fc×Ac+As×Fy)=2208.53kN,标准值Nk=3048.19kN,ρ<ρmin", "Vwb=2200.0kN>[V]= 2125.0kN",
                             "满足承载力、抗裂、变形和施工阶段四项要求", "F尺限=2317.;F承载=2091.kN",
                             "h= 620.mm;h0= 580.mm局压应力σ=3.33N/mm^2≤0.75fc"}) {
    EXPECT_FALSE(verdicts::result_says_not_met(silent)) << silent;
  }
}

// A verdict whose consequence is that the reinforcement given is not counted is said by a
// result line that says so; another verdict beside it is not.
TEST(VerdictResults, SayTheReinforcementNotCountedWhereThatIsTheVerdict) {
  const std::string thin = "板厚h= 120mm<150mm,配置抗冲切钢筋的板厚度不应小于150mm(第9.1.11条),箍筋不计入受冲切承载力.";
  const std::string short_of = R"($F_l>0.9\beta_c\beta_lf_cA_{ln}$不满足要求\\[9pt])";
  EXPECT_TRUE(verdicts::results_say({thin}, {"h0=  90.0mm", "Flu=356.2kN(h<150mm,箍筋不计入)"}));
  EXPECT_FALSE(verdicts::results_say({thin}, {"h0=  90.0mm", "Flu=356.2kN"}));
  EXPECT_FALSE(verdicts::results_say({thin, short_of}, {"F尺限=2274.;F承载=1516.kN,Acor≤Al间接钢筋不计入"}));
  EXPECT_TRUE(verdicts::results_say({thin, short_of}, {"F=2200>F承载=2091.kN,不满足"}));
}

// The pane as the read-back fills it: each line padded to 120 characters and ended by
// CR LF, blanks after the last line.
TEST(VerdictPanes, HoldEveryLineOfTheReportOrNameWhatTheyLack) {
  const std::string report = " 第一行\r\n 第二行 x=1\r\n Mu＜Mcr, 不满足\r\n";
  auto padded = [](const std::vector<std::string>& lines) {
    std::string pane;
    for (const std::string& l : lines) pane += l + std::string(40, ' ') + "\r\n";
    return pane + std::string(200, ' ');
  };
  EXPECT_TRUE(verdicts::pane_misses(report, padded({" 第一行", " 第二行 x=1", " Mu＜Mcr, 不满足"})).empty());
  EXPECT_EQ(verdicts::pane_misses(report, padded({" 第一行", " 第二行 x=1"})),
            std::vector<std::string>{" Mu＜Mcr, 不满足"});
  EXPECT_EQ(verdicts::pane_misses(report, padded({" 第一行", " 第二行 x=2", " Mu＜Mcr, 不满足"})),
            std::vector<std::string>{" 第二行 x=1"});
}

}  // namespace
}  // namespace zoq

// How the tests of the verdicts read a brief report, a book and the result lines: the
// lines that say a check is not met told from the steps of a calculation, the verdicts
// of one check gathered, which lines carry a verdict, the comparisons printed false for
// their own numbers, what a report pane lacks of its report, and the program's phrasings
// of not met, complete against its sources. The spread of every module is in
// dialog_layout_test.cpp (VerdictSpread), beside the spread it shares.
#include "qt/verdicts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zoq {
namespace {

namespace fs = std::filesystem;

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
     " 截面各边纵筋按净距不小于50mm(GB50010-2010第9.3.1条)布置，达不到最小配筋率要求(全截面 0.55%, "
     "一侧0.20%)，请修改截面",
     true},
    {"a limit quoted and broken", " 板厚h= 100mm<150mm,配置抗冲切钢筋的板厚度不应小于150mm(第9.1.11条),需加厚楼板.",
     true},
    {"a least ratio quoted and broken",
     " 水平分布筋配筋率ρ_sh=0.2012%<0.25%，据混凝土规范11.7.14条，一、二、三级抗震等级不应小于0.25%", true},
    {"not met, and a 宜 advice after it",
     R"(核心区箍筋直径 8.0mm、间距100mm不满足规范11.6.8条，宜加密或加粗箍筋\\[9pt])", true},
    {"not met, and what the user should do", " y方向箍筋不满足0.36Ft×b×ho,应按此配箍, Asv/sY=0.763", true},
    {"a requirement in other words: a boundary element",
     " 轴压比n=0.2500>0.2，据混凝土规范11.7.17条，底部加强部位及相邻的上一层应设置约束边缘构件", true},
    {"a requirement in other words: a ratio to provide", " 据混凝土规范11.7.14条，竖向分布筋应按ρsv=0.25%配置", true},
    {"a value below what a rule sets, in words", " 输入的Av小于需要的最小值Avmin=  72.3 mm^2！", true},
    {"a reminder of a binding rule broken",
     " 提示：箍筋直径6mm小于一、二级抗震等级的箍筋最小直径一级10mm、二级8mm(混凝土规范11.7.11条、表11.3.6-2)", true},
    {"a reminder of a spacing beyond the table", " 提示：箍筋间距300mm，大于混凝土规范表9.2.9的梁中箍筋最大间距200mm",
     true},
    {"a limit quoted and met by the value taken", " 牛腿外边缘高度h1=h/3不应小于200mm, 取h= 600.mm", false},
    {"a limit quoted beside a condition met",
     " 腹板高度hw= 965.mm≥450mm，据混凝土规范11.7.11条，两侧腰筋总面积不应小于0.3%bhw=   "
     "868.5mm^2，直径不小于8mm，间距不大于200mm",
     false},
    {"a limit quoted without a value", " 顶层端节点As不应大于0.35*βc*Fc*Bb*H0/FY=   1918.6", false},
    {"a spiral not counted", " Ass0= -215.90mm^2＜0.25×As,不应计入间接钢筋的影响。", false},
    {"a rule of 宜", " 箍筋间距s= 500.mm, 表9.2.9最大间距200.mm(V>0.7Ftbh0)、300.mm(V≤0.7Ftbh0), 不宜超过", false},
    {"a rule of 宜 beyond its limit", " y向跨中钢筋间距s= 310mm>200mm,超过第9.1.3条受力钢筋间距的宜用上限", false},
    {"a reminder of a rule of 宜", " 提示：单侧纵筋配筋率ρ=  3.46%，大于最大配筋率 2.5%(高规7.2.25条)，宜加大截面",
     false},
    {"a reminder of a rule of 宜 worded without it (11.7.11-1's diagonal bars)",
     " 提示：单向对角斜筋1φ12少于2φ12(混凝土规范11.7.11条)", false},
    {"bars thicker than the cover", " 纵筋直径25mm>保护层厚度c=20mm,按20mm的净距排不下较细的钢筋, 不满足第8.2.1条", true},
    {"a reminder of a rule the module does not check",
     R"(提示：规范第9.7.4条受剪预埋件的锚筋间距$b$、$b_1$不应大于300mm，$b_1$不应小于6d和70mm，本模块未输入锚筋间距，未验算\\[9pt])",
     false},
    {"a reminder of the method's range", R"(提示！跨高比$l_n/h=3.20$,\ 应退出，然后按框架梁计算。\\[9pt])", false},
    {"an iteration that goes on", R"(相邻两次$N_{uy}$计算结果相差超过百分之一,\ 继续迭代\\[9pt])", false},
    {"an iteration that stops", R"(相邻两次$N_{ux}$计算结果相差不超过百分之一,\ 停止迭代\\[9pt])", false},
    {"bars raised at once", " 所配纵筋不满足附录E.0.4，增配为 8根20mm直径钢筋", false},
    {"ties revised at once", " 不满足混凝土规范表11.6.8配箍特征值要求，修改箍间距", false},
    {"a condition that sends the design to its calculation", R"(不满足砼规6.4.12条, 需要按计算配筋\\[9pt])", false},
    {"a spacing too close and another diameter chosen", " 箍筋间距太小，改选箍筋直径= 8 mm", false},
    {"a value below the least and the least taken",
     R"(算出的每侧配筋小于最小配筋，取$A_s=A_{s,min}=  600.0mm^2$\\[9pt])", false},
    {"a value below the least and the least provided", " 计算结果小于配筋率要求，按最小配筋率配筋，结果为:", false},
    {"a rule of 宜 and what follows it",
     R"( h"f/h0=0.089<0.1, b"f不宜大于b+12h"f=  900.mm(表5.2.4), 输入的b"f= 2000mm偏大)", false},
    {"bars raised to what the stability asks", " 为满足垂直弯矩作用平面的稳定,As应增加至   5465.0mm^2", false},
    {"a suggestion of another method", " α=0.55，轴向抗力仍偏小，建议使用轴心受压计算。", false},
    {"the first trial of an equation", " 首次解方程A=1; B=       240.; C=        130901.; 无实数解", false},
    {"a thicker stirrup that would reach the greatest spacing", " 应加粗箍筋直径，以达到构造要求的最大箍筋间距Smax",
     false},
    {"a check met", " Nu=   4560.1kN≥N=     4000.00kN, 满足要求！", false},
};

class VerdictLines : public testing::TestWithParam<LineCase> {};

TEST_P(VerdictLines, SayNotMetOnlyForTheOutcomeOfACheck) {
  EXPECT_EQ(verdicts::says_not_met(GetParam().line), GetParam().not_met) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Cases, VerdictLines, testing::ValuesIn(kLines));

// A report of a few lines and its verdicts, each the lines of one check.
struct ReportCase {
  const char* name;
  const char* text;
  std::vector<verdicts::Verdict> verdicts;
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
    {"trials of bars before the largest bars still short",
     "  6根12mm As=   678.6 N>α1fcA+fyAs 不满足\r\n"
     "  8根14mm As=  1231.2 α=0.9464 Mu=      8.46kN·m 不满足\r\n"
     " 配筋率达5%仍不满足附录E.0.3，请加大截面再算\r\n",
     {{"配筋率达5%仍不满足附录E.0.3，请加大截面再算"}}},
    {"two limits of one form, the first broken",
     " fmax > Lo/300= 20.000mm，不满足要求！\r\n"
     " fmax ≤ Lo/200= 30.000mm，满足要求！\r\n",
     {{"fmax > Lo/300= 20.000mm，不满足要求！"}}},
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
     {{R"(核心区箍筋直径 8.0mm、间距100mm不满足规范11.6.8条的要求\\[9pt])"}}},
    {"the end bars' rules summed up, advice between",
     " As=    0.1mm^2＜0.15%bh=   6.1mm^2, 不满足要求！\r\n"
     " A\"s=    0.1mm^2＜0.15%bh=   6.1mm^2, 不满足要求！\r\n"
     " As=    0.1mm^2＜2φ12= 226.2mm^2, 不宜少于此值\r\n"
     " 连梁纵筋不满足11.7.11条的最小配筋率\r\n",
     {{"As=    0.1mm^2＜0.15%bh=   6.1mm^2, 不满足要求！", "A\"s=    0.1mm^2＜0.15%bh=   6.1mm^2, 不满足要求！",
       "连梁纵筋不满足11.7.11条的最小配筋率"}}},
    {"two checks of an embedded part",
     " 配 4根锚筋(  201.1)不满足要求。t/d=0.50\r\n"
     " t/d=0.50 <0.6, 不满足要求!\r\n",
     {{"配 4根锚筋(  201.1)不满足要求。t/d=0.50"}, {"t/d=0.50 <0.6, 不满足要求!"}}},
};

class VerdictReports : public testing::TestWithParam<ReportCase> {};

TEST_P(VerdictReports, EndWithTheirOutcome) { EXPECT_EQ(verdicts::verdicts_of(GetParam().text), GetParam().verdicts); }

INSTANTIATE_TEST_SUITE_P(Cases, VerdictReports, testing::ValuesIn(kReports));

TEST(VerdictResults, SayNotMetInAWordNotInASign) {
  for (const char* said :
       {"F=2200>Fu,不足", "ρstL=0.240%＜ρtL,min=0.399%不满足纵筋最小配筋率", "Mu≥0.98M,近似满足",
        "轴压比n=1.200超出规范表11.4.17的范围，不能设计！", "Np0II≤0,预应力已全部损失,无法计算！",
        "净截面或换算截面面积≤0，截面有误！", "配筋率= 5.92%大于5%, 截面太小，请增大后再算", "小网格数目超过4500 !"}) {
    EXPECT_TRUE(verdicts::result_says_not_met(said)) << said;
  }
  for (const char* silent : {"N=0.9φ(Fc×Ac+As×Fy)=2208.53kN,标准值Nk=3048.19kN,ρ<ρmin", "Vwb=2200.0kN>[V]= 2125.0kN",
                             "满足承载力、抗裂、变形和施工阶段四项要求", "F尺限=2317.;F承载=2091.kN",
                             "h= 620.mm;h0= 580.mm局压应力σ=3.33N/mm^2≤0.75fc"}) {
    EXPECT_FALSE(verdicts::result_says_not_met(silent)) << silent;
  }
}

// The result fields carry by their parts that say not met.
TEST(VerdictResults, AreReadByTheirPartsThatSayNotMet) {
  EXPECT_EQ(
      verdicts::result_verdicts({"As=476.2mm^2;锚筋层距400.0mm>300mm,不满足第9.7.4条", "V＞Vc=81.8kN; Asv/s=0.179"}),
      std::vector<std::string>{"锚筋层距400.0mm>300mm,不满足第9.7.4条"});
  EXPECT_EQ(verdicts::result_verdicts({"Flu=356.2kN(h<150mm,箍筋不计入)"}),
            std::vector<std::string>{"Flu=356.2kN(h<150mm,箍筋不计入)"});
  // a ";" within brackets goes on with the verdict that opened them
  EXPECT_EQ(verdicts::result_verdicts({"孔洞尺寸不符合要求！(Lh/H>1.60;Lh/Hh>4.00)"}),
            std::vector<std::string>{"孔洞尺寸不符合要求！(Lh/H>1.60;Lh/Hh>4.00)"});
}

// Verdicts of a report and a book, real lines of the program, and the lines that carry
// them or not.
struct CarryCase {
  const char* name;
  std::vector<verdicts::Verdict> verdicts;
  std::vector<std::string> lines;
  size_t not_carried;
};

void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.name; }

const CarryCase kCarried[] = {
    {"1506: the capacity and the prestress, the result says the prestress only",
     {{"Mu<M=   512.50kN,不满足承载力要求！"},
      {R"($M_u<M=   512.50kN\bullet m$不满足承载力要求。\\[9pt])"},
      {"σpc>F\"cu/2=40.0/2，不符合GB50010-2010第10.2.5条！"}},
     {"σpc>F\"cu/2=40.0/2，不符合GB50010-2010第10.2.5条！"},
     1},
    {"1506: both said",
     {{"Mu<M=   512.50kN,不满足承载力要求！"}, {"σpc>F\"cu/2=40.0/2，不符合GB50010-2010第10.2.5条！"}},
     {"Mu=468.5<M=512.5,承载力不足", "σpc>F\"cu/2=40.0/2，不符合GB50010-2010第10.2.5条！"},
     0},
    {"1002: the anchor bars' area and their grade, the result says the grade",
     {{"配 9根锚筋(  452.4)不满足要求。t/d=1.25"},
      {R"($A_r< A_s$,\ 锚筋截面积不满足要求!\\[9pt])"},
      {"锚筋235MPa, 不满足第9.7.1条锚筋应采用HRB400或HPB300钢筋的要求！"}},
     {"锚筋应采用HRB400或HPB300,不满足第9.7.1条"},
     1},
    {"711: the section limit and the mesh's ratio, the result says the limit",
     {{R"($F_l>F_{l,max}$不满足要求\\[9pt])"},
      {"ρv<0.5%,不满足第10.3.8条锚固区间接钢筋体积配筋率不应小于0.5%的要求,间接钢筋不计入"}},
     {"Fl>[F]不满足截面限制条件要求"},
     1},
    {"707: the book's formula names no check, the report's line and the result share the load",
     {{"Fl=  2200.0kN>F承载=  2091.3kN,不满足要求"},
      {R"($F_l>0.9(\beta_c\beta_lf_c+2\alpha\rho_v\beta_{cor}f_{yv})A_{ln}$不满足要求\\[9pt])"}},
     {"F承载=2091.kN,不满足要求"},
     0},
    {"502: the dense zone's ties in a short result",
     {{"箍筋( 6.5mm@ 150.mm)不满足表11.4.12-2柱端加密区要求(直径≥ 8mm,间距≤ 150.mm),不应用作加密区箍筋"}},
     {"加密区箍筋不满足"},
     0},
    {"807: the deflection said in other words", {{"fmax > Lo/200= 30.000mm，不满足要求！"}}, {"超过限值"}, 0},
    {"902: the horizontal bars summed up in the result",
     {{"水平分布筋配筋率ρ_sh=0.1415%<0.25%，据混凝土规范11.7.14条，一、二、三级抗震等级不应小于0.25%，四级不应小于0."
       "20%"},
      {"水平分布筋直径d=6.0mm<8mm，据混凝土规范11.7.15条，不应小于8mm"}},
     {"取[V]和Vu较小值, 得剪力墙受剪承载力=598.86kN≥V=300.00kN，但水平筋不满足构造要求！"},
     0},
    {"902: the capacity said, the horizontal bars not",
     {{"水平分布筋配筋率ρ_sh=0.0181%<0.25%，据混凝土规范11.7.14条，一、二、三级抗震等级不应小于0.25%，四级不应小于0."
       "20%"},
      {"剪力墙受剪承载力=160544.84kN＜V=998981.25kN，不满足要求！"}},
     {"取[V]和Vu较小值, 得剪力墙受剪承载力=160544.84kN＜V=998981.25kN，不满足要求！"},
     1},
    {"703: the slab too thin for its stirrups, which are not counted",
     {{"板厚h= 120mm<150mm,配置抗冲切钢筋的板厚度不应小于150mm(第9.1.11条),箍筋不计入受冲切承载力."}},
     {"Flu=169.37kN(h<150mm,箍筋不计入)"},
     0},
    {"1504: the prestress lost, the calculation ended",
     {{"σpc>0.5μFcu=0.5×1.00× 40=20.00MPa,不满足混凝土压应力要求"}, {"σck-σpcII>Ftk= 2.39MPa,不满足二级抗裂要求"}},
     {"Np0II≤0,预应力已全部损失,无法计算！"},
     0},
    {"1302: two bars below their least, said in one part",
     {{"输入的Av小于需要的最小值Avmin=  72.3 mm^2！"}, {"输入的Ad小于需要的最小值Admin=  75.0 mm^2！"}},
     {"Av,Ad不足"},
     0},
    {"a verdict and no line", {{"ξ＞ξb=0.576; 须加大截面"}}, {}, 1},
    {"a verdict and a line that only quotes a rule",
     {{"Fl>[F]不满足截面限制条件要求"}},
     {"钢筋网两方向单位长度内钢筋截面面积之比= 2.00>1.5,第6.6.3条宜不大于1.5"},
     1},
    {"1301: the book's two ratios, the result names both in its brackets",
     {{R"($l_h/h=1.667>1.60$,\ 不符合要求！\\[9pt])"},
      {R"($l_h/h_h=5.000>4.00$,\ 不符合要求！\\[9pt])"},
      {R"( 孔洞尺寸不符合要求！\\[9pt])"}},
     {"孔洞尺寸不符合要求！(Lh/H>1.60;Lh/Hh>4.00)"},
     0},
    {"1301: the book's two ratios, a result that names one",
     {{R"($l_h/h=1.667>1.60$,\ 不符合要求！\\[9pt])"}, {R"($l_h/h_h=5.000>4.00$,\ 不符合要求！\\[9pt])"}},
     {"孔洞尺寸不符合要求！(Lh/H>1.60)"},
     1},
    {"113: the book's least ratio, the report silent",
     {{"ρ<ρmin,不满足最小配筋率要求！"}, {R"($\rho<\rho_{min}$不满足最小配筋率要求！\\[9pt])"}},
     {},
     1},
    // a verdict's remedy names no check of its own: the axial ratio's "提高混凝土等级" makes
    // it no verdict on the concrete
    {"303: the concrete, the axial ratio and the core's ties, the result names two",
     {{"混凝土C20<C30,一级抗震等级的框架节点不应低于C30(规范11.2.1条),不满足要求!"},
      {R"(混凝土强度等级C20低于C30，一级抗震等级的框架梁、柱及节点的混凝土强度等级不应低于C30（《混凝土结构设计规范》第11.2.1条），不满足要求\\[9pt])"},
      {"轴压比n=15.625>1.05,大于规范11.4.16条调整后轴压比限值的上限,不满足要求!应加大截面或提高混凝土等级"},
      {R"(轴压比$n=15.625>1.05$，大于规范第11.4.16条调整后柱轴压比限值的上限（表注：调整后的柱轴压比限值不应大于1.05），不满足要求，应加大柱截面或提高混凝土强度等级\\[9pt])"},
      {"核心区箍筋( 8.0mm@100mm)不满足11.6.8条按表11.4.12-2对9度一级抗震的要求(直径≥10.0mm,间距≤100mm)"}},
     {"轴压比>1.05,不满足11.4.16条", "核心区箍筋不满足11.6.8条"},
     1},
    // two verdicts that cite the code (GB50010-2010) are two checks, not one for its year
    {"201: the cover and the ratio, both citing the code, the result names the cover",
     {{"纵筋直径d=36mm, 保护层厚度a-d/2= 40-18.0= 22.0mm＜d, 不满足GB50010-2010第8.2.1条, 需加大截面"},
      {"全部纵向钢筋配筋率ρ= 5.09%＞5%, 不满足GB50010-2010第9.3.1条"}},
     {"保护层不满足8.2.1条,需加大截面"},
     1},
    {"110: the result's spacing in the report as a rule of 宜",
     {{"箍筋间距超过表9.2.9最大间距"}},
     {"箍筋间距s= 500.mm, 表9.2.9最大间距200.mm(V>0.7Ftbh0)、300.mm(V≤0.7Ftbh0), 不宜超过"},
     0},
};

class VerdictCarried : public testing::TestWithParam<CarryCase> {};

TEST_P(VerdictCarried, ByALineOfTheSameCheck) {
  EXPECT_EQ(verdicts::not_carried(GetParam().verdicts, GetParam().lines).size(), GetParam().not_carried);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerdictCarried, testing::ValuesIn(kCarried));

// A rule of 宜 shown missed is a rule missed where the module holds the same limit binding
// elsewhere (the same value and check, the same clause where both name one).
TEST(VerdictMisses, AreRulesOfWishThatTheModuleHoldsBinding) {
  const std::string report =
      " 10φ36钢筋,A\"s=10178.8 mm^2, ρ= 5.09%,单侧配筋率ρs= 1.53%\r\n"
      " 全部纵向钢筋配筋率ρ= 5.09%＞5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%\r\n";
  const std::string wish = "全部纵向钢筋配筋率ρ= 5.09%＞5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%";
  const std::vector<verdicts::Limit> stops = verdicts::binding_limits({"配筋率=5.31%大于5%, 截面太小，请增大后再算"});
  EXPECT_EQ(verdicts::misses_of(report, stops), std::vector<verdicts::Verdict>{{wish}});
  EXPECT_TRUE(verdicts::misses_of(report, {}).empty());
  // a limit of another value, a line of 宜 itself, a reminder met: none binding
  EXPECT_TRUE(verdicts::misses_of(report, verdicts::binding_limits({"配筋率=3.31%大于3%, 截面太小"})).empty());
  EXPECT_TRUE(verdicts::binding_limits({wish}).empty());
  EXPECT_TRUE(verdicts::misses_of(" 全部纵向钢筋配筋率ρ= 4.09%≤5%, GB50010-2010第9.3.1条:全部纵向钢筋的配筋率不宜大于5%\r\n",
                                  stops)
                  .empty());
  // the same value of another clause (9.4.4's 8 mm, 宜, against 11.7.15's, 应)
  const std::vector<verdicts::Limit> seismic =
      verdicts::binding_limits({"水平分布筋直径d=6.0mm<8mm，据混凝土规范11.7.15条，不应小于8mm"});
  EXPECT_EQ(seismic.size(), 1u);
  EXPECT_TRUE(verdicts::misses_of(" 提示：水平分布筋直径d=6.5mm<8mm，据混凝土规范9.4.4条，不宜小于8mm\r\n", seismic).empty());
}

// A verdict cut by its field: the line's last part begins a longer verdict of the module
// that would not fit there.
TEST(VerdictCuts, AreLastPartsThatBeginALongerVerdictThatWouldNotFit) {
  const std::vector<std::string> parts = {"核心区箍筋不满足11.6.8条", "轴压比>1.05,不满足11.4.16条"};
  const std::string cut = "Vj=min{[Vj],Vr}=101.65kN;混凝土C20<C30,不满足11.2.1条;轴压比>1.05,不满足11.4.16条;核心区箍筋";
  const std::vector<verdicts::CutLine> found = verdicts::cut_lines({cut + "   "}, parts);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].kept, "核心区箍筋");
  EXPECT_EQ(found[0].whole, "核心区箍筋不满足11.6.8条");
  // a clause cut at the field's end
  EXPECT_EQ(verdicts::cut_lines({"Vj=min{[Vj],Vr}=101.65kN;混凝土C20<C30,不满足11.2.1条;轴压比>1.05,不满足11.4.16条;"
                                 "核心区箍筋不满足11.6"},
                                parts)
                .size(),
            1u);
  // a clause of a part of commas cut (711: the line of four rules)
  const std::vector<verdicts::CutLine> clause = verdicts::cut_lines(
      {"Fl>[F]不满足截面限制条件要求,两向比4.00>1.5,间距s=90mm>80mm,不满足第6.6.3条,C25<C30不符合第4.1."},
      {"[F]=853.;Fu=569.kN,C20<C30不符合第4.1.2条"});
  ASSERT_EQ(clause.size(), 1u);
  EXPECT_EQ(clause[0].kept, "C25<C30不符合第4.1.");
  // whole, or short enough that the whole would have fitted
  EXPECT_TRUE(verdicts::cut_lines({"Vj=101.65kN;混凝土C20<C30,不满足11.2.1条;轴压比>1.05,不满足11.4.16条;核心区箍筋不满足11.6.8条"},
                                  parts)
                  .empty());
  EXPECT_TRUE(verdicts::cut_lines({"Vj=101.65kN;核心区箍筋"}, parts).empty());
}

// The brief report's lines that carry a verdict: those that say not met, quote a limit,
// stop or advise, not the steps.
TEST(VerdictReportChecks, AreTheLinesOfLimitsStopsAndAdvice) {
  const std::string report =
      " 最小配筋率验算ρ=As/(b×h)=0.093%\r\n"
      " 箍筋间距s= 500.mm, 表9.2.9最大间距200.mm, 不宜超过\r\n"
      " 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！\r\n";
  EXPECT_EQ(verdicts::report_checks(report),
            (std::vector<std::string>{"箍筋间距s= 500.mm, 表9.2.9最大间距200.mm, 不宜超过",
                                      "配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！"}));
  // a verdict with no value of its own says the comparisons just above it; a design that
  // may be taken as met (754.0 for 761.0) is said as the result's "近似满足" is
  const std::string opening =
      " 1.检验孔洞尺寸,Hc= 200.0; Ht= 200.0 mm\r\n"
      " Lh/H=1.667＞1.60\r\n"
      " Lh/Hh=5.000＞4.00\r\n"
      " 孔洞尺寸不符合要求！\r\n"
      " 配15根锚筋(  754.0)可认为满足要求。t/d=1.25\r\n";
  EXPECT_EQ(verdicts::report_checks(opening),
            (std::vector<std::string>{"Lh/H=1.667＞1.60 / Lh/Hh=5.000＞4.00 / 孔洞尺寸不符合要求！",
                                      "配15根锚筋(  754.0)可认为满足要求。t/d=1.25"}));
}

// A text and the comparisons in it that are false for their own numbers.
struct ComparisonCase {
  const char* name;
  const char* text;
  size_t false_ones;
};

void PrintTo(const ComparisonCase& c, std::ostream* os) { *os << c.name; }

const ComparisonCase kComparisons[] = {
    {"a ratio below its least said to reach it", " ρsv= 0.014%≥ρsv,min= 0.132%,满足配箍率要求!", 1},
    {"109's book: the symbols take the values printed before",
     R"($\rho_{sv,min}=0.24\frac{f_t}{f_{yv}}=0.24\times\frac{1.43}{270.}= 0.127\%$\\[9pt])"
     "\n"
     R"($\rho_{sv}=\frac{A_{sv}}{bs}=\frac{ 2\times 28.3}{ 300\times 268.8}= 0.070\%$\\[9pt])"
     "\n"
     R"($\rho_{sv}\geq\rho_{sv,min}$\\[9pt])"
     "\n",
     1},
    {"a capacity below the load said to exceed it",
     R"($M_u=  468.50kN\bullet m\geq M=  662.50kN\bullet m$,\ 满足要求\\[9pt])", 1},
    // two prints of one value do not show a strict comparison, whatever their rounding
    {"a value capped, printed against its cap", " ζc=     1.000 >1取1", 1},
    {"a ratio printed at its limit", " ζ= 0.60＜0.6,应增加纵筋面积！", 1},
    {"a ratio past its limit printed at it", " N/Nu=1.000>1 不满足", 1},
    {"a ratio past its limit in the digits that show it", " N/Nu=1.0004>1 不满足", 0},
    // a formula that gives a value off the limit does not make its print show it
    {"a slenderness past its limit by its quotient, printed at it", R"(因为$l_0/h=   7001/ 500=14.00>14$,\ 取\\[9pt])", 1},
    {"a slenderness past its limit in the digits that show it", R"(因为$l_0/h=   7001/ 500=14.002>14$,\ 取\\[9pt])", 0},
    {"a length below its least by its quotient, printed at it (208's e_a)",
     R"($e_a=\frac{h}{30}=\frac{  599}{30}= 20.0mm)"
     "\n"
     R"(<20mm$,\ 取$e_a=20mm$\\[9pt])"
     "\n",
     1},
    {"a length below its least in the digits that show it",
     R"($e_a=\frac{h}{30}=\frac{  599}{30}= 19.97mm)"
     "\n"
     R"(<20mm$,\ 取$e_a=20mm$\\[9pt])"
     "\n",
     0},
    {"a quotient at its limit, the limit on the next line",
     R"($\zeta_c=0.5f_cA/N=0.5\times16.7\times 180000./ 1503000.=  1.00$)"
     "\n"
     R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])"
     "\n",
     1},
    {"a quotient past its limit, the limit on the next line",
     R"($\zeta_c=0.5f_cA/N=0.5\times16.7\times 200000./ 1503000.=  1.11$)"
     "\n"
     R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])"
     "\n",
     0},
    // a chain of "=" whose printed formula does not give its printed result
    {"a quotient printed as a product", " Asv=(Ns/Fyv)×sin(α/2)=(   81437./270.)× 0.766=   393.7mm^2", 1},
    {"the same quotient as a fraction", R"($A_{sv}=\frac{N_s}{f_{yv}sin(\alpha/2)}=\frac{   81437.}{270.\times 0.766}=   393.7mm^2$\\[9pt])", 0},
    {"a formula in the units of its inputs", " qLx^2(3Ly-Lx)/12= 10.000×4000^2×(3×4000-4000)/12= 106.667kN·m", 0},
    {"a ratio in per cent", R"($\rho_{sv}=\frac{A_{sv}}{bs}=\frac{ 2\times 28.3}{ 300\times 268.8}= 0.070\%$\\[9pt])", 0},
    {"a ratio in per cent that its numbers do not give",
     R"($\rho_{sv}=\frac{A_{sv}}{bs}=\frac{ 2\times 28.3}{ 300\times 168.8}= 0.070\%$\\[9pt])", 1},
    {"a formula of names and functions is not read", " Ns1=2Fy×As1×cos(α/2)=2× 300×  1231.2×cos 30°=  639831.N", 0},
    {"a product written without its sign is not read", " M=2(3+4)=   15.00kN·m", 0},
    {"a sum of given moments over a sum of terms", " =[ 106.667-   60.00]/   40.00=   1.167kN·m", 0},
    // a sum is in one unit: a term in kN beside one in N adds two units (110's Vcs)
    {"a sum of a term in kN and one in N", " Vcs=Vc+Vb+Fyv×Asv×h0/s=  46.23+   0.00+270.×  452.4× 260/100.=   363.81kN", 1},
    {"a sum of terms in one unit", " Vcs=Vc+Fyv×Asv×h0/s=46230.+270.×  452.4× 260/100.=   363.81kN", 0},
    // a formula whose brackets do not pair (1504's σl5)
    {"a bracket opened and closed by another", " σl5=[60+340× 0.55/(1.00×30]/(1+15×0.02238)=   49.60N/mm^2", 1},
    {"brackets that pair", " σl5=[60+340× 0.55/(1.00×30)]/(1+15×0.02238)=   49.60N/mm^2", 0},
    // a result printed with more digits than single precision holds (1506's I″)
    {"a sum whose printed digits its terms do not give",
     R"($=          0.+ 4577083392.+  112500000.-    1272348.= 4688311296.mm^4$\\[9pt])", 1},
    {"a sum of ten digits that its terms give", R"($= 4577083392.+  112500000.-    1272348.= 4688311044.mm^4$\\[9pt])", 0},
    // a result of more than eight digits whose formula of exact numbers gives other digits,
    // those of a REAL (107's product, 221's γRE M2)
    {"a product of nine digits in single precision", " Mu=14.3×100×150×485=104032496.N·mm", 1},
    {"a product of nine digits as its numbers give it", " Mu=14.3×100×150×485=104032500.N·mm", 0},
    {"a product of a rounded number in single precision", " γRE×M2=0.80×104128136.0=83302512.0", 1},
    {"a product of a rounded number as its numbers give it", " γRE×M2=0.80×104128136.0=83302508.8", 0},
    {"a sum of a REAL and a small term, in double", " M=M1+M2=997569664.00+16.80=997569680.80kN·m", 0},
    // 213's N0 of an area worked out (47209.067, printed 47209.1): the value taken, though
    // it is a REAL's print and the area as printed gives 119310072
    {"a sum of a rounded area's product as the area taken gives it",
     R"($=1.00\times14.3\times9944\times 600+2\times360.\times  47209.1= 119310048.N$\\[9pt])", 0},
    // a strength that a formula prints otherwise than the text gives it (502's ft, 1506's
    // list code of a strand)
    {"a strength printed with fewer decimals than the text gives it",
     " C30; Fc= 14.3; Ft= 1.43MPa; βc= 1.00; Fyv=270.MPa\r\n"
     " Vc=1.05×Ft×b×h0/(λ+1)=1.05× 1.4× 400.× 560./(2.143+1)=    107016.0N\r\n",
     1},
    {"a strength printed as the text gives it",
     " C30; Fc= 14.3; Ft= 1.43MPa; βc= 1.00; Fyv=270.MPa\r\n"
     " Vc=1.05×Ft×b×h0/(λ+1)=1.05×1.43× 400.× 560./(2.143+1)=    107016.0N\r\n"
     " [Vy]=s×βc×Fc×b×h0/γRE=0.20×1.00×14.3× 400.× 560./0.85=    753694.1N\r\n",
     0},
    {"a list code where the strength belongs",
     " σcon=ψFptk=0.60×1570.= 942.MPa\r\n"
     " σl4=0.4(σcon/Fptk-0.5)σcon=0.4( 942./1577-0.5)× 942.= 37.68MPa\r\n",
     1},
    {"a list code where the strength belongs, in the book",
     R"($\sigma_{con}=\psi f_{ptk}=0.60\times 1860.=1116.MPa$\\[9pt])"
     "\n"
     R"($\sigma_{l4}=0.4(\sigma_{con}/f_{ptk}-0.5)\sigma_{con}=0.4( 1116./1866-0.5)\times 1116.= 44.64MPa$\\[9pt])"
     "\n",
     1},
    {"a strength of another grade than the one named",
     R"($f_y=360.N/mm^2$\\[9pt])"
     "\n"
     R"($\rho_{min}=\max(0.2\%,\ 45f_t/f_y=45\times1.43/300.=0.214\%)=0.214\%$\\[9pt])"
     "\n",
     0},
    {"the braces of a fraction part its numbers",
     R"($f_y=360.N/mm^2$\\[9pt])"
     "\n"
     R"($A_s=\frac{Ne"}{f_y(h_0-a"_s)}=\frac{  200000.\times  460.00}{360.\times( 560- 40)}=   491.5mm^2$\\[9pt])"
     "\n",
     0},
    {"the strength where it belongs",
     " σcon=ψFptk=0.60×1570.= 942.MPa\r\n"
     " σl4=0.4(σcon/Fptk-0.5)σcon=0.4( 942./1570-0.5)× 942.= 37.68MPa\r\n",
     0},
    // the bound taken where the formula's numbers give another value (209's σs)
    {"a stress held at its bound written as the formula",
     R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=360.\times(1.154-0.80)/(0.518-0.80)= -360.0N/mm^2$\\[9pt])", 1},
    // a comparison in words between two prints of one value (202's 3 %)
    {"a ratio said above its limit in words at the limit's print", " 配筋率= 3.00% 大于 3%, 截面积扣除钢筋面积计算", 1},
    {"a ratio said above its limit in words", " 配筋率= 3.01% 大于 3%, 截面积扣除钢筋面积计算", 0},
    {"a ratio said not above its limit in words", " 配筋率= 3.00% 不大于 3%", 0},
    {"bars compared in words", " 提示：单向对角斜筋1φ12少于2φ12(混凝土规范11.7.11条)", 0},
    {"bars compared in words in the book", R"(提示：单向对角斜筋1$\phi$12少于2$\phi$12(混凝土规范11.7.11条)\\[9pt])", 0},
    // a length below 1 mm printed without its leading digit (903's, 214's spacings)
    {"a spacing printed without its leading digit", " 钢筋净距  .0mm<25mm, 不满足9.2.1条", 1},
    {"a negative spacing printed without its leading digit", " 钢筋净距 -.9mm<25mm, 不满足9.2.1条", 1},
    {"a ratio of area to length without its leading digit is another print", R"(\indent$=-.110mm^2/mm$\\[9pt])", 0},
    {"a sum that leaves out a term", " Ac=   0×  0.0+ 300×  800.0+   0×  0.0- 600.00-   0.00=  237900.mm^2", 1},
    {"a product that leaves out its factor", " [V]=0.25βc×fc×b×h0=0.25×27.5× 400.× 560.=   1437282.0N", 1},
    {"a sum written without its brackets",
     " =2.0×0.755× 40.0+239.5×[1.9×25+0.08×( 20.00/0.01201)]/  200000.=   0.3812mm", 1},
    {"a ratio of 45ft/fy in per cent",
     " 受拉钢筋ρ=As/(bh)=0.220%<45ft/fy=45×2.22/435=0.230%,不满足GB50010-2010表8.5.1的最小配筋率", 0},
    {"a chain within the brackets of a rule",
     R"($
ho_{min}=\max(0.2\%,\ 45f_t/f_y=45	imes1.43/360.=0.179\%)=0.200\%$\[9pt])", 0},
    {"a per cent on the book's next line",
     R"(检验配筋率，$\rho=\frac{A_s}{bh_0}=\frac{  1019.6}{ 250\times 460}=   0.887)"
     "\n"
     R"(\%\ge \rho_{min}$\\[9pt])"
     "\n", 0},
    {"a per cent on the book's next line that its numbers do not give",
     R"(检验配筋率，$\rho=\frac{A_s}{bh_0}=\frac{  1019.6}{ 250\times 460}=   0.987)"
     "\n"
     R"(\%\ge \rho_{min}$\\[9pt])"
     "\n", 1},
    {"a formula that goes on from the line before",
     R"($\frac{0.20\beta_cf_cbh_0}{\gamma_{RE}}=\frac{0.20\times)"
     "\n"
     R"(1.00\times11.9\times  200\times 365.}{0.85}=   204.40kN$\\[9pt])"
     "\n",
     0},
    {"a line that begins with a term of the formula before",
     R"(\indent$-1.000\times14.3\times(   300- 200)\times 150.0\times( 560-0.5\times 150.0)=     300.00kN\bullet m$\\[9pt])",
     0},
    {"a fraction that a word names", " 提示：墙厚b= 200mm<层高的1/12= 250.0mm，据混凝土规范11.7.12条", 0},
    {"the program's division of whole numbers",
     R"($=\frac{  199\times  599^3}{6}+2\times  199\times  599\times(\frac{  599}{2})^2=       28.44\times10^9mm^4$\\[9pt])", 0},
    {"a spacing cut to a whole number", " = 2×  28.3/[( 850- 250)×0.00132]= 71mm", 0},
    {"a term held at nought by max",
     R"(\indent$=\frac{    100000.-\max(0,\ 0.7\times1.27\times 250\times 460-0.2\times99392360.)\times(1.5-0.500)}{270.\times 460}=  0.805mm^2/mm$\\[9pt])",
     0},
    {"a side that is a division", " L0/b_w=   3750./ 663.≤8, φ=1.0", 0},
    {"a side that is a formula of bars",
     R"($A_s=   21.2mm^2<2\phi14=307.8mm^2$,\ 按《混凝土结构设计规范》11.3.7条取$A_s=307.8mm^2$\\[9pt])", 0},
    {"a side that is a formula evaluated", " A\"s=    0.1mm^2＜ρmin×bh=0.400%× 250× 500= 500.0mm^2, 不满足要求！", 0},
    {"a side evaluated in the book", R"($\xi=1.232\geq\xi_y=2\beta_1-\xi_b=1.082$,\ 取$\sigma_s=-f"_y$重新求解\\[9pt])",
     0},
    {"a side evaluated and false", R"($\xi=1.032\geq\xi_y=2\beta_1-\xi_b=1.082$,\ 取$\sigma_s=-f"_y$重新求解\\[9pt])",
     1},
    {"a percentage against a plain number", " ρ=0.093%<0.2", 0},
    {"symbols whose values have other units", " V=  500.00kN\r\n [V]=  493350.\r\n V>[V],不满足截面尺寸要求！\r\n", 0},
    {"a rule applied, not a fact",
     " Mu=   0.00kN·m\r\n Mcr=  100.62kN·m\r\n 按Mu≥Mcr增大预应力筋面积，取Ap=  262.0mm^2\r\n", 0},
    {"a side that is a formula of a symbol", R"($b_b\ge b_c/2,\ b_j=b_c= 400.0mm$\\[9pt])", 0},
    {"a symbol against a formula evaluated",
     " fmax=   90.65mm\r\n fmax > Lo/200= 30.000mm，不满足要求！\r\n fmax < Lo/200= 30.000mm\r\n", 1},
    {"a symbol that a chain of names sets last",
     " As=    64.8 mm^2\r\n 取As=As,min=   219.8 mm^2; As> As,max=   217.8 mm^2\r\n", 0},
    {"a symbol that a chain of names sets, compared false",
     " 取As=As,min=   219.8 mm^2; As< As,max=   217.8 mm^2\r\n", 1},
    {"a rule quoted in a verdict", " 牛腿外边缘高度h1= 167.mm< 200.mm, 不满足h1≥h/3且h1≥200mm的要求！", 0},
    {"a check met", " Nu=   4560.1kN≥N=     4000.00kN, 满足要求！", 0},
    {"a symbol printed again through a formula with a comma in its brackets",
     R"($A_b=b_1h_2=  200\times  300=    60000.mm^2$\\[9pt])"
     "\n"
     R"(取$A_b=b_1(h_1+2\min(b_1,h_1))=  200\times  150=    30000.mm^2$\\[9pt])"
     "\n"
     R"($A_{cor}=l_1l_2=  200\times  300=    60000.mm^2$\\[9pt])"
     "\n"
     R"($A_{cor}>A_b$,\ 取$A_{cor}=A_b$\\[9pt])"
     "\n",
     0},
    {"a symbol at its limit said beyond it", " ζ=  0.600\r\n ζ<0.6,应增加纵筋面积！\r\n", 1},
    // a remedy's needs after 需, each beyond the value printed before, and a comparison after them
    {"the needs of a remedy, not comparisons",
     " b= 400; h= 366mm\r\n 纵筋中心c+d/2= 25.0mm>a= 17mm, 需a≥ 25mm, b≥ 403mm, h≥ 369mm\r\n", 0},
    {"a comparison after a remedy's needs", " b= 400\r\n 需a≥ 25mm, b≥ 403mm; b>500\r\n", 1},
};

class VerdictComparisons : public testing::TestWithParam<ComparisonCase> {};

TEST_P(VerdictComparisons, AreFalseOnlyWhereNoRoundingMakesThemHold) {
  const std::vector<verdicts::FalseComparison> found = verdicts::false_comparisons(GetParam().text);
  std::string said;
  for (const auto& f : found) said += f.left + " " + f.sign + " " + f.right + " in \"" + f.line + "\"\n";
  EXPECT_EQ(found.size(), GetParam().false_ones) << said;
}

INSTANTIATE_TEST_SUITE_P(Cases, VerdictComparisons, testing::ValuesIn(kComparisons));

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

// The texts of a source that the phrasings leave unclassified: those of its string
// literals, raw ones too, not its comments.
TEST(VerdictPhrasings, FindTheTextsOfASourceThatNoneClassifies) {
  const std::string source =
      "// 不应计入的注释\n"
      "report << \" 截面尺寸不满足要求\" << endl;\n"
      "book << R\"($x$未达标，不对劲\\\\[9pt])\" << endl;\n"
      "char c = '\"'; /* 不要 */ box(\"应力比\");\n";
  EXPECT_EQ(verdicts::unclassified(source), std::vector<std::string>{"不对劲\\\\[9pt]"});
}

// Every text of the program's sources that holds a mark of not met, of a limit, of a
// stop or of advice is classified by the phrasings at each mark: the list is the
// program's own and complete against it. A text that fails here wants its phrasing in
// verdicts_phrasings.cpp, with what it says.
TEST(VerdictPhrasings, ClassifyEveryTextOfTheProgram) {
  const fs::path src = fs::path(ZOQ_TEST_DIR) / ".." / "src";
  ASSERT_TRUE(fs::is_directory(src)) << src;
  std::vector<std::string> faults;
  int sources = 0;
  for (const fs::directory_entry& f : fs::recursive_directory_iterator(src)) {
    const std::string ext = f.path().extension().string();
    if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    ++sources;
    std::ifstream in(f.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    for (const std::string& u : verdicts::unclassified(text.str())) {
      faults.push_back(fs::relative(f.path(), src).string() + ": \"" + u.substr(0, 90) + "\"");
    }
  }
  EXPECT_GT(sources, 100);
  std::string said;
  for (const std::string& f : faults) said += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " texts hold a mark that no phrasing classifies:\n" << said;
}

}  // namespace
}  // namespace zoq

// Module 201, columns under axial force: the rectangular and the circular design in
// compression, the design in tension, and the registry row with the shell's choice
// among them.
#include "columns/axial.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "book/figsection.h"
#include "book/texheader.h"
#include "book/texsections.h"
#include "columns/biaxial_fit.h"
#include "columns/circlebars.h"
#include "columns/common.h"
#include "columns/stability.h"
#include "kernel/barlayout.h"
#include "kernel/compaction.h"
#include "kernel/materials.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "shared/axial_capacity.h"
#include "shared/bar_rules.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

namespace {

// f'y of the bars of a member in axial compression (GB 50010 4.2.3: the bars of grade
// 500 take 400, those of grade 600 are held to 420).
float axial_fyp(int grade) {
  if (grade < 236) return 210.0f;
  if (grade <= 300) return 270.0f;
  if (grade <= 335) return 300.0f;
  if (grade <= 400) return 360.0f;
  if (grade <= 500) return 400.0f;
  return 420.0f;
}

// fy of the bars of a member in axial tension.
float axial_fy(int grade) {
  if (grade < 236) return 210.0f;
  if (grade <= 300) return 270.0f;
  if (grade <= 335) return 300.0f;
  if (grade <= 400) return 360.0f;
  if (grade <= 500) return 435.0f;
  return 520.0f;
}

// The most bars that the lines of the design can name, and the most round a circle.
constexpr int kMostBars = 99;
constexpr int kMostCircleBars = 1000;

// ------------------------------------------------------------------ rectangle in compression

// The minimum ratio (of the dialog, or of Table 8.5.1 above it), where the area found is
// below it.
void raise_to_minimum(float& as, float pjlmin, float given, float area) {
  const float as_min = pjlmin * area / 100.0f;
  if (!(as < as_min)) return;
  as = as_min;
  least_ratio_line(pjlmin, given);
  calc_book() << R"(按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积$\rho_{min}A_c=)" << widened(11, 1, as)
              << R"(mm^2$\\[9pt])" << endl;
  brief_report() << " 按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积，PJLMIN*AC=" << widened(11, 1, as)
                 << "mm^2" << endl;
}

// The listed bars of the rectangular design in compression, and their areas.
constexpr int kRectangleDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
constexpr float kRectangleAreas[] = {0.25f * 12 * 12 * 3.1416f, 0.25f * 14 * 14 * 3.1416f, 0.25f * 16 * 16 * 3.1416f,
                                     0.25f * 18 * 18 * 3.1416f, 0.25f * 20 * 20 * 3.1416f, 0.25f * 22 * 22 * 3.1416f,
                                     0.25f * 25 * 25 * 3.1416f, 0.25f * 28 * 28 * 3.1416f, 0.25f * 32 * 32 * 3.1416f,
                                     0.25f * 36 * 36 * 3.1416f, 0.25f * 40 * 40 * 3.1416f, 0.25f * 50 * 50 * 3.1416f};

// The area of `count` bars of d mm as the rectangular design works it out.
float rectangle_bars_area(int count, int d) {
  return static_cast<float>(count) * 0.25f * static_cast<float>(d) * static_cast<float>(d) * 3.1416f;
}

// The listed bars of a tie, and their areas as the table of the design in tension gives them.
constexpr int kTieDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
constexpr float kTieAreas[] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f,
                               490.9f, 615.8f, 804.3f, 1017.9f, 1256.1f, 1963.5f};

// The most bars of a placement from `first_count` up: 99 on a rectangle, 1000 round a
// circle (the count at which the search of the circle's bars gave up), or the first count
// where it has more.
int most_bars(bool circle, int first_count) { return std::max(circle ? kMostCircleBars : kMostBars, first_count); }

// The bars placed for what is asked (columns/axial_bars.h): on the faces of a rectangle,
// from the bars of its first standard arrangement on each face up; round a circle (b up
// to 10 mm), from `first_count` up. Where the least of one side (GB 50010 Table 8.5.1:
// `least_side` of the bars of a face, or of half the circle; `bars` names them) moved the
// choice, the line that says so. Nothing where no placement of at most 99 bars (or the
// first count) gives the areas.
// Mended (GB 50010 Table 8.5.1, 一侧纵向钢筋 0.2 %): the bars were chosen for the total
// alone and left the face with fewer bars below 0.2 % of b h (400 x 800, C30, N 2000:
// twelve bars of 14 mm, three on a face of 400, 461.8 mm² for 640).
// Mended (GB 50010 9.3.1-1, 8.2.1-1, 9.3.1): the count of the first arrangement was kept
// and the diameter raised up to 50 mm, four bars more only beyond it, whatever their cover
// at the 40 mm to their centres, their clear spacing as the preview placed them, and their
// ratio (400 x 400, C30, bars of 400, l0 4000, N 4213.4: 7200.2 mm² asked, 4.50 %, eight of
// 36 mm given, 5.09 %, "超过5%表明截面太小"; a cover of 22 mm). Each face now takes more bars
// of its own, evenly between the corner bars, and the placement is the one with the fewest
// faults (clear spacing, cover, 5 %), then the fewest bars, the thinnest: sixteen of 25 mm,
// 4.91 %, 55.0 mm apart.
std::optional<AxialPlacement> placed_bars(const BccVars& v, const char* bars, const AxialBarList& list,
                                          const AxialBarsAsked& asked, int first_count) {
  const bool circle = v.IB <= 10;
  const int most = most_bars(circle, first_count);
  const auto place = [&](const AxialBarsAsked& a) {
    return circle ? circle_placement(v.IH, first_count, list, a, most)
                  : rectangle_placement(v.IB, v.IH, biaxial_side_count(v.IB), biaxial_side_count(v.IH), list, a, most);
  };
  const std::optional<AxialPlacement> p = place(asked);
  if (!p) return p;
  AxialBarsAsked total_alone = asked;
  total_alone.least_side = 0.0f;
  const std::optional<AxialPlacement> q = place(total_alone);
  if (q && q->count == p->count && q->d == p->d) return p;
  const float rho = 100.0f * asked.least_side / asked.section;
  const char* side = circle ? "半圆周" : "每侧";
  const int face = p->side_bars();
  calc_book() << "一侧" << bars << "最小配筋率" << widened(5, 2, rho) << R"(\%:\ )" << side << widened(2, face) << "根钢筋不小于$"
              << widened(8, 1, asked.least_side) << R"(mm^2$,\ 取)" << widened(2, p->count) << "根" << I(2, p->d)
              << R"(mm直径钢筋\\[9pt])" << endl;
  brief_report() << " 一侧" << bars << "最小配筋率" << widened(5, 2, rho) << "%: " << side << widened(2, face) << "根钢筋不小于"
                 << widened(8, 1, asked.least_side) << "mm^2, 取" << widened(2, p->count) << "根" << I(2, p->d) << "mm直径钢筋"
                 << endl;
  return p;
}

// The line of a design that finds no placement of at most `most` bars.
void too_many_bars(int most, std::string& result) {
  result = Line() << "钢筋直径取50mm时根数超过" << widened(2, most) << "根，请加大截面后再算";
  brief_report() << " " << result << endl;
  calc_book() << result << R"(\\[9pt])" << endl;
}


// Where A's itself passes 5 % of the section (GB 50010 9.3.1), the section is too small:
// the line of each file, and the text of the result line; nothing at 5 % or below. The
// ratio is that of the area asked, which the bars chosen for it pass.
std::string asked_above_largest_ratio(float rho) {
  if (!(rho > 5.0f)) return {};
  calc_book() << R"(所需配筋率$\rho=)" << widened(5, 2, rho) << R"(\%$,\ 超过5\%表明截面太小，承载力不足！\\[9pt])" << endl;
  brief_report() << " 所需配筋率ρ=" << widened(5, 2, rho) << "%,超过5%表明截面太小，承载力不足！" << endl;
  return Line() << "所需配筋率ρ=" << widened(5, 2, rho) << "%,超过5%表明截面太小，承载力不足！";
}

// The result line of a head (the bars, or the section too small) with the words of what
// the bars do not meet after it, as field 1025 shows it after `passes` squeezes: the
// whole words where they fit, else the head and the words in their fewest; the ratio's
// words, last, fold into the ratio that ends the short head ("ρ=5.09%超过5%"), so that
// every rule the bars miss stays in the line (the files keep the whole lines).
// Mended (GB 50010 9.3.1): where the words of the cover took the room, those of the ratio
// above 5 % were dropped (400 x 500, C25, bars of 335, l0 3000, N 4721: "10根36mm直径钢筋,
// ρ=5.09%;保护层不满足8.2.1条,需加大截面", while the brief report said 5.09 % > 5 %).
std::string result_with_words(const std::string& head, const std::string& short_head, const PlacementWords& w,
                              const std::string& most, int passes) {
  const std::string whole = joined(joined(w.spacing, w.cover), most);
  const std::string fewest = joined(w.spacing_short, w.cover_short);
  const std::string folded = most.empty() ? short_head : short_head + "超过5%";
  const std::string lines[] = {with_notes(head, whole), with_notes(short_head, whole),
                               with_notes(short_head, joined(fewest, most)), with_notes(folded, fewest)};
  for (const std::string& line : lines) {
    if (gbk_width(rtrim(squeezed(line, passes))) <= dlg102::kShownResult) return line;
  }
  return lines[3];
}

// The lines of the bars as placed (clear spacing, cover) and of their ratio above 5 %
// where what the force asks for is within it, `asked_within_5` (9.3.1, 不宜大于5%: the
// section is not too small for its load, the bars pass 5 % by their steps), and the result
// line of `head` (the bars) with the words of what they do not meet, `remedy` for a cover
// that they miss.
std::string bars_as_placed(const AxialPlacement& p, float rho, bool asked_within_5, const std::string& head,
                           const std::string& short_head, int passes, const SectionRemedy& remedy = {}) {
  const PlacementWords w = placement_lines(p, remedy);
  const std::string most = p.within_5 || !asked_within_5 ? std::string() : largest_ratio_reminder(rho);
  return result_with_words(head, short_head, w, most, passes);
}

// The book's head and input lines of a column given as b and h (a tie given as a circle
// draws its circle and names its D as b and h).
void input_lines(const BccVars& v, const char* title, bool circle) {
  Unit& book = calc_book();
  TEXHEADR(201, "zoq0201.pdf", title);
  if (circle) {
    TEXZDCFIG(0, v.IH, 0, v.IH, 0);
  } else {
    TEXFIG0101(8, v.IB, v.IH, 0, 0, 0, 1, 1.0f);
  }
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$b=" << I(5, v.IB) << R"(mm,\ h=)" << I(5, v.IH) << R"(mm,\ l_0=)" << I(7, v.LH0) << R"(mm$,\ 混凝土C)"
       << I(2, v.ICC) << R"(,\ 钢筋)" << I(3, v.ISS) << R"(MPa,\ $N=)" << widened(12, 2, v.ZL) << R"(kN$\\[9pt])"
       << endl;
  book << R"(\indent\heiti【解】\songti\\[9pt])" << endl;
}

// The strengths and the force of the axial check: fc and f'y (N/mm²), φ, N and
// N / (0.9φ) (N).
struct AxialDemand {
  float fc = 0, fyp = 0, phi = 0, nn = 0, nd = 0;
  double nn_exact = 0;  // N in N as printed, 1000 × N in kN carried in double
};

// N/(0.9φ) as printed: of more than eight digits under a large force, as its formula gives
// it of the φ taken (N × 1000 in single precision printed 998700744704. for 998700736000):
// a φ of the table (0.98) as printed, one between its rows (0.9575, printed 0.958) as held.
double demand_printed(double nn_exact, float phi) { return nn_exact / (0.9 * shown(5, 3, phi)); }

// A's = (N/(0.9φ) − fc A)/f'y, and with 3 % < ρ < 5 % the bars taken out of the concrete.
// False when the section is too small (ρ above 5 %); `result` then holds the text.
bool rectangle_steel(const BccVars& v, const AxialDemand& q, int nbar, float& as, std::string& result) {
  const float fc = q.fc, fyp = q.fyp, phi = q.phi, nn = q.nn, nd = q.nd;
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float area = static_cast<float>(v.IB) * static_cast<float>(v.IH);
  as = (nd - fc * area) / fyp;
  // The force and the areas printed whole: of more than eight digits, as their numbers
  // give them.
  const double nd_exact = demand_printed(q.nn_exact, phi);
  const double concrete = shown(4, 1, fc) * v.IB * static_cast<double>(v.IH);
  const double as_exact = (nd_exact - concrete) / shown(5, 0, fyp);
  report << " N/(0.9φ)=" << widened_exact(11, 1, nd, nd_exact) << "N, As=" << widened_exact(12, 1, as, as_exact)
         << "mm^2;选配" << widened(2, nbar) << "根钢筋" << endl;
  book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA}{f"_y}=\frac{\frac{)" << widened_exact(12, 0, nn, q.nn_exact)
       << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, fc) << R"(\times)" << I(4, v.IB) << R"(\times)"
       << I(4, v.IH) << "}{" << widened(5, 0, fyp) << "}=" << widened_exact(12, 2, as, as_exact) << R"(\ mm^2$\\[9pt])"
       << endl;
  report << R"( A"s=[N/(0.9φ)-Fc×A]/F"y)" << endl;
  // Mended: the line read "N/0.9×φ", (N/0.9)×φ as written; the value takes N/(0.9φ).
  report << " =[" << widened_exact(12, 0, nn, q.nn_exact) << "/(0.9×" << widened(5, 3, phi) << ")-" << widened(4, 1, fc)
         << "×" << I(4, v.IB) << "×" << I(4, v.IH) << "]/" << widened(4, 0, fyp) << "=" << widened_exact(12, 2, as, as_exact)
         << "mm^2" << endl;
  const float rho1 = as / area;
  if (rho1 > 0.05f) {
    report << " 配筋率=" << widened(5, 2, 100.0f * rho1) << "%大于5%, 截面太小，请增大后再算" << endl;
    book << " 配筋率=" << widened(5, 2, 100.0f * rho1) << R"(\%$>$5\%, 截面太小，请增大后再算\\[9pt])" << endl;
    result = Line() << "配筋率=" << widened(5, 2, 100.0f * rho1) << "%大于5%, 截面太小，请增大后再算";
    return false;
  }
  if (rho1 > 0.03f) {
    report << " 配筋率=" << widened(5, 2, 100.0f * rho1) << "% 大于 3%, 截面积扣除钢筋面积再算" << endl;
    book << " 配筋率=" << widened(5, 2, 100.0f * rho1) << R"(\%$>$3\%, 截面积扣除钢筋面积再算\\[9pt])" << endl;
    as = (nd - fc * area) / (fyp - fc);
    const double as_net = (nd_exact - concrete) / (shown(5, 0, fyp) - shown(4, 1, fc));
    book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f"_y-f_c}=\frac{\frac{)" << widened_exact(9, 0, nn, q.nn_exact)
         << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, fc) << R"(\times)" << I(4, v.IB)
         << R"(\times)" << I(4, v.IH) << "}{" << widened(5, 0, fyp) << "-" << widened(4, 1, fc)
         << "}=" << widened_exact(7, 2, as, as_net) << R"(\ mm^2$\\[9pt])" << endl;
    report << " N/(0.9φ)=" << widened_exact(11, 1, nd, nd_exact) << "N, As=" << widened_exact(12, 1, as, as_net) << "mm^2"
           << endl;
  }
  return true;
}

// What the bars of a rectangle in compression must give: A's, carrying N by their own
// ratio (6.2.15, with A − A's past 3 %), and 0.2 % of A on each face (Table 8.5.1).
AxialBarsAsked rectangle_asked(const AxialDemand& q, float as, float area) {
  return {[q, as, area](int count, std::size_t i) {
            const float d0 = 2.0f * std::sqrt(as / (static_cast<float>(count) * 3.1416f));
            return d0 <= static_cast<float>(kRectangleDiameters[i]) &&
                   axial_holds(q.phi, q.fc, area, q.fyp, rectangle_bars_area(count, kRectangleDiameters[i]), q.nn);
          },
          0.002f * area, area};
}

// The bars for A's and what they give; `result` receives the result text. Where A's
// itself passes 5 % of the section (the bars taken out of the concrete above 3 % ask for
// more), the section is too small and no bars are chosen. Bars that miss their cover are
// said with what mends them, sought by `redo` (none in a design worked again).
// Mended (GB 50010 6.2.15, its note): the bars were chosen for A's found with the gross
// area while it stays within 3 %, and bars of the next size up that pass 3 % were kept
// without the check the note asks (650 x 650, C80, bars of 400, l0 26 m, N 5678.8:
// 12639.7 mm² asked, 26φ25 given, 3.02 %, which carry 5559.6 kN with A − A's). The bars
// chosen carry N by their own ratio, and where they pass 3 % the lines show it.
AxialBars rectangle_bars(const BccVars& v, const AxialDemand& q, float as, int nbar, std::string& result,
                         const AxialRedo* redo) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float area = static_cast<float>(v.IB) * static_cast<float>(v.IH);
  // Mended (GB 50010 9.3.1): the words "超过5%表明截面太小" followed the bars chosen, which
  // pass 5 % by their steps where A's is well within it; they follow A's now.
  if (const std::string most = asked_above_largest_ratio(100.0f * as / area); !most.empty()) {
    result = most;
    return {as, nbar, std::nullopt};
  }
  const AxialBarsAsked asked = rectangle_asked(q, as, area);
  const AxialBarList list{kRectangleDiameters, kRectangleAreas, rectangle_bars_area};
  const std::optional<AxialPlacement> p = placed_bars(v, "纵向钢筋", list, asked, nbar);
  if (!p) {
    too_many_bars(most_bars(false, nbar), result);
    return {as, nbar, std::nullopt};
  }
  // Mended (GB 50010 Table 8.5.1, 8.2.1-1): bars that miss the cover because a face of few
  // bars must hold 0.2 % of b h were said to need a larger section, which asks more of that
  // face still (3000 x 300, C30, bars of 400, l0 3200, N 14100: 34φ28, three a face of 300;
  // 3300 x 330 took 38φ32): the remedy names the size that mends (需h≥305mm).
  const SectionRemedy remedy =
      redo != nullptr ? section_remedy(v.IB, v.IH, *p, list, asked, "纵向钢筋", *redo) : SectionRemedy{};
  const int d = p->d;
  const float provided = p->area;
  const float rho = 100.0f * provided / area;
  book << "配" << widened(2, p->count) << "根" << I(2, d) << "mm直径钢筋,$A_s=" << widened(7, 1, provided) << R"(mm^2$\\[9pt])"
       << endl;
  // Mended: the one-side ratio took a share of the bars by their count alone (sixteen
  // bars four to a side, where 700 x 700 lays five); it is that of the face with fewer
  // bars as placed.
  const float rho_side = rho * static_cast<float>(p->side_bars()) / static_cast<float>(p->count);
  book << R"(截面总配筋率$\rho=)" << widened(5, 2, rho) << R"(\%$,\ 单边配筋率$\rho_s=)" << widened(5, 2, rho_side)
       << R"(\%$\\[9pt])" << endl;
  report << widened(2, p->count) << "φ" << I(2, d) << R"(钢筋,A"s=)" << widened(7, 1, provided) << " mm^2, ρ=" << widened(5, 2, rho)
         << "%,单侧配筋率ρs=" << widened(5, 2, rho_side) << "%" << endl;
  if (provided / area > kNetAreaRatio) net_area_lines(q.phi, q.fc, area, q.fyp, provided, q.nn);
  result = bars_as_placed(*p, rho, true,
                          Line() << widened(2, p->count) << "根" << I(2, d) << R"(mm直径钢筋,A"s=)" << widened(7, 1, provided)
                                 << "mm^2,ρ=" << widened(5, 2, rho) << "%",
                          Line() << widened(2, p->count) << "根" << I(2, d) << "mm直径钢筋,ρ=" << widened(5, 2, rho) << "%", 2,
                          remedy);
  return {provided, p->count, *p};
}

// ------------------------------------------------------------------ circle in compression

// The listed bars of the circular design in compression, and their areas.
constexpr int kCircleDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
constexpr float kCircleAreas[] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f, 490.9f, 615.8f, 804.3f, 1017.9f, 1256.1f};

// The bars on the circle of diameter D for the area A's; the lines of the ratio. Nothing
// where no bars can be chosen; `result` then holds the text.
// Mended (GB 50010 9.3.1-1, 8.2.1-1, 9.3.1): the bar for A's over the first count was
// taken up to 40 mm, two bars more only beyond it, whatever its cover at the 40 mm to the
// centres, the clear spacing round the circle and the ratio; the count now rises as the
// rectangle's does, to the placement with the fewest faults, then the fewest bars.
// The bars carry N by their own ratio, checked with the net area where they pass 3 %.
std::optional<AxialPlacement> circle_bars(const BccVars& v, const AxialDemand& q, float area, float uc, float as,
                                          std::string& result) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int n0 = circular_column_bars(v.IH);
  report << " 试配的纵筋根数 NBAR=" << widened(2, n0) << endl;
  const AxialBarsAsked asked{[&](int count, std::size_t i) {
                               return as / static_cast<float>(count) <= kCircleAreas[i] &&
                                      axial_holds(q.phi, q.fc, area, q.fyp, static_cast<float>(count) * kCircleAreas[i], q.nn);
                             },
                             0.0f, area};
  const std::optional<AxialPlacement> p =
      std::isfinite(as) && as >= 0.0f
          ? circle_placement(v.IH, n0, {kCircleDiameters, kCircleAreas, nullptr}, asked, most_bars(true, n0))
          : std::nullopt;
  if (!p) {
    // Mended: the line stood in the book and the result alone.
    report << " 钢筋无法选配，请加大截面再算" << endl;
    book << R"(钢筋无法选配，请加大截面再算\\[9pt])" << endl;
    result = "钢筋无法选配，请加大截面再算";
    return p;
  }
  const int n = p->count, d = p->d;
  const float provided = p->area;
  const float rho = 100.0f * provided / area;
  book << "配" << widened(2, n) << "根" << I(2, d) << "mm直径钢筋,$A_s=" << widened(7, 1, provided) << R"(mm^2,\ \rho=)"
       << widened(5, 2, rho) << R"(\%$\\[9pt])" << endl;
  report << widened(2, n) << "φ" << I(2, d) << "钢筋,As=" << widened(7, 1, provided) << "mm^2, ρ=" << widened(5, 2, rho) << "%"
         << endl;
  if (provided / area > kNetAreaRatio) net_area_lines(q.phi, q.fc, area, q.fyp, provided, q.nn);
  result = bars_as_placed(*p, rho, true,
                          Line() << widened(2, n) << "根" << I(2, d) << R"(mm直径钢筋,A"s=)" << widened(7, 1, provided)
                                 << "mm^2,ρ=" << widened(5, 2, rho) << "%",
                          Line() << widened(2, n) << "根" << I(2, d) << "mm直径钢筋,ρ=" << widened(5, 2, rho) << "%", 1);
  report << " CRN=" << widened(8, 1, v.ZL) << " bars" << widened(2, n) << "D" << I(2, d) << R"( A"s=)"
         << widened(7, 1, provided) << "mm^2,Rs=" << widened(4, 2, rho) << "%" << endl;
  report << " 轴压比Uc=" << widened(6, 3, uc) << endl;
  return p;
}

void circle_input_lines(const BccVars& v, float fc, float fyp, float area) {
  Unit& book = calc_book();
  brief_report() << " CC=" << widened(5, 1, static_cast<float>(v.ICC)) << " Fc=" << widened(5, 1, fc)
                 << " 两方向上下支撑点间距离=" << widened(9, 0, static_cast<float>(v.LH0)) << " mm" << endl;
  TEXHEADR(201, "zoq0201.pdf", "受轴压(拉)圆柱设计");
  TEXZDCFIG(0, v.IH, 0, v.IH, 0);
  book << R"(\indent\heiti【输入信息】\songti\\[9pt])" << endl;
  book << "$D=" << I(5, v.IH) << R"(mm,\ l_0=)" << I(7, v.LH0) << R"(mm$,\ 混凝土C)" << I(2, v.ICC) << R"(,\ 钢筋)"
       << I(3, v.ISS) << R"(MPa,\ $N=)" << widened(12, 2, v.ZL) << R"(kN$\\[9pt])" << endl;
  // Mended: the line named fy 435 and 520 for grades 500 and 600 while the design takes
  // f'y 400 and 420 (GB 50010 4.2.3); it now names the strength used.
  if (v.ISS > 235) {
    brief_report() << " DC=" << widened(7, 0, static_cast<float>(v.IH)) << " mm,Fy= " << I(3, static_cast<int>(fyp))
                   << " N/mm^2, 截面积=" << widened(10, 0, area) << " mm^2" << endl;
  }
}

// ------------------------------------------------------------------ tie

// The inputs of the design in tension in both files; returns the area of the section.
float tie_input_lines(const BccVars& v, float fy) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const bool circle = v.IB <= 10;
  const float d = static_cast<float>(v.IH);
  float area = 0.0f;
  if (circle) {
    area = d * 0.7854f * d;
    report << " D=" << widened(7, 0, d) << " mm; Ac=" << widened(9, 0, area) << " mm^2; Lo=" << I(7, v.LH0) << "mm"
           << endl;
  } else {
    area = static_cast<float>(v.IB) * d;
    report << " B,H=" << widened(7, 0, static_cast<float>(v.IB)) << "," << widened(7, 0, d)
           << "mm; Ac=" << widened(9, 0, area) << "mm^2; Lo=" << I(7, v.LH0) << "mm" << endl;
  }
  report << " Fy=" << widened(4, 0, fy) << "MPa" << endl;
  input_lines(v, "受轴拉柱设计", circle);
  book << R"(按照《混凝土结构设计规范》式(6.2.22)\\[9pt])" << endl;
  return area;
}

// What the bars of a tie must give: N/fy in all (`as`, by the count and the listed bar),
// and on each side (a face of a rectangle, half a circle) max(0.2 %, 45 ft/fy) of the
// section (GB 50010 Table 8.5.1, 轴心受拉构件一侧的受拉钢筋).
AxialBarsAsked tie_asked(const BccVars& v, float as, float fy, float area) {
  const float ft = GETFT(static_cast<float>(v.ICC));
  return {[as](int count, std::size_t i) { return kTieAreas[i] > as / static_cast<float>(count); },
          std::max(0.002f, 0.45f * ft / fy) * area, area};
}

// ------------------------------------------------------------------ the lines both designs share

// fc A against N/(0.9φ): true when the concrete alone carries the force.
bool concrete_suffices(float fc_area, float nn, double nn_exact, float phi, float nd) {
  if (fc_area < nd) return false;
  calc_book() << R"($f_cA\geq \frac{N}{0.9\varphi}=\frac{)" << widened_exact(12, 0, nn, nn_exact) << R"(}{0.9\times)"
              << widened(5, 3, phi) << "}=" << widened_exact(12, 2, nd, demand_printed(nn_exact, phi)) << R"(\ N$\\[9pt])"
              << endl;
  brief_report() << " 按构造要求配置纵向钢筋。" << endl;
  calc_book() << R"( 按构造要求配置纵向钢筋。\\[9pt])" << endl;
  return true;
}

const char* const kNoSteelNeeded = "Fc×A≥N/(0.9φ),按构造要求配置纵向钢筋。";

// What steps 5 to 13 of the rectangle in compression find: the force and strengths, A's
// (the least ratio taken), the count of the first arrangement, and whether bars are wanted
// (not where the concrete alone carries N without a least ratio, nor where the section is
// too small).
struct CompressionNeed {
  AxialDemand q;
  float as = 0.0f;
  int nbar = 0;
  bool wanted = false;
};

// Steps 5 to 13 of the rectangle in compression, after its inputs: the section, φ, A's and
// the least ratio; `result` receives the result text.
CompressionNeed compression_need(const RecordStore& bank, const BccVars& v, std::string& result) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const int b = v.IB;
  const int h = v.IH;
  const int nbar = KFDND1(bank, column_key(b, h));
  const float fc = GETFC(static_cast<float>(v.ICC));
  const float fyp = axial_fyp(v.ISS);
  const float pjlmin = least_ratio(v.PJLMIN, v.ISS, v.ICC);
  const float area = static_cast<float>(b) * static_cast<float>(h);
  report << " B,H=" << widened(7, 0, static_cast<float>(b)) << "," << widened(7, 0, static_cast<float>(h))
         << " mm; Ac=" << widened(9, 0, area) << " mm^2; N=" << widened(11, 2, v.ZL) << "kN" << endl;
  const int side = std::min(b, h);
  const float lambda = static_cast<float>(v.LH0) / static_cast<float>(side);
  const float phi = GETRPHI(1, 1, lambda);
  book << R"(长细比$l_0/b=)" << I(7, v.LH0) << "/" << I(4, side) << "=" << widened(6, 1, lambda) << R"(,\ \varphi=)"
       << widened(5, 3, phi) << R"($\\[9pt])" << endl;
  report << " Lo/b=" << widened(7, 2, lambda) << "; φ=" << widened(7, 4, phi) << endl;
  const float fc_area = fc * area;
  // fc A of a large section, of more than eight digits: as its numbers give it.
  const double fc_area_exact = shown(4, 1, fc) * b * static_cast<double>(h);
  report << " Ac=" << widened(9, 0, area) << "mm^2,Fc×Ac=" << widened_exact(11, 1, fc_area, fc_area_exact) << "N" << endl;
  book << "$f_cA=" << widened(4, 1, fc) << R"(\times)" << I(4, b) << R"(\times)" << I(4, h) << "="
       << widened_exact(12, 2, fc_area, fc_area_exact) << R"(\ N$\\[9pt])" << endl;
  const float nn = 1000.0f * v.ZL;
  const double nn_exact = 1000.0 * static_cast<double>(v.ZL);
  const float nd = nn / (0.9f * phi);

  result = kNoSteelNeeded;
  CompressionNeed d{{fc, fyp, phi, nn, nd, nn_exact}, 0.0f, nbar, false};
  const bool no_steel = concrete_suffices(fc_area, nn, nn_exact, phi, nd);
  // Mended: where the concrete alone carries the force, the minimum ratio of the dialog
  // used to be ignored and no bars chosen; a minimum above 0 now gives its bars.
  d.wanted = no_steel ? pjlmin > 0.0f : rectangle_steel(v, d.q, nbar, d.as, result);
  if (d.wanted) raise_to_minimum(d.as, pjlmin, v.PJLMIN, area);
  return d;
}

// Steps 5 to 15 of the rectangle in compression, after its inputs: the section, φ, A's
// and the bars; `result` receives the result text. A design worked again at other sizes
// has no `redo` (its lines are written nowhere, and it seeks no remedy).
AxialBars compression_design(const RecordStore& bank, const BccVars& v, std::string& result, const AxialRedo* redo) {
  const CompressionNeed d = compression_need(bank, v, result);
  if (!d.wanted) return {d.as, d.nbar, std::nullopt};
  return rectangle_bars(v, d.q, d.as, d.nbar, result, redo);
}

// The design's values at another size of the rectangle, as a larger section is worked
// again.
BccVars at_size(const BccVars& v, int b, int h) {
  BccVars w = v;
  w.IB = b;
  w.IH = h;
  return w;
}

}  // namespace

// ------------------------------------------------------------------ CENTCPJ

AxialBars CENTCPJ(const RecordStore& bank, const BccVars& v) {
  const float fc = GETFC(static_cast<float>(v.ICC));
  const float fyp = axial_fyp(v.ISS);
  brief_report() << " C" << I(2, v.ICC) << "; Fc=" << widened(5, 1, fc) << R"(MPa; F"y=)" << widened(5, 1, fyp)
                 << "MPa; Lo=" << I(6, v.LH0) << "mm" << endl;
  input_lines(v, "受轴压柱设计", false);
  const AxialRedo redo{[&](int b, int h) {
                         const LinesKept kept;
                         std::string result;
                         return compression_design(bank, at_size(v, b, h), result, nullptr).placed;
                       },
                       [&](int b, int h) -> std::optional<AxialBarsAsked> {
                         const LinesKept kept;
                         std::string result;
                         const CompressionNeed d = compression_need(bank, at_size(v, b, h), result);
                         const float area = static_cast<float>(b) * static_cast<float>(h);
                         if (!d.wanted || !(100.0f * d.as / area <= 5.0f)) return std::nullopt;
                         return rectangle_asked(d.q, d.as, area);
                       }};
  std::string result;
  const AxialBars bars = compression_design(bank, v, result, &redo);
  put_result(dlg::kResult, result, 2);
  finish_files();
  return bars;
}

// ------------------------------------------------------------------ CCENTPJ

std::optional<AxialPlacement> CCENTPJ(const BccVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  const float d = static_cast<float>(v.IH);
  const float fc = GETFC(static_cast<float>(v.ICC));
  const float area = d * 3.1415925f * d * 0.25f;
  const float fyp = axial_fyp(v.ISS);
  circle_input_lines(v, fc, fyp, area);
  const float pjlmin = least_ratio(v.PJLMIN, v.ISS, v.ICC);

  const float as_min = area * pjlmin / 100.0f;
  const float nn = 1000.0f * v.ZL;
  const double nn_exact = 1000.0 * static_cast<double>(v.ZL);
  const float fc_area = fc * area;
  // fc A of a large circle, of more than eight digits: as its numbers give it.
  const double fc_area_exact = shown(4, 1, fc) * static_cast<double>(area);
  const float uc = nn / fc_area;
  const float x = static_cast<float>(v.LH0) / d;
  const float phi = GETPHIC(x);
  report << " 长细比lo/d=" << widened(7, 2, x) << " 稳定系数φ=" << widened(6, 3, phi) << endl;
  book << "$f_cA=" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, area) << "="
       << widened_exact(12, 2, fc_area, fc_area_exact) << R"(\ N$\\[9pt])" << endl;
  const float nd = nn / (0.9f * phi);
  const double nd_exact = demand_printed(nn_exact, phi);

  std::string result;
  const bool no_steel = concrete_suffices(fc_area, nn, nn_exact, phi, nd);
  float as = 0.0f;
  if (no_steel) {
    result = kNoSteelNeeded;
  } else {
    as = (nd - fc_area) / fyp;
    const double as_exact = (nd_exact - fc_area_exact) / shown(5, 0, fyp);
    book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA}{f"_y}=\frac{\frac{)" << widened_exact(12, 0, nn, nn_exact)
         << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, area)
         << "}{" << widened(5, 0, fyp) << "}=" << widened_exact(12, 2, as, as_exact) << R"(\ mm^2$\\[9pt])" << endl;
    report << R"( 计算出的A"s=[N/(0.9φ)-Fc×A]/F"y=)" << endl;
    report << " =[" << widened_exact(9, 0, nn, nn_exact) << "/(0.9×" << widened(5, 3, phi) << ")-" << widened(4, 1, fc)
           << "×" << widened(9, 0, area) << "]/" << widened(5, 0, fyp) << "=" << widened_exact(8, 1, as, as_exact) << "mm^2"
           << endl;
    const float rho1 = as / area;
    if (rho1 > 0.05f) {
      report << " 配筋率=" << widened(5, 2, 100.0f * rho1) << "% 大于 5%, 截面太小，请增大后再算" << endl;
      book << R"(配筋率$\rho=)" << widened(5, 2, 100.0f * rho1) << R"(\%>5\%$, 截面太小，请增大后再算\\[9pt])" << endl;
      put_result(dlg::kResult,
                 Line() << "配筋率=" << widened(5, 2, 100.0f * rho1) << "% 大于 5%, 截面太小，请增大后再算", 0);
      finish_files();
      put_result(dlg::kResult, "截面尺寸偏小，承载力不够 !", 0);
      return std::nullopt;
    }
    if (rho1 > 0.03f) {
      book << " 配筋率=" << widened(5, 2, 100.0f * rho1) << R"(\%$>$3\%, 截面积扣除钢筋面积再算\\[9pt])" << endl;
      report << " 配筋率=" << widened(5, 2, 100.0f * rho1) << "% 大于 3%, 截面积扣除钢筋面积再算" << endl;
      as = (nd - fc_area) / (fyp - fc);
      const double as_net = (nd_exact - fc_area_exact) / (shown(5, 0, fyp) - shown(4, 1, fc));
      book << R"($A"_s=\frac{\frac{N}{0.9\varphi}-f_cA_c}{f"_y-f_c}=\frac{\frac{)" << widened_exact(9, 0, nn, nn_exact)
           << R"(}{0.9\times)" << widened(5, 3, phi) << "}-" << widened(4, 1, fc) << R"(\times)" << widened(9, 0, area)
           << "}{" << widened(5, 0, fyp) << "-" << widened(4, 1, fc) << "}=" << widened_exact(7, 2, as, as_net)
           << R"(\ mm^2$\\[9pt])" << endl;
      report << " N/(0.9φ)=" << widened_exact(11, 1, nn, nn_exact) << "/(0.9×" << widened(5, 3, phi) << ")="
             << widened_exact(11, 1, nd, nd_exact) << "N, As=" << widened_exact(8, 1, as, as_net) << endl;
    }
  }
  // Mended: as in the rectangular design, a minimum ratio above 0 gives its bars also
  // where the concrete alone carries the force (and Table 8.5.1 always asks for one).
  std::optional<AxialPlacement> placed;
  if (!no_steel || pjlmin > 0.0f) {
    if (as < as_min) {
      least_ratio_line(pjlmin, v.PJLMIN);
      report << " 由最小配筋率确定ASmin=" << widened(6, 1, as_min) << endl;
      as = as_min;
      book << R"(按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积$\rho_{min}A_c=)" << widened(11, 1, as)
           << R"(mm^2$\\[9pt])" << endl;
      report << " 按最小配筋率、最小钢筋直径、最大钢筋间距确定钢筋截面积，PJLMIN*AC=" << widened(11, 1, as) << "mm^2"
             << endl;
    }
    // Mended: as in the rectangular design, the section is too small where A's itself
    // passes 5 %, not where the bars chosen for it do.
    if (const std::string most = asked_above_largest_ratio(100.0f * as / area); !most.empty()) {
      put_result(dlg::kResult, most, 0);
      finish_files();
      return std::nullopt;
    }
    placed = circle_bars(v, {fc, fyp, phi, nn, nd, nn_exact}, area, uc, as, result);
    if (!placed) {
      put_result(dlg::kResult, result, 0);
      finish_files();
      return placed;
    }
  }
  put_result(dlg::kResult, result, 1);
  finish_files();
  return placed;
}

// ------------------------------------------------------------------ CENTPJ

std::optional<AxialPlacement> CENTPJ(const RecordStore& bank, const BccVars& v) {
  Unit& report = brief_report();
  Unit& book = calc_book();
  // Mended: b of 1 to 10 mm is the circle here too, as in compression; it was taken for
  // a rectangle that narrow.
  const bool circle = v.IB <= 10;
  const float fy = axial_fy(v.ISS);
  const float area = tie_input_lines(v, fy);
  // Mended: a tie of more than 20 m perimeter takes 100 bars or more, which an I2 showed
  // as asterisks; the counts print in the narrowest field that holds them.
  int nbar = 6;
  if (!circle) {
    nbar = KFDND1(bank, column_key(v.IB, v.IH));
  } else if (v.IH > 400) {
    nbar = static_cast<int>(static_cast<float>(v.IH) * 3.1416f / 200.0f + 1.0f);
  }
  if (circle) nbar = at_least_eight_bars(nbar);
  const float n_abs = 1000.0f * std::fabs(v.ZL);
  const float as = n_abs / fy;
  const float as1 = as / static_cast<float>(nbar);
  // N and As of a large tension, of more than eight digits: as their numbers give them.
  const double n_exact = 1000.0 * std::fabs(static_cast<double>(v.ZL));
  const Field n_shown = widened_exact(11, 2, n_abs, n_exact);
  const Field as_shown = widened_exact(12, 2, as, n_exact / shown(4, 0, fy));
  book << R"($A_s=\frac{N}{f_y}=\frac{)" << n_shown << "}{" << widened(4, 0, fy) << "}=" << as_shown
       << R"(\ mm^2$\\[9pt])" << endl;
  report << " 按照《混凝土结构设计规范》式(6.2.22)" << endl;
  report << " As=N/fy=" << n_shown << "/" << widened(4, 0, fy) << "=" << as_shown << "mm^2" << endl;
  // Mended: the first count was worded as the bars chosen ("选配 8根钢筋") where the design
  // then raises it (twelve bars taken); it is the trial it is.
  report << " 先按" << widened(2, nbar) << "根钢筋试配，每根钢筋截面积至少为：" << widened(6, 1, as1) << " mm^2" << endl;

  // Mended (GB 50010 Table 8.5.1: 轴心受拉构件一侧的受拉钢筋 max(0.2 %, 45 ft/fy %) of the
  // section): the bars of a tie were chosen for N/fy alone and left a face short (400 x
  // 800, N −100: twelve bars of 12 mm, three on a face of 400, 339.3 mm² for 640); a
  // circle's bars had no least at all, where half of them stand on one side.
  // Mended: where no bar of the table was large enough for the first count, the design
  // stopped and asked the user for more bars, which the section's size decides; the count
  // now rises as far as the bars' clear spacing allows (columns/axial_bars.h).
  const AxialBarsAsked asked = tie_asked(v, as, fy, area);
  const AxialBarList list{kTieDiameters, kTieAreas, nullptr};
  const std::optional<AxialPlacement> p = placed_bars(v, "受拉钢筋", list, asked, nbar);
  if (!p) {
    std::string result;
    too_many_bars(most_bars(circle, nbar), result);
    put_result(dlg::kResult, result, 0);
    finish_files();
    return p;
  }
  const float rho = 100.0f * p->area / area;
  report << " N=" << widened(8, 2, v.ZL) << "kN; As=" << widened(8, 1, as) << "mm^2;选配" << widened(2, p->count) << "根直径"
         << I(2, p->d) << "mm的钢筋" << endl;
  book << "可选配" << widened(2, p->count) << "根直径" << I(2, p->d) << R"(mm的钢筋,\ 实配钢筋面积$A_s=)"
       << widened(9, 1, p->area) << R"(mm^2$\\[9pt])" << endl;
  report << " 实配As=" << widened(7, 1, p->area) << " mm^2,ρ=" << widened(5, 2, rho) << " %" << endl;
  book << R"(实配$\rho=)" << widened(5, 2, rho) << R"(\%$\\[9pt])" << endl;
  const float asked_rho = 100.0f * as / area;
  // The tie worked again at other sizes of a rectangle (at_size): N/fy is the same, the
  // least of a side and the first count are the section's.
  const AxialRedo redo{[&](int b, int h) {
                         const LinesKept kept;
                         const float section = static_cast<float>(b) * static_cast<float>(h);
                         return placed_bars(at_size(v, b, h), "受拉钢筋", list, tie_asked(at_size(v, b, h), as, fy, section),
                                            KFDND1(bank, column_key(b, h)));
                       },
                       [&](int b, int h) -> std::optional<AxialBarsAsked> {
                         const float section = static_cast<float>(b) * static_cast<float>(h);
                         if (!(100.0f * as / section <= 5.0f)) return std::nullopt;
                         return tie_asked(at_size(v, b, h), as, fy, section);
                       }};
  const SectionRemedy remedy =
      circle || !(asked_rho <= 5.0f) ? SectionRemedy{} : section_remedy(v.IB, v.IH, *p, list, asked, "受拉钢筋", redo);
  const PlacementWords w = placement_lines(*p, remedy);
  // Mended (GB 50010 9.3.1): the bars of a tie above 5 % of the section were given without
  // a word (400 x 400, bars of 400, N −5000 kN: 13888.9 mm², 8.68 %); the design keeps them
  // and says so where N/fy itself passes 5 %, and says the ratio where the bars alone do.
  if (const std::string most = asked_above_largest_ratio(asked_rho); !most.empty()) {
    const std::string short_head = Line() << "所需配筋率ρ=" << widened(5, 2, asked_rho) << "%>5%,截面太小";
    put_result(dlg::kResult, result_with_words(most, short_head, w, "", 2), 2);
  } else {
    const std::string reminder = p->within_5 ? std::string() : largest_ratio_reminder(rho);
    put_result(dlg::kResult,
               result_with_words(Line() << "配" << widened(2, p->count) << "根直径" << I(2, p->d) << "mm的钢筋,实配As="
                                        << widened(7, 1, p->area) << " mm^2,ρ=" << widened(5, 2, rho) << " %",
                                 Line() << "配" << widened(2, p->count) << "根直径" << I(2, p->d) << "mm的钢筋,ρ="
                                        << widened(5, 2, rho) << " %",
                                 w, reminder, 0),
               0);
  }
  finish_files();
  return p;
}

// ------------------------------------------------------------------ registry row

void register_axial_columns(Registry& r) {
  r.add_dialog(dialog102());

  ModuleRow m;
  m.code = 201;
  m.report = "受轴压(拉)柱设计.OUT";
  m.pane_open = dlg102::kOpenHeight;
  m.pane_closed = dlg102::kClosedHeight;
  InputItem& item = m.item;
  item.dialog = 102;
  item.height = dlg102::kClosedHeight;
  item.lock = 2;
  item.edits = {{FieldEdit::Hide, dlg102::kRatioOut, ""}};
  item.fill = fill_hook<BccVars>(201, BCCGPDLG);
  m.preview.pane_height = dlg102::kClosedHeight;
  m.preview.draw = [](Shell& s) {
    BccVars& v = s.fill_vars<BccVars>();
    WDialogGetInteger(dlg102::kB, v.IB);
    WDialogGetInteger(dlg102::kH, v.IH);
    BPUTFIG1(2, dialog102_bars(s.bank, v.IB, v.IH), v.IB, v.IH, 0);
  };
  Sequence& q = m.seq;
  q.button = dlg102::kCalculate;
  q.order = "O S R F E C P";
  q.read = read_hook<BccVars>(201, BCCGPDLG);
  q.figures = {[](Shell& s) {
    const BccVars& v = s.calc_vars<BccVars>();
    BPUTFIG1(2, 4, v.IB, v.IH, 0);
  }};
  q.calc = [](Shell& s) {
    BccVars& v = s.calc_vars<BccVars>();
    // Mended: the preview drew the count chosen by the standard layouts of the previews
    // (twelve bars on 400 x 400 five to a side and three across, at the 100 mm of the
    // edge rule), not the bars as the design placed them, and a circle kept the bars of
    // the read-back; it draws the bars the design placed.
    std::optional<AxialPlacement> placed;
    if (v.ZL > 0.001f && v.IB > 10) {
      const AxialBars bars = CENTCPJ(s.bank, v);
      v.NBAR = bars.count;
      placed = bars.placed;
      IGrSelect(3, dlg::kPreview);
      if (!placed) BPUTFIG1(2, v.NBAR, v.IB, v.IH, 0);
    } else if (v.ZL > 0.001f) {
      placed = CCENTPJ(v);
    } else if (v.ZL < -0.001f) {
      placed = CENTPJ(s.bank, v);
    } else {
      // A force that the read-back let through yet is next to nothing.
      const std::string line = Line() << "轴向力=" << widened(8, 5, v.ZL) << "kN,接近于0？";
      brief_report() << " " << line << endl;
      put_result(dlg::kResult, line, 0);
      brief_report().close();
      calc_book().close();
    }
    if (placed) {
      IGrSelect(3, dlg::kPreview);
      draw_axial_placement(v.IB, v.IH, *placed);
    }
  };
  q.report_field = dlg102::kReport;
  r.add(m);
}

}  // namespace zoq

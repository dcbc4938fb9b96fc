#include "book/figcircle.h"

#include "book/fig_support.h"
#include "text/fortran.h"

namespace zoq::test::figcircle_test {
namespace {

using ColumnPreview = PreviewTest;

struct Line {
  double x1, y1, x2, y2;
};

struct CircleCase {
  const char* name;
  int d, code;
  double r, hoop;
  std::vector<Line> ties;
  Pt number;
  std::vector<Pt> bars;
};

TEST_F(ColumnPreview, CircularSectionWithHoopTiesAndBars) {
  const std::vector<Pt> bars500 = {{500, 300},       {500, 716.67},    {297.93, 633.33},
                                   {297.93, 383.33}, {702.07, 633.33}, {702.07, 383.33}};
  const std::vector<Line> diagonals500 = {{299.68, 299.68, 700.32, 700.32}, {299.68, 700.32, 700.32, 299.68}};
  const CircleCase cases[] = {
      {"D500 code 3: two diagonal ties", 500, 3, 333.33, 283.33, diagonals500, {666.67, 70}, bars500},
      {"D500 code 4: a square tie, bottom, top, left and right",
       500,
       4,
       333.33,
       283.33,
       {{310.17, 310.17, 689.83, 310.17},
        {310.17, 689.83, 689.83, 689.83},
        {310.17, 310.17, 310.17, 689.83},
        {689.83, 310.17, 689.83, 689.83}},
       {666.67, 70},
       bars500},
      {"D500 code 5: the diagonals and a rhombus whose left corner falls short of the hoop",
       500,
       5,
       333.33,
       283.33,
       {diagonals500[0],
        diagonals500[1],
        {231.58, 500, 500, 216.67},
        {231.58, 500, 500, 783.33},
        {500, 783.33, 783.33, 500},
        {500, 216.67, 783.33, 500}},
       {666.67, 70},
       bars500},
      {"D500 code 9 draws the code 5 ties",
       500,
       9,
       333.33,
       283.33,
       {diagonals500[0],
        diagonals500[1],
        {231.58, 500, 500, 216.67},
        {231.58, 500, 500, 783.33},
        {500, 783.33, 783.33, 500},
        {500, 216.67, 783.33, 500}},
       {666.67, 70},
       bars500},
      {"D300 code 2: no ties, drawn at one unit per mm",
       300,
       2,
       300,
       255,
       {},
       {650, 70},
       {{500, 320}, {500, 695}, {318.14, 620}, {318.14, 395}, {681.86, 620}, {681.86, 395}}},
      {"D401 is scaled by 400/501", 401, 0, 320.16, 272.14, {}, {660.08, 70}, {}},
      {"D0: nothing has a size, the bars meet at the centre",
       0,
       3,
       0,
       0,
       {{500, 500, 500, 500}, {500, 500, 500, 500}},
       {500, 70},
       {{500, 500}, {500, 500}, {500, 500}, {500, 500}, {500, 500}, {500, 500}}},
  };
  for (const CircleCase& c : cases) {
    CIRCLEV(c.d, c.code, 0);
    const auto circles = of_kind(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 8u) << c.name;
    expect_op(circles[0], DrawKind::Circle, {500, 500, c.r}, std::string(c.name) + ", concrete circle");
    EXPECT_EQ(circles[0].gs.colour, 48);
    EXPECT_EQ(circles[0].gs.fill_style, 0) << "outline only";
    expect_op(circles[1], DrawKind::Circle, {500, 500, c.hoop}, std::string(c.name) + ", hoop");
    EXPECT_EQ(circles[1].gs.colour, 160);

    const auto lines = of_kind(DrawKind::Line);
    ASSERT_EQ(lines.size(), c.ties.size()) << c.name;
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& w = c.ties[i];
      expect_op(lines[i], DrawKind::Line, {w.x1, w.y1, w.x2, w.y2}, std::string(c.name) + ", tie " + std::to_string(i + 1));
      EXPECT_EQ(lines[i].gs.colour, 160);
    }

    const auto texts = of_kind(DrawKind::IntegerText);
    ASSERT_EQ(texts.size(), 1u);
    expect_op(texts[0], DrawKind::IntegerText, {c.number.x, c.number.y, static_cast<double>(c.d)},
              std::string(c.name) + ", diameter");
    EXPECT_EQ(texts[0].text, format_i(5, c.d));
    EXPECT_EQ(texts[0].gs.colour, 32);

    if (!c.bars.empty()) {
      // Listed in the order drawn: bottom, top, then left and right pairs.
      std::vector<Pt> got = dots(15.0);
      ASSERT_EQ(got.size(), 6u) << c.name;
      for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(got[i].x, c.bars[i].x, kTol) << c.name << ", bar " << i + 1;
        EXPECT_NEAR(got[i].y, c.bars[i].y, kTol) << c.name << ", bar " << i + 1;
      }
    }
    EXPECT_EQ(circles[7].gs.colour, 32);
    EXPECT_EQ(circles[7].gs.fill_style, 3) << "bars are filled dots";
    EXPECT_TRUE(of_kind(DrawKind::Rectangle).empty());
    EXPECT_TRUE(of_kind(DrawKind::Arrow).empty());

    const GraphicsState left = state_left();
    EXPECT_EQ(left.colour, 48);
    EXPECT_EQ(left.fill_style, 1);
    EXPECT_EQ(left.fill_density, 2);
    EXPECT_EQ(left.fill_angle, 1);
  }
}

struct ColumnCase {
  const char* name;
  int type, count, b, h;
  std::vector<Pt> bars;
};

TEST_F(ColumnPreview, ColumnBarsOnTheBottomAndTopFacesOnly) {
  const ColumnCase cases[] = {
      {"count 8, B300 H600: one further bar on each face, six in all",
       1,
       8,
       300,
       600,
       {{390, 240}, {390, 760}, {610, 240}, {610, 760}, {500, 240}, {500, 760}}},
      {"count 16, B400 H600: six further bars on bottom and top, none on the sides",
       1,
       16,
       400,
       600,
       {{340, 240},   {340, 760},   {660, 240},   {660, 760},   {384.8, 240}, {384.8, 760},
        {432.8, 240}, {432.8, 760}, {477.6, 240}, {477.6, 760}, {522.4, 240}, {522.4, 760},
        {567.2, 240}, {567.2, 760}, {615.2, 240}, {615.2, 760}}},
      {"count 12, B400 H600: no row, the corner bars only",
       1,
       12,
       400,
       600,
       {{340, 240}, {340, 760}, {660, 240}, {660, 760}}},
      {"count 12, B401 H600: two further bars on bottom and top",
       1,
       12,
       401,
       600,
       {{339.5, 240},
        {339.5, 760},
        {660.5, 240},
        {660.5, 760},
        {445.43, 240},
        {445.43, 760},
        {554.57, 240},
        {554.57, 760}}},
      {"count 2, B300 H500: all four corner bars",
       1,
       2,
       300,
       500,
       {{390, 290}, {390, 710}, {610, 290}, {610, 710}}},
      {"count 10, B300 H200 lying flat: by the corner rule",
       1,
       10,
       300,
       200,
       {{390, 440}, {390, 560}, {610, 440}, {610, 560}, {462.6, 440}, {462.6, 560}, {537.4, 440}, {537.4, 560}}},
      {"count 10, B300 H600 upright: one at the middle",
       1,
       10,
       300,
       600,
       {{390, 240}, {390, 760}, {610, 240}, {610, 760}, {500, 240}, {500, 760}}},
      {"count 20, B500 H600: by the edge rule",
       1,
       20,
       500,
       600,
       {{290, 240}, {290, 760}, {710, 240}, {710, 760}, {415, 240}, {415, 760}, {585, 240}, {585, 760}}},
      {"count 4, B0 H600: the circular drawing, scaled by 400/700",
       1,
       4,
       0,
       600,
       {{500, 191.43}, {500, 808.57}, {262.47, 671.43}, {262.47, 328.57}, {737.53, 671.43}, {737.53, 328.57}}},
      {"count 0: the outline only", 1, 0, 300, 600, {}},
  };
  for (const ColumnCase& c : cases) {
    BPUTFIG(c.type, c.count, c.b, c.h);
    expect_same_points(dots(12.0), c.bars, c.name);
    EXPECT_TRUE(of_kind(DrawKind::Arrow).empty()) << c.name;
    const GraphicsState left = state_left();
    EXPECT_EQ(left.colour, 48) << c.name;
    EXPECT_EQ(left.fill_style, 1) << c.name;
  }
}

TEST_F(ColumnPreview, ColumnOutlineAndNumbers) {
  BPUTFIG(1, 8, 300, 600);
  const DisplayList& l = drawn();
  ASSERT_EQ(l.size(), 9u);
  expect_op(l[0], DrawKind::Rectangle, {350, 200, 650, 800}, "outline");
  EXPECT_EQ(l[0].gs.colour, 48);
  EXPECT_EQ(l[0].gs.fill_style, 1);
  expect_op(l[1], DrawKind::IntegerText, {500, 70, 300}, "width");
  expect_op(l[2], DrawKind::IntegerText, {920, 500, 600}, "depth");
  EXPECT_DOUBLE_EQ(l[2].gs.text_angle, 90.0);
  EXPECT_EQ(l[3].gs.fill_style, 3);
  EXPECT_EQ(l[3].gs.colour, 32);

  // No box: type 7 draws one hatched rectangle.
  BPUTFIG(7, 4, 500, 800);
  ASSERT_EQ(of_kind(DrawKind::Rectangle).size(), 1u);
  EXPECT_EQ(of_kind(DrawKind::Rectangle)[0].gs.fill_style, 1);

  BPUTFIG(1, 0, 300, 600);
  EXPECT_EQ(drawn().size(), 1u) << "count 0: no numbers and no bars";

  BPUTFIG(1, 4, 0, 600);
  EXPECT_TRUE(of_kind(DrawKind::Rectangle).empty());
  expect_op(drawn()[0], DrawKind::Circle, {500, 500, 342.86}, "circular outline");
  EXPECT_EQ(drawn()[1].text, "  600");
}

}  // namespace
}  // namespace zoq::test::figcircle_test

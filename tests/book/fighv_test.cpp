#include "book/fighv.h"

#include <climits>

#include "book/fig_support.h"

namespace zoq::test::fighv_test {
namespace {

using FiberPreview = PreviewTest;

// The 400 x 600 section at 1000/700 units per mm: corner bars at these lines.
constexpr double kX0 = 271.43, kX1 = 728.57, kY0 = 128.57, kY1 = 871.43;

struct PairCase {
  const char* name;
  int nh, nv;
  std::vector<double> xs;  // inner bars on the bottom and top faces
  std::vector<double> ys;  // inner bars on the left and right faces
};

TEST_F(FiberPreview, InnerBarsOfEachPairOnA400By600Section) {
  const std::vector<double> h_corner6 = {335.43, 404.0, 468.0, 532.0, 596.0, 664.57};
  const std::vector<double> v_corner7 = {221.43, 314.29, 407.14, 500.0, 592.86, 685.71, 778.57};
  const std::vector<double> v_edge3 = {285.71, 500.0, 714.29};
  const PairCase cases[] = {
      {"2 x 2: the corner bars", 2, 2, {}, {}},
      {"2 x 3: a midpoint bar on each vertical face", 2, 3, {}, {500}},
      {"2 x 4: vertical faces by the edge rule", 2, 4, {}, {354.29, 645.71}},
      {"3 x 4: vertical faces by the corner rule", 3, 4, {500}, {373.71, 626.29}},
      {"3 x 5: vertical faces by the edge rule", 3, 5, {500}, v_edge3},
      {"4 x 5: corner rule across, edge rule up", 4, 5, {422.29, 577.71}, v_edge3},
      {"4 x 7: corner rule both ways", 4, 7, {422.29, 577.71}, {254.86, 373.71, 500.0, 626.29, 745.14}},
      {"4 x 8: edge rule both ways", 4, 8, {402.86, 597.14}, {191.43, 320.0, 440.0, 560.0, 680.0, 808.57}},
      {"5 x 5: corner rule across, edge rule up", 5, 5, {385.71, 500.0, 614.29}, v_edge3},
      {"8 x 9: thirty bars", 8, 9, h_corner6, v_corner7},
      {"3 x 2, which the dialog rejects: midpoints across only", 3, 2, {500}, {}},
      {"5 x 9: no pair rule, the corner bars only", 5, 9, {}, {}},
      {"2 x 7: no pair rule, the corner bars only", 2, 7, {}, {}},
      {"9 x 5: no pair rule, the corner bars only", 9, 5, {}, {}},
  };
  for (const PairCase& c : cases) {
    FIGHV(2, c.nh, c.nv, 400, 600);
    std::vector<Pt> want = {{kX0, kY0}, {kX0, kY1}, {kX1, kY0}, {kX1, kY1}};
    for (double x : c.xs) {
      want.push_back({x, kY0});
      want.push_back({x, kY1});
    }
    for (double y : c.ys) {
      want.push_back({kX0, y});
      want.push_back({kX1, y});
    }
    expect_same_points(dots(12.0), want, c.name);
    // The corner bars come first.
    const std::vector<Pt> got = dots(12.0);
    ASSERT_GE(got.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, kTol) << c.name << ", corner bar " << i + 1;
      EXPECT_NEAR(got[i].y, want[i].y, kTol) << c.name << ", corner bar " << i + 1;
    }
  }
  FIGHV(2, 8, 9, 400, 600);
  EXPECT_EQ(dots(12.0).size(), 30u);
}

// A square section spans 100 to 900: the width 50 units under its edge and the depth
// 50 units right of it (35 their digits' reach, 15 clear of the line).
TEST_F(FiberPreview, SizesOfASquareSectionClearOfItsEdges) {
  FIGHV(2, 2, 2, 400, 400);
  const auto numbers = of_kind(DrawKind::IntegerText);
  ASSERT_EQ(numbers.size(), 2u);
  expect_op(numbers[0], DrawKind::IntegerText, {500, 50, 400}, "width");
  expect_op(numbers[1], DrawKind::IntegerText, {950, 500, 400}, "depth");
}

TEST_F(FiberPreview, SectionAndNumbersOf400By600) {
  FIGHV(2, 2, 2, 400, 600);
  const DisplayList& l = drawn();
  ASSERT_EQ(l.size(), 7u);
  expect_op(l[0], DrawKind::Rectangle, {214.29, 71.43, 785.71, 928.57}, "section");
  EXPECT_EQ(l[0].gs.colour, 48);
  EXPECT_EQ(l[0].gs.fill_style, 1);
  EXPECT_EQ(l[0].gs.fill_density, 2);
  EXPECT_EQ(l[0].gs.fill_angle, 1);
  EXPECT_EQ(l[0].gs.font_family, 102);
  EXPECT_EQ(l[0].gs.font_style, 1);
  EXPECT_DOUBLE_EQ(l[0].gs.char_width, 0.05);
  EXPECT_DOUBLE_EQ(l[0].gs.uy2, 1000.0);
  EXPECT_DOUBLE_EQ(l[0].gs.line_width, 2.0);
  // The section comes down to 71.43, too far for the width under it: it stands inside
  // over the bottom bars, 71.43 + 57.14 + 12 + 15 + 45.
  expect_op(l[1], DrawKind::IntegerText, {500, 200.57, 400}, "width");
  EXPECT_EQ(l[1].text, "  400");
  EXPECT_EQ(l[1].gs.colour, 32);
  expect_op(l[2], DrawKind::IntegerText, {920, 500, 600}, "depth");
  EXPECT_DOUBLE_EQ(l[2].gs.text_angle, 90.0);
  for (size_t i = 3; i < 7; ++i) {
    EXPECT_DOUBLE_EQ(l[i].v[2], 12.0);
    EXPECT_EQ(l[i].gs.fill_style, 3);
    EXPECT_EQ(l[i].gs.fill_angle, 2);
    EXPECT_EQ(l[i].gs.colour, 32);
  }
  const GraphicsState left = state_left();
  EXPECT_EQ(left.colour, 48);
  EXPECT_EQ(left.fill_style, 1);
  EXPECT_DOUBLE_EQ(left.text_angle, 0.0);

  // Scaled down whatever the size: a 500 mm square spans 833.33 units.
  FIGHV(2, 2, 2, 500, 500);
  expect_op(drawn()[0], DrawKind::Rectangle, {83.33, 83.33, 916.67, 916.67}, "500 x 500");
}

TEST_F(FiberPreview, CountsThatGiveFewOrNoBars) {
  FIGHV(2, 1, 1, 400, 600);
  ASSERT_EQ(drawn().size(), 1u) << "one bar a face: the section only, no numbers";
  EXPECT_EQ(drawn()[0].kind, DrawKind::Rectangle);

  FIGHV(2, 3, 0, 400, 600);
  expect_same_points(dots(12.0), {{kX0, kY0}, {kX1, kY0}}, "3 x 0: the two lower corner bars");
  EXPECT_EQ(of_kind(DrawKind::IntegerText).size(), 2u);
}

TEST_F(FiberPreview, SectionsWithoutADrawableWidthLeaveTheFieldCleared) {
  struct Case {
    const char* name;
    int b, h;
  };
  const Case cases[] = {
      {"B0", 0, 600},
      {"B blank", -999, 600},
      // max(B, H) + 100 = 0: the scale would divide by zero.
      {"B -100 with H blank", -100, -999},
      {"B and H -100", -100, -100},
  };
  for (const Case& c : cases) {
    FIGHV(2, 4, 4, 400, 600);
    ASSERT_FALSE(drawn().empty());
    EXPECT_FALSE(faults_in([&] { FIGHV(2, 4, 4, c.b, c.h); })) << c.name;
    EXPECT_TRUE(drawn().empty()) << c.name;
    const GraphicsState left = state_left();
    EXPECT_EQ(left.colour, 48) << c.name;
    EXPECT_EQ(left.fill_style, 1) << c.name;
  }
}

TEST_F(FiberPreview, TypedValuesGiveFiniteCoordinates) {
  const int sizes[] = {-999, -100, 0, 1, 400, INT_MAX, INT_MIN};
  const int counts[] = {-999, 0, 2, 9, INT_MAX, INT_MIN};
  for (int b : sizes) {
    for (int h : sizes) {
      for (int n : counts) {
        EXPECT_FALSE(faults_in([&] { FIGHV(2, n, n, b, h); })) << "B " << b << " H " << h << " counts " << n;
        for (const DrawOp& op : drawn()) {
          for (double v : op.v) ASSERT_TRUE(std::isfinite(v)) << "B " << b << " H " << h << " counts " << n;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zoq::test::fighv_test

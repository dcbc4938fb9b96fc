#include "book/figjoint.h"

#include <algorithm>
#include <climits>

#include "book/fig_support.h"

namespace zoq::test::figjoint_test {
namespace {

using JointPreviewTest = PreviewTest;

struct Want {
  DrawKind kind;
  std::vector<double> v;
  int colour;
  const char* text = "";
};

void expect_list(const DisplayList& got, const std::vector<Want>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    const std::string item = what + ", item " + std::to_string(i + 1);
    expect_op(got[i], want[i].kind, want[i].v, item);
    EXPECT_EQ(got[i].gs.colour, want[i].colour) << item;
    EXPECT_EQ(got[i].text, want[i].text) << item;
  }
}

constexpr DrawKind kRect = DrawKind::Rectangle;
constexpr DrawKind kLine = DrawKind::Line;
constexpr DrawKind kText = DrawKind::Text;
constexpr DrawKind kCircle = DrawKind::Circle;

// Column 400 x 500, beams 250 x 600 with their axis 50 mm off the column's: the plan
// and the elevation at 1000/1800 units per mm. The beam edges in the plan lie at y1
// and y2 (with the axis on the column's: 1330.56 and 1469.44).
std::vector<Want> worked_joint(double y1 = 1358.33, double y2 = 1497.22) {
  return {
      {kRect, {361.11, 1288.89, 638.89, 1511.11}, 110},  // column in the plan
      {kLine, {430.56, 1511.11, 430.56, 1611.11}, 110},  // transverse beam stubs
      {kLine, {569.44, 1511.11, 569.44, 1611.11}, 110},
      {kLine, {400.56, 1611.11, 599.44, 1611.11}, 110},
      {kLine, {430.56, 1288.89, 430.56, 1188.89}, 110},
      {kLine, {569.44, 1288.89, 569.44, 1188.89}, 110},
      {kLine, {400.56, 1188.89, 599.44, 1188.89}, 110},
      {kLine, {191.11, y1, 361.11, y1}, 110},  // left beam in the plan
      {kLine, {191.11, y2, 361.11, y2}, 110},
      {kLine, {191.11, y1 - 20, 191.11, y2 + 20}, 110},
      {kLine, {638.89, y1, 838.89, y1}, 110},  // right beam in the plan
      {kLine, {638.89, y2, 838.89, y2}, 110},
      {kLine, {838.89, y1 - 20, 838.89, y2 + 20}, 110},
      {kLine, {331.11, 750, 668.89, 750}, 110},  // column in the elevation
      {kLine, {361.11, 750, 361.11, 166.67}, 110},
      {kLine, {638.89, 750, 638.89, 166.67}, 110},
      {kLine, {341.11, 166.67, 658.89, 166.67}, 110},
      {kRect, {430.56, 620, 569.44, 286.67}, 110},  // transverse beam section, full width
      {kLine, {191.11, 620, 361.11, 620}, 110},     // left beam in the elevation
      {kLine, {191.11, 286.67, 361.11, 286.67}, 110},
      {kLine, {191.11, 650, 191.11, 256.67}, 110},
      {kLine, {638.89, 620, 838.89, 620}, 110},  // right beam in the elevation
      {kLine, {638.89, 286.67, 838.89, 286.67}, 110},
      {kLine, {838.89, 650, 838.89, 256.67}, 110},
      {kLine, {111.11, 1400, 888.89, 1400}, 32},        // column axis
      {kLine, {111.11, 1427.78, 888.89, 1427.78}, 192},  // beam axis
      {kText, {500, 1108.89}, 32, "Hc"},  // the names dark, not in the light grey of the beam axis
      // Beside the column's right edge (638.89) by its part above the beams (y2 to the
      // column's top, 1511.11), not on the column axis inside the right beam.
      {kText, {698.89, (y2 + 1511.11) / 2}, 32, "Bc"},
      {kText, {50, 453.33}, 32, "Hb"},
      {kText, {50, 1427.78}, 32, "Bb"},
  };
}

TEST_F(JointPreviewTest, RectangularColumnWithAnEccentricBeam) {
  const JointPreview out = BPUTFIGJ(3, 400, 500, 250, 600, 50, 0);
  expect_list(drawn(), worked_joint(), "400 x 500 column, beams on both sides");
  EXPECT_NEAR(out.s, 1000.0 / 1800.0, 1e-6);
  EXPECT_NEAR(out.xl, 361.11, kTol);
  EXPECT_NEAR(out.yb, 1288.89, kTol);

  const DisplayList& l = drawn();
  ASSERT_EQ(l.size(), 30u);
  EXPECT_DOUBLE_EQ(l[0].gs.uy2, 1824.0) << "the plan stands above the elevation";
  EXPECT_DOUBLE_EQ(l[0].gs.ux2, 1000.0);
  EXPECT_DOUBLE_EQ(l[0].gs.px1, 0.05);
  EXPECT_EQ(l[0].gs.fill_style, 0);
  EXPECT_DOUBLE_EQ(l[0].gs.char_width, 0.04);
  EXPECT_DOUBLE_EQ(l[0].gs.char_height, 0.08);
  EXPECT_DOUBLE_EQ(l[0].gs.line_width, 2.0);
  EXPECT_EQ(l[0].gs.line_type, 0);
  EXPECT_EQ(l[24].gs.line_type, 3) << "axes dashed and thin";
  EXPECT_DOUBLE_EQ(l[24].gs.line_width, 1.0);
  EXPECT_EQ(l[25].gs.line_type, 3);
  EXPECT_EQ(l[26].gs.line_type, 0);
  EXPECT_DOUBLE_EQ(l[26].gs.line_width, 2.0);

  const GraphicsState left = state_left();
  EXPECT_EQ(left.colour, 48);
  EXPECT_EQ(left.fill_style, 1);
  EXPECT_EQ(left.fill_density, 2);
  EXPECT_EQ(left.fill_angle, 1);
  EXPECT_EQ(left.line_type, 0);
}

TEST_F(JointPreviewTest, OneSidedFlagAndEccentricity) {
  // Flag 1: the right beam is drawn in the background colour, its elevation lines
  // starting one unit right of the column face.
  std::vector<Want> want = worked_joint();
  for (size_t i : {10u, 11u, 12u, 21u, 22u, 23u}) want[i].colour = 0;
  want[21].v[0] = 639.89;
  want[22].v[0] = 639.89;
  BPUTFIGJ(3, 400, 500, 250, 600, 50, 1);
  expect_list(drawn(), want, "flag 1");

  // Flag 2: no right beam at all.
  want = worked_joint();
  want.erase(want.begin() + 21, want.begin() + 24);
  want.erase(want.begin() + 10, want.begin() + 13);
  BPUTFIGJ(3, 400, 500, 250, 600, 50, 2);
  expect_list(drawn(), want, "flag 2");

  // e = 0: no beam axis, the labels in the colour of the column axis as before.
  want = worked_joint(1330.56, 1469.44);
  want.erase(want.begin() + 25);
  want[28].v[1] = 1400;  // "Bb" at the column axis
  BPUTFIGJ(3, 400, 500, 250, 600, 0, 0);
  expect_list(drawn(), want, "e 0");
}

// "Bc", the column's width across the checked direction (its edge in the plan), beside
// the column's right edge by the part the beams leave free: above them, below them where
// an eccentric beam covers the upper part, at the column's top corner where the beam is
// as wide as the column. Worked out here from the picture's geometry (Part of the
// preview: s = 1000/(max(2bc, hc) + 1000), the plan's column from yb = hc s/2 + 1150).
TEST_F(JointPreviewTest, BcStandsBesideTheFreePartOfTheColumnsEdge) {
  struct Row {
    int bc, hc, bb, e;
    const char* where;
  };
  for (const Row& r : {Row{400, 500, 250, 0, "above the beams"}, Row{400, 500, 250, 150, "below an eccentric beam"},
                       Row{400, 500, 500, 0, "at the top corner of a column no wider than its beams"}}) {
    const double s = 1000.0 / (std::max(2.0 * r.bc, 1.0 * r.hc) + 1000.0);
    const double col_b = r.bc * s, beam_b = r.bb * s;
    const double yb = r.hc * s / 2.0 + 1150.0, yt = yb + col_b;
    const double y1 = (col_b - beam_b) / 2.0 + r.e * s + yb, y2 = y1 + beam_b;
    const double at = y2 < yt ? (std::max(y2, yb) + yt) / 2.0 : y1 > yb ? (yb + std::min(y1, yt)) / 2.0 : yt;
    BPUTFIGJ(3, r.bc, r.hc, r.bb, 600, r.e, 0);
    bool found = false;
    for (const DrawOp& op : drawn()) {
      if (op.kind != kText || op.text != "Bc") continue;
      found = true;
      EXPECT_NEAR(op.v[0], 500.0 + r.hc * s / 2.0 + 60.0, kTol) << r.where;
      EXPECT_NEAR(op.v[1], at, kTol) << r.where;
      EXPECT_GE(op.v[1], r.e == 0 && r.bb < r.bc ? y2 : yb) << r.where;
    }
    EXPECT_TRUE(found) << r.where;
  }
}

TEST_F(JointPreviewTest, CircularColumnIsAFixedSchematic) {
  const std::vector<Want> want = {
      {kCircle, {500, 750, 250}, 110},
      {kCircle, {500, 650, 12}, 32},
      {kCircle, {500, 850, 12}, 32},
      {kCircle, {327, 800, 12}, 32},
      {kCircle, {327, 700, 12}, 32},
      {kCircle, {673, 800, 12}, 32},
      {kCircle, {673, 700, 12}, 32},
      {kLine, {375, 580, 375, 650}, 110},
      {kLine, {625, 580, 625, 650}, 110},
      {kLine, {350, 580, 650, 580}, 110},
      {kLine, {375, 950, 375, 850}, 110},
      {kLine, {625, 850, 625, 950}, 110},
      {kLine, {350, 950, 650, 950}, 110},
      {kLine, {250, 60, 250, 550}, 110},
      {kLine, {750, 60, 750, 550}, 110},
      {kLine, {225, 550, 775, 550}, 110},
      {kLine, {225, 60, 775, 60}, 110},
      {kRect, {375, 380, 625, 220}, 110},
      {kLine, {100, 815, 282, 815}, 110},
      {kLine, {100, 685, 282, 685}, 110},
      {kLine, {100, 660, 100, 840}, 110},
      {kLine, {100, 380, 250, 380}, 110},
      {kLine, {100, 220, 250, 220}, 110},
      {kLine, {100, 195, 100, 405}, 110},
      {kLine, {710, 815, 900, 815}, 110},
      {kLine, {710, 685, 900, 685}, 110},
      {kLine, {900, 660, 900, 840}, 110},
      {kLine, {750, 380, 900, 380}, 110},
      {kLine, {750, 220, 900, 220}, 110},
      {kLine, {900, 195, 900, 405}, 110},
      {kLine, {150, 750, 850, 750}, 32},
      {kText, {50, 300}, 32, "Hb"},
      {kText, {50, 750}, 32, "Bb"},
  };
  // The same picture whatever the sizes.
  for (int hc : {300, 500, 900}) {
    const JointPreview out = BPUTFIGJ(3, 0, hc, 250, 600, 50, 0);
    expect_list(drawn(), want, "circular column " + std::to_string(hc));
    EXPECT_DOUBLE_EQ(drawn()[0].gs.uy2, 1000.0);
    EXPECT_EQ(drawn()[30].gs.line_type, 3);
    EXPECT_EQ(drawn()[31].gs.line_type, 0);
    EXPECT_EQ(out.xl, 500.0f);
  }
  const JointPreview out = BPUTFIGJ(3, 0, 500, 250, 600, 0, 0);
  EXPECT_NEAR(out.s, 400.0 / 900.0, 1e-6);
  EXPECT_NEAR(out.yb, 1261.11, kTol);

  std::vector<Want> one_sided = want;
  for (size_t i = 24; i < 30; ++i) one_sided[i].colour = 0;
  BPUTFIGJ(3, 0, 500, 250, 600, 0, 1);
  expect_list(drawn(), one_sided, "circular column, flag 1");
  EXPECT_EQ(state_left().colour, 48);

  std::vector<Want> no_right = want;
  no_right.erase(no_right.begin() + 24, no_right.begin() + 30);
  BPUTFIGJ(3, 0, 500, 250, 600, 0, 3);
  expect_list(drawn(), no_right, "circular column, flag 3");
}

TEST_F(JointPreviewTest, TypedValuesGiveFiniteCoordinates) {
  const int sizes[] = {-999, 0, 1, 400, INT_MAX, INT_MIN};
  for (int bc : sizes) {
    for (int hc : sizes) {
      for (int other : sizes) {
        EXPECT_FALSE(faults_in([&] { BPUTFIGJ(3, bc, hc, other, other, other, 0); }))
            << "bc " << bc << " hc " << hc << " others " << other;
        for (const DrawOp& op : drawn()) {
          for (double v : op.v) ASSERT_TRUE(std::isfinite(v)) << "bc " << bc << " hc " << hc << " others " << other;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zoq::test::figjoint_test

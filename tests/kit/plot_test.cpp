// The presentation graphics of the kit: a diagram over the drawing units, whose frame
// and scales meet a curve drawn in user units.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/headless/headless.h"
#include "kit/kit.h"
#include "support/test_support.h"

namespace zoq::test::plot_test {
namespace {

class PlotTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    DialogBuilder d(301, "PLOT", 200, 200);
    d.add(1112, ControlKind::Picture, "", 5, 5, 190, 190);
    kit().add_dialog_resource(d.build());
    WDialogLoad(301);
    IGrSelect(3, 1112);
  }
  const DisplayList& list() { return kit().display_list(301, 1112); }
  std::vector<std::string> texts(DrawKind kind) {
    std::vector<std::string> t;
    for (const DrawOp& op : list()) {
      if (op.kind == kind) t.push_back(op.text);
    }
    return t;
  }
};

TEST_F(PlotTest, TheFrameLiesOnTheUserUnitsOfTheCurve) {
  // A figure that draws in user units 0-1000 over 0.05-0.95 of the field: its plot
  // area 0.15-0.95 × 0.1-0.9 is the frame 150-950 × 100-900 in user units.
  IGrPlotArea(0.05, 0.05, 0.95, 0.95);
  IGrUnits(0, 0, 1000, 1000);
  IGrFillPattern(1, 2, 1);
  IPgArea(0.15, 0.1, 0.95, 0.9);
  IPgUnits(0, -700, 220, 3000);
  IPgBorder();
  ASSERT_EQ(list().size(), 1u);
  EXPECT_EQ(list()[0].kind, DrawKind::Rectangle);
  EXPECT_EQ(list()[0].v, (std::vector<double>{150, 100, 950, 900}));
  // The frame is an outline whatever fill the figure left.
  EXPECT_EQ(list()[0].gs.fill_style, 0);
  EXPECT_EQ(kit().display_list(301, 1112)[0].gs.px1, 0.05);

  IPgXScale();
  IPgYScale();
  EXPECT_EQ(texts(DrawKind::Text),
            (std::vector<std::string>{"0", "50", "100", "150", "200", "-500", "0", "500", "1000", "1500", "2000",
                                      "2500", "3000"}));
  // The tick of M = 100 stands where a curve point of 100 is drawn: 150 + 800·100/220.
  bool found = false;
  for (const DrawOp& op : list()) {
    if (op.kind == DrawKind::Line && std::abs(op.v[0] - (150 + 800.0 * 100 / 220)) < 1e-9) found = op.v[1] == 100;
  }
  EXPECT_TRUE(found);
  // The tick of N = 3000 is the top of the frame; the scales keep the text placement.
  EXPECT_EQ(list().back().v, (std::vector<double>{150 - 16, 900}));
  EXPECT_EQ(list().back().gs.text_align, 2);
}

TEST_F(PlotTest, ScalesOfSmallRangesAndOfNone) {
  IGrUnits(0, 0, 1000, 1000);
  IPgArea(0.1, 0.1, 0.9, 0.9);
  IPgUnits(0, 0, 1, 0.35);
  IPgXScale();
  IPgYScale();
  EXPECT_EQ(texts(DrawKind::Text), (std::vector<std::string>{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "0.00", "0.05",
                                                             "0.10", "0.15", "0.20", "0.25", "0.30", "0.35"}));
  // No range, or no number: no ticks.
  IGrAreaClear();
  IPgUnits(0, 0, 0, std::nan(""));
  IPgXScale();
  IPgYScale();
  EXPECT_TRUE(list().empty());
}

TEST_F(PlotTest, TheCaptionStandsAboveTheFrame) {
  IGrUnits(0, 0, 1000, 1000);
  WGrTextOrientation(1, 0, 0, 1);
  IPgArea(0.1, 0.1, 0.9, 0.9);
  IPgTitle("Mx - My  ", 'C');
  IPgTitle("L", 'L');
  ASSERT_EQ(list().size(), 2u);
  EXPECT_EQ(list()[0].v, (std::vector<double>{500, 920}));
  EXPECT_EQ(list()[0].text, "Mx - My  ");
  EXPECT_EQ(list()[1].v, (std::vector<double>{100, 920}));
  EXPECT_EQ(list()[1].gs.text_align, 0);
  // The figure's own text settings are untouched.
  WGrTextString(1, 1, "x");
  EXPECT_EQ(list()[2].gs.text_align, 1);
  EXPECT_EQ(list()[2].gs.text_valign, 1);
}

}  // namespace
}  // namespace zoq::test::plot_test

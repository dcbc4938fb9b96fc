#pragma once
// A dialog with the picture field 1003 made the drawing target, and comparisons of the
// drawn primitives with a tolerance that print both values.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/resource.h"
#include "support/test_support.h"

namespace zoq::test {

inline constexpr int kPreviewDialog = 9003;
// The worked coordinates carry two decimals.
inline constexpr double kTol = 0.01;

struct Pt {
  double x, y;
};

inline std::string show(const std::vector<Pt>& pts) {
  std::ostringstream o;
  for (const Pt& p : pts) o << " (" << p.x << ", " << p.y << ")";
  return o.str();
}

class PreviewTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    DialogBuilder d(kPreviewDialog, "preview", 300, 300);
    d.add(1003, ControlKind::Picture, "", 10, 10, 200, 200);
    kit().add_dialog_resource(d.build());
    WDialogLoad(kPreviewDialog);
    IGrSelect(3, 1003);
  }

  const DisplayList& drawn() const { return kit().display_list(kPreviewDialog, 1003); }

  std::vector<DrawOp> of_kind(DrawKind k) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : drawn()) {
      if (op.kind == k) out.push_back(op);
    }
    return out;
  }

  // Centres of the circles of radius r.
  std::vector<Pt> dots(double r) const {
    std::vector<Pt> out;
    for (const DrawOp& op : of_kind(DrawKind::Circle)) {
      if (std::fabs(op.v[2] - r) < 1e-6) out.push_back({op.v[0], op.v[1]});
    }
    return out;
  }

  // The graphics state that a routine left, read from a probe drawn after it.
  GraphicsState state_left() {
    IGrCircle(0.0, 0.0, 0.0);
    return drawn().back().gs;
  }
};

// Runs a drawing and tells whether it divided by zero or made a value that is not a
// number, from the floating-point exception flags.
template <typename Draw>
bool faults_in(Draw draw) {
  std::feclearexcept(FE_ALL_EXCEPT);
  draw();
  return std::fetestexcept(FE_DIVBYZERO | FE_INVALID) != 0;
}

// Compares the values of a primitive one by one.
inline void expect_op(const DrawOp& op, DrawKind kind, const std::vector<double>& want, const std::string& what,
                      double tol = kTol) {
  EXPECT_EQ(static_cast<int>(op.kind), static_cast<int>(kind)) << what;
  ASSERT_GE(op.v.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(op.v[i], want[i], tol) << what << ", value " << i + 1;
}

// The same points in any order, each within the tolerance.
inline void expect_same_points(const std::vector<Pt>& got, const std::vector<Pt>& want, const std::string& what,
                               double tol = kTol) {
  std::vector<Pt> left = got;
  std::vector<Pt> missing;
  for (const Pt& w : want) {
    auto it = left.begin();
    while (it != left.end() && (std::fabs(it->x - w.x) > tol || std::fabs(it->y - w.y) > tol)) ++it;
    if (it == left.end()) {
      missing.push_back(w);
    } else {
      left.erase(it);
    }
  }
  if (!missing.empty() || !left.empty()) {
    ADD_FAILURE() << what << ": " << got.size() << " drawn, " << want.size() << " expected\n  expected, not drawn:"
                  << show(missing) << "\n  drawn, not expected:" << show(left);
  }
}

}  // namespace zoq::test

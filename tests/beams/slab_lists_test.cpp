#include <gtest/gtest.h>

#include "beams/slab_lists.h"
#include "kit/kit.h"
#include "support/test_support.h"

namespace zoq::test::slab_lists_test {
namespace {

class SlabListsTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    DialogBuilder d(298, "LISTS", 100, 100);
    d.add(1035, ControlKind::Menu, "", 0, 0, 40, 12);
    d.add(1037, ControlKind::Menu, "", 0, 14, 40, 12);
    d.add(1051, ControlKind::Menu, "", 0, 28, 40, 12);
    kit().add_dialog_resource(d.build());
    WDialogLoad(298);
  }
  std::string shown(int field) {
    const FieldValue& f = kit().current_dialog()->fields[field];
    return f.selected >= 1 ? f.items[static_cast<size_t>(f.selected - 1)] : std::string("(none)");
  }
};

TEST_F(SlabListsTest, ValuesRoundTripAndOthersFallBack) {
  struct Case {
    int value, shows_position, reads_back;
  };
  // Width ratios: 8 → 8, 6 → 7, 7 is not in the list → position 1, read back 0.
  for (Case c : {Case{8, 8, 8}, Case{6, 7, 6}, Case{7, 1, 0}, Case{12, 10, 12}}) {
    STWIDEOFP(c.value, 1051);
    EXPECT_EQ(kit().current_dialog()->fields[1051].selected, c.shows_position);
    int r = -1;
    GETWIDEOFP(1051, r);
    EXPECT_EQ(r, c.reads_back);
  }
  // Spacings: 125 → 4, 105 → 100.
  for (Case c : {Case{125, 4, 125}, Case{105, 1, 100}, Case{200, 12, 200}}) {
    PUTSPANP(1037, c.value);
    int s = -1;
    GETPLSPN(1037, s);
    EXPECT_EQ(s, c.reads_back);
  }
  EXPECT_EQ(shown(1037), "200");
  // A diameter not in the list leaves the field untouched; reading keeps the value.
  PUTDIMP(1035, 14);
  EXPECT_EQ(shown(1035), "(none)");
  int d = 14;
  GETPLSPN(1035, d);
  EXPECT_EQ(d, 14);
  PUTDIMP(1035, 10);
  EXPECT_EQ(shown(1035), "10 ");
}

}  // namespace
}  // namespace zoq::test::slab_lists_test

#include "kernel/barlayout.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

#include "kernel/bank.h"
#include "support/test_support.h"
#include "text/paths.h"

namespace zoq::barlayout_test {
namespace {

namespace fs = std::filesystem;

// The bank as the start-up leaves it (without the slab tables, which the table does
// not need), with the table resident.
class BarLayoutTest : public test::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    fs::create_directories(drives_root() / "d" / "ZOQPROJ");
    ASSERT_TRUE(build_data_bank(bank, 11, WorkingPath("D:\\ZOQPROJ\\"), nullptr));
  }

  RecordStore bank;
};

TEST_F(BarLayoutTest, WorkedLookups) {
  struct Case {
    const char* name;
    int key;
    int nd1, mxnr, nd2, dim2;
    float ratio;
    int sort;
  };
  const Case cases[] = {
      {"250 x 250", 250025, 4, 7, 0, 0, 2.62f, 2},
      {"300 x 400 with a second arrangement", 300040, 8, 8, 12, 25, 4.91f, 2},
      {"1600 x 1600, the last row", 1600160, 32, 11, 0, 0, 1.57f, 2},
      {"260 x 500 is not in the table", 260050, 10, 0, 0, 12, 0.0f, 0},
      {"250 x 455 takes the row of 250 x 450", column_key(250, 455), 8, 7, 0, 0, 3.49f, 2},
      {"200 x 200, row 122", 200020, 4, 6, 0, 0, 3.80f, 2},
      {"circular D = 500 looked up as 50", 50, 8, 0, 0, 12, 0.0f, 0},
      {"1200 x 1250 is not in the table", 1200125, 26, 0, 0, 12, 0.0f, 0},
      {"750 x 800, ratio of the larger arrangement", 750080, 16, 11, 20, 40, 4.19f, 2},
      {"800 x 800, ratio of the larger arrangement", 800080, 16, 11, 20, 40, 3.93f, 2},
      {"1800 x 1700 is beyond the classes: one more every 200 mm", 1800170, 36, 0, 0, 12, 0.0f, 0},
      {"a zero key", 0, 4, 0, 0, 12, 0.0f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KFDND1(bank, c.key), c.nd1) << c.name;
    EXPECT_EQ(KFDMXNR(bank, c.key), c.mxnr) << c.name;
    EXPECT_EQ(KFDND2(bank, c.key), c.nd2) << c.name;
    EXPECT_EQ(KFDDIM2(bank, c.key), c.dim2) << c.name;
    EXPECT_EQ(GETPJLR(bank, c.key), c.ratio) << c.name;
    EXPECT_EQ(KFDSORT(bank, c.key), c.sort) << c.name;
  }
  EXPECT_TRUE(kit().message_log().empty());
}

TEST_F(BarLayoutTest, TableIsResidentAsRecordTwelve) {
  int x = bank.IGETDR(1, 3, 12);
  ASSERT_GT(x, 0);
  EXPECT_EQ(bank.IGETDR(1, 2, 12), 796);
  std::span<const std::int32_t> tab = bank.words(x, 796);
  std::set<std::int32_t> keys;
  for (int i = 0; i < kBarLayoutRows; ++i) {
    std::span<const std::int32_t> row = tab.subspan(static_cast<size_t>(5 * i), 5);
    keys.insert(row[0]);
    EXPECT_EQ(row[3], 0) << "row " << i + 1;
    float ratio = std::bit_cast<float>(row[4]);
    EXPECT_TRUE(ratio > 1.5f && ratio < 5.01f) << "row " << i + 1 << " ratio " << ratio;
  }
  EXPECT_EQ(keys.size(), static_cast<size_t>(kBarLayoutRows)) << "keys are unique";
  EXPECT_EQ(tab[795], 0) << "the word that rounds the record up to 796";

  // Rows at their places in the stored order.
  struct Place {
    int row;
    std::int32_t key, w2, w3;
    float ratio;
  };
  for (Place p : {Place{1, 250025, 407, 0, 2.62f}, {78, 800080, 1611, 2040, 3.93f}, {81, 950095, 2011, 2440, 3.34f},
                  {82, 200040, 606, 0, 3.68f}, {99, 800095, 1811, 2240, 3.64f}, {122, 200020, 406, 0, 3.80f},
                  {155, 800140, 2211, 0, 2.47f}, {159, 1600160, 3211, 0, 1.57f}}) {
    std::span<const std::int32_t> row = tab.subspan(static_cast<size_t>(5 * (p.row - 1)), 5);
    EXPECT_EQ(row[0], p.key) << "row " << p.row;
    EXPECT_EQ(row[1], p.w2) << "row " << p.row;
    EXPECT_EQ(row[2], p.w3) << "row " << p.row;
    EXPECT_EQ(std::bit_cast<float>(row[4]), p.ratio) << "row " << p.row;
  }
}

TEST_F(BarLayoutTest, SortAlsoSearchesRecordThirteenWhenResident) {
  EXPECT_EQ(KFDSORT(bank, 123456), 0);
  ASSERT_TRUE(bank.ALLOCV(1, 13, 40));
  std::span<std::int32_t> extra = bank.words(bank.IGETDR(1, 3, 13), 40);
  extra[8 * 4] = 123456;
  EXPECT_EQ(KFDSORT(bank, 123456), 2) << "fifth row of record (1, 13)";
  EXPECT_EQ(KFDND2(bank, 123456), 0) << "the other lookups read the table only";
  EXPECT_EQ(KFDDIM2(bank, 123456), 12);
}

TEST(ColumnKey, ASizeTooLargeForAKeyMatchesNoSection) {
  EXPECT_EQ(column_key(2147483, 5000), 2147483500);
  EXPECT_EQ(column_key(2147484, 500), -1) << "would wrap round to a negative key of some other size";
  EXPECT_EQ(column_key(2147483647, 2147483647), -1);
  EXPECT_EQ(column_key(-2147483647, 0), -1);
}

TEST_F(BarLayoutTest, LookupsWithoutTheTable) {
  RecordStore empty;
  empty.INISSCA(RecordStore::kWorkspaceWords);
  int addr = 0;
  Position pos = empty.append_position();
  empty.CREATF(1, 1500000, addr, 80, 16, pos);
  EXPECT_EQ(KFDND1(empty, 250025), 4) << "fallback count";
  EXPECT_EQ(KFDMXNR(empty, 250025), 0);
  EXPECT_EQ(GETPJLR(empty, 250025), 0.0f);
  EXPECT_EQ(KFDSORT(empty, 250025), 0);
  EXPECT_TRUE(kit().message_log().empty());
}

}  // namespace
}  // namespace zoq::barlayout_test

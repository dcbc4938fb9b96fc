#include "twoway_slabs/twoway_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kernel/bank.h"
#include "kernel/barlayout.h"
#include "support/test_support.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::twoway_tables_test {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::read_lines;
using Column = std::array<float, kCoefficientValues>;

constexpr int kRecord = RecordStore::kRecordBytes;

fs::path project() { return drives_root() / "d" / "ZOQPROJ"; }

std::int32_t bits(float v) { return std::bit_cast<std::int32_t>(v); }

// Word (block, word) of the bank file.
std::int32_t file_word(const std::string& bytes, int block, int word) {
  std::uint32_t u = 0;
  for (int n = 0; n < 4; ++n) {
    u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(static_cast<size_t>(block * kRecord + 4 * word + n))))
         << (8 * n);
  }
  return static_cast<std::int32_t>(u);
}

class TwoWayTest : public test::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    fs::create_directories(project());
  }

  // The brief report written by `body`.
  std::vector<std::string> report(const std::function<void()>& body) {
    EXPECT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    body();
    unit(8).close();
    return read_lines(project() / "report.OUT");
  }

  // Column `col` (0-based) of a stored item, read back from the bank.
  Column column(RecordStore& bank, int item, int col) {
    std::array<float, 84> values{};
    int len = 0;
    bank.INFRET(1, 1, 16, item, std::span<float>(values), len);
    Column c{};
    std::copy_n(values.begin() + 21 * col, 21, c.begin());
    return c;
  }
};

TEST_F(TwoWayTest, StartUpWritesTheBankFile) {
  RecordStore bank;
  ASSERT_TRUE(build_data_bank(bank, 11, WorkingPath("D:\\ZOQPROJ\\"), TWPBASE));
  EXPECT_TRUE(kit().message_log().empty()) << "the start-up reports nothing";
  // The workspace after the start-up: the header at offset 80 of file 1's area, the
  // table at offset 116, the high-water mark at 912.
  EXPECT_EQ(bank.IGETDR(1, 3, 16), 480);
  EXPECT_EQ(bank.IGETDR(1, 3, 12), 516);
  EXPECT_EQ(bank.word(402), 912);
  EXPECT_EQ(bank.append_position(), (Position{3, 584})) << "past item 16, not normalised";
  EXPECT_EQ(bank.page_record(), 3) << "block 2, read, unchanged";
  EXPECT_EQ(KFDND2(bank, 300040), 12);
  std::string bytes = read_bytes(project() / "BANK.YEQ");
  ASSERT_EQ(bytes.size(), 40960u) << "records 1 to 5";
  for (size_t n = 0; n < bytes.size(); n += kRecord) {
    for (size_t k = 2048; k < static_cast<size_t>(kRecord); ++k) {
      ASSERT_EQ(bytes[n + k], '\0') << "record " << n / kRecord + 1 << " byte " << k;
    }
  }
  // Block 0 and the room of file 1's directory stay zero.
  for (int w = 0; w < 512; ++w) ASSERT_EQ(file_word(bytes, 0, w), 0) << "(0, " << w << ")";
  for (int w = 0; w < 80; ++w) ASSERT_EQ(file_word(bytes, 1, w), 0) << "(1, " << w << ")";

  // Record (1, 12), the bar-layout table, (1, 80) to (2, 363).
  struct Word {
    int block, word;
    std::int32_t v;
    const char* what;
  };
  const Word words[] = {
      {1, 80, 250025, "row 1 key"},
      {1, 81, 407, "row 1 N1 M1"},
      {1, 82, 0, "row 1 N2 D2"},
      {1, 83, 0, "row 1 word 4"},
      {1, 84, bits(2.62f), "row 1 ratio"},
      {1, 465, 800080, "row 78 key"},
      {1, 469, bits(3.93f), "row 78 ratio"},
      {2, 358, 1600160, "row 159 key"},
      {2, 362, bits(1.57f), "row 159 ratio"},
      {2, 363, 0, "word 796"},
      // Record (1, 16), the header as first written, (2, 364) to (2, 399).
      {2, 364, 0, "header word 1"},
      {2, 365, 16, "header word 2, NITEM"},
      {2, 366, 0, "header word 3"},
      {2, 367, 20, "header word 4, KIND"},
      {2, 368, 0, "header word 5"},
      {2, 399, 0, "header word 36"},
      // The items: first and last word of each.
      {2, 400, bits(0.1000f), "item 1 mx, lx/ly 0.50"},
      {2, 441, bits(0.1000f), "item 1 my, ly/lx 0.50"},
      {2, 444, bits(0.0659f), "item 4 mx, lx/ly 0.50"},
      {2, 506, bits(-0.1215f), "item 4 m'x, ly/lx 0.50"},
      {2, 508, bits(0.0938f), "item 5 mx, lx/ly 0.50"},
      {3, 79, bits(-0.1212f), "item 5 m'y, ly/lx 0.50"},
      {3, 80, bits(0.0419f), "item 7 mx"},
      {3, 163, 0, "item 7 m'y, none"},
      {3, 164, bits(0.0589f), "item 8 mx"},
      {3, 247, bits(-0.1179f), "item 8 m'y"},
      {3, 248, bits(0.0845f), "item 10 mx"},
      {3, 331, bits(-0.0843f), "item 10 m'y"},
      {3, 332, bits(0.0427f), "item 12 mx"},
      {3, 415, bits(-0.1146f), "item 12 m'y"},
      {3, 416, bits(0.0609f), "item 14 mx"},
      {3, 499, bits(-0.0836f), "item 14 m'y"},
      {3, 500, bits(0.0408f), "item 16 mx"},
      {4, 71, bits(-0.0829f), "item 16 m'y"},
  };
  for (const Word& w : words) EXPECT_EQ(file_word(bytes, w.block, w.word), w.v) << w.what;

  // Words between the items keep what the page held when their block was added: the
  // same words of the block before.
  for (int w : {442, 443, 507}) EXPECT_EQ(file_word(bytes, 2, w), file_word(bytes, 1, w)) << "(2, " << w << ")";
  for (int w = 72; w < 512; ++w) ASSERT_EQ(file_word(bytes, 4, w), file_word(bytes, 3, w)) << "(4, " << w << ")";

  // Every item, read back through its address, is the run of the file at its place.
  struct Place {
    int item, block, word, length;
  };
  for (Place p : {Place{1, 2, 400, 42}, {4, 2, 444, 63}, {5, 2, 508, 84}, {7, 3, 80, 84}, {8, 3, 164, 84},
                  {10, 3, 248, 84}, {12, 3, 332, 84}, {14, 3, 416, 84}, {16, 3, 500, 84}}) {
    std::array<std::int32_t, 84> got{};
    int len = 0;
    ASSERT_TRUE(bank.INFRET(1, 1, 16, p.item, std::span<std::int32_t>(got), len));
    EXPECT_EQ(len, p.length) << "item " << p.item;
    for (int k = 0; k < len; ++k) {
      Position at{p.block, p.word + k};
      MOD2(at);
      ASSERT_EQ(got[static_cast<size_t>(k)], file_word(bytes, at.block, at.word)) << "item " << p.item << " word " << k;
    }
  }
  for (int item : {2, 3, 6, 9, 11, 13, 15}) {
    std::array<std::int32_t, 84> got{};
    int len = -1;
    ASSERT_TRUE(bank.INFRET(1, 1, 16, item, std::span<std::int32_t>(got), len));
    EXPECT_EQ(len, 0) << "slot " << item << " stays empty";
  }

}

TEST_F(TwoWayTest, EarlierBankFileIsRewrittenAndKeepsItsTail) {
  std::string old(7 * kRecord, '\xAB');
  test::write_bytes(project() / "bank.yeq", old);
  RecordStore bank;
  ASSERT_TRUE(build_data_bank(bank, 11, WorkingPath("D:\\ZOQPROJ\\"), TWPBASE));
  int entries = 0;
  for (const auto& e : fs::directory_iterator(project())) entries += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(entries, 1) << "the file is found whatever the case of its name";
  std::string bytes = read_bytes(project() / "bank.yeq");
  ASSERT_EQ(bytes.size(), old.size()) << "not shortened";
  EXPECT_EQ(bytes.substr(5 * kRecord), old.substr(5 * kRecord)) << "records 6 and 7 kept";
  EXPECT_EQ(file_word(bytes, 0, 0), 0) << "records 1 to 5 written again";
  EXPECT_EQ(file_word(bytes, 1, 80), 250025);
  EXPECT_EQ(file_word(bytes, 4, 71), bits(-0.0829f));
  EXPECT_EQ(bytes[4 * kRecord + 8191], '\0');
}

TEST_F(TwoWayTest, ItemsKeepTheirColumnsAsTabulated) {
  RecordStore bank;
  ASSERT_TRUE(build_data_bank(bank, 11, WorkingPath("D:\\ZOQPROJ\\"), TWPBASE));
  EXPECT_EQ(column(bank, 4, 2)[4], -0.1037f) << "item 4 m'x at lx/ly 0.70";
  EXPECT_EQ(column(bank, 5, 3)[16], -0.1037f) << "item 5 m'y at ly/lx 0.70";
  EXPECT_EQ(column(bank, 7, 1)[20], 0.0849f) << "item 7 my at ly/lx 0.50";
  EXPECT_EQ(column(bank, 10, 0)[0], 0.0845f) << "item 10 mx at lx/ly 0.50";
  EXPECT_EQ(column(bank, 8, 0)[10], 0.0290f) << "item 8 mx at the square panel";
  EXPECT_EQ(column(bank, 8, 1)[10], 0.0297f) << "item 8 my at the square panel";
  for (int item : {5, 10}) {
    for (float v : column(bank, item, 2)) EXPECT_EQ(v, 0.0f) << "item " << item << " has no m'x";
  }
  for (float v : column(bank, 7, 3)) EXPECT_EQ(v, 0.0f) << "item 7 has no m'y";
  // Span columns positive, support columns negative.
  for (int item : {1, 4, 5, 7, 8, 10, 12, 14, 16}) {
    for (int col = 0; col < 2; ++col) {
      for (float v : column(bank, item, col)) EXPECT_GT(v, 0.0f) << "item " << item << " column " << col + 1;
    }
  }
  for (int item : {8, 12, 14, 16}) {
    for (int col = 2; col < 4; ++col) {
      for (float v : column(bank, item, col)) EXPECT_LT(v, 0.0f) << "item " << item << " column " << col + 1;
    }
  }
}

TEST_F(TwoWayTest, LookupOfLxOverLy) {
  RecordStore bank;
  ASSERT_TRUE(build_data_bank(bank, 11, WorkingPath("D:\\ZOQPROJ\\"), TWPBASE));
  Column mx = column(bank, 1, 0);
  struct Case {
    const char* name;
    float r;
    float want;
    const char* line;
  };
  const Case cases[] = {
      {"square panel, value 11", 1.00f, 0.0442f, " 据Lx/Ly=1.00,查表得ScaleofM= 0.0442"},
      {"3300 / 6000 equals 0.55 in single precision", 3300.0f / 6000.0f, 0.0934f, " 据Lx/Ly=0.55,查表得ScaleofM= 0.0934"},
      {"R = 0.50, value 1", 0.50f, 0.1000f, " 据Lx/Ly=0.50,查表得ScaleofM= 0.1000"},
      {"4000 / 6000 between 0.65 and 0.70", 4000.0f / 6000.0f, 0.0783333f, " 据Lx/Ly=0.67,查表得ScaleofM= 0.0783"},
      {"0.96 between 0.95 and 1.00", 0.96f, 0.04748f, " 据Lx/Ly=0.96,查表得ScaleofM= 0.0475"},
  };
  for (const Case& c : cases) {
    float got = 0.0f;
    std::vector<std::string> lines = report([&] { got = SOFM(c.r, mx); });
    EXPECT_NEAR(got, c.want, 1e-6) << c.name;
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(lines[0], c.line) << c.name;
  }
  EXPECT_EQ(SOFM(0.55f, mx), mx[1]) << "a tabulated ratio is not interpolated";
}

TEST_F(TwoWayTest, LookupOfLyOverLx) {
  RecordStore bank;
  ASSERT_TRUE(build_data_bank(bank, 11, WorkingPath("D:\\ZOQPROJ\\"), TWPBASE));
  Column my = column(bank, 1, 1);
  struct Case {
    const char* name;
    float r;
    float want;
    const char* line;
  };
  const Case cases[] = {
      {"R = 0.50, value 21", 0.50f, 0.1000f, " 据Ly/Lx=0.50查表,得ScaleofM= 0.1000"},
      {"R = 0.95, value 12", 0.95f, 0.0483f, " 据Ly/Lx=0.95查表,得ScaleofM= 0.0483"},
      {"3300 / 6000 equals 0.55", 3300.0f / 6000.0f, 0.0934f, " 据Ly/Lx=0.55查表,得ScaleofM= 0.0934"},
      {"5000 / 6000 between 0.80 and 0.85", 5000.0f / 6000.0f, 0.0593333f,
       " ydx=0.833; r1= 0.80; r2= 0.85; I= 4; xm(10+i)=  0.0576; sm2=  0.0593"},
      {"5900 / 6000 between 0.95 and 1.00", 5900.0f / 6000.0f, 0.0455667f,
       " ydx=0.983; r1= 0.95; r2= 1.00; I= 1; xm(10+i)=  0.0442; sm2=  0.0456"},
  };
  for (const Case& c : cases) {
    float got = 0.0f;
    std::vector<std::string> lines = report([&] { got = SM2(c.r, my); });
    EXPECT_NEAR(got, c.want, 1e-6) << c.name;
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(lines[0], c.line) << c.name;
  }
}

TEST_F(TwoWayTest, RatioOutsideTheTablesHasNoCoefficient) {
  RecordStore bank;
  ASSERT_TRUE(build_data_bank(bank, 11, WorkingPath("D:\\ZOQPROJ\\"), TWPBASE));
  Column c = column(bank, 16, 0);
  std::vector<std::string> lines = report([&] {
    EXPECT_EQ(SOFM(0.49f, c), 0.0f);
    EXPECT_EQ(SOFM(2900.0f / 6000.0f, c), 0.0f);
    EXPECT_EQ(SM2(0.45f, c), 0.0f);
    EXPECT_EQ(SM2(1.00f, c), 0.0f) << "the square panel belongs to SOFM";
  });
  EXPECT_TRUE(lines.empty());
}

TEST_F(TwoWayTest, SlabTypeOfTheEdgeFlags) {
  struct Case {
    int kl, ku, kr, kd;
    int ityp;
    const char* line;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 1, " 1.\\ 四边简支\\\\[9pt]"},
      {1, 0, 0, 0, 2, " 2.\\ 左边固支,\\ 右,上,下边简支\\\\[9pt]"},
      {0, 1, 0, 0, 3, " 3.\\ 左,右,下边简支,\\ 上边固支\\\\[9pt]"},
      {0, 0, 1, 0, 4, " 4.\\ 左,上,下边简支,\\ 右边固支\\\\[9pt]"},
      {0, 0, 0, 1, 5, " 5.\\ 左,右,上边简支,\\ 下边固支\\\\[9pt]"},
      {1, 1, 0, 0, 6, " 6.\\ 左,上边固支,\\ 右,下边简支\\\\[9pt]"},
      {1, 0, 1, 0, 7, " 7.\\ 上下边简支,左,右边固支\\\\[9pt]"},
      {1, 0, 0, 1, 8, " 8.\\ 左,下边固支,\\ 右,上边简支\\\\[9pt]"},
      {0, 1, 1, 0, 9, " 9.\\ 左,下边简支,\\ 右,上边固支\\\\[9pt]"},
      {0, 1, 0, 1, 10, "10.\\ 左右边简支,\\ 上下边固支\\\\[9pt]"},
      {0, 0, 1, 1, 11, "11.\\ 左,上边简支,\\ 右,下边固支\\\\[9pt]"},
      {1, 0, 1, 1, 12, "12.\\ 上边简支,\\ 其余三边固支\\\\[9pt]"},
      {1, 1, 0, 1, 13, "13.\\ 三边固定，右边简支\\\\[9pt]"},
      {0, 1, 1, 1, 14, "14.\\ 左边简支,\\ 其余三边固支\\\\[9pt]"},
      {1, 1, 1, 0, 15, "15.\\ 三边固定，底边简支\\\\[9pt]"},
      {1, 1, 1, 1, 16, "16.\\ 四边固支\\\\[9pt]"},
  };
  ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\zoq1401.tex"));
  for (const Case& c : cases) EXPECT_EQ(IFDITYP(c.kl, c.ku, c.kr, c.kd), c.ityp);
  EXPECT_EQ(IFDITYP(2, 0, 0, 0), 0) << "a flag that is neither 0 nor 1";
  unit(9).close();
  std::vector<std::string> lines = read_lines(project() / "zoq1401.tex");
  ASSERT_EQ(lines.size(), 16u);
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].line) << "type " << i + 1;
}

}  // namespace
}  // namespace zoq::twoway_tables_test

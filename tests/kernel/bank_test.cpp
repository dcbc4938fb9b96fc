#include "kernel/bank.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kernel/barlayout.h"
#include "support/test_support.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::bank_test {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::read_lines;

constexpr int kRecord = RecordStore::kRecordBytes;
constexpr const char* kBoxTitle = "严重错误!";
constexpr const char* kBoxText = "对照使用手册查找原因，或找开发者解决！";

fs::path project() { return drives_root() / "d" / "ZOQPROJ"; }
fs::path bank_file() { return project() / "BANK.YEQ"; }

// The 512 words of block b as the file holds them (record b + 1).
std::vector<std::int32_t> block_words(const std::string& bytes, int b) {
  std::vector<std::int32_t> w(512, 0);
  for (int k = 0; k < 512; ++k) {
    std::uint32_t u = 0;
    for (int n = 0; n < 4; ++n) {
      u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(static_cast<size_t>(b * kRecord + 4 * k + n))))
           << (8 * n);
    }
    w[static_cast<size_t>(k)] = static_cast<std::int32_t>(u);
  }
  return w;
}

// A store set up as the start-up leaves it after CREATF, on D:\ZOQPROJ\BANK.YEQ.
class BankTest : public test::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    fs::create_directories(project());
  }

  void start() {
    ASSERT_TRUE(store.open("D:\\ZOQPROJ\\BANK.YEQ"));
    store.INISSCA(RecordStore::kWorkspaceWords);
    pos = store.append_position();
    ASSERT_TRUE(store.CREATF(1, 1500000, iaddr, 80, 16, pos));
  }

  // Directory words IA(401) to IA(480) of logical file 1, and the control block.
  std::vector<std::int32_t> state() const {
    std::vector<std::int32_t> s;
    for (int i = 1; i <= 480; ++i) s.push_back(store.word(i));
    return s;
  }

  RecordStore store;
  Position pos;
  int iaddr = 0;
};

TEST_F(BankTest, SetUpGivesTheControlBlockAndTheDirectoryOfFile1) {
  ASSERT_TRUE(store.open("D:\\ZOQPROJ\\BANK.YEQ"));
  store.INISSCA(5499970);
  struct Word {
    int i;
    std::int32_t v;
  };
  for (Word w : {Word{1, 5499970}, {2, 400}, {3, 5499570}, {4, 100}, {5, 20}, {6, -20000}, {7, 400}, {8, 0},
                 {26, 0}, {27, -20000}, {28, 0}, {47, 5499970}, {48, 0}, {67, 0}, {68, 0}, {87, 400}, {91, 0},
                 {92, 512}, {400, 0}}) {
    EXPECT_EQ(store.word(w.i), w.v) << "control word " << w.i;
  }
  Position p = store.append_position();
  EXPECT_EQ(p, (Position{0, 512}));

  ASSERT_TRUE(store.CREATF(1, 1500000, iaddr, 80, 16, p));
  EXPECT_EQ(iaddr, -29996);
  EXPECT_EQ(p, (Position{1, 80}));
  EXPECT_EQ(store.word(48), 400) << "base of file 1";
  EXPECT_EQ(store.word(2), 1500400);
  EXPECT_EQ(store.word(3), 3999570);
  EXPECT_EQ(store.word(28), 1500000);
  EXPECT_EQ(store.word(68), 80);
  EXPECT_EQ(store.word(8), -29996);
  const std::int32_t head[7] = {1500000, 80, 1499920, 100, 16, -29996, 80};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(store.word(401 + i), head[i]) << "directory word " << i + 1;
  for (int i = 8; i <= 80; ++i) EXPECT_EQ(store.word(400 + i), i <= 23 ? -20000 : 0) << "directory word " << i;
  EXPECT_EQ(fs::file_size(bank_file()), 0u) << "nothing is written yet";
  EXPECT_EQ(store.page_record(), 0);
  EXPECT_EQ(store.records_written(), 0);
}

TEST_F(BankTest, PutRecordPlacesTheBarLayoutTableAfterTheDirectory) {
  start();
  ASSERT_TRUE(store.ALLOCV(1, 12, 1000));
  EXPECT_EQ(store.word(402), 1080) << "high-water mark after ALLOCV";
  ASSERT_TRUE(store.PUTREC(1, 12, 795, pos));
  EXPECT_EQ(store.IGETDR(1, 2, 12), 796);
  EXPECT_EQ(store.IGETDR(1, 1, 12), -29980);
  EXPECT_EQ(store.IGETDR(1, 3, 12), 480);
  EXPECT_EQ(store.word(402), 876) << "the record shrinks in place";
  EXPECT_EQ(pos, (Position{2, 364}));
  Position at;
  ASSERT_TRUE(store.RECBS2(1, 12, at));
  EXPECT_EQ(at, (Position{1, 80}));
  EXPECT_EQ(fs::file_size(bank_file()), 3u * kRecord);
  EXPECT_EQ(store.page_record(), -3) << "block 2 stays in the page, changed";
  EXPECT_EQ(store.records_written(), 3);

  ASSERT_TRUE(store.SWRECD(1, 12));
  EXPECT_EQ(store.word(402), 80);
  EXPECT_EQ(store.IGETDR(1, 3, 12), 0);
  EXPECT_EQ(store.IGETDR(1, 2, 12), 796) << "length and place stay known";
  EXPECT_EQ(store.IGETDR(1, 1, 12), -29980);
}

TEST_F(BankTest, TransferIntoANewBlockAddsTheRecordFromThePage) {
  start();
  store.ALLOCV(1, 12, 1000);
  std::span<std::int32_t> rec = store.words(store.IGETDR(1, 3, 12), 796);
  for (int k = 0; k < 796; ++k) rec[static_cast<size_t>(k)] = 1000 + k;
  store.PUTREC(1, 12, 795, pos);

  std::vector<std::int32_t> item(84);
  for (int k = 0; k < 84; ++k) item[static_cast<size_t>(k)] = -(k + 1);
  Position at{2, 508};
  store.INOUT(-1, at, 0, 84, item);
  EXPECT_EQ(store.records_written(), 4);
  EXPECT_EQ(store.page_record(), -4) << "block 3 holds the last 80 words, not yet in the file";

  std::string bytes = read_bytes(bank_file());
  ASSERT_EQ(bytes.size(), 4u * kRecord);
  std::vector<std::int32_t> b2 = block_words(bytes, 2);
  std::vector<std::int32_t> b3 = block_words(bytes, 3);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(b2[static_cast<size_t>(508 + k)], -(k + 1)) << "block 2 word " << 508 + k;
  EXPECT_EQ(b2[0], 1000 + 432) << "record (1, 12) word 433 lies at (2, 0)";
  EXPECT_EQ(b3, b2) << "record 4 was first written with the page, block 2 with its changes";

  // The next transfer elsewhere writes block 3 back.
  std::array<std::int32_t, 4> probe{};
  Position first{0, 0};
  store.INOUT(1, first, 0, 4, probe);
  bytes = read_bytes(bank_file());
  b3 = block_words(bytes, 3);
  for (int k = 0; k < 80; ++k) EXPECT_EQ(b3[static_cast<size_t>(k)], -(k + 5)) << "block 3 word " << k;
  for (int k = 80; k < 512; ++k) ASSERT_EQ(b3[static_cast<size_t>(k)], b2[static_cast<size_t>(k)]) << "block 3 word " << k;
  for (size_t n = 0; n < bytes.size(); n += kRecord) {
    for (size_t k = 2048; k < static_cast<size_t>(kRecord); ++k) {
      ASSERT_EQ(bytes[n + k], '\0') << "record " << n / kRecord + 1 << " byte " << k;
    }
  }
}

TEST_F(BankTest, ItemsOfAMultiItemRecord) {
  start();
  store.ALLOCV(1, 12, 1000);
  store.PUTREC(1, 12, 795, pos);
  ASSERT_TRUE(store.MNAREC(20, 16, 1, 16, pos));
  EXPECT_EQ(store.IGETDR(1, 2, 16), 36);
  EXPECT_EQ(pos, (Position{2, 400}));

  std::vector<float> one(42), four(63), five(84);
  for (size_t k = 0; k < one.size(); ++k) one[k] = 0.5f + static_cast<float>(k);
  for (size_t k = 0; k < four.size(); ++k) four[k] = -0.25f * static_cast<float>(k);
  for (size_t k = 0; k < five.size(); ++k) five[k] = 7.0f + static_cast<float>(k);
  ASSERT_TRUE(store.SAVMST(1, 16, 1, std::span<const float>(one), 42, pos));
  EXPECT_EQ(pos, (Position{2, 442}));
  ASSERT_TRUE(store.SAVMST(1, 16, 4, std::span<const float>(four), 63, pos));
  EXPECT_EQ(pos, (Position{2, 508})) << "starts at (2, 444) and advances by 64";
  ASSERT_TRUE(store.SAVMST(1, 16, 5, std::span<const float>(five), 84, pos));
  EXPECT_EQ(pos, (Position{2, 592})) << "left as it is, not normalised";

  int x = store.IGETDR(1, 3, 16);
  std::span<const std::int32_t> header = store.words(x, 36);
  EXPECT_EQ(header[0], 84) << "largest item so far";
  EXPECT_EQ(header[1], 16);
  EXPECT_EQ(header[3], 20);
  EXPECT_EQ(header[4], -29991) << "item 1 at (2, 400): 36 words after the header";
  EXPECT_EQ(header[5], 42);
  EXPECT_EQ(header[10], -29980) << "item 4 at (2, 444)";
  EXPECT_EQ(header[11], 63);
  EXPECT_EQ(header[12], -29964) << "item 5 at (2, 508)";

  std::vector<float> got(84, 99.0f);
  int len = -1;
  ASSERT_TRUE(store.INFRET(1, 1, 16, 4, std::span<float>(got), len));
  EXPECT_EQ(len, 63);
  EXPECT_TRUE(std::equal(four.begin(), four.end(), got.begin()));
  EXPECT_EQ(got[63], 99.0f) << "nothing read beyond the item";
  ASSERT_TRUE(store.INFRET(1, 1, 16, 5, std::span<float>(got), len));
  EXPECT_EQ(len, 84);
  EXPECT_TRUE(std::equal(five.begin(), five.end(), got.begin())) << "an item across the end of block 2";

  std::fill(got.begin(), got.end(), 99.0f);
  ASSERT_TRUE(store.INFRET(1, 1, 16, 2, std::span<float>(got), len));
  EXPECT_EQ(len, 0) << "item 2 was never stored";
  EXPECT_EQ(got[0], 99.0f);

  std::array<float, 10> small{};
  ASSERT_TRUE(store.INFRET(1, 1, 16, 1, std::span<float>(small), len));
  EXPECT_EQ(len, 42) << "a short buffer takes only what fits";
  EXPECT_EQ(small[9], 9.5f);
  EXPECT_TRUE(kit().message_log().empty());
}

TEST_F(BankTest, LoadAndReleaseChangeNothingWhenThereIsNothingToDo) {
  start();
  store.ALLOCV(1, 12, 1000);
  store.PUTREC(1, 12, 795, pos);
  store.SWRECD(1, 12);
  std::vector<std::int32_t> before = state();
  ASSERT_TRUE(store.SWRECD(1, 12));
  EXPECT_EQ(state(), before) << "SWRECD of a record that is not resident";

  int ierr = 7;
  ASSERT_TRUE(store.LDRECD(1, 12, ierr));
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(store.IGETDR(1, 3, 12), 480) << "resident again at the high-water mark";
  EXPECT_EQ(store.word(402), 876);
  before = state();
  ierr = 7;
  ASSERT_TRUE(store.LDRECD(1, 12, ierr));
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(state(), before) << "LDRECD of a resident record";

  EXPECT_EQ(store.IGETDR(1, 3, 13), 0);
  EXPECT_EQ(store.IGETDR(1, 1, 13), -20000);
  EXPECT_EQ(store.IGETDR(1, 2, 13), 0);
  EXPECT_TRUE(kit().message_log().empty());
}

TEST_F(BankTest, PositionsAreNormalisedByWholePages) {
  struct Case {
    const char* name;
    Position in, out;
  };
  const Case cases[] = {
      {"start of block 1", {0, 512}, {1, 0}},
      {"an item left unnormalised", {2, 592}, {3, 80}},
      {"more than one page", {0, 1100}, {2, 76}},
      {"a negative word", {3, -1}, {2, 511}},
      {"a whole negative page", {3, -512}, {2, 0}},
      {"already normal", {4, 511}, {4, 511}},
  };
  for (const Case& c : cases) {
    Position p = c.in;
    MOD2(p);
    EXPECT_EQ(p, c.out) << c.name;
  }
}

TEST_F(BankTest, MovesWithinOneArray) {
  std::vector<std::int32_t> a = {1, 2, 3, 4, 5, 6};
  TRVECT(4, 0, 2, a, a);
  EXPECT_EQ(a, (std::vector<std::int32_t>{1, 2, 1, 2, 3, 4})) << "to a higher place, from the last word back";
  a = {1, 2, 3, 4, 5, 6};
  TRVECT(4, 2, 0, a, a);
  EXPECT_EQ(a, (std::vector<std::int32_t>{3, 4, 5, 6, 5, 6}));
  TRVECT(4, 3, 0, a, a);
  EXPECT_EQ(a, (std::vector<std::int32_t>{3, 4, 5, 6, 5, 6})) << "a range beyond the array copies nothing";
}

TEST_F(BankTest, ErrorReportGoesToTheReportTheEditorAndAMessageBox) {
  start();
  kit().WindowOpenChild2(0, 0, 0, 400, 300, "editor");
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
  EXPECT_EQ(store.IGETDR(1, 1, 17), 0);
  ERRI(2502, " ", 1, 1, 4);
  unit(8).close();

  EXPECT_EQ(kit().current_editor_text(), "第   0号错误,I=    1 ,J=          17,K=          16\r\n");
  ASSERT_EQ(kit().message_log().size(), 1u);
  EXPECT_EQ(kit().message_log()[0].first, kBoxTitle);
  EXPECT_EQ(kit().message_log()[0].second, kBoxText);
  std::vector<std::string> lines = read_lines(project() / "report.OUT");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "      ERROR           0           1          17          16");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " >>>$$$<<< error 2502   1        1        4");
}

TEST_F(BankTest, ErrorFieldsOverflowToAsterisks) {
  kit().WindowOpenChild2(0, 0, 0, 400, 300, "editor");
  ERRORZ(1001, 20, 123456, -1016);
  EXPECT_EQ(kit().current_editor_text(), "第1001号错误,I=   20 ,J=      123456,K=       -1016\r\n");
  kit().WindowCloseChild(2);
  kit().WindowOpenChild2(0, 0, 0, 400, 300, "editor");
  ERRORZ(12345, 123456, 0, 0);
  EXPECT_EQ(kit().current_editor_text(), "第****号错误,I=***** ,J=           0,K=           0\r\n");
}

// Bad requests: each is reported once with the values it names and leaves the
// workspace's control block, file 1's directory and the file as they were.
TEST_F(BankTest, BadRequestsAreReportedAndChangeNothing) {
  start();
  RPJBASE(store);
  int ierr = 0;
  store.LDRECD(1, 12, ierr);
  kit().WindowOpenChild2(0, 0, 0, 400, 300, "editor");

  struct Case {
    const char* name;
    std::function<bool(RecordStore&)> request;
    const char* status;
  };
  std::vector<float> buf(84, 1.0f);
  int len = 0;
  int addr = 0;
  const Case cases[] = {
      {"record above NREC", [](RecordStore& s) { return s.IGETDR(1, 1, 17) != 0; },
       "第   0号错误,I=    1 ,J=          17,K=          16"},
      {"record number 0", [](RecordStore& s) { return s.IGETDR(1, 3, 0) != 0; },
       "第   0号错误,I=    1 ,J=           0,K=          16"},
      {"entry beyond the directory", [](RecordStore& s) { return s.IGETDR(1, 5, 16) != 0; },
       "第   0号错误,I=    1 ,J=          16,K=          16"},
      {"file not open", [](RecordStore& s) { return s.IGETDR(2, 3, 1) != 0; },
       "第   1号错误,I=    2 ,J=           1,K=           0"},
      {"file number 0", [](RecordStore& s) { return s.IGETDR(0, 3, 1) != 0; },
       "第   1号错误,I=    0 ,J=           1,K=           0"},
      {"file above 20", [](RecordStore& s) { return s.IGETDR(25000, 3, 1) != 0; },
       "第   8号错误,I=25000 ,J=           1,K=           0"},
      {"record asked to grow", [](RecordStore& s) { return s.ALLOCV(1, 12, 1200); },
       "第   3号错误,I=    1 ,J=          12,K=        1200"},
      {"area too small", [](RecordStore& s) { return s.ALLOCV(1, 13, 1500000); },
       "第   4号错误,I=    1 ,J=     1500000,K=     1499124"},
      {"negative length", [](RecordStore& s) { return s.ALLOCV(1, 13, -40); },
       "第   4号错误,I=    1 ,J=         -40,K=     1499124"},
      {"workspace too small", [&](RecordStore& s) { return s.OPFILE(2, 5000000, addr, 80, 16); },
       "第   7号错误,I=    2 ,J=     5000000,K=     3999570"},
      {"file open already", [&](RecordStore& s) { return s.OPFILE(1, 1000, addr, 80, 16); },
       "第   7号错误,I=    1 ,J=        1000,K=     3999570"},
      {"file number 20", [&](RecordStore& s) { return s.OPFILE(20, 1000, addr, 80, 16); },
       "第   7号错误,I=   20 ,J=        1000,K=     3999570"},
      {"directory longer than the area", [&](RecordStore& s) { return s.OPFILE(2, 100, addr, 200, 16); },
       "第  10号错误,I=    2 ,J=         200,K=         100"},
      {"write of a record that is not resident", [](RecordStore& s) { return s.WTRECD(1, 13); },
       "第   2号错误,I=    1 ,J=          13,K=           0"},
      {"item above NITEM", [&](RecordStore& s) { return s.INFRET(1, 1, 12, 1, std::span<float>(buf), len); },
       "第1001号错误,I=    0 ,J=           1,K=        1012"},
      {"header not resident", [&](RecordStore& s) { return s.INFRET(1, 1, 16, 1, std::span<float>(buf), len); },
       "第   2号错误,I=    1 ,J=          16,K=           0"},
      {"position before the first block",
       [&](RecordStore& s) {
         Position p{-1, 0};
         std::array<std::int32_t, 4> w{};
         s.INOUT(1, p, 0, 4, w);
         return false;
       },
       "第   6号错误,I=    0 ,J=           0,K=          -1"},
  };
  std::string file_before = read_bytes(bank_file());
  for (const Case& c : cases) {
    kit().WindowCloseChild(kit().children().rbegin()->first);
    kit().WindowOpenChild2(0, 0, 0, 400, 300, "editor");
    size_t boxes = kit().message_log().size();
    std::vector<std::int32_t> before = state();
    std::vector<std::int32_t> table(store.words(store.IGETDR(1, 3, 12), 796).begin(),
                                    store.words(store.IGETDR(1, 3, 12), 796).end());
    EXPECT_FALSE(c.request(store)) << c.name;
    EXPECT_EQ(kit().current_editor_text(), std::string(c.status) + "\r\n") << c.name;
    EXPECT_EQ(kit().message_log().size(), boxes + 1) << c.name << ": one message box";
    EXPECT_EQ(state(), before) << c.name;
    std::span<const std::int32_t> after = store.words(store.IGETDR(1, 3, 12), 796);
    EXPECT_TRUE(std::equal(table.begin(), table.end(), after.begin())) << c.name;
    EXPECT_EQ(len, 0) << c.name;
  }
  EXPECT_EQ(buf[0], 1.0f);
  EXPECT_EQ(read_bytes(bank_file()), file_before);
}

TEST_F(BankTest, LoadIntoAFullAreaIsRefusedBeforeReading) {
  start();
  int addr = 0;
  Position p = pos;
  ASSERT_TRUE(store.CREATF(2, 100, addr, 16, 2, p));
  int b = store.word(49);
  ASSERT_TRUE(store.PUTREC(2, 1, 60, p));
  ASSERT_TRUE(store.SWRECD(2, 1));
  ASSERT_TRUE(store.ALLOCV(2, 2, 60));
  std::vector<std::int32_t> area;
  for (int i = b + 1; i <= b + 110; ++i) area.push_back(store.word(i));

  int ierr = 5;
  EXPECT_FALSE(store.LDRECD(2, 1, ierr));
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(kit().message_log().size(), 1u);
  std::vector<std::int32_t> after;
  for (int i = b + 1; i <= b + 110; ++i) after.push_back(store.word(i));
  EXPECT_EQ(after, area) << "nothing read past the area's end";
  EXPECT_EQ(store.IGETDR(2, 3, 1), 0);
}

TEST_F(BankTest, DirectoryLengthNotAMultipleOf4IsReportedAndTheFileStillOpens) {
  start();
  int addr = 0;
  Position p = pos;
  EXPECT_FALSE(store.CREATF(2, 1000, addr, 82, 16, p));
  ASSERT_EQ(kit().message_log().size(), 1u);
  int b = store.word(49);
  EXPECT_EQ(b, 1500400);
  EXPECT_EQ(store.word(b + 7), 82);
  EXPECT_EQ(store.IGETDR(2, 1, 16), -20000);
}

TEST_F(BankTest, ItemOfWrongLengthInAKind10Record) {
  start();
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
  ASSERT_TRUE(store.MNAREC(10, 4, 1, 14, pos));
  std::vector<std::int32_t> w(20, 3);
  ASSERT_TRUE(store.SAVMST(1, 14, 1, std::span<const std::int32_t>(w), 20, pos));
  Position kept = pos;
  EXPECT_FALSE(store.SAVMST(1, 14, 2, std::span<const std::int32_t>(w), 18, pos));
  EXPECT_FALSE(store.SAVMST(1, 14, 5, std::span<const std::int32_t>(w), 20, pos));
  EXPECT_FALSE(store.SAVMST(1, 14, 0, std::span<const std::int32_t>(w), 20, pos));
  EXPECT_EQ(pos, kept);
  unit(8).close();
  std::vector<std::string> lines = read_lines(project() / "report.OUT");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "      ERROR        1002          18          10          14");
  EXPECT_EQ(lines[1], " MANAFL=    1 NREC=   14 ITEM=    2");
  EXPECT_EQ(lines[2], "      ERROR        1001          10           5        1014");
  EXPECT_EQ(lines[3], "      ERROR        1001          10           0        1014");

  int len = 0;
  std::vector<std::int32_t> got(20, 0);
  ASSERT_TRUE(store.INFRET(1, 1, 14, 1, std::span<std::int32_t>(got), len));
  EXPECT_EQ(len, 20);
  EXPECT_EQ(got, w);
  ASSERT_TRUE(store.INFRET(1, 1, 14, 2, std::span<std::int32_t>(got), len));
  EXPECT_EQ(len, 0) << "item 2 was never stored";
}

TEST_F(BankTest, StartUpWithoutTheProjectFolder) {
  fs::remove_all(project());
  RecordStore bank;
  EXPECT_FALSE(build_data_bank(bank, 11, WorkingPath("D:\\ZOQPROJ\\"), nullptr));
  EXPECT_FALSE(fs::exists(project())) << "the program creates no folder";
  EXPECT_EQ(bank.word(48), 400) << "file 1 is open in the workspace all the same";
  EXPECT_EQ(bank.IGETDR(1, 3, 12), 0);
  EXPECT_EQ(KFDDIM2(bank, column_key(300, 400)), 12) << "the table is missing: every section is absent";
  EXPECT_EQ(KFDSORT(bank, column_key(300, 400)), 0);
  EXPECT_TRUE(kit().message_log().empty());
}

TEST_F(BankTest, StartUpNamesTheBankInTheWorkingPath) {
  RecordStore bank;
  WorkingPath path("D:\\ZOQPROJ\\");
  path.put(12, 20, "单筋梁正截面设计.OUT");
  ASSERT_TRUE(build_data_bank(bank, 11, path, nullptr));
  EXPECT_TRUE(fs::exists(bank_file()));
  EXPECT_EQ(fs::file_size(bank_file()), 3u * kRecord) << "directory room and the bar-layout table";
  EXPECT_EQ(path.text(), "D:\\ZOQPROJ\\单筋梁正截面设计.OUT") << "the caller's working path is not changed";
}

}  // namespace
}  // namespace zoq::bank_test

#include "kernel/file_names.h"

#include <gtest/gtest.h>

#include <string>

#include "text/gbk.h"
#include "text/paths.h"
#include "kit/kit.h"
#include "support/test_support.h"
#include "text/units.h"

namespace zoq {
namespace {

TEST(FileNames, NameSlotBehindTheProjectFolder) {
  WorkingPath path("D:\\ZOQPROJ\\");
  path.bytes()[59] = '#';  // beyond the slot: never written
  PATHANDNAMEF(11, "zoq-0101.TXT", path);
  EXPECT_EQ(path.slice(1, 31), "D:\\ZOQPROJ\\zoq-0101.TXT        ");
  EXPECT_EQ(path.bytes()[59], '#');

  PATHANDNAMEF(11, "单筋梁正截面设计.OUT", path);
  EXPECT_EQ(path.slice(12, 20), "单筋梁正截面设计.OUT");
  EXPECT_EQ(path.bytes().substr(31, 28), std::string(28, ' '));

  // A shorter name leaves nothing of the longer one.
  PATHANDNAMEF(11, "BANK.YEQ    ", path);
  EXPECT_EQ(path.slice(1, 31), "D:\\ZOQPROJ\\BANK.YEQ            ");
  EXPECT_EQ(path.bytes().size(), 100u);
}

TEST(FileNames, LongNamesAreCutToTheSlot) {
  WorkingPath path("C:\\ZOQPROJ\\");
  PATHANDNAMEF(11, "单筋梁正截面设计.OUT ", path);  // 21 bytes: the blank goes
  EXPECT_EQ(path.slice(12, 20), "单筋梁正截面设计.OUT");
  PATHANDNAMEF(11, "abcdefghijklmnopqrstuvwxyz", path);
  EXPECT_EQ(path.slice(12, 21), "abcdefghijklmnopqrst ");
  // A double-byte character that would straddle byte 20 of the slot becomes a blank.
  PATHANDNAMEF(11, "abcdefghijklmnopqrs中", path);
  EXPECT_EQ(path.slice(12, 20), "abcdefghijklmnopqrs ");
}

TEST(FileNames, SlotNeverReachesPastThePath) {
  WorkingPath path("D:\\ZOQPROJ\\");
  PATHANDNAMEF(90, "zoq-0101.TXT", path);
  EXPECT_EQ(path.bytes().size(), 100u);
  EXPECT_EQ(path.slice(91, 10), "zoq-0101.T");
  const std::string before = path.bytes();
  PATHANDNAMEF(100, "x", path);
  PATHANDNAMEF(-1, "x", path);
  EXPECT_EQ(path.bytes(), before);
}

}  // namespace
}  // namespace zoq

namespace zoq::test {
namespace {

TEST_F(KitFixture, AnInputDataFileThatCannotBeWrittenIsNamedInAMessage) {
  WorkingPath path("D:\\ZOQPROJ\\");
  PATHANDNAMEF(11, "zoq-0101.TXT", path);
  ASSERT_TRUE(open_data_file(path));
  unit(5).close();
  std::filesystem::remove(*host_path(path.text()));
  std::filesystem::create_directories(*host_path(path.text()));
  EXPECT_FALSE(open_data_file(path));
  ASSERT_EQ(kit().message_log().size(), 1u);
  EXPECT_EQ(kit().message_log()[0], std::make_pair(std::string("错误！"), std::string("无法打开文件 D:\\ZOQPROJ\\zoq-0101.TXT ！")));
}

}  // namespace
}  // namespace zoq::test

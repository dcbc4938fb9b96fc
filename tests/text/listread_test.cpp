#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "text/gbk.h"
#include "text/listread.h"
#include "text/units.h"

namespace zoq::listread_test {
namespace {

// "ok 1 2 3" or "fail 1 2 3": the result of a READ and the variables after it.
template <typename... T>
std::string show(bool ok, const T&... vars) {
  std::ostringstream s;
  s << (ok ? "ok" : "fail");
  ((s << ' ' << vars), ...);
  return s.str();
}

struct Case {
  const char* name;
  std::vector<std::string> records;
  std::function<std::string(ListReader&)> reads;
  const char* want;
};

// Integer statements: the variables start at -1, -2, -3, -4 so that a value left
// unchanged shows.
std::string ints4(ListReader& r) {
  int a = -1, b = -2, c = -3, d = -4;
  bool ok = r.read(a, b, c, d);
  return show(ok, a, b, c, d);
}
std::string ints2_then_ints2(ListReader& r) {
  int a = -1, b = -2, c = -3, d = -4;
  bool ok1 = r.read(a, b);
  bool ok2 = r.read(c, d);
  return show(ok1, a, b) + " | " + show(ok2, c, d);
}
std::string int_then_int(ListReader& r) {
  int a = -1, b = -2;
  bool ok1 = r.read(a);
  bool ok2 = r.read(b);
  return show(ok1, a) + " | " + show(ok2, b);
}

const Case kCases[] = {
    {"commas", {"250,500,30,400"}, ints4, "ok 250 500 30 400"},
    {"blanks and tabs", {"  250 500\t30    400  "}, ints4, "ok 250 500 30 400"},
    {"blanks around commas", {" 250 , 500,30 ,  400 "}, ints4, "ok 250 500 30 400"},
    {"signs", {"+5,-7,0,-0"}, ints4, "ok 5 -7 0 0"},
    {"r*c repeats the value", {"3*7,2"}, ints4, "ok 7 7 7 2"},
    {"r* gives null values", {"2*,9,8"}, ints4, "ok -1 -2 9 8"},
    {"r* followed by a blank", {"2* 9 8"}, ints4, "ok -1 -2 9 8"},
    {"two commas give a null", {"1,,3,4"}, ints4, "ok 1 -2 3 4"},
    {"blanks between two commas", {"1 , , 3 4"}, ints4, "ok 1 -2 3 4"},
    {"a leading comma is a null", {",5,6,7"}, ints4, "ok -1 5 6 7"},
    {"a slash ends the statement", {"1 2 /", "9 9"}, ints4, "ok 1 2 -3 -4"},
    {"a slash right after a value", {"1,2/"}, ints4, "ok 1 2 -3 -4"},
    {"a slash after a comma", {"1,2,/"}, ints4, "ok 1 2 -3 -4"},
    {"a slash before any value", {"/"}, ints4, "ok -1 -2 -3 -4"},
    {"values across records", {"1 2", "3", "4"}, ints4, "ok 1 2 3 4"},
    {"a record end separates like a blank", {"1,2,", "3,4"}, ints4, "ok 1 2 3 4"},
    {"a comma at the start of the next record separates", {"1", ",2,3,4"}, ints4, "ok 1 2 3 4"},
    {"a comma alone on a record is a null", {"1,", ",", "3 4"}, ints4, "ok 1 -2 3 4"},
    {"empty records are passed over", {"1", "", "  ", "2 3 4"}, ints4, "ok 1 2 3 4"},
    {"each statement starts at a new record", {"1 2 3", "4 5", "6"}, ints2_then_ints2, "ok 1 2 | ok 4 5"},
    {"the next statement follows the last record read", {"1", "2", "3 4"}, ints2_then_ints2,
     "ok 1 2 | ok 3 4"},
    {"a slash ends the record too", {"1 / 5", "6"}, int_then_int, "ok 1 | ok 6"},
    {"an unused repeat is dropped at the statement end", {"3*5", "8"}, int_then_int, "ok 5 | ok 8"},
    {"a leading comma of the next statement is its null", {"1", ",2"}, int_then_int, "ok 1 | ok -2"},
    {"a real where an integer belongs is a null", {"1 12.5 3 4"}, ints4, "ok 1 -2 3 4"},
    {"asterisks of a value too wide for its field are a null", {"****,  500,30,400"}, ints4, "ok -1 500 30 400"},
    {"a statement with nothing readable is refused", {"**** abc 1.5 x"}, ints4, "fail -1 -2 -3 -4"},
    {"an integer refuses an exponent", {"1E3"}, ints4, "fail -1 -2 -3 -4"},
    {"an integer refuses a double sign", {"+-5"}, ints4, "fail -1 -2 -3 -4"},
    {"an integer refuses text", {"1 abc"}, ints4, "fail 1 -2 -3 -4"},
    {"an integer beyond 32 bits is refused", {"2147483648"}, ints4, "fail -1 -2 -3 -4"},
    {"the smallest 32-bit integer", {"-2147483648 2147483647"}, int_then_int, "ok -2147483648 | fail -2"},
    {"a repeat count of zero is refused", {"0*5"}, ints4, "fail -1 -2 -3 -4"},
    {"a short file ends the read", {"1 2"}, ints4, "fail 1 2 -3 -4"},
    {"a trailing comma at the end of the file", {"1,2,3,"}, ints4, "fail 1 2 3 -4"},
    {"no records at all", {}, ints4, "fail -1 -2 -3 -4"},
    {"a read after the end of the file", {"1 2 3 4"}, ints2_then_ints2, "ok 1 2 | fail -3 -4"},

    {"reals in Fortran's forms", {"12 1.5E3 1.5D3 -.5 2.e-1 1.5+3 1.5d-3 +7."},
     [](ListReader& r) {
       double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
       bool ok = r.read(a, b, c, d, e, f, g, h);
       return show(ok, a, b, c, d, e, f, g, h);
     },
     "ok 12 1500 1500 -0.5 0.2 1500 0.0015 7"},
    {"reals mixed with integers", {"250, 500, 30, 150.0, 3*0.5"},
     [](ListReader& r) {
       int b = 0, h = 0, c = 0;
       float m = 0, x = 0, y = 0, z = 0;
       bool ok = r.read(b, h, c, m, x, y, z);
       return show(ok, b, h, c, m, x, y, z);
     },
     "ok 250 500 30 150 0.5 0.5 0.5"},
    {"a null real keeps its value", {"1.5,,2.5"},
     [](ListReader& r) {
       float a = -1, b = -2, c = -3;
       bool ok = r.read(a, b, c);
       return show(ok, a, b, c);
     },
     "ok 1.5 -2 2.5"},
    {"text that is not a real is a null", {"1.5 1.5E", "2 1..2", "3 abc", "4 .", "5 Inf", "6 NaN", "7 0x10"},
     [](ListReader& r) {
       std::string s;
       for (int i = 0; i < 7; ++i) {
         double a = 0, b = -1;
         bool ok = r.read(a, b);
         s += show(ok, a, b) + ";";
       }
       return s;
     },
     "ok 1.5 -1;ok 2 -1;ok 3 -1;ok 4 -1;ok 5 -1;ok 6 -1;ok 7 -1;"},
    {"a REAL beyond its range is refused, a tiny one reads as zero", {"1e39", "1e-50", "1e39"},
     [](ListReader& r) {
       float a = -1, b = -1;
       double c = -1;
       bool ok1 = r.read(a);
       bool ok2 = r.read(b);
       bool ok3 = r.read(c);
       return show(ok1, a) + " | " + show(ok2, b) + " | " + show(ok3, c);
     },
     "fail -1 | fail 0 | fail 1e+39"},
    {"texts quoted and plain", {"'单筋梁' \"a b\" 'it''s' plain,2*'xy'"},
     [](ListReader& r) {
       std::string a, b, c, d, e, f;
       bool ok = r.read(a, b, c, d, e, f);
       return show(ok, a, b, c, d, e, f);
     },
     "ok 单筋梁 a b it's plain xy xy"},
};

TEST(ListRead, Records) {
  for (const Case& c : kCases) {
    ListReader r(c.records);
    EXPECT_EQ(c.reads(r), c.want) << c.name;
  }
}

// After a failed read the reader stays failed, so that a dialog routine can read all
// its statements and then ask once.
TEST(ListRead, AFailureIsRemembered) {
  ListReader r({"1.5", "2"});
  int a = -1, b = -1;
  EXPECT_FALSE(r.read(a));
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.read(b));
  EXPECT_EQ(b, 2) << "the next statement still reads its record";
}

// A REAL takes the value nearest to the decimal text, rounded once (a double first
// and then a float can differ from that by one unit in the last place).
TEST(ListRead, RealsRoundOnceToTheirPrecision) {
  struct Num {
    const char* text;
    float f;
    double d;
  };
  const Num nums[] = {
      {"0.1", 0.1f, 0.1},
      {"16777217", 16777216.0f, 16777217.0},
      // Halfway between two floats as a double, but not as the decimal text.
      {"1.00000005960464477550", 1.00000011920928955078125f, 1.0000000596046448},
      {"3.4028235E38", 3.4028235e38f, 3.4028235e38},
      {"-0.0", -0.0f, -0.0},
  };
  for (const Num& n : nums) {
    float f = 0;
    double d = 0;
    ListReader r({n.text, n.text});
    ASSERT_TRUE(r.read(f)) << n.text;
    ASSERT_TRUE(r.read(d)) << n.text;
    EXPECT_EQ(f, n.f) << n.text;
    EXPECT_EQ(std::signbit(f), std::signbit(n.f)) << n.text;
    EXPECT_EQ(d, n.d) << n.text;
  }
}

class ListReadFile : public testing::Test {
 protected:
  void SetUp() override { drives_ = test::fresh_drives(); }
  void TearDown() override { close_all_units(); }
  std::filesystem::path drives_;
};

TEST_F(ListReadFile, AnInputDataFileAsTheDialogsWriteIt) {
  // GBK, CR LF, values then a comment line and a line of names that are never read.
  test::write_bytes(drives_ / "d" / "ZOQPROJ" / "zoq-0101.TXT",
                    "250,500,30,400,40,0\r\n150.0\r\n" + to_gbk(" 这是单筋梁屏幕交互输入形成的输入数据文件") +
                        "\r\nb,h,C,fy,a,kz\r\n");
  ListReader r = ListReader::from_file("D:\\ZOQPROJ\\zoq-0101.TXT");
  ASSERT_TRUE(r.ok());
  int b = 0, h = 0, c = 0, fy = 0, a = 0, kz = -1;
  float m = 0;
  EXPECT_TRUE(r.read(b, h, c, fy, a, kz));
  EXPECT_TRUE(r.read(m));
  EXPECT_EQ(show(true, b, h, c, fy, a, kz, m), "ok 250 500 30 400 40 0 150");
}

TEST_F(ListReadFile, TextsComeBackFromGbk) {
  test::write_bytes(drives_ / "d" / "p" / "t.txt", to_gbk("'Ｔ形梁',1\n"));
  ListReader r = ListReader::from_file("d:\\P\\T.TXT");
  std::string s;
  int n = 0;
  EXPECT_TRUE(r.read(s, n));
  EXPECT_EQ(s, "Ｔ形梁");
  EXPECT_EQ(n, 1);
}

TEST_F(ListReadFile, AnUnreadableFileIsReported) {
  struct Miss {
    const char* name;
    const char* path;
  };
  std::filesystem::create_directories(drives_ / "d" / "ZOQPROJ" / "folder.TXT");
  const Miss misses[] = {
      {"missing file", "D:\\ZOQPROJ\\zoq-0999.TXT"},
      {"a folder", "D:\\ZOQPROJ\\folder.TXT"},
      {"no drive", "ZOQPROJ\\zoq-0101.TXT"},
  };
  for (const Miss& m : misses) {
    ListReader r = ListReader::from_file(m.path);
    EXPECT_FALSE(r.ok()) << m.name;
    int v = 7;
    EXPECT_FALSE(r.read(v)) << m.name;
    EXPECT_EQ(v, 7) << m.name;
  }
}

}  // namespace
}  // namespace zoq::listread_test

#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "kernel/bank.h"
#include "kit/kit.h"
#include "support/test_support.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test {

// The project folder D:\ZOQPROJ\ made and the data bank built for it, as the program
// builds it at start-up (without the two-way slab tables). False where it cannot be.
inline bool build_project_bank(RecordStore& bank) {
  std::filesystem::create_directories(drives_root() / "d" / "ZOQPROJ");
  return build_data_bank(bank, 11, WorkingPath("D:\\ZOQPROJ\\"), nullptr);
}

// A calculation's surroundings: the brief report (unit 8) and the book (unit 9) open,
// and an editor window current, as during a calculation.
class CalculationFixture : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\report.OUT"));
    ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\book.tex"));
    editor_ = kit().WindowOpenChild2(0, 0, 0, 400, 300, "editor");
  }
  std::vector<std::string> report() { return lines(8, "D:\\ZOQPROJ\\report.OUT"); }
  std::vector<std::string> book() { return lines(9, "D:\\ZOQPROJ\\book.tex"); }
  // Nothing reported anywhere.
  void expect_silent() {
    EXPECT_TRUE(kit().message_log().empty());
    EXPECT_TRUE(kit().wait_log().empty());
    EXPECT_EQ(kit().current_editor_text(), "");
    EXPECT_TRUE(kit().status_bar().size() < 3 || kit().status_bar()[2].empty());
    EXPECT_TRUE(report().empty());
    EXPECT_TRUE(book().empty());
  }

  int editor_ = 0;

 private:
  std::vector<std::string> lines(int n, const char* path) {
    unit(n).close();
    return read_lines(*host_path(path));
  }
};

}  // namespace zoq::test

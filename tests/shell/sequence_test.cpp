// The calculate sequence: the steps of a row in their order, the files, the input-error
// book and the report read-back.
#include <gtest/gtest.h>

#include "book/errbook.h"
#include "kernel/file_names.h"
#include "shell_fixture.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq::test {
namespace {

bool has(const std::string& out, const std::string& what) { return out.find(what) != std::string::npos; }

TEST_F(ShellTest, StepsRunInTheOrderOfTheRow) {
  struct Case {
    const char* order;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"R O E C P", {"fill", "read 250", "calc"}},
      {"O S R F E C P", {"fill", "read 250", "figure", "calc"}},
      {"R F T Z O E S L C P", {"fill", "read 250", "figure", "checks", "refuse", "lines", "calc"}},
      {"R F O E F C P", {"fill", "read 250", "figure", "figure", "calc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    registry = Registry();
    log.clear();
    fresh_drives();
    registry.add(row(101, c.order));
    std::string out = answers(run("menu 40092\nbutton 1104\nprint 1025\nprint 1028\n"));
    EXPECT_EQ(log, c.log);
    EXPECT_TRUE(has(out, "1025: As=1019.6mm^2\n1028:  b=  250; h=  500\n")) << out;
    out_.str("");
  }
}

TEST_F(ShellTest, StatusSteps) {
  registry.add(row(101, "R O M N S2 E"));
  // An error stops at E: the input-error book; the status texts before it are there.
  std::string out = answers(run("menu 40092\nset 1086 10\nbutton 1104\nprint 1025\nprint 1026\nprint 1028\n"));
  EXPECT_TRUE(has(out, "message: 错误！: 输入的 b 不能小于允许值 50 mm！\n")) << out;
  EXPECT_TRUE(has(out, "1025: 输入数据有误，或超出软件能力！\n1026: 输入数据有误，或超出软件能力！\n"
                       "1028: 输入数据有误，或超出软件能力！\n"))
      << out;
  EXPECT_EQ(log, (std::vector<std::string>{"fill", "draw", "read 10"}));
}

TEST_F(ShellTest, InputErrorBookOfModule101) {
  registry.add(row(101, "R O E C P"));
  run("menu 40092\nset 1086 0\nbutton 1104\n");
  std::vector<std::string> report = read_lines(project() / "单筋梁正截面设计.OUT");
  EXPECT_EQ(report, (std::vector<std::string>{"输入数据有误，或超出软件能力！"}));
  std::vector<std::string> book = read_lines(project() / "zoq0101.tex");
  ASSERT_EQ(book.size(), 13u);
  EXPECT_EQ(book[0], "% !Mode:: \"TeX:ACP:Hard\"");
  EXPECT_EQ(book[2], "\\usepackage[paperwidth=210mm,paperheight=297mm,text={180mm,275mm},left=25.0mm,top=20pt]{geometry}");
  EXPECT_EQ(book[9], "\\CJKunderdblline{混凝土结构构件设计计算软件ZOQ计算书}\\\\");
  EXPECT_EQ(book[10], " zoq0101.pdf; 单筋梁正截面设计\\\\[9pt]");
  EXPECT_EQ(book[11], "输入数据有误，或超出软件能力！\\\\[9pt]");
  EXPECT_EQ(book[12], "\\end{document}");
}

TEST_F(KitFixture, InputErrorBookWithoutModuleLineOrBook) {
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\r.OUT"));
  ASSERT_TRUE(unit(9).open_write("D:\\ZOQPROJ\\zoq9999.tex"));
  ERRDEALW(9999);
  EXPECT_FALSE(unit(8).is_open());
  EXPECT_FALSE(unit(9).is_open());
  EXPECT_EQ(read_lines(*host_path("D:\\ZOQPROJ\\zoq9999.tex")).size(), 12u);
  // Modules 225 and 226 have no book: only the brief report is written.
  ASSERT_TRUE(unit(8).open_write("D:\\ZOQPROJ\\c.out"));
  ERRDEALW(225);
  EXPECT_EQ(read_lines(*host_path("D:\\ZOQPROJ\\c.out")),
            (std::vector<std::string>{"输入数据有误，或超出软件能力！"}));
  EXPECT_EQ(std::string(error_book_title(504)), "圆环柱受剪承剪力设计");
}

TEST_F(ShellTest, SectionRefusalEndsBeforeTheFilesAreOpened) {
  registry.add(row(212, "R Z O E C P"));
  std::string out = run("menu 40051\nset 1086 250\nset 1089 950\nbutton 1104\nset 1089 900\nbutton 1104\n");
  EXPECT_TRUE(has(out, "message: 警告！: b=250mm,h>900mm的柱暂不能配筋！\n> set 1089 900")) << out;
  EXPECT_EQ(log, (std::vector<std::string>{"fill", "draw", "draw", "read 250", "refuse", "draw", "read 250",
                                           "refuse", "calc"}));
}

TEST_F(ShellTest, FileThatCannotBeOpenedEndsTheCalculationWithAMessage) {
  registry.add(row(101, "R O E C P"));
  // A folder where the book should be; the brief report of an earlier calculation.
  std::filesystem::create_directories(project() / "zoq0101.tex");
  write_bytes(project() / "单筋梁正截面设计.OUT", " earlier\r\n");
  std::string out = run("menu 40092\nbutton 1104\nprint dialog\n");
  EXPECT_TRUE(has(out, "message: 错误！: 无法打开文件 D:\\ZOQPROJ\\zoq0101.tex（同名的文件夹占用了文件名） ！原有的文件都没有改动。\n")) << out;
  EXPECT_TRUE(has(out, "dialog: 199 shown")) << out;
  EXPECT_FALSE(unit(8).is_open());
  // Neither file is opened: the brief report stays as it was.
  EXPECT_EQ(read_bytes(project() / "单筋梁正截面设计.OUT"), " earlier\r\n");
}

TEST_F(ShellTest, AListWithNoSelectionIsAnInputError) {
  ModuleRow r = row(101, "R O E C P");
  r.item.fill = [fill = r.item.fill](Shell& s) {
    fill(s);
    WDialogPutMenu(1035, "C20C25", 3, 2, 1);
  };
  registry.add(r);
  std::string out = run("menu 40092\npick 1035 0\nbutton 1104\nprint 1025\n");
  EXPECT_TRUE(has(out, "message: 错误！: 下拉列表中没有选定的项，请选择！\n")) << out;
  EXPECT_TRUE(has(out, "1025: 输入数据有误，或超出软件能力！")) << out;
}

struct ReadBackCase {
  const char* name;
  std::string file;
  std::string expected_start;  // the first bytes of the buffer
  size_t blank_from;           // every byte from here on is a blank
};

TEST_F(KitFixture, ReportReadBackPadsLinesTo120BytesAndKeepsLongerOnesWhole) {
  std::string line130(130, 'x');
  std::string many;
  for (int i = 1; i <= 60; ++i) many += cat({"L", std::to_string(i), "\r\n"});
  std::string slot_a = cat({"A", std::string(119, ' '), "\r\n"});
  std::string slot_blank = cat({std::string(120, ' '), "\r\n"});
  std::string gbk_at_120 = std::string(119, 'y') + to_gbk("梁") + "\r\n";
  // The flanged capacity of module 1506, whose value stands past byte 120.
  std::string capacity = to_gbk(" Mu=α1×Fc×b\"f×x(h0-0.5x)+Fy×A\"s(h0-a\")=") + std::string(70, ' ') +
                         to_gbk("  730.18kN·m") + "\r\n";
  const ReadBackCase cases[] = {
      {"three lines", "A\r\n\r\n" + line130 + "\r\n", slot_a + slot_blank + line130 + "\r\n", 376},
      {"exactly 120 bytes", std::string(120, 'z') + "\r\n", std::string(120, 'z') + "\r\n", 122},
      {"a double-byte character across byte 120", gbk_at_120, gbk_at_120, 123},
      {"a result past byte 120", capacity, capacity, capacity.size()},
      {"empty report", "", "", 0},
      {"LF line ends", "A\n", slot_a, 122},
  };
  for (const ReadBackCase& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(*host_path("D:\\ZOQPROJ\\r.OUT"), c.file);
    std::string buf = "stale";
    RDPUTSTR(WorkingPath("D:\\ZOQPROJ\\r.OUT"), buf);
    ASSERT_EQ(buf.size(), 6000u);
    EXPECT_EQ(buf.substr(0, c.expected_start.size()), c.expected_start);
    EXPECT_EQ(buf.find_first_not_of(' ', c.blank_from), std::string::npos);
  }
  // A report of 60 lines: every line in its slot, the last at 59 × 122, blanks after it.
  write_bytes(*host_path("D:\\ZOQPROJ\\r.OUT"), many);
  std::string buf;
  RDPUTSTR(WorkingPath("D:\\ZOQPROJ\\r.OUT"), buf);
  EXPECT_EQ(buf.substr(48 * 122, 3), "L49");
  EXPECT_EQ(buf.substr(49 * 122, 3), "L50");
  EXPECT_EQ(buf.substr(59 * 122, 4), "L60 ");
  EXPECT_EQ(buf.substr(59 * 122 + 120, 2), "\r\n");
  EXPECT_EQ(buf.size(), 60u * 122u);
  // 50 long lines fill more than 6,000 bytes, each whole.
  std::string long_lines;
  for (int i = 1; i <= 50; ++i) long_lines += std::string(150, static_cast<char>('a' + i % 26)) + "\r\n";
  write_bytes(*host_path("D:\\ZOQPROJ\\r.OUT"), long_lines);
  RDPUTSTR(WorkingPath("D:\\ZOQPROJ\\r.OUT"), buf);
  EXPECT_EQ(buf, long_lines);
  EXPECT_FALSE(unit(6).is_open());
}

}  // namespace
}  // namespace zoq::test

namespace zoq::test {
namespace {

TEST_F(ShellTest, ADialogClosedBetweenTwoStagesLeavesCompleteFiles) {
  ModuleRow r = row(101, "");
  // A first stage that leaves both files open for a second one.
  r.seq.custom = [](Shell& s, int button) {
    if (button != 1104) return;
    PATHANDNAMEF(s.lpath, "单筋梁正截面设计.OUT", s.path);
    unit(8).open_write(s.path.text());
    PATHANDNAMEF(s.lpath, "zoq0101.tex", s.path);
    unit(9).open_write(s.path.text());
    unit(8) << " first stage" << endl;
    unit(9) << "first stage" << endl;
  };
  registry.add(r);
  run("menu 40092\nbutton 1104\nclose dialog\n");
  EXPECT_EQ(read_lines(project() / "zoq0101.tex"), (std::vector<std::string>{"first stage", "\\end{document}"}));
  EXPECT_EQ(read_lines(project() / "单筋梁正截面设计.OUT"), (std::vector<std::string>{" first stage"}));
}

TEST_F(ShellTest, ShowAgainStep) {
  registry.add(row(101, "R W O E C P"));
  std::string out = answers(run("menu 40092\nbutton 1104\nprint dialog\nprint 1025\n"));
  EXPECT_TRUE(has(out, "dialog: 199 shown\n1025: As=1019.6mm^2\n")) << out;
}

}  // namespace
}  // namespace zoq::test

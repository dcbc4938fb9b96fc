// Books made of the header, one picture and "\end{document}" typeset under xelatex.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "book/book_fixture.h"
#include "book/texheader.h"
#include "book/texlocal.h"
#include "book/texmembers.h"
#include "book/texsections.h"
#include "book/texwall.h"
#include "support/latex.h"
#include "support/test_support.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq::texbook_test {
namespace {

// The preparation for xelatex that the user's command and the tests share
// (scripts/typeset-book --prepare): the lines of a book and the lines xelatex gets.
TEST(BookPreparation, BlankAfterControlWordsBeforeChinese) {
  struct Case {
    const char* name;
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"control word then Chinese", "\\indent工程名称：\\ \\ 构件编号：\\\\[9pt]",
       "\\indent 工程名称：\\ \\ 构件编号：\\\\[9pt]"},
      {"full-width bracket counts too", "\\indent\\heiti【输入信息】\\songti\\\\[9pt]",
       "\\indent\\heiti 【输入信息】\\songti\\\\[9pt]"},
      {"control symbols stay as they are", "\\\\中\\ 文", "\\\\中\\ 文"},
      {"letters after a line break are text", "\\\\abc中", "\\\\abc中"},
      {"an argument brace ends the word", "\\CJKunderdblline{混凝土}\\\\", "\\CJKunderdblline{混凝土}\\\\"},
      {"a blank already there", "\\zihao{5} \\songti", "\\zihao{5} \\songti"},
      {"a word at the end", "\\large \\kaishu", "\\large \\kaishu"},
      {"a formula", "$l_0=  4000mm$,\\ 取$\\alpha=1.0$①", "$l_0=  4000mm$,\\ 取$\\alpha=1.0$①"},
      {"the program's prime after a letter", "$A\"_s=f\"_y(h_0-a\")$,\\ 输入A\"s", "$A″_s=f″_y(h_0-a″)$,\\ 输入A″s"},
      {"a Chinese text quoted", "判断是\"第一类T形\"或\"第二类T形\"翼缘", "判断是“第一类T形”或“第二类T形”翼缘"},
      {"a comment keeps its quotes", "% !Mode:: \"TeX:ACP:Hard\"", "% !Mode:: \"TeX:ACP:Hard\""},
      {"a size of a picture", "\\put(85,50){ 500}", "\\zoqlabel(85,50){ 500}"},
      {"a stacked name", "\\put( 55, 38){\\shortstack{Mx}}", "\\zoqlabel( 55, 38){\\shortstack{Mx}}"},
      {"a line of a picture stays", "\\put(  98,  16){\\line(0,1){ 66}}", "\\put(  98,  16){\\line(0,1){ 66}}"},
      {"a line of negative length runs the other way", "\\put(  171,   52){\\line(1,0){   -2}}",
       "\\put(  171,   52){\\line(-1,0){2}}"},
      {"a line of no length is not drawn", "\\put(  150,   50){\\line(0,-1){    0}}", "\\put(  150,   50){}"},
      {"a dot of a picture stays", "\\put( 45, 29){\\circle*{4}}", "\\put( 45, 29){\\circle*{4}}"},
  };
  std::string book;
  for (const Case& c : cases) book += std::string(c.in) + "\r\n";
  const std::filesystem::path file = test::fresh_drives() / "prepare.tex";
  test::write_bytes(file, to_gbk(book));
  const test::ScriptRun run = test::typeset_book({"--prepare", file.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  std::istringstream out(run.output);
  for (const Case& c : cases) {
    std::string line;
    std::getline(out, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    EXPECT_EQ(line, c.out) << c.name;
  }
}

class Preparation : public test::BookTest {};

// The settings for xelatex go on the line of "\begin{document}", so that TeX's line
// numbers in an error are those of the book; the book's own lines stay as they are.
TEST_F(Preparation, KeepsTheLinesOfTheBook) {
  const std::vector<std::string> lines = book([] {
    TEXHEADR(101, "zoq0101.pdf", "单筋矩形梁正截面设计");
    unit(9) << "\\end{document}" << endl;
  });
  const test::ScriptRun run = test::typeset_book({"--prepare", book_file().string()});
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<std::string> prepared;
  std::istringstream out(run.output);
  for (std::string line; std::getline(out, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    prepared.push_back(line);
  }
  ASSERT_EQ(prepared.size(), lines.size());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (lines[n] == "\\begin{document}") {
      EXPECT_NE(prepared[n], lines[n]);
      EXPECT_TRUE(prepared[n].ends_with("\\begin{document}")) << prepared[n];
    } else if (lines[n].find("\\indent") == std::string::npos) {
      EXPECT_EQ(prepared[n], lines[n]) << "line " << n + 1;
    }
  }
}

// The user's command finds a book as the program finds its files: a path that differs
// from the file's only in the case of its letters, in any of its parts, names the file;
// where a folder holds both spellings, the one given is taken; a path that differs in
// anything else names nothing, and the message repeats it as given.
TEST(BookPath, FoundWhateverTheCaseOfItsLetters) {
  const std::filesystem::path drives = test::fresh_drives();
  test::write_bytes(drives / "d/zoqproj/zoq0101.tex", "made by a run without a path file\r\n");
  test::write_bytes(drives / "d/ZOQPROJ2/ZOQ0102.TEX", "made in capitals\r\n");
  test::write_bytes(drives / "e/Twice/zoq.tex", "the first spelling\r\n");
  test::write_bytes(drives / "e/twice/zoq.tex", "the second spelling\r\n");
  struct Case {
    const char* name;
    const char* given;
    const char* text;  // nullptr: not there
  };
  const Case cases[] = {
      {"as the program made it", "d/zoqproj/zoq0101.tex", "made by a run without a path file"},
      {"the folder in capitals", "d/ZOQPROJ/zoq0101.tex", "made by a run without a path file"},
      {"every part in capitals", "D/ZOQPROJ/ZOQ0101.TEX", "made by a run without a path file"},
      {"mixed case", "d/ZoqProj/Zoq0101.Tex", "made by a run without a path file"},
      {"capitals given in small letters", "d/zoqproj2/zoq0102.tex", "made in capitals"},
      {"both spellings there: the first", "e/Twice/zoq.tex", "the first spelling"},
      {"both spellings there: the second", "e/twice/zoq.tex", "the second spelling"},
      {"another name", "d/zoqproj/zoq0101.tx", nullptr},
      {"another folder", "d/zoqproj3/zoq0101.tex", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string given = (drives / c.given).string();
    const test::ScriptRun run = test::typeset_book({"--prepare", given});
    if (c.text != nullptr) {
      EXPECT_EQ(run.status, 0) << run.output;
      EXPECT_EQ(run.output, std::string(c.text) + "\r\n");
    } else {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.output, "typeset-book: " + given + ": the book is not there\n");
    }
  }
}

class TypesetHelper : public test::BookTest {};

// A book fails on TeX's first error and on a character that no font of the book has
// (xelatex only logs it), and the failure says which.
TEST_F(TypesetHelper, ReportsTheFault) {
  if (const std::string why = test::cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    const char* name;
    const char* line;
    std::vector<const char*> message;
  };
  const Case cases[] = {
      {"an undefined command", "\\nosuchcommand", {"! Undefined control sequence.", "l.25 \\nosuchcommand"}},
      {"a character outside the Chinese font", "丂", {"Missing character: There is no 丂 (U+4E02)"}},
      {"the Polish l in a formula", "$\\l_0=1$", {"Missing character: There is no ł"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    book([&] {
      TEXHEADR(101, "zoq0101.pdf", "单筋矩形梁正截面设计");
      unit(9) << c.line << endl;
      unit(9) << "\\end{document}" << endl;
    });
    const testing::AssertionResult result = test::typesets(book_file());
    EXPECT_FALSE(result);
    for (const char* m : c.message) EXPECT_NE(std::string(result.message()).find(m), std::string::npos) << result.message();
  }
}

// A line that runs into the right margin (a fraction wider than the text, which TeX
// cannot break) fails the check of a book by how far and where, as TeX's log says it; a
// point of it is let pass. The user's command writes the PDF all the same.
TEST_F(TypesetHelper, ReportsALineIntoTheMargin) {
  if (const std::string why = test::cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
  // A numerator of n ones, "1+1+...", some 18 points a "+1" as the book sets it: 40 of
  // them are some 700 points wide, 20 some 350, against the text's 482.
  auto fraction = [](int n) {
    std::string ones = "1";
    for (int i = 1; i < n; ++i) ones += "+1";
    return "$x=\\frac{" + ones + "}{2}$\\\\[9pt]";
  };
  struct Case {
    const char* name;
    int ones;
    bool fits;
  };
  const Case cases[] = {{"past the edge", 40, false}, {"within the text", 20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    book([&] {
      TEXHEADR(101, "zoq0101.pdf", "单筋矩形梁正截面设计");
      unit(9) << fraction(c.ones) << endl;
      unit(9) << "\\end{document}" << endl;
    });
    const testing::AssertionResult result = test::typesets(book_file());
    EXPECT_EQ(static_cast<bool>(result), c.fits) << result.message();
    if (!c.fits) {
      EXPECT_NE(std::string(result.message()).find("lines into the right margin:\n  by "), std::string::npos)
          << result.message();
      EXPECT_NE(std::string(result.message()).find(" pt, line 25"), std::string::npos) << result.message();
      const std::string bytes = test::read_bytes(book_file());
      const std::filesystem::path folder = test::fresh_drives() / "project";
      test::write_bytes(folder / "zoq0101.tex", bytes);
      const test::ScriptRun run = test::typeset_book({(folder / "zoq0101.tex").string()});
      EXPECT_EQ(run.status, 0) << run.output;
      EXPECT_TRUE(test::read_bytes(folder / "zoq0101.pdf").starts_with("%PDF"));
    }
  }
}

// The user's command: the PDF beside the book, the book byte for byte as the program
// wrote it and nothing else left in its folder; a book that does not typeset gives
// TeX's first error, a status that is not 0 and no PDF.
TEST_F(TypesetHelper, WritesThePdfBesideTheBook) {
  if (const std::string why = test::cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
  const std::filesystem::path folder = test::fresh_drives() / "project";
  const std::filesystem::path good = folder / "zoq1302.tex";
  const std::string bytes = test::read_bytes(test::test_dir() / "openings/golden/1302-three-passes/book.tex");
  test::write_bytes(good, bytes);
  test::ScriptRun run = test::typeset_book({good.string()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(test::read_bytes(good), bytes);
  EXPECT_TRUE(test::read_bytes(folder / "zoq1302.pdf").starts_with("%PDF"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);

  const std::filesystem::path bad = folder / "zoq0101.tex";
  book([] {
    TEXHEADR(101, "zoq0101.pdf", "单筋矩形梁正截面设计");
    unit(9) << "$x=\\frac{1}{2$" << endl;
    unit(9) << "\\end{document}" << endl;
  });
  const std::string bad_bytes = test::read_bytes(book_file());
  test::write_bytes(bad, bad_bytes);
  run = test::typeset_book({bad.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("zoq0101.tex: does not typeset:\n  ! "), std::string::npos) << run.output;
  EXPECT_EQ(test::read_bytes(bad), bad_bytes);
  EXPECT_FALSE(std::filesystem::exists(folder / "zoq0101.pdf"));
}

// A path that differs from the book's only in the case of its letters: the PDF goes
// beside the book found, named after it, and no folder is made in the spelling given.
TEST_F(TypesetHelper, WritesThePdfBesideTheBookItFinds) {
  if (const std::string why = test::cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
  book([] {
    TEXHEADR(101, "zoq0101.pdf", "单筋矩形梁正截面设计");
    unit(9) << "\\end{document}" << endl;
  });
  const std::string bytes = test::read_bytes(book_file());
  const std::filesystem::path folder = test::fresh_drives() / "d";
  test::write_bytes(folder / "zoqproj/zoq0101.tex", bytes);
  const test::ScriptRun run = test::typeset_book({(folder / "ZOQPROJ/ZOQ0101.TEX").string()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, (folder / "zoqproj/zoq0101.pdf").string() + "\n");
  EXPECT_TRUE(test::read_bytes(folder / "zoqproj/zoq0101.pdf").starts_with("%PDF"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

// What a reader of the PDF sees: the program's prime (A"s) as a double prime, not a
// closing quotation mark, in a formula and in the text; a Chinese text in quotes
// between an opening and a closing mark; the dot of kN·m centred, not a bullet. Read
// back with pdftotext.
TEST_F(TypesetHelper, PrimesAndTheDotOfTheUnitsReadBackFromThePdf) {
  if (const std::string why = test::cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
  if (test::run_command("command -v pdftotext").status != 0) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  book([] {
    TEXHEADR(104, "zoq0104.pdf", "双筋梁正截面复核");
    unit(9) << "受压纵筋400MPa,\\ $M=   400.00kN\\bullet m,\\ A\"_s=    628.0mm^2$\\\\[9pt]" << endl;
    unit(9) << "$M_u=f\"_yA\"_s(h_0-a\")$\\\\[9pt]" << endl;
    unit(9) << "不满足要求，须增加A\"s再算！\\\\[9pt]" << endl;
    unit(9) << " 判断是\"第一类T形\"或\"第二类T形\"翼缘承担的弯矩\\\\[9pt]" << endl;
    unit(9) << "\\end{document}" << endl;
  });
  const std::string bytes = test::read_bytes(book_file());
  const std::filesystem::path folder = test::fresh_drives() / "pdf";
  test::write_bytes(folder / "zoq0104.tex", bytes);
  const test::ScriptRun run = test::typeset_book({(folder / "zoq0104.tex").string()});
  ASSERT_EQ(run.status, 0) << run.output;
  const test::ScriptRun text =
      test::run_command("pdftotext -enc UTF-8 " + test::shell_quoted((folder / "zoq0104.pdf").string()) + " -");
  ASSERT_EQ(text.status, 0) << text.output;
  const std::string& t = text.output;
  // pdftotext puts blanks where the letters are spaced; the text without them.
  std::string compact;
  for (char ch : t) {
    if (ch != ' ') compact += ch;
  }
  // A prime in a formula is TeX's \prime, read as ′; two make the double prime.
  EXPECT_NE(compact.find("A′′s=628.0mm2"), std::string::npos) << t;
  EXPECT_NE(compact.find("Mu=fy′′A′′s(h0−a′′)"), std::string::npos) << t;
  EXPECT_NE(compact.find("增加A″s再算"), std::string::npos) << t;
  EXPECT_NE(compact.find("400.00kN·m"), std::string::npos) << t;
  // A Chinese text in quotes opens with “ and closes with ”; no prime is a closing mark.
  EXPECT_NE(compact.find("判断是“第一类T形”或“第二类T形”翼缘"), std::string::npos) << t;
  std::string unquoted = compact;
  for (const char* quoted : {"“第一类T形”", "“第二类T形”"}) unquoted.erase(unquoted.find(quoted), std::string(quoted).size());
  EXPECT_EQ(unquoted.find("”"), std::string::npos) << t;
  EXPECT_EQ(t.find("•"), std::string::npos) << t;
}

struct Picture {
  const char* name;
  std::function<void()> write;
};

const Picture kPictures[] = {
    {"header_alone", [] {}},
    {"rectangular_beam", [] { TEXFIG0101(2, 200, 500, 0, 0, 0, 1, 0.0f); }},
    {"T_beam", [] { TEXFIG0101(2, 250, 600, 600, 100, 0, 1, 0.0f); }},
    {"biaxial_column", [] { TEXFIG0101(8, 400, 400, 0, 0, 0, 1, 212.0f); }},
    {"slab_strip", [] { TEXFIG0101(2, 1000, 120, 0, 0, 0, 1, 0.0f); }},
    {"circular_column_with_ties", [] { TEXZDCFIG(0, 750, 50, 800, 5); }},
    {"I_section_with_bars", [] { TEXFIGIO({4, 250, 800, 0.0f, 0.0f, 600.0f, 100.0f, 850.0f}); }},
    {"local_compression_with_mesh", [] { TEXFLOCC({400, 300, 300, 200, 200, 300}, {350, 5, 250, 4}); }},
    {"local_compression_without_mesh", [] { TEXFLOCC({200, 200, 200, 200, 200, 200}, {150, 0, 150, 0}); }},
    {"joint_rectangular_column", [] { TEXFIGJ0(400, 500, 250, 600, 50, 0); }},
    {"joint_circular_column", [] { TEXFIGJ0(0, 600, 250, 600, 0, 1); }},
    {"wall_constrained_hidden_column", [] { TEXFSTRIPW({1, 1, 0, 200, 0, 2, 1, 0, 0, 800}); }},
    {"wall_constrained_flange_wall", [] { TEXFSTRIPW({1, 2, 0, 200, 300, 1, 2, 1, 1, 800}); }},
    {"wall_constrained_corner_wall", [] { TEXFSTRIPW({1, 3, 0, 200, 300, 2, 2, 2, 2, 800}); }},
    {"wall_constructional_hidden_column", [] { TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 800}); }},
    {"wall_constructional_flange_wall", [] { TEXFSTRIPW({2, 2, 1, 200, 300, 0, 0, 0, 0, 800}); }},
    {"wall_constructional_corner_wall", [] { TEXFSTRIPW({2, 3, 0, 180, 250, 0, 0, 0, 0, 800}); }},
    {"slab_panel", [] { TEXFIGPL(4000, 6000, 0, 1, 0, 1); }},
    {"deep_member", [] { TEXFIGDB(); }},
    {"I_section", [] { TEXFIGI(4, 200, 600, 500, 100, 400, 120); }},
    {"anchorage_plate", [] { TEXFIGLOC({711, 300, 200, 500, 1, 50, {400, 5, 450, 6}}); }},
    {"anchorage_circular_plates", [] { TEXFIGLOC({712, 300, 200, 500, 2, 50, {400, 5, 450, 6}}); }},
    {"beam_with_opening_flanged", [] { TEXFIGBHOLC(200, 600, 200, 100, 500, 50); }},
    {"beam_with_opening_above_axis", [] { TEXFIGBHOLC(400, 450, 150, 0, 0, -60); }},
    {"column_between_floors", [] { TEXFIG4(500, 600, 0, 0, 0, 0); }},
    {"box_section", [] { TEXFIGBOX(600, 800, 150); }},
    {"confined_column_legs", [] { TEXFIGST(500, 600, 4, 3); }},
    {"confined_column_diamond", [] { TEXFIGST(300, 300, 4, 4); }},
};

class Typeset : public test::BookTest, public testing::WithParamInterface<Picture> {
 protected:
  // The book of a picture: the header, the picture and the end.
  void picture_book(const Picture& p) {
    book([&] {
      TEXHEADR(101, "zoq0101.pdf", "单筋矩形梁正截面设计");
      p.write();
      unit(9) << "\\end{document}" << endl;
    });
  }

  // The books of all the pictures, typeset together in one run of xelatex the first
  // time a picture is checked in this process (a run costs about as much to start as a
  // hundred books cost to typeset); each check then takes its own book's verdict from
  // that run, as the checks of the golden books do.
  void typeset_all_pictures_once() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::filesystem::path folder = test::fresh_drives() / "pictures";
    std::vector<std::string> args{"--record", ZOQ_TYPESET_VERDICTS};
    for (const Picture& p : kPictures) {
      picture_book(p);
      const std::filesystem::path copy = folder / p.name / "zoq0101.tex";
      test::write_bytes(copy, test::read_bytes(book_file()));
      args.push_back(copy.string());
    }
    test::typeset_book(args);
  }
};

TEST_P(Typeset, HeaderPictureAndEnd) {
  if (const std::string why = test::cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
  typeset_all_pictures_once();
  picture_book(GetParam());
  EXPECT_TRUE(test::typesets(book_file()));
}

INSTANTIATE_TEST_SUITE_P(Books, Typeset, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

// A per cent sign in a book line is written "\%": TeX takes a bare one for a comment and
// drops the rest of the line with its line break, so that a verdict such as "超过5%表明截面
// 太小，承载力不足！" vanished from the typeset book while the file held it. Every golden
// book of every family is read; only a line that is a comment as a whole (the header's
// "% !Mode::") may begin with one.
TEST(BookLines, NoBarePerCentSign) {
  int books = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(test::test_dir())) {
    if (entry.path().filename() != "book.tex" || entry.path().parent_path().parent_path().filename() != "golden") continue;
    ++books;
    int number = 0;
    for (const std::string& line : test::read_lines(entry.path())) {
      ++number;
      if (!line.empty() && line.front() == '%') continue;
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '%' && (i == 0 || line[i - 1] != '\\')) {
          ADD_FAILURE() << entry.path().string() << ":" << number << ": " << line;
          break;
        }
      }
    }
  }
  EXPECT_GT(books, 500);
}

}  // namespace
}  // namespace zoq::texbook_test

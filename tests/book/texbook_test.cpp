// Books made of the header, one picture and "\end{document}" typeset under xelatex.
#include <gtest/gtest.h>

#include <functional>

#include "book/book_fixture.h"
#include "book/texheader.h"
#include "book/texlocal.h"
#include "book/texmembers.h"
#include "book/texsections.h"
#include "book/texwall.h"
#include "support/latex.h"

namespace zoq {
namespace {

TEST(ForXelatex, BlankAfterControlWordsBeforeChinese) {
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
      {"an argument brace ends the word", "\\CJKunderdblline{混凝土}\\\\", "\\CJKunderdblline{混凝土}\\\\"},
      {"a blank already there", "\\zihao{5} \\songti", "\\zihao{5} \\songti"},
      {"a word at the end", "\\large \\kaishu", "\\large \\kaishu"},
  };
  for (const Case& c : cases) EXPECT_EQ(test::for_xelatex(c.in), c.out) << c.name;
}

class TypesetHelper : public test::BookTest {};

TEST_F(TypesetHelper, ReportsAnError) {
  if (const std::string why = test::cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
  book([] {
    TEXHEADR(101, "zoq0101.pdf", "单筋矩形梁正截面设计");
    unit(9) << "\\nosuchcommand" << endl;
    unit(9) << "\\end{document}" << endl;
  });
  const testing::AssertionResult result = test::typesets(book_file());
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("Undefined control sequence"), std::string::npos) << result.message();
}

struct Picture {
  const char* name;
  std::function<void()> write;
};

class Typeset : public test::BookTest, public testing::WithParamInterface<Picture> {};

TEST_P(Typeset, HeaderPictureAndEnd) {
  if (const std::string why = test::cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
  book([] {
    TEXHEADR(101, "zoq0101.pdf", "单筋矩形梁正截面设计");
    GetParam().write();
    unit(9) << "\\end{document}" << endl;
  });
  EXPECT_TRUE(test::typesets(book_file()));
}

const Picture kPictures[] = {
    {"header_alone", [] {}},
    {"rectangular_beam", [] { TEXFIG0101(2, 200, 500, 0, 0, 0, 1, 0.0f); }},
    {"T_beam", [] { TEXFIG0101(2, 250, 600, 600, 100, 0, 1, 0.0f); }},
    {"biaxial_column", [] { TEXFIG0101(8, 400, 400, 0, 0, 0, 1, 212.0f); }},
    {"slab_strip", [] { TEXFIG0101(2, 1000, 120, 0, 0, 0, 1, 0.0f); }},
    {"circular_column_with_ties", [] { TEXZDCFIG(0, 750, 50, 800, 5); }},
    {"I_section_with_bars", [] {
       int h2 = 850;
       TEXFIGIO(13, 4, 250, 800, 0.0f, 0.0f, 600, 100, h2);
     }},
    {"local_compression_with_mesh", [] { TEXFLOCC(400, 300, 300, 200, 200, 300, 350, 5, 250, 4); }},
    {"local_compression_without_mesh", [] { TEXFLOCC(200, 200, 200, 200, 200, 200, 150, 0, 150, 0); }},
    {"joint_rectangular_column", [] { TEXFIGJ0(400, 500, 250, 600, 50, 0); }},
    {"joint_circular_column", [] { TEXFIGJ0(0, 600, 250, 600, 0, 1); }},
    {"wall_constrained_hidden_column", [] { TEXFSTRIPW(1, 1, 0, 200, 0, 2, 1, 0, 0, 800); }},
    {"wall_constrained_flange_wall", [] { TEXFSTRIPW(1, 2, 0, 200, 300, 1, 2, 1, 1, 800); }},
    {"wall_constrained_corner_wall", [] { TEXFSTRIPW(1, 3, 0, 200, 300, 2, 2, 2, 2, 800); }},
    {"wall_constructional_hidden_column", [] { TEXFSTRIPW(2, 1, 0, 300, 0, 0, 0, 0, 0, 800); }},
    {"wall_constructional_flange_wall", [] { TEXFSTRIPW(2, 2, 1, 200, 300, 0, 0, 0, 0, 800); }},
    {"wall_constructional_corner_wall", [] { TEXFSTRIPW(2, 3, 0, 180, 250, 0, 0, 0, 0, 800); }},
    {"slab_panel", [] { TEXFIGPL(4000, 6000, 0, 1, 0, 1); }},
    {"deep_member", [] { TEXFIGDB(); }},
    {"I_section", [] { TEXFIGI(4, 200, 600, 500, 100, 400, 120); }},
    {"anchorage_plate", [] { TEXFIGLOC(711, 300, 200, 500, 1, 50, 400, 5, 450, 6); }},
    {"anchorage_circular_plates", [] { TEXFIGLOC(712, 300, 200, 500, 2, 50, 400, 5, 450, 6); }},
    {"beam_with_opening_flanged", [] { TEXFIGBHOLC(200, 600, 200, 100, 500, 50); }},
    {"beam_with_opening_above_axis", [] { TEXFIGBHOLC(400, 450, 150, 0, 0, -60); }},
    {"column_between_floors", [] { TEXFIG4(500, 600, 0, 0, 0, 0); }},
    {"box_section", [] { TEXFIGBOX(600, 800, 150); }},
    {"confined_column_legs", [] { TEXFIGST(500, 600, 4, 3); }},
    {"confined_column_diamond", [] { TEXFIGST(300, 300, 4, 4); }},
};

INSTANTIATE_TEST_SUITE_P(Books, Typeset, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zoq

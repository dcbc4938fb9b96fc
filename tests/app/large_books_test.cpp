// The calculation books of the largest sections that the dialogs take typeset into a
// PDF, as the user typesets them: a picture scaled to a very deep or wide section
// draws some of its lines with a negative length (a stirrup in a web narrower than its
// covers) or with none, which pict2e refuses; the book stays as the program wrote it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "beams/endjoint.h"
#include "openings/openings.h"
#include "support/latex.h"
#include "support/script.h"
#include "support/test_support.h"

namespace zoq::test::large_books_test {
namespace {
namespace fs = std::filesystem;

struct LargeBook {
  const char* name;
  const char* book;  // the book's file name in the project folder
  std::string script;
};

// 1301: a beam 250 x 5000 with a 400 x 200 opening (its stirrups drawn 2 units wide the
// wrong way); 117: a joint 999999 mm wide (its keys drawn with no height); 1302: a beam
// 99999 x 99999 with a 200 opening.
std::vector<LargeBook> large_books() {
  Script rect;
  rect.menu(40196).set(dlg127::kB, 250).set(dlg127::kH, 5000).set(dlg127::kHole, 200).set(dlg127::kLength, 400);
  rect.set(dlg127::kE, 0).set(dlg127::kA, 40).pick(dlg127::kConcrete, 2).pick(dlg127::kSteel, 4);
  rect.pick(dlg127::kStirrupSteel, 2).set(dlg127::kSpacing, 100).set(dlg127::kV1, 100).set(dlg127::kV, 80);
  rect.set(dlg127::kM, 150).button(dlg127::kCalculate);
  Script joint;
  joint.menu(40263).set(dlg142::kB, 999999).button(dlg142::kCalculate);
  Script circ;
  circ.menu(40197).set(dlg127::kB, 99999).set(dlg127::kH, 99999).set(dlg137::kDiameter, 200).set(dlg137::kE, 0);
  circ.set(dlg127::kA, 40).pick(dlg127::kConcrete, 2).pick(dlg127::kSteel, 4).pick(dlg127::kStirrupSteel, 2);
  circ.set(dlg127::kSpacing, 100).set(dlg137::kLambda, 2).set(dlg127::kV, 150).set(dlg127::kM, 100);
  circ.set(dlg137::kAv, 120).set(dlg137::kAd, 300).button(dlg127::kCalculate);
  return {{"1301_h5000", "zoq1301.tex", rect.str()}, {"117_b999999", "zoq0117.tex", joint.str()},
          {"1302_b_h99999", "zoq1302.tex", circ.str()}};
}

// The three books typeset together, in one run of xelatex: each gets its PDF.
TEST(LargestInputsTypeset, EveryBookGetsItsPdf) {
  if (const std::string why = cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
  std::vector<std::string> args;
  std::vector<fs::path> pdfs;
  for (const LargeBook& b : large_books()) {
    const ProgramRun run = run_program(b.script);
    ASSERT_EQ(run.status, 0) << b.name << "\n" << run.transcript;
    EXPECT_EQ(run.transcript.find("message:"), std::string::npos) << b.name << ": a value refused\n" << run.transcript;
    const fs::path book = run.file(b.book);
    ASSERT_TRUE(fs::exists(book)) << b.name << ": no book " << b.book << "\n" << run.transcript;
    args.push_back(book.string());
    pdfs.push_back(fs::path(book).replace_extension(".pdf"));
  }
  const ScriptRun typeset = typeset_book(args);
  EXPECT_EQ(typeset.status, 0) << typeset.output;
  for (const fs::path& pdf : pdfs) EXPECT_TRUE(read_bytes(pdf).starts_with("%PDF")) << pdf;
}

}  // namespace
}  // namespace zoq::test::large_books_test

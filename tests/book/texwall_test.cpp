#include <gtest/gtest.h>

#include <functional>

#include "book/book_fixture.h"
#include "book/texwall.h"

namespace zoq::texwall_test {
namespace {
using test::count_containing;
using test::has_run;
using test::joined;
using test::lines;
using test::same_lines;

class WallElement : public test::BookTest {};

TEST_F(WallElement, ConstrainedHiddenColumn) {
  const auto got = book([] { TEXFSTRIPW({1, 1, 0, 200, 0, 2, 1, 0, 0, 800}); });
  const auto want = lines({
      "\\begin{picture}(120,120)(0,0)",
      "\\color{black}",
      "\\thicklines",
      "\\color{black}",
      "\\put(   30,   22){\\line(1,0){   42}}",
      "\\put(   72,   22){\\line(0,1){   19}}",
      "\\put(   72,   41){\\line(-1,0){   42}}",
      "\\put(   30,   41){\\line(0,-1){   19}}",
      "\\put(  44,  22){\\line(0,1){ 19}}",
      "\\put(  58,  22){\\line(0,1){ 19}}",
      "\\put(  30,  31){\\line(1,0){ 42}}",
      "\\color{blue}",
      "\\thinlines",
      "\\put(  28,  20){\\line(1,0){ 85}}",
      "\\put(  28,  43){\\line(1,0){ 85}}",
      "\\put(  28,  20){\\line(0,1){ 23}}",
      "\\put( 113,  15){\\line(0,1){ 11}}",
      "\\put( 113,  26){\\line(5,2){ 10}}",
      "\\put( 122,  30){\\line(-5,2){ 18}}",
      "\\put( 104,  38){\\line(5,2){ 10}}",
      "\\put( 113,  42){\\line(0,1){ 11}}",
      "\\color{black}",
      "\\put(  23,  10){\\line(1,0){ 52}}",
      "\\put(  28,  -3){\\line(0,1){ 20}}",
      "\\put(  72,   5){\\line(0,1){ 12}}",
      "\\put(  23,   0){\\line(1,0){ 90}}",
      "\\put( 113,  -3){\\line(0,1){ 15}}",
      "\\put(  49,  12){\\shortstack{ 400}}",
      "\\put(  80,   2){\\shortstack{ 800}}",
      "\\put( 128,  30){\\shortstack{ 200}}",
      "\\end{picture}",
  });
  EXPECT_TRUE(same_lines(joined(want), joined(got)));
}

TEST_F(WallElement, ElementCases) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::vector<std::string> run;
  };
  const Case cases[] = {
      {"shorter hidden column keeps the scale", [] { TEXFSTRIPW({1, 1, 0, 200, 0, 2, 1, 0, 0, 400}); },
       lines({"\\color{black}", "\\put(   51,   22){\\line(1,0){   21}}"})},
      {"shorter hidden column: half its length under the hoop", [] { TEXFSTRIPW({1, 1, 0, 200, 0, 2, 1, 0, 0, 400}); },
       lines({"\\put(  59,  12){\\shortstack{ 200}}", "\\put(  80,   2){\\shortstack{ 400}}"})},
      {"four ties along the hidden column", [] { TEXFSTRIPW({1, 1, 0, 200, 0, 0, 4, 0, 0, 800}); },
       lines({
           "\\put(   30,   41){\\line(0,-1){   19}}",
           "\\put(  30,  25){\\line(1,0){ 42}}",
           "\\put(  30,  29){\\line(1,0){ 42}}",
           "\\put(  30,  33){\\line(1,0){ 42}}",
           "\\put(  30,  37){\\line(1,0){ 42}}",
           "\\color{blue}",
       })},
      {"six ties of a group draw none", [] { TEXFSTRIPW({1, 1, 0, 200, 0, 6, 6, 0, 0, 800}); },
       lines({"\\put(   30,   41){\\line(0,-1){   19}}", "\\color{blue}"})},
      {"a wall of 750 insets the hoop by 3", [] { TEXFSTRIPW({1, 1, 0, 750, 0, 0, 0, 0, 0, 1500}); },
       lines({"\\color{black}", "\\put(    9,   23){\\line(1,0){   64}}"})},
      {"a flange of 900 on a wall of 600 insets it by 3", [] { TEXFSTRIPW({1, 1, 0, 600, 900, 0, 0, 0, 0, 1200}); },
       lines({"\\color{black}", "\\put(   10,   23){\\line(1,0){   63}}"})},
      {"600 and 600 keep the inset of 2", [] { TEXFSTRIPW({1, 1, 0, 600, 600, 0, 0, 0, 0, 1200}); },
       lines({"\\color{black}", "\\put(    9,   22){\\line(1,0){   63}}"})},
      {"constrained flange wall: flange and web", [] { TEXFSTRIPW({1, 2, 0, 200, 300, 1, 2, 1, 1, 800}); },
       lines({
           "\\color{black}",
           "\\put(  34,  -1){\\line(0,1){102}}",
           "\\put(  61,  -1){\\line(0,1){ 42}}",
           "\\put(  61,  41){\\line(1,0){ 83}}",
           "\\put(  61,  59){\\line(1,0){ 83}}",
           "\\put(  61,  59){\\line(0,1){ 42}}",
           "\\put( 144,  36){\\line(0,1){  6}}",
       })},
      {"constrained flange wall: hoops and ties", [] { TEXFSTRIPW({1, 2, 0, 200, 300, 1, 2, 1, 1, 800}); },
       lines({
           "\\put(   36,   14){\\line(1,0){   23}}",
           "\\put(   59,   14){\\line(0,1){   72}}",
           "\\put(   59,   86){\\line(-1,0){   23}}",
           "\\put(   36,   86){\\line(0,-1){   72}}",
           "\\put(   36,   43){\\line(1,0){   50}}",
           "\\put(   86,   43){\\line(0,1){   14}}",
           "\\put(   86,   57){\\line(-1,0){   50}}",
           "\\put(   36,   57){\\line(0,-1){   14}}",
           "\\put(  74,  43){\\line(0,1){ 14}}",
           "\\put(  36,  72){\\line(1,0){ 23}}",
           "\\put(  36,  28){\\line(1,0){ 23}}",
           "\\put(  47,  14){\\line(0,1){ 73}}",
           "\\put(  36,  50){\\line(1,0){ 50}}",
           "\\put(  29,  -9){\\line(1,0){ 60}}",
       })},
      {"constrained flange wall: dimensions", [] { TEXFSTRIPW({1, 2, 0, 200, 300, 1, 2, 1, 1, 800}); },
       lines({
           "\\put(  29,  -9){\\line(1,0){ 60}}",
           "\\put(  34, -15){\\line(0,1){ 10}}",
           "\\put(  61, -15){\\line(0,1){ 10}}",
           "\\put(  86, -15){\\line(0,1){ 30}}",
           "\\put(  42, -18){\\shortstack{ 300}}",
           "\\put(  66, -18){\\shortstack{ 300}}",
           "\\put(   3,  41){\\line(1,0){ 10}}",
           "\\put(   3,  59){\\line(1,0){ 10}}",
           "\\put( -11,  72){\\shortstack{ 300}}",
           "\\put( -11,  28){\\shortstack{ 300}}",
           "\\put(   6,   9){\\line(0,1){ 83}}",
           "\\put( -11,  50){\\shortstack{ 200}}",
           "\\put(   3,  14){\\line(1,0){ 10}}",
           "\\put(   3,  86){\\line(1,0){ 10}}",
           "\\end{picture}",
       })},
      {"five ties across the flange wall, symmetric", [] { TEXFSTRIPW({1, 2, 0, 200, 300, 0, 0, 0, 5, 800}); },
       lines({
           "\\put(   36,   57){\\line(0,-1){   14}}",
           "\\put(  36,  50){\\line(1,0){ 50}}",
           "\\put(  36,  56){\\line(1,0){ 50}}",
           "\\put(  36,  44){\\line(1,0){ 50}}",
           "\\put(  36,  53){\\line(1,0){ 50}}",
           "\\put(  36,  47){\\line(1,0){ 50}}",
           "\\put(  29,  -9){\\line(1,0){ 60}}",
       })},
      {"constrained corner wall", [] { TEXFSTRIPW({1, 3, 0, 200, 300, 0, 0, 0, 0, 800}); },
       lines({
           "\\color{black}",
           "\\put(  44,  24){\\line(0,1){ 58}}",
           "\\put(  75,  45){\\line(0,1){ 37}}",
           "\\put(  75,  45){\\line(1,0){ 89}}",
           "\\put(  44,  24){\\line(1,0){120}}",
           "\\put( 164,  19){\\line(0,1){  7}}",
       })},
      {"constructional hidden column: region of 400 whatever lc", [] { TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 1234}); },
       lines({
           "\\color{black}",
           "\\color{blue}",
           "\\put(   28,   45){\\line(1,0){   42}}",
           "\\put(   70,   45){\\line(0,1){   30}}",
           "\\put(   70,   75){\\line(-1,0){   42}}",
           "\\put(   28,   75){\\line(0,-1){   30}}",
           "\\put(  28,  72){\\line(1,0){ 42}}",
       })},
      {"constructional hidden column: dimensions", [] { TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 1234}); },
       lines({
           "\\put(  23,  35){\\line(1,0){ 52}}",
           "\\put(  28,  30){\\line(0,1){ 12}}",
           "\\put(  70,  30){\\line(0,1){ 12}}",
           "\\put(  44,  25){\\shortstack{ 400}}",
           "\\put(  20,  40){\\line(0,1){ 46}}",
       })},
  };
  for (const Case& c : cases) {
    const auto got = book(c.write);
    EXPECT_TRUE(has_run(got, c.run)) << c.name << "\n" << joined(got);
  }
  EXPECT_EQ(book([] { TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 1234}); }),
            book([] { TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 800}); }));
}

TEST_F(WallElement, ConstructionalCornerWallShowsOneRegionLength) {
  // The concrete-code rule: the calculation takes the length from the flange thickness
  // (200 here) for both arms, and the picture draws and labels that region: hatch lines
  // across the arm above the web, through to the region's end below it.
  const auto got = book([] { TEXFSTRIPW({2, 3, 0, 180, 250, 0, 0, 0, 0, 800}); });
  EXPECT_TRUE(has_run(got, lines({
                               "\\color{blue}",
                               "\\put(  93,  35){\\line(0,1){ 20}}",
                               "\\put(  44,  77){\\line(1,0){ 27}}",
                               "\\put(  44,  73){\\line(1,0){ 27}}",
                               "\\put(  44,  69){\\line(1,0){ 27}}",
                               "\\put(  44,  65){\\line(1,0){ 27}}",
                               "\\put(  44,  61){\\line(1,0){ 27}}",
                               "\\put(  44,  57){\\line(1,0){ 27}}",
                               "\\put(  44,  53){\\line(1,0){ 49}}",
                               "\\put(  44,  49){\\line(1,0){ 49}}",
                               "\\put(  44,  45){\\line(1,0){ 49}}",
                               "\\put(  44,  41){\\line(1,0){ 49}}",
                               "\\put(  44,  37){\\line(1,0){ 49}}",
                               "\\color{black}",
                           })))
      << joined(got);
  EXPECT_TRUE(has_run(got, lines({"\\put(  54,  18){\\shortstack{ 250}}", "\\put(  75,  18){\\shortstack{ 200}}"})))
      << joined(got);
  EXPECT_TRUE(has_run(got, lines({"\\put(  17,  45){\\shortstack{ 180}}", "\\put(  17,  61){\\shortstack{ 200}}"})))
      << joined(got);
  // The tall-building rule: 300 for both arms.
  const auto tall = book([] { TEXFSTRIPW({2, 3, 1, 200, 200, 0, 0, 0, 0, 800}); });
  EXPECT_EQ(count_containing(tall, "\\shortstack{ 300}"), 2);
}

TEST_F(WallElement, ConstructionalFlangeWall) {
  const auto got = book([] { TEXFSTRIPW({2, 2, 1, 200, 300, 0, 0, 0, 0, 800}); });
  EXPECT_TRUE(has_run(got, lines({
                               "\\thicklines",
                               "\\color{blue}",
                               "\\put(   34,   51){\\line(1,0){   54}}",
                               "\\put(   88,   51){\\line(0,1){   18}}",
                               "\\put(   88,   69){\\line(-1,0){   54}}",
                               "\\put(   34,   69){\\line(0,-1){   18}}",
                               "\\put(  34,  67){\\line(1,0){ 54}}",
                           })))
      << joined(got);
  EXPECT_TRUE(has_run(got, lines({"\\put(  42, -14){\\shortstack{ 300}}", "\\put(  69, -14){\\shortstack{ 300}}"})))
      << joined(got);
}

TEST_F(WallElement, OtherTypesDrawOnlyTheFrame) {
  const auto frame = lines({
      "\\begin{picture}(120,120)(0,0)",
      "\\color{black}",
      "\\thicklines",
      "\\color{black}",
      "\\end{picture}",
  });
  EXPECT_TRUE(same_lines(joined(frame), joined(book([] { TEXFSTRIPW({3, 1, 0, 200, 0, 0, 0, 0, 0, 800}); }))));
  EXPECT_TRUE(same_lines(joined(frame), joined(book([] { TEXFSTRIPW({1, 4, 0, 200, 0, 0, 0, 0, 0, 800}); }))));
}

TEST_F(WallElement, SecondPictureKeepsNothingFromTheFirst) {
  const auto first = book([] { TEXFSTRIPW({1, 2, 0, 200, 300, 1, 2, 1, 1, 800}); });
  const auto second = book([] { TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 800}); });
  auto both = first;
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(book([] {
              TEXFSTRIPW({1, 2, 0, 200, 300, 1, 2, 1, 1, 800});
              TEXFSTRIPW({2, 1, 0, 300, 0, 0, 0, 0, 0, 800});
            }),
            both);
}

}  // namespace
}  // namespace zoq::texwall_test

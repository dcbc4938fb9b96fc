#include <gtest/gtest.h>

#include <functional>

#include "book/book_fixture.h"
#include "book/texprimitives.h"

namespace zoq::texprimitives_test {
namespace {
using test::joined;
using test::lines;
using test::same_lines;

class Primitives : public test::BookTest {};

TEST_F(Primitives, WorkedShapes) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"rectangle of the slab panel", [] { TEXRECTANGLE(19, 3, 81, 97); },
       lines({
           "\\put(   19,    3){\\line(1,0){   62}}",
           "\\put(   81,    3){\\line(0,1){   94}}",
           "\\put(   81,   97){\\line(-1,0){   62}}",
           "\\put(   19,   97){\\line(0,-1){   94}}",
       })},
      {"rectangle with negative corners stays aligned", [] { TEXRECTANGLE(-10, -10, 5, 8); },
       lines({
           "\\put(  -10,  -10){\\line(1,0){   15}}",
           "\\put(    5,  -10){\\line(0,1){   18}}",
           "\\put(    5,    8){\\line(-1,0){   15}}",
           "\\put(  -10,    8){\\line(0,-1){   18}}",
       })},
      {"upright break line", [] { WAVELINE(10, 25, 10, 75); },
       lines({
           "\\put(  10,  20){\\line(0,1){ 22}}",
           "\\put(  10,  42){\\line(5,2){ 10}}",
           "\\put(  19,  46){\\line(-5,2){ 18}}",
           "\\put(   1,  54){\\line(5,2){ 10}}",
           "\\put(  10,  58){\\line(0,1){ 22}}",
       })},
      {"upright break line of odd length", [] { WAVELINE(5, 31, 5, 72); },
       lines({
           "\\put(   5,  26){\\line(0,1){ 17}}",
           "\\put(   5,  43){\\line(5,2){ 10}}",
           "\\put(  14,  47){\\line(-5,2){ 18}}",
           "\\put(  -4,  55){\\line(5,2){ 10}}",
           "\\put(   5,  59){\\line(0,1){ 17}}",
       })},
      {"level break line", [] { WAVELINE(32, 90, 68, 90); },
       lines({
           "\\put(  27,  90){\\line(1,0){ 15}}",
           "\\put(  42,  90){\\line(2,5){4}}",
           "\\put(  46,  99){\\line(2,-5){8}}",
           "\\put(  54,  81){\\line(2,5){4}}",
           "\\put(  58,  90){\\line(1,0){ 15}}",
       })},
      // A line shorter than its zigzag: the straight halves of no length (they were of -3,
      // running backwards over the zigzag), the zigzag where it was.
      {"a point writes both break lines, level first", [] { WAVELINE(5, 5, 5, 5); },
       lines({
           "\\put(   0,   5){\\line(1,0){  0}}",
           "\\put(  -3,   5){\\line(2,5){4}}",
           "\\put(   1,  14){\\line(2,-5){8}}",
           "\\put(   9,  -4){\\line(2,5){4}}",
           "\\put(  13,   5){\\line(1,0){  0}}",
           "\\put(   5,   0){\\line(0,1){  0}}",
           "\\put(   5,  -3){\\line(5,2){ 10}}",
           "\\put(  14,   1){\\line(-5,2){ 18}}",
           "\\put(  -4,   9){\\line(5,2){ 10}}",
           "\\put(   5,  13){\\line(0,1){  0}}",
       })},
      {"a slanted pair writes nothing", [] { WAVELINE(0, 0, 10, 20); }, {}},
      {"dash-dot line across", [] { DOT81LINEX(30, -5, 70); },
       lines({
           "\\multiput(  30,  -5)(11,0){   4}{\\line(1,0){8}}",
           "\\multiput(  39,  -5)(11,0){   3}{\\line(1,0){1}}",
       })},
      {"dash-dot line upward", [] { DOT81LINEY(7, -5, 18); },
       lines({
           "\\multiput(   7,  -5)(0,11){   2}{\\line(0,1){8}}",
           "\\multiput(   7,   4)(0,11){   1}{\\line(0,1){1}}",
       })},
      {"short upward dash-dot line keeps two dashes", [] { DOT81LINEY(0, 10, 15); },
       lines({
           "\\multiput(   0,  10)(0,11){   2}{\\line(0,1){8}}",
           "\\multiput(   0,  19)(0,11){   1}{\\line(0,1){1}}",
       })},
      {"short dash-dot line across has no lower bound", [] { DOT81LINEX(0, 0, 15); },
       lines({
           "\\multiput(   0,   0)(11,0){   1}{\\line(1,0){8}}",
           "\\multiput(   9,   0)(11,0){   0}{\\line(1,0){1}}",
       })},
  };
  for (const Case& c : cases) {
    const auto got = book(c.write);
    EXPECT_TRUE(same_lines(joined(c.want), joined(got))) << c.name;
  }
}

}  // namespace
}  // namespace zoq::texprimitives_test

#pragma once
// The strengths of GB 50010 Tables 4.1.4-1, 4.1.4-2 and 4.2.3-1 and the areas of one tie
// leg that the torsion tests against the clauses take, each with its position in the
// lists of dialog 108.

namespace zoq::test {

struct Concrete {
  int position;
  double fc, ft;
};
inline constexpr Concrete kC25{2, 11.9, 1.27}, kC30{3, 14.3, 1.43}, kC35{4, 16.7, 1.57}, kC40{5, 19.1, 1.71},
    kC45{6, 21.1, 1.80}, kC80{13, 35.9, 2.22};

struct Steel {
  int position;
  double f;
};
inline constexpr Steel kGrade235{1, 210.0}, kGrade300{2, 270.0}, kGrade400{4, 360.0};

struct Tie {
  int position;
  double area;
};
inline constexpr Tie kPhi6{1, 28.3}, kPhi8{3, 50.3}, kPhi10{4, 78.5}, kPhi14{6, 153.9};

}  // namespace zoq::test

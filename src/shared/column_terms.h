#pragma once
// What the shear calculations of columns (modules 501-504) share beside the tie
// detailing library: their own strength table of the ties, βc, the stop at the section
// limit and the one-line results of the dialog.
#include <string>
#include <vector>

namespace zoq {

// fyv of the ties by grade, the column shear routines' own table: 235 → 210, 300 → 270,
// 335 → 300, 400 and above → 360 N/mm².
float column_fyv(int grade);

// βc of the section limits (GB 50010 6.3.1) as these routines take it: 1.0 up to C50,
// 1 − 0.00667 (C − 50) above.
float column_betac(int cs);

// The stop of a section that exceeds its limit: the lines of both files (the book's only
// with `book_line`), field 1025 with the stop text and field 1026 a blank,
// "\end{document}", both files closed.
void section_too_small(bool book_line = true);

// The detailing of a seismic column that stops at an axial ratio beyond Table 11.4.17
// (axial_ratio_check of shared/axial_ratio.h, which has written the lines): field 1025
// with the stop text, field 1026 a blank, "\end{document}", both files closed.
void axial_ratio_too_large(float n);

// The given ties of a check (502) against the detailing rules its inputs reach, with a
// line in both files where they fall short: without seismic design the spacing within
// 400 mm and the section's least side (GB 50010 9.3.2, 应: "不满足"); with a seismic grade
// the spacing and the diameter of the dense zone by Table 11.4.12-2 (the longitudinal bars
// taken as 20 mm, as the designs take them; 11.4.12-2, 应: not fit for the column ends).
// `code` is the tie diameter code (7 for 6.5 mm). Returns what the check's result line
// names as not met ("箍距>9.3.2限值", "加密区箍筋"; "" where the ties meet the rules).
std::string given_ties_detailing(int grade, float b, float h, int code, float s, float lambda);

// The given ties of a check (502) under tension against GB 50010 6.3.14 and 11.4.8: their
// share fyv Asv h0 / s (`vs`, N) not below 0.36 ft b h0 ("不应小于"), with a line in both
// files where it is (the Asv/s that 0.36 ft b h0 asks). Returns what the check's result
// line names as not met ("箍筋<0.36ftbh0"; "" where the ties meet the rule).
std::string least_ties_under_tension(float vs, float ft_b_h0, float fyv, float h0);

// The result line of a check's capacity Vu (kN): "Vu取[Vy]和Vcal的较小者,即Vu=…kN" where the
// column meets its rules, else "Vu=…kN;" with what it does not meet, joined by ",", and
// "不满足", short enough for its field.
std::string capacity_line(float vu_kn, const std::vector<std::string>& unmet);

// The first tie diameter of a seismic design, d, raised to 8 mm for a column of grade 4
// whose shear span ratio λ is not above 2 (note 3 of Table 11.4.12-2, 不应), with a line
// in both files where it is raised.
int short_column_tie(int grade, float lambda, int d);

// The words of a rule not met appended to the notes of a check's result line, each after a
// ";"; an empty `words` adds nothing.
void add_note(std::string& notes, const std::string& words);

// A one-line result into its field: written into a text of 95 characters and passed
// `passes` times through ACOMP, so that the blanks after as many "=" go.
void put_shear_result(int field, const std::string& text, int passes);

}  // namespace zoq

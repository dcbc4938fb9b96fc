#pragma once
// What the column families share beside the module toolkit: the stress block of the
// column calculations, the one-line result of a calculation, the minimum-ratio list of
// the column dialogs, the factor γRE of a seismic design with its lines, and the share
// of the bars that one side of a standard section holds.
//
// The stability factors φ are in columns/stability.h, the bars on a circle in
// columns/circlebars.h.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "kernel/bank.h"
#include "modules/toolkit.h"
#include "shared/bar_rules.h"

namespace zoq {

// ------------------------------------------------------------------ stress block

// α1 and β1 of the rectangular stress block (GB 50010 6.2.6) of a concrete grade, the
// values of the Materials record (alpha1_of, beta1_of), without its strength lookups.
struct StressBlock {
  float alpha1 = 1.0f;
  float beta1 = 0.8f;
};
StressBlock column_stress_block(int grade);

// ------------------------------------------------------------------ result text

// Puts a one-line result into a dialog field (1025, 1026, 1028 or 1050): the text cut
// or padded to 95 bytes and squeezed `passes` times by ACOMP, each pass dropping the
// blanks behind the next "=" that has some. A result "squeezed with ACOMP" without a
// count is one pass; 0 puts the text unsqueezed.
void put_result(int field, const std::string& text, int passes);

// ------------------------------------------------------------------ minimum-ratio list

// The minimum reinforcement ratio of the column dialogs (per cent): the list text is
// kRatioList of kernel/lists.h, read with GETCMPJL. The setter selects the first item
// (0.00, 0.50, 0.55, ..., 1.30) within 0.03 of the ratio, else item 1 (0.00); 0.525
// lies within reach of two items and takes the lower.
void STCOMBPJL(float ratio, int field, std::string_view list);

// The least ratio of all longitudinal bars of a compression member (GB 50010 Table 8.5.1),
// per cent: 0.60 for bars of 300 and 335 MPa, 0.55 for 400, 0.50 for 500 (and 600, which the
// table does not list), 0.10 more from C60 on.
float least_total_percent(int steel, int concrete);

// The minimum ratio a design of the whole section works with, per cent: the one the dialog
// gives, but not below that of Table 8.5.1.
float least_ratio(float given, int steel, int concrete);

// The line in both files of a design that raises its bars to the least ratio of Table
// 8.5.1 above the one the dialog gave (nothing where the dialog's is not below it).
void least_ratio_line(float least, float given);

// A symmetric design of one face (As = A's) in compression: the least ratio of all
// longitudinal bars of Table 8.5.1 asks each face for half of ρmin A, more than the 0.2 %
// of one face. Where the face's area (as, or 0.2 % of A above it) is below it, the lines of
// both files say so and the text of the result is returned; else nothing is written and
// the text is empty. area is that of the whole section.
std::string least_total_of_faces(float as, float area, int steel, int concrete);

// ------------------------------------------------------------------ seismic design

// γRE of a column in a seismic design by its axial ratio n = N / (fc A) (GB 50010
// Table 11.1.6): 0.85 under tension (n < 0), 0.75 for n below 0.15, 0.80 from 0.15 on.
// Writes its brief line (" 抗震设计, 0≤n＜0.15, γRE=0.75") and its book line.
float seismic_factor(float n);

// The same factor as the symmetric and bent-frame columns take it, with a book line
// only.
float seismic_factor_book(float n);

// Most column calculations of a seismic design multiply the end moments (not N) by
// γRE and solve the rest as a static problem. These are the line before the multiplied
// moments (brief and book) and the book line after them.
void scaled_moments_heading();
void static_problem_follows();

// The line of a design or check that multiplies N as well as M by γRE (11.1.6: S ≤ R/γRE,
// solved as the static problem γRE S ≤ R), in both files, with γRE N in kN.
void scaled_force_line(float gamma, float n_kn);

// A seismic design whose axial ratio n = N / (fc A) passes the ceiling of GB 50010 11.4.16
// (1.05 at every grade, shared/axial_ratio.h): the lines of both files, field 1025
// with the stop and the further result fields `blanks` blank; true then, and the caller
// ends its files. Nothing is written at 1.05 or below.
bool stopped_at_axial_ratio_ceiling(float n, std::initializer_list<int> blanks);

// The line before the second-order effects of such a design: they are those of the actual
// forces (GB 50010 6.2.4, ζc of N), not of the forces times γRE.
void second_order_of_actual_forces_line();

// ------------------------------------------------------------------ largest ratio

// All longitudinal bars of a column above 5 % of the section (GB 50010 9.3.1: 全部纵向钢筋
// 的配筋率不宜大于5%), ratio ρ in per cent: a design keeps its bars and says so in the words
// of the axial design 201, a line of each file (the book's per cent sign escaped, so that
// TeX prints the words after it); the text of the result line that names the ratio is
// returned. At 5 % or below nothing is written and the text is empty.
std::string largest_ratio_line(float rho);

// The line of a circular or annular design whose estimate asks for more than 5 % of bars
// (count of diameter d, area as, mm², ratio in per cent): the bars are then chosen from the
// least up by the check of `appendix` ("E.0.4" for the circle, "E.0.3" for the ring).
void estimate_above_largest_ratio_line(int count, int d, float as, float rho, const char* appendix);

// ------------------------------------------------------------------ checks of given bars

// A check of given bars against a least ratio of GB 50010 Table 8.5.1 (不应小于): where ρ
// (per cent of the whole section) is below `least`, a line in both files naming the bars
// (`bars`: "全部纵向钢筋", "一侧纵向钢筋 $A_s$" in the book and its brief form) and the words
// of the result line are returned ("不满足最小配筋率"); else nothing is written and "".
std::string least_ratio_not_met(float rho, float least, const char* book_bars, const char* brief_bars);

// The result line of a check with the words of a least not met ("" leaves it as it is):
// after a verdict that ends with "。" or "！" before that mark, joined by "但" to a
// verdict that is met and by "且" to one that is not ("不满足", "不足"); else after a comma.
std::string verdict_with(std::string result, const std::string& words);

// The reminder in the book of an eccentric compression design whose section is 600 mm deep
// or more (GB 50010 9.3.1: 偏心受压柱的截面高度不小于600mm时，在柱的侧面上应设置直径不小于
// 10mm的纵向构造钢筋，并相应设置复合箍筋或拉筋), which gives the bars of the two faces only;
// nothing below 600 mm.
void side_bars_reminder(int h);

// A check whose bars pass 5 % of the section (GB 50010 9.3.1: 全部纵向钢筋的配筋率不宜大于5%),
// ρ in per cent: a line in both files and the words of the result line ("配筋率超过5%");
// nothing at 5 % or below, and the words "".
std::string largest_ratio_reminder(float rho);

// Two words of a result line, joined by a comma where both are given.
std::string both_words(const std::string& first, const std::string& second);

// ------------------------------------------------------------------ bars past 3 %

// Bars of total area A's past 3 % of the section A, checked as an axial member by GB 50010
// 6.2.15 with the net area (its note: A − A's in place of A): the line of their ratio and
// that of Nu = 0.9φ[fc(A − A's) + f'y A's] against the force n (N), in both files. Returns
// Nu (N).
float net_area_lines(float phi, float fc, float area, float fyp, float as, float n);

// ------------------------------------------------------------------ cover of the bars

// GB 50010 8.2.1-1 (构件中受力钢筋的保护层厚度不应小于钢筋的公称直径d): the column designs
// take a to the bars' centres, their cover being a − d/2; a bar of d mm fits a where
// a − d/2 ≥ d, that is 2a ≥ 3d.
bool cover_fits(int a, int d);

// The least a that a bar of d mm fits, 1.5 d up to the whole millimetre, is cover_needs of
// shared/bar_rules.h.

// The largest of the diameters (ascending, mm) that fits a; 0 where none does.
int largest_fitting(int a, std::span<const int> diameters);

// Bars of d mm that do not fit a: a line in both files naming the cover, the clause and
// the a they need, and the words of a result line ("保护层厚度<d,不满足8.2.1条,需a≥48mm");
// nothing written and "" where they fit.
std::string cover_not_met(int a, int d);

// Bars of d mm that do not fit a, where the design worked again at another a is the
// remedy: `mends` is the a at which it takes bars that fit (0 where none does). At the a
// that bars of d mm need, the lines and words of cover_not_met; at another, the same
// naming that a ("需a≥45mm"); at none, the section, which that a does not carry the load
// with ("a=42mm时承载力不足,需加大截面"). Nothing written and "" where they fit.
std::string cover_not_met_mended(int a, int d, int mends);

// Bars of d mm that do not fit the a of a design that fixes it (no field of its dialog holds
// a): the lines of cover_not_met naming that a instead of a need of it, and the words of a
// result line naming what the dialog can change, a larger section, whose faces hold more
// of the thinner bars that fit ("保护层厚度<d,不满足8.2.1条,需加大截面"); nothing written and ""
// where they fit. `remedy` and `book_remedy` name instead what mends the bars where a
// larger section does not ("需h≥305mm", "需$h\geq305mm$" in the book).
std::string fixed_cover_not_met(int a, int d);
std::string fixed_cover_not_met(int a, int d, const std::string& remedy, const std::string& book_remedy);

// The line of a design whose bars of d mm do not fit a, before it takes bars of at most
// `largest` mm instead (more of them).
void fitting_bars_line(int a, int d, int largest);

// The line of a design that found no bars of at most `largest` mm to carry the load and
// takes thicker ones, which the line of cover_not_met then names.
void thicker_bars_line(int largest);

// ------------------------------------------------------------------ the shell's checks

// The informative checks that the calculate sequence of some column modules makes after
// the read-back (a box titled "错误！" each, no count): h not less than b, except for a
// wall-like section 1000 mm wide and at most 400 mm deep; the flange of an I section not
// narrower than the web and not thicker than half the height.
void check_h_not_less_than_b(int b, int h);
void check_flanges(int b, int bf, int h, float hf);

// A flange thicker than half the height h (mm): "翼缘厚度不得大于截面高度的一半！".
bool flange_too_thick(int h, float hf);

// ------------------------------------------------------------------ preview bars

// The bar count of the first standard arrangement of b × h (KFDND1) for the previews and
// the read-back of the column dialogs; a size beyond six digits or below 0, which the
// read-back refuses, draws no bars (its section key would not fit an int).
int preview_bars(const RecordStore& bank, int b, int h);

// ------------------------------------------------------------------ one-side ratio

// The bars on the face of a standard section b × h that holds fewer of them, for `count`
// bars of its arrangements: the bar-layout table lays biaxial_side_count(b) bars on each
// face of width b and biaxial_side_count(h) on each face of height h, corners included
// (2 (nb + nh) − 4 bars), and every four bars beyond that one more on each face (the
// second arrangement, or the four bars that a design adds at a time).
int fewer_face_bars(int b, int h, int count);

// The ratio of one side of such a section (GB 50010 Table 8.5.1, 一侧纵向钢筋, over the
// whole section): that of the face with fewer bars, from the total ratio ρ of `count`
// bars (any unit; the result has the same).
float one_side_ratio(int b, int h, int count, float rho);

// ------------------------------------------------------------------ least ratios of given bars

// least_ratio_not_met for bars of `steel` mm² over `area` mm² against `least` per cent,
// decided in double precision (a least of 45 ft/fy worked in single precision put the bars
// that a design gave at that least a hair below it) and printed, where two decimals would
// show the two ratios alike ("ρ= 0.24%＜0.24%"), with as many more as tell them apart.
std::string least_ratio_short_of(float steel, float area, double least, const char* book_bars, const char* brief_bars);

// Whether bars of `steel` mm² over `area` mm² are below `least` per cent, as
// least_ratio_short_of decides it.
bool below_least(float steel, float area, double least);

}  // namespace zoq

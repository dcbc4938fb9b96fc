#pragma once
// Tie geometry shared by the joint cores (301-303), module 401 and the column shear
// modules (501-503): the area of a two-leg tie, the legs across a side, the total length
// of the compound tie set of a rectangular section and its volumetric ratio ρv.
//
// A tie diameter code is 6, 7, 8, 10, 12, 14, 16 or 18 mm, 7 standing for 6.5 mm. The
// routines hold nothing between calls. Those that write do so into the brief report
// (unit 8) and the calculation book (unit 9) that the caller has opened.
namespace zoq {

// Area of a tie of two legs, or the report of a code the table does not hold.
struct TieArea {
  float area = 0.0f;  // mm²
  bool ok = true;     // false: the code was reported as wrong; the caller stops
  explicit operator bool() const { return ok; }
};

// Two-leg area of a tie of diameter code `code` (code 0 gives 1.0 and nothing else).
// `column` names the column in the error line only. A code outside the table puts
// " 柱箍筋直径有误！可能是纵筋配筋失败引起。" into the current editor window, writes
// " GETAS2G, 第" I4 " 号柱箍筋直径有误" I2 " 可能是纵筋配筋失败引起。" to the brief
// report and gives area 0.0 with ok false: no design goes on with an area it has not got.
TieArea GETAS2G(int column, int code);

// Number of tie legs across a side of length x (mm): 2 up to 251 mm, then one more for
// every band up to 1210 mm, 8 above.
int JFZSOFGZ(float x);

// Legs across a side of length x (mm) in the dense zone of a column of seismic grade 1 to
// 4: those of JFZSOFGZ, and more where the spacing of the legs over the core, (x - 60) /
// (n - 1), would pass the 200 mm of grade 1, 250 mm of grades 2 and 3 or 300 mm of grade 4
// (GB 50010 11.4.15, 不宜). Any other grade takes JFZSOFGZ's. Where it adds legs, a line
// in the brief report and the book says so, naming the direction ("x", "y").
int legs_within_spacing(float x, int grade, const char* direction);

// The greatest spacing of the legs by 11.4.15 for a seismic grade (200, 250, 300 mm).
float greatest_leg_spacing(int grade);

// Total length Σl (mm) of the tie set of a b × h section, b ≤ h: the outer hoop
// lc = 2[(h-52)+(b-52)] and the inner legs, each spanning its side less 52 mm. Long
// sections keep adding legs every 200 mm, so that Σl grows with the section.
float FNDCL(float b, float h);

// The same Σl, with its derivation in the book: the heading, the outer hoop and the
// inner legs summed.
float FINDCL(float b, float h);

// Volumetric ratio ρv (a fraction) of ties `code` at spacing s (mm) in the core of a
// bc × hc section with the cover c to the inside of the ties, ρv = As1 Σl / (Acor s) as
// the ratio of GB 50010 11.4.17 counts it, with its brief-report and book lines. The
// sides may come in either order. As1 is 33.1831 mm² for code 7, else 3.1416 d²/4.
float CALRSV(int code, float bc, float hc, float c, float s);

}  // namespace zoq

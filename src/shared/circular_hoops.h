#pragma once
// The hoop set of a circular column, shared by the column shear of the joints family
// (modules 501, 502) and the confinement of columns (module 1101): its length and its
// effective volumetric ratio (GB 50010 11.4.17), each with its lines in the brief report
// (unit 8) and the book (unit 9) that the caller has opened. Nothing is kept between calls.
//
// A cross-tie pattern k adds to the circular hoop: 3 two ties across the core diameter,
// 4 four ties of 0.9 times it, 5 two full ties and four of 0.866 times it; any other value
// the hoop alone. π is 3.1416 throughout.
namespace zoq {

// The pattern of a column of diameter D: (D - 190) / 200 + 2, in whole numbers.
int hoop_pattern(int d);

// Total length l_x (mm) of the hoop set of a column of diameter D with the cover c to the
// outside of a hoop of diameter d: the hoop on the diameter D - 2c - d and the ties of the
// pattern of D.
float FNDCLC(int c, int diameter, float d);

// Effective volumetric ratio ρv,e (a fraction) of hoops of diameter d at spacing s with
// the cover c to the inside of the hoop and the pattern k. False, with ρv,e 0 and no
// division, when there is no core (D ≤ 2c) or no spacing: the caller reports it.
bool CCPVE(int c, float d, int diameter, int s, int k, float& rho_ve);

}  // namespace zoq

#pragma once
// A column that a design or check takes as an axial member by GB 50010 6.2.15 beside the
// check of its own section: 6.2.17 asks every member in eccentric compression to carry N so
// out of the plane of bending, and a circle, a ring and a column bent about both axes have
// such a plane in every direction. φ of Table 6.2.15 for the column's length over its
// smaller side, its diameter or its radius of gyration, f'y of its bars (4.2.3), and the
// lines in which the circular, annular and biaxial columns word the answer of
// shared/axial_capacity.h.
namespace zoq {

// The check of a column as an axial member, as its design or check takes it.
struct AxialCheck {
  float phi = 0.0f;     // φ of Table 6.2.15; 0 where the member is not checked so
  float fyp = 0.0f;     // f'y of the bars, N/mm²
  float length = 0.0f;  // l0, mm
  float over = 0.0f;    // the side b, the diameter d or the radius of gyration i, mm
  const char* by = "b";  // which of them: "b", "d" or "i"
};

// A rectangle b × h (mm) of length l0 (mm): φ by l0 over the smaller side (GETRPHI); a
// circle of diameter d by l0/d (GETPHIC); a ring by l0/i (GTRPHI), i its radius of gyration.
// f'y is fy of the bars, at most 400 N/mm² for a member in axial compression (GB 50010
// 4.2.3). Beyond the table the stability factors write their own lines.
AxialCheck rectangle_axial_check(float l0, int b, int h, float fy);
AxialCheck circle_axial_check(float l0, int d, float fy);
AxialCheck ring_axial_check(float l0, float i, float fy);

// Whether the member is checked so and its concrete alone, 0.9 φ fc A, falls short of nn
// (N, compression): only then can the bars fail the check, and the designs write it.
bool axial_check_governs(const AxialCheck& m, float fc, float area, float nn);

// Whether bars of total area as (mm²) carry nn (N) as an axial member, by their own ratio
// (the net area past 3 %); true where the member is not checked so.
bool axial_check_holds(const AxialCheck& m, float fc, float area, float as, float nn);

// The line before the first bars so checked, in both files: "按GB50010-2010第6.2.15条按轴心
// 受压构件验算：长细比$l_c/b=12000/400=30.0,\ \varphi=0.520$".
void axial_check_heading(const AxialCheck& m);

// The line of bars of total area as (mm²) against nn (N), in both files: 0.9 φ (fc A + f'y
// A's), or 0.9 φ [fc (A − A's) + f'y A's] past 3 %, against N; whether they carry it.
bool axial_check_line(const AxialCheck& m, float fc, float area, float as, float nn);

}  // namespace zoq

#pragma once
// The capacity of a column in axial compression, GB 50010 6.2.15: N ≤ 0.9 φ (fc A + f'y A's)
// (6.2.15-1), where A's is the area of all its longitudinal bars. Where their ratio A's/A
// passes 3 %, A is the net area A − A's (the note to 6.2.15). 6.2.17 asks every eccentric
// member in compression to be checked by it out of the plane of bending too, the moment
// left out; a circle, a ring and a column bent about both axes are checked by it as axial
// members. The caller takes φ of Table 6.2.15 for its own length and f'y by its own rule
// (4.2.3), and words the answer in its own lines.
namespace zoq {

// The ratio of the note to 6.2.15 above which the bars are taken out of the concrete.
inline constexpr float kNetAreaRatio = 0.03f;

// What bars of total area A's carry: whether they pass 3 % (the net area taken), the
// concrete area taken, fc A or fc (A − A's) (mm²), and Nu = 0.9 φ (fc Ac + f'y A's) (N).
struct AxialCapacity {
  bool net = false;
  float concrete = 0.0f;
  float nu = 0.0f;
};

// φ, fc and f'y (N/mm²), the gross area A and the bars' total A's (mm²).
AxialCapacity axial_capacity(float phi, float fc, float area, float fyp, float as_total);

// The least total A's with which the column carries n (N): (n/(0.9φ) − fc A)/f'y while
// that stays within 3 % of A, else (n/(0.9φ) − fc A)/(f'y − fc) with the net area (the
// capacity drops by fc A's where the ratio passes 3 %, so that area is above 3 % too).
// Negative where the concrete alone carries n. Bars are chosen in steps: those above the
// least that pass 3 % carry n only from the net area's A's on, `past_net` (bars from 3 %
// of A up to it fall short), which `axial_holds` tells of any bars.
struct AxialSteel {
  bool net = false;
  float as = 0.0f;
  float past_net = 0.0f;
};
AxialSteel axial_steel(float phi, float fc, float area, float fyp, float n);

// Whether bars of total area A's carry n (N) by their own ratio.
bool axial_holds(float phi, float fc, float area, float fyp, float as_total, float n);

}  // namespace zoq

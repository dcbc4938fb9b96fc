#pragma once
// Material values by grade (GB 50010-2010, clauses 4.1 and 4.2)
// and the two limits of flexural design that depend on concrete and steel (6.2.7),
// with the deflection limit of flexural members by span (Table 3.4.3).
//
// The concrete lookups take the cube strength fcu in N/mm² (the dialog's grade number
// as a real, 30.0f for C30) and interpolate linearly between C15 and C80. Outside that
// range they report in their own way and return the value of the nearer end grade; the
// calculation goes on with it:
//   GETFC, GETFCK  a message box "错误"
//   GETFT, GETFTK  a text in the current editor window, a brief-report line (GETFTK
//                  above C80 only) and a pause of 15 s (IOsWait(1500))
//   GETEC          " ERROR in GETEC" in part 3 of the status bar
//
// The steel lookups take the steel grade number (235, 300, 335, 400, 500, 600) or the
// fptk code of a prestressing steel. A grade or code that a table has no value for gives
// kNoValue: callers that can be handed such an argument test for it before the value
// reaches a formula (GETFPY and GETFPYB have also written their error lines by then).
namespace zoq {

// The result of a lookup whose table has no value for its argument. No strength, area
// or ratio is negative, so the value can never pass for a real one.
inline constexpr float kNoValue = -999.0f;

// Concrete, by cube strength fcu (N/mm²); results in N/mm².
float GETFC(float fcu);   // design compressive strength fc
float GETFCK(float fcu);  // characteristic compressive strength fck
float GETFT(float fcu);   // design tensile strength ft
float GETFTK(float fcu);  // characteristic tensile strength ftk
float GETEC(float fcu);   // modulus of elasticity Ec (table value × 10^4)

// Reinforcing steel, by grade number; N/mm².
float GETFY(int grade);   // fy of longitudinal bars; kNoValue outside the six grades
float GETFYV(int grade);  // fyv of stirrups and other transverse bars; kNoValue likewise
float GETES(int grade);   // Es: 2.1e5 up to 300, 2.0e5 up to 600, 2.05e5 above

// Prestressing steel, by fptk code; N/mm². A code without a value writes
// " 提取预应力钢绞线强度设计值错！JSS=" I5 to the brief report (unit 8) and the same text
// with "\\[9pt]" to the calculation book (unit 9), and gives kNoValue.
float GETFPY(int code);   // fpy
float GETFPYB(int code);  // f'py

// Relative balanced depth ξb of the compression zone (6.2.7-1) and the largest section
// resistance coefficient αs,max = ξb(1 − 0.5ξb) of a singly reinforced section.
// kNoValue for a grade that their tables do not serve.
float CKMAX(float fcu, int grade);
float ALFSMAX(float fcu, int grade);

// The factor α1 of the rectangular stress block (6.2.6): 1.0 up to C50, 0.94 at C80,
// linear between.
float alpha1_of(float fcu);

// The factor β1 of the rectangular stress block (6.2.6): 0.8 up to C50, 0.74 from C80,
// 0.8 − 0.06(fcu − 50)/30 between.
float beta1_of(float fcu);

// The concrete strength factor βc of the section limits (6.3.1): 1.0 up to C50, 0.8 at
// C80, linear between.
float betac_of(float fcu);

// The stress-strain curve of concrete in compression (6.2.1): σc = fc[1 − (1 − εc/ε0)^n]
// up to ε0 (6.2.1-1), fc from ε0 to εcu (6.2.1-2).
struct ConcreteLaw {
  float n = 2.0f;        // 6.2.1-3: 2 − (fcu − 50)/60, at most 2.0
  float eps0 = 0.002f;   // 6.2.1-4: 0.002 + 0.5(fcu − 50)·10⁻⁵, at least 0.002
  float ecu = 0.0033f;   // 6.2.1-5: 0.0033 − (fcu − 50)·10⁻⁵, at most 0.0033
};

// The curve of 6.2.1 of a cube strength fcu (N/mm²): up to C50 the values above exactly,
// to C80 by the formulas, beyond C80 those of C80.
ConcreteLaw concrete_law_of(float fcu);

// The cube strength fcu (N/mm²) of a design compressive strength fc by Table 4.1.4-1,
// linear between the neighbouring grades and exact at a grade; 15 at or below the fc of
// C15, 80 at or above that of C80.
float cube_strength_of(float fc);

// The n of the deflection limit l0/n of a flexural member (Table 3.4.3) by the
// calculation span l0 in metres: 200 below 7 m, 250 from 7 m to 9 m, 300 above 9 m. A
// cantilever is looked up with twice its length.
int deflection_limit_ratio(float l0_m);

}  // namespace zoq

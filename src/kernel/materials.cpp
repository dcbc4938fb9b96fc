#include "kernel/materials.h"

#include <array>
#include <string>

#include "kit/kit.h"
#include "text/units.h"

namespace zoq {
namespace {

// ------------------------------------------------------------------ concrete

// One column of the grade table, at C15, C20, ..., C80.
using GradeColumn = std::array<float, 14>;

constexpr GradeColumn kFc{7.2f,  9.6f,  11.9f, 14.3f, 16.7f, 19.1f, 21.1f,
                          23.1f, 25.3f, 27.5f, 29.7f, 31.8f, 33.8f, 35.9f};
constexpr GradeColumn kFck{10.0f, 13.4f, 16.7f, 20.1f, 23.4f, 26.8f, 29.6f,
                           32.4f, 35.5f, 38.5f, 41.5f, 44.5f, 47.4f, 50.2f};
constexpr GradeColumn kFt{0.91f, 1.10f, 1.27f, 1.43f, 1.57f, 1.71f, 1.80f,
                          1.89f, 1.96f, 2.04f, 2.09f, 2.14f, 2.18f, 2.22f};
constexpr GradeColumn kFtk{1.27f, 1.54f, 1.78f, 2.01f, 2.20f, 2.39f, 2.51f,
                           2.64f, 2.74f, 2.85f, 2.93f, 2.99f, 3.05f, 3.11f};
// Ec in units of 10^4 N/mm².
constexpr GradeColumn kEc{2.20f, 2.55f, 2.80f, 3.00f, 3.15f, 3.25f, 3.35f,
                          3.45f, 3.55f, 3.60f, 3.65f, 3.70f, 3.75f, 3.80f};

// C15 and C80 themselves are in range. A NaN is not, and is treated as below.
bool in_range(float fcu) { return fcu >= 15.0f && fcu <= 80.0f; }

// Linear between the neighbouring grades g and g + 5; exact at a grade.
float interpolate(const GradeColumn& v, float fcu) {
  int i = static_cast<int>((fcu - 15.0f) / 5.0f);
  if (i >= 13) return v[13];
  float g = 15.0f + 5.0f * static_cast<float>(i);
  return v[i] + (fcu - g) / 5.0f * (v[i + 1] - v[i]);
}

// The end value of a cube strength outside C15 to C80.
float end_value(const GradeColumn& v, float fcu) { return fcu > 80.0f ? v[13] : v[0]; }

void compressive_strength_box(float fcu) {
  WMessageBox(0, 3, 1, fcu > 80.0f ? "砼立方抗压强度 > C80！" : "砼立方抗压强度 < C15！", "错误");
}

// ------------------------------------------------------------------ steel

struct SteelRow {
  int grade;
  float fy, fyv;
  float xib;       // ξb up to C50
  float alfs_max;  // αs,max up to C50
  float decrease;  // decrease of αs,max per N/mm² of fcu above 50
};

// αs,max is ξb(1 − 0.5ξb) of the row to three decimals; the row of 235 has the value
// of 300.
constexpr std::array<SteelRow, 6> kSteel{{
    {235, 210.0f, 210.0f, 0.614f, 0.410f, 0.000867f},
    {300, 270.0f, 270.0f, 0.576f, 0.410f, 0.000867f},
    {335, 300.0f, 300.0f, 0.550f, 0.399f, 0.000933f},
    {400, 360.0f, 360.0f, 0.518f, 0.384f, 0.000933f},
    {500, 435.0f, 360.0f, 0.482f, 0.366f, 0.000967f},
    {600, 520.0f, 360.0f, 0.447f, 0.347f, 0.000633f},
}};

const SteelRow* steel_row(int grade) {
  for (const SteelRow& r : kSteel) {
    if (r.grade == grade) return &r;
  }
  return nullptr;
}

struct PrestressRow {
  int code;
  float fpy, fpyb;
};

// 1577 and 1866 are the codes of the strands of fptk 1570 and 1860 (table 4.2.3-2),
// apart from the wires of the same strength; 1866 keeps an f'py of its own.
constexpr std::array<PrestressRow, 14> kPrestress{{
    {650, 430.0f, 410.0f},
    {800, kNoValue, 410.0f},
    {970, kNoValue, 410.0f},
    {980, 650.0f, 400.0f},
    {1080, 770.0f, 400.0f},
    {1230, 900.0f, 400.0f},
    {1270, kNoValue, 410.0f},
    {1470, 1040.0f, 410.0f},
    {1570, 1110.0f, 410.0f},
    {1577, 1110.0f, 390.0f},
    {1720, 1220.0f, 390.0f},
    {1860, 1320.0f, 390.0f},
    {1866, 1320.0f, 420.0f},
    {1960, 1390.0f, 390.0f},
}};

// The value of a code's column, or kNoValue after the two error lines.
float prestress_value(int code, float PrestressRow::*column) {
  for (const PrestressRow& r : kPrestress) {
    if (r.code == code && r.*column != kNoValue) return r.*column;
  }
  unit(8) << " 提取预应力钢绞线强度设计值错！JSS=" << I(5, code) << endl;
  unit(9) << "提取预应力钢绞线强度设计值错！JSS=" << I(5, code) << "\\\\[9pt]" << endl;
  return kNoValue;
}

}  // namespace

// ------------------------------------------------------------------ concrete

float GETFC(float fcu) {
  if (in_range(fcu)) return interpolate(kFc, fcu);
  compressive_strength_box(fcu);
  return end_value(kFc, fcu);
}

float GETFCK(float fcu) {
  if (in_range(fcu)) return interpolate(kFck, fcu);
  compressive_strength_box(fcu);
  return end_value(kFck, fcu);
}

float GETFT(float fcu) {
  if (in_range(fcu)) return interpolate(kFt, fcu);
  if (fcu > 80.0f) {
    WEditPutTextPart(" ERROR in FT > C80\r\n");
    unit(8) << " ERROR in FT > C80. set FT=2.22" << endl;
  } else {
    WEditPutTextPart(" ERROR in FT < C15\r\n");
    unit(8) << " ERROR in FT < C15. set FT=0.91" << endl;
  }
  IOsWait(1500);
  return end_value(kFt, fcu);
}

float GETFTK(float fcu) {
  if (in_range(fcu)) return interpolate(kFtk, fcu);
  if (fcu > 80.0f) {
    WEditPutTextPart(" ERROR in FTK > C80\r\n");
    unit(8) << " ERROR in FTK > C80. set FTK=3.11" << endl;
  } else {
    WEditPutTextPart(" ERROR in FTK < C15\r\n");
  }
  IOsWait(1500);
  return end_value(kFtk, fcu);
}

float GETEC(float fcu) {
  if (in_range(fcu)) return interpolate(kEc, fcu) * 1.0e4f;
  kit().WindowOutStatusBar(3, " ERROR in GETEC");
  return end_value(kEc, fcu) * 1.0e4f;
}

// ------------------------------------------------------------------ steel

float GETFY(int grade) {
  const SteelRow* r = steel_row(grade);
  return r != nullptr ? r->fy : kNoValue;
}

float GETFYV(int grade) {
  const SteelRow* r = steel_row(grade);
  return r != nullptr ? r->fyv : kNoValue;
}

float GETES(int grade) {
  if (grade <= 300) return 2.1e5f;
  if (grade <= 600) return 2.0e5f;
  return 2.05e5f;
}

float GETFPY(int code) { return prestress_value(code, &PrestressRow::fpy); }

float GETFPYB(int code) { return prestress_value(code, &PrestressRow::fpyb); }

float CKMAX(float fcu, int grade) {
  const SteelRow* r = grade <= 235 ? steel_row(235) : grade <= 300 ? steel_row(300) : steel_row(grade);
  if (r == nullptr) return kNoValue;
  if (fcu <= 50.0f) return r->xib;
  // Above C50, bars with a yield point: ξb = β1 / (1 + fy / (Es εcu)), formula 6.2.7-1,
  // with β1 and εcu of 6.2.6.
  float fy = GETFY(grade);
  if (fy == kNoValue) return kNoValue;
  float es = GETES(grade);
  float beta1 = 0.8f - 0.002f * (fcu - 50.0f);
  float ecu = 0.0033f - (fcu - 50.0f) * 1.0e-5f;
  return beta1 / (1.0f + fy / (es * ecu));
}

float ALFSMAX(float fcu, int grade) {
  const SteelRow* r = grade <= 300 ? steel_row(300) : steel_row(grade);
  if (r == nullptr) return kNoValue;
  if (fcu <= 50.0f) return r->alfs_max;
  return r->alfs_max - (fcu - 50.0f) * r->decrease;
}

float alpha1_of(float fcu) { return fcu <= 50.0f ? 1.0f : 1.0f - (fcu - 50.0f) * 0.002f; }

float beta1_of(float fcu) {
  if (fcu <= 50.0f) return 0.8f;
  if (fcu >= 80.0f) return 0.74f;
  return 0.8f - (fcu - 50.0f) * 0.06f / 30.0f;
}

float betac_of(float fcu) { return fcu <= 50.0f ? 1.0f : 1.0f - (fcu - 50.0f) * 0.00667f; }

ConcreteLaw concrete_law_of(float fcu) {
  ConcreteLaw law;
  if (fcu <= 50.0f) return law;
  const float above = (fcu < 80.0f ? fcu : 80.0f) - 50.0f;
  law.n = 2.0f - above / 60.0f;
  law.eps0 = 0.002f + 0.5f * above * 1.0e-5f;
  law.ecu = 0.0033f - above * 1.0e-5f;
  return law;
}

float cube_strength_of(float fc) {
  if (!(fc > kFc[0])) return 15.0f;
  for (size_t i = 1; i < kFc.size(); ++i) {
    if (fc <= kFc[i]) {
      const float g = 15.0f + 5.0f * static_cast<float>(i - 1);
      return g + 5.0f * (fc - kFc[i - 1]) / (kFc[i] - kFc[i - 1]);
    }
  }
  return 80.0f;
}

int deflection_limit_ratio(float l0_m) {
  if (l0_m < 7.0f) return 200;
  if (l0_m <= 9.0f) return 250;
  return 300;
}

}  // namespace zoq

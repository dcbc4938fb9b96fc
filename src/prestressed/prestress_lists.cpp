#include "prestressed/prestress_lists.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "prestressed/prestress_losses.h"
#include "text/fortran.h"

namespace zoq {
namespace {

// The selected position of a list field; a field that the current dialog lacks gives
// the position of the getter's previous reading.
int read_position(std::string_view getter, int field) {
  int& last = kit().kept(getter);
  WDialogGetMenu(field, last);
  return last;
}

template <std::size_t N>
int position_of(const std::array<int, N>& values, int value, int fallback) {
  for (std::size_t i = 0; i < N; ++i) {
    if (values[i] == value) return static_cast<int>(i) + 1;
  }
  return fallback;
}

template <std::size_t N>
int value_at(const std::array<int, N>& values, int position, int fallback) {
  return position >= 1 && position <= static_cast<int>(N) ? values[static_cast<std::size_t>(position - 1)] : fallback;
}

constexpr std::array<int, 11> kGrades{30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
constexpr std::array<int, 10> kSteelCodes{1470, 1570, 1860, 1577, 1720, 1866, 1960, 980, 1080, 1230};
constexpr std::array<int, 5> kKinds{1, 2, 3, 4, 5};
constexpr std::array<int, 4> kStrengths{1570, 1720, 1860, 1960};

struct SteelRow {
  int code;
  const char* text;
  float fpy;
  float ep;
  float fpyp;  // f'py
};

// GB 50010 table 4.2.3-2 (fpy and f'py: 410 for the wires, 390 for the strands, 400 for
// the threaded bars) and table 4.2.5 (the moduli of wires, strands and threaded bars).
constexpr std::array<SteelRow, 10> kSteels{{
    {1470, "消除应力钢丝1470MPa", 1040.0f, 205000.0f, 410.0f},
    {1570, "消除应力钢丝1570MPa", 1110.0f, 205000.0f, 410.0f},
    {1860, "消除应力钢丝1860MPa", 1320.0f, 205000.0f, 410.0f},
    {1577, "钢绞线1570MPa", 1110.0f, 195000.0f, 390.0f},
    {1720, "钢绞线1720MPa", 1220.0f, 195000.0f, 390.0f},
    {1866, "钢绞线1860MPa", 1320.0f, 195000.0f, 390.0f},
    {1960, "钢绞线1960MPa", 1390.0f, 195000.0f, 390.0f},
    {980, "预应力螺纹钢筋980MPa", 650.0f, 200000.0f, 400.0f},
    {1080, "预应力螺纹钢筋1080MPa", 770.0f, 200000.0f, 400.0f},
    {1230, "预应力螺纹钢筋1230MPa", 900.0f, 200000.0f, 400.0f},
}};

constexpr std::array<const char*, 5> kDuctNames{"预埋金属波纹管", "预埋塑料波纹管", "预埋钢管", "抽芯成型",
                                                "无粘结预应力筋"};

}  // namespace

void GTCOMBPC(int field, std::string_view, int& grade) {
  grade = value_at(kGrades, read_position("GTCOMBPC", field), 30);
}

void STCOMBPC(int grade, int field, std::string_view list) {
  WDialogPutMenu(field, list, 3, 11, position_of(kGrades, grade, 1));
}

void GTCOMPCJ(int field, std::string_view, int& code) {
  code = value_at(kSteelCodes, read_position("GTCOMPCJ", field), 980);
}

void STCOMPCJ(int code, int field, std::string_view list) {
  WDialogPutMenu(field, list, 10, 10, position_of(kSteelCodes, code, 8));
}

void GTCOMKD(int field, std::string_view, int& kind) { kind = value_at(kKinds, read_position("GTCOMKD", field), 1); }

void STCOMKD(int kind, int field, std::string_view list) {
  WDialogPutMenu(field, list, 14, 5, position_of(kKinds, kind, 1));
}

void read_tendon_strength(int field, int& strength) {
  strength = value_at(kStrengths, read_position("GTCOMGJX", field), 1570);
}

void STCOMGJX(int strength, int field, std::string_view list) {
  WDialogPutMenu(field, list, 4, 4, position_of(kStrengths, strength, 1));
}

void GTCOMBEP(int field, std::string_view, float& ep) {
  const int p = read_position("GTCOMBEP", field);
  ep = p == 2 ? 195000.0f : p == 3 ? 200000.0f : p == 4 ? 205000.0f : 190000.0f;
}

void STCOMBEP(float ep, int field, std::string_view list) {
  int position = 1;
  if (std::fabs(ep - 190000.0f) < 10.2f) {
    position = 1;
  } else if (std::fabs(ep - 195000.0f) < 0.2f) {
    position = 2;
  } else if (std::fabs(ep - 200000.0f) < 0.2f) {
    position = 3;
  } else if (std::fabs(ep - 205000.0f) < 0.2f) {
    position = 4;
  }
  WDialogPutMenu(field, list, 6, 4, position);
}

float fptk_of(int code) {
  if (code == 1577) return 1570.0f;
  if (code == 1866) return 1860.0f;
  return static_cast<float>(code);
}

namespace {

// The wires and strands of GB 50010 table 4.2.2-2, by their fptk codes.
bool wire_or_strand(int code) {
  switch (code) {
    case 1470:
    case 1570:
    case 1577:
    case 1720:
    case 1860:
    case 1866:
    case 1960:
      return true;
    default:
      return false;
  }
}

// fpyk of the threaded bars of fptk 980, 1080 and 1230 (GB 50010 table 4.2.2-2).
float fpyk_of(int code) { return code == 980 ? 785.0f : code == 1080 ? 930.0f : 1080.0f; }

// Where σcon = ψfptk of a threaded bar is below 0.5 fpyk, the book's reminder of 10.1.3
// (不宜小于): the calculation goes on.
void threaded_bar_least_reminder(int code, float sigma_con) {
  const float least = 0.5f * fpyk_of(code);
  if (sigma_con >= least) return;
  calc_book() << R"($\sigma_{con}=\psi f_{ptk}=)" << widened(6, 1, sigma_con) << "<0.50f_{pyk}=" << widened(6, 1, least)
              << R"(MPa$，GB50010-2010第10.1.3条：预应力螺纹钢筋的张拉控制应力值不宜小于$0.5f_{pyk}$\\[9pt])" << endl;
}

}  // namespace

float control_stress_limit(int code) {
  if (threaded_bar(code)) return 0.90f * fpyk_of(code);
  return wire_or_strand(code) ? 0.80f * fptk_of(code) : 0.0f;
}

float control_stress_least(int code) { return wire_or_strand(code) ? 0.40f * fptk_of(code) : 0.0f; }

// Mended (GB 50010 10.1.3): the control stress was taken up to fptk (ψ ≤ 1 or any ψ);
// above the clause's limit, raised by its 0.05, the losses and every check that follows
// rest on a prestress the tendons may not be given.
// Mended (GB 50010 10.1.3): a control stress of wires and strands below 0.4 fptk (不应小于)
// went on to losses and checks of a prestress too low for the clause (ψ 0.35 of wire
// 1470: σcon 514.5 for at least 588.0).
std::string control_stress_beyond_limit(int code, float psi, float fptk) {
  const float limit = control_stress_limit(code);
  const float least = control_stress_least(code);
  const float sigma_con = psi * fptk;
  const bool bar = threaded_bar(code);
  if (bar) threaded_bar_least_reminder(code, sigma_con);
  if (least > 0.0f && sigma_con < least) {
    calc_book() << R"($\sigma_{con}=\psi f_{ptk}=)" << widened(6, 1, sigma_con) << "<0.40f_{ptk}=" << widened(6, 1, least)
                << R"(MPa$，不符合GB50010-2010第10.1.3条！\\[9pt])" << endl;
    const std::string text = Line() << "σcon=ψFptk=" << widened(6, 1, sigma_con) << "<0.40Fptk=" << widened(6, 1, least)
                                     << "MPa，不符合GB50010-2010第10.1.3条！";
    brief_report() << " " << text << endl;
    return text;
  }
  if (limit <= 0.0f || sigma_con <= limit) return {};
  calc_book() << R"($\sigma_{con}=\psi f_{ptk}=)" << widened(6, 1, sigma_con) << (bar ? ">0.90f_{pyk}=" : ">0.80f_{ptk}=")
              << widened(6, 1, limit) << R"(MPa$，不符合GB50010-2010第10.1.3条！\\[9pt])" << endl;
  const std::string text = Line() << "σcon=ψFptk=" << widened(6, 1, sigma_con) << (bar ? ">0.90Fpyk=" : ">0.80Fptk=")
                                   << widened(6, 1, limit) << "MPa，不符合GB50010-2010第10.1.3条！";
  brief_report() << " " << text << endl;
  return text;
}

// Mended (GB 50010 10.1.4): a transfer strength below 75 % of the grade (宜) was taken
// without a word (1502 C60 with f'cu 30, 1504 β 0.50).
void transfer_strength_reminder(const std::string& book_name, const std::string& brief_name, float transfer,
                                int grade) {
  const float least = 0.75f * static_cast<float>(grade);
  if (transfer >= least) return;
  calc_book() << "$" << book_name << widened(5, 1, transfer) << "MPa<0.75f_{cu}=0.75\\times" << widened(2, grade) << "="
              << widened(5, 1, least)
              << R"(MPa$，GB50010-2010第10.1.4条：施加预应力时混凝土立方体抗压强度不宜低于设计的混凝土强度等级值的75\%\\[9pt])"
              << endl;
  brief_report() << " " << brief_name << widened(5, 1, transfer) << "MPa<0.75Fcu=0.75×" << widened(2, grade) << "="
                 << widened(5, 1, least) << "MPa,GB50010-2010第10.1.4条:不宜低于设计强度等级值的75%" << endl;
}

void duct_area_reminder(float ducts, float Ap) {
  if (ducts <= 0.0f || Ap <= 0.0f || ducts >= 3.0f * Ap) return;
  calc_book() << R"(孔道截面积$n\pi D^2/4=)" << widened(9, 0, ducts) << R"(mm^2$,\ 为预应力筋截面积的)"
              << widened(5, 2, ducts / Ap) << R"(倍，小于GB50010-2010第10.3.7条宜取的3.0～4.0倍\\[9pt])" << endl;
}

float fpyp_of(int code) {
  for (const SteelRow& r : kSteels) {
    if (r.code == code) return r.fpyp;
  }
  return 0.0f;
}

void SUBGETFPY(int /*form*/, int code, float& ep, float& fpy) {
  for (const SteelRow& r : kSteels) {
    if (r.code != code) continue;
    fpy = r.fpy;
    ep = r.ep;
    calc_book() << r.text << R"(,\ 设计值$f_{py}=)" << F(5, 0, fpy) << R"(MPa$\\[9pt])" << endl;
    brief_report() << " " << r.text << ", 设计值Fpy=" << F(5, 0, fpy) << "MPa" << endl;
    return;
  }
}

void WRT9(int kind, int method) {
  if (kind < 1 || kind > 5) return;
  calc_book() << "孔成型方式和张拉法：" << kDuctNames[static_cast<std::size_t>(kind - 1)] << R"(;\ )"
              << (method == 1 ? "先张法" : "后张法") << R"(\\[5pt])" << endl;
}

}  // namespace zoq

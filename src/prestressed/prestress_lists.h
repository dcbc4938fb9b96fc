#pragma once
// The option lists that the dialogs of the prestressed members 1501-1506 share, with
// their getter and setter pairs (kernel/lists.h tells how a pair works), and the two
// lines of the prestressing steel and of the duct that the tie calculations write.
//
//   pair                  list constant              items    getter default  setter default
//   GTCOMBPC / STCOMBPC   kPrestressConcreteList     3 × 11   30              position 1 (C30)
//   GTCOMPCJ / STCOMPCJ   kPrestressSteelList        10 × 10  980             position 8 (980)
//   GTCOMKD  / STCOMKD    kDuctList                  14 × 5   kind 1          position 1
//   (1503)   / STCOMGJX   kTendonStrengthList        4 × 4    1570            position 1 (1570)
//   GTCOMBEP / STCOMBEP   kTendonModulusList         6 × 4    190000          position 1 (190000)
//
// The steels are named by their fptk code: fptk in N/mm², except that the strands of
// 1570 and 1860 carry the codes 1577 and 1866, apart from the wires of the same
// strength (fptk_of gives the strength of a code).
#include <string>
#include <string_view>

namespace zoq {

// Concrete grades C30 to C80; values 30, 35, ..., 80.
inline constexpr std::string_view kPrestressConcreteList = "C30C35C40C45C50C55C60C65C70C75C80";
// Prestressing steels, ten items of ten GBK bytes: wires, strands, threaded bars.
inline constexpr std::string_view kPrestressSteelList =
    "钢丝1470  钢丝1570  钢丝1860  钢绞线1570钢绞线1720钢绞线1860钢绞线1960螺纹筋980 螺纹筋1080螺纹筋1230";
// Kinds of duct 1 to 5, fourteen GBK bytes each.
inline constexpr std::string_view kDuctList =
    "预埋金属波纹管预埋塑料波纹管      预埋钢管      抽芯成型无粘结预应力筋";
// Tendon strengths of module 1503, N/mm².
inline constexpr std::string_view kTendonStrengthList = "1570172018601960";
// Moduli of the tendons, N/mm².
inline constexpr std::string_view kTendonModulusList = "190000195000200000205000";

void GTCOMBPC(int field, std::string_view list, int& grade);
void STCOMBPC(int grade, int field, std::string_view list);
void GTCOMPCJ(int field, std::string_view list, int& code);
void STCOMPCJ(int code, int field, std::string_view list);
void GTCOMKD(int field, std::string_view list, int& kind);
void STCOMKD(int kind, int field, std::string_view list);
// The tendon strengths of module 1503, which its dialog routine reads itself:
// positions 2, 3, 4 give 1720, 1860, 1960, any other 1570.
void read_tendon_strength(int field, int& strength);
void STCOMGJX(int strength, int field, std::string_view list);
// Ep: 190000 within 10.2 N/mm², the others within 0.2.
void GTCOMBEP(int field, std::string_view list, float& ep);
void STCOMBEP(float ep, int field, std::string_view list);

// fptk of a steel code, N/mm²: 1577 is 1570 and 1866 is 1860.
float fptk_of(int code);

// The greatest control stress of GB 50010 10.1.3, N/mm²: σcon ≤ 0.75 fptk of wires and
// strands, 0.85 fpyk of threaded bars (fpyk 785, 930, 1080 of fptk 980, 1080, 1230),
// each with the 0.05 fptk or 0.05 fpyk that the clause allows in its two cases; 0 for a
// code whose steel it does not name.
float control_stress_limit(int code);

// The least control stress of GB 50010 10.1.3, N/mm²: σcon ≥ 0.4 fptk of wires and
// strands (不应小于); 0 for the threaded bars, whose 0.5 fpyk the clause asks with 不宜,
// and for a code whose steel it does not name.
float control_stress_least(int code);

// Where the control stress ψfptk of a steel passes that limit or falls below the least:
// its line in the book and in the brief report, and the result text; an empty text where
// it is within. A threaded bar below 0.5 fpyk gets the clause's reminder in the book and
// an empty text.
std::string control_stress_beyond_limit(int code, float psi, float fptk);

// The cube strength of the concrete when the prestress is applied against 75 % of the
// design grade (GB 50010 10.1.4: 不宜低于设计的混凝土强度等级值的75%): where it is lower,
// the clause's reminder in the book and in the brief report; the calculation goes on.
// `book_name` and `brief_name` write the strength as the module has it ("f\"_{cu}=" and
// "F\"cu=", or β fcu), `transfer` its value, `grade` the design grade.
void transfer_strength_reminder(const std::string& book_name, const std::string& brief_name, float transfer,
                                int grade);

// The ducts' area n πD²/4 against the area Ap of the tendons they hold (GB 50010 10.3.7-3:
// 宜为 3.0～4.0 倍): the book's reminder where it is below 3.0 times, which leaves the
// tendons too little room to be threaded and grouted. Nothing where there are no ducts.
void duct_area_reminder(float ducts, float Ap);

// f'py of a steel of the list (GB 50010 table 4.2.3-2): 410 for the wires, 390 for the
// strands, 400 for the threaded bars; 0 for a code outside the ten steels.
float fpyp_of(int code);

// fpy and the modulus of a steel code (GB 50010 tables 4.2.3-2 and 4.2.5), with the
// steel's line in the book and then in the brief report. A code outside the ten
// steels writes nothing and leaves fpy and ep as they were. `form` is 1 in every call.
void SUBGETFPY(int form, int code, float& ep, float& fpy);

// The book line of the kind of duct and the tensioning method (1 pretensioned, any
// other post-tensioned). A kind outside 1 … 5 writes nothing.
void WRT9(int kind, int method);

}  // namespace zoq

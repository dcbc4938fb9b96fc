#pragma once
// The option lists of the module dialogs and their getter and setter pairs.
//
// A dialog offers grades, diameters, spacings, sizes, steels and ratios in drop-down
// lists, while the dialog routines, the input data files and the calculations work with
// numbers (400 for grade 400, 7 for the 6.5 mm bar). A list is a fixed-width text of
// items of 3 or 4 GBK bytes each, with no separators; the calling dialog routine owns
// it and passes it (the constants below are the texts to pass). Each pair has a fixed
// table from position (1-based, as WDialogGetMenu and WDialogPutMenu count) to value;
// the texts of the items are never parsed.
//
//   Getter(field, list, value): reads the selected position of the field of the current
//     dialog and gives its value; a position outside the table, -999 (nothing selected)
//     included, gives the pair's default. The list is taken but not read.
//   Setter(value, field, list): fills the field with the list and selects the position
//     of the value; a value outside the table selects the pair's default position.
//
// The last position. When the current dialog lacks the field, the kit leaves the
// position it is handed as it was. Each getter therefore hands the kit the position
// that it read at its previous call (0 before its first call, which maps to the
// default), so that a getter asked for a missing field gives the value of its previous
// reading. That position is the only state of the list helpers; it lives in the kit
// (Kit::kept, by the getter's name) for the whole run, so a fresh kit starts again
// from 0, and all dialogs share one position per getter.
//
//   pair                  list constant                 items   default  setter default
//   GTCOMBCT / STCOMBCT   kConcreteGradeList            3 × 13  20       position 1
//   GTCOMBCC / STCOMBCC   kShortConcreteGradeList       3 × 6   25       position 1
//   GTCOMBGJ / STCOMBGJ   kSteelGradeList               3 × 6   300      position 1 (235)
//   GTCOMBJQ / STCOMBJQ   kBarGradeList                 3 × 3   400      position 2 (400)
//   GTCOMBJH / STCOMBJH   kBarGradeListTo600            3 × 4   400      position 2 (400)
//   GTCOMBGD / STCOMBGD   kStirrupDiameterList          3 × 7   6        position 1
//   GTCOMDIA / STCOMDIA   kBarDiameterList              3 × 12  12       position 1
//   GTCOMDIN / STCOMDIN   kCornerBarDiameterList        3 × 13  0        position 1
//   GTCOMBJJ / STCOMBJJ   kStirrupSpacingList           3 × 8   100      position 1
//   GTCOMBPJ / STCOMBPJ   kPrestressingSteelList        4 × 12  650      position 1
//   GETCOMBO / SETCOMBO   kSectionSizeList              4 × 22  200      position 1
//   GETCMPJL              kRatioList                    4 × 18  0.0      (its setter is
//                                                       the column dialogs' STCOMBPJL)
#include <string_view>

namespace zoq {

// Concrete grades C20 to C80; values 20, 25, ..., 80 (the cube strength).
inline constexpr std::string_view kConcreteGradeList = "C20C25C30C35C40C45C50C55C60C65C70C75C80";
// Concrete grades C25 to C50; values 25, 30, ..., 50.
inline constexpr std::string_view kShortConcreteGradeList = "C25C30C35C40C45C50";
// Steel grades; values 235, 300, 335, 400, 500, 600.
inline constexpr std::string_view kSteelGradeList = "235300335400500600";
// Bar grades; values 335, 400, 500.
inline constexpr std::string_view kBarGradeList = "335400500";
// Bar grades of the column dialogs; values 335, 400, 500, 600.
inline constexpr std::string_view kBarGradeListTo600 = "335400500600";
// Stirrup and tie diameters; values 6, 7 (the 6.5 mm bar), 8, 10, 12, 14, 16.
inline constexpr std::string_view kStirrupDiameterList = "  66.5  8 10 12 14 16";
// Bar diameters; values 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50.
inline constexpr std::string_view kBarDiameterList = " 12 14 16 18 20 22 25 28 32 36 40 50";
// Corner-bar diameters, "无" for none; values 0, 12, 14, ..., 50.
inline constexpr std::string_view kCornerBarDiameterList = " 无 12 14 16 18 20 22 25 28 32 36 40 50";
// Stirrup spacings; values 100, 110, 120, 130, 140, 150, 180, 200 mm.
inline constexpr std::string_view kStirrupSpacingList = "100110120130140150180200";
// Prestressing steels by fptk code; values 650, 800, ..., 1960.
inline constexpr std::string_view kPrestressingSteelList = " 650 800 970 98010801230127014701570172018601960";
// Section sizes; values 200, 240, 250, 300 to 1000 in steps of 50, 1100 to 1400 mm.
inline constexpr std::string_view kSectionSizeList =
    " 200 240 250 300 350 400 450 500 550 600 650 700 750 800 850 900 95010001100120013001400";
// Reinforcement ratios in per cent; values 0.0, then 0.50 to 1.30 in steps of 0.05.
inline constexpr std::string_view kRatioList =
    "0.000.500.550.600.650.700.750.800.850.900.951.001.051.101.151.201.251.30";

void GTCOMBCT(int field, std::string_view list, int& grade);
void STCOMBCT(int grade, int field, std::string_view list);
void GTCOMBCC(int field, std::string_view list, int& grade);
void STCOMBCC(int grade, int field, std::string_view list);
void GTCOMBGJ(int field, std::string_view list, int& grade);
void STCOMBGJ(int grade, int field, std::string_view list);
void GTCOMBJQ(int field, std::string_view list, int& grade);
void STCOMBJQ(int grade, int field, std::string_view list);
void GTCOMBJH(int field, std::string_view list, int& grade);
void STCOMBJH(int grade, int field, std::string_view list);
void GTCOMBGD(int field, std::string_view list, int& d);
void STCOMBGD(int d, int field, std::string_view list);
void GTCOMDIA(int field, std::string_view list, int& d);
void STCOMDIA(int d, int field, std::string_view list);
void GTCOMDIN(int field, std::string_view list, int& d);
void STCOMDIN(int d, int field, std::string_view list);
void GTCOMBJJ(int field, std::string_view list, int& spacing);
void STCOMBJJ(int spacing, int field, std::string_view list);
void GTCOMBPJ(int field, std::string_view list, int& code);
void STCOMBPJ(int code, int field, std::string_view list);
// Section sizes in mm; the setter selects the first item within 1 mm of the size.
void GETCOMBO(int field, std::string_view list, int& size);
void SETCOMBO(int size, int field, std::string_view list);
// Reinforcement ratio in per cent (a real).
void GETCMPJL(int field, std::string_view list, float& ratio);

}  // namespace zoq

#pragma once
// Doubly reinforced rectangular beams in bending: module 103 designs the tension steel
// (and the compression steel where the concrete alone cannot carry the moment), module
// 104 checks the moment capacity of given tension and compression steel. Both use
// dialog 129 and the dialog routine GPDLGBM2.
#include <string_view>

#include "modules/fields.h"
#include "shell/registry.h"
#include "text/paths.h"

namespace zoq {

// The seismic grades of the list field: one to four, then non-seismic design.
inline constexpr std::string_view kSeismicGradeList = "一级抗震二级抗震三级抗震四级抗震非抗震  ";

// Seismic grade code (1 to 4 the grades one to four, 5 non-seismic) from the selected
// position of the list field; 1 when nothing or something else is selected.
void GTCOMBDZ(int field, std::string_view list, int& code);
// Fills the list field and selects the position of the code (position 1 for any
// other code).
void STCOMBDZ(int code, int field, std::string_view list);

// The variables of GPDLGBM2, in its order.
struct Bm2Vars {
  int KDZ = 0;    // seismic grade code, 1 to 5
  int IB = 0;     // section width, mm
  int IH = 0;     // section height, mm
  int ICS = 0;    // concrete grade number (20 to 80)
  int ISS = 0;    // steel grade of the tension bars
  int JSB = 0;    // steel grade of the compression bars
  int IA = 0;     // centre of the tension bars to the near edge, mm
  int IAB = 0;    // centre of the compression bars to the near edge, mm
  float XM2 = 0;  // design moment, kN·m (103), or the area of the tension steel, mm² (104)
  float ASB = 0;  // area of the compression steel, mm² (103: below 0.01 it is to be found)
};

// Dialog routine of dialog 129 for modules 103 and 104: fills the dialog from the input
// data file (or the defaults), or reads it back, checks it and rewrites the file.
void GPDLGBM2(DialogContext& c, Bm2Vars& v);

// Module 103: the tension steel, and the compression steel where needed, of a doubly
// reinforced section (GB 50010-2010 formulas 6.2.10-1, 6.2.10-2, clause 6.2.14, the
// seismic limits of 11.3.1 and 11.1.6). A's below 0.01 is to be found; the A's found
// comes back in `asb` (the record's own A's as a rule). A section too small sets `ierr`
// to 1.
void ZOQBM2(const Bm2Vars& v, float& asb, int& ierr);

// Module 104: the moment capacity of a doubly reinforced section.
void ZOQBM2C(const Bm2Vars& v);

void register_doubly_beams(Registry& r);

}  // namespace zoq

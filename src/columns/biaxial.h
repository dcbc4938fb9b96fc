#pragma once
// Module 212, rectangular columns under an axial force and moments about both axes: the
// section must be a standard one of the column bar-layout table, and the design picks
// the smallest of its stored bar arrangements whose capacity along the direction of
// the design moment covers it (compression), checked by GB 50010 6.2.21 with every bar
// (columns/rectangle_capacity.h), or the first whose eccentric-tension resistance
// reaches the tension.
#include "columns/biaxial_search.h"
#include "kernel/bank.h"
#include "shared/biaxial_design.h"

namespace zoq {

class Registry;

// The design of the bars (YEQPJ), with the column and the bars of
// shared/biaxial_design.h. Module 212 writes the book's header and inputs, and
// ends the book and closes both files; any other module code (401) writes neither and
// leaves both open (γRE applies whenever the seismic flag is above 0; 401 passes 0). `ierr` is set to 1
// when no bars can be given: a section outside the bar-layout table, an axial ratio
// above 1.1, no stored arrangement strong enough, a tension too large, or data missing
// from the capacity database. Results go into the dialog's fields 1025, 1026 and 1028.
void YEQPJ(const RecordStore& bank, const CapacityLookup& database, int module, BiaxialColumn& c, int& ierr,
           BiaxialBars& bars);

// The same with the capacity database of the program.
void YEQPJ(const RecordStore& bank, int module, BiaxialColumn& c, int& ierr, BiaxialBars& bars);

// The tension design (BPJRT02): walks the arrangements from the start index upward to
// the first whose resistance 1 / (1/Nu0 + e0/Mu) reaches nt (N); mx and my in N·mm.
// The answer's layout and diameter, err 0; 1 when none can be given (the lines of the
// largest arrangement, its ratio in fields 1025 and 1026 when it is too weak; or a
// lookup that the database refused, left to the caller to tell); 2 data missing from
// the database.
struct TensionDesign {
  int layout = 1;
  int d = 0;
  int err = 0;
  bool refused = false;  // err 1 as the database refused a lookup (its line written, nothing else)
};
// What the walk is asked: the steel class and the section key of the database, the
// concrete grade number, the start index, b and h (mm), the tension nt (N), the moments
// mx and my (N·mm), and whether the design is seismic (the forces then γRE = 0.85 times
// those that act, as the static problem takes them).
struct TensionRequest {
  int kss = 0;
  int key = 0;
  float grade = 0.0f;
  int start = 1;
  float b = 0.0f;
  float h = 0.0f;
  float nt = 0.0f;
  float mx = 0.0f;
  float my = 0.0f;
  bool seismic = false;
};
TensionDesign BPJRT02(const RecordStore& bank, const CapacityLookup& database, const TensionRequest& r);

// The capacity database lacks the data of arrangement `index` (layout 1 or 2) that a
// design must try: the database's line in the book too, "错误信息 ! 双偏压数据库暂无数据 !"
// in field 1025 and blanks in 1026 and 1028.
void biaxial_no_data_result(int key, int kss, int layout, int index);

// The capacity database refused a lookup: its tables of the steel grade do not hold the
// section (or the concrete grade lies outside C25-C50). The reason in the brief report,
// the book and field 1025, blanks in 1026 and 1028.
void biaxial_refused_result(int key, int steel, int grade);

void register_biaxial_columns(Registry& r);

}  // namespace zoq

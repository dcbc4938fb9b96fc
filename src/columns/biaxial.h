#pragma once
// Module 212, rectangular columns under an axial force and moments about both axes: the
// section must be a standard one of the column bar-layout table, and the design picks
// the smallest of its stored bar arrangements whose capacity along the direction of
// the design moment covers it (compression), checked by GB 50010 6.2.21 with every bar
// (columns/rectangle_capacity.h), or the first whose eccentric-tension resistance
// reaches the tension.
#include <span>

#include "columns/biaxial_search.h"
#include "columns/rectangle_capacity.h"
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

// The tension design (BPJRT02): walks the stored arrangements from the start index upward
// to the first whose resistance 1 / (1/Nu0 + e0/Mu) of GB 50010 6.2.25 reaches nt (N), Mu
// the section's own with every bar in the plane of the moment (mx and my in N·mm). The
// index of the answer in the ladder, err 0; err 1 when none can be given (the lines of
// the largest arrangement, its ratio in fields 1025 and 1026).
struct TensionDesign {
  int taken = -1;
  int err = 0;
  float least_face = 0.0f;  // the least area of a face that the walk held to, mm²
};
// What the walk is asked: the section key, the start index, b and h (mm), the tension nt
// (N), the moments mx and my (N·mm), whether the design is seismic (the forces then γRE =
// 0.85 times those that act, as the static problem takes them), the section with its
// strengths, the stored arrangements as the design names them (index i − 1 for the
// arrangement index i) and the top index of the first arrangement.
struct TensionRequest {
  int key = 0;
  int start = 1;
  float b = 0.0f;
  float h = 0.0f;
  float nt = 0.0f;
  float mx = 0.0f;
  float my = 0.0f;
  bool seismic = false;
  RectangleSection section;
  std::span<const RectangleBars> ladder;
  std::span<const int> layout;  // 1 or 2 of each entry of the ladder
  int m1 = 0;
  int top = 0;  // the stored arrangements of the section
  int grade = 0;  // concrete grade number, for ft of Table 8.5.1
  // The least area of each face in tension (Table 8.5.1: max(0.20 %, 45 ft/fy) of b h,
  // mm²); the walk passes over an arrangement with a face below it.
  float least_face = 0.0f;
  // The least area of all the bars (mm², a least ratio of the section); 0 none.
  float least_area = 0.0f;
};
TensionDesign BPJRT02(const RecordStore& bank, const TensionRequest& r);

// The arrangements of the request from index `from` of its ladder up, by 6.2.25, with their
// lines: the index of the first that carries nt with each face at least least_face and all
// the bars at least least_area, −1
// when none does.
int tension_arrangements(const TensionRequest& r, std::size_t from);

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

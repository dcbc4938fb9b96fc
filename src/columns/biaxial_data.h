#pragma once
// The biaxial capacity database: for a standard rectangular section, one of its standard
// bar arrangements, a concrete grade between C25 and C50, a steel class and the axial
// ratio n = N / (fc b h), the uniaxial flexural capacities Mx0, My0 (kN·m) and the
// exponent β of the load contour (Mx / Mx0)^β + (My / My0)^β = 1.
//
// GETMXYR is the entry: it checks the grade, asks the capacity function and the
// exponent lookup of the steel class and checks the exponent. The tables are in
// columns/biaxial_tables.h. Every lookup writes its failure lines to the brief report.
#include <span>

#include "columns/biaxial_tables.h"

namespace zoq {

// The error flag of GETMXYR: 1 the lookup is refused (a grade outside C25-C50, a steel
// class above 4, a section or an arrangement that the class does not hold, an exponent
// below 1.0); 2 the database holds the section but not yet the data of the arrangement.
inline constexpr int kBiaxialRefused = 1;
inline constexpr int kBiaxialNoData = 2;

// What a lookup asks: d the bar diameter (mm, first arrangement only), layout 1 or 2,
// kss the steel class, key = b*1000 + h/10, nid the arrangement index (1 ... M first
// arrangement, M + 1 second), c the concrete grade (25.0 for C25), n the axial ratio.
struct CapacityQuery {
  int d = 0;
  int layout = 1;
  int kss = 0;
  int key = 0;
  int nid = 0;
  float c = 0.0f;
  float n = 0.0f;
};

// What it answers: the error flag, the exponent rmi and the capacities mx0, my0 (kN·m).
struct CapacityAnswer {
  int err = 0;
  float rmi = 0.0f;
  float mx0 = 0.0f;
  float my0 = 0.0f;
};

// Trace on when 1 or more (steel class 4 only). On success rmi, mx0 and my0 are set and
// err is not touched; on a failure err is set (1 or 2, above) and the three results are
// left as they were, except for an exponent below 1.0, which is returned with err 1.
void GETMXYR(const CapacityQuery& q, int trace, CapacityAnswer& a);

// What a lookup of one steel class found. `no_data`: a section that the class holds
// without the data asked for (GETMXYR writes the line); `no_data_told`: the same, the
// lookup has written its own line; `refused`: the lookup has written its refusal line.
enum class Found { yes, no_data, no_data_told, refused };

struct Capacity {
  Found found = Found::yes;
  float mx0 = 0.0f;
  float my0 = 0.0f;
};

struct Exponent {
  Found found = Found::yes;
  float rmi = 0.0f;
};

// The capacity functions: steel classes 1-2, 3 and 4 (trace lines when trace is 1 or
// more).
Capacity GTSRMXY(int key, int layout, int d, float c, float n);
Capacity GTS3RMXY(int key, int layout, int d, float c, float n);
Capacity GTS5RMXY(int key, int layout, int d, int trace, float c, float n);

// The exponent lookups: steel classes 1-2, 3 and 4.
Exponent GETMI2(int key, float c, float n, int nid);
Exponent GETMI3(int key, float c, float n, int nid);
Exponent GETMI5(int key, float c, float n, int nid);

// The exponents of arrangement nid of a section's table at n, C25 and C50 rows, linear
// between the levels 0.0, 0.1, ..., 1.0; above 1.0 the level-1.0 value, above 1.2 the
// value 1.2. The caller has checked that both rows hold data.
void GETMI(int nid, float n, std::span<const ExponentRow> table, float& rmi25, float& rmi50);

// The exponent of one row of a second arrangement at n: 1.0 below n = 0.0001, the
// level-1.0 value above 1.0, a level's value within 0.01 of it, linear between.
float CALRMI(float n, const ExponentRow& row);

}  // namespace zoq

#include "columns/biaxial_data.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "modules/toolkit.h"
#include "text/fortran.h"

namespace zoq {
namespace {

// The levels of the axial ratio at which the exponents are tabulated.
constexpr float kLevels[11] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

// ------------------------------------------------------------------ the tables in use

const BiaxialTables* g_override[3] = {nullptr, nullptr, nullptr};

int slot(int steel_class) { return steel_class <= 2 ? 0 : (steel_class == 3 ? 1 : 2); }

bool listed(std::span<const int> keys, int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

template <class Entry>
const Entry* find_entry(std::span<const Entry> entries, int key) {
  auto it = std::find_if(entries.begin(), entries.end(), [key](const Entry& e) { return e.key == key; });
  return it == entries.end() ? nullptr : &*it;
}

// ------------------------------------------------------------------ capacities

// Classes 1-3 write their fits a2 n² + a1 n + a0, class 4 a0 + a1 n + a2 n².
float fit(const Quadratic& q, float n) { return q.a2 * (n * n) + q.a1 * n + q.a0; }
float fit5(const Quadratic& q, float n) { return q.a0 + q.a1 * n + q.a2 * (n * n); }
using Fit = float (*)(const Quadratic&, float);

float blend(float v25, float v50, float t) { return v25 + t * (v50 - v25); }

// Which anchor grade a grade C takes, or the share t = (C − 25) / 25 between them.
struct GradeShare {
  enum { c25, c50, between } at;
  float t;
};

GradeShare share(float c, bool snap, bool inclusive) {
  const float t = (c - 25.0f) / 25.0f;
  if (snap) {
    const float d25 = std::fabs(c - 25.0f);
    const float d50 = std::fabs(c - 50.0f);
    if (inclusive ? d25 <= 1.0f : d25 < 1.0f) return {GradeShare::c25, t};
    if (inclusive ? d50 <= 1.0f : d50 < 1.0f) return {GradeShare::c50, t};
  }
  return {GradeShare::between, t};
}

float at_grade(const GradeShare& g, float v25, float v50) {
  if (g.at == GradeShare::c25) return v25;
  if (g.at == GradeShare::c50) return v50;
  return blend(v25, v50, g.t);
}

// Mx0 = XA + d·XB and My0 = YA + d·YB, each part brought to the grade.
Capacity layout1_capacity(const Layout1Entry& e, int d, const GradeShare& g, float n, Fit q = fit) {
  const float xa = at_grade(g, q(e.xa2, n), q(e.xa5, n));
  const float xb = at_grade(g, q(e.xb2, n), q(e.xb5, n));
  const float ya = at_grade(g, q(e.ya2, n), q(e.ya5, n));
  const float yb = at_grade(g, q(e.yb2, n), q(e.yb5, n));
  const float dd = static_cast<float>(d);
  return {Found::yes, xa + dd * xb, ya + dd * yb};
}

// The second arrangement gives the capacities themselves; a grade within 1 of an anchor
// grade takes that grade's fit.
Capacity layout2_capacity(const Layout2Entry& e, float c, float n, Fit q = fit) {
  const GradeShare g = share(c, true, true);
  return {Found::yes, at_grade(g, q(e.rmx2, n), q(e.rmx5, n)), at_grade(g, q(e.rmy2, n), q(e.rmy5, n))};
}

// The lookup of classes 1-2 and 3; `refusal` writes the line of a key that the layout
// does not hold.
template <class Refusal>
Capacity capacity(int steel_class, int key, int layout, int d, float c, float n, Refusal refusal) {
  const BiaxialKeys& keys = biaxial_keys(steel_class);
  const BiaxialTables& tables = biaxial_tables(steel_class);
  if (layout == 1) {
    if (!listed(keys.layout1, key) || listed(keys.refused, key)) {
      refusal(1);
      return {Found::refused};
    }
    const Layout1Entry* e = find_entry(tables.layout1, key);
    if (e == nullptr || e->no_c25) return {Found::no_data};
    // Classes 1-2 always interpolate; class 3 takes an anchor grade within 1 of it.
    return layout1_capacity(*e, d, share(c, steel_class == 3, false), n);
  }
  if (layout == 2) {
    if (!listed(keys.layout2, key) && !listed(keys.layout2_awaited, key)) {
      refusal(2);
      return {Found::refused};
    }
    const Layout2Entry* e = find_entry(tables.layout2, key);
    if (e == nullptr) return {Found::no_data};
    return layout2_capacity(*e, c, n);
  }
  return {Found::refused};
}

// ------------------------------------------------------------------ exponents

// The line of an arrangement index beyond a section's arrangements. Its first part
// differs between the sections as the tables were written; a section without exponent
// rows of a second arrangement takes the form of most sections.
void over_index_line(int steel_class, int key, int nid) {
  auto among = [key](std::initializer_list<int> keys) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
  // The key named first: GCC 12's optimiser takes " " + a temporary for a copy of any
  // length and warns of an overflow.
  const std::string k = std::to_string(key);
  std::string lead = " " + k + ", NId=";
  if (steel_class <= 2) {
    if (among({300040, 300050, 300060, 350035, 350045})) {
      lead = " NID=";
    } else if (among({350050, 350055})) {
      lead = " " + k + " NID=";
    } else if (among({350075, 350080, 400040})) {
      lead = " " + k + ", NID=";
    }
  } else if (among({300040, 300050, 300060, 350035, 350045, 350050, 350055, 350075, 350080})) {
    lead = steel_class == 3 ? " " + k + ", NID=" : " NID=";
  }
  brief_report() << lead << I(3, nid) << " 大于程序允许值 !" << endl;
}

// RMI25 and RMI50 of arrangement nid of a section: from the table, from the rows of the
// second arrangement (nid = M + 1), or a failure.
struct AnchorExponents {
  Found found = Found::yes;
  float rmi25 = 0.0f;
  float rmi50 = 0.0f;
};

// The exponents of arrangement nid from a section's table: from its rows (nid ≤ M),
// from the rows of its second arrangement (nid = M + 1, where the section has one), or
// a failure.
AnchorExponents read_table(int steel_class, const ExponentTable& t, float n, int nid) {
  const BiaxialKeys& keys = biaxial_keys(steel_class);
  const bool second = listed(keys.layout2_rows, t.key) || listed(keys.layout2_rows_awaited, t.key);
  AnchorExponents a;
  if (nid >= 1 && nid <= t.m) {
    const size_t row = 2 * static_cast<size_t>(nid - 1);
    if (row + 1 >= t.rows.size() || !has_data(t.rows[row]) || !has_data(t.rows[row + 1])) return {Found::no_data};
    GETMI(nid, n, t.rows, a.rmi25, a.rmi50);
    return a;
  }
  if (nid == t.m + 1 && second) {
    if (t.layout2 == nullptr || !has_data(t.layout2[0]) || !has_data(t.layout2[1])) return {Found::no_data};
    a.rmi25 = CALRMI(n, t.layout2[0]);
    a.rmi50 = CALRMI(n, t.layout2[1]);
    return a;
  }
  // Mended: an index beyond the table (or below it) is refused with its line; it was
  // read from outside the section's table.
  over_index_line(steel_class, t.key, nid);
  return {Found::refused};
}

AnchorExponents anchor_exponents(int steel_class, int key, float n, int nid) {
  const BiaxialKeys& keys = biaxial_keys(steel_class);
  if (steel_class <= 2 && listed(keys.refused, key)) {
    brief_report() << " 截面 KSSCH=" << I(10, key) << " RAVO不能配II级纵筋!" << endl;
    return {Found::refused};
  }
  if (!listed(keys.exponents, key) && !listed(keys.exponents_awaited, key)) {
    brief_report() << " 截面 KSSCH=" << I(10, key) << " RAVO还不能配筋 mi!" << endl;
    return {Found::refused};
  }
  const ExponentTable* t = find_entry(biaxial_tables(steel_class).exponents, key);
  if (t == nullptr) return {Found::no_data};
  return read_table(steel_class, *t, n, nid);
}

// ------------------------------------------------------------------ the no-data line

void no_data_line(int key, int kss, int layout, int nid) {
  brief_report() << " 截面 KSSCH=" << I(10, key) << " 钢筋类别" << I(2, kss) << " 摆法" << I(1, layout) << " 序号" << I(3, nid)
                 << " 双偏压数据库暂无数据!" << endl;
}

}  // namespace

// ------------------------------------------------------------------ tables in use

const BiaxialTables& biaxial_tables(int steel_class) {
  const int s = slot(steel_class);
  if (g_override[s] != nullptr) return *g_override[s];
  if (s == 0) return biaxial_tables_c12();
  if (s == 1) return biaxial_tables_c3();
  return biaxial_tables_c4();
}

BiaxialTablesOverride::BiaxialTablesOverride(int steel_class, const BiaxialTables& tables)
    : slot_(slot(steel_class)), previous_(g_override[slot_]) {
  g_override[slot_] = &tables;
}

BiaxialTablesOverride::~BiaxialTablesOverride() { g_override[slot_] = previous_; }

// ------------------------------------------------------------------ capacity functions

Capacity GTSRMXY(int key, int layout, int d, float c, float n) {
  return capacity(2, key, layout, d, c, n, [key](int lay) {
    if (lay == 1) {
      brief_report() << " 截面 KSSCH=" << I(10, key) << " RAVO还不能配II级筋!" << endl;
    } else {
      brief_report() << " KSSCH错,在 SUBROUTINE GTSRMXY, kssch=" << I(10, key) << endl;
    }
  });
}

// Mended: a key without an entry raises the error flag (the caller went on with the
// values of an earlier lookup).
Capacity GTS3RMXY(int key, int layout, int d, float c, float n) {
  return capacity(3, key, layout, d, c, n, [key](int lay) {
    if (lay == 1) {
      brief_report() << " 截面 KSSCH=" << I(10, key) << " RAVO还不能配400级筋!" << endl;
    } else {
      brief_report() << " KSSCH错,在 SUBROUTINE GTS3RMXY, kssch=" << I(10, key) << endl;
    }
  });
}

// Mended: a section or grade without fits in the tables answers "no data" instead of the
// values of an earlier lookup (the printed tables lacked 250030 below C50 and the second
// arrangement of 400140; both are generated now); a grade of exactly 26 takes its share
// of the C50 fit (it matched no case and returned the previous call's values).
Capacity GTS5RMXY(int key, int layout, int d, int trace, float c, float n) {
  const BiaxialKeys& keys = biaxial_keys(4);
  const BiaxialTables& tables = biaxial_tables(4);
  if (layout == 1) {
    if (!listed(keys.layout1, key)) {
      brief_report() << " 截面 KSSCH=" << I(10, key) << " QEVM还不能配筋!" << endl;
      return {Found::refused};
    }
    const Layout1Entry* e = find_entry(tables.layout1, key);
    const GradeShare g = share(c, true, false);
    if (e == nullptr || (e->no_c25 && g.at != GradeShare::c50)) return {Found::no_data};
    const Capacity cap = layout1_capacity(*e, d, g, n, fit5);
    if (trace >= 1) {
      brief_report() << " KSSCH=" << I(9, key) << " KBF=1,XM0,YM9=" << F(20, 3, cap.mx0) << F(20, 3, cap.my0) << endl;
    }
    return cap;
  }
  if (layout == 2) {
    const bool held = listed(keys.layout2, key) || listed(keys.layout2_awaited, key);
    const Layout2Entry* e = held ? find_entry(tables.layout2, key) : nullptr;
    if (e == nullptr) {
      if (listed(keys.layout2, key)) return {Found::no_data};
      brief_report() << " KSSCH错,在 SUBROUTINE GTS5RMXY, kssch=" << I(10, key) << endl;
      return {held ? Found::no_data_told : Found::refused};
    }
    const Capacity cap = layout2_capacity(*e, c, n, fit5);
    if (trace >= 1) {
      brief_report() << " KSSCH=" << I(9, key) << " KBF=2,XM0,YM9=" << F(20, 3, cap.mx0) << F(20, 3, cap.my0) << endl;
      brief_report() << " RMX2,RMY2=" << E(20, 3, fit5(e->rmx2, n)) << E(20, 3, fit5(e->rmy2, n)) << endl;
      brief_report() << " RMX5,RMY5=" << E(20, 3, fit5(e->rmx5, n)) << E(20, 3, fit5(e->rmy5, n)) << endl;
    }
    return cap;
  }
  // Another layout: nothing is looked up and nothing written.
  return {Found::refused};
}

// ------------------------------------------------------------------ exponent lookups

Exponent GETMI2(int key, float c, float n, int nid) {
  const AnchorExponents a = anchor_exponents(2, key, n, nid);
  if (a.found != Found::yes) return {a.found};
  const float t = (c - 25.0f) / 25.0f;
  const float rmi = blend(a.rmi25, a.rmi50, t);
  if (rmi < 1.0f) {
    brief_report() << " KSSCH," << I(10, key) << " NID=" << I(2, nid) << " CC,CD,RMI25,RMI50,GETMI2=" << F(7, 2, c)
                   << F(7, 2, t) << F(7, 2, a.rmi25) << F(7, 2, a.rmi50) << F(7, 2, rmi) << endl;
  }
  return {Found::yes, rmi};
}

Exponent GETMI3(int key, float c, float n, int nid) {
  const AnchorExponents a = anchor_exponents(3, key, n, nid);
  if (a.found != Found::yes) return {a.found};
  return {Found::yes, at_grade(share(c, true, false), a.rmi25, a.rmi50)};
}

// Mended: RMI25 and RMI50 are the call's own (no exponent comes from an earlier call);
// a section without a table (400085) or without the rows asked for answers "no data".
Exponent GETMI5(int key, float c, float n, int nid) {
  const BiaxialKeys& keys = biaxial_keys(4);
  const bool held = listed(keys.exponents, key) || listed(keys.exponents_awaited, key);
  const ExponentTable* t = held ? find_entry(biaxial_tables(4).exponents, key) : nullptr;
  if (t == nullptr) {
    if (listed(keys.exponents, key)) return {Found::no_data};
    brief_report() << " 截面 KSSCH=" << I(10, key) << " 还不能配HRB500筋 mi!" << endl;
    return {held ? Found::no_data_told : Found::refused};
  }
  const AnchorExponents a = read_table(4, *t, n, nid);
  if (a.found != Found::yes) return {a.found};
  float rmi = 1.1f;
  if (std::fabs(c - 25.0f) < 1.0f) {
    rmi = a.rmi25;
  } else if (std::fabs(c - 50.0f) < 1.0f) {
    rmi = a.rmi50;
  } else if (c > 26.0f && c < 49.1f) {
    rmi = a.rmi25 + (c - 25.0f) / 25.0f * (a.rmi50 - a.rmi25);
  }
  return {Found::yes, rmi};
}

void GETMI(int nid, float n, std::span<const ExponentRow> table, float& rmi25, float& rmi50) {
  rmi25 = 1.2f;
  rmi50 = 1.2f;
  const ExponentRow& r25 = table[2 * static_cast<size_t>(nid - 1)];
  const ExponentRow& r50 = table[2 * static_cast<size_t>(nid - 1) + 1];
  auto read = [n](const ExponentRow& row) {
    if (n <= 0.1f) {
      const float f = n / 0.1f;
      return f * row[1] + (1.0f - f) * row[0];
    }
    for (int k = 1; k <= 9; ++k) {
      if (n > kLevels[k] && n <= kLevels[k + 1]) {
        const float f = (n - kLevels[k]) / 0.1f;
        return f * row[static_cast<size_t>(k + 1)] + (1.0f - f) * row[static_cast<size_t>(k)];
      }
    }
    return row[10];
  };
  if (n > 1.2f) return;
  rmi25 = read(r25);
  rmi50 = read(r50);
}

float CALRMI(float n, const ExponentRow& row) {
  if (n < 0.0001f) return 1.0f;
  if (n > 1.0f) return row[10];
  for (size_t k = 0; k < 11; ++k) {
    if (std::fabs(n - kLevels[k]) < 0.01f) return row[k];
  }
  for (size_t k = 0; k < 10; ++k) {
    if (n > kLevels[k] && n < kLevels[k + 1]) return row[k] + (row[k + 1] - row[k]) * (n - kLevels[k]) / 0.1f;
  }
  return row[10];
}

// ------------------------------------------------------------------ the entry

void GETMXYR(const CapacityQuery& q, int trace, CapacityAnswer& a) {
  const int d = q.d, layout = q.layout, kss = q.kss, key = q.key, nid = q.nid;
  const float c = q.c, n = q.n;
  int& err = a.err;
  float& rmi = a.rmi;
  float& mx0 = a.mx0;
  float& my0 = a.my0;
  if (!(c > 24.0f && c < 51.0f)) {
    brief_report() << " !! 错误: 混凝土不在 C25 至 C50 之间 !!" << endl;
    err = kBiaxialRefused;
    return;
  }
  if (kss > 4) {
    err = kBiaxialRefused;
    brief_report() << " CC=" << F(5, 1, c) << " KSS=" << I(9, kss) << " 非法 in GETMXYR !" << endl;
    return;
  }
  Capacity cap;
  Exponent exp;
  // The exponent lookup runs after the capacity function whatever it found.
  if (kss <= 2) {
    cap = GTSRMXY(key, layout, d, c, n);
    exp = GETMI2(key, c, n, nid);
  } else if (kss == 3) {
    cap = GTS3RMXY(key, layout, d, c, n);
    exp = GETMI3(key, c, n, nid);
  } else {
    cap = GTS5RMXY(key, layout, d, trace, c, n);
    exp = GETMI5(key, c, n, nid);
  }
  // Mended: after a failure line nothing is returned (the callers went on with the
  // values of an earlier lookup); data not yet in the tables are told as such.
  if (cap.found == Found::refused || exp.found == Found::refused) {
    err = kBiaxialRefused;
    return;
  }
  if (cap.found != Found::yes || exp.found != Found::yes) {
    if (cap.found == Found::no_data || exp.found == Found::no_data) no_data_line(key, kss, layout, nid);
    err = kBiaxialNoData;
    return;
  }
  mx0 = cap.mx0;
  my0 = cap.my0;
  rmi = exp.rmi;
  if (rmi < 1.0f) {
    brief_report() << " RMI.LT.1.0 in GETMXYR !" << endl;
    err = kBiaxialRefused;
  }
}

}  // namespace zoq

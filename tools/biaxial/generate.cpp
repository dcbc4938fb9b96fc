// The generator of the biaxial capacity database (run by hand, not by the build):
//
//   biaxial_generate <repository> [threads]
//
// For each steel class (1-2: fy 300, 3: fy 360, 4: fy 435 in tension and compression) it
// computes on the fiber engine the uniaxial capacities of every listed section and the
// load-contour exponents of every arrangement, fits them in the database's form, lays the
// rows that were given (tools/biaxial/printed_c*.cpp, copies of the hand-entered tables)
// over them unchanged, and writes src/columns/data/biaxial_data_c12.cpp, _c3.cpp, _c4.cpp,
// tools/biaxial/samples.txt (its own values at every given row) and the figures of
// tools/biaxial/REPORT.md.
//
// The choices of the fits are those of columns/biaxial_fit.h.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "columns/biaxial_fit.h"
#include "columns/biaxial_tables.h"
#include "kernel/barlayout.h"

namespace zoq::printed::c12 {
const BiaxialTables& printed_tables_c12();
}
namespace zoq::printed::c3 {
const BiaxialTables& printed_tables_c3();
}
namespace zoq::printed::c4 {
const BiaxialTables& printed_tables_c4();
}

using namespace zoq;

namespace {

const int kDiameters[11] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
const float kFc[2] = {11.9f, 23.1f};  // C25, C50

double at(const Quadratic& q, double n) { return q.a0 + q.a1 * n + q.a2 * n * n; }

struct Wanted {
  bool layout1 = false, layout2 = false, exponents = false, layout2_rows = false;
};

struct Generated {
  Layout1Fit l1;                   // entry key 0: none
  Layout2Fit l2;
  std::vector<ExponentRow> rows;   // 2·M
  std::vector<ExponentRow> l2rows; // 0 or 2
};

Generated generate(const BiaxialSection& c, float fy, const Wanted& w) {
  Generated g;
  if (w.layout1) g.l1 = biaxial_layout1_fit(c, fy);
  if (w.layout2) g.l2 = biaxial_layout2_fit(c, fy);
  if (w.exponents) {
    for (int i = 1; i <= c.m1; ++i) {
      for (float fc : kFc) g.rows.push_back(biaxial_exponent_row(c, i, fc, fy));
    }
  }
  if (w.layout2_rows && c.n2 > 0) {
    for (float fc : kFc) g.l2rows.push_back(biaxial_exponent_row(c, c.m1 + 1, fc, fy));
  }
  return g;
}

// ------------------------------------------------------------------ writing

std::string num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", double(v));
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s += "0";
  if (s == "-0.0") s = "0.0";
  return s + "f";
}
std::string q(const Quadratic& x) {
  // Appended piece by piece: a literal added to a temporary draws GCC 12's
  // -Wstringop-overflow in a Release build.
  std::string s = "{";
  s += num(x.a0);
  s += ", ";
  s += num(x.a1);
  s += ", ";
  s += num(x.a2);
  s += "}";
  return s;
}
std::string row(const ExponentRow& r) {
  std::string s = "{";
  for (size_t k = 0; k < 11; ++k) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1ff", double(r[k]));
    s += (k ? ", " : "") + std::string(buf);
  }
  return s + "}";
}

struct ClassJob {
  int steel;         // 1 (classes 1-2), 3, 4
  const char* file;  // data file suffix
  float fy;
  const BiaxialTables& printed;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "biaxial_generate <repository> [threads]\n");
    return 1;
  }
  const std::string repo = argv[1];
  const unsigned threads = argc > 2 ? unsigned(std::atoi(argv[2])) : std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::int32_t> tab(kBarLayoutWords);
  PUTPJBSE(tab);
  std::map<int, BiaxialSection> sections;
  for (int r = 0; r < kBarLayoutRows; ++r) sections[tab[size_t(5 * r)]] = biaxial_section(tab[size_t(5 * r)]);
  const ClassJob jobs[] = {{1, "c12", 300, printed::c12::printed_tables_c12()},
                           {3, "c3", 360, printed::c3::printed_tables_c3()},
                           {4, "c4", 435, printed::c4::printed_tables_c4()}};
  const auto t0 = std::chrono::steady_clock::now();
  FILE* samples = std::fopen((repo + "/tools/biaxial/samples.txt").c_str(), "w");
  FILE* report = std::fopen((repo + "/tools/biaxial/figures.txt").c_str(), "w");
  for (const ClassJob& job : jobs) {
    const BiaxialKeys& keys = biaxial_keys(job.steel);
    auto listed = [](std::span<const int> a, std::span<const int> b, int key) {
      return std::find(a.begin(), a.end(), key) != a.end() || std::find(b.begin(), b.end(), key) != b.end();
    };
    std::vector<int> all;
    for (auto& [key, c] : sections) {
      Wanted w{listed(keys.layout1, {}, key), listed(keys.layout2, keys.layout2_awaited, key),
               listed(keys.exponents, keys.exponents_awaited, key),
               listed(keys.layout2_rows, keys.layout2_rows_awaited, key)};
      if (w.layout1 || w.layout2 || w.exponents || w.layout2_rows) all.push_back(key);
    }
    std::map<int, Generated> done;
    std::mutex lock;
    std::atomic<size_t> next{0};
    auto worker = [&] {
      for (;;) {
        const size_t i = next++;
        if (i >= all.size()) return;
        const int key = all[i];
        Wanted w{listed(keys.layout1, {}, key), listed(keys.layout2, keys.layout2_awaited, key),
                 listed(keys.exponents, keys.exponents_awaited, key),
                 listed(keys.layout2_rows, keys.layout2_rows_awaited, key)};
        Generated g = generate(sections[key], job.fy, w);
        std::lock_guard<std::mutex> hold(lock);
        done[key] = std::move(g);
      }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();

    // The rows that were given, laid over the generated ones.
    auto given1 = [&](int key) -> const Layout1Entry* {
      for (const Layout1Entry& e : job.printed.layout1) if (e.key == key) return &e;
      return nullptr;
    };
    auto given2 = [&](int key) -> const Layout2Entry* {
      for (const Layout2Entry& e : job.printed.layout2) if (e.key == key) return &e;
      return nullptr;
    };
    auto given_table = [&](int key) -> const ExponentTable* {
      for (const ExponentTable& e : job.printed.exponents) if (e.key == key) return &e;
      return nullptr;
    };

    std::string out;
    out += "// The biaxial capacity database, steel class " + std::string(job.steel == 1 ? "1-2" : std::to_string(job.steel)) +
           " (fy " + std::to_string(int(job.fy)) + " N/mm²).\n";
    out += "// Generated by tools/biaxial (biaxial_generate) on the fiber engine; the rows that were\n"
           "// given stand in it unchanged. Do not edit by hand: change the generator and run it again.\n";
    out += "#include \"columns/biaxial_tables.h\"\n\nnamespace zoq {\nnamespace {\n\nconstexpr Layout1Entry kLayout1[] = {\n";
    double worst1 = 0, worst2 = 0;
    int worst1_key = 0, worst2_key = 0;
    for (int key : all) {
      const Generated& g = done[key];
      if (g.l1.entry.key == 0) continue;
      Layout1Entry e = g.l1.entry;
      if (const Layout1Entry* p = given1(key)) {
        // 250 x 300 of class 4 was given at C50 only: its C25 fits are generated.
        Layout1Entry kept = *p;
        if (p->no_c25) {
          kept.xa2 = e.xa2, kept.xb2 = e.xb2, kept.ya2 = e.ya2, kept.yb2 = e.yb2;
          kept.no_c25 = false;
        }
        e = kept;
      } else if (g.l1.residual > worst1) {
        worst1 = g.l1.residual;
        worst1_key = key;
      }
      // Grid points where the committed entry gives no capacity.
      for (int grade = 0; grade < 2; ++grade) {
        for (int i = 0; i < sections[key].m1; ++i) {
          for (int k = 0; k <= 10; ++k) {
            const double n = 0.1 * k, d = kDiameters[i];
            const double x = grade == 0 ? at(e.xa2, n) + d * at(e.xb2, n) : at(e.xa5, n) + d * at(e.xb5, n);
            const double y = grade == 0 ? at(e.ya2, n) + d * at(e.yb2, n) : at(e.ya5, n) + d * at(e.yb5, n);
            if (x <= 0 || y <= 0) {
              std::fprintf(report, "class %s %d layout 1 C%d d%d n%.1f: Mx0 %.1f My0 %.1f (not above 0)\n", job.file + 1,
                           key, grade ? 50 : 25, int(d), n, x, y);
            }
          }
        }
      }
      out += "    {.key = " + std::to_string(key) + ", .xa2 = " + q(e.xa2) + ", .xb2 = " + q(e.xb2) + ", .xa5 = " + q(e.xa5) +
             ", .xb5 = " + q(e.xb5) + ",\n     .ya2 = " + q(e.ya2) + ", .yb2 = " + q(e.yb2) + ", .ya5 = " + q(e.ya5) +
             ", .yb5 = " + q(e.yb5) + "},\n";
    }
    out += "};\n\nconstexpr Layout2Entry kLayout2[] = {\n";
    for (int key : all) {
      const Generated& g = done[key];
      if (g.l2.entry.key == 0) continue;
      Layout2Entry e = g.l2.entry;
      if (const Layout2Entry* p = given2(key)) {
        e = *p;
      } else if (g.l2.residual > worst2) {
        worst2 = g.l2.residual;
        worst2_key = key;
      }
      for (int k = 0; k <= 10; ++k) {
        const double n = 0.1 * k;
        for (const Quadratic* m : {&e.rmx2, &e.rmy2, &e.rmx5, &e.rmy5}) {
          if (at(*m, n) <= 0) std::fprintf(report, "class %s %d layout 2 n%.1f: %.1f (not above 0)\n", job.file + 1, key, n, at(*m, n));
        }
      }
      out += "    {.key = " + std::to_string(key) + ", .rmx2 = " + q(e.rmx2) + ", .rmy2 = " + q(e.rmy2) + ",\n     .rmx5 = " +
             q(e.rmx5) + ", .rmy5 = " + q(e.rmy5) + "},\n";
    }
    out += "};\n\n";
    std::string tables = "constexpr ExponentTable kExponents[] = {\n";
    int equal = 0, off1 = 0, off2 = 0, beyond = 0;
    for (int key : all) {
      const Generated& g = done[key];
      if (g.rows.empty() && g.l2rows.empty()) continue;
      const ExponentTable* p = given_table(key);
      std::vector<ExponentRow> rows = g.rows;
      std::vector<ExponentRow> l2 = g.l2rows;
      auto compare = [&](const ExponentRow& given, const ExponentRow& mine, const char* what, int nid, int grade) {
        bool ones = true;
        for (float v : given) ones = ones && v == 1.0f;
        std::fprintf(samples, "c%s %d %s %d C%d given", job.file + 1, key, what, nid, grade ? 50 : 25);
        for (float v : given) std::fprintf(samples, " %.1f", double(v));
        std::fprintf(samples, " generated");
        for (float v : mine) std::fprintf(samples, " %.1f", double(v));
        std::fprintf(samples, "%s\n", ones ? " (all 1.0)" : "");
        if (ones) return;
        for (size_t k = 0; k < 11; ++k) {
          const int gap = int(std::lround(std::fabs(given[k] - mine[k]) * 10));
          (gap == 0 ? equal : gap == 1 ? off1 : gap == 2 ? off2 : beyond)++;
        }
      };
      if (p != nullptr) {
        for (size_t r = 0; r < rows.size() && r < p->rows.size(); ++r) {
          if (has_data(p->rows[r])) {
            compare(p->rows[r], rows[r], "NID", int(r / 2 + 1), int(r % 2));
            rows[r] = p->rows[r];
          }
        }
        if (p->layout2 != nullptr) {
          for (size_t r = 0; r < 2 && r < l2.size(); ++r) {
            if (has_data(p->layout2[r])) {
              compare(p->layout2[r], l2[r], "layout2", 0, int(r));
              l2[r] = p->layout2[r];
            }
          }
        }
      }
      const std::string name = "k" + std::to_string(key);
      if (!rows.empty()) {
        out += "constexpr ExponentRow " + name + "[" + std::to_string(rows.size()) + "] = {\n";
        for (const ExponentRow& r : rows) out += "    " + row(r) + ",\n";
        out += "};\n";
      } else {
        out += "constexpr ExponentRow " + name + "[2] = {};\n";
      }
      if (!l2.empty()) {
        out += "constexpr ExponentRow " + name + "Layout2[2] = {\n    " + row(l2[0]) + ",\n    " + row(l2[1]) + ",\n};\n";
      }
      tables += "    {.key = " + std::to_string(key) + ", .m = " + std::to_string(sections[key].m1) + ", .rows = " + name +
                (l2.empty() ? "" : ", .layout2 = " + name + "Layout2") + "},\n";
    }
    out += "\n" + tables + "};\n\nconstexpr BiaxialTables kTables{kLayout1, kLayout2, kExponents};\n\n}  // namespace\n\n";
    out += "const BiaxialTables& biaxial_tables_" + std::string(job.file) + "() { return kTables; }\n\n}  // namespace zoq\n";
    FILE* f = std::fopen((repo + "/src/columns/data/biaxial_data_" + job.file + ".cpp").c_str(), "w");
    std::fputs(out.c_str(), f);
    std::fclose(f);

    // Capacities of the given rows against the engine on the grid.
    for (const Layout1Entry& p : job.printed.layout1) {
      const Generated& g = done[p.key];
      if (g.l1.grid.empty()) continue;
      const double* v = g.l1.grid.data();
      const int m1 = sections[p.key].m1;
      std::vector<double> gaps;
      double top = 0;
      for (int grade = 0; grade < 2; ++grade) {
        for (int dir = 0; dir < 2; ++dir) {
          const Quadratic& A = grade == 0 ? (dir == 0 ? p.xa2 : p.ya2) : (dir == 0 ? p.xa5 : p.ya5);
          const Quadratic& B = grade == 0 ? (dir == 0 ? p.xb2 : p.yb2) : (dir == 0 ? p.xb5 : p.yb5);
          for (int i = 0; i < m1; ++i) {
            for (int k = 0; k <= 10; ++k, ++v) {
              if (grade == 0 && p.no_c25) continue;
              const Quadratic& GA = grade == 0 ? (dir == 0 ? g.l1.entry.xa2 : g.l1.entry.ya2) : (dir == 0 ? g.l1.entry.xa5 : g.l1.entry.ya5);
              const Quadratic& GB = grade == 0 ? (dir == 0 ? g.l1.entry.xb2 : g.l1.entry.yb2) : (dir == 0 ? g.l1.entry.xb5 : g.l1.entry.yb5);
              const double given = at(A, 0.1 * k) + kDiameters[i] * at(B, 0.1 * k);
              const double mine = at(GA, 0.1 * k) + kDiameters[i] * at(GB, 0.1 * k);
              gaps.push_back(std::fabs(given - mine));
              top = std::max(top, given);
              std::fprintf(samples, "c%s %d L1 C%d %c d%d n%.1f given %.1f generated %.1f engine %.1f\n", job.file + 1,
                           p.key, grade ? 50 : 25, dir ? 'y' : 'x', kDiameters[i], 0.1 * k, given, mine, *v);
            }
          }
        }
      }
      std::sort(gaps.begin(), gaps.end());
      std::fprintf(report, "class %s layout 1 %d: max %.1f %%, median %.1f %% of %.1f kN·m\n", job.file + 1, p.key,
                   100 * gaps.back() / top, 100 * gaps[gaps.size() / 2] / top, top);
    }
    for (const Layout2Entry& p : job.printed.layout2) {
      const Generated& g = done[p.key];
      if (g.l2.grid.empty()) continue;
      const double* v = g.l2.grid.data();
      std::vector<double> gaps;
      double top = 0;
      const Quadratic* qs[4] = {&p.rmx2, &p.rmy2, &p.rmx5, &p.rmy5};
      for (int j = 0; j < 4; ++j) {
        for (int k = 0; k <= 10; ++k, ++v) {
          const Quadratic* mine[4] = {&g.l2.entry.rmx2, &g.l2.entry.rmy2, &g.l2.entry.rmx5, &g.l2.entry.rmy5};
          const double given = at(*qs[j], 0.1 * k);
          gaps.push_back(std::fabs(given - at(*mine[j], 0.1 * k)));
          top = std::max(top, given);
          std::fprintf(samples, "c%s %d L2 %s n%.1f given %.1f generated %.1f engine %.1f\n", job.file + 1, p.key,
                       j == 0 ? "RMX2" : j == 1 ? "RMY2" : j == 2 ? "RMX5" : "RMY5", 0.1 * k, given, at(*mine[j], 0.1 * k), *v);
        }
      }
      std::sort(gaps.begin(), gaps.end());
      std::fprintf(report, "class %s layout 2 %d: max %.1f %%, median %.1f %% of %.1f kN·m\n", job.file + 1, p.key,
                   100 * gaps.back() / top, 100 * gaps[gaps.size() / 2] / top, top);
    }
    std::fprintf(report, "class %s exponents against the given rows (all-1.0 rows left out): %d equal, %d off by 0.1, %d by 0.2, %d beyond\n",
                 job.file + 1, equal, off1, off2, beyond);
    std::fprintf(report, "class %s largest fit residual of a generated entry: layout 1 %.1f %% (%d), layout 2 %.1f %% (%d)\n",
                 job.file + 1, 100 * worst1, worst1_key, 100 * worst2, worst2_key);
    std::fflush(report);
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::fprintf(report, "run time %.1f s on %u threads\n", s, threads);
  std::fclose(report);
  std::fclose(samples);
  return 0;
}

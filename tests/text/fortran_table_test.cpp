// The field formatter against the table that gfortran printed with round-compatible
// rounding (oracle/fields.f90 writes fortran_fields.txt; see oracle/README).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "text/fortran.h"

namespace zoq::fortran_table_test {
namespace {

struct TableCase {
  int line = 0;
  std::string descriptor;  // "F5.0", "I4.3", "A20", "A"
  char type = 0;           // R REAL, D DOUBLE PRECISION, K INTEGER(8), T text
  std::string input;       // hex bits, a decimal integer, or hex bytes
  std::string want;
  std::string note;
};

std::vector<TableCase> load_table() {
  std::ifstream in(test::test_dir() / "text" / "fortran_fields.txt", std::ios::binary);
  std::vector<TableCase> cases;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    TableCase c;
    c.line = n;
    std::istringstream head(line);
    std::string type;
    head >> c.descriptor >> type >> c.input;
    size_t open = line.find('"');
    size_t close = line.find('"', open + 1);
    if (type.size() != 1 || open == std::string::npos || close == std::string::npos) {
      ADD_FAILURE() << "fortran_fields.txt line " << n << " cannot be read: " << line;
      continue;
    }
    c.type = type[0];
    c.want = line.substr(open + 1, close - open - 1);
    c.note = close + 2 <= line.size() ? line.substr(close + 2) : "";
    cases.push_back(c);
  }
  return cases;
}

std::string bytes_of_hex(const std::string& hex) {
  std::string s;
  if (hex == "-") return s;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    s.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return s;
}

// The value a REAL or DOUBLE PRECISION case formats: a REAL is widened to double
// without change, as the formatter's callers pass a float.
double value_of(const TableCase& c) {
  if (c.type == 'R') {
    auto bits = static_cast<std::uint32_t>(std::stoul(c.input, nullptr, 16));
    return static_cast<double>(std::bit_cast<float>(bits));
  }
  return std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(c.input, nullptr, 16)));
}

std::string format(const TableCase& c) {
  char kind = c.descriptor[0];
  int w = -1, d = -1;
  if (c.descriptor.size() > 1) {
    size_t dot = c.descriptor.find('.');
    w = std::stoi(c.descriptor.substr(1, dot == std::string::npos ? std::string::npos : dot - 1));
    if (dot != std::string::npos) d = std::stoi(c.descriptor.substr(dot + 1));
  }
  switch (kind) {
    case 'F': return F(w, d, value_of(c)).text;
    case 'E': return E(w, d, value_of(c)).text;
    case 'I': return d < 0 ? I(w, std::stoll(c.input)).text : I(w, d, std::stoll(c.input)).text;
    case 'A': return w < 0 ? A(bytes_of_hex(c.input)).text : A(w, bytes_of_hex(c.input)).text;
  }
  return "unknown descriptor " + c.descriptor;
}

TEST(FortranTable, EveryFieldAsGfortranWritesIt) {
  std::vector<TableCase> cases = load_table();
  ASSERT_GT(cases.size(), 300u) << "fortran_fields.txt is missing or short";
  int kinds[4] = {0, 0, 0, 0};
  for (const TableCase& c : cases) {
    EXPECT_EQ(format(c), c.want) << "line " << c.line << ": " << c.descriptor << " of " << c.note
                                 << (c.type == 'R' ? " (REAL)" : c.type == 'D' ? " (DOUBLE PRECISION)" : "");
    std::string k = "FEIA";
    ++kinds[k.find(c.descriptor[0])];
  }
  // Every kind of field is in the table.
  for (int n : kinds) EXPECT_GT(n, 5);
}

}  // namespace
}  // namespace zoq::fortran_table_test

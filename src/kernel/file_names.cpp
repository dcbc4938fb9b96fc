#include "kernel/file_names.h"

#include <algorithm>

#include "text/gbk.h"

namespace zoq {

void PATHANDNAMEF(int l, std::string_view name, WorkingPath& path) {
  // The slot never reaches past the 100 bytes of the path.
  if (l < 0 || l >= WorkingPath::kLength) return;
  int n = std::min(20, WorkingPath::kLength - l);
  path.put(l + 1, n, fixed(name, n));
}

}  // namespace zoq

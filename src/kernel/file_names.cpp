#include "kernel/file_names.h"

#include <algorithm>

#include "kit/kit.h"
#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

void PATHANDNAMEF(int l, std::string_view name, WorkingPath& path) {
  // The slot never reaches past the 100 bytes of the path.
  if (l < 0 || l >= WorkingPath::kLength) return;
  int n = std::min(20, WorkingPath::kLength - l);
  path.put(l + 1, n, fixed(name, n));
}

}  // namespace zoq

namespace zoq {

bool open_data_file(const WorkingPath& path) {
  if (unit(5).open_write(path.text())) return true;
  WMessageBox(0, 3, 1, "无法打开文件 " + path.text() + " ！", "错误！");
  return false;
}

}  // namespace zoq

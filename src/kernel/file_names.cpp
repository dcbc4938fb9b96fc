#include "kernel/file_names.h"

#include <algorithm>

#include "kit/kit.h"
#include "text/commit.h"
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

namespace {

int& data_file_holds() {
  static int holds = 0;
  return holds;
}

}  // namespace

bool open_data_file(const WorkingPath& path) {
  if (unit(5).open_write(path.text())) {
    if (data_file_holds() > 0) unit(5).hold();
    return true;
  }
  if (data_file_holds() == 0) WMessageBox(0, 3, 1, "无法打开文件 " + path.text() + " ！", "错误！");
  return false;
}

}  // namespace zoq

namespace zoq {

DataFileHold::DataFileHold() { ++data_file_holds(); }

DataFileHold::~DataFileHold() {
  if (--data_file_holds() == 0) {
    unit(5).discard();
    drop_held_files();
  }
}

bool keep_data_file() {
  unit(5).close();
  return keep_held_files();
}

}  // namespace zoq

// The biaxial capacity database, steel class 4 (bars of grade 500, fy 435 N/mm²): no
// fits yet; every section answers "no data".
#include "columns/biaxial_tables.h"

namespace zoq {

const BiaxialTables& biaxial_tables_c4() {
  static constexpr BiaxialTables kTables{};
  return kTables;
}

}  // namespace zoq

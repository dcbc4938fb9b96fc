/*
 * Prepares what Qt tests start from: a newly installed kit per call, and one shared registry
 * filled on first use.
 */
#include "qt/qt_kit.h"

#include <memory>
#include <utility>

#include "kit/kit.h"
#include "support/test_support.h"

namespace zoq {

QtFrontend* install_qt_kit() {
  test::fresh_drives();
  auto f = std::make_unique<QtFrontend>();
  // Taken before the move below empties f.
  QtFrontend* fe = f.get();
  install_kit(std::make_unique<Kit>(std::move(f), std::make_unique<FixedClock>(test::kTestDate)));
  return fe;
}

const Registry& all_modules_registered() {
  static const Registry all = [] {
    Registry r;
    register_all_modules(r);
    return r;
  }();
  return all;
}

}  // namespace zoq

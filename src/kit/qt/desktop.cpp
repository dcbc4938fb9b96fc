#include "kit/qt/desktop.h"

#include <QApplication>
#include <memory>

#include "kit/kit.h"
#include "kit/qt/qt_frontend.h"

namespace zoq {

int run_desktop(int argc, char** argv, int (*main_program)()) {
  QApplication app(argc, argv);
  prepare_application(app);
  install_kit(std::make_unique<Kit>(std::make_unique<QtFrontend>(), std::make_unique<SystemClock>()));
  int status = main_program();
  // The windows go before the application does.
  install_kit(nullptr);
  return status;
}

}  // namespace zoq

extern "C" int zoq_run_desktop(int argc, char** argv, int (*main_program)()) {
  return zoq::run_desktop(argc, argv, main_program);
}

#include "kit/qt/desktop.h"

#include <QApplication>

namespace zoq {

int run_desktop(int argc, char** argv, int (*main_program)()) {
  QApplication app(argc, argv);
  return main_program();
}

}  // namespace zoq

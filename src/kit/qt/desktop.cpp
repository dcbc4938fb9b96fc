#include "kit/qt/desktop.h"

#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "kit/kit.h"
#include "kit/qt/qt_frontend.h"

namespace zoq {

namespace {

// Mended: a display that is named but cannot be reached (DISPLAY of an X server that
// is not running) made Qt end the program with its abort ("no Qt platform plugin could
// be initialized", SIGABRT). Qt's fatal message while it starts its platform is turned
// into one sentence and status 1; Qt's own messages before it still say why.
QtMessageHandler qt_handler = nullptr;

void platform_failed(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (qt_handler != nullptr) qt_handler(type, context, message);
    return;
  }
  const QByteArray display = qgetenv("DISPLAY");
  std::fprintf(stderr,
               "zoq: the window needs a display, and the display%s%s cannot be reached; without one, run a script "
               "instead: ZOQ_SCRIPT=script.txt zoq (see the README, Scripted runs).\n",
               display.isEmpty() ? "" : " ", display.constData());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

int run_desktop(int argc, char** argv, int (*main_program)()) {
  qt_handler = qInstallMessageHandler(platform_failed);
  QApplication app(argc, argv);
  qInstallMessageHandler(qt_handler);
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

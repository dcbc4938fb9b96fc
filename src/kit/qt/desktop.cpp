#include "kit/qt/desktop.h"

#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/qt/qt_frontend.h"
#include "text/paths.h"

namespace zoq {

namespace {

// Mended: a display that is named but cannot be reached (DISPLAY of an X server that
// is not running) made Qt end the program with its abort ("no Qt platform plugin could
// be initialized", SIGABRT). Qt's fatal message while it starts its platform is turned
// into one sentence and status 1. Qt's other messages while it starts are held: where it
// cannot start, the sentence says it all (Qt's two lines before it, that it could not
// connect to the display and could not load its platform plugin, say less to a user);
// where it starts, they are handed on as they came.
QtMessageHandler qt_handler = nullptr;
// The command that ran the program, for the sentence.
std::string invoked;

struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString message;
};
std::vector<HeldMessage>& held_messages() {
  static std::vector<HeldMessage> held;
  return held;
}

void hand_on(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (qt_handler != nullptr) {
    qt_handler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

void platform_failed(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    held_messages().push_back({type, context.file != nullptr ? context.file : "",
                               context.function != nullptr ? context.function : "",
                               context.category != nullptr ? context.category : "", context.line, message});
    return;
  }
  const QByteArray display = qgetenv("DISPLAY");
  std::fprintf(stderr,
               "zoq: the window needs a display, and the display%s%s cannot be reached; without one, run a script "
               "instead: ZOQ_SCRIPT=script.txt %s (see the README, Scripted runs).\n",
               display.isEmpty() ? "" : " ", display.constData(), invoked.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// The messages held while Qt started, handed on as they came.
void hand_on_held() {
  for (const HeldMessage& m : held_messages()) {
    const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
    hand_on(m.type, context, m.message);
  }
  held_messages().clear();
}

}  // namespace

int run_desktop(int argc, char** argv, int (*main_program)()) {
  invoked = command_as_invoked(argc > 0 ? argv[0] : nullptr);
  qt_handler = qInstallMessageHandler(platform_failed);
  QApplication app(argc, argv);
  qInstallMessageHandler(qt_handler);
  hand_on_held();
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

// The Qt application that every test of the Qt frontend runs in.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "kit/qt/qt_frontend.h"

namespace zoq {
namespace {

// One application for the whole run. Offscreen, the screen is the smallest that the
// dialogs are laid out for, 1366 x 768.
class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && std::string(platform) == "offscreen") {
      // A file of this process's own: the test programs that ctest starts side by side
      // each write theirs as they start, and one read while another was written over
      // stopped the start-up ("Platform config file parse error").
      config_ = std::filesystem::temp_directory_path() /
                ("zoq-offscreen-1366x768-" + std::to_string(getpid()) + ".json");
      std::ofstream(config_) << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": )" << kLeastScreen.width()
                             << R"(, "height": )" << kLeastScreen.height() << R"(,)"
                             << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
      setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config_.string()).c_str(), 1);
    }
    // The offscreen platform says what it cannot do with windows; that is no news.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
      if (msg.startsWith(QStringLiteral("This plugin does not support"))) return;
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, ctx, msg)));
    });
    app_ = std::make_unique<QApplication>(argc_, argv_);
    prepare_application(*app_);
  }
  void TearDown() override {
    app_.reset();
    if (!config_.empty()) std::filesystem::remove(config_);
  }

 private:
  int argc_ = 1;
  char name_[8] = "test_qt";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
  std::filesystem::path config_;
};

testing::Environment* const qt_environment = testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
}  // namespace zoq

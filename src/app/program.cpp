#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "kit/headless/headless.h"
#include "kit/kit.h"
#include "shell/handlers.h"
#include "shell/menu.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "text/gbk.h"
#include "text/recovery.h"
#include "text/units.h"
#include "twoway_slabs/twoway_tables.h"

namespace zoq {

namespace {

// The drive of the project folder from the path file "c:\zoqpath.txt": its first
// character C, D, E or F (either case); D when the file is missing, empty or says
// anything else. A missing path file also makes "d:\zoqproj" the current folder.
std::string project_folder() {
  const char* path_file = "c:\\zoqpath.txt";
  char letter = 'z';
  if (WInfoFileSize(path_file) == -1) {
    IOsDirChange("d:\\zoqproj");
    letter = 'd';
  }
  std::string folder = "D:\\ZOQPROJ\\";
  if (letter != 'd' && WInfoFileSize(path_file) > 0) {
    Unit& u = unit(3);
    std::string line;
    if (u.open_read(path_file) && u.read_bytes_line(line) && !line.empty()) {
      switch (line[0]) {
        case 'C': case 'c': folder = "C:\\ZOQPROJ\\"; break;
        case 'E': case 'e': folder = "E:\\ZOQPROJ\\"; break;
        case 'F': case 'f': folder = "F:\\ZOQPROJ\\"; break;
        default: break;
      }
    }
    u.close();
  }
  return folder;
}

}  // namespace

const Registry& all_modules() {
  static const Registry registry = [] {
    Registry r;
    register_all_modules(r);
    return r;
  }();
  return registry;
}

int ZOQ() { return run_shell(all_modules()); }

int run_shell(const Registry& registry) {
  for (const auto& d : registry.shared_dialogs()) kit().add_dialog_resource(d);
  Shell s(registry);

  kit().WindowOpen2(39, 1250, main_menu(), "钢筋混凝土构件配筋软件 ZOQ");
  ZOQTITLE();
  std::string folder = project_folder();
  s.path = WorkingPath(folder);
  s.lpath = 11;
  kit().WindowStatusBarParts({600, 5000, -1});
  kit().WindowOutStatusBar(1, "工程路径");
  kit().WindowOutStatusBar(2, from_gbk(s.path.bytes()));
  // The project folder is made when it is missing, so that the program can work.
  IOsDirChange(folder);
  // A press that a crash stopped in the middle of its commit left a mixed case: the
  // opening of the project folder puts it back whole and says so, before anything reads it,
  // acting only on the files that a press of a module writes together.
  set_press_files(registry.press_files());
  look_at_project_folder(s);
  // The data bank is built anew at every start. Without it the program still runs: the
  // bar-layout lookups then find no section in the table.
  if (!build_data_bank(s.bank, s.lpath, s.path, TWPBASE)) {
    WMessageBox(0, 3, 1, "无法打开文件 " + folder + "BANK.YEQ ！", "错误！");
  }
  OPENRMENU();

  for (;;) {
    Event e = kit().next_event();
    if (e.type == kMenuSelect) {
      if (!dispatch_menu(s, e.msg.value1)) break;
    } else if (e.type == kPushButton) {
      PROCESSBUTTON(s, e.msg.value1);
    } else if (e.type == kCloseRequest) {
      // Only the main window's close request ends the program.
      if (e.msg.win == kMainWindow) break;
    } else if (e.type == kFieldChanged) {
      field_changed(s, e.msg.value1, e.msg.value2);
    }
  }
  // A calculation in two stages (module 1001) keeps its book open between them; the
  // program closed before the second stage leaves a complete book, as the dialog's close
  // button does.
  if (unit(9).writing()) unit(9) << "\\end{document}" << endl;
  close_all_units();
  kit().WindowCloseAll();
  return 0;
}

int run_script(const char* script_path) {
  std::ifstream script(script_path);
  if (!script) {
    std::fprintf(stderr, "zoq: cannot read the script %s\n", script_path);
    return 2;
  }
  std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
  if (const char* d = std::getenv("ZOQ_DATE"); d != nullptr) {
    Date date;
    if (std::sscanf(d, "%d-%d-%d", &date.year, &date.month, &date.day) == 3) clock = std::make_unique<FixedClock>(date);
  }
  auto frontend = std::make_unique<HeadlessFrontend>(script, std::cout);
  HeadlessFrontend* f = frontend.get();
  install_kit(std::make_unique<Kit>(std::move(frontend), std::move(clock)));
  int status = ZOQ();
  std::cout.flush();
  bool malformed = f->malformed();
  install_kit(nullptr);
  return malformed ? 2 : status;
}

}  // namespace zoq

// The files of a press: written whole or named as not written, and the input data file
// written only by a press that its read-back accepts. Each case runs a module's saved
// golden case from its menu item, in this process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "modules/fields.h"
#include "shell/menu.h"
#include "shell/registry.h"
#include "support/module_test.h"
#include "text/commit.h"
#include "text/folder_lock.h"
#include "text/gbk.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::failed_writes_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInputError = "输入数据有误，或超出软件能力！";
// What a box of a failed press says after the file and its reason.
constexpr const char* kKept = "原有的文件都没有改动。";

const Registry& all_modules() {
  static const Registry* r = [] {
    auto* reg = new Registry;
    register_all_modules(*reg);
    return reg;
  }();
  return *r;
}

// What a module's press writes and how it is reached.
struct Press {
  int code = 0;
  int menu = 0;
  int button = 0;
  int report_field = 0;
  std::string report, book, input;
  std::string saved;  // the input data file of the module's first golden case that calculates
};

// The first golden case by name of a module that calculates, and its saved input data file.
std::string saved_case(int code) {
  std::vector<fs::path> folders;
  const std::string prefix = std::to_string(code) + "-";
  for (const fs::directory_entry& family : fs::directory_iterator(test_dir())) {
    const fs::path golden = family.path() / "golden";
    if (!fs::is_directory(golden)) continue;
    for (const fs::directory_entry& c : fs::directory_iterator(golden)) {
      if (c.path().filename().string().rfind(prefix, 0) == 0) folders.push_back(c.path());
    }
  }
  std::sort(folders.begin(), folders.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
  for (const fs::path& f : folders) {
    if (!fs::exists(f / "input.TXT")) continue;
    if (read_bytes(f / "transcript.txt").find(kInputError) != std::string::npos) continue;
    return read_bytes(f / "input.TXT");
  }
  return {};
}

Press press_of(int code) {
  Press p;
  p.code = code;
  const ModuleRow* row = all_modules().find(code);
  const MenuModule* menu = menu_module(code);
  if (row == nullptr || menu == nullptr) return p;
  p.menu = menu->input;
  p.button = row->seq.button != 0 ? row->seq.button : (row->seq.more_buttons.empty() ? 0 : row->seq.more_buttons.front());
  p.report_field = row->seq.report_field;
  p.report = std::string(rtrim(row->report));
  char name[16];
  std::snprintf(name, sizeof name, "zoq%04d.tex", code);
  p.book = name;
  std::snprintf(name, sizeof name, "zoq-%04d.TXT", code);
  p.input = name;
  p.saved = saved_case(code);
  return p;
}

fs::path project_of(const fs::path& drives) { return drives / "d" / "ZOQPROJ"; }

// The files of the project folder that are no file of the program's (a file written
// beside its place and left there).
std::string strays(const fs::path& project) {
  std::string out;
  std::error_code ec;
  for (fs::directory_iterator it(project, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().front() == '.') out += it->path().filename().string() + " ";
  }
  return out;
}

// ------------------------------------------------------------------ every write fails

// A press of a module's saved case while the size of a file may not grow beyond `limit`
// bytes (0: every write fails; the size of the saved input data file: it is written
// again whole, and the brief report and the book, which are longer, fail). Runs in a
// child process, whose limit ends with it.
struct FailingCase {
  const char* name;
  int code;
  bool outputs_only;  // the limit lets the input data file through
  const char* more;   // script lines after the press (1001's second stage)
};

const FailingCase kFailing[] = {
    {"101 every write", 101, false, ""},
    {"101 report and book", 101, true, ""},
    {"202 every write", 202, false, ""},
    {"202 report and book", 202, true, ""},
    {"225 report and curves", 225, true, ""},
    {"302 every write", 302, false, ""},
    {"302 report and book", 302, true, ""},
    {"501 report and book", 501, true, ""},
    {"601 report and book", 601, true, ""},
    {"701 every write", 701, false, ""},
    {"701 report and book", 701, true, ""},
    {"803 report and book", 803, true, ""},
    {"903 every write", 903, false, ""},
    {"903 report and book", 903, true, ""},
    {"1001 report and book of the second stage", 1001, true, "button 1117\n"},
    {"1002 report and book", 1002, true, ""},
    {"1101 report and book", 1101, true, ""},
    {"1301 report and book", 1301, true, ""},
    {"1401 report and book", 1401, true, ""},
    {"1504 every write", 1504, false, ""},
    {"1504 report and book", 1504, true, ""},
};

// What the failing press shows and leaves, as a list of what is wrong ("" when right).
std::string failing_press(const FailingCase& c, const Press& p) {
  const std::string old_report = to_gbk(" 上次计算的简报") + "\r\n";
  const std::string old_book = "% the book of the last calculation\r\n";
  const rlim_t limit = c.outputs_only ? p.saved.size() : 0;
  const std::string script = "menu " + std::to_string(p.menu) + "\nbutton " + std::to_string(p.button) + "\n" + c.more +
                             "print 1025\n" + (p.report_field != 0 ? "print " + std::to_string(p.report_field) + "\n" : "");
  bool first = true;
  const ProgramRun run = run_in_process(script, [&](const std::string& line, const fs::path& drives) {
    if (first) {
      first = false;
      write_bytes(project_of(drives) / p.input, p.saved);
      write_bytes(project_of(drives) / p.report, to_gbk(old_report));
      if (!p.book.empty() && p.code != 225) write_bytes(project_of(drives) / p.book, old_book);
    }
    if (line.rfind("button", 0) == 0 && line != "button 1117") {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit r{};
      r.rlim_cur = r.rlim_max = limit;
      setrlimit(RLIMIT_FSIZE, &r);
    }
  });
  const std::string& t = run.transcript;
  const fs::path project = project_of(run.drives);
  std::string wrong;
  const std::string failed_file = c.outputs_only ? "" : "D:\\ZOQPROJ\\" + p.input;
  const size_t box = t.find("message: 错误！: 无法写入文件 D:\\ZOQPROJ\\");
  if (box == std::string::npos) {
    wrong += "no message names a file not written\n";
  } else {
    const std::string line = t.substr(box, t.find('\n', box) - box);
    if (line.find("（文件超出允许的大小）") == std::string::npos) wrong += "the message says no reason: " + line + "\n";
    if (!c.outputs_only && line.find(failed_file) == std::string::npos) wrong += "the message names another file: " + line + "\n";
    if (t.find("message: ", box + 1) != std::string::npos) wrong += "more than one message after it\n";
  }
  const std::string note = c.outputs_only ? "计算结果文件没有写入！" : "输入数据文件没有写入，没有计算！";
  if (t.find("1025: " + note) == std::string::npos) wrong += "1025 does not say " + note + "\n";
  if (p.report_field != 0 && t.find(std::to_string(p.report_field) + ": " + note) == std::string::npos) {
    wrong += "the report field does not say " + note + "\n";
  }
  if (read_bytes(project / p.input) != p.saved) wrong += "the input data file changed\n";
  if (read_bytes(project / p.report) != to_gbk(old_report)) wrong += "the brief report of the last calculation changed\n";
  if (p.code != 225 && read_bytes(project / p.book) != old_book) wrong += "the book of the last calculation changed\n";
  if (const std::string s = strays(project); !s.empty()) wrong += "files left beside: " + s + "\n";
  if (!wrong.empty()) wrong += t;
  return wrong;
}

void expect_failing_press_named(const FailingCase& c) {
  const Press p = press_of(c.code);
  ASSERT_NE(p.menu, 0) << c.code;
  ASSERT_FALSE(p.saved.empty()) << "no golden case of " << c.code;
  // A child process: the limit of the file size stays with it.
  auto child = [&] {
    const std::string wrong = failing_press(c, p);
    std::fputs(wrong.c_str(), stderr);
    std::fflush(stderr);
    return wrong.empty() ? 0 : 1;
  };
  EXPECT_EXIT(std::_Exit(child()), testing::ExitedWithCode(0), "");
}

ZOQ_CASE_TESTS(FailingWritesDeathTest, NamedAndTheFilesKept, kFailing, expect_failing_press_named);

// ------------------------------------------------------------------ a refused press

// Every module's saved case with one value edited as a user may leave it by hand: the
// value of the file's first field that takes a number as the case opens, written as one
// that no field takes, as a blank, as one too small for the field that keeps it. Where
// the press is refused (a message, the input-error book or no calculation), the file
// keeps its bytes.
struct Edit {
  const char* name;
  const char* value;
};
const Edit kEdits[] = {{"minus one", "-1"}, {"blank", "   "}, {"below the last digit", "1e-50"}};

// The saved file with value `slot` (from 0) of line `line` (from 1) replaced.
std::string with_value(const std::string& saved, int line, int slot, const std::string& value) {
  size_t b = 0;
  for (int l = 1; l < line; ++l) b = saved.find('\n', b) + 1;
  for (int k = 0; k < slot; ++k) b = saved.find(',', b) + 1;
  const size_t e = saved.find_first_of(",\r\n", b);
  return saved.substr(0, b) + value + saved.substr(e);
}

bool edit_field(const DialogResource& d, int id) {
  const Control* c = d.find(id);
  return c != nullptr && (c->kind == ControlKind::Integer || c->kind == ControlKind::Real || c->kind == ControlKind::Spin);
}

TEST(RefusedPress, LeavesTheInputDataFileAsItWas) {
  struct Target {
    Press press;
    const DialogResource* dialog = nullptr;
    int line = 0, slot = 0;  // the value edited
    int refused = 0;         // by how many edits
  };
  std::vector<Target> targets;
  for (const MenuModule& m : menu_modules()) {
    Target t;
    t.press = press_of(m.code);
    if (t.press.menu == 0 || t.press.button == 0 || t.press.saved.empty()) continue;
    for (const DialogResource& d : all_modules().dialogs()) {
      if (d.id == all_modules().find(m.code)->item.dialog) t.dialog = &d;
    }
    if (t.dialog != nullptr) targets.push_back(t);
  }
  ASSERT_GE(targets.size(), 95u);
  auto place_saved = [&](const std::string& line, const fs::path& drives, auto&& content) {
    for (const Target& t : targets) {
      if (line == "menu " + std::to_string(t.press.menu)) write_bytes(project_of(drives) / t.press.input, content(t));
    }
  };

  // The saved cases opened: which of their edit fields take input.
  std::string script;
  for (const Target& t : targets) {
    script += "menu " + std::to_string(t.press.menu) + "\n";
    for (const Control& c : t.dialog->controls) {
      if (edit_field(*t.dialog, c.id)) script += "print state " + std::to_string(c.id) + "\n";
    }
    script += "close dialog\n";
  }
  const ProgramRun opened = run_in_process(script, [&](const std::string& line, const fs::path& drives) {
    place_saved(line, drives, [](const Target& t) { return t.press.saved; });
  });
  for (Target& t : targets) {
    const size_t from = opened.transcript.find("> menu " + std::to_string(t.press.menu) + "\n");
    const std::string part = opened.transcript.substr(from, opened.transcript.find("> close dialog", from) - from);
    for (const FileValue& v : input_file_values()[t.press.input]) {
      if (v.own || !edit_field(*t.dialog, v.id)) continue;
      if (part.find("state " + std::to_string(v.id) + ": 1\n") == std::string::npos) continue;
      t.line = v.line;
      t.slot = v.slot;
      break;
    }
    EXPECT_NE(t.line, 0) << "no value of module " << t.press.code << " in a field open to input";
  }

  for (const Edit& e : kEdits) {
    SCOPED_TRACE(e.name);
    script.clear();
    for (const Target& t : targets) {
      script += "menu " + std::to_string(t.press.menu) + "\nbutton " + std::to_string(t.press.button) + "\nclose dialog\n";
    }
    auto edited = [&](const Target& t) { return t.line == 0 ? t.press.saved : with_value(t.press.saved, t.line, t.slot, e.value); };
    const ProgramRun run = run_in_process(
        script, [&](const std::string& line, const fs::path& drives) { place_saved(line, drives, edited); });
    for (Target& t : targets) {
      const std::string report = read_bytes(project_of(run.drives) / t.press.report);
      const bool calculated = !report.empty() && report.find(to_gbk(kInputError)) == std::string::npos;
      if (calculated) continue;
      ++t.refused;
      EXPECT_EQ(read_bytes(project_of(run.drives) / t.press.input), edited(t)) << t.press.code;
    }
  }
  // Each module refuses one of the edits at least, so that the table reaches its press.
  std::vector<int> refused_by_none;
  for (const Target& t : targets) {
    if (t.refused == 0) refused_by_none.push_back(t.press.code);
  }
  EXPECT_EQ(refused_by_none, std::vector<int>{});
}

// ------------------------------------------------------------------ a file that cannot be opened

// A press of a module's saved case from the project folder that `files` leaves (each
// name with its bytes; the saved input data file beside them), `harm` done as the dialog
// opens and `at_press` as the press begins: the transcript and the project folder.
struct Placed {
  ProgramRun run;
  std::string pressed;  // the transcript from the press on
  fs::path project() const { return run.project(); }
};

Placed placed_press(const std::string& script, const Press& p, const std::map<std::string, std::string>& files,
                    const std::function<void(const fs::path&)>& harm,
                    const std::function<void(const fs::path&)>& at_press = {},
                    const std::function<void(const std::string&, const fs::path&)>& before_line = {}) {
  Placed out;
  bool first = true;
  out.run = run_in_process(script, [&](const std::string& line, const fs::path& drives) {
    const fs::path project = ProgramRun{0, {}, drives}.project();
    if (first) {
      first = false;
      write_bytes(project / p.input, p.saved);
      for (const auto& [name, bytes] : files) write_bytes(project / name, bytes);
      if (harm) harm(project);
    }
    if (line.rfind("button", 0) == 0 && at_press) at_press(project);
    if (before_line) before_line(line, project);
  });
  fail_opens_for_tests("", 0);
  fail_writes_for_tests(0);
  const size_t at = out.run.transcript.find("> button ");
  out.pressed = out.run.transcript.substr(at == std::string::npos ? out.run.transcript.find("> menu ") : at);
  return out;
}

// The files that the press of the saved case writes besides its input data file.
std::vector<std::string> files_written(const std::string& script, const Press& p) {
  const Placed run = placed_press(script, p, {}, {});
  std::vector<std::string> out;
  for (const fs::directory_entry& e : fs::directory_iterator(run.project())) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && name != "BANK.YEQ" && name != p.input && name.front() != '.') out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string earlier(const std::string& name) { return "the last calculation's " + name + "\r\n"; }

// The message boxes of a transcript that name a file not opened, not written or not put
// in its place.
std::vector<std::string> file_boxes(const std::string& t) {
  std::vector<std::string> out;
  for (size_t p = t.find("message: "); p != std::string::npos; p = t.find("message: ", p + 1)) {
    const std::string box = t.substr(p, t.find('\n', p) - p);
    if (box.find("无法打开文件") != std::string::npos || box.find("无法写入文件") != std::string::npos ||
        box.find("无法替换文件") != std::string::npos) {
      out.push_back(box);
    }
  }
  return out;
}

// Mended: where one file of a press could not be opened, the empty file opened before it
// was put in its place: 101 with a stale folder where the book's hidden file went cut its
// brief report to nothing, 603 (which opens its book first) emptied its book, 1001 with a
// folder at zoq1001.tex emptied its report, 225 with a folder at force1NM.DAT emptied its
// case file, 226 with one case file unopenable replaced its report by three header lines
// and said "计算结束", and the M-N fit emptied CURVE_NM.DAT. A press writes all its files
// or none: one message box names the file that cannot be opened with the system's reason,
// the results say that nothing was written, and every other file keeps its bytes; a stale
// folder at the hidden name of the build before stands in no press's way.
struct UnopenedCase {
  const char* name;
  int code;
  const char* press;   // the script of the press, "" for the menu item and calculate button
  const char* folder;  // the file whose place a folder takes (its name beside: a stale hidden folder)
  bool blocks;         // the folder keeps the file from being opened
};

const UnopenedCase kUnopened[] = {
    {"101 a stale folder at the book's hidden name", 101, "", ".zoq0101.tex.part", false},
    {"101 a folder in the book's place", 101, "", "zoq0101.tex", true},
    {"603 a stale folder at the report's hidden name", 603, "", ".Ｔ形截面受扭设计.OUT.part", false},
    {"603 a folder in the report's place", 603, "", "Ｔ形截面受扭设计.OUT", true},
    {"1001 a folder in the book's place", 1001, "", "zoq1001.tex", true},
    {"225 a folder in the place of force1NM.DAT", 225, "", "force1NM.DAT", true},
    {"226 a folder in the place of a case file", 226, "", "K", true},
    {"the M-N fit, a folder in the place of f-MyN-NM.dat", 225, "menu 40308\nprint 1025\n", "f-MyN-NM.dat", true},
};

void expect_unopened_named(const UnopenedCase& c) {
  const Press p = press_of(c.code);
  ASSERT_FALSE(p.saved.empty()) << "no golden case of " << c.code;
  const std::string script = *c.press != '\0' ? c.press
                                              : "menu " + std::to_string(p.menu) + "\nbutton " + std::to_string(p.button) +
                                                    "\nprint 1025\nclose dialog\n";
  std::map<std::string, std::string> files;
  std::string folder = c.folder;
  for (const std::string& name : files_written(script, p)) {
    files[name] = earlier(name);
    // A case file of 226 by the letter after its seventh character.
    if (folder.size() == 1 && name.size() > 7 && name[7] == folder[0]) folder = name;
  }
  ASSERT_TRUE(!c.blocks || files.count(folder) > 0) << folder;
  const Placed run = placed_press(script, p, files, [&](const fs::path& project) {
    fs::remove(project / folder);
    fs::create_directories(project / folder);
  });
  const std::vector<std::string> boxes = file_boxes(run.pressed);
  if (c.blocks) {
    EXPECT_EQ(boxes, std::vector<std::string>{"message: 错误！: 无法打开文件 D:\\ZOQPROJ\\" + folder +
                                              "（同名的文件夹占用了文件名） ！" + kKept})
        << run.pressed;
    EXPECT_NE(run.pressed.find("1025: 计算结果文件没有写入！"), std::string::npos) << run.pressed;
  } else {
    EXPECT_EQ(boxes, std::vector<std::string>{}) << run.pressed;
  }
  for (const auto& [name, bytes] : files) {
    if (name == folder) continue;
    if (c.blocks) {
      EXPECT_EQ(read_bytes(run.project() / name), bytes) << name << "\n" << run.pressed;
    } else {
      EXPECT_NE(read_bytes(run.project() / name), bytes) << name << " not written\n" << run.pressed;
    }
  }
  EXPECT_EQ(read_bytes(run.project() / p.input), p.saved);
  EXPECT_TRUE(fs::is_directory(run.project() / folder));
  std::string strays_but_folder = strays(run.project());
  if (const size_t at = strays_but_folder.find(folder + " "); at != std::string::npos) strays_but_folder.erase(at, folder.size() + 1);
  EXPECT_EQ(strays_but_folder, "") << run.pressed;
}

ZOQ_CASE_TESTS(UnopenedFile, NamedAndNoFileReplaced, kUnopened, expect_unopened_named);

// Mended: an input data file that its user made read-only (mode 444 in a writable folder)
// was replaced by the press without a word and came back 644, where the report and the
// book so made were refused. It is refused as they are, with its reason, and kept as it
// is; the check is the program's own, so that a run as root is bound as a user is.
TEST(ReadOnlyInputDataFile, IsRefusedWithItsReasonAndKept) {
  for (const int code : {101, 205, 225, 401, 1001, 1504}) {
    SCOPED_TRACE(code);
    const Press p = press_of(code);
    ASSERT_FALSE(p.saved.empty());
    const std::string script = "menu " + std::to_string(p.menu) + "\nbutton " + std::to_string(p.button) + "\nprint 1025\n";
    const Placed run = placed_press(script, p, {{p.report, earlier(p.report)}}, [&](const fs::path& project) {
      fs::permissions(project / p.input, static_cast<fs::perms>(0444));
    });
    EXPECT_EQ(file_boxes(run.pressed), std::vector<std::string>{"message: 错误！: 无法打开文件 D:\\ZOQPROJ\\" + p.input +
                                                                "（没有写入权限） ！" + kKept})
        << run.pressed;
    EXPECT_NE(run.pressed.find("1025: 输入数据文件没有写入，没有计算！"), std::string::npos) << run.pressed;
    struct stat st {};
    ASSERT_EQ(::stat((run.project() / p.input).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(read_bytes(run.project() / p.input), p.saved);
    EXPECT_EQ(read_bytes(run.project() / p.report), earlier(p.report));
    EXPECT_EQ(strays(run.project()), "");
  }
}

// ------------------------------------------------------------------ blanks and older files

// Mended: the older layout took blanks for a record it lacks: 109, 110 and 111 with their
// record 2 (the bent bars) a line of blanks gave only the reminder "缺少第 2 行，取为 MSS=400,
// MDG=20, MZS=0, MAG=45！" and the press wrote the defaults over the bent bars; 115 with its
// LL flag blanked took "LL=0" and the press wrote 0 over the saved 1. What the file holds
// as blanks is named as blank, the press refused and the file kept; only a file that ends
// before the record is the older file.
TEST(BlanksInTheInputDataFile, AreNamedNotTakenForAnOlderFile) {
  struct Case {
    int code;
    std::function<std::string(const std::string&)> edit;
    std::vector<std::string> named;
  };
  // Record `r` (from 1) as a line of blanks of its width.
  auto record_blank = [](int r) {
    return [r](const std::string& saved) {
      size_t b = 0;
      for (int l = 1; l < r; ++l) b = saved.find("\r\n", b) + 2;
      const size_t e = saved.find("\r\n", b);
      return saved.substr(0, b) + std::string(e - b, ' ') + saved.substr(e);
    };
  };
  // The last value of record 1 as blanks after its comma.
  auto last_value_blank = [](const std::string& saved) {
    const size_t e = saved.find("\r\n");
    const size_t comma = saved.rfind(',', e);
    return saved.substr(0, comma + 1) + std::string(e - comma - 1, ' ') + saved.substr(e);
  };
  const Case cases[] = {
      {109, record_blank(2), {"MSS", "MDG", "MZS", "MAG"}},
      {110, record_blank(2), {"MSS", "MDG", "MZS", "MAG"}},
      {111, record_blank(2), {"MSS", "MDG", "MZS", "MAG"}},
      {115, last_value_blank, {"LL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const Press p = press_of(c.code);
    ASSERT_FALSE(p.saved.empty());
    const std::string edited = c.edit(p.saved);
    const std::string script = "menu " + std::to_string(p.menu) + "\nbutton " + std::to_string(p.button) + "\nprint 1025\n";
    bool first = true;
    const ProgramRun run = run_in_process(script, [&](const std::string&, const fs::path& drives) {
      if (first) write_bytes(ProgramRun{0, {}, drives}.project() / p.input, edited);
      first = false;
    });
    const std::string& t = run.transcript;
    const std::string line = c.code == 115 ? "1" : "2";
    for (const std::string& name : c.named) {
      EXPECT_NE(t.find("message: 错误！: 输入数据文件 " + p.input + " 第 " + line + " 行缺少 " + name + "！"), std::string::npos)
          << name << "\n" << t;
    }
    EXPECT_EQ(t.find("取为"), std::string::npos) << t;
    EXPECT_NE(t.find("1025: " + std::string(kInputError)), std::string::npos) << t;
    EXPECT_EQ(read_bytes(run.file(p.input)), edited);
  }
}

// ------------------------------------------------------------------ smaller cases

const std::string kProject = "D:\\ZOQPROJ\\";

// Mended, each in the files of a press:
// - a link that names no file in the place of the input data file was named "无法读取" as
//   the dialog opened and then replaced by a file of the press's own: the press is
//   refused with the reason, and the link stays (it is not followed to make a file
//   either);
// - a read-only folder gave two or three message boxes without a reason: one box, with
//   it;
// - a refused press on a full disk said in its first result line that the files were not
//   written, where the input error comes first;
// - the project folder removed while the dialog was open was made again by the press
//   without a word (and without the data bank): the press names it as missing and makes
//   nothing;
// - the input data file replaced by another program while the dialog was open gave the
//   press its values that the dialog does not show: the press writes what the dialog
//   opened with.
TEST(PressFiles, SmallerCases) {
  const Press p101 = press_of(101);
  ASSERT_FALSE(p101.saved.empty());
  const std::string press101 = "menu 40092\nbutton 1104\nprint 1025\n";
  {
    SCOPED_TRACE("a link that names no file");
    // The case typed again: the dialog opens with its defaults, the file not read.
    const std::string typed = "menu 40092\nset 1086 250\nset 1089 500\nset 1057 40\npick 1035 3\npick 1036 4\n"
                              "set 1015 150\nbutton 1104\nprint 1025\n";
    const Placed run = placed_press(typed, p101, {}, [&](const fs::path& project) {
      fs::remove(project / p101.input);
      fs::create_symlink("nowhere.TXT", project / p101.input);
    });
    EXPECT_NE(run.run.transcript.find("输入数据文件 zoq-0101.TXT 无法读取！"), std::string::npos);
    EXPECT_EQ(file_boxes(run.pressed),
              std::vector<std::string>{"message: 错误！: 无法打开文件 " + kProject + "zoq-0101.TXT（链接指向的文件不存在） ！" + kKept});
    EXPECT_TRUE(fs::is_symlink(run.project() / p101.input));
    EXPECT_FALSE(fs::exists(run.project() / "nowhere.TXT"));
  }
  {
    SCOPED_TRACE("a read-only folder");
    const Placed run = placed_press(press101, p101, {{p101.report, earlier(p101.report)}}, [&](const fs::path& project) {
      fs::permissions(project, static_cast<fs::perms>(0555));
    });
    fs::permissions(run.project(), static_cast<fs::perms>(0755));
    EXPECT_EQ(file_boxes(run.pressed),
              std::vector<std::string>{"message: 错误！: 无法打开文件 " + kProject + "zoq-0101.TXT（没有写入权限） ！" + kKept});
    EXPECT_EQ(run.pressed.find("message: ", run.pressed.find("message: ") + 1), std::string::npos) << run.pressed;
    EXPECT_EQ(read_bytes(run.project() / p101.report), earlier(p101.report));
  }
  {
    SCOPED_TRACE("a refused press on a full disk");
    const Placed run = placed_press("menu 40092\nset 1015 -\nbutton 1104\nprint 1025\nprint 1026\n", p101,
                                    {{p101.report, earlier(p101.report)}}, {},
                                    [](const fs::path&) { fail_writes_for_tests(ENOSPC); });
    EXPECT_NE(run.pressed.find("1025: " + std::string(kInputError)), std::string::npos) << run.pressed;
    EXPECT_NE(run.pressed.find("1026: 计算结果文件没有写入！"), std::string::npos) << run.pressed;
    EXPECT_EQ(file_boxes(run.pressed).size(), 1u) << run.pressed;
    EXPECT_EQ(read_bytes(run.project() / p101.report), earlier(p101.report));
  }
  {
    SCOPED_TRACE("the project folder removed while the dialog is open");
    const Placed run = placed_press(press101, p101, {}, {}, [](const fs::path& project) { fs::remove_all(project); });
    EXPECT_EQ(file_boxes(run.pressed),
              std::vector<std::string>{"message: 错误！: 无法打开文件 " + kProject + "zoq-0101.TXT（文件夹不存在） ！" + kKept});
    EXPECT_FALSE(fs::exists(run.run.drives / "d" / "zoqproj"));
    EXPECT_FALSE(fs::exists(run.run.drives / "d" / "ZOQPROJ"));
  }
  {
    // Mended: named with the system's English words, "（错误 20：Not a directory）".
    SCOPED_TRACE("the project folder replaced by a file while the dialog is open");
    const Placed run = placed_press(press101, p101, {}, {}, [](const fs::path& project) {
      fs::remove_all(project);
      write_bytes(project, "a file\r\n");
    });
    EXPECT_EQ(file_boxes(run.pressed), std::vector<std::string>{"message: 错误！: 无法打开文件 " + kProject +
                                                                "zoq-0101.TXT（路径中的文件夹被同名的文件占用） ！" + kKept});
    EXPECT_EQ(read_bytes(run.project()), "a file\r\n");
  }
  {
    SCOPED_TRACE("the input data file replaced while the dialog is open");
    const Press p = press_of(202);
    ASSERT_FALSE(p.saved.empty());
    // Another program's file: the ratio that 202 keeps and never shows (its first record's
    // last value) edited, and no second record.
    const size_t e = p.saved.find("\r\n");
    const size_t comma = p.saved.rfind(',', e);
    const std::string other = p.saved.substr(0, comma + 1) + "   9.99\r\n";
    const Placed run = placed_press("menu " + std::to_string(p.menu) + "\nbutton " + std::to_string(p.button) + "\nprint 1025\n",
                                    p, {}, {}, [&](const fs::path& project) { write_bytes(project / p.input, other); });
    EXPECT_EQ(run.pressed.find("message: "), std::string::npos) << run.pressed;
    EXPECT_EQ(read_bytes(run.project() / p.input), p.saved);
  }
}

// ------------------------------------------------------------------ the commit itself

// A file as it stands: its bytes and its inode (a file put in its place is another one).
struct Standing {
  std::string bytes;
  ino_t ino = 0;
  bool operator==(const Standing&) const = default;
};
Standing standing(const fs::path& p) {
  struct stat st {};
  return {read_bytes(p), ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0};
}

// Whether the folder could be made append-only, or again not (as root, on a file system
// that has the flag).
bool set_append_only(const fs::path& folder, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

// 101's saved case (M 30) pressed with M 40 over the files of its last calculation, as
// `harm` leaves the project folder at the press: the box of the press, the results, and
// whether every old file keeps its bytes and its inode.
struct CommitCase {
  const char* name;
  std::function<void(const fs::path& project)> harm;
  std::string box;                 // the press's one box
  std::vector<std::string> shown;  // 1025, 1026 and 1028
};

// Mended: a rename refused after every open had succeeded (a book of another user in a
// folder with the sticky bit, an append-only book or folder) left half a press: the box
// named the book and the results said "计算结果文件没有写入！", yet the input data file held
// M 40 and the brief report was new. Every old file now keeps its bytes and its inode,
// and the box says so; hidden files that could be neither put in place nor removed (an
// append-only folder), left at full size and one more set with each press, are emptied
// and named. Two presses in one folder at once could leave the input data file of one
// beside the report and the book of the other: a press whose folder another process
// holds writes nothing and says why.
TEST(PressFiles, AFailedCommitKeepsEveryOldFile) {
  const Press p = press_of(101);
  ASSERT_EQ(p.saved.substr(0, 33), " 200, 500,25,300,0,       30.00, ") << "the case saved with M 30";
  const std::string project = "D:\\ZOQPROJ\\";
  const std::string not_written = "计算结果文件没有写入！";
  const std::string hidden = "." + std::to_string(::getpid()) + ".part";
  std::unique_ptr<test::FolderHeldElsewhere> other;
  const CommitCase cases[] = {
      {"the book's rename refused", [](const fs::path&) { fail_renames_for_tests("zoq0101.tex", EPERM); },
       "无法替换文件 " + project + "zoq0101.tex（没有写入权限） ！" + kKept, {not_written, not_written, not_written}},
      {"the input data file's rename refused", [](const fs::path&) { fail_renames_for_tests("zoq-0101.TXT", EPERM); },
       "无法替换文件 " + project + "zoq-0101.TXT（没有写入权限） ！" + kKept, {not_written, not_written, not_written}},
      {"an append-only folder, its refusals injected",
       [](const fs::path&) {
         fail_renames_for_tests("zoq-0101.TXT", EPERM);
         fail_removals_for_tests(EPERM);
       },
       "无法替换文件 " + project + "zoq-0101.TXT（没有写入权限） ！" + kKept + "无法删除临时文件 " + project +
           ".zoq-0101.TXT" + hidden + "（没有写入权限，已清空）、" + project + ".单筋梁正截面设计.OUT" + hidden +
           "（没有写入权限，已清空）、" + project + ".zoq0101.tex" + hidden + "（没有写入权限，已清空）、" + project +
           ".zoq-commit." + std::to_string(::getpid()) + "（没有写入权限，已清空），请手工删除！",
       {not_written, not_written, not_written}},
      {"the folder held by another press",
       [&](const fs::path& folder) { other = std::make_unique<test::FolderHeldElsewhere>(folder); },
       "另一个计算正在写入工程文件夹 " + project + "，本次计算没有写入任何文件，请稍后再算！" + kKept,
       {"另一个计算正在写入工程文件夹，本次没有写入！", "另一个计算正在写入工程文件夹，本次没有写入！",
        "另一个计算正在写入工程文件夹，本次没有写入！"}},
  };
  const std::map<std::string, std::string> files = {{p.report, earlier(p.report)}, {p.book, earlier(p.book)}};
  const std::string script = "menu 40092\nset 1015 40\nbutton 1104\nprint 1025\nprint 1026\nprint 1028\n";
  for (const CommitCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, Standing> before;
    const Placed run = placed_press(script, p, files, {}, [&](const fs::path& folder) {
      for (const std::string& f : {p.input, p.report, p.book}) before[f] = standing(folder / f);
      c.harm(folder);
    });
    other.reset();
    fail_renames_for_tests("", 0);
    fail_removals_for_tests(0);
    EXPECT_NE(run.pressed.find("message: 错误！: " + c.box + "\n"), std::string::npos) << run.pressed;
    EXPECT_EQ(run.pressed.find("message: ", run.pressed.find("message: ") + 1), std::string::npos) << run.pressed;
    for (size_t k = 0; k < c.shown.size(); ++k) {
      const std::string line = std::to_string(std::vector<int>{1025, 1026, 1028}[k]) + ": " + c.shown[k] + "\n";
      EXPECT_NE(run.pressed.find(line), std::string::npos) << line << run.pressed;
    }
    for (const auto& [name, was] : before) EXPECT_TRUE(standing(run.project() / name) == was) << name << " replaced";
    const std::string left = strays(run.project());
    if (c.box.find("无法删除") != std::string::npos) {
      for (const std::string& f : {p.input, p.report, p.book}) {
        EXPECT_NE(left.find("." + f + hidden + " "), std::string::npos) << f << " not left: " << left;
      }
      // The three hidden files and the record of the commit, emptied.
      EXPECT_NE(left.find(".zoq-commit." + std::to_string(::getpid()) + " "), std::string::npos) << left;
      EXPECT_EQ(std::count(left.begin(), left.end(), ' '), 4) << left;
      for (const fs::directory_entry& e : fs::directory_iterator(run.project())) {
        if (e.path().filename().string().front() != '.') continue;
        EXPECT_EQ(e.file_size(), 0u) << e.path();
      }
    } else {
      EXPECT_EQ(left, "");
    }
  }
  // The folder made append-only at the press, where the system lets the tests do it.
  const Placed run = placed_press(script, p, files, {}, [&](const fs::path& folder) { set_append_only(folder, true); });
  const bool real = set_append_only(run.project(), false);
  if (!real) GTEST_SKIP() << "no append-only folder here";
  EXPECT_NE(run.pressed.find("message: 错误！: 无法替换文件 " + project + "zoq-0101.TXT（没有写入权限） ！" + kKept +
                             "无法删除临时文件 "),
            std::string::npos)
      << run.pressed;
  EXPECT_EQ(read_bytes(run.project() / p.input), p.saved);
  for (const auto& [name, bytes] : files) EXPECT_EQ(read_bytes(run.project() / name), bytes) << name;
}

// Whether the folder is held by a press (flock from another open of it fails).
bool held_by_a_press(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

// Mended: 1001's first stage put its input data file in place as it ended, so that where
// the second stage's book could not be written (a full disk) the input data file held Fv
// 300 beside the brief report and the book of Fv 250, and the next opening showed a case
// that no report matched. One case, one commit: the input data file that the first stage
// accepted waits beside its place, the second stage fills its dialog from it, and the
// three files take their places together or none does.
TEST(PressFiles, ACalculationInTwoStagesCommitsOnce) {
  const Press p = press_of(1001);
  ASSERT_NE(p.saved.find("      250.00,      200.00"), std::string::npos) << "the case saved with Fv 250";
  for (const bool book_fails : {true, false}) {
    SCOPED_TRACE(book_fails ? "the second stage's book not written" : "both stages written");
    const std::map<std::string, std::string> files = {{p.report, earlier(p.report)}, {p.book, earlier(p.book)}};
    int buttons = 0;
    std::string between;  // the input data file between the stages
    bool held = false;    // the folder between the stages
    const Placed run = placed_press("menu " + std::to_string(p.menu) + "\nset 1017 300\nbutton 1114\nbutton 1117\nprint 1025\nprint 1017\n",
                                    p, files, {}, [&](const fs::path& folder) {
                                      if (++buttons < 2) return;
                                      between = read_bytes(folder / p.input);
                                      held = held_by_a_press(folder);
                                      if (book_fails) fail_writes_for_tests(ENOSPC);
                                    });
    EXPECT_EQ(between, p.saved) << "in place before the second stage";
    EXPECT_TRUE(held) << "the folder let go between the stages";
    EXPECT_NE(run.pressed.find("1017: 300.00\n"), std::string::npos) << "the second stage filled otherwise\n"
                                                                        << run.pressed;
    const std::string input = read_bytes(run.project() / p.input);
    if (book_fails) {
      EXPECT_EQ(input, p.saved);
      for (const auto& [name, bytes] : files) EXPECT_EQ(read_bytes(run.project() / name), bytes) << name;
      EXPECT_NE(run.pressed.find("1025: 计算结果文件没有写入！"), std::string::npos) << run.pressed;
    } else {
      EXPECT_NE(input.find("      300.00,      200.00"), std::string::npos) << input;
      for (const auto& [name, bytes] : files) EXPECT_NE(read_bytes(run.project() / name), bytes) << name;
      EXPECT_EQ(file_boxes(run.pressed), std::vector<std::string>{}) << run.pressed;
    }
    EXPECT_EQ(strays(run.project()), "");
  }
}

// Every message box of a transcript.
std::vector<std::string> boxes_in(const std::string& t) {
  std::vector<std::string> out;
  for (size_t p = t.find("message: "); p != std::string::npos; p = t.find("message: ", p + 1)) {
    out.push_back(t.substr(p, t.find('\n', p) - p));
  }
  return out;
}

// Mended: a crash in the middle of a commit (the program killed, the machine losing
// power) left a mixed case that the next opening showed without a word: 101 saved with
// M 30, pressed with M 40 and stopped just before its second exchange, left the input
// data file at M 40 beside the brief report and the book of M 30, and three hidden files,
// one the only copy of the old input data file; the next opening showed 40.00. The
// opening after the crash puts the case back whole, the old case where the commit had not
// passed its mark (stopped before the second exchange), the new where it had (stopped as
// it removed the old files), says so in one box, and leaves no hidden file; a press then
// writes its files.
TEST(PressFiles, ACrashInTheMiddleOfACommitIsPutRightAtTheNextOpening) {
  const Press p = press_of(101);
  ASSERT_EQ(p.saved.substr(0, 33), " 200, 500,25,300,0,       30.00, ") << "the case saved with M 30";
  struct Case {
    int step;
    const char* shown;  // M as the dialog opens again
    std::string box;
  };
  const std::string folder = "message: 警告！: 工程文件夹 D:\\ZOQPROJ\\ 中有一次计算";
  const Case cases[] = {
      {3, "30.00", folder + "在替换文件时中断（程序被关闭或断电）：zoq-0101.TXT、单筋梁正截面设计.OUT、zoq0101.tex 都已改回那次计算之前的文件，它留下的临时文件已删除。\n"},
      {7, "40.00", folder + "在删除临时文件时中断（程序被关闭或断电）：zoq-0101.TXT、单筋梁正截面设计.OUT、zoq0101.tex 都是那次计算写入的，它留下的临时文件已删除。\n"},
  };
  const std::map<std::string, std::string> files = {{p.report, earlier(p.report)}, {p.book, earlier(p.book)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    int menus = 0, buttons = 0;
    std::map<std::string, std::string> opened;  // the files as the dialog opened again
    std::string left;
    const Placed run = placed_press(
        "menu 40092\nset 1015 40\nbutton 1104\nclose dialog\nmenu 40092\nprint 1015\nbutton 1104\nprint 1025\nclose dialog\n",
        p, files, {}, {}, [&](const std::string& line, const fs::path& project) {
          if (line == "menu 40092" && ++menus == 1) crash_at_for_tests(c.step);
          // The program started again after the crash.
          if (line == "menu 40092" && menus == 2) crash_at_for_tests(0);
          if (line != "button 1104" || ++buttons < 2) return;
          for (const std::string& f : {p.input, p.report, p.book}) opened[f] = read_bytes(project / f);
          left = strays(project);
        });
    const std::string& t = run.run.transcript;
    const size_t again = t.find("> menu 40092", t.find("> close dialog"));
    ASSERT_NE(again, std::string::npos) << t;
    const std::string opening = t.substr(again, t.find("> button", again) - again);
    EXPECT_NE(opening.find(c.box), std::string::npos) << opening;
    EXPECT_EQ(boxes_in(opening).size(), 1u) << opening;
    EXPECT_NE(opening.find(std::string("1015: ") + c.shown + "\n"), std::string::npos) << opening;
    EXPECT_EQ(left, "") << "hidden files left at the opening";
    const bool old = std::string(c.shown) == "30.00";
    EXPECT_EQ(opened[p.input] == p.saved, old);
    for (const auto& [name, bytes] : files) EXPECT_EQ(opened[name] == bytes, old) << name;
    EXPECT_EQ(strays(run.project()), "");
    EXPECT_NE(read_bytes(run.project() / p.report), earlier(p.report));
  }
}

// The program started again after such a crash puts the case back as it opens its
// project folder, before any dialog reads it.
TEST(PressFiles, ACrashInTheMiddleOfACommitIsPutRightWhenTheProgramStartsAgain) {
  const Press p = press_of(101);
  const std::map<std::string, std::string> files = {{p.report, earlier(p.report)}, {p.book, earlier(p.book)}};
  int menus = 0;
  const Placed run = placed_press("menu 40092\nset 1015 40\nbutton 1104\nclose dialog\n", p, files, {}, {},
                                  [&](const std::string& line, const fs::path&) {
                                    if (line == "menu 40092" && ++menus == 1) crash_at_for_tests(3);
                                  });
  crash_at_for_tests(0);
  ASSERT_NE(strays(run.project()), "") << "the crash left no hidden file";
  const ProgramRun again = run_program_in(run.run.drives, "print 1025\n");
  const std::vector<std::string> boxes = boxes_in(again.transcript);
  ASSERT_EQ(boxes.size(), 1u) << again.transcript;
  EXPECT_NE(boxes[0].find("都已改回那次计算之前的文件，它留下的临时文件已删除。"), std::string::npos) << boxes[0];
  EXPECT_EQ(read_bytes(run.project() / p.input), p.saved);
  for (const auto& [name, bytes] : files) EXPECT_EQ(read_bytes(run.project() / name), bytes) << name;
  EXPECT_EQ(strays(run.project()), "");
}

// Mended: a record that the look could not settle (here damaged: cut before its END
// after 101's press with M 40 had exchanged its input data file) was named as the
// program started, again as the dialog opened, and again at each press. The program
// started again names it once, at its start, with every hidden file kept; the dialog
// opened, a press and the dialog opened again say nothing more of it.
TEST(PressFiles, ARecordThatCannotBeSettledIsNamedOnceARun) {
  const Press p = press_of(101);
  const std::map<std::string, std::string> files = {{p.report, earlier(p.report)}, {p.book, earlier(p.book)}};
  int menus = 0;
  const Placed run = placed_press("menu 40092\nset 1015 40\nbutton 1104\nclose dialog\n", p, files, {}, {},
                                  [&](const std::string& line, const fs::path&) {
                                    if (line == "menu 40092" && ++menus == 1) crash_at_for_tests(3);
                                  });
  crash_at_for_tests(0);
  const fs::path record = run.project() / (".zoq-commit." + std::to_string(::getpid()));
  ASSERT_TRUE(fs::exists(record));
  const std::string whole = read_bytes(record);
  write_bytes(record, whole.substr(0, whole.rfind("END")));
  const std::string hidden = "." + std::to_string(::getpid()) + ".part";
  const ProgramRun again =
      run_program_in(run.run.drives, "menu 40092\nbutton 1104\nprint 1025\nclose dialog\nmenu 40092\nclose dialog\n");
  const std::vector<std::string> boxes = boxes_in(again.transcript);
  ASSERT_EQ(boxes.size(), 1u) << again.transcript;
  EXPECT_LT(again.transcript.find(boxes[0]), again.transcript.find("> menu 40092")) << "not named at the start";
  EXPECT_EQ(boxes[0], "message: 警告！: 工程文件夹 D:\\ZOQPROJ\\ 中有一次计算在替换文件时中断（程序被关闭或断电），它留下的记录 D:\\ZOQPROJ\\.zoq-commit." +
                          std::to_string(::getpid()) + " 已损坏，没有据此改动任何文件。它的临时文件 D:\\ZOQPROJ\\." + p.input + hidden +
                          "、D:\\ZOQPROJ\\." + p.book + hidden + "、D:\\ZOQPROJ\\." + p.report + hidden + " 都已保留，" + p.input +
                          "、" + p.book + "、" + p.report + " 可能要用它们改回：请手工改回，改好后再删除这些临时文件和这个记录！");
  for (const std::string& f : {p.input, p.report, p.book}) {
    EXPECT_TRUE(fs::exists(run.project() / ("." + f + hidden))) << f << "'s hidden file removed";
  }
  EXPECT_EQ(read_bytes(record), whole.substr(0, whole.rfind("END")));
  // Mended: the program started again after that good press asked once more for the older
  // files to be put back by hand, over the files that the press had written anew. It
  // names the hidden files kept, and the files as written since.
  const ProgramRun next = run_program_as_process(run.run.drives, "");
  const std::vector<std::string> named = boxes_in(next.transcript);
  ASSERT_EQ(named.size(), 1u) << next.transcript;
  EXPECT_NE(named[0].find("都已保留；zoq-0101.TXT、zoq0101.tex、" + p.report + " 在那次中断之后已重新写入：请核对后手工删除这些临时文件和这个记录！"),
            std::string::npos)
      << named[0];
  EXPECT_EQ(named[0].find("改回"), std::string::npos) << named[0];
}

// Mended: a hidden file that the look after a crash could not remove (a read error) was
// named after a box that said that the hidden files were removed ("它留下的临时文件已删
// 除"), and never again. 101's press stopped as it removed its old files: the program
// started again with every removal refused (EIO) puts the case in order (the new one) and
// names each hidden file with its reason, and no removal; so does the dialog's opening
// after it. Started again with removals that go through, it removes them and says so.
TEST(PressFiles, AHiddenFileThatTheLookCannotRemoveIsNamedAtEachLook) {
  const Press p = press_of(101);
  const std::map<std::string, std::string> files = {{p.report, earlier(p.report)}, {p.book, earlier(p.book)}};
  int menus = 0;
  const Placed run = placed_press("menu 40092\nset 1015 40\nbutton 1104\nclose dialog\n", p, files, {}, {},
                                  [&](const std::string& line, const fs::path&) {
                                    if (line == "menu 40092" && ++menus == 1) crash_at_for_tests(7);
                                  });
  crash_at_for_tests(0);
  const std::string hidden = "." + std::to_string(::getpid()) + ".part";
  // The old book's copy (its old input data file's was removed before the crash), emptied
  // at the first look.
  const std::string left = "D:\\ZOQPROJ\\." + p.book + hidden + "（读写错误";
  fail_removals_for_tests(EIO);
  const ProgramRun again = run_program_in(run.run.drives, "menu 40092\nprint 1015\nclose dialog\n");
  fail_removals_for_tests(0);
  const std::vector<std::string> boxes = boxes_in(again.transcript);
  ASSERT_EQ(boxes.size(), 2u) << again.transcript;
  const std::string folder = "message: 警告！: 工程文件夹 D:\\ZOQPROJ\\ 中";
  EXPECT_EQ(boxes[0].substr(0, boxes[0].find("无法删除临时文件 ")),
            folder + "有一次计算在删除临时文件时中断（程序被关闭或断电）：zoq-0101.TXT、" + p.report + "、zoq0101.tex 都是那次计算写入的。");
  EXPECT_EQ(boxes[1].substr(0, boxes[1].find("无法删除临时文件 ")), folder + "有一次中断的计算（程序被关闭或断电）留下的临时文件。");
  EXPECT_NE(boxes[0].find(left + "，已清空）"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[1].find(left + "）"), std::string::npos) << boxes[1];
  for (const std::string& box : boxes) EXPECT_EQ(box.find("已删除"), std::string::npos) << box;
  EXPECT_NE(again.transcript.find("1015: 40.00\n"), std::string::npos) << again.transcript;
  EXPECT_NE(strays(run.project()), "");
  const ProgramRun then = run_program_in(run.run.drives, "");
  EXPECT_EQ(boxes_in(then.transcript),
            std::vector<std::string>{folder + "有一次中断的计算（程序被关闭或断电）留下的临时文件，已删除。"})
      << then.transcript;
  EXPECT_EQ(strays(run.project()), "");
}

// Mended: 3,000 records that could not be trusted gave one box of 372 kB, and a record
// that named many hidden files named each. A box names a screenful: five findings, each
// list of files at most twelve names and then how many in all, and then how many
// findings more. Here a record replaced by a link (named as such), a damaged record with
// twenty hidden files, and forty damaged records being written, the first with a hidden
// file (said to be of a press that replaced nothing, where it was said to be of one
// stopped as it replaced its files).
TEST(PressFiles, ALookNamesAScreenfulAndHowManyMore) {
  const fs::path drives = fresh_drives();
  const fs::path project = project_of(drives);
  fs::create_directories(project);
  write_bytes(drives / "elsewhere", "a record elsewhere");
  fs::create_symlink(drives / "elsewhere", project / ".zoq-commit.2");
  write_bytes(project / ".zoq-commit.1", "ZOQ-COMMIT 0\nU\t0\nH\t.zoq");
  for (int k = 1; k <= 20; ++k) write_bytes(project / (".zoq-0101.TXT.1-" + std::to_string(k) + ".part"), "kept");
  for (int k = 0; k < 40; ++k) write_bytes(project / (".zoq-writing." + std::to_string(2000 + k)), "damaged");
  write_bytes(project / ".a.OUT.2000.part", "kept");
  const ProgramRun run = run_program_in(drives, "");
  const std::vector<std::string> boxes = boxes_in(run.transcript);
  ASSERT_EQ(boxes.size(), 1u) << run.transcript;
  const std::string& box = boxes[0];
  EXPECT_LT(box.size(), 4000u) << box;
  EXPECT_NE(box.find("它留下的记录 D:\\ZOQPROJ\\.zoq-commit.2 已不是普通文件（被换成了链接或文件夹），没有据此改动任何文件。"), std::string::npos)
      << box;
  EXPECT_NE(box.find(".part 等 20 个 都已保留"), std::string::npos) << box;
  size_t listed = 0;
  for (size_t at = box.find(".zoq-0101.TXT.1-"); at != std::string::npos; at = box.find(".zoq-0101.TXT.1-", at + 1)) ++listed;
  EXPECT_EQ(listed, 12u) << box;
  // A record being written, whose press replaced nothing.
  EXPECT_NE(box.find("有一次计算中断（程序被关闭或断电），它留下的记录 D:\\ZOQPROJ\\.zoq-writing.2000 已损坏，没有据此改动任何文件。它的临时文件 "
                     "D:\\ZOQPROJ\\.a.OUT.2000.part 都已保留，那次计算还没有替换任何文件：请核对后手工删除这些临时文件和这个记录！"),
            std::string::npos)
      << box;
  size_t findings = 0;
  for (size_t at = box.find("它留下的记录 "); at != std::string::npos; at = box.find("它留下的记录 ", at + 1)) ++findings;
  EXPECT_EQ(findings, 5u) << box;
  EXPECT_EQ(box.substr(box.find("另有 ")),
            "另有 37 处中断的计算留下的记录或临时文件没有在此列出，请查看工程文件夹 D:\\ZOQPROJ\\ ！")
      << box;
  EXPECT_EQ(read_bytes(drives / "elsewhere"), "a record elsewhere");
  EXPECT_TRUE(fs::exists(project / ".zoq-0101.TXT.1-20.part"));
}

// Mended: where old files could not be put back after a failed press, every file named
// the reason of the first, and the results said "计算结果文件没有写入！" while the input data
// file held the new case. Each old file kept aside is named with its own reason, and the
// results say which files hold this press's bytes; the next opening puts them back.
TEST(PressFiles, OldFilesNotPutBackAreNamedEachWithItsReason) {
  const Press p = press_of(101);
  const std::string project = "D:\\ZOQPROJ\\";
  const std::string hidden = "." + std::to_string(::getpid()) + ".part";
  const std::map<std::string, std::string> files = {{p.report, earlier(p.report)}, {p.book, earlier(p.book)}};
  const Placed run = placed_press(
      "menu 40092\nset 1015 40\nbutton 1104\nprint 1025\nprint 1028\nclose dialog\nmenu 40092\nprint 1015\n", p, files,
      [&](const fs::path&) {
        fail_renames_for_tests("zoq0101.tex", EPERM);
        fail_put_backs_for_tests(p.input, EPERM);
        fail_put_backs_for_tests(p.report, EIO);
      },
      [&](const fs::path&) {});
  fail_renames_for_tests("", 0);
  fail_put_backs_for_tests("", 0);
  const std::string box = "message: 错误！: 无法替换文件 " + project + "zoq0101.tex（没有写入权限） ！原有的 " + project + p.report +
                          " 保存在 " + project + "." + p.report + hidden + "（读写错误）、" + project + p.input + " 保存在 " +
                          project + "." + p.input + hidden + "（没有写入权限），请手工改回！\n";
  EXPECT_NE(run.pressed.find(box), std::string::npos) << run.pressed;
  const std::string note = "文件没有全部改回：" + p.report + "、" + p.input + " 已是本次写入的，请手工改回！\n";
  EXPECT_NE(run.pressed.find("1025: " + note), std::string::npos) << run.pressed;
  EXPECT_NE(run.pressed.find("1028: " + note), std::string::npos) << run.pressed;
  // The next opening puts them back.
  const std::string& t = run.run.transcript;
  const std::string opening = t.substr(t.find("> menu 40092", t.find("> close dialog")));
  EXPECT_NE(opening.find("都已改回那次计算之前的文件"), std::string::npos) << opening;
  EXPECT_NE(opening.find("1015: 30.00\n"), std::string::npos) << opening;
  EXPECT_EQ(read_bytes(run.project() / p.input), p.saved);
  for (const auto& [name, bytes] : files) EXPECT_EQ(read_bytes(run.project() / name), bytes) << name;
  EXPECT_EQ(strays(run.project()), "");
}

// Mended: where the file system refused flock and no lock file could be made either, a
// press went on unlocked without a word. It goes on, and says so once a run.
TEST(PressFiles, AFolderThatTakesNoLockIsNamedOnce) {
  const Press p = press_of(101);
  const Placed run = placed_press("menu 40092\nbutton 1104\nbutton 1104\nprint 1025\n", p, {},
                                  [](const fs::path&) { fail_locks_for_tests(ENOLCK, EACCES); });
  fail_locks_for_tests(0, 0);
  EXPECT_EQ(boxes_in(run.pressed),
            std::vector<std::string>{"message: 警告！: 工程文件夹 D:\\ZOQPROJ\\ 无法加锁（文件系统不支持加锁），同时进行的另一个计算可能写入同一个文件夹！"})
      << run.pressed;
  EXPECT_EQ(strays(run.project()), "");
}

// Mended: 1001's β group showed no button on a first entry, and the press wrote β 0.65:
// the dialog shows the 0.65 that it calculates.
TEST(CorbelFirstEntry, ShowsTheBetaThatItWrites) {
  const ProgramRun run = run_in_process("menu 40011\nprint 1115\nprint 1116\nbutton 1114\n");
  EXPECT_NE(run.transcript.find("1115: 1\n"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("1116: 0\n"), std::string::npos) << run.transcript;
  const std::string saved = read_bytes(run.file("zoq-1001.TXT"));
  EXPECT_EQ(saved.substr(saved.find("\r\n") + 2, 12), "        0.65");
}

}  // namespace
}  // namespace zoq::test::failed_writes_test

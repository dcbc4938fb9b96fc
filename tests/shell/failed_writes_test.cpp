// The files of a press: written whole or named as not written, and the input data file
// written only by a press that its read-back accepts. Each case runs a module's saved
// golden case from its menu item, in this process.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "modules/fields.h"
#include "shell/menu.h"
#include "shell/registry.h"
#include "support/module_test.h"
#include "text/gbk.h"
#include "text/paths.h"

namespace zoq::test::failed_writes_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInputError = "输入数据有误，或超出软件能力！";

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

}  // namespace
}  // namespace zoq::test::failed_writes_test

#include "support/test_support.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "text/gbk.h"
#include "text/units.h"

namespace zoq::test {
namespace fs = std::filesystem;

namespace {
fs::path g_root;
int g_counter = 0;

// The folder for the tests' project folders: the machine's memory-backed one where it
// has one that runs programs and TMPDIR names no other. The cases write, sync and
// remove some hundred thousand small files; on a disk each sync waits for it.
fs::path scratch_base() {
  struct statvfs shm {};
  if (std::getenv("TMPDIR") == nullptr && access("/dev/shm", W_OK | X_OK) == 0 && statvfs("/dev/shm", &shm) == 0 &&
      (shm.f_flag & ST_NOEXEC) == 0) {
    return "/dev/shm";
  }
  return fs::temp_directory_path();
}

}  // namespace

void Environment::SetUp() {
  std::random_device rd;
  g_root = scratch_base() / ("zoq-test-" + std::to_string(rd()));
  fs::create_directories(g_root);
  setenv("ZOQ_DRIVES", (g_root / "drives0").c_str(), 1);
}

void Environment::TearDown() {
  std::error_code ec;
  fs::remove_all(g_root, ec);
}

fs::path fresh_drives() {
  fs::path p = g_root / ("drives" + std::to_string(++g_counter));
  fs::create_directories(p);
  setenv("ZOQ_DRIVES", p.c_str(), 1);
  return p;
}

void KitFixture::SetUp() {
  fresh_drives();
  install_kit(std::make_unique<Kit>(std::make_unique<HeadlessFrontend>(), std::make_unique<FixedClock>(kTestDate)));
}

void KitFixture::TearDown() {
  close_all_units();
  install_kit(nullptr);
}

void KitFixture::use_script(const std::string& script) {
  script_.str(script);
  script_.clear();
  auto f = std::make_unique<HeadlessFrontend>(script_, out_);
  frontend_ = f.get();
  kit().set_frontend(std::move(f));
}

std::string cat(std::initializer_list<std::string_view> pieces) {
  size_t n = 0;
  for (std::string_view piece : pieces) n += piece.size();
  std::string s;
  s.reserve(n);
  for (std::string_view piece : pieces) s.append(piece);
  return s;
}

std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> read_lines(const fs::path& p) {
  std::string bytes = read_bytes(p);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << p << ": last line without CR LF";
      end = bytes.size();
    }
    lines.push_back(from_gbk(bytes.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

void write_bytes(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

fs::path test_dir() { return fs::path(ZOQ_TEST_DIR); }

testing::AssertionResult same_lines(const std::string& expected, const std::string& actual) {
  if (expected == actual) return testing::AssertionSuccess();
  std::istringstream e(expected), a(actual);
  std::string le, la;
  for (int n = 1;; ++n) {
    bool ge = static_cast<bool>(std::getline(e, le));
    bool ga = static_cast<bool>(std::getline(a, la));
    if (!ge && !ga) break;
    if (!ge || !ga || le != la) {
      return testing::AssertionFailure() << "line " << n << " differs\n  expected: " << (ge ? le : "(end)")
                                         << "\n  actual:   " << (ga ? la : "(end)");
    }
  }
  return testing::AssertionFailure() << "texts differ in line ends";
}

namespace {
fs::path find_ignoring_case(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string n = it->path().filename().string();
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == lower) return it->path();
  }
  return dir / name;
}
}  // namespace

fs::path ProgramRun::project() const { return find_ignoring_case(drives / "d", "ZOQPROJ"); }

fs::path ProgramRun::file(const std::string& name) const { return find_ignoring_case(project(), name); }

testing::AssertionResult matches_golden(const fs::path& actual, const fs::path& golden) {
  std::error_code ec;
  if (!fs::exists(actual, ec)) return testing::AssertionFailure() << actual << " was not written";
  if (!fs::exists(golden, ec)) {
    const char* write = std::getenv("ZOQ_WRITE_GOLDEN");
    if (write != nullptr && std::string(write) == "1") {
      fs::create_directories(golden.parent_path(), ec);
      fs::copy_file(actual, golden, fs::copy_options::overwrite_existing, ec);
      return testing::AssertionSuccess() << "golden written: " << golden;
    }
    return testing::AssertionFailure() << "no golden file " << golden;
  }
  std::string a = read_bytes(actual);
  std::string g = read_bytes(golden);
  if (a == g) return testing::AssertionSuccess();
  return testing::AssertionFailure() << golden.filename() << ": " << same_lines(from_gbk(g), from_gbk(a)).message();
}

namespace {
ProgramRunner g_runner = nullptr;
}  // namespace

void set_program_runner(ProgramRunner runner) { g_runner = runner; }

ProgramRun run_program(const std::string& script) { return run_program_in(fresh_drives(), script); }

ProgramRun run_program_in(const fs::path& drives, const std::string& script) {
  return g_runner != nullptr ? g_runner(drives, script) : run_program_as_process(drives, script);
}

ProgramRun run_program_as_process(const fs::path& drives, const std::string& script) {
  ProgramRun run;
  run.drives = drives;
  fs::path script_file = run.drives / "script.txt";
  write_bytes(script_file, script);
  fs::path out_file = run.drives / "transcript.txt";
  std::string cmd = "ZOQ_DRIVES='" + run.drives.string() + "' ZOQ_DATE=2023-02-03 ZOQ_SCRIPT='" +
                    script_file.string() + "' '" + std::string(ZOQ_BINARY) + "' > '" + out_file.string() +
                    "' 2>&1";
  int rc = std::system(cmd.c_str());
  run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  run.transcript = read_bytes(out_file);
  return run;
}

FolderHeldElsewhere::FolderHeldElsewhere(const fs::path& folder) {
  const std::string path = folder.string();
  int ready[2];
  int release[2];
  if (::pipe(ready) != 0) return;
  if (::pipe(release) != 0) {
    ::close(ready[0]);
    ::close(ready[1]);
    return;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The other process: only calls that a child of a fork may make.
    ::close(ready[0]);
    ::close(release[1]);
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
    const char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
    if (::write(ready[1], &held, 1) != 1) ::_exit(1);
    char end = 0;
    while (::read(release[0], &end, 1) > 0) {
    }
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  char held = 0;
  if (pid > 0 && ::read(ready[0], &held, 1) == 1 && held == 1) {
    pid_ = pid;
    release_ = release[1];
  } else {
    ::close(release[1]);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
  }
  ::close(ready[0]);
}

FolderHeldElsewhere::~FolderHeldElsewhere() {
  if (pid_ <= 0) return;
  ::close(release_);
  ::waitpid(pid_, nullptr, 0);
}

}  // namespace zoq::test

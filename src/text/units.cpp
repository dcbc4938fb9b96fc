#include "text/units.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/gbk.h"
#include "text/paths.h"

namespace zoq {
namespace fs = std::filesystem;

namespace {

// A file written and closed, waiting under its hidden name beside its place.
struct HeldFile {
  fs::path beside;
  fs::path target;
  fs::path folder;  // the folder written, which the press holds while it writes
  std::string name;
  bool whole = true;
  bool awaits_keep = false;  // held: takes its place only once kept
  bool kept = false;
  int error = 0;  // the failed write of a held file, counted once it is kept
  unsigned long long dev = 0, ino = 0;  // the hidden file as its unit created it
  unsigned long long size = 0, hash = 0;  // its bytes
};

// A folder held by the press under way: an advisory lock on the folder itself (`fd`), or
// a lock file in it.
struct FolderHold {
  unsigned long long dev = 0, ino = 0;  // the folder
  int fd = -1;
  fs::path lock_file;
  unsigned long long lock_dev = 0, lock_ino = 0;
};

// The files of the press under way (and the held files outside one).
struct Batch {
  int depth = 0;
  bool failed = false;           // an open or a write of the batch failed
  bool carried = false;          // a press gone on to its next stage with units open
  std::vector<HeldFile> held;    // closed, waiting beside their places
  std::vector<Unit*> opened;     // the units opened for writing during the batch
  std::vector<Unit*> writing;    // every unit writing, in a batch or not
  std::vector<FolderHold> holds; // the folders held
  std::function<void(int)> wait; // the timed wait of the program, in hundredths
};
// Never destroyed: a unit closed as the program ends still finds it.
Batch& batch() {
  static auto* b = new Batch;
  return *b;
}

// The hidden files that units of this process made and that are not yet placed or
// removed: no look for the leftovers of a dead press takes them.
std::set<fs::path>& live_hidden() {
  static auto* live = new std::set<fs::path>;
  return *live;
}

int& failing_writes() {
  static int error = 0;
  return error;
}

struct FailingOpen {
  std::string name;  // lower case
  int error = 0;
};
FailingOpen& failing_opens() {
  static FailingOpen f;
  return f;
}
FailingOpen& failing_renames() {
  static FailingOpen f;
  return f;
}
int& failing_removals() {
  static int error = 0;
  return error;
}
bool& no_exchange() {
  static bool none = false;
  return none;
}
bool& no_links() {
  static bool none = false;
  return none;
}
std::map<std::string, int>& failing_put_backs() {
  static auto* f = new std::map<std::string, int>;  // by name in lower case
  return *f;
}
struct FailingLocks {
  int flock = 0;
  int lock_file = 0;
};
FailingLocks& failing_locks() {
  static FailingLocks f;
  return f;
}

// A commit stopped dead at a step, for tests (crash_at_for_tests).
struct CrashHook {
  int step = 0;
  bool kill = false;
  int taken = 0;       // the steps of the commit under way so far
  bool dead = false;   // stopped: nothing more is written, renamed or removed
};
CrashHook& crash_hook() {
  static CrashHook h;
  return h;
}
bool dead() { return crash_hook().dead; }

// Forgets the folders held as a killed process does: the locks go with its descriptors,
// a lock file stays.
void drop_holds_as_dead() {
  for (const FolderHold& h : batch().holds) {
    if (h.fd >= 0) ::close(h.fd);
  }
  batch().holds.clear();
}

// Whether the commit under way stops dead before this step, as a program killed there
// would (tests only).
bool stops_here() {
  CrashHook& h = crash_hook();
  if (h.dead) return true;
  if (h.step == 0 || ++h.taken < h.step) return false;
  if (h.kill) ::kill(::getpid(), SIGKILL);
  h.dead = true;
  drop_holds_as_dead();
  return true;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// FNV-1a, 64 bits: the bytes of a new file, by which a record tells it from the old one.
unsigned long long hash_of(std::string_view bytes) {
  unsigned long long h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// The hidden names beside a file under which it may be written before it takes its
// place: the process's own, then a few more of its own where one stands already.
constexpr int kHiddenNames = 64;
fs::path hidden_name(const fs::path& target, int k) {
  std::string name = "." + target.filename().string() + "." + std::to_string(::getpid());
  if (k > 0) name += "-" + std::to_string(k);
  return target.parent_path() / (name + ".part");
}

// Whether a name is a hidden name of a press (".NAME.<pid>.part", ".NAME.<pid>-k.part").
bool is_hidden_name(const std::string& name) {
  constexpr std::string_view part = ".part";
  if (name.size() < 8 || name[0] != '.' || name.compare(name.size() - part.size(), part.size(), part) != 0) return false;
  const std::string stem = name.substr(0, name.size() - part.size());
  const size_t dot = stem.find_last_of('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == stem.size()) return false;
  const std::string number = stem.substr(dot + 1);
  const size_t dash = number.find('-');
  auto digits = [](std::string_view d) {
    return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (dash == std::string::npos) return digits(number);
  return digits(std::string_view(number).substr(0, dash)) && digits(std::string_view(number).substr(dash + 1));
}

// Why a file or a folder may not be written, as the system says it (0: it may): the
// process's access (a file or a folder of another user, a read-only disk, an immutable
// file), and a write bit for its owner, which a user who made it read-only cleared and
// which binds the program as it binds the owner, whoever runs it.
int write_refused(const fs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return errno;
  if (::access(p.c_str(), W_OK) != 0) return errno;
  if ((st.st_mode & S_IWUSR) == 0) return EACCES;
  return 0;
}

// Whether what stands at `p` is the file made there (a link or a file put in its place
// since is never taken for it).
bool is_made(const fs::path& p, unsigned long long dev, unsigned long long ino) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == dev && st.st_ino == ino;
}

// Whether a plain file (no link, no folder) stands at `p`.
bool is_plain_file(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The Windows path of a hidden file beside the file `name` (a Windows path).
std::string windows_name_of(const std::string& name, const fs::path& hidden) {
  const size_t slash = name.find_last_of('\\');
  return (slash == std::string::npos ? std::string() : name.substr(0, slash + 1)) + hidden.filename().string();
}

// The folder part of a Windows path ("D:\ZOQPROJ\").
std::string windows_folder_of(const std::string& name) {
  const size_t slash = name.find_last_of('\\');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// Empties a hidden file that cannot be removed, so that it keeps no copy of a file at
// full size; only the one made, and only where no other name shares its bytes.
bool empty_made(const fs::path& p, unsigned long long dev, unsigned long long ino) {
  const int fd = ::open(p.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool emptied = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == dev && st.st_ino == ino &&
                       st.st_nlink == 1 && ::ftruncate(fd, 0) == 0;
  ::close(fd);
  return emptied;
}

// Removes a plain file, as a test may refuse it: 0, or the system's error number.
int remove_plain(const fs::path& p) {
  if (const int e = failing_removals()) return e;
  return ::unlink(p.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

// Removes a hidden file beside the file `owner` (a Windows path), only where it is the
// one made; one that cannot be removed (an append-only folder) is emptied and kept in
// the list of left_behind().
//
// Mended: a hidden file that could be neither put in place nor removed stayed at full
// size without a word, and one more was left by each press.
void remove_made(const fs::path& p, unsigned long long dev, unsigned long long ino, const std::string& owner) {
  if (dead() || !is_made(p, dev, ino)) return;
  live_hidden().erase(p);
  const int e = remove_plain(p);
  if (e == 0) return;
  left_behind().push_back({windows_name_of(owner, p), e, empty_made(p, dev, ino), {}});
}

// Syncs a folder, so that the names renamed in it stand after a power loss: 0, or the
// system's error number (none where the file system cannot sync a folder).
int sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  const int e = ::fsync(fd) == 0 || errno == EINVAL || errno == EBADF || errno == EROFS ? 0 : errno;
  ::close(fd);
  return e;
}

// The input data file as the open dialog read it.
struct Remembered {
  bool set = false;
  fs::path host;
  FileImage image;
};
Remembered& remembered() {
  static auto* r = new Remembered;
  return *r;
}

// What stands at a host path: nothing, what cannot be read as a file, or a file.
FileImage image_of_path(const fs::path& p) {
  FileImage out;
  std::error_code ec;
  if (fs::symlink_status(p, ec).type() == fs::file_type::not_found || ec) return out;
  out.kind = FileImage::Kind::Unreadable;
  if (!fs::is_regular_file(p, ec)) return out;
  std::ifstream in(p, std::ios::binary);
  if (!in) return out;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return out;
  out.kind = FileImage::Kind::Bytes;
  out.bytes = bytes.str();
  return out;
}

bool same_place(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return a == b || fs::equivalent(a, b, ec);
}

// What a host path holds for the program: a file that a press has accepted and that
// waits beside its place to take it with the press's other files (the input data file
// of a calculation's first stage, which its second stage reads) is the file; otherwise
// what stands there.
FileImage image_of_host(const fs::path& p) {
  for (const HeldFile& f : batch().held) {
    if ((f.awaits_keep && !f.kept) || !f.whole || !same_place(f.target, p)) continue;
    if (is_made(f.beside, f.dev, f.ino)) return image_of_path(f.beside);
  }
  return image_of_path(p);
}

// Whether the plain file at `p` holds these bytes (by their size and hash).
bool holds_bytes(const fs::path& p, unsigned long long size, unsigned long long hash) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) != size) {
    return false;
  }
  const FileImage image = image_of_path(p);
  return image.kind == FileImage::Kind::Bytes && hash_of(image.bytes) == hash;
}

void recover_held(const fs::path& folder, const std::string& windows_folder);

// ------------------------------------------------------------------ the press's folder

constexpr int kFolderWaits = 30;  // of 10 hundredths
constexpr const char* kLockFile = ".zoq-lock";
// A lock file that names no process (its process stopped as it made it) is stale once
// it is this old, in seconds.
constexpr long kNamelessLockAge = 60;

// This machine's name, which a lock file names beside its process.
std::string host_name() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "?";
  return name;
}

// Whether a lock file is stale: it names a process of this machine that no longer runs,
// or this process, which does not hold the folder (a press of it that stopped dead), or
// none, and is old.
bool stale_lock(const fs::path& lock) {
  struct stat st {};
  if (::lstat(lock.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const FileImage image = image_of_path(lock);
  std::istringstream in(image.bytes);
  long pid = 0;
  std::string host;
  if (!(in >> pid >> host) || pid <= 0) return ::time(nullptr) - st.st_mtime > kNamelessLockAge;
  if (host != host_name()) return false;
  if (pid == ::getpid()) return true;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

enum class Take { Held, Busy, None };

// Takes the lock of a folder by a lock file created afresh in it, naming this process;
// one that is stale is removed first.
Take take_lock_file(const fs::path& folder, FolderHold& hold) {
  const fs::path lock = folder / kLockFile;
  for (int tries = 0; tries < 2; ++tries) {
    int e = failing_locks().lock_file;
    const int fd = e != 0 ? -1 : ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      const std::string who = std::to_string(::getpid()) + " " + host_name() + "\n";
      const bool written = ::write(fd, who.data(), who.size()) == static_cast<ssize_t>(who.size());
      struct stat st {};
      ::fstat(fd, &st);
      ::close(fd);
      hold.lock_file = lock;
      hold.lock_dev = st.st_dev;
      hold.lock_ino = st.st_ino;
      if (written) return Take::Held;
      ::unlink(lock.c_str());
      return Take::None;
    }
    if (e == 0) e = errno;
    if (e != EEXIST) return Take::None;
    if (!stale_lock(lock) || ::unlink(lock.c_str()) != 0) return Take::Busy;
  }
  return Take::Busy;
}

// Tries once to take the lock of a folder: flock of the folder itself, or where the file
// system refuses it (`refused`, kept from one try to the next), a lock file.
Take take_lock(const fs::path& folder, FolderHold& hold, int& refused) {
  if (refused == 0) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int e = fd < 0 ? errno : failing_locks().flock;
    if (fd >= 0 && e == 0) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        hold.fd = fd;
        return Take::Held;
      }
      e = errno;
    }
    if (fd >= 0) ::close(fd);
    if (e == EWOULDBLOCK || e == EINTR) return Take::Busy;
    // ENOLCK, EBADF (a network disk, where flock of a folder opened for reading becomes a
    // lock that needs it opened for writing), a folder that cannot be read …
    refused = e == EBADF || e == EINVAL || e == EOPNOTSUPP ? ENOLCK : e;
  }
  return take_lock_file(folder, hold);
}

// Names a folder that no lock could be had on, once a run, for the press under way.
void note_unlocked(const struct stat& folder, const std::string& windows_folder, int error) {
  static auto* noted = new std::set<std::pair<unsigned long long, unsigned long long>>;
  if (batch().depth == 0 || !noted->insert({folder.st_dev, folder.st_ino}).second) return;
  unlocked_folders().push_back({windows_folder, error});
}

// Holds the folder that a press writes, so that one press at a time writes it: true
// where it is held (or cannot be held at all: a folder that cannot be looked at, a file
// system that takes neither lock), false where another press holds it beyond a moment's
// wait (about 3 s, in waits of the program's own; none where `wait` is false). A folder
// newly held is looked at for what a press that no longer runs left in it.
//
// Mended: two presses in one project folder at once could each put some of their files
// in place, so that the input data file of one stood beside the brief report and the
// book of the other, without a word; where the file system refused flock (ENOLCK; EBADF
// on a network disk) the press went on unlocked without a word; a file that a link names
// was written in the link's target folder while the link's folder was held; a folder
// reached by two paths (a link to it) was held twice, the second hold waiting for the
// first.
bool hold_folder(const fs::path& folder, const std::string& windows_folder, bool wait = true) {
  Batch& b = batch();
  struct stat st {};
  if (dead() || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
  for (const FolderHold& h : b.holds) {
    if (h.dev == st.st_dev && h.ino == st.st_ino) return true;
  }
  FolderHold hold;
  hold.dev = st.st_dev;
  hold.ino = st.st_ino;
  int refused = 0;
  for (int waits = 0;; ++waits) {
    const Take t = take_lock(folder, hold, refused);
    if (t == Take::Held) {
      b.holds.push_back(hold);
      recover_held(folder, windows_folder);
      return true;
    }
    if (t == Take::None) {
      note_unlocked(st, windows_folder, refused);
      return true;
    }
    if (!wait || waits == kFolderWaits) return false;
    if (b.wait) {
      b.wait(10);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
}

void release_folders() {
  for (const FolderHold& h : batch().holds) {
    if (h.fd >= 0) ::close(h.fd);
    if (!h.lock_file.empty() && is_made(h.lock_file, h.lock_dev, h.lock_ino)) ::unlink(h.lock_file.c_str());
  }
  batch().holds.clear();
}

// Lets the folders go once nothing of this process writes them: no press under way or
// gone on to its next stage, no file held, no unit writing.
void release_if_idle() {
  const Batch& b = batch();
  if (b.depth > 0 || b.carried || !b.held.empty() || !b.writing.empty()) return;
  release_folders();
}

// ------------------------------------------------------------------ the record of a commit

constexpr std::string_view kRecordPrefix = ".zoq-commit.";
constexpr std::string_view kRecordHead = "ZOQ-COMMIT ";  // then 0: under way, 1: done

// What a record names of one file of its press.
struct RecordedFile {
  bool fresh = false;                         // no file stood at its place
  unsigned long long size = 0, hash = 0;      // the new file's bytes
  unsigned long long old_size = 0, old_hash = 0, old_dev = 0, old_ino = 0;  // the old file
  fs::path target, beside, aside;  // its place, the new file's hidden name, the old file's second name
};
struct Record {
  bool done = false;
  std::vector<fs::path> records;  // the record in each folder of the press, marked in this order
  std::vector<RecordedFile> files;
};

std::string record_text(const Record& r) {
  std::string t = std::string(kRecordHead) + (r.done ? "1" : "0") + "\n";
  for (const fs::path& p : r.records) t += "R\t" + p.string() + "\n";
  for (const RecordedFile& f : r.files) {
    t += "F\t" + std::string(f.fresh ? "1" : "0");
    for (const unsigned long long n : {f.size, f.hash, f.old_size, f.old_hash, f.old_dev, f.old_ino}) {
      t += "\t" + std::to_string(n);
    }
    t += "\t" + f.target.string() + "\t" + f.beside.string() + "\t" + f.aside.string() + "\n";
  }
  return t + "END\n";
}

std::vector<std::string> tab_fields(const std::string& line) {
  std::vector<std::string> out;
  size_t b = 0;
  for (size_t e; (e = line.find('\t', b)) != std::string::npos; b = e + 1) out.push_back(line.substr(b, e - b));
  out.push_back(line.substr(b));
  return out;
}

// Reads a record: false where it is none, or was cut before it was whole (its press
// stopped before its first file took its place).
bool read_record(const fs::path& p, Record& r) {
  const FileImage image = image_of_path(p);
  if (image.kind != FileImage::Kind::Bytes) return false;
  std::istringstream in(image.bytes);
  std::string line;
  if (!std::getline(in, line) || line.size() != kRecordHead.size() + 1 || line.rfind(kRecordHead, 0) != 0) return false;
  r.done = line.back() == '1';
  while (std::getline(in, line)) {
    if (line == "END") return !r.records.empty();
    const std::vector<std::string> f = tab_fields(line);
    if (f.size() == 2 && f[0] == "R") {
      r.records.emplace_back(f[1]);
    } else if (f.size() == 11 && f[0] == "F") {
      RecordedFile file;
      file.fresh = f[1] == "1";
      unsigned long long* n[] = {&file.size, &file.hash, &file.old_size, &file.old_hash, &file.old_dev, &file.old_ino};
      for (size_t k = 0; k < 6; ++k) *n[k] = std::strtoull(f[2 + k].c_str(), nullptr, 10);
      file.target = f[8];
      file.beside = f[9];
      file.aside = f[10];
      r.files.push_back(file);
    } else {
      return false;
    }
  }
  return false;
}

// The records of a commit under way, one in each folder of its press, open to be marked.
struct Records {
  std::vector<fs::path> paths;
  std::vector<std::string> owners;  // a file of the press in the same folder (a Windows path)
  std::vector<int> fds;
  Records() = default;
  Records(const Records&) = delete;
  Records& operator=(const Records&) = delete;
  ~Records() {
    for (const int fd : fds) ::close(fd);
  }
};

// The folders of the files, each once, in the order of the files.
std::vector<fs::path> folders_of(const std::vector<HeldFile>& files) {
  std::vector<fs::path> out;
  for (const HeldFile& f : files) {
    if (std::none_of(out.begin(), out.end(), [&](const fs::path& d) { return d == f.folder; })) out.push_back(f.folder);
  }
  return out;
}

int sync_folders(const std::vector<HeldFile>& files) {
  for (const fs::path& d : folders_of(files)) {
    if (const int e = sync_folder(d)) return e;
  }
  return 0;
}

// A name that stands nowhere yet for a file of this process in `folder` (`stem`, then
// "-1", "-2" … after the process's number).
fs::path free_name(const fs::path& folder, const std::string& stem, const std::string& end) {
  for (int k = 0;; ++k) {
    const fs::path p = folder / (stem + std::to_string(::getpid()) + (k > 0 ? "-" + std::to_string(k) : "") + end);
    struct stat st {};
    if ((::lstat(p.c_str(), &st) != 0 && errno == ENOENT) || k == kHiddenNames) return p;
  }
}

// What the record says of a file: where its old file goes, and the old file's bytes.
RecordedFile recorded(const HeldFile& f) {
  RecordedFile r;
  r.size = f.size;
  r.hash = f.hash;
  r.target = f.target;
  r.beside = f.beside;
  struct stat st {};
  r.fresh = ::lstat(f.target.c_str(), &st) != 0;
  if (r.fresh) return r;
  r.old_dev = st.st_dev;
  r.old_ino = st.st_ino;
  const FileImage old = image_of_path(f.target);
  r.old_size = old.bytes.size();
  r.old_hash = hash_of(old.bytes);
  r.aside = free_name(f.folder, "." + f.target.filename().string() + ".", ".part");
  return r;
}

// Creates a record of this process in a folder, under a name that stands nowhere yet:
// its descriptor, or -1 (errno set).
int create_record(const fs::path& folder, fs::path& path) {
  for (int k = 0; k < kHiddenNames; ++k) {
    path = folder / (std::string(kRecordPrefix) + std::to_string(::getpid()) + (k > 0 ? "-" + std::to_string(k) : ""));
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes the record of a commit in each folder of its files, synced there with the
// folder: 0, or the system's error number (then none stands).
int write_records(const std::vector<HeldFile>& files, Record& r, Records& out) {
  int e = 0;
  for (const fs::path& d : folders_of(files)) {
    fs::path path;
    const int fd = create_record(d, path);
    if (fd < 0) {
      e = errno != 0 ? errno : EEXIST;
      break;
    }
    out.paths.push_back(path);
    out.fds.push_back(fd);
    const auto owner = std::find_if(files.begin(), files.end(), [&](const HeldFile& f) { return f.folder == d; });
    out.owners.push_back(owner->name);
  }
  if (e == 0) {
    r.records = out.paths;
    for (const HeldFile& f : files) r.files.push_back(recorded(f));
    const std::string text = record_text(r);
    for (const int fd : out.fds) {
      if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) e = errno != 0 ? errno : EIO;
      if (e == 0 && ::fsync(fd) != 0 && errno != EINVAL) e = errno;
      if (e != 0) break;
    }
  }
  if (e == 0) e = sync_folders(files);
  if (e == 0) return 0;
  for (const fs::path& p : out.paths) ::unlink(p.c_str());
  return e;
}

// Marks the records as done, the first first: the commit's point of no return.
int mark_done(const Records& records) {
  for (const int fd : records.fds) {
    if (::pwrite(fd, "1", 1, static_cast<off_t>(kRecordHead.size())) != 1) return errno != 0 ? errno : EIO;
    if (::fsync(fd) != 0 && errno != EINVAL) return errno;
  }
  return 0;
}

// Removes the records of a commit; one that cannot be removed (an append-only folder)
// is emptied, so that it names nothing, and kept in the list of left_behind().
void remove_records(const Records& records) {
  for (size_t k = 0; k < records.paths.size(); ++k) {
    const int e = remove_plain(records.paths[k]);
    if (e == 0) continue;
    const bool emptied = k < records.fds.size() && ::ftruncate(records.fds[k], 0) == 0;
    left_behind().push_back({windows_name_of(records.owners[k], records.paths[k]), e, emptied, {}});
  }
}

// ------------------------------------------------------------------ putting files in place

int rename_flags(const fs::path& from, const fs::path& to, unsigned flags) {
  if ((flags & RENAME_EXCHANGE) != 0 && no_exchange()) return EINVAL;
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0 ? 0 : errno;
}
bool unsupported(int e) { return e == EINVAL || e == ENOSYS || e == EOPNOTSUPP; }
int plain_rename(const fs::path& from, const fs::path& to) { return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno; }

// The commit stopped dead (tests).
constexpr int kStopped = -1;

// How a file took its place, so that it can be put back.
struct Placed {
  enum class How { Fresh, Exchanged, Linked, Moved };
  const HeldFile* file = nullptr;
  How how = How::Fresh;
  fs::path aside;  // Linked, Moved: the second name of the old file
  unsigned long long old_dev = 0, old_ino = 0;
};

// Puts back the old file of a file placed: true where it stands in its place again. One
// that cannot be put back stays under its hidden name and is kept in the list of
// left_behind() as holding it.
bool put_back(const Placed& p) {
  if (dead()) return false;
  const HeldFile& f = *p.file;
  const auto refused = failing_put_backs().find(lower(f.target.filename().string()));
  int e = refused != failing_put_backs().end() && p.how != Placed::How::Fresh ? refused->second : 0;
  fs::path holds;
  switch (p.how) {
    case Placed::How::Fresh:
      if (is_made(f.target, f.dev, f.ino)) e = remove_plain(f.target);
      break;
    case Placed::How::Exchanged:
      holds = f.beside;
      if (e == 0 && is_made(f.beside, p.old_dev, p.old_ino)) {
        e = rename_flags(f.beside, f.target, RENAME_EXCHANGE);
        if (unsupported(e)) e = plain_rename(f.beside, f.target);
      }
      break;
    case Placed::How::Linked:
    case Placed::How::Moved:
      holds = p.aside;
      if (e == 0 && is_made(p.aside, p.old_dev, p.old_ino)) e = plain_rename(p.aside, f.target);
      break;
  }
  if (e != 0 && !holds.empty()) left_behind().push_back({windows_name_of(f.name, holds), e, false, f.name});
  return e == 0;
}

// Puts a file in its place where the file system cannot exchange two names: its old
// file kept under a second name (a hard link; where the file system holds none, exFAT or
// FAT, moved there by a plain rename), then the new file renamed into its place, or where
// that is refused, the old file put back: 0, or the error of the step refused.
//
// Mended: where the file system could neither exchange two names nor hold a hard link
// (exFAT, as most USB sticks are), every press over a saved case was refused with
// link's error ("没有写入权限"), which was not the reason.
int place_aside(const HeldFile& f, Placed& out) {
  out.how = Placed::How::Linked;
  const int linked = no_links() ? EPERM : (::link(f.target.c_str(), out.aside.c_str()) == 0 ? 0 : errno);
  if (linked == EEXIST) return EEXIST;
  if (linked != 0) {
    out.how = Placed::How::Moved;
    if (const int e = plain_rename(f.target, out.aside)) return e;
  }
  // A crash before the link or the move finds the state of one before the exchange.
  if (stops_here()) return kStopped;
  const int refused = plain_rename(f.beside, f.target);
  if (refused == 0) return 0;
  if (out.how == Placed::How::Linked) {
    remove_made(out.aside, out.old_dev, out.old_ino, f.name);
  } else {
    put_back(out);
  }
  return refused;
}

// Puts one file in its place, its old file kept aside under the hidden name (exchanged
// with it) or, where the file system cannot exchange two names, under `aside`: 0, or the
// system's error number, nothing changed.
int place_one(const HeldFile& f, const fs::path& aside, Placed& out) {
  out.file = &f;
  out.aside = aside;
  if (!is_made(f.beside, f.dev, f.ino)) return ENOENT;
  if (failing_renames().error != 0 && lower(f.target.filename().string()) == failing_renames().name) {
    return failing_renames().error;
  }
  struct stat old {};
  if (::lstat(f.target.c_str(), &old) != 0) {
    if (errno != ENOENT) return errno;
    out.how = Placed::How::Fresh;
    if (stops_here()) return kStopped;
    int e = rename_flags(f.beside, f.target, RENAME_NOREPLACE);
    if (unsupported(e)) e = plain_rename(f.beside, f.target);
    if (e != EEXIST) return e;
    if (::lstat(f.target.c_str(), &old) != 0) return errno;
  }
  if (!S_ISREG(old.st_mode)) return S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
  out.old_dev = old.st_dev;
  out.old_ino = old.st_ino;
  if (aside.empty()) return EEXIST;
  out.how = Placed::How::Exchanged;
  if (stops_here()) return kStopped;
  const int e = rename_flags(f.beside, f.target, RENAME_EXCHANGE);
  if (!unsupported(e)) return e;
  return place_aside(f, out);
}

// Removes the old file of a file placed, kept aside until every file of the press was
// in its place.
void drop_old(const Placed& p) {
  if (p.how == Placed::How::Exchanged) remove_made(p.file->beside, p.old_dev, p.old_ino, p.file->name);
  if (p.how == Placed::How::Linked || p.how == Placed::How::Moved) {
    remove_made(p.aside, p.old_dev, p.old_ino, p.file->name);
  }
}

// Puts back the files placed by a commit that failed and removes their new files; its
// records go where every old file stands again, else they stay, so that the next look
// at the folder puts back what could not be.
void roll_back(const std::vector<Placed>& done, const std::vector<HeldFile>& files, const Records& records) {
  bool all = true;
  for (auto it = done.rbegin(); it != done.rend(); ++it) all = put_back(*it) && all;
  for (const HeldFile& g : files) remove_made(g.beside, g.dev, g.ino, g.name);
  if (!all || dead()) return;
  sync_folders(files);
  remove_records(records);
}

// Puts the files in their places together: each old file stays aside until the last new
// file is in its place; where one cannot take its place (a rename refused), each placed
// before it is put back. Before the first file takes its place, a record of the commit
// is written and synced in each folder of the files; once the last is in place and the
// folders synced, the records are marked as done, then the old files removed, then the
// records. False where the files did not take their places (the failure in
// write_failures()); the hidden files are then removed.
//
// Mended: a rename refused after others had gone through (a book of another user in a
// folder with the sticky bit, an append-only book) left the files before it in place:
// the input data file held the new case beside the old book. A crash between two
// renames (the program killed, the machine losing power) left a mixed case that nothing
// found, and the old files under hidden names for good.
bool place_together(const std::vector<HeldFile>& files) {
  if (dead()) return false;
  // Whatever the end, no hidden file of the commit is a file still written.
  for (const HeldFile& f : files) live_hidden().erase(f.beside);
  crash_hook().taken = 0;
  if (stops_here()) return false;
  Record record;
  Records records;
  if (const int e = write_records(files, record, records)) {
    write_failures().push_back({files.front().name, e, false, true});
    for (const HeldFile& g : files) remove_made(g.beside, g.dev, g.ino, g.name);
    return false;
  }
  std::vector<Placed> done;
  int refused = 0;
  const HeldFile* at = &files.front();
  for (size_t k = 0; k < files.size() && refused == 0; ++k) {
    Placed p;
    refused = place_one(files[k], record.files[k].aside, p);
    if (refused == kStopped) return false;
    if (refused == 0) done.push_back(p);
    at = &files[k];
  }
  if (refused == 0) refused = sync_folders(files);
  if (refused == 0 && stops_here()) return false;
  if (refused == 0) refused = mark_done(records);
  if (refused != 0) {
    write_failures().push_back({at->name, refused, false, true});
    roll_back(done, files, records);
    return false;
  }
  for (const Placed& p : done) {
    if (stops_here()) return false;
    drop_old(p);
  }
  if (stops_here()) return false;
  remove_records(records);
  Remembered& r = remembered();
  for (const HeldFile& f : files) {
    if (r.set && same_place(r.host, f.target)) r.image = image_of_path(r.host);
  }
  return true;
}

// Holds the folders of the files: false where another press holds one (the failure in
// write_failures()).
bool hold_folders(const std::vector<HeldFile>& files) {
  for (const HeldFile& f : files) {
    if (hold_folder(f.folder, windows_folder_of(f.name))) continue;
    write_failures().push_back({f.name, kFolderBusy, false, true});
    return false;
  }
  return true;
}

// ------------------------------------------------------------------ what a dead press left

// The Windows path of a file that a look at `folder` (a Windows path) found.
std::string found_name(const std::string& windows_folder, const fs::path& p) {
  return windows_folder + p.filename().string();
}

// Removes a hidden file that a dead press left; one that cannot be removed and holds
// bytes is emptied (where no other name shares them) and named.
void remove_found(const fs::path& p, const std::string& windows_folder, Recovery& out) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const int e = remove_plain(p);
  if (e == 0) {
    ++out.hidden;
    return;
  }
  if (st.st_size > 0) out.left.push_back({found_name(windows_folder, p), e, empty_made(p, st.st_dev, st.st_ino), {}});
}

// Whether the target stands as the old file of a recorded file (its inode and bytes).
bool old_stands(const RecordedFile& f) {
  struct stat st {};
  return !f.fresh && ::lstat(f.target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == f.old_dev &&
         st.st_ino == f.old_ino && holds_bytes(f.target, f.old_size, f.old_hash);
}

// Puts back the old file of a file of a press that stopped before its point of no
// return: true where it stands in its place (or none stood there), and what stands
// aside is removed; false where it could not be put back (named as holding it).
bool put_back_found(const RecordedFile& f, const std::string& windows_folder, Recovery& out) {
  int e = 0;
  fs::path from;
  struct stat st {};
  const bool stands = ::lstat(f.target.c_str(), &st) == 0;
  if (!old_stands(f) && (holds_bytes(f.target, f.size, f.hash) || !stands)) {
    // The new file in its place, or none (its old file moved aside, the new not yet in).
    if (is_plain_file(f.aside)) {
      from = f.aside;
    } else if (!f.fresh && stands && is_plain_file(f.beside)) {
      from = f.beside;
    }
    if (!from.empty()) {
      e = plain_rename(from, f.target);
    } else if (f.fresh && stands) {
      e = remove_plain(f.target);
    }
  }
  if (e != 0) {
    out.left.push_back({found_name(windows_folder, from), e, false, found_name(windows_folder, f.target)});
    return false;
  }
  for (const fs::path& p : {f.beside, f.aside}) {
    if (!p.empty()) remove_found(p, windows_folder, out);
  }
  return true;
}

// Removes the old file of a file of a press that had passed its point of no return.
bool finish_found(const RecordedFile& f, const std::string& windows_folder, Recovery& out) {
  for (const fs::path& p : {f.beside, f.aside}) {
    if (!p.empty()) remove_found(p, windows_folder, out);
  }
  return true;
}

// The records of commits being settled by the look under way (a press of several
// folders has one in each).
std::set<fs::path>& settling() {
  static auto* s = new std::set<fs::path>;
  return *s;
}

// Puts in order what the press of a record found left: where it had passed its point of
// no return (a record of it marked as done), its old files removed; else every old file
// put back and its new files removed. Its records are removed where each file stands
// whole; else they stay, and so do the hidden files they name (`keep`).
void settle_record(const Record& r, const std::string& windows_folder, std::set<fs::path>& keep) {
  auto keep_all = [&] {
    for (const RecordedFile& f : r.files) keep.insert({f.beside, f.aside});
    for (const fs::path& q : r.records) keep.insert(q);
  };
  // A press of several folders, settled by the look that holds its first folder.
  if (!settling().insert(r.records.front()).second) {
    keep_all();
    return;
  }
  // The other folders of the press are held first; one that another press holds now is
  // left for later.
  for (const fs::path& p : r.records) {
    if (hold_folder(p.parent_path(), windows_folder, false)) continue;
    keep_all();
    return;
  }
  Recovery out;
  out.folder = windows_folder;
  out.found_commit = true;
  out.finished = r.done;
  for (const fs::path& p : r.records) {
    Record other;
    if (read_record(p, other) && other.done) out.finished = true;
  }
  bool whole = true;
  for (const RecordedFile& f : r.files) {
    out.files.push_back(f.target.filename().string());
    whole = (out.finished ? finish_found(f, windows_folder, out) : put_back_found(f, windows_folder, out)) && whole;
  }
  for (const RecordedFile& f : r.files) sync_folder(f.target.parent_path());
  if (whole) {
    Recovery quiet;
    for (const fs::path& p : r.records) remove_found(p, windows_folder, quiet);
    out.left.insert(out.left.end(), quiet.left.begin(), quiet.left.end());
  } else {
    keep_all();
  }
  recoveries().push_back(out);
}

// The records and the hidden files in a folder (plain files only).
void found_in(const fs::path& folder, std::vector<fs::path>& records, std::vector<fs::path>& hidden) {
  DIR* d = ::opendir(folder.c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name.rfind(kRecordPrefix, 0) == 0) {
      if (is_plain_file(folder / name)) records.push_back(folder / name);
    } else if (is_hidden_name(name) && is_plain_file(folder / name)) {
      hidden.push_back(folder / name);
    }
  }
  ::closedir(d);
  std::sort(records.begin(), records.end());
  std::sort(hidden.begin(), hidden.end());
}

// Puts in order what presses that no longer run left in a folder that this process has
// just taken hold of (no other press is under way there): each record of a commit is
// settled, and each hidden file that no press under way made is removed; what was found
// and done is kept in recoveries(). A record or hidden file emptied before, as one that
// could not be removed, is passed over without a word.
//
// Mended: a crash in the middle of a commit left a mixed case (the input data file of
// the new case beside the brief report and the book of the old) and the old files at
// full size under hidden names, which the next opening neither found nor removed.
void recover_held(const fs::path& folder, const std::string& windows_folder) {
  if (dead()) return;
  std::vector<fs::path> records, hidden;
  found_in(folder, records, hidden);
  if (records.empty() && hidden.empty()) return;
  const bool outermost = settling().empty();
  std::set<fs::path> keep;
  Recovery loose;
  loose.folder = windows_folder;
  for (const fs::path& p : records) {
    Record r;
    if (read_record(p, r)) {
      settle_record(r, windows_folder, keep);
    } else if (keep.count(p) == 0 && settling().count(p) == 0) {
      // A record cut as it was written: its press stopped before its first file took its
      // place.
      Recovery quiet;
      remove_found(p, windows_folder, quiet);
      loose.left.insert(loose.left.end(), quiet.left.begin(), quiet.left.end());
    }
  }
  for (const fs::path& p : hidden) {
    if (keep.count(p) == 0 && live_hidden().count(p) == 0) remove_found(p, windows_folder, loose);
  }
  if (loose.hidden > 0 || !loose.left.empty()) recoveries().push_back(loose);
  if (outermost) settling().clear();
}

}  // namespace

namespace {

void forget_writing(Unit* u) {
  std::vector<Unit*>& writing = batch().writing;
  writing.erase(std::remove(writing.begin(), writing.end(), u), writing.end());
}

}  // namespace

Unit::~Unit() {
  close();
  std::vector<Unit*>& opened = batch().opened;
  opened.erase(std::remove(opened.begin(), opened.end(), this), opened.end());
  forget_writing(this);
}

bool Unit::refuse_open(int error) {
  note_failure(error != 0 ? error : EIO, true);
  return false;
}

bool Unit::open_write(std::string_view windows_path) {
  close();
  name_ = std::string(windows_path);
  failed_ = false;
  error_ = 0;
  awaits_keep_ = false;
  auto p = host_path(windows_path);
  if (!p || dead()) return refuse_open(p ? EIO : ENOENT);
  folder_ = p->parent_path();
  std::error_code ec;
  fs::path place = *p;
  if (fs::is_symlink(place, ec)) {
    // The file that a link names is written where it lies; a link that names no file
    // (or a loop of links) is not followed to make one.
    if (!fs::exists(place, ec)) return refuse_open(ENOLINK);
    place = fs::canonical(place, ec);
    if (ec) return refuse_open(ENOLINK);
  }
  target_ = place;
  // A press holds the folder that it writes from its first open there to its last file
  // in place (a file written outside a press, until it takes its place).
  const fs::path folder = target_.parent_path();
  if (!hold_folder(folder, windows_folder_of(name_))) return refuse_open(kFolderBusy);
  struct stat old {};
  const bool existed = ::stat(target_.c_str(), &old) == 0;
  if (existed) {
    if (S_ISDIR(old.st_mode)) return refuse_open(EISDIR);
    if (!S_ISREG(old.st_mode)) return refuse_open(EINVAL);
    if (const int e = write_refused(target_)) return refuse_open(e);
  }
  if (!fs::is_directory(folder, ec)) {
    // Mended: a press whose project folder was removed while its dialog was open made
    // the folder again without a word (and without the data bank); a press makes none.
    if (fs::exists(folder, ec)) return refuse_open(ENOTDIR);
    if (batch().depth > 0) return refuse_open(ENOENT);
    fs::create_directories(folder, ec);
    if (ec) return refuse_open(ec.value());
    if (!hold_folder(folder, windows_folder_of(name_))) return refuse_open(kFolderBusy);
  }
  if (const int e = write_refused(folder)) return refuse_open(e);
  if (failing_opens().error != 0 && lower(target_.filename().string()) == failing_opens().name) {
    return refuse_open(failing_opens().error);
  }
  // Mended: the hidden file had one name, opened as it stood: a link planted there was
  // followed and the press wrote through it into the file it names, and a stale hidden
  // file or folder left by a crash stood in the press's way. It is created afresh under
  // a name of the process's own, never through a link; a name that stands already is
  // passed over.
  int fd = -1;
  for (int k = 0; k < kHiddenNames && fd < 0; ++k) {
    beside_ = hidden_name(target_, k);
    fd = ::open(beside_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return refuse_open(errno);
  }
  if (fd < 0) return refuse_open(EEXIST);
  struct stat made {};
  ::fstat(fd, &made);
  made_dev_ = made.st_dev;
  made_ino_ = made.st_ino;
  live_hidden().insert(beside_);
  // The file replaced keeps the mode its user gave it.
  if (existed) ::fchmod(fd, old.st_mode & 07777);
  out_ = ::fdopen(fd, "wb");
  if (out_ == nullptr) {
    const int e = errno;
    ::close(fd);
    remove_made(beside_, made_dev_, made_ino_, name_);
    return refuse_open(e);
  }
  if (batch().depth > 0) batch().opened.push_back(this);
  batch().writing.push_back(this);
  return true;
}

bool Unit::open_read(std::string_view windows_path) {
  close();
  name_ = std::string(windows_path);
  failed_ = false;
  error_ = 0;
  auto p = host_path(windows_path);
  if (!p) return false;
  std::error_code ec;
  if (!fs::is_regular_file(*p, ec)) return false;
  in_.open(*p, std::ios::binary);
  at_start_ = true;
  return in_.is_open();
}

void Unit::note_failure(int error, bool opening) {
  if (failed_) return;
  failed_ = true;
  error_ = error;
  // A held file's failure counts once it is kept (keep_held_files).
  if (awaits_keep_) return;
  if (batch().depth > 0) batch().failed = true;
  write_failures().push_back({name_, error, opening, false});
}

// Writes the lines into the file beside the place, whole and to the disk, and closes
// it; false where that failed.
bool Unit::put_out() {
  errno = 0;
  if (failing_writes() != 0) {
    note_failure(failing_writes());
  } else if (!body_.empty() && std::fwrite(body_.data(), 1, body_.size(), out_) != body_.size()) {
    note_failure(errno != 0 ? errno : EIO);
  }
  if (!failed_ && std::fflush(out_) != 0) note_failure(errno != 0 ? errno : EIO);
  // The data on the disk before the file takes its place.
  if (!failed_ && ::fsync(::fileno(out_)) != 0 && errno != EINVAL) note_failure(errno);
  if (std::fclose(out_) != 0 && !failed_) note_failure(errno != 0 ? errno : EIO);
  out_ = nullptr;
  hash_ = hash_of(body_);
  return !failed_;
}

void Unit::close() {
  Batch& b = batch();
  if (out_ != nullptr && dead()) {
    // A process stopped dead (tests) writes nothing more.
    std::fclose(out_);
    out_ = nullptr;
  } else if (out_ != nullptr) {
    if (!pending_.empty() || !pending_gbk_.empty()) write_line("");
    const bool whole = put_out();
    HeldFile held{beside_, target_,    target_.parent_path(), name_, whole, awaits_keep_, false, error_,
                  made_dev_, made_ino_, body_.size(),          hash_};
    if (awaits_keep_ || b.depth > 0 || b.carried) {
      b.held.push_back(held);
    } else if (!whole) {
      remove_made(beside_, made_dev_, made_ino_, name_);
    } else {
      // A file written outside a press takes its place alone, as a press's files do.
      place_together({held});
    }
  }
  if (in_.is_open()) in_.close();
  pending_.clear();
  pending_gbk_.clear();
  body_.clear();
  awaits_keep_ = false;
  // The last unit of a press that went on to its next stage, closed outside a press (the
  // program ended between the stages): the press's files take their places together.
  forget_writing(this);
  if (b.carried && b.depth == 0 &&
      std::none_of(b.opened.begin(), b.opened.end(), [](const Unit* u) { return u->writing(); })) {
    FileBatch rest;
  }
  release_if_idle();
}

std::string& Unit::written() {
  if (!pending_.empty() || !pending_gbk_.empty()) write_line("");
  return body_;
}

void Unit::discard() {
  if (out_ != nullptr) {
    std::fclose(out_);
    out_ = nullptr;
    remove_made(beside_, made_dev_, made_ino_, name_);
  }
  close();
}

Unit& Unit::operator<<(std::string_view s) {
  if (writing()) pending_.append(s);
  return *this;
}

Unit& Unit::bytes(std::string_view gbk) {
  if (writing()) {
    pending_gbk_ += to_gbk(pending_);
    pending_gbk_.append(gbk);
    pending_.clear();
  }
  return *this;
}

Unit& Unit::operator<<(Endl) {
  if (writing()) {
    std::string line;
    line.swap(pending_);
    write_line(line);
  }
  return *this;
}

void Unit::write_line(std::string_view utf8) {
  if (!writing()) return;
  std::string line = pending_;
  pending_.clear();
  line.append(utf8);
  std::string gbk;
  gbk.swap(pending_gbk_);
  write_bytes_line(gbk + to_gbk(line));
}

void Unit::write_bytes_line(std::string_view gbk) {
  if (!writing()) return;
  body_.append(gbk);
  body_.append("\r\n");
}

// Mended: files edited by hand were misread: a UTF-8 byte-order mark made the first
// value unreadable and shifted the others, and a file with CR line ends alone read as
// one line, so that the dialog fell back to its defaults without a word.
bool Unit::read_bytes_line(std::string& gbk) {
  if (!in_.is_open()) return false;
  gbk.clear();
  std::istream::int_type c = in_.get();
  if (c == std::istream::traits_type::eof()) return false;
  while (c != std::istream::traits_type::eof() && c != '\n') {
    if (c == '\r') {
      if (in_.peek() == '\n') in_.get();
      break;
    }
    gbk.push_back(static_cast<char>(c));
    c = in_.get();
  }
  if (at_start_ && gbk.rfind("\xEF\xBB\xBF", 0) == 0) gbk.erase(0, 3);
  at_start_ = false;
  return true;
}

bool Unit::read_line(std::string& utf8) {
  std::string bytes;
  if (!read_bytes_line(bytes)) return false;
  utf8 = from_gbk(bytes);
  return true;
}

namespace {

std::map<int, std::unique_ptr<Unit>>& unit_table() {
  static std::map<int, std::unique_ptr<Unit>> table;
  return table;
}

}  // namespace

Unit& unit(int number) {
  auto& slot = unit_table()[number];
  if (!slot) slot = std::make_unique<Unit>(number);
  return *slot;
}

void close_all_units() {
  for (auto& [number, u] : unit_table()) u->close();
}

bool read_file_bytes(std::string_view windows_path, std::string& bytes) {
  auto p = host_path(windows_path);
  if (!p) return false;
  std::ifstream in(*p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  bytes = ss.str();
  return true;
}

std::vector<WriteFailure>& write_failures() {
  static auto* failures = new std::vector<WriteFailure>;  // never destroyed, as batch()
  return *failures;
}

std::vector<LeftBehind>& left_behind() {
  static auto* left = new std::vector<LeftBehind>;  // never destroyed, as batch()
  return *left;
}

// Mended: a reason that the table did not know was shown as the system says it, in
// English ("错误 20：Not a directory" for a project folder replaced by a file). Every
// reason is in Chinese; the system's own words stand after it only where the table does
// not know the number.
std::string failure_reason(int error) {
  switch (error) {
    case ENOSPC: return "磁盘空间已满";
#ifdef EDQUOT
    case EDQUOT: return "超出磁盘配额";
#endif
    case EFBIG: return "文件超出允许的大小";
    case EACCES:
    case EPERM: return "没有写入权限";
    case EROFS: return "磁盘只读";
    case EIO: return "读写错误";
    case ENOENT: return "文件夹不存在";
    case EISDIR: return "同名的文件夹占用了文件名";
    case EINVAL: return "同名的不是普通文件";
    case ENOLINK: return "链接指向的文件不存在";
    case kFolderBusy: return "另一个计算正在写入工程文件夹";
    case ENOTDIR: return "路径中的文件夹被同名的文件占用";
    case ENAMETOOLONG: return "文件名太长";
    case ELOOP: return "链接层数太多";
    case EEXIST: return "同名的临时文件太多";
    case EMFILE:
    case ENFILE: return "打开的文件太多";
    case ENOMEM: return "内存不足";
    case EBUSY:
    case ETXTBSY: return "文件正被其他程序占用";
    case EXDEV: return "文件不在同一个磁盘上";
    case ENOTEMPTY: return "同名的文件夹不是空的";
    case EMLINK: return "文件夹中的文件太多";
    case ESTALE: return "网络文件已经失效";
    case ENXIO:
    case ENODEV: return "设备不存在";
    case EOPNOTSUPP: return "文件系统不支持这项操作";
    case ENOLCK: return "文件系统不支持加锁";
    case ETIMEDOUT: return "磁盘访问超时";
    case EINTR: return "操作被中断";
    default: break;
  }
  return "系统错误 " + std::to_string(error) + "（" + std::strerror(error) + "）";
}

namespace {

// Removes the held files (all, or those not kept).
void remove_held(bool all) {
  std::vector<HeldFile>& held = batch().held;
  auto gone = [all](const HeldFile& f) {
    if (!all && !(f.awaits_keep && !f.kept)) return false;
    remove_made(f.beside, f.dev, f.ino, f.name);
    return true;
  };
  held.erase(std::remove_if(held.begin(), held.end(), gone), held.end());
}

// Puts the held files that may take their places there (those kept, or all that await
// no keep) together; false where one was not whole or could not be put there, or the
// project folder is held by another press: none then takes its place, and each is
// removed.
bool place_held(bool kept_only) {
  Batch& b = batch();
  std::vector<HeldFile> ready, rest;
  for (const HeldFile& f : b.held) (f.awaits_keep ? f.kept : !kept_only) ? ready.push_back(f) : rest.push_back(f);
  b.held.swap(rest);
  if (ready.empty()) return true;
  const bool whole = std::all_of(ready.begin(), ready.end(), [](const HeldFile& f) { return f.whole; });
  if (!whole || !hold_folders(ready)) {
    for (const HeldFile& f : ready) remove_made(f.beside, f.dev, f.ino, f.name);
  } else if (place_together(ready)) {
    return true;
  }
  if (b.depth > 0) b.failed = true;
  return false;
}

bool any_writing(const std::vector<Unit*>& units) {
  return std::any_of(units.begin(), units.end(), [](const Unit* u) { return u->writing(); });
}

}  // namespace

FileBatch::FileBatch(std::function<void(int hundredths)> wait) {
  Batch& b = batch();
  if (b.depth++ > 0) return;
  b.failed = false;
  b.wait = std::move(wait);
  // A press that goes on from its first stage keeps the units that it opened there.
  if (!b.carried) b.opened.clear();
}

FileBatch::~FileBatch() {
  Batch& b = batch();
  if (b.depth > 1) {
    --b.depth;
    return;
  }
  // A unit still open (the first stage of a calculation in two stages): the press goes
  // on in its next stage, and its files, the input data file accepted included, wait
  // to take their places with those that the next stage closes, all or none.
  //
  // Mended: the first stage put its input data file in place as it ended, so that where
  // the second stage's book could not be written the input data file held the new case
  // beside the brief report and the book of the last (1001: Fv 300 beside Fv 250).
  if (!b.failed && any_writing(b.opened)) {
    remove_held(false);
    b.carried = true;
  } else {
    if (!b.failed) commit_files();
    if (b.failed) {
      // Every unit of the press still open goes too: none of its files takes its place.
      const std::vector<Unit*> opened = b.opened;
      for (Unit* u : opened) {
        if (u->writing()) u->discard();
      }
      remove_held(true);
    }
    // A held file not kept (the input data file of a refused press).
    remove_held(false);
    b.opened.clear();
    b.carried = false;
  }
  // A press gone on to its next stage holds its folders until its files take their places.
  //
  // Mended: 1001 let its folder go between its two stages, while its three files of the
  // first waited beside their places and another press could write the folder.
  if (!b.carried) release_folders();
  b.depth = 0;
  b.failed = false;
  b.wait = nullptr;
}

bool press_under_way() { return batch().depth > 0; }

bool commit_files() {
  Batch& b = batch();
  if (b.failed) {
    remove_held(true);
    return false;
  }
  return place_held(false);
}

bool keep_held_files() {
  bool all = true;
  for (HeldFile& f : batch().held) {
    if (!f.awaits_keep || f.kept) continue;
    f.kept = true;
    if (f.whole) continue;
    all = false;
    write_failures().push_back({f.name, f.error, false, false});
    if (batch().depth > 0) batch().failed = true;
  }
  if (batch().depth > 0) return all && !batch().failed;
  // Outside a press the files kept take their places at once.
  const bool placed = place_held(true);
  release_if_idle();
  return placed && all;
}

void drop_held_files() {
  remove_held(false);
  release_if_idle();
}

fs::path hidden_name_of(const fs::path& target, int k) { return hidden_name(target, k); }

FileImage image_of(std::string_view windows_path) {
  const auto p = host_path(windows_path);
  if (!p) return {};
  return image_of_host(*p);
}

FileImage remember_image(std::string_view windows_path) {
  Remembered& r = remembered();
  const auto p = host_path(windows_path);
  r.set = p.has_value();
  r.host = p.value_or(fs::path());
  r.image = p ? image_of_host(*p) : FileImage{};
  return r.image;
}

FileImage remembered_image(std::string_view windows_path) {
  const Remembered& r = remembered();
  const auto p = host_path(windows_path);
  if (!p) return {};
  if (r.set && *p == r.host) return r.image;
  return image_of_host(*p);
}

void fail_writes_for_tests(int error) { failing_writes() = error; }

void fail_opens_for_tests(std::string file_name, int error) {
  failing_opens() = {lower(std::move(file_name)), error};
}

void fail_renames_for_tests(std::string file_name, int error) {
  failing_renames() = {lower(std::move(file_name)), error};
}

void fail_removals_for_tests(int error) { failing_removals() = error; }

void no_exchange_for_tests(bool none) { no_exchange() = none; }


void no_links_for_tests(bool none) { no_links() = none; }

void fail_put_backs_for_tests(std::string file_name, int error) {
  if (file_name.empty()) {
    failing_put_backs().clear();
  } else {
    failing_put_backs()[lower(std::move(file_name))] = error;
  }
}

void fail_locks_for_tests(int flock_error, int lock_file_error) { failing_locks() = {flock_error, lock_file_error}; }

void crash_at_for_tests(int step, bool kill) {
  CrashHook& h = crash_hook();
  if (h.dead) {
    // The press that stopped is forgotten: its units closed without a word, its files
    // left where they stand, for the next look at the folder.
    close_all_units();
    Batch& b = batch();
    b.held.clear();
    b.opened.clear();
    b.writing.clear();
    b.carried = false;
    b.failed = false;
    live_hidden().clear();
  }
  h = CrashHook{step, kill, 0, false};
}

bool crashed_for_tests() { return crash_hook().dead; }

std::vector<Recovery>& recoveries() {
  static auto* found = new std::vector<Recovery>;  // never destroyed, as batch()
  return *found;
}

std::vector<Unlocked>& unlocked_folders() {
  static auto* folders = new std::vector<Unlocked>;  // never destroyed, as batch()
  return *folders;
}

void recover_folder(std::string_view windows_folder) {
  const auto p = host_path(windows_folder);
  struct stat st {};
  if (!p || dead() || ::stat(p->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  std::string folder(windows_folder);
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  // A folder held already was looked at as it was taken; one that another press holds
  // now is that press's to write.
  if (hold_folder(*p, folder, false)) release_if_idle();
}

}  // namespace zoq

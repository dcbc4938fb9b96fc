#include "text/folder_lock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/press_state.h"

namespace zoq {

namespace press {

namespace {

constexpr int kFolderWaits = 30;  // of 10 hundredths
constexpr const char* kLockFile = ".zoq-lock";
// Made by the one instance that takes a stale lock file over, while it does.
constexpr const char* kTakingFile = ".zoq-lock-taking";
// A lock file that names no process (its process stopped as it made it) is stale once
// it is this old, in seconds.
constexpr long kNamelessLockAge = 60;

struct FailingLocks {
  int flock = 0;
  int lock_file = 0;
};
FailingLocks& failing_locks() {
  static FailingLocks f;
  return f;
}

std::function<void()>& before_take_over() {
  static auto* step = new std::function<void()>;
  return *step;
}

std::function<void()>& after_moved_away() {
  static auto* step = new std::function<void()>;
  return *step;
}

std::function<void()>& before_lock_checked() {
  static auto* step = new std::function<void()>;
  return *step;
}

// Runs a test's step once, where one is set.
void run_once(std::function<void()>& step) {
  if (!step) return;
  const std::function<void()> now = std::move(step);
  step = nullptr;
  now();
}

// This machine's name, which a lock file names beside its process.
std::string host_name() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "?";
  return name;
}

// What a lock file that this process makes says: its process and its machine.
std::string lock_text() { return own_pid() + " " + host_name() + "\n"; }

// A lock file as it was found: the file, and what it said.
struct FoundLock {
  unsigned long long dev = 0, ino = 0;
  std::string bytes;
  bool operator==(const FoundLock&) const = default;
};

// A plain file at `p` as it stands now: false where none does.
bool lock_as_it_stands(const fs::path& p, FoundLock& found) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const FileImage image = image_of_path(p);
  found = {st.st_dev, st.st_ino, image.bytes};
  return image.kind == FileImage::Kind::Bytes;
}

// Whether a lock file is stale: it names a process of this machine that no longer runs,
// or this process, which does not hold the folder (a press of it that stopped dead), or
// none, and is old; `found` takes it as it was read.
bool stale_lock(const fs::path& lock, FoundLock& found) {
  struct stat st {};
  if (::lstat(lock.c_str(), &st) != 0 || !lock_as_it_stands(lock, found)) return false;
  std::istringstream in(found.bytes);
  long pid = 0;
  std::string host;
  if (!(in >> pid >> host) || pid <= 0) return ::time(nullptr) - st.st_mtime > kNamelessLockAge;
  if (host != host_name()) return false;
  if (pid == ::getpid()) return true;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Moves a lock file found stale out of its name, to a name of this process's own, and
// removes it: true where what was moved is that file (its inode and its bytes), else it
// is put back untouched (a link to it, or a rename that replaces nothing; where neither
// can be made, it stays under the name it was moved to, never removed) and false.
bool move_away(const fs::path& lock, const FoundLock& found) {
  fs::path own;
  for (int k = 0; k < kHiddenNames; ++k) {
    own = lock.parent_path() / (std::string(kLockFile) + "." + own_pid() + (k > 0 ? "-" + std::to_string(k) : ""));
    struct stat st {};
    if (::lstat(own.c_str(), &st) != 0) break;
  }
  if (rename_to_free(lock, own) != 0) return false;
  run_once(after_moved_away());
  FoundLock moved;
  if (!lock_as_it_stands(own, moved) || !(moved == found)) {
    if (::link(own.c_str(), lock.c_str()) == 0) {
      ::unlink(own.c_str());
    } else {
      rename_to_free(own, lock);
    }
    return false;
  }
  ::unlink(own.c_str());
  return true;
}

// The taking file of a folder, held while this instance takes a stale lock file over:
// created afresh, naming this process as a lock file does, and removed as the taking
// ends. One that a process of this machine that no longer runs left (killed as it took a
// lock over) is moved away as a stale lock file is, for the next try.
class Taking {
 public:
  explicit Taking(const fs::path& folder) : path_(folder / kTakingFile) {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      FoundLock left;
      if (errno == EEXIST && stale_lock(path_, left)) move_away(path_, left);
      return;
    }
    const std::string who = lock_text();
    held_ = ::write(fd, who.data(), who.size()) == static_cast<ssize_t>(who.size());
    struct stat st {};
    ::fstat(fd, &st);
    ::close(fd);
    dev_ = st.st_dev;
    ino_ = st.st_ino;
    if (!held_) ::unlink(path_.c_str());
  }
  ~Taking() {
    if (held_ && is_made(path_, dev_, ino_)) ::unlink(path_.c_str());
  }
  Taking(const Taking&) = delete;
  Taking& operator=(const Taking&) = delete;
  bool held() const { return held_; }

 private:
  fs::path path_;
  bool held_ = false;
  unsigned long long dev_ = 0, ino_ = 0;
};

// Takes over a stale lock file as it was found: true where this process took that file
// away (and may now make its own), false where it was not taken (another instance took
// it over first, or takes one over now).
//
// Mended: a stale lock file was read and then removed by its name, so that another
// instance could remove it between the two, make its own and begin a commit, and the
// first then removed that live lock and wrote the folder at the same time. Then it was
// renamed away to be checked, and put back where it was another instance's live lock:
// but while it was away a third instance made its own and took the folder, and looked
// at the live instance's commit as a dead one's ("程序被关闭或断电"), its files removed
// under it. One instance at a time takes a stale lock file over (the one that makes the
// taking file), and only the file found stale, as it still stands: a lock file made
// after it was read is never moved.
bool take_over(const fs::path& lock, const FoundLock& found) {
  run_once(before_take_over());
  const Taking taking(lock.parent_path());
  if (!taking.held()) return false;
  FoundLock now;
  if (!lock_as_it_stands(lock, now) || !(now == found)) return false;
  return move_away(lock, found);
}

enum class Take { Held, Busy, None };

// Takes the lock of a folder by a lock file created afresh in it, naming this process;
// one that is stale is taken over first.
Take take_lock_file(const fs::path& folder, FolderHold& hold) {
  const fs::path lock = folder / kLockFile;
  for (int tries = 0; tries < 2; ++tries) {
    int e = failing_locks().lock_file;
    const int fd = e != 0 ? -1 : ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      const std::string who = lock_text();
      const bool written = ::write(fd, who.data(), who.size()) == static_cast<ssize_t>(who.size());
      struct stat st {};
      ::fstat(fd, &st);
      ::close(fd);
      hold.lock_file = lock;
      hold.lock_dev = st.st_dev;
      hold.lock_ino = st.st_ino;
      hold.lock_bytes = who;
      if (written) return Take::Held;
      ::unlink(lock.c_str());
      return Take::None;
    }
    if (e == 0) e = errno;
    if (e != EEXIST) return Take::None;
    FoundLock found;
    if (!stale_lock(lock, found) || !take_over(lock, found)) return Take::Busy;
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

}  // namespace

// Mended: two presses in one project folder at once could each put some of their files
// in place, so that the input data file of one stood beside the brief report and the
// book of the other, without a word; where the file system refused flock (ENOLCK; EBADF
// on a network disk) the press went on unlocked without a word; a file that a link names
// was written in the link's target folder while the link's folder was held; a folder
// reached by two paths (a link to it) was held twice, the second hold waiting for the
// first.
bool hold_folder(const fs::path& folder, const std::string& windows_folder, bool wait) {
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

namespace {

// Whether the lock file of a hold stands as this process made it: the file itself, saying
// what it said.
bool own_lock_file(const FolderHold& h) {
  FoundLock now;
  return lock_as_it_stands(h.lock_file, now) && now == FoundLock{h.lock_dev, h.lock_ino, h.lock_bytes};
}

}  // namespace

bool lock_files_stand() {
  run_once(before_lock_checked());
  return std::all_of(batch().holds.begin(), batch().holds.end(),
                     [](const FolderHold& h) { return h.lock_file.empty() || own_lock_file(h); });
}

// Mended: a lock file whose bytes another had written over (the file itself kept) was
// removed as this press's own as it let its folder go.
void release_folders() {
  retire_writing_records();
  for (const FolderHold& h : batch().holds) {
    if (h.fd >= 0) ::close(h.fd);
    if (!h.lock_file.empty() && own_lock_file(h)) ::unlink(h.lock_file.c_str());
  }
  batch().holds.clear();
}

void release_if_idle() {
  const Batch& b = batch();
  if (b.depth > 0 || b.carried || !b.held.empty() || !b.writing.empty()) return;
  release_folders();
}

}  // namespace press

std::vector<Unlocked>& unlocked_folders() {
  static auto* folders = new std::vector<Unlocked>;  // never destroyed, as the press's state
  return *folders;
}

void fail_locks_for_tests(int flock_error, int lock_file_error) {
  press::failing_locks() = {flock_error, lock_file_error};
}

void before_stale_lock_taken_for_tests(std::function<void()> step) { press::before_take_over() = std::move(step); }

void after_stale_lock_moved_for_tests(std::function<void()> step) { press::after_moved_away() = std::move(step); }

void before_lock_checked_for_tests(std::function<void()> step) { press::before_lock_checked() = std::move(step); }

}  // namespace zoq

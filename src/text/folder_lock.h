#pragma once
// The lock of a project folder: one press at a time writes a folder. From its first open
// there to its last file in place the press holds an advisory lock on the folder that it
// writes (the folder of the file that a link names, where a link stands at the name):
// flock of the folder itself, so that no file is made for it, or where the file system
// refuses flock (ENOLCK; a network disk) a lock file ".zoq-lock" created afresh in the
// folder, naming its process and its machine. A lock file left by a process of this
// machine that no longer runs (or by this process, as a press of it that stopped dead)
// is stale, and taken over by one instance at a time (the one that makes the taking file
// ".zoq-lock-taking"), which reads it again and moves it away only where it is still the
// file found stale: a lock file made after it was read is never taken. What was moved is
// checked, and put back untouched where it is not that file. A press checks, as its
// commit begins, before its first file takes its place and before its mark, that its
// lock file still stands as it made it. An open of a folder that another press holds
// waits about 3 s, in the waits of the press (hundredths of a second; none given:
// sleeps), and then fails with kFolderBusy, so that the press writes nothing. A file
// written outside a press holds its folder from its open until it takes its place. Where
// no lock can be had at all, the press goes on unlocked and the folder is named once in
// unlocked_folders(). A folder newly held is looked at for what a press that no longer
// runs left in it (text/recovery.h).
#include <functional>
#include <string>
#include <vector>

namespace zoq {

// A folder that no lock could be had on (the flock refused and no lock file could be
// created): the Windows path of its folder and the error of the flock. Each folder once a
// run.
struct Unlocked {
  std::string folder;
  int error = 0;
};
std::vector<Unlocked>& unlocked_folders();

// For tests: flock of every folder fails with this error number (ENOLCK: a file system
// without locks; EBADF: a network disk), 0: none; and a lock file cannot be created, with
// this error number, 0: none.
void fail_locks_for_tests(int flock_error, int lock_file_error = 0);
// For tests: `step` runs once, after a lock file has been found stale and before it is
// taken over (what another instance may do meanwhile); none: nothing.
void before_stale_lock_taken_for_tests(std::function<void()> step);
// For tests: `step` runs once, after a lock file found stale has been moved away from its
// name and before what was moved is checked; none: nothing.
void after_stale_lock_moved_for_tests(std::function<void()> step);
// For tests: `step` runs once, as a press next checks its lock file; none: nothing.
void before_lock_checked_for_tests(std::function<void()> step);

}  // namespace zoq

#pragma once
// What a press that a crash stopped (the program killed, the machine losing power) left
// in a folder, and how the next press or opening of the folder puts it in order. The
// look acts only on a record of intent (text/record.h) that the user running made, and
// only inside the folder that the record lies in, on the names that the record's own
// press could have made there: its own hidden names (".NAME.<pid>.part" with the number
// that the record's name carries) and the files of the press in that folder, named
// relative to it, so that a folder moved or copied after the crash is put in order where
// it now lies, and nothing outside it is ever touched. A hidden-looking file that no
// record names is never taken.
//   - A record being written (".zoq-writing.<pid>"): its press stopped before anything
//     was replaced; the hidden files that it names (new bytes only) are removed, and it.
//   - A whole record of a commit (".zoq-commit.<pid>"), sealed and checked: where each
//     of its files stands as a step of its commit can have left it, the case is put back
//     whole, the old files where the commit had not passed its point of no return, the
//     new ones where it had; a file counts as put in order only when it stands there
//     with its bytes. The record goes once every file does.
//   - A record that cannot be read whole (cut after it took its whole name, a line
//     changed or dropped, its head altered), or whose files do not stand as its commit
//     can have left them, or whose commit's point of no return is in a record of another
//     folder that cannot be read: nothing is moved or removed, and every hidden file of
//     its process is kept and named, the case perhaps to be put back by hand.
//   - A record of another user (the user it names, or its file's owner where the file
//     system keeps owners: not on a FAT or exFAT disk, nor where a file that this user
//     makes is not this user's), one that names a file outside its folder, a name that its
//     press could not have made or files that no press of a module writes together, or one
//     larger than any press writes: left alone, and said so.
//   - A name of a record at which no plain file stands (a link, a folder): nothing is moved
//     or removed, and every hidden file of its process is kept and named.
//   - A hidden file of another user at a name that a record gives (where the file system
//     keeps owners): never put in place; nothing is moved or removed, and every hidden file
//     of its process is kept and named.
// A hidden file that cannot be removed is named, and its record kept, marked as put in
// order, so that the next look removes it or names it again. A record that is left as
// it is, is named once a run.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/units.h"

namespace zoq {

// What a press or an opening of a folder found of a press that a crash stopped in the
// middle of its commit, and did: `folder` the Windows path of the folder looked at
// ("D:\ZOQPROJ\"); `found_commit` whether it found a record of that commit (else a
// record being written, of a press that stopped before its first file took its place);
// `finished` whether that press had passed the point of no return of its commit (its
// new files stand, its old ones are removed) or not (every old file is put back);
// `whole` whether each file stands so now; `files` the names of the files of that press;
// `hidden` how many hidden files of presses that no longer run were removed; `left` what
// could not be put back (`holds`) or removed; `hidden_only` that the case was put in
// order at an earlier look, which could not remove every hidden file.
// `doubt` says why a record was not acted on, `record` its Windows path and `kept` the
// hidden files kept for it (Windows paths); `superseded` that each file that they are of
// was written anew since the record (a press after the crash), so that none of them is
// needed to put it back.
struct Recovery {
  enum class Doubt {
    None,
    Damaged,    // not whole as sealed
    Unmatched,  // its files do not stand as its commit can have left them
    Undecided,  // its point of no return is in the record of another folder, not read
    Foreign,    // it names a file outside its folder, a name its press could not make or
                // files that no press writes together, or it is larger than any press writes
    OtherUser,  // made by another user
    NotAFile,   // no plain file stands at its name (a link, a folder)
    OtherOwner, // a hidden file at a name that it gives is another user's
  };
  std::string folder;
  bool found_commit = false;
  bool finished = false;
  bool whole = true;
  std::vector<std::string> files;
  int hidden = 0;
  std::vector<LeftBehind> left;
  bool hidden_only = false;
  Doubt doubt = Doubt::None;
  std::string record;
  std::vector<std::string> kept;
  bool superseded = false;
};
// What was found since the list was last cleared, in its order.
std::vector<Recovery>& recoveries();
// Looks at the folder of a Windows path ("D:\ZOQPROJ\") for what a press that no longer
// runs left in it (above), where no other press holds the folder now; found, it is put in
// order and kept in recoveries().
void recover_folder(std::string_view windows_folder);

// The files that one press of a module writes together in its folder, as the program
// knows them from its modules: whether `names` (host names, as a record gives them) are
// the files of one press (`all`: all of them; else some of them, as the record of a press
// that writes two folders, or a hidden file of a record being written, names them). Until
// it is set, no names are, and the look acts on no record.
using PressFiles = std::function<bool(const std::vector<std::string>& names, bool all)>;
void set_press_files(PressFiles press_files);

// For tests: the program takes itself for this user (a user number), as another user of
// the machine running it would be; -1: the user it runs as.
void run_as_user_for_tests(int uid);

}  // namespace zoq

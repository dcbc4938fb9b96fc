/*
 * Builds and reads back the text of the records, and makes and takes apart the names of records
 * and hidden files. A record grows in order: record_head, a hidden_line for each hidden file,
 * commit_lines, then seal_of over all the text before it. Reading runs the other way: the text is
 * split into lines and then at tabs, and each line must have its exact shape. read_whole_record
 * demands the seal and a strict order of lines, while read_writing_record accepts a cut tail. All
 * of it works on strings alone and opens no file.
 */
#include "text/record.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "text/press_state.h"

namespace zoq::press {

namespace {

constexpr std::string_view kHead = "ZOQ-COMMIT ";
constexpr std::string_view kPart = ".part";

bool all_digits(std::string_view d) {
  return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<pid>" or "<pid>-<k>", each a number: the pid, "" where it is none.
std::string pid_part(std::string_view number) {
  // Without a dash, substr takes the whole text. "4711-1" gives "4711"; "4711-" and "4711-1-2"
  // give "", as what follows the first dash must be digits alone.
  const size_t dash = number.find('-');
  const std::string_view pid = number.substr(0, dash);
  if (!all_digits(pid)) return "";
  if (dash != std::string_view::npos && !all_digits(number.substr(dash + 1))) return "";
  return std::string(pid);
}

template <class N>
bool number_of(const std::string& text, N& n) {
  if (!all_digits(text)) return false;
  // A number too large for N comes back as an error, so its line is refused and never wraps to a
  // smaller value. The digit check above has already refused a minus sign, which from_chars would
  // take for a signed N.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  return error == std::errc() && end == text.data() + text.size();
}

std::vector<std::string> tab_fields(const std::string& line) {
  std::vector<std::string> out;
  size_t b = 0;
  for (size_t e; (e = line.find('\t', b)) != std::string::npos; b = e + 1) out.push_back(line.substr(b, e - b));
  // The rest is a field even when empty: the F line of a fresh file ends in a tab, and its empty
  // last name must still count as the eleventh field.
  out.push_back(line.substr(b));
  return out;
}

// The lines of a text, each without its line end; `cut` takes what follows the last line
// end.
std::vector<std::string> lines_of(const std::string& text, std::string* cut = nullptr) {
  std::vector<std::string> out;
  size_t b = 0;
  for (size_t e; (e = text.find('\n', b)) != std::string::npos; b = e + 1) out.push_back(text.substr(b, e - b));
  if (cut != nullptr) *cut = text.substr(b);
  return out;
}

// The checksum of a record's text: FNV-1a of its bytes with the state byte taken as 0,
// so that the mark leaves it whole.
std::string checksum_of(std::string_view text) {
  std::string bytes(text);
  if (bytes.size() > kStateAt) bytes[kStateAt] = '0';
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", hash_of(bytes));
  return hex;
}

bool head_line(const std::string& line, bool& done, bool& settled) {
  // The exact length leaves one byte after the head, so back() below is the state byte at
  // kStateAt.
  if (line.size() != kHead.size() + 1 || line.compare(0, kHead.size(), kHead) != 0) return false;
  if (line.back() < '0' || line.back() > '3') return false;
  done = line.back() == '1' || line.back() == '2';
  settled = line.back() == '2' || line.back() == '3';
  return true;
}

bool uid_line(const std::vector<std::string>& f, unsigned& uid) {
  return f.size() == 2 && f[0] == "U" && number_of(f[1], uid);
}

bool file_line(const std::vector<std::string>& f, RecordedFile& file) {
  if (f.size() != 11 || f[0] != "F" || (f[1] != "0" && f[1] != "1")) return false;
  file.fresh = f[1] == "1";
  // The same order as the loop in commit_lines, fields 2 to 7; change both together.
  unsigned long long* n[] = {&file.size, &file.hash, &file.old_size, &file.old_hash, &file.old_dev, &file.old_ino};
  for (size_t k = 0; k < 6; ++k) {
    if (!number_of(f[2 + k], *n[k])) return false;
  }
  file.name = f[8];
  file.beside = f[9];
  file.aside = f[10];
  return true;
}

}  // namespace

RecordName record_name(const std::string& name) {
  for (const auto& [prefix, kind] : {std::pair{kWritingPrefix, RecordName::Kind::Writing},
                                     std::pair{kCommitPrefix, RecordName::Kind::Commit}}) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string pid = pid_part(std::string_view(name).substr(prefix.size()));
    if (!pid.empty()) return {kind, pid};
  }
  return {};
}

std::string record_file_name(RecordName::Kind kind, int k) {
  const std::string_view prefix = kind == RecordName::Kind::Writing ? kWritingPrefix : kCommitPrefix;
  return std::string(prefix) + own_pid() + (k > 0 ? "-" + std::to_string(k) : "");
}

std::string hidden_pid(const std::string& name, std::string* file) {
  // The shortest name that fits is ".N.1.part", nine characters. The length test comes first so
  // that the subtraction below cannot wrap.
  if (name.size() < 1 + 1 + 1 + 1 + kPart.size() || name[0] != '.' ||
      name.compare(name.size() - kPart.size(), kPart.size(), kPart) != 0) {
    return "";
  }
  const std::string stem = name.substr(1, name.size() - 1 - kPart.size());
  // The last dot, since NAME may hold dots itself: ".a.OUT.4711-1.part" has the stem
  // "a.OUT.4711-1", which gives the file "a.OUT" and the pid "4711".
  const size_t dot = stem.find_last_of('.');
  if (dot == std::string::npos || dot == 0) return "";
  const std::string pid = pid_part(std::string_view(stem).substr(dot + 1));
  if (pid.empty()) return "";
  if (file != nullptr) *file = stem.substr(0, dot);
  return pid;
}

bool plain_name(const std::string& name) {
  // A zero byte would end the name early in a system call, which would then act on another name
  // than the one checked.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::string record_head(unsigned uid) { return std::string(kHead) + "0\nU\t" + std::to_string(uid) + "\n"; }

std::string hidden_line(const std::string& name) { return "H\t" + name + "\n"; }

// The hidden names in `r` are not written here: their H lines stand in the record before these.
std::string commit_lines(const Record& r) {
  std::string t = "P\t" + r.id + "\t" + std::to_string(r.index) + "\t" + std::to_string(r.count) + "\t" + r.first + "\n";
  for (const RecordedFile& f : r.files) {
    t += "F\t" + std::string(f.fresh ? "1" : "0");
    for (const unsigned long long n : {f.size, f.hash, f.old_size, f.old_hash, f.old_dev, f.old_ino}) {
      t += "\t" + std::to_string(n);
    }
    t += "\t" + f.name + "\t" + f.beside + "\t" + f.aside + "\n";
  }
  return t;
}

std::string seal_of(std::string_view text) { return "END\t" + checksum_of(text) + "\n"; }

bool read_whole_record(const std::string& bytes, Record& r) {
  // The seal: the last line, after every other.
  const size_t end = bytes.rfind("\nEND\t");
  if (end == std::string::npos) return false;
  const std::string text = bytes.substr(0, end + 1);
  // Comparing all that follows with a seal made anew also refuses bytes after the END line or a
  // missing line end. A changed state byte passes here, and head_line checks its range.
  if (bytes.substr(end + 1) != seal_of(text)) return false;
  const std::vector<std::string> lines = lines_of(text);
  // Four lines at least: head, U, P and one F. The count is tested first, as lines[0] and lines[1]
  // are read next.
  if (lines.size() < 4 || !head_line(lines[0], r.done, r.settled) || !uid_line(tab_fields(lines[1]), r.uid)) return false;
  size_t k = 2;
  for (; k < lines.size() && lines[k].rfind("H\t", 0) == 0; ++k) {
    const std::vector<std::string> f = tab_fields(lines[k]);
    if (f.size() != 2) return false;
    r.hidden.push_back(f[1]);
  }
  if (k == lines.size()) return false;
  const std::vector<std::string> p = tab_fields(lines[k++]);
  if (p.size() != 5 || p[0] != "P" || p[1].empty() || !number_of(p[2], r.index) || !number_of(p[3], r.count)) {
    return false;
  }
  r.id = p[1];
  r.first = p[4];
  for (; k < lines.size(); ++k) {
    RecordedFile file;
    if (!file_line(tab_fields(lines[k]), file)) return false;
    r.files.push_back(file);
  }
  // Needed despite the count above: head, U, H and P make four lines with no file.
  return !r.files.empty();
}

bool read_writing_record(std::string bytes, WritingNames& w) {
  // A crash (a power loss) may leave zeros where the last lines were to go.
  while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
  std::string cut;
  const std::vector<std::string> lines = lines_of(bytes, &cut);
  const std::string head = std::string(kHead) + "0\n";
  // Not one whole line: an empty record or a cut head such as "ZOQ-CO" passes and names nothing;
  // other text is refused.
  if (lines.empty()) return head.compare(0, cut.size(), cut) == 0;
  bool done = false, settled = false;
  if (!head_line(lines[0], done, settled) || done || settled) return false;
  for (size_t k = 1; k < lines.size(); ++k) {
    const std::vector<std::string> f = tab_fields(lines[k]);
    if (k == 1) {
      if (!uid_line(f, w.uid)) return false;
      w.has_uid = true;
      continue;
    }
    if (f.size() == 2 && f[0] == "H") {
      w.hidden.push_back(f[1]);
      continue;
    }
    // A record sealed and not yet named as whole holds its commit's lines too.
    RecordedFile file;
    if ((f.size() == 5 && f[0] == "P") || (f.size() == 2 && f[0] == "END") || file_line(f, file)) continue;
    return false;
  }
  return true;
}

}  // namespace zoq::press

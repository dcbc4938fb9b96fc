#include "modules/input_file.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "kit/kit.h"
#include "text/units.h"

namespace zoq {

namespace {

bool blank_line(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

std::string trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

bool ascii_only(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

InputFile::InputFile(std::string name, std::vector<InputRecord> records, std::vector<std::string> after)
    : name_(std::move(name)), records_(std::move(records)) {
  for (const std::string& a : after) {
    if (!blank_line(a)) after_.push_back(trimmed(a));
  }
}

// A record that an older file may end early is read a line a record; the others as one
// READ takes them, across lines.
bool InputFile::line_a_record() const {
  return std::any_of(records_.begin(), records_.end(), [](const InputRecord& r) { return r.may_end; });
}

bool InputFile::present(const WorkingPath& path) {
  const auto p = host_path(path.text());
  if (!p) return false;
  std::error_code ec;
  return std::filesystem::symlink_status(*p, ec).type() != std::filesystem::file_type::not_found && !ec;
}

// Mended: an empty file, a folder, or a file that cannot be opened in the place of the
// input data file opened the defaults without a word, and a file whose records stand but
// one of whose values could not be read (an integer written "200.", a word, a NUL byte)
// showed that field empty without a word, or the whole file as the defaults where no
// value of a record could be read: 302 with its integers written "600." calculated its
// default joint over the user's file. Each is named, the value with its line and name.
InputFile::Read InputFile::read(const WorkingPath& path) const {
  Read out;
  out.nulls.resize(records_.size());
  if (!present(path)) return out;
  const long long size = file_size(path.text());
  if (size < 0) {
    out.found = Found::Unreadable;
    return out;
  }
  if (size == 0) {
    out.found = Found::Empty;
    return out;
  }
  {
    Unit probe(5);
    if (!probe.open_read(path.text())) {
      out.found = Found::Unreadable;
      return out;
    }
  }
  if (!shape(path).whole()) {
    out.found = Found::Misshapen;
    return out;
  }
  const bool ok = line_a_record() ? read_lines(path, out) : read_records(path, out);
  out.found = ok ? Found::Records : Found::Misshapen;
  return out;
}

bool InputFile::read_records(const WorkingPath& path, Read& out) const {
  ListReader reader = ListReader::from_file(path.text());
  for (size_t i = 0; i < records_.size(); ++i) {
    const InputRecord& rec = records_[i];
    if (reader.read_list(rec.values)) {
      out.nulls[i] = reader.nulls();
      for (size_t k = 0; k < reader.unreadable().size(); ++k) {
        if (reader.unreadable()[k]) out.unreadable.push_back({i, k, static_cast<int>(reader.lines()[k]) + 1});
      }
      continue;
    }
    // An older file without the record: the values that such a file takes.
    if (rec.unread) {
      rec.unread();
      return true;
    }
    return false;
  }
  return true;
}

// The records a line each, as a record that may end early has them read.
bool InputFile::read_lines(const WorkingPath& path, Read& out) const {
  Unit& file = unit(5);
  if (!file.open_read(path.text())) return false;
  std::vector<std::string> lines;
  std::vector<int> numbers;  // the line of the file of each, from 1
  std::string line;
  int number = 0;
  while (lines.size() < records_.size() && file.read_line(line)) {
    ++number;
    // A blank line between records (CR CR LF, LF CR) is passed over, as a READ does.
    if (blank_line(line)) continue;
    lines.push_back(line);
    numbers.push_back(number);
  }
  file.close();
  if (lines.size() < records_.size()) return false;
  for (const InputRecord& rec : records_) {
    if (rec.may_end && rec.before) rec.before();
  }
  for (size_t i = 0; i < records_.size(); ++i) {
    std::string text = lines[i];
    if (records_[i].may_end) text += " /";
    ListReader reader({text});
    if (!reader.read_list(records_[i].values)) return false;
    out.nulls[i] = reader.nulls();
    for (size_t k = 0; k < reader.unreadable().size(); ++k) {
      if (reader.unreadable()[k]) out.unreadable.push_back({i, k, numbers[i]});
    }
  }
  return true;
}

// Whether a line at the place of a record of `want` values is one: a line of values, or
// one that holds no number (each of its values cannot be read) where it is none of the
// file's notes and name lines, has no Chinese text and the record's count of values.
bool InputFile::record_line(const std::string& line, size_t want) const {
  const ListReader::RecordItems items = ListReader::items_of(line);
  if (items.values) return true;
  if (std::find(after_.begin(), after_.end(), trimmed(line)) != after_.end()) return false;
  return ascii_only(line) && items.count == want;
}

InputShape InputFile::shape(const WorkingPath& path) const {
  InputShape s;
  std::vector<std::string> lines;
  {
    Unit file(5);
    if (!file.open_read(path.text())) return s;
    std::string line;
    while (file.read_line(line)) lines.push_back(line);
  }
  size_t k = 0;
  size_t end = 0;  // the line after the records
  for (size_t i = 0; i < lines.size() && k < records_.size(); end = ++i) {
    if (blank_line(lines[i])) continue;  // a blank line between records
    const size_t want = records_[k].values.size();
    if (!record_line(lines[i], want)) break;  // the notes and the name lines
    const ListReader::RecordItems items = ListReader::items_of(lines[i]);
    const size_t lacking = records_[k].may_lack;  // the last items that an older file's record lacks
    if (items.count == want || (items.count < want && (items.slash || items.count + lacking >= want))) {
      ++k;
      continue;
    }
    // A record written on more lines than one (a flag on a line of its own), which a
    // READ takes on until it has its values.
    size_t count = items.count;
    size_t j = i + 1;
    while (count < want && j < lines.size()) {
      if (!blank_line(lines[j])) {
        const ListReader::RecordItems more = ListReader::items_of(lines[j]);
        if (more.slash || !record_line(lines[j], want - count)) break;
        count += more.count;
      }
      ++j;
    }
    if (count == want) {
      i = j - 1;
      ++k;
      continue;
    }
    // A record shorter than its fields on the file's last line: the file was cut there.
    bool last = true;
    for (size_t m = i + 1; m < lines.size(); ++m) {
      if (!blank_line(lines[m])) last = false;
    }
    if (items.count < want && last) {
      s.cut = true;
    } else {
      s.record = static_cast<int>(k + 1);
      s.want = want;
      s.got = items.count;
    }
    return s;
  }
  // An older file without a record that the table gives values of its own.
  if (k < records_.size()) {
    s.cut = !records_[k].unread;
    return s;
  }
  for (size_t j = end; j < lines.size(); ++j) {
    if (blank_line(lines[j])) continue;
    // Values after the last record: it has more than its fields (a record written on
    // two lines, one value longer on its first).
    const ListReader::RecordItems more = ListReader::items_of(lines[j]);
    if (more.values) {
      s.record = static_cast<int>(records_.size());
      s.want = records_.back().values.size();
      s.got = s.want + more.count;
    }
    return s;
  }
  return s;
}

void InputFile::name_shape(const WorkingPath& path, int& ierr) const {
  const InputShape s = shape(path);
  if (s.whole()) {
    // Records that stand whole but could not be taken as a READ takes them.
    message_box("输入数据文件 " + name_ + " 无法读取！", "错误！");
    ++ierr;
  } else if (s.cut) {
    message_box("输入数据文件 " + name_ + " 不完整！", "错误！");
    ++ierr;
  } else if (s.record > 0) {
    message_box("输入数据文件 " + name_ + " 第 " + std::to_string(s.record) + " 行有 " + std::to_string(s.got) +
                    " 个数据，应为 " + std::to_string(s.want) + " 个！",
                "错误！");
    ++ierr;
  }
}

void InputFile::name(const WorkingPath& path, const Read& got, int& ierr) const {
  switch (got.found) {
    case Found::None: return;
    case Found::Empty:
      message_box("输入数据文件 " + name_ + " 是空文件！", "错误！");
      ++ierr;
      return;
    case Found::Unreadable:
      message_box("输入数据文件 " + name_ + " 无法读取！", "错误！");
      ++ierr;
      return;
    case Found::Misshapen: name_shape(path, ierr); return;
    case Found::Records: break;
  }
  for (const Unreadable& u : got.unreadable) {
    const InputRecord& rec = records_[u.record];
    const std::string what = u.item < rec.names.size() ? rec.names[u.item] : std::to_string(u.item + 1);
    message_box("输入数据文件 " + name_ + " 第 " + std::to_string(u.line) + " 行的 " + what + " 无法读取！", "错误！");
    ++ierr;
  }
}

}  // namespace zoq

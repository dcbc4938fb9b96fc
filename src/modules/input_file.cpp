#include "modules/input_file.h"

#include <algorithm>
#include <string>
#include <utility>

#include "kit/kit.h"
#include "text/units.h"

namespace zoq {

namespace {

bool blank_line(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

InputFile::InputFile(std::string name, std::vector<InputRecord> records)
    : name_(std::move(name)), records_(std::move(records)) {}

// A record that an older file may end early is read a line a record; the others as one
// READ takes them, across lines.
bool InputFile::line_a_record() const {
  return std::any_of(records_.begin(), records_.end(), [](const InputRecord& r) { return r.may_end; });
}

InputFile::Read InputFile::read(const WorkingPath& path) const {
  Read out;
  out.nulls.resize(records_.size());
  out.ok = shape(path).whole() && (line_a_record() ? read_lines(path, out) : read_records(path, out));
  return out;
}

bool InputFile::read_records(const WorkingPath& path, Read& out) const {
  ListReader reader = ListReader::from_file(path.text());
  for (size_t i = 0; i < records_.size(); ++i) {
    const InputRecord& rec = records_[i];
    if (reader.read_list(rec.values)) {
      out.nulls[i] = reader.nulls();
      continue;
    }
    // A record that cannot be read: its own values where it has them, or the values
    // that an older file without it takes.
    if (rec.tolerated) {
      rec.tolerated();
      return true;
    }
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
  std::string line;
  while (lines.size() < records_.size() && file.read_line(line)) {
    // A blank line between records (CR CR LF, LF CR) is passed over, as a READ does.
    if (!blank_line(line)) lines.push_back(line);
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
  }
  return true;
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
    const ListReader::RecordItems items = ListReader::items_of(lines[i]);
    if (!items.values) break;  // the notes and the name lines
    const size_t want = records_[k].values.size();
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
        if (!more.values || more.slash) break;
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
  if (s.cut) {
    message_box("输入数据文件 " + name_ + " 不完整！", "错误！");
    ++ierr;
  } else if (s.record > 0) {
    message_box("输入数据文件 " + name_ + " 第 " + std::to_string(s.record) + " 行有 " + std::to_string(s.got) +
                    " 个数据，应为 " + std::to_string(s.want) + " 个！",
                "错误！");
    ++ierr;
  }
}

}  // namespace zoq

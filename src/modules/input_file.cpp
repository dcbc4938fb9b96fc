#include "modules/input_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "kit/kit.h"
#include "text/gbk.h"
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

// The fields of a record's line between its commas (GBK: a comma is never the second
// byte of a character), without the empty one after a comma that ends the line, each the
// text of one value: up to the first field that holds more than one item (values between
// blanks, a semicolon for a comma), or where that is the last field (a note after the
// last value) with the text of its first item alone; none where the line holds a repeat
// r*c.
std::vector<std::string> fields_of(const std::string& gbk) {
  std::vector<std::string> out;
  if (gbk.find('*') != std::string::npos) return {};
  size_t b = 0;
  for (;;) {
    const size_t e = gbk.find(',', b);
    out.push_back(gbk.substr(b, e == std::string::npos ? std::string::npos : e - b));
    if (e == std::string::npos) break;
    b = e + 1;
  }
  if (out.size() > 1 && out.back().empty()) out.pop_back();
  for (size_t i = 0; i < out.size(); ++i) {
    if (ListReader::items_of(from_gbk(out[i])).count <= 1) continue;
    if (i + 1 < out.size()) {
      out.resize(i);
      break;
    }
    // The field's first value alone (a field of two values has a separator after its
    // first; a field without one is kept as it stands).
    const size_t first = out[i].find_first_not_of(" \t");
    if (const size_t end = out[i].find_first_of(" \t/", first); end != std::string::npos) out[i].resize(end);
    break;
  }
  return out;
}

// The lines of a file's bytes, as a unit reads them: each ends at CR LF, at LF, or at a
// CR alone; a UTF-8 byte-order mark before the first line is no part of it.
std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> out;
  size_t b = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  if (b == 3 && bytes.size() == 3) out.emplace_back();
  while (b < bytes.size()) {
    const size_t e = bytes.find_first_of("\r\n", b);
    if (e == std::string::npos) {
      out.push_back(bytes.substr(b));
      break;
    }
    out.push_back(bytes.substr(b, e - b));
    b = e + (bytes[e] == '\r' && e + 1 < bytes.size() && bytes[e + 1] == '\n' ? 2 : 1);
  }
  return out;
}

// A value taken into a variable, as a message shows it.
std::string value_text(const ListReader::Target& t) {
  return std::visit(
      [](auto* p) {
        const double x = static_cast<double>(*p);
        if (x == std::floor(x) && std::fabs(x) < 1e15) return std::to_string(static_cast<long long>(x));
        char text[32];
        std::snprintf(text, sizeof text, "%g", x);
        return std::string(text);
      },
      t);
}

}  // namespace

// The lines of the file, as GBK bytes and as UTF-8, and whether its last line ends with a
// line end.
struct InputFile::Lines {
  std::vector<std::string> gbk;
  std::vector<std::string> utf8;
  bool ends_with_line_end = true;
};

InputFile::InputFile(std::string name, std::vector<InputRecord> records, std::vector<std::string> after)
    : name_(std::move(name)), records_(std::move(records)) {
  for (const std::string& a : after) {
    if (!blank_line(a)) after_.push_back(trimmed(a));
  }
}

bool InputFile::Read::whole() const {
  return taken() && std::none_of(named.begin(), named.end(), [](const Named& n) {
           return n.fault == Fault::Unreadable || (n.fault == Fault::Missing && !n.blank);
         });
}

bool InputFile::present(const WorkingPath& path) {
  return remembered_image(path.text()).kind != FileImage::Kind::Missing;
}

// Mended: an empty file, a folder, or a file that cannot be opened in the place of the
// input data file opened the defaults without a word, and a file whose records stand but
// one of whose values could not be read (an integer written "200.", a word, a NUL byte)
// showed that field empty without a word, or the whole file as the defaults where no
// value of a record could be read: 302 with its integers written "600." calculated its
// default joint over the user's file. Each is named, the value with its line and name.
//
// Mended: a record one value short gave up the whole file for the defaults, which the
// press then wrote over every value it held (116: 100, 16, 500, 300, 335, 3 became 120,
// 12, 500, 300, 300, 2); a slash in a record ended its reading and left the values after
// it at the defaults without a word (112's M and V as 0.00, designed for αs 0); a file cut
// inside its last number was read as it stood (101's a of 40 as 4: As 230.1 for 249.2),
// and a file without its last records took the defaults of their values without a word
// (115's stirrups). A missing value costs itself alone, as one that cannot be read does:
// it is named and shown empty, and so is each value from a slash on; a record that the
// file lacks is named, and so are the values taken where an older file lacks a record or
// a record's last items on purpose; a last record without its line end is named as
// possibly cut, its values shown.
InputFile::Read InputFile::read(const WorkingPath& path) const {
  Read out;
  out.nulls.resize(records_.size());
  out.named_items.resize(records_.size());
  out.texts.resize(records_.size());
  for (size_t k = 0; k < records_.size(); ++k) {
    out.nulls[k].assign(records_[k].values.size(), false);
    out.named_items[k].assign(records_[k].values.size(), false);
    out.texts[k].assign(records_[k].values.size(), std::nullopt);
  }
  // The file as the dialog read it as it opened (text/units.h), or as it stands.
  const FileImage image = remembered_image(path.text());
  if (image.kind == FileImage::Kind::Missing) return out;
  if (image.kind == FileImage::Kind::Unreadable) {
    out.found = Found::Unreadable;
    return out;
  }
  if (image.bytes.empty()) {
    out.found = Found::Empty;
    return out;
  }
  Lines file;
  for (const std::string& line : lines_of(image.bytes)) {
    file.gbk.push_back(line);
    file.utf8.push_back(from_gbk(line));
  }
  file.ends_with_line_end = image.bytes.back() == '\n' || image.bytes.back() == '\r';
  std::vector<std::vector<size_t>> spans;
  std::vector<Named> surplus;  // by record, in the order of the file
  find_records(file, spans, surplus);
  auto name_surplus = [&](size_t k) {
    for (const Named& n : surplus) {
      if (n.record == k && n.count > 0) out.named.push_back(n);
    }
  };
  for (size_t k = 0; k < records_.size(); ++k) {
    const InputRecord& rec = records_[k];
    if (!spans[k].empty()) {
      read_record(k, file, spans[k], out);
      name_surplus(k);
      continue;
    }
    if (rec.unread) {
      // An older file without the record: the values that such a file takes.
      rec.unread();
      std::string taken;
      for (size_t i = 0; i < rec.values.size(); ++i) {
        taken += (i > 0 ? ", " : "") + rec.names[i] + "=" + value_text(rec.values[i]);
      }
      out.named.push_back({Fault::Taken, k, 0, 0, taken});
      continue;
    }
    out.nulls[k].assign(rec.values.size(), true);
    out.named_items[k].assign(rec.values.size(), true);
    out.named.push_back({Fault::Missing, k, 0, 0, {}});
  }
  // The lines of values after the last record.
  for (const Named& n : surplus) {
    if (n.count == 0) out.named.push_back(n);
  }
  // The last record ends the file without a line end: it may have been cut there.
  if (!file.ends_with_line_end) {
    for (size_t k = 0; k < records_.size(); ++k) {
      if (spans[k].empty() || spans[k].back() + 1 != file.gbk.size()) continue;
      size_t last = 0;  // the last value read
      for (size_t i = 0; i < records_[k].values.size(); ++i) {
        if (!out.named_items[k][i]) last = i;
      }
      out.named.push_back({Fault::Unterminated, k, last, static_cast<int>(file.gbk.size()), {}});
    }
  }
  out.found = Found::Records;
  return out;
}

// The lines of each record: one a record, or more where a record runs on into the
// lines after it (a READ takes values until it has them) and the lines after those still
// hold the records that follow. `surplus`: each line that holds more items than its
// record's fields (its record's first line), and each line of values after the last
// record, which a READ of the records never reads.
//
// Mended: a record with a value more than its fields (one appended, a note after its
// last value) or a line of values after the last record gave up the whole file for the
// defaults, which the press then calculated and wrote over the user's file (701's
// 500 x 500 column under a slab of 250 reopened as 400 x 400 under one of 100). As a
// READ does, the record takes its values in their places and leaves what follows them;
// what it leaves is named.
void InputFile::find_records(const Lines& file, std::vector<std::vector<size_t>>& spans,
                             std::vector<Named>& surplus) const {
  const std::vector<std::string>& lines = file.utf8;
  spans.assign(records_.size(), {});
  size_t k = 0;
  size_t i = 0;
  while (i < lines.size() && k < records_.size()) {
    if (blank_line(lines[i])) {
      // Mended: a line of blanks in the place of a record was passed over as a blank line
      // between records, and an older file without the record was taken in its stead,
      // its values taken without a word but a reminder, and the press wrote them over the
      // file (109's bent bars "300, 20, 2, 45" blanked and written 400, 20, 0, 45); the
      // first record blanked took the second's values. Where the values after it are
      // too few for the records still to come, the line of blanks holds the record, each
      // of its values named as a blank; else it stands between two records. Only a file
      // whose lines end before a record is an older file without it.
      size_t wanted = 0;
      for (size_t j = k; j < records_.size(); ++j) wanted += records_[j].values.size() - records_[j].may_lack;
      if (values_from(file, i + 1) < wanted) {
        spans[k++] = {i++};
        continue;
      }
      ++i;
      continue;
    }
    const size_t want = records_[k].values.size();
    if (!record_line(lines[i], want)) break;  // the notes and the name lines
    const ListReader::RecordItems items = ListReader::items_of(lines[i]);
    if (items.count > want) {
      Named n{Fault::Surplus, k, want, static_cast<int>(i) + 1, {}, items.count};
      surplus.push_back(std::move(n));
      spans[k++] = {i++};
      continue;
    }
    if (items.count == want || items.slash || items.count + records_[k].may_lack >= want) {
      spans[k++] = {i++};
      continue;
    }
    // A record written on more lines than one (a flag on a line of its own).
    std::vector<size_t> span = {i};
    size_t count = items.count;
    size_t j = i + 1;
    while (count < want && j < lines.size()) {
      if (!blank_line(lines[j])) {
        const ListReader::RecordItems more = ListReader::items_of(lines[j]);
        if (more.slash || !record_line(lines[j], want - count)) break;
        count += more.count;
        span.push_back(j);
      }
      ++j;
    }
    if (count == want && value_lines_from(file, j) + k + 1 >= records_.size()) {
      spans[k++] = span;
      i = j;
      continue;
    }
    // A record shorter than its fields: its last values are missing.
    spans[k++] = {i++};
  }
  if (k < records_.size()) return;
  for (size_t j = i; j < lines.size(); ++j) {
    if (blank_line(lines[j])) continue;
    // Values after the last record (an extra record, a record written on two lines one
    // value longer on its first), up to the notes and the name lines.
    if (!ListReader::items_of(lines[j]).values) break;
    surplus.push_back({Fault::Surplus, records_.size() - 1, 0, static_cast<int>(j) + 1, {}, 0});
  }
}

// The values of the lines of values from line `from` on, up to the first that holds none.
size_t InputFile::values_from(const Lines& file, size_t from) const {
  size_t n = 0;
  for (size_t j = from; j < file.utf8.size(); ++j) {
    if (blank_line(file.utf8[j])) continue;
    const ListReader::RecordItems items = ListReader::items_of(file.utf8[j]);
    if (!items.values) break;
    n += items.count;
  }
  return n;
}

// The lines of values from line `from` on, up to the first that holds none.
size_t InputFile::value_lines_from(const Lines& file, size_t from) const {
  size_t n = 0;
  for (size_t j = from; j < file.utf8.size(); ++j) {
    if (blank_line(file.utf8[j])) continue;
    if (!ListReader::items_of(file.utf8[j]).values) break;
    ++n;
  }
  return n;
}

// Reads record `k` from its lines: the values before a slash or the record's end; those
// after are named (from a slash on, as values that cannot be read; past the end, as
// missing, or taken where an older file's record lacks them).
void InputFile::read_record(size_t k, const Lines& file, const std::vector<size_t>& span, Read& out) const {
  const InputRecord& rec = records_[k];
  const size_t want = rec.values.size();
  std::vector<std::string> text;
  size_t count = 0;
  bool slash = false;
  for (const size_t j : span) {
    text.push_back(file.utf8[j]);
    if (slash) continue;
    const ListReader::RecordItems items = ListReader::items_of(file.utf8[j]);
    count += items.count;
    slash = items.slash;
  }
  const std::vector<std::string> fields = span.size() == 1 ? fields_of(file.gbk[span[0]]) : std::vector<std::string>{};
  for (size_t i = 0; i < fields.size() && i < want; ++i) out.texts[k][i] = fields[i];
  // The last value of a line that ends with a comma after it keeps it, so that a value
  // kept as its text is written again as the line holds it (a blank with its comma or
  // without): the line holds a comma after each of its values, not only between them.
  if (fields.size() == want && want > 0) {
    const std::string& line = file.gbk[span[0]];
    if (static_cast<size_t>(std::count(line.begin(), line.end(), ',')) >= want) *out.texts[k][want - 1] += ",";
  }
  // The values read: those before the slash (where each value stands between its
  // commas, those before the field that holds it), or all that the record has.
  size_t read = std::min(count, want);
  if (slash && !fields.empty()) {
    for (size_t i = 0; i < fields.size() && i < read; ++i) {
      if (fields[i].find('/') != std::string::npos) read = i;
    }
  }
  const int last_line = static_cast<int>(span.back()) + 1;
  // A record whose last line ends with a comma (blanks after it, or a line of blanks
  // after that) holds its next value as blanks: the file does not end before it.
  //
  // Mended: 115's LL flag blanked ("…, 0,    ") was taken for an older file without it,
  // with a reminder "取为 LL=0", and the press wrote 0 over the saved 1.
  const std::string& last_text = file.utf8[span.back()];
  const size_t end = last_text.find_last_not_of(" \t");
  const bool held_as_blanks = blank_line(last_text) || (end != std::string::npos && last_text[end] == ',');
  const bool older = !slash && !held_as_blanks && read < want && want - read <= rec.may_lack && rec.before;
  if (older) rec.before();
  ListReader reader(text);
  reader.read_list(std::vector<ListReader::Target>(rec.values.begin(), rec.values.begin() + static_cast<long>(read)));
  // A blank alone on a record's next line ("    ," after "    0") is no value to a READ,
  // which runs on past the record's lines: the values it leaves are missing.
  if (!slash && !older) read = std::min(read, reader.reached());
  // Mended: a blank value (",," or blanks between two commas) was never named: its field
  // opened empty, but a value that the dialog hides and a flag took the module's default
  // at the press, which the file then kept in place of the blank (205's seismic flag
  // blanked designed the non-seismic tie; 1102's hidden leg count blanked wrote "**" into
  // the brief report at every opening). A blank is a value missing from its place, named
  // as one, and the file keeps it until the user sets the value.
  for (size_t i = 0; i < read; ++i) {
    out.nulls[k][i] = reader.nulls()[i];
    if (!reader.nulls()[i]) continue;
    out.named_items[k][i] = true;
    const bool blank = !reader.unreadable()[i];
    out.named.push_back({blank ? Fault::Missing : Fault::Unreadable, k, i,
                         static_cast<int>(span[reader.lines()[i]]) + 1, {}, 0, blank});
  }
  if (read == want) return;
  if (older) {
    std::string taken;
    for (size_t i = read; i < want; ++i) taken += (i > read ? ", " : "") + rec.names[i] + "=" + value_text(rec.values[i]);
    out.named.push_back({Fault::Taken, k, read, last_line, taken});
    return;
  }
  for (size_t i = read; i < want; ++i) {
    out.nulls[k][i] = true;
    out.named_items[k][i] = true;
    // The values of a line of blanks, or the one after a last comma, are blanks in their
    // places; the others are missing.
    const bool as_blank = !slash && held_as_blanks && (blank_line(last_text) || i == read);
    out.named.push_back({slash ? Fault::Unreadable : Fault::Missing, k, i, last_line, {}, 0, as_blank});
  }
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

void InputFile::name(const Read& got, int& ierr) const {
  const std::string file = "输入数据文件 " + name_;
  auto counted = [&](const std::string& text) {
    message_box(text, "错误！");
    ++ierr;
  };
  switch (got.found) {
    case Found::None: return;
    // Mended: an empty file was named as an error, and then the press was refused in
    // some modules and wrote the dialog's defaults in others. It holds no value of the
    // user's: the dialog opens with its defaults as where there is no file, says so, and
    // the press writes what it calculates, as on a first entry.
    case Found::Empty: message_box(file + " 是空文件，显示的是默认值！", "提醒！"); return;
    case Found::Unreadable: counted(file + " 无法读取！"); return;
    case Found::Records: break;
  }
  for (const Named& n : got.named) {
    const InputRecord& rec = records_[n.record];
    const std::string what = n.item < rec.names.size() ? rec.names[n.item] : std::to_string(n.item + 1);
    const std::string line = " 第 " + std::to_string(n.line) + " 行";
    std::string all;  // the names of a whole record
    for (const std::string& name : rec.names) all += (all.empty() ? "" : ",") + name;
    switch (n.fault) {
      case Fault::Unreadable: counted(file + line + "的 " + what + " 无法读取！"); break;
      case Fault::Missing:
        // A value that the module sets itself, left blank, is no value missing: the press
        // writes the value it sets in its place. One that a record lacks is named: the
        // values before it may stand shifted.
        if (n.blank && n.item < rec.own.size() && rec.own[n.item]) break;
        counted(n.line == 0 ? file + " 缺少第 " + std::to_string(n.record + 1) + " 行（" + all + "）！"
                            : file + line + "缺少 " + what + "！");
        break;
      case Fault::Surplus:
        counted(n.count == 0 ? file + line + "的数据多余，没有读取！"
                             : file + line + "有 " + std::to_string(n.count) + " 个数据，应为 " +
                                   std::to_string(rec.values.size()) + " 个！");
        break;
      case Fault::Taken:
        message_box(n.line == 0 ? file + " 缺少第 " + std::to_string(n.record + 1) + " 行，取为 " + n.taken + "！"
                                : file + line + "缺少数据，取为 " + n.taken + "！",
                    "提醒！");
        break;
      case Fault::Unterminated:
        message_box(file + line + "没有行尾，文件可能不完整：请核对 " + what + " 的值！", "提醒！");
        break;
    }
  }
}

}  // namespace zoq

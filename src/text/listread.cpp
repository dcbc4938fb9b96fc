#include "text/listread.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "text/gbk.h"
#include "text/units.h"

namespace zoq {

ListReader ListReader::from_file(std::string_view windows_path) {
  std::vector<std::string> lines;
  Unit in(5);
  if (!in.open_read(windows_path)) {
    ListReader r(lines);
    r.ok_ = false;
    return r;
  }
  std::string line;
  while (in.read_line(line)) lines.push_back(line);
  in.close();
  return ListReader(std::move(lines));
}

ListReader::ListReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

void ListReader::begin_statement() {
  ended_ = false;
  repeat_left_ = 0;
  values_ = 0;
  unreadable_ = 0;
  comma_pending_ = false;  // no value read yet: a leading comma is a null value
}

void ListReader::end_statement() {
  // The rest of the record, an unused repeat included, is passed over.
  ++record_;
  pos_ = 0;
  repeat_left_ = 0;
}

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }
bool separator(char c) { return blank(c) || c == ',' || c == '/'; }

}  // namespace

ListReader::Item ListReader::next_item() {
  if (repeat_left_ > 0) {
    --repeat_left_;
    return repeat_item_;
  }
  for (;;) {
    if (record_ >= lines_.size()) return {Kind::End, {}};
    const std::string& rec = lines_[record_];
    while (pos_ < rec.size() && blank(rec[pos_])) ++pos_;
    if (pos_ >= rec.size()) {
      // The end of a record separates like a blank.
      ++record_;
      pos_ = 0;
      continue;
    }
    char c = rec[pos_];
    if (c == '/') return {Kind::Slash, {}};
    if (c == ',') {
      ++pos_;
      if (comma_pending_) {
        // The separator of the value just read, written after blanks or a record end.
        comma_pending_ = false;
        continue;
      }
      return {Kind::Null, {}};
    }

    // r*c (r values c), r* (r null values) or a value c.
    int repeat = 1;
    size_t digits_end = pos_;
    while (digits_end < rec.size() && std::isdigit(static_cast<unsigned char>(rec[digits_end]))) ++digits_end;
    bool repeated = digits_end > pos_ && digits_end < rec.size() && rec[digits_end] == '*';
    if (repeated) {
      auto r = std::from_chars(rec.data() + pos_, rec.data() + digits_end, repeat);
      if (r.ec != std::errc() || repeat <= 0) repeat = 0;
      pos_ = digits_end + 1;
    }

    Item item{Kind::Value, {}};
    if (repeated && (pos_ >= rec.size() || separator(rec[pos_]))) {
      item.kind = Kind::Null;
    } else if (rec[pos_] == '\'' || rec[pos_] == '"') {
      // A character constant; a doubled delimiter stands for one.
      char quote = rec[pos_++];
      while (pos_ < rec.size()) {
        if (rec[pos_] == quote) {
          if (pos_ + 1 < rec.size() && rec[pos_ + 1] == quote) {
            item.text.push_back(quote);
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        item.text.push_back(rec[pos_++]);
      }
    } else {
      size_t start = pos_;
      while (pos_ < rec.size() && !separator(rec[pos_])) ++pos_;
      item.text = rec.substr(start, pos_ - start);
    }

    // The separator that follows in the same record.
    while (pos_ < rec.size() && blank(rec[pos_])) ++pos_;
    comma_pending_ = true;
    if (pos_ < rec.size() && rec[pos_] == ',') {
      ++pos_;
      comma_pending_ = false;
    }

    if (repeat == 0) return {Kind::Bad, {}};
    item_record_ = record_;
    repeat_item_ = item;
    repeat_left_ = repeat - 1;
    return item;
  }
}

namespace {

// The text of a Fortran integer: optional sign, digits.
bool parse_int(std::string_view t, int& v) {
  size_t sign = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  if (t.size() == sign) return false;
  for (size_t i = sign; i < t.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
  }
  if (t[0] == '+') t.remove_prefix(1);
  int x = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), x);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  v = x;
  return true;
}

// A Fortran real constant ("12", "-.5", "1.5E3", "1.5D3", "1.5+3", "2.e-1") rewritten
// in the form from_chars takes ("1.5e3"); false when the text is not one.
bool real_syntax(std::string_view t, std::string& out) {
  out.clear();
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') out.push_back('-');
    ++i;
  }
  int digits = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
    out.push_back(t[i++]);
    ++digits;
  }
  if (i < t.size() && t[i] == '.') {
    out.push_back(t[i++]);
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
      out.push_back(t[i++]);
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i == t.size()) return true;
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(t[i])));
  if (c == 'E' || c == 'D' || c == 'Q') {
    ++i;
  } else if (c != '+' && c != '-') {
    return false;
  }
  out.push_back('e');
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) out.push_back(t[i++]);
  size_t exp_start = i;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) out.push_back(t[i++]);
  return i > exp_start && i == t.size();
}

// A real constant read into a variable of type T, rounded once to T's precision. A
// value beyond T's range is refused; one below its smallest magnitude reads as zero
// or a subnormal, as the Fortran run-time reads it.
template <typename T>
bool parse_real(std::string_view t, T& v) {
  std::string s;
  if (!real_syntax(t, s)) return false;
  T x{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), x);
  if (r.ptr != s.data() + s.size()) return false;
  if (r.ec == std::errc::result_out_of_range) {
    double d = 0;
    auto rd = std::from_chars(s.data(), s.data() + s.size(), d);
    if (rd.ec == std::errc() && std::fabs(d) < 1.0) {
      x = static_cast<T>(d);
    } else if (rd.ec == std::errc::result_out_of_range && s.find("e-") != std::string::npos) {
      x = s[0] == '-' ? -T(0) : T(0);
    } else {
      return false;
    }
  } else if (r.ec != std::errc() || !std::isfinite(x)) {
    return false;
  }
  v = x;
  return true;
}

}  // namespace

template <typename T, typename Parse>
bool ListReader::next_value(T& v, Parse parse) {
  if (ended_) return true;
  Item it = next_item();
  switch (it.kind) {
    case Kind::End:
    case Kind::Bad: ok_ = false; return false;
    case Kind::Slash: ended_ = true; return true;
    case Kind::Null: ++null_items_; return true;
    case Kind::Value: break;
  }
  if (!parse(it.text, v)) {
    // Mended: an item that cannot be read is a null value, so that one value written
    // as asterisks or NaN does not cost the values beside it.
    ++unreadable_;
    ++null_items_;
    return true;
  }
  ++values_;
  return true;
}

ListReader::RecordItems ListReader::items_of(const std::string& record) {
  ListReader r({record});
  r.begin_statement();
  RecordItems out;
  bool words = false;
  for (Item it = r.next_item(); it.kind != Kind::End; it = r.next_item()) {
    if (it.kind == Kind::Slash) {
      out.slash = true;
      break;
    }
    ++out.count;
    if (it.kind != Kind::Value) continue;
    int i = 0;
    double d = 0;
    const bool stars = !it.text.empty() && it.text.find_first_not_of('*') == std::string::npos;
    if (stars || parse_int(it.text, i) || parse_real(it.text, d)) {
      out.values = true;
    } else {
      words = true;
    }
  }
  if (!words && out.count > 0) out.values = true;
  return out;
}

bool ListReader::next(int& v) { return next_value(v, parse_int); }
bool ListReader::next(float& v) { return next_value(v, parse_real<float>); }
bool ListReader::next(double& v) { return next_value(v, parse_real<double>); }
bool ListReader::next(std::string& v) {
  return next_value(v, [](const std::string& t, std::string& out) {
    out = t;
    return true;
  });
}

}  // namespace zoq

#include "text/listread.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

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
  comma_pending_ = false;  // no value read yet: a leading comma is a null value
}

void ListReader::end_statement() {
  ++record_;
  pos_ = 0;
  repeat_left_ = 0;
}

ListReader::Item ListReader::next_item() {
  if (repeat_left_ > 0) {
    --repeat_left_;
    return repeat_item_;
  }
  for (;;) {
    if (record_ >= lines_.size()) return {Kind::End, {}};
    const std::string& rec = lines_[record_];
    while (pos_ < rec.size() && (rec[pos_] == ' ' || rec[pos_] == '\t')) ++pos_;
    if (pos_ >= rec.size()) {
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
    size_t start = pos_;
    if (c == '\'' || c == '"') {
      size_t end = rec.find(c, pos_ + 1);
      if (end == std::string::npos) end = rec.size();
      std::string text = rec.substr(pos_ + 1, end - pos_ - 1);
      pos_ = end < rec.size() ? end + 1 : end;
      comma_pending_ = true;
      return {Kind::Value, text};
    }
    while (pos_ < rec.size() && rec[pos_] != ' ' && rec[pos_] != '\t' && rec[pos_] != ',' && rec[pos_] != '/') {
      ++pos_;
    }
    std::string token = rec.substr(start, pos_ - start);
    // The separator that follows in the same record.
    while (pos_ < rec.size() && (rec[pos_] == ' ' || rec[pos_] == '\t')) ++pos_;
    comma_pending_ = true;
    if (pos_ < rec.size() && rec[pos_] == ',') {
      ++pos_;
      comma_pending_ = false;
    }
    size_t star = token.find('*');
    if (star != std::string::npos && star > 0) {
      bool digits = true;
      for (size_t i = 0; i < star; ++i) digits = digits && std::isdigit(static_cast<unsigned char>(token[i]));
      if (digits) {
        int r = std::atoi(token.substr(0, star).c_str());
        std::string rest = token.substr(star + 1);
        repeat_item_ = rest.empty() ? Item{Kind::Null, {}} : Item{Kind::Value, rest};
        if (r <= 0) return {Kind::End, {}};
        repeat_left_ = r - 1;
        return repeat_item_;
      }
    }
    return {Kind::Value, token};
  }
}

namespace {

bool parse_int(const std::string& t, int& v) {
  if (t.empty()) return false;
  size_t i = 0;
  if (t[0] == '+' || t[0] == '-') i = 1;
  if (i >= t.size()) return false;
  for (size_t k = i; k < t.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(t[k]))) return false;
  }
  errno = 0;
  long long x = std::strtoll(t.c_str(), nullptr, 10);
  if (errno != 0 || x > 2147483647LL || x < -2147483648LL) return false;
  v = static_cast<int>(x);
  return true;
}

bool parse_real(std::string t, double& v) {
  if (t.empty()) return false;
  for (char& c : t) {
    if (c == 'd' || c == 'D' || c == 'q' || c == 'Q') c = 'E';
  }
  // Fortran also takes an exponent without its letter ("1.5+3").
  for (size_t i = 1; i < t.size(); ++i) {
    if ((t[i] == '+' || t[i] == '-') && std::isdigit(static_cast<unsigned char>(t[i - 1]))) {
      t.insert(i, "E");
      break;
    }
  }
  bool digit = false;
  for (char c : t) digit = digit || std::isdigit(static_cast<unsigned char>(c));
  if (!digit) return false;
  char* end = nullptr;
  v = std::strtod(t.c_str(), &end);
  return end != nullptr && *end == '\0';
}

}  // namespace

bool ListReader::next(int& v) {
  if (ended_) return true;
  Item it = next_item();
  switch (it.kind) {
    case Kind::End: ok_ = false; return false;
    case Kind::Slash: ended_ = true; return true;
    case Kind::Null: return true;
    case Kind::Value: break;
  }
  if (!parse_int(it.text, v)) {
    ok_ = false;
    return false;
  }
  return true;
}

bool ListReader::next(double& v) {
  if (ended_) return true;
  Item it = next_item();
  switch (it.kind) {
    case Kind::End: ok_ = false; return false;
    case Kind::Slash: ended_ = true; return true;
    case Kind::Null: return true;
    case Kind::Value: break;
  }
  if (!parse_real(it.text, v)) {
    ok_ = false;
    return false;
  }
  return true;
}

bool ListReader::next(float& v) {
  double d = v;
  if (!next(d)) return false;
  v = static_cast<float>(d);
  return true;
}

bool ListReader::next(std::string& v) {
  if (ended_) return true;
  Item it = next_item();
  switch (it.kind) {
    case Kind::End: ok_ = false; return false;
    case Kind::Slash: ended_ = true; return true;
    case Kind::Null: return true;
    case Kind::Value: v = it.text; return true;
  }
  return true;
}

}  // namespace zoq

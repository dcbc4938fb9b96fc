#pragma once
// The lines of a scripted run with the fields named as the dialogs name them:
//
//   run_program(Script().menu(40286).set(dlg151::kH0, 800).pick(dlg151::kConcrete, 3)
//                   .button(dlg151::kCalculate).print(dlg::kResult));
//
// gives "menu 40286\nset 1057 800\npick 1035 3\nbutton 1104\nprint 1025\n".
#include <sstream>
#include <string>

namespace zoq::test {

class Script {
 public:
  Script& menu(int id) { return line("menu", id); }
  Script& button(int id) { return line("button", id); }
  // A value as typed: an integer, a real as the user writes it ("0.45"), or a text.
  Script& set(int id, long long v) { return line("set", id, std::to_string(v)); }
  Script& set(int id, int v) { return set(id, static_cast<long long>(v)); }
  Script& set(int id, const std::string& typed) { return line("set", id, typed); }
  Script& set(int id, const char* typed) { return line("set", id, typed); }
  // An emptied field.
  Script& blank(int id) { return line("set", id); }
  Script& pick(int id, int position) { return line("pick", id, std::to_string(position)); }
  Script& check(int id, bool on) { return line("check", id, on ? "1" : "0"); }
  Script& radio(int id, int n) { return line("radio", id, std::to_string(n)); }
  Script& focus(int from, int to) { return line("focus", from, std::to_string(to)); }
  Script& print(int id) { return line("print", id); }
  // The display list of a picture field, and the state of a control (enabled, shown).
  Script& draw(int id) { return line("print draw", id); }
  Script& state(int id) { return line("print state", id); }
  // Any other line of the script language ("print title", "close child", a comment).
  Script& raw(const std::string& text) {
    out_ << text << '\n';
    return *this;
  }
  operator std::string() const { return out_.str(); }
  std::string str() const { return out_.str(); }

 private:
  Script& line(const char* command, int id, const std::string& value = "") {
    out_ << command << ' ' << id;
    if (!value.empty()) out_ << ' ' << value;
    out_ << '\n';
    return *this;
  }
  std::ostringstream out_;
};

}  // namespace zoq::test

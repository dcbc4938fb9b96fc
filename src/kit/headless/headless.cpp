#include "kit/headless/headless.h"

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include "text/gbk.h"

namespace zoq {

namespace {

const char* kind_name(DrawKind k) {
  switch (k) {
    case DrawKind::Clear: return "clear";
    case DrawKind::Rectangle: return "rectangle";
    case DrawKind::Circle: return "circle";
    case DrawKind::Arc: return "arc";
    case DrawKind::Line: return "line";
    case DrawKind::Polygon: return "polygon";
    case DrawKind::Arrow: return "arrow";
    case DrawKind::Text: return "text";
    case DrawKind::IntegerText: return "integer";
    case DrawKind::RealText: return "real";
  }
  return "?";
}

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// The entry with `id` in the menu and whether it and every popup above it are enabled.
// The entry that keeps the item `id` from being picked: the item itself where it is
// greyed, else the outermost popup above it that is greyed; 0 where it can be picked.
// `found` tells whether the menu has the item at all.
int menu_greyed(const Kit& kit, const std::vector<MenuEntry>& entries, int id, bool& found) {
  for (const MenuEntry& e : entries) {
    if (e.id == id && !e.popup) {
      found = true;
      return kit.menu_enabled(id) ? 0 : id;
    }
    if (e.popup) {
      const int inner = menu_greyed(kit, e.children, id, found);
      if (found) return kit.menu_enabled(e.id) ? inner : e.id;
    }
  }
  return 0;
}

}  // namespace

std::string describe(const DrawOp& op) {
  std::string s = kind_name(op.kind);
  // Appended piece by piece: GCC 12's optimiser takes " " + a temporary for a copy of
  // any length and warns of an overflow.
  for (double v : op.v) s.append(" ").append(num(v));
  if (!op.text.empty()) s.append(" \"").append(op.text).append("\"");
  s += " colour " + std::to_string(op.gs.colour) + " fill " + std::to_string(op.gs.fill_style);
  return s;
}

void HeadlessFrontend::wait_event(Kit& kit) {
  while (!kit.has_event()) {
    if (!player_ || !player_->step(kit)) {
      // The end of the script: close the newest child window, else the main window.
      if (!kit.children().empty()) {
        kit.post({kCloseRequest, {kit.children().rbegin()->first, 0, 0}});
      } else {
        kit.post({kCloseRequest, {kMainWindow, 0, 0}});
      }
    }
  }
}

void HeadlessFrontend::message_box(Kit&, const std::string& title, const std::string& text) {
  if (out_ != nullptr) *out_ << "message: " << rtrim(title) << ": " << rtrim(text) << "\n";
}

void HeadlessFrontend::wait(Kit&, int hundredths) {
  std::this_thread::sleep_for(std::chrono::milliseconds(10LL * hundredths));
}

void HeadlessFrontend::changed(Kit& kit, Change what, int id, int) {
  if (out_ == nullptr) return;
  if (what == Change::ChildOpened) {
    auto it = kit.children().find(id);
    if (it != kit.children().end()) *out_ << "window: " << it->second.title << "\n";
  } else if (what == Change::ChildClosed) {
    *out_ << "closed window\n";
  }
}

void ScriptPlayer::refuse(const std::string& why) {
  if (out_ != nullptr) *out_ << "refused: " << why << "\n";
}

bool ScriptPlayer::step(Kit& kit) {
  std::string line;
  if (!std::getline(*script_, line)) return false;
  ++line_no_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  size_t b = line.find_first_not_of(" \t");
  if (b == std::string::npos || line[b] == '#') return true;
  line = line.substr(b);
  if (out_ != nullptr) *out_ << "> " << line << "\n";

  std::istringstream in(line);
  std::string cmd;
  in >> cmd;
  // A child window (the report viewer) is modal: the other windows take no input.
  if (!kit.children().empty() && cmd != "print" && cmd != "close") {
    refuse("a window is open");
    return true;
  }
  Dialog* d = kit.current_dialog();
  int win = kDialogWindowBase + kit.current_dialog_id();
  auto bad = [&] {
    malformed_ = true;
    if (out_ != nullptr) *out_ << "script: line " << line_no_ << ": cannot read \"" << line << "\"\n";
    return false;
  };
  // A field of the shown current dialog that the user can reach.
  auto usable = [&](int id) {
    if (d == nullptr || !d->shown || !d->visible(id)) {
      refuse("field " + std::to_string(id) + " is not on screen");
      return false;
    }
    if (d->fields[id].state == 0 || d->fields[id].state == 2) {
      refuse("field " + std::to_string(id) + " does not take input");
      return false;
    }
    return true;
  };

  if (cmd == "menu") {
    int id = 0;
    if (!(in >> id)) return bad();
    bool found = false;
    const int greyed = menu_greyed(kit, kit.menu().top, id, found);
    if (!found) {
      refuse("no menu item " + std::to_string(id));
    } else if (greyed == id) {
      refuse("menu item " + std::to_string(id) + " is greyed");
    } else if (greyed != 0) {
      // The item itself may be enabled ("print menu" says so) under a greyed popup.
      refuse("menu item " + std::to_string(id) + " is under popup " + std::to_string(greyed) + ", which is greyed");
    } else {
      kit.post({kMenuSelect, {kMainWindow, id, 0}});
    }
  } else if (cmd == "button") {
    int id = 0;
    if (!(in >> id)) return bad();
    if (usable(id)) kit.post({kPushButton, {win, id, 0}});
  } else if (cmd == "close") {
    std::string what;
    in >> what;
    if (what.empty()) {
      kit.post({kCloseRequest, {kMainWindow, 0, 0}});
    } else if (what == "child") {
      if (kit.children().empty()) {
        refuse("no child window");
      } else {
        kit.post({kCloseRequest, {kit.children().rbegin()->first, 0, 0}});
      }
    } else if (what == "dialog") {
      if (!kit.children().empty()) {
        refuse("a window is open");
      } else if (d == nullptr || !d->shown) {
        refuse("no dialog");
      } else {
        kit.post({kPushButton, {win, d->res->close_button, 0}});
      }
    } else {
      return bad();
    }
  } else if (cmd == "set") {
    int id = 0;
    if (!(in >> id)) return bad();
    std::string value;
    std::getline(in, value);
    size_t vb = value.find_first_not_of(' ');
    value = vb == std::string::npos ? std::string() : value.substr(vb);
    if (usable(id)) kit.user_set_text(id, value);
  } else if (cmd == "pick") {
    int id = 0, n = 0;
    if (!(in >> id >> n)) return bad();
    if (usable(id)) kit.user_pick(id, n);
  } else if (cmd == "check") {
    int id = 0, n = 0;
    if (!(in >> id >> n)) return bad();
    if (usable(id)) kit.user_check(id, n != 0);
  } else if (cmd == "radio") {
    int id = 0, n = 0;
    if (!(in >> id >> n)) return bad();
    if (!usable(id)) return true;
    const Control* c = d->res->find(id);
    int group = c->group != 0 ? c->group : id;
    int pos = 0;
    for (const Control& r : d->res->controls) {
      if (r.kind == ControlKind::Radio && (r.group != 0 ? r.group : r.id) == group && ++pos == n) {
        kit.user_radio(r.id);
        return true;
      }
    }
    refuse("radio group of " + std::to_string(id) + " has no position " + std::to_string(n));
  } else if (cmd == "focus") {
    int a = 0, c = 0;
    if (!(in >> a >> c)) return bad();
    if (d != nullptr) kit.post({kFieldChanged, {win, a, c}});
  } else if (cmd == "print") {
    std::string what, arg;
    in >> what >> arg;
    if (what.empty()) return bad();
    print(kit, what, arg);
  } else {
    return bad();
  }
  return true;
}

void ScriptPlayer::print(Kit& kit, const std::string& what, const std::string& arg) {
  if (out_ == nullptr) return;
  std::ostream& out = *out_;
  Dialog* d = kit.current_dialog();
  if (what == "title") {
    out << "title: " << (d != nullptr ? d->title : std::string()) << "\n";
  } else if (what == "dialog") {
    out << "dialog: " << kit.current_dialog_id() << (d != nullptr && d->shown ? " shown" : "") << "\n";
  } else if (what == "size") {
    out << "size: " << (d != nullptr ? d->height : 0) << "\n";
  } else if (what == "status") {
    for (size_t i = 0; i < kit.status_bar().size(); ++i) {
      out << "status " << i + 1 << ": " << rtrim(kit.status_bar()[i]) << "\n";
    }
  } else if (what == "menu") {
    // An item enabled itself under a greyed popup cannot be picked: the popup is named,
    // as "menu" names it in its refusal.
    int id = std::atoi(arg.c_str());
    bool found = false;
    const int greyed = menu_greyed(kit, kit.menu().top, id, found);
    out << "menu " << id << ": " << (kit.menu_enabled(id) ? "enabled" : "greyed");
    if (kit.menu_enabled(id) && greyed != 0) out << ", under popup " << greyed << ", which is greyed";
    out << "\n";
  } else if (what == "state") {
    int id = std::atoi(arg.c_str());
    int state = -1;
    if (d != nullptr && d->fields.count(id) != 0) {
      state = d->fields[id].state;
      if (state != 3 && !d->visible(id)) state = 4;
    }
    out << "state " << id << ": " << state << "\n";
  } else if (what == "window") {
    if (kit.children().empty()) {
      out << "window: none\n";
    } else {
      const ChildWindow& c = kit.children().rbegin()->second;
      out << "window: " << c.title << "\n";
      std::istringstream text(c.text);
      std::string line;
      while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out << "| " << rtrim(line) << "\n";
      }
    }
  } else if (what == "draw") {
    int id = arg == "main" ? 0 : std::atoi(arg.c_str());
    const DisplayList& list = kit.display_list(arg == "main" ? 0 : kit.current_dialog_id(), id);
    out << "draw " << arg << ": " << list.size() << " items\n";
    for (const DrawOp& op : list) out << "  " << describe(op) << "\n";
  } else {
    int id = std::atoi(what.c_str());
    if (d == nullptr || d->fields.count(id) == 0) {
      out << id << ": (no such field)\n";
      return;
    }
    const FieldValue& f = d->fields[id];
    switch (f.ctl->kind) {
      case ControlKind::Menu:
        out << id << ": "
            << (f.selected >= 1 && f.selected <= static_cast<int>(f.items.size())
                    ? std::string(rtrim(f.items[static_cast<size_t>(f.selected - 1)]))
                    : std::string())
            << "\n";
        break;
      case ControlKind::CheckBox:
      case ControlKind::Radio:
        // A check box in neither state shows no value, as a list with no item.
        out << id << ": " << (f.unset ? std::string() : std::to_string(f.checked ? 1 : 0)) << "\n";
        break;
      default: {
        // Multi-line texts print a line each; trailing blanks and empty lines go.
        std::string text = f.text;
        std::vector<std::string> lines;
        size_t start = 0;
        while (start <= text.size()) {
          size_t end = text.find('\n', start);
          std::string l = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
          if (!l.empty() && l.back() == '\r') l.pop_back();
          lines.emplace_back(rtrim(l));
          if (end == std::string::npos) break;
          start = end + 1;
        }
        while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
        for (const std::string& l : lines) out << id << ": " << l << "\n";
      }
    }
  }
}

}  // namespace zoq

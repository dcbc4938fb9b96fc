#include "shell/registry.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>

#include "shell/shell.h"

namespace zoq {

namespace {

// The steps that the calculate interpreter knows (src/shell/buttons.cpp).
bool known_step(const std::string& step) {
  for (const char* s : {"R", "F", "W", "O", "S", "S2", "M", "N", "E", "C", "P", "T", "L", "Z"}) {
    if (step == s) return true;
  }
  return false;
}

// A name in lower case (ASCII letters only, as a Windows disk matches them).
std::string lowered(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// Whether a name (lower case) has the shape (lower case, "?" any one byte).
bool shaped(const std::string& name, const std::string& shape) {
  if (name.size() != shape.size()) return false;
  for (size_t k = 0; k < name.size(); ++k) {
    if (shape[k] != '?' && shape[k] != name[k]) return false;
  }
  return true;
}

// The files of a module's press, each by the shape of its name in lower case: its input
// data file, its brief report, its book ("" where it writes none), then the further files
// of its press and those of its item.
struct PressShapes {
  std::vector<std::string> shapes;
  size_t item_from = 0;
};

PressShapes press_shapes(const ModuleRow& row) {
  char code[16];
  std::snprintf(code, sizeof code, "%04d", row.code);
  std::string report = row.report;
  while (!report.empty() && report.back() == ' ') report.pop_back();
  PressShapes p;
  p.shapes = {lowered("zoq-" + std::string(code) + ".txt"), lowered(report),
              row.seq.no_book ? std::string() : lowered("zoq" + std::string(code) + ".tex")};
  for (const std::string& f : row.more_files) p.shapes.push_back(lowered(f));
  p.item_from = p.shapes.size();
  for (const std::string& f : row.item_files) p.shapes.push_back(lowered(f));
  return p;
}

// Whether the names are files of one press of the module: each one of its files, each
// file at most once; `all`: all the files of one kind of its press.
bool press_of_module(const PressShapes& p, const std::vector<std::string>& names, bool all) {
  const std::vector<std::string>& shapes = p.shapes;
  std::vector<bool> named(shapes.size(), false);
  for (const std::string& n : names) {
    const std::string name = lowered(n);
    size_t k = 0;
    while (k < shapes.size() && (shapes[k].empty() || named[k] || !shaped(name, shapes[k]))) ++k;
    if (k == shapes.size()) return false;
    named[k] = true;
  }
  if (!all) return !names.empty();
  const auto item = named.begin() + static_cast<long>(p.item_from);
  const bool data = named[0], report = named[1], book = named[2] || shapes[2].empty();
  const bool more = std::find(named.begin() + 3, item, true) != item;
  // Its item's press: its input data file and each file of the item, alone.
  if (std::find(item, named.end(), true) != named.end()) {
    return data && std::find(item, named.end(), false) == named.end() && !report && !named[2] && !more;
  }
  // A press refused by its read-back writes its brief report and its book; one accepted,
  // its input data file with them and, of a fiber curve, the files of the curve.
  return report && book && (data || !more);
}

}  // namespace

PressFiles Registry::press_files() const {
  std::vector<PressShapes> presses;
  for (const auto& [code, row] : rows_) presses.push_back(press_shapes(row));
  return [presses](const std::vector<std::string>& names, bool all) {
    return std::any_of(presses.begin(), presses.end(), [&](const PressShapes& p) { return press_of_module(p, names, all); });
  };
}

void Registry::add(ModuleRow row) {
  std::istringstream steps(row.seq.order);
  std::string step;
  while (steps >> step) {
    if (!known_step(step)) {
      throw std::invalid_argument("module " + std::to_string(row.code) + ": unknown calculate step \"" + step +
                                  "\" in \"" + row.seq.order + "\"");
    }
  }
  if (row.view.empty()) row.view = row.report;
  int code = row.code;
  rows_[code] = std::move(row);
}

bool Registry::is_calculate_button(int id) const {
  return std::any_of(rows_.begin(), rows_.end(), [id](const auto& entry) {
    const Sequence& q = entry.second.seq;
    return q.button == id || std::find(q.more_buttons.begin(), q.more_buttons.end(), id) != q.more_buttons.end();
  });
}

void Registry::add_dialog(DialogResource r) {
  // A field is found by its id: a second control with the same id could never be
  // filled, read or drawn into.
  std::set<int> ids;
  for (const Control& c : r.controls) {
    if (!ids.insert(c.id).second) {
      throw std::invalid_argument("dialog " + std::to_string(r.id) + ": control id " + std::to_string(c.id) +
                                  " is used twice");
    }
  }
  shared_dialogs_.push_back(std::make_shared<const DialogResource>(std::move(r)));
}

void Registry::add_menu_item(int id, ShellStep step) { menu_items_[id] = std::move(step); }

const ModuleRow* Registry::find(int code) const {
  auto it = rows_.find(code);
  return it == rows_.end() ? nullptr : &it->second;
}

const ShellStep* Registry::menu_item(int id) const {
  auto it = menu_items_.find(id);
  return it == menu_items_.end() ? nullptr : &it->second;
}

Shell::Shell(const Registry& registry) : registry_(registry) {}

const ModuleRow* Shell::row() const { return registry_.find(module); }

}  // namespace zoq

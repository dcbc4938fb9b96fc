#include "shell/registry.h"

#include <algorithm>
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

}  // namespace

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

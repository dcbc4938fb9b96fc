#include "shell/registry.h"

#include "shell/shell.h"

namespace zoq {

void Registry::add(ModuleRow row) {
  int code = row.code;
  rows_[code] = std::move(row);
}

void Registry::add_dialog(DialogResource r) { dialogs_.push_back(std::move(r)); }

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

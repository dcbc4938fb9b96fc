#pragma once
// The main menu (resource 30001) and its locking: the file menu with Exit, fifteen
// group popups and in them one popup per module with its items "输入及计算" and
// "查看简报" (groups 4 and 12 hold their two items directly).
#include <span>
#include <string_view>

#include "kit/resource.h"

namespace zoq {

inline constexpr int kMenuResource = 30001;
inline constexpr int kMenuExit = 40001;
inline constexpr int kMenuFile = 40002;
inline constexpr int kMenuFit225 = 40308;  // "M-N多项式拟合曲线" in the popup of module 225

struct MenuGroup {
  int group;
  std::string_view caption;
  int popup;
};

// How the lock of a module's group treats the module's popup (or item).
enum class Lock {
  None,     // touched by neither routine
  Greyed,   // greyed by the lock of its group, enabled again by OPENRMENU
  OpenOnly  // only named by OPENRMENU
};

struct MenuModule {
  int code;
  int group;
  int popup;  // 0: the items stand directly in the group popup (401, 1201)
  int input;  // the item "输入及计算"
  int view;   // the item "查看简报"
  Lock lock;
  std::string_view caption;  // of the popup, or of the input item of groups 4 and 12
};

std::span<const MenuGroup> menu_groups();
std::span<const MenuModule> menu_modules();

// The module whose input item, or view item, is this menu identifier.
const MenuModule* module_by_input(int menu_id);
const MenuModule* module_by_view(int menu_id);
const MenuModule* menu_module(int code);

// The menu resource 30001.
MenuResource main_menu();

// Greys the menus while a dialog of `group` is open: all group popups but this
// group's, and the group's module entries.
void CLSERMENU(int group);
// Enables every entry of the lock table.
void OPENRMENU();

}  // namespace zoq

// The menu items of the modules: "输入及计算" opens a module's dialog and lets its
// dialog routine fill it; "查看简报" shows the module's brief report.
#include <string>

#include "kit/kit.h"
#include "kernel/file_names.h"
#include "shell/handlers.h"
#include "text/gbk.h"

namespace zoq {

namespace {

void apply_edits(const InputItem& item) {
  for (const FieldEdit& e : item.edits) {
    switch (e.kind) {
      case FieldEdit::Text: WDialogPutString(e.field, e.text); break;
      case FieldEdit::Blank: WDialogPutString(e.field, ""); break;
      case FieldEdit::Hide: WDialogFieldState(e.field, 3); break;
      case FieldEdit::Enable: WDialogFieldState(e.field, 1); break;
      case FieldEdit::ReadOnly: WDialogFieldState(e.field, 2); break;
    }
  }
}

void not_available(const MenuModule& m) {
  if (m.code == 217) {
    WMessageBox(0, 3, 1, "环形偏心受压短中长柱承载力复核沿在开发中！", "请等待。");
    return;
  }
  std::string title(m.caption);
  size_t blank = title.find(' ');
  if (blank != std::string::npos) title = title.substr(blank + 1);
  WMessageBox(0, 3, 1, title + "尚在开发中！", "请等待。");
}

// The name with its extension spelled ".out", trailing blanks dropped.
std::string lower_extension(std::string_view name) {
  std::string n(rtrim(name));
  if (n.size() >= 4 && (n.compare(n.size() - 4, 4, ".OUT") == 0)) n.replace(n.size() - 4, 4, ".out");
  return n;
}

// The picture field of the module dialogs.
constexpr int kPicture = 1003;

// Mended: most dialog routines draw their preview as they fill the dialog only from an
// input data file, so that a dialog opened with its defaults (a fresh start) showed a
// blank picture until a value was changed, though the values it would draw were shown.
// Where the fill leaves the picture blank, the preview is drawn from the fields as the
// field-change redraw draws it (the prestressed modules' as a focus move redraws it,
// 1102's as its own field change does).
void draw_what_the_fill_left_blank(Shell& s, const ModuleRow& row) {
  const Dialog* d = kit().current_dialog();
  if (d == nullptr || d->fields.count(kPicture) == 0) return;
  if (!kit().display_list(kit().current_dialog_id(), kPicture).empty()) return;
  if (row.preview.draw) {
    IGrSelect(3, kPicture);
    row.preview.draw(s);
  } else if (row.preview.focus) {
    row.preview.focus(s);
  } else if (row.preview.change) {
    row.preview.change(s);
  }
}

}  // namespace

void input_item(Shell& s, const MenuModule& m) {
  const ModuleRow* row = s.registry().find(m.code);
  if (row == nullptr) {
    // Module 217 and the modules not built leave the module code and any open
    // dialog as they are.
    not_available(m);
    return;
  }
  // One module dialog at a time: an open one is closed as its close button would.
  if (kit().current_dialog() != nullptr) close_dialog(s);
  // The dialog reads the case as a whole, never one that a crash left mixed.
  look_at_project_folder(s);

  const InputItem& item = row->item;
  s.module = m.code;
  s.clear_session();
  WDialogLoad(item.dialog);
  auto size = [&] {
    if (item.height > 0) WDialogSize(-1, item.height);
  };
  auto title = [&] {
    if (!item.title.empty()) WDialogTitle(item.title);
  };
  bool late_size = item.sized_after_edits || item.sized_after_show;
  if (!late_size) size();
  if (!item.keep_pane) s.pane = 0;
  if (!item.title_after_show) title();
  if (!item.title_after_show && !item.edits_after_show) apply_edits(item);
  if (item.sized_after_edits) size();
  if (item.select_before_show) IGrSelect(3, 1003);
  WDialogShow(-1, 125, 0, 2);
  if (item.title_after_show) title();
  if (item.title_after_show || item.edits_after_show) apply_edits(item);
  if (item.sized_after_show) size();
  if (item.lock >= 0) CLSERMENU(item.lock);
  if (item.fill) item.fill(s);
  draw_what_the_fill_left_blank(s, *row);
}

int KHAVETDATA(int lpath, WorkingPath& full, int imsg, std::string_view name) {
  PATHANDNAMEF(lpath, name, full);
  if (file_size(full.text()) >= 0) return 1;
  if (imsg == 1) {
    WMessageBox(0, 3, 1, fixed("工作路径中找不到文件 " + fixed(name, 20) + "请重新选择路径。", 100), "请重新选择路径。");
  }
  return 0;
}

void wait_for_close(int handle) {
  for (;;) {
    Event e = kit().next_event();
    if (e.type == kCloseRequest && e.msg.win == handle) break;
  }
  kit().WindowCloseChild(handle);
}

void view_item(Shell& s, const MenuModule& m) {
  if (m.code == 217) return;
  const ModuleRow* row = s.registry().find(m.code);
  if (row == nullptr) {
    not_available(m);
    return;
  }
  std::string name = lower_extension(row->view);
  look_at_project_folder(s);
  if (KHAVETDATA(s.lpath, s.path, 1, row->view) == 1) {
    // The viewer is modal and the module's dialog stays loaded.
    std::string title = row->view_title.empty() ? "查看详细结果：" + name : row->view_title;
    int handle = kit().WindowOpenChild2(23, -1, -1, -1, -1, title);
    kit().WEditFile(s.path.text(), 1, 0, 8965, 4);
    wait_for_close(handle);
  } else {
    std::string text = row->view_missing.empty() ? "工作路径中找不到报告：" + name + "！" : row->view_missing;
    WMessageBox(0, 3, 1, text, "请重新选择路径。");
  }
}

bool dispatch_menu(Shell& s, int id) {
  if (id < 40001 || id > 40314) return true;
  if (id == kMenuExit) return false;
  if (const MenuModule* m = module_by_input(id)) {
    input_item(s, *m);
  } else if (const MenuModule* v = module_by_view(id)) {
    view_item(s, *v);
  } else if (const ShellStep* step = s.registry().menu_item(id)) {
    (*step)(s);
  } else if (id == kMenuFit225) {
    not_available(*menu_module(225));
  }
  return true;
}

}  // namespace zoq

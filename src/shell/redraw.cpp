// The field-change redraw: while the user edits a module's dialog, the results of the
// last calculation are withdrawn and the drawing of the member follows the fields.
#include "kit/kit.h"
#include "shell/handlers.h"

namespace zoq {

void field_changed(Shell& s, int value1, int value2) {
  const ModuleRow* row = s.row();
  if (value1 != value2) {
    // The focus only moved: the modules that redraw on focus moves do so.
    if (row != nullptr && row->preview.focus) row->preview.focus(s);
    return;
  }
  if (kit().current_dialog() == nullptr) return;
  if (row != nullptr && row->preview.change) {
    row->preview.change(s);
    return;
  }
  WDialogHide();
  WDialogShow(-1, 125, 0, 2);
  WDialogPutString(1025, "等待计算。。。");
  const std::vector<int> fallback = {1026, 1028, 1049, 1050};
  for (int field : row != nullptr ? row->preview.blank : fallback) WDialogPutString(field, " ");
  if (row == nullptr) return;
  if (row->preview.pane_height > 0) {
    WDialogSize(-1, row->preview.pane_height);
    WDialogPutString(1124, "打开简报");
    s.pane = 0;
  }
  if (row->preview.draw) {
    IGrSelect(3, 1003);
    row->preview.draw(s);
  }
}

}  // namespace zoq

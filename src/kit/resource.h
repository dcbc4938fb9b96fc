#pragma once
// Dialog and menu resources: data of the program, defined beside the module family
// that owns each dialog. Positions and sizes are dialog units (about 1.75 screen
// pixels each); y grows downwards from the top of the dialog, so that WDialogSize can
// cut the dialog at a height and hide what lies below it.
#include <string>
#include <vector>

namespace zoq {

enum class ControlKind {
  Label,       // static text; its text can be changed
  GroupBox,    // frame with a caption
  Integer,     // integer edit field
  Real,        // real edit field
  Text,        // text edit field
  Spin,        // integer spin field
  CheckBox,
  Radio,       // radio button; `group` is the identifier of the first button of its group
  Menu,        // drop-down list
  PushButton,
  Picture,     // drawing area
  Result,      // one read-only line of text (status line, results)
  Report,      // multi-line read-only text
};

struct Control {
  int id = 0;
  ControlKind kind = ControlKind::Label;
  std::string text;  // caption, label or initial content
  int x = 0, y = 0, w = 0, h = 0;
  double lo = 0, hi = 0;  // range of numeric fields (lo == hi: no range)
  std::string format;     // display format of real fields, e.g. "(F9.2)"
  bool checked = false;   // initial state of a check box or radio button
  int group = 0;          // radio group
  // Where a window lays a label out for its own font (the resource's places were set
  // for a font of fixed width): a heading whose parts, divided by "｜" or by a run of
  // blanks, stand each over its own field of `heads`, in order; a subscript that
  // follows the last letter of label `follows`.
  std::vector<int> heads;
  int follows = 0;
};

struct DialogResource {
  int id = 0;
  std::string caption;
  int width = 0;
  int height = 0;
  int close_button = 2;  // the button that the title-bar close presses
  std::vector<Control> controls;

  const Control* find(int control_id) const;
};

// The range of a numeric field (lo == hi: no range) and its format.
struct FieldLimits {
  double lo = 0, hi = 0;
  std::string format;
};

// Builds a dialog resource. A cursor places labelled fields one under the other in a
// column, so that most of a dialog needs no coordinates:
//
//   DialogBuilder d(105, "ZOQ-101…", 420, 300);
//   d.column(170, 20, 110).group(1013, "截面尺寸/mm(输入)")
//    .field(1006, "b", 1086, ControlKind::Integer).field(…).end_group();
class DialogBuilder {
 public:
  DialogBuilder(int id, std::string caption, int width, int height, int close_button = 2);

  // Places the cursor: a column at x, starting at y, `width` wide. Its labels take the
  // usual share of a row (11/20) until labels() says otherwise.
  DialogBuilder& column(int x, int y, int width);
  // The rows of the column that follow give their labels `width` units (0: the usual
  // share), their fields the rest of the row.
  DialogBuilder& labels(int width);
  // A group box around the rows that follow, up to end_group().
  DialogBuilder& group(int id, std::string caption);
  DialogBuilder& end_group();
  // A row: label `label_id` with `label`, then field `field_id` of `kind` at its right.
  DialogBuilder& field(int label_id, std::string label, int field_id, ControlKind kind, double lo = 0,
                       double hi = 0, std::string format = {});
  // A row with a field, its label and a unit text after it.
  DialogBuilder& field_unit(int label_id, std::string label, int field_id, ControlKind kind, int unit_id,
                            std::string unit, FieldLimits limits = {});
  // A row holding one control that spans the column (check box, label, result, button).
  DialogBuilder& row(int id, ControlKind kind, std::string text = {}, int group = 0, bool checked = false);
  // Leaves a gap.
  DialogBuilder& skip(int dy);

  // A frame: a group box placed at x, y, `w` wide, whose rows of cells follow one
  // another 14 units apart below its caption, the first 12 below its top edge. Its
  // height follows from its rows (16 + 14 a row) unless `h` is given.
  //
  //   d.frame(1001, "截面尺寸/mm(输入)", 120, 3, 235).cells({{0, 60}, {5, 60}});
  //   d.cell(1002, "宽b").cell(kWidth, ControlKind::Integer, "1000");  // one row
  //   d.end_frame();
  DialogBuilder& frame(int id, std::string caption, int x, int y, int w, int h = 0);
  // The rows of the frame begun last where its resource sets them otherwise: the first
  // `first` below its top edge, the next `pitch` apart, the cells from `inset` inside its
  // left edge (12, 14 and 5 unless set). An unsized frame ends 18 below its last row.
  // Called again within the frame, it places the rows that follow (the next `first`
  // below the frame's top, its inset too): a frame whose pitch changes part way down.
  //
  //   d.frame(1009, "强度/MPa（输入）", 187, 3, 70, 44).rows(11, 14, 4).cells({{0, 28}, {1, 33}});
  DialogBuilder& rows(int first, int pitch, int inset = 5);
  // The next row of the frame `dy` further down than its pitch, where the resource
  // sets one row apart from the others.
  DialogBuilder& gap(int dy);
  // A band of rows to the right of the columns set last, from the frame's first row
  // again: a frame that its resource fills column by column. rows() after it sets the
  // band's first row and pitch, cells() its columns, counted from the band's left.
  //
  //   d.frame(1001, "尺寸/mm(输入)", 250, 3, 175, 72).cells({{0, 18}, {1, 60}});
  //   d.pair(1002, "b", kB, ControlKind::Integer).pair(1004, "h1", kH1, ControlKind::Spin);
  //   d.beside().cells({{6, 18}, {1, 60}}).pair(1008, "a", kA, ControlKind::Spin);
  DialogBuilder& beside();
  // The columns of the frame's rows: for each, the gap before it and its width, from 5
  // inside the frame's left edge.
  struct Cell {
    int gap = 0;
    int width = 0;
    int height = 0;  // 0: the usual (a label 10, a control 12)
  };
  DialogBuilder& cells(std::vector<Cell> columns);
  // The next cell of the row (a new row after the last column): a label, 10 high and 2
  // down, or a control 12 high.
  DialogBuilder& cell(int id, std::string label);
  DialogBuilder& cell(int id, ControlKind kind, std::string text = {});
  // A subscript to the label of the cell before it, in the next cell: 8 high, 3 below
  // the label's top.
  DialogBuilder& sub(int id, std::string text);
  // A heading added last stands in parts over these fields, one part each (see
  // Control::heads).
  DialogBuilder& heads(std::vector<int> fields);
  // The subscript added last follows the letters of label `label_id` (sub() sets it to
  // the label of the cell before).
  DialogBuilder& follows(int label_id);
  // A label and its field, two cells.
  DialogBuilder& pair(int label_id, std::string label, int field_id, ControlKind kind, std::string text = {});
  DialogBuilder& end_frame();
  // The range of the control added last.
  DialogBuilder& range(double lo, double hi);

  // A control at an explicit place.
  DialogBuilder& add(Control c);
  DialogBuilder& add(int id, ControlKind kind, std::string text, int x, int y, int w, int h);

  // A control added before, to set its range, format or state.
  Control& control(int id);

  DialogResource build() const;

 private:
  DialogResource res_;
  int x_ = 0, y_ = 0, width_ = 100;
  int label_width_ = 0;
  int group_index_ = -1;
  int group_top_ = 0;
  int frame_index_ = -1;
  bool frame_sized_ = false;
  std::vector<Cell> columns_;
  int column_ = 0;
  int frame_rows_ = 0;
  int frame_pitch_ = 14;
  int frame_first_ = 12;
  int frame_inset_ = 5;
  int row_y_ = 0;
  int band_x_ = 0;       // the left of the frame's current band, from its inset
  int frame_bottom_ = 0;  // the lowest row of the frame's bands so far

  // The left of the next cell of the frame, a new row first after the last column.
  int next_cell_x();
};

// Menu resource: a tree of popups and items, each with its identifier.
struct MenuEntry {
  int id = 0;
  std::string caption;
  std::vector<MenuEntry> children;  // a popup has children; an item has none
  bool popup = false;
};

struct MenuResource {
  std::vector<MenuEntry> top;
};

}  // namespace zoq

#include "kit/resource.h"

#include <algorithm>
#include <utility>

namespace zoq {

namespace {
constexpr int kRow = 14;      // height of a row of the builder
constexpr int kFieldH = 12;   // height of an edit field
constexpr int kGroupTop = 11;  // room for the caption of a group box
}  // namespace

const Control* DialogResource::find(int control_id) const {
  for (const Control& c : controls) {
    if (c.id == control_id) return &c;
  }
  return nullptr;
}

DialogBuilder::DialogBuilder(int id, std::string caption, int width, int height, int close_button) {
  res_.id = id;
  res_.caption = std::move(caption);
  res_.width = width;
  res_.height = height;
  res_.close_button = close_button;
}

DialogBuilder& DialogBuilder::column(int x, int y, int width) {
  x_ = x;
  y_ = y;
  width_ = width;
  label_width_ = 0;
  return *this;
}

DialogBuilder& DialogBuilder::labels(int width) {
  label_width_ = width;
  return *this;
}

DialogBuilder& DialogBuilder::group(int id, std::string caption) {
  group_index_ = static_cast<int>(res_.controls.size());
  group_top_ = y_;
  add(id, ControlKind::GroupBox, std::move(caption), x_, y_, width_, kGroupTop);
  y_ += kGroupTop;
  x_ += 4;
  width_ -= 8;
  return *this;
}

DialogBuilder& DialogBuilder::end_group() {
  if (group_index_ >= 0) {
    y_ += 3;
    res_.controls[static_cast<size_t>(group_index_)].h = y_ - group_top_;
    group_index_ = -1;
    x_ -= 4;
    width_ += 8;
    y_ += 3;
  }
  return *this;
}

DialogBuilder& DialogBuilder::field(int label_id, std::string label, int field_id, ControlKind kind, double lo,
                                    double hi, std::string format) {
  int lw = label_width_ > 0 ? label_width_ + 2 : width_ * 11 / 20;
  add(label_id, ControlKind::Label, std::move(label), x_, y_ + 2, lw - 2, 10);
  Control c;
  c.id = field_id;
  c.kind = kind;
  c.x = x_ + lw;
  c.y = y_;
  c.w = width_ - lw;
  c.h = kFieldH;
  c.lo = lo;
  c.hi = hi;
  c.format = std::move(format);
  add(std::move(c));
  y_ += kRow;
  return *this;
}

DialogBuilder& DialogBuilder::field_unit(int label_id, std::string label, int field_id, ControlKind kind, int unit_id,
                                         std::string unit, FieldLimits limits) {
  int lw = width_ * 2 / 5;
  int fw = width_ * 3 / 10;
  add(label_id, ControlKind::Label, std::move(label), x_, y_ + 2, lw - 2, 10);
  Control c;
  c.id = field_id;
  c.kind = kind;
  c.x = x_ + lw;
  c.y = y_;
  c.w = fw;
  c.h = kFieldH;
  c.lo = limits.lo;
  c.hi = limits.hi;
  c.format = std::move(limits.format);
  add(std::move(c));
  add(unit_id, ControlKind::Label, std::move(unit), x_ + lw + fw + 2, y_ + 2, width_ - lw - fw - 2, 10);
  y_ += kRow;
  return *this;
}

DialogBuilder& DialogBuilder::row(int id, ControlKind kind, std::string text, int group, bool checked) {
  Control c;
  c.id = id;
  c.kind = kind;
  c.text = std::move(text);
  c.x = x_;
  c.y = y_;
  c.w = width_;
  c.h = kFieldH;
  c.group = group;
  c.checked = checked;
  add(std::move(c));
  y_ += kRow;
  return *this;
}

DialogBuilder& DialogBuilder::skip(int dy) {
  y_ += dy;
  return *this;
}

DialogBuilder& DialogBuilder::frame(int id, std::string caption, int x, int y, int w, int h) {
  frame_index_ = static_cast<int>(res_.controls.size());
  frame_sized_ = h > 0;
  add(id, ControlKind::GroupBox, std::move(caption), x, y, w, h);
  columns_.clear();
  column_ = 0;
  frame_rows_ = 0;
  frame_pitch_ = kRow;
  frame_first_ = 12;
  frame_inset_ = 5;
  row_y_ = y + 12 - kRow;
  band_x_ = 0;
  frame_bottom_ = row_y_;
  return *this;
}

DialogBuilder& DialogBuilder::rows(int first, int pitch, int inset) {
  frame_pitch_ = pitch;
  frame_inset_ = inset;
  row_y_ = res_.controls[static_cast<size_t>(frame_index_)].y + first - pitch;
  frame_first_ = first;
  return *this;
}

DialogBuilder& DialogBuilder::gap(int dy) {
  row_y_ += dy;
  return *this;
}

DialogBuilder& DialogBuilder::beside() {
  for (const Cell& c : columns_) band_x_ += c.gap + c.width;
  column_ = 0;
  row_y_ = res_.controls[static_cast<size_t>(frame_index_)].y + frame_first_ - frame_pitch_;
  return *this;
}

DialogBuilder& DialogBuilder::cells(std::vector<Cell> columns) {
  columns_ = std::move(columns);
  column_ = 0;
  return *this;
}

int DialogBuilder::next_cell_x() {
  if (column_ == 0) {
    row_y_ += frame_pitch_;
    ++frame_rows_;
    frame_bottom_ = std::max(frame_bottom_, row_y_);
  }
  const Control& f = res_.controls[static_cast<size_t>(frame_index_)];
  int x = f.x + frame_inset_ + band_x_;
  for (int i = 0; i <= column_; ++i) x += columns_[static_cast<size_t>(i)].gap;
  for (int i = 0; i < column_; ++i) x += columns_[static_cast<size_t>(i)].width;
  return x;
}

DialogBuilder& DialogBuilder::cell(int id, ControlKind kind, std::string text) {
  const int x = next_cell_x();
  const Cell& c = columns_[static_cast<size_t>(column_)];
  if (kind == ControlKind::Label) {
    add(id, kind, std::move(text), x, row_y_ + 2, c.width, c.height > 0 ? c.height : 10);
  } else {
    add(id, kind, std::move(text), x, row_y_, c.width, c.height > 0 ? c.height : kFieldH);
  }
  column_ = (column_ + 1) % static_cast<int>(columns_.size());
  return *this;
}

DialogBuilder& DialogBuilder::sub(int id, std::string text) {
  const int label = res_.controls.empty() ? 0 : res_.controls.back().id;
  const int x = next_cell_x();
  add(id, ControlKind::Label, std::move(text), x, row_y_ + 5, columns_[static_cast<size_t>(column_)].width, 8);
  column_ = (column_ + 1) % static_cast<int>(columns_.size());
  return follows(label);
}

DialogBuilder& DialogBuilder::heads(std::vector<int> fields) {
  res_.controls.back().heads = std::move(fields);
  return *this;
}

DialogBuilder& DialogBuilder::follows(int label_id) {
  res_.controls.back().follows = label_id;
  return *this;
}

DialogBuilder& DialogBuilder::cell(int id, std::string label) { return cell(id, ControlKind::Label, std::move(label)); }

DialogBuilder& DialogBuilder::pair(int label_id, std::string label, int field_id, ControlKind kind, std::string text) {
  cell(label_id, std::move(label));
  return cell(field_id, kind, std::move(text));
}

DialogBuilder& DialogBuilder::end_frame() {
  if (frame_index_ >= 0 && !frame_sized_) {
    Control& f = res_.controls[static_cast<size_t>(frame_index_)];
    f.h = std::max(frame_bottom_, row_y_) - f.y + 18;
  }
  frame_index_ = -1;
  return *this;
}

DialogBuilder& DialogBuilder::range(double lo, double hi) {
  res_.controls.back().lo = lo;
  res_.controls.back().hi = hi;
  return *this;
}

DialogBuilder& DialogBuilder::add(Control c) {
  res_.controls.push_back(std::move(c));
  return *this;
}

DialogBuilder& DialogBuilder::add(int id, ControlKind kind, std::string text, int x, int y, int w, int h) {
  Control c;
  c.id = id;
  c.kind = kind;
  c.text = std::move(text);
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  return add(std::move(c));
}

Control& DialogBuilder::control(int id) {
  for (Control& c : res_.controls) {
    if (c.id == id) return c;
  }
  add(id, ControlKind::Label, "", 0, 0, 0, 0);
  return res_.controls.back();
}

DialogResource DialogBuilder::build() const { return res_; }

}  // namespace zoq

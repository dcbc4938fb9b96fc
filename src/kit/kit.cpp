#include "kit/kit.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "text/fortran.h"
#include "text/gbk.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq {

// ---------------------------------------------------------------- palette

Rgb palette(int n) {
  // The numbers that the drawings use, with their colours.
  switch (n) {
    case 0: return {255, 255, 255};
    case 20: return {211, 0, 0};
    case 32: return {131, 0, 0};
    case 48: return {195, 195, 0};
    case 80: return {0, 163, 0};
    case 110: return {0, 131, 131};
    case 160: return {0, 0, 131};
    case 192: return {160, 160, 160};
    case 223: return {0, 0, 0};
    default: break;
  }
  if (n < 0 || n > 255) return {0, 0, 0};
  // Seven hues of 32 shades each, light to dark, then greys.
  static const Rgb hue[8] = {{255, 0, 0}, {255, 160, 0}, {0, 200, 0}, {0, 200, 200},
                             {0, 0, 255}, {200, 0, 200}, {128, 128, 128}, {128, 128, 128}};
  int g = n / 32;
  int k = n % 32;
  if (g >= 6) {
    int v = 255 - (255 * k) / 31;
    return {v, v, v};
  }
  double f = 1.0 - 0.7 * k / 31.0;
  Rgb h = hue[g];
  return {static_cast<int>(h.r * f), static_cast<int>(h.g * f), static_cast<int>(h.b * f)};
}

// ---------------------------------------------------------------- clock

Date SystemClock::today() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

TimeOfDay SystemClock::now() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return {tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms / 10)};
}

// ---------------------------------------------------------------- model

bool Dialog::visible(int id) const {
  auto it = fields.find(id);
  if (it == fields.end()) return false;
  const Control* c = it->second.ctl;
  return it->second.state != 3 && c->y + c->h <= height;
}

Kit::Kit(std::unique_ptr<Frontend> frontend, std::unique_ptr<Clock> clock)
    : frontend_(std::move(frontend)), clock_(std::move(clock)) {}

Kit::~Kit() = default;

void Kit::add_dialog_resource(DialogResource r) { add_dialog_resource(std::make_shared<const DialogResource>(std::move(r))); }

void Kit::add_dialog_resource(std::shared_ptr<const DialogResource> r) {
  const int id = r->id;
  resources_[id] = std::move(r);
}

const DialogResource* Kit::dialog_resource(int id) const {
  auto it = resources_.find(id);
  return it == resources_.end() ? nullptr : it->second.get();
}

Event Kit::next_event() {
  if (queue_.empty()) frontend_->wait_event(*this);
  if (queue_.empty()) return Event{kCloseRequest, {kMainWindow, 0, 0}};
  Event e = queue_.front();
  queue_.pop_front();
  return e;
}

Dialog* Kit::current_dialog() { return dialog(current_); }

Dialog* Kit::dialog(int id) {
  auto it = dialogs_.find(id);
  return it == dialogs_.end() ? nullptr : &it->second;
}

bool Kit::menu_enabled(int id) const {
  auto it = menu_state_.find(id);
  return it == menu_state_.end() ? true : it->second;
}

const DisplayList& Kit::display_list(int dialog_id, int field_id) const {
  static const DisplayList empty;
  auto it = lists_.find({dialog_id, field_id});
  return it == lists_.end() ? empty : it->second;
}

std::string Kit::current_editor_text() const {
  auto it = children_.find(editor_);
  return it == children_.end() ? std::string() : it->second.text;
}

int& Kit::kept(std::string_view routine) {
  auto it = kept_.find(routine);
  if (it == kept_.end()) it = kept_.emplace(std::string(routine), 0).first;
  return it->second;
}

FieldValue* Kit::field(int id) {
  Dialog* d = current_dialog();
  if (d == nullptr) return nullptr;
  auto it = d->fields.find(id);
  return it == d->fields.end() ? nullptr : &it->second;
}

void Kit::user_set_text(int id, const std::string& text) {
  if (FieldValue* f = field(id)) {
    f->text = text;
    f->named = false;
    frontend_->changed(*this, Change::Field, current_, id);
    post({kFieldChanged, {kDialogWindowBase + current_, id, id}});
  }
}

void Kit::user_pick(int id, int position) {
  if (FieldValue* f = field(id)) {
    f->selected = (position >= 1 && position <= static_cast<int>(f->items.size())) ? position : -999;
    f->named = false;
    frontend_->changed(*this, Change::Field, current_, id);
    post({kFieldChanged, {kDialogWindowBase + current_, id, id}});
  }
}

void Kit::user_check(int id, bool on) {
  if (FieldValue* f = field(id)) {
    f->checked = on;
    f->unset = false;
    f->named = false;
    frontend_->changed(*this, Change::Field, current_, id);
    post({kFieldChanged, {kDialogWindowBase + current_, id, id}});
  }
}

void Kit::user_radio(int id) {
  if (FieldValue* f = field(id)) {
    // The choice sets the whole group.
    Dialog* d = current_dialog();
    const int group = f->ctl->group != 0 ? f->ctl->group : id;
    for (const Control& c : d->res->controls) {
      if (c.kind == ControlKind::Radio && (c.group != 0 ? c.group : c.id) == group) d->fields[c.id].named = false;
    }
    WDialogPutRadioButton(id);
    post({kFieldChanged, {kDialogWindowBase + current_, id, id}});
  }
}

// ---------------------------------------------------------------- windows

void Kit::WindowOpen2(int /*flags*/, int /*width*/, const MenuResource& menu, const std::string& title) {
  menu_ = menu;
  title_ = title;
  main_open_ = true;
  frontend_->changed(*this, Change::MainWindow, 0, 0);
}

void Kit::WindowStatusBarParts(const std::vector<int>& parts) {
  status_parts_ = parts;
  status_.assign(parts.size(), std::string());
  frontend_->changed(*this, Change::StatusBar, 0, 0);
}

void Kit::WindowOutStatusBar(int part, const std::string& text) {
  if (part < 1) return;
  if (static_cast<size_t>(part) > status_.size()) status_.resize(static_cast<size_t>(part));
  status_[static_cast<size_t>(part - 1)] = text;
  frontend_->changed(*this, Change::StatusBar, part, 0);
}

void Kit::WMenuSetState(int id, int /*what*/, int state) {
  menu_state_[id] = state == 1;
  frontend_->changed(*this, Change::Menu, id, 0);
}

void Kit::WindowCloseAll() {
  children_.clear();
  dialogs_.clear();
  current_ = 0;
  main_open_ = false;
  quit_ = true;
  frontend_->changed(*this, Change::MainWindow, 0, 0);
}

// ---------------------------------------------------------------- dialogs

void Kit::WDialogLoad(int id) {
  if (dialogs_.count(id) != 0) {
    current_ = id;
    return;
  }
  const DialogResource* r = dialog_resource(id);
  if (r == nullptr) return;
  Dialog d;
  d.res = r;
  d.title = r->caption;
  d.width = r->width;
  d.height = r->height;
  for (const Control& c : r->controls) {
    FieldValue f;
    f.ctl = &c;
    f.text = c.text;
    f.checked = c.checked;
    d.fields[c.id] = f;
  }
  dialogs_[id] = std::move(d);
  current_ = id;
  frontend_->changed(*this, Change::DialogLoaded, id, 0);
}

void Kit::WDialogSelect(int id) {
  if (dialogs_.count(id) != 0) current_ = id;
}

void Kit::WDialogSize(int width, int height) {
  Dialog* d = current_dialog();
  if (d == nullptr) return;
  if (width > 0) d->width = width;
  if (height > 0) d->height = height;
  frontend_->changed(*this, Change::DialogResized, current_, 0);
}

void Kit::WDialogTitle(const std::string& title) {
  Dialog* d = current_dialog();
  if (d == nullptr) return;
  d->title = title;
  frontend_->changed(*this, Change::DialogTitle, current_, 0);
}

void Kit::WDialogShow(int x, int y, int /*focus*/, int /*type*/) {
  Dialog* d = current_dialog();
  if (d == nullptr) return;
  d->shown = true;
  d->x = x;
  d->y = y;
  frontend_->changed(*this, Change::DialogShown, current_, 0);
}

void Kit::WDialogHide() {
  Dialog* d = current_dialog();
  if (d == nullptr) return;
  d->shown = false;
  frontend_->changed(*this, Change::DialogHidden, current_, 0);
}

void Kit::WDialogUnload() {
  if (current_dialog() == nullptr) return;
  int id = current_;
  for (auto it = lists_.begin(); it != lists_.end();) {
    it = it->first.first == id ? lists_.erase(it) : std::next(it);
  }
  if (target_.first == id) target_ = {0, 0};
  dialogs_.erase(id);
  current_ = 0;
  frontend_->changed(*this, Change::DialogUnloaded, id, 0);
}

void Kit::WDialogFieldState(int id, int state) {
  if (FieldValue* f = field(id)) {
    f->state = state;
    frontend_->changed(*this, Change::Field, current_, id);
  }
}

namespace {

bool parse_integer(const std::string& text, int& v) {
  std::string t(rtrim(text));
  size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  t = t.substr(b);
  char* end = nullptr;
  long long x = std::strtoll(t.c_str(), &end, 10);
  if (end == t.c_str() || *end != '\0' || x > 2147483647LL || x < -2147483648LL) return false;
  v = static_cast<int>(x);
  return true;
}

// Whether a text is a decimal number as a user types one: a sign, digits with at most
// one point (at least one digit), and an exponent with at least one digit. strtod
// alone would also take "nan", "inf" and hexadecimal text ("0x10").
bool decimal_form(const std::string& t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  int digits = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t exponent = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    if (i == exponent) return false;
  }
  return i == t.size();
}

// Mended: a text that is not a decimal number, or whose value is not finite, reads as
// unreadable (the field's -999), so that no NaN or infinity passes the checks of a
// dialog routine.
bool parse_real(const std::string& text, double& v) {
  std::string t(rtrim(text));
  size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  t = t.substr(b);
  if (!decimal_form(t)) return false;
  char* end = nullptr;
  double x = std::strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || !std::isfinite(x)) return false;
  v = x;
  return true;
}

}  // namespace

bool reads_as_real(std::string_view text) {
  double v = 0;
  return parse_real(std::string(text), v);
}

bool reads_as_integer(std::string_view text) {
  int v = 0;
  return parse_integer(std::string(text), v);
}

bool field_gives_value(int id) {
  Dialog* d = kit().current_dialog();
  if (d == nullptr) return true;
  const auto it = d->fields.find(id);
  if (it == d->fields.end() || it->second.ctl == nullptr) return true;
  const FieldValue& f = it->second;
  switch (f.ctl->kind) {
    case ControlKind::Integer:
    case ControlKind::Spin: return reads_as_integer(f.text);
    case ControlKind::Real: {
      double v = 0;
      return parse_real(f.text, v) && std::fabs(v) <= std::numeric_limits<float>::max();
    }
    case ControlKind::Menu: return f.items.empty() || (f.selected >= 1 && f.selected <= static_cast<int>(f.items.size()));
    case ControlKind::CheckBox:
    case ControlKind::Radio: return !f.unset;
    default: return true;
  }
}

namespace {

std::string trim_left(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b);
}

}  // namespace

void Kit::WDialogGetInteger(int id, int& value) {
  if (FieldValue* f = field(id)) {
    if (!parse_integer(f->text, value)) value = -999;
  }
}

void Kit::WDialogGetReal(int id, double& value) {
  if (FieldValue* f = field(id)) {
    if (!parse_real(f->text, value)) value = -999.0;
  }
}

void Kit::WDialogGetReal(int id, float& value) {
  double v = value;
  WDialogGetReal(id, v);
  // A value beyond the range of a REAL would become an infinity: unreadable.
  value = std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : -999.0f;
}

void Kit::WDialogGetString(int id, std::string& value) {
  if (FieldValue* f = field(id)) value = f->text;
}

void Kit::WDialogGetCheckBox(int id, int& state) {
  if (FieldValue* f = field(id)) state = f->checked ? 1 : 0;
}

void Kit::WDialogGetRadioButton(int id, int& position) {
  FieldValue* f = field(id);
  if (f == nullptr) return;
  Dialog* d = current_dialog();
  int group = f->ctl->group != 0 ? f->ctl->group : id;
  int pos = 0;
  position = -999;
  for (const Control& c : d->res->controls) {
    if (c.kind != ControlKind::Radio || (c.group != 0 ? c.group : c.id) != group) continue;
    ++pos;
    if (d->fields[c.id].checked) {
      position = pos;
      return;
    }
  }
}

void Kit::WDialogGetMenu(int id, int& position) {
  if (FieldValue* f = field(id)) position = f->selected;
}

void Kit::WDialogPutInteger(int id, long long value) {
  if (FieldValue* f = field(id)) {
    f->text = std::to_string(value);
    frontend_->changed(*this, Change::Field, current_, id);
  }
}

void Kit::WDialogPutReal(int id, double value, std::string_view format) {
  if (FieldValue* f = field(id)) {
    std::string_view fmt = !format.empty() ? format : std::string_view(f->ctl->format);
    // Mended: a value wider than the field's display format showed as asterisks, which
    // the next press read as no number. The field shows every value whole.
    f->text = trim_left(format_by_widened(fmt, value));
    frontend_->changed(*this, Change::Field, current_, id);
  }
}

void Kit::WDialogPutString(int id, std::string_view text) {
  if (FieldValue* f = field(id)) {
    f->text = std::string(text);
    frontend_->changed(*this, Change::Field, current_, id);
  }
}

void Kit::WDialogPutCheckBox(int id, int state) {
  if (FieldValue* f = field(id)) {
    f->checked = state == 1;
    f->unset = false;
    frontend_->changed(*this, Change::Field, current_, id);
  }
}

void Kit::show_unset(int id) {
  FieldValue* f = field(id);
  if (f == nullptr) return;
  if (f->ctl->kind != ControlKind::Radio) {
    f->checked = false;
    f->unset = true;
    frontend_->changed(*this, Change::Field, current_, id);
    return;
  }
  // A radio group: no button of it chosen.
  Dialog* d = current_dialog();
  const int group = f->ctl->group != 0 ? f->ctl->group : id;
  for (const Control& c : d->res->controls) {
    if (c.kind != ControlKind::Radio || (c.group != 0 ? c.group : c.id) != group) continue;
    d->fields[c.id].checked = false;
    d->fields[c.id].unset = true;
    frontend_->changed(*this, Change::Field, current_, c.id);
  }
}

void Kit::WDialogPutRadioButton(int id) {
  FieldValue* f = field(id);
  if (f == nullptr) return;
  Dialog* d = current_dialog();
  int group = f->ctl->group != 0 ? f->ctl->group : id;
  for (const Control& c : d->res->controls) {
    if (c.kind != ControlKind::Radio || (c.group != 0 ? c.group : c.id) != group) continue;
    d->fields[c.id].checked = c.id == id;
    d->fields[c.id].unset = false;
    frontend_->changed(*this, Change::Field, current_, c.id);
  }
}

void Kit::WDialogPutMenu(int id, const std::vector<std::string>& items, int position) {
  if (FieldValue* f = field(id)) {
    f->items = items;
    f->selected = (position >= 1 && position <= static_cast<int>(items.size())) ? position : -999;
    frontend_->changed(*this, Change::Field, current_, id);
  }
}

void Kit::WDialogPutOption(int id, int position) {
  if (FieldValue* f = field(id)) {
    f->selected = (position >= 1 && position <= static_cast<int>(f->items.size())) ? position : -999;
    frontend_->changed(*this, Change::Field, current_, id);
  }
}

void WDialogPutMenu(int field, std::string_view list, int width, int count, int position) {
  std::vector<std::string> items;
  std::string gbk = to_gbk(list);
  for (int i = 0; i < count; ++i) {
    size_t at = static_cast<size_t>(i) * static_cast<size_t>(width);
    std::string item = at < gbk.size() ? gbk.substr(at, static_cast<size_t>(width)) : std::string();
    items.push_back(from_gbk(item));
  }
  kit().WDialogPutMenu(field, items, position);
}

// ---------------------------------------------------------------- messages, children

void Kit::WMessageBox(int, int, int, const std::string& text, const std::string& title) {
  messages_.emplace_back(title, text);
  frontend_->message_box(*this, title, text);
}

int Kit::WindowOpenChild2(int flags, int, int, int width, int height, const std::string& title) {
  int h = next_child_++;
  children_[h] = ChildWindow{h, title, flags, {}, {}, width, height};
  editor_ = h;
  frontend_->changed(*this, Change::ChildOpened, h, 0);
  return h;
}

void Kit::WEditFile(const std::string& windows_path, int, int, int, int) {
  auto it = children_.find(editor_);
  if (it == children_.end()) return;
  std::string bytes;
  it->second.file = windows_path;
  it->second.text = read_file_bytes(windows_path, bytes) ? from_gbk(bytes) : std::string();
  frontend_->changed(*this, Change::ChildText, editor_, 0);
}

void Kit::WEditPutTextPart(const std::string& text) {
  auto it = children_.find(editor_);
  if (it == children_.end()) return;
  it->second.text.insert(0, text);
  frontend_->changed(*this, Change::ChildText, editor_, 0);
}

void Kit::WindowCloseChild(int handle) {
  if (children_.erase(handle) != 0) frontend_->changed(*this, Change::ChildClosed, handle, 0);
  if (editor_ == handle) editor_ = children_.empty() ? 0 : children_.rbegin()->first;
}

void Kit::IOsWait(int hundredths) {
  waits_.push_back(hundredths);
  if (!clock_->fake()) frontend_->wait(*this, hundredths);
}

// ---------------------------------------------------------------- graphics

void Kit::IGrSelect(int target, int field_id) {
  if (target == 3 && current_dialog() != nullptr && current_dialog()->fields.count(field_id) != 0) {
    target_ = {current_, field_id};
  } else {
    target_ = {0, 0};
  }
}

DisplayList& Kit::target_list() { return lists_[target_]; }

void Kit::draw(DrawKind k, std::vector<double> v, std::string text, TextRole role) {
  target_list().push_back(DrawOp{k, std::move(v), std::move(text), gs_, role});
  frontend_->changed(*this, Change::Drawing, target_.first, target_.second);
}

void Kit::IGrAreaClear() {
  target_list().clear();
  frontend_->changed(*this, Change::Drawing, target_.first, target_.second);
}

void Kit::IGrUnits(double x1, double y1, double x2, double y2) {
  gs_.ux1 = x1;
  gs_.uy1 = y1;
  gs_.ux2 = x2;
  gs_.uy2 = y2;
}

void Kit::IGrPlotArea(double x1, double y1, double x2, double y2) {
  gs_.px1 = x1;
  gs_.py1 = y1;
  gs_.px2 = x2;
  gs_.py2 = y2;
}

void Kit::IGrColourN(int n) { gs_.colour = n; }

void Kit::IGrFillPattern(int style, int density, int angle) {
  gs_.fill_style = style;
  gs_.fill_density = density;
  gs_.fill_angle = angle;
}

void Kit::IGrLineType(int type) { gs_.line_type = type; }
void Kit::IGrLineWidth(double width) { gs_.line_width = width; }

void Kit::IGrCharSize(double width, double height) {
  // Multiples of the default character size.
  gs_.char_width = 0.02 * width;
  gs_.char_height = 0.04 * height;
}

void Kit::WGrTextFont(int family, int style, double width, double height) {
  if (family >= 0) gs_.font_family = family;
  if (style >= 0) gs_.font_style = style;
  if (width > 0) gs_.char_width = width;
  if (height > 0) gs_.char_height = height;
}

void Kit::WGrTextOrientation(int align, double angle, int direction, int valign) {
  gs_.text_align = align;
  gs_.text_angle = angle;
  gs_.text_direction = direction;
  gs_.text_valign = valign;
}

void Kit::IGrRectangle(double x1, double y1, double x2, double y2) { draw(DrawKind::Rectangle, {x1, y1, x2, y2}); }
void Kit::IGrCircle(double x, double y, double r) { draw(DrawKind::Circle, {x, y, r}); }
void Kit::IGrArc(double x, double y, double r, double start, double angle) {
  draw(DrawKind::Arc, {x, y, r, start, angle});
}
void Kit::IGrJoin(double x1, double y1, double x2, double y2) { draw(DrawKind::Line, {x1, y1, x2, y2}); }

void Kit::IGrPolygon(const std::vector<double>& xs, const std::vector<double>& ys) {
  std::vector<double> v;
  for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
    v.push_back(xs[i]);
    v.push_back(ys[i]);
  }
  draw(DrawKind::Polygon, std::move(v));
}

void Kit::IGrArrowJoin(double x1, double y1, double x2, double y2, int type) {
  draw(DrawKind::Arrow, {x1, y1, x2, y2, static_cast<double>(type)});
}

void Kit::WGrTextString(double x, double y, const std::string& text) { draw(DrawKind::Text, {x, y}, text); }

void Kit::WGrTextInteger(double x, double y, long long value, int width) {
  draw(DrawKind::IntegerText, {x, y, static_cast<double>(value)}, format_i(width, value));
}

void Kit::WGrTextReal(double x, double y, double value, std::string_view format) {
  draw(DrawKind::RealText, {x, y, value}, format_by(format, value));
}

// ---------------------------------------------------------------- the program's kit

namespace {

// A frontend that shows nothing and ends every wait with a close request.
class NullFrontend : public Frontend {
 public:
  void wait_event(Kit& k) override { k.post({kCloseRequest, {kMainWindow, 0, 0}}); }
  void message_box(Kit&, const std::string&, const std::string&) override {}
  void wait(Kit&, int) override {}
  void changed(Kit&, Change, int, int) override {}
};

std::unique_ptr<Kit>& kit_slot() {
  static std::unique_ptr<Kit> k;
  return k;
}

}  // namespace

Kit& kit() {
  auto& k = kit_slot();
  if (!k) k = std::make_unique<Kit>(std::make_unique<NullFrontend>(), std::make_unique<SystemClock>());
  return *k;
}

void install_kit(std::unique_ptr<Kit> k) { kit_slot() = std::move(k); }

long long WInfoFileSize(std::string_view windows_path) { return file_size(windows_path); }

void IOsDirChange(std::string_view windows_path) {
  auto p = host_path(windows_path);
  if (!p) return;
  std::error_code ec;
  std::filesystem::create_directories(*p, ec);
  std::filesystem::current_path(*p, ec);
}

}  // namespace zoq

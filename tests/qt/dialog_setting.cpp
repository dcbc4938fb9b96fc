#include "qt/dialog_setting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace zoq::spread {

std::string Choice::shown() const {
  switch (kind) {
    case ControlKind::Menu: return std::to_string(field) + " item " + std::to_string(n);
    case ControlKind::CheckBox: return std::to_string(field) + (n != 0 ? " ticked" : " clear");
    case ControlKind::Radio: return "radio " + std::to_string(n);
    default: return std::to_string(field) + " " + text;
  }
}

std::string shown(const Setting& s) {
  std::string out;
  for (const Choice& c : s) out += (out.empty() ? "" : ", ") + c.shown();
  return out;
}

bool is_number(ControlKind k) { return k == ControlKind::Integer || k == ControlKind::Real || k == ControlKind::Spin; }

std::string typed(ControlKind kind, double v) {
  char buf[64];
  if (kind != ControlKind::Real) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::llround(v)));
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

namespace {

int group_of(const Control& c) { return c.group != 0 ? c.group : c.id; }

// The value of a control, as the dialog holds it (nothing for a control without one).
const FieldValue& value_of(const Dialog& d, int id) {
  static const FieldValue none{};
  const auto it = d.fields.find(id);
  return it != d.fields.end() ? it->second : none;
}

}  // namespace

Setting choices_of(const Dialog& d) {
  Setting s;
  std::set<int> groups;
  for (const Control& c : d.res->controls) {
    const FieldValue& f = value_of(d, c.id);
    if (f.state != 1 || !d.visible(c.id)) continue;
    switch (c.kind) {
      case ControlKind::Integer:
      case ControlKind::Real:
      case ControlKind::Spin: s.push_back({c.id, c.kind, f.text, 0}); break;
      case ControlKind::Menu:
        if (f.items.size() > 1) s.push_back({c.id, c.kind, {}, f.selected});
        break;
      case ControlKind::CheckBox: s.push_back({c.id, c.kind, {}, f.checked ? 1 : 0}); break;
      case ControlKind::Radio: {
        const int group = group_of(c);
        if (!groups.insert(group).second) break;
        int on = 0;
        for (const Control& r : d.res->controls) {
          if (r.kind == ControlKind::Radio && group_of(r) == group && value_of(d, r.id).checked) on = r.id;
        }
        s.push_back({group, c.kind, {}, on});
        break;
      }
      default: break;
    }
  }
  return s;
}

std::vector<Choice> other_choices(const Dialog& d, const Choice& c) {
  std::vector<Choice> out;
  if (c.kind == ControlKind::Menu) {
    const int last = static_cast<int>(value_of(d, c.field).items.size());
    for (int n : {1, last}) {
      if (n != c.n) out.push_back({c.field, c.kind, {}, n});
    }
  } else if (c.kind == ControlKind::CheckBox) {
    out.push_back({c.field, c.kind, {}, c.n != 0 ? 0 : 1});
  } else if (c.kind == ControlKind::Radio) {
    for (const Control& r : d.res->controls) {
      if (r.kind == ControlKind::Radio && group_of(r) == c.field && r.id != c.n && value_of(d, r.id).state == 1 &&
          d.visible(r.id)) {
        out.push_back({c.field, c.kind, {}, r.id});
      }
    }
  }
  return out;
}

void put_choices(const Setting& s) {
  for (const Choice& c : s) {
    switch (c.kind) {
      case ControlKind::Menu: WDialogPutOption(c.field, c.n); break;
      case ControlKind::CheckBox: WDialogPutCheckBox(c.field, c.n); break;
      case ControlKind::Radio:
        if (c.n != 0) WDialogPutRadioButton(c.n);
        break;
      default: WDialogPutString(c.field, c.text); break;
    }
  }
}

Setting over(const Setting& base, const Setting& changes) {
  Setting s = base;
  for (const Choice& c : changes) {
    for (Choice& b : s) {
      if (b.field == c.field) b = c;
    }
  }
  std::stable_partition(s.begin(), s.end(), [&](const Choice& b) {
    return std::none_of(changes.begin(), changes.end(), [&](const Choice& c) { return c.field == b.field; });
  });
  return s;
}

std::pair<double, double> extremes(const Choice& c, const std::function<bool(double)>& takes) {
  const double start = std::atof(c.text.c_str());
  if (!takes(start)) return {start, start};
  const double unit = c.kind == ControlKind::Real ? 0.01 : 1.0;
  auto edge = [&](double dir) {
    double good = start;
    double step = std::max(unit, std::fabs(start) / 2);
    double bad = good;
    bool refused = false;
    for (int i = 0; i < 12; ++i) {
      const double next = good + dir * step;
      if (takes(next)) {
        good = next;
        step *= 10;
      } else {
        bad = next;
        refused = true;
        break;
      }
    }
    if (!refused) return good;
    while (std::fabs(bad - good) > std::max(unit, 0.01 * std::fabs(good))) {
      double mid = (good + bad) / 2;
      if (c.kind != ControlKind::Real) mid = std::round(mid);
      if (mid == good || mid == bad) break;
      (takes(mid) ? good : bad) = mid;
    }
    return good;
  };
  return {edge(-1), edge(1)};
}

}  // namespace zoq::spread

#include "qt/picture_file.h"

#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <type_traits>

namespace zoq {
namespace {

// A number exactly, as a hexadecimal floating-point literal.
std::string exact(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

bool read_exact(std::istream& in, double& x) {
  std::string s;
  if (!(in >> s)) return false;
  char* end = nullptr;
  x = std::strtod(s.c_str(), &end);
  return end != s.c_str() && *end == '\0';
}

// A text as its length and its bytes, so that blanks and any byte of it read back.
void write_text(std::ostream& out, const std::string& s) { out << ' ' << s.size() << ':' << s; }

bool read_text(std::istream& in, std::string& s) {
  size_t n = 0;
  char colon = 0;
  if (!(in >> n >> colon) || colon != ':') return false;
  s.assign(n, '\0');
  return static_cast<bool>(in.read(s.data(), static_cast<std::streamsize>(n)));
}

// The graphics state in the order of its members.
template <typename Visit>
void each_of(GraphicsState& g, Visit visit) {
  for (double* d : {&g.ux1, &g.uy1, &g.ux2, &g.uy2, &g.px1, &g.py1, &g.px2, &g.py2}) visit(*d);
  for (int* i : {&g.colour, &g.fill_style, &g.fill_density, &g.fill_angle, &g.line_type}) visit(*i);
  visit(g.line_width);
  for (int* i : {&g.font_family, &g.font_style}) visit(*i);
  for (double* d : {&g.char_width, &g.char_height}) visit(*d);
  for (int* i : {&g.text_align, &g.text_valign, &g.text_direction}) visit(*i);
  visit(g.text_angle);
  for (double* d : {&g.pg_x1, &g.pg_y1, &g.pg_x2, &g.pg_y2, &g.pg_ux1, &g.pg_uy1, &g.pg_ux2, &g.pg_uy2}) visit(*d);
}

}  // namespace

void write_picture(std::ostream& out, const KeptPicture& p) {
  out << "picture " << exact(p.area.x()) << ' ' << exact(p.area.y()) << ' ' << exact(p.area.width()) << ' '
      << exact(p.area.height()) << ' ' << p.list.size();
  write_text(out, p.where);
  out << '\n';
  for (const DrawOp& op : p.list) {
    out << static_cast<int>(op.kind) << ' ' << static_cast<int>(op.role) << ' ' << op.v.size();
    for (double x : op.v) out << ' ' << exact(x);
    GraphicsState g = op.gs;
    each_of(g, [&](auto& x) {
      if constexpr (std::is_same_v<std::decay_t<decltype(x)>, double>) {
        out << ' ' << exact(x);
      } else {
        out << ' ' << x;
      }
    });
    write_text(out, op.text);
    out << '\n';
  }
}

bool read_pictures(std::istream& in, std::vector<KeptPicture>& pictures) {
  std::string word;
  while (in >> word) {
    if (word != "picture") return false;
    KeptPicture p;
    double x, y, w, h;
    size_t n = 0;
    if (!read_exact(in, x) || !read_exact(in, y) || !read_exact(in, w) || !read_exact(in, h) || !(in >> n) ||
        !read_text(in, p.where)) {
      return false;
    }
    p.area = QRectF(x, y, w, h);
    for (size_t i = 0; i < n; ++i) {
      DrawOp op;
      int kind = 0, role = 0;
      size_t values = 0;
      if (!(in >> kind >> role >> values)) return false;
      op.kind = static_cast<DrawKind>(kind);
      op.role = static_cast<TextRole>(role);
      op.v.resize(values);
      for (double& v : op.v) {
        if (!read_exact(in, v)) return false;
      }
      bool good = true;
      each_of(op.gs, [&](auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>) {
          good = good && read_exact(in, v);
        } else {
          good = good && static_cast<bool>(in >> v);
        }
      });
      if (!good || !read_text(in, op.text)) return false;
      p.list.push_back(std::move(op));
    }
    pictures.push_back(std::move(p));
  }
  return in.eof();
}

}  // namespace zoq

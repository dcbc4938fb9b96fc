#pragma once
// The pictures of a run kept as text, so that a program without the dialogs (the
// preview benchmark, bench/preview_bench.cpp) paints them again: each picture with the
// size of the field it was painted into, where it was taken, and its display list
// whole (every value of every primitive and of its graphics state, exactly).
#include <iosfwd>
#include <string>
#include <vector>

#include <QRectF>

#include "kit/kit.h"

namespace zoq {

struct KeptPicture {
  std::string where;  // the module and its setting
  QRectF area;        // the field's contents, as painted
  DisplayList list;
};

void write_picture(std::ostream& out, const KeptPicture& p);

// The pictures of a file, in order; false where it does not read as written.
bool read_pictures(std::istream& in, std::vector<KeptPicture>& pictures);

}  // namespace zoq

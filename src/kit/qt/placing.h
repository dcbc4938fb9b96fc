#pragma once
// Where the texts of a preview stand. A figure puts its sizes and labels at points of
// its own, which suit the section it was drawn for; for another section a size may fall
// on an edge, a bar, a centre line or another text. Each such text is moved the least
// that clears it, and stays inside the picture; a text already clear stays where the
// figure put it. Texts on one line close together (a label, its value and its unit)
// move as one, and where they run into each other each keeps a gap from the one before.
// The values of a diagram's scale stay at their ticks: where they would meet, every
// second (third, ...) one is left out, and a value too long for the margin beside the
// frame is narrowed to fit it, or left out.
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <vector>

#include "kit/kit.h"

namespace zoq {

struct TextPlace {
  // In pixels, from the text as the figure put it to where it is painted: a move, and
  // for a scale value a narrowing about its point.
  QTransform move;
  bool shown = true;  // false: a scale value left out

  QPointF shift() const { return {move.dx(), move.dy()}; }
};

// The place of every primitive of `list` painted to scale into `area` (a primitive that
// is no text is not moved and is shown), by the index of the primitive.
std::vector<TextPlace> text_places(const QRectF& area, const DisplayList& list);

}  // namespace zoq

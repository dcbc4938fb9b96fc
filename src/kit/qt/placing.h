#pragma once
// Where the texts of a preview stand. A figure puts its sizes and labels at points of
// its own, which suit the section it was drawn for; for another section a size may fall
// on an edge, a bar, a centre line or another text. Each such text is moved the least
// that clears it, and stays inside the picture; a text already clear stays where the
// figure put it. Texts on one line close together (a label, its value and its unit)
// move as one, and where they run into each other each keeps a gap from the one before.
// A text is clear where its white ground (the plate of a number, the rim round a word)
// hides nothing of the drawing. A size stays beside its span; one that finds no clear
// place there stands further off on a leader to its span.
// The values of a diagram's scale stay at their ticks: where they would meet, every
// second (third, ...) one is left out, and a value too long for the margin beside the
// frame is narrowed to fit it, or left out.
#include <QPolygonF>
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
  // A size that finds no clear place beside its span stands further off, on a leader
  // from its ground to that span: a line of a piece or two, in pixels of the picture
  // (empty where there is none).
  QPolygonF leader;
  // The width of the white rim round its letters, in pixels, where the placer narrows it
  // (a size between two lines closer than its own rim leaves room for); 0: its own.
  double rim = 0;

  QPointF shift() const { return {move.dx(), move.dy()}; }
};

// The place of every primitive of `list` painted to scale into `area` (a primitive that
// is no text is not moved and is shown), by the index of the primitive.
std::vector<TextPlace> text_places(const QRectF& area, const DisplayList& list);

// The width of the pen that paints a leader, in pixels.
double leader_width();

// The narrow rim of a size fitted between two lines, in pixels: half a pixel either
// side of its letters.
double narrow_rim();

}  // namespace zoq

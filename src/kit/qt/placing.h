#pragma once
// Where the texts of a preview stand. A figure puts its sizes and labels at points of
// its own, which suit the section it was drawn for; for another section a size may fall
// on an edge, a bar, a centre line or another text. A text already clear stays where the
// figure put it; another is moved the least that clears it, and stays inside the
// picture. Texts on one line close together (a label, its value and its unit) move as
// one, and where they run into each other each keeps a gap from the one before; texts
// written one under another on one point (the two diameters of a ring) move as one too,
// and keep their order. A text is clear where its white ground (the plate of a number,
// the rim round a word) hides nothing of the drawing.
// A text names what it stands by (a bar, an arrow, a span, a ring's diameter, an edge):
// moved, it stays within a letter's height of the point the figure writes it at, on the
// same side of the lines where it can, or beside what is drawn there (a label across the
// edge it names); one that finds no clear place there stands further off on a leader, a
// size to the middle of its span, another text to its point. A text that the figure
// writes outside the picture names the part of the drawing nearest to where it is
// written. A size stays beside its span, its letters within it where they fit it. The
// sizes of one crowded chain are spread along it in their order, each on its leader to
// the middle of its own span (no two share a foot but sizes of spans of no length at one
// point). A leader crosses no other leader, no text and no line of the drawing.
// The notes of a diagram (a picture with a scale or a caption) name no object of the
// drawing: they are moved the least that clears them, however far. The values of a
// diagram's scale stay at their ticks: where they would meet, every second (third, ...)
// one is left out, and a value too long for the margin beside the frame is narrowed to
// fit it, or left out.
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
  // A text that finds no clear place by what it names stands further off, on a leader
  // from its ground to its span (a size) or to its point: a line of a few pieces, in
  // pixels of the picture (empty where there is none).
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

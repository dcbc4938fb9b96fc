#pragma once
// Measures of the pictures of the dialogs, as the desktop paints them: the texts of a
// picture against its lines, bars, rims and other texts, and against its edge.
#include <QImage>
#include <QPolygonF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/qt/placing.h"

namespace zoq {

// What a picture paints, in its pixels, as the texts are measured against it: the
// lines (a rectangle's and a polygon's edges, an arrow's shaft and head, a circle's
// rim), the solid shapes (filled bars and areas; a hatched area counts by its edges,
// as a text's white rim keeps it readable over the hatching) and the texts' letters.
struct PaintedPicture {
  struct Stroke {
    QPointF a, b;
    double half = 0.5;  // half the pen's width
    std::string what;
  };
  struct Rim {
    QPointF centre;
    double r = 0, half = 0.5;
    std::string what;
  };
  struct Solid {
    QPainterPath shape;
    std::string what;
  };
  struct Letters {
    QRectF ink;
    QPainterPath ground;  // its white plate or rim: what it hides of the drawing
    std::string what;
    bool across = true;  // written across, not turned
    bool size = false;   // a number, or a letter naming a span
    double letter = 0;   // the width of one of its letters, along its line
  };
  // The leader that joins a size moved away from its span to that span.
  struct Leader {
    QPolygonF line;
    double half = 0.5;
    size_t text = 0;  // the size, among `texts`
  };
  std::vector<Stroke> strokes;
  std::vector<Leader> leaders;
  std::vector<Rim> rims;
  std::vector<Solid> solids;
  std::vector<Letters> texts;
};

// The primitives painted last into `area` (those after the last clearing of the field),
// each text where the painter places it.
PaintedPicture painted(const QRectF& area, const DisplayList& list, const std::vector<TextPlace>& places);

// A description of a primitive for a fault's message: its kind, text and first values.
std::string described(const DrawOp& op);

// The texts of a picture against everything else it paints, as an engineer reads it:
// the white ground of a text (the plate of a number, the rim round the letters of a
// word) hides no part of a line, dashed or solid, bar or rim, its letters meet no other
// text, and stay inside the picture; every text is painted, as large as the window's own
// words, and whole; a diagram shows its scales and keeps its caption clear of its frame;
// a size, a number or a letter that names a span, stays beside its dimension line, its
// letters within its span where they fit it; every text stands within a letter's height
// of the point the figure writes it at (or of what is drawn there), or on a leader to
// what it names; a leader of a size ends at the middle of its own span, no two leaders
// end on one point, cross or touch, and none crosses a line of the drawing; two sizes
// keep a word's space in a row and a quarter of their height one above the other; no
// arrow's head or shaft lies on a bar as painted, and a moment's name stands where its
// vector points (arrow_faults); and the drawing stays inside the picture. One line a
// fault, each begun with `where`.
// `moved`, where given, gets the longest move of a text in pixels.
std::vector<std::string> picture_faults(QWidget* picture, const DisplayList& list, const std::string& where,
                                        double* moved = nullptr);
// The same of a picture painted into `area`.
std::vector<std::string> picture_faults(const QRectF& area, const DisplayList& list, const std::string& where,
                                        double* moved = nullptr);

// The arrows of a picture painted into `area` against its bars, measured on the picture
// as painted: every arrow's head and shaft 2.5 pixels or more from every bar's pixels.
// One line a fault, each begun with `where`.
std::vector<std::string> arrow_faults(const QRectF& area, const DisplayList& list, const std::string& where);

// The names of the moments' vectors of a column's preview ("Mx" the vector along x, "My"
// along y, as the columns draw them) painted into `area`: each stands on the side its
// vector points to from its tail, where a reader looks for it ("Mx" left of the tail of
// a vector pointing right names nothing). One line a fault, each begun with `where`.
std::vector<std::string> vector_name_faults(const QRectF& area, const DisplayList& list, const std::string& where);

// The lines of a list of faults, for a message.
std::string lines(const std::vector<std::string>& v);

// Keeps a picture in $ZOQ_ARTIFACTS for a person to look at (not compared).
void save_artifact(const QImage& img, const std::string& name);

}  // namespace zoq

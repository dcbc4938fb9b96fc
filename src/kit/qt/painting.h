#pragma once
// Painting of the kit's display lists with QPainter: the title screen of the main
// window and the previews in the picture fields.
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QSyntaxHighlighter>
#include <QTransform>

#include "kit/kit.h"

namespace zoq {

// The fonts of the desktop program. Chinese must never fall back to a font without
// CJK glyphs, so the families are named explicitly.
QFont ui_font();
// A fixed-pitch font whose Chinese characters are exactly two Latin columns wide, so
// that the columns of a brief report line up as they do in its GBK bytes.
QFont fixed_font();

QColor palette_colour(int n);

// Keeps a text in the fixed font on the columns of its GBK bytes: a character of two
// bytes takes two columns, one of one byte one column, whatever width the font gives
// its glyph (the font draws Greek letters and a few signs narrower than two columns).
class GbkColumns : public QSyntaxHighlighter {
 public:
  GbkColumns(const QFont& font, QTextDocument* doc);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  double column_ = 0;
  QFont font_;
};

// Paints a display list into `area` (white background first): user units of each
// primitive's graphics state map to its plot area, y upwards. `to_scale`: a unit
// across is as long as a unit upwards (the previews of the dialogs, whose circles
// stay round); otherwise the user units fill the area (the main window's title).
void paint_display_list(QPainter& p, const QRectF& area, const DisplayList& list, bool to_scale);

// The area that the user units of a picture (the primitives from..to of a list, between
// two clearings) map to in a preview drawn to scale: `area` itself, or, where the
// picture's lines and shapes would run past it, a smaller one that brings the drawing
// whole into it. The measures below take this area.
QRectF drawing_area(const QRectF& area, const DisplayList& list, size_t from, size_t to);

// Where paint_display_list puts things, for the tests that measure a picture: the map
// from a primitive's user units to the pixels of `area`, the box of a text's letters
// (its ink, turned as the text is; empty where the text is not painted), the head of an
// arrow (empty for an arrow of no length) and the width of the pen that draws a line.
QTransform user_to_pixels(const QRectF& area, const GraphicsState& g, bool to_scale);
QRectF text_ink(const QRectF& area, const DrawOp& op, bool to_scale);
// The white ground that a text is painted on, in the pixels of `area` (its letters with
// their rim, or the plate of a number of a preview): what the text hides of the drawing
// under it. Empty where the text is not painted. `rim`, where positive, is the width of
// its rim in pixels in place of its own (TextPlace::rim).
QPainterPath text_ground(const QRectF& area, const DrawOp& op, bool to_scale, double rim = 0);
// The size a text is painted at: the pixels of its font's em (0 where the text is not
// painted), the stretch across its letters (1 in the font's proportions) and the width
// of the white rim round its letters.
struct TextSize {
  double pixels = 0;
  double stretch = 1;
  double rim = 0;
};
TextSize text_size(const QRectF& area, const DrawOp& op, bool to_scale);
// What the placer of a preview's texts takes of a text, from one laying out of its
// letters: the box of its ink, the boxes of its white ground with its own rim and with
// the rim `narrow` (each the box of text_ground, or a little larger where the rim
// rounds a letter's corner), and its size. Empty where the text is not painted.
struct TextBoxes {
  QRectF ink, ground, narrow;
  TextSize size;
};
TextBoxes text_boxes(const QRectF& area, const DrawOp& op, bool to_scale, double narrow);
QPolygonF arrow_head(const QRectF& area, const DrawOp& op, bool to_scale);
double pen_width(const GraphicsState& g);

}  // namespace zoq

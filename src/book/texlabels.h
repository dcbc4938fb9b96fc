#pragma once
// The place of a label of a book picture that its own drawing would run through (a
// moment's name on the edge of a small section, a beam's name on its break line): the
// whole position nearest to the one the picture gives where the label's letters keep
// clear of the drawing, within the picture's frame. A label already clear stays.
#include <string_view>
#include <vector>

namespace zoq {

// A box of a picture, in its units (points), from (x0, y0) up to (x1, y1).
struct PictureBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The box of a straight line from (x, y) of `length` along the axis (dx, dy) (one of
// them 0, the other 1 or -1), as thick as the books' thick lines.
PictureBox line_box(int x, int y, int dx, int dy, int length);
// The same for the direction as a book writes it ("1,0", "0,-1", "0, 1").
PictureBox line_box(int x, int y, const char* direction, int length);
// The box of an upright break line from (x, y1) to (x, y2): the zigzag 9 to the left
// and 10 to the right of it, the line 5 beyond either end, or the zigzag beyond them on
// a line shorter than it (WAVELINE).
PictureBox upright_break_box(int x, int y1, int y2);
// The box of a level break line from (x1, y) to (x2, y) (WAVELINE).
PictureBox level_break_box(int x1, int x2, int y);
// The box of a bar dot of diameter `d` at (x, y).
PictureBox dot_box(double x, double y, double d);
// The box of the head of a vector whose tip is at (x, y), pointing along (dx, dy).
PictureBox arrow_head_box(int x, int y, int dx, int dy);

// The line of a circle of `diameter` about (x, y), as thick as the books' thick lines,
// as the boxes of its arcs of 5 degrees.
std::vector<PictureBox> circle_boxes(double x, double y, double diameter);

struct LabelPlace {
  int x = 0, y = 0;
};

// The box of the letters of `text` (Latin letters and digits) put at (x, y), as the
// books set it: 10.5 pt Latin Modern, from the base line.
PictureBox label_box(std::string_view text, int x, int y);

// The white ground that typesetting lays half a point round the letters of `text` put at
// (x, y), the blanks before them taking room but no ground: what a label keeps clear of.
PictureBox ground_box(std::string_view text, int x, int y);

// The nearest place to (x, y), by distance and then from below left, where the label
// with half a point round its letters (the white ground its typesetting gives it)
// meets none of `drawing`, within `frame` (widened to hold the label at (x, y)); (x, y)
// itself where none is found within 40 units.
LabelPlace clear_place(std::string_view text, int x, int y, const std::vector<PictureBox>& drawing,
                       const PictureBox& frame);

// The first place from (x, y) on, a unit of (dx, dy) at a time, where the label with its
// white ground meets none of `drawing`, within `frame` (widened to hold the label at
// (x, y)); (x, y) itself where none is found within 60 units. A size that names a
// length stays level with it (dx 1, dy 0) or under it (dx 0, dy -1).
LabelPlace clear_along(std::string_view text, int x, int y, int dx, int dy, const std::vector<PictureBox>& drawing,
                       const PictureBox& frame);

}  // namespace zoq

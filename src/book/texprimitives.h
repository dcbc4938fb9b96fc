#pragma once
// Shapes that recur in the pictures of the calculation book, written between a
// picture's "\begin{picture}" and "\end{picture}" lines. Coordinates are picture
// units; the line thickness and colour in force stay as the caller set them.

namespace zoq {

// A rectangle with the opposite corners (x1, y1) and (x2, y2), x1 < x2 and y1 < y2,
// as four lines.
void TEXRECTANGLE(int x1, int y1, int x2, int y2);

// A break line from (x1, y1) to (x2, y2): a straight line with a zigzag in its middle.
// A level line (y1 = y2) and an upright one (x1 = x2) are five lines each; the two
// tests are made one after the other, so a point writes both and a slanted pair none.
void WAVELINE(int x1, int y1, int x2, int y2);

// A level dash-dot line on y from x1 to x2: dashes of 8 units at a pitch of 11 with a
// dot in each gap (centre lines, critical perimeters).
void DOT81LINEX(int x1, int y, int x2);

// The same pattern upward on x from y1 to y2, at least two dashes.
void DOT81LINEY(int x, int y1, int y2);

}  // namespace zoq

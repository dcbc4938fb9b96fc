#pragma once
// Pieces of the slab family's screen previews: the frame of a slab sketch and the
// break marks where a drawn slab or column is cut off.
namespace zoq {

// Clears the picture field that the caller selected and sets the frame of the slab
// sketches: the font, colour 223, plot area 0.05 to 0.95, user units 0 to 1000 in both
// directions, line width 2, then colour 160 for the drawing.
void slab_sketch_frame();

// An upright line from (x, y1) to (x, y2) with a zigzag in its middle.
void break_mark_upright(double x, double y1, double y2);
// A level line from (x1, y) to (x2, y) with a zigzag in its middle.
void break_mark_level(double x1, double x2, double y);

}  // namespace zoq

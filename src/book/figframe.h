#pragma once
// The drawing frame that the screen previews of sections share: the picture field
// that the caller selected (IGrSelect(3, 1003)) takes user units 0 to 1000 in both
// directions and the member is centred at (500, 500), at one unit per millimetre up
// to 800 mm and scaled down above. Lengths in user units are single precision, as the
// previews compute them.
#include <vector>

namespace zoq {

// Clears the field and sets the frame: Arial bold, characters 0.05 x 0.11 of the
// field, black, plot area 0.05 to 0.95, user units (0, 0) to (1000, 1000), line width 2.
void preview_frame();

// A rectangular section of B x H mm in the frame, or, for B <= 0, a circle of
// diameter H.
struct SectionFrame {
  float s = 1.0f;  // user units per millimetre
  float b = 0.0f;  // drawn width
  float h = 0.0f;  // drawn depth (circle: the scaled diameter)
  float c = 0.0f;  // drawn distance of a corner bar's centre from both faces (40 mm)
  float xl = 0.0f, xr = 0.0f, yb = 0.0f, yt = 0.0f;  // section edges
};
SectionFrame section_frame(int b, int h);

// Where a further bar sits on a face: on the centre line, by the edge rule (the
// section edge plus f times the whole face) or by the corner rule (the first corner
// bar plus f times the distance between the two corner bars of the face).
enum class BarRule { Middle, Edge, Corner };
struct BarSpot {
  BarRule rule = BarRule::Middle;
  float f = 0.5f;
};
using BarSpots = std::vector<BarSpot>;

// The notation of the bar layout tables: mid the centre line, edge(f) by the edge
// rule, inner(f) by the corner rule.
namespace spot {
inline constexpr BarSpot mid{BarRule::Middle, 0.5f};
constexpr BarSpot edge(float f) { return {BarRule::Edge, f}; }
constexpr BarSpot inner(float f) { return {BarRule::Corner, f}; }
}  // namespace spot

// The rows of a bar layout that tell upright (B <= H) and flat (B > H) sections apart.
enum class Stance { Any, Upright, Flat };
constexpr bool stands(Stance st, int b, int h) {
  return st == Stance::Any || (st == Stance::Upright) == (b <= h);
}

// The y of a bar on the left and right faces, and the x of one on the bottom and top.
float side_y(const SectionFrame& f, BarSpot p);
float across_x(const SectionFrame& f, BarSpot p);

// The room that a number of the previews' font (characters 0.11 of the field high)
// takes about its point, in user units, in the smallest picture fields (where the
// frontend raises the text to a readable size): its digits reach 45 below the point and
// 35 above it, and 28 a digit, plus 5, either side of it. Turned upright, what lies
// below the point lies right of it. A number keeps 15 more from a line of the drawing
// (half the pen of a line 2 pixels wide and as much again, in those fields).
inline constexpr float kNumberBelow = 45.0f;
inline constexpr float kNumberAbove = 35.0f;
inline constexpr float kNumberClear = 15.0f;
// Half the length of a number written in five characters (a value too wide for them
// shows five asterisks).
float number_half_length(int value);

// The width B below the section and the depth H upright at its right, in dark red:
// at (500, 70) and (920, 500), each moved out from an edge of the section that it
// would stand on, or into the section, over its bars, where the field leaves no room
// outside (a section drawn across the whole field).
void draw_section_numbers(int b, int h, const SectionFrame& f);

// A bar: a dot of radius 12 units whatever the scale.
void draw_bar(float x, float y);

// The centre of a bar drawn, in user units.
struct BarCentre {
  float x, y;
};

// The circular drawing of BPUTFIG1 and BPUTFIG: the outline (radius h for type 1,
// 1.1 h for type 2, none otherwise), the diameter H and six bars in the fill style
// in force. Gives the centres of the bars.
std::vector<BarCentre> draw_circular_section(int type, int h, const SectionFrame& f);

}  // namespace zoq

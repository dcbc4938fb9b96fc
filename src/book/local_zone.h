#pragma once
// The records of the pictures of local compression and of anchorage zones, one each for
// the screen preview and the book picture of the same zone (sizes in mm).
namespace zoq {

// The indirect reinforcement mesh: l1 wide with n1 upright bars, l2 high with n2 level
// bars.
struct BarMesh {
  int l1 = 0, n1 = 0, l2 = 0, n2 = 0;
};

// An anchorage zone under tendon plates (module 711 or 712) or the section of a
// prestressed tie (1501; 1502 draws as 1501).
struct AnchorZone {
  int module = 711;
  int b = 0;      // plate width, or the diameter of a circular plate (712)
  int h1 = 0;     // plate height or section depth; the zone's width (712)
  int h2 = 0;     // the zone's height
  int nduct = 0;  // ducts, 1 or 2 (712: also the plates)
  int d = 0;      // duct diameter
  BarMesh mesh;
};

// A loaded area b × h at its distances from the member's edges.
struct LoadedArea {
  int b = 0, h = 0;
  int left = 0, up = 0, down = 0, right = 0;
};

}  // namespace zoq

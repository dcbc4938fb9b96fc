#pragma once
// The preview of a beam-column joint in the joint dialog: a plan of the joint above an
// elevation, with the column axis, the beam axis of an eccentric beam and the labels
// Hc, Bc, Hb and Bb.
namespace zoq {

// What the preview hands back to the caller (no caller reads it).
struct JointPreview {
  float s = 1.0f;     // user units per millimetre
  float xl = 500.0f;  // the column's left face in the plan (500 for a circular column)
  float yb = 0.0f;    // the column's lower edge in the plan
};

// Draws into the selected picture field the joint of a column bc x hc mm (bc = 0: a
// circular column, drawn as a fixed schematic) with beams bb x hb mm whose axis lies
// e mm off the column axis; one_sided 0 beams on both sides, 1 the right beam drawn in
// the background colour, other values no right beam. `mode` is not used (callers
// pass 3).
JointPreview BPUTFIGJ(int mode, int bc, int hc, int bb, int hb, int e, int one_sided);

}  // namespace zoq

#pragma once
// Read-back checks that the torsion dialogs share; each refusal shows the routine's
// message box and counts in ierr.

namespace zoq {

// The distance a from the bars' centre to the near face: accepted as a cover, at most
// 999 mm, and leaving an effective depth where h was accepted (`h_ok`).
void check_bar_distance(int ia, int ih, bool h_ok, int& ierr);

// The legs of the ties (1 to 9), and a tie of at least 8 mm in a section deeper than
// 800 mm.
void check_ties(int legs, int ih, int idg, int& ierr);

}  // namespace zoq

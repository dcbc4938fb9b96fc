#include "qt/sketch_sizes.h"

#include "beams/axialshear.h"
#include "beams/bending_dialog.h"
#include "beams/doubly_dialog.h"
#include "beams/endjoint.h"
#include "beams/endshear.h"
#include "beams/folded.h"
#include "beams/shear.h"
#include "beams/slabbeam.h"
#include "beams/slabshear.h"
#include "column_bars/column_bars.h"
#include "column_shear/column_shear.h"
#include "columns/axial_dialog.h"
#include "columns/biaxial_dialog.h"
#include "columns/circular_dialog.h"
#include "columns/isection_simplebiaxial_dialog.h"
#include "columns/spiral.h"
#include "columns/two_faces_dialog.h"
#include "columns/uniaxial_dialog.h"
#include "confinement/boundary.h"
#include "confinement/confinement.h"
#include "cracks/composite.h"
#include "cracks/cracks.h"
#include "cracks/eccentric_and_deflection_dialog.h"
#include "fatigue/fatigue.h"
#include "joints/joint_dialog.h"
#include "openings/openings.h"
#include "prestressed/eccentric_tension.h"
#include "prestressed/posttensioned_check.h"
#include "prestressed/posttensioned_design.h"
#include "prestressed/prestressed_ties_dialog.h"
#include "prestressed/pretensioned_dialog.h"
#include "punching/anchorage.h"
#include "punching/local_compression.h"
#include "punching/punching.h"
#include "punching/stepped_footing.h"
#include "shared/ring_dialog.h"
#include "torsion/torsion_dialog.h"
#include "twoway_slabs/twoway.h"
#include "walls/coupling.h"
#include "walls/coupling_check.h"
#include "walls/coupling_cross_diagonal.h"
#include "walls/coupling_diagonal_brace.h"
#include "walls/wall.h"
#include "walls/wallshear.h"

namespace zoq::sketches {

const std::vector<Sizes>& sizes() {
  static const std::vector<Sizes> table = {
      // beams: bending, shear
      {101, dlg105::kB, dlg105::kH, {}},
      {102, dlg105::kB, dlg105::kH, {}},
      {103, dlg129::kB, dlg129::kH, {}},
      {104, dlg129::kB, dlg129::kH, {}},
      {105, dlg105::kB, dlg105::kH, {dlg105::kBf, dlg105::kHf}},
      {106, dlg105::kB, dlg105::kH, {dlg105::kBf, dlg105::kHf}},
      {107, dlg105::kB, dlg105::kH, {dlg105::kBf, dlg105::kHf}},
      {108, dlg105::kB, dlg105::kH, {dlg105::kBf, dlg105::kHf}},
      {109, dlg106::kB, dlg106::kH, {dlg106::kT}},
      {110, dlg106::kB, dlg106::kH, {dlg106::kT}},
      {111, dlg106::kB, dlg106::kH, {dlg106::kT}},
      // the deep beams' sketch is drawn the same whatever the sizes
      {112, 0, 0, {}},
      {113, 0, 0, {}},
      {114, dlg112::kB, dlg112::kH, {dlg112::kSlab}},
      {115, dlg117::kB, dlg117::kH, {dlg117::kSlab}},
      // the folded beam, its depth alone
      {116, 0, dlg138::kH, {}},
      {117, dlg142::kB, dlg142::kH1, {dlg142::kH2, dlg142::kB1, dlg142::kC, dlg142::kD, dlg142::kE}},
      {118, dlg144::kB, dlg144::kH, {dlg144::kT}},
      // a strip of slab 1000 wide
      {119, 0, dlg151::kH0, {}},
      // columns
      {201, dlg102::kB, dlg102::kH, {}},
      {202, dlg102::kB, dlg102::kH, {}},
      {203, 0, dlg118::kD, {}},
      {204, 0, dlg118::kD, {}},
      {205, dlg128::kB, dlg128::kH, {}},
      {206, dlg128::kB, dlg128::kH, {}},
      {207, dlg140::kB, dlg140::kH, {}},
      {208, dlg140::kB, dlg140::kH, {}},
      {209, dlg128::kB, dlg128::kH, {}},
      {210, dlg128::kB, dlg128::kH, {}},
      {211, dlg101::kB, dlg101::kH, {dlg101::kBf, dlg101::kHf}},
      {212, dlg153::kB, dlg153::kH, {}},
      {213, dlg101::kB, dlg101::kH, {}},
      {214, 0, dlg154::kD, {}},
      {215, 0, dlg154::kD, {}},
      {216, 0, dlg155::kD2, {dlg155::kD1}},
      {218, dlg140::kB, dlg140::kH, {}},
      {219, dlg140::kB, dlg140::kH, {dlg140::kBf, dlg140::kHf}},
      {220, dlg153::kB, dlg153::kH, {}},
      {221, 0, dlg154::kD, {}},
      // the precast column base: drawn the same whatever the sizes
      {222, 0, 0, {}},
      {223, dlg128::kB, dlg128::kH, {}},
      // joints and the column bars of a joint
      {301, dlg103::kBc, dlg103::kHc, {dlg103::kBb, dlg103::kHb}},
      {302, dlg103::kBc, dlg103::kHc, {dlg103::kBb, dlg103::kHb}},
      {303, dlg103::kBc, dlg103::kHc, {dlg103::kBb, dlg103::kHb}},
      {401, dlg104::kB, dlg104::kH, {}},
      // column shear
      {501, dlg131::kB, dlg131::kH, {}},
      {502, dlg131::kB, dlg131::kH, {}},
      {503, dlg131::kB, dlg131::kH, {}},
      {504, 0, dlg155::kD2, {dlg155::kD1}},
      // torsion
      {601, dlg108::kB, dlg108::kH, {dlg108::kFlangeWidth, dlg108::kFlangeThick}},
      {602, dlg108::kB, dlg108::kH, {dlg108::kFlangeWidth, dlg108::kFlangeThick}},
      {603, dlg108::kB, dlg108::kH, {dlg108::kFlangeWidth, dlg108::kFlangeThick}},
      {604, dlg108::kB, dlg108::kH, {dlg108::kFlangeThick}},
      // punching, footings, local compression, anchorage zones
      {701, dlg109::kB, dlg109::kH, {dlg109::kSlab}},
      {702, dlg109::kB, dlg109::kH, {dlg109::kSlab}},
      {703, dlg109::kB, dlg109::kH, {dlg109::kSlab}},
      {704, dlg109::kB, dlg109::kH, {dlg109::kSlab}},
      {705, dlg110::kBaseX, dlg110::kBaseY, {dlg110::kTopX, dlg110::kTopY, dlg110::kStep}},
      {706, dlg109::kB, dlg109::kH, {dlg109::kSlab}},
      {707, dlg126::kB, dlg126::kH, {dlg126::kLeft, dlg126::kUpper, dlg126::kLower, dlg126::kRight, dlg126::kLength1,
                                     dlg126::kLength2}},
      {708, dlg126::kB, dlg126::kH, {dlg126::kLeft, dlg126::kUpper, dlg126::kLower, dlg126::kRight}},
      {709, dlg126::kB, dlg126::kH, {dlg126::kLeft, dlg126::kUpper, dlg126::kLower, dlg126::kRight}},
      {710, dlg126::kB, dlg126::kH, {dlg126::kLeft, dlg126::kUpper, dlg126::kLower, dlg126::kRight}},
      {711, dlg145::kB, dlg145::kH, {dlg145::kH2, dlg145::kLength1, dlg145::kLength2}},
      {712, dlg145::kH, dlg145::kH2, {dlg145::kB, dlg145::kLength1, dlg145::kLength2}},
      // crack widths and deflections
      {801, dlg113::kB, dlg113::kH, {}},
      {802, dlg113::kB, dlg113::kH, {}},
      {803, dlg113::kB, dlg113::kH, {}},
      {804, dlg125::kB, dlg125::kH, {dlg125::kBf, dlg125::kHf}},
      {805, dlg114::kB, dlg114::kH, {dlg114::kBf, dlg114::kHf, dlg114::kBfa, dlg114::kHfa}},
      {806, dlg139::kB, dlg139::kH, {dlg139::kH1, dlg139::kBf, dlg139::kHf}},
      {807, dlg114::kB, dlg114::kH, {dlg114::kBf, dlg114::kHf, dlg114::kBfa, dlg114::kHfa}},
      {808, dlg139::kB, dlg139::kH, {dlg139::kH1, dlg139::kBf, dlg139::kHf}},
      // walls and coupling beams (905 and 906 draw the beam's elevation, its span across)
      {901, dlg115::kB, dlg115::kH, {dlg115::kBf, dlg115::kHf, dlg115::kBfp, dlg115::kHfp}},
      {902, dlg136::kB, dlg136::kH, {dlg136::kBf, dlg136::kHf, dlg136::kBfp, dlg136::kHfp}},
      {903, dlg116::kB, dlg116::kH, {}},
      {904, dlg133::kB, dlg133::kH, {}},
      {905, dlg134::kSpan, dlg134::kH, {}},
      {906, dlg132::kSpan, dlg132::kH, {}},
      // the construction joint, the corbel and the embedded parts: drawn the same whatever
      // the sizes
      {907, 0, 0, {}},
      {1001, 0, 0, {}},
      {1002, 0, 0, {}},
      {1003, 0, 0, {}},
      {1004, 0, 0, {}},
      // confinement
      {1101, dlg121::kB, dlg121::kH, {}},
      {1102, dlg123::kBw, dlg123::kLc, {dlg123::kBf}},
      // fatigue
      {1201, dlg124::kB, dlg124::kH, {dlg124::kTopWidth, dlg124::kTopThick}},
      // web openings
      {1301, dlg127::kB, dlg127::kH, {dlg127::kHole, dlg127::kLength, dlg127::kE}},
      {1302, dlg127::kB, dlg127::kH, {dlg137::kDiameter, dlg127::kBf, dlg137::kHf, dlg137::kE}},
      // two-way slabs, in plan
      {1401, dlg130::kLx, dlg130::kLy, {}},
      {1402, dlg135::kLx, dlg135::kLy, {}},
      // prestressed members
      {1501, dlg148::kB, dlg148::kH, {dlg148::kDuct}},
      {1502, dlg148::kB, dlg148::kH, {dlg148::kDuct}},
      {1503, dlg147::kB, dlg147::kH, {}},
      {1504, dlg149::kB, dlg149::kH, {dlg149::kBfa, dlg149::kHfa, dlg149::kBf, dlg149::kHf}},
      {1505, dlg152::kB, dlg152::kH, {dlg152::kBfa, dlg152::kHfa, dlg152::kBf, dlg152::kHf}},
      {1506, dlg150::kB, dlg150::kH, {dlg150::kBfa, dlg150::kHfa, dlg150::kBf, dlg150::kHf}},
  };
  return table;
}

const Sizes* sizes_of(int module) {
  for (const Sizes& s : sizes()) {
    if (s.module == module) return &s;
  }
  return nullptr;
}

const std::vector<Known>& known() {
  static const std::vector<Known> list = {
      //
      // Left by the mends of the joints', the local compression's, the composite beam's,
      // the boundary elements' and the openings' figures (their sizes clear of edges,
      // bars and each other at the sizes an engineer types):
      //
      // 301-303: the joint's elevation runs below its picture (a beam of 2.5 m, 45 pt
      // below its room) and at any size 1 or 2 into the margin; a beam as wide as the
      // dialog takes (bb 9927 to 9978) puts "Hc" on the beam's line above the column.
      {301, "*", "beyond its picture", "the joint's elevation below its picture and into the margin"},
      {301, "*", "lies on the edge", "\"Hc\" on the line of a beam of the greatest width"},
      {302, "*", "beyond its picture", "the joint's elevation below its picture and into the margin"},
      {302, "*", "lies on the edge", "\"Hc\" on the line of a beam of the greatest width"},
      {303, "*", "beyond its picture", "the joint's elevation below its picture and into the margin"},
      {303, "*", "lies on the edge", "\"Hc\" on the line of a beam of the greatest width"},
      // 806, 808: a flange as wide as the dialog takes (b'f 9994) puts the depth " 400" on
      // the flange's edge, and 808's two depths over each other.
      {806, "*", "lies on the edge", "the depth on the edge of the widest flange"},
      {808, "*", "lies on the edge", "the depth on the edge of the widest flange"},
      {808, "*", "meet", "the two depths beside the widest flange over each other"},
      // 1102: a flange wall of 900 or 9960 (bw 1000) puts its sizes 6 to 17.5 and its
      // lines 5 into the left margin; the element's lines 1 above the picture.
      {1102, "*", "beyond its picture", "the flange wall's sizes and lines in the margin, lines 1 above"},
      // 1302: the depth's size at x = -12, 12.5 into the margin at every size.
      {1302, "*", "beyond its picture", "the depth into the margin"},
      //
      // Found by the property and named in the closing note, left to their figures' mends:
      //
      // 116: the folded beam of H 99540 drawn 8 below its picture's room.
      {116, "*", "beyond its picture", "the folded beam at its greatest depth"},
      // 117: the end joint with a key of no width (b1 0), or a precast part of 998 m,
      // draws lines of negative length.
      {117, "*", "negative length", "the end joint without a key or at its greatest depth"},
      // 222: the column base, a fixed picture, 4 into the margin.
      {222, "*", "beyond its picture", "the column base's fixed picture in the margin"},
      // 705: the stepped footing drawn by its base alone: a base of 4500 x 600 puts the
      // steps 131 beyond the picture, lines of negative length at a step of 597.
      {705, "*", "beyond its picture", "the footing's steps beyond the picture"},
      {705, "*", "negative length", "the footing's steps"},
      // 706: the slab-column joint's column below the room of its picture at every size,
      // into the line under it (706-corner: 4.9).
      {706, "*", "beyond its picture", "the joint's column under the picture"},
      // 707, 708, 710: the last edge distance of the lists (item 31) puts the member beyond
      // the picture; sizes on the loaded area's edges and circles at its least sizes.
      {707, "*", "beyond its picture", "the member at the greatest edge distance"},
      {707, "*", "lies on the edge", "the loaded area's size on its edge"},
      {708, "*", "beyond its picture", "the member at the greatest edge distance"},
      {709, "*", "beyond its picture", "the member at the greatest edge distance"},
      {710, "*", "beyond its picture", "the member at the greatest edge distance"},
      // 711, 712: a plate of 9972 draws the zone 3 into the margin.
      {711, "*", "beyond its picture", "the zone of the greatest plate in the margin"},
      {712, "*", "beyond its picture", "the zone of the greatest plate in the margin"},
      // 1002: the embedded plate's "N" and its arrow 0.5 and 2 into the margin, at every size.
      {1002, "*", "beyond its picture", "\"N\" and its arrow in the margin"},
      // 1101: the width of a section 9978 deep on its left edge.
      {1101, "*", "lies on the edge", "the width of the deepest section on its edge"},
      // 1401, 1402: the slab's edge marks 1 to 3 into the margin and above the picture;
      // 1402's "Mx" and "My" on the slab's edges of a slab drawn narrow.
      {1401, "*", "beyond its picture", "the slab's edge marks beyond the picture"},
      {1402, "*", "beyond its picture", "the slab's edge marks beyond the picture"},
      {1402, "*", "lies on the edge", "\"Mx\" and \"My\" on the edges of a narrow slab"},
      // 1501, 1502: the tie of 9972 x 9972 drawn 3 into the margin.
      {1501, "*", "beyond its picture", "the greatest tie in the margin"},
      {1502, "*", "beyond its picture", "the greatest tie in the margin"},
  };
  return list;
}

const Known* known_fault(int module, const std::string& where, const std::string& fault) {
  for (const Known& k : known()) {
    if (k.module == module && (k.setting == "*" || where.find(k.setting) != std::string::npos) &&
        fault.find(k.fault) != std::string::npos) {
      return &k;
    }
  }
  return nullptr;
}

}  // namespace zoq::sketches

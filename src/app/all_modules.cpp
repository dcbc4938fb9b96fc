// The module families that are built. A family registers its dialog resources and the
// rows of the shell's tables for its modules.
#include "beams/axialshear.h"
#include "beams/deep.h"
#include "beams/doubly.h"
#include "beams/endjoint.h"
#include "beams/endshear.h"
#include "beams/folded.h"
#include "beams/shear.h"
#include "beams/singly.h"
#include "beams/slabbeam.h"
#include "beams/slabshear.h"
#include "beams/tbeams.h"
#include "column_bars/column_bars.h"
#include "column_shear/column_shear.h"
#include "column_shear/ring_shear.h"
#include "columns/asymmetric.h"
#include "columns/axial.h"
#include "columns/axialcheck.h"
#include "columns/basejoint.h"
#include "columns/bentframe.h"
#include "columns/biaxial.h"
#include "columns/circular.h"
#include "columns/circular_check.h"
#include "columns/compression_check.h"
#include "columns/fibercurve.h"
#include "columns/isection.h"
#include "columns/ring.h"
#include "columns/simplebiaxial.h"
#include "columns/slender_biaxial.h"
#include "columns/spiral.h"
#include "columns/symmetric.h"
#include "columns/tension.h"
#include "columns/tension_check.h"
#include "confinement/boundary.h"
#include "confinement/confinement.h"
#include "corbels/corbel.h"
#include "corbels/embedded.h"
#include "cracks/composite.h"
#include "cracks/composite_deflection.h"
#include "cracks/cracks.h"
#include "cracks/deflection.h"
#include "cracks/eccentric.h"
#include "fatigue/fatigue.h"
#include "joints/joint_dialog.h"
#include "openings/openings.h"
#include "prestressed/eccentric_tension.h"
#include "prestressed/posttensioned_check.h"
#include "prestressed/posttensioned_design.h"
#include "prestressed/prestressed_ties.h"
#include "prestressed/pretensioned.h"
#include "punching/anchorage.h"
#include "punching/local_compression.h"
#include "punching/punching.h"
#include "punching/slab_column_joint.h"
#include "punching/stepped_footing.h"
#include "shell/registry.h"
#include "torsion/torsion.h"
#include "torsion/tsection.h"
#include "twoway_slabs/twoway.h"
#include "twoway_slabs/yieldline.h"
#include "walls/construction_joint.h"
#include "walls/coupling.h"
#include "walls/coupling_check.h"
#include "walls/coupling_cross_diagonal.h"
#include "walls/coupling_diagonal_brace.h"
#include "walls/wall.h"
#include "walls/wallshear.h"

namespace zoq {

void register_all_modules(Registry& r) {
  // Beams in bending: 101-108, 112-114.
  register_singly_beams(r);
  register_doubly_beams(r);
  register_flanged_beams(r);
  register_deep_beams(r);
  register_slab_beams(r);
  // Beams in shear and beams with web openings: 109-111, 115-119, 1301, 1302.
  register_shear_beams(r);
  register_end_shear(r);
  register_folded_beams(r);
  register_endjoint_beams(r);
  register_axial_shear_beams(r);
  register_slab_shear(r);
  register_opening_beams(r);
  // Columns under axial force and uniaxial bending, the precast column base: 201-211, 218,
  // 219, 222, 223.
  register_axial_columns(r);
  register_axial_check(r);
  register_spiral_columns(r);
  register_asymmetric_columns(r);
  register_symmetric_columns(r);
  register_tension_design(r);
  register_tension_checks(r);
  register_compression_checks(r);
  register_base_joint(r);
  register_isection_columns(r);
  register_bentframe_columns(r);
  // Columns under biaxial bending: 212, 213, 220.
  register_biaxial_columns(r);
  register_simplified_biaxial(r);
  register_slender_biaxial_columns(r);
  // Fiber-section curves: 225, 226 and the M-N fit.
  register_fiber_curves(r);
  // Circular and annular columns: 214, 221, 215, 216.
  register_circular_columns(r);
  register_circular_check(r);
  register_annular_columns(r);
  // Members under torsion: 601-604.
  register_torsion(r);
  register_tsection_torsion(r);
  // Member details: 1001-1004.
  register_corbel(r);
  register_embedded(r);
  // Confinement of columns and of wall boundary elements: 1101, 1102.
  register_confinement(r);
  register_boundary(r);
  // Fatigue of flexural members: 1201.
  register_fatigue(r);
  // Slabs, footings and local compression: 701-712, 1401, 1402.
  register_slab_punching(r);
  register_stepped_footing(r);
  register_slab_joint(r);
  register_local_compression(r);
  register_anchorage_zones(r);
  register_twoway_slabs(r);
  register_yield_line_slab(r);
  // Cracks and deflections: 801-808.
  register_crack_widths(r);
  register_eccentric_crack_width(r);
  register_composite_crack_width(r);
  register_deflection(r);
  register_composite_deflection(r);
  // Prestressed members: 1501-1506.
  register_prestressed_ties(r);
  register_eccentric_tension(r);
  register_pretensioned_beam(r);
  register_posttensioned_design(r);
  register_posttensioned_check(r);
  // Shear walls and coupling beams: 901-907.
  register_walls(r);
  register_wall_shear_check(r);
  register_coupling_beams(r);
  register_coupling_beam_check(r);
  register_cross_diagonal_beams(r);
  register_diagonal_braced_beams(r);
  register_construction_joints(r);
  // Beam-column joints: 301-303.
  register_joints(r);
  // Column bars from the real beam bars: 401.
  register_column_bars(r);
  // Column shear: 501-504.
  register_column_shear(r);
  register_ring_shear(r);
}

}  // namespace zoq

// The biaxial column modules under hostile input: the bad values of the shared table in
// every field of dialog 153, from a case that each module calculates.
#include "columns/biaxial_dialog.h"
#include "support/hostile.h"

namespace zoq::test::biaxial_hostile_test {
namespace {

// 212: 300 x 600, lc 3 m, C35, bars of 500, N 1503, Mx2 760, My2 10 (a moment about each
// axis: with both below 0.01 the read-back's checks end there).
// 220: 400 x 600, lc 6 m, C30, bars of 400, N 1000, Mx2 100, My2 50.
// The forces and moments are signed (212 designs tension too; 220 takes no tension).
const HostileModule kBiaxial[] = {
    {212,
     "pick 1033 4\npick 1034 10\nset 1007 3\npick 1035 3\npick 1036 3\nset 1015 1503\nset 1017 760\nset 1021 10\n",
     {},
     {},
     {dlg153::kN, dlg153::kMx2, dlg153::kMx1, dlg153::kMy2, dlg153::kMy1}},
    {220,
     "pick 1033 6\npick 1034 10\nset 1007 6\npick 1035 2\npick 1036 2\nset 1015 1000\nset 1017 100\nset 1021 50\n",
     {},
     {},
     {dlg153::kMx2, dlg153::kMy2}},
};

ZOQ_HOSTILE_INPUT(Biaxial, kBiaxial);

}  // namespace
}  // namespace zoq::test::biaxial_hostile_test

// The column shear under hostile input: the bad values of the shared table in every
// field that modules 501-503 leave open on dialog 131, each from a case of its golden runs.
#include "support/hostile.h"

namespace zoq::test {
namespace {

// Dialog 131: b 400, h 600, a 40, Hn 2.4 m, C30, ties of grade 300, non-seismic, N 500 kN.
#define COLUMN "set 1059 400\nset 1086 600\nset 1042 40\nset 1007 2.4\npick 1035 3\npick 1036 2\npick 1037 5\nset 1015 500\n"

// N (1015) is signed: a tension is negative.
const HostileModule kColumnShear[] = {
    // 501 in seismic grade 1 (the axial ratio enters the ties): V 300 kN.
    {501, COLUMN "pick 1037 1\nset 1021 300\n", {}, {}, {1015}},
    // The worked check of 502: 2 legs of 8 mm at 150.
    {502, COLUMN "pick 1039 3\nset 1057 2\nset 1021 150\n", {}, {}, {1015}},
    // 503 at 45° in seismic grade 2: Vx = Vy = 150 kN.
    {503, COLUMN "pick 1037 2\nset 1017 150\nset 1021 150\n", {}, {}, {1015}},
};

ZOQ_HOSTILE_INPUT(ColumnShear, kColumnShear);

}  // namespace
}  // namespace zoq::test

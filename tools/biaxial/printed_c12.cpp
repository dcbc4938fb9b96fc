// The rows of the database that were given (a copy of the hand-entered tables), laid
// over the generated ones by biaxial_generate and checked against the compiled tables.
#include "columns/biaxial_tables.h"

namespace zoq::printed::c12 {
namespace {  // the rows as they were given

constexpr Layout1Entry kLayout1[] = {
    {.key = 200040,
     .xa2 = {-50.773f, 206.31f, -202.578f},
     .xb2 = {7.059f, -6.624f, 5.605f},
     .xa5 = {-59.045f, 400.279f, -389.117f},
     .xb5 = {7.868f, -9.338f, 7.612f},
     .ya2 = {-22.243f, 89.176f, -86.806f},
     .yb2 = {3.052f, -1.208f, 0.762f},
     .ya5 = {-21.42f, 172.568f, -165.19f},
     .yb5 = {3.175f, -2.027f, 1.17f}},
};

constexpr Layout2Entry kLayout2[] = {
    {.key = 300040,
     .rmx2 = {247.415f, 102.058f, -129.958f},
     .rmy2 = {174.651f, 68.362f, -90.34f},
     .rmx5 = {273.607f, 262.461f, -319.611f},
     .rmy5 = {194.777f, 177.104f, -218.082f}},
};

// 300 x 400: arrangements 1 to 8 of the first arrangement, C25 and C50 rows each.
constexpr ExponentRow k300040[16] = {
    {2.3f, 1.9f, 1.6f, 1.6f, 1.5f, 1.4f, 1.5f, 1.6f, 1.6f, 1.7f, 2.0f},
    {2.3f, 2.1f, 1.7f, 1.6f, 1.5f, 1.4f, 1.5f, 1.6f, 1.7f, 1.9f, 2.1f},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.5f, 1.6f, 1.6f},
    {1.7f, 1.5f, 1.5f, 1.5f, 1.4f, 1.4f, 1.4f, 1.5f, 1.6f, 1.6f, 1.6f},
};
constexpr ExponentRow k300040Layout2[2] = {
    {1.6f, 1.5f, 1.5f, 1.5f, 1.5f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.5f},
    {1.6f, 1.6f, 1.5f, 1.5f, 1.5f, 1.4f, 1.4f, 1.4f, 1.5f, 1.6f, 1.7f},
};

constexpr ExponentTable kExponents[] = {
    {.key = 300040, .m = 8, .rows = k300040, .layout2 = k300040Layout2},
};

constexpr BiaxialTables kTables{kLayout1, kLayout2, kExponents};

}  // namespace

const BiaxialTables& printed_tables_c12() { return kTables; }

}  // namespace zoq::printed::c12

// The rows of the database that were given (a copy of the hand-entered tables), laid
// over the generated ones by biaxial_generate and checked against the compiled tables.
#include "columns/biaxial_tables.h"

namespace zoq::printed::c3 {
namespace {  // the rows as they were given

// A square section bends alike about both axes: its y quadratics are its x quadratics.
constexpr Quadratic k350035A25{-80.036f, 235.376f, -223.076f};
constexpr Quadratic k350035B25{10.487f, -6.546f, 4.558f};
constexpr Quadratic k350035A50{-93.749f, 511.582f, -484.082f};
constexpr Quadratic k350035B50{11.732f, -12.127f, 8.953f};

constexpr Layout1Entry kLayout1[] = {
    {.key = 200040,
     .xa2 = {-54.636f, 184.365f, -180.088f},
     .xb2 = {7.986f, -6.056f, 4.734f},
     .xa5 = {-60.31f, 390.018f, -372.555f},
     .xb5 = {8.819f, -10.032f, 7.669f},
     .ya2 = {-25.551f, 81.168f, -77.425f},
     .yb2 = {3.565f, -0.929f, 0.363f},
     .ya5 = {-22.973f, 171.171f, -167.11f},
     .yb5 = {3.629f, -2.265f, 1.589f}},
    {.key = 350035,
     .xa2 = k350035A25,
     .xb2 = k350035B25,
     .xa5 = k350035A50,
     .xb5 = k350035B50,
     .ya2 = k350035A25,
     .yb2 = k350035B25,
     .ya5 = k350035A50,
     .yb5 = k350035B50},
};

constexpr Layout2Entry kLayout2[] = {
    {.key = 300040,
     .rmx2 = {292.33f, 72.738f, -113.567f},
     .rmy2 = {205.679f, 44.661f, -76.194f},
     .rmx5 = {319.956f, 192.801f, -257.07f},
     .rmy5 = {228.052f, 139.349f, -188.095f}},
};

// 200 x 400: arrangements 1 to 6, C25 and C50 rows each.
constexpr ExponentRow k200040[12] = {
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {1.5f, 1.4f, 1.3f, 1.2f, 1.2f, 1.2f, 1.3f, 1.3f, 1.4f, 1.4f, 1.5f},
    {1.8f, 1.6f, 1.4f, 1.3f, 1.3f, 1.3f, 1.4f, 1.4f, 1.5f, 1.6f, 1.7f},
};

// 300 x 400: arrangements 1 to 8, and the second arrangement.
constexpr ExponentRow k300040[16] = {
    {2.3f, 1.8f, 1.5f, 1.5f, 1.4f, 1.4f, 1.5f, 1.6f, 1.6f, 1.7f, 1.9f},
    {2.3f, 2.0f, 1.7f, 1.6f, 1.5f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 2.0f},
};
constexpr ExponentRow k300040Layout2[2] = {
    {1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.3f, 1.3f, 1.4f, 1.4f, 1.4f, 1.4f},
    {1.5f, 1.5f, 1.4f, 1.4f, 1.4f, 1.3f, 1.4f, 1.4f, 1.4f, 1.5f, 1.5f},
};

constexpr ExponentTable kExponents[] = {
    {.key = 200040, .m = 6, .rows = k200040},
    {.key = 300040, .m = 8, .rows = k300040, .layout2 = k300040Layout2},
};

constexpr BiaxialTables kTables{kLayout1, kLayout2, kExponents};

}  // namespace

const BiaxialTables& printed_tables_c3() { return kTables; }

}  // namespace zoq::printed::c3

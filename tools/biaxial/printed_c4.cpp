// The rows of the database that were given (a copy of the hand-entered tables), laid
// over the generated ones by biaxial_generate and checked against the compiled tables.
#include "columns/biaxial_tables.h"

namespace zoq::printed::c4 {
namespace {  // the rows as they were given

// A square section bends alike about both axes: its y quadratics are its x quadratics.
constexpr Quadratic k200020A2{-18.707f, 42.684f, -40.792f};
constexpr Quadratic k200020B2{2.709f, -0.795f, 0.44f};
constexpr Quadratic k200020A5{-19.322f, 93.131f, -89.095f};
constexpr Quadratic k200020B5{2.851f, -1.836f, 1.254f};
constexpr Quadratic k1600160A2{-6367.1f, 21164.3f, -20341.6f};
constexpr Quadratic k1600160B2{437.81f, -316.2f, 235.15f};
constexpr Quadratic k1600160A5{-6543.8f, 37855.0f, -36063.6f};
constexpr Quadratic k1600160B5{457.06f, -358.63f, 234.9f};

constexpr Layout1Entry kLayout1[] = {
    {.key = 200020,
     .xa2 = k200020A2,
     .xb2 = k200020B2,
     .xa5 = k200020A5,
     .xb5 = k200020B5,
     .ya2 = k200020A2,
     .yb2 = k200020B2,
     .ya5 = k200020A5,
     .yb5 = k200020B5},
    // 250 x 300 was given with its x and y fits exchanged (its y fit then bent the weak
    // axis more strongly than the strong one): the x fit here is the given y fit and the
    // other way round. Only the C50 fits were given.
    {.key = 250030,
     .xa2 = {},
     .xb2 = {},
     .xa5 = {-54.35f, 273.7f, -263.5f},
     .xb5 = {7.554f, -8.849f, 7.08f},
     .ya2 = {},
     .yb2 = {},
     .ya5 = {-54.92f, 213.3f, -207.6f},
     .yb5 = {6.729f, -3.594f, 2.536f},
     .no_c25 = true},
    {.key = 300060,
     .xa2 = {-235.47f, 582.89f, -561.429f},
     .xb2 = {29.086f, -15.868f, 11.134f},
     .xa5 = {-268.81f, 1280.543f, -1222.619f},
     .xb5 = {32.449f, -29.704f, 21.957f},
     .ya2 = {-115.927f, 298.147f, -297.725f},
     .yb2 = {14.175f, -7.548f, 4.739f},
     .ya5 = {-131.241f, 672.876f, -637.32f},
     .yb5 = {15.602f, -15.088f, 11.017f}},
    {.key = 1600160,
     .xa2 = k1600160A2,
     .xb2 = k1600160B2,
     .xa5 = k1600160A5,
     .xb5 = k1600160B5,
     .ya2 = k1600160A2,
     .yb2 = k1600160B2,
     .ya5 = k1600160A5,
     .yb5 = k1600160B5},
};

constexpr Quadratic k1200120M2{7412.15f, 3959.22f, -5524.56f};
constexpr Quadratic k1200120M5{7975.61f, 10686.87f, -12780.48f};

constexpr Layout2Entry kLayout2[] = {
    {.key = 300060,
     .rmx2 = {767.552f, 107.794f, -217.525f},
     .rmy2 = {365.202f, 43.776f, -110.924f},
     .rmx5 = {843.843f, 327.921f, -507.297f},
     .rmy5 = {395.099f, 193.961f, -286.74f}},
    {.key = 1200120, .rmx2 = k1200120M2, .rmy2 = k1200120M2, .rmx5 = k1200120M5, .rmy5 = k1200120M5},
};

constexpr ExponentRow kOnes = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

// 200 x 200: arrangements 1 to 6, C25 and C50 rows each.
constexpr ExponentRow k200020[12] = {
    {2.4f, 1.8f, 1.5f, 1.3f, 1.2f, 1.2f, 1.3f, 1.3f, 1.4f, 1.4f, 1.5f},
    {2.4f, 2.2f, 1.7f, 1.4f, 1.3f, 1.3f, 1.4f, 1.4f, 1.5f, 1.6f, 1.9f},
    {2.1f, 1.7f, 1.4f, 1.2f, 1.1f, 1.2f, 1.2f, 1.3f, 1.3f, 1.4f, 1.4f},
    {2.4f, 2.0f, 1.6f, 1.4f, 1.3f, 1.2f, 1.3f, 1.4f, 1.5f, 1.5f, 1.7f},
};

// 300 x 600: arrangements 1 to 9, and the second arrangement (index 10).
constexpr ExponentRow k300060[18] = {
    {}, {}, {}, {}, {}, {}, {}, {},
    {1.5f, 1.4f, 1.3f, 1.3f, 1.3f, 1.2f, 1.3f, 1.4f, 1.4f, 1.5f, 1.5f},
    {2.0f, 1.6f, 1.4f, 1.4f, 1.3f, 1.3f, 1.4f, 1.5f, 1.5f, 1.6f, 1.7f},
    {}, {}, {}, {}, {}, {},
    {1.3f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.3f, 1.3f},
    {1.4f, 1.3f, 1.3f, 1.2f, 1.2f, 1.2f, 1.3f, 1.3f, 1.4f, 1.4f, 1.5f},
};
constexpr ExponentRow k300060Layout2[2] = {
    {1.3f, 1.3f, 1.3f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.3f, 1.3f, 1.3f},
    {1.4f, 1.4f, 1.3f, 1.3f, 1.2f, 1.2f, 1.3f, 1.3f, 1.4f, 1.4f, 1.4f},
};

// 800 x 800: arrangements 1 to 11 (1 to 3 hold 1.0 throughout).
constexpr ExponentRow k800080[22] = {
    kOnes, kOnes, kOnes, kOnes, kOnes, kOnes,
    {2.3f, 1.8f, 1.6f, 1.5f, 1.4f, 1.4f, 1.4f, 1.5f, 1.5f, 1.7f, 1.9f},
    {2.4f, 2.0f, 1.7f, 1.5f, 1.5f, 1.4f, 1.5f, 1.5f, 1.6f, 1.8f, 2.0f},
};

// 1200 x 1200: arrangements 1 to 11, and the second arrangement (index 12).
constexpr ExponentRow k1200120[22] = {};
constexpr ExponentRow k1200120Layout2[2] = {
    {1.5f, 1.4f, 1.4f, 1.4f, 1.3f, 1.3f, 1.3f, 1.3f, 1.4f, 1.4f, 1.5f},
    {1.7f, 1.6f, 1.5f, 1.4f, 1.3f, 1.3f, 1.4f, 1.4f, 1.5f, 1.5f, 1.6f},
};

// 1600 x 1600: arrangements 1 to 11 (1 to 7 hold 1.0 throughout).
constexpr ExponentRow k1600160[22] = {
    kOnes, kOnes, kOnes, kOnes, kOnes, kOnes, kOnes, kOnes, kOnes, kOnes, kOnes, kOnes, kOnes, kOnes,
};

constexpr ExponentTable kExponents[] = {
    {.key = 200020, .m = 6, .rows = k200020},
    {.key = 300060, .m = 9, .rows = k300060, .layout2 = k300060Layout2},
    {.key = 800080, .m = 11, .rows = k800080, .layout2 = nullptr},
    {.key = 1200120, .m = 11, .rows = k1200120, .layout2 = k1200120Layout2},
    {.key = 1600160, .m = 11, .rows = k1600160},
};

constexpr BiaxialTables kTables{kLayout1, kLayout2, kExponents};

}  // namespace

const BiaxialTables& printed_tables_c4() { return kTables; }

}  // namespace zoq::printed::c4

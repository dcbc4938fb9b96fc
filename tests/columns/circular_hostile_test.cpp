// The circular and annular columns under hostile input: the bad values of the shared
// table in every field of dialogs 154 and 155, from a case that each module calculates.
#include "support/hostile.h"

namespace zoq::test {
namespace {

// M2 below 0.01 (or no number) ends the read-back of 214, 216 and 221 at once, before the
// input data file is written, as their dialog routine has it: the values typed with it are
// not kept for the next opening.
#define M2_ENDS_THE_READ_BACK                                                                           \
  {1015, ""}, {1015, "-"}, {1015, "-1"}, {1015, "-inf"}, {1015, "0"}, {1015, "0x10"}, {1015, "1e"},     \
      {1015, "1e-45"}, {1015, "1e-6"}, {1015, "1e39"}, {1015, "inf"}, {1015, "nan"}, {1015, "0.001"}

// N of 214 (compression or tension) and M1 (My of 221) are signed.
const HostileModule kCircular[] = {
    {214,
     "set 1015 250\nset 1017 100\nset 1042 500\nset 1059 4000\npick 1035 2\n",
     {M2_ENDS_THE_READ_BACK},
     {},
     {1007, 1017}},
    {215,
     "set 1019 4000\nset 1007 1500\nset 1015 250\nset 1017 100\nset 1042 500\nset 1059 4000\npick 1035 2\n",
     {},
     {},
     {1017},
     // As shown again in one decimal, M2 kept in two.
     {{1019, "4000.06"}, {1015, "209.441"}}},
    {216, "", {M2_ENDS_THE_READ_BACK}, {}, {1017}},
    {221,
     "set 1007 1500\nset 1015 120\nset 1017 80\nset 1042 500\nset 1059 8000\npick 1035 2\n",
     {M2_ENDS_THE_READ_BACK},
     {},
     {1017}},
};

ZOQ_HOSTILE_INPUT(Circular, kCircular);

}  // namespace
}  // namespace zoq::test

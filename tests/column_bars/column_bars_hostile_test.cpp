// Module 401 under hostile input: the bad values of the shared table in every field of
// dialog 104, from a case that it calculates.
#include "support/hostile.h"

namespace zoq::test::column_bars_hostile_test {
namespace {

// A 400 x 400 column of C30 with bars of 400 between beams 200 x 250 with 1000 mm² each.
const HostileModule kColumnBars[] = {
    {401, "pick 1035 2\npick 1036 2\nset 1064 3\nset 1065 3\nset 1066 3\nset 1043 800\nset 1061 600\n"
          "set 1046 1000\nset 1047 1000\nset 1048 1000\nset 1087 1000\n",
     // The fourth record runs on into the corner flag's line: a value short or a slash on
     // its first line leaves the flag missing or unread with the record, and the flag's line
     // is named as a line of values after the records (each value named, not shown).
     {{0, "record 4 shorter"}, {0, "slash in record 4"}},
     {},
     // N and N under the gravity load are signed: a tension is negative.
     {1043, 1061}},
};

ZOQ_HOSTILE_INPUT(ColumnBars, kColumnBars);

}  // namespace
}  // namespace zoq::test::column_bars_hostile_test

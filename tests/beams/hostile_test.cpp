// Every beam module under hostile input: the bad values of the shared table in every
// field of its dialog, from a case that each module calculates.
#include <iterator>
#include <vector>

#include "support/hostile.h"

namespace zoq::test {
namespace {

#define DOUBLY "set 1086 250\nset 1089 500\nset 1057 40\nset 1059 40\npick 1035 3\npick 1036 4\npick 1039 4\n"
#define FLANGED(bf, hf)                                                                \
  "set 1086 300\nset 1089 600\nset 1057 40\nset 1059 0\nset 1042 " bf "\nset 1019 " hf \
  "\npick 1035 3\npick 1036 4\npick 1037 4\nset 1021 0\n"
#define SHEAR_200_500 "set 1119 200\nset 1090 500\nset 1057 40\npick 1035 2\npick 1036 2\npick 1054 3\nset 1059 2\n"
#define SHEAR_250_600 "set 1119 250\nset 1090 600\nset 1057 40\npick 1035 3\npick 1036 2\npick 1054 3\nset 1059 2\n"
#define OPENING                                                                                                 \
  "set 1090 250\nset 1120 600\nset 1086 200\nset 1089 400\nset 1059 0\nset 1057 40\npick 1035 2\npick 1036 4\n" \
  "pick 1037 2\nset 1119 100\nset 1007 100\nset 1015 80\nset 1017 150\n"
#define CIRCULAR_OPENING                                                                                       \
  "set 1090 250\nset 1120 700\nset 1086 200\nset 1121 0\nset 1057 40\npick 1035 2\npick 1036 4\npick 1037 2\n" \
  "set 1119 100\nset 1007 2\nset 1015 150\nset 1017 100\nset 1019 120\nset 1021 300\n"

const HostileModule kBeams[] = {
    {101, "set 1015 150\n"},
    {102, "set 1015 1019.6\n"},
    // In 103 an A's below 0.01 means "to be found", which the file's 0.0 keeps: not a lost value.
    {103, DOUBLY "set 1015 150\nset 1021 0\n", {{1021, "0.001"}, {1021, "1e-6"}, {1021, "1e-45"}}},
    {104, DOUBLY "set 1015 1741.4\nset 1021 400\n"},
    {105, FLANGED("800", "100") "set 1015 200\n"},
    {106, FLANGED("800", "100") "set 1015 1500\n"},
    {107, FLANGED("200", "150") "set 1015 200\n"},
    {108, FLANGED("200", "150") "set 1015 1500\n"},
    {109, SHEAR_200_500 "set 1015 150\n"},
    {110, SHEAR_200_500 "set 1015 200\n"},
    {111, SHEAR_250_600 "set 1015 200\n"},
    {112, "set 1019 6\nset 1023 3.6\nset 1043 0.3\nset 1017 3000\nset 1021 1200\nset 1046 1.5\n"},
    {113, "set 1019 4\nset 1023 2.5\nset 1043 0.25\nset 1017 2500\ncheck 1060 0\npick 1039 2\n"},
    {114, "set 1046 1520\nset 1047 628\n"},
    {115,
     "set 1086 250\nset 1089 600\npick 1035 3\npick 1036 4\npick 1039 4\npick 1040 3\npick 1052 3\n"
     "pick 1054 10\npick 1070 12\nset 1017 1520\nset 1015 1900\nset 1059 6000\nset 1019 100\n"},
    {116, "set 1086 600\nset 1042 135\npick 1036 4\npick 1037 5\nset 1057 4\n"},
    {117, ""},
    {118, SHEAR_250_600 "set 1007 100\nset 1015 150\nset 1017 200\n"},
    {119, ""},
    {1301, OPENING},
    {1302, CIRCULAR_OPENING},
};

// Every beam module refuses a value that its input data file would keep as zero.
std::vector<HostileModule> kept(std::vector<HostileModule> modules) {
  for (HostileModule& m : modules) m.kept_values = true;
  return modules;
}
const std::vector<HostileModule> kBeamModules = kept({std::begin(kBeams), std::end(kBeams)});

ZOQ_HOSTILE_INPUT(Beams, kBeamModules);

}  // namespace
}  // namespace zoq::test

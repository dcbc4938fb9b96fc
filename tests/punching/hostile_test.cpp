// Every module of punching and local compression under hostile input: the bad values of
// the shared table in every field of its dialog, from a case that each module calculates.
#include <string>

#include <gtest/gtest.h>

#include "support/hostile.h"
#include "support/module_test.h"
#include "support/test_support.h"
#include "text/gbk.h"

namespace zoq::test::hostile_test {
namespace {

#define COLUMN_500 "set 1086 500\nset 1089 500\nset 1057 250\npick 1035 3\npick 1039 3\n"
#define COLUMN_400 "pick 1035 3\nset 1057 200\npick 1039 3\n"
#define SLAB_200 "pick 1035 3\nset 1057 200\npick 1040 5\n"

const HostileModule kPunching[] = {
    // Punching of slabs (dialog 109).
    {701, COLUMN_500 "pick 1040 2\nset 1007 900\n"},
    {702, COLUMN_400},
    {703, COLUMN_400 "set 1007 2000\n"},
    {704, "set 1086 400\nset 1089 1000\nset 1057 2000\npick 1035 3\npick 1039 3\npick 1036 4\npick 1040 3\n"
          "set 1059 200\nset 1007 800\n"},
    // The stepped footing with a moment, and the slab-column joint with an unbalanced
    // moment: either sign of M gives the same base pressure or shear stress (|M|).
    {705, "set 1007 100\nset 1021 15\n", {}, {}, {1021}},
    {706, SLAB_200 "pick 1039 3\nset 1007 500\nset 1021 20\n", {}, {}, {1021}},
    // Local compression: mesh, spiral, plain rectangle and plain circle.
    {707, "pick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\npick 1054 3\nset 1089 400\n"
          "set 1042 5\nset 1086 300\nset 1057 4\nset 1119 80\nset 1007 1500\n"},
    {708, "set 1090 300\nset 1120 320\npick 1037 13\npick 1039 13\npick 1040 13\npick 1051 13\npick 1035 3\n"
          "pick 1054 3\nset 1119 50\nset 1007 800\n"},
    {709, "set 1090 300\nset 1120 200\npick 1037 19\npick 1039 7\npick 1040 4\npick 1051 21\npick 1035 3\n"
          "set 1007 1000\n"},
    {710, "set 1090 300\npick 1037 17\npick 1039 17\npick 1040 17\npick 1051 17\npick 1035 3\nset 1007 1500\n"},
    // Anchorage zones of prestressed members.
    {711, "pick 1035 3\nset 1042 6\nset 1086 200\nset 1057 6\nset 1007 500\n"},
    {712,
     "set 1120 300\nset 1121 300\nset 1059 1\npick 1035 3\nset 1089 250\nset 1042 5\nset 1086 250\n"
     "set 1057 5\nset 1119 80\nset 1007 600\n"},
};

ZOQ_HOSTILE_INPUT(Punching, kPunching);

// The largest values that each dialog accepts, together: the lines and the book hold
// every value that they give (no asterisks), whatever the verdict.

#define PUNCH_MAX "set 1086 9999\nset 1089 9999\nset 1057 9999\nset 1059 9999\npick 1035 13\nset 1007 99999.99\n"
#define PUNCH_SLENDER "set 1086 50\nset 1089 9999\nset 1057 9999\npick 1035 13\nset 1007 99999.99\n"
#define PUNCH_CIRCLE "set 1086 0\nset 1089 9999\nset 1057 9999\npick 1035 13\nset 1007 99999.99\n"
#define PUNCH_THIN "set 1086 9999\nset 1089 9999\nset 1057 60\nset 1042 10\npick 1035 1\nset 1007 0.01\n"

const LimitsCase kLimits[] = {
    {"701 largest", 40044, 1106, PUNCH_MAX, {"板冲切承载力计算.out", "zoq0701.tex", "zoq-0701.TXT"}},
    {"701 slender", 40044, 1106, PUNCH_SLENDER, {"板冲切承载力计算.out", "zoq0701.tex", "zoq-0701.TXT"}},
    {"701 circle", 40044, 1106, PUNCH_CIRCLE, {"板冲切承载力计算.out", "zoq0701.tex", "zoq-0701.TXT"}},
    {"702 largest", 40045, 1106, PUNCH_MAX, {"无腹筋板冲切复核.out", "zoq0702.tex", "zoq-0702.TXT"}},
    {"702 slender", 40045, 1106, PUNCH_SLENDER, {"无腹筋板冲切复核.out", "zoq0702.tex", "zoq-0702.TXT"}},
    {"702 circle", 40045, 1106, PUNCH_CIRCLE, {"无腹筋板冲切复核.out", "zoq0702.tex", "zoq-0702.TXT"}},
    {"702 thin", 40045, 1106, PUNCH_THIN, {"无腹筋板冲切复核.out", "zoq0702.tex", "zoq-0702.TXT"}},
    {"703 largest", 40049, 1106, PUNCH_MAX, {"有箍筋板冲切复核.out", "zoq0703.tex", "zoq-0703.TXT"}},
    {"703 slender", 40049, 1106, PUNCH_SLENDER, {"有箍筋板冲切复核.out", "zoq0703.tex", "zoq-0703.TXT"}},
    {"703 circle", 40049, 1106, PUNCH_CIRCLE, {"有箍筋板冲切复核.out", "zoq0703.tex", "zoq-0703.TXT"}},
    {"704 largest", 40167, 1106, PUNCH_MAX, {"弯起筋板冲切复核.out", "zoq0704.tex", "zoq-0704.TXT"}},
    {"704 slender", 40167, 1106, PUNCH_SLENDER, {"弯起筋板冲切复核.out", "zoq0704.tex", "zoq-0704.TXT"}},
    {"704 circle", 40167, 1106, PUNCH_CIRCLE, {"弯起筋板冲切复核.out", "zoq0704.tex", "zoq-0704.TXT"}},
    {"705 largest", 40170, 1106,
     "set 1059 99999\nset 1086 99999\nset 1089 9999\nset 1119 9999\nset 1057 9999\npick 1035 13\n"
     "set 1007 999999\nset 1021 999999\n",
     {"矩形柱基础受冲切.out", "zoq0705.tex", "zoq-0705.TXT"}},
    {"705 largest pressure", 40170, 1106,
     "set 1059 99999\nset 1086 99999\nset 1089 50\nset 1119 50\nset 1057 9999\npick 1035 13\nradio 1110 2\n"
     "set 1007 999999\n",
     {"矩形柱基础受冲切.out", "zoq0705.tex", "zoq-0705.TXT"}},
    {"706 largest", 40173, 1106,
     "set 1086 9999\nset 1089 9999\nset 1057 9999\npick 1035 13\npick 1039 3\nset 1007 99999999\n"
     "set 1021 99999999\n",
     {"板柱节点冲切计算.out", "zoq0706.tex", "zoq-0706.TXT"}},
    {"706 slender edge", 40173, 1106,
     "set 1086 50\nset 1089 9999\nset 1057 9999\npick 1035 13\npick 1039 2\nset 1007 99999999\n"
     "set 1021 99999999\n",
     {"板柱节点冲切计算.out", "zoq0706.tex", "zoq-0706.TXT"}},
    {"707 largest", 40176, 6,
     "set 1090 9999\nset 1120 9999\npick 1035 13\nset 1089 9999\nset 1086 9999\nset 1042 99\nset 1057 99\n"
     "set 1119 999\nset 1007 99999999\n",
     {"矩形面积局压计算.OUT", "zoq0707.tex", "zoq-0707.TXT"}},
    {"707 dense", 40176, 6,
     "set 1090 50\nset 1120 50\npick 1035 13\nset 1089 9999\nset 1086 9999\nset 1042 99\nset 1057 99\n"
     "set 1119 1\nset 1007 0.01\n",
     {"矩形面积局压计算.OUT", "zoq0707.tex", "zoq-0707.TXT"}},
    {"708 largest", 40178, 6, "set 1090 9999\nset 1120 9999\npick 1035 13\nset 1119 999\nset 1007 99999999\n",
     {"圆形面积局压计算.OUT", "zoq0708.tex", "zoq-0708.TXT"}},
    {"708 dense", 40178, 6, "set 1090 50\nset 1120 9999\npick 1035 13\nset 1119 1\nset 1007 0.01\n",
     {"圆形面积局压计算.OUT", "zoq0708.tex", "zoq-0708.TXT"}},
    {"709 largest", 40228, 6, "set 1090 9999\nset 1120 9999\npick 1035 13\nset 1007 99999999\n",
     {"素砼矩形局部受压.OUT", "zoq0709.tex", "zoq-0709.TXT"}},
    {"710 largest", 40225, 6, "set 1090 9999\npick 1035 13\nset 1007 99999999\n",
     {"素砼圆形局部受压.OUT", "zoq0710.tex", "zoq-0710.TXT"}},
    {"711 largest", 40270, 6,
     "set 1090 9999\nset 1120 9999\nset 1121 9999\nset 1060 999\npick 1035 13\nset 1089 9999\nset 1086 9999\n"
     "set 1042 99\nset 1057 99\nset 1119 999\nset 1007 99999.99\n",
     {"PC筋矩形局压计算.OUT", "zoq0711.tex", "zoq-0711.TXT"}},
    {"711 dense", 40270, 6,
     "set 1090 50\nset 1120 50\nset 1121 9999\nset 1060 2\npick 1035 13\nset 1089 50\nset 1086 9999\n"
     "set 1042 99\nset 1057 99\nset 1119 1\nset 1007 0.01\n",
     {"PC筋矩形局压计算.OUT", "zoq0711.tex", "zoq-0711.TXT"}},
    {"712 largest", 40273, 6,
     "set 1090 9999\nset 1120 9999\nset 1121 9999\nset 1060 999\npick 1035 13\nset 1089 9999\nset 1086 9999\n"
     "set 1042 99\nset 1057 99\nset 1119 999\nset 1007 99999.99\n",
     {"PC筋圆形局压计算.OUT", "zoq0712.tex", "zoq-0712.TXT"}},
};

ZOQ_CASE_TESTS(PunchingLimits, TheLargestValuesLeaveNoAsterisks, kLimits, expect_limits_kept);

}  // namespace
}  // namespace zoq::test::hostile_test

// The test files of a program are compiled together: its macros end with it.
#undef COLUMN_500
#undef COLUMN_400
#undef SLAB_200
#undef PUNCH_MAX
#undef PUNCH_SLENDER
#undef PUNCH_CIRCLE
#undef PUNCH_THIN

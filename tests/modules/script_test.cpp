// The script builder of the module tests writes the lines that the scripted runs read.
#include "support/script.h"

#include <gtest/gtest.h>

#include "beams/slabshear.h"
#include "modules/toolkit.h"

namespace zoq::test::script_test {
namespace {

TEST(Script, NamedFieldsBecomeTheirLines) {
  const std::string script = Script()
                                 .menu(40286)
                                 .set(dlg151::kH0, 800)
                                 .set(dlg151::kWidth, "1e3")
                                 .blank(dlg151::kH0)
                                 .pick(dlg151::kConcrete, 3)
                                 .check(1060, true)
                                 .radio(1112, 2)
                                 .focus(1057, 1042)
                                 .button(dlg151::kCalculate)
                                 .print(dlg::kResult)
                                 .draw(dlg::kPreview)
                                 .state(dlg151::kH0)
                                 .raw("print title");
  EXPECT_EQ(script,
            "menu 40286\nset 1057 800\nset 1042 1e3\nset 1057\npick 1035 3\ncheck 1060 1\nradio 1112 2\n"
            "focus 1057 1042\nbutton 1104\nprint 1025\nprint draw 1003\nprint state 1057\nprint title\n");
}

}  // namespace
}  // namespace zoq::test::script_test

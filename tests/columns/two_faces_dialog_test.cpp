// The dialog routine of dialog 128 for its five modules, called directly: the fill with
// and without a file, the read-back checks that differ by module and the one-line input
// data file. (Module 205 runs from its menu item in tension_test.)
#include "columns/two_faces_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::two_faces_dialog_test {
namespace {

class Dialog128Test : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    std::filesystem::create_directories(drives_root() / "d" / "ZOQPROJ");
    kit().add_dialog_resource(dialog128());
    WDialogLoad(128);
  }
  // Fills the dialog of a module without a file, over the templates of the resource;
  // the boxes are counted from here.
  void open(int module) {
    std::filesystem::remove(*host_path("D:\\ZOQPROJ\\zoq-0" + std::to_string(module) + ".TXT"));
    WDialogPutString(dlg128::kA, "40");
    WDialogPutString(dlg128::kLc, "0");
    for (int id : {dlg128::kAs, dlg128::kAsp, dlg128::kAxial}) WDialogPutString(id, "0.0");
    WDialogPutString(dlg128::kMoment, "0.000");
    dialog(DialogMode::Fill, module, v_);
    mark_ = kit().message_log().size();
  }
  // The dialog routine in the mode given, with this fixture's folder and error count.
  void dialog(DialogMode mode, int module, EnmVars& v) {
    DialogContext c{mode, 11, path_, module, ierr_};
    GPDLGENM(c, v);
  }
  int read_back(int module) {
    dialog(DialogMode::ReadBack, module, v_);
    return ierr_;
  }
  std::vector<std::string> file(int module) {
    return read_lines(*host_path("D:\\ZOQPROJ\\zoq-0" + std::to_string(module) + ".TXT"));
  }
  std::vector<std::string> boxes() {
    std::vector<std::string> texts;
    const auto& log = kit().message_log();
    for (std::size_t k = mark_; k < log.size(); ++k) texts.push_back(log[k].second);
    return texts;
  }

  WorkingPath path_{"D:\\ZOQPROJ\\"};
  EnmVars v_;
  int ierr_ = 0;
  std::size_t mark_ = 0;
};

TEST_F(Dialog128Test, DefaultsWithoutAFile) {
  for (int module : {205, 206, 209, 210, 223}) {
    SCOPED_TRACE(module);
    WDialogPutCheckBox(dlg128::kSeismic, 1);
    WDialogPutInteger(dlg128::kLc, 0);
    v_.KDZ = 1;
    dialog(DialogMode::Fill, module, v_);
    int b = 0, h = 0, a = 0, lc = -1, seismic = -1, concrete = 0, steel = 0;
    WDialogGetInteger(dlg128::kB, b);
    WDialogGetInteger(dlg128::kH, h);
    WDialogGetInteger(dlg128::kA, a);
    WDialogGetInteger(dlg128::kLc, lc);
    WDialogGetCheckBox(dlg128::kSeismic, seismic);
    WDialogGetMenu(dlg128::kConcrete, concrete);
    WDialogGetMenu(dlg128::kSteel, steel);
    EXPECT_EQ(b, 400);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(a, 40);
    EXPECT_EQ(lc, module == 209 || module == 210 ? 3000 : 0);
    // 209 and 223 never touch the box.
    EXPECT_EQ(seismic, module == 209 || module == 223 ? 1 : 0);
    EXPECT_EQ(v_.KDZ, 0);
    EXPECT_EQ(concrete, 2);
    EXPECT_EQ(steel, 2);
    EXPECT_EQ(ierr_, 0);
    EXPECT_TRUE(kit().display_list(128, dlg::kPreview).empty());
  }
}

struct ReadCase {
  const char* name;
  int module;
  std::vector<std::pair<int, const char*>> typed;  // fields typed over the defaults
  int concrete = 2, steel = 2;
  std::vector<const char*> messages;
  bool refused;
  int seismic = 0;  // the box of 205, 206 and 210
};

const ReadCase kReadCases[] = {
    {"defaults pass", 205, {}, 2, 2, {}, false},
    {"blank b", 205, {{dlg128::kB, ""}}, 2, 2, {"输入的 b 不能小于允许值 50 mm！"}, true},
    // Refused alone: the check of a against h does not run on a blank h.
    {"blank h", 206, {{dlg128::kH, ""}}, 2, 2, {"输入的 h 不能小于允许值 50 mm！"}, true},
    {"b above 9999", 205, {{dlg128::kB, "10000"}}, 2, 2, {"输入的 b 不能大于允许值 9999 mm！"}, true},
    {"h of 9999", 209, {{dlg128::kH, "9999"}}, 2, 2, {}, false},
    {"blank a", 205, {{dlg128::kA, ""}}, 2, 2, {"钢筋中心至混凝土近边距离不能小于 0 ！"}, true},
    {"a of 0", 209, {{dlg128::kA, "0"}}, 2, 2, {"钢筋中心至混凝土近边距离不能是 0 ！"}, true},
    // Half of an odd h is 200.5 mm, not 200: a of 200 lies below it, 201 above.
    {"h 401 a 201", 206, {{dlg128::kH, "401"}, {dlg128::kA, "201"}}, 2, 2,
     {"钢筋中心至混凝土近边距离不能大于等于h/2 ！"}, true},
    {"h 401 a 200", 206, {{dlg128::kH, "401"}, {dlg128::kA, "200"}}, 2, 2, {}, false},
    {"h 400 a 200", 206, {{dlg128::kH, "400"}, {dlg128::kA, "200"}}, 2, 2,
     {"钢筋中心至混凝土近边距离不能大于等于h/2 ！"}, true},
    {"a above three digits", 209, {{dlg128::kH, "9999"}, {dlg128::kA, "1000"}}, 2, 2, {"输入的 a 不能大于允许值 999 mm！"}, true},
    {"blank lc 209", 209, {{dlg128::kLc, ""}}, 2, 2, {"柱高度不能是 0 ！"}, true},
    {"lc 0 205 not read", 205, {{dlg128::kLc, "0"}}, 2, 2, {}, false},
    {"lc above seven digits", 210, {{dlg128::kLc, "10000000"}, {dlg128::kAxial, "800"}}, 2, 2,
     {"输入的 lc 不能大于允许值 9999999 mm！"}, true},
    {"210 seismic A's 1000.05", 210,
     {{dlg128::kAs, "1000.0"}, {dlg128::kAsp, "1000.05"}, {dlg128::kAxial, "800"}}, 2, 2, {}, false, 1},
    {"210 seismic A's 1000.1", 210,
     {{dlg128::kAs, "1000.0"}, {dlg128::kAsp, "1000.1"}, {dlg128::kAxial, "800"}}, 2, 2, {"抗震计算仅用于A's=As的情况！"}, true, 1},
    // GB 50010 4.1.2: C20 takes bars below 400 MPa, bars of 400 MPa and above C25 and above.
    {"C20 with 335", 206, {}, 1, 1, {"钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, false},
    {"C20 with 400", 209, {}, 1, 2, {"钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "400级和以上钢筋不能用在低于C25混凝土中 ！"}, true},
    {"C25 with 500", 209, {}, 2, 3, {}, false},
    {"C30 with 500", 209, {}, 3, 3, {}, false},
    {"223 with 600", 223, {}, 3, 4, {"此功能对600级钢筋暂不能计算！"}, true},
    {"210 with 600", 210, {{dlg128::kAxial, "800"}}, 3, 4, {}, false},
    // 210 divides by N: a force below 0.01 kN is refused.
    {"210 without N", 210, {}, 2, 2, {"轴压力不能小于 0.01 kN ！"}, true},
    {"210 M1/M2 above 1", 210, {{dlg128::kAxial, "800"}, {dlg128::kMoment, "1.001"}}, 2, 2, {"M1/M2应在-1与1之间 ！"}, true},
    {"209 M1/M2 of -1", 209, {{dlg128::kMoment, "-1"}}, 2, 2, {}, false},
    {"205 blank moment", 205, {{dlg128::kMoment, ""}}, 2, 2, {"弯矩输入有误 ！"}, true},
    {"223 e0 negative", 223, {{dlg128::kAxial, "-1"}}, 2, 2, {"偏心距e0不能小于 0 ！"}, true},
    {"209 e0 too wide", 209, {{dlg128::kAxial, "1000000000"}}, 2, 2, {"输入的e0超出允许范围！"}, true},
    {"N too wide", 206, {{dlg128::kAxial, "-100000000"}}, 2, 2, {"输入的轴力超出允许范围！"}, true},
    {"As too wide", 210, {{dlg128::kAs, "1000000000"}, {dlg128::kAsp, "1000000000"}, {dlg128::kAxial, "800"}}, 2, 2,
     {"输入的As超出允许范围！", "输入的A's超出允许范围！"}, true},
    {"M too wide", 205, {{dlg128::kMoment, "1000000"}}, 2, 2, {"输入的弯矩超出允许范围！"}, true},
    {"M1/M2 too wide", 210, {{dlg128::kMoment, "-1000000"}, {dlg128::kAxial, "800"}}, 2, 2,
     {"输入的M1/M2超出允许范围！", "M1/M2应在-1与1之间 ！"}, true},
    {"223 ignores the moment", 223, {{dlg128::kMoment, "1000000"}}, 2, 2, {}, false},
};

TEST_F(Dialog128Test, ChecksOfTheReadBack) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.name);
    open(c.module);
    WDialogPutCheckBox(dlg128::kSeismic, c.seismic);
    for (const auto& [field, text] : c.typed) WDialogPutString(field, text);
    WDialogPutMenu(dlg128::kConcrete, "C20C25C30C35C40C45C50C55C60C65C70C75C80", 3, 13, c.concrete);
    WDialogPutMenu(dlg128::kSteel, "335400500600", 3, 4, c.steel);
    EXPECT_EQ(read_back(c.module) > 0, c.refused);
    std::vector<std::string> expected(c.messages.begin(), c.messages.end());
    EXPECT_EQ(boxes(), expected);
    // The file is written whatever the checks say.
    EXPECT_EQ(file(c.module).size(), 2u);
  }
}

// The one-line file of every module, read back by the next fill; lc and the moment of
// the modules without them are written as 1 and 1.000.
TEST_F(Dialog128Test, TheFileAndTheNextFill) {
  open(209);
  WDialogPutString(dlg128::kA, "35");
  WDialogPutString(dlg128::kB, "350");
  WDialogPutString(dlg128::kH, "700");
  WDialogPutString(dlg128::kLc, "4500");
  WDialogPutString(dlg128::kAs, "1500");
  WDialogPutString(dlg128::kAsp, "1000");
  WDialogPutString(dlg128::kAxial, "400");
  WDialogPutString(dlg128::kMoment, "-0.5");
  WDialogPutMenu(dlg128::kConcrete, "C20C25C30C35C40C45C50C55C60C65C70C75C80", 3, 13, 4);
  ASSERT_EQ(read_back(209), 0);
  EXPECT_EQ(file(209), (std::vector<std::string>{
                           "    35,   350,   700,    35,   400,     0,     1500.00,     1000.00,      400.00,     4500,    -0.500",
                           " 这是ZOQ屏幕交互输入形成的输入数据文件"}));
  EXPECT_FALSE(kit().display_list(128, dlg::kPreview).empty());
  EnmVars filled;
  dialog(DialogMode::Fill, 209, filled);
  EXPECT_EQ(filled.lc, 4500);
  EXPECT_FLOAT_EQ(filled.moment, -0.5f);
  std::string text;
  WDialogGetString(dlg128::kAxial, text);
  EXPECT_EQ(text, "400.00");
  WDialogGetString(dlg128::kAs, text);
  EXPECT_EQ(text, "1500.0");
  WDialogGetString(dlg128::kMoment, text);
  EXPECT_EQ(text, "-0.500");

  open(223);
  WDialogPutString(dlg128::kAxial, "500");
  ASSERT_EQ(read_back(223), 0);
  EXPECT_EQ(file(223)[0], "    40,   400,   600,    25,   400,     0,        0.00,        0.00,      500.00,        1,     1.000");
}

// A file whose lc is not positive: the box of the fill and a count, which the read-back
// clears.
TEST_F(Dialog128Test, FillWithABadHeight) {
  write_bytes(*host_path("D:\\ZOQPROJ\\zoq-0210.TXT"),
              "    40,   400,   600,    30,   400,     1,     1000.00,     1000.00,      800.00,        0,     1.000\r\n");
  dialog(DialogMode::Fill, 210, v_);
  EXPECT_EQ(ierr_, 1);
  expect_last_box("柱高度 Lc 有误！");
  int seismic = 0;
  WDialogGetCheckBox(dlg128::kSeismic, seismic);
  EXPECT_EQ(seismic, 1);
  EXPECT_FALSE(kit().display_list(128, dlg::kPreview).empty());
}

}  // namespace
}  // namespace zoq::test::two_faces_dialog_test

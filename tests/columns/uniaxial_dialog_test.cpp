// The dialog routine of dialog 140 for its four modules, called directly: the fill
// without a file, the checks that differ by module, the three record layouts and the
// two spare values of 218. (Module 207 runs from its menu item in asymmetric_test.)
#include "columns/uniaxial_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "kernel/calculation_fixture.h"
#include "kit/kit.h"
#include "modules/toolkit.h"
#include "support/module_test.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq::test::uniaxial_dialog_test {
namespace {

class Dialog140Test : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ASSERT_TRUE(build_project_bank(bank_));
    kit().add_dialog_resource(dialog140());
    WDialogLoad(140);
  }
  // The dialog routine as the registry rows call it: the record carries the two spare
  // values of 218 from the session and back.
  void dialog(DialogMode mode, int module) {
    v_.spare1 = spare_.v1;
    v_.spare2 = spare_.v2;
    DialogContext c{mode, 11, path_, module, ierr_, &bank_};
    CGPDLGR(c, v_);
    spare_ = {v_.spare1, v_.spare2};
  }
  // Fills the dialog of a module without a file, then types the loads that pass.
  void open(int module) {
    dialog(DialogMode::Fill, module);
    // As the user sets each field again: a value that the file of a refused case before
    // left blank, named as the dialog opened, is set.
    for (auto& [id, field] : kit().current_dialog()->fields) field.named = false;
    WDialogPutInteger(dlg140::kLc, 6000);
    WDialogPutInteger(dlg140::kL0, 6000);
    WDialogPutReal(dlg140::kN, 1000.0);
    WDialogPutReal(dlg140::kM2, 400.0);
    mark_ = kit().message_log().size();
  }
  int read_back(int module) {
    dialog(DialogMode::ReadBack, module);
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

  RecordStore bank_;
  WorkingPath path_{"D:\\ZOQPROJ\\"};
  CgpVars v_;
  Spare218 spare_;
  int ierr_ = 0;
  std::size_t mark_ = 0;
};

TEST_F(Dialog140Test, DefaultsWithoutAFile) {
  for (int module : {207, 208, 218, 219}) {
    SCOPED_TRACE(module);
    WDialogPutCheckBox(dlg140::kSeismic, 1);
    WDialogPutInteger(dlg140::kBf, 50);
    dialog(DialogMode::Fill, module);
    int b = 0, h = 0, bf = 0, a = 0, seismic = -1, concrete = 0, steel = 0;
    WDialogGetInteger(dlg140::kB, b);
    WDialogGetInteger(dlg140::kH, h);
    WDialogGetInteger(dlg140::kBf, bf);
    WDialogGetInteger(dlg140::kA, a);
    WDialogGetCheckBox(dlg140::kSeismic, seismic);
    WDialogGetMenu(dlg140::kConcrete, concrete);
    WDialogGetMenu(dlg140::kSteel, steel);
    EXPECT_EQ(b, 400);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(bf, module == 219 ? 400 : 50);
    EXPECT_EQ(a, 40);
    EXPECT_EQ(seismic, module == 207 ? 1 : 0);  // 207 never touches the box
    EXPECT_EQ(concrete, 2);
    EXPECT_EQ(steel, 2);
    EXPECT_EQ(v_.a, 40);
    EXPECT_TRUE(kit().display_list(140, dlg::kPreview).empty());
  }
}

TEST_F(Dialog140Test, ChecksThatDifferByModule) {
  struct Case {
    const char* name;
    int module;
    int b, h;
    const char *n, *m2;  // as typed
    int steel;  // list position: 335 1, 400 2
    std::vector<std::string> boxes;
  } cases[] = {
      {"208 with N of 0", 208, 400, 600, "0", "400", 2, {"轴力不能是 0 ！"}},
      {"208 with N of -0.001", 208, 400, 600, "-0.001", "400", 2, {"轴力不能是 0 ！"}},  // kept as 0.00
      {"208 with M2 below 0.01", 208, 400, 600, "1000", "0.0049", 2, {"弯矩M2不能小于 0.01 kN·m！"}},
      {"218 with N of 0.001", 218, 400, 600, "0.001", "400", 2, {"排架柱不能用于受拉计算！"}},  // kept as 0.00
      {"218 with N of 0.0009", 218, 400, 600, "0.0009", "400", 2, {"排架柱不能用于受拉计算！"}},
      {"219 with N of 0.001", 219, 400, 600, "0.001", "400", 2, {"排架柱不能用于受拉计算！"}},  // kept as 0.00
      {"219 with N of 0.0009", 219, 400, 600, "0.0009", "400", 2, {"排架柱不能用于受拉计算！"}},
      {"218 with M2 of 0", 218, 400, 600, "1000", "0", 2, {}},
      {"218 with 400 and b above h", 218, 600, 400, "1000", "400", 2, {}},
      {"218 with 335 and b above h", 218, 600, 400, "1000", "400", 1, {"H 不得小于 B！"}},
      // The flange of 400 is now narrower than the web of 600.
      // b and h refused by the first check are compared by the second as the file keeps
      // them (the case before saved them), which it accepts.
      {"219 with 335 and b above h", 219, 600, 400, "1000", "400", 1, {"翼缘宽度不得小于腹板宽度！"}},
      {"218 with 335, b 1000 and h 400", 218, 1000, 400, "1000", "400", 1, {}},
      {"218 with 335, b 1000 and h 410", 218, 1000, 410, "1000", "400", 1, {"H 不得小于 B！"}},
      {"208 with 335 and b above h", 208, 600, 400, "1000", "400", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.module);
    WDialogPutInteger(dlg140::kB, c.b);
    WDialogPutInteger(dlg140::kH, c.h);
    WDialogPutString(dlg140::kN, c.n);
    WDialogPutString(dlg140::kM2, c.m2);
    WDialogPutMenu(dlg140::kSteel, "335400500600", 3, 4, c.steel);
    EXPECT_EQ(read_back(c.module) > 0, !c.boxes.empty());
    EXPECT_EQ(boxes(), c.boxes);
  }
}

TEST_F(Dialog140Test, TheThreeRecordLayouts) {
  open(207);
  v_.KDZ = 1;  // the flag that the caller holds
  WDialogPutReal(dlg140::kAsp, 500.0);
  WDialogPutReal(dlg140::kM1, -300.0);
  ASSERT_EQ(read_back(207), 0);
  EXPECT_EQ(file(207), (std::vector<std::string>{"    40,   400,   600,    25,   400,     1,  6000,  6000",
                                                 "  1000.00,  -300.00,   400.00,    500.0",
                                                 " 这是ZOQ屏幕交互输入形成的输入数据文件"}));
  open(208);
  WDialogPutCheckBox(dlg140::kSeismic, 1);
  WDialogPutReal(dlg140::kAsp, 500.0);
  ASSERT_EQ(read_back(208), 0);
  EXPECT_EQ(file(208)[0], "    40,   400,   600,    25,   400,     1,  6000,  6000");
  // A's is no field of 208: 0 is saved; M1 is the one typed for 207.
  EXPECT_EQ(file(208)[1], "  1000.00,  -300.00,   400.00,      0.0");
  open(219);
  WDialogPutInteger(dlg140::kBf, 800);
  WDialogPutReal(dlg140::kHf, 120.0);
  ASSERT_EQ(read_back(219), 0);
  EXPECT_EQ(file(219), (std::vector<std::string>{"    40,   400,   800,   600,  120.0,     25,    400,      0,   6000,"
                                                 "   6000,  1000.00,   400.00",
                                                 " 这是ZOQ屏幕交互输入形成的输入数据文件"}));
}

TEST_F(Dialog140Test, The218SpareValuesSurviveAFillAndAReadBack) {
  ASSERT_TRUE(unit(5).open_write("D:\\ZOQPROJ\\zoq-0218.TXT"));
  unit(5) << "    40,   400,   600,    30,   400,     0,  6000" << endl
          << "  1000.00,   123.00,   400.00,    12.50,     7.25" << endl;
  unit(5).close();
  dialog(DialogMode::Fill, 218);
  EXPECT_FLOAT_EQ(spare_.v1, 12.5f);
  EXPECT_EQ(kit().current_dialog()->fields.at(dlg140::kM1).state, 3);
  // The read-back never reads M1 for 218: the module does not use it, and the file keeps
  // it as it holds it, whatever the caller holds.
  v_.M1 = 55.0f;
  ASSERT_EQ(read_back(218), 0);
  EXPECT_EQ(file(218)[1], "  1000.00,   123.00,   400.00,    12.50,     7.25");
}

TEST_F(Dialog140Test, FillsFromTheFileAndNamesAMissingLength) {
  ASSERT_TRUE(unit(5).open_write("D:\\ZOQPROJ\\zoq-0207.TXT"));
  unit(5) << "    40,   400,   600,    30,   400,     0,     0,     0" << endl
          << "  1000.00,   300.00,   500.00,      0.0" << endl;
  unit(5).close();
  dialog(DialogMode::Fill, 207);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"柱高度 HE0 有误！", "柱高度 L0 有误！"}));
  // 400 × 600 has 10 bars in its first arrangement: the preview shows them.
  EXPECT_EQ(v_.NBAR, 10);
  EXPECT_FALSE(kit().display_list(140, dlg::kPreview).empty());
}

}  // namespace
}  // namespace zoq::test::uniaxial_dialog_test

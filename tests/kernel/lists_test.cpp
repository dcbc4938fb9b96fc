#include "kernel/lists.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"
#include "kit/resource.h"
#include "support/test_support.h"
#include "text/gbk.h"

namespace zoq::lists_test {
namespace {

constexpr int kListField = 1035;
constexpr int kWithList = 901;     // a dialog with the list field
constexpr int kWithoutList = 902;  // a dialog without it

class ListsTest : public test::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    kit().add_dialog_resource(
        DialogBuilder(kWithList, "list", 300, 200).add(kListField, ControlKind::Menu, "", 10, 10, 60, 12).build());
    kit().add_dialog_resource(
        DialogBuilder(kWithoutList, "no list", 300, 200).add(1036, ControlKind::Menu, "", 10, 10, 60, 12).build());
    WDialogLoad(kWithList);
  }
  const FieldValue& list_field() { return kit().current_dialog()->fields.at(kListField); }
  // Opens the list field afresh, with nothing selected.
  void reload() {
    WDialogUnload();
    WDialogLoad(kWithList);
  }
};

using Getter = void (*)(int, std::string_view, int&);
using Setter = void (*)(int, int, std::string_view);

struct Pair {
  const char* name;
  Getter get;
  Setter set;
  std::string_view list;
  int width;
  std::vector<std::string> items;
  std::vector<int> values;
  int default_value;     // of the getter, for nothing selected
  int outside;           // a value that the list lacks
  int outside_position;  // what the setter selects for it
};

const std::vector<Pair>& pairs() {
  static const std::vector<Pair> p = {
      {"GTCOMBCT",
       GTCOMBCT,
       STCOMBCT,
       kConcreteGradeList,
       3,
       {"C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60", "C65", "C70", "C75", "C80"},
       {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80},
       20,
       37,
       1},
      {"GTCOMBCC",
       GTCOMBCC,
       STCOMBCC,
       kShortConcreteGradeList,
       3,
       {"C25", "C30", "C35", "C40", "C45", "C50"},
       {25, 30, 35, 40, 45, 50},
       25,
       20,
       1},
      {"GTCOMBGJ",
       GTCOMBGJ,
       STCOMBGJ,
       kSteelGradeList,
       3,
       {"235", "300", "335", "400", "500", "600"},
       {235, 300, 335, 400, 500, 600},
       300,
       450,
       1},
      {"GTCOMBJQ", GTCOMBJQ, STCOMBJQ, kBarGradeList, 3, {"335", "400", "500"}, {335, 400, 500}, 400, 300, 2},
      {"GTCOMBJH",
       GTCOMBJH,
       STCOMBJH,
       kBarGradeListTo600,
       3,
       {"335", "400", "500", "600"},
       {335, 400, 500, 600},
       400,
       235,
       2},
      {"GTCOMBGD",
       GTCOMBGD,
       STCOMBGD,
       kStirrupDiameterList,
       3,
       {"  6", "6.5", "  8", " 10", " 12", " 14", " 16"},
       {6, 7, 8, 10, 12, 14, 16},
       6,
       18,
       1},
      {"GTCOMDIA",
       GTCOMDIA,
       STCOMDIA,
       kBarDiameterList,
       3,
       {" 12", " 14", " 16", " 18", " 20", " 22", " 25", " 28", " 32", " 36", " 40", " 50"},
       {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50},
       12,
       10,
       1},
      {"GTCOMDIN",
       GTCOMDIN,
       STCOMDIN,
       kCornerBarDiameterList,
       3,
       {" 无", " 12", " 14", " 16", " 18", " 20", " 22", " 25", " 28", " 32", " 36", " 40", " 50"},
       {0, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50},
       0,
       10,
       1},
      {"GTCOMBJJ",
       GTCOMBJJ,
       STCOMBJJ,
       kStirrupSpacingList,
       3,
       {"100", "110", "120", "130", "140", "150", "180", "200"},
       {100, 110, 120, 130, 140, 150, 180, 200},
       100,
       160,
       1},
      {"GTCOMBPJ",
       GTCOMBPJ,
       STCOMBPJ,
       kPrestressingSteelList,
       4,
       {" 650", " 800", " 970", " 980", "1080", "1230", "1270", "1470", "1570", "1720", "1860", "1960"},
       {650, 800, 970, 980, 1080, 1230, 1270, 1470, 1570, 1720, 1860, 1960},
       650,
       1866,
       1},
      {"GETCOMBO",
       GETCOMBO,
       SETCOMBO,
       kSectionSizeList,
       4,
       {" 200", " 240", " 250", " 300", " 350", " 400", " 450", " 500", " 550", " 600", " 650",
        " 700", " 750", " 800", " 850", " 900", " 950", "1000", "1100", "1200", "1300", "1400"},
       {200, 240, 250, 300, 350, 400, 450,  500,  550,  600,  650,
        700, 750, 800, 850, 900, 950, 1000, 1100, 1200, 1300, 1400},
       200,
       1298,
       1},
  };
  return p;
}

TEST_F(ListsTest, ListTextsHaveTheirItemWidthsInGbkBytes) {
  for (const Pair& p : pairs()) {
    EXPECT_EQ(gbk_width(p.list), p.width * static_cast<int>(p.items.size())) << p.name;
  }
  EXPECT_EQ(kCornerBarDiameterList.size(), 40u) << "one Chinese character: 3 UTF-8 bytes, 2 GBK bytes";
  EXPECT_EQ(gbk_width(kRatioList), 4 * 18);
}

TEST_F(ListsTest, EveryValueSelectsItsItemAndReadsBack) {
  for (const Pair& p : pairs()) {
    for (size_t i = 0; i < p.values.size(); ++i) {
      p.set(p.values[i], kListField, p.list);
      EXPECT_EQ(list_field().items, p.items) << p.name;
      EXPECT_EQ(list_field().selected, static_cast<int>(i) + 1) << p.name << " " << p.values[i];
      int v = -1;
      p.get(kListField, p.list, v);
      EXPECT_EQ(v, p.values[i]) << p.name << " position " << i + 1;
    }
  }
}

TEST_F(ListsTest, UserPickReadsTheItemsValue) {
  for (const Pair& p : pairs()) {
    p.set(p.values[0], kListField, p.list);
    for (size_t i = 0; i < p.values.size(); ++i) {
      kit().user_pick(kListField, static_cast<int>(i) + 1);
      int v = -1;
      p.get(kListField, p.list, v);
      EXPECT_EQ(v, p.values[i]) << p.name << " position " << i + 1;
    }
  }
}

TEST_F(ListsTest, NothingSelectedGivesTheGettersDefault) {
  for (const Pair& p : pairs()) {
    reload();
    ASSERT_EQ(list_field().selected, -999);
    int v = -1;
    p.get(kListField, p.list, v);
    EXPECT_EQ(v, p.default_value) << p.name;
  }
}

TEST_F(ListsTest, ValueOutsideTheListIsReplacedAfterOneFillAndReadBack) {
  for (const Pair& p : pairs()) {
    p.set(p.outside, kListField, p.list);
    EXPECT_EQ(list_field().selected, p.outside_position) << p.name;
    int v = -1;
    p.get(kListField, p.list, v);
    EXPECT_EQ(v, p.values[static_cast<size_t>(p.outside_position - 1)]) << p.name;
  }
}

TEST_F(ListsTest, SectionSizesMatchWithinOneMillimetre) {
  struct Case {
    int size;
    int position;
  };
  const Case cases[] = {{1299, 21}, {1300, 21}, {1301, 21}, {1302, 1}, {1298, 1},           {1400, 22},
                        {1401, 22}, {241, 2},   {199, 1},   {0, 1},    {-2147483647 - 1, 1}};
  for (const Case& c : cases) {
    SETCOMBO(c.size, kListField, kSectionSizeList);
    EXPECT_EQ(list_field().selected, c.position) << c.size;
  }
  SETCOMBO(1301, kListField, kSectionSizeList);
  int size = 0;
  GETCOMBO(kListField, kSectionSizeList, size);
  EXPECT_EQ(size, 1300);
}

TEST_F(ListsTest, RatioList) {
  const float ratios[] = {0.0f,  0.50f, 0.55f, 0.60f, 0.65f, 0.70f, 0.75f, 0.80f, 0.85f,
                          0.90f, 0.95f, 1.00f, 1.05f, 1.10f, 1.15f, 1.20f, 1.25f, 1.30f};
  WDialogPutMenu(kListField, kRatioList, 4, 18, 1);
  EXPECT_EQ(list_field().items[2], "0.55");
  for (int p = 1; p <= 18; ++p) {
    kit().user_pick(kListField, p);
    float r = -1.0f;
    GETCMPJL(kListField, kRatioList, r);
    EXPECT_FLOAT_EQ(r, ratios[p - 1]) << "position " << p;
  }
  reload();
  float r = -1.0f;
  GETCMPJL(kListField, kRatioList, r);
  EXPECT_EQ(r, 0.0f);
}

TEST_F(ListsTest, GetterOnAFieldTheDialogLacksGivesItsPreviousReading) {
  // Before its first call: the default.
  WDialogLoad(kWithoutList);
  int grade = -1;
  GTCOMBGJ(kListField, kSteelGradeList, grade);
  EXPECT_EQ(grade, 300);

  WDialogSelect(kWithList);
  STCOMBGJ(500, kListField, kSteelGradeList);
  GTCOMBGJ(kListField, kSteelGradeList, grade);
  EXPECT_EQ(grade, 500);
  WDialogSelect(kWithoutList);
  grade = -1;
  GTCOMBGJ(kListField, kSteelGradeList, grade);
  EXPECT_EQ(grade, 500);

  // Each getter keeps its own position: the concrete getter has read nothing yet.
  int fcu = -1;
  GTCOMBCT(kListField, kConcreteGradeList, fcu);
  EXPECT_EQ(fcu, 20);

  // A reading of nothing selected is kept too.
  WDialogSelect(kWithList);
  reload();
  GTCOMBGJ(kListField, kSteelGradeList, grade);
  EXPECT_EQ(grade, 300);
  WDialogLoad(kWithoutList);
  grade = -1;
  GTCOMBGJ(kListField, kSteelGradeList, grade);
  EXPECT_EQ(grade, 300);
}

TEST_F(ListsTest, KeptPositionsLastAsLongAsTheKit) {
  STCOMBCT(45, kListField, kConcreteGradeList);
  int fcu = 0;
  GTCOMBCT(kListField, kConcreteGradeList, fcu);
  EXPECT_EQ(fcu, 45);
  // A new run: a new kit, with no dialog loaded.
  install_kit(
      std::make_unique<Kit>(std::make_unique<HeadlessFrontend>(), std::make_unique<FixedClock>(test::kTestDate)));
  GTCOMBCT(kListField, kConcreteGradeList, fcu);
  EXPECT_EQ(fcu, 20);
}

}  // namespace
}  // namespace zoq::lists_test

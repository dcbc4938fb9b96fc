// The registry of modules: what it refuses to take.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/resource.h"
#include "shell/registry.h"

namespace zoq::registry_test {
namespace {

TEST(Registry, RefusesADialogThatGivesTwoControlsOneId) {
  DialogBuilder d(136, "ZOQ-902", 430, 300);
  d.add(1003, ControlKind::Picture, "", 5, 5, 110, 104);
  d.add(1003, ControlKind::Label, "bw", 125, 31, 30, 10);
  Registry r;
  EXPECT_THROW(r.add_dialog(d.build()), std::invalid_argument);
  EXPECT_TRUE(r.dialogs().empty());
  // Every dialog of the program has each id once.
  Registry all;
  EXPECT_NO_THROW(register_all_modules(all));
  EXPECT_FALSE(all.dialogs().empty());
}

// What a press of a module writes together, as the look after a crash knows it: its
// input data file, its brief report and its book, or its brief report and its book (a
// press refused); 225 and 226 with the data files of their curves, and 225's fit; names
// matched without regard to the case of letters. Any other file, a set that no press
// writes at once (the book alone), and the files of two modules together are none; each
// of them is some of a press's files, as the record of a press that writes two folders
// names them, where it is one of a module's.
TEST(Registry, KnowsTheFilesThatAPressWritesTogether) {
  Registry all;
  register_all_modules(all);
  const PressFiles press = all.press_files();
  struct Case {
    const char* name;
    std::vector<std::string> names;
    bool all, some;
  };
  const std::string r101 = "单筋梁正截面设计.OUT", r225 = "纤维法柱M-N曲线.out", r226 = "纤维法柱MxMy曲线.out";
  const std::vector<std::string> cases226 = {"RfhBG1EJ.OUT", "RfhBG1EK.dat", "RfhBG1EL.dat", "RfhBG1EM.dat", "RfhBG1EN.dat"};
  std::vector<std::string> all226 = {"zoq-0226.TXT", r226};
  all226.insert(all226.end(), cases226.begin(), cases226.end());
  for (const char* more : {"RfhBG1Ep.dat", "RfhBG1Ez.dat", "RfhBG1E4.dat", "RfhBG1E5.dat"}) all226.push_back(more);
  std::vector<std::string> meshed226 = {"zoq-0226.TXT", r226};
  meshed226.insert(meshed226.end(), cases226.begin(), cases226.end());
  std::vector<std::string> no_data226 = {r226};
  no_data226.insert(no_data226.end(), cases226.begin(), cases226.end());
  const Case cases[] = {
      {"101's press", {"zoq-0101.TXT", r101, "zoq0101.tex"}, true, true},
      {"101's press refused", {r101, "zoq0101.tex"}, true, true},
      {"101's press in other letter cases", {"ZOQ-0101.txt", r101, "ZOQ0101.TEX"}, true, true},
      {"1001's press of two stages", {"zoq-1001.TXT", "牛腿配筋构造设计.OUT", "zoq1001.tex"}, true, true},
      {"803's press, its book first", {"zoq-0803.TXT", "zoq0803.tex", "受弯构件裂缝宽度.OUT"}, true, true},
      {"101's book alone", {"zoq0101.tex"}, false, true},
      {"101's input data file alone", {"zoq-0101.TXT"}, false, true},
      {"101's input data file and book", {"zoq-0101.TXT", "zoq0101.tex"}, false, true},
      {"101's input data file and brief report", {"zoq-0101.TXT", r101}, false, true},
      {"another module's input data file", {"zoq-0102.TXT", r101, "zoq0101.tex"}, false, false},
      {"another module's book", {"zoq-0101.TXT", r101, "zoq0102.tex"}, false, false},
      {"a file twice", {r101, "zoq0101.tex", "zoq0101.tex"}, false, false},
      {"a user's file", {"thesis.doc"}, false, false},
      {"the data bank", {"BANK.YEQ"}, false, false},
      {"a file no module writes beside a press's", {"zoq-0101.TXT", r101, "zoq0101.tex", "thesis.doc"}, false, false},
      {"225's press", {"zoq-0225.TXT", r225, "RfhBG1G0.dat", "force1NM.DAT"}, true, true},
      {"225's press, its section not meshed", {"zoq-0225.TXT", r225}, true, true},
      {"225's press refused", {r225}, true, true},
      {"225's curve without its input data file", {r225, "RfhBG1G0.dat", "force1NM.DAT"}, false, true},
      {"225's fit", {"zoq-0225.TXT", "CURVE_NM.DAT", "f-MyN-NM.dat"}, true, true},
      {"225's fit with its brief report", {"zoq-0225.TXT", r225, "CURVE_NM.DAT", "f-MyN-NM.dat"}, false, true},
      {"225's fit in part", {"zoq-0225.TXT", "CURVE_NM.DAT"}, false, true},
      {"226's press", all226, true, true},
      {"226's press, its section not meshed", meshed226, true, true},
      {"226's case files without its input data file", no_data226, false, true},
      {"a case file of another shape", {"zoq-0226.TXT", r226, "RfhBG1EJ.dat"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(press(c.names, true), c.all);
    EXPECT_EQ(press(c.names, false), c.some);
  }
  EXPECT_FALSE(press({}, false));
}

}  // namespace
}  // namespace zoq::registry_test

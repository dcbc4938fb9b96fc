#include "support/golden_cases.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "shell/menu.h"
#include "shell/registry.h"
#include "support/test_support.h"

namespace zoq {

namespace fs = std::filesystem;

void PrintTo(const PlayedCase& c, std::ostream* os) { *os << c.name; }

std::vector<PlayedCase> golden_cases() {
  Registry registry;
  register_all_modules(registry);
  std::vector<fs::path> transcripts;
  for (const fs::directory_entry& family : fs::directory_iterator(test::test_dir())) {
    fs::path golden = family.path() / "golden";
    if (!fs::is_directory(golden)) continue;
    for (const fs::directory_entry& c : fs::directory_iterator(golden)) {
      if (fs::exists(c.path() / "transcript.txt")) transcripts.push_back(c.path() / "transcript.txt");
    }
  }
  std::sort(transcripts.begin(), transcripts.end());
  std::vector<PlayedCase> cases;
  for (const fs::path& t : transcripts) {
    std::ifstream in(t);
    std::string line, script;
    bool calculated = false, boxed = false;
    const ModuleRow* row = nullptr;
    // The commands up to the dialog's close or the next menu item.
    while (std::getline(in, line)) {
      if (line.rfind("message:", 0) == 0) boxed = true;
      if (line.rfind("> ", 0) != 0) continue;
      std::istringstream cmd(line.substr(2));
      std::string verb;
      int id = 0;
      cmd >> verb >> id;
      if (verb == "close" || (verb == "menu" && row != nullptr)) break;
      if (verb == "menu") {
        const MenuModule* m = module_by_input(id);
        if (m == nullptr) break;
        row = registry.find(m->code);
        if (row == nullptr) break;
      }
      if (verb == "button" && (id == 2 || id == 1105)) break;
      if (verb == "button" && registry.is_calculate_button(id)) calculated = true;
      script += line.substr(2) + "\n";
    }
    if (row == nullptr || row->item.dialog == 0 || !calculated) continue;
    cases.push_back({row->code, row->item.dialog, t.parent_path().filename().string(), script, boxed, {}});
  }
  return cases;
}

std::vector<PlayedCase> played_cases() {
  std::map<int, PlayedCase> by_module;
  for (const PlayedCase& c : golden_cases()) {
    auto it = by_module.find(c.module);
    if (it == by_module.end() || (it->second.boxed && !c.boxed)) by_module[c.module] = c;
  }
  std::vector<PlayedCase> cases;
  for (auto& [code, c] : by_module) {
    c.picture = "dialog-" + std::to_string(c.dialog) + "-module-" + std::to_string(c.module) + ".png";
    cases.push_back(c);
  }
  return cases;
}

}  // namespace zoq

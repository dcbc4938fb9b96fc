// The include graph of src/: every quoted include names a file of src/; a folder
// includes only from its own layer and the layers below it (text, kit, kernel, book,
// shell, the module toolkit, the pieces the families share, the families, the
// application); a family never includes another family; and no file reaches itself
// through its includes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace zoq::test::layers_test {
namespace {

namespace fs = std::filesystem;

// Every source file (relative to src/) with its quoted includes.
using Graph = std::map<std::string, std::vector<std::string>>;

// The families' folders, as CMakeLists.txt lists them ("beams,openings,...").
std::vector<std::string> families() {
  std::vector<std::string> out;
  std::stringstream in(ZOQ_FAMILIES);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  return out;
}

// The layer of a top folder of src/, from the bottom; the families share one; -1 for a
// folder that has no place.
int layer(const std::string& folder) {
  static const std::vector<std::string> below = {"text", "kit", "kernel", "book", "shell", "modules", "shared"};
  const auto it = std::find(below.begin(), below.end(), folder);
  if (it != below.end()) return static_cast<int>(it - below.begin());
  const std::vector<std::string> f = families();
  if (std::find(f.begin(), f.end(), folder) != f.end()) return static_cast<int>(below.size());
  if (folder == "app") return static_cast<int>(below.size()) + 1;
  return -1;
}

bool is_family(const std::string& folder) { return layer(folder) == layer("shared") + 1; }

// The top folder of a path relative to src/ ("" for a file directly in src/).
std::string top_folder(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

Graph tree() {
  const fs::path src = test_dir() / ".." / "src";
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  Graph graph;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::vector<std::string>& includes = graph[fs::relative(entry.path(), src).generic_string()];
    std::ifstream in(entry.path());
    std::smatch m;
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, m, include)) includes.push_back(m[1]);
  }
  return graph;
}

// ------------------------------------------------------------------ the rules

// Files in a folder that no layer names.
std::vector<std::string> unplaced(const Graph& graph) {
  std::vector<std::string> out;
  for (const auto& [file, includes] : graph)
    if (layer(top_folder(file)) == -1) out.push_back(file);
  return out;
}

// Includes of a file that is not in the tree.
std::vector<std::string> unresolved(const Graph& graph) {
  std::vector<std::string> out;
  for (const auto& [file, includes] : graph)
    for (const std::string& inc : includes)
      if (!graph.count(inc)) out.push_back(file + " includes " + inc);
  return out;
}

// Includes from a lower layer into a higher one.
std::vector<std::string> upward(const Graph& graph) {
  std::vector<std::string> out;
  for (const auto& [file, includes] : graph)
    for (const std::string& inc : includes)
      if (layer(top_folder(inc)) > layer(top_folder(file))) out.push_back(file + " includes " + inc);
  return out;
}

// Includes from one family into another (what two families share belongs in shared/).
std::vector<std::string> across_families(const Graph& graph) {
  std::vector<std::string> out;
  for (const auto& [file, includes] : graph) {
    const std::string from = top_folder(file);
    for (const std::string& inc : includes) {
      const std::string to = top_folder(inc);
      if (is_family(from) && is_family(to) && to != from) out.push_back(file + " includes " + inc);
    }
  }
  return out;
}

// The cycles of includes, each as "a -> b -> a": depth first, each file once; a file
// met again while it is still open closes a cycle.
std::vector<std::string> cycles(const Graph& graph) {
  enum class State { open, done };
  std::map<std::string, State> state;
  std::vector<std::string> path;
  std::vector<std::string> out;
  std::function<void(const std::string&)> visit = [&](const std::string& file) {
    state[file] = State::open;
    path.push_back(file);
    if (const auto it = graph.find(file); it != graph.end()) {
      for (const std::string& inc : it->second) {
        const auto s = state.find(inc);
        if (s == state.end()) {
          visit(inc);
        } else if (s->second == State::open) {
          std::string cycle;
          for (auto p = std::find(path.begin(), path.end(), inc); p != path.end(); ++p) cycle += *p + " -> ";
          out.push_back(cycle + inc);
        }
      }
    }
    path.pop_back();
    state[file] = State::done;
  };
  for (const auto& [file, includes] : graph)
    if (!state.count(file)) visit(file);
  return out;
}

// ------------------------------------------------------------------ the tree

TEST(Layers, TheTreeKeepsEveryRule) {
  const Graph graph = tree();
  ASSERT_GT(graph.size(), 100u);
  for (const std::string& f : unplaced(graph)) ADD_FAILURE() << f << ": a folder of src/ that no layer names";
  for (const std::string& f : unresolved(graph)) ADD_FAILURE() << f << ": no such file in src/";
  for (const std::string& f : upward(graph)) ADD_FAILURE() << f << ": a lower layer includes a higher one";
  for (const std::string& f : across_families(graph)) ADD_FAILURE() << f << ": a family includes another";
  for (const std::string& f : cycles(graph)) ADD_FAILURE() << "include cycle: " << f;
}

// Each rule finds its fault in a small tree that has one of each, and nothing more.
TEST(Layers, EachRuleFindsItsFault) {
  const Graph graph = {
      {"text/fortran.h", {}},
      {"modules/toolkit.h", {"text/fortran.h", "walls/wall.h"}},         // upward
      {"walls/wall.h", {"modules/toolkit.h", "shared/ties.h"}},          // closes the cycle
      {"shared/ties.h", {}},
      {"joints/joint_core.h", {"walls/wall.h", "shared/gone.h"}},        // across, unresolved
      {"app/program.h", {"walls/wall.h", "joints/joint_core.h"}},
      {"slabs/twoway.h", {}},                                            // unplaced
      {"columns/data/biaxial_data_c3.cpp", {"shared/ties.h"}},
  };
  EXPECT_EQ(unplaced(graph), std::vector<std::string>{"slabs/twoway.h"});
  EXPECT_EQ(unresolved(graph), std::vector<std::string>{"joints/joint_core.h includes shared/gone.h"});
  EXPECT_EQ(upward(graph), std::vector<std::string>{"modules/toolkit.h includes walls/wall.h"});
  EXPECT_EQ(across_families(graph), std::vector<std::string>{"joints/joint_core.h includes walls/wall.h"});
  EXPECT_EQ(cycles(graph), std::vector<std::string>{"walls/wall.h -> modules/toolkit.h -> walls/wall.h"});
}

}  // namespace
}  // namespace zoq::test::layers_test

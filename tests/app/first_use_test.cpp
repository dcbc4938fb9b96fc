// What a new user does first, as the README tells it: `cmake --install` (the program
// stripped, its window module, the typesetting command, the desktop entry and its icon),
// the README's scripted run and its typesetting line, each run as printed, and the
// program started where there is no display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "beams/bending_dialog.h"
#include "support/latex.h"
#include "support/script.h"
#include "support/test_support.h"

namespace zoq::test::first_use_test {
namespace {
namespace fs = std::filesystem;

const fs::path kSourceDir = test_dir().parent_path();

// The tree that `cmake --install` makes of this build, once for all the tests here.
class Install : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new fs::path(fresh_drives() / "prefix");
    install_ = new ScriptRun(run_command("env -u DESTDIR " + shell_quoted(ZOQ_CMAKE) + " --install " +
                                         shell_quoted(ZOQ_BUILD_DIR) + " --prefix " + shell_quoted(prefix_->string())));
  }
  static void TearDownTestSuite() {
    delete prefix_;
    delete install_;
  }
  void SetUp() override { ASSERT_EQ(install_->status, 0) << install_->output; }

  static fs::path installed(const std::string& file) { return *prefix_ / file; }

  // The names of the sections of an ELF file, one a line (readelf of binutils, which
  // the compiler brings).
  static std::string sections(const fs::path& file) {
    const ScriptRun run = run_command("LC_ALL=C readelf --section-headers --wide " + shell_quoted(file.string()));
    EXPECT_EQ(run.status, 0) << run.output;
    std::string names;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
      const std::size_t close = line.find("] ");
      if (line.find("  [") != 0 || close == std::string::npos) continue;
      std::istringstream rest(line.substr(close + 2));
      std::string name;
      rest >> name;
      names += name + "\n";
    }
    return names;
  }

  static fs::path* prefix_;
  static ScriptRun* install_;
};

fs::path* Install::prefix_ = nullptr;
ScriptRun* Install::install_ = nullptr;

const std::string kBin = ZOQ_INSTALL_BINDIR;
const std::string kData = ZOQ_INSTALL_DATADIR;
const std::string kModule = ZOQ_INSTALL_QT_MODULE;  // "" where the build has no Qt

TEST_F(Install, HoldsTheProgramItsModuleTheCommandTheEntryAndTheIcon) {
  std::set<std::string> expected = {kBin + "/zoq", kBin + "/zoq-typeset-book", kData + "/applications/zoq.desktop",
                                    kData + "/icons/hicolor/scalable/apps/zoq.svg"};
  if (!kModule.empty()) expected.insert(kModule);
  std::set<std::string> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(*prefix_)) {
    if (!e.is_directory()) files.insert(fs::relative(e.path(), *prefix_).string());
  }
  EXPECT_EQ(files, expected);
  EXPECT_EQ(fs::status(installed(kBin + "/zoq-typeset-book")).permissions() & fs::perms::owner_exec,
            fs::perms::owner_exec);
}

// Stripped as `--strip` strips: no debugging sections and no symbol table, but the
// dynamic symbols through which the window module takes the kit from the program.
TEST_F(Install, ProgramAndModuleAreStripped) {
  std::vector<std::string> binaries = {kBin + "/zoq"};
  if (!kModule.empty()) binaries.push_back(kModule);
  for (const std::string& b : binaries) {
    SCOPED_TRACE(b);
    const std::string names = sections(installed(b));
    EXPECT_NE(names.find(".text\n"), std::string::npos) << names;
    EXPECT_NE(names.find(".dynsym\n"), std::string::npos) << names;
    EXPECT_EQ(names.find(".debug_"), std::string::npos) << names;
    EXPECT_EQ(names.find(".symtab\n"), std::string::npos) << names;
  }
}

// The stripped program runs a script, and opens its window through the installed
// module: still running when stopped after 5 s, where a module that cannot be loaded
// ends it at once.
TEST_F(Install, InstalledProgramRunsAndOpensItsWindow) {
  const fs::path drives = fresh_drives();
  write_bytes(drives / "script.txt", "print title\n");
  const std::string env = "ZOQ_DRIVES=" + shell_quoted(drives.string()) + " ZOQ_DATE=2023-02-03 ";
  const ScriptRun scripted =
      run_command(env + "ZOQ_SCRIPT=" + shell_quoted((drives / "script.txt").string()) + " " +
                  shell_quoted(installed(kBin + "/zoq").string()));
  EXPECT_EQ(scripted.status, 0) << scripted.output;
  EXPECT_NE(scripted.output.find("> print title\n"), std::string::npos) << scripted.output;
  if (kModule.empty()) GTEST_SKIP() << "the build has no window module (Qt 6 not found)";
  const ScriptRun window = run_command(env + "QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 timeout 5 " +
                             shell_quoted(installed(kBin + "/zoq").string()));
  EXPECT_EQ(window.status, 124) << window.output;
}

// The desktop entry names the icon installed with it (a desktop looks up Icon=zoq in
// the hicolor theme), and is the program's own file.
TEST_F(Install, DesktopEntryNamesItsIcon) {
  const std::string entry = read_bytes(installed(kData + "/applications/zoq.desktop"));
  EXPECT_EQ(entry, read_bytes(kSourceDir / "src/app/zoq.desktop"));
  EXPECT_NE(entry.find("\nIcon=zoq\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nExec=zoq\n"), std::string::npos) << entry;
  // The menu of a Chinese desktop lists the program by the title of its main window.
  EXPECT_NE(entry.find("\nName[zh_CN]=钢筋混凝土构件配筋软件 ZOQ\n"), std::string::npos) << entry;
  const std::string icon = read_bytes(installed(kData + "/icons/hicolor/scalable/apps/zoq.svg"));
  EXPECT_NE(icon.find("<svg "), std::string::npos);
  EXPECT_NE(icon.find("</svg>"), std::string::npos);
  const ScriptRun validate = run_command("command -v desktop-file-validate");
  if (validate.status != 0) GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) is not installed";
  const ScriptRun run =
      run_command("desktop-file-validate " + shell_quoted(installed(kData + "/applications/zoq.desktop").string()));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "");
}

// The installed typesetting command names itself as it was invoked, in its list of
// uses and in its messages.
TEST_F(Install, BookCommandNamesItselfAsInvoked) {
  const std::string command = shell_quoted(installed(kBin + "/zoq-typeset-book").string());
  ScriptRun run = run_command(command + " --help");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("\n  zoq-typeset-book FILE.tex ...\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\n  zoq-typeset-book --prepare FILE.tex\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("  typeset-book"), std::string::npos) << run.output;
  EXPECT_TRUE(run.output.ends_with("prints the book as xelatex is given it\n")) << run.output;

  run = run_command(command + " --no-such-option");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("\n  zoq-typeset-book FILE.tex ...\n"), std::string::npos) << run.output;

  run = run_command(command + " --prepare " + shell_quoted((fresh_drives() / "zoq0101.tex").string()));
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.output.starts_with("zoq-typeset-book: ")) << run.output;
  EXPECT_NE(run.output.find("zoq0101.tex: the book is not there"), std::string::npos) << run.output;
  // A book that is not there gets the same answer when it is to be typeset, before TeX is
  // looked for (where TeX is missing too, the user learns first that the path is wrong).
  run = run_command(command + " " + shell_quoted((fresh_drives() / "zoq0101.tex").string()));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_TRUE(run.output.starts_with("zoq-typeset-book: ")) << run.output;
  EXPECT_NE(run.output.find("zoq0101.tex: the book is not there"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("install"), std::string::npos) << run.output;
}

// The README's line "scripts/typeset-book ~/.local/share/zoq/drives/d/.../zoq0101.tex",
// taken from the README and run as printed, from the project's folder, by a user whose
// home is new and who has just calculated module 101 in the default project folder: the
// PDF is beside the book that the program wrote.
TEST(ReadmeTypesetting, TheLineAsPrintedWritesThePdf) {
  if (const std::string why = cannot_typeset(); !why.empty()) GTEST_SKIP() << why;
  std::ifstream readme(kSourceDir / "README.md");
  std::string line;
  int lines = 0;
  for (std::string l; std::getline(readme, l);) {
    if (l.starts_with("    scripts/typeset-book ")) {
      line = l.substr(4);
      ++lines;
    }
  }
  ASSERT_EQ(lines, 1) << "the README's typesetting lines";

  const fs::path home = fresh_drives() / "home";
  fs::create_directories(home);
  const std::string user = "env -u ZOQ_DRIVES HOME=" + shell_quoted(home.string()) + " ";
  write_bytes(home / "beam.txt", Script()
                                     .menu(40092)
                                     .set(dlg105::kB, 250)
                                     .set(dlg105::kH, 500)
                                     .set(dlg105::kA, 40)
                                     .pick(dlg105::kConcrete, 3)
                                     .pick(dlg105::kSteel, 4)
                                     .set(dlg105::kM, 150)
                                     .button(dlg105::kCalculate)
                                     .str());
  const ScriptRun calculation = run_command(user + "ZOQ_DATE=2023-02-03 ZOQ_SCRIPT=" +
                                            shell_quoted((home / "beam.txt").string()) + " " + shell_quoted(ZOQ_BINARY));
  ASSERT_EQ(calculation.status, 0) << calculation.output;
  fs::path book;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(home)) {
    if (e.path().filename() == "zoq0101.tex") book = e.path();
  }
  ASSERT_FALSE(book.empty()) << "the program wrote no book zoq0101.tex under " << home;

  const ScriptRun run =
      run_command("cd " + shell_quoted(kSourceDir.string()) + " && " + user + "bash -c " + shell_quoted(line));
  const fs::path pdf = book.parent_path() / "zoq0101.pdf";
  EXPECT_EQ(run.status, 0) << line << "\n" << run.output;
  EXPECT_EQ(run.output, pdf.string() + "\n");
  EXPECT_TRUE(read_bytes(pdf).starts_with("%PDF")) << pdf;
}

// A new user who has no TeX yet: the typesetting command ends with status 3, as the
// README says, and names what installs it (scripts/install-deps.sh tex, or apt-get,
// its package lists fetched first, as on a fresh system they are not there).
TEST(NoTex, TheBookCommandSaysWhatToInstall) {
  // The commands the book command takes before it looks for TeX, and no TeX.
  const fs::path bin = fresh_drives() / "bin-without-tex";
  fs::create_directories(bin);
  for (const char* tool : {"bash", "basename", "readlink", "perl", "iconv", "mktemp", "rm", "sort", "tr"}) {
    const ScriptRun where = run_command(std::string("command -v ") + tool);
    ASSERT_EQ(where.status, 0) << tool;
    fs::create_symlink(where.output.substr(0, where.output.find('\n')), bin / tool);
  }
  // A book that is there, so that the command goes on to look for TeX.
  const fs::path book = fresh_drives() / "zoq0101.tex";
  write_bytes(book, "\\documentclass{article}\r\n");
  const ScriptRun run = run_command("PATH=" + shell_quoted(bin.string()) + " " + shell_quoted(ZOQ_TYPESET_BOOK) + " " +
                                    shell_quoted(book.string()));
  EXPECT_EQ(run.status, 3) << run.output;
  EXPECT_EQ(run.output,
            "typeset-book: TeX or files that the books load are not installed: xelatex (texlive-xetex). Install them "
            "with scripts/install-deps.sh tex (from the program's sources), or as root with: apt-get update && apt-get "
            "install --no-install-recommends texlive-lang-chinese texlive-plain-generic texlive-xetex\n");
}

// The README's line that runs the example script, taken from the README and run as
// printed, from a folder laid out as the project's (its examples and build/run/zoq), by
// a user whose home is new: the example designs its beam, prints the results and the
// brief report, and leaves the book in the default project folder.
TEST(ReadmeScript, TheLineAsPrintedRunsTheExample) {
  std::ifstream readme(kSourceDir / "README.md");
  std::string line;
  int lines = 0;
  for (std::string l; std::getline(readme, l);) {
    if (l.find("ZOQ_SCRIPT=") != std::string::npos && l.starts_with("    ")) {
      line = l.substr(4);
      ++lines;
    }
  }
  ASSERT_EQ(lines, 1) << "the README's lines that run a script";

  const fs::path home = fresh_drives() / "home";
  const fs::path project = fresh_drives() / "project";
  fs::create_directories(home);
  fs::create_directories(project / "build/run");
  fs::create_directory_symlink(kSourceDir / "examples", project / "examples");
  fs::create_symlink(ZOQ_BINARY, project / "build/run/zoq");
  const ScriptRun run = run_command("cd " + shell_quoted(project.string()) + " && env -u ZOQ_DRIVES HOME=" +
                                    shell_quoted(home.string()) + " bash -c " + shell_quoted(line));
  EXPECT_EQ(run.status, 0) << line << "\n" << run.output;
  // Worked by hand: αs = 150e6 / (14.3 × 250 × 460²) = 0.198, ξ = 1 − √(1 − 2αs) = 0.223,
  // As = ξ b h0 fc / fy = 0.2232 × 250 × 460 × 14.3 / 360 = 1019.6 mm², ρ = As / (b h0) = 0.887%.
  EXPECT_NE(run.output.find("> button 1104\n> print 1025\n1025: As=1019.6mm^2;ξ=0.223;ρ=0.887%\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("\n1028:  单筋梁正截面设计.out;"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("message:"), std::string::npos) << run.output;
  const std::string book = read_bytes(home / ".local/share/zoq/drives/d/zoqproj/zoq0101.tex");
  EXPECT_NE(book.find("\\end{document}"), std::string::npos);
}

// Where there is no display, the program says in one sentence that its window needs
// one and how to run a script instead, and ends with status 1, not with Qt's abort;
// so it does where the display it is given cannot be reached, with nothing before the
// sentence (not Qt's lines that it could not connect and could not load its plugin).
TEST(NoDisplay, TheProgramSaysSoAndEnds) {
  // The sentence names the command that runs the program from where the user stands: its
  // path, as started from a folder (./build/run/zoq after scripts/run, made absolute), or
  // the name the shell found on the PATH.
  const std::string program = shell_quoted(ZOQ_BINARY);
  const std::string bare = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u ZOQ_SCRIPT ";
  ScriptRun run = run_command(bare + program);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_EQ(run.output,
            "zoq: the window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set; without one, run a "
            "script instead: ZOQ_SCRIPT=script.txt " + std::string(ZOQ_BINARY) + " (see the README, Scripted runs).\n");
  const fs::path bin = fs::path(ZOQ_BINARY).parent_path();
  run = run_command("cd " + shell_quoted(bin.parent_path().string()) + " && " + bare + "./" +
                    bin.filename().string() + "/zoq");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("ZOQ_SCRIPT=script.txt " + (bin / "zoq").lexically_normal().string() + " (see"),
            std::string::npos)
      << run.output;
  run = run_command(bare + "PATH=" + shell_quoted(bin.string()) + ":\"$PATH\" zoq");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("ZOQ_SCRIPT=script.txt zoq (see"), std::string::npos) << run.output;
  if (kModule.empty()) GTEST_SKIP() << "the build has no window module (Qt 6 not found)";
  // A display that no X server serves.
  run = run_command(bare + "ASAN_OPTIONS=detect_leaks=0 DISPLAY=:97 XAUTHORITY=/nonexistent " + program);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_EQ(run.output,
            "zoq: the window needs a display, and the display :97 cannot be reached; without one, run a script "
            "instead: ZOQ_SCRIPT=script.txt " + std::string(ZOQ_BINARY) + " (see the README, Scripted runs).\n");
}

}  // namespace
}  // namespace zoq::test::first_use_test

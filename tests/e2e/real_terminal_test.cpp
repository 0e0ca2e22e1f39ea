// The real programs in a real terminal: the start step, a module change
// between two module programs, and hand-overs that must be refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/handover.h"
#include "platform/cp437.h"
#include "platform/terminfo.h"
#include "tests/e2e/relay_changes.h"
#include "tests/e2e/tmux.h"

namespace {

namespace fs = std::filesystem;

const std::string kBudget = BUDGET_PROGRAM;
const fs::path kProgramDisk = PROGRAM_DISK;
const fs::path kRelay = RELAY_MODULE;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::size_t count(const std::string& haystack, const std::string& needle) {
  std::size_t n = 0;
  for (std::size_t at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, at + needle.size()))
    ++n;
  return n;
}

bool has(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

// A temporary folder for one test.
class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "budget-e2e-XXXXXX").string();
    if (::mkdtemp(tmpl.data())) path = tmpl;
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

class RealTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (e2e::tmuxPath().empty())
      GTEST_SKIP() << "tmux is not installed; the real-terminal tests need it (apt-get install tmux)";
    ASSERT_FALSE(temp.path.empty());
  }

  // The pane's row r (1-based) from column c, n cells, as UTF-8.
  std::string cellsText(int r, int c, int n) {
    std::vector<std::vector<e2e::PaneCell>> all = tmux.cells();
    std::string out;
    if (int(all.size()) < r) return out;
    for (int i = c - 1; i < c - 1 + n && i < int(all[r - 1].size()); ++i) out += all[r - 1][i].text;
    return out;
  }

  // Runs `command` in a shell that first prints a marker and waits for
  // Enter, so a recording can start before the suite draws anything.
  void startAfterMarker(const std::string& command, int columns = 80, int rows = 25) {
    ASSERT_TRUE(tmux.start("echo SHELL-MARKER; read go; " + command +
                               "; echo \"suite ended $?\"; sleep 60",
                           columns, rows));
    ASSERT_TRUE(e2e::waitFor([&] { return has(tmux.screen(), "SHELL-MARKER"); }));
  }

  // What is typed echoes and a command runs, on the shell's own screen.
  void expectUsable(const std::string& word, const std::string& what) {
    tmux.text("echo " + word.substr(0, 3) + "\"\"" + word.substr(3));
    tmux.keys({"Enter"});
    EXPECT_TRUE(e2e::waitFor([&] {
      for (const std::string& row : tmux.rows())
        if (row == word) return true;
      return false;
    })) << what << "\n" << tmux.screen();
    EXPECT_EQ(tmux.display("#{alternate_on}"), "0") << what;
  }

  bool keyBarShown() {
    std::vector<std::vector<e2e::PaneCell>> all = tmux.cells();
    if (all.size() < 25 || all[24].size() < 80) return false;
    for (int c = 0; c < 80; ++c)
      if (all[24][c].bg != 4) return false;  // row 25: the key bar, on blue
    return true;
  }

  TempFolder temp;
  e2e::Tmux tmux;
};

TEST_F(RealTerminal, StartStepLaysOutANewFolderAndShowsTheFirstModule) {
  // --new makes the folder and the folders above it.
  fs::path machine = temp.path / "home" / "machine";
  startAfterMarker(kBudget + " --new " + machine.string());
  tmux.keys({"Enter"});
  ASSERT_TRUE(e2e::waitFor([&] { return keyBarShown(); })) << tmux.screen();

  // The folder is laid out: the program disk in A/, an empty B/, cnfg.lx1.
  for (const auto& entry : fs::directory_iterator(kProgramDisk))
    EXPECT_TRUE(fs::exists(machine / "A" / entry.path().filename())) << entry.path();
  EXPECT_TRUE(fs::is_directory(machine / "B"));
  EXPECT_TRUE(fs::is_empty(machine / "B"));
  EXPECT_TRUE(fs::exists(machine / "cnfg.lx1"));

  // The suite owns the screen: none of the shell's text, no message.
  std::string screen = tmux.screen();
  EXPECT_FALSE(has(screen, "SHELL-MARKER")) << screen;
  EXPECT_FALSE(has(screen, "budget:")) << screen;
  EXPECT_FALSE(has(screen, "suite ended")) << screen;
  EXPECT_EQ(tmux.display("#{alternate_on}"), "1");
}

TEST_F(RealTerminal, AModuleChangeKeepsTheStateAndTheScreen) {
  fs::path machine = temp.path / "machine";
  fs::create_directories(machine / "A");
  fs::create_directories(machine / "B");
  // The relay plays mainmenu, which the start step starts, and its second copy.
  fs::copy_file(kRelay, machine / "A" / "mainmenu.mdl");
  fs::copy_file(kRelay, machine / "A" / (std::string(e2e::kSecondModule) + ".mdl"));
  fs::path stream = temp.path / "stream.bin";

  startAfterMarker(kBudget + " " + machine.string());
  tmux.record(stream);
  tmux.keys({"Enter"});
  ASSERT_TRUE(e2e::waitFor([&] {
    return fs::exists(machine / e2e::kSecondScreen) && has(tmux.screen(), e2e::kSecondText);
  })) << tmux.screen();
  ASSERT_FALSE(fs::exists(machine / "relay-failed.txt"));

  // The state arrived bit for bit: what the first copy received, with its
  // changes, is exactly what the second copy received.
  common::HandOver first;
  std::string error;
  ASSERT_TRUE(common::decodeHandOver(slurp(machine / e2e::kFirstHandOver), first, error)) << error;
  EXPECT_EQ(first.state.programDrive, "A");
  EXPECT_EQ(first.state.dataDrive, "B");
  EXPECT_EQ(first.state.printerDevice, "lpt1:");
  EXPECT_EQ(first.state.lastMenu, 1);
  EXPECT_EQ(first.state.todayDate.size(), 10u);
  EXPECT_NE(first.state.errorCodes[0], 0);
  common::HandOver expected;
  expected.state = first.state;
  e2e::applyRelayChanges(expected.state);
  EXPECT_EQ(slurp(machine / e2e::kSecondHandOver), common::encodeHandOver(expected));

  // The screen image survived the change, colours included.
  EXPECT_EQ(slurp(machine / e2e::kSecondScreen), "kept");
  const std::string relayText = platform::cp437::toUtf8(e2e::kRelayText);
  const int length = int(sizeof e2e::kRelayText) - 1;
  EXPECT_EQ(cellsText(e2e::kRelayRow, e2e::kRelayColumn, length), relayText);
  std::vector<std::vector<e2e::PaneCell>> cells = tmux.cells();
  ASSERT_GE(cells.size(), 25u);
  const e2e::PaneCell& cell = cells[e2e::kRelayRow - 1][e2e::kRelayColumn - 1];
  EXPECT_EQ(cell.fg, 11);  // yellow
  EXPECT_EQ(cell.bg, 4);   // blue

  // Nothing of the shell came between: one clear and one alternate screen
  // from the start step, the first module's text sent once (never redrawn),
  // and the alternate screen never left.
  platform::TerminalCapabilities caps;
  ASSERT_TRUE(platform::loadCapabilities("tmux-256color", -1, caps, error)) << error;
  std::string bytes = slurp(stream);
  std::size_t begin = bytes.find(caps.smcup);
  ASSERT_NE(begin, std::string::npos);
  std::string suite = bytes.substr(begin);
  EXPECT_EQ(count(suite, caps.smcup), 1u);
  EXPECT_EQ(count(suite, caps.clear), 1u);
  EXPECT_EQ(count(suite, caps.rmcup), 0u);
  EXPECT_EQ(count(suite, "HANDED"), 1u);
  EXPECT_FALSE(has(suite, "SHELL-MARKER"));
  EXPECT_FALSE(has(suite, "suite ended"));

  // F6 at the module's key wait opens the diskette window; a lone Esc,
  // seen at once, closes it and puts the cells back.
  tmux.keys({"F6"});
  ASSERT_TRUE(e2e::waitFor([&] { return has(tmux.screen(), "CHANGE DISKETTES"); })) << tmux.screen();
  tmux.keys({"Escape"});
  ASSERT_TRUE(e2e::waitFor([&] { return !has(tmux.screen(), "CHANGE DISKETTES"); })) << tmux.screen();
  EXPECT_EQ(cellsText(e2e::kRelayRow, e2e::kRelayColumn, length), relayText);
  EXPECT_FALSE(fs::exists(machine / "disks"));

  // A key ends the suite: the shell's screen comes back as it was.
  tmux.keys({"Enter"});
  ASSERT_TRUE(e2e::waitFor([&] { return has(tmux.screen(), "suite ended 0"); })) << tmux.screen();
  EXPECT_TRUE(has(tmux.screen(), "SHELL-MARKER"));
  EXPECT_EQ(tmux.display("#{alternate_on}"), "0");
}

TEST_F(RealTerminal, ADamagedHandOverIsRefusedAndTheTerminalStaysUsable) {
  common::HandOver good;
  good.machineFolder = temp.path.string();
  good.terminal.active = true;
  std::string flipped = common::encodeHandOver(good);
  flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x01);
  std::string garbage;
  for (int i = 0; i < 300; ++i) garbage += char((i * 37 + 11) & 0xFF);
  std::ofstream(temp.path / "flipped.bin", std::ios::binary) << flipped;
  std::ofstream(temp.path / "garbage.bin", std::ios::binary) << garbage;
  const fs::path module = kProgramDisk / "mainmenu.mdl";

  struct Case {
    const char* what;
    std::string descriptor3;  // redirection of fd 3
    const char* reason;
  };
  const Case cases[] = {
      {"a flipped byte", "3<" + (temp.path / "flipped.bin").string(), "damaged"},
      {"garbage", "3<" + (temp.path / "garbage.bin").string(), "not a hand-over"},
      {"no hand-over at all", "", "started by the suite"},
  };
  ASSERT_TRUE(tmux.start("PS1=READY; export PS1; exec sh -i"));
  ASSERT_TRUE(e2e::waitFor([&] { return has(tmux.screen(), "READY"); }));
  int n = 0;
  for (const Case& c : cases) {
    ++n;
    fs::path err = temp.path / ("err-" + std::to_string(n));
    fs::path status = temp.path / ("status-" + std::to_string(n));
    // The terminal is left raw, as a module that died would leave it.
    tmux.text("stty raw -echo; " + module.string() + " " + c.descriptor3 + " 2>" + err.string() +
              "; echo $? >" + status.string());
    tmux.keys({"Enter"});
    ASSERT_TRUE(e2e::waitFor([&] { return !slurp(status).empty(); })) << c.what;
    EXPECT_EQ(slurp(status), "2\n") << c.what;
    std::string message = slurp(err);
    EXPECT_EQ(count(message, "\n"), 1u) << c.what << ": " << message;
    EXPECT_TRUE(has(message, "mainmenu.mdl: ")) << message;
    EXPECT_TRUE(has(message, c.reason)) << c.what << ": " << message;

    expectUsable("usable" + std::to_string(n), c.what);
  }
}

TEST_F(RealTerminal, AModuleThatCrashesGivesTheTerminalBack) {
  fs::path machine = temp.path / "machine";
  fs::create_directories(machine / "A");
  fs::copy_file(kRelay, machine / "A" / "mainmenu.mdl");
  std::ofstream(machine / e2e::kCrashMarker) << "crash\n";
  fs::path status = temp.path / "status";
  ASSERT_TRUE(tmux.start("PS1=READY; export PS1; exec sh -i"));
  ASSERT_TRUE(e2e::waitFor([&] { return has(tmux.screen(), "READY"); }));
  tmux.text(kBudget + " " + machine.string() + " 2>/dev/null; echo $? >" + status.string());
  tmux.keys({"Enter"});
  ASSERT_TRUE(e2e::waitFor([&] { return !slurp(status).empty(); }));
  EXPECT_EQ(slurp(status), "134\n");  // 128 + SIGABRT: the crash is not hidden
  expectUsable("usable", "after a crash");
}

TEST_F(RealTerminal, ATerminalTooSmallAsksToBeEnlargedAndTheSuiteCarriesOn) {
  fs::path machine = temp.path / "machine";
  startAfterMarker(kBudget + " --new " + machine.string(), 70, 20);
  tmux.keys({"Enter"});
  ASSERT_TRUE(e2e::waitFor([&] {
    return has(tmux.screen(), "Please make the terminal at least 80 x 25");
  })) << tmux.screen();
  EXPECT_FALSE(has(tmux.screen(), "SHELL-MARKER"));

  // Narrower, the request is wrapped to fit.
  tmux.resize(30, 6);
  ASSERT_TRUE(e2e::waitFor([&] {
    std::vector<std::string> rows = tmux.rows();
    return rows.size() >= 2 && rows[0] == "Please make the terminal at" && rows[1] == "least 80 x 25";
  })) << tmux.screen();

  tmux.resize(80, 25);
  ASSERT_TRUE(e2e::waitFor([&] { return keyBarShown(); })) << tmux.screen();
  EXPECT_FALSE(has(tmux.screen(), "Please make"));
}

// The start step's own arguments, outside the terminal.
class BudgetCommand : public ::testing::Test {
 protected:
  TempFolder temp;
};

TEST_F(BudgetCommand, HelpAndVersion) {
  for (const char* option : {"--help", "-h"}) {
    e2e::Finished help = e2e::runProgram({kBudget, option});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(has(help.out, "usage: budget [FOLDER]")) << help.out;
  }
  e2e::Finished version = e2e::runProgram({kBudget, "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("budget ", 0), 0u) << version.out;
}

TEST_F(BudgetCommand, RefusesWhatItCannotRunWithOneLine) {
  fs::path machine = temp.path / "machine";
  struct Case {
    const char* what;
    std::vector<std::string> argv;
  };
  const Case cases[] = {
      {"an unknown option", {kBudget, "--frobnicate"}},
      {"two folders", {kBudget, machine.string(), machine.string()}},
      {"a folder that does not exist", {kBudget, machine.string()}},
      {"--new without a folder", {kBudget, "--new"}},
      // Standard input is not a terminal here.
      {"no terminal", {kBudget, "--new", machine.string()}},
  };
  for (const Case& c : cases) {
    e2e::Finished f = e2e::runProgram(c.argv);
    EXPECT_EQ(f.status, 2) << c.what;
    EXPECT_EQ(count(f.err, "\n"), 1u) << c.what << ": " << f.err;
    EXPECT_TRUE(has(f.err, "budget: ")) << c.what << ": " << f.err;
    EXPECT_FALSE(fs::exists(machine)) << c.what << ": nothing is written";
  }
}

}  // namespace

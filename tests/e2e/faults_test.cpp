// The faults a user meets, in a real terminal: a data disk taken out during
// a save, a write-protected disk, a printer that is off, a missing module
// file, a terminal made too small, a terminal closed during an edit and
// damaged data files. Each time the old or the new data stays whole and
// the suite carries on (or ends without leaving anything half-written).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "tests/e2e/road.h"

namespace {

namespace fs = std::filesystem;
using e2e::contains;
using e2e::slurp;

const std::string kBudget = BUDGET_PROGRAM;
const fs::path kProgramDisk = PROGRAM_DISK;

const std::string kDiskPrompt = "  INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY";
const std::string kProgramDiskPrompt = "  INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY";
const std::string kPrinterQuestion = "  IS YOUR PRINTER READY?(Y/N)";

// Every entry of a folder, hidden ones included, with its bytes.
std::map<std::string, std::string> folderContents(const fs::path& folder) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    out[it->path().filename().string()] = slurp(it->path());
  return out;
}

// buval.dat as the suite writes it: line n holds (n mod 7) x 10, so that
// January's Salary/Wages (line 0) is 0 and the months differ.
std::vector<std::string> budgetAmounts() {
  std::vector<std::string> lines;
  for (int n = 0; n < 1680; ++n) lines.push_back(std::to_string(n % 7 * 10));
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// A process that has ended: gone, or a zombie nobody reaps.
bool ended(pid_t pid) {
  std::string stat = slurp("/proc/" + std::to_string(pid) + "/stat");
  if (stat.empty()) return true;
  std::size_t paren = stat.rfind(')');
  return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'Z';
}

// A machine folder with a budget data disk in drive B: the titles of the
// program disk's template, the amounts above, no actual amounts, 2026.
class Faults : public e2e::UserRoad {
 protected:
  void SetUp() override {
    UserRoad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    disk["bucat.dat"] = slurp(kProgramDisk / "bucat.dat");
    disk["buval.dat"] = joinLines(budgetAmounts());
    std::string zeros;
    for (int n = 0; n < 1680; ++n) zeros += " 0 \r\n";
    disk["acval.dat"] = zeros;
    disk["year.dat"] = "\"2026\"\r\n";
    for (const auto& [name, bytes] : disk) e2e::spill(dataDisk() / name, bytes);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dataDisk(), fs::perms::owner_all, fs::perm_options::add, ec);
    UserRoad::TearDown();
  }

  fs::path dataDisk() const { return machine / "B"; }

  ::testing::AssertionResult atBudgetMenu() {
    return shows({" Budgeting", "BUDGET/ACTUAL", "<Enter> PULL-DOWN MENU"});
  }

  // Modify Budget Amounts, January, the window of INCOME.
  void openIncomeWindow() {
    tmux.keys({"Enter", "Enter"});
    ASSERT_TRUE(shows("SELECT MONTH"));
    tmux.keys({"Enter"});
    ASSERT_TRUE(shows("SELECT CATEGORY"));
    tmux.keys({"Enter"});
    ASSERT_TRUE(shows("ENTER BUDGET AMOUNTS (Salary/Wages)"));
  }

  // Esc from the window, from the table and from the month list.
  void leaveAmountEditor() {
    tmux.keys({"Escape"});
    ASSERT_TRUE(shows("SELECT CATEGORY"));
    tmux.keys({"Escape"});
    ASSERT_TRUE(shows("SELECT MONTH"));
    tmux.keys({"Escape"});
  }

  // EXIT, Return to System, Y at the budget menu: the suite ends with 0.
  void returnToSystem() {
    tmux.keys({"Right", "Right", "Right", "Enter", "Down", "Down", "Enter"});
    ASSERT_TRUE(shows("DO YOU WANT TO RETURN TO THE OPERATING SYSTEM?(Y/N)"));
    tmux.text("y");
    ASSERT_TRUE(shows("suite ended 0"));
    EXPECT_EQ(tmux.display("#{alternate_on}"), "0");
  }

  // Waits until the pane shows every one of `texts`.
  ::testing::AssertionResult shows(const std::vector<std::string>& texts) {
    std::string screen;
    bool all = e2e::waitFor([&] {
      screen = tmux.screen();
      for (const std::string& t : texts)
        if (!contains(screen, t)) return false;
      return true;
    });
    if (all) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "the screen never showed";
    for (const std::string& t : texts) failure << " \"" << t << "\"";
    return failure << "\n" << screen;
  }
  ::testing::AssertionResult shows(const std::string& text) {
    return shows(std::vector<std::string>{text});
  }

  // Waits until row r (1-based, trailing blanks dropped) reads `text`.
  ::testing::AssertionResult rowReads(int r, const std::string& text) {
    std::string row;
    if (e2e::waitFor([&] {
          std::vector<std::string> rows = tmux.rows();
          row = int(rows.size()) >= r ? rows[r - 1] : "";
          return row == text;
        }))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << r << " reads \"" << row << "\", not \"" << text
                                         << "\"\n"
                                         << tmux.screen();
  }

  // The error box of the trap: rows 12 to 16 from column 25, black on
  // white, with `message` on its first inner line.
  ::testing::AssertionResult errorBoxShows(const std::string& message) {
    std::string line;
    for (int i = 0; i < 29; ++i) line += "─";
    if (!e2e::waitFor([&] { return text(12, 25, 31) == "┌" + line + "┐"; }))
      return ::testing::AssertionFailure() << "no error box\n" << tmux.screen();
    std::string inner = text(13, 25, 31);
    std::size_t bar = std::string("│").size();
    std::string said =
        e2e::trimmed(inner.size() > 2 * bar ? inner.substr(bar, inner.size() - 2 * bar) : "");
    if (said != message)
      return ::testing::AssertionFailure() << "the box says \"" << said << "\", not \"" << message << "\"";
    if (text(14, 25, 31) != "│" + std::string(29, ' ') + "│" ||
        text(15, 25, 31) != "│  PRESS ANY KEY TO CONTINUE  │" ||
        text(16, 25, 31) != "└" + line + "┘")
      return ::testing::AssertionFailure() << "the box is not whole\n" << tmux.screen();
    std::vector<std::vector<e2e::PaneCell>> cells = tmux.cells();
    for (int r = 12; r <= 16; ++r)
      for (int c = 25; c <= 55; ++c)
        if (cells[r - 1][c - 1].fg != e2e::paneColour(0) || cells[r - 1][c - 1].bg != e2e::paneColour(7))
          return ::testing::AssertionFailure() << "row " << r << ", column " << c << " is not black on white";
    return ::testing::AssertionSuccess();
  }

  // A key takes the box away; waits until it has gone.
  void closeErrorBox() {
    tmux.keys({"Enter"});
    EXPECT_TRUE(e2e::waitFor([&] { return text(12, 25, 1) != "┌"; })) << tmux.screen();
  }

  // The data disk is exactly as the fixture wrote it, with nothing beside it.
  void expectDiskUnchanged(const std::string& when) {
    EXPECT_EQ(folderContents(dataDisk()), disk) << when;
  }
  // The same, but buval.dat holds `amounts`, whole.
  void expectBudgetSaved(const std::vector<std::string>& amounts, const std::string& what) {
    std::map<std::string, std::string> after = disk;
    after["buval.dat"] = joinLines(amounts);
    EXPECT_EQ(folderContents(dataDisk()), after) << what;
  }

  std::map<std::string, std::string> disk;  // file name -> bytes
};

TEST_F(Faults, DataDiskTakenOutBeforeASaveIsAskedForAndTheSaveCompletes) {
  ASSERT_NO_FATAL_FAILURE(startSuite());
  ASSERT_NO_FATAL_FAILURE(openBudgetMenu());
  ASSERT_NO_FATAL_FAILURE(openIncomeWindow());
  tmux.text("1234");
  tmux.keys({"Enter"});
  ASSERT_TRUE(shows("ENTER BUDGET AMOUNTS (Spouse Salary)"));

  // The diskette is taken out before the save; the first failure of
  // budedit is a quiet one, so only the prompt shows.
  fs::path away = machine / "B-away";
  fs::rename(dataDisk(), away);
  ASSERT_NO_FATAL_FAILURE(leaveAmountEditor());
  ASSERT_TRUE(rowReads(2, kDiskPrompt));
  EXPECT_EQ(text(25, 1, 80), std::string(80, ' ')) << "the saves clear the key line";

  // A blank diskette in its place: no acval.dat, asked again without a
  // box. F9 at the new prompt shows that the retry has been made.
  fs::create_directory(dataDisk());
  tmux.keys({"Enter", "F9"});
  ASSERT_TRUE(rowReads(2, kPrinterQuestion));
  tmux.text("n");
  ASSERT_TRUE(rowReads(2, kDiskPrompt));
  EXPECT_TRUE(fs::is_empty(dataDisk())) << "nothing is written on the wrong disk";

  // No diskette at all: the box, then the prompt again.
  fs::remove(dataDisk());
  tmux.keys({"Enter"});
  ASSERT_TRUE(errorBoxShows("DISK NOT READY - CHECK DRIVE"));
  closeErrorBox();
  ASSERT_TRUE(rowReads(2, kDiskPrompt));
  EXPECT_EQ(folderContents(away), disk) << "the budget disk is untouched while it is out";

  // The budget disk is back: the save completes and budmenu returns.
  fs::rename(away, dataDisk());
  tmux.keys({"Enter"});
  ASSERT_TRUE(atBudgetMenu());
  std::vector<std::string> expected = budgetAmounts();
  expected[0] = "1234";
  expectBudgetSaved(expected, "the new amount saved, the rest as it was");
  ASSERT_NO_FATAL_FAILURE(returnToSystem());
}

TEST_F(Faults, WriteProtectedDiskKeepsTheSaveAskingAndTheOldFiles) {
  ASSERT_NO_FATAL_FAILURE(startSuite());
  ASSERT_NO_FATAL_FAILURE(openBudgetMenu());
  // Copy Budget Amounts: January into February.
  tmux.keys({"Enter", "Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(shows("CHOOSE THE SOURCE MONTH CONTAINING THE BUDGET AMOUNTS TO BE COPIED"));
  tmux.keys({"Enter"});
  ASSERT_TRUE(shows("SELECT STARTING MONTH"));
  tmux.keys({"Down", "Enter"});
  ASSERT_TRUE(shows("SELECT ENDING MONTH"));
  tmux.keys({"Enter"});
  ASSERT_TRUE(shows("CHOOSE THE SOURCE MONTH CONTAINING THE BUDGET AMOUNTS TO BE COPIED"));

  ASSERT_EQ(::chmod(dataDisk().c_str(), 0555), 0);
  tmux.keys({"Escape"});
  // Every attempt: the box, then the prompt; no way out but a writable disk.
  for (int attempt = 1; attempt <= 3; ++attempt) {
    if (attempt > 1) tmux.keys({"Enter"});
    ASSERT_TRUE(errorBoxShows("DISK IS WRITE PROTECTED")) << "attempt " << attempt;
    closeErrorBox();
    ASSERT_TRUE(rowReads(2, kDiskPrompt)) << "attempt " << attempt;
    expectDiskUnchanged("while the disk is write-protected");
  }

  ASSERT_EQ(::chmod(dataDisk().c_str(), 0755), 0);
  tmux.keys({"Enter"});
  ASSERT_TRUE(atBudgetMenu());
  std::vector<std::string> expected = budgetAmounts();
  for (int c = 0; c < 14; ++c)
    for (int s = 0; s < 10; ++s) expected[c * 120 + 10 + s] = expected[c * 120 + s];
  expectBudgetSaved(expected, "both files written whole, February = January");
  ASSERT_NO_FATAL_FAILURE(returnToSystem());
}

TEST_F(Faults, PrinterOffThenOnPrintsTheScreenAfterTheQuestionAgain) {
  ASSERT_NO_FATAL_FAILURE(startSuite());
  ASSERT_NO_FATAL_FAILURE(openBudgetMenu());
  tmux.keys({"Enter"});
  ASSERT_TRUE(shows("Modify Budget Amounts"));
  // What the print must hold: rows 3 to 24, box lines and the like as "*".
  std::vector<std::vector<e2e::PaneCell>> cells = tmux.cells();
  ASSERT_GE(cells.size(), 24u);
  std::string expected;
  for (int r = 3; r <= 24; ++r) {
    std::string line;
    for (int c = 0; c < 80; ++c) {
      std::string t = c < int(cells[r - 1].size()) ? cells[r - 1][c].text : " ";
      line += t.size() == 1 && t[0] >= ' ' ? t[0] : '*';
    }
    expected += line + "\r\n";
  }
  expected += std::string(80, '*') + "\r\n";

  // The printer is off: its port cannot be opened.
  fs::path port = machine / "LPT1.PRN";
  fs::create_directory(port);
  tmux.keys({"F9"});
  ASSERT_TRUE(rowReads(2, kPrinterQuestion));
  tmux.text("y");
  ASSERT_TRUE(errorBoxShows("PRINTER FAULT"));
  closeErrorBox();
  ASSERT_TRUE(rowReads(2, kPrinterQuestion)) << "asked again after the box";

  fs::remove(port);
  tmux.text("Y");
  ASSERT_TRUE(e2e::waitFor([&] { return slurp(port) == expected; }))
      << "printed:\n" << slurp(port) << "\nexpected:\n" << expected;
  // The pull-down is back as it was and still takes keys.
  ASSERT_TRUE(rowReads(2, "     FUNCTIONS    BUDGET/ACTUAL    GRAPHICS    EXIT"));
  tmux.keys({"Escape"});
  ASSERT_TRUE(shows("<Enter> PULL-DOWN MENU"));
  EXPECT_FALSE(contains(tmux.screen(), "Modify Budget Amounts"));
}

TEST_F(Faults, TooSmallATerminalAsksToBeEnlargedAndNothingIsLost) {
  ASSERT_NO_FATAL_FAILURE(startSuite());
  ASSERT_NO_FATAL_FAILURE(openBudgetMenu());
  ASSERT_NO_FATAL_FAILURE(openIncomeWindow());
  tmux.text("12");
  ASSERT_TRUE(e2e::waitFor([&] { return text(8, 52, 26) == "Salary/Wages      12      "; }))
      << tmux.screen();
  std::vector<std::vector<e2e::PaneCell>> before = tmux.cells();
  std::string cursor = tmux.display("#{cursor_x},#{cursor_y}");
  auto same = [](const std::vector<std::vector<e2e::PaneCell>>& a,
                 const std::vector<std::vector<e2e::PaneCell>>& b, std::size_t rows,
                 std::size_t columns) {
    if (a.size() < rows || b.size() < rows) return false;
    for (std::size_t r = 0; r < rows; ++r) {
      if (a[r].size() < columns || b[r].size() < columns) return false;
      for (std::size_t c = 0; c < columns; ++c) {
        const e2e::PaneCell& x = a[r][c];
        const e2e::PaneCell& y = b[r][c];
        if (x.text != y.text || x.fg != y.fg || x.bg != y.bg || x.bold != y.bold ||
            x.blink != y.blink || x.reverse != y.reverse)
          return false;
      }
    }
    return true;
  };

  struct Size {
    int columns, rows;
  };
  for (Size small : {Size{79, 25}, Size{80, 24}, Size{50, 12}}) {
    SCOPED_TRACE(std::to_string(small.columns) + " x " + std::to_string(small.rows));
    tmux.resize(small.columns, small.rows);
    ASSERT_TRUE(e2e::waitFor([&] {
      std::vector<std::string> rows = tmux.rows();
      int used = 0;
      for (const std::string& r : rows) used += r.empty() ? 0 : 1;
      return !rows.empty() && rows[0].rfind("Please make the terminal", 0) == 0 && used == 1;
    })) << tmux.screen();
    tmux.resize(80, 25);
    ASSERT_TRUE(e2e::waitFor([&] { return same(tmux.cells(), before, 25, 80); })) << tmux.screen();
    EXPECT_EQ(tmux.display("#{cursor_x},#{cursor_y}"), cursor);
  }
  // A larger terminal shows the screen at its top left.
  tmux.resize(100, 30);
  ASSERT_TRUE(e2e::waitFor([&] { return same(tmux.cells(), before, 25, 80); })) << tmux.screen();
  tmux.resize(80, 25);
  ASSERT_TRUE(e2e::waitFor([&] { return same(tmux.cells(), before, 25, 80); })) << tmux.screen();

  // The field goes on where it was: 12 becomes 123, and it is saved.
  tmux.text("3");
  tmux.keys({"Enter"});
  ASSERT_TRUE(shows("ENTER BUDGET AMOUNTS (Spouse Salary)"));
  EXPECT_EQ(text(8, 52, 26), "Salary/Wages           123");
  ASSERT_NO_FATAL_FAILURE(leaveAmountEditor());
  ASSERT_TRUE(atBudgetMenu());
  std::vector<std::string> expected = budgetAmounts();
  expected[0] = "123";
  expectBudgetSaved(expected, "the amount typed across the resizes");
}

// Two suites on one folder would undo each other's saves: the second start
// is refused with one line naming the folder and the process, and the
// first carries on and saves.
TEST_F(Faults, ASecondSuiteOnTheFolderIsRefusedAndTheFirstsSaveStands) {
  ASSERT_TRUE(tmux.start("exec " + kBudget + " " + machine.string()));
  ASSERT_TRUE(shows("SELECT MENU"));
  const std::string pid = tmux.display("#{pane_pid}");
  e2e::Tmux second;
  ASSERT_TRUE(second.start(kBudget + " " + machine.string() + "; echo status $?; sleep 30", 200, 25));
  ASSERT_TRUE(e2e::waitFor([&] { return contains(second.screen(), "status "); })) << second.screen();
  std::vector<std::string> rows = second.rows();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], "budget: the machine folder " + fs::canonical(machine).string() +
                         " is in use by process " + pid);
  EXPECT_EQ(rows[1], "status 2");

  ASSERT_NO_FATAL_FAILURE(openBudgetMenu());
  ASSERT_NO_FATAL_FAILURE(openIncomeWindow());
  tmux.text("1234");
  tmux.keys({"Enter"});
  ASSERT_TRUE(shows("ENTER BUDGET AMOUNTS (Spouse Salary)"));
  ASSERT_NO_FATAL_FAILURE(leaveAmountEditor());
  ASSERT_TRUE(atBudgetMenu());
  std::vector<std::string> expected = budgetAmounts();
  expected[0] = "1234";
  expectBudgetSaved(expected, "the first suite's save");
}

// The terminal closed during an edit: the module saves what leaving the
// screen would save (the amount or title accepted, not the field being
// typed), ends, and leaves nothing beside the files.
struct HangUp {
  const char* what;
  bool titles;       // the title editor, else the amount editor
  bool killWindow;   // close the tmux window, else SIGHUP to the process
  int hangUps = 1;   // a real hang-up often reaches the process twice
};

// Test names carry the case's name, not its bytes.
void PrintTo(const HangUp& c, std::ostream* os) { *os << c.what; }

class TerminalClosed : public Faults, public ::testing::WithParamInterface<HangUp> {};

TEST_P(TerminalClosed, DuringAnEditSavesWhatWasAcceptedAndEnds) {
  const HangUp& c = GetParam();
  ASSERT_TRUE(tmux.start("exec " + kBudget + " " + machine.string()));
  ASSERT_TRUE(shows("SELECT MENU"));
  pid_t pid = std::stoi(tmux.display("#{pane_pid}"));
  ASSERT_NO_FATAL_FAILURE(openBudgetMenu());
  std::map<std::string, std::string> expected = disk;
  if (c.titles) {
    tmux.keys({"Enter", "Down", "Enter"});
    ASSERT_TRUE(shows("ENTER CATEGORY DESCRIPTION"));
    tmux.keys({"Enter"});  // INCOME passed over: a change (padded to 20)
    tmux.text("Home and garden");
    ASSERT_TRUE(shows("Home and garden"));
    const std::string income = "\"INCOME\"\r\n";
    expected["bucat.dat"] = "\"INCOME              \"\r\n" + disk["bucat.dat"].substr(income.size());
  } else {
    ASSERT_NO_FATAL_FAILURE(openIncomeWindow());
    tmux.text("4321");
    tmux.keys({"Enter"});
    ASSERT_TRUE(shows("ENTER BUDGET AMOUNTS (Spouse Salary)"));
    tmux.text("99");
    ASSERT_TRUE(shows("Spouse Salary     99"));
    std::vector<std::string> amounts = budgetAmounts();
    amounts[0] = "4321";
    expected["buval.dat"] = joinLines(amounts);
  }
  if (c.killWindow) {
    std::string socket = tmux.display("#{socket_path}");
    ASSERT_FALSE(socket.empty());
    e2e::runProgram({e2e::tmuxPath(), "-S", socket, "kill-window", "-t", "t"});
  } else {
    for (int i = 0; i < c.hangUps; ++i) {
      if (i > 0) ::usleep(1000);
      ASSERT_EQ(::kill(pid, SIGHUP), 0);
    }
  }
  ASSERT_TRUE(e2e::waitFor([&] { return ended(pid); })) << "the module still runs";
  EXPECT_EQ(folderContents(dataDisk()), expected) << c.what;
  EXPECT_TRUE(folderContents(machine / "A").count("budedit.mdl"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TerminalClosed,
    ::testing::Values(HangUp{"AmountTypedWindowKilled", false, true},
                      HangUp{"TitleTypedHangUpSignal", true, false},
                      HangUp{"AmountTypedTwoHangUps", false, false, 2}),
    [](const ::testing::TestParamInfo<HangUp>& p) { return std::string(p.param.what); });

// A hang-up while the terminal is still there (a SIGHUP sent by hand, a
// SIGTERM at shutdown): the terminal is given back as it was, out of the
// alternate screen, and the status tells the signal.
TEST_F(Faults, AHangUpGivesTheTerminalBack) {
  for (int signal : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(signal);
    ASSERT_NO_FATAL_FAILURE(startSuite());
    ASSERT_EQ(tmux.display("#{alternate_on}"), "1");
    pid_t shell = std::stoi(tmux.display("#{pane_pid}"));
    std::string children = e2e::trimmed(
        slurp("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children"));
    ASSERT_FALSE(children.empty());
    pid_t suite = std::stoi(children);
    ASSERT_EQ(::kill(suite, signal), 0);
    ASSERT_TRUE(shows("suite ended " + std::to_string(128 + signal)));
    EXPECT_EQ(tmux.display("#{alternate_on}"), "0");
    ASSERT_TRUE(e2e::waitFor([&] { return !slurp(folder / "stty.after").empty(); }));
    EXPECT_EQ(slurp(folder / "stty.after"), slurp(folder / "stty.before"));
    std::string socket = tmux.display("#{socket_path}");
    e2e::runProgram({e2e::tmuxPath(), "-S", socket, "kill-window", "-t", "t"});
    fs::remove(folder / "stty.after");
  }
}

// A damaged file on the budget disk: budmenu's load keeps asking for the
// disk, Esc there goes back to the main menu, and the disk is not touched.
struct Damage {
  const char* what;
  const char* file;
  std::string bytes;
  const char* message;  // of the error box at the second attempt
};

// Test names carry the case's name, not its bytes.
void PrintTo(const Damage& c, std::ostream* os) { *os << c.what; }

class DamagedDataFile : public Faults, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedDataFile, IsAskedForAgainAndEscReturnsToTheMainMenu) {
  const Damage& c = GetParam();
  disk[c.file] = c.bytes;
  e2e::spill(dataDisk() / c.file, c.bytes);
  ASSERT_NO_FATAL_FAILURE(startSuite());
  tmux.keys({"Right", "Enter", "Down", "Enter"});
  ASSERT_TRUE(shows("DO YOU WANT TO UPDATE ACTUAL AMOUNTS?(Y/N)"));
  tmux.text("n");
  // budmenu's first failure is quiet; the second shows what is wrong.
  ASSERT_TRUE(rowReads(2, kDiskPrompt));
  EXPECT_TRUE(rowReads(25, "  <Esc> MENU"));
  tmux.keys({"Enter"});
  ASSERT_TRUE(errorBoxShows(c.message));
  closeErrorBox();
  ASSERT_TRUE(rowReads(2, kDiskPrompt));
  tmux.keys({"Escape"});
  ASSERT_TRUE(shows(std::vector<std::string>{"Main Program", "<Enter> PULL-DOWN MENU"}));
  EXPECT_EQ(text(2, 13, 11), " FUNCTIONS ");
  expectDiskUnchanged(c.what);
}

std::string budgetWithAWord() {
  std::vector<std::string> lines = budgetAmounts();
  lines[500] = "twelve";
  return joinLines(lines);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedDataFile,
    ::testing::Values(
        Damage{"TitlesCutShort", "bucat.dat", slurp(kProgramDisk / "bucat.dat").substr(0, 900),
               "FILE IS SHORTER THAN EXPECTED"},
        Damage{"AmountsWithAWord", "buval.dat", budgetWithAWord(), "DISK MEDIA ERROR"}),
    [](const ::testing::TestParamInfo<Damage>& p) { return std::string(p.param.what); });

// A module file missing from the program disk, then put back.
struct MissingModule {
  const char* what;
  const char* module;
  bool fromBudgetMenu;               // else from the main menu
  std::vector<std::string> choose;   // keys at the menu bar
  std::vector<std::string> started;  // what the started module shows
};

// Test names carry the case's name, not its bytes.
void PrintTo(const MissingModule& c, std::ostream* os) { *os << c.what; }

class MissingModuleFile : public Faults, public ::testing::WithParamInterface<MissingModule> {};

TEST_P(MissingModuleFile, IsAskedForAndStartsOnceItIsBack) {
  const MissingModule& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(startSuite());
  if (c.fromBudgetMenu) {
    ASSERT_NO_FATAL_FAILURE(openBudgetMenu());
  }
  fs::path file = machine / "A" / c.module;
  fs::path away = folder / c.module;
  fs::rename(file, away);
  tmux.keys(c.choose);
  ASSERT_TRUE(rowReads(2, kProgramDiskPrompt));
  EXPECT_TRUE(rowReads(25, "  <Esc> MENU"));
  fs::rename(away, file);
  tmux.keys({"Enter"});
  EXPECT_TRUE(shows(c.started));
  expectDiskUnchanged(c.what);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MissingModuleFile,
    ::testing::Values(
        MissingModule{"budview", "budview.mdl", true, {"Right", "Enter", "Enter"},
                      {" View by Month", "Budget And Actual Amounts By Month"}},
        MissingModule{"budmenu", "budmenu.mdl", false, {"Right", "Enter", "Down", "Enter", "n"},
                      {" Budgeting", "BUDGET/ACTUAL", "<Enter> PULL-DOWN MENU"}}),
    [](const ::testing::TestParamInfo<MissingModule>& p) { return std::string(p.param.what); });

}  // namespace

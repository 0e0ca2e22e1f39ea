// A user's road through the suite: a fresh machine folder, the real start
// step in a tmux window, keys as the terminal sends them, and the screen,
// the drives and the printer read back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "formats/budget_files.h"
#include "formats/text_items.h"
#include "tests/e2e/tmux.h"

namespace e2e {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void spill(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

inline bool contains(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

// The lines of a text file, each without its CR LF; a line that lacks its
// CR before the LF keeps what it has, so a test sees the fault.
inline std::vector<std::string> crlfLines(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      out.push_back(bytes.substr(at));
      break;
    }
    out.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// `s` cut or filled with blanks to `width` characters.
inline std::string padded(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

// `s` without its leading and trailing blanks.
inline std::string trimmed(const std::string& s) {
  std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

inline std::string repeatedText(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A PC colour number (0 to 15) as the pane reports it: the terminal's
// colour order has red and blue the other way round.
constexpr int paneColour(int pc) { return (pc & 0x0A) | ((pc & 1) << 2) | ((pc & 4) >> 2); }

// A file of a drive folder, its name matched without regard to case as the
// suite matches it; empty when there is none.
inline fs::path driveFile(const fs::path& drive, const std::string& name) {
  std::error_code ec;
  auto lower = [](std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  for (fs::directory_iterator it(drive, ec), end; !ec && it != end; it.increment(ec))
    if (lower(it->path().filename().string()) == lower(name)) return it->path();
  return {};
}

// The budget data set of a fresh budget disk: the program disk's template
// titles, every amount zero, the year 2026.
inline core::BudgetData freshBudget() {
  core::BudgetData data;
  EXPECT_EQ(formats::decodeTitles(slurp(fs::path(PROGRAM_DISK) / "bucat.dat"), data),
            formats::ItemStatus::Ok);
  data.year = "2026";
  return data;
}

inline std::string freshMemo() {
  std::string memo = formats::plainLine(std::string(32, ' ') + " MEMO PAD:");
  for (int i = 0; i < 10; ++i) memo += formats::plainLine(std::string(42, ' '));
  return memo;
}

// A budget data disk in `folder` written with the suite's own writers.
inline void writeBudgetDisk(const fs::path& folder, const core::BudgetData& data) {
  spill(folder / "BUCAT.DAT", formats::encodeTitles(data));
  spill(folder / "BUVAL.DAT", formats::encodeAmounts(data.budgetAmounts));
  spill(folder / "ACVAL.DAT", formats::encodeAmounts(data.actualAmounts));
  spill(folder / "YEAR.DAT", formats::encodeYear(data.year));
  spill(folder / "MEMO.DAT", freshMemo());
}

// The amounts a budget file holds; the test fails when it does not read.
inline std::array<float, core::kAmounts> amountsOf(const fs::path& file) {
  std::array<float, core::kAmounts> amounts{};
  EXPECT_EQ(formats::decodeAmounts(slurp(file), amounts), formats::ItemStatus::Ok) << file;
  return amounts;
}

class UserRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (tmuxPath().empty())
      GTEST_SKIP() << "tmux is not installed; the real-terminal tests need it (apt-get install tmux)";
    std::string tmpl = (fs::temp_directory_path() / "budget-road-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    folder = tmpl;
    removedAtEnd.path = folder;
    machine = folder / "machine";
    // A new machine folder but for the date, so that screens and files
    // do not depend on the day the test runs.
    spill(machine / "machine.ini", "date = 06-15-2026\nsound = off\n");
  }

  fs::path drive(char letter) const { return machine / std::string(1, letter); }
  std::string driveBytes(char letter, const std::string& name) const {
    fs::path p = driveFile(drive(letter), name);
    return p.empty() ? std::string() : slurp(p);
  }
  std::string printed() const { return slurp(machine / "LPT1.PRN"); }
  std::string terminalModes(const char* when) const { return slurp(folder / (std::string("stty.") + when)); }

  // The start step in a shell that shows a line of its own first and
  // reports the suite's exit status afterwards; the terminal's modes are
  // kept from before and after the suite.
  void startSuite() {
    const std::string command = "stty -g >" + (folder / "stty.before").string() +
                                "; echo SHELL-MARKER; read go; " + std::string(BUDGET_PROGRAM) + " " +
                                machine.string() + "; echo \"suite ended $?\"; stty -g >" +
                                (folder / "stty.after").string() + "; sleep 60";
    ASSERT_TRUE(tmux.start(command));
    ASSERT_TRUE(waitFor([&] { return contains(tmux.screen(), "SHELL-MARKER"); }));
    keys({"Enter"});
    ASSERT_TRUE(waitRow(1, " Main Program")) << screen();
    ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();
  }

  // Keys by their tmux names ("Enter", "Escape", "Up", "F7"), sent at once.
  void keys(const std::vector<std::string>& names) { tmux.keys(names); }
  // Typed text.
  void type(const std::string& text) { tmux.text(text); }

  std::string screen() { return tmux.screen(); }
  std::string row(int r) {
    std::vector<std::string> all = tmux.rows();
    return r >= 1 && r <= int(all.size()) ? all[std::size_t(r - 1)] : std::string();
  }
  // Row r from column c, n cells, as UTF-8 (box lines as "─", blocks as "█").
  std::string text(int r, int c, int n) {
    std::vector<std::vector<PaneCell>> all = tmux.cells();
    std::string out;
    if (r < 1 || r > int(all.size())) return out;
    const std::vector<PaneCell>& cells = all[std::size_t(r - 1)];
    for (int i = c - 1; i < c - 1 + n && i < int(cells.size()); ++i) out += cells[std::size_t(i)].text;
    return out;
  }
  PaneCell cell(int r, int c) {
    std::vector<std::vector<PaneCell>> all = tmux.cells();
    if (r < 1 || r > int(all.size()) || c < 1 || c > int(all[std::size_t(r - 1)].size())) return {};
    return all[std::size_t(r - 1)][std::size_t(c - 1)];
  }
  // The cell shows PC colours fg on bg.
  bool coloured(int r, int c, int fg, int bg) {
    PaneCell k = cell(r, c);
    return k.fg == paneColour(fg) && k.bg == paneColour(bg);
  }

  bool waitRow(int r, const std::string& what) {
    return waitFor([&] { return contains(row(r), what); });
  }
  bool waitText(int r, int c, const std::string& what) {
    return waitFor([&] { return text(r, c, int(what.size())) == what; });
  }
  bool waitColour(int r, int c, int fg, int bg) {
    return waitFor([&] { return coloured(r, c, fg, bg); });
  }
  bool waitScreen(const std::string& what) {
    return waitFor([&] { return contains(screen(), what); });
  }
  bool waitGone(const std::string& what) {
    return waitFor([&] { return !contains(screen(), what); });
  }

  // The main menu's road into the budget menu: FUNCTIONS, Budgeting, N.
  void openBudgetMenu() {
    keys({"Right", "Enter", "Down", "Enter"});
    ASSERT_TRUE(waitRow(2, "DO YOU WANT TO UPDATE ACTUAL AMOUNTS?(Y/N)")) << screen();
    keys({"n"});
    ASSERT_TRUE(waitRow(1, " Budgeting")) << screen();
    ASSERT_TRUE(waitRow(2, "FUNCTIONS    BUDGET/ACTUAL    GRAPHICS    EXIT")) << screen();
    ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();
  }
  // A budget data disk holding `data` in drive B, and the suite started
  // and taken into the budget menu.
  void startInBudgetMenu(const core::BudgetData& data) {
    writeBudgetDisk(drive('B'), data);
    ASSERT_NO_FATAL_FAILURE(startSuite());
    ASSERT_NO_FATAL_FAILURE(openBudgetMenu());
  }
  // An item of the budget menu, by the number of its menu and its place
  // in the pull-down (both from 1); waits for its title on row 1.
  void chooseBudgetItem(int menu, int item, const std::string& title) {
    std::vector<std::string> k = {"Left", "Left", "Left"};
    for (int i = 1; i < menu; ++i) k.push_back("Right");
    k.push_back("Enter");
    for (int i = 1; i < item; ++i) k.push_back("Down");
    k.push_back("Enter");
    keys(k);
    ASSERT_TRUE(waitRow(1, title)) << screen();
  }
  // A month range in the box of months at column 16, which opens on
  // January: Enter on the first month, Down to the last, Enter.
  void chooseMonthRange(int first, int last) {
    ASSERT_TRUE(waitRow(25, "SELECT STARTING MONTH")) << screen();
    std::vector<std::string> k(std::size_t(first - 1), "Down");
    k.push_back("Enter");
    k.insert(k.end(), std::size_t(last - first), "Down");
    keys(k);
    ASSERT_TRUE(waitColour(6 + last, 17, 15, 4)) << screen();
    keys({"Enter"});
  }
  void backInBudgetMenu() {
    ASSERT_TRUE(waitRow(1, " Budgeting")) << screen();
    ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();
  }

  // The folder goes when the fixture does, after the tmux server (a
  // member declared after it) has ended the suite.
  struct RemovedAtEnd {
    fs::path path;
    ~RemovedAtEnd() {
      std::error_code ec;
      if (!path.empty()) fs::remove_all(path, ec);
    }
  };
  RemovedAtEnd removedAtEnd;

  fs::path folder;
  fs::path machine;
  Tmux tmux;
};

}  // namespace e2e

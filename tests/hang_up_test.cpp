// A hang-up or SIGTERM is the user leaving the screen: the module saves what
// its own leaving would save, without prompts, and ends; a disk that cannot
// be written keeps its old files whole.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "formats/budget_files.h"
#include "tests/budmenu_fixture.h"
#include "tests/budpost_disk_test.h"
#include "tests/support/test_machine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Outcome;
using testing_support::TestMachine;

std::string firstLine(const std::string& bytes) { return bytes.substr(0, bytes.find('\r')); }

void writeProtect(TestMachine& t, bool on) {
  const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(t.drive('B'), write, on ? fs::perm_options::remove : fs::perm_options::add);
}

// The drive's files, hidden ones too: nothing is left beside them.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// budedit's amount editor on a budget disk with buval.dat all zeros.
struct AmountEditorHangUp : ::testing::Test {
  TestMachine t;
  void SetUp() override {
    t.state.lastItem = 1;
    t.state.budgetLoaded = 1;
    t.writeFile('B', "ACVAL.DAT", "0\r\n");
    t.writeFile('B', "BUVAL.DAT", budmenu_testing::repeatedLine("0", 1680));
  }
};

TEST_F(AmountEditorHangUp, SavesTheAcceptedAmountsAndNotTheFieldBeingTyped) {
  for (int signal : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(signal);
    SetUp();
    // January, INCOME: 250 accepted, then 7 typed into the next field.
    t.enter().enter().type("250").enter().type("7").hangUp(signal);
    EXPECT_EQ(t.run("budedit").kind, Outcome::Kind::EndedBySignal);
    const std::string saved = t.readFile('B', "BUVAL.DAT");
    EXPECT_EQ(firstLine(saved), "250");
    EXPECT_EQ(saved.substr(5, 3), "0\r\n");
    EXPECT_EQ(entries(t.drive('B')), (std::vector<std::string>{"ACVAL.DAT", "BUVAL.DAT"}));
  }
}

TEST_F(AmountEditorHangUp, AtTheDiskPromptOfAWriteProtectedDiskLeavesTheOldFileWhole) {
  const std::string old = t.readFile('B', "BUVAL.DAT");
  writeProtect(t, true);
  t.enter().enter().type("300").enter().esc().esc().esc().hangUp();
  EXPECT_EQ(t.run("budedit").kind, Outcome::Kind::EndedBySignal);
  EXPECT_TRUE(budmenu_testing::promptLine(t).find("INSERT YOUR BUDGET DATA DISK") != std::string::npos)
      << "the hang-up came at the disk prompt";
  writeProtect(t, false);
  EXPECT_EQ(t.readFile('B', "BUVAL.DAT"), old);
  EXPECT_EQ(entries(t.drive('B')), (std::vector<std::string>{"ACVAL.DAT", "BUVAL.DAT"}));
}

TEST_F(AmountEditorHangUp, AWrongDiskInTheDriveIsNotWrittenOn) {
  fs::remove(t.drive('B') / "ACVAL.DAT");  // not a budget data disk
  fs::remove(t.drive('B') / "BUVAL.DAT");
  t.enter().enter().type("250").enter().hangUp();
  EXPECT_EQ(t.run("budedit").kind, Outcome::Kind::EndedBySignal);
  EXPECT_TRUE(entries(t.drive('B')).empty());
}

TEST_F(AmountEditorHangUp, TheMemoPadOverTheEditorIsSavedToo) {
  std::string memo;
  for (int i = 0; i < 11; ++i) memo += std::string(42, ' ') + "\r\n";
  t.writeFile('B', "MEMO.DAT", memo);
  t.enter().enter().type("250").enter().f(8).type("Call the bank").hangUp();
  EXPECT_EQ(t.run("budedit").kind, Outcome::Kind::EndedBySignal);
  EXPECT_EQ(firstLine(t.readFile('B', "MEMO.DAT")), "Call the bank" + std::string(29, ' '));
  EXPECT_EQ(firstLine(t.readFile('B', "BUVAL.DAT")), "250");
}

// The F6 window reads the keyboard itself: a hang-up there ends the suite
// too (it must not spin on a terminal that is gone) and saves as anywhere.
TEST_F(AmountEditorHangUp, InTheDisketteWindowEndsAndSaves) {
  t.enter().enter().type("250").enter().f(6).hangUp();
  EXPECT_EQ(t.run("budedit").kind, Outcome::Kind::EndedBySignal);
  EXPECT_EQ(firstLine(t.readFile('B', "BUVAL.DAT")), "250");
}

TEST(TitleEditorHangUp, SavesTheTitlesWithoutAskingAboutTheTransactionDisk) {
  TestMachine t;
  t.state.lastItem = 2;
  t.state.budgetLoaded = 1;
  t.writeFile('B', "ACVAL.DAT", "0\r\n");
  t.writeFile('B', "TRCAT.DAT", "old");
  t.type("Wages").enter().hangUp();
  EXPECT_EQ(t.run("budedit").kind, Outcome::Kind::EndedBySignal);
  core::BudgetData saved;
  ASSERT_EQ(formats::decodeTitles(t.readFile('B', "BUCAT.DAT"), saved), formats::ItemStatus::Ok);
  EXPECT_EQ(budmenu_testing::trimmedRight(saved.title(1, 1)), "Wages");
  EXPECT_EQ(t.readFile('B', "TRCAT.DAT"), "old");
}

TEST(CopyHangUp, WritesBothFilesAsLeavingTheCopyDoes) {
  TestMachine t;
  budmenu_testing::putNewBudgetDisk(t, false);
  t.state.budget = budmenu_testing::numberedBudget();
  t.state.budgetLoaded = 1;
  // January onto February, then the hang-up at the next source choice.
  budmenu_testing::choose(t, 0, 4).enter().down().enter().enter().hangUp();
  EXPECT_EQ(t.run("budmenu").kind, Outcome::Kind::EndedBySignal);
  core::BudgetData disk;
  ASSERT_EQ(formats::decodeAmounts(t.readFile('B', "BUVAL.DAT"), disk.budgetAmounts),
            formats::ItemStatus::Ok);
  EXPECT_EQ(disk.budget(1, 2, 1), t.state.budget.budget(1, 1, 1));
  EXPECT_EQ(t.readFile('B', "BUCAT.DAT"), formats::encodeTitles(t.state.budget));
}

// The transfer's save meets a write-protected disk and asks for it; the
// hang-up comes at that prompt. The save is tried once more: it stands
// when the disk can be written by then, else the old files stay.
TEST(TransferHangUp, AtTheSavePromptWritesBothFilesOrLeavesBothOld) {
  for (bool writable : {true, false}) {
    SCOPED_TRACE(writable);
    TestMachine t;
    budpost_test::WatchingConsole console(t);
    budpost_test::startedFromBudgetMenu(t);
    budpost_test::Disk d;
    d.transactions = {budpost_test::spending(12345, "0302")};
    budpost_test::writeDisk(t, d);
    writeProtect(t, true);
    console.onKeyWait = [&] {
      if (t.console.keys.empty() && writable) writeProtect(t, false);
    };
    budpost_test::transferWithoutPrintout(t);
    t.type("N").hangUp();
    EXPECT_EQ(t.run("budpost").kind, Outcome::Kind::EndedBySignal);
    writeProtect(t, false);
    EXPECT_EQ(t.readFile('B', "year.dat"), writable ? "\"2026\"\r\n" : "\"2025\"\r\n");
    EXPECT_EQ(t.readFile('B', "acval.dat") == "old actual amounts\r\n", !writable);
  }
}

}  // namespace

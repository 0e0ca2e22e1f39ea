// Initializing a budget data disk, driven with keys as a user does.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/diskinit_fixture.h"

namespace {

using namespace diskinit_test;
using testing_support::Outcome;
namespace fs = std::filesystem;

// The list is compared as a whole with the drive's files, so its order matters, and an extra file
// fails the test just as a missing one does.
const std::vector<std::string> kBudgetFiles = {"ACVAL.DAT", "BA.IDX", "BA.ST",  "BUCAT.DAT", "BUVAL.DAT",
                                               "GI.DAT",    "II.DAT", "IN.IDX", "IN.ST",     "MEMO.DAT",
                                               "PLAN",      "WS.DAT", "WS.INF", "YEAR.DAT"};

// Checks the contents of every file on a finished disk. Some are copies of the templates on A, the
// others are filler of a fixed size, and the year file holds the year in quotes.
void expectBudgetDisk(const TestMachine& t, char drive = 'B') {
  const std::string zeros = repeated(" 0 \r\n", 1680);
  EXPECT_EQ(t.readFile(drive, "bucat.dat"), t.readFile('A', "bucat.dat"));
  EXPECT_EQ(t.readFile(drive, "buval.dat"), zeros);
  EXPECT_EQ(t.readFile(drive, "acval.dat"), zeros);
  for (const char* name : {"in.st", "in.idx", "ba.st", "ba.idx"})
    EXPECT_EQ(t.readFile(drive, name), t.readFile('A', name)) << name;
  std::string index;
  // The index runs from 0 to 50 and so has 51 lines, one more than the 50 records in each of the
  // blank files below.
  for (int i = 0; i <= 50; ++i) index += " " + std::to_string(i) + " \r\n";
  EXPECT_EQ(t.readFile(drive, "ws.inf"), index);
  // The blank files are fixed-length records with no line ends between them, so their sizes are
  // exact products: 50 records of 105 bytes make 5250.
  EXPECT_EQ(t.readFile(drive, "ws.dat"), std::string(50 * 105, ' '));
  EXPECT_EQ(t.readFile(drive, "gi.dat"), std::string(50 * 363, ' '));
  EXPECT_EQ(t.readFile(drive, "ii.dat"), std::string(50 * 200, ' '));
  const std::string stars(23, '*');
  // The 34 characters of text between two runs of 23 stars fill 80 columns. With CR LF, the 1200
  // lines reserve 98400 bytes.
  EXPECT_EQ(t.readFile(drive, "plan"), repeated(stars + " ALLOCATED FOR THE FINANCIAL PLAN " + stars + "\r\n", 1200));
  EXPECT_EQ(t.readFile(drive, "year.dat"), "\"2026\"\r\n");
  EXPECT_EQ(t.readFile(drive, "memo.dat"), freshMemo());
}

TEST(DiskinitBudget, WritesEveryFileOfABudgetDiskAndGoesBackToTheMainMenu) {
  TestMachine t;
  DiskHand hand(t);
  // Two keys are enough: the yes, and Enter for the blank disk. The templates are found on A and B
  // holds no budget files, so nothing else is asked.
  t.type("y").enter();
  Outcome out = runItem(t, 2);
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "mainmenu");
  EXPECT_EQ(out.state.budgetLoaded, 0);
  EXPECT_EQ(driveFiles(t, 'B'), kBudgetFiles);
  expectBudgetDisk(t);

  ASSERT_EQ(hand.waits.size(), 2u);
  // The whole 80-column row is compared: two blanks, 50 characters of question and 28 blanks, so
  // remains of an older prompt would show.
  EXPECT_EQ(hand.waits[0].prompt, "  DO YOU WANT TO INITIALIZE A BUDGET DATA DISK?(Y/N)" + std::string(28, ' '));
  EXPECT_EQ(hand.prompts()[1], kBlankDiskPrompt);
  EXPECT_EQ(DiskHand::trimmed(hand.waits[1].keyLine), "  <Esc> MENU");
}

TEST(DiskinitBudget, AnythingButYesOrEscapeAtThePromptsWritesNothing) {
  // The first three end at the question itself, where x counts as a no; the last says yes and then
  // leaves at the blank-disk prompt.
  const std::vector<std::string> scripts = {"n", "\x1b", "x", "y\x1b"};
  for (const std::string& keys : scripts) {
    TestMachine t;
    t.type(keys);
    Outcome out = runItem(t, 2);
    EXPECT_EQ(out.module, "mainmenu") << keys;
    EXPECT_TRUE(driveFiles(t, 'B').empty()) << keys;
  }
}

TEST(DiskinitBudget, YesToTheOverwriteQuestionRewritesEveryFile) {
  TestMachine t;
  // The presence of this file brings up the overwrite question, which takes the third key, Y.
  t.writeFile('B', "BUCAT.DAT", "\"OLD\"\r\n");
  t.type("y").enter().type("Y");
  EXPECT_EQ(runItem(t, 2).module, "mainmenu");
  expectBudgetDisk(t);
}

TEST(DiskinitBudget, OneDriveAsksForEachDiskInTurn) {
  TestMachine t;
  t.state.dataDrive = "A";
  t.removeModule("xchart");
  DiskHand hand(t);
  // The hook runs at the second wait, the one for PROGRAM DISK 1. It puts the removed module back
  // on A, as if the disk had been changed, so the Enter that follows finds it.
  hand.before[1] = [&] { t.writeFile('A', "xchart.mdl", "module\n"); };
  // Y, PROGRAM DISK 1, blank disk, overwrite (A holds bucat.dat), then two
  // rounds of PROGRAM DISK 3 and the budget disk.
  t.type("y").enter().enter().type("y").enter().enter().enter().enter();
  Outcome out = runItem(t, 2);
  EXPECT_EQ(out.module, "mainmenu");
  EXPECT_EQ(hand.prompts(),
            (std::vector<std::string>{
                "DO YOU WANT TO INITIALIZE A BUDGET DATA DISK?(Y/N)",
                "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY",
                "INSERT A BLANK, FORMATTED DISK IN DRIVE A AND PRESS THE ENTER KEY",
                "BUDGET FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)",
                "INSERT PROGRAM DISK 3 IN DRIVE A AND PRESS THE ENTER KEY",
                "INSERT YOUR BUDGET DATA DISK IN DRIVE A AND PRESS THE ENTER KEY",
                "INSERT PROGRAM DISK 3 IN DRIVE A AND PRESS THE ENTER KEY",
                "INSERT YOUR BUDGET DATA DISK IN DRIVE A AND PRESS THE ENTER KEY",
            }));
  expectBudgetDisk(t, 'A');
}

TEST(DiskinitBudget, AMissingTemplateAsksForItsProgramDiskAndEscapeEnds) {
  struct Case {
    const char* missing;
    const char* disk;
    std::vector<std::string> written;
  };
  // The last column shows how far the run gets. Both templates of PROGRAM DISK 1 are checked
  // before the first write; the IN files are copied ahead of the BA files, so a missing ba.st
  // leaves the IN pair behind on the disk.
  const std::vector<Case> cases = {
      {"xchart.mdl", "PROGRAM DISK 1", {}},
      {"bucat.dat", "PROGRAM DISK 1", {}},
      {"in.idx", "PROGRAM DISK 3", {"ACVAL.DAT", "BUCAT.DAT", "BUVAL.DAT"}},
      {"ba.st", "PROGRAM DISK 3", {"ACVAL.DAT", "BUCAT.DAT", "BUVAL.DAT", "IN.IDX", "IN.ST"}},
  };
  for (const Case& c : cases) {
    TestMachine t;
    fs::remove(t.drive('A') / c.missing);
    DiskHand hand(t);
    t.type("y").enter().esc();
    // For PROGRAM DISK 1 the request follows the yes directly, so the Enter meant for the
    // blank-disk prompt is taken out and Esc comes next.
    if (std::string(c.disk) == "PROGRAM DISK 1") t.console.keys.erase(t.console.keys.begin() + 1);
    Outcome out = runItem(t, 2);
    EXPECT_EQ(out.module, "mainmenu") << c.missing;
    EXPECT_EQ(hand.prompts().back(), "INSERT " + std::string(c.disk) + " IN DRIVE A AND PRESS THE ENTER KEY")
        << c.missing;
    EXPECT_EQ(driveFiles(t, 'B'), c.written) << c.missing;
  }
}

TEST(DiskinitBudget, AFailedWriteRewritesTheWholeDiskFromItsFirstFile) {
  // The disk fails at acval.dat; the retry writes everything again.
  for (const char* spoiled : {"ACVAL.DAT", "BA.IDX", "MEMO.DAT"}) {
    TestMachine t;
    // A folder bearing the file's name makes the write of that file fail, while the files before
    // it are written normally.
    fs::create_directory(t.drive('B') / spoiled);
    DiskHand hand(t);
    // At the third wait the obstacle goes away and two files are filled with junk. A retry that
    // carried on from the failed file would leave that junk in place, so only a full rewrite
    // passes the final check.
    hand.before[2] = [&] {
      fs::remove(t.drive('B') / spoiled);
      t.writeFile('B', "BUCAT.DAT", "\"SPOILT\"\r\n");
      t.writeFile('B', "BUVAL.DAT", "spoilt\r\n");
    };
    // The keys answer, in order, the question, the blank-disk prompt, the same prompt after the
    // failure, and the overwrite question, which appears now that BUCAT.DAT is on the disk.
    t.type("y").enter().enter().type("y");
    Outcome out = runItem(t, 2);
    EXPECT_EQ(out.module, "mainmenu") << spoiled;
    // Stops the test here if the third wait never came, since the lines below index it.
    ASSERT_GE(hand.waits.size(), 3u);
    EXPECT_EQ(hand.prompts()[2], kBlankDiskPrompt) << spoiled;
    // After a failure the key line is cleared.
    EXPECT_EQ(hand.waits[2].keyLine, std::string(80, ' ')) << spoiled;
    EXPECT_EQ(driveFiles(t, 'B'), kBudgetFiles) << spoiled;
    expectBudgetDisk(t);
  }
}

}  // namespace

// The steps every initialization shares: the blank-disk prompt with its
// marker test, the overwrite question and the way back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/diskinit_fixture.h"

namespace {

using namespace diskinit_test;
using testing_support::Outcome;
namespace fs = std::filesystem;

// Drives diskinit through the prompts around the writing of a disk, for menu items 1 to 3, and
// checks the prompts shown, the module started next and what is left on drive B. The tests that
// look at prompts first prepare the drive or the program disk, then build a DiskHand so that rows
// 2 and 25 are noted at every key wait, then queue the keys and run the item. There must be a key
// for each wait, because a run that waits without one ends as KeysRanOut.
TEST(DiskinitSharedSteps, FilesOfTheKindOnTheDiskBringItsOverwriteQuestionAndNoEnds) {
  struct Case {
    int item;
    const char* keys;
    const char* testFile;
    const char* question;
  };
  // Item 1 asks two questions before the blank-disk prompt, hence "yy\r"; items 2 and 3 ask one,
  // hence "y\r". The "n" typed after these keys answers the overwrite question.
  const std::vector<Case> cases = {
      {1, "yy\r", "TRECORD.CNT", "TRANSACTION FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)"},
      {2, "y\r", "BUCAT.DAT", "BUDGET FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)"},
      {3, "y\r", "ARECORD.CNT", "ASSET/LIAB FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)"},
  };
  for (const Case& c : cases) {
    TestMachine t;
    t.writeFile('B', c.testFile, "old");
    DiskHand hand(t);
    t.type(c.keys).type("n");
    EXPECT_EQ(runItem(t, c.item).module, "mainmenu") << c.item;
    EXPECT_EQ(hand.prompts().back(), c.question);
    EXPECT_EQ(DiskHand::trimmed(hand.waits.back().keyLine), "  <Esc> MENU");
    EXPECT_EQ(driveFiles(t, 'B'), std::vector<std::string>{c.testFile}) << c.item;
    EXPECT_EQ(t.readFile('B', c.testFile), "old");
  }
}

// A data disk of another kind (its marker file acval.dat, TRECORD.CNT or
// ARECORD.CNT) brings the question that names its files: N keeps it, memo
// pad and all; Y writes the new disk's files.
TEST(DiskinitSharedSteps, ADataDiskOfAnotherKindIsNamedAndWrittenOverOnlyOnYes) {
  struct Case {
    int item;
    const char* keys;
    const char* marker;
    const char* question;
    const char* written;  // a file the initialization writes
  };
  const std::vector<Case> cases = {
      {1, "yy\r", "acval.dat", "BUDGET FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)", "TRECORD.CNT"},
      {1, "yy\r", "ARECORD.CNT", "ASSET/LIAB FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)",
       "TRECORD.CNT"},
      {2, "y\r", "TRECORD.CNT", "TRANSACTION FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)",
       "BUCAT.DAT"},
      {3, "y\r", "acval.dat", "BUDGET FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)",
       "ARECORD.CNT"},
  };
  for (const Case& c : cases) {
    // N and Y each get a fresh machine, since the Y run writes over the disk that the N run must
    // find whole.
    for (bool yes : {false, true}) {
      SCOPED_TRACE(std::string(c.marker) + (yes ? " Y" : " N"));
      TestMachine t;
      t.writeFile('B', c.marker, "old");
      t.writeFile('B', "memo.dat", "the household's notes\r\n");
      DiskHand hand(t);
      t.type(c.keys).type(yes ? "y" : "n");
      EXPECT_EQ(runItem(t, c.item).module, "mainmenu");
      const std::vector<std::string> prompts = hand.prompts();
      EXPECT_NE(std::find(prompts.begin(), prompts.end(), c.question), prompts.end());
      if (yes) {
        EXPECT_TRUE(fs::exists(t.drive('B') / c.written));
      } else {
        // driveFiles sorts by byte value, so the marker comes first in each case: capitals sort
        // before "memo.dat", and so does "acval.dat". The extra parentheses keep the macro from
        // splitting its arguments at the comma.
        EXPECT_EQ(driveFiles(t, 'B'), (std::vector<std::string>{c.marker, "memo.dat"}));
        EXPECT_EQ(t.readFile('B', "memo.dat"), "the household's notes\r\n");
      }
    }
  }
}

TEST(DiskinitSharedSteps, ADiskCarryingTheMarkerFileIsNeverWritten) {
  struct Case {
    const char* what;
    std::function<void(TestMachine&)> spoil;
  };
  // The marker counts by its name, in capitals or small letters, with or without content. A
  // missing drive folder plays the empty drive and must lead to the same prompt.
  const std::vector<Case> cases = {
      {"marker file", [](TestMachine& t) { t.writeFile('B', "TAVORIN", ""); }},
      {"marker in lower case", [](TestMachine& t) { t.writeFile('B', "tavorin", "x"); }},
      {"no diskette", [](TestMachine& t) { fs::remove_all(t.drive('B')); }},
  };
  for (const Case& c : cases) {
    TestMachine t;
    c.spoil(t);
    DiskHand hand(t);
    // Three keys for four waits: "y" answers the question and two Enters answer the first two
    // blank-disk prompts. The third prompt is still noted, because DiskHand records a wait before
    // it asks the script for a key.
    t.type("y").enter().enter();
    Outcome out = runItem(t, 2);
    EXPECT_EQ(out.kind, Outcome::Kind::KeysRanOut) << c.what;
    // The blank-disk prompt again, with no question in between.
    EXPECT_EQ(hand.prompts(), (std::vector<std::string>{"DO YOU WANT TO INITIALIZE A BUDGET DATA DISK?(Y/N)",
                                                        kBlankDiskPrompt, kBlankDiskPrompt, kBlankDiskPrompt}))
        << c.what;
    // With no diskette there is no folder to list. On the other two disks the marker must still be
    // the one file.
    if (fs::exists(t.drive('B'))) {
      EXPECT_EQ(driveFiles(t, 'B').size(), 1u) << c.what;
    }
  }
}

TEST(DiskinitSharedSteps, AMissingMainMenuAsksForProgramDisk1AndEscapeStartsAgain) {
  TestMachine t;
  t.removeModule("mainmenu");
  DiskHand hand(t);
  // Waits 0 to 3 are question, prompt, question, prompt. The module file comes back during wait 3,
  // so the Enter typed there finds it.
  hand.before[3] = [&] { t.writeFile('A', "mainmenu.mdl", "module\n"); };
  t.type("n").esc().type("n").enter();
  Outcome out = runItem(t, 2);
  EXPECT_EQ(out.module, "mainmenu");
  EXPECT_EQ(hand.prompts(), (std::vector<std::string>{
                                "DO YOU WANT TO INITIALIZE A BUDGET DATA DISK?(Y/N)",
                                "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY",
                                "DO YOU WANT TO INITIALIZE A BUDGET DATA DISK?(Y/N)",
                                "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY",
                            }));
  EXPECT_EQ(DiskHand::trimmed(hand.waits[1].keyLine), "  <Esc> MENU");
}

TEST(DiskinitSharedSteps, OtherMenusAndItemsGoStraightBackToTheMainMenu) {
  // One pair has another menu, the other two have items outside 1 to 3. The state is set by hand
  // because runItem would put lastMenu to 1.
  for (auto [menu, item] : {std::pair{2, 2}, std::pair{1, 4}, std::pair{1, 0}}) {
    TestMachine t;
    t.state.lastMenu = std::int16_t(menu);
    t.state.lastItem = std::int16_t(item);
    t.state.budgetLoaded = 1;
    Outcome out = t.run("diskinit");
    EXPECT_EQ(out.module, "mainmenu");
    EXPECT_EQ(out.state.budgetLoaded, 0);
  }
}

}  // namespace

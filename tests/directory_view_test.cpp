// View Directory: the drive question, the listing and its end.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/directory_view.h"
#include "tests/started_machine.h"

namespace {

using testing_support::KeysExhausted;
using testing_support::StartedMachine;
using testing_support::TestMachine;

// Runs the view until the keys run out (the screen stays at that wait).
void viewUntilKeysRunOut(common::Session& s) {
  // With no key left, the next wait throws. A view that returned by itself would fail here, so
  // this also proves that it was still waiting.
  EXPECT_THROW(common::viewDirectory(s), KeysExhausted);
}

TEST(DirectoryView, LowerCaseDriveIsListedAsUpperCaseWithNamesAndFreeSpace) {
  StartedMachine t;
  common::Session& s = t.s;
  t.writeFile('B', "BUCAT.DAT", "x");
  t.writeFile('B', "memo.dat", "y");
  t.writeFile('B', "YEAR", "z");
  t.type("b");
  viewUntilKeysRunOut(s);
  EXPECT_EQ(t.text(4, 20, 38), "DIRECTORY OF DISK CURRENTLY IN DRIVE B");
  // Each name takes 16 columns: eight for the name, the dot, three for the extension and four
  // blanks between entries. A file without an extension keeps its dot.
  EXPECT_EQ(t.text(6, 1, 44), "BUCAT   .DAT    MEMO    .DAT    YEAR    .   ");
  EXPECT_NE(t.row(7).find(" Bytes free"), std::string::npos);
  EXPECT_EQ(t.text(2, 3, 32), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(t.text(25, 3, 10), "<Esc> MENU");
}

TEST(DirectoryView, OtherKeysAskAgainAndEscAtTheQuestionLeavesTheScreen) {
  StartedMachine t;
  common::Session& s = t.s;
  s.screen.printAt(10, 5, "STAYS");
  // Neither x nor 1 names a drive, so the question stays open until Esc.
  t.type("x1").esc();
  common::viewDirectory(s);
  EXPECT_EQ(t.text(10, 5, 5), "STAYS");
  EXPECT_EQ(t.row(2), std::string(80, ' '));

  t.type("x");
  viewUntilKeysRunOut(s);
  EXPECT_EQ(t.text(2, 3, 26), "WHICH DISK DRIVE?(A/B/C/D)");
  EXPECT_EQ(t.text(25, 3, 10), "<Esc> MENU");
}

TEST(DirectoryView, AnyKeyEvenEscEndsTheViewAndClearsTheWorkArea) {
  for (auto end : {platform::keys::kEsc, platform::keys::printable('q')}) {
    StartedMachine t;
    common::Session& s = t.s;
    t.writeFile('B', "BUCAT.DAT", "x");
    // The first key answers the drive question and the second ends the listing.
    t.type("B").press(end);
    common::viewDirectory(s);
    for (int r = 4; r <= 24; ++r) EXPECT_EQ(t.row(r), std::string(80, ' ')) << r;
    EXPECT_FALSE(t.video().cursor.visible);
  }
}

TEST(DirectoryView, SecondDriveNotRunningAndNotInUseShowsOnlyTheHeading) {
  StartedMachine t;
  common::Session& s = t.s;
  // Drive B loses its folder and the data drive becomes A, so an attempt to list B would have to
  // fail and sound a tone. The empty tone list at the end shows that none was made.
  std::filesystem::remove_all(t.drive('B'));
  t.state.dataDrive = "A";
  s.trap.errorsShown = 1;
  t.type("B");
  viewUntilKeysRunOut(s);
  EXPECT_EQ(t.text(4, 20, 38), "DIRECTORY OF DISK CURRENTLY IN DRIVE B");
  for (int r = 6; r <= 24; ++r) EXPECT_EQ(t.row(r), std::string(80, ' ')) << r;
  EXPECT_TRUE(t.tones().empty());  // nothing was tried, so no error box
}

TEST(DirectoryView, MissingDisketteShowsTheErrorBoxThenTheHeading) {
  StartedMachine t;
  common::Session& s = t.s;
  s.trap.errorsShown = 1;
  t.type("c").enter();  // the key for the error box
  viewUntilKeysRunOut(s);
  // The single tone stands for a single error box, closed by the queued Enter before the view goes
  // on to its own wait.
  ASSERT_EQ(t.tones().size(), 1u);
  EXPECT_EQ(t.text(4, 20, 38), "DIRECTORY OF DISK CURRENTLY IN DRIVE C");
  EXPECT_EQ(t.row(6), std::string(80, ' '));
  EXPECT_EQ(t.row(13), std::string(80, ' '));  // the box is gone
}

TEST(DirectoryView, AFullDisketteStaysWithinRows6To24) {
  StartedMachine t;
  common::Session& s = t.s;
  for (int i = 0; i < 120; ++i) t.writeFile('B', "F" + std::to_string(1000 + i) + ".DAT", "");
  t.type("b");
  viewUntilKeysRunOut(s);
  EXPECT_EQ(t.text(6, 1, 12), "F1000   .DAT");
  // Five names fill a row, so rows 6 to 23 hold 18 times 5, or 90 files: F1000 to F1089. The other
  // 30 are left out, which keeps row 24 free for the byte count.
  EXPECT_EQ(t.text(23, 65, 12), "F1089   .DAT");
  EXPECT_NE(t.row(24).find(" Bytes free"), std::string::npos);
  EXPECT_EQ(t.text(25, 3, 10), "<Esc> MENU");
}

}  // namespace

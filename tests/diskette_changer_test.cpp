#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/machine.h"
#include "tests/support/test_machine.h"

namespace {

namespace fs = std::filesystem;
namespace kw = platform::keys;
using testing_support::KeysExhausted;
using testing_support::TestMachine;

// Presses F6 with the keys queued; false when the keys ran out with the
// window still open.
bool changer(TestMachine& t) {
  try {
    platform::changeDiskettes(*t.machine);
    return true;
  } catch (const KeysExhausted&) {
    return false;
  }
}

class DisketteChanger : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(t.folder / "disks" / "budget-2026");
    fs::create_directories(t.folder / "disks" / "transactions-2");
    std::ofstream(t.folder / "disks" / "budget-2026" / "BUCAT.DAT") << "titles\r\n";
    std::ofstream(t.drive('B') / "MEMO.DAT") << "a memo\r\n";
    t.video().clear(0x1E);
    t.machine->video().set(10, 30, 'Q', 0x4F);
    t.video().cursor = {2, 3, true};
    before = t.video();
  }

  // The window as it stands when the keys run out; then the screen is put
  // back as it was, for the next run.
  std::string window() {
    EXPECT_FALSE(changer(t));
    std::string screen = t.screen();
    t.video() = before;
    t.console.keys.clear();
    return screen;
  }
  fs::path link(char drive) { return fs::read_symlink(t.folder / std::string(1, drive)); }
  void insert(char drive, const std::string& disk) {
    fs::remove_all(t.folder / std::string(1, drive));
    fs::create_directory_symlink(fs::path("disks") / disk, t.folder / std::string(1, drive));
  }
  void expectScreenRestored() {
    EXPECT_EQ(t.video().bytes, before.bytes);
    EXPECT_TRUE(t.video().cursor.visible);
    EXPECT_EQ(t.video().cursor.row, 2);
  }

  TestMachine t;
  platform::VideoMemory before;
};

TEST_F(DisketteChanger, ListsTheDrivesAndEscChangesNothing) {
  insert('C', "budget-2026");
  fs::create_directory_symlink("disks/gone", t.folder / "D");
  std::string screen = window();
  EXPECT_NE(screen.find("A:  (plain folder A/)"), std::string::npos) << screen;
  EXPECT_NE(screen.find("C:  budget-2026"), std::string::npos);
  EXPECT_NE(screen.find("D:  (no diskette)"), std::string::npos);

  t.esc();
  EXPECT_TRUE(changer(t));
  expectScreenRestored();
  EXPECT_EQ(link('C'), "disks/budget-2026");
  EXPECT_TRUE(fs::is_directory(t.drive('B')));
  EXPECT_FALSE(fs::is_symlink(t.drive('B')));
}

TEST_F(DisketteChanger, PutsADisketteIntoAnEmptyDrive) {
  // C, then the first diskette of the list.
  t.type("c").enter();
  EXPECT_TRUE(changer(t));
  EXPECT_EQ(link('C'), "disks/budget-2026");
  EXPECT_TRUE(t.machine->drives().hasDiskette('C'));
  std::string bytes;
  EXPECT_EQ(t.machine->drives().readFile('C', "bucat.dat", bytes), platform::kOk);
  expectScreenRestored();
}

TEST_F(DisketteChanger, OffersOnlyDiskettesNoOtherDriveHolds) {
  insert('D', "transactions-2");
  insert('C', "budget-2026");
  t.type("c");
  std::string screen = window();
  EXPECT_NE(screen.find("budget-2026"), std::string::npos);  // its own stays on offer
  EXPECT_EQ(screen.find("transactions-2"), std::string::npos) << screen;
  EXPECT_NE(screen.find("(no diskette)"), std::string::npos);
  EXPECT_NE(screen.find("(new blank diskette)"), std::string::npos);
}

TEST_F(DisketteChanger, APlainDriveFolderIsKeptAsADiskette) {
  // B is a plain folder holding a memo: choosing a diskette moves it into
  // disks/ first, so its files are still there to put back.
  t.type("b").enter();
  EXPECT_TRUE(changer(t));
  EXPECT_EQ(link('B'), "disks/budget-2026");
  std::ifstream kept(t.folder / "disks" / "drive-B" / "MEMO.DAT");
  std::string memo;
  std::getline(kept, memo);
  EXPECT_EQ(memo, "a memo\r");

  // And it comes back by name.
  t.type("b").down().enter();  // budget-2026 (its own), drive-B, transactions-2
  EXPECT_TRUE(changer(t));
  EXPECT_EQ(link('B'), "disks/drive-B");
}

TEST_F(DisketteChanger, NoDisketteEmptiesTheDrive) {
  insert('C', "budget-2026");
  // The list for C: budget-2026, transactions-2, (no diskette), (new ...).
  t.type("c").down(2).enter();
  EXPECT_TRUE(changer(t));
  EXPECT_FALSE(fs::exists(fs::symlink_status(t.folder / "C")));
  EXPECT_TRUE(fs::is_directory(t.folder / "disks" / "budget-2026"));
  EXPECT_FALSE(t.machine->drives().hasDiskette('C'));

  t.type("b").down(2).enter();  // the plain B/ goes into disks/, B is empty
  EXPECT_TRUE(changer(t));
  EXPECT_FALSE(fs::exists(t.drive('B')));
  EXPECT_TRUE(fs::exists(t.folder / "disks" / "drive-B" / "MEMO.DAT"));
}

TEST_F(DisketteChanger, MakesANewBlankDiskette) {
  t.type("d").down(3).enter().type("caf\x82 2027").enter();
  EXPECT_TRUE(changer(t));
  EXPECT_EQ(link('D'), "disks/café 2027");
  EXPECT_TRUE(fs::is_empty(t.folder / "disks" / "café 2027"));

  // It is listed under its name from now on.
  t.type("c");
  std::string screen = window();
  EXPECT_EQ(screen.find("café 2027"), std::string::npos) << "held by D\n" << screen;
  t.type("d");
  EXPECT_NE(window().find("café 2027"), std::string::npos);
}

TEST_F(DisketteChanger, RefusesNamesThatAreNoPlainFolderName) {
  for (const char* bad : {"", "../up", "a/b", ".hidden", "x..y", "budget-2026"}) {
    t.type("d").down(3).enter().type(bad).enter();
    std::string screen = window();
    bool told = screen.find("Not a plain folder name") != std::string::npos ||
                screen.find("That diskette exists already") != std::string::npos;
    EXPECT_TRUE(told) << bad << "\n" << screen;
    EXPECT_FALSE(fs::exists(fs::symlink_status(t.folder / "D"))) << bad;
  }
  EXPECT_FALSE(fs::exists(t.folder / "up"));
  EXPECT_FALSE(fs::exists(t.folder / "disks" / "a"));
}

TEST_F(DisketteChanger, AFailureIsShownInTheWindowAndLosesNothing) {
  // A file standing where drive C's folder would be.
  std::ofstream(t.folder / "C") << "not a drive\n";
  t.type("c").enter();
  std::string screen = window();
  EXPECT_NE(screen.find("C: not changed, it is not a folder"), std::string::npos) << screen;
  t.type("c").enter().esc();
  EXPECT_TRUE(changer(t));
  std::ifstream file(t.folder / "C");
  std::string text;
  std::getline(file, text);
  EXPECT_EQ(text, "not a drive");
  expectScreenRestored();
}

TEST_F(DisketteChanger, F6AtAModulesKeyWaitIsNeverSeenByIt) {
  // Machine::waitKey opens the window on F6 and goes on waiting.
  t.f(6).type("c").enter().type("x");
  EXPECT_EQ(t.machine->waitKey(), kw::printable('x'));
  EXPECT_EQ(link('C'), "disks/budget-2026");
}

}  // namespace

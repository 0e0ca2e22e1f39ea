#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/diskette_window.h"
#include "platform/diskette_changer.h"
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
    common::showDisketteWindow(*t.machine);
    return true;
  } catch (const KeysExhausted&) {
    return false;
  }
}

class DisketteWindow : public ::testing::Test {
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

TEST_F(DisketteWindow, ListsTheDrivesAndEscChangesNothing) {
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

TEST_F(DisketteWindow, PutsADisketteIntoAnEmptyDrive) {
  // C, then the first diskette of the list.
  t.type("c").enter();
  EXPECT_TRUE(changer(t));
  EXPECT_EQ(link('C'), "disks/budget-2026");
  EXPECT_TRUE(t.machine->drives().hasDiskette('C'));
  std::string bytes;
  EXPECT_EQ(t.machine->drives().readFile('C', "bucat.dat", bytes), platform::kOk);
  expectScreenRestored();
}

TEST_F(DisketteWindow, OffersOnlyDiskettesNoOtherDriveHolds) {
  insert('D', "transactions-2");
  insert('C', "budget-2026");
  t.type("c");
  std::string screen = window();
  EXPECT_NE(screen.find("budget-2026"), std::string::npos);  // its own stays on offer
  EXPECT_EQ(screen.find("transactions-2"), std::string::npos) << screen;
  EXPECT_NE(screen.find("(no diskette)"), std::string::npos);
  EXPECT_NE(screen.find("(new blank diskette)"), std::string::npos);
}

TEST_F(DisketteWindow, APlainDriveFolderIsKeptAsADiskette) {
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

TEST_F(DisketteWindow, NoDisketteEmptiesTheDrive) {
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

TEST_F(DisketteWindow, MakesANewBlankDiskette) {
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

TEST_F(DisketteWindow, TheNameIsEditedWithTheFieldEditorsKeys) {
  t.type("d").down(3).enter().type("2072x").left().press(kw::kDel).left(4).press(kw::kIns).type("y")
      .enter();
  EXPECT_TRUE(changer(t));
  EXPECT_EQ(link('D'), "disks/y2072");
}

TEST_F(DisketteWindow, RefusesNamesThatAreNoPlainFolderName) {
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

TEST_F(DisketteWindow, AFailureIsShownInTheWindowAndLosesNothing) {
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

TEST_F(DisketteWindow, F6AtAModulesKeyWaitIsNeverSeenByIt) {
  // Machine::waitKey opens the window on F6 and goes on waiting: a
  // module's session gives it the window.
  common::Session s = t.session();
  t.f(6).type("c").enter().type("x");
  EXPECT_EQ(t.machine->waitKey(), kw::printable('x'));
  EXPECT_EQ(link('C'), "disks/budget-2026");
}

// The model alone, without a screen.
class DisketteModel : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(t.folder / "disks" / "budget-2026");
    std::ofstream(t.drive('B') / "MEMO.DAT") << "a memo\r\n";
  }
  std::vector<platform::DisketteChanger::Drive> drives() { return changer.drives(); }
  using Kind = platform::DisketteChanger::Drive::Kind;

  TestMachine t;
  platform::DisketteChanger changer{t.machine->drives()};
};

TEST_F(DisketteModel, TellsWhatEachDriveHolds) {
  fs::create_directory_symlink("disks/budget-2026", t.folder / "C");
  std::ofstream(t.folder / "D") << "a file\n";
  std::vector<platform::DisketteChanger::Drive> d = drives();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].kind, Kind::PlainFolder);
  EXPECT_EQ(d[1].kind, Kind::PlainFolder);
  EXPECT_EQ(d[2].kind, Kind::Diskette);
  EXPECT_EQ(d[2].diskette, "budget-2026");
  EXPECT_EQ(d[3].kind, Kind::NotAFolder);
  // Held by C, so not free for the others.
  EXPECT_TRUE(changer.freeDiskettes(1).empty());
  EXPECT_EQ(changer.freeDiskettes(2), std::vector<std::string>{"budget-2026"});
}

TEST_F(DisketteModel, PuttingInAndTakingOutLosesNothing) {
  // B's plain folder becomes a diskette of its own before another goes in.
  EXPECT_EQ(changer.putIn(drives()[1], "budget-2026"), std::nullopt);
  EXPECT_EQ(fs::read_symlink(t.drive('B')), "disks/budget-2026");
  EXPECT_TRUE(fs::exists(t.folder / "disks" / "drive-B" / "MEMO.DAT"));
  // Taken out: the drive is empty, the diskette stays.
  EXPECT_EQ(changer.putIn(drives()[1], std::nullopt), std::nullopt);
  EXPECT_EQ(drives()[1].kind, Kind::Empty);
  EXPECT_TRUE(fs::is_directory(t.folder / "disks" / "budget-2026"));
  // A file at a drive's name is never touched.
  std::ofstream(t.folder / "C") << "a file\n";
  EXPECT_EQ(changer.putIn(drives()[2], "budget-2026"), "it is not a folder");
  EXPECT_TRUE(fs::is_regular_file(t.folder / "C"));
}

TEST_F(DisketteModel, MakesOnlyPlainNewFolders) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Not a plain folder name"},
      {"../up", "Not a plain folder name"},
      {"a/b", "Not a plain folder name"},
      {".hidden", "Not a plain folder name"},
      {"x\x7Fy", "Not a plain folder name"},
      {"budget-2026", "That diskette exists already"},
  };
  for (const auto& [name, why] : cases) EXPECT_EQ(changer.makeBlank(name), why) << name;
  EXPECT_EQ(changer.makeBlank("caf\xC3\xA9 2027"), std::nullopt);
  EXPECT_TRUE(fs::is_empty(t.folder / "disks" / "caf\xC3\xA9 2027"));
  EXPECT_FALSE(fs::exists(t.folder / "up"));
}

}  // namespace

// The worth module driven with keys: the disk prompt, items added,
// revalued, renamed and deleted, and the bytes of ASSTLIAB.DAT read back.
#include <gtest/gtest.h>

#include "formats/asset_liability_disk.h"
#include "tests/worth_fixture.h"

namespace {

using namespace worth_test;
using testing_support::Outcome;

TEST(WorthItems, AsksForTheAssetDiskAndEscReturnsToTheMainMenuOnFunctions) {
  TestMachine t;
  fromMainMenu(t).esc();
  Outcome out = t.run("worth");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "mainmenu");
  EXPECT_EQ(out.state.lastMenu, 2);

  TestMachine ask;
  fromMainMenu(ask);
  ASSERT_EQ(ask.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(ask.text(2, 3, 77)), "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");

  TestMachine there;
  writeFreshDisk(there);
  fromMainMenu(there);
  ASSERT_EQ(there.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(there.text(1, 60, 20), " Assets/Liabilities ");
  EXPECT_EQ(trimmed(there.text(2, 5, 70)), "ITEMS     LOANS/LINKS     NET WORTH     EXIT");
  EXPECT_EQ(there.attr(2, 5), 0x70);  // the bar opens on ITEMS

  // EXIT, Return to Main Menu: the main menu opens on FUNCTIONS.
  TestMachine leave;
  writeFreshDisk(leave);
  choose(fromMainMenu(leave), 4, 1);
  out = leave.run("worth");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "mainmenu");
  EXPECT_EQ(out.state.lastMenu, 2);
}

// The memo pad of this module belongs to the asset/liability disk.
TEST(WorthItems, MemoPadAsksForTheAssetDisk) {
  TestMachine t;
  writeFreshDisk(t);
  fromMainMenu(t).f(8);
  ASSERT_EQ(t.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 1, 80)), "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
}

TEST(WorthItems, ADiskJustMadeListsItsItemsAtZeroGroupedWithTheirTotals) {
  TestMachine t;
  writeFreshDisk(t);
  choose(fromMainMenu(t), 1, 1);
  ASSERT_EQ(t.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.row(3), " CODE TITLE                             VALUE AS OF         EARLIER       CHANGE");
  EXPECT_EQ(trimmed(t.row(5)), "ASSETS");
  EXPECT_EQ(t.row(6), " 1010 Cash on Hand                       0.00 06/15/26         0.00         0.00");
  EXPECT_EQ(trimmed(t.row(8)), "TOTAL ASSETS                       0.00");
  EXPECT_EQ(trimmed(t.row(10)), "LIABILITIES");
  EXPECT_EQ(t.text(11, 1, 30), " 2060 Home Mortgage           ");
  EXPECT_EQ(trimmed(t.row(14)), "NET WORTH                          0.00");
}

TEST(WorthItems, AddedWithThePickListRevaluedRenamedAndDeletedOnTheDisk) {
  TestMachine t;
  writeFreshDisk(t);
  // Add: F1, the third entry of the template (1030 Savings Accounts).
  choose(fromMainMenu(t), 1, 2).f(1).down(2).enter();
  t.enter().enter().type("12345.67").enter().enter();
  t.enter();  // ITEM ADDED
  // Revalue it (the third item of the list) as of 06-30-26.
  choose(t, 1, 3).down(2).enter().press(platform::keys::kHome).type("1234567.89").enter();
  t.press(platform::keys::kHome).type("063026").enter();
  t.enter();
  // Rename the residence, delete the cash.
  choose(t, 1, 4).down(1).enter().press(platform::keys::kHome).type("Our House").enter();
  t.enter();
  choose(t, 1, 5).enter().type("Y");
  ASSERT_EQ(t.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "ITEM DELETED: 1010 Cash on Hand");

  const std::string cnt = t.readFile('B', "ARECORD.CNT");
  EXPECT_EQ(cnt, std::string("\x03\0\0\0\0\0", 6));
  const std::string items = t.readFile('B', "ASSTLIAB.DAT");
  // Three items; the fourth record, blank, stays until the next save so
  // that the old count never reads past the file.
  ASSERT_EQ(items.size(), 360u);
  EXPECT_EQ(items.substr(270), std::string(90, ' '));
  EXPECT_EQ(items.substr(0, 90), padded("0001Our House", 54) + "     000061526" + "1130" + "061526" +
                                     "     000" + "    ");
  EXPECT_EQ(items.substr(180, 90), padded("0003Savings Accounts", 54) + "23456789063026" + "1030" + "061526" +
                                       " 1234567" + " 1  ");
  EXPECT_EQ(items.substr(90, 4), "0002");
  // The month's totals are in the history.
  EXPECT_EQ(t.readFile('B', "ALSSEARC.DAT").substr(0, 36), "20260615     123456789           000");
}

TEST(WorthItems, AValueTypedOverTheOldOneReplacesIt) {
  // The cash revalued to 2,500.00, then 300 typed over that value: 300.00,
  // not 3000.00 from the old digits left behind.
  TestMachine t;
  writeFreshDisk(t);
  choose(fromMainMenu(t), 1, 3).enter().press(platform::keys::kHome).type("2500").enter().enter();
  t.enter();
  choose(t, 1, 3).enter().type("300").enter().enter();
  ASSERT_EQ(t.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "ITEM REVALUED: 1010 Cash on Hand");
  formats::AssetLiabilityDisk disk;
  ASSERT_FALSE(formats::loadAssetLiabilityDisk(t.machine->drives(), 'B', 2026, disk));
  EXPECT_EQ(disk.items[0].value.cents, 30'000);
  EXPECT_EQ(disk.items[0].earlier.cents, 250'000);
}

TEST(WorthItems, AValueThatDoesNotFitIsRefusedAtTheField) {
  TestMachine t;
  writeFreshDisk(t);
  const std::string before = t.readFile('B', "ASSTLIAB.DAT");
  choose(fromMainMenu(t), 1, 2).type("1190").enter().type("Gold").enter().type("100000000").enter();
  ASSERT_EQ(t.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "THE VALUE DOES NOT FIT: FROM -9,999,999.99 TO 99,999,999.99");
  EXPECT_EQ(t.readFile('B', "ASSTLIAB.DAT"), before);

  // A template without coded entries says so at F1.
  TestMachine empty;
  writeFreshDisk(empty);
  std::string blankRow;
  for (int i = 0; i < 10; ++i) blankRow += "\"\"\r\n";
  empty.writeFile('B', "alcat.dat", " 1 \r\n" + blankRow);
  choose(fromMainMenu(empty), 1, 2).f(1);
  ASSERT_EQ(empty.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(empty.text(2, 3, 77)), "THE TEMPLATE alcat.dat HOLDS NO CODED ENTRIES");

  TestMachine total;
  writeFreshDisk(total);
  choose(fromMainMenu(total), 1, 2).type("1000").enter();
  ASSERT_EQ(total.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(total.text(2, 3, 77)), "A CODE ENDING IN 000 NAMES A TOTAL OF THE BALANCE SHEET");
}

TEST(WorthItems, ADamagedDiskIsNamedAndNothingIsWritten) {
  struct Case {
    const char* file;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"ARECORD.CNT", std::string("\x09\0\0\0\0\0", 6), "ARECORD.CNT COUNTS 9 RECORDS, ASSTLIAB.DAT HOLDS 3"},
      {"ARECORD.CNT", "", "ARECORD.CNT IS DAMAGED"},
      {"ASSTLIAB.DAT", std::string(90, 'x') + std::string(180, ' '), "ASSTLIAB.DAT IS DAMAGED AT RECORD 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TestMachine t;
    writeFreshDisk(t);
    t.writeFile('B', c.file, c.bytes);
    const std::string before = t.readFile('B', "ASSTLIAB.DAT") + t.readFile('B', "ARECORD.CNT");
    fromMainMenu(t);
    ASSERT_EQ(t.run("worth").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(t.text(2, 3, 77)), c.message);
    fromMainMenu(t).enter().esc();
    EXPECT_EQ(t.run("worth").kind, Outcome::Kind::StartedModule);
    EXPECT_EQ(t.readFile('B', "ASSTLIAB.DAT") + t.readFile('B', "ARECORD.CNT"), before);
  }
}

}  // namespace

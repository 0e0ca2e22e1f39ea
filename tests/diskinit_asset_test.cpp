// Initializing an asset/liability data disk from the template on A:.
#include <gtest/gtest.h>

#include "tests/diskinit_fixture.h"

namespace {

using namespace diskinit_test;
using testing_support::Outcome;

// Builds the 90-byte record the tests expect: number 4, title 50, amount 8, date 6, code 4, date
// 6, amount 8 and 4 blanks. The title is cut or padded to its width here, but the number and the
// code go in as they are, so callers must pass exactly four characters for each.
std::string assetRecord(const std::string& number, const std::string& title, const std::string& code) {
  std::string title50 = title;
  title50.resize(50, ' ');
  return number + title50 + "     000" + "061526" + code + "061526" + "     000" + "    ";
}

// Gives the entries the form they have in alcat.dat after its count line: one quoted string to a
// line, ended by CR LF.
std::string quoted(const std::vector<std::string>& entries) {
  std::string out;
  for (const std::string& e : entries) out += "\"" + e + "\"\r\n";
  return out;
}

TEST(DiskinitAsset, WritesARecordForEachCodedEntryAndTheEmptyFiles) {
  TestMachine t;
  std::vector<std::string> entries;
  // An entry is a four-digit code, a blank and the title; the code and the title go to separate
  // fields of the record.
  for (int i = 1; i <= 20; ++i) entries.push_back(std::to_string(1000 + i) + " Holding number " + std::to_string(i));
  entries[19] = "2020 " + std::string(60, 'L');  // a title beyond 50 characters is cut
  // The count on the first line is in rows of ten entries, so 2 announces the 20 entries that
  // follow.
  t.writeFile('A', "alcat.dat", " 2 \r\n" + quoted(entries));
  DiskHand hand(t);
  t.type("y").enter();
  Outcome out = runItem(t, 3);
  ASSERT_EQ(out.module, "mainmenu");
  EXPECT_EQ(hand.prompts(), (std::vector<std::string>{"DO YOU WANT TO INITIALIZE AN ASSET/LIABILITY DATA DISK?(Y/N)",
                                                      kBlankDiskPrompt}));
  EXPECT_EQ(driveFiles(t, 'B'),
            (std::vector<std::string>{"ALGENRL.INF", "ALSSEARC.DAT", "ARECORD.CNT", "ASSTLIAB.DAT", "MEMO.DAT"}));
  // Hex 14 is 20, the number of records, in the first of six bytes. The length is given because
  // the string would otherwise end at its first zero byte.
  EXPECT_EQ(t.readFile('B', "ARECORD.CNT"), std::string("\x14\0\0\0\0\0", 6));
  EXPECT_EQ(t.readFile('B', "ALGENRL.INF"), std::string(160 * 40, ' '));
  EXPECT_EQ(t.readFile('B', "ALSSEARC.DAT"), std::string(6000, ' '));
  EXPECT_EQ(t.readFile('B', "memo.dat"), freshMemo());
  const std::string records = t.readFile('B', "ASSTLIAB.DAT");
  ASSERT_EQ(records.size(), 20u * 90);
  EXPECT_EQ(records.substr(0, 90), assetRecord("0001", "Holding number 1", "1001"));
  // The record number counts positions from 1 and does not depend on the code: the twentieth entry
  // is 0020 with code 2020, and 50 of its 60 letters remain.
  EXPECT_EQ(records.substr(19 * 90, 90), assetRecord("0020", std::string(50, 'L'), "2020"));
}

TEST(DiskinitAsset, RecordsFollowTheFirstEntriesEvenWhereEmptyOnesLieAmongThem) {
  TestMachine t;
  // Row 1: three coded entries and seven empty ones ("" and "0"); row 2:
  // ten coded ones. K is 13, so the records follow entries 1 to 13.
  std::vector<std::string> entries = {"1010 Cash", "1020 Checking", "1030 Savings", "", "0", "", "", "", "", ""};
  for (int i = 1; i <= 10; ++i) entries.push_back(std::to_string(2000 + i) + " Debt " + std::to_string(i));
  t.writeFile('A', "alcat.dat", " 2 \r\n" + quoted(entries));
  t.type("y").enter();
  ASSERT_EQ(runItem(t, 3).module, "mainmenu");
  EXPECT_EQ(t.readFile('B', "ARECORD.CNT"), std::string("\x0D\0\0\0\0\0", 6));
  const std::string records = t.readFile('B', "ASSTLIAB.DAT");
  ASSERT_EQ(records.size(), 13u * 90);
  EXPECT_EQ(records.substr(2 * 90, 90), assetRecord("0003", "Savings", "1030"));
  EXPECT_EQ(records.substr(3 * 90, 90), assetRecord("0004", "", "    "));
  // The entry "0" has no title, and its one character lands in the code field padded to four. An
  // empty entry, as in record 4, leaves both fields blank.
  EXPECT_EQ(records.substr(4 * 90, 90), assetRecord("0005", "", "0   "));
  // Ten entries of row 1 and three of row 2 make up the 13 records, so the last is Debt 3, and
  // Debt 4 to Debt 10 get none.
  EXPECT_EQ(records.substr(12 * 90, 90), assetRecord("0013", "Debt 3", "2003"));
}

// No alcat.dat is written here, so the run reads the one the test machine already has on A.
TEST(DiskinitAsset, TheProgramDiskTemplateGivesARecordForEachOfItsEntries) {
  TestMachine t;
  t.type("y").enter();
  ASSERT_EQ(runItem(t, 3).module, "mainmenu");
  const std::string records = t.readFile('B', "ASSTLIAB.DAT");
  EXPECT_EQ(records.size(), 34u * 90);
  EXPECT_EQ(records.substr(0, 90), assetRecord("0001", "Cash on Hand", "1010"));
  EXPECT_EQ(records.substr(33 * 90, 90), assetRecord("0034", "Other Liabilities", "2120"));
}

TEST(DiskinitAsset, ADamagedTemplateAsksForProgramDisk1Again) {
  // In turn: two rows announced but one entry present, 51 rows announced with no entries, a count
  // that is not a number, and an empty file.
  for (const std::string bytes : {" 2 \r\n\"1010 Cash\"\r\n", " 51 \r\n", "many\r\n", ""}) {
    TestMachine t;
    t.writeFile('A', "alcat.dat", bytes);
    DiskHand hand(t);
    // The second key is Esc, not Enter, because the request for the program disk comes again
    // before anything is written to B.
    t.type("y").esc();
    EXPECT_EQ(runItem(t, 3).module, "mainmenu") << bytes;
    EXPECT_EQ(hand.prompts().back(), "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY") << bytes;
    EXPECT_TRUE(driveFiles(t, 'B').empty()) << bytes;
  }
}

}  // namespace

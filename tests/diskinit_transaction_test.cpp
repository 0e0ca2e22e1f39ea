// Initializing a first or a second transaction data disk, with an old disk
// as fixture, driven with keys as a user does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "formats/transaction_records.h"
#include "tests/diskinit_fixture.h"

namespace {

using namespace diskinit_test;
using testing_support::Outcome;
namespace fs = std::filesystem;

// Runs item 1 of diskinit from the first question to the main menu and compares the resulting
// disks byte for byte. The helpers build fixed-width records: account() and transaction() make the
// old disk's contents, which OldDisk writes to drive B, while transferred(), withBalance() and
// marked() make the records expected afterwards. A test queues its keys before the run and swaps
// diskettes through DiskHand::before, whose index counts key waits from 0: the two questions are
// waits 0 and 1, the blank-disk prompt is wait 2 and the first prompt for the old disk is wait 3.
const std::string kFirstQuestion = "DO YOU WANT TO INITIALIZE A TRANSACTION DATA DISK?(Y/N)";
const std::string kSecondQuestion = "IS THIS YOUR FIRST TRANSACTION DATA DISK?(Y/N)";
const std::string kOldDiskPrompt = "INSERT YOUR OLD TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY";
// Six groups of 11 characters: an amount 7 wide, here "    000", then four digits, here "0000".
const std::string kGroups = repeated("    0000000", 6);

// Reads a file by its host path, for a diskette that has left the drive and so has no drive
// letter. The name must match the one on disk exactly. A file that cannot be opened gives an empty
// string.
std::string hostFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Brings the text to exactly `width` characters, so a longer text is cut. That keeps the fields
// behind it at their offsets.
std::string padded(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}
// Unlike padded(), this leaves a longer text whole, which would shift the rest of a record, so
// amounts must fit their 7 characters. The comparison also keeps the unsigned subtraction from
// wrapping round.
std::string rightAligned(const std::string& s, std::size_t width) {
  return std::string(width > s.size() ? width - s.size() : 0, ' ') + s;
}

// One 146-byte account record. The ten-character balance sits at offset 136 for slots 1 to 5 and
// at offset 91 for later ones, so `slot` (from 1) must agree with the account's place in
// OldDisk::accounts, where slot 7 is index 6.
std::string account(const std::string& id, int slot, const std::string& balance10) {
  std::string r(146, ' ');
  r.replace(0, 2, id);
  r.replace(2, 20, padded("ACCT-" + id, 20));
  r.replace(22, 16, padded("Account " + id, 16));
  r.replace(40, 40, std::string(40, 'x'));  // the ledger's own bytes
  r.replace(slot <= 5 ? 136 : 91, 10, balance10);
  return r;
}

// One 128-byte record: cleared flag at 0, account id at 1, reference at 3, date at 8, description
// at 14, amount at 44, balance at 51, six groups from 60 and two closing characters. The first
// group repeats the amount. The default balance of 777777 fits none of the sums, so a test sees
// whether the carried record got a newly worked out one.
std::string transaction(char cleared, const std::string& id, const std::string& ref, const std::string& description,
                        long cents, const std::string& balance9 = "   777777") {
  std::string r = std::string(1, cleared) + id + padded(ref, 5) + "060126" + padded(description, 30) +
                  rightAligned(std::to_string(cents), 7) + balance9 +
                  rightAligned(std::to_string(cents), 7) + "0301" + repeated("    0000000", 5) + " " + " ";
  return r;
}

// The 154 lines differ from one another, so a lost or displaced title shows. Title 5 has a comma
// inside its quotes, which must not end the title.
std::string titles() {
  std::string out;
  for (int i = 1; i <= 154; ++i) out += "\"Old title " + std::to_string(i) + (i == 5 ? ", with comma" : "") + "\"\r\n";
  return out;
}

// The contents of an old transaction disk, starting with 15 blank accounts and no records. Change
// the fields first, then call writeTo, which puts the files on the diskette now in drive B.
struct OldDisk {
  std::vector<std::string> accounts = std::vector<std::string>(15, std::string(146, ' '));
  std::vector<std::string> records;
  int count = -1;  // TRECORD.CNT's count; -1: the number of records

  void writeTo(TestMachine& t) const {
    std::string general;
    for (const std::string& a : accounts) general += a;
    t.writeFile('B', "GENERAL.INF", general);
    std::string autos(24 * 128, ' ');
    // Text in the third of the 24 records, so that a copied file can be told from the blank one a
    // first disk gets.
    autos.replace(2 * 128, 12, "AUTO PAYMENT");
    t.writeFile('B', "AUTOTR.DAT", autos);
    std::string transact;
    for (const std::string& r : records) transact += r;
    t.writeFile('B', "TRANSACT.DAT", transact);
    int n = count < 0 ? int(records.size()) : count;
    // The count is stored low byte first: 6 records give bytes 6 and 0. The braces build the
    // string from six single characters, so the zero bytes stay in it.
    t.writeFile('B', "TRECORD.CNT", std::string{char(n & 0xFF), char(n >> 8), 1, 0, 0, 0});
    t.writeFile('B', "LSTSEARC.DAT", std::string(6000, ' '));
    t.writeFile('B', "trcat.dat", titles());
    t.writeFile('B', "alcat.dat", " 1 \r\n" + repeated("\"1010 Old Cash\"\r\n", 3) + repeated("\"\"\r\n", 7));
  }
};

// Accounts in slots 1, 2 and 7; uncleared records of each, a cleared one,
// a cash one and one of an unknown account.
OldDisk sampleOldDisk() {
  OldDisk d;
  d.accounts[0] = account("01", 1, "0001000.00");
  d.accounts[1] = account("02", 2, "0000250.00");
  d.accounts[6] = account("07", 7, "0000300.50");
  // A second disk takes over records[1] and records[2]. The others stay behind: the first is
  // cleared, the fourth belongs to slot 7, the fifth is cash and the last names an account that is
  // not in the list.
  d.records = {
      transaction('R', "01", "d0001", "Cleared deposit", 20000),
      transaction(' ', "01", "d0002", "Paycheck", 5000),
      transaction(' ', "02", "c0101", "Groceries", 1250),
      transaction(' ', "07", "c0102", "Account seven", 999),
      transaction(' ', "  ", "c0103", "Cash", 300),
      transaction(' ', "09", "c0104", "No such account", 400),
  };
  return d;
}

// The balance takes the 9 characters from offset 51, so the new value must be 9 long or the record
// changes its length.
std::string withBalance(std::string record, const std::string& balance9) {
  record.replace(51, 9, balance9);
  return record;
}

// The opening record a second disk gets for an account, or for cash when the id is two blanks. Its
// amount is zero and the sum stands in the balance field; the parts add up to 128 characters, with
// "T" as the last.
std::string transferred(const std::string& id, const std::string& balance9) {
  return "R" + id + "b    " + "061526" + padded("Transferred Balance", 30) + "    000" + balance9 + kGroups + " T";
}

// The old disk's copy of a carried record: the 30-character description is replaced and the last
// byte becomes "A". Flag, amount and balance stay, so the old disk's figures do not change.
std::string marked(std::string record) {
  record.replace(14, 30, "* Transferred to a 2nd disk  *");
  record[127] = 'A';
  return record;
}

std::string joined(const std::vector<std::string>& records) {
  std::string out;
  for (const std::string& r : records) out += r;
  return out;
}

TEST(DiskinitTransaction, AFirstDiskHasEmptyFilesAndTheTemplates) {
  TestMachine t;
  DiskHand hand(t);
  t.type("y").type("Y").enter();
  Outcome out = runItem(t, 1);
  ASSERT_EQ(out.module, "mainmenu");
  EXPECT_EQ(hand.prompts(), (std::vector<std::string>{kFirstQuestion, kSecondQuestion, kBlankDiskPrompt}));
  EXPECT_EQ(driveFiles(t, 'B'), (std::vector<std::string>{"ALCAT.DAT", "AUTOTR.DAT", "GENERAL.INF", "LSTSEARC.DAT",
                                                          "MEMO.DAT", "TRANSACT.DAT", "TRCAT.DAT", "TRECORD.CNT"}));
  EXPECT_EQ(t.readFile('B', "GENERAL.INF"), std::string(15 * 146, ' '));
  EXPECT_EQ(t.readFile('B', "AUTOTR.DAT"), std::string(24 * 128, ' '));
  EXPECT_EQ(t.readFile('B', "TRANSACT.DAT"), "");
  // The length is given because the literal holds zero bytes and would otherwise end at the first
  // one. The count is 0.
  EXPECT_EQ(t.readFile('B', "TRECORD.CNT"), std::string("\0\0\1\0\0\0", 6));
  EXPECT_EQ(t.readFile('B', "LSTSEARC.DAT"), std::string(6000, ' '));
  // The transaction titles start as the program disk's budget titles, under another file name.
  EXPECT_EQ(t.readFile('B', "trcat.dat"), t.readFile('A', "bucat.dat"));
  EXPECT_EQ(t.readFile('B', "alcat.dat"), t.readFile('A', "alcat.dat"));
  EXPECT_EQ(t.readFile('B', "memo.dat"), freshMemo());
}

TEST(DiskinitTransaction, TheFirstDiskQuestionTakesOnlyYesNoOrEscape) {
  TestMachine t;
  DiskHand hand(t);
  // "y" answers the first question; "x" and "5" each bring the second one up again, and Esc leaves
  // from its third showing. That makes four waits.
  t.type("yx5").esc();
  Outcome out = runItem(t, 1);
  EXPECT_EQ(out.module, "mainmenu");
  EXPECT_EQ(hand.prompts(), (std::vector<std::string>{kFirstQuestion, kSecondQuestion, kSecondQuestion, kSecondQuestion}));
  EXPECT_TRUE(driveFiles(t, 'B').empty());
}

TEST(DiskinitTransaction, ASecondDiskCarriesBalancesAndUnclearedRecordsThenMarksTheOldDisk) {
  TestMachine t;
  const OldDisk old = sampleOldDisk();
  old.writeTo(t);
  const std::string oldGeneral = t.readFile('B', "GENERAL.INF");
  const std::string oldAutos = t.readFile('B', "AUTOTR.DAT");
  DiskHand hand(t);
  // The old disk leaves the drive while the blank-disk prompt is up, so everything carried over
  // must have been read before that wait. At wait 3 it comes back, and the finished disk is kept
  // as "new".
  hand.before[2] = [&] { swapDisk(t, "blank", "old"); };
  hand.before[3] = [&] { swapDisk(t, "old", "new"); };
  t.type("yn").enter().enter();
  Outcome out = runItem(t, 1);
  ASSERT_EQ(out.module, "mainmenu");
  EXPECT_EQ(hand.prompts(), (std::vector<std::string>{kFirstQuestion, kSecondQuestion, kBlankDiskPrompt, kOldDiskPrompt}));
  // The marking prompt offers no way out.
  EXPECT_EQ(hand.waits[3].keyLine, std::string(80, ' '));

  const fs::path fresh = t.folder / "new";
  // Slot order 1, 2, 7; account 1's deposit of 5000 cents taken back from
  // its 100000, account 2's check of 1250 added back to its 25000.
  const std::vector<std::string> expected = {
      transferred("01", "    95000"),
      transferred("02", "    26250"),
      transferred("07", "000030050"),
      transferred("  ", "      000"),  // cash: its 3.00 spent leaves it below zero
      withBalance(old.records[1], "   100000"),
      withBalance(old.records[2], "    25000"),
  };
  EXPECT_EQ(hostFile(fresh / "TRANSACT.DAT"), joined(expected));
  // Four balance records and two carried ones make 6.
  EXPECT_EQ(hostFile(fresh / "TRECORD.CNT"), std::string("\6\0\1\0\0\0", 6));
  EXPECT_EQ(hostFile(fresh / "GENERAL.INF"), oldGeneral);
  EXPECT_EQ(hostFile(fresh / "AUTOTR.DAT"), oldAutos);
  EXPECT_EQ(hostFile(fresh / "TRCAT.DAT"), titles());
  EXPECT_EQ(hostFile(fresh / "ALCAT.DAT"), " 1 \r\n" + repeated("\"1010 Old Cash\"\r\n", 3) + repeated("\"\"\r\n", 7));
  EXPECT_EQ(hostFile(fresh / "LSTSEARC.DAT"), std::string(6000, ' '));
  EXPECT_EQ(hostFile(fresh / "MEMO.DAT"), freshMemo());

  // On the old disk only the two carried records are marked.
  std::vector<std::string> after = old.records;
  after[1] = marked(after[1]);
  after[2] = marked(after[2]);
  EXPECT_EQ(t.readFile('B', "TRANSACT.DAT"), joined(after));
  EXPECT_EQ(t.readFile('B', "GENERAL.INF"), oldGeneral);
}

// Cash keeps its balance on the second disk, after the accounts', worked
// out in the register's order (a balance record, then by date); the
// household's rules, CSV mappings and imported FITIDs come along.
TEST(DiskinitTransaction, ASecondDiskKeepsCashsBalanceAndTheHouseholdsImportFiles) {
  TestMachine t;
  OldDisk old;
  old.accounts[0] = account("01", 1, "0001000.00");
  std::string later = transaction(' ', "  ", "c0105", "Bus fare", 725);
  later.replace(8, 6, "061026");
  // The file order is the reverse of the register's. Taken as they stand, the balance record would
  // come last and leave 500; in register order it is 500 + 2000 - 725 = 1775.
  old.records = {
      later,
      transaction('R', "  ", "d    ", "Cash from the bank", 2000),
      transaction('R', "  ", "b    ", "Transferred Balance", 0, "      500"),
  };
  old.writeTo(t);
  const std::map<std::string, std::string> files = {{"RULES.TXT", "0401  GROCERY\r\n"},
                                                    {"CSVMAPS.TXT", "A2 date=1,description=2,amount=3\r\n"},
                                                    {"FITIDS.TXT", "01 F1\r\n01 F2\r\n"}};
  for (const auto& [name, bytes] : files) t.writeFile('B', name, bytes);
  DiskHand hand(t);
  hand.before[2] = [&] { swapDisk(t, "blank", "old"); };
  t.type("yn").enter().enter();
  ASSERT_EQ(runItem(t, 1).module, "mainmenu");
  // 5.00, then 20.00 in on June 1st and 7.25 out on June 10th.
  EXPECT_EQ(t.readFile('B', "TRANSACT.DAT"), joined({transferred("01", "   100000"), transferred("  ", "     1775")}));
  for (const auto& [name, bytes] : files) EXPECT_EQ(t.readFile('B', name), bytes) << name;

  // An old disk without them, and without cash: neither.
  TestMachine plain;
  // With no cash record on the old disk, the new one gets no balance record for cash, so account
  // 01's stands alone.
  OldDisk none;
  none.accounts[0] = old.accounts[0];
  none.writeTo(plain);
  DiskHand plainHand(plain);
  plainHand.before[2] = [&] { swapDisk(plain, "blank", "old"); };
  plain.type("yn").enter().enter();
  ASSERT_EQ(runItem(plain, 1).module, "mainmenu");
  EXPECT_FALSE(fs::exists(plain.drive('B') / "RULES.TXT"));
  EXPECT_EQ(plain.readFile('B', "TRANSACT.DAT"), transferred("01", "   100000"));
}

TEST(DiskinitTransaction, GivingUpBeforeTheNewDiskIsWrittenLeavesTheOldDiskUntouched) {
  // Esc at the blank-disk prompt, or N to the overwrite question on a disk
  // that holds transaction files.
  for (bool overwriteQuestion : {false, true}) {
    TestMachine t;
    sampleOldDisk().writeTo(t);
    const std::string oldRecords = t.readFile('B', "TRANSACT.DAT");
    DiskHand hand(t);
    hand.before[2] = [&] {
      // The swap must come first, so that the count file lands on the new diskette and not on the
      // old one.
      swapDisk(t, "blank", "old");
      if (overwriteQuestion) t.writeFile('B', "TRECORD.CNT", std::string(6, '\0'));
    };
    t.type("yn");
    if (overwriteQuestion)
      t.enter().type("n");
    else
      t.esc();
    Outcome out = runItem(t, 1);
    EXPECT_EQ(out.module, "mainmenu");
    EXPECT_EQ(hostFile(t.folder / "old" / "TRANSACT.DAT"), oldRecords);
    // After N the disk still holds just its count file; after Esc it is still empty.
    EXPECT_EQ(driveFiles(t, 'B').size(), overwriteQuestion ? 1u : 0u);
  }
}

TEST(DiskinitTransaction, ANewDiskWrittenOverTheOldOneEndsWithoutAskingForIt) {
  // The old disk stays in the drive and Y answers the overwrite question:
  // its records are replaced, so there is no old disk left to mark.
  TestMachine t;
  const OldDisk old = sampleOldDisk();
  old.writeTo(t);
  DiskHand hand(t);
  // "y" and "n" answer the questions, Enter the blank-disk prompt and the last "y" the overwrite
  // question. No key is left for a marking prompt, so one would end the run as KeysRanOut.
  t.type("yn").enter().type("y");
  ASSERT_EQ(runItem(t, 1).module, "mainmenu");
  EXPECT_EQ(hand.prompts(),
            (std::vector<std::string>{kFirstQuestion, kSecondQuestion, kBlankDiskPrompt,
                                      "TRANSACTION FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)"}));
  // The same six records as on a separate new disk, although their source was written over: the
  // old records are read before the writing starts.
  EXPECT_EQ(t.readFile('B', "TRANSACT.DAT"),
            joined({transferred("01", "    95000"), transferred("02", "    26250"), transferred("07", "000030050"),
                    transferred("  ", "      000"), withBalance(old.records[1], "   100000"),
                    withBalance(old.records[2], "    25000")}));
  EXPECT_EQ(t.readFile('B', "TRECORD.CNT"), std::string("\6\0\1\0\0\0", 6));
}

TEST(DiskinitTransaction, MarkingWaitsForTheRightDiskAndGoesOnAfterAFailure) {
  TestMachine t;
  const OldDisk old = sampleOldDisk();
  old.writeTo(t);
  DiskHand hand(t);
  hand.before[2] = [&] { swapDisk(t, "blank", "old"); };
  // The new disk is still in the drive at the first marking prompt; then the
  // old disk comes, write-protected; then writable.
  std::string newRecords;
  hand.before[4] = [&] {
    newRecords = t.readFile('B', "TRANSACT.DAT");
    swapDisk(t, "old", "new");
    // Write permission is taken from the drive's folder, which is how the test machine's diskette
    // gets write-protected; the files in it keep their own.
    fs::permissions(t.drive('B'), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  };
  hand.before[5] = [&] { fs::permissions(t.drive('B'), fs::perms::owner_write, fs::perm_options::add); };
  // The last three Enters answer the three marking prompts: wrong disk, protected disk, writable
  // disk.
  t.type("yn").enter().enter().enter().enter();
  Outcome out = runItem(t, 1);
  ASSERT_EQ(out.module, "mainmenu");
  EXPECT_EQ(hand.prompts(), (std::vector<std::string>{kFirstQuestion, kSecondQuestion, kBlankDiskPrompt, kOldDiskPrompt,
                                                      kOldDiskPrompt, kOldDiskPrompt}));
  EXPECT_EQ(hostFile(t.folder / "new" / "TRANSACT.DAT"), newRecords);
  std::vector<std::string> after = old.records;
  after[1] = marked(after[1]);
  after[2] = marked(after[2]);
  EXPECT_EQ(t.readFile('B', "TRANSACT.DAT"), joined(after));
}

TEST(DiskinitTransaction, TheNewDiskIsNeverMarkedEvenWhereItsRecordMatchesTheOldOne) {
  // A lone account whose last record is an uncleared deposit: the new disk's
  // second record comes out byte for byte as the old disk's second record.
  TestMachine t;
  OldDisk old;
  old.accounts[0] = account("01", 1, "0001000.00");
  old.records = {transaction('R', "01", "d0001", "Opening", 100),
                 transaction(' ', "01", "d0002", "Paycheck", 5000, "   100000")};
  old.writeTo(t);
  DiskHand hand(t);
  hand.before[2] = [&] { swapDisk(t, "blank", "old"); };
  std::string written;
  // Wait 3 comes before the first marking attempt, so this is the new disk as first written. The
  // Enter that follows finds it still in the drive, and the old disk arrives at wait 4.
  hand.before[3] = [&] { written = t.readFile('B', "TRANSACT.DAT"); };
  hand.before[4] = [&] { swapDisk(t, "old", "new"); };
  t.type("yn").enter().enter().enter();
  ASSERT_EQ(runItem(t, 1).module, "mainmenu");
  // Checks the premise: 100000 less 5000 gives 95000, and the deposit brings it back to the 100000
  // already in the old record. Without this match the test would not show that a like record is
  // left alone.
  ASSERT_EQ(written.substr(128), old.records[1]);
  EXPECT_EQ(hostFile(t.folder / "new" / "TRANSACT.DAT"), written);
  EXPECT_EQ(t.readFile('B', "TRANSACT.DAT"), old.records[0] + marked(old.records[1]));
}

TEST(DiskinitTransaction, ASecondDiskStartsWithAtMost100Records) {
  TestMachine t;
  OldDisk old = sampleOldDisk();
  old.records.clear();
  // The references c1000 to c1119 fill their five characters exactly and make each record
  // different.
  for (int i = 0; i < 120; ++i) old.records.push_back(transaction(' ', "01", "c" + std::to_string(1000 + i), "Check", 100));
  old.writeTo(t);
  DiskHand hand(t);
  hand.before[2] = [&] { swapDisk(t, "blank", "old"); };
  hand.before[3] = [&] { swapDisk(t, "old", "new"); };
  t.type("yn").enter().enter();
  ASSERT_EQ(runItem(t, 1).module, "mainmenu");
  const std::string records = hostFile(t.folder / "new" / "TRANSACT.DAT");
  ASSERT_EQ(records.size(), 100u * 128);
  // The character "d" is 100, the low byte of the count. The accounts in slots 1, 2 and 7 take
  // three records and cash has none here, which leaves room for 97 checks.
  EXPECT_EQ(hostFile(t.folder / "new" / "TRECORD.CNT"), std::string("d\0\1\0\0\0", 6));
  // 97 checks of 100 cents added back to 100000; the last one carried
  // brings it down to 100000 again.
  EXPECT_EQ(records.substr(51, 9), "   109700");
  EXPECT_EQ(records.substr(99 * 128 + 51, 9), "   100000");
  const std::string oldAfter = t.readFile('B', "TRANSACT.DAT");
  // The first 97 old records went over and are marked; the last 23 must stay as they were, still
  // uncleared on the old disk.
  for (int i = 0; i < 120; ++i)
    EXPECT_EQ(oldAfter.substr(std::size_t(i) * 128, 128), i < 97 ? marked(old.records[std::size_t(i)]) : old.records[std::size_t(i)])
        << "record " << i + 1;
}

TEST(DiskinitTransaction, ADamagedOldDiskAsksAgainAndLosesNothing) {
  struct Case {
    const char* what;
    std::function<void(TestMachine&)> damage;
  };
  // The sample has 6 records and 15 accounts, so a count of 9 and a file of 10 accounts do not
  // agree with it. In the last case 708 of 768 bytes are left, which cuts the sixth record to 68.
  const std::vector<Case> cases = {
      {"count beyond the file", [](TestMachine& t) { t.writeFile('B', "TRECORD.CNT", std::string("\x09\0\1\0\0\0", 6)); }},
      {"short account file", [](TestMachine& t) { t.writeFile('B', "GENERAL.INF", std::string(10 * 146, ' ')); }},
      {"short count file", [](TestMachine& t) { t.writeFile('B', "TRECORD.CNT", "\x02"); }},
      {"no title file", [](TestMachine& t) { fs::remove(t.drive('B') / "trcat.dat"); }},
      {"short title file", [](TestMachine& t) { t.writeFile('B', "trcat.dat", "\"One\"\r\n"); }},
      {"bad asset count", [](TestMachine& t) { t.writeFile('B', "alcat.dat", " 99 \r\n"); }},
      {"half a record", [](TestMachine& t) {
         std::string r = t.readFile('B', "TRANSACT.DAT");
         t.writeFile('B', "TRANSACT.DAT", r.substr(0, r.size() - 60));
       }},
  };
  for (const Case& c : cases) {
    TestMachine t;
    sampleOldDisk().writeTo(t);
    c.damage(t);
    // Names and bytes are taken after the damage, since the run must leave the disk as it found
    // it, damage included.
    const std::vector<std::string> files = driveFiles(t, 'B');
    std::vector<std::string> before;
    for (const std::string& f : files) before.push_back(t.readFile('B', f));
    DiskHand hand(t);
    // The old disk is checked right after "n" to the second question, before a blank disk is asked
    // for. The run starts again at the first question, which the last "n" answers.
    t.type("yn").type("n");
    Outcome out = runItem(t, 1);
    EXPECT_EQ(out.module, "mainmenu") << c.what;
    EXPECT_EQ(hand.prompts(), (std::vector<std::string>{kFirstQuestion, kSecondQuestion, kFirstQuestion})) << c.what;
    ASSERT_EQ(driveFiles(t, 'B'), files) << c.what;
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(t.readFile('B', files[i]), before[i]) << c.what;
  }
}

TEST(DiskinitTransaction, ARecordWhoseAmountOrIdCannotBeReadStaysOnTheOldDisk) {
  TestMachine t;
  OldDisk old = sampleOldDisk();
  // Offset 44 is the amount and offset 1 the account id. Both records belong to slots whose
  // uncleared records would otherwise be carried.
  old.records[1].replace(44, 7, "   5O00");  // a letter O among the digits
  old.records[2].replace(1, 2, "0\x01");
  old.writeTo(t);
  DiskHand hand(t);
  hand.before[2] = [&] { swapDisk(t, "blank", "old"); };
  t.type("yn").enter().enter();
  ASSERT_EQ(runItem(t, 1).module, "mainmenu");
  // A record that stays behind is not taken out of the balance either: account 01 keeps 100000
  // where the readable deposit would have made it 95000, and account 02 keeps 25000.
  EXPECT_EQ(t.readFile('B', "TRANSACT.DAT"),
            joined({transferred("01", "   100000"), transferred("02", "    25000"), transferred("07", "000030050"),
                    transferred("  ", "      000")}));
  // Nothing was carried, so the old disk was not asked for again.
  EXPECT_EQ(hand.prompts().size(), 3u);
  EXPECT_EQ(hostFile(t.folder / "old" / "TRANSACT.DAT"), joined(old.records));
}

TEST(DiskinitTransaction, AFailureToOpenTheSearchFileStartsAgainAtTheFirstQuestion) {
  TestMachine t;
  // A folder under the search file's name makes opening that file for writing fail, while the
  // other files can still be written.
  fs::create_directory(t.drive('B') / "LSTSEARC.DAT");
  DiskHand hand(t);
  t.type("yy").enter().type("n");
  EXPECT_EQ(runItem(t, 1).module, "mainmenu");
  EXPECT_EQ(hand.prompts(), (std::vector<std::string>{kFirstQuestion, kSecondQuestion, kBlankDiskPrompt, kFirstQuestion}));
  // The count file is written before the search file and the titles after it, so the failure
  // leaves the first on the disk and the second missing.
  EXPECT_TRUE(t.exists('B', "TRECORD.CNT"));
  EXPECT_FALSE(t.exists('B', "TRCAT.DAT"));
}

}  // namespace

// The ledger module driven with keys: the disk probe, the accounts, the
// register on the screen, a split entered, a rule offered, and the import
// screen writing nothing before the user's Y.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "formats/transaction_book.h"
#include "formats/transaction_files.h"
#include "platform/key.h"
#include "tests/register_fixture.h"
#include "tests/support/test_machine.h"

namespace {

using formats::TransactionFields;
using testing_support::Outcome;
using testing_support::TestMachine;
namespace kw = platform::keys;

using register_fixture::choose;
using register_fixture::fields;
using register_fixture::fromMainMenu;
using register_fixture::record;
using register_fixture::trimmed;

// These disks have no AUTOTR.DAT: the ledger works without one.
void writeDisk(TestMachine& t, const std::vector<std::string>& records) {
  register_fixture::writeDisk(t, records, false);
}

TEST(Ledger, AsksForTheTransactionDiskAndEscReturnsToTheMainMenuOnFunctions) {
  TestMachine t;
  fromMainMenu(t).esc();
  Outcome out = t.run("ledger");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "mainmenu");
  EXPECT_EQ(out.state.lastMenu, 2);

  TestMachine ask;
  fromMainMenu(ask);
  ASSERT_EQ(ask.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(ask.text(2, 3, 77)), "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");

  TestMachine there;
  writeDisk(there, {});
  fromMainMenu(there);
  ASSERT_EQ(there.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(there.text(1, 61, 19), " Transaction Entry ");
  EXPECT_EQ(there.text(2, 5, 47), " ACCOUNTS     TRANSACTIONS     IMPORT     EXIT ");
  EXPECT_EQ(there.attr(2, 5), 0x70);  // the bar opens on ACCOUNTS
}

TEST(Ledger, DamagedDiskIsNamedThenAskedForAndLeftAsItWas) {
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"accounts cut short", "GENERAL.INF", std::string(146 * 3, ' '), "GENERAL.INF HOLDS FEWER THAN 15 ACCOUNT RECORDS"},
      {"count beyond the records", "TRECORD.CNT", formats::encodeCount(9, 1, 0),
       "TRECORD.CNT COUNTS 9 RECORDS BUT TRANSACT.DAT HOLDS 1"},
      {"count cut short", "TRECORD.CNT", "", "TRECORD.CNT IS SHORTER THAN ITS 6 BYTES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMachine t;
    writeDisk(t, {record(fields("CH", "101", "061026", "Rent", 50000, "0201"))});
    t.writeFile('B', c.file, c.bytes);
    choose(fromMainMenu(t), 2, 1);
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(t.text(2, 3, 77)), c.message);

    TestMachine again;
    writeDisk(again, {record(fields("CH", "101", "061026", "Rent", 50000, "0201"))});
    again.writeFile('B', c.file, c.bytes);
    const std::string before = again.readFile('B', "TRANSACT.DAT") + again.readFile('B', "GENERAL.INF");
    choose(fromMainMenu(again), 2, 1).enter();
    ASSERT_EQ(again.run("ledger").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(again.text(2, 3, 77)), "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
    EXPECT_EQ(again.readFile('B', "TRANSACT.DAT") + again.readFile('B', "GENERAL.INF"), before);
  }
}

// The memo pad of this module belongs to the transaction disk.
TEST(Ledger, MemoPadAsksForTheTransactionDisk) {
  TestMachine t;
  writeDisk(t, {});
  fromMainMenu(t).f(8);
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 1, 80)), "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
}

TEST(Ledger, AccountsOpenedChangedAndClosedByKeys) {
  TestMachine t;
  writeDisk(t, {record(fields("CH", "101", "061026", "Rent", 50000, "0201"))});
  // Open in the first free slot (2): ID, number, description, opening balance.
  choose(fromMainMenu(t), 1, 2).enter();
  t.type("MC").enter().type("5500-01").enter().type("Card").enter().press(kw::kHome).type("-25.5").enter();
  // Change SV's number and description (the second open account).
  t.enter();
  choose(t, 1, 3).down(2).enter().press(kw::kHome).type("111").enter().press(kw::kHome).type("Rainy day").enter();
  // Close CH: a record names it.
  t.enter();
  choose(t, 1, 4).enter().type("y");
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "RECORDS ON THIS DISK NAME THE ACCOUNT: IT STAYS OPEN");

  const std::string general = t.readFile('B', "GENERAL.INF");
  const std::string slot2 = general.substr(146, 146);
  EXPECT_EQ(slot2.substr(0, 48), "MC5500-01             Card            -000025.50");
  EXPECT_EQ(slot2.substr(136, 10), "-000025.50");
  const std::string slot7 = general.substr(6 * 146, 146);
  EXPECT_EQ(slot7.substr(0, 38), "SV111                 Rainy day       ");
  EXPECT_EQ(slot7.substr(91, 10), "0000500.00");
  EXPECT_EQ(general.substr(0, 2), "CH");

  // Closing SV, which no record names, empties its slot.
  TestMachine c;
  writeDisk(c, {});
  choose(fromMainMenu(c), 1, 4).down().enter().type("y");
  c.run("ledger");
  EXPECT_EQ(c.readFile('B', "GENERAL.INF").substr(6 * 146, 146), std::string(146, ' '));
  EXPECT_EQ(trimmed(c.text(24, 6, 74)), "SLOTS 1 TO 5: ACCOUNTS WHOSE UNCLEARED RECORDS A SECOND DISK CARRIES OVER");
}

TEST(Ledger, RegisterShowsDateOrderAndRunningBalancesAndKeepsSecondDiskRecords) {
  TestMachine t;
  formats::TransactionRecord moved = formats::recordOf(fields("CH", "99", "060226", "Old cheque", 700, "0401"));
  writeDisk(t, {record(fields("CH", "102", "061226", "Power", 8000, "0302")),
                record(fields("CH", "d", "060126", "Salary", 250000, "0101")),
                formats::markedTransferred(moved.bytes),
                record(fields("SV", "d", "060526", "Interest", 100, "0105"))});
  choose(fromMainMenu(t), 2, 1).enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(3, 2, 78), "ACCOUNT CH  12-3456  Checking                         BALANCE         3,413.00");
  EXPECT_EQ(t.text(4, 2, 78), "DATE     REF   DESCRIPTION                    R      AMOUNT       BALANCE CODE");
  EXPECT_EQ(t.text(6, 2, 78), "06/01/26 d     Salary                              2,500.00      3,500.00 0101");
  EXPECT_EQ(t.text(7, 2, 78), "06/02/26 99    * Transferred to a 2nd disk  *         -7.00      3,493.00 0401");
  EXPECT_EQ(t.text(8, 2, 78), "06/12/26 102   Power                                 -80.00      3,413.00 0302");
  EXPECT_EQ(trimmed(t.text(9, 2, 78)), "");
  EXPECT_NE(t.attr(8, 2), t.attr(7, 2));  // the last line is the current one
  EXPECT_EQ(trimmed(t.text(24, 2, 78)), "LINE 3 OF 3  (RECORD 1)");

  // The moved record cannot be changed.
  TestMachine locked;
  writeDisk(locked, {record(fields("CH", "d", "060126", "Salary", 250000, "0101")),
                     formats::markedTransferred(moved.bytes)});
  choose(fromMainMenu(locked), 2, 1).enter().enter();
  ASSERT_EQ(locked.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(locked.text(2, 3, 77)), "A SECOND DISK MADE THIS RECORD OR CARRIED IT OVER: IT CANNOT BE CHANGED");
}

// Page Up and Page Down move a screen of 18 lines, as Left and Right do.
TEST(Ledger, RegisterPagesWithPageKeys) {
  std::vector<std::string> records;
  for (int day = 1; day <= 28; ++day) {
    std::string dd = (day < 10 ? "0" : "") + std::to_string(day);
    records.push_back(record(fields("CH", "", "06" + dd + "26", "Shop", 100, "0401")));
  }
  for (const platform::Key& back : {kw::kPageUp, kw::kLeft}) {
    TestMachine t;
    writeDisk(t, records);
    choose(fromMainMenu(t), 2, 1).enter().press(back);
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(t.text(24, 2, 78)), "LINE 10 OF 28  (RECORD 10)");
  }
}

TEST(Ledger, SplitEnteredByKeysMovesTheLaterBalances) {
  TestMachine t;
  writeDisk(t, {record(fields("CH", "102", "061226", "Power", 8000, "0302"))});
  choose(fromMainMenu(t), 2, 1).enter().f(1);
  t.press(kw::kHome).type("060526").enter().type("101").enter().type("Market").enter().type("45.5").enter();
  t.enter().press(kw::kHome).type("30").enter().type("0401").enter().enter().type("0702").enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(6, 2, 78), "06/05/26 101   Market                                -45.50        954.50 SPLT");
  EXPECT_EQ(t.text(7, 2, 78), "06/12/26 102   Power                                 -80.00        874.50 0302");
  const std::string records = t.readFile('B', "TRANSACT.DAT");
  ASSERT_EQ(records.size(), 256u);
  EXPECT_EQ(records.substr(51, 9), "    87450");
  EXPECT_EQ(records.substr(128 + 44, 38), "   4550    95450   30000401   15500702");
  EXPECT_EQ(t.readFile('B', "GENERAL.INF").substr(136, 10), "0000874.50");

  // A split that does not add up is refused, and nothing is written.
  TestMachine short_;
  writeDisk(short_, {});
  choose(fromMainMenu(short_), 2, 1).enter().f(1);
  short_.enter().enter().type("Market").enter().type("45.5").enter().enter().press(kw::kHome).type("30").enter();
  short_.type("0401").enter().press(kw::kHome).enter();
  ASSERT_EQ(short_.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(short_.text(2, 3, 77)), "NOT YET SPLIT: 15.50");
  EXPECT_EQ(short_.readFile('B', "TRECORD.CNT"), formats::encodeCount(0, 1, 0));
}

// The amounts of the form take one point and two decimals: a third decimal
// or a second point rings the refused-key tone and is not typed, letters
// type nothing, and the date takes digits only.
TEST(Ledger, AmountFieldsRefuseAThirdDecimalAloud) {
  TestMachine t;
  writeDisk(t, {});
  choose(fromMainMenu(t), 2, 1).enter().f(1);
  t.press(kw::kHome).type("06x05y26").enter().enter().type("Market").enter();
  t.type("12.345").enter().enter();
  // Split 1 opens holding the whole 12.34; 10.00 typed over it from Home.
  t.press(kw::kHome).type("10.0.05").enter().type("0401").enter().type("2.34").enter().type("0702").enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  ASSERT_EQ(t.tones().size(), 3u);  // the 5 of 12.345, the second point, the 5 of 10.005
  for (const testing_support::Tone& tone : t.tones()) EXPECT_EQ(tone.hertz, 440);
  const std::string records = t.readFile('B', "TRANSACT.DAT");
  ASSERT_EQ(records.size(), 128u);
  EXPECT_EQ(records.substr(8, 6), "060526");
  EXPECT_EQ(records.substr(44, 7), "   1234");
  EXPECT_EQ(records.substr(60, 22), "   10000401    2340702");
}

TEST(Ledger, GivingACodeToAnUncodedTransactionOffersARule) {
  // The rule goes in with the line ends the file already has.
  for (const std::string end : {"\r\n", "\n"}) {
    TestMachine t;
    writeDisk(t, {record(fields("CH", "", "060326", "CITY POWER 0042", 8000, "0000"))});
    t.writeFile('B', "RULES.TXT", "0401  FRESHMART" + end);
    choose(fromMainMenu(t), 2, 1).enter().enter();
    t.enter().enter().enter().enter().enter().enter().press(kw::kHome).type("0302").enter();
    // The rule's text starts as the description; the store number goes.
    t.press(kw::kHome).type("CITY POWER").enter();
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(t.readFile('B', "RULES.TXT"), "0401  FRESHMART" + end + "0302  CITY POWER" + end);
    EXPECT_EQ(t.readFile('B', "TRANSACT.DAT").substr(60, 11), "   80000302");
  }
}

TEST(Ledger, ImportPreviewWritesNothingUntilY) {
  TestMachine t;
  writeDisk(t, {});
  std::filesystem::create_directories(t.folder / "imports");
  {
    std::ofstream csv(t.folder / "imports" / "june.csv", std::ios::binary);
    csv << "Date,Description,Amount\r\n2026-06-01,SALARY ACME,2500.00\r\n2026-06-03,FRESHMART 12,-62.10\r\n";
  }
  t.writeFile('B', "RULES.TXT", "0401  FRESHMART\r\n");
  const std::string before = t.readFile('B', "TRANSACT.DAT");
  choose(fromMainMenu(t), 3, 1).enter().enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "IMPORT THESE 2 TRANSACTIONS?(Y/N)");
  EXPECT_EQ(trimmed(t.text(5, 2, 78)), "06/01/26 SALARY ACME                       2,500.00 0000 (NO CODE YET)");
  EXPECT_EQ(trimmed(t.text(6, 2, 78)), "06/03/26 FRESHMART 12                        -62.10 0401 FOOD / Groceries");
  EXPECT_EQ(trimmed(t.text(23, 2, 78)), "imported 2, duplicates skipped 0, without index code 1");
  EXPECT_EQ(t.readFile('B', "TRANSACT.DAT"), before);
  EXPECT_EQ(t.readFile('B', "TRECORD.CNT"), formats::encodeCount(0, 1, 0));

  for (const char* answer : {"n", "y"}) {
    TestMachine a;
    writeDisk(a, {});
    std::filesystem::create_directories(a.folder / "imports");
    std::filesystem::copy_file(t.folder / "imports" / "june.csv", a.folder / "imports" / "june.csv");
    a.writeFile('B', "RULES.TXT", "0401  FRESHMART\r\n");
    choose(fromMainMenu(a), 3, 1).enter().enter().type(answer);
    ASSERT_EQ(a.run("ledger").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(formats::decodeCount(a.readFile('B', "TRECORD.CNT")), answer[0] == 'y' ? 2 : 0) << answer;
    if (answer[0] == 'y') {
      EXPECT_EQ(trimmed(a.text(2, 3, 77)), "imported 2, duplicates skipped 0, without index code 1");
    }
  }
}

}  // namespace

namespace {

// Typing into a field the cursor has just entered replaces its text; an
// arrow or End first keeps it. A changed amount of one split takes the
// split along.
TEST(Ledger, TypingOverAFilledFieldReplacesItAndTheOneSplitFollowsTheAmount) {
  struct Case {
    long before;
    std::vector<platform::Key> first;  // keys before the typing
    std::string typed;
    std::string amount;  // bytes 45-51 after the change
  };
  const std::vector<Case> cases = {
      {13245, {}, "99", "   9900"},
      {18760, {}, "62.10", "   6210"},
      {13245, {kw::kRight}, "5", "  15245"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TestMachine t;
    writeDisk(t, {record(fields("CH", "101", "061026", "Market", c.before, "0401"))});
    choose(fromMainMenu(t), 2, 1).enter().enter();  // the register, then its only record
    t.enter().enter().enter();                      // on to the amount
    for (const platform::Key& k : c.first) t.press(k);
    t.type(c.typed).enter().enter().enter().enter();  // cleared, split 1, its code: saved
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    const std::string r = t.readFile('B', "TRANSACT.DAT");
    ASSERT_EQ(r.size(), 128u);
    EXPECT_EQ(r.substr(44, 7), c.amount);
    EXPECT_EQ(r.substr(60, 22), c.amount + "0401" + "    0000000");
  }

  // End keeps the description and types after it.
  TestMachine t;
  writeDisk(t, {record(fields("CH", "101", "061026", "Market", 500, "0401"))});
  choose(fromMainMenu(t), 2, 1).enter().enter();
  t.enter().enter().press(kw::kEnd).type(" Hall").enter().enter().enter().enter().enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.readFile('B', "TRANSACT.DAT").substr(14, 30), "Market Hall                   ");
}

}  // namespace

namespace {

// The rule prompt starts with the cursor behind the description: Backspace
// takes the end back at once, also of a description that fills the field,
// and End goes back there after an arrow.
TEST(Ledger, TheRulePromptStartsAtTheEndOfTheText) {
  struct Case {
    std::string description;
    std::vector<platform::Key> keys;
    std::string rule;
  };
  const std::vector<platform::Key> fiveBack(5, kw::kBackspace);
  const std::vector<Case> cases = {
      {"CITY POWER 0042", fiveBack, "0302  CITY POWER"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", {kw::kBackspace, kw::kBackspace, kw::kBackspace, kw::kBackspace},
       "0302  ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {"CITY POWER 0042", {kw::kLeft, kw::kLeft, kw::kEnd, kw::kBackspace}, "0302  CITY POWER 004"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    TestMachine t;
    writeDisk(t, {record(fields("CH", "", "060326", c.description, 8000, "0000"))});
    choose(fromMainMenu(t), 2, 1).enter().enter();
    t.enter().enter().enter().enter().enter().enter().type("0302").enter();
    for (const platform::Key& k : c.keys) t.press(k);
    t.enter();
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(t.readFile('B', "RULES.TXT"), c.rule + "\r\n");
  }
}

// IMPORT > Rules lists the rules; Del and Y take one out, the comments,
// blank lines and line ends of the file staying as they were.
TEST(Ledger, RulesAreListedAndOneIsDeleted) {
  const std::string file = "# from the bank's texts\n0401  FRESHMART\n0502  ONLINE\n\n0101  PAYROLL\n";
  for (const char* answer : {"y", "n"}) {
    SCOPED_TRACE(answer);
    TestMachine t;
    writeDisk(t, {});
    t.writeFile('B', "RULES.TXT", file);
    choose(fromMainMenu(t), 3, 2);
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(t.text(6, 3, 76)), "2  0401  FRESHMART");
    EXPECT_EQ(trimmed(t.text(7, 3, 76)), "3  0502  ONLINE");
    EXPECT_EQ(trimmed(t.text(8, 3, 76)), "5  0101  PAYROLL");
    EXPECT_NE(t.attr(6, 10), t.attr(7, 10));  // the first is the current one

    choose(fromMainMenu(t), 3, 2).down().press(kw::kDel);
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(t.text(2, 3, 77)), "DELETE THE RULE 0502  ONLINE?(Y/N)");
    choose(fromMainMenu(t), 3, 2).down().press(kw::kDel).type(answer);
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(t.readFile('B', "RULES.TXT"),
              answer[0] == 'y' ? "# from the bank's texts\n0401  FRESHMART\n\n0101  PAYROLL\n" : file);
  }
}

// End in the account chooser goes to its last row, cash; Home to the first.
TEST(Ledger, EndInTheAccountChooserGoesToCash) {
  TestMachine t;
  writeDisk(t, {});
  choose(fromMainMenu(t), 2, 1).press(kw::kEnd).enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(3, 2, 17), "CASH TRANSACTIONS");
}

// A CSV that names no columns: the screen shows its first lines, each column
// takes its meaning, and the mapping is remembered as --csv remembers it.
TEST(Ledger, ImportOfACsvWithoutAHeaderAsksForItsColumns) {
  for (bool confirm : {false, true}) {
    TestMachine t;
    writeDisk(t, {});
    std::filesystem::create_directories(t.folder / "imports");
    std::ofstream(t.folder / "imports" / "konto.csv", std::ios::binary)
        << "02.03.2026;Miete;500,00\r\n13.03.2026;Gehalt;-2.000,00\r\n";
    choose(fromMainMenu(t), 3, 1).enter().enter();
    t.right();                // column 1: DATE
    t.down().right(2);        // column 2: DESCRIPTION
    t.down().right(3);        // column 3: AMOUNT
    t.down().down().right();  // charges above zero
    if (confirm) t.enter().type("y");
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    if (!confirm) {
      EXPECT_EQ(trimmed(t.text(2, 3, 77)), "GIVE EACH COLUMN ITS MEANING, THEN PRESS ENTER");
      EXPECT_EQ(trimmed(t.text(5, 3, 76)), "02.03.2026;Miete;500,00");
      EXPECT_EQ(trimmed(t.text(12, 2, 78)), "1       02.03.2026                              DATE");
      EXPECT_EQ(trimmed(t.text(14, 2, 78)), "3       500,00                                  AMOUNT");
      EXPECT_EQ(trimmed(t.text(22, 2, 78)), "AMOUNTS                                         CHARGES ABOVE ZERO");
      continue;
    }
    EXPECT_EQ(formats::decodeCount(t.readFile('B', "TRECORD.CNT")), 2);
    EXPECT_EQ(t.readFile('B', "CSVMAPS.TXT"), "CH date=1,description=2,amount=3,sign=negate\r\n");
    EXPECT_EQ(t.readFile('B', "TRANSACT.DAT").substr(0, 14), "RCH     030226");
  }
}

// Dates that read both ways are asked about; a refusal too long for the
// prompt line is shown whole.
TEST(Ledger, ImportAsksTheDateFormAndShowsALongRefusalWhole) {
  for (int step = 0; step < 3; ++step) {
    TestMachine t;
    writeDisk(t, {});
    std::filesystem::create_directories(t.folder / "imports");
    std::ofstream(t.folder / "imports" / "a.csv", std::ios::binary) << "Date,Description,Amount\r\n03/04/2026,Shop,-1.00\r\n";
    std::ofstream(t.folder / "imports" / "b.csv", std::ios::binary)
        << "Date,Description,Amount\r\n2026-03-05,Another shop,12.3.4 is not an amount of any bank at all\r\n";
    if (step < 2) choose(fromMainMenu(t), 3, 1).enter().enter();
    if (step == 1) t.enter();
    if (step == 2) choose(fromMainMenu(t), 3, 1).down().enter().enter();
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    if (step == 0) {
      EXPECT_EQ(trimmed(t.text(2, 3, 77)), "CHOOSE HOW THE BANK WRITES ITS DATES");
      EXPECT_EQ(trimmed(t.text(5, 2, 78)), "DD/MM/YYYY  (DAY FIRST)");
      EXPECT_EQ(trimmed(t.text(6, 2, 78)), "MM/DD/YYYY  (MONTH FIRST)");
    } else if (step == 1) {
      EXPECT_EQ(trimmed(t.text(5, 2, 78)), "04/03/26 Shop                                 -1.00 0000 (NO CODE YET)");
    } else {
      EXPECT_EQ(trimmed(t.text(2, 3, 77)), "THE STATEMENT CANNOT BE IMPORTED SO:");
      EXPECT_EQ(trimmed(t.text(4, 3, 76)),
                "b.csv line 2: the amount \"12.3.4 is not an amount of any bank at a\" does not");
      EXPECT_EQ(trimmed(t.text(5, 3, 76)), "parse");
    }
  }
}

}  // namespace

namespace {

// A file of two accounts' statements is previewed account by account and
// imported whole.
TEST(Ledger, ImportOfAFileOfTwoAccountsShowsEach) {
  auto statement = [](const std::string& number, const std::string& fitid, const std::string& amount) {
    return "<STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1"
           "<ACCTID>" + number + "<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST><DTSTART>20260301<DTEND>20260331\r\n"
           "<STMTTRN><TRNTYPE>OTHER<DTPOSTED>20260302<TRNAMT>" + amount + "<FITID>" + fitid +
           "<NAME>Shop " + fitid + "</STMTTRN>\r\n</BANKTRANLIST></STMTRS></STMTTRNRS>\r\n";
  };
  const std::string ofx =
      "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
      "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0"
      "<SEVERITY>INFO</STATUS><DTSERVER>20260331<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1><BANKMSGSRSV1>\r\n" +
      statement("123456", "c1", "-5.00") + statement("998877", "s1", "20.00") + "</BANKMSGSRSV1></OFX>\r\n";
  for (bool confirm : {false, true}) {
    TestMachine t;
    writeDisk(t, {});
    std::filesystem::create_directories(t.folder / "imports");
    std::ofstream(t.folder / "imports" / "all.ofx", std::ios::binary) << ofx;
    choose(fromMainMenu(t), 3, 1).enter().enter();
    if (confirm) t.type("y");
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    if (confirm) {
      EXPECT_EQ(formats::decodeCount(t.readFile('B', "TRECORD.CNT")), 2);
      continue;
    }
    EXPECT_EQ(trimmed(t.text(2, 3, 77)), "IMPORT THESE 2 TRANSACTIONS?(Y/N)");
    EXPECT_EQ(trimmed(t.text(3, 2, 78)), "all.ofx INTO 2 ACCOUNTS");
    EXPECT_EQ(trimmed(t.text(5, 2, 78)), "ACCOUNT CH  Checking");
    EXPECT_EQ(trimmed(t.text(6, 2, 78)), "03/02/26 Shop c1                              -5.00 0000 (NO CODE YET)");
    EXPECT_EQ(trimmed(t.text(7, 2, 78)), "ACCOUNT SV  Savings");
    EXPECT_EQ(trimmed(t.text(22, 2, 78)), "imported 2, duplicates skipped 0, without index code 2");
    EXPECT_EQ(trimmed(t.text(23, 2, 78)), "account CH: imported 1, duplicates skipped 0, without index code 1");
    EXPECT_EQ(trimmed(t.text(24, 2, 78)), "account SV: imported 1, duplicates skipped 0, without index code 1");
  }
}

}  // namespace

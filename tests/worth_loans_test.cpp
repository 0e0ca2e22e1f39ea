// The worth module's loans, linked accounts and net-worth history, driven
// with keys.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/asset_liability_disk.h"
#include "formats/balance_sheet.h"
#include "formats/transaction_book.h"
#include "formats/transaction_files.h"
#include "tests/budpost_disk_test.h"
#include "tests/worth_fixture.h"

namespace {

using namespace worth_test;
using testing_support::Outcome;
namespace kw = platform::keys;

// Follows one loan through three stages: the terms as saved on the disk, the schedule worked out
// from them, and the item's value thirteen months later. The disk carries the result from one run
// to the next, so a later stage depends on the saves before it.
TEST(WorthLoans, AMortgageOfTheLoanTermsShowsItsScheduleAndFollowsItsPayments) {
  TestMachine t;
  writeFreshDisk(t);
  // LOANS/LINKS, Loan Terms: the mortgage, 100,000.00 at 4 % over 360
  // months from 07-01-26 (the field's default), 100.00 extra.
  choose(fromMainMenu(t), 2, 1).enter();
  // The two bare Enters accept the months and the first payment date as offered, so 360 and
  // 07-01-26 reach the record without being typed.
  t.press(kw::kHome).type("100000").enter().type("4").enter().enter().enter().type("100").enter();
  ASSERT_EQ(t.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(16, 5, 70)), "MONTHLY PAYMENT 477.42");
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "LOAN TERMS KEPT: THE BALANCE TODAY IS 100,000.00");
  // The loan record starts with the item's number, 0003. Money is in cents and the rate in
  // thousandths of a percent: 100,000.00 is 10000000, 4 % is 4000 and the extra 100.00 is 10000.
  EXPECT_EQ(t.readFile('B', "ALGENRL.INF").substr(0, 40), "0003L  10000000 4000360070126   10000   ");
  // The general file is 160 records of 40 characters; keeping one loan must leave the other 159
  // blank.
  EXPECT_EQ(t.readFile('B', "ALGENRL.INF").substr(40), std::string(159 * 40, ' '));
  // The mortgage is the third 90-byte record, so it starts at 180, and its value digits are read
  // 54 further on. Keeping the terms also sets the item's value to the loan's balance.
  EXPECT_EQ(t.readFile('B', "ASSTLIAB.DAT").substr(180 + 54, 8), "10000000");

  // The schedule, paged (each run starts the module afresh).
  choose(t, 2, 2).enter();
  ASSERT_EQ(t.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.row(4)), "PRINCIPAL 100,000.00   RATE 4.000 %   360 PAYMENTS OF 477.42 + 100.00");
  // The same terms go straight to the core functions, so payoff, savings and payment count are
  // compared with the calculation and not with typed-in figures.
  const core::LoanTerms terms{10'000'000, 4000, 360, {2026, 7, 1}, 10'000};
  const core::LoanSummary sum = core::summarize(core::loanSchedule(terms));
  const core::ExtraPaymentSavings saved = core::extraPaymentSavings(terms);
  EXPECT_EQ(trimmed(t.row(5)).substr(0, 17), "PAYOFF " + formats::longDateText(sum.payoff));
  EXPECT_EQ(trimmed(t.row(6)), "THE EXTRA 100.00 A MONTH SAVES " + std::to_string(saved.months) + " MONTHS AND " +
                                   formats::centsText(saved.interest) + " OF INTEREST");
  // A month's interest is 100,000.00 * 4 % / 12 = 333.33. The payment with its extra is 577.42,
  // which leaves 244.09 for principal and a balance of 99,755.91.
  EXPECT_EQ(t.row(9).substr(0, 80),
            "     1  07-01-2026         577.42         333.33         244.09      99,755.91  ");
  // A page holds 15 payments, so after Page Down the first row has to be number 16.
  EXPECT_EQ(trimmed(t.row(24)), "PAYMENTS 1 TO 15 OF " + std::to_string(sum.payments));
  choose(t, 2, 2).enter().press(kw::kPageDown);
  t.run("worth");
  EXPECT_EQ(t.row(9).substr(0, 8), "    16  ");

  // A year on, the mortgage's value is its balance then.
  TestMachine later;
  // The second machine gets its own copy of the disk with the loan on it, so only the date set
  // below differs.
  std::filesystem::copy(t.drive('B'), later.drive('B'), std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  later.state.todayDate = "07-15-2027";
  // Moving down to the third item brings the mortgage's details to the bottom line, which is
  // checked next.
  choose(fromMainMenu(later), 1, 1).down(2);
  later.run("worth");
  EXPECT_EQ(trimmed(later.text(24, 2, 54)), "EARLIER AS OF 06/15/26  L: LOAN, 477.42 A MONTH");
  const std::string balance = formats::centsText(core::loanBalanceOn(terms, {2027, 7, 15}));
  EXPECT_EQ(trimmed(later.text(11, 32, 14)), balance);
}

TEST(WorthLoans, TheLargestTermsKeepTheirLineWithinTheScreen) {
  TestMachine t;
  writeFreshDisk(t);
  choose(fromMainMenu(t), 2, 1).enter();
  // At 99.999 % the payment is almost pure interest: 99,999,999.99 * 0.99999 / 12 rounds to
  // 8,333,250.00, the widest figure on the line.
  t.type("99999999.99").enter().type("99.999").enter().type("999").enter().enter().type("999999.99").enter();
  t.enter();
  choose(t, 2, 2).enter();
  ASSERT_EQ(t.run("worth").kind, Outcome::Kind::KeysRanOut);
  // The gaps shrink to one blank here. With the three blanks used for smaller loans these 79
  // characters would become 83, too many for an 80-column row.
  EXPECT_EQ(trimmed(t.row(4)), "PRINCIPAL 99,999,999.99 RATE 99.999 % 999 PAYMENTS OF 8,333,250.00 + 999,999.99");
}

// The transaction disk: a checking account CK (1,000.00 opening, a
// deposit of 250.00 today and a cheque dated later) and a card MC with a
// charge of 45.50.
void writeTransactionDisk(TestMachine& t) {
  std::string ck = budpost_test::account("CK", "12-345", "Checking");
  // Both positions count, so 39 to 48 is ten places for ten characters. The opening balance is
  // written here and again at 137 to 146.
  formats::setField(ck, 39, 48, "0001000.00");
  formats::setField(ck, 137, 146, "0001000.00");
  std::string mc = budpost_test::account("MC", "5500", "Card");
  formats::setField(mc, 39, 48, "0000000.00");
  formats::setField(mc, 137, 146, "0000000.00");
  t.writeFile('B', "GENERAL.INF", budpost_test::generalInf({ck, mc}));
  const auto record = [](const std::string& id, const std::string& ref, const std::string& date, long cents) {
    formats::TransactionFields f;
    f.accountId = id;
    f.reference = ref;
    f.date = date;
    f.description = "Test";
    f.amount = cents;
    // The whole amount goes to the first split, so the splits add up to the transaction.
    f.splits[0] = {cents, "0101"};
    return formats::recordOf(f).bytes;
  };
  // Amounts carry no sign, yet the deposit with reference d raises its account's balance while the
  // card's charge lowers it.
  const std::vector<std::string> records = {record("CK", "d", "061526", 25000), record("CK", "101", "070126", 9900),
                                            record("MC", "7", "061026", 4550)};
  t.writeFile('B', "TRANSACT.DAT", formats::joinRecords(records, 128));
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(3, 1, 0));
}

TEST(WorthLoans, LinkedAccountsAreUpdatedFromTheTransactionDiskWithTwoDisks) {
  TestMachine t;
  budpost_test::WatchingConsole console(t);
  // This folder stands for the diskette that is out of the drive. It lies outside drive B, so
  // emptying the drive doesn't touch it.
  const std::filesystem::path assets = t.folder / "assets";
  writeFreshDisk(t);
  std::filesystem::copy(t.drive('B'), assets);
  // The user swaps diskettes at each prompt.
  const std::string transactionPrompt = "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY";
  const std::string assetPrompt = "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE B AND PRESS THE ENTER KEY";
  console.onKeyWait = [&] {
    const std::string prompt = trimmed(t.text(2, 3, 77));
    // The file check makes the swap happen once per prompt. Without it, a second key wait at the
    // same prompt would store the transaction disk over the saved asset disk.
    if (prompt == transactionPrompt && t.exists('B', "ARECORD.CNT")) {
      // The old copy goes first because a plain copy fails on files that already exist; the fresh
      // one keeps links the module has saved since.
      std::filesystem::remove_all(assets);
      std::filesystem::copy(t.drive('B'), assets);
      std::filesystem::remove_all(t.drive('B'));
      std::filesystem::create_directory(t.drive('B'));
      writeTransactionDisk(t);
    } else if (prompt == assetPrompt && !t.exists('B', "ARECORD.CNT")) {
      std::filesystem::remove_all(t.drive('B'));
      std::filesystem::copy(assets, t.drive('B'));
    }
  };
  // Link the cash to CK, then add the card as a liability and link it to MC.
  // Each link: the item, Enter at the transaction disk's prompt, the
  // account, Enter at the asset disk's prompt, Enter after the message.
  choose(fromMainMenu(t), 2, 3).enter().enter().enter().enter().enter();
  choose(t, 1, 2).type("2010").enter().type("Visa").enter().type("0").enter().enter().enter();
  // The new card is the fourth item, hence three steps down; the single step in the account list
  // passes CK to reach MC.
  choose(t, 2, 3).down(3).enter().enter().down().enter().enter().enter();
  // Then the update: both at once.
  choose(t, 2, 4).enter().enter();
  ASSERT_EQ(t.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "2 ITEMS UPDATED FROM THE TRANSACTION DISK");
  ASSERT_TRUE(t.exists('B', "ARECORD.CNT"));
  formats::AssetLiabilityDisk disk;
  // A false result means the disk loaded without an error.
  ASSERT_FALSE(formats::loadAssetLiabilityDisk(t.machine->drives(), 'B', 2026, disk));
  ASSERT_EQ(disk.items.size(), 4u);
  EXPECT_EQ(disk.items[0].accountId, "CK");
  EXPECT_EQ(disk.items[0].accountName, "Checking");
  EXPECT_EQ(disk.items[0].value.cents, 125'000);  // the cheque of July is not yet due
  EXPECT_EQ(disk.items[3].accountId, "MC");
  // The account stands at -45.50, but a liability holds what is owed as a positive value.
  EXPECT_EQ(disk.items[3].value.cents, 4'550);  // owed on the card
}

TEST(WorthLoans, TheAccountListShowsTheBalanceTheItemTakes) {
  TestMachine t;
  budpost_test::WatchingConsole console(t);
  writeFreshDisk(t);
  console.onKeyWait = [&] {
    if (trimmed(t.text(2, 3, 77)) == "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY" &&
        t.exists('B', "ARECORD.CNT")) {
      // No copy of the asset disk is kept, because the keys run out at the account list, before
      // that disk is asked for again.
      std::filesystem::remove_all(t.drive('B'));
      std::filesystem::create_directory(t.drive('B'));
      writeTransactionDisk(t);
    }
  };
  choose(fromMainMenu(t), 2, 3).enter().enter();
  ASSERT_EQ(t.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.row(4)), "ID  ACCOUNT NUMBER        DESCRIPTION        BALANCE TODAY");
  // 1,000.00 and today's deposit of 250.00; July's cheque is not yet due.
  EXPECT_EQ(trimmed(t.row(6)), "CK  12-345                Checking               1,250.00");
  // The list shows the account's own sign, so the card is negative here.
  EXPECT_EQ(trimmed(t.row(7)), "MC  5500                  Card                     -45.50");
}

TEST(WorthLoans, SavesInTwoMonthsMakeTwoMonthsOfHistory) {
  TestMachine t;
  writeFreshDisk(t, "052026");
  t.state.todayDate = "05-20-2026";
  choose(fromMainMenu(t), 1, 3).down().enter().press(kw::kHome).type("300000").enter().enter().enter();
  t.run("worth");
  TestMachine june;
  std::filesystem::copy(t.drive('B'), june.drive('B'), std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  choose(fromMainMenu(june), 1, 3).down().enter().press(kw::kHome).type("310000").enter().enter().enter();
  // A second save in June must update that month's row, not add another: 310,000.00 and 1,500.00
  // together make 311,500.00.
  choose(june, 1, 3).enter().press(kw::kHome).type("1500").enter().enter().enter();
  choose(june, 3, 1);
  ASSERT_EQ(june.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(june.row(3), "  MONTH               ASSETS     LIABILITIES       NET WORTH          CHANGE    ");
  // The first month has nothing before it to compare with, so its change stays blank and not zero.
  EXPECT_EQ(june.row(5), "  MAY 2026        300,000.00            0.00      300,000.00                    ");
  EXPECT_EQ(june.row(6), "  JUN 2026        311,500.00            0.00      311,500.00       11,500.00    ");
  EXPECT_EQ(trimmed(june.row(7)), "");
  EXPECT_EQ(trimmed(june.row(24)), "2 MONTHS KEPT, ROOM FOR 166");

  // The chart of the same months.
  june.esc();
  choose(june, 3, 2);
  ASSERT_EQ(june.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(june.text(5, 4, 38), padded(" Net Worth: MAY 2026 - JUN 2026", 38));
  // Each month takes two columns, assets then liabilities, so May fills 13 and 14 and June's
  // letter stands at 15.
  EXPECT_EQ(june.text(23, 13, 3), "M J");
  EXPECT_EQ(june.ch(22, 13), 0xDB);  // May's assets stand on the zero row
  EXPECT_EQ(june.ch(22, 14), '_');   // no liabilities: the level line shows
  EXPECT_EQ(trimmed(june.text(13, 50, 30)), "JUN 2026      311,500.00");

  // A net worth as wide as its column keeps a blank after the month.
  TestMachine owing;
  // This disk is encoded directly, without keys, to put two liabilities at the largest value an
  // item can hold.
  formats::AssetLiabilityDisk d;
  formats::AssetItem card;
  card.code = "2010";
  card.title = "Card";
  card.value = card.earlier = {formats::kMaxItemValue, "061526"};
  formats::AssetItem loan = card;
  loan.code = "2100";
  d.items = {card, loan};
  // The history entry gives assets of 0 and liabilities equal to the sum of the two items.
  d.history = {{{2026, 6, 15}, 0, 2 * formats::kMaxItemValue}};
  formats::AssetDiskFiles f;
  ASSERT_FALSE(formats::encodeAssetLiabilityDisk(d, f));
  owing.writeFile('B', "ARECORD.CNT", f.count);
  owing.writeFile('B', "ASSTLIAB.DAT", f.items);
  owing.writeFile('B', "ALGENRL.INF", f.general);
  owing.writeFile('B', "ALSSEARC.DAT", f.search);
  choose(fromMainMenu(owing), 3, 2);
  ASSERT_EQ(owing.run("worth").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(owing.text(11, 50, 24), "MONTH          NET WORTH");
  // The month takes 8 places and the amount 15, so one blank fills the 24 columns exactly.
  EXPECT_EQ(owing.text(12, 50, 24), "JUN 2026 -199,999,999.98");
}

}  // namespace

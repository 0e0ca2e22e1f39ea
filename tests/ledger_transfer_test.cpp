// Transfers: one entry writes the two records, which the actual-amount
// transfer skips; partners found, and deleted together on the user's word.
#include <gtest/gtest.h>

#include "formats/transfers.h"
#include "modules/budpost/transfer_rules.h"
#include "tests/register_fixture.h"

namespace {

using namespace register_fixture;

// Scripted keys drive the screens, then the outcome is read twice: from the message row and from
// the records reloaded from disk. Amounts are whole cents, so 500.00 becomes 50000.
TEST(LedgerTransfers, OneEntryWritesBothRecordsWhichTheActualAmountTransferSkips) {
  TestMachine t;
  writeDisk(t, {});
  // From CH (the first row) to SV (the next open one), 500.00 today.
  choose(fromMainMenu(t), 2, 4).enter().down().enter();
  t.enter().type("500").enter().enter().enter();
  // KeysRanOut means the program was still waiting for input when the script ended, so its last
  // message is still on the screen.
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "TRANSFERRED 500.00 FROM CH Checking TO SV Savings: TWO RECORDS WRITTEN");
  formats::TransactionBook book = loadBook(t);
  ASSERT_EQ(book.recordCount(), 2);
  const formats::TransactionRecord& out = book.records()[0];
  const formats::TransactionRecord& in = book.records()[1];
  // The five places after the account hold the reference; a leading d marks the receiving side.
  // The last number agrees with the balance after the entry: CH 100000 - 50000 = 50000, SV 50000 +
  // 50000 = 100000.
  EXPECT_EQ(out.bytes.substr(0, 60), " CH     061526TRANSFER TO SV                  50000    50000");
  EXPECT_EQ(in.bytes.substr(0, 60), " SVd    061526TRANSFER FROM CH                50000   100000");
  // The code is 3900 plus the other side's slot: slot 7 (SV) gives 3907, slot 1 (CH) gives 3901.
  EXPECT_EQ(out.group(1).code, "3907");
  EXPECT_EQ(in.group(1).code, "3901");
  EXPECT_EQ(book.balance(1), 50000);
  EXPECT_EQ(book.balance(7), 100000);
  EXPECT_EQ(formats::transferPartner(book, 0), 1);
  EXPECT_EQ(formats::transferPartner(book, 1), 0);
  // Never counted as income or spending, never listed.
  for (const formats::TransactionRecord& r : book.records())
    for (int g = 1; g <= formats::kDistributionGroups; ++g) {
      auto kind = modules::budpost::decideGroup(r.group(g)).kind;
      EXPECT_TRUE(kind == modules::budpost::GroupKind::Skipped || kind == modules::budpost::GroupKind::Empty);
    }
  // The loop above also accepts empty groups; this line proves that the group carrying the
  // transfer code is skipped.
  EXPECT_EQ(modules::budpost::decideGroup(out.group(1)).kind, modules::budpost::GroupKind::Skipped);
}

TEST(LedgerTransfers, AnAccountToItselfIsRefusedAndCashIsASide) {
  TestMachine t;
  writeDisk(t, {});
  choose(fromMainMenu(t), 2, 4).enter().enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "THE MONEY COMES FROM CH Checking: CHOOSE ANOTHER ACCOUNT FOR IT TO GO TO");

  // CH to cash (up from the first row wraps to cash): a withdrawal.
  TestMachine cash;
  writeDisk(cash, {});
  choose(fromMainMenu(cash), 2, 4).enter().up().enter();
  cash.enter().type("80").enter().type("1042").enter().enter();
  ASSERT_EQ(cash.run("ledger").kind, Outcome::Kind::KeysRanOut);
  formats::TransactionBook book = loadBook(cash);
  ASSERT_EQ(book.recordCount(), 2);
  // The reference is padded to five places, or filled by the d in front. Cash has a blank account
  // id and counts as slot 0, hence code 3900.
  EXPECT_EQ(book.records()[0].reference(), "1042 ");
  EXPECT_EQ(book.records()[0].group(1).code, "3900");
  EXPECT_EQ(book.records()[1].accountId(), "  ");
  EXPECT_EQ(book.records()[1].reference(), "d1042");
  EXPECT_EQ(book.cashBalance(), 8000);
}

// Two identical transfers stand around a shop entry: records 0 and 1, then 2, then 3 and 4. Taking
// the first match would pair record 4 with 0, and taking the last would pair 0 with 4, so partners
// must be matched in order.
TEST(LedgerTransfers, PartnersPairInOrderAmongEqualTransfers) {
  formats::TransactionBook book = formats::TransactionBook::empty();
  ASSERT_EQ(book.openAccount(1, "CH", "1", "Checking", 0), "");
  ASSERT_EQ(book.openAccount(7, "SV", "2", "Savings", 0), "");
  formats::TransferRequest r{1, 7, "061026", 5000, "", ""};
  int a1, b1, a2, b2;
  ASSERT_EQ(formats::addTransfer(book, r, &a1, &b1), "");
  ASSERT_EQ(book.add(fields("CH", "", "061026", "Shop", 5000, "0401")), "");  // no transfer
  ASSERT_EQ(formats::addTransfer(book, r, &a2, &b2), "");
  EXPECT_EQ(formats::transferPartner(book, a1), b1);
  EXPECT_EQ(formats::transferPartner(book, b2), a2);
  EXPECT_EQ(formats::transferPartner(book, 2), -1);
  r.toSlot = 1;
  EXPECT_EQ(formats::transferProblem(book, r), "A TRANSFER GOES FROM ONE ACCOUNT TO ANOTHER: CHOOSE TWO DIFFERENT ONES");
}

TEST(LedgerTransfers, DeletingOneOffersToDeleteItsPartner) {
  for (const char* answer : {"y", "n"}) {
    TestMachine t;
    formats::TransactionBook book = formats::TransactionBook::empty();
    writeDisk(t, {});
    book = loadBook(t);
    ASSERT_EQ(formats::addTransfer(book, {1, 7, "061026", 5000, "", ""}), "");
    platform::Drives drives(t.folder);
    ASSERT_FALSE(book.save(drives, 'B'));
    // This script stops at the second question. Nothing may have reached the disk by then, because
    // the next run starts again from both records.
    choose(fromMainMenu(t), 2, 1).enter().press(kw::kDel).type("y");
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(t.text(2, 3, 77)), "DELETE ITS PARTNER IN ACCOUNT SV TOO?(Y/N)");
    choose(fromMainMenu(t), 2, 1).enter().press(kw::kDel).type("y").type(answer);
    ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
    formats::TransactionBook after = loadBook(t);
    ASSERT_EQ(after.recordCount(), answer[0] == 'y' ? 0 : 1);
    // The CH record is the one deleted first. With "n" the SV record stays and keeps its 5000:
    // 50000 + 5000 = 55000.
    EXPECT_EQ(after.balance(7), answer[0] == 'y' ? 50000 : 55000);
  }
}

}  // namespace

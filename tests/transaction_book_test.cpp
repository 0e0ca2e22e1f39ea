// The transaction disk model: accounts, records and their balance fields,
// and the bytes it leaves on the disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "core/text.h"
#include "formats/transaction_book.h"
#include "formats/transaction_stream.h"
#include "tests/support/test_machine.h"

namespace {

using formats::TransactionBook;
using formats::TransactionFields;
namespace fs = std::filesystem;

// GENERAL.INF with its 15 account slots of 146 bytes all blank, so no account is open.
std::string blankDisk() { return std::string(15 * 146, ' '); }

// A machine of its own for each test, with an empty transaction disk in drive B. Tests change a
// book in memory, save it, and then check the files' bytes or load them into a new book.
struct Disk {
  testing_support::TestMachine t;
  Disk() {
    t.writeFile('B', "GENERAL.INF", blankDisk());
    t.writeFile('B', "TRECORD.CNT", formats::encodeCount(0, 1, 0));
    t.writeFile('B', "TRANSACT.DAT", "");
  }
  const platform::Drives& drives() { return t.machine->drives(); }
  // A load error is reported but does not stop the test; the book is returned as the load left it.
  TransactionBook load() {
    TransactionBook book;
    auto e = TransactionBook::load(drives(), 'B', book);
    EXPECT_FALSE(e) << e.message;
    return book;
  }
  // The ASSERT ends only this function, so the calling test goes on after a failed save.
  void save(TransactionBook& book) {
    auto e = book.save(drives(), 'B');
    ASSERT_FALSE(e) << e.message;
  }
  // Slots count from 1: slot 2 starts at byte 146.
  std::string account(int slot) { return t.readFile('B', "GENERAL.INF").substr(std::size_t(slot - 1) * 146, 146); }
  // Counts from 1, while `records()`, `change` and `remove` count from 0: record(3) on the disk is
  // records()[2].
  std::string record(int n) { return t.readFile('B', "TRANSACT.DAT").substr(std::size_t(n - 1) * 128, 128); }
  // -1 stands for a count file that cannot be decoded, which no expected count equals.
  int count() { return formats::decodeCount(t.readFile('B', "TRECORD.CNT")).value_or(-1); }
};

// Amounts are in cents. A record has room for six splits, so `splits` may hold no more; those not
// given keep their defaults.
TransactionFields cheque(const std::string& id, const std::string& date, long cents,
                         std::vector<formats::Split> splits = {}) {
  TransactionFields f;
  f.accountId = id;
  f.reference = "101";
  f.date = date;
  f.description = "Groceries";
  f.amount = cents;
  for (std::size_t i = 0; i < splits.size(); ++i) f.splits[i] = splits[i];
  return f;
}

// The reference "d" is what makes the record raise the balance; any split check is met by putting
// the whole amount on one code.
TransactionFields deposit(const std::string& id, const std::string& date, long cents) {
  TransactionFields f = cheque(id, date, cents, {{cents, "0101"}});
  f.reference = "d";
  f.description = "Salary";
  return f;
}

TEST(TransactionBook, NumberFormsOfTheAccountAndTheRecord) {
  // Always ten characters, a minus sign taking the place of the first digit. 1000000000 cents
  // would need an eleventh, so it is held at 9999999.99.
  const std::vector<std::pair<long, std::string>> account = {
      {100000, "0001000.00"}, {5, "0000000.05"}, {0, "0000000.00"},
      {-5025, "-000050.25"}, {999999999, "9999999.99"}, {1000000000, "9999999.99"}};
  for (const auto& [cents, text] : account) {
    EXPECT_EQ(formats::accountBalanceText(cents), text) << cents;
    // An amount held at the limit cannot be read back as itself, so the way back is checked only
    // up to the limit.
    if (cents <= formats::kMaxAccountBalance) {
      EXPECT_EQ(formats::accountBalanceValue(text), cents) << text;
    }
  }
  // A blank field counts as zero, but a letter among the digits makes the field unreadable.
  EXPECT_EQ(formats::accountBalanceValue("          "), 0);
  EXPECT_FALSE(formats::accountBalanceValue("00x1000.00"));
  // In a record the balance is in cents without a point, right-aligned in nine characters with at
  // least three digits. A negative balance is written as 000, so the sign is not kept there.
  EXPECT_EQ(formats::recordBalanceText(95000), "    95000");
  EXPECT_EQ(formats::recordBalanceText(0), "      000");
  EXPECT_EQ(formats::recordBalanceText(-300), "      000");
  // The amount has the same form in seven characters.
  EXPECT_EQ(core::recordAmount(5), "    005");
  EXPECT_EQ(core::recordAmount(0), "    000");
  EXPECT_EQ(core::recordAmount(1234567), "1234567");
}

TEST(TransactionBook, AccountsOpenedChangedAndClosedInTheirBytes) {
  Disk d;
  TransactionBook book = d.load();
  // The book's editing calls return an empty string when they succeed and a message when they
  // refuse; the tests below rely on this throughout.
  EXPECT_EQ(book.openAccount(2, "CH", "12-3456", "Checking", 150025), "");
  EXPECT_EQ(book.openAccount(7, "SV", "998877", "Savings", -1000), "");
  EXPECT_NE(book.openAccount(2, "XX", "", "", 0), "");   // taken
  EXPECT_NE(book.openAccount(3, "CH", "", "", 0), "");   // ID in use
  EXPECT_NE(book.openAccount(3, "  ", "", "", 0), "");   // cash's ID
  d.save(book);
  std::string a2 = d.account(2);
  EXPECT_EQ(a2.substr(0, 2), "CH");
  EXPECT_EQ(a2.substr(2, 20), "12-3456             ");
  EXPECT_EQ(a2.substr(22, 16), "Checking        ");
  EXPECT_EQ(a2.substr(38, 10), "0001500.25");   // opening balance
  EXPECT_EQ(a2.substr(136, 10), "0001500.25");  // balance, slots 1 to 5
  EXPECT_EQ(a2.substr(91, 10), std::string(10, ' '));
  std::string a7 = d.account(7);
  EXPECT_EQ(a7.substr(91, 10), "-000010.00");  // balance, slots 6 to 15
  EXPECT_EQ(a7.substr(136, 10), std::string(10, ' '));
  EXPECT_EQ(d.account(1), std::string(146, ' '));

  // Loading again makes the next steps start from the saved bytes rather than from the book in
  // memory.
  book = d.load();
  EXPECT_EQ(book.changeAccount(2, "55-1", "Joint checking"), "");
  ASSERT_EQ(book.add(cheque("SV", "061526", 500)), "");
  EXPECT_NE(book.closeAccount(7), "");  // a record names it
  // No record names account 2, so it can be closed, and its slot goes back to 146 blanks.
  EXPECT_EQ(book.closeAccount(2), "");
  d.save(book);
  EXPECT_EQ(d.account(2), std::string(146, ' '));
  // -10.00 less the cheque of 5.00.
  EXPECT_EQ(d.account(7).substr(91, 10), "-000015.00");
}

TEST(TransactionBook, SplitRecordAndTheBalancesOfLaterRecords) {
  Disk d;
  TransactionBook book = d.load();
  ASSERT_EQ(book.openAccount(1, "CH", "1", "Checking", 100000), "");
  ASSERT_EQ(book.add(deposit("CH", "061026", 250000)), "");
  ASSERT_EQ(book.add(cheque("CH", "062026", 10000, {{10000, "0401"}})), "");
  d.save(book);
  // 1000.00 + 2500.00 - 100.00 = 3400.00.
  EXPECT_EQ(d.record(2).substr(51, 9), "   340000");
  // Earlier than both: a split over two codes, 30.00 + 15.50.
  book = d.load();
  ASSERT_EQ(book.add(cheque("CH", "060526", 4550, {{3000, "0401"}, {1550, "0702"}})), "");
  d.save(book);
  // The new record is third in the file although its date is the earliest: the file keeps the
  // order of entry, while the balances follow the dates.
  std::string r = d.record(3);
  // A blank, two characters of account ID, five of reference and six of date.
  EXPECT_EQ(r.substr(0, 14), " CH101  060526");
  EXPECT_EQ(r.substr(44, 7), "   4550");
  // 1000.00 - 45.50 = 954.50, as this record now comes first by date. The two later ones each drop
  // by 45.50, to 3454.50 and 3354.50.
  EXPECT_EQ(r.substr(51, 9), "    95450");
  // Each split is seven characters of cents and four of code; the four unused ones hold 000 and
  // 0000.
  EXPECT_EQ(r.substr(60, 22), "   30000401   15500702");
  EXPECT_EQ(r.substr(82, 44), std::string("    0000000") + "    0000000" + "    0000000" + "    0000000");
  EXPECT_EQ(d.record(1).substr(51, 9), "   345450");
  EXPECT_EQ(d.record(2).substr(51, 9), "   335450");
  EXPECT_EQ(d.account(1).substr(136, 10), "0003354.50");
  EXPECT_EQ(d.count(), 3);

  // Changing the amount moves every later balance; deleting too.
  book = d.load();
  TransactionFields f = formats::fieldsOf(book.records()[2]);
  f.amount = 5000;
  // Raised with the amount, so that the splits 30.00 + 20.00 still make up the 50.00.
  f.splits[1].cents = 2000;
  ASSERT_EQ(book.change(2, f), "");
  ASSERT_EQ(book.remove(0), "");
  d.save(book);
  EXPECT_EQ(d.count(), 2);
  // Without the deposit, the June 5 cheque leaves 1000.00 - 50.00 = 950.00 and the June 20 one
  // 850.00. Removing the first record moved both up by one place in the file.
  EXPECT_EQ(d.record(2).substr(51, 9), "    95000");
  EXPECT_EQ(d.record(1).substr(51, 9), "    85000");
  EXPECT_EQ(d.account(1).substr(136, 10), "0000850.00");

  EXPECT_NE(book.add(cheque("CH", "063126", 100, {{200, "0401"}})), "");  // split beyond the amount
  EXPECT_NE(book.add(cheque("CH", "133126", 100)), "");                   // no month 13
  EXPECT_NE(book.add(cheque("ZZ", "060126", 100)), "");                   // no such account
}

TEST(TransactionBook, RemovalLeavesTheOldSetReadableUnderTheOldCount) {
  Disk d;
  TransactionBook book = d.load();
  ASSERT_EQ(book.openAccount(1, "CH", "1", "Checking", 0), "");
  for (int day = 1; day <= 3; ++day) {
    // Gives 060126, 060226 and 060326, with deposits of 1.00, 2.00 and 3.00.
    TransactionFields f = deposit("CH", "060" + std::to_string(day) + "26", 100 * day);
    ASSERT_EQ(book.add(f), "");
  }
  d.save(book);
  std::string first = d.record(1);
  book = d.load();
  ASSERT_EQ(book.remove(0), "");
  d.save(book);
  // Behind the count, the removed record: a kill before the count was
  // written leaves the three records of before.
  EXPECT_EQ(d.count(), 2);
  // Compared only up to the balance field, which starts at offset 51 and depends on the other
  // records.
  EXPECT_EQ(d.record(3).substr(0, 51), first.substr(0, 51));
  EXPECT_EQ(d.load().recordCount(), 2);
  // Setting the count back by hand makes the disk look as if the save had stopped just before
  // writing it.
  d.t.writeFile('B', "TRECORD.CNT", formats::encodeCount(3, 1, 0));
  book = d.load();
  ASSERT_EQ(book.recordCount(), 3);
  // All three deposits are back: 100 + 200 + 300, whatever their order in the file.
  EXPECT_EQ(book.registerOf("CH").back().balance, 600);

  // Appended records stand beyond the old count until the count is written.
  d.t.writeFile('B', "TRECORD.CNT", formats::encodeCount(2, 1, 0));
  book = d.load();
  ASSERT_EQ(book.add(deposit("CH", "060426", 1000)), "");
  d.save(book);
  d.t.writeFile('B', "TRECORD.CNT", formats::encodeCount(2, 1, 0));
  book = d.load();
  EXPECT_EQ(book.recordCount(), 2);
  // 200 + 300: the deposit of 1000 is in the file, but the count of 2 leaves it out.
  EXPECT_EQ(book.registerOf("CH").back().balance, 500);
}

TEST(TransactionBook, RecordsOfASecondDiskAreShownButNeverChanged) {
  Disk d;
  std::string general = blankDisk();
  general.replace(0, 2, "CH");
  general.replace(136, 10, "0001000.00");
  d.t.writeFile('B', "GENERAL.INF", general);
  // A balance record states 950.00 for the account; the deposit after it and the cheque marked as
  // transferred are what the register must still add up.
  std::string tb = formats::transferredBalanceRecord("CH", "061526", "000095000");
  TransactionFields dep = deposit("CH", "053026", 5000);
  std::string carried = formats::recordOf(dep).bytes;
  std::string moved = formats::markedTransferred(formats::recordOf(cheque("CH", "052026", 700)).bytes);
  d.t.writeFile('B', "TRANSACT.DAT", tb + carried + moved);
  d.t.writeFile('B', "TRECORD.CNT", formats::encodeCount(3, 1, 0));
  TransactionBook book = d.load();
  auto lines = book.registerOf("CH");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].record, 0);  // the balance record first, whatever its date
  EXPECT_EQ(lines[0].balance, 95000);
  // 95000 + 5000 - 700 = 99300. The transferred cheque still counts in the balance even though it
  // can no longer be edited.
  EXPECT_EQ(lines[2].balance, 100000 - 700);
  // Both refusals must leave the records byte for byte as they were loaded.
  EXPECT_NE(book.change(0, dep), "");
  EXPECT_NE(book.remove(2), "");
  EXPECT_EQ(book.records()[0].bytes, tb);
  EXPECT_EQ(book.records()[2].bytes, moved);
}

// The one rule of a record's effect on its balance, shared by the book,
// the carry-over and the journal export: a balance record states the
// balance after it (its amount is part of that balance).
TEST(TransactionBook, WhatEachKindOfRecordDoesToTheBalance) {
  struct Case {
    const char* reference;
    const char* amount;
    const char* balance;
    formats::BalanceEffect effect;
    std::optional<long> signedAmount;
    long after;  // from 10000
  };
  using E = formats::BalanceEffect;
  // Only "d" raises and only "b" sets; 101 and a blank reference both lower. An unreadable amount
  // has no signed value and leaves the 10000 alone. A "b" record takes its balance field as it
  // stands, so an amount of 500 is not added to the 95000.
  const Case cases[] = {
      {"d    ", "   2500", "    12500", E::Raises, 2500, 12500},
      {"101  ", "   2500", "     7500", E::Lowers, -2500, 7500},
      {"     ", "  12x45", "      000", E::Lowers, std::nullopt, 10000},
      {"b    ", "    000", "    95000", E::Sets, 0, 95000},
      {"b    ", "    500", "    95000", E::Sets, 500, 95000},
      {"b    ", "    000", "      000", E::Sets, 0, 0},
  };
  for (const Case& c : cases) {
    formats::TransactionRecord r;
    // `setField` takes the first and last byte of a field, counted from 1 and both included: 4 to
    // 8 is the reference.
    formats::setField(r.bytes, 4, 8, c.reference);
    formats::setField(r.bytes, 45, 51, c.amount);
    formats::setField(r.bytes, 52, 60, c.balance);
    EXPECT_EQ(formats::balanceEffect(r), c.effect) << c.reference << c.amount;
    EXPECT_EQ(formats::signedAmount(r.view()), c.signedAmount) << c.reference << c.amount;
    EXPECT_EQ(formats::balanceAfter(r.view(), 10000), c.after) << c.reference << c.amount;
  }
}

// The transfer's and the carry-over's reader: every counted record once, in
// order, across chunks; the count's rules are the book's.
TEST(TransactionStream, ReadsTheCountedRecordsInChunksByTheBooksRules) {
  Disk d;
  // Three more than a chunk, so the reader must fetch a second chunk that is only partly full.
  const int n = formats::TransactionStream::kChunkRecords + 3;
  std::string all;
  for (int i = 1; i <= n + 2; ++i) {
    std::string r(128, ' ');
    // Each record carries its own number as its description, so a skipped, repeated or misplaced
    // record shows up.
    formats::setField(r, 15, 44, std::to_string(i));
    all += r;
  }
  d.t.writeFile('B', "TRANSACT.DAT", all);  // two records beyond the count
  d.t.writeFile('B', "TRECORD.CNT", formats::encodeCount(std::int16_t(n), 1, 0));
  const formats::RecordCount c = formats::readRecordCount(d.drives(), 'B');
  ASSERT_TRUE(c.opened);
  ASSERT_EQ(c.error, platform::kOk);
  ASSERT_EQ(c.count, n);
  formats::TransactionStream stream;
  ASSERT_EQ(stream.open(d.drives(), 'B', c.count), platform::kOk);
  int seen = 0;
  for (;;) {
    ASSERT_EQ(stream.next(), platform::kOk);
    // The end is an empty chunk with no error, not an error code.
    if (stream.size() == 0) break;
    for (int i = 0; i < stream.size(); ++i) {
      ++seen;
      // `first()` is the number, from 1, of the chunk's first record in the whole file.
      EXPECT_EQ(stream.first() + i, seen);
      EXPECT_EQ(core::trimmed(stream.record(i).description()), std::to_string(seen));
    }
  }
  EXPECT_EQ(seen, n);
  // The file holds n + 2 records, so n + 3 is more than it can give. A negative count is a
  // different error, and a count of 0 opens normally and ends at once.
  EXPECT_EQ(stream.open(d.drives(), 'B', n + 3), platform::kInputPastEnd);
  EXPECT_EQ(stream.open(d.drives(), 'B', -1), platform::kBadRecordNumber);
  EXPECT_EQ(stream.open(d.drives(), 'B', 0), platform::kOk);
  EXPECT_EQ(stream.next(), platform::kOk);
  EXPECT_EQ(stream.size(), 0);
  // An empty count file is opened but ends too early; a missing one is not opened at all. Callers
  // can tell the two apart by `opened`.
  d.t.writeFile('B', "TRECORD.CNT", "");
  const formats::RecordCount empty = formats::readRecordCount(d.drives(), 'B');
  EXPECT_TRUE(empty.opened);
  EXPECT_EQ(empty.error, platform::kInputPastEnd);
  fs::remove(d.t.drive('B') / "TRECORD.CNT");
  EXPECT_FALSE(formats::readRecordCount(d.drives(), 'B').opened);
}

TEST(TransactionBook, RegisterOrderIsYearMonthDayThenRecordNumber) {
  Disk d;
  TransactionBook book = d.load();
  ASSERT_EQ(book.openAccount(1, "CH", "1", "Checking", 10000), "");
  for (const char* date : {"010127", "123126", "020126", "123126", "013126"})
    ASSERT_EQ(book.add(cheque("CH", date, 100)), "");
  std::vector<int> order;
  for (const formats::RegisterLine& l : book.registerOf("CH")) order.push_back(l.record);
  // By date the records run January 31, February 1, the two of December 31 in the order of entry,
  // then January 1 of the next year. Comparing the six digits as text would wrongly put 010127
  // first.
  EXPECT_EQ(order, (std::vector<int>{4, 2, 1, 3, 0}));
  EXPECT_EQ(book.registerOf("CH").back().balance, 9500);
}

TEST(TransactionBook, SaveRefusesAnotherDiskInTheDrive) {
  Disk d;
  TransactionBook book = d.load();
  ASSERT_EQ(book.openAccount(1, "CH", "1", "Checking", 0), "");
  std::string other = blankDisk();
  other.replace(0, 2, "ZZ");
  d.t.writeFile('B', "GENERAL.INF", other);
  // The book was loaded from a disk without accounts, and the drive now holds one with account ZZ,
  // so nothing may be written over it.
  EXPECT_EQ(book.save(d.drives(), 'B').message, formats::kOtherDisk);
  EXPECT_EQ(d.t.readFile('B', "GENERAL.INF"), other);
  d.t.writeFile('B', "GENERAL.INF", blankDisk());
  // With the first disk back, the same book saves: the refusal did not lose the account opened in
  // memory.
  EXPECT_FALSE(book.save(d.drives(), 'B'));
  EXPECT_EQ(d.account(1).substr(0, 2), "CH");
}

TEST(TransactionBook, DamagedDiskIsRefusedWithAMessage) {
  Disk d;
  // The count claims five records, while the file has the 128 bytes of one.
  d.t.writeFile('B', "TRECORD.CNT", formats::encodeCount(5, 1, 0));
  d.t.writeFile('B', "TRANSACT.DAT", std::string(128, ' '));
  TransactionBook book;
  auto e = TransactionBook::load(d.drives(), 'B', book);
  EXPECT_EQ(e.error, platform::kInputPastEnd);
  EXPECT_EQ(e.message, "TRECORD.CNT COUNTS 5 RECORDS BUT TRANSACT.DAT HOLDS 1");
  d.t.writeFile('B', "GENERAL.INF", "short");
  EXPECT_TRUE(TransactionBook::load(d.drives(), 'B', book));
}

TEST(TransactionBook, AppendManyIsAllOrNothingAndStopsAtTheCountLimit) {
  Disk d;
  TransactionBook book = d.load();
  ASSERT_EQ(book.openAccount(1, "CH", "1", "Checking", 0), "");
  std::vector<formats::TransactionRecord> more(3, formats::recordOf(deposit("CH", "060126", 100)));
  // An unknown account in the last place: the two good records before it must not be taken either.
  more[2] = formats::recordOf(deposit("ZZ", "060126", 100));
  EXPECT_NE(book.appendMany(more), "");
  EXPECT_EQ(book.recordCount(), 0);
  more.pop_back();
  EXPECT_EQ(book.appendMany(more), "");
  d.save(book);
  // The records come with no balance of their own that matters; the book works it out, here 100 +
  // 100.
  EXPECT_EQ(d.record(2).substr(51, 9), "      200");
  // 2 + 32766 = 32768, one more than the 16-bit count can hold.
  std::vector<formats::TransactionRecord> many(32766, more[0]);
  EXPECT_NE(book.appendMany(many), "");
  EXPECT_EQ(book.recordCount(), 2);
}

}  // namespace

namespace {

// A disk of three saved records of CH (June 10 to 12), the file holding two
// records more behind the count, as removals leave them.
struct SavedDisk : Disk {
  std::string before;
  // Uses EXPECT throughout because gtest's ASSERT macros return from the function and cannot stand
  // in a constructor. The last record goes first, so index 3 still means the June 13 one.
  SavedDisk() {
    TransactionBook book = load();
    EXPECT_EQ(book.openAccount(1, "CH", "1", "Checking", 10000), "");
    EXPECT_EQ(book.openAccount(2, "SV", "2", "Savings", 0), "");
    for (const char* date : {"061026", "061126", "061226", "061326", "061426"})
      EXPECT_EQ(book.add(cheque("CH", date, 100)), "");
    save(book);
    EXPECT_EQ(book.remove(4), "");
    EXPECT_EQ(book.remove(3), "");
    save(book);
    before = t.readFile('B', "TRANSACT.DAT");
    // Still five records long: the removals lower the count but do not shorten the file.
    EXPECT_EQ(before.size(), 5u * 128);
  }
  // The inode number stays the same when bytes are written into the existing file, and changes
  // when another file is renamed over it. This is how the tests tell the two ways of saving apart.
  ino_t inode() {
    struct stat st{};
    EXPECT_EQ(::stat((t.drive('B') / "TRANSACT.DAT").c_str(), &st), 0);
    return st.st_ino;
  }
  // What TRANSACT.DAT should hold after a save: the book's records one after another, with nothing
  // behind them.
  std::string bytesOf(const TransactionBook& book) {
    std::string all;
    for (const formats::TransactionRecord& r : book.records()) all += r.bytes;
    return all;
  }
};

// `edit` is null for the case where the file itself is altered before the load; `inPlace` tells
// whether TRANSACT.DAT should remain the same file.
struct SaveCase {
  const char* what;
  std::function<void(TransactionBook&, SavedDisk&)> edit;
  bool inPlace;
};

}  // namespace

TEST(TransactionBook, OnlyAppendedRecordsAreWrittenInPlaceBehindTheCount) {
  const SaveCase cases[] = {
      {"later-dated records", [](TransactionBook& b, SavedDisk&) {
         // Later than the last saved record, June 12, so no saved balance changes.
         ASSERT_EQ(b.add(cheque("CH", "070126", 500)), "");
         ASSERT_EQ(b.appendMany({formats::recordOf(deposit("CH", "070226", 900))}), "");
       }, true},
      {"a record of another account, dated earlier", [](TransactionBook& b, SavedDisk&) {
         // The date is earlier than all of CH's, but a balance depends only on the records of its
         // own account.
         ASSERT_EQ(b.add(deposit("SV", "010126", 700)), "");
       }, true},
      {"an earlier-dated record: later balances change", [](TransactionBook& b, SavedDisk&) {
         // June 1 comes before the three saved records, so each of their balances drops by 50 and
         // their bytes must be rewritten.
         ASSERT_EQ(b.add(cheque("CH", "060126", 50)), "");
       }, false},
      {"a change of a saved record", [](TransactionBook& b, SavedDisk&) {
         TransactionFields f = formats::fieldsOf(b.records()[2]);
         f.description = "Hardware";
         ASSERT_EQ(b.change(2, f), "");
         // The append alone could go in place; the changed description in a saved record is what
         // rules it out.
         ASSERT_EQ(b.add(cheque("CH", "070126", 500)), "");
       }, false},
      {"a removal, then an append", [](TransactionBook& b, SavedDisk&) {
         ASSERT_EQ(b.remove(2), "");
         ASSERT_EQ(b.add(cheque("CH", "070126", 500)), "");
       }, false},
      {"a stale balance field mended by the load", nullptr, false},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    SavedDisk d;
    if (!c.edit) {
      std::string stale = d.before;
      // The first record's balance should be 10000 - 100 = 9900. The load puts that right in
      // memory, so the book differs from the file before any edit.
      stale.replace(51, 9, "      000");
      d.t.writeFile('B', "TRANSACT.DAT", stale);
    }
    // Taken after the stale file is written, as that write may itself replace the file.
    ino_t inode = d.inode();
    TransactionBook book = d.load();
    if (c.edit) c.edit(book, d);
    else ASSERT_EQ(book.add(cheque("CH", "070126", 500)), "");
    d.save(book);
    // The book often has fewer records than the five in the file before, so the save must also cut
    // off what was left behind the count.
    std::string after = d.t.readFile('B', "TRANSACT.DAT");
    EXPECT_EQ(d.inode() == inode, c.inPlace);
    // Either way the file is the book's records, exactly, and the count and
    // the balances follow.
    EXPECT_EQ(after, d.bytesOf(book));
    if (c.inPlace) {
      // The three counted records must not be touched, so that they stay readable under the old
      // count if the save is interrupted.
      EXPECT_EQ(after.substr(0, 3 * 128), d.before.substr(0, 3 * 128));
    }
    EXPECT_EQ(d.count(), book.recordCount());
    TransactionBook again = d.load();
    // The saved balances agree with those the load works out, so there is nothing left to mend.
    EXPECT_FALSE(again.unsaved());
    EXPECT_EQ(d.bytesOf(again), after);
    EXPECT_FALSE(book.unsaved());
  }
}

TEST(TransactionBook, AFailedAppendLeavesTheDiskAsItWasAndCanBeSavedAgain) {
  SavedDisk d;
  const std::string general = d.t.readFile('B', "GENERAL.INF"), count = d.t.readFile('B', "TRECORD.CNT");
  TransactionBook book = d.load();
  // 200 records are 25600 bytes, enough to go well beyond the size limit set below.
  std::vector<formats::TransactionRecord> more(200, formats::recordOf(cheque("CH", "070126", 5)));
  ASSERT_EQ(book.appendMany(more), "");
  auto unchanged = [&] {
    std::string now = d.t.readFile('B', "TRANSACT.DAT");
    EXPECT_EQ(now.substr(0, 3 * 128), d.before.substr(0, 3 * 128));
    // The two records behind the count may be gone, but no part of the failed append may make the
    // file longer than before.
    EXPECT_LE(now.size(), d.before.size());
    EXPECT_EQ(d.t.readFile('B', "TRECORD.CNT"), count);
    EXPECT_EQ(d.t.readFile('B', "GENERAL.INF"), general);
  };
  // Without write permission on the folder no file can be created in it. The root user is not
  // bound by these bits, so the test needs an ordinary one.
  fs::permissions(d.t.drive('B'), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(book.save(d.drives(), 'B').error, platform::kPermissionDenied);
  fs::permissions(d.t.drive('B'), fs::perms::owner_write, fs::perm_options::add);
  unchanged();
  {
    // The disk fills part way through the records (the file size limit
    // stands in for a full disk).
    struct rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, so it can be raised again afterwards. With SIGXFSZ ignored,
    // a write beyond the limit returns an error instead of ending the process.
    struct rlimit small = old;
    // 4608 bytes, while the 203 records need 25984: the write starts and then fails.
    small.rlim_cur = 4 * 128 + 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto e = book.save(d.drives(), 'B');
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(e.error, platform::kDiskFull);
  }
  unchanged();
  // After a failed save the book still counts as unsaved and keeps the 200 records, so the next
  // save writes all 203.
  EXPECT_TRUE(book.unsaved());
  d.save(book);
  EXPECT_EQ(d.count(), 203);
  EXPECT_EQ(d.t.readFile('B', "TRANSACT.DAT"), d.bytesOf(book));
}

namespace {

// A disk of another program: its account holds the balance after its
// records but not the register's opening balance.
TEST(TransactionBook, AnAccountWithoutTheRegistersOpeningBalanceOpensAtItsStoredBalanceLessItsRecords) {
  struct Case {
    const char* opening;  // bytes 39-48
    long expected;
  };
  // With the field blank or unreadable, the opening balance is the stored 1000.00 plus the cheque
  // of 100.00 = 1100.00. A readable 500.00 is kept, and the balance becomes 400.00 whatever the
  // account has stored.
  for (const Case& c : {Case{"          ", 110000}, Case{"1000,00   ", 110000}, Case{"0000500.00", 50000}}) {
    SCOPED_TRACE(c.opening);
    Disk d;
    std::string general = blankDisk();
    formats::setField(general, 1, 2, "A1");
    formats::setField(general, 23, 38, "Checking");
    formats::setField(general, 39, 48, c.opening);
    formats::setField(general, 137, 146, "0001000.00");
    d.t.writeFile('B', "GENERAL.INF", general);
    d.t.writeFile('B', "TRANSACT.DAT", formats::recordOf(cheque("A1", "030226", 10000)).bytes);
    d.t.writeFile('B', "TRECORD.CNT", formats::encodeCount(1, 1, 0));
    TransactionBook book = d.load();
    EXPECT_EQ(book.openingBalance(1), c.expected);
    EXPECT_EQ(book.balance(1), c.expected - 10000);
  }
}

// The derived opening balance is on the disk before the first record is:
// a save that fails with the records leaves a disk whose next load gives
// the same balances.
TEST(TransactionBook, TheDerivedOpeningBalanceIsSavedBeforeAnyRecord) {
  Disk d;
  std::string general = blankDisk();
  formats::setField(general, 1, 2, "A1");
  formats::setField(general, 137, 146, "0001000.00");
  d.t.writeFile('B', "GENERAL.INF", general);
  d.t.writeFile('B', "TRANSACT.DAT", formats::recordOf(cheque("A1", "030226", 10000)).bytes);
  d.t.writeFile('B', "TRECORD.CNT", formats::encodeCount(1, 1, 0));
  TransactionBook book = d.load();
  // 100 cheques of 0.05, together 5.00.
  std::vector<formats::TransactionRecord> more(100, formats::recordOf(cheque("A1", "030326", 5)));
  ASSERT_EQ(book.appendMany(more), "");
  {
    struct rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // GENERAL.INF takes 15 * 146 = 2190 bytes; the 101 records take 12928.
    small.rlim_cur = 4096;  // GENERAL.INF fits, the records do not
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto e = book.save(d.drives(), 'B');
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(e.error, platform::kDiskFull);
  }
  // The opening balance is written but the balance and the count are still the old ones. Were the
  // new records counted while this field was blank, a load would derive 1000.00 + 100.00 + 5.00 =
  // 1105.00 instead.
  EXPECT_EQ(d.account(1).substr(38, 10), "0001100.00");
  EXPECT_EQ(d.account(1).substr(136, 10), "0001000.00");
  EXPECT_EQ(d.count(), 1);
  TransactionBook again = d.load();
  EXPECT_EQ(again.openingBalance(1), 110000);
  EXPECT_EQ(again.balance(1), 100000);
  d.save(book);
  // 1000.00 - 5.00: the second save takes in all the cheques that the failed one could not.
  EXPECT_EQ(d.account(1).substr(136, 10), "0000995.00");
}

}  // namespace

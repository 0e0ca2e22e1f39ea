// The asset/liability data disk: its bytes read and written back.
#include "formats/asset_liability_disk.h"

#include <gtest/gtest.h>

#include "formats/asset_records.h"
#include "formats/transaction_records.h"

namespace {

using formats::AssetDiskFiles;
using formats::AssetLiabilityDisk;

// The braces build the string from single characters, so the zero bytes stay in it. The count sits
// in the first two bytes, low byte first: 3 gives 03 00 and then four zeros, 300 would give 2C 01.
std::string count(int k) { return std::string{char(k & 0xFF), char(k >> 8), 0, 0, 0, 0}; }

// What diskinit writes from three coded entries.
AssetDiskFiles freshDisk() {
  AssetDiskFiles f;
  f.count = count(3);
  f.items = formats::assetRecord(1, "1010 Cash on Hand", "123126") + formats::assetRecord(2, "1130 Residence", "123126") +
            formats::assetRecord(3, "2060 Home Mortgage", "123126");
  // 160 blank records of 40 bytes, 6400 in all. A blank record means no loan and no linked
  // account.
  f.general = std::string(160 * 40, ' ');
  // 6000 bytes hold 166 months of 36 bytes with 24 bytes over, which is where the history's room
  // of 166 comes from.
  f.search = std::string(3000 * 2, ' ');
  return f;
}

// A failed decode is reported but does not stop the test, so the caller then goes on with whatever
// the disk holds. The year 2026 is passed along because the records' dates have two-digit years.
AssetLiabilityDisk decoded(const AssetDiskFiles& f) {
  AssetLiabilityDisk d;
  const formats::AssetDiskError e = formats::decodeAssetLiabilityDisk(f, 2026, d);
  EXPECT_FALSE(e) << e.message;
  return d;
}

TEST(AssetLiabilityDisk, ADiskJustMadeReadsAsItsItemsAtZero) {
  const AssetLiabilityDisk d = decoded(freshDisk());
  ASSERT_EQ(d.items.size(), 3u);
  EXPECT_EQ(d.items[1].code, "1130");
  EXPECT_EQ(d.items[1].title, "Residence");
  EXPECT_EQ(d.items[1].value.cents, 0);
  EXPECT_EQ(d.items[1].value.date, "123126");
  EXPECT_FALSE(d.items[1].liability());
  EXPECT_TRUE(d.items[2].liability());
  EXPECT_TRUE(d.history.empty());
  EXPECT_EQ(d.historyRoom, 166);
  // Written back unchanged, the files are as diskinit made them.
  AssetDiskFiles again;
  ASSERT_FALSE(formats::encodeAssetLiabilityDisk(d, again));
  EXPECT_EQ(again.items, freshDisk().items);
  EXPECT_EQ(again.count, freshDisk().count);
  EXPECT_EQ(again.general, freshDisk().general);
  EXPECT_EQ(again.search, freshDisk().search);
}

TEST(AssetLiabilityDisk, ValuesAreCentsWithTheirFurtherDigitsInBytes87To90) {
  // The low field keeps the last eight digits and the high field what stands before them.
  // 9,999,999,999 splits into "99" and "99999999". A minus sign goes in front of the first digit,
  // so -99,999,999, whose digits fill the low field, has its sign alone in the high one.
  struct Case {
    long cents;
    std::string low;   // bytes 55-62
    std::string high;  // bytes 87-88
  };
  const Case cases[] = {
      {0, "     000", "  "},         {5, "     005", "  "},         {-5, "    -005", "  "},
      {99'999'999, "99999999", "  "}, {100'000'000, "00000000", " 1"}, {9'999'999'999, "99999999", "99"},
      {-99'999'999, "99999999", " -"}, {-999'999'999, "99999999", "-9"},
      {45'000'000, "45000000", "  "},
  };
  for (const Case& c : cases) {
    AssetLiabilityDisk d = decoded(freshDisk());
    d.items[0].value.cents = c.cents;
    // The earlier value gets a different figure from the current one, so that a mix-up of their
    // digits would show when both are read back. The division drops the remainder: -5 gives -1.
    d.items[0].earlier.cents = c.cents / 3;
    AssetDiskFiles f;
    ASSERT_FALSE(formats::encodeAssetLiabilityDisk(d, f));
    const std::string_view r = std::string_view(f.items).substr(0, 90);
    EXPECT_EQ(formats::field(r, 55, 62), c.low) << c.cents;
    EXPECT_EQ(formats::field(r, 87, 88), c.high) << c.cents;
    // The record number at the front must survive the writing of the values.
    EXPECT_EQ(formats::field(r, 1, 4), "0001");
    const AssetLiabilityDisk back = decoded(f);
    EXPECT_EQ(back.items[0].value.cents, c.cents);
    EXPECT_EQ(back.items[0].earlier.cents, c.cents / 3);
  }
  AssetLiabilityDisk d = decoded(freshDisk());
  // One cent above the largest value, 9,999,999,999 cents, would need an eleventh digit, and the
  // two fields together have ten.
  d.items[0].value.cents = formats::kMaxItemValue + 1;
  AssetDiskFiles f;
  EXPECT_TRUE(formats::encodeAssetLiabilityDisk(d, f));  // refused, not cut
}

TEST(AssetLiabilityDisk, LoansLinksAndHistoryReadBackFromTheirFiles) {
  AssetLiabilityDisk d = decoded(freshDisk());
  core::LoanTerms t;
  // 100,000.00 at 4 percent, the rate being in thousandths of a percent, over 360 months and with
  // 50.00 extra in each payment.
  t.principal = 10'000'000;
  t.rateMilli = 4000;
  t.months = 360;
  t.firstPayment = {2026, 2, 1};
  t.extra = 5000;
  d.items[2].loan = t;
  d.items[0].accountId = "CK";
  d.items[0].accountName = "First Checking";
  // The December entry of the 5th is made first so that the one of the 31st finds a month to
  // replace. Three calls therefore leave two months.
  formats::recordMonth(d, {2026, 11, 30});
  formats::recordMonth(d, {2026, 12, 5});
  d.items[1].value.cents = 30'000'000;
  formats::recordMonth(d, {2026, 12, 31});  // the same month: replaced
  AssetDiskFiles f;
  ASSERT_FALSE(formats::encodeAssetLiabilityDisk(d, f));
  EXPECT_EQ(f.general.size(), 6400u);
  // Item number, the letter K for a linked account, its two-character id, and its name filled with
  // blanks to 40 bytes.
  EXPECT_EQ(f.general.substr(0, 40), "0001KCKFirst Checking                   ");
  // The letter L marks a loan: principal in 10 bytes, rate in 5, months in 3, first payment in 6,
  // extra in 8, then 3 blanks. Item 2 has neither loan nor link and takes no record, so item 3
  // comes second.
  EXPECT_EQ(f.general.substr(40, 40), "0003L  10000000 4000360020126    5000   ");
  EXPECT_EQ(f.search.size(), 6000u);
  // The mortgage counts at its balance after the payments due by then.
  const long owed = core::loanBalanceOn(t, {2026, 12, 31});
  EXPECT_EQ(owed, 9'782'912);
  // The second month starts at byte 36: an eight-digit date, then assets and liabilities
  // right-justified in 14 bytes each.
  EXPECT_EQ(f.search.substr(36, 36), "20261231      30000000       9782912");
  const AssetLiabilityDisk back = decoded(f);
  ASSERT_TRUE(back.items[2].loan);
  EXPECT_EQ(back.items[2].loan->firstPayment, t.firstPayment);
  EXPECT_EQ(back.items[2].loan->extra, 5000);
  EXPECT_EQ(back.items[0].accountId, "CK");
  EXPECT_EQ(back.items[0].accountName, "First Checking");
  ASSERT_EQ(back.history.size(), 2u);
  EXPECT_EQ(back.history[0].day, (core::LoanDate{2026, 11, 30}));
  // 30,000,000 less 9,782,912 is 20,217,088 cents.
  EXPECT_EQ(back.history[1].netWorth(), 30'000'000 - owed);
}

TEST(AssetLiabilityDisk, AFullHistoryDropsItsOldestMonth) {
  AssetLiabilityDisk d = decoded(freshDisk());
  // 170 months from January 2010 are four more than the room of 166, so January to April drop out
  // and May 2010 comes first.
  for (int m = 0; m < 170; ++m) formats::recordMonth(d, {2010 + m / 12, m % 12 + 1, 1});
  EXPECT_EQ(d.history.size(), 166u);
  EXPECT_EQ(d.history.front().day, (core::LoanDate{2010, 5, 1}));
}

TEST(AssetLiabilityDisk, ADamagedDiskIsRefusedWithItsFileNamed) {
  const auto refusal = [](AssetDiskFiles f) {
    AssetLiabilityDisk d;
    // A mark set beforehand shows whether a refused decode has written into the caller's disk.
    d.countThird = 7;
    const formats::AssetDiskError e = formats::decodeAssetLiabilityDisk(f, 2026, d);
    EXPECT_EQ(d.countThird, 7);  // untouched
    return e.message;
  };
  AssetDiskFiles f = freshDisk();
  f.count = count(4);
  EXPECT_EQ(refusal(f), "ARECORD.CNT COUNTS 4 RECORDS, ASSTLIAB.DAT HOLDS 3");
  f = freshDisk();
  f.count = "\x01";
  EXPECT_EQ(refusal(f), "ARECORD.CNT IS DAMAGED");
  f = freshDisk();
  // The length is given because a string made from the literal alone would end at its first zero
  // byte. FF FF reads as a signed 16-bit number, -1.
  f.count = std::string("\xFF\xFF\0\0\0\0", 6);
  EXPECT_EQ(refusal(f), "ARECORD.CNT COUNTS -1 RECORDS");
  f = freshDisk();
  // Index 148 is byte 59 of the second 90-byte record, inside the value's bytes 55 to 62.
  f.items[90 + 58] = 'X';
  EXPECT_EQ(refusal(f), "ASSTLIAB.DAT IS DAMAGED AT RECORD 2");
  f = freshDisk();
  // X is neither K nor L. The first record is still blank and passes, so the second is the one
  // named.
  f.general.replace(40, 5, "0001X");
  EXPECT_EQ(refusal(f), "ALGENRL.INF IS DAMAGED AT RECORD 2");
  f = freshDisk();
  f.search.replace(0, 8, "2026AB01");
  EXPECT_EQ(refusal(f), "ALSSEARC.DAT IS DAMAGED AT MONTH 1");
  // Fewer counted than held: the rest is not read.
  f = freshDisk();
  // A count below the records held is accepted, while the count of 4 above was refused because a
  // record would be missing.
  f.count = count(2);
  EXPECT_EQ(decoded(f).items.size(), 2u);
}

TEST(AssetLiabilityDisk, AnItemsValueOnADateIsItsLatestValuationByThen) {
  formats::AssetItem item;
  item.earlier = {100, "010526"};
  item.value = {200, "060126"};
  // A valuation counts from its own day on: June 1 gives 200, May 31 still gives 100, and a day
  // before both valuations gives no value rather than zero.
  EXPECT_EQ(formats::valueOn(item, {2026, 6, 1}, 2026), 200);
  EXPECT_EQ(formats::valueOn(item, {2026, 5, 31}, 2026), 100);
  EXPECT_EQ(formats::valueOn(item, {2025, 12, 31}, 2026), std::nullopt);
  // The current valuation moves to the earlier place and the new one takes its own. The old
  // earlier value of 100 is gone, since an item keeps two.
  formats::revalue(item, 300, {2026, 7, 4});
  EXPECT_EQ(item.earlier.cents, 200);
  EXPECT_EQ(item.earlier.date, "060126");
  EXPECT_EQ(item.value.date, "070426");
}

}  // namespace

// The records diskinit builds for a new transaction disk.
#include <gtest/gtest.h>

#include "formats/transaction_records.h"

namespace {

// A fraction below one or a negative value comes out as blanks and 000, and a tenth digit falls
// off the left: 1234567890 gives 234567890.
TEST(TransactionRecords, BalanceTextKeepsTheLastNineCharactersOfTheRightAlignedText) {
  const std::vector<std::pair<double, std::string>> cases = {
      {95000, "    95000"},  {1, "        1"},          {0.99, "      000"}, {0, "      000"},
      {-250, "      000"},   {123456789, "123456789"}, {1234567890, "234567890"},
  };
  for (const auto& [cents, text] : cases) EXPECT_EQ(formats::balanceText(cents), text) << cents;
}

// Slot 5 reads the ten characters at offset 136 and slot 6 those at 91, so a higher slot is not
// further along; dropping the point turns 0001000.00 into nine digits.
TEST(TransactionRecords, BalanceDigitsComeFromTheSlotsOwnFieldWithoutTheSeparator) {
  formats::AccountRecord a;
  a.bytes.replace(91, 10, "0000300.50");
  a.bytes.replace(136, 10, "0001000.00");
  EXPECT_EQ(formats::balanceDigits(a, 5), "000100000");
  EXPECT_EQ(formats::balanceDigits(a, 6), "000030050");
}

TEST(TransactionRecords, TransferredBalanceAndMarkedRecordsHaveTheirFieldsInPlace) {
  const std::string tb = formats::transferredBalanceRecord("07", "061526", "   100000");
  // Stops the test on a short record, since the field checks and the index 126 below need the full
  // length.
  ASSERT_EQ(tb.size(), 128u);
  formats::TransactionRecord r{tb};
  EXPECT_EQ(r.cleared(), 'R');
  EXPECT_EQ(r.accountId(), "07");
  EXPECT_EQ(r.reference(), "b    ");
  EXPECT_EQ(r.date(), "061526");
  EXPECT_EQ(r.description(), "Transferred Balance           ");
  EXPECT_EQ(r.amount(), "    000");
  EXPECT_EQ(r.balance(), "   100000");
  for (int g = 1; g <= 6; ++g) {
    EXPECT_EQ(r.group(g).amount, "    000");
    EXPECT_EQ(r.group(g).code, "0000");
  }
  EXPECT_EQ(tb[126], ' ');
  EXPECT_EQ(r.flag(), 'T');

  // Marking may change just the description (bytes 14 to 43) and the flag in the last byte; the
  // two substr checks compare what lies around them.
  formats::TransactionRecord m{formats::markedTransferred(tb)};
  EXPECT_EQ(m.description(), formats::kTransferredMark);
  EXPECT_EQ(m.flag(), 'A');
  EXPECT_EQ(m.bytes.substr(0, 14), tb.substr(0, 14));
  EXPECT_EQ(m.bytes.substr(44, 83), tb.substr(44, 83));
}

}  // namespace

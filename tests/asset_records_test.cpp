// The asset/liability template and its reading.
#include <gtest/gtest.h>

#include "formats/asset_records.h"

namespace {

using formats::ItemStatus;

TEST(AssetRecords, TheTemplateReadsOnlyWithAWholeRowCountAndAllItsEntries) {
  std::string row;
  // The count line counts rows of ten entries, so one row is ten lines.
  for (int i = 0; i < 10; ++i) row += "\"1010 Cash\"\r\n";
  // A count of 2 with ten entries runs past the end, while lines after the counted ones are
  // ignored. Zero rows are valid; 51, a negative, a fraction and a word are refused as counts.
  const std::vector<std::pair<std::string, ItemStatus>> cases = {
      {" 1 \r\n" + row, ItemStatus::Ok},          {"1\r\n" + row + "extra\r\n", ItemStatus::Ok},
      {" 0 \r\n", ItemStatus::Ok},                {" 2 \r\n" + row, ItemStatus::PastEnd},
      {"", ItemStatus::PastEnd},                  {" 51 \r\n", ItemStatus::NotANumber},
      {"-1 \r\n", ItemStatus::NotANumber},        {" 1.5 \r\n" + row, ItemStatus::NotANumber},
      {"\"ten\"\r\n" + row, ItemStatus::NotANumber},
  };
  for (const auto& [bytes, status] : cases) {
    formats::AssetTemplate t;
    // The mark shows that a refused template leaves the caller's entries as they were.
    t.entries = {"kept"};
    EXPECT_EQ(formats::decodeAssetTemplate(bytes, t), status) << bytes;
    if (status != ItemStatus::Ok) {
      EXPECT_EQ(t.entries, std::vector<std::string>{"kept"}) << bytes;
    }
  }
}

TEST(AssetRecords, AnEntryIsCodedWhenItsLeadingNumberIsNotZero) {
  // Leading blanks are skipped before the number is read. Text that starts with a letter has no
  // leading number, so "A100" is not coded in spite of its digits.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"1010 Cash", true}, {" 12 Bonds", true}, {"", false},
      {"0", false},        {"0000 Spare", false}, {"A100 Letters", false},
  };
  for (const auto& [entry, coded] : cases) EXPECT_EQ(formats::isCodedEntry(entry), coded) << entry;
}

TEST(AssetRecords, TheTemplateIsWrittenAsACountLineAndQuotedEntries) {
  formats::AssetTemplate t;
  t.entries.assign(10, "");
  // The comma shows why entries are quoted: it belongs to the entry and must not split it in two
  // when read back.
  t.entries[0] = "1010 Cash, at home";
  std::string expected = " 1 \r\n\"1010 Cash, at home\"\r\n";
  for (int i = 1; i < 10; ++i) expected += "\"\"\r\n";
  EXPECT_EQ(formats::encodeAssetTemplate(t), expected);
  formats::AssetTemplate back;
  ASSERT_EQ(formats::decodeAssetTemplate(expected, back), ItemStatus::Ok);
  EXPECT_EQ(back.entries, t.entries);
}

}  // namespace

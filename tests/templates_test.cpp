// The templates of the program disk, as the test machine lays them on A:.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "formats/asset_records.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::TestMachine;

// The lines of a text file; every one must end in CR LF.
std::vector<std::string> crlfLines(const std::string& bytes, const std::string& name) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << name << ": last line without CR LF";
    // EXPECT does not stop the function, so this must. Otherwise npos + 2 would wrap round to 1
    // and the loop would start over near the beginning.
    if (end == std::string::npos) break;
    std::string line = bytes.substr(start, end - start);
    // The search above splits only at the pair, so a CR or LF on its own would still be inside the
    // line.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << name << ": stray line end";
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

// The text of a quoted line; the line must be one quoted item.
std::string unquoted(const std::string& line, const std::string& name) {
  EXPECT_GE(line.size(), 2u) << name;
  // A single quote mark would pass as both first and last character, and front() needs a line that
  // is not empty.
  if (line.size() < 2) return {};
  EXPECT_EQ(line.front(), '"') << name << ": " << line;
  EXPECT_EQ(line.back(), '"') << name << ": " << line;
  std::string text = line.substr(1, line.size() - 2);
  EXPECT_EQ(text.find('"'), std::string::npos) << name << ": " << line;
  return text;
}

TEST(Templates, CategoryTitlesAreAHouseholdBudgetOf14Categories) {
  TestMachine t;
  std::vector<std::string> lines = crlfLines(t.readFile('A', "bucat.dat"), "bucat.dat");
  // 14 categories of 11 lines each, a title and then ten subcategory slots. The third category (c
  // = 2) has its title at index 22 and its slots at 23 to 32. A wrong count stops the test before
  // any index can run past the end.
  ASSERT_EQ(lines.size(), 154u);
  for (int c = 0; c < 14; ++c) {
    std::string category = unquoted(lines[std::size_t(c * 11)], "bucat.dat");
    EXPECT_FALSE(category.empty()) << "category " << c + 1;
    EXPECT_LE(category.size(), 20u) << category;
    int used = 0;
    for (int slot = 1; slot <= 10; ++slot) {
      std::string sub = unquoted(lines[std::size_t(c * 11 + slot)], "bucat.dat");
      EXPECT_LE(sub.size(), 16u) << sub;
      used += !sub.empty();
    }
    EXPECT_GE(used, 3) << category;
  }
  EXPECT_EQ(unquoted(lines[0], "bucat.dat"), "INCOME");
}

TEST(Templates, AssetTableHasItsCodedEntriesFirstSoEachGetsARecord) {
  TestMachine t;
  const std::string bytes = t.readFile('A', "alcat.dat");
  std::vector<std::string> lines = crlfLines(bytes, "alcat.dat");
  formats::AssetTemplate assets;
  ASSERT_EQ(formats::decodeAssetTemplate(bytes, assets), formats::ItemStatus::Ok);
  ASSERT_GE(assets.rows(), 2);
  // One line for the row count, then ten entries a row: 2 rows make 21 lines.
  ASSERT_EQ(lines.size(), std::size_t(1 + assets.rows() * 10));
  EXPECT_EQ(lines[0], " " + std::to_string(assets.rows()) + " ");

  // The disk's records follow the first K entries, so no empty entry may
  // stand before a coded one.
  const int coded = formats::codedEntryCount(assets);
  EXPECT_GT(coded, 20);
  EXPECT_LT(coded, assets.rows() * 10) << "some rows keep empty entries";
  std::set<std::string> codes;
  for (int i = 0; i < int(assets.entries.size()); ++i) {
    const std::string entry = unquoted(lines[std::size_t(i + 1)], "alcat.dat");
    // `coded` is a count, so it is also the index of the first entry that must have no code. A
    // coded entry found from there on means the coded ones are not all in front.
    if (i >= coded) {
      EXPECT_FALSE(formats::isCodedEntry(entry)) << "entry " << i + 1 << ": " << entry;
      continue;
    }
    // Six characters are the least for a code, a space and some text, and they make the fixed
    // positions below valid.
    ASSERT_GE(entry.size(), 6u) << entry;
    // The first character that is no digit must be at index 4, so the code has exactly four
    // digits: "123 Car" gives 3 and fails.
    EXPECT_EQ(entry.find_first_not_of("0123456789"), 4u) << entry;
    EXPECT_EQ(entry[4], ' ') << entry;
    // The 5 is the code and its space, leaving up to 50 characters of text.
    EXPECT_LE(entry.size() - 5, 50u) << entry;
    // insert() reports false in `second` when the code is already in the set.
    EXPECT_TRUE(codes.insert(entry.substr(0, 4)).second) << "code used twice: " << entry;
  }
}

TEST(Templates, StatementPagesAndIndexesHold66QuotedLines) {
  TestMachine t;
  for (const char* name : {"in.st", "in.idx", "ba.st", "ba.idx"}) {
    std::vector<std::string> lines = crlfLines(t.readFile('A', name), name);
    ASSERT_EQ(lines.size(), 66u) << name;
    for (const std::string& line : lines) {
      std::string text = unquoted(line, name);
      // An index line is either empty, for a text line without a code, or exactly four digits. The
      // page files have only a width limit.
      if (std::string(name).ends_with(".idx"))
        EXPECT_TRUE(text.empty() || (text.size() == 4 && text.find_first_not_of("0123456789") == std::string::npos))
            << name << ": " << text;
      else
        EXPECT_LE(text.size(), 78u) << name << ": " << text;
    }
  }
}

}  // namespace

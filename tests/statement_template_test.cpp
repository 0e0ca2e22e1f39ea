// The template pairs of the program disk, and templates that do not fit.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "formats/statement_template.h"
#include "formats/text_items.h"

namespace {

// A file that cannot be opened gives an empty string instead of an error here, so a missing
// template first shows in the parse that follows.
std::string fileBytes(const std::string& name) {
  std::ifstream in(std::string(TEMPLATE_DIR) + "/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string lines(int n, const std::string& text) {
  std::string out;
  for (int i = 0; i < n; ++i) out += formats::quotedLine(text);
  return out;
}

TEST(StatementTemplate, TheProgramDisksPairsRead) {
  formats::StatementTemplate in, ba;
  std::string error;
  ASSERT_TRUE(formats::parseStatementTemplate(fileBytes("in.st"), fileBytes("in.idx"), in, error)) << error;
  ASSERT_TRUE(formats::parseStatementTemplate(fileBytes("ba.st"), fileBytes("ba.idx"), ba, error)) << error;
  // Index 4 is the fifth line of the page. Its leading spaces are expected back, so the parser
  // must not trim text.
  EXPECT_EQ(in.lines[4].text, "   Salary/Wages");
  EXPECT_EQ(in.lines[4].code(), 101);
  EXPECT_FALSE(in.lines[0].hasCode());
}

TEST(StatementTemplate, RefusesShortFilesAndIndexesThatAreNotCodes) {
  formats::StatementTemplate t;
  // A marker for the three refusals below: a failed parse must leave the caller's template as it
  // was.
  t.lines[0].text = "kept";
  std::string error;
  EXPECT_FALSE(formats::parseStatementTemplate(lines(65, "x"), lines(66, ""), t, error));
  EXPECT_NE(error.find("text file"), std::string::npos);
  EXPECT_FALSE(formats::parseStatementTemplate(lines(66, "x"), lines(67, ""), t, error));
  // The 65 empty entries push "12a4" to the last line, and the error must count lines from 1.
  EXPECT_FALSE(formats::parseStatementTemplate(lines(66, "x"), lines(65, "") + formats::quotedLine("12a4"), t, error));
  EXPECT_NE(error.find("line 66"), std::string::npos);
  EXPECT_EQ(t.lines[0].text, "kept");
  // Leading zeros are accepted and read as decimal, so "0100" is code 100.
  EXPECT_TRUE(formats::parseStatementTemplate(lines(66, "x"), lines(65, "") + formats::quotedLine("0100"), t, error));
  EXPECT_EQ(t.lines[65].code(), 100);
}

}  // namespace

// The income statement's road in a real terminal: the main menu's PRINT >
// Income Statement, a quarter on the screen, its pages on the printer, and
// back to the main menu.
#include <gtest/gtest.h>

#include "formats/income_statement.h"
#include "formats/statement_template.h"
#include "tests/e2e/road.h"

namespace {

using e2e::contains;
using e2e::UserRoad;
namespace fs = std::filesystem;

// Writes a budget disk, starts the suite and opens the income statement for months 1 to 3, then
// compares the screen and the printed page with a statement built here from the same data and the
// program disk's layout files. Two rows are also checked against literal amounts, which do not
// depend on the formatter called here.
TEST_F(UserRoad, TheIncomeStatementFromTheMainMenuToThePrintedPage) {
  core::BudgetData data = e2e::freshBudget();
  for (int m = 1; m <= 12; ++m) {
    data.budget(1, m, 1) = 3000;
    // February alone differs, so January to March give 3,000 + 3,150.50 + 3,000 = 9,150.50 against
    // a budget of 9,000.00.
    data.actual(1, m, 1) = m == 2 ? 3150.50f : 3000;
    data.budget(2, m, 1) = 1200;
    data.actual(2, m, 1) = 1200;
    data.budget(4, m, 1) = 400;
    data.actual(4, m, 1) = 432.17f;
  }
  e2e::writeBudgetDisk(drive('B'), data);
  ASSERT_NO_FATAL_FAILURE(startSuite());

  keys({"Right", "Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(1, " Income Statement")) << screen();
  ASSERT_TRUE(waitRow(2, "VIEW    PRINT    COMPARE    EXIT")) << screen();
  keys({"Enter", "Enter"});
  ASSERT_NO_FATAL_FAILURE(chooseMonthRange(1, 3));
  ASSERT_TRUE(waitRow(25, "<F2> PRINT")) << screen();

  formats::StatementTemplate layout;
  std::string error;
  ASSERT_TRUE(formats::parseStatementTemplate(e2e::slurp(fs::path(PROGRAM_DISK) / "in.st"),
                                              e2e::slurp(fs::path(PROGRAM_DISK) / "in.idx"), layout, error));
  const formats::IncomeStatement statement = formats::incomeStatement(layout, {{&data, {1, 3}}, std::nullopt});
  for (int r = 3; r <= 24; ++r) EXPECT_EQ(e2e::padded(row(r), 80), e2e::padded(statement.lines[std::size_t(r - 3)], 80));
  EXPECT_TRUE(contains(row(9), "   Salary/Wages                      9,150.50     9,000.00       150.50   100.0"))
      << screen();
  keys({"PageDown"});
  ASSERT_TRUE(waitRow(24, "Savings Rate")) << screen();
  // 3 x (1,200 + 432.17) = 4,896.51 against 3 x 1,600 = 4,800.00; 53.5 is its percentage of the
  // 9,150.50 income.
  EXPECT_TRUE(contains(screen(), "                  TOTAL EXPENSES     4,896.51     4,800.00       -96.51    53.5"))
      << screen();

  keys({"F2"});
  ASSERT_TRUE(waitRow(2, "IS YOUR PRINTER READY?(Y/N)")) << screen();
  keys({"y"});
  ASSERT_TRUE(waitRow(2, "USE THE COMMAND KEYS SHOWN BELOW")) << screen();
  const std::vector<std::string> printed = e2e::crlfLines(this->printed());
  ASSERT_EQ(printed.size(), 66u);
  // Past the statement's last line, the rest of the 66-line page must be blank.
  for (std::size_t i = 0; i < printed.size(); ++i)
    EXPECT_EQ(printed[i], i < statement.lines.size() ? statement.lines[i] : "") << "line " << i + 1;

  keys({"Escape"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();
  keys({"Right", "Right", "Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(1, " Main Program")) << screen();
}

}  // namespace

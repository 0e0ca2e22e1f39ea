// The income statement of a known household, line by line: one month, a
// quarter, the year, beside another year and other months, and templates
// a household changed by hand.
#include "formats/income_statement.h"

#include <gtest/gtest.h>

#include "tests/income_fixture.h"

namespace {

using namespace income_testing;
using formats::MonthSpan;

// Holds the data by address, so it must live until the call returns. To give a template of its
// own, a test has to pass the comparison too, as std::nullopt if there is none.
formats::IncomeStatement statementOf(const core::BudgetData& d, MonthSpan months,
                                     std::optional<formats::StatementSource> comparison = std::nullopt,
                                     const formats::StatementTemplate& t = shippedTemplate()) {
  return formats::incomeStatement(t, {{&d, months}, comparison});
}

// The statement's lines with a code: what each shows for the household.
struct Expected {
  int line;  // 0-based in the statement
  std::string text;
};

TEST(IncomeStatement, OneMonthQuarterAndYearLineByLine) {
  const core::BudgetData d = household();
  struct Case {
    MonthSpan months;
    std::string period;
    std::vector<Expected> lines;
    std::string savings;
  };
  // The label column of 32, three money columns of 13 and a share of 8 make 79, within the 80
  // columns checked below.
  const std::string heads = std::string(32, ' ') + right("Actual", 13) + right("Budget", 13) +
                            right("Difference", 13) + right("% Inc", 8);
  // The difference is positive when it is good for the household: actual less budget for income
  // (4,250.00 - 4,000.00 = 250.00), budget less actual for expenses (600.00 - 615.33 = -15.33). %
  // Inc is the share of actual total income, 615.33 / 4,259.87 = 14.4%. The savings rate is net
  // over total income, 2,144.54 / 4,259.87 = 50.3%, and 1,910.00 / 4,010.00 = 47.6% for the
  // budget.
  const Case cases[] = {
      {{3, 3},
       "March 2026",
       {{6, budgetLine("   Salary/Wages", "4,250.00", "4,000.00", "250.00", "99.8")},
        {7, budgetLine("   Spouse Salary", "0.00", "0.00", "0.00", "0.0")},
        {10, budgetLine("   Interest", "9.87", "10.00", "-0.13", "0.2")},
        {16, budgetLine("                    TOTAL INCOME", "4,259.87", "4,010.00", "249.87", "100.0")},
        {19, budgetLine("   Housing", "1,500.00", "1,500.00", "0.00", "35.2")},
        {21, budgetLine("   Food", "615.33", "600.00", "-15.33", "14.4")},
        {32, budgetLine("                  TOTAL EXPENSES", "2,115.33", "2,100.00", "-15.33", "49.7")},
        {34, budgetLine("                      NET INCOME", "2,144.54", "1,910.00", "234.54", "50.3")}},
       left("Savings Rate", 32) + right("50.3%", 13) + right("47.6%", 13)},
      {{1, 3},
       "January Through March 2026",
       {{6, budgetLine("   Salary/Wages", "12,250.00", "12,000.00", "250.00", "99.7")},
        {10, budgetLine("   Interest", "33.23", "30.00", "3.23", "0.3")},
        {16, budgetLine("                    TOTAL INCOME", "12,283.23", "12,030.00", "253.23", "100.0")},
        {21, budgetLine("   Food", "1,845.46", "1,800.00", "-45.46", "15.0")},
        {32, budgetLine("                  TOTAL EXPENSES", "6,345.46", "6,300.00", "-45.46", "51.7")},
        {34, budgetLine("                      NET INCOME", "5,937.77", "5,730.00", "207.77", "48.3")}},
       left("Savings Rate", 32) + right("48.3%", 13) + right("47.6%", 13)},
      {{1, 12},
       "January Through December 2026",
       {{6, budgetLine("   Salary/Wages", "48,250.00", "48,000.00", "250.00", "99.7")},
        {10, budgetLine("   Interest", "123.23", "120.00", "3.23", "0.3")},
        {16, budgetLine("                    TOTAL INCOME", "48,373.23", "48,120.00", "253.23", "100.0")},
        {19, budgetLine("   Housing", "18,000.00", "18,000.00", "0.00", "37.2")},
        {21, budgetLine("   Food", "7,245.46", "7,200.00", "-45.46", "15.0")},
        {32, budgetLine("                  TOTAL EXPENSES", "25,245.46", "25,200.00", "-45.46", "52.2")},
        {34, budgetLine("                      NET INCOME", "23,127.77", "22,920.00", "207.77", "47.8")}},
       left("Savings Rate", 32) + right("47.8%", 13) + right("47.6%", 13)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    const formats::IncomeStatement s = statementOf(d, c.months);
    // The head adds two lines, the period and the column headings, after the template's own title.
    // A blank and the savings rate add two more at the end: 33 + 2 + 2 = 37.
    ASSERT_EQ(s.lines.size(), 37u);  // 33 template lines, the head, the savings rate
    EXPECT_EQ(s.lines[0], "");
    EXPECT_EQ(s.lines[1], "                              INCOME STATEMENT");
    // Centred in 80 columns, rounding down: "March 2026" has 10 characters and gets 35 blanks.
    EXPECT_EQ(s.lines[2], std::string((80 - c.period.size()) / 2, ' ') + c.period);
    EXPECT_EQ(s.lines[3], heads);
    EXPECT_EQ(s.lines[4], "");
    EXPECT_EQ(s.lines[5], "INCOME");
    EXPECT_EQ(s.lines[18], "EXPENSES");
    for (const Expected& e : c.lines) EXPECT_EQ(s.lines[std::size_t(e.line)], e.text) << "line " << e.line;
    EXPECT_EQ(s.lines[35], "");
    EXPECT_EQ(s.lines[36], c.savings);
    for (const std::string& line : s.lines) EXPECT_LE(line.size(), 80u) << line;
  }
}

TEST(IncomeStatement, ComparedWithAnotherYearAndWithOtherMonths) {
  // The earlier year is the same household at nine tenths, so lines with money in them grow by
  // 11.1% and the savings rate stays equal.
  const core::BudgetData now = household(), before = household(0.9, "2025");
  const formats::IncomeStatement years = statementOf(now, {1, 3}, formats::StatementSource{&before, {1, 3}});
  EXPECT_EQ(years.lines[2], "      January Through March 2026 Compared With January Through March 2025");
  // A comparison needs five columns of figures, so the label column shrinks from 32 to 24 to keep
  // the line at 79.
  EXPECT_EQ(years.lines[3], std::string(24, ' ') + right("Jan-Mar 2026", 13) + right("% Inc", 8) +
                                right("Jan-Mar 2025", 13) + right("Change", 13) + right("% Chg", 8));
  // Change is 12,250.00 - 11,025.00 = 1,225.00, and % Chg divides it by the earlier amount:
  // 1,225.00 / 11,025.00 = 11.1%.
  EXPECT_EQ(years.lines[6], comparedLine("   Salary/Wages", "12,250.00", "99.7", "11,025.00", "1,225.00", "11.1"));
  // With nothing in the earlier period there is no base to divide by, so the change in percent is
  // N/A, while the share of income is still 0.0.
  EXPECT_EQ(years.lines[7], comparedLine("   Spouse Salary", "0.00", "0.0", "0.00", "0.00", "N/A"));
  // A total too long for the column keeps its end: its leading blanks go.
  EXPECT_EQ(years.lines[16],
            comparedLine("            TOTAL INCOME", "12,283.23", "100.0", "11,054.91", "1,228.32", "11.1"));
  EXPECT_EQ(years.lines[34], comparedLine("              NET INCOME", "5,937.77", "48.3", "5,343.99", "593.78", "11.1"));
  // The eight blanks stand under % Inc, so the second rate lines up with the compared period's
  // amounts.
  EXPECT_EQ(years.lines[36], left("Savings Rate", 24) + right("48.3%", 13) + std::string(8, ' ') + right("48.3%", 13));

  // April to June against the first quarter: less food, no raise.
  const formats::IncomeStatement months = statementOf(now, {4, 6}, formats::StatementSource{&now, {1, 3}});
  EXPECT_EQ(months.lines[2], "        April Through June 2026 Compared With January Through March 2026");
  // Change is plainly this period less the other, for expenses as well: spending less on food
  // gives -45.46, where the budget difference would turn the sign round. -45.46 / 1,845.46 =
  // -2.5%.
  EXPECT_EQ(months.lines[21], comparedLine("   Food", "1,800.00", "15.0", "1,845.46", "-45.46", "-2.5"));
  EXPECT_EQ(months.lines[6], comparedLine("   Salary/Wages", "12,000.00", "99.8", "12,250.00", "-250.00", "-2.0"));
  const formats::StatementRow& food = months.rows[13];
  EXPECT_EQ(food.code, "0400");
  EXPECT_EQ(food.actual, 180000);
  EXPECT_EQ(food.comparison, 184546);
  EXPECT_EQ(food.change, -4546);
}

TEST(IncomeStatement, TemplateChangedByHand) {
  // Three lines of the household's own, a code at the very top, a label
  // longer than its column, and a line after a gap.
  const TemplateFiles files = templateFiles({{"Pay", "0101"},
                                             {"Our food and the odd dinner out with friends", "0401"},
                                             {"", ""},
                                             {"What we keep", "0099"},
                                             {"", ""},
                                             {"", ""},
                                             {"      (figures from the budget disk)", ""}});
  formats::StatementTemplate t;
  std::string error;
  // Parsing checks the form of the two files; whether the codes name lines of an income statement
  // is the separate check that follows. An empty result there means no fault.
  ASSERT_TRUE(formats::parseStatementTemplate(files.text, files.index, t, error)) << error;
  EXPECT_FALSE(formats::incomeTemplateFault(t));
  const core::BudgetData d = household();
  const formats::IncomeStatement s = statementOf(d, {3, 3}, std::nullopt, t);
  // This template has no title above its first code, so the head comes first, with no blank line
  // before it. The long label is cut to the 32 columns of its field and does not push the figures
  // to the right.
  const std::vector<std::string> expected = {
      std::string(35, ' ') + "March 2026",
      std::string(32, ' ') + right("Actual", 13) + right("Budget", 13) + right("Difference", 13) + right("% Inc", 8),
      budgetLine("Pay", "4,250.00", "4,000.00", "250.00", "99.8"),
      budgetLine("Our food and the odd dinner out", "615.33", "600.00", "-15.33", "14.4"),
      "",
      budgetLine("What we keep", "2,144.54", "1,910.00", "234.54", "50.3"),
      "",
      "",
      "      (figures from the budget disk)",
      "",
      left("Savings Rate", 32) + right("50.3%", 13) + right("47.6%", 13),
  };
  EXPECT_EQ(s.lines, expected);
  // The eleven lines are filled up with blank ones to a whole page of 66.
  EXPECT_EQ(formats::statementPages(s).size(), 66u);
  // The CSV keeps the label uncut, leaves out lines without a code and writes amounts without
  // commas.
  EXPECT_EQ(formats::statementCsv(s),
            "title,code,actual,budget,difference,comparison,change\n"
            "\"Pay\",0101,4250.00,4000.00,250.00,,\n"
            "\"Our food and the odd dinner out with friends\",0401,615.33,600.00,-15.33,,\n"
            "\"What we keep\",0099,2144.54,1910.00,234.54,,\n");
}

TEST(IncomeStatement, CodesThatNameNoLineAreRefused) {
  for (const char* code : {"1500", "0111", "0000", "0098", "0300x"}) {
    const TemplateFiles files = templateFiles({{"Line", code}});
    formats::StatementTemplate t;
    std::string error;
    // Of these codes just 0300x may fail here, on its form. The others must parse and then be
    // refused by incomeTemplateFault(), so a parser that turned them away would fail the test.
    if (!formats::parseStatementTemplate(files.text, files.index, t, error)) {
      EXPECT_EQ(std::string(code), "0300x");
      continue;
    }
    std::optional<std::string> fault = formats::incomeTemplateFault(t);
    ASSERT_TRUE(fault) << code;
    EXPECT_EQ(*fault, std::string("line 1 of in.idx: ") + code + " names no line of an income statement");
  }
  EXPECT_FALSE(formats::incomeTemplateFault(shippedTemplate()));
}

TEST(IncomeStatement, FiguresTooWideShowTheOverflowAndNoIncomeHasNoShares) {
  core::BudgetData d;
  // Only the year and category 3 are filled in, so there is neither income nor a budget.
  d.year = "2026";
  for (int m = 1; m <= 12; ++m)
    for (int s = 1; s <= 10; ++s) d.actual(3, m, s) = 499999.99f;  // 500,000.00 in single precision: 60 million over the year
  const formats::IncomeStatement s = statementOf(d, {1, 12});
  // 60,000,000.00 has 13 characters and would fill the column to its edge, yet it is shown as
  // overflow. The share is N/A because total income is zero.
  EXPECT_EQ(s.lines[20], budgetLine("   Utilities", "*************", "0.00", "*************", "N/A"));
  // The row keeps the exact cents whatever the printed column can show. The value is beyond 32
  // bits, so these sums need a 64-bit type.
  EXPECT_EQ(s.rows[12].actual, 6000000000LL);
  EXPECT_EQ(s.lines[36], left("Savings Rate", 32) + right("N/A", 13) + right("N/A", 13));
  // At most 12 characters fit in a width of 13, as one blank is kept to part a figure from its
  // neighbour. That is why 9,999,999.99 fits and the same amount with a minus sign, two lines
  // down, does not.
  EXPECT_EQ(formats::moneyField(999999999, 13), " 9,999,999.99");
  EXPECT_EQ(formats::moneyField(-99999999, 13), "  -999,999.99");
  EXPECT_EQ(formats::moneyField(-999999999, 13), "*************");
  // The minus sign must survive although the whole part is zero.
  EXPECT_EQ(formats::moneyField(-5, 13), "        -0.05");
}

}  // namespace

namespace {

TEST(IncomeStatement, ControlBytesOfAnEditedTemplateDoNotMoveTheColumns) {
  // The lines test a control byte before and after a label, one on a line without a code, a label
  // of one blank, and an empty label.
  const TemplateFiles files = templateFiles({{"\tPay\f", "0101"}, {"Note\x07", ""}, {" ", "0105"}, {"", "0099"}});
  formats::StatementTemplate t;
  std::string error;
  ASSERT_TRUE(formats::parseStatementTemplate(files.text, files.index, t, error)) << error;
  core::BudgetData d = household();
  // The blanks at the end are there to be trimmed; the title must come out the same as without
  // them.
  d.title(1, 6) = "Bank interest  ";
  const formats::IncomeStatement s = statementOf(d, {3, 3}, std::nullopt, t);
  // The tab becomes one blank, so the label still takes a known width, and the form feed at the
  // end is gone. In the row below, the blank in front is trimmed as well.
  EXPECT_EQ(s.lines[2], budgetLine(" Pay", "4,250.00", "4,000.00", "250.00", "99.8"));
  EXPECT_EQ(s.lines[3], "Note");
  EXPECT_EQ(s.rows[0].title, "Pay");
  // Coded lines without a text take the budget disk's titles.
  EXPECT_EQ(s.lines[4], budgetLine("   Bank interest", "9.87", "10.00", "-0.13", "0.2"));
  // A borrowed title is indented by three blanks in the printed line; the row's title has no
  // indent.
  EXPECT_EQ(s.lines[5], budgetLine("   Net Income", "2,144.54", "1,910.00", "234.54", "50.3"));
  // Row 1 is the template's third line, because the note has no code and makes no row.
  EXPECT_EQ(s.rows[1].title, "Bank interest");
}

}  // namespace

namespace {

TEST(IncomeStatement, ATemplateOfSixtySixLinesRunsOntoASecondPage) {
  // The same code on each line is allowed, and its repeats are not added up.
  const TemplateFiles files = templateFiles(std::vector<std::pair<std::string, std::string>>(66, {"Pay", "0101"}));
  formats::StatementTemplate t;
  std::string error;
  ASSERT_TRUE(formats::parseStatementTemplate(files.text, files.index, t, error)) << error;
  const core::BudgetData d = household();
  const formats::IncomeStatement s = statementOf(d, {1, 1}, std::nullopt, t);
  ASSERT_EQ(s.lines.size(), 70u);  // the head, 66 lines, a blank and the savings rate
  // The template prints no totals, so the rate has to come from the budget data and not from the
  // lines shown.
  EXPECT_EQ(s.lines[69], left("Savings Rate", 32) + right("46.6%", 13) + right("47.6%", 13));
  const std::vector<std::string> pages = formats::statementPages(s);
  // 70 lines need a second page, and that page is filled up too: 2 x 66 = 132.
  ASSERT_EQ(pages.size(), 132u);
  // Lines run on with the same index across the page break, so no heading is put in at the top of
  // the second page.
  EXPECT_EQ(pages[69], s.lines[69]);
  EXPECT_EQ(pages[131], "");
}

}  // namespace

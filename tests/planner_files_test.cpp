// The planner's five files: a new disk reads as no plans, plans go round
// through the files in the list's order, and damaged files are named.
#include <gtest/gtest.h>

#include "core/plan.h"
#include "formats/planner_files.h"

namespace {

using formats::PlannerBook;
using formats::PlannerBytes;

// Checks the planner's files as bytes, then the answers and refusals computed from a plan's
// figures. Books of plans are encoded, compared at fixed offsets and decoded again, and damaged
// copies of a good encoding must each give their own fault text. The later tests leave the files
// aside and pass plans straight to checkPlan() and answerPlan(), with today fixed at June 15, 2026
// so that month counts stay the same. This savings plan is shared by both halves.
core::Plan savingsPlan(const std::string& name) {
  core::Plan p;
  p.kind = core::PlanKind::Savings;
  p.name = name;
  p.changed = "06-15-2026";
  p.figures[core::savings::Goal] = 10000;
  p.figures[core::savings::TargetMonth] = 6;
  p.figures[core::savings::TargetYear] = 2027;
  p.answer = "833.33 A MONTH";
  p.summary = {"SAVINGS GOAL: " + name};
  return p;
}

TEST(PlannerFiles, ANewDiskHasNoPlansAndTheShapeDiskinitWrites) {
  const PlannerBytes b = formats::emptyPlannerBytes();
  EXPECT_EQ(b.list.substr(0, 10), " 0 \r\n 1 \r\n");
  EXPECT_EQ(b.headers.size(), 50u * 105);
  EXPECT_EQ(b.figures.size(), 50u * 363);
  EXPECT_EQ(b.items.size(), 50u * 200);
  // 50 records of 24 lines each, a line being 80 characters and its CR LF.
  EXPECT_EQ(b.text.size(), 1200u * 82);
  EXPECT_EQ(b.text.substr(0, 82), std::string(23, '*') + " ALLOCATED FOR THE FINANCIAL PLAN " + std::string(23, '*') + "\r\n");
  PlannerBook book;
  // decodePlanner() returns a fault or nothing, so false here means the files were read.
  EXPECT_FALSE(formats::decodePlanner(b, book));
  EXPECT_TRUE(book.plans.empty());
  EXPECT_EQ(book.freeRecord(), 1);
}

TEST(PlannerFiles, PlansGoRoundInTheListsOrderWithTheirRecords) {
  PlannerBook book;
  // A record number is a place in the files, counted from 1, and is independent of the plan's
  // place in the list: this plan is listed first but stored third.
  book.plans.push_back({3, savingsPlan("CAR")});
  core::Plan debts;
  debts.kind = core::PlanKind::Debts;
  debts.name = "CARDS";
  debts.figures[core::debts::Monthly] = 450.5;
  debts.debts = {{"VISA", 123'456, 19.99, 5'000}, {"STORE", 20'000, 24.5, 2'500}};
  book.plans.push_back({1, debts});
  const PlannerBytes b = formats::encodePlanner(book);
  // The count, then the used records in list order, 3 and 1, then the free ones from 2 on. Each
  // number takes 5 bytes with its line end, so 20 bytes show four of them.
  EXPECT_EQ(b.list.substr(0, 20), " 2 \r\n 3 \r\n 1 \r\n 2 \r\n");
  // Record 3 starts after two headers of 105 bytes, with the letter of its kind directly before
  // the name.
  EXPECT_EQ(b.headers.substr(2 * 105, 4), "SCAR");
  EXPECT_EQ(b.headers.substr(0, 1), "D");
  // Record 3's text starts at line (3 - 1) * 24 = 48, counted from 0, and is padded with spaces.
  EXPECT_EQ(b.text.substr(48 * 82, 20), "SAVINGS GOAL: CAR   ");
  EXPECT_EQ(b.text.substr(24 * 82, 3), "***");  // record 2 is free

  PlannerBook back;
  ASSERT_FALSE(formats::decodePlanner(b, back));
  ASSERT_EQ(back.plans.size(), 2u);
  EXPECT_EQ(back.plans[0].record, 3);
  EXPECT_EQ(back.plans[0].plan.name, "CAR");
  EXPECT_EQ(back.plans[0].plan.answer, "833.33 A MONTH");
  EXPECT_EQ(back.plans[0].plan.figures[core::savings::TargetYear], 2027);
  const core::Plan& d = back.plans[1].plan;
  EXPECT_EQ(d.figures[core::debts::Monthly], 450.5);
  ASSERT_EQ(d.debts.size(), 2u);
  EXPECT_EQ(d.debts[0].name, "VISA");
  // Balances and minimums are whole cents, 1,234.56 here, while the monthly money above is a plain
  // 450.5.
  EXPECT_EQ(d.debts[0].balance, 123'456);
  EXPECT_DOUBLE_EQ(d.debts[0].yearlyRate, 19.99);
  EXPECT_EQ(d.debts[1].minimum, 2'500);
  EXPECT_EQ(back.freeRecord(), 2);
  EXPECT_EQ(formats::encodePlanner(back).list, b.list);
}

TEST(PlannerFiles, DamagedFilesAreNamed) {
  PlannerBook one;
  one.plans.push_back({1, savingsPlan("CAR")});
  const PlannerBytes good = formats::encodePlanner(one);
  struct Case {
    const char* what;
    PlannerBytes bytes;
    const char* fault;
  };
  std::vector<Case> cases;
  // Each damage is done to a fresh copy of the good bytes, so the cases cannot affect one another
  // and the fault comes from that one change.
  auto with = [&](auto change) {
    PlannerBytes b = good;
    change(b);
    return b;
  };
  cases.push_back({"list cut", with([](PlannerBytes& b) { b.list = " 1 \r\n 1 \r\n"; }), "ws.inf HOLDS FEWER THAN 51 NUMBERS"});
  // Three characters replace three, so the line keeps its length and only the count is wrong.
  cases.push_back({"count 51", with([](PlannerBytes& b) { b.list.replace(0, 3, " 51"); }),
                   "ws.inf COUNTS A NUMBER OF PLANS OUTSIDE 0 TO 50"});
  // Offset 10 is the third number, at 5 bytes each. The list then reads 2, 1, 1: two plans, both
  // in record 1.
  cases.push_back({"record twice", with([](PlannerBytes& b) { b.list = formats::emptyPlannerBytes().list; b.list.replace(0, 3, " 2 "); b.list.replace(10, 3, " 1 "); }),
                   "ws.inf LISTS A RECORD NUMBER TWICE OR OUTSIDE 1 TO 50"});
  // The first byte of a header is the kind, and Q is none of them. A wholly blank header is
  // treated differently, as the deletion below shows.
  cases.push_back({"listed record of no kind", with([](PlannerBytes& b) { b.headers[0] = 'Q'; }),
                   "ws.dat HAS NO PLAN IN A LISTED RECORD (RECORD 1)"});
  cases.push_back({"short ws.dat", with([](PlannerBytes& b) { b.headers.resize(100); }), "ws.dat IS SHORTER THAN ITS 50 RECORDS"});
  cases.push_back({"figure", with([](PlannerBytes& b) { b.figures[5] = 'x'; }),
                   "gi.dat HOLDS A FIGURE THAT IS NOT A NUMBER (RECORD 1)"});
  cases.push_back({"plan short", with([](PlannerBytes& b) { b.text.resize(82 * 10); }), "plan HOLDS FEWER THAN 1200 LINES"});
  // A deletion cut short between the records and the list: the old list
  // names a blank record, which reads as no plan.
  PlannerBook deleted;
  // All 105 bytes of record 1's header become spaces while the list still counts it. That must
  // give no fault, only a book without the plan.
  ASSERT_FALSE(formats::decodePlanner(with([](PlannerBytes& b) { b.headers.replace(0, 105, std::string(105, ' ')); }),
                                      deleted));
  EXPECT_TRUE(deleted.plans.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlannerBook book;
    // The book starts with a plan in it, so the check for an empty one below proves that a failed
    // decode clears what was there.
    book.plans.push_back({9, {}});
    const auto fault = formats::decodePlanner(c.bytes, book);
    ASSERT_TRUE(fault);
    EXPECT_EQ(*fault, c.fault);
    EXPECT_TRUE(book.plans.empty());
  }
}

TEST(PlanAnswers, TheWorkedExamplesOfEachKind) {
  const core::Day today{2026, 6, 15};
  core::Plan goal = savingsPlan("CAR");
  goal.figures[core::savings::TargetMonth] = 6;
  goal.figures[core::savings::TargetYear] = 2027;
  // 10,000 at 500 a month takes 20 months, and the 20th month after June 2026 is February 2028.
  goal.figures[core::savings::Allowed] = 500;
  ASSERT_FALSE(core::checkPlan(goal, today));
  core::PlanAnswer a = core::answerPlan(goal, today);
  EXPECT_EQ(a.figure, "833.33 A MONTH");
  EXPECT_EQ(a.lines[0], "MONTHS LEFT: 12 (TO 06/2027)");
  EXPECT_EQ(a.lines[2], "AT 500.00 A MONTH THE GOAL IS REACHED IN 02/2028 (MONTH 20)");

  core::Plan school;
  school.kind = core::PlanKind::Dated;
  school.figures[core::dated::Cost] = 10000;
  school.figures[core::dated::YearsAway] = 2;
  school.figures[core::dated::Inflation] = 5;  // 11,025.00 in two years
  ASSERT_FALSE(core::checkPlan(school, today));
  a = core::answerPlan(school, today);
  EXPECT_EQ(a.lines[0], "FUTURE COST IN 2 YEARS: 11,025.00");
  EXPECT_EQ(a.figure, "459.38 A MONTH");  // 11,025 / 24

  core::Plan retire;
  retire.kind = core::PlanKind::Retirement;
  retire.figures[core::retirement::AgeNow] = 65;
  // Retiring at the present age starts the spending at once. 100,000 pays 100 months of 1,000, or
  // 8 years and 4 months, so the money ends at age 73.
  retire.figures[core::retirement::AgeRetire] = 65;
  retire.figures[core::retirement::AgeHorizon] = 95;
  retire.figures[core::retirement::Savings] = 100000;
  retire.figures[core::retirement::Spending] = 1000;
  ASSERT_FALSE(core::checkPlan(retire, today));
  a = core::answerPlan(retire, today);
  EXPECT_EQ(a.figure, "RUNS OUT AT AGE 73");
  EXPECT_EQ(a.rows[0], (std::vector<std::string>{"65", "1", "88,000.00", "88,000.00", "88,000.00"}));
  const auto summary = core::summaryLines(retire, a, today);
  // 24 lines of 80 characters are just what one record holds in the text file, once the line ends
  // are left out.
  ASSERT_EQ(summary.size(), 24u);
  EXPECT_EQ(summary[0].substr(0, 12), "RETIREMENT: ");
  for (const auto& l : summary) EXPECT_EQ(l.size(), 80u);
}

TEST(PlanAnswers, BadFiguresAreRefusedAtTheirField) {
  const core::Day today{2026, 6, 15};
  // field is the figure that is changed and faultField the one the fault points to. They can
  // differ: a target year of 2026 makes the date this very month and is reported at the month.
  struct Case {
    core::PlanKind kind;
    int field;
    double value;
    int faultField;
    const char* message;
  } const cases[] = {
      {core::PlanKind::Savings, core::savings::TargetYear, 2026, core::savings::TargetMonth,
       "THE TARGET DATE MUST LIE AFTER THIS MONTH"},
      {core::PlanKind::Savings, core::savings::Goal, 0, core::savings::Goal,
       "TYPE THE AMOUNT OF THE GOAL, ABOVE 0 AND UP TO 99,999,999.99"},
      // Too large is not "not above 0".
      {core::PlanKind::Savings, core::savings::Goal, 999'999'999'999, core::savings::Goal,
       "TYPE THE AMOUNT OF THE GOAL, ABOVE 0 AND UP TO 99,999,999.99"},
      {core::PlanKind::Savings, core::savings::Return, 150, core::savings::Return,
       "A RATE MUST LIE FROM -100 TO 100 PERCENT A YEAR"},
      {core::PlanKind::Savings, core::savings::Return, -100.01, core::savings::Return,
       "A RATE MUST LIE FROM -100 TO 100 PERCENT A YEAR"},
      {core::PlanKind::Savings, core::savings::Allowed, 0.01, core::savings::Allowed,
       "AT THIS AMOUNT A MONTH THE GOAL IS NEVER REACHED"},
      {core::PlanKind::Retirement, core::retirement::AgeRetire, 30, core::retirement::AgeRetire,
       "THE AGE AT RETIREMENT CANNOT LIE BEFORE THE AGE NOW"},
      {core::PlanKind::Retirement, core::retirement::AgeHorizon, 60, core::retirement::AgeHorizon,
       "THE PLANNING HORIZON MUST LIE AFTER THE AGE AT RETIREMENT"},
      {core::PlanKind::Retirement, core::retirement::Inflation, -100, core::retirement::Inflation,
       "INFLATION MUST LIE ABOVE -100 AND UP TO 100 PERCENT"},
      {core::PlanKind::Retirement, core::retirement::ReturnBefore, 99, core::retirement::Spread,
       "THE LOW AND HIGH RETURNS MUST STAY FROM -100 TO 100 PERCENT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    core::Plan p;
    p.kind = c.kind;
    if (c.kind == core::PlanKind::Savings) {
      p.figures[core::savings::Goal] = 10000;
      p.figures[core::savings::TargetMonth] = 6;
      p.figures[core::savings::TargetYear] = 2027;
    } else {
      p.figures[core::retirement::AgeNow] = 40;
      p.figures[core::retirement::AgeRetire] = 65;
      p.figures[core::retirement::AgeHorizon] = 90;
      // With a spread of 2, a return of 99 passes by itself, but the high return becomes 101, so
      // the fault is reported at the spread.
      p.figures[core::retirement::Spread] = 2;
    }
    // Set last, so that the bad value replaces the base figure and the rest of the plan stays as
    // it was.
    p.figures[std::size_t(c.field)] = c.value;
    const auto fault = core::checkPlan(p, today);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->field, c.faultField);
    EXPECT_EQ(fault->message, c.message);
  }
  core::Plan d;
  d.kind = core::PlanKind::Debts;
  d.debts = {{"CARD", 100'000, 24, 1'000}};
  // 5.00 against a minimum of 1'000 cents, the 10.00 in the message.
  d.figures[core::debts::Monthly] = 5;
  ASSERT_TRUE(core::checkPlan(d, today));
  EXPECT_EQ(core::checkPlan(d, today)->message, "THE MONEY A MONTH IS LESS THAN THE MINIMUM PAYMENTS (10.00)");
  // 10.00 meets the minimum, but 24 percent a year on 1,000.00 is 20.00 of interest in the first
  // month, so the debt grows.
  d.figures[core::debts::Monthly] = 10;
  EXPECT_EQ(core::checkPlan(d, today)->message, "AT THIS MONEY A MONTH THE DEBTS ARE NOT PAID OFF IN 50 YEARS");
}

}  // namespace

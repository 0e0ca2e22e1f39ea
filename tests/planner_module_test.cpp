// The planner module driven with keys: the disk prompt, a plan of each
// kind typed and saved, a figure refused at its field, damaged files
// offered to start empty, and a summary printed.
#include <gtest/gtest.h>

#include "core/text.h"
#include "formats/asset_liability_disk.h"
#include "formats/planner_files.h"
#include "tests/budmenu_fixture.h"
#include "tests/support/planner_disk.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::Outcome;
using testing_support::TestMachine;

using core::trimmed;

// A budget disk as diskinit leaves it, with 3,000.00 of income and
// 2,500.00 of expenses budgeted each month.
void putDisk(TestMachine& t) {
  core::BudgetData d;
  for (int m = 1; m <= 12; ++m) {
    // Category 1 is the income, categories 2 and 3 the expenses: 3000 - 2000 - 500 leaves 500.00 a
    // month, the figure the savings goal worksheet offers. Expected dates further down rest on
    // that 500.00.
    d.budget(1, m, 1) = 3000;
    d.budget(2, m, 1) = 2000;
    d.budget(3, m, 1) = 500;
  }
  d.year = "2026";
  budmenu_testing::putBudgetDisk(t, d);
  // With the planner files present in their empty form, a run gets past both the disk prompt and
  // the question about damaged files, and starts with no plans.
  const formats::PlannerBytes b = formats::emptyPlannerBytes();
  testing_support::putPlannerFiles(t, b);
}

// Decodes the planner files from the disk after a run, so a test sees what was saved and not what
// the module held in memory. The result of decodePlanner tests false on success.
formats::PlannerBook bookOn(TestMachine& t) {
  formats::PlannerBook book;
  EXPECT_FALSE(formats::decodePlanner(testing_support::plannerFilesOf(t), book));
  return book;
}

TestMachine& fromMainMenu(TestMachine& t) {
  // The main menu's remembered position. Leaving the planner must hand lastMenu back unchanged,
  // which the Esc test checks.
  t.state.lastMenu = 2;
  t.state.lastItem = 4;
  return t;
}

// Item i of the PLANS menu (the bar opens on it).
TestMachine& plansItem(TestMachine& t, int item) { return t.enter().down(item - 1).enter(); }

TEST(Planner, EscAtTheBudgetDiskPromptReturnsToTheMainMenu) {
  TestMachine ask;
  fromMainMenu(ask);
  // A run ends with KeysRanOut when the module waits for a key and the script is empty. The screen
  // then stays as the user would see it, which is how these tests look at a prompt or worksheet.
  // This machine has no budget disk, so the wait is at the disk prompt.
  ASSERT_EQ(ask.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(ask.text(2, 3, 77)), "INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");

  TestMachine t;
  fromMainMenu(t).esc();
  const Outcome out = t.run("planner");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "mainmenu");
  EXPECT_EQ(out.state.lastMenu, 2);

  TestMachine there;
  putDisk(there);
  fromMainMenu(there);
  ASSERT_EQ(there.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(there.text(1, 61, 19), " Financial Planner ");
  EXPECT_EQ(there.text(2, 5, 32), " PLANS    FORECAST     PRINT    ");
}

TEST(Planner, ASavingsGoalIsWorkedOutSavedAndListed) {
  TestMachine t;
  putDisk(t);
  fromMainMenu(t);
  // The keys fill the name, the target amount, and the month and year of the target date, with
  // Enter moving to the next field.
  plansItem(t, 2).type("CAR").enter().type("10000").enter().type("6").enter().type("2027").enter();
  // Two Enters pass over the next two fields to the money a month, and F3 works the plan out. From
  // June 2026 to 06/2027 is 12 months, and 10000 / 12 = 833.33; at 500.00 a month it takes 10000 /
  // 500 = 20 months, which ends in 02/2028.
  t.enter().enter().f(3);
  ASSERT_EQ(t.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.row(6)), "MONTHS LEFT: 12 (TO 06/2027)");
  EXPECT_EQ(trimmed(t.row(7)), "MONTHLY CONTRIBUTION NEEDED: 833.33");
  // The budget's 500.00 a month was offered and taken.
  EXPECT_EQ(trimmed(t.row(8)), "AT 500.00 A MONTH THE GOAL IS REACHED IN 02/2028 (MONTH 20)");

  TestMachine saved;
  putDisk(saved);
  fromMainMenu(saved);
  // F3 straight after the year, without Enter, must still take the field being typed. F2 then
  // saves the plan and shows the list.
  plansItem(saved, 2).type("CAR").enter().type("10000").enter().type("6").enter().type("2027").f(3).f(2);
  ASSERT_EQ(saved.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(saved.row(6)), "SAVINGS GOAL  CAR                            833.33 A MONTH");
  const formats::PlannerBook book = bookOn(saved);
  ASSERT_EQ(book.plans.size(), 1u);
  EXPECT_EQ(book.plans[0].record, 1);
  EXPECT_EQ(book.plans[0].plan.answer, "833.33 A MONTH");
  EXPECT_EQ(trimmed(book.plans[0].plan.summary[0]), "SAVINGS GOAL: CAR");
  // Offset 24 * 82 = 1968 lies just past 24 lines of 82 bytes, where the row of stars must begin.
  EXPECT_EQ(saved.readFile('B', "PLAN").substr(24 * 82, 23), std::string(23, '*'));
}

TEST(Planner, AFigureTypedOverAFilledFieldReplacesIt) {
  // The budget's 500.00 is offered; 1000 typed over it is 1,000.00 a
  // month, not 100000 from the old digits left behind.
  TestMachine t;
  putDisk(t);
  fromMainMenu(t);
  plansItem(t, 2).type("CAR").enter().type("10000").enter().type("6").enter().type("2027").enter();
  // The cursor reaches the filled field by Enter alone, so the first digit typed has to clear the
  // old figure. 10000 / 1000 = 10 months from June 2026 gives 04/2027.
  t.enter().enter().type("1000").f(3);
  ASSERT_EQ(t.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.row(8)), "AT 1,000.00 A MONTH THE GOAL IS REACHED IN 04/2027 (MONTH 10)");
}

TEST(Planner, FiguresThatMakeNoSenseAreNamedAtTheirField) {
  // The texts are typed in field order, with Enter after each; an empty text leaves its field as
  // it was. The date in the second case, July 2026, is just late enough to pass, so the rate of
  // 150 is what gets refused. In the last case 5 a month cannot cover the card's minimum of 10.
  struct Case {
    int item;
    std::vector<std::string> typed;
    const char* message;
    int row;  // of the field the cursor waits in
  } const cases[] = {
      {2, {"OLD", "100", "5", "2026"}, "THE TARGET DATE MUST LIE AFTER THIS MONTH", 8},
      {2, {"FAST", "100", "7", "2026", "", "150"}, "A RATE MUST LIE FROM -100 TO 100 PERCENT A YEAR", 11},
      {4, {"AGES", "60", "50", "90"}, "THE AGE AT RETIREMENT CANNOT LIE BEFORE THE AGE NOW", 8},
      {3, {"CARD", "5", "VISA", "1000", "24", "10"}, "THE MONEY A MONTH IS LESS THAN THE MINIMUM PAYMENTS (10.00)", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A fresh machine and disk for each case, so that no figure or message carries over from the
    // one before.
    TestMachine t;
    putDisk(t);
    fromMainMenu(t);
    plansItem(t, c.item);
    for (const std::string& text : c.typed) t.type(text).enter();
    t.f(3);
    ASSERT_EQ(t.run("planner").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(trimmed(t.text(2, 3, 77)), c.message);
    // A refused figure must stop the calculation before a result that is not a number can reach
    // the screen.
    EXPECT_EQ(t.screen().find("nan"), std::string::npos);
    // The cursor waits in the field at fault.
    EXPECT_TRUE(t.video().cursor.visible);
    // The name is on row 6 and the fields follow one to a row, so row 8 is the third field and row
    // 11 the sixth.
    EXPECT_EQ(t.video().cursor.row, c.row);
    EXPECT_EQ(bookOn(t).plans.size(), 0u);
  }
}

TEST(Planner, DamagedFilesAreNamedAndOfferedToStartEmpty) {
  TestMachine t;
  putDisk(t);
  // One number where the file needs 51, which is enough to make the decoding fail.
  t.writeFile('B', "WS.INF", " 3 \r\n");
  fromMainMenu(t).type("n");
  const Outcome out = t.run("planner");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "mainmenu");
  // Answering no must leave the damaged file byte for byte as it was, so that it can still be
  // rescued.
  EXPECT_EQ(t.readFile('B', "WS.INF"), " 3 \r\n");

  TestMachine ask;
  putDisk(ask);
  ask.writeFile('B', "WS.INF", " 3 \r\n");
  fromMainMenu(ask);
  ASSERT_EQ(ask.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(ask.text(4, 3, 77)), "ws.inf HOLDS FEWER THAN 51 NUMBERS");
  EXPECT_EQ(trimmed(ask.text(2, 3, 77)), "THE PLANNER FILES CANNOT BE READ. START THEM EMPTY?(Y/N)");

  TestMachine yes;
  putDisk(yes);
  yes.writeFile('B', "WS.INF", " 3 \r\n");
  fromMainMenu(yes).type("y");
  ASSERT_EQ(yes.run("planner").kind, Outcome::Kind::KeysRanOut);
  // Yes writes the empty files at once, before any plan is saved, and the planner then opens as
  // usual.
  EXPECT_EQ(yes.readFile('B', "WS.INF"), formats::emptyPlannerBytes().list);
  EXPECT_EQ(yes.text(1, 61, 19), " Financial Planner ");
}

TEST(Planner, APlansSummaryIsPrintedAsOnePage) {
  TestMachine t;
  putDisk(t);
  fromMainMenu(t);
  plansItem(t, 4).type("LATER").enter();
  // The age now and the age at retirement are both 65: equal ages are accepted, and only a
  // retirement age below the present one is refused.
  t.type("65").enter().type("65").enter().type("95").enter().type("100000").enter();
  // Four Enters keep what those fields hold. F3 works the plan out and F2 saves it, which brings
  // up the list that F4 prints from.
  t.enter().enter().enter().enter().type("1000").enter().type("0").f(3).f(2);
  t.f(4).type("y");
  ASSERT_EQ(t.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.row(6)), "RETIREMENT    LATER                          RUNS OUT AT AGE 73");
  const std::vector<std::string> lines = budmenu_testing::crlfLines(t.printed(1));
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(trimmed(lines[0]), "RETIREMENT: LATER");
  EXPECT_NE(t.printed(1).find("EXPECTED RETURN: THE MONEY RUNS OUT AT AGE 73"), std::string::npos);
}

}  // namespace

namespace {

// An asset/liability disk in drive B beside the budget disk: a car loan of
// 10,000.00 at 6 % over 36 months from July 2026, a card without terms,
// and 52,000.00 in two retirement accounts.
void putAssetDisk(TestMachine& t) {
  formats::AssetLiabilityDisk disk;
  formats::AssetItem car;
  car.code = "2080";
  car.title = "Car loan";
  car.value.cents = 1'000'000;
  // The loan amount is in cents and the rate in thousandths of a percent, so 6000 is 6 %.
  car.loan = core::LoanTerms{1'000'000, 6000, 36, {2026, 7, 1}, 0};
  formats::AssetItem card;
  // The card gets a value but no loan terms, so the worksheet has no payment to work out for it
  // and must leave it off.
  card.code = "2010";
  card.title = "Visa";
  card.value.cents = 50'000;
  formats::AssetItem ira, plan;
  ira.code = "1100";
  ira.title = "IRA";
  ira.value.cents = 4'000'000;
  plan.code = "1220";
  plan.title = "Retirement plan at work";
  plan.value.cents = 1'200'000;
  disk.items = {car, card, ira, plan};
  // The save gives a value that tests false on success. ASSERT_FALSE can stand here because the
  // function returns void.
  ASSERT_FALSE(formats::saveAssetLiabilityDisk(t.machine->drives(), 'B', disk));
}

TEST(Planner, LoansAndRetirementSavingsComeFromTheAssetDisk) {
  TestMachine t;
  putDisk(t);
  putAssetDisk(t);
  fromMainMenu(t);
  // F1 in the worksheet fetches the figures from the asset disk.
  plansItem(t, 3).type("LOANS").enter().f(1);
  ASSERT_EQ(t.run("planner").kind, Outcome::Kind::KeysRanOut);
  // PMT(0.5 %; 36; 10000) = 304.22 a month.
  EXPECT_EQ(trimmed(t.row(11)), "Car loan     10000.00       6.00     304.22");
  // The money a month is filled too, with the payment of the one loan that has terms.
  EXPECT_EQ(trimmed(t.text(7, 46, 12)), "304.22");
  EXPECT_EQ(trimmed(t.row(12)), "");

  TestMachine r;
  putDisk(r);
  putAssetDisk(r);
  fromMainMenu(r);
  // The Enter after the name and three more bring the cursor to row 10, the savings. F1 there adds
  // both retirement accounts: 40,000.00 + 12,000.00 = 52,000.00.
  plansItem(r, 4).type("LATER").enter().enter().enter().enter().f(1);
  ASSERT_EQ(r.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(r.text(10, 46, 12)), "52000.00");
}

}  // namespace

#include "modules/planner/planner_disk.h"
#include "tests/started_machine.h"

namespace {

TEST(Planner, TheListMovesWithinItsPlansAndDeletesAfterY) {
  TestMachine t;
  putDisk(t);
  fromMainMenu(t);
  // Saving ends in the list, so Esc is needed to get back to the menu bar, where the keys of
  // plansItem start. The second plan stays in its list for the keys that follow.
  plansItem(t, 2).type("ONE").enter().type("100").enter().type("6").enter().type("2027").f(3).f(2).esc();
  plansItem(t, 2).type("TWO").enter().type("200").enter().type("6").enter().type("2027").f(3).f(2);
  // Beyond both ends of the list, then the first plan deleted.
  t.down(3).up(5).press(platform::keys::kDel).type("y");
  ASSERT_EQ(t.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.row(6)), "SAVINGS GOAL  TWO                            16.67 A MONTH");
  EXPECT_EQ(trimmed(t.row(7)), "");
  const formats::PlannerBook book = bookOn(t);
  ASSERT_EQ(book.plans.size(), 1u);
  // Deleting the first plan does not renumber the second: it moves up a row in the list but keeps
  // record 2.
  EXPECT_EQ(book.plans[0].record, 2);
  EXPECT_EQ(book.plans[0].plan.name, "TWO");
}

TEST(Planner, ASaveRefusesADiskThatHoldsOtherPlans) {
  testing_support::StartedMachine t;
  putDisk(t);
  formats::PlannerBook mine;
  // savePlanner refuses a book whose mark does not match the files on the disk, so plans from one
  // disk cannot overwrite those of another.
  mine.diskMark = "not what the disk holds";
  mine.plans.push_back({1, {}});
  const std::string before = t.readFile('B', "WS.INF");
  // The key is queued beforehand because the refusal waits for one; without it the script would
  // run out inside savePlanner.
  t.esc();
  EXPECT_FALSE(modules::planner::savePlanner(t.s, mine));
  EXPECT_EQ(t.readFile('B', "WS.INF"), before);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "");

  formats::PlannerBook fresh;
  // A book decoded from this disk's own files passes the check that stopped the other one. The
  // five files must be given in this order.
  ASSERT_FALSE(formats::decodePlanner({t.readFile('B', "WS.INF"), t.readFile('B', "WS.DAT"), t.readFile('B', "GI.DAT"),
                                       t.readFile('B', "II.DAT"), t.readFile('B', "PLAN")},
                                      fresh));
  fresh.plans.push_back({1, {}});
  EXPECT_TRUE(modules::planner::savePlanner(t.s, fresh));
  EXPECT_EQ(t.readFile('B', "WS.INF").substr(0, 10), " 1 \r\n 1 \r\n");
}

}  // namespace

namespace {

TEST(Planner, EscWithFiguresTypedAsksBeforeThrowingThemAway) {
  TestMachine t;
  putDisk(t);
  fromMainMenu(t);
  // An amount typed but not yet worked out or saved is enough to bring the question up.
  plansItem(t, 2).type("CAR").enter().type("500").esc();
  ASSERT_EQ(t.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "LEAVE THE PLAN WITHOUT SAVING IT?(Y/N)");

  TestMachine no;
  putDisk(no);
  fromMainMenu(no);
  plansItem(no, 2).type("CAR").enter().type("500").esc().type("n");
  ASSERT_EQ(no.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(no.text(7, 46, 12)), "500");  // still in the worksheet, the figures kept

  TestMachine untouched;
  putDisk(untouched);
  fromMainMenu(untouched);
  // With nothing typed there is nothing to lose, so Esc goes back to the menu bar without asking.
  plansItem(untouched, 2).esc();
  ASSERT_EQ(untouched.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(untouched.row(25)), "<← →> SELECT MENU  <Enter> PULL-DOWN MENU");
}

}  // namespace

// Keys in a real terminal as people and scripts send them: Esc then a digit
// typed by hand, a burst of keys at the calculator, the letters of code
// page 437 that once stood for F-keys.
#include <chrono>
#include <iostream>
#include <thread>

#include "tests/e2e/road.h"

namespace {

using namespace e2e;
using Clock = std::chrono::steady_clock;

const std::string kCalculatorOpen = "             0 ";

class Keys : public UserRoad {
 public:
  // Milliseconds from sending the key `name` until `done` holds.
  long long reaction(const std::string& name, const std::function<bool()>& done) {
    const Clock::time_point sent = Clock::now();
    keys({name});
    EXPECT_TRUE(waitFor(done)) << name;
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
  }
  void pauseLikeAPerson() { std::this_thread::sleep_for(std::chrono::milliseconds(250)); }
  bool calculatorOpen() { return text(6, 16, 15) == kCalculatorOpen; }
  bool calculatorShut() { return !contains(screen(), "\u250c"); }
};

TEST_F(Keys, EscThenADigitByHandIsTheFunctionKeyWhereEscDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(startSuite());

  // On the menu bar Esc does nothing: Esc, a pause, 7 is F7.
  keys({"Escape"});
  pauseLikeAPerson();
  keys({"7"});
  ASSERT_TRUE(waitFor([&] { return calculatorOpen(); })) << screen();

  // In the calculator Esc closes it at once; the 8 after it is a digit at
  // the menu bar, not F8 (no memo pad).
  keys({"Escape"});
  ASSERT_TRUE(waitFor([&] { return calculatorShut(); })) << screen();
  keys({"8"});
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_FALSE(contains(screen(), "MEMO PAD")) << screen();
  EXPECT_TRUE(contains(row(25), "SELECT MENU")) << screen();

  // Esc then a digit too late is a digit.
  keys({"Escape"});
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  keys({"7"});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(calculatorShut()) << screen();
}

TEST_F(Keys, ALoneEscActsAsFastAsAnyOtherKey) {
  ASSERT_NO_FATAL_FAILURE(startSuite());
  long long esc = 0;
  long long digit = 0;
  const int rounds = 5;
  for (int i = 0; i < rounds; ++i) {
    keys({"F7"});
    ASSERT_TRUE(waitFor([&] { return calculatorOpen(); })) << screen();
    digit += reaction("5", [&] { return text(6, 16, 15) == "             5 "; });
    esc += reaction("Escape", [&] { return calculatorShut(); });
  }
  std::cout << "lone Esc closes the calculator in " << esc / rounds << " ms; a digit shows in "
            << digit / rounds << " ms (mean of " << rounds << ")\n";
  // The Esc waits only for its 25 ms to tell it from a key sequence.
  EXPECT_LT(esc / rounds, digit / rounds + 200) << "Esc is not held back for the digit that may follow";
}

TEST_F(Keys, KeysSentTogetherAllReachTheCalculator) {
  ASSERT_NO_FATAL_FAILURE(startSuite());
  keys({"F7"});
  ASSERT_TRUE(waitFor([&] { return calculatorOpen(); })) << screen();
  type("1650*12=");
  ASSERT_TRUE(waitText(6, 17, "        19800")) << screen();
  keys({"Escape"});
  ASSERT_TRUE(waitFor([&] { return calculatorShut(); })) << screen();
}

// The characters 224 to 233 of the code page are letters, typed as UTF-8.
TEST_F(Keys, GreekLettersGoIntoATitleAndTheMemoPad) {
  ASSERT_NO_FATAL_FAILURE(startInBudgetMenu(freshBudget()));
  const std::string greek = "\u03b1\u00df\u0393\u03c0\u03a3\u03c3\u00b5\u03c4\u03a6\u0398";
  const std::string greekBytes = "\xe0\xe1\xe2\xe3\xe4\xe5\xe6\xe7\xe8\xe9";

  chooseBudgetItem(1, 2, " Modify Category Titles");
  ASSERT_TRUE(waitRow(2, "ENTER CATEGORY DESCRIPTION")) << screen();
  keys({"Home"});
  type(greek);
  // (waitText counts bytes; these letters take two each.)
  ASSERT_TRUE(waitFor([&] { return text(7, 4, 20) == greek + "          "; })) << screen();
  keys({"Enter", "Escape"});
  ASSERT_TRUE(waitRow(2, "DO YOU WANT TO UPDATE BUDGET INDEX INFO")) << screen();
  keys({"n"});
  backInBudgetMenu();
  EXPECT_EQ(crlfLines(driveBytes('B', "bucat.dat"))[0], "\"" + greekBytes + "          \"");

  keys({"F8"});
  ASSERT_TRUE(waitRow(19, "<Esc> EXIT MEMO PAD")) << screen();
  keys({"Down"});
  type(greek);
  ASSERT_TRUE(waitFor([&] { return text(8, 6, 10) == greek; })) << screen();
  keys({"Escape"});
  ASSERT_TRUE(waitGone("EXIT MEMO PAD")) << screen();
  EXPECT_EQ(crlfLines(driveBytes('B', "memo.dat"))[1], padded(greekBytes, 42));
}

// An amount with cents, typed as a person types it: stored as said, shown
// rounded; a second point only beeps.
TEST_F(Keys, AnAmountWithCentsIsStoredAsTyped) {
  ASSERT_NO_FATAL_FAILURE(startInBudgetMenu(freshBudget()));
  chooseBudgetItem(1, 1, " Modify Budget Amounts");
  ASSERT_TRUE(waitRow(25, "SELECT MONTH")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(4, "Month: January")) << screen();
  keys({"Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "ENTER BUDGET AMOUNTS (Rent/Mortgage)")) << screen();
  type("99.5.0");
  ASSERT_TRUE(waitText(8, 70, "99.50   ")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "ENTER BUDGET AMOUNTS (Property Taxes)")) << screen();
  EXPECT_EQ(text(8, 70, 8), "     100");
  keys({"Escape", "Escape", "Escape"});
  backInBudgetMenu();
  EXPECT_EQ(crlfLines(driveBytes('B', "buval.dat"))[std::size_t(core::BudgetData::amountIndex(2, 1, 1))],
            "99.5");
}

}  // namespace

/*
 * Checks a financial plan's figures, works out its answer and lays the result out as fixed-width
 * text. checkPlan and answerPlan branch on the plan's kind; savings goals and dated expenses share
 * one path, which goalOf reduces to the same five numbers. The answer builders rely on checkPlan
 * having passed the same plan for the same day, because they cast figures to int and dereference
 * optional results without testing them. summaryLines then joins the inputs, the answer's lines
 * and the table from tableLines into a page of fixed size.
 */
#include "core/plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/money.h"
#include "core/retirement.h"
#include "core/text.h"
#include "core/savings_goal.h"

namespace core {

namespace {

std::string two(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

std::string monthYear(Day d) { return two(d.month) + "/" + std::to_string(d.year); }

// NaN fails this test but infinity passes, so callers follow it with a range test before any cast
// to int.
bool isWhole(double v) { return std::floor(v) == v; }

// Both ends are included. Inflation must also stay above -100, which its callers test themselves,
// since at -100 prices would fall to nothing.
bool rateOk(double percent) { return std::isfinite(percent) && percent >= -100 && percent <= 100; }

const char* const kRateMessage = "A RATE MUST LIE FROM -100 TO 100 PERCENT A YEAR";
const char* const kAmountMessage = "AN AMOUNT MUST LIE FROM 0 TO 99,999,999.99";

bool amountOk(double v) { return std::isfinite(v) && v >= 0 && v <= kLargestAmount; }

// Counts calendar months and ignores the day: from March 2025 to January 2026 is 24313 - 24303 =
// 10. The current month gives 0 and earlier ones a negative number.
int monthsUntil(Day today, int month, int year) { return (year * 12 + month) - (today.year * 12 + today.month); }

// The goal and months of a savings goal or a dated expense.
struct Goal {
  double goal = 0;
  double saved = 0;
  double rate = 0;     // monthly
  // The monthly amount to try against the goal; 0 means that none was given.
  double allowed = 0;
  // At least 1 for a plan that checkGoal passed, and a multiple of 12 for a dated expense.
  int months = 0;
};

// Brings both kinds to one form so that checkGoal and goalAnswer use the same numbers. The month,
// year and years-away figures are cast without a test, so checkGoal calls this only after it has
// checked them.
Goal goalOf(const Plan& p, Day today) {
  const auto& f = p.figures;
  Goal g;
  if (p.kind == PlanKind::Savings) {
    g.goal = f[savings::Goal];
    g.saved = f[savings::Saved];
    g.rate = monthlyRate(f[savings::Return]);
    g.allowed = f[savings::Allowed];
    g.months = monthsUntil(today, int(f[savings::TargetMonth]), int(f[savings::TargetYear]));
  } else {
    const int years = int(f[dated::YearsAway]);
    // Today's cost is compounded yearly and rounded to the cent: 10,000 at 3 percent over 5 years
    // becomes 11,592.74. The rounded value is the goal used from here on.
    g.goal = roundCents(f[dated::Cost] * std::pow(1 + f[dated::Inflation] / 100, years));
    g.saved = f[dated::Saved];
    g.rate = monthlyRate(f[dated::Return]);
    g.allowed = f[dated::Allowed];
    g.months = 12 * years;
  }
  return g;
}

// Returns the first fault found, with the field it belongs to. The order matters: the date figures
// must hold before goalOf may cast them, and the goal, savings and rate before monthsToGoal gets
// them.
std::optional<PlanFault> checkGoal(const Plan& p, Day today) {
  const auto& f = p.figures;
  const bool sav = p.kind == PlanKind::Savings;
  const int goalField = sav ? savings::Goal : dated::Cost;
  if (!amountOk(f[goalField]) || f[goalField] <= 0)
    return PlanFault{goalField, sav ? "TYPE THE AMOUNT OF THE GOAL, ABOVE 0 AND UP TO 99,999,999.99"
                                    : "TYPE TODAY'S COST, ABOVE 0 AND UP TO 99,999,999.99"};
  if (sav) {
    const double month = f[savings::TargetMonth];
    const double year = f[savings::TargetYear];
    if (!isWhole(month) || month < 1 || month > 12)
      return PlanFault{savings::TargetMonth, "THE TARGET MONTH IS A NUMBER FROM 1 TO 12"};
    if (!isWhole(year) || year < 1900 || year > 2200)
      return PlanFault{savings::TargetYear, "THE TARGET YEAR HAS FOUR DIGITS"};
    // A target in the current month is refused as well, because the contribution needs at least
    // one month to be spread over.
    if (monthsUntil(today, int(month), int(year)) < 1)
      return PlanFault{savings::TargetMonth, "THE TARGET DATE MUST LIE AFTER THIS MONTH"};
    if (monthsUntil(today, int(month), int(year)) > 1200)
      return PlanFault{savings::TargetYear, "THE TARGET DATE MUST LIE WITHIN 100 YEARS"};
  } else {
    const double years = f[dated::YearsAway];
    if (!isWhole(years) || years < 1 || years > 60)
      return PlanFault{dated::YearsAway, "THE YEARS AWAY ARE A WHOLE NUMBER FROM 1 TO 60"};
    if (!rateOk(f[dated::Inflation]) || f[dated::Inflation] <= -100)
      return PlanFault{dated::Inflation, "INFLATION MUST LIE ABOVE -100 AND UP TO 100 PERCENT"};
    // A cost within the limit can still grow past it: 90,000,000 at 10 percent over 2 years is
    // 108,900,000. Only the goal is read here, as the other figures are not checked yet.
    if (!amountOk(goalOf(p, today).goal))
      return PlanFault{dated::Inflation, "THE FUTURE COST GROWS PAST 99,999,999.99"};
  }
  const int savedField = sav ? savings::Saved : dated::Saved;
  const int returnField = sav ? savings::Return : dated::Return;
  const int allowedField = sav ? savings::Allowed : dated::Allowed;
  if (!amountOk(f[savedField])) return PlanFault{savedField, kAmountMessage};
  if (!rateOk(f[returnField])) return PlanFault{returnField, kRateMessage};
  if (!amountOk(f[allowedField])) return PlanFault{allowedField, kAmountMessage};
  const Goal g = goalOf(p, today);
  // An amount of 0 is accepted and skipped. For any other amount this test is what lets goalAnswer
  // dereference monthsToGoal without looking.
  if (g.allowed > 0 && !monthsToGoal(g.goal, g.saved, g.allowed, g.rate))
    return PlanFault{allowedField, "AT THIS AMOUNT A MONTH THE GOAL IS NEVER REACHED"};
  return std::nullopt;
}

// Checks each debt before the monthly money, because the minimum payments and the trial payoffs
// below are worked out from all the debts together.
std::optional<PlanFault> checkDebts(const Plan& p) {
  if (p.debts.empty()) return PlanFault{debtField(0, 0), "TYPE AT LEAST ONE DEBT"};
  for (std::size_t k = 0; k < p.debts.size(); ++k) {
    const Debt& d = p.debts[k];
    // The row number goes into the fault's field: the rate of the third debt is debtField(2, 2),
    // which is 110.
    const int n = int(k);
    if (d.balance <= 0 || d.balance > 999'999'999)
      return PlanFault{debtField(n, 1), "A BALANCE LIES ABOVE 0 AND UP TO 9,999,999.99"};
    if (!std::isfinite(d.yearlyRate) || d.yearlyRate < 0 || d.yearlyRate > 100)
      return PlanFault{debtField(n, 2), "A DEBT'S RATE LIES FROM 0 TO 100 PERCENT A YEAR"};
    if (d.minimum < 0 || d.minimum > 999'999'999)
      return PlanFault{debtField(n, 3), "A MINIMUM PAYMENT LIES FROM 0 TO 9,999,999.99"};
  }
  const double monthly = p.figures[debts::Monthly];
  if (!amountOk(monthly)) return PlanFault{debts::Monthly, kAmountMessage};
  // Rounded to cents the same way as in debtAnswer, so the payoff tested here is the one shown
  // later.
  const long long cents = std::llround(monthly * 100);
  if (cents < minimumPayments(p.debts))
    return PlanFault{debts::Monthly, "THE MONEY A MONTH IS LESS THAN THE MINIMUM PAYMENTS (" +
                                         moneyCents(minimumPayments(p.debts)) + ")"};
  // Both orders must finish, since debtAnswer shows them side by side and reads payoff months and
  // interest from each.
  if (!payOff(p.debts, cents, PayoffOrder::Avalanche).paidOff ||
      !payOff(p.debts, cents, PayoffOrder::Snowball).paidOff)
    return PlanFault{debts::Monthly, "AT THIS MONEY A MONTH THE DEBTS ARE NOT PAID OFF IN 50 YEARS"};
  return std::nullopt;
}

// The ages come first because the later comparisons between them make sense only once each is a
// whole number in range.
std::optional<PlanFault> checkRetirement(const Plan& p) {
  using namespace retirement;
  const auto& f = p.figures;
  for (int a : {AgeNow, AgeRetire, AgeHorizon})
    if (!isWhole(f[a]) || f[a] < 0 || f[a] > 120) return PlanFault{a, "AN AGE IS A WHOLE NUMBER FROM 0 TO 120"};
  if (f[AgeRetire] < f[AgeNow]) return PlanFault{AgeRetire, "THE AGE AT RETIREMENT CANNOT LIE BEFORE THE AGE NOW"};
  // Retirement may start at the present age, but the horizon must be strictly later, so the plan
  // covers at least one year of retirement.
  if (f[AgeHorizon] <= f[AgeRetire])
    return PlanFault{AgeHorizon, "THE PLANNING HORIZON MUST LIE AFTER THE AGE AT RETIREMENT"};
  if (!amountOk(f[Savings])) return PlanFault{Savings, kAmountMessage};
  if (!amountOk(f[Contribution])) return PlanFault{Contribution, kAmountMessage};
  if (!rateOk(f[ReturnBefore])) return PlanFault{ReturnBefore, kRateMessage};
  if (!rateOk(f[ReturnAfter])) return PlanFault{ReturnAfter, kRateMessage};
  if (!rateOk(f[Inflation]) || f[Inflation] <= -100)
    return PlanFault{Inflation, "INFLATION MUST LIE ABOVE -100 AND UP TO 100 PERCENT"};
  if (!amountOk(f[Spending])) return PlanFault{Spending, kAmountMessage};
  if (!std::isfinite(f[Spread]) || f[Spread] < 0 || f[Spread] > 50)
    return PlanFault{Spread, "THE SPREAD LIES FROM 0 TO 50 PERCENTAGE POINTS"};
  // Each return is valid alone by now, but the spread can push it out of range: 60 with a spread
  // of 50 would make the high case 110. The fault is put on the spread, not the return.
  for (int r : {ReturnBefore, ReturnAfter})
    if (!rateOk(f[r] - f[Spread]) || !rateOk(f[r] + f[Spread]))
      return PlanFault{Spread, "THE LOW AND HIGH RETURNS MUST STAY FROM -100 TO 100 PERCENT"};
  return std::nullopt;
}

// Moves the indexed figures into named inputs. The ages lose nothing in the cast, since
// checkRetirement accepts whole numbers only.
RetirementInputs retirementInputs(const Plan& p) {
  using namespace retirement;
  const auto& f = p.figures;
  RetirementInputs in;
  in.ageNow = int(f[AgeNow]);
  in.ageRetire = int(f[AgeRetire]);
  in.ageHorizon = int(f[AgeHorizon]);
  in.savings = f[Savings];
  in.contribution = f[Contribution];
  in.returnBefore = f[ReturnBefore];
  in.returnAfter = f[ReturnAfter];
  in.inflation = f[Inflation];
  in.spending = f[Spending];
  in.spread = f[Spread];
  return in;
}

void goalAnswer(const Plan& p, Day today, PlanAnswer& a) {
  const Goal g = goalOf(p, today);
  // Rounded once here, so the headline, the text line and the table use the same contribution. The
  // last balance in the table may therefore differ slightly from the goal.
  const double c = roundCents(savingsContribution(g.goal, g.saved, g.rate, g.months));
  // Only month and year are printed, so counting starts from day 1, a day that every month has.
  const Day target = addMonths(Day{today.year, today.month, 1}, g.months);
  a.figure = moneyText(c) + " A MONTH";
  if (p.kind == PlanKind::Dated)
    a.lines.push_back("FUTURE COST IN " + std::to_string(int(p.figures[dated::YearsAway])) + " YEARS: " +
                      moneyText(g.goal));
  a.lines.push_back("MONTHS LEFT: " + std::to_string(g.months) + " (TO " + monthYear(target) + ")");
  a.lines.push_back("MONTHLY CONTRIBUTION NEEDED: " + moneyText(c));
  if (g.allowed > 0) {
    // checkGoal has already refused an amount for which this gives no month count.
    const int n = *monthsToGoal(g.goal, g.saved, g.allowed, g.rate);
    const Day reached = addMonths(Day{today.year, today.month, 1}, n);
    a.lines.push_back("AT " + moneyText(g.allowed) + " A MONTH THE GOAL IS REACHED IN " + monthYear(reached) +
                      " (MONTH " + std::to_string(n) + ")");
  } else {
    a.lines.push_back("NO MONTHLY AMOUNT FROM THE BUDGET TO TRY");
  }
  // The balance at the end of each year of the plan at the contribution needed.
  a.heading = {"MONTH", "CONTRIBUTED", "BALANCE"};
  a.widths = {8, 16, 16};
  // The bound runs past the end so that a part year still gets a row: 30 months give rows at 12,
  // 24 and 30, and 5 months give a single row at 5.
  for (int m = 12; m < g.months + 12; m += 12) {
    const int at = std::min(m, g.months);
    const Day d = addMonths(Day{today.year, today.month, 1}, at);
    // The contributed column holds the starting savings plus the payments so far, without any
    // return; the balance column includes the return.
    a.rows.push_back({monthYear(d), moneyText(g.saved + c * at), moneyText(futureValue(g.saved, c, g.rate, at))});
    if (at == g.months) break;
  }
}

// Runs the same debts and money through both payoff orders and sets the results side by side, in
// the table by debt and in the lines by total.
void debtAnswer(const Plan& p, Day today, PlanAnswer& a) {
  const long long cents = std::llround(p.figures[debts::Monthly] * 100);
  const Payoff av = payOff(p.debts, cents, PayoffOrder::Avalanche);
  const Payoff sn = payOff(p.debts, cents, PayoffOrder::Snowball);
  const Day start{today.year, today.month, 1};
  // The headline takes the quicker of the two orders, which need not be the one with less
  // interest.
  a.figure = "DEBT-FREE " + monthYear(addMonths(start, std::min(av.months, sn.months)));
  a.heading = {"DEBT", "BALANCE", "RATE", "AVALANCHE", "INTEREST", "SNOWBALL", "INTEREST"};
  a.widths = {12, 13, 7, 10, 12, 10, 12};
  for (std::size_t k = 0; k < p.debts.size(); ++k) {
    const Debt& d = p.debts[k];
    // Both results are read by the debt's position in the plan, not by the order in which debts
    // are cleared, so a row compares the same debt under each order.
    a.rows.push_back({d.name, moneyCents(d.balance), figureText(d.yearlyRate),
                      monthYear(addMonths(start, av.debts[k].payoffMonth)), moneyCents(av.debts[k].interest),
                      monthYear(addMonths(start, sn.debts[k].payoffMonth)), moneyCents(sn.debts[k].interest)});
  }
  // The closing row sums the starting balances on the spot. Its rate cell is left empty because
  // rates can't be added, but the cell must be there to keep the later columns in place.
  a.rows.push_back({"ALL", moneyCents([&] {
                      long long s = 0;
                      for (const Debt& d : p.debts) s += d.balance;
                      return s;
                    }()),
                    "", monthYear(addMonths(start, av.months)), moneyCents(av.interest),
                    monthYear(addMonths(start, sn.months)), moneyCents(sn.interest)});
  a.lines.push_back("MONEY FOR THE DEBTS EACH MONTH: " + moneyText(p.figures[debts::Monthly]));
  a.lines.push_back("AVALANCHE, HIGHEST RATE FIRST: " + std::to_string(av.months) + " MONTHS (" +
                    monthYear(addMonths(start, av.months)) + "), INTEREST " + moneyCents(av.interest));
  a.lines.push_back("SNOWBALL, SMALLEST BALANCE FIRST: " + std::to_string(sn.months) + " MONTHS (" +
                    monthYear(addMonths(start, sn.months)) + "), INTEREST " + moneyCents(sn.interest));
  // Positive when the avalanche costs less interest. The sign is dropped for printing and picks
  // the wording instead.
  const long long saving = sn.interest - av.interest;
  if (saving > 0)
    a.lines.push_back("THE AVALANCHE SAVES " + moneyCents(saving) + " OF INTEREST OVER THE SNOWBALL");
  else if (saving < 0)
    a.lines.push_back("THE SNOWBALL SAVES " + moneyCents(-saving) + " OF INTEREST OVER THE AVALANCHE");
  else
    a.lines.push_back("BOTH ORDERS COST THE SAME INTEREST");
}

std::string rateCase(double percent) { return figureText(percent) + "%"; }

void retirementAnswer(const Plan& p, PlanAnswer& a) {
  using namespace retirement;
  const RetirementInputs in = retirementInputs(p);
  const RetirementResult r = planRetirement(in);
  const auto& f = p.figures;
  a.heading = {"AGE", "YEAR", "LOW", "EXPECTED", "HIGH"};
  a.widths = {5, 6, 20, 20, 20};
  // A balance below zero marks a year in which the money is gone, so it is shown as words; exactly
  // zero still prints as an amount.
  auto cell = [](double balance) { return balance < 0 ? std::string("RUN OUT") : moneyText(balance); };
  for (const RetirementYear& y : r.years)
    a.rows.push_back({std::to_string(y.age), std::to_string(y.year), cell(y.balance[0]), cell(y.balance[1]),
                      cell(y.balance[2])});
  // Cases are indexed 0 low, 1 expected, 2 high, as in the table's columns and the names array
  // below. The headline uses the expected case alone.
  const auto& expected = r.runsOutAge[1];
  a.figure = expected ? "RUNS OUT AT AGE " + std::to_string(*expected)
                      : "LASTS PAST AGE " + std::to_string(in.ageHorizon);
  a.lines.push_back("BALANCES AT EACH YEAR'S END IN TODAY'S MONEY, AFTER " + rateCase(f[Inflation]) +
                    " INFLATION");
  // Shows the rates behind the three cases: 6 with a spread of 2 reads 4.00%, 6.00%, 8.00%.
  auto three = [&](double rate) {
    return rateCase(rate - f[Spread]) + ", " + rateCase(rate) + ", " + rateCase(rate + f[Spread]);
  };
  a.lines.push_back("RETURNS LOW, EXPECTED, HIGH: " + three(f[ReturnBefore]) + " BEFORE, " + three(f[ReturnAfter]) +
                    " AFTER");
  // Year 1 is lived at the present age, hence the 1 taken off: year 3 for someone aged 60 is age
  // 62.
  if (r.incomeCoversYear)
    a.lines.push_back("THE SAVINGS' INCOME COVERS THE SPENDING FROM YEAR " + std::to_string(*r.incomeCoversYear) +
                      " (AGE " + std::to_string(in.ageNow + *r.incomeCoversYear - 1) + ")");
  else
    a.lines.push_back("THE SAVINGS' INCOME NEVER COVERS THE SPENDING BY ITSELF");
  const char* names[kReturnCases] = {"LOW", "EXPECTED", "HIGH"};
  for (int c = 0; c < kReturnCases; ++c) {
    const auto& out = r.runsOutAge[std::size_t(c)];
    a.lines.push_back(std::string(names[c]) + " RETURN: " +
                      (out ? "THE MONEY RUNS OUT AT AGE " + std::to_string(*out)
                           : "THE MONEY LASTS PAST AGE " + std::to_string(in.ageHorizon)));
  }
}

std::string fit(const std::string& t, std::size_t width) { return padded(t, width); }
std::string rightIn(const std::string& t, int width) { return rightAligned(t, std::size_t(width)); }

// Label and value lines of a plan's inputs.
std::vector<std::string> inputLines(const Plan& p) {
  const auto& f = p.figures;
  std::vector<std::string> out;
  auto add = [&out](const std::string& label, const std::string& value) {
    out.push_back(fit(label, 40) + value);
  };
  // Amounts to try, the spread and retirement's inflation are left out here, since the answer's
  // own lines already state them on the same page.
  switch (p.kind) {
    case PlanKind::Savings:
      add("TARGET AMOUNT", moneyText(f[savings::Goal]));
      add("TARGET DATE", two(int(f[savings::TargetMonth])) + "/" + std::to_string(int(f[savings::TargetYear])));
      add("ALREADY SAVED", moneyText(f[savings::Saved]));
      add("EXPECTED RETURN", rateCase(f[savings::Return]) + " A YEAR");
      break;
    case PlanKind::Dated:
      add("COST IN TODAY'S MONEY", moneyText(f[dated::Cost]));
      add("YEARS AWAY", std::to_string(int(f[dated::YearsAway])));
      add("THE COST'S INFLATION", rateCase(f[dated::Inflation]) + " A YEAR");
      add("ALREADY SAVED", moneyText(f[dated::Saved]));
      add("EXPECTED RETURN", rateCase(f[dated::Return]) + " A YEAR");
      break;
    // Nothing to list: the answer's table holds each debt with its balance and rate, and its lines
    // give the monthly money.
    case PlanKind::Debts:
      break;
    case PlanKind::Retirement: {
      using namespace retirement;
      add("AGES: NOW, AT RETIREMENT, HORIZON", std::to_string(int(f[AgeNow])) + ", " +
                                                   std::to_string(int(f[AgeRetire])) + ", " +
                                                   std::to_string(int(f[AgeHorizon])));
      add("SAVINGS FOR RETIREMENT", moneyText(f[Savings]));
      add("MONTHLY CONTRIBUTION", moneyText(f[Contribution]));
      add("RETURN BEFORE, AFTER RETIREMENT", rateCase(f[ReturnBefore]) + ", " + rateCase(f[ReturnAfter]));
      add("SPENDING A MONTH IN RETIREMENT", moneyText(f[Spending]));
      break;
    }
  }
  return out;
}

}  // namespace

std::string kindName(PlanKind kind) {
  switch (kind) {
    case PlanKind::Savings: return "SAVINGS GOAL";
    case PlanKind::Debts: return "DEBT PAYOFF";
    case PlanKind::Retirement: return "RETIREMENT";
    case PlanKind::Dated: return "DATED EXPENSE";
  }
  return "";
}

std::string moneyCents(long long cents) { return screenMoney(Cents(cents)); }

std::string moneyText(double amount) {
  // llround has no usable result for NaN or infinity, and the limit keeps amount * 100 at about
  // 1e17, well within a long long.
  if (!std::isfinite(amount) || std::fabs(amount) >= 1e15) return "*";
  return moneyCents(std::llround(amount * 100));
}

std::string figureText(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 1e15) return "*";
  const long long cents = std::llround(value * 100);
  // The sign is taken after rounding, so -0.004 prints as 0.00 and not -0.00. It is kept apart
  // from the digits because the whole part of -0.50 is 0 and would lose it.
  const bool negative = cents < 0;
  const long long v = negative ? -cents : cents;
  std::string t = std::to_string(v / 100) + "." + two(int(v % 100));
  return (negative ? "-" : "") + t;
}

std::optional<PlanFault> checkPlan(const Plan& p, Day today) {
  switch (p.kind) {
    case PlanKind::Savings:
    case PlanKind::Dated: return checkGoal(p, today);
    case PlanKind::Debts: return checkDebts(p);
    case PlanKind::Retirement: return checkRetirement(p);
  }
  return std::nullopt;
}

// The retirement branch takes no day, as it counts in ages and plan years. An unknown kind leaves
// the answer empty, which tableLines turns into no table.
PlanAnswer answerPlan(const Plan& p, Day today) {
  PlanAnswer a;
  switch (p.kind) {
    case PlanKind::Savings:
    case PlanKind::Dated: goalAnswer(p, today, a); break;
    case PlanKind::Debts: debtAnswer(p, today, a); break;
    case PlanKind::Retirement: retirementAnswer(p, a); break;
  }
  return a;
}

std::vector<std::string> tableLines(const PlanAnswer& a) {
  std::vector<std::string> out;
  // Columns touch with no gap between them, so the widths must include the spacing. The first cell
  // goes left and the others right, and cells beyond the listed widths are dropped.
  auto line = [&a](const std::vector<std::string>& cells) {
    std::string s;
    for (std::size_t c = 0; c < cells.size() && c < a.widths.size(); ++c)
      s += c == 0 ? fit(cells[c], std::size_t(a.widths[c])) : rightIn(cells[c], a.widths[c]);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  };
  // An empty heading means there is no table, so not even the rule is written. Otherwise the first
  // two lines are the heading and the rule, an order that summaryLines relies on.
  if (a.heading.empty()) return out;
  out.push_back(line(a.heading));
  int total = 0;
  for (int w : a.widths) total += w;
  out.push_back(std::string(std::size_t(total), '-'));
  for (const auto& r : a.rows) out.push_back(line(r));
  return out;
}

// Fills the page from the top: title, date, inputs and answer lines go in whole, and the table
// gets what is left, thinned out if need be.
std::vector<std::string> summaryLines(const Plan& p, const PlanAnswer& a, Day today) {
  std::vector<std::string> out;
  out.push_back(kindName(p.kind) + ": " + p.name);
  out.push_back("WORKED OUT " + two(today.month) + "-" + two(today.day) + "-" + std::to_string(today.year));
  out.push_back("");
  for (const std::string& l : inputLines(p)) out.push_back(l);
  for (const std::string& l : a.lines) out.push_back(l);
  out.push_back("");
  std::vector<std::string> table = tableLines(a);
  // Measured after the blank line above, so it is exactly the number of lines the table may take.
  // With 3 or fewer left, a table that doesn't fit is omitted.
  const int room = kSummaryLines - int(out.size());
  if (int(table.size()) <= room) {
    for (const std::string& l : table) out.push_back(l);
  } else if (room > 3) {
    // The heading and its rule, then every n-th row and the last.
    out.push_back(table[0]);
    out.push_back(table[1]);
    const int rows = int(table.size()) - 2;
    const int fits = room - 2;
    // Rounding up keeps the picks within the space: with 40 rows and 7 places the step is 6.
    const int step = (rows + fits - 1) / fits;
    std::vector<int> picked;
    // Starts at step - 1 so that each pick closes a group of rows: with a step of 6 these are rows
    // 5, 11, 17, 23, 29 and 35, counted from 0. For 40 rows the code below then adds row 39, so
    // the plan's end is shown.
    for (int r = step - 1; r < rows; r += step) picked.push_back(r);
    if (picked.empty() || picked.back() != rows - 1) {
      if (int(picked.size()) < fits)
        picked.push_back(rows - 1);
      else
        picked.back() = rows - 1;
    }
    // The 2 skips the heading and the rule, which are already written.
    for (int r : picked) out.push_back(table[std::size_t(r + 2)]);
  }
  // Brings the page to its fixed height by adding empty lines or cutting the end; the loop below
  // then sets each line to the page width.
  out.resize(kSummaryLines);
  for (std::string& l : out) l = fit(l, kSummaryWidth);
  return out;
}

}  // namespace core

/*
 * Runs the screens that forecast an account's balance by day. The transaction disk is read once,
 * giving each account's balance today, its later records and the automatic transactions; then the
 * user picks an account and sets the choices, and the forecast is shown as a table or chart and
 * can be printed. The flows are gathered in one function that needs no screen, and the results are
 * turned into text lines that screen and printer share. After a forecast the user is back at the
 * account list.
 */
#include "modules/planner/forecast_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/box.h"
#include "common/form.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "core/text.h"
#include "formats/auto_transactions.h"
#include "formats/transaction_book.h"
#include "modules/planner/forecast_chart.h"
#include "modules/planner/forecast_flows.h"
#include "modules/planner/plan_print.h"
#include "modules/planner/planner_disk.h"
#include "modules/planner/worksheet_form.h"
#include "modules/reports/boxes.h"

namespace modules::planner {

namespace {

using common::Session;
namespace key = common::key;

// The table fills rows 9 to 24, with its heading on the row above.
constexpr int kTableTop = 9;
constexpr int kTableRows = 16;

// One line of the account list. Balance and later records come from the same split at today, so
// together they count each record once.
struct Account {
  std::string id;
  std::string label;
  long long balance = 0;            // today's
  std::vector<core::Flow> later;    // its records dated after today
};

std::string dayText(const core::Day& d) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d/%02d/%04d", d.month, d.day, d.year);
  return b;
}

// Text longer than the width is returned whole, never cut, so a very large amount pushes its line
// to the right rather than losing digits.
std::string rightIn(const std::string& t, int w) {
  return int(t.size()) >= w ? t : std::string(std::size_t(w - int(t.size())), ' ') + t;
}

// Cuts or pads to exactly the width, which also wipes what an earlier, longer text left on the
// row.
std::string fit(const std::string& t, std::size_t w) {
  std::string out = t.substr(0, w);
  out.resize(w, ' ');
  return out;
}

using core::trimmed;

// The planner's messages keep clear of the prompt line's last column.
void say(Session& s, const std::string& message) { common::tellCut(s, message, 77); }

// The transaction disk's accounts and cash, with their balances, and its
// automatic transactions. False after Esc at the disk prompt or a disk
// that cannot be read (said).
bool readTransactionDisk(Session& s, std::vector<Account>& accounts, std::vector<formats::AutoTransaction>& autos,
                         int& damaged) {
  platform::Drives& drives = s.machine.drives();
  const common::DiskRequest request{
      .disk = "YOUR TRANSACTION DATA DISK", .drive = s.state.dataLetter(), .keyLine = common::keyline::kMenu};
  return common::withDiskPrompt(s, request, [&] {
    if (!s.trap.check(drives.probe(s.state.dataLetter(), "GENERAL.INF"))) return common::Try::Again;
    formats::TransactionBook book;
    const formats::BookError e = formats::TransactionBook::load(drives, s.state.dataLetter(), book);
    if (!e.message.empty()) {
      say(s, e.message);
      return common::Try::GiveUp;
    }
    if (!s.trap.check(e.error)) return common::Try::Again;
    formats::AutoFile file;
    const platform::DosError ae = formats::readAutoFile(drives, s.state.dataLetter(), file);
    // A disk without the automatic transactions file is accepted and simply has none. Any other
    // error goes to the trap and may bring the disk prompt back.
    if (ae != platform::kOk && ae != platform::kFileNotFound && !s.trap.check(ae)) return common::Try::Again;
    // The results are emptied inside the callback, which can run again after each disk prompt, so
    // that nothing is listed twice.
    accounts.clear();
    const core::Day day = today(s);
    const auto account = [&](const std::string& id, const std::string& label) {
      RecordedFlows r = recordedFlows(book, id, day);
      accounts.push_back({id, label, r.balanceToday, std::move(r.later)});
    };
    for (int slot = 1; slot <= formats::kAccountSlots; ++slot) {
      const formats::AccountRecord& a = book.account(slot);
      if (a.empty()) continue;
      account(std::string(a.id()), trimmed(std::string(a.id()) + " " + std::string(a.description())));
    }
    // Two blanks are the id of cash. It is added whatever the disk holds, so the list has at least
    // one line to choose.
    account("  ", "CASH");
    autos.clear();
    damaged = 0;
    for (const formats::AutoSlot& slot : file.slots) {
      if (slot.kept()) autos.push_back(slot.entry);
      if (slot.damaged()) ++damaged;
    }
    return common::Try::Done;
  });
}

// The account chosen from the list; -1 after Esc.
int pickAccount(Session& s, const std::vector<Account>& accounts) {
  const int n = int(accounts.size());
  int current = 0;
  s.screen.clearWorkArea(3);
  reports::showHighlighted(s, 4, 3, " THE MONTHS AHEAD: WHICH ACCOUNT? ");
  common::drawBox(s.screen, 5, 14, 50, n);
  common::showKeyLine(s, "<Esc> MENU  <" + s.screen.upDownArrows + "> SELECT ACCOUNT  <Enter> ENTER ACCOUNT");
  common::showPrompt(s, common::kUseCommandKeys);
  for (;;) {
    for (int i = 0; i < n; ++i) {
      if (i == current) s.screen.setReverseColors();
      const Account& a = accounts[std::size_t(i)];
      // 30 for the label, 17 for the balance and one blank make 48 columns, which fit inside the
      // box of 50.
      s.screen.printAt(6 + i, 16, fit(a.label, 30) + rightIn(core::moneyCents(a.balance), 17) + " ");
      s.screen.setNormalColors();
    }
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return -1;
    if (key::isEnter(k)) return current;
    // The selection stops at both ends and does not wrap round, which keeps the index valid for
    // the caller.
    if (key::isUp(k) && current > 0) --current;
    if (key::isDown(k) && current < n - 1) ++current;
  }
}

struct Choices {
  int months = 3;
  long long reserve = 0;
  bool budget = false;
};

// Months, reserve and the budget allowance; false after Esc.
bool askChoices(Session& s, Choices& c) {
  std::vector<FormField> fields(3);
  fields[0] = {"MONTHS AHEAD (1 TO 24)", 7, 60, 2, std::to_string(c.months), FormField::Kind::Whole, "", 0};
  fields[1] = {"RESERVE: SHOW THE DAYS BELOW", 8, 60, 12, core::moneyCents(c.reserve), FormField::Kind::Decimal, "", 1};
  fields[2] = {"ADD THE BUDGET OF CATEGORIES NO AUTOMATIC", 9, 60, 1, c.budget ? "Y" : "N", FormField::Kind::Text, "", 2};
  // The thousands commas go because the number is parsed again with strtod, which would stop at
  // the first one: 1,500.00 becomes 1500.00.
  fields[1].text.erase(std::remove(fields[1].text.begin(), fields[1].text.end(), ','), fields[1].text.end());
  if (c.reserve == 0) fields[1].text.clear();
  int current = 0;
  std::string fault;
  for (;;) {
    s.screen.clearWorkArea(3);
    reports::showHighlighted(s, 4, 3, " THE MONTHS AHEAD ");
    // The second half of the third field's label, which is too long for one row.
    s.screen.printAt(10, 5, "TRANSACTION COVERS (Y/N)");
    drawFields(s, fields);
    s.screen.clearPromptLine();
    if (!fault.empty()) {
      s.machine.tone(440, 1);
      // A fault is shown after the redraw, as the prompt line has just been cleared, and then
      // forgotten so that it appears once.
      common::showPrompt(s, fault);
      fault.clear();
    }
    if (editForm(s, fields, current, {}) == FormEnd::Escape) return false;
    const std::string months = trimmed(fields[0].text);
    // Only digits may reach stoi, which throws on text without a number. Blank or other text
    // becomes 0 and is refused by the range test below.
    const int m = months.empty() || months.find_first_not_of("0123456789") != std::string::npos ? 0 : std::stoi(months);
    if (m < 1 || m > 24) {
      fault = "THE MONTHS AHEAD ARE A NUMBER FROM 1 TO 24";
      current = 0;
      continue;
    }
    std::string r;
    for (char ch : fields[1].text)
      if (ch != ' ') r += ch;
    char* end = nullptr;
    const double reserve = r.empty() ? 0 : std::strtod(r.c_str(), &end);
    // The whole text must have been used up, so 50X is refused. The range is written as a negated
    // test because a NaN fails both comparisons and is refused too.
    if ((!r.empty() && end != r.c_str() + r.size()) || !(reserve > -1e9 && reserve < 1e9)) {
      fault = "TYPE THE RESERVE AS AN AMOUNT, SUCH AS 500.00";
      current = 1;
      continue;
    }
    const std::string yn = trimmed(fields[2].text);
    if (yn != "Y" && yn != "y" && yn != "N" && yn != "n" && !yn.empty()) {
      fault = "ANSWER Y OR N";
      current = 2;
      continue;
    }
    // The choices are stored only once all three have passed, so Esc leaves the earlier ones as
    // they were. A blank answer for the budget counts as no.
    c.months = m;
    c.reserve = std::llround(reserve * 100);
    c.budget = yn == "Y" || yn == "y";
    return true;
  }
}

// Gives one line for each forecast day in the same order; the table relies on that to use one
// index for both. A day without money in or out has blanks there, and a balance equal to the
// reserve is not marked.
std::vector<std::string> dayLines(const core::Forecast& f, long long reserve) {
  std::vector<std::string> out;
  for (const core::ForecastDay& d : f.days)
    out.push_back(fit(dayText(d.date), 12) + rightIn(d.in ? core::moneyCents(d.in) : "", 16) +
                  rightIn(d.out ? core::moneyCents(-d.out) : "", 16) + rightIn(core::moneyCents(d.balance), 18) +
                  (d.balance < reserve ? "  BELOW" : ""));
  return out;
}

// The widths must match those of the day lines, or the columns no longer stand under their
// headings.
const std::string kHeading = fit("DATE", 12) + rightIn("IN", 16) + rightIn("OUT", 16) + rightIn("BALANCE", 18);

// The first line is the title that the screen highlights, so it must stay first. The lines on
// overdue and damaged transactions appear only when there are some.
std::vector<std::string> summaryOf(const Account& a, const Choices& c, const core::Forecast& f, core::Day today,
                                   int overdue, int damaged) {
  std::vector<std::string> out;
  out.push_back("ACCOUNT " + a.label + ": " + std::to_string(c.months) + (c.months == 1 ? " MONTH" : " MONTHS") +
                " FROM " + dayText(today) + (c.budget ? ", WITH THE BUDGET" : ""));
  out.push_back("TODAY " + core::moneyCents(a.balance) + "   LOWEST " + core::moneyCents(f.lowest) + " ON " +
                dayText(f.lowestDate));
  std::string below = std::to_string(f.belowReserve.size()) + (f.belowReserve.size() == 1 ? " DAY" : " DAYS") +
                      " BELOW " + core::moneyCents(c.reserve);
  if (!f.belowReserve.empty()) below += ", FIRST " + dayText(f.belowReserve.front());
  out.push_back(below);
  if (overdue > 0)
    out.push_back(std::to_string(overdue) + " AUTOMATIC TRANSACTIONS DUE BY TODAY ARE NOT POSTED: LEFT OUT");
  if (damaged > 0) out.push_back(std::to_string(damaged) + " DAMAGED AUTOMATIC TRANSACTIONS LEFT OUT");
  return out;
}

// The summary stands on the first page only, while the column heading is repeated on every page.
void printForecast(Session& s, const std::vector<std::string>& summary, const std::vector<std::string>& days) {
  std::vector<Page> pages;
  Page page = summary;
  page.push_back("");
  auto head = [&page] {
    page.push_back(kHeading);
    page.push_back(std::string(kHeading.size(), '-'));
  };
  head();
  for (const std::string& d : days) {
    // A page holds 60 lines. With a three-line summary the first takes 54 days, after the blank
    // line and two heading lines, and later ones take 58. The test runs before a day is added, so
    // a full last page is not followed by one with only a heading.
    if (page.size() >= 60) {
      pages.push_back(page);
      page.clear();
      head();
    }
    page.push_back(d);
  }
  pages.push_back(page);
  printPages(s, pages, "PRINTING THE FORECAST");
}

void showForecast(Session& s, const std::vector<std::string>& summary, const core::Forecast& f, long long reserve) {
  const std::vector<std::string> days = dayLines(f, reserve);
  int first = 0;
  bool chart = false;
  for (;;) {
    s.screen.clearWorkArea(3);
    if (chart) {
      drawForecastChart(s, monthLows(f));
      common::showKeyLine(s, "<Esc> TABLE  <F4> PRINT");
    } else {
      reports::showHighlighted(s, 4, 3, " " + summary[0].substr(0, 74) + " ");
      // Rows 5 to 7 have room for three more summary lines before the heading on row 8; the
      // printout takes them all.
      for (std::size_t i = 1; i < summary.size() && i < 4; ++i) s.screen.printAt(4 + int(i), 3, summary[i].substr(0, 77));
      s.screen.printAt(kTableTop - 1, 3, kHeading);
      // The keys below move the top row without checking it, and this brings it back in range
      // before drawing. With 90 days the last top row is 74; with fewer than 16 it stays 0.
      first = std::clamp(first, 0, std::max(0, int(days.size()) - kTableRows));
      for (int r = 0; r < kTableRows && first + r < int(days.size()); ++r) {
        const core::ForecastDay& d = f.days[std::size_t(first + r)];
        if (d.balance < reserve) s.screen.setAlertColors();
        s.screen.printAt(kTableTop + r, 3, fit(days[std::size_t(first + r)], 76));
        s.screen.setNormalColors();
      }
      common::showKeyLine(s, "<Esc> MENU  <" + s.screen.upDownArrows + "> SCROLL  <F1> CHART  <F2> NEXT BELOW  <F4> PRINT");
    }
    common::showPrompt(s, common::kUseCommandKeys);
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) {
      // Esc in the chart goes back to the table, and only Esc in the table leaves.
      if (!chart) return;
      chart = false;
    }
    if (key::isFunction(k, 1)) chart = true;
    if (key::isFunction(k, 4)) printForecast(s, summary, days);
    // Scrolling and the search belong to the table, so the chart ignores their keys and the table
    // keeps its place.
    if (chart) continue;
    if (key::isUp(k)) --first;
    if (key::isDown(k)) ++first;
    if (key::isPageUp(k)) first -= kTableRows;
    if (key::isPageDown(k)) first += kTableRows;
    if (key::isFunction(k, 2)) {
      // The next day below the reserve after the top row, else the first.
      int to = -1;
      for (int i = first + 1; i < int(f.days.size()) && to < 0; ++i)
        if (f.days[std::size_t(i)].balance < reserve) to = i;
      for (int i = 0; i < int(f.days.size()) && to < 0; ++i)
        if (f.days[std::size_t(i)].balance < reserve) to = i;
      if (to >= 0) first = to;
    }
  }
}

}  // namespace

// Needs no session, so any caller with the data can use it. The balance must be today's, without
// the recorded flows, which are added on their own days. A null budget leaves the budget out, and
// a null overdue pointer means the count is not wanted.
core::Forecast forecastOf(const std::vector<formats::AutoTransaction>& autos, const std::string& id,
                          long long balance, core::Day today, int months, long long reserve,
                          const core::BudgetData* budget, int* overdue, const std::vector<core::Flow>& recorded) {
  const core::Day last = core::addMonths(today, months);
  AutoFlows a = automaticFlows(autos, id, today, last);
  a.flows.insert(a.flows.end(), recorded.begin(), recorded.end());
  if (budget) {
    // Categories that this account's automatic transactions already name are left out of the
    // budget, as their money would otherwise count twice.
    const std::vector<core::Flow> b = budgetFlows(*budget, coveredCategories(autos, id), today, last);
    a.flows.insert(a.flows.end(), b.begin(), b.end());
  }
  if (overdue) *overdue = a.overdue;
  return core::forecast(today, balance, months, a.flows, reserve);
}

void monthsAhead(Session& s) {
  std::vector<Account> accounts;
  std::vector<formats::AutoTransaction> autos;
  int damaged = 0;
  if (!readTransactionDisk(s, accounts, autos, damaged)) return;
  // Kept outside the loop, so the next account starts with the choices made for the last one.
  Choices c;
  for (;;) {
    const int pick = pickAccount(s, accounts);
    if (pick < 0) return;
    // Esc in the form goes back one step, to the account list; Esc in the list ends the whole
    // function.
    if (!askChoices(s, c)) continue;
    const Account& a = accounts[std::size_t(pick)];
    const core::Day day = today(s);
    int overdue = 0;
    const core::Forecast f =
        forecastOf(autos, a.id, a.balance, day, c.months, c.reserve, c.budget ? &s.state.budget : nullptr, &overdue,
                   a.later);
    showForecast(s, summaryOf(a, c, f, day, overdue, damaged), f, c.reserve);
  }
}

}  // namespace modules::planner

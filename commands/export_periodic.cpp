/*
 * Turns automatic transactions into "~" rules of a journal. periodicTransactions asks
 * periodExpressions for the periods of each schedule, builds one block of postings, and repeats
 * that block under every period, since one schedule may need several rules. Account, split and
 * description texts come from the caller's PeriodicNames, so the names match the rest of its
 * journal. Dates that no rule expresses become rules whose range is a single day.
 */
#include "commands/export_periodic.h"

#include "core/money.h"

#include <cstdio>

namespace commands {

namespace {

using formats::AutoEnd;
using formats::AutoKind;
using formats::Day;

std::string iso(const Day& d) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", d.year, d.month, d.day);
  return b;
}

// 11, 12 and 13 keep "th" while 21 gives "21st", hence the test on the last two digits first.
std::string ordinal(int n) {
  const char* suffix = "th";
  if (n % 100 < 11 || n % 100 > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string money(long long cents) { return core::journalMoney(core::Cents(cents)); }

// One day alone.
std::string once(const Day& d) { return "every 7 days from " + iso(d) + " to " + iso(formats::addDays(d, 1)); }

}  // namespace

// Empty for a schedule that has a problem or has ended. The caller's schedule stays as it is: the
// monthly case steps a copy.
std::vector<std::string> periodExpressions(const formats::AutoSchedule& schedule, const Day& today) {
  std::vector<std::string> out;
  if (!formats::scheduleProblem(schedule).empty() || formats::scheduleEnded(schedule)) return out;
  formats::AutoSchedule s = schedule;
  // The end as the first day past it.
  std::string to;
  // The last day allowed, itself included. A journal's "to" date is excluded, so the text written
  // for it is one day later.
  Day stop{9999, 12, 31};
  if (s.end == AutoEnd::Date) stop = s.endDate;
  if (s.end == AutoEnd::Times) {
    // An end by count becomes an end by date: the last of the timesLeft occurrences.
    const std::vector<Day> all = formats::occurrencesThrough(s, Day{9999, 12, 31}, std::size_t(s.timesLeft));
    if (all.empty()) return out;
    stop = all.back();
  }
  if (s.end != AutoEnd::None) to = " to " + iso(formats::addDays(stop, 1));
  switch (s.kind) {
    case AutoKind::Weekly:
    case AutoKind::TwoWeeks:
      out.push_back(std::string(s.kind == AutoKind::Weekly ? "every 7 days" : "every 14 days") + " from " +
                    iso(s.next) + to);
      return out;
    case AutoKind::Monthly:
      // A date held to the end of a shorter month starts no rule: it goes
      // alone, and the rule starts at the first date on the day itself.
      while (s.next.day != s.dayOfMonth) {
        // The end can come while the dates are still held short; then no rule follows the single
        // days.
        if (s.next > stop) return out;
        out.push_back(once(s.next));
        s.next = formats::stepAfter(s, s.next);
      }
      if (s.next <= stop) out.push_back("every " + ordinal(s.dayOfMonth) + " day of month from " + iso(s.next) + to);
      return out;
    case AutoKind::Quarterly:
    case AutoKind::Yearly: {
      const int rules = s.kind == AutoKind::Quarterly ? 4 : 1;
      // Keeps the list of single days finite when the schedule has no end. With today in June 2026
      // it runs to 2029-07-06.
      const Day horizon = formats::addDays(Day{today.year + 2, today.month, 1}, 400);
      for (int k = 0; k < rules; ++k) {
        // Quarters wrap round the year: a next date in November gives months 11, 2, 5 and 8.
        const int month = (s.next.month - 1 + 3 * k) % 12 + 1;
        if (month == 2 && s.dayOfMonth > 28) {
          for (const Day& d : formats::occurrencesThrough(s, std::min(stop, horizon)))
            if (d.month == 2) out.push_back(once(d));
          continue;
        }
        // Day 31 becomes 30 in April. February gets here only with a day up to 28, so leap years
        // don't matter.
        const int day = std::min(s.dayOfMonth, formats::daysInMonth(2001, month));
        out.push_back("every " + ordinal(day) + " " + kMonths[month - 1] + " from " + iso(s.next) + to);
      }
      return out;
    }
  }
  return out;
}

std::string periodicTransactions(const std::vector<formats::AutoTransaction>& autos, const Day& today,
                                 const PeriodicNames& names) {
  std::string out;
  for (const formats::AutoTransaction& a : autos) {
    const std::vector<std::string> periods = periodExpressions(a.schedule, today);
    if (periods.empty()) continue;
    const long long sign = a.deposit() ? 1 : -1;
    std::string postings = "    " + names.account(a.accountId) + "  " + money(sign * a.amount) + "\n";
    long long split = 0;
    for (const formats::Split& sp : a.splits) {
      if (sp.cents == 0) continue;
      split += sp.cents;
      postings += "    " + names.split(sp.code) + "  " + money(-sign * sp.cents) + "\n";
    }
    // Keeps the block balanced: a withdrawal of 5000 cents with splits of 3000 posts -5000, +3000
    // and +2000 here.
    if (split != a.amount) postings += "    Unassigned  " + money(-sign * (a.amount - split)) + "\n";
    std::string description = names.text(a.description);
    if (description.empty()) description = "Automatic transaction";
    // The two blanks after the period are what ends it for hledger; with one, the description
    // would be read as part of the period.
    for (const std::string& p : periods) out += "~ " + p + "  " + description + "\n" + postings + "\n";
  }
  if (!out.empty()) out = "; The automatic transactions, for --forecast.\n" + out;
  return out;
}

}  // namespace commands

/*
 * Edits a liability's loan terms in a five-field form and pages through the payment schedule those
 * terms produce. Both screens load the asset/liability disk into a local copy and let the user
 * choose among the items a filter admits. Only loanTerms changes that copy and writes it back;
 * paymentSchedule just reads. While the form is open the typed texts are the state: the checks,
 * the monthly payment line and the terms finally kept are parsed from them afresh each time. Rates
 * travel as whole thousandths of a percent, with readRate and rateText converting at the edges.
 */
#include "modules/worth/loan_screen.h"

#include <algorithm>
#include <vector>

#include "common/keys.h"
#include "common/prompts.h"
#include "core/money.h"
#include "formats/asset_liability_disk.h"
#include "modules/worth/asset_disk.h"
#include "modules/worth/form.h"
#include "modules/worth/item_actions.h"
#include "modules/worth/item_list.h"

namespace modules::worth {

namespace {

namespace key = common::key;
using formats::AssetItem;
using Kind = FormField::Kind;

constexpr int kLabel = 5;
constexpr int kField = 38;
constexpr int kFirstRow = 9;
constexpr int kPageRows = 15;  // rows 9 to 23

// Text already at `width` or longer comes back whole, so it would push the columns after it to the
// right.
std::string right(const std::string& t, std::size_t width) {
  return t.size() >= width ? t : std::string(width - t.size(), ' ') + t;
}

std::string money(long cents) { return trimmed(core::screenMoney(cents, 0)); }

// The terms on one line from column 2: the gaps close up for large figures
// so that the extra payment at its end is never cut at column 80.
std::string paymentsText(const core::LoanTerms& t) {
  // One builder for both spacings, so the wide and the tight line differ in nothing but their
  // blanks.
  const auto line = [&](const std::string& gap) {
    return "PRINCIPAL " + money(t.principal) + gap + "RATE " + rateText(t.rateMilli) + " %" + gap +
           std::to_string(t.months) + " PAYMENTS OF " + money(core::monthlyPayment(t.principal, t.rateMilli, t.months)) +
           (t.extra > 0 ? " + " + money(t.extra) : "");
  };
  const std::string wide = line("   ");
  // From column 2 to column 80 there is room for 79 characters. The tight form turns two gaps of
  // three blanks into single ones and so wins back four.
  return wide.size() <= 79 ? wide : line(" ");
}

// The heading in paymentSchedule repeats these widths (6, two blanks, the date, four times 15);
// change both together.
std::string scheduleRow(const core::LoanPayment& p) {
  return right(std::to_string(p.number), 6) + "  " + formats::longDateText(p.date) + core::screenMoneyColumn(p.payment, 15) +
         core::screenMoneyColumn(p.interest, 15) + core::screenMoneyColumn(p.principal, 15) + core::screenMoneyColumn(p.balance, 15);
}

}  // namespace

// Reads the text in one pass, whole part and decimals apart. "4.5" gives whole 4 and fraction 5
// with one decimal; the fraction is then scaled to 500 and the result is 4500.
std::optional<int> readRate(const std::string& text) {
  const std::string t = trimmed(text);
  int whole = 0, decimals = 0, fraction = 0;
  bool point = false, digits = false;
  for (char c : t) {
    // A second point fails this test and the digit test, and so ends in the refusal below.
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (point) {
        // A fourth decimal is refused, not rounded away.
        if (++decimals > 3) return std::nullopt;
        fraction = fraction * 10 + (c - '0');
      } else {
        whole = whole * 10 + (c - '0');
        // Tested at each digit, so a long run of digits is refused before `whole` can overflow.
        if (whole > 99) return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
  }
  // Blank text and a lone "." stop here, while "4." reads as 4000 and ".5" as 500.
  if (!digits) return std::nullopt;
  for (; decimals < 3; ++decimals) fraction *= 10;
  return whole * 1000 + fraction;
}

std::string rateText(int rateMilli) {
  std::string f = std::to_string(rateMilli % 1000);
  // Puts back the zeros that to_string drops: 4005 leaves "5", which becomes "005" and gives
  // "4.005". The rate must not be negative, or the pad count could wrap around.
  f.insert(0, 3 - f.size(), '0');
  return std::to_string(rateMilli / 1000) + "." + f;
}

// Works on a copy of the disk's items, so leaving by Esc, or answering anything but yes to the
// removal question, keeps the disk as it was. The terms are changed in that copy just before
// saveAssets.
void loanTerms(common::Session& s) {
  formats::AssetLiabilityDisk disk;
  if (!loadAssets(s, disk)) return;
  const int i = chooseItem(s, disk, "CHOOSE THE LIABILITY THAT IS A LOAN",
                           [](const AssetItem& item) { return item.liability(); }, "THE DISK HOLDS NO LIABILITIES");
  if (i < 0) return;
  // A reference into `disk`, not a copy: what is set on the item is what saveAssets later writes.
  AssetItem& item = disk.items[std::size_t(i)];
  const core::LoanDate day = common::sharedToday(s);
  core::LoanTerms t;
  // Terms already kept are shown for editing. Otherwise the form proposes the item's value as
  // principal, 360 payments and the first of next month: on 15 December that is 1 January.
  if (item.loan) {
    t = *item.loan;
  } else {
    t.principal = item.value.cents;
    t.months = 360;
    t.firstPayment = core::addMonths({day.year, day.month, 1}, 1);
  }
  s.screen.clearWorkArea(3);
  s.screen.setNormalColors();
  s.screen.printAt(4, kLabel, "LOAN TERMS OF " + item.code + " " + item.title);
  s.screen.printAt(6, kLabel, "PRINCIPAL");
  s.screen.printAt(8, kLabel, "YEARLY INTEREST RATE (%)");
  s.screen.printAt(10, kLabel, "NUMBER OF MONTHLY PAYMENTS");
  s.screen.printAt(12, kLabel, "FIRST PAYMENT (MMDDYY)");
  s.screen.printAt(14, kLabel, "EXTRA PAYMENT EACH MONTH");
  s.screen.printAt(19, kLabel, "A PRINCIPAL OF 0 TAKES THE LOAN TERMS OFF THE ITEM");
  // The positions in this list are used as numbers by terms(), the checks and endsAfter, so a
  // field moved here must be moved there too. A new loan starts with a blank rate, which readRate
  // refuses, so the user has to type one.
  std::vector<FormField> fields = {
      {6, kField, 14, core::fieldMoney(t.principal), false, Kind::Amount},
      {8, kField, 6, item.loan ? rateText(t.rateMilli) : "", false, Kind::Text},
      {10, kField, 3, std::to_string(t.months), false, Kind::Digits},
      {12, kField, 6, formats::mmddyy(t.firstPayment), false, Kind::Digits},
      {14, kField, 10, core::fieldMoney(t.extra, true), false, Kind::Amount},
  };
  drawFields(s, fields);
  // Gives terms only when all five texts parse and validLoanTerms accepts them together. It reads
  // `fields` by reference, so each call sees what is typed at that moment.
  auto terms = [&]() -> std::optional<core::LoanTerms> {
    core::LoanTerms n;
    const auto principal = core::parseMoney(fields[0].text);
    const auto rate = readRate(fields[1].text);
    const auto months = core::parseMoney(fields[2].text);
    const auto first = fieldDate(fields[3].text, day.year);
    const auto extra = core::parseMoney(fields[4].text);
    if (!principal || !rate || !months || !first || !extra) return std::nullopt;
    n.principal = *principal;
    n.rateMilli = *rate;
    // parseMoney returns cents: "360" arrives as 36000 and is divided back to 360.
    n.months = int(*months / 100);
    n.firstPayment = *first;
    n.extra = *extra;
    if (!core::validLoanTerms(n)) return std::nullopt;
    return n;
  };
  FormHooks hooks;
  // An empty string means the field is accepted; anything else is the message to show.
  hooks.check = [&](int f) -> std::string {
    const auto cents = core::parseMoney(fields[std::size_t(f)].text);
    switch (f) {
      case 0:
        // Zero passes here because it is the way to take the terms off the item.
        if (!cents || *cents < 0 || *cents > core::kMaxLoanPrincipal)
          return "THE PRINCIPAL DOES NOT FIT: FROM 0.00 TO 99,999,999.99";
        return {};
      case 1:
        return readRate(fields[1].text) ? "" : "TYPE THE RATE AS A PERCENTAGE, FOR EXAMPLE 4.125";
      case 2:
        // In cents, 1 to 999 payments are 100 to 99,900; the remainder test refuses a fraction
        // such as 12.50.
        return cents && *cents >= 100 && *cents <= 99'900 && *cents % 100 == 0 ? "" : "THE LOAN HAS 1 TO 999 MONTHLY PAYMENTS";
      case 3:
        return fieldDate(fields[3].text, day.year) ? "" : kNotADate;
      default:
        return cents && *cents >= 0 && *cents <= core::kMaxLoanExtra ? ""
                                                                     : "THE EXTRA PAYMENT DOES NOT FIT: UP TO 999,999.99";
    }
  };
  // Recomputes the monthly payment from the whole form. Padding to 70 wipes the former figure when
  // the new text is shorter, or empty because the terms don't hold yet.
  hooks.left = [&](int) {
    const std::optional<core::LoanTerms> n = terms();
    s.screen.setNormalColors();
    s.screen.printAt(16, kLabel, padded(n ? "MONTHLY PAYMENT " + money(core::monthlyPayment(n->principal, n->rateMilli,
                                                                                         n->months))
                                   : "",
                                 70));
  };
  // A principal of 0 needs no other field.
  hooks.endsAfter = [&](int f) { return f == 0 && core::parseMoney(fields[0].text) == 0; };
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> FIELD  <Enter> NEXT FIELD");
  common::showPrompt(s, "TYPE THE LOAN'S TERMS: ITS VALUE THEN FOLLOWS ITS PAYMENTS");
  // Called by hand once, so that a loan already on the item shows its payment before the user has
  // left a field.
  hooks.left(0);
  // Kept outside the loop so that the form reopens on the field found wrong below.
  int current = 0;
  for (;;) {
    if (!editForm(s, fields, current, hooks)) return;
    // Comes before terms() because the other fields may still be blank or wrong when the principal
    // is 0. Without a loan on the item there is nothing to take off, and nothing is saved.
    if (core::parseMoney(fields[0].text) == 0) {
      if (!item.loan) return;
      if (common::askYesNo(s, "DO YOU WANT TO TAKE THE LOAN TERMS OFF THIS ITEM?(Y/N)", {common::keyline::kMenu}) != common::Answer::Yes) return;
      item.loan.reset();
      if (saveAssets(s, disk)) tellCut(s, "THE ITEM IS NO LONGER A LOAN");
      return;
    }
    if (terms()) break;
    // Looks for the first field that fails its own check. When each one passes but validLoanTerms
    // refuses them together, the search runs off the end and the form reopens at the first field.
    for (current = 0; current < int(fields.size()) && hooks.check(current).empty(); ++current) {
    }
    if (current == int(fields.size())) current = 0;
  }
  // The texts have not changed since terms() succeeded and ended the loop, so this call has a
  // value and the balance message can read it.
  item.loan = terms();
  if (saveAssets(s, disk))
    tellCut(s, "LOAN TERMS KEPT: THE BALANCE TODAY IS " + money(core::loanBalanceOn(*item.loan, day)));
}

// The filter admits only items with loan terms, so `item.loan` can be dereferenced without a
// further test.
void paymentSchedule(common::Session& s) {
  formats::AssetLiabilityDisk disk;
  if (!loadAssets(s, disk)) return;
  const int i = chooseItem(s, disk, "CHOOSE THE LOAN", [](const AssetItem& item) { return item.loan.has_value(); },
                           "NO ITEM HAS LOAN TERMS: GIVE A LIABILITY ITS TERMS FIRST");
  if (i < 0) return;
  const AssetItem& item = disk.items[std::size_t(i)];
  const core::LoanTerms& t = *item.loan;
  const std::vector<core::LoanPayment> schedule = core::loanSchedule(t);
  const core::LoanSummary sum = core::summarize(schedule);
  const core::ExtraPaymentSavings saved = core::extraPaymentSavings(t);
  s.screen.clearWorkArea(3);
  s.screen.setNormalColors();
  s.screen.printAt(3, 2, item.code + " " + item.title);
  s.screen.printAt(4, 2, paymentsText(t));
  s.screen.printAt(5, 2, "PAYOFF " + formats::longDateText(sum.payoff) + "   TOTAL INTEREST " + money(sum.totalInterest) +
                      "   TOTAL PAID " + money(sum.totalPaid));
  s.screen.printAt(6, 2, t.extra > 0 ? "THE EXTRA " + money(t.extra) + " A MONTH SAVES " + std::to_string(saved.months) +
                                    " MONTHS AND " + money(saved.interest) + " OF INTEREST"
                              : "NO EXTRA PAYMENT (LOAN TERMS SETS ONE, TO SEE WHAT IT SAVES)");
  s.screen.printAt(7, 1, right("NO.", 6) + "  " + "DATE      " + right("PAYMENT", 15) + right("INTEREST", 15) +
                      right("PRINCIPAL", 15) + right("BALANCE", 15));
  s.screen.printAt(8, 1, std::string(80, '\xC4'));
  const int count = int(schedule.size());
  // The highest row that still fills the page: 360 payments give 345, showing 346 to 360. With 15
  // payments or fewer it is 0 and nothing scrolls.
  const int lastTop = std::max(0, count - kPageRows);
  // The page of the next payment due.
  int top = 0;
  // Payments dated today or earlier are passed over, so one due today counts as behind. Once the
  // loan has run out `top` reaches `count`, and the limit below brings it back to the last page.
  const core::LoanDate day = common::sharedToday(s);
  while (top < count && schedule[std::size_t(top)].date <= day) ++top;
  top = std::min(lastTop, top);
  common::showPrompt(s, common::kUseCommandKeys);
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19 PgUp PgDn Home End> SCROLL");
  s.screen.hideCursor();
  for (;;) {
    // Writes all 15 rows at full width, blank past the last payment, so no text of an earlier page
    // stays behind.
    for (int r = 0; r < kPageRows; ++r) {
      const int p = top + r;
      s.screen.printAt(kFirstRow + r, 1, padded(p < count ? scheduleRow(schedule[std::size_t(p)]) : "", 80));
    }
    // `top` counts from 0 and the screen from 1. The limits to `count` make an empty schedule read
    // 0 TO 0 OF 0.
    s.screen.printAt(24, 2, padded("PAYMENTS " + std::to_string(std::min(count, top + 1)) + " TO " +
                                std::to_string(std::min(count, top + kPageRows)) + " OF " + std::to_string(count),
                            40));
    // Each move keeps `top` between 0 and lastTop, which the row drawing relies on for its index.
    // Other keys just redraw the same page.
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) break;
    if (key::isUp(k)) top = std::max(0, top - 1);
    if (key::isDown(k)) top = std::min(lastTop, top + 1);
    if (key::isPageUp(k)) top = std::max(0, top - kPageRows);
    if (key::isPageDown(k)) top = std::min(lastTop, top + kPageRows);
    if (key::isHome(k)) top = 0;
    if (k == platform::keys::kEnd) top = lastTop;
  }
  s.screen.clearPromptLine();
}

}  // namespace modules::worth

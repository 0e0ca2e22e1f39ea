/*
 * Builds the category list as plain lines in memory and then sends them to the printer. The user
 * first picks the amount kind and the month range, and Esc at either question ends the job.
 * categoryListing sets two categories side by side, each rendered by categoryColumn as texts 35
 * characters wide. The page layout rests on exact line counts and widths, so a change to one line
 * has to be balanced elsewhere.
 */
#include "modules/budmenu/category_list_print.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "common/keys.h"
#include "common/printer_output.h"
#include "common/prompts.h"
#include "modules/reports/figures.h"

namespace modules::budmenu {

namespace {

namespace key = common::key;
using common::Session;

// Two halves of 35 and the gap of 10 make the 80 columns of a line.
constexpr int kHalf = 35;
const std::string kGap(10, ' ');
const std::string kHeading = "BUDGET MANAGEMENT CATEGORY LIST";

// The cast is needed because std::isdigit is undefined for negative char values other than EOF.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A negative count gives an empty string; converted to size_t unclamped, it would become a huge
// length.
std::string blanks(int n) { return std::string(std::size_t(std::max(n, 0)), ' '); }

// `text` centred in `width`: the odd blank goes after it.
std::string centred(const std::string& text, int width) {
  // Text longer than the width is cut, so the blank count cannot go negative. In a width of 35, 8
  // characters get 13 blanks before and 14 after.
  const std::string cut = text.substr(0, std::size_t(width));
  return reports::padRight(blanks((width - int(cut.size())) / 2) + cut, width);
}

// Two digits each for category and subcategory: 3 and 7 give 307, padded to "0307". The code must
// not exceed four digits, or the unsigned padding length wraps.
std::string indexCode(int category, int subcategory) {
  std::string code = std::to_string(category * 100 + subcategory);
  return std::string(4 - code.size(), '0') + code;
}

// Both end months are included; a range whose first month lies after its last gives 0.
double monthSum(const core::BudgetData& d, AmountKind kind, const MonthRange& months,
                int category, int subcategory) {
  double sum = 0;
  for (int m = months.first; m <= months.last; ++m)
    sum += kind == AmountKind::Budget ? d.budget(category, m, subcategory)
                                      : d.actual(category, m, subcategory);
  return sum;
}

// One column of a block: the lines of one category.
struct CategoryColumn {
  std::string title;
  std::array<std::string, core::kSubcategories> subcategories;
  std::string total;
};

CategoryColumn categoryColumn(const core::BudgetData& d, AmountKind kind,
                              const MonthRange& months, int category) {
  CategoryColumn col;
  col.title = centred(reports::trimmed(d.title(category, 1)), kHalf);
  double total = 0;
  for (int sub = 1; sub <= core::kSubcategories; ++sub) {
    const double amount = monthSum(d, kind, months, category, sub);
    // Adds what the lines show, not the exact amounts: three amounts of 10.4 count as 30, not 31.
    total += reports::wholeDollars(amount);
    // Padding and then cutting makes the title exactly 19 characters. With the code and blank (5),
    // the "$" or blank (1) and the amount (10), the line fills its 35 columns.
    std::string title = reports::padRight(d.title(category, sub + 1), 19).substr(0, 19);
    col.subcategories[std::size_t(sub - 1)] = indexCode(category, sub) + " " + title +
                                              (sub == 1 ? "$" : " ") +
                                              withThousands(reports::formatAmount(amount, 10));
  }
  // 12 blanks, 12 characters of label and "$", and 11 of amount again make 35, so the total ends
  // in the same column as the amounts above.
  col.total = blanks(12) + "Total      $" + withThousands(reports::formatAmount(total, 11));
  return col;
}

}  // namespace

// Splits the field into the text before the digits, the digits, and the rest, groups the digits
// and then trims back to the old width. "   1234567" grows to 12 characters and comes back as "
// 1,234,567"; "1234567890" would need 13 and becomes ten stars. A field without digits is returned
// unchanged.
std::string withThousands(const std::string& field) {
  const std::size_t point = field.find('.');
  const std::string whole = field.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : field.substr(point);
  const auto first = std::find_if(whole.begin(), whole.end(), isDigit);
  const auto end = std::find_if_not(first, whole.end(), isDigit);
  const std::string digits(first, end);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Tests how many digits are still to come: with seven digits, commas go in where six and three
    // remain.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  std::string out = std::string(whole.begin(), first) + grouped + std::string(end, whole.end()) + fraction;
  // The commas take the place of leading blanks; where there are too few,
  // cutting would drop digits.
  const std::size_t shown = out.size() - std::min(out.find_first_not_of(' '), out.size());
  if (shown > field.size()) return std::string(field.size(), '*');
  // Commas only lengthen the text, so this start position is never negative, and the check above
  // ensures that just blanks are cut off.
  return out.substr(out.size() - field.size());
}

std::vector<ListingLine> categoryListing(const core::BudgetData& d, AmountKind kind,
                                         const MonthRange& months) {
  std::vector<ListingLine> lines;
  auto add = [&lines](std::string text, bool amountLine = false) {
    lines.push_back({std::move(text), amountLine});
  };
  auto addBlank = [&add](int count) {
    for (int i = 0; i < count; ++i) add("");
  };

  add(blanks(24) + kHeading);
  addBlank(1);
  const std::string range =
      reports::monthName(months.first) + "through" + reports::monthName(months.last);
  add(blanks((80 - int(range.size())) / 2) + range);
  addBlank(1);
  // A year from a damaged year.dat must not run past column 80.
  add(blanks(38) + d.year.substr(0, 80 - 38));
  addBlank(1);
  add(blanks(33) + (kind == AmountKind::Budget ? "BUDGET AMOUNTS" : "ACTUAL AMOUNTS"));
  addBlank(3);

  for (int pair = 0; pair < core::kCategories / 2; ++pair) {
    // Pair 0 holds categories 1 and 2, pair 6 holds 13 and 14.
    const CategoryColumn left = categoryColumn(d, kind, months, 2 * pair + 1);
    const CategoryColumn right = categoryColumn(d, kind, months, 2 * pair + 2);
    add(left.title + kGap + right.title);
    add(std::string(kHalf, '-') + kGap + std::string(kHalf, '-'));
    for (std::size_t sub = 0; sub < left.subcategories.size(); ++sub)
      add(left.subcategories[sub] + kGap + right.subcategories[sub], true);
    const std::string rule = blanks(24) + std::string(11, '-');
    add(rule + kGap + rule);
    add(left.total + kGap + right.total, true);
    // The first page holds three blocks of 17 lines, the second four of 16.
    addBlank(pair < 3 ? 3 : 2);
    // Ten heading lines and three blocks of 17 make 61, so five blanks complete the 66-line page.
    // The second page has two heading lines and four blocks of 16, again 66. No form feed is added
    // here, so these counts alone place the page break.
    if (pair == 2) {
      addBlank(5);
      add(blanks(20) + kHeading + " (Cont'd.)");
      addBlank(1);
    }
  }
  return lines;
}

namespace {

// Any other key shows the prompt again; an empty result means Esc.
std::optional<AmountKind> askKind(Session& s) {
  common::showKeyLine(s, common::keyline::kMenu);
  for (;;) {
    common::showPrompt(s, "BUDGET OR ACTUAL AMOUNTS? (B/A)");
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return std::nullopt;
    if (key::isOneOf(k, "Bb")) return AmountKind::Budget;
    if (key::isOneOf(k, "Aa")) return AmountKind::Actual;
  }
}

std::optional<MonthRange> askMonths(Session& s) {
  constexpr int kColumn = 16;
  common::showPrompt(s, common::kUseCommandKeys);
  std::string under;
  // The box area is saved here and written back below with the same rectangle, whether a range was
  // picked or not. The two calls must keep identical coordinates.
  s.screen.copyScreenRect(0, under, 6, kColumn, 13, 14);
  const std::optional<MonthRange> months = pickMonthRange(s, kColumn);
  s.screen.copyScreenRect(1, under, 6, kColumn, 13, 14);
  return months;
}

bool printerReady(Session& s) {
  return common::askYesNo(s, "IS YOUR PRINTER READY?(Y/N)", {common::keyline::kMenu, true}) ==
         common::Answer::Yes;
}

// Prints from the second line on; stops at a printer failure or Esc.
void printRest(Session& s, common::PrinterOutput& printer, const std::vector<ListingLine>& lines) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!printer.printLine(lines[i].text)) return;
    if (lines[i].amountLine && key::isEsc(s.keyboard.inkey())) return;
  }
}

}  // namespace

void printCategoryAmounts(Session& s) {
  const std::optional<AmountKind> kind = askKind(s);
  if (!kind) return;
  const std::optional<MonthRange> months = askMonths(s);
  if (!months) return;
  // Built once before the loop, so each new attempt prints the same list from its first line.
  const std::vector<ListingLine> lines = categoryListing(s.state.budget, *kind, *months);
  for (;;) {
    if (!printerReady(s)) return;
    common::showKeyLine(s, common::keyline::kEscape);
    s.screen.clearPromptLine();
    s.screen.printAt(2, 30, "PRINTING CATEGORY LIST");
    s.machine.show();  // seen while the work runs, before any key wait
    // Lines are at most 80 characters, so a width of 81 never wraps them.
    common::PrinterOutput printer(s);
    // A failure to open or to print the first line leads back to the printer question, where the
    // user can give up. Later failures end the job in printRest without another attempt.
    if (!printer.open() || !printer.printLine(lines.front().text)) continue;
    printRest(s, printer, lines);
    // What was printed stays printed; the trap has said what went wrong.
    printer.finish();
    return;
  }
}

}  // namespace modules::budmenu

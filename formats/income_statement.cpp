#include "formats/income_statement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/money.h"
#include "core/text.h"

namespace formats {

namespace {

constexpr int kMoneyWidth = 13;
constexpr int kPercentWidth = 8;
// Larger stored amounts come only from a damaged file: held here so that
// 1680 of them still add up without overflow, and shown as an overflow.
constexpr double kLargestCents = 1e13;

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

const char* monthName(int month) { return kMonthNames[std::clamp(month, 1, 12) - 1]; }

std::string blanks(int n) { return std::string(std::size_t(std::max(n, 0)), ' '); }

// A template's text as a line may print it: a tab, a form feed or any
// other control byte from a text editor would move the columns or the page.
std::string printable(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return text;
}

std::string trimmedRight(const std::string& raw) { return core::trimmedRight(printable(raw)); }
std::string trimmed(const std::string& raw) { return core::trimmed(printable(raw)); }

std::string rightAligned(const std::string& text, int width) {
  if (int(text.size()) >= width) return std::string(std::size_t(width), '*');
  return blanks(width - int(text.size())) + text;
}

long long cents(float amount) {
  if (std::isnan(amount)) return 0;
  return std::llround(std::clamp(double(amount) * 100.0, -kLargestCents, kLargestCents));
}

struct Code {
  int category = 0;     // 1 to 14; 0 for the two totals
  int subcategory = 0;  // 1 to 10; 0 for a category's total
  int total = 0;        // kTotalExpensesCode or kNetIncomeCode
};

std::optional<Code> decodeCode(int code) {
  if (code == kTotalExpensesCode || code == kNetIncomeCode) return Code{0, 0, code};
  const int c = code / 100, s = code % 100;
  if (c < 1 || c > core::kCategories || s > core::kSubcategories) return std::nullopt;
  return Code{c, s, 0};
}

// Cents of (category, subcategory) over the months, or of the whole
// category when `subcategory` is 0.
long long cellSum(const core::BudgetData& d, bool actual, const MonthSpan& m, int category, int subcategory) {
  long long sum = 0;
  const int first = subcategory == 0 ? 1 : subcategory, last = subcategory == 0 ? core::kSubcategories : subcategory;
  for (int month = std::max(m.first, 1); month <= std::min(m.last, core::kMonths); ++month)
    for (int s = first; s <= last; ++s)
      sum += cents(actual ? d.actual(category, month, s) : d.budget(category, month, s));
  return sum;
}

long long amountOf(const StatementSource& src, bool actual, const Code& code) {
  const core::BudgetData& d = *src.data;
  if (code.total == 0) return cellSum(d, actual, src.months, code.category, code.subcategory);
  long long expenses = 0;
  for (int c = 2; c <= core::kCategories; ++c) expenses += cellSum(d, actual, src.months, c, 0);
  if (code.total == kTotalExpensesCode) return expenses;
  return cellSum(d, actual, src.months, 1, 0) - expenses;
}

std::string codeTitle(const core::BudgetData& d, const Code& code) {
  if (code.total == kTotalExpensesCode) return "Total Expenses";
  if (code.total == kNetIncomeCode) return "Net Income";
  return d.title(code.category, code.subcategory + 1);
}

// The income side is better when it is larger: its difference is actual
// less budget, as the tables reverse it for income and Net Income.
bool incomeSide(const Code& code) { return code.category == 1 || code.total == kNetIncomeCode; }

std::optional<double> percentOf(long long part, long long whole) {
  if (whole == 0) return std::nullopt;
  return 100.0 * double(part) / double(whole);
}

std::string percentField(std::optional<double> percent, int width, const char* suffix = "") {
  if (!percent) return rightAligned("N/A", width);
  char text[64];
  std::snprintf(text, sizeof text, "%.1f%s", *percent, suffix);
  // -0.04 would read "-0.0".
  std::string shown = text;
  if (shown.rfind("-0.0", 0) == 0 && shown.find_first_of("123456789") == std::string::npos) shown.erase(0, 1);
  return rightAligned(shown, width);
}

std::string amountText(long long c) { return core::plainMoney(core::Cents(c)); }

// "January Through March 2026", "March 2026".
std::string periodText(const StatementSource& src) {
  const MonthSpan& m = src.months;
  std::string text = monthName(m.first);
  if (m.last != m.first) text += std::string(" Through ") + monthName(m.last);
  const std::string year = trimmed(src.data->year).substr(0, 4);
  return year.empty() ? text : text + " " + year;
}

// "Jan-Mar 2026", "Mar 2026": a column's head, at most 12 characters.
std::string shortPeriod(const StatementSource& src) {
  const MonthSpan& m = src.months;
  std::string text = std::string(monthName(m.first)).substr(0, 3);
  if (m.last != m.first) text += "-" + std::string(monthName(m.last)).substr(0, 3);
  return text + " " + trimmed(src.data->year).substr(0, 4);
}

std::string centred(const std::string& text) {
  const std::string cut = text.substr(0, kPageColumns);
  return blanks((kPageColumns - int(cut.size())) / 2) + cut;
}

// A coded line's title in its column: a text too long for it loses its
// leading blanks first (so an indented total stays at the column's right),
// then its end.
std::string labelField(const std::string& text, int width) {
  std::string label = trimmedRight(text);
  if (int(label.size()) > width) {
    const std::size_t lead = std::min(label.find_first_not_of(' '), label.size());
    label.erase(0, std::min(lead, label.size() - std::size_t(width)));
    label = label.substr(0, std::size_t(width));
  }
  return label + blanks(width - int(label.size()));
}

class Layout {
 public:
  explicit Layout(bool comparing) : comparing_(comparing) {
    const int figures = comparing ? 3 * kMoneyWidth + 2 * kPercentWidth : 3 * kMoneyWidth + kPercentWidth;
    labelWidth_ = kPageColumns - 1 - figures;
  }

  std::string heads(const StatementRequest& r) const {
    if (!comparing_)
      return blanks(labelWidth_) + rightAligned("Actual", kMoneyWidth) + rightAligned("Budget", kMoneyWidth) +
             rightAligned("Difference", kMoneyWidth) + rightAligned("% Inc", kPercentWidth);
    return blanks(labelWidth_) + rightAligned(shortPeriod(r.current), kMoneyWidth) +
           rightAligned("% Inc", kPercentWidth) + rightAligned(shortPeriod(*r.comparison), kMoneyWidth) +
           rightAligned("Change", kMoneyWidth) + rightAligned("% Chg", kPercentWidth);
  }

  std::string row(const std::string& text, const StatementRow& f, long long income) const {
    std::string line = labelField(text, labelWidth_) + moneyField(f.actual, kMoneyWidth);
    if (!comparing_)
      return line + moneyField(f.budget, kMoneyWidth) + moneyField(f.difference, kMoneyWidth) +
             percentField(percentOf(f.actual, income), kPercentWidth);
    return line + percentField(percentOf(f.actual, income), kPercentWidth) +
           moneyField(*f.comparison, kMoneyWidth) + moneyField(*f.change, kMoneyWidth) +
           percentField(percentOf(*f.change, std::llabs(*f.comparison)), kPercentWidth);
  }

  // Net income as a share of income, in the columns of the actual amount
  // and of the budget or the comparison.
  std::string savingsRate(const std::optional<double>& actual, const std::optional<double>& other) const {
    std::string line = labelField("Savings Rate", labelWidth_) + percentField(actual, kMoneyWidth, "%");
    if (comparing_) line += blanks(kPercentWidth);
    return line + percentField(other, kMoneyWidth, "%");
  }

 private:
  bool comparing_;
  int labelWidth_ = 0;
};

}  // namespace

std::string moneyField(long long c, int width) { return rightAligned(core::screenMoney(core::Cents(c)), width); }

std::optional<std::string> incomeTemplateFault(const StatementTemplate& t) {
  for (int i = 0; i < kTemplateLines; ++i) {
    const TemplateLine& line = t.lines[std::size_t(i)];
    if (line.hasCode() && !decodeCode(line.code()))
      return "line " + std::to_string(i + 1) + " of in.idx: " + line.index + " names no line of an income statement";
  }
  return std::nullopt;
}

IncomeStatement incomeStatement(const StatementTemplate& t, const StatementRequest& r) {
  IncomeStatement out;
  const Layout layout(r.comparison.has_value());
  const Code income{1, 0, 0}, net{0, 0, kNetIncomeCode};
  const long long incomeActual = amountOf(r.current, true, income);

  int lastUsed = -1;
  for (int i = 0; i < kTemplateLines; ++i)
    if (t.lines[std::size_t(i)].hasCode() || !trimmedRight(t.lines[std::size_t(i)].text).empty()) lastUsed = i;
  // The period and the column heads, after the title when the template
  // begins with one.
  int headAfter = -1;
  for (int i = 0; i <= lastUsed; ++i) {
    const TemplateLine& line = t.lines[std::size_t(i)];
    if (line.hasCode()) break;
    if (!trimmedRight(line.text).empty()) {
      headAfter = i;
      break;
    }
  }
  std::string period = periodText(r.current);
  if (r.comparison) period += " Compared With " + periodText(*r.comparison);
  auto head = [&] {
    out.lines.push_back(centred(period));
    out.lines.push_back(layout.heads(r));
  };
  if (headAfter < 0) head();

  for (int i = 0; i <= lastUsed; ++i) {
    const TemplateLine& line = t.lines[std::size_t(i)];
    const std::optional<Code> code = line.hasCode() ? decodeCode(line.code()) : std::nullopt;
    if (!code) {
      out.lines.push_back(trimmedRight(line.text).substr(0, kPageColumns));
    } else {
      // A coded line without a text of its own is named as the budget disk
      // names its category or subcategory.
      const std::string text = trimmed(line.text).empty() ? "   " + codeTitle(*r.current.data, *code) : line.text;
      StatementRow row;
      row.title = trimmed(text);
      row.code = line.index;
      row.actual = amountOf(r.current, true, *code);
      row.budget = amountOf(r.current, false, *code);
      row.difference = incomeSide(*code) ? row.actual - row.budget : row.budget - row.actual;
      if (r.comparison) {
        row.comparison = amountOf(*r.comparison, true, *code);
        row.change = row.actual - *row.comparison;
      }
      out.lines.push_back(trimmedRight(layout.row(text, row, incomeActual)));
      out.rows.push_back(std::move(row));
    }
    if (i == headAfter) head();
  }

  out.lines.push_back("");
  const std::optional<double> actualRate = percentOf(amountOf(r.current, true, net), incomeActual);
  const StatementSource& other = r.comparison ? *r.comparison : r.current;
  const bool otherActual = r.comparison.has_value();
  const std::optional<double> otherRate =
      percentOf(amountOf(other, otherActual, net), amountOf(other, otherActual, income));
  out.lines.push_back(trimmedRight(layout.savingsRate(actualRate, otherRate)));
  return out;
}

std::vector<std::string> statementPages(const IncomeStatement& s) {
  std::vector<std::string> pages = s.lines;
  const std::size_t page = kPageLines;
  pages.resize((pages.size() + page - 1) / page * page);
  return pages;
}

std::string statementCsv(const IncomeStatement& s) {
  auto quoted = [](const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
  };
  auto optional = [](const std::optional<long long>& c) { return c ? amountText(*c) : std::string(); };
  std::string out = "title,code,actual,budget,difference,comparison,change\n";
  for (const StatementRow& r : s.rows)
    out += quoted(r.title) + "," + r.code + "," + amountText(r.actual) + "," + amountText(r.budget) + "," +
           amountText(r.difference) + "," + optional(r.comparison) + "," + optional(r.change) + "\n";
  return out;
}

}  // namespace formats

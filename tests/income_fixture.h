// A household's budget data disk of 2026 for the income statement's tests,
// its 2025 disk (every amount 90 percent of 2026's), and the template pairs
// as the program disk ships them or as a household changes them.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formats/budget_files.h"
#include "formats/income_statement.h"
#include "formats/text_items.h"

namespace income_testing {

// Salary 4,000.00 a month budgeted, 4,250.00 received in March; interest
// 10.00 budgeted, 12.34, 11.02 and 9.87 in the first quarter; housing
// 1,500.00 as budgeted; food 600.00 budgeted, 642.18, 587.95 and 615.33 in
// the first quarter. Other months as budgeted.
inline core::BudgetData household(double scale = 1.0, const std::string& year = "2026") {
  core::BudgetData d;
  d.year = year;
  const double interest[3] = {12.34, 11.02, 9.87};
  const double food[3] = {642.18, 587.95, 615.33};
  auto set = [&](int c, int s, int m, double budget, double actual) {
    d.budget(c, m, s) = float(budget * scale);
    d.actual(c, m, s) = float(actual * scale);
  };
  for (int m = 1; m <= 12; ++m) {
    set(1, 1, m, 4000, m == 3 ? 4250 : 4000);
    set(1, 5, m, 10, m <= 3 ? interest[m - 1] : 10);
    set(2, 1, m, 1500, 1500);
    set(4, 1, m, 600, m <= 3 ? food[m - 1] : 600);
  }
  return d;
}

inline std::string programDiskFile(const std::string& name) {
  std::ifstream in(std::string(TEMPLATE_DIR) + "/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline formats::StatementTemplate shippedTemplate() {
  formats::StatementTemplate t;
  std::string error;
  formats::parseStatementTemplate(programDiskFile("in.st"), programDiskFile("in.idx"), t, error);
  return t;
}

// A pair of 66 quoted lines each from (text, index) lines, the rest empty.
struct TemplateFiles {
  std::string text, index;
};
inline TemplateFiles templateFiles(const std::vector<std::pair<std::string, std::string>>& lines) {
  TemplateFiles f;
  for (int i = 0; i < formats::kTemplateLines; ++i) {
    const bool used = i < int(lines.size());
    f.text += formats::quotedLine(used ? lines[std::size_t(i)].first : "");
    f.index += formats::quotedLine(used ? lines[std::size_t(i)].second : "");
  }
  return f;
}

// "text" and "1,234.56" fields as a statement line shows them.
inline std::string right(const std::string& text, int width) {
  return std::string(std::size_t(width) - text.size(), ' ') + text;
}
inline std::string left(const std::string& text, int width) {
  return text + std::string(std::size_t(width) - text.size(), ' ');
}
// A coded line without a comparison: label 32, three amounts of 13, a
// percentage of 8.
inline std::string budgetLine(const std::string& label, const std::string& actual, const std::string& budget,
                              const std::string& difference, const std::string& percent) {
  return left(label, 32) + right(actual, 13) + right(budget, 13) + right(difference, 13) + right(percent, 8);
}
// With a comparison: label 24, actual, % of income, comparison, change, % change.
inline std::string comparedLine(const std::string& label, const std::string& actual, const std::string& percent,
                                const std::string& comparison, const std::string& change,
                                const std::string& changePercent) {
  return left(label, 24) + right(actual, 13) + right(percent, 8) + right(comparison, 13) + right(change, 13) +
         right(changePercent, 8);
}

}  // namespace income_testing

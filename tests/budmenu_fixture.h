// A budget data disk in drive B and the budmenu dialogue as a user drives it.
#pragma once

#include <string>
#include <vector>

#include "formats/budget_files.h"
#include "tests/support/test_machine.h"

namespace budmenu_testing {

using testing_support::TestMachine;

inline void putBudgetDisk(TestMachine& t, const core::BudgetData& d) {
  t.writeFile('B', "BUCAT.DAT", formats::encodeTitles(d));
  t.writeFile('B', "BUVAL.DAT", formats::encodeAmounts(d.budgetAmounts));
  t.writeFile('B', "ACVAL.DAT", formats::encodeAmounts(d.actualAmounts));
  t.writeFile('B', "YEAR.DAT", formats::encodeYear(d.year));
}

inline std::string repeatedLine(const std::string& line, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += line + "\r\n";
  return out;
}

// A disk as initialization leaves it: titles "Title 0" to "Title 153"
// (quoted or not), " 0 " for every amount.
inline void putNewBudgetDisk(TestMachine& t, bool quotedTitles) {
  std::string titles;
  for (int i = 0; i < 154; ++i)
    titles += quotedTitles ? formats::quotedLine("Title " + std::to_string(i))
                           : formats::plainLine("Title " + std::to_string(i));
  t.writeFile('B', "BUCAT.DAT", titles);
  t.writeFile('B', "BUVAL.DAT", repeatedLine(" 0 ", 1680));
  t.writeFile('B', "ACVAL.DAT", repeatedLine(" 0 ", 1680));
  t.writeFile('B', "YEAR.DAT", formats::quotedLine("2026"));
}

// The lines of printed or written bytes; every line must end with CR LF.
inline std::vector<std::string> crlfLines(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    out.push_back(bytes.substr(start, end - start));
  if (start != bytes.size()) out.push_back("(no CR LF) " + bytes.substr(start));
  return out;
}

// Every budget amount tells where it stands: 100 x month + subcategory,
// negative in even categories.
inline core::BudgetData numberedBudget() {
  core::BudgetData d;
  for (int c = 1; c <= 14; ++c) {
    d.title(c, 1) = "Category " + std::to_string(c);
    for (int m = 1; m <= 12; ++m)
      for (int s = 1; s <= 10; ++s)
        d.budget(c, m, s) = float((c % 2 ? 1 : -1) * (100 * m + s)) + 0.25f;
  }
  d.year = "2026";
  return d;
}

// From the menu bar on the menu it opened on: opens the menu `right` steps
// further and picks its `item`.
inline TestMachine& choose(TestMachine& t, int right, int item) {
  return t.right(right).enter().down(item - 1).enter();
}

inline std::string trimmedRight(std::string text) {
  return text.erase(text.find_last_not_of(' ') + 1);
}

inline std::string promptLine(const TestMachine& t) { return trimmedRight(t.text(2, 3, 78)); }
inline std::string keyLine(const TestMachine& t) { return trimmedRight(t.text(25, 3, 78)); }

}  // namespace budmenu_testing

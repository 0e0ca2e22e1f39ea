/*
 * Builds a list of four-digit index codes with their category and subcategory titles, lets the
 * user pick one and returns its code. The entries and the lines shown share one order, so the
 * chosen line number leads straight back to the code.
 */
#include "modules/ledger/code_pick.h"

#include <vector>

#include "common/pick_list.h"
#include "core/budget_data.h"
#include "modules/ledger/form.h"

namespace modules::ledger {

namespace {

struct Entry {
  std::string code;
  std::string text;
};

std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string trimmedTitle(std::string_view t) { return trimmed(t).substr(0, 20); }

std::vector<Entry> entries(const CodeTitles& titles) {
  std::vector<Entry> out;
  for (int c = 1; c <= core::kCategories; ++c)
    for (int sub = 1; sub <= core::kSubcategories; ++sub) {
      std::string subTitle = trimmedTitle(titles.title(c, sub + 1));
      // Untitled subcategories are left out only if the titles were read; otherwise every code is
      // offered, with blank titles. Title 1 is the category's own, so category 3, subcategory 7 is
      // code 0307 with title 8.
      if (titles.read && subTitle.empty()) continue;
      std::string code = two(c) + two(sub);
      out.push_back({code, " " + code + "  " + padded(trimmedTitle(titles.title(c, 1)), 20) + " " +
                               padded(subTitle, 20) + " "});
    }
  return out;
}

}  // namespace

std::optional<std::string> pickCode(common::Session& s, const CodeTitles& titles, const std::string& current) {
  const std::vector<Entry> list = entries(titles);
  std::vector<std::string> lines;
  int at = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    lines.push_back(list[i].text);
    if (list[i].code == current) at = int(i);
  }
  const std::optional<int> chosen = common::pickFromList(s, lines, at, {4, 27, 51, 18, "CHOOSE THE INDEX CODE"});
  if (!chosen) return std::nullopt;
  return list[std::size_t(*chosen)].code;
}

}  // namespace modules::ledger

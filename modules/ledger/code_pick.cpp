#include "modules/ledger/code_pick.h"

#include <algorithm>
#include <vector>

#include "common/keys.h"
#include "common/prompts.h"
#include "core/budget_data.h"
#include "modules/ledger/form.h"

namespace modules::ledger {

namespace {

namespace key = common::key;

constexpr int kTop = 4;
constexpr int kLeft = 27;
constexpr int kWidth = 51;
constexpr int kVisible = 18;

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
  if (list.empty()) return std::nullopt;
  const common::SavedRows rows = common::saveRows(s);
  std::string saved;
  s.copyScreenRect(0, saved, kTop, kLeft, kWidth, kVisible + 2);
  int at = 0;
  for (int i = 0; i < int(list.size()); ++i)
    if (list[std::size_t(i)].code == current) at = i;
  int top = std::clamp(at - kVisible / 2, 0, std::max(0, int(list.size()) - kVisible));
  common::showPrompt(s, "CHOOSE THE INDEX CODE");
  common::showKeyLine(s, "<Esc> NO CHANGE  <\x18 \x19 \x1b \x1a> SELECT  <Enter> CHOOSE");
  s.hideCursor();
  std::optional<std::string> chosen;
  for (;;) {
    if (at < top) top = at;
    if (at >= top + kVisible) top = at - kVisible + 1;
    s.setReverseColors();
    s.printAt(kTop, kLeft, "\xDA" + std::string(kWidth - 2, '\xC4') + "\xBF");
    for (int r = 0; r < kVisible; ++r) {
      int i = top + r;
      std::string text = i < int(list.size()) ? list[std::size_t(i)].text : std::string(kWidth - 2, ' ');
      s.setReverseColors();
      s.printAt(kTop + 1 + r, kLeft, "\xB3");
      if (i == at) s.setNormalColors();
      s.print(text);
      s.setReverseColors();
      s.print("\xB3");
    }
    s.printAt(kTop + kVisible + 1, kLeft, "\xC0" + std::string(kWidth - 2, '\xC4') + "\xD9");
    s.setNormalColors();
    const common::Key k = s.readKey();
    const int last = int(list.size()) - 1;
    if (key::isEsc(k)) break;
    if (key::isEnter(k)) {
      chosen = list[std::size_t(at)].code;
      break;
    }
    if (key::isUp(k)) at = std::max(0, at - 1);
    if (key::isDown(k)) at = std::min(last, at + 1);
    // A screen back and on: the left and right arrows.
    if (key::isLeft(k) || key::isPageUp(k)) at = std::max(0, at - kVisible);
    if (key::isRight(k) || key::isPageDown(k)) at = std::min(last, at + kVisible);
    if (key::isHome(k)) at = 0;
    if (k == platform::keys::kEnd) at = last;
  }
  s.copyScreenRect(1, saved, kTop, kLeft, kWidth, kVisible + 2);
  common::restoreRows(s, rows);
  return chosen;
}

}  // namespace modules::ledger

#include "modules/worth/code_pick.h"

#include <algorithm>
#include <vector>

#include "common/keys.h"
#include "common/prompts.h"
#include "formats/asset_liability_disk.h"
#include "modules/worth/form.h"

namespace modules::worth {

namespace {

namespace key = common::key;

constexpr int kTop = 4;
constexpr int kLeft = 20;
constexpr int kWidth = 48;
constexpr int kVisible = 18;

}  // namespace

std::optional<std::string> pickEntry(common::Session& s, const formats::AssetTemplate& t, const std::string& code) {
  std::vector<std::string> list;
  for (const std::string& entry : t.entries)
    if (formats::isCodedEntry(entry)) list.push_back(entry);
  if (list.empty()) return std::nullopt;
  const common::SavedRows rows = common::saveRows(s);
  std::string saved;
  s.screen.copyScreenRect(0, saved, kTop, kLeft, kWidth, kVisible + 2);
  int at = 0;
  for (int i = 0; i < int(list.size()); ++i)
    if (list[std::size_t(i)].substr(0, 4) == code) at = i;
  int top = std::clamp(at - kVisible / 2, 0, std::max(0, int(list.size()) - kVisible));
  common::showPrompt(s, "CHOOSE THE ITEM'S CODE");
  common::showKeyLine(s, "<Esc> NO CHANGE  <\x18 \x19 \x1b \x1a> SELECT  <Enter> CHOOSE");
  s.screen.hideCursor();
  std::optional<std::string> chosen;
  for (;;) {
    if (at < top) top = at;
    if (at >= top + kVisible) top = at - kVisible + 1;
    s.screen.setReverseColors();
    s.screen.printAt(kTop, kLeft, "\xDA" + std::string(kWidth - 2, '\xC4') + "\xBF");
    for (int r = 0; r < kVisible; ++r) {
      const int i = top + r;
      std::string text = i < int(list.size()) ? " " + padded(list[std::size_t(i)], kWidth - 4) + " " : "";
      text.resize(kWidth - 2, ' ');
      s.screen.setReverseColors();
      s.screen.printAt(kTop + 1 + r, kLeft, "\xB3");
      if (i == at) s.screen.setNormalColors();
      s.screen.print(text);
      s.screen.setReverseColors();
      s.screen.print("\xB3");
    }
    s.screen.printAt(kTop + kVisible + 1, kLeft, "\xC0" + std::string(kWidth - 2, '\xC4') + "\xD9");
    s.screen.setNormalColors();
    const common::Key k = s.keyboard.readKey();
    const int last = int(list.size()) - 1;
    if (key::isEsc(k)) break;
    if (key::isEnter(k)) {
      chosen = list[std::size_t(at)];
      break;
    }
    if (key::isUp(k)) at = std::max(0, at - 1);
    if (key::isDown(k)) at = std::min(last, at + 1);
    if (key::isLeft(k) || key::isPageUp(k)) at = std::max(0, at - kVisible);
    if (key::isRight(k) || key::isPageDown(k)) at = std::min(last, at + kVisible);
    if (key::isHome(k)) at = 0;
    if (k == platform::keys::kEnd) at = last;
  }
  s.screen.copyScreenRect(1, saved, kTop, kLeft, kWidth, kVisible + 2);
  common::restoreRows(s, rows);
  return chosen;
}

}  // namespace modules::worth

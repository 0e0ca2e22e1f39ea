/*
 * Shows a scrolling list in a box and returns the index of the chosen line. Each pass moves the
 * window so that line `at` is visible, repaints the whole box and waits for a key, so the key
 * tests only have to change `at`. The area under the box and the prompt rows are saved first and
 * put back after both Enter and Esc.
 */
#include "common/pick_list.h"

#include <algorithm>

#include "common/keys.h"
#include "common/prompts.h"

namespace common {

std::optional<int> pickFromList(Session& s, const std::vector<std::string>& lines, int at, const PickListBox& box) {
  if (lines.empty()) return std::nullopt;
  const int count = int(lines.size());
  const int inner = box.width - 2;
  const SavedRows rows = saveRows(s);
  std::string saved;
  s.screen.copyScreenRect(0, saved, box.top, box.left, box.width, box.visible + 2);
  at = std::clamp(at, 0, count - 1);
  int top = std::clamp(at - box.visible / 2, 0, std::max(0, count - box.visible));
  showPrompt(s, box.prompt);
  showKeyLine(s, "<Esc> NO CHANGE  <\x18 \x19 \x1b \x1a> SELECT  <Enter> CHOOSE");
  s.screen.hideCursor();
  std::optional<int> chosen;
  for (;;) {
    if (at < top) top = at;
    if (at >= top + box.visible) top = at - box.visible + 1;
    s.screen.setReverseColors();
    s.screen.printAt(box.top, box.left, "\xDA" + std::string(std::size_t(inner), '\xC4') + "\xBF");
    for (int r = 0; r < box.visible; ++r) {
      const int i = top + r;
      std::string text = i < count ? lines[std::size_t(i)] : "";
      // Cuts or fills the text to the inner width, so the right side lands in its column.
      text.resize(std::size_t(inner), ' ');
      s.screen.setReverseColors();
      s.screen.printAt(box.top + 1 + r, box.left, "\xB3");
      if (i == at) s.screen.setNormalColors();
      s.screen.print(text);
      s.screen.setReverseColors();
      s.screen.print("\xB3");
    }
    s.screen.printAt(box.top + box.visible + 1, box.left, "\xC0" + std::string(std::size_t(inner), '\xC4') + "\xD9");
    s.screen.setNormalColors();
    const Key k = s.keyboard.readKey();
    const int last = count - 1;
    if (key::isEsc(k)) break;
    if (key::isEnter(k)) {
      chosen = at;
      break;
    }
    if (key::isUp(k)) at = std::max(0, at - 1);
    if (key::isDown(k)) at = std::min(last, at + 1);
    // A screen back and on: the left and right arrows too.
    if (key::isLeft(k) || key::isPageUp(k)) at = std::max(0, at - box.visible);
    if (key::isRight(k) || key::isPageDown(k)) at = std::min(last, at + box.visible);
    if (key::isHome(k)) at = 0;
    if (k == platform::keys::kEnd) at = last;
  }
  s.screen.copyScreenRect(1, saved, box.top, box.left, box.width, box.visible + 2);
  restoreRows(s, rows);
  return chosen;
}

}  // namespace common

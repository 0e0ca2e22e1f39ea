/*
 * Writes the messages on rows 2 and 25 and waits for the answers to them. The questions and disk
 * prompts build on showPrompt, which clears its row and shortens what does not fit, and on
 * showKeyLine, which repaints the bar under its text. saveRows and restoreRows let a pop-up borrow
 * both rows.
 */
#include "common/prompts.h"

#include "common/keys.h"

namespace common {

namespace {

// The prompt line holds columns 3 to 80: a longer message is shortened
// after its last whole word that fits, and says so with "...".
std::string fittedPrompt(std::string_view text) {
  constexpr std::size_t kWidth = 78;
  if (text.size() <= kWidth) return std::string(text);
  // The cut is at 75 at the latest, which leaves room for the three dots within 78. Without a
  // usable blank the text is cut inside a word.
  std::size_t cut = text.rfind(' ', kWidth - 3);
  if (cut == std::string_view::npos || cut == 0) cut = kWidth - 3;
  std::string shown(text.substr(0, cut));
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return shown + "...";
}

}  // namespace

void showPrompt(Session& s, std::string_view text) {
  s.screen.promptPosition();
  const std::string shown = fittedPrompt(text);
  s.screen.print(shown);
  // 78 characters from column 3 reach column 80, and the flag makes clearPromptLine print one
  // blank more. It is set after promptPosition, which clears the old prompt and resets the flag.
  s.screen.promptInLastColumn = shown.size() >= 78;
}

void showKeyLine(Session& s, std::string_view text) {
  s.screen.paintKeyBar();
  s.screen.setKeyLineColors();
  s.screen.locate(25, 3);
  s.screen.print(text);
  s.screen.setNormalColors();
}

Key diskPrompt(Session& s, std::string_view diskName, char drive) {
  std::string text = "INSERT ";
  text += diskName;
  text += " IN DRIVE ";
  text += drive;
  text += " AND PRESS THE ENTER KEY";
  showPrompt(s, text);
  return s.keyboard.readKey();
}

Key budgetDiskPrompt(Session& s) { return diskPrompt(s, kBudgetDisk, s.state.dataLetter()); }

Answer askYesNo(Session& s, std::string_view question, const YesNo& how) {
  if (!how.keyLine.empty()) showKeyLine(s, how.keyLine);
  showPrompt(s, question);
  for (;;) {
    const Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return Answer::Escape;
    if (key::isOneOf(k, "Yy")) return Answer::Yes;
    if (how.otherKeysMeanNo || key::isOneOf(k, "Nn")) return Answer::No;
  }
}

bool diskPromptAnswered(Session& s, const DiskRequest& request) {
  if (!request.keyLine.empty())
    showKeyLine(s, request.keyLine);
  else if (request.clearKeyLine)
    s.screen.paintKeyBar();
  const Key k = diskPrompt(s, request.disk, request.drive);
  if (request.clearPromptAfter) s.screen.clearPromptLine();
  return !(request.escapable && key::isEsc(k));
}

SavedRows saveRows(Session& s) {
  SavedRows rows;
  s.screen.copyScreenRect(0, rows.row2, 2, 1, 80, 1);
  s.screen.copyScreenRect(0, rows.row25, 25, 1, 80, 1);
  return rows;
}

void restoreRows(Session& s, const SavedRows& rows) {
  // copyScreenRect takes a buffer it may change, so the const rows are copied first.
  std::string row2 = rows.row2;
  std::string row25 = rows.row25;
  s.screen.copyScreenRect(1, row2, 2, 1, 80, 1);
  s.screen.copyScreenRect(1, row25, 25, 1, 80, 1);
}

}  // namespace common

/*
 * Asks for the two dates of a balance sheet, each in a loop that reads keys until there is an
 * answer or the user backs out. The day is typed into a field and refused until it is a real date;
 * the comparison month is picked from a scrolling list of the disk's history, so it needs no such
 * check. Both return an empty optional for no answer and leave its meaning to the caller.
 */
#include "modules/balance/sheet_questions.h"

#include <algorithm>
#include <string>

#include "common/data_disks.h"
#include "common/field_editor.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "core/calendar.h"
#include "modules/balance/sheet_sources.h"

namespace modules::balance {

namespace {

namespace key = common::key;

constexpr int kTop = 6;
constexpr int kLeft = 28;
// The months take rows 7 to 18, with the frame's edges on rows 6 and 19.
constexpr int kVisible = 12;
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Twenty characters for a four-digit year, as in "JUN 2026  06-15-2026"; with a blank on each side
// that fills the 22 columns inside the frame. The clamp keeps a month outside 1 to 12 from
// indexing beyond kMonths.
std::string monthLine(const formats::NetWorthMonth& m) {
  return std::string(kMonths[std::clamp(m.day.month, 1, 12) - 1]) + " " + std::to_string(m.day.year) + "  " +
         formats::longDateText(m.day);
}

}  // namespace

std::optional<core::LoanDate> askDate(common::Session& s) {
  std::string text = formats::longDateText(common::sharedToday(s));
  for (;;) {
    common::showKeyLine(s, "<Esc> MENU  <Enter> ENTER DATE");
    common::showPrompt(s, "BALANCE SHEET AS OF (MM-DD-YYYY):");
    const common::Key k = common::editField(s, 2, 37, 10, text);
    // Kept so that a refused date comes back in the field to be corrected.
    text = s.field.text;
    s.screen.hideCursor();
    if (key::isEsc(k)) return std::nullopt;
    const std::optional<core::LoanDate> d = formats::dateOfLongText(text);
    if (d && core::validDate(d->year, d->month, d->day)) return d;
    common::refusedKeyTone(s);
    common::showKeyLine(s, "<Enter> CONTINUE");
    common::showPrompt(s, "NOT A DATE: TYPE MM-DD-YYYY, FOR EXAMPLE 06-15-2026, OF A DAY THAT EXISTS");
    s.keyboard.readKey();
  }
}

std::optional<formats::NetWorthMonth> askCompareMonth(common::Session& s, const formats::AssetLiabilityDisk& disk) {
  if (disk.history.empty()) return std::nullopt;
  if (common::askYesNo(s, "DO YOU WANT TO COMPARE WITH A MONTH OF THE HISTORY?(Y/N)", {common::keyline::kMenu}) !=
      common::Answer::Yes)
    return std::nullopt;
  // Newest first.
  const int count = int(disk.history.size());
  // Turns the list round: with 5 months, row 0 is history[4] and row 4 is history[0].
  auto month = [&](int i) { return disk.history[std::size_t(count - 1 - i)]; };
  common::showPrompt(s, "CHOOSE THE MONTH TO COMPARE WITH");
  common::showKeyLine(s, "<Esc> NO COMPARISON  <\x18 \x19> SELECT MONTH  <Enter> CHOOSE");
  s.screen.hideCursor();
  int at = 0, top = 0;
  std::optional<formats::NetWorthMonth> chosen;
  for (;;) {
    if (at < top) top = at;
    // Scrolls just far enough to show the selected row: moving to row 12 with top at 0 makes top
    // 1, so rows 1 to 12 show.
    if (at >= top + kVisible) top = at - kVisible + 1;
    s.screen.setNormalColors();
    s.screen.printAt(kTop, kLeft, "\xDA" + std::string(22, '\xC4') + "\xBF");
    for (int r = 0; r < kVisible; ++r) {
      const int i = top + r;
      // Rows beyond the end are blank, so the frame keeps its height for a short history.
      std::string text = i < count ? " " + monthLine(month(i)) + " " : "";
      text.resize(22, ' ');
      s.screen.printAt(kTop + 1 + r, kLeft, "\xB3");
      if (i == at) s.screen.setAlertColors();
      s.screen.print(text);
      s.screen.setNormalColors();
      s.screen.print("\xB3");
    }
    s.screen.printAt(kTop + kVisible + 1, kLeft, "\xC0" + std::string(22, '\xC4') + "\xD9");
    const common::Key k = s.keyboard.readKey();
    // Breaking rather than returning lets the list be cleared from the screen; chosen is still
    // empty here.
    if (key::isEsc(k)) break;
    if (key::isEnter(k)) {
      chosen = month(at);
      break;
    }
    if (key::isUp(k)) at = std::max(0, at - 1);
    // The empty history was turned away above, so count - 1 is at least 0.
    if (key::isDown(k)) at = std::min(count - 1, at + 1);
    if (key::isPageUp(k)) at = std::max(0, at - kVisible);
    if (key::isPageDown(k)) at = std::min(count - 1, at + kVisible);
  }
  s.screen.clearWorkArea(3);
  s.screen.clearPromptLine();
  return chosen;
}

}  // namespace modules::balance

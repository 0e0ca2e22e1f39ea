/*
 * Asks for a two-digit year and completes it to four digits around today's year. The box first
 * shows today's century beside an empty field, and is redrawn with the century finally chosen. The
 * result is stored in the caller's ChosenYear only after a valid entry, so Esc leaves it
 * untouched.
 */
#include "modules/budpost/year_question.h"

#include <cstdio>

#include "common/field_editor.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "formats/transaction_records.h"

namespace modules::budpost {

namespace {

constexpr int kYearRow = 2;
constexpr int kCenturyColumn = 57;
constexpr int kFieldColumn = 60;

// Keeps the last two digits with a leading zero: 2005 gives "05", and a century of 20 gives "20".
std::string twoDigitText(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

void showYearBox(common::Session& s, const std::string& century, const std::string& digits) {
  s.screen.setAlertColors();
  // The leading blank takes column 57 and the century 58 and 59, so the digits land on column 60,
  // where the field is edited.
  s.screen.printAt(kYearRow, kCenturyColumn, " " + century + digits + " ");
  s.screen.setNormalColors();
}

}  // namespace

int todayYear(common::Session& s) {
  for (const std::string& date : {s.state.todayDate, s.machine.todayDate()}) {
    // The year is cut from position 6, so a shorter text is passed over before substr could throw.
    if (date.size() < 10) continue;
    std::optional<long> year = formats::fieldNumber(std::string_view(date).substr(6, 4));
    if (year && *year >= 1980 && *year <= 9899) return int(*year);
  }
  return 2000;
}

bool askYear(common::Session& s, ChosenYear& year) {
  const int today = todayYear(s);
  const std::string century = twoDigitText(today / 100);
  for (;;) {
    common::showKeyLine(s, common::keyline::kMenu);
    common::showPrompt(s, "WHAT YEAR'S TRANSACTIONS ARE TO BE TRANSFERRED?");
    showYearBox(s, century, "  ");
    const common::Key k = common::editField(s, kYearRow, kFieldColumn, 2, "  ", {.numeric = true});
    if (common::key::isEsc(k)) return false;
    std::optional<long> value = formats::fieldNumber(s.field.text);
    if (!value || *value < 0 || *value > 99) continue;
    const int full = nearestYear(int(*value), today);
    year.twoDigits = int(*value);
    year.fourDigits = std::to_string(full);
    // With today in 2026, typing 99 gives 1999, and the century shown changes from 20 to 19.
    showYearBox(s, year.fourDigits.substr(0, year.fourDigits.size() - 2), year.shortText());
    return true;
  }
}

}  // namespace modules::budpost

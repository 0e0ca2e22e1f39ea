// The year whose transactions are transferred. The user types its last two
// digits, as the transaction records hold them; the century is the one
// that puts the year nearest to today's.
#pragma once

#include <string>

#include "common/session.h"
#include "core/years.h"

namespace modules::budpost {

struct ChosenYear {
  int twoDigits = 0;     // 0 to 99, compared with the records' years
  std::string fourDigits;  // the budget's year text, "2026"
  std::string shortText() const {
    return fourDigits.size() < 2 ? fourDigits : fourDigits.substr(fourDigits.size() - 2);
  }
};

using core::nearestYear;

// Today's year from the MM-DD-YYYY date of the shared state, or of the
// machine's clock should the state's be unreadable.
int todayYear(common::Session& s);

// "WHAT YEAR'S TRANSACTIONS ARE TO BE TRANSFERRED?" with its field, asked
// until the field holds 0 to 99; false on Esc.
bool askYear(common::Session& s, ChosenYear& year);

}  // namespace modules::budpost

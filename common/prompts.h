// The prompt line (row 2) and the command key line (row 25), the disk
// prompt and the saving of both rows around a pop-up question.
#pragma once

#include <string>
#include <string_view>

#include "common/session.h"

namespace common {

void showPrompt(Session& s, std::string_view text);
void showKeyLine(Session& s, std::string_view text);
// "INSERT " disk " IN DRIVE " drive " AND PRESS THE ENTER KEY", then a key;
// the key is returned so that the caller can treat Esc as abandoning.
Key diskPrompt(Session& s, std::string_view diskName, char drive);
Key budgetDiskPrompt(Session& s);

// Rows 2 and 25, characters and attributes.
struct SavedRows {
  std::string row2;
  std::string row25;
};
SavedRows saveRows(Session& s);
void restoreRows(Session& s, const SavedRows& rows);

// Key-line texts used by many modules.
namespace keyline {
inline const std::string kMenu = "<Esc> MENU";
inline const std::string kEscape = "<Esc> ESCAPE";
}  // namespace keyline

inline const std::string kStandBy = "PLEASE STAND BY....";
inline const std::string kUseCommandKeys = "USE THE COMMAND KEYS SHOWN BELOW";

}  // namespace common

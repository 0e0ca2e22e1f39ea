// IMPORT > Rules: the rules of RULES.TXT listed, and one deleted at a time
// (a slip of the rule prompt need not wait for a text editor).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/session.h"

namespace modules::ledger {

void manageRules(common::Session& s);

// The lines of a RULES.TXT that are rules (not comments, not blank): their
// index among the file's lines and their text.
struct RuleLine {
  std::size_t line = 0;
  std::string text;
};
std::vector<RuleLine> ruleLines(std::string_view bytes);
// The file without its line `line` (and that line's end); every other byte
// as it was.
std::string withoutLine(std::string_view bytes, std::size_t line);

}  // namespace modules::ledger

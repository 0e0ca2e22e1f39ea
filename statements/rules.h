// RULES.TXT of the transaction disk: one rule a line, a 4-digit index code,
// blanks, then a text. A description that contains the text (case ignored)
// takes the code of the first rule that matches. A line whose first
// non-blank character is "#" is a comment; blank lines are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"

namespace statements {

inline constexpr const char* kRulesFile = "RULES.TXT";
inline constexpr const char* kNoCode = "0000";

struct Rule {
  std::string code;  // 4 digits
  std::string text;  // code page 437, compared with case ignored
  int line = 0;
};

// The rules; a failure says "RULES.TXT line N: ..." for a line that is not
// a rule.
core::Expected<std::vector<Rule>> parseRules(std::string_view bytes);

// The code of the first rule whose text `description` (code page 437)
// contains; kNoCode when none does.
std::string codeFor(const std::vector<Rule>& rules, std::string_view description);

// A rule line as the file holds it: "CODE  TEXT" and CR LF.
std::string formatRule(std::string_view code, std::string_view text);

// Code page 437 text with case folded (ASCII and the accented letters).
std::string foldCase(std::string_view cp437);

}  // namespace statements

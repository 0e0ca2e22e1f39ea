// The template pair of a printed statement: `in.st`/`in.idx` (the income
// statement) and `ba.st`/`ba.idx` (the balance sheet). Each file is 66
// quoted text items, one a printed line: line N of `.st` is its text, line N
// of `.idx` its index, empty for a line of text alone or a four-digit code
// whose meaning belongs to the module that prints it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace formats {

constexpr int kTemplateLines = 66;

struct TemplateLine {
  std::string text;
  std::string index;  // "" or four digits
  bool hasCode() const { return !index.empty(); }
  int code() const { return hasCode() ? std::stoi(index) : -1; }
};

struct StatementTemplate {
  std::array<TemplateLine, kTemplateLines> lines;
};

// Both files' bytes into `out`. False with `error` naming the file and the
// line when either file holds other than 66 items or an index is not empty
// and not four digits; `out` is then unchanged.
bool parseStatementTemplate(std::string_view textFile, std::string_view indexFile, StatementTemplate& out,
                            std::string& error);

}  // namespace formats

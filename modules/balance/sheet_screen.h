// The sheet on the screen (rows 3 to 24, scrolling) and on the printer.
#pragma once

#include <string>
#include <vector>

#include "common/session.h"

namespace modules::balance {

// Shows the lines until Esc; `note` (when not empty) stays on the prompt
// line.
void showSheet(common::Session& s, const std::vector<std::string>& lines, const std::string& note);
// "IS YOUR PRINTER READY?(Y/N)"; Y prints every line, asked again after a
// printer failure.
void printSheet(common::Session& s, const std::vector<std::string>& lines);

}  // namespace modules::balance

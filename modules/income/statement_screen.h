// The statement on rows 3 to 24, scrolled with the cursor and page keys,
// and the statement on the printer.
#pragma once

#include <string>
#include <vector>

#include "common/session.h"

namespace modules::income {

// Shows `lines` until Esc; F2 prints `pages`.
void viewStatement(common::Session& s, const std::vector<std::string>& lines,
                   const std::vector<std::string>& pages);

// "IS YOUR PRINTER READY?(Y/N)", then the pages on the configured port; a
// printer that fails brings the question back. False when nothing was
// printed because the user said no.
bool printStatement(common::Session& s, const std::vector<std::string>& pages);

}  // namespace modules::income

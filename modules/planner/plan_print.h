// Printing pages of text on the configured printer port after the printer
// question; each page after the first begins with a form feed (a pdf: port
// makes each a PDF page).
#pragma once

#include <string>
#include <vector>

#include "common/session.h"

namespace modules::planner {

using Page = std::vector<std::string>;

// False when the user said no to the printer question.
bool printPages(common::Session& s, const std::vector<Page>& pages, const std::string& activity);

}  // namespace modules::planner

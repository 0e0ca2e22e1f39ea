// The request shown on a terminal smaller than 80 x 25, fitted to whatever
// size it is: wrapped over its lines, and shorter where even that does not
// fit.
#pragma once

#include <string>
#include <vector>

namespace platform {

// At most `rows` lines of at most `columns` - 1 characters (the last column
// is kept free: writing it can scroll the terminal), never empty.
std::vector<std::string> enlargeRequest(int rows, int columns);

}  // namespace platform

// budget report FOLDER KIND [OPTIONS]: a printed report of the suite as text
// (or CSV) on standard output, without a terminal. Refusals: one line on
// standard error, status 2.
#pragma once

#include <cstdio>

namespace commands {

// `args` are the words after "report".
int reportCommand(int argc, const char* const* args, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace commands

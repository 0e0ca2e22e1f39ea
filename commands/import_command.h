// budget import FOLDER STATEMENT [--account ID] [--csv MAPPING]: a bank
// statement into the transaction disk in the machine's data drive, without
// a terminal. One line on standard output and status 0, or one line on
// standard error and status 2 with the disk unchanged.
#pragma once

#include <cstdio>

namespace commands {

// `args` are the words after "import".
int runImport(int argc, const char* const* args, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace commands

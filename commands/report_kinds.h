// The kinds of `budget report`, each in a file of its own. `args` are the
// words after the kind; the folder is already named.
#pragma once

#include <cstdio>
#include <string>

namespace commands {

int balanceSheetReport(const std::string& folder, int argc, const char* const* args, std::FILE* out,
                       std::FILE* err);
int incomeStatementReport(const std::string& folder, int argc, const char* const* args, std::FILE* out,
                          std::FILE* err);

}  // namespace commands

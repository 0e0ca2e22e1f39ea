#include <string>

#include "commands/report_kinds.h"

namespace commands {

// Not built yet.
int incomeStatementReport(const std::string&, int, const char* const*, std::FILE*, std::FILE* err) {
  std::fputs("budget: this report is not available yet\n", err);
  return 2;
}

}  // namespace commands

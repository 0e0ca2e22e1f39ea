/*
 * Looks up the KIND word in a table and hands that report the folder and the remaining words; the
 * report's own status becomes the command's.
 */
#include "commands/report_command.h"

#include <string>
#include <string_view>

#include "commands/report_kinds.h"

namespace commands {

namespace {

using ReportKind = int (*)(const std::string&, int, const char* const*, std::FILE*, std::FILE*);

struct KindEntry {
  std::string_view name;
  ReportKind run;
};

// The two messages in reportCommand spell out the kinds themselves, so a new row needs its name
// added there too.
constexpr KindEntry kKinds[] = {
    {"balance-sheet", balanceSheetReport},
    {"income-statement", incomeStatementReport},
};

}  // namespace

int reportCommand(int argc, const char* const* args, std::FILE* out, std::FILE* err) {
  if (argc < 2) {
    std::fputs("budget: report needs a FOLDER and a KIND (balance-sheet, income-statement); see budget --help\n",
               err);
    return 2;
  }
  for (const KindEntry& k : kKinds)
    if (k.name == args[1]) return k.run(args[0], argc - 2, args + 2, out, err);
  std::fprintf(err, "budget: unknown report %s (balance-sheet, income-statement); see budget --help\n", args[1]);
  return 2;
}

}  // namespace commands

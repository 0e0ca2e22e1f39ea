// budget [FOLDER]: the start step of the suite, and its commands for scripts.
#include <cstdio>
#include <cstring>
#include <string>

#include "commands/export_command.h"
#include "commands/import_command.h"
#include "commands/plan_command.h"
#include "commands/report_command.h"
#include "common/handover.h"
#include "common/module_process.h"
#include "platform/drives.h"
#include "start/opening.h"
#include "start/start_step.h"

#ifndef BUDGET_VERSION
// Fallback for builds that define no BUDGET_VERSION. A build that sets it must pass a quoted
// string, because --version prints it with %s.
#define BUDGET_VERSION "1.0"
#endif

namespace {

// Returning the exit status lets main leave with `return fail(...)`. The message goes to stderr,
// so standard output stays free for export and report data.
int fail(const std::string& message) {
  std::fprintf(stderr, "budget: %s\n", message.c_str());
  return 2;
}

const char kUsage[] =
    "usage: budget [FOLDER]\n"
    "       budget --new FOLDER\n"
    "       budget export FOLDER --csv [--year YYYY]\n"
    "       budget export FOLDER --journal [DISK]...\n"
    "       budget import FOLDER STATEMENT [--account ID] [--csv MAPPING] [--date-format PATTERN]\n"
    "       budget report FOLDER balance-sheet [--date MM-DD-YYYY] [--disk NAME]... [--csv]\n"
    "       budget report FOLDER income-statement --from M --to M [--year YYYY]\n"
    "              [--compare-year YYYY | --compare-from M --compare-to M] [--csv]\n"
    "       budget plan FOLDER --list [--csv]\n"
    "       budget plan FOLDER NAME [--csv]\n"
    "       budget [-h | --help | --version]\n"
    "Runs the household budget suite with FOLDER as its machine folder: drives\n"
    "A to D are its folders A/ to D/, printers print to LPT1.PRN to LPT3.PRN,\n"
    "and machine.ini holds optional settings. FOLDER must exist; --new makes\n"
    "and lays out a new one. With no FOLDER the suite uses its own folder,\n"
    "$XDG_DATA_HOME/budget (or ~/.local/share/budget), laid out on its first\n"
    "start. `budget export` writes the budget data disk as CSV, or the\n"
    "transaction disk as a journal for hledger and ledger, to standard output;\n"
    "`budget import` brings a bank statement into the transaction disk;\n"
    "`budget report` prints the balance sheet or the income statement, and\n"
    "`budget plan` the financial planner's plans.\n"
    "See budget(1).\n";

}  // namespace

// Subcommands are tried first, then the options that stand alone, then a folder for the
// interactive suite. From openMachine on, each return in this function is a failure: a successful
// start of the main menu does not come back here.
int main(int argc, char** argv) {
  start::FolderRequest request;
  request.lockAcrossModules = true;
  // Each handler gets the arguments after its own word: `budget export DIR --csv` has argc 4 and
  // passes 2, starting at DIR. The words win over folder names, so a folder called export has to
  // be given as ./export.
  if (argc >= 2 && std::strcmp(argv[1], "export") == 0)
    return commands::exportCommand(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "import") == 0) return commands::runImport(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "report") == 0) return commands::reportCommand(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "plan") == 0) return commands::planCommand(argc - 2, argv + 2);
  // Options count only as the sole argument; `budget --help X` has argc 3 and ends at the message
  // about too many arguments.
  if (argc == 2) {
    std::string a = argv[1];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("budget %s\n", BUDGET_VERSION);
      return 0;
    }
    // This must stand before the general test for a leading dash, which would otherwise report
    // --new as an unknown option.
    if (a == "--new") return fail("--new needs a FOLDER: budget --new FOLDER");
    // An empty argument is refused as well. A folder whose name begins with a dash can be reached
    // as ./-name.
    if (a.empty() || a[0] == '-') return fail("unknown option " + a + "; see budget --help");
    request.folder = a;
  } else if (argc == 3 && std::strcmp(argv[1], "--new") == 0) {
    request.folder = argv[2];
    request.makeNew = true;
  } else if (argc > 2) {
    return fail("takes at most one FOLDER; see budget --help");
  }

  // With no argument none of the branches above ran, and the request keeps its default folder.
  start::OpenedMachine m;
  std::string error;
  if (!start::openMachine("budget", request, m, error)) return fail(error);
  platform::Machine& machine = *m.machine;
  // What a killed save left behind (the lock says no suite runs here).
  platform::removeStaleTemporaries(m.folder);
  // Both sweeps come after the opening has succeeded and before initialState works with the
  // drives.
  machine.drives().removeStaleTemporaries();

  auto state = std::make_unique<core::SharedState>();
  if (!start::initialState(machine, *state, error)) {
    // The console is given back before the message is written, so that the text lands on the
    // user's ordinary terminal screen.
    m.console->restore(true);
    return fail(error);
  }
  std::filesystem::path mainmenu;
  if (machine.drives().locate(state->programLetter(), "mainmenu.mdl", mainmenu) == platform::kOk)
    common::startModuleFile(mainmenu.string(), *state, machine, *m.console);
  m.console->restore(true);
  // A module file that was not found and one that failed to start both end here. The first operand
  // is a std::string so that each + appends text instead of moving a char pointer.
  return fail(std::string("cannot start mainmenu.mdl from drive ") + state->programLetter() +
              " (" + machine.drives().driveFolder(state->programLetter()).string() +
              "): the module file is missing or cannot be run");
}

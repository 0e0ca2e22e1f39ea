// setup [FOLDER]: the configuration program, run from the shell. It writes
// cnfg.lx1 into FOLDER (default: the suite's own machine folder).
#include <cstdio>
#include <string>

#include "common/module_process.h"
#include "common/popups.h"
#include "setup/setup_program.h"
#include "start/opening.h"

#ifndef BUDGET_VERSION
#define BUDGET_VERSION "1.0"
#endif

namespace {

// Gives 2 for the caller to return as the exit status.
int fail(const std::string& message) {
  std::fprintf(stderr, "setup: %s\n", message.c_str());
  return 2;
}

const char kUsage[] =
    "usage: setup [FOLDER]\n"
    "       setup [-h | --help | --version]\n"
    "Sets the configuration of the household budget suite in FOLDER's cnfg.lx1:\n"
    "colour monitor or not, the program drive, the data drive and the printer\n"
    "port. FOLDER is a machine folder that exists (default: the suite's own,\n"
    "$XDG_DATA_HOME/budget or ~/.local/share/budget, laid out on its first\n"
    "start). See setup(1).\n";

}  // namespace

int main(int argc, char** argv) {
  start::FolderRequest request;
  // Tested before the options, so `setup --help X` gets this message and not the usage text.
  if (argc > 2) return fail("takes at most one FOLDER; see setup --help");
  if (argc == 2) {
    std::string a = argv[1];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("setup %s\n", BUDGET_VERSION);
      return 0;
    }
    if (a.empty() || a[0] == '-') return fail("unknown option " + a + "; see setup --help");
    request.folder = a;
  }

  start::OpenedMachine m;
  std::string error;
  // The console and machine used below exist only once this has succeeded; on failure error holds
  // the text to print.
  if (!start::openMachine("setup", request, m, error)) return fail(error);
  common::ProcessLauncher launcher(*m.console);
  core::SharedState state;
  common::registerPopUps();
  // Declared last and therefore destroyed first, while the launcher, the state and the machine it
  // was built from still exist.
  common::Session s(*m.machine, state, launcher, setup::kTraits);
  // main has no return statement after this, so a normal return from run gives exit status 0.
  setup::run(s);
}

// budget [FOLDER]: the start step of the suite.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "commands/import_command.h"
#include "common/handover.h"
#include "common/module_process.h"
#include "platform/folder_lock.h"
#include "platform/machine.h"
#include "platform/terminal.h"
#include "start/machine_folder.h"
#include "start/start_step.h"

#ifndef BUDGET_VERSION
#define BUDGET_VERSION "1.0"
#endif

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "budget: %s\n", message.c_str());
  return 2;
}

const char kUsage[] =
    "usage: budget [FOLDER]\n"
    "Runs the household budget suite with FOLDER (default: the current folder)\n"
    "as its machine folder: drives A to D are its folders A/ to D/, printers\n"
    "print to LPT1.PRN to LPT3.PRN, and machine.ini holds optional settings.\n";

}  // namespace

// Runs in stages whose order matters: arguments and terminal are checked first, then the folder is
// laid out and locked, then the terminal is taken over, and at the end the process hands itself to
// mainmenu.mdl. A refusal on this path ends through fail, with status 2.
int main(int argc, char** argv) {
  std::string folderArg = ".";
  // Commands for scripts run without a terminal.
  if (argc >= 2 && std::strcmp(argv[1], "import") == 0) return commands::runImport(argc - 2, argv + 2);
  if (argc > 2) return fail("takes at most one FOLDER; see budget --help");
  if (argc == 2) {
    std::string a = argv[1];
    if (a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("budget %s\n", BUDGET_VERSION);
      return 0;
    }
    // A folder whose name starts with a dash can still be given as ./-name.
    if (a.empty() || a[0] == '-') return fail("unknown option " + a + "; see budget --help");
    folderArg = a;
  }
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
    return fail("standard input and output must be a terminal");

  std::error_code ec;
  std::filesystem::path folder = std::filesystem::absolute(folderArg, ec);
  if (ec) return fail("cannot use the folder " + folderArg);
  std::string error;
  // Decided before layOutMachineFolder runs, since that call creates A/ and the answer would then
  // be lost.
  bool newFolder = !std::filesystem::exists(folder / "A", ec);
  if (newFolder) {
    // The probe's values are dropped; the settings in use are read again once the lock is held.
    platform::MachineConfig probe;
    // machine.ini is checked before anything is written.
    if (std::filesystem::exists(folder, ec) && !start::readMachineIni(folder, probe, error))
      return fail(error);
  }
  if (!start::layOutMachineFolder(folder, start::programDiskSource(), error)) return fail(error);
  // Layout comes first because canonical needs a path that exists. Resolving links here gives the
  // lock one path for two spellings of the same folder.
  folder = std::filesystem::canonical(folder, ec);
  // One suite per folder; the modules it becomes hold the lock on.
  platform::FolderLock lock(folder, true);
  if (!lock.held()) return fail(lock.refusal());
  platform::MachineConfig config;
  if (!start::readMachineIni(folder, config, error)) return fail(error);

  platform::TerminalSession fresh;
  std::unique_ptr<platform::TerminalConsole> console =
      platform::TerminalConsole::open(config, fresh, error);
  if (!console) return fail(error);
  platform::Machine machine(folder, config, *console);
  // Done only after the lock is held, so that files another suite is still writing here are not
  // taken for leftovers.
  platform::removeStaleTemporaries(folder);
  machine.drives().removeStaleTemporaries();

  auto h = std::make_unique<common::HandOver>();
  if (!start::initialState(machine, h->state, error)) {
    // The terminal is restored before fail prints, so that the message appears on the user's
    // ordinary screen.
    console->restore(true);
    return fail(error);
  }
  std::filesystem::path mainmenu;
  platform::DosError e = machine.drives().locate(h->state.programLetter(), "mainmenu.mdl", mainmenu);
  if (e == platform::kOk) {
    // The screen is shown and then copied with the settings and the terminal state into the
    // hand-over, because the module continues from what it finds there.
    machine.show();
    h->machineFolder = folder.string();
    h->config = config;
    h->video = machine.video();
    h->terminal = console->handOver();
    common::execModule(mainmenu.string(), *h);
  }
  // Reached when locate found no mainmenu.mdl or when execModule returned, so both cases share one
  // message.
  console->restore(true);
  return fail(std::string("cannot start mainmenu.mdl from drive ") + h->state.programLetter() +
              " (" + machine.drives().driveFolder(h->state.programLetter()).string() +
              "): the module file is missing or cannot be run");
}

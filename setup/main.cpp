// setup [FOLDER]: the configuration program, run from the shell. It writes
// cnfg.lx1 into FOLDER (default: the current folder).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "common/module_process.h"
#include "platform/folder_lock.h"
#include "platform/machine.h"
#include "platform/terminal.h"
#include "setup/setup_program.h"
#include "start/machine_folder.h"

namespace {

namespace fs = std::filesystem;

int fail(const std::string& message) {
  std::fprintf(stderr, "setup: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folderArg = ".";
  if (argc > 2) return fail("takes at most one FOLDER: setup [FOLDER]");
  if (argc == 2) {
    folderArg = argv[1];
    if (folderArg.empty() || folderArg[0] == '-')
      return fail("unknown argument '" + folderArg + "': setup [FOLDER]");
  }
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
    return fail("standard input and output must be a terminal");

  std::error_code ec;
  fs::path folder = fs::absolute(folderArg, ec);
  if (!ec) fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec) || ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
    return fail("cannot make or enter the folder " + folderArg);

  // setup writes into the folder: not while a suite runs there.
  platform::FolderLock lock(folder);
  if (!lock.held()) return fail(lock.refusal());

  platform::MachineConfig config;
  std::string error;
  // A fault in machine.ini stops the program before it touches the terminal.
  if (!start::readMachineIni(folder, config, error)) return fail(error);

  platform::TerminalSession fresh;
  std::unique_ptr<platform::TerminalConsole> console =
      platform::TerminalConsole::open(config, fresh, error);
  if (!console) return fail(error);
  platform::Machine machine(folder, config, *console);
  common::ProcessLauncher launcher(*console, config);
  core::SharedState state;
  common::Session s(machine, state, launcher, setup::kTraits);
  setup::run(s);
}

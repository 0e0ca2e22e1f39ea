/*
 * Chooses the machine folder, prepares it and fills an OpenedMachine with the folder, its lock,
 * the console and the machine. The checks that need no writing come first, then layout, then the
 * lock, and the terminal is taken last. Each step returns false with a message in error, and the
 * local lock is released if a later step fails before it is moved into the result.
 */
#include "start/opening.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "start/machine_folder.h"

namespace start {

namespace fs = std::filesystem;

// Tries XDG_DATA_HOME, then HOME, then the home folder in the password database, and accepts only
// absolute paths. With HOME=/home/u and no XDG_DATA_HOME the result is
// /home/u/.local/share/budget.
bool defaultMachineFolder(fs::path& out, std::string& error) {
  // A relative XDG_DATA_HOME is invalid and is ignored.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') {
    out = fs::path(data) / "budget";
    return true;
  }
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  if (!home || home[0] != '/') {
    error = "no home folder for the default machine folder; name a FOLDER";
    return false;
  }
  out = fs::path(home) / ".local" / "share" / "budget";
  return true;
}

bool openMachine(const char* program, const FolderRequest& request, OpenedMachine& out,
                 std::string& error) {
  std::error_code ec;
  fs::path folder;
  if (request.folder) {
    folder = fs::absolute(*request.folder, ec);
    if (ec || request.folder->empty()) {
      error = "cannot use the folder " + *request.folder;
      return false;
    }
  } else if (!defaultMachineFolder(folder, error)) {
    return false;
  }
  const std::string shown = request.folder ? *request.folder : folder.string();
  // Remembered from before layout, because the clean-up after a failed layout may remove the
  // folder only if this call created it.
  const bool existed = fs::exists(folder, ec);
  if (!existed && request.folder && !request.makeNew) {
    // A typo must not make an empty machine that looks like lost data.
    error = "there is no folder " + shown + "; `budget --new " + shown +
            "` makes a new machine folder";
    return false;
  }
  if (existed && !fs::is_directory(folder, ec)) {
    error = shown + " is not a folder";
    return false;
  }
  // Nothing is written for a program that cannot run.
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    error = "standard input and output must be a terminal";
    return false;
  }
  // Also decides on the refresh further down: an A/ copied in this same call is already up to
  // date.
  const bool layOut = !fs::exists(folder / "A", ec);
  if (layOut && existed) {
    // machine.ini is checked before anything is written.
    platform::MachineConfig probe;
    if (!readMachineIni(folder, probe, error)) return false;
  }
  if (layOut) {
    if (!layOutMachineFolder(folder, programDiskSource(), error)) {
      if (!existed) fs::remove_all(folder, ec);
      return false;
    }
    if (!request.folder)
      std::fprintf(stderr, "%s: laid out a new machine folder in %s\n", program,
                   folder.c_str());
  } else if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
    error = "cannot enter the machine folder " + shown;
    return false;
  }
  folder = fs::canonical(folder, ec);
  if (ec) {
    error = "cannot use the folder " + shown;
    return false;
  }
  // The lock is taken on the canonical path, so a link and its target lead to the same lock.
  auto lock = std::make_unique<platform::FolderLock>(folder, request.lockAcrossModules);
  if (!lock->held()) {
    error = lock->refusal();
    return false;
  }
  // Only the suite's own folder: a FOLDER the user names is used as it stands.
  if (!request.folder && !layOut) refreshProgramDisk(folder / "A", programDiskSource());
  platform::MachineConfig config;
  if (!readMachineIni(folder, config, error)) return false;

  platform::TerminalSession fresh;
  out.console = platform::TerminalConsole::open(config, fresh, error);
  if (!out.console) return false;
  out.folder = folder;
  out.lock = std::move(lock);
  // The machine is built on *out.console. OpenedMachine declares console before machine, so on
  // destruction the machine goes first.
  out.machine = std::make_unique<platform::Machine>(folder, config, *out.console);
  return true;
}

}  // namespace start

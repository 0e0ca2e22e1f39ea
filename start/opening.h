// The opening that `budget` and `setup` share: the machine folder found (or
// made with --new) and laid out, machine.ini read, the terminal taken.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/folder_lock.h"
#include "platform/machine.h"
#include "platform/machine_ini.h"
#include "platform/terminal.h"

namespace start {

// The suite's own machine folder under the XDG data home:
// $XDG_DATA_HOME/budget, or ~/.local/share/budget. False with a message
// when there is no home to put it in.
bool defaultMachineFolder(std::filesystem::path& out, std::string& error);

struct FolderRequest {
  std::optional<std::string> folder;  // none: the default folder
  bool makeNew = false;               // --new: make the folder when it is missing
  // The suite: its lock on the folder goes on to the modules it becomes.
  bool lockAcrossModules = false;
};

struct OpenedMachine {
  std::filesystem::path folder;  // absolute, links resolved
  std::unique_ptr<platform::FolderLock> lock;  // one program at a time per folder
  std::unique_ptr<platform::TerminalConsole> console;
  std::unique_ptr<platform::Machine> machine;
};

// Everything before the first screen. A named folder that does not exist is
// refused unless `makeNew`; the default folder is made. A folder with no A/
// is laid out (for the default folder `program` says where on standard
// error). The folder is locked against a second suite or setup. On a fault: false, one clear line in `error`, nothing written and
// the terminal as it was.
bool openMachine(const char* program, const FolderRequest& request, OpenedMachine& out,
                 std::string& error);

}  // namespace start

// A module file is a real program: it takes the hand-over from the module
// that started it, runs, and replaces itself with the next module.
#pragma once

#include "common/handover.h"
#include "common/launcher.h"
#include "common/session.h"
#include "platform/terminal.h"

namespace common {

using ModuleMain = void (*)(Session&);

// The descriptor on which a module process finds its hand-over.
constexpr int kHandOverFd = 3;

// main() of every module file.
int runModuleProcess(int argc, char** argv, const ModuleTraits& traits, ModuleMain run);

// Starts modules and programs by replacing this process.
class ProcessLauncher : public Launcher {
 public:
  explicit ProcessLauncher(platform::TerminalConsole& console) : console_(console) {}
  platform::DosError startModule(Session& session, const std::string& name) override;
  platform::DosError runProgram(Session& session, const std::string& fileName) override;
  [[noreturn]] void exitToSystem(Session& session) override;

 private:
  platform::TerminalConsole& console_;
};

// Replaces this process with the module file at `path`, handing it `h`.
// Returns only when that failed.
platform::DosError execModule(const std::string& path, const HandOver& h);

// Shows the screen and starts the module file at `path` with the shared
// state, the machine folder, the settings, the screen and the terminal of
// this process. Returns only when that failed.
platform::DosError startModuleFile(const std::string& path, const core::SharedState& state,
                                   platform::Machine& machine, platform::TerminalConsole& console);

}  // namespace common

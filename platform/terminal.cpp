#include "platform/terminal.h"

namespace platform {

TerminalConsole::~TerminalConsole() = default;

std::unique_ptr<TerminalConsole> TerminalConsole::open(const MachineConfig&,
                                                       const TerminalSession&,
                                                       std::string& error) {
  error = "the terminal layer is not built yet";
  return nullptr;
}

void resetTerminalForMessage() {}

}  // namespace platform

// The real terminal: the screen image shown through terminfo, sending only
// the cells that changed, and keys decoded from the terminal's bytes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/machine_ini.h"

namespace platform {

// What one module process leaves the next one about the terminal; it
// travels with the shared state across a module change.
struct TerminalSession {
  bool active = false;                 // the suite owns the terminal
  std::vector<unsigned char> original; // termios before the suite began
  bool shownKnown = false;             // `shown` is what the terminal shows
  VideoMemory shown;
};

class TerminalConsole : public Console {
 public:
  // Takes over standard input and output. With an active session the
  // terminal is already in the suite's state and shows `session.shown`, so
  // nothing is cleared. Returns null with a message when it cannot start
  // (not a terminal, unknown terminal type).
  static std::unique_ptr<TerminalConsole> open(const MachineConfig& config,
                                               const TerminalSession& session,
                                               std::string& error);
  ~TerminalConsole() override;

  // The state to hand to the next module process (after a final show).
  virtual TerminalSession handOver() = 0;
  // Gives the terminal back in its state from before the suite: used before
  // another program runs in the suite's place and at the end.
  virtual void restore(bool clearScreen) = 0;
  // Takes the terminal again after restore() (a program that could not be
  // run); the whole screen is sent afresh.
  virtual void resume() = 0;
};

// Puts a terminal that a damaged hand-over left in the suite's state back
// into a usable state, before a message is printed.
void resetTerminalForMessage();

}  // namespace platform

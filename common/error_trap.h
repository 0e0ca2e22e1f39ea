// Where every trapped operation's failure goes: the error table's box with
// its message and hint, from the second failure of a listed code on; no box
// for a code the table does not list.
#pragma once

#include "common/screen.h"
#include "core/shared_state.h"
#include "platform/dos_error.h"
#include "platform/machine.h"

namespace common {

class ErrorTrap {
 public:
  ErrorTrap(Screen& screen, platform::Machine& machine, const core::SharedState& state)
      : screen_(screen), machine_(machine), state_(state) {}

  // 0 until the first listed failure, which shows no box; 1 after it.
  int errorsShown = 0;
  // Passes an operation's outcome through the trap; true when it succeeded.
  bool check(platform::DosError error);
  void trap(int code);

 private:
  Screen& screen_;
  platform::Machine& machine_;
  const core::SharedState& state_;
};

}  // namespace common

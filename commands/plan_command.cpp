#include "commands/plan_command.h"

namespace commands {

// Not built yet.
int planCommand(int, const char* const*, std::FILE*, std::FILE* err) {
  std::fputs("budget: plan is not available yet\n", err);
  return 2;
}

}  // namespace commands

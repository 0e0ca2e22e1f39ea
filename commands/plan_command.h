// budget plan FOLDER --list | NAME [--csv]: the financial planner's plans
// and one plan's answer as text, without a terminal.
#pragma once

#include <cstdio>

namespace commands {

// `args` are the words after "plan".
int planCommand(int argc, const char* const* args, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace commands

// Starting another module, another program, or ending the suite. The real
// machine replaces the process; the test machine records what was started.
#pragma once

#include <string>

#include "platform/dos_error.h"

namespace common {

class Session;

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Runs module `name` ("budmenu") from the program drive, handing it the
  // shared state. Returns only when the start failed.
  virtual platform::DosError startModule(Session& session, const std::string& name) = 0;
  // Runs the program file `fileName` of the program drive without the
  // shared state. Returns only when it could not be run.
  virtual platform::DosError runProgram(Session& session, const std::string& fileName) = 0;
  // Clears the screen and ends the suite.
  [[noreturn]] virtual void exitToSystem(Session& session) = 0;
};

}  // namespace common

// A test machine with a module session already through its start-up, for
// driving one framework piece directly. The session reads the shared state
// through a reference, so a test may still change t.state afterwards.
#pragma once

#include "tests/support/test_machine.h"

namespace testing_support {

struct StartedMachine : TestMachine {
  explicit StartedMachine(platform::MachineConfig config = defaultConfig(),
                          common::ModuleTraits traits = {"test", true, false})
      : TestMachine(config), s(session(traits)) {
    s.moduleStart();
  }
  common::Session s;
};

}  // namespace testing_support

#include "common/module_chain.h"

#include <cstdlib>

#include "common/keys.h"
#include "common/prompts.h"
#include "common/session.h"

namespace common {

void ModuleChain::startModule(const std::string& name) {
  s_.clearSoftKeys();
  s_.screen.hideCursor();
  showPrompt(s_, kStandBy);
  s_.trap.check(s_.launcher.startModule(s_, name));
}

bool ModuleChain::startWithRetry(const std::string& name, std::string_view diskName,
                                 std::string_view keyLine, const std::function<bool()>& before) {
  // startModule returns only when the start failed: every attempt but the
  // first comes after the disk prompt.
  return withDiskPrompt(s_, {.disk = diskName, .drive = s_.state.programLetter(), .keyLine = keyLine, .clearKeyLine = true}, [&] {
    if (before()) {
      startModule(name);
      s_.keyboard.assignSoftKeys();
    }
    return false;
  });
}

void ModuleChain::exitToSystem() {
  s_.launcher.exitToSystem(s_);
  std::abort();  // the launcher never returns
}

}  // namespace common

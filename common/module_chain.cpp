#include "common/module_chain.h"

#include <cstdlib>

#include "common/keys.h"
#include "common/prompts.h"
#include "common/session.h"

namespace common {

void ModuleChain::startModule(const std::string& name) {
  s_.clearSoftKeys();
  s_.hideCursor();
  showPrompt(s_, kStandBy);
  s_.check(s_.launcher.startModule(s_, name));
}

bool ModuleChain::startWithRetry(const std::string& name, std::string_view diskName,
                                 std::string_view keyLine, const std::function<bool()>& before) {
  // startModule returns only when the start failed: every attempt but the
  // first comes after the disk prompt.
  for (Retry next = Retry::Now;; next = Retry::AfterDiskPrompt) {
    if (next == Retry::AfterDiskPrompt) {
      showKeyLine(s_, keyLine);
      if (key::isEsc(diskPrompt(s_, diskName, s_.programDrive()))) return false;
    }
    if (before()) {
      startModule(name);
      s_.assignSoftKeys();
    }
  }
}

void ModuleChain::exitToSystem() {
  s_.launcher.exitToSystem(s_);
  std::abort();  // the launcher never returns
}

}  // namespace common

// A module program for the real-terminal tests only: it records the
// hand-over it received, and the first copy draws a text, changes the shared
// state and starts the second copy, which checks the text is still there.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/handover.h"
#include "common/module_process.h"
#include "platform/drives.h"
#include "tests/e2e/relay_changes.h"

namespace {

constexpr common::ModuleTraits kTraits{"relay", false, false};

void record(common::Session& s, const char* name, const std::string& bytes) {
  platform::replaceFile(s.machine.drives().machineFolder() / name, bytes);
}

void recordHandOver(common::Session& s, const char* name) {
  common::HandOver h;
  h.state = s.state;
  record(s, name, common::encodeHandOver(h));
}

bool textOnScreen(common::Session& s, const std::string& text, int row, int column) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (s.machine.video().character(row, column + int(i)) != static_cast<unsigned char>(text[i]))
      return false;
  return true;
}

void run(common::Session& s) {
  if (s.state.lastItem != e2e::kRelaySecondItem) {
    recordHandOver(s, e2e::kFirstHandOver);
    s.screen.writeAttrText(e2e::kRelayText, e2e::kRelayRow, e2e::kRelayColumn, e2e::kRelayAttribute);
    if (std::filesystem::exists(s.machine.drives().machineFolder() / e2e::kCrashMarker)) {
      s.machine.show();
      std::abort();
    }
    e2e::applyRelayChanges(s.state);
    s.chain.startModule(e2e::kSecondModule);
    record(s, "relay-failed.txt", "the second copy did not start\n");
    s.chain.exitToSystem();
  }
  recordHandOver(s, e2e::kSecondHandOver);
  bool kept = textOnScreen(s, e2e::kRelayText, e2e::kRelayRow, e2e::kRelayColumn);
  record(s, e2e::kSecondScreen, kept ? "kept" : "lost");
  s.screen.writeAttrText(e2e::kSecondText, e2e::kSecondRow, e2e::kRelayColumn, 0x2F);
  s.machine.waitKey();
  s.chain.exitToSystem();
}

}  // namespace

int main(int argc, char** argv) { return common::runModuleProcess(argc, argv, kTraits, run); }

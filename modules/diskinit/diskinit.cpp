// Prepares an empty, formatted diskette as a transaction, budget or
// asset/liability data disk, then goes back to the main menu.
#include "modules/diskinit/diskinit.h"

#include "common/prompts.h"
#include "modules/diskinit/initializations.h"

namespace modules::diskinit {

namespace {

void initialize(common::Session& s) {
  if (s.state.lastMenu != core::last_menu::kMainInit) return;
  switch (s.state.lastItem) {
    case 1: return initializeTransactionDisk(s);
    case 2: return initializeBudgetDisk(s);
    case 3: return initializeAssetDisk(s);
    default: return;
  }
}

}  // namespace

void run(common::Session& s) {
  s.moduleStart();
  s.state.budgetLoaded = 0;
  for (;;) {
    initialize(s);
    // Esc at the PROGRAM DISK 1 prompt runs the initialization again.
    s.chain.startWithRetry("mainmenu", "PROGRAM DISK 1", common::keyline::kMenu, [] { return true; });
  }
}

}  // namespace modules::diskinit

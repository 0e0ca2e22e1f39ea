#include "modules/budpost/account_selection.h"

#include "common/keys.h"
#include "common/prompts.h"
#include "modules/budpost/yes_no_question.h"

namespace modules::budpost {

namespace {

// The table on the screen, read from the disk first when it is not held.
// False on Esc at the disk prompt.
bool showAccountTable(common::Session& s, TransferRun& run, common::Retry next) {
  for (;; next = common::Retry::AfterDiskPrompt) {
    s.clearWorkArea(4);
    if (next == common::Retry::AfterDiskPrompt) {
      common::showKeyLine(s, common::keyline::kMenu);
      if (common::key::isEsc(common::diskPrompt(s, kTransactionDisk, s.dataDrive()))) return false;
    }
    if (!s.check(s.machine.drives().probe(s.dataDrive(), "general.inf"))) continue;
    platform::RecordFile file;
    if (!s.check(file.open(s.machine.drives(), s.dataDrive(), "general.inf",
                           formats::kAccountRecordLength)))
      continue;
    if (!run.accountsLoaded) {
      common::showPrompt(s, common::kStandBy);
      // A short or unreadable file brings the disk prompt, instead of
      // reading the same records again and again.
      if (!readAccounts(s, file, run.accounts)) continue;
    }
    drawAccountTable(s, run.accounts);
    return true;
  }
}

bool askPrintout(common::Session& s, TransferRun& run) {
  Answer a = askYesNo(s, "DO YOU WANT A PRINTOUT OF NON-TRANSFERABLE INDEX CODES?(Y/N)");
  if (a == Answer::Escape) return false;
  run.printoutWanted = run.askPrinter = (a == Answer::Yes);
  return true;
}

}  // namespace

bool chooseAccounts(common::Session& s, TransferRun& run, common::Retry first) {
  return showAccountTable(s, run, first) && selectAccounts(s, run.accounts) && askYear(s, run.year) &&
         askPrintout(s, run);
}

}  // namespace modules::budpost

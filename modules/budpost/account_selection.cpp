#include "modules/budpost/account_selection.h"

#include "common/keys.h"
#include "common/prompts.h"

namespace modules::budpost {

namespace {

// The table on the screen, read from the disk first when it is not held.
// False on Esc at the disk prompt.
bool showAccountTable(common::Session& s, TransferRun& run, common::Retry first) {
  const common::DiskRequest request{.disk = kTransactionDisk,
                                    .drive = s.state.dataLetter(),
                                    .keyLine = common::keyline::kMenu,
                                    .first = first,
                                    .eachRound = [&s] { s.screen.clearWorkArea(4); }};
  return common::withDiskPrompt(s, request, [&] {
    if (!s.trap.check(s.machine.drives().probe(s.state.dataLetter(), "general.inf"))) return false;
    platform::RecordFile file;
    if (!s.trap.check(file.open(s.machine.drives(), s.state.dataLetter(), "general.inf",
                           formats::kAccountRecordLength)))
      return false;
    if (!run.accountsLoaded) {
      common::showPrompt(s, common::kStandBy);
      // A short or unreadable file brings the disk prompt, instead of
      // reading the same records again and again.
      if (!readAccounts(s, file, run.accounts)) return false;
    }
    drawAccountTable(s, run.accounts);
    return true;
  });
}

bool askPrintout(common::Session& s, TransferRun& run) {
  const common::Answer a =
      common::askYesNo(s, "DO YOU WANT A PRINTOUT OF NON-TRANSFERABLE INDEX CODES?(Y/N)");
  if (a == common::Answer::Escape) return false;
  run.printoutWanted = run.askPrinter = (a == common::Answer::Yes);
  return true;
}

}  // namespace

bool chooseAccounts(common::Session& s, TransferRun& run, common::Retry first) {
  return showAccountTable(s, run, first) && selectAccounts(s, run.accounts) && askYear(s, run.year) &&
         askPrintout(s, run);
}

}  // namespace modules::budpost

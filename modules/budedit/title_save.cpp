#include "modules/budedit/title_save.h"

#include <string>

#include "common/budget_disk.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "formats/budget_files.h"

namespace modules::budedit {

namespace {

namespace key = common::key;

// Y (true) or N and Esc (false); other keys ask again.
bool wantsTransactionDiskUpdate(common::Session& s) {
  return common::askYesNo(s, "DO YOU WANT TO UPDATE BUDGET INDEX INFO ON YOUR TRANSACTION DATA DISK? (Y/N)",
                          {common::keyline::kMenu}) == common::Answer::Yes;
}

}  // namespace

// trcat.dat is found only on a transaction data disk. A failed write asks
// for the disk too, so a write-protected one cannot keep the loop spinning.
void writeTransactionTitles(common::Session& s) {
  const char drive = s.state.dataLetter();
  // The user asked for it: a hang-up at the disk prompt still writes it
  // where the transaction disk is in the drive.
  platform::SaveOnHangUp onHangUp(s.machine, [&s, drive] {
    platform::Drives& d = s.machine.drives();
    if (d.probe(drive, "trcat.dat") == platform::kOk)
      d.writeFile(drive, "trcat.dat", formats::encodeTitles(s.state.budget));
  });
  const common::DiskRequest request{.disk = "YOUR TRANSACTION DATA DISK", .drive = drive, .escapable = false};
  common::withDiskPrompt(s, request, [&] {
    if (!s.trap.check(s.machine.drives().probe(drive, "trcat.dat"))) return false;
    s.screen.setNormalColors();
    s.screen.clearPromptLine();
    s.screen.printAt(2, 27, "SAVING BUDGET/ACTUAL DATA");
    s.machine.show();  // seen while the work runs, before any key wait
    return s.trap.check(s.machine.drives().writeFile(drive, "trcat.dat", formats::encodeTitles(s.state.budget)));
  });
}

void saveTitles(Editor& editor) {
  if (!editor.changed) return;
  common::Session& s = editor.s;
  common::saveTitles(s);
  if (!wantsTransactionDiskUpdate(s)) return;
  writeTransactionTitles(s);
  editor.changed = false;
}

}  // namespace modules::budedit

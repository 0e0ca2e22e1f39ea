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
  common::showKeyLine(s, common::keyline::kMenu);
  for (;;) {
    common::showPrompt(
        s, "DO YOU WANT TO UPDATE BUDGET INDEX INFO ON YOUR TRANSACTION DATA DISK? (Y/N)");
    common::Key k = s.readKey();
    if (key::isOneOf(k, "Yy")) return true;
    if (key::isOneOf(k, "Nn") || key::isEsc(k)) return false;
  }
}

}  // namespace

// trcat.dat is found only on a transaction data disk. A failed write asks
// for the disk too, so a write-protected one cannot keep the loop spinning.
void writeTransactionTitles(common::Session& s) {
  const char drive = s.dataDrive();
  // The user asked for it: a hang-up at the disk prompt still writes it
  // where the transaction disk is in the drive.
  platform::SaveOnHangUp onHangUp(s.machine, [&s, drive] {
    platform::Drives& d = s.machine.drives();
    if (d.probe(drive, "trcat.dat") == platform::kOk)
      d.writeFile(drive, "trcat.dat", formats::encodeTitles(s.budget()));
  });
  for (common::Retry next = common::Retry::Now;; next = common::Retry::AfterDiskPrompt) {
    if (next == common::Retry::AfterDiskPrompt)
      common::diskPrompt(s, "YOUR TRANSACTION DATA DISK", drive);
    if (!s.check(s.machine.drives().probe(drive, "trcat.dat"))) continue;
    s.setNormalColors();
    s.clearPromptLine();
    s.printAt(2, 27, "SAVING BUDGET/ACTUAL DATA");
    s.machine.show();  // seen while the work runs, before any key wait
    if (s.check(
            s.machine.drives().writeFile(drive, "trcat.dat", formats::encodeTitles(s.budget()))))
      return;
  }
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

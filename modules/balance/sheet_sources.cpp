#include "modules/balance/sheet_sources.h"

#include <string>

#include "common/keys.h"
#include "common/prompts.h"

namespace modules::balance {

namespace {

namespace key = common::key;

void tell(common::Session& s, const std::string& message) {
  common::showKeyLine(s, "<Enter> CONTINUE");
  common::showPrompt(s, message.substr(0, 78));
  s.keyboard.readKey();
  s.screen.clearPromptLine();
}

// Both files of the pair from `drive`: false with the trap's error or a
// message for a damaged pair.
bool readPair(common::Session& s, char drive, formats::StatementTemplate& out, std::string& damage) {
  std::string text, index;
  const platform::Drives& drives = s.machine.drives();
  if (!s.trap.check(drives.readFile(drive, "ba.st", text)) || !s.trap.check(drives.readFile(drive, "ba.idx", index)))
    return false;
  if (!formats::parseStatementTemplate(text, index, out, damage)) {
    damage = "THE BALANCE SHEET TEMPLATE IS DAMAGED: " + damage;
    return false;
  }
  return true;
}

}  // namespace

core::LoanDate today(const common::Session& s) {
  return formats::dateOfLongText(s.state.todayDate).value_or(core::LoanDate{2000, 1, 1});
}

bool readTemplate(common::Session& s, formats::StatementTemplate& out) {
  std::string damage;
  // The household's own template, on its budget disk.
  for (;;) {
    common::showKeyLine(s, "<Esc> PROGRAM DISK 3'S TEMPLATE");
    if (key::isEsc(common::budgetDiskPrompt(s))) break;
    common::showPrompt(s, common::kStandBy);
    damage.clear();
    if (readPair(s, s.dataDrive(), out, damage)) return true;
    if (!damage.empty()) tell(s, damage);
  }
  // The template the suite ships.
  for (common::Retry next = common::Retry::Now;; next = common::Retry::AfterDiskPrompt) {
    if (next == common::Retry::AfterDiskPrompt) {
      common::showKeyLine(s, common::keyline::kMenu);
      if (key::isEsc(common::diskPrompt(s, "PROGRAM DISK 3", s.programDrive()))) return false;
    }
    common::showPrompt(s, common::kStandBy);
    damage.clear();
    if (readPair(s, s.programDrive(), out, damage)) return true;
    if (!damage.empty()) tell(s, damage);
  }
}

bool readAssetDisk(common::Session& s, formats::AssetLiabilityDisk& out) {
  common::DiskRequest r;
  r.disk = "YOUR ASSET/LIABILITY DATA DISK";
  r.drive = s.dataDrive();
  r.keyLine = common::keyline::kMenu;
  r.first = common::Retry::AfterDiskPrompt;
  return common::withDiskPrompt(s, r, [&] {
    if (!s.trap.check(s.machine.drives().probe(s.dataDrive(), "ARECORD.CNT"))) return false;
    common::showPrompt(s, common::kStandBy);
    const formats::AssetDiskError e =
        formats::loadAssetLiabilityDisk(s.machine.drives(), s.dataDrive(), today(s).year, out);
    s.screen.clearPromptLine();
    if (!e) return true;
    if (!e.message.empty())
      tell(s, e.message);
    else
      s.trap.check(e.error);
    return false;
  });
}

}  // namespace modules::balance

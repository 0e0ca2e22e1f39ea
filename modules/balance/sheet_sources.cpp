#include "modules/balance/sheet_sources.h"

#include <string>

#include "common/form.h"
#include "common/prompts.h"
#include "core/text.h"

namespace modules::balance {

namespace {

// Both files of the pair from `drive`: false with the trap's error or a
// message for a damaged pair.
bool readPair(common::Session& s, char drive, formats::StatementTemplate& out, std::string& damage) {
  std::string text, index;
  const platform::Drives& drives = s.machine.drives();
  if (!s.trap.check(drives.readFile(drive, "ba.st", text)) || !s.trap.check(drives.readFile(drive, "ba.idx", index)))
    return false;
  if (!formats::parseStatementTemplate(text, index, out, damage)) {
    // Named by its files, so that the line and what it holds fit the
    // prompt line: "LINE 2 OF BA.IDX IS NOT A FOUR-DIGIT CODE: TOTL".
    for (const auto& [long_, short_] : {std::pair{"the template's index file", "BA.IDX"},
                                        std::pair{"the template's text file", "BA.ST"}})
      if (const std::size_t at = damage.find(long_); at != std::string::npos)
        damage.replace(at, std::string_view(long_).size(), short_);
    damage = "BALANCE SHEET TEMPLATE: " + core::upper(damage);
    return false;
  }
  return true;
}

}  // namespace

bool readTemplate(common::Session& s, formats::StatementTemplate& out) {
  std::string damage;
  // The household's own template, on its budget disk.
  auto readFrom = [&](char drive) {
    common::showPrompt(s, common::kStandBy);
    damage.clear();
    if (readPair(s, drive, out, damage)) return true;
    if (!damage.empty()) common::tell(s, damage);
    return false;
  };
  const common::DiskRequest own{.disk = common::kBudgetDisk,
                                .drive = s.state.dataLetter(),
                                .keyLine = "<Esc> PROGRAM DISK 3'S TEMPLATE",
                                .first = common::Retry::AfterDiskPrompt};
  if (common::withDiskPrompt(s, own, [&] { return readFrom(s.state.dataLetter()); })) return true;
  // The template the suite ships.
  const common::DiskRequest shipped{
      .disk = "PROGRAM DISK 3", .drive = s.state.programLetter(), .keyLine = common::keyline::kMenu};
  return common::withDiskPrompt(s, shipped, [&] { return readFrom(s.state.programLetter()); });
}

}  // namespace modules::balance

#include "common/directory_view.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "common/keys.h"
#include "common/prompts.h"
#include "core/text.h"

namespace common {

namespace {

constexpr int kFirstRow = 6;
constexpr int kLastRow = 24;
constexpr int kEntryWidth = 16;
constexpr int kEntriesPerLine = 80 / kEntryWidth;

using core::upper;

// "BUCAT   .DAT" as the diskette's directory shows it; a name that is not of
// that form is shown as it stands, cut to its place on the line.
std::string listedName(const std::string& hostName) {
  const std::string name = upper(hostName);
  const std::size_t dot = name.rfind('.');
  const std::string base = name.substr(0, dot);
  const std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (!base.empty() && base.size() <= 8 && ext.size() <= 3 && base.find('.') == std::string::npos) {
    std::string shown = base;
    shown.resize(8, ' ');
    return shown + "." + ext;
  }
  return name.substr(0, kEntryWidth - 1);
}

char askForDrive(Session& s) {
  for (;;) {
    showKeyLine(s, keyline::kMenu);
    showPrompt(s, "WHICH DISK DRIVE?(A/B/C/D)");
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return 0;
    if (key::isOneOf(k, "abcdABCD")) return char(std::toupper(k.character()));
  }
}

// The second drive's motor is off and neither drive in use is B: the
// diskette there is not looked at.
bool skipDrive(Session& s, char drive) {
  return drive == 'B' && s.state.programLetter() != 'B' && s.state.dataLetter() != 'B' &&
         (s.machine.motorStatus() & 0x02) == 0;
}

void listFiles(Session& s, char drive) {
  std::vector<platform::DirectoryEntry> entries;
  std::uint64_t freeBytes = 0;
  // The box (if any) tells the user.
  if (!s.trap.check(s.machine.drives().listDirectory(drive, entries, freeBytes))) return;
  // The free-space line needs the last row; names beyond the rows are not shown.
  const int nameRows = kLastRow - kFirstRow;
  const std::size_t shown =
      std::min(entries.size(), std::size_t(nameRows) * std::size_t(kEntriesPerLine));
  int row = kFirstRow;
  for (std::size_t i = 0; i < shown; ++i) {
    const int slot = int(i % kEntriesPerLine);
    row = kFirstRow + int(i / kEntriesPerLine);
    s.screen.printAt(row, 1 + slot * kEntryWidth, listedName(entries[i].name));
  }
  if (shown > 0) ++row;
  s.screen.printAt(row, 1, std::to_string(freeBytes) + " Bytes free");
}

}  // namespace

void viewDirectory(Session& s) {
  const char drive = askForDrive(s);
  if (drive == 0) {
    s.screen.clearPromptLine();
    return;
  }
  s.screen.clearWorkArea(4);
  s.screen.paintKeyBar();
  s.screen.locate(kFirstRow, 1);
  if (!skipDrive(s, drive)) listFiles(s, drive);
  s.screen.printAt(4, 20, std::string("DIRECTORY OF DISK CURRENTLY IN DRIVE ") + drive);
  showPrompt(s, kUseCommandKeys);
  s.screen.printAt(5, 1, s.screen.blankLine);
  showKeyLine(s, keyline::kMenu);
  s.keyboard.readKey();
  s.screen.clearWorkArea(4);
  s.screen.hideCursor();
}

}  // namespace common

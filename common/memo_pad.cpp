// The F8 memo pad: 11 lines of 42 characters edited in place on the screen
// and kept in memo.dat on the data disk.
#include <string>

#include "common/popups.h"
#include "common/prompts.h"

namespace common {

namespace {

namespace kw = platform::keys;

constexpr int kTop = 6;
constexpr int kLeft = 5;
constexpr int kSavedWidth = 46;
constexpr int kSavedHeight = 14;
constexpr int kWindowWidth = 44;
constexpr int kFirstLine = 7;
constexpr int kLastLine = 17;
constexpr int kFirstColumn = 6;
constexpr int kLastColumn = 47;
constexpr int kLines = kLastLine - kFirstLine + 1;           // 11
constexpr int kLineWidth = kLastColumn - kFirstColumn + 1;  // 42
const char* const kMemoFile = "memo.dat";

// The low-level editor: draws the window and edits character bytes in
// video memory, leaving the attributes as drawn.
class MemoEditor {
 public:
  explicit MemoEditor(Session& s) : s_(s) {}

  void open(std::uint8_t attribute) {
    saved_ = s_.machine.video().cursor;
    for (int r = kTop; r < kTop + kSavedHeight; ++r)
      s_.screen.writeAttrText(std::string(kWindowWidth, ' '), r, kLeft, attribute);
    writeCharacters(kTop, kFirstColumn, std::string(kLineWidth, '\xC4'));
    writeCharacters(18, kFirstColumn, std::string(kLineWidth, '\xC4'));
    writeCharacters(19, kFirstColumn, "<Esc> EXIT MEMO PAD");
    row_ = kFirstLine;
    column_ = kFirstColumn;
    placeCursor();
  }

  // Edits until Esc or F9 and returns that key word.
  platform::Key edit() {
    for (;;) {
      const platform::Key k = s_.keyboard.readKeyWord();
      if (k == kw::kEsc || k == kw::kF9) return k;
      if (k == kw::kRight) {
        right();
      } else if (k == kw::kLeft) {
        left();
      } else if (k == kw::kDown) {
        row_ = row_ == kLastLine ? kFirstLine : row_ + 1;
      } else if (k == kw::kUp) {
        row_ = row_ == kFirstLine ? kLastLine : row_ - 1;
      } else if (k == kw::kHome) {
        writeCharacters(row_, kFirstColumn, std::string(kLineWidth, ' '));
        column_ = kFirstColumn;
      } else if (k == kw::kEnter) {
        row_ = row_ == kLastLine ? kFirstLine : row_ + 1;
        column_ = kFirstColumn;
      } else if (k == kw::kBackspace) {
        left();
        s_.machine.video().setCharacter(row_, column_, ' ');
      } else if (k == kw::kIns) {
        for (int c = kLastColumn; c > column_; --c)
          s_.machine.video().setCharacter(row_, c, s_.machine.video().character(row_, c - 1));
        s_.machine.video().setCharacter(row_, column_, ' ');
      } else if (k == kw::kDel) {
        for (int c = column_; c < kLastColumn; ++c)
          s_.machine.video().setCharacter(row_, c, s_.machine.video().character(row_, c + 1));
        s_.machine.video().setCharacter(row_, kLastColumn, ' ');
      } else {
        // Every character of the code page but the control characters.
        if (!k.isCharacter() || k.character() < 0x20) continue;
        s_.machine.video().setCharacter(row_, column_, k.character());
        right();
      }
      placeCursor();
    }
  }

  void close() { s_.machine.video().cursor = saved_; }

  void placeCursor() { s_.screen.showCursor(row_, column_); }

 private:
  void writeCharacters(int row, int column, const std::string& text) {
    for (char c : text) s_.machine.video().setCharacter(row, column++, std::uint8_t(c));
  }

  void right() {
    if (column_ < kLastColumn) {
      ++column_;
      return;
    }
    column_ = kFirstColumn;
    row_ = row_ == kLastLine ? kFirstLine : row_ + 1;
  }

  void left() {
    if (column_ > kFirstColumn) {
      --column_;
      return;
    }
    column_ = kLastColumn;
    row_ = row_ == kFirstLine ? kLastLine : row_ - 1;
  }

  Session& s_;
  platform::Cursor saved_;
  int row_ = kFirstLine;
  int column_ = kFirstColumn;
};

std::uint8_t memoAttribute(const Session& s) {
  return (s.screen.displayType == 3 || s.state.noColorMonitor == 1) ? 0x70 : 0x1F;
}

// "INSERT ... IN DRIVE x AND PRESS THE ENTER KEY" over rows 2 and 25; the
// key typed is returned and both rows are put back.
platform::Key dataDiskPrompt(Session& s) {
  const SavedRows rows = saveRows(s);
  s.screen.setNormalColors();
  std::string text = s.traits.plannerDiskPrompt       ? "INSERT ANY FINANCIAL PLANNER DATA DISK IN DRIVE "
                     : s.traits.transactionDiskPrompt ? "INSERT YOUR TRANSACTION DATA DISK IN DRIVE "
                     : s.traits.assetDiskPrompt       ? "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE "
                                                      : "INSERT YOUR BUDGET DATA DISK IN DRIVE ";
  text += s.state.dataLetter();
  text += " AND PRESS THE ENTER KEY";
  showPrompt(s, text);
  showKeyLine(s, keyline::kEscape);
  const platform::Key k = s.keyboard.readKeyWord();
  restoreRows(s, rows);
  return k;
}

bool isEsc(platform::Key k) { return k == kw::kEsc; }

// The whole line from `at` (leading blanks and commas kept), ended by CR LF,
// CR or LF; false at the end of the file.
bool nextLine(const std::string& bytes, std::size_t& at, std::string& line) {
  if (at >= bytes.size()) return false;
  const std::size_t end = bytes.find_first_of("\r\n", at);
  line = bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
  at = end == std::string::npos ? bytes.size() : end;
  if (at < bytes.size() && bytes[at] == '\r') ++at;
  if (at < bytes.size() && bytes[at] == '\n') ++at;
  return true;
}

// Shows the lines of memo.dat in the window; false when the file could not
// be read or holds fewer than 11 lines (what was read stays shown).
bool loadMemo(Session& s) {
  std::string bytes;
  if (!s.trap.check(s.machine.drives().readFile(s.state.dataLetter(), kMemoFile, bytes))) return false;
  std::size_t at = 0;
  s.screen.setKeyLineColors();
  for (int i = 1; i <= kLines; ++i) {
    std::string line;
    if (!nextLine(bytes, at, line)) {
      s.screen.setNormalColors();
      return s.trap.check(platform::kInputPastEnd);
    }
    // A damaged line longer than the window is cut at its edge.
    s.screen.printAt(kTop + i, kFirstColumn, line.substr(0, kLineWidth));
  }
  s.screen.setNormalColors();
  return true;
}

// memo.dat as the window shows it.
std::string memoBytes(Session& s) {
  std::string bytes;
  for (int i = 1; i <= kLines; ++i) {
    for (int c = kFirstColumn; c <= kLastColumn; ++c)
      bytes += char(s.machine.video().character(kTop + i, c));
    bytes += "\r\n";
  }
  return bytes;
}

bool saveMemo(Session& s) {
  return s.trap.check(s.machine.drives().writeFile(s.state.dataLetter(), kMemoFile, memoBytes(s)));
}

// Load, edit and save; returns when the pad is to close.
void runMemoPad(Session& s, MemoEditor& editor) {
  for (;;) {
    editor.open(memoAttribute(s));
    s.screen.hideCursor();
    if (loadMemo(s)) break;
    editor.close();
    if (isEsc(dataDiskPrompt(s))) return;
  }
  // A hang-up saves the pad as closing it does, without a prompt.
  platform::SaveOnHangUp onHangUp(s.machine, [&s] {
    s.machine.drives().writeFile(s.state.dataLetter(), kMemoFile, memoBytes(s));
  });
  editor.placeCursor();
  while (editor.edit() == kw::kF9) {
    s.screen.hideCursor();
    s.screen.setNormalColors();
    printerReady(s);
    editor.placeCursor();  // editing goes on where it was
  }
  while (!saveMemo(s)) {
    editor.close();
    if (isEsc(dataDiskPrompt(s))) return;
  }
}

}  // namespace

void openMemoPad(Session& s) {
  std::string saved;
  s.screen.copyScreenRect(0, saved, kTop, kLeft, kSavedWidth, kSavedHeight);
  MemoEditor editor(s);
  runMemoPad(s, editor);
  editor.close();
  s.screen.setNormalColors();
  s.screen.hideCursor();
  s.screen.copyScreenRect(1, saved, kTop, kLeft, kSavedWidth, kSavedHeight);
}

}  // namespace common

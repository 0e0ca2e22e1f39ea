/*
 * Draws a modal window over the current screen in which the user picks a drive and then a
 * diskette, an empty drive or a new blank one for it. A copy of the video memory is taken first
 * and put back at the end. The lists and the name field each redraw the window for every key. The
 * disk work goes through DisketteChanger, and its refusals travel in message_ to the next drawing
 * of the frame.
 */
#include "common/diskette_window.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "common/box.h"
#include "common/field_editor.h"
#include "platform/cp437.h"
#include "platform/diskette_changer.h"

namespace common {

namespace {

using platform::DisketteChanger;
using Drive = platform::DisketteChanger::Drive;
namespace kw = platform::keys;

constexpr int kTop = 6;
constexpr int kBottom = 19;
constexpr int kLeft = 20;
constexpr int kWidth = 42;
// Equals 38 columns, starting at kLeft + 2.
constexpr int kInner = kWidth - 4;  // text between the borders and a blank each side
constexpr int kListTop = 9;
// List rows 9 to 15 end above the message row, so a full list never covers the message or the key
// line.
constexpr int kListRows = 7;
constexpr int kNameRow = kListTop + 2;
constexpr int kMessageRow = 17;
constexpr int kKeysRow = 18;
constexpr std::uint8_t kWindow = 0x70;
constexpr std::uint8_t kChosen = 0x0F;
constexpr int kLongestName = 30;

const char kNoDiskette[] = "(no diskette)";
const char kNewDiskette[] = "(new blank diskette)";

// A host name (UTF-8) as code page 437 text for the screen.
std::string screenText(const std::string& utf8) { return platform::cp437::fromUtf8(utf8, '?'); }

std::string shown(const Drive& d) {
  switch (d.kind) {
    case Drive::Kind::Empty:
      return kNoDiskette;
    case Drive::Kind::Diskette:
      return screenText(d.diskette);
    case Drive::Kind::Link:
      // A link without a target is listed like an empty drive.
      return d.target.empty() ? kNoDiskette : "(folder " + screenText(d.target.string()) + ")";
    case Drive::Kind::PlainFolder:
      return "(plain folder " + std::string(1, d.letter) + "/)";
    case Drive::Kind::NotAFolder:
      return "(not a folder)";
  }
  return "";
}

class Window {
 public:
  // Only Failed brings the drive list back; Changed and Left both close the window.
  enum class Outcome { Changed, Left, Failed };

  explicit Window(platform::Machine& machine) : machine_(machine), changer_(machine.drives()) {}

  void run() {
    // A full copy, cursor state included, so the assignment at the end also undoes the hidden
    // cursor.
    platform::VideoMemory saved = machine_.video();
    machine_.video().cursor.visible = false;
    int chosen = 0;
    for (;;) {
      std::optional<int> drive = chooseDrive(chosen);
      if (!drive) break;
      chosen = *drive;
      // After a failure the drives are shown again, with the reason.
      if (chooseDiskette(*drive) != Outcome::Failed) break;
    }
    machine_.video() = saved;
    machine_.show();
  }

 private:
  void text(int row, const std::string& s, std::uint8_t attr = kWindow) {
    // Padding to the full inside width wipes what the row held before and carries the bar's
    // attribute across it; longer text is cut.
    std::string line = " " + s;
    line.resize(kWidth - 2, ' ');
    for (int i = 0; i < kWidth - 2; ++i)
      machine_.video().set(row, kLeft + 1 + i, std::uint8_t(line[std::size_t(i)]), attr);
  }

  void frame(const std::string& heading, const std::string& keys) {
    platform::VideoMemory& v = machine_.video();
    drawBox(v, kTop, kLeft, kWidth - 2, kBottom - kTop - 1, kWindow);
    const std::string title = " CHANGE DISKETTES ";
    int at = kLeft + (kWidth - int(title.size())) / 2;
    for (std::size_t i = 0; i < title.size(); ++i)
      v.set(kTop, at + int(i), std::uint8_t(title[i]), kWindow);
    text(kTop + 1, heading);
    text(kKeysRow, keys);
    // Drawn with every frame, so a message stays visible until message_ is cleared.
    text(kMessageRow, message_);
  }

  // Straight from the keyboard: F6 inside the window leaves it. A hang-up
  // ends the suite here as at any key wait, with the module's saves.
  Key key() {
    machine_.endIfRequested();
    Key k = machine_.console().waitKey(machine_.video());
    machine_.endIfRequested();
    return k;
  }

  // A list with a bar; nullopt on Esc (or F6 again).
  std::optional<int> choose(const std::vector<std::string>& items, int chosen,
                            const std::string& heading, const std::string& letters = "") {
    const std::string keys = "\x18\x19 Choose   Enter Take it   Esc Leave";
    int first = 0;
    for (;;) {
      // Up and Down may step one past either end, and this brings the bar back. The list must not
      // be empty, or the upper bound would fall below zero.
      chosen = std::clamp(chosen, 0, int(items.size()) - 1);
      // Scrolls no further than needed to keep the bar in view: with 7 rows and first at 0, moving
      // to item 7 makes first 1.
      first = std::clamp(first, std::max(0, chosen - kListRows + 1), chosen);
      frame(heading, keys);
      for (int i = 0; i < kListRows && first + i < int(items.size()); ++i)
        text(kListTop + i, items[std::size_t(first + i)], first + i == chosen ? kChosen : kWindow);
      // The arrows overwrite the last text column, so they are drawn after the rows.
      if (first > 0) machine_.video().set(kListTop, kLeft + kWidth - 3, 0x18, kWindow);
      if (first + kListRows < int(items.size()))
        machine_.video().set(kListTop + kListRows - 1, kLeft + kWidth - 3, 0x19, kWindow);
      const Key k = key();
      if (key::isEsc(k) || key::isFunction(k, 6)) return std::nullopt;
      if (key::isEnter(k)) return chosen;
      if (key::isUp(k)) --chosen;
      if (key::isDown(k)) ++chosen;
      if (key::isHome(k)) chosen = 0;
      if (k == kw::kEnd) chosen = int(items.size()) - 1;
      std::size_t letter =
          key::isCharacter(k) ? letters.find(char(std::toupper(k.character()))) : std::string::npos;
      // The place in letters is returned as the item index without Enter, so letters must follow
      // the order of items.
      if (letter != std::string::npos) return int(letter);
    }
  }

  std::optional<int> chooseDrive(int chosen) {
    std::vector<std::string> items;
    for (const Drive& d : changer_.drives()) items.push_back(std::string(1, d.letter) + ":  " + shown(d));
    std::optional<int> drive = choose(items, chosen, "Drive   Diskette", "ABCD");
    // Cleared only now, because choose has just been showing the reason for the last failure.
    message_.clear();
    return drive;
  }

  Outcome chooseDiskette(int drive) {
    // Kept as a local because d refers into it until the end of the method.
    std::vector<Drive> all = changer_.drives();
    const Drive& d = all[std::size_t(drive)];
    std::vector<std::string> names = changer_.freeDiskettes(drive);
    std::vector<std::string> items;
    int chosen = 0;
    for (const std::string& n : names) {
      // The bar starts on the diskette now in the drive, or on the first item if there is none.
      if (d.kind == Drive::Kind::Diskette && n == d.diskette) chosen = int(items.size());
      items.push_back(screenText(n));
    }
    items.push_back(kNoDiskette);
    items.push_back(kNewDiskette);
    std::string heading = std::string("Diskette for drive ") + d.letter + ":";
    std::optional<int> pick = choose(items, chosen, heading);
    if (!pick) return Outcome::Left;
    // Stays empty when "(no diskette)" is picked. With 3 names, picks 0 to 2 are names, 3 is no
    // diskette and 4 is a new one.
    std::optional<std::string> disk;
    if (*pick < int(names.size())) {
      // The host name is used, not the screen text, in which characters outside code page 437 have
      // become question marks.
      disk = names[std::size_t(*pick)];
    } else if (*pick == int(names.size()) + 1) {
      disk = newDiskette(d.letter);
      if (!disk) return Outcome::Left;
    }
    if (std::optional<std::string> why = changer_.putIn(d, disk)) {
      message_ = std::string(1, d.letter) + ": not changed, " + *why;
      if (message_.size() > std::size_t(kInner)) message_.resize(kInner);
      return Outcome::Failed;
    }
    return Outcome::Changed;
  }

  // The name field: the framework's field editor, drawn the window's way
  // (the cursor is the underline after the text).
  void drawName(const Field& f) {
    std::string line = f.text;
    // The index fits the screen because text puts its first character at kLeft + 2, which is the
    // field's start.
    const std::size_t at = std::size_t(f.column - f.start);
    const bool onBlank = line[at] == ' ';
    if (onBlank) line[at] = '_';
    text(kNameRow, line, kChosen);
    // On a character the cursor shows as a cell in the window's normal colors, since an underline
    // would hide the letter.
    if (!onBlank) machine_.video().setAttribute(kNameRow, f.column, kWindow);
  }

  // Asks for a name and makes the empty folder; nullopt on Esc.
  std::optional<std::string> newDiskette(char letter) {
    std::string heading = std::string("New blank diskette for drive ") + letter + ":";
    // The text has its full width from the start, as drawName indexes it before editKey first
    // runs.
    Field f{kNameRow, kLeft + 2, kLongestName, kLeft + 2, std::string(kLongestName, ' ')};
    for (;;) {
      frame(heading, "Enter Make it   Esc Leave");
      text(kListTop, "Name:");
      drawName(f);
      const Key k = key();
      if (key::isEsc(k) || key::isFunction(k, 6)) {
        message_.clear();
        return std::nullopt;
      }
      if (key::isEnter(k)) {
        // The blanks that pad the field are not part of the name and are taken off before the
        // folder is made.
        std::string name = platform::cp437::toUtf8(f.text);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (std::optional<std::string> why = changer_.makeBlank(name)) {
          // The typed text stays in the field, so the user can correct the name and try again.
          message_ = *why;
          continue;
        }
        message_.clear();
        return name;
      }
      // Without a calculator result F10 changes nothing. Enter and Esc were handled above, so the
      // returned step isn't needed.
      editKey(f, k, FieldOptions{}, nullptr);
    }
  }

  platform::Machine& machine_;
  DisketteChanger changer_;
  std::string message_;
};

}  // namespace

void showDisketteWindow(platform::Machine& machine) { Window(machine).run(); }

}  // namespace common

// F6: puts one of the machine folder's diskettes (the folders of disks/)
// into a drive by making the drive folder a link to it.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/cp437.h"
#include "platform/machine.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
namespace kw = keys;

constexpr int kTop = 6;
constexpr int kBottom = 19;
constexpr int kLeft = 20;
constexpr int kWidth = 42;
constexpr int kInner = kWidth - 4;  // text between the borders and a blank each side
constexpr int kListTop = 9;
constexpr int kListRows = 7;
constexpr int kMessageRow = 17;
constexpr int kKeysRow = 18;
constexpr std::uint8_t kWindow = 0x70;
constexpr std::uint8_t kChosen = 0x0F;
constexpr std::size_t kLongestName = 30;

const char kNoDiskette[] = "(no diskette)";
const char kNewDiskette[] = "(new blank diskette)";

// A host name (UTF-8) as code page 437 text for the screen; '?' for what
// the screen cannot show.
std::string screenText(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t u = extra ? (b & (0x3F >> extra)) : b;
    bool valid = b < 0x80 || extra > 0;
    for (int k = 1; valid && k <= extra; ++k) {
      valid = i + k < utf8.size() && (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
      if (valid) u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += valid ? 1 + extra : 1;
    std::optional<std::uint8_t> ch = valid ? cp437::fromUnicode(u) : std::nullopt;
    out += ch ? char(*ch) : '?';
  }
  return out;
}

// A name the user may give a new diskette: one plain folder name.
bool plainFolderName(const std::string& name) {
  if (name.empty() || name.front() == '.' || name.find("..") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    auto b = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || b < 0x20 || b == 0x7F;
  });
}

struct Drive {
  enum class Kind { Empty, Diskette, PlainFolder, Link, NotAFolder };
  char letter = 'A';
  Kind kind = Kind::Empty;
  std::string diskette;  // the name in disks/, for Kind::Diskette
  fs::path held;         // canonical folder the drive shows, if any
  std::string shown;     // what the window says it holds
};

class Changer {
 public:
  enum class Outcome { Changed, Left, Failed };

  explicit Changer(Machine& machine)
      : machine_(machine),
        folder_(machine.drives().machineFolder()),
        disks_(folder_ / "disks") {}

  void run() {
    VideoMemory saved = machine_.video();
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
  // ---- what is where
  std::vector<Drive> drives() const {
    std::vector<Drive> out;
    std::error_code ec;
    fs::path disksCanonical = fs::weakly_canonical(disks_, ec);
    for (char letter : {'A', 'B', 'C', 'D'}) {
      Drive d;
      d.letter = letter;
      fs::path p = machine_.drives().driveFolder(letter);
      fs::file_status link = fs::symlink_status(p, ec);
      bool isDirectory = fs::is_directory(p, ec);
      if (isDirectory) d.held = fs::canonical(p, ec);
      if (!fs::exists(link)) {
        d.shown = kNoDiskette;
      } else if (fs::is_symlink(link)) {
        d.kind = Drive::Kind::Link;
        d.shown = kNoDiskette;
        if (isDirectory && d.held.parent_path() == disksCanonical) {
          d.kind = Drive::Kind::Diskette;
          d.diskette = d.held.filename().string();
          d.shown = screenText(d.diskette);
        } else if (isDirectory) {
          d.shown = "(folder " + screenText(fs::read_symlink(p, ec).string()) + ")";
        }
      } else if (isDirectory) {
        d.kind = Drive::Kind::PlainFolder;
        d.shown = "(plain folder " + std::string(1, letter) + "/)";
      } else {
        d.kind = Drive::Kind::NotAFolder;
        d.shown = "(not a folder)";
      }
      out.push_back(d);
    }
    return out;
  }

  // The diskettes of disks/ that no drive but `drive` holds.
  std::vector<std::string> freeDiskettes(int drive) const {
    std::vector<Drive> all = drives();
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(disks_, ec), end; !ec && it != end; it.increment(ec)) {
      std::string name = it->path().filename().string();
      std::error_code sec;
      if (name.empty() || name[0] == '.' || !it->is_directory(sec)) continue;
      fs::path canonical = fs::canonical(it->path(), sec);
      bool elsewhere = false;
      for (int i = 0; i < int(all.size()); ++i)
        if (i != drive && !all[i].held.empty() && all[i].held == canonical) elsewhere = true;
      if (!elsewhere) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // ---- the window
  void text(int row, const std::string& s, std::uint8_t attr = kWindow) {
    std::string line = " " + s;
    line.resize(kWidth - 2, ' ');
    for (int i = 0; i < kWidth - 2; ++i)
      machine_.video().set(row, kLeft + 1 + i, std::uint8_t(line[i]), attr);
  }

  void frame(const std::string& heading, const std::string& keys) {
    VideoMemory& v = machine_.video();
    for (int r = kTop; r <= kBottom; ++r) {
      bool edge = r == kTop || r == kBottom;
      for (int c = kLeft; c < kLeft + kWidth; ++c) {
        std::uint8_t ch = edge ? 0xC4 : ' ';
        if (c == kLeft || c == kLeft + kWidth - 1) ch = edge ? 0 : 0xB3;
        v.set(r, c, ch, kWindow);
      }
    }
    v.set(kTop, kLeft, 0xDA, kWindow);
    v.set(kTop, kLeft + kWidth - 1, 0xBF, kWindow);
    v.set(kBottom, kLeft, 0xC0, kWindow);
    v.set(kBottom, kLeft + kWidth - 1, 0xD9, kWindow);
    const std::string title = " CHANGE DISKETTES ";
    int at = kLeft + (kWidth - int(title.size())) / 2;
    for (std::size_t i = 0; i < title.size(); ++i) v.set(kTop, at + int(i), title[i], kWindow);
    text(kTop + 1, heading);
    text(kKeysRow, keys);
    text(kMessageRow, message_);
  }

  Key key() { return machine_.console().waitKey(machine_.video()); }

  // A list with a bar; nullopt on Esc (or F6 again).
  std::optional<int> choose(const std::vector<std::string>& items, int chosen,
                            const std::string& heading, const std::string& letters = "") {
    const std::string keys = "\x18\x19 Choose   Enter Take it   Esc Leave";
    int first = 0;
    for (;;) {
      chosen = std::clamp(chosen, 0, int(items.size()) - 1);
      first = std::clamp(first, std::max(0, chosen - kListRows + 1), chosen);
      frame(heading, keys);
      for (int i = 0; i < kListRows && first + i < int(items.size()); ++i)
        text(kListTop + i, items[first + i], first + i == chosen ? kChosen : kWindow);
      if (first > 0) machine_.video().set(kListTop, kLeft + kWidth - 3, 0x18, kWindow);
      if (first + kListRows < int(items.size()))
        machine_.video().set(kListTop + kListRows - 1, kLeft + kWidth - 3, 0x19, kWindow);
      Key k = key();
      std::uint8_t ch = k.character();
      if (k == kw::kEsc || k == kw::kF6) return std::nullopt;
      if (k == kw::kEnter) return chosen;
      if (k == kw::kUp) --chosen;
      if (k == kw::kDown) ++chosen;
      if (k == kw::kHome) chosen = 0;
      if (k == kw::kEnd) chosen = int(items.size()) - 1;
      std::size_t letter = ch ? letters.find(char(std::toupper(ch))) : std::string::npos;
      if (letter != std::string::npos) return int(letter);
    }
  }

  std::optional<int> chooseDrive(int chosen) {
    std::vector<std::string> items;
    for (const Drive& d : drives()) items.push_back(std::string(1, d.letter) + ":  " + d.shown);
    std::optional<int> drive = choose(items, chosen, "Drive   Diskette", "ABCD");
    message_.clear();
    return drive;
  }

  Outcome chooseDiskette(int drive) {
    std::vector<Drive> all = drives();
    std::vector<std::string> names = freeDiskettes(drive);
    std::vector<std::string> items;
    int chosen = 0;
    for (const std::string& n : names) {
      if (all[drive].kind == Drive::Kind::Diskette && n == all[drive].diskette)
        chosen = int(items.size());
      items.push_back(screenText(n));
    }
    items.push_back(kNoDiskette);
    items.push_back(kNewDiskette);
    std::string heading = std::string("Diskette for drive ") + all[drive].letter + ":";
    std::optional<int> pick = choose(items, chosen, heading);
    if (!pick) return Outcome::Left;
    std::optional<std::string> disk;
    if (*pick < int(names.size())) {
      disk = names[*pick];
    } else if (*pick == int(names.size()) + 1) {
      disk = newDiskette(all[drive].letter);
      if (!disk) return Outcome::Left;
    }
    return putIn(all[drive], disk) ? Outcome::Changed : Outcome::Failed;
  }

  // Asks for a name and makes the empty folder; nullopt on Esc.
  std::optional<std::string> newDiskette(char letter) {
    std::string typed;  // code page 437
    std::string heading = std::string("New blank diskette for drive ") + letter + ":";
    for (;;) {
      frame(heading, "Enter Make it   Esc Leave");
      text(kListTop, "Name:");
      std::string field = typed + '_';
      text(kListTop + 2, field, kChosen);
      Key k = key();
      std::uint8_t ch = k.character();
      if (k == kw::kEsc || k == kw::kF6) {
        message_.clear();
        return std::nullopt;
      }
      if (k == kw::kBackspace) {
        if (!typed.empty()) typed.pop_back();
      } else if (k == kw::kEnter) {
        std::string name = cp437::toUtf8(typed);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        std::error_code ec;
        if (!plainFolderName(name)) {
          message_ = "Not a plain folder name";
        } else if (fs::exists(fs::symlink_status(disks_ / name, ec))) {
          message_ = "That diskette exists already";
        } else if (!makeFolder(disks_ / name, ec)) {
          message_ = "Cannot make it: " + ec.message();
        } else {
          message_.clear();
          return name;
        }
      } else if (k.isCharacter() && ch >= 0x20 && ch != 0x7F && typed.size() < kLongestName) {
        typed += char(ch);
      }
    }
  }

  bool makeFolder(const fs::path& p, std::error_code& ec) const {
    fs::create_directories(p.parent_path(), ec);
    return !ec && fs::create_directory(p, ec) && !ec;
  }

  // Puts `disk` (nullopt: none) into the drive; false with message_ set.
  bool putIn(const Drive& d, const std::optional<std::string>& disk) {
    fs::path drivePath = machine_.drives().driveFolder(d.letter);
    std::error_code ec;
    switch (d.kind) {
      case Drive::Kind::NotAFolder:
        return fail(d.letter, "it is not a folder");
      case Drive::Kind::Diskette:
        if (disk && *disk == d.diskette) return true;
        [[fallthrough]];
      case Drive::Kind::Link:
        if (!disk) {
          fs::remove(drivePath, ec);
          return ec ? fail(d.letter, ec.message()) : true;
        }
        break;  // the new link replaces the old one
      case Drive::Kind::PlainFolder: {
        // The plain folder becomes a diskette of its own: nothing is lost.
        fs::path free = freeName(std::string("drive-") + d.letter);
        if (free.empty()) return fail(d.letter, "no free name in disks/");
        fs::create_directories(disks_, ec);
        if (!ec) fs::rename(drivePath, free, ec);
        if (ec) return fail(d.letter, ec.message());
        break;
      }
      case Drive::Kind::Empty:
        break;
    }
    if (!disk) return true;
    // A link made beside the drive and renamed over it: the drive is never
    // half-changed.
    fs::path fresh = folder_ / (std::string(".") + d.letter + ".new-link");
    fs::remove(fresh, ec);
    fs::create_directory_symlink(fs::path("disks") / *disk, fresh, ec);
    if (!ec) fs::rename(fresh, drivePath, ec);
    if (ec) {
      std::error_code ignored;
      fs::remove(fresh, ignored);
      return fail(d.letter, ec.message());
    }
    return true;
  }

  fs::path freeName(const std::string& base) const {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
      fs::path p = disks_ / (n == 1 ? base : base + "-" + std::to_string(n));
      if (!fs::exists(fs::symlink_status(p, ec))) return p;
    }
    return {};
  }

  bool fail(char letter, const std::string& why) {
    message_ = std::string(1, letter) + ": not changed, " + why;
    if (message_.size() > std::size_t(kInner)) message_.resize(kInner);
    return false;
  }

  Machine& machine_;
  fs::path folder_;
  fs::path disks_;
  std::string message_;
};

}  // namespace

void changeDiskettes(Machine& machine) { Changer(machine).run(); }

}  // namespace platform

/*
 * Works out from the file system what each drive holds, and changes it by making, renaming and
 * removing directory entries. Nothing is cached: drives() looks afresh on every call, and
 * freeDiskettes() builds on it. putIn() acts on the Drive record it is given without classifying
 * the drive again, so that record must come from a drives() call made since the last change.
 */
#include "platform/diskette_changer.h"

#include <algorithm>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

// Keeps a reference to `drives`, which must outlive this object.
DisketteChanger::DisketteChanger(const Drives& drives)
    : drives_(drives), folder_(drives.machineFolder()), disks_(folder_ / "disks") {}

std::vector<DisketteChanger::Drive> DisketteChanger::drives() const {
  std::vector<Drive> out;
  std::error_code ec;
  // Canonical like `held` below, so a link on the way to the machine folder does not spoil the
  // comparison.
  fs::path disksCanonical = fs::weakly_canonical(disks_, ec);
  for (char letter : {'A', 'B', 'C', 'D'}) {
    Drive d;
    d.letter = letter;
    fs::path p = drives_.driveFolder(letter);
    // This does not follow a link but is_directory does: a link to nothing is present, yet leaves
    // `held` empty.
    fs::file_status link = fs::symlink_status(p, ec);
    bool isDirectory = fs::is_directory(p, ec);
    if (isDirectory) d.held = fs::canonical(p, ec);
    if (!fs::exists(link)) {
      d.kind = Drive::Kind::Empty;
    } else if (fs::is_symlink(link)) {
      d.kind = Drive::Kind::Link;
      if (isDirectory && d.held.parent_path() == disksCanonical) {
        d.kind = Drive::Kind::Diskette;
        d.diskette = d.held.filename().string();
      } else if (isDirectory) {
        d.target = fs::read_symlink(p, ec);
      }
    } else if (isDirectory) {
      d.kind = Drive::Kind::PlainFolder;
    } else {
      d.kind = Drive::Kind::NotAFolder;
    }
    out.push_back(d);
  }
  return out;
}

std::vector<std::string> DisketteChanger::freeDiskettes(int index) const {
  std::vector<Drive> all = drives();
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(disks_, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code sec;
    if (name.empty() || name[0] == '.' || !it->is_directory(sec)) continue;
    fs::path canonical = fs::canonical(it->path(), sec);
    bool elsewhere = false;
    // Compares folders, not names. With WORK in A and DATA in B, index 0 lists WORK but not DATA.
    for (int i = 0; i < int(all.size()); ++i)
      if (i != index && !all[i].held.empty() && all[i].held == canonical) elsewhere = true;
    if (!elsewhere) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool DisketteChanger::plainFolderName(const std::string& name) {
  if (name.empty() || name.front() == '.' || name.find("..") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, the bytes of UTF-8 letters are negative and would count as control
    // characters.
    auto b = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || b < 0x20 || b == 0x7F;
  });
}

std::optional<std::string> DisketteChanger::makeBlank(const std::string& name) const {
  std::error_code ec;
  if (!plainFolderName(name)) return "Not a plain folder name";
  // create_directory reports no error for a folder that is already there, so a duplicate must be
  // caught here.
  if (fs::exists(fs::symlink_status(disks_ / name, ec))) return "That diskette exists already";
  fs::create_directories(disks_, ec);
  if (!ec) fs::create_directory(disks_ / name, ec);
  if (ec) return "Cannot make it: " + ec.message();
  return std::nullopt;
}

std::optional<std::string> DisketteChanger::putIn(const Drive& d,
                                                  const std::optional<std::string>& disk) const {
  fs::path drivePath = drives_.driveFolder(d.letter);
  std::error_code ec;
  switch (d.kind) {
    case Drive::Kind::NotAFolder:
      return "it is not a folder";
    case Drive::Kind::Diskette:
      if (disk && *disk == d.diskette) return std::nullopt;
      [[fallthrough]];
    case Drive::Kind::Link:
      if (!disk) {
        // Removes the link alone; the folder it leads to stays.
        fs::remove(drivePath, ec);
        if (ec) return ec.message();
        return std::nullopt;
      }
      break;  // the new link replaces the old one
    case Drive::Kind::PlainFolder: {
      // The plain folder becomes a diskette of its own: nothing is lost.
      fs::path free = freeName(std::string("drive-") + d.letter);
      if (free.empty()) return "no free name in disks/";
      fs::create_directories(disks_, ec);
      if (!ec) fs::rename(drivePath, free, ec);
      if (ec) return ec.message();
      break;
    }
    case Drive::Kind::Empty:
      break;
  }
  if (!disk) return std::nullopt;
  // A link made beside the drive and renamed over it: the drive is never
  // half-changed.
  fs::path fresh = folder_ / (std::string(".") + d.letter + ".new-link");
  // A link left by an interrupted change would make the next step fail.
  fs::remove(fresh, ec);
  // The relative target is resolved from the link's own folder, so the machine folder can be moved
  // as a whole.
  fs::create_directory_symlink(fs::path("disks") / *disk, fresh, ec);
  if (!ec) fs::rename(fresh, drivePath, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(fresh, ignored);
    return ec.message();
  }
  return std::nullopt;
}

// For drive A this tries drive-A, then drive-A-2 up to drive-A-999; an empty path means all are
// taken.
fs::path DisketteChanger::freeName(const std::string& base) const {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    fs::path p = disks_ / (n == 1 ? base : base + "-" + std::to_string(n));
    if (!fs::exists(fs::symlink_status(p, ec))) return p;
  }
  return {};
}

}  // namespace platform

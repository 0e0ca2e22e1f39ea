// The machine folder's diskettes, the folders of disks/, and the drives that
// hold them: a drive holds a diskette when its folder is a link to it.
// What the F6 window shows and does, without the window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/drives.h"

namespace platform {

class DisketteChanger {
 public:
  struct Drive {
    enum class Kind {
      Empty,        // no drive folder: no diskette
      Diskette,     // a link to a diskette of disks/
      PlainFolder,  // a folder of its own (as a new machine folder has)
      Link,         // a link elsewhere, or to nothing
      NotAFolder,   // a file stands at its name
    };
    char letter = 'A';
    Kind kind = Kind::Empty;
    std::string diskette;         // its name in disks/, for Kind::Diskette
    std::filesystem::path target; // where a Kind::Link that leads to a folder points
    std::filesystem::path held;   // the canonical folder it shows, if any
  };

  explicit DisketteChanger(const Drives& drives);

  // The drives A to D.
  std::vector<Drive> drives() const;
  // The diskettes of disks/ that no drive but drive `index` (0 for A) holds,
  // sorted by name.
  std::vector<std::string> freeDiskettes(int index) const;
  // A name a new diskette may have: one plain folder name.
  static bool plainFolderName(const std::string& name);
  // Makes the empty diskette `name` (UTF-8); the reason when it cannot.
  std::optional<std::string> makeBlank(const std::string& name) const;
  // Puts the diskette `disk` (none: takes the one out) into the drive; a
  // plain drive folder first goes into disks/ as a diskette of its own.
  // The reason when the drive is not changed.
  std::optional<std::string> putIn(const Drive& drive, const std::optional<std::string>& disk) const;

 private:
  std::filesystem::path freeName(const std::string& base) const;

  const Drives& drives_;
  std::filesystem::path folder_;
  std::filesystem::path disks_;
};

}  // namespace platform

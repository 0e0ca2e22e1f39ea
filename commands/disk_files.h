// A file of a disk folder (a drive of the machine folder, or a diskette of
// disks/), read as the suite's drives read it: the name in any case, only
// a plain file of the folder (never through a link, never a FIFO or a
// device, which could block the command), at most 64 MB.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/drives.h"

namespace commands {

// The drives of the folder above `diskFolder` with `diskFolder` in drive A.
inline platform::Drives diskFolderDrives(const std::filesystem::path& diskFolder) {
  return platform::Drives(diskFolder.parent_path()).withDiskette('A', diskFolder);
}

inline std::optional<std::string> readDiskFile(const std::filesystem::path& diskFolder, std::string_view name) {
  std::string bytes;
  if (diskFolderDrives(diskFolder).readFile('A', name, bytes) != platform::kOk) return std::nullopt;
  return bytes;
}

}  // namespace commands

// Drives A to D as folders of the machine folder. A name is always a plain
// file name inside its drive folder, matched without regard to case; files
// written from their start replace the old file atomically; record files
// are updated in place.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

namespace platform {

// One file of a save of several.
struct FileImage {
  std::string name;
  std::string_view bytes;
};

struct DirectoryEntry {
  std::string name;  // as stored on the host, e.g. "BUCAT.DAT"
  std::uint64_t size = 0;
};

class Drives {
 public:
  explicit Drives(std::filesystem::path machineFolder);

  const std::filesystem::path& machineFolder() const { return folder_; }
  // The folder that plays drive `letter` (A to D, either case).
  std::filesystem::path driveFolder(char letter) const;
  // The same drives with `diskette` (a folder of disks/, say) in drive
  // `letter`: read and written by the rules of every drive.
  Drives withDiskette(char letter, std::filesystem::path diskette) const;
  // A diskette is in the drive: its folder exists.
  bool hasDiskette(char letter) const;

  // Opens the file for reading and closes it again (the suite's disk probe).
  DosError probe(char letter, std::string_view name) const;
  // Reads the whole file.
  DosError readFile(char letter, std::string_view name, std::string& out) const;
  // Replaces the file with `bytes` atomically: the old file stays whole
  // unless the new one was written completely.
  DosError writeFile(char letter, std::string_view name,
                     std::string_view bytes) const;
  // Replaces several files, each atomically: every new file is written and
  // flushed before the first is renamed, and the folder is flushed once.
  // A failure, a kill or a power loss leaves each file old or new.
  DosError writeFiles(char letter, const std::vector<FileImage>& files) const;
  // Replaces the bytes of an existing file from `offset` on with `bytes` in
  // place (one positioned write, the file cut behind it, one flush to the
  // disk): the bytes before `offset` are never touched. A file shorter than
  // `offset` fails with 62 and is left alone. Only for bytes that no reader
  // counts yet (records past a count that is written afterwards).
  DosError writeFileTail(char letter, std::string_view name, std::uint64_t offset,
                         std::string_view bytes) const;
  // Removes what killed saves left in the drive folders (the suite's own
  // temporaries, nothing else).
  void removeStaleTemporaries() const;
  // The host path of an existing file (for running a program file).
  DosError locate(char letter, std::string_view name,
                  std::filesystem::path& out) const;
  // Every file of the drive, sorted by name, and the free space.
  DosError listDirectory(char letter, std::vector<DirectoryEntry>& out,
                         std::uint64_t& freeBytes) const;
  // Write-protected diskette: the folder's write bits are all off.
  bool writeProtected(char letter) const;

 private:
  friend class RecordFile;
  DosError resolve(char letter, std::string_view name, bool forWriting,
                   std::filesystem::path& out, bool& exists) const;
  std::filesystem::path folder_;
  std::array<std::filesystem::path, 4> inserted_;  // by withDiskette; empty: the drive's folder
};

// A file of fixed-length records numbered from 1, read and written in place.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  ~RecordFile();

  // Opens an existing file, or creates it when `create` is set.
  DosError open(const Drives& drives, char letter, std::string_view name,
                int recordLength, bool create = false);
  bool isOpen() const { return fd_ >= 0; }
  // Number of whole records in the file.
  int recordCount() const;
  // Record n (from 1); a record beyond the end fails with 62.
  DosError read(int n, std::string& out) const;
  // Records first to first + count - 1 into `out`, which holds count times
  // the record length; fails with 62 when the file ends before them.
  DosError readRecords(int first, int count, char* out) const;
  // Writes record n (from 1), padded with blanks or cut to the length.
  DosError write(int n, std::string_view record);
  void close();

 private:
  int fd_ = -1;
  int length_ = 0;
  bool writeProtected_ = false;
};

// Replaces the host file `path` with `bytes` atomically: written beside it
// and renamed over it, so a failure, a kill, a full disk or a power loss
// leaves the old file or the new one. Temporaries that earlier saves of the
// same file left behind are removed first. Also used for files of the
// machine folder itself (cnfg.lx1).
DosError replaceFile(const std::filesystem::path& path, std::string_view bytes);

struct FileReplacement {
  std::filesystem::path path;
  std::string_view bytes;
};
// Several files replaced as replaceFile does, renamed only once all are
// written, each folder flushed once after the renames.
DosError replaceFiles(const std::vector<FileReplacement>& files);

// Reads a file of the machine folder itself (cnfg.lx1), at most `limit`
// bytes: a regular file, or a link to one, opened without blocking; a FIFO,
// a device or a folder there is a file that is not found.
DosError readHostFile(const std::filesystem::path& path, std::string& out, std::size_t limit);

// The mkostemp pattern of a temporary beside `path`, as a save names its
// own: removeStaleTemporaries takes one that a killed writer left.
std::string temporaryPattern(const std::filesystem::path& path);

// Removes every temporary of a save left in `folder` (never another file).
void removeStaleTemporaries(const std::filesystem::path& folder);

// Strips trailing blanks; rejects names that could leave the drive folder.
bool plainFileName(std::string_view name, std::string& out);

}  // namespace platform

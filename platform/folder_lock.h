// One suite per machine folder: an exclusive lock on the folder's lock file,
// held while the object lives (and, for the suite, across the module
// programs it becomes). The kernel drops it when the process ends, however
// it ends, so a crash never leaves a stale lock.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace platform {

class FolderLock {
 public:
  // The lock file inside the machine folder.
  static constexpr const char* kFileName = "suite.lock";

  // Tries once to take the lock of `machineFolder`. With `keepAcrossExec`
  // the lock stays held by the programs this process execs (the suite's
  // modules), until the last of them ends.
  explicit FolderLock(const std::filesystem::path& machineFolder, bool keepAcrossExec = false);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool held() const { return fd_ >= 0; }
  // The process holding the lock when it was refused (0 when not known).
  pid_t holder() const { return holder_; }
  // One line for a refusal: the folder in use and by which process, or why
  // the lock file could not be opened.
  std::string refusal() const { return refusal_; }

  // Whether the lock this process holds since a start with keepAcrossExec
  // goes on to the next program it execs: not to a program that runs in
  // the suite's place (and again after that program could not be run).
  static void keepInheritedOnExec(bool keep);

 private:
  int fd_ = -1;
  pid_t holder_ = 0;
  std::string refusal_;
};

}  // namespace platform

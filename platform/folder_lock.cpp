#include "platform/folder_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

flock wholeFile(short type) {
  flock l{};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  l.l_start = 0;
  l.l_len = 0;
  return l;
}

// The holder writes its process id into the file too, for systems where
// the kernel cannot tell it (a lock over a network file system).
pid_t pidInFile(int fd) {
  char text[32] = {};
  ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return 0;
  long pid = std::strtol(text, nullptr, 10);
  return pid > 0 ? pid_t(pid) : 0;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& machineFolder, bool keepAcrossExec) {
  const std::filesystem::path path = machineFolder / kFileName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  struct stat st{};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    fd = -1;
    errno = EINVAL;
  }
  if (fd < 0) {
    refusal_ = "cannot lock the machine folder " + machineFolder.string() + ": " +
               (errno == ELOOP || errno == EINVAL ? std::string(kFileName) + " is not a plain file"
                                                  : std::string(std::strerror(errno)));
    return;
  }
  // Kept clear of descriptor 3, which carries the hand-over at a module
  // change; moved before locking, as closing any descriptor of the file
  // would drop the lock.
  int high = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
  ::close(fd);
  if (high < 0) {
    refusal_ = "cannot lock the machine folder " + machineFolder.string() + ": " +
               std::strerror(errno);
    return;
  }
  flock l = wholeFile(F_WRLCK);
  if (::fcntl(high, F_SETLK, &l) != 0) {
    int err = errno;
    flock who = wholeFile(F_WRLCK);
    if (::fcntl(high, F_GETLK, &who) == 0 && who.l_type != F_UNLCK && who.l_pid > 0)
      holder_ = who.l_pid;
    else
      holder_ = pidInFile(high);
    ::close(high);
    if (err == EACCES || err == EAGAIN)
      refusal_ = "the machine folder " + machineFolder.string() + " is in use by " +
                 (holder_ > 0 ? "process " + std::to_string(holder_) : std::string("another process"));
    else
      refusal_ = "cannot lock the machine folder " + machineFolder.string() + ": " +
                 std::strerror(err);
    return;
  }
  std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(high, 0) == 0 && ::pwrite(high, pid.data(), pid.size(), 0) < 0) {
    // the id in the file is only a help; the lock itself is held
  }
  ::fcntl(high, F_SETFL, ::fcntl(high, F_GETFL) & ~O_NONBLOCK);
  if (keepAcrossExec) ::fcntl(high, F_SETFD, 0);
  fd_ = high;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

void FolderLock::keepInheritedOnExec(bool keep) {
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) return;
  const std::string suffix = std::string("/") + kFileName;
  while (dirent* e = ::readdir(dir)) {
    int fd = std::atoi(e->d_name);
    if (fd < 3 || fd == ::dirfd(dir)) continue;
    char target[4096];
    std::string link = std::string("/proc/self/fd/") + e->d_name;
    ssize_t n = ::readlink(link.c_str(), target, sizeof target);
    if (n <= 0) continue;
    std::string_view t(target, std::size_t(n));
    if (t.size() >= suffix.size() && t.substr(t.size() - suffix.size()) == suffix)
      ::fcntl(fd, F_SETFD, keep ? 0 : FD_CLOEXEC);
  }
  ::closedir(dir);
}

}  // namespace platform

#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

namespace platform {

namespace {

DosError printError(int err) { return (err == ENOSPC || err == EDQUOT) ? kOutOfPaper : kDeviceFault; }

int writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += std::size_t(n);
  }
  return 0;
}

// Bytes as sent, appended to a file.
class FileChannel : public PrinterChannel {
 public:
  explicit FileChannel(int fd) : fd_(fd) {}
  ~FileChannel() override { close(); }
  DosError write(std::string_view bytes) override {
    if (fd_ < 0) return kDeviceFault;
    int err = writeAll(fd_, bytes);
    return err == 0 ? kOk : printError(err);
  }
  DosError close() override {
    int result = fd_ >= 0 ? ::close(fd_) : 0;
    fd_ = -1;
    return result == 0 ? kOk : kDeviceFault;
  }

 private:
  int fd_;
};

// Bytes piped to a command of the user's machine.ini (a print spooler).
class PipeChannel : public PrinterChannel {
 public:
  PipeChannel(int fd, pid_t pid) : fd_(fd), pid_(pid) {}
  ~PipeChannel() override { close(); }
  DosError write(std::string_view bytes) override {
    if (fd_ < 0) return kDeviceFault;
    return writeAll(fd_, bytes) == 0 ? kOk : kDeviceFault;
  }
  // The command's exit status tells whether it printed. One that is still
  // busy after a few seconds (a slow spooler) is taken to be printing.
  DosError close() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    DosError result = kOk;
    if (pid_ > 0) {
      int status = 0;
      pid_t done = 0;
      for (int waited = 0; waited < 300; ++waited) {
        done = ::waitpid(pid_, &status, WNOHANG);
        if (done != 0 && !(done < 0 && errno == EINTR)) break;
        ::usleep(10000);
      }
      if (done == pid_ && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) result = kDeviceFault;
    }
    pid_ = -1;
    return result;
  }

 private:
  int fd_;
  pid_t pid_;
};

// A port's file, opened without ever blocking: a FIFO nobody reads fails at
// once. The default LPTn.PRN files are plain files; a path of machine.ini
// may name a device or a FIFO that a spooler reads, never a folder.
DosError openFile(const std::filesystem::path& path, bool plainFileOnly,
                  std::unique_ptr<PrinterChannel>& out) {
  struct stat st{};
  if (plainFileOnly && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return kDeviceFault;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return kDeviceFault;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || (plainFileOnly && !S_ISREG(st.st_mode))) {
    ::close(fd);
    return kDeviceFault;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  out = std::make_unique<FileChannel>(fd);
  return kOk;
}

DosError openPipe(const std::string& command, const std::filesystem::path& folder,
                  std::unique_ptr<PrinterChannel>& out) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return kDeviceFault;
  ::signal(SIGPIPE, SIG_IGN);
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return kDeviceFault;
  }
  if (pid == 0) {
    ::dup2(fds[0], STDIN_FILENO);
    int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
    }
    ::signal(SIGPIPE, SIG_DFL);
    // Relative paths of the command mean the machine folder, as for files.
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[0]);
  out = std::make_unique<PipeChannel>(fds[1], pid);
  return kOk;
}

}  // namespace

Printers::Printers(std::filesystem::path machineFolder, MachineConfig config)
    : folder_(std::move(machineFolder)), config_(std::move(config)) {}

DosError Printers::open(std::string_view device, std::unique_ptr<PrinterChannel>& out) {
  out.reset();
  std::string d;
  for (char c : device) d += char(std::tolower(static_cast<unsigned char>(c)));
  if (d.size() != 5 || d.compare(0, 3, "lpt") != 0 || d[4] != ':' || d[3] < '1' || d[3] > '3')
    return kBadFileName;
  int port = d[3] - '1';
  const PrinterTarget& target = config_.printers[std::size_t(port)];
  switch (target.kind) {
    case PrinterTarget::Kind::Offline:
      return kDeviceTimeout;
    case PrinterTarget::Kind::Pipe:
      return openPipe(target.value, folder_, out);
    case PrinterTarget::Kind::File: {
      std::filesystem::path p(target.value);
      return openFile(p.is_absolute() ? p : folder_ / p, false, out);
    }
    case PrinterTarget::Kind::DefaultFile:
      break;
  }
  return openFile(folder_ / ("LPT" + std::string(1, char('1' + port)) + ".PRN"), true, out);
}

}  // namespace platform

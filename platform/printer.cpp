#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/pdf_pages.h"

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

// A PDF port appends each job's pages to its file, as the other ports
// append their bytes. A PDF cannot be added to, so the jobs printed to the
// file are kept beside it in a hidden companion (".NAME.pdf.jobs") and the
// whole file is drawn again when a job ends; the companion counts only while
// it belongs to the PDF as it stands (its size and time are recorded), so a
// PDF deleted, moved or replaced starts afresh.
constexpr std::size_t kMostPdfBytes = std::size_t(8) << 20;  // some 1,500 pages
constexpr char kJobsMark[] = "budget pdf jobs 1";

std::filesystem::path companionOf(const std::filesystem::path& pdf) {
  return pdf.parent_path() / ("." + pdf.filename().string() + ".jobs");
}

std::string stamp(const struct stat& st) {
  return std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + " " +
         std::to_string(st.st_mtim.tv_nsec);
}

// The jobs printed to `pdf` before; none when there is no companion or it
// belongs to another state of the file.
std::vector<std::string> earlierJobs(const std::filesystem::path& pdf) {
  struct stat st{};
  if (::stat(pdf.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  int fd = ::open(companionOf(pdf).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  std::string bytes;
  char buffer[65536];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || bytes.size() > kMostPdfBytes + 4096) break;
    bytes.append(buffer, std::size_t(n));
  }
  ::close(fd);
  const std::string header = std::string(kJobsMark) + "\n" + stamp(st) + "\n";
  if (bytes.compare(0, header.size(), header) != 0) return {};
  std::vector<std::string> jobs;
  std::size_t at = header.size();
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos || end == at || end - at > 12) return {};
    std::size_t length = 0;
    for (std::size_t i = at; i < end; ++i) {
      if (bytes[i] < '0' || bytes[i] > '9') return {};
      length = length * 10 + std::size_t(bytes[i] - '0');
    }
    if (length > bytes.size() - end - 1) return {};
    jobs.push_back(bytes.substr(end + 1, length));
    at = end + 1 + length;
  }
  return jobs;
}

bool writeAllTo(int fd, const std::string& bytes) { return writeAll(fd, bytes) == 0; }

// A new file beside `path`, to be renamed over it; -1 when the folder
// cannot take one.
int temporaryBeside(const std::filesystem::path& path, std::string& name) {
  // Named as the drives name theirs, so the start step's sweep of stale
  // temporaries takes one that a killed job left in the machine folder.
  name = temporaryPattern(path);
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  return fd;
}

class PdfChannel : public PrinterChannel {
 public:
  PdfChannel(std::filesystem::path target, std::string temp, int fd)
      : target_(std::move(target)), temp_(std::move(temp)), fd_(fd), earlier_(earlierJobs(target_)) {
    for (const std::string& job : earlier_) earlierBytes_ += job.size();
  }
  ~PdfChannel() override { close(); }
  DosError write(std::string_view bytes) override {
    if (fd_ < 0) return kDeviceFault;
    // A file that has grown this far is full: a printer out of paper.
    if (earlierBytes_ + bytes_.size() + bytes.size() > kMostPdfBytes) return kOutOfPaper;
    bytes_.append(bytes);
    return kOk;
  }
  DosError close() override {
    if (fd_ < 0) return result_;
    std::vector<pdf::Page> job = pdf::paginate(bytes_);
    bool done = true;
    if (!job.empty()) {
      std::vector<pdf::Page> pages;
      for (const std::string& earlier : earlier_) {
        std::vector<pdf::Page> p = pdf::paginate(earlier);
        pages.insert(pages.end(), p.begin(), p.end());
      }
      pages.insert(pages.end(), job.begin(), job.end());
      std::string error;
      struct stat st{};
      done = pdf::writePdf(pages, fd_, error) && ::fsync(fd_) == 0 && ::fstat(fd_, &st) == 0;
      // The companion: which jobs the PDF holds.
      std::string jobsTemp;
      int jobsFd = done ? temporaryBeside(companionOf(target_), jobsTemp) : -1;
      if (jobsFd >= 0) {
        earlier_.push_back(bytes_);
        std::string record = std::string(kJobsMark) + "\n" + stamp(st) + "\n";
        bool written = writeAllTo(jobsFd, record);
        for (const std::string& j : earlier_)
          written = written && writeAllTo(jobsFd, std::to_string(j.size()) + "\n") && writeAllTo(jobsFd, j);
        written = ::fsync(jobsFd) == 0 && written;
        ::close(jobsFd);
        if (!written) {
          ::unlink(jobsTemp.c_str());
          jobsTemp.clear();
        }
      }
      done = ::close(fd_) == 0 && done;
      fd_ = -1;
      done = done && std::rename(temp_.c_str(), target_.c_str()) == 0;
      // Without its companion the file is still whole; the next job then
      // starts it afresh.
      if (!jobsTemp.empty() &&
          (!done || std::rename(jobsTemp.c_str(), companionOf(target_).c_str()) != 0))
        ::unlink(jobsTemp.c_str());
    } else {
      // A job that printed nothing leaves the file as it was.
      ::close(fd_);
      fd_ = -1;
    }
    if (!done || job.empty()) ::unlink(temp_.c_str());
    result_ = done ? kOk : kDeviceFault;
    return result_;
  }

 private:
  std::filesystem::path target_;
  std::string temp_;
  int fd_;
  std::vector<std::string> earlier_;
  std::size_t earlierBytes_ = 0;
  std::string bytes_;
  DosError result_ = kOk;
};

DosError openPdf(const std::filesystem::path& path, std::unique_ptr<PrinterChannel>& out) {
  std::error_code ec;
  if (path.filename().empty() || std::filesystem::is_directory(path, ec)) return kDeviceFault;
  // The new file is written beside its name, so a path that cannot be
  // written fails here, at the open, as a printer that is off.
  std::string temp;
  int fd = temporaryBeside(path, temp);
  if (fd < 0) return kDeviceFault;
  out = std::make_unique<PdfChannel>(path, temp, fd);
  return kOk;
}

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
    case PrinterTarget::Kind::Pdf: {
      std::filesystem::path p(target.value);
      return openPdf(p.is_absolute() ? p : folder_ / p, out);
    }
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

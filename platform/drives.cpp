#include "platform/drives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLargestFile = 64u << 20;

bool validLetter(char letter) {
  char c = char(std::toupper(static_cast<unsigned char>(letter)));
  return c >= 'A' && c <= 'D';
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

DosError readError(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
      return kFileNotFound;
    default:
      return kDeviceIoError;
  }
}

DosError writeError(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return kPermissionDenied;
    case ENOENT:
    case ENOTDIR:
      return kDiskNotReady;
    default:
      return kDeviceIoError;
  }
}

// Writes all of `bytes`, retrying short writes.
int writeAll(int fd, std::string_view bytes, off_t offset, bool positioned) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = positioned ? ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                      offset + off_t(done))
                           : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += std::size_t(n);
  }
  return 0;
}

}  // namespace

DosError replaceFile(const fs::path& path, std::string_view bytes) {
  std::string tmpl = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) return writeError(errno);
  int err = writeAll(fd, bytes, 0, false);
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0) {
    ::fchmodat(AT_FDCWD, tmpl.c_str(), 0644, 0);
    if (::rename(tmpl.c_str(), path.c_str()) != 0) err = errno;
  }
  if (err != 0) {
    ::unlink(tmpl.c_str());
    return writeError(err);
  }
  return kOk;
}

bool plainFileName(std::string_view name, std::string& out) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || c == '/' || c == '\\' || c == ':') return false;
  }
  out.assign(name);
  return true;
}

Drives::Drives(fs::path machineFolder) : folder_(std::move(machineFolder)) {}

fs::path Drives::driveFolder(char letter) const {
  return folder_ / std::string(1, char(std::toupper(static_cast<unsigned char>(letter))));
}

bool Drives::hasDiskette(char letter) const {
  std::error_code ec;
  return validLetter(letter) && fs::is_directory(driveFolder(letter), ec);
}

bool Drives::writeProtected(char letter) const {
  struct stat st{};
  if (::stat(driveFolder(letter).c_str(), &st) != 0) return false;
  return (st.st_mode & 0222) == 0;
}

DosError Drives::resolve(char letter, std::string_view name, bool forWriting, fs::path& out,
                         bool& exists) const {
  exists = false;
  if (!validLetter(letter)) return kDeviceUnavailable;
  if (!hasDiskette(letter)) return kDiskNotReady;
  std::string plain;
  if (!plainFileName(name, plain)) return forWriting ? kBadFileName : kFileNotFound;
  fs::path dir = driveFolder(letter);
  std::error_code ec;
  fs::path exact = dir / plain;
  if (fs::exists(fs::symlink_status(exact, ec))) {
    out = exact;
    exists = true;
    return kOk;
  }
  std::string best;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (!entry.empty() && entry[0] == '.') continue;
    if (sameName(entry, plain) && (best.empty() || entry < best)) best = entry;
  }
  if (ec) return kDiskNotReady;
  if (!best.empty()) {
    out = dir / best;
    exists = true;
  } else {
    out = dir / upper(plain);
  }
  return kOk;
}

DosError Drives::probe(char letter, std::string_view name) const {
  fs::path path;
  bool exists = false;
  if (DosError e = resolve(letter, name, false, path, exists)) return e;
  if (!exists) return kFileNotFound;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return readError(errno);
  struct stat st{};
  bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return regular ? kOk : kFileNotFound;
}

DosError Drives::readFile(char letter, std::string_view name, std::string& out) const {
  out.clear();
  fs::path path;
  bool exists = false;
  if (DosError e = resolve(letter, name, false, path, exists)) return e;
  if (!exists) return kFileNotFound;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return readError(errno);
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return kFileNotFound;
  }
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      out.clear();
      return kDeviceIoError;
    }
    if (n == 0) break;
    out.append(buffer, std::size_t(n));
    if (out.size() > kLargestFile) {
      ::close(fd);
      out.clear();
      return kDeviceIoError;
    }
  }
  ::close(fd);
  return kOk;
}

DosError Drives::writeFile(char letter, std::string_view name, std::string_view bytes) const {
  fs::path path;
  bool exists = false;
  if (DosError e = resolve(letter, name, true, path, exists)) return e;
  if (writeProtected(letter)) return kPermissionDenied;
  std::error_code ec;
  if (exists && fs::is_directory(path, ec)) return kPermissionDenied;
  return replaceFile(path, bytes);
}

DosError Drives::locate(char letter, std::string_view name, fs::path& out) const {
  bool exists = false;
  if (DosError e = resolve(letter, name, false, out, exists)) return e;
  return exists ? kOk : kFileNotFound;
}

DosError Drives::listDirectory(char letter, std::vector<DirectoryEntry>& out,
                               std::uint64_t& freeBytes) const {
  out.clear();
  freeBytes = 0;
  if (!validLetter(letter)) return kDeviceUnavailable;
  if (!hasDiskette(letter)) return kDiskNotReady;
  fs::path dir = driveFolder(letter);
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (entry.empty() || entry[0] == '.') continue;
    std::error_code sec;
    if (!it->is_regular_file(sec)) continue;
    out.push_back({entry, it->file_size(sec)});
  }
  if (ec) return kDeviceIoError;
  std::sort(out.begin(), out.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return upper(a.name) < upper(b.name); });
  struct statvfs vfs{};
  if (::statvfs(dir.c_str(), &vfs) == 0) freeBytes = std::uint64_t(vfs.f_bavail) * vfs.f_frsize;
  return kOk;
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_), length_(other.length_), writeProtected_(other.writeProtected_) {
  other.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    length_ = other.length_;
    writeProtected_ = other.writeProtected_;
    other.fd_ = -1;
  }
  return *this;
}

RecordFile::~RecordFile() { close(); }

DosError RecordFile::open(const Drives& drives, char letter, std::string_view name,
                          int recordLength, bool create) {
  close();
  if (recordLength <= 0) return kBadRecordNumber;
  fs::path path;
  bool exists = false;
  if (DosError e = drives.resolve(letter, name, create, path, exists)) return e;
  if (!exists && !create) return kFileNotFound;
  bool isProtected = drives.writeProtected(letter);
  if (!exists && isProtected) return kPermissionDenied;
  int fd = -1;
  if (!isProtected) fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0644);
  if (fd < 0 && exists) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    isProtected = true;
  }
  if (fd < 0) return exists ? readError(errno) : writeError(errno);
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return kFileNotFound;
  }
  fd_ = fd;
  length_ = recordLength;
  writeProtected_ = isProtected;
  return kOk;
}

int RecordFile::recordCount() const {
  struct stat st{};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
  return int(std::min<off_t>(st.st_size / length_, 1 << 30));
}

DosError RecordFile::read(int n, std::string& out) const {
  out.clear();
  if (fd_ < 0) return kBadFileMode;
  if (n < 1) return kBadRecordNumber;
  out.assign(std::size_t(length_), ' ');
  return readRecords(n, 1, out.data());
}

DosError RecordFile::readRecords(int first, int count, char* out) const {
  if (fd_ < 0) return kBadFileMode;
  if (first < 1 || count < 0) return kBadRecordNumber;
  const std::size_t size = std::size_t(count) * std::size_t(length_);
  std::size_t done = 0;
  off_t offset = off_t(first - 1) * length_;
  while (done < size) {
    ssize_t got = ::pread(fd_, out + done, size - done, offset + off_t(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return kDeviceIoError;
    if (got == 0) return kInputPastEnd;
    done += std::size_t(got);
  }
  return kOk;
}

DosError RecordFile::write(int n, std::string_view record) {
  if (fd_ < 0) return kBadFileMode;
  if (n < 1) return kBadRecordNumber;
  if (writeProtected_) return kPermissionDenied;
  std::string bytes(record.substr(0, std::size_t(length_)));
  bytes.resize(std::size_t(length_), ' ');
  int err = writeAll(fd_, bytes, off_t(n - 1) * length_, true);
  return err == 0 ? kOk : writeError(err);
}

void RecordFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace platform

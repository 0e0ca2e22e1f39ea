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

// Opens a file of a drive: only a regular file, never through a link, and
// never by opening a FIFO, a device or a socket, which could block the
// suite or act on the open itself. Returns 0 or an errno; ENOENT stands for
// anything that is not a regular file, since for the suite it is not there.
int openRegular(const fs::path& path, int flags, int& fd) {
  fd = -1;
  struct stat before{};
  if (::lstat(path.c_str(), &before) != 0) return errno;
  if (!S_ISREG(before.st_mode)) return ENOENT;
  fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ELOOP ? ENOENT : errno;
  struct stat st{};
  // What was opened is what was looked at (not swapped meanwhile).
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != before.st_dev ||
      st.st_ino != before.st_ino) {
    ::close(fd);
    fd = -1;
    return ENOENT;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return 0;
}

}  // namespace

namespace {

// A temporary of a save: ".NAME.suite-save-XXXXXX" beside NAME. Nothing else
// is ever named so, which lets a later save remove what a killed one left.
constexpr std::string_view kTemporaryMark = ".suite-save-";
constexpr std::size_t kTemporaryTail = 6;

bool temporaryOf(std::string_view entry, std::string_view name) {
  // name empty: a temporary of any file
  if (entry.size() < 1 + kTemporaryMark.size() + kTemporaryTail || entry[0] != '.') return false;
  std::string_view tail = entry.substr(entry.size() - kTemporaryTail);
  for (char c : tail)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  std::string_view head = entry.substr(1, entry.size() - 1 - kTemporaryTail);
  if (head.size() <= kTemporaryMark.size() ||
      head.substr(head.size() - kTemporaryMark.size()) != kTemporaryMark)
    return false;
  std::string_view base = head.substr(0, head.size() - kTemporaryMark.size());
  return name.empty() ? !base.empty() : base == name;
}

// Removes the regular files of `folder` that are temporaries of `name`
// (of any file when `name` is empty); links and folders are left alone.
void removeTemporaries(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (!temporaryOf(entry, name)) continue;
    std::error_code sec;
    if (fs::is_regular_file(it->symlink_status(sec))) ::unlink(it->path().c_str());
  }
}

// The folder's entries reach the disk: after a rename, a power loss then
// leaves the new file, not an entry that was never written.
int syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  // Some file systems cannot sync a folder; the files themselves are synced.
  return err == EINVAL || err == EROFS ? 0 : err;
}

// Writes `bytes` into a new temporary beside `target` and syncs it; `out`
// is its path, empty when none was made.
int writeTemporary(const fs::path& target, std::string_view bytes, std::string& out) {
  removeTemporaries(target.parent_path(), target.filename().string());
  out = temporaryPattern(target);
  int fd = ::mkostemp(out.data(), O_CLOEXEC);
  if (fd < 0) {
    out.clear();
    return errno;
  }
  int err = writeAll(fd, bytes, 0, false);
  if (err == 0 && ::fchmod(fd, 0644) != 0) err = errno;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  return err;
}

}  // namespace

std::string temporaryPattern(const fs::path& path) {
  return (path.parent_path() / ("." + path.filename().string() + std::string(kTemporaryMark) +
                                std::string(kTemporaryTail, 'X')))
      .string();
}

DosError replaceFiles(const std::vector<FileReplacement>& files) {
  std::vector<std::string> temporaries(files.size());
  int err = 0;
  for (std::size_t i = 0; i < files.size() && err == 0; ++i)
    err = writeTemporary(files[i].path, files[i].bytes, temporaries[i]);
  // Every file renamed only once all are written: a failure leaves each old.
  for (std::size_t i = 0; i < files.size() && err == 0; ++i) {
    if (::rename(temporaries[i].c_str(), files[i].path.c_str()) != 0) err = errno;
    else temporaries[i].clear();
  }
  for (const std::string& t : temporaries)
    if (!t.empty()) ::unlink(t.c_str());
  if (err != 0) return writeError(err);
  // One sync per folder, after every rename.
  std::vector<fs::path> folders;
  for (const FileReplacement& f : files)
    if (std::find(folders.begin(), folders.end(), f.path.parent_path()) == folders.end())
      folders.push_back(f.path.parent_path());
  for (const fs::path& folder : folders)
    if (int e = syncFolder(folder)) return writeError(e);
  return kOk;
}

DosError replaceFile(const fs::path& path, std::string_view bytes) {
  return replaceFiles({{path, bytes}});
}

void removeStaleTemporaries(const fs::path& folder) { removeTemporaries(folder, {}); }

namespace {

// Reads an opened file to its end, or to `limit` bytes, and closes it.
DosError readAndClose(int fd, std::size_t limit, std::string& out) {
  char buffer[16384];
  DosError result = kOk;
  while (out.size() < limit) {
    ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.clear();
      result = kDeviceIoError;
      break;
    }
    if (n == 0) break;
    out.append(buffer, std::size_t(n));
  }
  ::close(fd);
  return result;
}

}  // namespace

DosError readHostFile(const fs::path& path, std::string& out, std::size_t limit) {
  out.clear();
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return readError(errno);
  if (!S_ISREG(st.st_mode)) return kFileNotFound;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return readError(errno);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return kFileNotFound;
  }
  return readAndClose(fd, limit, out);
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
  const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
  if (upper >= 'A' && upper <= 'D' && !inserted_[std::size_t(upper - 'A')].empty())
    return inserted_[std::size_t(upper - 'A')];
  return folder_ / std::string(1, upper);
}

Drives Drives::withDiskette(char letter, fs::path diskette) const {
  Drives d = *this;
  const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
  if (upper >= 'A' && upper <= 'D') d.inserted_[std::size_t(upper - 'A')] = std::move(diskette);
  return d;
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
  int fd = -1;
  if (int err = openRegular(path, O_RDONLY, fd)) return readError(err);
  ::close(fd);
  return kOk;
}

DosError Drives::readFile(char letter, std::string_view name, std::string& out) const {
  out.clear();
  fs::path path;
  bool exists = false;
  if (DosError e = resolve(letter, name, false, path, exists)) return e;
  if (!exists) return kFileNotFound;
  int fd = -1;
  if (int err = openRegular(path, O_RDONLY, fd)) return readError(err);
  if (DosError e = readAndClose(fd, kLargestFile + 1, out)) return e;
  if (out.size() > kLargestFile) {
    out.clear();
    return kDeviceIoError;
  }
  return kOk;
}

DosError Drives::writeFile(char letter, std::string_view name, std::string_view bytes) const {
  return writeFiles(letter, {{std::string(name), bytes}});
}

DosError Drives::writeFiles(char letter, const std::vector<FileImage>& files) const {
  std::vector<FileReplacement> replacements;
  for (const FileImage& f : files) {
    fs::path path;
    bool exists = false;
    if (DosError e = resolve(letter, f.name, true, path, exists)) return e;
    std::error_code ec;
    // Anything else at the name (a link, a FIFO) is replaced, never written through.
    if (exists && fs::is_directory(fs::symlink_status(path, ec))) return kPermissionDenied;
    replacements.push_back({std::move(path), f.bytes});
  }
  if (writeProtected(letter)) return kPermissionDenied;
  return replaceFiles(replacements);
}

DosError Drives::writeFileTail(char letter, std::string_view name, std::uint64_t offset,
                               std::string_view bytes) const {
  fs::path path;
  bool exists = false;
  if (DosError e = resolve(letter, name, true, path, exists)) return e;
  if (writeProtected(letter)) return kPermissionDenied;
  if (!exists) return kFileNotFound;
  int fd = -1;
  // Written in place, so never through a link nor into anything but a file.
  if (int err = openRegular(path, O_WRONLY, fd)) return err == ENOENT ? kFileNotFound : writeError(err);
  struct stat st{};
  const off_t start = off_t(offset), end = start + off_t(bytes.size());
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    return writeError(err);
  }
  if (st.st_size < start) {
    ::close(fd);
    return kInputPastEnd;
  }
  int err = writeAll(fd, bytes, start, true);
  if (err == 0 && st.st_size > end && ::ftruncate(fd, end) != 0) err = errno;
  if (err == 0 && ::fdatasync(fd) != 0) err = errno;
  // A failed write leaves the file no longer than it was.
  if (err != 0 && st.st_size < end) (void)::ftruncate(fd, st.st_size);
  if (::close(fd) != 0 && err == 0) err = errno;
  return err == 0 ? kOk : writeError(err);
}

void Drives::removeStaleTemporaries() const {
  for (char letter : {'A', 'B', 'C', 'D'})
    if (hasDiskette(letter) && !writeProtected(letter))
      platform::removeStaleTemporaries(driveFolder(letter));
}

DosError Drives::locate(char letter, std::string_view name, fs::path& out) const {
  bool exists = false;
  if (DosError e = resolve(letter, name, false, out, exists)) return e;
  if (!exists) return kFileNotFound;
  // A program is run only from a file of the drive itself, never a link.
  struct stat st{};
  if (::lstat(out.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return kFileNotFound;
  return kOk;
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
    // Links and whatever is not a file are not on the diskette for the suite.
    struct stat st{};
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    out.push_back({entry, std::uint64_t(st.st_size)});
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
  if (exists) {
    int err = isProtected ? EACCES : openRegular(path, O_RDWR, fd);
    if (err == EACCES || err == EPERM || err == EROFS) {
      err = openRegular(path, O_RDONLY, fd);
      isProtected = true;
    }
    // A link or a FIFO at the name is not a record file, nor written through.
    if (err == ENOENT && create) return kPermissionDenied;
    if (err != 0) return readError(err);
  } else {
    // O_EXCL: a name that appeared meanwhile (a link, say) is not opened.
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return writeError(errno);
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

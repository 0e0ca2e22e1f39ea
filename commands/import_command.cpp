/*
 * Runs one statement import from the command line, without a screen. runImport parses the
 * arguments, checks and locks the machine folder, and reads the configuration and then the state,
 * which gives the data drive's letter. Only then does it read the statement, load the transaction
 * book, plan the import and apply the plan. Each step needs the results of those before it, and
 * the first failure ends the run with one message on err and status 2.
 */
#include "commands/import_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/expected.h"
#include "platform/folder_lock.h"
#include "platform/machine.h"
#include "start/machine_folder.h"
#include "start/start_step.h"
#include "statements/import_plan.h"

namespace commands {

namespace {

// 64 shifted by 20 bits is 67,108,864 bytes; a file of exactly that size is still accepted.
constexpr std::size_t kLargestStatement = 64u << 20;

const char kUsage[] =
    "usage: budget import FOLDER STATEMENT [--account ID] [--csv MAPPING] [--date-format PATTERN]";

// The machine without a screen or keyboard: only its drives and its
// configuration are used here.
class NoConsole : public platform::Console {
 public:
  void show(const platform::VideoMemory&) override {}
  // Returns an empty key at once, so code that waits for a key can't hang the import.
  platform::Key waitKey(const platform::VideoMemory&) override { return {}; }
  std::optional<platform::Key> pollKey(const platform::VideoMemory&) override { return std::nullopt; }
  void flushTypeAhead() override {}
  void tone(int, double) override {}
  void pause(int) override {}
  int colours() const override { return 256; }
};

// The statement file: a regular file, read whole.
core::Expected<std::string> readStatement(const std::string& path) {
  std::string out;
  // Without O_NONBLOCK, opening a named pipe that has no writer would block here, before the file
  // type is checked.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return core::fail("cannot open the statement " + path + ": " + std::strerror(errno));
  struct stat st{};
  // Asks the open descriptor, not the path, so the file checked is the file read even if the path
  // is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return core::fail("the statement " + path + " is not a file");
  }
  if (std::size_t(st.st_size) > kLargestStatement) {
    ::close(fd);
    return core::fail("the statement " + path + " is larger than 64 MB; no bank statement is");
  }
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal can interrupt a read before it delivers anything; that is no failure, so it is
    // tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // close may change errno, so the read's own error is kept for the message.
      const int err = errno;
      ::close(fd);
      return core::fail("cannot read the statement " + path + ": " + std::strerror(err));
    }
    if (n == 0) break;
    out.append(buffer, std::size_t(n));
    if (out.size() > kLargestStatement) break;
  }
  ::close(fd);
  return out;
}

}  // namespace

// args starts at the first argument after the command's name. Returns 0 after an applied import or
// --help, otherwise 2.
int runImport(int argc, const char* const* args, std::FILE* out, std::FILE* err) {
  auto fail = [&](const std::string& message) {
    std::fprintf(err, "budget import: %s\n", message.c_str());
    return 2;
  };
  std::vector<std::string> plain;
  statements::ImportRequest request;
  bool haveAccount = false, haveMapping = false, haveDateFormat = false;
  for (int i = 0; i < argc; ++i) {
    std::string a = args[i];
    // Takes both "--account=AB" and "--account AB"; the second form moves i past the value, so the
    // loop doesn't see it again. False when the option is repeated or nothing follows it.
    // "--account=" succeeds with an empty value, which is why the callers also test for empty.
    auto value = [&](const std::string& option, std::string& into, bool& seen) {
      if (seen) return false;
      seen = true;
      if (a.size() > option.size() && a.compare(0, option.size() + 1, option + "=") == 0) {
        into = a.substr(option.size() + 1);
        return true;
      }
      if (i + 1 >= argc) return false;
      into = args[++i];
      return true;
    };
    if (a == "--account" || a.rfind("--account=", 0) == 0) {
      if (!value("--account", request.accountId, haveAccount) || request.accountId.empty())
        return fail(std::string("--account takes an account's ID once; ") + kUsage);
    } else if (a == "--csv" || a.rfind("--csv=", 0) == 0) {
      if (!value("--csv", request.csvMapping, haveMapping) || request.csvMapping.empty())
        return fail(std::string("--csv takes a mapping once; ") + kUsage);
    } else if (a == "--date-format" || a.rfind("--date-format=", 0) == 0) {
      if (!value("--date-format", request.dateFormat, haveDateFormat) || request.dateFormat.empty())
        return fail(std::string("--date-format takes a pattern once, as DD/MM/YYYY; ") + kUsage);
    } else if (a == "--help") {
      std::fprintf(out, "%s\n", kUsage);
      // Leaves before any folder is looked at or locked, but a wrong argument placed before --help
      // has already failed.
      return 0;
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      return fail("unknown option " + a + "; " + kUsage);
    } else {
      // A lone "-" and an empty argument land here too, and count towards the two.
      plain.push_back(a);
    }
  }
  // Order matters: the folder comes first, the statement second; options may stand anywhere
  // between.
  if (plain.size() != 2) return fail(kUsage);

  std::error_code ec;
  std::filesystem::path folder = std::filesystem::absolute(plain[0], ec);
  if (ec || !std::filesystem::is_directory(folder, ec))
    return fail("the machine folder " + plain[0] + " does not exist");
  if (!std::filesystem::is_directory(folder / "A", ec))
    return fail("the folder " + plain[0] + " is not a machine folder (it has no A/)");
  // Resolves links and dots first, so two spellings of one folder reach the lock as the same path.
  folder = std::filesystem::canonical(folder, ec);
  // The import writes to the disk: not while a suite runs on the folder.
  platform::FolderLock lock(folder);
  // The lock object lives until runImport returns, so it spans the reading of the disk as well as
  // the writing. Loading the book before taking it could plan against data another run is
  // changing.
  if (!lock.held()) return fail(lock.refusal());
  std::string error;
  platform::MachineConfig config;
  if (!start::readMachineIni(folder, config, error)) return fail(error);
  NoConsole console;
  platform::Machine machine(folder, config, console);
  core::SharedState state;
  if (!start::initialState(machine, state, error)) return fail(error);  // the line names cnfg.lx1
  char drive = state.dataLetter();

  core::Expected<std::string> statement = readStatement(plain[1]);
  if (!statement) return fail(statement.message());
  request.statementBytes = std::move(*statement);
  // The file's name alone, without its folders.
  request.statementName = std::filesystem::path(plain[1]).filename().string();

  const platform::Drives& drives = machine.drives();
  formats::TransactionBook book;
  // A BookError that tests true is a failure, the reverse of the Expected and Status results
  // around it.
  if (formats::BookError e = formats::TransactionBook::load(drives, drive, book))
    return fail(statements::describeLoadFailure(e, drive));
  statements::ImportPlan plan;
  // Planning comes apart from applying so that a refused statement returns before apply is called.
  if (!statements::plan(drives, drive, book, request, plan, error)) return fail(error);
  if (const core::Status applied = statements::apply(drives, book, plan); !applied) return fail(applied.message());
  // Reached only once apply has succeeded, so a summary on out means the import was made.
  std::fprintf(out, "%s\n", plan.summary().c_str());
  return 0;
}

}  // namespace commands

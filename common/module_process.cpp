/*
 * Takes the suite from one module to the next inside the same process. The state is encoded into
 * an in-memory file left open on kHandOverFd, and exec puts the next module in place of this one.
 * There runModuleProcess reads and decodes the block, opens the terminal with it, builds the
 * machine, launcher and session, and runs the module. A start that succeeds does not return, so
 * the start functions return only errors. runProgram passes no hand-over: it restores the terminal
 * before exec and resumes it if exec fails.
 */
#include "common/module_process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/popups.h"
#include "platform/folder_lock.h"

namespace common {

namespace {

constexpr std::size_t kMaxHandOver = 1 << 20;

// A folder can carry the execute bit too, so the file type is checked as well. Asking before exec
// lets a missing program be reported while the terminal is still in the suite's hands.
bool runnableFile(const std::filesystem::path& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// Reads the hand-over block from its descriptor; false when there is none.
bool readHandOver(std::string& out) {
  struct stat st{};
  if (::fstat(kHandOverFd, &st) != 0) return false;
  ::lseek(kHandOverFd, 0, SEEK_SET);
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(kHandOverFd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buffer, std::size_t(n));
    // Tested after the append, so `out` can pass the limit by up to one buffer before reading
    // stops.
    if (out.size() > kMaxHandOver) break;
  }
  ::close(kHandOverFd);
  // An open descriptor is enough for true, even if it was empty or a read failed; decodeHandOver
  // then judges the bytes.
  return true;
}

int refuse(const char* name, const std::string& why) {
  platform::resetTerminalForMessage();
  std::fprintf(stderr, "%s.mdl: %s; start the suite with `budget`\n", name, why.c_str());
  return 2;
}

}  // namespace

platform::DosError execModule(const std::string& path, const HandOver& h) {
  std::string bytes = encodeHandOver(h);
  int fd = ::memfd_create("budget-hand-over", MFD_CLOEXEC);
  if (fd < 0) return platform::kDeviceIoError;
  std::size_t done = 0;
  // A write may take only part of the bytes, so each round goes on from `done`; an interrupted one
  // is repeated.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      return platform::kDeviceIoError;
    }
    done += std::size_t(n);
  }
  ::lseek(fd, 0, SEEK_SET);
  // dup2 makes a copy without the close-on-exec flag, so the block survives exec on kHandOverFd
  // alone. If memfd_create already returned that number, dup2 onto itself would leave the flag
  // set, so it is cleared directly.
  if (fd != kHandOverFd) {
    if (::dup2(fd, kHandOverFd) < 0) {
      ::close(fd);
      return platform::kDeviceIoError;
    }
    ::close(fd);
  } else {
    ::fcntl(fd, F_SETFD, 0);
  }
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  ::execv(path.c_str(), argv);
  ::close(kHandOverFd);
  // Every exec failure is reported as a missing file, whatever errno says.
  return platform::kFileNotFound;
}

platform::DosError startModuleFile(const std::string& path, const core::SharedState& state,
                                   platform::Machine& machine, platform::TerminalConsole& console) {
  // Has to come before exec, after which nothing of this process can draw the screen.
  machine.show();
  auto h = std::make_unique<HandOver>();
  h->state = state;
  h->machineFolder = machine.drives().machineFolder().string();
  h->config = machine.config();
  h->video = machine.video();
  h->terminal = console.handOver();
  return execModule(path, *h);
}

platform::DosError ProcessLauncher::startModule(Session& session, const std::string& name) {
  std::filesystem::path path;
  platform::DosError e =
      session.machine.drives().locate(session.state.programLetter(), name + ".mdl", path);
  if (e != platform::kOk) return e;
  if (!runnableFile(path)) return platform::kFileNotFound;
  // A hang-up that came after the last key wait ends the suite here.
  session.machine.endIfRequested();
  return startModuleFile(path.string(), session.state, session.machine, console_);
}

platform::DosError ProcessLauncher::runProgram(Session& session, const std::string& fileName) {
  std::filesystem::path path;
  platform::DosError e = session.machine.drives().locate(session.state.programLetter(), fileName, path);
  if (e != platform::kOk) return e;
  if (!runnableFile(path)) return platform::kFileNotFound;
  session.machine.endIfRequested();
  console_.restore(true);
  std::string p = path.string();
  char* argv[] = {p.data(), nullptr};
  // The program runs in the suite's place: the machine folder is free again.
  platform::FolderLock::keepInheritedOnExec(false);
  ::execv(p.c_str(), argv);
  // Reached only when execv failed: the folder lock is again kept across exec, as module starts
  // need, and the terminal is taken back.
  platform::FolderLock::keepInheritedOnExec(true);
  console_.resume();
  return platform::kFileNotFound;
}

// std::exit does not destroy local objects such as the console in runModuleProcess, so the
// terminal is restored explicitly first.
void ProcessLauncher::exitToSystem(Session&) {
  console_.restore(true);
  std::fflush(nullptr);
  std::exit(0);
}

int runModuleProcess(int argc, char** argv, const ModuleTraits& traits, ModuleMain run) {
  (void)argv;
  if (argc > 1) {
    std::fprintf(stderr, "%s.mdl takes no options; start the suite with `budget`\n", traits.name);
    return 2;
  }
  std::string bytes;
  if (!readHandOver(bytes)) return refuse(traits.name, "this module is started by the suite");
  auto h = std::make_unique<HandOver>();
  std::string error;
  if (!decodeHandOver(bytes, *h, error)) return refuse(traits.name, error);
  std::unique_ptr<platform::TerminalConsole> console =
      platform::TerminalConsole::open(h->config, h->terminal, error);
  if (!console) return refuse(traits.name, error);
  platform::Machine machine(h->machineFolder, h->config, *console);
  // The new module starts on the screen contents that the previous one left.
  machine.video() = h->video;
  ProcessLauncher launcher(*console);
  registerPopUps();
  Session session(machine, h->state, launcher, traits);
  run(session);
  launcher.exitToSystem(session);
}

}  // namespace common

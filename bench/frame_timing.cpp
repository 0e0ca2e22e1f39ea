// Whole-process timings in a real pseudo-terminal of 80 x 25: the start step
// to the main menu's first complete frame, a module change to the started
// module's first frame, one key to an updated frame, and the peak memory of
// the module processes. Prints one line per figure: name, value, unit.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Terminal {
  int fd = -1;
  pid_t pid = -1;
  std::string seen;

  // Reads until `text` has appeared since the last mark, or the time is up.
  bool waitFor(const std::string& text, std::size_t from, int timeoutMs = 5000) {
    auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (seen.find(text, from) == std::string::npos) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (left <= 0) return false;
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, int(left)) <= 0) continue;
      char buffer[65536];
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n <= 0) return false;
      seen.append(buffer, std::size_t(n));
    }
    return true;
  }
  void send(const std::string& keys) { (void)!::write(fd, keys.data(), keys.size()); }
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: frame_timing BUILD-FOLDER\n");
    return 2;
  }
  fs::path build = argv[1];
  fs::path folder = fs::temp_directory_path() / ("budget-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  winsize size{25, 80, 0, 0};
  Terminal t;
  auto started = Clock::now();
  t.pid = ::forkpty(&t.fd, nullptr, nullptr, &size);
  if (t.pid == 0) {
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LANG", "C.UTF-8", 1);
    std::string budget = (build / "bin" / "budget").string();
    ::execl(budget.c_str(), budget.c_str(), folder.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  if (!t.waitFor("INIT", 0) || !t.waitFor("Main Program", 0)) {
    std::fprintf(stderr, "the main menu did not appear\n");
    return 1;
  }
  auto firstFrame = Clock::now();
  std::printf("start step to the main menu's first frame\t%.2f\tms\n", ms(firstFrame - started));

  // One key: the right arrow moves the menu highlight.
  std::size_t mark = t.seen.size();
  auto keyAt = Clock::now();
  t.send("\x1b[C");
  t.waitFor("FUNCTIONS", mark, 2000);
  std::printf("one key to an updated frame\t%.2f\tms\n", ms(Clock::now() - keyAt));

  // A module change: INIT, Initialize Budget Disk starts diskinit.
  t.send("\x1b[D");
  t.waitFor("INIT", t.seen.size(), 500);
  t.send("\r");
  t.waitFor("Initialize Budget Disk", mark, 2000);
  t.send("\x1b[B");
  ::usleep(100000);
  mark = t.seen.size();
  auto changeAt = Clock::now();
  t.send("\r");
  if (t.waitFor("(Y/N)", mark, 3000))
    std::printf("module change to the started module's first frame\t%.2f\tms\n", ms(Clock::now() - changeAt));
  t.send("n");
  t.waitFor("Main Program", mark, 3000);
  // Return To System.
  t.send("\x1b[C\x1b[C\x1b[C");
  ::usleep(100000);
  t.send("\r\x1b[B\r");
  ::usleep(100000);
  t.send("y");
  rusage usage{};
  for (int i = 0; i < 50; ++i) {
    t.waitFor("\x01", t.seen.size(), 100);
    if (::wait4(t.pid, &status, WNOHANG, &usage) == t.pid) break;
  }
  if (WIFEXITED(status))
    std::printf("peak memory of a module process\t%.2f\tMB\n", double(usage.ru_maxrss) / 1024.0);
  else
    ::kill(t.pid, SIGKILL);
  fs::remove_all(folder);
  return 0;
}

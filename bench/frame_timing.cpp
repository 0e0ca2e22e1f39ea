// Whole-process figures in a real pseudo-terminal of 80 x 25, as a user
// meets them: the start step to the main menu's first complete frame (on a
// new machine folder, which copies the program disk, and on one in use), one
// key to an updated frame, a module change to the started module's first
// frame, a module program's own start, and budpost's peak memory and pass
// over a transaction disk of 32,767 records against an empty one. Prints one
// line per figure: name, value, unit (tab-separated).
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void figure(const char* name, double value, const char* unit) {
  std::printf("%s\t%.3f\t%s\n", name, value, unit);
  std::fflush(stdout);
}

// The 80 x 25 characters that the bytes sent to the terminal draw: cursor
// positioning, clearing and UTF-8 text; colours and other sequences are
// passed over.
struct Screen {
  std::vector<std::string> rows = std::vector<std::string>(25, std::string(80, ' '));
  int row = 0;
  int column = 0;
  std::string pending;  // an unfinished sequence or character

  void feed(std::string_view bytes) {
    pending.append(bytes);
    std::size_t i = 0;
    while (i < pending.size()) {
      unsigned char c = static_cast<unsigned char>(pending[i]);
      if (c == 0x1b) {
        if (i + 1 >= pending.size()) break;
        if (pending[i + 1] == '[') {
          std::size_t j = i + 2;
          while (j < pending.size() && !(pending[j] >= 0x40 && pending[j] <= 0x7e)) ++j;
          if (j >= pending.size()) break;
          csi(pending.substr(i + 2, j - i - 2), pending[j]);
          i = j + 1;
        } else {
          i += pending[i + 1] == '(' || pending[i + 1] == ')' ? 3 : 2;
        }
      } else if (c == '\r') {
        column = 0, ++i;
      } else if (c == '\n') {
        row = std::min(row + 1, 24), ++i;
      } else if (c < 0x20) {
        ++i;
      } else {
        std::size_t length = c < 0x80 ? 1 : c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2;
        if (i + length > pending.size()) break;
        put(c < 0x80 ? char(c) : '#');  // box and arrow glyphs are not looked for
        i += length;
      }
    }
    pending.erase(0, i);
  }
  void put(char c) {
    if (row < 25 && column < 80) rows[std::size_t(row)][std::size_t(column)] = c;
    ++column;
  }
  void csi(const std::string& params, char final) {
    int a = std::atoi(params.c_str());
    if (final == 'H' || final == 'f') {
      std::size_t semi = params.find(';');
      row = std::clamp((params.empty() ? 1 : a) - 1, 0, 24);
      column = std::clamp((semi == std::string::npos ? 1 : std::atoi(params.c_str() + semi + 1)) - 1, 0, 79);
    } else if (final == 'J' && a == 2) {
      for (std::string& r : rows) r.assign(80, ' ');
    }
  }
};

struct Terminal {
  int fd = -1;
  pid_t pid = -1;
  Screen screen;

  ~Terminal() { end(); }

  bool start(const fs::path& budget, const fs::path& folder) {
    winsize size{25, 80, 0, 0};
    pid = ::forkpty(&fd, nullptr, nullptr, &size);
    if (pid < 0) return false;
    if (pid == 0) {
      ::setenv("TERM", "xterm-256color", 1);
      ::setenv("LANG", "C.UTF-8", 1);
      ::execl(budget.c_str(), budget.c_str(), folder.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return true;
  }
  // Reads until the screen shows `text` in one of its rows, or the time is
  // up. The terminal is sent only the cells that change, so the text is
  // looked for in the screen that the bytes build, not in the bytes.
  bool waitFor(const std::string& text, int timeoutMs = 5000) {
    auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!shows(text)) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (left <= 0) return false;
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, int(left)) <= 0) continue;
      char buffer[65536];
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n <= 0) return false;
      screen.feed(std::string_view(buffer, std::size_t(n)));
    }
    return true;
  }
  // Reads what arrives next (a frame comes in one write).
  bool nextFrame(int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return false;
    char buffer[65536];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    screen.feed(std::string_view(buffer, std::size_t(n)));
    return true;
  }
  bool shows(const std::string& text) const {
    for (const std::string& row : screen.rows)
      if (row.find(text) != std::string::npos) return true;
    return false;
  }
  // Sends the keys and waits for `text` to appear on the screen.
  bool answer(const std::string& keys, const std::string& text, int timeoutMs = 5000) {
    send(keys);
    return waitFor(text, timeoutMs);
  }
  void send(const std::string& keys) { (void)!::write(fd, keys.data(), keys.size()); }
  // The largest resident size the running program has had, in MB.
  double peakMegabytes() const {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
  }
  // Return To System from the main menu; the exit status when it ends.
  int returnToSystem(rusage* usage = nullptr) {
    rusage ignored{};
    if (!usage) usage = &ignored;
    ::usleep(150000);
    if (!answer("\x1b[C\x1b[C\x1b[C\r", "Return To System", 2000)) return -1;
    ::usleep(150000);
    if (!answer("\x1b[B\r", "(Y/N)", 2000)) return -1;
    ::usleep(150000);
    send("y");
    int status = 0;
    for (int i = 0; i < 100; ++i) {
      nextFrame(100);
      if (::wait4(pid, &status, WNOHANG, usage) == pid) {
        pid = -1;
        return status;
      }
    }
    return -1;
  }
  void end() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      pid = -1;
    }
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

bool writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(out);
}

std::string field(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A budget data disk and a transaction data disk of `records` records in one
// drive folder: two accounts and cash, twelve months of 2026, six groups a
// record, all of them transferable.
bool writeDisks(const fs::path& drive, const fs::path& programDisk, int records) {
  std::string zeros;
  for (int i = 0; i < 1680; ++i) zeros += "0\r\n";
  std::ifstream titles(programDisk / "bucat.dat", std::ios::binary);
  std::string bucat((std::istreambuf_iterator<char>(titles)), std::istreambuf_iterator<char>());
  std::string general = field("A1111-222", 22) + field("Checking", 124) +
                        field("A2333-444", 22) + field("Savings", 124) + std::string(13 * 146, ' ');
  std::string transact;
  transact.reserve(std::size_t(records) * 128);
  for (int n = 0; n < records; ++n) {
    char head[64];
    std::snprintf(head, sizeof head, " %s101  %02d%02d26", n % 5 == 0 ? "  " : (n % 2 ? "A1" : "A2"),
                  n % 12 + 1, n % 28 + 1);
    std::string r = field(head, 14) + field("Groceries", 30) + "    000      000";
    for (int g = 0; g < 6; ++g) {
      char group[16];
      std::snprintf(group, sizeof group, "%7d%02d%02d", (n * 31 + g * 7) % 9999 + 1, (n + g) % 14 + 1,
                    (n * 7 + g) % 10 + 1);
      r += group;
    }
    transact += field(r, 128);
  }
  std::string count = {char(records & 0xFF), char((records >> 8) & 0xFF), 1, 0, 0, 0};
  return writeFile(drive / "bucat.dat", bucat) && writeFile(drive / "buval.dat", zeros) &&
         writeFile(drive / "acval.dat", zeros) && writeFile(drive / "year.dat", "\"2025\"\r\n") &&
         writeFile(drive / "GENERAL.INF", general) && writeFile(drive / "TRANSACT.DAT", transact) &&
         writeFile(drive / "TRECORD.CNT", count);
}

struct BudpostRun {
  bool ok = false;
  double peakMegabytes = 0;
  double passMs = 0;  // "N" to the printout question until the pass's question
  double saveMs = 0;  // "N" to the further-disk question until budmenu's frame
};

// From the main menu: FUNCTIONS, Budgeting, Y; every account, the year 26,
// no printout, no further disk.
BudpostRun runBudpost(const fs::path& budget, const fs::path& folder) {
  BudpostRun r;
  Terminal t;
  if (!t.start(budget, folder) || !t.waitFor("PULL-DOWN MENU")) return r;
  ::usleep(100000);
  const char* steps[][2] = {{"\x1b[C\r", "Budgeting"},
                            {"\x1b[B\r", "UPDATE"},
                            {"y", "INCLUDED"},
                            {"\x1bOQ", "TRANSFERRED?"},
                            {"26\r", "PRINTOUT"}};
  for (const auto& step : steps)
    if (::usleep(100000), !t.answer(step[0], step[1])) {
      std::fprintf(stderr, "budpost: no \"%s\" on the screen\n", step[1]);
      return r;
    }
  ::usleep(50000);
  auto at = Clock::now();
  if (!t.answer("n", "ANOTHER")) return r;
  r.passMs = ms(Clock::now() - at);
  // Nothing after the pass needs more memory than the pass.
  r.peakMegabytes = t.peakMegabytes();
  ::usleep(50000);
  at = Clock::now();
  if (!t.answer("n", "GRAPHICS")) return r;
  r.saveMs = ms(Clock::now() - at);
  r.ok = true;
  return r;
}

// A module program started and ended at once (it refuses an option before
// anything else): the loader's work and the program's own start. The tenth
// fastest of 200: on a busy machine the slower runs wait for a processor.
double moduleStartMs(const fs::path& module) {
  std::vector<double> times;
  for (int i = 0; i < 200; ++i) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string path = module.string();
    char option[] = "--start-only";
    char* argv[] = {path.data(), option, nullptr};
    auto at = Clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ) == 0)
      ::waitpid(pid, &status, 0);
    times.push_back(ms(Clock::now() - at));
    posix_spawn_file_actions_destroy(&actions);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 10];
}

// `budget report FOLDER income-statement` for a year, the whole command
// with its output thrown away: the median of 30.
double incomeStatementMs(const fs::path& budget, const fs::path& folder) {
  std::vector<double> times;
  for (int i = 0; i < 30; ++i) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string path = budget.string(), where = folder.string();
    char report[] = "report", kind[] = "income-statement", from[] = "--from", one[] = "1", to[] = "--to",
         twelve[] = "12";
    char* argv[] = {path.data(), report, where.data(), kind, from, one, to, twelve, nullptr};
    auto at = Clock::now();
    pid_t pid = 0;
    int status = 0;
    const bool ran = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ) == 0 &&
                     ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!ran) return -1;
    times.push_back(ms(Clock::now() - at));
  }
  return median(times);
}

std::uintmax_t folderBytes(const fs::path& folder) {
  std::uintmax_t total = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file(ec)) total += e.file_size(ec);
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: frame_timing BUILD-FOLDER\n");
    return 2;
  }
  fs::path build = argv[1];
  fs::path budget = build / "bin" / "budget";
  fs::path programDisk = build / "disk";
  fs::path folder = fs::temp_directory_path() / ("budget-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  // An empty folder is laid out at the first start.
  fs::create_directories(folder);
  struct Removed {
    fs::path path;
    ~Removed() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  } removed{folder};

  figure("program disk that a new machine folder copies", double(folderBytes(programDisk)) / 1e6, "MB");
  figure("module program's own start, loader and exit (10th percentile of 200)", moduleStartMs(programDisk / "xchart.mdl"), "ms");

  Terminal t;
  auto started = Clock::now();
  if (!t.start(budget, folder) || !t.waitFor("PULL-DOWN MENU")) {
    std::fprintf(stderr, "the main menu did not appear\n");
    return 1;
  }
  figure("start step to the main menu's first frame, new folder", ms(Clock::now() - started), "ms");

  // One key: the right arrow moves the menu highlight.
  auto at = Clock::now();
  t.send("\x1b[C");
  t.nextFrame(2000);
  figure("one key to an updated frame", ms(Clock::now() - at), "ms");
  t.send("\x1b[D");
  t.nextFrame(500);

  // Module changes: INIT, Initialize Budget Disk starts diskinit; N there
  // starts mainmenu again.
  std::vector<double> changes;
  double modulePeak = 0;  // of each module's own image: VmHWM starts again at exec
  for (int i = 0; i < 15; ++i) {
    if (!t.answer("\r", "Initialize Budget Disk", 2000)) break;
    t.send("\x1b[B");
    ::usleep(50000);
    at = Clock::now();
    if (!t.answer("\r", "(Y/N)", 3000)) break;
    changes.push_back(ms(Clock::now() - at));
    modulePeak = std::max(modulePeak, t.peakMegabytes());
    ::usleep(50000);
    at = Clock::now();
    if (!t.answer("n", "Main Program", 3000)) break;
    changes.push_back(ms(Clock::now() - at));
    modulePeak = std::max(modulePeak, t.peakMegabytes());
    ::usleep(50000);
  }
  if (changes.size() == 30)
    figure("module change to the started module's first frame (median of 30)", median(changes), "ms");
  rusage usage{};
  int status = t.returnToSystem(&usage);
  figure("peak memory of a module program (mainmenu, diskinit)", modulePeak, "MB");
  if (status >= 0 && WIFEXITED(status))
    figure("peak memory of the suite's process, the start step's included",
           double(usage.ru_maxrss) / 1024.0, "MB");
  t.end();

  at = Clock::now();
  Terminal again;
  if (again.start(budget, folder) && again.waitFor("PULL-DOWN MENU")) {
    figure("start step to the main menu's first frame, folder in use", ms(Clock::now() - at), "ms");
    again.returnToSystem();
  }
  again.end();

  for (int records : {0, 32767}) {
    if (!writeDisks(folder / "B", programDisk, records)) {
      std::fprintf(stderr, "cannot write the disks\n");
      return 1;
    }
    BudpostRun r = runBudpost(budget, folder);
    if (!r.ok) {
      std::fprintf(stderr, "budpost did not run through with %d records\n", records);
      continue;
    }
    std::string of = records == 0 ? ", empty transaction disk" : ", 32767 records";
    figure(("budpost peak memory" + of).c_str(), r.peakMegabytes, "MB");
    if (records > 0) {
      figure(("budpost pass as seen, key to question" + of).c_str(), r.passMs, "ms");
      figure("budpost save and change to budmenu's first frame", r.saveMs, "ms");
    }
  }
  // The budget disk budpost filled, with the program disk's template.
  if (double m = incomeStatementMs(budget, folder); m >= 0)
    figure("budget report income-statement for a year, the whole command (median of 30)", m, "ms");
  else
    std::fprintf(stderr, "budget report income-statement did not run\n");
  return 0;
}

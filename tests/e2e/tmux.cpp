/*
 * Starts child programs and, through them, drives a private tmux server. The Tmux methods that act
 * on the server assemble a tmux command line and hand it to runProgram, which waits for the
 * command to end and returns its output and exit status. What a test sees is therefore a snapshot
 * taken by a fresh capture, and waitFor repeats such looks until the screen has caught up. A
 * session must be started before keys are sent or rows are read, because those commands address
 * the session named t.
 */
#include "tests/e2e/tmux.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

// Reads until end of file or an error. End of file comes when the last write end is closed, so the
// caller must first close its own copies.
std::string readAll(int fd) {
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, std::size_t(n));
  return out;
}

// Parses one row of `capture-pane -e`: text with SGR sequences. tmux sends
// only the changes from the cell before, across rows too, so the pen goes on
// from the row above.
std::vector<PaneCell> parseRow(const std::string& line, Pen& pen) {
  std::vector<PaneCell> row;
  for (std::size_t i = 0; i < line.size();) {
    unsigned char b = line[i];
    if (b == 0x1b && i + 1 < line.size() && line[i + 1] == '[') {
      // The search stops at the byte that ends the sequence. Sequences that end in something other
      // than m are skipped whole, and one cut off by the row's end finishes the row.
      std::size_t end = line.find_first_not_of("0123456789;:", i + 2);
      if (end == std::string::npos) break;
      if (line[end] == 'm') {
        std::vector<int> p;
        std::stringstream params(line.substr(i + 2, end - i - 2));
        // An empty parameter counts as 0, the reset, and so does an empty list: ESC [ m acts like
        // ESC [ 0 m.
        for (std::string v; std::getline(params, v, ';');) p.push_back(v.empty() ? 0 : std::atoi(v.c_str()));
        if (p.empty()) p.push_back(0);
        applySgr(p, pen);
      }
      i = end + 1;
      continue;
    }
    // The lead byte gives the length of the UTF-8 character. A box line begins with E2, so its 3
    // bytes become one cell.
    std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    PaneCell cell;
    // Assigns just the Pen part, so the cell takes the colours in force and its text is set
    // separately.
    static_cast<Pen&>(cell) = pen;
    cell.text = line.substr(i, length);
    row.push_back(cell);
    i += length;
  }
  return row;
}

}  // namespace

// The default result, status -1 with empty output, is also what a failed pipe or spawn gives back.
Finished runProgram(const std::vector<std::string>& argv, const std::string& input) {
  Finished result;
  int out[2], err[2];
  // Close-on-exec keeps the pipe ends themselves out of the child; the copies made by dup2 as
  // descriptors 1 and 2 stay open there.
  if (::pipe2(out, O_CLOEXEC) != 0) return result;
  if (::pipe2(err, O_CLOEXEC) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  // posix_spawnp returns an error number rather than -1, and 0 means there is a child to read from
  // and wait for.
  if (spawned == 0) {
    result.out = readAll(out[0]);
    result.err = readAll(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ::close(out[0]);
  ::close(err[0]);
  return result;
}

std::string tmuxPath() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    // An empty entry in PATH stands for the current directory.
    std::string candidate = (dir.empty() ? "." : dir) + "/tmux";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The condition is tested before the clock, so it gets at least one look even with a limit of
    // zero.
    if (done()) return true;
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

Tmux::Tmux() {
  static int count = 0;
  // Process id and counter together keep apart test processes that run side by side and several
  // servers within one process.
  socket_ = "budget-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
}

Tmux::~Tmux() { tmux({"kill-server"}); }

Finished Tmux::tmux(std::vector<std::string> args) {
  // -L picks the test's own server by its socket name, and /dev/null as configuration keeps the
  // user's settings out.
  args.insert(args.begin(), {tmuxPath(), "-L", socket_, "-f", "/dev/null"});
  return runProgram(args);
}

bool Tmux::start(const std::string& command, int columns, int rows) {
  // The command stands in single quotes, so it must not contain one itself.
  std::string line = "env TERM=tmux-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c '" + command + "'";
  return tmux({"new-session", "-d", "-s", "t", "-x", std::to_string(columns), "-y",
               std::to_string(rows), line})
             .status == 0;
}

void Tmux::keys(const std::vector<std::string>& names) {
  std::vector<std::string> args{"send-keys", "-t", "t"};
  args.insert(args.end(), names.begin(), names.end());
  tmux(args);
}

// With -l the text goes in literally: "Enter" is five letters here, but a key press in keys().
void Tmux::text(const std::string& literal) { tmux({"send-keys", "-t", "t", "-l", literal}); }

std::vector<std::string> Tmux::rows() {
  std::vector<std::string> out;
  std::stringstream lines(tmux({"capture-pane", "-p", "-t", "t"}).out);
  for (std::string line; std::getline(lines, line);) out.push_back(line);
  return out;
}

std::string Tmux::screen() {
  std::string out;
  for (const std::string& r : rows()) out += r + "\n";
  return out;
}

std::vector<std::vector<PaneCell>> Tmux::cells() {
  std::vector<std::vector<PaneCell>> out;
  // -e adds the SGR sequences and -N keeps trailing blanks, so coloured blanks at the end of a row
  // still have cells.
  std::stringstream lines(tmux({"capture-pane", "-p", "-e", "-N", "-t", "t"}).out);
  Pen pen;
  for (std::string line; std::getline(lines, line);) out.push_back(parseRow(line, pen));
  return out;
}

std::string Tmux::display(const std::string& format) {
  // display-message ends its output with a newline, which would spoil a comparison with "1".
  std::string out = tmux({"display-message", "-p", "-t", "t", format}).out;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

void Tmux::record(const std::filesystem::path& file) {
  tmux({"pipe-pane", "-t", "t", "cat > '" + file.string() + "'"});
}

void Tmux::resize(int columns, int rows) {
  tmux({"resize-window", "-t", "t", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

}  // namespace e2e

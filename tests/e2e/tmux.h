// Running the real programs: as plain child processes, and in a detached
// tmux window of a given size on a server of the test's own.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/sgr.h"

namespace e2e {

struct Finished {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs `argv` with standard input from `input` and waits for it.
Finished runProgram(const std::vector<std::string>& argv, const std::string& input = "/dev/null");

// The path of tmux, or empty when it is not installed.
std::string tmuxPath();

// Waits up to `limit` for `done`, looking every few milliseconds.
bool waitFor(const std::function<bool()>& done,
             std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

// One cell of the pane as tmux shows it.
struct PaneCell : Pen {
  std::string text = " ";  // UTF-8
};

class Tmux {
 public:
  Tmux();
  ~Tmux();  // ends the test's own server and what runs in it
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  // A window of columns x rows running `command` through sh, with
  // TERM=tmux-256color and a UTF-8 locale.
  bool start(const std::string& command, int columns = 80, int rows = 25);
  // tmux send-keys: key names ("Enter", "F6") or text with -l.
  void keys(const std::vector<std::string>& names);
  void text(const std::string& literal);
  // The pane's rows as text (without trailing blanks).
  std::vector<std::string> rows();
  std::string screen();  // rows joined by '\n'
  // The pane's cells, rows of columns.
  std::vector<std::vector<PaneCell>> cells();
  // A tmux format about the pane, e.g. "#{alternate_on}".
  std::string display(const std::string& format);
  // Copies everything the programs send to the pane into `file`.
  void record(const std::filesystem::path& file);
  void resize(int columns, int rows);

 private:
  Finished tmux(std::vector<std::string> args);
  std::string socket_;
};

}  // namespace e2e

// The headless test machine: the same video memory and machine layer as
// the real suite, over a scripted keyboard, a temporary machine folder,
// printers captured in files, a fixed date and no pauses. Modules run in
// process; a module start is recorded, and can be followed as the suite does.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/launcher.h"
#include "common/session.h"
#include "core/shared_state.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "tests/support/key_names.h"

namespace testing_support {

using platform::Key;

// The script ran out of keys: the test has seen what it wanted.
struct KeysExhausted {};

struct Tone {
  int hertz;
  double ticks;
};

class ScriptedConsole : public platform::Console {
 public:
  std::deque<Key> keys;        // what waitKey returns, in order
  std::deque<Key> waitingKeys;  // what pollKey finds already typed
  std::vector<Tone> tones;
  int pauses = 0;
  int shows = 0;
  int colourCount = 256;
  // When the keys run out, the terminal hangs up with this signal (0: the
  // script just ends).
  int hangUpSignal = 0;
  int endSignal = 0;

  void show(const platform::VideoMemory&) override { ++shows; }
  Key waitKey(const platform::VideoMemory&) override;
  std::optional<Key> pollKey(const platform::VideoMemory&) override;
  // Keys in a script are typed as the prompts appear, never ahead.
  void flushTypeAhead() override {}
  void tone(int hertz, double ticks) override { tones.push_back({hertz, ticks}); }
  void pause(int) override { ++pauses; }
  int colours() const override { return colourCount; }
  int endRequested() const override { return endSignal; }
  [[noreturn]] void endForSignal(int signal) override;
};

// A console that changes the disks while the user looks at a prompt: each
// key wait first runs the next step of `atKeyWait` (an empty one does
// nothing).
struct DiskChangingConsole : ScriptedConsole {
  std::deque<std::function<void()>> atKeyWait;
  platform::Key waitKey(const platform::VideoMemory& v) override {
    if (!atKeyWait.empty()) {
      std::function<void()> step = std::move(atKeyWait.front());
      atKeyWait.pop_front();
      if (step) step();
    }
    return ScriptedConsole::waitKey(v);
  }
};

// Keys typed in bursts, the way a quick typist types: a burst is typed when
// the program waits with nothing left to read, and emptying the buffer drops
// what is left of it.
class TypedInBursts : public platform::Console {
 public:
  explicit TypedInBursts(ScriptedConsole& base) : base_(base) {}
  std::deque<std::deque<platform::Key>> bursts;

  platform::Key waitKey(const platform::VideoMemory&) override {
    while (typed_.empty()) {
      if (bursts.empty()) throw KeysExhausted{};
      typed_ = bursts.front();
      bursts.pop_front();
    }
    platform::Key k = typed_.front();
    typed_.pop_front();
    return k;
  }
  std::optional<platform::Key> pollKey(const platform::VideoMemory& v) override {
    return base_.pollKey(v);
  }
  void flushTypeAhead() override { typed_.clear(); }
  // A burst of printable characters.
  TypedInBursts& burst(const std::string& text) {
    bursts.emplace_back();
    for (unsigned char c : text) bursts.back().push_back(platform::keys::printable(c));
    return *this;
  }
  TypedInBursts& burst(std::initializer_list<platform::Key> keys) {
    bursts.emplace_back(keys);
    return *this;
  }
  void show(const platform::VideoMemory& v) override { base_.show(v); }
  void tone(int hertz, double ticks) override { base_.tone(hertz, ticks); }
  void pause(int ms) override { base_.pause(ms); }
  int colours() const override { return base_.colours(); }

 private:
  ScriptedConsole& base_;
  std::deque<platform::Key> typed_;
};

// How a module run ended.
struct Outcome {
  enum class Kind { KeysRanOut, StartedModule, RanProgram, ExitedToSystem, Returned, EndedBySignal };
  Kind kind = Kind::KeysRanOut;
  std::string module;  // the module or program started
  core::SharedState state;  // the state handed over, after its round trip
};

class TestMachine;

class RecordingLauncher : public common::Launcher {
 public:
  explicit RecordingLauncher(TestMachine& t) : t_(t) {}
  platform::DosError startModule(common::Session& s, const std::string& name) override;
  platform::DosError runProgram(common::Session& s, const std::string& fileName) override;
  [[noreturn]] void exitToSystem(common::Session& s) override;

 private:
  TestMachine& t_;
};

class TestMachine {
 public:
  // A machine folder with A/ holding a file for every module of the suite
  // and the program disk's templates, an empty B/, the date 06-15-2026 and
  // the shared state as the start step fills it (colour, A, B, lpt1:).
  explicit TestMachine(platform::MachineConfig config = defaultConfig());
  ~TestMachine();
  TestMachine(const TestMachine&) = delete;
  TestMachine& operator=(const TestMachine&) = delete;

  static platform::MachineConfig defaultConfig();

  std::filesystem::path folder;
  platform::MachineConfig config;
  ScriptedConsole console;
  std::optional<platform::Machine> machine;  // made after the folder exists
  core::SharedState state;

  // ---- keys
  TestMachine& type(const std::string& text);  // printable characters
  TestMachine& press(Key k, int times = 1);
  TestMachine& enter() { return press(platform::keys::kEnter); }
  TestMachine& esc() { return press(platform::keys::kEsc); }
  TestMachine& up(int n = 1) { return press(platform::keys::kUp, n); }
  TestMachine& down(int n = 1) { return press(platform::keys::kDown, n); }
  TestMachine& left(int n = 1) { return press(platform::keys::kLeft, n); }
  TestMachine& right(int n = 1) { return press(platform::keys::kRight, n); }
  TestMachine& f(int n) { return press(platform::keys::functionKey(n)); }
  // After the keys typed so far the terminal hangs up (or SIGTERM comes).
  TestMachine& hangUp(int signal = 1) {
    console.hangUpSignal = signal;
    return *this;
  }

  // ---- running modules
  // Runs the module until it starts another, ends the suite, or the keys run
  // out. The state it hands over is kept in `state` for the next run.
  Outcome run(const std::string& module);
  // Runs `module`, then each module it starts, as the suite does, until the
  // keys run out or a run ends otherwise; `started` lists the modules.
  Outcome runChain(const std::string& module, std::vector<std::string>* started = nullptr,
                   int maxModules = 50);
  // A session for driving framework pieces directly.
  common::Session session(common::ModuleTraits traits = {"test", true, false});
  common::Launcher& launcher() { return launcher_; }

  // ---- the screen
  std::string row(int r) const;            // 80 characters, UTF-8
  std::string text(int r, int c, int n) const;  // n cells from (r, c), UTF-8
  std::string screen() const;              // 25 rows joined by '\n'
  std::uint8_t attr(int r, int c) const;
  std::uint8_t ch(int r, int c) const;
  platform::VideoMemory& video() { return machine->video(); }

  // ---- files
  std::filesystem::path drive(char letter) const;
  void writeFile(char drive, const std::string& name, const std::string& bytes);
  std::string readFile(char drive, const std::string& name) const;
  bool exists(char drive, const std::string& name) const;
  std::string printed(int port = 1) const;  // bytes sent to LPTn
  // Removes a module file from the program disk (a missing module).
  void removeModule(const std::string& name);

  std::vector<Tone>& tones() { return console.tones; }

 private:
  friend class RecordingLauncher;
  RecordingLauncher launcher_{*this};
};

// Thrown by the recording launcher to end a module run the way exec ends a
// process.
struct ModuleStarted {
  std::string name;
  core::SharedState state;
};
struct ProgramRan {
  std::string name;
};
struct SystemExited {};
struct EndedBySignal {
  int signal;
};

}  // namespace testing_support

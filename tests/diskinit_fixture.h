// Running diskinit on the test machine, with a hand that swaps diskettes
// (or spoils them) at chosen key waits, and the fixed contents every data
// disk shares.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/test_machine.h"

namespace diskinit_test {

using testing_support::Outcome;
using testing_support::TestMachine;

// The screen at one key wait.
struct KeyWait {
  std::string prompt;   // row 2
  std::string keyLine;  // row 25
};

// Forwards to the test machine's script; before key wait i (from 0) it runs
// the action given for i, and it notes rows 2 and 25 at every wait.
class DiskHand : public platform::Console {
 public:
  explicit DiskHand(TestMachine& t) : t_(t) { t.machine.emplace(t.folder, t.config, *this); }

  std::map<int, std::function<void()>> before;
  std::vector<KeyWait> waits;

  void show(const platform::VideoMemory& v) override { t_.console.show(v); }
  platform::Key waitKey(const platform::VideoMemory& v) override {
    int i = int(waits.size());
    waits.push_back({t_.row(2), t_.row(25)});
    if (auto it = before.find(i); it != before.end()) it->second();
    return t_.console.waitKey(v);
  }
  std::optional<platform::Key> pollKey(const platform::VideoMemory& v) override {
    return t_.console.pollKey(v);
  }
  void flushTypeAhead() override { t_.console.flushTypeAhead(); }
  void tone(int hertz, double ticks) override { t_.console.tone(hertz, ticks); }
  void pause(int ms) override { t_.console.pause(ms); }
  int colours() const override { return t_.console.colourCount; }

  // The prompt texts seen, from column 3, trailing blanks removed.
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const KeyWait& w : waits) out.push_back(trimmed(w.prompt.substr(2)));
    return out;
  }
  static std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }

 private:
  TestMachine& t_;
};

inline Outcome runItem(TestMachine& t, int item) {
  t.state.lastMenu = 1;
  t.state.lastItem = std::int16_t(item);
  return t.run("diskinit");
}

// Puts the folder `name` of the machine folder into drive B, keeping the
// diskette that was there as `keptAs`.
inline void swapDisk(TestMachine& t, const std::string& name, const std::string& keptAs) {
  std::filesystem::rename(t.drive('B'), t.folder / keptAs);
  std::filesystem::create_directories(t.folder / name);
  std::filesystem::rename(t.folder / name, t.drive('B'));
}

inline std::vector<std::string> driveFiles(const TestMachine& t, char drive) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(t.drive(drive))) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

inline std::string freshMemo() {
  return std::string(32, ' ') + " MEMO PAD:\r\n" + repeated(std::string(42, ' ') + "\r\n", 10);
}

inline const std::string kBlankDiskPrompt = "INSERT A BLANK, FORMATTED DISK IN DRIVE B AND PRESS THE ENTER KEY";

}  // namespace diskinit_test

// Keys as the modules read them (keys.h), and the hot keys of every key
// wait (F7 calculator, F8 memo pad, F9 print screen) handed to the pop-ups
// once the soft keys are assigned.
#pragma once

#include <functional>

#include "common/keys.h"
#include "platform/machine.h"

namespace common {

class Keyboard {
 public:
  explicit Keyboard(platform::Machine& machine) : machine_(machine) {}

  // Called by readKey with 7, 8 or 9; the wait goes on afterwards.
  std::function<void(int functionKey)> hotKey = [](int) {};
  // Called by readKeyPrinting for F9.
  std::function<void()> printScreen = [] {};

  void flush() { machine_.flushTypeAhead(); }
  void assignSoftKeys() { softKeys_ = true; }
  void releaseSoftKeys() { softKeys_ = false; }
  bool softKeysAssigned() const { return softKeys_; }

  // Waits for a key; F7, F8 and F9 go to hotKey and are never returned.
  Key readKey();
  // Waits for a key; F9 prints the screen and is returned too (the
  // calculator's keys).
  Key readKeyPrinting();
  // A key without waiting and without hot keys; none() when none is there.
  Key inkey() { return machine_.pollKey().value_or(Key()); }
  // A key read directly, with no hot keys (the error box, the memo pad).
  Key readKeyWord() { return machine_.waitKey(); }

 private:
  platform::Machine& machine_;
  bool softKeys_ = false;
};

}  // namespace common

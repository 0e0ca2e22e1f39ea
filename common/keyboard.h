// Keys as the modules read them: F1 to F10 as the characters of keys.h
// once the soft keys are assigned, and the hot keys of every key wait (F7
// calculator, F8 memo pad, F9 print screen) handed to the pop-ups.
#pragma once

#include <functional>
#include <string>

#include "platform/machine.h"

namespace common {

class Keyboard {
 public:
  explicit Keyboard(platform::Machine& machine) : machine_(machine) {}

  // Called by readKey with 7, 8 or 9; the wait goes on afterwards.
  std::function<void(int functionKey)> hotKey = [](int) {};
  // Called by readKeyFlushed for F9.
  std::function<void()> printScreen = [] {};

  void flush() { machine_.flushTypeAhead(); }
  void assignSoftKeys() { softKeys_ = true; }
  void releaseSoftKeys() { softKeys_ = false; }
  bool softKeysAssigned() const { return softKeys_; }

  // Waits for a key; F7, F8 and F9 go to hotKey and are never returned.
  std::string readKey();
  // Empties the type-ahead first; F9 prints the screen and is returned too.
  std::string readKeyFlushed();
  // A key without waiting and without hot keys; empty when none is there.
  std::string inkey();
  // A key word read directly, with no hot keys (the error box, the memo pad).
  platform::KeyWord readKeyWord() { return machine_.waitKey(); }
  std::string keyText(platform::KeyWord k) const;

 private:
  platform::Machine& machine_;
  bool softKeys_ = false;
};

}  // namespace common

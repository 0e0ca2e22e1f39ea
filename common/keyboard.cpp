/*
 * Wraps the machine's blocking key wait, passing hot keys to the callbacks only while soft keys
 * are assigned.
 */
#include "common/keyboard.h"

namespace common {

Key Keyboard::readKey() {
  for (;;) {
    const Key k = machine_.waitKey();
    const int fn = k.functionNumber();
    if (!softKeys_ || fn < 7 || fn > 9) return k;
    hotKey(fn);
  }
}

Key Keyboard::readKeyPrinting() {
  const Key k = machine_.waitKey();
  if (softKeys_ && key::isFunction(k, 9)) printScreen();
  return k;
}

}  // namespace common

#include "common/keyboard.h"

#include "common/keys.h"

namespace common {

namespace kw = platform::keyword;

std::string Keyboard::keyText(platform::KeyWord k) const {
  int fn = kw::functionNumber(k);
  if (fn != 0 && softKeys_) return key::functionKey(fn);
  std::uint8_t ch = kw::character(k);
  if (ch != 0) return std::string(1, char(ch));
  return std::string{'\0', char(kw::scanCode(k))};
}

std::string Keyboard::readKey() {
  for (;;) {
    std::string k = keyText(machine_.waitKey());
    int hot = 0;
    for (int fn : {7, 8, 9})
      if (key::isFunction(k, fn)) hot = fn;
    if (hot == 0) return k;
    hotKey(hot);
  }
}

std::string Keyboard::readKeyFlushed() {
  flush();
  std::string k = keyText(machine_.waitKey());
  if (key::isFunction(k, 9)) printScreen();
  return k;
}

std::string Keyboard::inkey() {
  std::optional<platform::KeyWord> k = machine_.pollKey();
  return k ? keyText(*k) : std::string();
}

}  // namespace common

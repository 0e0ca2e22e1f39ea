// Turns the bytes a terminal sends into the PC's key words. Fed one byte at
// a time with the time it arrived, so the Esc timeout needs no clock.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bios_keys.h"
#include "platform/terminfo.h"

namespace platform {

class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;
  // A lone ESC is the Esc key once this much passed without another byte.
  static constexpr std::chrono::milliseconds kEscTimeout{25};
  // A sequence begun (ESC [ ...) gets a little longer to arrive whole.
  static constexpr std::chrono::milliseconds kSequenceTimeout{100};

  // The terminal's own key strings come first; they win over the built-in
  // sequences of the common terminals where the two disagree.
  explicit KeyDecoder(const std::vector<KeySequence>& terminalKeys = {});

  void feed(unsigned char byte, Clock::time_point now);
  void feed(std::string_view bytes, Clock::time_point now);
  // The next key, once it is certain; bytes left waiting are resolved when
  // their timeout has passed at `now`.
  std::optional<KeyWord> next(Clock::time_point now);
  // When the bytes waiting now resolve by timeout, if any wait.
  std::optional<Clock::time_point> deadline() const;
  // Drops decoded keys and any sequence in progress.
  void clear();

 private:
  void startByte(unsigned char byte);
  void escapeByte(unsigned char byte);
  void utf8Byte(unsigned char byte);
  void printable(char32_t u);
  void timeOut();

  std::map<std::string, KeyWord, std::less<>> table_;
  std::string pending_;  // an escape sequence or UTF-8 character begun
  Clock::time_point last_{};
  std::deque<KeyWord> keys_;
};

}  // namespace platform

// Turns the bytes a terminal sends into keys. Fed one byte at a time with
// the time it arrived, so the Esc timeout needs no clock.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/key.h"
#include "platform/terminfo.h"
#include "platform/video_memory.h"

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
  std::optional<Key> next(Clock::time_point now);
  // When the key next() gave last began to arrive.
  Clock::time_point arrival() const { return arrival_; }
  // When the bytes waiting now resolve by timeout, if any wait.
  std::optional<Clock::time_point> deadline() const;
  // Drops decoded keys and any sequence in progress.
  void clear();

 private:
  struct Decoded {
    Key key;
    Clock::time_point at;
  };
  void startByte(unsigned char byte);
  void escapeByte(unsigned char byte);
  void utf8Byte(unsigned char byte);
  void push(Key k) { keys_.push_back({k, begun_}); }
  void printable(char32_t u);
  void timeOut();

  std::map<std::string, Key, std::less<>> table_;
  std::string escape_;  // an escape sequence begun
  cp437::Utf8Decoder utf8_;
  Clock::time_point begun_{};  // when the key being decoded began
  Clock::time_point last_{};   // when its last byte came
  Clock::time_point arrival_{};
  std::deque<Decoded> keys_;
};

// Esc, then a digit by hand: F1 to F9, and F10 for 0, for terminals where
// neither the F-keys nor Alt reach the program. Esc is given at once, as
// always; the digit that follows within kWindow, with no key between,
// becomes the F-key only where that Esc left the screen exactly as it was,
// so the user sees the F-key act where the Esc did nothing.
class EscapePrefix {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kWindow{500};

  // `k`, which began to arrive at `at`, is to be given while `screen` is
  // shown: the key to give.
  Key give(Key k, Clock::time_point at, const VideoMemory& screen);
  void clear() { armed_ = false; }

 private:
  bool armed_ = false;
  Clock::time_point escAt_{};
  VideoMemory escScreen_;
};

}  // namespace platform

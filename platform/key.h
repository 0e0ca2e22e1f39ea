// A key as the keyboard gives it: a code page 437 character, or a named key
// (Enter, Esc, the cursor and editing keys, F1 to F10). The two never meet:
// the character 224 is alpha, not F1.
#pragma once

#include <cstdint>

namespace platform {

class Key {
 public:
  enum class Name : std::uint8_t {
    None,  // no key (nothing waiting)
    Character,
    Enter,
    Esc,
    Backspace,
    Tab,
    ShiftTab,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    Ins,
    Del,
    F1,
    F10 = F1 + 9,
  };

  constexpr Key() = default;
  constexpr explicit Key(Name name) : name_(name) {}
  static constexpr Key character(std::uint8_t ch) {
    Key k(Name::Character);
    k.ch_ = ch;
    return k;
  }
  static constexpr Key function(int n) { return Key(Name(int(Name::F1) + n - 1)); }

  constexpr Name name() const { return name_; }
  constexpr bool none() const { return name_ == Name::None; }
  constexpr bool isCharacter() const { return name_ == Name::Character; }
  // The character of a character key; 0 for every other key.
  constexpr std::uint8_t character() const { return ch_; }
  // 1 to 10 for F1 to F10, 0 for every other key.
  constexpr int functionNumber() const {
    return name_ >= Name::F1 && name_ <= Name::F10 ? int(name_) - int(Name::F1) + 1 : 0;
  }

  constexpr bool operator==(const Key&) const = default;

 private:
  Name name_ = Name::None;
  std::uint8_t ch_ = 0;
};

namespace keys {
constexpr Key kEsc{Key::Name::Esc};
constexpr Key kBackspace{Key::Name::Backspace};
constexpr Key kTab{Key::Name::Tab};
constexpr Key kShiftTab{Key::Name::ShiftTab};
constexpr Key kEnter{Key::Name::Enter};
constexpr Key kF1 = Key::function(1);
constexpr Key kF6 = Key::function(6);
constexpr Key kF7 = Key::function(7);
constexpr Key kF8 = Key::function(8);
constexpr Key kF9 = Key::function(9);
constexpr Key kF10 = Key::function(10);
constexpr Key kHome{Key::Name::Home};
constexpr Key kUp{Key::Name::Up};
constexpr Key kLeft{Key::Name::Left};
constexpr Key kRight{Key::Name::Right};
constexpr Key kEnd{Key::Name::End};
constexpr Key kDown{Key::Name::Down};
constexpr Key kIns{Key::Name::Ins};
constexpr Key kDel{Key::Name::Del};

constexpr Key functionKey(int n) { return Key::function(n); }
constexpr Key printable(std::uint8_t ch) { return Key::character(ch); }
}  // namespace keys

}  // namespace platform

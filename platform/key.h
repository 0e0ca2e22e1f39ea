// A key as the keyboard gives it: a code page 437 character, or a named key
// (Enter, Esc, the cursor and editing keys, F1 to F10). The two never meet:
// the character 224 is alpha, not F1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
    PageUp,
    PageDown,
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
  // F1 to F10 for n from 1 to 10; no key for any other n.
  static constexpr Key function(int n) {
    return n >= 1 && n <= 10 ? Key(Name(int(Name::F1) + n - 1)) : Key();
  }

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

  // The key as text, the form the PC's key reader gave without soft keys:
  // a character is itself (Enter "\r", Esc "\x1b", Backspace "\b", Tab
  // "\t"), every other named key is character 0 and the character of its
  // scan code (Up "\0H", F1 "\0;" to F10 "\0D"); no key is "". Code that
  // holds keys as text keeps working, and F1 never reads as alpha.
  std::string text() const;
  static Key fromText(std::string_view text);
  // The conversions of that text form, for code that holds keys as text.
  operator std::string() const { return text(); }
  Key(const std::string& text) : Key(fromText(text)) {}
  Key(const char* text) : Key(text ? fromText(text) : Key()) {}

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
constexpr Key kPageUp{Key::Name::PageUp};
constexpr Key kPageDown{Key::Name::PageDown};

constexpr Key functionKey(int n) { return Key::function(n); }
constexpr Key printable(std::uint8_t ch) { return Key::character(ch); }
}  // namespace keys

// The names of before keys were a type, for code written against them.
using KeyWord = Key;
namespace keyword = keys;

}  // namespace platform

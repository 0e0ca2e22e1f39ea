/*
 * Turns keys into text and back. Going out, the keys with a one-byte form are settled first, then
 * the function keys by arithmetic, then the rest from the scan code table; coming back, the length
 * of the text picks the same routes. Text of any other shape, or with an unknown code, becomes no
 * key.
 */
#include "platform/key.h"

namespace platform {

namespace {

// Named keys and the scan codes the PC gave them.
struct Scan {
  Key::Name name;
  char code;
};
constexpr Scan kScans[] = {
    {Key::Name::ShiftTab, 0x0F}, {Key::Name::Home, 0x47},     {Key::Name::Up, 0x48},
    {Key::Name::PageUp, 0x49},   {Key::Name::Left, 0x4B},     {Key::Name::Right, 0x4D},
    {Key::Name::End, 0x4F},      {Key::Name::Down, 0x50},     {Key::Name::PageDown, 0x51},
    {Key::Name::Ins, 0x52},      {Key::Name::Del, 0x53},
};

}  // namespace

std::string Key::text() const {
  switch (name_) {
    case Name::None:
      return {};
    case Name::Character:
      // Not every character survives the way back: character 13 gives "\r", which fromText reads
      // as Enter.
      return std::string(1, char(ch_));
    case Name::Enter:
      return "\r";
    case Name::Esc:
      return "\x1b";
    case Name::Backspace:
      return "\b";
    case Name::Tab:
      return "\t";
    default:
      break;
  }
  // F1 gives 0x3B and F10 gives 0x44, the range fromText tests.
  if (int n = functionNumber()) return std::string{'\0', char(0x3A + n)};
  for (const Scan& s : kScans)
    if (s.name == name_) return std::string{'\0', s.code};
  return {};
}

Key Key::fromText(std::string_view text) {
  if (text.size() == 1) {
    switch (text[0]) {
      case '\r':
        return Key(Name::Enter);
      case '\x1b':
        return Key(Name::Esc);
      case '\b':
        return Key(Name::Backspace);
      case '\t':
        return Key(Name::Tab);
      case '\0':
        return Key();
      default:
        return character(std::uint8_t(text[0]));
    }
  }
  if (text.size() != 2 || text[0] != '\0') return Key();
  const char code = text[1];
  if (code >= 0x3B && code <= 0x44) return function(code - 0x3A);
  for (const Scan& s : kScans)
    if (s.code == code) return Key(s.name);
  return Key();
}

}  // namespace platform

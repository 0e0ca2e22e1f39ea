#include "platform/key_decoder.h"

#include "platform/cp437.h"

namespace platform {

namespace {

namespace kw = keys;

constexpr unsigned char kEscByte = 0x1B;
constexpr std::size_t kLongestSequence = 32;

// Sequences the common terminals send that their terminfo entry may not
// list (or lists in the other cursor-key mode).
const KeySequence kBuiltIn[] = {
    // Cursor keys, normal mode: xterm and its kin, tmux, screen, Linux console.
    {"\x1b[A", kw::kUp}, {"\x1b[B", kw::kDown}, {"\x1b[C", kw::kRight}, {"\x1b[D", kw::kLeft},
    // Cursor keys, application mode (after smkx): xterm, tmux, screen.
    {"\x1bOA", kw::kUp}, {"\x1bOB", kw::kDown}, {"\x1bOC", kw::kRight}, {"\x1bOD", kw::kLeft},
    // Home and End: xterm (CSI H/F, SS3 H/F in application mode).
    {"\x1b[H", kw::kHome}, {"\x1b[F", kw::kEnd}, {"\x1bOH", kw::kHome}, {"\x1bOF", kw::kEnd},
    // VT220-style editing keys: Linux console, tmux, screen, rxvt, xterm.
    {"\x1b[1~", kw::kHome}, {"\x1b[2~", kw::kIns}, {"\x1b[3~", kw::kDel}, {"\x1b[4~", kw::kEnd},
    // Home and End: rxvt, urxvt.
    {"\x1b[7~", kw::kHome}, {"\x1b[8~", kw::kEnd},
    // Shift+Tab: xterm, tmux, screen, Linux console.
    {"\x1b[Z", kw::kShiftTab},
    // F1-F4: xterm, tmux, screen (SS3); some xterm modes (CSI).
    {"\x1bOP", kw::functionKey(1)}, {"\x1bOQ", kw::functionKey(2)},
    {"\x1bOR", kw::functionKey(3)}, {"\x1bOS", kw::functionKey(4)},
    {"\x1b[P", kw::functionKey(1)}, {"\x1b[Q", kw::functionKey(2)},
    {"\x1b[R", kw::functionKey(3)}, {"\x1b[S", kw::functionKey(4)},
    // F1-F5: rxvt, PuTTY, VT220 keyboards.
    {"\x1b[11~", kw::functionKey(1)}, {"\x1b[12~", kw::functionKey(2)},
    {"\x1b[13~", kw::functionKey(3)}, {"\x1b[14~", kw::functionKey(4)},
    // F1-F5: the Linux console.
    {"\x1b[[A", kw::functionKey(1)}, {"\x1b[[B", kw::functionKey(2)},
    {"\x1b[[C", kw::functionKey(3)}, {"\x1b[[D", kw::functionKey(4)},
    {"\x1b[[E", kw::functionKey(5)},
    // F5-F10: xterm, tmux, screen, rxvt, Linux console.
    {"\x1b[15~", kw::functionKey(5)}, {"\x1b[17~", kw::functionKey(6)},
    {"\x1b[18~", kw::functionKey(7)}, {"\x1b[19~", kw::functionKey(8)},
    {"\x1b[20~", kw::functionKey(9)}, {"\x1b[21~", kw::functionKey(10)},
    // Keypad in application mode (after smkx): xterm, tmux, screen.
    {"\x1bOM", kw::kEnter},
    {"\x1bOp", kw::printable('0')}, {"\x1bOq", kw::printable('1')},
    {"\x1bOr", kw::printable('2')}, {"\x1bOs", kw::printable('3')},
    {"\x1bOt", kw::printable('4')}, {"\x1bOu", kw::printable('5')},
    {"\x1bOv", kw::printable('6')}, {"\x1bOw", kw::printable('7')},
    {"\x1bOx", kw::printable('8')}, {"\x1bOy", kw::printable('9')},
    {"\x1bOn", kw::printable('.')}, {"\x1bOk", kw::printable('+')},
    {"\x1bOm", kw::printable('-')}, {"\x1bOj", kw::printable('*')},
    {"\x1bOo", kw::printable('/')}, {"\x1bOX", kw::printable('=')},
    // Alt+1 to Alt+9 and Alt+0 as F1 to F10 (meta sends Esc): xterm with
    // metaSendsEscape, tmux, screen, the Linux console, most others.
    {"\x1b" "1", kw::functionKey(1)}, {"\x1b" "2", kw::functionKey(2)},
    {"\x1b" "3", kw::functionKey(3)}, {"\x1b" "4", kw::functionKey(4)},
    {"\x1b" "5", kw::functionKey(5)}, {"\x1b" "6", kw::functionKey(6)},
    {"\x1b" "7", kw::functionKey(7)}, {"\x1b" "8", kw::functionKey(8)},
    {"\x1b" "9", kw::functionKey(9)}, {"\x1b" "0", kw::functionKey(10)},
};

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

}  // namespace

KeyDecoder::KeyDecoder(const std::vector<KeySequence>& terminalKeys) {
  // Only escape sequences go in the table; single bytes are decoded below.
  auto add = [this](const KeySequence& k) {
    if (k.bytes.size() >= 2 && static_cast<unsigned char>(k.bytes[0]) == kEscByte)
      table_.emplace(k.bytes, k.key);
  };
  for (const KeySequence& k : terminalKeys) add(k);
  for (const KeySequence& k : kBuiltIn) add(k);
}

void KeyDecoder::feed(std::string_view bytes, Clock::time_point now) {
  for (unsigned char b : bytes) feed(b, now);
}

void KeyDecoder::feed(unsigned char byte, Clock::time_point now) {
  // Bytes that waited too long are settled before the new one counts.
  if (std::optional<Clock::time_point> d = deadline(); d && now >= *d) timeOut();
  last_ = now;
  if (!escape_.empty())
    escapeByte(byte);
  else if (utf8_.pending())
    utf8Byte(byte);
  else
    startByte(byte);
}

void KeyDecoder::startByte(unsigned char byte) {
  begun_ = last_;
  switch (byte) {
    case 0x0D:  // CR, what Enter sends
    case 0x0A:  // LF, what Enter sends where CR is translated
      push(kw::kEnter);
      return;
    case 0x08:  // BS
    case 0x7F:  // DEL, what most terminals send for Backspace
      push(kw::kBackspace);
      return;
    case 0x09:
      push(kw::kTab);
      return;
    case kEscByte:
      escape_.assign(1, char(byte));
      return;
    default:
      break;
  }
  if (byte < 0x20) return;  // other control characters mean nothing here
  utf8Byte(byte);
}

void KeyDecoder::escapeByte(unsigned char byte) {
  std::string seq = escape_ + char(byte);
  auto it = table_.lower_bound(seq);
  if (it != table_.end() && startsWith(it->first, seq)) {
    auto after = std::next(it);
    bool longer = it->first != seq || (after != table_.end() && startsWith(after->first, seq));
    if (it->first == seq && !longer) {
      push(it->second);
      escape_.clear();
    } else {
      escape_ = seq;
    }
    return;
  }
  if (escape_.size() == 1) {
    // Esc, then a key that starts no sequence: both are keys of their own.
    push(kw::kEsc);
    escape_.clear();
    startByte(byte);
    return;
  }
  bool csi = escape_[1] == '[';
  if (byte < 0x20 || byte > 0x7E) {
    // Not part of any sequence: what came before is dropped, this byte counts.
    escape_.clear();
    startByte(byte);
    return;
  }
  if (csi && byte < 0x40) {
    // Parameters of a sequence we may not know: kept (up to a length) until
    // its final byte, so none of it leaks out as typed text.
    if (seq.size() < kLongestSequence) escape_ = seq;
    return;
  }
  // An unknown sequence is over: dropped whole.
  escape_.clear();
}

void KeyDecoder::utf8Byte(unsigned char byte) {
  const bool begun = utf8_.pending();
  switch (utf8_.feed(byte)) {
    case cp437::Utf8Decoder::Step::More:
      return;
    case cp437::Utf8Decoder::Step::Character:
      printable(utf8_.character());
      return;
    case cp437::Utf8Decoder::Step::Malformed:
      // A character broken off is dropped; the byte that broke it counts.
      if (begun && !cp437::Utf8Decoder::continues(byte)) startByte(byte);
      return;
  }
}

void KeyDecoder::printable(char32_t u) {
  // Every character of the code page can be typed, 224 to 233 too.
  if (std::optional<std::uint8_t> ch = cp437::fromUnicode(u)) push(Key::character(*ch));
}

void KeyDecoder::timeOut() {
  if (escape_.empty()) {
    utf8_.reset();  // half a character
    return;
  }
  std::string seq = std::move(escape_);
  escape_.clear();
  auto it = table_.find(seq);
  if (it != table_.end()) {
    push(it->second);
    return;
  }
  if (seq.size() <= 2) {
    // A lone Esc, or Esc and a key that might have begun a sequence.
    push(kw::kEsc);
    if (seq.size() == 2) startByte(static_cast<unsigned char>(seq[1]));
  }
  // an unfinished sequence is dropped
}

std::optional<Key> KeyDecoder::next(Clock::time_point now) {
  if (keys_.empty())
    if (std::optional<Clock::time_point> d = deadline(); d && now >= *d) timeOut();
  if (keys_.empty()) return std::nullopt;
  Decoded k = keys_.front();
  keys_.pop_front();
  arrival_ = k.at;
  return k.key;
}

std::optional<KeyDecoder::Clock::time_point> KeyDecoder::deadline() const {
  if (!escape_.empty()) return last_ + (escape_.size() == 1 ? kEscTimeout : kSequenceTimeout);
  if (utf8_.pending()) return last_ + kSequenceTimeout;
  return std::nullopt;
}

void KeyDecoder::clear() {
  escape_.clear();
  utf8_.reset();
  keys_.clear();
}

Key EscapePrefix::give(Key k, Clock::time_point at, const VideoMemory& screen) {
  const bool armed = armed_;
  armed_ = false;
  // The cursor counts where it can be seen.
  const platform::Cursor& a = screen.cursor;
  const platform::Cursor& b = escScreen_.cursor;
  const bool sameCursor =
      a.visible == b.visible && (!a.visible || (a.row == b.row && a.column == b.column));
  if (armed && k.isCharacter() && k.character() >= '0' && k.character() <= '9' &&
      at - escAt_ <= kWindow && sameCursor && screen.bytes == escScreen_.bytes)
    return Key::function(k.character() == '0' ? 10 : k.character() - '0');
  if (k == kw::kEsc) {
    armed_ = true;
    escAt_ = at;
    escScreen_ = screen;
  }
  return k;
}

}  // namespace platform

#include "platform/key_decoder.h"

#include "platform/cp437.h"

namespace platform {

namespace {

namespace kw = keyword;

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

// How many continuation bytes a UTF-8 lead byte announces; -1 for a byte
// that cannot lead.
int continuationBytes(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return 1;
  if (b >= 0xE0 && b <= 0xEF) return 2;
  if (b >= 0xF0 && b <= 0xF4) return 3;
  return -1;
}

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
  if (!pending_.empty() && deadline() && now >= *deadline()) timeOut();
  last_ = now;
  if (pending_.empty())
    startByte(byte);
  else if (static_cast<unsigned char>(pending_[0]) == kEscByte)
    escapeByte(byte);
  else
    utf8Byte(byte);
}

void KeyDecoder::startByte(unsigned char byte) {
  switch (byte) {
    case 0x0D:  // CR, what Enter sends
    case 0x0A:  // LF, what Enter sends where CR is translated
      keys_.push_back(kw::kEnter);
      return;
    case 0x08:  // BS
    case 0x7F:  // DEL, what most terminals send for Backspace
      keys_.push_back(kw::kBackspace);
      return;
    case 0x09:
      keys_.push_back(kw::kTab);
      return;
    case kEscByte:
      pending_.assign(1, char(byte));
      return;
    default:
      break;
  }
  if (byte < 0x20) return;  // other control characters mean nothing here
  if (byte < 0x80) {
    printable(byte);
    return;
  }
  if (continuationBytes(byte) > 0) pending_.assign(1, char(byte));
  // a stray continuation byte or an invalid lead is dropped
}

void KeyDecoder::escapeByte(unsigned char byte) {
  std::string seq = pending_ + char(byte);
  auto it = table_.lower_bound(seq);
  if (it != table_.end() && startsWith(it->first, seq)) {
    auto after = std::next(it);
    bool longer = it->first != seq || (after != table_.end() && startsWith(after->first, seq));
    if (it->first == seq && !longer) {
      keys_.push_back(it->second);
      pending_.clear();
    } else {
      pending_ = seq;
    }
    return;
  }
  if (pending_.size() == 1) {
    // Esc, then a key that starts no sequence: both are keys of their own.
    keys_.push_back(kw::kEsc);
    pending_.clear();
    startByte(byte);
    return;
  }
  bool csi = pending_[1] == '[';
  if (byte < 0x20 || byte > 0x7E) {
    // Not part of any sequence: what came before is dropped, this byte counts.
    pending_.clear();
    startByte(byte);
    return;
  }
  if (csi && byte < 0x40) {
    // Parameters of a sequence we may not know: kept (up to a length) until
    // its final byte, so none of it leaks out as typed text.
    if (seq.size() < kLongestSequence) pending_ = seq;
    return;
  }
  // An unknown sequence is over: dropped whole.
  pending_.clear();
}

void KeyDecoder::utf8Byte(unsigned char byte) {
  if ((byte & 0xC0) != 0x80) {
    pending_.clear();
    startByte(byte);
    return;
  }
  pending_ += char(byte);
  auto lead = static_cast<unsigned char>(pending_[0]);
  if (int(pending_.size()) < continuationBytes(lead) + 1) return;
  char32_t u = lead & (lead >= 0xF0 ? 0x07 : lead >= 0xE0 ? 0x0F : 0x1F);
  for (std::size_t i = 1; i < pending_.size(); ++i)
    u = (u << 6) | (static_cast<unsigned char>(pending_[i]) & 0x3F);
  std::size_t n = pending_.size();
  pending_.clear();
  // Overlong forms and surrogates are not characters.
  if ((n == 3 && u < 0x800) || (n == 4 && (u < 0x10000 || u > 0x10FFFF)) ||
      (u >= 0xD800 && u <= 0xDFFF))
    return;
  printable(u);
}

void KeyDecoder::printable(char32_t u) {
  std::optional<std::uint8_t> ch = cp437::fromUnicode(u);
  if (!ch) return;
  // Codes 224 to 233 stand for F1 to F10 in the suite.
  if (*ch >= 224 && *ch <= 233) return;
  keys_.push_back(kw::printable(*ch));
}

void KeyDecoder::timeOut() {
  std::string seq = std::move(pending_);
  pending_.clear();
  if (static_cast<unsigned char>(seq[0]) != kEscByte) return;  // half a character
  auto it = table_.find(seq);
  if (it != table_.end()) {
    keys_.push_back(it->second);
    return;
  }
  if (seq.size() <= 2) {
    // A lone Esc, or Esc and a key that might have begun a sequence.
    keys_.push_back(kw::kEsc);
    if (seq.size() == 2) startByte(static_cast<unsigned char>(seq[1]));
  }
  // an unfinished sequence is dropped
}

std::optional<KeyWord> KeyDecoder::next(Clock::time_point now) {
  if (keys_.empty() && !pending_.empty() && now >= *deadline()) timeOut();
  if (keys_.empty()) return std::nullopt;
  KeyWord k = keys_.front();
  keys_.pop_front();
  return k;
}

std::optional<KeyDecoder::Clock::time_point> KeyDecoder::deadline() const {
  if (pending_.empty()) return std::nullopt;
  bool loneEsc = pending_.size() == 1 && static_cast<unsigned char>(pending_[0]) == kEscByte;
  return last_ + (loneEsc ? kEscTimeout : kSequenceTimeout);
}

void KeyDecoder::clear() {
  pending_.clear();
  keys_.clear();
}

}  // namespace platform

/*
 * Converts between code page 437 bytes, Unicode and UTF-8. Both directions rest on the same upper
 * table, which fromUnicode turns round on first use. Utf8Decoder takes one byte at a time and
 * keeps the unfinished character between calls; nextUtf8, isUtf8 and fromUtf8 are built on it and
 * differ in how they treat malformed input.
 */
#include "platform/cp437.h"

#include <array>
#include <unordered_map>

namespace platform::cp437 {

namespace {

// Codes 0 to 31 show as the PC's glyphs; 127 is the house.
constexpr char16_t kLow[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by code minus 128, so the order of the entries is the mapping.
constexpr char16_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

}  // namespace

char32_t toUnicode(std::uint8_t ch) {
  if (ch < 32) return kLow[ch];
  if (ch == 127) return 0x2302;
  if (ch < 128) return ch;
  return kHigh[ch - 128];
}

// The glyphs of codes 1 to 31 have no way back: toUnicode produces them, but here they give
// nothing, as do control characters such as a newline.
std::optional<std::uint8_t> fromUnicode(char32_t u) {
  if (u >= 32 && u < 127) return std::uint8_t(u);
  if (u == 0x2302) return 127;
  static const auto reverse = [] {
    std::unordered_map<char32_t, std::uint8_t> m;
    for (int i = 128; i < 256; ++i) m.emplace(kHigh[i - 128], std::uint8_t(i));
    return m;
  }();
  auto it = reverse.find(u);
  if (it == reverse.end()) return std::nullopt;
  return it->second;
}

// The lead byte tells the length and each later byte carries six bits: U+2500 becomes E2 94 80.
// Surrogates and values above U+10FFFF are not tested for, so the caller must not pass them.
void appendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += char(u);
  } else if (u < 0x800) {
    out += char(0xC0 | (u >> 6));
    out += char(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += char(0xE0 | (u >> 12));
    out += char(0x80 | ((u >> 6) & 0x3F));
    out += char(0x80 | (u & 0x3F));
  } else {
    out += char(0xF0 | (u >> 18));
    out += char(0x80 | ((u >> 12) & 0x3F));
    out += char(0x80 | ((u >> 6) & 0x3F));
    out += char(0x80 | (u & 0x3F));
  }
}

Utf8Decoder::Step Utf8Decoder::feed(unsigned char byte) {
  if (have_ == 0) {
    if (byte < 0x80) {
      u_ = byte;
      return Step::Character;
    }
    // C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF, so none of
    // them counts as a lead.
    need_ = byte >= 0xC2 && byte <= 0xDF ? 2 : byte >= 0xE0 && byte <= 0xEF ? 3
          : byte >= 0xF0 && byte <= 0xF4 ? 4 : 0;
    if (need_ == 0) return Step::Malformed;  // a stray continuation or no lead at all
    u_ = byte & (need_ == 2 ? 0x1F : need_ == 3 ? 0x0F : 0x07);
    have_ = 1;
    return Step::More;
  }
  // The byte that breaks a sequence is not taken into a new one; a caller who wants it read must
  // feed it again.
  if (!continues(byte)) {
    reset();
    return Step::Malformed;
  }
  u_ = (u_ << 6) | (byte & 0x3F);
  if (++have_ < need_) return Step::More;
  // Copied before reset() ends the sequence. `u_` is still read afterwards, so reset() must leave
  // it alone.
  const int n = need_;
  reset();
  // Refuses what only the finished value reveals: overlong forms such as E0 80 80, surrogates, and
  // F4 90 80 80, which would be 0x110000.
  if ((n == 3 && u_ < 0x800) || (n == 4 && (u_ < 0x10000 || u_ > 0x10FFFF)) ||
      (u_ >= 0xD800 && u_ <= 0xDFFF))
    return Step::Malformed;
  return Step::Character;
}

// `at` moves only when a character is complete; on malformed or cut-short text it stays at the
// start of the trouble.
std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& at) {
  Utf8Decoder d;
  for (std::size_t i = at; i < text.size(); ++i) {
    switch (d.feed(static_cast<unsigned char>(text[i]))) {
      case Utf8Decoder::Step::More:
        continue;
      case Utf8Decoder::Step::Character:
        at = i + 1;
        return d.character();
      case Utf8Decoder::Step::Malformed:
        return std::nullopt;
    }
  }
  return std::nullopt;  // cut short
}

bool isUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();)
    if (!nextUtf8(text, at)) return false;
  return true;
}

std::string fromUtf8(std::string_view utf8, char missing) {
  std::string out;
  Utf8Decoder d;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // Asked before feed(), which clears the pending state when it reports a malformed sequence.
    const bool begun = d.pending();
    switch (d.feed(b)) {
      case Utf8Decoder::Step::More:
        break;
      case Utf8Decoder::Step::Character: {
        std::optional<std::uint8_t> ch = fromUnicode(d.character());
        out += ch ? char(*ch) : missing;
        break;
      }
      case Utf8Decoder::Step::Malformed:
        out += missing;
        // With E2 41, the 41 breaks the sequence, `missing` stands for the E2, and the 41 is read
        // again as "A". The second reading starts with nothing pending, so a byte is never
        // repeated twice.
        if (begun && !Utf8Decoder::continues(b)) --i;  // the byte begins afresh
        break;
    }
  }
  // A sequence cut off by the end of the text counts as one missing character.
  if (d.pending()) out += missing;
  return out;
}

// Bytes below 32 come out as their glyphs, so a newline byte does not become a line break.
std::string toUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) appendUtf8(out, toUnicode(b));
  return out;
}

}  // namespace platform::cp437

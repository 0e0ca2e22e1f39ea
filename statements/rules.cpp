/*
 * Reads index rules from text and picks the code for a description. parseRules stores each rule's
 * text in code page 437 with case folded, and codeFor folds the description in the same way, so
 * that matching is a plain search for bytes. The rules stay in the file's order, which decides
 * between several that match.
 */
#include "statements/rules.h"

#include <algorithm>
#include <array>

#include "core/text.h"
#include "platform/cp437.h"
#include "statements/text.h"

namespace statements {

namespace {

// Code page 437's capital letters with their small letters.
constexpr std::array<std::pair<unsigned char, unsigned char>, 8> kAccented = {{
    {0x80, 0x87},  // Ç ç
    {0x8E, 0x84},  // Ä ä
    {0x8F, 0x86},  // Å å
    {0x90, 0x82},  // É é
    {0x92, 0x91},  // Æ æ
    {0x99, 0x94},  // Ö ö
    {0x9A, 0x81},  // Ü ü
    {0xA5, 0xA4},  // Ñ ñ
}};

const std::array<unsigned char, 256>& foldTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[std::size_t(i)] = (i >= 'A' && i <= 'Z') ? (unsigned char)(i + 32) : (unsigned char)(i);
    for (auto [upper, lowerCase] : kAccented) t[upper] = lowerCase;
    return t;
  }();
  return table;
}

// Plain ASCII is valid UTF-8 as well and needs no conversion, so a byte of 0x80 or above is asked
// for too. A lone 0x82, the é of code page 437, is not valid UTF-8 and is left alone.
bool utf8WithAccents(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) &&
         platform::cp437::isUtf8(s);
}

}  // namespace

std::string foldCase(std::string_view cp437) {
  const auto& t = foldTable();
  std::string out(cp437);
  for (char& c : out) c = char(t[static_cast<unsigned char>(c)]);
  return out;
}

core::Expected<std::vector<Rule>> parseRules(std::string_view bytes) {
  std::vector<Rule> out;
  int number = 0;
  bytes = withoutBom(bytes);
  for (std::string_view line : core::splitLines(bytes)) {
    ++number;
    std::string t = core::trimmed(line, core::kWhiteSpace);
    if (t.empty() || t[0] == '#' || t == "\x1A") continue;
    auto fail = [&](const std::string& why) {
      return core::fail(std::string(kRulesFile) + " line " + std::to_string(number) + ": " + why, 0,
                        std::string(kRulesFile) + " line " + std::to_string(number));
    };
    bool digits = t.size() >= 4;
    for (std::size_t i = 0; digits && i < 4; ++i) digits = t[i] >= '0' && t[i] <= '9';
    // "0421 RENT" passes; "04215 RENT" fails on its fifth character; "0421" alone gets through to
    // the message about the missing text.
    if (!digits || (t.size() > 4 && t[4] != ' ' && t[4] != '\t'))
      return fail("a rule is a 4-digit index code, blanks, then a text");
    std::string text = core::trimmed(std::string_view(t).substr(4), core::kWhiteSpace);
    if (text.empty()) return fail("the rule for " + t.substr(0, 4) + " has no text");
    // A rule typed in a UTF-8 editor is brought into code page 437; the
    // rules the register adds are code page 437 already.
    if (utf8WithAccents(text)) text = toCodePage437(text);
    out.push_back({t.substr(0, 4), foldCase(text), number});
  }
  return out;
}

std::string codeFor(const std::vector<Rule>& rules, std::string_view description) {
  std::string d = foldCase(description);
  // The first match ends the search, so a narrow text must stand above a broader one: below
  // "SHOP", a rule for "SHOP FUEL" is never reached.
  for (const Rule& r : rules)
    if (d.find(r.text) != std::string::npos) return r.code;
  return kNoCode;
}

std::string formatRule(std::string_view code, std::string_view text) {
  return std::string(code) + "  " + core::trimmed(text, core::kWhiteSpace) + "\r\n";
}

}  // namespace statements

/*
 * Checks and converts the small pieces of a statement file: dates, amounts, descriptions and raw
 * bytes. A date or amount that does not fit its form gives an empty optional, and the caller words
 * the failure. Descriptions go through one path: the encoding is decided for the whole text, each
 * character is brought to code page 437 or a near spelling, blanks are merged, and the result is
 * cut and padded to 30 bytes. The functions keep no state between calls; only the clock's year,
 * used for two-digit years when the caller gives none, comes from outside.
 */
#include "statements/text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ctime>
#include <utility>

#include "core/calendar.h"

#include "platform/cp437.h"

namespace statements {

namespace {

// Characters that code page 437 lacks, as their plain letters or a near sign.
struct Fold {
  char32_t u;
  const char* text;
};
// The entries must stay in ascending order of code point, because folded searches them by halves;
// one out of place may not be found.
constexpr Fold kFolds[] = {
    {0x00A4, "$"}, {0x00A6, "|"}, {0x00A8, "\""}, {0x00A9, "(C)"}, {0x00AD, "-"}, {0x00AE, "(R)"},
    {0x00B3, "3"}, {0x00B4, "'"}, {0x00B8, ","}, {0x00B9, "1"}, {0x00BE, "3/4"}, {0x00C0, "A"},
    {0x00C1, "A"}, {0x00C2, "A"}, {0x00C3, "A"}, {0x00C8, "E"}, {0x00CA, "E"}, {0x00CB, "E"},
    {0x00CC, "I"}, {0x00CD, "I"}, {0x00CE, "I"}, {0x00CF, "I"}, {0x00D0, "D"}, {0x00D2, "O"},
    {0x00D3, "O"}, {0x00D4, "O"}, {0x00D5, "O"}, {0x00D7, "x"}, {0x00D8, "O"}, {0x00D9, "U"},
    {0x00DA, "U"}, {0x00DB, "U"}, {0x00DD, "Y"}, {0x00DE, "TH"}, {0x00E3, "a"}, {0x00F0, "d"},
    {0x00F5, "o"}, {0x00F8, "o"}, {0x00FD, "y"}, {0x00FE, "th"}, {0x0100, "A"}, {0x0101, "a"},
    {0x0102, "A"}, {0x0103, "a"}, {0x0104, "A"}, {0x0105, "a"}, {0x0106, "C"}, {0x0107, "c"},
    {0x0108, "C"}, {0x0109, "c"}, {0x010A, "C"}, {0x010B, "c"}, {0x010C, "C"}, {0x010D, "c"},
    {0x010E, "D"}, {0x010F, "d"}, {0x0110, "D"}, {0x0111, "d"}, {0x0112, "E"}, {0x0113, "e"},
    {0x0114, "E"}, {0x0115, "e"}, {0x0116, "E"}, {0x0117, "e"}, {0x0118, "E"}, {0x0119, "e"},
    {0x011A, "E"}, {0x011B, "e"}, {0x011C, "G"}, {0x011D, "g"}, {0x011E, "G"}, {0x011F, "g"},
    {0x0120, "G"}, {0x0121, "g"}, {0x0122, "G"}, {0x0123, "g"}, {0x0124, "H"}, {0x0125, "h"},
    {0x0126, "H"}, {0x0127, "h"}, {0x0128, "I"}, {0x0129, "i"}, {0x012A, "I"}, {0x012B, "i"},
    {0x012C, "I"}, {0x012D, "i"}, {0x012E, "I"}, {0x012F, "i"}, {0x0130, "I"}, {0x0131, "i"},
    {0x0132, "IJ"}, {0x0133, "ij"}, {0x0134, "J"}, {0x0135, "j"}, {0x0136, "K"}, {0x0137, "k"},
    {0x0139, "L"}, {0x013A, "l"}, {0x013B, "L"}, {0x013C, "l"}, {0x013D, "L"}, {0x013E, "l"},
    {0x0141, "L"}, {0x0142, "l"}, {0x0143, "N"}, {0x0144, "n"}, {0x0145, "N"}, {0x0146, "n"},
    {0x0147, "N"}, {0x0148, "n"}, {0x014C, "O"}, {0x014D, "o"}, {0x014E, "O"}, {0x014F, "o"},
    {0x0150, "O"}, {0x0151, "o"}, {0x0152, "OE"}, {0x0153, "oe"}, {0x0154, "R"}, {0x0155, "r"},
    {0x0156, "R"}, {0x0157, "r"}, {0x0158, "R"}, {0x0159, "r"}, {0x015A, "S"}, {0x015B, "s"},
    {0x015C, "S"}, {0x015D, "s"}, {0x015E, "S"}, {0x015F, "s"}, {0x0160, "S"}, {0x0161, "s"},
    {0x0162, "T"}, {0x0163, "t"}, {0x0164, "T"}, {0x0165, "t"}, {0x0166, "T"}, {0x0167, "t"},
    {0x0168, "U"}, {0x0169, "u"}, {0x016A, "U"}, {0x016B, "u"}, {0x016C, "U"}, {0x016D, "u"},
    {0x016E, "U"}, {0x016F, "u"}, {0x0170, "U"}, {0x0171, "u"}, {0x0172, "U"}, {0x0173, "u"},
    {0x0174, "W"}, {0x0175, "w"}, {0x0176, "Y"}, {0x0177, "y"}, {0x0178, "Y"}, {0x0179, "Z"},
    {0x017A, "z"}, {0x017B, "Z"}, {0x017C, "z"}, {0x017D, "Z"}, {0x017E, "z"}, {0x017F, "s"},
    {0x01A0, "O"}, {0x01A1, "o"}, {0x01AF, "U"}, {0x01B0, "u"}, {0x01C4, "DZ"}, {0x01C5, "Dz"},
    {0x01C6, "dz"}, {0x01C7, "LJ"}, {0x01C8, "Lj"}, {0x01C9, "lj"}, {0x01CA, "NJ"}, {0x01CB, "Nj"},
    {0x01CC, "nj"}, {0x01CD, "A"}, {0x01CE, "a"}, {0x01CF, "I"}, {0x01D0, "i"}, {0x01D1, "O"},
    {0x01D2, "o"}, {0x01D3, "U"}, {0x01D4, "u"}, {0x01D5, "U"}, {0x01D6, "u"}, {0x01D7, "U"},
    {0x01D8, "u"}, {0x01D9, "U"}, {0x01DA, "u"}, {0x01DB, "U"}, {0x01DC, "u"}, {0x01DE, "A"},
    {0x01DF, "a"}, {0x01E0, "A"}, {0x01E1, "a"}, {0x01E6, "G"}, {0x01E7, "g"}, {0x01E8, "K"},
    {0x01E9, "k"}, {0x01EA, "O"}, {0x01EB, "o"}, {0x01EC, "O"}, {0x01ED, "o"}, {0x01F0, "j"},
    {0x01F1, "DZ"}, {0x01F2, "Dz"}, {0x01F3, "dz"}, {0x01F4, "G"}, {0x01F5, "g"}, {0x01F8, "N"},
    {0x01F9, "n"}, {0x01FA, "A"}, {0x01FB, "a"}, {0x0200, "A"}, {0x0201, "a"}, {0x0202, "A"},
    {0x0203, "a"}, {0x0204, "E"}, {0x0205, "e"}, {0x0206, "E"}, {0x0207, "e"}, {0x0208, "I"},
    {0x0209, "i"}, {0x020A, "I"}, {0x020B, "i"}, {0x020C, "O"}, {0x020D, "o"}, {0x020E, "O"},
    {0x020F, "o"}, {0x0210, "R"}, {0x0211, "r"}, {0x0212, "R"}, {0x0213, "r"}, {0x0214, "U"},
    {0x0215, "u"}, {0x0216, "U"}, {0x0217, "u"}, {0x0218, "S"}, {0x0219, "s"}, {0x021A, "T"},
    {0x021B, "t"}, {0x021E, "H"}, {0x021F, "h"}, {0x0226, "A"}, {0x0227, "a"}, {0x0228, "E"},
    {0x0229, "e"}, {0x022A, "O"}, {0x022B, "o"}, {0x022C, "O"}, {0x022D, "o"}, {0x022E, "O"},
    {0x022F, "o"}, {0x0230, "O"}, {0x0231, "o"}, {0x0232, "Y"}, {0x0233, "y"}, {0x02C6, "^"},
    {0x02DC, "~"}, {0x2013, "-"}, {0x2014, "-"}, {0x2018, "'"}, {0x2019, "'"}, {0x201A, "'"},
    {0x201B, "'"}, {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""}, {0x2022, "*"}, {0x2026, "..."},
    {0x2030, "%"}, {0x2039, "<"}, {0x203A, ">"}, {0x20AC, "EUR"}, {0x2122, "TM"}, {0x2212, "-"},
};

const char* folded(char32_t u) {
  auto it = std::lower_bound(std::begin(kFolds), std::end(kFolds), u,
                             [](const Fold& f, char32_t v) { return f.u < v; });
  return it != std::end(kFolds) && it->u == u ? it->text : nullptr;
}

// Windows-1252's 0x80 to 0x9F; the rest of the byte range is Latin-1.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Blanks, control characters and the invisible ones all become one blank.
bool blank(char32_t u) {
  // The range 0x80 to 0xA0 takes in the C1 controls and the no-break space. Windows-1252 bytes
  // such as 0x80 for the euro sign have been mapped to their code points before this is asked, so
  // they are not lost here.
  return u <= ' ' || u == 0x7F || (u >= 0x80 && u <= 0xA0) || (u >= 0x2000 && u <= 0x200B) ||
         u == 0x2028 || u == 0x2029 || u == 0x3000 || u == 0xFEFF;
}

int digitsValue(std::string_view s, std::size_t from, std::size_t n) {
  int v = 0;
  for (std::size_t k = 0; k < n; ++k) {
    char c = s[from + k];
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// "a<sep>b<sep>c" with 1-2 digit a and b and a 2 or 4 digit c (or, for ISO,
// 4 digits then 1-2 and 1-2).
bool threeParts(std::string_view t, char sep, int& a, int& b, int& c, std::size_t& lastWidth,
                std::size_t& firstWidth) {
  std::size_t p1 = t.find(sep);
  if (p1 == std::string_view::npos) return false;
  std::size_t p2 = t.find(sep, p1 + 1);
  if (p2 == std::string_view::npos || t.find(sep, p2 + 1) != std::string_view::npos) return false;
  // In "3/15/2026" the separators are at 1 and 4, which gives widths of 1, 2 and 4. The outer
  // widths go back to the caller, since the numbers alone no longer tell "26" from "0026".
  firstWidth = p1;
  std::size_t w2 = p2 - p1 - 1;
  lastWidth = t.size() - p2 - 1;
  if (firstWidth < 1 || firstWidth > 4 || w2 < 1 || w2 > 2 || lastWidth < 1 || lastWidth > 4)
    return false;
  a = digitsValue(t, 0, firstWidth);
  b = digitsValue(t, p1 + 1, w2);
  c = digitsValue(t, p2 + 1, lastWidth);
  return a >= 0 && b >= 0 && c >= 0;
}

}  // namespace

bool realDate(const Date& d) {
  return d.year >= 1900 && d.year <= 2099 && core::validDate(d.year, d.month, d.day);
}

int thisYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

std::string_view withoutBom(std::string_view bytes) {
  return bytes.substr(0, 3) == "\xEF\xBB\xBF" ? bytes.substr(3) : bytes;
}

std::optional<Date> parseDate(std::string_view text, DateForm form, int todayYear) {
  std::string t = core::trimmed(text, core::kWhiteSpace);
  // A time after the date ("2026-03-01 00:00:00", "03/01/2026 14:12") is dropped.
  std::size_t space = t.find_first_of(" T");
  // The shortest date, "1/1/26", has 6 characters, so a blank or T before that cannot follow a
  // full date; it stays and makes the parse fail.
  if (space != std::string::npos && space >= 6) t.resize(space);
  if (form == DateForm::Any) {
    if (t.find('-') != std::string::npos) form = DateForm::Iso;
    else if (t.find('/') != std::string::npos) form = DateForm::MonthFirst;
    else if (t.find('.') != std::string::npos) form = DateForm::DayFirst;
    else return std::nullopt;
  }
  // Indexed by DateForm, so the order here must follow the enum's. The blank in the first place
  // belongs to Any, which has been replaced by now.
  static constexpr char kSep[] = {' ', '-', '/', '.'};
  int a, b, c;
  std::size_t lastWidth, firstWidth;
  if (!threeParts(t, kSep[int(form)], a, b, c, lastWidth, firstWidth)) return std::nullopt;
  Date d;
  if (form == DateForm::Iso) {
    if (firstWidth != 4 || lastWidth > 2) return std::nullopt;
    d = {a, b, c};
  } else {
    if (firstWidth > 2 || (lastWidth != 2 && lastWidth != 4)) return std::nullopt;
    int year = lastWidth == 2 ? core::nearestYear(c, todayYear ? todayYear : thisYear()) : c;
    d = form == DateForm::MonthFirst ? Date{year, a, b} : Date{year, b, a};
  }
  if (!realDate(d)) return std::nullopt;
  return d;
}

// Peels the text from the outside in: parentheses, a sign, currency signs, a sign once more, then
// the figure. "-$1,234.5" loses its minus and its "$", splits into "1,234" and "5", which is
// padded to "50", and gives -(1234 * 100 + 50), or -123450.
std::optional<long long> parseAmount(std::string_view text, bool decimalComma) {
  std::string t = core::trimmed(text, core::kWhiteSpace);
  bool negative = false;
  if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
    negative = true;
    t = core::trimmed(std::string_view(t).substr(1, t.size() - 2), core::kWhiteSpace);
  }
  auto takeSign = [&](bool front) {
    if (t.empty()) return;
    char c = front ? t.front() : t.back();
    if (c != '-' && c != '+') return;
    if (c == '-') {
      // A second minus, as in "(-5.00)", is an error. The text is replaced by "x", which the digit
      // loop below refuses, because this lambda has no way to return the failure itself.
      if (negative) { t = "x"; return; }
      negative = true;
    }
    if (front) t.erase(0, 1); else t.pop_back();
    t = core::trimmed(t, core::kWhiteSpace);
  };
  takeSign(true);
  // Currency signs before or after the figure.
  for (std::string_view sign : {"$", "\xE2\x82\xAC", "\xC2\xA3", "\x80", "\xA3"}) {
    // The text must be longer than the sign, so a lone "$" stays and is refused later as no digit.
    // The last two signs are the single bytes for euro and pound in Windows-1252.
    if (t.size() > sign.size() && t.compare(0, sign.size(), sign) == 0) t = core::trimmed(std::string_view(t).substr(sign.size()), core::kWhiteSpace);
    if (t.size() > sign.size() && t.compare(t.size() - sign.size(), sign.size(), sign) == 0)
      t = core::trimmed(std::string_view(t).substr(0, t.size() - sign.size()), core::kWhiteSpace);
  }
  // Catches a sign behind the currency sign, as in "$-5.00"; the next line takes a trailing one,
  // as in "5.00-". Once the amount is negative neither is tried, and a further minus makes the
  // figure fail.
  if (!negative) takeSign(true);
  if (!negative) takeSign(false);
  char point = decimalComma ? ',' : '.';
  char group = decimalComma ? '.' : ',';
  std::size_t dot = t.find(point);
  std::string whole = t.substr(0, dot);
  std::string fraction = dot == std::string::npos ? "" : t.substr(dot + 1);
  // Zeros past the second decimal carry no value: "12.5000" becomes 12.50, while "12.345" is
  // refused and not rounded.
  if (fraction.size() > 2 && fraction.find_first_not_of('0', 2) == std::string::npos) fraction.resize(2);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if (fraction.size() > 2 || fraction.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  if (dot != std::string::npos && fraction.empty()) return std::nullopt;
  // Thousands separators (or a blank / apostrophe) only between groups of three.
  std::string digits;
  std::size_t sinceGroup = 0;
  bool grouped = false;
  char groupChar = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    char c = whole[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      ++sinceGroup;
      continue;
    }
    if (c != group && c != ' ' && c != '\'') return std::nullopt;
    if (groupChar && c != groupChar) return std::nullopt;
    groupChar = c;
    // The first group may hold 1 to 3 digits and each later one exactly 3; the check after the
    // loop covers the last. "1,234,567" passes, "1234,567" fails at the comma with 4 digits, and
    // "12,34" fails at the end with 2.
    if (sinceGroup == 0 || (grouped && sinceGroup != 3) || (!grouped && sinceGroup > 3)) return std::nullopt;
    grouped = true;
    sinceGroup = 0;
  }
  if (grouped && sinceGroup != 3) return std::nullopt;
  // 15 digits and two decimals make 17 digits of cents, which a long long holds, so the sums below
  // cannot overflow.
  if (digits.size() > 15) return std::nullopt;
  while (fraction.size() < 2) fraction += '0';
  long long cents = 0;
  for (char c : digits) cents = cents * 10 + (c - '0');
  cents = cents * 100 + (fraction[0] - '0') * 10 + (fraction[1] - '0');
  return negative ? -cents : cents;
}

std::string toCodePage437(std::string_view text) {
  // One byte that is not valid UTF-8 turns the whole text to Windows-1252; the two are not mixed.
  // The result of nextUtf8 below is dereferenced on the strength of this check.
  bool utf8 = platform::cp437::isUtf8(text);
  std::string out;
  out.reserve(text.size());
  bool pendingBlank = false;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t u;
    if (utf8) {
      u = *platform::cp437::nextUtf8(text, i);
    } else {
      auto b = static_cast<unsigned char>(text[i++]);
      u = b >= 0x80 && b < 0xA0 ? kWindows1252[b - 0x80] : b;
    }
    if (blank(u)) {
      // The blank is only noted here and written before the next character, so runs shrink to one
      // and blanks at either end vanish: "  A \t B " gives "A B".
      pendingBlank = !out.empty();
      continue;
    }
    std::string piece;
    // A character that code page 437 has keeps its own form, accent included; the table is asked
    // only for the rest. A piece can be several letters, so "€" written as "EUR" can make the text
    // longer.
    if (auto c = platform::cp437::fromUnicode(u)) piece = char(*c);
    else if (const char* f = folded(u)) piece = f;
    else piece = "?";
    if (pendingBlank) out += ' ';
    pendingBlank = false;
    out += piece;
  }
  return out;
}

// Converted before it is cut, because only then is each character one byte; a cut in UTF-8 could
// split one.
std::string recordDescription(std::string_view text) { return thirtyCharacters(toCodePage437(text)); }

std::string thirtyCharacters(std::string out) {
  if (out.size() > 30) out.resize(30);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  out.resize(30, ' ');
  return out;
}

std::optional<std::size_t> binaryByte(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Unsigned, so that letters of 0x80 and above do not compare as negative and pass for control
    // bytes. 0x1A is let through as the DOS end-of-file mark, which the QIF reader skips when it
    // stands alone on a line.
    auto b = static_cast<unsigned char>(bytes[i]);
    if (b == 0 || (b < 32 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A))
      return i;
  }
  return std::nullopt;
}

}  // namespace statements

/*
 * Turns written dates into calendar dates and settles whether 03/04/2026 puts the day or the month
 * first. There are two routes. A DatePattern, parsed from a given form, reads a text strictly
 * piece by piece; readingsOf needs no form and gives a day-first and a month-first reading, with
 * patterns in the notation DatePattern::parse takes. For a group of lines, decideOrder compares
 * their readings and yields one order or an error message, and readInOrder takes that order to
 * choose a reading for a single text. Both routes first cut off a time of day, look month names up
 * through monthNamed and drop dates that realDate refuses.
 */
#include "statements/dates.h"

#include <cctype>
#include <ctime>

#include "core/calendar.h"
#include "core/text.h"
#include "platform/cp437.h"
#include "statements/text.h"

namespace statements {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0x80 up count as letters so that an accented month name stays one word, in Latin-1 or
// in UTF-8. The cast matters: std::isalpha is undefined for a negative char.
bool letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }

// An impossible date becomes no reading at all. decideOrder relies on this: 25/03/2026 has no
// month 25, so it is left with its day-first reading alone.
std::optional<Date> real(Date d) {
  if (!realDate(d)) return std::nullopt;
  return d;
}

// The number of digits written decides, not the value: "26" is placed in a century relative to the
// current year, while "0026" stays the year 26.
int fullYear(int value, std::size_t width) { return width == 2 ? core::nearestYear(value, thisYear()) : value; }

// Expects digits and does not check for them or for overflow. Callers test the width first and
// pass at most four.
int number(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

// The text without a time after the date ("2026-03-01 00:00:00",
// "03/01/2026 14:12", "2026-03-01T10:00").
std::string withoutTime(std::string_view text) {
  std::string t = core::trimmed(text, core::kWhiteSpace);
  std::size_t colon = t.find(':');
  if (colon == std::string::npos) return t;
  // Searches backwards from the first colon, so in "3 Mar 2026 10:00" the cut falls at the space
  // before the hour and not at those inside the date.
  std::size_t cut = t.find_last_of(" T", colon);
  // The shortest numeric date, such as 1/2/26, takes six characters, so a space or T earlier than
  // that cannot end one and the text is kept whole.
  if (cut == std::string::npos || cut < 6) return t;
  return core::trimmed(std::string_view(t).substr(0, cut), core::kWhiteSpace);
}

// A word in lower case, its Latin-1 letters as UTF-8 when the word is not
// UTF-8 already, its capital accented letters made small.
std::string foldedWord(std::string_view w) {
  std::string utf8;
  if (platform::cp437::isUtf8(w)) {
    utf8 = std::string(w);
  } else {
    for (char c : w) {
      auto b = static_cast<unsigned char>(c);
      if (b < 0x80) {
        utf8 += c;
      } else {
        // Latin-1 codes equal the Unicode code points, so two UTF-8 bytes hold each: 0xE4 becomes
        // 0xC3 0xA4.
        utf8 += char(0xC0 | (b >> 6));
        utf8 += char(0x80 | (b & 0x3F));
      }
    }
  }
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto b = static_cast<unsigned char>(utf8[i]);
    if (b == 0xC3 && i + 1 < utf8.size()) {
      auto n = static_cast<unsigned char>(utf8[i + 1]);
      out += utf8[i];
      // After 0xC3, the capitals 0x80 to 0x9E have their small letters 0x20 higher, so 0x84
      // becomes 0xA4. 0x97 is the multiplication sign and has no small form.
      out += char(n >= 0x80 && n <= 0x9E && n != 0x97 ? n + 0x20 : n);
      ++i;
    } else {
      out += char(std::tolower(b));
    }
  }
  return out;
}

// Names in both tables are compared byte by byte with foldedWord's result, so they must be
// lower-case UTF-8. A hex escape swallows the hex digits that follow it, which is why the c and e
// after an accented letter are written as escapes too.
struct MonthName {
  const char* name;
  int month;
};
// Full names (a name's first three letters or more also name its month
// when they name no other) and the short forms that are not such a start.
constexpr MonthName kFullNames[] = {
    {"january", 1}, {"february", 2}, {"march", 3}, {"april", 4}, {"may", 5}, {"june", 6},
    {"july", 7}, {"august", 8}, {"september", 9}, {"october", 10}, {"november", 11}, {"december", 12},
    {"januar", 1}, {"februar", 2}, {"m\xC3\xA4rz", 3}, {"maerz", 3}, {"mai", 5}, {"juni", 6},
    {"juli", 7}, {"oktober", 10}, {"dezember", 12}, {"j\xC3\xA4nner", 1},
    {"janvier", 1}, {"f\xC3\xA9vrier", 2}, {"fevrier", 2}, {"mars", 3}, {"avril", 4}, {"juin", 6},
    {"juillet", 7}, {"ao\xC3\xBBt", 8}, {"aout", 8}, {"septembre", 9}, {"octobre", 10},
    {"novembre", 11}, {"d\xC3\xA9\x63\x65mbre", 12}, {"decembre", 12},
    {"enero", 1}, {"febrero", 2}, {"marzo", 3}, {"abril", 4}, {"mayo", 5}, {"junio", 6},
    {"julio", 7}, {"agosto", 8}, {"septiembre", 9}, {"setiembre", 9}, {"octubre", 10},
    {"noviembre", 11}, {"diciembre", 12},
    {"januari", 1}, {"februari", 2}, {"maart", 3}, {"mei", 5}, {"augustus", 8},
};
constexpr MonthName kShortForms[] = {
    {"mrz", 3}, {"m\xC3\xA4r", 3}, {"mrt", 3}, {"juil", 7}, {"sept", 9}, {"set", 9},
};

// substr stops at the end of s, so a start longer than s compares unequal.
bool startsWith(std::string_view s, std::string_view start) { return s.substr(0, start.size()) == start; }

// The text as runs of digits and of letters, with the separators between.
struct Token {
  bool digits;
  std::string text;
  std::string before;  // the separator characters before it
};
// Splits where digits change to letters as well as at separators: "1Mar 2026" gives "1", "Mar" and
// "2026", with an empty separator before "Mar".
std::vector<Token> tokens(std::string_view t) {
  std::vector<Token> out;
  std::string separator;
  std::size_t i = 0;
  while (i < t.size()) {
    if (digit(t[i]) || letter(t[i])) {
      bool d = digit(t[i]);
      std::size_t j = i;
      while (j < t.size() && (d ? digit(t[j]) : letter(t[j]))) ++j;
      out.push_back({d, std::string(t.substr(i, j - i)), separator});
      separator.clear();
      i = j;
    } else {
      separator += t[i++];
    }
  }
  // The extra empty token raises the count, so "20260301." no longer passes as a single run of
  // eight digits in readingsOf.
  if (!separator.empty()) out.push_back({false, "", separator});  // trailing separators: not a date
  return out;
}

std::string fieldPattern(char field, std::size_t width) { return std::string(width >= 2 ? 2 : 1, field); }
std::string yearPattern(std::size_t width) { return width == 2 ? "YY" : "YYYY"; }

const char* const kMonthWords[12] = {"January", "February", "March", "April", "May", "June",
                                     "July", "August", "September", "October", "November", "December"};

}  // namespace

std::string_view orderName(DateOrder o) {
  return o == DateOrder::DayFirst ? "day-first" : o == DateOrder::MonthFirst ? "month-first" : "";
}

DateOrder orderNamed(std::string_view name) {
  if (name == "day-first") return DateOrder::DayFirst;
  if (name == "month-first") return DateOrder::MonthFirst;
  return DateOrder::Unknown;
}

// Returns 0 for an unknown or ambiguous word. The length is counted in bytes after folding, so an
// accented letter counts as two.
int monthNamed(std::string_view word) {
  std::string w = foldedWord(word);
  if (w.size() < 3) return 0;
  for (const MonthName& m : kShortForms)
    if (w == m.name) return m.month;
  int found = 0;
  for (const MonthName& m : kFullNames) {
    if (!startsWith(m.name, w)) continue;
    // The search goes on after a first match to find such clashes. Names that share a month do not
    // clash: "mar" starts march, mars and marzo, which are all 3.
    if (found && found != m.month) return 0;  // "jui": June or July
    found = m.month;
  }
  return found;
}

// On failure out may hold the pieces read so far, so use it only after true. The error text is
// left untouched on success.
bool DatePattern::parse(std::string_view text, DatePattern& out, std::string& error) {
  out = {};
  out.text_ = core::trimmed(text, core::kWhiteSpace);
  int days = 0, months = 0, years = 0, dayAt = -1, monthAt = -1;
  // This view points into out.text_, which must not change while the loop runs.
  std::string_view t = out.text_;
  for (std::size_t i = 0; i < t.size();) {
    char c = char(std::toupper(static_cast<unsigned char>(t[i])));
    if (c == 'D' || c == 'M' || c == 'Y') {
      std::size_t j = i;
      while (j < t.size() && std::toupper(static_cast<unsigned char>(t[j])) == c) ++j;
      std::size_t n = j - i;
      Piece p{Kind::Separator, 0};
      if (c == 'D' && n <= 2) {
        p = {Kind::Day, int(n)};
        ++days;
        dayAt = int(out.pieces_.size());
      } else if (c == 'M' && n <= 2) {
        p = {Kind::Month, int(n)};
        ++months;
        monthAt = int(out.pieces_.size());
      } else if (c == 'M' && n <= 4) {
        p = {Kind::MonthName, 0};
        ++months;
        monthAt = int(out.pieces_.size());
      } else if (c == 'Y' && (n == 2 || n == 4)) {
        p = {n == 2 ? Kind::Year2 : Kind::Year4, 0};
        ++years;
      } else {
        error = "date-format=: \"" + std::string(t.substr(i, n)) + "\" is no field (DD, D, MM, M, MMM, YYYY, YY)";
        return false;
      }
      out.pieces_.push_back(p);
      i = j;
    } else if (letter(t[i]) || digit(t[i])) {
      error = std::string("date-format=: \"") + t[i] + "\" is no field (DD, D, MM, M, MMM, YYYY, YY)";
      return false;
    } else {
      // A run of separators becomes one piece and its characters are not kept, so DD/MM/YYYY also
      // reads 01-02-2026.
      if (out.pieces_.empty() || out.pieces_.back().kind != Kind::Separator)
        out.pieces_.push_back({Kind::Separator, 0});
      ++i;
    }
  }
  if (days != 1 || months != 1 || years != 1) {
    error = "date-format= takes one day (DD or D), one month (MM, M or MMM) and one year (YYYY or YY), "
            "as DD/MM/YYYY or D MMM YYYY";
    return false;
  }
  // The year's place does not count: YYYY-MM-DD is month first.
  out.order_ = dayAt < monthAt ? DateOrder::DayFirst : DateOrder::MonthFirst;
  return true;
}

std::optional<Date> DatePattern::read(std::string_view text) const {
  std::string t = withoutTime(text);
  Date d;
  std::size_t at = 0;
  for (std::size_t k = 0; k < pieces_.size(); ++k) {
    const Piece& p = pieces_[k];
    auto digitPiece = [&](std::size_t j) {
      return j < pieces_.size() && pieces_[j].kind != Kind::Separator && pieces_[j].kind != Kind::MonthName;
    };
    // DD and MM beside another field of digits ("YYYYMMDD") take their two digits.
    bool nextIsDigits = digitPiece(k + 1), fixed = nextIsDigits || (k > 0 && digitPiece(k - 1));
    if (p.kind == Kind::Separator) {
      std::size_t from = at;
      while (at < t.size() && !digit(t[at]) && !letter(t[at])) ++at;
      // A separator is required unless the text has ended. If a field follows, that field then
      // fails for want of characters.
      if (at == from && at < t.size()) return std::nullopt;
      continue;
    }
    if (p.kind == Kind::MonthName) {
      std::size_t from = at;
      while (at < t.size() && letter(t[at])) ++at;
      d.month = monthNamed(std::string_view(t).substr(from, at - from));
      if (!d.month) return std::nullopt;
      continue;
    }
    std::size_t from = at;
    std::size_t most = p.kind == Kind::Year4 ? 4 : 2;
    // Standing apart, D and DD both take one or two digits, so DD/MM/YYYY reads 3/4/2026. Beside
    // another digit field the written width is exact, as nothing else marks where a field ends.
    std::size_t least = p.kind == Kind::Year4 ? 4 : p.kind == Kind::Year2 ? 2 : fixed ? std::size_t(p.width) : 1;
    if (fixed && (p.kind == Kind::Day || p.kind == Kind::Month)) most = std::size_t(p.width);
    while (at < t.size() && at - from < most && digit(t[at])) ++at;
    std::size_t n = at - from;
    // Digits left over are allowed only when the next piece takes them: YYYYMMDD splits 20260301
    // into 2026, 03 and 01, but DD/MM/YYYY refuses 1/234/2026.
    if (n < least || (!nextIsDigits && at < t.size() && digit(t[at]))) return std::nullopt;
    int v = number(std::string_view(t).substr(from, n));
    if (p.kind == Kind::Day) d.day = v;
    else if (p.kind == Kind::Month) d.month = v;
    else d.year = fullYear(v, n);
  }
  if (at != t.size()) return std::nullopt;
  return real(d);
}

// Without a recognised shape both readings stay empty. Patterns can be set even when the date is
// impossible, so test the readings and not the patterns.
DateReadings readingsOf(std::string_view text) {
  DateReadings r;
  std::string t = withoutTime(text);
  std::vector<Token> k = tokens(t);
  // For shapes whose order is not in doubt: both readings get the same date and pattern, so the
  // line never counts as evidence for an order.
  auto same = [&](std::optional<Date> d, std::string pattern) {
    r.dayFirst = r.monthFirst = d;
    r.dayFirstPattern = r.monthFirstPattern = std::move(pattern);
    return r;
  };
  if (k.size() == 1 && k[0].digits && k[0].text.size() == 8 && k[0].before.empty()) {
    const std::string& s = k[0].text;
    return same(real({number(s.substr(0, 4)), number(s.substr(4, 2)), number(s.substr(6, 2))}), "YYYYMMDD");
  }
  if (k.size() != 3 || !k[0].before.empty()) return r;
  const std::string &a = k[0].text, &b = k[1].text, &c = k[2].text;
  std::string s1 = k[1].before, s2 = k[2].before;
  // Joined forms such as 01MAR26 are not read here; a DatePattern like DDMMMYY can read them.
  if (s1.empty() || s2.empty()) return r;
  bool numbers = k[0].digits && k[1].digits && k[2].digits;
  if (numbers && a.size() == 4 && b.size() <= 2 && c.size() <= 2)
    return same(real({number(a), number(b), number(c)}), "YYYY" + s1 + "MM" + s2 + "DD");
  bool shortFirst = a.size() <= 2 && (c.size() == 2 || c.size() == 4);
  if (numbers && shortFirst && b.size() <= 2) {
    int y = fullYear(number(c), c.size());
    Date dayFirst{y, number(b), number(a)}, monthFirst{y, number(a), number(b)};
    std::string dmy = fieldPattern('D', a.size()) + s1 + fieldPattern('M', b.size()) + s2 + yearPattern(c.size());
    // Dotted dates are day first wherever they are written.
    if (s1 == "." && s2 == ".") return same(real(dayFirst), dmy);
    // Either reading may be empty: 25/03/2026 keeps the day-first one, 03/25/2026 the month-first
    // one, and 03/04/2026 has both.
    r.dayFirst = real(dayFirst);
    r.monthFirst = real(monthFirst);
    r.dayFirstPattern = dmy;
    r.monthFirstPattern = fieldPattern('M', a.size()) + s1 + fieldPattern('D', b.size()) + s2 + yearPattern(c.size());
    // 05/05/2026 is one date in either order, so both readings carry the day-first pattern.
    if (r.dayFirst && r.monthFirst && r.dayFirst->month == r.monthFirst->month &&
        r.dayFirst->day == r.monthFirst->day)
      r.monthFirstPattern = r.dayFirstPattern;
    return r;
  }
  // A month's name: D MMM YYYY, YYYY MMM D, MMM D YYYY.
  if (k[0].digits && !k[1].digits && k[2].digits) {
    int m = monthNamed(b);
    if (!m) return r;
    if (a.size() == 4 && c.size() <= 2) return same(real({number(a), m, number(c)}), "YYYY" + s1 + "MMM" + s2 + "DD");
    if (shortFirst) return same(real({fullYear(number(c), c.size()), m, number(a)}),
                                "D" + s1 + "MMM" + s2 + yearPattern(c.size()));
    return r;
  }
  if (!k[0].digits && k[1].digits && k[2].digits && b.size() <= 2 && (c.size() == 2 || c.size() == 4)) {
    int m = monthNamed(a);
    if (!m) return r;
    return same(real({fullYear(number(c), c.size()), m, number(b)}), "MMM" + s1 + "D" + s2 + yearPattern(c.size()));
  }
  return r;
}

std::string spokenDate(const Date& d, DateOrder o) {
  // The range check guards the table index, since a Date passed in need not have a valid month.
  std::string month = d.month >= 1 && d.month <= 12 ? kMonthWords[d.month - 1] : "?";
  if (o == DateOrder::DayFirst) return std::to_string(d.day) + " " + month + " " + std::to_string(d.year);
  return month + " " + std::to_string(d.day) + ", " + std::to_string(d.year);
}

// True means that no conflict was found, not that each line reads. With no ambiguous line and none
// that settles the order, out stays Unknown and the result is still true.
bool decideOrder(const std::vector<DatedLine>& lines, DateOrder remembered, const std::string& giveAs,
                 DateOrder& out, std::string& error) {
  out = DateOrder::Unknown;
  const DatedLine *onlyDayFirst = nullptr, *onlyMonthFirst = nullptr, *twoWays = nullptr, *neither = nullptr;
  DateReadings twoWaysReadings;
  for (const DatedLine& line : lines) {
    DateReadings r = readingsOf(line.text);
    // The year is the same in both readings, so month and day are enough to tell them apart.
    bool twoReadings = r.dayFirst && r.monthFirst &&
                       (r.dayFirst->month != r.monthFirst->month || r.dayFirst->day != r.monthFirst->day);
    if (r.dayFirst && !r.monthFirst && !onlyDayFirst) onlyDayFirst = &line;
    if (r.monthFirst && !r.dayFirst && !onlyMonthFirst) onlyMonthFirst = &line;
    if (!r.dayFirst && !r.monthFirst && !neither) neither = &line;
    if (twoReadings && !twoWays) {
      twoWays = &line;
      twoWaysReadings = r;
    }
  }
  auto quoted = [](const DatedLine& l) { return "\"" + core::trimmed(l.text, core::kWhiteSpace).substr(0, 40) + "\""; };
  if (onlyDayFirst && onlyMonthFirst) {
    error = onlyDayFirst->where + ": the date " + quoted(*onlyDayFirst) + " reads only day first, but " +
            onlyMonthFirst->where + "'s " + quoted(*onlyMonthFirst) + " only month first";
    return false;
  }
  // Evidence in the lines outranks the remembered order, which is used only for ambiguous dates:
  // 25/03/2026 makes a neighbouring 03/04/2026 the 3rd of April whatever was remembered.
  if (onlyDayFirst) out = DateOrder::DayFirst;
  else if (onlyMonthFirst) out = DateOrder::MonthFirst;
  else if (twoWays) out = remembered;
  if (out == DateOrder::Unknown && twoWays && neither) {
    // A date that reads no way at all is the plainer fault.
    error = neither->where + ": the date " + quoted(*neither) + " does not parse";
    return false;
  }
  if (out == DateOrder::Unknown && twoWays) {
    const DateReadings& r = twoWaysReadings;
    // askedForDateForm recognises this message by the words " (month first); give ", so change the
    // two together. Both readings can be dereferenced because twoWays is set only when both exist.
    error = twoWays->where + ": the date " + quoted(*twoWays) + " reads as " +
            spokenDate(*r.dayFirst, DateOrder::DayFirst) + " (day first) or as " +
            spokenDate(*r.monthFirst, DateOrder::MonthFirst) + " (month first); give " + giveAs +
            r.dayFirstPattern + " or " + giveAs + r.monthFirstPattern;
    return false;
  }
  return true;
}

bool askedForDateForm(const std::string& error) { return error.find(" (month first); give ") != std::string::npos; }

std::optional<Date> readInOrder(std::string_view text, DateOrder o) {
  DateReadings r = readingsOf(text);
  // There is no fallback to the other order: 03/25/2026 read day first gives nothing.
  if (o == DateOrder::DayFirst) return r.dayFirst;
  if (o == DateOrder::MonthFirst) return r.monthFirst;
  if (r.dayFirst && r.monthFirst && r.dayFirst->month == r.monthFirst->month && r.dayFirst->day == r.monthFirst->day)
    return r.dayFirst;
  if (r.dayFirst && r.monthFirst) return std::nullopt;  // two readings and no order: never a guess
  // At most one reading is left here; if neither exists the result is empty.
  return r.dayFirst ? r.dayFirst : r.monthFirst;
}

bool pendingDate(std::string_view text) { return core::lower(core::trimmed(text, core::kWhiteSpace)) == "pending"; }

}  // namespace statements

// The small readers the statement formats share: dates, amounts, and
// descriptions brought into the 30 characters of code page 437 a record has.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text.h"
#include "statements/statement.h"

namespace statements {

// A day of the years a record's two digits and the readers take (1900 to
// 2099), by the calendar's rules.
bool realDate(const Date& d);
// The clock's year, for the two-digit years of statements.
int thisYear();

enum class DateForm { Any, Iso, MonthFirst, DayFirst };  // YYYY-MM-DD, MM/DD/YYYY, DD.MM.YYYY

// A real calendar date in one of the forms; with Any the separator tells
// the form ("-" ISO, "/" month first, "." day first). A two-digit year
// (month first and day first only) is the one nearest to `todayYear`, as
// the transfer reads the records' years; 0 takes the clock's year.
std::optional<Date> parseDate(std::string_view text, DateForm form = DateForm::Any, int todayYear = 0);

// An amount in cents: optional sign (leading, trailing or parentheses),
// an optional currency sign, thousands separators only between groups of
// three digits, at most two decimals. `decimalComma` swaps "." and ",".
std::optional<long long> parseAmount(std::string_view text, bool decimalComma = false);

// The description as a record holds it: the text decoded as UTF-8 (or, when
// it is not UTF-8, as Windows-1252), runs of blanks and control characters
// made one blank, characters outside code page 437 replaced by their plain
// letter or a near sign ("?" when there is none), the first 30 kept and
// padded with blanks.
std::string recordDescription(std::string_view text);
// The same without the cut to 30 and the padding (for the rules).
std::string toCodePage437(std::string_view text);
// Code page 437 text cut to 30 characters, trailing blanks dropped, padded.
std::string thirtyCharacters(std::string cp437);

// The bytes after a UTF-8 byte order mark, if they start with one.
std::string_view withoutBom(std::string_view bytes);

// A statement holding a NUL byte (or another binary control byte) is
// binary: returns the byte offset, or nothing.
std::optional<std::size_t> binaryByte(std::string_view bytes);

}  // namespace statements

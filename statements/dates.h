// Statement dates in the forms banks write them: a date-format= pattern
// (DD, D, MM, M, MMM, YYYY, YY and any separators), or, without one, the
// forms a date shows by itself. Day first or month first is never guessed:
// the file's own dates decide it, else the account's earlier imports, else
// the import is refused naming the line and both readings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "statements/statement.h"

namespace statements {

// "day-first" / "month-first" as the account's memory holds them.
std::string_view orderName(DateOrder o);
DateOrder orderNamed(std::string_view name);

class DatePattern {
 public:
  // False with one line when the pattern lacks a day, a month or a year,
  // has one twice, or holds a letter of no field.
  static bool parse(std::string_view text, DatePattern& out, std::string& error);
  std::optional<Date> read(std::string_view text) const;
  const std::string& text() const { return text_; }
  DateOrder order() const { return order_; }

 private:
  enum class Kind { Day, Month, MonthName, Year4, Year2, Separator };
  struct Piece {
    Kind kind;
    int width = 0;  // 2 for DD and MM, 1 for D and M
  };
  std::vector<Piece> pieces_;
  std::string text_;
  DateOrder order_ = DateOrder::Unknown;
};

// A month's name or its short form in English, German, French, Spanish or
// Dutch (UTF-8 or Windows-1252, any case); 0 when it names none.
int monthNamed(std::string_view word);

// How a date without a pattern reads day first and month first; the two
// are the same where the form tells (ISO, YYYYMMDD, dotted, a month name),
// and empty where it cannot read so.
struct DateReadings {
  std::optional<Date> dayFirst, monthFirst;
  std::string dayFirstPattern, monthFirstPattern;  // date-format= for each
};
DateReadings readingsOf(std::string_view text);

// "3 April 2026" for day first, "April 3, 2026" for month first.
std::string spokenDate(const Date& d, DateOrder o);

// One date of a statement as the order finder sees it.
struct DatedLine {
  std::string where;  // "line 12"
  std::string text;
};

// The order the lines' dates are read in: the one a date that reads only
// one way shows, else `remembered`. False with one line when two dates
// show both orders, or a date reads two ways and nothing decides (the
// message offers both forms, each written as `giveAs` then the pattern).
// Unknown when no date needs an order.
bool decideOrder(const std::vector<DatedLine>& lines, DateOrder remembered, const std::string& giveAs,
                 DateOrder& out, std::string& error);

// Whether a refusal is decideOrder's for a date that reads two ways.
bool askedForDateForm(const std::string& error);

// A date read in the order decided (Unknown takes the one reading there is).
std::optional<Date> readInOrder(std::string_view text, DateOrder o);

// Whether a date field says the transaction is not booked yet ("Pending").
bool pendingDate(std::string_view text);

}  // namespace statements

// The statement date readers on any input: the first line is a
// date-format= pattern, each further line a date. Every date read is a
// real date, a pattern that parses reads without a crash, and the order
// finder either decides or says why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "statements/dates.h"

namespace {

void mustBeReal(const std::optional<statements::Date>& d) {
  if (d && (d->year < 1900 || d->year > 2099 || !core::validDate(d->year, d->month, d->day))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::size_t end = in.find('\n');
  std::string_view patternText = in.substr(0, end);
  statements::DatePattern pattern;
  std::string error;
  bool havePattern = statements::DatePattern::parse(patternText, pattern, error);
  if (!havePattern && error.empty()) __builtin_trap();
  std::vector<statements::DatedLine> lines;
  while (end != std::string_view::npos) {
    std::size_t next = in.find('\n', end + 1);
    std::string_view text = in.substr(end + 1, next == std::string_view::npos ? std::string_view::npos : next - end - 1);
    end = next;
    if (havePattern) mustBeReal(pattern.read(text));
    statements::DateReadings r = statements::readingsOf(text);
    mustBeReal(r.dayFirst);
    mustBeReal(r.monthFirst);
    // A pattern offered for a reading reads it back.
    for (auto [reading, offered] : {std::pair{&r.dayFirst, &r.dayFirstPattern}, std::pair{&r.monthFirst, &r.monthFirstPattern}}) {
      if (!*reading || offered->empty()) continue;
      statements::DatePattern p;
      std::string ignored;
      if (!statements::DatePattern::parse(*offered, p, ignored)) __builtin_trap();
      auto again = p.read(text);
      if (!again || again->year != (*reading)->year || again->month != (*reading)->month || again->day != (*reading)->day)
        __builtin_trap();
    }
    statements::monthNamed(text);
    lines.push_back({"line " + std::to_string(lines.size() + 2), std::string(text)});
  }
  statements::DateOrder order;
  if (!statements::decideOrder(lines, statements::DateOrder::Unknown, "date-format=", order, error)) {
    if (error.empty()) __builtin_trap();
  } else {
    for (const auto& l : lines) mustBeReal(statements::readInOrder(l.text, order));
  }
  return 0;
}

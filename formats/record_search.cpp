/*
 * Searches a book's records by the criteria given and keeps those criteria in a fixed-column file
 * for next time. searchRecords drops a record at the first criterion it fails, pairs the rest with
 * a date key and sorts them. The encoder and decoder must agree on the columns; a field the
 * decoder cannot use becomes an absent criterion, and the others still count.
 */
#include "formats/record_search.h"

#include <algorithm>
#include <cctype>

#include "core/money.h"

namespace formats {

namespace {

char folded(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

// Only the haystack is folded here: the needle must already be in lower case, as searchRecords
// makes it.
bool containsFolded(std::string_view haystack, std::string_view needle) {
  if (needle.empty()) return true;
  if (needle.size() > haystack.size()) return false;
  for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
    std::size_t k = 0;
    while (k < needle.size() && folded(haystack[i + k]) == needle[k]) ++k;
    if (k == needle.size()) return true;
  }
  return false;
}

bool codeMatches(const TransactionRecord& r, std::string_view code) {
  if (code.empty()) return true;
  for (int g = 1; g <= kDistributionGroups; ++g) {
    DistributionGroup group = r.group(g);
    // A group without an amount does not count, even when its code fits.
    if (centsOf(group.amount) == 0) continue;
    // Compares the beginning only, so "04" finds 0401 and 0412 while "0401" needs all four digits.
    if (group.code.substr(0, code.size()) == code) return true;
  }
  return false;
}

std::string amountField(const std::optional<long>& cents) {
  return cents ? core::plainMoney(*cents) : std::string();
}

std::string trimmedText(std::string_view t) {
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  return std::string(t);
}

}  // namespace

std::vector<int> searchRecords(const TransactionBook& book, const SearchCriteria& c, int nearYear) {
  std::string needle;
  for (char ch : c.text) needle += folded(ch);
  const bool byDate = c.dateFrom || c.dateTo;
  const long from = c.dateFrom ? daySerial(*c.dateFrom) : 0;
  const long to = c.dateTo ? daySerial(*c.dateTo) : 0;
  std::vector<std::pair<long, int>> found;
  const std::vector<TransactionRecord>& records = book.records();
  for (int i = 0; i < int(records.size()); ++i) {
    const TransactionRecord& r = records[std::size_t(i)];
    if (isBalanceRecord(r)) continue;
    if (c.amountFrom || c.amountTo) {
      const long a = centsOf(r.amount());
      // Both ends are included, so an exact amount is a range whose two ends are equal.
      if ((c.amountFrom && a < *c.amountFrom) || (c.amountTo && a > *c.amountTo)) continue;
    }
    if (!containsFolded(r.description(), needle) || !codeMatches(r, c.code)) continue;
    long day = 0;
    if (byDate) {
      std::optional<Day> d = dayOf(r.date(), nearYear);
      // A date that cannot be read rules the record out only when a date was asked for.
      if (!d) continue;
      day = daySerial(*d);
      if ((c.dateFrom && day < from) || (c.dateTo && day > to)) continue;
    } else {
      // dateKey and daySerial count on different scales; byDate is fixed for the whole search, so
      // the two never meet in one sort.
      day = dateKey(r);
    }
    found.push_back({day, i});
  }
  // The index is the second member of each pair, so equal dates stay in record order.
  std::sort(found.begin(), found.end());
  std::vector<int> out;
  out.reserve(found.size());
  for (const auto& f : found) out.push_back(f.second);
  return out;
}

std::string encodeSearchFile(const SearchCriteria& c) {
  std::string bytes(std::size_t(kSearchRecords) * kSearchRecordLength, ' ');
  setField(bytes, 1, 30, c.text);
  setField(bytes, 31, 40, amountField(c.amountFrom));
  setField(bytes, 41, 50, amountField(c.amountTo));
  // A date not given leaves its columns blank, which decodeSearchFile reads as no limit.
  if (c.dateFrom) setField(bytes, 51, 56, sixDigits(*c.dateFrom));
  if (c.dateTo) setField(bytes, 57, 62, sixDigits(*c.dateTo));
  setField(bytes, 63, 66, c.code);
  return bytes;
}

SearchCriteria decodeSearchFile(std::string_view bytes, int nearYear) {
  SearchCriteria c;
  // The last field ends at column 66; anything shorter gives empty criteria.
  if (bytes.size() < 66) return c;
  auto amount = [](std::string_view f) -> std::optional<long> {
    std::string t = trimmedText(f);
    if (t.empty()) return std::nullopt;
    auto v = core::parseMoney(t);
    if (!v || *v < 0) return std::nullopt;
    return *v;
  };
  auto date = [&](std::string_view f) -> std::optional<Day> {
    if (trimmedText(f).empty()) return std::nullopt;
    return dayOf(f, nearYear);
  };
  c.text = trimmedText(field(bytes, 1, 30));
  c.amountFrom = amount(field(bytes, 31, 40));
  c.amountTo = amount(field(bytes, 41, 50));
  c.dateFrom = date(field(bytes, 51, 56));
  c.dateTo = date(field(bytes, 57, 62));
  std::string code = trimmedText(field(bytes, 63, 66));
  // Only a two-digit category or a four-digit code is taken; "040" or "4A" leaves the code empty,
  // which matches any record.
  if ((code.size() == 2 || code.size() == 4) && code.find_first_not_of("0123456789") == std::string::npos)
    c.code = code;
  return c;
}

}  // namespace formats

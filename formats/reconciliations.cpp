/*
 * Reads and writes the lines of RECONCIL.TXT and computes the balances a reconciliation compares.
 * Decoding judges each line alone: one that does not fit is left out, and only the first such line
 * is reported. Both balance functions start from the account's opening balance, or 0 when it has
 * no slot, and walk its register, comparing dates by key.
 */
#include "formats/reconciliations.h"

#include <algorithm>

#include "core/text.h"

namespace formats {

namespace {

std::optional<long> cents(std::string_view t) {
  if (t.empty() || t.size() > 13) return std::nullopt;
  return fieldNumber(t);
}

std::string dateText(const Day& d) {
  std::string y = std::to_string(d.year), m = std::to_string(d.month), dd = std::to_string(d.day);
  return y + "-" + (m.size() < 2 ? "0" : "") + m + "-" + (dd.size() < 2 ? "0" : "") + dd;
}

std::optional<Day> readDate(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  auto y = fieldNumber(t.substr(0, 4)), m = fieldNumber(t.substr(5, 2)), d = fieldNumber(t.substr(8, 2));
  // Blanks are refused here whatever fieldNumber makes of them, so "2024- 3-05" is no date.
  if (!y || !m || !d || t.substr(0, 10).find(' ') != std::string_view::npos) return std::nullopt;
  Day out{int(*y), int(*m), int(*d)};
  if (!validDay(out)) return std::nullopt;
  return out;
}

long signedCents(const TransactionRecord& r) {
  long a = centsOf(r.amount());
  return isDeposit(r) ? a : -a;
}

}  // namespace

std::vector<Reconciliation> decodeReconciliations(std::string_view bytes, std::string* problem) {
  std::vector<Reconciliation> out;
  if (problem) problem->clear();
  int number = 0;
  for (std::string_view line : core::splitLines(bytes)) {
    ++number;
    if (line.find_first_not_of(' ') == std::string_view::npos || line[0] == '#') continue;
    // "ID YYYY-MM-DD STATEMENT REGISTER": the ID is two characters, blanks
    // allowed, then single blanks.
    Reconciliation r;
    // The shortest line has 17 characters: ID and blank (3), date (10), then a blank and one digit
    // twice (4).
    bool ok = line.size() >= 3 + 10 + 4 && line[2] == ' ';
    if (ok) {
      r.accountId = std::string(line.substr(0, 2));
      std::string_view rest = line.substr(3);
      std::size_t a = rest.find(' ');
      // Without a second blank, `b` is npos, both amounts stay empty and the line counts as
      // damaged.
      std::size_t b = a == std::string_view::npos ? a : rest.find(' ', a + 1);
      auto date = readDate(rest.substr(0, a));
      auto statement = b == std::string_view::npos ? std::nullopt : cents(rest.substr(a + 1, b - a - 1));
      auto book = b == std::string_view::npos ? std::nullopt : cents(rest.substr(b + 1));
      ok = date && statement && book;
      if (ok) {
        r.date = *date;
        r.statementCents = *statement;
        r.registerCents = *book;
      }
    }
    if (ok) {
      out.push_back(r);
    } else if (problem && problem->empty()) {
      *problem = "line " + std::to_string(number) + " of RECONCIL.TXT is not ID DATE STATEMENT REGISTER";
    }
  }
  return out;
}

std::string encodeReconciliation(const Reconciliation& r) {
  std::string id = r.accountId;
  id.resize(2, ' ');
  return id + " " + dateText(r.date) + " " + std::to_string(r.statementCents) + " " +
         std::to_string(r.registerCents) + "\r\n";
}

// 2024-03-05 gives 240305, so keys compare as dates within one century.
int dayKey(const Day& d) { return (d.year % 100) * 10000 + d.month * 100 + d.day; }

long clearedBalance(const TransactionBook& book, std::string_view id, const Day& through,
                    const std::vector<int>& marked) {
  const int slot = book.slotOf(id);
  long balance = slot > 0 ? book.openingBalance(slot) : 0;
  const int last = dayKey(through);
  // binary_search below needs sorted indexes; the copy lets callers pass them in any order.
  std::vector<int> sorted = marked;
  std::sort(sorted.begin(), sorted.end());
  for (const RegisterLine& line : book.registerOf(id)) {
    const TransactionRecord& r = book.records()[std::size_t(line.record)];
    // Skips rather than stops, so the result does not depend on the register being in date order.
    if (dateKey(r) > last) continue;
    if (isBalanceRecord(r)) {
      // Replaces everything summed so far, whether or not the record is cleared; later records add
      // to this balance.
      balance = line.balance;
      continue;
    }
    // A record both cleared and marked is counted once.
    const bool counted = r.cleared() == 'R' || std::binary_search(sorted.begin(), sorted.end(), line.record);
    if (counted) balance += signedCents(r);
  }
  return balance;
}

long balanceOn(const TransactionBook& book, std::string_view id, const Day& through) {
  const int slot = book.slotOf(id);
  long balance = slot > 0 ? book.openingBalance(slot) : 0;
  const int last = dayKey(through);
  // The last register line that is not after the day decides the balance.
  for (const RegisterLine& line : book.registerOf(id))
    if (dateKey(book.records()[std::size_t(line.record)]) <= last) balance = line.balance;
  return balance;
}

}  // namespace formats

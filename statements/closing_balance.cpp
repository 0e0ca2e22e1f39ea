/*
 * Finds the closing balance of a statement in two ways: from the LEDGERBAL block in the raw text
 * of an OFX file, or from the balances attached to the transactions already read. Both return
 * nothing when no usable balance is found.
 */
#include "statements/closing_balance.h"

#include <cctype>
#include <string>

#include "core/text.h"
#include "statements/text.h"

namespace statements {

namespace {

// Only the searched text is raised to capitals, so tag must be passed in capitals to match.
std::size_t findTag(std::string_view s, std::string_view tag, std::size_t from) {
  for (std::size_t i = from; i + tag.size() <= s.size(); ++i) {
    std::size_t k = 0;
    while (k < tag.size() && std::toupper(static_cast<unsigned char>(s[i + k])) == static_cast<unsigned char>(tag[k]))
      ++k;
    if (k == tag.size()) return i;
  }
  return std::string_view::npos;
}

// The text after <TAG> up to the next "<" or line end.
std::string value(std::string_view s, std::string_view tag) {
  std::size_t at = findTag(s, tag, 0);
  if (at == std::string_view::npos) return {};
  std::size_t v = at + tag.size();
  std::string out;
  while (v < s.size() && out.size() < 40 && s[v] != '<' && s[v] != '\r' && s[v] != '\n') out += s[v++];
  return core::trimmed(out, core::kWhiteSpace);
}

// Makes dates comparable as whole numbers: 5 March 2024 becomes 20240305.
int dateKey(const Date& d) { return d.year * 10000 + d.month * 100 + d.day; }

}  // namespace

std::optional<ClosingBalance> ofxLedgerBalance(std::string_view bytes) {
  std::size_t at = findTag(bytes, "<LEDGERBAL>", 0);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t end = findTag(bytes, "</LEDGERBAL>", at);
  // Without a closing tag the block is cut at 400 bytes.
  std::string_view block = bytes.substr(at, end == std::string_view::npos ? 400 : end - at);
  std::string amount = value(block, "<BALAMT>"), asOf = value(block, "<DTASOF>");
  // A comma is the decimal mark only when no point is present, as in 12,50; in 1,234.50 the point
  // is.
  std::optional<long long> cents = parseAmount(amount, amount.find(',') != std::string::npos &&
                                                           amount.find('.') == std::string::npos);
  // The first eight characters must be digits, and what follows is ignored: 20240305120000 is read
  // as 2024-03-05.
  if (!cents || asOf.size() < 8 || asOf.find_first_not_of("0123456789") < 8) return std::nullopt;
  std::optional<Date> date =
      parseDate(asOf.substr(0, 4) + "-" + asOf.substr(4, 2) + "-" + asOf.substr(6, 2), DateForm::Iso);
  if (!date) return std::nullopt;
  return ClosingBalance{*cents, *date};
}

std::optional<ClosingBalance> statementBalance(const Statement& st) {
  const auto& ts = st.transactions;
  if (ts.empty()) return std::nullopt;
  // A file with one date throughout counts as running forward, so its last balance wins.
  const bool forward = dateKey(ts.front().date) <= dateKey(ts.back().date);
  std::optional<ClosingBalance> best;
  for (const StatementTransaction& t : ts) {
    if (!t.balance) continue;
    const bool later = !best || dateKey(t.date) > dateKey(best->date);
    const bool sameDay = best && dateKey(t.date) == dateKey(best->date);
    // With balances 10 and then 20 on the latest day, a forward file gives 20; a backward file
    // keeps the 10 it met first.
    if (later || (sameDay && forward)) best = ClosingBalance{*t.balance, t.date};
  }
  return best;
}

}  // namespace statements

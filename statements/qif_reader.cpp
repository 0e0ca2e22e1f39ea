/*
 * Turns the bytes of a QIF file into a Statement, running one parser over them twice. The first
 * pass checks the records and gathers each date as text with its line number; from these the order
 * of day and month is settled, and the second pass reads the dates in that order and fills the
 * result. Both passes start from an empty Statement, and an apostrophe seen in a date during the
 * first is carried out as a hint of the order. When the caller forces an order the gathered dates
 * are not consulted, though both passes still run.
 */
#include "core/text.h"
#include "statements/dates.h"
#include "statements/readers.h"

namespace statements {

namespace {

// The first line that holds anything.
std::string firstLine(std::string_view bytes) {
  bytes = withoutBom(bytes);
  for (std::string_view line : core::splitLines(bytes)) {
    std::string t = core::trimmed(line, core::kWhiteSpace);
    if (!t.empty()) return t;
  }
  return {};
}

// A QIF date as the date readers take it: blanks dropped, an apostrophe
// before a two-digit year of the 2000s ("3/ 1'26") made a slash, and a
// two-digit year without it of 70 to 99 taken as the 1900s. The
// apostrophe is what the month-first programs write.
std::string qifDateText(std::string_view text, bool& anyApostrophe) {
  bool apostrophe = false;
  std::string t;
  for (char c : text) {
    if (c == ' ') continue;
    if (c == '\'') {
      apostrophe = true;
      c = '/';
    }
    t += c;
  }
  if (t.size() >= 8 && t[4] == '-') return t;
  std::size_t last = t.find_last_of("/-");
  // Only a part of exactly two characters after the last separator is widened. "3/ 1'26" has
  // become "3/1/26": the last slash is at 3, 6 - 3 - 1 is 2, and the result is "3/1/2026".
  // "3/1/98" becomes "3/1/1998", while "3/1/26" without an apostrophe stays as it is for the date
  // reader.
  if (last != std::string::npos && t.size() - last - 1 == 2 && t.find('.') == std::string::npos) {
    // The apostrophe marks the 2000s; without it 70 to 99 are the 1900s.
    if (apostrophe) t.insert(last + 1, "20");
    else if (t[last + 1] >= '7' && t[last + 1] <= '9') t.insert(last + 1, "19");
  }
  // One apostrophe marks the whole file, so a later date without one must not clear the flag.
  anyApostrophe = anyApostrophe || apostrophe;
  return t;
}

}  // namespace

bool looksLikeQif(std::string_view bytes) {
  std::string first = core::lower(firstLine(bytes));
  return first.rfind("!type:", 0) == 0 || first.rfind("!account", 0) == 0 ||
         first.rfind("!option:", 0) == 0 || first.rfind("!clear:", 0) == 0;
}

namespace {

// One pass over the file. With `dates` set the dates are only gathered
// (the order is decided from all of them); else they are read in `order`.
bool readQifAs(std::string_view bytes, DateOrder order, Statement& out, std::string& error,
               std::vector<DatedLine>* dates, bool& apostrophe) {
  out = {};
  if (auto at = binaryByte(bytes)) {
    error = "is not a QIF file: binary data at byte " + std::to_string(*at + 1);
    return false;
  }
  if (!looksLikeQif(bytes)) {
    error = "is not a QIF file: its first line is not a !Type: header";
    return false;
  }
  bytes = withoutBom(bytes);
  enum class Section { None, Transactions, Account, List } section = Section::None;
  StatementTransaction current;
  bool open = false, haveDate = false, haveAmount = false;
  std::string payee, memo;
  int startLine = 0, number = 0;
  auto fail = [&](int line, const std::string& why) {
    error = "line " + std::to_string(line) + ": " + why;
    return false;
  };
  for (std::string_view raw : core::splitLines(bytes)) {
    ++number;
    std::string t = core::trimmed(raw, core::kWhiteSpace);
    if (t.empty() || t == "\x1A") continue;
    if (t[0] == '!') {
      if (open) return fail(startLine, "the transaction that starts here has no end (^)");
      std::string head = core::lower(t);
      if (head.rfind("!type:", 0) == 0) {
        std::string kind = core::trimmed(head.substr(6), core::kWhiteSpace);
        if (kind == "invst") return fail(number, "investment accounts cannot be imported");
        bool money = kind == "bank" || kind == "cash" || kind == "ccard" || kind == "oth a" ||
                     kind == "oth l" || kind == "oth s";
        // A header for another kind, such as categories, makes the lines after it a list to be
        // skipped; only investment accounts end the import.
        section = money ? Section::Transactions : Section::List;
      } else if (head.rfind("!account", 0) == 0) {
        section = Section::Account;
      } else {
        section = Section::List;  // !Option:, !Clear: and other switches
      }
      continue;
    }
    if (section == Section::None) return fail(number, "is outside a !Type: section");
    char code = t[0];
    std::string value = core::trimmed(std::string_view(t).substr(1), core::kWhiteSpace);
    if (section == Section::Account) {
      // Only the first N line that holds a value counts, so a file that lists several accounts
      // gives the number of the first.
      if (code == 'N' && out.accountNumber.empty()) out.accountNumber = value;
      continue;
    }
    if (section == Section::List) continue;
    if (code == '^' && !open) continue;  // an empty record
    // The first field line opens a record, whichever field it is. What the last record left is
    // cleared here, including current, which was moved from at its "^"; a field not cleared would
    // pass into a transaction that lacks it.
    if (!open) {
      open = true;
      haveDate = haveAmount = false;
      current = {};
      payee.clear();
      memo.clear();
      startLine = number;
    }
    switch (code) {
      case 'D': {
        std::string text = qifDateText(value, apostrophe);
        // In the gathering pass the date is kept as text only and counts as present, so that the
        // check at "^" passes; whether it parses shows in the second pass.
        if (dates) {
          dates->push_back({"line " + std::to_string(number), text});
          haveDate = true;
        } else if (auto d = readInOrder(text, order)) {
          current.date = *d;
          haveDate = true;
        } else {
          return fail(number, "the date \"" + value.substr(0, 40) + "\" does not parse");
        }
        break;
      }
      case 'T':
      case 'U':
        if (auto a = parseAmount(value)) {
          current.cents = *a;
          haveAmount = true;
        } else {
          return fail(number, "the amount \"" + value.substr(0, 40) + "\" does not parse");
        }
        break;
      case 'P': payee = value; break;
      case 'M': memo = value; break;
      case 'N': current.checkNumber = value; break;
      case '^':
        if (!haveDate) return fail(startLine, "the transaction that starts here has no date (D)");
        if (!haveAmount) return fail(startLine, "the transaction that starts here has no amount (T)");
        current.description = payee.empty() ? memo : payee;
        current.where = "line " + std::to_string(startLine);
        out.transactions.push_back(std::move(current));
        open = false;
        break;
      default:
        break;  // cleared mark, category, address, splits: the record keeps its own
    }
  }
  if (open) return fail(startLine, "the transaction that starts here has no end (^): the file is cut short");
  return true;
}

}  // namespace

bool readQif(std::string_view bytes, Statement& out, std::string& error, DateOrder remembered,
             const std::string& giveAs, DateOrder forced) {
  std::vector<DatedLine> dates;
  bool apostrophe = false;
  if (!readQifAs(bytes, DateOrder::Unknown, out, error, &dates, apostrophe)) return false;
  DateOrder order = forced;
  if (order == DateOrder::Unknown) {
    // The apostrophe stands in for the remembered order only when the caller has none, so what the
    // caller remembers goes before it.
    if (apostrophe && remembered == DateOrder::Unknown) remembered = DateOrder::MonthFirst;
    if (!decideOrder(dates, remembered, giveAs, order, error)) {
      out = {};
      return false;
    }
  }
  // This pass can fail though the first one passed, since only now are the dates parsed; out is
  // emptied so that no half-read transactions reach the caller.
  if (!readQifAs(bytes, order, out, error, nullptr, apostrophe)) {
    out = {};
    return false;
  }
  out.dateOrder = order;
  return true;
}

}  // namespace statements

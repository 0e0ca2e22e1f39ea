#include "statements/readers.h"

namespace statements {

namespace {

// The first line that holds anything.
std::string firstLine(std::string_view bytes) {
  bytes = withoutBom(bytes);
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string t = core::trimmed(bytes.substr(at, end - at), core::kWhiteSpace);
    if (!t.empty()) return t;
    at = end + 1;
  }
  return {};
}

// QIF dates: M/D/Y with "/" or "-" (D/M/Y where the program that wrote
// the file puts the day first), a year of two or four digits, an
// apostrophe before a two-digit year of the 2000s ("3/ 1'26"); also the
// ISO and the dotted day-first forms.
std::optional<Date> qifDate(std::string_view text, bool dayFirst) {
  std::string t;
  bool apostrophe = false;
  for (char c : text) {
    if (c == ' ') continue;
    if (c == '\'') {
      apostrophe = true;
      c = '/';
    }
    t += c;
  }
  if (t.size() >= 8 && t[4] == '-') return parseDate(t, DateForm::Iso);
  if (t.find('.') != std::string::npos) return parseDate(t, DateForm::DayFirst);
  for (char& c : t)
    if (c == '-') c = '/';
  std::size_t last = t.rfind('/');
  if (last != std::string::npos && t.size() - last - 1 == 2) {
    // The apostrophe marks the 2000s; without it 70 to 99 are the 1900s.
    if (apostrophe) t.insert(last + 1, "20");
    else if (t[last + 1] >= '7' && t[last + 1] <= '9') t.insert(last + 1, "19");
  }
  if (dayFirst) {
    for (char& c : t)
      if (c == '/') c = '.';
    return parseDate(t, DateForm::DayFirst);
  }
  return parseDate(t, DateForm::MonthFirst);
}

}  // namespace

bool looksLikeQif(std::string_view bytes) {
  std::string first = core::lower(firstLine(bytes));
  return first.rfind("!type:", 0) == 0 || first.rfind("!account", 0) == 0 ||
         first.rfind("!option:", 0) == 0 || first.rfind("!clear:", 0) == 0;
}

namespace {

bool readQifAs(std::string_view bytes, bool dayFirst, Statement& out, std::string& error, bool& dateFault) {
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
  std::size_t at = 0;
  auto fail = [&](int line, const std::string& why) {
    error = "line " + std::to_string(line) + ": " + why;
    return false;
  };
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view raw = bytes.substr(at, end - at);
    at = end + 1;
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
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
      if (code == 'N' && out.accountNumber.empty()) out.accountNumber = value;
      continue;
    }
    if (section == Section::List) continue;
    if (code == '^' && !open) continue;  // an empty record
    if (!open) {
      open = true;
      haveDate = haveAmount = false;
      current = {};
      payee.clear();
      memo.clear();
      startLine = number;
    }
    switch (code) {
      case 'D':
        if (auto d = qifDate(value, dayFirst)) {
          current.date = *d;
          haveDate = true;
        } else {
          dateFault = true;
          return fail(number, "the date \"" + value.substr(0, 40) + "\" does not parse");
        }
        break;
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

// Month first, as most programs write QIF; when a date does not read so,
// the whole file is tried with the day first (31/12/2026) before refusing.
bool readQif(std::string_view bytes, Statement& out, std::string& error) {
  bool dateFault = false;
  if (readQifAs(bytes, false, out, error, dateFault)) return true;
  if (!dateFault) return false;
  std::string dayFirstError;
  bool again = false;
  if (readQifAs(bytes, true, out, dayFirstError, again)) return true;
  out = {};
  return false;
}

}  // namespace statements

#include "commands/export_journal.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "commands/export_periodic.h"
#include "core/calendar.h"
#include "core/money.h"
#include "core/text.h"
#include "core/years.h"
#include "formats/transaction_book.h"
#include "platform/cp437.h"

namespace commands {

namespace {

using core::trimmed;

using core::nearestYear;
using formats::fieldNumber;

// A field of exactly its digits (no blanks, no sign).
std::optional<int> digits(std::string_view field) {
  if (field.empty()) return std::nullopt;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Text of the disk as UTF-8 on one line, without the characters that end or
// split a name, a description or a code in the two tools' journals.
std::string cleanText(std::string_view bytes, std::string_view refused) {
  std::string plain;
  for (char c : bytes) {
    unsigned char u = static_cast<unsigned char>(c);
    // 255 is a no-break space, which both tools take for a blank.
    plain += (u < 32 || u == 127 || u == 255 || refused.find(c) != std::string_view::npos) ? ' ' : c;
  }
  std::string out;
  for (char c : trimmed(plain))
    if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
  return platform::cp437::toUtf8(out);
}

// One level of an account name: two blanks would end the name, ":" starts
// a level, ";" a comment.
std::string namePart(std::string_view bytes, const std::string& fallback) {
  std::string part = cleanText(bytes, ":;");
  return part.empty() ? fallback : part;
}

// Dollars as "$-12.34"; another commodity after the figure: "-12.34 EUR".
std::string money(long long cents, const std::string& commodity = "") {
  if (commodity.empty()) return core::journalMoney(core::Cents(cents));
  return core::plainMoney(core::Cents(cents)) + " " + commodity;
}

// The account's currency as its statements gave it; "" for dollars.
std::string commodityOf(const TransactionDisk& disk, std::string_view id) {
  auto it = disk.currencies.find(std::string(id));
  return it == disk.currencies.end() || it->second == "USD" ? std::string() : it->second;
}

std::string twoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

struct Posting {
  std::string account;
  long long cents;
  std::string note;
  // A balance assignment ("= $950.00") in place of the amount; a posting
  // without either takes what balances the transaction.
  std::optional<long long> assigned = std::nullopt;
  bool elided = false;
};

struct Entry {
  int date = 0;  // year * 10000 + month * 100 + day
  bool cleared = false;
  std::string code, description, comment, account;
  std::optional<long long> balance;  // a balance record: the balance it sets
  std::string commodity;             // "" for dollars
  bool opening = false;              // the opening balance of an account
  std::optional<long long> asserted; // a reconciliation: the balance asserted
  std::vector<Posting> postings;     // the account's posting first
};

std::string dateText(int date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
  return text;
}

std::string transaction(int date, bool cleared, const std::string& code,
                        const std::string& description, const std::string& comment,
                        const std::vector<Posting>& postings, const std::string& commodity) {
  std::string out = dateText(date) + (cleared ? " *" : "");
  if (!code.empty()) out += " (" + code + ")";
  out += " " + description;
  if (!comment.empty()) out += "  ; " + comment;
  out += "\n";
  for (const Posting& p : postings) {
    out += "    " + p.account;
    if (p.assigned) out += "  = " + money(*p.assigned, commodity);
    else if (!p.elided) out += "  " + money(p.cents, commodity);
    if (!p.note.empty()) out += "  ; " + p.note;
    out += "\n";
  }
  return out + "\n";
}

class Namer {
 public:
  explicit Namer(const TransactionDisk& disk) : disk_(disk) {
    std::map<std::string, int> uses{{"Cash", 1}};
    std::array<std::string, formats::kAccountSlots> names;
    for (int slot = 1; slot <= formats::kAccountSlots; ++slot) {
      const formats::AccountRecord& a = disk.accounts[std::size_t(slot - 1)];
      if (a.empty()) continue;
      std::string name = namePart(a.description(), namePart(a.number(), ""));
      if (name.empty()) name = "Account " + cleanText(a.id(), ":;");
      names[std::size_t(slot - 1)] = name;
      ++uses[name];
    }
    for (int slot = 1; slot <= formats::kAccountSlots; ++slot) {
      const formats::AccountRecord& a = disk.accounts[std::size_t(slot - 1)];
      if (a.empty()) continue;
      std::string name = names[std::size_t(slot - 1)];
      if (uses[name] > 1) name += " " + cleanText(a.id(), ":;");
      accounts_[std::string(a.id())] = "Assets:" + name;
    }
  }

  std::string account(std::string_view id) const {
    if (id == "  ") return "Assets:Cash";
    auto it = accounts_.find(std::string(id));
    return it != accounts_.end() ? it->second : "Assets:Account " + cleanText(id, ":;");
  }

  std::string split(std::string_view code) const {
    std::optional<int> c = digits(code.substr(0, 2)), s = digits(code.substr(2));
    const std::string shown = cleanText(code, ":;");
    if (!c || !s || code.size() != 4) return "Unassigned:Code " + shown;
    if (*c >= 1 && *c <= 14 && *s >= 1 && *s <= 10) {
      std::string sub = namePart(disk_.titles.title(*c, *s + 1), "Subcategory " + twoDigits(*s));
      if (*c == 1) return "Income:" + sub;
      return "Expenses:" + namePart(disk_.titles.title(*c, 1), "Category " + twoDigits(*c)) + ":" +
             sub;
    }
    if (*c >= 20 && *c <= 39) {
      for (const std::string& entry : disk_.assetEntries) {
        if (entry.size() < 6 || entry.compare(0, 4, code) != 0) continue;
        std::string title = namePart(std::string_view(entry).substr(5), "Code " + shown);
        return (code[0] == '2' ? "Liabilities:" : "Transfers:") + title;
      }
      return "Transfers:Code " + shown;
    }
    return "Unassigned:Code " + shown;
  }

 private:
  const TransactionDisk& disk_;
  std::map<std::string, std::string> accounts_;
};

}  // namespace

void readStatementCurrencies(std::string_view bytes, TransactionDisk& disk) {
  for (std::string_view line : core::splitLines(bytes)) {
    // "ID currency=EUR": only three capitals, which no journal reads otherwise.
    if (line.size() != 15 || line.substr(2, 10) != " currency=") continue;
    std::string_view code = line.substr(12);
    if (std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
      disk.currencies[std::string(line.substr(0, 2))] = std::string(code);
  }
}

std::string journal(const TransactionDisk& disk, int todayYear) {
  Namer names(disk);
  std::vector<Entry> entries;
  std::string leftOut;

  for (std::size_t i = 0; i < disk.records.size(); ++i) {
    const formats::TransactionRecord& r = disk.records[i];
    const std::string where = "record " + std::to_string(i + 1);
    if (r.description() == formats::kTransferredMark) continue;
    std::optional<int> month = digits(r.month()), day = digits(r.day()), yy = digits(r.year());
    if (!month || !yy || *month < 1 || *month > 12) {
      leftOut += "; " + where + " left out: its date " + cleanText(r.date(), "") +
                 " is not a date\n";
      continue;
    }
    const int year = nearestYear(*yy, todayYear);
    Entry e;
    e.comment = where;
    // The suite counts a record by its month and year alone: keep it in its
    // month even where the day is not a day.
    int d = day ? *day : 0;
    if (d < 1 || d > core::daysInMonth(year, *month)) {
      e.comment += ", dated " + cleanText(r.date(), "") + " on the disk";
      d = std::clamp(d, 1, core::daysInMonth(year, *month));
    }
    e.date = year * 10000 + *month * 100 + d;
    e.cleared = r.cleared() == 'R';
    e.account = names.account(r.accountId());
    e.commodity = commodityOf(disk, r.accountId());
    e.code = cleanText(r.reference(), "()");
    // A mark or a code at its start would read as the record's status or
    // code.
    e.description = cleanText(r.description(), ";");
    while (!e.description.empty() && std::string_view("*!(").find(e.description[0]) != std::string_view::npos)
      e.description = trimmed(e.description.substr(1));

    const formats::BalanceEffect effect = formats::balanceEffect(r);
    if (effect == formats::BalanceEffect::Sets) {
      std::optional<long> balance = fieldNumber(r.balance());
      if (!balance) {
        leftOut += "; " + where + " left out: its balance is not a number\n";
        continue;
      }
      e.balance = *balance;
      if (e.description.empty()) e.description = "Opening balance";
      entries.push_back(std::move(e));
      continue;
    }
    std::optional<long> amount = fieldNumber(r.amount());
    const long long sign = effect == formats::BalanceEffect::Raises ? 1 : -1;
    e.postings.push_back({e.account, 0, ""});
    long long split = 0;
    std::string unreadable;
    for (int g = 1; g <= formats::kDistributionGroups; ++g) {
      formats::DistributionGroup group = r.group(g);
      std::optional<long> cents = fieldNumber(group.amount);
      if (!cents) {
        unreadable += (unreadable.empty() ? "split " : ", split ") + std::to_string(g) + " reads " +
                      cleanText(group.amount, "");
        continue;
      }
      if (*cents == 0) continue;
      e.postings.push_back({names.split(group.code), -sign * *cents, ""});
      split += *cents;
    }
    if (!amount) {
      // The suite counts the splits, not the amount: so does the journal.
      e.comment += ", amount " + cleanText(r.amount(), "") + " unreadable: the splits' sum";
      amount = long(split);
    }
    e.postings.front().cents = sign * *amount;
    // What the readable splits leave of the amount goes to Unassigned.
    if (split != *amount || !unreadable.empty())
      e.postings.push_back({"Unassigned", -sign * (*amount - split), unreadable});
    entries.push_back(std::move(e));
  }

  // An account that no balance record opens opens at the balance its
  // account record holds for the time before its first record (bytes
  // 39-48, as the register writes them), or, where that is blank, at what
  // its records leave unexplained of its balance field; one without
  // records, on the day of the export.
  for (int slot = 1; slot <= formats::kAccountSlots; ++slot) {
    const formats::AccountRecord& a = disk.accounts[std::size_t(slot - 1)];
    if (a.empty()) continue;
    const std::string account = names.account(a.id());
    long long net = 0;
    int first = 0;
    bool opened = false;
    for (const Entry& e : entries) {
      if (e.account != account) continue;
      opened = opened || e.balance.has_value();
      if (!e.postings.empty()) net += e.postings.front().cents;
      if (first == 0 || e.date < first) first = e.date;
    }
    if (opened) continue;
    // An account without records opens today, so that the periodic
    // transactions of its automatic ones start from its balance.
    if (first == 0) first = disk.today.year * 10000 + disk.today.month * 100 + disk.today.day;
    const std::string_view openingField =
        formats::field(a.bytes, formats::kOpeningBalanceFrom, formats::kOpeningBalanceTo);
    std::optional<long> amount;
    std::string from;
    if (formats::holdsOpeningBalance(a)) {
      amount = formats::accountBalanceValue(openingField);
      from = "its opening balance";
    } else if (std::optional<long> stored = formats::accountBalanceValue(a.balanceField(slot));
               stored && a.balanceField(slot).find_first_not_of(' ') != std::string_view::npos) {
      amount = *stored - net;
      from = "its balance";
    }
    if (!amount || *amount == 0) continue;
    Entry opening;
    opening.date = first;
    opening.opening = true;
    opening.account = account;
    opening.commodity = commodityOf(disk, a.id());
    opening.description = "Opening balance";
    opening.comment = "account " + cleanText(a.id(), "") + ": " + from + " in GENERAL.INF";
    opening.postings = {{account, *amount, ""}, {"Equity:Opening Balances", -*amount, ""}};
    entries.push_back(std::move(opening));
  }

  // A kept reconciliation asserts the balance at the end of its day.
  for (const formats::Reconciliation& k : disk.reconciliations) {
    Entry a;
    a.date = k.date.year * 10000 + k.date.month * 100 + k.date.day;
    a.account = names.account(k.accountId);
    a.asserted = k.registerCents;
    a.commodity = commodityOf(disk, k.accountId);
    a.description = "Reconciled with the bank";
    a.comment = "statement balance " + money(k.statementCents, a.commodity) + ", outstanding " +
                money(k.registerCents - k.statementCents, a.commodity);
    entries.push_back(std::move(a));
  }
  if (!disk.reconciliationProblem.empty())
    leftOut += "; " + cleanText(disk.reconciliationProblem, "") + ": left out\n";

  // A day's opening balances first, then its records, its balance records
  // and the balances reconciled.
  auto rank = [](const Entry& e) { return e.opening ? 0 : e.asserted ? 3 : e.balance ? 2 : 1; };
  std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    return a.date != b.date ? a.date < b.date : rank(a) < rank(b);
  });
  std::string out = "; The transaction data disk as a journal, written by budget export.\n";
  out += leftOut + "\n";
  // What each account's records (not its balance records) add up to so
  // far, in the journal's order.
  std::map<std::string, long long> recordsSoFar;
  for (Entry& e : entries) {
    if (e.asserted) {
      out += dateText(e.date) + " " + e.description + "  ; " + e.comment + "\n    " + e.account + "  " +
             (e.commodity.empty() ? std::string("$0") : "0 " + e.commodity) + " = " +
             money(*e.asserted, e.commodity) + "\n\n";
      continue;
    }
    if (e.balance) {
      // A balance record sets its account's balance before the records of
      // its disk (a continuing disk's transferred balance leaves out the
      // uncleared records it carries, dated before it). The journal says
      // so as a balance assignment at the end of its day: the balance
      // then, which holds whether the journal stands alone or follows the
      // journal of the disk before it.
      const long long assigned = *e.balance + recordsSoFar[e.account];
      e.postings = {{e.account, 0, "", assigned}, {"Equity:Opening Balances", 0, "", std::nullopt, true}};
    } else if (!e.postings.empty()) {
      recordsSoFar[e.account] += e.postings.front().cents;
    }
    out += transaction(e.date, e.cleared, e.code, e.description, e.comment, e.postings, e.commodity);
  }
  out += periodicTransactions(disk.automatic, disk.today,
                              {[&](std::string_view id) { return names.account(id); },
                               [&](std::string_view code) { return names.split(code); },
                               [](std::string_view text) { return cleanText(text, ";"); }});
  return out;
}

namespace {

// Where a disk stands in its chain: the date its transferred balances
// carry, or (a disk that starts a chain) its earliest record's.
std::pair<int, int> chainPlace(const TransactionDisk& disk, int todayYear) {
  auto date = [&](const formats::TransactionRecord& r) -> std::optional<int> {
    std::optional<int> month = digits(r.month()), day = digits(r.day()), yy = digits(r.year());
    if (!month || !day || !yy || *month < 1 || *month > 12) return std::nullopt;
    return nearestYear(*yy, todayYear) * 10000 + *month * 100 + *day;
  };
  if (!disk.records.empty()) {
    const formats::TransactionRecord& first = disk.records.front();
    if (first.flag() == 'T' && first.reference().substr(0, 1) == "b")
      if (std::optional<int> d = date(first)) return {*d, 1};
  }
  int earliest = 0;
  for (const formats::TransactionRecord& r : disk.records)
    if (std::optional<int> d = date(r); d && (earliest == 0 || *d < earliest)) earliest = *d;
  return {earliest, 0};
}

}  // namespace

std::string chainJournal(std::vector<NamedDisk> disks, int todayYear) {
  std::vector<std::pair<std::pair<int, int>, std::size_t>> order;
  for (std::size_t i = 0; i < disks.size(); ++i) order.push_back({chainPlace(disks[i].disk, todayYear), i});
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // A continuing disk carries its automatic transactions whole: only the
  // last disk of the chain says what is still to come.
  for (std::size_t k = 0; k + 1 < order.size(); ++k) disks[order[k].second].disk.automatic.clear();
  std::string out;
  for (const auto& [place, i] : order) {
    std::string shown = disks[i].name;
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    out += "; ---- disk " + shown + "\n" + journal(disks[i].disk, todayYear);
  }
  return out;
}

}  // namespace commands

#include "commands/export_journal.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "core/calendar.h"
#include "core/money.h"
#include "core/text.h"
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

std::string money(long long cents) { return core::journalMoney(core::Cents(cents)); }

std::string twoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

struct Posting {
  std::string account;
  long long cents;
  std::string note;
};

struct Entry {
  int date = 0;  // year * 10000 + month * 100 + day
  bool cleared = false;
  std::string code, description, comment, account;
  std::optional<long long> balance;  // a balance record: the balance it sets
  bool opening = false;              // the opening balance of an account
  std::vector<Posting> postings;     // the account's posting first
};

std::string dateText(int date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
  return text;
}

std::string transaction(int date, bool cleared, const std::string& code,
                        const std::string& description, const std::string& comment,
                        const std::vector<Posting>& postings) {
  std::string out = dateText(date) + (cleared ? " *" : "");
  if (!code.empty()) out += " (" + code + ")";
  out += " " + description;
  if (!comment.empty()) out += "  ; " + comment;
  out += "\n";
  for (const Posting& p : postings) {
    out += "    " + p.account + "  " + money(p.cents);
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
  // its records leave unexplained of its balance field.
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
    if (opened || first == 0) continue;
    const std::string_view openingField =
        formats::field(a.bytes, formats::kOpeningBalanceFrom, formats::kOpeningBalanceTo);
    std::optional<long> amount;
    std::string from;
    if (openingField.find_first_not_of(' ') != std::string_view::npos) {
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
    opening.description = "Opening balance";
    opening.comment = "account " + cleanText(a.id(), "") + ": " + from + " in GENERAL.INF";
    opening.postings = {{account, *amount, ""}, {"Equity:Opening Balances", -*amount, ""}};
    entries.push_back(std::move(opening));
  }

  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.date != b.date ? a.date < b.date : a.opening > b.opening;
  });
  std::string out = "; The transaction data disk as a journal, written by budget export.\n";
  out += leftOut + "\n";
  std::map<std::string, long long> balances;
  for (Entry& e : entries) {
    long long& balance = balances[e.account];
    if (e.balance) {
      // A balance record sets its account's balance: the step to it comes
      // from the opening balances.
      const long long step = *e.balance - balance;
      e.postings = {{e.account, step, ""}, {"Equity:Opening Balances", -step, ""}};
    }
    balance += e.postings.front().cents;
    out += transaction(e.date, e.cleared, e.code, e.description, e.comment, e.postings);
  }
  return out;
}

}  // namespace commands

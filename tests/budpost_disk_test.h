// A small transaction data disk for the actual-amount transfer, written
// with the record layouts of the transaction disk, and the keys that take
// budpost through its questions.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "formats/transaction_records.h"
#include "tests/support/test_machine.h"

namespace budpost_test {

using testing_support::TestMachine;

inline std::string account(const std::string& id, const std::string& number,
                           const std::string& description) {
  formats::AccountRecord r;
  formats::setField(r.bytes, 1, 2, id);
  formats::setField(r.bytes, 3, 22, number);
  formats::setField(r.bytes, 23, 38, description);
  return r.bytes;
}

// GENERAL.INF: the given accounts in slots 1 on, empty slots after them.
inline std::string generalInf(const std::vector<std::string>& accounts) {
  std::string out;
  for (int slot = 0; slot < formats::kAccountSlots; ++slot)
    out += slot < int(accounts.size()) ? accounts[std::size_t(slot)]
                                       : std::string(formats::kAccountRecordLength, ' ');
  return out;
}

// Seven bytes of cents, right-aligned.
inline std::string cents(long value) {
  char text[16];
  std::snprintf(text, sizeof text, "%7ld", value);
  return text;
}

struct Group {
  std::string amount;  // 7 bytes
  std::string code;    // 4 bytes
};

struct Transaction {
  std::string id = "A1";
  std::string reference = "101  ";
  std::string date = "061526";  // month, day, year
  std::string description = "Groceries";
  std::vector<Group> groups;
};

inline std::string record(const Transaction& t) {
  formats::TransactionRecord r;
  formats::setField(r.bytes, 2, 3, t.id);
  formats::setField(r.bytes, 4, 8, t.reference);
  formats::setField(r.bytes, 9, 14, t.date);
  formats::setField(r.bytes, 15, 44, t.description);
  formats::setField(r.bytes, 45, 51, cents(0));
  formats::setField(r.bytes, 52, 60, "      000");
  for (int g = 0; g < formats::kDistributionGroups; ++g) {
    int p = 61 + g * 11;
    std::string bytes = formats::kEmptyGroup;
    if (g < int(t.groups.size())) bytes = t.groups[std::size_t(g)].amount + t.groups[std::size_t(g)].code;
    formats::setField(r.bytes, p, p + 10, bytes);
  }
  return r.bytes;
}

// A transaction of one group.
inline Transaction spending(long amount, const std::string& code, const std::string& date = "061526",
                            const std::string& id = "A1") {
  Transaction t;
  t.id = id;
  t.date = date;
  t.groups = {{cents(amount), code}};
  return t;
}

// Money in: a deposit (reference "d") of one group.
inline Transaction deposit(long amount, const std::string& code, const std::string& date = "061526",
                           const std::string& id = "A1") {
  Transaction t = spending(amount, code, date, id);
  t.reference = "d    ";
  return t;
}

struct Disk {
  std::vector<std::string> accounts = {account("A1", "111-222", "Checking"),
                                       account("A2", "333-444", "Savings")};
  std::vector<Transaction> transactions;
};

inline void writeDisk(TestMachine& t, const Disk& d) {
  t.writeFile('B', "GENERAL.INF", generalInf(d.accounts));
  std::string all;
  for (const Transaction& tr : d.transactions) all += record(tr);
  t.writeFile('B', "TRANSACT.DAT", all);
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(std::int16_t(d.transactions.size()), 1, 0));
}

// A line of the non-transferable list for a group of spending() or the
// Groceries records: record number, account, reference, date, description,
// amount and index code.
inline std::string listed(int recordNumber, const std::string& amount, const std::string& code,
                          const std::string& date = "06/15/26") {
  char number[16];
  std::snprintf(number, sizeof number, "%6d", recordNumber);
  return std::string(number) + "   A1   101    " + date + " Groceries                      " +
         amount + "   " + code;
}

// The data set that budmenu holds when it starts budpost, and its disk.
inline void startedFromBudgetMenu(TestMachine& t) {
  t.writeFile('B', "acval.dat", "old actual amounts\r\n");
  t.writeFile('B', "year.dat", "\"2025\"\r\n");
  t.state.lastMenu = 1;
  t.state.budgetLoaded = 1;
  t.state.budget.title(3, 1) = "  HOUSING  ";
  t.state.budget.year = "2025";
  t.state.budget.actual(3, 6, 2) = 77.0f;
}

// The account table as it stands, the year, and no printout.
inline void acceptAccountsAndYear(TestMachine& t, const std::string& year = "26") {
  t.f(2).type(year).enter();
}
inline void transferWithoutPrintout(TestMachine& t) {
  acceptAccountsAndYear(t);
  t.type("N");
}

// The test machine's console with a look at the machine at every key wait
// and every tone: the user swapping diskettes at a prompt, or a message
// that only stands while the tone sounds.
class WatchingConsole : public platform::Console {
 public:
  explicit WatchingConsole(TestMachine& t) : inner_(t.console) {
    t.machine.emplace(t.folder, t.config, *this);
  }
  std::function<void()> onKeyWait = [] {};
  std::function<void()> onTone = [] {};

  void show(const platform::VideoMemory& v) override { inner_.show(v); }
  platform::Key waitKey(const platform::VideoMemory& v) override {
    onKeyWait();
    return inner_.waitKey(v);
  }
  std::optional<platform::Key> pollKey(const platform::VideoMemory& v) override {
    return inner_.pollKey(v);
  }
  void flushTypeAhead() override { inner_.flushTypeAhead(); }
  void tone(int hertz, double ticks) override {
    inner_.tone(hertz, ticks);
    onTone();
  }
  void pause(int ms) override { inner_.pause(ms); }
  int colours() const override { return inner_.colours(); }
  int endRequested() const override { return inner_.endRequested(); }
  [[noreturn]] void endForSignal(int signal) override {
    inner_.endForSignal(signal);
    std::abort();
  }

 private:
  testing_support::ScriptedConsole& inner_;
};

}  // namespace budpost_test

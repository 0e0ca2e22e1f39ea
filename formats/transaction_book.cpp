/*
 * Holds one disk's transaction and account records in memory and works out the running balances
 * from them. Loading reads the stored files, fills in opening balances that are not held yet and
 * recomputes each account. An edit clears the register cache, checks its input, alters the records
 * and rebalances the accounts concerned, and it is undone if a balance leaves the field range.
 * Saving first compares the disk with the copies kept from the last load or save, then writes in
 * an order that lets the count file commit the records. For that, records_ keeps those already on
 * disk in front and new ones behind.
 */
#include "formats/transaction_book.h"

#include <algorithm>
#include <cctype>

#include "formats/transaction_files.h"

namespace formats {

namespace {

bool allDigits(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// Text longer than the width loses characters on its left: "12345" in width 3 gives "345".
std::string rightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text.substr(text.size() - width);
}

// Anything unreadable or outside 0 to 99 becomes 0, which checkFields then refuses as a month or
// day.
int twoDigits(std::string_view t) {
  auto v = fieldNumber(t);
  return v && *v >= 0 && *v <= 99 ? int(*v) : 0;
}

// Cash is the account of two blanks. It has no account record, so slotOf answers 0 for it and its
// register starts from zero.
const std::string kCashId = "  ";

// A stable radix sort of register keys on their bits 16 to 37 (the flag
// and the date); the record numbers below come in ascending order already.
void sortByDate(std::vector<std::uint64_t>& keys) {
  std::vector<std::uint64_t> out(keys.size());
  // Two passes of 11 bits, the low half first. The second pass relies on the first one's order
  // staying intact among equal digits.
  for (int shift : {16, 27}) {
    std::array<std::uint32_t, 2049> count{};
    // Counting one place up makes the sums below give, for each digit, the number of keys with a
    // smaller digit, which is its first place in the output.
    for (std::uint64_t k : keys) ++count[((k >> shift) & 2047) + 1];
    for (std::size_t b = 0; b < 2048; ++b) count[b + 1] += count[b];
    for (std::uint64_t k : keys) out[count[(k >> shift) & 2047]++] = k;
    keys.swap(out);
  }
}

// Whether every balance of the lines is in the range of the balance fields.
bool balancesInRange(const std::vector<RegisterLine>& lines) {
  return std::all_of(lines.begin(), lines.end(), [](const RegisterLine& l) {
    return l.balance >= kMinAccountBalance && l.balance <= kMaxAccountBalance;
  });
}

}  // namespace

// ---- number forms

std::string accountBalanceText(long cents) {
  // The clamp must come first: the padding subtracts the digit count from 6 or 7, and a longer
  // number would wrap around. The result has ten characters either way: 12345 gives "0000123.45"
  // and -12345 gives "-000123.45".
  cents = std::clamp(cents, kMinAccountBalance, kMaxAccountBalance);
  bool negative = cents < 0;
  long v = negative ? -cents : cents;
  std::string whole = std::to_string(v / 100);
  whole.insert(0, (negative ? 6 : 7) - whole.size(), '0');
  std::string c = std::to_string(v % 100);
  if (c.size() < 2) c.insert(0, "0");
  return (negative ? "-" : "") + whole + "." + c;
}

// Reads the ten-character form back into cents. Ten blanks count as zero, a minus is accepted in
// the first column alone, and the column of the point is skipped without a compare. "     12.34"
// gives 1234 and "       .50" gives 50.
std::optional<long> accountBalanceValue(std::string_view f) {
  if (f.size() != 10) return std::nullopt;
  if (f == std::string_view("          ")) return 0;
  bool negative = f[0] == '-';
  std::string_view whole = f.substr(negative ? 1 : 0, negative ? 6 : 7);
  // Leading blanks are tolerated in the whole units.
  while (!whole.empty() && whole.front() == ' ') whole.remove_prefix(1);
  std::string_view cents = f.substr(8, 2);
  if ((!whole.empty() && !allDigits(whole)) || !allDigits(cents)) return std::nullopt;
  long v = (whole.empty() ? 0 : std::stol(std::string(whole))) * 100 + std::stol(std::string(cents));
  return negative ? -v : v;
}

std::string recordBalanceText(long cents) {
  // A balance of zero or below is written as the no-balance text, so the record field cannot show
  // an overdrawn account. The account's own field does carry the sign.
  if (cents < 1) return kNoBalance;
  return rightAligned(std::to_string(std::min(cents, 999'999'999L)), 9);
}

// ---- one transaction

long centsOf(std::string_view f) { return fieldNumber(f).value_or(0); }

bool isDeposit(const TransactionRecord& r) { return balanceEffect(r) == BalanceEffect::Raises; }
bool isBalanceRecord(const TransactionRecord& r) { return balanceEffect(r) == BalanceEffect::Sets; }
// A locked record can be neither changed nor removed, and applyBalances leaves its balance text
// alone, though its amount still counts in the register. bytes[14] is the first character of the
// description, tested before the longer compare.
bool isLocked(const TransactionRecord& r) {
  return r.flag() == 'A' || r.flag() == 'T' || (r.bytes[14] == '*' && r.description() == kTransferredMark) ||
         (isBalanceRecord(r) && r.description().substr(0, kTransferredBalance.size()) == kTransferredBalance);
}

// Turns month, day, year into a number that sorts by time: "031587" gives 870315. The largest
// result, 999999, fits the 20 bits registerOf reserves for it. Years have two digits, so 00 sorts
// before 99.
int dateKey(const TransactionRecord& r) {
  // The common case, six digits, without the general field reader.
  const char* d = r.bytes.data() + 8;
  if (r.bytes.size() >= 14 && std::all_of(d, d + 6, [](char c) { return c >= '0' && c <= '9'; }))
    return ((d[4] - '0') * 10 + (d[5] - '0')) * 10000 + ((d[0] - '0') * 10 + (d[1] - '0')) * 100 +
           (d[2] - '0') * 10 + (d[3] - '0');
  // Parts that are blank or unreadable count as 0, so such a record sorts ahead of the properly
  // dated ones of its kind.
  return twoDigits(r.year()) * 10000 + twoDigits(r.month()) * 100 + twoDigits(r.day());
}

TransactionFields fieldsOf(const TransactionRecord& r) {
  TransactionFields f;
  f.cleared = r.cleared() == 'R';
  f.accountId = std::string(r.accountId());
  f.reference = std::string(r.reference());
  f.date = std::string(r.date());
  f.description = std::string(r.description());
  f.amount = centsOf(r.amount());
  for (int i = 1; i <= kDistributionGroups; ++i) {
    // Groups are numbered from 1, splits from 0.
    DistributionGroup g = r.group(i);
    f.splits[std::size_t(i - 1)] = {centsOf(g.amount), std::string(g.code)};
  }
  return f;
}

TransactionRecord recordOf(const TransactionFields& f, const TransactionRecord& base) {
  // Starting from base keeps the bytes that have no field here, among them the balance in 52 to
  // 60. Positions passed to setField count from 1 and include both ends.
  TransactionRecord r = base;
  r.bytes.resize(kTransactionRecordLength, ' ');
  setField(r.bytes, 1, 1, f.cleared ? "R" : " ");
  setField(r.bytes, 2, 3, f.accountId);
  setField(r.bytes, 4, 8, f.reference);
  setField(r.bytes, 9, 14, f.date);
  setField(r.bytes, 15, 44, f.description);
  setField(r.bytes, 45, 51, core::recordAmount(f.amount));
  for (int i = 0; i < kDistributionGroups; ++i) {
    const Split& s = f.splits[std::size_t(i)];
    // Each group takes 11 bytes, seven of amount and four of code. The second one (i = 1) starts
    // at 72, with its amount in 72 to 78 and its code in 79 to 82.
    int p = 61 + i * 11;
    // A split of zero is stored as the empty group, and its code is dropped with it.
    if (s.cents == 0) {
      setField(r.bytes, p, p + 10, kEmptyGroup);
    } else {
      setField(r.bytes, p, p + 6, core::recordAmount(s.cents));
      setField(r.bytes, p + 7, p + 10, s.code);
    }
  }
  return r;
}

// ---- load and save

TransactionBook TransactionBook::empty() { return TransactionBook{}; }

// Reads the three files without interpreting the records. Files longer than needed are accepted
// and the excess is ignored, which the save order depends on; shorter ones are reported as
// damaged.
core::Expected<StoredTransactionDisk> readStoredDisk(const platform::Drives& drives, char drive) {
  StoredTransactionDisk disk;
  auto damaged = [](const char* file, std::string message) {
    return core::failDos(platform::kInputPastEnd, std::move(message), file);
  };
  std::string general;
  if (auto e = drives.readFile(drive, "GENERAL.INF", general)) return core::failDos(e, {}, "GENERAL.INF");
  if (general.size() < std::size_t(kAccountSlots * kAccountRecordLength))
    return damaged("GENERAL.INF", "GENERAL.INF HOLDS FEWER THAN 15 ACCOUNT RECORDS");
  for (int i = 0; i < kAccountSlots; ++i)
    disk.accounts[std::size_t(i)].bytes = general.substr(std::size_t(i * kAccountRecordLength), kAccountRecordLength);
  std::string count;
  if (auto e = drives.readFile(drive, "TRECORD.CNT", count)) return core::failDos(e, {}, "TRECORD.CNT");
  if (count.size() < std::size_t(kCountRecordLength))
    return damaged("TRECORD.CNT", "TRECORD.CNT IS SHORTER THAN ITS 6 BYTES");
  // The count record holds three numbers, two bytes apart. An unreadable first one is taken as no
  // records.
  const int n = decodeCount(count).value_or(0);
  disk.countSecond = decodeCount(count.substr(2)).value_or(1);
  disk.countThird = decodeCount(count.substr(4)).value_or(0);
  if (n < 0) return damaged("TRECORD.CNT", "TRECORD.CNT HOLDS A NEGATIVE RECORD COUNT");
  std::string data;
  // With a count of zero the data file is not opened, so it need not exist.
  if (n > 0) {
    if (auto e = drives.readFile(drive, "TRANSACT.DAT", data)) return core::failDos(e, {}, "TRANSACT.DAT");
    if (data.size() < std::size_t(n) * kTransactionRecordLength)
      return damaged("TRANSACT.DAT", "TRECORD.CNT COUNTS " + std::to_string(n) + " RECORDS BUT TRANSACT.DAT HOLDS " +
                                         std::to_string(data.size() / kTransactionRecordLength));
  }
  disk.count = n;
  disk.records.resize(std::size_t(n));
  for (int i = 0; i < n; ++i)
    disk.records[std::size_t(i)].bytes.assign(data, std::size_t(i) * kTransactionRecordLength,
                                              kTransactionRecordLength);
  return disk;
}

BookError TransactionBook::load(const platform::Drives& drives, char drive, TransactionBook& out) {
  core::Expected<StoredTransactionDisk> stored = readStoredDisk(drives, drive);
  if (!stored) return {platform::DosError(stored.dosError()), stored.message()};
  TransactionBook book;
  book.accounts_ = stored->accounts;
  book.countSecond = stored->countSecond;
  book.countThird = stored->countThird;
  book.records_ = std::move(stored->records);
  book.savedCount_ = stored->count;
  // Copied before the opening balances are derived, so the saved copy matches the disk byte for
  // byte. save compares against it, and whatever is derived from here on counts as unsaved.
  book.savedAccounts_ = book.accounts_;
  book.deriveOpeningBalances();
  // Balances as the records say; ones that do not fit stay as stored.
  std::vector<std::string> ids{kCashId};
  for (const AccountRecord& a : book.accounts_)
    if (!a.empty()) ids.emplace_back(a.id());
  for (const std::string& id : ids) book.rebalance(id);
  // out is replaced only here, so a failed load leaves the caller's book as it was.
  out = std::move(book);
  return {};
}

namespace {

std::string_view openingField(const AccountRecord& a) {
  return field(a.bytes, kOpeningBalanceFrom, kOpeningBalanceTo);
}

}  // namespace

// Reading the field and writing it again must give the same bytes. Ten blanks read as 0 but are
// written as "0000000.00", so a blank field counts as not holding an opening balance.
bool holdsOpeningBalance(const AccountRecord& a) {
  const std::optional<long> v = accountBalanceValue(openingField(a));
  return v && accountBalanceText(*v) == openingField(a);
}

// Works back from the stored balance to the opening balance for accounts that lack one. With
// 150.00 stored and records that add up to 50.00 from zero, the opening balance is 100.00. With no
// records it is the stored balance itself.
void TransactionBook::deriveOpeningBalances() {
  for (int slot = 1; slot <= kAccountSlots; ++slot) {
    AccountRecord& a = accounts_[std::size_t(slot - 1)];
    if (a.empty() || holdsOpeningBalance(a)) continue;
    // What the records leave of the stored balance; an account that a
    // balance record sets owes nothing to its opening balance.
    auto finalFrom = [&](long opening) {
      setField(a.bytes, kOpeningBalanceFrom, kOpeningBalanceTo, accountBalanceText(opening));
      // The trial value has just changed the account, so the register must be computed afresh and
      // not taken from the cache.
      cache_.clear();
      const std::vector<RegisterLine> lines = registerOf(a.id());
      return lines.empty() ? opening : lines.back().balance;
    };
    const long fromZero = finalFrom(0);
    long opening = 0;
    // Trying 0 and then 1 cent shows whether the opening balance reaches the end of the register.
    // If a balance record overrides it, both trials end alike and the opening stays 0.
    if (finalFrom(1) != fromZero) opening = accountBalanceValue(a.balanceField(slot)).value_or(0) - fromZero;
    opening = std::clamp(opening, kMinAccountBalance, kMaxAccountBalance);
    setField(a.bytes, kOpeningBalanceFrom, kOpeningBalanceTo, accountBalanceText(opening));
    cache_.clear();
  }
}

BookError TransactionBook::saveDerivedOpenings(const platform::Drives& drives, char drive) {
  // Works on the saved copy, not on accounts_, so other account edits still pending are not
  // written before their records.
  std::array<AccountRecord, kAccountSlots> first = savedAccounts_;
  bool any = false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Left out are slots empty on the disk, those that already hold an opening balance, and those
    // whose ID has changed in the book since.
    if (first[i].empty() || holdsOpeningBalance(first[i]) || accounts_[i].id() != first[i].id()) continue;
    setField(first[i].bytes, kOpeningBalanceFrom, kOpeningBalanceTo, openingField(accounts_[i]));
    any = true;
  }
  if (!any) return {};
  std::vector<std::string> list;
  for (const AccountRecord& a : first) list.push_back(a.bytes);
  if (auto e = drives.writeFile(drive, "GENERAL.INF", joinRecords(list, kAccountRecordLength)))
    return {e, {}};
  // Must follow the write: the next save compares the disk with this copy and would otherwise take
  // it for another diskette.
  savedAccounts_ = first;
  return {};
}

bool TransactionBook::recordsUnsaved() const {
  // The count is compared as well because an added record whose balance text stays the no-balance
  // text does not set recordsChanged_.
  return recordsChanged_ || !removed_.empty() || int(records_.size()) != savedCount_;
}

bool TransactionBook::accountsUnsaved() const {
  for (int i = 0; i < kAccountSlots; ++i)
    if (accounts_[std::size_t(i)].bytes != savedAccounts_[std::size_t(i)].bytes) return true;
  return false;
}

bool TransactionBook::unsaved() const { return recordsUnsaved() || accountsUnsaved(); }

BookError TransactionBook::save(const platform::Drives& drives, char drive) {
  // The disk must still be the one the book was read from (another
  // diskette may have gone into the drive since).
  std::string general, count;
  if (auto e = drives.readFile(drive, "GENERAL.INF", general)) return {e, {}};
  if (auto e = drives.readFile(drive, "TRECORD.CNT", count)) return {e, {}};
  bool same = decodeCount(count).value_or(-1) == savedCount_ &&
              general.size() >= std::size_t(kAccountSlots * kAccountRecordLength);
  for (int i = 0; same && i < kAccountSlots; ++i)
    same = general.compare(std::size_t(i * kAccountRecordLength), kAccountRecordLength,
                           savedAccounts_[std::size_t(i)].bytes) == 0;
  // No disk call failed, so the code is kOk and the message alone carries the refusal.
  if (!same) return {platform::kOk, kOtherDisk};
  // An opening balance derived at the load reaches the disk before any
  // record does: a save killed part way then never leaves one to be
  // derived again from a stale stored balance.
  if (BookError e = saveDerivedOpenings(drives, drive)) return e;
  auto writeCount = [&](int n) {
    return drives.writeFile(drive, "TRECORD.CNT", encodeCount(std::int16_t(n), countSecond, countThird));
  };
  auto records = [&](std::size_t from, std::size_t to, std::string& out) {
    for (std::size_t i = from; i < to; ++i) out += records_[i].bytes;
  };
  // This path needs all saved records untouched. An entry dated earlier can alter the balance text
  // of a saved record behind it, and then everything is written again. With 100 saved and 103
  // held, records 100 to 102 go in at an offset of 100 record lengths.
  if (removed_.empty() && savedCount_ > 0 && int(records_.size()) > savedCount_ &&
      firstChanged_ >= std::size_t(savedCount_)) {
    // Only appended: the new records go in place behind the saved count,
    // where no reader looks until the new count commits them.
    std::string bytes;
    bytes.reserve((records_.size() - std::size_t(savedCount_)) * kTransactionRecordLength);
    records(std::size_t(savedCount_), records_.size(), bytes);
    if (auto e = drives.writeFileTail(drive, "TRANSACT.DAT",
                                      std::uint64_t(savedCount_) * kTransactionRecordLength, bytes))
      return {e, {}};
    if (auto e = writeCount(int(records_.size()))) return {e, {}};
    savedCount_ = int(records_.size());
    recordsChanged_ = false;
    firstChanged_ = kNoChange;
  } else if (recordsUnsaved()) {
    // How many records at the front of records_ are on the disk already. With 10 saved, 2 of them
    // removed and 3 added, survivors is 8 and records_ holds 11: the first write has 8 + 2 records
    // and count 8, the second 11 and count 11.
    std::size_t survivors = std::size_t(savedCount_) - removed_.size();
    // Noted now because removed_ is emptied before the test further down.
    const bool removedNone = removed_.empty();
    std::string bytes;
    bytes.reserve((records_.size() + removed_.size()) * kTransactionRecordLength);
    if (!removed_.empty()) {
      // First the removals: the survivors, then the removed records, so that
      // the old count still reads the old set; the new count commits.
      records(0, survivors, bytes);
      for (const std::string& r : removed_) bytes += r;
      if (auto e = drives.writeFile(drive, "TRANSACT.DAT", bytes)) return {e, {}};
      if (auto e = writeCount(int(survivors))) return {e, {}};
      // The book follows the disk at once. Should a later write fail, the next save finds the
      // count it expects and does not repeat the removals.
      removed_.clear();
      savedCount_ = int(survivors);
      bytes.clear();
    }
    // Then the changes and the appended records beyond the old count.
    if (removedNone || records_.size() != survivors) {
      // Skipped when there were removals and nothing was added, since the first write already held
      // the survivors with their current bytes.
      records(0, records_.size(), bytes);
      if (auto e = drives.writeFile(drive, "TRANSACT.DAT", bytes)) return {e, {}};
      // Changes alone leave the number of records as it is, so the count file is not rewritten.
      if (int(records_.size()) != savedCount_) {
        if (auto e = writeCount(int(records_.size()))) return {e, {}};
      }
    }
    savedCount_ = int(records_.size());
    recordsChanged_ = false;
    firstChanged_ = kNoChange;
  }
  // Accounts go last, after the records their balances were computed from.
  if (accountsUnsaved()) {
    std::vector<std::string> list;
    for (const AccountRecord& a : accounts_) list.push_back(a.bytes);
    if (auto e = drives.writeFile(drive, "GENERAL.INF", joinRecords(list, kAccountRecordLength)))
      return {e, {}};
    savedAccounts_ = accounts_;
  }
  return {};
}

// ---- accounts

int TransactionBook::slotOf(std::string_view id) const {
  // Answers 0 for cash, 1 and up for an account and -1 for an unknown ID. Callers therefore test
  // below 0 for "no such account" and above 0 for "has an account record".
  if (id == kCashId) return 0;
  for (int i = 0; i < kAccountSlots; ++i)
    if (!accounts_[std::size_t(i)].empty() && accounts_[std::size_t(i)].id() == id) return i + 1;
  return -1;
}

long TransactionBook::openingBalance(int slot) const {
  return accountBalanceValue(field(account(slot).bytes, kOpeningBalanceFrom, kOpeningBalanceTo)).value_or(0);
}

long TransactionBook::balance(int slot) const {
  return accountBalanceValue(account(slot).balanceField(slot)).value_or(0);
}

long TransactionBook::cashBalance() const {
  // There is no stored field for cash, so the figure comes from the register each time.
  auto lines = registerOf(kCashId);
  return lines.empty() ? 0 : lines.back().balance;
}

int TransactionBook::recordsOf(std::string_view id) const {
  return int(std::count_if(records_.begin(), records_.end(),
                           [&](const TransactionRecord& r) { return r.accountId() == id; }));
}

void TransactionBook::setAccountBalance(int slot, long cents) {
  AccountRecord& a = accounts_[std::size_t(slot - 1)];
  // The balance field lies at a different place in the first five slots than in the others. Both
  // places are ten bytes, the length accountBalanceText gives.
  if (slot <= 5)
    setField(a.bytes, 137, 146, accountBalanceText(cents));
  else
    setField(a.bytes, 92, 101, accountBalanceText(cents));
}

std::string TransactionBook::openAccount(int slot, std::string_view id, std::string_view number,
                                         std::string_view description, long openingCents) {
  cache_.clear();
  if (slot < 1 || slot > kAccountSlots) return "THERE IS NO SUCH ACCOUNT SLOT";
  if (!account(slot).empty()) return "THIS SLOT HOLDS AN ACCOUNT ALREADY";
  if (id.size() != 2 || id == kCashId || id[0] == ' ') return "AN ACCOUNT ID IS 2 CHARACTERS, THE FIRST NOT BLANK";
  if (slotOf(id) > 0) return "ANOTHER ACCOUNT HAS THIS ID";
  if (openingCents < kMinAccountBalance || openingCents > kMaxAccountBalance)
    return "THE OPENING BALANCE DOES NOT FIT";
  AccountRecord& a = accounts_[std::size_t(slot - 1)];
  // The slot is blanked first so that nothing of an earlier account stays in the bytes not set
  // below.
  a.bytes = std::string(kAccountRecordLength, ' ');
  setField(a.bytes, 1, 2, id);
  setField(a.bytes, 3, 22, number);
  setField(a.bytes, 23, 38, description);
  setField(a.bytes, kOpeningBalanceFrom, kOpeningBalanceTo, accountBalanceText(openingCents));
  // Records left by an account of this ID on the disk count from the start.
  if (!rebalance(id)) {
    a.bytes = std::string(kAccountRecordLength, ' ');
    return "THE ACCOUNT'S BALANCE WOULD NOT FIT";
  }
  return {};
}

// The cache can stay, since no register depends on the number or the description.
std::string TransactionBook::changeAccount(int slot, std::string_view number, std::string_view description) {
  if (slot < 1 || slot > kAccountSlots || account(slot).empty()) return "THIS SLOT HOLDS NO ACCOUNT";
  AccountRecord& a = accounts_[std::size_t(slot - 1)];
  setField(a.bytes, 3, 22, number);
  setField(a.bytes, 23, 38, description);
  return {};
}

std::string TransactionBook::closeAccount(int slot) {
  cache_.clear();
  if (slot < 1 || slot > kAccountSlots || account(slot).empty()) return "THIS SLOT HOLDS NO ACCOUNT";
  // Closing an account that records still name would leave them with an ID that slotOf does not
  // know.
  if (recordsOf(account(slot).id()) > 0) return "RECORDS ON THIS DISK NAME THE ACCOUNT: IT STAYS OPEN";
  accounts_[std::size_t(slot - 1)].bytes = std::string(kAccountRecordLength, ' ');
  return {};
}

// ---- balances

std::vector<RegisterLine> TransactionBook::registerOf(std::string_view id) const {
  if (id.size() != 2) return {};
  // Edits clear the cache before they touch a record, so an entry found here is current. This
  // method does not store its result; applyBalances does.
  if (auto it = cache_.find(std::string(id)); it != cache_.end()) return it->second;
  // Sort keys: balance records first, then the date, then the record
  // number (below 2^16), packed in one integer.
  std::vector<std::uint64_t> order;
  order.reserve(records_.size());
  for (int i = 0; i < int(records_.size()); ++i) {
    const TransactionRecord& r = records_[std::size_t(i)];
    // Bytes 1 and 2, counted from 0, are the account ID.
    if (r.bytes[1] != id[0] || r.bytes[2] != id[1]) continue;
    std::uint64_t key = isBalanceRecord(r) ? 0 : 1;
    // Bits 0 to 15 hold the record number, 16 to 35 the date and 36 the flag. Record 5 dated
    // 870315 gives ((1 << 20 | 870315) << 16) | 5. A balance record has flag 0 and comes first
    // whatever its date, and records of one day keep the order of entry.
    order.push_back(((key << 20 | std::uint64_t(dateKey(r))) << 16) | std::uint64_t(i));
  }
  // Records entered in date order are sorted already and skip the two passes.
  if (!std::is_sorted(order.begin(), order.end())) sortByDate(order);
  int slot = slotOf(id);
  // Cash and IDs without an account start from zero.
  long balance = slot > 0 ? openingBalance(slot) : 0;
  std::vector<RegisterLine> lines;
  lines.reserve(order.size());
  for (std::uint64_t key : order) {
    int i = int(key & 0xFFFF);
    const TransactionRecord& r = records_[std::size_t(i)];
    balance = balanceAfter(r.view(), balance);
    lines.push_back({i, balance});
  }
  return lines;
}

bool TransactionBook::balancesFit(std::string_view id) const { return balancesInRange(registerOf(id)); }

// The whole register is checked before anything is written, so false means that records, accounts
// and cache are as they were.
bool TransactionBook::rebalance(std::string_view id) {
  std::vector<RegisterLine> lines = registerOf(id);
  if (!balancesInRange(lines)) return false;
  applyBalances(id, std::move(lines));
  return true;
}

void TransactionBook::applyBalances(std::string_view id, std::vector<RegisterLine> lines) {
  for (const RegisterLine& l : lines) {
    TransactionRecord& r = records_[std::size_t(l.record)];
    // Records of a second disk's making keep their bytes.
    if (isLocked(r)) continue;
    std::string text = recordBalanceText(l.balance);
    // Only a real difference marks the book as changed, so rebalancing a consistent book causes no
    // write.
    if (r.balance() != text) {
      setField(r.bytes, 52, 60, text);
      recordsChanged_ = true;
      changed(std::size_t(l.record));
    }
  }
  int slot = slotOf(id);
  // Without records the balance falls back to the opening balance. Cash has no slot and is passed
  // over.
  if (slot > 0) setAccountBalance(slot, lines.empty() ? openingBalance(slot) : lines.back().balance);
  // Last, because the move empties lines, which the account balance above still needs.
  cache_[std::string(id)] = std::move(lines);
}

// ---- records

std::string TransactionBook::checkFields(const TransactionFields& f) const {
  // Cash passes here, as its slot is 0.
  if (f.accountId.size() != 2 || slotOf(f.accountId) < 0) return "THERE IS NO ACCOUNT WITH THIS ID";
  if (f.date.size() != 6 || !allDigits(f.date)) return "A DATE IS MONTH, DAY AND YEAR, TWO DIGITS EACH";
  int month = twoDigits(f.date.substr(0, 2)), day = twoDigits(f.date.substr(2, 2));
  if (month < 1 || month > 12 || day < 1 || day > 31) return "THIS DATE DOES NOT EXIST";
  if (!f.reference.empty() && f.reference[0] == 'b') return "A REFERENCE STARTING WITH b MARKS A BALANCE RECORD";
  if (f.amount < 0 || f.amount > kMaxRecordAmount) return "AN AMOUNT IS 0.00 TO 99999.99";
  long split = 0;
  for (const Split& s : f.splits) {
    if (s.cents < 0 || s.cents > kMaxRecordAmount) return "A SPLIT IS 0.00 TO 99999.99";
    // A code is not checked beside a zero amount, because recordOf does not store it then.
    if (s.cents != 0 && (s.code.size() != 4 || !allDigits(s.code))) return "AN INDEX CODE IS 4 DIGITS";
    split += s.cents;
  }
  // Splits may add up to less than the amount, but not to more.
  if (split > f.amount) return "THE SPLIT IS MORE THAN THE AMOUNT";
  return {};
}

std::string TransactionBook::add(const TransactionFields& fields, int* index) {
  cache_.clear();
  if (std::string e = checkFields(fields); !e.empty()) return e;
  if (recordCount() >= kMaxTransactionRecords)
    return "THE DISK HOLDS 32767 RECORDS: START A CONTINUING DISK (INIT > Initialize Transaction Disk)";
  TransactionRecord base;
  // The balance field needs a valid text from the start, as applyBalances skips a record that
  // counts as locked.
  setField(base.bytes, 52, 60, kNoBalance);
  records_.push_back(recordOf(fields, base));
  if (!rebalance(fields.accountId)) {
    // A failed rebalance has neither written nor cached anything, so taking the record off again
    // is a complete undo.
    records_.pop_back();
    return "THE ACCOUNT'S BALANCE WOULD NOT FIT";
  }
  if (index) *index = recordCount() - 1;
  return {};
}

std::string TransactionBook::change(int index, const TransactionFields& fields) {
  cache_.clear();
  if (index < 0 || index >= recordCount()) return "THERE IS NO SUCH RECORD";
  TransactionRecord& r = records_[std::size_t(index)];
  if (isLocked(r)) return "THIS RECORD BELONGS TO A SECOND DISK: IT CANNOT BE CHANGED";
  if (std::string e = checkFields(fields); !e.empty()) return e;
  // The old record serves three ends: base for the bytes without a field, the way back on failure,
  // and the compare that tells whether anything changed.
  TransactionRecord old = r;
  std::string oldId(old.accountId());
  r = recordOf(fields, old);
  // Moving a record to another account alters two registers. Both are tested before either is
  // written, so the rebalance calls below cannot fail halfway.
  if (!balancesFit(fields.accountId) || !balancesFit(oldId)) {
    records_[std::size_t(index)] = old;
    return "THE ACCOUNT'S BALANCE WOULD NOT FIT";
  }
  if (r.bytes != old.bytes) {
    recordsChanged_ = true;
    changed(std::size_t(index));
  }
  rebalance(fields.accountId);
  if (oldId != fields.accountId) rebalance(oldId);
  return {};
}

std::string TransactionBook::remove(int index) {
  cache_.clear();
  if (index < 0 || index >= recordCount()) return "THERE IS NO SUCH RECORD";
  if (isLocked(records_[std::size_t(index)]))
    return "THIS RECORD BELONGS TO A SECOND DISK: IT CANNOT BE DELETED";
  std::vector<TransactionRecord> keep = records_;
  std::string id(records_[std::size_t(index)].accountId());
  // Taken before the record goes. With 10 saved and 1 removed it is 9, so index 8 is a record the
  // disk holds and index 9 one added since.
  std::size_t survivors = std::size_t(savedCount_) - removed_.size();
  std::string oldBytes = records_[std::size_t(index)].bytes;
  records_.erase(records_.begin() + index);
  if (!rebalance(id)) {
    records_ = std::move(keep);
    return "THE ACCOUNT'S BALANCE WOULD NOT FIT";
  }
  // Only records the disk holds are kept for the save, which writes them behind the survivors. One
  // added since the last save simply disappears.
  if (std::size_t(index) < survivors) removed_.push_back(oldBytes);
  recordsChanged_ = true;
  // Every record behind it moved down one place.
  changed(std::size_t(index));
  return {};
}

std::string TransactionBook::appendMany(const std::vector<TransactionRecord>& more) {
  cache_.clear();
  if (more.empty()) return {};
  if (std::size_t(recordCount()) + more.size() > std::size_t(kMaxTransactionRecords))
    return "THE DISK CAN HOLD " + std::to_string(kMaxTransactionRecords - recordCount()) +
           " MORE RECORDS: START A CONTINUING DISK (INIT > Initialize Transaction Disk)";
  std::vector<std::string> ids;
  for (const TransactionRecord& r : more) {
    if (r.bytes.size() != std::size_t(kTransactionRecordLength)) return "A RECORD IS NOT 128 BYTES";
    if (slotOf(r.accountId()) < 0) return "A RECORD NAMES NO ACCOUNT OF THIS DISK";
    std::string id(r.accountId());
    // Each account is listed once, so its register is computed once however many records name it.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  std::size_t before = records_.size();
  // All records go in before any register is computed, as those of one account may affect each
  // other's balances.
  records_.insert(records_.end(), more.begin(), more.end());
  std::vector<std::vector<RegisterLine>> lines;
  for (const std::string& id : ids) {
    lines.push_back(registerOf(id));
    if (!balancesInRange(lines.back())) {
      // No balance has been applied yet, so cutting the list back to its old length restores the
      // book.
      records_.resize(before);
      return "THE ACCOUNT'S BALANCE WOULD NOT FIT";
    }
  }
  // Runs only after every account has passed, so the batch is taken whole or not at all.
  for (std::size_t i = 0; i < ids.size(); ++i) applyBalances(ids[i], std::move(lines[i]));
  return {};
}

}  // namespace formats

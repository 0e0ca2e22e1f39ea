/*
 * Turns the bytes of a bank statement (OFX, QIF or CSV) into a plan of changes to a transaction
 * disk, and later carries that plan out. plan() loads the index rules and what earlier imports
 * left on the disk, settles the account, has the reader for the statement's kind parse it, and
 * sorts the lines into duplicates, matches with records already typed in, and new records. It
 * writes nothing: the plan carries the full new contents of the text files, an empty string
 * meaning the file stays as it is. unmatch() can turn a match back into a new record; apply() then
 * changes the book, saves it and writes the text files last. Matches are held as record numbers,
 * so the book must not change between plan() and apply().
 */
#include "statements/import_plan.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "core/money.h"
#include "core/text.h"
#include "formats/auto_transactions.h"
#include "formats/reconciliations.h"
#include "formats/transaction_book.h"
#include "platform/dos_error.h"
#include "statements/dates.h"
#include "statements/readers.h"
#include "statements/rules.h"
#include "statements/text.h"

namespace statements {

namespace {

// In these three files a line opens with the two-character account ID and a blank, so its content
// starts at offset 3. plan() reads them as optional files and applyPlan() rewrites the ones whose
// contents changed.
constexpr const char* kFitidFile = "FITIDS.TXT";
constexpr const char* kMappingFile = "CSVMAPS.TXT";
constexpr const char* kInfoFile = "STMTINFO.TXT";

// Lines of a text file of ours, CR LF or LF ended.
std::vector<std::string> textLines(std::string_view bytes) {
  std::vector<std::string> out;
  for (std::string_view line : core::splitLines(bytes))
    if (!line.empty()) out.emplace_back(line);
  return out;
}

// An account number compared without blanks, dashes and case.
std::string plainNumber(std::string_view s) {
  // "12-34 56A" becomes "123456a". Text without a letter or digit becomes empty, which callers
  // must test before comparing, or two accounts without numbers would look alike. The cast matters
  // because std::isalnum is undefined for a negative char.
  std::string out;
  for (char c : s)
    if (std::isalnum(static_cast<unsigned char>(c))) out += char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Gives the refusals their list of what the disk holds, such as "01 (12345), 02"; empty slots are
// skipped and an account without a number shows its ID alone.
std::string accountList(const std::vector<formats::AccountRecord>& accounts) {
  std::string out;
  for (const auto& a : accounts) {
    if (a.empty()) continue;
    if (!out.empty()) out += ", ";
    out += std::string(a.id());
    std::string n = core::trimmed(a.number(), core::kWhiteSpace);
    if (!n.empty()) out += " (" + n + ")";
  }
  return out;
}

// Reads an optional text file of the disk: false only when it exists and
// cannot be read.
bool optionalFile(const platform::Drives& drives, char drive, const char* name, std::string& out,
                  std::string& error) {
  // A missing file comes back as empty text, so callers need no separate case for a disk that has
  // had no import yet. `error` is set for other failures alone.
  platform::DosError e = drives.readFile(drive, name, out);
  if (e == platform::kFileNotFound) {
    out.clear();
    return true;
  }
  if (e) error = std::string(name) + " of the transaction disk cannot be read (" + platform::dosErrorWords(e) + ")";
  return e == platform::kOk;
}

// The order of these names is also the order of kNames in plan(), which is indexed by the enum's
// value; change both together.
enum class Kind { Ofx, Qif, Csv };

// The extension decides first. Contents are looked at for other extensions but not for .csv, so a
// CSV whose text resembles OFX or QIF stays a CSV; whatever neither test recognises is taken as
// CSV too.
Kind statementKind(const ImportRequest& r) {
  std::string ext = core::lower(std::filesystem::path(r.statementName).extension().string());
  if (ext == ".ofx" || ext == ".qfx") return Kind::Ofx;
  if (ext == ".qif") return Kind::Qif;
  if (ext != ".csv" && looksLikeOfx(r.statementBytes)) return Kind::Ofx;
  if (ext != ".csv" && looksLikeQif(r.statementBytes)) return Kind::Qif;
  return Kind::Csv;
}

bool chooseAccount(const std::vector<formats::AccountRecord>& accounts, const ImportRequest& r, const std::string& statementNumber, int& slot,
                   std::string& error) {
  // `slot` counts from 1, and 0 means none chosen. The order of trust is --account, then the
  // statement's own number, then the sole account of the disk. `accounts` must hold an entry for
  // each of the kAccountSlots slots, empty ones included, because the loops index it directly.
  slot = 0;
  int used = 0;
  for (const auto& a : accounts) used += !a.empty();
  if (used == 0) {
    error = "the transaction disk has no account yet: open one in Transaction Entry first";
    return false;
  }
  if (!r.accountId.empty()) {
    std::string want = r.accountId;
    if (want.size() > 2) {
      error = "--account takes an account's ID of 1 or 2 characters; the disk holds " + accountList(accounts);
      return false;
    }
    // IDs are compared at their full two characters, so "1" is looked up as "1 ".
    want.resize(2, ' ');
    // The first pass wants the ID exactly; the second, run when that found no single account,
    // ignores case. With accounts "AB" and "Ab", asking for "Ab" finds the second, while "ab" fits
    // both in the second pass and is refused rather than guessed.
    for (int pass = 0; pass < 2 && !slot; ++pass) {
      int found = 0;
      for (int s = 0; s < formats::kAccountSlots; ++s) {
        const auto& a = accounts[std::size_t(s)];
        if (a.empty()) continue;
        bool same = pass == 0 ? a.id() == want : core::lower(a.id()) == core::lower(want);
        if (same) {
          ++found;
          slot = s + 1;
        }
      }
      if (found > 1) slot = 0;
    }
    if (!slot) error = "the transaction disk has no account " + core::trimmed(want, core::kWhiteSpace) + "; it holds " + accountList(accounts);
    return slot != 0;
  }
  std::string number = plainNumber(statementNumber);
  if (!number.empty()) {
    int found = 0, at = 0;
    for (int s = 0; s < formats::kAccountSlots; ++s) {
      const auto& a = accounts[std::size_t(s)];
      if (!a.empty() && plainNumber(a.number()) == number) {
        ++found;
        at = s + 1;
      }
    }
    // Two accounts with the same number decide nothing, so control goes on to the sole-account
    // test and then to the refusal.
    if (found == 1) {
      slot = at;
      return true;
    }
  }
  // The sole account is taken even when the statement's number differs from its own;
  // planStatement() then adds a warning about the two numbers.
  if (used == 1) {
    for (int s = 0; s < formats::kAccountSlots; ++s)
      if (!accounts[std::size_t(s)].empty()) slot = s + 1;
    return true;
  }
  error = "name the account with --account ID";
  if (!number.empty()) error += " (no account has the statement's number " + core::trimmed(statementNumber, core::kWhiteSpace) + ")";
  error += "; the disk holds " + accountList(accounts);
  return false;
}

std::string twoDigits(int v) {
  // Keeps the last two digits, so 2026 gives "26" and 4 gives "04". The value must not be
  // negative, or the characters would not be digits.
  v %= 100;
  return {char('0' + v / 10), char('0' + v % 10)};
}

// The record of one new transaction; the balance is the book's.
std::string buildRecord(std::string_view id, const StatementTransaction& t, std::string_view mmddyy,
                        std::string_view description, std::string_view code) {
  // Starts from a blank record of full length and lays the fields over it. Columns count from 1,
  // as `put` subtracts one. `put` replaces as many bytes as it is given, so a text that fits keeps
  // the record's length; the ID, description and code are cut to their widths for that reason.
  std::string r(formats::kTransactionRecordLength, ' ');
  auto put = [&r](int from, std::string_view text) { r.replace(std::size_t(from - 1), text.size(), text); };
  put(1, "R");
  put(2, id.substr(0, 2));
  // Column 4 carries the direction: "d" for money in, otherwise a cheque number or blanks.
  if (t.cents > 0) {
    put(4, "d");
  } else {
    std::string n = core::trimmed(t.checkNumber, core::kWhiteSpace);
    // Only a cheque number of 1 to 5 digits, not all 0: a letter first
    // could read as "b" or "d", and longer numbers are the bank's own
    // references, not a cheque's.
    if (!n.empty() && n.size() <= 5 && n.find_first_not_of("0123456789") == std::string::npos &&
        n.find_first_not_of('0') != std::string::npos)
      put(4, n);
  }
  put(9, mmddyy);
  put(15, description.substr(0, 30));
  // The amount is written without its sign, as column 4 already tells the direction: -1250 cents
  // is stored as 1250 with no "d". It goes in twice, as the record's amount and as the amount of
  // the first distribution group, whose code follows at column 68.
  std::string amount = core::recordAmount(long(t.cents < 0 ? -t.cents : t.cents));
  put(45, amount);
  put(61, amount);
  put(68, code.substr(0, 4));
  // The groups after the first are marked empty. They lie 11 columns apart, so group 1 starts at
  // 72 and group 2 at 83.
  for (int g = 1; g < formats::kDistributionGroups; ++g) put(61 + g * 11, formats::kEmptyGroup);
  return r;
}

// What a record on the disk is for the duplicate test: account, date,
// direction, amount and the 30 description bytes, as a 64-bit hash.
std::uint64_t recordKey(std::string_view id, std::string_view date, bool in, long long cents,
                        std::string_view description) {
  // The fields take at most 2 + 6 + 1 + 8 + 30 = 47 bytes of the 64; the 9 that `put` holds back
  // are the direction byte and the cents. Both callers must pass the date as mmddyy and the amount
  // without sign, or a statement line and its record would not meet. The hash lives only as long
  // as one planning run; what must last on the disk is written as text by matchKeyOf().
  char key[64] = {};
  std::size_t n = 0;
  auto put = [&](std::string_view bytes) {
    std::size_t k = std::min(bytes.size(), sizeof key - 9 - n);
    std::memcpy(key + n, bytes.data(), k);
    n += k;
  };
  put(id.substr(0, 2));
  put(date.substr(0, 6));
  key[n++] = in ? '+' : '-';
  std::memcpy(key + n, &cents, sizeof cents);
  n += sizeof cents;
  put(description.substr(0, 30));
  return std::hash<std::string_view>{}(std::string_view(key, n));
}

// Days since an origin, for the match's window.
long dayNumber(int year, int month, int day) {
  formats::Day d{year, month, day};
  // A date that does not exist gives 0 instead of being handed to daySerial().
  return formats::validDay(d) ? formats::daySerial(d) : 0;
}

long recordDay(const formats::TransactionRecord& r, int nearYear) {
  // A record's date has a two-digit year, so `nearYear` is needed to place it. A date that cannot
  // be read gives -100000, which sorts the record ahead of the dated ones and far from a statement
  // line's window.
  std::optional<formats::Day> d = formats::dayOf(r.date(), nearYear);
  return d ? dayNumber(d->year, d->month, d->day) : -100000;
}

// What FITIDS.TXT keeps for a matched line without a FITID, so that the
// same statement imported again finds it on the disk.
std::string matchKeyOf(std::string_view mmddyy, bool in, long long cents, int occurrence,
                       std::string_view description) {
  // The first payment of 1250 cents on April 3, 2026 described as COFFEE gives "=040326-1250#1
  // COFFEE", and a second one that day ends in "#2 COFFEE". Control bytes turn into blanks because
  // the key has to stay on one line of the file.
  std::string text;
  for (char c : description) text += static_cast<unsigned char>(c) < 32 ? ' ' : c;
  return "=" + std::string(mmddyy) + (in ? "+" : "-") + std::to_string(cents) + "#" + std::to_string(occurrence) +
         " " + core::trimmed(text, core::kWhiteSpace);
}

std::string cleanFitid(std::string_view f) {
  // A line break inside a FITID would split its line in FITIDS.TXT, so control bytes are dropped.
  // The same cleaned form is both looked up and stored. An empty result means the line has no
  // FITID and falls back on its match key.
  std::string out;
  for (char c : f)
    if (static_cast<unsigned char>(c) >= 32) out += c;
  return core::trimmed(out, core::kWhiteSpace);
}

}  // namespace

namespace {

// The further counts of a plan: the matches first (they change as the
// preview undoes them), then the counts the plan kept.
std::vector<ImportPlan::Count> furtherCounts(const ImportPlan& p) {
  std::vector<ImportPlan::Count> all = {{"matched", p.matched}};
  all.insert(all.end(), p.counts.begin(), p.counts.end());
  return all;
}

// "imported N, duplicates skipped M, without index code K" and the counts
// after it that are not 0.
std::string counted(int imported, int duplicates, int withoutCode, const std::vector<ImportPlan::Count>& counts) {
  std::string out = "imported " + std::to_string(imported) + ", duplicates skipped " + std::to_string(duplicates) +
                    ", without index code " + std::to_string(withoutCode);
  for (const ImportPlan::Count& c : counts)
    if (c.n) out += ", " + c.name + " " + std::to_string(c.n);
  return out;
}

}  // namespace

std::string ImportPlan::summary() const {
  // The short form serves one account with nothing left out. A left-out statement alone is enough
  // for the long form, so that the account the rest went to is named.
  if (alsoAccounts.empty() && leftOut.empty()) {
    std::string out = counted(imported, duplicates, withoutCode, furtherCounts(*this));
    for (const std::string& w : warnings) out += "; " + w;
    if (std::string check = balanceCheck(); !check.empty()) out += "; " + check;
    return out;
  }
  // Several accounts: the totals first, then each account's own.
  std::vector<const ImportPlan*> all = {this};
  for (const ImportPlan& p : alsoAccounts) all.push_back(&p);
  // Counts are added up by name, in the order the names first turn up: "matched 2" in one account
  // and "matched 1" in another give "matched 3". Warnings and balance checks stay with their own
  // account, since a sum of them would mean nothing.
  int n = 0, d = 0, k = 0;
  std::vector<Count> totals;
  for (const ImportPlan* p : all) {
    n += p->imported;
    d += p->duplicates;
    k += p->withoutCode;
    for (const Count& c : furtherCounts(*p)) {
      auto it = std::find_if(totals.begin(), totals.end(), [&](const Count& t) { return t.name == c.name; });
      if (it == totals.end()) totals.push_back(c);
      else it->n += c.n;
    }
  }
  std::string out = counted(n, d, k, totals);
  for (const ImportPlan* p : all) {
    out += "; account " + core::trimmed(p->accountId, core::kWhiteSpace) + ": " + counted(p->imported, p->duplicates, p->withoutCode, furtherCounts(*p));
    for (const std::string& w : p->warnings) out += "; " + w;
    if (std::string check = p->balanceCheck(); !check.empty()) out += "; " + check;
  }
  for (const std::string& l : leftOut) out += "; left out " + l + " (no account on the disk has its number)";
  return out;
}

long long ImportPlan::clearedAtClosing() const {
  // Computed anew at each call, so it follows what unmatch() does to `byClosing`. Duplicates are
  // left out because their records are on the disk already. With 100000 cents cleared before, a
  // new line of -1250 and a duplicate of -500, the result is 98750.
  long long cleared = clearedBefore;
  for (const PreviewRow& r : rows)
    if (!r.duplicate && r.byClosing) cleared += r.cents;
  return cleared;
}

std::string ImportPlan::balanceCheck() const {
  // A statement without a closing balance gives an empty text, which summary() leaves out.
  if (!closingCents) return {};
  const long long cleared = clearedAtClosing();
  const std::string date =
      twoDigits(closingDate.month) + "/" + twoDigits(closingDate.day) + "/" + twoDigits(closingDate.year);
  // The difference is the bank's figure less the disk's: a closing balance of 99000 cents against
  // 98750 cleared is told as 250, and a negative one means the disk has cleared more than the bank
  // shows.
  std::string out = "closing balance " + core::screenMoney(*closingCents) + " on " + date;
  if (cleared == *closingCents) return out + " agrees with the cleared balance";
  return out + " differs from the cleared balance " + core::screenMoney(cleared) + " by " +
         core::screenMoney(*closingCents - cleared);
}

bool unmatch(ImportPlan& p, std::size_t row) {
  // False, with the plan untouched, for a row number past the end or a row that is no match; a
  // second call for the same row therefore does nothing.
  if (row >= p.rows.size() || p.rows[row].matchedRecord < 0) return false;
  PreviewRow& r = p.rows[row];
  r.matchedRecord = -1;
  r.matchedDate.clear();
  r.matchedDescription.clear();
  // As a match the row counted by the typed record's date; as a new record it counts by the
  // statement line's date, which planStatement() kept in `closingNew`.
  r.byClosing = r.closingNew;
  --p.matched;
  ++p.imported;
  // Matched rows are not in this count, because no new record carries their code; the row joins it
  // now that it will be written.
  if (r.code == kNoCode) ++p.withoutCode;
  // Rebuilt from the rows rather than appended to, so the new record takes its place in statement
  // order. This works because planStatement() builds `record` for matched rows too.
  p.records.clear();
  for (const PreviewRow& each : p.rows)
    if (!each.duplicate && each.matchedRecord < 0) p.records.push_back(formats::TransactionRecord{each.record});
  // A row with a FITID has no match key, and its FITID line stays: the transaction is still
  // imported, and the ID must find it next time.
  if (!r.matchKey.empty()) {
    // The line is written as a record: its key no longer stands for a match.
    std::string line = p.accountId + " " + r.matchKey + "\r\n";
    // The text must equal what planStatement() added, CR LF included, or the line is not found and
    // stays.
    std::size_t at = p.fitidFile.find(line);
    if (at != std::string::npos) p.fitidFile.erase(at, line.size());
    r.matchKey.clear();
  }
  return true;
}

std::string describeLoadFailure(const formats::BookError& e, char drive) {
  std::string d(1, drive);
  // The two plain causes, no data disk and no diskette, come first; then the book's own message,
  // which means damage, and last the DOS error in words.
  if (e.error == platform::kFileNotFound)
    return "drive " + d + " holds no transaction data disk (GENERAL.INF or TRECORD.CNT is missing)";
  if (e.error == platform::kDiskNotReady) return "drive " + d + " holds no diskette";
  if (!e.message.empty()) return "the transaction disk in drive " + d + " is damaged: " + core::lower(e.message);
  return "the transaction disk in drive " + d + " cannot be read (" + platform::dosErrorWords(e.error) + ")";
}

namespace {

// What the disk's STMTINFO.TXT keeps of an account's statements: "ID
// key=value" lines (csv-dates=, qif-dates=, currency=).
struct AccountInfo {
  // Lines are kept whole, also those with keys this code does not know, so rewriting the file for
  // one account loses nothing of the others.
  std::vector<std::string> lines;
  std::string get(std::string_view id, std::string_view key) const {
    // The "=" belongs to the search text, so a key cannot match a longer one that starts the same.
    // The last of several lines wins, and an absent key gives an empty value.
    std::string start = std::string(id) + " " + std::string(key) + "=";
    std::string value;
    for (const std::string& l : lines)
      if (l.compare(0, start.size(), start) == 0) value = l.substr(start.size());
    return value;
  }
  void set(std::string_view id, std::string_view key, const std::string& value) {
    // Leaving an equal value alone keeps the line order, and with it file(), unchanged; plan()
    // relies on that to tell whether the file needs writing.
    if (get(id, key) == value) return;
    std::string start = std::string(id) + " " + std::string(key) + "=";
    // Removes each earlier line of the key before adding the new one at the end, so one line per
    // account and key remains.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.compare(0, start.size(), start) == 0; }),
                lines.end());
    lines.push_back(start + value);
  }
  std::string file() const {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
  }
};

bool statementError(std::string& error, const std::string& name, const std::string& why) {
  // plan() passes `error` itself as `why`. That works because the joined text is complete before
  // it is assigned. The fixed false lets callers return the call directly.
  error = name + " " + why;
  return false;
}

bool cardWords(std::string_view text) {
  // Finds the words inside longer ones, so "Kreditkarte" counts through "karte". A chance hit
  // costs little, as the answer only helps decide on a warning.
  std::string t = core::lower(text);
  for (const char* w : {"card", "karte", "carte", "tarjeta", "kaart", "visa", "mastercard", "amex"})
    if (t.find(w) != std::string::npos) return true;
  return false;
}

// The plan of one statement into the account in `out.slot`.
bool planStatement(const formats::TransactionBook& book, const std::vector<Rule>& rules,
                   const std::string& fitidBytes, const std::string& name, Statement st, ImportPlan& out,
                   std::string& newFitids, std::string& error) {
  // A line is tested as a duplicate first, then for a record it can clear, and what remains
  // becomes a new record. `newFitids` is added to, not replaced, because the accounts of one file
  // share it. After false the plan is only partly filled and must be dropped.
  const formats::AccountRecord& account = book.account(out.slot);
  out.accountId = std::string(account.id());
  // One day's records in the bank's order: a file written newest first is
  // read from its end.
  auto dayOf = [](const Date& d) { return d.year * 10000 + d.month * 100 + d.day; };
  // Dates compare as numbers, April 3, 2026 being 20260403. Only the first and last lines are
  // looked at, so a statement of a single day keeps the order it came in.
  if (st.transactions.size() > 1 && dayOf(st.transactions.front().date) > dayOf(st.transactions.back().date))
    std::reverse(st.transactions.begin(), st.transactions.end());
  out.closingCents = st.closingCents;
  out.closingDate = st.closingDate;

  // What the disk already holds of this account.
  std::unordered_set<std::string> fitids;
  // The set holds both kinds of entry, the bank's FITIDs and the "=" keys of earlier matches. A
  // line needs more than 3 characters to have anything after the ID and blank.
  for (const std::string& line : textLines(fitidBytes))
    if (line.size() > 3 && line.compare(0, 2, out.accountId) == 0) fitids.insert(line.substr(3));
  std::unordered_map<std::uint64_t, int> onDisk;
  onDisk.reserve(std::size_t(book.recordCount()));
  for (const formats::TransactionRecord& r : book.records()) {
    if (r.accountId() != out.accountId || formats::isBalanceRecord(r)) continue;
    // A count per key, not a mere presence, since one day can hold several equal transactions.
    ++onDisk[recordKey(out.accountId, r.date(), formats::isDeposit(r), formats::centsOf(r.amount()),
                       r.description())];
  }

  // Records typed by hand that a line can clear, by direction and amount.
  const int nearYear = st.transactions.empty() ? 2000 : st.transactions.front().date.year;
  // Each bucket in date order (day, record), for the window's search.
  std::unordered_map<std::uint64_t, std::vector<std::pair<long, int>>> uncleared;
  // Left out are other accounts' records, those already cleared ("R"), balance records and locked
  // ones. The index `i` is kept as the record number that applyPlan() will change.
  for (int i = 0; i < book.recordCount(); ++i) {
    const formats::TransactionRecord& r = book.records()[std::size_t(i)];
    if (r.accountId() != out.accountId || r.cleared() == 'R' || formats::isBalanceRecord(r) ||
        formats::isLocked(r))
      continue;
    // Amount and direction share one number: 1250 cents in gives 2501, 1250 out gives 2500. The
    // lookup further down must use the same formula.
    uncleared[std::uint64_t(formats::centsOf(r.amount())) * 2 + (formats::isDeposit(r) ? 1 : 0)].push_back(
        {recordDay(r, nearYear), i});
  }
  // The search by day needs this order; records of one day follow in record order.
  for (auto& [bucket, list] : uncleared) std::sort(list.begin(), list.end());
  // Records already claimed by an earlier line, so that two equal lines cannot clear the same one.
  std::unordered_set<int> taken;
  const bool closing = st.closingCents.has_value();
  long closingDay = 0;
  if (closing) {
    const Date& d = st.closingDate;
    closingDay = dayNumber(d.year, d.month, d.day);
    // What is cleared up to the closing date before this import; clearedAtClosing() adds the
    // plan's own rows to it.
    out.clearedBefore = formats::clearedBalance(book, out.accountId, {d.year, d.month, d.day});
  }

  std::unordered_map<std::uint64_t, int> seen;
  seen.reserve(st.transactions.size());
  out.rows.reserve(st.transactions.size());
  out.records.reserve(st.transactions.size());
  for (const StatementTransaction& t : st.transactions) {
    long long a = t.cents < 0 ? -t.cents : t.cents;
    // One amount too large refuses the whole statement; leaving the line out would make the import
    // incomplete without telling.
    if (a > formats::kMaxRecordAmount)
      return statementError(error, name, t.where + ": the amount " + core::screenMoney(core::Cents(t.cents)) +
                            " is over 99,999.99, the most a transaction record holds");
    if (t.cents == 0) continue;  // nothing moved
    PreviewRow row;
    row.where = t.where;
    std::string mmddyy = twoDigits(t.date.month) + twoDigits(t.date.day) + twoDigits(t.date.year);
    row.date = mmddyy.substr(0, 2) + "/" + mmddyy.substr(2, 2) + "/" + mmddyy.substr(4, 2);
    std::string text = toCodePage437(t.description);
    row.description = thirtyCharacters(text);
    row.cents = t.cents;
    // The rules see the whole converted description, not the 30 characters the record keeps, so a
    // word further along can still choose the code.
    row.code = rules.empty() ? kNoCode : codeFor(rules, text);
    // A transaction already on the disk: its FITID was kept, or the disk
    // holds as many records of its account, date, amount and description
    // as the statement has reached so far (two coffees on one day are two).
    std::string fitid = cleanFitid(t.fitid);
    std::uint64_t key = recordKey(out.accountId, mmddyy, t.cents > 0, a, row.description);
    // Counted for duplicates as well. With one such coffee on the disk and two in the statement,
    // the first has 1 <= 1 and is a duplicate, the second has 2 > 1 and goes on as not yet
    // imported.
    int used = ++seen[key];
    auto it = onDisk.find(key);
    const std::string matchKey = matchKeyOf(mmddyy, t.cents > 0, a, used, row.description);
    // The match key is consulted only for a line without a FITID, whereas the count on the disk
    // applies to both sorts of line.
    row.duplicate = (it != onDisk.end() && used <= it->second) || (!fitid.empty() && fitids.count(fitid)) ||
                    (fitid.empty() && fitids.count(matchKey));
    // Has to follow the duplicate test, or the line would find its own ID. The ID is stored for a
    // line recognised by the disk count too, and a FITID repeated within the file makes its second
    // line a duplicate.
    if (!fitid.empty() && fitids.insert(fitid).second) newFitids += out.accountId + " " + fitid + "\r\n";
    const long lineDay = dayNumber(t.date.year, t.date.month, t.date.day);
    // Kept apart from `byClosing`, which a match may overwrite, so that unmatch() can restore it.
    row.closingNew = closing && lineDay <= closingDay;
    row.byClosing = row.closingNew;
    if (row.duplicate) {
      ++out.duplicates;
    } else {
      // A record typed by hand for this line: it is cleared instead.
      int best = -1;
      long bestDistance = 0;
      auto candidates = uncleared.find(std::uint64_t(a) * 2 + (t.cents > 0 ? 1 : 0));
      // The -1 sorts before any record number, so the search starts at the first record of the
      // window's first day and walks on to its last day.
      if (candidates != uncleared.end())
        for (auto c = std::lower_bound(candidates->second.begin(), candidates->second.end(),
                                       std::pair<long, int>{lineDay - kMatchDaysBefore, -1});
             c != candidates->second.end() && c->first <= lineDay + kMatchDaysAfter; ++c) {
          const int i = c->second;
          if (taken.count(i)) continue;
          const long offset = c->first - lineDay;
          const long distance = offset < 0 ? -offset : offset;
          // The nearest day wins. On a tie the earlier date stays, since the comparison is strict
          // and the bucket runs in date order: of records 2 days before and 2 days after, the one
          // before is taken.
          if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
          }
        }
      // Built for matched rows too, although they are not written, because unmatch() needs the
      // record ready.
      row.record = buildRecord(out.accountId, t, mmddyy, row.description, row.code);
      if (best >= 0) {
        const formats::TransactionRecord& r = book.records()[std::size_t(best)];
        taken.insert(best);
        row.matchedRecord = best;
        row.matchedDate = std::string(r.date().substr(0, 2)) + "/" + std::string(r.date().substr(2, 2)) + "/" +
                          std::string(r.date().substr(4, 2));
        row.matchedDescription = std::string(r.description());
        // applyPlan() sets the cleared mark and leaves the record's date as typed, so that date,
        // not the statement line's, decides whether it counts by the closing day.
        row.byClosing = closing && recordDay(r, nearYear) <= closingDay;
        ++out.matched;
        // The typed record may differ in date and description, so the disk count would not
        // recognise this line at the next import; its key is stored instead. A line with a FITID
        // was already stored above.
        if (fitid.empty()) {
          row.matchKey = matchKey;
          if (fitids.insert(matchKey).second) newFitids += out.accountId + " " + matchKey + "\r\n";
        }
      } else {
        out.records.push_back(formats::TransactionRecord{row.record});
        ++out.imported;
        if (row.code == kNoCode) ++out.withoutCode;
      }
    }
    out.rows.push_back(std::move(row));
  }
  // Added even when 0; counted() hides the zeros when the summary is written.
  out.counts.push_back({"pending left out", st.pendingLeftOut});
  out.counts.push_back({"balance lines left out", st.balanceLinesLeftOut});
  // Warnings: they do not stop the import, the summary line tells them.
  std::string number = core::trimmed(st.accountNumber, core::kWhiteSpace), own = core::trimmed(account.number(), core::kWhiteSpace);
  // (A QIF names its account, often by a word: only a number is compared.)
  bool numbered = number.find_first_of("0123456789") != std::string::npos;
  if (numbered && !own.empty() && plainNumber(number) != plainNumber(own))
    out.warnings.push_back("the statement's account number " + number.substr(0, 30) + " is not account " +
                           core::trimmed(out.accountId, core::kWhiteSpace) + "'s (" + own + ")");
  // False for a statement without lines, and one amount of 0 or less is enough to end the
  // suspicion.
  bool allIn = !st.transactions.empty();
  for (const StatementTransaction& t : st.transactions) allIn = allIn && t.cents > 0;
  if (allIn && (st.card || cardWords(account.description()) || cardWords(name)))
    out.warnings.push_back("every amount is money in, as if a card's charges were payments (sign=negate turns them)");
  return true;
}

}  // namespace

bool plan(const platform::Drives& drives, char drive, const formats::TransactionBook& book,
          const ImportRequest& request, ImportPlan& out, std::string& error) {
  // Starts from an empty plan, so nothing of an earlier call remains. `bookCount` is what
  // applyPlan() compares to notice that the book has changed in the meantime.
  out = {};
  out.drive = drive;
  out.bookCount = book.recordCount();
  std::vector<formats::AccountRecord> accounts;
  // Slots count from 1 in the book and from 0 in this vector, hence the `slot - 1` in later
  // lookups.
  for (int s = 1; s <= formats::kAccountSlots; ++s) accounts.push_back(book.account(s));

  std::string rulesBytes, fitidBytes, mappingBytes, infoBytes;
  if (!optionalFile(drives, drive, kRulesFile, rulesBytes, error) ||
      !optionalFile(drives, drive, kFitidFile, fitidBytes, error) ||
      !optionalFile(drives, drive, kMappingFile, mappingBytes, error) ||
      !optionalFile(drives, drive, kInfoFile, infoBytes, error))
    return false;
  core::Expected<std::vector<Rule>> parsedRules = parseRules(rulesBytes);
  if (!parsedRules) {
    error = parsedRules.message();
    return false;
  }
  const std::vector<Rule> rules = std::move(*parsedRules);
  AccountInfo info{textLines(infoBytes)};
  // Taken from file() rather than from the bytes read, so that LF line ends or blank lines in the
  // old file do not count as a change.
  const std::string infoBefore = info.file();

  const std::string& name = request.statementName;
  Kind kind = statementKind(request);
  // The byte's offset counts from 0 and is told from 1.
  if (auto at = binaryByte(request.statementBytes)) {
    static constexpr const char* kNames[] = {"an OFX", "a QIF", "a CSV"};
    return statementError(error, name, std::string("is not ") + kNames[int(kind)] + " file: binary data at byte " +
                          std::to_string(*at + 1));
  }
  DatePattern forced;
  if (!request.dateFormat.empty()) {
    if (kind == Kind::Ofx) {
      error = "--date-format is for CSV and QIF statements; " + name + " is OFX";
      return false;
    }
    if (!DatePattern::parse(request.dateFormat, forced, error)) {
      // The pattern parser's message is expected to open with "date-format="; those 12 characters
      // give way to the option's own name. A message that opened otherwise would be cut wrongly,
      // so the two must stay in step.
      error = "--date-format" + error.substr(std::string_view("date-format=").size());
      return false;
    }
  }
  // How a refusal for dates that read both ways offers the two forms: in
  // the mapping given, as a mapping of its own, or (QIF) as --date-format.
  const std::string giveAs = kind != Kind::Csv ? "--date-format "
                             : request.csvMapping.empty() ? "--csv date-format=" : "date-format=";
  std::vector<Statement> statements(1);
  if (kind == Kind::Csv) {
    // The remembered mapping belongs to an account: choose it first.
    if (!chooseAccount(accounts, request, "", out.slot, error)) return false;
    // The readers below need what the disk remembers under this ID, which is why a CSV's account
    // comes from --account or from being the sole one, not from a number in the file.
    std::string id(accounts[std::size_t(out.slot - 1)].id());
    std::string remembered;
    std::vector<std::string> mappingLines = textLines(mappingBytes);
    for (const std::string& line : mappingLines)
      if (line.size() > 3 && line.compare(0, 2, id) == 0) remembered = line.substr(3);
    CsvMapping mapping;
    std::string mappingText, mappingToKeep;
    if (!request.csvMapping.empty()) {
      mappingText = core::trimmed(request.csvMapping, core::kWhiteSpace);
      core::Expected<CsvMapping> parsed = parseCsvMapping(mappingText);
      if (!parsed) {
        error = parsed.message();
        return false;
      }
      mapping = *parsed;
      // A mapping equal to the remembered one is not kept again, so CSVMAPS.TXT is not rewritten
      // for nothing.
      if (mappingText != remembered) mappingToKeep = mappingText;
    } else if (!remembered.empty()) {
      // A remembered mapping of settings alone (sign=negate, a date form)
      // holds for the files that name their columns too.
      bool header = csvHasHeader(request.statementBytes);
      // A remembered mapping that no longer parses stops the import only when the file has no
      // header; with a header the columns can be found without it.
      core::Expected<CsvMapping> parsed = parseCsvMapping(remembered);
      if (!parsed && !header) {
        error = std::string(kMappingFile) + ": the mapping of account " + core::trimmed(id, core::kWhiteSpace) + " is damaged; give --csv again";
        return false;
      }
      // With a header in the file, a remembered mapping that gives columns is passed over, as the
      // file's own names say where they are.
      if (parsed && (!header || !parsed->columnsGiven())) {
        mappingText = remembered;
        mapping = *parsed;
      }
    }
    // --date-format overrides the mapping's date form for this import. It does not alter
    // `mappingToKeep`, so the text stored in CSVMAPS.TXT is the --csv one as given. Filling an
    // empty `mappingText` makes sure the mapping is handed to readCsv().
    if (!forced.text().empty()) {
      mapping.dateFormat = forced.text();
      if (mappingText.empty()) mappingText = "date-format=" + forced.text();
    }
    DateOrder known = orderNamed(info.get(id, "csv-dates"));
    core::Expected<Statement> read = readCsv(request.statementBytes, mappingText.empty() ? nullptr : &mapping, known, giveAs);
    if (!read) {
      error = read.message();
      // Set although plan() returns false, so the caller can tell a refusal that a date form would
      // settle from the others.
      out.askDateForm = askedForDateForm(error);
      return statementError(error, name, error);
    }
    statements[0] = std::move(*read);
    // The order of day and month the account's next files read in: the
    // one a date form gave, else the one the dates showed.
    DatePattern given;
    std::string ignored;
    if (!mapping.dateFormat.empty() && DatePattern::parse(mapping.dateFormat, given, ignored))
      info.set(id, "csv-dates", std::string(orderName(given.order())));
    else if (statements[0].dateOrder != DateOrder::Unknown)
      info.set(id, "csv-dates", std::string(orderName(statements[0].dateOrder)));
    if (!mappingToKeep.empty()) {
      // This account's old lines are dropped and its new one added at the end; the other accounts'
      // lines are carried over.
      for (const std::string& line : mappingLines)
        if (line.compare(0, 2, id) != 0) out.mappingFile += line + "\r\n";
      out.mappingFile += id + " " + mappingToKeep + "\r\n";
    }
  } else if (kind == Kind::Qif) {
    if (!request.csvMapping.empty()) {
      error = std::string("--csv is for CSV statements; ") + name + " is QIF";
      return false;
    }
    // The account decides how its dates read where the file does not: the
    // account of the QIF's own number, else of --account or the sole one.
    Statement first;
    std::string ignored;
    readQif(request.statementBytes, first, ignored, DateOrder::DayFirst);
    std::string id;
    if (chooseAccount(accounts, request, first.accountNumber, out.slot, ignored))
      id = std::string(accounts[std::size_t(out.slot - 1)].id());
    DateOrder known = id.empty() ? DateOrder::Unknown : orderNamed(info.get(id, "qif-dates"));
    // Of a --date-format only the order of day and month reaches the QIF reader; without the
    // option it is Unknown.
    if (!readQif(request.statementBytes, statements[0], error, known, giveAs, forced.order())) {
      out.askDateForm = askedForDateForm(error);
      return statementError(error, name, error);
    }
    // Chosen again from the real reading, this time with the refusal reported; the first choice
    // was allowed to fail.
    if (!chooseAccount(accounts, request, statements[0].accountNumber, out.slot, error)) return false;
    id = std::string(accounts[std::size_t(out.slot - 1)].id());
    DateOrder used = statements[0].dateOrder;
    if (used != DateOrder::Unknown && used != orderNamed(info.get(id, "qif-dates")))
      info.set(id, "qif-dates", std::string(orderName(used)));
  } else {
    if (!request.csvMapping.empty()) {
      error = std::string("--csv is for CSV statements; ") + name + " is OFX";
      return false;
    }
    core::Expected<std::vector<Statement>> read = readOfx(request.statementBytes);
    if (!read) {
      error = read.message();
      return statementError(error, name, error);
    }
    statements = std::move(*read);
  }

  // A file of several accounts: each statement goes to the account whose
  // number it carries; --account takes the one whose number matches none.
  std::vector<std::pair<int, Statement*>> parts;
  if (statements.size() == 1) {
    // CSV and QIF have their slot by now; only a single OFX statement still needs one.
    if (kind == Kind::Ofx && !chooseAccount(accounts, request, statements[0].accountNumber, out.slot, error))
      return false;
    parts.push_back({out.slot, &statements[0]});
  } else {
    std::vector<Statement*> unmatched;
    for (Statement& st : statements) {
      int at = 0;
      std::string number = plainNumber(st.accountNumber);
      // A statement without a number matches no account and goes to the unmatched ones.
      for (int s = 0; s < formats::kAccountSlots && !number.empty(); ++s)
        if (!accounts[std::size_t(s)].empty() && plainNumber(accounts[std::size_t(s)].number()) == number) at = s + 1;
      if (at) parts.push_back({at, &st});
      else unmatched.push_back(&st);
    }
    if (!request.accountId.empty()) {
      int slot = 0;
      if (!chooseAccount(accounts, request, "", slot, error)) return false;
      bool taken = false;
      // If --account names an account that a statement already carries by number, nothing is
      // reassigned and the unmatched statements are left out. Otherwise exactly one unmatched
      // statement may go to it; with several there is no telling which.
      for (auto& p : parts) taken = taken || p.first == slot;
      if (!taken && unmatched.size() == 1) {
        parts.push_back({slot, unmatched.front()});
        unmatched.clear();
      } else if (!taken) {
        error = name + " holds " + std::to_string(unmatched.size()) +
                " statements whose numbers no account has; --account cannot tell which is " + core::trimmed(request.accountId, core::kWhiteSpace);
        return false;
      }
    }
    for (Statement* st : unmatched)
      out.leftOut.push_back(core::trimmed(st->accountNumber, core::kWhiteSpace).empty() ? std::string("a statement without an account number")
                                                            : "the statement of account " + core::trimmed(st->accountNumber, core::kWhiteSpace).substr(0, 30));
    if (parts.empty()) {
      error = name + " holds no statement of an account on the disk (" + std::to_string(statements.size()) +
              " statements); the disk holds " + accountList(accounts);
      return false;
    }
    // Puts statements of one account next to each other, so comparing neighbours finds two for the
    // same slot, and the plans come out in slot order.
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 1; k < parts.size(); ++k)
      if (parts[k].first == parts[k - 1].first) {
        // planStatement() keeps its counts and claimed records per call, so two statements of one
        // account planned side by side could both claim the same typed record.
        error = name + " holds two statements of account " + core::trimmed(accounts[std::size_t(parts[k].first - 1)].id(), core::kWhiteSpace) +
                "; import them one at a time";
        return false;
      }
  }

  std::string newFitids;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    ImportPlan one;
    one.drive = drive;
    one.slot = parts[k].first;
    Statement& st = *parts[k].second;
    // Only an ISO code is kept: three letters, which the journal writes as they are.
    std::string currency = core::upper(core::trimmed(st.currency, core::kWhiteSpace));
    // "eur" is kept as "EUR"; "EURO" or a sign such as "$" is treated as no currency given.
    if (currency.size() != 3 || !std::all_of(currency.begin(), currency.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
      currency.clear();
    if (!planStatement(book, rules, fitidBytes, name, std::move(st), one, newFitids, error)) return false;
    // The currency stays the account's; a change is told.
    std::string kept = info.get(one.accountId, "currency");
    if (!currency.empty() && kept.empty()) info.set(one.accountId, "currency", currency);
    if (!currency.empty() && !kept.empty() && currency != kept)
      one.warnings.push_back("the statement is in " + currency + ", account " + core::trimmed(one.accountId, core::kWhiteSpace) +
                             "'s earlier ones in " + kept);
    // The first account's plan becomes `out` itself and the others hang below it. The assignment
    // would wipe what was gathered for the file as a whole, so those fields are set aside and put
    // back; the FITID and info files are filled in after the loop for the same reason.
    if (k == 0) {
      std::string mappingFile = std::move(out.mappingFile);
      auto leftOut = std::move(out.leftOut);
      bool ask = out.askDateForm;
      out = std::move(one);
      out.mappingFile = std::move(mappingFile);
      out.leftOut = std::move(leftOut);
      out.askDateForm = ask;
      out.bookCount = book.recordCount();
    } else {
      out.alsoAccounts.push_back(std::move(one));
    }
  }
  // The accounts share one disk, so their new records count together against its limit. Matched
  // lines add none, as they change records that exist.
  int adding = out.imported;
  for (const ImportPlan& p : out.alsoAccounts) adding += p.imported;
  if (book.recordCount() + adding > formats::kMaxTransactionRecords) {
    error = "the transaction disk is full: it holds " + std::to_string(book.recordCount()) +
            " records, the statement adds " + std::to_string(adding) +
            " and a disk holds 32,767; continue on a new disk with INIT > Initialize Transaction Disk";
    return false;
  }
  // The old contents plus the new lines, because the file is rewritten whole.
  if (!newFitids.empty()) out.fitidFile = fitidBytes + newFitids;
  if (info.file() != infoBefore) out.infoFile = info.file();
  return true;
}

namespace {

bool applyPlan(const platform::Drives& drives, formats::TransactionBook& book, const ImportPlan& p,
               std::string& error) {
  // Checks the book, marks the matches as cleared, appends the new records, saves, and then writes
  // the text files. Up to the save the work is on the book in memory, so a refusal before it
  // leaves the disk as it was.
  char drive = p.drive;
  // The plan's record numbers and duplicates hold for the book it was made from; another count
  // shows it is no longer that one.
  if (book.recordCount() != p.bookCount) {
    error = "the transaction disk changed since the import was prepared; nothing was imported";
    return false;
  }
  std::vector<const ImportPlan*> all = {&p};
  for (const ImportPlan& more : p.alsoAccounts) all.push_back(&more);
  std::vector<formats::TransactionRecord> records;
  // The new records of the accounts go in as one list, so a refusal concerns them together.
  for (const ImportPlan* one : all) records.insert(records.end(), one->records.begin(), one->records.end());
  // The lines that match records typed by hand clear them.
  bool changed = false;
  for (const ImportPlan* one : all)
    for (const PreviewRow& row : one->rows) {
      if (row.duplicate || row.matchedRecord < 0) continue;
      if (row.matchedRecord >= book.recordCount()) {
        error = "the transaction disk changed since the import was prepared; nothing was imported";
        return false;
      }
      // The record is read into its fields, marked and handed back to the book, which may refuse
      // it; an empty text means it was accepted.
      formats::TransactionFields f = formats::fieldsOf(book.records()[std::size_t(row.matchedRecord)]);
      f.cleared = true;
      if (std::string refusal = book.change(row.matchedRecord, f); !refusal.empty()) {
        error = "record " + std::to_string(row.matchedRecord + 1) + ": " + core::lower(refusal) +
                "; nothing was imported";
        return false;
      }
      changed = true;
    }
  // Matches alone also need the save, and then the list appended is empty. A plan of duplicates
  // alone skips this block but may still write the text files.
  if (!records.empty() || changed) {
    std::string refusal = book.appendMany(records);
    if (!refusal.empty()) {
      error = "account " + core::trimmed(p.accountId, core::kWhiteSpace) + ": " + core::lower(refusal) + "; nothing was imported";
      return false;
    }
    if (formats::BookError e = book.save(drives, drive)) {
      std::string why = e.message.empty() ? platform::dosErrorWords(e.error) : core::lower(e.message);
      // The count commits the records: it tells which side of the import
      // the disk stands on.
      std::string count;
      drives.readFile(drive, "TRECORD.CNT", count);
      // With 100 records before and 5 new ones, a count of 105 on the disk means they are in. An
      // unreadable count becomes -1 and fits no case. When only matches were cleared the count
      // cannot tell, so the other message is given.
      if (!records.empty() && formats::decodeCount(count).value_or(-1) == p.bookCount + int(records.size()))
        error = "the transactions were imported, but writing the account's balance to GENERAL.INF failed (" +
                why + "); it is written again at the next save of the disk";
      else
        error = "writing the transaction disk failed (" + why + "); nothing was imported";
      return false;
    }
  }
  // Our own files follow the records they speak of.
  for (auto [file, bytes] : {std::pair{kFitidFile, &p.fitidFile}, std::pair{kMappingFile, &p.mappingFile},
                             std::pair{kInfoFile, &p.infoFile}}) {
    // Empty means unchanged, so the file on the disk is left alone.
    if (bytes->empty()) continue;
    // A failure here stops the remaining files but takes nothing back: the records are saved by
    // then, and the message says so.
    if (platform::DosError e = drives.writeFile(drive, file, *bytes)) {
      error = std::string("the transactions were imported, but writing ") + file + " failed (" + platform::dosErrorWords(e) + ")";
      return false;
    }
  }
  return true;
}

}  // namespace

// Wraps applyPlan()'s result in a Status. `book` should be the one the plan was made from, since
// it is changed in memory as well as saved.
core::Status apply(const platform::Drives& drives, formats::TransactionBook& book, const ImportPlan& plan) {
  std::string error;
  if (!applyPlan(drives, book, plan, error)) return core::fail(error);
  return {};
}

}  // namespace statements

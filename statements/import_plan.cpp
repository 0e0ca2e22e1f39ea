#include "statements/import_plan.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "core/money.h"
#include "formats/transaction_book.h"
#include "platform/dos_error.h"
#include "statements/readers.h"
#include "statements/rules.h"
#include "statements/text.h"

namespace statements {

namespace {

constexpr const char* kFitidFile = "FITIDS.TXT";
constexpr const char* kMappingFile = "CSVMAPS.TXT";

// Lines of a text file of ours, CR LF or LF ended.
std::vector<std::string> textLines(std::string_view bytes) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string line(bytes.substr(at, end - at));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back(std::move(line));
    at = end + 1;
  }
  return out;
}

// An account number compared without blanks, dashes and case.
std::string plainNumber(std::string_view s) {
  std::string out;
  for (char c : s)
    if (std::isalnum(static_cast<unsigned char>(c))) out += char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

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
  platform::DosError e = drives.readFile(drive, name, out);
  if (e == platform::kFileNotFound) {
    out.clear();
    return true;
  }
  if (e) error = std::string(name) + " of the transaction disk cannot be read (" + platform::dosErrorWords(e) + ")";
  return e == platform::kOk;
}

enum class Kind { Ofx, Qif, Csv };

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
    want.resize(2, ' ');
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
    if (found == 1) {
      slot = at;
      return true;
    }
  }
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
  v %= 100;
  return {char('0' + v / 10), char('0' + v % 10)};
}

// The record of one new transaction; the balance is the book's.
std::string buildRecord(std::string_view id, const StatementTransaction& t, std::string_view mmddyy,
                        std::string_view description, std::string_view code) {
  std::string r(formats::kTransactionRecordLength, ' ');
  auto put = [&r](int from, std::string_view text) { r.replace(std::size_t(from - 1), text.size(), text); };
  put(1, "R");
  put(2, id.substr(0, 2));
  if (t.cents > 0) {
    put(4, "d");
  } else {
    std::string n = core::trimmed(t.checkNumber, core::kWhiteSpace);
    // Only a cheque number of digits: a letter first could read as "b" or "d".
    if (!n.empty() && n.find_first_not_of("0123456789") == std::string::npos)
      put(4, n.size() > 5 ? std::string_view(n).substr(n.size() - 5) : std::string_view(n));
  }
  put(9, mmddyy);
  put(15, description.substr(0, 30));
  std::string amount = core::recordAmount(long(t.cents < 0 ? -t.cents : t.cents));
  put(45, amount);
  put(61, amount);
  put(68, code.substr(0, 4));
  for (int g = 1; g < formats::kDistributionGroups; ++g) put(61 + g * 11, formats::kEmptyGroup);
  return r;
}

// What a record on the disk is for the duplicate test: account, date,
// direction, amount and the 30 description bytes, as a 64-bit hash.
std::uint64_t recordKey(std::string_view id, std::string_view date, bool in, long long cents,
                        std::string_view description) {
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

std::string cleanFitid(std::string_view f) {
  std::string out;
  for (char c : f)
    if (static_cast<unsigned char>(c) >= 32) out += c;
  return core::trimmed(out, core::kWhiteSpace);
}

}  // namespace

std::string ImportPlan::summary() const {
  return "imported " + std::to_string(imported) + ", duplicates skipped " + std::to_string(duplicates) +
         ", without index code " + std::to_string(withoutCode);
}

std::string describeLoadFailure(const formats::BookError& e, char drive) {
  std::string d(1, drive);
  if (e.error == platform::kFileNotFound)
    return "drive " + d + " holds no transaction data disk (GENERAL.INF or TRECORD.CNT is missing)";
  if (e.error == platform::kDiskNotReady) return "drive " + d + " holds no diskette";
  if (!e.message.empty()) return "the transaction disk in drive " + d + " is damaged: " + core::lower(e.message);
  return "the transaction disk in drive " + d + " cannot be read (" + platform::dosErrorWords(e.error) + ")";
}

bool plan(const platform::Drives& drives, char drive, const formats::TransactionBook& book,
          const ImportRequest& request, ImportPlan& out, std::string& error) {
  out = {};
  out.drive = drive;
  out.bookCount = book.recordCount();
  std::vector<formats::AccountRecord> accounts;
  for (int s = 1; s <= formats::kAccountSlots; ++s) accounts.push_back(book.account(s));

  std::string rulesBytes, fitidBytes, mappingBytes;
  if (!optionalFile(drives, drive, kRulesFile, rulesBytes, error) ||
      !optionalFile(drives, drive, kFitidFile, fitidBytes, error) ||
      !optionalFile(drives, drive, kMappingFile, mappingBytes, error))
    return false;
  std::vector<Rule> rules;
  if (!parseRules(rulesBytes, rules, error)) return false;

  const std::string& name = request.statementName;
  auto statementError = [&](const std::string& why) {
    error = name + " " + why;
    return false;
  };
  Statement st;
  Kind kind = statementKind(request);
  if (auto at = binaryByte(request.statementBytes)) {
    static constexpr const char* kNames[] = {"an OFX", "a QIF", "a CSV"};
    return statementError(std::string("is not ") + kNames[int(kind)] + " file: binary data at byte " +
                          std::to_string(*at + 1));
  }
  if (kind == Kind::Csv) {
    // The remembered mapping belongs to an account: choose it first.
    if (!chooseAccount(accounts, request, "", out.slot, error)) return false;
    std::string id(accounts[std::size_t(out.slot - 1)].id());
    std::string remembered;
    std::vector<std::string> mappingLines = textLines(mappingBytes);
    for (const std::string& line : mappingLines)
      if (line.size() > 3 && line.compare(0, 2, id) == 0) remembered = line.substr(3);
    CsvMapping mapping;
    std::string mappingText, mappingToKeep;
    if (!request.csvMapping.empty()) {
      mappingText = core::trimmed(request.csvMapping, core::kWhiteSpace);
      if (!parseCsvMapping(mappingText, mapping, error)) return false;
      if (mappingText != remembered) mappingToKeep = mappingText;
    } else if (!csvHasHeader(request.statementBytes) && !remembered.empty()) {
      mappingText = remembered;
      if (!parseCsvMapping(mappingText, mapping, error)) {
        error = std::string(kMappingFile) + ": the mapping of account " + core::trimmed(id, core::kWhiteSpace) + " is damaged; give --csv again";
        return false;
      }
    }
    if (!readCsv(request.statementBytes, mappingText.empty() ? nullptr : &mapping, st, error))
      return statementError(error);
    if (!mappingToKeep.empty()) {
      for (const std::string& line : mappingLines)
        if (line.compare(0, 2, id) != 0) out.mappingFile += line + "\r\n";
      out.mappingFile += id + " " + mappingToKeep + "\r\n";
    }
  } else {
    if (!request.csvMapping.empty()) {
      error = std::string("--csv is for CSV statements; ") + name + " is " + (kind == Kind::Ofx ? "OFX" : "QIF");
      return false;
    }
    bool ok = kind == Kind::Ofx ? readOfx(request.statementBytes, st, error)
                                : readQif(request.statementBytes, st, error);
    if (!ok) return statementError(error);
    if (!chooseAccount(accounts, request, st.accountNumber, out.slot, error)) return false;
  }
  out.accountId = std::string(accounts[std::size_t(out.slot - 1)].id());

  // What the disk already holds of this account.
  std::unordered_set<std::string> fitids;
  for (const std::string& line : textLines(fitidBytes))
    if (line.size() > 3 && line.compare(0, 2, out.accountId) == 0) fitids.insert(line.substr(3));
  std::unordered_map<std::uint64_t, int> onDisk;
  onDisk.reserve(std::size_t(book.recordCount()));
  for (const formats::TransactionRecord& r : book.records()) {
    if (r.accountId() != out.accountId || formats::isBalanceRecord(r)) continue;
    ++onDisk[recordKey(out.accountId, r.date(), formats::isDeposit(r), formats::centsOf(r.amount()),
                       r.description())];
  }

  std::string newFitids;
  std::unordered_map<std::uint64_t, int> seen;
  seen.reserve(st.transactions.size());
  out.rows.reserve(st.transactions.size());
  out.records.reserve(st.transactions.size());
  for (const StatementTransaction& t : st.transactions) {
    long long a = t.cents < 0 ? -t.cents : t.cents;
    if (a > formats::kMaxRecordAmount)
      return statementError(t.where + ": the amount " + core::screenMoney(core::Cents(t.cents)) +
                            " is over 99,999.99, the most a transaction record holds");
    if (t.cents == 0) continue;  // nothing moved
    PreviewRow row;
    row.where = t.where;
    std::string mmddyy = twoDigits(t.date.month) + twoDigits(t.date.day) + twoDigits(t.date.year);
    row.date = mmddyy.substr(0, 2) + "/" + mmddyy.substr(2, 2) + "/" + mmddyy.substr(4, 2);
    std::string text = toCodePage437(t.description);
    row.description = thirtyCharacters(text);
    row.cents = t.cents;
    row.code = rules.empty() ? kNoCode : codeFor(rules, text);
    // A transaction already on the disk: its FITID was kept, or the disk
    // holds as many records of its account, date, amount and description
    // as the statement has reached so far (two coffees on one day are two).
    std::string fitid = cleanFitid(t.fitid);
    std::uint64_t key = recordKey(out.accountId, mmddyy, t.cents > 0, a, row.description);
    int used = ++seen[key];
    auto it = onDisk.find(key);
    row.duplicate = (it != onDisk.end() && used <= it->second) || (!fitid.empty() && fitids.count(fitid));
    if (!fitid.empty() && fitids.insert(fitid).second) newFitids += out.accountId + " " + fitid + "\r\n";
    if (row.duplicate) {
      ++out.duplicates;
    } else {
      out.records.push_back(formats::TransactionRecord{buildRecord(out.accountId, t, mmddyy, row.description, row.code)});
      ++out.imported;
      if (row.code == kNoCode) ++out.withoutCode;
    }
    out.rows.push_back(std::move(row));
  }
  if (book.recordCount() + out.imported > formats::kMaxTransactionRecords) {
    error = "the transaction disk is full: it holds " + std::to_string(book.recordCount()) +
            " records, the statement adds " + std::to_string(out.imported) +
            " and a disk holds 32,767; continue on a new disk with INIT > Initialize Transaction Disk";
    return false;
  }
  if (!newFitids.empty()) out.fitidFile = fitidBytes + newFitids;
  return true;
}

bool apply(const platform::Drives& drives, formats::TransactionBook& book, const ImportPlan& p,
           std::string& error) {
  char drive = p.drive;
  if (book.recordCount() != p.bookCount) {
    error = "the transaction disk changed since the import was prepared; nothing was imported";
    return false;
  }
  if (!p.records.empty()) {
    std::string refusal = book.appendMany(p.records);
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
      if (formats::decodeCount(count).value_or(-1) == p.bookCount + int(p.records.size()))
        error = "the transactions were imported, but writing the account's balance to GENERAL.INF failed (" +
                why + "); it is written again at the next save of the disk";
      else
        error = "writing the transaction disk failed (" + why + "); nothing was imported";
      return false;
    }
  }
  // Our own files follow the records they speak of.
  for (auto [file, bytes] : {std::pair{kFitidFile, &p.fitidFile}, std::pair{kMappingFile, &p.mappingFile}}) {
    if (bytes->empty()) continue;
    if (platform::DosError e = drives.writeFile(drive, file, *bytes)) {
      error = std::string("the transactions were imported, but writing ") + file + " failed (" + platform::dosErrorWords(e) + ")";
      return false;
    }
  }
  return true;
}

}  // namespace statements

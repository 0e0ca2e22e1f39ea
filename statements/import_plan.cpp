#include "statements/import_plan.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "formats/transaction_records.h"
#include "statements/readers.h"
#include "statements/rules.h"
#include "statements/text.h"

namespace statements {

namespace {

constexpr const char* kFitidFile = "FITIDS.TXT";
constexpr const char* kMappingFile = "CSVMAPS.TXT";
constexpr const char* kJournalFile = "IMPORTJN.DAT";
constexpr int kMostRecords = 32767;
constexpr long long kMostCents = 9999999;  // the 7 digits of a record's amount

std::string dosText(platform::DosError e) {
  switch (e) {
    case platform::kDiskFull: return "the disk is full";
    case platform::kPermissionDenied: return "the disk is write-protected";
    case platform::kDiskNotReady: return "no diskette in the drive";
    case platform::kFileNotFound: return "the file is missing";
    default: return "error " + std::to_string(int(e));
  }
}

std::string money(long long cents) {
  char text[32];
  long long a = cents < 0 ? -cents : cents;
  std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "", a / 100, a % 100);
  std::string s = text;
  for (int at = int(s.find('.')) - 3; at > (cents < 0 ? 1 : 0); at -= 3) s.insert(std::size_t(at), ",");
  return s;
}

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

// The 10-character balance of GENERAL.INF: 7 characters of whole units
// (a leading minus allowed), a separator, 2 digits of cents.
bool readBalance(std::string_view field, long long& cents) {
  if (trim(field).empty()) {
    cents = 0;
    return true;
  }
  if (field.size() != 10) return false;
  auto whole = formats::fieldNumber(field.substr(0, 7));
  std::string_view centDigits = field.substr(8, 2);
  if (!whole || centDigits.find_first_not_of("0123456789") != std::string_view::npos) return false;
  bool negative = field.substr(0, 7).find('-') != std::string_view::npos;
  long long w = *whole < 0 ? -*whole : *whole;
  cents = w * 100 + (centDigits[0] - '0') * 10 + (centDigits[1] - '0');
  if (negative) cents = -cents;
  return true;
}

std::string balanceField(long long cents) {
  char text[32];
  long long a = cents < 0 ? -cents : cents;
  std::snprintf(text, sizeof text, cents < 0 ? "-%06lld.%02lld" : "%07lld.%02lld", a / 100, a % 100);
  return text;
}

std::string accountList(const std::vector<formats::AccountRecord>& accounts) {
  std::string out;
  for (const auto& a : accounts) {
    if (a.empty()) continue;
    if (!out.empty()) out += ", ";
    out += std::string(a.id());
    std::string n = trim(a.number());
    if (!n.empty()) out += " (" + n + ")";
  }
  return out;
}

std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

// ---- the journal: named byte strings one after the other

void putEntry(std::string& out, std::string_view name, std::string_view bytes) {
  out += std::string(name) + " " + std::to_string(bytes.size()) + "\r\n";
  out += bytes;
  out += "\r\n";
}

bool readEntries(std::string_view in, std::vector<std::pair<std::string, std::string>>& out) {
  const std::string head = "IMPORT JOURNAL 1\r\n";
  if (in.substr(0, head.size()) != head) return false;
  std::size_t at = head.size();
  while (at < in.size()) {
    std::size_t eol = in.find("\r\n", at);
    if (eol == std::string_view::npos) return false;
    std::string_view line = in.substr(at, eol - at);
    std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    auto length = formats::fieldNumber(line.substr(space + 1));
    if (!length || *length < 0 || std::size_t(*length) > in.size()) return false;
    std::size_t from = eol + 2;
    if (from + std::size_t(*length) + 2 > in.size()) return false;
    out.emplace_back(std::string(line.substr(0, space)), std::string(in.substr(from, std::size_t(*length))));
    at = from + std::size_t(*length) + 2;
  }
  return true;
}

struct Disk {
  std::vector<formats::AccountRecord> accounts;
  std::string generalInf;
  std::string countBytes;
  int count = 0;
  std::string transactions;  // the counted records
};

bool readDisk(const platform::Drives& drives, char drive, Disk& d, std::string& error) {
  std::string where = std::string("the transaction disk in drive ") + drive;
  platform::DosError e = drives.readFile(drive, "GENERAL.INF", d.generalInf);
  if (e == platform::kFileNotFound || e == platform::kDiskNotReady) {
    error = "drive " + std::string(1, drive) + " holds no transaction data disk (GENERAL.INF " +
            (e == platform::kDiskNotReady ? "cannot be read: no diskette in the drive)" : "is missing)");
    return false;
  }
  if (e) {
    error = "GENERAL.INF of " + where + " cannot be read (" + dosText(e) + ")";
    return false;
  }
  if (d.generalInf.size() != std::size_t(formats::kAccountSlots * formats::kAccountRecordLength)) {
    error = "GENERAL.INF of " + where + " is damaged: " + std::to_string(d.generalInf.size()) +
            " bytes where 15 accounts of 146 are " +
            std::to_string(formats::kAccountSlots * formats::kAccountRecordLength);
    return false;
  }
  for (int s = 0; s < formats::kAccountSlots; ++s) {
    formats::AccountRecord a;
    a.bytes = d.generalInf.substr(std::size_t(s * formats::kAccountRecordLength), formats::kAccountRecordLength);
    d.accounts.push_back(a);
  }
  if ((e = drives.readFile(drive, "TRECORD.CNT", d.countBytes))) {
    error = "TRECORD.CNT of " + where + " cannot be read (" + dosText(e) + ")";
    return false;
  }
  auto count = formats::decodeCount(d.countBytes);
  if (d.countBytes.size() != 6 || !count || *count < 0) {
    error = "TRECORD.CNT of " + where + " is damaged";
    return false;
  }
  d.count = *count;
  std::string all;
  e = drives.readFile(drive, "TRANSACT.DAT", all);
  if (e && !(e == platform::kFileNotFound && d.count == 0)) {
    error = "TRANSACT.DAT of " + where + " cannot be read (" + dosText(e) + ")";
    return false;
  }
  std::size_t need = std::size_t(d.count) * formats::kTransactionRecordLength;
  if (all.size() < need) {
    error = "TRANSACT.DAT of " + where + " is damaged: TRECORD.CNT counts " + std::to_string(d.count) +
            " records, the file holds " + std::to_string(all.size() / formats::kTransactionRecordLength);
    return false;
  }
  all.resize(need);
  d.transactions = std::move(all);
  return true;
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
  if (e) error = std::string(name) + " of the transaction disk cannot be read (" + dosText(e) + ")";
  return e == platform::kOk;
}

enum class Kind { Ofx, Qif, Csv };

Kind statementKind(const ImportRequest& r) {
  std::string ext = lower(std::filesystem::path(r.statementName).extension().string());
  if (ext == ".ofx" || ext == ".qfx") return Kind::Ofx;
  if (ext == ".qif") return Kind::Qif;
  if (ext != ".csv" && looksLikeOfx(r.statementBytes)) return Kind::Ofx;
  if (ext != ".csv" && looksLikeQif(r.statementBytes)) return Kind::Qif;
  return Kind::Csv;
}

bool chooseAccount(const Disk& d, const ImportRequest& r, const std::string& statementNumber, int& slot,
                   std::string& error) {
  slot = 0;
  int used = 0;
  for (const auto& a : d.accounts) used += !a.empty();
  if (used == 0) {
    error = "the transaction disk has no account yet: open one in Transaction Entry first";
    return false;
  }
  if (!r.accountId.empty()) {
    std::string want = r.accountId;
    if (want.size() > 2) {
      error = "--account takes an account's ID of 1 or 2 characters; the disk holds " + accountList(d.accounts);
      return false;
    }
    want.resize(2, ' ');
    for (int pass = 0; pass < 2 && !slot; ++pass) {
      int found = 0;
      for (int s = 0; s < formats::kAccountSlots; ++s) {
        const auto& a = d.accounts[std::size_t(s)];
        if (a.empty()) continue;
        bool same = pass == 0 ? a.id() == want : lower(a.id()) == lower(want);
        if (same) {
          ++found;
          slot = s + 1;
        }
      }
      if (found > 1) slot = 0;
    }
    if (!slot) error = "the transaction disk has no account " + trim(want) + "; it holds " + accountList(d.accounts);
    return slot != 0;
  }
  std::string number = plainNumber(statementNumber);
  if (!number.empty()) {
    int found = 0, at = 0;
    for (int s = 0; s < formats::kAccountSlots; ++s) {
      const auto& a = d.accounts[std::size_t(s)];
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
      if (!d.accounts[std::size_t(s)].empty()) slot = s + 1;
    return true;
  }
  error = "name the account with --account ID";
  if (!number.empty()) error += " (no account has the statement's number " + trim(statementNumber) + ")";
  error += "; the disk holds " + accountList(d.accounts);
  return false;
}

std::string twoDigits(int v) {
  char t[4];
  std::snprintf(t, sizeof t, "%02d", v % 100);
  return t;
}

// The record of one new transaction; the balance is filled in later.
std::string buildRecord(std::string_view id, const StatementTransaction& t, std::string_view description,
                        std::string_view code) {
  std::string r(formats::kTransactionRecordLength, ' ');
  formats::setField(r, 1, 1, "R");
  formats::setField(r, 2, 3, id);
  std::string reference;
  if (t.cents > 0) {
    reference = "d";
  } else {
    std::string n = trim(t.checkNumber);
    // Only a cheque number of digits: a letter first could read as "b" or "d".
    if (!n.empty() && n.find_first_not_of("0123456789") == std::string::npos)
      reference = n.size() > 5 ? n.substr(n.size() - 5) : n;
  }
  formats::setField(r, 4, 8, reference);
  formats::setField(r, 9, 14, twoDigits(t.date.month) + twoDigits(t.date.day) + twoDigits(t.date.year));
  formats::setField(r, 15, 44, description);
  char amount[24];
  long long a = t.cents < 0 ? -t.cents : t.cents;
  std::snprintf(amount, sizeof amount, "%7.3lld", a);
  formats::setField(r, 45, 51, amount);
  formats::setField(r, 61, 67, amount);
  formats::setField(r, 68, 71, code);
  for (int g = 1; g < formats::kDistributionGroups; ++g) {
    int p = 61 + g * 11;
    formats::setField(r, p, p + 10, formats::kEmptyGroup);
  }
  return r;
}

// What a record on the disk is for the duplicate test: account, date,
// direction, amount and the 30 description bytes.
std::string recordKey(std::string_view id, std::string_view date, bool in, long long cents,
                      std::string_view description) {
  std::string key;
  key.reserve(64);
  key += id;
  key += date;
  key += in ? '+' : '-';
  key += std::to_string(cents);
  key += '|';
  key += description;
  return key;
}

std::string cleanFitid(std::string_view f) {
  std::string out;
  for (char c : f)
    if (static_cast<unsigned char>(c) >= 32) out += c;
  return trim(out);
}

}  // namespace

std::string ImportPlan::summary() const {
  return "imported " + std::to_string(imported) + ", duplicates skipped " + std::to_string(duplicates) +
         ", without index code " + std::to_string(withoutCode);
}

bool plan(const platform::Drives& drives, char drive, const ImportRequest& request, ImportPlan& out,
          std::string& error) {
  out = {};
  out.drive = drive;
  Disk d;
  if (!readDisk(drives, drive, d, error)) return false;
  if (drives.probe(drive, kJournalFile) == platform::kOk) {
    error = "an import into this disk was cut off part way; run budget import again to finish it first";
    return false;
  }
  out.oldCount = d.count;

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
  std::string mappingToKeep;
  if (kind == Kind::Csv) {
    // The remembered mapping belongs to an account: choose it first.
    if (!chooseAccount(d, request, "", out.slot, error)) return false;
    std::string id(d.accounts[std::size_t(out.slot - 1)].id());
    std::string remembered;
    std::vector<std::string> mappingLines = textLines(mappingBytes);
    for (const std::string& line : mappingLines)
      if (line.size() > 3 && line.compare(0, 2, id) == 0) remembered = line.substr(3);
    CsvMapping mapping;
    std::string mappingText;
    if (!request.csvMapping.empty()) {
      mappingText = trim(request.csvMapping);
      if (!parseCsvMapping(mappingText, mapping, error)) return false;
      if (mappingText != remembered) mappingToKeep = mappingText;
    } else if (!csvHasHeader(request.statementBytes) && !remembered.empty()) {
      mappingText = remembered;
      if (!parseCsvMapping(mappingText, mapping, error)) {
        error = std::string(kMappingFile) + ": the mapping of account " + trim(id) + " is damaged; give --csv again";
        return false;
      }
    }
    if (!readCsv(request.statementBytes, mappingText.empty() ? nullptr : &mapping, st, error))
      return statementError(error);
    if (!mappingToKeep.empty()) {
      std::string file;
      for (const std::string& line : mappingLines)
        if (line.compare(0, 2, id) != 0) file += line + "\r\n";
      file += id + " " + mappingToKeep + "\r\n";
      out.mappingFile = file;
    }
  } else {
    bool ok = kind == Kind::Ofx ? readOfx(request.statementBytes, st, error)
                                : readQif(request.statementBytes, st, error);
    if (!ok) return statementError(error);
    if (!chooseAccount(d, request, st.accountNumber, out.slot, error)) return false;
  }
  const formats::AccountRecord& account = d.accounts[std::size_t(out.slot - 1)];
  out.accountId = std::string(account.id());

  long long balance = 0;
  if (!readBalance(account.balanceField(out.slot), balance)) {
    error = "GENERAL.INF is damaged: the balance of account " + trim(out.accountId) + " does not read";
    return false;
  }

  // What the disk already holds of this account.
  std::unordered_set<std::string> fitids;
  for (const std::string& line : textLines(fitidBytes))
    if (line.size() > 3 && line.compare(0, 2, out.accountId) == 0) fitids.insert(line.substr(3));
  std::unordered_map<std::string, int> onDisk;
  onDisk.reserve(std::size_t(d.count));
  for (int n = 0; n < d.count; ++n) {
    std::string_view r(d.transactions.data() + std::size_t(n) * formats::kTransactionRecordLength,
                       formats::kTransactionRecordLength);
    if (formats::field(r, 2, 3) != out.accountId || r[3] == 'b') continue;
    auto cents = formats::fieldNumber(formats::field(r, 45, 51));
    if (!cents) continue;
    ++onDisk[recordKey(out.accountId, formats::field(r, 9, 14), r[3] == 'd', *cents, formats::field(r, 15, 44))];
  }

  struct New {
    std::size_t row;
    int date;  // YYYYMMDD
    std::string record;
  };
  std::vector<New> fresh;
  std::string newFitids;
  std::unordered_map<std::string, int> seen;
  for (const StatementTransaction& t : st.transactions) {
    long long a = t.cents < 0 ? -t.cents : t.cents;
    if (a > kMostCents)
      return statementError(t.where + ": the amount " + money(t.cents) +
                            " is over 99,999.99, the most a transaction record holds");
    if (t.cents == 0) continue;  // nothing moved
    PreviewRow row;
    row.where = t.where;
    row.date = twoDigits(t.date.month) + "/" + twoDigits(t.date.day) + "/" + twoDigits(t.date.year);
    row.description = recordDescription(t.description);
    row.cents = t.cents;
    row.code = codeFor(rules, toCodePage437(t.description));
    std::string fitid = cleanFitid(t.fitid);
    if (!fitid.empty()) {
      row.duplicate = !fitids.insert(fitid).second;
      if (!row.duplicate) newFitids += out.accountId + " " + fitid + "\r\n";
    } else {
      std::string key = recordKey(out.accountId, row.date.substr(0, 2) + row.date.substr(3, 2) + row.date.substr(6, 2),
                                  t.cents > 0, a, row.description);
      int used = ++seen[key];
      auto it = onDisk.find(key);
      row.duplicate = it != onDisk.end() && used <= it->second;
    }
    if (row.duplicate) {
      ++out.duplicates;
    } else {
      fresh.push_back({out.rows.size(), t.date.year * 10000 + t.date.month * 100 + t.date.day,
                       buildRecord(out.accountId, t, row.description, row.code)});
      ++out.imported;
      if (row.code == kNoCode) ++out.withoutCode;
    }
    out.rows.push_back(std::move(row));
  }
  if (d.count + out.imported > kMostRecords) {
    error = "the transaction disk is full: it holds " + std::to_string(d.count) + " records, the statement adds " +
            std::to_string(out.imported) + " and a disk holds 32,767; continue on a new disk with "
            "INIT > Initialize Transaction Disk";
    return false;
  }

  // The new records in date order, each with the balance after it.
  std::stable_sort(fresh.begin(), fresh.end(), [](const New& x, const New& y) { return x.date < y.date; });
  for (New& n : fresh) {
    balance += out.rows[n.row].cents;
    formats::setField(n.record, 52, 60, formats::balanceText(double(balance)));
    out.records.push_back(std::move(n.record));
  }
  if (balance > 999999999 || balance < -99999999) {
    error = "the balance of account " + trim(out.accountId) + " would be " + money(balance) +
            ", more than its 10 characters in GENERAL.INF hold";
    return false;
  }
  out.generalInf = d.generalInf;
  if (out.imported > 0) {
    int from = out.slot <= 5 ? 137 : 92;
    std::size_t at = std::size_t(out.slot - 1) * formats::kAccountRecordLength + std::size_t(from - 1);
    out.generalInf.replace(at, 10, balanceField(balance));
  }
  if (!newFitids.empty()) out.fitidFile = fitidBytes + newFitids;
  return true;
}

bool apply(const platform::Drives& drives, const ImportPlan& p, std::string& error) {
  char drive = p.drive;
  if (p.imported == 0) {
    if (p.mappingFile.empty()) return true;
    platform::DosError e = drives.writeFile(drive, kMappingFile, p.mappingFile);
    if (e) error = std::string("writing ") + kMappingFile + " failed (" + dosText(e) + ")";
    return e == platform::kOk;
  }
  std::string countBytes;
  platform::DosError e = drives.readFile(drive, "TRECORD.CNT", countBytes);
  auto count = formats::decodeCount(countBytes);
  if (e || !count || *count != p.oldCount) {
    error = "the transaction disk changed since the import was prepared; nothing was imported";
    return false;
  }
  // 1. The records past the count: not part of the disk until the count says so.
  std::string appended;
  appended.reserve(p.records.size() * formats::kTransactionRecordLength);
  for (const std::string& r : p.records) appended += r;
  {
    platform::RecordFile file;
    e = file.open(drives, drive, "TRANSACT.DAT", formats::kTransactionRecordLength, true);
    for (std::size_t i = 0; e == platform::kOk && i < p.records.size(); ++i)
      e = file.write(p.oldCount + int(i) + 1, p.records[i]);
    if (e) {
      error = "writing TRANSACT.DAT failed (" + dosText(e) + "); nothing was imported";
      return false;
    }
  }
  // 2. The journal: from here on the import is finished even if cut off.
  int newCount = p.oldCount + int(p.records.size());
  std::string newCountBytes = formats::encodeCount(std::int16_t(newCount), 1, 0);
  std::string journal = "IMPORT JOURNAL 1\r\n";
  char hash[24];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(appended)));
  putEntry(journal, "BASE", countBytes);
  putEntry(journal, "HASH", hash);
  putEntry(journal, "GENERAL.INF", p.generalInf);
  if (!p.fitidFile.empty()) putEntry(journal, kFitidFile, p.fitidFile);
  if (!p.mappingFile.empty()) putEntry(journal, kMappingFile, p.mappingFile);
  putEntry(journal, "TRECORD.CNT", newCountBytes);
  if ((e = drives.writeFile(drive, kJournalFile, journal))) {
    error = std::string("writing ") + kJournalFile + " failed (" + dosText(e) + "); nothing was imported";
    return false;
  }
  // 3. The small files, the count last; then the journal goes.
  return finishInterruptedImport(drives, drive, error);
}

bool finishInterruptedImport(const platform::Drives& drives, char drive, std::string& error) {
  std::string journal;
  platform::DosError e = drives.readFile(drive, kJournalFile, journal);
  if (e == platform::kFileNotFound || e == platform::kDiskNotReady || (e == platform::kOk && journal.empty()))
    return true;
  std::vector<std::pair<std::string, std::string>> entries;
  if (e || !readEntries(journal, entries) || entries.size() < 4 || entries[0].first != "BASE" ||
      entries[1].first != "HASH" || entries.back().first != "TRECORD.CNT") {
    error = std::string(kJournalFile) + " of the transaction disk is damaged; the import it holds cannot be finished";
    return false;
  }
  auto base = formats::decodeCount(entries[0].second);
  auto target = formats::decodeCount(entries.back().second);
  std::string countBytes, all;
  drives.readFile(drive, "TRECORD.CNT", countBytes);
  drives.readFile(drive, "TRANSACT.DAT", all);
  std::size_t from = std::size_t(base.value_or(0)) * formats::kTransactionRecordLength;
  std::size_t to = std::size_t(target.value_or(0)) * formats::kTransactionRecordLength;
  char hash[24];
  std::snprintf(hash, sizeof hash, "%016llx",
                static_cast<unsigned long long>(fnv1a(to <= all.size() && from <= to
                                                          ? std::string_view(all).substr(from, to - from)
                                                          : std::string_view())));
  bool ours = base && target && to <= all.size() && hash == entries[1].second &&
              (countBytes == entries[0].second || countBytes == entries.back().second);
  if (ours) {
    for (std::size_t i = 2; i < entries.size(); ++i) {
      if ((e = drives.writeFile(drive, entries[i].first, entries[i].second))) {
        error = "writing " + entries[i].first + " failed (" + dosText(e) +
                ") part way through the import; it stands in " + kJournalFile +
                " and is finished by the next budget import on this disk";
        return false;
      }
    }
  }
  // Finished, or not ours any more (the disk was initialized again): gone.
  std::filesystem::path path;
  std::error_code ec;
  if (drives.locate(drive, kJournalFile, path) == platform::kOk && !std::filesystem::remove(path, ec))
    drives.writeFile(drive, kJournalFile, "");
  return true;
}

}  // namespace statements

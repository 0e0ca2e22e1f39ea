/*
 * Turns four disk files into one in-memory model and back, and works out item values, totals and
 * the monthly history on that model. Loading reads the raw bytes and hands them to the decoder;
 * saving runs the encoder first and writes only when the whole model fits. Records have fixed
 * lengths, and field positions count from 1 with both ends included. An item's place in the list
 * is its number on disk, which ties loan and link records to it. Saving neither updates loan
 * values nor records the month, so a caller that wants them stored calls those functions first.
 */
#include "formats/asset_liability_disk.h"

#include <algorithm>
#include <cstdio>

#include "core/text.h"
#include "core/years.h"
#include "formats/transaction_records.h"

namespace formats {

namespace {

constexpr std::string_view kCountFile = "ARECORD.CNT";
constexpr std::string_view kItemsFile = "ASSTLIAB.DAT";
constexpr std::string_view kGeneralFile = "ALGENRL.INF";
constexpr std::string_view kSearchFile = "ALSSEARC.DAT";

// Zeros fill up to minDigits, then blanks up to the width: 5 in width 10 becomes seven blanks and
// "005". A number longer than the width comes back uncut, so callers keep values in range.
std::string rightAligned(long value, int width, int minDigits = 3) {
  char digits[32];
  const bool negative = value < 0;
  // Subtracting in unsigned arithmetic gives the magnitude even of the lowest long, whose plain
  // negation would overflow.
  const unsigned long v = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  std::snprintf(digits, sizeof digits, "%0*lu", minDigits, v);
  std::string text = (negative ? "-" : "") + std::string(digits);
  if (int(text.size()) < width) text.insert(0, std::size_t(width) - text.size(), ' ');
  return text;
}

// Low byte first. The bytes go through unsigned char so that values above 127 are not
// sign-extended into the other half. The caller makes sure that both bytes exist.
std::int16_t readInt16(std::string_view bytes, std::size_t at) {
  const auto lo = static_cast<unsigned char>(bytes[at]);
  const auto hi = static_cast<unsigned char>(bytes[at + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

void appendInt16(std::string& out, int value) {
  const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

using core::trimmedRight;

bool allBlank(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

std::string damaged(std::string_view file, int record) {
  return std::string(file) + " IS DAMAGED AT RECORD " + std::to_string(record);
}

// An all-blank field counts as 0 here. Owner numbers and history figures call fieldNumber directly
// instead.
std::optional<long> plainNumber(std::string_view field) {
  if (allBlank(field)) return 0;
  return fieldNumber(field);
}

// Fills t before the terms are validated, so its contents count only when this returns true. A
// blank amount, rate or term reads as 0, but a blank first payment date fails, since the date
// needs six digits.
bool decodeLoan(std::string_view r, int todayYear, core::LoanTerms& t) {
  auto principal = plainNumber(field(r, 6, 15));
  auto rate = plainNumber(field(r, 16, 20));
  auto months = plainNumber(field(r, 21, 23));
  auto first = dateOfMmddyy(field(r, 24, 29), todayYear);
  auto extra = plainNumber(field(r, 30, 37));
  if (!principal || !rate || !months || !first || !extra) return false;
  t.principal = *principal;
  t.rateMilli = int(*rate);
  t.months = int(*months);
  t.firstPayment = *first;
  t.extra = *extra;
  return core::validLoanTerms(t);
}

std::string encodeLoan(int number, const core::LoanTerms& t) {
  char head[16];
  std::snprintf(head, sizeof head, "%04d", number);
  std::string r(kAssetGeneralLength, ' ');
  setField(r, 1, 4, head);
  setField(r, 5, 5, "L");
  setField(r, 6, 15, rightAligned(t.principal, 10));
  // Rate and term take a minimum of one digit, so a term of 60 months is stored as " 60", not
  // "060".
  setField(r, 16, 20, rightAligned(t.rateMilli, 5, 1));
  setField(r, 21, 23, rightAligned(t.months, 3, 1));
  setField(r, 24, 29, mmddyy(t.firstPayment));
  setField(r, 30, 37, rightAligned(t.extra, 8));
  return r;
}

std::string encodeLink(int number, const AssetItem& item) {
  char head[16];
  std::snprintf(head, sizeof head, "%04d", number);
  std::string r(kAssetGeneralLength, ' ');
  setField(r, 1, 4, head);
  setField(r, 5, 5, "K");
  setField(r, 6, 7, item.accountId);
  setField(r, 8, 23, item.accountName);
  return r;
}

// Makes dates comparable as integers: 5 March 2026 is 20260305. Divided by 100 it is 202603, which
// the history code uses to compare months without their days.
int dayKey(const core::LoanDate& d) { return d.year * 10000 + d.month * 100 + d.day; }

}  // namespace

std::string itemValueText(long cents) {
  // Both limits fill exactly ten characters, 9999999999 and -999999999, so after clamping the text
  // is always ten long and can be split at fixed places.
  return rightAligned(std::clamp(cents, kMinItemValue, kMaxItemValue), 10);
}

std::optional<long> itemValueOf(std::string_view text) { return plainNumber(text); }

std::string mmddyy(const core::LoanDate& d) {
  char t[16];
  // The second modulo keeps the year's two digits from going negative: -1 gives 99.
  std::snprintf(t, sizeof t, "%02d%02d%02d", std::clamp(d.month, 0, 99), std::clamp(d.day, 0, 99),
                ((d.year % 100) + 100) % 100);
  return t;
}

std::optional<core::LoanDate> dateOfMmddyy(std::string_view text, int todayYear) {
  if (text.size() != 6) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  core::LoanDate d;
  d.month = (text[0] - '0') * 10 + (text[1] - '0');
  d.day = (text[2] - '0') * 10 + (text[3] - '0');
  d.year = core::nearestYear((text[4] - '0') * 10 + (text[5] - '0'), todayYear);
  // Days up to 31 pass in every month, so "023026" is accepted as 30 February. The year has
  // already been widened: in 2026, "99" becomes 1999.
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return std::nullopt;
  return d;
}

std::string longDateText(const core::LoanDate& d) {
  char t[16];
  std::snprintf(t, sizeof t, "%02d-%02d-%04d", std::clamp(d.month, 0, 99), std::clamp(d.day, 0, 99),
                std::clamp(d.year, 0, 9999));
  return t;
}

std::optional<core::LoanDate> dateOfLongText(std::string_view t) {
  if (t.size() != 10 || t[2] != '-' || t[5] != '-') return std::nullopt;
  auto m = fieldNumber(t.substr(0, 2));
  auto d = fieldNumber(t.substr(3, 2));
  auto y = fieldNumber(t.substr(6, 4));
  // A year containing a blank is refused separately, so all four of its places must be filled.
  if (!m || !d || !y || *m < 1 || *m > 12 || *d < 1 || *d > 31 || *y < 1 || t.substr(6, 4).find(' ') != std::string_view::npos)
    return std::nullopt;
  return core::LoanDate{int(*y), int(*m), int(*d)};
}

AssetDiskError decodeAssetLiabilityDisk(const AssetDiskFiles& files, int todayYear, AssetLiabilityDisk& out) {
  AssetLiabilityDisk disk;
  // readInt16 does not check bounds, so the three integers' six bytes must be there before it is
  // called.
  if (files.count.size() < 6) return {platform::kInputPastEnd, std::string(kCountFile) + " IS DAMAGED"};
  const int count = readInt16(files.count, 0);
  disk.countSecond = readInt16(files.count, 2);
  disk.countThird = readInt16(files.count, 4);
  // The division drops an incomplete record at the end, so a count that includes it is refused
  // below. More records than the count are fine: a save can leave blank ones behind.
  const int records = int(files.items.size() / kAssetRecordLength);
  if (count < 0 || count > kMaxAssetItems)
    return {platform::kInputPastEnd, std::string(kCountFile) + " COUNTS " + std::to_string(count) + " RECORDS"};
  if (count > records)
    return {platform::kInputPastEnd, std::string(kCountFile) + " COUNTS " + std::to_string(count) + " RECORDS, " +
                                         std::string(kItemsFile) + " HOLDS " + std::to_string(records)};
  disk.items.reserve(std::size_t(count));
  for (int n = 1; n <= count; ++n) {
    const std::string_view r = std::string_view(files.items).substr(std::size_t(n - 1) * kAssetRecordLength, kAssetRecordLength);
    AssetItem item;
    item.title = trimmedRight(field(r, 5, 54));
    item.code = std::string(field(r, 69, 72));
    // The amount is stored in two pieces, its two leading characters apart from the other eight.
    // 1234567890 cents is "12" in 87-88 and "34567890" in 55-62; joined in this order they are the
    // ten characters of itemValueText.
    auto value = itemValueOf(std::string(field(r, 87, 88)) + std::string(field(r, 55, 62)));
    auto earlier = itemValueOf(std::string(field(r, 89, 90)) + std::string(field(r, 79, 86)));
    if (!value || !earlier || *value > kMaxItemValue || *earlier > kMaxItemValue || *value < kMinItemValue ||
        *earlier < kMinItemValue)
      return {platform::kInputPastEnd, damaged(kItemsFile, n)};
    item.value = {*value, std::string(field(r, 63, 68))};
    item.earlier = {*earlier, std::string(field(r, 73, 78))};
    disk.items.push_back(std::move(item));
  }
  const int general = int(files.general.size() / kAssetGeneralLength);
  for (int n = 1; n <= general; ++n) {
    const std::string_view r =
        std::string_view(files.general).substr(std::size_t(n - 1) * kAssetGeneralLength, kAssetGeneralLength);
    if (allBlank(r)) continue;
    auto owner = fieldNumber(field(r, 1, 4));
    const std::string_view kind = field(r, 5, 5);
    // The owner is held against the fixed maximum first, so an impossible number is reported as
    // damage, while a possible one above the count is merely skipped. After both tests it is a
    // valid index into the items.
    if (!owner || *owner < 1 || *owner > kMaxAssetItems || (kind != "L" && kind != "K"))
      return {platform::kInputPastEnd, damaged(kGeneralFile, n)};
    // An item no longer counted (a save cut off between its files' renames).
    if (*owner > count) continue;
    AssetItem& item = disk.items[std::size_t(*owner - 1)];
    if (kind == "L") {
      core::LoanTerms t;
      if (!decodeLoan(r, todayYear, t)) return {platform::kInputPastEnd, damaged(kGeneralFile, n)};
      item.loan = t;
    } else {
      item.accountId = std::string(field(r, 6, 7));
      item.accountName = trimmedRight(field(r, 8, 23));
      if (allBlank(item.accountId)) return {platform::kInputPastEnd, damaged(kGeneralFile, n)};
    }
  }
  const int blocks = int(files.search.size() / kHistoryBlock);
  // The file's size sets how many months it can hold, and the next save keeps that room. An empty
  // or missing file leaves the default of 6000 / 36 = 166 months.
  if (!files.search.empty()) disk.historyRoom = std::max(1, blocks);
  for (int n = 1; n <= blocks; ++n) {
    const std::string_view b = std::string_view(files.search).substr(std::size_t(n - 1) * kHistoryBlock, kHistoryBlock);
    // Months are stored without gaps and padded with blanks, so the first blank block ends the
    // history.
    if (allBlank(b)) break;
    auto day = fieldNumber(field(b, 1, 8));
    auto assets = fieldNumber(field(b, 9, 22));
    auto liabilities = fieldNumber(field(b, 23, 36));
    if (!day || !assets || !liabilities || field(b, 1, 8).find(' ') != std::string_view::npos)
      return {platform::kInputPastEnd, std::string(kSearchFile) + " IS DAMAGED AT MONTH " + std::to_string(n)};
    NetWorthMonth m;
    m.day = {int(*day / 10000), int(*day / 100 % 100), int(*day % 100)};
    // Each month must be later than the one before: 20260131 then 20260201 compares 202601 with
    // 202602 and passes, while two days of the same month count as damage. recordMonth relies on
    // this order.
    if (m.day.month < 1 || m.day.month > 12 || m.day.day < 1 || m.day.day > 31 ||
        (!disk.history.empty() && dayKey(disk.history.back().day) / 100 >= dayKey(m.day) / 100))
      return {platform::kInputPastEnd, std::string(kSearchFile) + " IS DAMAGED AT MONTH " + std::to_string(n)};
    m.assets = *assets;
    m.liabilities = *liabilities;
    disk.history.push_back(m);
  }
  out = std::move(disk);
  return {};
}

AssetDiskError encodeAssetLiabilityDisk(const AssetLiabilityDisk& disk, AssetDiskFiles& out) {
  // A model that does not fit is no drive error, so the code stays kOk and the message alone makes
  // the result count as a failure.
  if (int(disk.items.size()) > kMaxAssetItems)
    return {platform::kOk, "THE DISK HOLDS AT MOST " + std::to_string(kMaxAssetItems) + " ITEMS"};
  AssetDiskFiles f;
  appendInt16(f.count, int(disk.items.size()));
  appendInt16(f.count, disk.countSecond);
  appendInt16(f.count, disk.countThird);
  std::vector<std::string> general;
  f.items.reserve(disk.items.size() * kAssetRecordLength);
  for (std::size_t i = 0; i < disk.items.size(); ++i) {
    const AssetItem& item = disk.items[i];
    const int number = int(i) + 1;
    // Checked before formatting because itemValueText would clamp the amount and a different value
    // would be stored without notice.
    if (item.value.cents > kMaxItemValue || item.value.cents < kMinItemValue ||
        item.earlier.cents > kMaxItemValue || item.earlier.cents < kMinItemValue)
      return {platform::kOk, "A VALUE DOES NOT FIT THE DISK"};
    char head[16];
    std::snprintf(head, sizeof head, "%04d", number);
    std::string r(kAssetRecordLength, ' ');
    const std::string value = itemValueText(item.value.cents);
    const std::string earlier = itemValueText(item.earlier.cents);
    setField(r, 1, 4, head);
    setField(r, 5, 54, item.title);
    setField(r, 55, 62, value.substr(2));
    setField(r, 63, 68, item.value.date);
    setField(r, 69, 72, item.code);
    setField(r, 73, 78, item.earlier.date);
    setField(r, 79, 86, earlier.substr(2));
    setField(r, 87, 88, value.substr(0, 2));
    setField(r, 89, 90, earlier.substr(0, 2));
    f.items += r;
    if (item.loan) general.push_back(encodeLoan(number, *item.loan));
    if (!item.accountId.empty()) general.push_back(encodeLink(number, item));
  }
  // Loans and links share these records, and an item with both uses two. The test must precede the
  // resize, which would otherwise cut off the surplus; below the limit the resize adds blank
  // records, giving the file a constant number of them.
  if (int(general.size()) > kAssetGeneralRecords)
    return {platform::kOk, "THE DISK HOLDS AT MOST " + std::to_string(kAssetGeneralRecords) + " LOANS AND LINKS"};
  general.resize(kAssetGeneralRecords, std::string(kAssetGeneralLength, ' '));
  for (const std::string& r : general) f.general += r;
  const int room = std::max(1, disk.historyRoom);
  // Only the newest months are written: with room for 166 and 170 in the model, writing starts at
  // index 4.
  const std::size_t first = disk.history.size() > std::size_t(room) ? disk.history.size() - std::size_t(room) : 0;
  for (std::size_t i = first; i < disk.history.size(); ++i) {
    const NetWorthMonth& m = disk.history[i];
    char day[16];
    std::snprintf(day, sizeof day, "%04d%02d%02d", std::clamp(m.day.year, 0, 9999), m.day.month, m.day.day);
    // Eight date digits and two amounts of 14 characters make up one block of 36 bytes.
    f.search += day + rightAligned(m.assets, 14) + rightAligned(m.liabilities, 14);
  }
  // Blanks fill the unused room, and the file is never shorter than 6000 bytes even when the
  // months need less, as 166 × 36 = 5976 do.
  f.search.resize(std::max<std::size_t>(std::size_t(room) * kHistoryBlock, kHistoryFileBytes), ' ');
  out = std::move(f);
  return {};
}

AssetDiskError loadAssetLiabilityDisk(const platform::Drives& drives, char drive, int todayYear,
                                      AssetLiabilityDisk& out) {
  AssetDiskFiles f;
  if (platform::DosError e = drives.readFile(drive, kCountFile, f.count); e != platform::kOk) return {e, {}};
  if (platform::DosError e = drives.readFile(drive, kItemsFile, f.items); e != platform::kOk) return {e, {}};
  for (auto [name, bytes] : {std::pair{kGeneralFile, &f.general}, std::pair{kSearchFile, &f.search}}) {
    platform::DosError e = drives.readFile(drive, name, *bytes);
    // Only a missing file is accepted here, as empty contents; other errors stop the load.
    if (e == platform::kFileNotFound) bytes->clear();
    else if (e != platform::kOk) return {e, {}};
  }
  return decodeAssetLiabilityDisk(f, todayYear, out);
}

AssetDiskError saveAssetLiabilityDisk(const platform::Drives& drives, char drive, const AssetLiabilityDisk& disk) {
  AssetDiskFiles f;
  if (AssetDiskError e = encodeAssetLiabilityDisk(disk, f)) return e;
  // The count last: until it is renamed, the old count is read. So that it
  // never counts more records than the new file holds, a file of fewer
  // items keeps blank records up to the old count (the next save drops
  // them).
  std::string oldCount;
  if (drives.readFile(drive, kCountFile, oldCount) == platform::kOk && oldCount.size() >= 2) {
    const int before = std::clamp<int>(readInt16(oldCount, 0), 0, kMaxAssetItems);
    // With an old count of 12 and 10 items left, two blank records are added. If the old count
    // cannot be read, nothing is padded.
    if (before > int(disk.items.size())) f.items.resize(std::size_t(before) * kAssetRecordLength, ' ');
  }
  const std::vector<platform::FileImage> images = {{std::string(kItemsFile), f.items},
                                                   {std::string(kGeneralFile), f.general},
                                                   {std::string(kSearchFile), f.search},
                                                   {std::string(kCountFile), f.count}};
  return {drives.writeFiles(drive, images), {}};
}

std::optional<long> valueOn(const AssetItem& item, const core::LoanDate& day, int todayYear) {
  if (item.loan) return core::loanBalanceOn(*item.loan, day);
  auto valued = dateOfMmddyy(item.value.date, todayYear);
  auto before = dateOfMmddyy(item.earlier.date, todayYear);
  // The newer valuation is tried first, since on a late enough day both qualify. With values dated
  // 1 January and 1 June, a day in March gets the January one. A date that does not parse never
  // matches.
  if (valued && *valued <= day) return item.value.cents;
  if (before && *before <= day) return item.earlier.cents;
  if (!valued && !before) return item.value.cents;  // undated: the value stands
  return std::nullopt;
}

long currentValue(const AssetItem& item, const core::LoanDate& today) {
  // Unlike valueOn, this ignores the valuation dates, so it has a result for every item.
  return item.loan ? core::loanBalanceOn(*item.loan, today) : item.value.cents;
}

Totals currentTotals(const AssetLiabilityDisk& disk, const core::LoanDate& today) {
  Totals t;
  // The item's code alone picks the sum, so a loan whose code does not start with "2" adds to the
  // assets.
  for (const AssetItem& item : disk.items) (item.liability() ? t.liabilities : t.assets) += currentValue(item, today);
  return t;
}

void recordMonth(AssetLiabilityDisk& disk, const core::LoanDate& today) {
  const Totals t = currentTotals(disk, today);
  NetWorthMonth m{today, t.assets, t.liabilities};
  auto& h = disk.history;
  // A clock set back: months after today give way, the history stays in order.
  while (!h.empty() && dayKey(h.back().day) / 100 > dayKey(today) / 100) h.pop_back();
  // Once later months are gone, the last entry is this month's or an older one, so replacing or
  // appending keeps one entry a month in order.
  if (!h.empty() && dayKey(h.back().day) / 100 == dayKey(today) / 100)
    h.back() = m;
  else
    h.push_back(m);
  const std::size_t room = std::size_t(std::max(1, disk.historyRoom));
  if (h.size() > room) h.erase(h.begin(), h.begin() + std::ptrdiff_t(h.size() - room));
}

void revalue(AssetItem& item, long cents, const core::LoanDate& day) {
  // Copied before the value is overwritten; the previous earlier valuation is lost.
  item.earlier = item.value;
  item.value = {cents, mmddyy(day)};
}

void updateLoanValues(AssetLiabilityDisk& disk, const core::LoanDate& today) {
  for (AssetItem& item : disk.items) {
    if (!item.loan) continue;
    const long balance = core::loanBalanceOn(*item.loan, today);
    // An unchanged balance is left alone, because revaluing it would push the same amount into the
    // earlier valuation and lose the older figure. Repeated calls on one day therefore change
    // nothing more.
    if (balance != item.value.cents) revalue(item, balance, today);
  }
}

}  // namespace formats

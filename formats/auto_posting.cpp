/*
 * Lists the automatic transactions that are due, turns them into book records and saves book and
 * schedules so that an interrupted save can be settled. Control runs from dueThrough to post,
 * which changes only memory, and on to savePosting, which writes the drive. The journal links
 * savePosting to finishPosting, which compares it with the count and schedules found on the drive.
 */
#include "formats/auto_posting.h"

#include <algorithm>

namespace formats {

namespace {

constexpr std::size_t kAutoBytes = std::size_t(kAutoRecords) * kAutoRecordLength;

// Low byte first: 300 is stored as the bytes 44 and 1.
std::string counts(int before, int after) {
  std::string out;
  for (int v : {before, after}) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
  }
  return out;
}

// Going through unsigned char keeps a byte of 128 or more from spreading its sign into the other
// half.
int countAt(std::string_view bytes, std::size_t at) {
  return int(std::int16_t(std::uint16_t(static_cast<unsigned char>(bytes[at])) |
                          std::uint16_t(static_cast<unsigned char>(bytes[at + 1]) << 8)));
}

}  // namespace

std::vector<DueOccurrence> dueThrough(const AutoFile& file, const Day& through, std::size_t most) {
  std::vector<DueOccurrence> due;
  for (int slot = 0; slot < kAutoRecords; ++slot) {
    const AutoSlot& s = file.slots[std::size_t(slot)];
    if (!s.kept()) continue;
    for (const Day& d : occurrencesThrough(s.entry.schedule, through, most)) due.push_back({slot, d});
  }
  // Slots were gathered in ascending order, so a stable sort keeps equal dates in slot order.
  std::stable_sort(due.begin(), due.end(),
                   [](const DueOccurrence& a, const DueOccurrence& b) { return a.on < b.on; });
  // Cutting after the sort keeps the earliest dates of all slots; cutting while gathering would
  // favour the low slots.
  if (due.size() > most) due.resize(most);
  return due;
}

std::string post(TransactionBook& book, AutoFile& file, const std::vector<DueOccurrence>& due) {
  std::vector<TransactionRecord> records;
  records.reserve(due.size());
  // Occurrences posted per slot: a weekly one three weeks behind counts several.
  std::array<std::size_t, kAutoRecords> posted{};
  for (const DueOccurrence& d : due) {
    const AutoSlot& s = file.slots[std::size_t(d.slot)];
    const std::string which = "AUTOMATIC TRANSACTION " + std::to_string(d.slot + 1) + ": ";
    if (!s.kept()) return which + "THE SLOT HOLDS NONE";
    if (book.slotOf(s.entry.accountId) < 0) return which + "ITS ACCOUNT " + s.entry.accountId + " IS NOT OPEN";
    TransactionRecord base;
    setField(base.bytes, 52, 60, kNoBalance);
    records.push_back(recordOf(s.entry.posting(d.on), base));
    ++posted[std::size_t(d.slot)];
  }
  // Up to here only local lists were filled, so an early return leaves book and file alone.
  // Schedules move only once the book has accepted the records.
  if (std::string refusal = book.appendMany(records); !refusal.empty()) return refusal;
  for (int slot = 0; slot < kAutoRecords; ++slot)
    if (posted[std::size_t(slot)] != 0) {
      AutoTransaction moved = file.slots[std::size_t(slot)].entry;
      moved.schedule = advanced(moved.schedule, posted[std::size_t(slot)]);
      file.put(slot, moved);
    }
  return {};
}

BookError savePosting(const platform::Drives& drives, char drive, TransactionBook& book, const AutoFile& file,
                      int countBefore) {
  std::string before;
  if (auto e = drives.readFile(drive, kAutoFileName, before); e != platform::kOk && e != platform::kFileNotFound)
    return {e, {}};
  // A journal left by an earlier posting is settled first: this one's takes its place.
  if (auto e = finishPosting(drives, drive)) return {e, {}};
  const std::string autos = encodeAutoFile(file);
  // A missing file becomes 3072 blanks. finishPosting pads the same way before comparing, so the
  // two still match.
  before.resize(kAutoBytes, ' ');
  if (auto e = drives.writeFile(drive, kPostingJournal, before + autos + counts(countBefore, book.recordCount())))
    return {e, {}};
  if (BookError saved = book.save(drives, drive)) {
    // The count on the disk tells whether the records are there.
    finishPosting(drives, drive);
    // The caller gets the error of the save itself; the result of settling is not reported.
    return saved;
  }
  // The journal stays until the next posting or start settles it: one save
  // fewer while the user waits.
  return {drives.writeFile(drive, kAutoFileName, autos), {}};
}

platform::DosError finishPosting(const platform::Drives& drives, char drive) {
  std::string journal;
  platform::DosError e = drives.readFile(drive, kPostingJournal, journal);
  if (e == platform::kFileNotFound || (e == platform::kOk && journal.empty())) return platform::kOk;
  if (e) return e;
  // A journal of any length but 6148 bytes moves no schedule and is just emptied below.
  if (journal.size() == 2 * kAutoBytes + 4) {
    const std::string_view old = std::string_view(journal).substr(0, kAutoBytes);
    const std::string_view posted = std::string_view(journal).substr(kAutoBytes, kAutoBytes);
    std::string count, autos;
    // Returning on a read error leaves the journal in place, so a later call can settle it.
    if (auto ce = drives.readFile(drive, "TRECORD.CNT", count)) return ce;
    platform::DosError ae = drives.readFile(drive, kAutoFileName, autos);
    if (ae != platform::kOk && ae != platform::kFileNotFound) return ae;
    autos.resize(kAutoBytes, ' ');
    // Records committed but the schedules not moved yet: move them.
    if (autos == old && decodeCount(count).value_or(-1) == countAt(journal, 2 * kAutoBytes + 2)) {
      if (auto we = drives.writeFile(drive, kAutoFileName, posted)) return we;
    }
  }
  return drives.writeFile(drive, kPostingJournal, "");
}

}  // namespace formats

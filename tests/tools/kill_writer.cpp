// Rewrites files on drive B of a machine folder over and over, as the
// suite's saves do; the kill test stops it with SIGKILL at random moments.
// `one` rewrites acval.dat alone, alternating two whole contents; `pair`
// saves acval.dat and year.dat together as the transfer does; `once` makes
// one save of each and ends. `append` adds blocks of 1000 records to a
// transaction disk, as an import does (made by `append-init`, its count set
// back to 0 now and then); `append-check` tells whether the disk holds
// whole blocks, every record as written. `post` posts what is due of a
// weekly automatic transaction over and over, as Post what is due does (made
// by `post-init`); `post-check` tells whether every occurrence is either
// posted with the next date moved on, or neither. `assets` saves an
// asset/liability disk over and over, alternating two disks of 3 and 4
// items (the second with a loan and a month of history); `assets-check`
// tells whether each of its four files is one of the two, whole, and the
// disk reads.
#include <cstdio>
#include <string>

#include "formats/asset_liability_disk.h"
#include "formats/auto_posting.h"
#include "formats/transaction_book.h"
#include "platform/drives.h"

namespace {

constexpr int kBlock = 1000;

formats::TransactionFields deposit() {
  formats::TransactionFields f;
  f.accountId = "CH";
  f.reference = "d";
  f.date = "070126";
  f.description = "Salary";
  f.amount = 100;
  f.splits[0] = {100, "0101"};
  return f;
}

// Record i (from 0) as the book writes it: all of one day, so the balance
// after it is (i + 1) deposits.
std::string expected(int i) {
  std::string bytes = formats::recordOf(deposit()).bytes;
  formats::setField(bytes, 52, 60, formats::recordBalanceText(100L * (i + 1)));
  return bytes;
}

int appendForever(const platform::Drives& drives) {
  const std::vector<formats::TransactionRecord> block(std::size_t(kBlock), formats::recordOf(deposit()));
  for (;;) {
    formats::TransactionBook book;
    if (formats::TransactionBook::load(drives, 'B', book)) return 1;
    if (book.recordCount() >= 20 * kBlock) {
      if (drives.writeFile('B', "TRECORD.CNT", formats::encodeCount(0, 1, 0))) return 1;
      continue;
    }
    if (!book.appendMany(block).empty() || book.save(drives, 'B')) return 1;
  }
}

// ---- the posting of automatic transactions

constexpr formats::Day kFirstMonday{2000, 1, 3};

formats::AutoTransaction weeklySalary() {
  formats::AutoTransaction a;
  a.schedule.kind = formats::AutoKind::Weekly;
  a.schedule.next = kFirstMonday;
  a.schedule.dayOfMonth = kFirstMonday.day;
  a.accountId = "CH";
  a.reference = "d";
  a.description = "Salary";
  a.amount = 100;
  a.splits[0] = {100, "0101"};
  return a;
}

int postInit(const platform::Drives& drives) {
  formats::TransactionBook book = formats::TransactionBook::empty();
  formats::AutoFile autos;
  autos.put(0, weeklySalary());
  if (drives.writeFile('B', "GENERAL.INF", std::string(std::size_t(formats::kAccountSlots * formats::kAccountRecordLength), ' ')) ||
      drives.writeFile('B', "TRECORD.CNT", formats::encodeCount(0, 1, 0)) || drives.writeFile('B', "TRANSACT.DAT", "") ||
      drives.writeFile('B', formats::kPostingJournal, "") || formats::writeAutoFile(drives, 'B', autos) ||
      formats::TransactionBook::load(drives, 'B', book) || !book.openAccount(1, "CH", "1", "Checking", 0).empty() ||
      book.save(drives, 'B'))
    return 1;
  return 0;
}

int postForever(const platform::Drives& drives) {
  for (;;) {
    formats::TransactionBook book;
    formats::AutoFile autos;
    if (formats::finishPosting(drives, 'B') || formats::TransactionBook::load(drives, 'B', book) ||
        formats::readAutoFile(drives, 'B', autos) || !autos.slots[0].kept())
      return 1;
    const int before = book.recordCount();
    const formats::Day through = formats::addDays(autos.slots[0].entry.schedule.next, 20);  // three weeks
    if (!formats::post(book, autos, formats::dueThrough(autos, through)).empty()) return 1;
    if (formats::savePosting(drives, 'B', book, autos, before)) return 1;
  }
}

int postCheck(const platform::Drives& drives) {
  formats::TransactionBook book;
  formats::AutoFile autos;
  if (formats::finishPosting(drives, 'B') || formats::TransactionBook::load(drives, 'B', book) ||
      formats::readAutoFile(drives, 'B', autos) || !autos.slots[0].kept()) {
    std::fprintf(stderr, "the disk does not load\n");
    return 1;
  }
  const int n = book.recordCount();
  const formats::Day next = autos.slots[0].entry.schedule.next;
  if (next != formats::addDays(kFirstMonday, 7 * n)) {
    std::fprintf(stderr, "%d records posted but the next date is %s\n", n, formats::sixDigits(next).c_str());
    return 1;
  }
  for (int i = 0; i < n; ++i)
    if (book.records()[std::size_t(i)].date() != formats::sixDigits(formats::addDays(kFirstMonday, 7 * i))) {
      std::fprintf(stderr, "record %d is not the occurrence %d\n", i + 1, i + 1);
      return 1;
    }
  std::string journal;
  if (drives.readFile('B', formats::kPostingJournal, journal) || !journal.empty()) {
    std::fprintf(stderr, "the posting's journal is left behind\n");
    return 1;
  }
  return 0;
}

int check(const platform::Drives& drives) {
  formats::TransactionBook book;
  if (auto e = formats::TransactionBook::load(drives, 'B', book)) {
    std::fprintf(stderr, "the disk does not load: %d %s\n", int(e.error), e.message.c_str());
    return 1;
  }
  if (book.recordCount() % kBlock != 0) {
    std::fprintf(stderr, "the count %d is not whole blocks\n", book.recordCount());
    return 1;
  }
  for (int i = 0; i < book.recordCount(); ++i)
    if (book.records()[std::size_t(i)].bytes != expected(i)) {
      std::fprintf(stderr, "record %d is not as written\n", i + 1);
      return 1;
    }
  return 0;
}

formats::AssetLiabilityDisk assetDisk(int which) {
  formats::AssetLiabilityDisk d;
  const char* titles[] = {"Cash on Hand", "Residence", "Boat", "Home Mortgage"};
  const char* codes[] = {"1010", "1130", "1170", "2060"};
  for (int i = 0; i < 3 + which; ++i) {
    formats::AssetItem item;
    item.code = codes[i];
    item.title = titles[i];
    item.value = {123'456L * (i + 1) * (which + 1), "061526"};
    d.items.push_back(item);
  }
  if (which == 1) {
    d.items.back().loan = core::LoanTerms{10'000'000, 4000, 360, {2026, 7, 1}, 0};
    d.history.push_back({{2026, 6, 15}, 1'000'000, 500'000});
  }
  return d;
}

int assetsForever(const platform::Drives& drives) {
  for (long n = 0;; ++n)
    if (formats::saveAssetLiabilityDisk(drives, 'B', assetDisk(int(n % 2)))) return 1;
}

int checkAssets(const platform::Drives& drives) {
  formats::AssetDiskFiles files[2];
  for (int i = 0; i < 2; ++i) formats::encodeAssetLiabilityDisk(assetDisk(i), files[i]);
  const std::pair<const char*, std::string formats::AssetDiskFiles::*> names[] = {
      {"ARECORD.CNT", &formats::AssetDiskFiles::count},
      {"ASSTLIAB.DAT", &formats::AssetDiskFiles::items},
      {"ALGENRL.INF", &formats::AssetDiskFiles::general},
      {"ALSSEARC.DAT", &formats::AssetDiskFiles::search}};
  for (const auto& entry : names) {
    // Plain names, not a structured binding: clang 14's lambdas cannot capture one.
    const char* name = entry.first;
    std::string formats::AssetDiskFiles::*member = entry.second;
    std::string bytes;
    if (drives.readFile('B', name, bytes)) continue;  // not yet written
    // A file of fewer items may keep blank records up to the old count.
    const auto same = [&](const std::string& expected) {
      if (member != &formats::AssetDiskFiles::items) return bytes == expected;
      return bytes.compare(0, expected.size(), expected) == 0 &&
             bytes.find_first_not_of(' ', expected.size()) == std::string::npos &&
             bytes.size() % formats::kAssetRecordLength == 0;
    };
    if (!same(files[0].*member) && !same(files[1].*member)) {
      std::fprintf(stderr, "%s is neither the old nor the new file\n", name);
      return 1;
    }
  }
  formats::AssetLiabilityDisk disk;
  if (auto e = formats::loadAssetLiabilityDisk(drives, 'B', 2026, disk); e && e.error != platform::kFileNotFound) {
    std::fprintf(stderr, "the asset disk does not read: %s\n", e.message.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[2] : "";
  if (mode != "one" && mode != "pair" && mode != "once" && mode != "append" && mode != "append-init" &&
      mode != "append-check" && mode != "post-init" && mode != "post" && mode != "post-check" &&
      mode != "assets" && mode != "assets-check") {
    std::fprintf(stderr,
                 "usage: kill_writer MACHINE-FOLDER one|pair|once|append-init|append|append-check|"
                 "post-init|post|post-check|assets|assets-check\n");
    return 2;
  }
  platform::Drives drives(argv[1]);
  if (mode == "append-init") {
    formats::TransactionBook book = formats::TransactionBook::empty();
    std::string general(std::size_t(formats::kAccountSlots * formats::kAccountRecordLength), ' ');
    if (drives.writeFile('B', "GENERAL.INF", general) ||
        drives.writeFile('B', "TRECORD.CNT", formats::encodeCount(0, 1, 0)) ||
        drives.writeFile('B', "TRANSACT.DAT", "") || formats::TransactionBook::load(drives, 'B', book) ||
        !book.openAccount(1, "CH", "1", "Checking", 0).empty() || book.save(drives, 'B'))
      return 1;
    return 0;
  }
  if (mode == "append") return appendForever(drives);
  if (mode == "post-init") return postInit(drives);
  if (mode == "post") return postForever(drives);
  if (mode == "post-check") return postCheck(drives);
  if (mode == "append-check") return check(drives);
  if (mode == "assets") return assetsForever(drives);
  if (mode == "assets-check") return checkAssets(drives);
  std::string amounts[2];
  for (int i = 0; i < 1680; ++i) {
    amounts[0] += "0\r\n";
    amounts[1] += "123456.78\r\n";
  }
  const std::string years[2] = {"\"2025\"\r\n", "\"2026\"\r\n"};
  for (long n = 0;; ++n) {
    const std::size_t i = std::size_t(n % 2);
    platform::DosError e = mode == "one"
                               ? drives.writeFile('B', "acval.dat", amounts[i])
                               : drives.writeFiles('B', {{"acval.dat", amounts[i]}, {"year.dat", years[i]}});
    if (e != platform::kOk) return 1;
    if (mode == "once") return 0;
  }
}

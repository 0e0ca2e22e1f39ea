// budget import of a statement of 10,000 transactions into a transaction
// disk that holds 20,000 already: the whole command, from reading the
// statement to the saved disk (target under 50 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "commands/import_command.h"
#include "formats/transaction_book.h"
#include "formats/transaction_records.h"
#include "tests/support/test_machine.h"

namespace {

// Builds a record for every slot but fills only the first; the rest stay as AccountRecord makes
// them. Positions count from 1 and include both ends, so 39 to 48 is ten characters, exactly the
// length of 0100000.00.
std::string generalInf() {
  std::string out;
  for (int slot = 1; slot <= formats::kAccountSlots; ++slot) {
    formats::AccountRecord a;
    if (slot == 1) {
      formats::setField(a.bytes, 1, 2, "A1");
      formats::setField(a.bytes, 3, 22, "111-222");
      formats::setField(a.bytes, 23, 38, "Checking");
      formats::setField(a.bytes, 39, 48, "0100000.00");
      formats::setField(a.bytes, 137, 146, "0100000.00");
    }
    out += a.bytes;
  }
  return out;
}

// The formatted part is 71 characters: 8 + 6 + 30 + 7 + 9 + 7 + 4. The first group repeats the
// record's amount, so it carries all of it, and five empty groups follow. Days run from 1 to 28
// and are valid in every month.
std::string twentyThousandRecords() {
  std::string out;
  for (int n = 0; n < 20000; ++n) {
    char r[160];
    std::snprintf(r, sizeof r, "RA1     %02d%02d25%-30s%7d%9d%7d0401", n % 12 + 1, n % 28 + 1,
                  ("Shop " + std::to_string(n)).c_str(), n % 5000 + 1, 0, n % 5000 + 1);
    std::string record(r);
    for (int g = 0; g < 5; ++g) record += formats::kEmptyGroup;
    record += "  ";
    out += record;
  }
  return out;
}

std::string statement() {
  std::string out = "Date,Description,Amount\r\n";
  for (int n = 0; n < 10000; ++n) {
    char line[96];
    std::snprintf(line, sizeof line, "2026-%02d-%02d,\"Payee %d, branch\",-%d.%02d\r\n", n % 12 + 1, n % 28 + 1, n,
                  n % 50 + 1, n % 100);
    out += line;
  }
  return out;
}

void BM_Import10000Into20000(benchmark::State& state) {
  testing_support::TestMachine t;
  // The disk as a save of the suite leaves it: balance fields right.
  t.writeFile('B', "GENERAL.INF", generalInf());
  t.writeFile('B', "TRANSACT.DAT", twentyThousandRecords());
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(20000, 1, 0));
  {
    formats::TransactionBook book;
    // Both calls give a true value on failure, so a failed load skips the save.
    if (formats::TransactionBook::load(t.machine->drives(), 'B', book) || book.save(t.machine->drives(), 'B'))
      state.SkipWithError("the disk was not made");
  }
  // Taken after that save, so each pass starts from the settled files and not from the raw text
  // built above.
  const std::string accounts = t.readFile('B', "GENERAL.INF"), records = t.readFile('B', "TRANSACT.DAT");
  const std::string path = (t.folder / "statement.csv").string();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // first import reads it.
  std::ofstream(path, std::ios::binary) << statement();
  const std::string folder = t.folder.string();
  // These start after the subcommand word, just as budget's main passes them. The pointers stay
  // valid because folder and path outlive the loop.
  const char* args[] = {folder.c_str(), path.c_str()};
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    state.PauseTiming();
    // The import changes the disk, so all three files are put back, untimed; otherwise a pass
    // would meet the previous pass's transactions.
    t.writeFile('B', "GENERAL.INF", accounts);
    t.writeFile('B', "TRANSACT.DAT", records);
    t.writeFile('B', "TRECORD.CNT", formats::encodeCount(20000, 1, 0));
    state.ResumeTiming();
    if (commands::runImport(2, args, sink, sink) != 0) state.SkipWithError("the import was refused");
  }
  std::fclose(sink);
}
BENCHMARK(BM_Import10000Into20000)->Unit(benchmark::kMillisecond);

}  // namespace

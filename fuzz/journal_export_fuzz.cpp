// The journal of any transaction disk: the input's bytes are the 15 account
// records, then the transaction records, then the category titles of
// trcat.dat. budget export --journal must write a journal for all of it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "commands/export_journal.h"
#include "formats/budget_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  commands::TransactionDisk disk;
  std::size_t at = 0;
  for (auto& account : disk.accounts) {
    std::string record = bytes.substr(std::min(at, bytes.size()), formats::kAccountRecordLength);
    record.resize(formats::kAccountRecordLength, ' ');
    account.bytes = record;
    at += formats::kAccountRecordLength;
  }
  while (at + formats::kTransactionRecordLength <= bytes.size() && disk.records.size() < 2000) {
    disk.records.push_back({bytes.substr(at, formats::kTransactionRecordLength)});
    at += formats::kTransactionRecordLength;
  }
  if (at < bytes.size()) (void)formats::decodeTitles(bytes.substr(at), disk.titles);
  disk.assetEntries = {"2010 Credit Card Balances", "3010 Other", "2", ""};
  const std::string journal = commands::journal(disk, 2026);
  // A posting's account name never holds the two blanks that end it.
  std::size_t line = 0;
  while (line < journal.size()) {
    std::size_t end = journal.find('\n', line);
    if (end == std::string::npos) end = journal.size();
    const std::string text = journal.substr(line, end - line);
    if (text.rfind("    ", 0) == 0) {
      // The name ends at the first two blanks, and the amount or a balance
      // assignment ("= $") follows them (a "$" inside a name is fine for
      // both tools); a posting that takes what balances the transaction
      // (a balance assignment's other side) is the name alone.
      const std::size_t gap = text.find("  ", 4);
      if (gap == 4 || text.size() <= 4 || text[4] == ' ') __builtin_trap();
      if (gap != std::string::npos) {
        std::size_t amount = text.find_first_not_of(' ', gap);
        if (amount != std::string::npos && text.compare(amount, 2, "= ") == 0) amount += 2;
        if (amount == std::string::npos || text[amount] != '$') __builtin_trap();
      } else if (text.back() == ' ') {
        __builtin_trap();
      }
    }
    line = end + 1;
  }
  return 0;
}

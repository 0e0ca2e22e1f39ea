/*
 * Saves the transaction book, looks up category titles and appends import rules, all on the data
 * drive. The three treat failure differently: saveBook asks for the disk and tries again until it
 * succeeds or the user gives up, a failed read of the titles is passed over in silence, and a
 * failure in appendRule goes through the error trap.
 */
#include "modules/ledger/transaction_disk.h"

#include "common/form.h"
#include "common/prompts.h"
#include "core/budget_data.h"
#include "core/text.h"
#include "formats/budget_files.h"

namespace modules::ledger {

using core::trimmed;

namespace {

// After a failure: the disk prompt. Esc gives up.
common::DiskRequest transactionDisk(common::Session& s) {
  return {.disk = kTransactionDisk, .drive = s.state.dataLetter(), .keyLine = common::keyline::kMenu};
}

}  // namespace

bool saveBook(common::Session& s, formats::TransactionBook& book) {
  return common::withDiskPrompt(s, transactionDisk(s), [&] {
    common::showPrompt(s, "SAVING TRANSACTION DATA");
    formats::BookError e = book.save(s.machine.drives(), s.state.dataLetter());
    s.screen.clearPromptLine();
    if (!e) return true;
    if (!e.message.empty())
      common::tellCut(s, e.message);  // another diskette: the prompt asks for the right one
    else
      s.trap.check(e.error);
    return false;
  });
}

std::string CodeTitles::describe(std::string_view code) const {
  if (code.size() != 4) return {};
  auto c = formats::fieldNumber(code.substr(0, 2));
  auto sub = formats::fieldNumber(code.substr(2, 2));
  // Checked before title(), which computes its index without a check of its own. "0201" passes as
  // 2 and 1 and reads lines[11] and lines[12].
  if (!c || !sub || *c < 1 || *c > core::kCategories || *sub < 1 || *sub > core::kSubcategories)
    return {};
  std::string category = trimmed(title(int(*c), 1));
  std::string subcategory = trimmed(title(int(*c), int(*sub) + 1));
  if (category.empty() && subcategory.empty()) return {};
  return category + " / " + subcategory;
}

CodeTitles readCodeTitles(common::Session& s) {
  CodeTitles t;
  std::string bytes;
  core::BudgetData titles;
  // A missing or undecodable file leaves read false, which tells titles that were not loaded from
  // titles that are blank.
  if (s.machine.drives().readFile(s.state.dataLetter(), "trcat.dat", bytes) != platform::kOk ||
      formats::decodeTitles(bytes, titles) != formats::ItemStatus::Ok)
    return t;
  t.lines = titles.titleSlots;
  t.read = true;
  return t;
}

bool appendRule(common::Session& s, std::string_view code, std::string_view text) {
  std::string bytes;
  platform::DosError e = s.machine.drives().readFile(s.state.dataLetter(), "RULES.TXT", bytes);
  // Only a missing file counts as empty. After another read failure nothing is written, since the
  // write below replaces the whole file and would drop the rules still on the disk.
  if (e != platform::kOk && e != platform::kFileNotFound) return s.trap.check(e);
  // The file's own line ends are kept (a RULES.TXT written in an editor
  // usually ends its lines with LF alone).
  const bool crlf = bytes.empty() || bytes.find("\r\n") != std::string::npos ||
                    bytes.find('\n') == std::string::npos;
  const char* end = crlf ? "\r\n" : "\n";
  // Without this the new rule would run on from an unfinished last line instead of standing on its
  // own.
  if (!bytes.empty() && bytes.back() != '\n') bytes += end;
  bytes += std::string(code) + "  " + trimmed(text) + end;
  return s.trap.check(s.machine.drives().writeFile(s.state.dataLetter(), "RULES.TXT", bytes));
}

std::string todayMmddyy(const common::Session& s) {
  const std::string& d = s.state.todayDate;  // MM-DD-YYYY
  if (d.size() < 10) return "010100";
  // 03-15-1994 gives 03, 15 and 94, so 031594.
  return d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2);
}

}  // namespace modules::ledger

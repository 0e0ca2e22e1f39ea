// The statement template reader and the income statement it lays out: the
// input is the text file, a 0xFF byte, then the index file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/income_statement.h"
#include "formats/statement_template.h"

// Splits the input at its first 0xFF byte, parses the two parts as a template and, if that suits
// an income statement, lays one out over made-up amounts. It traps on a refusal without a message,
// a code outside 0 to 9999, a line too wide or a last page not filled up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find('\xFF');
  const std::string_view text = bytes.substr(0, split);
  // Without a 0xFF byte the index must be set empty here: npos + 1 wraps to 0, and substr would
  // give the whole text again.
  const std::string_view index = split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1);
  formats::StatementTemplate t;
  std::string error;
  if (!formats::parseStatementTemplate(text, index, t, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  for (const formats::TemplateLine& line : t.lines)
    if (line.hasCode() && (line.code() < 0 || line.code() > 9999)) __builtin_trap();
  if (formats::incomeTemplateFault(t)) return 0;
  core::BudgetData d;
  d.year = "2026";
  for (int i = 0; i < core::kAmounts; ++i) {
    d.budgetAmounts[std::size_t(i)] = float(i % 7) * 1234.5f - 3000;
    // Every eleventh actual amount is near float's limit of about 3.4e38, so two of them added as
    // floats overflow. The budget amounts run from -3000 to 4407.
    d.actualAmounts[std::size_t(i)] = i % 11 == 0 ? 3.0e38f : float(i % 5) * 99.99f;
  }
  const formats::IncomeStatement s = formats::incomeStatement(t, {{&d, {1, 12}}, formats::StatementSource{&d, {2, 5}}});
  for (const std::string& line : s.lines)
    if (line.size() > std::size_t(formats::kPageColumns)) __builtin_trap();
  if (formats::statementPages(s).size() % formats::kPageLines != 0) __builtin_trap();
  (void)formats::statementCsv(s);
  return 0;
}

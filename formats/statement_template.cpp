/*
 * Joins a statement's text file and index file, line by line, into one template. Both must hold
 * exactly 66 items, since item i of one belongs to item i of the other.
 */
#include "formats/statement_template.h"

#include <vector>

#include "formats/text_items.h"

namespace formats {

namespace {

// Every item of a text file; false when there are not exactly 66.
bool readItems(std::string_view bytes, std::vector<std::string>& items) {
  ItemReader r(bytes);
  std::string item;
  while (!r.atEnd()) {
    // A failed read ends the loop without an error of its own; the count below then decides.
    if (r.readText(item) != ItemStatus::Ok) break;
    items.push_back(item);
    // Stops at the 67th item instead of reading on through a long file.
    if (items.size() > static_cast<std::size_t>(kTemplateLines)) return false;
  }
  return items.size() == static_cast<std::size_t>(kTemplateLines);
}

bool isCode(const std::string& s) {
  if (s.size() != 4) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool parseStatementTemplate(std::string_view textFile, std::string_view indexFile, StatementTemplate& out,
                            std::string& error) {
  std::vector<std::string> texts, indexes;
  if (!readItems(textFile, texts)) {
    error = "the template's text file does not hold 66 lines";
    return false;
  }
  if (!readItems(indexFile, indexes)) {
    error = "the template's index file does not hold 66 lines";
    return false;
  }
  StatementTemplate t;
  for (int i = 0; i < kTemplateLines; ++i) {
    // Trailing blanks are dropped first, so an index line of blanks means a line without a code.
    std::string index = indexes[i];
    while (!index.empty() && index.back() == ' ') index.pop_back();
    if (!index.empty() && !isCode(index)) {
      error = "line " + std::to_string(i + 1) + " of the template's index file is not a four-digit code: " + index;
      return false;
    }
    t.lines[i] = {texts[i], index};
  }
  // Assigned only after every line has passed, so `out` is untouched on failure.
  out = std::move(t);
  return true;
}

}  // namespace formats

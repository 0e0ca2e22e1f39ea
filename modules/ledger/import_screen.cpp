#include "modules/ledger/import_screen.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "common/keys.h"
#include "common/prompts.h"
#include "core/money.h"
#include "modules/ledger/account_list.h"
#include "modules/ledger/form.h"
#include "modules/ledger/transaction_disk.h"
#include "platform/drives.h"
#include "statements/import_plan.h"
#include "statements/readers.h"
#include "statements/text.h"

namespace modules::ledger {

namespace {

namespace fs = std::filesystem;
namespace key = common::key;

constexpr int kListTop = 5;
constexpr int kListRows = 17;  // rows 5 to 21
constexpr std::uintmax_t kLargestStatement = 64u << 20;

// A host file name as the screen can show it.
std::string shownName(const std::string& name) {
  std::string out;
  for (char c : name) out += (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) ? '?' : c;
  return out;
}

std::vector<std::string> statementFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code sec;
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || !it->is_regular_file(sec)) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool readStatement(const fs::path& path, std::string& bytes) {
  return platform::readHostFile(path, bytes, kLargestStatement + 1) == platform::kOk &&
         bytes.size() <= kLargestStatement;
}

void drawList(common::Session& s, const std::vector<std::string>& lines, int top, int highlighted) {
  for (int r = 0; r < kListRows; ++r) {
    int i = top + r;
    if (i == highlighted) s.screen.setAlertColors();
    s.screen.printAt(kListTop + r, 2, padded(i < int(lines.size()) ? lines[std::size_t(i)] : "", 78));
    s.screen.setNormalColors();
  }
}

// The arrows move by a line, left and right by a screen, Home and End to
// the ends.
int moved(const common::Key& k, int at, int last) {
  if (key::isUp(k)) --at;
  if (key::isDown(k)) ++at;
  if (key::isLeft(k) || key::isPageUp(k)) at -= kListRows;
  if (key::isRight(k) || key::isPageDown(k)) at += kListRows;
  if (key::isHome(k)) at = 0;
  if (k == platform::keys::kEnd) at = last;
  return std::clamp(at, 0, std::max(0, last));
}

// A list in rows 5 to 21 with a highlight; the chosen index, -1 on Esc.
int chooseFromList(common::Session& s, const std::vector<std::string>& lines) {
  int at = 0, top = 0;
  for (;;) {
    if (at < top) top = at;
    if (at >= top + kListRows) top = at - kListRows + 1;
    drawList(s, lines, top, at);
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return -1;
    if (key::isEnter(k)) return at;
    at = moved(k, at, int(lines.size()) - 1);
  }
}

// The preview in rows 5 to 21 until Y (true), N or Esc. With `undo`, a
// highlight to choose a line and Del to undo its match (undo redraws).
bool previewConfirmed(common::Session& s, std::vector<std::string>& lines,
                      const std::function<bool(int)>& undo = {}) {
  int top = 0, at = 0;
  for (;;) {
    if (undo) {
      if (at < top) top = at;
      if (at >= top + kListRows) top = at - kListRows + 1;
    }
    drawList(s, lines, top, undo ? at : -1);
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k) || key::isOneOf(k, "Nn")) return false;
    if (key::isOneOf(k, "Yy")) return true;
    if (undo && (key::isDel(k) || key::isOneOf(k, "Uu"))) {
      undo(at);
      continue;
    }
    if (undo)
      at = moved(k, at, int(lines.size()) - 1);
    else
      top = moved(k, top, int(lines.size()) - kListRows);
  }
}

std::string question(const statements::ImportPlan& p) {
  const std::string n = std::to_string(p.imported), m = std::to_string(p.matched);
  if (p.imported + p.matched == 0) return "NOTHING NEW TO IMPORT: PRESS N";
  if (p.matched == 0) return p.imported == 1 ? "IMPORT THIS TRANSACTION?(Y/N)" : "IMPORT THESE " + n + " TRANSACTIONS?(Y/N)";
  if (p.imported == 0) return p.matched == 1 ? "CLEAR THE RECORD TYPED BY HAND?(Y/N)" : "CLEAR THE " + m + " RECORDS TYPED BY HAND?(Y/N)";
  return "IMPORT " + n + " AND CLEAR " + m + " TYPED BY HAND?(Y/N)";
}

std::string moneyHeading() { return "     AMOUNT"; }

std::string previewLine(const statements::PreviewRow& row, const CodeTitles& titles) {
  if (row.matchedRecord >= 0)
    return padded(row.date, 8) + " " + padded(row.description, 30) + " " + core::screenMoney(row.cents, 11) + " = " +
           padded(row.matchedDate + " " + trimmed(row.matchedDescription), 24);
  std::string title = row.duplicate ? "ON THE DISK ALREADY" : row.code == "0000" ? "(NO CODE YET)"
                                                                                 : titles.describe(row.code);
  return padded(row.date, 8) + " " + padded(row.description, 30) + " " + core::screenMoney(row.cents, 11) + " " +
         padded(row.code, 4) + " " + padded(title, 21);
}

// Text in lines of at most 76 characters, broken at blanks where it can be.
std::vector<std::string> wrapped(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t cut = text.size() <= 76 ? text.size() : text.rfind(' ', 76);
    if (cut == std::string_view::npos || cut == 0) cut = std::min<std::size_t>(76, text.size());
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return lines;
}

// The count line in lines of the screen's width: each of its parts after
// "; " begins a line where the line would be too long, and a part too long
// for a line of its own is wrapped at a word.
std::vector<std::string> summaryLines(const std::string& summary) {
  std::vector<std::string> lines;
  bool joinable = false;  // the last line ends with a whole part
  std::size_t from = 0;
  for (;;) {
    const std::size_t end = summary.find("; ", from);
    const std::string part = summary.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (joinable && lines.back().size() + 2 + part.size() <= 78) {
      lines.back() += "; " + part;
    } else if (part.size() <= 78) {
      lines.push_back(part);
    } else {
      for (const std::string& w : wrapped(part)) lines.push_back(w);
    }
    joinable = true;
    if (end == std::string::npos) return lines;
    from = end + 2;
  }
}

// A message too long for the prompt line, whole: wrapped at blanks over
// the work area, until a key.
void tellWhole(common::Session& s, std::string_view message,
               std::string_view heading = "THE STATEMENT CANNOT BE IMPORTED SO:") {
  if (message.size() <= 78) return tell(s, message);
  s.screen.clearWorkArea(3);
  std::vector<std::string> lines = summaryLines(std::string(message));
  for (std::size_t i = 0; i < lines.size() && i < 18; ++i) s.screen.printAt(4 + int(i), 3, lines[i]);
  common::showKeyLine(s, "<Enter> CONTINUE");
  common::showPrompt(s, heading);
  s.keyboard.readKey();
  s.screen.clearPromptLine();
  s.screen.clearWorkArea(3);
}

// The two date forms a refusal offers ("give --csv date-format=DD/MM/YY or
// --csv date-format=MM/DD/YY", or with --date-format or date-format=).
std::vector<std::string> offeredForms(const std::string& error) {
  std::vector<std::string> forms;
  std::size_t at = error.rfind("; give ");
  if (at == std::string::npos) return forms;
  std::string rest = error.substr(at + 7);
  for (std::string_view lead : {"--csv date-format=", "--date-format ", "date-format="}) {
    std::size_t first = rest.find(lead);
    std::size_t or_ = rest.find(" or ");
    if (first != 0 || or_ == std::string::npos) continue;
    forms.push_back(rest.substr(lead.size(), or_ - lead.size()));
    std::string second = rest.substr(or_ + 4);
    if (second.compare(0, lead.size(), lead) == 0) forms.push_back(second.substr(lead.size()));
    break;
  }
  return forms;
}

// Day first or month first, asked when the dates read both ways; "" on Esc.
std::string askDateForm(common::Session& s, const std::string& error) {
  std::vector<std::string> forms = offeredForms(error);
  if (forms.size() != 2) return "";
  s.screen.clearWorkArea(3);
  // Which date reads both ways, above the list (rows 5 on are the list's).
  std::vector<std::string> why = wrapped(error.substr(0, error.rfind("; give ")));
  for (std::size_t i = 0; i < why.size() && i < 2; ++i) s.screen.printAt(3 + int(i), 2, why[i]);
  std::vector<std::string> lines = {forms[0] + "  (DAY FIRST)", forms[1] + "  (MONTH FIRST)"};
  common::showPrompt(s, "CHOOSE HOW THE BANK WRITES ITS DATES");
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> SELECT  <Enter> CHOOSE");
  int chosen = chooseFromList(s, lines);
  return chosen < 0 ? "" : forms[std::size_t(chosen)];
}

// The mapping of a CSV file that does not name its columns, given column
// by column on a screen that shows the file's first lines.
enum class Meaning { Ignore, Date, Description, Amount, Debit, Credit, Type };
constexpr const char* kMeanings[] = {"IGNORE", "DATE", "DESCRIPTION", "AMOUNT", "DEBIT (MONEY OUT)",
                                     "CREDIT (MONEY IN)", "TYPE (DEBIT/CREDIT)"};
constexpr const char* kDateForms[] = {"AS THE DATES SHOW", "DD/MM/YYYY", "MM/DD/YYYY", "DD.MM.YYYY", "YYYY-MM-DD",
                                      "DD/MM/YY", "MM/DD/YY", "D MMM YYYY", "DD-MMM-YY", "MMM D, YYYY", "YYYYMMDD"};
constexpr int kMappingRows = 8;  // rows 12 to 19

// The mapping text as --csv takes it; "" when it lacks a date, a
// description or the amounts.
std::string mappingText(const std::vector<Meaning>& columns, int dateForm, bool negate, int skip) {
  std::string date, amount, debit, credit, type, description;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::string n = std::to_string(i + 1);
    switch (columns[i]) {
      case Meaning::Date: date = n; break;
      case Meaning::Amount: amount = n; break;
      case Meaning::Debit: debit = n; break;
      case Meaning::Credit: credit = n; break;
      case Meaning::Type: type = n; break;
      case Meaning::Description: description += (description.empty() ? "" : "+") + n; break;
      case Meaning::Ignore: break;
    }
  }
  if (date.empty() || description.empty() || (amount.empty() && (debit.empty() || credit.empty()))) return "";
  std::string m = "date=" + date + ",description=" + description;
  m += amount.empty() ? ",debit=" + debit + ",credit=" + credit : ",amount=" + amount;
  if (!type.empty() && !amount.empty()) m += ",type=" + type;
  if (dateForm > 0) m += std::string(",date-format=") + kDateForms[dateForm];
  if (negate) m += ",sign=negate";
  if (skip > 0) m += ",skip=" + std::to_string(skip);
  return m;
}

// Until Enter gives a mapping (returned) or Esc leaves ("").
std::string askMapping(common::Session& s, const std::string& shownName, const std::string& bytes) {
  // The columns as the lines after those skipped split; they are split
  // again when the lines skipped change.
  int dateForm = 0, skip = 0, at = 0, top = 0;
  bool negate = false;
  std::vector<std::vector<std::string>> rows;
  std::vector<Meaning> columns;
  std::size_t width = 0;
  auto split = [&] {
    rows = statements::csvFirstRows(bytes, 40, skip);
    width = 0;
    for (const auto& r : rows) width = std::max(width, r.size());
    width = std::min<std::size_t>(std::max<std::size_t>(width, 1), 99);
    columns.resize(width, Meaning::Ignore);
  };
  split();
  int items = int(width) + 3;  // the columns, the date form, the sign, the lines skipped
  std::vector<std::string> firstLines;
  {
    std::string_view b = statements::withoutBom(bytes);
    for (int i = 0; i < 5 && !b.empty(); ++i) {
      std::size_t end = b.find('\n');
      firstLines.push_back(statements::toCodePage437(b.substr(0, end)));
      b = end == std::string_view::npos ? std::string_view() : b.substr(end + 1);
    }
  }
  for (;;) {
    s.screen.clearWorkArea(3);
    s.screen.printAt(3, 2, padded("THE COLUMNS OF " + shownName + ": ITS FIRST LINES", 78));
    for (std::size_t i = 0; i < firstLines.size(); ++i) s.screen.printAt(5 + int(i), 3, padded(firstLines[i], 76));
    s.screen.printAt(11, 2, padded("COLUMN  " + padded("ON LINE " + std::to_string(skip + 1), 40) + "MEANING", 78));
    if (at < int(width) && at < top) top = at;
    if (at < int(width) && at >= top + kMappingRows) top = at - kMappingRows + 1;
    const std::vector<std::string>* sample = rows.empty() ? nullptr : &rows.front();
    for (int r = 0; r < kMappingRows; ++r) {
      int c = top + r;
      if (c >= int(width)) break;
      std::string value = sample && std::size_t(c) < sample->size() ? statements::toCodePage437((*sample)[std::size_t(c)]) : "";
      std::string line = padded(std::to_string(c + 1), 8) + padded(value, 38) + "  ";
      s.screen.printAt(12 + r, 2, line);
      if (c == at) s.screen.setAlertColors();
      s.screen.printAt(12 + r, 2 + int(line.size()), padded(kMeanings[int(columns[std::size_t(c)])], 20));
      s.screen.setNormalColors();
    }
    auto setting = [&](int row, int item, const std::string& label, const std::string& value) {
      s.screen.printAt(row, 2, padded(label, 48));
      if (at == item) s.screen.setAlertColors();
      s.screen.printAt(row, 50, padded(value, 20));
      s.screen.setNormalColors();
    };
    setting(21, int(width), "DATE FORM", kDateForms[dateForm]);
    setting(22, int(width) + 1, "AMOUNTS", negate ? "CHARGES ABOVE ZERO" : "AS WRITTEN");
    setting(23, int(width) + 2, "LINES BEFORE THE DATA (A HEADING, A TITLE)", std::to_string(skip));
    common::showPrompt(s, "GIVE EACH COLUMN ITS MEANING, THEN PRESS ENTER");
    common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> SELECT  <\x1b \x1a> CHANGE  <Enter> IMPORT WITH THIS");
    s.screen.hideCursor();
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return "";
    if (key::isUp(k)) at = std::max(0, at - 1);
    if (key::isDown(k)) at = std::min(items - 1, at + 1);
    int step = key::isRight(k) || key::isOneOf(k, " ") ? 1 : key::isLeft(k) ? -1 : 0;
    if (step) {
      if (at < int(width)) {
        int m = (int(columns[std::size_t(at)]) + step + 7) % 7;
        columns[std::size_t(at)] = Meaning(m);
      } else if (at == int(width)) {
        dateForm = (dateForm + step + int(std::size(kDateForms))) % int(std::size(kDateForms));
      } else if (at == int(width) + 1) {
        negate = !negate;
      } else {
        skip = std::clamp(skip + step, 0, 20);
        split();
        items = int(width) + 3;
        at = items - 1;
      }
    }
    if (key::isEnter(k)) {
      std::string m = mappingText(columns, dateForm, negate, skip);
      if (!m.empty()) return m;
      tell(s, "GIVE A DATE, A DESCRIPTION AND AN AMOUNT (OR A DEBIT AND A CREDIT) COLUMN");
    }
  }
}

}  // namespace

void importStatement(common::Session& s) {
  const fs::path folder = s.machine.drives().machineFolder() / "imports";
  std::vector<std::string> files = statementFiles(folder);
  if (files.empty())
    return tell(s, "NO STATEMENT FILE IN imports: SAVE YOUR BANK'S .OFX, .QFX, .QIF OR .CSV THERE");
  s.screen.clearWorkArea(3);
  s.screen.printAt(3, 2, "BANK STATEMENTS IN THE FOLDER imports OF THE MACHINE FOLDER");
  std::vector<std::string> shown;
  for (const std::string& f : files) shown.push_back(shownName(f));
  common::showPrompt(s, "CHOOSE THE STATEMENT TO IMPORT");
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19 \x1b \x1a> SELECT  <Enter> CHOOSE");
  s.screen.hideCursor();
  int chosen = chooseFromList(s, shown);
  if (chosen < 0) return;
  const std::string& name = files[std::size_t(chosen)];
  statements::ImportRequest request;
  request.statementName = name;
  if (!readStatement(folder / name, request.statementBytes))
    return tellWhole(s, "THE FILE " + shown[std::size_t(chosen)] + " CANNOT BE READ", "THE FILE CANNOT BE READ");

  formats::TransactionBook book;
  if (!common::readTransactionBook(s, book)) return;
  int slot = chooseSlot(s, book, Slots::Open, "CHOOSE THE ACCOUNT THIS STATEMENT BELONGS TO");
  if (slot < 1) return;
  request.accountId = std::string(book.account(slot).id());
  common::showPrompt(s, common::kStandBy);
  statements::ImportPlan plan;
  std::string error;
  // A refusal that a mapping or the date form mends asks for it, then the
  // plan is made again; any other is shown whole.
  for (;;) {
    if (statements::plan(s.machine.drives(), s.state.dataLetter(), book, request, plan, error)) break;
    bool csv = !statements::looksLikeOfx(request.statementBytes) && !statements::looksLikeQif(request.statementBytes);
    if (plan.askDateForm) {
      std::string form = askDateForm(s, error);
      if (form.empty()) return;
      request.dateFormat = form;
      if (!request.csvMapping.empty()) {
        request.csvMapping += ",date-format=" + form;
        request.dateFormat.clear();
      }
    } else if (csv && (error.find("has no header line") != std::string::npos || !request.csvMapping.empty())) {
      if (!request.csvMapping.empty()) tellWhole(s, error);
      std::string m = askMapping(s, shown[std::size_t(chosen)], request.statementBytes);
      if (m.empty()) return;
      request.csvMapping = m;
    } else {
      return tellWhole(s, error);
    }
    common::showPrompt(s, common::kStandBy);
  }

  const CodeTitles titles = readCodeTitles(s);
  // A file of several accounts shows each account's rows after a line
  // naming it.
  std::vector<const statements::ImportPlan*> parts = {&plan};
  for (const statements::ImportPlan& p : plan.alsoAccounts) parts.push_back(&p);
  s.screen.clearWorkArea(3);
  s.screen.printAt(3, 2, padded(parts.size() > 1 ? shown[std::size_t(chosen)] + " INTO " + std::to_string(parts.size()) + " ACCOUNTS"
                                          : shown[std::size_t(chosen)] + " INTO ACCOUNT " + plan.accountId + "  " +
                                                trimmed(book.account(plan.slot).description()),
                         78));
  s.screen.printAt(4, 2, padded(padded("DATE", 8) + " " + padded("DESCRIPTION", 30) + " " + moneyHeading() + " CODE CATEGORY", 78));
  std::vector<std::string> lines;
  // A match is undone by its row: only in a file of one account, whose
  // rows are the list's.
  const bool anyMatch = plan.matched > 0 && parts.size() == 1;
  // The question's counts over every account (an undone match is imported).
  auto totals = [&] {
    statements::ImportPlan all;
    for (const statements::ImportPlan* p : parts) {
      all.imported += p->imported;
      all.matched += p->matched;
    }
    return all;
  };
  // The lines, the counts and the question, again after a match is undone.
  // The count line, with its warnings, whole: rows 22 to 24 when it is long.
  auto show = [&] {
    lines.clear();
    for (const statements::ImportPlan* p : parts) {
      if (parts.size() > 1)
        lines.push_back("ACCOUNT " + p->accountId + "  " + trimmed(book.account(p->slot).description()));
      for (const statements::PreviewRow& row : p->rows) lines.push_back(previewLine(row, titles));
    }
    std::vector<std::string> counted = summaryLines(plan.summary());
    const int first = counted.size() >= 3 ? 22 : 23;
    for (int row = 22; row <= 24; ++row) {
      const int i = row - first;
      s.screen.printAt(row, 2, padded(i >= 0 && i < int(counted.size()) ? counted[std::size_t(i)] : "", 78));
    }
    common::showPrompt(s, question(totals()));
    common::showKeyLine(s, anyMatch ? "<Esc> MENU  <\x18 \x19 \x1b \x1a> SELECT  <Del> UNDO MATCH  <Y> IMPORT  <N> NO"
                                    : "<Esc> MENU  <\x18 \x19 \x1b \x1a> SCROLL  <Y> IMPORT  <N> DO NOT IMPORT");
  };
  show();
  std::function<bool(int)> undo;
  if (anyMatch)
    undo = [&](int row) {
      if (!statements::unmatch(plan, std::size_t(row))) return false;
      show();
      return true;
    };
  if (!previewConfirmed(s, lines, undo)) return;
  if (const statements::ImportPlan all = totals(); all.imported + all.matched == 0) return;
  common::showPrompt(s, "IMPORTING");
  if (const core::Status applied = statements::apply(s.machine.drives(), book, plan); !applied)
    return tellWhole(s, applied.message());
  tellWhole(s, plan.summary(), "THE STATEMENT IS IMPORTED:");
}

}  // namespace modules::ledger

/*
 * Asks for search criteria, lists the records that meet them and opens a chosen one in its
 * register. askCriteria shows the form, starting from the criteria kept on the disk, and repeats
 * it until collect accepts the fields or the user leaves. The hits are indices into the book in
 * memory, so after the register returns the book is read again and searched again. The criteria go
 * back to the disk after a search without hits, before a register opens and on Esc from the list,
 * but not on Esc from the form.
 */
#include "modules/ledger/search_screen.h"

#include <algorithm>
#include <vector>

#include "common/keys.h"
#include "common/prompts.h"
#include "core/calendar.h"
#include "core/money.h"
#include "formats/record_search.h"
#include "modules/ledger/auto_screen.h"
#include "modules/ledger/form.h"
#include "modules/ledger/register_view.h"
#include "modules/ledger/transaction_disk.h"

namespace modules::ledger {

namespace {

namespace key = common::key;
using formats::SearchCriteria;

// Positions in the vector that askCriteria builds; its order and these numbers must change
// together, since collect finds the fields by them.
constexpr int kText = 0, kAmountFrom = 1, kAmountTo = 2, kDateFrom = 3, kDateTo = 4, kCode = 5;
constexpr int kFirstRow = 6;
constexpr int kRows = 17;  // rows 6 to 22

std::string dateField(const std::optional<formats::Day>& d) { return d ? formats::sixDigits(*d) : ""; }
std::string amountField(const std::optional<long>& c) { return c ? core::fieldMoney(*c) : ""; }

void drawLabels(common::Session& s) {
  s.screen.clearWorkArea(3);
  s.screen.printAt(4, 4, "SEARCH THE RECORDS OF EVERY ACCOUNT AND OF CASH");
  s.screen.printAt(6, 4, "TEXT IN THE DESCRIPTION");
  s.screen.printAt(8, 4, "AMOUNT FROM");
  s.screen.printAt(8, 41, "TO");
  s.screen.printAt(9, 4, "(ONE AMOUNT ALONE: EXACTLY THAT AMOUNT)");
  s.screen.printAt(11, 4, "DATE FROM (MMDDYY)");
  s.screen.printAt(11, 41, "TO");
  s.screen.printAt(13, 4, "INDEX CODE");
  s.screen.printAt(13, 34, "4 DIGITS, OR 2 FOR A WHOLE CATEGORY");
  s.screen.printAt(16, 4, "FILL IN WHAT YOU KNOW: A RECORD IS FOUND WHEN IT MEETS ALL OF IT");
}

// The criteria typed, or the refusal and the field at fault.
std::string collect(common::Session& s, const std::vector<FormField>& f, SearchCriteria& c, int& at) {
  // Starts from nothing, so a field the user emptied drops the criterion kept from before. After a
  // refusal c may be half filled and is not to be searched with.
  c = {};
  c.text = trimmed(f[kText].text);
  for (int i : {kAmountFrom, kAmountTo}) {
    std::string t = trimmed(f[std::size_t(i)].text);
    if (t.empty()) continue;
    auto v = core::parseMoney(t);
    if (!v || *v < 0) {
      at = i;
      return "AN AMOUNT IS A SUM SUCH AS 45.50";
    }
    (i == kAmountFrom ? c.amountFrom : c.amountTo) = *v;
  }
  // One amount alone is that amount exactly.
  if (c.amountFrom && !c.amountTo) c.amountTo = c.amountFrom;
  // From here both amounts are set or neither, which lets the next test read amountTo after
  // checking amountFrom alone. 45.50 typed in either field becomes the range 45.50 to 45.50.
  if (c.amountTo && !c.amountFrom) c.amountFrom = c.amountTo;
  if (c.amountFrom && *c.amountFrom > *c.amountTo) {
    at = kAmountTo;
    return "THE SECOND AMOUNT IS BELOW THE FIRST";
  }
  for (int i : {kDateFrom, kDateTo}) {
    std::string t = trimmed(f[std::size_t(i)].text);
    if (t.empty()) continue;
    auto d = formats::dayOf(t, today(s).year);
    if (!d) {
      at = i;
      return "A DATE IS MONTH, DAY AND YEAR, TWO DIGITS EACH, OF A DAY THAT EXISTS";
    }
    (i == kDateFrom ? c.dateFrom : c.dateTo) = *d;
  }
  if (c.dateFrom && c.dateTo && *c.dateTo < *c.dateFrom) {
    at = kDateTo;
    return "THE LAST DATE IS BEFORE THE FIRST";
  }
  c.code = trimmed(f[kCode].text);
  if (!c.code.empty() && c.code.size() != 2 && c.code.size() != 4) {
    at = kCode;
    return "AN INDEX CODE IS 4 DIGITS, A CATEGORY 2";
  }
  if (c.empty()) {
    at = kText;
    return "TYPE AT LEAST ONE THING TO LOOK FOR";
  }
  return {};
}

bool askCriteria(common::Session& s, SearchCriteria& c) {
  drawLabels(s);
  using Kind = FormField::Kind;
  // Undoes what collect fills in: equal bounds show as one amount with TO blank. Were both shown,
  // changing the first alone would give a range or a refusal instead of another exact amount.
  const bool ranged = c.amountFrom && c.amountTo && *c.amountFrom != *c.amountTo;
  std::vector<FormField> fields = {
      {6, 29, 30, c.text},
      {8, 29, 10, amountField(c.amountFrom), false, Kind::Amount},
      {8, 44, 10, ranged ? amountField(c.amountTo) : "", false, Kind::Amount},
      {11, 29, 6, dateField(c.dateFrom), false, Kind::Digits},
      {11, 44, 6, dateField(c.dateTo), false, Kind::Digits},
      {13, 29, 4, c.code, false, Kind::Digits},
  };
  int current = 0;
  for (;;) {
    common::showPrompt(s, "WHAT TO LOOK FOR; ENTER ON THE INDEX CODE SEARCHES");
    common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> SELECT FIELD  <Enter> NEXT FIELD");
    drawFields(s, fields);
    if (!editForm(s, fields, current)) return false;
    // A refusal sets current to the field at fault, and the next round hands it to editForm; the
    // typed text stays in fields.
    std::string refusal = collect(s, fields, c, current);
    if (refusal.empty()) return true;
    tell(s, refusal);
  }
}

std::string resultLine(const formats::TransactionBook& book, int index) {
  const formats::TransactionRecord& r = book.records()[std::size_t(index)];
  long a = formats::centsOf(r.amount());
  // Finds the code of the first group whose amount is not zero and counts such groups. Amounts of
  // 0, 30.00 and 15.50 make groups 2, shown as SPLT; 0 and 30.00 show the code of group 2.
  std::string code;
  int groups = 0;
  for (int g = 1; g <= formats::kDistributionGroups; ++g)
    if (formats::centsOf(r.group(g).amount) != 0 && ++groups == 1) code = std::string(r.group(g).code);
  std::string id(r.accountId());
  return padded(id == "  " ? "CASH" : id, 4) + " " + padded(core::slashedDate(r.date()), 8) + " " + padded(r.reference(), 5) +
         " " + padded(r.description(), 30) + " " + (r.cleared() == 'R' ? "R" : " ") + " " +
         core::screenMoney(formats::isDeposit(r) ? a : -a, 12) + " " + (groups > 1 ? "SPLT" : padded(code, 4));
}

}  // namespace

void searchRecords(common::Session& s) {
  formats::TransactionBook book;
  if (!common::readTransactionBook(s, book)) return;
  const int year = today(s).year;
  std::string kept;
  SearchCriteria c;
  // A file that cannot be read is passed over: c stays empty and the form opens blank.
  if (s.machine.drives().readFile(s.state.dataLetter(), formats::kSearchFile, kept) == platform::kOk)
    c = formats::decodeSearchFile(kept, year);
  if (!askCriteria(s, c)) return;
  // Kept for the next search once the results are left (a disk that takes
  // no write still searches).
  auto keep = [&] { s.machine.drives().writeFile(s.state.dataLetter(), formats::kSearchFile, formats::encodeSearchFile(c)); };
  std::vector<int> found = formats::searchRecords(book, c, year);
  if (found.empty()) {
    keep();
    return tell(s, "NO RECORD MEETS ALL OF IT");
  }
  int current = 0, top = 0;
  s.screen.clearWorkArea(3);
  for (;;) {
    const int n = int(found.size());
    // The keys below move current without minding the ends of the list; this brings it back. A
    // page up from index 10 gives 10 - 17 = -7, so 0. It also covers a list that got shorter while
    // the register was open.
    current = std::clamp(current, 0, n - 1);
    if (current < top) top = current;
    // With current 20 and top 0, top becomes 20 - 17 + 1 = 4 and the highlight sits on the last
    // row.
    if (current >= top + kRows) top = current - kRows + 1;
    s.screen.setNormalColors();
    s.screen.printAt(3, 2, padded(std::to_string(n) + (n == 1 ? " RECORD FOUND" : " RECORDS FOUND"), 78));
    s.screen.printAt(4, 2, padded("ACCT DATE     REF   " + padded("DESCRIPTION", 30) + " R       AMOUNT CODE", 78));
    s.screen.printAt(5, 2, std::string(78, '\xC4'));
    // Rows past the last hit are drawn blank and each row is padded to 78, so a new page covers
    // the old one without clearing the screen.
    for (int row = 0; row < kRows; ++row) {
      int i = top + row;
      if (i == current) s.screen.setAlertColors();
      s.screen.printAt(kFirstRow + row, 2, padded(i < n ? resultLine(book, found[std::size_t(i)]) : "", 78));
      s.screen.setNormalColors();
    }
    s.screen.printAt(23, 2, padded("LINE " + std::to_string(current + 1) + " OF " + std::to_string(n), 78));
    common::showPrompt(s, "ENTER OPENS THE RECORD IN ITS REGISTER");
    common::showKeyLine(s, "<Esc> MENU  <\x18 \x19 \x1b \x1a> SELECT  <Enter> OPEN IN ITS REGISTER");
    s.screen.hideCursor();
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return keep();
    if (key::isUp(k)) --current;
    else if (key::isDown(k)) ++current;
    else if (key::isLeft(k) || key::isPageUp(k)) current -= kRows;
    else if (key::isRight(k) || key::isPageDown(k)) current += kRows;
    else if (key::isHome(k)) current = 0;
    else if (k == platform::keys::kEnd) current = n - 1;
    else if (key::isEnter(k)) {
      keep();
      registerOfRecord(s, book, found[std::size_t(current)]);
      // The register may have changed the disk: search it again.
      if (!common::readTransactionBook(s, book)) return;
      found = formats::searchRecords(book, c, year);
      if (found.empty()) return;
      // The register draws on these rows too, and the loop itself only overwrites its own columns.
      s.screen.clearWorkArea(3);
    }
  }
}

}  // namespace modules::ledger

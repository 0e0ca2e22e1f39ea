/*
 * Draws the account slots and the cash row as a bordered table and moves a highlight over the rows
 * that the caller's kind allows. Rows 1 to 15 are the book's slots and row 16 is cash, which
 * callers receive as 0. One test decides which rows may be chosen, and the starting row and each
 * cursor movement go through it, so the highlight never rests on a row that may not be returned.
 * The book is only read here.
 */
#include "modules/ledger/account_list.h"

#include "common/keys.h"
#include "common/prompts.h"
#include "core/money.h"
#include "modules/ledger/form.h"

namespace modules::ledger {

namespace {

namespace key = common::key;

constexpr int kLeft = 6;
constexpr int kFirstRow = 7;      // slot 1; cash on row 22
constexpr int kRows = 16;
constexpr int kTextColumn = kLeft + 1;

// The widths add up to 62; four dividers and two corners make 68 characters, columns 6 to 73. The
// cells in rowText must keep the same widths or the borders no longer line up.
std::string rule(char left, char middle, char right) {
  std::string line(1, left);
  for (int width : {4, 4, 22, 18, 14}) {
    if (line.size() > 1) line += middle;
    line += std::string(std::size_t(width), '\xC4');
  }
  return line + right;
}

// The row's cells between the outer borders.
std::string rowText(const formats::TransactionBook& book, int row) {
  const std::string bar = "\xB3";
  if (row == kRows) {
    return "    " + bar + "    " + bar + std::string(22, ' ') + bar + " " + padded("Cash", 16) + " " + bar +
           core::screenMoney(book.cashBalance(), 13) + " ";
  }
  const formats::AccountRecord& a = book.account(row);
  // The slot cell is 4 wide either way: row 3 gives two spaces, the digit and a space, row 12 one
  // space, both digits and a space.
  std::string slot = (row < 10 ? "  " : " ") + std::to_string(row) + " ";
  if (a.empty()) return slot + bar + "    " + bar + std::string(22, ' ') + bar + std::string(18, ' ') + bar + std::string(14, ' ');
  return slot + bar + " " + std::string(a.id()) + " " + bar + " " + std::string(a.number()) + " " + bar + " " +
         std::string(a.description()) + " " + bar + core::screenMoney(book.balance(row), 13) + " ";
}

bool allowed(const formats::TransactionBook& book, Slots kind, int row) {
  // Cash has no account record, so it is settled before the book is asked for the row.
  if (row == kRows) return kind == Slots::OpenOrCash;
  bool empty = book.account(row).empty();
  return kind == Slots::Free ? empty : !empty;
}

void drawRow(common::Session& s, const formats::TransactionBook& book, int row, bool current) {
  if (current) s.screen.setAlertColors();
  s.screen.printAt(kFirstRow + row - 1, kTextColumn, rowText(book, row));
  s.screen.setNormalColors();
}

}  // namespace

void drawAccountTable(common::Session& s, const formats::TransactionBook& book) {
  s.screen.clearWorkArea(3);
  s.screen.setNormalColors();
  s.screen.printAt(4, kLeft, rule('\xDA', '\xC2', '\xBF'));
  s.screen.printAt(5, kLeft, "\xB3SLOT\xB3 ID \xB3 ACCOUNT NUMBER       \xB3 DESCRIPTION      \xB3      BALANCE \xB3");
  s.screen.printAt(6, kLeft, rule('\xC3', '\xC5', '\xB4'));
  for (int row = 1; row <= kRows; ++row) {
    // The outer borders are drawn apart from the row's text, so highlighting a row later leaves
    // them in normal colors.
    s.screen.printAt(kFirstRow + row - 1, kLeft, "\xB3");
    drawRow(s, book, row, false);
    s.screen.printAt(kFirstRow + row - 1, kLeft + 67, "\xB3");
  }
  s.screen.printAt(kFirstRow + kRows, kLeft, rule('\xC0', '\xC1', '\xD9'));
  s.screen.printAt(24, kLeft, kCarryNote);
}

int chooseSlot(common::Session& s, const formats::TransactionBook& book, Slots kind,
               const std::string& instruction) {
  drawAccountTable(s, book);
  int current = 1;
  while (current <= kRows && !allowed(book, kind, current)) ++current;
  // No row fits the kind. The message is answered with one key and the caller gets -1, just as
  // after Esc. With OpenOrCash this cannot happen, since row 16 is always allowed.
  if (current > kRows) {
    common::showKeyLine(s, "<Enter> CONTINUE");
    common::showPrompt(s, kind == Slots::Free ? "EVERY ACCOUNT SLOT IS TAKEN" : "NO ACCOUNT IS OPEN");
    s.keyboard.readKey();
    return -1;
  }
  common::showPrompt(s, instruction);
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> SELECT ACCOUNT  <Enter> CHOOSE");
  s.screen.hideCursor();
  drawRow(s, book, current, true);
  for (;;) {
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return -1;
    if (key::isEnter(k)) return current == kRows ? 0 : current;
    int next = current;
    if (key::isUp(k)) {
      // Steps over rows that are not allowed and wraps at the ends. With only slots 1 and 4 open
      // and cash not allowed, Up from 1 passes 16 down to 5 and stops at 4. The current row is
      // itself allowed, so the search ends there at the latest.
      do next = next == 1 ? kRows : next - 1;
      while (!allowed(book, kind, next));
    } else if (key::isDown(k)) {
      do next = next == kRows ? 1 : next + 1;
      while (!allowed(book, kind, next));
    } else if (key::isHome(k) || key::isEnd(k)) {
      // The first or the last row that may be chosen (cash, where it may).
      const bool home = key::isHome(k);
      for (next = home ? 1 : kRows; !allowed(book, kind, next);) next += home ? 1 : -1;
    }
    if (next != current) {
      drawRow(s, book, current, false);
      current = next;
      drawRow(s, book, current, true);
    }
  }
}

}  // namespace modules::ledger

/*
 * Fills, draws and edits the table that decides which accounts a transfer counts. readAccounts
 * sets the rows from the disk with their starting marks, drawAccountTable paints the whole box,
 * and selectAccounts then repaints just the parts that a key changes. It therefore needs the table
 * to be on the screen already. The marks are changed in the caller's table directly, so they
 * outlast both F2 and Esc.
 */
#include "modules/budpost/account_table.h"

#include "common/box.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "formats/transaction_records.h"

namespace modules::budpost {

namespace {

constexpr int kLeft = 15;
// Counted from the left border at 15: one for the border and two blanks of the mark put YES or NO
// at 18; border, 7 mark characters and divider put the account text at 24.
constexpr int kMarkColumn = 18;
constexpr int kTextColumn = 24;

const std::string kInstruction =
    "USE THE KEYS BELOW TO SELECT THE ACCOUNTS TO BE INCLUDED AS ACTUAL AMOUNTS";
const std::string kSelectKeys =
    "<Esc> MENU  <\x18 \x19> SELECT ACCOUNT  <Enter> INCLUDE?  <F2> CONTINUE";

// The two columns of the table: the mark, and the account.
constexpr int kMarkWidth = 7;
// A blank and the 41 characters of a row's text.
constexpr int kAccountWidth = 42;

std::string rule(common::Rule r) { return common::boxRule(r, {kMarkWidth, kAccountWidth}); }

const char* mark(const AccountRow& row) { return row.included ? "  YES  " : "  NO   "; }

int screenRow(int index) { return kFirstAccountRow + index; }

void drawRowText(common::Session& s, const AccountTable& table, int index, bool current) {
  if (current) s.screen.setAlertColors();
  s.screen.printAt(screenRow(index), kTextColumn, " " + table.rows[std::size_t(index)].text);
  s.screen.setNormalColors();
}

}  // namespace

// The cash row is the last one and has no record on the disk, so its text and mark are set here
// and readAccounts leaves it alone. Its emptySlot stays false, which lets Enter switch it.
AccountTable::AccountTable() {
  AccountRow& cash = rows.back();
  cash.included = true;
  cash.text = std::string(21, ' ') + "   Cash Transactions";
}

bool readAccounts(common::Session& s, const platform::RecordFile& file, AccountTable& table) {
  for (int slot = 1; slot <= formats::kAccountSlots; ++slot) {
    formats::AccountRecord record;
    // A failure leaves the rows before this slot already replaced, so the table is usable only
    // after true.
    if (!s.trap.check(file.read(slot, record.bytes))) return false;
    AccountRow& row = table.rows[std::size_t(slot - 1)];
    row.id = std::string(record.id());
    row.emptySlot = record.empty();
    // Reading puts the marks back to their start: YES for a used slot, NO for an empty one.
    row.included = !row.emptySlot;
    row.text = row.id + " " + std::string(record.number()) + " " +
               std::string(record.description()) + " ";
  }
  return true;
}

void drawAccountTable(common::Session& s, const AccountTable& table) {
  s.screen.setNormalColors();
  const std::initializer_list<int> widths = {kMarkWidth, kAccountWidth};
  s.screen.printAt(4, kLeft, rule(common::Rule::Top));
  s.screen.printAt(5, kLeft, common::boxRow({"INCLUDE", " ID    ACCOUNT NUMBER      DESCRIPTION"}, widths));
  s.screen.printAt(6, kLeft, rule(common::Rule::Middle));
  for (int i = 0; i < kAccountRows; ++i) {
    const AccountRow& row = table.rows[std::size_t(i)];
    s.screen.printAt(screenRow(i), kLeft, common::boxRow({mark(row), " " + row.text}, widths));
  }
  s.screen.printAt(screenRow(kAccountRows), kLeft, rule(common::Rule::Bottom));
}

bool selectAccounts(common::Session& s, AccountTable& table) {
  common::showPrompt(s, kInstruction);
  common::showKeyLine(s, kSelectKeys);
  s.screen.hideCursor();
  int current = 0;
  drawRowText(s, table, current, true);
  for (;;) {
    const common::Key k = s.keyboard.readKey();
    if (common::key::isEsc(k)) {
      s.screen.clearWorkArea(4);
      return false;
    }
    if (common::key::isFunction(k, 2)) return true;
    int next = current;
    // Adding kAccountRows before the remainder keeps it from going negative: Up from row 0 gives
    // (0 + 16 - 1) % 16 = 15, the cash row.
    if (common::key::isUp(k) || common::key::is(k, '8')) next = (current + kAccountRows - 1) % kAccountRows;
    if (common::key::isDown(k) || common::key::is(k, '2')) next = (current + 1) % kAccountRows;
    if (common::key::isEnter(k)) {
      AccountRow& row = table.rows[std::size_t(current)];
      // An empty slot stays at NO; there is no account to count.
      if (!row.emptySlot) row.included = !row.included;
      s.screen.printAt(screenRow(current), kMarkColumn, row.included ? "YES" : "NO ");
    }
    if (next != current) {
      drawRowText(s, table, current, false);
      current = next;
      drawRowText(s, table, current, true);
    }
  }
}

}  // namespace modules::budpost

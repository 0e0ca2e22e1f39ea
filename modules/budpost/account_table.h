// The account table: the 15 accounts of GENERAL.INF and the cash row, each
// with its include mark, drawn as a box from column 15 and chosen with the
// arrow keys.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/session.h"
#include "platform/drives.h"

namespace modules::budpost {

struct AccountRow {
  std::string id = "  ";  // two blanks for an empty slot and for the cash row
  bool included = false;
  bool emptySlot = false;
  std::string text = std::string(41, ' ');  // as the table shows it
};

constexpr int kAccountRows = 16;  // 15 accounts and the cash row
constexpr int kFirstAccountRow = 7;

struct AccountTable {
  std::array<AccountRow, kAccountRows> rows{};

  AccountTable();
};

// Reads records 1 to 15 of the open GENERAL.INF into rows 1 to 15; false
// when a record could not be read (the trap has had the failure).
bool readAccounts(common::Session& s, const platform::RecordFile& file, AccountTable& table);
void drawAccountTable(common::Session& s, const AccountTable& table);
// The instruction, the key line and the keys until F2 (true) or Esc (false,
// rows 4 to 24 cleared).
bool selectAccounts(common::Session& s, AccountTable& table);

}  // namespace modules::budpost

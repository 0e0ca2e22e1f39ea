// An asset/liability data disk as diskinit makes it, and the keys that take
// the worth module through its menus.
#pragma once

#include <string>

#include "core/text.h"
#include "formats/asset_records.h"
#include "tests/support/test_machine.h"

namespace worth_test {

using testing_support::TestMachine;

using core::trimmed;

inline std::string padded(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

inline std::string countRecord(int k) { return std::string{char(k & 0xFF), char(k >> 8), 0, 0, 0, 0}; }

// Cash on hand, the residence and the mortgage, dated 06-15-26, in drive B.
inline void writeFreshDisk(TestMachine& t, const std::string& date = "061526") {
  t.writeFile('B', "ARECORD.CNT", countRecord(3));
  t.writeFile('B', "ALGENRL.INF", std::string(160 * 40, ' '));
  t.writeFile('B', "ASSTLIAB.DAT",
              formats::assetRecord(1, "1010 Cash on Hand", date) + formats::assetRecord(2, "1130 Residence", date) +
                  formats::assetRecord(3, "2060 Home Mortgage", date));
  t.writeFile('B', "ALSSEARC.DAT", std::string(6000, ' '));
}

inline TestMachine& fromMainMenu(TestMachine& t) {
  t.state.lastMenu = 2;
  t.state.lastItem = 3;
  return t;
}

// Menu m (1 to 4), item i of the module's menu bar, from whichever menu
// the bar stands on.
inline TestMachine& choose(TestMachine& t, int menu, int item) {
  t.left(3).right(menu - 1).enter().down(item - 1).enter();
  return t;
}

}  // namespace worth_test

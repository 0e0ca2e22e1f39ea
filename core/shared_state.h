// The block of values that passes unchanged from one module to the next,
// with the budget data set that the budget modules share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/budget_data.h"

namespace core {

struct CalcKey {
  std::string label;
  std::int16_t rowOffset = 0;
  std::int16_t columnOffset = 0;
  bool operator==(const CalcKey&) const = default;
};

constexpr int kErrorTableSize = 17;

// The values of lastMenu: the menu of the bar (1 to 4) that a menu module
// opens on. The modules a menu starts read it too, to tell where they were
// started from (budpost from the main menu's FUNCTIONS, diskinit from INIT).
namespace last_menu {
// The main menu's bar.
inline constexpr std::int16_t kMainInit = 1;
inline constexpr std::int16_t kMainFunctions = 2;
inline constexpr std::int16_t kMainPrint = 3;
inline constexpr std::int16_t kMainExit = 4;
// The budget menu's bar.
inline constexpr std::int16_t kBudgetFunctions = 1;
inline constexpr std::int16_t kBudgetActual = 2;  // BUDGET/ACTUAL
inline constexpr std::int16_t kBudgetGraphics = 3;
inline constexpr std::int16_t kBudgetExit = 4;
// A module of another volume with a menu bar of its own: its first menu.
inline constexpr std::int16_t kOwnFirstMenu = 1;
}  // namespace last_menu

struct SharedState {
  std::int16_t lastMenu = 0;
  std::int16_t lastItem = 0;
  std::int16_t noColorMonitor = 0;
  std::string programDrive = "A";
  std::string dataDrive = "B";
  std::string todayDate = "01-01-2000";
  std::string printerDevice = "lpt1:";
  std::array<CalcKey, 23> calcKeypad{};  // key numbers 1 to 23 at 0 to 22
  std::string calcResult;
  std::string calcMemory;
  std::int16_t calcMemoryDigits = 0;    // calcMemoryState: the digit count
  std::int16_t calcMemoryHasPoint = 0;  // and hasPoint stored with the memory
  std::int16_t budgetLoaded = 0;
  std::array<std::int16_t, kErrorTableSize> errorCodes{};
  std::array<std::string, kErrorTableSize> errorMessages{};
  std::string errorHint;
  BudgetData budget;

  char programLetter() const { return programDrive.empty() ? 'A' : programDrive[0]; }
  char dataLetter() const { return dataDrive.empty() ? 'A' : dataDrive[0]; }
  const CalcKey& key(int number) const { return calcKeypad[number - 1]; }
  bool operator==(const SharedState&) const = default;
};

}  // namespace core

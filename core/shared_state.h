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

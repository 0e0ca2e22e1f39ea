// What the relay module (a test-only module program) does to the shared
// state and the screen before it starts its second copy; the real-terminal
// tests check that exactly this arrives.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "core/shared_state.h"

namespace e2e {

// lastItem of the hand-over that tells the second copy it is the second.
inline constexpr std::int16_t kRelaySecondItem = 77;
inline constexpr char kSecondModule[] = "relay2";

// Drawn by the first copy at row 10, column 20 in yellow on blue (code page 437).
inline constexpr char kRelayText[] = "HANDED OVER \xDA\xC4\xBF caf\x82";
inline constexpr int kRelayRow = 10;
inline constexpr int kRelayColumn = 20;
inline constexpr std::uint8_t kRelayAttribute = 0x1E;
// Drawn by the second copy at row 14, column 20.
inline constexpr char kSecondText[] = "SECOND MODULE";
inline constexpr int kSecondRow = 14;

// Files the copies write into the machine folder.
inline constexpr char kFirstHandOver[] = "relay-1.bin";   // as the first copy received it
inline constexpr char kSecondHandOver[] = "relay-2.bin";  // as the second copy received it
inline constexpr char kSecondScreen[] = "relay-2-screen.txt";  // "kept" or "lost"
// When this file is there, the first copy crashes after drawing its text.
inline constexpr char kCrashMarker[] = "relay-crash";

inline void applyRelayChanges(core::SharedState& s) {
  s.lastMenu = 3;
  s.lastItem = kRelaySecondItem;
  s.calcResult = "-12.5";
  s.calcMemory = "0.001";
  s.calcMemoryDigits = 3;
  s.calcMemoryHasPoint = 1;
  s.budgetLoaded = 1;
  s.budget.year = "2027";
  s.budget.title(1, 1) = "Income";
  s.budget.title(14, 11) = "Last \"slot\" \x82";
  s.budget.budget(1, 1, 1) = 123.45f;
  s.budget.budget(14, 12, 10) = -0.0f;
  // Values whose bits a careless hand-over would not keep.
  s.budget.actual(7, 6, 5) = std::numeric_limits<float>::denorm_min();
  s.budget.actual(2, 3, 4) = std::bit_cast<float>(0x7FC01234u);  // a NaN with a payload
}

}  // namespace e2e

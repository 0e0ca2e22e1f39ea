#include "common/error_trap.h"

#include <string>

#include "common/box.h"

namespace common {

namespace {

constexpr int kTop = 12;
constexpr int kLeft = 25;
constexpr int kInside = 29;
constexpr std::uint8_t kBoxAttribute = 0x70;

}  // namespace

bool ErrorTrap::check(platform::DosError error) {
  if (error == platform::kOk) return true;
  trap(error);
  return false;
}

void ErrorTrap::trap(int code) {
  int index = -1;
  for (int i = 0; i < core::kErrorTableSize; ++i)
    if (state_.errorCodes[i] == code) {
      index = i;
      break;
    }
  if (index < 0) return;
  if (errorsShown == 0) {
    errorsShown = 1;
    return;
  }
  std::string saved;
  screen_.copyScreenRect(0, saved, kTop, kLeft, kInside + 2, 5);
  drawBox(screen_, kTop, kLeft, kInside, 3, kBoxAttribute);
  screen_.writeAttrText(boxRow({state_.errorMessages[index]}, {kInside}), kTop + 1, kLeft,
                        kBoxAttribute);
  screen_.writeAttrText(boxRow({state_.errorHint}, {kInside}), kTop + 3, kLeft, kBoxAttribute);
  machine_.tone(440, 1);
  // Keys typed before the box appeared were not meant for it; keys typed
  // at it stay for the screen that follows.
  machine_.flushTypeAhead();
  machine_.waitKey();
  screen_.copyScreenRect(1, saved, kTop, kLeft, kInside + 2, 5);
}

}  // namespace common

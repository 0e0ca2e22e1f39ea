/*
 * Gives out keys, the date and equipment settings, drawn from the console, drives and
 * configuration held here. Both key calls show the same video memory and keep F6 to themselves
 * when a diskette window is set. Around each console call they check for a request to end, which
 * runs the saves in reverse order and then passes the signal to the console.
 */
#include "platform/machine.h"

#include <ctime>
#include <cstdio>

namespace platform {

// Drives and printers take the members, as the parameters are moved from; folder_ and config_ must
// therefore be declared before them.
Machine::Machine(std::filesystem::path folder, MachineConfig config, Console& console)
    : folder_(std::move(folder)),
      config_(std::move(config)),
      console_(console),
      drives_(folder_),
      printers_(folder_, config_) {}

Key Machine::waitKey() {
  for (;;) {
    endIfRequested();
    Key k = console_.waitKey(video_);
    endIfRequested();
    if (k != keys::kF6 || !disketteWindow_) return k;
    disketteWindow_(*this);
  }
}

std::optional<Key> Machine::pollKey() {
  for (;;) {
    endIfRequested();
    std::optional<Key> k = console_.pollKey(video_);
    endIfRequested();
    if (!k || *k != keys::kF6 || !disketteWindow_) return k;
    disketteWindow_(*this);
  }
}

void Machine::endIfRequested() {
  const int signal = console_.endRequested();
  if (signal == 0 || ending_) return;
  // Set before the saves run, so a save that asks for a key does not start them again.
  ending_ = true;
  for (auto it = hangUpSaves_.rbegin(); it != hangUpSaves_.rend(); ++it) {
    try {
      (*it)();
    } catch (...) {
      // a save that failed leaves its old file; the others still run
    }
  }
  console_.endForSignal(signal);
}

void Machine::tone(int hertz, double ticks) { console_.tone(hertz, ticks); }

std::string Machine::todayDate() const {
  if (config_.date) return *config_.date;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return text;
}

bool Machine::monochrome() const {
  switch (config_.display) {
    case MachineConfig::Display::Mono:
      return true;
    case MachineConfig::Display::Colour:
      return false;
    case MachineConfig::Display::Auto:
      break;
  }
  return console_.colours() < 8;
}

std::uint8_t Machine::equipmentByte() const {
  int diskettes = int(drives_.hasDiskette('A')) + int(drives_.hasDiskette('B'));
  if (diskettes < 1) diskettes = 1;
  std::uint8_t display = monochrome() ? 0x30 : 0x20;
  // Bits 6 and 7 hold the diskettes less one: two on a colour display give 0x61, none on
  // monochrome 0x31.
  return std::uint8_t(0x01 | display | ((diskettes - 1) << 6));
}

std::uint8_t Machine::motorStatus() const { return drives_.hasDiskette('B') ? 0x02 : 0x00; }

}  // namespace platform

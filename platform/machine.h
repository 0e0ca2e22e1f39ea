// The PC the suite runs on: video memory, keyboard, drives, printer,
// speaker, clock and the BIOS bytes, over a console that is either a real
// terminal or the test machine's script.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/drives.h"
#include "platform/machine_ini.h"
#include "platform/printer.h"
#include "platform/video_memory.h"

namespace platform {

class Machine {
 public:
  Machine(std::filesystem::path folder, MachineConfig config, Console& console);

  VideoMemory& video() { return video_; }
  const VideoMemory& video() const { return video_; }
  const MachineConfig& config() const { return config_; }
  Console& console() { return console_; }
  Drives& drives() { return drives_; }
  const Drives& drives() const { return drives_; }
  Printers& printers() { return printers_; }

  // Waits for a key. F6 opens the diskette window, when one is set, and is
  // then never returned.
  Key waitKey();
  // A key if one is waiting; F6 is handled as in waitKey.
  std::optional<Key> pollKey();
  // The F6 window (the framework's; the machine has no windows of its own).
  using DisketteWindow = void (*)(Machine&);
  void setDisketteWindow(DisketteWindow window) { disketteWindow_ = window; }
  void flushTypeAhead() { console_.flushTypeAhead(); }
  void show() { console_.show(video_); }
  void tone(int hertz, double ticks);
  void pause(int milliseconds) { console_.pause(milliseconds); }

  // MM-DD-YYYY: the fixed date of machine.ini or the system date.
  std::string todayDate() const;
  // BIOS data byte 0040:0010 (display adapter, number of diskette drives).
  std::uint8_t equipmentByte() const;
  // F000:FFFE.
  std::uint8_t modelByte() const { return config_.model; }
  // 0040:003E: bit 1 is the second drive's motor (B/ exists).
  std::uint8_t motorStatus() const;
  bool monochrome() const;

 private:
  std::filesystem::path folder_;
  MachineConfig config_;
  Console& console_;
  VideoMemory video_;
  Drives drives_;
  Printers printers_;
  DisketteWindow disketteWindow_ = nullptr;
};

}  // namespace platform

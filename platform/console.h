// What differs between a real terminal and the test machine: showing the
// screen image, reading keys, the speaker and pauses.
#pragma once

#include <cstdlib>
#include <optional>

#include "platform/key.h"
#include "platform/video_memory.h"

namespace platform {

class Console {
 public:
  virtual ~Console() = default;
  // Brings the display up to date with the image.
  virtual void show(const VideoMemory& video) = 0;
  // Shows the image, then waits for one key.
  virtual Key waitKey(const VideoMemory& video) = 0;
  // Shows the image, then returns a key if one is waiting.
  virtual std::optional<Key> pollKey(const VideoMemory& video) = 0;
  // Drops keys typed ahead but not yet read.
  virtual void flushTypeAhead() = 0;
  // A tone; `ticks` are clock ticks of 1/18.2 s.
  virtual void tone(int hertz, double ticks) = 0;
  // A real pause where the PC counted an empty loop.
  virtual void pause(int milliseconds) = 0;
  // Colours the display can show (fewer than 8 means monochrome).
  virtual int colours() const = 0;
  // A hang-up or SIGTERM asked the suite to end: that signal, else 0. The
  // key waits then return at once.
  virtual int endRequested() const { return 0; }
  // Ends the process for that signal, the terminal given back where it
  // still exists.
  [[noreturn]] virtual void endForSignal(int signal) { std::_Exit(128 + signal); }
};

}  // namespace platform

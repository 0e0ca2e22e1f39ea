// Brings a terminal from what it shows to a new screen image: only the
// cells that changed are sent, the cursor is moved only where the next
// changed cell is not already under it, and attributes are sent only when
// they change.
#pragma once

#include <string>

#include "platform/terminfo.h"
#include "platform/video_memory.h"

namespace platform {

struct RenderOptions {
  bool unicode = true;  // the locale is UTF-8; else ASCII stand-ins
  bool mono = false;    // reverse, bold and blink instead of colours
};

class TerminalRenderer {
 public:
  TerminalRenderer(const TerminalCapabilities& caps, RenderOptions options);

  // The bytes that make the terminal show `video` (empty when it already
  // does); afterwards the terminal is taken to show it.
  std::string frame(const VideoMemory& video);
  // The terminal shows `shown` already (a module change).
  void assume(const VideoMemory& shown);
  // What the terminal shows is unknown: the next frame clears and sends all.
  void invalidate();
  bool known() const { return known_; }
  // The image the terminal shows (valid while known()).
  const VideoMemory& shown() const { return shown_; }

  // The terminal's text for one cell: UTF-8 or an ASCII stand-in.
  static void appendGlyph(std::string& out, std::uint8_t ch, bool unicode);

 private:
  struct Pen {
    int fg = -1;  // ANSI colour numbers, -1 = the terminal's default
    int bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool operator==(const Pen&) const = default;
  };
  Pen penFor(std::uint8_t attribute) const;
  void setPen(std::string& out, const Pen& want);
  void moveTo(std::string& out, int row, int column);

  const TerminalCapabilities& caps_;
  RenderOptions options_;
  bool known_ = false;
  VideoMemory shown_;
  bool penKnown_ = false;
  Pen pen_;
  int cursorRow_ = 0;  // where the terminal's cursor is; 0 = not known
  int cursorColumn_ = 0;
  bool cursorVisibleKnown_ = false;
  bool cursorVisible_ = false;
  bool skipLastCell_ = false;  // writing it would scroll the screen
};

}  // namespace platform

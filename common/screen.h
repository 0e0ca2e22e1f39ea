// The screen as the modules write it: the colours, cursor and output of the
// PC's COLOR, LOCATE and PRINT, the mono rule, and the rows that every
// screen shares (the prompt line, the key bar on row 25, the work area).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/shared_state.h"
#include "platform/video_memory.h"

namespace common {

class Screen {
 public:
  // The mono rule also applies on a monochrome adapter when
  // `monoOnDisplayType`; noColorMonitor is read from `state` as it stands.
  Screen(platform::VideoMemory& video, const core::SharedState& state, bool monoOnDisplayType)
      : video_(video), state_(state), monoOnDisplayType_(monoOnDisplayType) {}

  platform::VideoMemory& video() { return video_; }

  // ---- display values
  int displayType = 2;  // (equipment byte AND 30h) / 16; 3 is monochrome
  int normalColor = 7;
  const std::string blankLine = std::string(78, ' ');
  const std::string blankRow = std::string(80, ' ');
  const std::string upDownArrows = std::string("\x18 \x19");
  // A prompt reached column 80, which clearing the prompt line leaves:
  // the next clearing takes it back there too.
  bool promptInLastColumn = false;
  bool mono() const;  // the mono rule is in force

  // ---- colours and positioned output
  int foreground = 7;
  int background = 0;
  void color(int fg, int bg);
  std::uint8_t attribute() const;  // of the current colours
  void setNormalColors() { color(normalColor, 0); }
  void setReverseColors() { color(0, 7); }
  void setAlertColors();
  void setKeyLineColors();
  void applyMono();
  // Writes `text` at the cursor in the current colours and moves the cursor
  // past it; nothing is written beyond column 80.
  void print(std::string_view text);
  void printAt(int row, int column, std::string_view text);
  void locate(int row, int column);
  void showCursor(int row, int column);
  void showCursor();
  void hideCursor();  // hides it at row 1, column 1

  // ---- low-level primitives
  void writeAttrText(std::string_view text, int row, int column, std::uint8_t attr);
  // Mode 1 restores the rectangle from `buffer`; any other mode saves it.
  void copyScreenRect(int mode, std::string& buffer, int row, int column, int width,
                      int height);

  // ---- line operations
  void clearPromptLine();
  void promptPosition();
  void clearLine4();
  void clearLine5();
  void paintKeyBar();
  void clearWorkArea(int firstRow);

 private:
  platform::VideoMemory& video_;
  const core::SharedState& state_;
  bool monoOnDisplayType_;
};

}  // namespace common

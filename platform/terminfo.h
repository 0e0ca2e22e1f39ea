// What the terminal database says about one terminal type: the strings the
// renderer sends and the strings the keys send. Only this layer includes
// the terminfo headers (their macros clash with ordinary names).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/key.h"

namespace platform {

struct KeySequence {
  std::string bytes;
  Key key;
};

struct TerminalCapabilities {
  std::string name;
  int colours = 0;  // 0 when the terminal has no colours
  bool autoMargins = false;
  bool eatNewlineGlitch = false;  // the cursor waits at the margin (xenl)

  std::string clear, cup, sgr0, bold, blink, reverse;
  std::string setaf, setab, setf, setb;  // ANSI order / the PC's own order
  std::string civis, cnorm, smcup, rmcup, smkx, rmkx, rmam, smam, bel;
  std::vector<KeySequence> keys;  // what terminfo lists for the keys we know

  // The cursor to (row, column), 1-based.
  std::string moveTo(int row, int column) const;
  // ANSI colour numbers (0 black, 1 red, ... 7 white, 8-15 bright).
  std::string foreground(int ansi) const;
  std::string background(int ansi) const;
};

// Reads the entry of `termName` (null: $TERM); false with a message when
// the type is unknown. `fd` is the terminal, or -1 for none.
bool loadCapabilities(const char* termName, int fd, TerminalCapabilities& out,
                      std::string& error);

}  // namespace platform

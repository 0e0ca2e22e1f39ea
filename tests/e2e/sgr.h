// Reading what a terminal's SGR sequences (ESC [ ... m) set: shared by the
// renderer's test terminal and the reading of tmux's captured panes.
#pragma once

#include <cstddef>
#include <vector>

namespace e2e {

struct Pen {
  int fg = -1;  // colour number, -1 the default
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

// Applies the parameters of one SGR sequence; false when one is unknown.
inline bool applySgr(const std::vector<int>& p, Pen& pen) {
  bool known = true;
  for (std::size_t k = 0; k < p.size(); ++k) {
    int v = p[k];
    if (v == 0) pen = Pen{};
    else if (v == 1) pen.bold = true;
    else if (v == 5) pen.blink = true;
    else if (v == 7) pen.reverse = true;
    else if (v == 22) pen.bold = false;
    else if (v == 25) pen.blink = false;
    else if (v == 27) pen.reverse = false;
    else if (v >= 30 && v <= 37) pen.fg = v - 30;
    else if (v == 39) pen.fg = -1;
    else if (v >= 40 && v <= 47) pen.bg = v - 40;
    else if (v == 49) pen.bg = -1;
    else if (v >= 90 && v <= 97) pen.fg = v - 90 + 8;
    else if (v >= 100 && v <= 107) pen.bg = v - 100 + 8;
    else if ((v == 38 || v == 48) && k + 2 < p.size() && p[k + 1] == 5) {
      (v == 38 ? pen.fg : pen.bg) = p[k + 2];
      k += 2;
    } else {
      known = false;
    }
  }
  return known;
}

}  // namespace e2e

#include "modules/budedit/editor.h"

#include <string>

namespace modules::budedit {

void drawBox(common::Session& s, int top, int left, int width, int height) {
  s.setNormalColors();
  const std::string line(std::size_t(width - 2), '\xC4');
  s.printAt(top, left, "\xDA" + line + "\xBF");
  for (int r = top + 1; r < top + height - 1; ++r)
    s.printAt(r, left, "\xB3" + std::string(std::size_t(width - 2), ' ') + "\xB3");
  s.printAt(top + height - 1, left, "\xC0" + line + "\xD9");
}

}  // namespace modules::budedit

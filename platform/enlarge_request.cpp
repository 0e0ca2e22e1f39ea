/*
 * Tries the wordings from the longest to the shortest, wraps each to the width and gives the first
 * whose lines fit the height. An empty vector from the wrapping means that the wording cannot be
 * used at this width. When none fits, the last wording is cut to the width.
 */
#include "platform/enlarge_request.h"

#include <algorithm>

namespace platform {

namespace {

// Words; "80 x 25" stays on one line.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    // The search stopped at the space after 80, so the end moves past the whole size.
    if (text.compare(at, 7, "80 x 25") == 0) end = at + 7;
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// Greedy wrapping; nothing when a word is wider than the lines.
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  for (const std::string& w : words(text)) {
    if (w.size() > width) return {};
    if (!lines.empty() && lines.back().size() + 1 + w.size() <= width)
      lines.back() += " " + w;
    else
      lines.push_back(w);
  }
  return lines;
}

}  // namespace

std::vector<std::string> enlargeRequest(int rows, int columns) {
  const std::size_t width = std::size_t(std::max(columns - 1, 1));
  const std::size_t height = std::size_t(std::max(rows, 1));
  for (const char* text : {"Please make the terminal at least 80 x 25", "Please enlarge to 80 x 25",
                           "Enlarge to 80 x 25", "80 x 25", "80x25"}) {
    std::vector<std::string> lines = wrapped(text, width);
    if (!lines.empty() && lines.size() <= height) return lines;
  }
  // Reached only for widths 1 to 4: width 3 gives "80x".
  return {std::string("80x25").substr(0, width)};
}

}  // namespace platform

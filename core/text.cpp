/*
 * Cuts, pads, compares and splits text without depending on the locale. The functions returning
 * views point into the caller's text, which must outlive them; the others return their own copy.
 */
#include "core/text.h"

#include <algorithm>

namespace core {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

std::string_view trimmedView(std::string_view text, std::string_view cut) {
  const std::size_t first = text.find_first_not_of(cut);
  // Text made up wholly of cut characters, or empty, gives an empty view. Past this test a kept
  // character exists, so the search from the end finds one too.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(cut) - first + 1);
}

std::string trimmed(std::string_view text, std::string_view cut) {
  return std::string(trimmedView(text, cut));
}

std::string trimmedRight(std::string_view text, std::string_view cut) {
  const std::size_t last = text.find_last_not_of(cut);
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
  return out;
}

std::string upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), upperAscii);
  return out;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::string padded(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string rightAligned(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.insert(0, width - out.size(), ' ');
  return out;
}

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // Without a final LF the last line runs to the end of the text, and the step past it ends the
    // loop. "a\r\n\r\nb" gives "a", "" and "b".
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    at = end + 1;
  }
  return out;
}

}  // namespace core

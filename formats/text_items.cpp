/*
 * Cuts a buffer of file bytes into text items, numbers or whole lines, and builds single lines for
 * writing. A read takes up at pos_ and leaves it behind the comma or line end it used up, so calls
 * must follow the order of the items in the data. Both number reads share one token check and
 * differ in the conversion after it.
 */
#include "formats/text_items.h"

#include <cctype>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace formats {

namespace {

bool lineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void ItemReader::skipBlanks() {
  while (pos_ < in_.size() && (in_[pos_] == ' ' || in_[pos_] == '\t')) ++pos_;
}

// Skips what is left of the item, such as text after a closing quote, then takes one separator. In
// "a,,b" the middle item is therefore read as empty, not passed over.
void ItemReader::endItem() {
  while (pos_ < in_.size() && in_[pos_] != ',' && !lineEnd(in_[pos_])) ++pos_;
  if (pos_ >= in_.size()) return;
  if (in_[pos_] == ',') {
    ++pos_;
    return;
  }
  // CR LF counts as one line end, and so does either character alone.
  if (in_[pos_] == '\r') ++pos_;
  if (pos_ < in_.size() && in_[pos_] == '\n') ++pos_;
}

ItemStatus ItemReader::readText(std::string& out) {
  out.clear();
  if (atEnd()) return ItemStatus::PastEnd;
  skipBlanks();
  if (pos_ < in_.size() && in_[pos_] == '"') {
    ++pos_;
    std::size_t start = pos_;
    while (pos_ < in_.size() && in_[pos_] != '"' && !lineEnd(in_[pos_])) ++pos_;
    // A quote left open ends at the line end, so it cannot swallow the next line.
    out.assign(in_.substr(start, pos_ - start));
    if (pos_ < in_.size() && in_[pos_] == '"') ++pos_;
  } else {
    std::size_t start = pos_;
    while (pos_ < in_.size() && in_[pos_] != ',' && !lineEnd(in_[pos_])) ++pos_;
    out.assign(in_.substr(start, pos_ - start));
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
  }
  if (out.size() > kLongestItem) out.resize(kLongestItem);
  endItem();
  return ItemStatus::Ok;
}

ItemStatus ItemReader::numberToken(std::string& token) {
  token.clear();
  if (atEnd()) return ItemStatus::PastEnd;
  skipBlanks();
  std::size_t start = pos_;
  while (pos_ < in_.size() && in_[pos_] != ',' && !lineEnd(in_[pos_])) ++pos_;
  token.assign(in_.substr(start, pos_ - start));
  // The item is used up before it is checked, so after NotANumber the next read starts at the
  // following item.
  endItem();
  while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.pop_back();
  if (token.empty() || token.size() > 64) return ItemStatus::NotANumber;
  // Only the characters of a decimal number; D is the double-precision
  // exponent letter.
  bool digits = false;
  for (char& c : token) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
      continue;
    }
    // c is a reference, so the token itself changes: "1.5D3" becomes "1.5E3", which strtod and
    // from_chars can read.
    if (c == 'd' || c == 'D') c = 'E';
    if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') return ItemStatus::NotANumber;
  }
  // Order is not checked here: "1-2" passes and fails later, when the conversion stops before the
  // end of the token.
  return digits ? ItemStatus::Ok : ItemStatus::NotANumber;
}

ItemStatus ItemReader::readNumber(double& out) {
  out = 0;
  std::string token;
  if (ItemStatus st = numberToken(token); st != ItemStatus::Ok) return st;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(token.c_str(), &end);
  if (end != token.c_str() + token.size() || errno == ERANGE) return ItemStatus::NotANumber;
  out = v;
  return ItemStatus::Ok;
}

ItemStatus ItemReader::readNumber(float& out) {
  out = 0;
  std::string token;
  if (ItemStatus st = numberToken(token); st != ItemStatus::Ok) return st;
  // from_chars takes no plus sign.
  std::string_view text = token;
  // The second character is looked at so that "+-5" does not turn into a valid "-5".
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  float v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (end != text.data() + text.size()) return ItemStatus::NotANumber;
  if (ec == std::errc::result_out_of_range) {
    // Too small for a float is zero, as single precision reads it; too
    // large stays a fault.
    const double wide = std::strtod(token.c_str(), nullptr);
    // from_chars gives the same error for both ends of the range, and the double tells them apart:
    // "-1E-60" becomes -0, "1E60" is refused.
    if (!(std::fabs(wide) < 1)) return ItemStatus::NotANumber;
    v = std::copysign(0.0f, float(wide));
  } else if (ec != std::errc()) {
    return ItemStatus::NotANumber;
  }
  out = v;
  return ItemStatus::Ok;
}

ItemStatus ItemReader::readLine(std::string& out) {
  out.clear();
  if (atEnd()) return ItemStatus::PastEnd;
  std::size_t start = pos_;
  while (pos_ < in_.size() && !lineEnd(in_[pos_])) ++pos_;
  out.assign(in_.substr(start, pos_ - start));
  if (pos_ < in_.size() && in_[pos_] == '\r') ++pos_;
  if (pos_ < in_.size() && in_[pos_] == '\n') ++pos_;
  return ItemStatus::Ok;
}

std::string quotedLine(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += "\"\r\n";
  return out;
}

std::string plainLine(std::string_view text) {
  std::string out(text);
  out += "\r\n";
  return out;
}

std::string numberLine(long value) {
  std::string out = value < 0 ? "-" : " ";
  out += std::to_string(value < 0 ? -value : value);
  out += " \r\n";
  return out;
}

}  // namespace formats

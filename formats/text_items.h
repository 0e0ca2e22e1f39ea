// Text data files: one item per line, lines ended by CR LF. A text item is
// written between double quotes; a number as decimal text. Items are read
// as the PC read them: leading blanks skipped, a quoted item runs to its
// closing quote, an unquoted one to the next comma or the end of the line.
#pragma once

#include <string>
#include <string_view>

namespace formats {

enum class ItemStatus { Ok, PastEnd, NotANumber };

class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : in_(bytes) {}
  // A text item: quoted (commas kept) or unquoted (trailing blanks removed).
  ItemStatus readText(std::string& out);
  // A number item: optional sign, digits, fraction and exponent (E or D),
  // blanks around it ignored. Anything else is NotANumber.
  ItemStatus readNumber(double& out);
  // The same item read straight into a float, correctly rounded (going
  // through a double can round twice and miss the nearest float).
  ItemStatus readNumber(float& out);
  // The whole next line as it stands (the memo pad reads lines whole).
  ItemStatus readLine(std::string& out);
  bool atEnd() const { return pos_ >= in_.size(); }

 private:
  void skipBlanks();
  // Moves past the comma or the line end that ends the current item.
  void endItem();
  // The next number item's text, checked and with D turned into E.
  ItemStatus numberToken(std::string& token);
  std::string_view in_;
  std::size_t pos_ = 0;
};

// The longest item a reader keeps, as the PC's strings.
constexpr std::size_t kLongestItem = 255;

// "text" CR LF.
std::string quotedLine(std::string_view text);
// text CR LF.
std::string plainLine(std::string_view text);
// A whole number as the PC printed it to a file: " 0 ", " 12 ", "-3 ".
std::string numberLine(long value);

}  // namespace formats

/*
 * Converts budget data to and from the bytes of its disk files and loads chosen files from a
 * drive. The files hold bare items with no keys, so position alone tells which title or amount an
 * item is; encoders and decoders must walk the arrays in the same order. readBudgetFiles picks the
 * decoder for each file and turns its status into a DOS error.
 */
#include "formats/budget_files.h"

#include <charconv>
#include <cstdlib>

namespace formats {

namespace {

// Magnitudes from 1E-04 up to 999999999 are written without an exponent.
constexpr int kLowestFixedExponent = -4;
constexpr int kHighestFixedExponent = 8;

}  // namespace

// Splits the scientific form into digits and exponent, then places the point itself. 1234.5 gives
// digits "12345" and exponent 3, so four digits go before the point. 0.05 gives "5" and -2, so one
// zero follows "0.". 1E9 is past the fixed range and becomes "1E+09".
std::string budgetAmountText(float value) {
  // Negative zero compares equal to 0 as well, so it is written without a minus.
  if (value == 0) return "0";
  char buffer[64];
  // The shortest digits that read back to the same float, as d.dddde+XX.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (ec != std::errc()) return "0";
  std::string_view sci(buffer, std::size_t(end - buffer));
  std::size_t e = sci.find('e');
  if (e == std::string_view::npos) return std::string(sci);  // not a finite number
  bool negative = sci[0] == '-';
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c >= '0' && c <= '9') digits += c;
  // The exponent text keeps its sign, which atoi accepts: "+03" gives 3 and "-02" gives -2.
  int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

  std::string out = negative ? "-" : "";
  if (exponent < kLowestFixedExponent || exponent > kHighestFixedExponent) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    std::string power = std::to_string(std::abs(exponent));
    // Pads to two digits, which is enough as a float's exponent never needs three.
    if (power.size() < 2) power.insert(0, "0");
    out += exponent < 0 ? "E-" : "E+";
    return out + power;
  }
  if (exponent < 0) return out + "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
  std::size_t whole = std::size_t(exponent) + 1;
  // A whole number may have fewer digits than places: 1200 has digits "12" and whole = 4, so two
  // zeros are added.
  if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
  return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string encodeTitles(const core::BudgetData& data) {
  std::string out;
  out.reserve(data.titleSlots.size() * 24);
  for (const std::string& title : data.titleSlots) out += quotedLine(title);
  return out;
}

std::string encodeAmounts(const std::array<float, core::kAmounts>& amounts) {
  std::string out;
  out.reserve(amounts.size() * 4);
  for (float amount : amounts) out += plainLine(budgetAmountText(amount));
  return out;
}

std::string encodeYear(const std::string& year) { return quotedLine(year); }

// Needs every title slot to be present, but does not look at what follows the last one.
ItemStatus decodeTitles(std::string_view bytes, core::BudgetData& out) {
  ItemReader reader(bytes);
  std::array<std::string, core::kCategories * core::kTitleSlots> titles;
  for (std::string& title : titles)
    if (ItemStatus st = reader.readText(title); st != ItemStatus::Ok) return st;
  out.titleSlots = std::move(titles);
  return ItemStatus::Ok;
}

ItemStatus decodeAmounts(std::string_view bytes, std::array<float, core::kAmounts>& out) {
  ItemReader reader(bytes);
  // Amounts gather here and are copied out after the last one reads, so a fault halfway cannot mix
  // new amounts with old.
  std::array<float, core::kAmounts> amounts{};
  for (float& amount : amounts) {
    if (ItemStatus st = reader.readNumber(amount); st != ItemStatus::Ok) return st;
  }
  out = amounts;
  return ItemStatus::Ok;
}

ItemStatus decodeYear(std::string_view bytes, std::string& out) {
  ItemReader reader(bytes);
  std::string year;
  if (ItemStatus st = reader.readText(year); st != ItemStatus::Ok) return st;
  out = std::move(year);
  return ItemStatus::Ok;
}

core::Status readBudgetFiles(const platform::Drives& drives, char drive, std::initializer_list<BudgetFile> files,
                             core::BudgetData& out) {
  for (BudgetFile f : files) {
    std::string bytes;
    const char* name = fileName(f);
    // A drive error returns before decoding, so this file's part of `out` keeps its former
    // content.
    if (platform::DosError e = drives.readFile(drive, name, bytes))
      return core::failDos(e, std::string(name) + " cannot be read", name);
    ItemStatus st = ItemStatus::Ok;
    switch (f) {
      case BudgetFile::Titles: st = decodeTitles(bytes, out); break;
      case BudgetFile::Budget: st = decodeAmounts(bytes, out.budgetAmounts); break;
      case BudgetFile::Actual: st = decodeAmounts(bytes, out.actualAmounts); break;
      case BudgetFile::Year: st = decodeYear(bytes, out.year); break;
    }
    if (st == ItemStatus::PastEnd) return core::failDos(platform::kInputPastEnd, std::string(name) + " is cut short", name);
    if (st != ItemStatus::Ok) return core::failDos(platform::kDiskMediaError, std::string(name) + " is damaged", name);
  }
  return {};
}

}  // namespace formats

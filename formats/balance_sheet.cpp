/*
 * Fills the template's lines with sums over the disk's items, then turns the finished sheet into
 * printed pages or CSV. buildBalanceSheet does the summing and stores the figures in a
 * BalanceSheet; sheetText and sheetCsv only read it, so both show the same numbers. Money is whole
 * cents throughout, and an empty optional stands for a figure that is not known, which comes out
 * blank rather than as zero.
 */
#include "formats/balance_sheet.h"

#include "core/money.h"
#include "core/text.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace formats {

namespace {

constexpr int kColumnWidth = 15;

// Matches one leading character followed by three zeros: "3000" is a total, "3100" is not. The
// first character is not checked to be a digit.
bool isTotalCode(const std::string& code) { return code.size() == 4 && code.substr(1) == "000"; }

using core::trimmed;

// The text in `width`: blanks in front give way first, then the end.
std::string fitted(const std::string& text, std::size_t width) {
  // In a width of 6, "    CASH" gives up two blanks and stays whole as "  CASH", while "CHECKING"
  // has none to give and is cut to "CHECKI".
  std::string t = text;
  while (t.size() > width && !t.empty() && t.front() == ' ') t.erase(0, 1);
  t.resize(width, ' ');
  return t;
}

// Asterisks where a figure would not fit, so no column grows into the next;
// a blank is kept before each so that -100,000,000.00 never runs into the
// text or the column before it.
std::string column(const std::optional<long>& cents) {
  std::string t = cents ? centsText(*cents) : std::string();
  // 14 characters is the widest figure that fits. This return also keeps the subtraction below
  // from wrapping around, as it is done in an unsigned type.
  if (t.size() >= kColumnWidth) return " " + std::string(kColumnWidth - 1, '*');
  t.insert(0, kColumnWidth - t.size(), ' ');
  return t;
}

std::string rightTrimmed(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside it: 5" pipe becomes "5"" pipe".
std::string csvField(const std::string& t) {
  if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
  std::string out = "\"";
  for (char c : t) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string plainCents(const std::optional<long>& cents) {
  if (!cents) return {};
  // The sign is taken off before dividing: -5 / 100 is 0, which would lose the minus. So -5 cents
  // gives v = 5 and the text "-0.05".
  const long v = *cents < 0 ? -*cents : *cents;
  char t[32];
  std::snprintf(t, sizeof t, "%s%ld.%02ld", *cents < 0 ? "-" : "", v / 100, v % 100);
  return t;
}

}  // namespace

std::string centsText(long cents) { return core::screenMoney(cents); }


BalanceSheet buildBalanceSheet(const StatementTemplate& t, const AssetLiabilityDisk& disk, const core::LoanDate& day,
                               const std::optional<NetWorthMonth>& second, int todayYear) {
  BalanceSheet sheet;
  sheet.day = day;
  sheet.second = second;
  // Each code's sum on both dates; an unknown earlier value spoils its code.
  struct Sums {
    long now = 0;
    long then = 0;
    bool thenKnown = true;
    std::string title;
  };
  std::map<std::string, Sums> byCode;
  std::map<char, Sums> byFirst;
  for (const AssetItem& item : disk.items) {
    // No value on the sheet's own day counts as zero, whereas no value on the second date is
    // remembered as unknown.
    const long now = valueOn(item, day, todayYear).value_or(0);
    long then = 0;
    bool thenKnown = false;
    // Without a second month thenKnown stays false, which does no harm because the places that
    // read it below test `second` first.
    if (second) {
      const std::optional<long> v = valueOn(item, second->day, todayYear);
      thenKnown = v.has_value();
      then = v.value_or(0);
    }
    Sums& c = byCode[item.code];
    // Items may share a code; the first title that is not empty, in disk order, names the whole
    // sum.
    if (c.title.empty()) c.title = item.title;
    c.now += now;
    // Groups by the code's first character for total lines such as "3000"; items without a code
    // gather under a blank.
    Sums& f = byFirst[item.code.empty() ? ' ' : item.code[0]];
    f.now += now;
    (item.liability() ? sheet.totals.liabilities : sheet.totals.assets) += now;
    if (thenKnown) {
      c.then += then;
      f.then += then;
    } else {
      // One unknown item blanks the earlier figure of its code and of its whole group, since
      // `then` would hold only part of the sum.
      c.thenKnown = f.thenKnown = false;
    }
  }
  std::map<std::string, bool> named;
  // Total codes are left out because their lines show sums, not an item. An item whose own code is
  // "3000" is therefore listed as unnamed.
  for (const TemplateLine& l : t.lines)
    if (l.hasCode() && !isTotalCode(l.index)) named[l.index] = true;
  for (const TemplateLine& l : t.lines) {
    SheetLine s;
    s.text = l.text;
    s.code = l.index;
    if (l.hasCode()) {
      s.total = isTotalCode(l.index);
      // The three grand totals take their earlier figures from the month's saved totals, not from
      // the items, so the earlier column need not add up to them.
      if (l.index == "1000") {
        s.value = sheet.totals.assets;
        if (second) s.earlier = second->assets;
      } else if (l.index == "2000") {
        s.value = sheet.totals.liabilities;
        if (second) s.earlier = second->liabilities;
      } else if (l.index == "0000") {
        s.value = sheet.totals.netWorth();
        if (second) s.earlier = second->netWorth();
      } else if (s.total) {
        // Other totals are summed from the items on both dates. A group without items is a known
        // zero, not a blank.
        const auto it = byFirst.find(l.index[0]);
        s.value = it == byFirst.end() ? 0 : it->second.now;
        if (second && (it == byFirst.end() || it->second.thenKnown))
          s.earlier = it == byFirst.end() ? 0 : it->second.then;
      } else {
        const auto it = byCode.find(l.index);
        s.value = it == byCode.end() ? 0 : it->second.now;
        if (second && (it == byCode.end() || it->second.thenKnown))
          s.earlier = it == byCode.end() ? 0 : it->second.then;
      }
    }
    sheet.lines.push_back(std::move(s));
  }
  // The unlisted codes, after the template's last line that says anything.
  std::vector<SheetLine> unlisted;
  // The map yields the codes in ascending order with one line for each, while unlistedItems counts
  // items: three items sharing a code add one line and three to the count.
  for (const auto& [code, sums] : byCode) {
    if (named.count(code)) continue;
    for (const AssetItem& item : disk.items)
      if (item.code == code) ++sheet.unlistedItems;
    SheetLine s;
    s.text = "   " + code + " " + sums.title;
    s.code = code;
    s.value = sums.now;
    if (second && sums.thenKnown) s.earlier = sums.then;
    unlisted.push_back(std::move(s));
  }
  if (!unlisted.empty()) {
    // Drops the blank lines at the template's end so that exactly one empty line stands before the
    // heading.
    std::size_t last = sheet.lines.size();
    while (last > 0 && trimmed(sheet.lines[last - 1].text).empty() && sheet.lines[last - 1].code.empty()) --last;
    sheet.lines.resize(last);
    sheet.lines.push_back({});
    sheet.lines.push_back({kUnlistedHeading, "", false, std::nullopt, std::nullopt});
    for (SheetLine& s : unlisted) sheet.lines.push_back(std::move(s));
  }
  return sheet;
}

std::vector<std::string> sheetText(const BalanceSheet& sheet) {
  const int columns = sheet.second ? 3 : 1;
  // One figure column leaves 80 - 15 = 65 characters for the text, three leave 80 - 45 = 35.
  const std::size_t textWidth = std::size_t(kSheetWidth - columns * kColumnWidth);
  // The dates head the columns on the last line of text before the first
  // line with an index.
  std::size_t headAt = sheet.lines.size();
  // headAt stays at the line count, which no index reaches, when no text stands before the first
  // coded line; no dates are printed then.
  for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
    if (!sheet.lines[i].code.empty()) break;
    if (!trimmed(sheet.lines[i].text).empty()) headAt = i;
  }
  std::vector<std::string> out;
  for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
    const SheetLine& l = sheet.lines[i];
    std::string line = fitted(l.text, textWidth);
    if (i == headAt && i + 1 < sheet.lines.size()) {
      auto head = [](std::string t) {
        t.insert(0, kColumnWidth - t.size(), ' ');
        return t;
      };
      line += head(longDateText(sheet.day));
      if (sheet.second) line += head(longDateText(sheet.second->day)) + head("CHANGE");
    } else if (!l.code.empty()) {
      line += column(l.value);
      if (sheet.second) line += column(l.earlier) + column(l.change());
    }
    out.push_back(rightTrimmed(line));
  }
  // Rounds up to whole pages, and to one page for an empty sheet: 66 lines make one page, 67 make
  // two, and the resize pads them to 132.
  const std::size_t pages = std::max<std::size_t>(1, (out.size() + kSheetPageLines - 1) / kSheetPageLines);
  out.resize(pages * kSheetPageLines);
  return out;
}

std::string sheetCsv(const BalanceSheet& sheet) {
  std::string out = "title,code,value,earlier value,change\r\n";
  for (const SheetLine& l : sheet.lines) {
    // Skips headings and blank lines, which carry no code.
    if (l.code.empty()) continue;
    out += csvField(trimmed(l.text)) + "," + l.code + "," + plainCents(l.value) + "," + plainCents(l.earlier) + "," +
           plainCents(l.change()) + "\r\n";
  }
  return out;
}

}  // namespace formats

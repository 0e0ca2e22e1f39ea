#include "modules/worth/item_list.h"

#include <algorithm>

#include "common/keys.h"
#include "common/prompts.h"
#include "modules/worth/form.h"
#include "modules/worth/money.h"

namespace modules::worth {

namespace {

namespace key = common::key;

constexpr int kFirstRow = 5;
constexpr int kVisible = 19;  // rows 5 to 23

std::string right(const std::string& t, std::size_t width) {
  return t.size() >= width ? t : std::string(width - t.size(), ' ') + t;
}

std::string itemRow(const formats::AssetItem& item) {
  const char mark = item.loan ? 'L' : !item.accountId.empty() ? 'A' : ' ';
  return std::string(1, mark) + padded(item.code, 4) + " " + padded(item.title, 25) +
         padded(moneyText(item.value.cents, 14), 14) + " " + padded(dateText(item.value.date), 8) +
         padded(moneyText(item.earlier.cents, 13), 13) +
         padded(moneyText(item.value.cents - item.earlier.cents, 13), 13);
}

std::string totalRow(const std::string& title, long cents) {
  return padded("      " + padded(title, 25) + moneyText(cents, 14), 80);
}

const std::string kHeader = padded(" CODE", 6) + padded("TITLE", 25) + right("VALUE", 14) + " " + padded("AS OF", 8) +
                            right("EARLIER", 13) + right("CHANGE", 13);

void drawFrame(common::Session& s) {
  s.screen.clearWorkArea(3);
  s.screen.setNormalColors();
  s.screen.printAt(3, 1, kHeader);
  s.screen.printAt(4, 1, std::string(80, '\xC4'));
  s.screen.printAt(24, 2, "L LOAN   A LINKED TO AN ACCOUNT");
}

void drawRows(common::Session& s, const std::vector<ListRow>& rows, int top, int current) {
  for (int r = 0; r < kVisible; ++r) {
    const int i = top + r;
    const std::string text = i < int(rows.size()) ? rows[std::size_t(i)].text : std::string(80, ' ');
    if (i == current) s.screen.setAlertColors();
    s.screen.printAt(kFirstRow + r, 1, text);
    s.screen.setNormalColors();
  }
  s.screen.printAt(24, 50, right(rows.size() > std::size_t(kVisible)
                              ? "LINES " + std::to_string(top + 1) + " TO " +
                                    std::to_string(std::min<int>(top + kVisible, int(rows.size()))) + " OF " +
                                    std::to_string(rows.size())
                              : "",
                          30));
}

}  // namespace

std::vector<ListRow> listRows(const formats::AssetLiabilityDisk& disk) {
  std::vector<ListRow> rows;
  formats::Totals t;
  for (bool liabilities : {false, true}) {
    rows.push_back({-1, padded(liabilities ? " LIABILITIES" : " ASSETS", 80)});
    long sum = 0;
    for (std::size_t i = 0; i < disk.items.size(); ++i) {
      const formats::AssetItem& item = disk.items[i];
      if (item.liability() != liabilities) continue;
      rows.push_back({int(i), itemRow(item)});
      sum += item.value.cents;
    }
    rows.push_back({-1, totalRow(liabilities ? "TOTAL LIABILITIES" : "TOTAL ASSETS", sum)});
    rows.push_back({-1, std::string(80, ' ')});
    (liabilities ? t.liabilities : t.assets) = sum;
  }
  rows.push_back({-1, totalRow("NET WORTH", t.netWorth())});
  return rows;
}

void viewItems(common::Session& s, const formats::AssetLiabilityDisk& disk) {
  const std::vector<ListRow> rows = listRows(disk);
  drawFrame(s);
  common::showPrompt(s, common::kUseCommandKeys);
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19 PgUp PgDn> SCROLL");
  s.screen.hideCursor();
  const int last = std::max(0, int(rows.size()) - kVisible);
  int top = 0;
  for (;;) {
    drawRows(s, rows, top, -1);
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) break;
    if (key::isUp(k)) top = std::max(0, top - 1);
    if (key::isDown(k)) top = std::min(last, top + 1);
    if (key::isPageUp(k)) top = std::max(0, top - kVisible);
    if (key::isPageDown(k)) top = std::min(last, top + kVisible);
    if (key::isHome(k)) top = 0;
    if (k == platform::keys::kEnd) top = last;
  }
  s.screen.clearPromptLine();
}

int chooseItem(common::Session& s, const formats::AssetLiabilityDisk& disk, const std::string& instruction,
               const std::function<bool(const formats::AssetItem&)>& allowed, const std::string& none) {
  const std::vector<ListRow> rows = listRows(disk);
  auto ok = [&](int i) {
    return i >= 0 && i < int(rows.size()) && rows[std::size_t(i)].item >= 0 &&
           allowed(disk.items[std::size_t(rows[std::size_t(i)].item)]);
  };
  int current = 0;
  while (current < int(rows.size()) && !ok(current)) ++current;
  if (current == int(rows.size())) {
    tell(s, none);
    return -1;
  }
  drawFrame(s);
  common::showPrompt(s, instruction);
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> SELECT ITEM  <Enter> CHOOSE");
  s.screen.hideCursor();
  int top = 0;
  for (;;) {
    if (current < top) top = current;
    if (current >= top + kVisible) top = current - kVisible + 1;
    drawRows(s, rows, top, current);
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) {
      s.screen.clearPromptLine();
      return -1;
    }
    if (key::isEnter(k)) {
      s.screen.clearPromptLine();
      return rows[std::size_t(current)].item;
    }
    int step = 0, times = 1;
    if (key::isUp(k)) step = -1;
    if (key::isDown(k)) step = 1;
    if (key::isPageUp(k)) step = -1, times = kVisible;
    if (key::isPageDown(k)) step = 1, times = kVisible;
    for (int n = 0; n < times; ++n) {
      int next = current + step;
      while (next >= 0 && next < int(rows.size()) && !ok(next)) next += step;
      if (next < 0 || next >= int(rows.size())) break;
      current = next;
    }
  }
}

}  // namespace modules::worth

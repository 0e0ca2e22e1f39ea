/*
 * Runs the screens that show, add, revalue, rename and delete items. Each loads the disk into a
 * local struct, lets the user choose or type, changes that struct and saves it whole, so leaving
 * with Esc before the save drops the change along with the struct. The form hooks check a field as
 * it is left, and the forms are checked again before their texts are turned into values. The value
 * and date checks also serve other screens.
 */
#include "modules/worth/item_actions.h"

#include <vector>

#include "common/prompts.h"
#include "core/calendar.h"
#include "core/money.h"
#include "formats/asset_liability_disk.h"
#include "modules/worth/asset_disk.h"
#include "modules/worth/code_pick.h"
#include "modules/worth/form.h"
#include "modules/worth/item_list.h"

namespace modules::worth {

namespace {

using formats::AssetItem;
using Kind = FormField::Kind;

constexpr int kLabel = 5;
constexpr int kField = 25;
const std::string kFormKeys = "<Esc> MENU  <\x18 \x19> FIELD  <Enter> NEXT FIELD";

bool anyItem(const AssetItem&) { return true; }
bool notALoan(const AssetItem& item) { return !item.loan; }

// Gives the reason for a refusal, or an empty text when the code will do. "1010" passes, "101" is
// too short, and "2000" is refused because its last three digits are 000.
std::string codeRefusal(const std::string& text) {
  const std::string code = trimmed(text);
  if (code.size() != 4 || code.find_first_not_of("0123456789") != std::string::npos)
    return "THE CODE IS FOUR DIGITS: PRESS F1 FOR THE TEMPLATE'S LIST";
  if (code.substr(1) == "000") return "A CODE ENDING IN 000 NAMES A TOTAL OF THE BALANCE SHEET";
  return {};
}

void showItemHeading(common::Session& s, const AssetItem& item) {
  s.screen.printAt(5, kLabel, "ITEM");
  s.screen.printAt(5, kField, item.code + " " + item.title);
  s.screen.printAt(6, kLabel, "VALUE");
  s.screen.printAt(6, kField, trimmed(core::screenMoney(item.value.cents, 0)) + " AS OF " + core::slashedDate(item.value.date));
  s.screen.printAt(7, kLabel, "EARLIER VALUE");
  s.screen.printAt(7, kField, trimmed(core::screenMoney(item.earlier.cents, 0)) + " AS OF " + core::slashedDate(item.earlier.date));
}

}  // namespace

// Both limits are themselves allowed, and the comparison is in cents. An empty result means that
// parseMoney gave a value for this text, which the callers rely on when they take it without
// another test.
std::string valueRefusal(const std::string& text) {
  const std::optional<long> cents = core::parseMoney(text);
  if (!cents) return "TYPE THE VALUE AS DIGITS WITH A POINT AND TWO DECIMALS";
  if (*cents > formats::kMaxItemValue || *cents < formats::kMinItemValue)
    return "THE VALUE DOES NOT FIT: FROM -9,999,999.99 TO 99,999,999.99";
  return {};
}

// Two steps: the text is first split into a date, with `todayYear` to help settle the two-digit
// year, then the calendar is asked whether that day exists. 023026 fails at the second step, as
// February has no 30th.
std::optional<core::LoanDate> fieldDate(const std::string& text, int todayYear) {
  const std::optional<core::LoanDate> d = formats::dateOfMmddyy(trimmed(text), todayYear);
  if (!d || !core::validDate(d->year, d->month, d->day)) return std::nullopt;
  return d;
}

// Looks only: the loan balances brought up to date by the load are not written back from here.
void showItems(common::Session& s) {
  formats::AssetLiabilityDisk disk;
  if (!loadAssets(s, disk)) return;
  viewItems(s, disk);
}

void addItem(common::Session& s) {
  formats::AssetLiabilityDisk disk;
  if (!loadAssets(s, disk)) return;
  // Tested before the form opens, so nobody types an item that has no room.
  if (int(disk.items.size()) >= formats::kMaxAssetItems) {
    tellCut(s, "THE DISK HOLDS AT MOST 999 ITEMS");
    return;
  }
  formats::AssetTemplate t;
  std::string problem;
  // A missing template does not stop the action: the code can still be typed by hand, and
  // `problem` is kept to be shown if the user asks for the list.
  const bool haveTemplate = readAssetTemplate(s, t, problem);
  const core::LoanDate day = common::sharedToday(s);
  s.screen.clearWorkArea(3);
  s.screen.setNormalColors();
  s.screen.printAt(4, kLabel, "A CODE STARTING WITH 2 IS A LIABILITY, EVERY OTHER CODE AN ASSET");
  s.screen.printAt(7, kLabel, "CODE");
  s.screen.printAt(9, kLabel, "TITLE");
  s.screen.printAt(11, kLabel, "VALUE");
  s.screen.printAt(13, kLabel, "AS OF (MMDDYY)");
  std::vector<FormField> fields = {
      {7, kField, 4, "", true, Kind::Digits},
      {9, kField, formats::kAssetTitleWidth, "", false, Kind::Text},
      {11, kField, 14, "", false, Kind::Amount},
      {13, kField, 6, formats::mmddyy(day), false, Kind::Digits},
  };
  drawFields(s, fields);
  // The hooks hold references to `fields`, `t` and `day`, so these must outlive the form, and the
  // checks see the texts as they are at that moment.
  FormHooks hooks;
  hooks.pick = [&](int) {
    if (!haveTemplate) {
      const common::SavedRows rows = common::saveRows(s);
      tellCut(s, problem);
      common::restoreRows(s, rows);
      return false;
    }
    const std::optional<std::string> entry = pickEntry(s, t, trimmed(fields[0].text));
    if (!entry) return false;
    fields[0].text = entry->substr(0, 4);
    // Position 5 is past the four digits and the blank: "1010 Cash on Hand" gives "Cash on Hand".
    // A title the user has already typed is kept.
    if (trimmed(fields[1].text).empty() && entry->size() > 5) fields[1].text = entry->substr(5);
    return true;
  };
  // The number is the field's place in `fields`: 0 code, 1 title, 2 value, 3 date. A new or moved
  // field must be changed here too.
  hooks.check = [&](int f) -> std::string {
    if (f == 0) return codeRefusal(fields[0].text);
    if (f == 1 && trimmed(fields[1].text).empty()) return "THE ITEM NEEDS A TITLE";
    if (f == 2) return valueRefusal(fields[2].text);
    if (f == 3 && !fieldDate(fields[3].text, day.year)) return kNotADate;
    return {};
  };
  common::showKeyLine(s, "<Esc> MENU  <F1> CODE LIST  <Enter> NEXT FIELD");
  common::showPrompt(s, "TYPE THE NEW ITEM; F1 ON THE CODE SHOWS THE TEMPLATE'S CODES");
  int current = 0;
  for (;;) {
    if (!editForm(s, fields, current, hooks)) return;
    // Every field once more: one may have been skipped with the arrows.
    bool fine = true;
    for (int f = 0; f < int(fields.size()) && fine; ++f)
      if (const std::string r = hooks.check(f); !r.empty()) {
        // The loop stops at the first refusal and the form opens again on that field, with the
        // other texts kept.
        tellCut(s, r);
        current = f;
        fine = false;
      }
    if (fine) break;
    common::showKeyLine(s, "<Esc> MENU  <F1> CODE LIST  <Enter> NEXT FIELD");
  }
  AssetItem item;
  item.code = trimmed(fields[0].text);
  item.title = trimmed(fields[1].text);
  // Both optionals hold a value here, since the checks above passed on these same texts. The date
  // goes through mmddyy again, so it is stored in one form.
  const std::string date = formats::mmddyy(*fieldDate(fields[3].text, day.year));
  item.value = {*core::parseMoney(fields[2].text), date};
  // A new item has no past: with the earlier value equal to the value, its change shows as zero.
  item.earlier = item.value;
  disk.items.push_back(item);
  if (saveAssets(s, disk)) tellCut(s, "ITEM ADDED: " + item.code + " " + item.title);
}

void revalueItem(common::Session& s) {
  formats::AssetLiabilityDisk disk;
  if (!loadAssets(s, disk)) return;
  // Loans are left out because each load and save works out their value again, which would replace
  // a typed one.
  const int i = chooseItem(s, disk, "CHOOSE THE ITEM TO REVALUE", notALoan, "THERE IS NO ITEM TO REVALUE");
  if (i < 0) return;
  // A reference into the loaded struct: the revalue below changes the very item that is saved.
  AssetItem& item = disk.items[std::size_t(i)];
  const core::LoanDate day = common::sharedToday(s);
  s.screen.clearWorkArea(3);
  s.screen.setNormalColors();
  showItemHeading(s, item);
  s.screen.printAt(9, kLabel, "NEW VALUE");
  s.screen.printAt(11, kLabel, "AS OF (MMDDYY)");
  std::vector<FormField> fields = {
      {9, kField, 14, core::fieldMoney(item.value.cents), false, Kind::Amount},
      {11, kField, 6, formats::mmddyy(day), false, Kind::Digits},
  };
  drawFields(s, fields);
  // Empty when the stored date cannot be read; the order check below is then skipped.
  const std::optional<core::LoanDate> valued = formats::dateOfMmddyy(item.value.date, day.year);
  FormHooks hooks;
  hooks.check = [&](int f) -> std::string {
    if (f == 0) return valueRefusal(fields[0].text);
    const std::optional<core::LoanDate> d = fieldDate(fields[1].text, day.year);
    if (!d) return kNotADate;
    // The same day is allowed, so a value can be put right on the day it was entered.
    if (valued && *d < *valued) return "THE DATE LIES BEFORE THE ITEM'S LAST VALUATION";
    return {};
  };
  common::showKeyLine(s, kFormKeys);
  common::showPrompt(s, "TYPE THE NEW VALUE: THE OLD ONE BECOMES THE EARLIER VALUE");
  int current = 0;
  for (;;) {
    if (!editForm(s, fields, current, hooks)) return;
    if (hooks.check(0).empty() && hooks.check(1).empty()) break;
    // Reopens on the value if that is refused, else on the date.
    current = hooks.check(0).empty() ? 1 : 0;
  }
  // Both texts passed their checks just above, so the two optionals can be read directly.
  formats::revalue(item, *core::parseMoney(fields[0].text), *fieldDate(fields[1].text, day.year));
  if (saveAssets(s, disk)) tellCut(s, "ITEM REVALUED: " + item.code + " " + item.title);
}

void renameItem(common::Session& s) {
  formats::AssetLiabilityDisk disk;
  if (!loadAssets(s, disk)) return;
  const int i = chooseItem(s, disk, "CHOOSE THE ITEM TO RENAME", anyItem, "THE DISK HOLDS NO ITEMS");
  if (i < 0) return;
  AssetItem& item = disk.items[std::size_t(i)];
  s.screen.clearWorkArea(3);
  s.screen.setNormalColors();
  showItemHeading(s, item);
  s.screen.printAt(9, kLabel, "NEW TITLE");
  std::vector<FormField> fields = {{9, kField, formats::kAssetTitleWidth, item.title, false, Kind::Text}};
  drawFields(s, fields);
  FormHooks hooks;
  hooks.check = [&](int) -> std::string {
    return trimmed(fields[0].text).empty() ? "THE ITEM NEEDS A TITLE" : "";
  };
  common::showKeyLine(s, kFormKeys);
  common::showPrompt(s, "TYPE THE ITEM'S NEW TITLE");
  int current = 0;
  do {
    if (!editForm(s, fields, current, hooks)) return;
  } while (!hooks.check(0).empty());
  // The code stays as it was, and with it the item's place among assets or liabilities.
  item.title = trimmed(fields[0].text);
  if (saveAssets(s, disk)) tellCut(s, "ITEM RENAMED: " + item.code + " " + item.title);
}

void deleteItem(common::Session& s) {
  formats::AssetLiabilityDisk disk;
  if (!loadAssets(s, disk)) return;
  const int i = chooseItem(s, disk, "CHOOSE THE ITEM TO DELETE", anyItem, "THE DISK HOLDS NO ITEMS");
  if (i < 0) return;
  // A copy, not a reference: the erase below moves the later items down, and the closing message
  // still needs this one's code and title.
  const AssetItem item = disk.items[std::size_t(i)];
  s.screen.clearWorkArea(3);
  s.screen.setNormalColors();
  showItemHeading(s, item);
  // Any answer other than Yes leaves the disk untouched.
  if (common::askYesNo(s, "DO YOU WANT TO DELETE THIS ITEM?(Y/N)", {common::keyline::kMenu}) != common::Answer::Yes) {
    s.screen.clearPromptLine();
    return;
  }
  // Later items move up one index, so an index taken before this no longer fits them.
  disk.items.erase(disk.items.begin() + i);
  if (saveAssets(s, disk)) tellCut(s, "ITEM DELETED: " + item.code + " " + item.title);
}

}  // namespace modules::worth

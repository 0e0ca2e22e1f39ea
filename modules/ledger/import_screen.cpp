#include "modules/ledger/import_screen.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/keys.h"
#include "common/prompts.h"
#include "modules/ledger/account_list.h"
#include "modules/ledger/form.h"
#include "modules/ledger/money.h"
#include "modules/ledger/transaction_disk.h"
#include "platform/drives.h"
#include "statements/import_plan.h"

namespace modules::ledger {

namespace {

namespace fs = std::filesystem;
namespace key = common::key;

constexpr int kListTop = 5;
constexpr int kListRows = 17;  // rows 5 to 21
constexpr std::uintmax_t kLargestStatement = 64u << 20;

// A host file name as the screen can show it.
std::string shownName(const std::string& name) {
  std::string out;
  for (char c : name) out += (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) ? '?' : c;
  return out;
}

std::vector<std::string> statementFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code sec;
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || !it->is_regular_file(sec)) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool readStatement(const fs::path& path, std::string& bytes) {
  return platform::readHostFile(path, bytes, kLargestStatement + 1) == platform::kOk &&
         bytes.size() <= kLargestStatement;
}

void drawList(common::Session& s, const std::vector<std::string>& lines, int top, int highlighted) {
  for (int r = 0; r < kListRows; ++r) {
    int i = top + r;
    if (i == highlighted) s.setAlertColors();
    s.printAt(kListTop + r, 2, padded(i < int(lines.size()) ? lines[std::size_t(i)] : "", 78));
    s.setNormalColors();
  }
}

// The arrows move by a line, left and right by a screen, Home and End to
// the ends.
int moved(const common::Key& k, int at, int last) {
  if (key::isUp(k)) --at;
  if (key::isDown(k)) ++at;
  if (key::isLeft(k) || key::isPageUp(k)) at -= kListRows;
  if (key::isRight(k) || key::isPageDown(k)) at += kListRows;
  if (key::isHome(k)) at = 0;
  if (k == platform::keys::kEnd) at = last;
  return std::clamp(at, 0, std::max(0, last));
}

// A list in rows 5 to 21 with a highlight; the chosen index, -1 on Esc.
int chooseFromList(common::Session& s, const std::vector<std::string>& lines) {
  int at = 0, top = 0;
  for (;;) {
    if (at < top) top = at;
    if (at >= top + kListRows) top = at - kListRows + 1;
    drawList(s, lines, top, at);
    const common::Key k = s.readKey();
    if (key::isEsc(k)) return -1;
    if (key::isEnter(k)) return at;
    at = moved(k, at, int(lines.size()) - 1);
  }
}

// The preview in rows 5 to 21 until Y (true), N or Esc.
bool previewConfirmed(common::Session& s, const std::vector<std::string>& lines) {
  int top = 0;
  for (;;) {
    drawList(s, lines, top, -1);
    const common::Key k = s.readKey();
    if (key::isEsc(k) || key::isOneOf(k, "Nn")) return false;
    if (key::isOneOf(k, "Yy")) return true;
    top = moved(k, top, int(lines.size()) - kListRows);
  }
}

std::string moneyHeading() { return "     AMOUNT"; }

std::string previewLine(const statements::PreviewRow& row, const CodeTitles& titles) {
  std::string title = row.duplicate ? "ON THE DISK ALREADY" : row.code == "0000" ? "(NO CODE YET)"
                                                                                 : titles.describe(row.code);
  return padded(row.date, 8) + " " + padded(row.description, 30) + " " + moneyText(row.cents, 11) + " " +
         padded(row.code, 4) + " " + padded(title, 21);
}

}  // namespace

void importStatement(common::Session& s) {
  const fs::path folder = s.machine.drives().machineFolder() / "imports";
  std::vector<std::string> files = statementFiles(folder);
  if (files.empty())
    return tell(s, "NO STATEMENT FILE: SAVE YOUR BANK'S .OFX, .QFX, .QIF OR .CSV IN THE FOLDER imports");
  s.clearWorkArea(3);
  s.printAt(3, 2, "BANK STATEMENTS IN THE FOLDER imports OF THE MACHINE FOLDER");
  std::vector<std::string> shown;
  for (const std::string& f : files) shown.push_back(shownName(f));
  common::showPrompt(s, "CHOOSE THE STATEMENT TO IMPORT");
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19 \x1b \x1a> SELECT  <Enter> CHOOSE");
  s.hideCursor();
  int chosen = chooseFromList(s, shown);
  if (chosen < 0) return;
  const std::string& name = files[std::size_t(chosen)];
  statements::ImportRequest request;
  request.statementName = name;
  if (!readStatement(folder / name, request.statementBytes))
    return tell(s, "THE FILE " + shown[std::size_t(chosen)] + " CANNOT BE READ");

  formats::TransactionBook book;
  if (!loadBook(s, book)) return;
  int slot = chooseSlot(s, book, Slots::Open, "CHOOSE THE ACCOUNT THIS STATEMENT BELONGS TO");
  if (slot < 1) return;
  request.accountId = std::string(book.account(slot).id());
  common::showPrompt(s, common::kStandBy);
  statements::ImportPlan plan;
  std::string error;
  if (!statements::plan(s.machine.drives(), s.dataDrive(), book, request, plan, error)) return tell(s, error);

  const CodeTitles titles = readCodeTitles(s);
  s.clearWorkArea(3);
  s.printAt(3, 2, padded(shown[std::size_t(chosen)] + " INTO ACCOUNT " + request.accountId + "  " +
                             trimmed(book.account(slot).description()), 78));
  s.printAt(4, 2, padded(padded("DATE", 8) + " " + padded("DESCRIPTION", 30) + " " + moneyHeading() + " CODE CATEGORY", 78));
  std::vector<std::string> lines;
  for (const statements::PreviewRow& row : plan.rows) lines.push_back(previewLine(row, titles));
  s.printAt(23, 2, padded(plan.summary(), 78));
  common::showPrompt(s, plan.imported == 0 ? "NOTHING NEW TO IMPORT: PRESS N"
                     : plan.imported == 1 ? "IMPORT THIS TRANSACTION?(Y/N)"
                                          : "IMPORT THESE " + std::to_string(plan.imported) +
                                                " TRANSACTIONS?(Y/N)");
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19 \x1b \x1a> SCROLL  <Y> IMPORT  <N> DO NOT IMPORT");
  if (!previewConfirmed(s, lines) || plan.imported == 0) return;
  common::showPrompt(s, "IMPORTING");
  if (!statements::apply(s.machine.drives(), book, plan, error)) return tell(s, error);
  tell(s, plan.summary());
}

}  // namespace modules::ledger

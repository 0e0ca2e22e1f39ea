/*
 * Keeps the list of plans on the screen and carries out what the user picks: add, change, delete
 * or print. Changes are made in the book in memory first and then saved through keepOrUndo, which
 * takes a change back when the save fails, so that list and disk agree. editPlan hands back a
 * finished plan or nothing, and printing uses the summary stored with each plan rather than
 * working the answer out again. newPlan ends in viewPlans, so a saved plan is seen in the list at
 * once.
 */
#include "modules/planner/plan_list.h"

#include <algorithm>

#include "common/form.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "modules/planner/plan_print.h"
#include "modules/planner/planner_disk.h"
#include "modules/reports/boxes.h"

namespace modules::planner {

namespace {

using common::Session;
namespace key = common::key;

constexpr int kFirstRow = 6;
constexpr int kRows = 18;

// Cuts or pads to exactly `w` characters, so that a long name cannot push the next column along.
std::string fit(const std::string& t, std::size_t w) {
  std::string out = t.substr(0, w);
  out.resize(w, ' ');
  return out;
}

// 15 + 31 + 30 + 1 makes 77 characters, columns 3 to 79; drawList's heading uses the same widths.
std::string listLine(const core::Plan& p) {
  return fit(" " + core::kindName(p.kind), 15) + fit(p.name, 31) + fit(p.answer, 30) + " ";
}

// The planner's messages keep clear of the prompt line's last column.
void say(Session& s, const std::string& message) { common::tellCut(s, message, 77); }

bool confirm(Session& s, const std::string& question) {
  return common::askYesNo(s, question.substr(0, 77), {common::keyline::kMenu, false}) == common::Answer::Yes;
}

void drawList(Session& s, const formats::PlannerBook& book, int top, int current) {
  s.screen.clearWorkArea(3);
  reports::showHighlighted(s, 4, 3, fit(" KIND", 15) + fit("NAME", 31) + fit("ANSWER", 30) + " ");
  if (book.plans.empty()) {
    s.screen.printAt(kFirstRow + 1, 5, "NO PLANS ON THIS DISK YET: CHOOSE A NEW PLAN IN THE PLANS MENU");
    return;
  }
  for (int i = 0; i < kRows && top + i < int(book.plans.size()); ++i) {
    if (top + i == current) s.screen.setReverseColors();
    s.screen.printAt(kFirstRow + i, 3, listLine(book.plans[std::size_t(top + i)].plan));
    s.screen.setNormalColors();
  }
}

std::vector<std::string> storedSummary(const core::Plan& p) {
  std::vector<std::string> lines = p.summary;
  // Padded with blank lines or cut, so that each plan's page has the same length.
  lines.resize(core::kSummaryLines);
  return lines;
}

// Saves the change; when it could not be saved, `undo` takes it back, so
// that the list shows what the disk holds.
template <typename Undo>
bool keepOrUndo(Session& s, formats::PlannerBook& book, Undo undo) {
  if (savePlanner(s, book)) return true;
  undo();
  say(s, "NOTHING WAS SAVED: THE LIST IS AS THE DISK HOLDS IT");
  return false;
}

}  // namespace

void printSummaries(Session& s, const formats::PlannerBook& book) {
  if (book.plans.empty()) {
    say(s, "THERE ARE NO PLANS TO PRINT");
    return;
  }
  std::vector<Page> pages;
  for (const formats::StoredPlan& sp : book.plans) pages.push_back(storedSummary(sp.plan));
  printPages(s, pages, "PRINTING THE PLANS' SUMMARIES");
}

void newPlan(Session& s, formats::PlannerBook& book, const Sources& sources, core::PlanKind kind) {
  const int record = book.freeRecord();
  if (record == 0) {
    say(s, "THE DISK HOLDS 50 PLANS: DELETE ONE BEFORE ADDING ANOTHER");
    return;
  }
  core::Plan blank;
  blank.kind = kind;
  // Set before the worksheet opens: a new plan blanks only its zeros, so this 2 shows in its
  // field.
  if (kind == core::PlanKind::Retirement) blank.figures[core::retirement::Spread] = 2;
  std::optional<core::Plan> plan = editPlan(s, blank, sources);
  s.screen.clearWorkArea(3);
  if (!plan) return;
  book.plans.push_back({record, *plan});
  if (!keepOrUndo(s, book, [&] { book.plans.pop_back(); })) return;
  viewPlans(s, book, sources);
}

void viewPlans(Session& s, formats::PlannerBook& book, const Sources& sources) {
  // Starts on the last plan, which is where newPlan puts the one just added.
  int current = std::max(0, int(book.plans.size()) - 1);
  int top = 0;
  for (;;) {
    const int count = int(book.plans.size());
    // A delete or a page key may have left `current` outside the list; an empty list gives 0.
    current = std::clamp(current, 0, std::max(0, count - 1));
    // Scrolls just enough to show `current`: for 20 the top is held between 3 and 20, so a top of
    // 0 becomes 3 and plans 3 to 20 show.
    top = std::clamp(top, std::max(0, current - kRows + 1), current);
    drawList(s, book, top, current);
    common::showKeyLine(s, count == 0 ? common::keyline::kMenu
                                      : "<Esc> MENU  <" + s.screen.upDownArrows +
                                            "> SELECT  <Enter> CHANGE  <Del> DELETE  <F4> PRINT");
    common::showPrompt(s, common::kUseCommandKeys);
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return;
    // The code below indexes the list, so an empty one answers to Esc alone.
    if (count == 0) continue;
    if (key::isUp(k) || key::isDown(k) || key::isPageUp(k) || key::isPageDown(k)) {
      current += key::isUp(k) ? -1 : key::isDown(k) ? 1 : key::isPageUp(k) ? -kRows : kRows;
      continue;  // held inside the list at the top of the loop
    }
    formats::StoredPlan& sp = book.plans[std::size_t(current)];
    if (key::isEnter(k)) {
      std::optional<core::Plan> changed = editPlan(s, sp.plan, sources);
      if (changed) {
        const core::Plan before = sp.plan;
        sp.plan = *changed;
        keepOrUndo(s, book, [&] { book.plans[std::size_t(current)].plan = before; });
      }
    } else if (key::isDel(k)) {
      if (confirm(s, "DELETE THE PLAN " + sp.plan.name + "?(Y/N)")) {
        // Copied before the erase, since `sp` refers into the vector; undo puts it back at the
        // same place.
        const formats::StoredPlan gone = sp;
        book.plans.erase(book.plans.begin() + current);
        keepOrUndo(s, book, [&] { book.plans.insert(book.plans.begin() + current, gone); });
      }
      s.screen.clearPromptLine();
    } else if (key::isFunction(k, 4)) {
      printPages(s, {storedSummary(sp.plan)}, "PRINTING THE PLAN'S SUMMARY");
    }
  }
}

}  // namespace modules::planner

// A plan's worksheet: its fields on the screen, what was typed read back
// into the plan, a figure that makes no sense named at its field, and the
// answer shown until the user saves it, prints it or goes back.
#pragma once

#include <optional>

#include "common/session.h"
#include "core/plan.h"

namespace modules::planner {

// Figures the worksheets can take from the disks: F1 on their fields.
struct Sources {
  double budgetAllows = 0;     // the budget's income less its expenses, a month
  double budgetSpending = 0;   // the budget's expenses, a month
};

// Edits `plan` (a new one comes blank); returns the plan to save, with its
// answer and summary, or nothing when the user left it.
std::optional<core::Plan> editPlan(common::Session& s, core::Plan plan, const Sources& sources);

// The answer screen of a checked plan: its lines and its table, scrolled
// with the arrows; F2 saves, F4 prints the summary, Esc goes back.
enum class AnswerChoice { Save, Back };
AnswerChoice showAnswer(common::Session& s, const core::Plan& plan, const core::PlanAnswer& answer);

}  // namespace modules::planner

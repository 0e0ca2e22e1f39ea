// The subcategory window of one category, drawn over the right part of the
// table: its title centred on top, the ten subcategory titles with their
// budget amounts of one month, and their total.
#pragma once

#include <array>

#include "common/session.h"
#include "core/shared_state.h"
#include "modules/reports/boxes.h"

namespace modules::budedit {

class SubcategoryWindow {
 public:
  // Saves the screen under the box and draws the window.
  SubcategoryWindow(common::Session& s, const core::BudgetData& data, int category, int month);
  // Puts back what was under the box.
  void close();

  static constexpr int row(int subcategory) { return 7 + subcategory; }

  // The amounts as the window shows them (whole numbers), and their sum.
  double shownAmount(int subcategory) const { return subBudget_[subcategory - 1]; }
  double total() const { return total_; }
  void setAmount(int subcategory, double amount);

  // The amount cell of a subcategory: 8 characters at column 70.
  void drawAmount(int subcategory, bool highlighted);
  void drawTotal();
  // A subcategory title as the window shows it: 16 characters at column 52.
  void drawTitle(int subcategory);

 private:
  common::Session& s_;
  const core::BudgetData& data_;
  int category_;
  std::array<double, core::kSubcategories> subBudget_{};
  double total_ = 0;
  reports::SavedCells under_;
};

}  // namespace modules::budedit

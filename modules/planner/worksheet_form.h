// A worksheet's entry fields, edited one after the other with the field
// editor: Enter goes on, the arrows move up and down, F1 fetches a figure
// where the field offers one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/session.h"

namespace modules::planner {

struct FormField {
  std::string label;
  int row = 0;
  int column = 0;
  int width = 1;
  std::string text;
  enum class Kind { Text, Whole, Decimal } kind = Kind::Decimal;
  std::string fetchKey;  // "<F1> FROM THE BUDGET": F1 fills the field
  int code = 0;          // what the field holds (a figure or debt field of core/plan.h)
};

enum class FormEnd { Done, Escape };

// Edits from field `current` on until Enter on the last field or F3 (done)
// or Esc. `fetch` fills the field `current` that offers F1, and any
// others with it (true when it did).
FormEnd editForm(common::Session& s, std::vector<FormField>& fields, int& current,
                 const std::function<bool(std::vector<FormField>&, int)>& fetch);
void drawFields(common::Session& s, const std::vector<FormField>& fields);

}  // namespace modules::planner

// A screen of entry fields edited one after the other with the field
// editor, and the small dialogues every screen of the module uses.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/session.h"
#include "core/text.h"

namespace modules::worth {

struct FormField {
  int row = 0;
  int column = 0;
  int width = 1;
  std::string text;
  bool picks = false;  // F1 opens a pick list for this field
  enum class Kind { Text, Digits, Amount } kind = Kind::Text;
};

struct FormHooks {
  // After a field was left (to show what depends on it).
  std::function<void(int field)> left;
  // F1 on a field that picks; true when it changed the field's text.
  std::function<bool(int field)> pick;
  // Enter on the field ends the form (the last field always does).
  std::function<bool(int field)> endsAfter;
  // The refusal of what the field holds ("" when it is fine): the field
  // is not left until it is fine (or Esc).
  std::function<std::string(int field)> check;
};

// Edits the fields from `current` on: Enter goes on to the next field, the
// arrows move up and down. True when Enter ended the form, false on Esc.
// `current` holds the field the form ended on.
bool editForm(common::Session& s, std::vector<FormField>& fields, int& current,
              const FormHooks& hooks = {});
// Shows every field in the alert colours.
void drawFields(common::Session& s, const std::vector<FormField>& fields);

// A message on the prompt line and "<Enter> CONTINUE" until a key.
void tell(common::Session& s, std::string_view message);

// The screens cut and fill their fields with core's helpers.
using core::padded;
using core::trimmed;

}  // namespace modules::worth

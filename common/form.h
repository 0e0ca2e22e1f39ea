// A screen of entry fields edited one after the other with the field
// editor, and the message every such screen tells on the prompt line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/field_editor.h"
#include "common/session.h"

namespace common {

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
// `current` holds the field the form ended on. `keys` are the editor's
// options every field shares; each field sets numeric, decimals and F1.
// A form's fields replace their text with the first character typed into
// them (300 over 2500.00 is 300.00, not 3000.00), and End goes past the
// text to add to it.
inline constexpr FieldOptions kFormKeys{.formField = true, .endMoves = true};
bool editForm(Session& s, std::vector<FormField>& fields, int& current, const FormHooks& hooks = {},
              FieldOptions keys = kFormKeys);
// Shows every field in the alert colours.
void drawFields(Session& s, const std::vector<FormField>& fields);

// A message on the prompt line and "<Enter> CONTINUE" until a key.
void tell(Session& s, std::string_view message);
// The same with a long message cut after `width` characters, at the end of
// the prompt line by default (where tell ends it with "..." at a word).
void tellCut(Session& s, std::string_view message, std::size_t width = 78);

}  // namespace common

/*
 * Runs a form as a loop around editField: each pass edits the field at `current`, stores its text,
 * then lets the ending key choose between cancelling, picking, staying or moving on. The hooks
 * steer that choice, and an unset hook is skipped. `current` must index an existing field on
 * entry; the moves then keep it in range.
 */
#include "common/form.h"

#include "common/keys.h"
#include "common/prompts.h"

namespace common {

void drawFields(Session& s, const std::vector<FormField>& fields) {
  for (const FormField& f : fields) {
    std::string t = f.text.substr(0, std::size_t(f.width));
    t.resize(std::size_t(f.width), ' ');
    s.screen.setAlertColors();
    s.screen.printAt(f.row, f.column, t);
  }
  s.screen.setNormalColors();
}

bool editForm(Session& s, std::vector<FormField>& fields, int& current, const FormHooks& hooks, FieldOptions keys) {
  const int last = int(fields.size()) - 1;
  keys.upDownEnd = true;
  for (;;) {
    FormField& f = fields[std::size_t(current)];
    keys.f1Ends = f.picks;
    // Digits for dates and codes; amounts take one point and two decimals,
    // a key they cannot take rings the refused-key tone.
    keys.numeric = f.kind != FormField::Kind::Text;
    keys.decimals = f.kind == FormField::Kind::Amount;
    const Key k = editField(s, f.row, f.column, f.width, f.text, keys);
    // Stored before the key is examined, so the hooks work on the new text and even Esc leaves it
    // in `fields`.
    f.text = s.field.text;
    s.screen.hideCursor();
    if (key::isEsc(k)) return false;
    if (key::isFunction(k, 1) && f.picks) {
      if (hooks.pick && hooks.pick(current)) {
        drawFields(s, fields);
        if (hooks.left) hooks.left(current);
      }
      // The same field is edited again after a pick, without `check`.
      continue;
    }
    if (hooks.check) {
      const std::string refusal = hooks.check(current);
      if (!refusal.empty()) {
        refusedKeyTone(s);
        const SavedRows rows = saveRows(s);
        tell(s, refusal);
        restoreRows(s, rows);
        continue;
      }
    }
    if (hooks.left) hooks.left(current);
    if (key::isUp(k)) {
      if (current > 0) --current;
    } else if (key::isDown(k)) {
      if (current < last) ++current;
    } else if (key::isEnter(k)) {
      // Ending leaves `current` on this field; `last` also keeps the increment below in range.
      if (current == last || (hooks.endsAfter && hooks.endsAfter(current))) return true;
      ++current;
    }
  }
}

void tell(Session& s, std::string_view message) {
  showKeyLine(s, "<Enter> CONTINUE");
  showPrompt(s, message);
  s.keyboard.readKey();
  s.screen.clearPromptLine();
}

void tellCut(Session& s, std::string_view message, std::size_t width) { tell(s, message.substr(0, width)); }

}  // namespace common

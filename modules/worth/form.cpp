#include "modules/worth/form.h"

#include "common/field_editor.h"
#include "common/keys.h"
#include "common/prompts.h"

namespace modules::worth {

namespace key = common::key;

void drawFields(common::Session& s, const std::vector<FormField>& fields) {
  for (const FormField& f : fields) {
    std::string t = f.text.substr(0, std::size_t(f.width));
    t.resize(std::size_t(f.width), ' ');
    s.screen.setAlertColors();
    s.screen.printAt(f.row, f.column, t);
  }
  s.screen.setNormalColors();
}

bool editForm(common::Session& s, std::vector<FormField>& fields, int& current, const FormHooks& hooks) {
  const int last = int(fields.size()) - 1;
  common::FieldOptions options;
  options.upDownEnd = true;
  // Typing over a value replaces it (a new value typed over 2500.00 must
  // not keep the old digits behind it); End goes past the text to add to it.
  options.formField = true;
  options.endMoves = true;
  for (;;) {
    FormField& f = fields[std::size_t(current)];
    options.f1Ends = f.picks;
    // Digits for dates and codes; amounts take one point and two decimals,
    // a key they cannot take rings the refused-key tone.
    options.numeric = f.kind != FormField::Kind::Text;
    options.decimals = f.kind == FormField::Kind::Amount;
    const common::Key k = common::editField(s, f.row, f.column, f.width, f.text, options);
    f.text = s.field.text;
    s.screen.hideCursor();
    if (key::isEsc(k)) return false;
    if (key::isFunction(k, 1) && f.picks) {
      if (hooks.pick && hooks.pick(current)) {
        drawFields(s, fields);
        if (hooks.left) hooks.left(current);
      }
      continue;
    }
    if (hooks.check) {
      const std::string refusal = hooks.check(current);
      if (!refusal.empty()) {
        common::refusedKeyTone(s);
        const common::SavedRows rows = common::saveRows(s);
        tell(s, refusal);
        common::restoreRows(s, rows);
        continue;
      }
    }
    if (hooks.left) hooks.left(current);
    if (key::isUp(k)) {
      if (current > 0) --current;
    } else if (key::isDown(k)) {
      if (current < last) ++current;
    } else if (key::isEnter(k)) {
      if (current == last || (hooks.endsAfter && hooks.endsAfter(current))) return true;
      ++current;
    }
  }
}

void tell(common::Session& s, std::string_view message) {
  common::showKeyLine(s, "<Enter> CONTINUE");
  common::showPrompt(s, message.substr(0, 78));
  s.keyboard.readKey();
  s.screen.clearPromptLine();
}

}  // namespace modules::worth

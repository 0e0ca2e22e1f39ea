/*
 * Shows a form of text and number fields and lets the user edit them one at a time. drawFields
 * paints all of them, while editForm puts the field at `current` into the field editor and decides
 * by the key that ended the edit whether to move, fetch, finish or leave. The editor's text is
 * stored back in the field before that key is looked at, so Esc and F3 keep it as well.
 */
#include "modules/planner/worksheet_form.h"

#include "common/field_editor.h"
#include "common/keys.h"
#include "common/prompts.h"

namespace modules::planner {

namespace key = common::key;

void drawFields(common::Session& s, const std::vector<FormField>& fields) {
  for (const FormField& f : fields) {
    s.screen.setNormalColors();
    if (!f.label.empty()) s.screen.printAt(f.row, 5, f.label);
    // Cut or padded to exactly the field's width, so the blanks wipe out the end of a longer text
    // shown before.
    std::string t = f.text.substr(0, std::size_t(f.width));
    t.resize(std::size_t(f.width), ' ');
    s.screen.setAlertColors();
    s.screen.printAt(f.row, f.column, t);
  }
  s.screen.setNormalColors();
}

FormEnd editForm(common::Session& s, std::vector<FormField>& fields, int& current,
                 const std::function<bool(std::vector<FormField>&, int)>& fetch) {
  // `fields` must not be empty and `current` must be a valid index, since neither is checked here.
  const int last = int(fields.size()) - 1;
  for (;;) {
    FormField& f = fields[std::size_t(current)];
    common::showKeyLine(s, "<Esc> MENU  <Enter> NEXT  <F3> WORK IT OUT" +
                               (f.fetchKey.empty() ? std::string() : "  " + f.fetchKey));
    common::FieldOptions options;
    options.upDownEnd = true;
    // Typing over a figure replaces it; End goes past the text to add to it.
    options.formField = true;
    options.endMoves = true;
    options.f1Ends = !f.fetchKey.empty();
    options.f3Ends = true;
    options.numeric = f.kind != FormField::Kind::Text;
    options.decimals = f.kind == FormField::Kind::Decimal;
    options.refuseQuote = f.kind == FormField::Kind::Text;
    const common::Key k = common::editField(s, f.row, f.column, f.width, f.text, options);
    f.text = s.field.text;
    s.screen.hideCursor();
    if (key::isEsc(k)) return FormEnd::Escape;
    if (key::isFunction(k, 1) && !f.fetchKey.empty()) {
      // A fetch may fill other fields too, so the whole form is redrawn; the same field is then
      // edited again.
      if (fetch && fetch(fields, current)) drawFields(s, fields);
      continue;
    }
    if (key::isFunction(k, 3)) return FormEnd::Done;
    if (key::isUp(k)) {
      if (current > 0) --current;
    } else if (key::isDown(k)) {
      if (current < last) ++current;
    } else if (key::isEnter(k)) {
      // Down stops at the last field, but Enter there ends the form.
      if (current == last) return FormEnd::Done;
      ++current;
    }
  }
}

}  // namespace modules::planner

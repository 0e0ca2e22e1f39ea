// Placeholder until the field editor is built.
#include "common/field_editor.h"

namespace common {

std::string editField(Session& s, const FieldOptions&) { return s.readKey(); }
std::string editField(Session& s, int row, int start, int width, const std::string& text,
                      const FieldOptions& options) {
  s.field = {row, start, width, start, text};
  s.field.text.resize(std::size_t(width), ' ');
  return editField(s, options);
}

}  // namespace common

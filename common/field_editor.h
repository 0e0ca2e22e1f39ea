// The field editor: a short text typed or changed in a fixed-width field on
// the screen. The field's values are the session's `field`.
#pragma once

#include <string>

#include "common/session.h"

namespace common {

struct FieldOptions {
  bool numeric = false;     // only " -1234567890" can be typed
  bool upDownEnd = false;   // the up and down arrows end the edit
  bool f1Ends = false;      // F1 ends the edit (the callers' mode 1)
  bool f3Ends = false;      // F3 ends the edit (the callers' mode 2)
  bool refuseQuote = false; // a double quote cannot be typed (titles)
};

// Edits s.field.text (padded to s.field.width) at (s.field.row,
// s.field.start); returns the key that ended the edit.
std::string editField(Session& s, const FieldOptions& options = {});

// Sets up the field and edits it: the convenient form for callers.
std::string editField(Session& s, int row, int start, int width, const std::string& text,
                      const FieldOptions& options = {});

}  // namespace common

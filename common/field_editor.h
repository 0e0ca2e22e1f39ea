// The field editor: a short text typed or changed in a fixed-width field on
// the screen. The field's values are the session's `field`.
#pragma once

#include <string>

#include "common/keys.h"
#include "common/session.h"

namespace common {

struct FieldOptions {
  bool numeric = false;     // only " -1234567890" can be typed
  bool decimals = false;    // with numeric: one point and two decimals too (amounts)
  bool upDownEnd = false;   // the up and down arrows end the edit
  bool f1Ends = false;      // F1 ends the edit (the callers' mode 1)
  bool f3Ends = false;      // F3 ends the edit (the callers' mode 2)
  bool refuseQuote = false; // a double quote cannot be typed (titles)
  // A field of a form: the first character typed replaces the whole text
  // (the arrows, Home, End and the other editing keys before it keep their
  // own meaning).
  bool formField = false;
  bool endMoves = false;    // End moves the cursor past the end of the text
};

// What one key did to a field.
enum class FieldStep {
  Ends,       // an ending key: the caller decides
  Changed,    // the text or the cursor moved
  Unchanged,  // a key that does nothing here
  Refused,    // a key the field refuses out loud (a point it cannot take)
};

// The editing rules alone, without the screen: what `k` does to `f`.
// F10 pastes `calcResult` when there is one (nothing when null).
FieldStep editKey(Field& f, const Key& k, const FieldOptions& options,
                  const std::string* calcResult);

// The tone of a refused key.
void refusedKeyTone(Session& s);

// Edits s.field.text (padded to s.field.width) at (s.field.row,
// s.field.start); returns the key that ended the edit.
Key editField(Session& s, const FieldOptions& options = {});

// Sets up the field and edits it: the convenient form for callers.
Key editField(Session& s, int row, int start, int width, const std::string& text,
              const FieldOptions& options = {});

}  // namespace common

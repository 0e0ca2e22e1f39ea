// A question answered with Y or N, asked until one of them (either case)
// or Esc is pressed.
#pragma once

#include <string_view>

#include "common/session.h"

namespace modules::budpost {

enum class Answer { Yes, No, Escape };

Answer askYesNo(common::Session& s, std::string_view question);

}  // namespace modules::budpost

/*
 * Shows the question once, then reads keys until one is an answer; other keys are dropped without
 * redrawing the prompt.
 */
#include "modules/budpost/yes_no_question.h"

#include "common/keys.h"
#include "common/prompts.h"

namespace modules::budpost {

Answer askYesNo(common::Session& s, std::string_view question) {
  common::showPrompt(s, question);
  for (;;) {
    const common::Key k = s.readKey();
    if (common::key::isEsc(k)) return Answer::Escape;
    if (common::key::isOneOf(k, "Yy")) return Answer::Yes;
    if (common::key::isOneOf(k, "Nn")) return Answer::No;
  }
}

}  // namespace modules::budpost

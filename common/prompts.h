// The prompt line (row 2) and the command key line (row 25), the
// dialogues on them (the yes/no question, the disk prompt and the retry
// after a failure) and the saving of both rows around a pop-up question.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/session.h"

namespace common {

void showPrompt(Session& s, std::string_view text);
void showKeyLine(Session& s, std::string_view text);
// "INSERT " disk " IN DRIVE " drive " AND PRESS THE ENTER KEY", then a key;
// the key is returned so that the caller can treat Esc as abandoning.
Key diskPrompt(Session& s, std::string_view diskName, char drive);
Key budgetDiskPrompt(Session& s);
inline constexpr std::string_view kBudgetDisk = "YOUR BUDGET DATA DISK";

// ---- the yes/no question

enum class Answer { Yes, No, Escape };

struct YesNo {
  std::string_view keyLine = {};  // shown before the question when not empty
  // A key that is neither Y nor N: asked again, or taken for No at once
  // (Esc then still answers Escape).
  bool otherKeysMeanNo = false;
};
// The question on the prompt line; Y and N in either case.
Answer askYesNo(Session& s, std::string_view question, const YesNo& how = {});

// ---- the disk prompt and its retry

// How a procedure asks for its disk after a failure.
struct DiskRequest {
  std::string_view disk;  // "YOUR TRANSACTION DATA DISK"
  char drive = 'A';
  // Before the prompt the key line shows `keyLine`; when it is empty, the
  // bare key bar with `clearKeyLine`, else the key line is left as it is.
  std::string_view keyLine = {};
  bool clearKeyLine = false;
  bool escapable = true;  // Esc at the prompt gives up
  // AfterDiskPrompt: the prompt comes before the first try too.
  Retry first = Retry::Now;
  // Called at the start of every round, before the prompt.
  std::function<void()> eachRound = {};
  bool clearPromptAfter = false;  // the prompt line cleared once the key is in
};

// What an attempt tells the retry: done, another round after the disk
// prompt, or give up (the attempt has said why).
enum class Try { Done, Again, GiveUp };
// The key line, the prompt and a key. False when the user gave up (Esc on
// an escapable prompt).
bool diskPromptAnswered(Session& s, const DiskRequest& request);
// Runs `attempt` until it succeeds, with the disk prompt after each failure
// (the attempt reports its failure, as a rule through the error trap). The
// attempt returns true when done, or a Try. False when the user gave up at
// the prompt or the attempt gave up.
template <typename Attempt>
bool withDiskPrompt(Session& s, const DiskRequest& request, Attempt&& attempt) {
  for (Retry next = request.first;; next = Retry::AfterDiskPrompt) {
    if (request.eachRound) request.eachRound();
    if (next == Retry::AfterDiskPrompt && !diskPromptAnswered(s, request)) return false;
    const auto outcome = attempt();
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(outcome)>, Try>) {
      if (outcome == Try::Done) return true;
      if (outcome == Try::GiveUp) return false;
    } else {
      if (outcome) return true;
    }
  }
}

// Rows 2 and 25, characters and attributes.
struct SavedRows {
  std::string row2;
  std::string row25;
};
SavedRows saveRows(Session& s);
void restoreRows(Session& s, const SavedRows& rows);

// Key-line texts used by many modules.
namespace keyline {
inline const std::string kMenu = "<Esc> MENU";
inline const std::string kEscape = "<Esc> ESCAPE";
}  // namespace keyline

inline const std::string kStandBy = "PLEASE STAND BY....";
inline const std::string kUseCommandKeys = "USE THE COMMAND KEYS SHOWN BELOW";

}  // namespace common

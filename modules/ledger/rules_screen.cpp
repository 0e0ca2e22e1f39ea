/*
 * Lists the rule lines of RULES.TXT and deletes the chosen one after a yes. Each pass of the outer
 * loop reads the file, has ruleLines pick out the rules, lets the inner loop move the highlight
 * until Del, and writes back what withoutLine leaves. A rule carries its index among all the
 * file's lines, so comments and blank lines count in the numbering. That index holds only for the
 * bytes it was taken from, which is why the deletion works on the same read as the list.
 */
#include "modules/ledger/rules_screen.h"

#include <algorithm>

#include "common/keys.h"
#include "common/prompts.h"
#include "modules/ledger/form.h"

namespace modules::ledger {

namespace {

namespace key = common::key;

constexpr const char* kRules = "RULES.TXT";
constexpr int kFirstRow = 6;
constexpr int kRows = 16;

// Where each line of the file starts, and one past its end.
std::vector<std::size_t> lineStarts(std::string_view bytes) {
  // Line i spans starts[i] up to starts[i + 1], its line end included. "a\nb" gives 0, 2, 3, so
  // two lines; "a\n" gives 0, 2, so one; an empty file gives the lone 0 and so no line.
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') starts.push_back(i + 1);
  if (starts.back() != bytes.size()) starts.push_back(bytes.size());
  return starts;
}

void drawList(common::Session& s, const std::vector<RuleLine>& rules, int top, int current) {
  s.screen.clearWorkArea(3);
  s.screen.printAt(4, 3, "RULES.TXT: A DESCRIPTION HOLDING THE TEXT TAKES THE CODE OF THE FIRST RULE");
  s.screen.printAt(5, 3, " LINE  RULE");
  for (int i = 0; i < kRows && top + i < int(rules.size()); ++i) {
    const RuleLine& r = rules[std::size_t(top + i)];
    std::string text = std::to_string(r.line + 1);
    text = std::string(text.size() < 5 ? 5 - text.size() : 0, ' ') + text + "  " + r.text;
    text.resize(76, ' ');
    if (top + i == current) s.screen.setAlertColors();
    s.screen.printAt(kFirstRow + i, 3, text);
    s.screen.setNormalColors();
  }
  s.screen.printAt(23, 3, "THE FILE'S COMMENTS AND BLANK LINES STAY AS THEY ARE");
}

}  // namespace

std::vector<RuleLine> ruleLines(std::string_view bytes) {
  std::vector<RuleLine> out;
  const std::vector<std::size_t> starts = lineStarts(bytes);
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
    std::string text(bytes.substr(starts[i], starts[i + 1] - starts[i]));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const std::string shown = trimmed(text);
    // Tested after trimming, so an indented # marks a comment too.
    if (shown.empty() || shown[0] == '#') continue;
    out.push_back({i, shown});
  }
  return out;
}

std::string withoutLine(std::string_view bytes, std::size_t line) {
  const std::vector<std::size_t> starts = lineStarts(bytes);
  // An index past the last line changes nothing; the test also keeps starts[line + 1] inside the
  // vector.
  if (line + 1 >= starts.size()) return std::string(bytes);
  return std::string(bytes.substr(0, starts[line])) + std::string(bytes.substr(starts[line + 1]));
}

void manageRules(common::Session& s) {
  int current = 0;
  for (;;) {
    std::string bytes;
    platform::DosError e = s.machine.drives().readFile(s.state.dataLetter(), kRules, bytes);
    if (e != platform::kOk && e != platform::kFileNotFound && !s.trap.check(e)) return;
    const std::vector<RuleLine> rules = ruleLines(bytes);
    if (rules.empty()) {
      s.screen.clearWorkArea(3);
      tell(s, "RULES.TXT HOLDS NO RULES: THE REGISTER OFFERS ONE WHEN YOU GIVE A CODE");
      return;
    }
    // After a deletion the highlight falls on the rule that moved up; when the last rule went, the
    // clamp brings it back to the new last one.
    current = std::clamp(current, 0, int(rules.size()) - 1);
    common::showPrompt(s, "THE RULES THAT GIVE IMPORTED TRANSACTIONS THEIR INDEX CODES");
    common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> SELECT RULE  <Del> DELETE THE RULE");
    s.screen.hideCursor();
    int top = 0;
    for (bool deleting = false; !deleting;) {
      // Moves the window only as far as needed to keep the highlight in it: with current 20 and
      // top 0 the lower bound is 20 - 16 + 1 = 5, so rules 5 to 20 show.
      top = std::clamp(top, std::max(0, current - kRows + 1), current);
      drawList(s, rules, top, current);
      const common::Key k = s.keyboard.readKey();
      const int last = int(rules.size()) - 1;
      if (key::isEsc(k)) {
        s.screen.clearWorkArea(3);
        s.screen.clearPromptLine();
        return;
      }
      if (key::isUp(k)) current = std::max(0, current - 1);
      else if (key::isDown(k)) current = std::min(last, current + 1);
      else if (key::isPageUp(k)) current = std::max(0, current - kRows);
      else if (key::isPageDown(k)) current = std::min(last, current + kRows);
      else if (key::isHome(k)) current = 0;
      else if (key::isEnd(k)) current = last;
      else if (key::isDel(k)) deleting = true;
    }
    const RuleLine& r = rules[std::size_t(current)];
    std::string question = "DELETE THE RULE " + r.text;
    if (question.size() > 70) question = question.substr(0, 67) + "...";
    if (common::askYesNo(s, question + "?(Y/N)", {.keyLine = common::keyline::kMenu}) != common::Answer::Yes)
      continue;
    if (!s.trap.check(s.machine.drives().writeFile(s.state.dataLetter(), kRules, withoutLine(bytes, r.line)))) {
      tell(s, "RULES.TXT COULD NOT BE WRITTEN: THE RULE STAYS");
      continue;
    }
  }
}

}  // namespace modules::ledger

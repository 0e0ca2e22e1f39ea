/*
 * Reads one terminal type's entry through the terminfo library and copies it into plain strings,
 * so that later calls need no lookup by name. loadCapabilities() must run first, because the
 * lookups work on the library's current terminal, which setupterm() selects. Capabilities that are
 * absent become empty strings, zero or false. The methods that fill in a row, column or colour
 * return an empty string when their capability is empty.
 */
#include "platform/terminfo.h"

#include <curses.h>
#include <term.h>

namespace platform {

namespace {

// Padding ("$<5>") is a delay for old hardware terminals, not text to send.
std::string withoutPadding(std::string s) {
  std::size_t at = 0;
  // After an erase the search resumes at the same place, which catches padding that follows
  // directly. In "$<5>" the first character outside the allowed set is the '>' itself, so all four
  // characters go; a "$<" without a proper end stays as text.
  while ((at = s.find("$<", at)) != std::string::npos) {
    std::size_t end = s.find('>', at);
    if (end != std::string::npos && s.find_first_not_of("0123456789.*/", at + 2) == end)
      s.erase(at, end - at + 1);
    else
      at += 2;
  }
  return s;
}

std::string stringCap(const char* name) {
  char* s = tigetstr(name);
  // terminfo answers null for an absent capability and -1 for a name that is not a string
  // capability; neither may be read as text.
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return withoutPadding(s);
}

std::string format(const std::string& cap, int a) {
  if (cap.empty()) return {};
  const char* s = tiparm(cap.c_str(), a);
  // tiparm() returns a buffer of the library's that its next call reuses, hence the copy.
  return s ? s : std::string();
}

}  // namespace

std::string TerminalCapabilities::moveTo(int row, int column) const {
  if (cup.empty()) return {};
  // cup takes its parameters from 0, so the top left cell (1, 1) is passed as 0, 0.
  const char* s = tiparm(cup.c_str(), row - 1, column - 1);
  return s ? s : std::string();
}

std::string TerminalCapabilities::foreground(int ansi) const {
  if (!setaf.empty()) return format(setaf, ansi);
  // setf counts in the PC's order: blue and red, cyan and yellow swap.
  static constexpr int kPcOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  // The low three bits are swapped and the bright bit is kept: ANSI 1 becomes 4, and 9 becomes 12.
  return format(setf, kPcOrder[ansi & 7] | (ansi & 8));
}

std::string TerminalCapabilities::background(int ansi) const {
  if (!setab.empty()) return format(setab, ansi);
  static constexpr int kPcOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return format(setb, kPcOrder[ansi & 7] | (ansi & 8));
}

bool loadCapabilities(const char* termName, int fd, TerminalCapabilities& out,
                      std::string& error) {
  int status = 0;
  TERMINAL* before = cur_term;
  // With a status pointer setupterm() returns on failure; with a null one it would print a message
  // and end the process.
  if (setupterm(termName, fd, &status) != OK) {
    std::string name = termName ? termName : "";
    error = name.empty() ? "the terminal type is not set (TERM is empty)"
                         : "the terminal type " + name + " is not in the terminal database";
    return false;
  }
  // Only the newest entry is kept: the strings are copied out below.
  if (before != nullptr && before != cur_term) del_curterm(before);
  TerminalCapabilities c;
  c.name = termname() ? termname() : "";
  int colours = tigetnum("colors");
  // A missing number comes back negative and counts as no colours.
  c.colours = colours > 0 ? colours : 0;
  c.autoMargins = tigetflag("am") > 0;
  c.eatNewlineGlitch = tigetflag("xenl") > 0;
  c.clear = stringCap("clear");
  c.cup = stringCap("cup");
  c.sgr0 = stringCap("sgr0");
  c.bold = stringCap("bold");
  c.blink = stringCap("blink");
  c.reverse = stringCap("rev");
  c.setaf = stringCap("setaf");
  c.setab = stringCap("setab");
  c.setf = stringCap("setf");
  c.setb = stringCap("setb");
  c.civis = stringCap("civis");
  c.cnorm = stringCap("cnorm");
  c.smcup = stringCap("smcup");
  c.rmcup = stringCap("rmcup");
  c.smkx = stringCap("smkx");
  c.rmkx = stringCap("rmkx");
  c.rmam = stringCap("rmam");
  c.smam = stringCap("smam");
  c.bel = stringCap("bel");
  // A terminal that cannot be told a colour is shown in monochrome.
  if (c.setaf.empty() && c.setf.empty()) c.colours = 0;

  namespace kw = keys;
  const std::pair<const char*, Key> named[] = {
      {"kcuu1", kw::kUp},    {"kcud1", kw::kDown}, {"kcub1", kw::kLeft},
      {"kcuf1", kw::kRight}, {"khome", kw::kHome}, {"kend", kw::kEnd},
      {"kich1", kw::kIns},   {"kdch1", kw::kDel},  {"kbs", kw::kBackspace},
      {"kcbt", kw::kShiftTab}, {"kent", kw::kEnter}};
  for (const auto& [cap, key] : named)
    if (std::string s = stringCap(cap); !s.empty()) c.keys.push_back({s, key});
  // Function keys the entry does not list are left out, so keys holds no empty sequence.
  for (int n = 1; n <= 10; ++n) {
    std::string cap = "kf" + std::to_string(n);
    if (std::string s = stringCap(cap.c_str()); !s.empty())
      c.keys.push_back({s, kw::functionKey(n)});
  }
  // Assigned only here, so a failed load leaves the caller's capabilities as they were.
  out = std::move(c);
  return true;
}

}  // namespace platform

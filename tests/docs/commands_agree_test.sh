#!/usr/bin/env bash
# budget --help, the manual pages and the user's guide name the same
# commands and options: the usage lines of --help, each page's synopsis and
# the guide's command list read the same, line for line, and every option
# of a synopsis has its entry in the page's option lists, and no other.
# $1: the folder of the built programs.
set -euo pipefail
bin=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
squeeze() { sed -e 's/[[:space:]]\+/ /g' -e 's/^ //' -e 's/ $//'; }
# The options a text names: a dash or two after a blank, "[" or "|".
options() { grep -oE '(^|[][ |])--?[a-z][a-z-]*' | sed 's/^[][ |]*//' | sort -u; }
render() { groff -man -Tascii -P-cbou -rLL=400n "$1"; }
# The lines of a page's section $2 (up to the next heading).
section() { awk -v want="$2" '/^[A-Z]/ { on = ($0 == want); next } on' "$1"; }

for program in budget setup; do
  page=$root/man/$program.1
  # --help: "usage: PROGRAM ..." and the lines below it that start with
  # the program's name; a line indented further continues the one above.
  "$bin/$program" --help | awk -v p="$program" '
    NR == 1 && index($0, "usage: " p) == 1 { line = substr($0, 8); next }
    line != "" && $0 ~ "^       " p "( |$)" { print line; line = substr($0, 8); next }
    line != "" && $0 ~ "^        " { line = line " " $0; next }
    line != "" { print line; line = "" }
    END { if (line != "") print line }' | squeeze >"$tmp/help"
  [ -s "$tmp/help" ] || fail "$program --help has no usage lines"

  render "$page" >"$tmp/page"
  section "$tmp/page" SYNOPSIS | squeeze | grep -v '^$' | sed 's/ | /|/g' >"$tmp/synopsis"
  sed 's/ | /|/g' "$tmp/help" >"$tmp/help.cmp"
  # The guide's list: the indented lines of "### The commands" that start
  # with the program's name.
  awk -v p="$program" '/^#/ { on = ($0 == "### The commands"); next }
    on && $0 ~ "^    " p "( |$)"' "$root/docs/guide.md" | squeeze | sed 's/ | /|/g' >"$tmp/guide"

  diff -u "$tmp/help.cmp" "$tmp/synopsis" >"$tmp/d" ||
    fail "$program --help and $program(1)'s synopsis differ:"$'\n'"$(cat "$tmp/d")"
  diff -u "$tmp/help.cmp" "$tmp/guide" >"$tmp/d" ||
    fail "$program --help and the guide's command list differ:"$'\n'"$(cat "$tmp/d")"

  # The page's option lists: the tags of OPTIONS and COMMANDS (indented 7,
  # up to the text beside them) and the headings of COMMANDS' subsections.
  { section "$tmp/page" OPTIONS; section "$tmp/page" COMMANDS; } |
    awk '/^       -/ { sub(/^ +/, ""); sub(/  .*/, ""); print; next }
         /^   [^ ]/ { print }' | options >"$tmp/listed"
  options <"$tmp/help" >"$tmp/named"
  diff -u "$tmp/named" "$tmp/listed" >"$tmp/d" ||
    fail "the options of $program's synopsis (-) and of $program(1)'s option lists (+) differ:"$'\n'"$(cat "$tmp/d")"
  [ "$(wc -l <"$tmp/named")" -ge 3 ] || fail "$program: too few options read: $(tr '\n' ' ' <"$tmp/named")"
done
[ "$failed" = 0 ] || exit 1
echo "--help, the manual pages and the guide agree"

#!/usr/bin/env bash
# Installs the suite from build folder $1 into a temporary prefix and starts
# the installed suite in a real terminal: its program disk is found beside
# it, its own machine folder is laid out under XDG_DATA_HOME (said once),
# and Return To System ends it with status 0.
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
socket="budget-install-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  tmux -L "$socket-again" kill-server 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
prefix=$tmp/prefix
for program in budget setup; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
  "$prefix/bin/$program" --version | grep -q "^$program " || fail "$program --version"
  "$prefix/bin/$program" --help | grep -q "^usage: $program" || fail "$program --help"
  page=$prefix/share/man/man1/$program.1
  [ -f "$page" ] || fail "man page $program(1) is missing"
  warnings=$(groff -man -ww -z "$page" 2>&1 || true)
  [ -z "$warnings" ] || fail "$program(1): $warnings"
done
page=$prefix/share/man/man5/budget-machine.ini.5
[ -f "$page" ] || fail "man page budget-machine.ini(5) is missing"
warnings=$(groff -man -ww -z "$page" 2>&1 || true)
[ -z "$warnings" ] || fail "budget-machine.ini(5): $warnings"
for file in "$build"/disk/*; do
  cmp -s "$file" "$prefix/share/budget/$(basename "$file")" ||
    fail "share/budget/$(basename "$file") is not the program disk's"
done

command -v tmux >/dev/null || { echo "tmux is missing: the terminal part is skipped"; exit 0; }
screen() { tmux -L "$socket" capture-pane -p -t t; }
waitFor() {
  for _ in $(seq 100); do
    if screen | grep -q "$1"; then return 0; fi
    sleep 0.1
  done
  screen >&2
  fail "the screen never showed: $1"
}
start() {
  tmux -L "$socket" new-session -d -s t -x 80 -y 25 \
    "cd '$tmp' && env -u XDG_DATA_HOME HOME='$tmp/home' XDG_DATA_HOME='$tmp/data' TERM=tmux-256color LANG=C.UTF-8 '$prefix/bin/budget' 2>>'$tmp/said'; echo \"ended \$?\"; sleep 30"
}
keys() { tmux -L "$socket" send-keys -t t "$@"; }

mkdir -p "$tmp/home"
start
waitFor " Main Program"
folder=$tmp/data/budget
[ -x "$folder/A/mainmenu.mdl" ] || fail "the default folder was not laid out"
[ -d "$folder/B" ] && [ -f "$folder/cnfg.lx1" ] || fail "no B/ or cnfg.lx1 in the default folder"
[ -z "$(ls -A "$tmp" | grep -v -e data -e home -e prefix -e said)" ] || fail "files were written in the current folder"
keys Right Right Right Enter Down Enter
waitFor "RETURN TO THE OPERATING SYSTEM"
keys y
waitFor "ended 0"
tmux -L "$socket" kill-server 2>/dev/null || true

# The second start finds the folder and says nothing; the folder's program
# disk follows the installed one (as after an upgrade), the user's files stay.
printf 'an older module' >"$folder/A/budedit.mdl"
rm "$folder/A/xchart.mdl"
echo mine >"$folder/A/NOTES.TXT"
socket="$socket-again"
start
waitFor " Main Program"
tmux -L "$socket" kill-server 2>/dev/null || true
for m in budedit xchart; do
  cmp -s "$folder/A/$m.mdl" "$prefix/share/budget/$m.mdl" && [ -x "$folder/A/$m.mdl" ] ||
    fail "A/$m.mdl does not follow the installed program disk"
done
[ "$(cat "$folder/A/NOTES.TXT")" = mine ] || fail "a file of the user's on A/ was touched"
expected="budget: laid out a new machine folder in $folder"
[ "$(cat "$tmp/said")" = "$expected" ] || fail "standard error said: $(cat "$tmp/said")"
echo "installed suite started from $prefix"

#!/usr/bin/env bash
# scripts/check-layers on a small tree with the project's layer table: the
# includes a layer may make pass, and each kind of forbidden edge is named
# with its file and line.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
checker=$root/scripts/check-layers
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

put() { mkdir -p "$tree/$(dirname "$1")"; printf '%s\n' "${@:2}" > "$tree/$1"; }
mkdir -p "$tree/cmake"
cp "$root/cmake/layers.txt" "$tree/cmake/"
put core/data.h '#pragma once' '#include <string>'
put formats/file.h '#include "core/data.h"' '#include "platform/drives.h"'
put common/session.h '#include "formats/file.h"'
put modules/reports/boxes.h '#include "common/session.h"'
put modules/budmenu/budmenu.cpp '#include "modules/budmenu/budmenu.h"' '#include "modules/reports/boxes.h"'
put apps/budget/main.cpp '#include "commands/export.h"' '#include "start/start_step.h"'
put commands/export.cpp '#include "start/start_step.h"' '#include "statements/readers.h"'
put start/start_step.h '#include "common/session.h"'
"$checker" "$tree" 2>"$tree/out" || fail "a sound tree was refused: $(cat "$tree/out")"

put formats/bad.h '#pragma once' '  #  include "common/session.h"'
put core/bad.h '#include "../common/session.h"'
put modules/budpost/bad.cpp '#include "modules/budmenu/budmenu.h"'
put platform/bad.cpp '#include "/usr/include/common/x.h"'
put start/bad.cpp '#include "commands/export.h"'
put apps/tools/main.cpp '#include "core/data.h"'
if "$checker" "$tree" 2>"$tree/out"; then fail "upward includes passed"; fi
for expected in \
    'formats/bad.h:2: includes "common/session.h", not from its own layer or one below' \
    'core/bad.h:1: includes "../common/session.h", a relative or absolute path' \
    'modules/budpost/bad.cpp:1: includes "modules/budmenu/budmenu.h", not from its own layer or one below' \
    'platform/bad.cpp:1: includes "/usr/include/common/x.h", a relative or absolute path' \
    'start/bad.cpp:1: includes "commands/export.h", not from its own layer or one below' \
    'apps/tools/main.cpp: its folder apps/tools has no row in cmake/layers.txt'; do
  grep -qxF "$expected" "$tree/out" || fail "missing: $expected; got: $(cat "$tree/out")"
done
[ "$(grep -c -e includes -e 'no row' "$tree/out")" = 6 ] || fail "more than the planted faults: $(cat "$tree/out")"
echo "check-layers: sound tree passes, 6 planted faults found"

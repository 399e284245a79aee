#!/usr/bin/env bash
# Runs the game binary headless and in a window under Xvfb; every picture must pass pngcheck.
# Each run gets a fresh data folder; the seed decides the boot scene's first draw (3: the dress-up game,
# 1: the mini-game menu).
set -euo pipefail
game=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fresh start: the loading screen after the tables have loaded, which are announced once.
"$game" --headless --data-dir "$work/start" --seed 3 --frames 600 --screenshot "$work/start.png" 2> "$work/start.log"
pngcheck -q "$work/start.png"
test "$(grep -c '^JsonManager: DataLoaded broadcast$' "$work/start.log")" = 1
"$game" --headless --data-dir "$work/menu" --seed 1 --script "$data/menu_to_dress.script"

xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --data-dir "$work/window-start" --seed 3 --frames 120 \
  --screenshot "$work/window.png"
pngcheck -q "$work/window.png"
xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --data-dir "$work/window-menu" --seed 1 --script "$data/menu_to_dress.script"

# A headless run without a frame limit ends cleanly on SIGTERM, its preferences written.
"$game" --headless --data-dir "$work/endless" --seed 3 2> "$work/endless.log" &
endless=$!
for _ in $(seq 100); do
  grep -q '^JsonManager: DataLoaded broadcast$' "$work/endless.log" && break
  sleep 0.1
done
kill -TERM "$endless"
wait "$endless"
test -s "$work/endless/prefs.sqlite3"

# A failed expectation fails the run.
printf 'frames 1\nexpect Canvas/Title Something else\n' > "$work/fail.script"
if "$game" --headless --data-dir "$work/fail" --seed 1 --script "$work/fail.script" 2> "$work/fail.log"; then
  echo "a failed expectation did not fail the run" >&2
  exit 1
fi
grep -q 'script line 2: expect Canvas/Title Something else: the text is "Mini games", expected "Something else"' "$work/fail.log"
# A certificate file that is not there stops the start with status 2, naming the file, before any window.
status=0
"$game" --headless --data-dir "$work/ca" --ca-file "$work/missing.pem" 2> "$work/ca.log" || status=$?
test "$status" = 2
grep -q "missing.pem\" cannot be read" "$work/ca.log"
test ! -e "$work/ca"
echo "binary checks passed"

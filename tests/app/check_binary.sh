#!/usr/bin/env bash
# Runs the game binary headless and in a window under Xvfb; every picture must pass pngcheck.
set -euo pipefail
game=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$game" --headless --data-dir "$work/data" --frames 120 --screenshot "$work/headless.png"
pngcheck -q "$work/headless.png"
"$game" --headless --data-dir "$work/data" --script "$data/tap_sample.script"

xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --data-dir "$work/data" --frames 120 --screenshot "$work/window.png"
pngcheck -q "$work/window.png"
xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --data-dir "$work/data" --script "$data/tap_sample.script"

# A failed expectation fails the run.
printf 'expect Canvas/Label Something else\n' > "$work/fail.script"
if "$game" --headless --data-dir "$work/data" --script "$work/fail.script" 2> "$work/fail.log"; then
  echo "a failed expectation did not fail the run" >&2
  exit 1
fi
grep -q 'script line 1: expect Canvas/Label Something else: the text is "Tap the button", expected "Something else"' "$work/fail.log"
echo "binary checks passed"

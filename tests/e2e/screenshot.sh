#!/usr/bin/env bash
# --screenshot writes a real PNG of the last frame, also headless.
set -eu
quiver=$1
png=$2
rm -f "$png"
"$quiver" --headless --frames 30 --prefs "$(dirname "$png")/shot-prefs.txt" --screenshot "$png"
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]
[ "$(stat -c %s "$png")" -gt 1000 ]

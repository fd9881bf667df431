#!/usr/bin/env bash
# screenshot.sh QUIVER FILE.png [OPTIONS...]: --screenshot writes a real PNG of the last
# frame, also headless (the pictures stay in the build's tests/e2e folder to look at).
set -eu
quiver=$1
png=$2
shift 2
rm -f "$png"
"$quiver" --headless --frames 30 --prefs "$png.prefs.txt" "$@" --screenshot "$png" > /dev/null 2>&1
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]
[ "$(stat -c %s "$png")" -gt 1000 ]

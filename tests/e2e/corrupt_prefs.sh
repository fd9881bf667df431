#!/usr/bin/env bash
# A corrupt preference file is kept aside and the game starts from defaults.
set -eu
quiver=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'garbage\x00\x01 not a preference file\n' > "$dir/prefs.txt"
"$quiver" --headless --frames 5 --prefs "$dir/prefs.txt" > "$dir/out.txt" 2>&1
grep -q 'warning' "$dir/out.txt"
ls "$dir" | grep -q '^prefs.txt.corrupt-'
cmp -s <(printf 'garbage\x00\x01 not a preference file\n') "$dir"/prefs.txt.corrupt-*

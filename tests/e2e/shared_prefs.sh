#!/usr/bin/env bash
# Two copies of the game on one preference file: the second says so, runs, and leaves the
# first one's file alone (the progress reset of the run it starts is not written).
set -eu
quiver=$1
dir=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$dir"' EXIT
printf 'quiver-prefs 1\nint PlayerCoin 7\n' > "$dir/prefs.txt"
"$quiver" --headless --frames 1000000000 --prefs "$dir/prefs.txt" > "$dir/first.txt" 2>&1 &
first=$!
for _ in $(seq 100); do grep -q 'loaded' "$dir/first.txt" && break; sleep 0.1; done
sleep 0.5
cp "$dir/prefs.txt" "$dir/before.txt"
"$quiver" --headless --scene 2 --frames 5 --prefs "$dir/prefs.txt" > "$dir/second.txt" 2>&1
grep -q 'in use by another running copy' "$dir/second.txt"
cmp -s "$dir/before.txt" "$dir/prefs.txt"
kill "$first"
wait "$first" || true
first=

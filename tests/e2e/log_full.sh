#!/usr/bin/env bash
# A log file that can't be written (a full disk) is said once on stderr; the run goes on.
set -u
out=$("$1" --headless --frames 30 --prefs "$2" --log /dev/full 2>&1)
rc=$?
n=$(grep -c "the log file can't be written" <<<"$out")
if [ "$rc" != 0 ] || [ "$n" != 1 ]; then
  printf 'expected exit 0 and one warning, got exit %s and %s warnings:\n%s\n' "$rc" "$n" "$out"
  exit 1
fi

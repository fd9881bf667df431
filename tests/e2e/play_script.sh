#!/usr/bin/env bash
# play_script.sh QUIVER SCENE SCRIPT SECONDS PREFS_SEED_FILE EXPECT_LOG... [-- PREF_LINE...]
# Plays a scene headless through an input script (seed 1, or $QUIVER_SEED) and checks that
# every EXPECT_LOG pattern is in the log and every PREF_LINE is a line of the preference file
# afterwards.
set -u
quiver=$1 scene=$2 script=$3 seconds=$4 seedPrefs=$5
shift 5
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
prefs="$dir/prefs.txt"
[ "$seedPrefs" != none ] && cp "$seedPrefs" "$prefs"
"$quiver" --headless --scene "$scene" --seed "${QUIVER_SEED:-1}" --seconds "$seconds" \
  --prefs "$prefs" --input "$script" --log "$dir/log.txt" > /dev/null 2>&1
rc=$?
[ $rc -eq 0 ] || { echo "quiver exited $rc"; tail -20 "$dir/log.txt"; exit 1; }
checkingPrefs=0
for want in "$@"; do
  if [ "$want" = "--" ]; then checkingPrefs=1; continue; fi
  if [ $checkingPrefs -eq 0 ]; then
    grep -Eq -- "$want" "$dir/log.txt" || { echo "log lacks /$want/"; tail -30 "$dir/log.txt"; exit 1; }
  else
    grep -Fxq -- "$want" "$prefs" || { echo "prefs lack \"$want\":"; cat "$prefs"; exit 1; }
  fi
done

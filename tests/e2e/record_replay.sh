#!/usr/bin/env bash
# record_replay.sh QUIVER SCRIPT SECONDS: plays SCRIPT (or, for "autoplay", lets the bot play)
# from the main menu while recording the input, replays the recording, and passes when both
# runs end in byte-identical state dumps that show the hero's life and coins on the HUD.
set -u
quiver=$1 script=$2 seconds=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
play() {  # play NAME INPUT [OPTIONS...]
  local name=$1 input=$2
  shift 2
  local source=(--input "$input")
  [ "$input" = autoplay ] && source=(--autoplay)
  "$quiver" --headless --seed 7 --seconds "$seconds" --prefs "$dir/$name.prefs" \
    "${source[@]}" --dump-state "$dir/$name.json" --log "$dir/$name.log" "$@" > /dev/null 2>&1 \
    || { echo "$name run failed"; tail -20 "$dir/$name.log"; exit 1; }
}
play first "$script" --record "$dir/recorded.txt"
play replay "$dir/recorded.txt"
grep -q "click Start" "$dir/recorded.txt" || { echo "the recording lacks the Start click:"; cat "$dir/recorded.txt"; exit 1; }
cmp "$dir/first.json" "$dir/replay.json" || { echo "the replay ended elsewhere"; exit 1; }
python3 "$(dirname "$0")/check_dump.py" "$dir/replay.json" --need-hud

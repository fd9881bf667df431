#!/usr/bin/env bash
# whole_run.sh QUIVER MODE SECONDS SEED...: the bot plays runs back to back from the main menu
# for SECONDS of game time per seed, in MODE (button or joystick) aiming. Fails on a run that
# stops short of the last scene that exists without a game over, a stuck bot, an error line in
# the log, a HUD label that disagrees with the hero in a state dump, or memory that grows by
# more than 5 % between run starts once every scene reached has been loaded. With
# QUIVER_SKIP_MEMORY_CHECK=1 memory is not checked: under the sanitizers their own quarantine
# and shadow memory swamp the game's, and their leak checker at exit takes the check's place.
set -u
quiver=$1 mode=$2 seconds=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
assets=$here/../../assets
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
last=$(python3 -c "import json,sys; print(max(s['index'] for s in json.load(open(sys.argv[1]))['scenes'] if s.get('file')))" "$assets/scene_list.json")
status=0
fail() { echo "seed $seed, $mode mode: $*"; status=1; }
for seed in "$@"; do
  prefs=$dir/prefs-$seed.txt log=$dir/log-$seed.txt dump=$dir/dump-$seed.json
  rm -f "$prefs"
  [ "$mode" = joystick ] && printf 'quiver-prefs 1\nstring Control true\n' > "$prefs"
  "$quiver" --headless --autoplay --seed "$seed" --seconds "$seconds" --prefs "$prefs" \
    --log "$log" --dump-state "$dump" --dump-every 60 > /dev/null 2> "$dir/stderr-$seed.txt"
  rc=$?
  [ $rc -eq 0 ] || fail "quiver exited $rc"
  # The sanitizers speak on stderr.
  if grep -qE 'runtime error:|AddressSanitizer|LeakSanitizer' "$dir/stderr-$seed.txt"; then
    fail "the sanitizers found a fault:"
    grep -E -A8 'runtime error:|AddressSanitizer|LeakSanitizer' "$dir/stderr-$seed.txt" | head -40
  fi
  grep -E '^\[error\]' "$log" | head -5 | while read -r line; do echo "seed $seed, $mode mode: $line"; done
  grep -qE '^\[error\]' "$log" && status=1
  grep -E 'autoplay: .*is stuck' "$log" && fail "the bot found a dead end"
  # Every run but the one the time limit cut ends in a game over or in the last scene.
  python3 - "$log" "$last" "${QUIVER_SKIP_MEMORY_CHECK:-0}" <<'PY' || status=1
import re, sys
log, last, skip_memory = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"
runs, memory = {}, {}
for line in open(log, encoding="utf-8"):
    m = re.search(r"autoplay: run (\d+) starts in scene .*, memory (\d+) kB", line)
    if m:
        runs[int(m[1])] = "playing"
        memory[int(m[1])] = int(m[2])
    m = re.search(r"autoplay: run (\d+) (ended with a game over|reached the end)", line)
    if m:
        runs[int(m[1])] = "ended"
    m = re.search(r"autoplay: run (\d+) reached scene (\d+)", line)
    if m and int(m[2]) == last:
        runs[int(m[1])] = "ended"
faults = [f"{log}: run {n} stopped short" for n, s in runs.items() if s != "ended" and n != max(runs)]
if not runs:
    faults.append(f"{log}: the bot never started a run")
# Memory is compared from the first run that starts after some run has been everywhere the
# bot got to (every scene's assets loaded once) to the last run's start.
text = open(log, encoding="utf-8").read()
furthest = max((int(m[1]) for m in re.finditer(r"reached scene (\d+)", text)), default=-1)
first_there = next((int(m[1]) for m in re.finditer(r"autoplay: run (\d+) reached scene (\d+)", text)
                    if int(m[2]) == furthest), None)
base = first_there + 1 if first_there is not None else None
grew = ""
if base in memory and base < max(memory):
    first, final = memory[base], memory[max(memory)]
    grew = f", memory {first} kB at run {base}, {final} kB at run {max(memory)}"
    if final > first * 1.05 and not skip_memory:
        faults.append(f"{log}: memory grew from {first} kB (run {base}) to {final} kB (run {max(memory)})")
print("\n".join(faults)) if faults else None
print(f"{len(runs)} run(s), furthest scene {furthest}{grew}")
sys.exit(1 if faults else 0)
PY
  python3 "$here/check_dump.py" "$dump" --need-hud || status=1
done
exit $status

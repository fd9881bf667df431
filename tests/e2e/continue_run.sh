#!/usr/bin/env bash
# continue_run.sh QUIVER SCRIPTS: a run left mid-way is continued on the next launch. The
# first launch plays Sand 4 and buys the first boots, then the program ends (as a phone would
# close it); the second starts at the main menu on the same preference file and presses
# Continue. It must land in Sand 4 with the boots bought, and its hero starts as a new one.
set -u
quiver=$1 scripts=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
prefs="$dir/prefs.txt"
fail() { echo "$1"; cat "$prefs"; tail -20 "$dir/log$2.txt"; exit 1; }
has() { grep -Fxq -- "$1" "$prefs"; }

# The merchant script plays its own seed.
"$quiver" --headless --scene 5 --seed 18 --seconds 107 --prefs "$prefs" \
  --input "$scripts/sand4_merchant_buy_boots.txt" --log "$dir/log1.txt" > /dev/null 2>&1 ||
  fail "the first launch failed" 1
grep -q "Куплен ботинок 1 уровня" "$dir/log1.txt" || fail "the first launch bought nothing" 1
has "int RunScene 5" || fail "the first launch left no run to continue" 1

"$quiver" --headless --scene 0 --seed 1 --seconds 3 --prefs "$prefs" \
  --input "$scripts/continue_from_menu.txt" --log "$dir/log2.txt" \
  --dump-state "$dir/dump.json" > /dev/null 2>&1 || fail "the second launch failed" 2
grep -q 'scene 5 "Sand4" loaded' "$dir/log2.txt" || fail "Continue did not load Sand 4" 2
if grep -q 'scene 2 "Sand1" loaded' "$dir/log2.txt"; then fail "Continue started a new run" 2; fi
for want in "int RunScene 5" "int Speed1 0" "int Speed2 1" "float PlayerMoveSpeed 1.5"; do
  has "$want" || fail "after Continue the preferences lack \"$want\"" 2
done
python3 - "$dir/dump.json" <<'PY' || fail "the continued hero is wrong" 2
import json, sys
state = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")][-1]
want = {"Unit": {"currentHP": 3, "currentCoin": 0}, "PlayerMovement": {"BASE_MOVEMENT": 1.5}}
hero = [o for o in state["objects"] if o["tag"] == "Player"]
assert state["scene"] == 5 and len(hero) == 1, (state["scene"], len(hero))
for c in hero[0]["components"]:
    for field, value in want.get(c["type"], {}).items():
        assert abs(c["fields"][field] - value) < 1e-6, (c["type"], field, c["fields"][field])
PY

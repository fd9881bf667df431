#!/usr/bin/env python3
"""check_dump.py DUMP [--need-hud]: every state of a --dump-state file (one JSON per line)
whose hero and HUD are both on the field shows the hero's life and coins on the HUD labels.
With --need-hud, at least one state must show them."""
import json
import sys


def hero_and_hud(state):
    unit, labels = None, {}
    hud = [o["path"] for o in state["objects"] if o["tag"] == "HUD"]
    for o in state["objects"]:
        if o["tag"] == "Player":
            for c in o["components"]:
                if c["type"] == "Unit":
                    unit = c["fields"]
        for root in hud:
            if o["path"].startswith(root + "/") and "text" in o:
                labels[o["path"][len(root) + 1:]] = o["text"]
    return unit, labels


def main():
    path, need = sys.argv[1], "--need-hud" in sys.argv[2:]
    faults, shown = [], 0
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            state = json.loads(line)
            unit, labels = hero_and_hud(state)
            if unit is None or "Life" not in labels or "Coins" not in labels:
                continue
            shown += 1
            for label, field in (("Life", "currentHP"), ("Coins", "currentCoin")):
                if labels[label] != str(unit[field]):
                    faults.append(f"{path}:{n}: frame {state['frame']}, scene {state['scene']}: "
                                  f"the {label} label shows \"{labels[label]}\", the hero has "
                                  f"{field} {unit[field]}")
    for fault in faults[:20]:
        print(fault)
    if need and shown == 0:
        print(f"{path}: no state shows the hero with its HUD")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

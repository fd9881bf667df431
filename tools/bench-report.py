#!/usr/bin/env python3
"""Reads the benchmark programs' JSON results and the bounds in bench/bounds.json, prints one
row per figure (the figure, its bound, whether it is met) and writes the same as JSON.

usage: bench-report.py RESULTS_DIR BOUNDS_JSON OUT_JSON
A report for people: it never fails a build. Figures whose benchmark did not run (or skipped
itself with an error) are listed as "not measured" with the reason."""
import json, os, re, sys

SCALE = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def load_results(folder):
    runs = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        program = name[:-5]
        try:
            with open(os.path.join(folder, name)) as f:
                runs[program] = json.load(f).get("benchmarks", [])
        except (OSError, ValueError) as e:
            runs[program] = {"error": str(e)}
    return runs


def pick(benchmarks, pattern):
    """The run whose name matches: the median of repetitions when there are some."""
    rx = re.compile(pattern)
    found = [b for b in benchmarks if rx.fullmatch(b.get("run_name", b["name"]))]
    medians = [b for b in found if b.get("aggregate_name") == "median"]
    if medians:
        return medians[0]
    plain = [b for b in found if b.get("run_type") != "aggregate"]
    return plain[0] if plain else None


def value_of(run, what, unit):
    if what == "time":
        return run["real_time"] * SCALE[run["time_unit"]] / SCALE[unit]
    if what.startswith("counter:"):
        key = what.split(":", 1)[1]
        return run[key] if key in run else None
    raise ValueError("unknown value kind " + what)


def main():
    folder, bounds_file, out_file = sys.argv[1:4]
    with open(bounds_file) as f:
        bounds = json.load(f)["figures"]
    runs = load_results(folder)
    rows = []
    for b in bounds:
        row = {"figure": b["figure"], "unit": b.get("unit", ""), "why": b["why"]}
        if "at_most" in b:
            row["bound"], sign = b["at_most"], "<="
        else:
            row["bound"], sign = b["at_least"], ">="
        row["bound_text"] = "%s %g %s" % (sign, row["bound"], row["unit"])
        benchmarks = runs.get(b["program"])
        run = pick(benchmarks, b["match"]) if isinstance(benchmarks, list) else None
        if run is None:
            row.update(value=None, met=None, note="not measured (no such run)")
        elif run.get("error_occurred"):
            row.update(value=None, met=None, note="not measured: " + run.get("error_message", ""))
        else:
            v = value_of(run, b.get("value", "time"), b.get("unit", "ms"))
            met = None if v is None else (v <= row["bound"] if sign == "<=" else v >= row["bound"])
            row.update(value=v, met=met, note="")
        rows.append(row)
    width = max(len(r["figure"]) for r in rows)
    print("\n%-*s  %12s  %14s  %s" % (width, "figure", "measured", "bound", "met"))
    for r in rows:
        measured = "-" if r["value"] is None else "%.4g %s" % (r["value"], r["unit"])
        met = {True: "yes", False: "NO", None: "-"}[r["met"]]
        print("%-*s  %12s  %14s  %s %s" % (width, r["figure"], measured, r["bound_text"], met,
                                          r["note"]))
    missed = sum(1 for r in rows if r["met"] is False)
    print("\n%d figures, %d met, %d not met, %d not measured" %
          (len(rows), sum(1 for r in rows if r["met"]), missed,
           sum(1 for r in rows if r["met"] is None)))
    with open(out_file, "w") as f:
        json.dump({"figures": rows}, f, indent=1)
    print("written to " + out_file)


if __name__ == "__main__":
    main()

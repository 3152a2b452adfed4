"""Prints one table of the benchmark pairs: operation, orvane, SFML, ratio, from Google Benchmark's
JSON output and callgrind's dumps of the measured loops (instructions per iteration).
    table.py TIMES.json CALLGRIND_FOLDER LIST"""
import json
import re
import sys
from pathlib import Path


def times(path):
    """Median CPU time per iteration (ns) of each benchmark, and its bytes per second if any."""
    runs = {}
    for b in json.loads(Path(path).read_text())["benchmarks"]:
        if b.get("aggregate_name") == "median" or ("aggregate_name" not in b and b["run_type"] == "iteration"):
            name = b.get("run_name", b["name"])
            runs[name] = (b["cpu_time"], b.get("bytes_per_second"))
    return runs


def instructions(folder):
    """Instructions per iteration of each measured loop, from callgrind's dumps, each named
    OPERATION/SIDE/ITERATIONS."""
    counts = {}
    for dump in Path(folder).glob("callgrind.out.*"):
        text = dump.read_text(errors="replace")
        trigger = re.search(r"^desc: Trigger: Client Request: (.+)/(\d+)$", text, re.M)
        total = re.search(r"^(?:summary|totals): (\d+)", text, re.M)
        if trigger and total:
            counts[trigger.group(1)] = int(total.group(1)) / int(trigger.group(2))
    return counts


def main():
    runs = times(sys.argv[1])
    counts = instructions(sys.argv[2])
    # The operations in the order the program lists them.
    names = []
    for name in Path(sys.argv[3]).read_text().splitlines():
        op = name.rsplit("/", 1)[0]
        if op and op not in names:
            names.append(op)
    rows = [("operation", "orvane", "SFML", "ratio", "orvane Ir", "SFML Ir", "Ir ratio")]
    for op in names:
        ours, theirs = runs.get(op + "/orvane"), runs.get(op + "/sfml")
        if not ours or not theirs:
            continue
        if ours[1] and theirs[1]:
            # Transfers: throughput, so the ratio is orvane's share of SFML's.
            cells = (f"{ours[1] / 2**20:.1f} MiB/s", f"{theirs[1] / 2**20:.1f} MiB/s", f"{ours[1] / theirs[1]:.2f}")
        else:
            cells = (f"{ours[0]:.1f} ns", f"{theirs[0]:.1f} ns", f"{ours[0] / theirs[0]:.2f}")
        ci, si = counts.get(op + "/orvane"), counts.get(op + "/sfml")
        extra = (f"{ci:.0f}", f"{si:.0f}", f"{ci / si:.2f}") if ci and si else ("", "", "")
        rows.append((op,) + cells + extra)
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    for i, r in enumerate(rows):
        print("  ".join(c.ljust(w) if j == 0 else c.rjust(w) for j, (c, w) in enumerate(zip(r, widths))))
        if i == 0:
            print("  ".join("-" * w for w in widths))
    print("\nTime: median CPU time per operation (transfers: throughput, ratio = orvane / SFML, higher is "
          "better). Ir: instructions per operation under callgrind, the measured loop alone.")


main()

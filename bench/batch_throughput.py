#!/usr/bin/env python3
"""Throughput of files of sets: circxy and circlen --batch --format csv
against the naive formula in awk (mawk, as Debian installs it) and in Python
with its csv module, side by side in one run, over the same files.

Four families of sets, each written to a temporary file first:
  typed     circxy: six coordinates typed with three decimals, within +-1000
  survey    circxy: points of a survey grid, national-grid sized coordinates
            (500000, 5000000) to the millimetre
  thin      circxy: thin triangles, the middle point a hair off the chord
  lengths   circlen: three lengths that form a triangle, two decimals

Every run is pinned to one processor (taskset), the tools take turns within
each round (interleaved, so that a change of the machine's load falls on
all of them), and each rate is the median over the rounds. Printed: sets per
second for each tool, the ratios, each tool's peak resident memory (from the
kernel's accounting of the finished process, through GNU time), and the
load average before and after. The Python script reads a prefix of each file
(--python-sets), so that a run takes minutes, not an hour; its rate is per
set like the others'.

    bench/batch_throughput.py [--build BUILD] [--sets N] [--rounds R] [--cpu C] [--python-sets N]

Defaults: BUILD "build" (the default preset's), 10 million sets a family, 3
rounds, processor 2, 1 million sets for Python. The machine may be shared:
the load average printed says how busy it was.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The naive formulas, as someone would write them in a few minutes: the
# centre from the perpendicular bisectors by Cramer's rule, the radius from
# the lengths by abc / 4K with Heron's area; the results with the same
# decimals as circxy's and circlen's, and the inputs echoed.
AWK_CIRCXY = r"""
BEGIN { FS = ","; OFS = ","; print "line,x1,y1,x2,y2,x3,y3,status,radius,center_x,center_y,diameter" }
{
    x1 = $1; y1 = $2; x2 = $3; y2 = $4; x3 = $5; y3 = $6
    d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2))
    if (d == 0) { print NR, $0, "collinear,,,,"; next }
    s1 = x1 * x1 + y1 * y1; s2 = x2 * x2 + y2 * y2; s3 = x3 * x3 + y3 * y3
    cx = (s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / d
    cy = (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / d
    r = sqrt((x1 - cx) ^ 2 + (y1 - cy) ^ 2)
    printf "%d,%s,ok,%.4f,%.4f,%.4f,%.4f\n", NR, $0, r, cx, cy, 2 * r
}
"""

AWK_CIRCLEN = r"""
BEGIN { FS = ","; print "line,l12,l13,l23,status,radius,diameter" }
{
    a = $1; b = $2; c = $3
    k = (a + b + c) * (b + c - a) * (c + a - b) * (a + b - c)
    if (k <= 0) { print NR "," $0 ",refused,,"; next }
    r = a * b * c / sqrt(k)
    printf "%d,%s,ok,%.6f,%.6f\n", NR, $0, r, 2 * r
}
"""

PYTHON_NAIVE = r"""
import csv, math, sys
lengths = sys.argv[1] == "lengths"
out = csv.writer(sys.stdout, lineterminator="\n")
with open(sys.argv[2], newline="") as f:
    for n, row in enumerate(csv.reader(f), 1):
        v = [float(x) for x in row]
        if lengths:
            a, b, c = v
            k = (a + b + c) * (b + c - a) * (c + a - b) * (a + b - c)
            if k <= 0:
                out.writerow([n] + row + ["refused", "", ""])
                continue
            r = a * b * c / math.sqrt(k)
            out.writerow([n] + row + ["ok", "%.6f" % r, "%.6f" % (2 * r)])
            continue
        x1, y1, x2, y2, x3, y3 = v
        d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2))
        if d == 0:
            out.writerow([n] + row + ["collinear", "", "", "", ""])
            continue
        s1, s2, s3 = x1 * x1 + y1 * y1, x2 * x2 + y2 * y2, x3 * x3 + y3 * y3
        cx = (s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / d
        cy = (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / d
        r = math.hypot(x1 - cx, y1 - cy)
        out.writerow([n] + row + ["ok", "%.4f" % r, "%.4f" % cx, "%.4f" % cy, "%.4f" % (2 * r)])
"""

# The families' generators, in awk for speed (a fixed seed: the same files
# every run). Comma-separated, so that Python's csv module reads them too.
GENERATORS = {
    "typed": r"""BEGIN { srand(1); for (i = 0; i < N; i++)
        printf "%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", rand() * 2000 - 1000, rand() * 2000 - 1000,
               rand() * 2000 - 1000, rand() * 2000 - 1000, rand() * 2000 - 1000, rand() * 2000 - 1000 }""",
    "survey": r"""BEGIN { srand(2); for (i = 0; i < N; i++) {
        x = 500000 + int(rand() * 1000) * 10; y = 5000000 + int(rand() * 1000) * 10
        printf "%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", x + rand(), y + rand(), x + 10 + rand(), y + 5 + rand(),
               x + 20 + rand(), y + rand() } }""",
    "thin": r"""BEGIN { srand(3); for (i = 0; i < N; i++) {
        x = rand() * 1000; y = rand() * 1000; h = (1 + rand()) * 1e-6
        printf "%.9f,%.9f,%.9f,%.9f,%.9f,%.9f\n", x, y, x + 1000, y + h, x + 2000, y } }""",
    "lengths": r"""BEGIN { srand(4); for (i = 0; i < N; i++) {
        a = 1 + rand() * 999; b = 1 + rand() * 999; t = rand() * 3.14159
        printf "%.2f,%.2f,%.2f\n", a, b, sqrt(a * a + b * b - 2 * a * b * cos(t)) + 0.01 } }""",
}


def run(command, report):
    """Runs command with standard output to /dev/null; gives the seconds it
    took and its peak resident memory in KiB, as GNU time reads it from the
    kernel (wait4's ru_maxrss) for the program alone: a child of this
    script would count the script's own memory, copied at the fork."""
    start = time.perf_counter()
    status = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + command,
                            stdout=subprocess.DEVNULL).returncode
    seconds = time.perf_counter() - start
    if status not in (0, 1):
        sys.exit(f"{command[0]} failed: status {status}")
    with open(report) as f:
        return seconds, int(f.read().split()[-1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--sets", type=int, default=10_000_000)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--cpu", type=int, default=2)
    parser.add_argument("--python-sets", type=int, default=1_000_000)
    args = parser.parse_args()
    programs = {name: os.path.join(args.build, "programs", name, name) for name in ("circxy", "circlen")}
    for name, path in programs.items():
        if not os.access(path, os.X_OK):
            sys.exit(f"no {path}: build first (cmake --workflow --preset default)")
    mawk = shutil.which("mawk")
    if mawk is None:
        sys.exit("no mawk: apt-get install mawk")
    if not os.access("/usr/bin/time", os.X_OK):
        sys.exit("no /usr/bin/time: apt-get install time")
    pin = ["taskset", "-c", str(args.cpu)]
    python = sys.executable

    with tempfile.TemporaryDirectory(prefix="circ-batch-bench-") as folder:
        scripts = {}
        for name, text in (("circxy.awk", AWK_CIRCXY), ("circlen.awk", AWK_CIRCLEN), ("naive.py", PYTHON_NAIVE)):
            scripts[name] = os.path.join(folder, name)
            with open(scripts[name], "w") as f:
                f.write(text)
        files, prefixes = {}, {}
        for family, generator in GENERATORS.items():
            files[family] = os.path.join(folder, family + ".csv")
            with open(files[family], "w") as f:
                subprocess.run([mawk, "-v", f"N={args.sets}", generator], stdout=f, check=True)
            prefixes[family] = os.path.join(folder, family + "-prefix.csv")
            with open(files[family]) as f, open(prefixes[family], "w") as g:
                for _, line in zip(range(args.python_sets), f):
                    g.write(line)
            print(f"{family}: {args.sets} sets, {os.path.getsize(files[family]) / 1e6:.0f} MB", flush=True)

        def tools(family):
            lengths = family == "lengths"
            program = programs["circlen" if lengths else "circxy"]
            awk = scripts["circlen.awk" if lengths else "circxy.awk"]
            return [
                ("circ", pin + [program, "--batch", "--format", "csv", files[family]], args.sets),
                ("mawk", pin + [mawk, "-f", awk, files[family]], args.sets),
                ("python", pin + [python, scripts["naive.py"], family, prefixes[family]], args.python_sets),
            ]

        load_before = os.getloadavg()
        rates = {(f, t): [] for f in GENERATORS for t in ("circ", "mawk", "python")}
        memory = {}
        for round_ in range(args.rounds):
            for family in GENERATORS:
                for tool, command, sets in tools(family):
                    seconds, peak = run(command, os.path.join(folder, "time"))
                    rates[(family, tool)].append(sets / seconds)
                    memory[(family, tool)] = max(memory.get((family, tool), 0), peak)
            print(f"round {round_ + 1} of {args.rounds} done", flush=True)
        load_after = os.getloadavg()

    print()
    print(f"sets per second, median of {args.rounds} rounds, one processor (taskset -c {args.cpu}); "
          f"peak resident memory")
    print(f"{'family':8} {'circ':>12} {'mawk':>12} {'python':>12} {'circ/mawk':>10} {'circ/python':>12}"
          f" {'circ KiB':>9} {'mawk KiB':>9} {'python KiB':>10}")
    for family in GENERATORS:
        m = {t: statistics.median(rates[(family, t)]) for t in ("circ", "mawk", "python")}
        print(f"{family:8} {m['circ']:12,.0f} {m['mawk']:12,.0f} {m['python']:12,.0f} "
              f"{m['circ'] / m['mawk']:10.2f} {m['circ'] / m['python']:12.1f} "
              f"{memory[(family, 'circ')]:9} {memory[(family, 'mawk')]:9} {memory[(family, 'python')]:10}")
    print(f"load average before {load_before[0]:.1f}, after {load_after[0]:.1f} "
          f"({os.cpu_count()} processors); Python read the first {args.python_sets} sets of each file")


if __name__ == "__main__":
    main()

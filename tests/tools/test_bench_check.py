#!/usr/bin/env python3
"""tools/bench-check on made-up programs and logs whose error lines the client's log folded: a
line "and N more like it" at the error level counts as the N lines it stands for, both for one
program's run and for the logs of whole runs, and a run whose lines are not errors passes."""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "tools", "bench-check")

# A program in Google Benchmark's manner: one benchmark that ran, and the lines given.
PROGRAM = """#!/usr/bin/env python3
import json, sys
out = next(a.split("=", 1)[1] for a in sys.argv if a.startswith("--benchmark_out="))
sys.stderr.write({lines!r})
run = {{"name": "BM_x", "run_name": "BM_x", "run_type": "iteration", "real_time": 1.0,
        "cpu_time": 1.0, "time_unit": "ms", "iterations": 1}}
with open(out, "w") as f:
    json.dump({{"benchmarks": [run]}}, f)
"""

FOLDED = ("[error] weapons: god weapon 7 has no row\n" * 10 +
          "[error] weapons: and 9,990 more like it\n"
          "[warn] table: row 3 does not read\n"
          "[error] weapons: and 5 more like it\n")
QUIET = "[warn] weapons: god weapon 7 has no row\n[warn] weapons: and 9,990 more like it\n"


def program(folder, name, lines):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(PROGRAM.format(lines=lines))
    os.chmod(path, 0o755)
    return path


def run(args):
    return subprocess.run([SCRIPT] + args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True)


def main():
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        checked = run([program(tmp, "bench_folded", FOLDED)])
        if checked.returncode == 0:
            faults.append("a run whose error lines folded passed")
        if "bench-check: bench_folded logged an error: [error] weapons: and \u2026 more like it"\
           " (9995 times)" not in checked.stdout:
            faults.append("the folded lines are not counted as the lines they stand for")
        if "god weapon 7 has no row (10 times)" not in checked.stdout:
            faults.append("the lines written before the fold are not counted")

        log = os.path.join(tmp, "bench_folded.log")
        with open(log, "w") as f:
            f.write(FOLDED)
        logs = run(["--logs", log])
        if logs.returncode == 0:
            faults.append("logs holding folded error lines passed")
        if "bench_folded: 10005 error lines (2 different;" not in logs.stdout:
            faults.append("the logs' tally leaves out the folded lines")

        quiet = run([program(tmp, "bench_quiet", QUIET)])
        if quiet.returncode != 0:
            faults.append("a run whose folded lines are warnings failed")
        for out in (checked, logs, quiet):
            print(out.stdout)
    for fault in faults:
        print(fault)
    print("bench-check: " + ("faults found" if faults else "every check holds"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

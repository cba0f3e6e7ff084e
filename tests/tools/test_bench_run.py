#!/usr/bin/env python3
"""tools/bench-run (what ./bench runs after its build) on a folder of made-up programs: one
whose repetitions log client error lines is named below the table with its lines counted and
the run fails, while its output still reaches the terminal and its log; a folder of quiet
programs whose targets hold passes and names none."""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "tools", "bench-run")

# A program in Google Benchmark's manner: it writes one run of BM_<name> to the file of
# --benchmark_out, prints its table, and logs an error line on each of ERRORS repetitions.
PROGRAM = """#!/usr/bin/env python3
import json, sys
out = next(a.split("=", 1)[1] for a in sys.argv if a.startswith("--benchmark_out="))
for i in range({errors}):
    print("[error] skill: stage {{}} of skill 7 has no row".format(6 + i % 2), file=sys.stderr)
print("BM_{name}_median   1.00 ms   1.00 ms   5")
run = {{"name": "BM_{name}", "run_name": "BM_{name}", "run_type": "iteration",
        "real_time": 1.0, "cpu_time": 1.0, "time_unit": "ms", "iterations": 5}}
with open(out, "w") as f:
    json.dump({{"benchmarks": [run]}}, f)
"""


def make_programs(folder, programs):
    os.makedirs(folder)
    for name, errors in programs:
        path = os.path.join(folder, f"bench_{name}")
        with open(path, "w") as f:
            f.write(PROGRAM.format(name=name, errors=errors))
        os.chmod(path, 0o755)


def bench_run(tmp, case, programs):
    folder = os.path.join(tmp, case, "programs")
    out = os.path.join(tmp, case, "results")
    make_programs(folder, programs)
    targets = os.path.join(tmp, case, "targets.txt")
    with open(targets, "w") as f:
        for name, _ in programs:
            f.write(f"{name} time | BM_{name}[real_time] | <= 2\n")
    run = subprocess.run([SCRIPT, targets, folder, out, "--benchmark_filter=all"],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return run, out


def main():
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        run, out = bench_run(tmp, "noisy", [("quiet", 0), ("skills", 9)])
        below = run.stdout.split("programs that logged error lines", 1)
        if run.returncode == 0:
            faults.append("a run whose program logged error lines passed")
        if len(below) != 2:
            faults.append("no list of programs that logged error lines")
        else:
            if "bench_skills: 9 error lines (2 different;" not in below[1]:
                faults.append("the noisy program is not named with its lines counted")
            if "[error] skill: stage 6 of skill 7 has no row (5 times)" not in below[1]:
                faults.append("its most frequent line is not shown with its count")
            if "bench_quiet" in below[1]:
                faults.append("the quiet program is named too")
            if "holds" not in below[0]:
                faults.append("the table is not printed above the list")
        if run.stdout.count("[error] skill: stage") != 9 + 2:
            faults.append("the program's own output did not reach the terminal")
        with open(os.path.join(out, "bench_skills.log")) as f:
            if f.read().count("[error] ") != 9:
                faults.append("the program's log does not hold its error lines")

        run, _ = bench_run(tmp, "quiet", [("quiet", 0), ("calm", 0)])
        if run.returncode != 0 or "error lines" in run.stdout:
            faults.append(f"a quiet run failed or named a program:\n{run.stdout}")
    for fault in faults:
        print(fault)
    if faults:
        print(run.stdout)
    print("bench-run: " + ("faults found" if faults else "every check holds"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

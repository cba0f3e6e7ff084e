#!/usr/bin/env python3
"""tools/fuzz-failure on short logs of libFuzzer's own form: a failure found while fuzzing
(after the "#N<TAB>INITED" line) is kept in the target's folder and named; a failure on a
kept case, before that line, names the case and drops the copy the run wrote; a failure
before it on an input of no kept case's bytes is kept as a new case."""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "tools", "fuzz-failure")

START = """INFO: Running with entropic power schedule (0xFF, 100).
INFO: Seed: 2904410071
INFO: Loaded 1 modules   (48211 inline 8-bit counters): 48211 [0x55d0c2a8e0e8, 0x55d0c2a99d3b),
INFO: Loaded 1 PC tables (48211 PCs): 48211 [0x55d0c2a99d40,0x55d0c2b562f0),
INFO:       36 files found in {kept}
INFO: -max_len is not provided; libFuzzer will not generate inputs larger than 4096 bytes
INFO: seed corpus: files: 36 min: 1b max: 1537b total: 9104b rss: 41Mb
"""
FUZZING = """#37\tINITED cov: 812 ft: 1290 corp: 30/8742b exec/s: 0 rss: 52Mb
#1024\tpulse  cov: 812 ft: 1290 corp: 30/8742b lim: 1537 exec/s: 512 rss: 60Mb
#58033\tNEW    cov: 830 ft: 1322 corp: 31/10Kb lim: 1537 exec/s: 900 rss: 70Mb L: 1537/1537 MS: 2 ChangeBit-ChangeByte-
"""
CRASH = """==4242== ERROR: libFuzzer: deadly signal
    #0 0x55d0c1f3b2a1 in __sanitizer_print_stack_trace
    #1 0x55d0c1e8e0c8 in fuzzer::PrintStackTrace() FuzzerUtil.cpp:210:5
    #2 0x55d0c1e73ed3 in fuzzer::Fuzzer::CrashCallback() FuzzerLoop.cpp:231:3
NOTE: libFuzzer has rudimentary signal handlers.
      Combine libFuzzer with AddressSanitizer or similar for better crash reports.
SUMMARY: libFuzzer: deadly signal
MS: 2 ChangeBit-ChangeByte-; base unit: 5a7e3b02cfe7e7cea35be64d68a09f8c9d8472c3
artifact_prefix='{failures}/case-'; Test unit written to {failures}/case-crash-{name}
Base64: AFNRTGl0ZQ==
"""

# name, whether the run got past its start, the bytes it wrote, what must be said, whether the
# written input ends in the kept folder.
CASES = [
    ("found while fuzzing", True, b"\x00SQLite new", "found a failing input while fuzzing, kept as", True),
    ("on a kept case", False, b"\x00SQLite kept", "fails on the kept case {kept}/store (log:", False),
    ("on an input of an earlier run", False, b"\x00grown", "that no kept case holds", True),
]


def run_case(tmp, name, fuzzed, written_bytes, said, kept_after):
    kept = os.path.join(tmp, name, "kept")
    failures = os.path.join(tmp, name, "failures")
    os.makedirs(kept)
    os.makedirs(failures)
    with open(os.path.join(kept, "store"), "wb") as f:
        f.write(b"\x00SQLite kept")
    with open(os.path.join(kept, "values"), "wb") as f:
        f.write(b"\x01account player01")
    unit = "0123456789abcdef0123456789abcdef01234567"
    written = os.path.join(failures, "case-crash-" + unit)
    with open(written, "wb") as f:
        f.write(written_bytes)
    log = os.path.join(tmp, name, "fuzz_device_store.log")
    with open(log, "w") as f:
        f.write(START.format(kept=kept) + (FUZZING if fuzzed else "") +
                CRASH.format(failures=failures, name=unit))
    run = subprocess.run([SCRIPT, "fuzz_device_store", log, kept], stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, text=True)
    faults = []
    if run.returncode != 0:
        faults.append(f"exit status {run.returncode}")
    if said.format(kept=kept) not in run.stderr:
        faults.append(f"said {run.stderr.strip()!r}, not {said.format(kept=kept)!r}")
    if kept_after and "case-crash-" + unit not in run.stderr:
        faults.append("the kept input is not named")
    moved = os.path.join(kept, "case-crash-" + unit)
    if os.path.exists(moved) != kept_after:
        faults.append("the input was " + ("not kept" if kept_after else "kept again"))
    if kept_after and os.path.exists(moved):
        with open(moved, "rb") as f:
            if f.read() != written_bytes:
                faults.append("the kept input's bytes changed")
    if os.path.exists(written):
        faults.append("the written input was left where the run wrote it")
    if sorted(os.listdir(kept)) != sorted(["store", "values"] + (["case-crash-" + unit] if kept_after else [])):
        faults.append(f"the kept folder holds {sorted(os.listdir(kept))}")
    return faults


def main():
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for case in CASES:
            faults = run_case(tmp, *case)
            for fault in faults:
                print(f"{case[0]}: {fault}")
            failed += bool(faults)
    print(f"{len(CASES) - failed} of {len(CASES)} cases hold")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

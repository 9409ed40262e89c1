#!/usr/bin/python3
"""Marking a class: cliptrace --check --class on 30 students' programs of 40 segments each,
beside running the same 30 programs alone on the same set, their output thrown away; each
figure the median of several rounds, the two taken in turn. The programs are clean clippers in
Python and in C (some with a fault, none failing), so that no segment is run again: the
difference is cliptrace's own work (the set, the pseudo-terminal, reading and marking each
line, the reports). Usage: bench/class_bench.py CLIPTRACE [ROUNDS]"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "unit"))
from students import c_clipper, c_compiler, exam, python_clipper  # noqa: E402

cliptrace = sys.argv[1]
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 7
STUDENTS, SEED = 30, "1"
work = tempfile.mkdtemp(prefix="class-bench-")
kinds = {}
for i in range(STUDENTS):
    name = f"student{i:02d}"
    folder = os.path.join(work, "class", name)
    os.makedirs(folder)
    path = os.path.join(folder, "clip")
    if i % 3 == 2 and c_compiler():
        c_clipper(path)
        kinds["C"] = kinds.get("C", 0) + 1
    else:
        python_clipper(path, floor=i % 5 == 0, bare=i % 7 == 0)
        kinds["Python"] = kinds.get("Python", 0) + 1
segments = "".join(s + "\n" for s in exam(cliptrace, "--seed", SEED))
folders = sorted(os.listdir(os.path.join(work, "class")))


def alone():
    start = time.monotonic()
    for name in folders:
        subprocess.run(["./clip"], cwd=os.path.join(work, "class", name), input=segments,
                       stdout=subprocess.DEVNULL, text=True, check=True)
    return time.monotonic() - start


def marked():
    start = time.monotonic()
    subprocess.run([cliptrace, "--check", "--seed", SEED, "--class", os.path.join(work, "class"),
                    "--", "./clip"], stdout=subprocess.DEVNULL)
    return time.monotonic() - start


alone()  # caches warm for both
times = {"alone": [], "marked": []}
for _ in range(rounds):
    times["alone"].append(alone())
    times["marked"].append(marked())
a, m = statistics.median(times["alone"]), statistics.median(times["marked"])
print(f"== {os.cpu_count()} cores, {STUDENTS} programs ({kinds.get('Python', 0)} Python, "
      f"{kinds.get('C', 0)} C) of 40 segments, median of {rounds} rounds")
print(f"the 30 programs run alone:           {a * 1000:8.1f} ms")
print(f"the class marked by cliptrace:       {m * 1000:8.1f} ms")
print(f"cliptrace's own part:                {(m - a) * 1000:8.1f} ms, {100 * (m - a) / a:.1f}% "
      f"of running them alone (ratio {m / a:.2f}x)")
shutil.rmtree(work)

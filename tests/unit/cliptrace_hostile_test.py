#!/usr/bin/env python3
"""Hostile programs under cliptrace --check --run: one that joins cliptrace's process group and
sleeps past its limit, one that leaves a setsid daemon behind, one that floods its standard
error with escape sequences, one that prints a million junk lines; a file of 50,000 wrong
answers; and cliptrace interrupted by SIGINT, SIGTERM and SIGHUP mid-run. No process they start
is left, cliptrace ends instead of waiting on them (the figures of its waits are printed), its
own standard error stays theirs-free, and its memory stays under 50 MB.
Usage: cliptrace_hostile_test.py CLIPTRACE [measure|skip]: skip, for a sanitized cliptrace,
whose memory is the sanitizers' more than its own."""
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from students import PYTHON, alive, python_clipper, write_program  # noqa: E402
from tally import Tally  # noqa: E402

cliptrace = sys.argv[1]
measure_memory = (sys.argv[2] if len(sys.argv) > 2 else "measure") == "measure"
tmp = tempfile.mkdtemp(prefix="cliptrace-hostile-")
tally = Tally()
check = tally.check
right = os.path.join(tmp, "right.py")
python_clipper(right)


def memory(peak, what):
    if measure_memory:
        check(peak < 50 * 1024, f"{what}: peak memory {peak} KB, under 50 MB")
    else:
        print(f"figure: {what}: peak memory {peak} KB, sanitized, not held to 50 MB")
# Only a guard: a cliptrace that waited on its programs would run into it, 300 s of sleep.
STALL = 90


def hostile(name, body):
    """A program whose first lines note each process it starts in PIDS."""
    path = os.path.join(tmp, name)
    pids = path + ".pids"
    write_program(path, f"#!{PYTHON}\nimport os, sys, time\nPIDS = {pids!r}\n"
                        "def note():\n    with open(PIDS, 'a') as f:\n"
                        "        f.write(f'{os.getpid()}\\n')\n" + body)
    return path, pids


def noted(pids):
    try:
        return [int(p) for p in open(pids).read().split()]
    except FileNotFoundError:
        return []


def none_left(pids, what):
    # A process killed a moment ago may still be on its way out.
    deadline = time.monotonic() + 2
    while any(alive(p) for p in noted(pids)) and time.monotonic() < deadline:
        time.sleep(0.05)
    living = [p for p in noted(pids) if alive(p)]
    for p in living:
        os.kill(p, signal.SIGKILL)
    check(noted(pids) and not living, f"{what}: none of its {len(noted(pids))} processes is left",
          f"still alive: {living}")


def measured(args, stdin=None):
    """cliptrace under /usr/bin/time -v: its status, output, error and peak memory in KB."""
    report = os.path.join(tmp, "time.txt")
    start = time.monotonic()
    r = subprocess.run(["/usr/bin/time", "-v", "-o", report, cliptrace, *args],
                       capture_output=True, input=stdin, timeout=STALL)
    elapsed = time.monotonic() - start
    peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", open(report).read())[1])
    return r, peak, elapsed


# Into cliptrace's process group, then asleep past the limit; a child of it does the same.
joiner, joiner_pids = hostile("joiner", """note()
try:
    os.setpgid(0, os.getpgid(os.getppid()))
except OSError:
    pass
if os.fork() == 0:
    note()
    time.sleep(300)
    os._exit(0)
time.sleep(300)
""")
r, peak, elapsed = measured(["--check", "--json", "--count", "2", "--timeout", "1", "--run", "--",
                             joiner])
report = json.loads(r.stdout)
runs = 1 + report["run"]["rerun"]["segments"]
print(f"figure: the group joiner, {runs} runs of a 1 s limit each, ended after {elapsed:.2f} s")
check(r.returncode == 1 and report["run"]["timed_out"] and
      [f["outcome"] for f in report["run"]["rerun"]["failures"]] == ["hung", "hung"],
      "a program in cliptrace's group asleep past its limit: stopped there, each run", r.stdout)
none_left(joiner_pids, "the group joiner")

# A daemon of its own session, left running by a program that answers right.
daemon, daemon_pids = hostile("daemon", f"""if os.fork() == 0:
    os.setsid()
    if os.fork() == 0:
        note()
        time.sleep(300)
    os._exit(0)
os.wait()
os.execv({PYTHON!r}, [{PYTHON!r}, {right!r}])
""")
r, peak, elapsed = measured(["--check", "--run", "--", daemon])
check(r.returncode == 0 and r.stdout == b"40 of 40 right\n" and r.stderr == b"",
      "a program that leaves a daemon: marked as it answered", r.stdout + r.stderr)
none_left(daemon_pids, "the setsid daemon")

# 64 MiB of terminal escapes on its standard error: a title, a clear, a fake green score.
flood, flood_pids = hostile("flood", f"""note()
chunk = b"\\x1b]0;pwned\\x07\\x1b[2J\\x1b[32m40 of 40 right\\x1b[0m\\n" * 4096
for _ in range((64 << 20) // len(chunk)):
    sys.stderr.buffer.write(chunk)
sys.stderr.flush()
os.execv({PYTHON!r}, [{PYTHON!r}, {right!r}])
""")
escaped = "\\x1b]0;pwned\\x07\\x1b[2J\\x1b[32m40 of 40 right\\x1b[0m"
for form in ([], ["--json"]):
    r, peak, elapsed = measured(["--check", *form, "--run", "--", flood])
    shown = json.loads(r.stdout)["run"]["stderr"] if form else r.stdout.decode()
    check(r.returncode == 0 and r.stderr == b"" and b"\x1b" not in r.stdout and
          len(r.stdout) < 16384 and escaped in shown,
          f"a flood of escapes on standard error{' (JSON)' if form else ''}: in the report, "
          "bounded and escaped; nothing on cliptrace's", r.stdout[:400] + r.stderr[:400])
    memory(peak, "the flood")
check(json.loads(r.stdout)["run"]["stderr_bytes"] > 63 << 20, "the flood: all its bytes counted",
      r.stdout[-200:])
none_left(flood_pids, "the flood")

# A million junk lines: room for them all with a set of 1000 (64 KiB + 2 KiB a segment).
junk, junk_pids = hostile("junk", """note()
sys.stdout.write("x\\n" * 1000000)
""")
# The limit leaves a slow build (the sanitizers') the time to read them all.
r, peak, elapsed = measured(["--check", "--json", "--count", "1000", "--timeout", "80", "--run",
                             "--", junk])
run = json.loads(r.stdout)["run"]
check(r.returncode == 1 and run["bad_line_count"] == 1000000 and len(run["bad_lines"]) == 20 and
      not run["output_limit"], "a million junk lines: each counted, 20 shown", json.dumps(run)[:500])
memory(peak, "a million junk lines")
none_left(junk_pids, "the junk printer")

# A file of wrong answers whose report runs to tens of megabytes: streamed, not kept.
wrong = os.path.join(tmp, "wrong.txt")
with open(wrong, "w") as f:
    f.write("".join(f"{i} 0 {i} 0 -> 1 1 1 1\n" for i in range(50000)))
with open(os.devnull, "wb") as null:
    start = time.monotonic()
    r = subprocess.run(["/usr/bin/time", "-v", cliptrace, "--check", wrong], stdout=null,
                       stderr=subprocess.PIPE, timeout=STALL)
peak = int(re.search(rb"Maximum resident set size \(kbytes\): (\d+)", r.stderr)[1])
check(r.returncode == 1, "50,000 wrong answers: status 1", r.stderr[-300:])
memory(peak, "50,000 wrong answers")

# Interrupted mid-run: the program and its daemon ended, then cliptrace by the signal.
for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
    sleeper, sleeper_pids = hostile(f"sleeper-{sig.name}", """note()
if os.fork() == 0:
    os.setsid()
    note()
    time.sleep(300)
    os._exit(0)
time.sleep(300)
""")
    proc = subprocess.Popen([cliptrace, "--check", "--timeout", "60", "--run", "--", sleeper],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    deadline = time.monotonic() + STALL
    while len(noted(sleeper_pids)) < 2 and time.monotonic() < deadline:
        time.sleep(0.05)
    start = time.monotonic()
    proc.send_signal(sig)
    out, err = proc.communicate(timeout=STALL)
    print(f"figure: {sig.name} to the end of cliptrace: {time.monotonic() - start:.2f} s")
    check(proc.returncode == -sig and err.startswith(
        f"cliptrace: interrupted by signal {int(sig)}".encode()),
          f"{sig.name} mid-run: cliptrace ends by it, saying so", f"{proc.returncode} {err!r}")
    none_left(sleeper_pids, f"the sleeper interrupted by {sig.name}")

# A byte-order mark where a program's output starts is skipped, as it is where a file starts.
bom = os.path.join(tmp, "bom")
write_program(bom, f"#!/bin/sh\nprintf '\\357\\273\\277'\nexec {PYTHON} {right}\n")
r = subprocess.run([cliptrace, "--check", "--run", "--", bom], capture_output=True, text=True)
check(r.returncode == 0 and r.stdout == "40 of 40 right\n",
      "a byte-order mark before a program's first answer is skipped", r.stdout[:300])

# --timeout is a number of seconds, and NaN is none.
for value in ("nan", "NaN", "inf", "-1", "1e9"):
    r = subprocess.run([cliptrace, "--check", "--timeout", value, "--run", "--", "true"],
                       capture_output=True, text=True)
    check(r.returncode == 2 and r.stderr ==
          f"cliptrace: '{value}' is not a value for --timeout (seconds)\n",
          f"--timeout {value} refused", r.stderr)
# A command that cannot be run is named short and escaped.
r = subprocess.run([cliptrace, "--check", "--run", "--", "/nonexistent/\x1b[2J" + "x" * 5000],
                   capture_output=True)
check(r.returncode == 2 and b"\x1b" not in r.stderr and len(r.stderr) < 400 and
      r.stderr.startswith(b"cliptrace: cannot run '/nonexistent/\\x1b[2Jxxx"),
      "a command that cannot be run: named short and escaped", r.stderr[:300])

tally.exit()

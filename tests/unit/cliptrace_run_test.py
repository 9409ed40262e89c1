#!/usr/bin/env python3
"""--check --run with students' programs that are right, wrong, crash, hang, print junk, end
with a status, or print without end: none but the right one is ever reported as right. Then every
--json output, of the traces and of the checks, against the schema in the repository."""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tally import Tally  # noqa: E402
import tempfile

import jsonschema  # Debian's python3-jsonschema (tools/setup.sh)

cliptrace, schema_path = sys.argv[1], sys.argv[2]
tmp = tempfile.mkdtemp(prefix="cliptrace-run-")
json_outputs = []  # every --json line printed below, for the schema

tally = Tally()
check = tally.check


# A student's clipper in Python, exact integers; DIV says how the quotient is rounded.
CLIPPER = r'''
import sys
L, T, R, B = 50, 50, 519, 351
def code(x, y):
    return (x < L) | (y < T) << 1 | (x > R) << 2 | (y > B) << 3
def trunc_div(n, d):
    q = abs(n) // abs(d)
    return q if (n < 0) == (d < 0) else -q
div = DIV
def clip(x1, y1, x2, y2):
    c1, c2 = code(x1, y1), code(x2, y2)
    while True:
        if not (c1 | c2):
            return f"{x1} {y1} {x2} {y2}"
        if c1 & c2:
            return "none"
        if not c1:
            x1, y1, x2, y2, c1, c2 = x2, y2, x1, y1, c2, c1
        if c1 & 1:
            y1, x1 = y1 + div((y2 - y1) * (L - x1), x2 - x1), L
        elif c1 & 2:
            x1, y1 = x1 + div((x2 - x1) * (T - y1), y2 - y1), T
        elif c1 & 4:
            y1, x1 = y1 + div((y2 - y1) * (R - x1), x2 - x1), R
        else:
            x1, y1 = x1 + div((x2 - x1) * (B - y1), y2 - y1), B
        c1 = code(x1, y1)
for line in sys.stdin:
    print(line.strip(), "->", clip(*map(int, line.split())), flush=True)
'''


def script(name, text):
    path = os.path.join(tmp, name)
    with open(path, "w") as f:
        f.write(text)
    return path


right = script("right.py", CLIPPER.replace("DIV", "trunc_div"))
floor = script("floor.py", CLIPPER.replace("DIV", "lambda n, d: n // d"))
crash = script("crash.py", CLIPPER.replace("DIV", "trunc_div") +
               "import os, signal\nos.kill(os.getpid(), signal.SIGSEGV)\n")
status3 = script("status3.py", CLIPPER.replace("DIV", "trunc_div") + "sys.exit(3)\n")
py = sys.executable

# (name, command, extra options, exit status, what the report must say)
programs = [
    ("right", [py, right], [], 0, {"right": 40, "status": 0}),
    ("floor division", [py, floor], [], 1, {"fault": "floor-division", "status": 0}),
    ("crash", [py, crash], [], 1, {"right": 40, "signal": 11}),
    ("hang", ["sh", "-c", "sleep 300 & sleep 300"], ["--timeout", "1"], 1,
     {"timed_out": True, "missing": 40}),
    ("junk", ["sh", "-c", "cat >/dev/null; echo hello; echo '1 2 3 4 -> 5'"], [], 1,
     {"bad_lines": 2, "missing": 40, "status": 0}),
    ("status 3", [py, status3], [], 1, {"right": 40, "status": 3}),
    ("endless output", ["yes", "1 2 3 4 -> none"], [], 1, {"output_limit": True}),
    ("stops reading", ["true"], [], 1, {"missing": 40, "status": 0}),
]
for name, command, options, status, want in programs:
    text = subprocess.run([cliptrace, "--check", *options, "--run", "--", *command],
                          capture_output=True, text=True, timeout=120)
    js = subprocess.run([cliptrace, "--check", "--json", *options, "--run", "--", *command],
                        capture_output=True, text=True, timeout=120)
    check(text.returncode == status and js.returncode == status,
          f"--run {name}: status {status}", f"{text.returncode} {js.returncode}\n{text.stdout}"
          f"{text.stderr}")
    try:
        report = json.loads(js.stdout)
    except ValueError:
        check(False, f"--run {name}: one JSON object", js.stdout[:500])
        continue
    json_outputs.append(js.stdout)
    run = report["run"]
    if "right" in want:
        check(report["right"] == want["right"] and report["checked"] == 40,
              f"--run {name}: {want['right']} right", js.stdout[:500])
    if "fault" in want:
        check(report["wrong"] and all(want["fault"] in w["faults"] for w in report["wrong"]),
              f"--run {name}: each wrong answer names {want['fault']}", js.stdout[:500])
    for key in ("status", "signal", "timed_out", "output_limit", "missing"):
        if key in want:
            check(run[key] == want[key], f"--run {name}: {key} {want[key]}", json.dumps(run))
    if "bad_lines" in want:
        check(len(run["bad_lines"]) == want["bad_lines"], f"--run {name}: the lines that are no answer reported",
              json.dumps(run))
    if status != 0:
        check(text.stdout.startswith(f"{report['right']} of 40 right\n") and
              ("The program" in text.stdout or "It gave" in text.stdout or
               report["right"] < 40), f"--run {name}: the text says what failed", text.stdout)

missing = subprocess.run([cliptrace, "--check", "--run", "--", "/nonexistent/student"],
                         capture_output=True, text=True)
check(missing.returncode == 2 and missing.stderr ==
      "cliptrace: cannot run '/nonexistent/student': No such file or directory\n",
      "--run a missing program: status 2 and the reason", missing.stderr)

# The traces of every kind of exercise, and of presses, and checks of a wrong set.
exam = subprocess.run([cliptrace, "--exam", "--count", "400"], capture_output=True, text=True)
for args, stdin in [(["--segments", "--json"], exam.stdout),
                    (["--points", "--json"], "27 349\n154 362\n600 200\n-2147483648 0\n"),
                    (["--json", "--rect", "5", "0", "5", "20", "0", "10", "20", "10"], "")]:
    r = subprocess.run([cliptrace, *args], capture_output=True, text=True, input=stdin)
    json_outputs += r.stdout.splitlines()
answers = subprocess.run([py, floor], input="".join(
    line.split("#")[0] + "\n" for line in exam.stdout.splitlines() if line[:1] != "#"),
    capture_output=True, text=True).stdout
r = subprocess.run([cliptrace, "--check", "--json"], input=answers, capture_output=True, text=True)
check(r.returncode == 1, "--check --json of a floor-division set: status 1", r.stderr)
json_outputs.append(r.stdout)

schema = json.load(open(schema_path))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
bad = [(line[:200], e.message) for line in json_outputs
       for e in validator.iter_errors(json.loads(line))]
check(len(json_outputs) > 400 and not bad,
      f"{len(json_outputs)} --json outputs match the schema", "\n".join(map(str, bad[:5])))
# The schema is no stronger than its required fields: a trace without its codes fails it.
trace = json.loads(json_outputs[-2])
del trace["codes_binary"]
check(not validator.is_valid(trace), "the schema refuses a trace without codes_binary")

tally.exit()

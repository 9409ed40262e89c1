#!/usr/bin/env python3
"""cliptrace marking students' programs and a class: programs in C and Python that buffer their
output and crash on one segment, hang on one, print a traceback on one, print bare answers, or
are right, each marked on all its other segments with the failing one named; a class folder of
eight programs and one of eight answer files, with the table, the CSV read back, the summary
and the status; a set for each student; answer files tied to their set. Every --json output
against the schema. Usage: cliptrace_class_test.py CLIPTRACE SCHEMA"""
import csv
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from students import (PYTHON, answers, c_clipper, c_compiler, exam,  # noqa: E402
                      python_clipper)
from tally import Tally  # noqa: E402

import jsonschema  # Debian's python3-jsonschema (tools/setup.sh)

cliptrace, schema_path = sys.argv[1], sys.argv[2]
validator = jsonschema.Draft202012Validator(json.load(open(schema_path)))
tmp = tempfile.mkdtemp(prefix="cliptrace-class-")
tally = Tally()
check = tally.check

SET = ["--seed", "5", "--count", "40"]
segments = exam(cliptrace, *SET)
TARGET = 10  # the segment the failing programs fail on, counted from 0
target = segments[TARGET]
right_answers = answers(segments)


def cliptrace_run(*args, stdin=None, timeout=120):
    return subprocess.run([cliptrace, *args], capture_output=True, text=True, input=stdin,
                          timeout=timeout)


def valid(out, what):
    errors = [e.message for e in validator.iter_errors(json.loads(out))]
    check(not errors, f"{what}: the JSON matches the schema", "\n".join(errors[:3]))


def program(name, kind, **options):
    folder = os.path.join(tmp, name)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "clip")
    (python_clipper if kind == "py" else c_clipper)(path, **options)
    return path


# One program at a time: (name, language, options, right, the failure on TARGET or None)
have_cc = c_compiler() is not None
singles = [
    ("c-buffered-crash", "c", {"fail_on": target, "failure": "crash", "buffered": True}, 39,
     ("crashed", 11, None)),
    ("c-hang", "c", {"fail_on": target, "failure": "hang"}, 39, ("hung", None, None)),
    ("py-traceback", "py", {"fail_on": target, "failure": "raise"}, 39,
     ("status", 1, "ZeroDivisionError: division by zero")),
    ("py-skips-one", "py", {"fail_on": target, "failure": "skip"}, 39, ("no_answer", None, None)),
    ("py-bare", "py", {"bare": True}, 40, None),
    ("py-right", "py", {}, 40, None),
]
check(have_cc, "a C compiler for the C students")
for name, kind, options, right, failure in singles:
    if kind == "c" and not have_cc:
        continue
    clip = program(name, kind, **options)
    js = cliptrace_run("--check", "--json", *SET, "--timeout", "3", "--run", "--", clip)
    text = cliptrace_run("--check", *SET, "--timeout", "3", "--run", "--", clip)
    check(js.stderr == "" and text.stderr == "",
          f"{name}: nothing of the program's on cliptrace's standard error", js.stderr + text.stderr)
    check(js.returncode == text.returncode == (0 if failure is None else 1),
          f"{name}: status {0 if failure is None else 1}", f"{js.returncode} {text.returncode}")
    report = json.loads(js.stdout)
    valid(js.stdout, name)
    check(report["right"] == right and report["checked"] == 40,
          f"{name}: {right} of 40 right, every segment but the failing one marked",
          js.stdout[:600])
    failures = report["run"].get("rerun", {}).get("failures", [])
    if failure is None:
        check(failures == [] and text.stdout == "40 of 40 right\n", f"{name}: nothing else to say",
              text.stdout)
        continue
    outcome, code, stderr = failure
    got = failures[0] if len(failures) == 1 else {}
    check(len(failures) == 1 and got["number"] == TARGET + 1 and got["outcome"] == outcome,
          f"{name}: the run on segment {TARGET + 1} alone named {outcome}", json.dumps(failures))
    if code is not None:
        check(got.get("signal" if outcome == "crashed" else "status") == code,
              f"{name}: with its {'signal' if outcome == 'crashed' else 'status'} {code}",
              json.dumps(got))
    if stderr:
        check(got.get("stderr") == stderr and stderr in report["run"].get("stderr", ""),
              f"{name}: its standard error in the report", json.dumps(report["run"])[:800])
    where = f"segment {TARGET + 1} of the set ({target}): it "
    words = {"crashed": "crashed, ended by signal 11", "hung": "hung, stopped at its time limit "
             "of 3 s", "status": "ended with status 1, not 0", "no_answer": "printed no answer"}[outcome]
    check(where + words in text.stdout, f"{name}: the text names the segment and how",
          text.stdout[-1500:])

# A class of eight programs, one with a name no shell would like.
programs = os.path.join(tmp, "programs")
students = {
    "alice": ("py", {}), "bob": ("py", {"floor": True}),
    "carol": ("c", {"fail_on": target, "failure": "crash", "buffered": True}),
    "dave": ("c", {"fail_on": target, "failure": "hang"}),
    "erin": ("py", {"fail_on": target, "failure": "raise"}), "frank": ("py", {"bare": True}),
    "grace": ("c", {}), "Ольга Ш.": ("py", {"fail_on": target, "failure": "exit"}),
}
if have_cc:
    for name, (kind, options) in students.items():
        program(os.path.join("programs", name), kind, **options)
    csv_path = os.path.join(tmp, "programs.csv")
    run = cliptrace_run("--check", *SET, "--timeout", "3", "--csv", csv_path, "--class", programs,
                        "--", "./clip")
    check(run.returncode == 1 and run.stderr == "", "a class of programs: status 1, nothing on "
          "standard error", f"{run.returncode} {run.stderr}")
    rows = list(csv.reader(open(csv_path, newline="", encoding="utf-8")))
    check(open(csv_path, "rb").read().count(b"\r\n") == 9, "the CSV: RFC 4180 lines, CRLF")
    head, body = rows[0], {r[0]: dict(zip(rows[0], r)) for r in rows[1:]}
    check(head[:5] == ["student", "checked", "right", "wrong", "faults"] and len(body) == 8,
          "the CSV: a header row and one row a student", repr(rows[:2]))
    want = {"alice": ("40", "0", "0"), "carol": ("39", "1", "0"), "dave": ("39", "0", "1"),
            "erin": ("39", "1", "0"), "frank": ("40", "0", "0"), "grace": ("40", "0", "0"),
            "Ольга Ш.": ("39", "1", "0")}
    for name, (right, crashes, hangs) in want.items():
        row = body.get(name, {})
        check((row.get("right"), row.get("crashes"), row.get("hangs")) == (right, crashes, hangs),
              f"the CSV: {name} {right} right, {crashes} crash, {hangs} hang", repr(row))
    bob = body["bob"]
    check("floor-division" in bob["faults"].split() and int(bob["right"]) < 40 and
          bob["explained"] == bob["wrong"],
          "the CSV: bob's wrong answers all explained by floor-division", repr(bob))
    lines = run.stdout.splitlines()
    check(lines[0].split()[:2] == ["Student", "Right"] and len(lines) > 9 and
          lines[1].startswith("alice ") and "40/40" in lines[1] and
          lines[2].startswith("bob ") and "floor-division" in lines[2],
          "the table: a heading, then a row a student in order", run.stdout)
    check("\n8 students, 3 right on every segment.\n" in run.stdout and
          "\n  floor-division     1  the clipper rounds the quotient down instead of toward zero\n"
          in run.stdout and "no-exchange" not in run.stdout,
          "the summary: the students right, the fault shown and its sentence", run.stdout)
    reports = sorted(f for f in os.listdir(programs) if f.endswith(".report"))
    check(reports == sorted(n + ".report" for n in students), "a report beside each submission",
          repr(reports))
    dave = open(os.path.join(programs, "dave.report"), encoding="utf-8").read()
    check(f"segment {TARGET + 1} of the set ({target}): it hung" in dave and
          dave.startswith("The report of 'dave', on the set of --seed 5 --count 40\n\n39 of 40 "),
          "dave's report names the segment it hung on", dave[:600])
    js = cliptrace_run("--check", "--json", *SET, "--timeout", "3", "--class", programs, "--",
                       "./clip")
    valid(js.stdout, "the class's JSON")
    summary = json.loads(js.stdout)["summary"]
    check(summary["students"] == 8 and summary["all_right"] == 3 and
          summary["faults"]["floor-division"] == 1 and summary["faults"]["no-exchange"] == 0,
          "the class's JSON: its summary", json.dumps(summary))

# A class of eight answer files, the CSV written among them.
files = os.path.join(tmp, "answers")
os.makedirs(files)
floor_answers = answers(segments, floor=True)
bare = [line.split("-> ")[1] for line in right_answers]
json_lines = []
for line in right_answers:
    seg, _, got = line.partition(" -> ")
    x1, y1, x2, y2 = map(int, seg.split())
    clipped = None if got == "none" else [[int(v) for v in got.split()[:2]],
                                          [int(v) for v in got.split()[2:]]]
    json_lines.append(json.dumps({"segment": [[x1, y1], [x2, y2]], "visible": clipped is not None,
                                  "clipped": clipped}))
sheets = {
    "alice": right_answers, "bob": floor_answers, "carol": bare,
    "dave": right_answers[:5] + right_answers[7:],
    "erin": right_answers + ["# and again", right_answers[3]],
    "frank": right_answers[:6] + ["50, 325, 519, 157"] + right_answers[7:],
    "grace": json_lines, "heidi": [],
}
for name, lines in sheets.items():
    with open(os.path.join(files, name), "w") as f:
        f.write("".join(line + "\n" for line in lines))
csv_path = os.path.join(files, "marks.csv")
for attempt in ("first", "second"):
    run = cliptrace_run("--check", "--seed", "5", "--class", files, "--csv", csv_path)
    rows = {r[0]: r for r in list(csv.reader(open(csv_path, newline="")))[1:]}
    check(run.returncode == 1 and sorted(rows) == sorted(sheets),
          f"a class of answer files, {attempt} time: status 1, its reports and CSV no students",
          run.stdout)
want = {"alice": ("40", "0", "0", "0"), "carol": ("40", "0", "0", "0"),
        "dave": ("38", "0", "2", "0"), "erin": ("40", "0", "0", "1"),
        "frank": ("39", "1", "0", "0"), "grace": ("40", "0", "0", "0"),
        "heidi": ("0", "0", "40", "0")}
for name, (right, not_answers, unanswered, extra) in want.items():
    r = rows[name]
    check((r[2], r[8], r[9], r[10]) == (right, not_answers, unanswered, extra),
          f"{name}'s file: {right} right, {not_answers} not answers, {unanswered} unanswered, "
          f"{extra} extra", repr(r))
check("floor-division" in rows["bob"][4].split(), "bob's file: floor-division", repr(rows["bob"]))
check("\n8 students, 3 right on every segment.\n" in run.stdout,
      "the answer files' summary: alice, carol and grace", run.stdout)
# Each kind: the students right on every segment of it, from what each file gets wrong.
kind_of = [line.split("# ")[1] for line in subprocess.run(
    [cliptrace, "--exam", *SET], capture_output=True, text=True).stdout.splitlines()[2:]]
wrong_at = {"bob": {i for i in range(40) if floor_answers[i] != right_answers[i]},
            "dave": {5, 6}, "frank": {6}, "heidi": set(range(40))}
for kind in sorted(set(kind_of)):
    right_on_kind = sum(not any(kind_of[i] == kind for i in wrong_at.get(name, ()))
                        for name in sheets)
    check(f"  {kind}".ljust(50) + f"  {right_on_kind} of 8" in run.stdout.splitlines(),
          f"the summary: {right_on_kind} of 8 right on every '{kind}'", run.stdout[-1800:])
js = cliptrace_run("--check", "--json", "--seed", "5", "--class", files)
valid(js.stdout, "the answer files' JSON")

# A set for each student: made by --exam --student, marked with --per-student.
own = os.path.join(tmp, "own")
os.makedirs(own)
for name in ("ann", "ben", "cai"):
    with open(os.path.join(own, name), "w") as f:
        f.write("".join(line + "\n" for line in answers(exam(cliptrace, "--seed", "9",
                                                             "--student", name))))
per = cliptrace_run("--check", "--seed", "9", "--per-student", "--class", own)
one = cliptrace_run("--check", "--seed", "9", "--class", own)
check(per.returncode == 0 and "3 students, 3 right on every segment." in per.stdout and
      one.returncode == 1 and "3 students, 0 right on every segment." in one.stdout,
      "--per-student marks each student against the set of their name, and only so",
      per.stdout + one.stdout)


def fnv1a(data):
    h = 14695981039346656037
    for b in data:
        h = ((h ^ b) * 1099511628211) % (1 << 64)
    return h


check(exam(cliptrace, "--seed", "9", "--student", "ben") ==
      exam(cliptrace, "--seed", str(fnv1a(b"9\0ben"))),
      "a student's seed is the stated rule: FNV-1a of S's digits, a zero byte and the name")

# One file against its set: bare answers, a slip, a segment left out, an answer beyond it.
sheet = (bare[:5] + ["50, 325, 519, 157"] + right_answers[6:19] + right_answers[20:] +
         ["none", right_answers[2]])
path = os.path.join(tmp, "sheet.txt")
with open(path, "w") as f:
    f.write("# my answers\n" + "".join(line + "\n" for line in sheet))
js = cliptrace_run("--check", "--json", *SET, path)
text = cliptrace_run("--check", *SET, path)
report = json.loads(js.stdout)
valid(js.stdout, "--check FILE --seed")
check(js.returncode == 1 and text.returncode == 1 and report["right"] == 38 and
      report["not_answers"] == [{"line": 7, "problem": "'50,' is not an integer", "number": 6}] and
      [u["number"] for u in report["unanswered"]] == [20] and report["extra_count"] == 2,
      "--check FILE --seed: bare lines in order, the slip marked in its place, the missing one "
      "and the extra ones named, status 1", js.stdout[:1500])
check(text.stdout.startswith("38 of 40 right\n") and
      "line 7 is not an answer (in the place of segment 6 of the set" in text.stdout and
      f"segment 20 of the set ({segments[19]}): no answer; the reference is" in text.stdout,
      "the text names them too", text.stdout)
for args, want in [(["--check", "--seed", "5", os.path.join(tmp, "none.txt")],
                    f"cliptrace: cannot open '{tmp}/none.txt': No such file or directory\n"),
                   (["--check", "--class", os.path.join(tmp, "empty-class")],
                    f"cliptrace: cannot open '{tmp}/empty-class': No such file or directory\n")]:
    r = cliptrace_run(*args)
    check(r.returncode == 2 and r.stderr == want, f"{' '.join(args[:3])}: status 2, one line",
          r.stderr)

tally.exit()

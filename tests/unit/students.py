"""Students' programs for the tests of cliptrace's checker, written as a student would, each in
Python or C, each with a mistake or a failure where the test wants one; the set that cliptrace
hands them; and a look at which processes still live."""
import os
import shutil
import stat
import subprocess
import sys

PYTHON = sys.executable

# A clipper in Python, exact integers. DIV rounds the quotient; ON(segment) runs before each
# segment is clipped, where a failure is put; SHOW(segment, answer) is the line printed.
PY_CLIPPER = r'''import sys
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
def on(segment):
    ON
for line in sys.stdin:
    segment = line.strip()
    if on(segment):
        continue
    answer = clip(*map(int, segment.split()))
    print(SHOW)
'''


def python_clipper(path, floor=False, bare=False, fail_on=None, failure="raise"):
    """failure on the segment fail_on ("X1 Y1 X2 Y2"): "raise" a ZeroDivisionError with its
    traceback, "hang", "exit" with status 3, or "skip" it, printing nothing for it."""
    on = "pass"
    if fail_on and failure == "skip":
        on = f"return segment == {fail_on!r}"
    elif fail_on:
        act = {"raise": "1 / 0", "hang": "while True: pass", "exit": "sys.exit(3)"}[failure]
        on = f"if segment == {fail_on!r}: {act}"
    text = (PY_CLIPPER.replace("DIV", "lambda n, d: n // d" if floor else "trunc_div")
            .replace("ON", on).replace("SHOW", "answer" if bare else 'segment, "->", answer'))
    write_program(path, f"#!{PYTHON}\n" + text)


# The same in C, 128-bit products. FAIL(x1, y1, x2, y2) runs before each segment.
C_CLIPPER = r'''#include <stdio.h>
#include <stdlib.h>
typedef __int128 wide;
static int code(long long x, long long y) {
  return (x < 50) | (y < 50) << 1 | (x > 519) << 2 | (y > 351) << 3;
}
static long long step(long long a, long long a2, long long f, long long f2, long long e) {
  return a + (long long)((wide)(a2 - a) * (e - f) / (f2 - f));
}
int main(void) {
  BUFFERING
  long long x1, y1, x2, y2;
  while (scanf("%lld %lld %lld %lld", &x1, &y1, &x2, &y2) == 4) {
    FAIL
    long long a = x1, b = y1, c = x2, d = y2;
    int c1 = code(a, b), c2 = code(c, d);
    for (;;) {
      if (!(c1 | c2)) {
        printf("%lld %lld %lld %lld -> %lld %lld %lld %lld\n", x1, y1, x2, y2, a, b, c, d);
        break;
      }
      if (c1 & c2) {
        printf("%lld %lld %lld %lld -> none\n", x1, y1, x2, y2);
        break;
      }
      if (!c1) {
        long long t = a; a = c; c = t; t = b; b = d; d = t;
        int u = c1; c1 = c2; c2 = u;
      }
      if (c1 & 1) { b = step(b, d, a, c, 50); a = 50; }
      else if (c1 & 2) { a = step(a, c, b, d, 50); b = 50; }
      else if (c1 & 4) { b = step(b, d, a, c, 519); a = 519; }
      else { a = step(a, c, b, d, 351); b = 351; }
      c1 = code(a, b);
    }
  }
  return 0;
}
'''


def c_compiler():
    return shutil.which("cc") or shutil.which("gcc")


def c_clipper(path, fail_on=None, failure="crash", buffered=False):
    """A C clipper; failure on fail_on: "crash" (a null pointer written: SIGSEGV) or "hang"
    (the endless loop of a wrong edge test). buffered: its output fully buffered whatever it
    is written to, so that a crash loses it."""
    fail = ""
    if fail_on:
        x1, y1, x2, y2 = fail_on.split()
        act = {"crash": "*(volatile int *)0 = 1;", "hang": "for (;;) {}"}[failure]
        fail = f"if (x1 == {x1}LL && y1 == {y1}LL && x2 == {x2}LL && y2 == {y2}LL) {{ {act} }}"
    source = (C_CLIPPER.replace("FAIL", fail)
              .replace("BUFFERING", "setvbuf(stdout, NULL, _IOFBF, 1 << 16);" if buffered else ""))
    with open(path + ".c", "w") as f:
        f.write(source)
    subprocess.run([c_compiler(), "-O1", "-o", path, path + ".c"], check=True)
    os.remove(path + ".c")


def write_program(path, text):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def exam(cliptrace, *options):
    """The segments cliptrace hands a program for these options, "X1 Y1 X2 Y2" each."""
    out = subprocess.run([cliptrace, "--exam", *options], capture_output=True, text=True,
                         check=True).stdout
    return [line.split("#")[0].strip() for line in out.splitlines() if not line.startswith("#")]


def answers(segments, floor=False):
    """What a right (or floor-dividing) clipper answers for segments, one line each."""
    program = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"answers-{os.getpid()}.py")
    python_clipper(program, floor=floor)
    out = subprocess.run([PYTHON, program], input="".join(s + "\n" for s in segments),
                         capture_output=True, text=True, check=True).stdout
    os.remove(program)
    return out.splitlines()


def alive(pid):
    """Whether the process lives: not gone, and not a zombie awaiting its reaper."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            state = f.read().rpartition(")")[2].split()[0]
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return False
    return state != "Z"

#!/usr/bin/env python3
"""cliptrace's reading and writing, on the built binary: no failed write or read ends with status
0, a broken pipe ends the work at once and quietly even with SIGPIPE ignored, and bad input is
quoted short and safe whatever its size. Every mode is run through the same tables."""
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tally import Tally  # noqa: E402
import tempfile
import threading

cliptrace = sys.argv[1]
tmp = tempfile.mkdtemp(prefix="cliptrace-io-")

tally = Tally()
check = tally.check


def write(name, data):
    path = os.path.join(tmp, name)
    with open(path, "wb") as f:
        f.write(data)
    return path


points = write("points.txt", b"".join(b"%d %d\n" % (i % 600, i % 400) for i in range(200000)))
segments = write("segments.txt", b"".join(b"%d %d %d %d\n" % (i % 600, i % 400, 300, 200)
                                          for i in range(50000)))
answers = write("answers.txt", b"".join(b"%d 0 %d 0 -> 1 1 1 1\n" % (i, i) for i in range(20000)))

# Each mode, with enough output to fill any pipe buffer. The streaming modes read a pipe that this
# test keeps open: a run that goes on after its first failed write would block on it and never
# end by itself; one that stops at once ends while its input is still open. --check writes only
# at the end of its input, which is then closed.
modes = [
    ("one segment", ["200", "150", "20", "400"], None),
    ("--json", ["--json", "200", "150", "20", "400"], None),
    ("--help", ["--help"], None),
    ("--version", ["--version"], None),
    ("--points FILE", ["--points", points], None),
    ("--points stdin", ["--points"], points),
    ("--segments --json stdin", ["--segments", "--json"], segments),
    ("--exam", ["--exam", "--count", "100000"], None),
    ("--check", ["--check"], answers),
]


def feed(proc, stdin_file, args):
    if not stdin_file:
        return
    try:
        proc.stdin.write(open(stdin_file, "rb").read())
        proc.stdin.flush()
        if "--check" in args:
            proc.stdin.close()
    except BrokenPipeError:
        pass


def run(args, stdin_file, stdout, preexec=None):
    """Starts cliptrace; stdin_file is fed through a pipe that stays open until the end."""
    proc = subprocess.Popen([cliptrace, *args], stdin=subprocess.PIPE if stdin_file else
                            subprocess.DEVNULL, stdout=stdout, stderr=subprocess.PIPE,
                            restore_signals=False, preexec_fn=preexec)
    feed(proc, stdin_file, args)
    try:
        err = proc.stderr.read()
        status = proc.wait(timeout=120)  # only a guard against a hang
    finally:
        if proc.stdin:
            try:
                proc.stdin.close()
            except BrokenPipeError:
                pass
    return status, err.decode(errors="replace")


def close_stdout():
    os.close(1)


signal.signal(signal.SIGPIPE, signal.SIG_IGN)  # inherited: the case the default would hide
for name, args, stdin_file in modes:
    with open("/dev/full", "wb") as full:
        status, err = run(args, stdin_file, full)
    check(status == 1 and err == "cliptrace: cannot write to standard output: "
          "No space left on device\n", f"{name} >/dev/full: status 1 and one line", err)

    status, err = run(args, stdin_file, None, preexec=close_stdout)
    check(status == 1 and err == "cliptrace: cannot write to standard output: "
          "Bad file descriptor\n", f"{name} >&-: status 1 and one line", err)

    # A reader that takes a few bytes and goes: the writer ends quietly, with SIGPIPE ignored.
    reader, writer = os.pipe()
    proc = subprocess.Popen([cliptrace, *args], stdin=subprocess.PIPE if stdin_file else
                            subprocess.DEVNULL, stdout=writer, stderr=subprocess.PIPE,
                            restore_signals=False)
    os.close(writer)
    feeder = threading.Thread(target=feed, args=(proc, stdin_file, args))
    feeder.start()
    os.read(reader, 16)
    os.close(reader)
    feeder.join()
    err = proc.stderr.read().decode()
    status = proc.wait(timeout=120)
    if proc.stdin:
        try:
            proc.stdin.close()
        except BrokenPipeError:
            pass
    small = name in ("one segment", "--json", "--help", "--version")
    # A short output may fit the pipe before the reader goes; then it simply succeeds.
    check((status == 1 or (small and status == 0)) and err == "",
          f"{name} | head -c 16 with SIGPIPE ignored: quiet, status 1", f"{status} {err!r}")

# Read errors, for each mode that reads: the reason, and status 2.
unreadable = write("unreadable.txt", b"1 2\n")
os.chmod(unreadable, 0)
read_cases = [
    ([tmp], None, f"cliptrace: cannot read '{tmp}': Is a directory\n"),
    (["/proc/self/mem"], None, "cliptrace: cannot read '/proc/self/mem': Input/output error\n"),
    ([os.path.join(tmp, "missing")], None,
     f"cliptrace: cannot open '{tmp}/missing': No such file or directory\n"),
    ([], "closed", "cliptrace: cannot read standard input: Bad file descriptor\n"),
    (["-"], "closed", "cliptrace: cannot read standard input: Bad file descriptor\n"),
]
if os.geteuid() != 0:  # root reads any file
    read_cases.append(([unreadable], None,
                       f"cliptrace: cannot open '{unreadable}': Permission denied\n"))


def close_stdin():
    os.close(0)


for mode in ["--points", "--segments", "--check"]:
    for args, stdin, want in read_cases:
        r = subprocess.run([cliptrace, mode, *args], capture_output=True, text=True,
                           stdin=subprocess.DEVNULL, preexec_fn=close_stdin if stdin else None)
        check(r.returncode == 2 and r.stderr == want and r.stdout == "",
              f"{mode} {' '.join(args) or '<&-'}: {want.strip()}", f"{r.returncode} {r.stderr!r}")

# Long, control-character and byte-order-mark input.
long_line = write("long.txt", b"1 1\n" + b"7" * (20 << 20))
long_token = "a" * 100000  # near the system's limit for one argument
quote_cases = [
    (["--points", long_line], None, 2, b"cliptrace: line 2 is longer than 4096 bytes\n"),
    (["--segments"], b"1 2 3 4\n" * 3 + b"5" * 5000 + b"\n", 2,
     b"cliptrace: line 4 is longer than 4096 bytes\n"),
    (["--check"], b"1 2 3 4 -> none\n" + b" " * 5000, 2,
     b"cliptrace: line 2 is longer than 4096 bytes\n"),
    (["1", "2", "3", "a\x1b[2Jb"], None, 2, b"cliptrace: 'a\\x1b[2Jb' is not an integer\n"),
    (["1", "2", "3", "x\ny"], None, 2, b"cliptrace: 'x\\ny' is not an integer\n"),
    (["1", "2", "3", long_token], None, 2,
     b"cliptrace: '" + b"a" * 40 + b"'... (100000 bytes) is not an integer\n"),
    (["--points"], b"1 \xc2\x9b31m\n", 2,
     b"cliptrace: line 1: '\\xc2\\x9b31m' is not an integer\n"),
    (["--points"], b"1 caf\xc3\xa9\n", 2, b"cliptrace: line 1: 'caf\xc3\xa9' is not an integer\n"),
    (["--points", "--json"], b"\xef\xbb\xbf100 100\n", 0, b""),
    (["--segments", "--json"], b"\xef\xbb\xbf0 0 100 100\n", 0, b""),
    (["--check"], b"\xef\xbb\xbf0 0 100 100 -> 50 50 100 100\n", 0, b""),
    # Only the file's first bytes can be a byte-order mark.
    (["--points"], b"1 1\n\xef\xbb\xbf2 2\n", 2,
     b"cliptrace: line 2: '\\xef\\xbb\\xbf2' is not an integer\n"),
]
for args, stdin, status, want in quote_cases:
    r = subprocess.run([cliptrace, *args], capture_output=True, input=stdin or b"")
    check(r.returncode == status and r.stderr == want,
          f"{' '.join(a[:20] for a in args)}: status {status}, {want.strip()[:70]!r}",
          f"{r.returncode} {r.stderr[:300]!r}")

# Arguments that would be ignored are refused.
refused = [
    (["1", "2", "3", "4", "--points"], "cliptrace: '1' is not expected with --points\n"),
    (["--points", "a", "--points", "b"], "cliptrace: '--points' is given twice\n"),
    (["--points", ""], "cliptrace: '--points' takes a file name, or '-' for standard input; "
     "'' is none\n"),
    (["--points", "a", "b"], "cliptrace: 'b' is not expected with --points\n"),
    (["--segments", "--points"], "cliptrace: '--points' does not go with '--segments'\n"),
    (["--seed", "3", "--segments"], "cliptrace: '--seed' goes only with --exam or --check\n"),
    (["--exam", "--timeout", "3"], "cliptrace: '--timeout' goes only with a check of programs: "
     "--check --run, or --check --class DIR -- COMMAND\n"),
    (["--run", "--", "true"], "cliptrace: '--run' goes only with --check\n"),
    (["--exam", "--count", "0"], "cliptrace: '0' is not a value for --count (1 to 1000000)\n"),
    (["--exam", "--rect", "0", "0", "9", "9"],
     "cliptrace: '--rect' does not go with --exam: exercises are clipped against the window's "
     "visible area\n"),
]
for args, want in refused:
    r = subprocess.run([cliptrace, *args], capture_output=True, text=True, stdin=subprocess.DEVNULL)
    check(r.returncode == 2 and r.stderr == want and r.stdout == "", f"refused: {args}",
          f"{r.returncode} {r.stderr!r}")

tally.exit()

#!/usr/bin/env python3
"""clipdemo --points FILE with a bad file or option: status 2, exactly one line on standard
error naming the file, the line and the token, nothing on standard output, and no window. Run
with no display at all, so that a program that went on to make its window would say so and
end with 1 instead; a good file under the same conditions shows that it does go on."""
import os
import subprocess
import sys
import tempfile

CLIPDEMO = sys.argv[1]
ENV = {k: v for k, v in os.environ.items()
       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
ENV.update(LC_ALL="C.UTF-8", LANGUAGE="")


def run(args, stdin=b""):
    return subprocess.run([CLIPDEMO] + args, input=stdin, capture_output=True, env=ENV,
                          timeout=60)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        def file(name, data):
            path = os.path.join(tmp, name)
            with open(path, "wb") as out:
                out.write(data)
            return path

        good = file("good.txt", b"# a scene\n100 100\n\n  27 349  # the corner\n-5 900\n")
        long_line = file("long.txt", b"1 2\n" + b"3" * 5000 + b" 4\n")
        cases = [
            # (arguments, standard input, the one line expected)
            ([file("token.txt", b"1 2\n# x\n5 x\n")], b"",
             "'{d}/token.txt': line 3: 'x' is not an integer"),
            ([file("alone.txt", b"1 2\n7\n")], b"", "'{d}/alone.txt': line 2: '7' stands alone: expected X Y"),
            ([file("three.txt", b"1 2 3\n")], b"",
             "'{d}/three.txt': line 1: '3' is one figure too many: expected X Y"),
            ([file("range.txt", b"2147483648 0\n")], b"",
             "'{d}/range.txt': line 1: '2147483648' is outside the 32-bit range "
             "-2147483648 to 2147483647"),
            ([file("comma.txt", b"1,2\n")], b"", "'{d}/comma.txt': line 1: '1,2' is not an integer"),
            ([long_line], b"", "'{d}/long.txt': line 2 is longer than 4096 bytes"),
            ([os.path.join(tmp, "missing.txt")], b"",
             "cannot open '{d}/missing.txt': No such file or directory"),
            ([tmp], b"", "cannot read '{d}': Is a directory"),
            (["-"], b"1 2\nthree 4\n", "standard input: line 2: 'three' is not an integer"),
            ([], b"", "'--points' needs a file name, or '-' for standard input"),
            ([good, "--points", good], b"", "'--points' is given twice"),
        ]
        for args, stdin, want in cases:
            want = "clipdemo: " + want.format(d=tmp)
            got = run(["--points"] + args, stdin)
            lines = got.stderr.decode().splitlines()
            if got.returncode != 2 or lines != [want] or got.stdout:
                failures.append(f"{args}: status {got.returncode}, stderr {lines!r}, "
                                f"stdout {got.stdout!r}; expected status 2 and {want!r}")

        # --practice's seed: a whole number as cliptrace --seed takes it, or one line and no window.
        seeds = [
            (["--practice", "--seed", "x7"], "'x7' is not a value for --seed"),
            (["--practice", "--seed", "18446744073709551616"],
             "'18446744073709551616' is not a value for --seed"),
            (["--practice", "--seed", "-1"], "'-1' is not a value for --seed"),
            (["--practice", "--seed", "\x1b[2J" + "9" * 100],
             "'\\x1b[2J" + "9" * 36 + "'... (104 bytes) is not a value for --seed"),
            (["--practice", "--seed"], "'--seed' needs a value, 0 to 18446744073709551615"),
            (["--practice", "--seed", "1", "--seed", "2"], "'--seed' is given twice"),
            (["--seed", "7"], "'--seed' goes only with --practice"),
        ]
        for args, want in seeds:
            got = run(args)
            lines = got.stderr.decode(errors="replace").splitlines()
            if got.returncode != 2 or lines != ["clipdemo: " + want] or got.stdout:
                failures.append(f"{args}: status {got.returncode}, stderr {lines!r}; "
                                f"expected status 2 and {want!r}")
        cases += seeds
        got = run(["--practice", "--seed", "18446744073709551615"])
        lines = got.stderr.decode().splitlines()
        if got.returncode != 1 or len(lines) != 1 or "display" not in lines[0]:
            failures.append(f"good seed: status {got.returncode}, stderr {lines!r}")
        cases.append("good seed")

        # A good file is read and the program goes on to its window, which it cannot show here.
        got = run(["--points", good])
        lines = got.stderr.decode().splitlines()
        if got.returncode != 1 or len(lines) != 1 or "display" not in lines[0]:
            failures.append(f"good file: status {got.returncode}, stderr {lines!r}")
        # The help comes first, whatever the rest, and names the option.
        got = run(["--points", os.path.join(tmp, "missing.txt"), "--help"])
        if got.returncode != 0 or b"--points FILE" not in got.stdout:
            failures.append(f"--help: status {got.returncode}, stdout {got.stdout[:200]!r}")

    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(cases) + 2 - len(failures)} of {len(cases) + 2} cases right")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

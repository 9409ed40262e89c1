#!/usr/bin/env python3
"""cliptrace in the user's language: the JSON of every mode byte for byte the same in English
and in Russian, whichever variable chooses the language; the text, the help and the error lines
translated in Russian and left in English otherwise; an exercise set's segments the same in both.
Usage: cliptrace_locale_test.py CLIPTRACE"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tally import Tally  # noqa: E402

cliptrace = sys.argv[1]
base = {k: v for k, v in os.environ.items()
        if k not in ("LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES", "LC_CTYPE")}
ENGLISH = {"LANG": "C"}
LOCALES = {
    "LANG=C": ENGLISH,
    "LANG=ru_RU.UTF-8": {"LANG": "ru_RU.UTF-8"},
    "LANGUAGE=ru LC_ALL=C.UTF-8": {"LANGUAGE": "ru", "LC_ALL": "C.UTF-8"},
    "LC_MESSAGES=ru_RU.UTF-8": {"LANG": "C.UTF-8", "LC_MESSAGES": "ru_RU.UTF-8"},
}
RUSSIAN = [k for k in LOCALES if k != "LANG=C"]

# Prints junk, an over-long line, the answer to a segment other than the first, a right answer
# for the second, and stops: every problem that --check --run writes into its JSON.
STUDENT = ("import sys\nlines = sys.stdin.read().split('\\n')\n"
           "print('junk')\nprint('x' * 5000)\nprint('1 2 3 4 -> none')\n"
           "print(lines[1] + ' -> none')\n")
SEGMENTS = ("200 150 20 400\n10 200 10 300\n27 349 154 362\n-2147483648 0 2147483647 1\n"
            "600 100 40 100   # a comment\n")
ANSWERS = ("200 150 20 400 -> 55 351 200 150\n200 150 20 400 -> 200 150 55 351\n"
           "10 200 10 300 -> none\n27 349 154 362 -> 1 2 3 4\n")


tally = Tally()


def check(name, ok, detail=""):
    tally.check(ok, name, detail)


def run(args, locale, stdin=""):
    p = subprocess.run([cliptrace] + args, input=stdin.encode(), capture_output=True,
                       env={**base, **LOCALES[locale]})
    return p.returncode, p.stdout, p.stderr


def text(b):
    return b.decode("utf-8")


# JSON is for programs: the same bytes in every language, problems and fault names included.
json_cases = [
    (["--json", "200", "150", "20", "400"], ""),
    (["--json", "--segments"], SEGMENTS),
    (["--json", "--points"], "27 349\n154 362\n"),
    (["--check", "--json"], ANSWERS),
    (["--check", "--json", "--count", "25", "--run", "--", sys.executable, "-c", STUDENT], ""),
]
for args, stdin in json_cases:
    english = run(args, "LANG=C", stdin)
    check(f"{' '.join(args[:3])}: JSON under LANG=C", english[1].startswith(b"{"), english)
    for locale in RUSSIAN:
        got = run(args, locale, stdin)
        check(f"{' '.join(args[:3])}: JSON under {locale} is LANG=C's, byte for byte",
              got[:2] == english[:2], f"--- LANG=C\n{english}\n--- {locale}\n{got}")
run_json = text(run(json_cases[-1][0], "LANG=ru_RU.UTF-8")[1])
check("--check --run --json: the output's problems stay in English under Russian",
      "is not an answer" in run_json and "is longer than 4096 bytes" in run_json
      and "but segment 1 of the set is" in run_json, run_json)

# The same commands as text: Russian wherever a Russian variable chooses it, so the JSON above
# was compared with translation at work.
text_cases = [
    (["200", "150", "20", "400"], "", "Отрезок от (200, 150) до (20, 400)", "Segment (200, 150)"),
    (["--segments"], SEGMENTS, "Невидим сразу: побитовое И кодов равно 0001: слева",
     "Not visible at once: the codes share 0001: left"),
    (["--check"], ANSWERS, "верно 2 из 4", "2 of 4 right"),
    (["--check", "--count", "25", "--run", "--", sys.executable, "-c", STUDENT], "",
     "Без ответа осталось отрезков: 23 из 25.", "It gave no answer for 23 of the 25 segments."),
]
for args, stdin, russian, english in text_cases:
    out = text(run(args, "LANG=C", stdin)[1])
    check(f"{' '.join(args[:2])}: English under LANG=C", english in out and russian not in out,
          out)
    for locale in RUSSIAN:
        out = text(run(args, locale, stdin)[1])
        check(f"{' '.join(args[:2])}: Russian under {locale}", russian in out and english not in out,
              out)

# The figures keep the point as decimal mark in Russian too.
out = text(run(["200", "150", "20", "400"], "LANG=ru_RU.UTF-8")[1])
check("the decimal mark stays a point", "-7500 / 180 = -41.666..., усечение к нулю даёт -41" in out,
      out)

# The help and the error lines.
status, out, err = run(["--help"], "LANG=ru_RU.UTF-8")
check("--help in Russian", status == 0 and text(out).startswith("Использование: cliptrace")
      and "Коды областей" in text(out) and "Usage" not in text(out), text(out))
status, out, err = run(["--help"], "LANG=C")
check("--help in English under LANG=C", text(out).startswith("Usage: cliptrace"), text(out))
errors = [
    (["--bogus"], "", "cliptrace: неизвестный параметр '--bogus' (см. --help)\n",
     "cliptrace: unknown option '--bogus' (try --help)\n"),
    (["--segments"], "1 2 3 4\n1 2 x 4\n", "cliptrace: строка 2: 'x' — не целое число\n",
     "cliptrace: line 2: 'x' is not an integer\n"),
    (["--check"], "# nothing\n", "cliptrace: нет ответов для проверки\n",
     "cliptrace: no answers to check\n"),
]
for args, stdin, russian, english in errors:
    for locale, want in [("LANG=C", english)] + [(l, russian) for l in RUSSIAN]:
        status, _, err = run(args, locale, stdin)
        check(f"{' '.join(args)}: the error line under {locale}",
              status == 2 and text(err) == want, f"status {status}, {text(err)!r}")

# An exercise set: its comments are for people and follow the language, its segments do not.
def figures(b):
    return [line.split("#")[0].rstrip() for line in text(b).splitlines()
            if not line.startswith("#")]


english = run(["--exam", "--seed", "7", "--count", "30"], "LANG=C")[1]
russian = run(["--exam", "--seed", "7", "--count", "30"], "LANG=ru_RU.UTF-8")[1]
check("--exam: the same segments in both languages", figures(english) == figures(russian))
check("--exam: the comments in Russian", "# Ответьте на каждую строку так" in text(russian)
      and "# тривиально отброшен" in text(russian) and "trivial" not in text(russian),
      text(russian))
check("--exam: the comments in English under LANG=C", "# Answer each line with" in text(english))

tally.exit()

#!/usr/bin/python3
"""The page's practice in headless Chromium: the part and its address, a segment answered right at
every kind of question from the keyboard alone, a wrong answer at each kind with the faults that
cliptrace --check names for the same figure, the answers handed in and marked by cliptrace
--check, and Russian. The right answers come from cliptrace --json, the deal from cliptrace
--exam: the page is held to the command-line tool, not to its own code.

Each group of checks is a test case run in its own browser: practice_test.py GROUP, with the
same environment as browser_test.py.
"""

import json
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from browser_test import ENGLISH, PageTest  # noqa: E402

CLIPTRACE = os.environ.get("CLIPDEMO_CLIPTRACE", "")
SEED = 7


def cliptrace(args, stdin=""):
    return subprocess.run([CLIPTRACE] + args, input=stdin, capture_output=True, text=True,
                          env=ENGLISH, timeout=120)


def exam(seed):
    """The segments of cliptrace --exam --seed SEED, as "X1 Y1 X2 Y2"."""
    out = cliptrace(["--exam", "--seed", str(seed)]).stdout
    return [" ".join(line.split("#")[0].split()) for line in out.splitlines()
            if line and not line.startswith("#")]


def traces(segments):
    out = cliptrace(["--json", "--segments", "-"], "\n".join(segments) + "\n").stdout
    return [json.loads(line) for line in out.splitlines()]


def figures(point):
    return "%d %d" % tuple(point)


def questions(trace):
    """(kind, the answer typed in English) for each question, in the method's order."""
    c1, c2 = trace["codes"]
    test = "visible" if c1 | c2 == 0 else "invisible" if c1 & c2 else "passes"
    out = [("codes", " ".join(trace["codes_binary"])), ("test", test)]
    for p in trace["passes"]:
        out += [("exchange", "yes" if p["exchanged"] else "no"), ("edge", p["edge"]),
                ("moved", figures(p["moved"])), ("code", p["code_binary"])]
    clipped = trace["clipped"]
    out.append(("verdict", figures(clipped[0]) + " " + figures(clipped[1]) if clipped else "none"))
    return out


def check_faults(segment, answer):
    """The faults cliptrace --check --json names for segment -> answer; None when right."""
    report = json.loads(cliptrace(["--check", "--json"], "%s -> %s\n" % (segment, answer)).stdout)
    return report["wrong"][0]["faults"] if report["wrong"] else None


class PracticeTest(PageTest):
    address = "#practice=%d" % SEED

    def setUp(self):
        self.assertTrue(os.access(CLIPTRACE, os.X_OK), "no cliptrace at %r" % CLIPTRACE)
        self.server = cdp.Server(os.environ.get("CLIPDEMO_SITE", ""))
        self.addCleanup(self.server.close)
        self.browser = cdp.Browser(width=1366, height=900)
        self.addCleanup(self.browser.close)
        self.open(self.address)

    def open(self, address):
        self.browser.open(self.server.url + address)
        if "practice" in address:
            cdp.wait_for(lambda: self.browser.evaluate(
                "!!document.getElementById('PracticeQuestion') && "
                "document.activeElement.id == 'PracticeAnswer'"), 60, "the practice")

    def data(self, element, name):
        return self.browser.evaluate("document.getElementById(%r).dataset[%r]" % (element, name))

    def kind(self):
        return self.data("PracticeQuestion", "kind")

    def result(self):
        return self.data("PracticeFeedback", "result"), self.data("PracticeFeedback", "fault")

    # The keyboard, as a student uses it: text typed into the focused field, Enter, Tab, Space.
    def type(self, text):
        self.browser.send("Input.insertText", text=text)
        self.browser.key("Enter", "Enter", 13, "\r")

    def tab(self, times=1):
        for _ in range(times):
            self.browser.key("Tab", "Tab", 9)

    def space(self):
        self.browser.key(" ", "Space", 32, " ")

    def focused(self):
        return self.browser.evaluate("document.activeElement.id")

    # Faster ways for the tests that look at one question: the program's own buttons.
    def next_segment(self, times=1):
        for _ in range(times):
            self.browser.evaluate("PracticeNext.click()")

    def answer_to(self, kind, pass_number, answers):
        """Answers right up to the question of kind at pass_number (0: not a pass's)."""
        passes = 0
        for k, typed in answers:
            passes += k == "exchange"
            if k == kind and (pass_number == 0 or passes == pass_number):
                self.assertEqual(self.kind(), kind)
                return
            self.type(typed)
            self.assertEqual(self.result()[0], "right", (k, typed))
        self.fail("no %s question at pass %d" % (kind, pass_number))

    def deal(self, count=80):
        """The first segments dealt at the default level with their traces."""
        segments = exam(SEED) + exam(SEED + 1)
        return list(zip(segments, traces(segments)))[:count]


class PracticePart(PracticeTest):
    address = ""

    def test_the_switch_and_the_address_show_the_part(self):
        b = self.browser
        shown = "(id) => !!document.getElementById(id) && " \
                "document.getElementById(id).offsetParent !== null"
        self.assertTrue(b.evaluate("(%s)('Form1')" % shown))
        link = b.evaluate("(() => { const r = document.querySelector('#parts a[data-part="
                          "\"practice\"]').getBoundingClientRect(); return [r.left + 5, r.top + 5];"
                          " })()")
        b.click(*link)
        cdp.wait_for(lambda: b.evaluate("(%s)('Practice')" % shown), 60, "the practice part")
        self.assertFalse(b.evaluate("(%s)('Form1')" % shown), "the form is not shown with it")
        seed = self.data("Practice", "seed")
        self.assertEqual(b.evaluate("location.hash"), "#practice=" + seed, "the address names it")
        self.assertEqual(self.data("PracticeQuestion", "segment"), exam(int(seed))[0])
        self.assertEqual(b.evaluate("document.querySelector('#parts [aria-current]').dataset.part"),
                         "practice")
        # Back, and to another seed by the address alone; a seed that cannot be read deals anew.
        b.evaluate("location.hash = ''")
        cdp.wait_for(lambda: b.evaluate("(%s)('Form1')" % shown), 60, "the demonstration")
        self.assertFalse(b.evaluate("(%s)('Practice')" % shown))
        b.evaluate("location.hash = 'practice=%d'" % (SEED + 2))
        cdp.wait_for(lambda: self.data("Practice", "seed") == str(SEED + 2), 60, "seed 9")
        self.assertEqual(self.data("PracticeQuestion", "segment"), exam(SEED + 2)[0])
        b.evaluate("location.hash = 'practice=x'")
        cdp.wait_for(lambda: b.evaluate("location.hash") not in ("#practice=x",), 60, "a seed")
        self.assertRegex(b.evaluate("location.hash"), r"^#practice=\d+$")
        self.assertEqual(self.focused(), "PracticeAnswer")


class PracticeDeal(PracticeTest):
    def test_the_deal_is_cliptraces_exam_sets_segment_for_segment(self):
        for seed in (1, SEED, 20261201):
            with self.subTest(seed=seed):
                self.open("?deal=%d#practice=%d" % (seed, seed))
                sets = exam(seed) + exam(seed + 1)[:1]
                dealt = []
                for _ in sets:
                    dealt.append(self.data("PracticeQuestion", "segment"))
                    self.next_segment()
                self.assertEqual(dealt, sets)


class PracticeRight(PracticeTest):
    def test_a_segment_answered_right_at_every_kind_from_the_keyboard(self):
        dealt = self.deal()
        # The first segment with two passes, one of them with an exchange: every kind.
        at = next(i for i, (_, t) in enumerate(dealt) if len(t["passes"]) >= 2 and
                  any(p["exchanged"] for p in t["passes"]))
        for _ in range(at):
            self.assertEqual(self.focused(), "PracticeAnswer")
            self.tab(2)  # the choices are hidden at the codes: Show answer, then Next segment
            self.assertEqual(self.focused(), "PracticeNext")
            self.space()
        self.assertEqual(self.data("PracticeQuestion", "segment"), dealt[at][0])
        kinds = []
        for number, (kind, typed) in enumerate(questions(dealt[at][1])):
            self.assertEqual(self.kind(), kind)
            kinds.append(kind)
            words = {"test": ["visible", "invisible", "passes"], "exchange": ["yes", "no"],
                     "edge": ["left", "top", "right", "bottom"]}.get(kind)
            if words and number % 2:
                # By the choice's button: Tab to it, Space, and the focus is back in the field.
                self.tab(words.index(typed) + 1)
                self.assertEqual(self.focused(), "PracticeChoice%d" % (words.index(typed) + 1))
                self.space()
                self.assertEqual(self.focused(), "PracticeAnswer")
            else:
                self.type(typed)
            self.assertEqual(self.result(), ("right", ""), (kind, typed))
        self.assertEqual(kinds[:2] + kinds[-1:], ["codes", "test", "verdict"])
        self.assertEqual(self.data("PracticeScore", "right"), "1")
        self.assertEqual(self.data("PracticeScore", "finished"), "1")
        self.assertTrue(self.browser.evaluate("PracticeScore.textContent").startswith("1 of 1"))
        # Enter in the empty field deals the next one.
        self.type("")
        self.assertEqual(self.data("PracticeQuestion", "segment"), dealt[at + 1][0])


class PracticeWrong(PracticeTest):
    def test_a_wrong_answer_at_each_kind_names_the_faults_check_names(self):
        dealt = self.deal()

        def first(condition):
            return next(i for i, (s, t) in enumerate(dealt) if condition(s, t))

        def on_column(s, t):  # an end on the closed right column, the other beyond it
            ends = t["segment"]
            return any(e[0] == 519 and 50 <= e[1] <= 350 for e in ends) and \
                all(e[0] >= 519 for e in ends)

        def negative(p):  # truncation and floor differ
            return p["product"] % p["divisor"] != 0 and (p["product"] < 0) != (p["divisor"] < 0)

        def floor_one_pass(s, t):
            return len(t["passes"]) == 1 and t["visible"] and negative(t["passes"][0])

        def corner(s, t):  # P1 beyond a corner at its first pass
            return t["passes"] and bin(t["passes"][0]["codes"][0]).count("1") == 2

        def exchanged(s, t):
            return t["passes"] and t["passes"][0]["exchanged"]

        def inside(e):  # strictly: the same in the area with open edges
            return 50 <= e[0] <= 518 and 50 <= e[1] <= 350

        def onto_right(s, t):
            return len(t["passes"]) == 1 and t["passes"][0]["edge"] == "right" and \
                t["visible"] and any(inside(e) for e in t["segment"])

        def floored(p):
            moved = list(p["moved"])
            moved[1 if p["edge"] in ("left", "right") else 0] = p["from"] + p["product"] // p["divisor"]
            return moved

        def onto_518(p):  # the move by the rule's own figures, onto x = 518
            product, divisor = p["delta"] * (p["offset"] - 1), p["divisor"]
            quotient = abs(product) // abs(divisor) * (1 if (product < 0) == (divisor < 0) else -1)
            return [518, p["from"] + quotient]

        rows = []  # (what, segment's index, kind, pass, figure typed, the faults, --check's answer)
        i = first(on_column)
        t = dealt[i][1]
        open_codes = ["0100" if e[0] > 518 else "0000" for e in t["segment"]]
        rows.append(("codes", i, "codes", 0, " ".join(open_codes), ["open-edges"], "none"))
        rows.append(("test", i, "test", 0, "invisible", ["open-edges"], "none"))
        i = first(exchanged)
        t = dealt[i][1]
        clipped = t["clipped"]
        swapped = figures(clipped[1]) + " " + figures(clipped[0]) if clipped else None
        rows.append(("exchange", i, "exchange", 1, "no", ["no-exchange"], swapped))
        i = first(corner)
        p = dealt[i][1]["passes"][0]
        bits = [e for b, e in ((1, "left"), (2, "top"), (4, "right"), (8, "bottom"))
                if p["codes"][0] & b]
        rows.append(("edge", i, "edge", 1, bits[1], ["edge-order"], None))
        i = first(floor_one_pass)
        t = dealt[i][1]
        moved = floored(t["passes"][0])
        verdict = figures(moved) + " " + figures(t["clipped"][1])
        faults = check_faults(dealt[i][0], verdict)
        self.assertIn("floor-division", faults)
        rows.append(("moved, floor", i, "moved", 1, figures(moved), faults, verdict))
        rows.append(("verdict, floor", i, "verdict", 0, verdict, faults, verdict))
        i = first(onto_right)
        t = dealt[i][1]
        moved = onto_518(t["passes"][0])
        verdict = figures(moved) + " " + figures(t["clipped"][1])
        rows.append(("moved, open", i, "moved", 1, figures(moved), check_faults(dealt[i][0], verdict),
                     verdict))
        rows.append(("code, open", i, "code", 1, "0100" if t["passes"][0]["moved"][1] <= 350 else
                     "1100", ["open-edges"], None))
        i = first(lambda s, t: exchanged(s, t) and t["visible"])
        t = dealt[i][1]
        undone = figures(t["clipped"][1]) + " " + figures(t["clipped"][0])
        rows.append(("verdict, undone", i, "verdict", 0, undone, check_faults(dealt[i][0], undone),
                     undone))

        named = set()
        for row, (what, index, kind, pass_number, typed, faults, answer) in enumerate(rows):
            with self.subTest(what):
                self.open("?row=%d#practice=%d" % (row, SEED))  # a page of its own each time
                self.next_segment(index)
                self.assertEqual(self.data("PracticeQuestion", "segment"), dealt[index][0])
                self.answer_to(kind, pass_number, questions(dealt[index][1]))
                self.type(typed)
                result, fault = self.result()
                self.assertEqual(result, "wrong", typed)
                self.assertEqual(fault.split(), faults, "%s: %s" % (what, typed))
                self.assertEqual(self.kind(), kind, "a wrong answer stays at its question")
                self.assertTrue(self.browser.evaluate("PracticeAnswer.selectionEnd > 0"))
                named.update(faults)
                if answer is None:
                    continue
                # The student whose figure this is gives that verdict: --check names the fault too,
                # exactly the same ones at the verdict itself.
                checked = check_faults(dealt[index][0], answer)
                if kind == "verdict":
                    self.assertEqual(checked, faults)
                else:
                    self.assertTrue(set(faults) <= set(checked), (what, faults, checked))
        self.assertTrue({"floor-division", "edge-order", "no-exchange", "open-edges",
                         "exchange-undone"} <= named, named)


class PracticeCopy(PracticeTest):
    def test_copied_answers_are_marked_by_check_as_the_view_marked_them(self):
        dealt = self.deal(8)
        wrong_first = {1, 4}
        for index, (segment, trace) in enumerate(dealt):
            for kind, typed in questions(trace):
                if kind == "verdict" and index in wrong_first:
                    self.type("none" if trace["visible"] else "1 2 3 4")
                    self.assertEqual(self.result()[0], "wrong")
                self.type(typed)
                self.assertEqual(self.result()[0], "right")
            self.type("")  # the next segment
        self.assertEqual(self.data("PracticeScore", "right"), "6")
        self.assertEqual(self.data("PracticeScore", "finished"), "8")
        self.assertTrue(self.browser.evaluate("PracticeScore.textContent").startswith("6 of 8"))
        self.browser.evaluate("PracticeCopy.click()")
        answers = self.data("PracticeCopy", "answers")
        report = json.loads(cliptrace(["--check", "--json"], answers).stdout)
        self.assertEqual((report["checked"], report["right"]), (8, 6))
        self.assertEqual(sorted(" ".join(figures(e) for e in w["segment"]) for w in report["wrong"]),
                         sorted(dealt[i][0] for i in wrong_first))


class PracticeRussian(PracticeTest):
    address = "?lang=ru"

    def test_in_russian_its_words_come_when_it_is_first_shown(self):
        b = self.browser
        loaded = "performance.getEntriesByType('resource').map(e => new URL(e.name).pathname)"
        self.assertNotIn("/locale/ru-practice.json", b.evaluate(loaded), "not for the demonstration")
        b.evaluate("document.querySelector('#parts a[data-part=\"practice\"]').click()")
        cdp.wait_for(lambda: b.evaluate("!!document.getElementById('PracticeQuestion')"), 60,
                     "the practice")
        self.assertIn("/locale/ru-practice.json", b.evaluate(loaded))
        self.assertEqual(b.evaluate("document.querySelector('#parts [aria-current]').textContent"),
                         "Практика")
        self.assertIn("коды областей", b.evaluate("PracticeQuestion.textContent"))
        segment = self.data("PracticeQuestion", "segment")
        russian = {"visible": "видим", "invisible": "невидим", "passes": "проходы", "yes": "да",
                   "no": "нет", "left": "левая", "top": "верхняя", "right": "правая",
                   "bottom": "нижняя", "none": "нет"}
        seen = set()
        for kind, typed in questions(traces([segment])[0]):
            if kind == "test":
                self.assertEqual(b.evaluate("PracticeChoice1.textContent"), "1 видим")
            self.type(russian.get(typed, typed))
            self.assertEqual(self.result()[0], "right", (kind, typed))
            self.assertTrue(b.evaluate("PracticeFeedback.textContent").startswith("Верно"))
            seen.add(kind)
        self.assertTrue(b.evaluate("PracticeScore.textContent").startswith("Отрезков"))
        self.type("")
        self.type("0000 0000 0000")
        self.assertIn("введите", b.evaluate("PracticeFeedback.textContent"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:], verbosity=2)

#!/usr/bin/python3
"""The page in headless Chromium: the form, its picture, presses, keys, ending, density, soak.

Each group of checks is a test case run in its own browser: browser_test.py GROUP. The site is
taken from $CLIPDEMO_SITE and served on a free port of 127.0.0.1; pictures are compared with
the desktop program's, from $CLIPDEMO_DESKTOP_PICTURE (built by the desktop build). When a check
fails, a screenshot of the page at that moment is kept in $CLIPDEMO_BROWSER_ARTIFACTS and named
in the failure.
"""

import base64
import math
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

# The value of a page expression read in the next animation frame, after the frames the page
# asked for during the events before it.
NEXT_FRAME = "new Promise((done) => requestAnimationFrame(() => done(%s)))"
# cliptrace's words as the page shows them before any language is chosen.
ENGLISH = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="")

SITE = os.environ.get("CLIPDEMO_SITE", "")
DESKTOP_PICTURE = os.environ.get("CLIPDEMO_DESKTOP_PICTURE", "")
CLIPTRACE = os.environ.get("CLIPDEMO_CLIPTRACE", "")
ARTIFACTS = os.environ.get("CLIPDEMO_BROWSER_ARTIFACTS",
                           os.path.join(os.getcwd(), "browser-artifacts"))
SOURCE_DIR = os.environ.get("CLIPDEMO_SOURCE_DIR", "")

WIDTH, HEIGHT = 569, 401
WHITE, BLACK, CREAM = (255, 255, 255), (0, 0, 0), (255, 251, 240)
SHADOW, FACE = (0x9F, 0x9F, 0x9F), (0xEF, 0xEF, 0xEF)  # the desktop palette's Dark and Button
LABEL = (60, 60)  # the label cell's top-left corner
TITLE = "clipdemo: clipping line segments by region codes"  # the page's tab, in English


def desktop_picture(presses):
    """The desktop program's picture after presses ((x, y) or "clear"): (pixels, label cell)."""
    if not os.access(DESKTOP_PICTURE, os.X_OK):
        raise AssertionError(
            "no desktop_picture at %r: build the default preset first" % DESKTOP_PICTURE)
    with tempfile.NamedTemporaryFile(suffix=".rgba") as out:
        args = [p if p == "clear" else "%d,%d" % p for p in presses]
        line = subprocess.run([DESKTOP_PICTURE, out.name] + args, check=True, timeout=120,
                              capture_output=True, text=True).stdout.split()
        width, height, cell_width, cell_height = map(int, line)
        assert (width, height) == (WIDTH, HEIGHT)
        return pixels_of(out.read()), (cell_width, cell_height)


def pixels_of(rgba):
    return [tuple(rgba[i:i + 3]) for i in range(0, len(rgba), 4)]


def start_picture_expected():
    """The start-up picture drawn from its description, the label cell left as None."""
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            if x in (0, WIDTH - 1) or y in (0, HEIGHT - 1):
                row.append(SHADOW)
            elif 50 <= x <= 518 and 50 <= y <= 350:
                row.append(BLACK if x in (50, 518) or y in (50, 350) else CREAM)
            else:
                row.append(WHITE)
        rows.extend(row)
    return rows


class PageTest(unittest.TestCase):
    ratio = 1

    def setUp(self):
        self.assertTrue(os.path.isfile(os.path.join(SITE, "index.html")),
                        "no site at %r: build the web preset first" % SITE)
        self.server = cdp.Server(SITE)
        self.addCleanup(self.server.close)
        self.browser = cdp.Browser()
        self.addCleanup(self.browser.close)
        if self.ratio != 1:
            self.browser.set_scale(self.ratio)
        self.browser.open(self.server.url)
        # What the page did with each context menu event, seen after the page's own handlers.
        self.browser.evaluate("window.menus = []; window.addEventListener('contextmenu', "
                              "e => menus.push(e.defaultPrevented))")
        self.origin = self.box("Image1")[:2]

    def tearDown(self):
        result = self._outcome.result
        failed = any(test is self for test, _ in result.failures + result.errors)
        if failed and self.browser.process is not None:
            os.makedirs(ARTIFACTS, exist_ok=True)
            path = os.path.join(ARTIFACTS, self.id().split(".")[-1] + ".png")
            try:
                with open(path, "wb") as f:
                    f.write(self.browser.screenshot())
                print("screenshot of the failure: " + path, file=sys.stderr)
            except Exception as e:  # the page may be gone; the failure itself says why
                print("no screenshot: %s" % e, file=sys.stderr)

    def box(self, element_id):
        """(left, top, width, height) of an element in CSS pixels of the viewport."""
        return self.browser.evaluate(
            "(() => { const r = document.getElementById(%r).getBoundingClientRect(); "
            "return [r.left, r.top, r.width, r.height]; })()" % element_id)

    def press(self, x, y, button="left", **kw):
        """A press and release at (x, y) in CSS pixels of the picture (fractions allowed)."""
        self.browser.click(self.origin[0] + x, self.origin[1] + y, button, **kw)

    def picture(self):
        """The canvas's pixels, as the page has them."""
        data = self.browser.evaluate(
            "(() => { const c = document.getElementById('Image1'); const d = c.getContext('2d')"
            ".getImageData(0, 0, c.width, c.height).data; let s = ''; "
            "for (let i = 0; i < d.length; i += 8192) "
            "s += String.fromCharCode.apply(null, d.subarray(i, i + 8192)); return btoa(s); })()")
        return pixels_of(base64.b64decode(data))

    def label_cell(self, desktop_cell):
        """The label's cell on either platform: the one place where the glyphs may differ."""
        web = self.browser.evaluate(
            "(() => { const c = document.createElement('canvas').getContext('2d'); "
            "c.font = '11px \"DejaVu Sans\"'; const m = c.measureText('Видимая область'); "
            "return [Math.round(m.width), Math.round(m.fontBoundingBoxAscent) + "
            "Math.round(m.fontBoundingBoxDescent)]; })()")
        return (LABEL[0], LABEL[1], LABEL[0] + max(web[0], desktop_cell[0]),
                LABEL[1] + max(web[1], desktop_cell[1]))

    def assertSamePicture(self, page, desktop, cell, what):
        left, top, right, bottom = cell
        differ = [(i % WIDTH, i // WIDTH) for i in range(len(page)) if page[i] != desktop[i]
                  and not (left <= i % WIDTH < right and top <= i // WIDTH < bottom)]
        self.assertEqual(len(page), len(desktop))
        if differ:
            x, y = differ[0]
            self.fail("%s: %d pixels differ from the desktop's outside the label, first at "
                      "(%d, %d): page %s, desktop %s" % (what, len(differ), x, y,
                                                         page[y * WIDTH + x], desktop[y * WIDTH + x]))

    def assertLikeDesktop(self, presses, what):
        desktop, cell = desktop_picture(presses)
        self.assertSamePicture(self.picture(), desktop, self.label_cell(cell), what)


class Startup(PageTest):
    def test_form_layout_and_roles(self):
        b = self.browser
        # The tab names the demonstration; the form's caption is on its block, as a dialog's
        # title bar shows it.
        self.assertEqual(b.evaluate("document.title"), TITLE)
        self.assertEqual(b.evaluate("Form1.parentElement.querySelector('.clipdemo-caption')"
                                    ".textContent"), "Form1")
        form = self.box("Form1")
        self.assertEqual(form[2:], [668, 420])
        self.assertEqual(b.evaluate("getComputedStyle(document.getElementById('Form1'))"
                                    ".backgroundColor"), "rgb(239, 239, 239)")
        for element_id, box in (("Image1", [8, 8, 569, 401]), ("Button1", [584, 8, 75, 25]),
                                ("Button2", [584, 48, 75, 25])):
            got = self.box(element_id)
            self.assertEqual([got[0] - form[0], got[1] - form[1]] + got[2:], box, element_id)
        self.assertEqual(b.evaluate("document.getElementById('Image1').tagName"), "CANVAS")
        self.assertEqual(b.evaluate("[Button1.tagName, Button1.textContent, "
                                    "Button2.textContent].join()"), "BUTTON,Ok,Clear")
        # The canvas holds exactly the bitmap's pixels at ratio 1.
        self.assertEqual(b.evaluate("[Image1.width, Image1.height].join()"), "569,401")
        self.assertEqual(b.evaluate("Image1.getAttribute('role')"), "img")
        self.assertEqual(b.evaluate("Image1.getAttribute('aria-label')"), "Visible area picture")
        self.assertIn("dotted red", b.evaluate("Image1.getAttribute('aria-description')"))
        self.assertEqual(b.evaluate("document.getElementById('PassText').getAttribute('aria-live')"),
                         "polite")
        self.assertEqual(b.evaluate("document.activeElement.id"), "Button1", "Ok has the focus")

    def test_start_picture_pixel_by_pixel(self):
        page = self.picture()
        expected = start_picture_expected()
        left, top, right, bottom = self.label_cell((101, 13))
        for i, (got, want) in enumerate(zip(page, expected)):
            x, y = i % WIDTH, i // WIDTH
            if left <= x < right and top <= y < bottom:
                continue
            self.assertEqual(got, want, "pixel (%d, %d)" % (x, y))
        # The label: dark ink on the cream cell.
        cell = [page[y * WIDTH + x] for y in range(top, bottom) for x in range(left, right)]
        self.assertGreater(sum(1 for p in cell if max(p) < 96), 40, "the label's ink")

    def test_the_view_comes_after_the_forms_first_frame_and_misses_no_press(self):
        # The moment the page says the form runs, before any frame is drawn, the view is not
        # there yet; a press then makes it before the picture takes the press, so the view
        # shows that segment as it shows any other.
        b = self.browser
        b.send("Page.addScriptToEvaluateOnNewDocument", source=(
            "new MutationObserver((records, observer) => {"
            "  if (document.documentElement.dataset.clipdemo !== 'running') return;"
            "  observer.disconnect();"
            "  window.viewAtStart = !!document.getElementById('Passes');"
            "  const c = document.getElementById('Image1'), r = c.getBoundingClientRect();"
            "  const at = { clientX: r.left + 40.5, clientY: r.top + 360.5, button: 0, buttons: 1,"
            "               pointerId: 1, pointerType: 'mouse', bubbles: true };"
            "  c.dispatchEvent(new PointerEvent('pointerdown', at));"
            "  c.dispatchEvent(new PointerEvent('pointerup', { ...at, buttons: 0 }));"
            "}).observe(document, { subtree: true, attributes: true,"
            "                       attributeFilter: ['data-clipdemo'] });"))
        b.open(self.server.url)
        self.assertEqual(b.evaluate("viewAtStart"), False, "the view at the form's start")
        self.assertEqual(b.evaluate(NEXT_FRAME % "Array.from(PassHistory.options, "
                                    "o => o.textContent).join('|')"), "1. (0, 0) → (40, 360)")
        self.assertLikeDesktop([(40, 360)], "a press as the form starts")
        self.assertEqual(b.evaluate("document.activeElement.id"), "Button1", "Ok has the focus")

    def test_everything_loaded_fits_the_budget(self):
        total = self.browser.evaluate(
            "performance.getEntriesByType('navigation').concat(performance.getEntriesByType("
            "'resource')).reduce((n, e) => n + e.decodedBodySize, 0)")
        self.assertGreater(total, 0)
        self.assertLessEqual(total, 300 * 1024, "bytes the page loads")


class Presses(PageTest):
    def test_each_button_touch_and_pen_enter_the_floor_of_their_offset(self):
        b = self.browser
        self.press(100.9, 100.2)  # left: (100, 100)
        self.press(300.5, 200.99, "right")
        self.press(450.01, 80.5, "middle")
        self.press(200.7, 330.3, modifiers=8)  # Shift held: a press like any other
        b.touch(self.origin[0] + 520.6, self.origin[1] + 390.4)
        self.press(60.2, 250.8, pointer="pen")
        self.assertLikeDesktop([(100, 100), (300, 200), (450, 80), (200, 330), (520, 390),
                                (60, 250)], "after presses of every kind")
        self.assertEqual(b.evaluate("menus.length > 0 && menus.every(x => x)"), True,
                         "the right press opened no context menu")
        self.assertEqual(b.evaluate("getComputedStyle(Image1).touchAction"), "none")
        self.assertEqual(b.evaluate("document.activeElement.id"), "Button1",
                         "presses on the picture leave the focus where it was")

    def test_pen_of_an_invisible_segment_draws_the_next_marker(self):
        # (0, 0) to (10, 10) lies outside: the next marker is drawn red and dotted; then a
        # segment that misses a corner by under a pixel leaves a blue pen with nothing blue.
        presses = [(10, 10), (30, 380), (27, 349), (154, 362), (300, 380)]
        for x, y in presses:
            self.press(x + 0.5, y + 0.5)
        self.assertLikeDesktop(presses, "markers drawn with the pen the last press left")

    def test_clear_restores_the_start_picture_and_keeps_the_last_point(self):
        start = self.picture()
        self.press(200, 200)
        self.press(540, 30)
        self.assertNotEqual(self.picture(), start)
        self.browser.click(*[c + 10 for c in self.box("Button2")[:2]])
        self.assertEqual(self.picture(), start, "Clear repaints the start picture")
        self.press(100, 300)  # joined to (540, 30), not to (0, 0)
        self.assertLikeDesktop([(200, 200), (540, 30), "clear", (100, 300)], "after Clear")

    def test_double_click_enters_two_points(self):
        self.press(150, 120)
        self.press(150, 120, clicks=2)
        self.assertLikeDesktop([(150, 120), (150, 120)], "a double click")
        desktop_once, _ = desktop_picture([(150, 120)])
        self.assertNotEqual(self.picture(), desktop_once,
                            "the second press redraws the marker in the blue pen")


def cliptrace_steps(*segment):
    """cliptrace's lines for a segment as the pass view's steps, one action of the method each:
    the segment with both ends; the first test's one or two lines; for each pass the exchange
    with both ends (when there is one), the move (its "Pass N" line unless the exchange had it,
    the edge, the rule and the figures) and P1's new code; then the verdict. Each without its
    last newline."""
    lines = subprocess.run([CLIPTRACE] + [str(v) for v in segment], check=True, timeout=60,
                           capture_output=True, text=True, env=ENGLISH).stdout.splitlines()
    steps, rest = ["\n".join(lines[:3])], lines[3:]
    test = 1 if rest[0].endswith(": both inside") else 2
    steps.append("\n".join(rest[:test]))
    rest = rest[test:]
    while rest and rest[0].startswith("Pass "):
        if "exchanged" in rest[0]:
            steps.append("\n".join(rest[:3]))
            rest = rest[3:]
            move = rest[:3]
            rest = rest[3:]
        else:
            move = rest[:4]
            rest = rest[4:]
        steps.append("\n".join(move))
        steps.append(rest.pop(0))
    steps.append("\n".join(rest))
    return steps


class PassView(PageTest):
    """The pass view below the form: its stable ids, its steps in cliptrace's words, the keys
    and buttons that move them, and the form's picture as it is without the view."""

    TEXT = "document.getElementById('PassText').textContent"

    def setUp(self):
        super().setUp()
        if not os.access(CLIPTRACE, os.X_OK):
            self.fail("no cliptrace at %r: build the default preset first" % CLIPTRACE)

    def test_ids_steps_keys_and_the_form_unchanged(self):
        b = self.browser
        self.assertEqual(b.evaluate(
            "['Passes', 'PassesPicture', 'PassFirst', 'PassPrev', 'PassNext', 'PassLast', "
            "'PassPlay', 'PassText'].map(id => { const e = document.getElementById(id); "
            "return e ? e.tagName : id; }).join()"),
            "DIV,CANVAS,BUTTON,BUTTON,BUTTON,BUTTON,BUTTON,DIV")
        self.assertEqual(b.evaluate("[PassesPicture.width, PassesPicture.height].join()"),
                         "569,401")
        self.assertEqual(b.evaluate("[document.title, Form1.parentElement.querySelector("
                                    "'.clipdemo-caption').textContent].join()"), TITLE + ",Form1")
        self.assertEqual(b.evaluate("document.activeElement.id"), "Button1", "the form's focus")
        # Below the form.
        self.assertGreaterEqual(self.box("Passes")[1], sum(self.box("Form1")[1::2]))
        self.press(100.5, 100.5)
        self.press(560.5, 395.5)
        steps = cliptrace_steps(100, 100, 560, 395)
        self.assertGreater(len(steps), 3)
        self.assertEqual(b.evaluate(NEXT_FRAME % self.TEXT), steps[0])
        b.evaluate("PassFirst.focus()")
        last = len(steps) - 1
        for key, code, key_code, want in (("ArrowRight", "ArrowRight", 39, 1),
                                          ("ArrowRight", "ArrowRight", 39, 2),
                                          ("ArrowLeft", "ArrowLeft", 37, 1),
                                          ("End", "End", 35, last),
                                          ("ArrowRight", "ArrowRight", 39, last),
                                          ("Home", "Home", 36, 0),
                                          ("ArrowLeft", "ArrowLeft", 37, 0)):
            b.key(key, code, key_code)
            self.assertEqual(b.evaluate(self.TEXT), steps[want], key)
        self.assertEqual(b.evaluate("document.activeElement.id"), "PassFirst",
                         "the arrows step, they do not move the focus")
        b.evaluate("PassNext.click()")
        self.assertEqual(b.evaluate(self.TEXT), steps[1])
        # Pass 1's move (after its exchange here): its edge line, green, is on the step's
        # picture at the next frame.
        move = next(i for i, step in enumerate(steps) if "  move P1 onto " in step)
        for _ in range(move - 1):
            b.evaluate("PassNext.click()")
        self.assertEqual(b.evaluate(self.TEXT), steps[move])
        self.assertEqual(b.evaluate(NEXT_FRAME % (
            "(() => { const d = PassesPicture.getContext('2d').getImageData(0, 0, 569, 401)"
            ".data; for (let i = 0; i < d.length; i += 4) if (d[i] == 0 && d[i + 1] == 128 && "
            "d[i + 2] == 0) return true; return false; })()")), True)
        # Space plays; its release clicks no button.
        b.key(" ", "Space", 32, " ")
        self.assertEqual(b.evaluate("PassPlay.textContent"), "Pause")
        b.key(" ", "Space", 32, " ")
        self.assertEqual(b.evaluate("PassPlay.textContent"), "Play")
        self.assertEqual(b.evaluate(self.TEXT), steps[move], "Space did not click First")
        self.assertLikeDesktop([(100, 100), (560, 395)], "the form's picture beside the view")
        # "Ok" ends both.
        b.evaluate("Button1.click()")
        self.assertEqual(b.evaluate("[!!document.getElementById('Passes'), "
                                    "!!document.getElementById('ended')].join()"), "false,true")

    def test_view_follows_at_the_next_frame_with_the_last_segment(self):
        # Three presses inside one task: the press path draws the form's picture alone, and
        # the frame after them shows the third segment, from (300, 200) to (560, 200).
        seen = self.browser.evaluate(
            "(() => { const c = document.getElementById('Image1'), r = c.getBoundingClientRect();"
            " const at = (x, y) => { for (const type of ['pointerdown', 'pointerup'])"
            "   c.dispatchEvent(new PointerEvent(type, { bubbles: true, button: 0, buttons:"
            "     type == 'pointerdown' ? 1 : 0, pointerId: 7, clientX: r.left + x + 0.5,"
            "     clientY: r.top + y + 0.5 })); };"
            " at(100, 100); at(300, 200); at(560, 200);"
            " return " + self.TEXT + "; })()")
        self.assertNotIn("(560, 200)", seen, "the press itself leaves the view alone")
        self.assertEqual(self.browser.evaluate(NEXT_FRAME % self.TEXT),
                         cliptrace_steps(300, 200, 560, 200)[0])


class PointEntry(PageTest):
    """The pass view's pointer readout over the form's picture, and its typed-point field: it is
    reached with Tab, keeps its keys from the view, and Enter enters the point as a press."""

    POINTER = "document.getElementById('PassPointer').textContent"

    def test_pointer_readout_follows_the_pointer_and_empties_off_the_picture(self):
        b = self.browser
        self.assertEqual(b.evaluate("[PassPointer.tagName, PassPoint.tagName, PassPoint.type]"
                                    ".join()"), "DIV,INPUT,text")
        x0, y0 = self.origin
        for (x, y), want in (((12.5, 34.5), "12, 34"), ((568.9, 400.2), "568, 400"),
                             ((0.25, 0.25), "0, 0"), ((300.5, 200.5), "300, 200"),
                             ((300.5, -3.5), ""), ((100.5, 100.5), "100, 100"),
                             ((600.5, 100.5), "")):
            b.mouse("mouseMoved", x0 + x, y0 + y)
            self.assertEqual(b.evaluate(self.POINTER), want, (x, y))
        self.assertLikeDesktop([], "moves draw nothing on the form")

    def test_typed_point_after_tab_keeps_its_keys_and_enter_presses(self):
        b = self.browser
        self.press(100.5, 100.5)
        b.evaluate("PassRegions.focus()")
        b.key("Tab", "Tab", 9)
        self.assertEqual(b.evaluate("document.activeElement.id"), "PassPoint")
        step = b.evaluate(NEXT_FRAME % "PassText.textContent")

        def type_text(text):
            for c in text:
                if c == " ":
                    b.key(" ", "Space", 32, " ")
                else:
                    b.key(c, "Digit" + c, 48 + int(c), c)
        type_text("30 200")
        b.key("Home", "Home", 36)
        b.key("ArrowRight", "ArrowRight", 39)
        b.key("ArrowRight", "ArrowRight", 39)
        type_text("0")
        self.assertEqual(b.evaluate("PassPoint.value"), "300 200")
        self.assertEqual(b.evaluate("[PassPlay.textContent, PassText.textContent].join('|')"),
                         "Play|" + step, "Space and the arrows were the field's")
        b.key("Enter", "Enter", 13, "\r")
        self.assertEqual(b.evaluate("PassPoint.value"), "")
        self.assertEqual(b.evaluate("document.activeElement.id"), "PassPoint")
        self.assertLikeDesktop([(100, 100), (300, 200)], "a typed point is a press")
        type_text("600 5 7")
        b.key("Enter", "Enter", 13, "\r")
        self.assertEqual(b.evaluate(
            "[PassPoint.value, PassPoint.selectionStart, PassPoint.selectionEnd, "
            "PassPoint.getAttribute('aria-description')].join('|')"),
            '600 5 7|0|7|Two integers: X Y; "7" is one too many')
        self.assertEqual(b.evaluate("[PassPointer.getAttribute('aria-live'), "
                                    "PassPointHint.getAttribute('aria-live')].join()"),
                         "off,polite", "the readout is not said at every move; the refusal is")
        self.assertLikeDesktop([(100, 100), (300, 200)], "a refused point enters nothing")


class PassHistory(PageTest):
    """The history of segments in the pass view, picked with the keys and the mouse, and the
    page's "Copy link" with the points entered."""

    TEXT = PassView.TEXT
    ITEMS = ("Array.from(PassHistory.options, o => o.textContent).join('|') + ' @' + "
             "PassHistory.selectedIndex")

    def setUp(self):
        super().setUp()
        if not os.access(CLIPTRACE, os.X_OK):
            self.fail("no cliptrace at %r: build the default preset first" % CLIPTRACE)

    def click_on(self, expression):
        """A real click (a user's gesture) at the middle of the element, scrolled into view."""
        x, y, w, h = self.browser.evaluate(
            "(() => { const e = %s; e.scrollIntoView({ block: 'center' }); "
            "const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; "
            "})()" % expression)
        self.browser.click(x + w / 2, y + h / 2)

    def test_items_picks_and_the_link(self):
        b = self.browser
        for x, y in ((100, 100), (300, 200), (560, 200)):
            self.press(x + 0.5, y + 0.5)
        self.assertEqual(b.evaluate(NEXT_FRAME % self.ITEMS),
                         "1. (0, 0) → (100, 100)|2. (100, 100) → (300, 200)|"
                         "3. (300, 200) → (560, 200) @2")
        # After Play and the typed point in the focus order; Up picks the segment before, Left
        # and Right still step.
        b.evaluate("PassPoint.focus()")
        b.key("Tab", "Tab", 9)
        self.assertEqual(b.evaluate("document.activeElement.id"), "PassHistory")
        b.key("ArrowUp", "ArrowUp", 38)
        steps = cliptrace_steps(100, 100, 300, 200)
        self.assertEqual(b.evaluate(self.TEXT), steps[0])
        b.key("ArrowRight", "ArrowRight", 39)
        self.assertEqual(b.evaluate(self.TEXT), steps[1])
        self.assertEqual(b.evaluate("document.activeElement.id + PassHistory.selectedIndex"),
                         "PassHistory1")
        b.key("Tab", "Tab", 9)
        self.assertEqual(b.evaluate("document.activeElement.id"), "PassCopyPoints")
        self.click_on("PassHistory.options[0]")
        self.assertEqual(b.evaluate(self.TEXT), cliptrace_steps(0, 0, 100, 100)[0])
        # The link: the page's address with the points in the order entered.
        b.call("Browser.grantPermissions", origin=self.server.url.rstrip("/"),
               permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.click_on("PassCopyLink")
        want = b.evaluate("location.href.split('#')[0]") + "#points=100,100;300,200;560,200"
        self.assertEqual(b.evaluate("PassCopyLink.dataset.link"), want)
        self.assertEqual(b.evaluate("navigator.clipboard.readText()"), want)
        # "Copy points" too, in cliptrace --points's format.
        self.click_on("PassCopyPoints")
        self.assertEqual(cdp.wait_for(lambda: b.evaluate(
            "navigator.clipboard.readText().then(t => t.includes(' ') && t)"), 30,
            "the points on the clipboard"), "100 100\n300 200\n560 200\n")


class Explore(PageTest):
    """The pass view's own case: an end or an edge dragged on its picture (a mouse, a touch)
    or moved with the keys gives cliptrace's steps for the new case, at the step the student was
    on; the form's picture is left as it is; "Back to the form" and a new press end the case;
    the case's command and link."""

    TEXT = PassView.TEXT
    CASE = "Passes.dataset.case"

    def setUp(self):
        super().setUp()
        if not os.access(CLIPTRACE, os.X_OK):
            self.fail("no cliptrace at %r: build the default preset first" % CLIPTRACE)
        self.press(100.5, 100.5)
        self.press(560.5, 395.5)
        self.browser.evaluate(NEXT_FRAME % "0")
        self.browser.call("Browser.grantPermissions", origin=self.server.url.rstrip("/"),
                          permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])

    def at(self, x, y):
        """The middle of the view's picture pixel (x, y) in CSS pixels of the viewport, the
        picture scrolled into view, at whatever scale the page gives it."""
        left, top, width, height = self.browser.evaluate(
            "(() => { PassesPicture.scrollIntoView({ block: 'center' }); const r = "
            "PassesPicture.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; "
            "})()")
        return left + (x + 0.5) * width / WIDTH, top + (y + 0.5) * height / HEIGHT

    def mouse_drag(self, start, end):
        b = self.browser
        (x0, y0), (x1, y1) = self.at(*start), self.at(*end)
        b.mouse("mouseMoved", x0, y0)
        b.mouse("mousePressed", x0, y0, "left", 1)
        b.mouse("mouseMoved", (x0 + x1) / 2, (y0 + y1) / 2, "left", 1)
        b.mouse("mouseMoved", x1, y1, "left", 1)
        b.mouse("mouseReleased", x1, y1, "left", 0)

    def touch_drag(self, start, end):
        b = self.browser
        (x0, y0), (x1, y1) = self.at(*start), self.at(*end)
        for kind, x, y in (("touchStart", x0, y0), ("touchMove", (x0 + x1) / 2, (y0 + y1) / 2),
                           ("touchMove", x1, y1)):
            b.send("Input.dispatchTouchEvent", type=kind,
                   touchPoints=[{"x": x, "y": y, "id": 1}])
        b.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def click_on(self, element_id):
        """A real click (a user's gesture, which the clipboard wants) on the element."""
        x, y, w, h = self.browser.evaluate(
            "(() => { const e = document.getElementById(%r); e.scrollIntoView({ block: "
            "'center' }); const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, "
            "r.height]; })()" % element_id)
        self.browser.click(x + w / 2, y + h / 2)

    def assertSteps(self, args, at, what):
        """The view at step `at` (or the last there is) of cliptrace's steps for args, then each
        of its steps from the first in turn."""
        b = self.browser
        steps = cliptrace_steps(*args)
        self.assertEqual(b.evaluate(NEXT_FRAME % self.TEXT), steps[min(at, len(steps) - 1)],
                         what)
        b.evaluate("PassFirst.click()")
        for i, step in enumerate(steps):
            self.assertEqual(b.evaluate(self.TEXT), step, "%s: step %d" % (what, i + 1))
            b.evaluate("PassNext.click()")
        b.evaluate("PassFirst.click(); for (let i = 0; i < %d; ++i) PassNext.click()" % at)

    def test_drags_keys_back_to_the_form_and_the_form_unchanged(self):
        b = self.browser
        form = self.picture()
        self.assertEqual(b.evaluate(self.CASE), "form")
        b.evaluate("PassNext.click(); PassNext.click()")
        # P2 from its marker, with the mouse, then with a touch.
        self.mouse_drag((560, 395), (450, 300))
        self.assertEqual(b.evaluate(self.CASE), "explored")
        self.assertIn("Your own case", b.evaluate("PassStep.textContent"))
        self.assertSteps((100, 100, 450, 300), 2, "P2 dragged with the mouse")
        self.touch_drag((450, 300), (200, 380))
        self.assertSteps((100, 100, 200, 380), 2, "P2 dragged with a touch")
        # The area's right edge, from 519 to 400, at a height no end is near.
        self.mouse_drag((519, 200), (400, 200))
        case = ("--rect", 50, 50, 400, 351, 100, 100, 200, 380)
        self.assertSteps(case, 2, "the right edge dragged")
        self.click_on("PassCopyCommand")
        self.assertEqual(cdp.wait_for(lambda: b.evaluate(
            "navigator.clipboard.readText().then(t => t.startsWith('cliptrace') && t)"), 30,
            "the command on the clipboard"), "cliptrace " + " ".join(map(str, case)))
        self.click_on("PassCopyLink")
        self.assertEqual(b.evaluate("PassCopyLink.dataset.link"),
                         b.evaluate("location.href.split('#')[0]") +
                         "#points=100,100;560,395&segment=100,100,200,380&area=50,50,400,351")
        self.assertEqual(self.picture(), form, "the form's picture after the drags")
        # Back to the form's segment and area.
        b.evaluate("PassReset.click()")
        self.assertEqual(b.evaluate(self.CASE), "form")
        self.assertSteps((100, 100, 560, 395), 0, "back to the form")
        # The keys: 2 takes P2, Shift+Right moves it ten pixels, Down one; Escape lets go and
        # the arrows step again.
        b.evaluate("PassFirst.focus()")
        b.key("2", "Digit2", 50, "2")
        b.key("ArrowRight", "ArrowRight", 39, modifiers=8)
        self.assertEqual(b.evaluate(self.CASE), "explored")
        self.assertSteps((100, 100, 570, 395), 0, "2, then Shift+Right")
        b.key("ArrowDown", "ArrowDown", 40)
        self.assertSteps((100, 100, 570, 396), 0, "then Down")
        b.key("Escape", "Escape", 27)
        b.key("ArrowRight", "ArrowRight", 39)
        self.assertEqual(b.evaluate(self.TEXT), cliptrace_steps(100, 100, 570, 396)[1],
                         "Escape: the arrows step again")
        self.assertEqual(self.picture(), form, "the form's picture after the keys")
        # A new press on the form ends the case, and goes on from the form's last point.
        b.evaluate("Image1.scrollIntoView({ block: 'center' })")
        self.origin = self.box("Image1")[:2]
        self.press(300.5, 200.5)
        self.assertEqual(b.evaluate(NEXT_FRAME % self.CASE), "form")
        self.assertSteps((560, 395, 300, 200), 0, "a press on the form")
        self.assertLikeDesktop([(100, 100), (560, 395), (300, 200)], "the form after all")


class Capture(PageTest):
    def test_left_press_captures_the_pointer_for_chorded_presses_outside(self):
        b = self.browser
        ox, oy = self.origin
        # Without a held left button a right press outside the picture enters nothing.
        b.click(ox + 700, oy + 300, "right")
        start = self.picture()
        b.evaluate("menus = []")  # a menu outside the picture is the page's, and fine
        b.mouse("mousePressed", ox + 200.5, oy + 150.5, "left", 1)
        b.mouse("mouseMoved", ox + 700.5, oy + 450.5, "left", 1)  # a drag names its button
        b.mouse("mousePressed", ox + 700.5, oy + 450.5, "right", 3)  # right and left held
        b.mouse("mouseReleased", ox + 700.5, oy + 450.5, "right", 1)
        b.mouse("mouseMoved", ox - 15.5, oy - 100.5, "left", 1)
        b.mouse("mousePressed", ox - 15.5, oy - 100.5, "middle", 5)
        b.mouse("mouseReleased", ox - 15.5, oy - 100.5, "middle", 1)
        b.mouse("mouseReleased", ox - 15.5, oy - 100.5, "left", 0)
        self.assertNotEqual(self.picture(), start)
        self.assertLikeDesktop([(200, 150), (700, 450), (-16, -101)],
                               "presses outside the picture while the left button is held")
        self.assertEqual(b.evaluate("menus.every(x => x)"), True, "no context menu opened")
        # Released: presses outside reach nothing any more.
        after = self.picture()
        b.click(ox + 700, oy + 300, "right")
        self.assertEqual(self.picture(), after)


class Keys(PageTest):
    def tab(self, back=False):
        self.browser.key("Tab", "Tab", 9, modifiers=8 if back else 0)

    def focused(self):
        return self.browser.evaluate("document.activeElement.id")

    def test_tab_enter_space_and_escape(self):
        b = self.browser
        start = self.picture()
        self.assertEqual(self.focused(), "Button1")
        self.tab()
        self.assertEqual(self.focused(), "Button2")
        self.tab()
        self.assertEqual(self.focused(), "Button1", "Tab stays among the form's buttons")
        self.tab(back=True)
        self.assertEqual(self.focused(), "Button2")
        self.press(300, 200)
        b.key(" ", "Space", 32, " ")
        self.assertEqual(self.picture(), start, "Space pressed Clear")
        self.press(320, 220)
        b.key("Enter", "Enter", 13, "\r")
        self.assertEqual(self.picture(), start, "Enter pressed Clear")
        self.press(340, 240)
        drawn = self.picture()
        b.key("Escape", "Escape", 27)
        self.assertEqual(self.picture(), drawn, "Escape does nothing")
        self.assertEqual(self.focused(), "Button2")
        self.assertEqual(b.evaluate("document.documentElement.dataset.clipdemo"), "running")
        self.tab()
        b.key("Enter", "Enter", 13, "\r")
        cdp.wait_for(lambda: b.evaluate("document.documentElement.dataset.clipdemo") == "ended",
                     60, "Enter on Ok to end the demonstration")


class Ending(PageTest):
    def test_ok_ends_the_demonstration(self):
        b = self.browser
        self.press(100, 100)
        b.click(*[c + 10 for c in self.box("Button1")[:2]])
        cdp.wait_for(lambda: b.evaluate("document.documentElement.dataset.clipdemo") == "ended",
                     60, "Ok to end the demonstration")
        self.assertEqual(b.evaluate("[!!document.getElementById('Form1'), "
                                    "!!document.getElementById('Image1')].join()"), "false,false")
        notice = b.evaluate("document.getElementById('ended').textContent")
        self.assertIn("ended", notice)
        self.assertIn("Reload", notice)
        # Nothing responds: clicks where the form was change nothing and raise no error.
        errors = len([e for e in b.events if e["method"] == "Runtime.exceptionThrown"])
        b.click(*self.origin)
        b.key("Enter", "Enter", 13, "\r")
        self.assertEqual(b.evaluate("document.documentElement.dataset.clipdemo"), "ended")
        self.assertEqual(len([e for e in b.events if e["method"] == "Runtime.exceptionThrown"]),
                         errors)


    def test_a_left_press_held_when_the_form_goes_holds_nothing_after(self):
        # The picture goes away while it holds the pointer, so it never hears the release: the
        # page's right clicks must not stay without their menu.
        b = self.browser
        ox, oy = self.origin
        b.mouse("mousePressed", ox + 200.5, oy + 150.5, "left", 1)
        b.key("Enter", "Enter", 13, "\r")  # Ok has the focus
        cdp.wait_for(lambda: b.evaluate("document.documentElement.dataset.clipdemo") == "ended",
                     60, "Enter on Ok to end the demonstration during the hold")
        b.mouse("mouseReleased", ox + 200.5, oy + 150.5, "left", 0)
        b.evaluate("menus = []")
        b.click(ox + 200.5, oy + 150.5, "right")  # where the picture was
        b.click(5, 5, "right")
        self.assertEqual(b.evaluate("menus"), [False, False], "each right click opens its menu")


class Density(PageTest):
    """Crisp at ratios 2 and 1.5: every device pixel shows one of the bitmap pixels it covers."""

    def check_ratio(self, ratio):
        b = self.browser
        b.set_scale(ratio)
        b.open(self.server.url)
        self.origin = self.box("Image1")[:2]
        presses = [(100.6, 70.3), (20.25, 130.8), (150.9, 20.5)]
        for x, y in presses:
            self.press(x, y)
        bitmap = self.picture()
        self.assertLikeDesktop([(int(x), int(y)) for x, y in presses],
                               "presses land on the pixel under the pointer at ratio %s" % ratio)
        ox, oy = self.origin
        region = (0, 0, 180, 150)  # picture pixels: the frame's corner, markers and lines
        shot = base64.b64decode(b.send(
            "Page.captureScreenshot", format="png",
            clip={"x": ox + region[0], "y": oy + region[1], "width": region[2],
                  "height": region[3], "scale": 1})["data"])
        width, height, rows = cdp.decode_png(shot)
        self.assertEqual((width, height), (round(region[2] * ratio), round(region[3] * ratio)))
        for v in range(height):
            ys = {min(HEIGHT - 1, int(v / ratio)), min(HEIGHT - 1, int((v + 1) / ratio - 1e-6))}
            for u in range(width):
                xs = {int(u / ratio), int((u + 1) / ratio - 1e-6)}
                choices = {bitmap[y * WIDTH + x] for x in xs for y in ys}
                if rows[v][u] not in choices:
                    self.fail("ratio %s: device pixel (%d, %d) is %s, not one of the bitmap's %s"
                              % (ratio, u, v, rows[v][u], choices))

    def test_ratio_2(self):
        self.check_ratio(2)

    def test_ratio_1_5(self):
        self.check_ratio(1.5)


class Soak(PageTest):
    def test_ten_thousand_presses_grow_the_heap_by_the_history_alone(self):
        b = self.browser
        heap = "[wasmMemory.buffer.byteLength, _clipdemo_web_heap_in_use()]"

        def presses(first, count):
            for i in range(first, first + count):
                self.press((i * 37) % WIDTH + 0.5, (i * 53) % HEIGHT + 0.5,
                           ("left", "right", "middle")[i % 3])

        presses(0, 200)
        before = b.evaluate(heap)
        presses(200, 9800)
        after = b.evaluate(heap)
        # What grows is the pass view's history: a record of 32 bytes a segment, in a vector
        # that may hold twice what it uses; its list keeps a bounded number of items.
        grown = after[1] - before[1]
        self.assertLessEqual(grown, 64 * 9800, "the program's allocations grew by %d" % grown)
        self.assertLessEqual(after[0] - before[0], 1 << 20, "the wasm memory grew past the history")
        self.assertEqual(b.evaluate("document.documentElement.dataset.clipdemo"), "running")


class SideBySide(PageTest):
    PRESSES = [(150, 120), (420, 300), (560, 180), (540, 20), (200, 30), (300, 200), (27, 349),
               (154, 362), (100, 260), (5, 395), (568, 0), (284, 200), (284, 200)]

    def test_what_the_screen_shows_is_the_desktop_picture(self):
        for x, y in self.PRESSES:
            self.press(x + 0.5, y + 0.5)
        desktop, cell = desktop_picture(self.PRESSES)
        cell = self.label_cell(cell)
        self.assertSamePicture(self.picture(), desktop, cell, "the canvas")
        ox, oy = self.origin
        shot = base64.b64decode(self.browser.send(
            "Page.captureScreenshot", format="png",
            clip={"x": ox, "y": oy, "width": WIDTH, "height": HEIGHT, "scale": 1})["data"])
        width, height, rows = cdp.decode_png(shot)
        self.assertEqual((width, height), (WIDTH, HEIGHT))
        self.assertSamePicture([p for row in rows for p in row], desktop, cell, "the screen")


def cut_short(path):
    with open(path, "rb") as f:
        data = f.read()
    return data[:len(data) // 2]


def index_page(path):
    with open(os.path.join(os.path.dirname(path), "index.html"), "rb") as f:
        return f.read()


def as_it_is(path):
    with open(path, "rb") as f:
        return f.read()


class Loading(PageTest):
    """A page that cannot load says so in the form's place, naming the file and the cause."""

    BREAKS = [  # what, the file broken, what is served for it, words the notice holds
        ("the wasm missing", "clipdemo.wasm", cdp.Break(404, "text/plain", lambda p: b"no"),
         ["clipdemo.wasm", "404"]),
        ("the wasm truncated", "clipdemo.wasm", cdp.Break(200, "application/wasm", cut_short),
         ["clipdemo.wasm", "truncated"]),
        ("junk in the wasm's place", "clipdemo.wasm",
         cdp.Break(200, "application/wasm", lambda p: bytes(range(7, 250)) * 100),
         ["clipdemo.wasm", "not a WebAssembly module"]),
        ("an HTML page in the wasm's place", "clipdemo.wasm",
         cdp.Break(200, "text/html", index_page), ["clipdemo.wasm", "web page"]),
        ("the script missing", "clipdemo.js", cdp.Break(404, "text/plain", lambda p: b"no"),
         ["clipdemo.js", "404"]),
        ("the script cut short", "clipdemo.js", cdp.Break(200, "text/javascript", cut_short),
         ["clipdemo.js", "failed while starting"]),
        ("the wasm's loader missing", "start.js", cdp.Break(404, "text/plain", lambda p: b"no"),
         ["start.js", "clipdemo.wasm"]),
    ]

    def setUp(self):
        self.assertTrue(os.path.isfile(os.path.join(SITE, "index.html")),
                        "no site at %r: build the web preset first" % SITE)
        self.browser = cdp.Browser()
        self.addCleanup(self.browser.close)

    def serve(self, **kw):
        server = cdp.Server(SITE, **kw)
        self.addCleanup(server.close)
        return server.url

    def assertNotice(self, words, what):
        b = self.browser
        self.assertEqual(b.evaluate("document.documentElement.dataset.clipdemo"), "failed", what)
        notice = b.evaluate("(document.querySelector('#clipdemo > #failed[role=alert]') || {})"
                            ".textContent")
        self.assertIsNotNone(notice, what + ": no notice where the form goes")
        for word in words:
            self.assertIn(word, notice, what)
        self.assertEqual(b.evaluate("[!!document.getElementById('Form1'), "
                                    "!!document.getElementById('loading')].join()"),
                         "false,false", what + ": neither the form nor the loading notice")
        return notice

    def test_each_broken_file_is_named_with_its_cause(self):
        for what, name, broken, words in self.BREAKS:
            with self.subTest(what):
                self.browser.open(self.serve(breaks={name: broken}), ready="failed")
                self.assertNotice(words, what)

    def test_a_page_opened_as_a_file_asks_for_http(self):
        self.browser.open("file://" + os.path.abspath(os.path.join(SITE, "index.html")),
                          ready="failed")
        self.assertNotice(["clipdemo.wasm", "served over HTTP"], "file://")

    def test_a_wasm_served_under_another_type_still_runs(self):
        self.browser.open(self.serve(breaks={"clipdemo.wasm": cdp.Break(
            200, "application/octet-stream", as_it_is)}))
        self.assertEqual(self.browser.evaluate("document.getElementById('Image1').width"), WIDTH)

    def test_a_slow_wasm_shows_that_it_is_loading_then_the_form(self):
        b = self.browser
        b.open(self.serve(breaks={"clipdemo.wasm": cdp.Break(delay=3, body=as_it_is,
                                                             content_type="application/wasm")}),
               ready=None)
        cdp.wait_for(lambda: b.evaluate(
            "document.documentElement && document.getElementById('loading') && "
            "document.documentElement.dataset.clipdemo == 'loading' && "
            "getComputedStyle(document.getElementById('loading')).visibility == 'visible' && "
            "document.getElementById('loading').textContent"), 60, "the loading notice")
        cdp.wait_for(lambda: b.evaluate("document.documentElement.dataset.clipdemo") == "running",
                     60, "the program to start")
        self.assertEqual(b.evaluate("!!document.getElementById('loading')"), False)

    def test_the_modules_abort_shows_the_notice_in_the_forms_place(self):
        b = self.browser
        b.open(self.serve())
        with self.assertRaises(RuntimeError):
            b.evaluate("abort('a check of the notice')")
        self.assertNotice(["stopped", "a check of the notice"], "abort")


class StrictPolicy(PageTest):
    """The page keeps its styles and runs when its site forbids inline styles and data: URLs."""

    POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"

    def setUp(self):
        self.assertTrue(os.path.isfile(os.path.join(SITE, "index.html")),
                        "no site at %r: build the web preset first" % SITE)
        self.server = cdp.Server(SITE, headers={"Content-Security-Policy": self.POLICY})
        self.addCleanup(self.server.close)
        self.browser = cdp.Browser()
        self.addCleanup(self.browser.close)
        self.browser.send("Page.addScriptToEvaluateOnNewDocument", source=(
            "window.refused = []; document.addEventListener('securitypolicyviolation', "
            "e => refused.push(e.violatedDirective + ' ' + e.blockedURI))"))
        self.browser.set_scale(2)
        self.browser.open(self.server.url)
        self.origin = self.box("Image1")[:2]

    def test_styles_hold_under_the_policy(self):
        b = self.browser
        self.press(100.5, 100.5)
        self.press(300.5, 200.5)
        self.assertLikeDesktop([(100, 100), (300, 200)], "presses under the policy")
        self.assertEqual(b.evaluate("refused"), [], "what the policy refused")
        style = "getComputedStyle(document.getElementById(%r))[%r]"
        for element_id, name, want in (("Image1", "imageRendering", "pixelated"),
                                       ("Image1", "touchAction", "none"),
                                       ("PassText", "whiteSpace", "pre"),
                                       ("Form1", "overflow", "hidden")):
            self.assertEqual(b.evaluate(style % (element_id, name)), want, element_id + " " + name)
        self.assertEqual(b.evaluate(NEXT_FRAME % "document.getElementById('PassText')"
                                    ".getClientRects().length > 0 && document.getElementById("
                                    "'PassText').innerText.split('\\n').length > 2"), True,
                         "the step's text keeps its lines")

    def test_russian_under_the_policy(self):
        b = self.browser
        b.open(self.server.url + "?lang=ru")
        self.assertEqual(b.evaluate("[document.documentElement.lang, "
                                    "document.querySelector('h1').textContent, "
                                    "getComputedStyle(document.body).visibility].join()"),
                         "ru,Отсечение отрезков по кодам областей,visible")
        self.assertEqual(b.evaluate("refused"), [], "what the policy refused")


RUSSIAN = {  # what the page says in Russian, from po/ru.po
    "title": "clipdemo: отсечение отрезков по кодам областей",
    "h1": "Отсечение отрезков по кодам областей",
    "name": "Рисунок видимой области",
    "ended": "Демонстрация окончена. Чтобы начать её снова, перезагрузите страницу.",
}
ENGLISH = {
    "title": TITLE,
    "h1": "Clipping line segments by region codes",
    "name": "Visible area picture",
    "ended": "The demonstration has ended. Reload the page to start it again.",
}


class Language(PageTest):
    """The page in the browser's language or the address's; the form the same in both."""

    PRESSES = [(150, 120), (420, 300), (27, 349), (154, 362)]

    def cliptrace(self, segment, lang):
        if not os.access(CLIPTRACE, os.X_OK):
            self.fail("no cliptrace at %r: build the default preset first" % CLIPTRACE)
        env = {k: v for k, v in os.environ.items()
               if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
        env["LANG"] = "ru_RU.UTF-8" if lang == "ru" else "C.UTF-8"
        return subprocess.run([CLIPTRACE] + segment.split(), check=True, timeout=60, env=env,
                              capture_output=True, text=True).stdout

    def check_page(self, browser, lang, what):
        """The page's texts in lang, the form's as they are, and its picture after presses;
        returns the picture."""
        self.browser = browser
        words = RUSSIAN if lang == "ru" else ENGLISH
        get = browser.evaluate
        self.assertEqual(get("document.documentElement.lang"), lang, what)
        self.assertEqual(get("document.querySelector('h1').textContent"), words["h1"], what)
        about = get("document.querySelector('p.about').textContent")
        self.assertIn("Коэна–Сазерленда" if lang == "ru" else "Cohen–Sutherland", about, what)
        self.assertEqual(get("Array.from(document.querySelectorAll('p.about span'), "
                             "s => s.className).join()"), "red,cream,blue", what)
        self.assertEqual(get("Image1.getAttribute('aria-label')"), words["name"], what)
        self.assertIn("красным пунктиром" if lang == "ru" else "dotted red",
                      get("Image1.getAttribute('aria-description')"), what)
        self.assertEqual(get("document.querySelector('#languages a[aria-current]').hreflang"),
                         lang, what + ": the switch shows the choice")
        # The form's own texts stay, whatever the language; the tab's title is the page's.
        self.assertEqual(get("[Form1.parentElement.querySelector('.clipdemo-caption')"
                             ".textContent, Button1.textContent, Button2.textContent].join()"),
                         "Form1,Ok,Clear", what)
        self.assertEqual(get("document.title"), words["title"], what)
        self.origin = self.box("Image1")[:2]
        for x, y in self.PRESSES:
            self.press(x + 0.5, y + 0.5)
        want = self.cliptrace("%d %d %d %d" % (self.PRESSES[-2] + self.PRESSES[-1]), lang)
        # The pass view's steps are cliptrace's lines in that language: the first step its
        # first three, the last step its verdict at the end.
        text = "document.getElementById('PassText').textContent"
        self.assertEqual(get(NEXT_FRAME % text), "\n".join(want.splitlines()[:3]),
                         what + ": the pass view's first step is cliptrace's in that language")
        get("PassLast.click()")
        last = get(text)
        self.assertTrue(last and want.rstrip("\n").endswith(last),
                        what + ": the pass view's verdict is cliptrace's in that language")
        self.assertLikeDesktop(self.PRESSES, what)
        return self.picture()

    def end(self, browser, lang, what):
        browser.click(*[c + 10 for c in self.box("Button1")[:2]])
        cdp.wait_for(lambda: browser.evaluate("document.documentElement.dataset.clipdemo")
                     == "ended", 60, "Ok to end the demonstration")
        words = RUSSIAN if lang == "ru" else ENGLISH
        self.assertEqual(browser.evaluate("document.getElementById('ended').textContent"
                                          ".replace(/\\s+/g, ' ')"), words["ended"], what)

    def loaded(self, browser):
        return browser.evaluate("performance.getEntriesByType('resource').map(e => "
                                "new URL(e.name).pathname)")

    def test_address_and_browser_choose_and_the_form_stays(self):
        english = self.check_page(self.browser, "en", "an English browser")
        self.assertNotIn("/locale/ru.json", self.loaded(self.browser), "no catalog for English")
        self.browser.open(self.server.url + "?lang=ru")
        russian = self.check_page(self.browser, "ru", "?lang=ru")
        self.assertEqual(russian, english, "the picture, label included, is the English one")
        self.assertIn("/locale/ru.json", self.loaded(self.browser))
        total = self.browser.evaluate(
            "performance.getEntriesByType('navigation').concat(performance.getEntriesByType("
            "'resource')).reduce((n, e) => n + e.decodedBodySize, 0)")
        # The page's budget, the Russian catalog included.
        self.assertLessEqual(total, 300 * 1024, "bytes the Russian page loads")
        self.end(self.browser, "ru", "the notice after Ok in Russian")
        # A browser that prefers Russian, told by its switch or by DevTools; the address wins.
        english_browser = self.browser
        for how, args, override, address, lang in (
                ("--accept-lang=ru", ["--accept-lang=ru,en"], None, "", "ru"),
                ("--accept-lang=ru with ?lang=en", ["--accept-lang=ru,en"], None, "?lang=en", "en"),
                ("an Accept-Language override", [], "ru-RU,ru", "", "ru"),
                ("a browser preferring Ukrainian, then Russian", ["--accept-lang=uk,ru,en"],
                 None, "", "ru")):
            with self.subTest(how):
                browser = cdp.Browser(args=args)
                self.addCleanup(browser.close)
                if override:
                    browser.send("Emulation.setUserAgentOverride", userAgent=browser.evaluate(
                        "navigator.userAgent"), acceptLanguage=override)
                browser.open(self.server.url + address)
                self.assertEqual(self.check_page(browser, lang, how), english, how)
                browser.close()
        self.browser = english_browser

    def test_the_switch_changes_the_language(self):
        b = self.browser
        for name, lang in (("Русский", "ru"), ("English", "en")):
            link = b.evaluate("(() => { const a = Array.from(document.querySelectorAll("
                              "'#languages a')).find(a => a.textContent == %r); const r = "
                              "a.getBoundingClientRect(); return [r.left + r.width / 2, "
                              "r.top + r.height / 2]; })()" % name)
            b.click(*link)
            cdp.wait_for(lambda: b.evaluate(
                "new URLSearchParams(location.search).get('lang') == %r && "
                "document.readyState == 'complete' && "
                "document.documentElement.dataset.clipdemo == 'running'" % lang), 60,
                "the page in " + lang)
            self.check_page(b, lang, "after choosing " + name)

    def test_notices_while_loading_and_on_failure_in_russian(self):
        slow = cdp.Server(SITE, breaks={"clipdemo.wasm": cdp.Break(
            delay=3, body=as_it_is, content_type="application/wasm")})
        self.addCleanup(slow.close)
        b = self.browser
        b.open(slow.url + "?lang=ru", ready=None)
        self.assertEqual(cdp.wait_for(lambda: b.evaluate(
            "document.documentElement && document.getElementById('loading') && "
            "getComputedStyle(document.getElementById('loading')).visibility == 'visible' && "
            "getComputedStyle(document.body).visibility == 'visible' && "
            "document.getElementById('loading').textContent"), 60, "the loading notice"),
            "Демонстрация загружается…")
        missing = cdp.Server(SITE, breaks={"clipdemo.wasm": cdp.Break(
            404, "text/plain", lambda p: b"no")})
        self.addCleanup(missing.close)
        b.open(missing.url + "?lang=ru", ready="failed")
        self.assertEqual(b.evaluate("document.getElementById('failed').textContent"),
                         "clipdemo: не удаётся загрузить clipdemo.wasm: сервер ответил 404 "
                         "Not Found")


class Screenshot(PageTest):
    """The README's pictures of the page, taken as a user sees it: on a laptop after a few
    presses, the pass view there at a step, and on a phone. Each is compared with the committed
    one where it shows the program's pictures (the label's glyphs aside in the form's), and
    written anew with CLIPDEMO_UPDATE_SCREENSHOT=1."""

    LAPTOP = (1366, 768)

    def setUp(self):
        super().setUp()
        self.browser.emulate(*self.LAPTOP, 1)
        self.browser.open(self.server.url)
        self.origin = self.box("Image1")[:2]

    def keep(self, name, shot, regions):
        """shot as docs/NAME, or compared with it in regions: (left, top, width, height, skip)
        in the shot's pixels, skip a box (left, top, right, bottom) within it or None."""
        os.makedirs(ARTIFACTS, exist_ok=True)
        with open(os.path.join(ARTIFACTS, name), "wb") as f:
            f.write(shot)
        committed = os.path.join(SOURCE_DIR, "docs", name)
        if os.environ.get("CLIPDEMO_UPDATE_SCREENSHOT") == "1":
            with open(committed, "wb") as f:
                f.write(shot)
            return
        self.assertTrue(os.path.isfile(committed), "no " + committed)
        with open(committed, "rb") as f:
            kept = cdp.decode_png(f.read())
        got = cdp.decode_png(shot)
        self.assertEqual(kept[:2], got[:2], "docs/%s has another size: run this test with "
                         "CLIPDEMO_UPDATE_SCREENSHOT=1" % name)
        for left, top, width, height, skip in regions:
            for y in range(top, top + height):
                for x in range(left, left + width):
                    if skip and skip[0] <= x < skip[2] and skip[1] <= y < skip[3]:
                        continue
                    self.assertEqual(kept[2][y][x], got[2][y][x], "docs/%s is out of date at "
                                     "(%d, %d): run this test with CLIPDEMO_UPDATE_SCREENSHOT=1"
                                     % (name, x, y))

    def picture_region(self, ratio):
        """The form's picture on the screen in device pixels, its label's cell left out."""
        left, top, width, height = self.box("Image1")
        s = width / WIDTH * ratio
        cell = self.label_cell((101, 13))
        x0, y0 = round(left * ratio), round(top * ratio)
        skip = (x0 + math.floor(cell[0] * s) - 1, y0 + math.floor(cell[1] * s) - 1,
                x0 + math.ceil(cell[2] * s) + 1, y0 + math.ceil(cell[3] * s) + 1)
        return (x0, y0, round(width * ratio), round(height * ratio), skip)

    def test_readme_screenshot(self):
        """The page on a laptop's screen after a few presses: the form and the pass view side
        by side, the view at the last segment."""
        for x, y in SideBySide.PRESSES[:9]:
            self.press(x + 0.5, y + 0.5)
        self.browser.evaluate(NEXT_FRAME % "0")
        self.keep("web-screenshot.png", self.browser.screenshot(), [self.picture_region(1)])

    def test_readme_pass_view_screenshot(self):
        """The pass view at the second pass of the corner missed by under a pixel, as the page
        shows it on a laptop: its block down to the step's text and the magnifier, its step's
        picture and magnifier compared exactly."""
        b = self.browser
        self.press(27.5, 349.5)
        self.press(154.5, 362.5)
        b.evaluate(NEXT_FRAME % "0")
        # The codes, the test, pass 1's move and new code, pass 2's exchange, then its move.
        b.evaluate("for (let i = 0; i < 5; ++i) PassNext.click()")
        self.assertEqual(b.evaluate("PassTrace.getAttribute('aria-live')"), "off",
                         "the whole trace is not a live region")
        left, top, width, _ = b.evaluate(
            "(() => { const r = Passes.parentElement.getBoundingClientRect(); "
            "return [r.left, r.top, r.width, r.height]; })()")
        bottom = max(sum(self.box(name)[1::2]) for name in ("PassText", "PassMagnifier")) + 8
        # A clip of whole pixels: Chromium resamples one of fractional size.
        x, y = math.floor(left), math.floor(top)
        shot = base64.b64decode(b.send("Page.captureScreenshot", format="png", clip={
            "x": x, "y": y, "width": math.ceil(left + width) - x,
            "height": math.ceil(bottom) - y, "scale": 1})["data"])
        regions = []
        for name in ("PassesPicture", "PassMagnifier"):
            x0, y0, w, h = (int(round(v)) for v in self.box(name))
            regions.append((x0 - x, y0 - y, w, h, None))
        self.keep("web-pass-view.png", shot, regions)

    def test_readme_phone_screenshot(self):
        """The page's first screen on a phone, 390 CSS pixels wide at two device pixels to one,
        after a link's points: the form scaled to the width, the view's picture and its step
        buttons below it."""
        self.browser = cdp.Browser(args=["--force-device-scale-factor=2"])
        self.addCleanup(self.browser.close)
        self.browser.emulate(390, 844, 2, mobile=True)
        self.browser.open(self.server.url + "#points=" + ";".join(
            "%d,%d" % p for p in SideBySide.PRESSES[:9]))
        self.browser.evaluate(NEXT_FRAME % "0")
        self.keep("web-phone.png", self.browser.screenshot(), [self.picture_region(2)])

    # A case of the view's own: the form's corner segment with P2 dragged lower and the area
    # narrowed, opened from its link.
    EXPLORED = ("#points=27,349;154,362&segment=27,349,170,390&area=50,50,400,351")

    def view_region(self, ratio):
        """The view's picture on the screen in device pixels, compared exactly."""
        left, top, width, height = self.box("PassesPicture")
        return (round(left * ratio), round(top * ratio), round(width * ratio),
                round(height * ratio), None)

    def test_readme_explored_screenshots(self):
        """The pass view on a case of its own, opened from its link, on a laptop and, its view
        scrolled to the top of the screen, on a phone."""
        self.browser.open("about:blank", ready=None)  # a new fragment alone would reload
        self.browser.open(self.server.url + self.EXPLORED)
        self.assertEqual(self.browser.evaluate(NEXT_FRAME % "Passes.dataset.case"), "explored")
        self.keep("web-explored.png", self.browser.screenshot(), [self.view_region(1)])
        phone = cdp.Browser(args=["--force-device-scale-factor=2"])
        self.addCleanup(phone.close)
        phone.emulate(390, 844, 2, mobile=True)
        phone.open(self.server.url + self.EXPLORED)
        phone.evaluate(NEXT_FRAME % "Passes.scrollIntoView({ block: 'start' })")
        self.browser = phone
        self.keep("web-phone-explored.png", phone.screenshot(), [self.view_region(2)])


class Replay(PageTest):
    """index.html#points=X,Y;...: the points entered at load through the form's handler, the
    picture and the pass view then as after pressing them; a link that names them wrongly
    enters nothing and says so in the page's language."""

    # Inside, outside on each side within the picture, twice the same point, the corner case
    # whose segment leaves nothing blue, an exchange.
    POINTS = [(100, 100), (27, 349), (154, 362), (560, 395), (300, 200), (300, 200), (5, 390),
              (50, 359), (400, 20), (568, 0), (10, 10)]
    SHOWN = "!document.getElementById('points-notice').hidden"

    def load(self, tail):
        self.browser.open("about:blank", ready=None)
        self.browser.open(self.server.url + tail)
        self.origin = self.box("Image1")[:2]  # the notice, when shown, stands above the form

    def test_a_link_replays_the_presses_pixel_for_pixel(self):
        b = self.browser
        for x, y in self.POINTS:
            self.press(x + 0.5, y + 0.5)
        pressed = self.picture()
        text = b.evaluate(NEXT_FRAME % "PassText.textContent")
        self.load("#points=" + ";".join("%d,%d" % p for p in self.POINTS))
        self.assertEqual(self.picture(), pressed, "the replayed picture")
        self.assertEqual(b.evaluate(NEXT_FRAME % "PassText.textContent"), text, "the view")
        self.assertFalse(b.evaluate(self.SHOWN))
        # The replay goes on as the presses did: the next press starts from the last point.
        self.press(200.5, 300.5)
        self.assertLikeDesktop(self.POINTS + [(200, 300)], "a press after the replay")

    def test_a_malformed_link_enters_nothing_and_says_so(self):
        b = self.browser
        start = self.picture()
        for tail in ("#points=1,2;", "#points=100,100;x,5", "#points=1.5,2", "#nothing"):
            self.load(tail)
            self.assertTrue(b.evaluate(self.SHOWN), tail)
            self.assertEqual(self.picture(), start, tail)
            self.assertEqual(b.evaluate("document.activeElement.id"), "Button1", tail)
        # The page works on; the first press starts from (0, 0).
        self.press(100.5, 100.5)
        self.assertLikeDesktop([(100, 100)], "a press after a malformed link")
        self.load("?lang=ru#points=1,")
        self.assertTrue(b.evaluate(self.SHOWN))
        self.assertIn("Точки этой ссылки", b.evaluate(
            "document.getElementById('points-notice').textContent"))
        # A mail program's escapes are undone.
        self.load("#points=100%2C100%3B300%2C200")
        self.assertFalse(b.evaluate(self.SHOWN))
        self.assertLikeDesktop([(100, 100), (300, 200)], "an escaped link")

    def test_links_open_on_their_case(self):
        """segment= and area=, alone or with points, in any order; spaced points as "Copy
        points" writes them; an area with no segment to clip is left unused."""
        b = self.browser
        # (link, the points entered, cliptrace's arguments for the view's own case or None)
        for tail, points, case in (
                ("#points=100,100;560,395&segment=100,100,200,380&area=50,50,400,351",
                 [(100, 100), (560, 395)], ("--rect", 50, 50, 400, 351, 100, 100, 200, 380)),
                ("#area=60,70,500,300&points=100,100;560,395", [(100, 100), (560, 395)],
                 ("--rect", 60, 70, 500, 300, 100, 100, 560, 395)),
                ("#segment=10,20,300,390", [], (10, 20, 300, 390)),
                ("#points=100 100;300   200", [(100, 100), (300, 200)], None),
                ("#points=100%20100%0A300%20200%0A", [(100, 100), (300, 200)], None),
                ("#area=60,70,500,300", [], None)):
            self.load(tail)
            self.assertFalse(b.evaluate(self.SHOWN), tail)
            self.assertLikeDesktop(points, tail)
            self.assertEqual(b.evaluate(NEXT_FRAME % "Passes.dataset.case"),
                             "explored" if case else "form", tail)
            if case:
                self.assertEqual(b.evaluate("PassText.textContent"), cliptrace_steps(*case)[0],
                                 tail)
            elif points:
                self.assertEqual(b.evaluate("PassText.textContent"),
                                 cliptrace_steps(*points[-2], *points[-1])[0], tail)
        # Back to the form from a case opened before any press: the view waits for one.
        self.load("#segment=10,20,300,390")
        b.evaluate(NEXT_FRAME % "PassReset.click()")
        self.assertEqual(b.evaluate("[Passes.dataset.case, PassStep.textContent].join()"),
                         "form,No segment yet")

    def test_a_changed_fragment_replays_as_a_fresh_start(self):
        b = self.browser
        link = "points=27,349;154,362&segment=30,40,500,380"
        seen = ("[Passes.dataset.case, PassStep.textContent, PassText.textContent, Array.from("
                "PassHistory.options, o => o.textContent).join('|'), document.activeElement.id]"
                ".join('/')")
        self.load("#" + link)
        fresh = (self.picture(), b.evaluate(NEXT_FRAME % seen))
        self.load("#points=100,100;300,200")
        self.press(400.5, 20.5)
        # The part's own link ("#") switches the part and keeps what was entered.
        b.evaluate("window.kept = 1; location.hash = ''")
        self.assertEqual(b.evaluate(NEXT_FRAME % "window.kept"), 1)
        self.assertLikeDesktop([(100, 100), (300, 200), (400, 20)], "after '#'")
        b.evaluate("location.hash = %r" % link)
        cdp.wait_for(lambda: b.evaluate(
            "!window.kept && document.readyState == 'complete' && "
            "document.documentElement.dataset.clipdemo == 'running' && "
            "!!document.getElementById('Passes')"), 60, "the page started afresh")
        self.assertEqual((self.picture(), b.evaluate(NEXT_FRAME % seen)), fresh)
        self.press(200.5, 300.5)
        self.assertLikeDesktop([(27, 349), (154, 362), (200, 300)], "a press after it")

    def test_a_malformed_link_names_its_wrong_word_and_place(self):
        """The word as text, never markup, cut to 40 bytes, its controls and direction marks
        shown as '?'."""
        b = self.browser
        start = self.picture()
        for tail, place, word in (("#points=100,100;x,5", 16, "x"),
                                  ("#points=1.5,2", 8, "1.5"),
                                  ("#nothing", 1, "nothing"),
                                  ("#segment=1,2,3", 14, None),
                                  ("#points=1,2&area=5,5,1,1", 17, "5,5,1,1"),
                                  ("#points=1,2&points=3,4", 12, "points"),
                                  ("#points=<b>x</b>,1", 8, "<b>x</b>"),
                                  ("#points=" + "9" * 100 + ",1", 8, "9" * 40),
                                  ("#points=%E2%80%AEabc%07,1", 8, "?abc?")):
            self.load(tail)
            self.assertTrue(b.evaluate(self.SHOWN), tail)
            notice = b.evaluate("[...document.getElementById('points-notice').childNodes]"
                                ".map(n => n.nodeType == 3 ? n.nodeValue : '<element>').join('')")
            self.assertTrue(notice.endswith(
                " It goes wrong at character %d: a figure is missing there." % place
                if word is None else ' It goes wrong at character %d: "%s".' % (place, word)),
                "%s: %r" % (tail[:40], notice))
            self.assertEqual(self.picture(), start, tail[:40])
        self.load("?lang=ru#points=1,2;x,5")
        self.assertIn("Ошибка в символе 12: «x».", b.evaluate(
            "document.getElementById('points-notice').textContent"))

    def test_a_link_too_long_to_open_is_not_offered(self):
        """An address of LongestLink (site/page_link.h) characters is offered; one press more,
        and Copy link says that it is too long and names Copy points."""
        b = self.browser
        longest = 1500000
        figure = lambda n: "1" if n == 1 else "-" + "1" * (n - 1)  # n characters, int32

        def pair(n):  # 3 to 23 characters
            return figure((n - 1) // 2) + "," + figure(n - 1 - (n - 1) // 2)

        points, room = [], longest - len(self.server.url) - len("#points=")
        while room > 23:
            points.append(pair(min(23, room - 4)))
            room -= len(points[-1]) + 1
        link = self.server.url + "#points=" + ";".join(points + [pair(room)])
        self.assertEqual(len(link), longest)
        self.load(link[len(self.server.url):])
        self.assertFalse(b.evaluate(self.SHOWN), b.evaluate("document.getElementById("
                                                            "'points-notice').textContent"))
        b.evaluate("PassCopyLink.click()")
        self.assertTrue(b.evaluate("PassCopyLink.dataset.link") == link, "offered")
        self.press(100.5, 100.5)
        b.evaluate("PassCopyLink.click()")
        self.assertEqual(b.evaluate("[PassCopyLink.dataset.link === undefined, "
                                    "PassCopyLink.textContent].join()"),
                         'true,Too long for a link: use "Copy points"')



if __name__ == "__main__":
    groups = sys.argv[1:] or [name for name, value in list(globals().items())
                              if isinstance(value, type) and issubclass(value, PageTest)
                              and value is not PageTest]
    suite = unittest.TestSuite(unittest.defaultTestLoader.loadTestsFromTestCase(globals()[g])
                               for g in groups)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)

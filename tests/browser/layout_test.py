#!/usr/bin/python3
"""The page's layout in headless Chromium at a laptop's, a wide screen's, a narrow window's and a
phone's sizes: what is in the window at once, that nothing runs off sideways or is cut off, the
pictures' scale, and that a tap on a scaled picture enters the pixel under it.

layout_test.py GROUP, with the environment of browser_test.py, whose fixture it shares.
"""

import base64
import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test as bt  # noqa: E402
import cdp  # noqa: E402

# The README's cases, the last segment with the longest steps: an exchange, then two moves.
POINTS = [(100, 100), (27, 349), (154, 362), (200, 150), (20, 400)]
LINK = "#points=" + ";".join("%d,%d" % p for p in POINTS)

# In the window at once on a laptop and a wide screen, at every step.
TOGETHER = ["Image1", "PassesPicture", "PassText", "PassMagnifier", "PassFirst", "PassPrev",
            "PassNext", "PassLast", "PassPlay"]

FORM_BLOCK = 668  # the form's block, as wide as its client area

# Every shown element within the window's width, and every box that holds text holding it whole:
# the problems found, as lines.
RUNS_OFF_OR_CUT = """(() => {
  const problems = [], width = document.documentElement.clientWidth;
  const name = (e) => e.id || e.tagName.toLowerCase() + (e.className ? '.' + e.className : '');
  if (document.documentElement.scrollWidth > width)
    problems.push('the page is ' + document.documentElement.scrollWidth + ' wide in ' + width);
  for (const e of document.body.querySelectorAll('*')) {
    if (!e.getClientRects().length) continue;
    const r = e.getBoundingClientRect();
    if (r.left < -0.5 || r.right > width + 0.5)
      problems.push(name(e) + ' runs off the window: ' + r.left + ' to ' + r.right);
    if (getComputedStyle(e).display === 'inline' || ['CANVAS', 'SELECT', 'OPTION', 'INPUT',
        'SCRIPT'].includes(e.tagName)) continue;
    const holds = e.classList.contains('clipdemo-label') || Array.from(e.childNodes).some(
      (n) => n.nodeType === Node.TEXT_NODE && n.nodeValue.trim());
    if (holds && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1))
      problems.push(name(e) + ' cuts its text: ' + e.scrollWidth + ' x ' + e.scrollHeight +
                    ' in ' + e.clientWidth + ' x ' + e.clientHeight);
  }
  return problems;
})()"""

BOXES = ("(() => Object.fromEntries(%r.map((id) => { const r = document.getElementById(id)"
         ".getBoundingClientRect(); return [id, [r.left, r.top, r.right, r.bottom]]; })))()")


def scale(natural, room, ratio):
    """The pictures' rule: their natural size where they fit; else the largest scale that makes
    each picture pixel a whole block of device pixels, if that leaves them at least 90% of the
    room; else the room."""
    if natural <= room:
        return 1
    whole = math.floor(room * ratio / natural) / ratio
    return whole if whole * natural >= 0.9 * room else room / natural


class Layout(bt.PageTest):
    def setUp(self):  # each check opens the page at a size of its own
        self.assertTrue(os.path.isfile(os.path.join(bt.SITE, "index.html")),
                        "no site at %r: build the web preset first" % bt.SITE)
        self.server = cdp.Server(bt.SITE)
        self.addCleanup(self.server.close)
        self.browser = cdp.Browser()
        self.addCleanup(self.browser.close)

    def on_screen_of(self, ratio):
        """A browser of its own on a screen of that density: Chromium's emulated density lays the
        page out in whole CSS pixels and scales the result, where a real one places a picture on
        device pixels."""
        browser = cdp.Browser(args=["--force-device-scale-factor=%d" % ratio])
        self.addCleanup(browser.close)
        self.browser = browser

    def open_at(self, width, height, ratio, mobile=False, tail=LINK):
        b = self.browser
        b.emulate(width, height, ratio, mobile)
        b.open("about:blank", ready=None)
        b.open(self.server.url + tail)
        b.evaluate(bt.NEXT_FRAME % "0")  # the view shows the link's last segment
        self.origin = self.box("Image1")[:2]

    def steps(self):
        """Goes through the view's steps from the first, yielding at each."""
        b = self.browser
        b.evaluate("PassFirst.click()")
        seen = None
        while True:
            text = b.evaluate("PassText.textContent")
            if text == seen:
                return
            seen = text
            yield text
            b.evaluate("PassNext.click()")

    def assertWhole(self, what):
        problems = self.browser.evaluate(RUNS_OFF_OR_CUT)
        self.assertEqual(problems, [], what)

    def test_a_laptop_and_a_wide_screen_show_the_press_and_its_step_together(self):
        b = self.browser
        for width, height, ratio, lang in ((1366, 768, 1, "en"), (1366, 768, 2, "en"),
                                           (1366, 768, 1, "ru"), (1920, 1080, 1, "en"),
                                           (1920, 1080, 2, "en")):
            what = "%d x %d at %d, %s" % (width, height, ratio, lang)
            with self.subTest(what):
                self.open_at(width, height, ratio, tail="?lang=%s%s" % (lang, LINK))
                window = b.evaluate("[innerWidth, innerHeight]")
                for step, _ in enumerate(self.steps()):
                    boxes = b.evaluate(BOXES % TOGETHER)
                    for element_id, (left, top, right, bottom) in boxes.items():
                        self.assertTrue(left >= 0 and top >= 0 and right <= window[0] and
                                        bottom <= window[1], "%s, step %d: %s at %s in %s" % (
                                            what, step, element_id, boxes[element_id], window))
                    self.assertWhole("%s, step %d" % (what, step))
                self.assertEqual(b.evaluate("[scrollX, scrollY]"), [0, 0], what)
                # Side by side, at their natural size.
                form = b.evaluate("Form1.parentElement.getBoundingClientRect().right")
                self.assertGreaterEqual(boxes["PassesPicture"][0], form, what)
                for element_id in ("Image1", "PassesPicture"):
                    left, top, right, bottom = boxes[element_id]
                    self.assertEqual([right - left, bottom - top], [bt.WIDTH, bt.HEIGHT],
                                     what + ": " + element_id)

    def test_a_narrow_window_and_a_phone_fit_the_width(self):
        b = self.browser
        for width, height, ratio, mobile in ((800, 900, 1, False), (800, 900, 2, False),
                                             (800, 900, 3, False), (390, 844, 1, True),
                                             (390, 844, 2, True), (390, 844, 3, True),
                                             (360, 740, 2, True)):
            what = "%d x %d at %d" % (width, height, ratio)
            with self.subTest(what):
                self.open_at(width, height, ratio, mobile)
                for step, _ in enumerate(self.steps()):
                    self.assertWhole("%s, step %d" % (what, step))
                # The form's block scaled as a whole, the view's picture alone, by the rule.
                room, form, picture = b.evaluate(
                    "[document.body.clientWidth, Form1.parentElement.getBoundingClientRect()"
                    ".width, Image1.getBoundingClientRect().width]")
                s = scale(FORM_BLOCK, room, ratio)
                self.assertAlmostEqual(form, FORM_BLOCK * s, delta=0.5, msg=what)
                self.assertAlmostEqual(picture, bt.WIDTH * s, delta=0.5, msg=what)
                view_room, view_picture = b.evaluate(
                    "(() => { const v = document.getElementById('Passes'), "
                    "style = getComputedStyle(v); return [v.clientWidth - parseFloat("
                    "style.paddingLeft) - parseFloat(style.paddingRight), "
                    "PassesPicture.getBoundingClientRect().width]; })()")
                self.assertAlmostEqual(view_picture, bt.WIDTH * scale(bt.WIDTH, view_room, ratio),
                                       delta=0.5, msg=what + ": the view's picture")

    def test_a_tap_on_a_scaled_picture_enters_the_pixel_under_it(self):
        # Fills the width at 390 (a third, half or all of a device pixel per picture pixel is
        # less than 90%); whole device pixels at 360 and ratio 2, one to a picture pixel.
        points = [(100, 100), (300, 200), (568, 400), (0, 0), (27, 349), (154, 362)]
        for width, height, ratio in ((390, 844, 3), (390, 844, 1), (360, 740, 2)):
            what = "%d x %d at %d" % (width, height, ratio)
            with self.subTest(what):
                self.on_screen_of(ratio)
                b = self.browser
                self.open_at(width, height, ratio, mobile=True, tail="")
                left, top, box_width, _ = self.box("Image1")
                s = box_width / bt.WIDTH
                self.assertLess(s, 1, what)
                for x, y in points:  # the middle of each pixel's block
                    b.touch(left + (x + 0.5) * s, top + (y + 0.5) * s)
                self.assertLikeDesktop(points, what)
                if s * ratio == round(s * ratio):
                    self.assertWholeBlocks(int(s * ratio), what)

    def assertWholeBlocks(self, block, what):
        """Each picture pixel is a block x block square of device pixels on the screen."""
        bitmap = self.picture()
        left, top, width, height = self.box("Image1")
        ratio = self.browser.evaluate("devicePixelRatio")
        self.assertEqual((width * ratio, height * ratio), (bt.WIDTH * block, bt.HEIGHT * block),
                         what)
        # The whole window: Chromium resamples a clip of fractional size.
        _, _, rows = cdp.decode_png(self.browser.screenshot())
        du, dv = round(left * ratio), round(top * ratio)
        cell = self.label_cell((101, 13))
        for v in range(bt.HEIGHT * block):
            for u in range(bt.WIDTH * block):
                x, y = u // block, v // block
                if cell[0] <= x < cell[2] and cell[1] <= y < cell[3]:
                    continue
                if rows[dv + v][du + u] != bitmap[y * bt.WIDTH + x]:
                    self.fail("%s: device pixel (%d, %d) is %s, not picture pixel (%d, %d), %s"
                              % (what, u, v, rows[dv + v][du + u], x, y,
                                 bitmap[y * bt.WIDTH + x]))


if __name__ == "__main__":
    groups = sys.argv[1:] or ["Layout"]
    suite = unittest.TestSuite(unittest.defaultTestLoader.loadTestsFromTestCase(globals()[g])
                               for g in groups)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)

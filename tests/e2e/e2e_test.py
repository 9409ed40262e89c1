#!/usr/bin/env python3
"""End-to-end tests: the built clipdemo on a real X server with a window manager.

Starts its own Xvfb (on a free display, chosen by the server) and openbox, starts the program
as a user would, drives it with xdotool and reads what reaches the screen with xwd. Waits on
events (the window mapped, a pixel changed, the process ended), never on long fixed sleeps.
When a check fails, a PNG of the screen at that moment is kept beside the test log and named
in the failure. The program is taken from $CLIPDEMO_PROGRAM.
"""

import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = os.environ.get("CLIPDEMO_PROGRAM", "")
ARTIFACTS = os.environ.get("CLIPDEMO_E2E_ARTIFACTS", os.path.join(os.getcwd(), "e2e-artifacts"))

WHITE, BLACK, CREAM = (255, 255, 255), (0, 0, 0), (255, 251, 240)
RED, BLUE = (255, 0, 0), (0, 0, 255)
PICTURE = (8, 8)  # the picture's place in the window's client area
OK_BUTTON, CLEAR_BUTTON = (584 + 37, 8 + 12), (584 + 37, 48 + 12)


def wait_for(condition, timeout=10.0, what="a condition"):
    """Polls condition until it returns something true; returns that, or raises."""
    deadline = time.monotonic() + timeout
    delay = 0.005
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(delay)
        delay = min(delay * 2, 0.1)


class Screen:
    """An X server with a window manager, for the whole suite."""

    def __init__(self):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["QT_SCALE_FACTOR"] = "1"
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run("xprop", "-root"),
                 what="the window manager")

    def run(self, *args, check=False):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, check=check)
        return result.stdout

    def close(self):
        for p in (self.wm, self.xvfb):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()


class Program:
    """One run of clipdemo, its window found and measured."""

    def __init__(self, screen, args=()):
        self.screen = screen
        self.process = subprocess.Popen([PROGRAM, *args], env=screen.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = wait_for(self._find, what="the window to be mapped")
        info = screen.run("xwininfo", "-id", self.window)
        self.x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        self.y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
        self.width = int(re.search(r"Width:\s+(\d+)", info).group(1))
        self.height = int(re.search(r"Height:\s+(\d+)", info).group(1))
        # The first paint has reached the screen once the picture's frame shows.
        wait_for(lambda: self.picture_pixel(50, 50) == BLACK, what="the first paint")

    def _find(self):
        out = self.screen.run("xdotool", "search", "--onlyvisible", "--name", "^Form1$").split()
        return out[0] if out else None

    def xprop(self, name):
        return self.screen.run("xprop", "-id", self.window, name)

    # The screen: the client area as (r, g, b) rows.
    def capture(self):
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.screen.env,
                              capture_output=True, check=True).stdout
        return XwdImage(data).crop(self.x, self.y, self.width, self.height)

    def picture_pixel(self, x, y):
        return self.capture()[PICTURE[1] + y][PICTURE[0] + x]

    def picture(self):
        rows = self.capture()
        return [row[PICTURE[0]:PICTURE[0] + 569] for row in rows[PICTURE[1]:PICTURE[1] + 401]]

    # Input.
    def move(self, x, y):  # client coordinates
        self.screen.run("xdotool", "mousemove", str(self.x + x), str(self.y + y))

    def click(self, x, y, button=1, keys=()):
        self.move(x, y)
        for k in keys:
            self.screen.run("xdotool", "keydown", k)
        self.screen.run("xdotool", "click", str(button))
        for k in keys:
            self.screen.run("xdotool", "keyup", k)

    def press(self, x, y, button=1, keys=()):  # picture coordinates
        self.click(PICTURE[0] + x, PICTURE[1] + y, button, keys)

    def key(self, name):
        self.screen.run("xdotool", "key", "--clearmodifiers", name)

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class XwdImage:
    """Just enough of the XWD format for a 24-bit TrueColor screen."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        header_size, self.width, self.height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, self.bytes_per_line = fields[7], fields[11], fields[12]
        ncolors = fields[19]
        if bits_per_pixel not in (24, 32):
            raise ValueError("expected 24 or 32 bits per pixel, got %d" % bits_per_pixel)
        self.step = bits_per_pixel // 8
        self.big_endian = byte_order != 0
        self.pixels = data[header_size + 12 * ncolors:]

    def crop(self, x0, y0, w, h):
        rows, n = [], self.step
        for y in range(y0, y0 + h):
            start = y * self.bytes_per_line + n * x0
            line = self.pixels[start:start + n * w]
            if self.big_endian:  # most significant byte first: (pad,) r, g, b
                rows.append([tuple(line[i + n - 3:i + n]) for i in range(0, n * w, n)])
            else:  # b, g, r (, pad)
                rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, n * w, n)])
        return rows


def expected_start(x, y):
    """The starting picture by the rules; None where it is not fixed (grey frame, label)."""
    if x in (0, 568) or y in (0, 400):
        return None  # the desktop's button-shadow grey, checked separately
    if not (50 <= x <= 518 and 50 <= y <= 350):
        return WHITE
    if x in (50, 518) or y in (50, 350):
        return BLACK
    if 60 <= x < 161 and 60 <= y < 73:
        return None
    return CREAM


SCREEN = None


class E2E(unittest.TestCase):
    def setUp(self):
        self.program = self.start()

    def start(self, args=()):
        try:
            return Program(SCREEN, args)
        except TimeoutError as e:
            self.fail("%s (screenshot: %s)" % (e, self.screenshot()))

    def tearDown(self):
        self.program.stop()

    def screenshot(self):
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = os.path.join(ARTIFACTS, self.id().split(".")[-1] + ".png")
        xwd = subprocess.run(["xwd", "-root", "-silent"], env=SCREEN.env, capture_output=True).stdout
        with tempfile.NamedTemporaryFile(suffix=".xwd") as f:
            f.write(xwd)
            f.flush()
            subprocess.run(["convert", "xwd:" + f.name, path], capture_output=True)
        return path

    def check(self, condition, message):
        if not condition:
            self.fail("%s (screenshot: %s)" % (message, self.screenshot()))

    def wait(self, condition, what, timeout=5.0):
        try:
            return wait_for(condition, timeout, what)
        except TimeoutError as e:
            self.check(False, str(e))

    def wait_pixel(self, x, y, color, what=None):
        try:
            wait_for(lambda: self.program.picture_pixel(x, y) == color, timeout=5)
        except TimeoutError:
            got = self.program.picture_pixel(x, y)
            self.check(False, "%s: picture pixel (%d, %d) is %s, not %s"
                       % (what or "waiting", x, y, got, color))

    def expect_pixels(self, picture, expected, what):
        for (x, y), color in expected.items():
            self.check(picture[y][x] == color,
                       "%s: picture pixel (%d, %d) is %s, not %s" % (what, x, y, picture[y][x], color))

    def clear(self):
        self.program.click(*CLEAR_BUTTON)
        self.wait_pixel(60, 60, CREAM, "after Clear")

    def count(self, picture, color):
        return sum(row.count(color) for row in picture)

    # The window as the window manager sees it.
    def test_window_title_size_place_and_hints(self):
        p = self.program
        self.check(SCREEN.run("xdotool", "getwindowname", p.window).strip() == "Form1", "title")
        self.check((p.width, p.height) == (668, 420), "client size %dx%d" % (p.width, p.height))
        extents = re.findall(r"\d+", p.xprop("_NET_FRAME_EXTENTS").split("=")[-1])
        left, _, top, _ = map(int, extents)
        self.check((p.x - left, p.y - top) == (193, 114),
                   "frame at (%d, %d)" % (p.x - left, p.y - top))
        hints = p.xprop("WM_NORMAL_HINTS")
        self.check("minimum size: 668 by 420" in hints and "maximum size: 668 by 420" in hints,
                   "min = max size hints: " + hints)
        allowed = p.xprop("_NET_WM_ALLOWED_ACTIONS")
        for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                       "_NET_WM_ACTION_MAXIMIZE_VERT"):
            self.check(action not in allowed, action + " allowed: " + allowed)
        motif = re.findall(r"0x[0-9a-f]+|\d+", p.xprop("_MOTIF_WM_HINTS").split("=")[-1])
        self.check(len(motif) >= 2, "no _MOTIF_WM_HINTS")
        flags, functions = int(motif[0], 0), int(motif[1], 0)
        # Functions given (flag 1), not "all but" (bit 1), and neither minimise (8) nor maximise (16).
        self.check(flags & 1 and not functions & (1 | 8 | 16), "_MOTIF_WM_HINTS functions %#x" % functions)

    def test_starting_picture_on_the_screen(self):
        picture = self.program.picture()
        grey = picture[0][0]
        self.check(grey[0] == grey[1] == grey[2] and 60 < grey[0] < 220, "frame grey %s" % (grey,))
        for y in range(401):
            for x in range(569):
                want = expected_start(x, y)
                got = picture[y][x]
                if want is None and (x in (0, 568) or y in (0, 400)):
                    want = grey
                if want is not None and got != want:
                    self.check(False, "start-up pixel (%d, %d) is %s, not %s" % (x, y, got, want))
        ink = [(x, y) for y in range(60, 73) for x in range(60, 161) if sum(picture[y][x]) < 300]
        self.check(ink and min(x for x, _ in ink) <= 62 and max(x for x, _ in ink) > 150,
                   "the label's ink")

    # Presses and their segments.
    def test_segments_and_the_pen_carried_to_the_next_marker(self):
        p = self.program
        p.press(100, 100)
        self.wait_pixel(75, 75, BLUE, "first press")
        pic = p.picture()
        self.expect_pixels(pic, {(99, 98): BLACK, (101, 99): BLACK, (100, 99): CREAM,
                                 (100, 100): RED, (48, 48): RED, (49, 49): CREAM, (50, 50): BLUE},
                           "first press at (100, 100)")
        self.check(self.count(pic, BLUE) == 50, "first press: %d blue pixels" % self.count(pic, BLUE))

        # Left to right across the area, from (0, 200): blue from (519, 210), (50, 200) left out.
        p.press(0, 200)
        self.wait_pixel(1, 199, CREAM, "press at (0, 200)")
        self.clear()
        p.press(568, 210)
        self.wait_pixel(519, 210, BLUE, "crossing")
        pic = p.picture()
        self.expect_pixels(pic, {(51, 200): BLUE, (50, 200): BLACK}, "crossing")
        self.check(self.count(pic, BLUE) == 469, "crossing: %d blue pixels" % self.count(pic, BLUE))

        # The sub-pixel corner miss: nothing blue, yet the next marker is drawn blue.
        p.press(27, 349)
        self.wait_pixel(27, 349, RED, "press at (27, 349)")
        self.clear()
        p.press(154, 362)
        self.wait_pixel(154, 362, RED, "corner miss")
        self.check(self.count(p.picture(), BLUE) == 0, "corner miss drew blue")
        p.press(300, 200)
        self.wait_pixel(299, 198, BLUE, "marker after the corner miss")
        self.check(p.picture_pixel(163, 351) == BLUE, "(154, 362)-(300, 200) clipped from (163, 351)")

        # Wholly outside: red only, and the next marker in the red dotted pen.
        p.press(10, 300)
        self.wait_pixel(10, 300, RED, "press at (10, 300)")
        self.clear()
        p.press(10, 380)
        self.wait_pixel(10, 380, RED, "wholly outside")
        self.check(self.count(p.picture(), BLUE) == 0, "wholly outside drew blue")
        p.press(300, 100)
        self.wait_pixel(300, 98, RED, "dotted marker")
        self.check(p.picture_pixel(299, 98) == CREAM, "the dotted marker's gap")

    def test_every_button_and_modifier_enters_a_point_alike(self):
        p = self.program
        inputs = [(120, 90, 3, ()), (400, 300, 2, ()), (30, 380, 1, ("shift",)),
                  (560, 20, 1, ("ctrl",)), (250, 250, 3, ("shift", "ctrl"))]
        for x, y, button, keys in inputs:
            p.press(x, y, button, keys)
            self.wait_pixel(x, y, RED, "press %s" % ((x, y, button, keys),))
        varied = p.picture()
        p.stop()
        self.program = plain = self.start()
        for x, y, _, _ in inputs:
            plain.press(x, y)
            self.wait_pixel(x, y, RED, "plain press at (%d, %d)" % (x, y))
        self.check(plain.picture() == varied, "right, middle, Shift and Ctrl presses differ from left ones")

    def test_double_click_enters_two_points(self):
        p = self.program
        p.move(PICTURE[0] + 300, PICTURE[1] + 200)
        SCREEN.run("xdotool", "click", "--repeat", "2", "--delay", "40", "1")
        # The second press draws its marker in the blue pen the first one left.
        self.wait_pixel(299, 198, BLUE, "double click's second marker")

    def test_captured_press_outside_the_window(self):
        p = self.program
        p.move(PICTURE[0] + 100, PICTURE[1] + 100)
        SCREEN.run("xdotool", "mousedown", "1")
        self.wait_pixel(75, 75, BLUE, "the left press")
        # Screen (40, 30) lies above and left of the window: picture coordinates far negative.
        SCREEN.run("xdotool", "mousemove", "40", "30", "click", "3")
        outside = (40 - p.x - PICTURE[0], 30 - p.y - PICTURE[1])
        self.check(outside[0] < -100 and outside[1] < -80, "the window sits at (%d, %d)" % (p.x, p.y))
        SCREEN.run("xdotool", "mousemove", str(p.x + 300), str(p.y + 300), "mouseup", "1")
        # (100, 100)-(-152, -92) clips to (50, 61)-(100, 100) when the window is where it belongs.
        if outside == (-152, -92):
            self.wait_pixel(50, 61, BLUE, "the captured press's clipped part")
        # The outside point is now the last one: the next segment runs from it.
        p.press(200, 200)
        if outside == (-152, -92):
            self.wait_pixel(50, 75, BLUE, "the segment from the outside point")  # (50, 75)-(200, 200)
        else:
            self.wait_pixel(200, 200, RED, "the next press")

    def test_press_beside_the_picture_enters_nothing(self):
        p = self.program
        p.click(630, 300)
        p.click(3, 200, button=3)
        p.press(300, 200)
        self.wait_pixel(300, 200, RED, "the press after")
        after = p.picture()
        p.stop()
        self.program = fresh = self.start()
        fresh.press(300, 200)
        self.wait_pixel(300, 200, RED, "the press on a fresh start")
        self.check(fresh.picture() == after, "a press beside the picture entered a point")

    # The keyboard and the ways out.
    def button_looks(self):
        rows = self.program.capture()
        return tuple(tuple(tuple(r[584:659]) for r in rows[y:y + 25]) for y in (8, 48))

    def test_enter_at_start_ends_the_program(self):
        self.program.key("Return")
        self.check(self.program.wait_exit() == 0, "Enter at start did not end with status 0")

    def test_extra_arguments_are_ignored(self):
        self.program.stop()
        self.program = self.start(["--no-such-option", "extra", "-x"])
        self.program.press(100, 100)
        self.wait_pixel(75, 75, BLUE, "a press with extra arguments")
        self.program.key("Return")
        self.check(self.program.wait_exit() == 0, "did not end with status 0")

    def test_space_at_start_ends_the_program(self):
        self.program.key("space")
        self.check(self.program.wait_exit() == 0, "Space at start did not end with status 0")

    def settled_looks(self):
        """The buttons once the window is active and they have been repainted for it."""
        window = int(self.program.window)
        self.wait(lambda: ("0x%x" % window) in SCREEN.run("xprop", "-root", "_NET_ACTIVE_WINDOW"),
                  "the window to be active")
        previous = [None]

        def steady():
            now = self.button_looks()
            same, previous[0] = now == previous[0], now
            return same and now
        return self.wait(steady, "the buttons to settle")

    def test_focus_moves_and_escape_does_nothing(self):
        # Focus frames show once the keyboard has moved the focus, so the two looks to tell
        # apart are taken after Tab and Shift+Tab.
        p = self.program
        start = self.settled_looks()
        p.key("Escape")
        p.key("Tab")
        on_clear = self.wait(lambda: self.button_looks() != start and self.settled_looks(),
                             "Tab to move the focus")
        p.key("shift+Tab")
        on_ok = self.wait(lambda: self.button_looks() != on_clear and self.settled_looks(),
                          "Shift+Tab to move the focus back")
        self.check(on_ok[1] != on_clear[1] and on_ok[0] != on_clear[0], "the focus moved")
        for key, look in (("Right", on_clear), ("Left", on_ok), ("Down", on_clear), ("Up", on_ok)):
            p.key(key)
            self.wait(lambda: self.button_looks() == look, key + " to move the focus")
        p.press(200, 200)  # presses on the picture leave the focus on "Ok"
        self.wait_pixel(200, 200, RED, "press")
        self.check(p.process.poll() is None, "Escape ended the program")
        p.key("Return")
        self.check(p.wait_exit() == 0, "Enter on Ok did not end with status 0")

    def test_enter_after_clear_repaints(self):
        p = self.program
        p.press(200, 200)
        self.wait_pixel(200, 200, RED, "press")
        self.clear()
        p.press(300, 250)
        self.wait_pixel(300, 250, RED, "press after Clear")
        p.key("Return")
        self.wait_pixel(300, 250, CREAM, "Enter on Clear")
        self.check(p.process.poll() is None, "Enter on Clear ended the program")
        SCREEN.run("wmctrl", "-c", "Form1")
        self.check(p.wait_exit() == 0, "the close box did not end with status 0")

    def test_ok_and_the_close_box_end_with_status_zero(self):
        self.program.click(*OK_BUTTON)
        self.check(self.program.wait_exit() == 0, "Ok did not end with status 0")
        self.program = self.start()
        SCREEN.run("wmctrl", "-c", "Form1")  # the window manager's close request
        self.check(self.program.wait_exit() == 0, "the close box did not end with status 0")


def main():
    global SCREEN
    if not PROGRAM or not os.access(PROGRAM, os.X_OK):
        print("CLIPDEMO_PROGRAM must name the built clipdemo", file=sys.stderr)
        return 2
    missing = [t for t in ("Xvfb", "openbox", "xdotool", "xwd", "xwininfo", "xprop", "wmctrl", "convert")
               if not shutil.which(t)]
    if missing:
        print("missing tools: " + " ".join(missing), file=sys.stderr)
        return 2
    SCREEN = Screen()
    try:
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        result = unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[1:], exit=False).result
    finally:
        SCREEN.close()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())

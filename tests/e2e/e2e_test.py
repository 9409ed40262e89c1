#!/usr/bin/env python3
"""End-to-end tests: the built clipdemo on a real X server with a window manager.

Starts its own Xvfb (on a free display from :10 up, never a user's :0) and openbox, starts the
program as a user would, drives it with xdotool and reads what reaches the screen with xwd.
Waits on events (the server's own ready signal, the window manager's check window, the window
mapped, a pixel changed, the process ended), never on long fixed sleeps, with limits generous
enough for a cold machine (a first font cache, a first server start). When a check fails, a PNG
of the screen at that moment is kept beside the test log and named in the failure; when anything
fails, the server's and the window manager's output are kept there too. Every server and
program the suite starts runs in its own process group and is stopped however the suite ends:
a failure, an exception, SIGTERM or SIGINT, and (through the parent-death signal) even SIGKILL.
The program is taken from $CLIPDEMO_PROGRAM.
"""

import ctypes
import json
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from polling import wait_for  # noqa: E402

PROGRAM = os.environ.get("CLIPDEMO_PROGRAM", "")
# Reads the program's controls over the accessibility bus; Debian's python3 has its binding.
A11Y_EXTENTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "a11y_extents.py")
ARTIFACTS = os.environ.get("CLIPDEMO_E2E_ARTIFACTS", os.path.join(os.getcwd(), "e2e-artifacts"))

WHITE, BLACK, CREAM = (255, 255, 255), (0, 0, 0), (255, 251, 240)
RED, BLUE = (255, 0, 0), (0, 0, 255)
PICTURE = (8, 8)  # the picture's place in the window's client area
OK_BUTTON, CLEAR_BUTTON = (584 + 37, 8 + 12), (584 + 37, 48 + 12)


# Limits for what a cold, loaded machine does once: the first server start, the first font cache.
START_TIMEOUT = 120.0


def die_with_parent():
    """Runs in a child before exec: SIGKILL it if the suite dies, however it dies."""
    os.setsid()
    try:
        ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
    except (OSError, AttributeError):
        pass


def stop_group(process, grace=5.0):
    """Stops a child started with die_with_parent and everything in its process group."""
    if process is None:
        return
    for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, grace)):
        try:
            os.killpg(process.pid, sig)
        except (ProcessLookupError, PermissionError):
            pass
        try:
            process.wait(wait)
            return
        except subprocess.TimeoutExpired:
            continue


class Screen:
    """An X server, with a window manager unless asked not to, and with a session bus whose
    accessibility bus the programs started on it join if asked."""

    def __init__(self, wm=True, name="screen", size="1920x1200", a11y=False):
        self.xvfb = self.wm = self.bus = None
        self.size = size
        self.logs = tempfile.mkdtemp(prefix="clipdemo-e2e-")
        self.name = name
        runtime = os.path.join(self.logs, "runtime")
        os.mkdir(runtime, 0o700)
        # A server that goes away while starting (its display number taken after all, or stopped
        # from outside) is replaced by a new one on another number, a few times.
        for attempt in range(1, 4):
            try:
                self._start_server()
                self.env = dict(os.environ, DISPLAY=self.display, QT_SCALE_FACTOR="1",
                                XDG_RUNTIME_DIR=runtime)
                self.env.pop("QT_QPA_PLATFORM", None)
                self.env.pop("WAYLAND_DISPLAY", None)
                self._wait_for_clients()
                if wm:
                    self._start_wm()
                if a11y:
                    self._start_bus()
                return
            except (RuntimeError, TimeoutError) as e:
                self._note("attempt %d failed: %s" % (attempt, e))
                stop_group(self.bus)
                if self.bus is not None:
                    self.bus.stdout.close()
                stop_group(self.wm)
                stop_group(self.xvfb)
                self.wm = self.xvfb = self.bus = None
                if attempt == 3:
                    self.keep_logs()
                    self.close()
                    raise
            except BaseException:
                self.keep_logs()
                self.close()
                raise

    def _note(self, line):
        with open(os.path.join(self.logs, "xvfb.log"), "a") as f:
            f.write("e2e: %s\n" % line)

    def _wait_for_clients(self):
        def accepts():
            if self.xvfb.poll() is not None:
                raise RuntimeError("Xvfb on %s exited with status %s" % (self.display, self.xvfb.returncode))
            return subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                  capture_output=True).returncode == 0
        wait_for(accepts, START_TIMEOUT, "Xvfb on %s to accept a client" % self.display)

    def _start_server(self):
        # A free display from :10 up, so that a user's own session keeps :0; the server says
        # on the pipe when it accepts connections. A number taken meanwhile by another server
        # makes this one exit at once, and the next number is tried.
        for number in range(10, 200):
            if os.path.exists("/tmp/.X%d-lock" % number) or os.path.exists("/tmp/.X11-unix/X%d" % number):
                continue
            read_fd, write_fd = os.pipe()
            log = open(os.path.join(self.logs, "xvfb.log"), "ab")
            self.xvfb = subprocess.Popen(
                ["Xvfb", ":%d" % number, "-displayfd", str(write_fd), "-screen", "0", self.size + "x24",
                 "-nolisten", "tcp"],
                pass_fds=(write_fd,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                preexec_fn=die_with_parent)
            os.close(write_fd)
            log.close()
            said = b""
            deadline = time.monotonic() + START_TIMEOUT
            with os.fdopen(read_fd, "rb") as f:
                while b"\n" not in said and time.monotonic() < deadline:
                    ready, _, _ = select.select([f], [], [], 0.5)
                    if ready:
                        chunk = os.read(f.fileno(), 64)
                        if not chunk:
                            break  # the server exited
                        said += chunk
                    elif self.xvfb.poll() is not None:
                        break
            if said.strip():
                self.display = ":" + said.decode().strip()
                self._note("Xvfb %d ready on %s" % (self.xvfb.pid, self.display))
                return
            stop_group(self.xvfb)
            self.xvfb = None
            if time.monotonic() >= deadline:
                raise TimeoutError("timed out waiting for Xvfb to accept connections")
        raise RuntimeError("Xvfb did not start on any display from :10 to :199")

    def _start_wm(self):
        self._note("openbox on %s" % self.display)
        log = open(os.path.join(self.logs, "openbox.log"), "ab")
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=log, preexec_fn=die_with_parent)
        log.close()

        # Managing windows: the check window on the root, itself naming the same window.
        def ready():
            if self.wm.poll() is not None:
                raise RuntimeError("openbox exited with status %s" % self.wm.returncode)
            found = re.search(r"window id # (0x[0-9a-f]+)", self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
            return found and found.group(1) in self.run("xprop", "-id", found.group(1),
                                                        "_NET_SUPPORTING_WM_CHECK")
        wait_for(ready, START_TIMEOUT, "the window manager")

    def _start_bus(self):
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, text=True, preexec_fn=die_with_parent)
        ready, _, _ = select.select([self.bus.stdout], [], [], START_TIMEOUT)
        address = self.bus.stdout.readline().strip() if ready else ""
        if not address:
            raise RuntimeError("the session bus gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # The accessibility bus up before any program starts, so that each joins it.
        subprocess.run(["/usr/bin/python3", A11Y_EXTENTS, "--wake"], env=self.env, check=True,
                       capture_output=True, timeout=START_TIMEOUT)

    def extents(self, app, *names):
        """Each named control's box, its parent's and its grandparent's, on the screen."""
        result = subprocess.run(["/usr/bin/python3", A11Y_EXTENTS, app, *names], env=self.env,
                                capture_output=True, text=True, timeout=60)
        return json.loads(result.stdout or "{}")

    def names(self, app, prefix):
        """The accessible names of app's controls that begin with prefix, as they stand now."""
        result = subprocess.run(["/usr/bin/python3", A11Y_EXTENTS, "--names", app, prefix],
                                env=self.env, capture_output=True, text=True, timeout=60)
        return json.loads(result.stdout or "[]")

    def run(self, *args, check=False):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, check=check)
        return result.stdout

    def keep_logs(self):
        """Copies the server's and the window manager's output beside the test log."""
        os.makedirs(ARTIFACTS, exist_ok=True)
        for name in ("xvfb.log", "openbox.log"):
            path = os.path.join(self.logs, name)
            if os.path.exists(path):
                shutil.copy(path, os.path.join(ARTIFACTS, "%s-%s" % (self.name, name)))

    def stop_server(self):
        stop_group(self.xvfb)

    def close(self):
        stop_group(self.bus)
        if self.bus is not None:
            self.bus.stdout.close()
        stop_group(self.wm)
        stop_group(self.xvfb)
        shutil.rmtree(self.logs, ignore_errors=True)


class Program:
    """One run of clipdemo, its window found and measured."""

    def __init__(self, screen, args=(), scale=1):
        self.screen = screen
        self.scale = scale
        env = dict(screen.env, QT_SCALE_FACTOR=str(scale))
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen([PROGRAM, *args], env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=self.errors,
                                        preexec_fn=die_with_parent)
        self.window = wait_for(self._find, START_TIMEOUT, "the window to be mapped")
        info = screen.run("xwininfo", "-id", self.window)
        self.x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        self.y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
        self.width = int(re.search(r"Width:\s+(\d+)", info).group(1))
        self.height = int(re.search(r"Height:\s+(\d+)", info).group(1))
        # The first paint has reached the screen once the picture's frame shows.
        wait_for(lambda: self.picture_pixel(50, 50) == BLACK, START_TIMEOUT, "the first paint")

    def _find(self):
        out = self.screen.run("xdotool", "search", "--onlyvisible", "--name", "^Form1$").split()
        return out[0] if out else None

    def xprop(self, name):
        return self.screen.run("xprop", "-id", self.window, name)

    # The screen: the client area as (r, g, b) rows, in device pixels.
    def capture(self, x=0, y=0, width=None, height=None):
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.screen.env,
                              capture_output=True, check=True).stdout
        return XwdImage(data).crop(self.x + x, self.y + y, width or self.width, height or self.height)

    def device(self, logical):
        """A device pixel well inside the block that shows the window's pixel at logical."""
        return int((logical + 0.5) * self.scale)

    def picture_pixel(self, x, y):
        return self.capture(self.device(PICTURE[0] + x), self.device(PICTURE[1] + y), 1, 1)[0][0]

    def stderr(self):
        self.errors.seek(0)
        return self.errors.read().decode(errors="replace")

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
        stop_group(self.process, 1.0)  # anything it left in its group
        self.errors.close()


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

    def start(self, args=(), scale=1, screen=None):
        try:
            return Program(screen or SCREEN, args, scale)
        except TimeoutError as e:
            self.fail("%s (screenshot: %s)" % (e, self.screenshot()))

    def tearDown(self):
        self.program.stop()

    def screenshot(self):
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = os.path.join(ARTIFACTS, self.id().split(".")[-1] + ".png")
        screen = getattr(self, "shots", None) or SCREEN
        xwd = subprocess.run(["xwd", "-root", "-silent"], env=screen.env, capture_output=True).stdout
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

    # Capture follows the left button alone.
    def outside(self):
        """Screen (40, 30), above and left of the window; its picture coordinates."""
        p = self.program
        return 40 - p.x - PICTURE[0], 30 - p.y - PICTURE[1]

    def hold_on_picture(self, x, y, button):
        p = self.program
        p.move(PICTURE[0] + x, PICTURE[1] + y)
        SCREEN.run("xdotool", "mousedown", str(button))
        self.wait_pixel(x, y, RED, "the press of button %d at (%d, %d)" % (button, x, y))

    def captured_press(self, x, y):
        """A left press held at (x, y), a right press outside the window, the release."""
        self.hold_on_picture(x, y, 1)
        SCREEN.run("xdotool", "mousemove", "40", "30", "click", "3")
        self.program.move(PICTURE[0] + x, PICTURE[1] + y)
        SCREEN.run("xdotool", "mouseup", "1")

    def after_capture(self, sequence):
        """Runs sequence, then a capture and a last press; returns the picture, and checks that the
        captured press outside entered its point."""
        p = self.program
        sequence()
        p.press(300, 200)  # presses are handled in order: once this shows, all before it did
        self.wait_pixel(300, 200, RED, "the press after the sequence")
        self.check(self.outside() == (-162, -112), "the window sits at (%d, %d)" % (p.x, p.y))
        self.captured_press(200, 300)
        p.press(400, 100)
        self.wait_pixel(400, 100, RED, "the press after the capture")
        picture = p.picture()
        # (200, 300)-(-162, -112) runs through column 150 at about row 243, blue inside the area;
        # nothing else drawn crosses there.
        self.check(BLUE in [picture[y][150] for y in range(240, 250)],
                   "the captured right press outside entered no point")
        return picture

    def test_right_or_middle_press_on_the_picture_does_not_capture(self):
        for button in (3, 2):
            def sequence():
                self.hold_on_picture(100, 100, button)
                # While it is held, X sends every press to the window: none may enter a point.
                SCREEN.run("xdotool", "mousemove", "40", "30", "click", "1")
                SCREEN.run("xdotool", "click", str(5 - button))
                self.program.move(PICTURE[0] + 100, PICTURE[1] + 100)
                SCREEN.run("xdotool", "mouseup", str(button))
            got = self.after_capture(sequence)
            self.program.stop()
            self.program = self.start()
            want = self.after_capture(lambda: self.program.press(100, 100, button))
            self.check(got == want, "presses outside entered points while button %d was held" % button)
            self.program.stop()
            self.program = self.start()

    def test_middle_held_and_right_presses_outside_leave_capture_working(self):
        def sequence():
            self.hold_on_picture(100, 100, 2)
            SCREEN.run("xdotool", "mousemove", "40", "30", "click", "--repeat", "2", "--delay", "40", "3")
            self.program.move(PICTURE[0] + 100, PICTURE[1] + 100)
            SCREEN.run("xdotool", "mouseup", "2")
        got = self.after_capture(sequence)
        self.program.stop()
        self.program = self.start()
        want = self.after_capture(lambda: self.program.press(100, 100, 2))
        self.check(got == want, "the sequence changed what later presses enter")

    # Scaled screens: the place in device pixels, and presses at the picture's device edges.
    def test_scaled_window_place_and_presses_at_the_edges(self):
        self.program.stop()
        pictures = {}
        for scale in (1.5, 2):
            p = self.program = self.start(scale=scale)
            extents = re.findall(r"\d+", p.xprop("_NET_FRAME_EXTENTS").split("=")[-1])
            left, _, top, _ = map(int, extents)
            self.check((p.x - left, p.y - top) == (193, 114),
                       "at %s the frame is at (%d, %d)" % (scale, p.x - left, p.y - top))
            self.check((p.width, p.height) == (round(668 * scale), round(420 * scale)),
                       "at %s the client is %dx%d" % (scale, p.width, p.height))
            first, last = round(8 * scale), round(577 * scale) - 1  # device columns of the picture
            top_row, bottom_row = round(8 * scale), round(409 * scale) - 1
            # The device pixels beside the picture, on the form, enter nothing; the picture's last
            # and first device pixels enter its corners.
            for device, pixel in (((first - 1, top_row + 40), None), ((last, bottom_row), (568, 400)),
                                  ((first, top_row), (0, 0)), ((last + 1, bottom_row), None),
                                  ((round(300 * scale), round(200 * scale)), (292, 192))):
                p.click(*device)
                if pixel:
                    self.wait_pixel(pixel[0], pixel[1], RED, "at %s device %s" % (scale, device))
            pictures[scale] = self.scaled_picture(p)
            p.stop()
        # The same presses at scale 1 draw the same picture: nothing entered beside it, and each
        # device pixel at the edges entered the pixel it shows.
        self.program = reference = self.start()
        for x, y in ((568, 400), (0, 0), (292, 192)):
            reference.press(x, y)
            self.wait_pixel(x, y, RED, "reference press at (%d, %d)" % (x, y))
        want = reference.picture()
        for scale, got in pictures.items():
            # The label's text is left out: its grey edges follow the screen's font settings.
            wrong = [(x, y) for y in range(401) for x in range(569)
                     if got[y][x] != want[y][x] and not (60 <= x < 161 and 60 <= y < 73)]
            self.check(not wrong, "at %s %d picture pixels differ from scale 1, first %s"
                       % (scale, len(wrong), wrong[:5]))

    def scaled_picture(self, p):
        rows = p.capture()
        return [[rows[p.device(PICTURE[1] + y)][p.device(PICTURE[0] + x)] for x in range(569)]
                for y in range(401)]

    # Losing the display: status 1 and at most the toolkit's one line, never a crash.
    def expect_lost_display(self, program, how):
        status = program.wait_exit(30)
        said = program.stderr()
        self.check(status == 1, "%s: status %s, said %r" % (how, status, said))
        lines = said.splitlines()
        self.check(len(lines) <= 1 and all(l.startswith("The X11 connection broke") for l in lines),
                   "%s: said %r" % (how, said))

    def test_xkill_on_the_window_ends_with_status_one(self):
        p = self.program
        p.press(100, 100)
        self.wait_pixel(75, 75, BLUE, "a press before xkill")
        SCREEN.run("xkill", "-id", p.window)
        self.expect_lost_display(p, "xkill")

    def test_stopped_server_ends_with_status_one(self):
        own = Screen(wm=False, name="stopped-server")
        try:
            p = self.start(screen=own)
            p.press(100, 100)
            wait_for(lambda: p.picture_pixel(75, 75) == BLUE, 30, "a press before the server stops")
            own.stop_server()
            self.expect_lost_display(p, "the server stopped")
            p.stop()
        finally:
            own.close()

    # Another client destroying the window (as xdotool windowclose does) ends the program as its
    # close box would: status 0, nothing said, no process left without a window.
    def test_destroyed_window_ends_the_program_as_a_closed_one(self):
        p = self.program
        p.press(100, 100)
        self.wait_pixel(75, 75, BLUE, "a press before the window is destroyed")
        SCREEN.run("xdotool", "windowclose", p.window)
        status = p.wait_exit(30)
        said = p.stderr()
        self.check(status == 0 and said == "", "destroyed window: status %s, said %r"
                   % (status, said))

    # A scale factor of zero or below crashes the toolkit or shows no window, and below 1 the
    # buttons are not drawn: each is refused with one line and status 1 before the toolkit
    # starts, on a real display. A factor that is no number the toolkit ignores, as here.
    def test_scale_factors_below_one_are_refused_before_the_toolkit_starts(self):
        for factor, reason in (("0", "is no scale"), ("-1", "is no scale"),
                               ("-0.25", "is no scale"), ("0.5", "is below 1"),
                               ("0.999", "is below 1")):
            env = dict(SCREEN.env, QT_SCALE_FACTOR=factor)
            run = subprocess.run([PROGRAM], env=env, stdin=subprocess.DEVNULL,
                                 capture_output=True, text=True, timeout=60)
            line = "clipdemo: QT_SCALE_FACTOR=%s %s" % (factor, reason)
            self.check(run.returncode == 1 and run.stdout == "" and
                       run.stderr.startswith(line) and run.stderr.endswith("1 or more\n") and
                       run.stderr.count("\n") == 1,
                       "QT_SCALE_FACTOR=%s: status %d, said %r" % (factor, run.returncode,
                                                                   run.stderr))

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

    # The pass view: beside the window with --passes; its own close hides it, the window's
    # ends both.
    def test_passes_opens_the_view_beside_the_window(self):
        self.program.stop()
        self.program = self.start(["--passes"])
        p = self.program
        find = lambda: (SCREEN.run("xdotool", "search", "--onlyvisible", "--name", "^Passes$")
                        .split() or [None])[0]
        view = self.wait(find, "the pass view to be mapped")
        info = SCREEN.run("xwininfo", "-id", view)
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        self.check(x >= p.x + p.width, "the view at x %d, the window ends at %d" % (x, p.x + p.width))
        p.press(100, 100)
        self.wait_pixel(99, 98, BLACK, "the press's marker with the view open")
        SCREEN.run("wmctrl", "-c", "Passes")
        self.wait(lambda: find() is None, "the view to close")
        self.check(p.wait_exit(1) is None, "closing the view alone ended the program")
        p.press(300, 200)
        self.wait_pixel(299, 198, BLUE, "a press after the view closed")
        self.program.stop()
        self.program = self.start(["--passes"])
        self.wait(find, "the pass view to be mapped again")
        self.program.click(*OK_BUTTON)
        self.check(self.program.wait_exit() == 0, "Ok with the view open did not end with 0")

    # The practice: --practice --seed 1 opens its window, which has the keys, and the first
    # segment of cliptrace --exam --seed 1, (232, 246) to (587, 383), is answered from the
    # keyboard alone: typed answers and Enter, one choice by Tab and Space. Its picture follows:
    # P1 after each move drawn once the move is answered, the blue line once the verdict is.
    PRACTICE = [("0000 1100", "codes"), ("passes", "test"), ("yes", "exchange 1"),
                ("right", "edge 1"), ("519 357", "moved 1"), ("1000", "code 1"),
                ("no", "exchange 2"), ("bottom", "edge 2"), ("504 351", "moved 2"),
                ("0000", "code 2"), ("504 351 232 246", "verdict")]

    def test_practice_answered_from_the_keyboard(self):
        self.program.stop()
        self.program = self.start(["--practice", "--seed", "1"])
        find = lambda: (SCREEN.run("xdotool", "search", "--onlyvisible", "--name", "^Practice$")
                        .split() or [None])[0]
        view = self.wait(find, "the practice window to be mapped")
        self.wait(lambda: SCREEN.run("xdotool", "getactivewindow").strip() == view,
                  "the practice window to have the keys")
        info = SCREEN.run("xwininfo", "-id", view)
        x, y = (int(re.search(r"Absolute upper-left %s:\s+(-?\d+)" % axis, info).group(1))
                for axis in "XY")

        def picture():
            data = subprocess.run(["xwd", "-root", "-silent"], env=SCREEN.env,
                                  capture_output=True, check=True).stdout
            return XwdImage(data).crop(x + 8, y + 8, 569, 401)

        def near(picture, at, color):  # within the 7 x 7 marker around a point
            return any(picture[at[1] + dy][at[0] + dx] == color
                       for dy in range(-3, 4) for dx in range(-3, 4))

        magenta = (255, 0, 255)
        self.wait(lambda: self.count(picture(), BLACK) > 0, "the practice's first picture")
        start = picture()
        SCREEN.run("xdotool", "type", "--delay", "20", "0000 0000")
        self.program.key("Return")
        time.sleep(0.3)
        self.check(picture() == start, "a wrong answer changes the picture")
        for typed, question in self.PRACTICE:
            before = picture()
            if typed == "yes":  # the first choice: Tab to its button, Space
                self.program.key("ctrl+a")
                self.program.key("Tab")
                self.program.key("space")
            else:
                self.program.key("ctrl+a")
                SCREEN.run("xdotool", "type", "--delay", "20", typed)
                self.program.key("Return")
            if question == "moved 1":
                self.wait(lambda: near(picture(), (519, 357), magenta), "P1 moved onto the right edge")
                self.check(not near(before, (519, 357), magenta), "the move drawn before its answer")
            elif question not in ("test", "exchange 2"):  # the next question shows the same ends
                self.wait(lambda: picture() != before, "the picture after the answer to " + question)
        self.check(self.count(start, BLUE) == 0, "a blue line before the verdict")
        self.wait(lambda: self.count(picture(), BLUE) > 100, "the blue line of the verdict")

    # Replaying a scene: --points FILE enters the file's points at start as presses would.
    # None of these segments passes the frame's corner (50, 50), by which a start is seen.
    REPLAYED = [(300, 30), (27, 349), (154, 362), (560, 395), (300, 200), (5, 390), (400, 20),
                (200, 300), (50, 359), (400, 20)]

    def view_place(self, screen=None):
        """The pass view's client area on the screen, (x, y), once it is mapped."""
        screen = screen or SCREEN
        find = lambda: (screen.run("xdotool", "search", "--onlyvisible", "--name", "^Passes$")
                        .split() or [None])[0]
        view = self.wait(find, "the pass view to be mapped")
        info = screen.run("xwininfo", "-id", view)
        return tuple(int(re.search(r"Absolute upper-left %s:\s+(-?\d+)" % axis, info).group(1))
                     for axis in "XY")

    def view_picture(self, screen=None):
        """The pass view's own picture, as the screen shows it."""
        x, y = self.view_place(screen)
        data = subprocess.run(["xwd", "-root", "-silent"], env=(screen or SCREEN).env,
                              capture_output=True, check=True).stdout
        return XwdImage(data).crop(x + 8, y + 8, 569, 401)

    def test_points_file_equals_the_same_presses(self):
        self.program.stop()
        self.program = p = self.start(["--passes"])
        for x, y in self.REPLAYED:
            before = p.picture()
            p.press(x, y)
            self.wait(lambda: p.picture() != before, "the press at (%d, %d) drawn" % (x, y))
        pressed = p.picture()
        pressed_view = self.view_picture()
        p.stop()
        with tempfile.NamedTemporaryFile("w", suffix=".txt") as f:
            f.write("# the scene\n\n" + "".join("%d %d\n" % q for q in self.REPLAYED))
            f.flush()
            self.program = self.start(["--points", f.name])
            self.check(self.program.picture() == pressed, "--points differs from the presses")
            self.program.stop()
            self.program = self.start(["--passes", "--points", f.name])
            self.check(self.program.picture() == pressed,
                       "--points with --passes differs from the presses")
            self.wait(lambda: self.view_picture() == pressed_view,
                      "the view to show the last segment as after the presses")

    # A case of the view's own from the command line (--segment opens the view), its heading
    # read over the accessibility bus; P2 dragged with xdotool on the view's picture, captured
    # beyond the picture on the way, changes the case and nothing of the form's.
    CASE = ["--segment", "100", "100", "400", "300", "--area", "60", "60", "400", "250"]

    def test_segment_opens_its_case_and_a_drag_of_p2_changes_it(self):
        self.program.stop()
        screen = self.shots = Screen(name="case", a11y=True)
        try:
            self.program = p = self.start(self.CASE, screen=screen)
            form = p.picture()
            heading = "Your own case, not the form's: segment (100, 100) \u2192 (%s) in the area " \
                      "(60, 60) to (400, 250): step 1 of "
            shows = lambda end: any(n.startswith(heading % end)
                                    for n in screen.names("clipdemo", "Your own case"))
            self.wait(lambda: shows("400, 300"), "the heading of the case given", 30)
            x, y = self.view_place(screen)
            self.wait(lambda: self.view_picture(screen)[300][400] == BLACK, "P2's marker", 10)
            # The view's picture at (8, 8) of its client area: P2's pixel, beyond the picture's
            # right edge (captured), then (450, 325).
            screen.run("xdotool", "mousemove", str(x + 8 + 400), str(y + 8 + 300), "mousedown", "1")
            for to in ((420, 310), (700, 330), (450, 325)):
                screen.run("xdotool", "mousemove", str(x + 8 + to[0]), str(y + 8 + to[1]))
            screen.run("xdotool", "mouseup", "1")
            self.wait(lambda: shows("450, 325"), "the heading after the drag", 30)
            moved = self.view_picture(screen)
            self.check(moved[325][450] == BLACK and moved[300][400] != BLACK,
                       "P2's marker did not move on the screen")
            # Released: a move without the button drags nothing.
            screen.run("xdotool", "mousemove", str(x + 8 + 300), str(y + 8 + 200))
            time.sleep(0.3)
            self.check(shows("450, 325") and self.view_picture(screen) == moved,
                       "a move after the release changed the case")
            self.check(p.picture() == form, "the drag changed the form's picture")
        finally:
            self.program.stop()
            screen.close()
            self.shots = None

    # A bad --segment or --area: one line on standard error, status 2, no window, before the
    # toolkit starts; what the user typed is quoted and cut, never copied out raw.
    BAD_CASES = [
        (["--segment"], "'--segment' needs four whole numbers: X1 Y1 X2 Y2"),
        (["--segment", "1", "2", "3"], "'--segment' needs four whole numbers: X1 Y1 X2 Y2"),
        (["--segment", "1", "2", "3", "x"], "'--segment' needs four whole numbers: X1 Y1 X2 Y2; 'x'"),
        (["--segment", "1", "2", "3", "4.5"], "'--segment' needs four whole numbers: X1 Y1 X2 Y2; '4.5'"),
        (["--segment", "1", "2", "3", "2147483648"], "'--segment' needs four whole numbers: X1 Y1 X2 "
         "Y2; '2147483648' is outside"),
        (["--segment", "1", "2", "3", "4\n5"], "'--segment' needs four whole numbers: X1 Y1 X2 Y2; '4"),
        (["--segment", "1", "2", "3", "4" * 100000], "'--segment' needs four whole numbers: X1 Y1 X2 Y2; '44"),
        (["--segment", "1", "2", "3", "4", "--area", "60", "60", "400"],
         "'--area' needs four whole numbers: L T R B"),
        (["--segment", "1", "2", "3", "4", "--area", "400", "60", "60", "300"],
         "'--area' needs L <= R and T <= B"),
        (["--segment", "1", "2", "3", "4", "--area", "60", "300", "400", "60"],
         "'--area' needs L <= R and T <= B"),
        (["--area", "60", "60", "400", "300"], "'--area' needs '--segment'"),
        (["--passes", "--area", "60", "60", "400", "300"], "'--area' needs '--segment'"),
        (["--segment", "1", "2", "3", "4", "--segment", "5", "6", "7", "8"], "'--segment' is given twice"),
        (["--segment", "1", "2", "3", "4", "--area", "0", "0", "9", "9", "--area", "0", "0", "9", "9"],
         "'--area' is given twice"),
    ]

    def test_bad_segment_or_area_is_one_line_and_status_two(self):
        for args, said in self.BAD_CASES:
            with self.subTest(args=[a[:20] for a in args]):
                run = subprocess.run([PROGRAM, *args], env=SCREEN.env, stdin=subprocess.DEVNULL,
                                     capture_output=True, text=True, timeout=60)
                self.check(run.returncode == 2 and run.stdout == "" and
                           run.stderr.startswith("clipdemo: " + said) and
                           run.stderr.count("\n") == 1 and len(run.stderr) < 400,
                           "%s: status %d, said %r" % (args[:6], run.returncode, run.stderr[:300]))

    # On a screen too small for the view at the window's right, the view is moved onto it.
    def test_passes_view_stays_on_a_small_screen(self):
        small = Screen(name="small-screen", size="1280x1024")
        try:
            p = self.start(["--passes"], screen=small)
            find = lambda: (small.run("xdotool", "search", "--onlyvisible", "--name", "^Passes$")
                            .split() or [None])[0]
            info = small.run("xwininfo", "-id", self.wait(find, "the pass view to be mapped"))
            x, y, w, h = (int(re.search(r"%s:\s+(-?\d+)" % f, info).group(1)) for f in (
                "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
            self.check(0 <= x and x + w <= 1280 and 0 <= y and y + h <= 1024,
                       "the view at %d, %d, %d x %d on a 1280 x 1024 screen" % (x, y, w, h))
            # No room beside the window on this screen: as far right as fits.
            self.check(x + w >= 1280 - 16, "the view ends at x %d, not at the right" % (x + w))
            p.stop()
        finally:
            small.close()

    @staticmethod
    def frame(screen, window):
        """A window's frame, (left, top, right, bottom) on the screen."""
        info = screen.run("xwininfo", "-id", window)
        x, y, w, h = (int(re.search(r"%s:\s+(-?\d+)" % f, info).group(1)) for f in (
            "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
        extents = screen.run("xprop", "-id", window, "_NET_FRAME_EXTENTS").split("=")[-1]
        left, right, top, bottom = map(int, re.findall(r"\d+", extents))
        return x - left, y - top, x + w + right, y + h + bottom

    # The pass view on the screens a class meets: a large one, a laptop's, and a projector's at
    # twice the scale. Its frame stays on the screen's work area: at the window's right on the
    # large screen, as ever; beside the window and clear of it on the laptop's; over it on the
    # projector's, where what does not fit scrolls. On the first two the magnifier and the
    # step's lines lie wholly in the part of the view shown. Under a Russian locale the view's
    # title is Russian.
    VIEW_SCREENS = [("1920x1200", 1, "C.UTF-8", "Passes"), ("1366x768", 1, "C.UTF-8", "Passes"),
                    ("1920x1080", 2, "C.UTF-8", "Passes"),
                    ("1366x768", 1, "ru_RU.UTF-8", "\u041f\u0440\u043e\u0445\u043e\u0434\u044b")]

    def test_passes_view_on_the_screens_a_class_meets(self):
        self.program.stop()
        shown = ("Magnifier around the moved end", "The step's lines", "The whole trace")
        with tempfile.NamedTemporaryFile("w", suffix=".txt") as points:
            points.write("".join("%d %d\n" % q for q in self.REPLAYED))
            points.flush()
            for size, scale, lang, title in self.VIEW_SCREENS:
                with self.subTest(screen=size, scale=scale, lang=lang):
                    screen = self.shots = Screen(name="view-%s-%s" % (size, scale), size=size,
                                                 a11y=lang.startswith("C"))
                    screen.env.update(LANG=lang, LANGUAGE="")
                    screen.env.pop("LC_ALL", None)
                    try:
                        self.program = p = self.start(["--passes", "--points", points.name],
                                                      scale=scale, screen=screen)
                        find = lambda: (screen.run("xdotool", "search", "--onlyvisible", "--name",
                                                   "^%s$" % title).split() or [None])[0]
                        view = self.wait(find, "the pass view titled %r to be mapped" % title, 20)
                        frame, form = self.frame(screen, view), self.frame(screen, p.window)
                        area = tuple(map(int, re.findall(r"\d+", screen.run(
                            "xprop", "-root", "_NET_WORKAREA").split("=")[-1])[:4]))
                        self.check(area[0] <= frame[0] and area[1] <= frame[1] and
                                   frame[2] <= area[0] + area[2] and frame[3] <= area[1] + area[3],
                                   "the view's frame %s off the work area %s" % (frame, area))
                        if size == "1920x1200":
                            self.check(frame[0] >= form[2], "the view at %s, not at the window's "
                                       "right, %s" % (frame, form))
                        if size == "1366x768":
                            self.check(frame[0] >= form[2] or frame[2] <= form[0] or
                                       frame[1] >= form[3] or frame[3] <= form[1],
                                       "the view's frame %s over the window's %s" % (frame, form))
                        if not screen.bus:
                            continue
                        boxes = screen.extents("clipdemo", *shown)
                        self.check(len(boxes) == len(shown), "accessible controls: %s" % boxes)
                        # The controls stand on the scrolled content; its parent is the view.
                        viewport = boxes[shown[0]]["grandparent"]
                        inside = lambda b: (viewport[0] <= b[0] and viewport[1] <= b[1] and
                                            b[0] + b[2] <= viewport[0] + viewport[2] and
                                            b[1] + b[3] <= viewport[1] + viewport[3])
                        if scale == 1:
                            for name in shown[:2]:
                                self.check(inside(boxes[name]["box"]), "%s at %s, the view shows "
                                           "%s" % (name, boxes[name]["box"], viewport))
                        else:
                            self.check(not inside(boxes[shown[2]]["box"]), "the whole view in %s"
                                       " at twice the scale: nothing to scroll" % (viewport,))
                    finally:
                        self.program.stop()
                        screen.close()
                        self.shots = None


def main():
    global SCREEN
    if not PROGRAM or not os.access(PROGRAM, os.X_OK):
        print("CLIPDEMO_PROGRAM must name the built clipdemo", file=sys.stderr)
        return 2
    missing = [t for t in ("Xvfb", "openbox", "xdotool", "xwd", "xwininfo", "xprop", "xkill", "wmctrl",
                                "convert")
               if not shutil.which(t)]
    if missing:
        print("missing tools: " + " ".join(missing), file=sys.stderr)
        return 2
    # A stop from outside (CTest's timeout, Ctrl+C, a closed terminal) unwinds through the
    # finally below, which stops the servers.
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, lambda number, _: sys.exit(128 + number))
    success = False
    try:
        SCREEN = Screen()
        result = unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[1:], exit=False).result
        success = result.wasSuccessful()
    finally:
        if SCREEN is not None:
            if not success:
                SCREEN.keep_logs()
            SCREEN.close()
    return 0 if success else 1


if __name__ == "__main__":
    sys.exit(main())

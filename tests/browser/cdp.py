"""Debian's Chromium, headless, driven over the DevTools protocol, with the site served beside it.

Used by the browser tests and the web benchmark. Runs under Debian's own python3 (for
python3-websocket). Chromium and the HTTP server are ended in every case: on close(), at exit,
and on SIGTERM (CTest's timeout).
"""

import atexit
import base64
import functools
import http.server
import json
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

import websocket

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import polling  # noqa: E402

CHROMIUM = os.environ.get("CLIPDEMO_CHROMIUM", "/usr/bin/chromium")


def wait_for(condition, timeout=60.0, what="a condition"):
    """Polls condition until it returns something true; returns that, or raises."""
    return polling.wait_for(condition, timeout, what, longest_sleep=0.2)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".js": "text/javascript",
                             ".woff": "font/woff", ".woff2": "font/woff2"})
    headers_for_all = {}  # sent with every answer
    breaks = {}  # file name -> Break: what is served in that file's place

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every load comes from the site as it is now, never from the browser's cache.
        self.send_header("Cache-Control", "no-store")
        for name, value in self.headers_for_all.items():
            self.send_header(name, value)
        super().end_headers()

    def do_GET(self):
        self.answer(super().do_GET, True)

    def do_HEAD(self):
        self.answer(super().do_HEAD, False)

    def answer(self, as_it_is, with_body):
        broken = self.breaks.get(self.path.split("?")[0].lstrip("/"))
        if broken and broken.delay:
            time.sleep(broken.delay)
        body = broken and broken.body(self.translate_path(self.path))
        if body is None:
            try:
                return as_it_is()
            except ConnectionError:  # a page left before its file came, as pages may
                return None
        self.send_response(broken.status)
        self.send_header("Content-Type", broken.content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if with_body:
            try:
                self.wfile.write(body)
            except ConnectionError:  # the page gave up on it, which is the page's right
                pass


class Break:
    """What a test server sends for one file: status, type and a body made from the real file's
    path (None: the real file as it is), after a delay in seconds."""

    def __init__(self, status=200, content_type="application/octet-stream", body=None, delay=0):
        self.status, self.content_type, self.delay = status, content_type, delay
        self.body = body or (lambda path: None)


class Server:
    """A static file server for a folder on 127.0.0.1, on a free port, in this process.

    headers are sent with every answer; breaks maps file names to the Break served for them."""

    def __init__(self, folder, headers=None, breaks=None):
        handler_class = type("Handler", (QuietHandler,),
                             {"headers_for_all": dict(headers or {}), "breaks": dict(breaks or {})})
        handler = functools.partial(handler_class, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.httpd.daemon_threads = True
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


class Browser:
    """One headless Chromium with one page, and a DevTools session on that page; args are more
    of Chromium's switches (for example --accept-lang=ru)."""

    def __init__(self, width=1024, height=768, args=()):
        self.profile = tempfile.mkdtemp(prefix="clipdemo-chromium-")
        self.process = subprocess.Popen(
            [CHROMIUM, "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--disable-extensions", "--mute-audio",
             "--disable-features=Translate,MediaRouter,OptimizationHints",
             "--user-data-dir=" + self.profile, "--remote-debugging-port=0",
             "--window-size=%d,%d" % (width, height)] + list(args) + ["about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        atexit.register(self.close)
        previous = signal.getsignal(signal.SIGTERM)

        def on_term(signum, frame):
            self.close()
            if callable(previous):
                previous(signum, frame)
            raise SystemExit(128 + signum)

        signal.signal(signal.SIGTERM, on_term)
        port_file = os.path.join(self.profile, "DevToolsActivePort")

        def port():
            if self.process.poll() is not None:
                raise RuntimeError("chromium ended at start, status %d" % self.process.returncode)
            try:
                with open(port_file) as f:
                    lines = f.read().split("\n")
                return lines[1] and (lines[0], lines[1])
            except (OSError, IndexError):
                return None

        number, path = wait_for(port, 120, "chromium's DevTools port")
        self.socket = websocket.create_connection("ws://127.0.0.1:%s%s" % (number, path),
                                                  timeout=120, suppress_origin=True)
        self.next_id = 0
        self.events = []
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"],
                                 flatten=True)["sessionId"]
        self.send("Page.enable")
        self.send("Runtime.enable")

    def call(self, method, session=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def send(self, method, **params):
        """A command to the page."""
        return self.call(method, session=self.session, **params)

    def evaluate(self, expression, timeout=120):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True, timeout=timeout * 1000)
        if "exceptionDetails" in result:
            raise RuntimeError("page: %s" % json.dumps(result["exceptionDetails"])[:2000])
        return result["result"].get("value")

    def open(self, url, ready="running"):
        """Loads url and waits until the program says it is `ready` (or failed)."""
        self.send("Page.navigate", url=url)
        if ready:
            state = wait_for(lambda: self.evaluate(
                "document.readyState == 'complete' && document.documentElement.dataset.clipdemo"
                " != 'loading' && document.documentElement.dataset.clipdemo"),
                120, "the page to start")
            if state != ready:
                raise RuntimeError("the page is %s, not %s: %s" % (
                    state, ready, self.evaluate("document.body.innerText")))
            if state == "running":
                # The program shows its pass view after the form's first frame is drawn: a
                # frame and a task from now, it is there.
                self.evaluate("new Promise(r => requestAnimationFrame(() => setTimeout(r, 0)))")

    def set_scale(self, ratio, width=1024, height=768):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=ratio, mobile=False)

    def emulate(self, width, height, ratio, mobile=False):
        """A window of width x height CSS pixels at ratio device pixels to one; mobile: a phone's,
        with its viewport and touch (a desktop window cannot be made that narrow)."""
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=ratio, mobile=mobile)
        self.send("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=1)

    def mouse(self, kind, x, y, button="none", buttons=0, clicks=1, pointer="mouse",
              modifiers=0):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                  buttons=buttons, clickCount=clicks, pointerType=pointer, modifiers=modifiers)

    def click(self, x, y, button="left", clicks=1, pointer="mouse", modifiers=0):
        bit = {"left": 1, "right": 2, "middle": 4}[button]
        self.mouse("mousePressed", x, y, button, bit, clicks, pointer, modifiers)
        self.mouse("mouseReleased", x, y, button, 0, clicks, pointer, modifiers)

    def touch(self, x, y):
        self.send("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": x, "y": y, "id": 1}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, key, code, key_code, text="", modifiers=0):
        for kind in ("keyDown", "keyUp"):
            params = dict(type=kind, key=key, code=code, windowsVirtualKeyCode=key_code,
                          nativeVirtualKeyCode=key_code, modifiers=modifiers)
            if kind == "keyDown" and text:
                params["text"] = text
            self.send("Input.dispatchKeyEvent", **params)

    def screenshot(self):
        """The page's viewport as PNG bytes."""
        return base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"])

    def close(self):
        if self.process is None:
            return
        try:
            self.socket.close()
        except Exception:
            pass
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait(timeout=15)
        except (ProcessLookupError, subprocess.TimeoutExpired, AttributeError):
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait(timeout=15)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                pass
        self.process = None
        shutil.rmtree(self.profile, ignore_errors=True)


def decode_png(data):
    """(width, height, rows of RGB tuples) of an 8-bit, non-interlaced RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width = 8, b"", 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and color in (2, 6) and interlace == 0, "unexpected PNG format"
            channels = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows
